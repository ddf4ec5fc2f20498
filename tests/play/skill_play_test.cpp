// Skills from the camp menu over the sample world: the first member's Heal
// on a hurt member (HP within the maximum, MP spent, the magic-use count),
// on a member at the maximum, with the MP for one cast only; the entry for a
// knocked-out member; a weapon skill on the field; the inn's scholar, who
// teaches the leader Cure, Levitate and Sacred Sun.  In the wood's battle the
// skill command lists the weapon skills and a chosen one goes to the target
// choice, and the revival spell is refused while nobody is down.  Taps and
// keys come through the game's input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/skill_data.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;

constexpr int kHeal = 0, kWeaponSkill = 84;
constexpr int kCure = 9, kSacredSun = 12, kLevitate = 48;
constexpr int kSkillsKey = 14, kMagicKey = 15;
constexpr int kInn = 2;
constexpr int kLight = 0, kVoid = 2;
constexpr int kScholarTaught = 166;

// The leader goes into the inn, checks the scholar (slot 5, at (8, 4)) from
// the cell below, taps his words through and comes back out to where he
// stood.
void learn_from_the_scholar(test::Play& p) {
  auto& a = p.app();
  const int16_t map = a.scr_hensu[sv::kMapNumber];
  const int16_t x = a.scr_hensu[sv::kPlayerX], y = a.scr_hensu[sv::kPlayerX + 1];
  test::load_map(p, kInn, 30);
  ASSERT_TRUE(test::settle(p));
  ASSERT_TRUE(test::walk_to(p, "up", -1, 5));
  ASSERT_TRUE(test::walk_to(p, "right", 8, -1));
  test::key(p, "up", true);
  p.run(2);
  test::key(p, "up", false);
  ASSERT_TRUE(test::settle(p));
  test::decide(p);
  p.run(30);
  test::tap_through(p);
  ASSERT_TRUE(test::settle(p));
  a.scr_hensu[sv::kPlayerX] = x;
  a.scr_hensu[sv::kPlayerX + 1] = y;
  test::load_map(p, map, 30);
  ASSERT_TRUE(test::settle(p));
}

