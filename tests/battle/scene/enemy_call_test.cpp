// An enemy calling in an ally: when there is room, where the newcomer
// stands and in which slot and queue place, which monsters a random call
// may bring, the values of a copy of a variant and of the random calls as
// they grow stronger, and the failed call.
#include "battle/scene/enemy_call.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/monster_set.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/enemy_call_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_data.h"
#include "platform/headless/headless.h"
#include "state/bestiary.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

namespace fs = std::filesystem;
namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;
using game::SkillRow;

// The call skills: 178 copies and ends the action when it fails (code
// 47); 170 copies at once (code 49).  Kin and random calls by their call
// mode, as rows.
const SkillRow& kCopy47 = game::skill_data_tbl[178];
const SkillRow& kCopy49 = game::skill_data_tbl[170];
// The two rows are alike except for their eighth and ninth values: the call mode, 1 for kin and 2
// for random, and the code 49 or 47, which decides what a failure does to the action.
constexpr SkillRow kKin49{10, 0, 7, 2, 10, 15, 0, 1, 49, -1, -1, -1, -1, 0};
constexpr SkillRow kRandom47{10, 0, 7, 2, 10, 15, 0, 2, 47, -1, -1, -1, -1, 0};

// {9} alone means a standing single-cell enemy in area 9. The size is a code, not a number of
// cells: 4 is two cells tall and 7 is a 2 x 2 block. An enemy that is down still takes up a
// combatant slot.
struct Enemy {
  int area;
  int size = 1;
  bool down = false;
};

// The sample world's monster file as the only resource; members 0 and 1 in
// areas 0 and 1; the enemies given, monster 40 all of them, the first the
// caller; a normal-difficulty battle, in English.
struct Call {
  // Combatants 0 and 1 are the party, so enemy e is combatant 2 + e. Tables of enemies are indexed
  // by e, those of combatants by 2 + e, and the grid table by area minus 9.
  explicit Call(std::initializer_list<Enemy> enemies) {
    auto r = std::make_unique<game::platform::MemoryResources>();
    std::ifstream in(fs::path(GAME_SAMPLE_WORLD) / "set1_023.bin", std::ios::binary);
    r->put(game::platform::ResKind::Data, "set1_023", {std::istreambuf_iterator<char>(in), {}});
    game::platform::HeadlessOptions o;
    o.resources = std::move(r);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    g = std::make_unique<game::gameSystem>(*host);
    g->japan = false;

    auto& a = app();
    test::two_against_three(a);
    a.scr_flg[static_cast<size_t>(game::save_flag::kDifficulty)] = 1;
    a.btl_act_stn_time = 50;
    game::btl_chr_motion_req_reset(a);
    // -1 marks an empty area. The table is cleared before the loop because the loop enters just
    // the standing enemies; a leftover entry would take room from the newcomer.
    a.area_emy_idx_tbl.fill(-1);
    a.btl_emy_max = static_cast<int16_t>(enemies.size());
    a.btl_chr_max = static_cast<int16_t>(2 + enemies.size());
    // Counted up in the loop for standing enemies only, while the two maxima above count the
    // fallen as well. With one of three enemies down they are 3, 5 and 2.
    a.btl_mst_max = 0;
    a.btl_act_que_tbl.fill(-1);
    int e = 0;
    for (const Enemy& en : enemies) {
      const int idx = 2 + e;
      const auto i = static_cast<size_t>(idx);
      a.btl_chr_area[i] = static_cast<int16_t>(en.area);
      a.btl_chr_size[i] = static_cast<int16_t>(en.size);
      a.btl_chr_hp[i] = a.btl_chr_hp_write[i] = en.down ? 0 : 1000;
      a.btl_chr_scale[i] = {1.0f, 1.0f, 0.3f};
      a.btl_emy_no[static_cast<size_t>(e)] = 40;
      a.btl_mon_name[static_cast<size_t>(e)] = "Caller";
      auto& row = a.monster_dat_tbl[static_cast<size_t>(e)];
      row.fill(0);
      // The record's size has to agree with btl_chr_size above, since the grid and the record are
      // both filled from the same case.
      row[1] = en.size;
      row[2] = 100;
      row[7] = 1000, row[8] = 50, row[9] = 100, row[10] = 80, row[11] = 60, row[12] = 40, row[13] = 30;
      // A fallen enemy is kept off the grid, which leaves its cell free for a newcomer although
      // its slot and record remain.
      if (!en.down) {
        game::area_emy_idx_set(gs(), a, en.area, idx, en.size);
        ++a.btl_mst_max;
      }
      ++e;
    }
    // The queue starts as 0, 1, 2, 3 and so on; swapping places 0 and 2 then puts the caller at
    // the head. Two enemies give 2, 1, 0, 3, so the next free place is 4.
    for (int c = 0; c < a.btl_chr_max; ++c)
      a.btl_act_que_tbl[static_cast<size_t>(c)] = static_cast<int16_t>(c);
    a.btl_act_que_tbl[0] = 2;
    a.btl_act_que_tbl[2] = 0;
  }
  game::gameSystem& gs() { return *g; }
  GameLib& app() { return g->app(); }
  // Combatant 2 makes every call, so each case's first enemy must be a standing one. True means
  // that somebody came.
  bool call(const SkillRow& row) { return game::btl_emy_nakama_yobu(gs(), app(), 2, row); }
  // The bar between the two logs keeps a search from matching text that merely runs from the end
  // of one into the start of the other.
  std::string log() const { return g->app().btl_msg_log_tbl + "|" + g->app().btl_msg_log_tbl2; }

