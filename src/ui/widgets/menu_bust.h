// The small busts of the party members on the menus and the battle panels.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Bust view `mode` (0-8; 9 and 10 are views 8 and 7 darkened) of character
// `chr` (0-4) with expression `hyoujyou` (0-3), pulsing when `tenmetu` is 1,
// top-left at (x, y).  Nothing for a character without a bust or while the
// bust sheets are not loaded.
void menu_bup_draw_sub(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr, int32_t mode,
                       int32_t hyoujyou, int32_t tenmetu);
// The affection value (0-100) of characters 1-4; -1 for everyone else,
// who has none.
int32_t chr_affection_get(const GameLib& app, int32_t chr);

}  // namespace game
