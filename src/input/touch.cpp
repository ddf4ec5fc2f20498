/*
 * Turns the platform's touches into press, move and release events and plays them to the on-screen
 * keys. onTouchEvent reads the keys, converts each touch to display coordinates, gives it a
 * pointer and lets the down, up and move helpers compare it with where that pointer was. Changes
 * go through onTouchEventSub into one half of a double buffer. sys_touch_ctrl then swaps the
 * halves and replays the filled one. An old_mv_x of -1 marks a free pointer throughout, and the
 * pinch state is followed separately from the raw touch positions.
 */
#include "input/touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/host.h"
#include "data/tables/input_tables.h"
#include "input/drag.h"
#include "input/keymask.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "state/system_record.h"

namespace game {

namespace {

using platform::Key;
using platform::TouchPhase;

constexpr float kNoPinch = 9999.0f;

bool pointer_ok(int32_t p) {
  return p >= 0 && p < TOUCH_CTRL_MAX;
}

bool pointer_down(const gameSystem& gs, int32_t p) {
  return pointer_ok(p) && gs.old_mv_x[p] != -1;
}

// The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when the upper
// bound is below the lower one. The bound itself is allowed: width 960 lets x reach 960.
int32_t clamp_to(int32_t v, int32_t hi) {
  return std::clamp(v, 0, std::max(hi, 0));
}

// Stored positions are never negative, so the -1 from touch_pos_clr stays distinct as "no position
// this step".
void set_pos(gameSystem& gs, std::array<int32_t, 3>& xs, std::array<int32_t, 3>& ys, int32_t idx, int32_t x,
             int32_t y) {
  if (!pointer_ok(idx)) return;
  xs[idx] = clamp_to(x, gs.disp_width);
  ys[idx] = clamp_to(y, gs.disp_height);
}

// Canvas coordinates: the same as logical ones on every screen the game
// makes, but kept apart as the touch mapping is.
int32_t canvas_x(const gameSystem& gs, int32_t x) {
  // Takes off the offset, then the scale: offset 100 and scale 2 turn 300 into 100. Fractions are
  // cut off.
  return static_cast<int32_t>(static_cast<float>(x - gs.touch_offwidth) / gs.canvas_scale);
}
int32_t canvas_y(const gameSystem& gs, int32_t y) {
  return static_cast<int32_t>(static_cast<float>(y - gs.touch_offheight) / gs.canvas_scale);
}

// The tap effect of byte 44: a sparkle under the finger.  Display points
// are world points on the frame's last layer, whose camera shows the
// display, so the sparkle sits where the finger is.
void touch_particle(gameSystem& gs, int32_t x, int32_t y) {
  auto& fx = gs.host.pf.particles;
  const game::platform::ObjectId o =
      fx.make_particle(kTapParticle, static_cast<float>(x), static_cast<float>(y), gs.end_cam_layer);
  // Only its light behaviour ends the sparkle: without it, it would stay.
  const game::platform::EffectBehaviours* b = o != 0 ? fx.behaviours(o) : nullptr;
  if (o != 0 && (b == nullptr || !b->star)) fx.destroy(o);
}

// A cancelled touch counts as ended, so its pointer is freed too.
bool ending(TouchPhase ph) {
  return ph == TouchPhase::Ended || ph == TouchPhase::Canceled;
}

using TouchList = std::array<platform::Touch, TOUCH_CTRL_MAX>;

// Presses each listed touch that is not ending and whose pointer is free, not just touch i.
// Pointers already down are passed over, so a finger resting on the screen is not pressed again
// every step.
void down_branch(gameSystem& gs, int i, int m, const TouchList& t) {
  // A touch ending in this step is not pressed again by its neighbours.
  gs.key_flgp.fill(0);
  for (int j = 0; j < m; ++j) {
    if (gs.key_newidx[j] != -1 && !ending(t[j].phase)) gs.key_flgp[j] = 1;
  }
  // The count can be below 0 after key_old_posi_work_init or an up_branch, and has to start from 0
  // before presses are added.
  if (gs.sys_key_old_cnt < 0) gs.sys_key_old_cnt = 0;
  for (int j = 0; j < TOUCH_CTRL_MAX; ++j) {
    if (!gs.key_flgp[j]) continue;
    const int32_t p = gs.key_newidx[j];
    if (pointer_ok(p) && gs.old_mv_x[p] == -1) {
      onTouchEventSub(gs, p, gs.key_newx[j], gs.key_newy[j], 0);
      ++gs.sys_key_old_cnt;
    }
  }
  const int32_t p = gs.key_newidx[i];
  // Only the first two touches leave positions and sparkles. The first position is set on Began
  // alone, so a resting finger does not renew it.
  if (i <= 1 && p != -1) {
    if (gs.app().sys_save[sys_byte::kTapEffects]) touch_particle(gs, gs.key_newx[i], gs.key_newy[i]);
    set_touch_pos(gs, p, gs.key_newx[i], gs.key_newy[i]);
    if (t[i].phase == TouchPhase::Began) set_first_touch_pos(gs, p, gs.key_newx[i], gs.key_newy[i]);
  }
}

void up_branch(gameSystem& gs, int i, int m) {
  int64_t count = m;
  // When fewer presses were counted than touches are listed, just the pointer of touch i is
  // released. Otherwise pointers left over from touches no longer listed are released as well.
  if (gs.sys_key_old_cnt < m) {
    const int32_t p = gs.key_newidx[i];
    if (pointer_down(gs, p)) onTouchEventSub(gs, p, gs.old_mv_x[p], gs.old_mv_y[p], 1);
  } else {
    // The ending touch and the pointers of touches that left the list.
    gs.key_flgp.fill(1);
    // Slots of listed touches are unmarked. Slots from m on stay marked and still hold the pointer
    // numbers of earlier steps, which is how a finger that vanished without an end phase is found.
    for (int j = 0; j < m; ++j) {
      if (gs.key_newidx[j] != -1) gs.key_flgp[j] = 0;
    }
    if (gs.key_newidx[i] != -1) gs.key_flgp[i] = 1;
    for (int j = 0; j < TOUCH_CTRL_MAX; ++j) {
      const int32_t p = gs.key_newidx[j];
      if (gs.key_flgp[j] && pointer_down(gs, p)) {
        // The release goes out at the pointer's last reported place, not at the finger's new one;
        // the new one is kept as the last touch position below. With two touches of which one
        // ends, the count goes from 2 to 1.
        onTouchEventSub(gs, p, gs.old_mv_x[p], gs.old_mv_y[p], 1);
        --count;
      }
    }
  }
  if (gs.key_newidx[i] != -1) set_last_touch_pos(gs, gs.key_newidx[i], gs.key_newx[i], gs.key_newy[i]);
  gs.sys_key_old_cnt = count;
}

// Runs once for each listed touch and looks at all of them. Touch i itself is left out unless its
// phase is Moved.
void move_sweep(gameSystem& gs, int i, int m, TouchPhase phase) {
  const int skip = phase == TouchPhase::Moved ? -1 : i;
  for (int j = 0; j < std::max(m, 1); ++j) {
    const int32_t p = gs.key_newidx[j];
    if (j == skip || !pointer_down(gs, p)) continue;
    const int32_t x = gs.key_newx[j], y = gs.key_newy[j];
    // A queued move updates old_mv_x and old_mv_y, so later sweeps of the same step find the touch
    // unchanged and do not queue it twice.
    if (x == gs.old_mv_x[p] && y == gs.old_mv_y[p]) continue;
    onTouchEventSub(gs, p, x, y, 2);
    if (j <= 1) {
      if (gs.app().sys_save[sys_byte::kTapEffects]) touch_particle(gs, x, y);
      // Also reached when onTouchEventSub ignored the move as too small, so the touch position
      // follows the finger more finely than the events do.
      set_touch_pos(gs, p, x, y);
    }
  }
}

// Flag 0 means no pinch, 1 pinching without change, 2 fingers closing, 3 fingers opening. From a
// distance of 200, 240 does nothing and 255 starts the pinch with 1; 260 in the next step is 5
// more and gives 3.
void pinch(gameSystem& gs, int n, const TouchList& t) {
  if (n < 2) {
    if (gs.pinch_flg != 0) touch_pos_clr(gs);
    gs.pinch_old_dist = kNoPinch;
    gs.pinch_flg = 0;
    return;
  }
  gs.pinch_dist = std::hypot(t[0].x - t[1].x, t[0].y - t[1].y);
  if (gs.pinch_old_dist != kNoPinch) {
    const float delta = gs.pinch_dist - gs.pinch_old_dist;
    if (gs.pinch_flg != 0) {
      gs.pinch_flg = delta > 3 ? 3 : delta < -3 ? 2 : 1;
    } else if (std::fabs(delta) > 50) {
      gs.pinch_flg = 1;
      touch_pos_clr(gs);
    }
  }
  // Until the pinch starts the first distance stays the base, so a slow spread adds up to the 50
  // needed. Afterwards the base follows each step.
  if (gs.pinch_flg != 0 || gs.pinch_old_dist == kNoPinch) gs.pinch_old_dist = gs.pinch_dist;
}

}  // namespace

void onTouchEvent(gameSystem& gs) {
  platform::Input& in = gs.host.pf.input;
  // Positions are cleared first, so those found afterwards belong to this step.
  touch_pos_clr(gs);
  gs.flick_end_flg = 0;
  if (in.key_down(Key::Back)) {
    onKeyEventBack(gs, 0);
  } else if (in.key_down(Key::Menu)) {
    onKeyEventMenu(gs);
  } else {
    icade_key_event_chk(gs);
  }

  const int n = std::max(in.touch_count(), 0);
  const int m = std::min(n, static_cast<int>(TOUCH_CTRL_MAX));
  const int height = gs.host.pf.renderer.height();
  const bool by_position = gs.app().sys_save[sys_byte::kPointerByPosition] != 0;
  TouchList t{};
  for (int i = 0; i < m; ++i) {
    t[i] = in.touch(i);
    const auto px = static_cast<int32_t>(t[i].x);
    // Turns the y axis over before the view offset and scale are applied: with height 1080, a
    // touch at 1000 becomes 80, and with offset 0 and scale 1.5 it becomes 53.
    const int32_t y0 = height - static_cast<int32_t>(t[i].y);
    const int32_t x = gs.key_newx[i] =
        static_cast<int32_t>((static_cast<float>(px) - gs.view_x) / gs.view_scale);
    const int32_t y = gs.key_newy[i] =
        static_cast<int32_t>((static_cast<float>(y0) - gs.view_y) / gs.view_scale);
    const bool moved = t[i].phase == TouchPhase::Moved;
    // A moving touch searches 0 + 80 around a pointer, others 26 + 26. The 0 also tells
    // getPointerId never to give a moving touch a free pointer.
    const int32_t ofs = moved ? 0 : 26, ofs_add = moved ? 80 : 26;
    if (by_position) {
      gs.key_newidx[i] = getPointerId(gs, x, y, ofs, ofs_add);
      continue;
    }
    int32_t id = t[i].finger;
    if (!pointer_ok(id)) {
      // A finger beyond the pointers continues the pointer at its place.
      id = -1;
      for (int k = 1; k <= 2 && id == -1; ++k) id = getPointerId(gs, x, y, k * ofs, k * ofs_add);
      // Reached for instance when the touch is moving and no pointer is down.
      if (id == -1) id = 2;
    }
    gs.key_newidx[i] = id;
  }

  if (n >= 1) {
    for (int i = 0; i < std::max(m, 1); ++i) {
      const TouchPhase ph = t[i].phase;
      if (ph == TouchPhase::Began || ph == TouchPhase::Stationary) {
        down_branch(gs, i, m, t);
      } else if (ending(ph)) {
        up_branch(gs, i, m);
      }
      move_sweep(gs, i, m, ph);
    }
  }
  pinch(gs, n, t);
}

// Returns the first pointer in use whose box holds the point. With 26 + 26 = 52 and a pointer at
// (100, 100), a touch at (140, 130) continues it, while one at (160, 100) is 60 away and takes a
// free pointer, or the nearest if none is free. The point (0, 0) gets no pointer.
int32_t getPointerId(gameSystem& gs, int32_t x, int32_t y, int32_t ofs, int32_t ofs_add) {
  if (x == 0 && y == 0) return -1;
  const int64_t thr = static_cast<int64_t>(ofs) + ofs_add;
  int64_t best = 9999;
  int32_t nearest = -1, unused = -1;
  for (int32_t p = 0; p < TOUCH_CTRL_MAX; ++p) {
    if (gs.old_mv_x[p] == -1) {
      if (unused == -1) unused = p;
      continue;
    }
    const int64_t dx = std::llabs(static_cast<int64_t>(gs.old_mv_x[p]) - x);
    const int64_t dy = std::llabs(static_cast<int64_t>(gs.old_mv_y[p]) - y);
    if (dx <= thr && dy <= thr) return p;
    if (dx + dy < best) {
      best = dx + dy;
      nearest = p;
    }
  }
  if (ofs == 0) return nearest;
  return unused != -1 ? unused : nearest;
}

void onTouchEventSub(gameSystem& gs, int32_t idx, int32_t x, int32_t y, int32_t ev) {
  if (!pointer_ok(idx)) return;
  // Ignored moves do not update the old position, so a slow drag still gets through: from 100, 102
  // is dropped, but 103 is 3 away and is queued.
  if (ev == 2 && std::abs(gs.old_mv_x[idx] - x) <= 2 && std::abs(gs.old_mv_y[idx] - y) <= 2) return;
  gs.old_mv_x[idx] = x;
  gs.old_mv_y[idx] = y;
  const int32_t cx = gs.old_mv_x2[idx] = canvas_x(gs, x);
  const int32_t cy = gs.old_mv_y2[idx] = canvas_y(gs, y);
  const int32_t half = gs.sys_touch_swap;
  const int32_t k = gs.sys_touch_on_cnt[half];
  gs.sys_touch_on_cnt[half] = (k + 1) % SYS_TOUCH_MAX;
  auto& e = gs.sys_touch_on_buff[half][k];
  // The queue numbers events differently from ev: press is 0 in both, move is 2 here and 1 in the
  // queue, release is 1 here and 2 in the queue.
  switch (ev) {
    case 0:
      e = {0, cx, cy};
      break;
    case 2:
      e = {1, cx, cy};
      break;
    case 1:
      e = {2, cx, cy};
      // Frees the pointer once its place has been copied into the queue entry.
      gs.old_mv_x[idx] = gs.old_mv_y[idx] = gs.old_mv_x2[idx] = gs.old_mv_y2[idx] = -1;
      break;
    default:
      break;
  }
}

void set_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y) {
  set_pos(gs, gs.touch_pos_x, gs.touch_pos_y, idx, x, y);
}
void set_first_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y) {
  set_pos(gs, gs.first_touch_pos_x, gs.first_touch_pos_y, idx, x, y);
}
void set_last_touch_pos(gameSystem& gs, int32_t idx, int32_t x, int32_t y) {
  set_pos(gs, gs.last_touch_pos_x, gs.last_touch_pos_y, idx, x, y);
}

