// Items used on the party from the camp menu over the sample world, chosen
// on the item screen: a heal with Max use, a cure on a healthy member, a
// gift to character 4, the repellent and the escape item that close the
// menu.  Taps and keys come through the game's input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kJelly = 1, kCureMatter = 28, kExitFeather = 45, kMightySalt = 70, kSpice = 81;

// A new game whose party is characters 0 and 4, at rest on the field with
// the camp menu open on its top page.
struct Camp {
  test::Play p{test::sample_world("en")};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    auto& a = p.app();
    test::join_party(a, 4, 1);
    for (int c : {0, 4}) game::sint_set(a, a.scr_hensu, sv::hp(c), game::chr_para_get(a, c, 8));
    ASSERT_EQ(game::player_num_get(a), 2);
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
    ASSERT_EQ(a.menu_act_time, 0);
    ASSERT_EQ(a.player_max, 2);
  }
  game::GameLib& app() { return p.app(); }
  int held(int item) { return game::get_have_item_num(app(), item, 1); }
  int hp(int c) { return game::sint_get(app(), app().scr_hensu, sv::hp(c)); }
  // `count` of `item` given, then Items (the first icon) opens the item
  // screen and a tap on the item's cell chooses it: the target window (or
  // the gift gauge's) is up over the party.
  void choose(int item, int count) {
    auto& a = app();
    game::item_give(*p.host.gs, a, item, count);
    p.run(4, "0 tap 111 186\n");  // Items
    ASSERT_EQ(a.mnuFlg & 0x10, 0x10) << "the item screen is open";
    p.run(8);  // the list's drag area takes taps once it has stood a few steps
    const int at = cell_of(item);
    ASSERT_GE(at, 0) << "item " << item << " is listed";
    ASSERT_LT(at, 6) << "on the first page";
    const std::string tap = "0 tap " + std::to_string(95 + 393 * (at % 2) + 188) + " " +
                            std::to_string(83 + 114 * (at / 2) + 50) + "\n";
    p.run(4, tap);
    if ((a.mnuFlg & (0x80 | 0x8000000)) == 0) {
      ASSERT_EQ(test::dump(p)["itemIdx"], at) << "the first tap moved the cursor there";
      p.run(4, tap);
    }
    ASSERT_NE(a.mnuFlg & (0x80 | 0x8000000), 0) << "the target window is up";
    ASSERT_EQ(test::dump(p)["use_item_num"], item);
  }
  // The item's place in the item screen's list as the dump shows it, -1 when
  // not listed.
  int cell_of(int item) {
    const nlohmann::json d = test::dump(p);
    for (size_t i = 0; i < d["have_item_list"].size(); ++i)
      if (d["have_item_list"][i] == item) return static_cast<int>(i);
    return -1;
  }
  // A tap on the party row of slot `slot` in the target window.
  void tap_row(int slot) { p.run(4, "0 tap 480 " + std::to_string(88 + 93 * slot + 45) + "\n"); }
  int decides() { return test::played(p, "vlt22"); }
  int heals() { return test::played(p, "vlt16"); }
};

TEST(FieldUsePlay, MaxUseOfA900HealOnAMember2000BelowUsesThreeWithOneHealSound) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  game::sint_set(a, a.scr_hensu, sv::hp_max_base(4), 5000);
  const int top = game::chr_para_get(a, 4, 8);
  ASSERT_EQ(top, 5000);
  game::sint_set(a, a.scr_hensu, sv::hp(4), top - 2000);
  c.choose(kJelly, 5);
  EXPECT_EQ(test::dump(c.p)["item_use_mode"], 1) << "one member";
  EXPECT_EQ(test::dump(c.p)["soft_keys"][1], "Max use");
  c.p.run(4, "0 tap 805 30\n");  // soft key 2: Max use
  ASSERT_EQ(a.max_use_mode, 1);
  EXPECT_EQ(test::dump(c.p)["soft_keys"][1], "Single use");
  const int heals = c.heals();
  c.tap_row(1);
  EXPECT_EQ(c.hp(4), top);
  EXPECT_EQ(c.held(kJelly), 2) << "900, 900 and 200";
  EXPECT_EQ(c.heals() - heals, 1);
  EXPECT_EQ(test::dump(c.p)["selUse"], 1);
  // At the maximum, a further use is refused and keeps the jellies.
  c.tap_row(1);
  EXPECT_EQ(a.diaStr, "Already at max!");
  EXPECT_EQ(c.held(kJelly), 2);
}

TEST(FieldUsePlay, ACureOnAHealthyMemberSaysCannotUseAndKeepsTheItem) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  c.choose(kCureMatter, 1);
  c.tap_row(0);
  EXPECT_EQ(c.app().dialogFlg, 2);
  EXPECT_EQ(c.app().diaStr, "Cannot use!");
  EXPECT_EQ(c.held(kCureMatter), 1);
  // Dismissed, the window stays for another try.
  c.p.run(4, "0 tap 480 320\n");
  EXPECT_EQ(c.app().dialogFlg, 0);
  EXPECT_NE(c.app().mnuFlg & 0x80, 0);
  EXPECT_EQ(c.app().use_item_num, kCureMatter);
}

