#include "state/formation.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "data/game_lib.h"
#include "data/party_tables.h"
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
    if (cell < 0 || c < 0) continue;
    app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + c)] = static_cast<int16_t>(cell);
  }
}

}  // namespace game
