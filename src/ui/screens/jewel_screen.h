// The jewel board screen: the jewels in stock, the member's board and the
// jewels placed on it.  The stock view (stock list and board) slides to the
// board view (board, placed list and the Rotate, Place and Remove buttons)
// where a jewel is moved by keys or finger, turned, placed, picked up and
// removed.
// menu_jewel_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Screen states in selEqu.
inline constexpr int32_t kJewelStock = 0;       // stock view, the stock list has the focus
inline constexpr int32_t kJewelSlideIn = 10;    // sliding to the board view
inline constexpr int32_t kJewelPlacing = 1;     // a jewel from the stock in hand
inline constexpr int32_t kJewelMoving = 2;      // a placed jewel lifted off the board
inline constexpr int32_t kJewelPlaced = 3;      // board view, the placed list has the focus
inline constexpr int32_t kJewelSlideBack = 11;  // sliding back to the stock view

// The stock list (jewel indexes in stock, cursor at the top) and the
// character's placed list.
void jewel_list_set(gameSystem& gs, GameLib& app, int32_t chr);
// The direction keys on a list of one column: `which` 1 the stock list
// (itemIdx / itemIdxSta), 0 the placed list (menu_csr / menu_idx_start).
void jewel_csr_ctrl(gameSystem& gs, GameLib& app, int32_t rows, int32_t count, int32_t which);
// The character's board centred at (x, y).
void draw_tides(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr);
// A jewel's cells from (x, y): `source` 1 the turned work shape, 0 shape
// number `shape` as stored; colour bits 0-3 the cell picture, bit 0x10
// greyed; `frames` draws a white frame round each cell first.
void draw_jewel(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t shape, int32_t colour,
                int32_t source, int32_t alpha, bool frames);

void menu_jewel_ctrl(gameSystem& gs, GameLib& app);
void menu_jewel_draw(gameSystem& gs, GameLib& app);
void menu_jewel_ret(gameSystem& gs, GameLib& app);

}  // namespace game
