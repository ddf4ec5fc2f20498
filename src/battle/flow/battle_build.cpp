/*
 * Runs one step of the battle build per call, chosen by app.gamPha; a handler does its work and
 * then names the phase that follows. The steps hand results on through GameLib: the first takes
 * the retry snapshot before any save variable changes, the reset step clears the old work before
 * it places the party, and the last reads the combatant counts and model places to start the
 * slide. The phase between the party models and the entrance is not handled here, so another step
 * must move it on. btl_init and btl_retry_data_init can also be called on their own, and the retry
 * flag decides how much btl_init keeps.
 */
#include "battle/flow/battle_build.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/flow/combatant_build.h"
#include "battle/flow/combatant_pass.h"
#include "battle/rules/battle_sound.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effects.h"
#include "battle/rules/message_log.h"
#include "battle/scene/battle_background.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/monster_group_tables.h"
#include "graphics/loading_marks.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "host/image_sets.h"
#include "platform/scene3d.h"
#include "script/busts.h"
#include "state/formation.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kShortCutWin = 16;     // a shortcut score from which the battle is won at once
constexpr int32_t kPartyModelSteps = 6;  // phase 75 loads one party slot a step
constexpr int32_t kEntranceTime = 8;     // steps of the slide into place
constexpr int32_t kLastBattleEntrance = 100;
constexpr float kEntranceOffset = 5.0f;  // how far off their places the combatants start
constexpr float kEntranceFov = 20.0f;
constexpr int32_t kNoSkill = -120;   // an enemy skill slot holding nothing
constexpr int16_t kPointItem = 434;  // a box that held points
constexpr int32_t kWideBorderSteps = 30;

// Returns a reference, so an assignment through var() changes the save array itself, not a copy.
int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[at(n)];
}

bool last_battle(int32_t battle) {
  return battle == 150 || battle == 160;
}

// The build's cover while it works: black, and the spinner turning.
void cover(gameSystem& gs, GameLib& app) {
  // The fill comes first, since the other order would paint over the spinner.
  screen_fill(gs, app, 0);
  draw_spinner(gs, app, app.sysTim);
}

// -------------------------------------------------------------- the phases

void leave_field(gameSystem& gs, GameLib& app) {
  gs.shared_data->sys_window_flg |= win::kBusy;
  gs.shared_data->key_spr_not_draw = 1;
  // Must come before battle_mode, which writes the map state and the screen fill flag: with a map
  // state of 0 the snapshot holds 0 while the live variable becomes 2. It also zeroes
  // btl_retry_flg, so the later steps treat this as a first attempt unless the flag is set again
  // after this point.
  btl_retry_data_init(app);
  ctl_img_free(gs, app);
  map_chr_img_free(gs, app);
  keep_read_tex_name_reset(gs);
  for (int32_t slot : {11, 49, 39}) image_delete(gs, app, slot);
  menu_bup_sub_img_del(gs, app);
  app_image_delate(gs, app);
  app.map_op_del_flg = true;
  gs.host.gsys.res_unload_req_flg = 1;
  // The battle is drawn unzoomed; the field's zoom comes back afterwards.
  if (gs.layer_zoom[1] != 1.0f) {
    // The zoom is saved before it is overwritten: 1.5 goes to bk_layer_zoom and the layer drops to
    // 1.0. A layer already at 1.0 skips both lines and leaves bk_layer_zoom with its earlier
    // value.
    app.bk_layer_zoom = gs.layer_zoom[1];
    gs.layer_zoom[1] = 1.0f;
  }
  gs.host.gsys.game_btl_flg = true;
  set_phase(app.gamPha, pha::kBattleImages);
}

