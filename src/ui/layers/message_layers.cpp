#include "ui/layers/message_layers.h"

#include <cstddef>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/bust_tables.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "script/busts.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kBandY = 465;
constexpr int32_t kBustPicture = 15;  // bust kinds from here on are whole pictures
constexpr int32_t kBustImage = 4;     // the image slot of the busts
constexpr size_t kPartsRow = 2;       // the one face row whose parts lie over the window
constexpr int kVarGold = 308;

}  // namespace

void cock_bup_draw(gameSystem& gs, GameLib& app, int32_t pass) {
  // The last slot first, so that slot 0 stands in front.
  for (size_t s = app.bupNum.size(); s-- > 0;) {
    if (app.bupNum[s] == 0) continue;
    const int32_t x = app.bupPosX[s], y = app.bupPosY[s];
    if (pass == 0) {
      if (app.bupImg[s] >= kBustPicture) {
        java__drawImageNum(gs, kBustImage, x, y);
      } else {
        msg_bup_draw(gs, app, x, y, app.bupChr[s], app.bupNum[s], app.face_type, app.mouth_type,
                     app.tere_type);
      }
    } else if (pass == 1 && app.bupImg[s] < kBustPicture &&
               app.bupChr[s] == static_cast<int16_t>(kPartsRow)) {
      const auto& ofs = bup_add_parts_ofs_tbl[kPartsRow];
      const auto& pos = face_pos_tbl[kPartsRow];
      if (ofs[0] >= 0) draw_ptn_sub(gs, app, app.bupNum[s] + ofs[0], x + pos[4], y + pos[5], 100, 100, 0);
      if (ofs[1] >= 0) draw_ptn_sub(gs, app, app.bupNum[s] + ofs[1], x + pos[6], y + pos[7], 100, 100, 0);
    }
  }
}

void cock_msg_window_draw(gameSystem& gs, GameLib& app) {
  msg_window_draw(gs, app, -gs.screen_ofx, kBandY, 0);
  if (app.yad_plate_flg == 0) return;
  // At the inn the field above the window darkens under the gold plate.
  if (app.yad_plate_flg == 1) {
    fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, kBandY, 0x00007F, 0x000000, 30, 30, 0);
  }
  name_window_draw_sub(gs, app, gs.screen_ofx + 710, 417, 250, 50, 3);
  draw_ptn_sub(gs, app, 233, gs.screen_ofx + 870, 431, 100, 100, 0);
  draw_kazu_img(gs, app, hensu32_get(app, kVarGold), 0, gs.screen_ofx + 848, 430, 0, 3);
}

}  // namespace game
