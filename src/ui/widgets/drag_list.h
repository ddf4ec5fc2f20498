// The glue between a list screen and drag list 0: a drag or a tap becomes
// the new cursor (a tap on the selected cell decides it), and the scroll
// bar's touch position becomes the first visible row.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of drag list 0 for a list whose cursor is itemIdx (= now_sel) and
// first visible entry itemIdxSta (= sel_sta); chk_key_max extra screen
// buttons from chk_key_str pick cells too; sel_mode != 0 decides on every
// tap.  Returns the new cursor.
int32_t item_list_ctrl(gameSystem& gs, GameLib& app, int32_t now_sel, int32_t sel_sta, int32_t chk_key_str,
                       int32_t chk_key_max, int32_t sel_mode);

// The touch position along a scroll bar from `start`, 0 .. dist (mode 1
// across, 0 down).
int32_t get_analog_item_bar_cur_pos(gameSystem& gs, GameLib& app, int32_t start, int32_t dist, int32_t mode,
                                    int32_t ana_key_idx);

// Sets idx_start to the first visible entry the scroll bar's position
// stands for.
void analog_item_start_idx_move(gameSystem& gs, GameLib& app, int32_t ana_key_idx, int32_t start,
                                int32_t dist, int32_t next_dist, int32_t mode, int32_t list_max,
                                int32_t disp_max, int32_t retu, int32_t& idx_start);

// The first step of a list screen: while the scroll bar's key is held and
// the list is at rest, the page follows the thumb (bar from `start`, `dist`
// long; rows next_dist apart, disp_max cells shown, retu a row) and the
// cursor keeps its place on the page, within the list_max entries.  True
// when the bar was held: nothing else happens in that step.
bool list_bar_step(gameSystem& gs, GameLib& app, int32_t list_max, int32_t start, int32_t dist,
                   int32_t next_dist, int32_t disp_max, int32_t retu);

}  // namespace game
