// Friends joining a blow and their strikes, the combo count, the
// counterattack of the one struck and the follow-up of a member who felled
// its target.  Every case scripts the random numbers and checks that
// exactly those were drawn.
#include "battle/scene/combos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/jewel_tables.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;
namespace bpha = game::bpha;
using game::GameLib;

using game::at;

// A hit roll that neither misses nor is critical: two numbers.
constexpr int32_t kHits = 99;

// Three members (characters 0, 2 and 3 as combatants 0-2, areas 0-2)
// against two enemies (combatants 3 and 4, areas 9 and 10), everyone STR,
// MND and DEF 100, VIT and MDEF 50, 1,000 of 1,000 HP, wearing nothing; a
// manual battle with effects on, member 0 acting on enemy 3.
struct Fight {
  // Sets the baseline that a case then changes, so a setup must run after construction and
  // overrides what is written here. Party, weapon, armour and jewel entries start at -1, which
  // leaves them empty, and jewel() later fills the first entry of one board.
  Fight() {
    auto& a = app();
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
    for (int c = 0; c < sv::kCharacterCount; ++c) var(sv::kWeapon + c) = var(sv::kArmour + c) = -1;
    for (int c = 0; c < game::kJewelBoards; ++c)
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[at(c)] + e) = -1;
    // Combatant number and character number differ from here on: member 1 is character 2 and
    // member 2 is character 3. Weapons, armour and jewel boards go by character, while HP, flags
    // and status go by combatant.
    const int chars[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) var(sv::kPartyOrder + i) = static_cast<int16_t>(chars[i]);
    a.battle_flg = true;
    a.gamPha = pha::kBattle;
    a.btl_ply_max = 3;
    a.btl_emy_max = 2;
    a.btl_chr_max = 5;
    for (size_t c = 0; c < 5; ++c) {
      a.btl_chr_str[c] = a.btl_chr_mnd[c] = a.btl_chr_def[c] = 100;
      a.btl_chr_vit[c] = a.btl_chr_mdef[c] = 50;
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 1000;
      a.btl_chr_sp[c] = a.btl_chr_sp_write[c] = 100;
      // The enemies skip areas 3 to 8: combatant 3 gets 6 + 3 = 9 and combatant 4 gets 10. The
      // area table below must agree with this, its entry 0 naming the enemy in area 9 and entry 1
      // the one in area 10.
      a.btl_chr_area[c] = static_cast<int16_t>(c < 3 ? c : 6 + c);
    }
    a.area_emy_idx_tbl.fill(-1);
    a.area_emy_idx_tbl[0] = 3;
    a.area_emy_idx_tbl[1] = 4;
    a.skl_fast_area = 9;
    a.btl_esc_flg = true;
    a.leader_kouka = -1;
    a.dam_req_idx = -1;
    a.sys_save[game::sys_byte::kBattleEffects] = 1;
    // Zero is a valid combatant, so clearing the rows is not enough: without the -1 in kChr,
    // numbers(0) would take each unused row for a damage text on member 0.
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    game::dam_sound_reset(gs(), a);
    game::btl_chr_motion_req_reset(a);
    // The head of the queue is the acting combatant. The counterattack cases put enemy 3 here
    // instead to turn the roles round.
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.btl_com_dat = 1;
    a.btl_effect = 13;
    a.skillIdxSta = 0;
    a.Attack_Target = 3;
    a.keep_Target = -1;
    a.btl_pha = bpha::kAftermath;
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }
  // Jewel `item` on the board of the member in party slot `slot`.
  void jewel(int slot, int32_t item) {
    const int chr = var(sv::kPartyOrder + slot);
    // The entry packs the jewel as its offset from 264 in bits 6 and up, with bit 13 set and the
    // low six bits zero. Item 344 gives 80 << 6 = 5120, plus 8192 = 13312. The offset must stay
    // below 128 or it runs into bit 13. A second call for the same slot replaces the first jewel.
    var(game::jewel_equ_idx_tbl[at(chr)]) = static_cast<int16_t>(0 | (item - 264) << 6 | 1 << 13);
  }
  // Member `u` has joined the blow on `tag`, its own roll hit or not.
  void joined(int32_t u, int32_t tag, bool hit) {
    // Writes by hand what renkei_set() would leave behind, so that a strike test needs no numbers
    // for the join and hit rolls. The flag is or-ed in to keep the others the member has.
    app().btl_chr_flg2[at(u)] |= game::flg2_combo_joined;
    app().renkei_atk_chr_idx[at(u)] = static_cast<int8_t>(tag);
    app().renkei_atk_hit_flg[at(u)] = hit;
  }
  // The move requests of combatant `c` as (time, wait), shadow moves apart.
  std::vector<std::pair<int, int>> moves(int32_t c, bool shadow = false) {
    // Rows come back in table order, which the expected lists rely on. Column 4 is 1 for a
    // shadow's move; comparing that test with the argument selects either kind, never both.
    std::vector<std::pair<int, int>> v;
    for (const auto& row : app().btl_chr_trans_req)
      if (row[0] == c && (row[4] == 1) == shadow) v.emplace_back(row[1], row[2]);
    return v;
  }
  // Damage-text slots on `c` as (value, wait), in slot order.
  std::vector<std::pair<int, int>> numbers(int32_t c) {
    std::vector<std::pair<int, int>> v;
    // The two tables run in parallel: slot s has its combatant and wait in one and its value in
    // the other.
    for (size_t s = 0; s < app().req_dam_tbl.size(); ++s)
      if (app().req_dam_tbl[s][game::dam_col::kChr] == c)
        v.emplace_back(app().req_dam_tbl_num[s], app().req_dam_tbl[s][game::dam_col::kWait]);
    return v;
  }
  // Gives the timers in slot order. Only -1 marks a free slot; a timer of 0 is a real request and
  // is kept.
  std::vector<int> sound_timers() {
    std::vector<int> v;
    for (int16_t t : gs().shared_data->req_dam_sound)
      if (t != -1) v.push_back(t);
    return v;
  }
  // Member `u`'s plain physical damage on `tag` when the spread draws `draw`.
  int32_t plain_damage(int32_t u, int32_t tag, int32_t draw) {
    // The damage is worked out by the game itself, so the expected values follow its formula. It
    // has a script of its own with one number, which is why the test calls it before setting up
    // the script for the strike.
    test::ScriptedSrnd s(app(), {draw});
    return game::btl_damage_get(gs(), app(), u, tag, 0);
  }

  test::HeadlessGame g;
};

