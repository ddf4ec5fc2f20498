// The combatants' models in the scene as registration and the motion queues
// leave them: an enemy's model and shadow in their slots, and what a fade,
// a size change, a move of the shadow and a turn show on the real objects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "battle/rules/combatants.h"
#include "battle/scene/motion_queues.h"
#include "graphics/model3d.h"
#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"
#include "platform/scene3d.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "worldbuild/glb_write.h"

namespace {

namespace sv = game::save_var;
using game::platform::MemoryResources;
using game::platform::ObjectId;
using game::platform::ResKind;

// Sets up a headless platform with just the models these tests load, an empty party and all motion
// requests cleared. The tests queue a request, call frame() and read the result from the scene
// itself.
struct CombatantModels : ::testing::Test {
  CombatantModels() {
    // The models have to be in place before the store is moved into the platform's options; r is
    // empty afterwards.
    auto r = std::make_unique<MemoryResources>();
    r->put(ResKind::Model, "mon/mon05", worldbuild::write_glb(game::test_models::monster()));
    r->put(ResKind::Model, "mon/mon06", worldbuild::write_glb(game::test_models::monster()));
    r->put(ResKind::Model, "cha/shadow", worldbuild::write_glb(game::test_models::shadow()));
    r->put(ResKind::Model, "cha/cha02", worldbuild::write_glb(game::test_models::figure()));
    game::platform::HeadlessOptions o;
    o.resources = std::move(r);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    gs = std::make_unique<game::gameSystem>(*host);
    game::btl_chr_motion_req_reset(app());
    for (int i = 0; i < 6; ++i) app().scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = -1;
    // Scale and colour start at 1, so the values read from the scene are the steps of the fade or
    // size change themselves.
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    for (auto& c : app().btl_chr_col) c = {1.0f, 1.0f, 1.0f};
    // -1 means no picture loaded; the shortcut test reads it back to see that registration left it
    // alone.
    app().mst_img_tbl.fill(-1);
  }
  game::GameLib& app() { return gs->app(); }
  game::platform::Scene3D& scene() { return hp->platform().scene; }
  // 0 stands for an empty slot, which is how the tests ask whether a model or shadow exists.
  ObjectId obj(int slot) { return game::model_object(*gs, slot); }
  // Registers the next enemy. With no party entered, the first one made is combatant 0, with its
  // model in slot 8 and its shadow in slot 44; the second takes 9 and 45. The default picture 5
  // matches "mon/mon05" above.
  void enemy(int32_t area, int32_t size, int32_t img = 5) {
    game::btl_chr_make(*gs, app(), 1, 100, 100, 10, 10, 10, 10, 10, 0, 10, 10, 10, img, 0, 0, size, area, 0,
                       0);
  }
  // A party of character 2 with its figure and shadow in place.
  void party_figure() {
    app().scr_hensu[sv::kPartyOrder] = 2;
    game::btl_chr_make(*gs, app(), 0, 100, 100, 10, 10, 10, 10, 10, 10, 10, 10, 10, -3, 704, 0, 1, 4, 1, 0);
    game::fbx_data_read(*gs, 2, "cha/cha02");
    // The shadow slot lies 36 above the model slot, 2 and 38 here as 8 and 44 for an enemy. Both
    // objects must be loaded before one can be hung under the other.
    game::fbx_data_read(*gs, 38, "cha/shadow");
    game::obj_parent_set(*gs, 2, 38, "shadow");
  }
  // One frame of the four motion queues and nothing else: no battle flow runs, so a change in the
  // scene comes from a request.
  void frame() {
    app().chr_move_flg = false;
    game::btl_chr_alpha_req_chk(*gs, app());
    game::btl_chr_trans_req_chk(*gs, app());
    game::btl_chr_rotate_req_chk(*gs, app());
    game::btl_chr_scale_req_chk(*gs, app());
  }
  // The scene counts opacity from 0 to 1, the requests from 0 to 100.
  float alpha_of(ObjectId o) { return scene().material(o, 0).colour.a; }

