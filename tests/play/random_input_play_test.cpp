// Random input over the sample world (see support/random_input.h): from a
// new game started at the title, and from the situations a player spends
// his time in, reached first by the play harness: the town's field, a shop
// open in it, the camp menu open, a battle under way and the game over.
//
// Outside the suite's usual run, GAME_RANDOM_STEPS=<n> gives every seed of
// every start n steps; each run then prints its steps, its time and the
// process's resident memory, and the program prints the totals at its end:
//
//   GAME_RANDOM_STEPS=100000 play_tests --gtest_filter='*RandomInput*'
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/random_input.h"
#include "ui/shop.h"

namespace {

namespace ri = test::random_input;
using ri::Clock;

// The sanitizer build runs several times slower: its new-game seeds get
// fewer steps so that the suite keeps its time there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kStepsPerSeed = 5000;
constexpr int64_t kStepsPerSituation = 8000;
#else
constexpr int64_t kStepsPerSeed = 8000;
constexpr int64_t kStepsPerSituation = 8000;
#endif

// What a long run by hand reports at the end of the program: the steps of
// every run and the resident memory before the first and after the last.
class LongRunReport : public ::testing::Environment {
 public:
  static bool asked() { return ri::env_number("GAME_RANDOM_STEPS", -1) >= 0; }
  void SetUp() override {
    rss_start_kb_ = ri::resident_kb();
    start_ = Clock::now();
  }
  void TearDown() override {
    if (!asked() || runs_ == 0) return;
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start_).count();
    std::printf(
        "random input: %lld steps in %d runs, %lld s; resident memory %lld kB at the start, %lld kB at "
        "the end\n",
        static_cast<long long>(steps_), runs_, static_cast<long long>(s),
        static_cast<long long>(rss_start_kb_), static_cast<long long>(ri::resident_kb()));
  }
  void ran(const std::string& what, const ri::RandomRun& run, Clock::duration took) {
    steps_ += run.steps();
    ++runs_;
    const auto ms = [](Clock::duration d) {
      return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    std::printf("%s: %lld steps in %lld ms, %d new game(s), slowest step %lld ms", what.c_str(),
                static_cast<long long>(run.steps()), ms(took), run.new_games(), ms(run.slowest()));
    if (asked()) std::printf(", resident memory %lld kB", static_cast<long long>(ri::resident_kb()));
    std::printf("\n");
    std::fflush(stdout);
  }

 private:
  int64_t steps_ = 0;
  int runs_ = 0;
  int64_t rss_start_kb_ = 0;
  Clock::time_point start_;
};
// Made before the tests run, so that its SetUp sees the memory before
// them; the framework owns it.
LongRunReport* const report =
    static_cast<LongRunReport*>(::testing::AddGlobalTestEnvironment(new LongRunReport));

// Plays `steps` steps of `run` and reports them as `what`.
void play_and_report(ri::RandomRun& run, int64_t steps, const std::string& what) {
  const auto t0 = Clock::now();
  run.play(steps);
  if (run.quit()) std::printf("%s: the end dialog quit the game\n", what.c_str());
  report->ran(what, run, Clock::now() - t0);
}

class RandomInput : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomInput, NoCrashQuitOrHangingStepFromANewGame) {
  test::Play p(test::sample_world());
  ri::RandomRun run(p, GetParam());
  play_and_report(run, ri::steps_per_seed(kStepsPerSeed), "seed " + std::to_string(GetParam()));
  if (!HasFailure()) {
    EXPECT_GE(run.new_games(), 1) << "the run never reached a new game";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::ValuesIn(ri::seeds({1, 2, 3, 4, 5, 6})),
                         [](const ::testing::TestParamInfo<uint32_t>& i) {
                           return "seed" + std::to_string(i.param);
                         });

// ------------------------------------------------------------ situations

// The town's field, past the gatekeeper's greeting.
void in_town(test::Play& p) {
  test::new_game_in_town(p);
}

// A shop of the town open over the field with gold to spend, as the
// script command that opens one leaves it.
void in_shop(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  auto& a = p.app();
  game::sint_set(a, a.scr_hensu, game::save_var::kGold, 5000);
  a.scr_hensu[game::save_var::kShopFilter] = 0;
  game::shop_menu_make(*p.host.gs, a, 1, 0);
  p.run(4);
  ASSERT_GT(a.mnuMax, 0) << "the shop has its list";
}

// The camp menu open over the town's field.
void in_camp_menu(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  p.run(8, "0 press menu\n");
  ASSERT_EQ(p.app().mnuFlg, game::mnu::kTopPage) << "the camp menu is open";
}

// The wood's first random battle, standing.
void in_battle(test::Play& p) {
  test::into_wood_battle(p);
}

// The game over menu after the hero fell alone in the wood.
void in_game_over(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::into_wood_battle(p));
  auto& a = p.app();
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 1;
  a.btl_chr_str[0] = 0;
  ASSERT_TRUE(test::fight_by_hand(
      p, [&] { return a.gamPha == game::pha::kGameOver && a.q_active != 0; }, p.host.gsys.steps_run + 20000))
      << "the party fell into the game over";
}

struct Situation {
  const char* name;  // for the test's name
  const char* what;  // for its messages
  void (*reach)(test::Play&);
  uint32_t seed;
};

void PrintTo(const Situation& s, std::ostream* os) {
  *os << s.name << " seed " << s.seed;
}

std::vector<Situation> situations() {
  const Situation all[] = {{"town", "the town", in_town, 11},
                           {"shop", "a shop", in_shop, 12},
                           {"camp_menu", "the camp menu", in_camp_menu, 13},
                           {"battle", "a battle", in_battle, 14},
                           {"game_over", "the game over", in_game_over, 15}};
  std::vector<Situation> out;
  for (const Situation& s : all)
    for (uint32_t seed : ri::seeds({s.seed})) out.push_back({s.name, s.what, s.reach, seed});
  return out;
}

class RandomInputFrom : public ::testing::TestWithParam<Situation> {};

TEST_P(RandomInputFrom, NoCrashQuitOrHangingStepFromASituation) {
  const Situation& s = GetParam();
  test::Play p(test::sample_world());
  ASSERT_NO_FATAL_FAILURE(s.reach(p));
  const std::string from = s.what;
  ri::RandomRun run(p, s.seed, from);
  play_and_report(run, ri::steps_per_seed(kStepsPerSituation),
                  "seed " + std::to_string(s.seed) + " from " + from);
}

INSTANTIATE_TEST_SUITE_P(Situations, RandomInputFrom, ::testing::ValuesIn(situations()),
                         [](const ::testing::TestParamInfo<Situation>& i) {
                           return std::string(i.param.name) + "_seed" + std::to_string(i.param.seed);
                         });

}  // namespace
