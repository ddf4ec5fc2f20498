// The recovery and support codes of skills on one target: cures and Float,
// the raises and their waits, revival, the gauges, devouring, the enemy's
// wanted item, the shields and flags, and the calls for allies.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/skill_steps.h"
#include "battle/skill_code_rig.h"
#include "data/tables/skill_codes.h"
#include "data/texts/text_tables.h"
#include "state/save_map.h"
#include "support/scripted_srnd.h"

namespace {

namespace bpha = game::bpha;

using game::GameLib;
using game::SkillRow;
using test::skill_row;
using Rig = test::SkillCodeRig;

using game::at;

// Battle-skill gauge of the character in party slot `slot` (slot = character here).
int16_t& gauge(Rig& r, int slot) {
  return r.var(game::save_var::kSkillGauge + slot);
}

// Runs the support codes of `row` on combatant `idx` as one hit. The rig fills in the hit and the
// user is written over afterwards, so an enemy can act too; `w0` is the wait its texts start from.
// The hit is local, so what the loop leaves in it is lost and the tests look at the game state.
void support(Rig& r, int idx, const SkillRow& row, int32_t w0 = 0, int user = Rig::kUser) {
  game::SkillHit h = r.hit(idx, row, w0);
  h.user = user;
  game::skl_support_loop(r.gs(), r.app(), h);
}

// A text reads kind:amount@wait, with 11 to 14 for AGL, STR, DEF and MND going up, 17 for DEF
// going down and 0:0 as the mark of no effect. Two codes on one skill lie 8 frames apart, several
// raises from one code 6 frames. A reflection wait of 5 moves 0 and 8 to 5 and 13. Half of a power
// of 50 gives DEF its -25.
TEST(SkillSupport, RaisesShowTheirWordsInTurnAndTakeTheirAmountFromTheRightColumn) {
  struct Case {
    const char* what;
    SkillRow row;
    const char* texts;
    int16_t agl, str, def, mnd;
    int32_t w0 = 0;
  };
  const Case cases[] = {
      {"AGL then MND, 8 frames apart", skill_row(7, 0, 25, 0, 3), "11:0@0 14:0@8", 25, 0, 0, 25},
      {"after the reflection wait", skill_row(7, 0, 25, 0, 3), "11:0@5 14:0@13", 25, 0, 0, 25, 5},
      {"AGL in column 8 ignores the strong form", skill_row(7, 0, 10, 0, -1, 30, -1, 99), "11:0@0", 10, 0, 0,
       0},
      {"AGL in column 9 takes column 11 in it", skill_row(7, 0, 10, -1, 0, 30, -1, 99), "11:0@0", 30, 0, 0,
       0},
      {"STR takes column 11 in either column", skill_row(7, 0, 10, 1, -1, 30, -1, 99), "12:0@0", 0, 30, 0, 0},
      {"several at once: AGL, STR up, DEF down by half", skill_row(7, 2, 50, 29, -1, 1),
       "11:0@0 12:0@6 17:0@12", 50, 50, -25, 0},
      {"several at once: all four", skill_row(7, 15, 20, 29, -1, 0), "11:0@0 12:0@6 13:0@12 14:0@18", 20, 20,
       20, 20},
      {"several at once with an unknown mode: nothing, no mark", skill_row(7, 15, 20, 29, -1, 5), "", 0, 0, 0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    support(r, Rig::kMember, c.row, c.w0);
    const auto m = at(Rig::kMember);
    EXPECT_EQ(r.texts(Rig::kMember), c.texts);
    EXPECT_EQ(r.app().btl_chr_add_agl[m], c.agl);
    EXPECT_EQ(r.app().btl_chr_add_str[m], c.str);
    EXPECT_EQ(r.app().btl_chr_add_def[m], c.def);
    EXPECT_EQ(r.app().btl_chr_add_mnd[m], c.mnd);
  }
}

// A raise of 25 leaves the 50 already there, so AGL gets the mark in place of its word. The mark
// keeps AGL's turn: MND still waits 8 frames and does not move up.
TEST(SkillSupport, ARaiseThatChangesNothingShowsOnlyItsOwnMark) {
  Rig r;
  r.app().btl_chr_add_agl[at(Rig::kMember)] = 50;
  support(r, Rig::kMember, skill_row(7, 0, 25, 0, 3));
  EXPECT_EQ(r.texts(Rig::kMember), "0:0@0 14:0@8");
}

// Four words come first at 0, 6, 12 and 18, then HP at 24. MP follows 11 frames later in mode 2
// (35) but 20 later in the other form (44). The strong form gives 300, three tenths of 1,000, and
// of these cases only mode 2 fills the gauge, from 100 to 900.
TEST(SkillSupport, FullBlessingsRestoreHpMpAndTheGaugeAndCure) {
  struct Case {
    const char* what;
    SkillRow row;
    const char* texts;
    int16_t gauge;
  };
  const Case cases[] = {
      {"several at once, mode 2", skill_row(7, 15, 50, 29, -1, 2),
       "11:0@0 12:0@6 13:0@12 14:0@18 0:1000@24 1:100@35", 900},
      {"all up and full HP", skill_row(7, 0, 50, 77, -1), "11:0@0 12:0@6 13:0@12 14:0@18 0:1000@24", 100},
      {"all up, strong: three tenths of HP", skill_row(7, 0, 50, 77, -1, -1, -1, 99),
       "11:0@0 12:0@6 13:0@12 14:0@18 0:300@24", 100},
      {"all up, other: HP and MP", skill_row(7, 0, 50, 77, -1, -1, -1, 98),
       "11:0@0 12:0@6 13:0@12 14:0@18 0:1000@24 1:100@44", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    const auto m = at(Rig::kMember);
    r.app().btl_chr_hp[m] = r.app().btl_chr_hp_write[m] = 100;
    r.app().btl_chr_sp[m] = r.app().btl_chr_sp_write[m] = 0;
    r.app().btl_chr_stat[m] = 0x200 | 0x10000;  // poisoned and fatigued
    gauge(r, 1) = 100;
    support(r, Rig::kMember, c.row);
    EXPECT_EQ(r.texts(Rig::kMember), c.texts);
    EXPECT_EQ(gauge(r, 1), c.gauge);
    // The mask takes in both states set above, 0x200 and 0x10000, so neither may be left.
    EXPECT_EQ(r.stat(Rig::kMember) & 0x13E00, 0);
  }
}

// A standing member gets no mark even under the break field, while a fallen one gets 0:0@0 there:
// the field matters only once there is somebody to revive. The strong form, 99, also sets the turn
// counter to 0 and raises subsuteyu_flg.
TEST(SkillSupport, RevivalLiftsOnlyTheFallenAndTheBreakFieldRefusesIt) {
  struct Case {
    const char* what;
    int idx;
    bool fallen, cancel;
    int16_t p3;
    bool revived;
    const char* texts;
  };
  const Case cases[] = {
      {"a standing member: nothing, no mark", Rig::kMember, false, false, 0, false, ""},
      {"a standing member under the break field: still nothing", Rig::kMember, false, true, 0, false, ""},
      {"a fallen member", Rig::kMember, true, false, 0, true, ""},
      {"a fallen member under the break field: the mark", Rig::kMember, true, true, 0, false, "0:0@0"},
      {"a fallen member, strong: acts next", Rig::kMember, true, false, 99, true, ""},
      {"a fallen enemy is not raised by a member", Rig::kEnemy, true, false, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    const auto i = at(c.idx);
    a.revival_cancel_flg = c.cancel;
    // A start value other than 0 is needed, or the check below could not tell a counter set to 0
    // from one left alone.
    a.btl_act_que_time_cnt[i] = 500;
    if (c.fallen) a.btl_chr_hp[i] = a.btl_chr_hp_write[i] = 0;
    support(r, c.idx, skill_row(7, 0, 50, 22, -1, -1, -1, c.p3));
    EXPECT_EQ(c.fallen && a.btl_chr_hp[i] > 0, c.revived);
    EXPECT_EQ(r.texts(c.idx), c.texts);
    EXPECT_EQ(a.subsuteyu_flg, c.p3 == 99);
    EXPECT_EQ(a.btl_act_que_time_cnt[i] == 0, c.p3 == 99);
  }
}

// Power counts bars of 100. A gift takes what the user has, up to its power: 250 against a power
// of 300 leaves 0, while 500 leaves 200. The target stops at 900, so 800 + 300 becomes 900 and the
// user still pays the whole 300.
TEST(SkillSupport, GaugeGiftsAndGainsStayWithinTheGaugeAndThePartyOnly) {
  struct Case {
    const char* what;
    int16_t code, power;
    int idx;
    int16_t from, to;          // gauges before: the user's, the target's
    int16_t from_end, to_end;  // and after
    const char* texts;
  };
  const Case cases[] = {
      {"a gift of all the user has", 147, 3, Rig::kMember, 250, 0, 0, 250, ""},
      {"a gift from an empty gauge: the mark", 147, 3, Rig::kMember, 0, 100, 0, 100, "0:0@0"},
      {"a gift beyond the target's top", 147, 3, Rig::kMember, 500, 800, 200, 900, ""},
      {"a gift to an enemy: the mark", 147, 3, Rig::kEnemy, 500, 0, 500, 0, "0:0@0"},
      {"a gain", 148, 2, Rig::kMember, 0, 100, 0, 300, ""},
      {"a gain to the top", 148, 3, Rig::kMember, 0, 800, 0, 900, ""},
      {"a gain to an enemy: the mark", 148, 3, Rig::kEnemy, 0, 0, 0, 0, "0:0@0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    gauge(r, 0) = c.from;
    gauge(r, 1) = c.to;
    support(r, c.idx, skill_row(7, 0, c.power, c.code, -1));
    EXPECT_EQ(gauge(r, 0), c.from_end);
    EXPECT_EQ(gauge(r, 1), c.idx == Rig::kMember ? c.to_end : c.to);
    EXPECT_EQ(r.texts(c.idx), c.texts);
  }
}

// The eater gains a fifth of each stat, rounded down: 500 gives 100, 55 gives 11 and 9 gives 1.
// The victim's HP and MP are shown on the eater, 600 at once and 40 four frames later. A refusal
// puts the mark on the target and a line in the log, and the target keeps its HP.
TEST(SkillSupport, DevouringSwallowsAnEnemyAndRefusesMembersItselfAndBattle168) {
  struct Case {
    const char* what;
    int idx;
    int16_t battle;
    bool devoured;
  };
  const Case cases[] = {
      {"another enemy", Rig::kEnemy, 0, true},
      {"a member", Rig::kMember, 0, false},
      {"itself", Rig::kEnemy2, 0, false},
      {"in battle 168", Rig::kEnemy, 168, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    const auto u = at(Rig::kEnemy2), t = at(c.idx);
    // The user's HP is set before the target's: in the case where it aims at itself both are the
    // same combatant, and the 600 checked at the end has to be written last.
    a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = 200;
    a.btl_chr_hp[t] = 600;
    a.btl_chr_sp[t] = 40;
    a.btl_chr_str[t] = 500;
    a.btl_chr_def[t] = 250;
    a.btl_chr_agl[t] = 100;
    a.btl_chr_mnd[t] = 55;
    a.btl_chr_mdef[t] = 9;
    r.var(game::save_var::kFacilityParam) = c.battle;
    support(r, c.idx, skill_row(7, 0, 0, 181, -1), 0, Rig::kEnemy2);
    if (c.devoured) {
      EXPECT_EQ(r.texts(Rig::kEnemy2), "0:600@0 1:40@4");
      EXPECT_EQ(a.btl_chr_atk2[u], 100);
      EXPECT_EQ(a.btl_chr_def2[u], 50);
      EXPECT_EQ(a.btl_chr_agl2[u], 20);
      EXPECT_EQ(a.btl_chr_mnd2[u], 11);
      EXPECT_EQ(a.btl_chr_mdef2[u], 1);
      EXPECT_EQ(a.btl_chr_hp[t], 0);
      EXPECT_FALSE(a.hoshoku_flg);
      EXPECT_EQ(r.line1(), "");
    } else {
      EXPECT_EQ(r.texts(c.idx), "0:0@0");
      EXPECT_EQ(r.line1(), " could not get a hold of it...");
      EXPECT_EQ(a.btl_chr_atk2[u], 0);
      EXPECT_EQ(a.btl_chr_hp[t], 600);
    }
  }
}

// A drawn item that may not be wanted is thrown away and another drawn, so 13, 45, 89 settles on
// 89. The wish is kept per enemy, entry 0 for kEnemy and 1 for kEnemy2, and a valid one is used
// again without a draw.
TEST(SkillSupport, AnEnemyWantsOneItemItMayAskForAndKeepsWantingIt) {
  Rig r;
  auto& a = r.app();
  const SkillRow row = skill_row(7, 2, 0, 236, 61, 10);
  {
    SCOPED_TRACE("items 13 and 45 are never wanted");
    test::ScriptedSrnd s(a, {13, 45, 89});
    support(r, Rig::kEnemy, row);
    EXPECT_TRUE(s.all_drawn());
  }
  EXPECT_EQ(a.emy_req_use_item[0], 89);
  EXPECT_EQ(r.line1(), std::string(game::e_item_nam_tbl[89]) + " appears to be desirable...");
  {
    SCOPED_TRACE("the second time it asks for the same");
    test::ScriptedSrnd s(a, {});
    support(r, Rig::kEnemy, row);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(a.emy_req_use_item[0], 89);
  }
  {
    SCOPED_TRACE("an item set that may not be wanted is drawn anew");
    // 70 is not an item that may be wanted, so the stored wish does not hold and one draw replaces
    // it. The 0 drawn is accepted as an item number.
    a.emy_req_use_item[1] = 70;
    test::ScriptedSrnd s(a, {0});
    support(r, Rig::kEnemy2, row);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(a.emy_req_use_item[1], 0);
  }
  r.clear_texts();
  support(r, Rig::kMember, skill_row(7, 2, 0, 236, -1, 10));
  EXPECT_EQ(r.texts(Rig::kMember), "0:0@0") << "a member wants nothing";
}

// The cases share one altered starting state, set in the loop, so that a flag can be seen to go
// off as well as on. Masks wider than the expected bit check that its alternatives stay off.
TEST(SkillSupport, ShieldsFlagsAndOrdersLandOnTheTarget) {
  struct Case {
    const char* what;
    SkillRow row;
    int idx;
    std::vector<int32_t> rolls;
    std::function<void(Rig&)> check;
    const char* texts = "";
  };
  const int m = Rig::kMember;
  const Case cases[] = {
      {"reflect",
       skill_row(7, 0, 0, 33, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_NE(r.flg(Rig::kMember) & 0x2000, 0);
         EXPECT_EQ(r.app().btl_stat_chk_max_cnt[1][8], 5);
       }},
      {"damage taken becomes 1",
       skill_row(7, 0, 0, 35, -1, 1),
       m,
       {},
       [](Rig& r) { EXPECT_EQ(r.flg(Rig::kMember) & 0x40400000, 0x400000); }},
      {"damage taken becomes 0",
       skill_row(7, 0, 0, 35, -1, 0),
       m,
       {},
       [](Rig& r) { EXPECT_EQ(r.flg(Rig::kMember) & 0x40400000, 0x40000000); }},
      {"effect flags 0x10 and 0x20 in one skill",
       skill_row(7, 0, 0, 32, 56),
       m,
       {},
       [](Rig& r) {
         // Codes 32 and 56 together set 0x10 and 0x20; the mask also covers 0x8, which code 60
         // sets and these must not.
         EXPECT_EQ(r.flg2(Rig::kMember) & 0x38, 0x30);
         EXPECT_EQ(r.app().btl_stat_chk_start_cnt[1][29], 3);
         EXPECT_EQ(r.app().btl_stat_chk_start_cnt[1][30], 3);
       }},
      {"effect flag 0x8",
       skill_row(7, 0, 0, 60, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_EQ(r.flg2(Rig::kMember) & 0x38, 0x8);
         EXPECT_EQ(r.app().btl_stat_chk_max_cnt[1][26], 5);
       }},
      {"automatic revival",
       skill_row(7, 0, 0, 62, -1),
       m,
       {},
       [](Rig& r) { EXPECT_NE(r.flg(Rig::kMember) & 0x2000000, 0); }},
      {"acts next",
       skill_row(7, 0, 0, 86, -1),
       m,
       {},
       [](Rig& r) { EXPECT_EQ(r.app().btl_act_que_time_cnt[1], 0); }},
      {"acts next on the user: the mark",
       skill_row(7, 0, 0, 86, -1),
       Rig::kUser,
       {},
       [](Rig& r) { EXPECT_EQ(r.app().btl_act_que_time_cnt[0], 500); },
       "0:0@0"},
      {"magic turned back",
       skill_row(7, 0, 0, 139, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_EQ(r.flg2(Rig::kMember) & 0x14000, 0x4000);
         EXPECT_EQ(r.line1(), "Magical damage ");
         EXPECT_EQ(r.line2(), "will be temporarily reflected!");
       }},
      {"physical damage countered",
       skill_row(7, 0, 0, 227, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_NE(r.flg2(Rig::kMember) & 0x10000, 0);
         EXPECT_EQ(r.line1(), "Physical damage ");
         EXPECT_EQ(r.line2(), "will be temporarily countered!");
       }},
      {"resistance by the draw: magic",
       skill_row(7, 2, 0, 150, -1),
       m,
       {50},
       [](Rig& r) {
         // 0x8000 is the resistance to magic and 0x80 the one to physical attacks. A draw of 50
         // gives magic and 49 physical. The strong form gives physical on 99 and the other form
         // magic on 0, against what the plain draw would give, yet the number is still taken.
         EXPECT_EQ(r.flg2(Rig::kMember) & 0x8080, 0x8000);
         EXPECT_EQ(r.line1(), "Strengthened against magical attacks!");
         EXPECT_EQ(r.app().moji_time, 30);
       }},
      {"resistance by the draw: physical",
       skill_row(7, 2, 0, 150, -1),
       m,
       {49},
       [](Rig& r) { EXPECT_EQ(r.flg2(Rig::kMember) & 0x8080, 0x80); }},
      {"resistance, strong form: physical",
       skill_row(7, 15, 0, 150, -1, -1, -1, 99),
       m,
       {99},
       [](Rig& r) { EXPECT_EQ(r.flg2(Rig::kMember) & 0x8080, 0x80); }},
      {"resistance, other form: magic",
       skill_row(7, 15, 0, 150, -1, -1, -1, 98),
       m,
       {0},
       [](Rig& r) { EXPECT_EQ(r.flg2(Rig::kMember) & 0x8080, 0x8000); }},
      {"calm: Rage and Idle off, back to size",
       skill_row(7, 0, 0, 26, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_EQ(r.stat(Rig::kMember) & 0x8100, 0);
         EXPECT_EQ(r.flg2(Rig::kMember) & 0x2000000, 0);
       }},
      {"berserk",
       skill_row(7, 0, 150, 149, -1, 1),
       Rig::kEnemy,
       {},
       [](Rig& r) {
         // Of the three bits in the mask only 0x100000 may be on. AGL becomes 150 percent of the
         // 200 set in the loop, so 300.
         EXPECT_EQ(r.flg2(Rig::kEnemy) & 0x100900, 0x100000);
         EXPECT_EQ(r.app().btl_chr_agl2[2], 300);
         EXPECT_NE(r.line1().find(" lost their sense of reason..."), std::string::npos);
       }},
      {"boost",
       skill_row(7, 0, 0, 232, -1),
       m,
       {},
       [](Rig& r) {
         EXPECT_NE(r.flg2(Rig::kMember) & 0x2000, 0);
         EXPECT_EQ(r.app().btl_chr_col[1][2], 0.0f);
       }},
      {"skill counter and growth",
       skill_row(7, 2, 1, 233, 235),
       Rig::kEnemy,
       {},
       [](Rig& r) {
         // The counter starts at 3 in the loop and a power of 1 brings it to 4.
         EXPECT_EQ(r.app().skl_count[2], 4);
         EXPECT_EQ(r.line1(), "Grew in size!");
       }},
      {"no rule: the mark", skill_row(7, 2, 0, 48, -1), m, {}, [](Rig&) {}, "0:0@0"},
      {"code 230 shows nothing", skill_row(7, 2, 0, -1, 230), m, {}, [](Rig&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    // 500 for everybody lets the cases tell a turn brought forward, 0, from one refused, which
    // stays at 500.
    a.btl_act_que_time_cnt.fill(500);
    // Rage, Idle and the shrunk size are put on member 1 for the calm case, which has to take all
    // three off.
    a.btl_chr_stat[1] |= 0x8100;
    a.btl_chr_flg2[1] |= 0x2000000;
    a.btl_chr_agl[2] = 200;
    a.skl_count[2] = 3;
    test::Rolls rolls(a, c.rolls);
    support(r, c.idx, c.row);
    EXPECT_TRUE(rolls.all_drawn());
    c.check(r);
    EXPECT_EQ(r.texts(c.idx), c.texts);
  }
}

// The first call sets the flag and shows nothing; the single mark in the texts therefore comes
// from the second.
TEST(SkillSupport, ASecondAutomaticRevivalShowsTheMark) {
  Rig r;
  support(r, Rig::kMember, skill_row(7, 0, 0, 62, -1));
  support(r, Rig::kMember, skill_row(7, 0, 0, 62, -1));
  EXPECT_EQ(r.texts(Rig::kMember), "0:0@0");
}

// Code 47 needs bit 0x400 of other_flg, while 49 calls without it. The bit is off afterwards
// whether the call came or not, with the 0x1 beside it kept, and the two low bits of btl_moji_flg
// are cleared in all three cases, 0x7 to 0x4.
TEST(SkillSupport, CallsForAlliesEndTheActionWhenTheFlowIsReady) {
  struct Case {
    const char* what;
    int16_t code;
    bool ready;
    bool called;
  };
  const Case cases[] = {
      {"a call at once", 49, false, true},
      {"a call the flow made ready", 47, true, true},
      {"a call the flow did not make ready: the mark", 47, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    a.btl_pha = bpha::kActEnd;
    a.btl_moji_flg = 0x7;
    a.other_flg = c.ready ? 0x401 : 0x1;
    support(r, Rig::kEnemy, skill_row(7, 2, 0, c.code, -1));
    EXPECT_EQ(a.btl_pha, c.called ? 5 : 32);
    EXPECT_EQ(a.other_flg, 0x1);
    EXPECT_EQ(a.btl_moji_flg, 0x4);
    EXPECT_EQ(r.texts(Rig::kEnemy), c.called ? "" : "0:0@0");
  }
}

// Power 0 cures the states in 0x13E00 and leaves the downs in 0xF0; power 1 clears both. Float
// switches: 0x4000 goes on when absent and off when present, unless jewel 361 holds the member up,
// which gives the mark at 7 instead.
TEST(SkillSupport, RecoveryCuresFloatsAndLands) {
  struct Case {
    const char* what;
    SkillRow row;
    bool floating, jewel;
    int32_t stat;  // afterwards, of 0x13EF0 | 0x4000
    const char* texts;
  };
  constexpr int32_t kAilingAndDown = 0x13E00 | 0xF0;
  const Case cases[] = {
      {"a cure leaves the downs", skill_row(6, 0, 0, 19, -1), false, false, 0xF0, ""},
      {"a full cure takes the downs too", skill_row(6, 0, 1, 19, -1), false, false, 0, ""},
      {"Float lifts", skill_row(6, 0, 0, 14, -1), false, false, kAilingAndDown | 0x4000, ""},
      {"Float again lands", skill_row(6, 0, 0, 14, -1), true, false, kAilingAndDown, ""},
      {"held aloft by a jewel: the mark", skill_row(6, 0, 0, 14, -1), true, true, kAilingAndDown | 0x4000,
       "0:0@7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& a = r.app();
    const auto m = at(Rig::kMember);
    if (c.jewel) r.jewel(1, 0, 361);
    a.btl_chr_stat[m] = kAilingAndDown | (c.floating ? 0x4000 : 0);
    // Floating is kept in two places, bit 0x4000 of the state and flg2_float; they are set
    // together here and must still agree after the step.
    if (c.floating) a.btl_chr_flg2[m] |= game::flg2_float;
    a.btl_chr_add_str[m] = a.btl_chr_add_agl[m] = a.btl_chr_add_def[m] = a.btl_chr_add_mnd[m] = -25;
    a.btl_chr_add_mdef[m] = -25;
    game::SkillHit h = r.hit(Rig::kMember, c.row);
    game::skl_recovery_step(r.gs(), a, h);
    EXPECT_EQ(r.stat(Rig::kMember) & (kAilingAndDown | 0x4000), c.stat);
    EXPECT_EQ((r.flg2(Rig::kMember) & game::flg2_float) != 0, (c.stat & 0x4000) != 0);
    EXPECT_EQ(r.texts(Rig::kMember), c.texts);
    const bool downs_gone = (c.stat & 0xF0) == 0;
    // The OR of the five amounts is 0 only when all of them are 0, and five times -25 gives -25
    // again. The amounts have to go together with the 0xF0 bits.
    EXPECT_EQ(a.btl_chr_add_str[m] | a.btl_chr_add_agl[m] | a.btl_chr_add_def[m] | a.btl_chr_add_mnd[m] |
                  a.btl_chr_add_mdef[m],
              downs_gone ? 0 : -25);
  }
}

}  // namespace
