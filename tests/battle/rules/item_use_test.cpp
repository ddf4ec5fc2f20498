// Items in battle: what each use item 0-89 does to its target once its
// effect has played, the items' edge cases (hard targets and the Welcome
// Mat, revival on the standing and the fallen, Maid's Brew, Wing Goods on a
// member kept aloft, the Luck Tablet's cap, Pandora's Box), and the item and
// skill lists over the battle: the hand-over to the target choice, revival
// refused while nobody is down, back on the magic list and the slide timer.
#include "battle/rules/item_use.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "battle/flow/action_driver.h"
#include "battle/flow/item_screens.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/scene/attack_setup.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/battle_party.h"
#include "support/headless_game.h"
#include "support/scripted_srnd.h"

namespace {

namespace sv = game::save_var;
using game::GameLib;

using game::at;

constexpr int kMember = 1;  // the one items for the party are aimed at
constexpr int kEnemy = 2;   // the one items for the enemies are aimed at

// kAlly and kFallen both mean member 1. For kFallen its HP is first set to 0, since revival works
// only on someone who is down.
enum class Aim { kAlly, kFallen, kEnemy };

// Two against three (test::two_against_three); character 0, combatant 0,
// uses the item; member 1 has 500 of 1,000 HP and 40 of 100 MP; battle
// effects are off, so the item's effect is over at once.
struct Use {
  Use() {
    auto& a = app();
    // Battle messages are compared in English below, so the language is fixed here.
    gs().japan = false;
    test::two_against_three(a);
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
    // Queue slot 0 names the one who acts. Filling it with -1 and then entering 0-4 makes
    // combatant 0 the user and leaves the slots after them empty.
    a.btl_act_que_tbl.fill(-1);
    for (int i = 0; i < 5; ++i) {
      a.btl_act_que_tbl[at(i)] = static_cast<int16_t>(i);
      a.btl_chr_hp[at(i)] = a.btl_chr_hp_write[at(i)] = 1000;
      a.btl_chr_sp_max[at(i)] = 100;
      a.btl_chr_sp[at(i)] = a.btl_chr_sp_write[at(i)] = 100;
      a.btl_chr_scale_kp[at(i)] = {1.0f, 1.0f, 1.0f};
    }
    // Wounded but standing, so healing and revival can be told apart: a standing member has to
    // keep its 500 HP when a revival item does nothing.
    a.btl_chr_hp[kMember] = a.btl_chr_hp_write[kMember] = 500;
    a.btl_chr_sp[kMember] = a.btl_chr_sp_write[kMember] = 40;
    a.btl_emy_max = a.btl_mst_max = 3;
    a.btl_act_stn_time = 30;
    game::btl_chr_motion_req_reset(a);
    a.emy_req_use_item.fill(-1);
    a.btl_emy_no.fill(0);
    a.battle_efe_idx = -1;
    a.dam_req_idx = -1;
    // A row whose combatant is -1 holds no text. texts() picks rows by combatant, so anything left
    // here would show up as a result of the item.
    for (auto& r : a.req_dam_tbl) r[game::dam_col::kChr] = -1;
  }
  game::gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  int16_t& var(int n) { return app().scr_hensu[at(n)]; }

  // Both copies of the HP go to 0, so code reading either one sees the member as fallen.
  void fall(int i) { app().btl_chr_hp[at(i)] = app().btl_chr_hp_write[at(i)] = 0; }