// The random numbers of a table row, scripted for as long as it lives.
struct Draws {
  // The list is moved into the member first, since the script points into that storage and the
  // game in turn points at the script. Both must stay where they are while numbers are drawn.
  Draws(GameLib& app, std::vector<int32_t> v) : a(app), values(std::move(v)) {
    script.values = values.data();
    script.count = values.size();
    a.srnd_script = &script;
  }
  // Detaches the script so that the game keeps no pointer into a dead object. Declare a Draws
  // after its Fight: it is then destroyed first, while the game it refers to still exists.
  ~Draws() { a.srnd_script = nullptr; }
  // A copy would still point at the first object's numbers, and whichever of the two died first
  // would detach the script under the other.
  Draws(const Draws&) = delete;
  Draws& operator=(const Draws&) = delete;
  // Both halves are needed: next falls short of count when too few numbers were drawn, and overrun
  // counts those asked for beyond the end. With an empty list this is true only if nothing was
  // drawn.
  bool all_drawn() const { return script.overrun == 0 && script.next == script.count; }
  GameLib& a;
  std::vector<int32_t> values;
  game::SrndScript script{};
};

// ------------------------------------------------------------ combo joins

struct JoinCase {
  const char* what;
  std::function<void(Fight&)> setup;
  std::vector<int32_t> draws;
  std::vector<int32_t> joiners;
};

