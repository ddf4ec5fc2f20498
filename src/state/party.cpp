#include "state/party.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

int16_t slot(const GameLib& app, int i) {
  return app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
}

constexpr int kBattleSlots = 5;  // party slots 0-4 fight

}  // namespace

int32_t player_num_get(const GameLib& app) {
  int32_t n = 0;
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) n += slot(app, i) >= 0 ? 1 : 0;
  return n;
}

int32_t btl_slot_chr(const GameLib& app, int32_t i) {
  if (i < 0 || i >= kBattleSlots) return -1;
  const int32_t c = slot(app, i);
  return c >= 0 && c < save_var::kCharacterCount ? c : -1;
}

int32_t btl_narabi_idx_get(const GameLib& app, int32_t chr) {
  for (int i = 0; i < kBattleSlots; ++i) {
    if (slot(app, i) == chr) return i;
  }
  return 0;
}

}  // namespace game