void touch_pos_clr(gameSystem& gs) {
  for (auto* a : {&gs.touch_pos_x, &gs.touch_pos_y, &gs.first_touch_pos_x, &gs.first_touch_pos_y,
                  &gs.last_touch_pos_x, &gs.last_touch_pos_y}) {
    a->fill(-1);
  }
}

// Swapping before the replay sends events queued from now on to the other half, whose count is
// reset, so the half being replayed does not change underneath the loop.
void sys_touch_ctrl(gameSystem& gs) {
  const int32_t now = gs.sys_touch_swap;
  gs.sys_touch_swap = 1 - now;
  gs.sys_touch_now_idx = now;
  gs.sys_touch_on_cnt[gs.sys_touch_swap] = 0;
  for (int32_t e = 0; e < gs.sys_touch_on_cnt[now]; ++e) {
    const auto& ev = gs.sys_touch_on_buff[now][e];
    switch (ev[0]) {
      case 0:
        sys_key_button_on(gs, ev[1], ev[2], 1);
        break;
      case 1:
        sys_key_button_move(gs, ev[1], ev[2], 1);
        break;
      case 2:
        sys_key_button_off(gs, ev[1], ev[2], 1);
        break;
      default:
        break;
    }
  }
  // The move pad lets go of its direction once no finger is on it.
  SHARED_DATA& sd = *gs.shared_data;
  using namespace key_col;
  const auto& pad = gs.sys_button_key[KEY_DIR_MOVE];
  // The pad must be registered and a direction must be held. The area is passed as two corners:
  // base x 40 and width 200 give 40 to 240.
  if (pad[kX] != -1 && sd.analog_key_dir_flg != 0 &&
      !last_move_chk(gs, static_cast<int32_t>(pad[kBaseX]), static_cast<int32_t>(pad[kBaseY]),
                     static_cast<int32_t>(pad[kBaseX] + pad[kBaseW]),
                     static_cast<int32_t>(pad[kBaseY] + pad[kBaseH]))) {
    clear_analog_dir(gs);
    gs.sys_on_key_buff = {0, 0};
  }
}

// Also looks at the count of the previous call, so the step after the last finger lifts still
// returns 1: counts 1, 0, 0 give 1, 1, 0.
int32_t touch_posi_ctrl(gameSystem& gs) {
  const int32_t r = gs.sys_key_old_cnt_w != 0 || gs.sys_key_old_cnt != 0 ? 1 : 0;
  gs.sys_key_old_cnt_w = gs.sys_key_old_cnt;
  ++gs.touch_time;
  return r;
}

// Frees the pointers without queuing releases, so keys already pressed are not told about it here.
void key_old_posi_work_init(gameSystem& gs) {
  gs.old_mv_x.fill(-1);
  gs.old_mv_y.fill(-1);
  gs.sys_key_old_cnt = -1;
  gs.last_mv_x = gs.last_mv_y = -1;
  gs.last_mv_timer = 0;
}

// Resets the clock and the flick records only; the pointers are reset by key_old_posi_work_init.
void touch_ctrl_init(gameSystem& gs) {
  gs.touch_time = 0;
  gs.end_off_key = 0;
  gs.flick_start_x.fill(-1);
  gs.flick_start_y.fill(-1);
  gs.flick_time.fill(0);
}

}  // namespace game
