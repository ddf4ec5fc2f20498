// The field's command keys of one frame: the two button layouts, the key
// lock while an action runs, the camp and save menus, the world map
// display, the magic selection, separating, rejoining and switching the two
// field members, and the action key (talk, lift, put down, throw, the ship
// and the airship).
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "field/characters/later_actions.h"
#include "field/characters/member_switch.h"
#include "field/characters/partner.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/map/vehicles.h"
#include "field/player/player_step.h"
#include "field/player/touch_walk.h"
#include "graphics/transitions.h"
#include "script/message_end.h"
#include "script/triggers.h"
#include "state/kept_chars.h"
#include "state/new_game.h"
#include "state/party.h"
#include "state/save_map.h"
#include "ui/cockpit.h"
#include "ui/menu/camp_menu.h"
#include "ui/screens/save_load.h"

namespace game {

namespace {

// The field's buttons in the key masks.
constexpr int64_t kKeySave = 0x4000;
constexpr int64_t kKeyMember0 = 0x100000;
constexpr int64_t kKeyMember1 = 0x200000;
constexpr int64_t kKeySeparate = 0x400000;
constexpr int64_t kKeyLift = 0x1000000;
constexpr int64_t kKeyLayoutLift = 0x2000000;
constexpr int64_t kKeyLayoutSeparate = 0x4000000;
constexpr int64_t kKeySwitch = 0x8000000;
constexpr int64_t kKeyMember1Action = 0x20000000;
constexpr int64_t kKeyCancelTarget = 0x200000000;
constexpr int64_t kKeyMagic = 0x400000000000;
// The member, switch and separate buttons, dead while an action runs.
constexpr int64_t kMemberKeys = kKeyMember0 | kKeyMember1 | kKeySeparate | kKeySwitch;
// The buttons that open a screen, which a zoomed field takes to end the zoom.
constexpr int64_t kScreenKeys = _KEY_DIR_SOFT1 | _KEY_DIR_SOFT2 | kKeySave;

// Bits of the field player's state (save variable 1394).
constexpr int32_t kNoSeparate = 0x1;
constexpr int32_t kNoSwitch = 0x40;

constexpr int32_t kLiftHoldFrames = 20;  // a lift button held this long separates
constexpr int32_t kActionLockFrames = 4;
constexpr int32_t kRejoinReach = 60;
constexpr int32_t kFacingDown = 3;
constexpr int32_t kMenuCamp = 32;
constexpr int32_t kMenuSave = 48;
constexpr int32_t kSysLayoutByte = 13;  // system record: separate lift and separate buttons
constexpr int32_t kFlagSwitchLock = 1402;
constexpr int32_t kTalker = save_var::kConditionValue + 1;  // who talks, for the event's conditions
constexpr int32_t kEventLeaveShip = 27;
constexpr int32_t kEventBoardAirship = 28;
constexpr int32_t kAirshipSlot = 2;
constexpr int32_t kShipSlot = 1;
constexpr int8_t kAirshipClimb = 12;
using collision_slots::slot_ok;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}
int8_t& flag(GameLib& app, int32_t n) {
  return app.scr_flg[at(n)];
}
int32_t bits(GameLib& app) {
  return var(app, save_var::kFieldPlayerBits);
}

bool zoomed(const gameSystem& gs) {
  return gs.layer_zoom[1] != 1.0f;
}
bool on_world_map(GameLib& app) {
  const int32_t m = var(app, save_var::kMapNumber);
  return m == 0 || m == 33;
}
// Both field party slots hold one of the two field members.
bool members_in_place(GameLib& app) {
  const int32_t a = var(app, save_var::kPartyOrder);
  const int32_t b = var(app, save_var::kPartyOrder + 1);
  return a >= 0 && a <= 1 && b >= 0 && b <= 1;
}

void set_in_all(GameLib& app, int64_t keys) {
  app.joy |= keys;
  app.joyTrg |= keys;
  app.joyAdd |= keys;
  app.joyAddTrg |= keys;
}
void clear_in_all(GameLib& app, int64_t keys) {
  app.joy &= ~keys;
  app.joyTrg &= ~keys;
  app.joyAdd &= ~keys;
  app.joyAddTrg &= ~keys;
}

void zoom_end(gameSystem& gs, GameLib& app) {
  efe_set(gs, app, 21, 3, 100, 0, 0);
  gs.pinch_flg = 0;
}

// The menus come back to the player where he stands.
void keep_place(GameLib& app, int32_t p) {
  var(app, save_var::kPlayerX) = app.gchr_object_x[at(p)];
  var(app, save_var::kPlayerY) = app.gchr_object_y[at(p)];
  var(app, save_var::kPlayerFacing) = app.gchr_muki[at(p)];
}

void kept_chars_save(gameSystem& gs, GameLib& app) {
  sp_chr_save(gs, app, var(app, save_var::kMapNumber), var(app, save_var::kPlaceNumber));
}

// The two layouts of the lift button: one button whose tap lifts and whose
// 20-frame hold separates, or separate lift and separate buttons.
void button_layout(GameLib& app, int32_t p) {
  if (app.sys_save[at(kSysLayoutByte)] != 0) {
    const int64_t pressed = app.joyTrg;
    clear_in_all(app, kKeyLift);
    if ((pressed & kKeyLayoutLift) != 0) {
      set_in_all(app, kKeyLift);
    } else if ((pressed & kKeyLayoutSeparate) != 0) {
      set_in_all(app, kKeySeparate);
    }
  } else if (((app.joy | app.joyTrg | app.joyAdd | app.joyAddTrg) & kKeyLift) != 0) {
    clear_in_all(app, kKeyLift | kKeyLayoutLift);
    if (app.ply_up_cnt < kLiftHoldFrames) {
      ++app.ply_up_cnt;
      if (app.ply_up_cnt == kLiftHoldFrames && flag(app, save_flag::kTravel) == 0)
        set_in_all(app, kKeySeparate);
    }
  } else if (app.ply_up_cnt >= 1) {
    // Let go before the hold separated: a tap.  After a separation the
    // release only ends the hold, or it would act on the partner at once.
    const bool tap = app.ply_up_cnt < kLiftHoldFrames;
    app.ply_up_cnt = 0;
    if (tap && p == 0) {
      app.joy |= kKeyLift;
      app.joyTrg |= kKeyLift;
    }
  }
  // Holding something, the select key throws or puts it down.
  if (p == 0 && (app.joyTrg & _KEY_DIR_SELECT) != 0 &&
      (bits(app) & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0) {
    app.joyTrg = (app.joyTrg & ~_KEY_DIR_SELECT) | kKeyLift;
  }
}

// While an action runs, and for 4 frames after, the member buttons are dead.
void action_lock(GameLib& app) {
  const bool locked = (bits(app) & (ply_state::kHoldsPartner | ply_state::kHoldsObject | kNoSwitch)) != 0 ||
                      app.ply_act_flg == 2 || app.ply_act_flg == 3 || flag(app, kFlagSwitchLock) != 0;
  if (locked) {
    app.chg_not_cnt = kActionLockFrames;
  } else if (app.chg_not_cnt >= 1) {
    --app.chg_not_cnt;
  } else {
    return;
  }
  app.joyTrg &= ~kMemberKeys;
  app.joyAdd &= ~kMemberKeys;
  app.joyAddTrg &= ~kMemberKeys;
}

void camp_menu_open(gameSystem& gs, GameLib& app, int32_t p) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.sftKeyChg2 = soft::kNone;
  app.mnuFlg = kMenuCamp;
  app.sftKeyChg = soft::kNone;
  var(app, save_var::kMessageWindowState) = 1;
  app.selLoopMode = 1;
  app.selMnu = 0;
  app.selXlen = 5;
  app.selVec = 2;
  app.selMax = 10;
  app.selNum = 0;
  keep_place(app, p);
  app.cur_col = 0;
  app.item_chg_flg = 0;
  app.sub_menu_flg = 0;
  app.show_stat_sel = 0;
  app.show_item_sel = 0;
  // A menu left from inside a member pick (a field use that closes it)
  // opens again on the plain top page.
  app.show_chr = 0;
  app.show_skill_flg = 0;
  app.show_chr_sel = 0;
  app.map_name_pha = 0;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  app.jidou_muki = -1;
  app.menu_act_time = -5;
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  gs.shared_data->key_spr_not_draw = 1;
  cock_half_wait_init(gs, app);
  ply_next_pos_clr(app);
  kept_chars_save(gs, app);
}

void save_menu_open(gameSystem& gs, GameLib& app, int32_t p) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.sftKeyChg2 = soft::kNone;
  app.mnuFlg = kMenuSave;
  var(app, save_var::kMessageWindowState) = 1;
  keep_place(app, p);
  app.selMnu = 9;
  app.selSys = 0;
  menu_cursors_reset(app);
  app.player_max = static_cast<int8_t>(player_num_get(app));
  app.jidou_muki = -1;
  app.map_name_pha = 0;
  app.selEqu = 0;
  app.selSubMnu = 0;
  app.selUse = 0;
  app.sub_cock_draw_cancel_flg = 0;
  app.scut_save_flg = 1;
  gs.shared_data->key_spr_not_draw = 1;
  cock_half_wait_init(gs, app);
  ply_next_pos_clr(app);
  menu_save_init(gs, app);
  app.sftKeyChg = soft::kNone;
}

