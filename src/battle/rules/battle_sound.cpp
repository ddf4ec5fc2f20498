/*
 * Delays battle sounds with countdowns kept in shared state: one pending sound in req_sound, where
 * -1 means none, and a table of hit-sound timers. Requests fill them and the per-frame functions
 * run them down.
 */
#include "battle/rules/battle_sound.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/shared_data.h"
#include "base/sound.h"

namespace game {

void snd_req_set(gameSystem&, GameLib& app, int32_t no, int32_t wait) {
  const int32_t w = app.btl_auto_flg ? wait / 4 : wait;
  app.req_sound[0] = static_cast<int8_t>(std::clamp<int32_t>(no, INT8_MIN, INT8_MAX));
  app.req_sound[1] = static_cast<int8_t>(std::clamp<int32_t>(w, INT8_MIN, INT8_MAX));
}

void snd_req_chk(gameSystem& gs, GameLib& app) {
  if (app.req_sound[0] == -1) return;
  // A wait of 2 plays on the third call: two calls count down, the next plays.
  if (app.req_sound[1] < 1) {
    app.req_sound[1] = 0;
    snd_req_sub(gs, app, app.req_sound[0], AudioTable::CH_SE);
    app.req_sound[0] = -1;
  } else {
    --app.req_sound[1];
  }
}

void dam_sound_set(gameSystem& gs, GameLib& app) {
  for (auto& t : gs.shared_data->req_dam_sound) {
    if (t < 0) continue;
    if (t == 0) snd_req_sub(gs, app, se::kHit, AudioTable::CH_SE);
    // Runs after the play at 0 as well, which turns that timer to -1 and frees it.
    --t;
  }
}

void dam_sound_reset(gameSystem& gs, GameLib&) {
  gs.shared_data->req_dam_sound.fill(-1);
}

int32_t dam_sound_req(gameSystem& gs, GameLib& app, int32_t wait) {
  auto& timers = gs.shared_data->req_dam_sound;
  for (int32_t i = 0; i < kDamSoundTimers; ++i) {
    if (timers[at(i)] != -1) continue;
    timers[at(i)] = static_cast<int16_t>(std::clamp<int32_t>(wait, INT16_MIN, INT16_MAX));
    // Remembers the highest count of timers reached, not how many run now.
    app.snd_set_idx_max = std::max<int16_t>(app.snd_set_idx_max, static_cast<int16_t>(i + 1));
    return i;
  }
  return -1;
}

}  // namespace game
