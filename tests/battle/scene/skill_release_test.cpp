// The release of a charged skill on the user's next turn: when it goes off,
// the target it finds or does not find, what it costs and what refuses it,
// the trust gauge after a trust charge, the action time it charges, the
// prayer's draw, the effects it asks for, and the random hits worked out as
// it goes off (code 164 striking each combatant once, and no waits without
// effects).
#include "battle/scene/skill_release.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/skill_codes.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;

// Characters 0 and 1 as combatants 0 and 1 in areas 0 and 1, enemies 2-4
// (monsters 5, 6, 7) in areas 9-11; everyone 1,000 HP and 100 MP; both
// members 400 gauge points; a manual battle with its effects on, in
// English; every damage text and effect slot free.
struct Release {
  // The queue, the damage rows and the effect slots are emptied because the tests read them back,
  // and a leftover entry would look like something the release had asked for. The 100 MP and 400
  // gauge points pay for a Heal (10) or a Berserk (300); tests of dearer skills raise them.
  Release() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    for (size_t c = 0; c < 5; ++c) {
      a.btl_chr_hp[c] = 1000;
      a.btl_chr_sp[c] = 100;
      a.btl_chr_sp_max[c] = 100;
      a.btl_chr_scale[c] = {1, 1, 1};
    }
    a.btl_emy_no[0] = 5;
    a.btl_emy_no[1] = 6;
    a.btl_emy_no[2] = 7;
    a.btl_act_que_tbl.fill(-1);
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    a.btl_skl_use_select = -1;
    a.sys_save[game::sys_byte::kBattleEffects] = 1;
    var(sv::kSkillGauge) = var(sv::kSkillGauge + 1) = 400;
    gs().japan = false;
    gs().shared_data->one_draw_efe_idx.fill(-1);
    game::efe_all_reset(gs(), 0, 0);
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Puts jewel `item` on character `chr`. The item's distance from 264 goes above the six low bits
  // and bit 13 is set beside it: item 360 gives 96 << 6 = 6144, plus 8192, so 14336. Items up to
  // 391 keep their number below bit 13.
  void jewel(int chr, int32_t item) {
    var(game::jewel_equ_idx_tbl[static_cast<size_t>(chr)]) =
        static_cast<int16_t>((item - 264) << 6 | 1 << 13);
  }

  // `user` heads the queue with `skill` charged on `area`, as its turn
  // starts.
  void charge(int user, int skill, int area) {
    // The skill is aimed at an area, not at a combatant: area 9 stands for enemy 2 and area 1 for
    // member 1. HP, MP and gear are left alone, so a test may set them before this call, but the
    // phase, the countdown and the queue's head are overwritten.
    auto& a = app();
    const auto u = static_cast<size_t>(user);
    a.btl_act_que_tbl[0] = static_cast<int16_t>(user);
    a.btl_chr_flg[u] |= game::flg_chosen;
    a.btl_chr_skill[u] = static_cast<int16_t>(skill);
    a.btl_chr_skill_tag[u] = static_cast<int8_t>(area);
    a.btlaniTime = game::kBtlReleaseCountdown;
    a.moji_time = 30;
    a.btl_pha = bpha::kDecide;
  }
  // Decision steps until the battle leaves the decision phase; the steps
  // taken (41 when it never left).
  int release() {
    int n = 0;
    // The cap keeps a release that never leaves the phase from hanging the test; the countdown
    // with effects takes 30 steps and stays below it.
    while (n < 41 && app().btl_pha == bpha::kDecide) {
      game::btl_decide_step(gs(), app());
      ++n;
    }
    return n;
  }
  // What the log's lines say.
  std::string log() const {
    return g.host->gs->app().btl_msg_log_tbl + "|" + g.host->gs->app().btl_msg_log_tbl2;
  }
  // Effect numbers of the taken effect slots, in slot order.
  std::vector<int> effects() {
    std::vector<int> v;
    for (int16_t e : gs().shared_data->efe_buff_data_efe_no)
      if (e != -1) v.push_back(e);
    return v;
  }

  test::HeadlessGame g;
};

