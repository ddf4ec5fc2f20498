// Random input over the sample world, shared by the runs that start from a
// new game and those that start from a situation reached first: taps
// anywhere on the screen, drags, held direction keys, the pad's buttons and
// now and then the back and menu keys, from a seeded generator.  The game
// must never crash, never quit unless the end dialog was answered so, and
// never take a second over one step; every few hundred steps the state dump
// must still read.  A failure names the seed, where the run started and the
// step; GAME_RANDOM_SEED=<seed> runs that seed alone again, and
// GAME_RANDOM_STEPS=<n> sets how many steps a seed runs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "host/state_dump.h"
#include "support/play.h"

namespace test::random_input {

using Clock = std::chrono::steady_clock;

inline constexpr int kDialogAsking = 3;  // game_end_flg: the end dialog waits for its answer
inline constexpr int64_t kDumpEvery = 250;
inline constexpr auto kSlowStep = std::chrono::milliseconds(1000);
inline constexpr auto kStuckStep = std::chrono::seconds(10);

inline int64_t env_number(const char* name, int64_t fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return fallback;
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  return (end != nullptr && *end == '\0' && n >= 0) ? n : fallback;
}

// The seeds to run: `fallback`, or the one GAME_RANDOM_SEED names.
inline std::vector<uint32_t> seeds(std::vector<uint32_t> fallback) {
  const int64_t one = env_number("GAME_RANDOM_SEED", -1);
  if (one >= 0) return {static_cast<uint32_t>(one)};
  return fallback;
}

// Steps a seed runs: `fallback`, or what GAME_RANDOM_STEPS says.
inline int64_t steps_per_seed(int64_t fallback) {
  return env_number("GAME_RANDOM_STEPS", fallback);
}

// The resident memory of this process in kB, from /proc/self/status
// (0 where there is none).
inline int64_t resident_kb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  long long kb = 0;
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::sscanf(line, "VmRSS: %lld kB", &kb) == 1) break;
  std::fclose(f);
  return kb;
}