  // Item `item` used by combatant 0 on `tag` as the target choice hands it
  // over, and one frame of the action, on which it lands on its targets.
  void use(int item, int tag) {
    auto& a = app();
    // The list holds just this item with the cursor on it, because the hand-over finds the item
    // through the list and not through an argument.
    a.have_item_list[0] = static_cast<int16_t>(item);
    a.have_item_list_max = 1;
    a.itemIdx = 0;
    // Five are held, so the item is in stock however a single use is counted.
    a.scr_flg[at(game::save_flag::kItemHeld + item)] = 5;
    a.btl_damage_point = 0;
    a.area_check = a.btl_chr_area[at(tag)];  // the cursor on the one chosen
    const auto dat = game::item_dat_tbl[at(item)];
    // Item rows differ in length, hence the size check before the third entry is read.
    game::btl_item_use_dat_set(gs(), a, 0, dat.size() > 2 && dat[2] == 27 ? 0 : 1, tag);
    // The clock and effect index are rewound on each call, so one Use can run several items in a
    // row, as the Luck Tablet test does.
    a.btlaniTime = 0;
    a.battle_efe_idx = -1;
    game::btl_act_ani_ctrl(gs(), a);  // one frame of the action: it lands
  }

  // The texts queued over combatant `idx`, "kind:value" in slot order.
  std::string texts(int idx) {
    std::string s;
    // Slot order makes the string repeatable: full recovery reads "0:1000 1:100", with kind 0 for
    // HP and kind 1 for MP. The amount is kept in a second table under the same slot number. No
    // text gives an empty string, which differs from "0:0", the mark for no effect.
    for (size_t i = 0; i < app().req_dam_tbl.size(); ++i) {
      const auto& r = app().req_dam_tbl[i];
      if (r[game::dam_col::kChr] != idx) continue;
      if (!s.empty()) s += ' ';
      s += std::to_string(r[game::dam_col::kKind]) + ':' + std::to_string(app().req_dam_tbl_num[i]);
    }
    return s;
  }

