// Treasure boxes and dig spots on the battlefield: what they announce, what
// they give, and how a box opens.
#include "battle/rules/treasure.h"

#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "base/random_math.h"
#include "battle/rules/message_log.h"
#include "data/texts/text_tables.h"
#include "state/items.h"
#include "state/new_game.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

// Combatants 0 to 2 are the party, so the first enemy is combatant 3. Tables named btl_chr_ are
// indexed by combatant, while the monster number and the takara_ tables are indexed by enemy slot,
// here 0.
constexpr int kParty = 3;
constexpr int kEnemy = kParty;  // the combatant of enemy slot 0
constexpr int kItem = 5;

// Sets up an English-language battle with a party of three and a point balance of 0, which leaves
// room for awards. Tests put a treasure in enemy slot 0 with place(), trigger it with open(), and
// read the log lines, the item count and the pending points.
struct Battle : test::HeadlessGame {
  Battle() {
    game::game_data_init(gs(), app());
    game::srnd_seed(app());
    gs().japan = false;
    game::kakin_dat_set(gs(), app(), 0, false);
    app().btl_ply_max = kParty;
  }
  // Enemy slot 0 holds monster `n` with `item`; `full` is its contents flag.
  void place(int n, int item, bool full) {
    app().btl_emy_no[0] = static_cast<int16_t>(n);
    app().takara_item_idx[0] = static_cast<int16_t>(item);
    app().takara_kara_flg[0] = full;
  }
  // The final 1 announces the find and hands it over; 0 merely marks the enemy, as the marking
  // test shows.
  void open() { game::get_takara_set(gs(), app(), kEnemy, 1); }
  int held(int item) { return game::get_have_item_num(app(), item, 0); }
  // Returns a reference so a test can set the stack directly. A worn copy is not counted in this
  // byte.
  int8_t& held_byte(int item) {
    return app().scr_flg[static_cast<size_t>(game::save_flag::kItemHeld + item)];
  }
};

std::string item_name(int item) {
  return std::string(game::e_item_nam_tbl[static_cast<size_t>(item)]);
}

