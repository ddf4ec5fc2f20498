// Equipment effect numbers: the item numbers the battle rules test, the
// weapon and armour reads that treat a bad slot value as empty, the four
// equipment tests with their enemy answers, and the start-of-battle effects
// of equipment and monster flags.
#include "battle/rules/equip_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/status_counters.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/texts/text_tables.h"
#include "state/save_map.h"

namespace {

namespace sv = game::save_var;
using game::GameLib;

using game::at;

// ------------------------------------------------------------------ index

TEST(EquipEffectIndex, EachKindIsInItemOrderWithinItsRange) {
  // Each kind owns one closed range of item numbers, and the three ranges do not meet: 90-197,
  // 198-256 and 264-378. A new entry in one of the lists needs its expected count raised here.
  const struct {
    const char* kind;
    const int32_t* items;
    size_t count, expected;
    int32_t lo, hi;
  } kinds[] = {
      {"weapons", game::btl_wep_kouka_items.data(), game::btl_wep_kouka_items.size(), 35, 90, 197},
      {"armour", game::btl_amr_kouka_items.data(), game::btl_amr_kouka_items.size(), 12, 198, 256},
      {"jewels", game::btl_jwl_kouka_items.data(), game::btl_jwl_kouka_items.size(), 39, 264, 378},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(k.count, k.expected) << k.kind;
    // is_sorted fails as soon as a later item compares before the one ahead of it. With <= an
    // equal neighbour counts as before, so 90, 90 fails just as 91, 90 does, and a duplicate
    // cannot slip through.
    EXPECT_TRUE(std::is_sorted(k.items, k.items + k.count, [](int32_t a, int32_t b) { return a <= b; }))
        << k.kind << " in strictly rising order";
    // The items rise, so the first and the last one bound the whole list and the items between
    // need no range check.
    EXPECT_GE(k.items[0], k.lo) << k.kind;
    EXPECT_LE(k.items[k.count - 1], k.hi) << k.kind;
  }
}

// The numbers name the items the rules mean: their names in the item tables.
TEST(EquipEffectIndex, NumbersNameTheirItems) {
  const struct {
    int32_t no;
    std::string_view ja, en;
  } rows[] = {
      {game::wep_brave_saber, "ブレイブサーベル", "Brave Saber"},
      {game::wep_maidnic_blade, "メイドニックブレード", "Maidnic Blade"},
      {game::wep_dream_whip, "ドリーミング鞭", "Dream Whip"},
      {game::wep_spiral_tail, "スパイラルしっぽ", "Spiral Tail"},
      {game::wep_lunatic_parasol, "ルナティクパラソル", "Lunatic Parasol"},
      {game::wep_gaias_breath, "大地の息吹", "Gaia's Breath"},
      {game::wep_ender_fan, "終焉の扇", "Ender Fan"},
      {game::amr_colorful_poncho, "レインボーポンチョ", "Colorful Poncho"},
      {game::amr_aurora_shawl, "オーロラショール", "Aurora Shawl"},
      {game::amr_cinched_bustier, "ジエンドオブビスチェ", "Cinched Bustier"},
      {game::jwl_poison_striker, "アタックポイズン", "Poison Striker"},
      {game::jwl_fatigue_guard, "ガードタイアド", "Fatigue Guard"},
      {game::jwl_parameter1, "ステタスジュエル＃１", "Parameter Jewel #1"},
      {game::jwl_parameter2, "ステタスジュエル＃２", "Parameter Jewel #2"},
      {game::jwl_flying, "フライングジュエル", "Flying Jewel"},
      {game::jwl_maid_brand, "受付嬢印のジュエル", "Maid-Brand Jewel"},
      {game::jwl_non_prismic, "エンドオブプリズム", "Non-Prismic Jewel"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(game::item_nam_tbl[at(r.no)], r.ja) << r.no;
    EXPECT_EQ(game::e_item_nam_tbl[at(r.no)], r.en) << r.no;
  }
}

TEST(EquipEffectIndex, LeaderEffectsAndFormationsByName) {
  const struct {
    int32_t no;
    bool leader;
    std::string_view ja, en;
  } rows[] = {
      {game::leader_phys_atk_up, true, "物理攻撃ダメージアップ", "Physical attack damage up"},
      {game::leader_phys_dmg_zero, true, "物理で受けるダメージが０に", "Physical damage received 0"},
      {game::leader_hooky, true, "ときどき仲間がサボる", "Occasionally, companion plays hooky"},
      {game::leader_morale, true, "隊長が倒れると全能力アップ", "All parameters up if leader is defeated"},
      {game::jinkei_free, false, "隊列なし", "Free Formation"},
      {game::jinkei_assail, false, "前進攻落の陣", "Assail"},
      {game::jinkei_beat_strategy, false, "ビートストラテジー", "Beat Strategy"},
      {game::jinkei_maidenator13, false, "メイドニック１３", "Maidenator 13"},
  };
  for (const auto& r : rows) {
    // Both functions take a number and a flag, true for the Japanese name and false for the
    // English one, so one pointer serves leader effects and formations alike.
    const auto name = r.leader ? game::leader_kouka_name_get : game::jinkei_name_get;
    EXPECT_EQ(name(r.no, true), r.ja) << r.no;
    EXPECT_EQ(name(r.no, false), r.en) << r.no;
  }
  // This ties the highest named number to the size of its table: a new effect or formation must
  // extend both, or one of these two lines fails.
  EXPECT_EQ(game::leader_last + 1, game::kLeaderEffectCount);
  EXPECT_EQ(game::jinkei_last + 1, game::kFormationCount);
  for (const int32_t bad : {-1, 19, 127, -128})
    EXPECT_TRUE(game::leader_kouka_name_get(bad, true).empty()) << bad;
  // The bad numbers sit directly outside the valid ones: leader effects run 0-18, so 19 is the
  // first without a name, and formations run 0-13, so 14 is. Both lookups answer with an empty
  // name there.
  for (const int32_t bad : {-1, 14, 500}) EXPECT_TRUE(game::jinkei_name_get(bad, false).empty()) << bad;
}

// "None" differs between the two: a formation falls back to 0, which is the free formation, while
// a leader effect falls back to -1, because 0 is a real leader effect. 127 and -128 are the limits
// of the one-byte leader field.
TEST(EquipEffectIndex, FormationAndLeaderOutsideTheirNumbersCountAsNone) {
  auto app = std::make_unique<GameLib>();
  const struct {
    int16_t jinkei;
    int8_t leader;
    int32_t jinkei_no, leader_no;
  } cases[] = {
      {0, -1, 0, -1}, {1, 0, 1, 0}, {13, 18, 13, 18}, {-1, 19, 0, -1}, {14, 127, 0, -1}, {500, -128, 0, -1},
  };
  for (const auto& c : cases) {
    app->btl_jinkei_type = c.jinkei;
    app->leader_kouka = c.leader;
    EXPECT_EQ(game::btl_jinkei_no_get(*app), c.jinkei_no) << c.jinkei;
    // int{} makes the one-byte leader value print as a number in a failure message; streamed as it
    // is, it would appear as a character.
    EXPECT_EQ(game::btl_leader_kouka_get(*app), c.leader_no) << int{c.leader};
  }
}

// ------------------------------------------------------------------ party

// A party on its own work record: slots, equipment and jewel boards empty.
struct EquipEffects : ::testing::Test {
  // Empty is -1 in these slots, not 0: a party slot of 0 would hold character 0. Every slot a case
  // relies on being empty must therefore be written here before member() and jewel() fill in what
  // the case needs.
  EquipEffects() : app_(std::make_unique<GameLib>()) {
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
    for (int c = 0; c < sv::kCharacterCount; ++c) {
      var(sv::kWeapon + c) = -1;
      var(sv::kArmour + c) = -1;
    }
    for (int c = 0; c < game::kJewelBoards; ++c)
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[at(c)] + e) = -1;
    for (auto& row : app().req_dam_tbl) row[0] = -1;
    game::srnd_seed(app());
  }
  GameLib& app() { return *app_; }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }
  // Character `chr` in party slot `slot`, fighting as combatant `slot`.
  void member(int slot, int chr, int16_t wep = -1, int16_t amr = -1) {
    var(sv::kPartyOrder + slot) = static_cast<int16_t>(chr);
    var(sv::kWeapon + chr) = wep;
    var(sv::kArmour + chr) = amr;
    // The party size only grows: after member(2, ...) a call of member(0, ...) leaves it at 3. A
    // case that wants someone in a slot beyond the fighters writes the party order itself instead
    // of calling member().
    app().btl_ply_max = static_cast<int16_t>(std::max<int>(app().btl_ply_max, slot + 1));
  }
  // Jewel `item` placed in board entry `entry` of character `chr`, at cell
  // `entry` and unturned.
  void jewel(int chr, int entry, int32_t item) {
    // A board entry packs the cell into bits 0-5 and the jewel, counted from 264, into bits 6-12,
    // with bit 13 set above them. Jewel 265 in entry 1 gives 1 + 64 + 8192 = 8257. The highest
    // jewel, 378, becomes 114 and still fits below bit 13.
    var(game::jewel_equ_idx_tbl[at(chr)] + entry) = static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }
  // How many numbers were drawn since `before` was copied (up to 8).
  int draws_since(GameLib& before) {
    // The copy is stepped until all four state words match the live generator, and the number of
    // steps is the answer. This uses the copy up, so one copy serves one question. More than eight
    // draws end in -1, which equals no expected count.
    for (int n = 0; n <= 8; ++n) {
      if (before.srnd_x == app().srnd_x && before.srnd_y == app().srnd_y && before.srnd_z == app().srnd_z &&
          before.srnd_w == app().srnd_w)
        return n;
      game::srnd(before);
    }
    return -1;
  }
  // One status slot of one combatant, gathered from the three counter tables. The defaulted
  // comparison lets a single EXPECT_EQ check all three numbers, so a wrong end cannot hide behind
  // a right start.
  struct Slot {
    int32_t counter, first, last;
    bool operator==(const Slot&) const = default;
  };
  Slot slot(int idx, int s) {
    // All three tables are indexed by combatant first and status slot second; the braces fill
    // counter, first and last in that order.
    return {app().btl_chr_stat_counter[at(idx)][at(s)], app().btl_stat_chk_start_cnt[at(idx)][at(s)],
            app().btl_stat_chk_max_cnt[at(idx)][at(s)]};
  }
  std::unique_ptr<GameLib> app_;
};

