/*
 * Steers the running game frame by frame from the title to a talk in the inn, and measures pixels
 * in the frames it captures. The scene steps build on each other: a new game's state, then the
 * party written into it, then a map load, and only then key events that move the leader. Progress
 * is read from the shared game object, while input goes through SDL's event queue. Waits are
 * capped in frames, so a state that never comes ends in a failed result instead of a hang.
 */
#include "support/inn_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/model3d.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/party_join.h"

namespace test {

namespace {

namespace sv = game::save_var;
constexpr int kInn = 2;

}  // namespace

bool new_game_at_the_title(RealGame& g) {
  auto& a = g.app();
  for (int i = 0; i < 400 && a.gamPha != game::pha::kTitleMenu; ++i) g.frames(1);
  if (a.gamPha != game::pha::kTitleMenu) return false;
  game::game_data_init(g.gs(), a);
  return true;
}

bool party_of_five(RealGame& g) {
  auto& a = g.app();
  if (!new_game_at_the_title(g)) return false;
  // Starts at 1, so slot 0 is not written here; character c goes to slot c.
  for (int c = 1; c < 5; ++c) join_party(a, c, c);
  for (int c = 0; c < 5; ++c) game::sint_set(a, a.scr_hensu, sv::hp(c), game::chr_para_get(a, c, 8));
  return true;
}

bool rest_in_the_inn(RealGame& g) {
  auto& a = g.app();
  a.scr_hensu[299] = kInn;
  a.scr_flg[60] = 0;
  a.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < 300 && a.gamPha != game::pha::kField; ++i) g.frames(1);
  int still = 0;
  for (int i = 0; i < 400 && still < 8; ++i) {
    g.frames(1);
    const bool rest =
        a.gamPha == game::pha::kField && a.scr_msg_idx == -1 && a.scr_msg_wait == 0 && a.ply_act_flg == -1;
    // One busy frame restarts the count: seven quiet frames and then a message give 0, so short
    // gaps between events don't pass for rest.
    still = rest ? still + 1 : 0;
  }
  return still >= 8 && game::player_num_get(a) == 5;
}

bool talk_to_the_innkeeper(RealGame& g) {
  // She stands in cell (6, 3); the leader talks to her from below.
  constexpr int kTalkX = 6, kTalkY = 4;
  if (!walk_to(g, SDLK_UP, -1, kTalkY) || !walk_to(g, SDLK_RIGHT, kTalkX, -1)) return false;
  press_key(g, SDLK_UP);  // turns to her: she stands in the way
  press_key(g, SDLK_1);   // the first press only wakes the pad
  press_key(g, SDLK_1);
  return true;
}

namespace {

// Only queues the event; the caller has to run frames before the game can react to it.
void send_key(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = k;
  SDL_PushEvent(&e);
}

}  // namespace

void press_key(RealGame& g, SDL_Keycode k) {
  for (const bool down : {true, false}) {
    send_key(k, down);
    g.frames(1);
  }
}

bool walk_to(RealGame& g, SDL_Keycode k, int cx, int cy) {
  auto& a = g.app();
  const auto at = [&] {
    const auto s = static_cast<size_t>(a.plyIdx);
    // The match is exact: column 6 means x equals 6 * kCell, so a leader between two cells doesn't
    // count.
    return (cx < 0 || a.gchr_x[s] == cx * game::grid::kCell) &&
           (cy < 0 || a.gchr_y[s] == cy * game::grid::kCell);
  };
  send_key(k, true);
  for (int i = 0; i < 300 && !at(); ++i) g.frames(1);
  send_key(k, false);
  g.frames(12);
  // Checked again after the 12 frames, so a leader who slid past the cell gives false.
  return at();
}

float monster_model_scale(RealGame& g, int frames) {
  for (int i = 0; i < frames && game::model_object(g.gs(), game::kEnemySlotBase) == 0; ++i) g.frames(1);
  const auto obj = game::model_object(g.gs(), game::kEnemySlotBase);
  return obj == 0 ? -1 : g.gs().host.pf.scene.local_scale(obj).x;
}

bool capture_as(RealGame& g, const char* dir_env, const std::string& name, Picture& pic) {
  std::string keep;
  if (const char* dir = std::getenv(dir_env)) {
    std::filesystem::create_directories(dir);
    keep = (std::filesystem::path(dir) / (name + ".png")).string();
    // The capture is handed the variable's name, not the path, so the path must be in the
    // environment first.
    setenv("GAME_SHOT_FILE", keep.c_str(), 1);
  }
  return g.capture(pic, keep.empty() ? nullptr : "GAME_SHOT_FILE");
}

std::pair<double, double> pulse(RealGame& g, Box lit, Box other) {
  Picture p0, p1;
  g.capture(p0);
  const int t = g.app().sysTim;
  for (int i = 0; i < 30 && g.app().sysTim - t < 5; ++i) g.frames(1);
  g.capture(p1);
  const auto change = [&](Box b) {
    // Each picture is compared with itself because only its mean colour is used here.
    return std::abs(brightness(look(p0, p0, b)) - brightness(look(p1, p1, b)));
  };
  return {change(lit), change(other)};
}

Look look(const Picture& p, const Picture& before, Box box, int dy) {
  Look l;
  int n = 0;
  const int y0 = std::max(0, box.y + dy), y1 = std::min(p.h, box.y + box.h + dy);
  const int x0 = std::max(0, box.x), x1 = std::min(p.w, box.x + box.w);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.at(x, y);
      // With dy 20, row 120 of `p` is held against row 100 of `before`.
      const uint8_t* o = before.at(x, y - dy);
      ++n;
      l.r += c[0];
      l.g += c[1];
      l.b += c[2];
      // Red and green summing to 200 before must now exceed 240 to count as lit.
      l.lit += c[0] + c[1] > o[0] + o[1] + 40;
      l.alike += std::abs(c[0] - o[0]) <= 12 && std::abs(c[1] - o[1]) <= 12 && std::abs(c[2] - o[2]) <= 12;
    }
  // A box wholly outside the picture keeps all zeros and avoids dividing by zero.
  if (n == 0) return l;
  l.r /= n;
  l.g /= n;
  l.b /= n;
  l.lit /= n;
  l.alike /= n;
  const double mean = (l.r + l.g + l.b) / 3;
  // A second pass, since the spread needs the finished mean.
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint8_t* c = p.at(x, y);
      l.spread += std::abs((c[0] + c[1] + c[2]) / 3.0 - mean);
    }
  l.spread /= n;
  return l;
}

}  // namespace test
