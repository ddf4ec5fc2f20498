/*
 * Brings the player's settings into memory at start-up and writes them back as one record. The
 * store is initialised first, then the system record is read, and a result of 1 leads to the first
 * start being marked done. All steps share sys_save, which has to be filled before the volume and
 * pad position are applied from it.
 */
#include "state/system_record.h"

#include <algorithm>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "input/onscreen_pad.h"
#include "state/point_record.h"
#include "state/record.h"

namespace game {

void sys_save_defaults(GameLib& app) {
  auto& s = app.sys_save;
  s.fill(0);
  s[sys_byte::kMusicVolume] = 50;
  s[sys_byte::kVibration] = 1;
  s[sys_byte::kMessageSpeed] = 1;
  s[sys_byte::kBattleEffects] = 1;
  s[sys_byte::kDifficulty] = 1;
  s[sys_byte::kEffectVolume] = 50;
  s[sys_byte::kThirdVolume] = 75;
  s[sys_byte::kTitlePrompt] = 1;
  s[sys_byte::kPadOpacity] = 100;
  s[sys_byte::kTapEffects] = 1;
}

// The bytes are made unsigned first, or a negative low byte would sign-extend over the high one:
// 0xF0, 0xFF gives 0xFFF0, which is -16.
int16_t sys_save_short(const GameLib& app, int byte) {
  auto lo = static_cast<uint8_t>(app.sys_save[byte]);
  auto hi = static_cast<uint8_t>(app.sys_save[byte + 1]);
  return static_cast<int16_t>(lo | (hi << 8));
}

void sys_save_short_set(GameLib& app, int byte, int16_t v) {
  auto u = static_cast<uint16_t>(v);
  app.sys_save[byte] = static_cast<int8_t>(u & 0xFF);
  app.sys_save[byte + 1] = static_cast<int8_t>(u >> 8);
}

int sys_save_write(gameSystem& gs, GameLib& app) {
  return setRecord(gs, app, record::kSystem, app.sys_save, record::kSystemBytes);
}

// Reads into any_buff first, so the record is judged by size and first-start mark before sys_save
// is overwritten; any_buff loses its contents.
int system_record_load(gameSystem& gs, GameLib& app) {
  int n = getRecord(gs, app, record::kSystem, app.any_buff, record::kSystemBytes);
  if (app.gamIniFlg || n != record::kSystemBytes || app.any_buff[sys_byte::kFirstStartDone] == 0) {
    // First start, or a system record that cannot be used: a fresh
    // installation with the default settings.
    kakin_dat_init(app);
    kakin_dat_read(gs, app);
    app.gamIniFlg = false;
    app.scr_flg.fill(0);
    app.scr_hensu.fill(0);
    app.tmp_hensu.fill(0);
    snd_vol_chg(gs, app);
    kakin_point_add(gs, app, 0, 0);
    sys_save_write(gs, app);
    return 1;
  }
  getRecord(gs, app, record::kSystem, app.sys_save, record::kSystemBytes);
  snd_vol_chg(gs, app);
  key_pos_chg(gs, sys_save_short(app, sys_byte::kPadOffsetX), sys_save_short(app, sys_byte::kPadOffsetY));
  // The mark is set and saved only after the read, so later starts skip it.
  if (app.sys_save[sys_byte::kPointRecordRead] == 0) {
    kakin_dat_read(gs, app);
    app.sys_save[sys_byte::kPointRecordRead] = 1;
    sys_save_write(gs, app);
  }
  return app.sys_save[sys_byte::kFirstStartDone] != 0 ? 2 : 1;
}

void first_start_mark(gameSystem& gs, GameLib& app) {
  if (app.sys_save[sys_byte::kFirstStartDone] == 1) return;
  app.sys_save[sys_byte::kFirstStartDone] = 1;
  sys_save_write(gs, app);
}

void record_startup(gameSystem& gs, GameLib& app) {
  initRecordStore(gs, app);
  if (system_record_load(gs, app) == 1) first_start_mark(gs, app);
}

}  // namespace game
