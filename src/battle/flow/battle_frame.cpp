/*
 * Puts one step of a battle on the screen: the flow moves first through btl_main, and the picture
 * is then drawn from the state it left. btl_event_step is the counterpart for a scripted event and
 * runs the script in place of the flow, with the battle's background, combatants and effects
 * behind the message. The game phase in GameLib decides the path, and a change the flow makes to
 * it already counts in the same step. In both, the 2D requests are flushed before the 3D view is
 * set up.
 */
#include "battle/flow/battle_frame.h"

#include <algorithm>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/combatant_pass.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/effects.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/attack_moves.h"
#include "battle/scene/battle_background.h"
#include "battle/scene/battle_text.h"
#include "battle/scene/command_bar.h"
#include "battle/scene/damage_draw.h"
#include "battle/scene/motion_queues.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "input/keymask.h"
#include "input/onscreen_pad.h"
#include "script/battle_events.h"
#include "script/facility_step.h"
#include "script/messages.h"
#include "script/scene.h"
#include "state/save_map.h"
#include "ui/layers/compositor.h"

namespace game {

namespace {

// The party areas' rows: y of rows 0, 1 and 2.
constexpr int32_t kPlyRowY[3] = {150, 258, 370};

bool area_targetable(const GameLib& app, int32_t a) {
  return app.btl_chr_tag_area_flg[static_cast<size_t>(a)] && !app.bcombo_ply_flg;
}

void area_sprite(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y) {
  draw_ptn_sub2(gs, app, ptn, x, y, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
}

// The picture of the models and what lies over and in front of them.
void models_pass(gameSystem& gs, GameLib& app, int32_t light) {
  // turn_wait_step holds the turn while this flag is true, so it is cleared before the motion
  // queues run; a value left from an earlier step would keep the turn waiting.
  app.chr_move_flg = false;
  btl_chr_alpha_req_chk(gs, app);
  btl_chr_trans_req_chk(gs, app);
  btl_chr_rotate_req_chk(gs, app);
  btl_chr_scale_req_chk(gs, app);
  btl_char_disp(gs, app);
  efe_control(gs, app);
  btl_map_draw(gs, app, 0, light, 1);
  dam_draw(gs, app);
  // The combo count shown catches up with the count reached, two a step.
  for (int k = 0; k < 2 && app.skl_combo_draw_num < app.skl_combo_draw_num_sub; ++k) ++app.skl_combo_draw_num;
  if (app.btl_jump != 1) btl_cock_draw(gs, app);
}

void set_soft_label(gameSystem& gs, GameLib& app, int32_t mode, int32_t label) {
  _setSoftLabel(gs, app, mode, text_of(gs.japan, sftKeyTbl, e_sftKeyTbl, label));
  (mode == 0 ? app.sftKeyNum : app.sftKeyNum2) = label;
}

}  // namespace

void btl_area_sprite_draw(gameSystem& gs, GameLib& app) {
  for (int32_t a = 0; a < 9; ++a) {
    const int32_t c = a / 3, m = a % 3;
    // The cursor is tested first, so an area under it shows the cursor pattern even when it is no
    // target.
    const int32_t ptn = a == app.area_check       ? kPlyAreaCursorPtn
                        : area_targetable(app, a) ? kPlyAreaTargetPtn
                                                  : kPlyAreaOtherPtn;
    area_sprite(gs, app, ptn, 592 + 112 * c + 10 * m, kPlyRowY[m]);
  }
  for (int32_t a = 9; a < 18; ++a) {
    const int32_t c = (a - 9) / 3, m = (a - 9) % 3;
    if (m == 2) continue;
    const int32_t ptn = a == app.area_check       ? kEmyAreaCursorPtn
                        : area_targetable(app, a) ? kEmyAreaTargetPtn
                                                  : kEmyAreaOtherPtn;
    // Higher c lies further left: area 13 has c = 1 and m = 1, so x = 385 - 175 - 19 = 191 and y =
    // 128 + 185 = 313.
    area_sprite(gs, app, ptn, 385 - 175 * c - 19 * m, 128 + 185 * m);
  }
}

void btl_frame_step(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kPartyPanel;
  // A held caption stops the flow and its random draw but not the drawing. A retry gets through
  // the hold, because btl_main is what clears btl_retry_flg.
  if ((app.btl_moji_flg & moji::kCaptionHold) == 0 || app.btl_retry_flg != 0) {
    // The battle's random sequence moves on with every flow step.
    (void)srnd(app);
    btl_main(gs, app);
  }
  if (app.game_load_flg != 0) {
    app.game_load_flg = 0;
    return;
  }

  // The flow may have set kBattleLeave in this very step and called btl_end_fbx_mov, so the models
  // are then left out.
  if (app.gamPha != pha::kBattleLeave) {
    int32_t light = 100;
    // The flash waits until atk_btl_wait is 0, then fills one step with white in place of the
    // background and clears its own flag. The models and the front background, at light 100, still
    // follow.
    if ((app.other_flg & other::kFlash) != 0 && app.atk_btl_wait == 0) {
      __setColor(gs, app, 0xffffff);
      _fillRect(gs, app, -gs.screen_ofx, 0, gs.screen_width, 640);
      app.other_flg = static_cast<int16_t>(app.other_flg & ~other::kFlash);
    } else {
      req_flush(gs, 1);
      g2d_req_init(gs, 1.0f);
      app.chr_move_flg = false;
      // Asked once and handed to both background passes, so that back and front have the same
      // brightness.
      light = btl_map_brightness_step(app);
      btl_map_draw(gs, app, 0, light, 0);
      if (app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy)
        btl_area_sprite_draw(gs, app);
      req_flush(gs, 1);
      g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000.0f);
      draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
    }
    models_pass(gs, app, light);
  }

