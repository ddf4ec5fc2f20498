// The camp menu's controller step by step: the slides in and out, the top
// page's keys and taps with the member pick, the open screen's control and
// back steps and where the menu goes when its last screen closes.
#include "ui/menu/camp_menu.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/save_map.h"
#include "ui/menu.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;

using game::keys::button;
// Feeds the camp menu's controller one step of keys at a time through menu_ctrl and reads the
// outcome from the shared GameLib. There mnuFlg says what is open (0x20 the top page, 0x10 a
// screen over it), menu_act_time drives the slides, show_chr_sel marks the member pick and cptDrw
// collects the layers asked for. Open screens are fakes put on the menu stack with add_menu. Keys
// are not read while the page slides in, so a test lets the slide finish before it presses
// anything that should count.
constexpr int kSkills = 1, kQuest = 3, kEquipment = 6;

// A fake screen: its control step counts in selOpt; its return handler
// closes it, unless it is the one that steps back inside itself.
void screen_ctrl(gameSystem&, GameLib& app) {
  // A count of 1 after a plain step and still 1 after the back key shows that the back key skips
  // the control step.
  ++app.selOpt;
}
void screen_draw(gameSystem&, GameLib&) {}
void screen_ret(gameSystem& gs, GameLib&) {
  game::kill_menu(gs);
}
void quiet_ret(gameSystem& gs, GameLib&) {
  // The flag is good for one return: the controller is expected to have cleared it by the end of
  // the step.
  gs.menu_ret_snd_cancel_flg = 1;
  game::kill_menu(gs);
}
void inner_ret(gameSystem&, GameLib& app) {
  // Closes nothing, so the screen bit 0x10 must survive the back key.
  app.selSubMnu = 7;
}

// A party of five on the field with the camp menu just opened as the field
// opens it; sounds are counted.
struct Menu : test::MessageRig {
  Menu() {
    game::menu_init(gs());
    auto& a = app();
    a.gamPha = pha::kField;
    a.mnuFlg = 0x20;
    // A negative time slides the page in, one nearer to 0 with each step; a positive one slides it
    // out. Starting at -5 gives the tests the whole slide.
    a.menu_act_time = -5;
    a.player_max = 5;
    a.scr_hensu[game::save_var::kMessageWindowState] = 1;
    a.sftKeyChg = a.sftKeyChg2 = game::soft::kNone;
    gs().shared_data->key_spr_not_draw = 1;
    game::menu_top_sel_init(gs(), a, 0);
  }
  // One step with these keys triggered (and repeating).
  void step(int64_t trg = 0) {
    app().joyTrg = app().joyCnt = trg;
    game::menu_ctrl(gs(), app());
  }
  // Five steps bring menu_act_time from -5 to 0. The Return soft key comes one step later, with
  // the first step of the page at rest.
  void settle() {
    for (int i = 0; i < 5; ++i) step();
  }
  // The top page at rest with the member pick of entry `entry` started.
  void pick(int entry) {
    settle();
    step(button(entry));
    ASSERT_EQ(app().show_chr_sel, 1);
  }
  int sounds() { return played(game::se::kDecide); }
};

// Closing takes six steps in all: the back key that sets menu_act_time to 5, four steps that still
// ask for the page, and a last one that clears mnuFlg and hands over to the field.
TEST(CampMenu, TheMenuSlidesInOverFiveStepsAndOutOverFiveAndTheFieldGetsItsKeysBack) {
  Menu m;
  auto& a = m.app();
  for (int i = 0; i < 5; ++i) {
    a.cptDrw = 0;
    m.step(game::_KEY_DIR_SELECT);  // no input is read during the slide
    EXPECT_EQ(a.cptDrw & 0x20, 0x20) << "the page is asked for during the slide, step " << i;
    EXPECT_EQ(a.sftKeyChg, game::soft::kNone);
  }
  EXPECT_EQ(a.menu_act_time, 0);
  EXPECT_EQ(a.mnuFlg, 0x20);
  EXPECT_EQ(m.sounds(), 0);
  m.step();
  EXPECT_EQ(a.sftKeyChg, game::soft::kReturn) << "Return, once the page stands";

  // A screen left open under the page closes through its return handler.
  game::add_menu(m.gs(), screen_ctrl, screen_draw, screen_ret);
  a.scr_flg[game::save_flag::kCampMenuSwitch] = 1;
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.sounds(), 1);
  EXPECT_EQ(a.menu_act_time, 5);
  for (int i = 0; i < 4; ++i) {
    a.cptDrw = 0;
    m.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(a.cptDrw & 0x20, 0x20);
  }
  EXPECT_EQ(a.mnuFlg, 0x20) << "still sliding out";
  EXPECT_EQ(m.gs().delegate_idx, 1);
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.mnuFlg, 0);
  EXPECT_EQ(a.menu_act_time, 0);
  EXPECT_EQ(a.scr_hensu[game::save_var::kMessageWindowState], 0);
  EXPECT_EQ(a.sftKeyChg, game::soft::kMenu) << "Menu";
  EXPECT_EQ(a.sftKeyChg2, game::soft::kMap) << "Map, where the world map can be called";
  EXPECT_EQ(a.cptDrw & 0x20, 0);
  EXPECT_EQ(a.joyTrg & game::_KEY_DIR_SOFT1, 0) << "the field does not see the back key";
  EXPECT_EQ(m.gs().shared_data->key_spr_not_draw, 0);
  EXPECT_EQ(a.ply_next_pos_wait, 5);
  EXPECT_EQ(m.gs().delegate_idx, 0);
  EXPECT_EQ(m.sounds(), 1);
}

