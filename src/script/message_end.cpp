#include "script/message_end.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/event_map_tables.h"
#include "field/characters/balloons.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/events/warp.h"
#include "field/map/map_lookups.h"
#include "field/player/player.h"
#include "graphics/pictures.h"
#include "graphics/transitions.h"
#include "script/busts.h"
#include "script/char_make.h"
#include "script/conditions.h"
#include "script/interpreter.h"
#include "script/messages.h"
#include "script/script_data.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kMostCell = 32767 / grid::kCell;  // the last cell a 16-bit position reaches
constexpr int32_t kWarpHere = 207;                  // warp map code of the current map
constexpr int32_t kCreationList = 1;                // save variable: offset of the character-creation list
constexpr int32_t kMessageDoneFlag = 13;            // save flag held while a message or its moves run
constexpr int32_t kReloadWarpFlag = 63;             // save flag: a warp on this map reloads it
constexpr int32_t kFloorRecordBase = 1431;          // + flo_start_idx + the floor's record column
constexpr int32_t kMoveTypeFloor = 5;
constexpr int32_t kEventLabelFirst = 10000, kEventLabelLast = 10169;
constexpr int32_t kJumpDoneHere = 9999;    // save variable 293 after a jump on this map
constexpr int32_t kLastTurningImage = 35;  // people's images turn back; objects keep their facing

int32_t slot_count(const GameLib& app) {
  return static_cast<int32_t>(app.gchr_x.size());
}
bool chr_slot(const GameLib& app, int32_t n) {
  return n >= 0 && n < slot_count(app);
}

// The scripted moves of the scene are over (one move may stay behind when
// it is waiting to start an event of its own).
bool moves_done(const GameLib& app) {
  return app.move_chr_cnt < 1 || (app.move_chr_cnt == 1 && app.move_aft_eve != -1);
}

// The once-a-page done marks of the codes with lasting effects, so that the
// next page's codes fire again.
void clear_page_marks(GameLib& app) {
  app.item_set_flg = app.item_clr_flg = app.top_msg_set_flg = app.tefe_set_flg = 0;
  app.mes_befe_bit = app.mes_fuki_bit = app.mes_hen_bit = app.mes_flg_bit = 0;
  app.mes_move_bit = 0;
}

void clear_choice_input(GameLib& app) {
  app.sel_idx = app.uin_cnt = app.uin_cnt_max = app.uin_sindo = 0;
}

// A cell of a jump target in units; -1 (no position) for a cell no field
// position can hold.
int32_t cell_units(int32_t c) {
  return c >= 0 && c <= kMostCell ? c * grid::kCell : -1;
}

// The partner of the conversation looks the way it was created again.
// Characters flagged to keep their facing, and objects, stay as they are.
void partner_turns_back(GameLib& app) {
  const int32_t n = app.eve_chr_num;
  if (n == app.plyIdx || !chr_slot(app, n)) return;
  const auto s = static_cast<size_t>(n);
  if ((app.gchr_flg[s] & gchr::kStepAsidePose) != 0) return;
  if (app.gchr_image_num[s] < 0 || app.gchr_image_num[s] > kLastTurningImage) return;
  app.gchr_muki[s] = app.gchr_make_muki[s];
}

// The continue slot follows the field's kept objects.  The pending
// first-move save is dropped only once this write is known to have
// reached the slot; a failed write leaves it to try again.
void autosave(gameSystem& gs, GameLib& app) {
  if (sp_chr_save_chk(gs, app) != 1 || hensu_get(app, save_var::kMapState) != 0) return;
  const int64_t t = std::max<int64_t>(0, now_get_game_time(gs, app));
  if (game_save(gs, app, static_cast<uint64_t>(t), 3) > 0) gs.game_q_save_flg = 0;
}

