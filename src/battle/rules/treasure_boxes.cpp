#include "battle/rules/treasure_boxes.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "data/tables/treasure_tables.h"

namespace game {

namespace {

constexpr int32_t kPointItem = 434;
constexpr int32_t kBoxFullChance = 90;   // boxes 150-155
constexpr int32_t kRockFullChance = 60;  // rocks 162-167
constexpr int32_t kRockPointChance = 50;
constexpr int32_t kLastBox = 155;

// The first item of table `t` whose running weight passes `d`; -1 past the
// closing pair.
int16_t weighted_item(int32_t t, int32_t d) {
  int32_t sum = 0;
  for (const TreasurePair& p : kibako_item_tbl[static_cast<size_t>(t)]) {
    if (p.weight == 0) break;
    sum += p.weight;
    if (sum > d) return p.item;
  }
  return -1;
}

}  // namespace

void get_kibako_item_set(gameSystem& /*gs*/, GameLib& app, int32_t e) {
  if (e < 0 || e >= kBtlEmySlots) return;
  const auto s = static_cast<size_t>(e);
  const int32_t n = app.btl_emy_no[s];
  const int32_t t = kibako_item_tbl_idx(n);
  const int32_t idx = app.btl_ply_max + e;
  const bool giant = btl_chr_idx_ok(idx) && (app.btl_chr_flg2[static_cast<size_t>(idx)] & flg2_big) != 0;
  // A giant's box leans to the rare end of its table.
  const auto draw_item = [&] {
    const int32_t d = srnd(app) % 1000;
    return weighted_item(t, giant ? std::min(d * 2, 999) : d);
  };
  int16_t item = -1;
  bool full = false;
  if (t >= 0 && n <= kLastBox) {
    item = draw_item();
    full = srnd(app) % 100 < kBoxFullChance;
  } else if (t >= 0) {
    item = srnd(app) % 100 < kRockPointChance ? static_cast<int16_t>(kPointItem) : draw_item();
    full = srnd(app) % 100 < kRockFullChance;
  }
  // The retry still draws, so that the numbers after the build line up.
  if (app.btl_retry_flg != 0) {
    app.takara_item_idx[s] = app.takara_item_idx_kp[s];
    app.takara_kara_flg[s] = app.takara_kara_flg_kp[s];
  } else {
    app.takara_item_idx[s] = app.takara_item_idx_kp[s] = item;
    app.takara_kara_flg[s] = app.takara_kara_flg_kp[s] = full;
  }
}

}  // namespace game
