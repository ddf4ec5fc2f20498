// The sample dungeon's rooms solved with scripted keys and taps (or the
// pad's buttons alone), one function a room or run of rooms, for the room
// plays and the whole run: each starts where the party comes into the room
// and checks on the way what the room's puzzle must have done.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "state/levels.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace test {

inline constexpr int kGallery = 19, kHoles = 21, kSecondGallery = 26, kIceCave = 16;
// Slots of the first gallery's pieces, and its flags.
inline constexpr size_t kPot = 8, kBlock = 2, kSwitch = 3, kGate = 4, kBomb = 5, kWall = 6, kCrate = 7;
inline constexpr int kGateOpen = 170, kWallBroken = 171, kBootsTaken = 172, kWraithGone = 173;
inline constexpr size_t kWraith = 2;  // the ice cave's slot of the wraith on the way out
// The leader fitted out as the road fits him out before the cave: the
// Short Sword from the town's armourer (91), and the level index (3) the
// square's battle wins him, with its figures.  A party fresh from a new
// game falls to the wraith.
inline void fit_out_as_the_road(game::GameLib& a) {
  a.scr_hensu[game::save_var::kWeapon] = 91;
  a.scr_hensu[game::save_var::kLevel] = 3;
  game::lvup_dat_set(a, 0, 2);
}
// The wraith's battle: the Mist Lady alone (battle 164) on the ice cave's
// battle field (5).
inline constexpr int kWraithBattle = 164, kIceCaveField = 5;

// Whether field slot `slot` is gone (free or removed) by the state dump.
inline bool gone(const nlohmann::json& j, size_t slot) {
  const int f = j["gchr_flg"][slot];
  return (f & 1) == 0 || (f & 0x10) != 0;
}

// How a run lifts, throws what is held and turns a message's pages: by taps
// on the screen (and the decide key's throw), or by the pad's buttons alone.
struct Hands {
  void (*lift)(Play&);
  void (*throw_held)(Play&);
  void (*page_through)(Play&);
};
inline constexpr Hands kByTaps{lift_tap, decide, tap_through};
inline constexpr Hands kByPad{pad_lift_tap, pad_lift_tap, decide_through};

// The first gallery from its entry (1, 5) through the pot, the block and
// the switch to the barrel thrown from (26, 5) at the cracked wall.
inline void gallery_rooms_to_the_throw(Play& p, const Hands& h = kByTaps) {
  auto& a = p.app();
  expect_at(p, kGallery, 1, 5, "the gallery's entry");
  decide(p);  // wakes the pad: nothing is in front to check

  // 1. The pot in the gap: lifted from (6, 5), carried a cell back and
  //    thrown on into the room, out of the way.
  ASSERT_TRUE(walk_to(p, "right", 6, -1));
  expect_at(p, kGallery, 6, 5, "before the pot");
  h.lift(p);
  ASSERT_TRUE(settle(p));
  EXPECT_NE(a.scr_hensu[game::save_var::kFieldPlayerBits] & game::ply_state::kHoldsObject, 0)
      << "the pot is held";
  EXPECT_EQ(a.ply_act_num, static_cast<int>(kPot));
  ASSERT_TRUE(walk_to(p, "left", 5, -1));
  h.throw_held(p);
  ASSERT_TRUE(settle(p));
  {
    const auto j = dump(p);
    EXPECT_EQ(a.scr_hensu[game::save_var::kFieldPlayerBits] & game::ply_state::kHoldsObject, 0) << "thrown";
    EXPECT_LT(j["gchr_x"][kPot], 5 * game::grid::kCell) << "landed in the first room, west of the thrower";
    EXPECT_EQ(j["gchr_y"][kPot], 5 * game::grid::kCell);
  }

  // 2. The block: pushed right twice from (13, 5).
  ASSERT_TRUE(walk_to(p, "right", 15, -1, 800));
  {
    const auto j = dump(p);
    EXPECT_EQ(j["gchr_x"][kBlock], 16 * game::grid::kCell);
    EXPECT_EQ(j["gchr_y"][kBlock], 5 * game::grid::kCell);
  }
  expect_at(p, kGallery, 15, 5, "behind the pushed block");

  // 3. The floor switch at (17, 3) opens the gate: round the block and
  //    onto it from the west.
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.scr_flg[6] != 0; }, p.host.gsys.steps_run + 200))
      << "never pressed (save flag 6: who stands on the switch)";
  key(p, "right", false);
  EXPECT_GE(a.gchr_x[0], 16 * game::grid::kCell + game::grid::kCell / 2) << "pressed within half its width";
  p.run(10);
  h.page_through(p);
  ASSERT_TRUE(settle(p));
  {
    const auto j = dump(p);
    EXPECT_EQ(j["scr_flg"][kGateOpen], 1) << "the switch's message ran";
    EXPECT_TRUE(gone(j, kGate)) << "the gate is gone";
    EXPECT_FALSE(gone(j, kSwitch));
  }

  // 4. The bomb: lifted from (24, 4) facing up, carried to (26, 5) and
  //    thrown right at the cracked wall.
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 24, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  h.lift(p);
  ASSERT_TRUE(settle(p));
  EXPECT_EQ(a.ply_act_num, static_cast<int>(kBomb)) << "the barrel is held";
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 26, -1));
  h.throw_held(p);
  p.run(30);
}

