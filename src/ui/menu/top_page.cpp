/*
 * Paints the menu page each step from the slide counter, the layer bits in flg and the menu state
 * in app, and requests the touch keys for what it has just drawn. The counter becomes one set of
 * offsets that the backdrop, icons, header and panels share, so they move together. Icons come
 * first, then either the header with the tall panels or, under most open screens, the short panels
 * alone. Selection is only read here, never changed.
 */
#include "ui/menu/top_page.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/flags.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/settings_tables.h"
#include "graphics/draw.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu_icons.h"
#include "ui/widgets/party_panel.h"

namespace game {

namespace {

// Layer and menu bits.

// The entries' icons, items to system.
constexpr std::array<int32_t, 10> kEntryIcon = {302, 301, 38, 33, 36, 306, 303, 305, 308, 307};
constexpr int32_t kEntrySkill = 1, kEntryMemo = 3, kEntrySystem = 9;

// The party panel row of the screen type in use, always the first.
constexpr int32_t kPanelX = scr_size_win_ofs_tbl[0][0], kPanelStep = scr_size_win_ofs_tbl[0][1],
                  kPanelW = scr_size_win_ofs_tbl[0][2];
constexpr int32_t kPanelTop = 456, kPanelH = 184, kPanels = 5;

// The target rows' touch buttons over the short panels.
constexpr int32_t kTargetX = 20, kTargetStep = 154, kTargetY = 502, kTargetW = 150, kTargetH = 136;

// Header plate.
constexpr int32_t kPlateX = 209, kPlateW = 542, kPlateH = 51;

// Number drawer arguments of the header: colour 0 at the small digit size.
void header_number(gameSystem& gs, GameLib& app, int64_t v, int32_t digits, int32_t x, int32_t y) {
  draw_kazu_img_sub(gs, app, v, digits, x, y, 100, 100, 0, 0, 0);
}

// The page's slide at counter d: the backdrop's alpha, the upper rows' offset
// (icon row 1, header) and the lower ones' (icon row 2, panels).
struct Slide {
  int32_t alpha, upper, lower;
};

// Opening runs d from below zero up to rest: -5 gives alpha 0, upper -300, lower 350, and 0 gives
// 75, 0, 0. Closing uses positive d, where smaller is further out: 5 gives 75, -60, 70 and 1 gives
// 15, -300, 350.
Slide top_page_slide(int32_t d) {
  if (d < 0) return {15 * d + 75, 60 * d, -70 * d};        // opening
  if (d > 0) return {15 * d, 60 * d - 360, 420 - 70 * d};  // closing
  return {75, 0, 0};
}

}  // namespace

void menu_main_draw(gameSystem& gs, GameLib& app, int32_t mode, int32_t flg) {
  const int32_t d = app.menu_act_time;
  const Slide s = top_page_slide(d);
  const bool pick = app.show_chr_sel != 0;
  const bool screen_open = (flg & mnu::kScreen) != 0;

  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x00007F, 0x000000,
                       s.alpha, s.alpha, 0);

  // Skipping the loop also skips the key requests, so icons that are not drawn cannot be tapped.
  if ((flg & (mnu::kScreen | mnu::kSkillTarget | mnu::kEquipSub)) == 0) {
    for (int32_t i = 0; i < static_cast<int32_t>(kEntryIcon.size()); ++i) {
      const int32_t x = 33 + 180 * (i % 5);
      // Subtracting i / 5 restarts the stagger for the second row, so columns 1 and 3 are raised
      // by 40 in both rows: i = 6 gives (6 - 1) % 2 = 1. With plain i % 2 the second row would be
      // staggered the other way.
      const int32_t y = 120 + (i < 5 ? s.upper : s.lower + 180) - 40 * ((i - i / 5) % 2);
      int32_t bright = 100;
      if (i == app.selMnu && d == 0) {
        if (pick) {
          bright = 50;
        } else if (app.sys_save[sys_byte::kPadCursor] != 0) {
          bright = icade_col_par_get_sub(gs, app, 1);
        }
      }
      // During the pick the panels request KEY_DIR_0 + i for the members, so the icons move to
      // other codes.
      const int32_t key = pick ? 18 + i : KEY_DIR_0 + i;
      draw_menu_icon_button(gs, app, kEntryIcon[static_cast<size_t>(i)], x, y, 100, key, bright, 0, 0, 0, 0);
    }
  }

