/*
 * Maps item numbers to icon patterns and draws icons that can double as touch buttons sized from
 * their pattern.
 */
#include "ui/menu_icons.h"

#include "graphics/sprites.h"
#include "input/vkeys.h"

namespace game {

namespace {

// {pattern, first item, end item (exclusive)}, searched in order.
struct IconRange {
  int32_t ptn, first, end;
};
// The ranges join without gaps from 0 to 434; as ends are exclusive, item 90 gets 318, not 330.
constexpr IconRange kItemIcons[] = {
    {330, 0, 90},    {318, 90, 112},  {319, 112, 134}, {320, 134, 156}, {321, 156, 177},
    {322, 177, 198}, {328, 198, 257}, {329, 257, 379}, {331, 379, 435},
};

}  // namespace

int32_t get_item_icon(gameSystem&, GameLib&, int32_t item) {
  for (const IconRange& r : kItemIcons)
    if (item >= r.first && item < r.end) return r.ptn;
  return -1;
}

void draw_menu_icon_button(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t scale,
                           int32_t key, int32_t bright, int32_t ofx, int32_t ofy, int32_t ofw, int32_t ofh) {
  draw_ptn_sub2(gs, app, ptn, x, y, scale, scale, 0, 100, bright, 0, 0, 0, 0, 0, 0);
  // Key 0 means a picture only, with no touch area.
  if (key == 0) return;
  // Scale is a percentage, and ofw and ofh are added after it, unscaled.
  const int32_t w = get_ptn_width(gs, app, ptn) * scale / 100;
  const int32_t h = get_ptn_height(gs, app, ptn) * scale / 100;
  sys_key_req(gs, key, x + ofx, y + ofy, ofw + w, ofh + h, KEY_DRAW_PROC, KEY_ON_PROC);
}

}  // namespace game
