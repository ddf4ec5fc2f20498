// What the render tests of the menus share: a party of five resting in the
// inn of the real game, key presses through the window, frames kept on
// request, and the statistics of a box of a frame.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "support/picture.h"
#include "support/real_game.h"

namespace test {

struct Box {
  int x, y, w, h;
};

// A new game made at the title menu, its first map not yet loaded; false
// when the title never came.
bool new_game_at_the_title(RealGame& g);
// A new game with a party of five, the way members join: each newcomer takes
// the grid's place 8 after the others moved on; every member at full HP.
// False when the title never came.
bool party_of_five(RealGame& g);
// Then the inn, until the field has been at rest for eight frames.
bool rest_in_the_inn(RealGame& g);
inline bool party_in_the_inn(RealGame& g) {
  return party_of_five(g) && rest_in_the_inn(g);
}
// Then the leader walks up to the innkeeper and talks to her; false when he
// never got there.
bool talk_to_the_innkeeper(RealGame& g);

// Key `k` pressed and let go, a frame each.
void press_key(RealGame& g, SDL_Keycode k);
// Holds the arrow key `k` until the leader stands in column cx or row cy
// (-1: that axis is not watched), lets go and lets him come to rest; false
// when he never got there.
bool walk_to(RealGame& g, SDL_Keycode k, int cx, int cy);

// The monster model that the bestiary and the mission board show (model
// slot 8), stepped to until it has loaded (30 frames at most): its scale x
// now, or -1 when it never came.
float monster_model_scale(RealGame& g, int frames = 30);

// Takes the window's last frame; when the environment variable `dir_env`
// names a folder, the frame is also kept there as `name`.png.
bool capture_as(RealGame& g, const char* dir_env, const std::string& name, Picture& pic);

// What a box of one picture holds, against the same box of another (moved
// down by dy in the first).
struct Look {
  double r = 0, g = 0, b = 0;  // mean colour
  double spread = 0;           // mean distance of a pixel's brightness from the box's mean
  double lit = 0;              // share of pixels whose red and green rose clearly over `before`'s
  double alike = 0;            // share of pixels alike in both
};
Look look(const Picture& p, const Picture& before, Box box, int dy = 0);
inline double brightness(const Look& l) {
  return (l.r + l.g + l.b) / 3;
}

// How much the brightness of two boxes changes over half the cursor's pulse
// (five steps): a lit window pulses, the others stand still.
std::pair<double, double> pulse(RealGame& g, Box lit, Box other);

// The share of a box's pixels whose colour passes `is(r, g, b)`.
template <class Is>
double share(const Picture& p, Box box, Is is) {
  int n = 0, hits = 0;
  for (int y = std::max(0, box.y); y < std::min(p.h, box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(p.w, box.x + box.w); ++x) {
      const uint8_t* c = p.at(x, y);
      ++n;
      hits += is(c[0], c[1], c[2]) ? 1 : 0;
    }
  return n == 0 ? 0 : static_cast<double>(hits) / n;
}

// The share of a box's pixels bright in red and green: white or yellow
// text and lit pictures.
inline double bright(const Picture& p, Box b) {
  return share(p, b, [](int r, int g, int) { return r > 200 && g > 200; });
}

// The band of a counter's question across the screen, and its Yes (k 0)
// and No (k 1) boxes.
inline constexpr Box kQuestionBand{0, 266, 960, 108};
constexpr Box question_answer(int k) {
  return {258 + 261 * k, 319, 183, 51};
}

}  // namespace test
