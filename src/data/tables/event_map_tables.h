// The story and treasure tables of each map: the field events that start on
// their own, the treasure boxes whose opened marks are saved, and the moving
// floors of each place.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/numbering.h"

namespace game {

// A field-event condition word: its kind in bits 9-15, a save variable,
// flag or item number in bits 0-8.
inline constexpr int32_t kEveCondKindMask = 0xFE00;
inline constexpr int32_t kEveCondIndexMask = 0x01FF;
// Kinds.  The three variable kinds and the item kind are followed by an
// operand b; the flag kinds are not.  Any other kind always passes.
inline constexpr int32_t kEveVarMin = 0x0200;     // variable >= b
inline constexpr int32_t kEveVarEq = 0x0400;      // variable == b
inline constexpr int32_t kEveVarMax = 0x0800;     // variable <= b
inline constexpr int32_t kEveFlagClear = 0x1000;  // flag is 0
inline constexpr int32_t kEveFlagSet = 0x2000;    // flag is not 0
inline constexpr int32_t kEveItemMin = 0x4000;    // the party holds at least b of the item

// One field-event row: {event number, condition words with their operands}.
// A row whose event number is negative ends its map's list.
using EveFieldRow = std::span<const int16_t>;

// Map 0-33 to its field events in priority order, each list ended by a row
// {-1}; a map with no field event has only that row.
extern const std::array<std::span<const EveFieldRow>, kMapCount> eve_field_map_tbl;

// Map 0-33 to the saved treasure boxes of place 0 and place 1.
extern const std::array<std::array<int8_t, 2>, kMapCount> map_item_max_tbl;

// The moving floors, rows of 8 shorts (column 1: the floor's first save
// record), ended by a row whose first value is -1.  No map has a moving
// floor, so only the end row is there.
extern const std::array<std::array<int16_t, 8>, 1> flo_thk_tbl;

// Map 0-33 to the moving floors of place 0 and place 1: none anywhere.
extern const std::array<std::array<int8_t, 2>, kMapCount> map_flo_max_tbl;

}  // namespace game
