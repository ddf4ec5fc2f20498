/*
 * Steps a running battle through its phases: btl_main serves an open menu and the auto battle key,
 * then runs the one handler that btl_pha names. Handlers pass control on by writing btl_pha, so a
 * phase set here normally starts on the next step; victory, exit and the first fade step are
 * chained within one step instead. Battles with results go on to the result phases, the others
 * leave through a fade that writes the party's statuses back, and a defeat has a fade of its own.
 * The state lives in GameLib, where btlaniTime is the counter that victory and defeat share.
 */
#include "battle/flow/battle_flow.h"

#include <cstddef>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/flow/after_action.h"
#include "battle/flow/battle_events_flow.h"
#include "battle/flow/battle_results.h"
#include "battle/flow/decision.h"
#include "battle/flow/item_screens.h"
#include "battle/flow/target_choice.h"
#include "battle/flow/turn_start.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effects.h"
#include "battle/rules/message_log.h"
#include "battle/scene/attack_moves.h"
#include "battle/scene/escape.h"
#include "graphics/transitions.h"
#include "input/cursor.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu/camp_menu.h"

namespace game {

namespace {

constexpr int32_t kMojiAutoClear = moji::kTargetName | 0x400000;
constexpr int32_t flg_auto_cleared = flg_chosen | flg_item_used;
constexpr int64_t kKeyScreen = int64_t{1} << kBtlWinKey;
constexpr int32_t kMsgCutFrom = 89;  // the victory message can be cut short once this low

// Battle groups with their own endings.
constexpr int32_t kGroupExam = 192;
constexpr int32_t kGroupNoResult1 = 149;
constexpr int32_t kGroupNoResult2 = 150;
constexpr int32_t kGroupNoResult3 = 160;
constexpr int32_t kFacilityKindBattle = 2;

constexpr int32_t kShortCutShown = 15;

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[at(n)];
}

bool flag(const GameLib& app, int n) {
  return app.scr_flg[at(n)] != 0;
}

// The combatant at the head of the action queue, or -1 when that entry is not in the battle. The
// result is used as an array index, so callers test it for -1 first.
int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

// Whether the battle leads to the result screen.
bool gives_results(const GameLib& app) {
  const int32_t a = actor_idx(app);
  if (a >= 0 && (app.btl_chr_flg[at(a)] & flg_fled) != 0) return false;
  const int32_t group = var(app, save_var::kFacilityParam);
  if (group == kGroupNoResult1 || group == kGroupNoResult3 || group == kGroupNoResult2 || group == kGroupExam)
    return false;
  return app.btl_get_exp != 0 && !flag(app, save_flag::kArenaRunning);
}

bool transition_done(const GameLib& app) {
  return (app.efe_draw_flg & kEfeEnded) != 0;
}

// Auto battle toggled by the second soft key; true when the toggle ran
// (false when the phase or a lock keeps it from running).
bool auto_toggle(GameLib& app, bool& switched_on) {
  switched_on = false;
  // This lock also ends an auto battle already running, while the conditions below only keep the
  // key from being taken and leave btl_auto_flg as it is.
  if (app.scr_btl_sakusen_lock != 0) {
    app.btl_auto_flg = false;
    return false;
  }
  if (app.btl_pha == bpha::kItems || app.btl_pha == bpha::kSkills || app.btl_com_roll_time != 0 ||
      app.bcombo_ply_flg || app.time_stop_flg != 0)
    return false;
  if (app.battle_flg && !app.battle_end_flg && (app.joyTrg & _KEY_DIR_SOFT2) != 0 && !app.auto_lock_flg) {
    app.btl_auto_flg_chg_chk_flg = true;
    app.sftKeyChg2 = soft::kAuto;
    app.btl_auto_flg = !app.btl_auto_flg;
    if (app.btl_auto_flg) {
      app.sftKeyChg2 = soft::kUnlock;
      app.sftKeyChg = soft::kNone;
      switched_on = true;
    }
    app.ply_stat_draw_flg = 1;
  }
  // True also when the key was not pressed: it tells btl_main that nothing blocks auto_change, and
  // switched_on alone says that auto battle has just begun.
  return true;
}

// Serves the request that btl_main noted in a target choice phase: the choice is dropped and the
// phase goes back to kDecide. The request is cleared first, so it is served once.
void auto_change(gameSystem& gs, GameLib& app) {
  if (!app.btl_auto_chg_flg) return;
  app.btl_auto_chg_flg = false;
  app.btl_pha = bpha::kDecide;
  app.btl_moji_flg &= ~kMojiAutoClear;
  const int32_t a = actor_idx(app);
  if (a < 0) return;
  app.btl_chr_flg[at(a)] &= ~flg_auto_cleared;
  if (a < app.btl_ply_max) sel_ctrl_init(gs, app, 0, app.selBtl, 6);
}

void opening_step(gameSystem& gs, GameLib& app) {
  app.ret_btl_pha_idx = 0;
  app.btl_pha = bpha::kTurnWait;
  sel_ctrl_init(gs, app, 1, app.selBtl, 6);
  app.keep_atk_wait = 0;
  app.keep_snd_wait = 0;
  app.btlaniTime = 0;
  app.btl_moji_flg = 0;
  app.btl_com_dat = btl_act::kNone;
  app.tag_set_idx_max = 0;
  app.snd_set_idx_max = 0;
  app.renkei_chr_idx = -1;
  // The damage requests already counted are parked here and the live count is emptied;
  // turn_wait_step puts the count back once btl_data_ini has run.
  app.dam_req_idx_max_kp = app.dam_req_idx_max;
  app.dam_req_idx_max = 0;
  if (app.btl_esc_flg) {
    for (auto& n : app.btl_mst_skl_tbl_no) n = static_cast<int8_t>(srnd(app) % 3);
  }
  app.ply_stat_draw_flg = 1;
}

void turn_wait_step(gameSystem& gs, GameLib& app) {
  // A model motion that never ends holds the turn no longer than an effect
  // may hold the action's end.
  bool moving = app.chr_move_flg;
  // The counter runs only while the model motion is the sole thing holding the turn. When
  // act_chr_flg is off or moji_time is left it starts again from 0, so those waits do not count
  // against the motion.
  if (moving && app.act_chr_flg && app.moji_time == 0) {
    if (++app.turn_wait_mov_cnt > kBtlWaitCut) {
      btl_wait_cut(app, kBtlWaitTurnMotion, "a model motion before a turn");
      moving = false;
    }
  } else {
    app.turn_wait_mov_cnt = 0;
  }
  const bool held = !app.act_chr_flg || app.moji_time != 0 || moving;
  if (held) {
    if (app.btl_start_mov_wait != 0) --app.btl_start_mov_wait;
    return;
  }
  // The battle camera never scrolls: both offsets stay 0.
  if (gs.shared_data && gs.shared_data->btl_scr_ofs_x_sub != gs.shared_data->btl_scr_ofs_x) return;
  // A wait of 2 takes two more steps, and the third clears the flag, stops the shaking and offers
  // the auto key. Later turn waits skip this block as long as the flag stays off.
  if (app.btl_start_mov) {
    if (app.btl_start_mov_wait != 0) {
      --app.btl_start_mov_wait;
      return;
    }
    app.btl_start_mov = false;
    gs.cam_shake_flg = false;
    app.sftKeyChg2 = soft::kAuto;
  }
  app.turn_wait_mov_cnt = 0;
  app.btl_pha = bpha::kEventCheck;
  btl_data_ini(gs, app);
  if (app.dam_req_idx_max_kp != 0) {
    app.dam_req_idx_max = app.dam_req_idx_max_kp;
    app.dam_req_idx_max_kp = 0;
  }
}

void exit_fade_step(gameSystem& gs, GameLib& app);

void exit_step(gameSystem& gs, GameLib& app) {
  app.battle_flg = false;
  // Only a battle without results starts its fade here; with results, closing_step of the result
  // screen starts the same transition later.
  if (!gives_results(app)) efe_set(gs, app, 14, 5, 0, 0, 0);
  app.btl_pha = bpha::kExitFade;
  exit_fade_step(gs, app);
}

// What the party carries out of a battle without results: the lasting
// statuses with their counts, and under a time stop the HP shown.
void party_write_back(GameLib& app) {
  for (int32_t i = 0; i < app.player_max && i < kBtlChrSlots; ++i) {
    app.btl_chr_flg2[at(i)] &= flg2_float;
    if (i >= app.btl_ply_max) continue;
    const int32_t c = var(app, save_var::kPartyOrder + i);
    if (c < 0 || c > 7) continue;
    const int32_t stat = app.btl_chr_stat[at(i)] & stat_persisting;
    // Written even when it is 0, so a status cured in the battle is cleared in the save values
    // too. The counters below are written only along with their status and otherwise keep their
    // old value.
    app.scr_hensu[at(save_var::kKeptStatus + c)] = static_cast<int16_t>(stat);
    if ((stat & stat_poison) != 0)
      app.scr_hensu[at(save_var::kStatusCounter1 + c)] = app.btl_chr_stat_counter[at(i)][1];
    if ((stat & stat_paralysis) != 0)
      app.scr_hensu[at(save_var::kStatusCounter2 + c)] = app.btl_chr_stat_counter[at(i)][2];
    if (app.time_stop_flg == 2) {
      app.btl_chr_hp[at(i)] = app.btl_chr_hp_write[at(i)];
      // HP takes two cells a character, so character 3 is stored at kHp + 6.
      sint_set(app, app.scr_hensu, save_var::kHp + 2 * c, app.btl_chr_hp[at(i)]);
    }
  }
}

// Runs once a step until the transition ends. gives_results is asked again each time, so what it
// reads (the fled flag, the experience, the group) must not change during the fade; the fled flag
// is therefore cleared last.
void exit_fade_step(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg != 0 && app.btl_msg_log_time == 0) disp_efe_ctrl(gs, app);
  efe_all_reset(gs, 0, 0);
  if (gives_results(app)) {
    app.btl_pha = bpha::kResultSetup;
    app.scr_flg[at(save_flag::kScreenFill)] = 0;
    app.efe_draw_flg = 0;
    app.result_start_flg = true;
    return;
  }
  if (!transition_done(app)) return;
  party_write_back(app);
  app.efe_draw_flg = 0;
  app.scr_flg[at(save_flag::kScreenFill)] = 0;
  set_phase(app.gamPha, pha::kBattleLeave);
  btl_end_fbx_mov(gs, app);
  app.btl_pha = bpha::kOpening;
  app.result_start_flg = true;
  const int32_t a = actor_idx(app);
  if (a >= 0) app.btl_chr_flg[at(a)] &= ~flg_fled;
}

