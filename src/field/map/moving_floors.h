// The moving floors: field characters of move type 5 that shuttle between
// the two ends of a route and carry whoever stands on them.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Floor `num`, moved to (x, y), turns back at the end of `route` (a row of
// flo_thk_tbl: axis, the two end cells, the wait at each end): it stands
// exactly on the end, heads for the other one and waits there first.
void mov_flor_turn(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y,
                   const std::array<int16_t, 8>& route);

}  // namespace game
