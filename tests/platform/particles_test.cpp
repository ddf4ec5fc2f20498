// The particle simulator: our template text, the step clock, emission and
// the effect behaviours.
#include "platform/particles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/stores.h"

namespace game::platform {
namespace {

// A main effect: root with star2, lasting `dur` seconds, one particle
// living `life` seconds; `extra` goes inside the root.
std::string main_effect(float dur, float life, const std::string& extra = "",
                        const std::string& material = "") {
  // The emitter has a burst of 1 and no rate, so each object makes a single particle and its end
  // is easy to time. The extra text goes in after the root's own fields and has to be whole lines,
  // each with its line break.
  return "particles 1\nobject fx\n  emitter duration " + std::to_string(dur) + " burst 1 lifetime " +
         std::to_string(life) + "\n" + (material.empty() ? "" : "  material " + material + "\n") +
         "  behaviour star2\n" + extra + "end\n";
}

// The emitter lasts only 0.05 s, so the particle's lifetime decides how long the child shows
// anything. The body lines land inside the child, before its end.
std::string child(const std::string& name, float life, const std::string& body = "") {
  return "  object " + name + "\n    emitter duration 0.05 burst 1 lifetime " + std::to_string(life) + "\n" +
         body + "  end\n";
}

// The simulator is given pointers to the scene and the resources beside it. Both are declared
// before it, so they are destroyed after it and outlive it.
struct Rig {
  Scene3D scene;
  MemoryResources res;
  Particles fx{&scene, &res, nullptr};
  EffectLink link;

  // Stores the text and starts it under the same name. Templates are read once and kept, so a test
  // that needs other text should use another name. The check is an EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  ObjectId start(const std::string& name, const std::string& text) {
    res.put_text(ResKind::Effect, name, text);
    const ObjectId o = fx.start(name, link);
    EXPECT_NE(o, 0) << fx.last_error();
    return o;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) fx.step(link);
  }
  // The actor's model has one empty node and no materials, which is enough to follow its layer.
  ObjectId actor() {
    ModelData d;
    d.nodes.push_back({});
    return scene.instantiate(scene.add_model(std::move(d)));
  }
};

TEST(EffectTemplateReader, ReadsTheTreeWithItsFieldsAndDefaults) {
  const std::string text =
      "particles 1\n# a spark\nobject ef012\n  position 0 1 0\n"
      "  emitter duration 0.5 rate 20 burst 3 lifetime 0.4 speed 2 spread 30 size 0.3 colour 1 0.5 0.25 1 "
      "max 50\n"
      "  material efe_28 texture efe/spark colour 1 1 1 0.5\n  sound se_14 volume 0.8 delay 0.1\n"
      "  behaviour star2\n  behaviour SeWait wait 0 0.3 plyspd 2\n"
      "  object shake\n    emitter duration 0.2\n    behaviour PataAni all_koma 8 yoko_koma 4 tate_koma 2\n"
      "  end\n  object flush\n    emitter duration 0.1 awake 0\n    behaviour ObjStalker tag_obj shake\n  "
      "end\nend\n";
  EffectTemplate t;
  std::string why;
  ASSERT_TRUE(read_effect_template(text, t, why)) << why;
  ASSERT_EQ(t.objects.size(), 3u);
  const EffectObjectDef& r = t.objects[0];
  EXPECT_EQ(r.name, "ef012");
  // The tree is kept as a flat list in reading order, with the root at 0. Children and parents are
  // indices into that list, so shake is 1 and flush is 2.
  EXPECT_EQ(r.children, (std::vector<int>{1, 2}));
  EXPECT_FLOAT_EQ(r.position.y, 1);
  EXPECT_FLOAT_EQ(r.emitter.rate, 20);
  EXPECT_EQ(r.emitter.burst, 3);
  EXPECT_FLOAT_EQ(r.emitter.start_colour.b, 0.25f);
  EXPECT_EQ(r.material.name, "efe_28");
  EXPECT_EQ(r.material.texture, "efe/spark");
  ASSERT_TRUE(r.sound.has_value());
  EXPECT_FLOAT_EQ(r.sound->delay, 0.1f);
  EXPECT_TRUE(r.behaviours.star2);
  ASSERT_TRUE(r.behaviours.se_wait.has_value());
  EXPECT_EQ(r.behaviours.se_wait->wait, (std::vector<float>{0, 0.3f}));
  EXPECT_FLOAT_EQ(r.behaviours.se_wait->pro_wait, 99);  // unset: nothing armed
  const EffectObjectDef& s = t.objects[1];
  EXPECT_EQ(s.parent, 0);
  EXPECT_FLOAT_EQ(s.emitter.lifetime, 1);  // default
  ASSERT_TRUE(s.behaviours.pata_ani.has_value());
  EXPECT_EQ(s.behaviours.pata_ani->yoko_koma, 4);
  EXPECT_FLOAT_EQ(s.behaviours.pata_ani->change_koma, 0);
  EXPECT_FALSE(t.objects[2].emitter.play_on_awake);
}

