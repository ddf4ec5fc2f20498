// Battles in a play test: the sample world's wild wood walked until a
// random battle wipes the screen, and a battle fought to its end with the
// game phases it went through.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace test {

inline constexpr int kBattleWipe = 22;      // the transition that leads into a battle
inline constexpr int kResultScreen = 19;    // the battle phase of the result screen
inline constexpr int kHelpChart = 49;       // the battle phase of a help chart shown the first time
inline constexpr int kGameOverScreen = 39;  // the game phase of the game over menu

// From the leader's place in the wood north of the world map's start, up
// and down through the wood with the keys changed in one step (a stop
// would write the continue slot) until a battle wipes the screen; false
// after forty legs without one.
inline bool walk_wood_until_battle(Play& p) {
  auto& a = p.app();
  bool met = false;
  key(p, "up", true);
  for (int leg = 0; leg < 40 && !met; ++leg) {
    const bool up = leg % 2 == 0;
    met = p.run_until(
        [&] {
          return a.efe_draw_flg == kBattleWipe || a.map_effect_mode == 1 ||
                 a.gchr_y[0] == (up ? 185 : 188) * game::grid::kCell;
        },
        p.host.gsys.steps_run + 200);
    if (!met) return false;  // stuck in the wood
    met = a.efe_draw_flg == kBattleWipe || a.map_effect_mode == 1;
    if (!met) p.run(1, up ? "0 key up up\n0 key down down\n" : "0 key down up\n0 key up down\n");
  }
  p.run(1, "0 key up up\n0 key down up\n");
  return met;
}

// A scripted tap at logical point (x, y), for Play::run.
inline std::string tap_at(int x, int y) {
  return "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A tap in the middle of touch key `key` as the last step registered it.
inline std::string tap_on(Play& p, int key) {
  const auto& row = p.host.gs->sys_button_key[static_cast<size_t>(key)];
  return tap_at(row[game::key_col::kBaseX] + row[game::key_col::kBaseW] / 2,
                row[game::key_col::kBaseY] + row[game::key_col::kBaseH] / 2);
}

// Touch key `key` is on the screen in this step.
inline bool key_up(Play& p, int key) {
  const auto& row = p.host.gs->sys_button_key[static_cast<size_t>(key)];
  return row[game::key_col::kBaseW] > 0 && row[game::key_col::kBaseH] > 0;
}

// A party member's turn stands in battle phase `pha`, past its start and
// the command bar's wait.
inline bool party_turn(const game::GameLib& a, int pha = 2) {
  const int actor = a.btl_act_que_tbl[0];
  return a.gamPha == game::pha::kBattle && actor >= 0 && actor < a.btl_ply_max && a.btl_pha == pha &&
         !a.btl_start_mov && a.command_ini_wait_time == 0;
}

// Runs until the battle stands in its battle step, with the game phase of
// every step on the way appended to `phases`; false when it never comes.
inline bool run_into_battle(Play& p, std::vector<int>* phases = nullptr, int limit = 400) {
  auto& a = p.app();
  return p.run_until(
      [&] {
        if (phases &&
            (phases->empty() || a.gamPha != game::pha::kBattle || phases->back() != game::pha::kBattle))
          phases->push_back(a.gamPha);
        return a.gamPha == game::pha::kBattle && a.btl_start_mov_wait == 0;
      },
      p.host.gsys.steps_run + limit);
}

// Runs until `pred` holds after a step (at most until step `limit`),
// fighting by hand: on a party member's turn the decide key takes the
// command under the bar cursor (Attack) and then the target the cursor
// offers; on the result screen it turns the pages, and so it does on each
// page a battle event shows and on a help chart.
template <class Pred>
inline bool fight_by_hand(Play& p, Pred pred, int64_t limit) {
  auto& a = p.app();
  while (p.host.gsys.steps_run < limit && !p.host.quit_req) {
    const int actor = a.btl_act_que_tbl[0];
    const bool choosing = a.gamPha == game::pha::kBattle && actor >= 0 && actor < a.btl_ply_max &&
                          (a.btl_pha == game::bpha::kDecide || a.btl_pha == game::bpha::kChooseEnemy);
    const bool results =
        a.gamPha == game::pha::kBattle && (a.btl_pha == kResultScreen || a.btl_pha == kHelpChart);
    const bool event_page = a.gamPha == game::pha::kBattleEvent && page_shown(a);
    if (choosing || results || event_page) {
      p.run(2, "0 key a down\n1 key a up\n");
    } else {
      p.run(1);
    }
    if (pred()) return true;
  }
  return false;
}

// From the new game's start cell into the wood's first random battle,
// standing.
inline void walk_into_wood_battle(Play& p) {
  ASSERT_TRUE(walk_to(p, "up", -1, 188));
  ASSERT_TRUE(walk_wood_until_battle(p)) << "no battle in forty legs of the wood";
  ASSERT_TRUE(run_into_battle(p)) << "the battle never stood";
}

// A new game walked into the wood's first random battle.
inline void into_wood_battle(Play& p) {
  start_new_game(p);
  if (::testing::Test::HasFatalFailure()) return;
  walk_into_wood_battle(p);
}

// The battle fought to its end by hand, every party turn an attack on the
// enemy the cursor offers; runs until the party is back on the field, the
// game phases on the way appended to `phases`; false when the party fell
// (the game went to the game over or the title) or the battle outlasted
// `limit` steps.
inline bool win_battle(Play& p, std::vector<int>* phases = nullptr, int limit = 20000) {
  auto& a = p.app();
  // Every game step is watched, the unshown ones too.
  if (phases) p.host.gs->step_watch = [phases](const game::GameLib& s) { phases->push_back(s.gamPha); };
  const bool back = fight_by_hand(
      p,
      [&] {
        return a.gamPha == game::pha::kField || a.gamPha == game::pha::kGameOverSetup ||
               a.gamPha == game::pha::kTitleSetup || a.gamPha == game::pha::kTitleMenuSetup ||
               a.gamPha == game::pha::kTitleMenu;
      },
      p.host.gsys.steps_run + limit);
  p.host.gs->step_watch = nullptr;
  return back && a.gamPha == game::pha::kField;
}

// The leader, alone with one HP and no strength, falls to the battle's
// monsters; runs on until the game over menu takes input (false when it
// never does).
inline bool lose_battle(Play& p) {
  auto& a = p.app();
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 1;
  a.btl_chr_str[0] = 0;
  return fight_by_hand(
      p, [&] { return a.gamPha == kGameOverScreen && a.q_active != 0; }, p.host.gsys.steps_run + 20000);
}

}  // namespace test
