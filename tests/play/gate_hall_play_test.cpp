// The two field members in the cave's gate hall, played by keys through
// the program's input (the arrow keys, the decide key, the right shoulder's
// member switch, the left shoulder's lift button held to separate and
// rejoin): Stella joins and walks with the leader as one figure; on the
// floor switch the two separate, she keeps the gate open while he passes
// and pulls the lever; the switch hands her the keys and she follows him
// through.  Without the lever the gate comes down when she steps off.  Left
// in the gate hall she is reached from the next room by the switch key,
// which shows the map-load phase before it loads her map; she cannot walk
// out alone onto a map that has no figure for her.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/gate_hall_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::decide;
using test::expect_at;
using test::kGateHall;
using test::kStella;
using test::settle;
using test::tap_through;
using test::walk_to;

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr size_t kZack = 0;
constexpr int kFacingDown = 3;
constexpr int kGridPlace = 554;  // + character: the place in the formation grid
constexpr int kSwitchButton = 27;
constexpr int kKeptPlace = 1424, kKeptX = 1408, kKeptY = 1410;

// A new game's party in the gate hall's entry, as the hall's door brings it.
void in_the_gate_hall(test::Play& p) {
  test::new_game(p);
  p.app().scr_flg[230] = 1;  // the opening is over
  test::load_map(p, kGateHall, 30);
}

// Stella has joined and stands with the leader on the switch, the two
// separated, the gate held open by them.
void apart_on_the_switch(test::Play& p) {
  test::meet_stella(p);
  if (::testing::Test::HasFatalFailure()) return;
  tap_through(p);
  ASSERT_TRUE(settle(p));
  ASSERT_TRUE(walk_to(p, "right", 4, -1));
  ASSERT_TRUE(test::step_onto_switch(p, "down"));
  tap_through(p);
  ASSERT_TRUE(walk_to(p, "down", -1, 7));
  test::lift_hold(p);
  ASSERT_TRUE(settle(p));
  ASSERT_NE(test::member_bits(p) & test::kMembersApart, 0);
}

bool shown(const game::GameLib& a, size_t slot) {
  return (a.gchr_flg[slot] & 0x1) != 0 &&
         (a.gchr_flg[slot] & (game::gchr::kHidden | game::gchr::kRemoved)) == 0;
}

void expect_stands(const game::GameLib& a, size_t slot, int cx, int cy, const char* who) {
  EXPECT_EQ(a.gchr_x[slot], cx * game::grid::kCell) << who;
  EXPECT_EQ(a.gchr_y[slot], cy * game::grid::kCell) << who;
}

// The steps until the field is back from a member switch across maps, with
// the game phase of every step on the way.
std::vector<int> switch_across(test::Play& p) {
  auto& a = p.app();
  std::vector<int> phases;
  p.host.gs->step_watch = [&phases](const game::GameLib& s) { phases.push_back(s.gamPha); };
  test::switch_key(p);
  p.run_until([&] { return a.gamPha == pha::kField && a.eveChrCnt > 0 && a.efe_wait_pha == 0; },
              p.host.gsys.steps_run + 400);
  p.host.gs->step_watch = nullptr;
  EXPECT_TRUE(settle(p));
  p.run(20);  // the keys of the switch stay dead twenty steps after it
  // From the step that took the press on.
  while (!phases.empty() && phases.front() == 13) phases.erase(phases.begin());
  return phases;
}

TEST(GateHallPlay, StellaJoinsAndTheTwoPassTheGateBySwitchAndLever) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  in_the_gate_hall(p);

  // Her talk: her name, and she joins.
  test::meet_stella(p);
  if (HasFatalFailure()) return;
  EXPECT_EQ(test::dump(p)["name_win_cod"], 1) << "Stella's name on the plate";
  EXPECT_FALSE(test::key_up(p, kSwitchButton)) << "no member button before she joins";
  const int chimes = test::played(p, "vlt15");
  tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_hensu[sv::kPartyOrder + 1], 1) << "the party's second member";
  EXPECT_EQ(a.scr_hensu[kGridPlace + 1], 8) << "her place in the formation grid";
  EXPECT_EQ(a.scr_flg[test::kStellaJoined], 1);
  EXPECT_EQ(test::played(p, "vlt15"), chimes + 1);
  EXPECT_TRUE(test::gone(test::dump(p), test::kStellaWaiting)) << "she no longer waits by the switch";
  EXPECT_EQ(a.gchr_image_num[kStella], 3) << "her field figure";
  EXPECT_EQ(a.ply_sub_num, static_cast<int>(kStella));
  EXPECT_FALSE(shown(a, kStella)) << "together the party shows as one figure";
  EXPECT_TRUE(test::key_up(p, kSwitchButton)) << "the member button";

  // Together she walks in his place, and only he presses the switch.
  ASSERT_TRUE(walk_to(p, "right", 4, -1));
  expect_stands(a, kStella, 4, 4, "she walks with him");
  ASSERT_TRUE(test::step_onto_switch(p, "down"));
  EXPECT_EQ(a.scr_flg[test::kSwitchRiders], 2) << "the leader alone";
  tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_TRUE(test::gone(test::dump(p), test::kIronGate)) << "the gate goes up";
  ASSERT_TRUE(walk_to(p, "down", -1, 7));

  // Separated, she stands where he left her and keeps the switch pressed.
  test::lift_hold(p);
  ASSERT_TRUE(settle(p));
  EXPECT_NE(test::member_bits(p) & test::kMembersApart, 0);
  EXPECT_TRUE(shown(a, kStella));
  expect_stands(a, kStella, 4, 7, "on the switch");
  EXPECT_EQ(a.gchr_muki[kStella], kFacingDown);
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  EXPECT_EQ(a.scr_flg[test::kSwitchRiders], 4) << "she alone holds it";
  EXPECT_EQ(a.scr_msg_idx, -1) << "the gate stays up without a word";
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  expect_at(p, kGateHall, 10, 5, "through the gateway");
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  test::face(p, "up");
  decide(p);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_flg[test::kGateLocked], 1) << "the lever locks the gate open";

  // The right shoulder hands her the keys; he turns to face down.
  const int decides = test::played(p, "vlt22");
  test::switch_key(p);
  EXPECT_EQ(a.plyIdx, 1);
  EXPECT_EQ(a.scr_hensu[sv::kFieldPlayerState], 1);
  EXPECT_EQ(a.ply_sub_num, static_cast<int>(kZack));
  EXPECT_EQ(a.scr_hensu[sv::kSplitViewCharacter], 1) << "the view follows her";
  EXPECT_EQ(a.gchr_muki[kZack], kFacingDown);
  EXPECT_EQ(test::played(p, "vlt22"), decides + 1);
  expect_stands(a, kZack, 10, 3, "he stays by the lever");

  // Off the switch the locked gate stays up; she walks into his place and
  // they are one again.
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  EXPECT_EQ(a.scr_flg[test::kSwitchRiders], 0);
  EXPECT_TRUE(test::gone(test::dump(p), test::kIronGate));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  test::lift_hold(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(test::member_bits(p) & test::kMembersApart, 0) << "rejoined";
  EXPECT_FALSE(shown(a, kZack)) << "he walks in her place now";
  expect_stands(a, kZack, 10, 3, "on her place");

  // He takes the keys back and the party leaves by the door.
  test::switch_key(p);
  EXPECT_EQ(a.plyIdx, 0);
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 12, -1));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, test::kGallery, 1, 5, "in the first gallery");
  EXPECT_EQ(a.plyIdx, 0);
  EXPECT_EQ(a.scr_hensu[sv::kPartyOrder + 1], 1) << "she travels on in the party";
  EXPECT_FALSE(test::key_up(p, kSwitchButton)) << "a room that makes no figure for her offers no switch";
}

