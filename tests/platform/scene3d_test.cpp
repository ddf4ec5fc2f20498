// The 3D scene: the tree of an instance, parenting, transforms, materials,
// layers and the draw list, and the clip player.
#include "platform/scene3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"

namespace game::platform {
namespace {

using test_models::add_node;
using test_models::add_quad;

// Room for float rounding in positions and weights. Checks that follow many steps pass a wider
// 1e-3 where the error has grown.
constexpr float kEps = 1e-4f;

// Turns v by q, which must have length 1, or the result is scaled as well. For 90 degrees about z,
// q is (0, 0, 0.707, 0.707): with v = (1, 0, 0) the first two terms vanish and 2 * s * cross
// leaves (0, 1, 0).
V3 rotate(const Rot& q, V3 v) {
  // v' = q v q*, written out.
  const float ux = q.x, uy = q.y, uz = q.z, s = q.w;
  const float dot_uv = ux * v.x + uy * v.y + uz * v.z;
  const float dot_uu = ux * ux + uy * uy + uz * uz;
  const V3 cross{uy * v.z - uz * v.y, uz * v.x - ux * v.z, ux * v.y - uy * v.x};
  return {2 * dot_uv * ux + (s * s - dot_uu) * v.x + 2 * s * cross.x,
          2 * dot_uv * uy + (s * s - dot_uu) * v.y + 2 * s * cross.y,
          2 * dot_uv * uz + (s * s - dot_uu) * v.z + 2 * s * cross.z};
}

void expect_near(V3 a, V3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// q and -q are the same turn, so the sign of the dot product is dropped. For unit rotations the
// product is the cosine of half the angle between them, which is 1 when they agree.
void expect_same_rotation(Rot a, Rot b) {
  const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  EXPECT_NEAR(d, 1.0f, 1e-4f);
}

// ------------------------------------------------------------ rotations

TEST(SceneRotations, EulerTurnsZThenXThenY) {
  // z 90 takes +x to +y, x 90 then takes +y to +z; y 0 leaves it.
  expect_near(rotate(euler_rotation(90, 0, 90), {1, 0, 0}), {0, 0, 1});
  // y 90 takes +x to -z (a turn about y, right-handed).
  expect_near(rotate(euler_rotation(0, 90, 0), {1, 0, 0}), {0, 0, -1});
  // The battle camera's half turn about y.
  expect_near(rotate(euler_rotation(0, 180, 0), {0, 0, 1}), {0, 0, -1});
}

TEST(SceneRotations, MultiplyAppliesTheFirstThenTheSecond) {
  // The two turns do not commute, so the order shows: a takes +x to +y and b takes that on to +z.
  // The other way round, b would leave +x alone and a would end at +y.
  const Rot a = euler_rotation(0, 0, 90), b = euler_rotation(90, 0, 0);
  expect_near(rotate(rot_multiply(a, b), {1, 0, 0}), rotate(b, rotate(a, {1, 0, 0})));
}

TEST(SceneRotations, NlerpTakesTheShortWayAndStaysUnit) {
  const Rot a{}, b = euler_rotation(0, 90, 0);
  // The same turn as b with its signs flipped, which makes its dot product with a negative. Mixed
  // without flipping back, the halfway point would be a turn of 135 degrees the other way instead
  // of 45.
  const Rot neg_b{-b.x, -b.y, -b.z, -b.w};
  const Rot half = rot_nlerp(a, neg_b, 0.5f);
  expect_same_rotation(half, euler_rotation(0, 45, 0));
  // The plain average of the two has a squared length of about 0.85, so this holds only if the
  // result is scaled back to length 1.
  EXPECT_NEAR(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w, 1.0f, 1e-5f);
}

// The suffix may stand on either side, both or neither, but counts only at the very end: a blank
// after it makes it part of the name. The rest must match whole, so "cha00_a2" is not "cha00_a".
TEST(SceneMaterials, NamesMatchWithOrWithoutTheInstanceSuffix) {
  EXPECT_TRUE(material_name_is("cha00_a (Instance)", "cha00_a"));
  EXPECT_TRUE(material_name_is("cha00_a", "cha00_a (Instance)"));
  EXPECT_TRUE(material_name_is("shadow (Instance)", "shadow (Instance)"));
  EXPECT_FALSE(material_name_is("cha00_a (Instance)", "cha00_b"));
  EXPECT_FALSE(material_name_is("cha00_a2", "cha00_a"));
  EXPECT_FALSE(material_name_is("cha00_a (Instance) ", "cha00_a"));
}

// ------------------------------------------------------------ the graph

class SceneGraph : public ::testing::Test {
 protected:
  // Declared before the scene, which takes its address. Members are destroyed in reverse order, so
  // the renderer also outlives the scene.
  HeadlessRenderer renderer;
  Scene3D scene{&renderer};
};

TEST_F(SceneGraph, FindVisitsTheRootFirstThenDepthFirstInTheModelsOrder) {
  ModelData d;
  const int a = add_node(d, "a", -1);
  const int b = add_node(d, "b", a);
  add_node(d, "x", a);                 // a's second child
  const int bx = add_node(d, "x", b);  // under the first child: found first
  add_node(d, "top", -1);              // a second root
  (void)bx;
  const ObjectId root = scene.instantiate(scene.add_model(d));
  ASSERT_NE(root, 0);
  // Nodes without a parent do not stand alone: they hang from one extra object made for the
  // instance, whose handle instantiate returns. That makes five nodes and one root.
  EXPECT_EQ(scene.object_count(), 6u);  // the instance's root and five nodes
  const ObjectId found = scene.find(root, "x");
  ASSERT_NE(found, 0);
  // Two nodes are called "x", and their parents tell them apart. A search level by level would
  // meet the second child of a first and return the one whose parent is a.
  EXPECT_EQ(scene.parent(found), scene.find(root, "b"));
  EXPECT_EQ(scene.find(found, "x"), found);  // the root of the search first
  EXPECT_EQ(scene.parent(scene.find(root, "top")), root);
  EXPECT_EQ(scene.find(root, "none"), 0);
  EXPECT_EQ(scene.find(scene.find(root, "b"), "top"), 0);  // only inside the tree
}

TEST_F(SceneGraph, AShadowHungUnderANamedNodeMovesAndGoesWithItsOwner) {
  const ObjectId fig = scene.instantiate(scene.add_model(test_models::figure()));
  const ObjectId sh = scene.instantiate(scene.add_model(test_models::shadow()));
  const ObjectId hook = scene.find(fig, "shadow");
  ASSERT_NE(hook, 0);
  scene.set_local_position(sh, {0.5f, 0, 0});
  // Attaching keeps the local values and not the place in the world, so the 0.5 set beforehand now
  // counts from the hook.
  scene.attach(sh, hook);
  EXPECT_EQ(scene.parent(sh), hook);
  expect_near(scene.local_position(sh), {0.5f, 0, 0});  // kept
  scene.set_position(fig, {-5, 0, 2});
  scene.set_local_scale(fig, {2, 2, 2});
  // The owner's scale applies to the offset before its position is added: -5 + 2 * 0.5 = -4.
  expect_near(scene.position(sh), {-4, 0, 2});
  // A tree cannot go under itself.
  scene.attach(fig, sh);
  // The shadow already hangs below the figure, so the call would close a loop. It is refused and
  // the figure keeps parent 0, which means none.
  EXPECT_EQ(scene.parent(fig), 0);
  // Destroying an object takes everything below it along, including the shadow that came from
  // another model. Nothing is left to count or to draw.
  scene.destroy(fig);
  EXPECT_FALSE(scene.exists(sh));
  EXPECT_FALSE(scene.exists(hook));
  EXPECT_EQ(scene.object_count(), 0u);
  EXPECT_TRUE(scene.draw_list().empty());
}

TEST_F(SceneGraph, StaleHandlesAreMissingAndNeverComeBack) {
  const ModelId m = scene.add_model(test_models::monster());
  const ObjectId first = scene.instantiate(m);
  const ObjectId arm = scene.find(first, "arm");
  scene.destroy(first);
  const ObjectId second = scene.instantiate(m);
  // Made from the same model straight after the first was destroyed, when reuse of handles would
  // be likeliest. Both the root and the arm must get new ones, or an old handle would reach the
  // new instance.
  EXPECT_NE(second, first);
  EXPECT_NE(scene.find(second, "arm"), arm);
  EXPECT_FALSE(scene.exists(arm));
  // Calls on a destroyed object do nothing, and questions about it get an empty answer. Callers
  // may therefore hold a handle longer than its object lives.
  scene.set_position(arm, {1, 1, 1});
  scene.play(arm, "wait");
  EXPECT_EQ(scene.material_count(arm), 0);
  EXPECT_FALSE(scene.has_clip(arm, "wait"));
  EXPECT_EQ(scene.instantiate(9999), 0);
}

TEST_F(SceneGraph, WorldSettersLandWhereAskedUnderAMovedTurnedScaledParent) {
  const ObjectId parent = scene.instantiate(scene.add_model(test_models::figure()));
  const ObjectId child = scene.find(parent, "shadow");
  scene.set_position(parent, {1, 2, 3});
  scene.set_rotation(parent, euler_rotation(0, 90, 0));
  scene.set_local_scale(parent, {2, 2, 2});
  // The setter has to undo the parent. The offset (-6.2, -1.6, 9) is halved by the scale to (-3.1,
  // -0.8, 4.5), and the turn back by 90 degrees makes the local position (-4.5, -0.8, -3.1).
  scene.set_position(child, {-5.2f, 0.4f, 12});
  expect_near(scene.position(child), {-5.2f, 0.4f, 12});
  // The local position is the world offset turned back and scaled down.
  expect_near(scene.local_position(child), rotate(euler_rotation(0, -90, 0), {-3.1f, -0.8f, 4.5f}));
  const Rot want = euler_rotation(30, 10, -20);
  scene.set_rotation(child, want);
  expect_same_rotation(scene.rotation(child), want);
  // A world rotation is the local one followed by the parent's. The local one is therefore the
  // wanted turn followed by the parent's inverse, in the argument order of rot_multiply.
  expect_same_rotation(scene.local_rotation(child), rot_multiply(want, euler_rotation(0, -90, 0)));
  // Moving the parent carries the child.
  scene.set_position(parent, {2, 2, 3});
  expect_near(scene.position(child), {-4.2f, 0.4f, 12});
  // Under a parent scaled to nothing there is no such point: nothing changes.
  scene.set_local_scale(parent, {0, 0, 0});
  // The local position is compared because under a zero scale the child sits at the parent's place
  // whatever its local position is, so the world position could not show a change.
  const V3 before = scene.local_position(child);
  scene.set_position(child, {7, 7, 7});
  expect_near(scene.local_position(child), before);
}

TEST_F(SceneGraph, MaterialsAreTheInstancesOwnInTheTreesOrder) {
  const ModelId m = scene.add_model(test_models::figure());
  // Two instances of one model, so that a change to a which reached the shared model would show in
  // b.
  const ObjectId a = scene.instantiate(m), b = scene.instantiate(m);
  ASSERT_EQ(scene.material_count(a), 2);
  EXPECT_EQ(scene.material(a, 0).name, "cha00_a (Instance)");
  EXPECT_EQ(scene.material(a, 1).name, "cha00_b (Instance)");
  EXPECT_FLOAT_EQ(scene.material(a, 1).colour.a, 0.5f);
  const TextureId tex = scene.material(a, 0).texture;
  EXPECT_NE(tex, 0);
  EXPECT_EQ(scene.material(a, 1).texture, tex);  // one picture, one texture

  scene.set_uv(a, 1, 0.33f, 0, 1, 1);
  // Index -1 means all materials of the instance. Green starts at 1, so finding 0 in both shows
  // that both were written.
  scene.set_colour(a, -1, {1, 0, 0, 1});
  // The id is stored as given. Material 1 and the other instance go on using the model's own
  // texture.
  scene.set_texture(a, 0, 77);
  EXPECT_FLOAT_EQ(scene.material(a, 1).uv_offset[0], 0.33f);
  EXPECT_FLOAT_EQ(scene.material(a, 0).uv_offset[0], 0);
  EXPECT_FLOAT_EQ(scene.material(a, 0).colour.g, 0);
  EXPECT_FLOAT_EQ(scene.material(a, 1).colour.g, 0);
  EXPECT_EQ(scene.material(a, 0).texture, 77);
  // The other instance is untouched.
  EXPECT_FLOAT_EQ(scene.material(b, 0).colour.g, 1);
  EXPECT_EQ(scene.material(b, 0).texture, tex);
  EXPECT_FLOAT_EQ(scene.material(b, 1).uv_offset[0], 0);
  // An attached shadow's material follows its owner's in the order.
  const ObjectId sh = scene.instantiate(scene.add_model(test_models::shadow()));
  scene.attach(sh, scene.find(a, "shadow"));
  // Indices run over the whole tree below the object: the figure's two come first, then the
  // shadow's as number 2. Attaching something can thus shift the numbers of materials that follow
  // it in the tree.
  ASSERT_EQ(scene.material_count(a), 3);
  EXPECT_TRUE(material_name_is(scene.material(a, 2).name, "shadow"));
  EXPECT_EQ(scene.material(a, 3).name, "");  // past the end: nothing
}

// Layer counts before queue, and queue before order of creation. o[3] comes first for its layer 1
// despite queue 9. In layer 3, o[1] and o[2] share queue 0 and keep the order they were made in,
// and o[0] with queue 2 comes last.
TEST_F(SceneGraph, DrawListSortsByLayerQueueAndOrderAndLeavesOutTheHiddenLayer) {
  const ModelId m = scene.add_model(test_models::shadow());
  ObjectId o[5];
  for (auto& x : o) x = scene.instantiate(m);
  scene.set_layer(o[0], 3);
  scene.set_queue(o[0], -1, 2);
  scene.set_layer(o[1], 3);
  scene.set_queue(o[1], -1, 0);
  scene.set_layer(o[2], 3);
  scene.set_queue(o[2], -1, 0);
  scene.set_layer(o[3], 1);
  scene.set_queue(o[3], -1, 9);
  scene.set_layer(o[4], kSceneHiddenLayer);
  // A layer out of range is ignored and not clamped, so the object stays hidden and the list has
  // four entries for five instances.
  scene.set_layer(o[4], 99);  // no such layer: nothing
  EXPECT_EQ(scene.layer(o[4]), kSceneHiddenLayer);
  const auto list = scene.draw_list();
  ASSERT_EQ(list.size(), 4u);
  const ObjectId want[] = {o[3], o[1], o[2], o[0]};
  // What is drawn is the node that holds the triangles, one level below the instance's root, hence
  // the step up to the parent.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(scene.parent(list[i].object), want[i]) << i;
  EXPECT_NE(list[0].primitive, nullptr);
  EXPECT_EQ(list[0].primitive->indices.size(), 6u);
  // Instances of one model share its primitive and so its key, whatever their own layer and queue
  // are.
  EXPECT_EQ(list[1].primitive_key, list[2].primitive_key);  // the template's triangles
}

TEST_F(SceneGraph, ANegativeScaleDrawsMirrored) {
  const ObjectId o = scene.instantiate(scene.add_model(test_models::shadow()));
  scene.set_position(o, {1, 2, 3});
  EXPECT_FALSE(scene.draw_list()[0].mirrored);
  // An odd number of negative axes turns the triangles' winding around, and the flag reports that.
  // Two negative axes cancel out, as the last check shows.
  scene.set_local_scale(o, {1, 1, -1});
  const SceneDraw d = scene.draw_list()[0];
  EXPECT_TRUE(d.mirrored);
  // The matrix is stored column by column: 0, 5 and 10 hold the scale of an unturned object, and
  // 12 to 14 hold its position.
  EXPECT_FLOAT_EQ(d.world[10], -1);
  EXPECT_FLOAT_EQ(d.world[12], 1);
  EXPECT_FLOAT_EQ(d.world[13], 2);
  EXPECT_FLOAT_EQ(d.world[14], 3);
  scene.set_local_scale(o, {-1, 1, -1});  // two mirrors make a turn
  EXPECT_FALSE(scene.draw_list()[0].mirrored);
}

TEST_F(SceneGraph, AReleasedTemplateStillDrawsUntilItsLastInstanceGoes) {
  const int textures_before = renderer.texture_count();
  const ModelId m = scene.add_model(test_models::figure());
  ASSERT_EQ(renderer.texture_count(), textures_before + 1);
  // Relies on the headless renderer numbering its textures upwards from 1, so that the newest
  // one's id equals the count.
  const TextureId tex = static_cast<TextureId>(renderer.texture_count());
  const ObjectId o = scene.instantiate(m);
  // Releasing ends only the making of new instances. The template's data stays as long as a living
  // instance draws from it.
  scene.release_model(m);
  EXPECT_FALSE(scene.model_loaded(m));
  EXPECT_EQ(scene.instantiate(m), 0);
  // The sweep frees released templates that no instance uses any more. This one is still in use,
  // so its texture and both draws remain.
  scene.release_unreferenced();
  EXPECT_TRUE(renderer.texture(tex)->alive);
  EXPECT_EQ(scene.draw_list().size(), 2u);
  scene.destroy(o);
  EXPECT_TRUE(renderer.texture(tex)->alive);  // until the release
  // Destroying the last instance frees nothing by itself. It takes this second sweep to let the
  // texture go.
  scene.release_unreferenced();
  EXPECT_FALSE(renderer.texture(tex)->alive);
}

TEST_F(SceneGraph, ModelsThatDoNotHoldTogetherAreRefused) {
  // Each call changes a fresh monster in one respect. The untouched monster is accepted first, so
  // a refusal can only come from the change.
  auto broken = [](auto change) {
    ModelData d = test_models::monster();
    change(d);
    return d;
  };
  EXPECT_NE(scene.add_model(test_models::monster()), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.primitives[0].indices[0] = 4; })), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.primitives[0].material = 5; })), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.nodes[1].parent = 2; })), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) {
    // The case above changes only a parent. Here the child list is changed with it, so both
    // directions of the link agree and the loop is what remains to be found.
    d.nodes[0].parent = 1;  // a loop of parents
    d.nodes[1].children.push_back(0);
  })),
            0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.clips[0].channels[0].node = 7; })), 0);
  // One value fewer than the channel's times need. In the next case the times run backwards, which
  // would leave no span to interpolate in.
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.clips[0].channels[0].values.pop_back(); })), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.clips[0].channels[0].times = {1, 0}; })), 0);
  EXPECT_EQ(scene.add_model(broken([](ModelData& d) { d.materials[0].texture = 1; })), 0);
}