void defeat_step(gameSystem& gs, GameLib& app) {
  if (app.efe_draw_flg == 0) {
    // The select key is taken from count 11 on and a press before that is ignored; at 121 the fade
    // starts by itself.
    if (app.btlaniTime >= 11 && ((app.joyTrg & _KEY_DIR_SELECT) != 0 || app.btlaniTime >= 121))
      efe_set(gs, app, 6, 15, 2, 0, 0);
  } else {
    disp_efe_ctrl(gs, app);
    if (transition_done(app)) {
      app.not_flip_cnt = 2;
      // With btl_esc_flg set, a defeat is a game over. Otherwise it is one only when
      // kFacilityState is not 0 and the facility kind is not 2; the remaining defeats just leave
      // the battle.
      if (app.btl_esc_flg) {
        set_phase(app.gamPha, pha::kGameOverSetup);
      } else if (var(app, save_var::kFacilityState) == 0 ||
                 var(app, save_var::kFacilityKind) == kFacilityKindBattle) {
        set_phase(app.gamPha, pha::kBattleLeave);
      } else {
        set_phase(app.gamPha, pha::kGameOverSetup);
      }
      btl_end_fbx_mov(gs, app);
      app.scr_flg[at(save_flag::kScreenFill)] = 0;
      app.battle_flg = false;
      app.efe_draw_flg = 0;
    }
  }
  app.btlaniTime = static_cast<int8_t>(app.btlaniTime + 1);
}