// Scripts can leave any number in a weapon or armour slot: only a number of
// the slot's own kind reads as equipment, and only it indexes the tables.
TEST_F(EquipEffects, WeaponAndArmourSlotsOutsideTheirKindCountAsEmpty) {
  // The same value goes into both slots, so each row also shows that the other kind is refused.
  // The tables start at the first number of their kind: weapon 197 reads entry 197 - 90 = 107,
  // armour 256 reads entry 256 - 198 = 58.
  const struct {
    int16_t value;
    int32_t wep, wep_str;  // read from the weapon slot
    int32_t amr, amr_def;  // read from the armour slot
  } cases[] = {
      {-1, -1, 0, -1, 0},
      {89, -1, 0, -1, 0},
      {90, 90, game::wep_str_tbl[0], -1, 0},
      {197, 197, game::wep_str_tbl[107], -1, 0},
      {198, -1, 0, 198, game::amr_def_tbl[0]},  // an armour in the weapon slot adds no attack
      {256, -1, 0, 256, game::amr_def_tbl[58]},
      {257, -1, 0, -1, 0},
      {361, -1, 0, -1, 0},
      {32767, -1, 0, -1, 0},
      {-32768, -1, 0, -1, 0},
  };
  // Character 3 stands in slot 0 on purpose: the _get functions take the character, 3, while
  // chr_wep_chk and chr_amr_chk take the combatant, 0. Mixing the two up would show here.
  member(0, 3);
  for (const auto& c : cases) {
    var(sv::kWeapon + 3) = c.value;
    var(sv::kArmour + 3) = c.value;
    EXPECT_EQ(game::chr_wep_no_get(app(), 3), c.wep) << c.value;
    EXPECT_EQ(game::chr_wep_str_get(app(), 3), c.wep_str) << c.value;
    EXPECT_EQ(game::chr_amr_no_get(app(), 3), c.amr) << c.value;
    EXPECT_EQ(game::chr_amr_def_get(app(), 3), c.amr_def) << c.value;
    // The tests asked for the slot's own number.
    EXPECT_EQ(game::chr_wep_chk(app(), 0, c.value), c.wep >= 0) << c.value;
    // The number asked for is the very one in the slot, so equality alone would answer yes in each
    // row. For -1 or 257 the answer must still be no, which shows that the range of the kind is
    // checked too.
    EXPECT_EQ(game::chr_amr_chk(app(), 0, c.value), c.amr >= 0) << c.value;
    EXPECT_EQ(game::all_chr_wep_chk(app(), c.value), c.wep >= 0 ? 1 : 0) << c.value;
    EXPECT_EQ(game::all_amr_soubi_chk(app(), c.value), c.amr >= 0 ? 1 : 0) << c.value;
  }
  // Characters run 0-7. A number outside reads as one with empty slots, -1 for the item and 0 for
  // its value, rather than indexing the save variables.
  for (const int32_t chr : {-1, 8, 300}) {
    EXPECT_EQ(game::chr_wep_no_get(app(), chr), -1);
    EXPECT_EQ(game::chr_amr_def_get(app(), chr), 0);
  }
}

