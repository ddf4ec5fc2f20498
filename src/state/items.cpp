/*
 * Changes and reports the items the party holds. Held counts sit in scr_flg and the saved owned
 * list in scr_hensu; for use and key items item_chk keeps the two in step, adding an item to the
 * list when it is given and pruning the list when a count reaches zero. The browsing list
 * have_item_list is separate: item_list_make and jewel_list_reset rebuild it from the counts, so
 * it must be rebuilt after a count changes. Callers of item_chk put the amount in item_chk_cnt
 * first, because the call uses it up and leaves 1 behind.
 */
#include "state/items.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/item_tables.h"
#include "data/texts/text_tables.h"
#include "state/jewel_board.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int kFirstJewelItem = 264;
constexpr int kLastItem = kItemCount - 1;  // 434

bool is_item(int32_t n) {
  return n >= 0 && n <= kLastItem;
}

// Gives 0 for a number outside the items and for an empty table row, so a mask test on the result
// simply fails for them.
int32_t item_kind(int32_t n) {
  if (!is_item(n)) return 0;
  const auto row = item_dat_tbl[static_cast<size_t>(n)];
  return row.empty() ? 0 : row[0];
}

int8_t& count_ref(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(save_flag::item_held(n))];
}

int32_t count_of(const GameLib& app, int32_t n) {
  return is_item(n) ? app.scr_flg[static_cast<size_t>(save_flag::item_held(n))] : 0;
}

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

int16_t var(const GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// The stored length, read defensively: a damaged length never reaches past
// the list's own variables.
int owned_len(const GameLib& app) {
  return std::clamp<int>(var(app, save_var::kItemListLength), 0, save_var::kItemListMax);
}

// Takes the last group whose first item is not above `n`, which relies on the bases rising through
// the table.
int item_group(int32_t n) {
  int g = 0;
  for (int i = 0; i < kItemGroups; ++i) {
    if (item_base_tbl[static_cast<size_t>(i)] <= n) g = i;
  }
  return g;
}

// A full list drops the entry silently, and a negative length is first repaired to 0.
void list_push(GameLib& app, int32_t v) {
  if (app.have_item_list_max < 0) app.have_item_list_max = 0;
  if (app.have_item_list_max >= static_cast<int>(app.have_item_list.size())) return;
  app.have_item_list[static_cast<size_t>(app.have_item_list_max)] = static_cast<int16_t>(v);
  ++app.have_item_list_max;
}

// After the working list shrank, keeps the cursor (itemIdx) and the first
// shown entry (itemIdxSta) on a used entry of a page of `rows` rows of `cols`
// entries: at the end of the list they move back one row.
void keep_cursor_on_list(GameLib& app, int32_t rows, int32_t cols) {
  const int32_t n = app.have_item_list_max;
  const int32_t page = rows * cols;
  // `r` is the entry count rounded up to whole rows: 7 entries in 2 columns give 8. `cols` must
  // not be 0.
  const int32_t r = (n + cols - 1) / cols * cols;
  if (r < page) {
    if (app.itemIdx >= 1 && app.itemIdx == n) --app.itemIdx;
  } else if (app.itemIdxSta + page >= r) {
    // The page now reaches past the last row and the list ends on a full row, so a row has
    // vanished. With 5 rows of 1, n = 7, itemIdxSta = 3 and itemIdx = 7, 3 + 5 is not 7, and the
    // two become 2 and 6.
    if (app.itemIdxSta + page != r && n % cols == 0) {
      app.itemIdxSta = std::max(0, app.itemIdxSta - cols);
      app.itemIdx = std::max(0, app.itemIdx - cols);
    }
    if (app.itemIdx >= 1 && app.itemIdx >= n) --app.itemIdx;
  }
}

}  // namespace

void item_give(gameSystem& gs, GameLib& app, int32_t item, int32_t cnt) {
  int16_t& pending = var(app, save_var::kPendingGiveItem);
  const int16_t kept = pending;
  // item_chk reads item 0 with flg 1 as "the pending item". Clearing the pending variable makes
  // that lookup yield item 0 itself, and the saved value is put back afterwards.
  if (item == 0) pending = 0;
  app.item_chk_cnt = cnt;
  item_chk(gs, app, item, 1);
  if (item == 0) pending = kept;
}