void end_message(gameSystem& gs, GameLib& app) {
  auto& var = app.scr_hensu;
  // The window, its text layers and the busts close.
  app.cptDrw &= ~(layer::kMessage | app.msgFlg);
  if (var[save_var::kMessageWindowState] == 0) app.map_rewrite_flg = 1;
  app.name_win_cod = 99;
  bup_set(gs, app, 0, 3);
  bup_init(gs, app);  // the expressions go with the busts
  var[save_var::kMessageCleared] = 0;
  app.scr_msg_win_put_flg = 0;
  app.scr_msg_disp_up_flg = 0;
  app.yad_plate_flg = 0;
  fukidasi_ctrl(gs, app, 253);
  var[save_var::kFieldCharacter] = -1;
  app.scr_msg_fuki_cancel_flg = 0;
  app.scr_msg_fuki_pos_x = 0;
  partner_turns_back(app);
  if (app.gamPha == pha::kField) ctl_img_free(gs, app);
  if (app.gamPha == pha::kFieldMessage) {
    app.not_flip_cnt = 3;
    image_delete(gs, app, 4);
  }
  // A walk still running keeps the message open until it ends; the clean-up
  // then runs once more.
  if (moves_done(app)) {
    app.scr_flg[kMessageDoneFlag] = 0;
  } else {
    app.scr_msg_wait = 3;
  }
  app.scr_unprotect_flg = 0;
  app.ply_next_pos_wait = 5;
  gs.shared_data->sys_window_flg &= ~win::kBusy;
  var[save_var::kMessageRunnerCleared] = 0;
  autosave(gs, app);
  app.player_walk_end_flg = 0;
  app.player_walk_end_flg_bk = 0;
  if (chr_slot(app, app.plyIdx)) {
    const auto p = static_cast<size_t>(app.plyIdx);
    app.bk_talk_id = talk_chk(gs, app, app.plyIdx, app.gchr_x[p], app.gchr_y[p], app.gchr_move_muki[p], 0);
  }
  if (app.gamPha == pha::kField) app.joy_wait = 5;
}

// The decided conditional jump of the text becomes the pending jump.
void take_conditional_jump(GameLib& app) {
  const int32_t j = app.msg_if_jyoken;
  if ((j == 0 || j == 1) && j < app.msg_if_jmp_cnt && app.msg_if_jmp_lavel[static_cast<size_t>(j)] >= 1) {
    const auto k = static_cast<size_t>(j);
    app.msg_jmp_flg = static_cast<int8_t>(app.msg_if_jmp_lavel_adr[k] == 0 ? 1 : 3);
    app.msg_jmp_lavel = app.msg_if_jmp_lavel[k];
    app.msg_jmp_map = app.msg_if_jmp_map[k];
    app.msg_jmp_x = app.msg_if_jmp_x[k];
    app.msg_jmp_y = app.msg_if_jmp_y[k];
    app.msg_jmp_muki = app.msg_if_jmp_muki[k];
  }
  app.msg_if_jyoken = -1;
  clear_choice_input(app);
}

// The message goes on at the label on this map; a missing label, or an
// offset outside the scripts, ends it.
void jump_here(gameSystem& gs, GameLib& app, int32_t label) {
  if (app.scr_msg_idx == -1) app.scr_msg_idx = app.scr_msg_idx_mem;
  int32_t at = -1;
  switch (app.msg_jmp_flg) {
    case 1:
      at = chk_scr_msg(app, app.scr_msg_idx, label);
      break;
    case 2:
      at = chk_scr_msg(app, static_cast<uint16_t>(hensu_get(app, save_var::kMessageJumpCondition)), label);
      break;
    case 3:
      at = scr_in_data(app, label) ? label : -1;
      break;
    default:
      break;
  }
  app.scr_msg_idx = at;
  if (app.msg_jmp_x >= 0) {
    const int32_t x = cell_units(app.msg_jmp_x), y = cell_units(app.msg_jmp_y);
    if (x >= 0 && y >= 0) chara_worp(gs, app, x, y, app.msg_jmp_muki);
    app.msg_jmp_x = -1;
  }
  hensu_set(app, save_var::kMessageJumpState, kJumpDoneHere);
}

// Another map: no label is searched; the warp scene end takes the party
// there and the target's script starts where it starts.  A map the
// resources do not hold is no way out: the party stays where it stands.
void jump_away(gameSystem& gs, GameLib& app) {
  if (worp_map_chk(gs, app, app.msg_jmp_map) == 0) return;
  hensu_set(app, save_var::kSceneEnd, 6);
  app.mes_worp_flg = 1;
  app.worpFlg = 2;
  app.worpMap = app.msg_jmp_map;
  app.worpMuki = static_cast<int8_t>(app.msg_jmp_muki);
  app.worpPosX = cell_units(app.msg_jmp_x);
  app.worpPosY = cell_units(app.msg_jmp_y);
}

