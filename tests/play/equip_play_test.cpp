// The equipment screen from the camp menu over the sample world, by keys and
// taps: a better sword under the cursor is compared and equipped (both stock
// counts move), the take-off entry empties the slot, a smaller rubix says
// which jewels came off, "Strongest" for the party leaves every rubix alone
// and a member switch keeps the slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "ui/menu.h"
#include "ui/screens/equip_screen.h"
#include "ui/widgets/equip_compare.h"

namespace {

namespace sv = game::save_var;

constexpr int kTakeOff = 9999;
constexpr int kFirstWeapon = 90, kLastWeapon = 197, kFirstArmour = 198, kLastArmour = 256;
constexpr int kFirstRubix = 257, kLastRubix = 263, kFirstJewel = 264, kLastJewel = 378;

int col(int item, size_t c) {
  const auto row = game::item_dat_tbl[static_cast<size_t>(item)];
  return c < row.size() ? row[c] : 0;
}
bool fits(int item, int chr) {
  return (col(item, 3) >> chr & 1) != 0;
}

// Draws of the screen, counted by a wrapper put in place of its draw
// handler.
int g_draws = 0;
void counted_draw(game::gameSystem& gs, game::GameLib& a) {
  ++g_draws;
  game::menu_soubi_draw(gs, a);
}

// A new game whose party is characters 0 and 4, on the camp menu's top page.
struct Camp {
  test::Play p{test::sample_world("en")};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    auto& a = app();
    test::join_party(a, 4, 1);
    ASSERT_EQ(game::player_num_get(a), 2);
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
  }
  game::gameSystem& gs() { return *p.host.gs; }
  game::GameLib& app() { return p.app(); }
  nlohmann::json dump() { return test::dump(p); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  int held(int item) { return app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))]; }
  void hold(int item, int n) {
    app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))] = static_cast<int8_t>(n);
  }
  int var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // The equipment screen for the member in party slot `slot`.
  void open(int slot) {
    tap(291, 326);
    ASSERT_EQ(app().show_chr_sel, 1) << "the member pick";
    tap(1 + 192 * slot + 95, 548);
    p.run(8);  // the list's drag area takes taps once it has stood a few steps
    ASSERT_EQ(dump()["menu_title"], "Equip");
    // The pad's decide key wakes it only once a direction key has been
    // pressed: down and back up.
    press("down");
    if (dump()["selEqu"] == 1) press("up");
    ASSERT_EQ(dump()["selEqu"], 0);
  }
  // The candidate cursor moved onto `item` by the down key.
  void cursor_to(int item) {
    for (int i = 0; i < 40; ++i) {
      const auto d = dump();
      if (d["have_item_list"][d["itemIdx"].get<int>()] == item) return;
      press("down");
    }
    FAIL() << item << " never came under the cursor";
  }
};

// The first item in lo..hi that `ok` takes; -1 none.
template <class F>
int first(int lo, int hi, F ok) {
  for (int n = lo; n <= hi; ++n)
    if (ok(n)) return n;
  return -1;
}

TEST(EquipPlay, ABetterSwordIsComparedThenEquippedAndTheTakeOffEntryEmptiesTheSlot) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  const int worn = c.var(sv::kWeapon);
  ASSERT_GE(worn, kFirstWeapon) << "the leader starts with a sword";
  const int better = first(kFirstWeapon, kLastWeapon, [&](int n) {
    return fits(n, 0) && game::get_soubi_dat(n) > game::get_soubi_dat(worn);
  });
  ASSERT_GE(better, 0);
  c.hold(better, 1);
  const int worn_held = c.held(worn);
  ASSERT_NO_FATAL_FAILURE(c.open(0));
  c.press("a");
  ASSERT_EQ(c.dump()["show_equ_sel"], 1) << "the candidates";
  ASSERT_NO_FATAL_FAILURE(c.cursor_to(better));
  // The comparison is drawn every step and leaves the stock as it was.
  c.p.run(10);
  EXPECT_EQ(c.held(better), 1);
  EXPECT_EQ(c.held(worn), worn_held);
  EXPECT_EQ(c.var(sv::kWeapon), worn);
  const auto now = game::soubi_para_values(a, 0);
  const auto then = game::soubi_trial_values(c.gs(), a, 0, 0, better);
  EXPECT_EQ(then[game::kParaAttack] - now[game::kParaAttack],
            game::get_soubi_dat(better) - game::get_soubi_dat(worn))
      << "the new attack the row shows";
  c.press("a");
  EXPECT_EQ(c.var(sv::kWeapon), better);
  EXPECT_EQ(c.held(better), 0);
  EXPECT_EQ(c.held(worn), worn_held + 1);
  EXPECT_EQ(c.dump()["show_equ_sel"], 0) << "back on the slots";
  // Off again: the take-off entry heads the list.
  c.p.run(6);
  c.press("a");
  ASSERT_EQ(c.dump()["have_item_list"][0], kTakeOff);
  ASSERT_EQ(c.dump()["itemIdx"], 0);
  c.press("a");
  EXPECT_EQ(c.var(sv::kWeapon), -1);
  EXPECT_EQ(c.held(better), 1);
  const auto list = c.dump()["have_item_list"];
  for (int i = 0; i < c.dump()["have_item_list_max"].get<int>(); ++i) EXPECT_NE(list[i], kTakeOff);
}

