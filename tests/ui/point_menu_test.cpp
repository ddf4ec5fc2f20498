// The point menu's steps: the first-visit notice, the top page, the point
// shop's pages and its way back (the snapshot and the undo), the camp menu's
// and the facility's ways out, and the title's review question; and the
// background its drawer lays in each of them.
#include "ui/town/point_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/canvas.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/dirty_record.h"
#include "support/headless_game.h"
#include "ui/menu.h"
#include "ui/menu_work.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;
using game::kPointCancelled, game::kPointIntro, game::kPointSaveAsk, game::kPointShopMenu,
    game::kPointShopping;

// The tests also use the next number, 87, as a second item that is not owned at first.
constexpr int kSeed = 86;  // a use item the point shop sells

struct Point : test::HeadlessGame {
  Point() {
    sounds_ready();
    game::menu_init(gs());
    app().gamPha = pha::kField;
    // With the notice marked as seen, a test starts directly on the top page; the first-visit test
    // clears this byte again.
    app().sys_save[game::sys_byte::kPointNoticeSeen] = 1;
    set_balance(500);
  }
  // The balance is a 32-bit number kept inside the kakin_hensu array, so it is read and written
  // through the sint helpers, not by element.
  void set_balance(int32_t v) { game::sint_set(app(), app().kakin_hensu, 0, v); }
  int32_t balance() { return game::sint_get(app(), app().kakin_hensu, 0); }
  void step(int64_t trg, int64_t cnt = 0) {
    app().joyTrg = trg;
    // A fresh press of the select or down key also counts as a repeat, so both fields carry it.
    // Taps and the soft keys arrive as triggers only.
    app().joyCnt = cnt | (trg & (game::_KEY_DIR_SELECT | game::_KEY_DIR_DOWN));
    game::kakin_chk_ctrl(gs(), app());
  }
  int8_t& held(int item) { return app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))]; }
};

// Where the menu stands is told by three fields: selSys is 0 on the top page and 1 inside, selItm
// is the page inside, and selAsk is the row under the cursor. On the way back to the top page
// selItm and selAsk keep their last values, as the wanted columns show.
struct PageCase {
  const char* what;
  int sel_sys, sel_item, sel_ask;
  bool bought;  // the balance moved since shopping began
  int64_t key;
  int want_sys, want_item, want_ask, want_soft;
};

TEST(PointMenu, ThePagesOfThePointShopLeadWhereTheyShould) {
  const PageCase cases[] = {
      {"the top page's entry opens the introduction", 0, 0, 0, false, game::_KEY_DIR_0, 1, kPointIntro, 1, 3},
      {"the select key opens it too", 0, 0, 0, false, game::_KEY_DIR_SELECT, 1, kPointIntro, 1, 3},
      {"the introduction goes on to the shop menu on Buy", 1, kPointIntro, 1, false, game::_KEY_DIR_0, 1,
       kPointShopMenu, 0, 3},
      {"back on the introduction is the top page", 1, kPointIntro, 1, false, game::_KEY_DIR_SOFT1, 0,
       kPointIntro, 1, 4},
      {"Buy an item runs the shop flow", 1, kPointShopMenu, 0, false, game::_KEY_DIR_SELECT, 1,
       kPointShopping, 0, 3},
      {"a tap on the other row only moves the cursor", 1, kPointShopMenu, 0, false, (game::_KEY_DIR_0 << 1),
       1, kPointShopMenu, 1, 3},
      {"up or down toggles the rows", 1, kPointShopMenu, 0, false, game::_KEY_DIR_DOWN, 1, kPointShopMenu, 1,
       3},
      {"quitting with nothing bought skips the save question", 1, kPointShopMenu, 1, false,
       (game::_KEY_DIR_0 << 1), 0, kPointShopMenu, 1, 4},
      {"quitting after buying asks to save", 1, kPointShopMenu, 1, true, game::_KEY_DIR_SOFT1, 1,
       kPointSaveAsk, 1, 3},
      {"No on the save question is the cancellation notice", 1, kPointSaveAsk, 1, true, game::_KEY_DIR_SELECT,
       1, kPointCancelled, 1, 3},
      {"back on the save question is No", 1, kPointSaveAsk, 0, true, game::_KEY_DIR_SOFT1, 1, kPointCancelled,
       1, 3},
      {"the cancellation notice goes back to the top page", 1, kPointCancelled, 1, false,
       game::_KEY_DIR_SOFT1, 0, kPointCancelled, 1, 4},
  };
  for (const auto& c : cases) {
    Point p;
    auto& a = p.app();
    a.selSys = c.sel_sys;
    a.selGrp = game::kPointShopEntry;
    a.selItm = c.sel_item;
    a.selAsk = c.sel_ask;
    // The soft key set has to match the starting page, 4 on the top page and 3 inside, because the
    // step is expected to change it only when the page level changes.
    a.sftKeyChg = c.sel_sys == 0 ? 4 : 3;
    // The snapshot is taken at 500 points and the balance changed afterwards. The difference
    // between 400 and the kept 500 is what makes quitting ask about saving; in the other order the
    // two would be equal.
    game::kakin_shop_keep(a);
    if (c.bought) p.set_balance(400);
    p.step(c.key);
    EXPECT_EQ(a.selSys, c.want_sys) << c.what;
    EXPECT_EQ(a.selItm, c.want_item) << c.what;
    EXPECT_EQ(a.selAsk, c.want_ask) << c.what;
    EXPECT_EQ(a.sftKeyChg, c.want_soft) << c.what;
    // The two counts are added because either sound is accepted, but a step that plays both or
    // neither fails.
    EXPECT_EQ(p.played(game::se::kMove) + p.played(game::se::kDecide), 1) << c.what << ": one sound";
    EXPECT_EQ(a.cptDrw & 0x4000000, 0x4000000) << c.what;
    if (c.want_sys == 0) {
      EXPECT_EQ(a.selNum, 0) << c.what << ": the top page's one entry";
    }
  }
}