// ------------------------------------------------------------ the clips

class SceneClips : public ::testing::Test {
 protected:
  // The handles are looked up once. They stay good for the whole test because nothing here
  // destroys the instance.
  void SetUp() override {
    mon = scene.instantiate(scene.add_model(test_models::monster()));
    arm = scene.find(mon, "arm");
    body = scene.find(mon, "body");
  }
  // Moves the clips on by n frames of a thirtieth of a second: 3 steps are 0.1 s and 15 are half a
  // second.
  void steps(int n) {
    for (int i = 0; i < n; ++i) scene.step(1.0f / 30);
  }
  // Made without a renderer, since playing clips needs none.
  Scene3D scene;
  ObjectId mon = 0, arm = 0, body = 0;
};

// What can be seen of a monster instance: its objects, materials, clips and
// what it draws.
std::string monster_picture(Scene3D& scene, ObjectId mon) {
  std::ostringstream s;
  for (const char* name : {"body", "arm", "shadow"}) {
    const ObjectId o = scene.find(mon, name);
    const V3 p = scene.local_position(o), sc = scene.local_scale(o);
    const Rot q = scene.local_rotation(o);
    s << name << " at " << p.x << " " << p.y << " " << p.z << " turn " << q.x << " " << q.y << " " << q.z
      << " " << q.w << " scale " << sc.x << " " << sc.y << " " << sc.z << " layer " << scene.layer(o) << "\n";
  }
  for (int i = 0; i < scene.material_count(mon); ++i) {
    const MaterialState m = scene.material(mon, i);
    s << "material " << m.name << " " << m.texture << " " << m.colour.g << " " << m.uv_offset[0] << " "
      << m.uv_scale[0] << " " << m.queue << "\n";
  }
  for (const char* clip : {"wait", "act00", "act01"})
    s << clip << " " << scene.clip_time(mon, clip) << " " << scene.clip_weight(mon, clip) << " "
      << scene.clip_playing(mon, clip) << "\n";
  // The draw list covers the whole scene and not just this instance, so the two pictures compare
  // fairly only while the monster is the sole instance in each scene.
  for (const SceneDraw& d : scene.draw_list())
    s << "draw " << d.layer << " " << d.queue << " " << d.world[13] << " " << d.world[0] << " "
      << d.primitive_key << "\n";
  return s.str();
}