TEST(TreasureFind, AnnouncesAndGivesWhatTheTreasureHeld) {
  struct Case {
    const char* what;
    int n, item;
    bool full, pickaxe, auto_battle;
    std::string line1, line2;
    int items_given, points, moji_time;
  };
  const Case cases[] = {
      {"empty box", 158, kItem, false, false, false, "", "It was empty...", 0, 0, 45},
      {"empty dig spot", 163, kItem, false, false, false, "", "Nothing was unearthed...", 0, 0, 45},
      {"empty box in auto battle", 158, kItem, false, false, true, "It was empty...", "", 0, 0, 45},
      {"box with an item", 158, kItem, true, false, false, item_name(kItem) + " found!", "", 1, 0, 40},
      {"dig spot with an item", 165, kItem, true, false, false, item_name(kItem) + " was unearthed!", "", 1,
       0, 40},
      {"dig spot broken by a pickaxe", 163, kItem, false, true, false, item_name(kItem) + " was unearthed!",
       "", 1, 0, 40},
      {"box holding nothing at all", 158, -1, true, false, false, " found!", "", 0, 0, 40},
      {"smallest dig spot with points", 162, 434, true, false, false, "VTP 1 points! was unearthed!", "", 0,
       1, 40},
      {"dig spot 163 with points", 163, 434, true, false, false, "VTP 1 points! was unearthed!", "", 0, 1,
       40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Battle b;
    b.place(c.n, c.item, c.full);
    b.app().turuhasi_flg = c.pickaxe;
    b.app().btl_auto_flg = c.auto_battle;
    // The new party may already own some, so the count is compared before and after.
    const int before = b.held(kItem);
    b.open();
    EXPECT_EQ(b.app().btl_msg_log_tbl, c.line1);
    EXPECT_EQ(b.app().btl_msg_log_tbl2, c.line2);
    EXPECT_EQ(b.held(kItem) - before, c.items_given);
    EXPECT_EQ(b.app().btl_shouhi_agp_num, c.points);
    EXPECT_EQ(b.app().moji_time, c.moji_time);
    // In this table a moji_time of 40 occurs just in the rows with a find, so it doubles as the
    // test for one.
    EXPECT_EQ(b.app().kaiwa_flg, c.moji_time == 40) << "only a find holds the battle as a conversation";
    EXPECT_EQ(b.app().btl_chr_flg[kEnemy], 0) << "announcing does not mark the enemy";
  }
}

TEST(TreasureFind, JapaneseTextsNameTheFind) {
  Battle b;
  b.gs().japan = true;
  b.place(162, 434, true);
  b.open();
  EXPECT_EQ(b.app().btl_msg_log_tbl, "ＶＴＰを1ポイントを発掘した！");
  b.place(158, kItem, true);
  b.open();
  EXPECT_EQ(b.app().btl_msg_log_tbl, std::string(game::item_nam_tbl[kItem]) + "を手に入れた！");
  b.place(164, kItem, false);
  b.open();
  EXPECT_EQ(b.app().btl_msg_log_tbl2, "何も発掘できなかった‥");
}

// The limit of 99 includes a worn copy. With 98 held and one worn the stack is full and stays at
// 98; with 97 held there is room for one more. The find is announced either way.
TEST(TreasureFind, AFullStackShowsTheFindButAddsNothing) {
  // Used just to look up the leader's weapon. Every Battle is set up the same way, so the leader
  // wears that weapon in the cases below too.
  Battle probe;
  const auto& v = probe.app().scr_hensu;
  const int leader = v[game::save_var::kPartyOrder];
  const int weapon = v[static_cast<size_t>(game::save_var::kWeapon + leader)];
  ASSERT_GE(weapon, 0) << "the new party's leader wears a weapon";

  struct Case {
    const char* what;
    int item, before, after;
  };
  const Case cases[] = {
      {"one short of a full stack", kItem, 98, 99},
      {"a full stack", kItem, 99, 99},
      {"the worn copy fills the stack", weapon, 98, 98},
      {"room beside the worn copy", weapon, 97, 98},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Battle b;
    b.place(158, c.item, true);
    b.held_byte(c.item) = static_cast<int8_t>(c.before);
    b.open();
    EXPECT_EQ(b.held_byte(c.item), c.after);
    EXPECT_EQ(b.app().btl_msg_log_tbl, item_name(c.item) + " found!");
  }
}

// Spot 163 must never give 2. For 167, one in six of 300 digs is about 50, and the bounds of 20
// and 90 are wide enough that chance alone should hardly ever break them.
TEST(TreasureFind, OnlyTheLargestDigSpotMayGiveTwoPoints) {
  for (int n : {163, 167}) {
    SCOPED_TRACE(n);
    Battle b;
    b.place(n, 434, true);
    int twos = 0;
    for (int i = 0; i < 300; ++i) {
      // Awards add up in this counter, so it is cleared to read each dig by itself.
      b.app().btl_shouhi_agp_num = 0;
      b.open();
      const int got = b.app().btl_shouhi_agp_num;
      ASSERT_TRUE(got == 1 || got == 2) << got;
      twos += got == 2;
    }
    if (n == 163)
      EXPECT_EQ(twos, 0);
    else
      EXPECT_TRUE(twos > 20 && twos < 90) << twos << " twos in 300, about one in six expected";
  }
}

// Balance and pending points together may not pass 99,999. At 99,998 a roll of 2 is still
// announced as 2, but 1 is awarded.
TEST(TreasureFind, PointsStopAtTheBalanceCap) {
  Battle b;
  game::kakin_dat_set(b.gs(), b.app(), 99998, false);
  b.place(167, 434, true);
  // Dig until the spot gives 2; the award may only reach the cap.
  for (int i = 0; i < 200 && b.app().btl_msg_log_tbl.find(" 2 ") == std::string::npos; ++i) {
    b.app().btl_shouhi_agp_num = 0;
    b.open();
  }
  // Tells a real roll of 2 from a loop that ran out of tries.
  ASSERT_NE(b.app().btl_msg_log_tbl.find(" 2 "), std::string::npos);
  EXPECT_EQ(b.app().btl_shouhi_agp_num, 1);

  struct Case {
    int balance, award, after;
  };
  // `award` is what is already pending, and each dig adds 1. 99,993 leaves room for 6, so 5
  // becomes 6. 99,997 leaves room for 2, so even the pending 5 is cut to 2. 99,999 leaves none.
  for (const Case& c : {Case{99993, 5, 6}, Case{99997, 5, 2}, Case{99999, 0, 0}}) {
    game::kakin_dat_set(b.gs(), b.app(), c.balance, false);
    b.app().btl_shouhi_agp_num = c.award;
    b.place(162, 434, true);
    b.open();
    EXPECT_EQ(b.app().btl_shouhi_agp_num, c.after) << c.balance << " + " << c.award;
    EXPECT_EQ(game::kakin_dat_get(b.app()), c.balance) << "the balance itself waits for the battle's end";
  }
}

// Marking adds bit 0x20000 and keeps the bits already set, so 0x1 becomes 0x20001. Party members
// and indexes with no combatant are ignored in both modes.
TEST(TreasureFind, MarkingTouchesOnlyEnemies) {
  Battle b;
  b.place(163, kItem, true);
  b.app().btl_chr_flg[kEnemy] = 0x1;
  game::get_takara_set(b.gs(), b.app(), kEnemy, 0);
  EXPECT_EQ(b.app().btl_chr_flg[kEnemy], 0x20001);
  EXPECT_EQ(b.app().moji_time, 0) << "marking announces nothing";
  for (int idx : {-1, 0, kParty - 1, 11}) {
    game::get_takara_set(b.gs(), b.app(), idx, 0);
    game::get_takara_set(b.gs(), b.app(), idx, 1);
  }
  EXPECT_EQ(b.app().btl_chr_flg[0], 0);
  EXPECT_EQ(b.app().btl_msg_log_tbl, "");
  EXPECT_EQ(b.held(kItem), 0);
}

// Meets every condition for opening: a box number, the treasure bit 0x100, an agility of 0 and the
// box not yet opened. The tests below take these away one at a time.
struct ClosedBox : Battle {
  ClosedBox() {
    place(158, kItem, true);
    app().monster_dat_tbl[0][21] = 0x100;
    app().takara_spd[0] = 12;
    app().btl_chr_agl[kEnemy] = 0;
    app().takara_num = 2;
  }
  void strike(int idx = kEnemy) { game::hako_break_chk(gs(), app(), idx); }
};

// The strike copies the box's speed of 12 into its agility, lowers the count from 2 to 1, sets the
// opened flag and starts a wait of 30.
TEST(TreasureBox, OpensOnceWhenStruck) {
  ClosedBox b;
  b.strike();
  EXPECT_EQ(b.app().btl_chr_agl[kEnemy], 12);
  EXPECT_EQ(b.app().takara_num, 1);
  EXPECT_TRUE(b.app().kibako_open_chr_flg[0]);
  EXPECT_EQ(b.app().takara_op_ani_wait, 30);
  // With agility back at 0 the box no longer counts as moving, so the opened flag alone must stop
  // the second strike.
  b.app().takara_op_ani_wait = 0;
  b.app().btl_chr_agl[kEnemy] = 0;
  b.strike();
  EXPECT_EQ(b.app().takara_num, 1) << "an opened box is not counted again";
  EXPECT_EQ(b.app().takara_op_ani_wait, 0);
}

TEST(TreasureBox, StaysClosedUnlessItIsAClosedBox) {
  struct Case {
    const char* what;
    void (*change)(game::GameLib&);
    int idx;
  };
  const Case cases[] = {
      {"a party member", [](game::GameLib&) {}, 0},
      {"no combatant", [](game::GameLib&) {}, 11},
      {"a barrel", [](game::GameLib& a) { a.btl_emy_no[0] = 155; }, kEnemy},
      {"a dig spot", [](game::GameLib& a) { a.btl_emy_no[0] = 162; }, kEnemy},
      {"no treasure bit", [](game::GameLib& a) { a.monster_dat_tbl[0][21] = 0; }, kEnemy},
      {"already moving", [](game::GameLib& a) { a.btl_chr_agl[kEnemy] = 1; }, kEnemy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClosedBox b;
    c.change(b.app());
    // Read after the change, since the last case starts with an agility of 1 that must stay.
    const int16_t agl = b.app().btl_chr_agl[kEnemy];
    b.strike(c.idx);
    EXPECT_EQ(b.app().btl_chr_agl[kEnemy], agl);
    EXPECT_EQ(b.app().takara_num, 2);
    EXPECT_FALSE(b.app().kibako_open_chr_flg[0]);
    EXPECT_EQ(b.app().takara_op_ani_wait, 0);
  }
}

TEST(TreasureMessageLog, LineTimesAndTheWait) {
  struct Case {
    int time;
    bool auto_battle;
    int line_time, moji_time;
  };
  const Case cases[] = {
      {28, false, 33, 33},
      {0, false, 0, 5},    // hidden, yet the battle waits
      {-1, false, -1, 4},  // stays until the next post
      {28, true, 33, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Battle b;
    b.app().btl_auto_flg = c.auto_battle;
    // Switched on beforehand so that a reset can be seen. Outside auto battle it survives the
    // first post and is cleared by the second.
    b.app().btl_skl_msg_flg = true;
    game::btl_msg_log_set2(b.gs(), b.app(), "two", c.time);
    EXPECT_EQ(c.auto_battle ? b.app().btl_msg_log_tbl : b.app().btl_msg_log_tbl2, "two");
    EXPECT_EQ(c.auto_battle ? b.app().btl_msg_log_time : b.app().btl_msg_log_time2, c.line_time);
    EXPECT_EQ(c.auto_battle ? b.app().btl_msg_log_tbl2 : b.app().btl_msg_log_tbl, "");
    EXPECT_EQ(b.app().moji_time, c.moji_time);
    EXPECT_EQ(b.app().btl_skl_msg_flg, !c.auto_battle) << "only a line-1 post resets the colour";
    game::btl_msg_log_set(b.gs(), b.app(), "one", " more", c.time);
    EXPECT_EQ(b.app().btl_msg_log_tbl, "one more");
    EXPECT_EQ(b.app().btl_msg_log_time, c.line_time);
    EXPECT_FALSE(b.app().btl_skl_msg_flg);
  }
}

}  // namespace
