#include "ui/layers/compositor.h"

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "input/onscreen_pad.h"
#include "script/message_window.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/layers/banner.h"
#include "ui/layers/log_window.h"
#include "ui/layers/message_layers.h"
#include "ui/layers/result_window.h"
#include "ui/layers/target_windows.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/top_page.h"
#include "ui/screens/item_screen.h"
#include "ui/screens/skill_screen.h"
#include "ui/shop.h"
#include "ui/town/arena.h"
#include "ui/town/jewel_synthesis.h"
#include "ui/town/mission_board.h"
#include "ui/town/name_entry.h"
#include "ui/town/point_menu.h"
#include "ui/widgets/party_panel.h"

namespace game {

namespace {

// Layer bits of cptDrw.
constexpr int32_t kMessageLayers = layer::kMessageText | layer::kMessage;

// The first party panel's x: the panel row of screen type 0, the only one.
constexpr int32_t kFirstPanelX = 1;
constexpr int32_t kWindowTop = 465;  // the message band's top: the fills that stop above it
constexpr uint32_t kListDim = 0x9900062Bu;

bool battle_phase(int32_t phase) {
  return phase == pha::kBattle || phase == pha::kBattleEventSetup || phase == pha::kBattleEvent;
}

// Transitions over which the message window is not drawn.
bool hides_window(int32_t kind) {
  return (kind >= 1 && kind <= 3) || (kind >= 13 && kind <= 16);
}

void plain_fill(gameSystem& gs, GameLib& app, int32_t rgb, int32_t height) {
  setColor(gs, rgb);
  _fillRect(gs, app, 0, 0, 960, height);
}

// The tint of flag 56 in blend mode (flag - 1) and the colour of save
// variable 262: opaque when it adds or takes away, half seen when blended.
void screen_tint(gameSystem& gs, GameLib& app) {
  const int32_t tint = app.scr_flg[save_flag::kTintMode];
  if (tint == 0) return;
  const int32_t blend = tint - 1;
  gs.shared_data->alpha_mode = static_cast<int8_t>(blend);
  const auto rgb = static_cast<uint32_t>(sint_get(app, app.scr_hensu, save_var::kScreenTint)) & 0xFFFFFFu;
  const uint32_t alpha = blend != 0 ? 0xFFu : 0x80u;
  fillRectRGB(gs, app, 0, 0, screen::kWidth, screen::kHeight, alpha << 24 | rgb, 0, 0);
  gs.shared_data->alpha_mode = 0;
}

// The item or skill list over a dimmed screen, clipped to the slide while
// it comes up.
void item_list_layer(gameSystem& gs, GameLib& app) {
  fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, kListDim, 0, 0);
  const int32_t m = app.menu_act_time;
  if (m >= 1) {
    setClipPush(gs);
    if (m <= 5) {
      setClip(gs, -gs.screen_ofx, 636 - 119 * m, gs.screen_width, 4 + 119 * m);
    } else {
      setClip(gs, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight);
    }
  }
  if (app.item_show_mode == 1) {
    menu_item_draw(gs, app);
  } else {
    chr_skill_draw(gs, app, 1);
  }
  if (m >= 1) setClipPop(gs);
}

// The camp menu's title on its header plate, sliding with the menu.
void menu_title_draw(gameSystem& gs, GameLib& app) {
  const int32_t m = app.menu_act_time;
  const int32_t y = m == 0 ? 12 : m < 0 ? 12 + 60 * m : 60 * m - 348;
  setColor(gs, 0xFFFFFF);
  _drawString(gs, app.menu_title, 243, y);
}

}  // namespace

void cock_disp(gameSystem& gs, GameLib& app) {
  const int32_t f = app.cptDrw;
  if (app.map_rewrite_flg != 0) app.map_rewrite_flg = 0;
  app.cptDrw = 0;
  const int32_t d = cock_wrt(gs, app, f);
  // Bits the drawers set during the pass stay beside those not drawn.
  app.cptDrw |= f & ~d;
  switch (app.scr_flg[save_flag::kScreenFill]) {
    case 1:
      plain_fill(gs, app, 0x000000, 640);
      break;
    case 5:
      plain_fill(gs, app, 0x000000, kWindowTop);
      break;
    case 3:
      plain_fill(gs, app, 0xFFFFFF, 640);
      break;
    case 6:
      plain_fill(gs, app, 0xFFFFFF, kWindowTop);
      break;
    default:
      break;
  }
  if (app.efe_draw_flg != 0 && (app.efe_draw_flg & kEfeEnded) == 0) efe_draw(gs, app);
  // The conversation log over the layers, under the pad and its soft keys.
  log_window_draw(gs, app);
  // The battle draws its own pad after its text.
  if (app.gamPha != pha::kBattle) cock_waku_draw(gs, app, 0);
  map_name_ctrl(gs, app);
  if (app.top_msg_tbl_cnt >= 1) top_msg_draw(gs, app);
}