TEST(EffectTemplateReader, RefusesWholeWhatCouldRunForEverOrHasNoCells) {
  // A valid emitter line, shared so that a case is refused for the fault it names and not for a
  // missing emitter.
  const std::string e = "  emitter duration 1\n";
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no header", "object a\n" + e + "end\n"},
      {"looping emitter", "particles 1\nobject a\n  emitter loop 1\nend\n"},
      {"root without emitter", "particles 1\nobject a\n  behaviour star2\nend\n"},
      {"child without emitter", "particles 1\nobject a\n" + e + "  object b\n  end\nend\n"},
      {"MeshAnime uvX 0", "particles 1\nobject a\n" + e + "  behaviour EFE_MeshAnime uvY 2\nend\n"},
      {"PataAni no cells", "particles 1\nobject a\n" + e + "  behaviour PataAni all_koma 0\nend\n"},
      {"PataAni no columns", "particles 1\nobject a\n" + e + "  behaviour PataAni yoko_koma 0\nend\n"},
      {"zero duration", "particles 1\nobject a\n  emitter duration 0\nend\n"},
      {"unknown key", "particles 1\nobject a\n  emitter colours 1\nend\n"},
      {"not finite", "particles 1\nobject a\n  emitter size nan\nend\n"},
      {"unclosed", "particles 1\nobject a\n" + e},
      {"second root", "particles 1\nobject a\n" + e + "end\nobject b\n" + e + "end\n"},
      {"stalker of nothing", "particles 1\nobject a\n" + e + "  behaviour ObjStalker tag_obj zz\nend\n"},
      {"looping child of an effect not held",
       "particles 1\nobject a\n" + e + "  object b\n    emitter duration 1 loop 1\n  end\nend\n"},
      {"held on a child", "particles 1\nobject a\n" + e + "  object b\n    held\n" + e + "  end\nend\n"},
      {"held after a child", "particles 1\nobject a\n" + e + "  object b\n" + e + "  end\n  held\nend\n"},
      {"held outside the root", "particles 1\nheld\nobject a\n" + e + "end\n"},
      {"held with a value", "particles 1\nobject a\n  held 1\n" + e + "end\n"},
  };
  for (const auto& c : cases) {
    EffectTemplate t;
    std::string why;
    // A refusal must give a reason and leave no objects behind, even when the fault comes late in
    // the text, as with a second root. The MeshAnime case writes uvY only, so uvX is left at its
    // default and is refused for having no columns.
    EXPECT_FALSE(read_effect_template(c.text, t, why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_TRUE(t.objects.empty()) << c.what;
  }
}

TEST(ParticleEffects, AMissingOrRefusedTemplateStartsNothingAndSaysSo) {
  Rig r;
  EXPECT_EQ(r.fx.start("efe/ef999", r.link), 0);
  EXPECT_NE(r.fx.last_error().find("no such"), std::string::npos);
  // This text exists but loops without being held, so the failure comes from the reader and not
  // from the lookup. In both cases start returns 0 before anything is added to the scene.
  r.res.put_text(ResKind::Effect, "efe/bad", "particles 1\nobject a\n  emitter loop 1\nend\n");
  EXPECT_EQ(r.fx.start("efe/bad", r.link), 0);
  EXPECT_NE(r.fx.last_error().find("endless"), std::string::npos);
  EXPECT_EQ(r.fx.effect_count(), 0u);
  EXPECT_EQ(r.scene.object_count(), 0u);
}

TEST(ParticleEffects, EachStartIsANewInstanceOfTheCachedTemplate) {
  Rig r;
  const ObjectId a = r.start("efe/ef001", main_effect(1, 1, child("shake", 0.1)));
  r.res.erase(ResKind::Effect, "efe/ef001");  // read once and kept
  const ObjectId b = r.fx.start("efe/ef001", r.link);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(r.fx.effect_count(), 2u);
  EXPECT_NE(r.fx.find("shake"), 0);
}

TEST(ParticleEffects, AnEffectWhoseRootTheGameTookOutOfTheSceneIsGone) {
  Rig r;
  const ObjectId a = r.start("efe/ef001", main_effect(10, 10));
  // The root is destroyed through the scene, without telling the simulator. The effect has 10 s to
  // run, so it can only be gone because the next step noticed the missing root.
  r.scene.destroy(a);
  r.steps(1);
  EXPECT_EQ(r.fx.effect_count(), 0u);
  EXPECT_FALSE(r.fx.is_effect_object(a));
}

// A mark that lasts as long as its owner: a root pulsing round after round
// and motes that loop with it.
const std::string kHeldMark =
    "particles 1\nobject mark\n  held\n"
    "  emitter duration 1 burst 1 rate 3 lifetime 0.9 max 6 loop 1\n  behaviour star2\n"
    "  object motes\n    emitter duration 1 rate 10 lifetime 0.8 max 20 loop 1\n  end\nend\n";

TEST(EffectTemplateReader, AHeldTemplateMayLoop) {
  EffectTemplate t;
  std::string why;
  ASSERT_TRUE(read_effect_template(kHeldMark, t, why)) << why;
  EXPECT_TRUE(t.held);
  // Looping is allowed on the child as well, because the root's held mark covers the whole tree.
  EXPECT_TRUE(t.objects[0].emitter.loop);
  EXPECT_TRUE(t.objects[1].emitter.loop);
  EXPECT_TRUE(effect_template_ok(t, why)) << why;
  t.held = false;  // the same tree made in memory unheld could run for ever
  EXPECT_FALSE(effect_template_ok(t, why));
  EXPECT_NE(why.find("not held"), std::string::npos) << why;
}

// Started held, the mark loops well past a minute until its owner ends it
// (at once, or as it would end by itself); the same template started
// unheld stops its loops after a minute and ends by itself, counting itself
// off the live effects as any other.
TEST(ParticleEffects, AHeldMarkLoopsOnlyWhileItsOwnerKeepsIt) {
  for (const bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "finished");
    Rig r;
    r.res.put_text(ResKind::Effect, "efe/ef001", kHeldMark);
    // Whether an effect is held is settled when it starts, so the flag is set for the first start
    // and cleared before the second. The two then run side by side from one template.
    r.link.held = true;
    const ObjectId held = r.fx.start("efe/ef001", r.link);
    r.link.held = false;
    // Set to 1 for the unheld effect; it must be back at 0 once that effect has ended.
    r.link.req_efe_idx = 1;
    const ObjectId loose = r.fx.start("efe/ef001", r.link);
    ASSERT_NE(held, 0) << r.fx.last_error();
    ASSERT_NE(loose, 0);
    // The simulator takes 30 steps a second, so this is 59 s, just short of the minute after which
    // unheld loops are stopped.
    r.steps(59 * 30);
    EXPECT_TRUE(r.fx.is_effect_object(loose)) << "both run for the first minute";
    // Now 62 s have passed. The loops stopped at 60 s, and the last particles live 0.9 s at most,
    // so the unheld effect has had time to run out.
    r.steps(3 * 30);
    EXPECT_FALSE(r.fx.is_effect_object(loose)) << "unheld, it ends after a minute";
    EXPECT_EQ(r.link.req_efe_idx, 0);
    // Subtracts the 1,860 steps already taken, leaving 640 to reach 2,500 in all.
    r.steps(2500 - 62 * 30);
    ASSERT_TRUE(r.fx.is_effect_object(held)) << "held, it runs on past 2,500 steps";
    EXPECT_GT(r.fx.live_count(held), 0);
    EXPECT_GT(r.fx.live_count(r.fx.find("motes")), 0) << "its child loops with it";
    EXPECT_TRUE(r.fx.is_playing(held));
    // Destroying takes the effect away at once, so no step follows it. Finishing lets the effect
    // end through its normal path, which needs a few steps before the counts reach zero.
    if (destroy) {
      r.fx.destroy(held);
    } else {
      ASSERT_TRUE(r.fx.finish(held));
      r.steps(3);
    }
    EXPECT_EQ(r.fx.effect_count(), 0u);
    EXPECT_EQ(r.scene.object_count(), 0u);
  }
}

