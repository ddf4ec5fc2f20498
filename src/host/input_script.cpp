/*
 * Turns a text script into timed finger and key events and plays them into the platform's input.
 * parse reads one event per line, splits taps and presses into a down and an up, and sorts the
 * result by step. feed then walks that list with the cursor next, so a script must be parsed
 * before it is fed, and parsing again starts from the beginning.
 */
#include "host/input_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace game {

namespace {

using platform::Key;

// The words are views into the line, not copies, so they last only as long as the script text.
// Counting the carriage return as a blank lets files with either line ending through.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t s = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > s) out.push_back(line.substr(s, i - s));
  }
  return out;
}

template <class T>
bool number(std::string_view w, T& out) {
  // The whole word has to be a number: 12x is refused because reading stops before its end, and so
  // is a leading plus sign.
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size();
}

// Steps beyond a game run's reach, and positions far off the screen (or not
// numbers at all), are refused: the events are counted and placed with them.
constexpr int64_t kLastStep = int64_t{1} << 40;
constexpr float kFarthest = 100000.0f;

bool position(std::string_view w, float& out) {
  return number(w, out) && out >= -kFarthest && out <= kFarthest;  // false for NaN too
}

}  // namespace

// Names must match exactly, including case. Key::None stands for an unknown name, which parse
// reports as an error.
Key script_key(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Key>, 14> names{{
      {"back", Key::Back},
      {"menu", Key::Menu},
      {"up", Key::Up},
      {"down", Key::Down},
      {"left", Key::Left},
      {"right", Key::Right},
      {"a", Key::Joy0},
      {"b", Key::Joy1},
      {"x", Key::Joy2},
      {"y", Key::Joy3},
      {"l", Key::LeftShift},
      {"r", Key::RightShift},
      {"start", Key::Return},
      {"select", Key::F1},
  }};
  for (const auto& [n, k] : names) {
    if (n == name) return k;
  }
  return Key::None;
}

// Either the whole script is taken or none of it: on the first bad line the events are emptied,
// why names the line, and the result is false. An empty text is a valid script without events.
bool InputScript::parse(std::string_view text, std::string& why) {
  events.clear();
  next = 0;
  int line_no = 0;
  size_t pos = 0;
  // After the last line pos is one past the size, which ends the loop. A text ending in a newline
  // yields one more empty line, which is skipped.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto w = words(line);
    if (w.empty()) continue;
    auto bad = [&](std::string_view what) {
      why = "line " + std::to_string(line_no) + ": " + std::string(what);
      events.clear();
      return false;
    };
    ScriptEvent e;
    if (w.size() < 2 || !number(w[0], e.step) || e.step < 0) return bad("expected STEP and an event");
    if (e.step > kLastStep) return bad("step out of range");
    std::string_view op = w[1];
    if (op == "tap" || op == "down" || op == "move" || op == "up") {
      // A tap names no finger, so its position starts one word earlier: 10 tap 480 320 has four
      // words, 10 down 0 480 320 has five.
      size_t first = op == "tap" ? 2 : 3;
      if (w.size() != first + 2) return bad("wrong number of values");
      if (op != "tap" && (!number(w[2], e.finger) || e.finger < 0 || e.finger > 2))
        return bad("finger must be 0, 1 or 2");
      if (!position(w[first], e.x) || !position(w[first + 1], e.y)) return bad("bad position");
      if (op == "tap") {
        e.kind = ScriptEvent::Kind::Down;
        events.push_back(e);
        e.kind = ScriptEvent::Kind::Up;
        // A tap at step 10 goes down at 10 and up at 11. The limit on steps leaves room for this
        // addition.
        e.step += 1;
      } else {
        e.kind = op == "down"   ? ScriptEvent::Kind::Down
                 : op == "move" ? ScriptEvent::Kind::Move
                                : ScriptEvent::Kind::Up;
      }
      events.push_back(e);
    } else if (op == "press" || op == "key") {
      if (w.size() != (op == "press" ? 3u : 4u)) return bad("wrong number of values");
      e.key = script_key(w[2]);
      if (e.key == Key::None) return bad("unknown key '" + std::string(w[2]) + "'");
      if (op == "press") {
        e.kind = ScriptEvent::Kind::KeyDown;
        events.push_back(e);
        e.kind = ScriptEvent::Kind::KeyUp;
        e.step += 1;
      } else if (w[3] == "down" || w[3] == "up") {
        e.kind = w[3] == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
      } else {
        return bad("key state must be down or up");
      }
      events.push_back(e);
    } else {
      return bad("unknown event '" + std::string(op) + "'");
    }
  }
  // Lines may come in any order, but feed needs rising steps. The stable sort keeps events of the
  // same step as they were written, so a down stays before a move that follows it.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.step < b.step; });
  return true;
}

void InputScript::feed(int64_t step, platform::InputFrames& input, int w, int h) {
  // The central 960 x 640 area, scaled to fit and centred.
  float scale = std::min(static_cast<float>(w) / 960.0f, static_cast<float>(h) / 640.0f);
  float ox = (static_cast<float>(w) - 960.0f * scale) / 2.0f;
  float oy = (static_cast<float>(h) - 640.0f * scale) / 2.0f;
  // Each event is delivered once. If steps were skipped, all events due by now go out together in
  // order.
  for (; next < events.size() && events[next].step <= step; ++next) {
    const ScriptEvent& e = events[next];
    float px = ox + e.x * scale;
    // Script positions count down from the top, the input's up from the bottom. In a 1920 x 1080
    // window the scale is 1.6875 and ox is 150, so 480, 0 lands at 960, 1080.
    float py = static_cast<float>(h) - (oy + e.y * scale);
    switch (e.kind) {
      case ScriptEvent::Kind::Down:
        input.finger_down(e.finger, px, py);
        break;
      case ScriptEvent::Kind::Move:
        input.finger_move(e.finger, px, py);
        break;
      case ScriptEvent::Kind::Up:
        input.finger_up(e.finger, px, py);
        break;
      case ScriptEvent::Kind::KeyDown:
        input.key_event(e.key, true);
        break;
      case ScriptEvent::Kind::KeyUp:
        input.key_event(e.key, false);
        break;
    }
  }
}

}  // namespace game
