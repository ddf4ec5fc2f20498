/*
 * Lists for each map the field events that can start there, with the map's treasure box and moving
 * floor counts. Each event row is a span over a static word array built from template arguments; a
 * map's list is an array of such spans, and the main table holds a span of each list by map
 * number. Rows stand in priority order, so their order matters wherever two conditions can hold at
 * once.
 */
#include "data/tables/event_map_tables.h"

namespace game {

namespace {

// A field-event row with its words kept in one static array per distinct row.
template <int16_t... w>
constexpr int16_t row_words[] = {w...};
// A span does not own its words, so they need storage that outlives it: the array template has
// static storage, and equal arguments name the same array. A word too large for int16_t fails to
// compile here.
template <int16_t... w>
constexpr EveFieldRow row{row_words<w...>};

// Counts toward the length of a list's span: map 2, with one event, has a span of two rows.
constexpr EveFieldRow kEnd = row<-1>;

// The first row is stored as {73, 1047, 98}: 1047 is 0x0400 + 23, so variable 23 must be exactly
// 98. Event 0 stays last because, having nothing to test, it would hide rows placed below it.
constexpr EveFieldRow map00[] = {
    row<73, kEveVarEq + 23, 98>,
    row<69, kEveVarEq + 25, 25>,
    row<67, kEveVarEq + 24, 85>,
    row<49, kEveVarEq + 23, 200>,
    row<48, kEveVarEq + 23, 155>,
    row<44, kEveVarEq + 23, 95>,
    row<41, kEveVarEq + 23, 65>,
    row<17, kEveVarEq + 21, 160>,
    row<13, kEveFlagSet + 83>,
    row<0>,  // no condition: due until it is done
    kEnd,
};
// Value 205 of variable 23 starts a different event on each of maps 1, 8, 9, 14, 15 and 29, so
// renumbering that value means changing all six lists.
constexpr EveFieldRow map01[] = {
    row<72, kEveVarEq + 23, 97>,  row<68, kEveVarEq + 25, 15>,
    row<63, kEveVarEq + 24, 80>,  row<56, kEveVarEq + 25, 10>,
    row<50, kEveVarEq + 23, 205>, row<6, kEveVarEq + 20, 70>,
    row<4, kEveVarEq + 20, 20>,   kEnd,
};
constexpr EveFieldRow map02[] = {row<2, kEveVarEq + 20, 10>, kEnd};
constexpr EveFieldRow map03[] = {
    row<69, kEveVarEq + 25, 25>,
    row<19, kEveVarEq + 21, 180>,
    row<14, kEveVarEq + 21, 80>,
    row<1, kEveVarEq + 20, 5>,
    kEnd,
};
constexpr EveFieldRow map04[] = {row<69, kEveVarEq + 25, 25>, row<62, kEveVarEq + 24, 80>, kEnd};
constexpr EveFieldRow map05[] = {row<64, kEveVarEq + 24, 85>, row<61, kEveVarEq + 24, 80>,
                                 row<15, kEveVarEq + 21, 130>, kEnd};
constexpr EveFieldRow map06[] = {row<22, kEveVarEq + 22, 10>, kEnd};
constexpr EveFieldRow map08[] = {row<54, kEveVarEq + 23, 205>, row<28, kEveVarEq + 22, 75>, kEnd};
constexpr EveFieldRow map09[] = {
    row<55, kEveVarEq + 23, 205>,
    row<35, kEveVarEq + 22, 252>,
    row<26, kEveVarEq + 22, 70>,
    row<21, kEveVarEq + 22, 5>,
    kEnd,
};
constexpr EveFieldRow map10[] = {row<31, kEveVarEq + 22, 200>, kEnd};
constexpr EveFieldRow map14[] = {
    row<65, kEveVarEq + 24, 85>,
    row<57, kEveVarEq + 25, 20>,
    row<52, kEveVarEq + 23, 205>,
    row<47, kEveVarEq + 23, 135>,
    row<45, kEveVarEq + 23, 120>,
    row<42, kEveVarEq + 23, 85>,
    row<40, kEveVarEq + 23, 60>,
    row<38, kEveVarEq + 23, 35>,
    row<10, kEveVarEq + 20, 150>,
    row<8, kEveVarEq + 20, 135>,
    kEnd,
};
constexpr EveFieldRow map15[] = {
    row<51, kEveVarEq + 23, 205>, row<12, kEveVarEq + 21, 75>, row<11, kEveVarEq + 20, 165>,
    row<5, kEveVarEq + 20, 65>,   row<3, kEveVarEq + 20, 15>,  kEnd,
};
// Event 13 ranks above 39 and 37, so with flag 83 set it goes first even when variable 23 is 40 or
// 30.
constexpr EveFieldRow map17[] = {
    row<60, kEveVarEq + 24, 75>,
    row<13, kEveFlagSet + 83>,
    row<39, kEveVarEq + 23, 40>,
    row<37, kEveVarEq + 23, 30>,
    kEnd,
};
constexpr EveFieldRow map19[] = {row<46, kEveVarEq + 23, 125>, kEnd};
constexpr EveFieldRow map20[] = {row<69, kEveVarEq + 25, 25>, row<57, kEveVarEq + 25, 20>,
                                 row<16, kEveVarEq + 21, 135>, kEnd};
constexpr EveFieldRow map21[] = {row<43, kEveVarEq + 23, 90>, kEnd};
constexpr EveFieldRow map22[] = {row<18, kEveVarEq + 21, 175>, kEnd};
constexpr EveFieldRow map23[] = {row<24, kEveVarEq + 22, 55>, kEnd};
// Event 70 tests a minimum, so it stays eligible at 8, 9 and above, and it outranks the exact
// matches below.
constexpr EveFieldRow map25[] = {
    row<70, kEveVarMin + 33, 8>,
    row<57, kEveVarEq + 25, 20>,
    row<33, kEveVarEq + 22, 240>,
    row<20, kEveVarEq + 21, 195>,
    kEnd,
};
constexpr EveFieldRow map28[] = {
    row<58, kEveVarEq + 24, 5>,
    row<13, kEveFlagSet + 83>,
    row<30, kEveVarEq + 22, 195>,
    row<27, kEveVarEq + 22, 70>,
    kEnd,
};
constexpr EveFieldRow map29[] = {
    row<66, kEveVarEq + 24, 85>,
    row<57, kEveVarEq + 25, 20>,
    row<53, kEveVarEq + 23, 205>,
    row<9, kEveVarEq + 20, 145>,
    kEnd,
};
// Two conditions: variable 90 equals 1, and flag 186 is 0. The flag word takes no operand, so
// nothing follows it.
constexpr EveFieldRow map30[] = {row<74, kEveVarEq + 90, 1, kEveFlagClear + 186>, kEnd};
// The tests on variable 22 exclude one another; only event 59, on variable 24, can coincide with
// another row here.
constexpr EveFieldRow map33[] = {
    row<71, kEveVarEq + 22, 8>,   row<59, kEveVarEq + 24, 55>,  row<36, kEveVarEq + 22, 252>,
    row<34, kEveVarEq + 22, 243>, row<32, kEveVarEq + 22, 238>, row<29, kEveVarEq + 22, 115>,
    row<25, kEveVarEq + 22, 57>,  row<23, kEveVarEq + 22, 50>,  kEnd,
};
// Maps 7, 11-13, 16, 18, 24, 26, 27, 31 and 32.
constexpr EveFieldRow no_event[] = {kEnd};

}  // namespace

// clang-format off
constinit const std::array<std::span<const EveFieldRow>, kMapCount> eve_field_map_tbl{
    map00, map01,    map02,    map03,    map04,    map05,    map06,    no_event, map08,    map09,  // 0-9
    map10, no_event, no_event, no_event, map14,    map15,    no_event, map17,    no_event, map19,  // 10-19
    map20, map21,    map22,    map23,    no_event, map25,    no_event, no_event, map28,    map29,  // 20-29
    map30, no_event, no_event, map33,                                                            // 30-33
};

// Place 1 has no saved box on any map.
constinit const std::array<std::array<int8_t, 2>, kMapCount> map_item_max_tbl{{
    {0, 0},  {0, 0},  {2, 0},  {2, 0},  {1, 0},  {5, 0},  {1, 0},  {2, 0},  {3, 0},  {3, 0},   // 0-9
    {5, 0},  {3, 0},  {7, 0},  {6, 0},  {14, 0}, {5, 0},  {11, 0}, {12, 0}, {11, 0}, {14, 0},  // 10-19
    {10, 0}, {12, 0}, {16, 0}, {16, 0}, {17, 0}, {12, 0}, {14, 0}, {17, 0}, {30, 0}, {14, 0},  // 20-29
    {23, 0}, {32, 0}, {30, 0}, {0, 0},                                                         // 30-33
}};
// clang-format on

constinit const std::array<std::array<int16_t, 8>, 1> flo_thk_tbl{{
    {-1, 0, 0, 0, 0, 0, 0, 0},
}};

// Empty braces set every count to 0, in keeping with flo_thk_tbl, which has no floor rows to
// count.
constinit const std::array<std::array<int8_t, 2>, kMapCount> map_flo_max_tbl{};

}  // namespace game