TEST(GateHallPlay, WithoutTheLeverTheGateComesDownWhenSheStepsOffTheSwitch) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  in_the_gate_hall(p);
  apart_on_the_switch(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 9, -1));
  test::switch_key(p);
  ASSERT_EQ(a.plyIdx, 1);
  ASSERT_TRUE(test::step_onto_switch(p, "up"));
  ASSERT_TRUE(p.run_until([&] { return test::page_shown(a); }, p.host.gsys.steps_run + 100))
      << "the gate falls";
  tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_flg[test::kGateHeld], 0);
  EXPECT_TRUE(shown(a, test::kIronGate)) << "the gate shuts the gateway again";
  // Back on the switch it goes up again: neither is shut out.
  ASSERT_TRUE(test::step_onto_switch(p, "down"));
  tap_through(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_flg[test::kGateHeld], 1);
  EXPECT_FALSE(shown(a, test::kIronGate));
}

TEST(GateHallPlay, LeftBehindSheIsReachedFromTheNextRoomThroughTheMapLoadPhase) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  in_the_gate_hall(p);
  apart_on_the_switch(p);
  if (HasFatalFailure()) return;

  // He locks the gate open and goes on alone; she stays on the switch.
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  test::face(p, "up");
  decide(p);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.scr_flg[test::kGateLocked], 1);
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 12, -1));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, test::kGallery, 1, 5, "alone in the first gallery");
  ASSERT_TRUE(walk_to(p, "right", 3, -1));
  EXPECT_EQ(a.scr_hensu[kKeptPlace + 1], kGateHall * 4) << "her place is kept in the gate hall";
  EXPECT_TRUE(test::key_up(p, kSwitchButton)) << "the switch reaches her on her map";

  // The switch key: the map-load phase first, then her map's load.
  std::vector<int> phases = switch_across(p);
  ASSERT_GE(phases.size(), 3u);
  EXPECT_EQ(phases[0], 12) << "the press enters the map-load phase and nothing else";
  EXPECT_EQ(phases[1], 11) << "from there the load of her map begins";
  expect_at(p, kGateHall, 4, 7, "Stella where she was left");
  EXPECT_EQ(a.plyIdx, 1);
  EXPECT_EQ(a.continue_flg, 0);
  EXPECT_EQ(a.gchr_muki[kStella], kFacingDown);
  EXPECT_NE(a.gchr_flg[kZack] & game::gchr::kRemoved, 0) << "he is not in this room";
  EXPECT_EQ(a.scr_hensu[kKeptPlace], test::kGallery * 4) << "his place is kept in the gallery";
  EXPECT_EQ(a.scr_hensu[kKeptX], 3 * game::grid::kCell);
  EXPECT_EQ(a.scr_hensu[kKeptY], 5 * game::grid::kCell);

  // And back to him where he stood.
  phases = switch_across(p);
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases[0], 12);
  expect_at(p, test::kGallery, 3, 5, "Zack where he stood");
  EXPECT_EQ(a.plyIdx, 0);

  // Alone she cannot walk into the gallery, which makes no figure for her:
  // the party comes into it together, led by him.
  switch_across(p);
  ASSERT_EQ(a.plyIdx, 1);
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 12, -1));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, test::kGallery, 1, 5, "the party at the gallery's entry");
  EXPECT_EQ(a.plyIdx, 0);
  EXPECT_EQ(test::member_bits(p) & test::kMembersApart, 0);
  EXPECT_EQ(a.scr_hensu[kKeptPlace], a.scr_hensu[kKeptPlace + 1]) << "in one place";
}

}  // namespace
