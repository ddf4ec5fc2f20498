// Silent sound clips and a running sound driver, so that the effects a game
// asks for reach the headless machine's audio log; and the counts read back
// from that log.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_lib.h"
#include "base/host.h"
#include "base/sound.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"

namespace test {

// The file name of sound effect `no`: "vlt" and two digits.
inline std::string sound_file_name(int no) {
  char name[8];
  std::snprintf(name, sizeof name, "vlt%02d", no);
  return name;
}

// Enough of a WAVE file for the recorder; `tag` tells the clips apart.
inline std::vector<uint8_t> silent_wave(int tag = 0) {
  std::string b("RIFF\0\0\0\0WAVEfmt ", 16);
  b[4] = static_cast<char>(tag);
  return {b.begin(), b.end()};
}

// Every sound effect file as a silent wave tagged with its number.
inline void put_silent_sounds(game::platform::MemoryResources& res) {
  for (int no = 0; no < game::kSoundFileMax; ++no)
    res.put(game::platform::ResKind::Sound, sound_file_name(no), silent_wave(no));
}

// The sound driver started as the frame host starts it and run past its
// start-up wait.
inline void run_sound_driver_in(game::Host& h) {
  game::snd_init(h);
  game::snd_table_set(h, 0, 0, 0);
  game::snd_table_trans(h);
  for (int i = 0; i < 5; ++i) game::snd_drv_ctrl(h);
}

// Silent clips in the host's memory resources, the driver run in and the
// effects at `volume`: the sounds the game plays from now on are heard.
inline void hear_sounds(game::Host& h, game::GameLib& app, int8_t volume) {
  put_silent_sounds(dynamic_cast<game::platform::MemoryResources&>(h.pf.resources));
  run_sound_driver_in(h);
  app.sys_save[game::sys_byte::kEffectVolume] = volume;
}

// The effects played so far, of any sound.
inline int effects_played(const game::platform::HeadlessAudio& audio) {
  int n = 0;
  for (const auto& r : audio.log) n += r.op == game::platform::HeadlessAudio::Op::PlayEffect;
  return n;
}

// The effects of the sound file `name` (e.g. "vlt28") played so far.
inline int effects_played(const game::platform::HeadlessAudio& audio, std::string_view name) {
  int n = 0;
  for (const auto& r : audio.log)
    n += r.op == game::platform::HeadlessAudio::Op::PlayEffect && r.name == name;
  return n;
}

// The effects of sound `no` played so far.
inline int effects_played(const game::platform::HeadlessAudio& audio, int no) {
  return effects_played(audio, sound_file_name(no));
}

}  // namespace test