std::string_view victory_text(const gameSystem& gs, const GameLib& app) {
  if (var(app, save_var::kFacilityParam) == kGroupExam)
    return gs.japan ? "受付嬢Ｍ２：きーんこーんかーんこーん。しゅーりょうです～！"
                    : "Maid M2: Congratulations! Your exam is over!";
  if (app.btl_short_cut_num <= kShortCutShown) return gs.japan ? "戦いに勝利しました！" : "Victory!";
  return gs.japan ? "敵を圧倒し、勝利しました！！" : "Overwhelmed the enemy for an incredible victory!";
}

}  // namespace

// Sets its phase itself, so it can also be called from another phase's step. btlaniTime counts
// down to 0: starting at 90, the first call leaves 89 and already accepts a key.
void btl_victory_step(gameSystem& gs, GameLib& app) {
  app.btl_pha = bpha::kVictory;
  app.btlaniTime = static_cast<int8_t>(app.btlaniTime - 1);
  if (app.btl_end_flg && app.btlaniTime != 0) {
    app.btl_moji_flg = moji::kWin;
    btl_msg_log_clear(gs, app);
    btl_msg_log_set(gs, app, victory_text(gs, app), "", 1);
    if ((app.joyTrg & (_KEY_DIR_SELECT | kKeyScreen)) != 0 && app.btlaniTime <= kMsgCutFrom) {
      app.moji_time = 1;
      // The next call lowers this to 0 and goes on to the exit, so a key ends the message one step
      // later.
      app.btlaniTime = 1;
    }
    sys_key_req(gs, kBtlWinKey, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, 1, 2);
    return;
  }
  if (app.btl_end_flg) app.btlaniTime = 0;
  app.btl_pha = bpha::kExit;
  exit_step(gs, app);
}

