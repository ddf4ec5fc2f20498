// What the fuzz targets share: a game on the headless machine whose
// resources are the sample world's, with the resources under test replaced
// by the fuzzer's bytes, and its save files in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"

namespace fuzz {

// The sample world's resources, except those put in here.
class OverlayResources final : public game::platform::Resources {
 public:
  OverlayResources() : base_(GAME_SAMPLE_WORLD) {}
  void put(game::platform::ResKind kind, std::string name, std::span<const uint8_t> bytes) {
    files_[{kind, std::move(name)}] = std::vector<uint8_t>(bytes.begin(), bytes.end());
  }
  int64_t size(game::platform::ResKind kind, std::string_view name) override {
    if (const auto* f = find(kind, name)) return static_cast<int64_t>(f->size());
    return base_.size(kind, name);
  }
  int64_t read(game::platform::ResKind kind, std::string_view name, std::span<uint8_t> dest) override {
    const auto* f = find(kind, name);
    if (!f) return base_.read(kind, name, dest);
    if (f->size() > dest.size()) return -2;
    std::copy(f->begin(), f->end(), dest.begin());
    return static_cast<int64_t>(f->size());
  }

 private:
  const std::vector<uint8_t>* find(game::platform::ResKind kind, std::string_view name) const {
    const auto it = files_.find(std::pair{kind, std::string(name)});
    return it == files_.end() ? nullptr : &it->second;
  }
  game::platform::FolderResources base_;
  std::map<std::pair<game::platform::ResKind, std::string>, std::vector<uint8_t>> files_;
};

// A whole game on the headless machine; `res` and `saves` may be filled
// before the game system is made.
struct Game {
  Game() {
    auto r = std::make_unique<OverlayResources>();
    res = r.get();
    auto m = std::make_unique<game::platform::MemoryStorage>();
    saves = m.get();
    opt.resources = std::move(r);
    opt.storage = std::move(m);
  }
  // Makes the platform and the game system, after the files are in.
  void start() {
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(opt));
    host = std::make_unique<game::Host>(hp->platform());
    host->gs = std::make_unique<game::gameSystem>(*host);
  }
  game::gameSystem& gs() { return *host->gs; }
  game::GameLib& app() { return host->gs->app(); }

  game::platform::HeadlessOptions opt;
  OverlayResources* res = nullptr;
  game::platform::MemoryStorage* saves = nullptr;
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
};

// The one started game of a fuzz run, made at the first input and kept:
// making a game for every input would cost far more than the reader.
inline Game& started_game() {
  static Game& g = *[] {
    auto* made = new Game;
    made->start();
    return made;
  }();
  return g;
}

}  // namespace fuzz