  test::HeadlessGame g;
};

using Check = void (*)(const GameLib&);

// check is a plain function pointer, so the lambdas in the table cannot capture anything. They see
// only the game state, and the loop supplies the item number for failure messages.
struct Row {
  int item;
  Aim aim;
  const char* texts;  // over the target
  int32_t stat;       // the target's status bits afterwards
  Check check;        // anything else the item does, or nullptr
  bool keeps_mark;    // the user still shows that it used an item
};

// The remedies start from a member with every ailment.
bool ailing(int item) {
  // 21 to 26 each take away one ailment and 28 takes all. 27 lies in the range but makes its
  // target float, so it starts from a clean status.
  return item >= 21 && item <= 28 && item != 27;
}

TEST(ItemUse, EveryUseItemDoesItsWorkOnItsTarget) {
  // The healing texts show the item's rated amount, not what the member can take: item 4 queues
  // 14000 on someone missing 500 HP. Items 19 and 20 show the maximum instead, 1000 and 100.
  // Revival by 16 restores a quarter of 1,000 HP, 250, and 17 and 18 three quarters, 750.
  const Row rows[] = {
      {0, Aim::kAlly, "0:200", 0, nullptr, true},
      {1, Aim::kAlly, "0:900", 0, nullptr, true},
      {2, Aim::kAlly, "0:2100", 0, nullptr, true},
      {3, Aim::kAlly, "0:4600", 0, nullptr, true},
      {4, Aim::kAlly, "0:14000", 0, nullptr, true},
      {5, Aim::kAlly, "1:100", 0, nullptr, true},
      {6, Aim::kAlly, "1:250", 0, nullptr, true},
      {7, Aim::kAlly, "1:500", 0, nullptr, true},
      {8, Aim::kAlly, "1:900", 0, nullptr, true},
      {9, Aim::kAlly, "1:1500", 0, nullptr, true},
      {10, Aim::kAlly, "0:2000 1:200", 0, nullptr, true},
      {11, Aim::kAlly, "0:4500 1:500", 0, nullptr, true},
      {12, Aim::kAlly, "0:15000 1:1200", 0, nullptr, true},
      {13, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_EQ(a.scr_hensu[sv::kSkillGauge + 1], 300); }, false},
      {14, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_EQ(a.scr_hensu[sv::kSkillGauge + 1], 600); }, false},
      {15, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_EQ(a.scr_hensu[sv::kSkillGauge + 1], 900); }, false},
      {16, Aim::kFallen, "", 0, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_hp_write[kMember], 250); }, false},
      {17, Aim::kFallen, "", 0, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_hp_write[kMember], 750); }, false},
      {18, Aim::kFallen, "", 0,
       [](const GameLib& a) {
         EXPECT_EQ(a.btl_chr_hp_write[kMember], 750);
         EXPECT_EQ(a.btl_act_que_time_cnt[kMember], 0) << "it acts next";
       },
       false},
      {19, Aim::kFallen, "0:1000 1:100", 0, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_hp_write[kMember], 1000); },
       false},
      {20, Aim::kFallen, "0:1000 1:100", 0, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_hp_write[kMember], 1000); },
       false},
      {21, Aim::kAlly, "", game::stat_all_ailments & ~0x200, nullptr, false},
      {22, Aim::kAlly, "", game::stat_all_ailments & ~0x800, nullptr, false},
      {23, Aim::kAlly, "", game::stat_all_ailments & ~0x2000, nullptr, false},
      {24, Aim::kAlly, "", game::stat_all_ailments & ~0x400, nullptr, false},
      {25, Aim::kAlly, "", game::stat_all_ailments & ~0x1000, nullptr, false},
      {26, Aim::kAlly, "", game::stat_all_ailments & ~0x10000, nullptr, false},
      {27, Aim::kAlly, "", 0x4000,
       [](const GameLib& a) {
         // Floating is kept in two places, the status bit 0x4000 expected above and this flag, and
         // both have to change together. Counter column 21 holds its duration.
         EXPECT_NE(a.btl_chr_flg2[kMember] & game::flg2_float, 0);
         EXPECT_EQ(a.btl_stat_chk_start_cnt[kMember][21], 5);
         EXPECT_EQ(a.btl_stat_chk_max_cnt[kMember][21], 5);
       },
       false},
      {28, Aim::kAlly, "", 0, nullptr, false},
      {29, Aim::kEnemy, "", 0x200, nullptr, true},
      {30, Aim::kEnemy, "", 0x800, nullptr, true},
      {31, Aim::kEnemy, "", 0x2000, nullptr, true},
      {32, Aim::kEnemy, "", 0x400, nullptr, true},
      {33, Aim::kEnemy, "", 0x1000, nullptr, true},
      {34, Aim::kEnemy, "", 0x10000, nullptr, true},
      {35, Aim::kEnemy, "", 0x11600, nullptr, true},  // Pandora's Box
      {36, Aim::kAlly, "", 0x8000, nullptr, false},
      {37, Aim::kAlly, "", 0x100, nullptr, false},
      {38, Aim::kEnemy, "0:0", 0, nullptr, true},  // no boulder to break
      {39, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_EQ(a.scr_hensu[sv::kTrustGauge], 20); }, false},
      {40, Aim::kEnemy, "", 0,
       [](const GameLib& a) {
         // The mat changes no status and queues no text over the enemy, so the flag and the logged
         // message are the only signs that it worked.
         EXPECT_TRUE(a.emy_escape_off);
         EXPECT_EQ(a.btl_msg_log_tbl2, "Enemy is now unable to flee!");
       },
       true},
      {41, Aim::kEnemy, "20:-1856", 0, nullptr, true},  // its skill's magic
      {42, Aim::kEnemy, "20:-1901", 0, nullptr, true},  // its skill's magic
      {43, Aim::kEnemy, "20:-1931", 0, nullptr, true},  // its skill's magic
      {44, Aim::kEnemy, "20:-3713", 0, nullptr, true},  // its skill's magic
      {45, Aim::kAlly, "", 0, nullptr, true},
      {46, Aim::kAlly, "", 0, nullptr, true},
      {47, Aim::kAlly, "12:0", 0x2, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_str[kMember], 25); }, false},
      {48, Aim::kAlly, "12:0", 0x2, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_str[kMember], 50); }, false},
      {49, Aim::kAlly, "13:0", 0x4, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_def[kMember], 25); }, false},
      {50, Aim::kAlly, "13:0", 0x4, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_def[kMember], 50); }, false},
      {51, Aim::kAlly, "11:0", 0x1, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_agl[kMember], 25); }, false},
      {52, Aim::kAlly, "11:0", 0x1, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_agl[kMember], 50); }, false},
      {53, Aim::kAlly, "14:0", 0x8, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_mnd[kMember], 25); }, false},
      {54, Aim::kAlly, "14:0", 0x8, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_mnd[kMember], 50); }, false},
      {55, Aim::kAlly, "11:0 12:0 13:0 14:0", 0xF, nullptr, false},
      {56, Aim::kAlly, "11:0 12:0 13:0 14:0", 0xF, nullptr, false},
      {57, Aim::kAlly, "", 0,
       [](const GameLib& a) {
         // Reflect lives in the flag word, not in the status bits, which is why the expected
         // status is 0. Its duration is in counter column 8, that of the magic shield below in
         // column 15; both start at 4 with a maximum of 6.
         EXPECT_NE(a.btl_chr_flg[kMember] & game::flg_reflect, 0);
         EXPECT_EQ(a.btl_stat_chk_start_cnt[kMember][8], 4);
         EXPECT_EQ(a.btl_stat_chk_max_cnt[kMember][8], 6);
       },
       false},
      {58, Aim::kAlly, "", 0,
       [](const GameLib& a) {
         EXPECT_NE(a.btl_chr_flg[kMember] & game::flg_magic_shield, 0);
         EXPECT_EQ(a.btl_stat_chk_start_cnt[kMember][15], 4);
         EXPECT_EQ(a.btl_stat_chk_max_cnt[kMember][15], 6);
       },
       false},
      {59, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_EQ(a.rare_percentage_up, 25); }, false},
      {60, Aim::kEnemy, "16:0", 0x20, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_str[kEnemy], -25); }, true},
      {61, Aim::kEnemy, "16:0", 0x20, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_str[kEnemy], -50); }, true},
      {62, Aim::kEnemy, "17:0", 0x40, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_def[kEnemy], -25); }, true},
      {63, Aim::kEnemy, "17:0", 0x40, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_def[kEnemy], -50); }, true},
      {64, Aim::kEnemy, "15:0", 0x10, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_agl[kEnemy], -25); }, true},
      {65, Aim::kEnemy, "15:0", 0x10, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_agl[kEnemy], -50); }, true},
      {66, Aim::kEnemy, "18:0", 0x80, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_mnd[kEnemy], -25); }, true},
      {67, Aim::kEnemy, "18:0", 0x80, [](const GameLib& a) { EXPECT_EQ(a.btl_chr_add_mnd[kEnemy], -50); }, true},
      {68, Aim::kEnemy, "15:0 16:0 17:0 18:0", 0xF0, nullptr, true},
      {69, Aim::kEnemy, "15:0 16:0 17:0 18:0", 0xF0, nullptr, true},
      // 70-85: camp items, valuables and gifts do nothing here
      {70, Aim::kAlly, "", 0, nullptr, true},
      {71, Aim::kAlly, "", 0, nullptr, true},
      {72, Aim::kAlly, "", 0, nullptr, true},
      {73, Aim::kAlly, "", 0, nullptr, true},
      {74, Aim::kAlly, "", 0, nullptr, true},
      {75, Aim::kAlly, "", 0, nullptr, true},
      {76, Aim::kAlly, "", 0, nullptr, true},
      {77, Aim::kAlly, "", 0, nullptr, true},
      {78, Aim::kAlly, "", 0, nullptr, true},
      {79, Aim::kAlly, "", 0, nullptr, true},
      {80, Aim::kAlly, "", 0, nullptr, true},
      {81, Aim::kAlly, "", 0, nullptr, true},
      {82, Aim::kAlly, "", 0, nullptr, true},
      {83, Aim::kAlly, "", 0, nullptr, true},
      {84, Aim::kAlly, "", 0, nullptr, true},
      {85, Aim::kAlly, "", 0, nullptr, true},
      {86, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_TRUE(a.btl_sp_up_flg); }, false},
      {87, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_TRUE(a.btl_gold_up_flg); }, false},
      {88, Aim::kAlly, "", 0, [](const GameLib& a) { EXPECT_TRUE(a.btl_exp_up_flg); }, false},
      {89, Aim::kAlly, "", 0,
       [](const GameLib& a) {
         // Clearing the bit alone would leave the figure small on screen, so a scale request for
         // this member has to be queued as well.
         EXPECT_EQ(a.btl_chr_flg2[kMember] & 0x2000000, 0) << "no longer shrunk";
         EXPECT_EQ(a.btl_chr_scale_req[0][0], kMember) << "grown back to its size";
       },
       false},
  };
  for (const Row& r : rows) {
    // A new game for every row, so no gauge, status or queued text carries over from one item to
    // the next.
    Use u;
    auto& a = u.app();
    // In a battle that cannot be fled, lowering items stop at -25, and the rows for 61, 63, 65 and
    // 67 expect -50.
    a.btl_esc_flg = true;
    // Starting from 100, items 13, 14 and 15 leave the gauge 200, 500 and 800 higher.
    u.var(sv::kSkillGauge + 1) = 100;
    for (int i = 0; i < 5; ++i) u.var(sv::kPartyOrder + i) = static_cast<int16_t>(i);  // trust needs five
    u.var(sv::kBattleDisplayMode) = 160;
    // With trust at 0, the 20 expected from item 39 is exactly what the item gives.
    u.var(sv::kTrustGauge) = 0;
    if (r.aim == Aim::kFallen) u.fall(kMember);
    if (ailing(r.item)) a.btl_chr_stat[kMember] = game::stat_all_ailments;
    // 0x2000000 marks a shrunk combatant. It is set for item 89 alone, which has to take it off
    // again.
    if (r.item == 89) a.btl_chr_flg2[kMember] |= 0x2000000;
    const int tag = r.aim == Aim::kEnemy ? kEnemy : kMember;
    // A roll of 0 lets a chance succeed, so the needles and Pandora's Box take effect. How many
    // rolls are used differs by item, so the script is not checked for being used up.
    test::ScriptedSrnd rolls(a, {0, 0, 0, 0, 0, 0, 0, 0});
    u.use(r.item, tag);
    const std::string what = "item " + std::to_string(r.item);
    EXPECT_EQ(u.texts(tag), r.texts) << what;
    EXPECT_EQ(a.btl_chr_stat[at(tag)], r.stat) << what;
    EXPECT_EQ(a.btl_pha, 32) << what << ": the action ends";
    EXPECT_EQ((a.btl_chr_flg[0] & game::flg_item_used) != 0, r.keeps_mark) << what;
    if (r.check) {
      // The lambdas do not know which item they are checking; the trace adds its number to their
      // failures.
      SCOPED_TRACE(what);
      r.check(a);
    }
  }
}

