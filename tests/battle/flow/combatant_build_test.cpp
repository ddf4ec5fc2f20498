// The battle's combatants as the build makes them: the party's values from
// its saved parameters, formations and equipment, the enemies' values by
// difficulty and battle, where they stand, their variants and leader, the
// opening roll, the battle shortcut, a retry repeating the first attempt,
// the formation check and bad save values.
#include "battle/flow/combatant_build.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "data/tables/equipment_tables.h"
#include "state/bestiary.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;

using game::at;

// A monster record: size class, scale, HP, SP, STR, DEF, MND, MDEF, AGL,
// flags; thinking pattern 0, no skills.
struct Mon {
  // lv does not go into the record; group() stores it separately in btl_emy_lv. The default number
  // 40 lies above the low numbers whose HP and SP are multiplied, so at difficulty 1 a plain Mon
  // fights with exactly these values. Tests override single fields by name, as in Mon{.def = -1}.
  int32_t no = 40, size = 1, hp = 1000, sp = 50, str = 100, def = 80, mnd = 60, mdef = 40, agl = 30,
          flags = 0, lv = 5;
};

// Each Build owns its own headless game, so cases share no state. A test writes saved values with
// party() and sh(), describes the monsters with group(), and then calls enemies() or the whole
// btl_combatants_build(). The saved values have to be in place before either call, because the
// build reads them.
struct Build {
  Build() {
    // -1 marks an empty party slot. Clearing the six slots first lets party(n) fill just the first
    // n and leave an end mark behind them.
    for (int i = 0; i < 6; ++i) sh(sv::kPartyOrder + i) = -1;
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    for (auto& c : app().btl_chr_col) c = {1.0f, 1.0f, 1.0f};
    app().now_monster_group_tbl.fill(-1);
    app().mon_set_area_tbl.fill(-1);
    // An escapable battle is the default because variants, leaders and special openings need it;
    // tests that want none of them clear the flag.
    app().btl_esc_flg = true;
    app().btl_act_stn_time = 1;
    game::area_data_del(gs(), app(), -1);  // the battle reset frees the grid
    // Difficulty 1 leaves the enemy record unscaled, so other tests can compare against the plain
    // Mon numbers.
    app().scr_flg[at(sf::kDifficulty)] = 1;
    seed(1);
  }
  game::GameLib& app() { return g.app(); }
  game::gameSystem& gs() { return g.gs(); }
  int16_t& sh(int n) { return app().scr_hensu[at(n)]; }
  void seed(int64_t s) {
    auto& a = app();
    // The product is taken unsigned because it may wrap, which would be undefined for a signed
    // type. Multiplication binds tighter than the shift, so the wrapped product is halved, and the
    // cleared top bit keeps srnd_x from being negative.
    a.srnd_x = static_cast<int64_t>(static_cast<uint64_t>(s) * 0x9E3779B97F4A7C15ull >> 1);
    a.srnd_y = s * 7919 + 1;
    a.srnd_z = s * 104729 + 3;
    a.srnd_w = s * 1299709 + 7;
    // The first eight draws are thrown away, since neighbouring seeds start from states that
    // differ by fixed steps. Equal seeds still give equal streams.
    for (int i = 0; i < 8; ++i) game::srnd(a);
  }
  // Characters 0 .. n - 1 in party slots 0 .. n - 1, each in its own cell.
  void party(int n, int formation = -1) {
    // Call this before setting single values: it overwrites the saved values of these n characters
    // with the defaults below.
    for (int c = 0; c < n; ++c) {
      sh(sv::kPartyOrder + c) = static_cast<int16_t>(c);
      sh(sv::kStrBase + c) = 100;
      sh(sv::kVitBase + c) = 50;
      sh(sv::kIntBase + c) = 40;
      sh(sv::kSpdBase + c) = 60;
      sh(sv::kWeapon + c) = -1;
      sh(sv::kArmour + c) = -1;
      sh(sv::kGridPlace + c) = static_cast<int16_t>(c);
      // HP takes two 16-bit entries per character, hence the stride of 2 where the other values
      // use 1. Character 3, for example, is at kHp + 6.
      sh(sv::kHp + 2 * c) = 300;
      sh(sv::kLevel + c) = 10;
    }
    app().player_max = static_cast<int8_t>(n);
    // The running formation can be -1 for none, while the saved one has no such value here and
    // gets 0 instead.
    app().btl_jinkei_type = static_cast<int16_t>(formation);
    sh(sv::kFormation) = static_cast<int16_t>(formation < 0 ? 0 : formation);
  }
  void group(std::initializer_list<Mon> mons) {
    // The same index j ties together the monster number, its record and its level, so the three
    // tables must be filled in step.
    int j = 0;
    for (const Mon& m : mons) {
      app().now_monster_group_tbl[at(j)] = static_cast<int16_t>(m.no);
      auto& r = app().monster_dat_tbl[at(j)];
      // Clearing the record first leaves every column not set below at 0, whatever an earlier
      // group() stored there.
      r.fill(0);
      r[1] = m.size;
      r[2] = 100;
      r[7] = m.hp;
      r[8] = m.sp;
      r[9] = m.str;
      r[10] = m.def;
      r[11] = m.mnd;
      r[12] = m.mdef;
      r[13] = m.agl;
      r[21] = m.flags;
      app().btl_emy_lv[at(j)] = static_cast<int16_t>(m.lv);
      ++j;
    }
  }
  // Party, then the group placed and registered (the records as given).
  int enemies() {
    // The party comes first because enemies are numbered from btl_ply_max on. Placing comes before
    // making, since an enemy that got no place is skipped and the next record takes its slot. The
    // count returned can therefore be smaller than the group.
    game::btl_party_make(gs(), app());
    const int placed = game::btl_enemy_place(gs(), app());
    game::btl_enemy_make(gs(), app());
    return placed;
  }
  // Turns an enemy number into a combatant index. It is valid once btl_party_make has set
  // btl_ply_max; with a party of one, enemy 0 is combatant 1.
  int enemy(int e) { return app().btl_ply_max + e; }
  test::HeadlessGame g;
};