  int32_t cur = -1, lock = -1;
  if (pick) {
    cur = app.show_chr;
    if (screen_open && app.selMnu == kEntrySkill) lock = app.show_chr;
  }

  // The backdrop and icons are already out by now; only the header, the panels and their keys are
  // held back.
  if (mode != 0 || app.sub_cock_draw_cancel_flg != 0) return;

  if (!screen_open || app.selMnu == kEntryMemo || app.selMnu == kEntrySystem) {
    name_window_draw_sub(gs, app, kPlateX, s.upper, kPlateW, kPlateH, 3);
    // Play time is in milliseconds: 7,384,000 gives 7384 seconds, drawn as 2 hours, 03 minutes, 04
    // seconds. Hours are not wrapped into days.
    const int64_t t = now_get_game_time(gs, app);
    const int64_t sec = t / 1000;
    time_gold_draw(gs, app, hensu32_get(app, save_var::kGold), hensu_get(app, save_var::kMedals),
                   static_cast<int32_t>(t / 3'600'000), static_cast<int32_t>(sec % 3600 / 60),
                   static_cast<int32_t>(sec % 3600 % 60), s.upper);
    party_stat_draw(gs, app, cur, lock, 0, s.lower);
    // The button rectangles ignore the slide offset, so they match the panels only at d == 0.
    if (d == 0 && pick && app.dialogFlg == 0 && app.player_max >= 1) {
      // One button a panel: a sixth member has none to tap.
      const int32_t panels = std::min<int32_t>(app.player_max, kPanels);
      for (int32_t i = 0; i < panels; ++i) {
        sys_key_req(gs, KEY_DIR_0 + i, kPanelX + kPanelStep * i - gs.screen_ofx, kPanelTop, kPanelW, kPanelH,
                    KEY_DRAW_PROC, KEY_ON_PROC);
      }
    }
    return;
  }

  // Tests the live app.mnuFlg, not the flg layer set passed in for this step.
  if ((app.mnuFlg & (mnu::kItemTarget | mnu::kSkillTarget)) != 0 && app.dialogFlg == 0) {
    for (int32_t i = 0; i < app.player_max; ++i) {
      sys_key_req(gs, KEY_DIR_0 + i, kTargetX + kTargetStep * i, kTargetY, kTargetW, kTargetH, KEY_DRAW_PROC,
                  KEY_ON_PROC);
    }
    cur = app.item_use_mode == 2 || app.item_use_mode == 6 ? 99 : app.selUse;
  }
  party_stat_draw(gs, app, cur, lock, 1, 0);
}

void time_gold_draw(gameSystem& gs, GameLib& app, int64_t gold, int32_t medal, int32_t hour, int32_t minute,
                    int32_t second, int32_t y) {
  // In battle the extra count is added to the displayed figure only; nothing is stored back.
  int64_t points = sint_get(app, app.kakin_hensu, 0);
  if (app.battle_flg) points += app.btl_shouhi_agp_num;

  draw_ptn_sub(gs, app, 233, 765, y + 2, 100, 100, 0);
  header_number(gs, app, gold, 1, 934, y + 3);
  draw_ptn_sub(gs, app, 234, 772, y + 27, 100, 100, 0);
  header_number(gs, app, medal, 1, 934, y + 28);
  draw_ptn_sub(gs, app, 412, 772, y + 52, 100, 100, 0);
  header_number(gs, app, points, 1, 934, y + 53);

  draw_ptn_sub(gs, app, 417, 528, y + 15, 100, 100, 0);
  header_number(gs, app, hour, 1, 631, y + 16);
  draw_ptn_sub(gs, app, 130, 643, y + 16, 50, 50, 0);
  header_number(gs, app, minute, 2, 667, y + 16);
  draw_ptn_sub(gs, app, 130, 679, y + 16, 50, 50, 0);
  header_number(gs, app, second, 2, 703, y + 16);
}

}  // namespace game