// A friend who may join draws one chance number, and only if it is below 50 the two of its hit
// roll. One who may not join draws nothing, so a wrong exclusion shows up in the draws as well as
// in the flags.
TEST(ComboJoin, FriendsWithTheFollowJewelJoinAtFiftyPercentEach) {
  const auto both = [](Fight& f) {
    f.jewel(1, game::jwl_follow);
    f.jewel(2, game::jwl_follow);
  };
  // In the first row 49 lets member 1 in and two 99s make its hit roll, then 0 and two more 99s do
  // the same for member 2. In the second row 50 fails and costs no hit roll, so the 49 is already
  // member 2's chance.
  const JoinCase cases[] = {
      {"both roll 49", both, {49, kHits, kHits, 0, kHits, kHits}, {1, 2}},
      {"the first rolls 50", both, {50, 49, kHits, kHits}, {2}},
      {"neither joins", both, {50, 99}, {}},
      {"no jewel, no roll", [](Fight& f) { f.jewel(2, game::jwl_follow); }, {49, kHits, kHits}, {2}},
      {"paralysed, no roll",
       [&](Fight& f) {
         both(f);
         f.app().btl_chr_stat[1] = game::stat_paralysis;
       },
       {49, kHits, kHits},
       {2}},
      {"turned away, no roll",
       [&](Fight& f) {
         both(f);
         f.app().btl_chr_vector[2] = 1;
       },
       {49, kHits, kHits},
       {1}},
      {"fallen, no roll",
       [&](Fight& f) {
         both(f);
         f.app().btl_chr_hp[1] = 0;
       },
       {49, kHits, kHits},
       {2}},
      {"the actor's own jewel never makes it join itself",
       [&](Fight& f) { f.jewel(0, game::jwl_follow); },
       {},
       {}},
  };
  for (const JoinCase& c : cases) {
    Fight f;
    c.setup(f);
    // Set beforehand so that the check below can see it being cleared when someone joins and kept
    // when nobody does.
    f.app().btl_chr_flg[0] = game::flg_stepped_forward;
    Draws s(f.app(), c.draws);
    const int32_t n = game::renkei_set(f.gs(), f.app(), 3);
    EXPECT_TRUE(s.all_drawn()) << c.what;
    EXPECT_EQ(n, static_cast<int32_t>(c.joiners.size())) << c.what;
    // Starts at 1 because the actor gets the same joined flag without being counted in the result;
    // it is checked separately below.
    for (int32_t u = 1; u < 3; ++u) {
      const bool in = std::find(c.joiners.begin(), c.joiners.end(), u) != c.joiners.end();
      EXPECT_EQ((f.app().btl_chr_flg2[at(u)] & game::flg2_combo_joined) != 0, in)
          << c.what << " member " << u;
      if (in) {
        EXPECT_EQ(f.app().renkei_atk_chr_idx[at(u)], 3) << c.what;
      }
    }
    // The actor leads the combo from the screen rather than its step.
    const bool any = !c.joiners.empty();
    EXPECT_EQ((f.app().btl_chr_flg2[0] & game::flg2_combo_joined) != 0, any) << c.what;
    EXPECT_EQ((f.app().btl_chr_flg[0] & game::flg_stepped_forward) == 0, any) << c.what;
    EXPECT_TRUE(f.app().attack_hit_flg) << c.what;
  }
}

TEST(ComboJoin, JoinersSetOffSixAndTwelveFramesAfterTheActorOnlyWithEffectsShown) {
  for (bool auto_battle : {false, true}) {
    Fight f;
    f.jewel(1, game::jwl_follow);
    f.jewel(2, game::jwl_follow);
    f.app().btl_auto_flg = auto_battle;
    f.app().atk_btl_wait = 0;
    // The same six numbers serve both runs: auto battle drops the motions but not the rolls.
    test::ScriptedSrnd s(f.app(), {0, kHits, kHits, 0, kHits, kHits});
    EXPECT_EQ(game::renkei_set(f.gs(), f.app(), 3), 2);
    EXPECT_TRUE(s.all_drawn());
    using M = std::vector<std::pair<int, int>>;
    // Each pair is a move of 5 frames and its wait, 6 for the first joiner and 12 for the second.
    // Effects are on in the fixture, so auto battle alone empties the lists.
    const M first = auto_battle ? M{} : M{{5, 6}};
    const M second = auto_battle ? M{} : M{{5, 12}};
    EXPECT_EQ(f.moves(1), first) << auto_battle;
    EXPECT_EQ(f.moves(2), second) << auto_battle;
    EXPECT_EQ(f.app().atk_btl_wait, 0) << "the actor's own wait is kept";
  }
}

