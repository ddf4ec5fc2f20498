// An enemy's turn: whom it aims at, which rule of its thinking pattern
// holds, the action that rule draws, the skill it prepares (the charge of
// two skill turns, the slot cycles, the stun chain's picks) and the normal
// attack whenever the skill cannot be had.  Every case scripts the random
// numbers and checks that exactly those were drawn.
#include "battle/rules/enemy_think.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/targets.h"
#include "battle/scene/effect_place.h"
#include "data/tables/monster_tables.h"
#include "platform/platform.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;
using Rolls = std::vector<int32_t>;

using game::at;

// Skills of the cases, by what they are.
constexpr int16_t kTackle = 157, kBite = 158, kScratch = 159, kTailSlap = 161;  // plain blows
constexpr int16_t kGrind = 164;          // a blow that charges longer: the preparation shows
constexpr int16_t kHeal = 175;           // heals one ally
constexpr int16_t kHarden = 230;         // on the user itself
constexpr int16_t kGaugePass = 42;       // needs an ally other than the user
constexpr int16_t kSacredSun = 12;       // revives
constexpr int16_t kAttackUp = 2;         // raises an ally's attack (status bit 0x2)
constexpr int16_t kContradiction = 183;  // takes the raised parameters of a member
constexpr int16_t kExplode = 206;        // never follows a break
constexpr int16_t kInferno = 189;        // never follows a break

constexpr int kActor = 3;  // enemy slot 0, at the head of the queue
constexpr int32_t kPrepare = 24, kAttack = 20, kFlee = 21;

// The aim of an enemy of type 0 at party slot `slot`: the one-in-twenty
// roll for slot 0 fails, then the slot.
Rolls aim(int32_t slot) {
  return {50, slot};
}
// A normal attack's hit rolls: a hit, not critical.
const Rolls kHit{99, 99};

