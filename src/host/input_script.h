// Scripted input: a replay of touches and keys by game step, fed through the
// same input path as the machine's own events.
//
// One event a line, '#' starts a comment:
//   STEP tap X Y          finger 0 down at STEP, up at STEP + 1
//   STEP down F X Y       finger F (0-2) goes down
//   STEP move F X Y
//   STEP up F X Y
//   STEP press KEY        KEY down at STEP, up at STEP + 1
//   STEP key KEY down|up
// X, Y are logical units, (0, 0) the top left of the central 960 x 640 area,
// from -100000 to 100000; STEP from 0 to 2^40.
// KEY: back, menu, up, down, left, right, a, b, x, y, l, r, start, select.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_frames.h"

namespace game {

struct ScriptEvent {
  enum class Kind : uint8_t { Down, Move, Up, KeyDown, KeyUp };
  int64_t step = 0;
  Kind kind = Kind::Down;
  int finger = 0;
  float x = 0, y = 0;
  platform::Key key = platform::Key::None;
};

struct InputScript {
  std::vector<ScriptEvent> events;  // in step order
  size_t next = 0;                  // first event not fed yet

  // Parses `text`; on a bad line returns false with `why` naming the line.
  bool parse(std::string_view text, std::string& why);

  // Feeds every event up to and including `step` into `input`, turning
  // logical units into pixels (origin bottom left) of a `w` x `h` display.
  void feed(int64_t step, platform::InputFrames& input, int w, int h);
};

// The host key of a script key name, Key::None when there is none.
platform::Key script_key(std::string_view name);

}  // namespace game
