// The older shape calls: rounded rectangles, ellipses and their arcs and
// sectors, and the rectangles and outlines in an explicit colour, some of
// them turned by whole degrees.
#include <array>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"

namespace game {

namespace {

// A full turn takes 20 segments and a rounded corner 5. fillCirclePoly2 gets its step count by
// dividing 360 by this, so a value that does not divide 360 would leave its disc open; arc() just
// shortens its last segment.
constexpr int32_t kArcStep = 18;  // degrees a segment of an arc or a fan

// How one of these calls is coloured and blended.
struct Ink {
  Color4 col;
  // Either kReqBlendAdd or 0. drawLine and fillRect get it as it is, while fillTriangle takes a
  // Def::SPR_BLEND_ value, so fan() translates it first.
  int32_t flg = 0;  // request flag
};

// With alpha_mode at 1 the colour goes out at full strength and is added; in any other mode it is
// laid over at half opacity. The mode is read at the moment of the call.
Ink half_ink(const gameSystem& gs, int32_t rgb) {
  if (gs.shared_data->alpha_mode == 1) return {rgb_color(rgb, 1), kReqBlendAdd};
  return {rgb_color(rgb, 0.5f), 0};
}

// Unlike half_ink this does not look at alpha_mode: the ink is additive at full strength in every
// mode.
Ink poly_ink(int32_t rgb) {
  return {rgb_color(rgb, 1), kReqBlendAdd};
}

// A box as the offset drawers take it: doubled while draw_pos_bai_flg is
// set, then moved by the 2D offset.
struct Box {
  float x, y, w, h;
};

// Only w and h are doubled here; x and y are left to offset_2d, which changes these local copies
// in place. A box must pass through here once, since a second pass would offset it again.
Box placed(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (gs.draw_pos_bai_flg != 0) {
    w *= 2;
    h *= 2;
  }
  offset_2d(gs, x, y);
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

// For coordinates that are already final: neither the doubling nor the 2D offset is applied.
Box core_box(int32_t x, int32_t y, int32_t w, int32_t h) {
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

// Brings an angle into 0-359 for the sine and cosine lookups. C++ keeps the sign of the dividend
// in %, so -450 first gives -90 and then 270, while 360 gives 0.
int32_t fold(int32_t ang) {
  const int32_t a = ang % 360;
  return a < 0 ? a + 360 : a;
}

struct Pt {
  float x, y;
};

// The point at `ang` degrees of the ellipse centred on (cx, cy) with radii
// rx, ry; 90 degrees is straight up.
Pt on_ellipse(const gameSystem& gs, float cx, float cy, float rx, float ry, int32_t ang) {
  // The lookups return fixed point with 65536 standing for 1, hence the division.
  const float c = static_cast<float>(cos_get(gs, fold(ang))) / 65536.0f;
  const float s = static_cast<float>(sin_get(gs, fold(ang))) / 65536.0f;
  // The sine is subtracted because screen y grows downwards. With centre (50, 50) and both radii
  // 10, 90 degrees gives (50, 40), above the centre.
  return {cx + rx * c, cy - ry * s};
}

// Calls `seg` with each pair of neighbouring arc points from `st` to `ed`.
template <typename Seg>
void arc(const gameSystem& gs, float cx, float cy, float rx, float ry, int32_t st, int32_t ed, Seg&& seg) {
  // An empty or reversed range draws nothing, so an arc across the 0 degree mark has to be given
  // as 350 to 370, not 350 to 10. Angles past 360 work because on_ellipse folds them.
  if (ed <= st) return;
  Pt prev = on_ellipse(gs, cx, cy, rx, ry, st);
  for (int32_t a = st; a < ed;) {
    // The last segment is cut to end exactly on `ed`: 0 to 50 is drawn as 0-18, 18-36 and 36-50.
    const int32_t next = a + kArcStep < ed ? a + kArcStep : ed;
    const Pt p = on_ellipse(gs, cx, cy, rx, ry, next);
    seg(prev, p);
    // The end point is carried over, so neighbouring segments share exactly the same coordinates
    // and no gap opens between them.
    prev = p;
    a = next;
  }
}

void line(gameSystem& gs, Pt a, Pt b, const Ink& ink) {
  drawLine(gs, a.x, a.y, b.x, b.y, ink.col, 1, ink.flg);
}

// Fills a sector with triangles that all start at the centre, one for each arc segment. They touch
// only along their edges, so a translucent or additive ink does not build up inside the sector.
void fan(gameSystem& gs, float cx, float cy, float rx, float ry, int32_t st, int32_t ed, const Ink& ink) {
  const int32_t blend = ink.flg == kReqBlendAdd ? Def::SPR_BLEND_ADD : Def::SPR_BLEND_NORMAL;
  arc(gs, cx, cy, rx, ry, st, ed,
      [&](Pt a, Pt b) { fillTriangle(gs, cx, cy, a.x, a.y, b.x, b.y, ink.col, ink.col, ink.col, blend); });
}

// rw and rh are the full width and height of a corner ellipse, so the radii are half of them. The
// straight edges stop one radius short of each corner, where the quarter arcs take over.
void round_outline(gameSystem& gs, const Box& b, float rw, float rh, const Ink& ink) {
  const float rx = rw / 2, ry = rh / 2;
  const float l = b.x, t = b.y, r = b.x + b.w, bot = b.y + b.h;
  line(gs, {l + rx, t}, {r - rx, t}, ink);
  line(gs, {l + rx, bot}, {r - rx, bot}, ink);
  line(gs, {l, t + ry}, {l, bot - ry}, ink);
  line(gs, {r, t + ry}, {r, bot - ry}, ink);
  auto quarter = [&](float cx, float cy, int32_t st) {
    arc(gs, cx, cy, rx, ry, st, st + 90, [&](Pt p, Pt q) { line(gs, p, q, ink); });
  };
  // Angles run anticlockwise on screen from the right, so 0-90 belongs to the top right corner,
  // and the next three quarters follow as top left, bottom left and bottom right.
  quarter(r - rx, t + ry, 0);
  quarter(l + rx, t + ry, 90);
  quarter(l + rx, bot - ry, 180);
  quarter(r - rx, bot - ry, 270);
}

// Splits the shape into a full-height middle, two side strips and four corner sectors that meet
// without overlapping, as an overlap would show as a denser patch with half or additive ink. For a
// 100 x 60 box with corners of 20 x 20, the middle is 80 x 60, each strip 10 x 40 and each sector
// has radius 10.
void round_fill(gameSystem& gs, const Box& b, float rw, float rh, const Ink& ink) {
  const float rx = rw / 2, ry = rh / 2;
  const float l = b.x, t = b.y, r = b.x + b.w, bot = b.y + b.h;
  const Color4& c = ink.col;
  fillRect(gs, l + rx, t, b.w - rw, b.h, ink.flg, c, c, c, c);
  fillRect(gs, l, t + ry, rx, b.h - rh, ink.flg, c, c, c, c);
  fillRect(gs, r - rx, t + ry, rx, b.h - rh, ink.flg, c, c, c, c);
  fan(gs, r - rx, t + ry, rx, ry, 0, 90, ink);
  fan(gs, l + rx, t + ry, rx, ry, 90, 180, ink);
  fan(gs, l + rx, bot - ry, rx, ry, 180, 270, ink);
  fan(gs, r - rx, bot - ry, rx, ry, 270, 360, ink);
}

// The far lines lie at x + w and y + h, not one unit inside: a box at x 10 with width 20 has its
// vertical lines at 10 and 30.
void rect_outline(gameSystem& gs, const Box& b, const Ink& ink) {
  const float r = b.x + b.w, bot = b.y + b.h;
  line(gs, {b.x, b.y}, {r, b.y}, ink);
  line(gs, {b.x, bot}, {r, bot}, ink);
  line(gs, {b.x, b.y}, {b.x, bot}, ink);
  line(gs, {r, b.y}, {r, bot}, ink);
}

// Each end goes through offset_2d on its own, so callers pass plain coordinates that have not been
// placed yet.
void placed_line(gameSystem& gs, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Ink& ink) {
  offset_2d(gs, x0, y0);
  offset_2d(gs, x1, y1);
  line(gs, {static_cast<float>(x0), static_cast<float>(y0)}, {static_cast<float>(x1), static_cast<float>(y1)},
       ink);
}

// The box is the bounding rectangle of the whole ellipse, even when only part of it is drawn. A 40
// x 20 box at (0, 0) gives centre (20, 10) and radii 20 and 10.
void ellipse_arc(gameSystem& gs, const Box& b, int32_t st, int32_t ed, const Ink& ink) {
  arc(gs, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2, st, ed, [&](Pt p, Pt q) { line(gs, p, q, ink); });
}

void ellipse_fan(gameSystem& gs, const Box& b, int32_t st, int32_t ed, const Ink& ink) {
  fan(gs, b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2, st, ed, ink);
}

// fillRectRGB at opacity 0x80, or opaque and additive for SPR_BLEND_ADD.
void flagged_rect(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb,
                  int32_t flg) {
  // The blend reaches fillRectRGB through the shared alpha_mode, not through an argument, so the
  // mode is switched for this one call. Any return added before the restore would leave the wrong
  // mode for later drawing.
  int8_t& mode = gs.shared_data->alpha_mode;
  const int8_t keep = mode;
  const bool add = flg == Def::SPR_BLEND_ADD;
  mode = add ? 1 : 0;
  const uint32_t a = add ? 0xff000000u : 0x80000000u;
  // The caller's top byte is masked off so that opacity depends on `flg` alone: 0x12ff8000 becomes
  // 0x80ff8000, or 0xffff8000 when additive.
  fillRectRGB(gs, app, x, y, w, h, a | (static_cast<uint32_t>(rgb) & 0xffffffu), 0, 0);
  mode = keep;
}

}  // namespace

// Turns `pos` about (cx, cy) in place. With y growing downwards a positive angle goes clockwise,
// the opposite of on_ellipse: (10, 0) turned 90 degrees about the origin becomes (0, 10).
void spr_rotate2(const gameSystem& gs, int32_t rt, int32_t cx, int32_t cy, std::array<int32_t, 2>& pos) {
  const int32_t a = fold(rt);
  // 64 bits are needed because a distance of 32768 times 65536 already exceeds the int32_t range.
  const int64_t s = sin_get(gs, a), c = cos_get(gs, a);
  // Both distances are taken before pos[0] is overwritten, as the new y depends on the old x too.
  const int64_t dx = pos[0] - cx, dy = pos[1] - cy;
  // The division truncates towards zero, so fractions are dropped towards the centre on either
  // side of it.
  pos[0] = cx + static_cast<int32_t>((dx * c - dy * s) / 65536);
  pos[1] = cy + static_cast<int32_t>((dx * s + dy * c) / 65536);
}

namespace {

// A corner size of the placed forms, doubled with the positions.
float corner_size(const gameSystem& gs, int32_t v) {
  // This must test the same flag as placed(); otherwise a doubled box would keep corners of the
  // undoubled size.
  return static_cast<float>(v) * (gs.draw_pos_bai_flg != 0 ? 2.0f : 1.0f);
}

}  // namespace

// Works on final coordinates in the current colour req_col2: no doubling, no 2D offset and normal
// blending.
void drawRoundRect(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rw, int32_t rh) {
  round_outline(gs, core_box(x, y, w, h), static_cast<float>(rw), static_cast<float>(rh), {gs.req_col2, 0});
}

void drawRoundRectHalf(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t rw, int32_t rh, int32_t rgb) {
  round_outline(gs, placed(gs, x, y, w, h), corner_size(gs, rw), corner_size(gs, rh), half_ink(gs, rgb));
}

void drawRoundRectPoly(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t rw, int32_t rh, int32_t rgb) {
  round_outline(gs, placed(gs, x, y, w, h), corner_size(gs, rw), corner_size(gs, rh), poly_ink(rgb));
}

// Corners as large as the box shrink the straight edges to zero length, which leaves four quarter
// arcs forming the whole ellipse.
void drawCircle(gameSystem& gs, int32_t x, int32_t y, int32_t w, int32_t h) {
  drawRoundRect(gs, x, y, w, h, w, h);
}

void _drawCircle(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h) {
  const Box b = placed(gs, x, y, w, h);
  // The corner sizes come from the placed box and are therefore doubled already; corner_size here
  // would double them twice.
  round_outline(gs, b, b.w, b.h, {gs.req_col2, 0});
}

void fillRoundRectHalf(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t rw, int32_t rh, int32_t rgb) {
  round_fill(gs, placed(gs, x, y, w, h), corner_size(gs, rw), corner_size(gs, rh), half_ink(gs, rgb));
}

void fillRoundRectPoly(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                       int32_t rw, int32_t rh, int32_t rgb) {
  round_fill(gs, placed(gs, x, y, w, h), corner_size(gs, rw), corner_size(gs, rh), poly_ink(rgb));
}

// `st` and `ed` are degrees counted anticlockwise from the right; nothing is drawn unless `ed` is
// greater than `st`.
void drawCircleHalf(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb) {
  ellipse_arc(gs, placed(gs, x, y, w, h), st, ed, half_ink(gs, rgb));
}

void drawCirclePoly(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb) {
  ellipse_arc(gs, placed(gs, x, y, w, h), st, ed, poly_ink(rgb));
}

void fillCircleHalf(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb) {
  ellipse_fan(gs, placed(gs, x, y, w, h), st, ed, half_ink(gs, rgb));
}

void fillCirclePoly(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t st,
                    int32_t ed, int32_t rgb) {
  ellipse_fan(gs, placed(gs, x, y, w, h), st, ed, poly_ink(rgb));
}

namespace {

// Step `i` of `n` from 0xRRGGBB `rgb0` (step 0) to `rgb1` (step n), each
// channel blended on its own and truncated.
int32_t blend_step(int32_t rgb0, int32_t rgb1, int32_t i, int32_t n) {
  // A gradient of a single step arrives here with n 0. It takes the first colour, and the division
  // by n below is avoided.
  if (n <= 0) return rgb0 & 0xffffff;
  int32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t c0 = (rgb0 >> shift) & 0xff, c1 = (rgb1 >> shift) & 0xff;
    // Multiplying before dividing keeps the precision. From 0 to 255, step 1 of 3 gives 85; from
    // 255 to 0, step 1 of 2 gives 255 - 127 = 128.
    out |= (c0 + (c1 - c0) * i / n) << shift;
  }
  return out;
}

// Opaque, additive while alpha_mode is 1.
int32_t gradation_flag(const gameSystem& gs) {
  return gs.shared_data->alpha_mode == 1 ? kReqBlendAdd : 0;
}

// Bars of one unit across the box, top to bottom (`rows`) or left to right,
// each neighbour of the same colour joined to the bar before it.
void unit_bars(gameSystem& gs, const Box& b, int32_t rgb0, int32_t rgb1, bool rows) {
  // The count comes from the placed box, so a doubled box gets twice as many bars. A size of zero
  // or less draws nothing.
  const int32_t n = static_cast<int32_t>(rows ? b.h : b.w);
  const int32_t flg = gradation_flag(gs);
  for (int32_t i = 0; i < n;) {
    // Steps are counted against n - 1 so that the last bar reaches rgb1 exactly.
    const int32_t col = blend_step(rgb0, rgb1, i, n - 1);
    // Joining equal neighbours saves fillRect calls. Four bars from 0x000000 to 0x000001 have the
    // colours 0, 0, 0, 1 and go out as one bar of 3 and one of 1.
    int32_t run = 1;
    while (i + run < n && blend_step(rgb0, rgb1, i + run, n - 1) == col) ++run;
    const Color4 c = rgb_color(col, 1);
    const auto at = static_cast<float>(i), len = static_cast<float>(run);
    if (rows) {
      fillRect(gs, b.x, b.y + at, b.w, len, flg, c, c, c, c);
    } else {
      fillRect(gs, b.x + at, b.y, len, b.h, flg, c, c, c, c);
    }
    i += run;
  }
}

}  // namespace

// Fills the ellipse with 20 wedges whose colour runs anticlockwise from rgb0 at the right to rgb1.
// It is additive whatever alpha_mode says.
void fillCirclePoly2(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t rgb0, int32_t rgb1) {
  constexpr int32_t kSteps = 360 / kArcStep;
  const Box b = placed(gs, x, y, w, h);
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2, rx = b.w / 2, ry = b.h / 2;
  for (int32_t k = 0; k < kSteps; ++k) {
    const Pt p = on_ellipse(gs, cx, cy, rx, ry, k * kArcStep);
    // On the last wedge this angle is 360, which folds to 0 and closes the disc on the very first
    // point.
    const Pt q = on_ellipse(gs, cx, cy, rx, ry, (k + 1) * kArcStep);
    const Color4 c = rgb_color(blend_step(rgb0, rgb1, k, kSteps - 1), 1);
    fillTriangle(gs, cx, cy, p.x, p.y, q.x, q.y, c, c, c, Def::SPR_BLEND_ADD);
  }
}

void drawTriangle_col(gameSystem& gs, GameLib& app, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2, int32_t rgb, int32_t flg) {
  // Every other flag value takes the half form, not just the normal blend.
  if (flg == Def::SPR_BLEND_ADD) {
    fillTrianglePoly(gs, app, x0, y0, x1, y1, x2, y2, rgb);
  } else {
    fillTriangleHalf(gs, app, x0, y0, x1, y1, x2, y2, rgb);
  }
}

void gradation(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0,
               int32_t rgb1) {
  unit_bars(gs, placed(gs, x, y, w, h), rgb0, rgb1, true);
}

// The colour changes from left to right here, in columns; gradation() changes it from top to
// bottom.
void gradationV(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb0,
                int32_t rgb1) {
  unit_bars(gs, placed(gs, x, y, w, h), rgb0, rgb1, false);
}

// Divides the height into `dankai` bands of one flat colour each, the first in rgb0 and the last
// in rgb1. A single band is all rgb0.
void fillRectGradationY(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t rgb0, int32_t rgb1, int32_t dankai) {
  if (dankai < 1) return;
  const Box b = placed(gs, x, y, w, h);
  const auto total = static_cast<int64_t>(b.h);
  const int32_t flg = gradation_flag(gs);
  for (int32_t k = 0; k < dankai; ++k) {
    // Each edge is computed from the full height, so a remainder is spread out and a band starts
    // where the previous one ended: height 10 in 3 bands has edges 0, 3, 6 and 10.
    const int64_t top = total * k / dankai, bottom = total * (k + 1) / dankai;
    // With more bands than units some come out empty. Height 2 in 5 bands draws only bands 2 and
    // 4, counted from 0.
    if (bottom == top) continue;
    const Color4 c = rgb_color(blend_step(rgb0, rgb1, k, dankai - 1), 1);
    fillRect(gs, b.x, b.y + static_cast<float>(top), b.w, static_cast<float>(bottom - top), flg, c, c, c, c);
  }
}

void fillRectPoly(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb,
                  int32_t flg) {
  flagged_rect(gs, app, x, y, w, h, rgb, flg);
}

// Gives the same filled rectangle as fillRectPoly, not an outline.
void drawPoly_col(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb,
                  int32_t flg) {
  flagged_rect(gs, app, x, y, w, h, rgb, flg);
}

void fillRectHalfAng(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t /*ang*/, int32_t rgb) {
  fillRectHalf(gs, app, x, y, w, h, rgb);
}

void fillRectPolyAng(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t /*ang*/, int32_t rgb, int32_t flg) {
  flagged_rect(gs, app, x, y, w, h, rgb, flg);
}

void drawRectHalf(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb) {
  rect_outline(gs, placed(gs, x, y, w, h), half_ink(gs, rgb));
}

void drawRectPoly(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h, int32_t rgb) {
  rect_outline(gs, placed(gs, x, y, w, h), poly_ink(rgb));
}

void drawRectPolyAng(gameSystem& gs, GameLib& /*app*/, int32_t x, int32_t y, int32_t w, int32_t h,
                     int32_t ang, int32_t rgb) {
  // The corners are turned in the caller's coordinates, and placed_line offsets them afterwards; a
  // box from placed() would be offset twice. A 40 x 20 box at (0, 0) turned 90 degrees has centre
  // (20, 10), and its top left corner moves to (30, -10).
  const int32_t cx = x + w / 2, cy = y + h / 2;
  // The order is top left, top right, bottom right, bottom left; the index pairs below rely on it
  // to join neighbours and not diagonals.
  std::array<std::array<int32_t, 2>, 4> c{{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
  for (auto& p : c) spr_rotate2(gs, ang, cx, cy, p);
  const Ink ink = poly_ink(rgb);
  placed_line(gs, c[0][0], c[0][1], c[1][0], c[1][1], ink);
  placed_line(gs, c[3][0], c[3][1], c[2][0], c[2][1], ink);
  placed_line(gs, c[0][0], c[0][1], c[3][0], c[3][1], ink);
  placed_line(gs, c[1][0], c[1][1], c[2][0], c[2][1], ink);
}

void drawLineHalf(gameSystem& gs, GameLib& /*app*/, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                  int32_t rgb) {
  placed_line(gs, x0, y0, x1, y1, half_ink(gs, rgb));
}

void drawLinePoly(gameSystem& gs, GameLib& /*app*/, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                  int32_t rgb) {
  placed_line(gs, x0, y0, x1, y1, poly_ink(rgb));
}

}  // namespace game