TEST(ItemUse, OnAHardTargetOnlyTheWelcomeMatWorks) {
  // One item of each sort: 40 is the Welcome Mat, 29 inflicts an ailment and 60 lowers strength.
  for (const int item : {40, 29, 60}) {
    Use u;
    auto& a = u.app();
    // A defence of -1 is what marks the enemy as a hard target.
    a.btl_chr_def[kEnemy] = -1;
    u.use(item, kEnemy);
    const std::string what = "item " + std::to_string(item);
    EXPECT_EQ(a.btl_pha, 32) << what;
    EXPECT_EQ(a.emy_escape_off, item == 40) << what;
    // The refused items show "0:0" so the player sees that nothing happened. The mat does work, so
    // it must not show it.
    EXPECT_EQ(u.texts(kEnemy), item == 40 ? "" : "0:0") << what << ": the no-effect mark";
    EXPECT_EQ(a.btl_chr_stat[kEnemy], 0) << what;
    EXPECT_EQ(a.btl_chr_add_str[kEnemy], 0) << what;
  }
}

TEST(ItemUse, RevivalAndMaidsBrewOnTheFallenAndTheStanding) {
  {
    Use u;  // Revive Matter on a member who stands does nothing
    u.use(18, kMember);
    EXPECT_EQ(u.app().btl_chr_hp_write[kMember], 500);
    EXPECT_EQ(u.texts(kMember), "");
    // Even without any effect the action runs to its end phase; otherwise the battle would wait on
    // it.
    EXPECT_EQ(u.app().btl_pha, 32);
  }
  {
    Use u;  // Maid's Brew while revival is blocked
    u.fall(kMember);
    // With this flag up the brew must not raise anyone: HP stays at 0 and the no-effect mark
    // appears, where item 19 in the big table gave 1000.
    u.app().revival_cancel_flg = true;
    u.use(19, kMember);
    EXPECT_EQ(u.app().btl_chr_hp_write[kMember], 0);
    EXPECT_EQ(u.texts(kMember), "0:0");
  }
  {
    Use u;  // on a standing member: full HP and MP, no ailments, Rage, Idle or shrinking; Float and debuffs
            // stay
    auto& a = u.app();
    // 0x13E00 is the sum of the six ailments that items 21 to 26 cure: 0x200, 0x400, 0x800,
    // 0x1000, 0x2000 and 0x10000. 0x20 is the lowered strength from items 60 and 61, paired with
    // the -25 on the next line.
    a.btl_chr_stat[kMember] = 0x13E00 | game::stat_rage | game::stat_float | 0x20;
    a.btl_chr_add_str[kMember] = -25;
    a.btl_chr_flg2[kMember] |= 0x2000000;
    u.use(19, kMember);
    EXPECT_EQ(u.texts(kMember), "0:1000 1:100");
    // Float and the debuff bit have to survive, and so does the -25 behind the debuff; a brew that
    // simply zeroed the status would fail here.
    EXPECT_EQ(a.btl_chr_stat[kMember], game::stat_float | 0x20);
    EXPECT_EQ(a.btl_chr_add_str[kMember], -25);
    EXPECT_EQ(a.btl_chr_flg2[kMember] & 0x2000000, 0);
  }
}

