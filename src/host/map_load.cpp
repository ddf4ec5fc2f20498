#include "host/map_load.h"

#include "base/codes/field_grid.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/random_math.h"
#include "battle/rules/effects.h"
#include "data/tables/escape_tables.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "field/map/map_lookups.h"
#include "field/map/map_name.h"
#include "field/map/overlays.h"
#include "field/map/vehicles.h"
#include "field/map/views.h"
#include "field/puzzles/tama_draw.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "host/frame_host.h"
#include "host/image_sets.h"
#include "input/pad.h"
#include "script/battle_events.h"
#include "script/script_data.h"
#include "state/kept_chars.h"
#include "state/save_map.h"
#include "ui/cockpit.h"
#include "ui/menu.h"

namespace game {

namespace {

constexpr int32_t kLastStep = 14;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flg(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

int32_t map_of(GameLib& app) {
  return var(app, save_var::kMapNumber);
}
int32_t place_of(GameLib& app) {
  return var(app, save_var::kPlaceNumber);
}

// A saved game taken up again keeps the map's own state from the save.  A
// member switch arriving on his map (continue_flg 2) comes to that map
// like a warp: its work variables, encounters and special characters start
// as on any arrival, since the kept list belongs to the map he left.
bool continuing_saved_game(const GameLib& app) {
  return app.continue_flg == 1;
}

// The arrival of the airship on a world map, and the opening transition a
// script asked for.
void airship_and_opening(gameSystem& gs, GameLib& app, int32_t map) {
  if (world_map_chk(gs, app, map) == 0 && flg(app, 62) != 0) {
    app.air_ship_ofy = 96;
    flg(app, 62) = 0;
    flg(app, save_flag::kTravel) = static_cast<int8_t>(airship_typ_get(gs, app));
    flg(app, 58) = 0;
    if (flg(app, 53) == 3) {
      efe_set(gs, app, 11, 4, screen::kCentreX, screen::kCentreY, 0);
      flg(app, 53) = 0;
    }
  }
}

// The areas whose escape leads out by the entrance the party came in by
// remember that entrance (save variable 268) across map loads.
bool escape_by_entrance(int32_t area) {
  return area >= 0 && area < static_cast<int32_t>(map_escape_tbl.size()) &&
         map_escape_tbl[static_cast<size_t>(area)][0] == 9999;
}

// Step 12: one view following the controlled member, or two side by side.
void set_views(gameSystem& gs, GameLib& app) {
  const int32_t w = gs.screen_width, h = gs.screen_height;
  const int32_t cells_x = (w + grid::kCell - 1) / grid::kCell, cells_y = (h + grid::kCell - 1) / grid::kCell;
  if (var(app, 290) != 0) {
    v2_scr_cnt_set(gs, app, 1);
    for (int32_t i = 0; i < 2; ++i) {
      gctrl_v2_scr_data_set(gs, app, i, i, i * (w / 2), 0, (cells_x + 1) / 2, cells_y, w / 2, h);
      gctrl_v2_scr_stop_set(gs, app, i, app.scr_min_x, app.scr_min_y, app.scr_max_x, app.scr_max_y);
    }
  } else {
    gctrl_v2_scr_data_set(gs, app, 0, var(app, 1395), 0, 0, cells_x, cells_y, w, h);
    gctrl_v2_scr_stop_set(gs, app, 0, app.scr_min_x, app.scr_min_y, app.scr_max_x, app.scr_max_y);
  }
  gctrl_v2_scr_push(gs, app, 0);
}

void run_step(gameSystem& gs, GameLib& app, int32_t step) {
  const int32_t map = map_of(app), place = place_of(app);
  auto& task = gs.map_load_task;
  switch (step) {
    case 1:
      if (gs.coroutine_pha != 1) {
        run_step(gs, app, 7);
        task.step = 7;  // step 8 is next
        return;
      }
      if (map == app.fldNum && place == app.plaNum) {
        if (app.map_op_del_flg) run_step(gs, app, 3);
        task.step = 3;  // step 4 is next
        return;
      }
      app.map_put_size_x = app.map_cel_line_x =
          static_cast<int16_t>((gs.screen_width + grid::kCell - 1) / grid::kCell);
      app.map_put_size_y = static_cast<int16_t>((gs.screen_height + grid::kCell - 1) / grid::kCell);
      app.map_cel_size = grid::kCell;
      app.mini_map_put_size_x = app.mini_map_put_size_y =
          static_cast<int16_t>(world_map_chk(gs, app, map) == 0 ? 24 : 48);
      mov_yuka_chk_init(gs, app);
      app.enco_chk_flg = 0;
      gctrl_map_png_set(gs, app, map, place);
      return;
    case 2:
      map_emy_tbl_get(gs, app, map, place);
      app.fldNum = map;
      app.plaNum = place;
      return;
    case 3:
      char_font_set(gs, app, world_map_chk(gs, app, map) == 0 ? 0x20 : 0x40);
      app.map_op_del_flg = false;
      return;
    case 4:
      image_ptn_set_name_png(gs, app, "set", 0, {}, 0, 2, kNoPalette);
      return;
    case 5:
      image_ptn_set_name_png(gs, app, "set1", 12, {}, 0, 21, kNoPalette);
      tama_img_set(gs, app);
      return;
    case 6:
      map_chr_img_set2(gs, app, map);
      return;
    case 7:
      gs.coroutine_pha = 2;
      app.mapNum = map * 4 + place;
      gctrl_gchr_init(gs, app);
      gchr_init(gs, app);
      return;
    case 8:
    case 9:
      // Both script files at once: the common file and the map's, side by side.
      if (step == 8) return;
      scr_data_read(gs, app);
      efe_all_reset(gs, 0, 0);
      request_data_reset(gs);
      app.air_ship_ofy = 0;
      app.air_ship_addy = 0;
      airship_and_opening(gs, app, map);
      if (continuing_saved_game(app)) {
        if (flg(app, save_flag::kTravel) == 2) app.air_ship_ofy = 96;
        if (flg(app, 60) != 0) app.map_name_cancel = 1;
      }
      return;
    case 10:
      map_bgm_req_set(gs, app);
      if (continuing_saved_game(app)) {
        if (var(app, 310) == 0 && var(app, 1094) == 0 && var(app, 1106) >= 0 && var(app, 1106) <= 3)
          var(app, 310) = static_cast<int16_t>(srnd(app) % 4 + 1);
      } else {
        for (int32_t v = 100; v < 120; ++v) {
          if (app.niku_reset_cancel_flg != 0 && (v == 100 || v == 101)) continue;
          var(app, v) = 0;
        }
        app.encounter_init_flg = 1;
        var(app, 795) = 0;
        sp_chr_init(gs, app);
      }
      return;
    case 11:
      var(app, save_var::kMapState) = 0;
      app.mnuFlg = 0;
      app.selMnu = 0;
      app.map_rewrite_flg = 1;
      app.joy_wait = 8;
      app.map_effect_mode = 0;
      app.null_parts_map_num = static_cast<int16_t>(map);
      task.place_idx = place & 15;
      app.OldmapNum = app.mapNum;
      gctrl_map_ptn_tbl_get(gs, app, map, task.place_idx);
      map_ex_ptn_tbl_get(gs, app, map, task.place_idx);
      app.scr_min_x = app.scr_min_y = 0;
      app.scr_max_x = app.map_size_x * grid::kCell;
      app.scr_max_y = app.map_size_y * grid::kCell;
      return;
    case 12:
      set_views(gs, app);
      gctrl_map_height_get(gs, app, map, task.place_idx);
      return;
    case 13:
      gctrl_map_stop_get(gs, app, map, task.place_idx);
      gctrl_map_worp_get(gs, app, map, task.place_idx);
      app.map_scroll_hosei_flg = 1;
      if (flg(app, 60) != 0) {
        flg(app, 59) = 1;
        flg(app, 60) = 0;
      } else {
        flg(app, 59) = 0;
      }
      return;
    case 14:
      app.scr_btl_field = -1;
      screen_fill(gs, app, 0);
      map_name_chk(gs, app, var(app, save_var::kMapNameIndex));
      if (flg(app, 53) >= 2) {
        efe_set(gs, app, 11, 4, screen::kCentreX, screen::kCentreY, 0);
        flg(app, 53) = 0;
      }
      if (!escape_by_entrance(var(app, save_var::kMapNameIndex))) var(app, save_var::kMapChangeValue) = 0;
      app.niku_reset_cancel_flg = 0;
      btl_wait_jyoken_reset(gs, app);
      btl_eve_work_init(gs, app);
      cock_half_wait_init(gs, app);
      map_top_obj_init(gs, app);
      gs.coroutine_pha = 0;
      return;
    default:
      return;
  }
}

// What every step ends with: the resources the step let go of are released
// before the next step loads.
void release_after_step(gameSystem& gs) {
  gs.host.gsys.res_unload_req_flg = 1;
}

}  // namespace

void map_load_start(gameSystem& gs) {
  gs.map_load_task = {};
  gs.map_load_task.started_now = true;
  release_after_step(gs);
}

void map_load_step(gameSystem& gs) {
  auto& task = gs.map_load_task;
  // The frame that starts the task runs only its first step.
  if (task.started_now) {
    task.started_now = false;
    return;
  }
  if (gs.coroutine_pha == 0 || task.step >= kLastStep) return;
  ++task.step;
  run_step(gs, gs.app(), task.step);
  release_after_step(gs);
}

}  // namespace game
