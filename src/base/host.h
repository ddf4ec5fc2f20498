// The root of a running game: the platform it runs on and the modules that
// live for the whole process (process globals, frame host, file reader,
// bridge), plus the single game object once the frame host has made it.
// Tests may make as many independent hosts as they like.
#pragma once

#include <cstdint>
#include <memory>

#include "base/binding.h"
#include "base/frame_records.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/sound.h"
#include "base/sys_file.h"
#include "platform/platform.h"

namespace game {

struct Host {
  explicit Host(platform::Platform& platform, BindingSettings settings = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  platform::Platform& pf;
  Wk wk;
  CHK_GSYS chk;
  GSYS gsys;
  SndDrv snd;
  sysFile sys_file;
  Binding binding;
  std::unique_ptr<gameSystem> gs;  // made by the frame host's start
  bool quit_req = false;           // the application is to quit after this frame
};

// Real time in whole milliseconds, as the game reads it.
int64_t currentTimeMillis(Host& h);

}  // namespace game
