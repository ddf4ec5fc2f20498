/*
 * Queues raw touch and key events per finger and per key, and releases them frame by frame. The
 * event methods only append; next_frame() drops the touches that ended, settles each finger,
 * rebuilds the touch list in order of first contact and then steps the keys. Queries read that
 * settled state, so they stay constant between frames.
 */
#include "platform/input_frames.h"

#include <algorithm>

namespace game::platform {

namespace {
bool finger_ok(int f) {
  return f >= 0 && f < InputFrames::kMaxFingers;
}
bool key_ok(Key k) {
  return k != Key::None && static_cast<int>(k) < kKeyCount;
}
}  // namespace

void InputFrames::finger_down(int f, float x, float y) {
  if (finger_ok(f)) fingers_[f].pending.push_back({Ev::Down, x, y});
}
void InputFrames::finger_move(int f, float x, float y) {
  if (finger_ok(f)) fingers_[f].pending.push_back({Ev::Move, x, y});
}
void InputFrames::finger_up(int f, float x, float y) {
  if (finger_ok(f)) fingers_[f].pending.push_back({Ev::Up, x, y});
}
void InputFrames::key_event(Key k, bool down) {
  if (key_ok(k)) key_pending_[static_cast<int>(k)].push_back(down);
}

// Queues the lifts behind waiting events, so a press not yet shown still appears first. The lift
// uses the last queued position, or the current one if none waits, to avoid a jump.
void InputFrames::release_all() {
  for (int f = 0; f < kMaxFingers; ++f) {
    Finger& fg = fingers_[f];
    if (fg.active || !fg.pending.empty()) {
      float x = fg.pending.empty() ? fg.x : fg.pending.back().x;
      float y = fg.pending.empty() ? fg.y : fg.pending.back().y;
      fg.pending.push_back({Ev::Up, x, y});
    }
  }
  for (int k = 1; k < kKeyCount; ++k) {
    if ((keys_[k] & kHeld) || !key_pending_[k].empty()) key_pending_[k].push_back(false);
  }
}

// Takes events until one changes the state. Down, Move and Up queued together show as Began, Moved
// and Ended over three frames.
void InputFrames::settle(int f) {
  Finger& fg = fingers_[f];
  bool moved = false;
  bool changed = false;
  while (!fg.pending.empty() && !changed) {
    FingerEvent e = fg.pending.front();
    // Without a contact, moves and lifts are discarded until a Down arrives.
    if (!fg.active) {
      fg.pending.pop_front();
      if (e.ev == Ev::Down) {
        fg.active = true;
        fg.x = e.x;
        fg.y = e.y;
        fg.phase = TouchPhase::Began;
        order_.push_back(f);
        changed = true;
      }
      continue;
    }
    if (e.ev == Ev::Up) {
      if (moved) break;  // show the move now, the lift next frame
      fg.pending.pop_front();
      fg.x = e.x;
      fg.y = e.y;
      fg.phase = TouchPhase::Ended;
      changed = true;
      continue;
    }
    fg.pending.pop_front();
    // Several moves merge into the last position; one to the same spot leaves the touch
    // Stationary.
    if (e.ev == Ev::Move && (e.x != fg.x || e.y != fg.y)) {
      fg.x = e.x;
      fg.y = e.y;
      moved = true;
    }
  }
  if (fg.active && !changed) fg.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
}

void InputFrames::next_frame() {
  // Touches that ended last frame are gone now.
  for (int f = 0; f < kMaxFingers; ++f) {
    Finger& fg = fingers_[f];
    if (fg.active && (fg.phase == TouchPhase::Ended || fg.phase == TouchPhase::Canceled)) {
      fg.active = false;
      // Removed before settling, so a waiting Down can begin a new touch this frame, at the end of
      // the order.
      order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
    }
  }
  for (int f = 0; f < kMaxFingers; ++f) settle(f);
  touches_.clear();
  for (int f : order_) {
    const Finger& fg = fingers_[f];
    touches_.push_back({f, fg.x, fg.y, fg.phase});
  }

  for (int k = 1; k < kKeyCount; ++k) {
    uint8_t& s = keys_[k];
    // Down and up flags last one frame; only held carries over.
    s &= kHeld;
    auto& q = key_pending_[k];
    // Repeats that change nothing are skipped. A queued press and release give held and down, then
    // up, then nothing.
    while (!q.empty()) {
      bool down = q.front();
      q.pop_front();
      bool held = s & kHeld;
      if (down && !held) {
        s = kHeld | kDown;
        break;
      }
      if (!down && held) {
        s = kUp;
        break;
      }
    }
  }
}

Touch InputFrames::touch(int i) const {
  if (i < 0 || i >= touch_count()) return {};
  return touches_[static_cast<size_t>(i)];
}

uint8_t InputFrames::flags(Key k) const {
  return key_ok(k) ? keys_[static_cast<int>(k)] : 0;
}

}  // namespace game::platform