// The barrel's blast brings the wall down (its message tapped through);
// the crate is checked from (33, 5), blinks and vanishes; the party ends
// before the door at (34, 5).
inline void gallery_wall_and_crate(Play& p, const Hands& h = kByTaps) {
  auto& a = p.app();
  h.page_through(p);
  ASSERT_TRUE(settle(p));
  {
    const auto j = dump(p);
    EXPECT_EQ(j["scr_flg"][kWallBroken], 1) << "the wall's message for the blast ran";
    EXPECT_TRUE(gone(j, kWall)) << "the wall is gone";
  }

  // 5. The crate: checked from (33, 5), it counts down and vanishes.
  ASSERT_TRUE(walk_to(p, "right", 33, -1));
  expect_at(p, kGallery, 33, 5, "before the crate");
  EXPECT_FALSE(gone(dump(p), kCrate));
  decide(p);
  h.page_through(p);
  ASSERT_TRUE(settle(p));
  bool blinked = false;
  ASSERT_TRUE(p.run_until(
      [&] {
        blinked = blinked || (a.gchr_flg[kCrate] & 0x30) == 0x20;
        return (a.gchr_flg[kCrate] & 0x10) != 0;
      },
      p.host.gsys.steps_run + 200))
      << "the crate never vanished";
  EXPECT_TRUE(blinked) << "it blinked before it went";
  ASSERT_TRUE(walk_to(p, "right", 34, -1));
  expect_at(p, kGallery, 34, 5, "where the crate stood, before the door");
}

// The hole room from its entry (2, 8): a step east into a pit, which puts
// the party back on the entry, from where it walks in a cell north onto
// the path as from every warp, then the one sound path to (9, 2) before
// the door.
inline void hole_room_fall_and_path(Play& p) {
  auto& a = p.app();
  expect_at(p, kHoles, 2, 8, "the hole room's entry");
  const size_t me = leader(p);
  const int c = a.scr_hensu[game::save_var::kPartyOrder + static_cast<int>(me)];
  const int hp = a.gchr_hp[me], share = a.scr_hensu[static_cast<size_t>(1414 + c)] / 20;
  key(p, "right", true);
  ASSERT_TRUE(p.run_until([&] { return a.ply_act_flg == 11; }, p.host.gsys.steps_run + 60)) << "a fall";
  key(p, "right", false);
  ASSERT_TRUE(p.run_until([&] { return a.ply_act_flg != 11; }, p.host.gsys.steps_run + 100));
  // Back on the entry the party walks in; it must not fall again.
  int falls = 0, still = 0;
  bool walked_in = false;
  ASSERT_TRUE(p.run_until(
      [&] {
        falls += a.ply_act_flg == 11;
        walked_in = walked_in || (a.gamPha == game::pha::kField && a.worpWalk != 0);
        const bool rest = a.gamPha == game::pha::kField && a.worpWalk == 0 &&
                          a.gchr_x[me] == a.gchr_object_x[me] && a.gchr_y[me] == a.gchr_object_y[me] &&
                          a.ply_act_flg == -1;
        still = rest ? still + 1 : 0;
        return still >= 8;
      },
      p.host.gsys.steps_run + 400));
  EXPECT_TRUE(walked_in) << "the fall's return walks the party in, as every warp does";
  EXPECT_EQ(falls, 0) << "the walk-in from the entry leads into no pit";
  expect_at(p, kHoles, 2, 7, "walked in a cell north of the entry, on the path");
  EXPECT_EQ(a.gchr_hp[me], std::max(hp - share, 1)) << "one fall's twentieth of the field HP, no more";
  const struct {
    const char* key;
    int x, y;
  } path[] = {{"up", -1, 6}, {"right", 5, -1}, {"up", -1, 3}, {"right", 9, -1}, {"up", -1, 2}};
  for (const auto& l : path) ASSERT_TRUE(walk_to(p, l.key, l.x, l.y));
  expect_at(p, kHoles, 9, 2, "at the end of the sound path");
  EXPECT_EQ(a.ply_act_flg, -1) << "never fell";
}

