/*
 * Carries out a review link: opens the store page, then raises the review marks before the system
 * record is written, so the record carries them.
 */
#include "state/review.h"

#include "base/game_system.h"
#include "base/host.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

void review_jump_set(gameSystem& gs, GameLib& app) {
  gs.host.binding.store_page_open();
  gs.back_draw_cnt = 3;
  app.review_flg = 0;
  app.sys_save[sys_byte::kReviewDone] = 1;
  if (!app.title_jump) app.scr_flg[save_flag::kReviewDone] = 1;
  sys_save_write(gs, app);
  data_idx_save_short(gs, app, app.kakin_hensu, record::kPoint, 0, static_cast<int>(app.kakin_hensu.size()));
  if (app.title_jump) return;
  // Kind 9 is the review request; state 1 reports it finished.
  if (app.scr_hensu[save_var::kFacilityKind] == 9) {
    app.scr_hensu[save_var::kFacilityState] = 1;
    app.scr_hensu[save_var::kFacilityKind] = 0;
  }
  app.cptDrw &= ~0x4000000;  // the point-menu layer
}

}  // namespace game
