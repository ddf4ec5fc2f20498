// A normal attack or counter as it lands: sweeping weapons, the instant
// knock-out weapons, the striker jewels' rolls, a miss, a counter.  Every
// case scripts the random numbers and checks that exactly those were drawn.
#include "battle/scene/normal_attack.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/jewel_tables.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;

using game::at;

// The last frame of the animation, where the blow lands.
constexpr int8_t kLanding = 0;
// Six striker rolls that take nothing and an ailment roll that fails.
const std::vector<int32_t> kNoAilments{99, 99, 99, 99, 99, 99, 99};

// Two members against three enemies (test::two_against_three), the real
// HP full too.  Member 0 is attacking enemy 2 alone with a normal attack
// that hit, on its landing frame.
struct Attack {
  Attack() {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    for (size_t c = 0; c < 5; ++c) a.btl_chr_hp[c] = 1000;
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    game::btl_chr_motion_req_reset(a);
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.btl_effect = 13;
    a.btl_com_dat = 1;
    a.skillIdxSta = 0;
    a.btlaniTime = kLanding;
    a.btl_pha = bpha::kAction;
    targets({2});
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }
  void weapon(int chr, int16_t wep) { var(sv::kWeapon + chr) = wep; }
  void jewel(int chr, int entry, int32_t item) {
    var(game::jewel_equ_idx_tbl[at(chr)] + entry) = static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }
  // The action's target set, each marked hit.
  void targets(std::initializer_list<int16_t> t) {
    app().btl_tag_set_tbl.fill(-1);
    int16_t n = 0;
    for (int16_t c : t) {
      app().btl_tag_set_tbl[at(n++)] = c;
      app().nor_atk_hit_flg[at(c)] = true;
    }
    app().tag_set_idx_max = n;
  }
  // What the driver does on one frame: the resolver for every target.
  void frame() {
    for (int i = 0; i < app().tag_set_idx_max; ++i) {
      const int16_t t = app().btl_tag_set_tbl[at(i)];
      app().Attack_Target = t;
      game::btl_efe_draw(gs(), app(), t);
    }
  }
  // Damage queued in the damage texts over combatant `c`.
  int32_t damage_on(int32_t c) {
    int32_t sum = 0;
    for (size_t s = 0; s < app().req_dam_tbl.size(); ++s)
      if (app().req_dam_tbl[s][game::dam_col::kChr] == c) sum -= app().req_dam_tbl_num[s];
    return sum;
  }
  int moves_queued() {
    int n = 0;
    for (const auto& row : app().btl_chr_trans_req) n += row[0] != -1 ? 1 : 0;
    return n;
  }

  test::HeadlessGame g;
};

