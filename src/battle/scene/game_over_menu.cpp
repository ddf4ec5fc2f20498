/*
 * Runs the menu one step per q_select call, with its state held in GameLib. While efe_draw_flg is
 * 0, choose moves the cursor selAsk or confirms a row; confirming retry or title starts a closing
 * effect, while resume raises q_active2 first. The picked row takes effect later, in leave, once
 * efe_draw_flg carries kEfeEnded, so selAsk has to keep its value until then. A resume books its
 * price in btl_shouhi_agp_num and does not touch the balance itself.
 */
#include "battle/scene/game_over_menu.h"

#include <array>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/sound.h"
#include "battle/rules/effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/message_log.h"
#include "battle/scene/attack_moves.h"
#include "battle/scene/effect_place.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/transitions.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "state/point_record.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kRows = 3;
constexpr int32_t kResume = 0, kRetry = 1, kTitle = 2;
constexpr int64_t kMenuKeys = 0x4c9;
constexpr int64_t kRowButtons = 0x7000;      // screen buttons 0-2
constexpr int64_t kConfirmButtons = 0x3400;  // select and screen buttons 0-1
// draw_rows gives row i the key code 12 + i, and kRowButtons has bits 12 to 14 set, so the two
// must change together.
constexpr int32_t kRowKeyFirst = 12;         // screen button 0 as a key code
constexpr int32_t kClosing = 14, kClosingTime = 5;

constexpr std::array<std::string_view, kRows> kRowText{"この戦闘の続きから再挑戦（１００ＶＴＰ消費）",
                                                       "この戦闘の始めから再挑戦", "タイトルへ戻る"};
constexpr std::array<std::string_view, kRows> kRowTextEn{"Resume battle (Costs 100 VTP)", "Retry",
                                                         "Return to title"};

bool can_resume(GameLib& app) {
  return btl_point_available(app) >= kResumePoints;
}

void confirm(gameSystem& gs, GameLib& app) {
  // Without enough points the resume row does nothing: no sound, no effect and no confirmation.
  if (app.selAsk == kResume && !can_resume(app)) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.selAsk != kResume) {
    // Nothing is restored or cleared yet; leave does that when this effect has ended.
    efe_set(gs, app, kClosing, kClosingTime, 0, 0, 0);
    return;
  }
  app.q_active2 = 1;
  app.not_flip_cnt = 2;
  // The key that asked must not answer the confirmation in the same step.
  app.joyTrg &= ~kConfirmButtons;
}

void choose(gameSystem& gs, GameLib& app) {
  if ((app.joyCnt & kMenuKeys) == 0 && (app.joyTrg & kRowButtons) != 0) {
    const int32_t row = get_sc_key_idx(app.joyTrg & kRowButtons);
    // Outside touch mode a first press on another row just moves the cursor there and a second
    // press confirms it; in touch mode one press does both.
    if (row == app.selAsk || gs.touch_mode != 0) {
      app.selAsk = row;
      confirm(gs, app);
    } else {
      app.selAsk = row;
      snd_req_sub(gs, app, se::kMove, 1);
    }
    return;
  }
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    confirm(gs, app);
    return;
  }
  // Directions count while a kMenuKeys bit is held, whereas the row buttons above are ignored
  // then, so one step cannot handle both.
  if ((app.joyCnt & kMenuKeys) == 0) return;
  if ((app.joyTrg & _KEY_DIR_UP) != 0) {
    // The cursor wraps: up from row 0 leads to row 2.
    app.selAsk = app.selAsk <= 0 ? kRows - 1 : app.selAsk - 1;
    snd_req_sub(gs, app, se::kMove, 1);
  } else if ((app.joyTrg & _KEY_DIR_DOWN) != 0) {
    app.selAsk = app.selAsk >= kRows - 1 ? 0 : app.selAsk + 1;
    snd_req_sub(gs, app, se::kMove, 1);
  }
}

void draw_rows(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 30);
  const bool poor = !can_resume(app);
  for (int32_t i = 0; i < kRows; ++i) {
    // The rows start at y 246, 308 and 370 and are 42 high, which leaves 20 between them.
    const int32_t y = 246 + 62 * i;
    const bool on = i == app.selAsk;
    int32_t col = on ? 0xFFFF00 : 0xFFFFFF;
    int32_t type = on ? 5 : 1;
    // Grey wins over the cursor colour, but `on` stays set, so the window below still gets its
    // cursor style.
    if (i == kResume && poor) {
      col = 0x808080;
      type = 1;
    }
    if (on) app.huti_col = 0;
    draw_win_cur_area(gs, app, 132, y, 700, 42, on ? 0x8100 : 256, kRowKeyFirst + i);
    __setColor(gs, app, col);
    drawString_sub(gs, app, gs.japan ? kRowText[static_cast<size_t>(i)] : kRowTextEn[static_cast<size_t>(i)],
                   480, y + 4, type);
  }
  setFont(gs, app, 26);
}