TEST(PointMenu, DecliningToSaveUndoesThePurchasesButLeavesTheBattleRetryCopy) {
  // A negative balance is kept as 0, and the undo puts back the kept number: starting from -20,
  // the purchase leaves -10 and declining ends at 0, not at -20.
  for (const int32_t start : {500, -20}) {
    Point p;
    auto& a = p.app();
    p.set_balance(start);
    // A marker value in every flag of the battle-retry copy, so that an undo which used this copy
    // for its snapshot would show at the end.
    a.mem_flg_btl.fill(7);
    p.held(kSeed) = 2;
    a.selSys = 1;
    a.selGrp = game::kPointShopEntry;
    a.selItm = kPointIntro;
    // Going on from the introduction is what takes the snapshot, so the 2 seeds must be in place
    // before this step.
    p.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(a.selItm, kPointShopMenu);
    EXPECT_EQ(a.keep_kakin_point, start < 0 ? 0 : start) << "the balance kept is never below 0";
    // The shop flow's purchase: points out, items in, a new kind in the list.
    p.set_balance(a.keep_kakin_point - 10);
    game::item_give(p.gs(), a, kSeed, 10);
    game::item_give(p.gs(), a, kSeed + 1, 10);
    // Checked before the undo, since the later test for 0 would prove nothing if the new kind had
    // never entered the list.
    ASSERT_EQ(game::have_item_list_chk(a, kSeed + 1), 1);
    // The shop flow itself is not run: its effects are made by hand above, and the cursor is put
    // back on the Quit row of the shop menu.
    a.selItm = kPointShopMenu;
    a.selAsk = 1;
    p.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(a.selItm, kPointSaveAsk);
    // The save question opens with the cursor on its second row, so the select key alone answers
    // No.
    p.step(game::_KEY_DIR_SELECT);  // No
    EXPECT_EQ(a.selItm, kPointCancelled);
    EXPECT_EQ(p.balance(), start < 0 ? 0 : start);
    EXPECT_EQ(p.held(kSeed), 2);
    EXPECT_EQ(p.held(kSeed + 1), 0);
    EXPECT_EQ(game::have_item_list_chk(a, kSeed + 1), 0) << "the owned-item list is rebuilt";
    EXPECT_EQ(game::have_item_list_chk(a, kSeed), 1);
    for (int8_t f : a.mem_flg_btl) ASSERT_EQ(f, 7) << "the battle-retry copy is untouched";
  }
}

TEST(PointMenu, TheFirstVisitShowsOnlyTheNoticeUntilItIsConfirmed) {
  Point p;
  auto& a = p.app();
  a.sys_save[game::sys_byte::kPointNoticeSeen] = 0;
  // Neither a cursor key nor an idle step may confirm the notice, and the system record must not
  // be written before it is confirmed.
  p.step(game::_KEY_DIR_DOWN);
  p.step(0);
  EXPECT_EQ(a.selSys, 0) << "nothing opens on the notice";
  EXPECT_FALSE(p.mem->exists("savedata0"));
  p.step(game::_KEY_DIR_0);
  EXPECT_EQ(a.selSys, 0) << "confirming the notice opens nothing yet";
  EXPECT_EQ(a.sys_save[game::sys_byte::kPointNoticeSeen], 1);
  std::vector<uint8_t> rec;
  ASSERT_TRUE(p.mem->read("savedata0", rec));
  // Guards the access by index below. The byte is read from the stored record by its raw place, so
  // this checks what was written and not just the value in memory.
  ASSERT_GT(rec.size(), 47u);
  EXPECT_EQ(rec[47], 1) << "the system record keeps it";
  p.step(game::_KEY_DIR_0);
  EXPECT_EQ(a.selSys, 1) << "the top page's entry now opens";
}

