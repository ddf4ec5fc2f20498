/*
 * Loads and releases the fixed groups of pictures by handing pattern sets and slot numbers to the
 * picture loaders. char_font_set picks groups by bit, and the pause cycle uses it again:
 * map_img_free gives the pictures and the font up, then map_img_set brings them back stage by
 * stage. Both look at the current game phase and handle the field's pictures only in the field
 * phase. The map number comes from the save variables, so these must be valid before a field
 * reload.
 */
#include "host/image_sets.h"

#include <array>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/draw_work.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "battle/scene/battle_models.h"
#include "data/tables/char_ptn_tables.h"
#include "data/tables/host_tables.h"
#include "data/tables/map_display_tables.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "field/map/map_lookups.h"
#include "graphics/font.h"
#include "graphics/pictures.h"
#include "graphics/textures.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kSysTexCount = 11;  // system textures 0-10, the pad's pictures

int32_t current_map(const GameLib& app) {
  return app.scr_hensu[save_var::kMapNumber];
}

// The menu bust sheets of characters 0-4, in character order.
constexpr std::array<const PtnSet*, 5> kMenuBusts{&st_bup00_set, &st_bup01_set, &st_bup02_set, &st_bup03_set,
                                                  &st_bup04_set};
// The kind of the overlay area of a map: the first element of its row of
// the field's area table (maps 1-32); -1, none, for the world maps.
int32_t top_obj_make_area_kind(GameLib&, int32_t map) {
  // Maps count from 1 and rows from 0, so map 1 reads row 0. Zero, negative numbers, maps past the
  // table and empty rows all give -1.
  if (map < 1 || map > static_cast<int32_t>(top_obj_make_area_tbl.size())) return -1;
  const auto row = top_obj_make_area_tbl[static_cast<size_t>(map - 1)];
  return row.empty() ? -1 : row[0];
}

}  // namespace

// ------------------------------------------------------------------- busts

void menu_bup_img_set(gameSystem& gs, GameLib& app) {
  for (const PtnSet* set : kMenuBusts) image_ptn_set_list(gs, app, *set);
}

void menu_bup_img_reset(gameSystem& gs, GameLib& app) {
  const int32_t c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + 5)];
  // The save variable is used as an index, so it is checked against the table at both ends first.
  if (c >= 0 && c < static_cast<int32_t>(kMenuBusts.size()))
    image_ptn_set_list(gs, app, *kMenuBusts[static_cast<size_t>(c)]);
}

// ---------------------------------------------------------------- releases

void map_chr_img_free(gameSystem& gs, GameLib&) {
  for (int32_t slot : {0, 12, 13, 14, 15, 16}) Iimage_free(gs, slot);
}

void app_image_load(gameSystem& gs, GameLib&) {
  for (int32_t i = 0; i < kSysTexCount; ++i) image_set_tbl(gs, i);
}

void app_image_delate(gameSystem& gs, GameLib&) {
  auto& tex = gs.shared_data->sys_tex_font;
  for (size_t i = 0; i < static_cast<size_t>(kSysTexCount); ++i) {
    if (tex[i] != -1) deleteTexture2(gs, tex[i]);
    // The -1 keeps a second call from deleting the same texture again.
    tex[i] = -1;
  }
  image_release_request(gs);
}

// ------------------------------------------------------------ fixed groups

namespace {

// The interface sheets every screen draws from.
void interface_sheets(gameSystem& gs, GameLib& app) {
  image_ptn_set_list(gs, app, sys00_set);
  image_ptn_set_list(gs, app, gs.japan ? sys01_set : e_sys01_set);
  image_ptn_set_list(gs, app, sys03_set);
}

void resident_sets(gameSystem& gs, GameLib& app) {
  image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
  interface_sheets(gs, app);
}

void system_textures(gameSystem& gs) {
  app_image_load(gs, gs.app());
}

void clouds(gameSystem& gs, GameLib& app, bool world) {
  if (world) {
    image_ptn_set_name_png(gs, app, "set1", 11, {}, -1, 22, kNoPalette);
    image_ptn_set_list(gs, app, kumo01_set);
  } else {
    image_ptn_set_name_png(gs, app, "set1", 11, {}, -1, 20, kNoPalette);
    const int32_t kind = top_obj_make_area_kind(app, current_map(app));
    // Kinds 2 and 3 share one cloud set; any other kind, and -1 for a map without an area, gets
    // the default set.
    image_ptn_set_list(gs, app, kind == 2 || kind == 3 ? kumo02_set : kumo00_set);
  }
  // While this flag is set, a cloud load also brings back the set of slot 39, one bust and the
  // pad's textures. The flag is read here but not cleared.
  if (app.map_op_del_flg) {
    image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
    menu_bup_img_reset(gs, app);
    system_textures(gs);
  }
}

}  // namespace

