// The phases of the road from start-up to the title, read from the state
// dump: each step ends in a phase the dump names, and the phases that fall
// into the next one in the same step are never seen at a step's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/play.h"
#include "support/play_watch.h"

namespace {

TEST(PhaseDumpPlay, TheRoadToTheTitleEndsItsStepsInNamedPhasesOnly) {
  test::Play p(test::sample_world());
  std::vector<std::string> seen;
  ASSERT_TRUE(p.run_until([&] {
    const nlohmann::json d = test::dump(p);
    const std::string name = d["gamPha_name"].get<std::string>();
    if (seen.empty() || seen.back() != name) seen.push_back(name);
    return p.at_title();
  }));
  // 2 runs the logo load (3) in its step, 5 the menu set-up (6) and the menu (7).
  EXPECT_EQ(seen, (std::vector<std::string>{"startup", "version", "logo", "title_setup", "title_menu"}));
}

}  // namespace
