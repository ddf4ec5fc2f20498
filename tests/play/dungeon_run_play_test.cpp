// The whole sample dungeon in one run, from a new game at the title to the
// world map behind the ice cave, with scripted keys and taps only: every
// room's puzzle is solved on the way, and after each room the state dump
// says where the leader stands, which of the dungeon's flags are set and
// what the party's HP is.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/game_lib.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::decide;
using test::expect_at;
using test::key;
using test::leader;
using test::lift_tap;
using test::settle;
using test::tap_through;
using test::walk_to;

namespace sv = game::save_var;

constexpr int kCell = test::kCellUnits;
constexpr int kWorld = 0, kHall = 14, kIceCave = 16, kGallery = 19, kHoles = 21, kSecondGallery = 26;
constexpr size_t kKnightUp = 163, kGateOpen = 170, kWallBroken = 171, kBootsTaken = 172;
constexpr size_t kPot = 8, kBomb = 5, kWall = 6, kCrate = 7;
constexpr int kHoldsObject = 0x8;  // save variable 1394

int leader_hp(test::Play& p) {
  return game::sint_get(p.app(), p.app().scr_hensu, sv::hp(0));
}

bool gone(test::Play& p, size_t slot) {
  const int f = test::dump(p)["gchr_flg"][slot];
  return (f & 1) == 0 || (f & 0x10) != 0;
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
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(3, "0 tap 313 446\n");  // NEW GAME
  p.run(3, "0 tap 356 431\n");  // NORMAL
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == 13; }, p.host.gsys.steps_run + 60));
  p.run(40);
  tap_through(p);
  p.run(10);
  const int full = leader_hp(p);
  ASSERT_GT(full, 0);

  // The road to the cave and the entrance hall.
  ASSERT_TRUE(walk_to(p, "down", -1, 29));
  ASSERT_TRUE(walk_to(p, "right", 44, -1));
  ASSERT_TRUE(walk_to(p, "up", 2, 8));
  expect_at(p, kHall, 2, 8, "in the entrance hall");
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[kKnightUp] == 1 && a.chr_mov_flg == 0; },
                          p.host.gsys.steps_run + 600));
  p.run(10);
  ASSERT_TRUE(walk_to(p, "up", -1, 2));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, kGallery, 1, 5, "through the hall's door into the first gallery");
  expect_flags(p, 0, 0, 0, "nothing solved yet");
  EXPECT_EQ(leader_hp(p), full);
  decide(p);  // wakes the pad: nothing is in front to check

  // 1. The pot lifted out of the gap and thrown back into the room.
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  lift_tap(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.ply_act_num, static_cast<int>(kPot)) << "the pot is held";
  ASSERT_TRUE(walk_to(p, "left", 5, -1));
  decide(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.scr_hensu[sv::kFieldPlayerBits] & kHoldsObject, 0) << "thrown";
  // 2. The block pushed on twice.
  ASSERT_TRUE(walk_to(p, "right", 15, -1, 800));
  expect_at(p, kGallery, 15, 5, "behind the pushed block");
  // 3. The floor switch.
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[6] != 0; }, p.host.gsys.steps_run + 200));
  key(p, "right", false);
  p.run(10);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  expect_flags(p, 1, 0, 0, "the switch opened the gate");
  // 4. The barrel carried to the cracked wall and thrown at it.
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 24, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  lift_tap(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.ply_act_num, static_cast<int>(kBomb)) << "the barrel is held";
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 26, -1));
  decide(p);
  p.run(30);
  tap_through(p);
  ASSERT_TRUE(settle(p));
  expect_flags(p, 1, 1, 0, "the blast broke the wall");
  EXPECT_TRUE(gone(p, kWall));
  // 5. The crate checked, and gone two seconds later.
  ASSERT_TRUE(walk_to(p, "right", 33, -1));
  decide(p);
  tap_through(p);
  ASSERT_TRUE(p.run_until([&] { return (a.gchr_flg[kCrate] & 0x10) != 0; }, p.host.gsys.steps_run + 200));
  ASSERT_TRUE(walk_to(p, "right", 2, 8));
  expect_at(p, kHoles, 2, 8, "through the gallery's door into the hole room");
  EXPECT_EQ(leader_hp(p), full) << "the gallery harms nobody";

  // The hole room: a step into a pit puts the party back on the entry,
  // then the one sound path leads to the door.
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.ply_act_flg == 11; }, p.host.gsys.steps_run + 60)) << "a fall";
  key(p, "right", false);
  ASSERT_TRUE(settle(p));
  expect_at(p, kHoles, 2, 8, "put back on the entry after the fall");
  ASSERT_TRUE(walk_to(p, "left", 1, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 6));
  ASSERT_TRUE(walk_to(p, "right", 5, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  ASSERT_TRUE(walk_to(p, "right", 9, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 2));
  ASSERT_TRUE(walk_to(p, "right", 1, 5));
  expect_at(p, kSecondGallery, 1, 5, "through the hole room's door into the second gallery");
  EXPECT_EQ(leader_hp(p), full) << "a fall costs field HP only";

  // The slippery floor slides the party on to the gap; the belt carries it
  // over the chasm.
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.gchr_x[leader(p)] >= 2 * kCell; }, p.host.gsys.steps_run + 60));
  key(p, "right", false);
  ASSERT_TRUE(settle(p));
  expect_at(p, kSecondGallery, 9, 5, "slid on to the gap");
  ASSERT_TRUE(walk_to(p, "right", 11, -1));
  expect_at(p, kSecondGallery, 17, 5, "carried over the chasm");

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
  const struct {
    const char* key;
    int x, y;
  } legs[] = {{"right", 8, 8}, {"up", 8, 3}, {"right", 10, 3}};
  for (const auto& l : legs) {
    key(p, l.key, true);
    p.run(2);
    key(p, l.key, false);
    ASSERT_TRUE(settle(p));
    expect_at(p, kIceCave, l.x, l.y, "on the ice");
  }
  key(p, "up", true);
  ASSERT_TRUE(p.run_until([&] { return test::dump(p)["map"] == kWorld && a.gamPha == 13; },
                          p.host.gsys.steps_run + 300));
  key(p, "up", false);
  p.run(20);
  expect_at(p, kWorld, 44, 26, "out on the world map below the cave");
  expect_flags(p, 1, 1, 1, "every room solved");
  EXPECT_EQ(leader_hp(p), full - share);
}

}  // namespace
