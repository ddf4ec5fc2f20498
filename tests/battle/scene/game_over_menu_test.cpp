// The game over menu and the retry: the resume row grey and refused below
// 100 points yet a resting place for the cursor, exactly 100 points resuming
// once, taps that move and confirm (one tap in touch mode), the booked
// points committed to the point record by a retry and by the title, a
// damaged point record giving no points, the retry putting the save arrays
// back, and the screen taking input from its sixth step.
#include "battle/scene/game_over_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "state/point_record.h"
#include "state/record.h"
#include "state/save_map.h"
#include "support/model_rig.h"
#include "ui/screens/game_over.h"

namespace {

namespace pha = game::pha;
namespace bpha = game::bpha;

constexpr int kClosing = 14;

struct MenuRig : test::ModelRig {
  MenuRig() {
    party({0});
    app().gamPha = pha::kGameOver;
    app().q_active = 1;
    app().btl_ply_max = 1;
    app().btl_chr_max = 2;
  }
  void points(int balance, int booked) {
    game::kakin_dat_set(gs(), app(), balance, false);
    app().btl_shouhi_agp_num = booked;
  }
  // One menu step with these keys triggered (pad keys held as well).
  void press(int64_t trg) {
    app().joyTrg = trg;
    app().joyCnt = trg & 0x4c9;
    game::q_select(gs(), app());
  }
  // A tap on row `row` (screen button 12 + row).
  void tap(int row) {
    app().joyTrg = int64_t{0x1000} << row;
    app().joyCnt = 0;
    game::q_select(gs(), app());
  }
  // The closing transition has ended: the menu carries the choice out.
  void transition_ends() {
    app().efe_draw_flg = kClosing | game::kEfeEnded;
    press(0);
  }
  // The balance the point record holds.
  int saved_balance() {
    auto before = app().kakin_hensu;
    app().kakin_hensu.fill(0);
    game::kakin_dat_read(gs(), app());
    const int v = game::kakin_dat_get(app());
    app().kakin_hensu = before;
    return v;
  }
};

TEST(GameOverMenu, BelowHundredPointsResumeIsRefusedButTheCursorRestsOnIt) {
  MenuRig r;
  r.points(60, 39);
  r.app().selAsk = 1;
  r.press(game::_KEY_DIR_UP);
  EXPECT_EQ(r.app().selAsk, 0) << "the cursor rests on the grey row";
  r.press(game::_KEY_DIR_SELECT);
  r.tap(0);
  EXPECT_EQ(r.app().q_active2, 0);
  EXPECT_EQ(r.app().efe_draw_flg, 0);
  r.press(game::_KEY_DIR_UP);
  EXPECT_EQ(r.app().selAsk, 2) << "up from the top wraps to the last row";
  r.press(game::_KEY_DIR_DOWN);
  EXPECT_EQ(r.app().selAsk, 0);
}

TEST(GameOverMenu, ExactlyHundredPointsResumeOnceAndTheNextWipeOffersOnlyRetryAndTitle) {
  MenuRig r;
  r.points(70, 30);
  r.app().selAsk = 0;
  r.app().joyOld = 0;
  r.press(game::_KEY_DIR_SELECT);
  ASSERT_EQ(r.app().q_active2, 1) << "the resume asks first";
  EXPECT_EQ(r.app().joyTrg & game::_KEY_DIR_SELECT, 0) << "the asking key does not answer too";
  r.transition_ends();
  EXPECT_EQ(r.app().gamPha, pha::kBattle);
  EXPECT_EQ(r.app().btl_pha, bpha::kAftermath);
  EXPECT_EQ(r.app().btl_chr_flg3[0] & 0x80, 0x80);
  EXPECT_EQ(r.app().btl_shouhi_agp_num, -70);
  EXPECT_EQ(game::btl_point_available(r.app()), 0);
  EXPECT_EQ(r.app().btl_msg_log_tbl, "全回復で復活！！");

  // Wiped again in the same battle.
  r.app().gamPha = pha::kGameOver;
  r.app().q_active2 = 0;
  r.app().selAsk = 0;
  r.press(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().q_active2, 0);
  EXPECT_EQ(r.app().efe_draw_flg, 0);
}

TEST(GameOverMenu, ATapMovesTheCursorAndASecondConfirmsOrTheFirstInTouchMode) {
  for (int touch : {0, 1}) {
    SCOPED_TRACE(touch);
    MenuRig r;
    r.gs().touch_mode = touch;
    r.app().selAsk = 0;
    r.tap(1);
    EXPECT_EQ(r.app().selAsk, 1);
    EXPECT_EQ(r.app().efe_draw_flg, touch ? kClosing : 0);
    if (touch == 0) {
      r.tap(1);
      EXPECT_EQ(r.app().efe_draw_flg, kClosing);
    }
  }
}

TEST(GameOverMenu, RetryAndTitleCommitTheBookedPointsToThePointRecord) {
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    MenuRig r;
    r.points(40, 25);
    r.app().selAsk = row;
    r.app().btl_get_exp = 9;
    r.transition_ends();
    EXPECT_EQ(r.app().btl_shouhi_agp_num, 0);
    EXPECT_EQ(game::kakin_dat_get(r.app()), 65);
    EXPECT_EQ(r.saved_balance(), 65);
    EXPECT_EQ(r.app().btl_get_exp, 0) << "what the lost battle gathered is forgotten";
    EXPECT_EQ(r.app().gamPha, row == 1 ? 49 : 5);
    EXPECT_EQ(r.app().efe_draw_flg, 0);
  }
}

