// The field events that start on their own: which one of a map is due now.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

// The answer of chk_event when no field event is due.
inline constexpr int32_t kNoFieldEvent = 9999;

// True when every condition of a field-event row passes; row[0], the event
// number, is not a condition and its done flag is not looked at.  A row with
// no condition passes; a condition whose operand is missing fails.
bool chk_event_row(const GameLib& app, std::span<const int16_t> row);

// The first field event of map `chk_num` that is not done and whose
// conditions all pass, or 9999 (also for a map outside 0-33).  `place` is
// not used: the events belong to the whole map.
int32_t chk_event(gameSystem& gs, GameLib& app, int32_t place, int32_t chk_num);

}  // namespace game
