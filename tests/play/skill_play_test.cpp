// Skills from the camp menu over the sample world: the first member's Heal
// on a hurt member (HP within the maximum, MP spent, the magic-use count),
// on a member at the maximum, with the MP for one cast only; the entry for a
// knocked-out member; a weapon skill on the field.  In the wood's battle the
// skill command lists the weapon skills and a chosen one goes to the target
// choice.  Taps and keys come through the game's input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/game_lib.h"
#include "data/skill_data.h"
#include "host/game_system.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/party_join.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kHeal = 0, kWeaponSkill = 84;
constexpr int kSkillsKey = 14;

// A new game whose party is characters 0 and 4 at full HP, at rest on the
// field with the camp menu open on its top page.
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
    test::join_party(a, 4, 1);
    for (int c : {0, 4}) game::sint_set(a, a.scr_hensu, sv::hp(c), top(c));
    ASSERT_EQ(game::player_num_get(a), 2);
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
  }
  game::GameLib& app() { return p.app(); }
  nlohmann::json dump() { return test::dump(p); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  int hp(int c) { return game::sint_get(app(), app().scr_hensu, sv::hp(c)); }
  int top(int c) { return game::chr_para_get(app(), c, 8); }
  int mp(int c) { return app().scr_hensu[static_cast<size_t>(sv::kMp + c)]; }
  int casts() { return game::sint_get(app(), app().scr_hensu, sv::kMagicUsed); }
  int sounds() { return static_cast<int>(p.hp.audio.log.size()); }
  // Skills, then the panel of party slot `slot`.
  void skills_for(int slot) {
    tap(291, 146);
    ASSERT_EQ(app().show_chr_sel, 1) << "the member pick";
    tap(1 + 192 * slot + 95, 548);
  }
  // A tap on list cell `at`, twice when the first only moved the cursor.
  void choose_cell(int at) {
    p.run(8);  // the list's drag area takes taps once it has stood a few steps
    const int x = 95 + 393 * (at % 2) + 377 / 2, y = 83 + 114 * (at / 2) + 50;
    tap(x, y);
    if ((app().mnuFlg & 0x2000) == 0 && dump()["itemIdx"] != at) tap(x, y);
  }
  // The skills screen of the first member with Heal chosen: the skill
  // target window is up.
  void heal_window() {
    skills_for(0);
    ASSERT_EQ(app().mnuFlg & 0x10, 0x10) << "the skill screen is open";
    const nlohmann::json d = dump();
    ASSERT_GE(d["have_item_list_max"], 1);
    ASSERT_EQ(d["have_item_list"][0], kHeal) << "the first member's field heal";
    ASSERT_EQ(d["use_zoku_tbl"][0], 0);
    choose_cell(0);
    ASSERT_EQ(app().mnuFlg & 0x2000, 0x2000) << "the skill target window";
    ASSERT_EQ(dump()["use_item_num"], kHeal);
    ASSERT_EQ(dump()["use_item_chr"], 0);
  }
  // A tap on the target window's row of party slot `slot`.
  void tap_row(int slot) { tap(480, 88 + 93 * slot + 45); }
};

TEST(SkillPlay, HealOnAHurtMemberRaisesItsHpWithinTheMaximumAndSpendsTheCost) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  const auto& heal = game::skill_data_tbl[kHeal];
  const int cost = heal[0], floor = heal[13], cap = heal[11];
  game::sint_set(a, a.scr_hensu, sv::hp_max_base(4), 5000);
  const int top = c.top(4);
  ASSERT_EQ(top, 5000);
  game::sint_set(a, a.scr_hensu, sv::hp(4), top - 1000);
  const int mp = c.mp(0), casts = c.casts();
  ASSERT_GE(mp, 2 * cost);
  ASSERT_NO_FATAL_FAILURE(c.heal_window());
  c.tap_row(1);
  const int rise = c.hp(4) - (top - 1000);
  EXPECT_GE(rise, floor) << "Heal's amount, from its floor";
  EXPECT_LE(rise, cap) << "to its cap";
  EXPECT_EQ(c.mp(0), mp - cost);
  EXPECT_EQ(c.casts(), casts + 1);
  // Five short: healed to the maximum only.
  game::sint_set(a, a.scr_hensu, sv::hp(4), top - 5);
  c.tap_row(1);
  EXPECT_EQ(c.hp(4), top);
  EXPECT_EQ(c.mp(0), mp - 2 * cost);
  EXPECT_EQ(c.casts(), casts + 2);
  // At the maximum nothing is spent.
  c.tap(480, 320);  // whatever message stood
  c.tap_row(1);
  EXPECT_EQ(a.diaStr, "Already at max!");
  EXPECT_EQ(c.mp(0), mp - 2 * cost);
  EXPECT_EQ(c.casts(), casts + 2);
}

