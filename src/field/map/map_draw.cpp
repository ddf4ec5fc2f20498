/*
 * Draws the map one layer at a time by cutting cells from two tile sheets. gctrl_scr_map_write
 * takes the camera position, adds the shake and hands both to gctrl_map_write, which walks the
 * grid column by column, picks and animates the part of each cell and passes the clipped piece to
 * the ground or upper sheet routine. The ground pass also moves the camera, so it has to come
 * first in a frame for the layers to line up. Cells outside the player's scroll-stop area show a
 * substitute tile on the ground layer and nothing on the upper ones.
 */
#include "field/map/map_draw.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "data/tables/map_display_tables.h"
#include "field/map/camera.h"
#include "field/map/floors.h"
#include "field/map/overlays.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kShakeEffect = 7;  // the screen effect that shakes the map
constexpr int32_t kCellTable = 250;  // cells the map tables hold each way

// Rounds down where C++ cuts towards 0: a camera at -30 gives cell -1, not 0, which keeps the
// offset inside the first tile at 30 instead of -30.
int32_t floor_div(int32_t a, int32_t b) {
  const int32_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t current_map(const GameLib& app) {
  return app.scr_hensu[save_var::kMapNumber];
}

bool map_ok(int32_t map) {
  return map >= 0 && map < kMapCount;
}

// The field counts as zoomed while its camera layer is scaled or the
// normal-zoom flag is up: the grid then reaches further round the view.
bool field_zoomed(const gameSystem& gs) {
  return gs.layer_zoom[1] != 1.0f || gs.zoom_normal_flg != 0;
}

// The scroll-stop area the player stands in.
int32_t player_area(gameSystem& gs, GameLib& app) {
  const int32_t p = app.plyIdx;
  // Without a valid player slot the view is treated as area 0.
  if (p < 0 || static_cast<size_t>(p) >= app.gchr_x.size()) return 0;
  const auto s = static_cast<size_t>(p);
  return map_stop_area_chk(gs, app, app.gchr_x[s], app.gchr_y[s]);
}

// The tile drawn outside the active area while the player is in `area`.
int32_t area_tile(const GameLib& app, int32_t area) {
  const int32_t map = current_map(app);
  if (!map_ok(map)) return kMapNoTile;
  const auto pairs = map_over_ptn_tbl[static_cast<size_t>(map)];
  // The list is flat, area then tile. With 0, 12, 1, 30 area 1 yields 30; the first match wins and
  // an odd last value is ignored.
  for (size_t k = 0; k + 1 < pairs.size(); k += 2)
    if (pairs[k] == area) return pairs[k + 1];
  return kMapNoTile;
}

// The per-map values are read by the map number copied at the map load.
int32_t null_part(const GameLib& app) {
  const int32_t m = app.null_parts_map_num;
  return map_ok(m) ? map_null_parts_idx_tbl[static_cast<size_t>(m)] & 0xFF : 0;
}

int32_t kabuse_start(const GameLib& app) {
  const int32_t m = app.null_parts_map_num;
  // The result splits the upper parts in two: row 7 gives 7 * 17 = 119, so part 118 is drawn under
  // the characters and part 119 over them.
  const int32_t row = map_ok(m) ? map_kabuse_start_tbl[static_cast<size_t>(m)] : 7;
  return row * kMapSheetRow;
}

// The visible band of a piece: what lies wholly left of, above or below
// it is not drawn.
struct Band {
  int32_t left, top, bottom;
};

Band visible_band(const gameSystem& gs, const GameLib& app) {
  if (field_zoomed(gs)) return {-gs.screen_ofx - gs.screen_width / 2, -320, app.scr_put_dot_size_y + 320};
  return {-gs.screen_ofx, 0, app.scr_put_dot_size_y};
}

bool piece_visible(const gameSystem& gs, const GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t szx,
                   int32_t szy) {
  const Band b = visible_band(gs, app);
  // There is no test for the right edge here; the grid loop itself stops there.
  return !(y >= b.bottom || y + szy < b.top || idx < 0 || x + szx < b.left);
}

}  // namespace