TEST(CombatantBuild, PartyValuesAddEquipmentAndFormationAndKeepTheCaps) {
  // The want_str2 column is STR without the weapon: with weapon 95 it stays 100 while STR becomes
  // 100 + wep. Formation 10 raises STR from 100 to 120 and AGL from 60 to 72, both by a fifth;
  // formation 6 raises AGL alone by a tenth, to 66.
  struct Case {
    int formation, str, vit, spd, weapon, armour;
    int want_str, want_str2, want_def, want_agl;
  };
  // Item numbers run through several kinds, so each table is indexed from the first number of its
  // kind: weapon 95 is entry 5, armour 200 is entry 2. The third case reaches the cap of 9999 if
  // the weapon adds at least 9 to 9990 and the armour at least 4 to 9995.
  const int wep = game::wep_str_tbl[at(95 - 90)];
  const int amr = game::amr_def_tbl[at(200 - 198)];
  const Case cases[] = {
      {-1, 100, 50, 60, -1, -1, 100, 100, 50, 60},
      {-1, 100, 50, 60, 95, 200, 100 + wep, 100, 50 + amr, 60},
      {-1, 9990, 9995, 60, 95, 200, 9999, 9990, 9999, 60},
      {-1, 100, 50, 60, 200, 95, 100, 100, 50, 60},  // each slot holds the wrong kind: none
      {10, 100, 50, 60, -1, -1, 120, 120, 50, 72},
      {6, 100, 50, 60, -1, -1, 100, 100, 50, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formation * 100000 + c.str);
    Build b;
    b.party(1, c.formation);
    // These must follow party(), which has just stored its own defaults in the same entries.
    b.sh(sv::kStrBase) = static_cast<int16_t>(c.str);
    b.sh(sv::kVitBase) = static_cast<int16_t>(c.vit);
    b.sh(sv::kSpdBase) = static_cast<int16_t>(c.spd);
    b.sh(sv::kWeapon) = static_cast<int16_t>(c.weapon);
    b.sh(sv::kArmour) = static_cast<int16_t>(c.armour);
    game::btl_party_make(b.gs(), b.app());
    ASSERT_EQ(b.app().btl_ply_max, 1);
    EXPECT_EQ(b.app().btl_chr_str[0], c.want_str);
    EXPECT_EQ(b.app().btl_chr_str2[0], c.want_str2);
    EXPECT_EQ(b.app().btl_chr_def[0], c.want_def);
    EXPECT_EQ(b.app().btl_chr_agl[0], c.want_agl);
  }
}

