/*
 * Turns pattern numbers and texture slots into single textured quads for drawImage. A pattern
 * number leads through all_idx to an image slot and through all_ptn to a cut rectangle, and
 * all_img then maps the image slot to a texture slot, with -1 meaning none. The request functions
 * reduce their flags, colours and zooms to one spr_quad call, which applies the 2D offset and the
 * doubling; the drawers that call drawImage directly skip that step. The mirror flag lives in
 * shared data and is read as the quad is issued, so it must be set before the call, and the
 * trans_mode path clears it afterwards.
 */
#include "graphics/sprites.h"

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/textures.h"

namespace game {

namespace {

const Color4 kWhite{1, 1, 1, 1};

// A pattern's rectangle as the table holds it, before spr_quad doubles it.
struct Cut {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// How a quad is blended and lit: the request flag and the brightness.
struct Blend {
  int32_t flg = 0;
  float b = 1;
};

// Nothing is clamped: 50 gives 0.5 and 150 gives 1.5.
float percent(int32_t v) {
  return static_cast<float>(v) / 100.0f;
}

// Only the value 1 mirrors; any other non-zero value counts as unmirrored.
int32_t hanten(const gameSystem& gs) {
  return gs.shared_data->sprite_hanten_flg == 1 ? 1 : 0;
}

// The texture slot of image slot `img`; -1 when there is none.
int32_t img_tex(const gameSystem& gs, int32_t img) {
  const auto& all_img = gs.shared_data->all_img;
  // A slot outside the table gives the same -1 as a missing texture, so callers need just one
  // test.
  return img >= 0 && img < static_cast<int32_t>(all_img.size()) ? all_img[static_cast<size_t>(img)] : -1;
}

bool ptn_valid(int32_t ptn) {
  return ptn >= 0 && ptn < kPtnCount;
}

// The image slot of a pattern; -1 for a number outside the tables.
int32_t ptn_img(const GameLib& app, int32_t ptn) {
  return ptn_valid(ptn) ? app.all_idx[static_cast<size_t>(ptn)] : -1;
}

// Each pattern has four entries in a row, so pattern 5 uses 20 to 23. The number is not checked
// here: callers must have passed ptn_valid or got a slot from ptn_img, as a negative number would
// turn into a huge index.
Cut ptn_cut(const GameLib& app, int32_t ptn) {
  const auto p = static_cast<size_t>(ptn) * 4;
  return {app.all_ptn[p], app.all_ptn[p + 1], app.all_ptn[p + 2], app.all_ptn[p + 3]};
}

// SprReqSub's flags: additive, or grey at a fixed dim brightness.
Blend sub_blend(int32_t flg, int32_t rgb_alpha) {
  if (flg == kSprAdd) return {kReqBlendAdd, percent(rgb_alpha)};
  // Grey ignores rgb_alpha: the brightness is 0.3 whatever the caller asks for.
  if (flg == kSprGrey) return {kSprGrey, 0.3f};
  // Any other flag value is dropped and blends normally.
  return {0, percent(rgb_alpha)};
}

// The common path of the request family: the whole texture for a cut of -1,
// the doubling, the 2D offset, then one quad turned about its own centre.
void spr_quad(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
              int32_t sizey, float zoomx, float zoomy, int32_t turn, const Color4& top, const Color4& bottom,
              int32_t flg) {
  // This has to come before the size lookups below, which need a real slot.
  if (no == -1) return;
  // cutx alone is the marker; the other three cut values are then replaced whatever they hold.
  if (cutx == -1) {
    cutx = 0;
    cuty = 0;
    sizex = tex_getWidth(gs, no);
    sizey = tex_getHeight(gs, no);
  }
  offset_2d(gs, x, y);
  // All four values are doubled together, a size just taken from the texture included, and before
  // the centre is worked out from them.
  if (gs.draw_cut_bai_flg != 0) {
    cutx *= 2;
    cuty *= 2;
    sizex *= 2;
    sizey *= 2;
  }
  // The centre uses integer halves, so a cut 15 wide turns about 7. The colours are given as two
  // top corners and then two bottom ones, which is what lets SprReqSubGrad fade downwards.
  drawImage(gs, no, static_cast<float>(x), static_cast<float>(y), static_cast<float>(cutx),
            static_cast<float>(cuty), static_cast<float>(sizex), static_cast<float>(sizey), zoomx, zoomy,
            static_cast<float>(turn), static_cast<float>(sizex / 2), static_cast<float>(sizey / 2), top, top,
            bottom, bottom, flg, hanten(gs));
}

// Pattern `ptn` from texture slot `tex`, turned and mirrored by trans_mode;
// the mirror flag is clear afterwards.
void ptn_trans(gameSystem& gs, GameLib& app, int32_t tex, int32_t ptn, int32_t x, int32_t y, int32_t scalex,
               int32_t scaley, int32_t flg, int32_t alpha) {
  int32_t turn = 0;
  // A mode outside 0-7 draws unturned, and a mirror flag the caller has set still applies.
  if (app.trans_mode >= 0 && app.trans_mode <= 7) {
    // The low two bits are the quarter turns and 4 adds the mirror: mode 5 is 90 degrees,
    // mirrored.
    turn = (app.trans_mode & 3) * 90;
    if (app.trans_mode >= 4) gs.shared_data->sprite_hanten_flg = 1;
  }
  const Cut c = ptn_cut(app, ptn);
  SprReqSub(gs, tex, x, y, c.x, c.y, c.w, c.h, 0, 0, scalex, scaley, turn, 0, flg, alpha, 100);
  // The flag lasts for one sprite; left set, it would mirror later quads too.
  gs.shared_data->sprite_hanten_flg = 0;
}

}  // namespace

// ------------------------------------------------------------ pattern drawers

PtnPicture ptn_picture(const gameSystem& gs, const GameLib& app, int32_t ptn) {
  PtnPicture p;
  // An invalid number returns the defaults, texture -1 and an empty rectangle. A valid one gets
  // its rectangle even when its texture is -1.
  if (!ptn_valid(ptn)) return p;
  p.tex = img_tex(gs, ptn_img(app, ptn));
  const Cut c = ptn_cut(app, ptn);
  p.x = c.x;
  p.y = c.y;
  p.w = c.w;
  p.h = c.h;
  return p;
}

int32_t image_texture(const gameSystem& gs, int32_t img) {
  return img_tex(gs, img);
}

void draw_ptn_sub(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t scalex,
                  int32_t scaley, int32_t alpha_flg) {
  const int32_t img = ptn_img(app, ptn);
  // A pattern that is not drawn still uses up the mirror flag, so it cannot carry over to the next
  // sprite. Passing this test also proves `ptn` valid, which ptn_trans relies on.
  if (img < 0 || img >= static_cast<int32_t>(app.img_type_tbl.size()) ||
      app.img_type_tbl[static_cast<size_t>(img)] != 1) {
    gs.shared_data->sprite_hanten_flg = 0;
    return;
  }
  int32_t alpha = 100, flg = 0;
  switch (alpha_flg) {
    case 1:
      alpha = 50;
      break;
    case 2:
      flg = kSprAdd;
      break;
    case 4:
      flg = kSprGrey;
      break;
    case 5:
      alpha = app.draw_req_alpha;
      break;
    // Values without a case, such as 0 and 3, draw opaque with normal blending.
    default:
      break;
  }
  ptn_trans(gs, app, img_tex(gs, img), ptn, x, y, scalex, scaley, flg, alpha);
}

void draw_ptn_sub2(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t zoomx,
                   int32_t zoomy, int32_t flg, int32_t alpha, int32_t rgb_alpha, int32_t ofx, int32_t ofy,
                   int32_t ofw, int32_t ofh, int32_t deg, int32_t pri) {
  const int32_t tex = img_tex(gs, ptn_img(app, ptn));
  // This also stops invalid pattern numbers, since ptn_img turns them into -1, so the table read
  // below stays in range.
  if (tex == -1) return;
  const Cut c = ptn_cut(app, ptn);
  // The offsets are added to the cut: (10, 20, 32, 32) with (4, 0, -8, 0) becomes (14, 20, 24,
  // 32). A left edge that adds up to -1 would select the whole texture in spr_quad.
  SprReqSub(gs, tex, x, y, c.x + ofx, c.y + ofy, c.w + ofw, c.h + ofh, 0, 0, zoomx, zoomy, deg, pri, flg,
            alpha, rgb_alpha);
}

void draw_ptn_center(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y) {
  // The table is read directly below, before draw_ptn_sub makes its own check.
  if (!ptn_valid(ptn)) return;
  const auto w = static_cast<uint16_t>(app.all_ptn[static_cast<size_t>(ptn) * 4 + 2]);
  // The half width is rounded down, so a pattern 33 wide starts 16 left of x.
  draw_ptn_sub(gs, app, ptn, x - w / 2, y, 100, 100, 0);
}

// Returns the table width, without zoom or quarter turns. The texture test comes first and also
// gives 0 for an invalid number.
int32_t get_ptn_width(gameSystem& gs, GameLib& app, int32_t ptn) {
  if (img_tex(gs, ptn_img(app, ptn)) == -1) return 0;
  return ptn_cut(app, ptn).w;
}

int32_t get_ptn_height(gameSystem& gs, GameLib& app, int32_t ptn) {
  if (img_tex(gs, ptn_img(app, ptn)) == -1) return 0;
  return ptn_cut(app, ptn).h;
}

void IdrawImageNumCut(gameSystem& gs, int32_t num, int32_t x, int32_t y, int32_t px, int32_t py, int32_t sx,
                      int32_t sy) {
  const int32_t tex = img_tex(gs, num);
  if (tex == -1) return;
  // Only the turn is taken from trans_mode; modes 4-7 do not mirror by themselves here, as that
  // depends on the shared flag, which is left as it is afterwards.
  const int32_t turn = (gs.app().trans_mode & 3) * 90;
  drawImage(gs, tex, static_cast<float>(x), static_cast<float>(y), static_cast<float>(px),
            static_cast<float>(py), static_cast<float>(sx), static_cast<float>(sy), 1, 1,
            static_cast<float>(turn), static_cast<float>(sx / 2), static_cast<float>(sy / 2), kWhite, kWhite,
            kWhite, kWhite, 0, hanten(gs));
}

void java__drawImageNum(gameSystem& gs, int32_t idx, int32_t x, int32_t y) {
  const int32_t tex = img_tex(gs, idx);
  if (tex == -1) return;
  // The position goes straight to drawImage, without the 2D offset or any doubling.
  drawImage(gs, tex, static_cast<float>(x), static_cast<float>(y), 0, 0,
            static_cast<float>(tex_getWidth(gs, tex)), static_cast<float>(tex_getHeight(gs, tex)), 1, 1, 0, 0,
            0, kWhite, kWhite, kWhite, kWhite, 0, hanten(gs));
}

void drawAtPointMapBuff_Write(gameSystem& gs, int32_t tex_idx, int32_t x, int32_t y, int32_t wx, int32_t wy,
                              int32_t szx, int32_t szy, int32_t mode) {
  if (tex_idx == -1) return;
  // The offsets are added directly here and not through offset_2d, so a `mode` of 0 means x and y
  // are already final.
  if (mode != 0) {
    x += gs.shared_data->sys_2d_ofs_x + gs.shared_data->offwidth;
    y += gs.shared_data->sys_2d_ofs_y + gs.shared_data->offheight;
  }
  drawImage(gs, tex_idx, static_cast<float>(x), static_cast<float>(y), static_cast<float>(wx),
            static_cast<float>(wy), static_cast<float>(szx), static_cast<float>(szy), 1, 1, 0, 0, 0, kWhite,
            kWhite, kWhite, kWhite, 0, 0);
}

// ------------------------------------------------------------ request family

void SprReqSub(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
               int32_t sizey, int32_t /*cenx*/, int32_t /*ceny*/, int32_t zoomx, int32_t zoomy, int32_t turn,
               int32_t /*pri*/, int32_t flg, int32_t alpha, int32_t rgb_alpha) {
  const Blend bl = sub_blend(flg, rgb_alpha);
  // Brightness scales the three colour channels and opacity goes into alpha alone, so the two can
  // be set independently.
  const Color4 c{bl.b, bl.b, bl.b, percent(alpha)};
  spr_quad(gs, no, x, y, cutx, cuty, sizex, sizey, percent(zoomx), percent(zoomy), turn, c, c, bl.flg);
}

void SprReq(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
            int32_t sizey, int32_t /*cenx*/, int32_t /*ceny*/, int32_t zoomx, int32_t zoomy, int32_t /*turn*/,
            int32_t /*pri*/, int32_t /*flg*/) {
  spr_quad(gs, no, x, y, cutx, cuty, sizex, sizey, percent(zoomx), percent(zoomy), 0, kWhite, kWhite, 0);
}

void SprReqSubF(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
                int32_t sizey, int32_t /*cenx*/, int32_t /*ceny*/, float zoomx, float zoomy, int32_t turn,
                int32_t /*pri*/, int32_t flg, int32_t alpha, int32_t rgb_alpha) {
  // Below or above 100, grey therefore keeps the brightness from rgb_alpha and is not fixed at
  // 0.3.
  const Blend bl = alpha == 100 ? sub_blend(flg, rgb_alpha) : Blend{flg, percent(rgb_alpha)};
  const Color4 c{bl.b, bl.b, bl.b, percent(alpha)};
  spr_quad(gs, no, x, y, cutx, cuty, sizex, sizey, zoomx, zoomy, turn, c, c, bl.flg);
}

void SprReqSubRGB(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty, int32_t sizex,
                  int32_t sizey, int32_t /*cenx*/, int32_t /*ceny*/, float zoomx, float zoomy, int32_t turn,
                  int32_t /*pri*/, int32_t flg, int32_t alpha, int32_t rgb) {
  // At `alpha` 100 a grey flag becomes 0, so the tint is drawn with normal blending.
  const int32_t f = alpha != 100 ? flg : (flg == kSprAdd ? kReqBlendAdd : 0);
  const Color4 c = rgb_color(rgb, percent(alpha));
  spr_quad(gs, no, x, y, cutx, cuty, sizex, sizey, zoomx, zoomy, turn, c, c, f);
}

void SprReqSubGrad(gameSystem& gs, int32_t no, int32_t x, int32_t y, int32_t cutx, int32_t cuty,
                   int32_t sizex, int32_t sizey, int32_t /*cenx*/, int32_t /*ceny*/, int32_t zoomx,
                   int32_t zoomy, int32_t turn, int32_t /*pri*/, int32_t flg, int32_t alpha, int32_t alpha2,
                   int32_t rgb_alpha, int32_t rgb_alpha2) {
  // Both calls get the same `flg` and so return the same request flag, which is why top.flg can
  // serve the whole quad. With grey both ends are 0.3 and the brightness fade disappears.
  const Blend top = sub_blend(flg, rgb_alpha), bottom = sub_blend(flg, rgb_alpha2);
  // `alpha2` counts only when `alpha` is not 100: 100 with 0 stays opaque, while 99 with 0 fades
  // out towards the bottom.
  const float a2 = alpha == 100 ? 1.0f : percent(alpha2);
  spr_quad(gs, no, x, y, cutx, cuty, sizex, sizey, percent(zoomx), percent(zoomy), turn,
           {top.b, top.b, top.b, percent(alpha)}, {bottom.b, bottom.b, bottom.b, a2}, top.flg);
}

// ------------------------------------------------------------ older calls

void draw_ptn(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y) {
  draw_ptn_sub(gs, app, ptn, x, y, 100, 100, 0);
}

void draw_ptn_sub_old(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img,
                      int32_t zoom) {
  if (!ptn_valid(ptn)) return;
  const Cut c = ptn_cut(app, ptn);
  // The texture comes from `img` and not from the pattern's own slot; a missing one is -1, which
  // spr_quad skips.
  SprReq(gs, img_tex(gs, img), x, y, c.x, c.y, c.w, c.h, 0, 0, zoom, zoom, 0, 0, 0);
}

void draw_ptn_img(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img) {
  draw_ptn_sub_old(gs, app, ptn, x, y, img, 100);
}

void draw_ptn_img_scale(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t img,
                        int32_t scale, int32_t flg) {
  // ptn_trans reads the cut without checking the number. This early return leaves the mirror flag
  // as it was.
  if (!ptn_valid(ptn)) return;
  // Only 2 and 4 have a meaning here; the half opacity and draw_req_alpha choices of draw_ptn_sub
  // are drawn opaque.
  const int32_t f = flg == 2 ? kSprAdd : (flg == 4 ? kSprGrey : 0);
  ptn_trans(gs, app, img_tex(gs, img), ptn, x, y, scale, scale, f, 100);
}

int32_t get_str_width(gameSystem& gs, std::string_view str) {
  return str_getWidth(gs, str);
}

}  // namespace game
