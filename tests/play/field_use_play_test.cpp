// Items used on the party from the camp menu over the sample world, with
// the item window opened as the item screen opens it: a heal with Max use,
// a cure on a healthy member, a gift to character 4 and the repellent that
// closes the menu.  Keys and taps come through the game's input.
#include <gtest/gtest.h>

#include <string>

#include "data/game_lib.h"
#include "host/game_system.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kJelly = 1, kCureMatter = 28, kMightySalt = 70, kSpice = 81;

// A new game whose party is characters 0 and 4, at rest on the field with
// the camp menu open on its top page.
struct Camp {
  test::Play p{[] {
    auto o = test::sample_world();
    o.language = "en";
    return o;
  }()};
  void ready() {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    auto& a = p.app();
    game::party_narabi_slide(a);
    a.scr_hensu[static_cast<size_t>(sv::kGridPlace + 4)] = 8;
    a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + 1)] = 4;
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
  // The item screen's choice of `count` of `item` for the member in slot
  // `target`.
  void choose(int item, int count, int target, int mode = 1) {
    auto& a = app();
    game::item_give(*p.host.gs, a, item, count);
    game::item_list_make(a, 0);
    a.use_item_num = static_cast<int16_t>(item);
    a.item_use_mode = static_cast<int8_t>(mode);
    a.max_use_mode = 0;
    a.use_item_wait_cnt = 0;
    a.selUse = target;
    a.selVec = 0, a.selXlen = 1, a.selLoopMode = 0, a.selMax = mode == 2 ? 1 : a.player_max;
    a.selNum = mode == 2 ? 0 : target;
    a.sftKeyChg2 = 12;
    a.mnuFlg |= 0x10 | (item == kSpice ? 0x8000000 : 0x80);
    p.run(2);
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
  c.choose(kJelly, 5, 1);
  c.p.run(4, "0 tap 805 30\n");  // soft key 2: Max use
  ASSERT_EQ(a.max_use_mode, 1);
  EXPECT_EQ(test::dump(c.p)["soft_keys"][1], "Single use");
  const int heals = c.heals();
  c.tap_row(1);
  EXPECT_EQ(c.hp(4), top);
  EXPECT_EQ(c.held(kJelly), 2);
  EXPECT_EQ(c.heals() - heals, 1);
}

TEST(FieldUsePlay, ACureOnAHealthyMemberSaysCannotUseAndKeepsTheItem) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  c.choose(kCureMatter, 1, 0);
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

TEST(FieldUsePlay, Item81GivenToCharacter4LowersTheAffectionBy5NotBelowZero) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  a.scr_hensu[static_cast<size_t>(sv::kConditionPerChar + 3)] = 3;
  c.choose(kSpice, 1, 1);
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
  c.choose(kMightySalt, 1, 0, 2);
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

}  // namespace
