// The cave's gate hall (map 24) passed by keys and the lift button: Stella
// joins, the two separate on the floor switch, the leader passes the gate
// she holds open and pulls the lever beyond it, the switch key hands her
// the keys, she follows him through and they walk on together.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace test {

inline constexpr int kGateHall = 24;
// Its slots: the two field members, Stella while she waits, the switch,
// the gate and the lever; its flags.
inline constexpr size_t kStella = 1, kStellaWaiting = 3, kGateSwitch = 4, kIronGate = 5, kLever = 6;
inline constexpr int kStellaJoined = 168, kGateHeld = 174, kGateLocked = 175;
inline constexpr int kSwitchRiders = 6;  // save flag: 2 << slot for each member on the switch
inline constexpr int kMembersApart = 0x2;

inline int member_bits(Play& p) {
  return p.app().scr_hensu[game::save_var::kFieldPlayerBits];
}

// The lift button, by the pad's left shoulder button (left Shift), held
// past the twenty steps that make a separation (and, with the partner close
// by, a rejoining).
inline void lift_hold(Play& p) {
  p.run(30, "0 key l down\n25 key l up\n");
}

// The pad's right shoulder button (right Shift): the member switch.
inline void switch_key(Play& p) {
  p.run(6, "0 press r\n");
}

// Holds `k` until the switch's riders change, then lets go.
inline bool step_onto_switch(Play& p, const char* k) {
  auto& a = p.app();
  const int before = a.scr_flg[kSwitchRiders];
  key(p, k, true);
  const bool ok =
      p.run_until([&] { return a.scr_flg[kSwitchRiders] != before; }, p.host.gsys.steps_run + 200);
  key(p, k, false);
  return ok;
}

// From the entry (1, 5) to Stella at (2, 3), talked to from below: her
// first page stands when this returns.
inline void meet_stella(Play& p) {
  expect_at(p, kGateHall, 1, 5, "the gate hall's entry");
  decide(p);  // wakes the pad: nothing is in front to check
  ASSERT_TRUE(walk_to(p, "right", 2, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  face(p, "up");
  decide(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(p.app()); }, p.host.gsys.steps_run + 200)) << "she speaks";
}

// Her pages turned, then the whole room to (12, 5) before the door.
inline void gate_hall_after_meeting(Play& p) {
  auto& a = p.app();
  tap_through(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.scr_hensu[game::save_var::kPartyOrder + 1], 1) << "Stella has joined";

  // Onto the switch together: the gate goes up.
  ASSERT_TRUE(walk_to(p, "right", 4, -1));
  ASSERT_TRUE(step_onto_switch(p, "down"));
  tap_through(p);
  ASSERT_TRUE(walk_to(p, "down", -1, 7));
  EXPECT_EQ(a.scr_flg[kGateHeld], 1) << "the gate stands open";

  // She stays on the switch; he goes through and pulls the lever.
  lift_hold(p);
  ASSERT_TRUE(settle(p));
  ASSERT_NE(member_bits(p) & kMembersApart, 0) << "separated";
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  face(p, "up");
  decide(p);
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 200)) << "the lever";
  tap_through(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(a.scr_flg[kGateLocked], 1) << "locked open";

  // She follows him through, into his place, and they go on together.
  switch_key(p);
  ASSERT_EQ(a.plyIdx, 1) << "Stella has the keys";
  ASSERT_TRUE(walk_to(p, "up", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  lift_hold(p);
  ASSERT_TRUE(settle(p));
  ASSERT_EQ(member_bits(p) & kMembersApart, 0) << "together again";
  switch_key(p);
  ASSERT_EQ(a.plyIdx, 0) << "the leader has the keys";
  ASSERT_TRUE(walk_to(p, "down", -1, 5));
  ASSERT_TRUE(walk_to(p, "right", 12, -1));
  expect_at(p, kGateHall, 12, 5, "before the gate hall's door");
}

// The gate hall from its entry to the door.
inline void gate_hall(Play& p) {
  meet_stella(p);
  if (::testing::Test::HasFatalFailure()) return;
  gate_hall_after_meeting(p);
}

}  // namespace test