TEST(SkillPlay, WithMpForOneCastTheWindowClosesOnTheConfirmAfterMpInsufficient) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  const int cost = game::skill_data_tbl[kHeal][0];
  a.scr_hensu[static_cast<size_t>(sv::kMp + 0)] = static_cast<int16_t>(cost);
  game::sint_set(a, a.scr_hensu, sv::hp(4), c.top(4) / 2);
  ASSERT_NO_FATAL_FAILURE(c.heal_window());
  c.tap_row(1);
  EXPECT_EQ(c.mp(0), 0);
  c.p.run(30);
  EXPECT_GT(c.dump()["use_item_wait_cnt"], 0) << "\"MP insufficient.\" stands";
  EXPECT_EQ(a.mnuFlg & 0x2000, 0x2000) << "the window waits for a confirm";
  c.tap(480, 320);
  EXPECT_EQ(a.mnuFlg & 0x2000, 0) << "closed";
  EXPECT_EQ(c.mp(0), 0);
}

TEST(SkillPlay, SkillsForAKnockedOutMemberSaysCannotUseAndStaysInThePick) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  game::sint_set(a, a.scr_hensu, sv::hp(4), 0);
  c.skills_for(1);
  EXPECT_EQ(a.diaStr, "Cannot use!");
  EXPECT_EQ(a.show_chr_sel, 1);
  EXPECT_EQ(a.mnuFlg & 0x10, 0) << "no screen opened";
}

TEST(SkillPlay, AWeaponSkillOnTheFieldDoesNothingAndIsSilent) {
  Camp c;
  ASSERT_NO_FATAL_FAILURE(c.ready());
  auto& a = c.app();
  ASSERT_TRUE(game::skill_learned(a, 0, kWeaponSkill));
  c.skills_for(0);
  ASSERT_EQ(a.mnuFlg & 0x10, 0x10);
  c.p.run(8);
  // Only field magic is listed; a weapon skill slipped in is refused.
  a.have_item_list[0] = kWeaponSkill;
  a.itemIdx = 0;
  a.selSys = 1;
  const int heard = c.sounds();
  c.tap(95 + 377 / 2, 83 + 50);
  EXPECT_EQ(a.mnuFlg & 0x2000, 0);
  EXPECT_EQ(c.sounds(), heard);
}

TEST(SkillPlay, TheBackKeyOnTheListGoesToTheTabsSoftKeyOneClosesOntoThePick) {
  for (bool soft : {false, true}) {
    Camp c;
    ASSERT_NO_FATAL_FAILURE(c.ready());
    auto& a = c.app();
    c.skills_for(0);  // opened by a tap: the list has the focus
    ASSERT_EQ(a.mnuFlg & 0x10, 0x10);
    ASSERT_EQ(c.dump()["selSys"], 1);
    if (soft) {
      c.tap(20, 20);
    } else {
      c.p.run(3, "0 press back\n");
      EXPECT_EQ(c.dump()["selSys"], 0) << "the tabs";
      EXPECT_EQ(a.mnuFlg & 0x10, 0x10) << "the screen stays";
      c.p.run(3, "0 press back\n");
    }
    EXPECT_EQ(a.mnuFlg & 0x10, 0) << soft;
    EXPECT_EQ(a.show_chr_sel, 1) << "the member pick";
    EXPECT_EQ(a.show_chr, 0);
  }
}

TEST(SkillPlay, InTheWoodsBattleTheSkillCommandListsTheWeaponSkillsAndGoesToATarget) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return test::party_turn(a, 2) && test::key_up(p, kSkillsKey); },
                          p.host.gsys.steps_run + 2000));
  const int actor = a.btl_act_que_tbl[0];
  const int chr = game::btl_slot_chr(a, actor);
  p.run(3, test::tap_on(p, kSkillsKey));
  ASSERT_EQ(a.btl_pha, 9) << "the skill list is up";
  nlohmann::json d = test::dump(p);
  ASSERT_GE(d["have_item_list_max"], 1);
  for (const auto& s : d["have_item_list"]) {
    EXPECT_GE(s, 84) << "weapon skills only";
    EXPECT_LE(s, 148);
    EXPECT_TRUE(game::skill_learned(a, chr, s.get<int>()));
  }
  const int skill = d["have_item_list"][0];
  p.run(8);
  const std::string at = test::tap_at(95 + 377 / 2, 83 + 50);
  for (int i = 0; i < 2 && a.btl_pha == 9; ++i) p.run(3, at);
  EXPECT_TRUE(a.btl_pha == 6 || a.btl_pha == 7) << a.btl_pha;
  d = test::dump(p);
  EXPECT_EQ(d["btl_skill"][actor], skill);
}

}  // namespace