// Particles the emitter made, as the headless renderer saw them.
std::vector<ParticleQuad> seen_after(int steps, int64_t wall_ms_per_step, uint32_t seed) {
  HeadlessPlatform hp;
  Platform& pf = hp.platform();
  // The cast reaches put_text and relies on the headless platform keeping its resources in a
  // MemoryResources.
  static_cast<MemoryResources&>(hp.resources())
      .put_text(ResKind::Effect, "efe/ef003",
                "particles 1\nobject a\n  emitter duration 1 rate 30 burst 5 speed 2 spread 180 lifetime "
                "0.5\nend\n");
  const CameraId cam = hp.renderer.create_camera();
  SceneCamera sc;
  // The mask has bit 1 set and the effect is put on layer 1 below. If the two did not agree, the
  // camera would record no particles.
  sc.cull_mask = 1u << 1;
  hp.renderer.set_scene_camera(cam, sc);
  hp.renderer.set_camera_active(cam, true);
  // Seeded before the start, so that the whole run draws from the chosen stream.
  pf.particles.seed(seed);
  EffectLink link;
  const ObjectId o = pf.particles.start("efe/ef003", link);
  pf.scene.set_layer(o, 1);
  for (int i = 0; i < steps; ++i) {
    // Only the wall clock moves here. The simulator advances by its own fixed step, so this amount
    // must not change the result.
    hp.clock.advance(wall_ms_per_step);
    pf.particles.step(link);
  }
  hp.renderer.present();
  // The list is copied out before the platform is destroyed at the end of the function. Taking
  // view 0 relies on the one active scene camera having been recorded by present.
  return hp.renderer.last_scene_views()[0].particles;
}

TEST(ParticleEffects, TheSameStepsGiveTheSameParticlesWhateverTheWallClockAndSeedsTheirOwn) {
  // Ten steps are a third of a second, shorter than the 0.5 s lifetime, so none of the particles
  // has died when they are counted.
  const std::vector<ParticleQuad> fast = seen_after(10, 1, 7), slow = seen_after(10, 500, 7);
  ASSERT_EQ(fast.size(), 5u + 10u);  // the burst and one a step at 30 a second
  ASSERT_EQ(fast.size(), slow.size());
  for (size_t i = 0; i < fast.size(); ++i) {
    EXPECT_FLOAT_EQ(fast[i].position.x, slow[i].position.x);
    EXPECT_FLOAT_EQ(fast[i].position.z, slow[i].position.z);
  }
  const std::vector<ParticleQuad> other = seen_after(10, 1, 8);
  EXPECT_NE(fast[0].position.x, other[0].position.x);
}

// The delay of 0.5 s is 15 steps, during which nothing plays. Step 16 starts the effect at time 0,
// and its shake is reported one step later, on step 17.
TEST(ParticleEffects, StartDelayHoldsTheEffectAndItsShakeUntilTheDelayIsCounted) {
  Rig r;
  r.link.req_efe_delay = 0.5f;
  const ObjectId fx = r.start("efe/ef002", main_effect(1, 1, child("shake", 0.3)));
  for (int i = 1; i <= 15; ++i) {
    r.steps(1);
    ASSERT_FALSE(r.fx.is_playing(fx)) << i;
    ASSERT_FALSE(r.link.cam_shake_flg) << i;
  }
  r.steps(1);  // 0.5 s counted
  EXPECT_TRUE(r.fx.is_playing(fx));
  EXPECT_FLOAT_EQ(r.fx.playback_time(fx), 0);  // from its start
  r.steps(1);
  EXPECT_TRUE(r.link.cam_shake_flg);
}

