// The field's own buttons at the screen's lower right in the real window
// (here without a display), in each language: the lift button left of the
// select button carries its word across its middle, and the on-screen pad
// toggle in the corner stands whole above the screen's bottom edge.  Each is
// seen against the same frame with the buttons hidden.  Set
// FIELD_BUTTON_SHOTS to a folder to keep the frames (field_buttons,
// field_no_buttons, with the language after the name).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Box;
using test::Picture;

// The lift button (114 x 114 at 75 % from (660, 500)) inside its ring.
constexpr Box kLiftMiddle{672, 522, 62, 42};
// The toggle: pattern 8 at half size from (910, 600); its last rows above
// the screen's bottom edge, and a band across its middle.
constexpr Box kToggleBottom{900, 638, 60, 2};
constexpr Box kToggleMiddle{900, 612, 60, 8};

// The share of a box's pixels whose brightness (the sum of the channels)
// the buttons change by more than `by`.
double changed(const Picture& with, const Picture& without, Box b, int by = 3 * 90) {
  int n = 0, hits = 0;
  for (int y = b.y; y < b.y + b.h; ++y)
    for (int x = b.x; x < b.x + b.w; ++x) {
      const uint8_t* p = with.at(x, y);
      const uint8_t* q = without.at(x, y);
      ++n;
      hits += std::abs((p[0] + p[1] + p[2]) - (q[0] + q[1] + q[2])) > by;
    }
  return n == 0 ? 0 : static_cast<double>(hits) / n;
}

class FieldButtonsRender : public testing::TestWithParam<const char*> {};

TEST_P(FieldButtonsRender, TheLiftButtonHasItsWordAndThePadToggleStandsWhole) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g));
  auto& hide = g.gs().shared_data->key_spr_not_draw;
  Picture with, without;
  hide = 1;
  g.frames(3);
  ASSERT_TRUE(test::capture_as(g, "FIELD_BUTTON_SHOTS", "field_no_buttons_" + lang, without));
  hide = 0;
  g.frames(3);
  ASSERT_TRUE(test::capture_as(g, "FIELD_BUTTON_SHOTS", "field_buttons_" + lang, with));

  EXPECT_GT(changed(with, without, kLiftMiddle), 0.08) << "a word inside the lift button's ring";
  EXPECT_GT(changed(with, without, kToggleMiddle), 0.3) << "the toggle's picture";
  // Its dark rim on the black corner too.
  EXPECT_LT(changed(with, without, kToggleBottom, 12), 0.02) << "the toggle ends above the bottom edge";
}

INSTANTIATE_TEST_SUITE_P(Languages, FieldButtonsRender, testing::Values("ja", "en"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
