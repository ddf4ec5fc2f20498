// A game object on the headless machine with its save files in memory (or
// in the storage given), for tests of the game state that need the whole
// game system.
#pragma once

#include <memory>
#include <string>

#include "base/game_system.h"
#include "base/host.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/silent_audio.h"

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
  void sounds_ready() { hear_sounds(*host, app(), 50); }
  // Effects played of sound `no`.
  int played(int no) const { return effects_played(hp->audio, no); }

  game::platform::MemoryStorage* mem = nullptr;  // the save files, when in memory
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
};

}  // namespace test