// The pick borrows the grid's cursor fields: selMax becomes the 5 members and selVec 1. Going back
// restores 10 entries, selVec 2 and the cursor on entry 1.
TEST(CampMenu, KeysMoveTheGridAndOnlyLeftAndRightMoveTheMemberPick) {
  Menu m;
  auto& a = m.app();
  m.settle();
  m.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.selMnu, 1);
  EXPECT_EQ(m.played(game::se::kMove), 1);
  m.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.show_chr_sel, 1) << "skills asks for a member first";
  EXPECT_EQ(a.mnuFlg, 0x20);
  EXPECT_EQ(a.sftKeyChg, game::soft::kReturn);
  EXPECT_EQ(a.selMax, 5);
  EXPECT_EQ(a.selVec, 1);
  m.step(game::_KEY_DIR_DOWN);
  EXPECT_EQ(a.show_chr, 0);
  m.step(game::_KEY_DIR_LEFT);
  EXPECT_EQ(a.show_chr, 4) << "the row of members wraps";
  EXPECT_EQ(a.selMnu, 1);
  const int before = m.sounds();
  m.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.show_chr_sel, 1) << "a member who cannot act: the pick stays";
  EXPECT_EQ(a.show_chr, 4);
  EXPECT_EQ(a.diaStr.empty(), false) << "the refusal's dialog";
  EXPECT_EQ(m.sounds(), before + 1) << "decide; the dialog is silent";
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.show_chr_sel, 0);
  EXPECT_EQ(a.menu_act_time, 0) << "back leaves the pick, not the menu";
  EXPECT_EQ(a.selNum, 1);
  EXPECT_EQ(a.selMax, 10);
  EXPECT_EQ(a.selVec, 2);
}

