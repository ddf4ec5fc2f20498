// The corrections every ordinary hit passes through between its base and
// the critical roll: the parameter correction (buffs, size, formations,
// leader effects, marks, Rage and Idle, from behind, on allies, the combo
// count, the first-aimed area, skill codes, equipment and repeated magic)
// and the element correction (an element against the enemy kind weak to
// it).  Each step works on the running value left by the one before, with
// its own rounding; the order is the rule.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One row of the skill table (columns as skill_data_tbl).
using SkillRow = std::array<int16_t, 14>;

// The row of the current action's skill (skillIdxSta); a number outside
// the table reads as skill 0, the row the battle resets to.
const SkillRow& btl_skill_row(const GameLib& app);

// `damage` corrected for a hit of combatant `use_idx` on `target_idx`:
// `mode` 0 physical, 1 magic (any other value skips both parameter
// blocks).  The value is held at the ends of the 32-bit range rather than
// wrapped.  Counts the repeated hits of codes 197 and 214 in dam_req_num.
// The two-argument-row form corrects for skill row `r` in place of the
// current skill's row.
int32_t add_para_hosei_dam_get(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx,
                               int32_t damage, int32_t mode);
int32_t add_para_hosei_dam_get(gameSystem& gs, GameLib& app, const SkillRow& r, int32_t use_idx,
                               int32_t target_idx, int32_t damage, int32_t mode);

// `dam` raised when the skill's element hits the enemy kind weak to it
// (light on kind 2, shadow on kind 1); sets jakuten_zoku_hit then.  Party
// targets, element-less skills and kind-less enemies keep `dam`.
int32_t zoku_hosei_chk(gameSystem& gs, GameLib& app, int32_t use_idx, int32_t target_idx, int32_t dam);
int32_t zoku_hosei_chk(gameSystem& gs, GameLib& app, const SkillRow& r, int32_t use_idx, int32_t target_idx,
                       int32_t dam);

}  // namespace game