// Separating the members, or rejoining a partner close by.  True when the
// separate button was taken (the frame's commands end).
bool separate_key(gameSystem& gs, GameLib& app, int32_t p) {
  // Only a partner whom this map shows can be left standing or taken in.
  if ((bits(app) & kNoSeparate) != 0 || !members_in_place(app) || partner_on_field(app) < 0 ||
      app.last_sepa_cnt != 0 || ((app.joyAdd | app.joyAddTrg) & kKeySeparate) == 0) {
    return false;
  }
  const int32_t sub = app.ply_sub_num;
  if ((bits(app) & ply_state::kApart) != 0) {
    if (chr_dis_get(gs, app, p, sub, 0) < kRejoinReach) {
      app.ply_sub_mov_flg = 0;
      var(app, save_var::kFieldPlayerBits) = static_cast<int16_t>(bits(app) & ~ply_state::kApart);
      app.last_sepa_cnt = 7;
      snd_req_sub(gs, app, se::kDecide, 1);
    }
    // A partner farther away: the press is spent without effect.
  } else {
    ply_act_init(gs, app, p, 8);
    if (slot_ok(sub)) app.gchr_muki[at(sub)] = kFacingDown;
    app.last_sepa_cnt = 7;
    snd_req_sub(gs, app, se::kDecide, 1);
  }
  app.chg_key_flg = 0;
  app.chg_key_flgw = 7;
  return true;
}