  // Each object is built from the one before it. Members are destroyed in reverse order of
  // declaration, so the game goes first and the platform last; reordering these lines would break
  // that.
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
  std::unique_ptr<game::gameSystem> g;
};

// The cases together show six places: areas 9, 10, 12, 13, 15 and 16. With 9, 10, 12, 13 and 15
// taken, a copy goes to 16, not to 11 or 14. The tall enemy in 10 also covers 13, so four enemies
// and it leave nothing. A lone enemy's copy fails although the grid has room.
TEST(EnemyCall, ACallNeedsRoomOnTheGridAndAmongTheSixEnemies) {
  struct Case {
    const char* what;
    std::initializer_list<Enemy> enemies;
    const SkillRow* row;
    int battle;
    int want_area;  // -1: the call fails
  } cases[] = {
      {"two enemies", {{9}, {12}}, &kCopy47, 0, 10},
      {"five single-cell enemies", {{9}, {10}, {12}, {13}, {15}}, &kCopy47, 0, 16},
      {"four single-cell enemies and a two-cell-tall one", {{9}, {10, 4}, {12}, {15}, {16}}, &kCopy47, 0, -1},
      {"a fallen enemy's cell is free", {{9}, {10, 1, true}, {12}}, &kCopy47, 0, 10},
      {"a 2 x 2 enemy and two more fill every place", {{9, 7}, {15}, {16}}, &kCopy47, 0, -1},
      {"a lone enemy", {{9}}, &kCopy47, 0, -1},
      {"the knights' battle: no copy", {{9}, {12}}, &kCopy47, 168, -1},
      {"the knights' battle: a random call, from area 13 on", {{9}, {12}}, &kRandom47, 168, 13},
      {"a kin call by a monster without kin", {{9}, {12}}, &kKin49, 0, -1},
  };
  for (const auto& c : cases) {
    Call k(c.enemies);
    auto& a = k.app();
    // The battle number is read from this save variable, so it must be set before the call. 168
    // stops a copy but lets a random call through.
    a.scr_hensu[sv::kFacilityParam] = static_cast<int16_t>(c.battle);
    const int16_t present = a.btl_mst_max;
    // One script serves copies, kin and random calls, which need different numbers of draws, so
    // this test does not ask whether all of it was used.
    test::ScriptedSrnd draws(a, {40, 0, 0});  // a random call's monster, the newcomer's target thinking
    const bool called = k.call(*c.row);
    EXPECT_EQ(called, c.want_area >= 0) << c.what;
    // A failed case has to stop here: want_area is -1, and -1 - 9 would turn into a huge index
    // below.
    if (c.want_area < 0) {
      EXPECT_EQ(a.btl_mst_max, present) << c.what;
      EXPECT_NE(k.log().find("But no one came..."), std::string::npos) << c.what << ": " << k.log();
      continue;
    }
    // Area 10 is entry 1. An area still empty holds -1, which the assertion catches before the
    // value is used as an index.
    const int slot = a.area_emy_idx_tbl[static_cast<size_t>(c.want_area - 9)];
    ASSERT_GE(slot, 2) << c.what;
    EXPECT_EQ(a.btl_chr_area[static_cast<size_t>(slot)], c.want_area) << c.what;
    EXPECT_EQ(a.btl_mst_max, present + 1) << c.what;
    EXPECT_NE(k.log().find(" appeared!"), std::string::npos) << c.what << ": " << k.log();
  }
}