TEST_F(EquipEffects, EnemiesNeverWieldAndWearOnlyOutsideTheBattleLoop) {
  // EquipEffects slot 2 holds a member beyond the two who fight; index 2 is the
  // first enemy.
  member(0, 0, game::wep_durandal, game::amr_eco_armor);
  member(1, 1);
  // Written directly, because member(2, 2) would raise the party size to 3 and turn index 2 from
  // the first enemy into a party member.
  var(sv::kPartyOrder + 2) = 2;
  var(sv::kWeapon + 2) = game::wep_durandal;
  var(sv::kArmour + 2) = game::amr_eco_armor;
  // Phase 34 is the one in which index 2 is judged as an enemy and wears nothing. In 76 and 47 the
  // armour test goes by the party slot and finds character 2's armour, while the weapon test stays
  // false in each phase. Index 1 is a fighter with empty slots.
  const struct {
    int32_t phase;
    int32_t idx;
    bool wep, amr;
  } cases[] = {
      {34, 0, true, true},  {34, 1, false, false},  {34, 2, false, false}, {34, 10, false, false},
      {76, 2, false, true},  // set-up: the armour test reads party slot 2
      {47, 2, false, true}, {76, -1, false, false}, {76, 6, false, false}, {76, 11, false, false},
  };
  for (const auto& c : cases) {
    app().gamPha = c.phase;
    EXPECT_EQ(game::chr_wep_chk(app(), c.idx, game::wep_durandal), c.wep) << c.phase << " " << c.idx;
    EXPECT_EQ(game::chr_amr_chk(app(), c.idx, game::amr_eco_armor), c.amr) << c.phase << " " << c.idx;
  }
  // Out of battle no one fights, so no one wields.
  app().btl_ply_max = 0;
  EXPECT_FALSE(game::chr_wep_chk(app(), 0, game::wep_durandal));
}

