// Stealing in battle: from a companion, an item, the rare item, a jewel by
// its chance, everything at once, a multi-hit steal's misses, the 18
// message slots; and an action that ends with a failure message.
#include "battle/rules/steal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "battle/rules/damage_text.h"
#include "data/texts/text_tables.h"
#include "host/frame_host.h"
#include "state/items.h"
#include "state/save_map.h"
#include "support/battle_party.h"
#include "support/scripted_srnd.h"

namespace {

using game::at;

constexpr int kThief = 0, kMark = 1;  // combatants
// 300 lies between 282 and 311, two jewels the chance test below wins at 80, so a draw of 0 wins
// it and 99 loses it.
constexpr int kNormal = 5, kRare = 40, kJewelItem = 300;

std::string item(int n) {
  return std::string(game::e_item_nam_tbl[at(n)]);
}

// Character 0 steals from "Slime" (combatant 1, enemy slot 0), which
// carries item 5, rare item 40 and jewel 300 unless a test says otherwise.
struct Thief : test::BattleParty {
  // The language, the mark's name and the acting combatant must be set before a steal, because
  // messages are built from them. Tests that need another language or load change it after
  // construction.
  Thief() {
    member(kThief, 0);
    enemies(1);
    gs().japan = false;
    app().btl_emy_no[0] = 40;
    app().btl_mon_name[0] = "Slime";
    app().btl_act_que_tbl[0] = kThief;
    for (auto& row : app().req_dam_tbl) {  // every damage slot free
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    carry(kNormal, kRare, kJewelItem);
  }
  // Columns 17, 18 and 4 of the row for enemy slot 0; the row follows the slot, not enemy number
  // 40. Pass -1 for a source the enemy lacks.
  void carry(int normal, int rare, int jewel) {
    auto& r = app().monster_dat_tbl[0];
    r[17] = normal;
    r[18] = rare;
    r[4] = jewel;
  }
  // Runs one hit. `what` 0 tries the normal item, 2 the rare one, 3 either of them by a second
  // draw, 4 the jewel and 5 all three. `kind` 1 is a multi-hit steal, which keeps later misses
  // silent; the default 3 reports each miss.
  void steal(int what, int kind = 3, int target = kMark) {
    game::skill_steal_set_sub(gs(), app(), target, what, kind);
  }
  // Copies only the first steal_msg_idx entries, so slots not yet written never enter a
  // comparison.
  std::vector<std::string> msgs() {
    return {app().steal_msg.begin(), app().steal_msg.begin() + app().steal_msg_idx};
  }
  int held(int n) { return game::get_have_item_num(app(), n, 1); }
  // Flags in the order normal, rare, jewel. It is a reference, so a test can mark a source as
  // taken before stealing, and the flags last from one steal to the next on the same Thief.
  std::array<bool, 3>& taken() { return app().steal_end_chk[0]; }
};

TEST(Steal, FromACompanionNothingIsTakenWhateverTheSkill) {
  for (const int what : {0, 2, 4, 5}) {
    SCOPED_TRACE(what);
    // A fresh fixture per skill, since messages and taken flags would otherwise carry over. The
    // empty script says that no random number is expected.
    Thief t;
    test::ScriptedSrnd rnd(t.app(), {});
    t.steal(what, 3, kThief);
    EXPECT_EQ(t.msgs(), std::vector<std::string>{"Stealing from a companion? How despicable!"});
    EXPECT_EQ(t.app().steal_item_no[0], -1);
    EXPECT_TRUE(rnd.all_drawn());
  }
}

// The first draw wins below 80. Only `what` 3 then draws again: below 85 gives the normal item,
// from 85 on the rare one. So {0, 84} gives item 5 and {0, 85} gives item 40. A source already
// taken still costs the first draw, unless both are taken, when nothing is drawn.
TEST(Steal, AnItemStealWinsLosesOrFindsNothingByItsDraws) {
  struct Case {
    const char* what_for;
    int what, normal, rare;
    // Taken flags before the steal; `{}` means all three are false.
    std::array<bool, 3> before;
    std::initializer_list<int32_t> draws;
    std::string msg;
    int won;  // item given, -1 none
    std::array<bool, 3> after;
  };
  const std::string from = "Could not steal from Slime.", nothing = "Nothing to steal from Slime.";
  const Case cases[] = {
      {"normal won",
       0,
       kNormal,
       kRare,
       {},
       {79},
       "Stole " + item(kNormal) + "!",
       kNormal,
       {true, false, false}},
      {"first draw 80 fails", 0, kNormal, kRare, {}, {80}, from, -1, {}},
      {"rare skill: no second draw",
       2,
       kNormal,
       kRare,
       {},
       {0},
       "Stole " + item(kRare) + "!",
       kRare,
       {false, true, false}},
      {"other skill, second draw 85: rare",
       3,
       kNormal,
       kRare,
       {},
       {0, 85},
       "Stole " + item(kRare) + "!",
       kRare,
       {false, true, false}},
      {"other skill, second draw 84: normal",
       3,
       kNormal,
       kRare,
       {},
       {0, 84},
       "Stole " + item(kNormal) + "!",
       kNormal,
       {true, false, false}},
      {"normal already taken", 0, kNormal, kRare, {true, false, false}, {0}, from, -1, {true, false, false}},
      {"rare absent", 2, kNormal, -1, {}, {0}, from, -1, {}},
      {"both taken: no draw", 3, kNormal, kRare, {true, true, false}, {}, nothing, -1, {true, true, false}},
      {"neither item", 0, -1, -1, {}, {10}, nothing, -1, {}},
      {"neither item, first draw 80: both count as taken",
       0,
       -1,
       -1,
       {},
       {80},
       nothing,
       -1,
       {true, true, false}},
      {"numbers that are no item are nothing", 0, 435, -7, {}, {10}, nothing, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what_for);
    Thief t;
    t.carry(c.normal, c.rare, kJewelItem);
    t.taken() = c.before;
    test::ScriptedSrnd rnd(t.app(), c.draws);
    t.steal(c.what);
    EXPECT_TRUE(rnd.all_drawn());
    EXPECT_EQ(t.msgs(), std::vector<std::string>{c.msg});
    EXPECT_EQ(t.app().steal_item_no[0], c.won);
    // Both counts are checked whichever item was won, so a steal that also handed out the other
    // item would show up here.
    EXPECT_EQ(t.held(kNormal), c.won == kNormal ? 1 : 0);
    EXPECT_EQ(t.held(kRare), c.won == kRare ? 1 : 0);
    EXPECT_EQ(t.taken(), c.after);
  }
}

TEST(Steal, AnEnemyWithNeitherItemAnswersEveryItemStealWithNothingToSteal) {
  Thief t;
  t.carry(-1, -1, kJewelItem);
  test::ScriptedSrnd rnd(t.app(), {80, 5, 50});
  // The first hit draws 80, which marks both items as taken; the next two hits find both flags set
  // and leave 5 and 50 in the script. The default kind makes all three hits speak.
  for (int hit = 0; hit < 3; ++hit) t.steal(3);
  EXPECT_EQ(t.msgs(), std::vector<std::string>(3, "Nothing to steal from Slime."));
  EXPECT_EQ(rnd.drawn(), 1u);  // after the 80 both count as taken: no more draws
}

TEST(Steal, TakeEverythingGivesEachSourceItsMessageThenHasNothing) {
  Thief t;
  test::ScriptedSrnd rnd(t.app(), {});
  t.steal(5);
  EXPECT_EQ(t.msgs(), (std::vector<std::string>{"Got " + item(kNormal) + "!", "Got " + item(kRare) + "!",
                                                "Got " + item(kJewelItem) + "!"}));
  EXPECT_EQ(t.app().steal_item_no[0], kNormal);
  EXPECT_EQ(t.app().steal_item_no[1], kRare);
  EXPECT_EQ(t.app().steal_item_no[2], kJewelItem);
  EXPECT_EQ(t.held(kNormal), 1);
  EXPECT_EQ(t.held(kRare), 1);
  EXPECT_EQ(t.held(kJewelItem), 1);
  // With all three flags set, the second call adds a single message, at index 3, and leaves the
  // counts alone.
  t.steal(5);
  ASSERT_EQ(t.app().steal_msg_idx, 4);
  EXPECT_EQ(t.app().steal_msg[3], "Slime has nothing.");
  EXPECT_EQ(t.held(kNormal), 1);
  EXPECT_TRUE(rnd.all_drawn());
}

TEST(Steal, JewelsAreStolenByTheirChance) {
  struct Case {
    int jewel, per;
  };
  // Pairs of jewel numbers at the two ends of a band, so a shifted limit shows: 311 still has 80
  // while 312 has 60.
  const Case cases[] = {{264, 80}, {281, 80}, {282, 80}, {311, 80}, {312, 60}, {315, 60},
                        {316, 20}, {325, 20}, {326, 10}, {372, 10}, {373, 1},  {378, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jewel);
    EXPECT_EQ(game::steal_jewel_per(c.jewel), c.per);
    for (const bool wins : {true, false}) {
      Thief t;
      t.carry(kNormal, kRare, c.jewel);
      // The last winning draw and the first losing one: for a chance of 60, 59 wins and 60 loses;
      // for a chance of 1, only 0 wins.
      test::ScriptedSrnd rnd(t.app(), {wins ? c.per - 1 : c.per});
      t.steal(4);
      EXPECT_TRUE(rnd.all_drawn());
      EXPECT_EQ(t.msgs(), std::vector<std::string>{wins ? "Stole " + item(c.jewel) + "!"
                                                        : "Could not steal from Slime."});
      EXPECT_EQ(t.held(c.jewel), wins ? 1 : 0);
      // A failed attempt leaves the flag clear, so the jewel can be tried for again.
      EXPECT_EQ(t.taken()[2], wins);
    }
  }
}

TEST(Steal, AJewelStealOnATakenOrMissingJewelOrAFullStack) {
  {
    Thief t;
    t.taken()[2] = true;
    t.steal(4);
    EXPECT_EQ(t.msgs(), std::vector<std::string>{"Slime has no jewels to steal."});
  }
  {
    Thief t;
    t.carry(kNormal, kRare, -1);
    t.steal(4);
    EXPECT_EQ(t.msgs(), std::vector<std::string>{"Slime has no jewels."});
  }
  {
    Thief t;
    // Writes the count directly into the save flags; the assertion after it confirms that the game
    // reads the same cell as the stack.
    t.app().scr_flg[at(game::save_flag::item_held(kJewelItem))] = 99;
    ASSERT_EQ(t.held(kJewelItem), 99);
    test::ScriptedSrnd rnd(t.app(), {0});
    t.steal(4);
    // At 99 the steal still announces success and uses up the enemy's jewel, but the count does
    // not pass 99.
    EXPECT_EQ(t.msgs(), std::vector<std::string>{"Stole " + item(kJewelItem) + "!"});
    EXPECT_TRUE(t.taken()[2]);
    EXPECT_EQ(t.held(kJewelItem), 99);
  }
}

TEST(Steal, AMultiHitStealReportsAMissOnlyWhenNothingWasSaidYet) {
  Thief t;
  // Hits one and two use 80 and 80, the third wins with 10 and picks the normal item with 50, and
  // the fourth misses with the last 80.
  test::ScriptedSrnd rnd(t.app(), {80, 80, 10, 50, 80});
  t.steal(3, 1);  // miss: reported
  t.steal(3, 1);  // miss: silent
  t.steal(3, 1);  // the normal item
  t.steal(3, 1);  // miss: silent
  EXPECT_TRUE(rnd.all_drawn());
  EXPECT_EQ(t.msgs(),
            (std::vector<std::string>{"Could not steal from Slime.", "Stole " + item(kNormal) + "!"}));

  Thief single;  // the same misses from a one-hit skill are each reported
  test::ScriptedSrnd rnd2(single.app(), {80, 80});
  single.steal(3, 3);
  single.steal(3, 3);
  EXPECT_EQ(single.msgs().size(), 2u);
}

TEST(Steal, TheEighteenMessageSlotsStopTheSteal) {
  Thief t;
  // Slots 16 and 17 take the normal and rare messages. The steal then stops before the jewel,
  // which is neither given nor flagged.
  t.app().steal_msg_idx = 16;
  test::ScriptedSrnd rnd(t.app(), {});
  t.steal(5);  // room for two of the three
  EXPECT_EQ(t.app().steal_msg_idx, 18);
  EXPECT_EQ(t.app().steal_msg[17], "Got " + item(kRare) + "!");
  EXPECT_FALSE(t.taken()[2]);
  EXPECT_EQ(t.held(kJewelItem), 0);
  // With the list full, further steals of these kinds, and one from a companion, write no message,
  // give no jewel and draw no number.
  for (const int what : {0, 4, 5}) t.steal(what);
  t.steal(0, 3, kThief);
  EXPECT_EQ(t.app().steal_msg_idx, 18);
  EXPECT_EQ(t.held(kJewelItem), 0);
  EXPECT_TRUE(rnd.all_drawn());
}

TEST(Steal, MessagesAreInTheChosenLanguage) {
  Thief t;
  t.gs().japan = true;
  t.app().btl_mon_name[0] = "スライム";
  // The companion steal draws nothing, 0 wins the normal item and 99 loses the jewel. The order
  // matters: the normal item is gone by the final take-everything, which therefore reports only
  // the rare item and the jewel.
  test::ScriptedSrnd rnd(t.app(), {0, 99});
  t.steal(0, 3, kThief);
  t.steal(0);
  t.steal(4);
  t.steal(5);
  EXPECT_EQ(t.msgs(),
            (std::vector<std::string>{
                "仲間から盗むなんてとんでもない！", std::string(game::item_nam_tbl[at(kNormal)]) + "を盗んだ",
                "スライムから盗めなかった", std::string(game::item_nam_tbl[at(kRare)]) + "をもらった",
                std::string(game::item_nam_tbl[at(kJewelItem)]) + "をもらった"}));
}

TEST(Steal, TheSkillsStealKindComesFromItsRow) {
  struct Case {
    int skill;
    std::initializer_list<int32_t> draws;
    int won;
  };
  // 88 takes the normal item only; 151 the rare one; 111 the jewel.
  const Case cases[] = {{88, {0}, kNormal}, {151, {0}, kRare}, {111, {0}, kJewelItem}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Thief t;
    t.app().skillIdxSta = c.skill;
    test::ScriptedSrnd rnd(t.app(), c.draws);
    game::skill_steal_set(t.gs(), t.app(), kMark);
    EXPECT_TRUE(rnd.all_drawn());
    EXPECT_EQ(t.app().steal_item_no[0], c.won);
  }
}

TEST(MissSkillMessage, EndsTheActionWithTheMessageAndTheNoEffectMark) {
  // Mode 0 clears the earlier log line and mode 1 keeps it; the new message goes to the second
  // line in both.
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Thief t;
    auto& a = t.app();
    a.btl_pha = 4;
    a.attack_hit_flg = true;
    a.btl_msg_log_tbl = "Earlier line";
    a.btl_msg_log_time = 20;
    game::miss_skl_msg_set(t.gs(), a, "Unable to unleash attack!", mode);
    EXPECT_EQ(a.btl_pha, 32);
    EXPECT_FALSE(a.attack_hit_flg);
    EXPECT_EQ(a.btl_msg_log_tbl.empty(), mode == 0);
    EXPECT_EQ(a.btl_msg_log_tbl2, "Unable to unleash attack!");
    EXPECT_EQ(a.btl_msg_log_time2, 35);
    // The mark lands on the actor at the head of the action queue, in slot 0 because the fixture
    // left all damage slots free.
    EXPECT_EQ(a.req_dam_tbl[0][game::dam_col::kChr], kThief);
    EXPECT_EQ(a.req_dam_tbl[0][game::dam_col::kKind], 0);
    EXPECT_EQ(a.req_dam_tbl[0][game::dam_col::kTime], 10);
    EXPECT_EQ(a.req_dam_tbl_num[0], 0);
  }
}

TEST(MissSkillMessage, AnyOtherModeDropsTheWaitingEffectOfASkillThatCharges) {
  struct Case {
    int mode, skill, actor;
    bool dropped;
  };
  // Skill 7 charges (column 4 is 11); skill 88 charges no time.
  const Case cases[] = {
      {1, 7, kThief, true}, {1, 88, kThief, false}, {0, 7, kThief, false}, {1, 7, kMark, true}};
  for (const Case& c : cases) {
    // Packs the case into one number for the failure output: mode 1, skill 88, actor 0 gives 1880.
    SCOPED_TRACE(c.mode * 1000 + c.skill * 10 + c.actor);
    Thief t;
    auto& a = t.app();
    a.skillIdxSta = c.skill;
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.actor);
    // Different handles for party and enemies, neither of them kNoSceneObject, so a dropped effect
    // can be told from one left in place.
    a.btl_efe_obj_id.fill(3);
    a.btl_efe_obj_id_emy.fill(4);
    t.gs().host.gsys.res_unload_req_flg = 0;
    game::miss_skl_msg_set(t.gs(), a, "Target not found...", c.mode);
    // Index 0 fits both arrays: combatant 0 is the first party member, and combatant 1 is enemy
    // slot 0 behind a party of one.
    const game::SceneHandle left = c.actor == kThief ? a.btl_efe_obj_id[0] : a.btl_efe_obj_id_emy[0];
    EXPECT_EQ(left == game::kNoSceneObject, c.dropped);
    // The unload request goes up exactly when an effect is dropped, which is why it is zeroed
    // before the call.
    EXPECT_EQ(t.gs().host.gsys.res_unload_req_flg == 1, c.dropped);
    EXPECT_EQ(a.btl_efe_obj_id[1], 3);  // nobody else's
  }
}

}  // namespace
