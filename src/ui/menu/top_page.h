// The camp menu's top page: the backdrop, the ten entry icons, the header
// with play time and money, and the party panels, drawn under layer 0x20.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The page; `flg` is the set of layer bits drawn this step.
void menu_main_draw(gameSystem& gs, GameLib& app, int32_t mode, int32_t flg);
// Gold, medals, points and play time with the header at offset y.
void time_gold_draw(gameSystem& gs, GameLib& app, int64_t gold, int32_t medal, int32_t hour, int32_t minute,
                    int32_t second, int32_t y);

}  // namespace game