TEST(ParticleEffects, TwoActorHidingEffectsShowTheActorOnlyAfterTheLaterEndsAndOnePresentedFrame) {
  Rig r;
  const ObjectId actor = r.actor();
  r.scene.set_layer(actor, 1);
  r.link.now_act_ply_obj = actor;
  // Two effects are taken as requested. The number is counted down as they end and must stop at 0.
  r.link.req_efe_idx = 2;
  const ObjectId a = r.start("efe/ef028", main_effect(0.1f, 0.1f, "", "efe_28"));
  const ObjectId b = r.start("efe/ef029", main_effect(0.5f, 0.5f, "", "sol_1"));
  r.steps(1);
  EXPECT_EQ(r.scene.layer(actor), kSceneHiddenLayer);
  // This counts the running effects that hide the actor, so the first to end lowers it to 1 and
  // must not bring the actor back.
  EXPECT_EQ(r.link.chr_del_flg, 2);
  while (r.fx.is_effect_object(a)) r.steps(1);
  EXPECT_EQ(r.link.chr_del_flg, 1);
  EXPECT_EQ(r.scene.layer(actor), kSceneHiddenLayer);
  // The step in which the later effect's end is seen still shows no actor.
  while (r.link.chr_del_flg > 0) {
    // The count reaches 0 while the later effect still exists, because its end is noticed before
    // the object is removed.
    ASSERT_TRUE(r.fx.is_effect_object(b));
    r.steps(1);
  }
  EXPECT_EQ(r.scene.layer(actor), kSceneHiddenLayer);
  // Starts from 4 so that the check can tell adding one from setting a fixed value. The count goes
  // up in the same step that puts the actor back on the camera's layer.
  r.link.g3d_req_cnt = 4;
  r.steps(1);
  EXPECT_EQ(r.scene.layer(actor), r.link.cam_layer);
  // The actor has no materials, and showing it again must cope with that.
  EXPECT_EQ(r.scene.material_count(actor), 0);
  EXPECT_EQ(r.link.g3d_req_cnt, 5);
  r.steps(2);
  EXPECT_EQ(r.fx.effect_count(), 0u);
  EXPECT_EQ(r.link.req_efe_idx, 0);
  r.steps(1);
  EXPECT_EQ(r.link.req_efe_idx, 0);  // never below 0
}

TEST(ParticleEffects, AnActorShownAgainWaitsForAPresentedFrame) {
  Rig r;
  const ObjectId actor = r.actor();
  r.link.now_act_ply_obj = actor;
  r.start("efe/ef028", main_effect(0.1f, 0.1f, "", "efe_28"));
  // With no frame presented, the steps below run well past the effect's end, yet the actor stays
  // on the hidden layer although no effect hides it any more.
  r.link.presented = false;
  for (int i = 0; i < 20; ++i) r.steps(1);
  EXPECT_EQ(r.link.chr_del_flg, 0);
  EXPECT_EQ(r.scene.layer(actor), kSceneHiddenLayer);  // nothing presented yet
  r.link.presented = true;
  // The first step after a presented frame still leaves the actor hidden; the second one shows it.
  r.steps(1);
  EXPECT_EQ(r.scene.layer(actor), kSceneHiddenLayer);
  r.steps(1);
  EXPECT_EQ(r.scene.layer(actor), r.link.cam_layer);
}

TEST(ParticleEffects, ACameraShakeBelongsToTheEffectThatStartedIt) {
  Rig r;
  // Started in the same step with the same live-effect count: each still
  // has its own identity.
  r.start("efe/ef010", main_effect(1, 1, child("shake", 0.1f)));
  // The first shake lives 0.1 s, or 3 steps, and this one 0.4 s, or 12 steps, so they end at
  // clearly different times.
  r.start("efe/ef011", main_effect(1, 1, child("shake", 0.4f)));
  r.steps(1);
  ASSERT_TRUE(r.link.cam_shake_flg);
  const int32_t owner = r.link.cam_shake_set_id;
  // Six steps in, the shorter shake is over. Its end must not clear a shake that another effect
  // owns, so the flag and the owner id stay as they were.
  r.steps(5);  // the first effect's shake has died
  EXPECT_TRUE(r.link.cam_shake_flg);
  EXPECT_EQ(r.link.cam_shake_set_id, owner);
  // Step 16 is past the longer shake too. The owner clears the flag and the id goes back to -1,
  // which stands for no owner.
  r.steps(10);  // and now the owner's
  EXPECT_FALSE(r.link.cam_shake_flg);
  EXPECT_EQ(r.link.cam_shake_set_id, -1);
}

TEST(ParticleEffects, FlashChildrenReportColourAndSizeOncePlaying) {
  Rig r;
  const std::string flush = "  object flush\n    emitter duration 0.1 size 3.7 colour 1 0 0 1\n  end\n";
  // Four flash children are started while the loop below looks at the first three slots, so there
  // is one more flash than slots checked.
  r.start("efe/ef020", main_effect(1, 1, flush + flush + flush + flush));
  r.steps(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(r.link.cam_flush_flg[static_cast<size_t>(i)]);
    // The size 3.7 is cut to the whole number 3, not rounded to 4.
    EXPECT_EQ(r.link.cam_flush_num[static_cast<size_t>(i)], 3);
    EXPECT_FLOAT_EQ(r.link.cam_flush_col[static_cast<size_t>(i)].g, 0);
  }
}

TEST(EffectBehaviour, PataAniWalksItsCellsAlongRowsThenDown) {
  const struct {
    int cols, rows, cells, loop, step;
    float u, v;
  } cases[] = {
      {4, 2, 8, 0, 6, 0.25f, -0.5f},   // cell 5
      {1, 4, 4, 0, 4, 0, -0.75f},      // cell 3
      {4, 2, 8, 0, 30, 0.75f, -0.5f},  // holds the last cell
      {4, 2, 8, 1, 9, 0, 0},           // passed all 8: cell 0 again
      {4, 2, 8, 1, 10, 0.25f, 0},      // and counts on
  };
  // The first step shows cell 0, so step 6 shows cell 5. With 4 columns and 2 rows that is column
  // 1 of row 1: u is 1/4 and v is -1/2, as rows further down lower v. Without looping, step 30
  // stays on cell 7, column 3 of row 1, giving 0.75 and -0.5. With looping, step 9 is cell 8,
  // which wraps to 0.
  for (const auto& c : cases) {
    Rig r;
    const ObjectId fx = r.start(
        "efe/p", "particles 1\nobject p\n  emitter duration 2\n  material m\n  behaviour PataAni all_koma " +
                     std::to_string(c.cells) + " yoko_koma " + std::to_string(c.cols) + " tate_koma " +
                     std::to_string(c.rows) + " change_koma 0.0333333 loop_type " + std::to_string(c.loop) +
                     "\nend\n");
    r.fx.make_particle2(fx, {}, {1, 1, 1}, 0, 1, 0, {}, {}, "", 1, false, r.link);
    r.steps(c.step);
    const MaterialState* m = r.fx.material(fx);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->uv_offset[0], c.u, 1e-5) << c.cols << "x" << c.rows << " step " << c.step;
    EXPECT_NEAR(m->uv_offset[1], c.v, 1e-5) << c.cols << "x" << c.rows << " step " << c.step;
  }
}

