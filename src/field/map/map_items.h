// The treasure boxes of a map: how many each place has, where a place's
// boxes start among the map's saved box marks, which are open, and the
// per-area counts the camp menu's treasure check reads.  Also the small
// stack of pending name events (an item or skill name shown by a common
// event) that the encounter counter pushes.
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

// Shows the box of field character slot `num` opened: a closed box (image
// 58) becomes an open one (59), anything else stops being drawn (image 0);
// either way the slot is marked opened.  A slot outside 0-114 is ignored.
void tbx_open_set(gameSystem& gs, GameLib& app, int32_t num);

// The opened-box bits of map `mapNum`, box index t at bit t; 0 for a map
// outside 0-33.
int32_t tbx_bit_data_get(gameSystem& gs, GameLib& app, int32_t mapNum);

// Records box index `tbox_idx` of the current map as a box of area
// `tbox_pla_no` (-1: the current area, save variable 260).  Up to four areas
// a map are counted; a fifth is not.  An index outside 0-31 is counted for
// its area but has no entry in the per-box area table.
void map_item_max_add(gameSystem& gs, GameLib& app, int32_t tbox_pla_no, int32_t tbox_idx);

// The box part of creating field character `num` as a closed box: numbers it
// within the map, opens it at once when the save says it was opened, and
// counts it for its area (`char_dam` - 1, 0 meaning the current area).
void tbox_chara_set(gameSystem& gs, GameLib& app, int32_t num, int32_t char_dam);

// Pushes a pending name event (mode 0 an item, any other a skill; `idx` the
// name's entry, negative for none).  Dropped when six are already waiting.
void set_eat_data(gameSystem& gs, GameLib& app, int32_t mode, int32_t idx);
// Empties the pending name events.
void eat_data_init(gameSystem& gs, GameLib& app);

}  // namespace game
