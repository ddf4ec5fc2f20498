// Drawing the steps of a picture or sheet into an RGBA buffer. Edges are
// smoothed by coverage: exact for rectangles and letter cells, from the
// distance to the edge for round shapes, and from sixteen sub-rows for
// polygons.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "glyphs.h"
#include "pictures.h"

namespace worldbuild {

namespace {

constexpr double kPi = std::numbers::pi;

double length(double x, double y) {
  return std::sqrt(x * x + y * y);
}

// Premultiplied floating-point pixels, so blending is a single step.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0.0f) {}
  int w() const { return w_; }
  int h() const { return h_; }

  void blend(int x, int y, const Rgba& c, float cover) {
    const float a = c.a * std::min(cover, 1.0f);
    if (a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    const float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
  }

  float* at(int x, int y) { return &px_[(static_cast<size_t>(y) * w_ + x) * 4]; }

  Image to_image() const {
    Image img;
    img.width = w_;
    img.height = h_;
    img.rgba.resize(px_.size());
    for (size_t i = 0; i < px_.size(); i += 4) {
      const float a = std::clamp(px_[i + 3], 0.0f, 1.0f);
      const int a8 = static_cast<int>(a * 255 + 0.5f);
      if (a8 == 0) continue;
      for (int k = 0; k < 3; ++k) {
        const float v = std::clamp(px_[i + k] / a, 0.0f, 1.0f);
        img.rgba[i + k] = static_cast<uint8_t>(v * 255 + 0.5f);
      }
      img.rgba[i + 3] = static_cast<uint8_t>(a8);
    }
    return img;
  }

 private:
  int w_, h_;
  std::vector<float> px_;
};

// Pixel range [lo, hi) touched by a span of coordinates, kept on the canvas.
struct Range {
  int lo, hi;
};
Range span(double from, double to, int limit) {
  const int lo = static_cast<int>(std::max(0.0, std::floor(from)));
  const int hi = static_cast<int>(std::min(static_cast<double>(limit), std::ceil(to)));
  return {lo, std::max(lo, hi)};
}

Rgba lerp(const Rgba& a, const Rgba& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A paint laid over a shape that spans rows y0 to y1.
struct Brush {
  Paint paint;
  double y0 = 0, y1 = 0;
  Rgba at(int y) const {
    if (!paint.ramp || y1 <= y0) return paint.top;
    const double t = std::clamp((y + 0.5 - y0) / (y1 - y0), 0.0, 1.0);
    return lerp(paint.top, paint.bottom, static_cast<float>(t));
  }
};

Brush brush(const Paint& p, double y0, double y1) {
  return p.fixed ? Brush{p, p.y0, p.y1} : Brush{p, y0, y1};
}
Brush solid(const Rgba& c) {
  return {Paint{c, c, false}, 0, 0};
}

// The colour of a gradient at `pos`; false outside its stops.
bool gradient_at(const Op& op, double pos, Rgba& out) {
  const auto& n = op.n;
  if (pos < n.front() || pos > n.back()) return false;
  for (size_t i = 0; i + 1 < n.size(); ++i) {
    if (pos <= n[i + 1]) {
      const double len = n[i + 1] - n[i];
      const float t = len > 0 ? static_cast<float>((pos - n[i]) / len) : 1.0f;
      out = lerp(op.c[i].top, op.c[i + 1].top, t);
      return true;
    }
  }
  out = op.c.back().top;
  return true;
}

// Fills a round shape given the signed distance from a pixel's centre to its
// edge (negative inside) over the box that holds it.
template <typename Dist>
void fill_by_distance(Canvas& cv, double x0, double y0, double x1, double y1, const Brush& b, Dist dist) {
  const Range xs = span(x0 - 1, x1 + 1, cv.w()), ys = span(y0 - 1, y1 + 1, cv.h());
  for (int y = ys.lo; y < ys.hi; ++y) {
    const Rgba c = b.at(y);
    for (int x = xs.lo; x < xs.hi; ++x) {
      const double d = dist(x + 0.5, y + 0.5);
      const double cover = std::clamp(0.5 - d, 0.0, 1.0);
      if (cover > 0) cv.blend(x, y, c, static_cast<float>(cover));
    }
  }
}

void rect(Canvas& cv, double x, double y, double w, double h, const Brush& b) {
  const Range xs = span(x, x + w, cv.w()), ys = span(y, y + h, cv.h());
  for (int py = ys.lo; py < ys.hi; ++py) {
    const Rgba c = b.at(py);
    const double cy = std::min(py + 1.0, y + h) - std::max<double>(py, y);
    for (int px = xs.lo; px < xs.hi; ++px) {
      const double cx = std::min(px + 1.0, x + w) - std::max<double>(px, x);
      cv.blend(px, py, c, static_cast<float>(std::max(0.0, cx) * std::max(0.0, cy)));
    }
  }
}

struct Pt {
  double x, y;
};

// Nonzero-winding polygon fill: each pixel row is cut at sixteen heights and
// the spans found there are added up with exact horizontal coverage.
void poly(Canvas& cv, const std::vector<Pt>& pts, const Paint& paint) {
  constexpr int kSamples = 16;
  constexpr float kWeight = 1.0f / kSamples;
  double minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
  for (const auto& p : pts) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  const Range xs = span(minx, maxx, cv.w()), ys = span(miny, maxy, cv.h());
  if (xs.lo >= xs.hi) return;
  const Brush b = brush(paint, miny, maxy);
  std::vector<float> cover(cv.w() + 1), run(cv.w() + 1);
  struct Cross {
    double x;
    int dir;
  };
  std::vector<Cross> cross;
  auto add_span = [&](double a, double b) {
    a = std::max(a, static_cast<double>(xs.lo));
    b = std::min(b, static_cast<double>(xs.hi));
    if (b <= a) return;
    const int ia = static_cast<int>(a), ib = static_cast<int>(b);
    if (ia == ib) {
      cover[ia] += static_cast<float>(b - a) * kWeight;
      return;
    }
    cover[ia] += static_cast<float>(ia + 1 - a) * kWeight;
    run[ia + 1] += kWeight;
    run[ib] -= kWeight;
    cover[ib] += static_cast<float>(b - ib) * kWeight;
  };
  for (int y = ys.lo; y < ys.hi; ++y) {
    std::fill(cover.begin() + xs.lo, cover.begin() + xs.hi + 1, 0.0f);
    std::fill(run.begin() + xs.lo, run.begin() + xs.hi + 1, 0.0f);
    for (int s = 0; s < kSamples; ++s) {
      const double sy = y + (s + 0.5) / kSamples;
      cross.clear();
      for (size_t i = 0; i < pts.size(); ++i) {
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        const bool down = b.y > a.y;
        const double top = down ? a.y : b.y, bottom = down ? b.y : a.y;
        if (sy < top || sy >= bottom) continue;
        cross.push_back({a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y), down ? 1 : -1});
      }
      std::sort(cross.begin(), cross.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
      int winding = 0;
      double from = 0;
      for (const auto& k : cross) {
        const int before = winding;
        winding += k.dir;
        if (before == 0 && winding != 0) from = k.x;
        if (before != 0 && winding == 0) add_span(from, k.x);
      }
    }
    float acc = 0;
    const Rgba c = b.at(y);
    for (int x = xs.lo; x < xs.hi; ++x) {
      acc += run[x];
      const float a = cover[x] + acc;
      if (a > 0.001f) cv.blend(x, y, c, a);
    }
  }
}

uint64_t mix(uint64_t z) {
  z += 0x9e3779b97f4a7c15ull;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// A small repeatable random source for stars and grain.
class Random {
 public:
  explicit Random(uint64_t seed) : s_(seed) {}
  double next() { return static_cast<double>(mix(s_++) >> 11) * 0x1.0p-53; }

 private:
  uint64_t s_;
};

// A smooth random ridge between 0 and 1: heights picked at knots `spacing`
// apart and eased between, with a finer ripple on top.
double ridge(double x, double spacing, uint64_t seed) {
  auto octave = [](double t, uint64_t s) {
    const double k = std::floor(t), f = t - k;
    const auto knot = [s](double i) {
      return static_cast<double>(mix(s * 0x100000001b3ull + static_cast<uint64_t>(i + 4096)) >> 11) *
             0x1.0p-53;
    };
    const double e = f * f * (3 - 2 * f);
    return knot(k) + (knot(k + 1) - knot(k)) * e;
  };
  return 0.75 * octave(x / spacing, seed) + 0.25 * octave(x / (spacing * 0.37), seed + 7);
}

// The ridge across a picture `width` wide, eased into its own start towards
// the right edge so that copies laid side by side join without a step.
double tiling_ridge(double x, double width, double spacing, uint64_t seed) {
  const double t = std::clamp(x / width, 0.0, 1.0);
  return ridge(x, spacing, seed) * (1 - t) + ridge(x - width, spacing, seed) * t;
}

void hills(Canvas& cv, const Op& op) {
  const double base = op.n[0], height = op.n[1], spacing = op.n[2];
  const uint64_t seed = static_cast<uint64_t>(op.n[3]);
  constexpr int kSamples = 4;
  const double width = cv.w();
  for (int x = 0; x < cv.w(); ++x) {
    double top[kSamples];
    double highest = cv.h();
    for (int s = 0; s < kSamples; ++s) {
      top[s] = base - height * tiling_ridge(x + (s + 0.5) / kSamples, width, spacing, seed);
      highest = std::min(highest, top[s]);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(highest))); y < cv.h(); ++y) {
      double cover = 0;
      for (int s = 0; s < kSamples; ++s) cover += std::clamp(y + 1 - top[s], 0.0, 1.0);
      cv.blend(x, y, op.c[0].top, static_cast<float>(cover / kSamples));
    }
  }
}

void stars(Canvas& cv, const Op& op) {
  Random rnd(static_cast<uint64_t>(op.n[0]));
  const int count = static_cast<int>(op.n[1]);
  const double x0 = op.n[2], y0 = op.n[3], w = op.n[4], h = op.n[5];
  for (int i = 0; i < count; ++i) {
    const double x = x0 + rnd.next() * w, y = y0 + rnd.next() * h, m = rnd.next();
    // Mostly faint pin-pricks, now and then a bright one with a halo.
    Rgba c = op.c[0].top;
    c.a *= static_cast<float>(0.25 + 0.75 * m * m);
    const double r = 0.45 + 0.8 * m * m * m;
    fill_by_distance(cv, x - r, y - r, x + r, y + r, solid(c),
                     [&](double px, double py) { return length(px - x, py - y) - r; });
    if (m > 0.9) {
      Rgba halo = c;
      halo.a *= 0.35f;
      const double hr = r * 4;
      fill_by_distance(cv, x - hr, y - hr, x + hr, y + hr, solid(halo), [&](double px, double py) {
        const double t = length(px - x, py - y) / hr;
        return t >= 1 ? 1.0 : 0.5 - (1 - t) * (1 - t);
      });
    }
  }
}

void noise(Canvas& cv, const Op& op) {
  const uint64_t seed = static_cast<uint64_t>(op.n[0]) * 0x9e3779b97f4a7c15ull;
  const float amount = static_cast<float>(op.n[1] / 255.0);
  for (int y = 0; y < cv.h(); ++y) {
    for (int x = 0; x < cv.w(); ++x) {
      float* p = cv.at(x, y);
      const uint64_t r = mix(seed ^ (static_cast<uint64_t>(y) << 32 | static_cast<uint32_t>(x)));
      const float d = (static_cast<float>(r >> 40) / static_cast<float>(1 << 24) * 2 - 1) * amount * p[3];
      for (int k = 0; k < 3; ++k) p[k] = std::clamp(p[k] + d, 0.0f, p[3]);
    }
  }
}

// Angles are in degrees, counter-clockwise from the right, as on a screen
// whose y grows downward.
Pt towards(double cx, double cy, double deg, double dist) {
  const double a = deg * kPi / 180;
  return {cx + std::cos(a) * dist, cy - std::sin(a) * dist};
}

// The letter cells of a text step, summed into a coverage mask (cells side
// by side add up to whole pixels) and laid down in one go.  `grow` widens
// every cell on all sides, for an edge behind the letters.
void text(Canvas& cv, const Op& op, double grow, const Brush& b) {
  const double x0 = op.n[0], y0 = op.n[1], cw = op.n[2], ch = op.n[3];
  std::vector<float> mask(static_cast<size_t>(cv.w()) * cv.h(), 0.0f);
  auto cell = [&](double x, double y, double w, double h) {
    x -= grow, y -= grow, w += 2 * grow, h += 2 * grow;
    const Range xs = span(x, x + w, cv.w()), ys = span(y, y + h, cv.h());
    for (int py = ys.lo; py < ys.hi; ++py) {
      const double cy = std::min(py + 1.0, y + h) - std::max<double>(py, y);
      for (int px = xs.lo; px < xs.hi; ++px) {
        const double cx = std::min(px + 1.0, x + w) - std::max<double>(px, x);
        mask[static_cast<size_t>(py) * cv.w() + px] +=
            static_cast<float>(std::max(0.0, cx) * std::max(0.0, cy));
      }
    }
  };
  double pen = 0;
  std::string why;
  for (size_t at = 0; at < op.s.size();) {
    GlyphUse g;
    if (!next_glyph(op.s, at, g, why)) break;
    // Small kana sit on the line at three quarters of the size.
    const double k = g.small ? 0.75 : 1.0;
    const double gx = x0 + pen * cw, gy = y0 + (1 - k) * kGlyphRows * ch;
    for (int row = 0; row < kGlyphRows; ++row)
      for (int col = 0; col < g.glyph->width; ++col)
        if (g.glyph->rows[row][col] == '#') cell(gx + col * cw * k, gy + row * ch * k, cw * k, ch * k);
    const double mx = gx + g.glyph->width * cw;
    if (g.mark == 1) {
      // Two short ticks.
      cell(mx + 0.1 * cw, y0 - 0.4 * ch, 0.6 * cw, 1.5 * ch);
      cell(mx + 1.1 * cw, y0 - 0.4 * ch, 0.6 * cw, 1.5 * ch);
    } else if (g.mark == 2) {
      // A small ring of half cells.
      const double u = 0.5 * cw, v = 0.5 * ch, rx = mx + 0.2 * cw, ry = y0 - 0.5 * ch;
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          if (i != 1 || j != 1) cell(rx + i * u, ry + j * v, u, v);
    }
    pen += glyph_advance(g);
  }
  for (int y = 0; y < cv.h(); ++y) {
    const Rgba c = b.at(y);
    for (int x = 0; x < cv.w(); ++x) {
      const float a = mask[static_cast<size_t>(y) * cv.w() + x];
      if (a > 0.001f) cv.blend(x, y, c, std::min(a, 1.0f));
    }
  }
}

// A band of `c` around everything drawn so far, laid under it: each pixel
// takes the strongest coverage within WIDTH of it.
void outline(Canvas& cv, double width, const Rgba& c) {
  const int r = static_cast<int>(std::ceil(width + 0.5));
  std::vector<float> alpha(static_cast<size_t>(cv.w()) * cv.h());
  for (int y = 0; y < cv.h(); ++y)
    for (int x = 0; x < cv.w(); ++x) alpha[static_cast<size_t>(y) * cv.w() + x] = cv.at(x, y)[3];
  for (int y = 0; y < cv.h(); ++y)
    for (int x = 0; x < cv.w(); ++x) {
      float best = 0;
      for (int dy = -r; dy <= r; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= cv.h()) continue;
        for (int dx = -r; dx <= r; ++dx) {
          const int xx = x + dx;
          if (xx < 0 || xx >= cv.w()) continue;
          const float reach = static_cast<float>(std::clamp(width + 0.5 - length(dx, dy), 0.0, 1.0));
          best = std::max(best, reach * alpha[static_cast<size_t>(yy) * cv.w() + xx]);
        }
      }
      float* p = cv.at(x, y);
      const float a = c.a * best * (1 - p[3]);
      if (a <= 0) continue;
      p[0] += c.r * a, p[1] += c.g * a, p[2] += c.b * a, p[3] += a;
    }
}

void draw_op(Canvas& cv, const Op& op) {
  const auto& n = op.n;
  const Paint& paint = op.c.empty() ? Paint{} : op.c.back();
  const Rgba& c = paint.top;
  switch (op.kind) {
    case OpKind::Fill:
      for (int y = 0; y < cv.h(); ++y)
        for (int x = 0; x < cv.w(); ++x) cv.blend(x, y, c, 1);
      break;
    case OpKind::VGradient:
      for (int y = 0; y < cv.h(); ++y) {
        Rgba g;
        if (!gradient_at(op, y + 0.5, g)) continue;
        for (int x = 0; x < cv.w(); ++x) cv.blend(x, y, g, 1);
      }
      break;
    case OpKind::HGradient:
      for (int x = 0; x < cv.w(); ++x) {
        Rgba g;
        if (!gradient_at(op, x + 0.5, g)) continue;
        for (int y = 0; y < cv.h(); ++y) cv.blend(x, y, g, 1);
      }
      break;
    case OpKind::Rect:
      rect(cv, n[0], n[1], n[2], n[3], brush(paint, n[1], n[1] + n[3]));
      break;
    case OpKind::RoundRect: {
      const double hw = n[2] / 2, hh = n[3] / 2, mx = n[0] + hw, my = n[1] + hh;
      const double r = std::min({n[4], hw, hh});
      fill_by_distance(cv, n[0], n[1], n[0] + n[2], n[1] + n[3], brush(paint, n[1], n[1] + n[3]),
                       [&](double px, double py) {
                         const double qx = std::fabs(px - mx) - (hw - r), qy = std::fabs(py - my) - (hh - r);
                         return length(std::max(qx, 0.0), std::max(qy, 0.0)) +
                                std::min(std::max(qx, qy), 0.0) - r;
                       });
      break;
    }
    case OpKind::Disc:
      fill_by_distance(cv, n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2],
                       brush(paint, n[1] - n[2], n[1] + n[2]),
                       [&](double px, double py) { return length(px - n[0], py - n[1]) - n[2]; });
      break;
    case OpKind::Ellipse: {
      // The distance to the edge from the first-order estimate |f| / |grad f|,
      // close enough near the edge where the smoothing needs it.
      const double cx = n[0], cy = n[1], rx = n[2], ry = n[3];
      if (rx <= 0 || ry <= 0) break;
      fill_by_distance(
          cv, cx - rx, cy - ry, cx + rx, cy + ry, brush(paint, cy - ry, cy + ry), [&](double px, double py) {
            const double dx = px - cx, dy = py - cy;
            const double k0 = length(dx / rx, dy / ry), k1 = length(dx / (rx * rx), dy / (ry * ry));
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
          });
      break;
    }
    case OpKind::Ring:
      fill_by_distance(cv, n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2],
                       brush(paint, n[1] - n[2], n[1] + n[2]), [&](double px, double py) {
                         const double d = length(px - n[0], py - n[1]);
                         return std::max(d - n[2], n[2] - n[3] - d);
                       });
      break;
    case OpKind::Glow: {
      // Strongest at the centre, fading to nothing at the radius.
      const double cx = n[0], cy = n[1], r = n[2];
      const Range xs = span(cx - r, cx + r, cv.w()), ys = span(cy - r, cy + r, cv.h());
      for (int y = ys.lo; y < ys.hi; ++y)
        for (int x = xs.lo; x < xs.hi; ++x) {
          const double t = length(x + 0.5 - cx, y + 0.5 - cy) / r;
          if (t < 1) cv.blend(x, y, c, static_cast<float>((1 - t) * (1 - t)));
        }
      break;
    }
    case OpKind::Poly: {
      std::vector<Pt> pts;
      for (size_t i = 0; i + 1 < n.size(); i += 2) pts.push_back({n[i], n[i + 1]});
      poly(cv, pts, paint);
      break;
    }
    case OpKind::Hills:
      hills(cv, op);
      break;
    case OpKind::Wedge: {
      const double cx = n[0], cy = n[1], rin = n[2], rout = n[3];
      const double mid = n[4] * kPi / 180, half = n[5] * kPi / 360;
      fill_by_distance(cv, cx - rout, cy - rout, cx + rout, cy + rout, brush(paint, cy - rout, cy + rout),
                       [&](double px, double py) {
                         const double dx = px - cx, dy = cy - py, d = length(dx, dy);
                         if (d > rout + 1 || d < rin - 1) return 1.0;
                         double off = std::fmod(std::atan2(dy, dx) - mid + 3 * kPi, 2 * kPi) - kPi;
                         const double past = std::clamp(std::fabs(off) - half, -kPi / 2, kPi / 2);
                         const double side = half >= kPi ? -d : d * std::sin(past);
                         return std::max({d - rout, rin - d, side});
                       });
      break;
    }
    case OpKind::Arrow: {
      // A triangle whose tip is REACH from the centre, SIZE deep and 1.6 times as wide.
      const double cx = n[0], cy = n[1], reach = n[2], size = n[3], deg = n[4];
      const Pt tip = towards(cx, cy, deg, reach);
      const Pt base = towards(cx, cy, deg, reach - size);
      const Pt side = towards(0, 0, deg + 90, size * 0.8);
      poly(cv, {tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}}, paint);
      break;
    }
    case OpKind::Stars:
      stars(cv, op);
      break;
    case OpKind::Noise:
      noise(cv, op);
      break;
    case OpKind::Offset:
      break;
    case OpKind::Mirror:
      // Left and right change places: a side view drawn one way serves the other.
      for (int y = 0; y < cv.h(); ++y)
        for (int x = 0; x < cv.w() / 2; ++x)
          std::swap_ranges(cv.at(x, y), cv.at(x, y) + 4, cv.at(cv.w() - 1 - x, y));
      break;
    case OpKind::Outline:
      outline(cv, n[0], c);
      break;
    case OpKind::Text:
      text(cv, op, 0, brush(paint, n[1], n[1] + kGlyphRows * n[3]));
      break;
    case OpKind::TextEdge:
      text(cv, op, n[4], brush(paint, n[1] - n[4], n[1] + kGlyphRows * n[3] + n[4]));
      break;
  }
}