TEST(EffectBehaviour, CellAnimationsWithNoCellsLeaveTheMaterialAlone) {
  Rig r;
  const ObjectId fx = r.start("efe/z",
                              "particles 1\nobject z\n  emitter duration 2\n  material m\n"
                              "  behaviour PataAni all_koma 4 yoko_koma 4 change_koma 0\n"
                              "  behaviour EFE_MeshAnime uvX 2 uvY 2\nend\n");
  r.fx.make_particle2(fx, {}, {1, 1, 1}, 0, 1, 0, {}, {}, "", 1, false, r.link);
  EffectBehaviours* b = r.fx.behaviours(fx);
  // The reader refuses a template with no cells, but these fields can be changed while the effect
  // runs. The step therefore has to check them again before it divides by them.
  b->pata_ani->all_koma = 0;  // the game may write the fields
  b->mesh_anime->uvY = 0;
  r.steps(3);
  const MaterialState* m = r.fx.material(fx);
  EXPECT_FLOAT_EQ(m->uv_scale[0], 0);  // the mesh animation shows nothing
  b->pata_ani->all_koma = 4;
  // Removes the mesh animation, which writes the same material offsets, so that the check below
  // sees the other behaviour alone.
  b->mesh_anime.reset();
  r.steps(1);
  // With no looping the animation stops at cell 3 of 4 columns, which gives 3/4.
  EXPECT_FLOAT_EQ(r.fx.material(fx)->uv_offset[0], 0.75f);  // a zero cell time has passed every cell
}

TEST(EffectBehaviour, MeshAnimeShowsCellsFromTheTopRowAndHoldsTheLastOnce) {
  // The text stops in the middle of the behaviour line, so that onceFlg can be added to it for the
  // second effect.
  const std::string tpl =
      "particles 1\nobject m\n  emitter duration 0.5\n  material m\n  behaviour EFE_MeshAnime uvX 4 uvY 2";
  Rig r;
  const ObjectId plain = r.start("efe/m1", tpl + "\nend\n");
  const ObjectId once = r.start("efe/m2", tpl + " onceFlg 1\nend\n");
  // The cells change 30 times a second here. Cell 5 of 4 columns and 2 rows is column 1 of the
  // lower row, so u is 1/4 and v is 0. Unlike PataAni, the upper row has v 0.5 and the lower row
  // 0.
  r.steps(5);  // 1/6 s: cell 5
  EXPECT_NEAR(r.fx.material(plain)->uv_offset[0], 0.25f, 1e-5);
  EXPECT_NEAR(r.fx.material(plain)->uv_offset[1], 0, 1e-5);
  EXPECT_NEAR(r.fx.material(plain)->uv_scale[0], 0.25f, 1e-5);
  // Cell 2 is in the upper row, hence v 0.5. Cell 7 is the last column of the lower row, hence
  // 0.75 and 0.
  r.steps(5);  // cell 10 mod 8 = 2 for the plain one; the other holds cell 7
  EXPECT_NEAR(r.fx.material(plain)->uv_offset[1], 0.5f, 1e-5);
  EXPECT_NEAR(r.fx.material(once)->uv_offset[0], 0.75f, 1e-5);
  EXPECT_NEAR(r.fx.material(once)->uv_offset[1], 0, 1e-5);
  r.steps(10);  // the particle system has stopped: nothing shows
  EXPECT_FLOAT_EQ(r.fx.material(once)->uv_scale[0], 0);
}

// With plyspd 2 the move clock runs at twice the step time. The wait of 0.5 and the move of 1 add
// up to 1.5, reached after 0.75 s or 22.5 steps, so step 23 is the first to arrive. After 7 steps
// the clock is at 0.47 and the wait is not over.
TEST(EffectBehaviour, MoveWaitsThenReachesItsTargetOnTime) {
  Rig r;
  const ObjectId fx = r.start("efe/mv",
                              "particles 1\nobject m\n  emitter duration 2\n"
                              "  behaviour Move wait 0.5 moveTime 1 plyspd 2 target 3 0 0\nend\n");
  r.steps(7);  // 0.5 s of move clock not yet passed
  EXPECT_FLOAT_EQ(r.scene.position(fx).x, 0);
  r.steps(15);  // 22 steps
  EXPECT_LT(r.scene.position(fx).x, 3);
  r.steps(1);  // 23 steps: 0.75 s
  // The last step runs past the end of the move, and the position has to stop exactly on the
  // target instead of overshooting.
  EXPECT_FLOAT_EQ(r.scene.position(fx).x, 3);
  r.steps(5);
  EXPECT_FLOAT_EQ(r.scene.position(fx).x, 3);
}

