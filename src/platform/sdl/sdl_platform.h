// The real machine: an SDL window with an OpenGL ES 3 context, the sound
// device, keyboard, mouse, touch and game pads, and saves in the user's
// data folder.  Only one can be open at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/input_frames.h"
#include "platform/platform.h"
#include "platform/stores.h"

namespace game::platform {

struct SdlOptions {
  std::filesystem::path resource_dir;
  std::filesystem::path save_dir;  // empty: default_save_dir()
  std::string language;            // "": from the user's locale; else "ja" or "en"
  int window_w = 960, window_h = 640;
  int version_code = 100;
  bool keep_frames = false;  // read every shown frame back so capture() has the last one
};

// The user's data folder for saves, "" when unknown.
std::filesystem::path default_save_dir();

class SdlPlatform {
 public:
  // Opens SDL, the window with its GL context and the sound device.  On
  // failure returns nullptr and a one-line reason in `why`.  A machine with no
  // sound device still opens; its Audio is then not available.
  static std::unique_ptr<SdlPlatform> open(SdlOptions opt, std::string& why);
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform& platform();
  FolderStorage& storage();  // prepare() it before the game starts
  InputFrames& input();      // scripted input may be fed here too

 private:
  struct Impl;
  explicit SdlPlatform(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Writes RGBA rows from the top as an 8-bit RGBA PNG; false on failure.
bool write_png(const std::filesystem::path& file, std::span<const uint8_t> rgba, int w, int h);

}  // namespace game::platform
