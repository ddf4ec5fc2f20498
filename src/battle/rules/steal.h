// Stealing in battle, and the end of an action that could not be carried
// out. A steal's result is queued as a message that the battle flow shows
// after the action, one at a time, on the log's second line.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// The chance in percent that a jewel steal takes jewel `item`.
int32_t steal_jewel_per(int32_t item);

// One hit of the running steal skill (skillIdxSta; column 12 what it
// takes: 5 everything, 4 the jewel, 2 the rare item, others an item) on
// combatant `idx`: the items won go to the party and every outcome is
// queued in steal_msg. With all 18 message slots taken the steal does
// nothing, so that nothing is won unannounced.
void skill_steal_set(gameSystem& gs, GameLib& app, int32_t idx);
// The same with the skill's steal kind `what` (its column 12) and skill
// kind `kind` (its column 2; 1 a multi-hit skill) given.
void skill_steal_set_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t what, int32_t kind);

// Ends the running action with `msg` for 30 frames on the log's second line
// and the no-effect mark on the actor; mode 0 clears the log first, any
// other mode also drops the actor's waiting effect unless the skill charges
// no time.
void miss_skl_msg_set(gameSystem& gs, GameLib& app, std::string_view msg, int32_t mode);

}  // namespace game