TEST(EffectPlacement, PlacesClampsAndWiresMovesToTheLaunchAndTargetPoints) {
  Rig r;
  const ObjectId fx = r.start("efe/pl", main_effect(1, 1,
                                                    "  object mover\n    emitter duration 1\n"
                                                    "    behaviour Move moveTime 0\n  end\n"));
  // Set before the placement, which reads the layer from the link.
  r.link.cam_layer = 3;
  r.fx.make_particle2(fx, {1, 5, 2}, {2, 2, 2}, 90, 1, 0, {1, 2, 3}, {4, 5, 6}, "efe_wait304", 0.5f, false,
                      r.link);
  // The requested height of 5 is lowered to the upper limit of 3.5. At the end of this test, -3 is
  // raised to the lower limit of -2.5.
  EXPECT_FLOAT_EQ(r.scene.position(fx).y, 3.5f);
  EXPECT_FLOAT_EQ(r.scene.position(fx).x, 1);
  EXPECT_FLOAT_EQ(r.scene.local_scale(fx).x, 2);
  EXPECT_EQ(r.scene.layer(fx), 3);
  // The name passed in replaces the one from the template, so the root is found under the new
  // name.
  EXPECT_EQ(r.fx.find("efe_wait304"), fx);
  const ObjectId mover = r.fx.find("mover");
  const MoveBehaviour& mv = *r.fx.behaviours(mover)->move;
  // Placement also reaches the child's Move: the launch point becomes its trigger and the target
  // point its target. The target's z arrives as 8 although 6 was passed, while x is passed on
  // unchanged.
  EXPECT_FLOAT_EQ(mv.trigger.x, 1);
  EXPECT_FLOAT_EQ(mv.target.x, 4);
  EXPECT_FLOAT_EQ(mv.target.z, 8);
  r.steps(1);  // start-up puts it on the launch point, and moveTime 0 keeps it there
  // A moveTime of 0 must neither divide by zero nor jump to the target: ten more steps leave the
  // child at the launch point's z of 3.
  r.steps(10);
  EXPECT_FLOAT_EQ(r.scene.position(mover).z, 3);
  const ObjectId low = r.start("efe/lo", main_effect(1, 1));
  r.fx.make_particle2(low, {0, -3, 0}, {1, 1, 1}, 0, 1, 0, {}, {}, "", 1, false, r.link);
  EXPECT_FLOAT_EQ(r.scene.position(low).y, -2.5f);
}

TEST(EffectBehaviour, SeWaitPlaysItsTreesSoundsOnceAfterTheirWaits) {
  Rig r;
  const ObjectId fx =
      r.start("efe/se",
              "particles 1\nobject s\n  emitter duration 3\n  sound se_a volume 0.5\n"
              "  behaviour SeWait wait 0 0.3\n  object c\n    emitter duration 3\n"
              "    sound se_b\n  end\n  object d\n    emitter duration 3\n    sound se_c delay 0.1\n"
              "  end\nend\n");
  std::vector<std::pair<int, std::string>> heard;
  // Notes each sound with the step it was heard on. The count starts again at 1 for every run, so
  // the second run's numbers are steps since pro_wait was set.
  auto run = [&](int n) {
    for (int i = 1; i <= n; ++i) {
      r.steps(1);
      for (const EffectSound& s : r.fx.sounds()) heard.emplace_back(i, s.name);
    }
  };
  run(20);
  EXPECT_TRUE(heard.empty());  // pro_wait 99: nothing armed
  // Setting pro_wait starts the countdown. The first sound is due after 0.2 s, which is 6 steps,
  // and is heard on step 7; the second waits 0.3 s more, 15 steps in all, and is heard on step 16.
  r.fx.behaviours(fx)->se_wait->pro_wait = 0.2f;
  r.fx.set_volume(fx, 0.5f);
  heard.clear();
  run(40);
  // The waits are matched to the tree's sounds in order. There are two waits for three sounds, so
  // the third stays silent, and its own delay of 0.1 does not start it either.
  const std::vector<std::pair<int, std::string>> want = {{7, "se_a"}, {16, "se_b"}};
  EXPECT_EQ(heard, want);  // 0.2 s and 0.5 s; the third source has no wait
}

TEST(EffectBehaviour, ASoundCueOutsideAnySeWaitPlaysAfterItsDelay) {
  Rig r;
  r.start("efe/cue", "particles 1\nobject s\n  emitter duration 1\n  sound se_x volume 0.5 delay 0.1\nend\n");
  int at = 0;
  // Stops at the first sound heard. If none comes in ten steps, the step stays 0 and the check
  // below fails.
  for (int i = 1; i <= 10 && at == 0; ++i) {
    r.steps(1);
    if (!r.fx.sounds().empty()) {
      at = i;
      EXPECT_FLOAT_EQ(r.fx.sounds()[0].volume, 0.5f);
    }
  }
  EXPECT_EQ(at, 4);  // start-up step, then 0.1 s
}

TEST(EffectBehaviour, RandomTurnSpeedsComeFromTheEffectsOwnSeededStream) {
  // Every call builds its own simulator, so equal results for one seed cannot come from shared
  // state.
  auto turn = [](uint32_t seed) {
    Rig r;
    r.fx.seed(seed);
    const ObjectId fx = r.start("efe/rot",
                                "particles 1\nobject s\n  emitter duration 1\n"
                                "  behaviour EFE_ParticleAction setRot 0 90 0 randomFlg 1\nend\n");
    // The first step draws the random turn and writes it back over the template's value. The 90 in
    // the template then serves as a limit, and the result may be negative.
    r.steps(1);
    return r.fx.behaviours(fx)->particle_action->setRot.y;
  };
  EXPECT_FLOAT_EQ(turn(1), turn(1));
  EXPECT_NE(turn(1), turn(2));
  EXPECT_LE(std::abs(turn(1)), 90.0f);
}