TEST(ItemUse, WingGoodsOnAMemberKeptAloftByItsJewelChangesNothing) {
  Use u;
  auto& a = u.app();
  a.btl_chr_flg2[kMember] |= game::flg2_float;
  a.btl_chr_stat[kMember] = game::stat_float;
  // The jewel is stored as its number less 264, shifted above six low bits: 361 - 264 = 97, and 97
  // << 6 = 6208. That takes bits 6 to 12, so the extra bit 13, 8192, does not overlap, and the sum
  // of 14400 fits an int16_t.
  u.var(game::jewel_equ_idx_tbl[1]) = static_cast<int16_t>((361 - 264) << 6 | 1 << 13);  // the floating jewel
  // On someone already floating the item would end the float. The jewel forbids that, so bit and
  // flag both stay and the no-effect mark is shown.
  u.use(27, kMember);
  EXPECT_EQ(u.texts(kMember), "0:0");
  EXPECT_EQ(a.btl_chr_stat[kMember], game::stat_float);
  EXPECT_NE(a.btl_chr_flg2[kMember] & game::flg2_float, 0);

  u.var(game::jewel_equ_idx_tbl[1]) = -1;  // without it the member comes down
  // Frees the slot still holding the mark from the first use.
  for (auto& r : a.req_dam_tbl) r[game::dam_col::kChr] = -1;
  // Wing Goods work as a switch: the member in the big table took off, this one lands, and bit and
  // flag are cleared together.
  u.use(27, kMember);
  EXPECT_EQ(a.btl_chr_stat[kMember], 0);
  EXPECT_EQ(a.btl_chr_flg2[kMember] & game::flg2_float, 0);
}

