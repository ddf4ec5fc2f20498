// What the battle's rules ask of its scene and its flow: the combatants'
// models and clips, their motion requests, the held particle effects, where
// a combatant stands for an effect, the action queue's removals, the combo
// count, revival and knock-back, and the flow's give-up on a wait.  The
// scene and the flow carry them out; the rules include only this header,
// never the scene's or the flow's own.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/globals.h"

namespace game {

struct gameSystem;
struct GameLib;
struct Vec3;

// ---------------------------------------------------- models and clips

// Plays `clip` on a model: mode 0 at once, 2 queued after the others, 3
// blended in over `fade` seconds, 4 rewound, any other cross-faded over
// `fade` seconds.
void btl_obj_animation_req(gameSystem& gs, int32_t model_slot, std::string_view clip, float fade,
                           int32_t mode);
// Stops `clip` on a model.
void obj_ani_end_set(gameSystem& gs, int32_t model_slot, std::string_view clip);
// The clips an enemy's model starts with: "ptn00" stopped, "wait" on layer
// 0 (with "act00" on layer 1 for a treasure box or a monster that starts
// with its second clip, per `mon_flags`, the monster's flag column), the
// layers of the two boss battles, then "wait" playing.
void btl_emy_anime_set(gameSystem& gs, GameLib& app, int32_t no, int32_t mon_flags);
// Loads (or on a retry keeps) the model of enemy `no` with monster model
// `img_no` and colour variant `col`, gives it its texture and places it in
// enemy grid cell `pos` (0-8); -1 reloads the texture only, -2 loads
// without placing.
void btl_mon_fbx_road(gameSystem& gs, GameLib& app, int32_t img_no, int32_t col, int32_t no, int32_t pos);
// Where combatant `i`'s model stands now: the model's place, or the noted
// one (btl_chr_def_trans) when it has no model.
Vec3 btl_chr_model_pos(gameSystem& gs, const GameLib& app, int32_t i);
// Combatant `c` stands with its back to the other side: its model half a
// turn about the vertical axis and mirrored in depth (btl_chr_vector 1).
// Nothing when it is already turned: a second turn would undo the first.
void btl_chr_turn_away(gameSystem& gs, GameLib& app, int32_t c);
// Combatant `c` faces the other side again (btl_chr_vector 0); nothing when
// it already does.
void btl_chr_turn_back(gameSystem& gs, GameLib& app, int32_t c);
// A combatant's size in percent: its base x scale x 100, truncated.
int32_t chr_draw_rate_get(const GameLib& app, int32_t idx);
// The monster image slot (23-31) of image number `img_no`: shared by enemies
// of one image, 17 for a negative number, -1 when all nine are taken.
int32_t btl_chr_img_set(gameSystem& gs, GameLib& app, int32_t img_no, int32_t pal_flg, int32_t idx);

// ----------------------------------------------------- motion requests

// A move of the model to the world position `vec` (`fov`, kept x 100 with
// the request, is not read by combatant moves).
void btl_chr_trans_req_set(GameLib& app, int32_t idx, Vec3 vec, float fov, int32_t time, int32_t wait);
// The same; `kage_flg` 1 moves the combatant's shadow to `vec` in the
// model's own space instead, leaving the model and btl_chr_def_trans.
void btl_chr_trans_req_set_sub(GameLib& app, int32_t idx, Vec3 vec, float fov, int32_t time, int32_t wait,
                               int32_t kage_flg);
// A size change to `scale` percent, from the base x scale as it is now.
void btl_chr_scale_req_set(GameLib& app, int32_t idx, int32_t scale, int32_t time, int32_t wait);

// ------------------------------------------------------------- effects

// Starts particle effect `no` as one its caller keeps and ends itself, at
// (x, y, z) unturned, sized `size`, at once and unmoving, named `par_name`:
// a held template (the charge mark, the boss glow) lasts until
// efe_held_end() on `keep`, which takes the new effect's root.  An effect
// still held in `keep` ends first, so that an owner never holds two.
void efe_particle_hold(gameSystem& gs, GameLib& app, SceneHandle& keep, int32_t no, float x, float y, float z,
                       float size, std::string_view par_name);
// Ends the effect held in `keep`, if any, at once, empties `keep` and asks
// for the release of resources no longer used.
void efe_held_end(gameSystem& gs, SceneHandle& keep);
// Starts particle effect `no` as efe_particle_set does, for the start step
// of an effect slot: the effect counts itself off the live effects when it
// ends.
SceneHandle efe_particle_set_slot(gameSystem& gs, GameLib& app, int32_t no, float x, float y, float z,
                                  float rot_y, float z_vec, float size, float wait, float tag_x, float tag_y,
                                  float tag_z, float tag2_x, float tag2_y, float tag2_z);
// Ends, as they would end by themselves, the running effects that effect
// slots started and that still run; the number ended.
int32_t efe_slot_effects_finish(gameSystem& gs);
// The effect position of combatant `idx` in world units (the origin for an
// index that names no combatant).
Vec3 tag_pos_vec_get(gameSystem& gs, GameLib& app, int32_t idx);

// -------------------------------------------------------- action queue

inline constexpr int32_t kQueAbsent = 11;  // que_tbl_pos_get: not in the list
// Takes combatant `idx` out of the active part of both lists (the caller
// raises btl_chr_death).  Nothing when it is not in a list.
void btl_que_chr_del(GameLib& app, int32_t idx);
// Position of combatant `idx` in btl_act_que_tbl / btl_act_que_tbl_back,
// searching all 11 positions; kQueAbsent when absent.
int32_t que_tbl_pos_get(const GameLib& app, int32_t idx);
int32_t que_tbl_pos_get2(const GameLib& app, int32_t idx);

// -------------------------------------- combos, revival and knock-back

// Gathers the party members who join the actor's normal attack on enemy
// `tag` (jewel 334, one draw each for those who may, 50 % each): each
// joiner rolls its own hit, is marked for the combo and starts its run-in;
// the actor then runs the combo's moves too.  Answers the number of
// joiners.  attack_hit_flg is left set and other_flg as it was, save the
// actor's critical, which moves into renkei_atk_clr_flg when anyone joins.
int32_t renkei_set(gameSystem& gs, GameLib& app, int32_t tag);
// Raises the combo count after a damaging hit credited to combatant `idx`:
// 3 with jewel 344, else 1; the count stops at 999.
void skl_combo_num_add(gameSystem& gs, GameLib& app, int32_t idx);
// Revives combatant `idx` with `dat` percent of its max HP; 0 or less
// gives 12,000 HP, or the max HP when that is lower.  Its flags and
// statuses are cleared, its time starts at 20 standard times, a turned
// model turns back; a party member's HP goes to the save at once.
void revival_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t dat);
// Knocks combatant `idx` out of the battle with "Deflected!": HP 0, out of
// the queue, walked off its side of the field; a break combo ends.
void jyogai_set(gameSystem& gs, GameLib& app, int32_t idx);

// --------------------------------------------------------------- waits

// Steps an effect or a motion may hold the battle's flow before the flow
// gives up waiting on it.
inline constexpr int32_t kBtlWaitCut = 200;
// The skill's main effect in the action phase, among the waits told of.
inline constexpr int32_t kBtlWaitSkillEffect = 0x8;
// A model motion holding the turn wait.
inline constexpr int32_t kBtlWaitTurnMotion = 0x10;
// Tells once per battle wait `kind` (in debug builds, on standard error)
// that it was given up after kBtlWaitCut steps.
void btl_wait_cut(GameLib& app, int32_t kind, const char* what);

}  // namespace game
