/*
 * Runs the point shop menu, opened either from the camp menu or as a town facility, and the review
 * question. Both ways in share open_point_menu and kakin_chk_ctrl; gs.kakin_shop_flg tells them
 * apart, 0 being the facility. selSys is 0 on the top page and 1 inside an entry, selGrp names the
 * entry, selItm the shop's page and selAsk the lit row of a question. Points and flags are copied
 * when shopping starts, and leaving with a changed balance leads to a save question: saving goes
 * through kakin_menu_save_init, refusing puts the copies back.
 */
#include "ui/town/point_menu.h"

#include <algorithm>
#include <string_view>

#include "base/binding.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/party.h"
#include "state/point_record.h"
#include "state/review.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu/menu_entries.h"
#include "ui/screens/save_load.h"
#include "ui/shop.h"

namespace game {

namespace {

// Soft-key labels: "Leave" on the top page, "Return" inside an entry.
// kakin_shop_flg: opened from the camp menu, the save screen over it, that
// save written, and the camp menu's point menu asking to close.
constexpr int8_t kFromCampMenu = 1, kSaveOver = 2, kSaveWritten = 3, kCloseAsked = 99;
constexpr int8_t kPointShopSave = 3;   // kakin_jump_flg while its save screen is up
constexpr int32_t kPointShopKind = 9;  // the shop flow's goods of the point shop
constexpr int16_t kReviewKind = 9;     // the facility that only follows the review link
constexpr int32_t kSystemEntry = 9;    // the camp menu's system entry

// Button 0 is the single row on the pages that just wait for an answer, so a tap on it equals the
// select key.
constexpr int64_t kConfirm = _KEY_DIR_SELECT | _KEY_DIR_0;
constexpr int64_t kConfirmOrBack = kConfirm | _KEY_DIR_SOFT1;

int32_t balance(GameLib& app) {
  return sint_get(app, app.kakin_hensu, 0);
}

// What the top page and the facility set-up share.
void open_point_menu(gameSystem& gs, GameLib& app) {
  app.itemIdx = 0;
  app.itemIdxSta = 0;
  app.selOdr = 0;
  app.selSys = 0;
  app.selGrp = 0;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kLeave;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  kakin_sel_ctrl_init(gs, app, 0);
}

// Keeps selGrp, so the cursor returns to the entry just left, where open_point_menu starts at
// entry 0.
void to_top_page(gameSystem& gs, GameLib& app) {
  app.selSys = 0;
  app.sftKeyChg = soft::kLeave;
  kakin_sel_ctrl_init(gs, app, app.selGrp);
}

// A question of two rows (screen buttons 0 and 1, cursor selAsk): the row
// chosen, or -1.  The back key chooses the second row.
int32_t two_row_choice(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & (_KEY_DIR_0 | keys::button(1))) != 0) {
    const int32_t row = (app.joyTrg & _KEY_DIR_0) != 0 ? 0 : 1;
    // A tap on the lit row decides; a tap on the other row only lights it and needs a second tap.
    // With selAsk 1, a tap on row 0 returns -1 the first time and 0 the second.
    if (row == app.selAsk) {
      snd_req_sub(gs, app, se::kDecide, 1);
      return row;
    }
    app.selAsk = row;
    snd_req_sub(gs, app, se::kMove, 1);
    return -1;
  }
  if (app.joyTrg & _KEY_DIR_SOFT1) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selAsk = 1;
    return 1;
  }
  if (app.joyTrg & _KEY_DIR_SELECT) {
    snd_req_sub(gs, app, se::kDecide, 1);
    // Any selAsk but 0 counts as the second row, the same reading two_rows uses for the highlight.
    return app.selAsk == 0 ? 0 : 1;
  }
  if (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    app.selAsk = app.selAsk == 0 ? 1 : 0;
    snd_req_sub(gs, app, se::kMove, 1);
  }
  return -1;
}

