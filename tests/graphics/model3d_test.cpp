// The model slots: templates read once and cached by name, the sweep of
// marked slots at the next step, parenting, textures by material name, the
// hide rule, the 3D view's camera with its shake and viewport, and the draw
// order of requested models.
#include "graphics/model3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/draw.h"
#include "graphics/textures.h"
#include "support/model_rig.h"

namespace {

using game::platform::ObjectId;
using game::platform::Rot;
using game::platform::V3;
using test::ModelRig;

constexpr float kEps = 1e-4f;

// `v` turned by the unit quaternion `q`.
V3 turned(const Rot& q, const V3& v) {
  // First t = 2 (q x v), then v + w t + q x t. The short form holds only for a quaternion of
  // length 1; any other length distorts the result.
  const float tx = 2 * (q.y * v.z - q.z * v.y), ty = 2 * (q.z * v.x - q.x * v.z),
              tz = 2 * (q.x * v.y - q.y * v.x);
  return {v.x + q.w * tx + (q.y * tz - q.z * ty), v.y + q.w * ty + (q.z * tx - q.x * tz),
          v.z + q.w * tz + (q.x * ty - q.y * tx)};
}

TEST(ModelSlots, SecondEnemyOfAMonsterInstantiatesTheTemplateCachedInTheFirstSlot) {
  ModelRig r;
  // The argument names a node inside the figure, so looking for "v1" or "v2" in an instance tells
  // which version of the resource it was built from.
  r.model("mon/mon05", test::models::monster("v1"));
  game::fbx_data_read(r.gs(), 8, "mon/mon05");
  // A changed resource shows whether the second load reads it.
  r.model("mon/mon05", test::models::monster("v2"));
  game::fbx_data_read(r.gs(), 9, "mon/mon05");
  ASSERT_NE(r.obj(8), 0);
  ASSERT_NE(r.obj(9), 0);
  EXPECT_NE(r.obj(8), r.obj(9));
  EXPECT_NE(r.scene().find(r.obj(9), "v1"), 0);
  EXPECT_EQ(game::fbx_read_chk(r.gs(), "mon/mon05"), 8);
  // Slot 9 has an instance but no template of its own. The template belongs to the first slot that
  // read the name, which is why the name check answers 8.
  EXPECT_EQ(r.gs().gobj3d_tbl[9], 0);

  // Marking the first enemy drops the shared template at the sweep: the
  // next load reads the resource again.
  game::deleteGameObjectRec(r.gs(), 8);
  EXPECT_TRUE(r.gs().cobj_data_del_flg[8]);
  r.host->gsys.res_unload_req_flg = 0;
  game::deleteGameObject(r.gs(), 0, -1);
  EXPECT_EQ(r.obj(8), 0);
  EXPECT_NE(r.obj(9), 0);  // an instance of a dropped template stays
  EXPECT_EQ(r.host->gsys.res_unload_req_flg, 1);
  EXPECT_EQ(game::fbx_read_chk(r.gs(), "mon/mon05"), -1);
  game::fbx_data_read(r.gs(), 10, "mon/mon05");
  EXPECT_NE(r.scene().find(r.obj(10), "v2"), 0);
  // The slot that read the resource again is now the one that holds the template for this name.
  EXPECT_EQ(game::fbx_read_chk(r.gs(), "mon/mon05"), 10);
}

TEST(ModelSlots, LoadClearsTheSlotsMarksAndAMissingModelKeepsItsInstance) {
  ModelRig r;
  r.model("cha/cha00", test::models::party_figure(0));
  game::fbx_data_read(r.gs(), 0, "cha/cha00");
  const ObjectId first = r.obj(0);
  ASSERT_NE(first, 0);
  auto& gs = r.gs();
  // The marks and counters are filled with values other than their defaults, so that the checks
  // below show the load clearing them even when the model is not found.
  gs.cobj_data_del_flg[0] = true;
  gs.cobj_ani_tim[0] = gs.cobj_ani_st[0] = gs.cobj_ani_stop[0] = 5;
  gs.cobj_ani_loop_flg[0] = true;
  game::fbx_data_read(gs, 0, "cha/missing");
  EXPECT_EQ(r.obj(0), first);
  EXPECT_FALSE(gs.cobj_data_del_flg[0]);
  EXPECT_EQ(gs.cobj_ani_tim[0], 0);
  EXPECT_EQ(gs.cobj_ani_st[0], 0);
  EXPECT_EQ(gs.cobj_ani_stop[0], 0);
  EXPECT_FALSE(gs.cobj_ani_loop_flg[0]);
  // The missing model's load dropped the slot's template, not its instance.
  EXPECT_EQ(gs.gobj3d_tbl[0], 0);
  // With the template gone the old name is out of the cache too, so the next load of cha/cha00
  // into another slot has to read the resource.
  EXPECT_EQ(game::fbx_read_chk(gs, "cha/cha00"), -1);
  EXPECT_TRUE(r.scene().exists(first));
}

TEST(ModelSlots, OnlySlotsBelow52LoadTemplatesAndOutOfRangeSlotsAreIgnored) {
  ModelRig r;
  r.model("cha/shadow", test::models::shadow());
  // Slot 60 may hold an instance but may not read a template. The first try finds none and leaves
  // the slot empty; once slot 36 has read the model, the same call succeeds.
  game::fbx_data_read(r.gs(), 60, "cha/shadow");
  EXPECT_EQ(r.obj(60), 0);
  game::fbx_data_read(r.gs(), 36, "cha/shadow");
  game::fbx_data_read(r.gs(), 60, "cha/shadow");
  EXPECT_NE(r.obj(60), 0);
  // 153 is one past the last model slot. Each call in the loop has to check its slot number before
  // it touches a table.
  for (int bad : {-1, 153, 100000}) {
    game::fbx_data_read(r.gs(), bad, "cha/shadow");
    game::deleteGameObjectRec(r.gs(), bad);
    game::deleteTexRec(r.gs(), bad);
    game::deleteGameObject(r.gs(), bad, 0);
    game::deleteGameObject(r.gs(), bad, 1);
    game::M_postTranslate2(r.gs(), bad, 1, 2, 3);
    EXPECT_EQ(game::model_object(r.gs(), bad), 0);
  }
}

TEST(ModelSlots, SweepTakesMarkedTexturesOf100To152AndMarkedModelsBelow52Only) {
  ModelRig r;
  auto& gs = r.gs();
  r.picture("tex");
  // The numbers sit on both sides of the swept range: 50 and 153 outside it, 100 and 152 its first
  // and last slot.
  for (int t : {50, 100, 152, 153}) game::makeTexture_png(gs, t, "tex");
  for (int t : {50, 100, 152, 153}) game::deleteTexRec(gs, t);
  r.model("cha/shadow", test::models::shadow());
  // Slot 36 comes first because it reads the template; 52 and 152 cannot read one and would stay
  // empty without it.
  for (int s : {36, 51, 52, 152}) game::fbx_data_read(gs, s, "cha/shadow");
  for (int s : {36, 51, 52, 152}) game::deleteGameObjectRec(gs, s);
  game::deleteGameObject(gs, 0, -1);
  EXPECT_NE(gs.tex_tbl[50], 0);
  EXPECT_EQ(gs.tex_tbl[100], 0);
  EXPECT_EQ(gs.tex_tbl[152], 0);
  EXPECT_NE(gs.tex_tbl[153], 0);
  EXPECT_FALSE(gs.cobj_tex_del_flg[100]);
  // A mark outside the swept range is neither acted on nor cleared, so it stays set from sweep to
  // sweep.
  EXPECT_TRUE(gs.cobj_tex_del_flg[50]);
  EXPECT_EQ(r.obj(36), 0);
  EXPECT_EQ(r.obj(51), 0);
  EXPECT_NE(r.obj(52), 0);
  EXPECT_NE(r.obj(152), 0);
  EXPECT_TRUE(gs.cobj_data_del_flg[52]);

  // A sweep with nothing to drop asks for no release.
  r.host->gsys.res_unload_req_flg = 0;
  // The marks on texture 50 and model 52 are still set at this point, but they lie outside the
  // ranges and do not count as something to drop.
  game::deleteGameObject(gs, 0, -1);
  EXPECT_EQ(r.host->gsys.res_unload_req_flg, 0);
}

TEST(ModelSlots, ReleaseOfATemplateOrATextureByMode) {
  ModelRig r;
  auto& gs = r.gs();
  r.model("cha/shadow", test::models::shadow());
  game::fbx_data_read(gs, 40, "cha/shadow");
  gs.cobj_data_del_flg[40] = true;
  // Mode 0 releases the slot's template, mode 1 its texture. Both act at once on the one slot
  // given, clear its mark and ask for unused resources to be released.
  game::deleteGameObject(gs, 40, 0);
  EXPECT_EQ(gs.gobj3d_tbl[40], 0);
  EXPECT_FALSE(gs.cobj_data_del_flg[40]);
  // The freed name is a string of one zero character, not an empty one; a comparison with "" would
  // not match it.
  EXPECT_EQ(gs.keep_read_fbx_name[40], std::string(1, '\0'));
  // Only the template went. The instance made from it stays in the scene, in contrast to the
  // sweep, which removes the object of a marked slot as well.
  EXPECT_NE(r.obj(40), 0);
  EXPECT_EQ(r.host->gsys.res_unload_req_flg, 1);

  r.picture("tex");
  game::makeTexture_png(gs, 120, "tex");
  gs.cobj_tex_del_flg[120] = true;
  r.host->gsys.res_unload_req_flg = 0;
  game::deleteGameObject(gs, 120, 1);
  EXPECT_EQ(gs.tex_tbl[120], 0);
  EXPECT_FALSE(gs.cobj_tex_del_flg[120]);
  EXPECT_EQ(r.host->gsys.res_unload_req_flg, 1);
  // Nothing there: nothing asked.
  r.host->gsys.res_unload_req_flg = 0;
  game::deleteGameObject(gs, 120, 1);
  game::deleteGameObject(gs, 40, 0);
  EXPECT_EQ(r.host->gsys.res_unload_req_flg, 0);
}

TEST(ModelSlots, ShadowHangsUnderTheNamedNodeAndGoesWithItsOwner) {
  ModelRig r;
  r.party_models();
  auto& gs = r.gs();
  game::fbx_data_read(gs, 2, "cha/cha02");
  game::fbx_data_read(gs, 38, "cha/shadow");
  // The shadow gets a position, turn and scale of its own so that the attachment can be seen to
  // discard them: afterwards it sits at the node with scale 1 and no turn.
  game::M_postTranslate2(gs, 38, 5, 5, 5);
  game::M_postRotate2(gs, 38, 0, 90, 0);
  game::M_postScale(gs, 38, 2, 2, 2);
  game::M_postTranslate2(gs, 2, -7, 0.3f, 0.2f);
  game::obj_parent_set(gs, 2, 38, "shadow");
  const ObjectId node = r.scene().find(r.obj(2), "shadow");
  ASSERT_NE(node, 0);
  EXPECT_EQ(r.scene().parent(r.obj(38)), node);
  // This is the position in the world. The shadow's own offset is gone, so it equals the owner's
  // (-7, 0.3, 0.2).
  const V3 p = r.pos(38);
  EXPECT_NEAR(p.x, -7, kEps);
  EXPECT_NEAR(p.y, 0.3f, kEps);
  EXPECT_NEAR(p.z, 0.2f, kEps);
  const V3 s = r.scene().local_scale(r.obj(38));
  EXPECT_EQ(s.x, 1);
  EXPECT_NEAR(r.scene().rotation(r.obj(38)).w, 1, kEps);
  // It moves with its owner.
  game::M_postTranslate2(gs, 2, -8, 0, 0);
  EXPECT_NEAR(r.pos(38).x, -8, kEps);

  // No node of that name: nothing is attached.
  game::fbx_data_read(gs, 39, "cha/shadow");
  game::obj_parent_set(gs, 2, 39, "no_such_node");
  EXPECT_EQ(r.scene().parent(r.obj(39)), 0);

  // The sweep of the owner takes the shadow with it.
  game::deleteGameObjectRec(gs, 2);
  game::deleteGameObject(gs, 0, -1);
  EXPECT_EQ(r.obj(2), 0);
  EXPECT_EQ(r.obj(38), 0);
  EXPECT_NE(r.obj(39), 0);
}

TEST(ModelTextures, MaterialNamesMapToTextureSlots) {
  // Case is ignored, and the name ends at the first space: "Cha03 (Instance)" is looked up as
  // cha03, while " cha03" has nothing before its space. What remains must match completely, so
  // cha033 and cha03_a are unknown. Different names may share a slot, as cha03 and cha06 do.
  const struct {
    const char* name;
    int slot;
  } cases[] = {
      {"cha03", 103}, {"CHA03", 103},      {"cha03 extra", 103}, {"Cha03 (Instance)", 103},
      {"cha06", 103}, {"boss00_1_g", 109}, {"BOSS00_0", 108},    {"W07", 151},
      {"w06_0", 117}, {"boss10", 104},     {"cha03_a", -1},      {"cha0", -1},
      {"", -1},       {" cha03", -1},      {"mon05", -1},        {"cha033", -1},
  };
  // The name is printed in quotes, so a leading space or an empty name can be seen in a failure.
  for (const auto& c : cases) EXPECT_EQ(game::tex_name_to_no(c.name), c.slot) << '"' << c.name << '"';
}

TEST(ModelTextures, SetMaterialGivesEveryMaterialTheSlotOrEachItsOwn) {
  ModelRig r;
  auto& gs = r.gs();
  // By name, cha01 belongs to texture slot 101 and w00_0 to 114. The third material, plain,
  // belongs to none.
  r.model("m", test::models::figure({"cha01", "w00_0", "plain"}));
  r.picture("tex");
  for (int t : {101, 114, 130}) game::makeTexture_png(gs, t, "tex");
  game::fbx_data_read(gs, 3, "m");
  const ObjectId o = r.obj(3);
  // A slot number of 0 or more goes to all the materials of the model; -2 asks for a lookup by
  // each material's name. This first pass also gives "plain" the texture it is seen to keep later.
  game::set_material(gs, 3, 130, 0, 0, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.scene().material(o, i).texture, gs.tex_tbl[130]) << i;
  game::set_material(gs, 3, -2, 0, 0, 0);
  EXPECT_EQ(r.scene().material(o, 0).texture, gs.tex_tbl[101]);
  EXPECT_EQ(r.scene().material(o, 1).texture, gs.tex_tbl[114]);
  EXPECT_EQ(r.scene().material(o, 2).texture,
            gs.tex_tbl[130]);  // a name the game does not know keeps its own
  // Slots outside the table and empty model slots change nothing.
  game::set_material(gs, 3, 200, 0, 0, 0);
  game::set_material(gs, 3, -1, 0, 0, 0);
  game::set_material(gs, 4, 130, 0, 0, 0);
  EXPECT_EQ(r.scene().material(o, 0).texture, gs.tex_tbl[101]);
}

TEST(ModelTransforms, RotationTurnsFurtherAboutTheModelsOwnAxes) {
  ModelRig r;
  auto& gs = r.gs();
  r.model("cha/shadow", test::models::shadow());
  game::fbx_data_read(gs, 40, "cha/shadow");
  game::M_postRotate2(gs, 40, 0, 90, 0);
  game::M_postRotate2(gs, 40, 0, 90, 0);
  Rot q = r.scene().local_rotation(r.obj(40));
  // Two quarter turns make a half turn, whose quaternion has y = sin(90) = 1. If the second call
  // replaced the first, y would be 0.707. The sign is dropped because q and -q are the same turn.
  EXPECT_NEAR(std::fabs(q.y), 1, kEps);  // 180 about y
  // Turned 90 about y first, then 90 about its own x: its own y axis ends
  // along world x (about world x it would end along z).
  game::fbx_data_read(gs, 41, "cha/shadow");
  game::M_postRotate2(gs, 41, 0, 90, 0);
  game::M_postRotate2(gs, 41, 90, 0, 0);
  const V3 y_axis = turned(r.scene().local_rotation(r.obj(41)), {0, 1, 0});
  EXPECT_NEAR(y_axis.x, 1, kEps);
  EXPECT_NEAR(y_axis.y, 0, kEps);
  EXPECT_NEAR(y_axis.z, 0, kEps);
}

TEST(ModelColours, HideRuleLiftsAnInvisibleModelAndPutsItBack) {
  ModelRig r;
  r.party_models();
  // Combatant 1 is party member 3, so its model is in slot 3: the colour call takes the place in
  // the battle and not the slot.
  r.party({1, 3});
  auto& gs = r.gs();
  auto& app = r.app();
  app.btl_ply_max = 2;
  game::fbx_data_read(gs, 3, "cha/cha03");
  game::M_postTranslate2(gs, 3, -6.85f, 0.3f, 0.2f);
  // The rule acts on a change between shown and hidden, so the test has to state that the model
  // counts as shown before it is given alpha 0.
  app.btl_chr_alpha_now[1] = 1;
  game::g3d_col_set_chr_sub(gs, app, 1, 0.5f, 0.5f, 0.5f, 0, 0, 0);
  V3 p = r.pos(3);
  EXPECT_NEAR(p.x, -6.85f, kEps);
  // Alpha 0 also moves the model up to height 7, leaving x and z alone.
  EXPECT_NEAR(p.y, 7, kEps);
  EXPECT_NEAR(p.z, 0.2f, kEps);
  EXPECT_EQ(app.btl_chr_alpha_now[1], 0);
  EXPECT_EQ(r.scene().material(r.obj(3), 0).colour.a, 0);
  game::g3d_col_set_chr_sub(gs, app, 1, 1, 1, 1, 0.6f, 0, 0);
  // Coming back into view sets the height to 0, not to the 0.3 it had before it was hidden. A
  // caller that wants another height has to set it afterwards.
  EXPECT_NEAR(r.pos(3).y, 0, kEps);
  EXPECT_EQ(app.btl_chr_alpha_now[1], 0.6f);
  // Shown already: the height is the game's to change.
  game::M_postTranslate2(gs, 3, -6.85f, 0.4f, 0.2f);
  game::g3d_col_set_chr_sub(gs, app, 1, 1, 1, 1, 1, 0, 0);
  EXPECT_NEAR(r.pos(3).y, 0.4f, kEps);
  // The loaders colour only.
  game::g3d_col_set_chr_sub(gs, app, 1, 1, 1, 1, 0, 6, 0);
  EXPECT_NEAR(r.pos(3).y, 0.4f, kEps);
  EXPECT_EQ(app.btl_chr_alpha_now[1], 1);
  EXPECT_EQ(r.scene().material(r.obj(3), 0).colour.a, 0);
}

TEST(ModelColours, EnemyThatShowsThroughTakesHalfItsAlpha) {
  ModelRig r;
  r.model("mon/mon00", test::models::monster());
  auto& gs = r.gs();
  auto& app = r.app();
  // With three party members, combatant 3 is the first enemy in slot 8, so combatant 4 is the one
  // in slot 9.
  app.btl_ply_max = 3;
  game::fbx_data_read(gs, 9, "mon/mon00");
  // Bit 0x400 halves the alpha, 0.8 to 0.4, whatever bit 0 says. With the top bit set as well,
  // which makes the value negative, the full 0.8 stays.
  const struct {
    int32_t flg2;
    float alpha;
  } cases[] = {{0, 0.8f}, {0x400, 0.4f}, {0x401, 0.4f}, {static_cast<int32_t>(0x80000400u), 0.8f}};
  for (const auto& c : cases) {
    app.btl_chr_flg2[4] = c.flg2;
    game::g3d_col_set_chr_sub(gs, app, 4, 1, 1, 1, 0.8f, 0, 0);
    EXPECT_NEAR(r.scene().material(r.obj(9), 0).colour.a, c.alpha, kEps) << c.flg2;
  }
  // Combatants without a model slot are left alone.
  for (int bad : {-1, 11, 9, 10}) game::g3d_col_set_chr_sub(gs, app, bad, 1, 1, 1, 0, 0, 0);
}

TEST(ModelClips, DefaultClipTimeInStepsWrapsWhenLooping) {
  ModelRig r;
  r.model("mon/mon00", test::models::monster());
  auto& gs = r.gs();
  game::fbx_data_read(gs, 8, "mon/mon00");
  // 45 steps at 30 a second are 1.5 s; looping leaves the 0.5 s past the end of the clip. The
  // second call reaches the same time directly with 15 steps and no looping.
  game::M_animate2_sub(gs, 8, 45, 1);  // 1.5 s of a 1 s clip
  EXPECT_NEAR(r.scene().clip_time(r.obj(8), "wait"), 0.5f, kEps);
  game::M_animate2_sub(gs, 8, 15, 0);
  EXPECT_NEAR(r.scene().clip_time(r.obj(8), "wait"), 0.5f, kEps);
  game::M_animate2_sub(gs, 20, 15, 1);  // an empty slot
}

// ------------------------------------------------------------------ 3D view

struct View : ModelRig {
  using ModelRig::ModelRig;
  // A step's 3D view opened as the battle opens it.
  void open() {
    // The order counts: the 2D layer opened first works out the letterbox, and its flush is empty,
    // so the layer number does not advance before the 3D view opens.
    game::req_init(gs());
    game::g2d_req_init(gs(), 1);
    game::req_flush(gs(), 1);
    game::g3d_req_init(gs(), 0, 0, 960, 640, 0.1f, 1000);
  }
  const game::platform::SceneCamera& sent() {
    // Follows the layer that is open now. Read it after open() and before draw3d_end, which moves
    // on to the next layer.
    return renderer().camera(gs().gcam_tbl[gs().cam_layer])->scene_cam;
  }
};

TEST(ModelView, CameraShakesBy0_1ForTwoStepsEachWay) {
  View v;
  v.gs().cam_shake_flg = true;
  v.gs().cam_shake_time = 0;
  const game::Vec3 cam{-5.2f, 0.4f, 12};
  const float want[] = {0.1f, 0.1f, 0, 0, -0.1f, -0.1f, 0, 0, 0.1f};
  for (float dx : want) {
    // The view is opened anew for each offset, as in a real step. The shake counter survives
    // req_init; if a new step reset it, the offset would stay at +0.1.
    v.open();
    game::draw3d_camera2(v.gs(), cam, {}, {0, 1, 0}, 20);
    EXPECT_NEAR(v.sent().position.x - cam.x, dx, kEps);
    EXPECT_NEAR(v.sent().position.y, 0.4f, kEps);
  }
  EXPECT_EQ(v.gs().cam_shake_time, 9);
  v.gs().cam_shake_flg = false;
  v.open();
  game::draw3d_camera2(v.gs(), cam, {}, {0, 1, 0}, 20);
  EXPECT_NEAR(v.sent().position.x, cam.x, kEps);
  EXPECT_EQ(v.gs().cam_shake_time, 9);
}

TEST(ModelView, ViewportCoversTheLogicalScreenCentredOnAnyDisplay) {
  // The 1024x768 display shows 640 * 1024 / 960 = 682.67 of its 768 pixels, hence 0.8889 with
  // 0.0556 above and below. The 2000-wide one shows 1136 pixels, 0.568 of its width, starting at
  // 432 / 2000 = 0.216.
  const struct {
    int w, h;
    float x, y, vw, vh;
  } cases[] = {
      {960, 640, 0, 0, 1, 1},
      {1024, 768, 0, 0.0556f, 1, 0.8889f},
      {1136, 640, 0, 0, 1, 1},
      {2000, 640, 0.216f, 0, 0.568f, 1},
  };
  for (const auto& c : cases) {
    View v(c.w, c.h);
    v.open();
    game::draw3d_camera2(v.gs(), {0, 0, 0}, {}, {0, 1, 0}, 20);
    const auto& cam = v.sent();
    EXPECT_NEAR(cam.view_x, c.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(cam.view_y, c.y, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(cam.view_w, c.vw, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(cam.view_h, c.vh, 1e-3f) << c.w << "x" << c.h;
    // Six world units fill the height whatever the display, so one world unit is 640 / 6 logical
    // units.
    EXPECT_EQ(cam.half_height, 3);
    EXPECT_EQ(cam.cull_mask, 1u << v.gs().cam_layer);
  }
}

TEST(ModelView, ZeroRotationIsNoTurnAndAGivenOneIsKept) {
  View v;
  v.open();
  // The empty braces give a quaternion of four zeros, which is no rotation at all; the renderer
  // receives the identity with w = 1 instead.
  game::draw3d_camera2(v.gs(), {1, 2, 3}, {}, {0, 1, 0}, 33);
  EXPECT_NEAR(v.sent().rotation.w, 1, kEps);
  EXPECT_EQ(v.sent().field_of_view, 33);
  // A quaternion of length 2 is scaled to length 1 and arrives as (0, 1, 0, 0), a half turn about
  // y.
  game::draw3d_camera2(v.gs(), {1, 2, 3}, {0, 2, 0, 0}, {0, 1, 0}, 20);
  EXPECT_NEAR(v.sent().rotation.y, 1, kEps);
  EXPECT_NEAR(v.sent().rotation.w, 0, kEps);
}

TEST(ModelView, RequestedModelsDrawInRequestOrderOnTheOpenLayer) {
  View v;
  v.model("cha/shadow", test::models::shadow());
  for (int s = 36; s < 46; ++s) game::fbx_data_read(v.gs(), s, "cha/shadow");
  v.open();
  const int layer = v.gs().cam_layer;
  // The requests run against the slot order, so a queue number taken from the slot instead of the
  // request would show: slot 45 gets 0 and slot 36 gets 9.
  for (int s = 45; s >= 36; --s) game::g3d_req(v.gs(), v.obj(s));
  game::g3d_req(v.gs(), 0);  // nothing
  for (int s = 36; s < 46; ++s) {
    EXPECT_EQ(v.scene().layer(v.obj(s)), layer);
    EXPECT_EQ(v.scene().material(v.obj(s), 0).queue, 45 - s);
  }
  // The request for object 0 is not counted, so it uses up no queue number.
  EXPECT_EQ(v.gs().g3d_req_cnt, 10);
  // Withdrawing a request moves the model to the hidden layer and its materials to queue 200. The
  // other models keep the numbers they were given.
  game::g3d_del_req(v.gs(), v.obj(40));
  EXPECT_EQ(v.scene().layer(v.obj(40)), game::platform::kSceneHiddenLayer);
  EXPECT_EQ(v.scene().material(v.obj(40), 0).queue, 200);
  // The next layer counts from 0 again.
  game::draw3d_end(v.gs());
  EXPECT_EQ(v.gs().cam_layer, layer + 1);
  EXPECT_EQ(v.gs().g3d_req_cnt, 0);
  game::g3d_req(v.gs(), v.obj(36));
  EXPECT_EQ(v.scene().material(v.obj(36), 0).queue, 0);
}

}  // namespace