int32_t cock_wrt(gameSystem& gs, GameLib& app, int32_t flg) {
  app.clrDrw = 0;
  int32_t r = flg & layer::kMapRedraw;
  const int32_t phase = app.gamPha;
  const bool kakin_shop = gs.kakin_shop_flg != 0;
  if (flg & layer::kPartyPanel) {
    if (battle_phase(phase) && !app.btl_result_flg && !app.result_start_flg) {
      ply_stat_one_draw_sub(gs, app, kFirstPanelX - gs.screen_ofx, 547 + 17 * app.btl_start_mov_wait, 1);
    }
    r |= layer::kPartyPanel;
    // A menu over the battle hides the message window and takes its bit.
    if (flg & layer::kMenuScreen) {
      r |= layer::kMessage;
      flg &= ~layer::kMessage;
    }
  }
  if (flg & layer::kMessageText) {
    scr_msg_code_set(gs, app);
    if (hides_window(app.efe_draw_flg & 0x7F) && !app.mov_next_flg) flg &= ~layer::kMessage;
    r |= layer::kMessageText;
  }
  // The tint and the early fills belong to the plain field and the world map.
  if ((phase == pha::kField || phase == pha::kWorldMapSetup) && app.mnuFlg == 0) {
    screen_tint(gs, app);
    const int32_t fill = app.scr_flg[save_flag::kScreenFill];
    if (fill == 2) plain_fill(gs, app, 0x000000, 640);
    if (fill == 4) plain_fill(gs, app, 0xFFFFFF, 640);
  }
  if (flg & layer::kPointMenu) {
    flg &= ~(layer::kMessageText | layer::kCampMenu | layer::kMessage);
    kakin_menu_draw(gs, app, flg);
    r |= layer::kPointMenu;
  }
  if ((flg & layer::kCampMenu) && !kakin_shop) {
    menu_main_draw(gs, app, 0, flg);
    // Under an open screen the page stays asked for.
    if (!(flg & layer::kMenuScreen)) r |= layer::kCampMenu;
  }
  if (flg & layer::kMenuScreen) {
    menu_exec(gs, app, 1);
    r |= layer::kMenuScreen;
  }
  constexpr int32_t kTargets = layer::kItemTarget | layer::kSkillTarget | layer::kGiftGauge;
  if (flg & kTargets) {
    cock_target_window_draw(gs, app);
    r |= kTargets;
  }
  if (flg & layer::kResult) {
    cock_result_window_draw(gs, app);
    r |= layer::kResult;
  }
  if (flg & layer::kItemList) {
    item_list_layer(gs, app);
    r |= layer::kItemList;
  }
  // The town services cover the message; the arena only while it has a
  // group picked.
  if (flg & layer::kArena) {
    tougijyou_draw(gs, app);
    if (app.selGrp != 0) flg &= ~kMessageLayers;
    r |= layer::kArena;
  }
  if (flg & layer::kJewelSynthesis) {
    jewel_gousei_draw(gs, app);
    flg &= ~kMessageLayers;
    r |= layer::kJewelSynthesis;
  }
  if (flg & layer::kNameEntry) {
    name_input_draw(gs, app);
    flg &= ~kMessageLayers;
    r |= layer::kNameEntry;
  }
  if (flg & layer::kMissionBoard) {
    mission_draw(gs, app, 1);
    flg &= ~kMessageLayers;
    r |= layer::kMissionBoard;
  }
  if (flg & layer::kShop) {
    cock_shop_draw(gs, app);
    r |= layer::kShop;
  }
  if (flg & layer::kBusts) cock_bup_draw(gs, app, 0);
  if ((flg & layer::kMessage) || app.scr_msg_win_put_flg != 0) {
    cock_msg_window_draw(gs, app);
    r |= layer::kMessage;
  }
  if (flg & layer::kBusts) cock_bup_draw(gs, app, 1);
  if (flg & layer::kMessageText) {
    scr_msg_draw(gs, app);
    // What the text asked for in passing counts for the menu title only.
    flg |= app.cptDrw;
    scr_name_draw(gs, app);
    r |= layer::kMessageText;
  }
  if ((flg & layer::kCampMenu) && !kakin_shop && (app.mnuFlg & (mnu::kScreen | mnu::kWarpItem)) == 0 &&
      app.sub_cock_draw_cancel_flg == 0) {
    menu_title_draw(gs, app);
  }
  if (app.mini_map_wait >= 1) --app.mini_map_wait;
  const int32_t drawn = r | app.clrDrw;
  app.clrDrw = 0;
  return drawn;
}

}  // namespace game
