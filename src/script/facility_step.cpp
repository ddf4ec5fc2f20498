/*
 * Drives a facility request through its two states, requested and running. On the first step
 * msg_game_ctrl calls start_kind and then run_kind at once; on later steps it calls run_kind
 * alone. The kind and state live in save variables shared with the message code and the screens,
 * so they are read anew instead of being kept here.
 */
#include "script/facility_step.h"

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/sound.h"
#include "graphics/transitions.h"
#include "input/keymask.h"
#include "state/save_map.h"
#include "ui/shop.h"
#include "ui/town/arena.h"
#include "ui/town/jewel_synthesis.h"
#include "ui/town/mission_board.h"
#include "ui/town/name_entry.h"
#include "ui/town/point_menu.h"

namespace game {

namespace {

constexpr int16_t kRequested = 2;
constexpr int16_t kRunning = 3;
constexpr int32_t kBattleTransition = 22;
constexpr int32_t kBattleTransitionTime = 12;

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// The kind's start; 0 for the return request, else 1.
int32_t start_kind(gameSystem& gs, GameLib& app, int16_t kind) {
  switch (kind) {
    case 0:
    case 2:
      // Kinds 0 and 2 share one start: the transition is set up and the message layer hidden. The
      // kind is remembered in bk_HenMsgGamNum so that a later kind 7 can put it back.
      app.map_rewrite_flg = 1;
      efe_set(gs, app, kBattleTransition, kBattleTransitionTime, 0, 0, 0);
      app.cptDrw &= ~layer::kMessage;
      snd_req_sub(gs, app, se::kEncounter, 1);
      app.bk_HenMsgGamNum = kind;
      return 1;
    case 1:
      shop_facility_init(gs, app);
      return 1;
    case 3:
      jewel_gousei_init(gs, app);
      return 1;
    case 4:
      name_input_init(gs, app, var(app, save_var::kFacilityParam));
      // The parameter is handed to the name entry first and then overwritten with -1, so the order
      // of these two lines matters.
      var(app, save_var::kFacilityParam) = -1;
      return 1;
    case 5:
      tougijyou_init(gs, app);
      return 1;
    case 8:
      kakin_facility_init(gs, app);
      return 1;
    case 10:
      mission_init(gs, app, 1);
      return 1;
    case 7:
      // The kind variable is replaced here, so the run_kind call that follows in the same step
      // already works on the remembered kind and not on 7.
      var(app, save_var::kFacilityKind) = app.bk_HenMsgGamNum;
      app.map_rewrite_flg = 1;
      app.cptDrw &= ~layer::kMessage;
      return 0;
    default:
      return 1;
  }
}

void run_kind(gameSystem& gs, GameLib& app, int16_t kind) {
  switch (kind) {
    case 0:
    case 2:
      disp_efe_ctrl(gs, app);
      // The flag is tested after disp_efe_ctrl has advanced the transition, so the battle build
      // phase is entered on the very step that ends it.
      if (app.efe_draw_flg & kEfeEnded) {
        _setSoftLabel(gs, app, 0, "");
        _setSoftLabel(gs, app, 1, "");
        set_phase(app.gamPha, pha::kBattleBuild);
      }
      // Cleared on each step, so the message layer stays hidden even if something switched it on
      // in between.
      app.cptDrw &= ~layer::kMessage;
      return;
    case 1:  // shop
      shop_facility_step(gs, app);
      return;
    case 8:  // point menu
    case 9:  // review link
      kakin_facility_step(gs, app);
      return;
    case 10:  // missions
      mission_ctrl(gs, app, 1);
      return;
    case 3:
      jewel_gousei_ctrl(gs, app);
      return;
    case 4:
      name_input_ctrl(gs, app);
      return;
    case 5:
      tougijyou_ctrl(gs, app);
      return;
    default:
      // Kind 6 and the kinds past the table run nothing: the request stays
      // running until a script ends it.
      return;
  }
}

}  // namespace

int32_t msg_game_ctrl(gameSystem& gs, GameLib& app) {
  int32_t result = 1;
  const int16_t state = var(app, save_var::kFacilityState);
  if (state == kRequested) {
    result = start_kind(gs, app, var(app, save_var::kFacilityKind));
    var(app, save_var::kFacilityState) = kRunning;
    // The kind is read a second time because start_kind may have changed it. Any state other than
    // requested or running falls through both branches and returns 1.
    run_kind(gs, app, var(app, save_var::kFacilityKind));
  } else if (state == kRunning) {
    run_kind(gs, app, var(app, save_var::kFacilityKind));
  }
  return result;
}

}  // namespace game
