/*
 * Keeps the music bookkeeping without playing anything.
 */
#include "host/sound.h"

#include "host/host.h"

namespace game {

void snd_init(Host& h) {
  h.snd.init_flg = 1;
}
void snd_table_set(Host&, int, int, int) {}
void snd_table_trans(Host&) {}
void snd_table_release(Host& h, int mode) {
  if (mode == 1) h.snd.release_bgm_no = h.snd.old_bgm_no;
}
void snd_drv_ctrl(Host& h) {
  // Acts only on the call that brings req_wait to 0: after snd_resume with wait 3, the third call
  // makes resume_no the current music.
  if (h.snd.req_wait > 0 && --h.snd.req_wait == 0 && h.snd.resume_no >= 0) {
    h.snd.old_bgm_no = h.snd.resume_no;
    h.snd.resume_no = -1;
  }
}
void se_stop(Host& h, int ch) {
  if (ch == 0 || ch == -1) h.snd.old_bgm_no = -1;
}
void snd_resume(Host& h, int bgm_no, int wait) {
  h.snd.resume_no = bgm_no;
  h.snd.req_wait = wait;
}

}  // namespace game
