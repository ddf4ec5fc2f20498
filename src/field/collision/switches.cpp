// The two tests behind floor switches: whether a member stands on one, and
// whether two switch characters are the off and on pictures of one switch.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "base/codes/capacities.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"

namespace game {

namespace {

using collision_slots::slot_ok;
constexpr int32_t kKindPerson = 2, kKindPerson2 = 9;
constexpr int32_t kSwitchOff = 60, kSwitchOn = 61;

// dx * dx + dy * dy, held at the int64 limit: the centres of real boxes lie
// far closer than that, and a wild box size must not overflow.
int64_t squared(int64_t dx, int64_t dy) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kRoot = 3037000499;  // the largest value whose square fits
  const int64_t a = dx < 0 ? -dx : dx, b = dy < 0 ? -dy : dy;
  if (a > kRoot || b > kRoot) return kMax;
  const int64_t aa = a * a, bb = b * b;
  return aa > kMax - bb ? kMax : aa + bb;
}

}  // namespace

int32_t chr_area_hit_chk(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t chk,
                         int32_t par) {
  if (!slot_ok(num) || !gchr_chk_life(gs, app, chk)) return -1;
  const auto c = at(chk);
  if ((app.gchr_flg[c] & gchr::kHidden) != 0) return -1;
  if (app.gchr_char_type[c] == kKindPerson || app.gchr_char_type[c] == kKindPerson2) return -1;
  const int64_t w = app.gchr_atr_size_x[at(num)], h = app.gchr_atr_size_y[at(num)];
  const int64_t wc = app.gchr_atr_size_x[c], hc = app.gchr_atr_size_y[c];
  const int64_t dx = (x + w / 2) - (app.gchr_x[c] + wc / 2);
  const int64_t dy = (y + h / 2) - (app.gchr_y[c] + hc / 2);
  const int64_t d = collision_slots::isqrt(static_cast<uint64_t>(squared(dx, dy)));
  return par * ((w + wc) / 2) / 100 < d ? -1 : chk;
}

int32_t swt_on_off_chr_chk(gameSystem&, GameLib& app, int32_t talk_id, int32_t bk_talk_id) {
  if (!slot_ok(talk_id) || !slot_ok(bk_talk_id)) return 0;
  const int32_t a = app.gchr_image_num[at(talk_id)], b = app.gchr_image_num[at(bk_talk_id)];
  const bool pair = (a == kSwitchOff && b == kSwitchOn) || (a == kSwitchOn && b == kSwitchOff);
  return pair && app.gchr_x[at(talk_id)] == app.gchr_x[at(bk_talk_id)] &&
                 app.gchr_y[at(talk_id)] == app.gchr_y[at(bk_talk_id)]
             ? 1
             : 0;
}

}  // namespace game