TEST(GameOverMenu, ADamagedPointRecordGivesNoPointsToResumeWith) {
  MenuRig r;
  // A record whose balance lies outside 0-99,999.
  std::array<int16_t, 20> bad{};
  bad[0] = static_cast<int16_t>(150000 & 0xffff);
  bad[1] = static_cast<int16_t>(150000 >> 16);
  game::data_idx_save_short(r.gs(), r.app(), bad, game::record::kPoint, 0, 20);
  game::kakin_dat_read(r.gs(), r.app());
  EXPECT_EQ(game::btl_point_available(r.app()), 0);
  r.app().selAsk = 0;
  r.press(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().q_active2, 0);
}

TEST(GameOverMenu, RetryPutsTheSaveArraysAndTheScriptBackgroundBack) {
  MenuRig r;
  auto& a = r.app();
  a.scr_hensu[500] = 7;
  a.scr_flg[60] = 1;
  a.scr_btl_field = 4;
  a.mem_hensu_btl = a.scr_hensu;
  a.mem_flg_btl = a.scr_flg;
  a.mem_scr_btl_field = a.scr_btl_field;
  a.scr_hensu[500] = 0;  // what the lost battle changed
  a.scr_flg[60] = 0;
  a.scr_btl_field = -1;
  game::btl_retry(r.gs(), a);
  EXPECT_EQ(a.scr_hensu[500], 7);
  EXPECT_EQ(a.scr_flg[60], 1);
  EXPECT_EQ(a.scr_btl_field, 4);
  EXPECT_EQ(a.gamPha, pha::kBattleImages);
  EXPECT_EQ(a.btl_retry_flg, 1);
  EXPECT_EQ(a.mem_hensu_btl[500], 7) << "the snapshot stays for another retry";
}

TEST(GameOverScreen, TheMenuTakesInputFromTheSixthStep) {
  MenuRig r;
  auto& a = r.app();
  r.points(100, 0);
  a.gamPha = pha::kGameOverSetup;
  std::vector<int> active;
  for (int step = 1; step <= 6; ++step) {
    a.joyTrg = game::_KEY_DIR_SELECT;
    a.joyCnt = game::_KEY_DIR_SELECT;
    game::game_over_step(r.gs(), a);
    active.push_back(a.q_active2);
  }
  EXPECT_EQ(active, (std::vector<int>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(a.gamPha, pha::kGameOver);
  EXPECT_EQ(a.q_selAsk, 1) << "the confirmation opens on No";
  // No closes the confirmation; the menu is back.
  a.joyTrg = game::_KEY_DIR_SELECT;
  game::game_over_step(r.gs(), a);
  EXPECT_EQ(a.q_active2, 0);
  EXPECT_EQ(a.efe_draw_flg, 0);
}

}  // namespace
