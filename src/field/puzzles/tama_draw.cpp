/*
 * Draws the projectile entries that tama_make fills and tama_ctrl moves, reading their state
 * without changing it. tama_img_set has to load the sheet into the slot that bomb_chr_think names
 * in tama_img before a blast can show its picture.
 */
#include "field/puzzles/tama_draw.h"

#include <algorithm>
#include <cstddef>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/char_draw.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"

namespace game {

namespace {

constexpr int32_t kBlastSheet = 33;  // "set1_033"

}  // namespace

void tama_disp(gameSystem& gs, GameLib& app) {
  for (size_t e = 0; e < app.tama_flg.size(); ++e) {
    if (app.tama_flg[e] == 0 || app.tama_wait[e] > 0) continue;
    // The pattern gives only the rectangle; the picture is the slot's.
    const PtnPicture cut = ptn_picture(gs, app, app.tama_img_pat[e]);
    const int32_t tex = image_texture(gs, app.tama_img[e]);
    if (tex < 0 || cut.w <= 0 || cut.h <= 0) continue;
    const int32_t zoom = std::max<int32_t>(app.tama_zoom[e], 0);
    // The scaled size serves only centring and the visibility check, a cut 48 wide at zoom 50
    // counting as 24; the sprite request takes the unscaled cut and the zoom itself.
    const int32_t w = cut.w * zoom / 100, h = cut.h * zoom / 100;
    // Kept in 1/32 unit; placed on the map as the characters are.
    const int32_t x =
        app.tama_x[e] / 32 + app.map_write_ofx + app.map_stop_err_ofx - app.scr_x - gs.screen_ofx - w / 2;
    const int32_t y = app.tama_y[e] / 32 + app.map_write_ofy - app.scr_y - h / 2;
    if (!chr_columns_visible(gs, app, x, w)) continue;
    const int32_t alpha = std::clamp<int32_t>(app.tama_alpha[e], 0, 100);
    // The scr_ofs shift is added only here, so the visibility check above works without it.
    SprReqSub(gs, tex, x + app.scr_ofs_x, y + app.scr_ofs_y, cut.x, cut.y, cut.w, cut.h, 0, 0, zoom, zoom, 0,
              0, 0, alpha, 100);
  }
}

void tama_img_set(gameSystem& gs, GameLib& app) {
  image_ptn_set_name_png(gs, app, "set1", kBlastSheetSlot, {}, -1, kBlastSheet, kNoPalette);
}

}  // namespace game