// The member keys and the switch key.  True when one of them was taken.
bool member_switch_key(gameSystem& gs, GameLib& app, int32_t p, int32_t can_turn) {
  if (app.worpWalk != 0 || app.last_sepa_cnt != 0) return false;
  const int64_t key = app.joyAddTrg & kMemberKeys;
  if (key != kKeyMember0 && key != kKeyMember1 && key != kKeySwitch) return false;
  app.chg_key_flg = 0;
  app.chg_key_flgw = 5;
  if ((bits(app) & kNoSwitch) != 0 || !members_in_place(app) || !partner_reachable(app) ||
      flag(app, kFlagSwitchLock) != 0)
    return true;

  const int32_t b = bits(app);
  if ((app.joyTrg & kKeySeparate) != 0 &&
      ((b & (ply_state::kHoldsPartner | kNoSeparate)) == ply_state::kHoldsPartner ||
       (b & ply_state::kHoldsObject) != 0)) {
    if (can_turn != 0) {
      app.last_sepa_cnt = 6;
      ply_act_init(gs, app, p, 9);
      snd_req_sub(gs, app, se::kDecide, 1);
      clear_in_all(app, ~int64_t{0});
    }
    return true;
  }
  // Each member key only calls the other member; the switch key either.
  const int64_t other = p == 1 ? kKeyMember0 : kKeyMember1;
  if ((b & kNoSeparate) == 0 && (key == other || key == kKeySwitch)) {
    app.last_sepa_cnt = 6;
    ply_main_chg(gs, app);
    if (app.continue_flg != 2) {
      kept_chars_save(gs, app);
    } else {
      app.last_sepa_cnt = 20;  // the switch goes on through a map load
    }
    clear_in_all(app, ~int64_t{0});
    snd_req_sub(gs, app, se::kDecide, 1);
  }
  return true;
}

