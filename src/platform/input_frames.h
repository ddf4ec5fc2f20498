// Turns the machine's raw touch and key events into the input of one frame:
// each touch with its phase, each key with went-down, went-up and held.
// Both backends feed it between frames and settle it once a frame.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/platform.h"

namespace game::platform {

class InputFrames : public Input {
 public:
  static constexpr int kMaxFingers = 10;

  // Raw events, in pixels from the bottom left; fingers 0-9 (others ignored).
  void finger_down(int finger, float x, float y);
  void finger_move(int finger, float x, float y);
  void finger_up(int finger, float x, float y);
  void key_event(Key k, bool down);
  // Lifts every finger and key, as when the window loses the focus.
  void release_all();

  // Starts the next frame.  A finger or key shows at most one change of state
  // a frame, so a press and release that arrive together span two frames.
  void next_frame();

  int touch_count() const override { return static_cast<int>(touches_.size()); }
  Touch touch(int i) const override;
  bool key_down(Key k) const override { return flags(k) & kDown; }
  bool key_up(Key k) const override { return flags(k) & kUp; }
  bool key_held(Key k) const override { return flags(k) & kHeld; }
  void vibrate(int ms) override { last_vibration_ms = ms; }

  int last_vibration_ms = 0;

 private:
  enum : uint8_t { kDown = 1, kUp = 2, kHeld = 4 };
  enum class Ev : uint8_t { Down, Move, Up };
  struct FingerEvent {
    Ev ev;
    float x, y;
  };
  struct Finger {
    bool active = false;
    float x = 0, y = 0;
    TouchPhase phase = TouchPhase::Began;
    std::deque<FingerEvent> pending;
  };
  uint8_t flags(Key k) const;
  void settle(int f);

  std::array<Finger, kMaxFingers> fingers_{};
  std::vector<int> order_;  // active fingers by first contact
  std::vector<Touch> touches_;
  std::array<uint8_t, kKeyCount> keys_{};
  std::array<std::deque<bool>, kKeyCount> key_pending_{};
};

}  // namespace game::platform
