/*
 * Constant geometry for field movement, throws, blasts and special floors, mostly indexed by
 * direction code or tile set. Lists of unequal length are kept as separate arrays and joined by
 * tables of spans, so a row's position is its code. The corner-slide, blast and hole lists also
 * carry end marks inside their data.
 */
#include "data/tables/field_tables.h"

namespace game {

namespace {

constexpr int8_t kProbeRight[] = {1, 3};
constexpr int8_t kProbeUp[] = {0, 1};
constexpr int8_t kProbeLeft[] = {2, 0};
constexpr int8_t kProbeDown[] = {3, 2};
// A diagonal probes the leading corner and its two neighbours; the trailing corner, here
// bottom-left, is left out.
constexpr int8_t kProbeUpRight[] = {1, 0, 3};
constexpr int8_t kProbeUpLeft[] = {0, 2, 1};
constexpr int8_t kProbeDownLeft[] = {2, 3, 0};
constexpr int8_t kProbeDownRight[] = {3, 1, 2};

// Each list: the straight-ahead probe, then the landing group that slides
// one way, then the group that slides the other way.
constexpr NuruRow kNuru0[] = {{15, 0, 0}, {-1, -2, 0}, {0, 15, 3},  {0, 30, 3},
                              {-1, 0, 0}, {0, -15, 1}, {0, -30, 1}, {-1, -1, 0}};
// Up tries 15 ahead, then slides right by 15 or 30, then left. Offsets are multiples of 15, so a
// dx of -1 can only be a separator.
constexpr NuruRow kNuru1[] = {{0, -15, 1}, {-1, -2, 0}, {15, 0, 0},  {30, 0, 0},
                              {-1, 0, 0},  {-15, 0, 2}, {-30, 0, 2}, {-1, -1, 0}};
constexpr NuruRow kNuru2[] = {{-15, 0, 2}, {-1, -2, 0}, {0, 15, 3},  {0, 30, 3},
                              {-1, 0, 0},  {0, -15, 1}, {0, -30, 1}, {-1, -1, 0}};
constexpr NuruRow kNuru3[] = {{0, 15, 3}, {-1, -2, 0}, {15, 0, 0},  {30, 0, 0},
                              {-1, 0, 0}, {-15, 0, 2}, {-30, 0, 2}, {-1, -1, 0}};
// Each diagonal falls back to its two straight components, one candidate per group.
constexpr NuruRow kNuru4[] = {{15, -15, 4}, {-1, -2, 0}, {15, 0, 0}, {-1, 0, 0}, {0, -15, 1}, {-1, -1, 0}};
constexpr NuruRow kNuru5[] = {{-15, -15, 5}, {-1, -2, 0}, {-15, 0, 2}, {-1, 0, 0}, {0, -15, 1}, {-1, -1, 0}};
constexpr NuruRow kNuru6[] = {{-15, 15, 6}, {-1, -2, 0}, {-15, 0, 2}, {-1, 0, 0}, {0, 15, 3}, {-1, -1, 0}};
constexpr NuruRow kNuru7[] = {{15, 15, 7}, {-1, -2, 0}, {15, 0, 0}, {-1, 0, 0}, {0, 15, 3}, {-1, -1, 0}};

// Negative changes rise and positive ones fall. The three longer arcs hold one entry more than
// their step count: kArc5 has six, peaking at -8 and summing to 22.
constexpr int32_t kArcShort[] = {-6, -4, -2, 4, 6};
constexpr int32_t kArc5[] = {-6, -2, 4, 6, 8, 12};
constexpr int32_t kArc6[] = {-5, -3, -2, 2, 6, 10, 14};
constexpr int32_t kArc7[] = {-6, -4, -2, 0, 3, 6, 10, 14};

// The bomb: the centre part first, then the four arms.
constexpr BlastPart kBombBlast[] = {
    {0, 0, 12, 270, 0}, {60, 0, 6, 0, 0},   {-60, 0, 6, 180, 0},
    {0, 60, 6, 270, 0}, {0, -60, 6, 90, 0}, {-1, 0, 0, 0, 0},
};
constexpr BlastPart kNoBlast[] = {{-1, 0, 0, 0, 0}};

// No map has holes of its own: only the end entry, and a fall always puts
// the character back.
constexpr std::array<int32_t, 6> kFallAreas[] = {{-1, 0, 0, 0, 0, 0}};
// With no areas listed, the row after the last area is row 0, so this mode 0 entry serves every
// fall.
constexpr int32_t kFallBack[] = {0};
constexpr std::span<const int32_t> kFallWorps[] = {kFallBack};

}  // namespace

const std::array<std::span<const int8_t>, 8> move_point_tbl{kProbeRight,    kProbeUp,       kProbeLeft,
                                                            kProbeDown,     kProbeUpRight,  kProbeUpLeft,
                                                            kProbeDownLeft, kProbeDownRight};

// The first two corners of each row match the straight rows of move_point_tbl, so keep both in
// step.
const std::array<std::array<int8_t, 4>, 4> move_point_tbl2{
    {{1, 3, 0, 2}, {0, 1, 2, 3}, {2, 0, 3, 1}, {3, 2, 1, 0}}};

// The offset lies across the direction of travel: along y for right and left, along x for up and
// down.
const std::array<std::array<int16_t, 2>, 4> jmp_chk_hosei_tbl{{{0, 59}, {59, 0}, {0, 59}, {59, 0}}};

// The value is the direction code of the side both corners share: top-left with top-right gives 1,
// up. The table is symmetric, so the order of the corners does not matter; equal or opposite
// corners give 127.
const std::array<std::array<int16_t, 4>, 4> chr_ver_chk_tbl{
    {{127, 1, 2, 127}, {1, 127, 127, 0}, {2, 127, 127, 3}, {127, 0, 3, 127}}};

const std::array<std::span<const NuruRow>, 8> nuru_chk_tbl{kNuru0, kNuru1, kNuru2, kNuru3,
                                                           kNuru4, kNuru5, kNuru6, kNuru7};

// A weight of 12 uses entry 2 and flies 3 cells; last digits 0 and 4-9 cannot be thrown.
const std::array<int8_t, 10> ply_act_kyori_tbl{0, 4, 3, 2, 0, 0, 0, 0, 0, 0};

const std::array<std::span<const int32_t>, 4> ply_act_ach_tbl{kArcShort, kArc5, kArc6, kArc7};

const std::array<std::span<const BlastPart>, 4> mag_bom_tbl{kBombBlast, kNoBlast, kNoBlast, kNoBlast};

// In set 2, tile 66 is 64 + 2 and pushes left.
const std::array<std::array<int8_t, 2>, kTileSetRows> MyukaTbl{{
    {-1, -1},
    {-1, -1},
    {64, 67},
    {-1, -1},
    {51, 54},
    {7, 10},
    {-1, -1},
    {-1, -1},
    {-1, -1},
    {-1, -1},
    {-1, -1},
    {-1, -1},
}};

// Tile 66 is ice in set 3 but a conveyor in set 2, so a tile number means nothing without its set.
const std::array<int8_t, kTileSetRows> KyukaTbl{-1, -1, -1, 66, -1, -1, -1, -1, -1, -1, -1, -1};

// Only six rows, against twelve in the two tables above: sets 6-11 must not index it.
const std::array<std::array<int16_t, 2>, 6> map_dmg_ptn_tbl{
    {{-1, -1}, {-1, -1}, {85, 90}, {262, 267}, {276, 281}, {45, 50}}};

const std::span<const std::array<int32_t, 6>> fall_area_tbl{kFallAreas};
const std::span<const std::span<const int32_t>> fall_worp_tbl{kFallWorps};

// 49152 / 65536 is 0.75, which makes a diagonal push about 1.06 units long overall.
const std::array<std::array<int32_t, 2>, 8> vect_spd_tbl{{{65536, 0},
                                                          {0, -65536},
                                                          {-65536, 0},
                                                          {0, 65536},
                                                          {49152, -49152},
                                                          {-49152, -49152},
                                                          {-49152, 49152},
                                                          {49152, 49152}}};

}  // namespace game
