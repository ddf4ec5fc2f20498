// The party's places in its 3 x 3 battle grid.  A place (cell) v is in rank
// v % 3 (0 front, 2 rear) and lane v / 3; character c's place is save
// variable 554 + c.  In battle the same square is numbered by area, lane +
// 3 x rank, so the cell and the area are the grid transposed: every change
// of one into the other goes through party_cell_area.
//
// Places come from save files and scripts: a value outside 0-8 is no place.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

inline constexpr int kPartyCells = 9;

// Rank (0 front to 2 rear) and lane (0-2) of party cell `v`; -1 for a value
// outside 0-8.
int32_t party_cell_rank(int32_t v);
int32_t party_cell_lane(int32_t v);
// The battle area (0-8) of party cell `v`: v / 3 + (v % 3) x 3; -1 for a
// value outside 0-8.
int32_t party_cell_area(int32_t v);
// Character `chr`'s cell (save variable 554 + chr), -1 for no character or
// a saved value that is no cell.
int32_t chr_party_cell(const GameLib& app, int32_t chr);

// The cell that formation `formation` (1-13) gives party slot `slot` (0-4):
// the formation's cells taken front rank first, lane by lane (cells 0, 3,
// 6, 1, 4, 7, 2, 5, 8); -1 for formation 0, any other number or slot.
int32_t jinkei_slot_cell(int32_t formation, int32_t slot);
// Gives the members of party slots 0-4 the cells of formation `formation`
// (jinkei_slot_cell), writing save variable 554 + character.  Formation 0
// and numbers outside 1-13 move nobody; an empty slot takes no cell.
void now_jinkei_pos_chg(GameLib& app, int32_t formation);

// Moves the member of party slot `slot` (0-5) to `cell`, then rebuilds the
// party order from the places: the members front rank first, each rank
// lane by lane.  Mode 0 swaps with a member already standing on `cell`;
// mode 1 moves only onto a free cell.  Slot -1 (or an empty slot, or a
// `cell` outside 0-8) moves nobody and only rebuilds the order.  Members
// without a place, or on a place another took first, keep their order
// behind the placed ones.
void party_pos_chg(GameLib& app, int32_t slot, int32_t cell, int32_t mode);
// Keeps party slots 0-4 with their members' cells in ply_pos_bk, and puts
// them back: the slots' members and the cells of those members.  A kept
// entry that is no character empties its slot.
void back_jinkei_pos(GameLib& app);
void reset_back_jinkei_pos(GameLib& app);

}  // namespace game