TEST(PointMenu, BackOnTheTopPageClosesTheCampMenusPointMenuOrFinishesTheFacility) {
  {
    Point p;
    auto& a = p.app();
    // The camp menu entry the point menu was opened from. Closing has to put the cursor back on
    // it, so selNum is expected to be 4 again.
    a.selMnu = 4;
    game::menu_kakin_init(p.gs(), a);
    EXPECT_EQ(p.gs().kakin_shop_flg, 1);
    EXPECT_EQ(p.gs().delegate_idx, 1);
    EXPECT_EQ(a.sftKeyChg, game::soft::kLeave);
    EXPECT_EQ(a.sftKeyChg2, game::soft::kNone);
    EXPECT_EQ(a.selMax, 1);
    a.joyTrg = game::_KEY_DIR_SOFT1;
    // Opened from the camp menu, the point menu is an entry on the menu stack and is closed
    // through the stack's return call. The facility below has no such entry, so delegate_idx stays
    // 0 and leaving is reported through the save variables.
    game::menu_exec(p.gs(), a, game::kMenuRet);
    EXPECT_EQ(p.gs().delegate_idx, 0) << "the point menu leaves the stack";
    EXPECT_EQ(p.gs().kakin_shop_flg, 0);
    EXPECT_EQ(a.selNum, 4) << "the camp menu's grid is back on its entry";
    EXPECT_EQ(a.selMax, 10);
  }
  {
    Point p;
    auto& a = p.app();
    // A running facility request. Leaving must set the state to 1 and clear the kind, so both
    // start on other values.
    a.scr_hensu[sv::kFacilityState] = 3;
    a.scr_hensu[sv::kFacilityKind] = 8;
    game::kakin_facility_init(p.gs(), a);
    EXPECT_EQ(a.sftKeyChg, game::soft::kLeave);
    EXPECT_EQ(a.sftKeyChg2, game::soft::kNone);
    EXPECT_EQ(p.gs().kakin_shop_flg, 0);
    a.joyTrg = game::_KEY_DIR_SOFT1;
    game::kakin_facility_step(p.gs(), a);
    EXPECT_EQ(a.scr_hensu[sv::kFacilityState], 1);
    EXPECT_EQ(a.scr_hensu[sv::kFacilityKind], 0);
    EXPECT_EQ(p.gs().delegate_idx, 0);
  }
}

TEST(PointMenu, SavingFromTheFacilityKeepsTheRunningRequestAside) {
  Point p;
  auto& a = p.app();
  // Three different numbers, so that a mix-up would show: they must arrive in keep_msg_game in the
  // order state, kind, window state.
  a.scr_hensu[sv::kFacilityState] = 3;
  a.scr_hensu[sv::kFacilityKind] = 8;
  a.scr_hensu[sv::kMessageWindowState] = 1;
  a.plyIdx = 0;
  // The live position of the player's object. Saving has to copy it into the save variables, or
  // the record would hold an older place.
  a.gchr_object_x[0] = 300, a.gchr_object_y[0] = 420, a.gchr_muki[0] = 6;
  a.selSys = 1;
  a.selGrp = game::kPointShopEntry;
  a.selItm = kPointSaveAsk;
  // Row 0 is Yes on the save question.
  a.selAsk = 0;
  p.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(p.gs().kakin_jump_flg, 3);
  EXPECT_EQ(a.mnuFlg, 0x30);
  EXPECT_EQ(p.gs().delegate_idx, 1) << "the save screen";
  EXPECT_EQ(a.selEqu, 1);
  EXPECT_EQ(a.selSubMnu, 0);
  EXPECT_EQ(a.keep_msg_game[0], 3);
  EXPECT_EQ(a.keep_msg_game[1], 8);
  EXPECT_EQ(a.keep_msg_game[2], 1);
  EXPECT_EQ(a.scr_hensu[sv::kPlayerX], 300);
  EXPECT_EQ(a.scr_hensu[sv::kPlayerY], 420);
  EXPECT_EQ(a.scr_hensu[sv::kPlayerFacing], 6);
}

