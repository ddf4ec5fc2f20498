/*
 * Turns the state of the live field character slots into sprite requests. char_disp and
 * char_disp_sub split the slots between the passes under and over the upper map parts, and hand
 * each one to gchr_disp, which works out position and opacity and picks the object, map monster or
 * person path by image number. Those paths look up a pattern and end in the draw_chr family, which
 * reads app.trans_mode and shared_data->alpha_mode, so whoever sets these must put them back to 0.
 * A high-flying airship is queued instead, and top_draw_chr_disp has to run after the pass that
 * queued it.
 */
#include "field/characters/char_draw.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/char_ptn_tables.h"
#include "field/characters/characters.h"
#include "graphics/sprites.h"
#include "state/save_map.h"

namespace game {

namespace {

// gchr_flg bits the drawing reads.
constexpr int32_t kDoubleSpeed = 0x1000000;

// Character images with their own drawing.
constexpr int32_t kFirstObjectImg = 58;
// Objects that repeat one pattern over their whole box, a tile per cell.
constexpr int32_t kFirstTiledImg = 70, kLastTiledImg = 75;
constexpr int32_t kDimmedImgA = 62, kDimmedImgB = 63;
constexpr int32_t kFirstMapMonImg = 54;
constexpr int32_t kLastPersonImg = 53;
constexpr int32_t kLastMirroredImg = 35;  // the sheets draw right as mirrored left
constexpr int32_t kLastStandingImg = 11;  // townspeople with a resting set
constexpr int32_t kLastShadowImg = 39;
constexpr int32_t kLeaderImg = 1;
constexpr int32_t kUpperImg = 80;  // shown over the upper map parts
constexpr int32_t kShipImg = 93, kAirshipImg = 94;
constexpr int32_t kVehicleSheet = 11;  // image slot of the ship and the airship
constexpr int32_t kRestingRows = 10;   // a walking set's resting set lies ten rows on

// The airship: drawn over everything above this height, its shadow
// shrinking from this height on.
constexpr int32_t kAirshipTopOfy = 47;
// From 37 to 47 the far shadow goes with a ship still drawn in the normal pass; above 47 both are
// queued for the top.
constexpr int32_t kAirshipFarShadowOfy = 37;
constexpr int32_t kAirshipShadow = 255, kAirshipFarShadow = 256;

// The disguised leader's images for the party sheet's sets 50-54.
constexpr int32_t kFirstLeaderSet = 50;
// Indexed by set - 50, so set 52 shows image 22.
constexpr std::array<int32_t, 5> disguise_img_tbl = {16, 25, 22, 19, 26};

constexpr int32_t kShadowPtn = 79;  // general pattern of the ground shadow
constexpr int32_t kShadowAlpha = 70;
constexpr int32_t kMirror = 4;            // trans_mode that draws mirrored
constexpr int32_t kTransMirror = 8;       // draw_chr_trans's mirror flag
constexpr int32_t kMapMonFirstSlot = 14;  // image slot of map_mon_pat_tbl's row 0
constexpr int32_t kMaxTiles =
    static_cast<int32_t>(cap::kMapSide);  // a tiled object never reaches past a map's cells

constexpr int32_t kTravelShip = 1, kTravelAirship = 2;
// The leader is replaced by the vehicle on these two map numbers alone; on other maps the walking
// picture stays, whatever the travel flag says.
constexpr int32_t kWorldMapA = 0, kWorldMapB = 33;
constexpr int32_t kFrontCellX = save_var::kFieldDrawSwitch + 1;  // the cell before the player
constexpr int32_t kFrontCellY = save_var::kFieldDrawSwitch + 2;
// The walking counter runs 0-23 and spends 6 counts on each of a facing's four frames.
constexpr int32_t kCounterRange = 24;
constexpr int32_t kFrameCounts = 6;

bool slot_ok(const GameLib& app, int32_t num) {
  return num >= 0 && static_cast<size_t>(num) < app.gchr_x.size();
}

bool image_ok(int32_t img) {
  return img >= 0 && img < kChrImageCount;
}

// Facings come from scripts and saves; only 0-3 have patterns.
int32_t drawn_facing(int32_t f) {
  return f >= 0 && f <= 3 ? f : 0;
}

int32_t flag(const GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

// Returns a reference because draw_person also stores the player's front cell through it.
int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

int32_t travel(const GameLib& app) {
  return flag(app, save_flag::kTravel);
}

bool field_zoomed(const gameSystem& gs) {
  // Compared exactly with 1.0, so the smallest zoom already widens the column clip and the view
  // tests.
  return gs.layer_zoom[1] != 1.0f || gs.zoom_normal_flg != 0;
}

bool sprite_slot(const GameLib& app, int32_t idx) {
  return idx >= 0 && static_cast<size_t>(idx) < app.img_type_tbl.size() &&
         app.img_type_tbl[static_cast<size_t>(idx)] == 1;
}

// A character pattern's entries; width and height are unsigned bytes.
struct ChrRect {
  int32_t x = 0, y = 0, w = 0, h = 0, ax = 0, ay = 0;
};

ChrRect rect_of(const int16_t* e) {
  // The size bytes sit in signed 16-bit entries; the cast keeps the low byte, so an entry of -56
  // is read as 200.
  return {e[0], e[1], static_cast<uint8_t>(e[2]), static_cast<uint8_t>(e[3]), e[4], e[5]};
}

bool chr_rect(int32_t pat, ChrRect& r) {
  // The empty pattern -1 ends here, so a frame without a picture draws neither sprite nor shadow.
  if (pat < 0 || pat >= kChrPtnCount) return false;
  r = rect_of(&chr_ptn[static_cast<size_t>(pat) * 6]);
  return true;
}

// Whether a sprite whose left edge is x0 shows in the view's columns.
bool columns_visible(const gameSystem& gs, const GameLib& app, int32_t x0, int32_t w) {
  // gchr_disp has already taken screen_ofx off the x it passes on, so the left edge of the view
  // lies at -screen_ofx.
  int32_t right = app.scr_put_dot_size_x, left = -gs.screen_ofx;
  if (field_zoomed(gs)) {
    left -= gs.screen_width / 2;
    right += gs.screen_width / 2;
  }
  if (x0 + w <= left) return false;
  // On the right a sprite is dropped once it starts at or past the edge: with right at 900, x0 899
  // still shows and 900 does not.
  return !(x0 + w > right && right - x0 < 1);
}

// The ground shadow, centred on a cell under the sprite's left edge.
void shadow(gameSystem& gs, GameLib& app, int32_t x0, int32_t y, int32_t kage_ofy, int32_t alpha) {
  // The caller's y is already raised by the character's height, and kage_ofy adds that height back
  // to keep the shadow on the ground: 10 pixels up in the air means y - 10 and kage_ofy 10.
  const int32_t w = get_ptn_width(gs, app, kShadowPtn), h = get_ptn_height(gs, app, kShadowPtn);
  draw_ptn_sub2(gs, app, kShadowPtn, x0 + app.scr_ofs_x + (grid::kCell - w) / 2,
                y + app.scr_ofs_y + kage_ofy + h / 2 + 32, 100, 100, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

// What draw_chr and draw_chr_alpha share: the column clip, the shadow and
// the mirror around the one request that `sprite` makes.
template <typename Sprite>
void chr_sprite(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t pat, int32_t kage,
                int32_t kage_ofy, int32_t shadow_alpha, Sprite sprite) {
  ChrRect r;
  if (!chr_rect(pat, r)) return;
  const int32_t x0 = x - r.ax;
  if (!columns_visible(gs, app, x0, r.w)) return;
  // Requested before the sprite so that the character covers it, and before the size test, so an
  // empty pattern can still cast a shadow.
  if (kage != 0) shadow(gs, app, x0, y, kage_ofy, shadow_alpha);
  if (r.w == 0 || r.h == 0) return;  // the empty patterns show nothing
  // The mirror flag is shared by all sprite requests; it is raised for this one request and
  // dropped right after, or later sprites would come out mirrored.
  if (app.trans_mode == kMirror) gs.shared_data->sprite_hanten_flg = 1;
  sprite(x0 + app.scr_ofs_x, y - r.ay + app.scr_ofs_y, r);
  gs.shared_data->sprite_hanten_flg = 0;
}

// Opacity of a character, faded in by the camera zoom when it asks for it.
int32_t opacity(const gameSystem& gs, const GameLib& app, size_t s) {
  // With the flag set the zoom replaces gchr_alpha altogether: below 1.1 the opacity is 10, a zoom
  // of 1.25 gives 50 + 10 = 60, and 1.5 gives 110, held at 100.
  if ((app.gchr_flg[s] & gchr::kZoomFade) == 0) return app.gchr_alpha[s];
  const float zoom = gs.layer_zoom[1];
  if (zoom < 1.1f) return 10;
  const auto a = static_cast<int32_t>((zoom - 1.0f) * 200.0f) + 10;
  return std::min(a, 100);
}

// The additive copies laid over a character.
void blend_copies(gameSystem& gs, GameLib& app, size_t s, int32_t slot, int32_t x, int32_t y, int32_t pat,
                  int32_t alpha, int32_t rgb_alpha) {
  const int32_t n = app.gchr_blend_add_cnt[s];
  if (n == 0) return;
  // The copies scale with the character's own opacity: alpha 80 with a strength of 50 gives 40.
  const int32_t a = alpha * app.gchr_blend_add_num[s] / 100;
  // Mode 1 sends gchr_draw_chr down the alpha path even at full opacity, where the additive flag
  // is set. It must return to 0 after the copies, or whatever is drawn next is added too. The
  // copies pass no shadow, so the ground is not darkened again.
  gs.shared_data->alpha_mode = 1;
  for (int32_t k = 0; k < n; ++k) gchr_draw_chr(gs, app, slot, x, y, pat, a, rgb_alpha, 0, 0);
  gs.shared_data->alpha_mode = 0;
}

void draw_object(gameSystem& gs, GameLib& app, int32_t num, int32_t img, int32_t sx, int32_t sy,
                 int32_t alpha) {
  const auto s = static_cast<size_t>(num);
  const int32_t slot = chr_ptn_idx_tbl[static_cast<size_t>(img)][1];
  const int32_t muki = drawn_facing(app.gchr_muki[s]);
  int32_t p = chr_pat_get(gs, app, img, muki, app.gchr_ptn_cnt[s]);
  int32_t rgb = 100;
  if (img >= kFirstTiledImg && img <= kLastTiledImg) {
    // Rounded up, so a box one pixel wider than a cell gets a second column; the cap bounds the
    // loops when a slot holds a huge size.
    const int32_t cols = std::min((app.gchr_atr_size_x[s] + grid::kCell - 1) / grid::kCell, kMaxTiles);
    const int32_t rows = std::min((app.gchr_atr_size_y[s] + grid::kCell - 1) / grid::kCell, kMaxTiles);
    for (int32_t c = 0; c < cols; ++c)
      for (int32_t r = 0; r < rows; ++r)
        gchr_draw_chr(gs, app, slot, sx + c * grid::kCell, sy + r * grid::kCell, p, alpha, 100, 0, 0);
  } else {
    if (img == kDimmedImgA || img == kDimmedImgB) {
      // For these two images the pattern found for the running counter serves as a brightness code
      // and not as a picture: the two dim marks give 70 and 40, anything else 100. The picture
      // itself is then looked up at counter 0.
      rgb = p == kChrPtnDim70 ? 70 : (p == kChrPtnDim40 ? 40 : 100);
      p = chr_pat_get(gs, app, img, muki, 0);
    }
    gchr_draw_chr(gs, app, slot, sx, sy, p, alpha, rgb, 0, 0);
  }
  blend_copies(gs, app, s, slot, sx, sy, p, alpha, rgb);
}

void draw_map_monster(gameSystem& gs, GameLib& app, int32_t img, int32_t sx, int32_t sy) {
  // gchr_disp sends images 54-57 here, which read entries 0-3 of map_mon_put_dat.
  const auto e = static_cast<size_t>(img - kFirstMapMonImg);
  if (e >= app.map_mon_put_dat.size()) return;
  const int32_t slot = app.map_mon_put_dat[e][0];
  // Slot 16 reads row 2 of the pattern table, while 9999 becomes 9985 and is turned away below.
  const int32_t row = slot - kMapMonFirstSlot;  // the empty mark 9999 falls outside too
  if (row < 0 || static_cast<size_t>(row) >= app.map_mon_pat_tbl.size()) return;
  const auto& tbl = app.map_mon_pat_tbl[static_cast<size_t>(row)];
  if (app.map_mon_put_dat[e][1] != 0)
    draw_chr_trans(gs, app, slot, sx, sy, tbl, kTransMirror, 100);
  else
    draw_chr_tbl(gs, app, slot, sx, sy, tbl);
}

// The leader on a world map aboard the ship or the airship.
void draw_vehicle(gameSystem& gs, GameLib& app, int32_t f, int32_t cnt, int32_t sx, int32_t sy) {
  // Facing 0 is shown by mirroring. The mode is set before the requests because draw_chr reads it
  // at once and top_draw_chr_req copies it into the queue.
  app.trans_mode = static_cast<int16_t>(f == 0 ? kMirror : 0);
  if (travel(app) == kTravelShip) {
    gchr_draw_chr(gs, app, kVehicleSheet, sx, sy, chr_pat_get(gs, app, kShipImg, f, cnt), 100, 100, 0, 0);
  } else if (travel(app) == kTravelAirship) {
    const int32_t kage = app.air_ship_ofy >= kAirshipFarShadowOfy ? kAirshipFarShadow : kAirshipShadow;
    const int32_t ship = chr_pat_get(gs, app, kAirshipImg, f, cnt);
    const int32_t ay = sy - app.air_ship_ofy;
    if (airship_top_chk(gs, app)) {
      // Shadow first, then the ship raised by air_ship_ofy; the queue is replayed in this order,
      // so the ship covers its shadow.
      top_draw_chr_req(gs, app, kVehicleSheet, sx, sy, kage, 100, 100, 0);
      top_draw_chr_req(gs, app, kVehicleSheet, sx, ay, ship, 100, 100, 0);
    } else {
      gchr_draw_chr(gs, app, kVehicleSheet, sx, sy, kage, 100, 100, 0, 0);
      gchr_draw_chr(gs, app, kVehicleSheet, sx, ay, ship, 100, 100, 0, 0);
    }
  }
  app.trans_mode = 0;
}

// Works in a fixed order: vehicle or disguise first, then the pattern with its resting variant,
// then the sprite with its shadow and the additive copies. app.trans_mode carries turn and mirror
// through the sprite calls and is cleared afterwards. For the player it ends by storing the front
// cell, a step that the vehicle branch returns before.
void draw_person(gameSystem& gs, GameLib& app, int32_t num, int32_t img, int32_t sx, int32_t sy,
                 int32_t alpha) {
  const auto s = static_cast<size_t>(num);
  // The raw facing places the player's front cell; the drawn one has patterns.
  const int32_t raw_f = app.gchr_talk_flg[s] != -1 ? app.gchr_talk_flg[s] : app.gchr_muki[s];
  const int32_t f = drawn_facing(raw_f);
  const int32_t cnt = app.gchr_ptn_cnt[s];
  const bool player = num == app.plyIdx;
  const int32_t map = var(app, save_var::kMapNumber);
  if (player && travel(app) != 0 && (map == kWorldMapA || map == kWorldMapB)) {
    draw_vehicle(gs, app, f, cnt, sx, sy);
    return;
  }
  app.trans_mode = app.gchr_ang[s];
  if (player && flag(app, save_flag::kCharacterDisplaySwitch) != 0) {
    const int32_t set = app.image_ptn[static_cast<size_t>(img)];
    if (set >= kFirstLeaderSet && set < kFirstLeaderSet + static_cast<int32_t>(disguise_img_tbl.size()))
      img = disguise_img_tbl[static_cast<size_t>(set - kFirstLeaderSet)];
  }
  const int32_t slot = chr_ptn_idx_tbl[static_cast<size_t>(img)][1];
  int32_t p = chr_pat_get(gs, app, img, f, cnt);
  // The mirror value lies above the two low bits that hold quarter turns, so both fit into
  // trans_mode; a turn of 0 gives plain 4, the value chr_sprite tests for.
  if (f == 0 && img <= kLastMirroredImg) app.trans_mode = static_cast<int16_t>(kMirror + app.gchr_ang[s]);
  const bool still = app.gchr_x[s] == app.gchr_object_x[s] && app.gchr_y[s] == app.gchr_object_y[s];
  // Tests the image stored in the slot and not img, which the disguise may just have changed.
  const bool leader_posed = app.gchr_image_num[s] == kLeaderImg &&
                            (app.mini_map_wait != 0 || (app.gchr_flg[s] & gchr::kFixedPose) != 0);
  // A townsperson standing on its target takes the resting set, so set 3 becomes set 13. The
  // leader keeps the walking set while mini_map_wait runs or the pose is fixed.
  if (img <= kLastStandingImg && still && !leader_posed)
    p = chr_pat_get_sub(gs, app, app.image_ptn[static_cast<size_t>(img)] + kRestingRows, f, cnt);
  // Images 40-53 cast no shadow, nor does a slot flagged against it.
  const int32_t kage = img <= kLastShadowImg && (app.gchr_flg[s] & gchr::kNoShadow) == 0 ? 1 : 0;
  gchr_draw_chr(gs, app, slot, sx, sy, p, alpha, 100, kage, app.gchr_z[s] / 4096);
  blend_copies(gs, app, s, slot, sx, sy, p, alpha, 100);
  app.trans_mode = 0;

  if (player) {
    // Starts at the middle of the cell the player is drawn in and moves one cell toward the
    // facing; the result is in screen and not map coordinates.
    int32_t fx = sx + grid::kCell / 2, fy = sy + grid::kCell / 2;
    switch (raw_f) {
      case 0:
        fx += grid::kCell;
        break;
      case 1:
        fy -= grid::kCell;
        break;
      case 2:
        fx -= grid::kCell;
        break;
      case 3:
        fy += grid::kCell;
        break;
      default:
        break;  // diagonals keep the cell under the player
    }
    var(app, kFrontCellX) = static_cast<int16_t>(fx);
    var(app, kFrontCellY) = static_cast<int16_t>(fy);
  }
}

// One view's rectangle, widened while the camera zooms.
struct ViewRect {
  int32_t x, y, w, h;
};

ViewRect view_rect(const gameSystem& gs, const GameLib& app, size_t i, bool widen) {
  ViewRect v{app.v2_scr_x[i], app.v2_scr_y[i], app.v2_scr_put_dot_size_x[i], app.v2_scr_put_dot_size_y[i]};
  if (widen) {
    // Moving x back by half a screen and adding a full one to the width stretches the view by half
    // a screen on both sides: with a screen of 1000, a view at 700 and 1000 wide becomes 200 and
    // 2000, as far as the map limits allow.
    v.x = std::max(v.x - gs.screen_width / 2, app.scr_min_x);
    v.y = std::max(v.y - 380, app.scr_min_y);
    v.w = std::min(v.w + gs.screen_width, app.scr_max_x);
    v.h = std::min(v.h + screen::kHeight, app.scr_max_y);
  }
  return v;
}

// A saved game may hold any value: every non-zero count means two views.
size_t view_count(GameLib& app) {
  return var(app, save_var::kSplitViews) != 0 ? 2 : 1;
}

// The box of slot s for the on-screen tests.
void box_of(const GameLib& app, size_t s, int32_t& w, int32_t& h) {
  w = app.gchr_atr_size_x[s];
  h = app.gchr_atr_size_y[s];
  // A slot without a width gets one cell for both sides, even if it has a height.
  if (w <= 0) w = h = grid::kCell;
}

}  // namespace

void char_disp(gameSystem& gs, GameLib& app) {
  std::array<int16_t, cap::kFieldChars> list{};
  size_t n = 0;
  // The cap on the slot count keeps a too large eveChrCnt from running past the arrays; a count of
  // 0 gives -1 and skips the loop.
  const int32_t last = std::min<int32_t>(app.eveChrCnt, static_cast<int32_t>(app.gchr_x.size())) - 1;
  for (int32_t num = last; num >= 0; --num) {
    const auto s = static_cast<size_t>(num);
    if (!gchr_chk_life(gs, app, num)) continue;
    if (!chk_scr_area(gs, app, num, app.gchr_x[s], app.gchr_y[s], 0)) continue;
    // Left to the pass over the upper map parts.
    if (app.gchr_image_num[s] == kUpperImg || (num == app.plyIdx && travel(app) == kTravelAirship)) continue;
    // Boxes 60 to 119 wide are kept for sorting by y, unless the kind is 2 or 12. All others are
    // drawn right here and so end up beneath the sorted ones.
    const int32_t w = app.gchr_atr_size_x[s];
    const int32_t kind = app.gchr_char_type[s];
    if (w < 60 || w > 119 || kind == 2 || kind == 12)
      gchr_disp(gs, app, num);
    else
      list[n++] = static_cast<int16_t>(num);
  }
  // Lower on the map is drawn later; equal rows keep the higher slot first.
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = 0; j + 1 < n - i; ++j)
      if (app.gchr_y[static_cast<size_t>(list[j + 1])] < app.gchr_y[static_cast<size_t>(list[j])])
        std::swap(list[j], list[j + 1]);
  // With slots 5, 4 and 3 at y 300, 200 and 300, the order is 4, 5, 3.
  for (size_t k = 0; k < n; ++k) gchr_disp(gs, app, list[k]);
}

void char_disp_sub(gameSystem& gs, GameLib& app) {
  const int32_t last = std::min<int32_t>(app.eveChrCnt, static_cast<int32_t>(app.gchr_x.size())) - 1;
  for (int32_t num = last; num >= 0; --num) {
    const auto s = static_cast<size_t>(num);
    if (!gchr_chk_life(gs, app, num)) continue;
    if (!chk_scr_area(gs, app, num, app.gchr_x[s], app.gchr_y[s], 0)) continue;
    // This condition is the exact counterpart of the one char_disp skips on. Change both together,
    // or a character is drawn twice or not at all.
    if (app.gchr_image_num[s] == kUpperImg || (num == app.plyIdx && travel(app) == kTravelAirship))
      gchr_disp(gs, app, num);
  }
}

void gchr_disp(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(app, num)) return;
  const auto s = static_cast<size_t>(num);
  const int32_t img = app.gchr_image_num[s];
  // Image 0 stands for no picture, and a position of exactly (0, 0) below counts as not placed.
  if (img == 0 || !image_ok(img)) return;
  if ((app.gchr_flg[s] & gchr::kHidden) != 0) return;
  if (app.gchr_x[s] == 0 && app.gchr_y[s] == 0) return;
  // Blinking characters show while sysTim is odd, every other count.
  if ((app.gchr_flg[s] & gchr::kBlinking) != 0 && app.sysTim % 2 == 0) return;

  int32_t sx = app.gchr_x[s] + app.map_write_ofx + app.map_stop_err_ofx + app.gchr_ofs_x[s] - app.scr_x -
               gs.screen_ofx;
  if (app.gchr_add_pru_cnt[s] != 0) sx += app.gchr_add_pru[s];
  // Heights are kept in 4096ths of a pixel, so a gchr_z of 40960 lifts the character by 10.
  const int32_t sy = app.gchr_y[s] + app.map_write_ofy - app.scr_y - app.gchr_z[s] / 4096 + app.gchr_ofs_y[s];
  const int32_t alpha = opacity(gs, app, s);

  // The tests run from the highest image range down, so each branch relies on the ones before it
  // having failed.
  if (img >= kFirstObjectImg)
    draw_object(gs, app, num, img, sx, sy, alpha);
  else if (img >= kFirstMapMonImg)
    draw_map_monster(gs, app, img, sx, sy);
  else if (img <= kLastPersonImg)
    draw_person(gs, app, num, img, sx, sy, alpha);
}

void gchr_draw_chr(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                   int32_t alpha, int32_t rgb_alpha, int32_t kage, int32_t kage_ofy) {
  // draw_chr can express neither opacity, brightness nor additive blending, so a request that
  // needs one of them takes the other path.
  if (alpha == 100 && rgb_alpha == 100 && gs.shared_data->alpha_mode != 1)
    draw_chr(gs, app, idx, x, y, pat, kage, kage_ofy);
  else
    draw_chr_alpha(gs, app, idx, x, y, pat, alpha, rgb_alpha, kage, kage_ofy);
}

void draw_chr(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat, int32_t kage,
              int32_t kage_ofy) {
  chr_sprite(gs, app, x, y, pat, kage, kage_ofy, kShadowAlpha, [&](int32_t px, int32_t py, const ChrRect& r) {
    // The slot type is tested inside the callback, so an image slot of another type loses the
    // sprite but keeps the shadow.
    if (sprite_slot(app, idx)) IdrawImageNumCut(gs, idx, px, py, r.x, r.y, r.w, r.h);
  });
}

void draw_chr_alpha(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                    int32_t alpha, int32_t rgb_alpha, int32_t kage, int32_t kage_ofy) {
  // The shadow fades along with the character: alpha 50 gives 50 * 70 / 100 = 35.
  chr_sprite(gs, app, x, y, pat, kage, kage_ofy, alpha * kShadowAlpha / 100,
             [&](int32_t px, int32_t py, const ChrRect& r) {
               // The low two bits count quarter turns and the mask drops the mirror value: a mode
               // of 5 turns by 90 degrees.
               const int32_t turn = (app.trans_mode & 3) * 90;
               const int32_t flg = gs.shared_data->alpha_mode == 1 ? kSprAdd : 0;
               SprReqSub(gs, image_texture(gs, idx), px, py, r.x, r.y, r.w, r.h, 0, 0, 100, 100, turn, 0, flg,
                         alpha, rgb_alpha);
             });
}

void draw_chr_tbl(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y,
                  const std::array<int16_t, 6>& tbl) {
  if (!sprite_slot(app, idx)) return;
  // Takes its six entries from the caller in place of a pattern number, and applies neither the
  // column clip nor the scr_ofs offsets.
  const ChrRect r = rect_of(tbl.data());
  IdrawImageNumCut(gs, idx, x - r.ax, y - r.ay, r.x, r.y, r.w, r.h);
}

void draw_chr_trans(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y,
                    const std::array<int16_t, 6>& tbl, int32_t flg, int32_t /*alpha*/) {
  if (flg == kTransMirror) gs.shared_data->sprite_hanten_flg = 1;
  draw_chr_tbl(gs, app, idx, x, y, tbl);
  gs.shared_data->sprite_hanten_flg = 0;
}

int32_t chr_pat_get(gameSystem& gs, GameLib& app, int32_t chr, int32_t muki, int32_t cnt) {
  if (!image_ok(chr)) return -1;
  return chr_pat_get_sub(gs, app, app.image_ptn[static_cast<size_t>(chr)], muki, cnt);
}

int32_t chr_pat_get_sub(gameSystem& /*gs*/, GameLib& /*app*/, int32_t pat, int32_t muki, int32_t cnt) {
  // The bit marks an image with a single pattern, held in the low 15 bits; facing and counter play
  // no part.
  if ((pat & kChrPtnFixed) != 0) return pat & 0x7FFF;
  if (pat < 0 || pat >= kChrPtnSets) return -1;
  const int32_t frame = cnt >= 0 && cnt < kCounterRange ? cnt / kFrameCounts : 0;
  // Each row holds four frames for each of four facings: facing 2 at counter 13 reads column 2 * 4
  // + 2 = 10. A counter out of range reads frame 0.
  return chr_ptn_tbl[static_cast<size_t>(pat)][static_cast<size_t>(drawn_facing(muki) * 4 + frame)];
}

void gchr_cnt_ctrl(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(app, num)) return;
  // A hidden character's counter stands still, so it reappears in the frame it had.
  if ((app.gchr_flg[static_cast<size_t>(num)] & gchr::kHidden) == 0) gchr_ptn_add(gs, app, num, 1);
}

void gchr_ptn_add(gameSystem& /*gs*/, GameLib& app, int32_t num, int32_t add) {
  if (!slot_ok(app, num)) return;
  const auto s = static_cast<size_t>(num);
  const int32_t img = app.gchr_image_num[s];
  if (!image_ok(img)) return;
  const int32_t set = app.image_ptn[static_cast<size_t>(img)];
  const int32_t flg = app.gchr_flg[s];
  if (set < 0 || (flg & gchr::kFixedPose) != 0) return;
  const int32_t step = (flg & kDoubleSpeed) != 0 ? add * 2 : add;
  // The second remainder keeps a backward step in range: counter 2 with a step of -5 gives -3,
  // then 21.
  int32_t c = ((app.gchr_ptn_cnt[s] + step) % kCounterRange + kCounterRange) % kCounterRange;
  if (set < kChrPtnSets) {
    const int32_t f = drawn_facing(app.gchr_muki[s]);
    // An entry of -1 ends a shorter cycle early: a facing with two filled frames goes back to 0
    // when the counter reaches 12.
    if (chr_ptn_tbl[static_cast<size_t>(set)][static_cast<size_t>(f * 4 + c / kFrameCounts)] == -1) c = 0;
  }
  app.gchr_ptn_cnt[s] = static_cast<int8_t>(c);
}

bool chk_scr_area(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t ofs) {
  if (!slot_ok(app, num)) return false;
  int32_t w = 0, h = 0;
  box_of(app, static_cast<size_t>(num), w, h);
  // The margin is one cell plus ofs on all four sides, so characters just outside the edge are
  // already kept.
  const int32_t m = grid::kCell + ofs;
  const bool widen = field_zoomed(gs);
  const size_t views = view_count(app);
  for (size_t i = 0; i < views; ++i) {
    const ViewRect v = view_rect(gs, app, i, widen);
    if (x + w > v.x - m && x < v.x + v.w + m && y + h > v.y - m && y < v.y + v.h + m) return true;
  }
  // While this flag is set, the stretch from scr_x to the screen width beyond view_x counts as
  // visible as well.
  if (flag(app, save_flag::kViewScroll) != 0)
    return x + w > app.scr_x - m && x < app.view_x + app.scr_put_dot_size_x + m && y + h > app.scr_y - m &&
           y < app.scr_y + app.scr_put_dot_size_y + m;
  return false;
}

// A non-zero mod takes the box from the tama_size arrays, and mod 0 from the character slot, where
// some slots pass whatever their position. Zoom and the view scroll flag are not considered,
// unlike in the overload above.
bool chk_scr_area(gameSystem& /*gs*/, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t ofs,
                  int32_t mod) {
  if (!slot_ok(app, num)) return false;
  const auto s = static_cast<size_t>(num);
  int32_t w = 0, h = 0;
  if (mod != 0) {
    if (s >= app.tama_size_x.size()) return false;
    w = app.tama_size_x[s];
    h = app.tama_size_y[s];
  } else {
    if ((num == 0 || num == 1) && flag(app, save_flag::kMapFloorDisplay) != 0) return true;
    if (num == app.ply_act_num || (app.gchr_flg[s] & gchr::kAlwaysActs) != 0) return true;
    box_of(app, s, w, h);
  }
  const size_t views = view_count(app);
  for (size_t i = 0; i < views; ++i) {
    // Left and top reach one cell farther out than right and bottom.
    const int32_t l = app.v2_scr_x[i], t = app.v2_scr_y[i];
    if (x + w > l - ofs - grid::kCell && x < l + app.v2_scr_put_dot_size_x[i] + ofs &&
        y + h > t - ofs - grid::kCell && y < t + app.v2_scr_put_dot_size_y[i] + ofs)
      return true;
  }
  return false;
}

bool chr_columns_visible(const gameSystem& gs, const GameLib& app, int32_t x0, int32_t w) {
  return columns_visible(gs, app, x0, w);
}

bool airship_top_chk(gameSystem& /*gs*/, GameLib& app) {
  // An offset of 47 still belongs to the normal pass; 48 goes on top.
  return travel(app) == kTravelAirship && app.air_ship_ofy > kAirshipTopOfy;
}

void top_draw_chr_req(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                      int32_t alpha, int32_t rgb_alpha, int32_t kage) {
  const int32_t k = app.top_draw_cnt;
  // A full queue drops the request without a sign to the caller.
  if (k < 0 || static_cast<size_t>(k) >= app.top_draw_idx.size()) return;
  const auto i = static_cast<size_t>(k);
  app.top_draw_idx[i] = idx;
  app.top_draw_x[i] = x;
  app.top_draw_y[i] = y;
  app.top_draw_pat[i] = static_cast<int16_t>(pat);
  app.top_draw_alpha[i] = alpha;
  app.top_draw_rgb_alpha[i] = rgb_alpha;
  app.top_draw_kage[i] = kage;
  // Kept with the request because draw_vehicle clears trans_mode before the queue is drawn.
  app.top_draw_mode[i] = app.trans_mode;
  ++app.top_draw_cnt;
}

void top_draw_chr_disp(gameSystem& gs, GameLib& app) {
  // The count is clamped before use and not reset afterwards, so a second call draws the same
  // requests again.
  const auto n = static_cast<size_t>(
      std::clamp<int32_t>(app.top_draw_cnt, 0, static_cast<int32_t>(app.top_draw_idx.size())));
  for (size_t i = 0; i < n; ++i) {
    app.trans_mode = app.top_draw_mode[i];
    if (app.top_draw_alpha[i] == 100 && app.top_draw_rgb_alpha[i] == 100)
      draw_chr(gs, app, app.top_draw_idx[i], app.top_draw_x[i], app.top_draw_y[i], app.top_draw_pat[i],
               app.top_draw_kage[i], 0);
    else
      draw_chr_alpha(gs, app, app.top_draw_idx[i], app.top_draw_x[i], app.top_draw_y[i], app.top_draw_pat[i],
                     app.top_draw_alpha[i], app.top_draw_rgb_alpha[i], app.top_draw_kage[i], 0);
  }
  app.trans_mode = 0;
}

}  // namespace game
