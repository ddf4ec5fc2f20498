// Effects in the 3D scene: where an effect number's template is placed,
// how big and how fast it plays, which template each number loads, how
// loud its sounds are, and how slotted effects, effects started without a
// slot and effects that fail to start come off the live count.
#include "battle/scene/effect_place.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "battle/rules/effect_slots.h"
#include "platform/particles.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/battle_party.h"

namespace {

using game::platform::ObjectId;

// A main effect lasting `life` seconds with one particle of start size 0.5,
// a Move child with its end points at the origin and `extra` in its root.
std::string effect_text(float life, const std::string& extra = "") {
  const std::string l = std::to_string(life);
  return "particles 1\nobject fx\n  emitter duration " + l + " burst 1 lifetime " + l +
         " size 0.5\n  behaviour star2\n" + extra +
         "  object mover\n    emitter duration 0.05 burst 1 lifetime 0.05\n"
         "    behaviour Move moveTime 0\n  end\nend\n";
}

struct Rig : test::BattleParty {
  Rig() {
    effect_lineup();
    app().skillIdxSta = 0;
    app().sys_save[game::sys_byte::kEffectVolume] = 100;
  }
  game::platform::Particles& fx() { return gs().host.pf.particles; }
  game::platform::Scene3D& scene() { return gs().host.pf.scene; }
  void put(int no, const std::string& text) {
    auto* mem = dynamic_cast<game::platform::MemoryResources*>(&hg.hp->resources());
    ASSERT_NE(mem, nullptr);
    mem->put_text(game::platform::ResKind::Effect, "efe/" + game::pefe_name_get(no, gs().japan), text);
  }
  ObjectId start(int no, float x, float y, float z, float size, game::platform::V3 tag = {},
                 game::platform::V3 tag2 = {}) {
    const game::SceneHandle h = game::efe_particle_set(gs(), app(), no, x, y, z, 0, 1, size, 0, tag.x, tag.y,
                                                       tag.z, tag2.x, tag2.y, tag2.z, "");
    return h == game::kNoSceneObject ? 0 : static_cast<ObjectId>(h);
  }
  // One game step of the battle's effects: the slots' start and release
  // steps, then the simulator.
  void step() {
    game::draw_req_effect(gs(), app(), 0, 0);
    game::efe_control(gs(), app());
    game::effects_step(gs(), true);
  }
  int32_t request(int no) {
    return game::effect_request(gs(), app(), no, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
  }
  bool slot_free(int s) { return gs().shared_data->efe_buff_data_efe_no[static_cast<size_t>(s)] == -1; }
};

TEST(EffectPlace, TheRowOfTheNumberPlacesSizesAndSpeedsTheEffect) {
  struct Case {
    int no;
    float size;
    game::platform::V3 at, pos;
    float scale;
    game::platform::V3 trigger, target;  // the Move child's end points
  };
  const Case cases[] = {
      // Launch (0, 0.5, 0) unscaled; target (0, 0.5 x 2, 0) and 2 nearer.
      {12, 2, {1, 0, 3}, {1, 1, 5}, 2, {0, 0.5f, 0}, {0, 1, 2}},
      {229, 1, {0, 0, 0}, {0, 0.5f, 2}, 0.7f, {0, 0.5f, 0}, {0, 0.5f, 2}},
      {9, 1.5f, {-1, 0.5f, 0}, {-1, 0.5f, 2}, 1.5f, {0, 0, 0}, {0, 0, 2}},
      {78, 1, {0, 0, 0}, {-0.5f, 1, 2}, 1, {-0.5f, 1, 0}, {-0.5f, 1, 2}},
  };
  for (const Case& c : cases) {
    Rig r;
    r.put(c.no, effect_text(1));
    const ObjectId o = r.start(c.no, c.at.x, c.at.y, c.at.z, c.size);
    ASSERT_NE(o, 0) << c.no << ": " << r.fx().last_error();
    const auto p = r.scene().position(o);
    EXPECT_FLOAT_EQ(p.x, c.pos.x) << c.no;
    EXPECT_FLOAT_EQ(p.y, c.pos.y) << c.no;
    EXPECT_FLOAT_EQ(p.z, c.pos.z) << c.no;
    EXPECT_FLOAT_EQ(r.scene().local_scale(o).x, c.scale) << c.no;
    const auto& mv = *r.fx().behaviours(r.fx().find("mover"))->move;
    EXPECT_FLOAT_EQ(mv.trigger.x, c.trigger.x) << c.no;
    EXPECT_FLOAT_EQ(mv.trigger.y, c.trigger.y) << c.no;
    EXPECT_FLOAT_EQ(mv.target.y, c.target.y) << c.no;
    EXPECT_FLOAT_EQ(mv.target.z, c.target.z) << c.no;
    game::effects_step(r.gs(), true);  // start-up hands over speed and particle size
    EXPECT_FLOAT_EQ(r.fx().speed(o), 1.2f) << c.no;
    EXPECT_FLOAT_EQ(r.fx().start_size(o), 0.5f * c.scale) << c.no;
  }
}

TEST(EffectPlace, EachNumberNamesItsTemplateAndOnly186HasAnEnglishOne) {
  struct Case {
    int no;
    bool japan;
    const char* name;
  };
  for (const Case& c : {Case{186, false, "eef186"}, Case{186, true, "ef186"}, Case{9, false, "ef009"},
                        Case{9, true, "ef009"}, Case{0, true, "ef000"}, Case{314, false, "ef314"}})
    EXPECT_EQ(game::pefe_name_get(c.no, c.japan), c.name) << c.no << " " << c.japan;
}

TEST(EffectPlace, AnEffectsSoundsPlayAtTheEffectVolumeSetting) {
  for (int vol : {0, 50, 100}) {
    Rig r;
    r.app().sys_save[game::sys_byte::kEffectVolume] = static_cast<uint8_t>(vol);
    r.put(5, effect_text(1, "  sound vlt12 volume 0.8 delay 0\n"));
    ASSERT_NE(r.start(5, 0, 0, 0, 1), 0);
    float heard = -1;
    for (int i = 0; i < 3 && heard < 0; ++i) {
      game::effects_step(r.gs(), true);
      for (const auto& s : r.fx().sounds()) heard = s.volume;
    }
    // The effect's sound source plays at the setting, whatever its cue said.
    EXPECT_FLOAT_EQ(heard, static_cast<float>(vol) / 100) << vol;
  }
}

TEST(EffectPlace, ASlottedEffectCountsItselfOffWhenItEndsAndFreesTheSlots) {
  Rig r;
  r.put(5, effect_text(0.2f));
  ASSERT_EQ(r.request(5), 0);
  EXPECT_EQ(r.gs().req_efe_idx, 1);
  int steps = 0;
  while (!r.slot_free(0) && steps < 30) {
    r.step();
    ++steps;
  }
  EXPECT_TRUE(r.slot_free(0));
  EXPECT_GT(steps, 3);  // it ran for a while first
  EXPECT_EQ(r.gs().req_efe_idx, 0);
  EXPECT_EQ(r.fx().effect_count(), 0u);
}

TEST(EffectPlace, AnEffectStartedWithoutASlotLeavesTheSlotsCountAlone) {
  Rig r;
  r.put(5, effect_text(10));
  r.put(304, effect_text(0.1f));
  ASSERT_EQ(r.request(5), 0);
  r.step();
  ASSERT_NE(r.start(304, 0, 0, 0, 1), 0);
  for (int i = 0; i < 20; ++i) r.step();
  EXPECT_EQ(r.fx().effect_count(), 1u);  // only the slotted one still runs
  EXPECT_EQ(r.gs().req_efe_idx, 1);
  EXPECT_FALSE(r.slot_free(0));
}

TEST(EffectPlace, AMissingOrDamagedTemplateOrANumberOutsideTheTableIsOverAtOnce) {
  Rig r;
  r.put(7, "particles 1\nobject fx\n  emitter duration 1 loop 1\n  behaviour star2\nend\n");
  r.put(8, "particles 1\nobject fx\n  emitter duration 0.2 burst 1 lifetime 0.2\nend\n");
  r.put(9, "particles 1\nobject fx\n  emitter duration 0.2 burst 1 lifetime 0.2\n  behaviour star\nend\n");
  ASSERT_EQ(r.request(6), 0);  // no template at all
  ASSERT_EQ(r.request(7), 1);  // an endless one, refused whole
  ASSERT_EQ(r.request(8), 2);  // nothing on its root would ever end it
  ASSERT_EQ(r.request(9), 3);  // it would end but never count itself off
  r.step();
  EXPECT_EQ(r.gs().req_efe_idx, 0);
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(r.slot_free(s)) << s;
  EXPECT_EQ(r.fx().effect_count(), 0u);
  for (int no : {-1, 315, 360})
    EXPECT_EQ(game::efe_particle_set(r.gs(), r.app(), no, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, ""),
              game::kNoSceneObject)
        << no;
}

// A held mark: a root that pulses round after round.
const std::string kHeldMark =
    "particles 1\nobject fx\n  held\n  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n"
    "  behaviour star2\nend\n";

// Held by its owner the mark lasts well past a minute, one owner holds one
// mark (holding a second ends the first), and it ends when the owner ends
// it; the same effect asked for through a slot ends by itself after a
// minute and gives its slot back.
TEST(EffectPlace, AHeldMarkLastsUntilItsOwnerEndsItAndAnOwnerHoldsOne) {
  Rig r;
  r.put(1, kHeldMark);
  game::SceneHandle keep = game::kNoSceneObject;
  game::efe_particle_hold(r.gs(), r.app(), keep, 1, 0.5f, 0.4f, 1, 1, "efe_wait10");
  ASSERT_NE(keep, game::kNoSceneObject);
  const auto first = static_cast<ObjectId>(keep);
  EXPECT_EQ(r.fx().find("efe_wait10"), first);
  ASSERT_EQ(r.request(1), 0);
  for (int i = 0; i < 2500; ++i) r.step();
  EXPECT_TRUE(r.slot_free(0)) << "the slotted one ended by itself";
  EXPECT_EQ(r.gs().req_efe_idx, 0);
  ASSERT_EQ(r.fx().effect_count(), 1u);
  EXPECT_TRUE(r.fx().is_effect_object(first)) << "the held one runs on";
  EXPECT_GT(r.fx().live_count(first), 0);

  game::efe_particle_hold(r.gs(), r.app(), keep, 1, 0.5f, 0.4f, 1, 1, "efe_wait10");
  EXPECT_FALSE(r.fx().is_effect_object(first)) << "the owner's first mark ended";
  EXPECT_FALSE(r.scene().exists(first));
  EXPECT_EQ(r.fx().effect_count(), 1u);
  const auto second = static_cast<ObjectId>(keep);

  r.gs().host.gsys.res_unload_req_flg = 0;
  game::efe_held_end(r.gs(), keep);
  EXPECT_EQ(keep, game::kNoSceneObject);
  EXPECT_EQ(r.fx().effect_count(), 0u);
  EXPECT_FALSE(r.scene().exists(second));
  EXPECT_EQ(r.gs().host.gsys.res_unload_req_flg, 1);
  game::efe_held_end(r.gs(), keep);  // nothing held: nothing happens
}

TEST(EffectPlace, SlottedEffectsStillRunningWhenTheFlowStopsWaitingEndAsTheyWouldThemselves) {
  Rig r;
  r.put(5, effect_text(50, "  object shake\n    emitter duration 40 burst 1 rate 5 lifetime 1\n  end\n"));
  ASSERT_EQ(r.request(5), 0);
  for (int i = 0; i < 5; ++i) r.step();
  ASSERT_TRUE(r.gs().cam_shake_flg);
  EXPECT_EQ(game::efe_slot_effects_finish(r.gs()), 1);
  EXPECT_EQ(game::efe_slot_effects_finish(r.gs()), 0);  // nothing left to end
  for (int i = 0; i < 3; ++i) r.step();
  EXPECT_EQ(r.fx().effect_count(), 0u);
  EXPECT_EQ(r.gs().req_efe_idx, 0);
  EXPECT_FALSE(r.gs().cam_shake_flg);
  EXPECT_TRUE(r.slot_free(0));
}

}  // namespace