// Sleep from the formation depends on the member's cell, not on the party slot. Both moves are
// needed: member 4 starts in cell 4 and goes to 8, which frees cell 4 for member 2, so no two
// members share a cell.
TEST(CombatantBuild, FormationTenPutsTheBackRowToSleep) {
  Build b;
  b.party(5, 10);
  b.sh(sv::kGridPlace + 4) = 8;  // cell 8: back rank
  b.sh(sv::kGridPlace + 2) = 4;  // cell 4: middle rank
  game::btl_party_make(b.gs(), b.app());
  EXPECT_NE(b.app().btl_chr_stat[4] & game::stat_sleep, 0);
  EXPECT_EQ(b.app().btl_chr_stat[2] & game::stat_sleep, 0);
  EXPECT_EQ(b.app().btl_chr_stat[0] & game::stat_sleep, 0);
  // It sleeps its full length from the first turn, and the first blow
  // wakes it: no fresh-ailment mark.
  EXPECT_EQ(b.app().btl_stat_chk_start_cnt[4][4], 3);
  // The first index is the combatant and the second the status, with 4 standing for sleep. The
  // leader effect that brings sleep uses the same pair, 3 and 5.
  EXPECT_EQ(b.app().btl_stat_chk_max_cnt[4][4], 5);
  EXPECT_EQ(b.app().btl_chr_flg[4] & game::flg_stat_new, 0);
  // A member that stays awake must have no check count left in the sleep slot.
  EXPECT_EQ(b.app().btl_stat_chk_max_cnt[2][4], 0);
}

