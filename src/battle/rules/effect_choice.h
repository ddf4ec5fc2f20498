// Which particle effect an action shows on a combatant, where and how big:
// the effect on a target (flying from the user when asked), a normal
// attack's hit effect by weapon type, the effect position and size factor of
// a combatant, the shares a drain gives the user's side, and whether a
// spell reaches a combatant at all.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Effect `efe_no` on combatant `tag_idx` after start wait `wait`; with
// `mode` non-zero it flies from `use_idx` to the target.  The slot taken,
// -1 when none was.
int32_t btl_effect_set(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t tag_idx, int32_t efe_no,
                       int32_t wait, int32_t mode);
// The hit effect of `use_idx`'s normal attack on combatant `tag_idx` - 1,
// flying from the attacker; the slot taken, -1 when none was.
int32_t btl_nor_atk_efe_set(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t tag_idx);
// The normal-attack effect of weapon type `ply` (0-5); the plain blow
// (effect 2) for a type that is none.
int32_t get_btl_atk_efe_no(int32_t ply);

// The effect position of combatant `idx` (world units x 100) into `efe_pos`;
// the origin for an index that is no combatant.  `mode` is unused.
void efe_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode, int32_t (&efe_pos)[3]);
// The size factor of an effect on combatant `idx` in the current action.
float btl_efe_size_get(gameSystem& gs, GameLib& app, int32_t idx);

// The status-change step of target `idx` of the current skill, on each
// frame of the status display: a skill that drains into the user (special
// code 25) shares the drained amount out among the user's standing side as
// HP and/or MP numbers, with the drain's sparkle in a manual battle with
// battle effects on.  The action then ends (battle phase 32) and the
// drained amount and the animation time go to 0.  `idx` and `damage` do
// not change what is shown: the share goes to the whole side.
void stat_chg_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t damage = 0);
// The same step for the skill row `row` (stat_chg_draw passes the current
// skill's row, or none for a skill number outside the table).
void stat_chg_draw_row(gameSystem& gs, GameLib& app, const std::array<int16_t, 14>* row);

// 1 when the current spell or enemy skill does not reach combatant `idx`
// (guarded by item 58's guard, knocked out or set aside), else 0.
int32_t ace_shade_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
