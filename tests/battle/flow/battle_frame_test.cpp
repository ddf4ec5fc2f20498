// The battle loop's step: the white flash and what it skips, the
// target-choice area sprites, the background's brightness ramp as the frame
// passes it on, the random number drawn before every flow step, and the
// step that leaves the battle.
#include "battle/flow/battle_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/keys_work.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/scene/battle_background.h"
#include "graphics/draw.h"
#include "graphics/pictures.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "support/model_rig.h"
#include "support/quads.h"

namespace {

namespace pha = game::pha;
namespace bpha = game::bpha;

constexpr int kAreaSlot = 20;  // the image slot the area patterns are cut from

struct Quad {
  int x, y, w;
  bool operator==(const Quad&) const = default;
};

// A battle with one enemy placed and no models, the queue held, in game
// phase 34; the area patterns 68-73 are p units wide, so that a sprite's
// width names its pattern.
struct FrameRig : test::ModelRig {
  FrameRig() {
    auto& a = app();
    gs().shared_data->all_img.fill(-1);
    picture("areas", 128, 32);
    game::image_set_png(gs(), a, "areas", kAreaSlot);
    for (int p = 68; p <= 73; ++p) {
      a.all_idx[static_cast<size_t>(p)] = kAreaSlot;
      const auto at = static_cast<size_t>(p) * 4;
      a.all_ptn[at] = 0;
      a.all_ptn[at + 1] = 0;
      a.all_ptn[at + 2] = static_cast<int16_t>(p);
      a.all_ptn[at + 3] = 10;
    }
    a.gamPha = pha::kBattle;
    a.btl_chr_max = 1;
    a.btl_emy_max = 1;
    a.btl_act_que_tbl.fill(-1);
    a.now_ani_ptn_idx.fill(-1);
    a.act_chr_flg = true;
    a.btl_pha = 40;  // a phase the flow leaves alone: the picture alone is watched
    a.scr_btl_field = -1;
    a.keep_btl_field = -1;
    a.btbg_kousei_tbl_idx = -1;
    game::srnd_seed(a);
  }
  void step() {
    game::req_init(gs());
    game::btl_frame_step(gs(), app());
  }
  // The quads that layer 1 (pass 0 and the area sprites) ended with.
  std::vector<Quad> layer1() {
    std::vector<Quad> q;
    const auto* m = renderer().mesh(gs().gobj2d_tbl[1]);
    if (!m) return q;
    for (const test::MeshQuad& m4 : test::mesh_quads(*m)) {
      const test::Box& b = m4.box;
      q.push_back({static_cast<int>(b.l), static_cast<int>(b.t), static_cast<int>(b.w() + 0.5f)});
    }
    return q;
  }
  float layer1_brightness() {
    const auto* m = renderer().mesh(gs().gobj2d_tbl[1]);
    return m && !m->vertices.empty() ? m->vertices[0].r : -1.0f;
  }
};

// ------------------------------------------------------------ the flash

TEST(BattleFrame, AFlashFrameSkipsTheBackgroundAndCameraButStillDrawsTheModels) {
  FrameRig r;
  auto& a = r.app();
  a._cam = {1, 2, 3};
  a.skl_effect_on = false;
  a.ambient_light_chg_tim = 10;
  a.other_flg = 0x200;
  a.skl_combo_draw_num_sub = 5;

  // The flash waits for the action's wait to run out; until then the frame
  // is an ordinary one, the ramp steps and the camera is set.
  a.atk_btl_wait = 3;
  r.gs().g3d_cam.position = {9, 9, 9};
  r.step();
  EXPECT_EQ(a.other_flg & 0x200, 0x200);
  EXPECT_EQ(a.ambient_light_chg_tim, 9);
  EXPECT_FLOAT_EQ(r.gs().g3d_cam.position.x, 1);
  EXPECT_EQ(a.skl_combo_draw_num, 2);

  a.atk_btl_wait = 0;
  r.gs().g3d_cam.position = {9, 9, 9};
  r.step();
  EXPECT_EQ(a.other_flg & 0x200, 0);
  EXPECT_EQ(a.ambient_light_chg_tim, 9) << "the background's pass 0 did not run";
  EXPECT_FLOAT_EQ(r.gs().g3d_cam.position.x, 9) << "no camera in a flash frame";
  EXPECT_EQ(a.skl_combo_draw_num, 4) << "the models pass still ran";
  // The flash is the white fill over the whole screen, on the first layer.
  const auto quads = r.layer1();
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0], (Quad{0, 0, 960}));
  EXPECT_FLOAT_EQ(r.layer1_brightness(), 1.0f);

  r.step();  // the combo count stops at the count reached
  EXPECT_EQ(a.skl_combo_draw_num, 5);
}