int board_area(int rubix) {
  const int t = col(rubix, 1);
  if (t < 0 || t >= game::kJewelBoardTypes) return -1;
  const auto& s = game::tides_type_size_tbl[static_cast<size_t>(t)];
  return s[0] * s[1];
}

TEST(EquipPlay, ASmallerRubixSaysSomeJewelsWhileOneStaysAndAllWhenNoneDoes) {
  for (bool one_stays : {true, false}) {
    SCOPED_TRACE(one_stays ? "one stays" : "none stays");
    Camp c;
    ASSERT_NO_FATAL_FAILURE(c.ready());
    auto& a = c.app();
    int big = -1, small = -1;
    for (int n = kFirstRubix; n <= kLastRubix; ++n) {
      if (!fits(n, 0) || board_area(n) < 1) continue;
      if (big < 0 || board_area(n) > board_area(big)) big = n;
      if (small < 0 || board_area(n) < board_area(small)) small = n;
    }
    const int jewel = first(kFirstJewel, kLastJewel, [](int n) { return col(n, 2) == 0; });
    ASSERT_TRUE(big >= 0 && small >= 0 && jewel >= 0);
    // The big board through the party model, a jewel in its top-left corner
    // (inside the small board too) and one in its far corner.
    c.hold(big, 1);
    game::item_soubi(c.gs(), a, 2, big, 0, -1, 0);
    c.hold(jewel, 2);
    const int j = jewel - kFirstJewel;
    if (one_stays) {
      ASSERT_EQ(game::jewel_place(c.gs(), a, 0, j, 0, -1), 0);
    }
    int far = -1;
    for (int pos = 24; pos >= 0 && far < 0; --pos)
      if (game::jewel_place(c.gs(), a, 0, j, pos, -1) == 0) far = pos;
    ASSERT_GE(far, 0);
    ASSERT_EQ(game::get_equ_jewel_num(a, 0), one_stays ? 2 : 1);
    c.hold(small, 1);
    ASSERT_NO_FATAL_FAILURE(c.open(0));
    c.press("down");
    c.press("down");
    ASSERT_EQ(c.dump()["selEqu"], 2);
    c.press("a");
    ASSERT_NO_FATAL_FAILURE(c.cursor_to(small));
    c.press("a");
    EXPECT_EQ(c.var(sv::kBoard), small);
    EXPECT_EQ(game::get_equ_jewel_num(a, 0), one_stays ? 1 : 0);
    EXPECT_EQ(c.dump()["dialogFlg"], 2);
    EXPECT_EQ(a.diaStr, one_stays ? "Some jewels have been unequipped from the prior rubix."
                                  : "All jewels have been unequipped from the prior rubix.");
  }
}

