// A whole game on the headless machine for play tests: stepped frame by
// frame, fed a script of touches and keys, with the state after every step.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/host.h"
#include "host/frame_host.h"
#include "host/input_script.h"
#include "host/runner.h"
#include "platform/headless/headless.h"

namespace test {

struct StepState {
  int32_t pha = 0, mod = 0, fade = 0, logo = 0;
  uint8_t end = 0;
};

// The game on a headless machine, with no save files unless `o` brings a
// storage, watched step by step.
struct Play {
  explicit Play(game::platform::HeadlessOptions o = {}) : hp(std::move(o)), host(hp.platform()) {
    game::gsys_start(host);
  }

  game::GameLib& app() { return host.gs->app(); }

  // Runs until `pred` holds after a step, at most `limit` steps in all.
  bool run_until(const std::function<bool()>& pred, int64_t limit = 1000) {
    while (host.gsys.steps_run < limit) {
      step();
      if (pred()) return true;
      if (host.quit_req) return false;
    }
    return false;
  }
  // Runs `n` steps more, `script` counted from now.
  void run(int64_t n, const std::string& script = "") {
    game::InputScript s;
    std::string text, why;
    const int64_t base = host.gsys.steps_run;
    // Shift the script's steps to now.
    size_t pos = 0;
    while (pos < script.size()) {
      size_t end = script.find('\n', pos);
      std::string line = script.substr(pos, end - pos);
      pos = end == std::string::npos ? script.size() : end + 1;
      const size_t sp = line.find(' ');
      text += std::to_string(base + std::stoll(line.substr(0, sp))) + line.substr(sp) + "\n";
    }
    ASSERT_TRUE(s.parse(text, why)) << why;
    if (keep_records) input_log += text;
    script_ = std::move(s);
    const int64_t stop = base + n;
    while (host.gsys.steps_run < stop && !host.quit_req) {
      script_.feed(host.gsys.steps_run, hp.input, hp.renderer.width(), hp.renderer.height());
      step();
    }
    // A frame can run several game steps (those not shown): what fell in
    // the steps it skipped is fed now, so that no release is lost.
    script_.feed(stop - 1, hp.input, hp.renderer.width(), hp.renderer.height());
  }
  bool at_title() {
    return app().gamPha == game::pha::kTitleMenu && app().fade_cnt == 0 && app().logo_cnt == -1;
  }
  // The application goes to the background for `ms` and comes back; the
  // step after the return is run.
  void pause_for(int64_t ms) {
    game::platform::HostEvents ev;
    ev.paused = true;
    game::engine_frame(host, ev);
    hp.clock.advance(ms);
    ev = {};
    ev.resumed = true;
    game::engine_frame(host, ev);
  }

  game::platform::HeadlessPlatform hp;
  game::Host host;
  std::map<int64_t, StepState> seen;  // the state after each step
  // Every event fed so far, by its game step: an input script that plays
  // the same game again through the program's --input.
  std::string input_log;
  // Off, neither of the two above grows: a run of millions of steps that
  // reads neither keeps its memory for the game.
  bool keep_records = true;

 private:
  void step() {
    game::platform::HostEvents ev;
    hp.system.pump(ev);
    game::engine_frame(host, ev);
    const game::GameLib& a = host.gs->app();
    if (keep_records)
      seen[host.gsys.steps_run] = {a.gamPha, a.gamMod, a.fade_cnt, a.logo_cnt, a.game_end_flg};
  }
  game::InputScript script_;
};

// Consecutive runs of one value over the steps, as (value, steps) pairs.
template <class F>
std::vector<std::pair<int32_t, int>> runs(const std::map<int64_t, StepState>& seen, F f) {
  std::vector<std::pair<int32_t, int>> out;
  for (const auto& [step, s] : seen) {
    const int32_t v = f(s);
    if (out.empty() || out.back().first != v) {
      out.push_back({v, 1});
    } else {
      ++out.back().second;
    }
  }
  return out;
}

}  // namespace test