TEST(SceneReuse, AnInstanceMadeWhereOthersWentStartsAsFreshAsInANewScene) {
  Scene3D again, fresh;
  for (Scene3D* s : {&again, &fresh}) {
    // Both scenes add the models in the same order. That fixes the ids 1 and 2 used below and
    // makes the primitive keys in the pictures comparable.
    ASSERT_EQ(s->add_model(test_models::monster()), 1);
    ASSERT_EQ(s->add_model(test_models::figure()), 2);
  }
  // Instances of both models, changed in every way the game may change them,
  // then destroyed.
  const ObjectId old = again.instantiate(1), fig = again.instantiate(2);
  again.play(old, "wait");
  again.set_clip_layer(old, "act00", 1);
  again.set_clip_loop(old, "act00", true);
  again.blend(old, "act00", 0.5f);
  // Stops in the middle of the blend, so the old instance goes away with clips playing, a weight
  // on its way and times that are not zero.
  again.step(0.4f);
  again.set_colour(old, -1, {1, 0, 0, 1});
  again.set_uv(old, 1, 0.5f, 0.5f, 2, 2);
  again.set_queue(old, -1, 200);
  again.set_layer(old, kSceneHiddenLayer);
  again.set_local_scale(again.find(old, "body"), {3, 3, 3});
  // Moves a node of one instance into the other. Destroying the figure must then leave that node
  // alone, and destroying the monster must take it, or the count below would not be 0.
  again.attach(again.find(fig, "shadow"), again.find(old, "arm"));
  again.destroy(fig);
  again.destroy(old);
  ASSERT_EQ(again.object_count(), 0u);
  const ObjectId a = again.instantiate(1), f = fresh.instantiate(1);
  EXPECT_GT(a, old) << "new handles";
  EXPECT_EQ(again.object_count(), fresh.object_count());
  EXPECT_EQ(monster_picture(again, a), monster_picture(fresh, f));
  for (Scene3D* s : {&again, &fresh}) {
    // Both instances get the same calls in the same order. A queue, time or weight left over from
    // the old instance would make them part during the steps.
    s->queue(s == &again ? a : f, "act00");
    s->play(s == &again ? a : f, "wait");
  }
  // 40 steps are 1.33 s, long enough to carry "wait" past its end at 1 s and round again.
  // Comparing after each step names the first one that differs.
  for (int i = 0; i < 40; ++i) {
    again.step(1.0f / 30);
    fresh.step(1.0f / 30);
    ASSERT_EQ(monster_picture(again, a), monster_picture(fresh, f)) << "step " << i;
  }
}

