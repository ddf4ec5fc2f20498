// The arena counter (facility kind 5): the cup and difficulty choice, the
// course panel, the entry fee and the hand-over of the course to the
// arena's script.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The facility's start: the cup page with its cursor on the first cup.
void tougijyou_init(gameSystem& gs, GameLib& app);
// One step while the facility runs; requests layer 0x40000.
void tougijyou_ctrl(gameSystem& gs, GameLib& app);
// The arena screen, layer 0x40000.
void tougijyou_draw(gameSystem& gs, GameLib& app);

}  // namespace game