  // On a defeat the texts are drawn before cock_disp and so lie under it; in the other phases they
  // come after it.
  if (app.btl_pha == bpha::kDefeat) btl_moji_disp(gs, app);
  cock_disp(gs, app);
  cock_waku_draw(gs, app, 1);
  if (app.btl_pha != bpha::kDefeat) {
    if (app.btl_retry_flg == 0) btl_moji_disp(gs, app);
    if (app.btl_pha == bpha::kChart) btl_chart_draw(gs, app);
  }

  if (app.gamPha == pha::kBattleLeave) {
    screen_fill(gs, app, 0);
    btl_eve_work_init(gs, app);
  } else {
    chr_move_set(gs, app);
    snd_req_chk(gs, app);
    dam_sound_set(gs, app);
    keep_act_tbl_chk(app, 1);
  }
  game_end_chk(gs, app);
  app.btl_pause_flg = 0;
}

void btl_event_step(gameSystem& gs, GameLib& app) {
  // Setup runs on into the event's first step, since it sets the very phase that the test below
  // lets through.
  if (app.gamPha == pha::kBattleEventSetup) {
    set_soft_label(gs, app, 0, 0);
    set_soft_label(gs, app, 1, 0);
    // A label of -1 means no jump. Any other is looked up once by chk_scr_msg and then set back to
    // -1, so the next event does not jump again.
    if (app.btl_eve_jmp_label != -1) {
      app.scr_msg_idx = chk_scr_msg(app, app.scr_msg_idx, app.btl_eve_jmp_label);
      app.btl_eve_jmp_label = -1;
    }
    app.scr_hensu[save_var::kFacilityState] = 1;
    app.scr_msg_disp_up_flg = 0;
    set_phase(app.gamPha, pha::kBattleEvent);
  }
  if (app.gamPha != pha::kBattleEvent) return;

  scr_go(gs, app, 0);
  btl_eve_ctrl(gs, app);
  // The battle stands behind the event's message: its background, its
  // combatants and effects in the battle's own view, the panels over them.
  req_flush(gs, 1);
  g2d_req_init(gs, 1.0f);
  const int32_t light = btl_map_brightness_step(app);
  btl_map_draw(gs, app, 0, light, 0);
  req_flush(gs, 1);
  g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000.0f);
  draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
  btl_char_disp(gs, app);
  efe_control(gs, app);
  btl_map_draw(gs, app, 0, light, 1);
  btl_cock_draw(gs, app);
  if ((app.cptDrw & layer::kMessage) == 0 || app.scr_msg_disp_up_flg != 0) app.cptDrw |= layer::kPartyPanel;
  cock_disp(gs, app);
  if (msg_game_ctrl(gs, app) != 0) return;

  // The event's message asked to go back to the battle.
  if (app.btl_dth_chr >= 0) {
    // A combatant the event struck down falls now; one outside the
    // combatants is forgotten.
    if (app.btl_dth_chr < static_cast<int16_t>(app.btl_chr_hp.size())) {
      const auto d = static_cast<size_t>(app.btl_dth_chr);
      // Both values go to 0 together, so the HP shown agrees with the HP the battle counts.
      app.btl_chr_hp[d] = 0;
      app.btl_chr_hp_write[d] = 0;
    }
    app.btl_dth_chr = -1;
  }
  btl_eve_reset(gs, app);
  // The default labels come first; a label saved in the bk_ fields then replaces its default and
  // is used up, -1 meaning that none was saved.
  app.sftKeyChg2 = soft::kAuto;
  app.sftKeyChg = soft::kNone;
  set_phase(app.gamPha, pha::kBattle);
  if (app.bk_sftKeyChg != -1) {
    app.sftKeyChg = app.bk_sftKeyChg;
    app.bk_sftKeyChg = -1;
  }
  if (app.bk_sftKeyChg2 != -1) {
    app.sftKeyChg2 = app.bk_sftKeyChg2;
    app.bk_sftKeyChg2 = -1;
  }
}

}  // namespace game