TEST(ComboJoin, AJoinersCriticalIsItsOwnAndTheActorsMovesToItsMark) {
  Fight f;
  f.jewel(1, game::jwl_follow);
  f.app().other_flg = 0x100;  // the actor's blow was critical
  // Member 1 joins, its roll hits but is not critical.
  test::ScriptedSrnd s(f.app(), {0, kHits, kHits});
  EXPECT_EQ(game::renkei_set(f.gs(), f.app(), 3), 1);
  EXPECT_TRUE(s.all_drawn());
  EXPECT_FALSE(f.app().renkei_atk_clr_flg[1]);
  // The critical mark leaves other_flg for the actor's own entry, where it can stand beside the
  // separate marks of the joiners.
  EXPECT_TRUE(f.app().renkei_atk_clr_flg[0]);
  EXPECT_EQ(f.app().other_flg & 0x100, 0);
}

// ---------------------------------------------------------- combo strikes

TEST(ComboStrikes, AJoinerStrikesWithSixtyPercentOfItsBlowAndCharacterTwoInTwoHalves) {
  struct Case {
    int32_t joiner;  // member 1 is character 2, member 2 character 3
    int strikes;
  };
  for (const Case c : {Case{2, 1}, Case{1, 2}}) {
    Fight f;
    // Drawn with 5, the same spread number the strike gets below, so that both start from an equal
    // blow. It is taken before joined() changes the member's state.
    const int32_t full = f.plain_damage(c.joiner, 3, 5);
    f.joined(c.joiner, 3, true);
    // One number is enough even for two strikes: the spread is drawn once for the blow, which is
    // then split.
    test::ScriptedSrnd s(f.app(), {5});
    EXPECT_TRUE(game::renkei_dam_set(f.gs(), f.app(), 3, 0));
    EXPECT_TRUE(s.all_drawn());
    // The order of the integer divisions matters. A blow of 105 would give 630 / 10 = 63 and then
    // 31 for each half, so the total is 62 and not 63; the kept damage is therefore compared with
    // each times strikes.
    const int32_t each = c.strikes == 2 ? full * 6 / 10 / 2 : full * 6 / 10;
    const auto n = f.numbers(3);
    ASSERT_EQ(n.size(), static_cast<size_t>(c.strikes)) << c.joiner;
    for (const auto& [value, wait] : n) EXPECT_EQ(value, -each) << c.joiner;
    EXPECT_EQ(f.app().dam_keep_tbl[3], each * c.strikes);
    EXPECT_EQ(f.app().skl_combo_num, c.strikes);
  }
}

TEST(ComboStrikes, StrikesFollowEachOtherSixFramesApartAfterEightOrThreeApartAfterSix) {
  struct Case {
    const char* what;
    bool effects, auto_battle;
    std::vector<int> waits;  // of the numbers; auto battle shows them at once
    std::vector<int> sounds;
  };
  // With effects on the numbers wait 8, 8 + 6 and 8 + 12 frames, and each sound comes 6 frames
  // before its number. With effects off the step is 3 from a start of 6, again with the sounds 6
  // earlier. Auto battle shows the numbers at once but still spreads the sounds by 3.
  const Case cases[] = {
      {"effects on", true, false, {8, 14, 20}, {2, 8, 14}},
      {"effects off", false, false, {6, 9, 12}, {0, 3, 6}},
      {"auto battle", true, true, {0, 0, 0}, {0, 3, 6}},
  };
  for (const Case& c : cases) {
    Fight f;
    f.app().sys_save[game::sys_byte::kBattleEffects] = c.effects ? 1 : 0;
    f.app().btl_auto_flg = c.auto_battle;
    f.joined(1, 3, true);  // character 2: two strikes
    f.joined(2, 3, true);
    // Two joiners draw two numbers, although they make three strikes between them.
    test::ScriptedSrnd s(f.app(), {5, 5});
    game::renkei_dam_set(f.gs(), f.app(), 3, 0);
    EXPECT_TRUE(s.all_drawn()) << c.what;
    std::vector<int> waits;
    for (const auto& [value, wait] : f.numbers(3)) waits.push_back(wait);
    EXPECT_EQ(waits, c.waits) << c.what;
    EXPECT_EQ(f.sound_timers(), c.sounds) << c.what;
    // Only with effects shown does a joiner hop back, after its last strike.
    const auto hops = f.moves(2);
    if (c.effects && !c.auto_battle) {
      // The hop is two moves of 5 frames end to end, the second waiting 18 + 5 = 23. The shadow
      // makes the same moves 2 frames later, at 20 and 25.
      EXPECT_EQ(hops, (std::vector<std::pair<int, int>>{{5, 18}, {5, 23}})) << c.what;
      EXPECT_EQ(f.moves(2, true), (std::vector<std::pair<int, int>>{{5, 20}, {5, 25}})) << c.what;
    } else {
      EXPECT_TRUE(hops.empty()) << c.what;
    }
  }
}