// The select key with nothing in front, or aboard a vehicle, on a world
// map: leave the ship, land the airship, or board it.
void vehicle_key(gameSystem& gs, GameLib& app, int32_t p) {
  if (!on_world_map(app)) return;
  const auto ps = at(p);
  const int32_t x = app.gchr_x[ps], y = app.gchr_y[ps];
  const int32_t travel = flag(app, save_flag::kTravel);
  if (travel == 2) {
    airship_ori_pos_hosei(gs, app);
    app.air_ship_addy = -kAirshipClimb;
  } else if (travel == 1) {
    if (ship_oriru_chk(gs, app) != 0) {
      var(app, save_var::kEventTrigger) = kEventLeaveShip;
      var(app, save_var::kFieldControl) = 1;
      app.gchr_x[at(kShipSlot)] = static_cast<int16_t>(x);
      app.gchr_y[at(kShipSlot)] = static_cast<int16_t>(y);
      var(app, save_var::kStepPosition + 2) = static_cast<int16_t>(x);
      var(app, save_var::kStepPosition + 3) = static_cast<int16_t>(y);
    }
  } else if (talk_chk(gs, app, p, x, y, app.gchr_move_muki[ps], 0x100) == kAirshipSlot &&
             flag(app, save_flag::kVehicleSwitch2) != 0) {
    var(app, save_var::kEventTrigger) = kEventBoardAirship;
    var(app, save_var::kFieldControl) = 1;
    app.air_ship_addy = kAirshipClimb;
    app.air_ship_ofy = 0;
  }
}

// Talking to person `e`: true when the talk started.  The person turns to
// the player, and the player to the person.
bool talk_key(gameSystem& gs, GameLib& app, int32_t p, int32_t e) {
  var(app, kTalker) = static_cast<int16_t>(p);
  if (Scr_event_go_chk_sub(gs, app, e, 0) == 0) return false;
  const auto ps = at(p), es = at(e);
  app.genFlg = 0;
  app.gchr_talk_id = e;
  const int32_t turn = talk_dir_chk(gs, app, e, p);
  app.gchr_talk_flg[es] = static_cast<int8_t>(turn);
  if (turn == -1) {
    // A person who does not turn: the player faces it along the longer axis.
    if (app.gchr_move_muki[ps] != app.gchr_muki[ps]) {
      const auto d =
          static_cast<int8_t>(move_muki_get(app.gchr_x[ps], app.gchr_y[ps], app.gchr_x[es], app.gchr_y[es]));
      app.gchr_muki[ps] = app.gchr_move_muki[ps] = d;
    }
  } else {
    app.gchr_muki[ps] = static_cast<int8_t>((turn + 2) & 3);
  }
  app.map_name_pha = 0;
  return true;
}

// The action key.  True when the frame's commands end here, false for the
// plain frame.
bool action_key(gameSystem& gs, GameLib& app, int32_t p, int32_t e) {
  const auto ps = at(p);
  const int32_t x = app.gchr_x[ps], y = app.gchr_y[ps];
  const bool touch_front = app.ply_next_talk_id != -1 && e == app.ply_next_talk_id;
  if ((app.joy & _KEY_DIR_SELECT) == 0 &&
      (app.joyTrg & (kKeyLift | kKeyLayoutLift | kKeyMember1Action)) == 0) {
    const bool touch_talk = touch_front && x % grid::kCell == 0 && y % grid::kCell == 0;
    if (!touch_talk && app.magTrg == 0 && app.mag_atk_cnt == 0) return false;
  }
  if (zoomed(gs)) {
    zoom_end(gs, app);
    ply_next_pos_clr(app);
    return true;
  }
  app.genFlg = 1;
  app.chg_key_flg = 0;
  app.chg_key_flgw = 5;

  int32_t t = -1;
  if ((app.joyTrg & kKeyLift) != 0) {
    if (e != -1 && p == 0) {
      const auto es = at(e);
      const int32_t kind = app.gchr_char_type[es];
      const bool liftable = app.gchr_weight[es] % 10 >= 1;
      if ((kind == 3 || kind == 8) && liftable) t = e;
      if (kind == 1 && (app.gchr_flg[es] & 0x8) == 0 && app.gchr_dmg[es] == -1 && liftable) t = e;
    }
  } else if ((app.joyNowTrg & _KEY_DIR_SELECT) != 0 || touch_front) {
    app.jidou_muki = -1;
    if (e == -1 || flag(app, save_flag::kTravel) != 0) {
      vehicle_key(gs, app, p);
    } else if (talk_key(gs, app, p, e)) {
      return true;
    }
  }

  const int32_t n = app.ply_act_num >= 1 ? app.ply_act_num : (t >= 0 ? t : app.ply_sub_num);
  if ((app.joyTrg & kKeyLift) != 0 && p != 1 && app.mag_atk_cnt == 0) {
    const int32_t c = ply_act_chk(gs, app, n);
    if (c >= 1) ply_act_init(gs, app, n, c);
  }
  app.spCnt = 0;
  return true;
}

