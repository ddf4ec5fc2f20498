#include "state/party.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

int16_t slot(const GameLib& app, int i) {
  return app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
}

}  // namespace

int32_t player_num_get(const GameLib& app) {
  int32_t n = 0;
  for (int i = 0; i < 6; ++i) n += slot(app, i) >= 0 ? 1 : 0;
  return n;
}

int32_t btl_narabi_idx_get(const GameLib& app, int32_t chr) {
  for (int i = 0; i < 5; ++i) {
    if (slot(app, i) == chr) return i;
  }
  return 0;
}

}  // namespace game
