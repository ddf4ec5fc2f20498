#include "ui/menu/menu_entries.h"

#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "input/cursor.h"
#include "state/point_record.h"
#include "ui/menu.h"
#include "ui/screens/system_menu.h"

namespace game {

namespace {}  // namespace

void menu_entry_refuse(gameSystem& gs, GameLib& app) {
  app.mnuFlg &= ~mnu::kScreen;
  snd_req_sub(gs, app, se::kDecide, 1);
}

void menu_member_pick_start(gameSystem& gs, GameLib& app) {
  app.show_chr_sel = 1;
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kNone;
  sel_ctrl_init(gs, app, 1, app.show_chr, app.player_max);
  app.selLoopMode = 1;
  app.mnuFlg &= ~mnu::kScreen;
}

void menu_sys_init(gameSystem& gs, GameLib& app) {
  // Points that battles booked join the balance whenever the system is
  // opened, so that the save and the results see them.
  btl_point_flush(gs, app);
  app.selGrp = 0;
  app.sftKeyChg = soft::kReturn;
  app.bk_gamPha = app.gamPha;
  app.bk_bgm = gs.shared_data->bgm_no;
  app.genCnt = 0;
  app.selSys = menu_sys_save_barred(app) ? 1 : 0;
  menu_sys_sel_init(app);
  app.menu_title = menu_sys_title(gs);
  add_menu(gs, menu_sys_ctrl, menu_sys_draw, menu_sys_ret);
}

}  // namespace game
