// The field's collision and puzzle tables: the corners a step probes, the
// corner-slide candidates, the jump and check corrections, the arcs and
// distances of throws, the bomb's blast, the conveyor, ice and damage
// floors of each tile set, the hole areas, and the unit pushes of forced
// moves.  Direction codes: 0 right, 1 up, 2 left, 3 down, 4 up-right, 5
// up-left, 6 down-left, 7 down-right; box corners 0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

// One unit along each direction code {dx, dy}, diagonals on both axes.
inline constexpr std::array<std::array<int8_t, 2>, 8> dir_unit_tbl{{
    {1, 0},
    {0, -1},
    {-1, 0},
    {0, 1},
    {1, -1},
    {-1, -1},
    {-1, 1},
    {1, 1},
}};
// The facing of a move in direction `code` (0-7): a straight move faces its
// way, a diagonal faces right or left.
constexpr int32_t side_facing(int32_t code) {
  return code <= 3 ? code : (dir_unit_tbl[static_cast<size_t>(code)][0] > 0 ? 0 : 2);
}

// The corners a step in each direction probes, leading corner first: two
// for a straight step, three for a diagonal.
extern const std::array<std::span<const int8_t>, 8> move_point_tbl;
// All four corners for each straight direction, leading corners first.
extern const std::array<std::array<int8_t, 4>, 4> move_point_tbl2;
// The start {dx, dy} of the second probe of a jump over a gap, by direction.
extern const std::array<std::array<int16_t, 2>, 4> jmp_chk_hosei_tbl;
// How a warp position is put on the grid when two probed corners find warp
// cells: [first corner][second corner]; 127 none.
extern const std::array<std::array<int16_t, 4>, 4> chr_ver_chk_tbl;

// One row of the corner-slide list: a candidate {dx, dy, direction}, or a
// separator (dx -1) whose dy says what it ends: -2 the straight try, 0 a
// group of side candidates, -1 the list.
struct NuruRow {
  int16_t dx, dy, d;
};
inline constexpr int16_t kNuruSeparator = -1;
inline constexpr int16_t kNuruEndStraight = -2, kNuruEndGroup = 0, kNuruEndList = -1;
extern const std::array<std::span<const NuruRow>, 8> nuru_chk_tbl;

// Cells a carried character is thrown, by its weight mod 10 (0: it cannot
// be thrown).
extern const std::array<int8_t, 10> ply_act_kyori_tbl;
// The arc of a throw: the change of y at each throw step, row 1, 2 or 3 for
// throws of 5, 6 or 7 steps, row 0 for any other.
extern const std::array<std::span<const int32_t>, 4> ply_act_ach_tbl;

// One part of a bomb's blast: {dx, dy, life in steps, angle in degrees,
// speed}; a part whose dx is -1 ends the shape.
struct BlastPart {
  int16_t dx, dy, life, angle, speed;
};
extern const std::array<std::span<const BlastPart>, 4> mag_bom_tbl;

// By tile set (0-11): the conveyor tiles {first, last} (-1 none), tile
// first + k pushing a rider one cell in direction k; the ice tile (-1 none).
inline constexpr int kTileSetRows = 12;
extern const std::array<std::array<int8_t, 2>, kTileSetRows> MyukaTbl;
extern const std::array<int8_t, kTileSetRows> KyukaTbl;
// By tile set (0-5): the damage-floor tiles {first, last}, inclusive, -1 none.
extern const std::array<std::array<int16_t, 2>, 6> map_dmg_ptn_tbl;

// The hole areas {x1, y1, x2, y2, map key, locked}, cells inclusive, ended
// by a first value of -1; and what a fall does, row j for area j or the row
// after the last area when none holds: {mode, ...}, mode 0 or below puts the
// character back at its safe position.
extern const std::span<const std::array<int32_t, 6>> fall_area_tbl;
extern const std::span<const std::span<const int32_t>> fall_worp_tbl;

// The unit push of each direction in 16.16 (diagonals 0.75 an axis).
extern const std::array<std::array<int32_t, 2>, 8> vect_spd_tbl;

// The forced-key queue of slippery floors holds this many entries.
inline constexpr int kSpcKeyEntries = 8;

}  // namespace game
