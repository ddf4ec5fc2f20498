// A party member's turn on the command bar: the commands taken by a tap or
// by the cursor and select, the ones refused with the cursor left where it
// was, the semi-auto repeat, Guard's gauge points, and which skills a
// member can use.
#include "battle/flow/command_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "battle/flow/decision.h"
#include "battle/rules/combatants.h"
#include "data/tables/jewel_tables.h"
#include "input/cursor.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/skills.h"
#include "support/battle_party.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;
using game::GameLib;

// Character 0 (combatant 0) heads the queue in phase 2 with the bar cursor
// on `cursor`, two against three in a battle that can be fled.
struct Bar {
  // The constructor sets the whole turn by hand, so each test starts from the same numbers:
  // combatants 0 and 1 are the party, 2 to 4 the enemies, and only combatant 0 waits in the queue.
  explicit Bar(int32_t cursor = 0) {
    auto& a = app();
    test::two_against_three(a);
    a.btl_emy_max = 3;
    for (size_t c = 0; c < 5; ++c) a.btl_chr_hp[c] = 1000;
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.btl_pha = bpha::kDecide;
    // 8 differs from the numbers a taken command is expected to leave here (1 for Attack, 2 for a
    // skill, 6 for Escape), so a change shows that a command went through.
    a.btl_com_dat = 8;
    // -1 means no tutorial asks for a particular skill. 0 would not do, since skill 0 is a real
    // one and every other skill would then be refused.
    a.btl_skl_use_select = -1;
    a.selBtl = a.selBtlBk = cursor;
    // The bar has six buttons, 0 to 5. The cursor is also kept in selBtl and selBtlBk above, and
    // all three have to agree before the first key.
    game::sel_ctrl_init(gs(), a, 1, cursor, 6);
    // 400 leaves room on both sides: Guard's 100 points give 500, and a battle skill costing 100
    // can be paid for without further set-up.
    var(sv::kSkillGauge) = 400;
    var(sv::kSemiAutoCommand) = 0;
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  // A reference into the save variables, so assigning to var(n) changes the game itself. The
  // elements are 16 bits wide, hence the casts where wider values are stored.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Keys count as newly pressed for one call only. Clearing joyTrg afterwards keeps a later step
  // on the same Bar from taking the same press twice.
  void press(int64_t keys) {
    app().joyTrg = keys;
    game::btl_command_ctrl(gs(), app());
    app().joyTrg = 0;
  }
  // Five in the party and the trust gauge full: Trust Charge could be used.
  void trust_ready(int members) {
    // Slots 0 to members - 1 get the character of the same number and later slots are left alone.
    // The gauge is the same for 4 and for 5 members, so the head count alone decides between the
    // refused and the accepted Trust Charge.
    for (int i = 0; i < members; ++i) var(sv::kPartyOrder + i) = static_cast<int16_t>(i);
    var(sv::kTrustGauge) = 113;
    var(sv::kBattleDisplayMode) = 160;
  }

  // Declared last, yet already built when the constructor body runs, which is why app() and gs()
  // can be used there. Every Bar owns its own game.
  test::HeadlessGame g;
};

// Every value but kStays stands for a press that leaves the kDecide phase. Skills, Magic and Trust
// Charge share kSkillList because they open the same phase; the list contents are compared in a
// separate test.
enum class Want { kTarget, kGuard, kEscape, kItemList, kSkillList, kStays };

// An ASSERT that fails in here returns from this helper only, and the calling test carries on with
// its next checks. The cursor argument matters to kStays alone.
void expect_outcome(Bar& b, Want want, int32_t cursor, const std::string& what) {
  const GameLib& a = b.app();
  switch (want) {
    case Want::kTarget:
      EXPECT_EQ(a.btl_pha, bpha::kChooseEnemy) << what << ": on to the enemy target choice";
      EXPECT_EQ(a.btl_com_dat, 1) << what;
      EXPECT_EQ(a.area_check, 9) << what << ": the cursor on the first enemy";
      // The depth has to be checked before slot 0 is read, because with an empty stack the slot
      // would say nothing about this press. The 2 expected there is the command bar's phase.
      ASSERT_EQ(a.ret_btl_pha_idx, 1) << what << ": a cancel comes back to the bar";
      EXPECT_EQ(a.ret_btl_pha[0], 2) << what;
      EXPECT_EQ(a.sftKeyChg, game::soft::kReturn) << what;
      break;
    case Want::kGuard:
      EXPECT_EQ(a.btl_pha, bpha::kAftermath) << what << ": the turn ends without a target choice";
      EXPECT_EQ(a.btl_chr_flg[0] & game::flg_guard, game::flg_guard) << what;
      EXPECT_EQ(a.scr_hensu[sv::kSkillGauge], 500) << what << ": 100 gauge points";
      EXPECT_EQ(a.scr_hensu[sv::kSemiAutoCommand], 3) << what << ": remembered for the repeat";
      EXPECT_EQ(a.ret_btl_pha_idx, 0) << what << ": nothing to come back to";
      break;
    case Want::kEscape:
      EXPECT_EQ(a.btl_pha, bpha::kEscape) << what << ": on to the escape";
      EXPECT_EQ(a.btl_com_dat, 6) << what;
      EXPECT_EQ(a.scr_hensu[sv::kSemiAutoCommand], 6) << what << ": remembered for the repeat";
      EXPECT_EQ(a.scr_hensu[sv::kSemiAutoParam], 0) << what;
      ASSERT_EQ(a.ret_btl_pha_idx, 1) << what;
      EXPECT_EQ(a.ret_btl_pha[0], 2) << what;
      break;
    case Want::kItemList:
      EXPECT_EQ(a.btl_pha, bpha::kItems) << what << ": the item list opens";
      EXPECT_EQ(a.item_show_mode, 1) << what;
      EXPECT_EQ(a.itemIdx, 0) << what << ": with the cursor at the top";
      ASSERT_EQ(a.ret_btl_pha_idx, 1) << what << ": a back comes back to the bar";
      EXPECT_EQ(a.ret_btl_pha[0], 2) << what;
      EXPECT_EQ(a.sftKeyChg, game::soft::kReturn) << what;
      break;
    case Want::kSkillList:
      EXPECT_EQ(a.btl_pha, bpha::kSkills) << what << ": the skill list opens";
      EXPECT_EQ(a.btl_item_show_flg, 99) << what;
      ASSERT_EQ(a.ret_btl_pha_idx, 1) << what << ": a back comes back to the bar";
      EXPECT_EQ(a.ret_btl_pha[0], 2) << what;
      EXPECT_EQ(a.sftKeyChg, game::soft::kReturn) << what;
      EXPECT_EQ(a.btl_chr_flg[0] & game::flg_chosen, 0) << what << ": nothing charged yet";
      break;
    // A refusal has to leave no trace, so the cursor, gauge, return stack and Guard flag are
    // compared with their state before the press. A command carried out halfway and then refused
    // would fail here.
    case Want::kStays:
      EXPECT_EQ(a.btl_pha, bpha::kDecide) << what << ": still on the bar";
      EXPECT_EQ(a.selNum, cursor) << what << ": the cursor where it was";
      EXPECT_EQ(a.selBtlBk, cursor) << what;
      EXPECT_EQ(a.selMax, 6) << what;
      EXPECT_FALSE(a.semi_auto_flg) << what;
      EXPECT_EQ(a.ret_btl_pha_idx, 0) << what;
      EXPECT_EQ(a.scr_hensu[sv::kSkillGauge], 400) << what;
      EXPECT_EQ(a.btl_chr_flg[0] & game::flg_guard, 0) << what;
      break;
  }
}

TEST(CommandMenu, CommandsByTapAndBySelectTakeTheirPhaseOrAreRefusedInPlace) {
  // The select rows show the order of the bar: 0 Attack, 1 Skills, 2 Magic, 3 Guard, 4 Items, with
  // the repeat key at 5. Accepted taps start with the cursor on another button, so it must be the
  // tap that picked the command. Escape and Trust Charge are reached by tap only.
  struct Case {
    const char* what;
    int32_t cursor;
    int64_t keys;
    void (*set)(Bar&);
    Want want;
  } cases[] = {
      {"Attack tapped", 2, game::kComKeyAttack, nullptr, Want::kTarget},
      {"Attack by select", 0, game::_KEY_DIR_SELECT, nullptr, Want::kTarget},
      {"Guard tapped", 0, game::kComKeyGuard, nullptr, Want::kGuard},
      {"Guard by select", 3, game::_KEY_DIR_SELECT, nullptr, Want::kGuard},
      {"Skills tapped", 3, game::kComKeySkills, nullptr, Want::kSkillList},
      {"Skills by select", 1, game::_KEY_DIR_SELECT, nullptr, Want::kSkillList},
      {"Magic tapped", 0, game::kComKeyMagic, nullptr, Want::kSkillList},
      {"Magic by select", 2, game::_KEY_DIR_SELECT, nullptr, Want::kSkillList},
      {"Items tapped", 3, game::kComKeyItems, nullptr, Want::kItemList},
      {"Items by select", 4, game::_KEY_DIR_SELECT, nullptr, Want::kItemList},
      {"Escape tapped", 3, game::kComKeyEscape, nullptr, Want::kEscape},
      {"Escape in a battle that cannot be fled", 3, game::kComKeyEscape,
       [](Bar& b) { b.app().btl_esc_flg = false; }, Want::kStays},
      {"Trust Charge with 4 members and a full gauge", 3, game::kComKeyTrust,
       [](Bar& b) { b.trust_ready(4); }, Want::kStays},
      {"Trust Charge with 5 members and a full gauge", 3, game::kComKeyTrust,
       [](Bar& b) { b.trust_ready(5); }, Want::kSkillList},
      {"a member that takes no command", 0, game::kComKeyAttack,
       [](Bar& b) { b.app().btl_chr_flg2[0] |= game::flg2_single_command; }, Want::kStays},
  };
  for (const auto& c : cases) {
    // A new Bar for each row, because a taken command changes the phase, the gauge and the return
    // stack, and the next row counts on the starting values.
    Bar b(c.cursor);
    if (c.set) c.set(b);
    b.press(c.keys);
    expect_outcome(b, c.want, c.cursor, c.what);
  }
}

TEST(CommandMenu, TheRepeatKeyRepeatsTheRememberedCommandOrStaysOnTheBar) {
  struct Case {
    const char* what;
    int16_t command, dat;
    Want want;
  } cases[] = {
      {"Attack", 0, 0, Want::kTarget},
      {"Guard", 3, 0, Want::kGuard},
      {"a skill the list does not hold", 1, 12, Want::kSkillList},
      {"an item no longer held", 4, 0, Want::kItemList},
      {"Escape", 6, 0, Want::kEscape},
      {"a number that is no command", 99, 0, Want::kStays},
      {"a negative number", -3, 0, Want::kStays},
  };
  for (const auto& c : cases) {
    for (const bool by_select : {false, true}) {
      const std::string what =
          std::string(c.what) + (by_select ? ", select on the repeat key" : ", repeat tapped");
      // Select acts on the button under the cursor, so it needs the cursor on 5, the repeat key.
      // The tap starts from 3 to show that it works from elsewhere, and a refused repeat must
      // leave the cursor on whichever was used.
      Bar b(by_select ? 5 : 3);
      // Written after the Bar is built, since its constructor resets the remembered command to 0.
      b.var(sv::kSemiAutoCommand) = c.command;
      b.var(sv::kSemiAutoParam) = c.dat;
      b.app().scr_flg[static_cast<size_t>(game::save_flag::kItemHeld)] = 0;  // item 0 all used up
      b.press(by_select ? game::_KEY_DIR_SELECT : game::kComKeyRepeat);
      expect_outcome(b, c.want, by_select ? 5 : 3, what);
      // Only Attack, Guard and Escape are checked for the semi-auto flag here. When a list opens
      // the player chooses by hand again, and for kStays the helper has already checked that the
      // flag is off.
      if (c.want != Want::kStays && c.want != Want::kItemList && c.want != Want::kSkillList) {
        EXPECT_TRUE(b.app().semi_auto_flg) << what;
      }
    }
  }
}

// The list shown: have_item_list up to its count.
std::vector<int> listed(const GameLib& a) {
  // The count is held at 0 or above, as a negative one would put the end of the range before its
  // beginning.
  return {a.have_item_list.begin(), a.have_item_list.begin() + std::max<int>(a.have_item_list_max, 0)};
}

// Character 0 knows battle skills 84 and 90, Light spells 0, 1 and 12 at
// Light level 98 (Light its main element, no sub elements).
void learned(Bar& b) {
  // Skill 91 is left out on purpose of this set: the repeat test uses it as a skill the member
  // does not know.
  for (int s : {0, 1, 12, 84, 90}) game::skill_learn(b.app(), 0, s);
  b.var(sv::magic_level(0, 0)) = 98;
  for (int k = 0; k < 3; ++k) b.var(sv::sub_element(0, k)) = -1;
}

TEST(CommandMenu, SkillsMagicAndTrustChargeListTheMembersOwnSkills) {
  struct Case {
    const char* what;
    int64_t keys;
    std::vector<int> want;
    int8_t show_mode;
    int32_t sel_sys;  // 1: the list itself, 0: the magic list's element choice first
  } cases[] = {
      {"Skills: the battle skills learned", game::kComKeySkills, {84, 90}, 3, 1},
      {"Magic: the spells of the first element", game::kComKeyMagic, {0, 1, 12}, 2, 0},
      {"Trust Charge: the member's own trust charge alone", game::kComKeyTrust, {149}, 3, 1},
  };
  for (const auto& c : cases) {
    Bar b(0);
    learned(b);
    // Trust Charge is made ready in every row, so the Skills row also shows that 149 stays out of
    // the ordinary list {84, 90}.
    b.trust_ready(5);
    b.press(c.keys);
    expect_outcome(b, Want::kSkillList, 0, c.what);
    EXPECT_EQ(listed(b.app()), c.want) << c.what;
    EXPECT_EQ(b.app().item_show_mode, c.show_mode) << c.what;
    EXPECT_EQ(b.app().selSys, c.sel_sys) << c.what;
    EXPECT_EQ(b.app().itemIdx, 0) << c.what << ": the cursor at the top";
  }
}

TEST(CommandMenu, RepeatOfASkillGoesStraightToItsTargetOnlyWhenItCanBeUsedNow) {
  // The refused rows sit one point below the cost: 16 MP against 17 for spell 1, and 99 gauge
  // points against 100 for skill 84. Both revival rows have 200 MP, so the fallen member alone
  // makes the difference.
  struct Case {
    const char* what;
    int16_t command, skill;
    void (*set)(Bar&);
    int32_t want_pha;  // 9 the skill list opens, 6 or 7 the target choice of that side
  } cases[] = {
      {"a revival spell while nobody has fallen", 2, 12, [](Bar& b) { b.app().btl_chr_sp_write[0] = 200; },
       9},
      {"a revival spell with a member down", 2, 12,
       [](Bar& b) { b.app().btl_chr_sp_write[0] = 200, b.app().btl_chr_hp_write[1] = 0; }, 6},
      {"an attack spell", 2, 1, nullptr, 7},
      {"an attack spell short of MP", 2, 1, [](Bar& b) { b.app().btl_chr_sp_write[0] = 16; }, 9},
      {"a battle skill", 1, 84, nullptr, 7},
      {"a battle skill short of gauge", 1, 84, [](Bar& b) { b.var(sv::kSkillGauge) = 99; }, 9},
      {"a battle skill no longer known", 1, 91, nullptr, 9},
      {"the trust charge", 7, 149, [](Bar& b) { b.trust_ready(5); }, 7},
  };
  for (const auto& c : cases) {
    Bar b(3);
    learned(b);
    if (c.set) c.set(b);
    b.var(sv::kSemiAutoCommand) = c.command;
    b.var(sv::kSemiAutoParam) = c.skill;
    b.press(game::kComKeyRepeat);
    const GameLib& a = b.app();
    EXPECT_EQ(a.btl_pha, c.want_pha) << c.what;
    EXPECT_EQ(a.selBtl, c.command) << c.what;
    if (c.want_pha == 9) {
      EXPECT_FALSE(a.semi_auto_flg) << c.what;
      EXPECT_EQ(a.btl_chr_flg[0] & game::flg_chosen, 0) << c.what;
      // In a test body a failed ASSERT ends the whole test, so the remaining rows are not run.
      ASSERT_EQ(a.ret_btl_pha_idx, 1) << c.what;
      continue;
    }
    EXPECT_TRUE(a.semi_auto_flg) << c.what;
    EXPECT_EQ(a.skillIdxSta, c.skill) << c.what;
    EXPECT_EQ(a.btl_chr_skill[0], c.skill) << c.what << ": charged for its release";
    EXPECT_EQ(a.btl_chr_flg[0] & game::flg_chosen, game::flg_chosen) << c.what;
    EXPECT_EQ(a.btl_com_dat, 2) << c.what;
    // itemIdx is a position in the list, not a skill number: in {0, 1, 12}, spell 12 sits at 2.
    // The list has to be filled even though the repeat skips it, because a back from the target
    // shows it.
    EXPECT_EQ(a.have_item_list[static_cast<size_t>(a.itemIdx)], c.skill)
        << c.what << ": the list cursor on the skill";
    ASSERT_EQ(a.ret_btl_pha_idx, 2) << c.what << ": a back from the target returns to the list";
    EXPECT_EQ(a.ret_btl_pha[0], 2) << c.what;
    EXPECT_EQ(a.ret_btl_pha[1], 9) << c.what;
  }
}

TEST(CommandMenu, WaitingTheCursorFollowsLeftAndRightAroundTheSixButtons) {
  Bar b(0);
  auto& a = b.app();
  // joyCnt holds the keys kept down, unlike joyTrg, and nothing clears it between the steps of
  // this test.
  a.joyCnt = game::_KEY_DIR_LEFT;
  game::btl_decide_step(b.gs(), a);
  EXPECT_EQ(a.btl_pha, bpha::kDecide) << "no command is taken by itself";
  EXPECT_EQ(a.btl_com_dat, 8);
  EXPECT_EQ(a.tag_set_idx_max, 0) << "no attack was set up";
  EXPECT_EQ(a.selNum, 5) << "left of Attack is the repeat key";
  EXPECT_EQ(a.selBtlBk, 5);
  EXPECT_EQ(a.selBtl, 5);
  a.joyCnt = game::_KEY_DIR_RIGHT;
  game::btl_decide_step(b.gs(), a);
  EXPECT_EQ(a.selNum, 0);
  EXPECT_EQ(a.selBtlBk, 0);

  // Right is still held from the step before, so without this flag the cursor would move on from 0
  // to 1.
  a.btl_chr_flg2[0] |= game::flg2_single_command;
  game::btl_decide_step(b.gs(), a);
  EXPECT_EQ(a.selNum, 0) << "a member that takes no command keeps the cursor still";
}

TEST(CommandMenu, GuardWithJewel347ShowsTheJewelTakingEffect) {
  Bar b(0);
  // Set before the press, because the text looked for below is the English message.
  b.gs().japan = false;
  auto& a = b.app();
  // 347 - 264 is 83, and 83 << 6 is 5312, which stays below bit 13 (8192). The two parts therefore
  // do not overlap, and together they make 13504, which fits in 16 bits.
  b.var(game::jewel_equ_idx_tbl[0]) = static_cast<int16_t>((347 - 264) << 6 | 1 << 13);  // board entry 0
  b.press(game::kComKeyGuard);
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
  EXPECT_NE(a.btl_msg_log_tbl2.find("effects unleashed!"), std::string::npos) << a.btl_msg_log_tbl2;
}

TEST(CommandMenu, SemiAutoMemoryIsNotWrittenInAStunChainOrATimeStop) {
  // A want of 0 is the value Bar put there, meaning nothing was written. The enemy row sets
  // btl_ply_max to 0, so combatant 0 no longer counts as a party member.
  struct Case {
    const char* what;
    void (*set)(GameLib&);
    int16_t want;
  } cases[] = {
      {"an ordinary turn", [](GameLib&) {}, 3},
      {"a stun chain", [](GameLib& a) { a.bcombo_ply_flg = true, a.bcombo_num_max = 2; }, 0},
      {"a time stop", [](GameLib& a) { a.time_stop_flg = 1; }, 0},
      {"an enemy", [](GameLib& a) { a.btl_ply_max = 0; }, 0},
  };
  for (const auto& c : cases) {
    Bar b;
    c.set(b.app());
    game::semi_auto_dat_set(b.gs(), b.app(), 0, 3, 7);
    EXPECT_EQ(b.var(sv::kSemiAutoCommand), c.want) << c.what;
  }
}

TEST(SkillUse, AnswersOneWhenTheSkillCannotBeUsedNow) {
  // Skill 0 Heal: 10 SP, recovery; 1 Lightning: 17 SP, attack; 84 Triple
  // Slice: one gauge bar (100 points); 149 a trust charge.
  struct Case {
    // SP is passed in rather than read from the member. Battle skills ignore it: 84 passes with 0
    // SP and 100 gauge points, and fails with 999 SP and 99 points. Mode 0 is the field and 1 the
    // battle; numbers outside the skill table answer 1.
    const char* what;
    int32_t skill, sp, mode;
    void (*set)(Bar&);
    int32_t want;
  } cases[] = {
      {"magic with its SP", 1, 17, 1, nullptr, 0},
      {"magic short of SP", 1, 16, 1, nullptr, 1},
      {"magic short of SP in a stun chain", 1, 0, 1,
       [](Bar& b) { b.app().bcombo_ply_flg = true, b.app().bcombo_num_max = 2; }, 0},
      {"a battle skill with the gauge", 84, 0, 1, [](Bar& b) { b.var(sv::kSkillGauge) = 100; }, 0},
      {"a battle skill short of gauge", 84, 999, 1, [](Bar& b) { b.var(sv::kSkillGauge) = 99; }, 1},
      {"a trust charge with an empty gauge", 149, 0, 1, [](Bar& b) { b.var(sv::kSkillGauge) = 0; }, 0},
      {"another skill than the one a tutorial asks", 1, 99, 1, [](Bar& b) { b.app().btl_skl_use_select = 0; },
       1},
      {"the skill a tutorial asks", 1, 99, 1, [](Bar& b) { b.app().btl_skl_use_select = 1; }, 0},
      {"field: a recovery spell", 0, 10, 0, nullptr, 0},
      {"field: an attack spell", 1, 99, 0, nullptr, 1},
      {"field: a battle skill", 84, 99, 0, nullptr, 1},
      {"field: short of SP", 0, 9, 0, nullptr, 1},
      {"other mode: an attack spell", 1, 17, 2, nullptr, 0},
      {"other mode: a battle skill", 84, 99, 2, nullptr, 1},
      {"no such skill", 304, 999, 1, nullptr, 1},
      {"a negative skill", -1, 999, 1, nullptr, 1},
  };
  for (const auto& c : cases) {
    Bar b;
    if (c.set) c.set(b);
    EXPECT_EQ(game::skill_use_chk(b.gs(), b.app(), 0, c.skill, c.sp, c.mode), c.want) << c.what;
  }
}

TEST(SkillList, FirstVisibleRowKeepsTheCursorInTheTwoColumnList) {
  // Each pair is the cursor's entry and the first entry shown, which is always even because a row
  // holds two. Two rows are kept above the cursor's row: entry 8 is in row 4, so row 2 comes
  // first, which starts at entry 4. Entries 0 to 5 stay at the top.
  const int32_t cases[][2] = {{0, 0}, {5, 0}, {6, 2}, {7, 2}, {8, 4}, {9, 4}, {20, 16}};
  for (const auto& c : cases) {
    Bar b;
    b.app().itemIdx = c[0];
    EXPECT_EQ(game::item_idx_start_get(b.app()), c[1]) << "itemIdx " << c[0];
  }
}

}  // namespace
