// The map-name plate shown when the party comes to a place: the start check
// the map loader makes, and one frame of the plate.  Its animation belongs to
// the UI layers (ui/layers/banner.h).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The start check for place-name index `idx` (save variable 260): a new
// place of index 1 or more other than 33 starts the plate; the same place
// again, a world map (0 or 33), a negative index or a cancelled check
// (map_name_cancel, then cleared) shows none.  map_name_idx takes idx.
void map_name_chk(gameSystem& gs, GameLib& app, int32_t idx);

// One frame of the plate for place name `idx` (map_str / e_map_str): the two
// white bars `width` wide centred on x 480 at y and y + 36 with their black
// shadows 2 lower, at opacity map_name_alpha, and, while map_name_cnt is 1 or
// more, the name in map_disp_col on the line y 230, its letters spread from
// the centre by map_disp_col_time / 14.  `a` is not read.  An index outside
// the table draws the bars alone.
void map_name_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t width, int32_t a, int32_t y);

}  // namespace game
