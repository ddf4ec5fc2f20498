#include "state/equipment.h"

#include <cstdint>

#include "data/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int kGuarded = 6;  // characters 0-5

struct SlotRange {
  int first_var;
  int lo, hi;
};

constexpr SlotRange kWeapons{save_var::kWeapon, 90, 197};
constexpr SlotRange kArmour{save_var::kArmour, 198, 256};
constexpr SlotRange kBoards{save_var::kBoard, 257, 378};

void guard(GameLib& app, const SlotRange& r, const std::array<int16_t, 6>& kept) {
  for (int c = 0; c < kGuarded; ++c) {
    int16_t& slot = app.scr_hensu[static_cast<size_t>(r.first_var + c)];
    if (slot < 0 || (slot >= r.lo && slot <= r.hi)) continue;
    const int16_t k = kept[static_cast<size_t>(c)];
    slot = (k >= r.lo && k <= r.hi) ? k : int16_t{-1};
  }
}

}  // namespace

void chr_soubi_keep(GameLib& app) {
  for (int c = 0; c < kGuarded; ++c) {
    const auto i = static_cast<size_t>(c);
    app.keep_wep_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kWeapon + c)];
    app.keep_amr_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kArmour + c)];
    app.keep_ace_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kBoard + c)];
  }
}

void ijyou_soubi_chk(GameLib& app) {
  guard(app, kWeapons, app.keep_wep_tbl);
  guard(app, kArmour, app.keep_amr_tbl);
  guard(app, kBoards, app.keep_ace_tbl);
}

}  // namespace game