int32_t item_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t flg) {
  int32_t item = num;
  if (flg == 1 && num == 0) {
    item = var(app, save_var::kPendingGiveItem);
    var(app, save_var::kPendingGiveItem) = 0;
  }
  // The amount serves one call: it goes back to 1 even when the item number is then rejected, so a
  // later call without an amount handles one item.
  const int32_t cnt = app.item_chk_cnt;
  app.item_chk_cnt = 1;
  if (!is_item(item)) {
    // Nothing to give or take: the result is "not held".
    app.scr_flg[save_flag::kItemCheckResult] = 0;
    return 0;
  }

  int8_t& held = count_ref(app, item);
  if (flg == 1 && cnt > 0) {
    if (owned_list_kind(item) && (held == 0 || have_item_list_chk(app, item) == 0))
      have_item_list_add(app, item);
    // The sum is made in 64 bits and capped before it is narrowed to the signed byte: 98 held plus
    // 5 gives 99.
    held = static_cast<int8_t>(std::min<int64_t>(int64_t{held} + cnt, kItemCountMax));
  } else if (flg == 0 && cnt > 0) {
    if (int64_t{held} - cnt < 1) {
      // The count must be zero before the list is pruned, because have_item_list_reset drops
      // entries by their count. Taking more than is held also ends at 0.
      held = 0;
      if (owned_list_kind(item)) have_item_list_reset(app);
    } else {
      held = static_cast<int8_t>(held - cnt);
    }
  }

  if (flg != 2) {
    app.chrMakChk = true;
    const auto& names = gs.japan ? item_nam_tbl : e_item_nam_tbl;
    app.code_put_work_str[0] = std::string(names[static_cast<size_t>(item)]);
    const int g = item_group(item);
    // Packs group and offset within the group into one variable: group 1, offset 3 is stored as
    // 259.
    var(app, save_var::kLastItem) =
        static_cast<int16_t>(g * 256 + (item - item_base_tbl[static_cast<size_t>(g)]));
  }

  const int32_t now = held;
  // A test compares with the requested amount, while the flag below tells only none, some or full.
  // With 2 held and 3 asked for, the result is 0 but the flag is 1.
  const int32_t result = flg == 2 ? (now >= cnt && now > 0 ? 1 : 0) : (now > 0 ? 1 : 0);
  app.scr_flg[save_flag::kItemCheckResult] = static_cast<int8_t>(now > 98 ? 2 : now > 0 ? 1 : 0);
  return result;
}

int32_t get_have_item_num(const GameLib& app, int32_t item_no, int32_t flg) {
  if (!is_item(item_no)) return 0;
  const int32_t held = count_of(app, item_no);
  const int32_t kind = item_kind(item_no);
  if (flg != 0 || (kind & (kItemKindWeapon | kItemKindArmour | kItemKindRubix | kItemKindJewel)) == 0)
    return held;

  // Selects the variables that hold the worn item number per character; weapons keep the starting
  // value. Jewels do not use it, since they are counted from the saved board entries.
  int first_slot = save_var::kWeapon;
  if (kind & kItemKindArmour) first_slot = save_var::kArmour;
  if (kind & kItemKindRubix) first_slot = save_var::kBoard;
  int32_t worn = 0;
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) {
    const int c = var(app, save_var::kPartyOrder + i);
    // -1 ends the party order, whereas other numbers out of range are skipped.
    if (c == -1) break;
    if (c < 0 || c >= save_var::kCharacterCount) continue;
    if (kind & kItemKindJewel) {
      if (c < save_var::kJewelCharacterCount) worn += chk_jewel_set(app, c, item_no, 0);
    } else if (var(app, first_slot + c) == item_no) {
      ++worn;
    }
  }
  return held + worn;
}

bool owned_list_kind(int32_t item_no) {
  return (item_no >= item_base_tbl[0] && item_no < item_base_tbl[1]) ||
         (item_no >= save_flag::kFirstKeyItem && item_no <= kLastItem);
}

// Rebuilds the owned list from the counts in item-number order, so the order in which items were
// obtained is lost.
void have_item_list_init(GameLib& app) {
  var(app, save_var::kItemListLength) = 0;
  for (int32_t n = 0; n < save_flag::kFirstKeyItem; ++n) {
    if (count_of(app, n) != 0 && (item_kind(n) & kItemMaskList) != 0 && owned_list_kind(n))
      have_item_list_add(app, n);
  }
  for (int32_t n = save_flag::kFirstKeyItem; n <= kLastItem; ++n) {
    if (count_of(app, n) != 0) have_item_list_add(app, n);
  }
}