// The pairs are looked up by the caller's number: 5 brings 192, and 33 brings another 33. Areas 9
// and 12 leave room for a newcomer, so a refusal here comes from the kin table and not from the
// grid.
TEST(EnemyCall, AKinCallBringsThePairsMonsterAndAMonsterWithoutKinNobody) {
  struct Case {
    int16_t caller;
    int want;                                                       // -1: nobody comes
  } cases[] = {{5, 192}, {189, 207}, {33, 33}, {40, -1}, {0, -1}};  // 0 is only the summons' reserve
  for (const auto& c : cases) {
    Call k({{9}, {12}});
    auto& a = k.app();
    // Only the number changes; the caller's record keeps the fixture's values. The newcomer's HP
    // below therefore cannot come from a copy of the caller.
    a.btl_emy_no[0] = c.caller;
    // The kin rows as the battle build reads them.
    ASSERT_TRUE(game::monster_file_read(k.gs(), a));
    for (int p = 0; p < game::kSummonCallRow; ++p)
      game::monster_row_fill(a, a.monster_dat_tbl_uni[static_cast<size_t>(p)],
                             game::emy_nakama_yobu_called(p), true);
    EXPECT_EQ(k.call(kKin49), c.want >= 0) << "caller " << c.caller;
    if (c.want < 0) continue;
    EXPECT_EQ(a.btl_emy_no[2], c.want) << "caller " << c.caller;
    const auto& row = a.monster_dat_tbl[2];  // its record, from the pair's row
    // Expected HP is the record's value, times 100 up to monster 29 and times 10 when bit 0 of
    // entry 21 is set, capped at 99,999,999. A value of 12,000,000 with that bit would make
    // 120,000,000 and be cut to the cap. The product is taken in 64 bits so that it cannot
    // overflow before the cap.
    const int64_t hp = int64_t{row[7]} * (c.want <= 29 ? 100 : 1) * ((row[21] & 0x1) != 0 ? 10 : 1);
    EXPECT_EQ(a.btl_chr_hp_max[4], std::min<int64_t>(hp, 99'999'999)) << "caller " << c.caller;
  }
}

// A lone enemy is used because its copy fails whatever the grid looks like. With code 47 the phase
// moves to 32 and the hit flag drops; with code 49 the phase is 4 and the flag stays up.
TEST(EnemyCall, AFailedCode47CallEndsTheActionACode49OneLetsItGoOn) {
  struct Case {
    const SkillRow* row;
    int want_pha;
    const char* also;
  } cases[] = {{&kCopy47, 32, "But it didn't work..."}, {&kCopy49, 4, "But no one came..."}};
  for (const auto& c : cases) {
    Call k({{9}});
    auto& a = k.app();
    a.btl_pha = bpha::kAction;
    // Raised beforehand so that the code 47 case can show it being cleared.
    a.attack_hit_flg = true;
    EXPECT_FALSE(k.call(*c.row));
    EXPECT_EQ(a.btl_pha, c.want_pha);
    EXPECT_EQ(a.attack_hit_flg, c.want_pha == 4);
    EXPECT_EQ(a.moji_time, 30);
    EXPECT_NE(k.log().find(c.also), std::string::npos) << k.log();
  }
}

