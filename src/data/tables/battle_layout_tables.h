// Constant tables of the battle's layout: which background sheet a battle
// shows and how its pieces are laid out and animated, where each combatant
// stands in the battle scene and on the battle overlay, the battle pattern of
// each character and the battle phase each command opens.  The formation
// cells of the party are jinkei_pos_tbl (data/tables/party_tables.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

// ------------------------------------------------------------- backgrounds

inline constexpr int kBtbgCount = 17;           // background numbers 0-16
inline constexpr int kBtbgMaps = 32;            // field maps with a background of their own
inline constexpr int kBtbgPtnFirst = 1147;      // pattern number of a sheet's first rectangle
inline constexpr int kBtbgImageSlot = 32;       // image slot the sheet is loaded into
inline constexpr int kBtbgPictureSetBase = 18;  // background n is picture set 18 + n
inline constexpr int kBtbgSheetWidth = 512;

// The background number (0-16) of each field map, by map number - 1 (map
// numbers 1-32 as save variable 299 holds them).  Read it through
// btl_btbg_map_get.
extern const std::array<int8_t, kBtbgMaps> btl_btbg_tbl;
// Per map (same index), groups {background number, scroll-stop rectangle,
// ..., -1} that override the background where the player stands; a row that
// begins with -1 has none.  No map has one.
extern const std::array<std::span<const int8_t>, kBtbgMaps> btl_btbg_chg_tbl;

// The rectangles (x, y, width, height) cut from each background's picture
// sheet; rectangle k is pattern 1147 + k.
extern const std::array<std::array<int16_t, 4>, 16> btbg00_ptn;
extern const std::array<std::array<int16_t, 4>, 7> btbg01_ptn;
extern const std::array<std::array<int16_t, 4>, 4> btbg02_ptn;
extern const std::array<std::array<int16_t, 4>, 16> btbg03_ptn;
extern const std::array<std::array<int16_t, 4>, 6> btbg04_ptn;
extern const std::array<std::array<int16_t, 4>, 5> btbg05_ptn;
extern const std::array<std::array<int16_t, 4>, 5> btbg06_ptn;
extern const std::array<std::array<int16_t, 4>, 9> btbg07_ptn;
extern const std::array<std::array<int16_t, 4>, 16> btbg08_ptn;
extern const std::array<std::array<int16_t, 4>, 9> btbg09_ptn;
extern const std::array<std::array<int16_t, 4>, 21> btbg10_ptn;
extern const std::array<std::array<int16_t, 4>, 14> btbg11_ptn;
extern const std::array<std::array<int16_t, 4>, 7> btbg12_ptn;
extern const std::array<std::array<int16_t, 4>, 13> btbg13_ptn;
extern const std::array<std::array<int16_t, 4>, 9> btbg14_ptn;
extern const std::array<std::array<int16_t, 4>, 10> btbg15_ptn;
extern const std::array<std::array<int16_t, 4>, 8> btbg16_ptn;

// The 44 background layouts.  Element 0 is the number of pieces (at most
// kBtbgPiecesMax), followed by that many pieces of kBtbgPieceValues values,
// indexed by the kBtbg... offsets below.
inline constexpr int kBtbgLayouts = 44;
inline constexpr int kBtbgPieceValues = 9;
inline constexpr int kBtbgPiecesMax = 19;
extern const std::array<std::span<const int16_t>, kBtbgLayouts> bt_map_kousei_dat;

// Frames of one movement cycle (its absolute value); negative: drawn in
// front of the combatants, else behind them.
inline constexpr int kBtbgPeriod = 0;
inline constexpr int kBtbgPattern = 1;  // first pattern number
inline constexpr int kBtbgX0 = 2;       // start place on the 960 x 640 screen
inline constexpr int kBtbgY0 = 3;
inline constexpr int kBtbgX1 = 4;  // end place
inline constexpr int kBtbgY1 = 5;
inline constexpr int kBtbgRepeat = 6;  // copies side by side, one pattern width apart
inline constexpr int kBtbgFrames = 7;  // animation frames (consecutive patterns)
inline constexpr int kBtbgStep = 8;    // game steps per animation frame; 0 none

// The layouts one of which is drawn at random, per background number.
extern const std::array<std::span<const int16_t>, kBtbgCount> bt_map_kousei_dat_sub;
// The same per field map (index as btl_btbg_tbl).
extern const std::array<std::span<const int16_t>, kBtbgMaps> bt_map_kousei_dat_sub2;

// Checked look-ups.  Map numbers, background and layout numbers come from
// scripts and save files: a value outside its table answers none.

// The background of field map `map` (1-32, save variable 299); -1 for any
// other value.
int32_t btl_btbg_map_get(int32_t map);
// The layouts to draw from on field map `map` (1-32); empty for any other.
std::span<const int16_t> bt_map_kousei_map_list(int32_t map);
// The layouts to draw from for background `bg` (0-16); empty for any other.
std::span<const int16_t> bt_map_kousei_bg_list(int32_t bg);
// The sheet rectangles of background `bg` (0-16); empty for any other.
std::span<const std::array<int16_t, 4>> btbg_ptn_get(int32_t bg);
// The number of pieces of layout `layout` (0-43); 0 for any other.
int32_t bt_map_kousei_count(int32_t layout);
// Piece `piece` of layout `layout`: kBtbgPieceValues values, empty when
// either is out of range.
std::span<const int16_t> bt_map_kousei_piece(int32_t layout, int32_t piece);

// ------------------------------------------------------------- positions

inline constexpr int kBtlMonPosRows = 45;
// An enemy model's place in the battle scene (x, y, z, then three zeros):
// rows 0-8 by enemy grid cell, 9-17 the same cells for size class 1, 18-26
// size class 4, 27-35 size class 2 and 36-44 size class 7.
extern const std::array<std::array<float, 6>, kBtlMonPosRows> btl_mon_pos_dat;
// How far the models of monster images 28-32 stand off their table place,
// for coordinate `coord` (0 x, 1 y, 2 z); 0 for every other image and for z.
float btl_mon_pos_img_shift(int32_t img_no, int32_t coord);

// A party model's place in the battle scene by its battle area 0-8 (x, y, z,
// then three zeros): rows 0-2 the front rank, 6-8 the rear.
extern const std::array<std::array<float, 6>, 9> btl_chr_pos_dat_sub;

inline constexpr int kBtlCenPosRows = 68;

// The 2D centre (x, y) of a combatant on the battle overlay, from which its
// foot and head points are set when it is registered.  The row is the
// battle area (0-8 the party, 9-17 enemies of size class 1 or 2), the area
// + 9 for a two-cell enemy (size class 4) and the area + 27 for a 2 x 2
// enemy (size class 7).  No size class reaches rows 27-35 or 45-67; they
// hold (0, 0).
extern const std::array<std::array<int16_t, 2>, kBtlCenPosRows> btl_chr_cen_pos_tbl;

// The battle pattern base of each character 0-7.
extern const std::array<int16_t, 8> btl_ptn_start;

// ------------------------------------------------------------- commands

// The battle phase that each battle command 0-7 opens: attack, skills,
// magic, guard, items, command 5, escape, Trust Charge.
extern const std::array<int16_t, 8> btl_pha_tbl;

}  // namespace game
