// The deterministic backend: no window and no sound.  The caller moves the
// clock, feeds touches and keys before each frame and reads back what the
// game asked of the machine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input_frames.h"
#include "platform/platform.h"
#include "platform/stores.h"

namespace game::platform {

// A clock that stands still until it is moved; a sleep moves it at once.
class ManualClock final : public Clock {
 public:
  int64_t now_ms() override { return now_; }
  void sleep_ms(int64_t ms) override {
    if (ms > 0) {
      now_ += ms;
      slept_ms += ms;
    }
  }
  void advance(int64_t ms) { now_ += ms; }
  int64_t slept_ms = 0;

 private:
  int64_t now_ = 0;
};

class HeadlessRenderer final : public Renderer {
 public:
  int width() const override { return width_; }
  int height() const override { return height_; }
  void begin_frame() override { in_frame_ = true; }
  void end_frame() override {
    in_frame_ = false;
    ++frames_shown;
  }
  bool capture(std::vector<uint8_t>&, int&, int&) override { return false; }
  void resize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  int frames_shown = 0;

 private:
  int width_ = 960, height_ = 640;
  bool in_frame_ = false;
};

class HeadlessAudio final : public Audio {
 public:
  bool available() const override { return false; }
};

// Answers as a phone with no plug-ins would and remembers every request.
class HeadlessBridge final : public Bridge {
 public:
  std::string files_folder() override { return folder; }
  int version_code() override { return version; }
  bool open_url(std::string_view url) override {
    urls_opened.emplace_back(url);
    return true;
  }
  void inquiry_mail(std::string_view app_id) override { mails.emplace_back(app_id); }
  void consent_screen() override { ++consent_shown; }

  std::string folder;
  int version = 100;
  std::vector<std::string> urls_opened;
  std::vector<std::string> mails;
  int consent_shown = 0;
};

class HeadlessSystem final : public System {
 public:
  explicit HeadlessSystem(InputFrames& input) : input_(input) {}
  void pump(HostEvents& ev) override {
    ev = next;
    next = {};
    input_.next_frame();
  }
  std::string language() override { return lang; }

  HostEvents next;  // what the next pump reports
  std::string lang = "ja";

 private:
  InputFrames& input_;
};

struct HeadlessOptions {
  std::unique_ptr<Resources> resources;  // default: an empty memory store
  std::unique_ptr<Storage> storage;      // default: memory storage
  std::string language = "ja";
  int version_code = 100;
  int width = 960, height = 640;
};

// All headless facilities together.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions opt = {});
  Platform& platform() { return view_; }

  ManualClock clock;
  HeadlessRenderer renderer;
  InputFrames input;
  HeadlessAudio audio;
  HeadlessBridge bridge;
  HeadlessSystem system{input};
  Resources& resources() { return *resources_; }
  Storage& storage() { return *storage_; }

 private:
  Font font_;
  Scene3D scene_;
  Particles particles_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Storage> storage_;
  Platform view_;
};

}  // namespace game::platform
