#include "host/battle_return.h"

#include <algorithm>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/effect_place.h"
#include "field/map/map_lookups.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "host/frame_host.h"
#include "host/image_sets.h"
#include "input/keymask.h"
#include "state/equipment.h"
#include "state/parameters.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kJewelSpKeep = 333;  // the jewel that lifts SP past its maximum in battle
constexpr int32_t kParaHp = 6;         // chr_para_get: HP

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

bool is_char(int32_t c) {
  return c >= 0 && c <= 7;
}

// A fallen member stands again and an SP lifted by jewel 333 is cut back;
// then the party order kept at the battle's start returns.
void party_settle(GameLib& app) {
  for (int32_t i = 0; i < static_cast<int32_t>(app.keep_chr_narabi.size()); ++i) {
    const int32_t c = var(app, save_var::kPartyOrder + i);
    if (is_char(c)) {
      if (ace_soubi_chk(app, i, kJewelSpKeep) != 0) {
        const int32_t sp_max = var(app, save_var::kMpMaxBase + c) + var(app, save_var::kMpItemBonus + c) +
                               var(app, save_var::kMpPercentBonus + c);
        int16_t& sp = var(app, save_var::kMp + c);
        // SP never goes below 0, whatever the save holds for the maximum.
        if (sp > sp_max) sp = static_cast<int16_t>(std::max(sp_max, 0));
      }
      if (chr_para_get(app, c, kParaHp) < 1) sint_set(app, app.scr_hensu, save_var::kHp + 2 * c, 1);
    }
    // Only a character or an empty slot is taken back; anything else the
    // slot keeps.
    const int32_t kept = app.keep_chr_narabi[static_cast<size_t>(i)];
    if (kept == -1 || is_char(kept)) var(app, save_var::kPartyOrder + i) = static_cast<int16_t>(kept);
  }
}

void leave_phase(gameSystem& gs, GameLib& app) {
  set_phase(app.gamPha, pha::kBattleRestore);
  screen_fill(gs, app, 0);
  gs.host.gsys.game_btl_flg = false;
}

void settle_phase(gameSystem& gs, GameLib& app) {
  snd_stop(gs, app, AudioTable::CH_SE);
  app.snow_btl_map_flg = false;
  app.result_start_flg = false;
  if (var(app, save_var::kFacilityState) != 0) {
    // The message that asked for the battle goes on.
    var(app, save_var::kFacilityState) = 1;
    bgm_stop(gs, app);
  } else {
    app.sftKeyChg2 = app.scr_flg[save_flag::kCampMenuSwitch] != 0 ? soft::kMap : soft::kNone;
    app.sftKeyChg = soft::kMenu;
    map_bgm_req_set(gs, app);
    app.joy_wait = 6;
    var(app, save_var::kFieldControl) = 3;
  }
  // The marks the battle held go with it (an enemy's still charging, the
  // boss glow), and so do its particle effects still running, with the
  // actor hiding and the camera shake they held.
  btl_held_effects_end(gs, app);
  gs.host.pf.particles.clear();
  gs.req_efe_idx = 0;
  app.chr_del_flg = 0;
  gs.cam_shake_flg = false;
  gs.cam_shake_set_id = -1;
  party_settle(app);
  gs.host.gsys.res_unload_req_flg = 1;
  btl_chr_img_init(gs, app);
  app.genCnt = kBtlReturnBlankSteps;
  set_phase(app.gamPha, pha::kBattleReturn);
}

void field_phase_back(gameSystem& gs, GameLib& app) {
  if (app.genCnt >= 1) {
    --app.genCnt;
    return;
  }
  const int32_t map = var(app, save_var::kMapNumber);
  map_chr_img_set(gs, app, map);
  if (app.map_op_del_flg) {
    char_font_set(gs, app, map == 0 || map == 33 ? 0x20 : 0x40);
    app.map_op_del_flg = false;
  }
  if (var(app, save_var::kMapState) == 2) {
    var(app, save_var::kMapState) = 0;
    efe_set(gs, app, 13, 5, 0, 0, 0);
  }
  app.selMnu = 0;
  app.mnuFlg = 0;
  app.map_rewrite_flg = 1;
  app.bk_gamPha = pha::kField;
  set_phase(app.gamPha, pha::kField);
  gs.shared_data->sys_window_flg &= ~0x20;
  gs.shared_data->key_spr_not_draw = 0;
  screen_fill(gs, app, 0);
  if (app.bk_layer_zoom != 0) {
    gs.layer_zoom[1] = app.bk_layer_zoom;
    app.bk_layer_zoom = 0;
  }
  key_buf_clear(gs);
  btl_point_flush(gs, app);
}

}  // namespace

void battle_return_step(gameSystem& gs, GameLib& app) {
  switch (app.gamPha) {
    case pha::kBattleLeave:
      leave_phase(gs, app);
      return;
    case pha::kBattleRestore:
      settle_phase(gs, app);
      return;
    case pha::kBattleReturn:
      field_phase_back(gs, app);
      return;
    default:
      return;
  }
}

}  // namespace game
