#include "host/state_dump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>
#include <tuple>

#include "base/codes/capacities.h"
#include "base/codes/game_phase.h"
#include "base/host.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/shared_data.h"
#include "data/texts/option_texts.h"
#include "graphics/model3d.h"
#include "script/scene.h"
#include "state/save_map.h"

namespace game {

namespace {

// A small writer of one JSON object's fields.
class JsonObject {
 public:
  JsonObject() : out_("{") {}
  void field(const char* name, int64_t v) {
    key(name);
    out_ += std::to_string(v);
  }
  template <class Seq>
  void array(const char* name, const Seq& values) {
    key(name);
    out_ += '[';
    bool first = true;
    for (auto v : values) {
      if (!first) out_ += ',';
      first = false;
      out_ += std::to_string(static_cast<int64_t>(v));
    }
    out_ += ']';
  }
  // An array of arrays: one row of numbers per entry.
  template <class Rows>
  void rows(const char* name, const Rows& values) {
    key(name);
    out_ += '[';
    bool first = true;
    for (const auto& row : values) {
      if (!first) out_ += ',';
      first = false;
      out_ += '[';
      bool first_v = true;
      for (auto v : row) {
        if (!first_v) out_ += ',';
        first_v = false;
        out_ += std::to_string(static_cast<int64_t>(v));
      }
      out_ += ']';
    }
    out_ += ']';
  }
  // UTF-8 texts, escaped as JSON strings.
  template <class Seq>
  void texts(const char* name, const Seq& values) {
    key(name);
    out_ += '[';
    bool first = true;
    for (const auto& v : values) {
      if (!first) out_ += ',';
      first = false;
      quoted(v);
    }
    out_ += ']';
  }
  // One UTF-8 text.
  void text(const char* name, std::string_view v) {
    key(name);
    quoted(v);
  }
  std::string finish() { return out_ + "}\n"; }