int32_t map_ani_part(int32_t family, int32_t layer, int32_t part, int32_t tim) {
  if (family < 0 || family >= kMapTileSets || layer < 0 || layer >= kMapLayers) return part;
  for (const MapAniRow& r : map_ani_ofs_tbl[static_cast<size_t>(family)][static_cast<size_t>(layer)]) {
    // A row holds the base part, the ticks each step lasts and then the further frames. A period
    // below 1 is refused because it is the divisor below.
    if (r.size() < 3 || r[0] != part || r[1] < 1) continue;
    // The base counts as frame 0. For a row 40, 8, 41, 42 there are three frames: ticks 0 to 7
    // show 40, 8 to 15 show 41, 16 to 23 show 42, and 24 starts over.
    const auto frames = static_cast<int32_t>(r.size()) - 1;
    // The step counter only rises; a negative one is taken as if it wrapped.
    const int32_t p = ((tim / r[1]) % frames + frames) % frames;
    if (p != 0) return r[static_cast<size_t>(p) + 1];
  }
  return part;
}

void gctrl_scr_map_write(gameSystem& gs, GameLib& app, int32_t xpos, int32_t ypos, int32_t put_mode) {
  if (app.map_size_x == 0) return;
  // Scrolling in the ground pass alone keeps the camera still for the upper layers; stepping it in
  // each pass would pull them apart.
  if (put_mode == 0) gctrl_scroll_step(gs, app);
  int32_t dx = 0, dy = 0;
  if (app.efe_draw_flg == kShakeEffect && app.efe_draw_time >= 2) {
    const auto n = static_cast<int32_t>(shake_pos_tbl.size());
    // The steps elapsed, wrapped into the table; the second remainder keeps a negative count in
    // range, so -1 gives the last entry.
    const int32_t k = ((app.efe_draw_st_time - app.efe_draw_time) % n + n) % n;
    dx = shake_pos_tbl[static_cast<size_t>(k)][0];
    dy = shake_pos_tbl[static_cast<size_t>(k)][1];
    // The edges the shake uncovers stay black.
    if (put_mode == 0)
      fillRectRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, gs.screen_height, 0xFF000000u, 0, 0);
  }
  // The shake is added to the arguments alone, so the stored camera position does not drift.
  gctrl_map_write(gs, app, 0, xpos, ypos, app.scr_x + dx, app.scr_y + dy, app.scr_put_size_x,
                  app.scr_put_size_y, put_mode);
}

