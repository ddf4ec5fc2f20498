// The world builder's effect templates: the description is read strictly,
// a template the game would refuse or a battle would cut short is refused
// with its effect named, and the sample world holds every effect the game
// loads, each ending by itself in its time but the two marks the battle
// holds, which last until it ends them.
#include "worldbuild/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/particles.h"
#include "platform/scene3d.h"
#include "platform/stores.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using game::platform::EffectLink;
using game::platform::EffectTemplate;
using game::platform::FolderResources;
using game::platform::Particles;
using game::platform::Scene3D;

// The expected line number counts from 1, and a bare fragment of the message is looked for, so the
// wording around it may change without touching the table.
TEST(WorldEffects, DescriptionErrorsNameTheirLine) {
  const std::string style =
      "style s size=1\n  emitter duration 1 burst 1 size $size\n  behaviour star2\nendstyle\n";
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"flourish 1\n", 1, "unknown statement"},
      {"effect 1 s\n", 1, "no style s"},
      {style + "effect 315 s\n", 5, "names no effect"},
      {style + "effect 7-3 s\n", 5, "names no effect"},
      {style + "effect ef012 s\n", 5, "names no effect"},
      {style + "effect 1-3 s\neffect 3 s\n", 6, "ef003 has a style already (line 5)"},
      {style + "effect 1 s colour=1,1,1,1\n", 5, "no hole colour"},
      {style + "effect 1 s size\n", 5, "no KEY=VALUE"},
      {"style s\n  emitter duration 1 burst 1\n", 2, "no endstyle"},
      {"style s\nendstyle\n", 2, "empty"},
  };
  // A fresh source and error for each case keep styles and effects of one text from being seen by
  // the next.
  for (const Case& c : cases) {
    worldbuild::EffectSource src;
    worldbuild::EffectError err;
    EXPECT_FALSE(worldbuild::parse_effects(c.text, src, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text << err.what;
    EXPECT_NE(err.what.find(c.says), std::string::npos) << c.text << " said: " << err.what;
  }
}

// The text goes through all three stages here: parse_effects splits it into styles and effects,
// effect_text fills the holes of one effect, and read_effect_template reads the result.
TEST(WorldEffects, StylesAreFilledFromTheEffectsValuesSetsAndDefaults) {
  const std::string text =
      "set warm 1,0.5,0,1\n"
      "style s size=1 colour=white sound=vlt14\n"
      "  emitter duration 1 burst 1 size $size colour $colour\n"
      "  ?sound sound $sound\n"
      "  behaviour star2\n"
      "  object c\n"
      "    emitter duration 0.5 burst 2 size ${size}\n"  // a brace is no hole character
      "  end\n"
      "endstyle\n"
      "effect 4,9-10 s size=0.5 colour=warm sound=none\n";
  worldbuild::EffectSource src;
  worldbuild::EffectError err;
  // Parsing accepts the braced hole, since holes are not looked at until effect_text fills the
  // style for an effect. That is why this must succeed and the call below must fail.
  ASSERT_TRUE(worldbuild::parse_effects(text, src, err)) << err.what;
  // The list 4,9-10 expands to 4, 9 and 10 in that order, with numbers padded to three digits, so
  // index 0 is ef004 and index 2 is ef010.
  ASSERT_EQ(src.effects.size(), 3u);
  EXPECT_EQ(src.effects[0].name, "ef004");
  EXPECT_EQ(src.effects[2].name, "ef010");
  std::string out, why;
  EXPECT_FALSE(worldbuild::effect_text(src, src.effects[0], out, why));
  EXPECT_NE(why.find("line 7: no hole $"), std::string::npos) << why;

  src.styles["s"].body[4].second = "    emitter duration 0.5 burst 2 size $size";
  ASSERT_TRUE(worldbuild::effect_text(src, src.effects[1], out, why)) << why;
  EffectTemplate t;
  ASSERT_TRUE(game::platform::read_effect_template(out, t, why)) << why << "\n" << out;
  ASSERT_EQ(t.objects.size(), 2u);
  EXPECT_EQ(t.objects[0].name, "ef009");
  // The effect's size=0.5 wins over the style's default of 1, and colour=warm is looked up in the
  // set, whose second number, 0.5, arrives as green.
  EXPECT_FLOAT_EQ(t.objects[0].emitter.start_size, 0.5f);
  EXPECT_FLOAT_EQ(t.objects[0].emitter.start_colour.g, 0.5f);
  EXPECT_FALSE(t.objects[0].sound.has_value());  // sound=none drops the line
  // The nested object is filled from the same values as the root, so it also gets 0.5 and not the
  // default 1.
  EXPECT_FLOAT_EQ(t.objects[1].emitter.start_size, 0.5f);
}

// A world in which every effect but 12 has a good style and 12 has `bad`.
struct BuildCase {
  const char* name;
  // These lines become the body of the style used by effect 12. They must end in a newline,
  // because endstyle is joined straight onto them.
  std::string bad;
  const char* says;
};

// The ranges cover the whole list the builder asks for: 0 to 314 makes 315 effects, eef186 and tap
// bring it to 317. With the other effects given good styles, a complaint can be pinned on ef012.
// The tests below also search this text for exact statements and replace them, so a change of
// wording here must be made there too.
std::string world_with(const std::string& bad) {
  return "style good\n"
         "  emitter duration 0.1 burst 1 lifetime 0.5\n"
         "  sound vlt14\n"
         "  behaviour star2\n"
         "  behaviour SeWait wait 0\n"
         "endstyle\n"
         "style tap\n"
         "  emitter duration 0.1 burst 1 lifetime 0.3 size 30\n"
         "  behaviour star\n"
         "endstyle\n"
         "style bad\n" +
         bad +
         "endstyle\n"
         "effect 0-11,13-314,eef186 good\n"
         "effect 12 bad\n"
         "effect tap tap\n";
}

TEST(WorldEffects, BuilderRefusesWhatTheGameOrABattleWouldNotRun) {
  // One burst at the start with particles living 0.5 s gives a root that lasts 0.50 s. Cases add
  // one thing to it, so that the addition is what gets refused.
  const std::string ok = "  emitter duration 0.1 burst 1 lifetime 0.5\n  behaviour star2\n";
  // Some numbers behind the refusals: the trail emits for 0.6 s and its last particles live 0.2 s
  // more, which makes 0.80 s against the root's 0.50 s. In "gaps" a rate of 2 gives a particle
  // every 0.5 s, but each lives 0.3 s, so about 0.2 s stay empty. The held case fails by its
  // number, since 12 is not among the effects a battle keeps.
  const BuildCase cases[] = {
      {"endless", "  emitter duration 1 burst 1 loop 1\n  behaviour star2\n", "endless emitter"},
      {"root without emitter", "  behaviour star2\n", "the root has no emitter"},
      {"child without emitter", ok + "  object spark\n  end\n", "object spark has no emitter"},
      {"no flip-book cells", ok + "  behaviour PataAni all_koma 0\n", "zero cell count"},
      {"no mesh cells", ok + "  behaviour EFE_MeshAnime uvX 4\n", "zero cell count"},
      {"no star2", "  emitter duration 0.1 burst 1 lifetime 0.5\n", "carries no star2"},
      {"empty first step", "  emitter duration 1 rate 10 lifetime 1\n  behaviour star2\n", "first step"},
      {"gaps", "  emitter duration 2 burst 1 rate 2 lifetime 0.3\n  behaviour star2\n", "runs dry"},
      {"still too long", "  emitter duration 0.5 burst 1 lifetime 4\n  behaviour star2\n",
       "stood still for 2.50 s"},
      {"child outlives root", ok + "  object trail\n    emitter duration 0.6 rate 30 lifetime 0.2\n  end\n",
       "object trail lasts 0.80 s but the root only 0.50 s"},
      {"untimed sound",
       ok + "  sound vlt14\n  behaviour SeWait wait 0\n  object c\n    emitter duration 0.1 burst 1 lifetime "
            "0.2\n    sound vlt14\n  end\n",
       "times 1 of its 2 sounds"},
      {"unknown texture", ok + "  material m texture efe/nothing\n", "texture efe/nothing is no picture"},
      {"unknown sound", ok + "  sound vlt99\n", "sound vlt99 is no sound"},
      {"unknown hole", ok + "  emitter size $big\n", "no hole $big"},
      {"held but never kept",
       "  held\n  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n  behaviour star2\n",
       "the battle never keeps this effect"},
  };
  for (const BuildCase& c : cases) {
    test::TempDir dir;
    // A file of this name is what makes vlt14 a known sound; vlt99 gets none, which the unknown
    // sound case depends on.
    test::write_file(dir / "vlt14.wav", "RIFF");
    test::write_file(dir / "effects.txt", world_with(c.bad));
    std::ostringstream log;
    // The folder is passed as a path of its own beside the description, and the sound file lies in
    // it. A new folder for each case means no output of an earlier build can be found there.
    EXPECT_FALSE(worldbuild::build_effects(dir / "effects.txt", dir.path(), log)) << c.name;
    // The effect's name and the cause are searched for separately, so a right message on the wrong
    // effect still fails.
    EXPECT_NE(log.str().find("effect ef012: "), std::string::npos) << c.name << ": " << log.str();
    EXPECT_NE(log.str().find(c.says), std::string::npos) << c.name << ": " << log.str();
  }
}

TEST(WorldEffects, BuilderRefusesAnEffectLeftOutOrATapThatIsABattleEffect) {
  test::TempDir dir;
  test::write_file(dir / "vlt14.wav", "RIFF");
  std::string text = world_with("  emitter duration 0.1 burst 1 lifetime 0.5\n  behaviour star2\n");
  // The 11 replaced characters are the whole range list "0-11,13-314". Splitting it around 37
  // leaves exactly that number without a style, as 12 has its own statement.
  text.replace(text.find("0-11,13-314"), 11, "0-11,13-36,38-314");
  test::write_file(dir / "effects.txt", text);
  std::ostringstream log;
  EXPECT_FALSE(worldbuild::build_effects(dir / "effects.txt", dir.path(), log));
  EXPECT_NE(log.str().find("no style for ef037"), std::string::npos) << log.str();

  text = world_with("  emitter duration 0.1 burst 1 lifetime 0.5\n  behaviour star2\n");
  // The tap now uses the style whose root carries star2 where a tap needs star. The lengths 14 and
  // 13 are those of the searched statements and must change with them.
  text.replace(text.find("effect tap tap"), 14, "effect tap bad");
  // Effect 12 is moved to the good style so that the tap is the one user of the other style.
  text.replace(text.find("effect 12 bad"), 13, "effect 12 good");
  test::write_file(dir / "effects.txt", text);
  // The log is emptied so that the search below reads the second build's messages alone.
  log.str("");
  EXPECT_FALSE(worldbuild::build_effects(dir / "effects.txt", dir.path(), log));
  EXPECT_NE(log.str().find("effect tap: the tap sparkle's root carries star"), std::string::npos)
      << log.str();
}

// The marks the battle keeps may loop, but their rounds must join up and
// what loops must sit under a root that loops too.
TEST(WorldEffects, AHeldMarkMustLoopWithoutGaps) {
  // The object is left open here: each case adds its emitter and closes it with the last "end".
  const std::string held = "particles 1\nobject ef001\n  held\n  behaviour star2\n";
  // Rounds join when particles outlive the round: a lifetime of 1.5 s in rounds of 1 s overlaps
  // the next by 0.5 s, while 0.5 s in rounds of 2 s leaves 1.5 s empty. The child case fails
  // because its root, one burst living 1 s, is over after 1.00 s while the child goes on.
  const struct {
    const char* what;
    std::string text;
    const char* says;  // nullptr: fit
  } cases[] = {
      {"a pulse streamed round after round",
       held + "  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n  object m\n"
              "    emitter duration 1 rate 10 lifetime 0.8 loop 1\n  end\nend\n",
       nullptr},
      {"a burst that outlives its round", held + "  emitter duration 1 burst 1 lifetime 1.5 loop 1\nend\n",
       nullptr},
      {"a burst that dies before the next round",
       held + "  emitter duration 2 burst 1 lifetime 0.5 loop 1\nend\n",
       "runs dry between the rounds of its loop"},
      {"a looping child under a root that ends",
       held + "  emitter duration 1 burst 1 lifetime 1\n  object m\n"
              "    emitter duration 1 rate 10 lifetime 0.8 loop 1\n  end\nend\n",
       "object m loops but the root only 1.00 s"},
      {"a looping root whose particles stand still too long",
       held + "  emitter duration 1 burst 1 lifetime 4 loop 1\nend\n", "stood still for 2.50 s"},
  };
  for (const auto& c : cases) {
    EffectTemplate t;
    std::string why;
    // The template must read before its fitness is judged; a text that did not read would
    // otherwise pass for a refused one.
    ASSERT_TRUE(game::platform::read_effect_template(c.text, t, why)) << c.what << ": " << why;
    // The name matters as well as the template: held is accepted for ef001, whereas the builder
    // test above sees it refused for ef012.
    const bool fit = worldbuild::effect_fit("ef001", t, why);
    if (c.says == nullptr) {
      EXPECT_TRUE(fit) << c.what << ": " << why;
    } else {
      EXPECT_FALSE(fit) << c.what;
      EXPECT_NE(why.find(c.says), std::string::npos) << c.what << " said: " << why;
    }
  }
}

TEST(WorldEffects, SampleDescriptionGivesEveryEffectTheGameLoadsAndNoOther) {
  worldbuild::EffectSource src;
  worldbuild::EffectError err;
  ASSERT_TRUE(worldbuild::parse_effects(
      test::read_file(fs::path(GAME_SOURCE_DIR) / "content/sample/effects.txt"), src, err))
      << err.line << ": " << err.what;
  // Sorted lists are compared rather than sets, so an effect given twice shows up as well as one
  // missing or one too many. The order of statements in the description stays free.
  std::vector<std::string> names;
  for (const auto& u : src.effects) names.push_back(u.name);
  std::sort(names.begin(), names.end());
  std::vector<std::string> want = worldbuild::effect_names();
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);
  // The fixed count catches a change in the builder's own list, which the comparison above would
  // follow unnoticed: ef000 to ef314 are 315, plus eef186 and tap.
  EXPECT_EQ(want.size(), 317u);
}