void battle_mode(gameSystem& gs, GameLib& app) {
  app.jidou_muki = -1;
  // Only 0 is replaced; any other map state stays as it was.
  if (var(app, save_var::kMapState) == 0) var(app, save_var::kMapState) = 2;
  app.scr_flg[at(save_flag::kScreenFill)] = 0;
  app.ply_stat_draw_flg = 1;
  app.btl_pause_flg = 0;
  app.snow_btl_map_flg = false;
  app.sftKeyChg = soft::kNone;
  set_phase(app.gamPha, pha::kBattleBackdrop);
  // A retry skips this call; a first attempt makes it after the phase has already been moved on,
  // which is harmless to the order because btl_build_step does not look at the phase again in this
  // call.
  if (app.btl_retry_flg == 0) btl_chr_img_init(gs, app);
}

void background(gameSystem& gs, GameLib& app) {
  // Chooses the background and its layout and loads its sheet (a retry
  // keeps the first attempt's).
  btl_btbg_choice_set(gs, app);
  app.sftKeyChg2 = soft::kNone;
  gs.fillRectBtl = kWideBorderSteps;
  set_phase(app.gamPha, pha::kBattleReset);
}

void battle_work(gameSystem& gs, GameLib& app) {
  app.joy_wait = 3;
  gs.req_efe_idx = 0;
  app.map_rewrite_flg = 1;
  app.selBtl = btl_cmd::kAttack;
  app.selMnu = 0;
  app.btl_pha = bpha::kOpening;
  app.mnuFlg = 0;
  app.btl_mst_max = 0;
  app.worpWalk = 0;
  app.efe_draw_flg = 0;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  // Four members or fewer have no formation and get -1; with five or more the saved one is used.
  // player_max therefore has to be counted first.
  app.btl_jinkei_type = app.player_max >= 5 ? var(app, save_var::kFormation) : int16_t{-1};
  btl_init(gs, app);
  // Battles a script asks for with kind 0 or 2 cannot be fled.
  const int16_t kind = var(app, save_var::kFacilityKind);
  // The kind matters only while the state is non-zero: state 0 with kind 0 can be fled, state 1
  // with kind 1 too, but state 1 with kind 2 cannot. It is set after btl_init, so nothing cleared
  // there can undo it.
  app.btl_esc_flg = !(var(app, save_var::kFacilityState) != 0 && (kind == 0 || kind == 2));
  // Walks the party order and skips empty places. A position is stored under the order index k,
  // not under the character number c, and a negative area leaves the entry for k as it was.
  for (int32_t k = 0; k < save_var::kPartyOrderCount; ++k) {
    const int32_t c = btl_ply_chr_no(app, k);
    if (c < 0) continue;
    // The sixth member does not fight: its place is its own cell's, if any.
    const int32_t area =
        k < kBtlPlySlots ? btl_party_area_get(app, k) : party_cell_area(chr_party_cell(app, c));
    if (area >= 0) app.btl_chr_pos_dat[at(k)] = btl_chr_pos_dat_sub[at(area)];
  }
  set_phase(app.gamPha, pha::kBattleCharSet);
  app.btl_short_cut_num = 0;
  // party_models counts up from here; starting above 0 would cut its six steps short.
  app.ply_fbx_load_idx = 0;
}

void party_models(gameSystem& gs, GameLib& app) {
  char_font_set(gs, app, 0x10);
  // Calls one to five leave the count at 1 to 5 and stay in this phase; the sixth reaches 6,
  // clears the count and moves on.
  app.ply_fbx_load_idx += 1;
  if (app.ply_fbx_load_idx >= kPartyModelSteps) {
    app.ply_fbx_load_idx = 0;
    set_phase(app.gamPha, pha::kBattleCombatants);
  }
}

// Where combatant `i`'s model stands now: the model's place, or the noted
// one when it has no model.
Vec3 model_place(gameSystem& gs, const GameLib& app, int32_t i) {
  const platform::ObjectId o = model_object(gs, btl_chr_model_slot(app, i));
  if (o == 0) return app.btl_chr_def_trans[at(i)];
  const platform::V3 p = gs.host.pf.scene.position(o);
  return {p.x, p.y, p.z};
}

