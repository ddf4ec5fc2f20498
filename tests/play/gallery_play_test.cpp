// The dungeon's first gallery played room by room with scripted keys: the
// pot is lifted out of the first gap and thrown back into its room, the
// stone block is pushed on twice, the floor switch opens the iron gate, the
// powder barrel thrown at the cracked wall brings it down, and the crate
// before the door, once checked, counts down, blinks and vanishes.
//
// The lift is the field's lift button, tapped; everything else is scripted
// keys.
#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

TEST(GalleryPlay, ThePotTheBlockAndTheSwitchOpenTheWayAndTheThrownBarrelBlowsUp) {
  test::Play p(test::sample_world());
  test::new_game(p);
  test::load_map(p, test::kGallery);
  test::gallery_rooms_to_the_throw(p);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(test::gone(test::dump(p), test::kBomb)) << "the barrel blew up where it landed";
  EXPECT_EQ(p.app().tama_flg[0], 0) << "its blast has come and gone, the entry free for the next";
}

// The blast reaches the wall (its box lies in the blast's square) and runs
// its event with save variable 11 = 5; the message waits out the blast's
// shake.
TEST(GalleryPlay, TheBlastBringsTheWallDownAndTheCheckedCrateVanishes) {
  test::Play p(test::sample_world());
  test::new_game(p);
  test::load_map(p, test::kGallery);
  test::gallery_rooms_to_the_throw(p);
  if (HasFatalFailure()) return;
  test::gallery_wall_and_crate(p);
}

}  // namespace
