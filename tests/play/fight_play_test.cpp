// The first fights, played from a new game: a monster of the wild wood
// fought to its end (turns handed out in the queue's order, the party
// attacking by hand from the command bar, the monster falling and fading, the
// victory message held, the way back to the field), the same fight played
// again by the program headless and in a window, and a party too weak to
// stand wiped out into the game over and from its menu to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace pha = game::pha;

constexpr int kTurnWait = 1, kEventChk = 29, kVictory = 27, kDefeat = 28, kResults = 19;

struct Fight {
  std::vector<int> actors;       // the actor of every turn, in order
  std::vector<int> game_phases;  // every step's game phase, equal runs kept once
  int victory_steps = 0;         // steps showing the victory message
  int defeat_steps = 0;
  bool queue_order = true;  // every actor had the least time left
  bool enemies_down_at_victory = false;
  int exp_at_victory = -1;
  std::string defeat_line;
  int result_steps = 0;  // steps of the result screen
};

std::vector<int> kept_once(const std::vector<int>& v) {
  std::vector<int> r;
  for (int x : v)
    if (r.empty() || r.back() != x) r.push_back(x);
  return r;
}

// Steps the battle on to the field, the title or `limit`, watching every
// game step, shown or not.
Fight fight(test::Play& p, int limit = 20000) {
  auto& a = p.app();
  Fight f;
  int pha = a.btl_pha;
  int trace = std::getenv("FIGHT_TRACE") ? 1 : 0;
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    f.game_phases.push_back(s.gamPha);
    if (trace)
      fprintf(stderr, "g%d b%d eff%d t%d hp%d,%d moji%d q%d\n", s.gamPha, s.btl_pha, s.btl_effect,
              s.btlaniTime, s.btl_chr_hp[0], s.btl_chr_hp[1], s.moji_time, s.btl_act_que_tbl[0]);
    if (s.gamPha != pha::kBattle) return;
    if (pha == kTurnWait && s.btl_pha == kEventChk) {
      const int actor = s.btl_act_que_tbl[0];
      f.actors.push_back(actor);
      const int living = s.btl_chr_max - s.btl_chr_death;
      for (int k = 1; k < living && actor >= 0; ++k) {
        const int c = s.btl_act_que_tbl[static_cast<size_t>(k)];
        if (c >= 0 && s.btl_act_que_time_cnt[static_cast<size_t>(c)] <
                          s.btl_act_que_time_cnt[static_cast<size_t>(actor)])
          f.queue_order = false;
      }
    }
    if (s.btl_pha == kVictory) {
      if (f.victory_steps == 0) {
        f.enemies_down_at_victory = true;
        for (int e = s.btl_ply_max; e < s.btl_chr_max; ++e) {
          const auto k = static_cast<size_t>(e);
          if (s.btl_chr_hp[k] > 0 || s.btl_chr_alpha_now[k] != 0) f.enemies_down_at_victory = false;
        }
        f.exp_at_victory = s.btl_get_exp;
      }
      if (s.btl_msg_log_tbl == "Victory!") ++f.victory_steps;
    }
    if (s.btl_pha == kResults) ++f.result_steps;
    if (s.btl_pha == kDefeat) {
      if (f.defeat_steps == 0) f.defeat_line = s.btl_msg_log_tbl;
      ++f.defeat_steps;
    }
    pha = s.btl_pha;
  };
  // (or until the game over's menu takes input)
  test::fight_by_hand(
      p,
      [&] {
        return a.gamPha == pha::kField || p.at_title() || (a.gamPha == pha::kGameOver && a.q_active != 0);
      },
      p.host.gsys.steps_run + limit);
  p.host.gs->step_watch = nullptr;
  f.game_phases = kept_once(f.game_phases);
  return f;
}

test::Play english() {
  auto o = test::sample_world();
  o.language = "en";
  return test::Play(std::move(o));
}

// The fields that say how a fight ended.
nlohmann::json ending(const nlohmann::json& j) {
  nlohmann::json w;
  for (const char* k : {"gamPha", "steps", "map", "player_x", "player_y", "srnd_state", "scr_hensu",
                        "scr_flg", "efe_started", "efe_live", "efe_slots_taken"})
    w[k] = j[k];
  // The play time is the wall clock's: a window paced in real time takes
  // longer over the same steps.
  for (int v = game::save_var::kPlayTimeMs; v <= game::save_var::kPlayTimeSeconds; ++v) w["scr_hensu"][v] = 0;
  return w;
}