// The rows of flo_thk_tbl before its end row.
int32_t floor_rows() {
  int32_t n = 0;
  while (n < static_cast<int32_t>(flo_thk_tbl.size()) && flo_thk_tbl[static_cast<size_t>(n)][0] != -1) ++n;
  return n;
}

// The saved records are compared as the save writes them, 16 bits each.
bool differs(const GameLib& app, int32_t v, int32_t value) {
  return hensu_get(app, v) != static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFF));
}

bool floors_moved(gameSystem& gs, GameLib& app) {
  const int32_t map = hensu_get(app, save_var::kMapNumber), pla = hensu_get(app, save_var::kPlaceNumber);
  if (map < 0 || map >= kMapCount || pla < 0 || pla >= 2) return false;
  if (map_flo_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(pla)] < 1 || app.eveChrCnt < 3)
    return false;
  const int32_t rows = floor_rows();
  const int32_t last = std::min<int32_t>(app.eveChrCnt, slot_count(app));
  int32_t compared = 0;
  for (int32_t j = 2; j < last && compared < app.flo_idx_max; ++j) {
    const auto s = static_cast<size_t>(j);
    if (app.gchr_move_type[s] != kMoveTypeFloor || !gchr_chk_life(gs, app, j)) continue;
    const int32_t row = app.gchr_think_val[s];
    if (row < 0 || row >= rows) continue;  // a floor without a record is never saved
    const int32_t r = kFloorRecordBase + app.flo_start_idx + flo_thk_tbl[static_cast<size_t>(row)][1];
    ++compared;
    if (differs(app, r, app.gchr_x[s]) || differs(app, r + 1, app.gchr_y[s]) ||
        differs(app, r + 2, static_cast<int32_t>(app.gchr_move_muki[s]) | (app.gchr_spd[s] * 256)))
      return true;
  }
  return false;
}

bool special_chars_moved(const GameLib& app) {
  const int32_t n =
      std::clamp<int32_t>(hensu_get(app, save_var::kSpecialCharsKept), 0, save_var::kSpecialCharMax);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t c = hensu_get(app, save_var::kSpecialCharCharacter + i);
    if (c < 1 || c >= slot_count(app)) continue;  // the save leaves such an entry as it is
    const auto s = static_cast<size_t>(c);
    if (differs(app, save_var::kSpecialCharX + i, app.gchr_x[s]) ||
        differs(app, save_var::kSpecialCharY + i, app.gchr_y[s]) ||
        differs(app, save_var::kSpecialCharImage + i, static_cast<uint8_t>(app.gchr_image_num[s])) ||
        differs(app, save_var::kSpecialCharFacing + i, static_cast<uint8_t>(app.gchr_muki[s])))
      return true;
  }
  return false;
}

}  // namespace

int32_t map_code_here(const GameLib& app) {
  return hensu_get(app, save_var::kMapNumber) * 4 + hensu_get(app, save_var::kPlaceNumber);
}

int32_t kakoi_hit_chk(gameSystem&, GameLib& app, int32_t num) {
  if (!chr_slot(app, num)) return -1;
  const int32_t x = app.gchr_x[static_cast<size_t>(num)], y = app.gchr_y[static_cast<size_t>(num)];
  const int32_t n = std::clamp<int32_t>(app.kakoi_cnt, 0, static_cast<int32_t>(app.kakoi_num.size()));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t k = app.kakoi_num[static_cast<size_t>(i)];
    if (!chr_slot(app, k)) continue;
    const auto s = static_cast<size_t>(k);
    const int64_t x0 = app.gchr_x[s], y0 = app.gchr_y[s];
    if (x0 <= x && x < x0 + app.gchr_atr_size_x[s] && y0 <= y && y < y0 + app.gchr_atr_size_y[s]) return k;
  }
  return -1;
}

