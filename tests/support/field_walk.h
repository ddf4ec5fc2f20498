// Walking the party through the sample world in a play test: a map loaded
// from the field, a key held or let go, the leader walked until he stands
// in a column or a row, a message tapped through, and where he stands.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace test {

// Loads map `map` from the field, as far as its first field step, then
// `after` steps more.
inline void load_map(Play& p, int map, int after = 20) {
  p.app().scr_hensu[299] = static_cast<int16_t>(map);
  p.app().scr_flg[60] = 0;
  p.app().gamPha = game::pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == game::pha::kField; }, p.host.gsys.steps_run + 300));
  p.run(after);
}

// One step with key `k` going down or up.
inline void key(Play& p, const char* k, bool down) {
  p.run(1, std::string("0 key ") + k + (down ? " down\n" : " up\n"));
}

// Holds `k` until the leader stands on the field in column cx or row cy
// (-1: that axis is not watched), at most `limit` steps, and lets go.
inline bool hold_until_at(Play& p, const char* k, int cx, int cy, int limit) {
  auto& a = p.app();
  key(p, k, true);
  const bool ok = p.run_until(
      [&] {
        const auto s = static_cast<size_t>(a.plyIdx);
        return a.gamPha == game::pha::kField && (cx < 0 || a.gchr_x[s] == cx * game::grid::kCell) &&
               (cy < 0 || a.gchr_y[s] == cy * game::grid::kCell);
      },
      p.host.gsys.steps_run + limit);
  key(p, k, false);
  return ok;
}

// Taps the message window until no message is open, at most 12 pages.
inline void tap_through(Play& p) {
  for (int i = 0; i < 12 && (p.app().scr_msg_idx != -1 || p.app().scr_msg_wait != 0); ++i)
    p.run(40, "0 tap 480 320\n");
}

// The controlled member's field slot.
inline size_t leader(Play& p) {
  return static_cast<size_t>(p.app().plyIdx);
}

// True once the leader has come to rest on the field: no step under way,
// no action running, no message, no forced key and no floor carrying him,
// for eight steps in a row (at most `limit` steps).
inline bool settle(Play& p, int limit = 400) {
  auto& a = p.app();
  int still = 0;
  return p.run_until(
      [&] {
        const size_t s = leader(p);
        const bool rest = a.gamPha == game::pha::kField && a.gchr_x[s] == a.gchr_object_x[s] &&
                          a.gchr_y[s] == a.gchr_object_y[s] && a.ply_act_flg == -1 && a.scr_msg_idx == -1 &&
                          a.scr_msg_wait == 0 && a.movKey == 0 && (a.gchr_flg[s] & (0x400 | 0x800)) == 0;
        still = rest ? still + 1 : 0;
        return still >= 8;
      },
      p.host.gsys.steps_run + limit);
}

// Holds `k` until the leader stands in column cx or row cy (-1: that axis
// is not watched), then lets go and lets him come to rest.
inline bool walk_to(Play& p, const char* k, int cx, int cy, int limit = 400) {
  return hold_until_at(p, k, cx, cy, limit) && settle(p);
}

// A tap of the field's lift button (left of the select button), released
// before the 20 steps that would make it a separation.
inline void lift_tap(Play& p) {
  p.run(6, "0 tap 702 542\n");
}

// The pad's decide key (the very first press of a game only wakes the pad).
inline void decide(Play& p) {
  p.run(4, "0 press a\n");
}

// The lift button on the pad: its left shoulder button (the left Shift
// key) held for three steps.
inline void pad_lift_tap(Play& p) {
  p.run(6, "0 key l down\n3 key l up\n");
}

// Turns the pages by the decide key until the message is over, at most 12
// pages.
inline void decide_through(Play& p) {
  auto& a = p.app();
  for (int i = 0; i < 12 && (a.scr_msg_idx != -1 || a.scr_msg_wait != 0); ++i) {
    decide(p);
    p.run(36);
  }
  ASSERT_EQ(a.scr_msg_idx, -1) << "the message is over";
}

// The leader stands on place 0 of `map` in cell (cx, cy), by the state
// dump.
inline void expect_at(Play& p, int map, int cx, int cy, const char* leg) {
  SCOPED_TRACE(leg);
  const auto j = dump(p);
  EXPECT_EQ(j["map"], map);
  EXPECT_EQ(j["place"], 0);
  EXPECT_EQ(j["player_x"], cx * game::grid::kCell);
  EXPECT_EQ(j["player_y"], cy * game::grid::kCell);
}

// Turns the leader to `k` without a step (someone stands there).
inline void face(Play& p, const char* k) {
  key(p, k, true);
  p.run(2);
  key(p, k, false);
  ASSERT_TRUE(settle(p));
}

// A fresh game's state in the sample town (map 1), inside the gate past the
// gatekeeper's greeting.
inline void new_game_in_town(Play& p) {
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  load_map(p, 1, 30);
  tap_through(p);
  ASSERT_TRUE(settle(p));
}

// Paces the leader up and down between rows `top` and `top + 1` of his
// column until an encounter starts: returns the battle it asks for, or -1
// when none comes within `legs` legs or he does not come to rest.
inline int pace_until_battle(Play& p, int top, int legs = 160) {
  auto& a = p.app();
  for (int leg = 0; leg < legs; ++leg) {
    const size_t me = leader(p);
    const bool down = a.gchr_y[me] == top * game::grid::kCell;
    int battle = -1;
    key(p, down ? "down" : "up", true);
    p.run_until(
        [&] {
          if (a.gamPha != game::pha::kField) battle = a.scr_hensu[game::save_var::kFacilityParam];
          return battle >= 0 || a.gchr_y[me] == (down ? top + 1 : top) * game::grid::kCell;
        },
        p.host.gsys.steps_run + 60);
    key(p, down ? "down" : "up", false);
    if (battle >= 0) return battle;
    if (!settle(p)) return -1;
  }
  return -1;
}

// A new game from the title (NEW GAME, NORMAL) to its first free step on
// the world map, past the opening.
inline void start_new_game(Play& p) {
  choose_new_game(p);
  p.run(40);
  tap_through(p);
  ASSERT_TRUE(settle(p));
}

}  // namespace test