// Nothing commanded: the player may move, and a pending quick copy of the
// save is taken where he stands.
void plain_frame(gameSystem& gs, GameLib& app, int32_t p) {
  const auto ps = at(p);
  if ((app.gchr_flg[ps] & 0x400) != 0) return;  // a conveyor carries him
  app.genFlg = 1;
  if (app.q_save_flg) {
    q_save(gs, app, app.gchr_x[ps], app.gchr_y[ps], app.gchr_muki[ps]);
    app.q_save_flg = false;
  }
}

// The commands after the menus' keys; true when one of them ends the frame.
bool commands(gameSystem& gs, GameLib& app, int32_t p, int32_t e, int32_t can_turn) {
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    camp_menu_open(gs, app, p);
    return true;
  }
  if ((app.joy & _KEY_DIR_SOFT1) != 0) return true;

  if ((app.joy & kKeySave) != 0) {
    if ((app.joyTrg & kKeySave) != 0 && flag(app, save_flag::kMapFloorDisplay) == 0 &&
        var(app, save_var::kMapState) == 0 && app.btl_jump == 0) {
      save_menu_open(gs, app, p);
    }
    return true;
  }

  if ((app.joy & kKeyCancelTarget) != 0) {
    if ((app.joyTrg & kKeyCancelTarget) != 0) ply_next_pos_clr(app);
    return true;
  }

  if (separate_key(gs, app, p)) return true;

  if ((app.joyTrg & kKeyMagic) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    app.map_name_pha = 0;
    app.sftKeyChg2 = soft::kNone;
    app.ply_plt_cnt = 0;
    app.magSelFlg = 1;
    app.sftKeyChg = soft::kReturn;
    gs.shared_data->_selNum = -1;
    gs.shared_data->syswindow_key_on_wait = 1;
    gs.shared_data->sys_window_flg &= ~win::kField;
    return true;
  }

  if ((app.joy & _KEY_DIR_SOFT2) != 0) {
    if ((app.joyTrg & _KEY_DIR_SOFT2) != 0) {
      snd_req_sub(gs, app, se::kDecide, 1);
      efe_set(gs, app, 14, 5, 0, 0, 0);
      app.efe_end_next_pha = pha::kWorldMapSetup;
      app.jidou_muki = -1;
      app.bk_gamPha = app.gamPha;
    }
    return true;
  }

  if (member_switch_key(gs, app, p, can_turn)) return true;
  return action_key(gs, app, p, e);
}

}  // namespace

void ply_key_ctrl(gameSystem& gs, GameLib& app, int32_t e, int32_t can_turn) {
  // The controlled slot is one of the two field members whatever the save
  // holds, and a character in front that is no field slot is nobody.
  const int32_t p = app.plyIdx == 1 ? 1 : 0;
  if (!slot_ok(e)) e = -1;

  gs.shared_data->sys_window_flg |= win::kField;
  app.genFlg = 0;
  if (p == 1 && (app.joyTrg & (kKeyLift | kKeyLayoutLift)) != 0 && app.move_add_lock == 0) {
    app.joyTrg |= kKeyMember1Action;
  }
  button_layout(app, p);
  action_lock(app);

  if (app.movKey == 0 && app.worpWalk == 0 && (app.joy & DEF_KEY_MOVE) == 0) gs.shared_data->menuKeyChk = 256;

  if (zoomed(gs) && (app.joyTrg & kScreenKeys) != 0) {
    zoom_end(gs, app);
    app.joyTrg &= ~kScreenKeys;
  }

  if (app.movKey == 0 && commands(gs, app, p, e, can_turn)) return;
  plain_frame(gs, app, p);
}

}  // namespace game