void gctrl_map_write(gameSystem& gs, GameLib& app, int32_t /*mode*/, int32_t wx, int32_t wy, int32_t sx,
                     int32_t sy, int32_t sizex, int32_t sizey, int32_t put_mode) {
  if (app.map_size_x == 0) return;
  if (put_mode < 0 || put_mode >= kMapLayers) return;
  _setColor(gs, 0);

  int32_t x0 = wx - gs.screen_ofx, a = x0 + grid::kCell * sizex;
  int32_t y0 = wy, b = y0 + grid::kCell * sizey;
  int32_t i0 = floor_div(sx, grid::kCell), j0 = floor_div(sy, grid::kCell);
  const int32_t ox = sx - i0 * grid::kCell, oy = sy - j0 * grid::kCell;
  if (field_zoomed(gs)) {
    // Cell index and screen position must move together or the tiles would shift: 16 cells give k
    // = 8, so the grid starts 8 cells and 480 units further left, and 6 rows are matched by 360
    // units.
    const int32_t k = (sizex + 1) / 2;
    i0 -= k;
    x0 -= grid::kCell * k;
    a += grid::kCell * k;
    j0 -= 6;
    y0 -= 360;
    b += 320;
  }

  const int32_t outside = put_mode == 0 ? area_tile(app, player_area(gs, app)) : kMapNoTile;
  const int32_t family = gctrl_map_png_idx_get(gs, app);
  // A first value of -1 marks a layer without animations, which spares the row search for every
  // cell.
  const bool animate =
      family >= 0 && family < kMapTileSets &&
      map_ani_ofs_tbl[static_cast<size_t>(family)][static_cast<size_t>(put_mode)][0][0] != -1;

  // The area's limits, not the map's: cells of other areas never show.  The
  // tables end at 250 cells, whatever a map's file claims.
  const int32_t lo_i = app.scr_min_x / grid::kCell, hi_i = std::min(app.scr_max_x / grid::kCell, kCellTable);
  const int32_t lo_j = app.scr_min_y / grid::kCell, hi_j = std::min(app.scr_max_y / grid::kCell, kCellTable);
  const int32_t kabuse = kabuse_start(app);
  const int32_t empty = null_part(app);

  // Stays set for the whole grid and is put back to 0 after it, so a return added inside the loops
  // would leave it on.
  set_pofs(gs, 0.5f);
  // The first column is cut by the camera offset: at sx 130 it starts 10 units inside tile 2 and
  // is 50 wide.
  int32_t w = grid::kCell - ox, sox = ox, i = i0;
  // The order of the updates matters: x advances by the old width before the new one is worked
  // out, and the last column takes what is left up to a.
  for (int32_t x = x0; x < a; x += w, w = std::min(grid::kCell, a - x), sox = 0, ++i) {
    int32_t h = grid::kCell - oy, soy = oy, j = j0;
    for (int32_t y = y0; y < b; y += h, h = std::min(grid::kCell, b - y), soy = 0, ++j) {
      const bool inside = i >= std::max(lo_i, 0) && i < hi_i && j >= std::max(lo_j, 0) && j < hi_j;
      int32_t part;
      if (put_mode == 0) {
        part = inside ? app.map_data_put[static_cast<size_t>(i)][static_cast<size_t>(j)] & 0xFFFF : outside;
        // Covers both an empty cell and an area that has no tile of its own.
        if (part == kMapNoTile) part = empty;
      } else {
        // The table holds signed bytes, so the cast turns its empty value -1 into 255, which is
        // kMapNoPart.
        part = inside ? static_cast<uint8_t>(app.map_ex_data[static_cast<size_t>(i)][static_cast<size_t>(j)])
                      : kMapNoPart;
        if (i < 0 || j < 0 || part == kMapNoPart) continue;
      }
      // Animation comes before the split into under and over, so the frame shown decides the
      // layer, not the base part.
      if (animate) part = map_ani_part(family, put_mode, part, app.sysTim);
      if (put_mode == 0) {
        drawImageMap(gs, app, part, x, y, sox, soy, w, h);
      } else if ((put_mode == 2) == (part < kabuse)) {
        drawImageMapUP(gs, app, part, x, y, sox, soy, w, h);
      }
    }
  }
  set_pofs(gs, 0);
}

void drawImageMap(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t ofsx, int32_t ofsy,
                  int32_t szx, int32_t szy) {
  if (!piece_visible(gs, app, idx, x, y, szx, szy)) return;
  const int32_t tex = image_texture(gs, kMapLowerSheetImg);
  // Checked before the mask below, which would turn -1 into 0x7FFF.
  if (tex == -1) return;
  // Tile 40 lies in column 6 of row 2, so its corner on the sheet is (360, 120).
  drawAtPointMapBuff_Write(gs, tex & 0x7FFF, x, y, grid::kCell * (idx % kMapSheetRow) + ofsx,
                           grid::kCell * (idx / kMapSheetRow) + ofsy, szx, szy, 1);
}

void drawImageMapUP(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t ofsx,
                    int32_t ofsy, int32_t szx, int32_t szy) {
  if (!piece_visible(gs, app, idx, x, y, szx, szy)) return;
  const int32_t tex = image_texture(gs, kMapUpperSheetImg);
  if (tex == -1) return;
  SprReq(gs, tex, x, y, grid::kCell * (idx % kMapSheetRow) + ofsx, grid::kCell * (idx / kMapSheetRow) + ofsy,
         szx, szy, 0, 0, 100, 100, 0, 0, 0);
}

int32_t map_half_poly_chk(gameSystem& gs, GameLib& app) {
  const int32_t veil = app.scr_hensu[save_var::kMapOverlay];
  // Variable value 0 means no veil, which is why areas are stored one higher: 3 covers the view
  // while the player is in area 2.
  return veil >= 1 && veil == player_area(gs, app) + 1 ? 1 : 0;
}

}  // namespace game
