/*
 * Answers questions about the party straight from the save variables, which hold the slot order
 * and, per character, a place on the battle grid. The slot lookups only read; party_narabi_slide
 * rewrites grid places to clear place 8, and now_pos_jinkei_chg compares the same places with the
 * formation table.
 */
#include "state/party.h"

#include <algorithm>
#include <array>

#include "base/codes/capacities.h"
#include "base/game_lib.h"
#include "data/tables/party_tables.h"
#include "state/save_map.h"

namespace game {

namespace {

int16_t slot(const GameLib& app, int i) {
  return app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
}

constexpr int kBattleSlots = static_cast<int>(cap::kBattleParty);  // party slots 0-4 fight

}  // namespace

int32_t player_num_get(const GameLib& app) {
  int32_t n = 0;
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) n += slot(app, i) >= 0 ? 1 : 0;
  return n;
}

int32_t btl_ply_chr_no(const GameLib& app, int32_t i) {
  if (i < 0 || i >= save_var::kPartyOrderCount) return -1;
  const int32_t ch = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
  return ch >= 0 && ch < save_var::kCharacterCount ? ch : -1;
}

int32_t btl_slot_chr(const GameLib& app, int32_t i) {
  if (i < 0 || i >= kBattleSlots) return -1;
  const int32_t c = slot(app, i);
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

int32_t btl_narabi_idx_get(const GameLib& app, int32_t chr) {
  // Passing -1 finds the first empty battle slot, or 0 when all five are filled.
  for (int i = 0; i < kBattleSlots; ++i) {
    if (slot(app, i) == chr) return i;
  }
  return 0;
}

namespace {

constexpr int kPlaces = 9;
constexpr std::array<int, kPlaces> kSlideChain{8, 5, 2, 7, 4, 1, 6, 3, 0};

int16_t& place_of(GameLib& app, int32_t chr) {
  return app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + chr)];
}

}  // namespace

void party_narabi_slide(GameLib& app) {
  // Who stands on each place: the first member found there.
  std::array<int32_t, kPlaces> on{};
  on.fill(-1);
  const int32_t members = player_num_get(app);
  // Counting down lets the lowest slot write last, so it wins when two members share a place; the
  // other is not recorded and does not move.
  for (int32_t j = members - 1; j >= 0; --j) {
    const int32_t c = slot(app, j);
    if (c < 0 || c >= save_var::kCharacterCount) continue;
    const int32_t p = place_of(app, c);
    if (p >= 0 && p < kPlaces) on[static_cast<size_t>(p)] = c;
  }
  if (on[8] < 0) return;
  // Link 0 is place 8, known to be taken here. With 8 and 5 taken and 2 free, free_link ends at 2:
  // the member on 5 goes to 2, then the one on 8 goes to 5.
  size_t free_link = 1;
  while (free_link < kSlideChain.size() && on[static_cast<size_t>(kSlideChain[free_link])] >= 0) ++free_link;
  if (free_link == kSlideChain.size()) return;  // every place is taken: nowhere to slide
  for (size_t k = free_link; k >= 1; --k) {
    const int32_t c = on[static_cast<size_t>(kSlideChain[k - 1])];
    place_of(app, c) = static_cast<int16_t>(kSlideChain[k]);
  }
}

int32_t now_pos_jinkei_chg(const GameLib& app) {
  // Rows are tried in ascending order, so the lowest fitting one wins; with all battle slots
  // empty, row 1 fits at once.
  for (int32_t f = 1; f < kFormationRows; ++f) {
    const auto& places = jinkei_pos_tbl[static_cast<size_t>(f)];
    bool all = true;
    for (int i = 0; i < kBattleSlots && all; ++i) {
      const int32_t c = slot(app, i);
      if (c < 0 || c >= save_var::kCharacterCount) continue;
      const int16_t p = app.scr_hensu[static_cast<size_t>(save_var::kGridPlace + c)];
      all = std::find(places.begin(), places.end(), p) != places.end();
    }
    if (all) return f;
  }
  return 0;
}

}  // namespace game