// The step moved by (dx, dy): its points, boxes, stops and rows.
Op moved(const Op& op, double dx, double dy) {
  if (dx == 0 && dy == 0) return op;
  Op m = op;
  for (auto& p : m.c) p.y0 += dy, p.y1 += dy;
  auto& n = m.n;
  switch (op.kind) {
    case OpKind::VGradient:
    case OpKind::HGradient:
      for (size_t i = 0; i < n.size(); ++i) n[i] += op.kind == OpKind::VGradient ? dy : dx;
      break;
    case OpKind::Poly:
      for (size_t i = 0; i + 1 < n.size(); i += 2) n[i] += dx, n[i + 1] += dy;
      break;
    case OpKind::Hills:
      n[0] += dy;
      break;
    case OpKind::Stars:
      n[2] += dx, n[3] += dy;
      break;
    case OpKind::Fill:
    case OpKind::Noise:
    case OpKind::Offset:
    case OpKind::Mirror:
    case OpKind::Outline:
      break;
    default:
      n[0] += dx, n[1] += dy;
      break;
  }
  return m;
}

// Draws the steps in order; an offset step moves all the steps after it.
void draw_ops(Canvas& cv, const std::vector<Op>& ops) {
  double dx = 0, dy = 0;
  for (const auto& op : ops) {
    if (op.kind == OpKind::Offset) {
      dx = op.n[0], dy = op.n[1];
      continue;
    }
    draw_op(cv, moved(op, dx, dy));
  }
}

}  // namespace