TEST(ComboStrikes, AMissedJoinerShowsAnEmptyNumberAndItsSoundButDealsNothing) {
  Fight f;
  f.joined(2, 3, false);
  f.joined(1, 4, true);  // joined against the other enemy: not this blow's
  // The single number is the missed joiner's: it draws its spread although it deals nothing, while
  // the one who joined against enemy 4 draws none.
  test::ScriptedSrnd s(f.app(), {5});
  EXPECT_FALSE(game::renkei_dam_set(f.gs(), f.app(), 3, 0));
  EXPECT_TRUE(s.all_drawn());
  EXPECT_EQ(f.numbers(3), (std::vector<std::pair<int, int>>{{0, 8}}));
  EXPECT_TRUE(f.numbers(4).empty());
  EXPECT_EQ(f.app().dam_keep_tbl[3], 0);
  EXPECT_EQ(f.app().over_kill_num[3], 0);
  EXPECT_EQ(f.app().skl_combo_num, 0);
  // The sound comes at 2 and the number at 8, just as for a first strike that hits, so a miss
  // keeps its place in the timing.
  EXPECT_EQ(f.sound_timers(), std::vector<int>{2});
}

TEST(ComboCount, RisesOneAHitThreeWithTheHitmanJewelAndStopsAt999) {
  struct Case {
    const char* what;
    int32_t idx;
    bool hitman;
    int16_t before, after;
  };
  // The third row shows the cap applied after the bonus: 998 + 3 = 1001 is cut to 999.
  const Case cases[] = {
      {"plain", 0, false, 0, 1},
      {"jewel 344", 0, true, 0, 3},
      {"jewel 344 near the cap", 0, true, 998, 999},
      {"at the cap", 0, false, 999, 999},
      {"an enemy has no jewels", 3, false, 10, 11},
  };
  for (const Case& c : cases) {
    Fight f;
    if (c.hitman) f.jewel(0, game::jwl_hitman);
    f.app().skl_combo_num = c.before;
    game::skl_combo_num_add(f.gs(), f.app(), c.idx);
    EXPECT_EQ(f.app().skl_combo_num, c.after) << c.what;
  }
  // A joiner's strike is credited to the one whose blow it joined.
  Fight f;
  // Only member 0 wears the jewel, though member 1 strikes. Two strikes at 3 each give 6; counted
  // by the striker's own jewels they would give 2.
  f.jewel(0, game::jwl_hitman);
  f.joined(1, 3, true);
  test::ScriptedSrnd s(f.app(), {5});
  game::renkei_dam_set(f.gs(), f.app(), 3, 0);
  EXPECT_EQ(f.app().skl_combo_num, 6) << "two strikes of character 2";
}

// ----------------------------------------------------------- counterattacks

struct CounterCase {
  const char* what;
  std::function<void(Fight&)> setup;
  bool counters;
};

