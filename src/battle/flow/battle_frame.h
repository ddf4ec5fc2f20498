// The battle loop's step (game phase 34) and the battle event's steps
// (game phases 55 and 56): the battle flow's step, then the battle picture
// in its fixed order: the background behind the combatants with the
// target-choice areas, the 3D layer and the battle camera, the motion
// queues, the combatants, the effects, the background in front, the damage
// numbers, the command bar, the texts and UI layers, and the sound and move
// bookkeeping.  Drawing order is call order.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Patterns of the target-choice areas: under the cursor, targetable, not.
inline constexpr int32_t kPlyAreaCursorPtn = 71;
inline constexpr int32_t kPlyAreaTargetPtn = 72;
inline constexpr int32_t kPlyAreaOtherPtn = 73;
inline constexpr int32_t kEmyAreaCursorPtn = 68;
inline constexpr int32_t kEmyAreaTargetPtn = 69;
inline constexpr int32_t kEmyAreaOtherPtn = 70;

// One step of game phase 34.
void btl_frame_step(gameSystem& gs, GameLib& app);
// One step of game phases 55 and 56: 55 sets the event up and runs its
// first step; 56 runs the event's script with the battle behind it and goes
// back to the battle when the event's message asks to.
void btl_event_step(gameSystem& gs, GameLib& app);

// The target-choice area sprites (battle phases 6 and 7): every party area,
// and the enemy areas but those of column 2 (11, 14 and 17 get none).
void btl_area_sprite_draw(gameSystem& gs, GameLib& app);

}  // namespace game
