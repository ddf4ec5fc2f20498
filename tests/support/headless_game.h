// A game object on the headless machine with its save files in memory (or
// in the storage given), for tests of the game state that need the whole
// game system.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "host/game_system.h"
#include "host/host.h"
#include "host/sound.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"

namespace test {

struct HeadlessGame {
  explicit HeadlessGame(std::unique_ptr<game::platform::Storage> storage = nullptr) {
    game::platform::HeadlessOptions o;
    if (!storage) {
      auto m = std::make_unique<game::platform::MemoryStorage>();
      mem = m.get();
      storage = std::move(m);
    }
    o.storage = std::move(storage);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    host->gs = std::make_unique<game::gameSystem>(*host);
  }
  game::gameSystem& gs() { return *host->gs; }
  game::GameLib& app() { return host->gs->app(); }

  // Every sound effect file as a silent wave, loaded, at half volume, so
  // that the sounds a test plays reach the audio log.
  void sounds_ready() {
    auto& res = dynamic_cast<game::platform::MemoryResources&>(hp->resources());
    for (int no = 0; no < game::kSoundFileMax; ++no) {
      char name[8];
      std::snprintf(name, sizeof name, "vlt%02d", no);
      std::string b("RIFF\0\0\0\0WAVEfmt ", 16);
      res.put(game::platform::ResKind::Sound, name, {b.begin(), b.end()});
    }
    game::snd_init(*host);
    game::snd_table_set(*host, 0, 0, 0);
    game::snd_table_trans(*host);
    for (int i = 0; i < 5; ++i) game::snd_drv_ctrl(*host);
    app().sys_save[game::sys_byte::kEffectVolume] = 50;
  }

  game::platform::MemoryStorage* mem = nullptr;  // the save files, when in memory
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
};

}  // namespace test
