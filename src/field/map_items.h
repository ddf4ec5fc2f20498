// The treasure boxes of a map: how many each place has, and where a place's
// boxes start among the map's saved box marks.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The boxes of places 0 to `pla` - 1 of `map`: the box index of the place's
// first box.  0 for a map outside 0-33.
int32_t get_map_item_num(gameSystem& gs, GameLib& app, int32_t map, int32_t pla);
// The boxes of place `pla` of `map`; 0 for a map or place outside the table.
int32_t get_map_item_cnt(gameSystem& gs, GameLib& app, int32_t map, int32_t pla);

// Shows the box of field character slot `num` opened.  Boxes are not
// characters on the field yet: nothing to show.
void tbx_open_set(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