void entrance(gameSystem& gs, GameLib& app) {
  const int32_t battle = var(app, save_var::kFacilityParam);
  const bool short_cut = app.btl_short_cut_num >= kShortCutWin;
  // The clamps keep 0 <= ply_max <= chr_max <= kBtlChrSlots, so the loop below stays inside the
  // combatant arrays and i - ply_max is never negative for an enemy. The second clamp needs the
  // first one's result as its upper bound.
  const int32_t chr_max = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  const int32_t ply_max = std::clamp<int32_t>(app.btl_ply_max, 0, chr_max);

  set_phase(app.gamPha, pha::kBattle);
  // Runs ahead of the loop so that it cannot wipe the slide requests filed there.
  mov_rol_req_reset(app);
  app.btl_start_mov_wait = static_cast<int8_t>(kEntranceTime);
  if (last_battle(battle)) {
    app.btl_start_mov_wait = static_cast<int8_t>(kLastBattleEntrance);
    gs.cam_shake_flg = true;
    gs.cam_shake_time = 0;
  }
  // Comes last so that 0 wins over both the usual 8 steps and the 100 of a last battle. The camera
  // shake switched on above stays on even then.
  if (short_cut) app.btl_start_mov_wait = 0;

  if (!short_cut) {
    for (int32_t i = 0; i < chr_max; ++i) {
      const bool enemy = i >= ply_max;
      // The party of the last battles is already standing there.
      if (!enemy && last_battle(battle)) continue;
      const int32_t slot = btl_chr_model_slot(app, i);
      // Read before the model is shifted; read afterwards, the offset start would be taken for the
      // combatant's proper place.
      const Vec3 home = model_place(gs, app, i);
      app.btl_chr_def_trans[at(i)] = home;
      // Enemies start on the positive x side and the party on the negative. An enemy with home x 3
      // is put at 8 and slides back to 3; a party member with home x -3 starts at -8.
      const float dx = enemy ? kEntranceOffset : -kEntranceOffset;
      M_postTranslate2(gs, slot, home.x + dx, home.y, home.z);
      btl_chr_trans_req_set_sub(app, i, home, kEntranceFov, app.btl_start_mov_wait, 0, 0);
      const int32_t n = i - ply_max;
      // Party members and enemies beyond the enemy slots get -1, which fails the range test below
      // and keeps btl_emy_no from being read out of bounds.
      const int32_t mon = enemy && n < kBtlEmySlots ? app.btl_emy_no[at(n)] : -1;
      // These monsters' models face away: turn them round and mirror them.
      if (mon >= 20 && mon <= 23) {
        M_postRotate2(gs, slot, 0.0f, 180.0f, 0.0f);
        // A reference, so the negated z scale stays in btl_chr_scale for later users of the scale.
        // Running this twice on the same values would cancel the mirroring.
        auto& s = app.btl_chr_scale[at(i)];
        s[2] = -s[2];
        M_postScale(gs, slot, s[0], s[1], s[2]);
      }
    }
  }

  app._up = {0.0f, 1.0f, 0.0f};
  app.btl_gcam_type = -1;
  set_3d_camera(gs, app, 0, 0, 0, 0);
  app.kp_ye_cam = {};
  app.gcam_angle = 6.0f;
  app.gcam_angle_add = -0.01f;
  app.get_exp_late = 1;
  app.get_gold_late = 1;
  app.get_exp_late2 = 1;
  app.get_gold_late2 = 1;
  app.btl_start_mov = true;
  app.chr_move_flg = false;
  gs.player_move_flg = 0;
  btl_chr_icade_reset(gs, app);

  // Notes the field's music number before the battle's is requested, as the request may change
  // bgm_no.
  app.bk_bgm2 = gs.shared_data->bgm_no;
  const int32_t bgm = btl_bgm_no_get(battle);
  bgm_req(gs, app, bgm);
  // Narrowed to int8_t, so only music numbers up to 127 keep their value here.
  app.keep_bgm_no = static_cast<int8_t>(bgm);
}

// ------------------------------------------------------- the work reset

