// The scrolled lists of cells of the menus and town services: every list of
// items, skills, equipment, formations, quests, missions, shop rows, the
// bestiary, jewels and the name-entry keys is drawn here, by draw type.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Draws the visible cells of a list at (x, y): cells wh x ht, columns xwh
// apart (0 for one column), rows wht apart; `list` holds the entries,
// `draw_str_tbl` the names, `draw_idx_sta` the first visible entry (moved
// while the list is dragged); draw_dip_max cells are visible, list_max
// entries in all, x_line a row; the cursor cell is now_sel unless stop_sel is
// -2; sys_key_st >= 0 registers cell i as virtual key sys_key_st + i.
void item_list_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t wh, int32_t ht, int32_t xwh,
                    int32_t wht, std::span<const int16_t> list,
                    std::span<const std::string_view> draw_str_tbl, int32_t& draw_idx_sta,
                    int32_t draw_dip_max, int32_t list_max, int32_t x_line, int32_t now_sel, int32_t stop_sel,
                    int32_t draw_type, int32_t sys_key_st);

// The icon pattern of a skill's number range, -1 when none.
int32_t get_skill_icon(int32_t skill_no);

// A jewel's shape in miniature at (x, y), pattern 406 per filled cell.
void draw_jewel_mini(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t jewel_type,
                     int32_t jewel_col, int32_t rgb_alpha);

}  // namespace game