TEST(ItemUse, TheLuckTabletReachesAHundredOnItsFourthUseAndStays) {
  Use u;
  // Each use adds 25, so the fourth makes 4 x 25 = 100; the fifth would make 125 but is held at
  // 100. All five run in one game, because the bonus has to build up.
  const int16_t want[] = {25, 50, 75, 100, 100};
  for (const int16_t w : want) {
    u.use(59, kMember);
    EXPECT_EQ(u.app().rare_percentage_up, w);
  }
}

TEST(ItemUse, PandorasBoxAddsItsThreeOnlyWhenItsParalysisTook) {
  for (const int32_t roll : {0, 99}) {
    Use u;
    auto& a = u.app();
    // Only the first roll varies. After a 99 the zeros that follow would let the other three
    // ailments succeed, so a status of 0 shows that they depend on the first one.
    test::ScriptedSrnd rolls(a, {roll, 0, 0, 0});
    u.use(35, kEnemy);
    // 0x11600 joins the bits that items 29, 32, 33 and 34 set singly: 0x200, 0x400, 0x1000 and
    // 0x10000.
    EXPECT_EQ(a.btl_chr_stat[kEnemy], roll == 0 ? 0x11600 : 0) << "roll " << roll;
  }
}

TEST(ItemUse, LoweringItemsStopAtMinus25OnEnemiesOfBattlesThatCannotBeFled) {
  for (const bool flee : {true, false}) {
    Use u;
    u.app().btl_esc_flg = flee;
    // Item 61 lowers by 50 at once, so the first use already reaches the limit: -50 where fleeing
    // is possible, -25 where it is not. The second use shows that neither limit is passed.
    u.use(61, kEnemy);
    u.use(61, kEnemy);
    EXPECT_EQ(u.app().btl_chr_add_str[kEnemy], flee ? -50 : -25) << (flee ? "escapable" : "not escapable");
  }
}

