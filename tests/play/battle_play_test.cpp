// Into a battle and back, played from a new game: the wild wood's random
// battle is built step by step behind the spinner, stands with its party,
// monsters and action-time queue (the program, given the same input,
// stands in the same battle), and fought to its end it brings the party
// back to the field where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

constexpr int kWorld = 0;

// The phases seen, each run of equal phases kept once with its length.
std::vector<std::pair<int, int>> runs(const std::vector<int>& phases) {
  std::vector<std::pair<int, int>> r;
  for (int ph : phases) {
    if (!r.empty() && r.back().first == ph) {
      ++r.back().second;
    } else {
      r.emplace_back(ph, 1);
    }
  }
  return r;
}

TEST(BattlePlay, TheWoodsRandomBattleIsBuiltStandsAndWonBringsThePartyBack) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(test::walk_to(p, "up", -1, 188));
  ASSERT_TRUE(test::walk_wood_until_battle(p)) << "no battle in forty legs of the wood";

  const int64_t walked = p.host.gsys.steps_run;
  ASSERT_TRUE(test::run_into_battle(p)) << "the battle never stood";
  // The build, one phase a step: 32, 49, 33, 52, six steps of 75, 76, 77,
  // then the battle.  The wipe's end covers the screen, so the two steps
  // after it (32 and 49) are not presented: the frames show the steps
  // from 33 on, three steps after the field's last.
  std::vector<std::pair<int64_t, int>> frames;
  for (auto it = p.seen.upper_bound(walked); it != p.seen.end(); ++it)
    frames.emplace_back(it->first, it->second.pha);
  const auto first =
      std::find_if(frames.begin(), frames.end(), [](auto f) { return f.second != game::pha::kField; });
  ASSERT_NE(first, frames.begin());
  ASSERT_NE(first, frames.end());
  const int64_t field_end = (first - 1)->first;
  const std::vector<int> build{33, 52, 75, 75, 75, 75, 75, 75, 76, 77, 34};
  ASSERT_GE(frames.end() - first, static_cast<long>(build.size()));
  for (size_t i = 0; i < build.size(); ++i) {
    const auto [step, pha] = first[static_cast<long>(i)];
    EXPECT_EQ(step, field_end + 3 + static_cast<int64_t>(i))
        << "phase " << build[i] << " one step after the last";
    EXPECT_EQ(pha, build[i]) << "step " << i << " of the build";
  }
  EXPECT_TRUE(p.host.gsys.game_btl_flg) << "the field was left for a battle";
  EXPECT_EQ(a.mem_hensu_btl[317], a.scr_hensu[317]) << "the retry snapshot was taken";
  EXPECT_EQ(a.mem_hensu_btl[299], a.scr_hensu[299]);

  {
    const auto j = test::dump(p);
    const int battle = j["battle_num"];
    EXPECT_TRUE(battle == 5 || battle == 6) << "a battle of the wood's zone row: " << battle;
    EXPECT_EQ(j["battle_flg"], 1);
    EXPECT_GE(j["btl_field"], 0) << "a background was chosen";
    const int party = j["btl_ply_max"], enemies = j["btl_emy_max"];
    EXPECT_EQ(party, 1) << "the new game's party is its hero alone";
    EXPECT_GE(enemies, 1);
    ASSERT_EQ(j["btl_chr_max"], party + enemies);
    const auto& kind = j["btl_kind"];
    const auto& area = j["btl_area"];
    const auto& hp = j["btl_hp"];
    for (int c = 0; c < party + enemies; ++c) {
      EXPECT_EQ(kind[c], c < party ? 0 : 1);
      EXPECT_GT(hp[c], 0) << "combatant " << c << " stands with HP";
      if (c < party) {
        EXPECT_GE(area[c], 0);
        EXPECT_LE(area[c], 8) << "a party member on the party's side";
      } else {
        EXPECT_GE(area[c], 9);
        EXPECT_LE(area[c], 17) << "a monster on the enemies' side";
      }
    }
    if (enemies == 1) {
      EXPECT_EQ(area[party], 13) << "a lone monster stands in the middle";
    }
    // Every combatant has its place in the queue, once.
    std::vector<int> que(j["btl_que"].begin(), j["btl_que"].end());
    std::sort(que.begin(), que.end());
    for (int c = 0; c < party + enemies; ++c) EXPECT_EQ(que[static_cast<size_t>(c)], c);
    EXPECT_GT(j["btl_act_stn_time"], 0);
    // Statuses and buffs: a word, 31 duration slots and four buffs each.
    ASSERT_EQ(j["btl_stat"].size(), static_cast<size_t>(party + enemies));
    for (const char* f : {"btl_stat_counter", "btl_stat_chk_start", "btl_stat_chk_max"}) {
      ASSERT_EQ(j[f].size(), static_cast<size_t>(party + enemies)) << f;
      for (const auto& row : j[f]) EXPECT_EQ(row.size(), 31u) << f;
    }
    ASSERT_EQ(j["btl_buff"].size(), static_cast<size_t>(party + enemies));
    for (const auto& row : j["btl_buff"]) EXPECT_EQ(row.size(), 4u);
  }
  // The queue ticks while the battle stands.
  const auto before = test::dump(p)["btl_que_time"];
  p.run(10);
  EXPECT_NE(test::dump(p)["btl_que_time"], before) << "the action-time queue moves";
  EXPECT_EQ(a.gamPha, game::pha::kBattle) << "the battle waits for the player";

  // The same input through the program, headless, stands in the same
  // battle at the same step.
  {
    test::TempDir dir;
    test::write_file(dir.path() / "in.txt", p.input_log);
    const auto r = test::run_command(test::game_binary() + " --headless --steps " +
                                     std::to_string(p.host.gsys.steps_run) + " --resources '" +
                                     GAME_SAMPLE_WORLD + "' --save-dir '" + (dir.path() / "saves").string() +
                                     "' --input '" + (dir.path() / "in.txt").string() + "' --dump '" +
                                     (dir.path() / "out.json").string() + "'");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const auto program = nlohmann::json::parse(test::read_file(dir.path() / "out.json"));
    const auto here = test::dump(p);
    EXPECT_EQ(program["gamPha"], game::pha::kBattle) << "the program stands in the battle";
    for (const char* f :
         {"gamPha", "battle_num", "btl_field", "btl_opening", "btl_monster", "btl_area", "btl_hp", "btl_que",
          "btl_que_time", "srnd_state", "btl_stat", "btl_stat_counter", "btl_buff"})
      EXPECT_EQ(program[f], here[f]) << f;
  }

  const int x = a.gchr_x[0], y = a.gchr_y[0];
  std::vector<int> phases;
  ASSERT_TRUE(test::win_battle(p, &phases)) << "the battle was not won";
  const auto r = runs(phases);
  std::vector<int> order;
  for (auto [ph, n] : r) order.push_back(ph);
  const std::vector<int> back{47, 37, 71, game::pha::kField};
  const auto at47 = std::find(order.begin(), order.end(), 47);
  ASSERT_NE(at47, order.end());
  EXPECT_EQ(std::vector(at47, order.end()), back);
  EXPECT_EQ(a.scr_hensu[299], kWorld);
  EXPECT_EQ(a.gchr_x[0], x) << "back where the battle began";
  EXPECT_EQ(a.gchr_y[0], y);
  EXPECT_TRUE(test::settle(p));
}

}  // namespace