  // Each of these is built on the one before it, and members are destroyed in reverse, so this
  // order keeps the platform alive until the game system is gone.
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
  std::unique_ptr<game::gameSystem> gs;
};

TEST_F(CombatantModels, AnEnemyStandsInItsSlotWithItsShadowUnlessTwoByTwo) {
  enemy(13, 1);
  enemy(9, 7, 6);
  const ObjectId m0 = obj(8);
  ASSERT_NE(m0, 0) << "enemy 0's model in slot 8";
  ASSERT_NE(obj(44), 0) << "its shadow in slot 44";
  EXPECT_EQ(scene().parent(obj(44)), scene().find(m0, "shadow")) << "hung under the model's shadow node";
  EXPECT_NE(obj(9), 0) << "the 2 x 2 enemy's model";
  EXPECT_EQ(obj(45), 0) << "but no shadow";
  EXPECT_TRUE(scene().clip_playing(m0, "wait")) << "standing";
  EXPECT_EQ(app().btl_chr_ptn[0], game::kBtlEmyPtnBase + 23);
  EXPECT_EQ(app().btl_chr_ptn[1], game::kBtlEmyPtnBase + 24);
}

TEST_F(CombatantModels, TheShortcutAndTheRetryLeaveModelsAlone) {
  // Has to be set before the enemy is registered, as registration is what skips the loading.
  app().btl_short_cut_num = 16;
  enemy(13, 1);
  EXPECT_EQ(obj(8), 0);
  EXPECT_EQ(obj(44), 0);
  EXPECT_EQ(app().mst_img_tbl[0], -1);

  app().btl_short_cut_num = 0;
  app().btl_retry_flg = 1;
  // This is the second enemy, so its shadow would be in slot 45.
  enemy(10, 1);
  EXPECT_EQ(obj(45), 0) << "a retried battle gives no new shadow";
}

TEST_F(CombatantModels, AFadeShowsItsStepsAndHidesTheModelAtZero) {
  enemy(13, 1);
  const ObjectId m = obj(8);
  ASSERT_NE(m, 0);
  // From 100 to 0 in 4 steps takes five frames, because the first one shows the start: step i has
  // the opacity 1 - i / 4.
  game::btl_chr_alpha_req_set(app(), 0, 0, 4, 0);
  const std::vector<float> want{1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
  for (size_t i = 0; i < want.size(); ++i) {
    frame();
    EXPECT_FLOAT_EQ(alpha_of(m), want[i]) << "step " << i;
  }
  EXPECT_EQ(app().btl_chr_alpha[0], 0);
  EXPECT_FLOAT_EQ(scene().position(m).y, 7.0f) << "lifted out of view";

  // A time of 0 reaches the target in a single frame, and the model comes down again with it.
  game::btl_chr_alpha_req_set(app(), 0, 100, 0, 0);
  frame();
  EXPECT_FLOAT_EQ(alpha_of(m), 1.0f);
  EXPECT_FLOAT_EQ(scene().position(m).y, 0.0f) << "back on the ground";
}

TEST_F(CombatantModels, ASizeChangeShowsEachStepThenMovesTheBase) {
  enemy(13, 1);
  const ObjectId m = obj(8);
  ASSERT_NE(m, 0);
  // From 100 % to 70 % in 70 steps is 0.3 / 70, about 0.004286, a step. The first frame shows 1.0,
  // the second 0.995714, step 69 is 0.704286, and the seventy-first frame lands on 0.7.
  game::btl_chr_scale_req_set(app(), 0, 70, 70, 0);
  frame();
  EXPECT_FLOAT_EQ(scene().local_scale(m).x, 1.0f);
  frame();
  EXPECT_NEAR(scene().local_scale(m).x, 0.995714f, 1e-5f);
  for (int i = 2; i < 70; ++i) frame();
  EXPECT_NEAR(scene().local_scale(m).x, 0.704286f, 1e-5f);
  EXPECT_NEAR(scene().local_scale(m).z, 0.704286f, 1e-5f);
  frame();
  EXPECT_NEAR(scene().local_scale(m).y, 0.7f, 1e-6f);
  EXPECT_NEAR(app().btl_chr_scale[0][2], 0.7f, 1e-6f);
}

TEST_F(CombatantModels, AMoveStartsWhereTheModelStands) {
  enemy(13, 1);
  const ObjectId m = obj(8);
  ASSERT_NE(m, 0);
  // The model is moved behind the battle data's back; the request must start from -4 and not from
  // a stored position.
  scene().set_position(m, {-4, 1, 2});
  game::btl_chr_trans_req_set(app(), 0, {6, 1, 2}, 20.0f, 10, 0);
  frame();
  EXPECT_FLOAT_EQ(scene().position(m).x, -4.0f);
  frame();
  // After one of ten steps the model has covered 1.5 of the 10 units, more than an even tenth: the
  // move is eased, quick at first. The stored position follows it.
  EXPECT_NEAR(scene().position(m).x, -2.5f, 1e-5f);
  EXPECT_NEAR(app().btl_chr_def_trans[0].x, -2.5f, 1e-5f);
}

TEST_F(CombatantModels, AShadowMoveTouchesOnlyTheShadow) {
  party_figure();
  const ObjectId m = obj(2);
  const ObjectId s = obj(38);
  ASSERT_NE(m, 0);
  ASSERT_NE(s, 0);
  scene().set_position(m, {-6.7f, 1.4f, 0.1f});
  // Model and stored position agree beforehand, so a shadow move that touched either would show
  // below.
  app().btl_chr_def_trans[0] = {-6.7f, 1.4f, 0.1f};
  const auto before = scene().position(m);
  // The last argument turns the request to the shadow. Two steps need three frames, the first
  // being the start.
  game::btl_chr_trans_req_set_sub(app(), 0, {0, -0.1f, 0}, 20.0f, 2, 0, 1);
  for (int i = 0; i < 3; ++i) frame();
  // Measured from the node it hangs under, not from the ground.
  EXPECT_NEAR(scene().local_position(s).y, -0.1f, 1e-6f);
  EXPECT_EQ(scene().position(m).x, before.x);
  EXPECT_EQ(scene().position(m).y, before.y);
  EXPECT_EQ(scene().position(m).z, before.z);
  EXPECT_EQ(app().btl_chr_def_trans[0].x, -6.7f);
  EXPECT_EQ(app().btl_chr_def_trans[0].y, 1.4f);
}

TEST_F(CombatantModels, ATurnEasesAndEndsExactlyAtItsTarget) {
  party_figure();
  const ObjectId m = obj(2);
  ASSERT_NE(m, 0);
  // Rotations are compared as quaternions, component by component, so the sign has to match too.
  const auto start = game::platform::euler_rotation(0, 30, 0);
  scene().set_rotation(m, start);
  game::btl_chr_rotate_req_set(app(), 0, {0, 180, 0}, 3, 0);
  const auto target = game::platform::euler_rotation(0, 180, 0);
  frame();
  auto r = scene().rotation(m);
  EXPECT_NEAR(r.y, start.y, 1e-5f) << "the first step shows the start";
  EXPECT_NEAR(r.w, start.w, 1e-5f);
  frame();
  frame();
  r = scene().rotation(m);
  // Three frames are start, step 1 and step 2 of 3; the target must not be reached before the
  // fourth.
  EXPECT_GT(std::abs(r.w - target.w) + std::abs(r.y - target.y), 1e-4f) << "nearly there, not yet";
  frame();
  r = scene().rotation(m);
  EXPECT_FLOAT_EQ(r.x, target.x);
  EXPECT_FLOAT_EQ(r.y, target.y);
  EXPECT_FLOAT_EQ(r.z, target.z);
  EXPECT_FLOAT_EQ(r.w, target.w);
  // The request's slot is free again once the turn is done.
  EXPECT_EQ(app().btl_chr_rotate_req[0][0], -1);
}

TEST_F(CombatantModels, APartySlotWithoutACharacterMovesNoModel) {
  party_figure();
  const ObjectId m = obj(2);
  ASSERT_NE(m, 0);
  scene().set_position(m, {1, 2, 3});
  // Changed after the figure was loaded: the model of character 2 is still in the scene, but
  // combatant 0 no longer leads to it. With times of 0, a request that did reach it would show in
  // the one frame below.
  app().scr_hensu[sv::kPartyOrder] = 8;  // no character
  game::btl_chr_trans_req_set(app(), 0, {9, 9, 9}, 20.0f, 0, 0);
  game::btl_chr_scale_req_set(app(), 0, 50, 0, 0);
  game::btl_chr_rotate_req_set(app(), 0, {0, 90, 0}, 0, 0);
  frame();
  EXPECT_EQ(scene().position(m).x, 1.0f);
  EXPECT_EQ(scene().local_scale(m).x, 1.0f);
}

}  // namespace
