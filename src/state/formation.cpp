/*
 * Converts between formations, grid cells and party order. Cells belong to characters and the
 * order belongs to party slots, both as save variables, so moving somebody can change both.
 * kCellOrder ties them together: it decides which formation cell a slot receives and how
 * party_pos_chg sorts members afterwards. back_jinkei_pos has to fill the backup before
 * reset_back_jinkei_pos reads it.
 */
#include "state/formation.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/game_lib.h"
#include "data/tables/party_tables.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kRanks = 3;
constexpr int kFormationSlots = 5;

// The cells front rank first, each rank from lane 0 to lane 2.
constexpr std::array<int16_t, kPartyCells> kCellOrder{0, 3, 6, 1, 4, 7, 2, 5, 8};

bool is_cell(int32_t v) {
  return v >= 0 && v < kPartyCells;
}

}  // namespace

int32_t party_cell_rank(int32_t v) {
  return is_cell(v) ? v % kRanks : -1;
}

int32_t party_cell_lane(int32_t v) {
  return is_cell(v) ? v / kRanks : -1;
}

int32_t party_cell_area(int32_t v) {
  if (!is_cell(v)) return -1;
  // Cell 5 is lane 1, rank 2, so its area is 1 + 2 x 3 = 7. Applying the function to 7 gives 5
  // again.
  return party_cell_lane(v) + party_cell_rank(v) * kRanks;
}

int32_t chr_party_cell(const GameLib& app, int32_t chr) {
  if (chr < 0 || chr >= save_var::kCharacterCount) return -1;
  const int32_t v = app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + chr)];
  return is_cell(v) ? v : -1;
}

int32_t jinkei_slot_cell(int32_t formation, int32_t slot) {
  if (formation < 1 || formation >= kFormationRows || slot < 0 || slot >= kFormationSlots) return -1;
  const auto& cells = jinkei_pos_tbl[static_cast<size_t>(formation)];
  int32_t k = 0;
  // Walks the fixed order and counts the cells the formation contains, so the order within the
  // table row does not matter. A row holding 4, 0 and 2 gives slots 0, 1 and 2 the cells 0, 4 and
  // 2. A slot past the last match gets -1.
  for (const int16_t v : kCellOrder) {
    if (std::find(cells.begin(), cells.end(), v) == cells.end()) continue;
    if (k == slot) return v;
    ++k;
  }
  return -1;
}

void now_jinkei_pos_chg(GameLib& app, int32_t formation) {
  for (int32_t k = 0; k < kFormationSlots; ++k) {
    const int32_t cell = jinkei_slot_cell(formation, k);
    const int32_t c = btl_slot_chr(app, k);
    // Cell and member share the index `k`, so an empty slot's cell stays unused and is not passed
    // on to the next member.
    if (cell < 0 || c < 0) continue;
    app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + c)] = static_cast<int16_t>(cell);
  }
}

void party_pos_chg(GameLib& app, int32_t slot, int32_t cell, int32_t mode) {
  auto& v = app.scr_hensu;
  const auto place = [&](int32_t c) -> int16_t& { return v[static_cast<size_t>(save_var::kGridPlace + c)]; };
  const auto member = [&](int32_t s) {
    const int32_t c = v[static_cast<size_t>(save_var::kPartyOrder + s)];
    return c >= 0 && c < save_var::kCharacterCount ? c : -1;
  };
  const int32_t mover = slot >= 0 && slot < save_var::kPartyOrderCount ? member(slot) : -1;
  if (mover >= 0 && is_cell(cell)) {
    int32_t other = -1;
    for (int32_t s = 0; s < save_var::kPartyOrderCount && other < 0; ++s) {
      const int32_t c = member(s);
      // Only characters in the party order block a cell; one outside the party may have the same
      // place saved.
      if (c >= 0 && c != mover && chr_party_cell(app, c) == cell) other = c;
    }
    // Read before either place is written, because the swap hands this cell to the other member:
    // moving from 4 onto an occupied 0 sends the other to 4.
    const int32_t from = chr_party_cell(app, mover);
    // A member without a place of its own has none to give in a swap.
    const bool moves = other < 0 || (mode == 0 && from >= 0);
    if (moves) {
      if (other >= 0) place(other) = static_cast<int16_t>(from);
      place(mover) = static_cast<int16_t>(cell);
    }
  }

  // The order is rebuilt in the variables it is read from, so the members are copied first;
  // otherwise `put` would overwrite slots not yet sorted.
  std::array<int32_t, save_var::kPartyOrderCount> old{};
  for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) old[static_cast<size_t>(s)] = member(s);
  std::array<bool, save_var::kPartyOrderCount> taken{};
  int32_t next = 0;
  const auto put = [&](int32_t k) {
    taken[static_cast<size_t>(k)] = true;
    v[static_cast<size_t>(save_var::kPartyOrder + next)] = static_cast<int16_t>(old[static_cast<size_t>(k)]);
    ++next;
  };
  for (const int16_t c : kCellOrder) {
    for (int32_t k = 0; k < save_var::kPartyOrderCount; ++k) {
      const int32_t m = old[static_cast<size_t>(k)];
      if (m < 0 || taken[static_cast<size_t>(k)] || chr_party_cell(app, m) != c) continue;
      put(k);
      // One member per cell; a second one on the same cell waits for the pass below.
      break;
    }
  }
  for (int32_t k = 0; k < save_var::kPartyOrderCount; ++k) {
    if (old[static_cast<size_t>(k)] >= 0 && !taken[static_cast<size_t>(k)]) put(k);
  }
  // Clears the tail, so a gap in the old order moves to the end.
  for (; next < save_var::kPartyOrderCount; ++next) v[static_cast<size_t>(save_var::kPartyOrder + next)] = -1;
}

void back_jinkei_pos(GameLib& app) {
  for (int32_t k = 0; k < kFormationSlots; ++k) {
    const int32_t c = btl_slot_chr(app, k);
    auto& bk = app.ply_pos_bk[static_cast<size_t>(k)];
    bk[0] = static_cast<int16_t>(c);
    // An empty slot is kept as -1 with cell -1.
    bk[1] = static_cast<int16_t>(chr_party_cell(app, c));
  }
}

void reset_back_jinkei_pos(GameLib& app) {
  for (int32_t k = 0; k < kFormationSlots; ++k) {
    const auto& bk = app.ply_pos_bk[static_cast<size_t>(k)];
    const int32_t c = bk[0] >= 0 && bk[0] < save_var::kCharacterCount ? bk[0] : -1;
    app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + k)] = static_cast<int16_t>(c);
    // A member kept without a valid cell returns to the slot, but the place saved now is left as
    // it is.
    if (c >= 0 && is_cell(bk[1])) app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + c)] = bk[1];
  }
}

}  // namespace game
