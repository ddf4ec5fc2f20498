// The battle's models as the running game draws them in the real window
// (here without a display), from the sample world's own model files: party
// figures and monsters standing on their shadows between a back and a front
// 2D layer, the figures' pose pictures, a monster's idle clip moving and a
// mirrored monster.  Set BATTLE_SCENE_SHOTS to a folder to keep the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "battle/scene/battle_models.h"
#include "data/tables/monster_tables.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"
#include "platform/scene3d.h"
#include "state/save_map.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

using test::Picture;

constexpr int kBack = 0x203048;   // the back layer's colour
constexpr int kFront = 0xE03020;  // the front layer's bar
constexpr int kBarTop = 560;      // the bar covers y 560-640
// and a box of the front layer lies over the head of the figure in party
// slot 0
constexpr int kBoxX = 600, kBoxY = 110, kBoxW = 80, kBoxH = 30;

// Party slots 0-2 hold characters 2, 4 and 0; enemies 0 and 1 are monsters
// 30 and 41, enemy 1 turned round and mirrored when asked.
struct BattleScene {
  test::RealGame game{"en"};
  std::array<std::array<int16_t, 2>, 5> foot{};  // screen foot points, party then enemies

  bool start() {
    if (!game.ok()) return false;
    game.frames(45);
    auto& gs = game.gs();
    auto& app = game.app();
    const int chars[] = {2, 4, 0};
    for (int i = 0; i < 6; ++i) {
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
          static_cast<int16_t>(i < 3 ? chars[i] : -1);
    }
    app.btl_ply_max = 3;
    app.btl_chr_max = 5;
    const std::array<std::array<float, 6>, 3> places{
        {{-6.7f, 1.4f, 0.1f, 0, 0, 0}, {-6.85f, 0.3f, 0.2f, 0, 0, 0}, {-7.0f, -0.8f, 0.3f, 0, 0, 0}}};
    for (int i = 0; i < 5; ++i) {
      app.btl_chr_scale[static_cast<size_t>(i)] = {1, 1, 1};
      app.btl_chr_col[static_cast<size_t>(i)] = {1, 1, 1};
      app.btl_chr_alpha_now[static_cast<size_t>(i)] = 1;
      app.btl_chr_size[static_cast<size_t>(i)] = 1;
    }
    for (auto& record : app.monster_dat_tbl) record[1] = 1;  // the enemies stand as size class 1
    for (int i = 0; i < 3; ++i) {
      app.btl_chr_pos_dat[static_cast<size_t>(i)] = places[static_cast<size_t>(i)];
      game::btl_chr_fbx_road_idx(gs, app, 0, i);
    }
    const int monsters[] = {30, 41};
    const int cells[] = {1, 5};
    for (int n = 0; n < 2; ++n) {
      const int32_t image = game::monster_dat_tbl2[static_cast<size_t>(monsters[n])][0];
      const auto e = static_cast<size_t>(3 + n);
      app.btl_chr_img_no[e] = static_cast<int16_t>(image & 255);
      app.btl_chr_col_no[e] = static_cast<int16_t>((image >> 8) & 255);
      game::btl_mon_fbx_road(gs, app, image & 255, (image >> 8) & 255, n, cells[n]);
      game::fbx_data_read(gs, 44 + n, "cha/shadow");
      game::obj_parent_set(gs, 8 + n, 44 + n, "shadow");
      game::btl_emy_anime_set(gs, app, n, 0);
    }
    app.btl_gcam_type = -1;  // no preset in use yet
    game::set_3d_camera(gs, app, 0, 0, 0, 0);
    gs.test_screen = [this](game::gameSystem& g, game::GameLib& a) { draw(g, a); };
    return true;
  }

