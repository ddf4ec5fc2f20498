// The whole game on the real backend in an off-screen window, for the render
// tests that look at what a running game draws.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/host.h"
#include "platform/sdl/sdl_platform.h"
#include "support/picture.h"
#include "support/test_support.h"

namespace test {

class RealGame {
 public:
  // Opens the window (in the system language `lang`, `window_w` pixels
  // wide and 640 high, keeping every frame) and starts the game; ok() is
  // false, with why(), when the window could not be had.
  explicit RealGame(const char* lang = "ja", int window_w = 960);
  bool ok() const { return host_ != nullptr; }
  const std::string& why() const { return why_; }
  // The folder the game keeps its records in.
  std::filesystem::path save_dir() const { return dir_ / "saves"; }

  game::Host& host() { return *host_; }
  game::gameSystem& gs() { return *host_->gs; }
  game::GameLib& app() { return host_->gs->app(); }

  // Engine frames with nothing from the machine but its own events.
  void frames(int n);
  // The mouse's left button pressed and let go at window pixel (x, y), a
  // frame each.
  void tap(int x, int y);
  // The last frame shown; when the environment variable `keep` is set, the
  // picture is also written to the file it names.
  bool capture(Picture& pic, const char* keep = nullptr);

 private:
  TempDir dir_;
  std::string why_;
  std::unique_ptr<game::platform::SdlPlatform> sdl_;
  std::unique_ptr<game::Host> host_;
};

}  // namespace test