TEST(PointMenu, TheReviewQuestionReturnsToTheTitleEitherWay) {
  struct Case {
    const char* what;
    int64_t key;
  };
  const Case cases[] = {
      {"Return, where the cursor starts", game::_KEY_DIR_SELECT},
      {"back", game::_KEY_DIR_SOFT1},
      {"Write a review", game::_KEY_DIR_0},
  };
  for (const auto& c : cases) {
    Point p;
    auto& a = p.app();
    a.title_jump = 1;
    // The phase to go back to. The menu runs in kPointMenu, and each answer must end in the phase
    // kept here.
    a.bk_gamPha = pha::kTitleMenuSetup;
    a.gamPha = pha::kPointMenu;
    a.selSys = 1;
    a.selGrp = game::kPointReviewEntry;
    a.selAsk = 1;
    p.step(c.key);
    if (c.key == game::_KEY_DIR_0) {
      // The cursor starts on row 1, so the first tap on row 0 only selects it and the second one
      // confirms. The select key confirms in one step.
      EXPECT_EQ(a.gamPha, pha::kPointMenu) << c.what << ": a tap on the other row only moves there";
      p.step(game::_KEY_DIR_0);
    }
    EXPECT_EQ(a.gamPha, pha::kTitleMenuSetup) << c.what;
    EXPECT_EQ(a.title_jump, 0) << c.what;
    EXPECT_EQ(a.selSys, 0) << c.what;
    // Only the review answer opens a page, and it opens exactly one.
    EXPECT_EQ(p.hp->bridge.urls_opened.size(), c.key == game::_KEY_DIR_0 ? 1u : 0u) << c.what;
  }
}

}  // namespace

namespace {

// The drawer alone, on a headless screen: which background it lays, whether
// the header and page come over it, and nothing under the shop's layer.
TEST(PointMenuDraw, TheBackgroundLeavesTheMessageBandOnlyOnTheTopPageOverTheField) {
  struct Case {
    const char* what;
    int shop_flg, mnu, sel_sys, title;
    int32_t mask;
    float bottom;  // of the background; 0 for nothing drawn
    bool page;     // more than the background
  };
  // mnuFlg alone does not decide the case: 0x30 is also set on the camp menu's own top page, where
  // shop_flg is 1. With shop_flg 0 or 2 the same 0x30 means that a save screen lies on top, and
  // then the background is full height without a page.
  const Case cases[] = {
      {"the camp menu's top page", 1, 0x30, 0, 0, 0, 465, true},
      {"the facility's top page", 0, 0, 0, 0, 0, 465, true},
      {"inside the point shop", 1, 0x30, 1, 0, 0, 640, true},
      {"under the camp menu's save screen", 2, 0x30, 1, 0, 0, 640, false},
      {"under the facility's save screen", 0, 0x30, 0, 0, 0, 640, false},
      {"the title's review question", 0, 0, 1, 1, 0, 640, true},
      {"the shop's layer is up", 1, 0x30, 1, 0, 0x1000, 0, false},
  };
  for (const auto& c : cases) {
    test::Screen s;
    auto& a = s.app();
    s.gs().kakin_shop_flg = static_cast<int8_t>(c.shop_flg);
    a.mnuFlg = c.mnu;
    a.selSys = c.sel_sys;
    a.title_jump = static_cast<int8_t>(c.title);
    a.selGrp = c.title ? game::kPointReviewEntry : game::kPointShopEntry;
    a.selItm = kPointShopMenu;
    a.sys_save[game::sys_byte::kPointNoticeSeen] = 1;
    s.open_layer();
    game::kakin_menu_draw(s.gs(), a, c.mask);
    // Nothing may be requested here, and the loop must go on before request_box, which needs a
    // first request to measure.
    if (c.bottom == 0) {
      EXPECT_EQ(s.gs().req_cnt, 0) << c.what;
      continue;
    }
    ASSERT_GT(s.gs().req_cnt, 0) << c.what;
    // The background has to be the first request, since everything after it is drawn over it. A
    // bottom of 465 leaves the lowest 175 of 640 units free for the message band.
    const test::Box bg = test::request_box(s.gs(), 0);
    EXPECT_NEAR(bg.t, 0, 1e-3) << c.what;
    EXPECT_NEAR(bg.b, c.bottom, 1e-3) << c.what;
    EXPECT_EQ(s.gs().req_cnt > 1, c.page) << c.what;
  }
}

// The save screen the point menu opens starts on fresh cursors, whatever the
// screens before left in them and whatever a cursor added later holds; the
// save list's group is its own.
TEST(PointMenu, TheSaveScreenOpensOnFreshCursors) {
  Point p;
  // The cursors are a base part of the app record, so this reference fills and compares that part
  // without touching the rest of the game's state.
  auto& w = static_cast<game::MenuCursorWork&>(p.app());
  w = test::dirty_record<game::MenuCursorWork>();
  game::kakin_menu_save_init(p.gs(), p.app(), 0);
  game::MenuCursorWork want{};
  want.selGrp = 1;  // the save list
  EXPECT_TRUE(w == want);
  // A fresh record is not all zeros: this field starts at -1, so clearing the cursors to 0 would
  // not be enough.
  EXPECT_EQ(w.use_item_num, -1) << "no item is in use";
}

}  // namespace