TEST(ParticleEffects, TheTapParticleSitsAtDepth100OnTheTopLayerAndEndsItself) {
  Rig r;
  r.res.put_text(ResKind::Effect, "efe/tap",
                 "particles 1\nobject t\n  emitter duration 0.1 burst 3 lifetime 0.2\n"
                 "  behaviour star\nend\n");
  const ObjectId t = r.fx.make_particle("efe/tap", 2, 1, 5);
  ASSERT_NE(t, 0);
  EXPECT_FLOAT_EQ(r.scene.position(t).z, 100);
  // Set only after the particle was made, since making it takes no link. The layer is put on the
  // object by the next step.
  r.link.end_cam_layer = 6;
  r.steps(1);
  EXPECT_EQ(r.scene.layer(t), 6);
  // The whole burst appears in the first step.
  EXPECT_EQ(r.fx.live_count(t), 3);
  // The emitter's 0.1 s and the particles' 0.2 s come to 9 steps at most, so after 11 the effect
  // must have removed itself from the scene.
  r.steps(10);
  EXPECT_FALSE(r.fx.is_effect_object(t));
  EXPECT_EQ(r.scene.object_count(), 0u);
}

TEST(ParticleEffects, LightBehavioursEndTheirObjectOnlyOnceNoMoreParticlesWillCome) {
  Rig r;
  // A held-back effect's star3 child waits out the delay and then plays.
  r.link.req_efe_delay = 0.5f;
  r.start("efe/held", main_effect(2, 2, child("kid", 0.5f, "    behaviour star3\n")));
  r.link.req_efe_delay = 0;
  // Five steps are less than the 15 of the delay. The child has no live particles yet, and star3
  // must not take that for the end.
  r.steps(5);
  ASSERT_NE(r.fx.find("kid"), 0) << "still held back, not over";
  // Cleared first, so that a request seen in the loop was raised during it.
  r.link.res_unload_req_flg = false;
  bool released = false;
  // The delay and the child's own emitter and particle take a little over 1 s, about 32 steps. The
  // limit of 60 keeps a child that never ends from hanging the test.
  for (int i = 0; i < 60 && r.fx.find("kid") != 0; ++i) {
    r.steps(1);
    released = released || r.link.res_unload_req_flg;
  }
  EXPECT_EQ(r.fx.find("kid"), 0) << "ended once its particles were gone";
  EXPECT_TRUE(released) << "and asked for a release";
  // A tap whose emitter never plays is gone at once instead of staying.
  r.res.put_text(ResKind::Effect, "efe/tap",
                 "particles 1\nobject t\n  emitter duration 0.2 burst 1 lifetime 0.2 awake 0\n"
                 "  behaviour star\nend\n");
  // Each tap is created but never emits, so waiting for its particles to die would keep it for
  // ever. Looking up the name afterwards shows that none of the five is left.
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(r.fx.make_particle("efe/tap", 0, 0, 1), 0);
    r.steps(1);
  }
  r.steps(2);
  EXPECT_EQ(r.fx.find("t"), 0);
}

// What the game and the renderers can see of the running effect, object by
// object: transforms, emitters, materials, behaviours, particles, sounds.
std::string effect_picture(Rig& r) {
  std::ostringstream s;
  // Objects are looked up and printed by name, because handles differ between two simulators that
  // otherwise behave the same.
  for (const char* name : {"fx", "kid", "tail"}) {
    const ObjectId o = r.fx.find(name);
    s << name << ":";
    // A missing object is written down as well, so two pictures match only if both sides lost it
    // in the same step.
    if (o == 0) {
      s << " gone\n";
      continue;
    }
    const V3 p = r.scene.position(o), sc = r.scene.local_scale(o);
    const Rot q = r.scene.local_rotation(o);
    s << " at " << p.x << " " << p.y << " " << p.z << " turn " << q.x << " " << q.y << " " << q.z << " "
      << q.w << " scale " << sc.x << " " << sc.y << " " << sc.z << " layer " << r.scene.layer(o) << " parent "
      << r.fx.name(r.scene.parent(o)) << " playing " << r.fx.is_playing(o) << " time "
      << r.fx.playback_time(o) << " live " << r.fx.live_count(o) << " speed " << r.fx.speed(o) << " size "
      << r.fx.start_size(o) << " colour " << r.fx.start_colour(o).g;
    if (const MaterialState* m = r.fx.material(o))
      s << " material " << m->name << " " << m->colour.g << " uv " << m->uv_offset[0] << " "
        << m->uv_offset[1] << " " << m->uv_scale[0] << " " << m->uv_scale[1];
    const EffectBehaviours& b = *r.fx.behaviours(o);
    if (b.move) s << " move " << b.move->time2 << " " << b.move->target.x << " " << b.move->trigger.x;
    if (b.particle_action) s << " turning " << b.particle_action->setRot.y;
    if (b.se_wait) s << " sewait " << b.se_wait->pro_wait << " " << b.se_wait->wait.size();
    // The size of this list is included because the restart test adds an entry to it, which must
    // not carry over into a later start.
    if (b.pata_ani) s << " cells " << b.pata_ani->time2 << " " << b.pata_ani->ren.size();
    if (b.mesh_anime) s << " mesh " << b.mesh_anime->timer << " " << b.mesh_anime->delay;
    if (b.stalker) s << " follows " << r.fx.name(b.stalker->tag_obj);
    s << "\n";
  }
  for (const ParticleQuad& q : r.fx.quads())
    s << "quad " << r.fx.name(q.object) << " " << q.position.x << " " << q.position.y << " " << q.size
      << "\n";
  for (const EffectSound& e : r.fx.sounds()) s << "sound " << e.name << " " << e.volume << "\n";
  return s.str();
}