// A step that never returns cannot be caught after it: this watcher ends the
// whole test program when one step has run for ten seconds, with the seed and
// the step on the error output, so that a hang in CI still says what to
// replay.
class HangWatch {
 public:
  HangWatch() : thread_([this] { watch(); }) {}
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;
  ~HangWatch() {
    {
      std::lock_guard l(m_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  void begin(uint32_t seed, int64_t step) {
    std::lock_guard l(m_);
    seed_ = seed;
    step_ = step;
    since_ = Clock::now();
    running_ = true;
  }
  void end() {
    std::lock_guard l(m_);
    running_ = false;
  }

 private:
  void watch() {
    std::unique_lock l(m_);
    while (!done_) {
      cv_.wait_for(l, std::chrono::milliseconds(250));
      if (running_ && Clock::now() - since_ > kStuckStep) {
        std::fprintf(stderr, "random input: seed %u, step %lld has not returned in ten seconds (hang)\n",
                     seed_, static_cast<long long>(step_));
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false, running_ = false;
  uint32_t seed_ = 0;
  int64_t step_ = 0;
  Clock::time_point since_;
  std::thread thread_;
};

struct Point {
  int x, y;
};

// Buttons worth hitting more often than chance would: the message window,
// the lift button, the map button, the two soft keys and the end dialog's
// Yes and No (without them the dialog would hold most of a run).
inline constexpr std::array<Point, 7> kTargets{
    {{480, 560}, {702, 542}, {900, 138}, {40, 26}, {920, 26}, {349, 324}, {610, 324}}};
inline constexpr std::array<const char*, 4> kDirections{"up", "down", "left", "right"};
inline constexpr std::array<const char*, 8> kButtons{"a", "b", "x", "y", "l", "r", "start", "select"};
inline constexpr int kFingers = 3;

class RandomRun {
 public:
  // A run of seed `seed` over `p` as it stands now; `from` names where it
  // started, for the failure messages.
  RandomRun(Play& p, uint32_t seed, std::string from = "a new game")
      : p_(p), seed_(seed), from_(std::move(from)), rng_(seed) {
    p_.keep_records = false;  // the run reads neither the step states nor the input log
  }

  // Plays `steps` steps of random input from where the game stands (from
  // the title: into a new game), going into a new game whenever the game
  // returns to the title.  Stops at the first failure or when the end
  // dialog quit the game.
  void play(int64_t steps) {
    while (n_ < steps && ok()) {
      if (on_title()) {
        start_new_game();
        continue;
      }
      if (n_ >= action_end_) next_action();
      step(due_now());
      if (ok() && n_ % kDumpEvery == 0) check_dump();
    }
  }
  bool quit() const { return quit_; }
  Clock::duration slowest() const { return slowest_; }
  int new_games() const { return new_games_; }
  int64_t steps() const { return n_; }

 private:
  bool ok() const { return !quit_ && !::testing::Test::HasFailure(); }
  std::string where() const {
    return "seed " + std::to_string(seed_) + " from " + from_ + ", step " + std::to_string(n_) +
           " (last input: " + last_ + "; replay with GAME_RANDOM_SEED=" + std::to_string(seed_) + "): ";
  }
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // One game step with `events` (lines of the input script, at step 0).
  void step(const std::string& events) {
    const bool answering = p_.app().game_end_flg == kDialogAsking;
    watch_.begin(seed_, n_);
    const auto t0 = Clock::now();
    p_.run(1, events);
    const auto took = Clock::now() - t0;
    watch_.end();
    slowest_ = std::max(slowest_, took);
    EXPECT_LT(took, kSlowStep) << where() << "the step took "
                               << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                               << " ms";
    if (p_.host.quit_req) {
      quit_ = true;
      EXPECT_TRUE(answering) << where() << "the game quit without the end dialog's Yes";
    }
    ++n_;
  }

  // The events scheduled for this step, as script lines.
  std::string due_now() {
    std::string out;
    auto [from, to] = due_.equal_range(n_);
    for (auto i = from; i != to; ++i) out += "0 " + i->second + "\n";
    due_.erase(from, to);
    return out;
  }
  void at(int64_t step, const std::string& event) { due_.emplace(step, event); }

  // Booting, on the title or choosing the difficulty.
  bool on_title() const {
    const int32_t pha = p_.app().gamPha;
    return (pha >= 0 && pha <= 7) || pha == game::pha::kDifficulty;
  }

  // On the title (or on the way to it): lets go of every finger and key and
  // starts a new game as a player would, answering No to an end dialog.
  void start_new_game() {
    p_.hp.input.release_all();
    due_.clear();
    busy_fingers_.fill(0);
    busy_keys_.clear();
    const int64_t limit = n_ + 1500;
    auto& a = p_.app();
    while (a.gamPha != game::pha::kField && n_ < limit && ok()) {
      Point tap{-1, -1};
      if (a.game_end_flg == kDialogAsking) {
        last_ = "back on the title's end dialog";
        step("0 key back down\n");
        step("0 key back up\n");
        continue;
      }
      if (p_.at_title()) {
        const bool with_continue = p_.host.gs->game_q_save_data == 1;
        tap = {with_continue ? 479 : 313, 446};  // NEW GAME
      } else if (a.gamPha == game::pha::kTitleMenu && a.fade_cnt == 0 && a.logo_cnt != -1) {
        tap = {480, 320};  // past the title's logo
      } else if (a.gamPha == game::pha::kDifficulty && a.fade_cnt == 0) {
        tap = {356, 431};  // NORMAL
      }
      if (tap.x < 0) {
        step("");
        continue;
      }
      last_ = "new game from the title";
      const std::string pos = std::to_string(tap.x) + " " + std::to_string(tap.y) + "\n";
      step("0 down 0 " + pos);
      step("0 up 0 " + pos);
      for (int i = 0; i < 4 && ok(); ++i) step("");
    }
    if (!ok()) return;
    ASSERT_EQ(a.gamPha, game::pha::kField) << where() << "no new game from the title";
    ++new_games_;
    action_end_ = n_;
  }

  int free_finger() const {
    for (int f = 0; f < kFingers; ++f) {
      if (busy_fingers_[static_cast<size_t>(f)] <= n_) return f;
    }
    return -1;
  }
  bool key_free(const std::string& k) const {
    auto i = busy_keys_.find(k);
    return i == busy_keys_.end() || i->second <= n_;
  }
  // Key `k` held from now for `len` steps.
  void hold(const std::string& k, int len) {
    at(n_, "key " + k + " down");
    at(n_ + len, "key " + k + " up");
    busy_keys_[k] = n_ + len + 1;
  }
  Point anywhere() { return {pick(0, game::screen::kWidth - 1), pick(0, game::screen::kHeight - 1)}; }
  static std::string xy(Point q) { return std::to_string(q.x) + " " + std::to_string(q.y); }

  // The next piece of input, scheduled from this step on. Most pieces run
  // alone; some let the next one start while they still hold on.
  void next_action() {
    const int r = pick(0, 99);
    int len = 1;
    if (r < 45 || (r >= 68 && r < 80)) {
      const int f = free_finger();
      if (f >= 0) {
        const std::string fs = std::to_string(f) + " ";
        if (r < 45) {
          // A touch anywhere, or on one of the buttons, held for a moment.
          const Point q = r < 28 ? anywhere() : kTargets[static_cast<size_t>(pick(0, kTargets.size() - 1))];
          len = pick(1, 10);
          at(n_, "down " + fs + xy(q));
          at(n_ + len, "up " + fs + xy(q));
          last_ = "touch " + xy(q) + " for " + std::to_string(len);
        } else {
          // A drag from one point to another.
          const Point q0 = anywhere(), q1 = anywhere();
          len = pick(3, 30);
          at(n_, "down " + fs + xy(q0));
          for (int i = 1; i < len; ++i) {
            at(n_ + i, "move " + fs + xy({q0.x + (q1.x - q0.x) * i / len, q0.y + (q1.y - q0.y) * i / len}));
          }
          at(n_ + len, "up " + fs + xy(q1));
          last_ = "drag " + xy(q0) + " to " + xy(q1) + " in " + std::to_string(len);
        }
        busy_fingers_[static_cast<size_t>(f)] = n_ + len + 1;
      }
    } else if (r < 68) {
      // A direction held for a random while, sometimes with a second one.
      const std::string d = kDirections[static_cast<size_t>(pick(0, 3))];
      if (key_free(d)) {
        len = pick(1, 90);
        hold(d, len);
        last_ = d + " held " + std::to_string(len);
        const std::string d2 = kDirections[static_cast<size_t>(pick(0, 3))];
        if (pick(0, 3) == 0 && key_free(d2)) {
          const int len2 = pick(1, len);
          hold(d2, len2);
          last_ += " with " + d2 + " " + std::to_string(len2);
        }
      }
    } else if (r < 92) {
      // One of the pad's buttons, mostly a press, now and then held long.
      const std::string b = kButtons[static_cast<size_t>(pick(0, kButtons.size() - 1))];
      if (key_free(b)) {
        len = pick(0, 4) == 0 ? pick(10, 60) : pick(1, 4);
        hold(b, len);
        last_ = b + " held " + std::to_string(len);
      }
    } else if (r < 94) {
      if (key_free("back")) {
        hold("back", 1);
        last_ = "back";
      }
    } else if (r < 97) {
      if (key_free("menu")) {
        hold("menu", 1);
        last_ = "menu";
      }
    } else {
      len = pick(1, 40);
      last_ = "nothing for " + std::to_string(len);
    }
    // A third of the pieces overlap the next one.
    action_end_ = n_ + (pick(0, 2) == 0 ? pick(1, len) : len + 1);
  }

  // The state dump still reads, and on the field the leader is one of the
  // map's characters and stands on the map.
  void check_dump() {
    const std::string text = game::state_dump_json(p_.host);
    const auto j = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << where() << "the state dump does not read as JSON";
    const auto& a = p_.app();
    // A map's characters are made in its first field step.
    if (a.gamPha != game::pha::kField || a.efe_draw_flg != 0 || p_.host.gs->coroutine_pha != 0 ||
        a.eveChrCnt == 0)
      return;
    ASSERT_TRUE(a.plyIdx >= 0 && a.plyIdx < j["eveChrCnt"].get<int>())
        << where() << "the leader's slot " << a.plyIdx << " is not a field character";
    const int px = j.value("player_x", -1), py = j.value("player_y", -1);
    EXPECT_TRUE(px >= 0 && py >= 0 && px < a.map_size_x * game::grid::kCell &&
                py < a.map_size_y * game::grid::kCell)
        << where() << "the leader stands off map " << j["map"] << " at " << px << ", " << py;
  }

  Play& p_;
  const uint32_t seed_;
  const std::string from_;
  std::mt19937 rng_;
  HangWatch watch_;
  std::multimap<int64_t, std::string> due_;  // script events by step
  std::array<int64_t, kFingers> busy_fingers_{};
  std::map<std::string, int64_t> busy_keys_;  // held until that step
  int64_t n_ = 0, action_end_ = 0;
  bool quit_ = false;
  int new_games_ = 0;
  Clock::duration slowest_{};
  std::string last_ = "none yet";
};

}  // namespace test::random_input
