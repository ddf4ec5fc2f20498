// The whole sample dungeon in one run, from a new game at the title to the
// world map behind the ice cave, with scripted keys and taps only (the
// leader fitted out as the road fits him out): every
// room's puzzle is solved on the way, and after each room the state dump
// says where the leader stands, which of the dungeon's flags are set and
// what the party's HP is.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/game_lib.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/gate_hall_walk.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::decide;
using test::expect_at;
using test::tap_through;
using test::walk_to;

namespace sv = game::save_var;
using test::kBootsTaken;
using test::kGallery;
using test::kGateOpen;
using test::kHoles;
using test::kIceCave;
using test::kSecondGallery;
using test::kWallBroken;

constexpr int kWorld = 0, kHall = 14;
constexpr size_t kKnightUp = 163;

int leader_hp(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::hp(0));
}

// The dungeon's flags after a room: the gate, the wall and the boots.
void expect_flags(test::Play& p, int gate, int wall, int boots, const char* leg) {
  SCOPED_TRACE(leg);
  const auto j = test::dump(p);
  EXPECT_EQ(j["scr_flg"][kGateOpen], gate);
  EXPECT_EQ(j["scr_flg"][kWallBroken], wall);
  EXPECT_EQ(j["scr_flg"][kBootsTaken], boots);
}

TEST(DungeonRun, FromTheCaveToTheWorldMapEveryRoomSolvedInOneRun) {
  test::Play p(test::sample_world());
  auto& a = p.app();
  test::choose_new_game(p);
  p.run(40);
  tap_through(p);
  p.run(10);
  test::fit_out_as_the_road(a);
  const int full = leader_hp(p);
  ASSERT_GT(full, 0);

  // The road to the cave and the entrance hall.
  ASSERT_TRUE(walk_to(p, "down", -1, 192));
  ASSERT_TRUE(walk_to(p, "right", 44, -1));
  ASSERT_TRUE(walk_to(p, "up", 2, 8));
  expect_at(p, kHall, 2, 8, "in the entrance hall");
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[kKnightUp] == 1 && a.chr_mov_flg == 0; },
                          p.host.gsys.steps_run + 600));
  p.run(10);
  ASSERT_TRUE(walk_to(p, "up", -1, 2));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  test::gate_hall(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, kGallery, 1, 5, "through the gate hall's door into the first gallery");
  expect_flags(p, 0, 0, 0, "nothing solved yet");
  EXPECT_EQ(leader_hp(p), full);
  test::gallery_rooms_to_the_throw(p);
  if (HasFatalFailure()) return;
  test::gallery_wall_and_crate(p);
  if (HasFatalFailure()) return;
  expect_flags(p, 1, 1, 0, "the blast broke the wall");
  ASSERT_TRUE(walk_to(p, "right", 2, 8));
  expect_at(p, kHoles, 2, 8, "through the gallery's door into the hole room");
  EXPECT_EQ(leader_hp(p), full) << "the gallery harms nobody";

  // The hole room: a step into a pit puts the party back on the entry,
  // then the one sound path leads to the door.
  test::hole_room_fall_and_path(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, kSecondGallery, 1, 5, "through the hole room's door into the second gallery");
  EXPECT_EQ(leader_hp(p), full) << "a fall costs field HP only";

  // The slippery floor slides the party on to the gap; the belt carries it
  // over the chasm.
  test::slide_to_the_gap(p);
  if (HasFatalFailure()) return;
  test::ride_the_belt(p);
  if (HasFatalFailure()) return;

  // One cell of spikes hurts; the statue's boots lift the party off them.
  const int share = game::chr_para_get(a, 0, 8) * 15 / 100;
  ASSERT_TRUE(walk_to(p, "right", 21, -1));
  EXPECT_EQ(leader_hp(p), full - share) << "a spike cell costs 15 %";
  ASSERT_TRUE(walk_to(p, "left", 20, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  for (int i = 0; i < 2 && a.scr_flg[kBootsTaken] == 0; ++i) {
    decide(p);
    p.run(10);
    tap_through(p);
    p.run(10);
  }
  expect_flags(p, 1, 1, 1, "the boots are taken");
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 26, -1));
  EXPECT_EQ(leader_hp(p), full - share) << "floating, the party crosses unharmed";
  ASSERT_TRUE(walk_to(p, "right", 1, 8));
  expect_at(p, kIceCave, 1, 8, "through the door into the ice cave");

  // The ice slides the party from boulder to wall and out.
  const int level = a.scr_hensu[game::save_var::kLevel + 0];
  test::ice_cave_out(p);
  if (HasFatalFailure()) return;
  expect_flags(p, 1, 1, 1, "every room solved");
  // The wraith's blows are kept: the party leaves the battle hurt, but on
  // its feet, unless a level won there restored the leader in full.
  if (a.scr_hensu[game::save_var::kLevel + 0] > level) {
    EXPECT_EQ(leader_hp(p), game::chr_para_get(a, 0, 8));
  } else {
    EXPECT_LE(leader_hp(p), full - share);
  }
  EXPECT_GT(leader_hp(p), 0);
}

}  // namespace
