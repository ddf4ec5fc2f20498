// The field's lift button played on the pad: its left shoulder button (the
// left Shift key) lifts, carries and throws through the dungeon's first
// gallery with the D-pad and the decide button and no finger on the screen;
// held 20 steps it parts the two members, as the on-screen button does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/gate_hall_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

// Whether an event of the input log from `from` on is a finger's.
bool any_finger(const std::string& log, size_t from) {
  std::istringstream in(log.substr(from));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string step, what;
    words >> step >> what;
    if (!what.empty() && what != "key" && what != "press") return true;
  }
  return false;
}

TEST(PadLiftPlay, ThePadAloneLiftsAndThrowsItsWayThroughTheGallery) {
  test::Play p(test::sample_world());
  test::new_game(p);
  test::load_map(p, test::kGallery);
  const size_t from = p.input_log.size();
  test::gallery_rooms_to_the_throw(p, test::kByPad);
  if (HasFatalFailure()) return;
  test::gallery_wall_and_crate(p, test::kByPad);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(any_finger(p.input_log, from)) << "no finger touched the screen";
}

// The lift button on the pad let go within 19 steps lifts the gallery's
// pot, also with a partner in the party; held for 20 it does not, and in
// the gate hall, the map that makes the partner's figure, it parts the two
// members instead, once, however long it is held after.
TEST(PadLiftPlay, HeldTwentyStepsItPartsTheMembersShorterItLifts) {
  const struct {
    int held;
    bool lifted, parted;
  } cases[] = {{3, true, false}, {19, true, false}, {20, false, true}, {45, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << " steps");
    const std::string hold = "0 key l down\n" + std::to_string(c.held) + " key l up\n";
    {
      test::Play p(test::sample_world());
      test::new_game(p);
      test::join_party(p.app(), 1, 1);
      test::load_map(p, test::kGallery);
      test::decide(p);  // wakes the pad
      ASSERT_TRUE(test::walk_to(p, "right", 6, -1));
      p.run(c.held + 2, hold);
      ASSERT_TRUE(test::settle(p));
      const auto& a = p.app();
      const int bits = a.scr_hensu[game::save_var::kFieldPlayerBits];
      EXPECT_EQ(a.ply_act_num == static_cast<int>(test::kPot), c.lifted);
      EXPECT_EQ((bits & game::ply_state::kHoldsObject) != 0, c.lifted);
      EXPECT_EQ(bits & game::ply_state::kApart, 0) << "the gallery has no figure for the partner to stand in";
    }
    test::Play p(test::sample_world());
    test::new_game(p);
    test::join_party(p.app(), 1, 1);
    p.app().scr_flg[test::kStellaJoined] = 1;
    test::load_map(p, test::kGateHall);
    test::decide(p);
    p.run(c.held + 2, hold);
    ASSERT_TRUE(test::settle(p));
    EXPECT_EQ((p.app().scr_hensu[game::save_var::kFieldPlayerBits] & game::ply_state::kApart) != 0, c.parted);
  }
}

}  // namespace