TEST(SkillRelease, GoesOffInTheFirstStepInAutoBattleOrWithoutEffectsElseInTheThirtieth) {
  struct Case {
    const char* what;
    bool auto_battle;
    int8_t effects;
    int steps;
  } cases[] = {
      {"a manual battle with effects", false, 1, 30},
      {"a manual battle without effects", false, 0, 1},
      {"auto battle with effects", true, 1, 1},
      {"auto battle without effects", true, 0, 1},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = c.auto_battle;
    a.sys_save[game::sys_byte::kBattleEffects] = c.effects;
    r.charge(0, 0, 1);  // Heal on the other member
    test::ScriptedSrnd none(a, {});
    if (c.steps > 1) {
      // One step is taken by hand to look at the state during the countdown; release() counts the
      // other 29, hence the 1 added to its result.
      game::btl_decide_step(r.gs(), a);
      EXPECT_EQ(a.btl_pha, bpha::kDecide) << c.what << ": counting down";
      EXPECT_EQ(a.btlaniTime, 29) << c.what;
      EXPECT_NE(a.btl_moji_flg & 0x80, 0) << c.what;
      EXPECT_NE(r.log().find("Heal"), std::string::npos) << c.what << ": the name shows as it charges";
      EXPECT_EQ(a.btl_chr_sp_write[0], 100) << c.what << ": nothing paid yet";
      EXPECT_EQ(r.release() + 1, c.steps) << c.what;
    } else {
      EXPECT_EQ(r.release(), 1) << c.what;
    }
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    EXPECT_EQ(a.btl_effect, 15) << c.what;
    EXPECT_EQ(a.btl_com_dat, 2) << c.what;
    EXPECT_EQ(a.Attack_Target, 1) << c.what;
    // Heal costs 10 of the 100 MP. Three copies have to agree afterwards, the written value, the
    // current one and the saved variable, while btl_keep_sp still holds the 100 from before the
    // payment.
    EXPECT_EQ(a.btl_chr_sp_write[0], 90) << c.what << ": its 10 MP paid";
    EXPECT_EQ(a.btl_chr_sp[0], 90) << c.what;
    EXPECT_EQ(r.var(sv::kMp), 90) << c.what << ": and saved";
    EXPECT_EQ(a.btl_keep_sp, 100) << c.what;
    EXPECT_EQ(r.var(sv::kSkillGauge), 410) << c.what << ": 10 gauge points for using it";
    EXPECT_TRUE(none.all_drawn()) << c.what;
  }
}

// Whether the target stands is judged when the charge goes off, so a fallen member is lost to Heal
// and the turn ends with nothing paid. A revival still finds the fallen.
TEST(SkillRelease, AChargedSkillWhoseTargetFellFindsNoTargetUnlessItRevives) {
  struct Case {
    const char* what;
    int skill;
    bool fallen;
    bool released;
  } cases[] = {
      {"Heal on a member who stands", 0, false, true},
      {"Heal on a member who fell", 0, true, false},
      {"Sacred Sun (a revival) on a member who fell", 12, true, true},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
    a.btl_chr_sp[0] = a.btl_chr_sp_write[0] = 200;
    if (c.fallen) a.btl_chr_hp[1] = a.btl_chr_hp_write[1] = 0;
    r.charge(0, c.skill, 1);
    r.release();
    if (c.released) {
      EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
      EXPECT_EQ(a.Attack_Target, 1) << c.what;
    } else {
      EXPECT_EQ(a.btl_pha, bpha::kActEnd) << c.what << ": the turn ends";
      EXPECT_NE(r.log().find("Target not found..."), std::string::npos) << c.what << ": " << r.log();
      EXPECT_EQ(a.btl_chr_sp_write[0], 200) << c.what << ": nothing paid";
    }
  }
}

