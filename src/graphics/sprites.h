// Pattern sprites: every 2D picture apart from text and plain shapes.  A
// picture is a pattern number (a rectangle of a loaded image set) or a
// texture slot with a cut rectangle; either way it becomes one textured quad
// of the open layer, drawn only in the step that asks for it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/codes/capacities.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kPtnCount = static_cast<int32_t>(cap::kPatternIndex);  // pattern numbers 0-1481

// Sprite flags of the request family.
inline constexpr int32_t kSprAdd = 4096;   // additive
inline constexpr int32_t kSprGrey = 8192;  // grey: brightness 0.3, carried as request flag 8192

// ------------------------------------------------------------ pattern drawers

// Where a pattern's picture is: its texture slot (-1 when it has none) and
// its rectangle in that texture.
struct PtnPicture {
  int32_t tex = -1;
  int32_t x = 0, y = 0, w = 0, h = 0;
};
PtnPicture ptn_picture(const gameSystem& gs, const GameLib& app, int32_t ptn);
// The texture slot of image slot `img`; -1 when there is none.
int32_t image_texture(const gameSystem& gs, int32_t img);

// The main sprite call: pattern `ptn` at (x, y) scaled (scalex, scaley) %,
// turned and mirrored by app.trans_mode (0-3 quarter turns, 4-7 the same
// mirrored), blended by `alpha_flg` (1 half, 2 additive, 4 grey, 5 at
// app.draw_req_alpha %).  Only image slots of type 1 draw.  The mirror flag
// is clear afterwards.
void draw_ptn_sub(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t scalex,
                  int32_t scaley, int32_t alpha_flg);
// The pattern with full control: its rectangle grown by (ofx, ofy, ofw, ofh),
// zoom in %, `flg`, `alpha` and `rgb_alpha` as SprReqSub, turned `deg`
// degrees.  Any image type draws while the slot has a texture; trans_mode and
// the mirror flag are left alone.  `pri` is not used.
void draw_ptn_sub2(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t zoomx,
                   int32_t zoomy, int32_t flg, int32_t alpha, int32_t rgb_alpha, int32_t ofx, int32_t ofy,
                   int32_t ofw, int32_t ofh, int32_t deg, int32_t pri);
// draw_ptn_sub centred on x, unscaled.
void draw_ptn_center(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y);
// The pattern's size; 0 when its image slot has no texture.
int32_t get_ptn_width(gameSystem& gs, GameLib& app, int32_t ptn);
int32_t get_ptn_height(gameSystem& gs, GameLib& app, int32_t ptn);

// The rectangle (px, py, sx, sy) of image slot `num` at (x, y), unscaled and
// white, turned by (trans_mode AND 3) quarter turns about its centre and
// mirrored by the current mirror flag.
void IdrawImageNumCut(gameSystem& gs, int32_t num, int32_t x, int32_t y, int32_t px, int32_t py, int32_t sx,
                      int32_t sy);
// The whole texture of image slot `idx` at (x, y), mirrored by the current flag.
void java__drawImageNum(gameSystem& gs, int32_t idx, int32_t x, int32_t y);
// A cell (wx, wy, szx, szy) of the tile sheet in texture slot `tex_idx` at
// (x, y), with the 2D and map offsets when `mode` is not 0; never mirrored.
void drawAtPointMapBuff_Write(gameSystem& gs, int32_t tex_idx, int32_t x, int32_t y, int32_t wx, int32_t wy,
                              int32_t szx, int32_t szy, int32_t mode);

// Sets entries 0 to data_max - 1 of row `idx` of a request table to -1, or of
// rows 0 to req_max - 1 when `idx` is -1.
template <size_t Rows, size_t Cols>
void request_img_data_clear(gameSystem& /*gs*/, std::array<std::array<int16_t, Cols>, Rows>& req_data,
                            int32_t idx, int32_t req_max, int32_t data_max) {
  const auto n = static_cast<size_t>(std::clamp<int32_t>(data_max, 0, static_cast<int32_t>(Cols)));
  auto clear = [&](std::array<int16_t, Cols>& row) { std::fill_n(row.begin(), n, int16_t{-1}); };
  if (idx == -1) {
    const auto rows = static_cast<size_t>(std::clamp<int32_t>(req_max, 0, static_cast<int32_t>(Rows)));
    for (size_t r = 0; r < rows; ++r) clear(req_data[r]);
  } else if (idx >= 0 && static_cast<size_t>(idx) < Rows) {
    clear(req_data[static_cast<size_t>(idx)]);
  }
}

// ------------------------------------------------------------ request family

// Texture slot `no` (nothing when -1), cut rectangle (cutx, cuty, sizex,
// sizey) (cutx -1: the whole texture) at (x, y) plus the 2D offset, zoom in
// %, turned `turn` degrees about the quad's centre, opacity `alpha` % and
// brightness `rgb_alpha` %; `flg` 4096 is additive, 8192 grey.  Mirrored
// while the mirror flag is 1.  `cenx`, `ceny` and `pri` are not used.
void SprReqSub(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
               int32_t sizey, int32_t cenx, int32_t ceny, int32_t zoomx, int32_t zoomy, int32_t turn,
               int32_t pri, int32_t flg, int32_t alpha, int32_t rgb_alpha);
