// Battle backgrounds as the running game draws them in the real window (here
// without a display), from the sample world's own sheets: the scene behind
// the battle covers the screen, two backgrounds look unlike each other, the
// front pass lays its strip over the rest, a dimmed frame is darker, and
// in every layout the combatants' cells stand on the ground, clear of the
// scenery.  Set BTBG_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/scene/battle_background.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/battle_scene_tables.h"
#include "graphics/draw.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Picture;

constexpr int kUnder = 0xFF00FF;  // what shows where no background is drawn

// A battle's background drawn as the battle picture does: pass 0, then pass
// 1 where the combatants would have gone between them.
// What of a layout is drawn: all of it, or only the bands that span the
// whole screen (the scene and the strips of ground).
enum class Rows { All, Bands };

struct Background {
  test::RealGame game{"en"};
  int brightness = 100;
  bool front = true;
  Rows rows = Rows::All;
  bool halfway = false;  // every piece halfway along its path

  bool start() {
    if (!game.ok()) return false;
    game.frames(45);
    game.gs().test_screen = [this](game::gameSystem& g, game::GameLib& a) {
      game::setColor(g, kUnder, 255);
      game::fillRect(g, 0, 0, 960, 640, 0);
      if (rows == Rows::Bands) {
        draw_rows(g, a);
        return;
      }
      hold_pieces(a);
      game::btl_map_draw(g, a, 0, brightness, 0);
      if (front) game::btl_map_draw(g, a, 0, brightness, 1);
    };
    return true;
  }
  void hold_pieces(game::GameLib& a) const {
    const int layout = a.btbg_kousei_tbl_idx;
    for (int r = 0; r < game::bt_map_kousei_count(layout) && r < static_cast<int>(a.btbg_act_koma.size());
         ++r) {
      const int period = std::abs(game::bt_map_kousei_piece(layout, r)[game::kBtbgPeriod]);
      a.btbg_act_koma[static_cast<size_t>(r)] = static_cast<int16_t>(halfway ? period / 2 : 0);
    }
  }
  // The bands where they stand in the full picture, back pass then front
  // pass.
  void draw_rows(game::gameSystem& g, game::GameLib& a) const {
    const int layout = a.btbg_kousei_tbl_idx;
    for (int pass = 0; pass < 2; ++pass)
      for (int r = 0; r < game::bt_map_kousei_count(layout); ++r) {
        const auto p = game::bt_map_kousei_piece(layout, r);
        if ((p[game::kBtbgPeriod] < 0) != (pass == 1)) continue;
        const int period = std::abs(p[game::kBtbgPeriod]);
        game::BtbgPiecePlace at;
        if (!game::btl_map_piece_place(p, halfway ? period / 2 : 0, at)) continue;
        const game::PtnPicture pic = game::ptn_picture(g, a, at.ptn);
        if (pic.tex < 0) continue;
        const bool band = p[game::kBtbgRepeat] * pic.w >= 960 + 200;
        if (!band) continue;
        for (int i = 0; i < p[game::kBtbgRepeat]; ++i)
          game::SprReqSub(g, pic.tex, at.x + i * pic.w, at.y, pic.x, pic.y, pic.w, pic.h, 0, 0, 100, 100, 0,
                          0, 0, 100, 100);
      }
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

int differing(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x)
      for (int k = 0; k < 3; ++k)
        if (std::abs(a.at(x, y)[k] - b.at(x, y)[k]) > 10) {
          ++n;
          break;
        }
  return n;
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
      if (y >= 576)
        ++changed;
      else
        ++above;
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

// The foot points of the battle's cells as its camera shows them: the nine
// party cells and the nine enemy cells, of a monster of no size class and of
// size class 1.  The camera is orthographic, three units from the middle of
// the screen to its top, and turned round to look back along z (so the
// party, further down x, stands on the right).
std::vector<std::array<int, 2>> cell_feet() {
  const auto& cam = game::btl_cam_dat[0];
  const float unit = 320.0f / 3.0f;
  std::vector<std::array<int, 2>> feet;
  auto add = [&](const std::array<float, 6>& p) {
    feet.push_back({static_cast<int>(std::lround(480 - (p[0] - cam[0]) * unit)),
                    static_cast<int>(std::lround(320 - (p[1] - cam[1]) * unit))});
  };
  for (const auto& p : game::btl_chr_pos_dat_sub) add(p);
  for (int row = 0; row < 18; ++row) add(game::btl_mon_pos_dat[static_cast<size_t>(row)]);
  return feet;
}

// Every layout a background is drawn in: its own list and those of the maps
// that show it.
std::vector<int> layouts_of(int bg) {
  std::vector<int> out;
  auto add = [&](std::span<const int16_t> list) {
    for (const int16_t l : list)
      if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
  };
  add(game::bt_map_kousei_bg_list(bg));
  for (int m = 1; m <= game::kBtbgMaps; ++m)
    if (game::btl_btbg_tbl[static_cast<size_t>(m - 1)] == bg) add(game::bt_map_kousei_map_list(m));
  return out;
}

double distance(const uint8_t* a, const uint8_t* b) {
  const double r = a[0] - b[0], g = a[1] - b[1], bl = a[2] - b[2];
  return std::sqrt(r * r + g * g + bl * bl);
}

// The most rows between y0 and y1 in which the colour steps sharply from one
// column to the next, over the columns round x (the screen may lay a unit of
// the picture a pixel aside).
int steps(const Picture& p, int x, int y0, int y1) {
  int most = 0;
  for (int c = x - 2; c <= x + 2; ++c) {
    int n = 0;
    for (int y = y0; y < y1; ++y) n += distance(p.at(c - 1, y), p.at(c, y)) > 40;
    most = std::max(most, n);
  }
  return most;
}

// How near `c` comes to the colours of column x between y0 and y1.
double nearest(const Picture& p, const uint8_t* c, int x, int y0, int y1) {
  double best = 1e9;
  for (int y = y0; y < y1; y += 2) best = std::min(best, distance(c, p.at(x, y)));
  return best;
}

TEST(BattleBackgroundRender, EveryCellStandsOnTheGroundClearOfTheScenery) {
  Background s;
  ASSERT_TRUE(s.start()) << s.game.why();
  const auto feet = cell_feet();
  for (int bg = 0; bg < game::kBtbgCount; ++bg) {
    for (const int layout : layouts_of(bg)) {
      const std::string name = "bg" + std::to_string(bg) + "_layout" + std::to_string(layout);
      s.battle(bg, layout);
      s.halfway = false;
      s.rows = Rows::Bands;
      const Picture bands = s.shot(name + "_bands");
      s.rows = Rows::All;
      const Picture start = s.shot(name);
      s.halfway = true;
      s.rows = Rows::Bands;
      const Picture bands_halfway = s.shot(name + "_bands_halfway");
      s.rows = Rows::All;
      const Picture halfway = s.shot(name + "_halfway");
      ASSERT_EQ(bands.w, 960);
      // The scene joins where its copies meet: above the near ground, its
      // colours step across the joins no more than anywhere else.
      for (const int join : {312, 824})
        EXPECT_LE(steps(bands, join, 0, 440), steps(bands, join + 40, 0, 440) + 8)
            << name << ": the scene breaks off at x " << join;
      for (const auto& [fx, fy] : feet) {
        // The ground the cell stands on looks like the foot of the screen
        // below it, not like the sky (or vault) at the top.
        const uint8_t* foot = bands.at(fx, fy);
        EXPECT_LT(nearest(bands, foot, fx, 500, 640), nearest(bands, foot, fx, 0, 60))
            << name << ": the cell at (" << fx << ", " << fy << ") stands off the ground";
        // Nothing but the ground lies on the cell's floor, at the start of the
        // pieces' paths or halfway along them.
        EXPECT_EQ(differing(start, bands, fx - 40, fy - 24, fx + 40, fy + 8), 0)
            << name << ": scenery on the cell at (" << fx << ", " << fy << ")";
        EXPECT_EQ(differing(halfway, bands_halfway, fx - 40, fy - 24, fx + 40, fy + 8), 0)
            << name << ": scenery halfway on the cell at (" << fx << ", " << fy << ")";
      }
    }
  }
}

}  // namespace