TEST(CombatantBuild, StatusesKeptFromTheLastBattleComeBackWithTheirCounters) {
  // One saved word holds the kept statuses as bits, and the poison and paralysis counters are
  // saved beside it. A word that contains idle is dropped whole, so the poison next to it is lost
  // too, and so is -1. A counter out of range, such as -5 or 300, becomes 0 without costing the
  // status itself.
  struct Case {
    const char* what;
    int16_t kept, poison_count, paralysis_count;
    int32_t stat;
    int8_t poison_at, paralysis_at;
  };
  const int32_t all = game::stat_poison | game::stat_paralysis | game::stat_float;
  const Case cases[] = {
      {"poison at its second check", game::stat_poison, 2, 0, game::stat_poison, 2, 0},
      {"all three", static_cast<int16_t>(all), 1, 4, all, 1, 4},
      {"idle is never kept: none", game::stat_poison | game::stat_idle, 2, 0, 0, 0, 0},
      {"-1: none", -1, 2, 2, 0, 0, 0},
      {"counters that are none start at 0", game::stat_poison | game::stat_paralysis, -5, 300,
       game::stat_poison | game::stat_paralysis, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build b;
    b.party(2);
    // Character 1 carries the status and character 0 stays clean, so a value stored for the wrong
    // member shows up in the check of combatant 0.
    b.sh(sv::kKeptStatus + 1) = c.kept;
    b.sh(sv::kStatusCounter1 + 1) = c.poison_count;
    b.sh(sv::kStatusCounter2 + 1) = c.paralysis_count;
    game::btl_party_make(b.gs(), b.app());
    const auto& a = b.app();
    EXPECT_EQ(a.btl_chr_stat[1], c.stat);
    EXPECT_EQ(a.btl_chr_stat[0], 0);
    EXPECT_EQ(a.btl_chr_stat_counter[1][1], c.poison_at);
    EXPECT_EQ(a.btl_chr_stat_counter[1][2], c.paralysis_at);
    // Status slot 1 is poison and 21 is float. A restored status gets its limit of 5 checks back;
    // without the status the limit stays 0.
    EXPECT_EQ(a.btl_stat_chk_max_cnt[1][1], (c.stat & game::stat_poison) != 0 ? 5 : 0);
    EXPECT_EQ(a.btl_stat_chk_max_cnt[1][21], (c.stat & game::stat_float) != 0 ? 5 : 0);
    EXPECT_EQ((a.btl_chr_flg2[1] & game::flg2_float) != 0, (c.stat & game::stat_float) != 0);
  }
}

TEST(CombatantBuild, TheLeadersEffectGivesItsFollowersTheirStatus) {
  // The slot column is the status's place in the check counters, and first and last are the start
  // and limit stored there. Rage and idle start at their limit, 5 and 5, while sleep starts at 3
  // of 5.
  struct Case {
    int leader;
    int32_t stat;
    int slot, first, last;
  };
  const Case cases[] = {
      {16, game::stat_rage, 0, 5, 5}, {15, game::stat_idle, 3, 5, 5}, {14, game::stat_sleep, 4, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leader);
    Build b;
    b.party(1);
    b.group({Mon{}, Mon{}, Mon{}});
    ASSERT_EQ(b.enemies(), 3);
    auto& a = b.app();
    // The leader is marked by hand because a party of one does not meet leaders by chance. The
    // effect number must be set as well before btl_leader_kouka_set spreads the status.
    a.btl_chr_flg2[at(b.enemy(1))] |= game::flg2_leader;
    a.leader_kouka = static_cast<int8_t>(c.leader);
    game::btl_leader_kouka_set(b.gs(), a);
    // Enemies 0 and 2 stand on either side of leader 1 in the numbering, so a loop that stopped at
    // the leader would miss the second one.
    for (const int e : {0, 2}) {
      const auto i = at(b.enemy(e));
      EXPECT_EQ(a.btl_chr_stat[i], c.stat) << e;
      EXPECT_EQ(a.btl_stat_chk_start_cnt[i][at(c.slot)], c.first) << e;
      EXPECT_EQ(a.btl_stat_chk_max_cnt[i][at(c.slot)], c.last) << e;
      EXPECT_EQ(a.btl_chr_flg[i] & game::flg_stat_new, 0) << e;
    }
    EXPECT_EQ(a.btl_chr_stat[at(b.enemy(1))], 0);  // not the leader itself
  }
}

TEST(CombatantBuild, EnemyValuesFollowTheDifficultyAndDefMinusOneStays) {
  // The record has HP 1000, STR 100 and AGL 30. Difficulty 0 takes 60 %, 60 % and 70 % of them,
  // difficulty 2 takes 150 %, 135 % and 120 %, and difficulty 3 takes 200 %, 150 % and 150 %.
  struct Case {
    int diff, hp, str, agl;
  };
  const Case cases[] = {{0, 600, 60, 21},
                        {1, 1000, 100, 30},
                        {2, 1500, 135, 36},
                        {3, 2000, 150, 45},
                        {9, 1000, 100, 30}};  // no difficulty: normal
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diff);
    Build b;
    b.app().scr_flg[at(sf::kDifficulty)] = static_cast<int8_t>(c.diff);
    b.party(1);
    b.group({Mon{}, Mon{.def = -1}});
    ASSERT_EQ(b.enemies(), 2);
    const auto e = at(b.enemy(0));
    EXPECT_EQ(b.app().btl_chr_hp[e], c.hp);
    EXPECT_EQ(b.app().btl_chr_hp_max[e], c.hp);
    EXPECT_EQ(b.app().btl_chr_str[e], c.str);
    EXPECT_EQ(b.app().btl_chr_agl[e], c.agl);
    // A DEF of -1 is a mark rather than an amount, so scaling it, for example to 0 at difficulty
    // 0, would lose its meaning.
    EXPECT_EQ(b.app().btl_chr_def[at(b.enemy(1))], -1);
  }
}