TEST_F(EquipEffects, CountsEveryPartySlotUpToThePartySize) {
  // The constructor left -1 in every party slot, so there is no character whose weapon could be
  // counted.
  EXPECT_EQ(game::all_chr_wep_chk(app(), game::wep_metal_blade), 0);  // empty party
  member(0, 0, game::wep_metal_blade, game::amr_white_apron);
  member(1, 4, game::wep_metal_blade);
  member(2, 2, game::wep_jagged_tail, game::amr_white_apron);
  EXPECT_EQ(game::all_chr_wep_chk(app(), game::wep_metal_blade), 2);
  EXPECT_EQ(game::all_amr_soubi_chk(app(), game::amr_white_apron), 2);
  // The sixth member counts although only five fight.
  var(sv::kPartyOrder + 3) = 5;
  // The party size is still 3 from member(2, ...). The blade in slot 5 raises the count from 2 to
  // 3 all the same, so the count follows the party order and not the number who fight.
  var(sv::kPartyOrder + 4) = 6;
  var(sv::kPartyOrder + 5) = 7;
  var(sv::kWeapon + 7) = game::wep_metal_blade;
  EXPECT_EQ(game::all_chr_wep_chk(app(), game::wep_metal_blade), 3);
  // A slot holding no character wields nothing.
  var(sv::kPartyOrder + 5) = 9;
  // Character 7 still has its blade, but no party slot leads to it any more, and 9 is past the
  // last character. The count falls back from 3 to 2.
  EXPECT_EQ(game::all_chr_wep_chk(app(), game::wep_metal_blade), 2);
}