// The bits are independent and can be combined: 0x21 loads the resident sets and then the world
// map's clouds.
void char_font_set(gameSystem& gs, GameLib& app, int32_t flg) {
  if (flg & 1) {
    resident_sets(gs, app);
    // The map is drawn in cells of 60, as many as cover the screen.
    app.map_cel_size = grid::kCell;
    // The division rounds up so that a partly visible cell is counted too: with cells of 60 a
    // width of 960 gives 16, and 1000 gives 17.
    app.map_put_size_x = static_cast<int16_t>((gs.screen_width + grid::kCell - 1) / grid::kCell);
    app.map_cel_line_x = app.map_put_size_x;
    app.map_put_size_y = static_cast<int16_t>((gs.screen_height + grid::kCell - 1) / grid::kCell);
    mov_yuka_chk_init(gs, app);
    system_textures(gs);
    menu_bup_img_set(gs, app);
  }
  if (flg & 0x10) {
    gs.shared_data->cut_cen_idx = 0;
    // Raised just for the model load below and dropped right after it, so that later loads do not
    // run under it.
    app.cut_cen_data_flg = true;
    btl_chr_fbx_road_idx(gs, app, 0, app.ply_fbx_load_idx);
    app.cut_cen_data_flg = false;
  }
  if (flg & 2) {
    // Every character image starts on its own pattern set; the leader's is
    // the party sheet's first member.
    for (size_t j = 1; j < app.image_ptn.size() && j < chr_ptn_idx_tbl.size(); ++j)
      app.image_ptn[j] = chr_ptn_idx_tbl[j][0];
    // This must follow the loop, which has just written entry 1 from the table. Entry 0 is not
    // touched.
    app.image_ptn[1] = 50;
  }
  if (flg & 0x20) clouds(gs, app, true);
  if (flg & 0x40) clouds(gs, app, false);
}

// -------------------------------------------------------------- pause cycle

void map_img_free(gameSystem& gs) {
  GameLib& app = gs.app();
  const bool field = app.gamPha == pha::kField;
  for (int32_t slot : {39, 48, 44, 59}) image_delete(gs, app, slot);
  if (field) app_image_delate(gs, app);
  for (int32_t slot : {35, 36, 46, 47, 56}) image_delete(gs, app, slot);
  if (field) {
    for (int32_t slot : {0, 12, 11, 49, 51, 50}) image_delete(gs, app, slot);
  }
  // The font goes, and its atlas with it.
  gs.host.pf.font.release();
  // The released font must not be reached through its old pointer or texture number, so both are
  // cleared with it. Stage 1 of the reload sets the font up again.
  gs.tex_font_res[0] = nullptr;
  gs.tex_tbl[kFontTexSlot] = 0;
  app.reset_cnt = 0;
  image_release_request(gs);
}

// A known stage does its work within one call and returns true, also when the phase is not the
// field and there is little or nothing to load.
bool map_img_set(gameSystem& gs, int stage) {
  GameLib& app = gs.app();
  const bool field = app.gamPha == pha::kField;
  bool done = true;
  switch (stage) {
    case Def::IMG_MAP_SET_FONT:
      tex_font_init(gs);
      break;
    case Def::IMG_MAP_SET_JYOU:
      interface_sheets(gs, app);
      image_ptn_set_name_png(gs, app, "set1", 39, {}, -1, 27, kNoPalette);
      if (field) system_textures(gs);
      menu_bup_img_set(gs, app);
      break;
    case Def::IMG_MAP_SET_HIJYOU:
      if (field) {
        const int32_t map = current_map(app);
        map_chr_img_set(gs, app, map);
        // A zero from world_map_chk selects the world map's clouds, anything else the field's.
        char_font_set(gs, app, world_map_chk(gs, app, map) == 0 ? 0x20 : 0x40);
        gctrl_map_png_set(gs, app, map, app.scr_hensu[save_var::kPlaceNumber]);
      }
      break;
    default:
      done = false;
      break;
  }
  image_release_request(gs);
  // The count goes up only when the stage is unknown, because a finished stage ends the test
  // before the increment. Nine such calls return false; the tenth returns true and starts the
  // count over, so a caller waiting on it cannot hang.
  if (done || ++app.reset_cnt >= 10) {
    app.reset_cnt = 0;
    return true;
  }
  return false;
}

// ------------------------------------------------------ offered, not called

namespace {
// The older map pictures' tables: walk bytes per map (map - 1) and the
// overlay patterns of slot 29.  The sample world has no such pictures.
constexpr std::array<std::array<int8_t, 2>, 0> trwTbl{};
constexpr std::array<int16_t, 0> map_ex_ptn{};
constexpr int32_t kMapPictureSlot = 42;
constexpr int32_t kMapOverlaySlot = 29;
constexpr int32_t kMapOverlayBase = 1417;
}  // namespace

void map_png_set(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal) {
  map_png_set_tbl(gs, app, map_num, map_pal, trwTbl, map_ex_ptn);
}

void map_png_set_tbl(gameSystem& gs, GameLib& app, int32_t map_num, int32_t map_pal,
                     std::span<const std::array<int8_t, 2>> trw_tbl, std::span<const int16_t> ex_ptn) {
  const int32_t pal = map_pal < 0 ? kNoPalette : map_pal;
  gs.game_q_save_wait = 3;
  image_ptn_set_name(gs, app, "set1", kMapPictureSlot, {}, -1, map_num + 9999, pal);
  // The value 255 does not fit a signed byte and is stored as -1, so a reader of trwWlk must
  // compare with that.
  app.trwWlk = {static_cast<int8_t>(255), static_cast<int8_t>(255)};
  // Returning here keeps the row index below from going negative. Map 5 uses picture number 10004
  // for slot 42, row 4 of the walk table and number 10003 for slot 29.
  if (map_num <= 0) return;
  if (static_cast<size_t>(map_num - 1) < trw_tbl.size())
    app.trwWlk = trw_tbl[static_cast<size_t>(map_num - 1)];
  image_ptn_set_name(gs, app, "set1", kMapOverlaySlot, ex_ptn, kMapOverlayBase, map_num + 9998, pal);
}

}  // namespace game
