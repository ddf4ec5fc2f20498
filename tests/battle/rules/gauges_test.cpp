// The trust gauge and the battle-skill gauges: who may fill them, their
// equipment bonuses, their caps and the result screen's bonus.
#include "battle/rules/gauges.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "battle/rules/equip_effects.h"
#include "state/save_map.h"
#include "support/battle_party.h"

namespace {

namespace sv = game::save_var;

// Five members (characters 0-4), two enemies; the story far enough for trust.
struct Gauges : ::testing::Test, test::BattleParty {
  // The members become combatants 0-4 and the enemies 5 and 6. 160 is the lowest story value used
  // here at which trust moves; 159 leaves it still.
  Gauges() {
    for (int i = 0; i < 5; ++i) member(i, i);
    enemies(2);
    var(sv::kBattleDisplayMode) = 160;
  }
  int16_t& trust() { return var(sv::kTrustGauge); }
  int16_t& skill(int chr) { return var(sv::kSkillGauge + chr); }
};

TEST_F(Gauges, TrustMovesOnlyWithFivePartyMembersAndTheStoryFarEnough) {
  // Each failing row breaks one condition and keeps the other, so both are shown to be needed.
  const struct Case {
    const char* what;
    int members;
    int16_t story;
    int16_t after;
  } cases[] = {
      {"five members, story 160", 5, 160, 15},
      {"four members", 4, 160, 10},
      {"story 159", 5, 159, 10},
  };
  for (const auto& c : cases) {
    // Only the party order is changed: -1 empties the fifth slot, and 4 puts character 4 back for
    // the next row.
    var(sv::kPartyOrder + 4) = static_cast<int16_t>(c.members == 5 ? 4 : -1);
    var(sv::kBattleDisplayMode) = c.story;
    trust() = 10;
    game::tr_gauge_add(gs(), app(), 0, 5);
    EXPECT_EQ(trust(), c.after) << c.what;
  }
}

TEST_F(Gauges, TrustJewelsMultiplyGainsOfTheirWearerOnlyAndTheGaugeStaysIn0To113) {
  jewel(1, 0, game::jwl_trust);
  jewel(1, 1, game::jwl_trust);
  // Two jewels make a gain of 10 into 30, so 20 becomes 50, while a loss of 10 stays 10. The limit
  // applies after the multiplying: 113 * 3 = 339 still ends at 113. Combatant 5 is the first enemy
  // and has no jewels to count.
  const struct Case {
    const char* what;
    int idx;
    int16_t before;
    int32_t add;
    int16_t after;
  } cases[] = {
      {"two jewels triple a gain", 1, 20, 10, 50},
      {"an escape is not multiplied", 1, 20, -10, 10},
      {"another member's gain", 0, 20, 10, 30},
      {"an enemy's gain", 5, 20, 10, 30},
      {"full at 113", 0, 110, 10, 113},
      {"never below 0", 0, 5, -10, 0},
      {"a resumed battle fills it", 1, 0, 113, 113},
  };
  for (const auto& c : cases) {
    trust() = c.before;
    game::tr_gauge_add(gs(), app(), c.idx, c.add);
    EXPECT_EQ(trust(), c.after) << c.what;
  }
}

TEST_F(Gauges, SkillGainGrowsByFormationJewelsAndArmourEachOnTheLast) {
  app().btl_jinkei_type = game::jinkei_beat_strategy;
  var(sv::kArmour + 2) = game::amr_white_apron;
  jewel(2, 0, game::jwl_skill);
  jewel(2, 1, game::jwl_hi_skill);
  jewel(2, 2, game::jwl_hi_skill);
  skill(2) = 0;
  // The steps are formation, skill jewel, apron and then both hi-skill jewels, each rounded down:
  // 125 * 5 / 4 = 156, half as much again is 234, doubled is 468.
  game::bskill_gauge_add(gs(), app(), 2, 100);  // 125 -> 156 -> 234 -> 468
  EXPECT_EQ(skill(2), 468);

  // The second row fixes the order of the last two steps: 125 grows to 187 by the apron and to 374
  // by the hi-skill jewels. With the jewels first it would be 250 and then 375.
  const struct Case {
    const char* what;
    int16_t formation;
    bool apron;
    int16_t after;
  } steps[] = {
      {"formation and jewels", game::jinkei_beat_strategy, false, 312},  // 125 -> 156 -> 312
      {"apron and jewels", game::jinkei_free, true, 374},                // 100 -> 125 -> 187 -> 374
  };
  for (const auto& s : steps) {
    app().btl_jinkei_type = s.formation;
    var(sv::kArmour + 2) = s.apron ? game::amr_white_apron : -1;
    skill(2) = 0;
    game::bskill_gauge_add(gs(), app(), 2, 100);
    EXPECT_EQ(skill(2), s.after) << s.what;
  }
}

TEST_F(Gauges, SkillGaugeStopsAt900) {
  const struct Case {
    int16_t before;
    int32_t add;
    int16_t after;
  } cases[] = {{899, 100, 900}, {900, 100, 900}, {850, 50, 900}, {0, 900, 900}, {950, 10, 950}};
  // A gain is cut at 900, but a gauge that already stands above it is left alone: 950 is neither
  // raised nor pulled down.
  for (const auto& c : cases) {
    skill(3) = c.before;
    game::bskill_gauge_add(gs(), app(), 3, c.add);
    EXPECT_EQ(skill(3), c.after) << c.before << " + " << c.add;
  }
  for (const int chr : {-1, 8, 255}) game::bskill_gauge_add(gs(), app(), chr, 100);  // no such character
}

TEST_F(Gauges, ResultBonusGoesOnceToStandingMembersWhoNeverActed) {
  const struct Case {
    const char* what;
    int32_t short_cut;
    int16_t gain;
  } cases[] = {
      {"three idle members: 150 each", 0, 150},
      {"the battle shortcut: 100 each", 16, 100},
  };
  for (const auto& c : cases) {
    auto& a = app();
    // The flag marks the bonus as paid, so it must be reset for each row, or the second row would
    // gain nothing.
    a.res_bonus_end_flg = false;
    a.btl_short_cut_num = c.short_cut;
    a.btl_chr_hp = {10, 10, 10, 0, 10, 10, 10, 0, 0, 0, 0};  // member 3 is down
    a.btl_chr_turn = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};      // member 1 acted
    for (int chr = 0; chr < 5; ++chr) skill(chr) = 0;
    game::bskill_bonus(gs(), a);
    // The second call must find the flag set and add nothing; paying twice would leave 300 or 200
    // in the gauges.
    game::bskill_bonus(gs(), a);
    EXPECT_TRUE(a.res_bonus_end_flg);
    // Members 0, 2 and 4 stand and have not acted. Member 1 fails by its turn count and member 3
    // by its hit points.
    const int16_t want[] = {c.gain, 0, c.gain, 0, c.gain};
    for (int chr = 0; chr < 5; ++chr) EXPECT_EQ(skill(chr), want[chr]) << c.what << ", character " << chr;
  }
}

}  // namespace