// SprReqSub white, opaque, unturned and normally blended: `turn` and `flg`
// are not used.
void SprReq(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
            int32_t sizey, int32_t cenx, int32_t ceny, int32_t zoomx, int32_t zoomy, int32_t turn,
            int32_t pri, int32_t flg);
// SprReqSub with zoom factors (1 = natural size); the flag is mapped only at
// `alpha` 100, otherwise it is passed on as the request flag as it is.
void SprReqSubF(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
                int32_t sizey, int32_t cenx, int32_t ceny, float zoomx, float zoomy, int32_t turn,
                int32_t pri, int32_t flg, int32_t alpha, int32_t rgb_alpha);
// SprReqSubF tinted 0xRRGGBB; at `alpha` 100 only the additive flag is mapped.
void SprReqSubRGB(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
                  int32_t sizey, int32_t cenx, int32_t ceny, float zoomx, float zoomy, int32_t turn,
                  int32_t pri, int32_t flg, int32_t alpha, int32_t rgb);
// SprReqSub with the top corners at (rgb_alpha, alpha) and the bottom ones at
// (rgb_alpha2, alpha2); at `alpha` 100 the whole quad is opaque.
void SprReqSubGrad(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty,
                   int32_t sizex, int32_t sizey, int32_t cenx, int32_t ceny, int32_t zoomx, int32_t zoomy,
                   int32_t turn, int32_t pri, int32_t flg, int32_t alpha, int32_t alpha2, int32_t rgb_alpha,
                   int32_t rgb_alpha2);

// ------------------------------------------------------------ older calls

// draw_ptn_sub unscaled and normally blended.
void draw_ptn(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y);
// The pattern's rectangle from image slot `img` through SprReq at `zoom` %.
void draw_ptn_sub_old(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img,
                      int32_t zoom);
// The same unscaled.
void draw_ptn_img(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img);
// The pattern's rectangle from image slot `img` at `scale` %, turned and
// mirrored by trans_mode; `flg` 2 additive, 4 grey.
void draw_ptn_img_scale(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img,
                        int32_t scale, int32_t flg);

// The part of the pattern drawn at (x, y) that lies inside the screen
// rectangle (cx, cy, cw, ch), through IdrawImageNumCut; nothing when they do
// not overlap.
void draw_ptn_clip(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t cx, int32_t cy,
                   int32_t cw, int32_t ch);
// The pattern at (x, y) through IdrawImageNumCut.  For an image slot of type 2
// the single bit `flg` (1, 2, 4 ... 64) first becomes trans_mode 1-7.
// `alpha` is not used.
void draw_ptn_trans(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t flg,
                    int32_t alpha);
// Pattern `img_idx` through draw_ptn_sub2 at `size` % both ways, turned `ang`
// degrees: half opacity for `alpha_flg` 1, additive for 2; mirrored for this
// call when `hanten` is not 0.  `z` and `pri` are not used.
void drawTex3D_old(gameSystem& gs, GameLib& app, int32_t img_idx, int32_t x, int32_t y, int32_t z,
                   int32_t alpha_flg, int32_t size, int32_t ang, int32_t hanten, int32_t pri);
// The shadow under a fading battle character is not drawn.
template <typename... Args>
void draw_kage_delete(gameSystem& /*gs*/, const Args&... /*args*/) {}

// The textured-3D path of image type 2, which no loader makes: these draw
// nothing, whatever they are given.
template <typename... Args>
void drawTex3D(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTex3D_img(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTex3D_img_sub(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTex_base(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTex(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTex_cut(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTexHalf(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTexPoly(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTexPolyAng(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTexNorHalf(gameSystem& /*gs*/, const Args&... /*args*/) {}
template <typename... Args>
void drawTexNorPoly(gameSystem& /*gs*/, const Args&... /*args*/) {}
inline void i3d_flush(gameSystem& /*gs*/) {}

// The width of a text at the current size, as str_getWidth.
int32_t get_str_width(gameSystem& gs, std::string_view str);

// Hooks of the older sprite sorter and canvas; they do nothing.
inline void spr_req_font_set(gameSystem& /*gs*/) {}
inline void tex_req_start(gameSystem& /*gs*/) {}
inline void tex_req_end(gameSystem& /*gs*/) {}
inline void SprReqSort(gameSystem& /*gs*/) {}
inline void SprReqTrans(gameSystem& /*gs*/) {}
inline int32_t drawAtPointMapBuff_Write_id_init(gameSystem& /*gs*/) {
  return 1;
}
inline void drawAtPointMapBuff_Write_id_end(gameSystem& /*gs*/) {}
inline void str_canvas_flush(gameSystem& /*gs*/) {}

}  // namespace game
