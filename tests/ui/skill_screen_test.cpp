// The skill screen step by step: the element tabs' row, opening for a
// member who cannot act, the hand-over of a chosen spell to the skill
// target window, what the field refuses silently, and in battle the
// revival refused while nobody is down and the limit break's picks.
#include "ui/screens/skill_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/skill_data.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu.h"
#include "ui/menu/menu_entries.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;

// These ids index skill_data_tbl, as the last battle test does with kHeal. Id 0 is a real skill,
// so a chosen-skill field holding 0 doesn't by itself prove that nothing was picked.
constexpr int kHeal = 0, kHealAll = 8, kRevive = 12, kLevitate = 48, kWeaponSkill = 84;

// A party of characters 0-2 on the field, all standing with 200 MP, the
// camp menu's stack empty and character 0 picked.
struct SkillRig : test::MessageRig {
  // menu_init comes first so that the fields set below it stand, whatever it leaves in them. Party
  // order is the identity: slot n holds character n for 0-2, and slots 3-5 hold -1 for empty.
  // Tests can thus use one number both for the slot and for the character.
  SkillRig() {
    game::menu_init(gs());
    gs().japan = false;
    auto& a = app();
    for (int i = 0; i < 6; ++i) a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = i < 3 ? i : -1;
    for (int c = 0; c < 3; ++c) {
      game::sint_set(a, a.scr_hensu, sv::hp(c), 100);
      a.scr_hensu[static_cast<size_t>(sv::kMp + c)] = 200;
    }
    a.player_max = 3;
    // Bit 0x10 starts set so that a refused opening can be seen to clear it.
    a.mnuFlg = 0x10;
    a.show_chr_sel = 1;
  }
  void open() { game::menu_skill_init(gs(), app()); }
  // The list holding `skills`, the cursor on the first.
  void list(const std::vector<int>& skills) {
    auto& a = app();
    // Every slot is set to -1 before the ids go in, so nothing from an earlier list stays behind
    // the new entries.
    a.have_item_list.fill(-1);
    for (size_t i = 0; i < skills.size(); ++i) a.have_item_list[i] = static_cast<int16_t>(skills[i]);
    a.have_item_list_max = static_cast<int16_t>(skills.size());
    a.itemIdx = a.itemIdxSta = 0;
    // 1 puts the input on the list; 0 would leave it on the element tabs.
    a.selSys = 1;
  }
  // One frame with trg as the newly pressed keys and nothing in joyCnt. The default of 0 is a
  // frame without a key.
  void step(int64_t trg = 0) {
    app().joyTrg = trg;
    app().joyCnt = 0;
    game::menu_skill_ctrl(gs(), app());
  }
};

TEST(SkillScreen, FewerTabsStayCentredInTheRowOfFour) {
  struct Case {
    int count;
    int first_x;
  };
  // Tabs are 162 apart, and each missing one moves the first right by half of that, 81. Two tabs
  // therefore start at 186 + 162 = 348, with the second at 510.
  const Case cases[] = {{1, 186 + 243}, {2, 186 + 162}, {3, 186 + 81}, {4, 186}};
  for (const Case& c : cases) {
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(game::use_zoku_icon_x(186, c.count, i), c.first_x + 162 * i) << c.count << " tabs";
  }
}

TEST(SkillScreen, AMemberDownOrParalysedCannotOpenItAndThePickStays) {
  struct Case {
    int hp, status;
    bool opens;
  };
  // Each refusal has a single cause: HP 0 with no status, then 0x400 with full HP. The 0x200 row
  // shows that a status bit alone doesn't bar the member.
  const Case cases[] = {{0, 0, false}, {100, 0x400, false}, {100, 0x200, true}};
  for (const Case& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.show_chr = 1;
    game::sint_set(a, a.scr_hensu, sv::hp(1), c.hp);
    a.scr_hensu[static_cast<size_t>(sv::kKeptStatus + 1)] = static_cast<int16_t>(c.status);
    r.open();
    EXPECT_EQ(r.gs().delegate_idx, c.opens ? 1 : 0) << c.hp << " " << c.status;
    EXPECT_EQ(a.show_chr_sel, 1);
    // An opened screen has delegate_idx 1 and raises no dialog, so the remaining checks apply to
    // the refused rows only.
    if (c.opens) continue;
    EXPECT_EQ(a.dialogFlg, 2);
    EXPECT_EQ(a.diaStr, "Cannot use!");
    EXPECT_EQ(a.mnuFlg & 0x10, 0);
  }
}

