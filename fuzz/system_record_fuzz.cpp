// The system record (record 0): read at start-up into the settings, which
// the sound, the pad set-up, the message speed and the on-screen pad then
// use.
#include <array>
#include <cstdint>
#include <span>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "fuzz_support.h"
#include "host/phase.h"
#include "input/onscreen_pad.h"
#include "input/pad.h"
#include "script/messages.h"
#include "state/record.h"
#include "state/system_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = fuzz::started_game();
  static const std::array<int8_t, 256> fresh = g.app().sys_save;
  auto& gs = g.gs();
  auto& app = g.app();
  g.saves->files.clear();
  g.saves->files[game::record_file_name(game::record::kSystem)].assign(data, data + size);
  app.sys_save = fresh;

  game::record_startup(gs, app);
  game::game_pad_setup(gs, app);
  game::txt_spd_chg(gs, app);
  game::xplay_ctrl(gs);
  app.key_pad_chg_draw = 1;
  app.mnuFlg = 0;
  app.pad_chg_wait = 0;
  app.joyTrg = -1;
  game::pad_chg_chk(gs, app);
  game::cock_waku_draw(gs, app, 0);
  for (int32_t b = 0; b < 12; ++b) game::icade_setState(gs, 1, 1 << b);
  for (int32_t b = 0; b < 12; ++b) game::icade_setState(gs, 0, 1 << b);
  return 0;
}
