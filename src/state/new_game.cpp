#include "state/new_game.h"

#include <string>

#include "data/option_texts.h"
#include "data/text_tables.h"
#include "host/frame_host.h"
#include "host/game_system.h"
#include "host/host.h"
#include "input/keymask.h"
#include "state/record.h"
#include "state/save_check.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

}  // namespace

void game_data_init(gameSystem& gs, GameLib& app) {
  app.plyIdx = 0;
  app.scr_flg.fill(0);
  app.scr_hensu.fill(0);
  sint_set(app, app.scr_hensu, save_var::kGold, 300);
  for (int c = 0; c < 8; ++c) {
    var(app, save_var::kWeapon + c) = -1;
    var(app, save_var::kArmour + c) = -1;
    var(app, save_var::kBoard + c) = -1;
    var(app, 848 + c) = -1;   // the fourth equipment slot
    var(app, 800 + c) = 400;  // battle-skill gauge
    var(app, 1014 + c) = 2;
  }
  for (int c = 0; c < 5; ++c) {
    app.ply_name_tbl[static_cast<size_t>(c)] =
        std::string(gs.japan ? chr_name_tbl[static_cast<size_t>(c)] : e_chr_name_tbl[static_cast<size_t>(c)]);
  }
  var(app, 275) = 9999;
  var(app, 293) = 9999;
  var(app, save_var::kMapNumber) = 0;
  app.scr_flg[save_flag::kDifficulty] = 1;
  app.sys_save[sys_byte::kDifficulty] = 1;
  sys_save_write(gs, app);
  var(app, save_var::kMapNameIndex) = 0;
  var(app, 1114) = 0;
  var(app, save_var::kWarpVisited) = static_cast<int16_t>(var(app, save_var::kWarpVisited) | 2);
  for (int i = 0; i < 6; ++i) var(app, save_var::kPartyOrder + i) = -1;
  var(app, save_var::kPartyOrder) = 0;
  app.encounter_init_flg = 1;
  var(app, 88) = 99;
  var(app, 98) = -1;
  var(app, 794) = 113;
  app.scr_flg[60] = 1;
  app.scr_flg[180] = 1;
  app.scr_flg[177] = 1;
  app.keep_data_chk_start = 1;
  app.scr_flg[185] = app.sys_save[sys_byte::kReviewDone] != 0 ? 1 : 0;
}

void game_load(gameSystem& gs, GameLib& app, int32_t slot) {
  if (slot < 0 || slot > 3) return;
  app.scr_flg.fill(0);
  app.mem_flg.fill(0);
  app.scr_hensu.fill(0);
  app.mem_hensu.fill(0);
  const int n = getRecord(gs, app, slot + 2, app.any_buff, record::kSlotBytes);
  if (n == record::kSlotBytes) {
    slot_record_unpack(std::span<const int8_t>(app.any_buff.data(), record::kSlotBytes), app.scr_flg,
                       app.scr_hensu);
    save_data_check(app);  // a damaged record never reaches the game as it is
  }
  app.scr_flg[185] = app.sys_save[sys_byte::kReviewDone] != 0 ? 1 : 0;
  if (slot == 3) {
    app.mem_flg = app.scr_flg;
    app.mem_hensu = app.scr_hensu;
  }
  load_set(gs, app, slot == 3);
  app.game_load_flg = 1;
  app.bk_layer_zoom = 0;
  gs.game_q_save_flg = 1;
}