// ----------------------------------------------------- start-of-battle

TEST_F(EquipEffects, FlyingJewelFloatsFromTheStartWithoutADraw) {
  member(0, 1);
  jewel(1, 0, game::jwl_flying);
  // A copy of the whole work record from before the call; draws_since compares its generator with
  // the live one afterwards.
  const auto before = std::make_unique<GameLib>(app());
  game::jskill_chk(app(), 0);
  EXPECT_NE(app().btl_chr_flg2[0] & game::flg2_float, 0);
  EXPECT_NE(app().btl_chr_stat[0] & game::stat_float, 0);
  EXPECT_EQ(slot(0, game::kStatSlotFloat), (Slot{0, 5, 5}));
  // This counter is kept by character, so it is found at 1, while the flags and the status slot
  // above are kept by combatant and are found at 0.
  EXPECT_EQ(var(sv::kFloatCounter + 1), 150);
  // Floating is flagged in the second flag word only; the first must stay untouched.
  EXPECT_EQ(app().btl_chr_flg[0], 0);
  EXPECT_EQ(draws_since(*before), 0);
}

TEST_F(EquipEffects, ParameterJewelsStartOneCountdownOfTwoToFourTurns) {
  // Either jewel alone and both together. With both, one countdown and one draw are still
  // expected, not two.
  const std::initializer_list<int32_t> boards[] = {
      {game::jwl_parameter1}, {game::jwl_parameter2}, {game::jwl_parameter1, game::jwl_parameter2}};
  member(0, 2);
  for (const auto& board : boards) {
    // The board and the results of the previous row are wiped, so the checks below can only be met
    // by the call of this round.
    for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[2] + e) = -1;
    app().btl_chr_flg[0] = 0;
    app().btl_stat_chk_start_cnt[0].fill(0);
    app().btl_stat_chk_max_cnt[0].fill(0);
    int e = 0;
    for (const int32_t j : board) jewel(2, e++, j);
    auto before = std::make_unique<GameLib>(app());
    // A second copy makes the draw ahead of time, and its value tells what the call must produce:
    // a draw of 7 gives 7 % 3 + 2 = 3 turns. It is separate from `before`, which has to stay
    // unadvanced for draws_since.
    auto probe = std::make_unique<GameLib>(app());
    const int32_t turns = game::srnd(*probe) % 3 + 2;
    game::jskill_chk(app(), 0);
    EXPECT_EQ(draws_since(*before), 1) << board.size();
    EXPECT_NE(app().btl_chr_flg[0] & game::flg_death_count, 0);
    EXPECT_EQ(slot(0, game::kStatSlotDeathCount), (Slot{0, turns, turns})) << board.size();
  }
}