TEST(FieldUsePlay, ByThePadKeysACureChosenOnTheItemScreenIsRefusedOnAHealthyMember) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  game::item_give(*c.p.host.gs, a, kJelly, 2);
  game::item_give(*c.p.host.gs, a, kCureMatter, 1);
  const auto press = [&](const char* k) { c.p.run(3, std::string("0 press ") + k + "\n"); };
  press("a");  // the first pad press only wakes the pad cursor
  press("a");  // Items, the first entry
  ASSERT_EQ(a.mnuFlg, 0x30);
  nlohmann::json d = test::dump(c.p);
  EXPECT_EQ(d["selSys"], 0) << "opened by a key, the tabs have the cursor";
  const int at = c.cell_of(kCureMatter);
  ASSERT_GE(at, 0);
  ASSERT_LT(at, 6);
  press("a");
  EXPECT_EQ(test::dump(c.p)["selSys"], 1) << "into the list";
  for (int r = 0; r < at / 2; ++r) press("down");
  for (int k = 0; k < at % 2; ++k) press("right");
  d = test::dump(c.p);
  ASSERT_EQ(d["itemIdx"], at);
  ASSERT_EQ(d["have_item_list"][static_cast<size_t>(at)], kCureMatter);
  press("a");
  d = test::dump(c.p);
  ASSERT_NE(a.mnuFlg & 0x80, 0) << "the target window";
  EXPECT_EQ(d["use_item_num"], kCureMatter);
  EXPECT_EQ(d["item_use_mode"], 1);
  EXPECT_EQ(d["max_use_mode"], 0);
  press("a");
  d = test::dump(c.p);
  EXPECT_EQ(d["dialog"], "Cannot use!");
  EXPECT_EQ(c.held(kCureMatter), 1);
}

TEST(FieldUsePlay, Item81GivenToCharacter4LowersTheAffectionBy5NotBelowZero) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  a.scr_hensu[static_cast<size_t>(sv::kConditionPerChar + 3)] = 3;
  c.choose(kSpice, 1);
  EXPECT_NE(a.mnuFlg & 0x8000000, 0) << "the gift gauge's window";
  c.tap_row(1);
  EXPECT_EQ(a.genFlg, 4);
  EXPECT_EQ(c.held(kSpice), 0);
  ASSERT_TRUE(c.p.run_until([&] { return a.selEqu == 9999; }, c.p.host.gsys.steps_run + 40));
  EXPECT_EQ(a.genCnt, -5);
  EXPECT_EQ(test::dump(c.p)["soft_keys"][0], "") << "no way back while the gauge is up";
  c.p.run(4, "0 tap 480 320\n");
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(sv::kConditionPerChar + 3)], 0);
  EXPECT_EQ(a.genFlg, 0);
  EXPECT_EQ(a.mnuFlg & 0x8000000, 0) << "the last gift given";
}

TEST(FieldUsePlay, TheRepellentClosesTheMenuWithItsScriptRequest) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  c.choose(kMightySalt, 1);
  EXPECT_EQ(test::dump(c.p)["item_use_mode"], 2) << "the whole party";
  int seen_request = 0;
  c.p.host.gs->step_watch = [&](const game::GameLib& s) {
    if (s.scr_hensu[sv::kEventTrigger] == 37 && s.scr_hensu[sv::kFieldControl] == 1) seen_request = 1;
  };
  c.tap_row(0);
  EXPECT_EQ(seen_request, 1) << "scr_hensu[3] 37 and scr_hensu[0] 1";
  EXPECT_EQ(a.mnuFlg, 0);
  EXPECT_EQ(c.held(kMightySalt), 0);
  EXPECT_EQ(a.scr_hensu[sv::kRepellentSteps], 1200);
}

TEST(FieldUsePlay, TheEscapeItemWhereThePlaceHasNoEscapePointClosesTheMenuAndKeepsTheItem) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  ASSERT_EQ(a.scr_hensu[sv::kFieldDrawSwitch], 0);
  c.choose(kExitFeather, 1);
  EXPECT_EQ(test::dump(c.p)["item_use_mode"], 2);
  int seen_request = 0;
  c.p.host.gs->step_watch = [&](const game::GameLib& s) {
    if (s.scr_hensu[sv::kEventTrigger] == 33 && s.scr_hensu[sv::kFieldControl] == 1 && s.mnuFlg == 0)
      seen_request = 1;
  };
  c.tap_row(0);
  c.p.host.gs->step_watch = nullptr;
  EXPECT_EQ(seen_request, 1) << "the menu closed with the escape's script request";
  EXPECT_EQ(a.scr_hensu[sv::kFieldDrawSwitch], 2) << "no escape point here";
  EXPECT_EQ(c.held(kExitFeather), 1) << "kept";
  EXPECT_EQ(a.mnuFlg, 0);
}

}  // namespace