TEST(EquipPlay, StrongestForThePartyNeverTouchesARubixAndSwitchingMembersKeepsTheSlot) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  std::vector<int> rubix;
  for (int chr : {0, 4}) {
    const int r = first(kFirstRubix, kLastRubix, [&](int n) { return fits(n, chr); });
    ASSERT_GE(r, 0);
    c.hold(r, c.held(r) + 1);
    game::item_soubi(c.gs(), a, 2, r, chr, -1, 0);
    rubix.push_back(r);
  }
  for (int n = kFirstWeapon; n <= kLastRubix; ++n) c.hold(n, std::max(c.held(n), 1));
  const auto boards = a.scr_hensu;
  // The best of the sort each member wears now.
  int best[2][2] = {};
  for (int i = 0; i < 2; ++i) {
    const int chr = i == 0 ? 0 : 4;
    for (int slot = 0; slot < 2; ++slot) {
      const int worn = c.var(slot == 0 ? sv::kWeapon + chr : sv::kArmour + chr);
      best[i][slot] = game::get_soubi_dat(worn);
      for (int n = slot == 0 ? kFirstWeapon : kFirstArmour; n <= (slot == 0 ? kLastWeapon : kLastArmour); ++n)
        if (fits(n, chr) && (worn < 0 || col(n, 1) == col(worn, 1)))
          best[i][slot] = std::max(best[i][slot], game::get_soubi_dat(n));
    }
  }
  ASSERT_NO_FATAL_FAILURE(c.open(0));
  c.tap(805, 30);  // soft key 2
  auto d = c.dump();
  ASSERT_EQ(d["selAsk"], 1);
  EXPECT_EQ(d["selOdr"], 1) << "All";
  c.tap(519 + 91, 320 + 25);  // "All"
  EXPECT_EQ(c.dump()["selAsk"], 2);
  const int chars[] = {0, 4};
  for (int i = 0; i < 2; ++i) {
    const int chr = chars[i];
    SCOPED_TRACE(chr);
    EXPECT_EQ(game::get_soubi_dat(c.var(sv::kWeapon + chr)), best[i][0]);
    EXPECT_EQ(game::get_soubi_dat(c.var(sv::kArmour + chr)), best[i][1]);
    EXPECT_EQ(c.var(sv::kBoard + chr), rubix[static_cast<size_t>(i)]);
    for (int p = 0; p < 25; ++p) {
      const int v = sv::jewel_board(chr) + p;
      EXPECT_EQ(c.var(v), boards[static_cast<size_t>(v)]);
    }
  }
  c.tap(100, 500);  // anywhere closes the result
  EXPECT_EQ(c.dump()["selAsk"], 0);
  // The armour slot, then the next member: still the armour, that member's.
  for (int i = 0; i < 3 && c.dump()["selEqu"] != 1; ++i) c.press("down");
  ASSERT_EQ(c.dump()["selEqu"], 1);
  c.press("right");
  d = c.dump();
  EXPECT_EQ(a.show_chr, 1);
  EXPECT_EQ(d["selEqu"], 1);
  const int n = d["have_item_list_max"];
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    const int item = d["have_item_list"][i];
    if (item == kTakeOff) continue;
    EXPECT_TRUE(item >= kFirstArmour && item <= kLastArmour && fits(item, 4)) << item;
  }
}

// The comparison puts the candidate on and takes it off while drawing, so
// the draw must run exactly once a step, also in the steps that are run
// but never shown.
TEST(EquipPlay, TheScreenIsDrawnOnceEveryStepAlsoInStepsNotShown) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  const int worn = c.var(sv::kWeapon);
  const int other = first(kFirstWeapon, kLastWeapon, [&](int n) { return fits(n, 0) && n != worn; });
  c.hold(other, 1);
  ASSERT_NO_FATAL_FAILURE(c.open(0));
  c.press("a");
  ASSERT_NO_FATAL_FAILURE(c.cursor_to(other));
  game::kill_menu(c.gs());
  game::add_menu(c.gs(), game::menu_soubi_ctrl, counted_draw, game::menu_soubi_ret);
  int hidden = 0;
  c.gs().step_watch = [&](const game::GameLib&) { hidden += c.gs().not_render_flg; };
  g_draws = 0;
  const int64_t from = c.p.host.gsys.steps_run;
  for (int k = 0; k < 3; ++k) {
    c.app().not_flip_cnt = 3;  // the next steps run unshown
    c.p.run(8);
  }
  c.gs().step_watch = nullptr;
  EXPECT_GT(hidden, 0);
  EXPECT_EQ(g_draws, c.p.host.gsys.steps_run - from);
  EXPECT_EQ(c.held(other), 1);
  EXPECT_EQ(c.var(sv::kWeapon), worn);
}

}  // namespace