void next_msg_set(gameSystem& gs, GameLib& app) {
  app.scr_snd_req_flg = app.scr_bgm_req_flg = app.scr_voice_req_flg = 0;
  app.mes_vib_flg = app.mes_gold_flg = app.mes_medal_flg = 0;
  app.mes_clear_save_flg = 0;
  if (!app.mov_next_flg) {
    app.efe_draw_key_wait = 0;
    app.efe_draw_flg = 0;
  }
  app.msg_null_flg = 1;
  if (app.scr_msg_wait == 0) return;
  if (app.gamPha == pha::kField) {
    app.joy_wait = 3;
  } else {
    app.not_flip_cnt = 2;
  }
  app.old_scr_msg_wait = 1;
  clear_page_marks(app);
  scr_msg_clr(gs, app);
  if (app.scr_msg_idx == -1) end_message(gs, app);
  mes_worp_chk(gs, app);
  msg_jmp_chk(gs, app);
  app.scr_tbox_msg_flg = 0;
  app.scr_now_chk_msg = -1;
}

void msg_jmp_chk(gameSystem& gs, GameLib& app) {
  if (app.msg_if_jyoken != -1) take_conditional_jump(app);
  if (app.msg_jmp_flg == 0) return;
  const int32_t label = app.msg_jmp_lavel;
  // An event label: the event running is done and the jump starts the next.
  if (label >= kEventLabelFirst && label <= kEventLabelLast) {
    flg_eve_sys_set(gs, app, hensu_get(app, save_var::kScriptMessageJump));
    hensu_set(app, save_var::kScriptMessageJump, label - kEventLabelFirst);
    app.map_msg_eve = label - kEventLabelFirst;
  }
  hensu_set(app, save_var::kMessageJumpState, label);
  if (app.msg_jmp_map == map_code_here(app)) {
    jump_here(gs, app, label);
  } else {
    jump_away(gs, app);
  }
  app.msg_jmp_flg = 0;
  clear_choice_input(app);
}

void mes_worp_chk(gameSystem& gs, GameLib& app) {
  if (app.mes_worp_flg == 0) return;
  const bool here = app.worpMap == kWarpHere || app.worpMap == map_code_here(app);
  if (here && app.scr_flg[kReloadWarpFlag] == 0) {
    chara_worp(gs, app, app.worpPosX, app.worpPosY, app.worpMuki);
    if (app.scr_flg[save_flag::kMapLoadState] == 2) {
      efe_set(gs, app, 11, 4, 480, 320, 0);
      app.scr_flg[save_flag::kMapLoadState] = 0;
    }
    app.mes_worp_flg = 0;
    return;
  }
  if (!here && worp_map_chk(gs, app, app.worpMap) == 0) {
    // A warp to a map the resources do not hold is refused.
    app.mes_worp_flg = 0;
    return;
  }
  if (!here) {
    set_map_pos(gs, app, hensu_get(app, save_var::kMapNameIndex));
  } else {
    // The scene end reads the map code as it is: "here" is spelled out.
    app.worpMap = map_code_here(app);
  }
  hensu_set(app, save_var::kSceneEnd, 6);
  if (app.scr_flg[save_flag::kMapNameBanner] == 0) app.map_name_cancel = 1;
  app.mes_worp_flg = 0;
}

void mes_chr_make_chk(gameSystem& gs, GameLib& app) {
  if (!app.chrMakChk) return;
  const int32_t list = static_cast<uint16_t>(hensu_get(app, kCreationList));
  if (list == 0) return;  // no list yet: the request waits for one
  if (scr_action_chk_sub(gs, app, list, tbl_make_base[0], tbl_make_makFlg[0], 0) >= 0)
    char_make_ctrl(gs, app);
  app.chrMakChk = false;
}

int32_t sp_chr_save_chk(gameSystem& gs, GameLib& app) {
  return floors_moved(gs, app) || special_chars_moved(app) ? 1 : 0;
}

int32_t talk_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t muki,
                 int32_t mode) {
  const int32_t r = talk_chk_sub(gs, app, idx, x, y, muki, mode, -1, -1);
  if ((idx == 0 || idx == 1) && r >= 1 && mode != 99) {
    const auto i = static_cast<size_t>(idx);
    app.chr_eve_pos_fall_x[i] = app.chr_eve_pos_x;
    app.chr_eve_pos_fall_y[i] = app.chr_eve_pos_y;
  }
  return r;
}

}  // namespace game