TEST_F(EquipEffects, ArenaCourseElevenStartsAFiveTurnCountdown) {
  // The rows that start the countdown all give cup * 3 + level = 11: 9 + 2, 6 + 5 and -3 + 14. Cup
  // 3 with level 1 gives 10 and starts nothing, and neither does the right sum while no arena is
  // running.
  const struct {
    int8_t running;
    int16_t cup, level;
    bool countdown;
  } cases[] = {{1, 3, 2, true}, {1, 2, 5, true}, {1, 3, 1, false}, {0, 3, 2, false}, {1, -1, 14, true}};
  member(0, 0);
  for (const auto& c : cases) {
    app().btl_chr_flg[0] = 0;
    // Cleared for each row so that the 5 of a row with a countdown cannot be taken for the result
    // of the next row, which may expect 0.
    app().btl_stat_chk_start_cnt[0][17] = 0;
    app().scr_flg[at(game::save_flag::kArenaRunning)] = c.running;
    var(sv::kArenaCup) = c.cup;
    var(sv::kArenaLevel) = c.level;
    game::jskill_chk(app(), 0);
    EXPECT_EQ((app().btl_chr_flg[0] & game::flg_death_count) != 0, c.countdown) << c.cup << " " << c.level;
    EXPECT_EQ(slot(0, game::kStatSlotDeathCount).first, c.countdown ? 5 : 0);
  }
}

TEST_F(EquipEffects, AuroraShawlReflectsFromTheStart) {
  member(0, 0);
  member(1, 3, game::wep_durandal, game::amr_aurora_shawl);
  app().gamPha = 76;
  game::jskill_chk(app(), 1);
  // The comparison is with the whole flag word, so neither the weapon nor anything else may add a
  // second flag. The reflect slot has different ends, 4 and 6, unlike the floating slot with 5 and
  // 5.
  EXPECT_EQ(app().btl_chr_flg[1], game::flg_reflect);
  EXPECT_EQ(slot(1, game::kStatSlotReflect), (Slot{0, 4, 6}));
  // The member beside it, without equipment, gets nothing.
  game::jskill_chk(app(), 0);
  EXPECT_EQ(app().btl_chr_flg[0], 0);
  EXPECT_EQ(app().btl_chr_flg2[0], 0);
  EXPECT_EQ(app().btl_chr_stat[0], 0);
  EXPECT_EQ(slot(0, game::kStatSlotReflect), (Slot{0, 0, 0}));
}

