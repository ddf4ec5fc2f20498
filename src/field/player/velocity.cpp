// Velocities from a direction and a speed, in 16.16 units a frame: a speed
// of 32 is one unit a frame, so the lift's 320 is ten.  The whole 32-bit
// value is kept; cut to 16 bits, the fast speeds wrapped and came out 0
// along an axis.
#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "field/characters/later_actions.h"

namespace game {

namespace {

struct Velocity {
  int32_t x, y;
};

// One component: the 16.16 sine or cosine `v` scaled by `spd`, in the
// game's integer steps (divisions round toward zero).
int32_t scaled(int32_t v, int32_t spd) {
  const int64_t p = int64_t{v} * 8;
  const int64_t m = int64_t{spd} * 8;
  int64_t q = (p / 256) * m;
  if (q == 0 && p < 0) q = -m;
  q += ((p & 0xff) * (m / 16)) / 16;
  const int64_t r = q / 8;
  return static_cast<int32_t>(r > INT32_MAX ? INT32_MAX : (r < INT32_MIN ? INT32_MIN : r));
}

Velocity velocity(const gameSystem& gs, int32_t deg, int32_t spd) {
  // Any whole degree works: sin_get takes -360 to 719.
  deg %= 360;
  if (deg < 0) deg += 360;
  const int32_t c = deg <= 90 ? sin_get(gs, 90 - deg) : sin_get(gs, 450 - deg);
  const int32_t s = sin_get(gs, deg);
  // Screen y grows downward.
  return {scaled(c, spd), -scaled(s, spd)};
}

}  // namespace

void chr_spd_set(gameSystem& gs, GameLib& app, int32_t num, int32_t deg, int32_t spd) {
  if (num < 0 || static_cast<size_t>(num) >= app.gchr_spd_x.size()) return;
  const Velocity v = velocity(gs, deg, spd);
  app.gchr_spd_x[static_cast<size_t>(num)] = v.x;
  app.gchr_spd_y[static_cast<size_t>(num)] = v.y;
}

void tama_spd_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t deg, int32_t spd) {
  if (idx < 0 || static_cast<size_t>(idx) >= app.tama_spd_x.size()) return;
  const Velocity v = velocity(gs, deg, spd);
  app.tama_spd_x[static_cast<size_t>(idx)] = v.x;
  app.tama_spd_y[static_cast<size_t>(idx)] = v.y;
}

}  // namespace game
