// The 5 x 5 jewel boards of characters 0-4.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The cells of board type `type` (-1 none, 0-5): cells outside it blocked,
// blocked cells inside it freed, the rest kept.
void tides_cells_set(GameLib& app, int32_t chr, int32_t type);
// Applies board type `type` (-1 none, 0-5) and gives back the jewels that no
// longer fit.
void set_tides(gameSystem& gs, GameLib& app, int32_t chr, int32_t type);
// The shape work area: jewel index `jewel_no` turned by `rotate_no` (0-3).
void jewel_type_area_set(GameLib& app, int32_t jewel_no, int32_t rotate_no);
// The same work area filled from shape number `shape` (0-61) itself.
void jewel_shape_area_set(GameLib& app, int32_t shape, int32_t rotate_no);
// Bit r for each turn r in which the jewel fits tides_size_x x tides_size_y.
int32_t jewel_set_chk(GameLib& app, int32_t jewel_no);
// 1 when jewel item `jewel_sel_no` fits the character's board in neither
// orientation.
int32_t jewel_size_chk(const GameLib& app, int32_t chr, int32_t jewel_sel_no);
// Whether a stored placed-jewel entry is empty or a jewel on the board (a
// cell, jewel index and turn all in range).
bool jewel_entry_readable(int16_t raw);
// The cell, jewel index and turn of a stored entry; false for an empty or
// damaged one.
bool jewel_entry_get(int16_t raw, int32_t& pos, int32_t& jewel_no, int32_t& rotate_no);
// The stored entry of jewel index `jewel_no` turned `rotate_no` with its
// box's top-left corner on `pos`.
int16_t jewel_entry_make(int32_t pos, int32_t jewel_no, int32_t rotate_no);
// The open columns and rows of the character's board (0 x 0 without a
// board item).
void tides_size_get(const GameLib& app, int32_t chr, int32_t& w, int32_t& h);
// Writes the screen's placed list (shop_item_list, mnuMax entries) back to
// the character's twelve entries.
void jewel_equ_list_save(GameLib& app, int32_t chr);
// Whether jewel index `jewel_no` may be taken for the board: 0 yes, 1
// refused (limit, counting the screen's working list), 2 refused (too big);
// sets tides_size_x / tides_size_y to the character's board.
int32_t jewel_pick_chk(GameLib& app, int32_t chr, int32_t jewel_no);
int32_t chk_jewel_set_area(const GameLib& app, int32_t chr, int32_t pos);
void set_jewel(GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no);
void del_jewel(GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no);
int32_t chk_del_jewel(const GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no);
int32_t get_idx_equ_jewel(GameLib& app, int32_t chr, int32_t sel_pos);
// How many entries hold jewel item `jewel_no`: mode 0 the saved entries, 1
// the screen's working copy.
int32_t chk_jewel_set(const GameLib& app, int32_t chr, int32_t jewel_no, int32_t mode);
int32_t chk_jewel_all(const GameLib& app, int32_t jewel_no);
// Applies (mode 0) or undoes (mode 1) the board effect of jewel index `j`.
void jewel_efe_set(GameLib& app, int32_t chr, int32_t j, int32_t mode);
void jewel_soubi_list_set(GameLib& app, int32_t chr, int32_t mode);
// The whole placing of a held jewel at `pos` in turn `rotate`, as the board
// screen does it: 0 placed, 1 refused (limit), 2 refused (too big), 3 cells
// not free.
int32_t jewel_place(gameSystem& gs, GameLib& app, int32_t chr, int32_t jewel_no, int32_t pos, int32_t rotate);
// The whole removing of the jewel of entry `entry`.
void jewel_remove(gameSystem& gs, GameLib& app, int32_t chr, int32_t entry);

}  // namespace game
