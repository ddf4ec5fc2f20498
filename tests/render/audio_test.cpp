// The SDL sound on SDL's disk driver: music and an effect from the sample
// world end up as sound in the file the driver writes.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/host.h"
#include "base/sound.h"
#include "host/frame_host.h"
#include "host/runner.h"
#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

// Sets an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The off-screen video and SDL's disk audio driver writing to `raw`, for the
// life of the object.
struct DiskAudio {
  explicit DiskAudio(const std::filesystem::path& raw) : file("SDL_DISKAUDIOFILE", raw.string()) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  EnvVar driver{"SDL_AUDIODRIVER", "disk"};
  EnvVar file;
};

// A platform on the sample world with its saves under `dir`.
std::unique_ptr<SdlPlatform> open_sample(const test::TempDir& dir, std::string& why) {
  SdlOptions opt;
  opt.resource_dir = GAME_SAMPLE_WORLD;
  opt.save_dir = dir / "saves";
  return SdlPlatform::open(opt, why);
}

// Frames whose 16-bit samples stand out of the silence.
struct Loudness {
  size_t samples = 0, loud = 0;
  int peak = 0;
};
Loudness loudness(const std::string& raw) {
  Loudness l;
  for (size_t i = 0; i + 1 < raw.size(); i += 2) {
    int16_t s;
    std::memcpy(&s, raw.data() + i, 2);
    const int a = std::abs(static_cast<int>(s));
    ++l.samples;
    l.loud += a > 300;
    l.peak = std::max(l.peak, a);
  }
  return l;
}

// What the device got while `play` ran on a freshly opened platform for
// about half a second of pumped frames.
template <class Play>
Loudness record(const test::TempDir& dir, const std::string& name, Play play) {
  const auto raw = dir / (name + ".raw");
  DiskAudio disk(raw);
  {
    std::string why;
    auto sdl = open_sample(dir, why);
    if (!sdl) {
      ADD_FAILURE() << why;
      return {};
    }
    Audio& audio = sdl->platform().audio;
    EXPECT_TRUE(audio.available());
    play(audio);
    HostEvents ev;
    for (int i = 0; i < 25; ++i) {
      sdl->platform().system.pump(ev);
      SDL_Delay(20);
    }
  }
  return loudness(test::read_file(raw));
}

TEST(SdlAudio, MusicAndEffectsReachTheDevice) {
  test::TempDir dir;
  struct Case {
    const char* name;
    bool music, effect;
    float music_volume;
    bool heard;
  };
  const Case cases[] = {
      {"music", true, false, 0.8f, true},
      {"effect", false, true, 0.8f, true},
      {"muted_music", true, false, 0.0f, false},
  };
  for (const Case& c : cases) {
    const Loudness l = record(dir, c.name, [&](Audio& audio) {
      EXPECT_EQ(audio.load_clip("no_such_sound", false), 0);
      const ClipId music = audio.load_clip("vlt02", true);
      const ClipId hit = audio.load_clip("vlt21", false);
      ASSERT_NE(music, 0);
      ASSERT_NE(hit, 0);
      EXPECT_NE(music, hit);
      audio.set_music_volume(c.music_volume);
      audio.set_effect_volume(1.0f);
      if (c.music) {
        audio.play_music(music, true);
        EXPECT_TRUE(audio.music_playing());
        EXPECT_EQ(audio.music_clip(), music);
      }
      if (c.effect) {
        audio.play_effect(hit);
        audio.play_effect(hit);  // overlapping
      }
    });
    EXPECT_GT(l.samples, 20000u) << c.name << ": about half a second of stereo at 44.1 kHz";
    if (c.heard) {
      EXPECT_GT(l.loud, l.samples / 10) << c.name << ": peak " << l.peak;
      EXPECT_GT(l.peak, 3000) << c.name;
    } else {
      EXPECT_EQ(l.peak, 0) << c.name;
    }
  }
}

TEST(SdlAudio, StoppingAndUnloadingSilenceTheSources) {
  test::TempDir dir;
  const Loudness l = record(dir, "stopped", [](Audio& audio) {
    const ClipId music = audio.load_clip("vlt00", true);
    const ClipId blip = audio.load_clip("vlt10", false);
    const ClipId boom = audio.load_clip("vlt21", false);
    audio.play_music(music, true);
    audio.play_effect(boom);
    audio.stop_music();
    audio.stop_effects();
    EXPECT_FALSE(audio.music_playing());
    EXPECT_EQ(audio.music_clip(), 0);
    audio.play_music(music, true);
    audio.unload_clip(music);  // takes it off the source first
    EXPECT_FALSE(audio.music_playing());
    audio.play_effect(blip);
    audio.unload_clip(blip);
    audio.play_effect(blip);  // gone: nothing plays
    audio.unload_clip(boom);
  });
  EXPECT_LT(l.loud, l.samples / 50) << "peak " << l.peak;
}

}  // namespace
}  // namespace game::platform

namespace game::platform {
namespace {

// The game's own requests reach the speakers: the running game asks for
// music and an effect through the sound driver, with the system record's
// volumes, and the device plays them once the start-up wait is over.
TEST(SdlAudio, TheGamesMusicAndEffectsAreHeard) {
  test::TempDir dir;
  const auto raw = dir / "game.raw";
  DiskAudio disk(raw);
  {
    std::string why;
    auto sdl = open_sample(dir, why);
    ASSERT_TRUE(sdl) << why;
    ASSERT_TRUE(sdl->storage().prepare(why)) << why;
    game::Host h(sdl->platform());
    game::gsys_start(h);
    game::GameLib& app = h.gs->app();
    int asked = 0;
    h.gs->test_screen = [&](game::gameSystem& gs, game::GameLib& a) {
      if (asked++ == 0) {
        game::bgm_req(gs, a, 1);          // a music piece
        game::snd_req_sub(gs, a, 12, 1);  // an effect
      }
    };
    HostEvents ev;
    for (int i = 0; i < 60; ++i) {
      sdl->platform().system.pump(ev);
      game::engine_frame(h, ev);
    }
    EXPECT_GT(asked, 0) << "the game ran";
    EXPECT_EQ(h.gs->shared_data->bgm_no, 1);
    EXPECT_EQ(app.sys_save[2], 50) << "at the default music volume";
  }
  const Loudness l = loudness(test::read_file(raw));
  EXPECT_GT(l.peak, 3000);
  EXPECT_GT(l.loud, l.samples / 20);
}

}  // namespace
}  // namespace game::platform