TEST(SkillScreen, AChosenFieldSpellGoesToTheSkillTargetWindowWithItsCaster) {
  struct Case {
    int skill;
    int mode, max, num;
  };
  // One ally (kind 6, range 0) keeps the remembered member; anything else
  // acts on the whole party at once.
  const Case cases[] = {{kHeal, 5, 3, 2}, {kLevitate, 5, 3, 2}, {kHealAll, 6, 1, 0}};
  for (const Case& c : cases) {
    SkillRig r;
    auto& a = r.app();
    a.show_chr = 1;
    r.open();
    r.list({c.skill});
    // The remembered target, 2, differs from the caster, 1, so selNum and use_item_chr can't pass
    // by being mixed up. The whole-party skill ignores the 2 and starts at 0 with a single choice.
    a.selUse = 2;
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.mnuFlg & game::mnu::kSkillTarget, game::mnu::kSkillTarget) << c.skill;
    EXPECT_EQ(a.item_use_mode, c.mode) << c.skill;
    EXPECT_EQ(a.selMax, c.max) << c.skill;
    EXPECT_EQ(a.selNum, c.num) << c.skill;
    EXPECT_EQ(a.use_item_num, c.skill);
    EXPECT_EQ(a.use_item_chr, 1);
    EXPECT_EQ(a.show_chr_sel, 0);
    EXPECT_EQ(a.joy_wait, 3);
    EXPECT_EQ(r.played(game::se::kDecide), 1);
  }
}

TEST(SkillScreen, AWeaponSkillOrMagicBeyondTheMpDoesNothingOnTheField) {
  struct Case {
    int skill, mp;
  };
  // Each row fails for its own reason. kHealAll goes through with 200 MP in the test above, so at
  // 84 it is the MP that stops it; the other two have 200 and are refused for what they are.
  const Case cases[] = {{kWeaponSkill, 200}, {kHealAll, 84}, {1, 200}};  // 1: an attack spell
  for (const Case& c : cases) {
    SkillRig r;
    auto& a = r.app();
    r.open();
    // The MP is lowered only after opening, so just the choice itself meets the small value.
    a.scr_hensu[static_cast<size_t>(sv::kMp + 0)] = static_cast<int16_t>(c.mp);
    r.list({c.skill});
    // Taken after opening and filling the list, so only a sound from the key press would change
    // the count.
    const size_t heard = r.audio.log.size();
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.mnuFlg & game::mnu::kSkillTarget, 0) << c.skill;
    EXPECT_EQ(r.audio.log.size(), heard) << c.skill << ": no sound";
  }
}

TEST(SkillScreen, TheBackKeyOnTheListReturnsToTheTabsElseToTheMemberPick) {
  SkillRig r;
  auto& a = r.app();
  a.show_chr = 2;
  r.open();
  ASSERT_EQ(r.gs().delegate_idx, 1);
  a.selSys = 1;
  r.gs().backKeyOnFlg = 1;
  // The first call only moves selSys from 1 to 0 and the screen stays open. The second finds
  // selSys at 0 and leaves, putting the cursor on show_chr, here 2.
  game::menu_skill_ret(r.gs(), a);
  EXPECT_EQ(a.selSys, 0);
  EXPECT_EQ(r.gs().delegate_idx, 1);
  game::menu_skill_ret(r.gs(), a);
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(a.show_chr_sel, 1);
  EXPECT_EQ(a.selNum, 2) << "the pick on the member it came from";
  EXPECT_EQ(a.menu_title, "Menu");
}