void clear_combatant(GameLib& app, size_t c) {
  app.btl_chr_ptn[c] = -1;
  app.btl_chr_hp[c] = 0;
  app.btl_chr_hp_write[c] = 0;
  app.btl_chr_hp_max[c] = 0;
  app.btl_chr_sp[c] = 0;
  app.btl_chr_sp_write[c] = 0;
  app.btl_chr_sp_max[c] = 0;
  app.btl_chr_str[c] = 0;
  app.btl_chr_str2[c] = 0;
  app.btl_chr_atk2[c] = 0;
  app.btl_chr_def[c] = 0;
  app.btl_chr_def2[c] = 0;
  app.btl_chr_vit[c] = 0;
  app.btl_chr_agl[c] = 0;
  app.btl_chr_agl2[c] = 0;
  app.btl_chr_mnd[c] = 0;
  app.btl_chr_mnd2[c] = 0;
  app.btl_chr_mdef[c] = 0;
  app.btl_chr_mdef2[c] = 0;
  app.btl_chr_str_keep[c] = 0;
  app.btl_chr_def_keep[c] = 0;
  app.btl_chr_mnd_keep[c] = 0;
  app.btl_chr_mdef_keep[c] = 0;
  app.btl_chr_agl_keep[c] = 0;
  app.btl_chr_stat[c] = 0;
  app.btl_chr_size[c] = 0;
  app.btl_chr_area[c] = 0;
  app.btl_chr_pos[c] = 0;
  app.btl_chr_move_x[c] = 0;
  app.btl_chr_move_y[c] = 0;
  app.btl_chr_keep_move_x[c] = 0;
  app.btl_chr_keep_move_y[c] = 0;
  app.btl_chr_move_req_pos[c] = {0, 0};
  app.btl_chr_move_req_mode[c] = {-1, 0, 0, 0};
  app.btl_chr_req_mov_dat[c] = {-1, 0, 0};
  app.btl_chr_ptn_chg[c] = -1;
  app.btl_act_que_time_cnt[c] = 0;
  // 0 is also a valid combatant index: the event rules compare entry 0 of this queue with a
  // combatant's number. A cleared queue thus reads as combatant 0 and must be filled before it is
  // used.
  app.btl_act_que_tbl[c] = 0;
  // A rule for every p-th turn tests turn % p == 0, which 0 satisfies for any non-zero p, so such
  // a rule matches an acting enemy whose count has not moved yet.
  app.btl_chr_turn[c] = 0;
  app.btl_ref_draw_time[c] = 0;
  app.btl_chr_vector[c] = 0;
  app.over_kill_num[c] = 0;
  app.renkei_atk_chr_idx[c] = 0;
  app.skl_count[c] = 0;
  app.btl_chr_ptn_chg_req[c] = -1;
  app.edri_efe_buf_keep[c] = -1;
  btl_chr_clear(app, static_cast<int32_t>(c));
  app.btl_chr_flg2[c] = 0;
  app.btl_chr_flg3[c] = 0;
  app.nor_atk_hit_flg[c] = false;
  app.nor_atk_cri_flg[c] = false;
  app.renkei_atk_hit_flg[c] = false;
  app.renkei_atk_clr_flg[c] = false;
  app.btl_chr_rijene_per[c] = 0;
  app.btl_chr_mrijene_per[c] = 0;
  // One in each part, unlike the zeros around it.
  app.btl_chr_col[c] = {1.0f, 1.0f, 1.0f};
  app.now_ani_ptn_idx[c] = 0;
  app.btl_chr_skill[c] = 0;
  app.btl_chr_skill_tag[c] = 0;
  app.dam_keep_tbl[c] = 0;
  // Where it stood and what it looked like: an empty slot keeps nothing of
  // the last battle's combatant.
  app.btl_chr_cen_x[c] = 0;
  app.btl_chr_cen_y[c] = 0;
  app.btl_chr_down_x[c] = 0;
  app.btl_chr_down_y[c] = 0;
  app.btl_chr_top_y[c] = 0;
  app.btl_chr_width[c] = 0;
  app.btl_chr_height[c] = 0;
  app.btl_chr_pos_ofsz[c] = 0;
  app.btl_chr_img_no[c] = 0;
  app.btl_chr_col_no[c] = 0;
  app.btl_chr_img_idx[c] = 0;
  app.btl_chr_add_agl3[c] = 0;
  app.btl_act_que_tbl_back[c] = 0;
  app.keep_act_que_tbl[c] = {0, 0};
}

