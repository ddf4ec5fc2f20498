#include "state/save_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/numbering.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/play_record.h"
#include "state/save_map.h"

namespace game {

namespace {

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// Sets a value and counts it as repaired when it changed.
int put(int16_t& v, int16_t want) {
  if (v == want) return 0;
  v = want;
  return 1;
}

// Party slots hold a character number 0-7, or -1 for an empty slot.
int check_party_order(GameLib& app) {
  int repaired = 0;
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) {
    int16_t& v = app.scr_hensu[save_var::kPartyOrder + i];
    if (v < -1 || v > 7) {
      v = -1;
      ++repaired;
    }
  }
  return repaired;
}

// Equipment slots 0-3: weapons, armour, rubixes (as the equipment guard
// keeps them), jewels.
constexpr std::array<EquipRange, 4> kSlotKinds{{
    kEquipRanges[0],
    kEquipRanges[1],
    kEquipRanges[2],
    {save_var::kJewelKind, 264, 378},
}};

int check_equipment(GameLib& app) {
  int repaired = 0;
  for (const EquipRange& k : kSlotKinds) {
    for (int c = 0; c < save_var::kCharacterCount; ++c) {
      int16_t& v = var(app, k.first_var + c);
      if (v != -1 && (v < k.lo || v > k.hi)) repaired += put(v, -1);
    }
  }
  return repaired;
}

// The list keeps use and key items once each, in the order first obtained.
int check_owned_list(GameLib& app) {
  int repaired = 0;
  int16_t& len_var = var(app, save_var::kItemListLength);
  const int len = std::clamp<int>(len_var, 0, save_var::kItemListMax);
  std::array<bool, kItemCount> seen{};
  int kept = 0;
  for (int i = 0; i < len; ++i) {
    const int16_t n = var(app, save_var::kItemList + i);
    if (!owned_list_kind(n) || seen[static_cast<size_t>(n)]) continue;
    seen[static_cast<size_t>(n)] = true;
    repaired += put(var(app, save_var::kItemList + kept), n);
    ++kept;
  }
  // Entries given up are cleared, but only inside the list's own variables.
  for (int i = kept; i < len; ++i) repaired += put(var(app, save_var::kItemList + i), 0);
  repaired += put(len_var, static_cast<int16_t>(kept));
  return repaired;
}

bool cell_ok(int v) {
  if (v == kBoardCellBlocked || v == -1) return true;
  if (v >= 0 && v < kJewelCount) return true;
  const int turn = v / 1024 - 1;
  return turn >= 0 && turn <= 3 && v % 1024 < kJewelCount;
}

// The board type of the rubix character c wears; -1 without one.
int worn_board_type(const GameLib& app, int c) {
  const int n = app.scr_hensu[static_cast<size_t>(save_var::kBoard + c)];
  if (n < 257 || n > 378) return -1;
  const auto row = item_dat_tbl[static_cast<size_t>(n)];
  return row.size() > 1 ? row[1] : -1;
}

// A board with anything unreadable on it is started again: no jewels, and
// the cells its worn rubix opens free.  Its jewels are not given back, since
// which of them were really there cannot be told, and their effects go.
int check_jewel_board(GameLib& app, int c) {
  const int cells = tides_idx_tbl[static_cast<size_t>(c)];
  const int entries = jewel_equ_idx_tbl[static_cast<size_t>(c)];
  bool ok = true;
  for (int i = 0; i < kJewelBoardSide * kJewelBoardSide; ++i) ok = ok && cell_ok(var(app, cells + i));
  for (int i = 0; i < save_var::kJewelPlacedSlots; ++i)
    ok = ok && jewel_entry_readable(var(app, entries + i));
  if (ok) return 0;

  for (int i = 0; i < kJewelBoardSide * kJewelBoardSide; ++i) var(app, cells + i) = kBoardCellBlocked;
  tides_cells_set(app, c, worn_board_type(app, c));
  int repaired = 1;  // the board itself
  for (int i = 0; i < save_var::kJewelPlacedSlots; ++i) repaired += put(var(app, entries + i), -1);
  // With its jewels gone, the elements they opened close and their
  // percentages go.
  for (int e = 0; e < 3; ++e) {
    repaired += put(var(app, save_var::sub_element(c, e)), -1);
    repaired += put(var(app, save_var::element_level_cap(e, c)), 0);
  }
  all_stat_add(app, c, 1);
  return repaired;
}

// A held count below 0 reads as none.  Counts above 99 are left: taking a
// piece of equipment off may lift its count past 99.
int check_counts(GameLib& app) {
  int repaired = 0;
  auto clamp_run = [&](int first, int n) {
    for (int i = 0; i < n; ++i) {
      int8_t& v = app.scr_flg[static_cast<size_t>(first + i)];
      if (v < 0) {
        v = 0;
        ++repaired;
      }
    }
  };
  clamp_run(save_flag::kItemHeld, save_flag::kItemKinds);
  clamp_run(save_flag::kKeyItemHeld, save_flag::kKeyItemKinds);
  return repaired;
}

}  // namespace

bool slot_record_playable(std::span<const int8_t> flg, std::span<const int16_t> hensu) {
  if (flg.size() <= save_flag::kDifficulty || hensu.size() < save_var::kLevel + save_var::kCharacterCount)
    return false;
  auto h = [&](int n) { return hensu[static_cast<size_t>(n)]; };
  if (h(save_var::kMapNumber) < 0 || h(save_var::kMapNumber) >= kMapCount) return false;
  if (h(save_var::kPlaceNumber) < 0 || h(save_var::kPlaceNumber) > 3) return false;
  const int16_t leader = h(save_var::kPartyOrder);
  if (leader < 0 || leader >= save_var::kCharacterCount) return false;
  for (int c = 0; c < save_var::kCharacterCount; ++c) {
    if (h(save_var::kLevel + c) < 0 || h(save_var::kLevel + c) > kLevelIndexMax) return false;
  }
  const int8_t difficulty = flg[save_flag::kDifficulty];
  if (difficulty < 0 || difficulty > 3) return false;
  return game_time_in(hensu) <= static_cast<uint64_t>(kPlayTimeMax);
}

int save_data_check(GameLib& app) {
  int repaired = check_party_order(app);
  repaired += check_equipment(app);  // before the boards, which read the worn rubix
  repaired += check_owned_list(app);
  for (int c = 0; c < kJewelBoards; ++c) repaired += check_jewel_board(app, c);
  repaired += check_counts(app);
  return repaired;
}

}  // namespace game
