// The system menu opened from the camp menu's System entry, driven through
// the camp menu's controller as the field drives it: the grid with saving
// barred, the return-to-title question and its fade, the back key at each
// stage and the entries that are not in yet; and the grid as drawn.
#include "ui/screens/system_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/result_rig.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;

using game::keys::button;
constexpr int kSystemEntry = 9;
enum Barred { kFree, kByFlag, kByVar };

// The camp menu standing on the field with its cursor on System; `open`
// chooses it.
struct SysMenu : test::MessageRig {
  // The bar is set here, before open(), so that the screen finds it in place when it picks its
  // first cell. selMnu has to name System already, since the select in open() chooses the entry
  // under the cursor.
  explicit SysMenu(Barred barred = kFree) {
    gs().japan = false;
    game::menu_init(gs());
    auto& a = app();
    a.gamPha = pha::kField;
    a.mnuFlg = 0x20;
    a.player_max = 4;
    a.selMnu = kSystemEntry;
    game::menu_top_sel_init(gs(), a, kSystemEntry);
    if (barred == kByFlag) a.scr_flg[game::save_flag::kMapFloorDisplay] = 1;
    if (barred == kByVar) a.scr_hensu[game::save_var::kMapState] = 2;
  }
  // One pass of the camp menu's controller with the key both freshly pressed and held. The default
  // of 0 lets go of all keys, so a bare step() only lets time pass.
  void step(int64_t trg = 0) {
    app().joyTrg = app().joyCnt = trg;
    game::menu_ctrl(gs(), app());
  }
  // delegate_idx is the number of screens standing over the top page: 0 for none, 1 for the system
  // menu, 2 for a screen opened from it. A failed ASSERT leaves only this helper, and the calling
  // test runs on.
  void open() {
    step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(gs().delegate_idx, 1);
  }
  int sounds() { return played(game::se::kDecide); }
  int writes() { return mem->writes_tried; }
};

// The grid is 0 1 2 over 3 4 5, and left and right wrap within a row. With 0 barred, left from 1
// passes over it and wraps to 2, right from 2 wraps past it to 1, and up from 3 finds no other
// cell in its column and stays.
TEST(SystemMenu, OpensOnSaveOrWithSavingBarredOnLoadAndKeysAndTapsPassSaveBy) {
  struct Case {
    const char* what;
    Barred barred;
    int start;  // the cursor put here before the key, -1 as opened
    int64_t key;
    int sel;
  } cases[] = {
      {"opens on Save", kFree, -1, 0, 0},
      {"barred by the floor flag: opens on Load", kByFlag, -1, 0, 1},
      {"barred by the map state: opens on Load", kByVar, -1, 0, 1},
      {"left from Load lands on Return to title", kByFlag, -1, game::_KEY_DIR_LEFT, 2},
      {"right from Return to title lands on Load", kByFlag, 2, game::_KEY_DIR_RIGHT, 1},
      {"up from Results stays on Results", kByVar, 3, game::_KEY_DIR_UP, 3},
      {"free: left from Load is Save", kFree, 1, game::_KEY_DIR_LEFT, 0},
      {"a tap on the barred Save does nothing", kByFlag, -1, button(0), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SysMenu m(c.barred);
    m.open();
    auto& a = m.app();
    if (c.start >= 0) a.selSys = a.selNum = c.start;
    m.step(c.key);
    EXPECT_EQ(a.selSys, c.sel);
    EXPECT_EQ(a.selNum, c.sel);
    EXPECT_EQ(a.selMax, 6);
    EXPECT_EQ(a.selXlen, 3);
    EXPECT_EQ(m.gs().delegate_idx, 1) << "nothing opened";
    EXPECT_EQ(a.genCnt, 0);
  }
}

TEST(SystemMenu, TheQuestionStartsOnYesAndTheBackKeyClosesOnlyItThenTheMenu) {
  SysMenu m;
  m.open();
  auto& a = m.app();
  EXPECT_EQ(a.menu_title, "System");
  EXPECT_EQ(a.sftKeyChg, game::soft::kReturn);
  // Put on No first, so that the 0 read after the tap proves the question resets the answer rather
  // than finding it at 0 already.
  a.selAsk = 1;
  m.step(button(2));
  EXPECT_EQ(a.selSys, 2);
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(a.selAsk, 0) << "the cursor starts on Yes";
  m.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.selAsk, 1);
  EXPECT_EQ(a.selSys, 2) << "left and right move the answer, not the grid";
  m.step(button(3));
  EXPECT_EQ(a.genCnt, 1) << "the grid is no button while the question is up";
  EXPECT_EQ(a.selSys, 2);

  int before = m.sounds();
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.genCnt, 0);
  EXPECT_EQ(m.gs().delegate_idx, 1) << "the menu stays";
  EXPECT_EQ(m.sounds(), before + 1);

  // The same button number means different things by stage: 1 is Load on the grid but No once the
  // question is up, and the tap answers at once without a select.
  m.step(button(2));
  m.step(button(1));  // No
  EXPECT_EQ(a.genCnt, 0);
  EXPECT_EQ(m.gs().delegate_idx, 1);

  a.selMnu = kSystemEntry;
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.gs().delegate_idx, 0);
  EXPECT_EQ(a.menu_title, "Menu");
  EXPECT_EQ(a.selNum, kSystemEntry) << "the top grid's cursor is back on System";
  // selMax and selXlen are shared by both grids. Closing has to turn 6 cells in rows of 3 back
  // into 10 in rows of 5, or the top page's cursor would move by the wrong layout.
  EXPECT_EQ(a.selMax, 10);
  EXPECT_EQ(a.selXlen, 5);
  EXPECT_EQ(a.mnuFlg, 0x20) << "the camp menu's top page";
}

