// The enemies' 3 x 3 grid: battle areas 9-17, cell = area - 9, rank = cell
// / 3 (0 front to 2 back), lane = cell % 3.  An enemy stands anchored at one
// area and covers the cells of its size class; area_emy_idx_tbl holds the
// combatant standing in each cell, -1 where it is free.  Here are the free
// place tests and the random placement of a battle's enemies, the ranks of
// battle, and where an enemy's model stands in the battle scene.
//
// Areas, cells and combatant indices outside their ranges never index a
// table: nothing is written for them and they read as stated below.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kEmyAreaFirst = 9;
inline constexpr int32_t kEmyAreaLast = 17;
inline constexpr int32_t kEmyCells = 9;

// Size classes (monster column 1) by the cells an enemy anchored at cell c
// covers; any other class covers c alone.
inline constexpr int32_t kEmySizeOne = 1;     // c
inline constexpr int32_t kEmySizeWhole = 2;   // all nine cells
inline constexpr int32_t kEmySizeColumn = 4;  // c and c + 3
inline constexpr int32_t kEmySizeBlock = 7;   // c, c + 1, c + 3, c + 4

// Rank (0 front to 2 back) and lane (0-2) of enemy area `area`; -1 outside
// 9-17.
int32_t emy_area_rank(int32_t area);
int32_t emy_area_lane(int32_t area);

// Writes combatant `idx` (0-10) into every cell that size class `size`
// covers from anchor `area` (9-17).  Cells that would lie past the grid's
// edge (a two-cell enemy in the back rank, a 2 x 2 enemy in lane 2 or the
// back rank) are not written.
void area_emy_idx_set(gameSystem& gs, GameLib& app, int32_t area, int32_t idx, int32_t size);
// 1 when some anchor area can take an enemy of size class `size`, else 0.
int32_t area_free_chk(gameSystem& gs, GameLib& app, int32_t size);
// Who stands in `area`.  A party area (8 or less) answers 1 in every mode.
// An enemy area: a free cell answers -1 in mode 2, else 0; a taken one the
// combatant's index in mode 2, else 1.  An area past 17 holds nobody and
// takes nobody: -1 in mode 2, else 1.
int32_t area_chr_chk(gameSystem& gs, GameLib& app, int32_t area, int32_t mode);
// Frees every cell that holds combatant `idx`; every cell for -1.
void area_data_del(gameSystem& gs, GameLib& app, int32_t idx);

// The area drawn for an enemy of size class `size` at battle set-up, `placed`
// enemies having been placed before it; -1 when it finds no place (it then
// is not placed).  Draws srnd as the placement does: every rejected draw
// costs one more number, at most 199 draws.
int32_t emy_area_rnd_get(gameSystem& gs, GameLib& app, int32_t size, int32_t placed);

// Coordinate `coord` of enemy combatant `idx`'s model standing in grid cell
// `cell` (0-8): 0-2 position x, y, z in world units, 3-5 its turn about x,
// y, z in degrees (none stands turned).  The size class is the one of the
// enemy's monster record; 0 for a cell or coordinate outside those ranges.
float emy_pos_get(gameSystem& gs, GameLib& app, int32_t idx, int32_t cell, int32_t coord);
// As emy_pos_get, for size class `size`: the table's row of the cell for
// that class, then the offset of the enemy's monster image.
float emy_pos_get_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t cell, int32_t coord, int32_t size);

// The rank of battle (btl_chr_pos) of every registered combatant (pattern
// not negative): a party member's from its cell (the rank of its battle
// area when the saved cell is none), an enemy's from its area (0 when the
// area is no enemy area).
void btl_chr_pos_set(gameSystem& gs, GameLib& app);

}  // namespace game
