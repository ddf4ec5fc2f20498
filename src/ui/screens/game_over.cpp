/*
 * Runs the game over phases step by step: game_over_step clears the shared counters when the setup
 * phase is met and goes on into the shown phase in the same step. From there the screen is redrawn
 * on each step, and q_select runs the menu once it has opened. While q_active2 is set, the Yes/No
 * question is drawn over the window and takes the input in place of the menu. A Yes starts a
 * screen effect, and q_select runs again while that effect is on.
 */
#include "ui/screens/game_over.h"

#include <string>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/scene/game_over_menu.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "input/onscreen_pad.h"
#include "input/vkeys.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int64_t kAnswerButtons = 0x3000;  // screen buttons 0 (Yes) and 1 (No)
// Both the values of q_selAsk and the order of the two answer rows.
constexpr int32_t kYes = 0, kNo = 1;

void draw_screen(gameSystem& gs, GameLib& app) {
  screen_fill(gs, app, 0);
  window_draw(gs, app, 80, 160, 800, 320, 4);
  setFont(gs, app, 36);
  __setColor(gs, app, 0xFFFFFF);
  // Hidden while the question is up, whose first line is drawn at this same place.
  if (app.q_active2 == 0) drawString_sub(gs, app, "Game Over", 480, 188, 1);
  std::string points(gs.japan ? "現在の所持VTP：" : "Current VTP: ");
  points += std::to_string(btl_point_available(app));
  drawString_sub(gs, app, points, 480, 428, 1);
  setFont(gs, app, 26);
}

// Yes or No before a resume spends the points.
void confirmation(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 30);
  __setColor(gs, app, 0xFFFFFF);
  drawString_sub(gs, app,
                 gs.japan ? std::string_view{"100VTPを消費し、途中から戦闘を再開します。"}
                          : std::string_view{"Using 100 VTP will resume the previous battle."},
                 480, 188, 1);
  drawString_sub(gs, app, gs.japan ? std::string_view{"よろしいですか？"} : std::string_view{"Is this okay?"},
                 480, 250, 1);
  // A value that is neither answer falls back to No, so a stray one cannot spend points.
  if (app.q_selAsk != kYes && app.q_selAsk != kNo) app.q_selAsk = kNo;
  for (int32_t i = 0; i < 2; ++i) {
    const bool on = i == app.q_selAsk;
    if (on) app.huti_col = 0;
    // Row i asks for button 12 + i, which gives the bits 12 and 13 that kAnswerButtons masks.
    draw_win_cur_area(gs, app, 132, 308 + 62 * i, 700, 42, on ? 0x8100 : 256, 12 + i);
    __setColor(gs, app, on ? 0xFFFF00 : 0xFFFFFF);
    drawString_sub(gs, app, text_of(gs.japan, ask_str, e_ask_str, i), 480, 312 + 62 * i, on ? 5 : 1);
  }
  setFont(gs, app, 26);
  // Once the effect runs the rows are still drawn but no answer is read, so Yes cannot be given
  // twice.
  if (app.efe_draw_flg != 0) return;

  bool decide = false;
  if ((app.joyTrg & kAnswerButtons) != 0) {
    const int32_t b = get_sc_key_idx(app.joyTrg & kAnswerButtons);
    // The first tap on the other answer only moves the cursor there; a tap on the lit one decides.
    if (b == app.q_selAsk) {
      decide = true;
    } else {
      app.q_selAsk = static_cast<int8_t>(b);
      snd_req_sub(gs, app, se::kMove, 1);
    }
  } else if ((app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) != 0) {
    app.q_selAsk = static_cast<int8_t>(app.q_selAsk == kYes ? kNo : kYes);
    snd_req_sub(gs, app, se::kMove, 1);
  } else if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    decide = true;
  }
  if (!decide) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.q_selAsk == kNo) {
    app.q_active2 = 0;
  } else {
    // q_active2 stays set here, so the question remains on screen under the effect.
    efe_set(gs, app, 14, 5, 0, 0, 0);
  }
}

void shown(gameSystem& gs, GameLib& app) {
  gs.shared_data->sys_window_flg = win::kField;
  ++app.genCnt;
  if (app.q_active == 0 && app.genCnt >= kGameOverMenuStep) {
    app.q_selAsk = kNo;
    app.selAsk = 0;
    app.q_active = 1;
  }
  draw_screen(gs, app);
  // Stops the menu only while the question waits for an answer. It comes before confirmation, so a
  // question opened in this step is drawn in this step.
  if (app.q_active != 0 && !(app.q_active2 != 0 && app.efe_draw_flg == 0)) q_select(gs, app);
  if (app.gamPha == pha::kGameOver && app.q_active2 != 0) confirmation(gs, app);
  cock_waku_draw(gs, app, 1);
  if (app.efe_draw_flg != 0) {
    if ((app.efe_draw_flg & kEfeEnded) != 0) {
      screen_fill(gs, app, 0);
    } else {
      disp_efe_ctrl(gs, app);
      efe_draw(gs, app);
    }
  } else if (app.gamPha != pha::kGameOver) {
    // The phase was left during this step: what was just drawn is covered in black.
    screen_fill(gs, app, 0);
    app.scr_flg[save_flag::kScreenFill] = 0;
  }
}

}  // namespace

void game_over_step(gameSystem& gs, GameLib& app) {
  if (app.gamPha == pha::kGameOverSetup) {
    set_phase(app.gamPha, pha::kGameOver);
    app.sftKeyChg = soft::kNone;
    app.sftKeyChg2 = soft::kNone;
    app.genCnt = 0;
    app.q_active = 0;
    app.q_active2 = 0;
  }
  if (app.gamPha == pha::kGameOver) shown(gs, app);
}

}  // namespace game
