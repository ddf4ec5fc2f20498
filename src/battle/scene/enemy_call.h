// Calling allies: an enemy's skill of special code 47 or 49 brings a new
// enemy into the running battle, a copy of the caller (call mode 0, skill
// column 7), its kin from the call table (1) or a monster drawn at random
// (2).  The newcomer takes a free grid area and a free enemy slot, gets its
// values scaled by difficulty (and, when drawn at random, by the calls made
// so far), its thinking, skills and an entrance, and waits a whole turn
// count before its first action.
#pragma once

#include <cstdint>

#include "data/tables/skill_codes.h"

namespace game {

struct gameSystem;
struct GameLib;

// The monsters a random call draws from: numbers 0 to this - 1.
inline constexpr int32_t kCallRandomPool = 317;

// Enemy `caller` calls with skill row `row` (its code 47 or 49 and its call
// mode in column 7; the skill is the current one).  True when a
// newcomer entered; false when the call failed ("But no one came..."): no
// room on the grid or among the six enemies, a lone enemy, the knights'
// battle 168 for any call but a random one, a kin call by a monster
// without kin, or a call mode outside 0-2.  A failed code 47 call also
// ends the action.
bool btl_emy_nakama_yobu(gameSystem& gs, GameLib& app, int32_t caller, const SkillRow& row);

// Whether a random call may bring monster `m`: not 11, 314 or 150-167, not
// of size class 2 or 7, and a monster of the bestiary-bound list only once
// the bestiary has it.
bool btl_call_pool_ok(GameLib& app, int32_t m);

}  // namespace game