// Leaving is tested first, so the back key also works while the first-time notice is up.
void top_page_step(gameSystem& gs, GameLib& app) {
  if (app.joyTrg & _KEY_DIR_SOFT1) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (gs.kakin_shop_flg == kFromCampMenu) {
      // The camp menu's copy cannot close itself here: menu_kakin_ret sees this value after the
      // step and takes the menu down.
      gs.kakin_shop_flg = kCloseAsked;
    } else {
      app.scr_hensu[save_var::kFacilityState] = 1;
      app.scr_hensu[save_var::kFacilityKind] = 0;
      // kakin_chk_ctrl requested the layer at the start of this same step, so the bit has to be
      // taken back for the menu to vanish at once.
      app.cptDrw &= ~layer::kPointMenu;
    }
    app.not_flip_cnt = 1;
    return;
  }
  if (app.sys_save[sys_byte::kPointNoticeSeen] == 0) {
    if (app.joyTrg & kConfirm) {
      snd_req_sub(gs, app, se::kDecide, 1);
      // Written to the system record at once, so the notice is not shown again once it was
      // confirmed. The confirming press does not reach the menu below it.
      app.sys_save[sys_byte::kPointNoticeSeen] = 1;
      sys_save_write(gs, app);
    }
    return;
  }
  bool decide = false;
  // On the pad, select decides and other input moves the cursor; on the screen, button 0 decides
  // the entry the cursor is on.
  if (app.joyCnt & keys::kHeld) {
    if (app.joyTrg & _KEY_DIR_SELECT) {
      decide = true;
    } else {
      app.selGrp = sel_ctrl(gs, app);
    }
  } else {
    decide = (app.joyTrg & _KEY_DIR_0) != 0;
  }
  if (!decide) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.sftKeyChg = soft::kReturn;
  app.selSys = 1;
  // Questions start on the second row, which is "Return" for the review. The shop sets its own row
  // when its introduction is confirmed.
  app.selAsk = 1;
  app.selItm = kPointIntro;
  // The goods are built once on entry, before the introduction, so the later pages find them
  // ready.
  if (app.selGrp == kPointShopEntry) shop_menu_make(gs, app, kPointShopKind, 0);
}

void point_shop_step(gameSystem& gs, GameLib& app) {
  switch (app.selItm) {
    case kPointIntro:
      if (app.joyTrg & _KEY_DIR_SOFT1) {
        snd_req_sub(gs, app, se::kDecide, 1);
        to_top_page(gs, app);
      } else if (app.joyTrg & kConfirm) {
        snd_req_sub(gs, app, se::kDecide, 1);
        app.selAsk = 0;
        app.selItm = kPointShopMenu;
        // The copies must be taken before the first purchase; both the comparison on quitting and
        // the undo rely on them.
        kakin_shop_keep(app);
      }
      return;
    case kPointShopMenu: {
      const int32_t row = two_row_choice(gs, app);
      if (row == 0) {
        app.sftKeyChg = soft::kReturn;
        app.selItm = kPointShopping;
      } else if (row == 1) {
        // An unchanged balance is taken as nothing bought, so there is nothing to save: 500 kept
        // and 500 left goes straight to the top page, 500 kept and 300 left asks, starting on
        // "No".
        if (balance(app) == app.keep_kakin_point) {
          to_top_page(gs, app);
        } else {
          app.selAsk = 1;
          app.selItm = kPointSaveAsk;
          app.sftKeyChg = soft::kReturn;
        }
      }
      return;
    }
    // Three consecutive values of selItm belong to the shop flow, which gets every step while one
    // of them is set.
    case kPointShopping:
    case kPointShopping + 1:
    case kPointShopping + 2:
      select_shop_item(gs, app);
      return;
    case kPointSaveAsk: {
      const int32_t row = two_row_choice(gs, app);
      if (row == 0) {
        kakin_menu_save_init(gs, app, kPointShopSave);
      } else if (row == 1) {
        // Refusing the save undoes the purchases right here; the page that follows just reports
        // it.
        app.selItm = kPointCancelled;
        kakin_shop_undo(app);
      }
      return;
    }
    case kPointCancelled:
      if (app.joyTrg & kConfirmOrBack) {
        snd_req_sub(gs, app, se::kDecide, 1);
        to_top_page(gs, app);
      }
      return;
    default:
      // No such page: back to the top rather than stand still.
      to_top_page(gs, app);
      return;
  }
}

// Either answer leaves the menu and restores the phase and music from bk_gamPha and bk_bgm; the
// first row also requests the review page before that. Until a row is chosen nothing changes.
void review_step(gameSystem& gs, GameLib& app) {
  const int32_t row = two_row_choice(gs, app);
  if (row < 0) return;
  if (row == 0) review_jump_set(gs, app);
  set_phase(app.gamPha, app.bk_gamPha);
  app.title_jump = 0;
  bgm_req(gs, app, app.bk_bgm);
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kNone;
  app.selSys = 0;
}

// ------------------------------------------------------------------ drawing

void white_centre(gameSystem& gs, GameLib& app, std::string_view s, int32_t y) {
  __setColor(gs, app, 0xFFFFFF);
  drawString_sub(gs, app, s, 480, y, 1);
}