TEST_F(EquipEffects, EnemiesTakeTheirEffectsFromTheMonsterFlags) {
  // Each single bit is tried first, then together: 0x503C is 0x4000 + 0x1000 + 0x20 + 0x10 + 0x8 +
  // 0x4, and its results are the sum of the single rows. Bit 0x4 adds nothing, as the last row
  // shows as well.
  const struct {
    int32_t mon;
    int32_t flg, flg2, stat;
    Slot reflect, fly;
  } cases[] = {
      {0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
      {0x10, 0, game::flg2_two_actions, 0, {0, 0, 0}, {0, 0, 0}},
      {0x1000, 0, game::flg2_float, game::stat_float, {0, 0, 0}, {0, 99, 99}},
      {0x20, game::flg_reflect, 0, 0, {0, 4, 6}, {0, 0, 0}},
      {0x8, 0, game::flg2_hit_ailment, 0, {0, 0, 0}, {0, 0, 0}},
      {0x4000, 0, game::flg2_mon_trait, 0, {0, 0, 0}, {0, 0, 0}},
      {0x503C,
       game::flg_reflect,
       game::flg2_two_actions | game::flg2_float | game::flg2_hit_ailment | game::flg2_mon_trait,
       game::stat_float,
       {0, 4, 6},
       {0, 99, 99}},
      {0x1 | 0x4 | 0x100 | 0x400, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},  // bits with no start effect
  };
  // The party slot of the enemy's index carries everything a party member
  // could start with: an enemy wears none of it.
  member(0, 0);
  // Written directly to keep the party size at 1. Index 1 is then the first enemy, although party
  // slot 1 holds a fully equipped character.
  var(sv::kPartyOrder + 1) = 1;
  var(sv::kArmour + 1) = game::amr_aurora_shawl;
  jewel(1, 0, game::jwl_flying);
  jewel(1, 1, game::jwl_parameter1);
  app().btl_esc_flg = false;  // the monster data's lengths are never shortened
  for (const auto& c : cases) {
    // Phase 76 is the harder one: there the armour test answers by party slot even for an enemy's
    // index, so the shawl would be found if the enemy's start effects asked for it.
    for (const int32_t phase : {76, 34}) {
      app().gamPha = phase;
      app().battle_flg = phase == 34;
      game::btl_chr_clear(app(), 1);
      // The second flag word is reset by hand, so bits set by the previous row are not counted for
      // this one.
      app().btl_chr_flg2[1] = 0;
      // The enemy's data row is its index less the party size, 1 - 1 = 0, and column 21 holds its
      // flags.
      app().monster_dat_tbl[0][21] = c.mon;
      auto before = std::make_unique<GameLib>(app());
      game::jskill_chk(app(), 1);
      EXPECT_EQ(app().btl_chr_flg[1], c.flg) << c.mon;
      EXPECT_EQ(app().btl_chr_flg2[1], c.flg2) << c.mon;
      EXPECT_EQ(app().btl_chr_stat[1], c.stat) << c.mon;
      EXPECT_EQ(slot(1, game::kStatSlotReflect), c.reflect) << c.mon;
      EXPECT_EQ(slot(1, game::kStatSlotFloat), c.fly) << c.mon;
      EXPECT_EQ(slot(1, game::kStatSlotDeathCount), (Slot{0, 0, 0})) << c.mon;
      // The flying jewel of character 1 would have set this counter to a value above 0, and the
      // parameter jewel would have made one draw. Both stay at 0, so the board was not read for
      // the enemy.
      EXPECT_EQ(var(sv::kFloatCounter + 1), 0);
      EXPECT_EQ(draws_since(*before), 0);
    }
  }
}

TEST_F(EquipEffects, RunAgainForAReturningCombatantTheEffectsRestart) {
  member(0, 1);
  jewel(1, 0, game::jwl_flying);
  // With a party of one, combatant 2 is the second enemy and takes its flags from data row 1.
  app().monster_dat_tbl[1][21] = game::mon_flg_float | game::mon_flg_reflect;
  game::jskill_chk(app(), 0);
  game::jskill_chk(app(), 2);
  // Both are knocked out and cleared, their slots half run; back in, they
  // start over.
  for (const int idx : {0, 2}) {
    game::btl_chr_clear(app(), idx);
    // Set after the clearing, so only the call that follows can bring the counter back to 0, as
    // the slots below expect.
    app().btl_chr_stat_counter[at(idx)][game::kStatSlotFloat] = 3;
    game::jskill_chk(app(), idx);
    EXPECT_NE(app().btl_chr_stat[at(idx)] & game::stat_float, 0) << idx;
  }
  EXPECT_EQ(slot(0, game::kStatSlotFloat), (Slot{0, 5, 5}));
  EXPECT_EQ(slot(2, game::kStatSlotFloat), (Slot{0, 99, 99}));
  EXPECT_EQ(slot(2, game::kStatSlotReflect), (Slot{0, 4, 6}));
}

TEST_F(EquipEffects, IndexesOutsideTheCombatantsChangeNothing) {
  member(0, 0, game::wep_durandal, game::amr_aurora_shawl);
  jewel(0, 0, game::jwl_flying);
  app().btl_ply_max = 4;  // enemy slots 0-5 are combatants 4-9: 10 has no data row
  // Every row carries the full set of flags, so an index that wrongly reached any data row would
  // leave marks in the arrays compared below.
  for (auto& row : app().monster_dat_tbl) row[21] = 0x503C;
  const auto before = std::make_unique<GameLib>(app());
  for (const int32_t idx : {-1, 10, 11, 1000, -1000}) game::jskill_chk(app(), idx);
  EXPECT_EQ(app().btl_chr_flg, before->btl_chr_flg);
  EXPECT_EQ(app().btl_chr_flg2, before->btl_chr_flg2);
  EXPECT_EQ(app().btl_chr_stat, before->btl_chr_stat);
  EXPECT_EQ(app().btl_stat_chk_max_cnt, before->btl_stat_chk_max_cnt);
  // The save variables are compared as a whole, which includes the floating counters that the
  // flying jewel of character 0 would change.
  EXPECT_EQ(app().scr_hensu, before->scr_hensu);
}

}  // namespace