// ---------------------------------------------------------- area sprites

TEST(BattleFrame, AreaSpritesShowOnlyWhileATargetIsChosen) {
  for (int pha : {1, 2, 4, 5, 8, 6, 7}) {
    FrameRig r;
    r.app().btl_pha = pha;
    r.step();
    // Only the area sprites (widths 68-73): the battle's list draws there
    // too while it is up.
    size_t areas = 0;
    for (const Quad& q : r.layer1()) areas += q.w >= 68 && q.w <= 73 ? 1 : 0;
    EXPECT_EQ(areas, pha == 6 || pha == 7 ? 15u : 0u) << pha;
  }
}

TEST(BattleFrame, AreaSpritesMarkTheCursorAndTheTargetableAreasAndLeaveOutColumnTwo) {
  const struct {
    const char* what;
    int cursor;
    bool combo;
    std::vector<int> want;  // party areas 0-8, then enemy areas 9, 10, 12, 13, 15, 16
  } cases[] = {
      {"cursor on a party area", 4, false, {72, 73, 73, 73, 71, 73, 73, 73, 73, 70, 70, 69, 70, 70, 70}},
      {"cursor on an enemy area", 12, false, {72, 73, 73, 73, 73, 73, 73, 73, 73, 70, 70, 68, 70, 70, 70}},
      {"a break combo: nothing shows as targetable",
       13,
       true,
       {73, 73, 73, 73, 73, 73, 73, 73, 73, 70, 70, 70, 68, 70, 70}},
  };
  for (const auto& c : cases) {
    FrameRig r;
    auto& a = r.app();
    a.btl_pha = bpha::kChooseEnemy;
    a.area_check = static_cast<int8_t>(c.cursor);
    a.bcombo_ply_flg = c.combo;
    a.btl_chr_tag_area_flg[0] = a.btl_chr_tag_area_flg[12] = true;
    a.btl_chr_tag_area_flg[11] = a.btl_chr_tag_area_flg[14] = true;  // column 2 never shows
    r.step();
    std::vector<int> got;
    for (const Quad& q : r.layer1()) got.push_back(q.w);
    EXPECT_EQ(got, c.want) << c.what;
  }
  FrameRig r;
  r.app().btl_pha = bpha::kChooseAlly;
  r.step();
  std::vector<std::array<int, 2>> at;
  for (const Quad& q : r.layer1()) at.push_back({q.x, q.y});
  EXPECT_EQ(at, (std::vector<std::array<int, 2>>{{592, 150},
                                                 {602, 258},
                                                 {612, 370},
                                                 {704, 150},
                                                 {714, 258},
                                                 {724, 370},
                                                 {816, 150},
                                                 {826, 258},
                                                 {836, 370},
                                                 {385, 128},
                                                 {366, 313},
                                                 {210, 128},
                                                 {191, 313},
                                                 {35, 128},
                                                 {16, 313}}));
}

// ------------------------------------------------------------ brightness