TEST(Counterattack, TheMemberStruckAnswersByItsFlagsRageOrTheViolenceGear) {
  // The rows pair a reason to counter with something that may forbid it. Paralysis and sleep stop
  // Rage, confusion does not, and the counter-magic flag works only when the command is 2, magic.
  const CounterCase cases[] = {
      {"counter flag", [](Fight& f) { f.app().btl_chr_flg[1] |= game::flg_counter_every_hit; }, true},
      {"second counter flag", [](Fight& f) { f.app().btl_chr_flg[1] |= game::flg_counter_every_hit2; }, true},
      {"Rage", [](Fight& f) { f.app().btl_chr_stat[1] = game::stat_rage; }, true},
      {"formation 8", [](Fight& f) { f.app().btl_jinkei_type = game::jinkei_violence_gear; }, true},
      {"nothing", [](Fight&) {}, false},
      {"counter-magic flag against a blow",
       [](Fight& f) { f.app().btl_chr_flg[1] |= game::flg_counter_magic; }, false},
      {"counter-magic flag against magic",
       [](Fight& f) {
         f.app().btl_chr_flg[1] |= game::flg_counter_magic;
         f.app().btl_com_dat = 2;
       },
       true},
      {"Rage while paralysed",
       [](Fight& f) { f.app().btl_chr_stat[1] = game::stat_rage | game::stat_paralysis; }, false},
      {"Rage while asleep", [](Fight& f) { f.app().btl_chr_stat[1] = game::stat_rage | game::stat_sleep; },
       false},
      {"Rage while confused",
       [](Fight& f) { f.app().btl_chr_stat[1] = game::stat_rage | game::stat_confusion; }, true},
      {"never counters",
       [](Fight& f) {
         f.app().btl_chr_stat[1] = game::stat_rage;
         f.app().btl_chr_flg[1] |= game::flg_never_counter;
       },
       false},
      {"a counter already runs",
       [](Fight& f) {
         f.app().btl_chr_stat[1] = game::stat_rage;
         f.app().other_flg = 0x8;
       },
       false},
  };
  for (const CounterCase& c : cases) {
    Fight f;
    // Effect 20 and the enemy at the head of the queue differ from what a member's counter leaves,
    // so the later checks on effect 13 and user 1 prove a change.
    f.app().btl_act_que_tbl[0] = 3;  // enemy 3 struck member 1
    f.app().Attack_Target = 1;
    f.app().btl_effect = 20;
    c.setup(f);
    // A counter makes its hit roll at once, two numbers; when none follows, nothing may be drawn.
    Draws s(f.app(), c.counters ? std::vector<int32_t>{kHits, kHits} : std::vector<int32_t>{});
    game::btl_tuigeki_chk(f.gs(), f.app(), 1);
    EXPECT_TRUE(s.all_drawn()) << c.what;
    const auto& a = f.app();
    // Phase 5 is the aftermath the fixture starts in, so it means that nothing was begun; 4 is the
    // action phase, entered again for the counter.
    EXPECT_EQ(a.btl_pha, c.counters ? 4 : 5) << c.what;
    // In the last case the setup itself raises 0x8 and it must stay up although no new counter
    // starts. The case is found by its label, so renaming it there means renaming it here.
    EXPECT_EQ((a.other_flg & 0x8) != 0, c.counters || std::string_view(c.what) == "a counter already runs")
        << c.what;
    if (!c.counters) continue;
    EXPECT_EQ(a.btl_counter_use_idx, 1) << c.what;
    EXPECT_EQ(a.btl_effect, 13) << c.what;
    // The counter is a plain attack whatever it answers: the magic case set the command to 2 and
    // must find it back at 1.
    EXPECT_EQ(a.btl_com_dat, 1) << c.what;
    EXPECT_TRUE(a.nor_atk_hit_flg[3]) << c.what;
    EXPECT_NE(a.btl_chr_flg[1] & game::flg_stepped_forward, 0) << c.what;
    EXPECT_EQ(a.btlaniTime, 15) << c.what;
    EXPECT_EQ(a.atk_btl_wait, 0) << c.what;
  }
}