TEST(ParticleEffects, AnEffectStartedAgainLooksAndBehavesAsTheFirstStartOfAFreshSimulator) {
  const std::string tpl =
      "particles 1\nobject fx\n  emitter duration 1 rate 20 burst 2 lifetime 0.5 speed 1 spread 40\n"
      "  material efe_28 colour 1 0.5 0.5 1\n  sound se_a volume 0.5\n  behaviour star2\n"
      "  behaviour SeWait wait 0 0.2\n"
      "  behaviour PataAni all_koma 4 yoko_koma 2 tate_koma 2 change_koma 0.1\n"
      "  object kid\n    emitter duration 0.5 burst 3 lifetime 0.3 speed 2 spread 180\n"
      "    material spark colour 1 1 1 1\n    behaviour star\n    behaviour EFE_MeshAnime uvX 2 uvY 2\n"
      "    behaviour Move wait 0.1 moveTime 0.5 target 3 0 0\n"
      "    behaviour EFE_ParticleAction setRot 0 90 0 randomFlg 1 moveOnFlg 1 speed 3\n  end\n"
      "  object tail\n    emitter duration 0.6 burst 1 lifetime 0.6\n    sound se_b delay 0.1\n"
      "    behaviour ObjStalker tag_obj kid\n  end\nend\n";
  // Both simulators go through this one call, so the placement cannot be what makes them differ.
  auto place = [](Rig& r, ObjectId fx) {
    r.fx.make_particle2(fx, {1, 0.5f, 0}, {1, 1, 1}, 30, 1, 0, {0, 0, 1}, {2, 0, 1}, "", 0.8f, true, r.link);
  };
  // One simulator runs the effect once with everything the game may change
  // changed, to its end (its light child ending on its own first), then
  // starts it again; the other starts it for the first time.
  Rig again;
  const ObjectId first = again.start("efe/ef010", tpl);
  place(again, first);
  const ObjectId kid = again.fx.find("kid");
  // From here on, values on the root and both children are changed: speed, size, colour, target,
  // list, layer and scale. Anything the second start failed to reset would show up in the
  // comparison.
  again.fx.set_speed(kid, 2);
  again.fx.set_start_size(kid, 4);
  again.fx.set_start_colour(again.fx.find("tail"), {0, 0, 0, 1});
  again.fx.behaviours(kid)->move->target = {-9, 0, 0};
  again.fx.behaviours(first)->pata_ani->ren.push_back(kid);
  again.scene.set_layer(first, 5);
  again.scene.set_local_scale(kid, {3, 3, 3});
  // Runs the changed effect to its end, with a limit of 10 s so that an effect that never ends
  // fails the check below instead of hanging.
  for (int i = 0; i < 300 && again.fx.effect_count() != 0; ++i) again.steps(1);
  ASSERT_EQ(again.fx.effect_count(), 0u);
  ASSERT_EQ(again.scene.object_count(), 0u);
  Rig fresh;
  // The text is only stored here, so the start further down is this simulator's first.
  fresh.res.put_text(ResKind::Effect, "efe/ef010", tpl);
  // The first run has used up random numbers and written to its link. Both sides get a new link
  // and the same seed, or they would differ for reasons that have nothing to do with the restart.
  for (Rig* r : {&again, &fresh}) {
    r->link = {};
    r->fx.seed(7);
  }
  const ObjectId a = again.fx.start("efe/ef010", again.link), f = fresh.fx.start("efe/ef010", fresh.link);
  ASSERT_NE(a, 0);
  ASSERT_NE(f, 0);
  EXPECT_NE(a, first) << "a new effect has new handles";
  EXPECT_FALSE(again.fx.is_effect_object(kid));
  // Equal counts show that the first run left no objects behind and that the restart made as many
  // as a first start does.
  EXPECT_EQ(again.scene.object_count(), fresh.scene.object_count());
  place(again, a);
  place(fresh, f);
  for (int i = 0; i < 80; ++i) {
    // Compared before stepping, so the state straight after placement is checked too. The 80 steps
    // cover 2.7 s, by which time both effects must have ended.
    ASSERT_EQ(effect_picture(again), effect_picture(fresh)) << "step " << i;
    again.steps(1);
    fresh.steps(1);
  }
  EXPECT_EQ(again.fx.effect_count(), 0u);
  EXPECT_EQ(fresh.fx.effect_count(), 0u);
}

TEST(EffectBehaviour, LookAtFacesItsPointAndAStalkerFollowsItsObjectAndDriftsGoAlongOwnAxes) {
  Rig r;
  const ObjectId fx =
      r.start("efe/la",
              "particles 1\nobject a\n  emitter duration 1\n  behaviour LookAt trigger 5 0 0\n"
              "  object b\n    emitter duration 1\n    behaviour ObjStalker tag_obj c\n  end\n"
              "  object c\n    emitter duration 1\n    position 0 0 0\n"
              "    behaviour EFE_ParticleAction rotOffFlg 1 moveOnFlg 1 speed 3\n  end\nend\n");
  // The point lies at +x from the object at the origin, so one step turns its depth axis from +z
  // to +x.
  r.steps(1);
  const V3 fwd = [&] {
    const Rot q = r.scene.rotation(fx);
    // The object's own depth axis in the world.
    const float x = 2 * (q.x * q.z + q.w * q.y), y = 2 * (q.y * q.z - q.w * q.x),
                z = 1 - 2 * (q.x * q.x + q.y * q.y);
    return V3{x, y, z};
  }();
  EXPECT_NEAR(fwd.x, 1, 1e-5);
  EXPECT_NEAR(fwd.z, 0, 1e-5);
  // With the first step this makes ten, or 1/3 s. At speed 3 the drift is 1 unit, and it runs
  // along world x because the child has turned with its parent.
  r.steps(9);  // c drifts forward along its own depth axis: the parent's +x after the turn
  const V3 c = r.scene.position(r.fx.find("c"));
  EXPECT_NEAR(c.x, 1, 1e-4);  // 3 units a second for 1/3 s
  const V3 b = r.scene.position(r.fx.find("b"));
  // The follower may be one step behind, depending on which object is moved first. One step of
  // drift is 3/30 = 0.1, so the tolerance is just above that.
  EXPECT_NEAR(b.x, c.x, 0.11);  // it follows within the step
}

}  // namespace
}  // namespace game::platform