void load_set(gameSystem& gs, GameLib& app, bool q) {
  app.continue_flg = 1;
  app.fldNum = app.plaNum = -1;
  app.gamPha = 11;
  app.mini_map_pos = 255;
  app.mini_map_wait = 0;
  app.mem_flg = app.scr_flg;
  app.mem_hensu = app.scr_hensu;
  app.title_jump = 0;
  app.btl_jump = 0;
  app.sftKeyChg = app.sftKeyChg2 = 0;
  app.image_ptn[1] = static_cast<int16_t>(var(app, save_var::kPartyOrder) + 50);
  app.suspendTime = 0;
  app.map_name_cancel = 0;
  app.map_name_idx = -1;
  app.battle_flg = false;
  app.startGameTime = currentTimeMillis(gs.host);
  if (!q) {
    app.sys_save[sys_byte::kLastSlot] = static_cast<int8_t>(app.menu_sel);
    sys_save_write(gs, app);
    if (app.bk_gamPha == 34) app.bk_gamPha = 21;
  }
  app.sys_save[sys_byte::kDifficulty] = app.scr_flg[save_flag::kDifficulty];
  app.debComIdx = 0;
  app.keep_data_chk_start = 1;
}

int32_t quick_save_chk(const GameLib& app) {
  return app.sys_save[sys_byte::kContinueExists] != 0 ? 1 : 0;
}

void save_item_make(gameSystem& gs, GameLib& app) {
  std::array<int8_t, 2000> flg{};
  std::array<int16_t, 2000> hensu{};
  for (int s = 0; s < 3; ++s) {
    auto& sum = app.sav_tmp_dat[static_cast<size_t>(s)];
    app.menu_one_page_data[static_cast<size_t>(s)] = "DATA." + std::to_string(s + 1);
    const int n = getRecord(gs, app, s + 2, app.any_buff, record::kSlotBytes);
    if (n < 1) {
      sum[0] = 0;
      sum[1] = kMapNameNoData;
      sum[88] = 1;
      continue;
    }
    slot_record_unpack(std::span<const int8_t>(app.any_buff.data(), record::kSlotBytes), flg, hensu);
    auto h = [&](int i) { return hensu[static_cast<size_t>(i)]; };
    sum[0] = static_cast<int16_t>(1 + 2 * (h(save_var::kClearMark) & 3));
    sum[1] = static_cast<int8_t>(h(save_var::kMapNameIndex));
    sum[2] = h(save_var::kPlayTimeHours);
    sum[3] = static_cast<int16_t>(h(save_var::kPlayTimeSeconds) / 60);
    sum[4] = static_cast<int16_t>(h(save_var::kPlayTimeSeconds) % 60);
    sum[5] = h(save_var::kStoryProgress);
    sum[6] = h(save_var::kGold);
    sum[7] = h(save_var::kGold + 1);
    sum[88] = flg[save_flag::kDifficulty];
    sum[113] = h(save_var::kMedals);
    for (int i = 0; i < 6; ++i) {
      const int c = h(save_var::kPartyOrder + i);
      sum[static_cast<size_t>(8 + i)] = static_cast<int16_t>(c);
      if (c < 0 || c > 5) continue;
      sum[static_cast<size_t>(16 + i)] = h(save_var::kLevel + c);
      sum[static_cast<size_t>(24 + 2 * i)] = h(394 + 2 * c);
      sum[static_cast<size_t>(25 + 2 * i)] = h(395 + 2 * c);
      sum[static_cast<size_t>(40 + i)] = h(save_var::kMp + c);
      sum[static_cast<size_t>(48 + i)] = h(856 + c);
      const int64_t hp_max = int64_t{sint_get(app, hensu, 410 + 2 * c)} + sint_get(app, hensu, 562 + 2 * c) +
                             sint_get(app, hensu, 746 + 2 * c);
      sum[static_cast<size_t>(56 + 2 * i)] = static_cast<int16_t>(hp_max & 0xFFFF);
      sum[static_cast<size_t>(57 + 2 * i)] = static_cast<int16_t>((hp_max >> 16) & 0xFFFF);
      sum[static_cast<size_t>(72 + i)] = static_cast<int16_t>(h(434 + c) + h(578 + c) + h(762 + c));
      sum[static_cast<size_t>(80 + i)] = h(800 + c);
    }
  }
}

}  // namespace game