TEST(Counterattack, AnEnragedEnemyStrikesBackAtTheMember) {
  for (bool auto_battle : {false, true}) {
    Fight f;
    f.app().btl_auto_flg = auto_battle;
    f.app().btl_chr_stat[3] = game::stat_rage;
    // Raised so that the counter has something to clear; the fixture leaves the member without it.
    f.app().btl_chr_flg[0] |= game::flg_stepped_forward;
    test::ScriptedSrnd s(f.app(), {kHits, kHits});
    game::btl_tuigeki_chk(f.gs(), f.app(), 3);
    EXPECT_TRUE(s.all_drawn());
    const auto& a = f.app();
    EXPECT_EQ(a.btl_pha, bpha::kAction);
    EXPECT_EQ(a.btl_effect, 20);
    EXPECT_EQ(a.btl_counter_use_idx, 3);
    // Auto battle shortens both timers, 4 to 2 and 15 to 9, but the counter and its rolls stay the
    // same.
    EXPECT_EQ(a.btlemyTime, auto_battle ? 2 : 4);
    EXPECT_EQ(a.btlaniTime, auto_battle ? 9 : 15);
    EXPECT_EQ(a.btl_chr_flg[0] & game::flg_stepped_forward, 0) << "the member stops where it stood";
    EXPECT_TRUE(a.nor_atk_hit_flg[0]);
  }
}

// ------------------------------------------------------------ follow-ups

struct FollowCase {
  const char* what;
  std::function<void(Fight&)> setup;
  std::vector<int32_t> draws;
  bool follows;
};

TEST(FollowUp, TheNextJewelAttacksAgainAfterAFellingBlowWhileAnEnemyStands) {
  const auto felled = [](Fight& f) {
    f.jewel(0, game::jwl_next);
    // Both HP values go to zero together, as the fixture also sets them together.
    f.app().btl_chr_hp[3] = f.app().btl_chr_hp_write[3] = 0;
  };
  // The chance roll; then the new attack's hit roll and its weapon-spell roll.
  const std::vector<int32_t> follow{99, kHits, kHits, 99};
  // The chance number is drawn once the target has fallen, even with no jewel worn or no enemy
  // left to attack. A target still standing, a follow-up already made (0x20) or a fallen actor
  // (0x10) ends the check before any draw.
  const FollowCase cases[] = {
      {"felled with the jewel", felled, follow, true},
      {"no jewel", [](Fight& f) { f.app().btl_chr_hp[3] = f.app().btl_chr_hp_write[3] = 0; }, {0}, false},
      {"the target still stands", [](Fight& f) { f.jewel(0, game::jwl_next); }, {}, false},
      {"the last enemy fell",
       [&](Fight& f) {
         felled(f);
         f.app().btl_chr_hp[4] = f.app().btl_chr_hp_write[4] = 0;
       },
       {0},
       false},
      {"a follow-up already ran",
       [&](Fight& f) {
         felled(f);
         f.app().other_flg = 0x20;
       },
       {},
       false},
      {"the actor fell",
       [&](Fight& f) {
         felled(f);
         f.app().other_flg = 0x10;
       },
       {},
       false},
  };
  for (const FollowCase& c : cases) {
    Fight f;
    c.setup(f);
    Draws s(f.app(), c.draws);
    game::btl_tuigeki_chk(f.gs(), f.app(), 3);
    EXPECT_TRUE(s.all_drawn()) << c.what;
    const auto& a = f.app();
    EXPECT_EQ(a.btl_pha, c.follows ? 4 : 5) << c.what;
    if (!c.follows) continue;
    // The mask covers the follow-up mark 0x20 and the counter mark 0x8, so this asks for the first
    // and also that the new attack does not pass for a counter.
    EXPECT_EQ(a.other_flg & 0x28, 0x20) << c.what;
    EXPECT_EQ(a.Attack_Target, 4) << "the standing enemy is the default target";
    EXPECT_EQ(a.btl_effect, 13) << c.what;
    EXPECT_NE(a.btl_chr_flg[0] & game::flg_stepped_forward, 0) << c.what;
    // The hit result is stored under the new target, 4, and not under the felled enemy 3.
    EXPECT_TRUE(a.nor_atk_hit_flg[4]) << c.what;
    EXPECT_EQ(a.keep_Target, -1) << c.what;
  }
}

}  // namespace