TEST(SystemMenu, YesFadesToTheTitleWithoutSavingAndTheBackKeyWaits) {
  SysMenu m;
  m.open();
  auto& a = m.app();
  const int written = m.writes();
  m.step(button(2));
  m.step(game::_KEY_DIR_SELECT);  // Yes
  ASSERT_EQ(a.efe_draw_flg, 14);
  const int time = a.efe_draw_time;
  const int before = m.sounds();
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.sounds(), before) << "no back sound";
  EXPECT_EQ(a.efe_draw_time, time) << "the fade waits";
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(m.gs().delegate_idx, 1);
  EXPECT_EQ(a.sftKeyChg, game::soft::kNone) << "no back key offered during the fade";
  int steps = 0;
  // The limit of 100 ends the loop if the title never comes, so the checks below fail instead of
  // the test hanging. The back key's step took nothing off the fade, so 20 whole steps remain.
  while (a.gamPha != pha::kTitleSetup && steps < 100) {
    m.step();
    ++steps;
  }
  EXPECT_EQ(a.gamPha, pha::kTitleSetup);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(a.efe_draw_flg, 0);
  EXPECT_EQ(m.gs().delegate_idx, 0) << "every screen closed";
  EXPECT_EQ(a.genCnt, 0);
  EXPECT_EQ(m.writes(), written) << "nothing written";
}

TEST(SystemMenu, ResultsOptionsAndTheBestiaryOpenAboveAndGiveTheSystemBack) {
  {
    SysMenu m;
    m.open();
    m.step(button(5));
    EXPECT_EQ(m.gs().delegate_idx, 2) << "the bestiary";
    // While this is 1 the top page leaves out its header and panels, so it must be back at 0 once
    // the system menu shows again.
    EXPECT_EQ(m.app().sub_cock_draw_cancel_flg, 1);
    m.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(m.gs().delegate_idx, 1);
    EXPECT_EQ(m.app().menu_title, "System");
    EXPECT_EQ(m.app().sub_cock_draw_cancel_flg, 0);
    EXPECT_EQ(m.app().selSys, 5) << "the system menu keeps its cursor";
  }
  {
    SysMenu m;
    m.open();
    m.step(button(4));
    EXPECT_EQ(m.gs().delegate_idx, 2);
    EXPECT_EQ(m.app().menu_title, "Option");
    EXPECT_EQ(m.app().sub_cock_draw_cancel_flg, 1);
    m.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(m.gs().delegate_idx, 1);
    EXPECT_EQ(m.app().menu_title, "System");
    EXPECT_EQ(m.app().selSys, 4) << "the system menu keeps its cursor";
  }
  SysMenu m;
  m.open();
  auto& a = m.app();
  m.step(button(3));
  EXPECT_EQ(m.gs().delegate_idx, 2);
  EXPECT_EQ(a.menu_title, "Result");
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 1);
  EXPECT_EQ(a.not_flip_cnt, 1);
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.gs().delegate_idx, 1);
  EXPECT_EQ(a.menu_title, "System");
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 0);
  EXPECT_EQ(a.selSys, 3) << "the system menu keeps its cursor";
}