// ------------------------------------------------------ the lists in battle

// Member 0 on the item list (phase 8) opened from the bar, holding `items`.
struct List : Use {
  explicit List(std::initializer_list<int> items) {
    auto& a = app();
    a.btl_pha = 8;
    // ret_btl_pha is a stack of phases to go back to and the index is its depth. One entry, phase
    // 2, is the bar the list was opened from.
    a.ret_btl_pha[0] = 2;
    a.ret_btl_pha_idx = 1;
    a.selBtl = a.selBtlBk = 4;
    a.item_show_mode = 1;
    a.selSys = 1;  // the item command opens it with the focus in the list
    // Emptied first because the loop below uses the count as its write position.
    a.have_item_list_max = 0;
    for (const int i : items) {
      a.have_item_list[at(a.have_item_list_max++)] = static_cast<int16_t>(i);
      a.scr_flg[at(game::save_flag::kItemHeld + i)] = 3;
    }
    a.itemIdx = a.itemIdxSta = 0;
  }
  void step(int64_t keys) {
    // Pressed keys last for one step only. Clearing them afterwards keeps a later step(0) from
    // repeating the press, while a test that needs a direction sets joyCnt itself.
    app().joyTrg = keys;
    game::btl_item_screen_step(gs(), app());
    app().joyTrg = 0;
  }
};

