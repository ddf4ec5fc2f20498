// Drag areas and the lists scrolled on them.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void drag_area_reset(gameSystem& gs);
void drag_area_clr(gameSystem& gs);

}  // namespace game