void resume(gameSystem& gs, GameLib& app) {
  app.btl_pha = bpha::kAftermath;
  set_phase(app.gamPha, pha::kBattle);
  btl_end_fbx_mov_reset(gs, app);
  // This marks the party for revival; no HP is written here. The second bound keeps the index
  // inside the flag array.
  for (int32_t i = 0; i < app.btl_ply_max && i < static_cast<int32_t>(app.btl_chr_flg3.size()); ++i)
    app.btl_chr_flg3[static_cast<size_t>(i)] |= flg3_revive_full;
  tr_gauge_add(gs, app, 0, kTrustFull);
  app.battle_end_flg = false;
  app.battle_flg = true;
  app.zenmetu_flg = false;
  app.scr_flg[save_flag::kBattleMenuSwitch] = 0;
  btl_msg_log_set(
      gs, app,
      gs.japan ? std::string_view{"全回復で復活！！"} : std::string_view{"Revived with full HP & EP!"}, "",
      30);
  app.btl_auto_flg = false;
  // With a steady balance of 250 and nothing booked, a first resume books -100 and leaves 150, a
  // second leaves 50, and can_resume then refuses a third.
  app.btl_shouhi_agp_num -= kResumePoints;
  bgm_stop(gs, app);
  bgm_req(gs, app, app.keep_bgm_no);
}

// What the lost battle gathered is forgotten on the way to a retry or the
// title.
void forget_battle(gameSystem& gs, GameLib& app) {
  app.get_item_cnt = 0;
  app.btl_get_exp = 0;
  app.btl_get_gold = 0;
  app.btl_get_exp_bonus = 0;
  app.btl_get_gold_bonus = 0;
  app.btl_get_skill_point_bonus = 0;
  app.skl_combo_num = 0;
  app.skl_combo_draw_num = 0;
  app.skl_combo_draw_num_sub = 0;
  app.btl_chr_move_x.fill(0);
  app.btl_chr_move_y.fill(0);
  for (auto& id : app.btl_efe_obj_id_emy) efe_held_end(gs, id);
  efe_held_end(gs, app.lboss_gokou_id);
  gs.host.gsys.res_unload_req_flg = 1;
  efe_all_reset(gs, 0, 0);
}

void leave(gameSystem& gs, GameLib& app) {
  switch (app.selAsk) {
    case kResume:
      // Steps pass between the choice and the end of the effect, so the points are checked again;
      // if they fall short, clearing q_active2 brings the rows back.
      if (can_resume(app)) {
        resume(gs, app);
      } else {
        app.q_active2 = 0;
      }
      break;
    case kRetry:
      btl_end_fbx_mov_reset(gs, app);
      btl_point_flush(gs, app);
      // This puts back the save arrays and the field. Rewards, combo counts and held effects live
      // outside them, so forget_battle has to clear those as well.
      btl_retry(gs, app);
      forget_battle(gs, app);
      break;
    case kTitle:
    default:
      app.fade_cnt = 5;
      set_phase(app.gamPha, pha::kTitleSetup);
      btl_point_flush(gs, app);
      for (auto& id : app.btl_efe_obj_id_emy) efe_held_end(gs, id);
      forget_battle(gs, app);
      gs.host.gsys.game_btl_flg = false;
      break;
  }
  // This drops kEfeEnded too. Left set, it would make the next q_select step run leave again and
  // keep choose from running.
  app.efe_draw_flg = 0;
}

}  // namespace

int32_t btl_point_available(GameLib& app) {
  return kakin_dat_get(app) + app.btl_shouhi_agp_num;
}

void q_select(gameSystem& gs, GameLib& app) {
  if (app.selAsk < 0 || app.selAsk >= kRows) app.selAsk = 0;
  if (app.efe_draw_flg == 0) choose(gs, app);
  if ((app.efe_draw_flg & kEfeEnded) != 0) {
    leave(gs, app);
    return;
  }
  if (app.q_active2 == 0) draw_rows(gs, app);
}

void btl_retry(gameSystem& gs, GameLib& app) {
  app.scr_flg = app.mem_flg_btl;
  app.scr_hensu = app.mem_hensu_btl;
  set_phase(app.gamPha, pha::kBattleImages);
  app.scr_btl_field = app.mem_scr_btl_field;
  bgm_stop(gs, app);
  app.btl_retry_flg = 1;
}

}  // namespace game
