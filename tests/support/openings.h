// The openings the play tests share: the title's buttons as taps, and a new
// game chosen from the title as far as the field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/game_phase.h"
#include "support/play.h"

namespace test {

// Taps on the title's NEW GAME and on the difficulty screen's NORMAL, as
// input script lines of the step they are run in.
inline constexpr const char* kTapNewGame = "0 tap 313 446\n";
inline constexpr const char* kTapNormal = "0 tap 356 431\n";

// From the title: NEW GAME, then NORMAL, until the field (game phase 13)
// starts, at most `limit` steps later.
inline void choose_new_game(Play& p, int64_t limit = 60) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(3, kTapNewGame);
  p.run(3, kTapNormal);
  ASSERT_TRUE(
      p.run_until([&] { return p.app().gamPha == game::pha::kField; }, p.host.gsys.steps_run + limit));
}

}  // namespace test