std::vector<int32_t> draws(std::initializer_list<int32_t> head, const std::vector<int32_t>& tail = {}) {
  std::vector<int32_t> v(head);
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

// A scripted srnd over a vector.
struct Script {
  Script(GameLib& app, const std::vector<int32_t>& v) : values(v), script() {
    script.values = values.data();
    script.count = values.size();
    app.srnd_script = &script;
    a = &app;
  }
  ~Script() { a->srnd_script = nullptr; }
  bool all_drawn() const { return script.overrun == 0 && script.next == script.count; }
  std::vector<int32_t> values;
  game::SrndScript script;
  GameLib* a = nullptr;
};

TEST(NormalAttack, CallMeQueenStrikesEveryEnemyAndRollsConfusionOnEach) {
  Attack b;
  b.weapon(0, game::wep_call_me_queen);
  b.targets({2, 3, 4});
  // Per enemy: the spread, six striker rolls, the confusion roll (below 33
  // takes) and then the infliction's own roll.
  std::vector<int32_t> v;
  for (int32_t confusion : {32, 33, 0}) {
    v.push_back(11);
    v.insert(v.end(), {99, 99, 99, 99, 99, 99, confusion});
    if (confusion < 33) v.push_back(0);
  }
  Script s(b.app(), v);
  b.frame();
  EXPECT_TRUE(s.all_drawn());
  // The first-aimed enemy takes the full blow, the others the sweep's share.
  const int32_t expected[] = {110, 92, 92};
  for (int32_t e : {2, 3, 4}) {
    EXPECT_EQ(b.damage_on(e), expected[e - 2]) << e;
    EXPECT_EQ(b.app().dam_keep_tbl[at(e)], expected[e - 2]) << e;
  }
  EXPECT_NE(b.app().btl_chr_stat[2] & game::stat_confusion, 0);
  EXPECT_EQ(b.app().btl_chr_stat[3] & game::stat_confusion, 0);
  EXPECT_NE(b.app().btl_chr_stat[4] & game::stat_confusion, 0);
  EXPECT_EQ(b.app().btl_pha, bpha::kActEnd);
  EXPECT_EQ(b.moves_queued(), 0) << "no hop back from a sweep";
  EXPECT_EQ(b.app().Attack_Target, 4);
}

// A fallen enemy of an escapable battle rolls for its drops: nothing
// drops, no rare chance, no jewel.
const std::vector<int32_t> kFallenDrops{99, 99, 999};

struct DeathCase {
  const char* what;
  int16_t wep;
  int32_t target;
  bool escapable, asleep;
  std::vector<int32_t> draws;
  bool dies;
};

TEST(NormalAttack, KnockOutWeaponsKillOnlyWhereAllowed) {
  const DeathCase cases[] = {
      {"Durandal rolls 32", game::wep_durandal, 2, true, false, draws({11, 32}, kFallenDrops), true},
      {"Durandal rolls 33", game::wep_durandal, 2, true, false, draws({11, 33}, kNoAilments), false},
      {"Double Stinger on an enemy that cannot be fled", game::wep_double_stinger, 2, false, false,
       draws({11, 0}, kNoAilments), false},
      {"Double Stinger on a member where nobody can flee",
       game::wep_double_stinger,
       1,
       false,
       false,
       {11, 0},
       true},
      {"Sleipnir on a sleeping enemy, no roll", game::wep_sleipnir, 2, true, true, draws({11}, kFallenDrops),
       true},
      {"Sleipnir on an awake enemy", game::wep_sleipnir, 2, true, false, draws({11}, kNoAilments), false},
  };
  for (const DeathCase& c : cases) {
    Attack b;
    b.weapon(0, c.wep);
    b.targets({static_cast<int16_t>(c.target)});
    b.app().btl_esc_flg = c.escapable;
    if (c.asleep) b.app().btl_chr_stat[at(c.target)] = game::stat_sleep;
    Script s(b.app(), c.draws);
    b.frame();
    EXPECT_TRUE(s.all_drawn()) << c.what;
    EXPECT_EQ(b.app().btl_chr_hp[at(c.target)] == 0, c.dies) << c.what;
    // A knock-out shows no number of the blow.
    EXPECT_EQ(b.damage_on(c.target) == 0, c.dies) << c.what;
    EXPECT_EQ(b.app().btl_pha, bpha::kActEnd) << c.what;
  }
}

TEST(NormalAttack, StrikerJewelsDrawSixTimesInOrderAndInflictByCopies) {
  Attack b;
  b.jewel(0, 0, game::jwl_sleep_striker);
  b.jewel(0, 1, game::jwl_sleep_striker);
  b.jewel(0, 2, game::jwl_fatigue_striker);
  // Poison (none worn) 0 takes nothing; Sleep x2 takes below 40; Fatigue x1
  // below 20; each that takes rolls its infliction (0).
  test::ScriptedSrnd s(b.app(), {11, 0, 39, 0, 0, 0, 0, 19, 0, 99});
  b.frame();
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(b.app().btl_chr_stat[2], game::stat_sleep | game::stat_fatigue);

  Attack c;
  c.jewel(0, 0, game::jwl_sleep_striker);
  c.jewel(0, 1, game::jwl_fatigue_striker);
  test::ScriptedSrnd s2(c.app(), {11, 0, 20, 0, 0, 0, 20, 99});
  c.frame();
  EXPECT_TRUE(s2.all_drawn());
  EXPECT_EQ(c.app().btl_chr_stat[2], 0) << "20 is past one copy's chance";
}

TEST(NormalAttack, AMissStillEndsTheActionAndAnEnemysMissMarksTheTargetUntilItLands) {
  Attack b;
  b.app().nor_atk_hit_flg[2] = false;
  {
    test::ScriptedSrnd s(b.app(), {11});
    b.frame();
    EXPECT_TRUE(s.all_drawn());
  }
  EXPECT_EQ(b.damage_on(2), 0);
  EXPECT_EQ(b.app().btl_chr_hp_write[2], 1000);
  EXPECT_EQ(b.app().btl_pha, bpha::kActEnd);
  EXPECT_EQ(b.moves_queued(), 4) << "the member hops back from a lone enemy";

  Attack e;
  e.app().btl_effect = 20;
  e.app().btl_act_que_tbl[0] = 2;
  e.targets({0});
  e.app().nor_atk_hit_flg[0] = false;
  e.app().btlaniTime = 3;
  {
    test::ScriptedSrnd s(e.app(), {});
    e.frame();
    EXPECT_TRUE(s.all_drawn());
  }
  EXPECT_NE(e.app().btl_chr_flg[0] & 0x20000000, 0);
  EXPECT_EQ(e.app().btl_pha, bpha::kAction);
  e.app().btlaniTime = kLanding;
  {
    test::ScriptedSrnd s(e.app(), {11});
    e.frame();
    EXPECT_TRUE(s.all_drawn());
  }
  EXPECT_EQ(e.app().btl_chr_flg[0] & 0x20000000, 0);
  EXPECT_EQ(e.damage_on(0), 0);
  EXPECT_EQ(e.app().btl_pha, bpha::kActEnd);
}

TEST(NormalAttack, ACounterIsDeliveredByItsCountererOnlyAndViolenceGearAddsHalf) {
  for (int16_t formation : {0, 8}) {
    Attack b;
    b.app().btl_jinkei_type = formation;
    b.app().btl_act_que_tbl[0] = 2;  // the enemy whose blow is answered
    b.app().other_flg = 0x8;
    b.app().btl_counter_use_idx = 0;
    b.app().nor_atk_hit_flg[2] = true;
    Script s(b.app(), draws({11}, kNoAilments));
    b.app().Attack_Target = 1;  // not the counterer: nothing happens
    game::btl_efe_draw(b.gs(), b.app(), 2);
    EXPECT_EQ(s.script.next, 0u);
    EXPECT_EQ(b.app().btl_pha, bpha::kAction);
    b.app().Attack_Target = 0;
    game::btl_efe_draw(b.gs(), b.app(), 2);
    EXPECT_TRUE(s.all_drawn());
    EXPECT_EQ(b.app().btl_pha, bpha::kActEnd);
    EXPECT_EQ(b.moves_queued(), 0) << "the queue's head is the enemy: no hop";
    EXPECT_EQ(b.damage_on(2), formation == 8 ? 165 : 110);
  }
}

TEST(NormalAttack, AnEmptyQueueHeadIsNeverUsedAndTheActionStillEnds) {
  Attack b;
  b.app().btl_act_que_tbl[0] = -1;
  test::ScriptedSrnd s(b.app(), {});
  b.frame();
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(b.app().btl_pha, bpha::kActEnd);
}

}  // namespace