// A tap's button number depends on the page: at the top entry n is button n, while in the pick
// entry n is button 6 + n and the low numbers belong to the party panels. So in the pick button(2)
// takes member 2 and button(6 + 3) opens entry 3.
TEST(CampMenu, ATapOpensItsEntryAtOnceAndInThePickOnlyAnotherEntryLeavesIt) {
  struct Case {
    const char* what;
    int pick;  // the entry whose member pick is up first, -1 none
    int64_t tap;
    int sel_mnu, sel_num, chr_sel, show_chr, sounds;
    int32_t mnu = 0x20;
  } cases[] = {
      {"an entry not under the cursor starts its pick", -1, button(kSkills), kSkills, 0, 1, 0, 1},
      {"an entry without a member pick opens its screen", -1, button(kQuest), kQuest, 0, 0, 0, 1, 0x30},
      {"the chosen entry in the pick does nothing", kSkills, button(6 + kSkills), kSkills, 0, 1, 0, 0},
      {"another entry leaves the pick and starts its own", kSkills, button(6 + kEquipment), kEquipment, 0, 1,
       0, 1},
      {"another entry leaves the pick and opens its screen", kEquipment, button(6 + kQuest), kQuest, 0, 0, 0,
       1, 0x30},
      {"a party panel picks the member at once (one who cannot act: refused)", kSkills, button(2), kSkills, 0,
       1, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m;
    auto& a = m.app();
    if (c.pick >= 0) {
      m.pick(c.pick);
    } else {
      m.settle();
    }
    // Starting the pick made a decide sound of its own, so the count is taken after it.
    const int before = m.sounds();
    m.step(c.tap);
    EXPECT_EQ(a.selMnu, c.sel_mnu);
    EXPECT_EQ(a.selNum, c.sel_num);
    EXPECT_EQ(a.show_chr_sel, c.chr_sel);
    EXPECT_EQ(a.show_chr, c.show_chr);
    EXPECT_EQ(a.mnuFlg, c.mnu);
    EXPECT_EQ(m.sounds() - before, c.sounds);
  }
}

// One back key has several ends: the top page as a rule, the point menu when kakin_jump_flg is
// set, and out of the menu when scut_save_flg is set. Both flags must be 0 afterwards, or the next
// return would take the same way again.
TEST(CampMenu, TheBackKeyOnAScreenRunsItsReturnAndTheLastScreenLeadsBackWhereItCameFrom) {
  struct Case {
    const char* what;
    game::MenuHandler ret;
    bool from_points, from_save_key;
    int32_t mnu;
    int sounds, soft1, soft2, window_state;
  } cases[] = {
      {"back to the top page", screen_ret, false, false, 0x20, 1, 3, 0, 1},
      {"a return that asks for no sound", quiet_ret, false, false, 0x20, 0, 3, 0, 1},
      {"a step back inside the screen", inner_ret, false, false, 0x30, 1, 3, 12, 1},
      {"back to the point menu", screen_ret, true, false, 0, 1, 3, 0, 0},
      {"out of the save shortcut", screen_ret, false, true, 0, 1, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m;
    auto& a = m.app();
    m.settle();
    game::add_menu(m.gs(), screen_ctrl, screen_draw, c.ret);
    a.mnuFlg = 0x30;
    a.sftKeyChg2 = game::soft::kMaxUse;
    m.gs().kakin_jump_flg = c.from_points;
    a.scut_save_flg = c.from_save_key;
    // Three different values, so that a mix-up would show: for the point menu selEqu comes back as
    // selSys 4, selUse as selGrp 2 and selSubMnu as selAsk 1.
    a.selEqu = 4, a.selUse = 2, a.selSubMnu = 1;
    a.selOpt = 0;
    a.cptDrw = 0;
    m.step();
    EXPECT_EQ(a.selOpt, 1) << "the screen's control step ran";
    EXPECT_EQ(a.cptDrw, 0x30 | 0x2) << "the party panels and the layers of what is open";
    const int before = m.sounds();
    m.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(a.selOpt, 1) << "no control step with the back key";
    EXPECT_EQ(a.mnuFlg, c.mnu);
    EXPECT_EQ(m.sounds() - before, c.sounds);
    EXPECT_EQ(m.gs().menu_ret_snd_cancel_flg, 0);
    EXPECT_EQ(a.sftKeyChg, c.soft1);
    EXPECT_EQ(a.sftKeyChg2, c.soft2);
    EXPECT_EQ(a.scr_hensu[game::save_var::kMessageWindowState], c.window_state);
    EXPECT_EQ(m.gs().kakin_jump_flg, 0);
    EXPECT_EQ(a.scut_save_flg, 0);
    if (c.from_points) {
      EXPECT_EQ(a.selSys, 4);
      EXPECT_EQ(a.selGrp, 2);
      EXPECT_EQ(a.selAsk, 1);
      EXPECT_EQ(a.selMax, 1) << "the point menu's one-entry list";
      EXPECT_EQ(a.selNum, 0);
    }
  }
}

TEST(CampMenu, SoftKeyOneShowsReturnExceptWhereTheScreenWaitsOnItsOwn) {
  struct Case {
    const char* what;
    void (*set)(gameSystem&, GameLib&);
    int32_t soft1;
  } cases[] = {
      {"the top page", [](gameSystem&, GameLib&) {}, 3},
      {"the gift gauge of the item screen",
       [](gameSystem&, GameLib& a) {
         a.selMnu = 0;
         a.mnuFlg = 0x10 | 0x8000000 | 0x20;
         a.genFlg = 2;
       },
       0},
      {"the system screen's save result",
       [](gameSystem&, GameLib& a) {
         a.selMnu = 9;
         a.selSys = 0;
         a.sys_menu_pha = 28;
       },
       0},
      {"the system screen's way to the title",
       [](gameSystem&, GameLib& a) {
         a.selMnu = 9;
         a.selSys = 2;
         a.efe_draw_flg = 1;
       },
       0},
      {"the warp item screen keeps its own", [](gameSystem&, GameLib& a) { a.mnuFlg |= 0x100000; }, -1},
      {"the point shop keeps its own", [](gameSystem& gs, GameLib&) { gs.kakin_shop_flg = 1; }, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Menu m;
    m.settle();
    c.set(m.gs(), m.app());
    // With -1 put in beforehand, a result of -1 shows that the controller left the soft key alone,
    // 0 that it took the key away and 3 that it set Return.
    m.app().sftKeyChg = -1;
    m.step();
    EXPECT_EQ(m.app().sftKeyChg, c.soft1);
  }
}

TEST(CampMenu, TheStatusBustSheetArrivesWhenItsWaitRunsOut) {
  for (const int sheet : {2, 7}) {
    SCOPED_TRACE(sheet);
    Menu m;
    m.settle();
    m.app().img_type_tbl[4] = 0;
    // The flag packs a wait in the high four bits and the sheet in the low four: 0xA2 waits ten
    // steps for sheet 2. Nine steps take off 9 * 0x10 and leave 0x12; the tenth clears the flag
    // and sets the sheet.
    m.gs().menu_stat_img_set_flg = 0xA0 | sheet;
    for (int i = 0; i < 9; ++i) m.step();
    EXPECT_EQ(m.app().img_type_tbl[4], 0);
    EXPECT_EQ(m.gs().menu_stat_img_set_flg, 0x10 | sheet);
    m.step();
    EXPECT_EQ(m.gs().menu_stat_img_set_flg, 0);
    // Sheet 7 goes through the same wait and is then dropped, leaving the entry at 0.
    EXPECT_EQ(m.app().img_type_tbl[4], sheet <= 4 ? 1 : 0) << "only the five busts have a sheet";
  }
}

}  // namespace
