// A confused combatant's target: the roll that keeps it, the move to the
// other side and back, a fallen or missing pick, and the commands that never
// change sides (items of the helping kinds, skills for the own side, a lone
// member's spreading battle skill); how many numbers each call draws.
#include "battle/rules/confusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "base/game_lib.h"
#include "base/index.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/skill_data.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

constexpr int kSelSkill = 2;
constexpr int kSelItems = 4;
// Mask over the battle traits in column 2 of an item row. One matching bit is enough to make a
// confused user keep the item's target.
constexpr int32_t kOwnSideTraits = 0x1a009020;

using game::at;

// The first skill whose row passes `ok`, -1 when none does.
int first_skill(const std::function<bool(int, const std::array<int16_t, 14>&)>& ok) {
  // Tests look up a skill by its properties, so they do not depend on a fixed skill number. The
  // lowest match is returned, and callers must check for -1 before using it as an index.
  for (size_t s = 0; s < game::skill_data_tbl.size(); ++s)
    if (ok(static_cast<int>(s), game::skill_data_tbl[s])) return static_cast<int>(s);
  return -1;
}
// The first use item whose battle traits pass `ok`, -1 when none does.
int first_item(const std::function<bool(int32_t)>& ok) {
  for (size_t i = 0; i < game::item_effect_no_tbl.size(); ++i) {
    const auto row = game::item_effect_no_tbl[i];
    // Rows differ in length, and one with fewer than three entries has no battle traits to read.
    if (row.size() > 2 && ok(row[2])) return static_cast<int>(i);
  }
  return -1;
}

// Two members against three enemies, everyone standing in the front row,
// a normal attack chosen.
struct ConfusionRig {
  // Combatants 0 and 1 are the members and 2 to 4 the enemies, which is how the target numbers in
  // the cases below are to be read.
  ConfusionRig() {
    test::two_against_three(app());
    auto& a = app();
    for (size_t c = 0; c < 5; ++c) a.btl_chr_hp[c] = a.btl_chr_hp_write[c];
    a.btl_emy_max = 3;
    a.btl_com_dat = 1;
    a.selBtl = 0;
    // Cleared here so that a true value afterwards can only come from the call under test.
    a.konran_tag_chg_flg = false;
  }
  game::gameSystem& gs() { return hg.gs(); }
  game::GameLib& app() { return hg.app(); }
  // Both HP copies go to 0, so the combatant counts as fallen whichever of them a rule looks at.
  void down(int c) { app().btl_chr_hp[at(c)] = app().btl_chr_hp_write[at(c)] = 0; }
  void item(int item_no) {
    app().selBtl = kSelItems;
    app().btl_com_dat = 3;
    // The item is reached indirectly: itemIdx names a row of the held list, and that row holds the
    // item number. Both have to be set together with the command.
    app().have_item_list[0] = static_cast<int16_t>(item_no);
    app().itemIdx = 0;
  }
  void skill(int s) {
    app().selBtl = kSelSkill;
    app().btl_com_dat = 2;
    // The current skill is a number into the skill table, read together with the command value 2.
    app().skillIdxSta = s;
  }
  test::HeadlessGame hg;
};

TEST(Confusion, TheTargetStaysOrMovesToTheOtherSideAsTheRollsSay) {
  // The rolls are used in order. The first is taken modulo 100 and below 20 keeps the target, so
  // 119 keeps it as 19. The second chooses the side: below 50 the enemies, from 50 the members,
  // again modulo 100. The third picks within the side: 4 modulo 3 enemies is 1, which is combatant
  // 3.
  const struct {
    const char* what;
    void (*set)(ConfusionRig&);
    int tag;
    std::initializer_list<int32_t> rolls;
    int want;
    bool moved;
  } cases[] = {
      {"a roll below 20 keeps it", [](ConfusionRig&) {}, 0, {119}, 0, false},
      {"a party target to an enemy", [](ConfusionRig&) {}, 0, {20, 49, 4}, 3, true},
      {"an enemy target stays on the low half", [](ConfusionRig&) {}, 2, {20, 49}, 2, false},
      {"an enemy target to a member", [](ConfusionRig&) {}, 4, {20, 150, 1}, 1, true},
      {"a party target stays on the high half", [](ConfusionRig&) {}, 1, {20, 99}, 1, false},
      {"a fallen pick gives way to a standing enemy",
       [](ConfusionRig& r) { r.down(3); },
       0,
       {20, 0, 1, 70, 10},
       4,
       true},
      {"with every enemy down the first enemy",
       [](ConfusionRig& r) { r.down(2), r.down(3), r.down(4); },
       0,
       {20, 0, 2},
       2,
       true},
      {"no enemy to pick: nothing drawn, nothing moved",
       [](ConfusionRig& r) { r.app().btl_emy_max = 0; },
       0,
       {20, 0},
       0,
       false},
      {"no member to pick", [](ConfusionRig& r) { r.app().btl_ply_max = 0; }, 2, {20, 50}, 2, false},
  };
  for (const auto& k : cases) {
    ConfusionRig r;
    // The setup must run before the call because the size of the side and who has fallen decide
    // both the target and how many numbers are drawn. A fallen pick costs two more draws, but with
    // every enemy down the first enemy is taken without them.
    k.set(r);
    test::ScriptedSrnd rnd(r.app(), k.rolls);
    EXPECT_EQ(game::konran_skl_tag_chk(r.gs(), r.app(), 0, k.tag, 0), k.want) << k.what;
    EXPECT_EQ(r.app().konran_tag_chg_flg, k.moved) << k.what;
    EXPECT_TRUE(rnd.all_drawn()) << k.what;
  }
}