  void draw(game::gameSystem& gs, game::GameLib& app) {
    game::setColor(gs, kBack, 255);
    game::fillRect(gs, 0, 0, 960, 640, 0);
    game::req_flush(gs, 1);
    game::g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000);
    game::draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
    for (int i = 0; i < 3; ++i) {
      const int c = app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)];
      game::g3d_req(gs, game::model_object(gs, c));
      game::btl_chr_2d_pos_set(gs, app, i, c);
    }
    for (int e = 3; e < 5; ++e) {
      game::emy_draw_ptn_sub(gs, app, e, 0, 0, 0, 0, 0, 0);
      game::btl_chr_2d_pos_set(gs, app, e, 8 + e - 3);
    }
    for (int i = 0; i < 5; ++i)
      foot[static_cast<size_t>(i)] = {app.btl_chr_down_x[static_cast<size_t>(i)],
                                      app.btl_chr_down_y[static_cast<size_t>(i)]};
    game::draw3d_end(gs);
    game::setColor(gs, kFront, 255);
    game::fillRect(gs, 0, kBarTop, 960, 640 - kBarTop, 0);
    game::fillRect(gs, kBoxX, kBoxY, kBoxW, kBoxH, 0);
  }

  Picture shot(const char* name) {
    game.frames(2);
    Picture p;
    std::string keep;
    if (const char* dir = std::getenv("BATTLE_SCENE_SHOTS")) {
      std::filesystem::create_directories(dir);
      keep = (std::filesystem::path(dir) / (std::string(name) + ".png")).string();
      setenv("BATTLE_SCENE_SHOT_FILE", keep.c_str(), 1);
    }
    EXPECT_TRUE(game.capture(p, keep.empty() ? nullptr : "BATTLE_SCENE_SHOT_FILE"));
    return p;
  }
};

bool is_colour(const uint8_t* px, int rgb, int tol = 12) {
  return std::abs(px[0] - ((rgb >> 16) & 255)) <= tol && std::abs(px[1] - ((rgb >> 8) & 255)) <= tol &&
         std::abs(px[2] - (rgb & 255)) <= tol;
}

// What a model puts over the back layer in a box above a foot point.
struct Ink {
  int count = 0, darker = 0;
  int64_t sum_x = 0;
  int left = 1 << 20, right = -1;
};
Ink ink_above(const Picture& p, int fx, int fy, int half_w, int height) {
  Ink k;
  for (int y = std::max(0, fy - height); y < std::min(p.h, fy + 20); ++y) {
    for (int x = std::max(0, fx - half_w); x < std::min(p.w, fx + half_w); ++x) {
      const uint8_t* c = p.at(x, y);
      if (is_colour(c, kBack, 6) || is_colour(c, kFront, 6)) continue;
      ++k.count;
      k.sum_x += x;
      k.left = std::min(k.left, x);
      k.right = std::max(k.right, x);
      if (c[0] + c[1] + c[2] < 0x20 + 0x30 + 0x48 - 20) ++k.darker;
    }
  }
  return k;
}

int differing(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x)
      if (!std::equal(a.at(x, y), a.at(x, y) + 3, b.at(x, y))) ++n;
  return n;
}

TEST(BattleSceneRender, ModelsStandOnTheirShadowsBetweenTheBackAndFrontLayers) {
  BattleScene s;
  ASSERT_TRUE(s.start()) << s.game.why();
  const Picture p = s.shot("scene");
  ASSERT_EQ(p.w, 960);
  // The back layer shows where no model stands, the front bar over all.
  EXPECT_TRUE(is_colour(p.at(480, 20), kBack));
  for (int x = 0; x < 960; x += 40) EXPECT_TRUE(is_colour(p.at(x, 600), kFront)) << x;
  // (its edge rows may blend with what lies under them)
  int covered = 0;
  for (int y = kBoxY + 1; y < kBoxY + kBoxH - 1; ++y)
    for (int x = kBoxX + 1; x < kBoxX + kBoxW - 1; ++x) covered += is_colour(p.at(x, y), kFront);
  EXPECT_EQ(covered, (kBoxW - 2) * (kBoxH - 2)) << "the front layer covers the figure";
  const Ink under = ink_above(p, kBoxX + kBoxW / 2, kBoxY + kBoxH + 30, 40, 30);
  EXPECT_GT(under.count, 200) << "the figure goes on under the box";
  // The party stands to the right of the monsters.
  EXPECT_GT(s.foot[0][0], s.foot[3][0]);
  for (int i = 0; i < 5; ++i) {
    const auto [fx, fy] = s.foot[static_cast<size_t>(i)];
    ASSERT_TRUE(fx > 0 && fx < 960 && fy > 0 && fy < kBarTop) << i << ": " << fx << ", " << fy;
    const Ink k = ink_above(p, fx, fy, 90, 170);
    EXPECT_GT(k.count, 600) << "combatant " << i << " is drawn";
    EXPECT_GT(k.darker, 40) << "combatant " << i << " has its shadow";
  }
}