// Every effect of the sample world reads, and when played as an effect slot
// plays it ends by itself: the held marks, the charge mark (1) and the
// boss's glow (304), are cut off after a minute, the tap ends in half a
// second, every other in a few seconds.
TEST(WorldEffects, SampleWorldEffectsReadAndEndByThemselves) {
  Scene3D scene;
  FolderResources res(GAME_SAMPLE_WORLD);
  Particles fx(&scene, &res, nullptr);
  for (const std::string& name : worldbuild::effect_names()) {
    const std::string text = test::read_file(fs::path(GAME_SAMPLE_WORLD) / "efe" / (name + ".efe"));
    EffectTemplate t;
    std::string why;
    ASSERT_TRUE(game::platform::read_effect_template(text, t, why)) << name << ": " << why;
    // The finished files are held to the same rule the builder applies, so a sample world that no
    // longer meets it fails here by name.
    EXPECT_TRUE(worldbuild::effect_fit(name, t, why)) << name << ": " << why;

    const bool tap = name == "tap";
    // These two are played without link.held in this test, so they have to end without the
    // battle's help.
    const bool long_lived = name == "ef001" || name == "ef304";
    EffectLink link;
    link.req_efe_speed = 1.2f;  // as every battle effect plays
    // The effect is counted in by hand before it starts; the check after the loop expects the
    // effect to bring this back to 0 when it ends.
    link.req_efe_idx = 1;
    const std::string res_name = "efe/" + name;
    // The tap is made in one call, while a battle effect is started first and then placed by
    // make_particle2, which needs the root returned here. That is why a root of 0 stops the test
    // in between.
    const auto root =
        tap ? fx.make_particle(res_name, 100, 100, link.end_cam_layer) : fx.start(res_name, link);
    ASSERT_NE(root, 0u) << name << ": " << fx.last_error();
    if (!tap)
      fx.make_particle2(root, {-3.4f, 0.5f, 2}, {1, 1, 1}, 0, 1, 0, {-7.9f, 0.8f, 0.2f}, {-3.4f, 0.5f, 0.85f},
                        "", 1, false, link);
    bool sound = false;
    int steps = 0;
    // At 30 steps a second this allows the tap 15 steps, an ordinary effect 150 and a held mark
    // 1860. The limit also keeps an effect that never ends from hanging the test.
    const int limit = tap ? 15 : long_lived ? 62 * 30 : 5 * 30;
    while (fx.effect_count() > 0 && steps < limit) {
      fx.step(link);
      // Sounds are asked for after every step and remembered, because a delayed sound may start
      // well after the first one.
      sound = sound || !fx.sounds().empty();
      ++steps;
    }
    EXPECT_EQ(fx.effect_count(), 0u) << name << " still runs after " << steps << " steps";
    if (!tap) {
      EXPECT_EQ(link.req_efe_idx, 0) << name << " did not count itself out";
      // The lower bound catches effects that vanish at once: 6 steps are 0.2 s, and the two marks
      // must reach 1500 steps, 50 s, before their 62 s limit.
      EXPECT_GE(steps, long_lived ? 50 * 30 : 6) << name << " ended at once";
      EXPECT_TRUE(sound || long_lived) << name << " made no sound";
      EXPECT_FALSE(link.cam_shake_flg) << name << " left the camera shaking";
    }
    // The player is shared by the whole loop, so whatever an effect left behind is removed before
    // the next one is counted.
    fx.clear();
  }
}