// A row window of 684 x 80 with its words centred 28 below its top: the
// highlighted one yellow and outlined.  `key` < 0 registers no button.
void row_window(gameSystem& gs, GameLib& app, int32_t x, int32_t y, bool lit, int64_t key,
                std::string_view s) {
  const int32_t mode = lit ? 0x8020 : 0x20;
  if (key >= 0) {
    draw_win_cur_area(gs, app, x, y, 684, 80, mode, key);
  } else {
    window_draw(gs, app, x, y, 684, 80, mode);
  }
  if (lit) {
    app.huti_col = 0;
    __setColor(gs, app, 0xFFFF00);
    drawString_sub(gs, app, s, 480, y + 28, 5);
  } else {
    __setColor(gs, app, 0xFFFFFF);
    drawString_sub(gs, app, s, 480, y + 28, 1);
  }
  __setColor(gs, app, 0xFFFFFF);
}

void two_rows(gameSystem& gs, GameLib& app, int32_t y0, int32_t y1, std::string_view r0,
              std::string_view r1) {
  row_window(gs, app, 138, y0, app.selAsk == 0, KEY_DIR_0, r0);
  row_window(gs, app, 138, y1, app.selAsk != 0, KEY_DIR_0 + 1, r1);
}

void notice_page(gameSystem& gs, GameLib& app) {
  white_centre(gs, app,
               pick(gs, "ここでは、ゲームをより楽しんでいただくためのアイテムを入手できます。",
                    "Items may be acquired here for further enjoyment of"),
               106);
  white_centre(
      gs, app,
      pick(gs, "アイテム入手には「VTP」を消費します。", "the game. Each cost a certain number of VTP."), 132);
  row_window(gs, app, 138, 420, true, KEY_DIR_0, "OK");
}

void top_page(gameSystem& gs, GameLib& app) {
  row_window(gs, app, 138, 80, app.selGrp == kPointShopEntry, KEY_DIR_0,
             pick(gs, "アイテムを購入する", "Buy item"));
  // The description below belongs to the shop entry, so another selection leaves the lower window
  // empty.
  if (app.selGrp != kPointShopEntry) return;
  setFont(gs, app, 36);
  __setColor(gs, app, 0xFFFFFF);
  if (gs.japan) {
    drawString_sub(gs, app, "ＶＴＰ（ヴェルタリアタイズポイント）を", 40, 477, 0);
    drawString_sub(gs, app, "使用してアイテムを購入します。", 40, 525, 0);
    drawString_sub(gs, app, "セーブすると情報が保存されます。", 40, 573, 0);
  } else {
    // The longest line keeps 40 units clear of the right edge too.
    constexpr std::string_view kLines[3]{"Use VTP (Veltaria Tides Points) to purchase an item.",
                                         "Saving now will save the current game data. Once",
                                         "finished, you will be transferred to the purchase screen."};
    constexpr int32_t kRoom = 960 - 2 * 40, kSmallest = 20;
    // Fitted to the longest line so that all three share one size; 960 - 80 leaves 880 units. It
    // starts from the 36 set above, and the size is set to 26 after the block for whatever is
    // drawn next.
    font_shrink_to_fit(gs, kLines[2], kRoom, kSmallest);
    for (int32_t i = 0; i < 3; ++i) drawString_sub(gs, app, kLines[i], 40, 477 + 48 * i, 0);
  }
  setFont(gs, app, 26);
}

void shop_page(gameSystem& gs, GameLib& app) {
  const auto& yes_no = gs.japan ? ask_str : e_ask_str;
  switch (app.selItm) {
    case kPointIntro:
      white_centre(gs, app,
                   pick(gs, "ポイントでの買い物終了後", "Point purchases will be confirmed once saved."),
                   200);
      white_centre(gs, app, pick(gs, "データのセーブが必要となります｡", ""), 224);
      row_window(gs, app, 138, 320, true, KEY_DIR_0,
                 pick(gs, "買い物画面へ進む", "Proceed to purchase screen"));
      return;
    case kPointShopMenu:
      two_rows(gs, app, 270, 360, pick(gs, "アイテム購入", "Buy an item"),
               pick(gs, "買い物終了", "Quit shopping"));
      return;
    case kPointSaveAsk:
      white_centre(gs, app, pick(gs, "現在のデータをセーブします｡", "Save the current game data?"), 150);
      white_centre(gs, app,
                   pick(gs, "｢いいえ｣を選ぶと購入結果は", "Selecting ”No” will cancel the current purchase."),
                   280);
      white_centre(gs, app, pick(gs, "全てキャンセルされます。　", ""), 304);
      two_rows(gs, app, 370, 460, yes_no[0], yes_no[1]);
      return;
    case kPointCancelled:
      white_centre(gs, app, pick(gs, "データのセーブを", "Data save canceled."), 150);
      white_centre(gs, app, pick(gs, "キャンセルしました｡", ""), 174);
      app.huti_col = 0;
      __setColor(gs, app, 0xFFFF00);
      drawString_sub(gs, app, pick(gs, "アイテムの購入は", "Item purchase canceled."), 480, 250, 5);
      drawString_sub(gs, app, pick(gs, "キャンセルされました｡", ""), 480, 274, 5);
      row_window(gs, app, 138, 420, true, KEY_DIR_0,
                 pick(gs, "購入選択画面に戻る", "Return to selection screen"));
      return;
    default:
      return;  // the shop flow draws on its own layer
  }
}