TEST(BattleFrame, TheBackgroundDimsForASkillAndBrightensBackAfterIt) {
  FrameRig r;
  r.res->put(game::platform::ResKind::Image, "set_018", game::platform::png_header_bytes(512, 2048));
  auto& a = r.app();
  a.scr_btl_field = 0;
  game::btl_btbg_choice_set(r.gs(), a);
  a.btbg_kousei_tbl_idx = 0;
  auto ramp = [&](int frames) {
    std::vector<int> got;
    for (int f = 0; f < frames; ++f) {
      r.step();
      got.push_back(static_cast<int>(r.layer1_brightness() * 100 + 0.5f));
    }
    return got;
  };
  EXPECT_EQ(ramp(2), (std::vector<int>{100, 100})) << "nothing pending";
  a.skl_effect_on = true;
  a.ambient_light_chg_tim = 10;
  EXPECT_EQ(ramp(12), (std::vector<int>{100, 93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 30}));
  a.skl_effect_on = false;
  a.ambient_light_chg_tim = 10;
  EXPECT_EQ(ramp(12), (std::vector<int>{30, 37, 44, 51, 58, 65, 72, 79, 86, 93, 100, 100}));
}

// ------------------------------------------------------- the flow's step

TEST(BattleFrame, OneRandomNumberGoesBeforeEveryFlowStepAndNoneWhileTheCaptionHolds) {
  const struct {
    const char* what;
    int moji;
    int retry;
    bool drawn;
  } cases[] = {
      {"an ordinary step", 0, 0, true},    {"pre-emptive caption", 0x4, 0, false},
      {"surprise caption", 0x8, 0, false}, {"a caption during a retry", 0x8, 1, true},
      {"other text bits", 0x3, 0, true},
  };
  for (const auto& c : cases) {
    FrameRig r;
    auto& a = r.app();
    a.btl_moji_flg = c.moji;
    a.btl_retry_flg = static_cast<int8_t>(c.retry);
    a.tag_cur_pos_max = 3;  // the flow's first work empties it
    const std::array<int64_t, 4> before{a.srnd_x, a.srnd_y, a.srnd_z, a.srnd_w};
    r.step();
    const std::array<int64_t, 4> after{a.srnd_x, a.srnd_y, a.srnd_z, a.srnd_w};
    a.srnd_x = before[0];
    a.srnd_y = before[1];
    a.srnd_z = before[2];
    a.srnd_w = before[3];
    if (c.drawn) (void)game::srnd(a);
    EXPECT_EQ(after, (std::array<int64_t, 4>{a.srnd_x, a.srnd_y, a.srnd_z, a.srnd_w})) << c.what;
    EXPECT_EQ(a.tag_cur_pos_max == 0, c.drawn) << c.what << ": the flow ran";
  }
}

TEST(BattleFrame, TheOpeningCaptionHoldsTheFlowForItsMessageTimeOnly) {
  FrameRig r;
  auto& a = r.app();
  a.btl_moji_flg = 0x4;  // "Preemptive strike!"
  a.moji_time = 3;
  int held = 0;
  for (; held < 10; ++held) {
    a.tag_cur_pos_max = 3;
    r.step();
    if (a.tag_cur_pos_max == 0) break;
  }
  EXPECT_EQ(held, 3) << "three steps of the caption, then the flow's";
  EXPECT_EQ(a.btl_moji_flg, 0);
}

TEST(BattleFrame, TheStepThatLeavesTheBattleCoversTheScreenAndDrawsNoBattle) {
  FrameRig r;
  auto& a = r.app();
  a.btl_pha = bpha::kExitFade;  // the closing transition has just ended
  a.efe_draw_flg = game::kEfeEnded | 14;
  a.skl_combo_draw_num_sub = 5;
  r.gs().g3d_cam.position = {9, 9, 9};
  r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleLeave);
  EXPECT_EQ(a.skl_combo_draw_num, 0);
  EXPECT_FLOAT_EQ(r.gs().g3d_cam.position.x, 9);
}

}  // namespace