// A new game whose party is characters 0 and 4 at full HP, at rest on the
// field with the camp menu open on its top page.
struct Camp {
  test::Play p{test::sample_world("en")};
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

TEST(SkillPlay, SkillsForAKnockedOutOrParalysedMemberSaysCannotUseAndStaysInThePick) {
  for (bool paralysed : {false, true}) {
    SCOPED_TRACE(paralysed ? "paralysed" : "knocked out");
    Camp c;
    ASSERT_NO_FATAL_FAILURE(c.ready());
    auto& a = c.app();
    if (paralysed) {
      a.scr_hensu[sv::kKeptStatus + 4] |= 0x400;
    } else {
      game::sint_set(a, a.scr_hensu, sv::hp(4), 0);
    }
    c.skills_for(1);
    EXPECT_EQ(a.diaStr, "Cannot use!");
    EXPECT_EQ(a.show_chr_sel, 1);
    EXPECT_EQ(a.mnuFlg & 0x10, 0) << "no screen opened";
  }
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
  ASSERT_EQ(a.btl_pha, bpha::kSkills) << "the skill list is up";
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
  for (int i = 0; i < 2 && a.btl_pha == bpha::kSkills; ++i) p.run(3, at);
  EXPECT_TRUE(a.btl_pha == bpha::kChooseAlly || a.btl_pha == bpha::kChooseEnemy) << a.btl_pha;
  d = test::dump(p);
  EXPECT_EQ(d["btl_skill"][actor], skill);
}

// The sample's scholar wakes the leader's light magic to level 44 and
// opens his void slot at level 28, with every spell to those levels: the
// field list then offers Cure on the light tab and Levitate on the void tab.
// A level or a slot already beyond that stays, and he teaches only once.
TEST(SkillPlay, TheInnsScholarTeachesTheLeaderLightAndVoidSpellsOnce) {
  const struct {
    const char* what;
    int16_t light, void_cap;  // before the lesson: the light level index, the void slot's cap (0 shut)
    int16_t light_after, void_cap_after;
  } cases[] = {{"a new game", 0, 0, 43, 50}, {"further on", 60, 99, 60, 99}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Camp c;
    test::start_new_game(c.p);
    if (HasFatalFailure()) return;
    auto& a = c.app();
    a.scr_hensu[sv::magic_level(kLight, 0)] = k.light;
    if (k.void_cap > 0) {
      a.scr_hensu[sv::sub_element(0, kVoid)] = kVoid;
      a.scr_hensu[sv::element_level_cap(kVoid, 0)] = k.void_cap;
    }
    ASSERT_FALSE(game::skill_learned(a, 0, kCure));
    ASSERT_NO_FATAL_FAILURE(learn_from_the_scholar(c.p));
    EXPECT_EQ(a.scr_flg[kScholarTaught], 1);
    EXPECT_EQ(a.scr_hensu[sv::magic_level(kLight, 0)], k.light_after);
    EXPECT_EQ(a.scr_hensu[sv::magic_level(kVoid, 0)], 27);
    EXPECT_EQ(a.scr_hensu[sv::sub_element(0, kVoid)], kVoid);
    EXPECT_EQ(a.scr_hensu[sv::element_level_cap(kVoid, 0)], k.void_cap_after);
    for (int s = 0; s < 60; ++s) {
      const bool due = s <= kSacredSun || (s >= 40 && s <= kLevitate);
      EXPECT_EQ(game::skill_learned(a, 0, s), due) << "skill " << s;
    }
    EXPECT_TRUE(game::skill_learned(a, 0, kWeaponSkill)) << "kept";

    // Once only: a spell forgotten since stays forgotten on a second visit.
    game::sint_bit_set(a, a.scr_hensu, sv::learned_skills(0), sv::kLearnedSkillsWords, kCure + 1, 0);
    ASSERT_NO_FATAL_FAILURE(learn_from_the_scholar(c.p));
    EXPECT_FALSE(game::skill_learned(a, 0, kCure));
    game::sint_bit_set(a, a.scr_hensu, sv::learned_skills(0), sv::kLearnedSkillsWords, kCure + 1, 1);

    // The field list: Cure on the light tab, Levitate on the void tab.
    c.p.run(3, "0 press menu\n");
    c.p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
    c.skills_for(0);
    ASSERT_EQ(a.mnuFlg & 0x10, 0x10);
    nlohmann::json d = c.dump();
    ASSERT_EQ(d["use_zoku_max"], 3) << "light, void and the special tab";
    EXPECT_EQ(d["use_zoku_tbl"][0], kLight);
    EXPECT_EQ(d["use_zoku_tbl"][1], kVoid);
    const auto listed = [&](int s) {
      const nlohmann::json now = c.dump();
      for (const auto& v : now["have_item_list"])
        if (v == s) return true;
      return false;
    };
    EXPECT_TRUE(listed(kHeal));
    EXPECT_TRUE(listed(kCure));
    EXPECT_FALSE(listed(kSacredSun)) << "a battle spell";
    c.p.run(8);
    c.p.run(3, "0 press back\n");  // the focus on the tabs
    c.p.run(3, "0 press right\n");
    ASSERT_EQ(c.dump()["selGrp"], 1);
    EXPECT_TRUE(listed(kLevitate));
  }
}

// In the wood's battle the leader's light list holds Sacred Sun, with the
// battle SP for it, greyed and refused while nobody is down; Heal from the
// same list goes on to the target choice.
TEST(SkillPlay, InTheWoodsBattleTheRevivalSpellIsRefusedWhileNobodyIsDown) {
  ASSERT_EQ(game::skill_data_tbl[kSacredSun][8], 22) << "the revival code";
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  ASSERT_NO_FATAL_FAILURE(learn_from_the_scholar(p));
  test::walk_into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return test::party_turn(a, 2) && test::key_up(p, kMagicKey); },
                          p.host.gsys.steps_run + 2000));
  const int actor = a.btl_act_que_tbl[0];
  a.btl_chr_sp[static_cast<size_t>(actor)] = 999;
  a.btl_chr_sp_write[static_cast<size_t>(actor)] = 999;
  p.run(3, test::tap_on(p, kMagicKey));
  ASSERT_EQ(a.btl_pha, bpha::kSkills) << "the skill screen";
  p.run(8);
  // The light tab's list (the first key press only wakes the pad).
  for (int i = 0; i < 3 && a.selSys == 0; ++i) p.run(3, "0 press a\n");
  ASSERT_EQ(a.selSys, 1) << "the focus on the list";
  const auto row = [&](int s) {
    for (int i = 0; i < a.have_item_list_max; ++i)
      if (a.have_item_list[static_cast<size_t>(i)] == s) return i;
    return -1;
  };
  const int sun = row(kSacredSun), heal = row(kHeal);
  ASSERT_GE(sun, 0) << "Sacred Sun is listed";
  ASSERT_GE(heal, 0);
  for (int r : {sun, heal}) {
    SCOPED_TRACE(r);
    for (int i = 0; i < 40 && a.itemIdx != r; ++i) {
      const char* k = a.itemIdx / 2 < r / 2   ? "down"
                      : a.itemIdx / 2 > r / 2 ? "up"
                      : a.itemIdx < r         ? "right"
                                              : "left";
      p.run(3, std::string("0 press ") + k + "\n");
    }
    ASSERT_EQ(a.itemIdx, r) << "selSys " << a.selSys;
    p.run(3, "0 press a\n");
    p.run(3);
    if (r == sun) {
      EXPECT_EQ(a.btl_pha, bpha::kSkills) << "refused: the list stays";
    }
  }
  EXPECT_TRUE(a.btl_pha == bpha::kChooseAlly || a.btl_pha == bpha::kChooseEnemy) << a.btl_pha;
  EXPECT_EQ(test::dump(p)["btl_skill"][actor], kHeal);
}

}  // namespace