Rolls cat(std::initializer_list<Rolls> parts) {
  Rolls v;
  for (const Rolls& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// Three members (combatants 0-2, characters 0-2, front row, areas 0-2)
// against three enemies of one monster (combatants 3-5, areas 9, 10 and
// 12), everyone at 1,000 of 1,000 HP with 100 SP; enemy 3 acts on its
// second turn in a battle that can be fled, by pattern 0 (a normal attack)
// and target type 0, with no skills.
struct Think {
  Think() {
    auto& a = app();
    test::two_against_three(a);
    var(game::save_var::kPartyOrder + 2) = 2;
    a.btl_ply_max = 3;
    a.btl_chr_max = 6;
    a.btl_emy_max = 3;
    a.btl_mst_max = 3;
    const int16_t areas[] = {0, 1, 2, 9, 10, 12};
    for (size_t c = 0; c < 6; ++c) {
      a.btl_chr_str[c] = a.btl_chr_mnd[c] = a.btl_chr_def[c] = 100;
      a.btl_chr_vit[c] = a.btl_chr_mdef[c] = 50;
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 1000;
      a.btl_chr_sp_write[c] = 100;
      a.btl_chr_area[c] = areas[c];
      a.btl_chr_pos[c] = 0;
    }
    a.area_emy_idx_tbl.fill(-1);
    a.area_emy_idx_tbl[0] = 3;
    a.area_emy_idx_tbl[1] = 4;
    a.area_emy_idx_tbl[3] = 5;
    for (size_t s = 0; s < 3; ++s) {
      a.btl_emy_no[s] = 40;
      a.monster_dat_tbl[s][20] = 1;
      a.btl_emy_skill[s].fill(game::kEnemySkillEmpty);
    }
    a.btl_mst_thk.fill(0);
    a.btl_mst_tag_thk.fill(0);
    a.btl_act_que_tbl.fill(-1);
    queue({3, 0, 1, 2, 4, 5});
    a.btl_chr_turn[kActor] = 2;
    a.btl_eve_target = -1;
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
  }
  game::gameSystem& gs() { return hg.gs(); }
  GameLib& app() { return hg.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }
  void queue(std::initializer_list<int16_t> q) {
    size_t i = 0;
    for (int16_t c : q) app().btl_act_que_tbl[i++] = c;
  }
  void down(int c) { app().btl_chr_hp[at(c)] = app().btl_chr_hp_write[at(c)] = 0; }
  void skills(std::initializer_list<int16_t> s) {
    size_t i = 0;
    for (int16_t k : s) app().btl_emy_skill[0][i++] = k;
  }
  void pattern(int16_t p) { app().btl_mst_thk[0] = p; }
  void type(int8_t t) { app().btl_mst_tag_thk[0] = t; }
  // The enemy's turn on the numbers `rolls`; true when exactly those were
  // drawn.
  ::testing::AssertionResult think(const Rolls& rolls) {
    game::SrndScript s;
    s.values = rolls.data();
    s.count = rolls.size();
    app().srnd_script = &s;
    game::btl_emy_think(gs(), app());
    app().srnd_script = nullptr;
    if (s.overrun == 0 && s.next == s.count) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << s.next << " of " << s.count << " numbers drawn, " << s.overrun << " past them";
  }
  // The skill prepared, -1 for a turn that prepared none.
  int32_t prepared() {
    const auto& a = app();
    const bool chosen = (a.btl_chr_flg[kActor] & game::flg_chosen) != 0;
    return a.btl_effect == kPrepare && chosen ? a.btl_chr_skill[kActor] : -1;
  }
  // Ready for the enemy's next turn, as its release or attack leaves it.
  void next_turn() {
    app().btl_chr_flg[kActor] &= ~game::flg_chosen;
    app().btl_effect = -1;
  }
  test::HeadlessGame hg;
};

// ------------------------------------------------------------ the aim

TEST(EnemyThink, TheAimFollowsTheTargetTypeItsOverridesAndTheAvoidedMembers) {
  const struct {
    const char* what;
    std::function<void(Think&)> set;
    Rolls aim_rolls;
    int want;
  } cases[] = {
      {"a party slot at random", [](Think& t) { t.type(0); }, {50, 2}, 2},
      {"party slot 0 one aim in twenty, whatever the type",
       [](Think& t) {
         t.type(1);
         t.app().btl_chr_hp[2] = 100;
       },
       {4},
       0},
      {"slot 0 down: no roll for it, and a fallen pick gives way to the first standing",
       [](Think& t) { t.down(0); },
       {0},
       1},
      {"the lowest HP share, the earlier of a tie",
       [](Think& t) {
         t.type(1);
         t.app().btl_chr_hp[1] = 500;
         t.app().btl_chr_hp[2] = 200, t.app().btl_chr_hp_max[2] = 400;
       },
       {50},
       1},
      {"the lowest DEF among the standing",
       [](Think& t) {
         t.type(2);
         t.app().btl_chr_def[1] = 10, t.down(1);
         t.app().btl_chr_def[2] = 50;
       },
       {50},
       2},
      {"the first member in the queue with a charged skill",
       [](Think& t) {
         t.type(3);
         t.queue({3, 2, 0, 1, 4, 5});
         t.app().btl_chr_flg[1] |= game::flg_chosen;
         t.app().btl_chr_flg[2] |= game::flg_chosen;
       },
       {50},
       2},
      {"no charged member: a slot at random", [](Think& t) { t.type(3); }, {50, 1}, 1},
      {"the first member in the queue",
       [](Think& t) {
         t.type(4);
         t.queue({3, 4, 2, 0, 1, 5});
       },
       {50},
       2},
      {"the front row, swept until a roll takes one",
       [](Think& t) {
         t.type(6);
         t.app().btl_chr_pos[0] = 2;
       },
       {50, 70, 60, 49},
       1},
      {"no front row: the first standing",
       [](Think& t) {
         t.type(6);
         for (size_t c = 0; c < 3; ++c) t.app().btl_chr_pos[c] = 1;
       },
       {50},
       0},
      {"formation 1 sends a third of the aims to the front row",
       [](Think& t) {
         t.type(1);
         t.app().btl_chr_hp[2] = 100;
         t.app().btl_jinkei_type = 1;
         t.app().btl_chr_pos[0] = t.app().btl_chr_pos[2] = 2;
       },
       {50, 32, 0},
       1},
      {"formation 1's roll fails: the type stands",
       [](Think& t) {
         t.type(1);
         t.app().btl_chr_hp[2] = 100;
         t.app().btl_jinkei_type = 1;
         t.app().btl_chr_pos[0] = t.app().btl_chr_pos[2] = 2;
       },
       {50, 33},
       2},
      {"a back-row member at random",
       [](Think& t) {
         t.type(8);
         t.app().btl_chr_pos[1] = t.app().btl_chr_pos[2] = 2;
       },
       {50, 1},
       2},
      {"an empty back row: the first standing, nothing drawn for it", [](Think& t) { t.type(8); }, {50}, 0},
      {"the member who is character 2", [](Think& t) { t.type(12); }, {50}, 2},
      {"a character not in the party: a slot at random", [](Think& t) { t.type(17); }, {50, 1}, 1},
      {"an avoided member gives way, the last other one when no roll takes",
       [](Think& t) {
         t.type(7);
         t.app().btl_chr_flg2[0] |= 0x8;
       },
       {50, 60, 70},
       2},
      {"an avoided member gives way to the first other one a roll takes",
       [](Think& t) {
         t.type(7);
         t.app().btl_chr_flg2[0] |= 0x8;
       },
       {50, 10},
       1},
      {"an avoided member standing alone stays the aim",
       [](Think& t) {
         t.type(7);
         t.app().btl_chr_flg2[0] |= 0x8;
         t.down(1), t.down(2);
       },
       {50},
       0},
      {"a battle script's target wins",
       [](Think& t) {
         t.type(7);
         t.app().btl_eve_target = 2;
       },
       {50},
       2},
      {"a battle script's target that has fallen gives way",
       [](Think& t) {
         t.app().btl_eve_target = 2;
         t.down(2);
       },
       {50, 1},
       0},
  };
  for (const auto& k : cases) {
    Think t;
    k.set(t);
    // Pattern 0: list 0's one roll, then the blow.
    EXPECT_TRUE(t.think(cat({k.aim_rolls, {0}, kHit}))) << k.what;
    const auto& a = t.app();
    EXPECT_EQ(a.btl_effect, kAttack) << k.what;
    EXPECT_EQ(a.Attack_Target, k.want) << k.what;
    EXPECT_EQ(a.btl_chr_skill_tag[kActor], a.btl_chr_area[at(k.want)]) << k.what;
    EXPECT_EQ(a.btl_eve_target, -1) << k.what;
  }
}

TEST(EnemyThink, WithNoPartyToFaceTheTurnEndsAndNothingIsDrawn) {
  Think t;
  t.app().btl_ply_max = 0;
  EXPECT_TRUE(t.think({}));
  EXPECT_EQ(t.app().btl_pha, 32);
}

// ------------------------------------------------------------ the rules

TEST(EnemyThink, PatternTwentyTwoActsByListTwentyFourOnlyOnceOnItsFirstTurn) {
  // List 24: 65 % slot 0; list 18: 30 % an attack.  The roll 10 takes the
  // first pair of either.
  const struct {
    const char* what;
    int16_t turn;
    int8_t uses;
    Rolls rolls;
    int want_skill;
    int want_uses;
  } cases[] = {
      {"the first turn", 1, 0, cat({aim(0), {10}, {9}}), kTackle, 1},
      {"the first turn again, the rule used up", 1, 1, cat({aim(0), {10}, kHit}), -1, 1},
      {"a later turn", 2, 0, cat({aim(0), {10}, kHit}), -1, 0},
  };
  for (const auto& k : cases) {
    Think t;
    t.pattern(22);
    t.skills({kTackle, kBite});
    t.app().btl_chr_turn[kActor] = k.turn;
    t.app().btl_mon_ev_cnt[0][0] = k.uses;
    EXPECT_TRUE(t.think(k.rolls)) << k.what;
    EXPECT_EQ(t.prepared(), k.want_skill) << k.what;
    EXPECT_EQ(t.app().btl_mon_ev_cnt[0][0], k.want_uses) << k.what;
    EXPECT_EQ(t.app().btl_mon_ev_cnt[0][1], 0) << k.what << ": the unlimited rule is not counted";
  }
}

TEST(EnemyThink, ConditionsCountTheEnemiesTheActorAmongThem) {
  // Pattern 33: at least three kin standing and awake, list 21, else list
  // 26; the rolls 50, 50 give slot 0 from list 21 and slot 2 from list 26.
  // Pattern 77: at most one enemy standing, list 1 (slot 0), else list 0
  // (an attack).  A pattern outside the table attacks by list 0.
  const Rolls kin = cat({aim(0), {50, 50}, {9}});
  const Rolls lone_skill = cat({aim(0), {0}, {9}});
  const Rolls lone_attack = cat({aim(0), {0}, kHit});
  const struct {
    const char* what;
    int16_t pattern;
    std::function<void(Think&)> set;
    Rolls rolls;
    int want;
  } cases[] = {
      {"three kin standing, the actor one of them", 33, [](Think&) {}, kin, kTackle},
      {"a kin asleep", 33, [](Think& t) { t.app().btl_chr_stat[5] = game::stat_sleep; }, kin, kScratch},
      {"a kin paralysed", 33, [](Think& t) { t.app().btl_chr_stat[4] = game::stat_paralysis; }, kin,
       kScratch},
      {"an enemy of another monster", 33, [](Think& t) { t.app().btl_emy_no[2] = 41; }, kin, kScratch},
      {"a kin fallen", 33, [](Think& t) { t.down(5); }, kin, kScratch},
      {"the enemy alone among enemies", 77, [](Think& t) { t.down(4), t.down(5); }, lone_skill, kTackle},
      {"two enemies standing, one member", 77, [](Think& t) { t.down(5), t.down(1), t.down(2); }, lone_attack,
       -1},
      {"a pattern outside the table", 200, [](Think&) {}, lone_attack, -1},
  };
  for (const auto& k : cases) {
    Think t;
    t.pattern(k.pattern);
    t.skills({kTackle, kBite, kScratch});
    k.set(t);
    EXPECT_TRUE(t.think(k.rolls)) << k.what;
    EXPECT_EQ(t.prepared(), k.want) << k.what;
  }
}

// ------------------------------------------------------------ skills

TEST(EnemyThink, ListFortyThreeUsesSlotTwoOrChargesSlotThreeAndOwesSlotFour) {
  // Pattern 47 on turn 8: list 43, (50 %, slot 2) then the charge.  The
  // second turn pays the debt whatever its own action, with no draw of a
  // slot.
  const struct {
    const char* what;
    int16_t second_pattern;
    int skills;
    Rolls second;
    int want;
  } cases[] = {
      {"the next turn draws slot 2", 47, 5, cat({aim(0), {10}}), kGrind},
      {"the next turn draws an attack", 0, 5, cat({aim(0), {0}}), kGrind},
      {"the owed slot is missing: an attack", 0, 4, cat({aim(0), {0}, kHit}), -1},
  };
  for (const auto& k : cases) {
    Think t;
    t.pattern(47);
    t.app().btl_chr_turn[kActor] = 8;
    if (k.skills == 5)
      t.skills({kTackle, kBite, kScratch, kTailSlap, kGrind});
    else
      t.skills({kTackle, kBite, kScratch, kTailSlap});
    EXPECT_TRUE(t.think(cat({aim(0), {10}, {9}}))) << k.what;
    EXPECT_EQ(t.prepared(), kScratch) << k.what << ": slot 2 at even odds";
    EXPECT_EQ(t.app().skill_fore_use_flg[0], 0) << k.what;
    t.next_turn();
    EXPECT_TRUE(t.think(cat({aim(0), {60, 0}, {9}}))) << k.what;
    EXPECT_EQ(t.prepared(), kTailSlap) << k.what << ": the charge's first skill";
    EXPECT_EQ(t.app().skill_fore_use_flg[0], 1) << k.what;
    t.next_turn();
    t.pattern(k.second_pattern);
    EXPECT_TRUE(t.think(k.second)) << k.what;
    EXPECT_EQ(t.prepared(), k.want) << k.what;
    EXPECT_EQ(t.app().skill_fore_use_flg[0], 0) << k.what << ": the debt is paid";
  }
}

TEST(EnemyThink, TheSlotCyclesGoRoundFiveOrFourSlots) {
  const struct {
    const char* what;
    int code;
    int8_t start;
    std::vector<int> want;
  } cases[] = {
      {"code 9 goes round slots 0-3", 9, 0, {0, 1, 2, 3, 0, 1}},
      {"code 8 goes round slots 0-4", 8, 0, {0, 1, 2, 3, 4, 0}},
      {"code 8 from a fleeable battle's random start", 8, 2, {2, 3, 4, 0, 1, 2}},
  };
  for (const auto& k : cases) {
    Think t;
    auto& a = t.app();
    a.have_item_list_max = 5;
    a.btl_mst_skl_tbl_no[0] = k.start;
    for (size_t i = 0; i < k.want.size(); ++i) {
      const int32_t d[] = {9};  // each skill turn still draws its random slot
      game::SrndScript s;
      s.values = d;
      s.count = 1;
      a.srnd_script = &s;
      EXPECT_EQ(game::btl_emy_skill_pos(a, 0, k.code), k.want[i]) << k.what << ", turn " << i;
      a.srnd_script = nullptr;
      EXPECT_EQ(s.next, 1u) << k.what;
    }
  }
}

TEST(EnemyThink, TheRandomSlotFallsToSlotZeroPastTheList) {
  const struct {
    int len, d, want;
  } cases[] = {
      {5, 0, 1}, {5, 3, 2}, {5, 4, 3}, {5, 5, 4}, {5, 6, 0}, {2, 1, 1}, {2, 2, 0}, {4, 5, 0}, {1, 0, 0},
  };
  for (const auto& k : cases) {
    Think t;
    t.app().have_item_list_max = static_cast<int16_t>(k.len);
    const int32_t d[] = {k.d};
    game::SrndScript s;
    s.values = d;
    s.count = 1;
    t.app().srnd_script = &s;
    EXPECT_EQ(game::btl_emy_skill_pos(t.app(), 0, 0), k.want) << k.len << " skills, d " << k.d;
    t.app().srnd_script = nullptr;
  }
}

TEST(EnemyThink, ASkillThatCannotBeHadGivesANormalAttack) {
  // Pattern 17 (list 22): 90 % slot 0, else slot 1.  Pattern 27's first turn
  // (list 34): the charge.
  const Rolls slot0 = cat({aim(0), {0}, {9}, kHit});
  const struct {
    const char* what;
    std::function<void(Think&)> set;
    Rolls rolls;
    int8_t want_owed;
  } cases[] = {
      {"slot 1 of a one-skill list", [](Think& t) { t.skills({kTackle}); }, cat({aim(0), {95, 0}, {9}, kHit}),
       0},
      {"the charge's slot 3 of a three-skill list: nothing owed",
       [](Think& t) {
         t.pattern(27);
         t.app().btl_chr_turn[kActor] = 1;
         t.skills({kTackle, kBite, kScratch});
       },
       cat({aim(0), {0}, {9}, kHit}), 0},
      {"no skill in any slot", [](Think&) {}, slot0, 0},
      {"no skill table",
       [](Think& t) {
         t.skills({kTackle});
         t.app().monster_dat_tbl[0][20] = 0;
       },
       cat({aim(0), {0}, kHit}), 0},
      {"a skill table past the table's rows",
       [](Think& t) {
         t.skills({kTackle});
         t.app().monster_dat_tbl[0][20] = game::kMonsterSkillRows + 1;
       },
       cat({aim(0), {0}, kHit}), 0},
      {"a skill number past the skills", [](Think& t) { t.skills({400}); }, slot0, 0},
      {"too little SP",
       [](Think& t) {
         t.skills({kTackle});
         t.app().btl_chr_sp_write[kActor] = 9;
       },
       slot0, 0},
      {"a state that bars skills",
       [](Think& t) {
         t.skills({kTackle});
         t.app().btl_chr_flg2[kActor] |= 0x100;
       },
       cat({aim(0), {0}, kHit}), 0},
  };
  for (const auto& k : cases) {
    Think t;
    t.pattern(17);
    k.set(t);
    EXPECT_TRUE(t.think(k.rolls)) << k.what;
    const auto& a = t.app();
    EXPECT_EQ(a.btl_effect, kAttack) << k.what;
    EXPECT_EQ(a.btl_com_dat, 1) << k.what;
    EXPECT_EQ(a.skillIdxSta, 0) << k.what;
    EXPECT_EQ(a.btl_chr_flg[kActor] & game::flg_chosen, 0) << k.what;
    EXPECT_EQ(a.Attack_Target, 0) << k.what;
    EXPECT_EQ(a.skill_fore_use_flg[0], k.want_owed) << k.what;
  }
}

TEST(EnemyThink, HealsAndSupportsFindTheirAllyOrGiveWayToAnAttack) {
  // Pattern 17 with roll 0: slot 0, aimed at member 0 first.
  const Rolls use = cat({aim(0), {0}, {9}});
  const Rolls refused = cat({aim(0), {0}, {9}, kHit});
  const struct {
    const char* what;
    int16_t skill;
    std::function<void(Think&)> set;
    Rolls rolls;
    int want_skill;
    int want_target;
  } cases[] = {
      {"a heal goes to the first wounded enemy", kHeal, [](Think& t) { t.app().btl_chr_hp[5] = 500; }, use,
       kHeal, 5},
      {"a heal with nobody wounded", kHeal, [](Think&) {}, refused, -1, 0},
      {"a self-only support", kHarden, [](Think&) {}, use, kHarden, kActor},
      {"a support needing another ally", kGaugePass, [](Think&) {}, use, kGaugePass, 4},
      {"a support needing another ally, none standing", kGaugePass, [](Think& t) { t.down(4), t.down(5); },
       refused, -1, 0},
      {"a revival goes to the first fallen enemy", kSacredSun,
       [](Think& t) {
         t.app().btl_chr_sp_write[kActor] = 200;
         t.down(5);
       },
       use, kSacredSun, 5},
      {"a revival with nobody fallen", kSacredSun, [](Think& t) { t.app().btl_chr_sp_write[kActor] = 200; },
       refused, -1, 0},
      {"any other support: an enemy at random", kAttackUp, [](Think&) {}, cat({use, {1}}), kAttackUp, 4},
      {"any other support, its pick fallen: a standing one at even odds", kAttackUp,
       [](Think& t) { t.down(4); }, cat({use, {1, 60, 10}}), kAttackUp, 5},
      {"the raise already up: an attack on member 0 while it stands", kAttackUp,
       [](Think& t) { t.app().btl_chr_stat[4] = 0x2; }, cat({use, {1}, kHit}), -1, 0},
      {"the raise already up: an attack, the aim moved off the enemies", kAttackUp,
       [](Think& t) {
         t.app().btl_chr_stat[4] = 0x2;
         t.down(0);
       },
       cat({{1}, {0}, {9}, {1}, {70, 10}, kHit}), -1, 2},
      {"no enemy slot to draw: an attack", kAttackUp, [](Think& t) { t.app().btl_emy_max = 0; }, refused, -1,
       0},
      {"taking raises: the first raised member on from the aim", kContradiction,
       [](Think& t) { t.app().btl_chr_stat[2] = 0x4; }, use, kContradiction, 2},
      {"taking raises: the search goes round the party", kContradiction,
       [](Think& t) {
         t.app().btl_chr_stat[0] = 0x1;
         t.app().btl_chr_stat[1] = 0x8;
       },
       cat({aim(2), {0}, {9}}), kContradiction, 0},
  };
  for (const auto& k : cases) {
    Think t;
    t.pattern(17);
    t.skills({k.skill});
    k.set(t);
    EXPECT_TRUE(t.think(k.rolls)) << k.what;
    const auto& a = t.app();
    EXPECT_EQ(t.prepared(), k.want_skill) << k.what;
    EXPECT_EQ(a.Attack_Target, k.want_target) << k.what;
    if (k.want_skill >= 0) {
      EXPECT_EQ(a.btl_chr_skill_tag[kActor], a.btl_chr_area[at(k.want_target)]) << k.what;
    }
  }
}

TEST(EnemyThink, ThePreparationChargesTheSkillAndShowsItUnlessItIsQuick) {
  for (const bool japan : {true, false}) {
    for (const int16_t skill : {kGrind, kTackle}) {
      Think t;
      t.gs().japan = japan;
      auto* mem = dynamic_cast<game::platform::MemoryResources*>(&t.hg.hp->resources());
      ASSERT_NE(mem, nullptr);
      mem->put_text(game::platform::ResKind::Effect, "efe/" + game::pefe_name_get(1, japan),
                    "particles 1\nobject fx\n  emitter duration 1 burst 1 lifetime 1 size 0.5\n"
                    "  behaviour star2\nend\n");
      t.pattern(17);
      t.skills({skill});
      t.app().have_item_list_max = 7;  // left from a skill screen
      EXPECT_TRUE(t.think(cat({aim(1), {0}, {9}})));
      const auto& a = t.app();
      const bool shown = skill == kGrind;
      const std::string what = std::to_string(skill) + (japan ? " ja" : " en");
      EXPECT_EQ(t.prepared(), skill) << what;
      EXPECT_EQ(a.btl_pha, 4) << what;
      EXPECT_EQ(a.btlaniTime, 12) << what;
      EXPECT_EQ(a.moji_time, shown ? 25 : 11) << what;
      EXPECT_NE(a.btl_moji_flg & 0x800, 0) << what;
      EXPECT_EQ(a.have_item_list_max, 0) << what;
      EXPECT_EQ(a.Attack_Target, 1) << what;
      EXPECT_EQ(game::target_set_chk(a, 1), 1) << what << ": the target is shown";
      EXPECT_EQ(a.btl_msg_log_tbl,
                shown ? (japan ? "発動準備開始‥" : "Preparing to use special attack...") : "")
          << what;
      const game::SceneHandle h = a.btl_efe_obj_id_emy[0];
      if (shown) {
        ASSERT_NE(h, game::kNoSceneObject) << what;
        EXPECT_EQ(t.gs().host.pf.particles.find("efe_wait13"), static_cast<game::platform::ObjectId>(h))
            << what;
      } else {
        EXPECT_EQ(h, game::kNoSceneObject) << what;
      }
    }
  }
}

// ------------------------------------------------------------ flight

TEST(EnemyThink, AFlightNeedsABattleThatCanBeFled) {
  // Pattern 30 on turn 2 at full HP: list 40, whose rolls 99, 99, 0 draw the
  // flight.
  const Rolls flee = cat({aim(0), {99, 99, 0}});
  const struct {
    const char* what;
    std::function<void(Think&)> set;
    Rolls rolls;
    int16_t pattern;
    int32_t want;
  } cases[] = {
      {"a battle that can be fled", [](Think&) {}, flee, 30, kFlee},
      {"a battle that cannot be fled", [](Think& t) { t.app().btl_esc_flg = false; }, cat({flee, kHit}), 30,
       kAttack},
      {"enemy flight barred", [](Think& t) { t.app().emy_escape_off = true; }, cat({flee, kHit}), 30,
       kAttack},
      {"a battle event's order to run, even where no one may flee",
       [](Think& t) {
         t.app().btl_esc_flg = false;
         t.app().btl_ranaway_flg = true;
       },
       cat({aim(0), {0}}), 0, kFlee},
      {"the leader's flight effect: one follower in two runs", [](Think& t) { t.app().leader_kouka = 17; },
       cat({aim(0), {0}, {49}}), 0, kFlee},
      {"the leader's flight effect: the other stays", [](Think& t) { t.app().leader_kouka = 17; },
       cat({aim(0), {0}, {50}, kHit}), 0, kAttack},
      {"the leader's flight effect: not the leader",
       [](Think& t) {
         t.app().leader_kouka = 17;
         t.app().btl_chr_flg2[kActor] |= game::flg2_leader;
       },
       cat({aim(0), {0}, kHit}), 0, kAttack},
      {"a state that bars skills strikes instead", [](Think& t) { t.app().btl_chr_flg2[kActor] |= 0x800; },
       cat({flee, kHit}), 30, kAttack},
  };
  for (const auto& k : cases) {
    Think t;
    t.gs().japan = false;
    t.pattern(k.pattern);
    k.set(t);
    EXPECT_TRUE(t.think(k.rolls)) << k.what;
    const auto& a = t.app();
    EXPECT_EQ(a.btl_effect, k.want) << k.what;
    EXPECT_FALSE(a.btl_ranaway_flg) << k.what;
    if (k.want != kFlee) continue;
    EXPECT_EQ(a.btlaniTime, 20) << k.what;
    EXPECT_EQ(a.Attack_Target, 0) << k.what;
    EXPECT_EQ(a.btl_chr_vector[kActor], 1) << k.what << ": it turns its back";
    EXPECT_EQ(a.btl_msg_log_tbl, game::emy_name_get(t.gs(), t.app(), kActor) + " fled!") << k.what;
  }
}

// ------------------------------------------------------------ stun chain

TEST(EnemyThink, TheStunChainDrawsOnlySkillsThatMayFollowABreakAndEndsWithoutThem) {
  // Pattern 0: one list roll, then the chain's draws.  The target is whoever
  // stands in the remembered area (member 1's).
  const Rolls many_misses(game::kEmyChainDraws, 0);
  const struct {
    const char* what;
    std::vector<int16_t> skills;
    int8_t length;
    Rolls draws;
    std::vector<int16_t> want;  // the chain's skills; none: it ended
  } cases[] = {
      {"heals, supports and codes 234 and 195 are drawn again",
       {kHeal, kExplode, kInferno, kTackle, kHarden},
       3,
       {0, 1, 2, 4, 3, 8},
       {kTackle, kTackle}},
      {"a chain of one", {kBite, kTackle}, 1, {1}, {kTackle}},
      {"skill 0 is left out", {0, kBite}, 2, {0, 0}, {kBite, kBite}},
      {"a draw that keeps missing takes the first that may follow",
       {kHeal, kBite, kTackle},
       2,
       cat({many_misses, {2}}),
       {kBite, kTackle}},
      {"nothing may follow: the chain ends, nothing drawn", {kHeal, kHarden, kExplode}, 2, {}, {}},
      {"a chain of no skills ends", {kTackle}, 0, {}, {}},
  };
  for (const auto& k : cases) {
    Think t;
    auto& a = t.app();
    a.bcombo_ply_flg = true;
    a.bcombo_num_max = k.length;
    a.btl_chr_skill_tag[kActor] = 1;
    for (size_t i = 0; i < k.skills.size(); ++i) a.btl_emy_skill[0][i] = k.skills[i];
    a.stan_skill_list.fill(-1);
    const bool ends = k.want.empty();
    EXPECT_TRUE(t.think(cat({{0}, k.draws, ends ? kHit : Rolls{}}))) << k.what;
    EXPECT_EQ(a.Attack_Target, 1) << k.what;
    EXPECT_EQ(a.bcombo_ply_flg, !ends) << k.what;
    EXPECT_EQ(a.bcombo_num_max, static_cast<int8_t>(k.want.size())) << k.what;
    for (size_t i = 0; i < k.want.size(); ++i)
      EXPECT_EQ(a.stan_skill_list[i], k.want[i]) << k.what << " " << i;
    EXPECT_EQ(t.prepared(), ends ? -1 : k.want[0]) << k.what;
    EXPECT_EQ(a.btl_msg_log_tbl, "") << k.what << ": a chain skill shows no preparation";
  }
}

TEST(EnemyThink, AChainSkillThatTakesRaisesStillSeeksOutARaisedMember) {
  Think t;
  auto& a = t.app();
  a.bcombo_ply_flg = true;
  a.bcombo_num_max = 1;
  a.btl_chr_skill_tag[kActor] = 1;
  a.btl_emy_skill[0][0] = kContradiction;
  a.stan_skill_list.fill(-1);
  a.btl_chr_stat[2] = 0x4;
  EXPECT_TRUE(t.think({0, 0}));
  EXPECT_EQ(t.prepared(), kContradiction);
  EXPECT_EQ(a.Attack_Target, 2) << "from the chain's aim at member 1 on to the raised member 2";
}

}  // namespace