TEST_F(SceneClips, ClipsMoveOnlyWithSteps) {
  EXPECT_TRUE(scene.has_clip(arm, "wait"));  // any object of the instance names its clips
  EXPECT_FLOAT_EQ(scene.clip_length(mon, "act00"), 0.5f);
  scene.play(mon, "wait");
  EXPECT_TRUE(scene.clip_playing(mon, "wait"));
  expect_near(scene.local_position(arm), {0, 0, 0});
  // "wait" lifts the arm by 3 units a second, so 0.1 s brings it to 0.3.
  steps(3);
  EXPECT_NEAR(scene.clip_time(mon, "wait"), 0.1f, kEps);
  expect_near(scene.local_position(arm), {0, 0.3f, 0});
  scene.play(mon, "nothing");  // unknown: nothing changes
  EXPECT_TRUE(scene.clip_playing(mon, "wait"));
}

TEST_F(SceneClips, ALoopingClipWrapsAndAOnceClipStopsHoldingItsLastPose) {
  scene.play(mon, "wait");
  // The clip is 1 s long, so 1.1 s wraps to 0.1. The arm moves three times as fast as the clock,
  // which also triples the rounding error of 33 steps; hence the wider tolerance.
  steps(33);  // 1.1 s
  EXPECT_NEAR(scene.clip_time(mon, "wait"), 0.1f, kEps);
  expect_near(scene.local_position(arm), {0, 0.3f, 0}, 1e-3f);

  // Playing a clip stops the others on its layer, here "wait".
  scene.play(mon, "act01");
  EXPECT_FALSE(scene.clip_playing(mon, "wait"));
  steps(30);  // reaches its end at 1 s
  EXPECT_FALSE(scene.clip_playing(mon, "act01"));
  // A finished clip goes back to time 0 but does not pose the node again, so the scale of its last
  // moment stays, also through the steps that follow.
  EXPECT_FLOAT_EQ(scene.clip_time(mon, "act01"), 0);
  expect_near(scene.local_scale(body), {2, 2, 2});
  steps(5);
  expect_near(scene.local_scale(body), {2, 2, 2});
  // The looping mark can be changed per instance.
  scene.set_clip_loop(mon, "act01", true);
  scene.play(mon, "act01");
  // 1.2 s into a clip of 1 s: now that it loops, it goes on at 0.2 instead of stopping.
  steps(36);
  EXPECT_TRUE(scene.clip_playing(mon, "act01"));
  EXPECT_NEAR(scene.clip_time(mon, "act01"), 0.2f, 1e-3f);
}

