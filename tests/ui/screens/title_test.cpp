// The title picture's clouds and logo.
#include "ui/screens/title.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "base/host.h"
#include "base/random_math.h"
#include "host/frame_host.h"
#include "platform/headless/headless.h"

namespace {

// All four words of the generator's state are taken, so that a single extra roll shows in the
// comparison.
std::array<int64_t, 4> random_state(const game::GameLib& app) {
  return {app.srnd_x, app.srnd_y, app.srnd_z, app.srnd_w};
}

TEST(Title, TheCloudsLeaveTheGamesRandomSequenceAlone) {
  game::platform::HeadlessPlatform hp;
  game::Host h(hp.platform());
  game::gsys_start(h);
  auto& gs = *h.gs;
  auto& app = gs.app();
  // Moves the state off its seed, so a title that seeded the generator again would be caught too.
  for (int i = 0; i < 7; ++i) game::srnd(app);
  const auto before = random_state(app);
  hp.clock.advance(37);  // the clouds roll from the clock's milliseconds
  game::draw_title_init(gs, app);
  int placed = 0;
  std::set<int32_t> starts;
  for (size_t s = 0; s < 3; ++s) {
    // Positions are scaled by 65535 and each cloud is shifted 30 more than the one before: cloud 2
    // at 460 started from 400.
    placed += app.title_bg_use[s];
    starts.insert(app.title_bg_x[s] / 65535 - 30 * static_cast<int32_t>(s));
  }
  EXPECT_EQ(placed, 3);
  for (int32_t x : starts) EXPECT_TRUE(x == 200 || x == 400 || x == 600 || x == 800) << x;
  // Two thousand title steps start new clouds along the way.
  for (int i = 0; i < 2000; ++i) game::draw_title(gs, app);
  EXPECT_EQ(random_state(app), before);
  const int32_t next = game::srnd(app);
  // Replays the sequence from the seed: the eighth roll must match the one made after the title
  // ran.
  game::srnd_seed(app);
  for (int i = 0; i < 7; ++i) game::srnd(app);
  EXPECT_EQ(game::srnd(app), next) << "the game rolls what it would have rolled without the title";
}

}  // namespace