bool text_width(std::string_view text, double cell_w, double& width, std::string& why) {
  double cells = 0;
  for (size_t at = 0; at < text.size();) {
    GlyphUse g;
    if (!next_glyph(text, at, g, why)) return false;
    cells += glyph_advance(g);
  }
  if (cells == 0) {
    why = "empty text";
    return false;
  }
  width = (cells - 1) * cell_w;
  return true;
}

Image draw_picture(const Picture& p) {
  Canvas cv(p.width, p.height);
  draw_ops(cv, p.ops);
  return cv.to_image();
}

Image draw_sheet(const Sheet& s) {
  Canvas cv(s.width, s.height);
  draw_ops(cv, s.ops);
  // Each part is drawn on its own and laid over the sheet, so nothing of it
  // reaches past its rectangle.
  for (const auto& part : s.parts) {
    if (part.ops.empty()) continue;
    Canvas pc(part.w, part.h);
    draw_ops(pc, part.ops);
    for (int y = 0; y < part.h; ++y)
      for (int x = 0; x < part.w; ++x) {
        const float* src = pc.at(x, y);
        if (src[3] <= 0) continue;
        float* dst = cv.at(part.x + x, part.y + y);
        const float k = 1 - src[3];
        for (int i = 0; i < 4; ++i) dst[i] = src[i] + dst[i] * k;
      }
  }
  Image img = cv.to_image();
  // A texture sampled between texels takes in the neighbours of a part's
  // edge: the empty ones round each part take the colour of the edge beside
  // them (still clear), so that an overlay laid over its own picture shows
  // no dark seam round it.
  for (const auto& part : s.parts) {
    if (part.view) continue;
    for (int y = part.y - 1; y <= part.y + part.h; ++y)
      for (int x = part.x - 1; x <= part.x + part.w; ++x) {
        const bool inside = x >= part.x && x < part.x + part.w && y >= part.y && y < part.y + part.h;
        if (inside || x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
        uint8_t* ring = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        if (ring[3] != 0) continue;
        const int ex = std::clamp(x, part.x, part.x + part.w - 1),
                  ey = std::clamp(y, part.y, part.y + part.h - 1);
        const uint8_t* edge = img.at(ex, ey);
        std::copy(edge, edge + 3, ring);
      }
  }
  return img;
}

}  // namespace worldbuild
