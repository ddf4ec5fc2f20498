#include "state/save_check.h"

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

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

}  // namespace

int save_data_check(GameLib& app) {
  return check_party_order(app);
}

}  // namespace game
