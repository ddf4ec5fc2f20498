// Random numbers scripted for a test: while one of these lives, the game's
// srnd answers `values` in order; the test then checks how many were drawn
// and that none was drawn past them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/game_lib.h"
#include "base/random_math.h"

namespace test {

class ScriptedSrnd {
 public:
  ScriptedSrnd(game::GameLib& app, std::initializer_list<int32_t> values) : app_(app), values_(values) {
    script_.values = values_.data();
    script_.count = values_.size();
    app_.srnd_script = &script_;
  }
  ~ScriptedSrnd() { app_.srnd_script = nullptr; }
  ScriptedSrnd(const ScriptedSrnd&) = delete;
  ScriptedSrnd& operator=(const ScriptedSrnd&) = delete;

  // How many of the numbers were drawn, and draws past them.
  size_t drawn() const { return script_.next; }
  int32_t overrun() const { return script_.overrun; }
  // Every number drawn and no more.
  ::testing::AssertionResult all_drawn() const {
    if (script_.overrun == 0 && script_.next == script_.count) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << script_.next << " of " << script_.count << " numbers drawn, "
                                         << script_.overrun << " past them";
  }

 private:
  game::GameLib& app_;
  std::vector<int32_t> values_;
  game::SrndScript script_;
};

}  // namespace test