void btl_main(gameSystem& gs, GameLib& app) {
  app.tag_cur_pos_max = 0;
  if (app.btl_retry_flg != 0) {
    app.btl_retry_flg = 0;
    app.ply_stat_draw_flg = 1;
  }
  // An open menu takes the whole step: neither the auto key nor a battle phase runs until mnuFlg
  // is 0 again.
  if (app.mnuFlg != 0) {
    if (app.mnuFlg == mnu::kTopPage) app.map_rewrite_flg = 1;
    menu_ctrl(gs, app);
    return;
  }
  bool switched_on = false;
  // Done before the switch, so that a choice dropped for auto battle is decided in this same step
  // under kDecide.
  if (auto_toggle(app, switched_on)) auto_change(gs, app);
  if (app.btl_pha > bpha::kLastStepped || app.btl_pha < bpha::kOpening) return;

  switch (app.btl_pha) {
    case bpha::kOpening:
      opening_step(gs, app);
      break;
    case bpha::kTurnWait:
      turn_wait_step(gs, app);
      break;
    case bpha::kDecide:
      btl_decide_step(gs, app);
      break;
    case bpha::kAftermath:
      btl_after_step(gs, app);
      break;
    case bpha::kChooseAlly:
    case bpha::kChooseEnemy:
      // A target still being chosen when auto battle is switched on is
      // decided again by it on the next step.
      app.btl_auto_chg_flg = switched_on;
      btl_target_choice_step(gs, app);
      break;
    case bpha::kItems:
    case bpha::kSkills:
      btl_item_screen_step(gs, app);
      break;
    case bpha::kEscape:
      btl_escape_set(gs, app);
      break;
    case bpha::kExit:
      exit_step(gs, app);
      break;
    case bpha::kExitFade:
      exit_fade_step(gs, app);
      break;
    case bpha::kResultSetup:
      btl_pha_result_ini_set(gs, app);
      break;
    case bpha::kResult:
      btl_result_step(gs, app);
      break;
    case bpha::kTurnStart:
      btl_turn_start_step(gs, app);
      break;
    case bpha::kVictory:
      btl_victory_step(gs, app);
      break;
    case bpha::kDefeat:
      defeat_step(gs, app);
      break;
    case bpha::kEventCheck:
      btl_event_chk_step(gs, app);
      break;
    case bpha::kEnemyEvent:
      btl_emy_event_step(gs, app);
      break;
    case bpha::kActEnd:
      btl_act_end_step(gs, app);
      break;
    default:
      break;
  }
}

}  // namespace game