TEST(SystemMenu, OpeningBooksTheBattlesPendingPoints) {
  SysMenu m;
  auto& a = m.app();
  game::kakin_dat_set(m.gs(), a, 99'990, false);
  // 99,990 booked and 50 pending make 100,040, past the cap, so the booked figure stops at 99,999.
  // The pending count has to go to 0, or the same points would be there to book again.
  a.btl_shouhi_agp_num = 50;
  m.open();
  EXPECT_EQ(game::kakin_dat_get(a), 99'999) << "under the cap";
  EXPECT_EQ(a.btl_shouhi_agp_num, 0);
}

// The grid drawn over a pattern sheet: where each icon stands, how bright,
// and which are touch buttons.
struct Grid : test::PatternRig {
  Grid() {
    app().sys_key_req_hosei_flg = 0;
    game::sys_key_work_init(gs());
  }
  void draw() {
    fresh();
    game::menu_sys_draw(gs(), app());
  }
  // A pattern is known by its texel column: the left edge of the texture box times kSheetW gives
  // its number. The smallest u of the four corners is taken, so their order does not matter.
  // Returns the red of the first corner in percent, or -1 when the pattern was not drawn.
  int brightness(int ptn) {
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) != game::kReqTextured) continue;
      const auto& uv = gs().req_uv[u];
      const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
      if (std::lround(u0 * kSheetW) == ptn) return static_cast<int>(std::lround(gs().req_col[u][0].r * 100));
    }
    return -1;
  }
  bool button(int n) {
    return gs().sys_button_key[static_cast<size_t>(game::KEY_DIR_0 + n)][game::key_col::kX] != -1;
  }
};

TEST(SystemMenu, SixIconsInTwoRowsDimmedWhereBarredOrAskingAndButtonsOnlyWhereChoosable) {
  constexpr int kIcon[6] = {34, 35, 41, 42, 37, 39};
  constexpr int kX[6] = {237, 417, 597, 237, 417, 597}, kY[6] = {120, 80, 120, 300, 260, 300};
  struct Case {
    const char* what;
    bool barred, asking;
    int bright[6];
    bool buttons[6];
  } cases[] = {
      {"free", false, false, {100, 100, 100, 100, 100, 100}, {true, true, true, true, true, true}},
      {"saving barred", true, false, {50, 100, 100, 100, 100, 100}, {false, true, true, true, true, true}},
      {"asking, cursor on Return to title",
       false,
       true,
       {100, 100, 50, 100, 100, 100},
       {false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Grid g;
    auto& a = g.app();
    a.scr_flg[game::save_flag::kMapFloorDisplay] = c.barred ? 1 : 0;
    // The cursor marks the icon the question belongs to: on 2 with the question up, that icon
    // drops to 50. Without the question the cursor dims nothing, as icon 1 stays at 100.
    a.selSys = c.asking ? 2 : 1;
    a.genCnt = c.asking ? 1 : 0;
    g.draw();
    const auto all = g.sprites();
    for (int i = 0; i < 6; ++i) {
      const auto s = test::PatternRig::of(all, kIcon[i]);
      ASSERT_EQ(s.size(), 1u) << i;
      EXPECT_EQ(s[0].x, kX[i]) << i;
      EXPECT_EQ(s[0].y, kY[i]) << i;
      EXPECT_EQ(g.brightness(kIcon[i]), c.bright[i]) << i;
      // While asking, buttons 0 and 1 are Yes and No.
      if (!c.asking) {
        EXPECT_EQ(g.button(i), c.buttons[i]) << i;
      }
    }
    // The grid's own buttons are gone while asking: 0 and 1 belong to the answers, and 2 is
    // absent.
    if (c.asking) {
      EXPECT_TRUE(g.button(0) && g.button(1));
      EXPECT_FALSE(g.button(2));
    }
  }
}

}  // namespace