int32_t have_item_list_chk(const GameLib& app, int32_t item_no) {
  const int len = owned_len(app);
  for (int i = 0; i < len; ++i) {
    if (var(app, save_var::kItemList + i) == item_no) return 1;
  }
  return 0;
}

// Items of other kinds, duplicates and additions to a full list are ignored without a sign to the
// caller.
void have_item_list_add(GameLib& app, int32_t item_no) {
  if (!owned_list_kind(item_no) || have_item_list_chk(app, item_no) != 0) return;
  const int len = owned_len(app);
  if (len >= save_var::kItemListMax) return;
  var(app, save_var::kItemList + len) = static_cast<int16_t>(item_no);
  var(app, save_var::kItemListLength) = static_cast<int16_t>(len + 1);
}

void have_item_list_reset(GameLib& app) {
  const int len = owned_len(app);
  int kept = 0;
  for (int i = 0; i < len; ++i) {
    const int16_t n = var(app, save_var::kItemList + i);
    if (count_of(app, n) <= 0) continue;
    // Compacts in place and keeps the order: `kept` never passes `i`, so no unread entry is
    // overwritten. Old values beyond the new length stay but are no longer read.
    var(app, save_var::kItemList + kept) = n;
    ++kept;
  }
  var(app, save_var::kItemListLength) = static_cast<int16_t>(kept);
}

void item_list_make(GameLib& app, int32_t item_grp) {
  app.have_item_list_max = 0;
  int32_t lo = 0;
  // An unknown group keeps this empty range, so the working list comes out empty.
  int32_t hi = -1;
  switch (item_grp) {
    case 0:
      lo = item_base_tbl[0], hi = item_base_tbl[1] - 1;
      break;  // use items 0-89
    case 1:
      lo = item_base_tbl[1], hi = kFirstJewelItem - 1;
      break;  // weapons to rubixes 90-263
    case 4:
      lo = save_flag::kFirstKeyItem, hi = kLastItem;
      break;  // key items 379-434
    case 8:
      lo = kFirstJewelItem, hi = save_flag::kFirstKeyItem - 1;
      break;  // jewels 264-378
    default:
      break;
  }
  for (int32_t n = lo; n <= hi; ++n) {
    const int32_t c = count_of(app, n);
    if (item_grp == 4 ? c != 0 : c > 0) list_push(app, n);
  }
}

void item_reset(GameLib& app, int32_t dsp, int32_t retu, int32_t mode) {
  item_list_make(app, app.selGrp == 1 ? 4 : 0);
  // A nonzero `mode` rebuilds the list but leaves the cursor alone. The test on `retu` also keeps
  // keep_cursor_on_list from dividing by zero.
  if (mode != 0 || retu <= 0) return;
  keep_cursor_on_list(app, dsp, retu);
}

void jewel_list_reset(GameLib& app) {
  app.have_item_list_max = 0;
  for (int32_t j = 0; j < save_flag::kJewelKinds; ++j) {
    // Stores the jewel index, not the item number: item 266 is listed as 2. A search with
    // have_item_list_idx_get must then use the index too.
    if (count_of(app, kFirstJewelItem + j) > 0) list_push(app, j);
  }
  keep_cursor_on_list(app, 5, 1);  // five rows of one jewel each
}

// Searches the browsing list, not the saved owned list, and returns the position or -1.
int32_t have_item_list_idx_get(const GameLib& app, int32_t item_idx, int32_t /*mode*/) {
  const int len = std::clamp<int>(app.have_item_list_max, 0, static_cast<int>(app.have_item_list.size()));
  for (int i = 0; i < len; ++i) {
    if (app.have_item_list[static_cast<size_t>(i)] == item_idx) return i;
  }
  return -1;
}

// The first row with this number wins; 0 means that no row has it.
int32_t map_item_max_get(const GameLib& app, int32_t sav_pla_no) {
  for (const auto& row : app.map_item_max_keep_tbl) {
    if (row[0] == sav_pla_no) return row[1];
  }
  return 0;
}

}  // namespace game
