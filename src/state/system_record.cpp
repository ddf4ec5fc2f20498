#include "state/system_record.h"

#include <algorithm>

#include "data/game_lib.h"
#include "data/shared_data.h"
#include "host/game_system.h"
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

namespace {

// The saved volumes and the on-screen pad's place take effect at once.
void apply_settings(gameSystem& gs, GameLib& app) {
  gs.shared_data->sound_main_vol = static_cast<float>(app.sys_save[sys_byte::kMusicVolume]) / 100.0f;
  gs.shared_data->key_disp_ofs[0].ofsX = sys_save_short(app, sys_byte::kPadOffsetX);
  gs.shared_data->key_disp_ofs[0].ofsY = sys_save_short(app, sys_byte::kPadOffsetY);
}

}  // namespace

void record_startup(gameSystem& gs, GameLib& app) {
  initRecordStore(gs, app);
  int n = getRecord(gs, app, record::kSystem, app.any_buff, record::kSystemBytes);
  if (n == record::kSystemBytes && app.any_buff[sys_byte::kFirstStartDone] != 0) {
    getRecord(gs, app, record::kSystem, app.sys_save, record::kSystemBytes);
    apply_settings(gs, app);
    if (app.sys_save[sys_byte::kPointRecordRead] == 0) {
      kakin_dat_read(gs, app);
      app.sys_save[sys_byte::kPointRecordRead] = 1;
      sys_save_write(gs, app);
    }
    return;
  }
  // First start, or a system record that cannot be used: fresh settings.
  kakin_dat_init(app);
  kakin_dat_read(gs, app);
  app.scr_hensu.fill(0);
  app.scr_flg.fill(0);
  app.tmp_hensu.fill(0);
  kakin_point_add(gs, app, 0, 0);
  sys_save_write(gs, app);
  app.sys_save[sys_byte::kFirstStartDone] = 1;
  sys_save_write(gs, app);
}

}  // namespace game