void clear_party_work(gameSystem& gs, GameLib& app) {
  for (auto& row : app.lvup_cnt) row.fill(0);
  for (auto& row : app.lvup_ani) row.fill(0);
  for (int32_t k = 0; k < kBtlPlySlots; ++k) {
    const size_t p = at(k);
    // Not a clear: this notes which character holds each fighting place as the battle starts.
    app.keep_chr_narabi[p] = static_cast<int8_t>(btl_ply_chr_no(app, k));
    app.kabau_target_idx[p] = 0;
    app.kabau_dam_draw_wait[p] = 0;
    gs.shared_data->non_draw_count[p] = {0, 0};
    app.guilty_amr_cnt[p] = 0;
    app.kasan_sp_num[p] = 0;
    app.btl_chr_jskill_per[p].fill(0);
    app.btl_chr_ofs_x[p] = 0;
    app.btl_chr_ofs_y[p] = 0;
    app.auto_brain_hosei_chk[p] = 0;
  }
  app.stan_skill_list.fill(0);
  app.stan_skill_list_idx = 0;
  app.use_zoku_tbl.fill(0);
  app.use_zoku_max = 0;
}

void clear_enemy_work(GameLib& app, bool retry) {
  for (int32_t n = 0; n < kBtlEmySlots; ++n) {
    const size_t e = at(n);
    app.btl_emy_skill[e].fill(kNoSkill);
    // Indexed by enemy slot, not by combatant slot, as in the event check. That check asks for a
    // value of at least the rule's parameter, so -1 fails even a parameter of 0, where a cleared 0
    // would pass.
    app.btl_chr_death_turn[e] = -1;
    app.emy_req_use_item[e] = -1;
    app.skill_fore_use_flg[e] = 0;
    app.btl_emy_atk_tag[e] = 0;
    app.takara_spd[e] = 0;
    app.takara_item_idx[e] = -1;
    app.takara_kara_flg[e] = false;
    // The _kp pair outlives a retry, while the working pair above is reset either way. On a retry
    // a kept item 12 stays 12, but a kept 434 becomes 0; a first attempt sets every kept item to
    // -1.
    if (!retry) {
      app.takara_item_idx_kp[e] = -1;
      app.takara_kara_flg_kp[e] = false;
    } else if (app.takara_item_idx_kp[e] == kPointItem) {
      app.takara_item_idx_kp[e] = 0;
    }
    app.dam_bar_write_flg[e] = false;
    app.dam_tenmetu_flg[e] = false;
    app.steal_end_chk[e].fill(false);
    app.btl_mon_name[e].clear();
    app.btl_emy_pos_ofs[e] = {0, 0};
    app.stat_icon_draw_time[e] = 0;
    app.btl_emy_lv[e] = 0;
    app.btl_emy_no[e] = 0;
    app.btl_mst_thk[e] = 0;
    app.btl_mst_tag_thk[e] = 0;
    app.btl_mst_zoku[e] = 0;
    app.btl_mst_skl_tbl_no[e] = 0;
    // A stale mark would make a box in this slot fall without its
    // treasure, or never open.
    app.kibako_open_chr_flg[e] = false;
    app.tokkou_exec_idx[e] = -1;
  }
}