TEST(FightPlay, AWoodMonsterIsFoughtToVictoryInQueueOrderAndThePartyReturns) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const int x = a.gchr_x[0], y = a.gchr_y[0];
  const int enemies = a.btl_emy_max;
  const auto level_at =
      static_cast<size_t>(game::save_var::kLevel + a.scr_hensu[game::save_var::kPartyOrder]);
  const int level = a.scr_hensu[level_at];

  const Fight f = fight(p);
  ASSERT_EQ(a.gamPha, pha::kField) << "the fight ended on the field: "
                                   << ::testing::PrintToString(f.game_phases) << " turns "
                                   << ::testing::PrintToString(f.actors);
  EXPECT_TRUE(f.queue_order) << "every turn went to the combatant with the least time left";
  ASSERT_FALSE(f.actors.empty());
  EXPECT_NE(std::find(f.actors.begin(), f.actors.end(), 0), f.actors.end()) << "the hero acted";
  EXPECT_TRUE(std::any_of(f.actors.begin(), f.actors.end(), [](int c) { return c >= 1; }))
      << "a monster struck back";
  EXPECT_TRUE(f.enemies_down_at_victory) << "every monster at 0 HP and faded out";
  EXPECT_GT(f.exp_at_victory, 0) << enemies << " monsters' experience gathered";
  EXPECT_EQ(f.victory_steps, 99) << "\"Victory!\" held for 99 steps";
  EXPECT_EQ(f.defeat_steps, 0);
  EXPECT_GT(f.result_steps, 0) << "the battle paid through the result screen";
  EXPECT_GT(a.scr_hensu[level_at], level) << "the hero rose a level on the result window";
  const auto at47 = std::find(f.game_phases.begin(), f.game_phases.end(), 47);
  ASSERT_NE(at47, f.game_phases.end());
  EXPECT_EQ(std::vector(at47, f.game_phases.end()), (std::vector<int>{47, 37, 71, pha::kField}));
  EXPECT_EQ(a.gchr_x[0], x) << "back where the battle began";
  EXPECT_EQ(a.gchr_y[0], y);
  p.run(5);
  const nlohmann::json here = ending(test::dump(p));

  // The same input through the program: twice headless and once in a
  // window, to the very same end, the result window's level-ups and the
  // pay in the save arrays included.
  test::TempDir dir;
  test::write_file(dir.path() / "in.txt", p.input_log);
  auto run = [&](const std::string& name, bool headless) {
    const std::string cmd = std::string(headless ? "" : "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
                            test::game_binary() + (headless ? " --headless" : "") + " --steps " +
                            std::to_string(p.host.gsys.steps_run) + " --lang en --resources '" +
                            GAME_SAMPLE_WORLD + "' --save-dir '" + (dir.path() / (name + "_saves")).string() +
                            "' --input '" + (dir.path() / "in.txt").string() + "' --dump '" +
                            (dir.path() / (name + ".json")).string() + "'";
    const auto r = test::run_command(cmd);
    EXPECT_EQ(r.exit_code, 0) << r.output;
    return nlohmann::json::parse(test::read_file(dir.path() / (name + ".json")));
  };
  const nlohmann::json first = run("first", true);
  EXPECT_EQ(ending(first), here) << "the program fights the battle as the test did";
  EXPECT_TRUE(first == run("second", true)) << "a replay ends in the very same state";
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(ending(run("window", false)), here) << "the window fights the same battle";
#endif
}

TEST(FightPlay, APartyTooWeakToStandIsWipedOutAndTheGameGoesBackToTheTitle) {
  test::Play p = english();
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  // The hero goes in with one HP and no strength to speak of.
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 1;
  a.btl_chr_str[0] = 0;

  const Fight f = fight(p);
  EXPECT_EQ(f.victory_steps, 0);
  EXPECT_EQ(f.defeat_line, "The party was defeated...");
  EXPECT_GE(f.defeat_steps, 11);
  EXPECT_LE(f.defeat_steps, 122 + 40) << "the wait, then the fade";
  const auto at38 = std::find(f.game_phases.begin(), f.game_phases.end(), 38);
  ASSERT_NE(at38, f.game_phases.end()) << "a lost random battle leads to the game over";
  // Its last row, tapped once (a tap confirms in touch mode), leads to the
  // title.
  ASSERT_EQ(a.gamPha, pha::kGameOver);
  p.run(3, "0 tap 480 391\n");
  EXPECT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 100))
      << "and from it to the title";
  EXPECT_FALSE(p.host.gsys.game_btl_flg);
}

}  // namespace
