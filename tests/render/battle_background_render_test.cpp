// Battle backgrounds as the running game draws them in the real window (here
// without a display), from the sample world's own sheets: the scene behind
// the battle covers the screen, two backgrounds look unlike each other, the
// front pass lays its strip over the rest, and a dimmed frame is darker.
// Set BTBG_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/battle_background.h"
#include "data/game_lib.h"
#include "graphics/draw.h"
#include "host/game_system.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Picture;

constexpr int kUnder = 0xFF00FF;  // what shows where no background is drawn

// A battle's background drawn as the battle picture does: pass 0, then pass
// 1 where the combatants would have gone between them.
struct Background {
  test::RealGame game{"en"};
  int brightness = 100;
  bool front = true;

  bool start() {
    if (!game.ok()) return false;
    game.frames(45);
    game.gs().test_screen = [this](game::gameSystem& g, game::GameLib& a) {
      game::setColor(g, kUnder, 255);
      game::fillRect(g, 0, 0, 960, 640, 0);
      game::btl_map_draw(g, a, 0, brightness, 0);
      if (front) game::btl_map_draw(g, a, 0, brightness, 1);
    };
    return true;
  }
  // A battle asked for on background `bg`, shown in layout `layout`.
  void battle(int bg, int layout) {
    auto& app = game.app();
    app.scr_btl_field = static_cast<int16_t>(bg);
    app.btl_retry_flg = 0;
    game::btl_btbg_choice_set(game.gs(), app);
    app.btbg_kousei_tbl_idx = static_cast<int8_t>(layout);
  }

  Picture shot(const std::string& name) {
    game.frames(2);
    Picture p;
    std::string keep;
    if (const char* dir = std::getenv("BTBG_SHOTS")) {
      std::filesystem::create_directories(dir);
      keep = (std::filesystem::path(dir) / (name + ".png")).string();
      setenv("BTBG_SHOT_FILE", keep.c_str(), 1);
    }
    EXPECT_TRUE(game.capture(p, keep.empty() ? nullptr : "BTBG_SHOT_FILE"));
    return p;
  }
};

bool is_under(const uint8_t* px) {
  return px[0] > 240 && px[1] < 16 && px[2] > 240;
}

struct Mean {
  double r = 0, g = 0, b = 0;
  double lum() const { return r + g + b; }
};
Mean mean(const Picture& p, int x0, int y0, int x1, int y1) {
  Mean m;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      m.r += p.at(x, y)[0];
      m.g += p.at(x, y)[1];
      m.b += p.at(x, y)[2];
      ++n;
    }
  m.r /= n;
  m.g /= n;
  m.b /= n;
  return m;
}

int uncovered(const Picture& p) {
  int n = 0;
  for (int y = 0; y < p.h; y += 4)
    for (int x = 0; x < p.w; x += 4) n += is_under(p.at(x, y));
  return n;
}

TEST(BattleBackgroundRender, TwoBackgroundsCoverTheScreenAndLookUnlikeEachOther) {
  // The town square in its first layout, and the deep gallery in its own.
  Background s;
  ASSERT_TRUE(s.start()) << s.game.why();
  s.battle(0, 0);
  const Picture a = s.shot("town_square_layout0");
  s.battle(8, 24);
  const Picture b = s.shot("deep_gallery_layout24");
  ASSERT_EQ(a.w, 960);
  ASSERT_EQ(b.w, 960);
  EXPECT_EQ(uncovered(a), 0);
  EXPECT_EQ(uncovered(b), 0);
  // The town's sky is blue and bright; the gallery's vault is dark.
  const Mean sky = mean(a, 300, 20, 660, 120), vault = mean(b, 300, 20, 660, 120);
  EXPECT_GT(sky.b, sky.r + 40);
  EXPECT_GT(sky.lum(), 400);
  EXPECT_LT(vault.lum(), 200);
}

TEST(BattleBackgroundRender, TheFrontPassLaysItsStripOverTheScene) {
  // Layout 24's front strip (pattern 1162 of the gallery) along the bottom.
  Background s;
  ASSERT_TRUE(s.start()) << s.game.why();
  s.battle(8, 24);
  const Picture p = s.shot("gallery_front_pass");
  s.front = false;
  const Picture q = s.shot("gallery_back_pass_only");
  int changed = 0, above = 0;
  for (int y = 0; y < 640; y += 2)
    for (int x = 0; x < 960; x += 2) {
      const bool differ = !std::equal(p.at(x, y), p.at(x, y) + 3, q.at(x, y));
      if (!differ) continue;
      if (y >= 576) ++changed;
      else ++above;
    }
  EXPECT_GT(changed, 2000);
  EXPECT_EQ(above, 0);
}

TEST(BattleBackgroundRender, ADimmedFrameIsDarker) {
  Background s;
  ASSERT_TRUE(s.start()) << s.game.why();
  s.battle(1, 3);
  const Picture p = s.shot("meadow_100");
  s.brightness = 30;
  const Picture q = s.shot("meadow_30");
  const double full = mean(p, 0, 0, 960, 640).lum(), low = mean(q, 0, 0, 960, 640).lum();
  EXPECT_NEAR(low / full, 0.3, 0.05);
}

}  // namespace