void clear_requests(gameSystem& gs, GameLib& app) {
  for (auto& row : app.req_dam_tbl) {
    // The whole row is zeroed first; the other way round, the -1 in fields 0, 3 and 6 would be
    // lost.
    row.fill(0);
    row[0] = row[3] = row[6] = -1;
  }
  app.req_dam_tbl_num.fill(0);
  app.dam_req_idx_max = 0;
  app.btl_tag_set_tbl.fill(-1);
  app.tag_set_idx_max = 0;
  app.btl_chr_tag_area_flg.fill(false);
  for (auto& row : app.btl_dam_moji) {
    for (auto& digits : row) digits.fill(0);
  }
  for (auto& p : app.ran_move_tag_pos) p = {-1, -1};
  app.ran_move_wait.fill(0);
  dam_sound_reset(gs, app);
  btl_chr_motion_req_reset(app);
  btl_msg_log_clear(gs, app);
  efe_all_reset(gs, 0, 0);
}

void clear_scalars(GameLib& app, bool retry) {
  // The last battle's counts, rewards, flags and its last action's work go
  // whole; what is left here starts at something the records do not.
  battle_action_reset(app);
  battle_run_reset(app);
  // These values must follow the two resets above, which could otherwise overwrite them.
  app.btlaniTime2 = 0;
  app.btl_act_stn_time = 1;
  app.draw_req_alpha = 100;
  app.battle_flg = true;
  app.btl_com_dat = btl_act::kNone;
  app.btl_effect = btl_anim::kNone;
  for (auto& row : app.time_stop_data) row = {-1, -1, 0, 0};
  // Both resets above also run on a retry, so whatever a retry has to replay must stay out of them
  // and be cleared under this test, like these two flags.
  if (!retry) {
    app.sensei_flg = false;
    app.fuiuchi_flg = false;
  }
}

}  // namespace

// ----------------------------------------------------------------- public

void btl_build_step(gameSystem& gs, GameLib& app) {
  // The phase is read once, so a handler that moves it on does not start the next step in the same
  // call. The entrance step still draws the cover although it has already set the battle phase.
  switch (app.gamPha) {
    case pha::kBattleBuild:
      leave_field(gs, app);
      break;
    case pha::kBattleImages:
      battle_mode(gs, app);
      break;
    case pha::kBattleBackdrop:
      background(gs, app);
      break;
    case pha::kBattleReset:
      battle_work(gs, app);
      break;
    case pha::kBattleCharSet:
      party_models(gs, app);
      break;
    case pha::kBattleCameras:
      entrance(gs, app);
      break;
    default:
      return;
  }
  cover(gs, app);
}

void btl_init(gameSystem& gs, GameLib& app) {
  const bool retry = app.btl_retry_flg != 0;
  // A battle begins holding no marks: any an earlier one left are ended, not
  // forgotten, or they would loop on unseen.
  btl_held_effects_end(gs, app);
  // Goes over every slot there is, not just those in use, so a smaller battle leaves no remains of
  // a larger one in the upper slots.
  for (int32_t c = 0; c < kBtlChrSlots; ++c) clear_combatant(app, at(c));
  clear_party_work(gs, app);
  clear_enemy_work(app, retry);

  app.area_emy_idx_tbl.fill(-1);
  app.btbg_act_koma.fill(0);
  // The event check skips a rule whose btl_mon_ev_chk mark is set, so a leftover mark would
  // silence that rule for the whole battle. Counts and marks go on a retry too, which lets the
  // same events fire again.
  for (auto& row : app.btl_mon_ev_cnt) row.fill(0);
  for (auto& row : app.btl_mon_ev_chk) row.fill(false);
  for (auto& row : app.btl_get_skill) row.fill(0);
  app.get_skill_tbl_idx.fill(0);
  for (auto& row : app.monster_dat_tbl) row.fill(0);

  clear_requests(gs, app);
  clear_scalars(app, retry);
}

// Overwrites the previous snapshot, so call it only while the save arrays still hold their values
// from before the battle.
void btl_retry_data_init(GameLib& app) {
  app.mem_flg_btl = app.scr_flg;
  app.mem_hensu_btl = app.scr_hensu;
  app.btl_retry_flg = 0;
  app.mem_scr_btl_field = app.scr_btl_field;
}

}  // namespace game
