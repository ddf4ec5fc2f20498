// The sound driver: one music source, one source of effect one-shots, the
// clips of the sound table loaded by name.
#pragma once

#include <cstdint>

namespace game {

struct Host;

struct SndDrv {
  int32_t init_flg = 0;     // 1 once started
  int32_t pause_flg = 0;    // set while the sound is suspended for a focus loss
  int32_t req_wait = 0;     // steps before music may start
  int32_t resume_no = -1;   // music to start when the wait runs out
  int32_t old_bgm_no = -1;  // music started last and not stopped since
  int32_t release_bgm_no = -1;
};

// Silent for now: the driver keeps its bookkeeping but plays nothing.
void snd_init(Host& h);
void snd_table_set(Host& h, int record_start, int st, int ed);
void snd_table_trans(Host& h);
void snd_table_release(Host& h, int mode);
void snd_drv_ctrl(Host& h);
void se_stop(Host& h, int ch);
void snd_resume(Host& h, int bgm_no, int wait);

}  // namespace game