 private:
  void key(const char* name) {
    if (out_.size() > 1) out_ += ',';
    out_ += '"';
    out_ += name;
    out_ += "\":";
  }
  void quoted(std::string_view v) {
    out_ += '"';
    for (const char c : v) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (u < 0x20) {
        char b[8];
        std::snprintf(b, sizeof b, "\\u%04x", u);
        out_ += b;
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }
  std::string out_;
};

// The label a soft key shows: the one asked for this step, else the one it
// has; empty for none.
std::string_view soft_key_label(bool japan, int32_t asked, int32_t shown) {
  const int32_t n = asked != -1 ? asked : shown;
  if (n < 0 || n >= kSoftKeyCount) return {};
  return (japan ? sftKeyTbl : e_sftKeyTbl)[static_cast<size_t>(n)];
}

}  // namespace

std::string state_dump_json(Host& h) {
  JsonObject j;
  j.field("GameMode", h.wk.GameMode);
  j.field("steps", h.gsys.steps_run);
  if (h.gs) {
    const GameLib& app = h.gs->app();
    j.field("gamPha", app.gamPha);
    j.text("gamPha_name", phase_name(app.gamPha));
    j.field("gamMod", app.gamMod);
    j.field("sysTim", app.sysTim);
    j.field("selNum", app.selNum);
    j.field("game_end_flg", app.game_end_flg);
    j.array("sys_save", app.sys_save);
    j.array("scr_hensu", app.scr_hensu);
    j.array("scr_flg", app.scr_flg);
    j.array("kakin_hensu", app.kakin_hensu);
    // The point menu: where it was opened from (1 the camp menu, 2-3 its
    // save screen over it, 99 closing), the save screen it opened, the point
    // shop's page and the balance its undo goes back to.
    j.field("kakin_shop_flg", h.gs->kakin_shop_flg);
    j.field("kakin_jump_flg", h.gs->kakin_jump_flg);
    j.field("selItm", app.selItm);
    j.field("keep_kakin_point", app.keep_kakin_point);
    // The quest log's category, the monsters a model view loads (the
    // bestiary's and the mission board's), the bestiary's jump to the
    // world map and the phase a transition hands over to.
    j.field("show_quest", app.show_quest);
    j.array("now_monster_group_tbl", app.now_monster_group_tbl);
    j.field("zukan_jump_flg", app.zukan_jump_flg);
    // Whether the model view's slot (model slot 8) holds a model.
    j.field("zukan_model_shown", model_object(*h.gs, kEnemySlotBase) != 0 ? 1 : 0);
    j.field("efe_end_next_pha", app.efe_end_next_pha);
    // The loaded event scripts and where the interpreter stands in them.
    j.field("scr_size", app.scr_size);
    j.field("scr_idx", app.scr_idx);
    j.field("scr_msg_idx", app.scr_msg_idx);
    j.array("scr_label", app.scr_label);
    j.field("makFlgCnt", app.makFlgCnt);
    j.field("makWorpCnt", app.makWorpCnt);
    // The map on the field and where each view's camera stands.
    j.field("map", app.scr_hensu[299]);
    j.field("place", app.scr_hensu[300]);
    j.field("fldNum", app.fldNum);
    j.field("plaNum", app.plaNum);
    j.field("map_size_x", app.map_size_x);
    j.field("map_size_y", app.map_size_y);
    j.field("views", app.scr_hensu[290] + 1);
    j.array("v2_scr_x", app.v2_scr_x);
    j.array("v2_scr_y", app.v2_scr_y);
    j.field("scr_x", app.scr_x);
    j.field("scr_y", app.scr_y);
    // The field characters of the map's slots in use.
    j.field("eveChrCnt", app.eveChrCnt);
    j.field("plyIdx", app.plyIdx);
    // The controlled character: where he stands, in units, and his facing.
    if (in_range(app.plyIdx, cap::kFieldChars)) {
      const auto p = static_cast<size_t>(app.plyIdx);
      j.field("player_x", app.gchr_x[p]);
      j.field("player_y", app.gchr_y[p]);
      j.field("player_muki", app.gchr_muki[p]);
    }
    const auto used =
        static_cast<size_t>(std::clamp<int32_t>(app.eveChrCnt, 0, static_cast<int32_t>(cap::kFieldChars)));
    const auto slots = [&](const auto& a) { return std::span(a.data(), used); };
    j.array("gchr_image_num", slots(app.gchr_image_num));
    j.array("gchr_x", slots(app.gchr_x));
    j.array("gchr_y", slots(app.gchr_y));
    j.array("gchr_muki", slots(app.gchr_muki));
    j.array("gchr_flg", slots(app.gchr_flg));
    j.array("gchr_ptn_cnt", slots(app.gchr_ptn_cnt));
    j.array("gchr_fuk_move_cnt", slots(app.gchr_fuk_move_cnt));
    // The field frame: the scene-end code, whether the events hold the
    // player, and the message on screen with its page's text.
    j.field("scene_end", app.scr_hensu[6]);
    // The screen transition running (its kind, 0x80 once ended) and whether
    // its end enters a battle.
    j.field("efe_draw_flg", app.efe_draw_flg);
    j.field("map_effect_mode", app.map_effect_mode);
    j.field("scr_lock", scr_lock_held(app));
    j.field("message", app.scr_msg_idx != -1 || app.scr_msg_wait != 0);
    j.field("scr_msg_wait", app.scr_msg_wait);
    j.field("scr_msg_line", app.scr_msg_line);
    j.field("scr_msg_put_cnt", app.scr_msg_put_cnt);
    j.field("scr_msg_cnt_max", app.scr_msg_cnt_max);
    j.field("name_win_cod", app.name_win_cod);
    j.field("cptDrw", app.cptDrw);
    j.texts("msg_lines", app.a_msg);
    // The camp menu: its mode bits, slide, top grid entry, member pick,
    // the depth of the screen stack, the soft keys' labels, the title of the
    // page and the modal dialog.
    j.field("mnuFlg", app.mnuFlg);
    j.field("menu_act_time", app.menu_act_time);
    j.field("selMnu", app.selMnu);
    j.field("show_chr_sel", app.show_chr_sel);
    j.field("show_chr", app.show_chr);
    j.field("delegate_idx", h.gs->delegate_idx);
    j.texts("soft_keys",
            std::array<std::string_view, 2>{soft_key_label(h.gs->japan, app.sftKeyChg, app.sftKeyNum),
                                            soft_key_label(h.gs->japan, app.sftKeyChg2, app.sftKeyNum2)});
    j.text("menu_title", app.menu_title);
    // The save and load screens and the system menu: the sub-phase, the slot
    // cursor and the slot chosen, the grid entry, "Return to title?" and its
    // cursor, the title path and the clear data, and each slot's summary
    // (used and clear mark, place).
    j.field("sys_menu_pha", app.sys_menu_pha);
    j.field("menu_csr", app.menu_csr);
    j.field("menu_sel", app.menu_sel);
    j.field("selSys", app.selSys);
    j.field("genCnt", app.genCnt);
    j.field("genFlg", app.genFlg);
    j.field("title_jump", app.title_jump);
    j.field("clr_save_flg", app.clr_save_flg);
    {
      std::array<std::array<int16_t, 2>, 3> slots{};
      for (size_t s = 0; s < slots.size(); ++s) slots[s] = {app.sav_tmp_dat[s][0], app.sav_tmp_dat[s][1]};
      j.rows("slot_summary", slots);
    }
    // The option screen and the pad settings: the cursor row and the first
    // row of the page, the reset question and its answer, the pad settings
    // open on the title path, and the on-screen pad's offset.
    j.field("selOpt", app.selOpt);
    j.field("selOptSta", app.selOptSta);
    j.field("selSubMnu", app.selSubMnu);
    j.field("sub_menu_flg", app.sub_menu_flg);
    j.array("pad_offset", std::array<int16_t, 2>{h.gs->shared_data->key_disp_ofs[0].ofsX,
                                                 h.gs->shared_data->key_disp_ofs[0].ofsY});
    j.field("dialogFlg", app.dialogFlg);
    j.text("dialog", app.diaStr);
    // The help screen: the topic under the cursor and the page's scroll
    // position in units (24 a line; sys_menu_pha 1 while a page shows).
    j.field("help_sub_idx", app.help_sub_idx);
    j.field("help_idx_sta", app.help_idx_sta);
    // The item screen: tab, focus, list cursor and first visible entry, the
    // list itself, and the use it handed over (mode, item, member cursor,
    // the multi-use toggle and the use's wait).
    j.field("selGrp", app.selGrp);
    j.field("itemIdx", app.itemIdx);
    j.field("itemIdxSta", app.itemIdxSta);
    j.field("have_item_list_max", app.have_item_list_max);
    j.array("have_item_list",
            std::span(app.have_item_list.data(),
                      static_cast<size_t>(std::clamp<int32_t>(
                          app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size())))));
    j.field("item_use_mode", app.item_use_mode);
    j.field("use_item_num", app.use_item_num);
    j.field("selUse", app.selUse);
    j.field("max_use_mode", app.max_use_mode);
    j.field("use_item_wait_cnt", app.use_item_wait_cnt);
    // The skill screen: the member's element tabs, the caster handed to the
    // skill target window, and the status lists' flag.
    j.array("use_zoku_tbl",
            std::span(app.use_zoku_tbl.data(),
                      static_cast<size_t>(std::clamp<int32_t>(
                          app.use_zoku_max, 0, static_cast<int32_t>(app.use_zoku_tbl.size())))));
    j.field("use_zoku_max", app.use_zoku_max);
    j.field("use_item_chr", app.use_item_chr);
    j.field("show_skill_flg", app.show_skill_flg);
    // The equipment screen: the slot, the focus, the strongest-equipment
    // dialog and its choice (the candidates are have_item_list above).
    j.field("selEqu", app.selEqu);
    j.field("show_equ_sel", app.show_equ_sel);
    j.field("selOdr", app.selOdr);
    // The jewel board: the jewel in hand, its board position and turn, and
    // the placed list (count, cursor, first row, entries).
    j.field("jewel_sel_no", app.jewel_sel_no);
    j.field("jewel_sel_pos", app.jewel_sel_pos);
    j.field("jewel_type_rotate", app.jewel_type_rotate);
    j.field("mnuMax", app.mnuMax);
    j.field("menu_idx_start", app.menu_idx_start);
    j.array("shop_item_list",
            std::span(app.shop_item_list.data(),
                      static_cast<size_t>(std::clamp<int32_t>(
                          app.mnuMax, 0, static_cast<int32_t>(app.shop_item_list.size())))));
    // The shops: what the list is for, the flow's state, the quantity on the
    // cursor row and its total.
    j.field("shop_mode", app.shop_mode);
    j.field("shop_sel_flg", app.shop_sel_flg);
    j.field("shop_buy_num", app.shop_buy_num_list[static_cast<size_t>(std::clamp<int32_t>(
                                app.menu_csr, 0, static_cast<int32_t>(app.shop_buy_num_list.size()) - 1))]);
    j.field("shop_all_price", app.shop_all_price);
    // The synthesis counter's two picks (item, units set aside) and their
    // result; name entry's working name, its filled units and character set,
    // and the members' display names.
    j.rows("jewel_gousei_sozai_no", app.jewel_gousei_sozai_no);
    j.field("jewel_gousei_no", app.jewel_gousei_no);
    j.array("input_name", app.input_name);
    j.field("name_input_idx", app.name_input_idx);
    j.field("name_input_mode", app.name_input_mode);
    j.texts("ply_name_tbl", app.ply_name_tbl);
    // The formation screen: the grid cursor (line, rank), the held member's
    // cell and the formation in use.
    j.field("selPos", app.selPos);
    j.field("selSubPos", app.selSubPos);
    j.field("selCurPos", app.selCurPos);
    // The choice on screen, the busts, the banner and the conversation log.
    j.field("uin_cnt_copy", app.uin_cnt_copy);
    j.field("sel_idx", app.sel_idx);
    j.array("bupNum", app.bupNum);
    j.field("map_name_pha", app.map_name_pha);
    j.field("rireki_disp_flg", app.rireki_disp_flg);
    const auto logged = static_cast<size_t>(std::clamp<int32_t>(app.scr_keep_msg_idx, 0, 50));
    j.texts("scr_keep_msg", std::span(app.scr_keep_msg.data(), logged));
    // The battle: its number, background and opening, every combatant
    // with its kind (0 party, 1 enemy), monster (the character for the
    // party), area, HP, SP (real and shown) and flags, the action-time
    // queue and the random state.
    j.field("battle_flg", app.battle_flg);
    j.field("btl_pha", app.btl_pha);
    j.field("battle_num", app.scr_hensu[317]);
    j.field("btl_field", app.keep_btl_field);
    j.field("btl_kousei", app.btbg_kousei_tbl_idx);
    j.field("btl_opening", app.sensei_flg ? 1 : app.fuiuchi_flg ? 2 : 0);
    j.field("btl_esc_flg", app.btl_esc_flg);
    j.field("btl_short_cut_num", app.btl_short_cut_num);
    j.field("btl_ply_max", app.btl_ply_max);
    j.field("btl_emy_max", app.btl_emy_max);
    j.field("btl_chr_max", app.btl_chr_max);
    const auto fighters = static_cast<size_t>(std::clamp<int32_t>(app.btl_chr_max, 0, 11));
    const auto party = std::min(fighters, static_cast<size_t>(std::clamp<int32_t>(app.btl_ply_max, 0, 11)));
    std::array<int32_t, 11> kind{}, monster{};
    for (size_t c = 0; c < fighters; ++c) {
      kind[c] = c < party ? 0 : 1;
      const size_t e = c - party;
      monster[c] = c < party ? app.scr_hensu[269 + c] : e < app.btl_emy_no.size() ? app.btl_emy_no[e] : -1;
    }
    const auto in_fight = [&](const auto& a) { return std::span(a.data(), fighters); };
    j.array("btl_kind", std::span(kind.data(), fighters));
    j.array("btl_monster", std::span(monster.data(), fighters));
    j.array("btl_area", in_fight(app.btl_chr_area));
    j.array("btl_hp", in_fight(app.btl_chr_hp));
    j.array("btl_sp", in_fight(app.btl_chr_sp));
    // HP and SP as shown (they move as a damage number first shows; the
    // real ones above at the action's end).
    j.array("btl_hp_shown", in_fight(app.btl_chr_hp_write));
    j.array("btl_sp_shown", in_fight(app.btl_chr_sp_write));
    j.array("btl_flg", in_fight(app.btl_chr_flg));
    j.array("btl_flg2", in_fight(app.btl_chr_flg2));
    j.array("btl_que", in_fight(app.btl_act_que_tbl));
    j.array("btl_que_time", in_fight(app.btl_act_que_time_cnt));
    j.field("btl_act_stn_time", app.btl_act_stn_time);
    // Statuses and buffs: each combatant's status bits, its 31 duration
    // slots (checks passed, first check, sure end) and its speed, attack,
    // defence and mind buffs in percent.
    j.array("btl_stat", in_fight(app.btl_chr_stat));
    j.rows("btl_stat_counter", in_fight(app.btl_chr_stat_counter));
    j.rows("btl_stat_chk_start", in_fight(app.btl_stat_chk_start_cnt));
    j.rows("btl_stat_chk_max", in_fight(app.btl_stat_chk_max_cnt));
    std::array<std::array<int16_t, 4>, 11> buffs{};
    for (size_t c = 0; c < fighters; ++c)
      buffs[c] = {app.btl_chr_add_agl[c], app.btl_chr_add_str[c], app.btl_chr_add_def[c],
                  app.btl_chr_add_mnd[c]};
    j.rows("btl_buff", std::span(buffs.data(), fighters));
    // The item list of the battle's item command: each row's item and the
    // count held; the list cursor; and the texts queued over the
    // combatants (target, kind, value), the heal numbers among them.
    std::array<std::array<int32_t, 2>, std::tuple_size_v<decltype(app.have_item_list)>> items{};
    const auto rows = static_cast<size_t>(
        std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size())));
    for (size_t r = 0; r < rows; ++r) {
      const int32_t n = app.have_item_list[r];
      items[r] = {n,
                  n >= 0 && n < kItemCount ? app.scr_flg[static_cast<size_t>(save_flag::item_held(n))] : 0};
    }
    j.rows("btl_items", std::span(items.data(), rows));
    j.field("btl_item_cursor", app.itemIdx);
    std::array<std::array<int32_t, 3>, 200> texts{};
    size_t queued = 0;
    for (size_t i = 0; i < app.req_dam_tbl.size(); ++i) {
      const auto& r = app.req_dam_tbl[i];
      if (r[0] < 0) continue;
      texts[queued++] = {r[0], r[2], app.req_dam_tbl_num[i]};
    }
    j.rows("btl_dam_texts", std::span(texts.data(), queued));
    // The action under way, the message band's two lines, the battle's end
    // and what it has gathered so far.
    // The actor is the queue's head while its turn runs, -1 between turns.
    j.field("btl_actor", app.act_chr_flg ? static_cast<int32_t>(app.btl_act_que_tbl[0]) : -1);
    // The skills of the turns: each combatant's chosen skill (the one it
    // charges until its next turn), the skill of the action under way and
    // the action's animation (20 a blow, 24 a charge's preparation, 15 a
    // skill).
    j.array("btl_skill", in_fight(app.btl_chr_skill));
    j.field("btl_skill_now", app.skillIdxSta);
    j.field("btl_effect", app.btl_effect);
    std::array<int32_t, 11> alpha{};
    for (size_t c = 0; c < fighters; ++c) {
      const float v = app.btl_chr_alpha_now[c];
      alpha[c] = std::isfinite(v) ? static_cast<int32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 100)) : 0;
    }
    j.array("btl_alpha", std::span(alpha.data(), fighters));
    // The player's side of a turn: the command under the cursor, the area
    // under the target cursor, the targets chosen and auto battle.
    j.field("btl_command", app.selBtl);
    j.field("btl_target_area", app.area_check);
    j.array("btl_targets",
            std::span(app.btl_tag_set_tbl.data(),
                      static_cast<size_t>(std::clamp<int32_t>(
                          app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size())))));
    j.field("btl_auto", app.btl_auto_flg);
    j.texts("btl_msg_lines", std::array<std::string_view, 2>{app.btl_msg_log_tbl, app.btl_msg_log_tbl2});
    j.field("battle_end_flg", app.battle_end_flg);
    j.field("btl_get_exp", app.btl_get_exp);
    j.field("btl_get_exp_bonus", app.btl_get_exp_bonus);
    j.field("btl_get_gold", app.btl_get_gold);
    j.field("btl_get_gold_bonus", app.btl_get_gold_bonus);
    j.field("btl_get_skill_point", app.btl_get_skill_point);
    j.field("btl_get_skill_point_bonus", app.btl_get_skill_point_bonus);
    j.field("btl_get_item_cnt", app.get_item_cnt);
    j.array("btl_get_items", std::span(app.getItem.data(),
                                       static_cast<size_t>(std::clamp<int32_t>(
                                           app.get_item_cnt, 0, static_cast<int32_t>(app.getItem.size())))));
    // The result screen: its page and the wait before the count.
    j.field("result_phase", app.result_phase);
    j.field("result_wait", app.result_wait);
    // The points the battle has booked, the game over menu's cursors (its
    // rows, whether it is active, the resume confirmation and its Yes/No) and
    // a retried battle being built.
    j.field("btl_shouhi_agp_num", app.btl_shouhi_agp_num);
    j.field("selAsk", app.selAsk);
    j.field("q_active", app.q_active);
    j.field("q_active2", app.q_active2);
    j.field("q_selAsk", app.q_selAsk);
    j.field("btl_retry_flg", app.btl_retry_flg);
    j.array("srnd_state", std::array<int64_t, 4>{app.srnd_x, app.srnd_y, app.srnd_z, app.srnd_w});
    // Particle effects: the live count the slots wait on, the slots taken,
    // the effects running in the scene and those started so far.
    j.field("efe_live", h.gs->req_efe_idx);
    j.field("efe_slots_taken", h.gs->shared_data->effect_req_cnt);
    j.field("efe_running", static_cast<int64_t>(h.pf.particles.effect_count()));
    j.field("efe_started", static_cast<int64_t>(h.pf.particles.started()));
  }
  return j.finish();
}

}  // namespace game
