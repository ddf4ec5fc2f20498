// The sample dungeon walked from the title with scripted keys: the cave in
// the hills east of the town leads into the entrance hall, whose door opens
// on the gate hall; and the hole room, whose one sound path leads to its
// door while a step into a pit puts the party back where it came in.
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/gate_hall_walk.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::expect_at;
using test::load_map;
using test::tap_through;

constexpr int kWorld = 0, kHall = 14;
using test::kGallery;
using test::kHoles;
using test::kSecondGallery;
constexpr size_t kKnightUp = 163;  // flag: the hall's knight has walked up

// Walks until the leader stands in column cx or row cy (-1: that axis is
// not watched), then lets go.
bool walk(test::Play& p, const char* key, int cx, int cy) {
  const bool ok = test::hold_until_at(p, key, cx, cy, 400);
  p.run(4);
  return ok;
}

TEST(DungeonPlay, TheCaveLeadsIntoTheHallAndItsDoorOnToTheGateHall) {
  test::Play p(test::sample_world());
  test::choose_new_game(p);
  p.run(40);
  tap_through(p);
  p.run(10);

  // Along the road over the bridge and up into the hills to the cave.
  ASSERT_TRUE(walk(p, "down", -1, 192));
  ASSERT_TRUE(walk(p, "right", 44, -1));
  expect_at(p, kWorld, 44, 192, "on the road below the cave");
  ASSERT_TRUE(walk(p, "up", 2, 8));
  expect_at(p, kHall, 2, 8, "in the entrance hall");

  // The knight walks up onto the raised floor first; then the party goes
  // up the west side and along the north wall to the door.
  ASSERT_TRUE(p.run_until([&] { return p.app().scr_flg[kKnightUp] == 1 && p.app().chr_mov_flg == 0; },
                          p.host.gsys.steps_run + 600));
  p.run(10);
  ASSERT_TRUE(walk(p, "up", -1, 2));
  ASSERT_TRUE(walk(p, "right", 1, 5));
  expect_at(p, test::kGateHall, 1, 5, "in the gate hall");
}

TEST(DungeonPlay, TheHoleRoomsOneSoundPathLeadsToItsDoorAndAPitPutsThePartyBack) {
  test::Play p(test::sample_world());
  test::new_game(p);
  load_map(p, kHoles);
  test::hole_room_fall_and_path(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(walk(p, "right", 1, 5));
  expect_at(p, kSecondGallery, 1, 5, "in the second gallery");
}

}  // namespace