TEST(CombatantBuild, BattlesOneSixtyEightAndOneNinetyTwoTakeTheRecordAsItIs) {
  // Difficulty 3 would turn HP 1000 into 2000 and AGL 30 into 45. In these two battles both stay
  // as recorded, and a record with 0 HP stands for 9,999,999.
  for (const int battle : {168, 192}) {
    SCOPED_TRACE(battle);
    Build b;
    b.app().scr_flg[at(sf::kDifficulty)] = 3;
    b.sh(sv::kFacilityParam) = static_cast<int16_t>(battle);
    b.party(1);
    b.group({Mon{.hp = 0}, Mon{}});
    ASSERT_EQ(b.enemies(), 2);
    const auto e = at(b.enemy(0));
    EXPECT_EQ(b.app().btl_chr_hp[e], 9'999'999);
    EXPECT_EQ(b.app().btl_chr_hp[at(b.enemy(1))], 1000);
    EXPECT_EQ(b.app().btl_chr_def[e], 80);
    EXPECT_EQ(b.app().btl_chr_agl[e], 30);
    EXPECT_EQ(b.app().btl_chr_str[e], 150);  // STR keeps the difficulty
  }
}

TEST(CombatantBuild, LowMonsterNumbersAndTheTenfoldFlagMultiplyHpAndSp) {
  Build b;
  b.party(1);
  // Number 29 is multiplied by 100, so HP 5 becomes 500 and SP 2 becomes 200, while number 30 is
  // left alone. Flag bit 0 adds a factor of 10 on top: number 12 gets 5 x 100 x 10 = 5000.
  b.group({Mon{.no = 29, .hp = 5, .sp = 2}, Mon{.no = 30, .hp = 5, .sp = 2},
           Mon{.no = 12, .hp = 5, .sp = 2, .flags = 0x1}});
  ASSERT_EQ(b.enemies(), 3);
  EXPECT_EQ(b.app().btl_chr_hp[at(b.enemy(0))], 500);
  EXPECT_EQ(b.app().btl_chr_sp[at(b.enemy(0))], 200);
  EXPECT_EQ(b.app().btl_chr_hp[at(b.enemy(1))], 5);
  EXPECT_EQ(b.app().btl_chr_hp[at(b.enemy(2))], 5000);
}

TEST(CombatantBuild, ALoneMonsterStandsInTheMiddleWhereverItWasPlaced) {
  for (int64_t s = 1; s <= 5; ++s) {
    Build b;
    b.seed(s);
    b.party(1);
    b.group({Mon{}});
    ASSERT_EQ(b.enemies(), 1);
    // Enemy areas start at 9 and form three rows of three, so 13 is the centre cell. The place
    // that was drawn stays in mon_set_area_tbl; just the combatant's own area is moved.
    EXPECT_EQ(b.app().btl_chr_area[at(b.enemy(0))], 13);
    EXPECT_GE(b.app().mon_set_area_tbl[0], 9);
  }
}

TEST(CombatantBuild, OnlyAnEscapableBattleOfFiveHasVariantsAndLeaders) {
  // Over many battles a party of five meets variants and leaders; a party
  // of four, or five in a battle that cannot be escaped, never does.
  struct Case {
    // The want column says whether at least one mark turns up in the 300 battles. The seeds are
    // fixed, so the outcome is the same on each run.
    int members;
    bool esc, want;
  };
  for (const Case& c : {Case{5, true, true}, Case{4, true, false}, Case{5, false, false}}) {
    SCOPED_TRACE(c.members * 10 + c.esc);
    int marked = 0;
    for (int64_t s = 1; s <= 300; ++s) {
      Build b;
      b.seed(s);
      b.app().btl_esc_flg = c.esc;
      b.party(c.members, c.members == 5 ? 1 : -1);
      b.group({Mon{}, Mon{}, Mon{}, Mon{}, Mon{}, Mon{}});
      // Placement may leave some of the six without a cell, so the loop below stops at the number
      // actually placed.
      const int placed = b.enemies();
      for (int e = 0; e < placed; ++e) {
        marked += (b.app().btl_chr_flg2[at(b.enemy(e))] &
                   (game::flg2_big | game::flg2_small | game::flg2_leader)) != 0;
      }
      // Having no formation is not the same as a broken one: the check must leave -1 as it is and
      // not turn it into 0.
      if (c.members == 4) {
        game::btl_jinkei_chk(b.gs(), b.app());
        EXPECT_EQ(b.app().btl_jinkei_type, -1);
      }
    }
    EXPECT_EQ(marked > 0, c.want);
  }
}

