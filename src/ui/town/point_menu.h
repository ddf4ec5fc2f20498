// The point menu.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of a point-menu facility (kind 8) or the review link (kind 9)
// while its request runs.  Not in yet: the request is over at once.
void kakin_facility_step(gameSystem& gs, GameLib& app);
// The point menu over the layers of `flg`, layer 0x4000000.  Not drawn yet.
void kakin_menu_draw(gameSystem& gs, GameLib& app, int32_t flg);

}  // namespace game
