// Drawing the field characters of the current view: which are drawn and in
// which order, the pattern each shows for its facing and animation counter,
// its shadow, fades, additive copies and mirroring, the vehicles on the
// world maps, and the on-screen tests the drawing, the balloons and the
// thinking step share.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Every character of the view under the upper map parts, in depth order.
void char_disp(gameSystem& gs, GameLib& app);
// The characters shown above the upper map parts: image 80, and the player
// on the airship; highest slot first.
void char_disp_sub(gameSystem& gs, GameLib& app);
// One character.
void gchr_disp(gameSystem& gs, GameLib& app, int32_t num);

// Character pattern `pat` of image slot `idx` at (x, y): the plain draw at
// full opacity and brightness with normal blending, the sprite request
// otherwise.  `kage` adds the shadow, lowered by `kage_ofy`.
void gchr_draw_chr(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                   int32_t alpha, int32_t rgb_alpha, int32_t kage, int32_t kage_ofy);
void draw_chr(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat, int32_t kage,
              int32_t kage_ofy);
void draw_chr_alpha(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                    int32_t alpha, int32_t rgb_alpha, int32_t kage, int32_t kage_ofy);
// The rectangle of a six-entry pattern {x, y, w, h, anchor x, anchor y} of
// sprite image slot `idx`, unclipped and without shadow; `flg` 8 mirrors it.
void draw_chr_tbl(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y,
                  const std::array<int16_t, 6>& tbl);
void draw_chr_trans(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y,
                    const std::array<int16_t, 6>& tbl, int32_t flg, int32_t alpha);

// The character pattern of character image `chr` facing `muki` at counter
// `cnt`; the _sub form takes the pattern-set value itself.
int32_t chr_pat_get(gameSystem& gs, GameLib& app, int32_t chr, int32_t muki, int32_t cnt);
int32_t chr_pat_get_sub(gameSystem& gs, GameLib& app, int32_t pat, int32_t muki, int32_t cnt);

// One count of a character's walking animation, unless it is hidden.
void gchr_cnt_ctrl(gameSystem& gs, GameLib& app, int32_t num);
// Moves the animation counter on by `add`.
void gchr_ptn_add(gameSystem& gs, GameLib& app, int32_t num, int32_t add);

// Whether slot `num`'s box at (x, y) lies in a view, with margin 60 + `ofs`
// (the drawing test, widened while the camera zooms).
bool chk_scr_area(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t ofs);
// The thinking and contact test; `mod` non-zero measures the projectile.
bool chk_scr_area(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t ofs, int32_t mod);

// Whether a sprite w wide whose left edge is x0 (in the view, before its
// corner is added) shows in the view's columns; widened by half a screen
// each way while the field is zoomed.  The characters' test, which the
// projectiles share.
bool chr_columns_visible(const gameSystem& gs, const GameLib& app, int32_t x0, int32_t w);

// True while the airship flies high enough to be drawn over everything.
bool airship_top_chk(gameSystem& gs, GameLib& app);
// Keeps a sprite to be drawn after the rest of the view (two a frame).
void top_draw_chr_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t pat,
                      int32_t alpha, int32_t rgb_alpha, int32_t kage);
// Draws the kept sprites.
void top_draw_chr_disp(gameSystem& gs, GameLib& app);

}  // namespace game
