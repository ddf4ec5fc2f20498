// Drawing steps made in code, for the pictures the builder draws without a
// text description of their own (the battle figures and monster skins).
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "pictures.h"

namespace worldbuild::ops {

// One colour at top and bottom, so the paint has no ramp.
inline Paint solid(Rgba c) {
  Paint p;
  p.top = p.bottom = c;
  return p;
}

// Scales the brightness: k below 1 darkens, above 1 lightens. A channel of 0.8 with k 1.5 would be
// 1.2 and is held at 1; alpha is kept.
inline Rgba shade(Rgba c, float k) {
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
          c.a};
}

// Alpha is blended as well. From 0.2 to 0.6 with t 0.25 gives 0.3; t is not clamped, so keep it
// within 0 to 1.
inline Rgba mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline Rgba alpha(Rgba c, float a) {
  return {c.r, c.g, c.b, a};
}

// The numbers must stand in the order the text form of the step uses. Nothing here checks them as
// check_values does for parsed steps, so the caller keeps radii and sizes in range.
inline Op make(OpKind k, std::initializer_list<double> n, Rgba c) {
  Op op;
  op.kind = k;
  op.n = n;
  op.c.push_back(solid(c));
  return op;
}

inline Op rect(double x, double y, double w, double h, Rgba c) {
  return make(OpKind::Rect, {x, y, w, h}, c);
}
inline Op rrect(double x, double y, double w, double h, double r, Rgba c) {
  return make(OpKind::RoundRect, {x, y, w, h, r}, c);
}
inline Op disc(double x, double y, double r, Rgba c) {
  return make(OpKind::Disc, {x, y, r}, c);
}
inline Op ellipse(double x, double y, double rx, double ry, Rgba c) {
  return make(OpKind::Ellipse, {x, y, rx, ry}, c);
}
inline Op ring(double x, double y, double r, double w, Rgba c) {
  return make(OpKind::Ring, {x, y, r, w}, c);
}
inline Op glow(double x, double y, double r, Rgba c) {
  return make(OpKind::Glow, {x, y, r}, c);
}
inline Op wedge(double x, double y, double rin, double rout, double deg, double span, Rgba c) {
  return make(OpKind::Wedge, {x, y, rin, rout, deg, span}, c);
}
// `pts` holds x and y in turn, so its length must be even.
inline Op poly(const std::vector<double>& pts, Rgba c) {
  Op op;
  op.kind = OpKind::Poly;
  op.n = pts;
  op.c.push_back(solid(c));
  return op;
}
inline Op outline(double w, Rgba c) {
  return make(OpKind::Outline, {w}, c);
}
inline Op noise(int seed, double amount) {
  Op op;
  op.kind = OpKind::Noise;
  op.n = {static_cast<double>(seed), amount};
  return op;
}
inline Op mirror() {
  Op op;
  op.kind = OpKind::Mirror;
  return op;
}

// Lays `src` over `dst` with its top-left at (x, y).
inline void blit(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) {
      const int dx = x + i, dy = y + j;
      // Pixels off the destination are skipped, so x and y may be negative.
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const uint8_t* s = src.at(i, j);
      uint8_t* d = &dst.rgba[(static_cast<size_t>(dy) * dst.width + dx) * 4];
      const int a = s[3];
      if (a == 0) continue;
      // An empty pixel has no colour worth blending with; copying keeps the source's colour and
      // alpha exactly.
      if (d[3] == 0) {
        std::copy(s, s + 4, d);
        continue;
      }
      // Source 200 with alpha 128 over an opaque 100 gives (25600 + 12700) / 255 = 150.
      for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((s[k] * a + d[k] * (255 - a)) / 255);
      d[3] = static_cast<uint8_t>(a + d[3] * (255 - a) / 255);
    }
}

// Zero in each channel, alpha included, which blit treats as empty.
inline Image blank(int w, int h) {
  Image im;
  im.width = w;
  im.height = h;
  im.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  return im;
}

}  // namespace worldbuild::ops
