// The floors of the sample dungeon played with scripted keys: the second
// gallery's slippery flagstones slide the party on to the gap after the
// key is let go, its belt carries it over the chasm, its spikes cost 15 %
// of the party's HP a cell until the statue's feather boots lift it off the
// floor (and run it at twice the pace); and the ice cave slides it from
// boulder to wall and out to the world map.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/game_lib.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::expect_at;
using test::key;
using test::kIceCave;
using test::kSecondGallery;
using test::leader;
using test::settle;
using test::tap_through;
using test::walk_to;

namespace sv = game::save_var;

// Over the slippery floor and the belt to the far side of the chasm.
void to_the_spikes(test::Play& p) {
  test::load_map(p, kSecondGallery);
  test::slide_to_the_gap(p);
  if (testing::Test::HasFatalFailure()) return;
  test::ride_the_belt(p);
}

int leader_hp(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::hp(0));
}

TEST(FloorsPlay, TheSlipperyFloorSlidesThePartyOnToTheGapAfterTheKeyIsLetGo) {
  test::Play p(test::sample_world());
  test::new_game(p);
  test::load_map(p, kSecondGallery);
  test::slide_to_the_gap(p);
}

TEST(FloorsPlay, TheBeltCarriesThePartyOverTheChasm) {
  test::Play p(test::sample_world());
  test::new_game(p);
  to_the_spikes(p);
}

TEST(FloorsPlay, SpikesCostFifteenPercentOnceACellUntilTheStatuesBootsLiftThePartyOffThem) {
  test::Play p(test::sample_world());
  test::new_game(p);
  to_the_spikes(p);
  auto& a = p.app();
  const int max_hp = game::chr_para_get(a, 0, 8);
  const int share = max_hp * 15 / 100;
  const int full = leader_hp(p);
  ASSERT_GT(share, 0);

  ASSERT_TRUE(walk_to(p, "right", 21, -1));
  EXPECT_EQ(leader_hp(p), full - share) << "the first spike cell";
  p.run(30);
  EXPECT_EQ(leader_hp(p), full - share) << "standing on does not harm again";
  ASSERT_TRUE(walk_to(p, "right", 22, -1));
  EXPECT_EQ(leader_hp(p), full - 2 * share) << "the next cell does";

  // Back off the spikes (over the first cell again) to the statue.
  ASSERT_TRUE(walk_to(p, "left", 20, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  EXPECT_EQ(leader_hp(p), full - 3 * share);
  EXPECT_EQ(a.gchr_muki[leader(p)], 1) << "facing the statue";
  for (int i = 0; i < 2 && a.scr_flg[172] == 0; ++i) {
    p.run(2, "0 key a down\n1 key a up\n");
    p.run(10);
    tap_through(p);
    p.run(10);
  }
  EXPECT_EQ(a.scr_flg[172], 1) << "the boots are taken";
  EXPECT_EQ(a.scr_hensu[1416], 1) << "the leader's boots charge";
  EXPECT_EQ(a.scr_hensu[856] & 0x4000, 0x4000) << "he floats";

  // Across the spikes to the door: floating, he is spared, and the boots
  // run him at twice the pace.
  const int before = leader_hp(p);
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  EXPECT_GT(a.scr_hensu[1630], 0) << "the boots' time runs";
  const int x0 = a.gchr_x[leader(p)];
  key(p, "right", true);
  p.run(8);
  key(p, "right", false);
  EXPECT_GE(a.gchr_x[leader(p)] - x0, 8 * 30 - 30) << "thirty units a step with the boots";
  ASSERT_TRUE(settle(p));
  ASSERT_TRUE(walk_to(p, "right", 26, -1));
  EXPECT_EQ(leader_hp(p), before) << "the spikes spare a floating party";
  ASSERT_TRUE(walk_to(p, "right", 1, 8));
  expect_at(p, kIceCave, 1, 8, "through the door into the ice cave");
}

TEST(FloorsPlay, TheIceCaveSlidesFromBoulderToWallAndOut) {
  test::Play p(test::sample_world());
  test::new_game(p);
  test::fit_out_as_the_road(p.app());
  test::load_map(p, kIceCave);
  test::ice_cave_out(p);
}

}  // namespace
