// The loading spinner of a map change in the real window (here without a
// display): on black, the spinner and beside it the word, written in letters
// that fit its picture, not cut into blocks.  Set LOADING_SHOTS to a folder to
// keep the frame (loading_ja, loading_en).
#include <gtest/gtest.h>

#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::Picture;

constexpr int kMapWait = 12;
// The word's picture (pattern 357 at (750, 594), 150 x 24) and the spinner
// left of it.
constexpr Box kWord{750, 594, 150, 24};
constexpr Box kSpinner{712, 595, 36, 36};

bool lit(const uint8_t* c) {
  return c[0] > 150 && c[1] > 150 && c[2] > 150;
}

// The runs of lit columns across a box: one a letter, more or less.
int lit_runs(const Picture& p, Box b) {
  int runs = 0;
  bool in = false;
  for (int x = b.x; x < b.x + b.w; ++x) {
    bool any = false;
    for (int y = b.y; y < b.y + b.h && !any; ++y) any = lit(p.at(x, y));
    if (any && !in) ++runs;
    in = any;
  }
  return runs;
}

class LoadingRender : public testing::TestWithParam<const char*> {};

TEST_P(LoadingRender, TheWordBesideTheSpinnerIsWrittenInLetters) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  auto& a = g.app();
  ASSERT_TRUE(test::new_game_at_the_title(g));
  a.gamPha = game::pha::kMapLoad;
  for (int i = 0; i < 60 && a.gamPha != kMapWait; ++i) g.frames(1);
  ASSERT_EQ(a.gamPha, kMapWait) << "the map loads behind the spinner";
  g.frames(2);
  ASSERT_EQ(a.gamPha, kMapWait);
  Picture shot;
  ASSERT_TRUE(test::capture_as(g, "LOADING_SHOTS", "loading_" + lang, shot));
  EXPECT_GT(test::bright(shot, kSpinner), 0.01) << "the spinner";
  const double ink =
      test::share(shot, kWord, [](int r, int gr, int b) { return r > 150 && gr > 150 && b > 150; });
  EXPECT_GT(ink, 0.08) << "the word is drawn";
  EXPECT_LT(ink, 0.45) << "in strokes, not filled blocks";
  EXPECT_GE(lit_runs(shot, kWord), 9) << "letter after letter across its picture";
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
