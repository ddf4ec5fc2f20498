/*
 * Holds at most one pending vibration in vib_cnt: both setters write 1 and do not add, so several
 * requests before the next vib_ctrl give a single rumble. Starting the tilt reader leaves its
 * positions at the no-reading value and its key at 0.
 */
#include "input/vibration.h"

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "state/system_record.h"

namespace game {

void vib_time_set(gameSystem&, GameLib& app, int32_t time) {
  if (time != kVibNone && app.sys_save[sys_byte::kVibration] != 0) app.vib_cnt = 1;
}

void vib_ctrl(gameSystem& gs) {
  GameLib& app = gs.app();
  if (app.vib_cnt < 1) return;
  gs.host.pf.input.vibrate(kVibrationMs);
  --app.vib_cnt;
}

void vib_set(gameSystem& gs) {
  gs.app().vib_cnt = 1;
}

int32_t sys_katamuki_init(gameSystem& gs, int32_t asobix, int32_t asobiy) {
  gs._sys_katamuki.x = kNoTilt;
  gs._sys_katamuki.init_wait = 10;
  int32_t rounds = 0;
  while (gs._sys_katamuki.x == kNoTilt && rounds < kTiltWaitRounds) ++rounds;
  KATAMUKI_KEY& k = gs._katamuki_key_work;
  // Resets the whole record, so the dead zones and positions have to be written after it.
  k = KATAMUKI_KEY{};
  k._key_asobix = asobix;
  k._key_asobiy = asobiy;
  k._katamuki_key_pos = {kNoTilt, kNoTilt, kNoTilt, 0};
  k._katamuki_key_pos_old = {kNoTilt, kNoTilt, kNoTilt, 0};
  sys_katamui_sensor_ctrl(gs);
  return rounds;
}

void sys_katamui_sensor_ctrl(gameSystem& gs) {
  // The machine delivers no tilt readings, so no tilt key ever comes.
  gs._katamuki_key_work._katamuki_key = 0;
}

}  // namespace game