TEST(CombatantBuild, AnEnemyLeftWithoutAPlaceHandsItsSlotToTheNextRecord) {
  Build b;
  // With the retry flag set, placement takes the areas kept in mon_set_area_tbl instead of drawing
  // new ones, which lets the test choose them.
  b.app().btl_retry_flg = 1;
  b.party(1);
  b.group({Mon{.no = 40, .hp = 100}, Mon{.no = 41, .hp = 200}, Mon{.no = 42, .hp = 300}});
  // The second record has no area, so monster 42 moves up from record 2 to enemy 1. It must bring
  // its own HP 300 and area 12 along rather than pick up those of monster 41.
  b.app().mon_set_area_tbl = {9, -1, 12, -1, -1, -1};
  ASSERT_EQ(b.enemies(), 2);
  EXPECT_EQ(b.app().btl_emy_no[1], 42);
  EXPECT_EQ(b.app().btl_chr_hp[at(b.enemy(1))], 300);
  EXPECT_EQ(b.app().btl_chr_area[at(b.enemy(1))], 12);
}

// The opening of one battle: 1 pre-emptive, 2 surprised, 0 normal.
int opening(Build& b) {
  // In a retry the two flags are already set when this is called, and the roll has to leave them
  // alone, so the result is the opening of the first attempt.
  game::btl_opening_que_set(b.gs(), b.app());
  game::btl_opening_roll(b.gs(), b.app());
  return b.app().sensei_flg ? 1 : b.app().fuiuchi_flg ? 2 : 0;
}

TEST(CombatantBuild, OpeningsComeAtTheirChances) {
  // The bounds are wide around the expected counts, 200 pre-emptive and about 40 surprised
  // openings in 2000. A case that forbids an opening has both of its bounds at 0.
  struct Case {
    bool esc, big;
    int pre_lo, pre_hi, sur_lo, sur_hi;
  };
  // 2000 battles: pre-emptive 10 %, surprised 2 %; a big enemy stops the
  // surprise only; a battle that cannot be escaped always opens normally.
  const Case cases[] = {
      {true, false, 150, 250, 20, 65}, {true, true, 150, 250, 0, 0}, {false, false, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.esc * 10 + c.big);
    Build b;
    b.app().btl_esc_flg = c.esc;
    b.party(1);
    b.group({Mon{}, Mon{}});
    b.enemies();
    // Set after enemies() so that the case decides the flag and not the build.
    b.app().big_emy_flg = c.big;
    int pre = 0, sur = 0;
    for (int64_t s = 1; s <= 2000; ++s) {
      b.seed(s);
      // One built battle is rolled again for each seed, so the flags of the previous roll must be
      // cleared or its opening would be counted again.
      b.app().sensei_flg = b.app().fuiuchi_flg = false;
      const int o = opening(b);
      pre += o == 1;
      sur += o == 2;
    }
    EXPECT_GE(pre, c.pre_lo);
    EXPECT_LE(pre, c.pre_hi);
    EXPECT_GE(sur, c.sur_lo);
    EXPECT_LE(sur, c.sur_hi);
  }
}