// The store is named by neither language: the platform decides which page
// a review goes to.
void review_page(gameSystem& gs, GameLib& app) {
  white_centre(gs, app,
               pick(gs, "このアプリのレビューをストアに書いてみませんか？",
                    "Come write a review of this game in its store!"),
               88);
  white_centre(gs, app,
               pick(gs, "あなたのご意見・ご感想はゲームの発展に役立てられます！",
                    "Your ideas will help make our games even better!"),
               112);
  two_rows(gs, app, 320, 410, pick(gs, "レビューを書く", "Write a review"), pick(gs, "戻る", "Return"));
}

}  // namespace

// Copies the whole flag array along with the balance, because purchases change both. A negative
// balance is kept as 0.
void kakin_shop_keep(GameLib& app) {
  app.keep_kakin_point = std::max(0, balance(app));
  app.keep_kakin_flg = app.scr_flg;
}

// The item list is rebuilt last, since it has to reflect the flags just restored.
void kakin_shop_undo(GameLib& app) {
  sint_set(app, app.kakin_hensu, 0, std::max(0, app.keep_kakin_point));
  app.scr_flg = app.keep_kakin_flg;
  have_item_list_reset(app);
}

// Marks the menu as the camp menu's after the shared set-up and before it is added, so that its
// first step already takes the camp menu's way out.
void menu_kakin_init(gameSystem& gs, GameLib& app) {
  open_point_menu(gs, app);
  gs.kakin_shop_flg = kFromCampMenu;
  app.cptDrw |= layer::kPointMenu;
  add_menu(gs, menu_kakin_ctrl, menu_kakin_draw, menu_kakin_ret);
}

void menu_kakin_ctrl(gameSystem& gs, GameLib& app) {
  kakin_chk_ctrl(gs, app);
}

// Only asks for the layer; the painting itself is done by kakin_menu_draw.
void menu_kakin_draw(gameSystem&, GameLib& app) {
  app.cptDrw |= layer::kPointMenu;
}

// Runs the same step as menu_kakin_ctrl, then closes if that step asked for it. The layer bit is
// cleared after kakin_chk_ctrl, which sets it, and the cursor fields are put back to the camp
// menu's ten entries with selMnu lit, or the first if selMnu is outside 0 to 9.
void menu_kakin_ret(gameSystem& gs, GameLib& app) {
  kakin_chk_ctrl(gs, app);
  gs.menu_ret_snd_cancel_flg = 1;
  if (gs.kakin_shop_flg != kCloseAsked) return;
  gs.kakin_shop_flg = 0;
  app.cptDrw &= ~layer::kPointMenu;
  app.selVec = 2;
  app.selLoopMode = 1;
  app.selXlen = 5;
  app.selMax = 10;
  app.selNum = app.selMnu >= 0 && app.selMnu < 10 ? app.selMnu : 0;
  kill_menu(gs);
}

void kakin_facility_init(gameSystem& gs, GameLib& app) {
  open_point_menu(gs, app);
}

void kakin_facility_step(gameSystem& gs, GameLib& app) {
  // This kind has no pages of its own, so the menu's step and its layer request are skipped.
  if (app.scr_hensu[save_var::kFacilityKind] == kReviewKind) {
    review_jump_set(gs, app);
    return;
  }
  kakin_chk_ctrl(gs, app);
}

