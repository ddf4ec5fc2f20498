// An equipment shop over the town's inn with the longest buy list any shop
// number gives and a party of five, headless: one engine frame a step (the
// shop's step and its screen through the compositor) while the cursor goes
// right and back between two weapon rows, so that every step draws the five
// members' comparison panels (counter "allocs": heap allocations per step
// once warm, the input queue's own left out; none are expected).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/item_tables.h"
#include "inn.h"
#include "platform/platform.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/shop.h"

namespace {

constexpr int32_t kShopNumbers = 32;  // the shop number picks one bit of the shop table
constexpr int32_t kLastWeapon = 197;
constexpr int32_t kMembers = 5;

struct ShopInn : bench::Inn {
  int32_t shop_no = 0, longest = 0, weapon_row = -1;

  bool weapon(int32_t r) const {
    const game::GameLib& app = h.gs->app();
    if (r < 0 || r >= app.mnuMax) return false;
    const int32_t item = app.shop_item_list[static_cast<size_t>(r)];
    if (item < 0 || item > kLastWeapon) return false;
    const auto dat = game::item_dat_tbl[static_cast<size_t>(item)];
    return !dat.empty() && (dat[0] & game::kItemKindWeapon) != 0;
  }

  // Five members, the equipment filter, and the buy list of the shop number
  // whose list is longest, the cursor on the first weapon row whose right
  // neighbour is a weapon as well.
  void open_shop() {
    game::gameSystem& gs = *h.gs;
    game::GameLib& app = gs.app();
    for (int i = 0; i < game::save_var::kPartyOrderCount; ++i)
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
          static_cast<int16_t>(i < kMembers ? i : -1);
    for (int i = 0; i < kMembers; ++i) game::sint_set(app, app.scr_hensu, game::save_var::hp(i), 500);
    app.scr_hensu[game::save_var::kShopFilter] = 1;
    for (int32_t s = 0; s < kShopNumbers; ++s) {
      game::shop_menu_make(gs, app, 1, s);
      if (app.mnuMax > longest) longest = app.mnuMax, shop_no = s;
    }
    game::shop_menu_make(gs, app, 1, shop_no);
    for (int32_t r = 0; r + 1 < app.mnuMax && weapon_row < 0; r += 2)
      if (weapon(r) && weapon(r + 1)) weapon_row = r;
    if (weapon_row < 0) return;
    app.menu_csr = weapon_row;
    app.menu_idx_start = weapon_row / 2 * 2;
    app.joyTrg = 0;
  }
};

// One press or release a frame: right, let go, left, let go.
struct KeyStep {
  game::platform::Key key;
  bool down;
};
constexpr std::array<KeyStep, 4> kPath{{{game::platform::Key::Right, true},
                                        {game::platform::Key::Right, false},
                                        {game::platform::Key::Left, true},
                                        {game::platform::Key::Left, false}}};

void BM_ShopBuyCompare(benchmark::State& state) {
  ShopInn t;
  if (!t.load()) {
    state.SkipWithError("the inn did not load or never came to rest");
    return;
  }
  t.open_shop();
  if (t.weapon_row < 0) {
    state.SkipWithError(("no two weapon rows side by side in shop " + std::to_string(t.shop_no)).c_str());
    return;
  }
  const game::GameLib& app = t.h.gs->app();
  // The headless audio keeps a log of every sound the cursor makes; the
  // rig empties it each frame so that its growth is not counted as the
  // step's.
  auto feed = [&t](size_t k) {
    t.hp.audio.log.clear();
    t.hp.input.key_event(kPath[k % kPath.size()].key, kPath[k % kPath.size()].down);
    t.hp.input.next_frame();
  };
  // Warm: the cursor must go to the right neighbour and back.  The inn's
  // drifting clouds behind the shop come one every 600 steps, and the
  // headless renderer's mesh record grows to each new largest field mesh
  // until a full set of them is on the screen at once, some 4,000 steps
  // after the field opened.
  bool moved = false;
  for (size_t k = 0; k < 1200 * kPath.size(); ++k) {
    feed(k);
    t.frame();
    if (k % kPath.size() == 0) moved = moved || app.menu_csr == t.weapon_row + 1;
  }
  if (app.scr_hensu[game::save_var::kShopRequest] != 1 || app.mnuMax != t.longest ||
      app.player_max != kMembers || app.menu_csr != t.weapon_row || !moved) {
    state.SkipWithError(("the shop did not open on shop " + std::to_string(t.shop_no) +
                         " or its cursor did not go right and back: " + std::to_string(app.mnuMax) +
                         " rows, row " + std::to_string(app.menu_csr))
                            .c_str());
    return;
  }
  const int64_t before = bench::alloc_count();
  int64_t frames = 0, feeding = 0;
  for (auto _ : state) {
    // The headless input queue's own blocks are the rig's, not the step's.
    const int64_t fed = bench::alloc_count();
    feed(static_cast<size_t>(frames));
    feeding += bench::alloc_count() - fed;
    t.frame();
    ++frames;
  }
  const int64_t allocs = bench::alloc_count() - before - feeding;
  if (app.scr_hensu[game::save_var::kShopRequest] != 1 || !t.weapon(app.menu_csr))
    state.SkipWithError("the shop closed or the cursor left the weapon rows");
  else if (allocs != 0)
    state.SkipWithError(("the shop step allocated: " + std::to_string(allocs)).c_str());
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(frames));
  state.counters["rows"] = t.longest;
  state.counters["shop"] = t.shop_no;
}
BENCHMARK(BM_ShopBuyCompare)->Unit(benchmark::kMicrosecond);

}  // namespace