TEST(CombatantBuild, ARetryRepeatsPlacesVariantsAndOpening) {
  // Find first attempts with a variant or leader and a special opening.
  int found = 0;
  // The search ends at the third suitable battle. The check after the loop makes the test fail if
  // 3000 seeds do not yield three, since otherwise it could pass without comparing anything.
  for (int64_t s = 1; s <= 3000 && found < 3; ++s) {
    Build first;
    first.seed(s);
    first.party(5, 1);
    first.group({Mon{}, Mon{}, Mon{}, Mon{}});
    const int placed = first.enemies();
    game::btl_leader_kouka_set(first.gs(), first.app());
    const int open = opening(first);
    const auto& a = first.app();
    int32_t marks = 0;
    for (int e = 0; e < placed; ++e) marks |= a.btl_chr_flg2[at(first.enemy(e))];
    // A normal opening or an unmarked group would prove little, as a fresh roll could easily give
    // the same.
    if (open == 0 || (marks & (game::flg2_big | game::flg2_small | game::flg2_leader)) == 0) continue;
    ++found;
    SCOPED_TRACE(s);

    Build again;  // what the retry snapshot keeps, with another random stream
    again.seed(s + 7777);
    again.party(5, 1);
    again.group({Mon{}, Mon{}, Mon{}, Mon{}});
    auto& r = again.app();
    // The retry flag, the areas, the three kept variant and leader values and the two opening
    // flags must be set before enemies(). The random stream differs, so matching places and marks
    // come from these values and not from repeated rolls.
    r.btl_retry_flg = 1;
    r.mon_set_area_tbl = a.mon_set_area_tbl;
    r.kp_big_emy_flg = a.kp_big_emy_flg;
    r.kp_small_emy_flg = a.kp_small_emy_flg;
    r.kp_leader_emy_flg = a.kp_leader_emy_flg;
    r.sensei_flg = a.sensei_flg;
    r.fuiuchi_flg = a.fuiuchi_flg;
    ASSERT_EQ(again.enemies(), placed);
    EXPECT_EQ(opening(again), open);
    for (int e = 0; e < placed; ++e) {
      EXPECT_EQ(r.btl_chr_area[at(again.enemy(e))], a.btl_chr_area[at(first.enemy(e))]);
      EXPECT_EQ(r.btl_chr_flg2[at(again.enemy(e))], a.btl_chr_flg2[at(first.enemy(e))]);
      EXPECT_EQ(r.btl_chr_hp[at(again.enemy(e))], a.btl_chr_hp[at(first.enemy(e))]);
    }
  }
  EXPECT_EQ(found, 3);
}

TEST(CombatantBuild, AShortcutScoreOfSixteenWinsAtOnce) {
  // 15 and 16 are the two sides of the limit.
  for (const int score : {15, 16}) {
    SCOPED_TRACE(score);
    Build b;
    b.party(2);
    b.group({Mon{}, Mon{}});
    b.enemies();
    game::btl_opening_que_set(b.gs(), b.app());
    // Building the enemies also computes the score, so the test's value has to be written
    // afterwards.
    b.app().btl_short_cut_num = score;
    game::btl_short_cut_chk(b.gs(), b.app());
    const bool won = score >= 16;
    // Winning moves the battle to phase 5 at once. The enemies get 0 HP and are counted as dead,
    // but without the dying flag, so no death is left to play out.
    EXPECT_EQ(b.app().btl_pha, won ? 5 : 0);
    for (int e = 0; e < 2; ++e) {
      const auto i = at(b.enemy(e));
      EXPECT_EQ(b.app().btl_chr_hp[i] == 0, won);
      EXPECT_EQ(b.app().btl_chr_flg[i] & game::flg_dying, 0);
    }
    EXPECT_EQ(b.app().btl_chr_death, won ? 2 : 0);
  }
}

TEST(CombatantBuild, ShortcutScoreWeighsPartyLevelsAgainstTheStrongestEnemy) {
  Build b;
  // This turns the shortcut option on in the system record.
  b.app().sys_save[game::sys_byte::kBattleShortcut] = 1;
  b.app().scr_flg[at(sf::kDifficulty)] = 2;
  b.party(2);
  b.sh(sv::kLevel + 1) = 30;  // average (10 + 30) / 2 = 20
  b.group({Mon{.lv = 4}, Mon{.lv = 8}});
  b.enemies();
  // 2 members - 2 enemies + 20 - 8 x 125 / 100
  EXPECT_EQ(b.app().btl_short_cut_num, 10);
}

TEST(CombatantBuild, TheFormationBreaksOnAMemberDownAsleepOrOut) {
  // A broken formation becomes 0, a kept one stays 3. In the last case weapon 173, held by member
  // 4, keeps the formation although member 2 is down.
  struct Case {
    int hp, flg, stat, weapon;
    bool broken;
  };
  const Case cases[] = {{300, 0, 0, -1, false},
                        {0, 0, 0, -1, true},
                        {300, game::flg_excluded, 0, -1, true},
                        {300, 0, game::stat_sleep, -1, true},
                        {300, 0, game::stat_paralysis, -1, true},
                        {0, 0, 0, 173, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp + c.flg + c.stat + c.weapon);
    Build b;
    b.party(5, 3);
    b.sh(sv::kWeapon + 4) = static_cast<int16_t>(c.weapon);
    game::btl_party_make(b.gs(), b.app());
    // Member 2 is changed after btl_party_make, which would otherwise write its HP, flags and
    // status from the save.
    b.app().btl_chr_hp[2] = c.hp;
    b.app().btl_chr_flg[2] |= c.flg;
    b.app().btl_chr_stat[2] |= c.stat;
    game::btl_jinkei_chk(b.gs(), b.app());
    EXPECT_EQ(b.app().btl_jinkei_type, c.broken ? 0 : 3);
  }
}