TEST_F(SceneClips, AQueuedClipStartsWhenThePlayingOnesHaveEnded) {
  scene.play(mon, "act00");
  scene.queue(mon, "wait");
  steps(14);  // 0.467 s of 0.5
  EXPECT_TRUE(scene.clip_playing(mon, "act00"));
  EXPECT_FALSE(scene.clip_playing(mon, "wait"));
  // The fifteenth step reaches 0.5 s. It ends "act00" and starts "wait" within the same step, at
  // full weight, so no frame passes without a clip.
  steps(1);
  EXPECT_FALSE(scene.clip_playing(mon, "act00"));
  EXPECT_TRUE(scene.clip_playing(mon, "wait"));
  EXPECT_FLOAT_EQ(scene.clip_weight(mon, "wait"), 1);
  steps(3);
  // The queued clip started from 0 in the step that ended the other, so only the three steps since
  // then count.
  EXPECT_NEAR(scene.clip_time(mon, "wait"), 0.1f, kEps);

  // Behind a looping clip a queued one never starts.
  scene.queue(mon, "act01");
  // Three seconds, or three rounds of "wait". A looping clip never ends, so what waits behind it
  // has to be started by other means.
  steps(90);
  EXPECT_FALSE(scene.clip_playing(mon, "act01"));
}