// The battle's skill list for the party's first member against one enemy,
// in phase 9.
struct BattleRig : SkillRig {
  BattleRig() {
    auto& a = app();
    a.battle_flg = true;
    a.btl_pha = bpha::kSkills;
    a.btl_ply_max = 3;
    // Battlers 0-2 are the party and index 3 is the enemy, which is why the loop below fills four
    // entries.
    a.btl_chr_max = 4;
    for (int c = 0; c < 4; ++c) {
      a.btl_chr_hp_write[static_cast<size_t>(c)] = 100;
      a.btl_chr_sp[static_cast<size_t>(c)] = a.btl_chr_sp_write[static_cast<size_t>(c)] = 500;
    }
    a.btl_act_que_tbl[0] = 0;
    // The SkillRig constructor has already run and set 0x10, so the camp menu's flag is taken back
    // here.
    a.mnuFlg = 0;
    a.selBtl = 2;
    // With the return stack empty, the first phase saved must land in ret_btl_pha[0] and raise the
    // index to 1.
    a.ret_btl_pha_idx = 0;
  }
};

TEST(SkillScreenBattle, ARevivalWaitsForSomeoneDown) {
  for (bool down : {false, true}) {
    BattleRig r;
    auto& a = r.app();
    // The one who is down is member 2, not the caster, battler 0, who must still be able to act.
    if (down) a.btl_chr_hp_write[2] = 0;
    r.list({kRevive});
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, down ? 6 : 9) << down;
    // In the refused case the 0 is the untouched start value. Once accepted, the skill is stored
    // under the acting battler, and phase 9 is saved so that the target choice can go back to the
    // list.
    EXPECT_EQ(a.btl_chr_skill[0], down ? kRevive : 0) << down;
    if (!down) continue;
    EXPECT_EQ(a.btl_chr_flg[0] & 0x4, 0x4);
    EXPECT_EQ(a.ret_btl_pha_idx, 1);
    EXPECT_EQ(a.ret_btl_pha[0], 9);
  }
}

TEST(SkillScreenBattle, TheLimitBreakGathersItsPicksThenGoesToTheTarget) {
  struct Case {
    int max, already;
    int pha, picked, soft2;
  };
  const Case cases[] = {
      {2, 0, 9, 1, 0},   // the first of two only joins the chain
      {2, 1, 7, 2, 42},  // the last goes on with "Skill List"
      {1, 0, 7, 1, 42},
  };
  for (const Case& c : cases) {
    BattleRig r;
    auto& a = r.app();
    a.selBtl = 1;
    a.bcombo_ply_flg = true;
    a.bcombo_num_idx = 0;
    a.bcombo_num_max = static_cast<int8_t>(c.max);
    // Starts the chain with this many picks made. With max 2 and one already in, the new pick goes
    // to index 1, the count becomes 2 and the phase moves on to 7.
    a.stan_skill_list_idx = static_cast<int8_t>(c.already);
    r.list({kWeaponSkill});
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, c.pha) << c.max << " " << c.already;
    EXPECT_EQ(a.stan_skill_list_idx, c.picked);
    EXPECT_EQ(a.stan_skill_list[static_cast<size_t>(c.picked - 1)], kWeaponSkill);
    EXPECT_EQ(a.sftKeyChg2, c.soft2);
    EXPECT_EQ(a.sftKeyChg, game::soft::kReturn);
  }
}

}  // namespace

TEST(SkillScreenBattle, TheChoiceWeighsTheSettledBattleSp) {
  // The cost is read from the table, so the test keeps to the exact limit if the data changes:
  // cost - 1 is refused and cost itself is enough.
  const int cost = game::skill_data_tbl[kHeal][0];
  for (int sp : {cost - 1, cost}) {
    BattleRig r;
    auto& a = r.app();
    // btl_chr_sp_write keeps the rig's 500. If the choice weighed that field instead, the cost - 1
    // row would go on to phase 6 for any cost up to 500.
    a.btl_chr_sp[0] = sp;  // the shown SP may still be counting
    r.list({kHeal});
    r.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, sp < cost ? 9 : 6) << sp;
  }
}
