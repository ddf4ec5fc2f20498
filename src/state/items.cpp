#include "state/items.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

int32_t worn_copies(const GameLib& app, int32_t item_no) {
  int first_slot = -1;
  if (item_no >= 90 && item_no <= 197) first_slot = save_var::kWeapon;
  if (item_no >= 198 && item_no <= 256) first_slot = save_var::kArmour;
  if (item_no >= 257 && item_no <= 263) first_slot = save_var::kBoard;
  if (first_slot < 0) return 0;
  int32_t n = 0;
  for (int i = 0; i < 6; ++i) {
    const int c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
    if (c < 0) break;
    if (c > 7) continue;
    if (app.scr_hensu[static_cast<size_t>(first_slot + c)] == item_no) ++n;
  }
  return n;
}

}  // namespace

int32_t get_have_item_num(const GameLib& app, int32_t item_no, int32_t flg) {
  if (item_no < 0 || item_no > 433) return 0;
  const int32_t held = item_no >= 379
                           ? app.scr_flg[static_cast<size_t>(save_flag::kKeyItemHeld + item_no - 379)]
                           : app.scr_flg[static_cast<size_t>(save_flag::kItemHeld + item_no)];
  return flg == 0 ? held + worn_copies(app, item_no) : held;
}

}  // namespace game