void kakin_chk_ctrl(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kPointMenu;
  // In a facility (flag 0) a set mnuFlg means the save screen is up, so the step goes to it and
  // the point menu's own page stands still. With title_jump set this does not apply and the review
  // question keeps running.
  if (gs.kakin_shop_flg == 0 && app.mnuFlg != 0 && app.title_jump == 0) {
    // The save screen this point menu opened runs as the camp menu's.
    menu_ctrl(gs, app);
    return;
  }
  if (app.selSys == 0) {
    top_page_step(gs, app);
  } else if (app.selGrp == kPointShopEntry) {
    point_shop_step(gs, app);
  } else if (app.selGrp == kPointReviewEntry) {
    review_step(gs, app);
  } else {
    to_top_page(gs, app);
  }
}

void kakin_menu_save_init(gameSystem& gs, GameLib& app, int32_t mode) {
  // The menu's place is put aside before selSys is cleared and menu_cursors_reset runs further
  // down; taken later, the copies would hold the reset values.
  app.selEqu = app.selSys;
  app.selUse = app.selGrp;
  app.selSubMnu = app.selAsk;
  gs.kakin_jump_flg = static_cast<int8_t>(mode);
  // Opened from the camp menu, the save screen can run directly over it. The rest of the function
  // is for the facility, which first has to set up the camp menu's state for the save screen.
  if (gs.kakin_shop_flg != 0) {
    menu_save_init(gs, app);
    gs.kakin_shop_flg = kSaveOver;
    return;
  }
  app.selSys = 0;
  app.selMnu = kSystemEntry;
  app.not_flip_cnt = 2;
  // The save puts the player where the player stands.
  const auto p = static_cast<size_t>(app.plyIdx);
  if (p < app.gchr_object_x.size()) {
    app.scr_hensu[save_var::kPlayerX] = app.gchr_object_x[p];
    app.scr_hensu[save_var::kPlayerY] = app.gchr_object_y[p];
    app.scr_hensu[save_var::kPlayerFacing] = app.gchr_muki[p];
  }
  // The facility's state, its kind and the message window's state are put aside while the save
  // screen is up.
  app.keep_msg_game[0] = app.scr_hensu[save_var::kFacilityState];
  app.keep_msg_game[1] = app.scr_hensu[save_var::kFacilityKind];
  app.keep_msg_game[2] = app.scr_hensu[save_var::kMessageWindowState];
  app.mnuFlg = mnu::kSaveScreen;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  menu_cursors_reset(app);
  app.map_name_pha = 0;
  app.sub_cock_draw_cancel_flg = 0;
  menu_save_init(gs, app);
  // Set after menu_save_init so that it has the last word on the soft key.
  app.sftKeyChg = soft::kNone;
}

void kakin_menu_draw(gameSystem& gs, GameLib& app, int32_t flg) {
  if (flg & layer::kShop) return;
  const bool from_title = app.title_jump != 0;
  const bool notice = app.sys_save[sys_byte::kPointNoticeSeen] == 0;
  // The short backdrop with a message window below is for the plain top page, where the entry's
  // description is written into that window. The notice, the inner pages and the title's review
  // question take the full height.
  const bool field_visible =
      gs.kakin_shop_flg == kFromCampMenu || (gs.kakin_shop_flg == 0 && app.mnuFlg == 0);
  if (app.selSys == 0 && !notice && !from_title && field_visible) {
    fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, 465, 0x00007F, 0x000000, 75, 75, 0);
    msg_window_draw(gs, app, -gs.screen_ofx, 465, 0);
  } else {
    fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x00007F, 0x000000, 75,
                         75, 0);
  }
  if (!from_title) {
    // While a save screen is up only the backdrop is drawn. The last case is the facility's, the
    // same test by which kakin_chk_ctrl hands its step over.
    const bool under_save = gs.kakin_shop_flg == kSaveOver || gs.kakin_shop_flg == kSaveWritten ||
                            (gs.kakin_shop_flg == 0 && app.mnuFlg != 0);
    if (under_save) return;
    name_window_draw_sub(gs, app, 209, 0, 542, 52, 3);
    __setColor(gs, app, 0xFFFFFF);
    _drawString(gs, pick(gs, "ショップ", "Shop"), 243, 12);
    draw_ptn_sub(gs, app, 412, 562, 14, 100, 100, 0);
    draw_kazu_img_sub(gs, app, balance(app), 1, 710, 15, 100, 100, 0, 0, 0);
  }
  if (app.selSys == 0) {
    if (notice) {
      notice_page(gs, app);
    } else {
      top_page(gs, app);
    }
  } else if (app.selGrp == kPointShopEntry) {
    shop_page(gs, app);
  } else if (app.selGrp == kPointReviewEntry) {
    review_page(gs, app);
  }
}

}  // namespace game
