#include "base/random_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"

namespace game {

namespace {

// The game's integers wrap like 32-bit machine words; these keep that
// wrap-around well defined.
int32_t wrap32(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
int32_t neg32(int32_t v) {
  return static_cast<int32_t>(0u - static_cast<uint32_t>(v));
}
int32_t add32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t sub32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t mul32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// Sum of the squared differences in 64 bits; only points farther apart than
// any field could hold wrap.
int64_t dist_sq64(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const auto dx = static_cast<uint64_t>(int64_t{x1} - x2);
  const auto dy = static_cast<uint64_t>(int64_t{y1} - y2);
  return static_cast<int64_t>(dx * dx + dy * dy);
}

// Angles come in as -360 to 719; anything wider is brought round to 0-359.
int32_t fold_deg(int64_t ang) {
  int64_t a = ang % 360;
  if (a < 0) a += 360;
  return static_cast<int32_t>(a);
}

constexpr int32_t kAtanQuarter = 6433;  // pi/2 in 20.12
constexpr int32_t kAtanHalf = 12867;    // pi in 20.12

}  // namespace

// ---------------------------------------------------------------- random

void srnd_seed(GameLib& app) {
  app.srnd_x = 123456789;
  app.srnd_y = 362436069;
  app.srnd_z = 521288629;
  app.srnd_w = 88675123;
}

int32_t srnd(GameLib& app) {
  if (app.srnd_script != nullptr) {
    SrndScript& s = *app.srnd_script;
    if (s.next < s.count) return s.values[s.next++];
    ++s.overrun;
    return 0;
  }
  const auto ux = static_cast<uint64_t>(app.srnd_x);
  const auto t = static_cast<int64_t>(ux ^ (ux << 11));
  const int64_t w = app.srnd_w;
  app.srnd_x = app.srnd_y;
  app.srnd_y = app.srnd_z;
  app.srnd_z = w;
  // The state words are signed: these shifts carry the sign down.
  app.srnd_w = w ^ (w >> 19) ^ t ^ (t >> 8);
  return static_cast<int32_t>(static_cast<uint64_t>(app.srnd_w) & 0x7fffffffu);
}

int32_t gsys_srnd(Wk& wk, int32_t num) {
  // No caller asks for a range of zero; answer 0 rather than divide by it.
  if (num <= 0) return 0;
  const int32_t r = (wk.rnd_num / 3) % num;
  const int32_t half = add32(wk.rnd_num, 9) >> 1;
  wk.rnd_num = add32(add32(wk.rnd_num, half), 5);
  return r;
}

// ------------------------------------------------------------------ sine

void sin90_tbl_build(gameSystem& gs) {
  for (int d = 0; d <= 90; ++d) {
    gs.sin90_tbl[d] = static_cast<int32_t>(std::sin(d * std::numbers::pi / 180.0) * 65536.0);
  }
}

int32_t sin_get(const gameSystem& gs, int32_t ang) {
  int32_t v = fold_deg(ang);
  int32_t sign = 1;
  if (v > 180) {
    sign = -1;
    v -= 180;
  }
  if (v > 90) v = 180 - v;
  return sign * gs.sin90_tbl[v];
}

int32_t cos_get(const gameSystem& gs, int32_t ang) {
  const int64_t a = ang <= 90 ? 90 - int64_t{ang} : 450 - int64_t{ang};
  return sin_get(gs, fold_deg(a));
}

// ----------------------------------------------------------- square root

int32_t get_sqrt(int64_t r) {
  if (r < 2) return wrap32(r);
  int64_t x = r;
  for (;;) {
    const int64_t y = ((r - 1) / x + x) / 2;
    if (y >= x) return wrap32(y);
    x = y;
  }
}

int32_t get_sqrt(GameLib&, int64_t r) {
  return get_sqrt(r);
}

// ------------------------------------------------------------ directions

int16_t sub_deg_get(const gameSystem& gs, GameLib&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t d2 = dist_sq64(x1, y1, x2, y2);
  if (d2 == 0) return 0;
  const auto& tbl = gs.sin90_tbl;
  // r is never below |dy|, so s stays within the table; the clamps only
  // matter for points so far apart that the distance wrapped.
  const int64_t r = std::max<int64_t>(get_sqrt(d2), 1);
  const int64_t dy = std::abs(int64_t{y2} - y1);
  const int64_t s = std::clamp<int64_t>(dy * 65535 / r, 0, 65535);

  int32_t k = 90;
  for (int32_t i = 0; i < 90; ++i) {
    if (tbl[i] <= s && s <= tbl[i + 1]) {
      k = (s - tbl[i] <= tbl[i + 1] - s) ? i : i + 1;
      break;
    }
  }

  int32_t deg;
  if (y1 > y2) {
    deg = x1 < x2 ? k : 180 - k;
  } else {
    deg = x1 <= x2 ? 360 - k : 180 + k;
  }
  if (deg == 360) deg = 0;
  return static_cast<int16_t>(deg);
}

int32_t fix_mul(int32_t x, int32_t y) {
  return wrap32(int64_t{x} * y / BFIXED);
}

int32_t fix_div(int32_t x, int32_t y) {
  // Nothing in the game divides by zero; answer 0 rather than fault.
  if (y == 0) return 0;
  return wrap32(int64_t{x} * BFIXED / y);
}

int32_t _atan(int32_t x) {
  // Beyond +-1 use atan(x) = +-pi/2 - atan(1/x).
  int32_t base = 0;
  int32_t sign = 1;
  if (x > 4096) {
    x = 16777216 / x;
    base = kAtanQuarter;
    sign = -1;
  } else if (x < -4096) {
    x = static_cast<int32_t>(-(int64_t{16777216} / -int64_t{x}));
    base = -kAtanQuarter;
    sign = -1;
  }
  // atan(x) = x / (1 + x^2 / (3 + 4x^2 / (5 + 9x^2 / 7))), from the inside out.
  int64_t b = 0;
  for (const int32_t m : {12288, 8192, 4096}) {
    const int64_t c = fix_mul(fix_mul(fix_mul(m, m), x), x);
    b = c * BFIXED / (b + fix_mul(8192, m) + BFIXED);
  }
  const auto a = static_cast<int32_t>(int64_t{x} * BFIXED / (b + BFIXED));
  return base + sign * a;
}

int32_t _atan2(int32_t y, int32_t x) {
  if (x == 0) {
    if (y == 0) return 0;
    return y > 0 ? kAtanQuarter : -kAtanQuarter;
  }
  if (x < 0 && y == 0) return kAtanHalf;
  const int32_t q = wrap32(int64_t{y} * BFIXED / x);
  if (y > 0) return x > 0 ? _atan(q) : _atan(q) + kAtanHalf;
  if (x > 0) return -_atan(neg32(q));
  return -_atan(neg32(q)) - kAtanHalf;
}

int32_t search_deg4096(const gameSystem& gs, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t pi = gs.search_fixpi;
  const int64_t step = pi * 100 / 2048;
  if (step <= 0) return 0;  // only a broken pi would get here
  int64_t c = _atan2(mul32(sub32(y2, y1), 10), mul32(sub32(x2, x1), 10));
  if (c < 0) c += 2 * pi;
  const int64_t d = (c * 100 + pi * 100 / 4096) / step;
  return static_cast<int32_t>(std::min<int64_t>(d, 4095));
}

// ------------------------------------------------- 16.16 and distances

int32_t fixmul(GameLib&, int32_t x, int32_t y) {
  return wrap32((int64_t{x} * y) >> 16);
}

int32_t fixdiv(GameLib&, int32_t x, int32_t y) {
  // As fix_div: no caller divides by zero.
  if (y == 0) return 0;
  return wrap32(static_cast<int64_t>(static_cast<uint64_t>(int64_t{x}) << 16) / y);
}

int32_t get_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t dx = sub32(x1, x2);
  const int32_t dy = sub32(y1, y2);
  return get_sqrt(add32(mul32(dx, dx), mul32(dy, dy)));
}

int32_t sub_dis_get(GameLib&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return get_sqrt(dist_sq64(x1, y1, x2, y2));
}

int32_t sub_dis_get_light(GameLib&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return wrap32((std::abs(int64_t{x2} - x1) + std::abs(int64_t{y2} - y1)) / 2);
}

int32_t abs(GameLib&, int32_t num) {
  return j_abs(num);
}

int32_t j_abs(int32_t num) {
  return num < 0 ? neg32(num) : num;
}

float toRadians(float f) {
  return static_cast<float>(f * std::numbers::pi / 180.0);
}

}  // namespace game