TEST(ItemScreens, AChosenItemGoesToItsTargetAndRevivalWaitsForSomeoneDown) {
  {
    List l({16, 0});  // Revive Jelly, Heal Gummy
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(l.app().btl_pha, 8) << "nobody is down: the list stays";
    // The refused choice must not leave an entry on the return stack either, or a later back would
    // lead to the wrong phase.
    EXPECT_EQ(l.app().ret_btl_pha_idx, 1);
    // The same key on the same item now works, so the refusal depended only on whether anyone was
    // down.
    l.fall(kMember);
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(l.app().btl_pha, 6) << "on to the party's target choice";
  }
  {
    List l({0, 29});  // a Heal Gummy to the party, a Poison Needle to the enemies
    auto& a = l.app();
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, 6);
    EXPECT_EQ(a.btl_com_dat, 3);
    EXPECT_EQ(a.joy_wait, 3);
    // Asserted, not just expected, because the next line reads the entry this depth vouches for.
    ASSERT_EQ(a.ret_btl_pha_idx, 2);
    EXPECT_EQ(a.ret_btl_pha[1], 8) << "a back from the target comes back to the list";
    // Steps back to the list by hand, restoring the phase and dropping the entry just added, so
    // the second item starts from where the first did.
    a.btl_pha = 8;
    a.ret_btl_pha_idx = 1;
    l.step(0);  // nothing pressed: nothing happens
    EXPECT_EQ(a.btl_pha, 8);
    // The cursor follows joyCnt, not the key handed to step(), so the direction is set around the
    // call and cleared before the next one.
    a.joyCnt = game::_KEY_DIR_RIGHT;
    l.step(0);
    a.joyCnt = 0;
    EXPECT_EQ(a.itemIdx, 1);
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, 7) << "the needle is aimed at the enemies";
    EXPECT_EQ(a.area_check, 9);
  }
  {
    List l({0});  // an item marked for the guarded battles in one of them
    l.app().scr_hensu[sv::kFacilityParam] = 192;
    EXPECT_TRUE(game::btl_item_choosable(l.app(), 0));
    EXPECT_FALSE(game::btl_item_choosable(l.app(), 86)) << "a result bonus item";
    // 90 is the first number past the use items 0-89, and -1 below is what an empty choice would
    // carry; both are refused.
    EXPECT_FALSE(game::btl_item_choosable(l.app(), 90)) << "no use item";
    EXPECT_FALSE(game::btl_item_choosable(l.app(), -1));
  }
}

TEST(ItemScreens, BackReturnsFromTheMagicElementFirstThenClosesTheList) {
  List l({});
  auto& a = l.app();
  // Phase 9 is the magic list, where selSys 1 puts the focus in the list and 0 on the element
  // choice above it. Back therefore needs two steps: the first only moves the focus, the second
  // closes.
  a.btl_pha = 9;
  a.selBtl = 2;
  a.selSys = 1;
  l.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.btl_pha, 9);
  EXPECT_EQ(a.selSys, 0) << "the element choice shows again";
  l.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.btl_pha, 2) << "the list closes back to the bar";
  // Closing takes the bar's entry off the stack, so the depth goes from 1 to 0.
  EXPECT_EQ(a.ret_btl_pha_idx, 0);
  EXPECT_EQ(a.item_show_mode, 0);
  EXPECT_EQ(a.sftKeyChg2, 6);
  EXPECT_EQ(a.cptDrw & game::layer::kItemList, 0);
}

TEST(ItemScreens, TheSlideTimerClosesByItselfOrHoldsTheListsInput) {
  {
    List l({0});
    auto& a = l.app();
    // A positive timer means the list is sliding shut. It counts 2, 1, 0, ignores the select key
    // meanwhile and closes on reaching 0 without any key.
    a.menu_act_time = 2;
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, 8) << "still sliding";
    EXPECT_EQ(a.menu_act_time, 1);
    l.step(0);
    EXPECT_EQ(a.btl_pha, 2) << "closed when the timer ran out";
  }
  {
    List l({0});
    auto& a = l.app();
    // A negative timer counts up instead and holds input back while the list slides in: -2, -1, 0.
    a.menu_act_time = -2;
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.btl_pha, 8) << "the list takes no input yet";
    EXPECT_EQ(a.menu_act_time, -1);
    // The step that brings the timer to 0 also acts on its key, so no extra step passes between
    // the end of the slide and the first choice.
    l.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(a.menu_act_time, 0);
    EXPECT_EQ(a.btl_pha, 6) << "the first step at 0 takes the key";
  }
}

}  // namespace
