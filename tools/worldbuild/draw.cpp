// Drawing the steps of a picture into an RGBA buffer. Edges are smoothed by
// coverage: exact for rectangles, from the distance to the edge for round
// shapes, and from sixteen sub-rows for polygons.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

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

// The colour of a gradient at `pos`; false outside its stops.
bool gradient_at(const Op& op, double pos, Rgba& out) {
  const auto& n = op.n;
  if (pos < n.front() || pos > n.back()) return false;
  for (size_t i = 0; i + 1 < n.size(); ++i) {
    if (pos <= n[i + 1]) {
      const double len = n[i + 1] - n[i];
      const float t = len > 0 ? static_cast<float>((pos - n[i]) / len) : 1.0f;
      out = lerp(op.c[i], op.c[i + 1], t);
      return true;
    }
  }
  out = op.c.back();
  return true;
}

// Fills a round shape given the signed distance from a pixel's centre to its
// edge (negative inside) over the box that holds it.
template <typename Dist>
void fill_by_distance(Canvas& cv, double x0, double y0, double x1, double y1, const Rgba& c, Dist dist) {
  const Range xs = span(x0 - 1, x1 + 1, cv.w()), ys = span(y0 - 1, y1 + 1, cv.h());
  for (int y = ys.lo; y < ys.hi; ++y) {
    for (int x = xs.lo; x < xs.hi; ++x) {
      const double d = dist(x + 0.5, y + 0.5);
      const double cover = std::clamp(0.5 - d, 0.0, 1.0);
      if (cover > 0) cv.blend(x, y, c, static_cast<float>(cover));
    }
  }
}

void rect(Canvas& cv, double x, double y, double w, double h, const Rgba& c) {
  const Range xs = span(x, x + w, cv.w()), ys = span(y, y + h, cv.h());
  for (int py = ys.lo; py < ys.hi; ++py) {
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
void poly(Canvas& cv, const std::vector<Pt>& pts, const Rgba& c) {
  constexpr int kSub = 16;
  constexpr float kWeight = 1.0f / kSub;
  double minx = pts[0].x, maxx = minx, miny = pts[0].y, maxy = miny;
  for (const auto& p : pts) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  const Range xs = span(minx, maxx, cv.w()), ys = span(miny, maxy, cv.h());
  if (xs.lo >= xs.hi) return;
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
    for (int s = 0; s < kSub; ++s) {
      const double sy = y + (s + 0.5) / kSub;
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

void hills(Canvas& cv, const Op& op) {
  const double base = op.n[0], height = op.n[1], spacing = op.n[2];
  const uint64_t seed = static_cast<uint64_t>(op.n[3]);
  constexpr int kSub = 4;
  for (int x = 0; x < cv.w(); ++x) {
    double top[kSub];
    double highest = cv.h();
    for (int s = 0; s < kSub; ++s) {
      top[s] = base - height * ridge(x + (s + 0.5) / kSub, spacing, seed);
      highest = std::min(highest, top[s]);
    }
    for (int y = std::max(0, static_cast<int>(std::floor(highest))); y < cv.h(); ++y) {
      double cover = 0;
      for (int s = 0; s < kSub; ++s) cover += std::clamp(y + 1 - top[s], 0.0, 1.0);
      cv.blend(x, y, op.c[0], static_cast<float>(cover / kSub));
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
    Rgba c = op.c[0];
    c.a *= static_cast<float>(0.25 + 0.75 * m * m);
    const double r = 0.45 + 0.8 * m * m * m;
    fill_by_distance(cv, x - r, y - r, x + r, y + r, c,
                     [&](double px, double py) { return length(px - x, py - y) - r; });
    if (m > 0.9) {
      Rgba halo = c;
      halo.a *= 0.35f;
      const double hr = r * 4;
      fill_by_distance(cv, x - hr, y - hr, x + hr, y + hr, halo, [&](double px, double py) {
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

void draw_op(Canvas& cv, const Op& op) {
  const auto& n = op.n;
  const Rgba& c = op.c.empty() ? Rgba{} : op.c.back();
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
      rect(cv, n[0], n[1], n[2], n[3], c);
      break;
    case OpKind::RoundRect: {
      const double hw = n[2] / 2, hh = n[3] / 2, mx = n[0] + hw, my = n[1] + hh;
      const double r = std::min({n[4], hw, hh});
      fill_by_distance(cv, n[0], n[1], n[0] + n[2], n[1] + n[3], c, [&](double px, double py) {
        const double qx = std::fabs(px - mx) - (hw - r), qy = std::fabs(py - my) - (hh - r);
        return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
      });
      break;
    }
    case OpKind::Disc:
      fill_by_distance(cv, n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2], c,
                       [&](double px, double py) { return length(px - n[0], py - n[1]) - n[2]; });
      break;
    case OpKind::Ring:
      fill_by_distance(cv, n[0] - n[2], n[1] - n[2], n[0] + n[2], n[1] + n[2], c, [&](double px, double py) {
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
      poly(cv, pts, c);
      break;
    }
    case OpKind::Hills:
      hills(cv, op);
      break;
    case OpKind::Wedge: {
      const double cx = n[0], cy = n[1], rin = n[2], rout = n[3];
      const double mid = n[4] * kPi / 180, half = n[5] * kPi / 360;
      fill_by_distance(cv, cx - rout, cy - rout, cx + rout, cy + rout, c, [&](double px, double py) {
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
      poly(cv, {tip, {base.x + side.x, base.y + side.y}, {base.x - side.x, base.y - side.y}}, c);
      break;
    }
    case OpKind::Stars:
      stars(cv, op);
      break;
    case OpKind::Noise:
      noise(cv, op);
      break;
  }
}

}  // namespace

Image draw_picture(const Picture& p) {
  Canvas cv(p.width, p.height);
  for (const auto& op : p.ops) draw_op(cv, op);
  return cv.to_image();
}

}  // namespace worldbuild