TEST(SkillRelease, AConfusedUserReleasesItsChargeOnWhomeverItsConfusionTurnsTo) {
  // Enemy 2 charged Heal on enemy 3 (area 10), then fell confused.
  struct Case {
    const char* what;
    // The list does not own its numbers: their array lives as long as `cases` because the table is
    // brace-initialised in place. A table built elsewhere and copied in would need a std::vector.
    std::initializer_list<int32_t> draws;  // the confusion's rolls
    int want;
  } cases[] = {
      {"the aimed target kept", {10}, 3},
      {"turned on a party member", {50, 60, 1}, 1},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = true;
    a.btl_chr_stat[2] |= game::stat_confusion;
    r.charge(2, 0, 10);
    test::ScriptedSrnd draws(a, c.draws);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    EXPECT_EQ(a.Attack_Target, c.want) << c.what;
    // The area has to follow the final target: area 1 rather than the charged 10 once the
    // confusion has picked member 1.
    EXPECT_EQ(a.area_check, a.btl_chr_area[static_cast<size_t>(c.want)]) << c.what;
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

// The gauge case sits one point under the price, 299 against Berserk's 300. MP is raised to 200
// where a spell must be refused for its target and not for its price.
TEST(SkillRelease, RefusalsEndTheTurnWithTheirMessageAndCostNothing) {
  struct Case {
    const char* what;
    int user, skill, area;
    // Null where the rig as built already refuses the skill, so the loop tests it before calling.
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    void (*set)(Release&);
    const char* message;
  } cases[] = {
      {"a sealed state", 0, 0, 1, [](Release& r) { r.app().btl_chr_flg2[0] |= 0x800; },
       "Unable to unleash attack!"},
      {"a battle skill while shrunk", 0, 90, 0, [](Release& r) { r.app().btl_chr_flg2[0] |= 0x2000000; },
       "Cannot cast due to being shrunk!"},
      {"a spell short of MP", 0, 1, 9, [](Release& r) { r.app().btl_chr_sp_write[0] = 16; },
       "MP insufficient!"},
      {"a battle skill short of gauge", 0, 90, 0, [](Release& r) { r.var(sv::kSkillGauge) = 299; },
       "Gauge is insufficient!"},
      {"a revival aimed at an enemy", 0, 12, 9, [](Release& r) { r.app().btl_chr_sp_write[0] = 200; },
       "Ineffective!"},
      {"a spreading spell with its user standing alone", 0, 11, 0,
       [](Release& r) {
         r.app().btl_chr_sp_write[0] = 200;
         r.app().btl_chr_hp[1] = r.app().btl_chr_hp_write[1] = 0;
       },
       "Cannot attack only self with this skill!"},
      {"Delta Formation with no kin beside it", 2, 186, 0, nullptr, "Insufficient party members!"},
      {"Delta Formation with its kin asleep", 2, 186, 0,
       [](Release& r) {
         // Enemy 3 becomes monster 5 like enemy 2, the user, so it is kin; asleep it still does
         // not count.
         r.app().btl_emy_no[1] = 5;
         r.app().btl_chr_stat[3] |= game::stat_sleep;
       },
       "Insufficient party members!"},
      {"a skill number from damaged data", 0, 304, 1, nullptr, "Unable to unleash attack!"},
      {"a negative skill number", 0, -1, 1, nullptr, "Unable to unleash attack!"},
      {"a stun chain's entry from damaged data", 0, 0, 1,
       [](Release& r) {
         // With a stun chain running the skill comes from the chain's list, so 999 is refused even
         // though the skill charged is a plain Heal.
         auto& a = r.app();
         a.bcombo_ply_flg = true;
         a.bcombo_num_max = 1;
         a.stan_skill_list[0] = 999;
       },
       "Unable to unleash attack!"},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
    // The setup runs before MP and gauge are noted, because some cases change them; noting them
    // first would compare against the rig's own 100 and 400.
    if (c.set) c.set(r);
    const int32_t sp = a.btl_chr_sp_write[0];
    const int16_t gauge = r.var(sv::kSkillGauge);
    r.charge(c.user, c.skill, c.area);
    test::ScriptedSrnd none(a, {});
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kActEnd) << c.what;
    EXPECT_FALSE(a.attack_hit_flg) << c.what;
    EXPECT_NE(r.log().find(c.message), std::string::npos) << c.what << ": " << r.log();
    EXPECT_EQ(a.btl_chr_sp_write[0], sp) << c.what;
    EXPECT_EQ(r.var(sv::kSkillGauge), gauge) << c.what;
    EXPECT_EQ(a.other_flg & 0x4, 0) << c.what << ": no action time charged";
    EXPECT_TRUE(none.all_drawn()) << c.what;
  }
}

TEST(SkillRelease, DeltaFormationGoesOffWithEnoughKinStandingAwake) {
  Release r;
  auto& a = r.app();
  a.btl_auto_flg = true;
  // Enemy 3 stays monster 6, so a single other enemy of the user's kind is enough.
  a.btl_emy_no[2] = 5;  // enemy 4 is of the user's kind
  r.charge(2, 186, 0);
  r.release();
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  EXPECT_EQ(a.btl_com_dat, 9);
}

// The waiver is drawn only when armour 205 is worn: 19 waives the price and 20 does not. The 10
// points for using the skill come in either way, giving 410 with the waiver and 110 without.
TEST(SkillRelease, BattleSkillsPayTheGaugeAndArmour205SometimesWaivesIt) {
  // Berserk (90): three bars of the gauge, aimed at the user itself.
  struct Case {
    const char* what;
    int16_t armour;
    std::initializer_list<int32_t> draws;
    int16_t gauge;
    bool message;
  } cases[] = {
      {"no armour", -1, {}, 400 - 300 + 10, false},
      {"armour 205 waives it", 205, {19}, 400 + 10, true},
      {"armour 205 does not", 205, {20}, 400 - 300 + 10, false},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = true;
    r.var(sv::kArmour) = c.armour;
    // Area 5 holds none of the rig's combatants, and the target still comes out as the user, so
    // Berserk does not depend on the charged area.
    r.charge(0, 90, 5);
    test::ScriptedSrnd draws(a, c.draws);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    EXPECT_EQ(a.btl_com_dat, 9) << c.what;
    EXPECT_EQ(a.Attack_Target, 0) << c.what << ": the user itself";
    EXPECT_EQ(r.var(sv::kSkillGauge), c.gauge) << c.what;
    EXPECT_EQ(a.btl_chr_sp_write[0], 100) << c.what << ": no MP";
    EXPECT_EQ(r.log().find("effects unleashed!") != std::string::npos, c.message)
        << c.what << ": " << r.log();
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

// The jewel's draw decides first: 24 keeps the gauge at its full 113, 25 does not. When it fails
// the weapon decides, 91 with weapon 195 and 0 without. A release without the jewel draws nothing.
TEST(SkillRelease, TrustChargeLeavesTheGaugeAt91WithWeapon195At0OtherwiseFullByTheJewel) {
  // Character 1's trust charge, 150.
  struct Case {
    const char* what;
    int16_t weapon;
    bool jewel;
    std::initializer_list<int32_t> draws;
    int16_t gauge;
  } cases[] = {
      {"weapon 195", 195, false, {}, 91},
      {"no weapon", -1, false, {}, 0},
      {"jewel 360 keeps the gauge full", -1, true, {24}, 113},
      {"jewel 360 does not", -1, true, {25}, 0},
      {"jewel 360 does not, with weapon 195", 195, true, {99}, 91},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = true;
    r.var(sv::kTrustGauge) = 113;
    r.var(sv::kWeapon + 1) = c.weapon;
    if (c.jewel) r.jewel(1, 360);
    r.charge(1, 150, 0);
    test::ScriptedSrnd draws(a, c.draws);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    EXPECT_EQ(r.var(sv::kTrustGauge), c.gauge) << c.what;
    EXPECT_EQ(r.var(sv::kSkillGauge + 1), 410) << c.what << ": no gauge paid, 10 gained";
    EXPECT_EQ(a.other_flg & 0x4, 0) << c.what << ": a trust charge charges no action time";
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

// Bit 0x4 of other_flg tells whether the action time was charged. Jewel 354 spares it without a
// draw, armour 201 by a draw (19 spares, 20 does not), and an enemy by bit 0x2 in column 21 of its
// monster's row.
TEST(SkillRelease, TheSkillsActionTimeIsChargedUnlessSomethingSparesIt) {
  struct Case {
    const char* what;
    int user;
    void (*set)(Release&);
    std::initializer_list<int32_t> draws;
    bool charged;
  } cases[] = {
      {"a member", 0, nullptr, {}, true},
      {"a member with jewel 354", 0, [](Release& r) { r.jewel(0, 354); }, {}, false},
      {"a member in armour 201 that spares it", 0, [](Release& r) { r.var(sv::kArmour) = 201; }, {19}, false},
      {"a member in armour 201 that does not", 0, [](Release& r) { r.var(sv::kArmour) = 201; }, {20}, true},
      {"an enemy", 2, nullptr, {}, true},
      {"an enemy whose monster charges no skill time",
       2,
       [](Release& r) { r.app().monster_dat_tbl[0][21] = 0x2; },
       {},
       false},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = true;
    if (c.set) c.set(r);
    r.charge(c.user, 0, c.user == 0 ? 1 : 10);  // Heal
    test::ScriptedSrnd draws(a, c.draws);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    EXPECT_EQ((a.other_flg & 0x4) != 0, c.charged) << c.what;
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

// The outcome is a quarter of the draw, rounded down: 40 gives 10 and 79 gives 19. 6 and 13 call
// for a second number, which keeps the outcome at 50 and rejects it at 49: 27 gives 6, 49 rejects
// it, 8 gives 2. The new outcome stands without another check, as 52, 0, 55 shows by ending on 13
// again.
TEST(SkillRelease, ThePrayersOutcomeIsDrawnAgainHalfTheTimeWhenItCame6Or13) {
  // It's play time (129): the prayer of code 167.
  struct Case {
    std::initializer_list<int32_t> draws;
    int8_t want;
  } cases[] = {
      {{40}, 10}, {{79}, 19}, {{24, 50}, 6}, {{27, 49, 8}, 2}, {{52, 0, 55}, 13}, {{55, 99}, 13}, {{23}, 5},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_auto_flg = true;
    r.charge(0, 129, 9);
    test::ScriptedSrnd draws(a, c.draws);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction);
    EXPECT_EQ(a.rand_inori_no, c.want) << "first draw " << *c.draws.begin();
    EXPECT_TRUE(draws.all_drawn()) << "first draw " << *c.draws.begin();
  }
}

// Effect 0 belongs to the release itself and shows even for the skill whose own effect is -1. The
// trust charge reaches both members and still asks for 278 once.
TEST(SkillRelease, EffectsAreRequestedOncePerTargetAndNoneForEffectNumberMinusOne) {
  struct Case {
    const char* what;
    int skill, area;
    std::vector<int> want;  // the release's flash on the user, then the skill's own
  } cases[] = {
      {"Lightning on one enemy", 1, 9, {0, 67}},
      {"a skill of effect -1", 154, 1, {0}},
      {"a trust charge's one-draw effect on the whole party", 150, 0, {0, 278}},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    a.btl_chr_sp_write[0] = a.btl_chr_sp_write[1] = 999;
    r.var(sv::kTrustGauge) = 113;
    const int user = c.skill == 150 ? 1 : 0;
    r.charge(user, c.skill, c.area);
    r.release();
    EXPECT_EQ(a.btl_pha, bpha::kAction) << c.what;
    std::vector<int> got = r.effects();
    // Sorting takes the order of the slots out of the comparison, so the lists in `want` must be
    // written in ascending order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.want) << c.what;
  }
}

// The hits of Tail Meteor (121) on the three enemies as damage numbers:
// their waits, in request order.
std::vector<int> tail_meteor_waits(bool auto_battle, int8_t effects) {
  Release r;
  auto& a = r.app();
  a.btl_auto_flg = auto_battle;
  a.sys_save[game::sys_byte::kBattleEffects] = effects;
  r.var(sv::kSkillGauge) = 900;
  // The generator itself runs here instead of a script, so the number of hits and their targets
  // are not fixed; callers can rely only on the lower bound of six.
  game::srnd_seed(a);
  // HP enough that no hit overkills (the overkill mark holds the next
  // number back by itself).
  for (size_t e = 2; e < 5; ++e) a.btl_chr_hp[e] = a.btl_chr_hp_write[e] = a.btl_chr_hp_max[e] = 100'000;
  r.charge(0, 121, 9);
  r.release();
  EXPECT_EQ(a.btl_pha, bpha::kAction);
  std::vector<int> waits;
  // Rows below dam_req_idx_max are the requests made. Combatants 2 and up are the enemies, which
  // leaves out numbers shown on the party.
  for (int s = 0; s < a.dam_req_idx_max; ++s) {
    const auto& row = a.req_dam_tbl[static_cast<size_t>(s)];
    if (row[game::dam_col::kChr] >= 2) waits.push_back(row[game::dam_col::kWait]);
  }
  return waits;
}

// With effects shown the waits grow by 10 per hit, so the first number waits 10 and the sixth 60.
// Switching effects off and fighting in auto battle must both bring them down to 0.
TEST(SkillRelease, WithoutEffectsTheRandomHitsComeWithNoWaitsBetweenThem) {
  const std::vector<int> shown = tail_meteor_waits(false, 1);
  ASSERT_GE(shown.size(), 6u) << "six to nine hits";
  for (size_t h = 0; h < shown.size(); ++h) EXPECT_EQ(shown[h], 10 * static_cast<int>(h + 1)) << "hit " << h;
  for (const auto& [auto_battle, effects] : {std::pair{false, int8_t{0}}, std::pair{true, int8_t{1}}}) {
    const std::vector<int> waits = tail_meteor_waits(auto_battle, effects);
    // Without this bound an empty list would pass the loop below unnoticed.
    ASSERT_GE(waits.size(), 6u);
    for (int w : waits) EXPECT_EQ(w, 0) << (auto_battle ? "auto battle" : "effects off");
  }
}

// ------------------------------------------------------------- random hits

// A skill row of kind 5 (no damage, so that only the target draws take
// numbers), range 16, special code `code`, `hits` hits.
game::SkillRow random_row(int16_t code, int16_t hits) {
  return {0, 0, 5, 16, 10, 10, 0, 0, code, -1, -1, hits, -1, 0};
}

struct Line {
  int ply;  // party members, combatants 0 to ply - 1
  int chr;  // all combatants
  std::vector<int> down;
};

// Everyone standing but `down`, `user` acting in auto battle, its skill
// aimed at `target`, whose side is listed as the skill's targets.
void line_up(Release& r, const Line& l, int user, int target, bool chain) {
  auto& a = r.app();
  a.btl_ply_max = static_cast<int16_t>(l.ply);
  a.btl_chr_max = static_cast<int16_t>(l.chr);
  for (int i = 0; i < sv::kPartyOrderCount; ++i)
    r.var(sv::kPartyOrder + i) = static_cast<int16_t>(i < l.ply ? i : -1);
  // All 11 places are written, not just the first `chr`: with two members and one enemy,
  // combatants 3 and 4 of the rig would otherwise still stand.
  for (int c = 0; c < 11; ++c) {
    const auto u = static_cast<size_t>(c);
    a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = c < l.chr ? 1000 : 0;
  }
  for (int d : l.down) a.btl_chr_hp[static_cast<size_t>(d)] = a.btl_chr_hp_write[static_cast<size_t>(d)] = 0;
  a.btl_auto_flg = true;
  a.btl_act_que_tbl[0] = static_cast<int16_t>(user);
  a.Attack_Target = static_cast<int16_t>(target);
  a.bcombo_ply_flg = chain;
  a.bcombo_num_idx = a.bcombo_num_max = chain ? 2 : 0;
  a.btl_tag_set_tbl.fill(-1);
  a.tag_set_idx_max = 0;
  // The target's number decides the side. With two members and no enemy, target 2 still means the
  // enemy side, and the loop from 2 to 2 lists nobody.
  const bool enemy = target >= l.ply;
  int k = 0;
  for (int c = enemy ? l.ply : 0; c < (enemy ? l.chr : l.ply); ++c)
    if (a.btl_chr_hp_write[static_cast<size_t>(c)] > 0)
      a.btl_tag_set_tbl[static_cast<size_t>(k++)] = static_cast<int16_t>(c);
  a.tag_set_idx_max = static_cast<int16_t>(k);
}

std::vector<int> struck(const GameLib& a) {
  // The table serves as input and output: line_up lists the possible targets in it, and
  // skl_ran_dam_set replaces them with one entry per hit.
  return {a.btl_tag_set_tbl.begin(), a.btl_tag_set_tbl.begin() + a.tag_set_idx_max};
}

// A draw modulo the side's count picks a place on that side; the user, the fallen and those
// already struck are passed over for a new draw. In the first case 0 strikes enemy 2, 0 repeats, 1
// strikes 3, 1 repeats and 2 strikes 4. In the chain case 0 strikes 5, 0 repeats, 1 strikes 6, and
// the rest of the five hits are dropped, because with nobody left the redrawing would never end.
TEST(SkillRelease, Code164StrikesEachStandingCombatantOnceNeverTheUserAndItsExtraHitsEnd) {
  struct Case {
    const char* what;
    Line line;
    int user, target;
    bool chain;
    std::initializer_list<int32_t> draws;  // each mod the side's count
    std::vector<int> want;
  } cases[] = {
      {"three enemies: three hits, a drawn one again is drawn anew",
       {2, 5, {}},
       0,
       2,
       false,
       {0, 0, 1, 1, 2},
       {2, 3, 4}},
      {"a fallen enemy is never struck", {2, 5, {3}}, 0, 2, false, {1, 0, 1, 2}, {2, 4}},
      {"on the user's own side, never the user", {3, 6, {}}, 0, 1, false, {0, 1, 0, 1, 2}, {1, 2}},
      {"a stun chain counts five members but two enemies stand: the hits end",
       {5, 7, {}},
       0,
       5,
       true,
       {0, 0, 1},
       {5, 6}},
      {"an enemy alone on its side aiming at its side: nobody to strike", {2, 3, {}}, 2, 2, false, {}, {}},
      {"no enemy at all: nothing drawn", {2, 2, {}}, 0, 2, false, {}, {}},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    line_up(r, c.line, c.user, c.target, c.chain);
    test::ScriptedSrnd draws(a, c.draws);
    // The row asks for 0 hits, so the number of strikes comes from the side and not from the hits
    // column.
    game::skl_ran_dam_set(r.gs(), a, c.user, random_row(game::skl::kEachOnce, 0), c.chain);
    EXPECT_EQ(struck(a), c.want) << c.what;
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

// Repeats are allowed here: 2, 0, 2 strikes enemies 4, 2 and 4. The modulo stays at the three
// listed even when one has fallen, so in the second case 1 and 1 both land on enemy 3 and are
// drawn anew before 0 and 2 strike 2 and 4. With nobody standing no number is drawn and both hits
// go to enemy 2.
TEST(SkillRelease, OtherRandomHitsStrikeAStandingListedTargetAndWithNoneTheSidesFirst) {
  struct Case {
    const char* what;
    std::vector<int> down;                 // fallen after the list was made
    std::initializer_list<int32_t> draws;  // each mod the listed count
    std::vector<int> want;
  } cases[] = {
      {"three hits on three enemies", {}, {2, 0, 2}, {4, 2, 4}},
      {"a fallen one is drawn anew", {3}, {1, 1, 0, 2}, {2, 4}},
      {"none of them stands", {2, 3, 4}, {}, {2, 2}},
  };
  for (const auto& c : cases) {
    Release r;
    auto& a = r.app();
    line_up(r, {2, 5, {}}, 0, 2, false);
    // Only the written HP drops, after the list was made, and the current HP still reads 1,000:
    // the check for who stands has to go by the written value.
    for (int d : c.down) a.btl_chr_hp_write[static_cast<size_t>(d)] = 0;
    test::ScriptedSrnd draws(a, c.draws);
    game::skl_ran_dam_set(r.gs(), a, 0, random_row(-1, static_cast<int16_t>(c.want.size())), false);
    EXPECT_EQ(struck(a), c.want) << c.what;
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
}

}  // namespace
