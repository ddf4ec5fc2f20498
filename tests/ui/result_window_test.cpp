// The battle result window: the items window's place and lines, the
// numbers of a top-level member and a top magic level, two level-ups one
// after the other, magic levels one slot at a time, and a member left out
// of the panels.
#include "ui/layers/result_window.h"

#include <gtest/gtest.h>

#include <string>

#include "data/texts/text_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/result_rig.h"

namespace {

namespace var = game::save_var;
using test::PatternRig;

// Draws the battle result window frame by frame and reads the outcome from the quads requested and
// from the save variables. ResultRig sets up three members at full HP and SP, and its step() both
// draws a frame and moves the animations on, so the number of calls matters. Quads are told apart
// by the pattern number that PatternRig cuts into the sheet, and by their place. The item and
// skill lines are built by functions that need no drawing and are compared as whole strings.
constexpr int kLevelUpMark = 59, kMagicUpMark = 60, kLvLabel = 223;

// A won battle's result with three members (characters 0, 1, 2), slid in.
struct ResultRig : PatternRig {
  ResultRig() {
    auto& a = app();
    party({0, 1, 2});
    a.btl_ply_max = 3;
    a.result_wait = 6;
    a.battle_efe_idx = -1;
    for (int i = 0; i < 3; ++i) {
      const auto u = static_cast<size_t>(i);
      // Each member starts at full HP, so the low colour shows only where a test lowers it. Tests
      // that do so set btl_chr_hp and btl_chr_hp_write together.
      a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = a.btl_chr_hp_max[u] = 100;
      a.btl_chr_sp[u] = a.btl_chr_sp_write[u] = a.btl_chr_sp_max[u] = 20;
      a.scr_hensu[static_cast<size_t>(var::main_element(i))] = 0;
      // -1 marks an element slot as empty, so each member starts with a single magic slot.
      for (int k = 1; k < 4; ++k) a.scr_hensu[static_cast<size_t>(var::main_element(i) + k)] = -1;
    }
  }
  std::vector<test::Sprite> step() {
    // Without the fresh list, the quads of earlier frames would be returned again with this one's.
    fresh();
    game::cock_result_window_draw(gs(), app());
    return sprites();
  }
  int level(int c) { return app().scr_hensu[static_cast<size_t>(var::kLevel + c)]; }
};

TEST(ResultItems, CountsKindsAndRows) {
  const struct {
    std::vector<int16_t> items;
    // A list with items takes one row more than it has kinds, and an empty list takes none: 5, 7,
    // 5, 9 is three kinds and four rows.
    int kinds, rows;
  } cases[] = {{{}, 0, 0},
               {{5, 5, 5}, 1, 2},
               {{5, 7, 5, 9}, 3, 4},
               {{1, 2, 3, 4, 5, 6, 1}, 6, 7},
               // entries the battle cannot pay are not listed
               {{5, -1, 500, 5}, 1, 2}};
  for (const auto& c : cases) {
    ResultRig r;
    for (size_t k = 0; k < c.items.size(); ++k) r.app().getItem[k] = c.items[k];
    r.app().get_item_cnt = static_cast<int8_t>(c.items.size());
    EXPECT_EQ(game::get_item_syurui(r.app()), c.kinds);
    EXPECT_EQ(game::get_item_draw_height(r.app()), c.rows);
  }
  ResultRig r;
  r.app().get_item_cnt = 40;  // past the list: only its 18 entries count
  EXPECT_EQ(game::get_item_syurui(r.app()), 1);
}

TEST(ResultItems, OpenBelowTheMiddleForFiveKindsAndHigherForSix) {
  // A top of -1 stands for no window at all. The sixth kind moves the top up by 40, from 236 to
  // 196.
  const struct { int kinds, top; } cases[] = {{0, -1}, {1, 236}, {5, 236}, {6, 196}};
  for (const auto& c : cases) {
    ResultRig r;
    auto& a = r.app();
    a.result_phase = 2;
    // The numbers from 10 up are all different, so the count of entries is also the count of
    // kinds.
    for (int k = 0; k < c.kinds; ++k) a.getItem[static_cast<size_t>(k)] = static_cast<int16_t>(10 + k);
    a.get_item_cnt = static_cast<int8_t>(c.kinds);
    for (int f = 0; f < 5; ++f) r.step();
    EXPECT_EQ(a.btlaniTime, c.kinds == 0 ? 0 : 4);
    bool dimmed = false, window_at_top = false;
    // step() empties the list each time, so these are the fills of the fifth frame alone.
    for (const auto& q : r.fills()) {
      dimmed |= q.y == 0 && q.h == 640;
      // The fill lies 2 inside the window on each side, hence x 2 and width 960 - 4 = 956; for a
      // top of 236 it starts at 238.
      window_at_top |= q.y == c.top + 2 && q.x == 2 && q.w == 956;  // the window's fill
    }
    EXPECT_EQ(dimmed, c.kinds > 0) << c.kinds;
    if (c.top > 0) {
      EXPECT_TRUE(window_at_top) << c.kinds;
    }
  }
}

TEST(ResultItems, OneLineAnItemWithItsCount) {
  std::string line;
  // The same string is passed each time and compared whole, so a line must replace the one before
  // it and not be added to it. Japanese lines use full-width digits, English ones plain digits.
  game::get_item_line(true, 5, 3, line);
  EXPECT_EQ(line, std::string(game::item_nam_tbl[5]) + " ｘ ３");
  game::get_item_line(true, 5, 12, line);
  EXPECT_EQ(line, std::string(game::item_nam_tbl[5]) + " ｘ １２");
  game::get_item_line(false, 5, 12, line);
  EXPECT_EQ(line, std::string(game::e_item_nam_tbl[5]) + " ｘ 12");
  game::get_item_line(true, 999, 1, line);  // no such item: the count alone
  EXPECT_EQ(line, " ｘ １");
}

TEST(ResultSkills, TheLearnedLineNamesTheFamilyOrTheBattleSkill) {
  std::string line;
  // Skill numbers count from 1, so 21 is entry 20 of the names. The family rows expected here
  // agree with (number - 1) / 20: 21 gives 1 and 61 gives 3. Number 85 is named as a beat skill
  // instead, and 0 must clear the line left by the call before.
  game::get_skill_line(true, 21, line);
  EXPECT_EQ(line,
            std::string(game::zoku_name_tbl[1]) + "：" + std::string(game::skill_name_tbl[20]) + "を習得！");
  game::get_skill_line(false, 61, line);
  EXPECT_EQ(line, std::string(game::e_zoku_name_tbl[3]) + ": " + std::string(game::e_skill_name_tbl[60]) +
                      " learned!");
  game::get_skill_line(true, 85, line);
  EXPECT_EQ(line, "ビートスキル：" + std::string(game::skill_name_tbl[84]) + "を習得！");
  game::get_skill_line(true, 0, line);
  EXPECT_TRUE(line.empty());
}

TEST(ResultPanel, TopLevelShowsNothingToNextAndTopMagicShowsDashes) {
  ResultRig r;
  auto& a = r.app();
  a.scr_hensu[var::kLevel + 0] = 998;
  // A large amount is stored on purpose: the single 0 expected below then shows that the top level
  // hides it.
  game::sint_set(a, a.scr_hensu, var::kExpToNext, 5000);
  a.scr_hensu[static_cast<size_t>(var::magic_level(0, 0))] = 98;
  const auto s = r.step();
  // Member 0's panel: x 20, experience to next at (573, 112).
  int digits = 0, zero_at = -1;
  for (const auto& q : s) {
    if (q.y != 112 || q.x < 440 || q.x > 573) continue;
    // Patterns 131 to 140 are the ten digits, with 131 the zero. One digit in the whole field, at
    // its right end 573, means a plain 0.
    if (q.ptn >= 131 && q.ptn <= 140) ++digits;
    if (q.ptn == 131) zero_at = q.x;
  }
  EXPECT_EQ(digits, 1);
  EXPECT_EQ(zero_at, 573);
  // Slot 0 of a member with one slot: row 19 lower, to next at (736, 139).
  int dashes = 0;
  for (const auto& q : s) dashes += q.ptn == 144 && q.y == 139 && q.x <= 736 && q.x >= 714 ? 1 : 0;
  EXPECT_EQ(dashes, 3);

  // A level below the top with a level to come still shows what is to next.
  a.scr_hensu[static_cast<size_t>(var::magic_level(0, 0))] = 97;
  // The level that leads to the top value 98 is still to come. After one frame it has not been
  // added, so the dashes must not appear yet.
  a.lvup_cnt[0][0] = 1;
  a.result_phase = 1;
  dashes = 0;
  for (const auto& q : r.step()) dashes += q.ptn == 144 && q.y == 139 ? 1 : 0;
  EXPECT_EQ(dashes, 0);
}

TEST(ResultPanel, HpBelowAFifthOfTheMaximumShowsInTheLowColour) {
  const struct {
    int hp, max;
    // The limit is exact and not rounded: 1 of 9 is low because 1 * 5 < 9, though 9 / 5 in whole
    // numbers is 1. Exactly a fifth, 1 of 5 or 20 of 100, is not low.
    bool low;
  } cases[] = {{1, 9, true}, {1, 5, false}, {19, 100, true}, {20, 100, false}};
  for (const auto& c : cases) {
    ResultRig r;
    auto& a = r.app();
    a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = c.hp;
    a.btl_chr_hp_max[0] = c.max;
    bool low = false;
    for (const auto& q : r.step()) low |= q.y == 150 && q.ptn >= 146 && q.ptn <= 155;
    EXPECT_EQ(low, c.low) << c.hp << " of " << c.max;
  }
}

TEST(ResultPanel, TwoLevelsAreTwoNineFrameAnimationsThatRefillTheMember) {
  ResultRig r;
  auto& a = r.app();
  a.scr_hensu[var::kLevel + 1] = 10;
  a.lvup_cnt[0][1] = 2;
  a.btl_chr_hp[1] = a.btl_chr_hp_write[1] = 3;
  a.btl_chr_sp[1] = 0;
  for (int round = 1; round <= 2; ++round) {
    // Set again in each round, so that 900 at the end of both shows that each level fills the
    // gauge, not just the first.
    a.scr_hensu[var::kSkillGauge + 1] = 120;
    // For eight frames the old level stays, 10 in the first round and 11 in the second; the ninth
    // step adds the new one.
    for (int f = 0; f < 8; ++f) {
      const auto s = r.step();
      EXPECT_EQ(r.level(1), 9 + round) << round << " " << f;
      // The mark rises over the level, 4 units a frame.
      bool rising = false;
      for (const auto& q : PatternRig::of(s, kLevelUpMark))
        rising |= q.x == 20 + 292 && q.y == 107 + 113 - 4 * (f + 1);
      EXPECT_TRUE(rising) << round << " " << f;
    }
    r.step();
    EXPECT_EQ(r.level(1), 10 + round);
    // The new HP is read from the save, and the battle's own copies must all have been brought to
    // it.
    const int hp = game::sint_get(a, a.scr_hensu, var::hp(1));
    EXPECT_GT(hp, 3);
    EXPECT_EQ(a.btl_chr_hp[1], hp);
    EXPECT_EQ(a.btl_chr_hp_write[1], hp);
    EXPECT_EQ(a.btl_chr_hp_max[1], hp);
    EXPECT_EQ(a.btl_chr_sp[1], a.scr_hensu[var::kMp + 1]);
    EXPECT_EQ(a.scr_hensu[var::kSkillGauge + 1], 900);
    EXPECT_NE(a.btl_chr_flg[1] & 0x40, 0);
  }
  EXPECT_EQ(a.lvup_cnt[0][1], 0);
  EXPECT_EQ(a.lvup_ani[0][1], 0);
  // One more frame with nothing left to raise: the level must stay at 12.
  r.step();
  EXPECT_EQ(r.level(1), 12);
}

TEST(ResultPanel, MagicLevelsRiseOneSlotAtATime) {
  ResultRig r;
  auto& a = r.app();
  a.result_phase = 1;
  a.scr_hensu[static_cast<size_t>(var::main_element(0) + 1)] = 1;  // a Shadow slot
  a.scr_hensu[458 + 8 + 0] = 99;                                   // its cap
  // In this phase the first index of lvup_cnt is the magic slot and the second the member, so both
  // slots of member 0 have a level waiting.
  a.lvup_cnt[0][0] = 1;
  a.lvup_cnt[1][0] = 1;
  const int light = a.scr_hensu[static_cast<size_t>(var::magic_level(0, 0))];
  const int shadow = a.scr_hensu[static_cast<size_t>(var::magic_level(1, 0))];
  for (int f = 0; f < 9; ++f) r.step();
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(var::magic_level(0, 0))], light + 1);
  // The second slot is still untouched after the first nine frames, which shows that the slots
  // take turns.
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(var::magic_level(1, 0))], shadow);
  // Bit 0x80 comes up with slot 0 and 0x100 with slot 1, so the mask reads 0x80 now and 0x180 nine
  // frames later.
  EXPECT_EQ(a.btl_chr_flg[0] & 0x180, 0x80);
  for (int f = 0; f < 9; ++f) r.step();
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(var::magic_level(1, 0))], shadow + 1);
  EXPECT_EQ(a.btl_chr_flg[0] & 0x180, 0x180);
  const auto s = r.step();
  EXPECT_EQ(PatternRig::of(s, kMagicUpMark).size(), 1u);  // the resting mark
}

TEST(ResultPanel, AMemberLeftOutKeepsAnEmptyFrameAndNeverAnimates) {
  ResultRig r;
  auto& a = r.app();
  a.btl_chr_flg[1] = 0x80000;
  a.lvup_cnt[0][1] = 1;
  a.scr_hensu[var::kLevel + 1] = 10;
  std::vector<test::Sprite> s;
  // Twelve frames are more than the nine one animation takes, so a level wrongly started would
  // have reached 11 by now.
  for (int f = 0; f < 12; ++f) s = r.step();
  EXPECT_EQ(r.level(1), 10);
  EXPECT_EQ(a.lvup_cnt[0][1], 1);
  EXPECT_EQ(a.lvup_ani[0][1], 0);
  int labels = 0;
  // 107 + 108 = 215 is the label's height in the second panel, the one that must stay empty.
  for (const auto& q : PatternRig::of(s, kLvLabel)) labels += q.y == 107 + 108 ? 1 : 0;
  EXPECT_EQ(labels, 0);
  EXPECT_EQ(PatternRig::of(s, kLvLabel).size(), 2u);  // the other two members'
}

}  // namespace