// The charge mark and the boss's glow, held as the battle holds them, last
// well past a minute and end when the battle ends them; they are the only
// held effects of the sample world.
TEST(WorldEffects, SampleMarksLastAsLongAsTheBattleHoldsThem) {
  Scene3D scene;
  FolderResources res(GAME_SAMPLE_WORLD);
  Particles fx(&scene, &res, nullptr);
  for (const std::string& name : worldbuild::effect_names()) {
    const std::string text = test::read_file(fs::path(GAME_SAMPLE_WORLD) / "efe" / (name + ".efe"));
    EffectTemplate t;
    std::string why;
    ASSERT_TRUE(game::platform::read_effect_template(text, t, why)) << name << ": " << why;
    // The flag is compared both ways: the two marks must have it, and an effect that gained it by
    // mistake fails too.
    EXPECT_EQ(t.held, name == "ef001" || name == "ef304") << name;
  }
  for (const char* name : {"efe/ef001", "efe/ef304"}) {
    EffectLink link;
    link.req_efe_speed = 1.2f;
    // This flag is what differs from the test above, where the same two effects are cut off.
    link.held = true;
    const auto root = fx.start(name, link);
    ASSERT_NE(root, 0u) << name << ": " << fx.last_error();
    // 2500 steps are about 83 s, well beyond the 1860 steps within which the marks must end when
    // they are not held.
    for (int i = 0; i < 2500; ++i) fx.step(link);
    EXPECT_EQ(fx.effect_count(), 1u) << name << " ended by itself";
    // Being counted is not enough: a mark that still runs but has no live particles would show
    // nothing.
    EXPECT_GT(fx.live_count(root), 0) << name;
    // Ending is immediate: the count must be 0 without another step.
    fx.destroy(root);
    EXPECT_EQ(fx.effect_count(), 0u) << name;
  }
}

}  // namespace