TEST(CombatantBuild, BadSaveValuesNeverIndexATable) {
  Build b;
  // Four characters are set up, and each is then given a bad or a deciding value. The unusable
  // weapon and armour must count as none, leaving STR 100 and DEF 50.
  b.party(4);
  b.sh(sv::kWeapon) = 30000;
  b.sh(sv::kArmour) = -200;
  b.sh(sv::kGridPlace) = 42;       // no cell: the first free area
  b.sh(sv::kGridPlace + 1) = -7;   // no cell either: the next free one
  b.sh(sv::kGridPlace + 2) = 0;    // area 0
  b.sh(sv::kPartyOrder + 3) = 12;  // no character: the party ends before it
  b.app().scr_flg[at(sf::kDifficulty)] = -3;
  b.app().scr_flg[at(sf::kArenaRunning)] = 1;
  b.sh(sv::kArenaCup) = 99;
  b.sh(sv::kFacilityParam) = 5000;  // no such battle: no enemies
  // Members 0 and 1 end in areas 1 and 2 although they come first, because area 0 belongs to
  // member 2, whose saved cell is valid. Valid cells are therefore taken before the free ones are
  // handed out.
  game::btl_combatants_build(b.gs(), b.app());
  auto& a = b.app();
  EXPECT_EQ(a.gamPha, pha::kBattleCameras);
  ASSERT_EQ(a.btl_ply_max, 3);
  EXPECT_EQ(a.btl_chr_max, 3);
  EXPECT_EQ(a.btl_chr_str[0], 100);
  EXPECT_EQ(a.btl_chr_def[0], 50);
  EXPECT_EQ(a.btl_chr_area[0], 1);
  EXPECT_EQ(a.btl_chr_area[1], 2);
  EXPECT_EQ(a.btl_chr_area[2], 0);
  EXPECT_EQ(game::btl_arena_row_get(a), -1);
}

TEST(CombatantBuild, ABattleWithoutAPlacedEnemyIsBuiltWithTheParty) {
  Build b;
  b.party(2);
  // The retry flag makes the build use the kept places, which the constructor filled with -1, so
  // both monsters of the group go unplaced.
  b.app().btl_retry_flg = 1;  // the kept places are all none
  b.app().now_monster_group_tbl = {40, 41, -1, -1, -1, -1};
  b.app().btl_esc_flg = true;
  // With the shortcut option on, the score is wanted too, although there is no enemy whose level
  // could be the highest.
  b.app().sys_save[game::sys_byte::kBattleShortcut] = 1;
  game::btl_combatants_build(b.gs(), b.app());
  EXPECT_EQ(b.app().gamPha, pha::kBattleCameras);
  EXPECT_EQ(b.app().btl_chr_max, 2);
  EXPECT_EQ(b.app().btl_emy_max, 0);
}

TEST(CombatantBuild, TheBestiaryMarksEachMonsterMet) {
  Build b;
  // Bit 10 lies in byte 10 / 8 = 1 at position 10 % 8 = 2, hence kBestiary + 1 and the value 0x04.
  game::mon_zukan_set(b.app(), 5, 0);
  EXPECT_EQ(b.app().scr_flg[at(sf::kBestiary + 1)], 0x04);  // bit 10
  // The whole flag array is copied, so a stray write outside the bestiary would be noticed as
  // well.
  const auto before = b.app().scr_flg;
  for (const int mon : {-1, 400, 100000}) game::mon_zukan_set(b.app(), mon, 0);
  EXPECT_EQ(b.app().scr_flg, before);
}

}  // namespace