TEST(Confusion, NoActorDrawsNothing) {
  ConfusionRig r;
  test::ScriptedSrnd rnd(r.app(), {});
  // The result is -1 and not the passed target 2, so a caller has to expect a value that is no
  // combatant.
  EXPECT_EQ(game::konran_skl_tag_chk(r.gs(), r.app(), -1, 2, 0), -1);
  EXPECT_TRUE(rnd.all_drawn());
}

TEST(Confusion, HelpingItemsAndOwnSideSkillsKeepTheirTargetAfterTwoDraws) {
  // The items and the skill are searched for in the tables, and the three assertions below stop
  // the test if a search finds nothing.
  const int potion = first_item([](int32_t t) { return (t & kOwnSideTraits) != 0; });
  const int harmful = first_item([](int32_t t) { return t != -1 && (t & kOwnSideTraits) == 0; });
  const int own_side = first_skill([](int, const auto& row) { return row[3] == 2; });
  ASSERT_GE(potion, 0);
  ASSERT_GE(harmful, 0);
  ASSERT_GE(own_side, 0);
  const struct {
    const char* what;
    std::function<void(ConfusionRig&)> set;
    bool moves;
  } cases[] = {
      {"a helping item", [&](ConfusionRig& r) { r.item(potion); }, false},
      {"a harmful item", [&](ConfusionRig& r) { r.item(harmful); }, true},
      {"a skill for the own side", [&](ConfusionRig& r) { r.skill(own_side); }, false},
  };
  for (const auto& k : cases) {
    ConfusionRig r;
    k.set(r);
    // All cases get the same three numbers: 20 passes the keep roll, 0 chooses the enemy side and
    // the last 0 picks its first member, combatant 2. Some cases leave a number over, so the count
    // drawn is compared directly.
    test::ScriptedSrnd rnd(r.app(), {20, 0, 0});
    const int got = game::konran_skl_tag_chk(r.gs(), r.app(), 0, 1, 0);
    EXPECT_EQ(got, k.moves ? 2 : 1) << k.what;
    // The side roll is drawn even for a command that keeps its target; only the pick is left out.
    // Testing the command earlier would shift every later random number in the battle.
    EXPECT_EQ(rnd.drawn(), k.moves ? 3u : 2u) << k.what;
  }
}

TEST(Confusion, WhenACommandMayChangeSides) {
  constexpr std::array<int16_t, 7> spread = {5, 7, 10, 12, 14, 16, 18};
  // Values of column 3 that this test treats as spreading over several targets.
  ConfusionRig probe;
  const auto own_side = [&](int s) {
    // The own-side check reads the current skill from the game state, so the number has to be
    // stored first. A separate rig takes these writes, and the cases below start from fresh ones.
    probe.app().skillIdxSta = s;
    return game::non_emy_use_skl(probe.gs(), probe.app(), 0) != 0;
  };
  const auto spreads = [&](const auto& row) {
    return std::find(spread.begin(), spread.end(), row[3]) != spread.end();
  };
  // Battle skills run from 84 to 148 inclusive; the spell search below takes numbers under 84.
  const auto battle_skill = [](int s) { return s >= 84 && s <= 148; };
  const int lone_spread = first_skill(
      [&](int s, const auto& row) { return battle_skill(s) && spreads(row) && row[3] != 5 && !own_side(s); });
  // A skill that strikes a whole side several times is found by column 2 of 1 with column 3 of 15,
  // and is not in the spread list above.
  const int lone_side = first_skill(
      [&](int s, const auto& row) { return battle_skill(s) && row[2] == 1 && row[3] == 15 && !own_side(s); });
  const int magic_spread = first_skill(
      [&](int s, const auto& row) { return s < 84 && spreads(row) && row[3] != 5 && !own_side(s); });
  ASSERT_GE(lone_spread, 0);
  ASSERT_GE(lone_side, 0);
  ASSERT_GE(magic_spread, 0);
  const struct {
    const char* what;
    std::function<void(ConfusionRig&)> set;
    int32_t want;
  } cases[] = {
      {"a normal attack", [](ConfusionRig&) {}, 1},
      {"a spreading battle skill with two standing", [&](ConfusionRig& r) { r.skill(lone_spread); }, 1},
      {"a spreading battle skill of the last one standing",
       [&](ConfusionRig& r) {
         r.skill(lone_spread);
         // With member 1 down the user is the last one standing. The same skill gives 1 while both
         // stand, so it is the count of standing members that changes the answer.
         r.down(1);
       },
       0},
      {"a multi-hit battle skill on a side of the last one standing",
       [&](ConfusionRig& r) {
         r.skill(lone_side);
         r.down(1);
       },
       0},
      {"a spreading spell of the last one standing",
       [&](ConfusionRig& r) {
         r.skill(magic_spread);
         // Same lone member as before, yet a spell may still change sides: the restriction holds
         // for the battle skill range.
         r.down(1);
       },
       1},
      {"an item number with no battle row", [](ConfusionRig& r) { r.item(300); }, 1},
      {"a list row past the list",
       [](ConfusionRig& r) {
         r.item(0);
         // The list row itself is out of range here, so the lookup must be refused before it reads
         // the held list. The answer is then the same as for a normal attack.
         r.app().itemIdx = 5000;
       },
       1},
  };
  for (const auto& k : cases) {
    ConfusionRig r;
    k.set(r);
    // 1 means the command may change sides and 0 that it keeps to the side it was aimed at.
    EXPECT_EQ(game::tag_emy_chr_chg_chk(r.gs(), r.app()), k.want) << k.what;
  }
}

}  // namespace