// The second gallery from its entry (1, 5): one step onto the slippery
// flagstones slides the party on to the gap at (9, 5) without the key.
inline void slide_to_the_gap(Play& p) {
  auto& a = p.app();
  expect_at(p, kSecondGallery, 1, 5, "the second gallery's entry");
  key(p, "right", true);
  ASSERT_TRUE(
      p.run_until([&] { return a.gchr_x[leader(p)] >= 2 * game::grid::kCell; }, p.host.gsys.steps_run + 60));
  key(p, "right", false);
  const int let_go_at = a.gchr_x[leader(p)];
  ASSERT_TRUE(settle(p));
  EXPECT_GT(a.gchr_x[leader(p)], let_go_at + 4 * game::grid::kCell) << "the slide went on without the key";
  expect_at(p, kSecondGallery, 9, 5, "at rest in the gap, on the boundary of its cell");
}

// From the gap a step onto the belt at (11, 5) carries the party over the
// chasm to (17, 5).
inline void ride_the_belt(Play& p) {
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "right", 11, -1));
  expect_at(p, kSecondGallery, 17, 5, "carried over the chasm to its far side");
  EXPECT_EQ(a.ply_act_flg, -1) << "never fell";
}

// Pages through a message, one decide a page, until it asks for a battle
// (facility state 3), six pages at most.
inline void read_until_battle_asked(Play& p) {
  auto& a = p.app();
  for (int i = 0; i < 6 && a.scr_hensu[game::save_var::kFacilityState] != 3; ++i) {
    decide(p);
    p.run_until([&] { return page_shown(a) || a.scr_hensu[game::save_var::kFacilityState] == 3; },
                p.host.gsys.steps_run + 200);
  }
}

// Below the wraith on the ice cave's way out: turned to face it and
// checked, it speaks, its battle is asked for (the Mist Lady's battle on the
// ice cave's field, with the battle sound) and, back from the battle, it
// fades away and opens the way.
inline void beat_the_wraith(Play& p) {
  auto& a = p.app();
  ASSERT_FALSE(gone(dump(p), kWraith)) << "the wraith waits on the way out";
  key(p, "up", true);
  p.run(2);
  key(p, "up", false);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.gchr_muki[leader(p)], 1) << "turned to face the wraith, not moved";
  const int battles = played(p, "vlt28");
  decide(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 200)) << "the wraith speaks";
  EXPECT_EQ(a.name_win_cod, 62) << "a voice with no name";
  read_until_battle_asked(p);
  ASSERT_EQ(a.scr_hensu[game::save_var::kFacilityState], 3) << "the battle is asked for";
  EXPECT_EQ(a.scr_hensu[game::save_var::kFacilityParam], kWraithBattle);
  EXPECT_EQ(a.scr_btl_field, kIceCaveField);
  ASSERT_TRUE(run_into_battle(p)) << "the wraith's battle never stood";
  ASSERT_TRUE(win_battle(p)) << "the battle is won";
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == game::pha::kField && page_shown(a); },
                          p.host.gsys.steps_run + 400))
      << "back from the battle, the message goes on";
  EXPECT_EQ(played(p, "vlt28"), battles + 1) << "the battle's sound";
  // Turned by the decide key: a tap would also walk the party to the way
  // out once the wraith is gone.
  for (int i = 0; i < 6 && (a.scr_msg_idx != -1 || a.scr_msg_wait != 0); ++i) {
    decide(p);
    p.run(36);
  }
  ASSERT_TRUE(settle(p));
  const auto j = dump(p);
  EXPECT_EQ(j["scr_flg"][kWraithGone], 1);
  EXPECT_TRUE(gone(j, kWraith)) << "the wraith has faded away";
  expect_at(p, kIceCave, 10, 3, "below the way out");
}

// The ice cave from its entry (1, 8): one tap of a key a leg, the ice does
// the rest, from boulder to wall; the wraith beaten, up and out to the
// world map.
inline void ice_cave_out(Play& p) {
  auto& a = p.app();
  expect_at(p, kIceCave, 1, 8, "the cave's entry");
  const struct {
    const char* key;
    int x, y;
    const char* what;
  } legs[] = {
      {"right", 8, 8, "against the boulder at (9, 8)"},
      {"up", 8, 3, "below the boulder at (8, 2)"},
      {"right", 10, 3, "against the east wall"},
  };
  for (const auto& l : legs) {
    key(p, l.key, true);
    p.run(2);
    key(p, l.key, false);
    ASSERT_TRUE(settle(p)) << l.what;
    expect_at(p, kIceCave, l.x, l.y, l.what);
  }
  beat_the_wraith(p);
  if (::testing::Test::HasFatalFailure()) return;
  key(p, "up", true);
  ASSERT_TRUE(p.run_until([&] { return dump(p)["map"] == 0 && a.gamPha == game::pha::kField; },
                          p.host.gsys.steps_run + 300));
  key(p, "up", false);
  p.run(20);
  expect_at(p, 0, 44, 189, "on the world map below the cave");
}

}  // namespace test