// Slot and area are chosen separately. In the second case the newcomer takes the slot of the enemy
// that fell in area 12, yet stands in area 10, the first free one.
TEST(EnemyCall, TheNewcomerTakesAFreeSlotAndTheQueuesEndAndWaitsAWholeTurnCount) {
  struct Case {
    const char* what;
    std::initializer_list<Enemy> enemies;
    bool counted_down;  // the fallen enemy counts in btl_chr_death
    int want_slot, want_chr_max, want_que;
  } cases[] = {
      {"the next slot", {{9}, {12}}, false, 4, 5, 4},
      {"a fallen enemy's slot", {{9}, {12, 1, true}, {13}}, true, 3, 5, 4},
  };
  for (const auto& c : cases) {
    Call k(c.enemies);
    auto& a = k.app();
    if (c.counted_down) {
      // The fallen one left the active part of the queue.
      a.btl_chr_death = 1;
      // Combatant 3 is missing from the four active places, so the newcomer that reuses its slot
      // still joins at place 4, behind combatant 4.
      a.btl_act_que_tbl = {2, 1, 0, 4, -1, -1, -1, -1, -1, -1, -1};
    }
    // Read before the call, because a reused slot must leave the maximum alone while a new one
    // raises it by one.
    const int16_t emy_max = a.btl_emy_max;
    ASSERT_TRUE(k.call(kCopy49)) << c.what;
    const auto s = static_cast<size_t>(c.want_slot);
    EXPECT_EQ(a.area_emy_idx_tbl[1], c.want_slot) << c.what << ": in area 10";
    EXPECT_EQ(a.btl_chr_max, c.want_chr_max) << c.what;
    EXPECT_EQ(a.btl_emy_max, c.counted_down ? emy_max : emy_max + 1) << c.what;
    EXPECT_EQ(a.btl_chr_death, 0) << c.what;
    EXPECT_EQ(a.btl_act_que_tbl[static_cast<size_t>(c.want_que)], c.want_slot) << c.what << ": last in line";
    // The fixture's btl_act_stn_time of 50 times 20 gives 1,000; changing the fixture changes this
    // figure.
    EXPECT_EQ(a.btl_act_que_time_cnt[s], 50 * 20) << c.what << ": a whole turn count";
    EXPECT_EQ(a.btl_chr_hp[s], 1000) << c.what;
    EXPECT_EQ(a.btl_chr_turn[s], 0) << c.what;
    EXPECT_EQ(a.btl_chr_pos[s], 0) << c.what << ": area 10 is in the front row";
    EXPECT_EQ(a.btl_emy_no[s - 2], 40) << c.what;
    EXPECT_EQ(a.btl_mon_name[s - 2], "Caller") << c.what << ": a copy has the caller's name";
    EXPECT_EQ(a.btl_chr_flg2[s] & game::flg2_leader, 0) << c.what;
    bool moves = false;
    // The first value of a request is the combatant it moves. All rows are searched because the
    // row a request lands in is not part of the rule.
    for (const auto& req : a.btl_chr_trans_req) moves = moves || req[0] == c.want_slot;
    EXPECT_TRUE(moves) << c.what << ": it slides in";
  }
}

TEST(EnemyCall, ACopyOfABigVariantTriplesItsHpAndDoublesItsStrength) {
  // The caller's row: HP 1,000, SP 50, STR 100, DEF 80, MND 60, MDEF 40,
  // AGL 30; normal difficulty.
  struct Case {
    const char* what;
    int32_t variant;
    int hp, sp, str, def, mnd, agl;
  } cases[] = {
      {"a plain copy", 0, 1000, 50, 100, 80, 60, 30},
      {"a copy of a big variant", game::flg2_big, 3000, 100, 200, 108, 120, 22},
      {"a copy of a small variant", game::flg2_small, 1000, 50, 100, 60, 60, 60},
  };
  for (const auto& c : cases) {
    Call k({{9}, {12}});
    auto& a = k.app();
    // The variant is set on the caller alone; the newcomer has to take over both the flag and the
    // values that go with it.
    a.btl_chr_flg2[2] |= c.variant;
    ASSERT_TRUE(k.call(kCopy47)) << c.what;
    const size_t s = 4;
    EXPECT_EQ(a.btl_chr_hp_max[s], c.hp) << c.what;
    EXPECT_EQ(a.btl_chr_sp_max[s], c.sp) << c.what;
    EXPECT_EQ(a.btl_chr_str[s], c.str) << c.what;
    EXPECT_EQ(a.btl_chr_def[s], c.def) << c.what;
    EXPECT_EQ(a.btl_chr_mnd[s], c.mnd) << c.what;
    EXPECT_EQ(a.btl_chr_agl[s], c.agl) << c.what;
    EXPECT_EQ(a.btl_chr_flg2[s] & (game::flg2_big | game::flg2_small), c.variant) << c.what;
  }
}

