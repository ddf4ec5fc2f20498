// The combatant pass: once a battle step, after the motion queues, it ticks
// the action-time queue, places and draws every combatant model (each party
// member in the pose its state calls for), registers the touch keys of the
// combatants and the free areas while a target is chosen, hands a running
// action to the action driver, counts the action's timers down and draws
// the numbers over the combatants, the combo counter, the screen flashes and
// the queue bar.
//
// The logic (queue tick, poses and their timers, the dying enemies, the
// waits) runs in every step whether the picture is shown or not; only draw
// requests and key rectangles depend on the screen.
//
// Combatant counts outside the 11 slots are cut to them; a queue entry that
// names no combatant means no actor; a party slot without a character 0-7
// has no model and is not handled.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Battle areas in drawing order: the enemies' from the back lane forward,
// the party's likewise.
inline constexpr std::array<int16_t, 6> kEmyDrawAreas{9, 12, 15, 10, 13, 16};
inline constexpr std::array<int16_t, 9> kPlyDrawAreas{0, 3, 6, 1, 4, 7, 2, 5, 8};

// Pose pictures of a party member (cells of its picture sheet).
inline constexpr int32_t kPoseGuard = 3;
inline constexpr int32_t kPoseReady = 4;  // 4 and 5 alternating
inline constexpr int32_t kPoseCast = 6;   // 6 and 7 alternating
inline constexpr int32_t kPoseWin = 8;
inline constexpr int32_t kPoseHurt = 9;
inline constexpr int32_t kPoseDown = 10;
inline constexpr int32_t kPoseWeak = 11;

// ---------------------------------------------------------------- the pass

// One combatant pass (battle loop and battle events).
void btl_char_disp(gameSystem& gs, GameLib& app);
// Every combatant's model back to its base colour at its current opacity
// (enemies only while they have models): ends the command highlight.
void btl_chr_icade_reset(gameSystem& gs, GameLib& app);

// ----------------------------------------------------- parts of the pass

// The combatants to draw, in order, into `list`; returns how many.  With
// two or more enemies (or an escapable battle) the enemies by area order,
// those in areas 11, 14 and 17 left out; else the single enemy wherever it
// stands.  Then the first party member in each party area.
int32_t btl_char_draw_order(const GameLib& app, std::array<int16_t, 11>& list);

// The queue tick at the start of the pass: unless the result screen has
// started, when the party's state is to be redrawn or no command is being
// chosen.
void btl_char_que_tick(gameSystem& gs, GameLib& app);

// Whether party member `idx` shows as hit: damage numbers are up, one of
// them over it, the actor is not a fled party member, and it is not the
// actor acting in stopped time.
bool btl_ply_hit_chk(gameSystem& gs, GameLib& app, int32_t idx);

// The picture of a living party member `idx` (character `chr`) and its
// shift from its standing place.  An attacking member advances its attack
// frames here (and raises the hit marks); a fled actor asks for the party's
// state to be redrawn.
struct PlyPose {
  int32_t ptn = 0;
  float shift_x = 0, shift_z = 0;
};
PlyPose btl_ply_pose_get(GameLib& app, int32_t idx, int32_t chr, bool hit);

// The attack frame of character `chr` for this step (from the action's
// animation counters), with the hit marks of its frame.
int32_t btl_atk_frame_ptn(GameLib& app, int32_t chr);

// The enemy wait countdown after the combatants are drawn.
void btl_emy_wait_step(GameLib& app);
// The action's animation counters, in battle phases 30 and 4.
void btl_ani_time_step(GameLib& app);

// The three screen flash requests: a filled screen every fourth step until
// each request's count runs out.
void btl_cam_flush_draw(gameSystem& gs, GameLib& app);

}  // namespace game