// Weights move evenly over the 0.2 s: 3 steps are 0.1 s and give 0.5, while 7 or 8 steps pass the
// end and stay at 1. A blend leaves the old clip's weight alone. A cross-fade takes it down to 0
// and stops the clip, but only on the new clip's own layer.
TEST_F(SceneClips, BlendAndCrossFadeMoveWeightsOverTheirTime) {
  struct Case {
    const char* name;
    bool cross;
    int layer_of_new;
    int steps;
    float wait_weight;  // -1: stopped
    float new_weight;
  };
  const Case cases[] = {
      {"blend halfway", false, 0, 3, 1.0f, 0.5f},
      {"blend done", false, 0, 8, 1.0f, 1.0f},
      {"cross-fade halfway", true, 0, 3, 0.5f, 0.5f},
      {"cross-fade done, the old clip stopped", true, 0, 7, -1, 1.0f},
      {"cross-fade on another layer leaves layer 0", true, 1, 7, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so that no weight or layer carries over from the case before.
    Scene3D s;
    const ObjectId o = s.instantiate(s.add_model(test_models::monster()));
    s.set_clip_loop(o, "act01", true);
    s.set_clip_layer(o, "act01", c.layer_of_new);
    s.play(o, "wait");
    if (c.cross) {
      s.cross_fade(o, "act01", 0.2f);
    } else {
      s.blend(o, "act01", 0.2f);
    }
    EXPECT_TRUE(s.clip_playing(o, "act01"));
    for (int i = 0; i < c.steps; ++i) s.step(1.0f / 30);
    EXPECT_NEAR(s.clip_weight(o, "act01"), c.new_weight, 1e-4f);
    if (c.wait_weight < 0) {
      EXPECT_FALSE(s.clip_playing(o, "wait"));
    } else {
      EXPECT_TRUE(s.clip_playing(o, "wait"));
      EXPECT_NEAR(s.clip_weight(o, "wait"), c.wait_weight, 1e-4f);
    }
  }
}

TEST_F(SceneClips, LayerOneOverridesLayerZeroByItsWeight) {
  scene.set_clip_layer(mon, "act00", 1);
  scene.set_clip_loop(mon, "act00", true);
  scene.play(mon, "wait");
  // A time of 0 gives full weight at once. Layer 1 then hides layer 0 for the nodes it moves, so
  // the arm shows x 1 from "act00" and nothing of the 1.5 that "wait" has reached.
  scene.blend(mon, "act00", 0);  // at once
  steps(15);                     // wait at 0.5 s: y 1.5
  expect_near(scene.local_position(arm), {1, 0, 0});
  // Half the weight on layer 1: halfway between the two poses.
  scene.play(mon, "wait");
  // Puts "wait" back to its start, so that the 15 steps below end at 0.5 s again.
  scene.set_clip_time(mon, "wait", 0);
  scene.blend(mon, "act00", 0);
  scene.blend(mon, "act00", 0.5f);  // already at 1: stays
  EXPECT_FLOAT_EQ(scene.clip_weight(mon, "act00"), 1);
  // Blending starts from the weight a clip has, and this one is at 1. Stopping sets it to 0,
  // without which the next blend would have nothing to climb.
  scene.stop(mon, "act00");
  scene.blend(mon, "act00", 1.0f);  // from 0 to 1 over a second
  steps(15);                        // weight 0.5, wait at 0.5 s
  EXPECT_NEAR(scene.clip_weight(mon, "act00"), 0.5f, 1e-4f);
  // The upper pose (1, 0, 0) and the lower (0, 1.5, 0), mixed half and half, give (0.5, 0.75, 0).
  expect_near(scene.local_position(arm), {0.5f, 0.75f, 0}, 1e-3f);
}

TEST_F(SceneClips, RewindStopAndSetTimeWorkOnTheNamedOrDefaultClip) {
  scene.play(mon, "wait");
  steps(6);
  // Rewinding sets only the time back and the clip plays on. The stop at the end of this test also
  // ends the playing and clears the weight.
  scene.rewind(mon, "wait");
  EXPECT_FLOAT_EQ(scene.clip_time(mon, "wait"), 0);
  EXPECT_TRUE(scene.clip_playing(mon, "wait"));
  scene.set_clip_time(mon, "", 0.75f);  // the first clip: "wait"
  EXPECT_FLOAT_EQ(scene.clip_time(mon, "wait"), 0.75f);
  scene.set_clip_time(mon, "", 1.25f);  // looping: wraps
  EXPECT_NEAR(scene.clip_time(mon, "wait"), 0.25f, kEps);
  // The time can be set on a clip that is not playing. Without looping, 9 is held to the clip's
  // length of 0.5, where "wait" above wrapped from 1.25 to 0.25.
  scene.set_clip_time(mon, "act00", 9);  // once: held at its end
  EXPECT_FLOAT_EQ(scene.clip_time(mon, "act00"), 0.5f);
  scene.stop(mon, "wait");
  EXPECT_FALSE(scene.clip_playing(mon, "wait"));
  EXPECT_FLOAT_EQ(scene.clip_time(mon, "wait"), 0);
  EXPECT_FLOAT_EQ(scene.clip_weight(mon, "wait"), 0);
}

// Steps write only the nodes that a playing clip has channels for. "wait" moves the arm alone, so
// the places given to the body and the root last, and the body's scale, which "act01" would
// change, stays 1.
TEST_F(SceneClips, NodesNoPlayingClipMovesKeepWhatTheGameGaveThem) {
  scene.set_local_position(body, {0, 0, 4});
  scene.set_position(mon, {-5, 0, 2});
  scene.play(mon, "wait");
  steps(10);
  expect_near(scene.local_position(body), {0, 0, 4});
  expect_near(scene.position(mon), {-5, 0, 2});
  expect_near(scene.local_scale(body), {1, 1, 1});
  // A stopped clip leaves the arm where it was.
  scene.stop(mon, "wait");
  // There is no return to a rest pose: with no clip playing, nothing writes the arm, and further
  // steps leave it where it stands.
  const V3 arm_at = scene.local_position(arm);
  steps(10);
  expect_near(scene.local_position(arm), arm_at);
}

}  // namespace
}  // namespace game::platform
