// The synthesis clerk in the sample town: after her greeting her counter
// opens, two jewels picked by the pad's keys make the next jewel of their
// chain, two picked by taps make a jewel of the grid, the gold is taken
// each time, and the back key lets the party go again.
#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using test::face;
using test::settle;
using test::walk_to;

constexpr int kTown = 1;
constexpr int kSynthesisPage = 0, kResultPage = 2, kQuestionPage = 3, kDonePage = 4;

int8_t& held(test::Play& p, int item) {
  return p.app().scr_flg[static_cast<size_t>(sf::item_held(item))];
}
int gold(test::Play& p) {
  return game::hensu32_get(p.app(), sv::kGold);
}
bool counter_open(test::Play& p) {
  return p.app().scr_hensu[sv::kFacilityState] == 3 && p.app().scr_hensu[sv::kFacilityKind] == 3;
}
// A tap at the centre of a list cell.
std::string tap_cell(int i) {
  return "0 tap " + std::to_string(95 + 393 * (i % 2) + 188) + " " + std::to_string(84 + 97 * (i / 2) + 44) +
         "\n";
}

TEST(SynthesisPlay, TheClerkMakesJewelsByKeysAndByTaps) {
  test::Play p(test::sample_world());
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  auto& a = p.app();
  held(p, 282) = 10;
  held(p, 312) = 5;
  held(p, 313) = 5;
  game::hen_gold_add(a, 3000);
  const int gold0 = gold(p);

  // Along the north of the square to the signpost, down by it and east
  // along row 6 (a barrel stands at (21, 5)).
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 16, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 6));
  ASSERT_TRUE(walk_to(p, "right", 21, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 7));
  test::expect_at(p, kTown, 21, 7, "beside the synthesis clerk");
  face(p, "right");
  test::decide(p);
  p.run(30);
  ASSERT_NE(a.scr_msg_idx, -1) << "she greets the party";
  for (int i = 0; i < 6 && !counter_open(p); ++i) p.run(40, "0 tap 480 320\n");
  ASSERT_TRUE(counter_open(p)) << "her counter opens after the greeting";
  p.run(8);
  ASSERT_EQ(a.have_item_list_max, 3);
  EXPECT_EQ(a.selSys, kSynthesisPage);

  // By the keys (the first press after the taps only brings the pad's
  // cursor back): 282 twice, the result's Synthesize, Yes.
  p.run(4, "0 press a\n");
  ASSERT_EQ(a.selSys, kSynthesisPage);
  p.run(4, "0 press a\n");
  p.run(4, "0 press a\n");
  ASSERT_EQ(a.selSys, kResultPage);
  EXPECT_EQ(a.jewel_gousei_no, 283);
  p.run(4, "0 press a\n");
  ASSERT_EQ(a.selSys, kQuestionPage);
  p.run(4, "0 press a\n");
  ASSERT_EQ(a.selSys, kDonePage);
  EXPECT_EQ(held(p, 283), 1);
  EXPECT_EQ(held(p, 282), 0);
  EXPECT_EQ(gold(p), gold0 - 1000);
  p.run(4, "0 press a\n");
  ASSERT_EQ(a.selSys, kSynthesisPage);
  ASSERT_EQ(a.have_item_list_max, 3) << "283, 312 and 313";
  p.run(8);

  // By taps: 312 (cell 1) and 313 (cell 2), each tapped to the cursor and
  // then decided, the Synthesize button, Yes.
  p.run(6, tap_cell(1));
  p.run(6, tap_cell(1));
  ASSERT_EQ(a.selSys, 1);
  p.run(6, tap_cell(2));
  p.run(6, tap_cell(2));
  ASSERT_EQ(a.selSys, kResultPage);
  EXPECT_EQ(a.jewel_gousei_no, 317);
  p.run(6, "0 tap 22 506\n");
  ASSERT_EQ(a.selSys, kQuestionPage);
  p.run(6, "0 tap 349 344\n");
  ASSERT_EQ(a.selSys, kDonePage);
  EXPECT_EQ(held(p, 317), 1);
  EXPECT_EQ(held(p, 312), 0);
  EXPECT_EQ(held(p, 313), 0);
  EXPECT_EQ(gold(p), gold0 - 3000);

  p.run(6, "0 tap 480 320\n");
  ASSERT_EQ(a.selSys, kSynthesisPage);
  p.run(10, "0 press back\n");
  EXPECT_FALSE(counter_open(p)) << "back leaves the counter";
  test::tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_flg[sf::kEventLock], 0) << "the player is free";
  ASSERT_TRUE(walk_to(p, "up", -1, 6));
}

}  // namespace