// In the first case seven draws are refused before 40 is taken, and the last 0 goes to the
// newcomer's target thinking. 317 + 40 leaves 40 after the mod.
TEST(EnemyCall, ARandomCallNeverBringsAWholeGridOrBlockMonsterNorTheBarredOnes) {
  // Each draw is taken mod 317: 11, 314, 150 and 167 are barred, 0 covers
  // the whole grid, 3 is a 2 x 2 block, 10 waits for the bestiary.
  struct Case {
    const char* what;
    bool seen_10;
    std::initializer_list<int32_t> draws;
    int want;
  } cases[] = {
      {"the barred ones drawn anew", false, {11, 314, 150, 167, 0, 3, 10, 40, 0}, 40},
      {"a monster the bestiary has", true, {11, 10, 0}, 10},
      {"a draw past the pool is taken mod 317", false, {317 + 40, 0}, 40},
  };
  for (const auto& c : cases) {
    Call k({{9}, {12}});
    auto& a = k.app();
    if (c.seen_10) game::mon_zukan_set(a, 10, 1);
    test::ScriptedSrnd draws(a, c.draws);
    ASSERT_TRUE(k.call(kRandom47)) << c.what;
    EXPECT_EQ(a.btl_emy_no[2], c.want) << c.what;
    EXPECT_EQ(a.btl_chr_area[4], 13) << c.what << ": a random newcomer stands from area 13 on";
    // An empty script shows that each refusal cost exactly one draw; had a barred monster been
    // accepted early, numbers would be left over.
    EXPECT_TRUE(draws.all_drawn()) << c.what;
  }
  // Goes through the whole pool but checks refusals only. Monsters outside the condition are not
  // asserted, since one such as 10 also depends on the bestiary.
  for (int m = 0; m < game::kCallRandomPool; ++m) {
    const int size = game::monster_dat_tbl2[static_cast<size_t>(m)][1];
    if (m == 11 || m == 314 || (m >= 150 && m <= 167) || size == 2 || size == 7) {
      Call k({{9}});
      EXPECT_FALSE(game::btl_call_pool_ok(k.app(), m)) << m;
    }
  }
}

TEST(EnemyCall, EachRandomCallMakesTheNextOneStronger) {
  // Monster 40 each time; its file row's STR and AGL at normal difficulty
  // plus 10 % a call so far, or 100 % with armour 256 worn.
  struct Case {
    const char* what;
    int16_t armour;
    int step;
  } cases[] = {{"no armour", -1, 10}, {"armour 256", 256, 100}};
  for (const auto& c : cases) {
    // The same battle serves all three calls, because the strength builds up within it. Each call
    // also adds an enemy, taking the battle from two to five.
    Call k({{9}, {12}});
    auto& a = k.app();
    a.scr_hensu[static_cast<size_t>(sv::kArmour)] = c.armour;
    for (int n = 1; n <= 3; ++n) {
      test::ScriptedSrnd draws(a, {40, 0});
      ASSERT_TRUE(k.call(kRandom47)) << c.what << ", call " << n;
      // The level counts steps of 10 %: 1, 2, 3 without the armour and 10, 20, 30 with it.
      EXPECT_EQ(a.btl_toppa_klv, n * c.step / 10) << c.what;
      const auto& row = a.monster_dat_tbl_uni[6];
      // With a STR of 0 the comparison below would hold at any percentage and prove nothing.
      ASSERT_GT(row[9], 0);
      const int per = 100 + n * c.step;
      // Nobody has fallen, so each newcomer opens a new slot at the end: 4, then 5, then 6.
      const int slot = a.btl_chr_max - 1;
      // Multiplied before dividing, so the fraction is cut once at the end: 45 at 110 % is 4950 /
      // 100, or 49.
      EXPECT_EQ(a.btl_chr_str[static_cast<size_t>(slot)], row[9] * per / 100) << c.what << ", call " << n;
      EXPECT_EQ(a.btl_chr_agl[static_cast<size_t>(slot)], row[13] * per / 100) << c.what << ", call " << n;
    }
  }
}

}  // namespace