TEST(BattleSceneRender, PartyFiguresShowTheirPosePictures) {
  BattleScene s;
  ASSERT_TRUE(s.start()) << s.game.why();
  auto& gs = s.game.gs();
  auto& app = s.game.app();
  const Picture rest = s.shot("pose_rest");
  const auto [fx, fy] = s.foot[0];  // character 2
  const auto box = [&](const Picture& a, const Picture& b) {
    return differing(a, b, fx - 90, fy - 170, fx + 90, fy + 20);
  };
  // Attack picture 13 comes from the second material's strip.
  game::chr_mat_tex_ofs_set(gs, app, 0, 13);
  const Picture attack = s.shot("pose_13_char2");
  EXPECT_GT(box(rest, attack), 200);
  // Pose 5 from the sheet, the strip hidden: the figure is whole, and not
  // the attack picture.
  game::chr_mat_tex_ofs_set(gs, app, 0, 5);
  const Picture wait = s.shot("pose_5_char2");
  EXPECT_GT(box(rest, wait), 200);
  EXPECT_GT(box(attack, wait), 200);
  EXPECT_GT(ink_above(wait, fx, fy, 90, 170).count, 600);
  // Character 4's one sheet shows its attack pictures too.
  const auto [gx, gy] = s.foot[1];
  game::chr_mat_tex_ofs_set(gs, app, 1, 13);
  const Picture four = s.shot("pose_13_char4");
  EXPECT_GT(differing(rest, four, gx - 90, gy - 170, gx + 90, gy + 20), 200);
  EXPECT_GT(ink_above(four, gx, gy, 90, 170).count, 600);
}

TEST(BattleSceneRender, TheIdleClipMovesAMonsterFromFrameToFrame) {
  BattleScene s;
  ASSERT_TRUE(s.start()) << s.game.why();
  const Picture a = s.shot("idle_a");
  const auto [fx, fy] = s.foot[3];
  s.game.frames(10);
  const Picture b = s.shot("idle_b");
  EXPECT_GT(differing(a, b, fx - 120, fy - 220, fx + 120, fy + 20), 50);
}

TEST(BattleSceneRender, AMirroredMonsterIsDrawnTheOtherWayRound) {
  BattleScene s;
  ASSERT_TRUE(s.start()) << s.game.why();
  auto& gs = s.game.gs();
  // The enemy stops its clips so that both pictures show one pose.
  auto& sc = s.game.host().pf.scene;
  const auto o = game::model_object(gs, 9);
  for (const char* clip : {"wait", "act00", "act01", "ptn00"}) sc.stop(o, clip);
  const Picture plain = s.shot("mirror_off");
  const auto [fx, fy] = s.foot[4];
  const Ink k0 = ink_above(plain, fx, fy, 140, 240);
  // Half a turn about y and a mirrored depth: the model faces the same way
  // round, seen from its other side, its picture flipped left for right.
  game::M_postRotate2(gs, 9, 0, 180, 0);
  const auto sc0 = sc.local_scale(o);
  game::M_postScale(gs, 9, sc0.x, sc0.y, -sc0.z);
  const Picture mirrored = s.shot("mirror_on");
  const Ink k1 = ink_above(mirrored, fx, fy, 140, 240);
  ASSERT_GT(k0.count, 600);
  EXPECT_NEAR(k1.count, k0.count, k0.count / 5) << "the mirrored model is drawn whole";
  // Its ink's centre moves to the other side of the foot point.
  const double c0 = static_cast<double>(k0.sum_x) / k0.count - fx;
  const double c1 = static_cast<double>(k1.sum_x) / k1.count - fx;
  EXPECT_NEAR(c1, -c0, 4 + std::abs(c0) / 4);
  EXPECT_GT(differing(plain, mirrored, fx - 140, fy - 240, fx + 140, fy + 20), 200);
}

}  // namespace
