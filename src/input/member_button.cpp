#include "input/member_button.h"

#include <cstddef>
#include <cstdint>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "field/characters/partner.h"
#include "graphics/sprites.h"
#include "input/onscreen_pad.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr size_t kSwitchLockFlag = 1402;  // the scripts hold the members together
constexpr int32_t kNoSwitchBits = 0x1 | 0x40;
// Pad action 5 (system record byte 107, the right shoulder button) gives the
// switch key as its fourth mask while the button is up, unless the
// separate-button layout has given that shoulder to its separate button.
constexpr int32_t kPadActionByte = 107, kPadSwitchMask = 3;
constexpr int32_t kPtnPartyFace = 347;  // + character: the faces of the action-time bar
constexpr int32_t kFaceZoom = 150;
// The lift button's size, one button's width and a gap to its left.
constexpr int32_t kZoom = 75;
constexpr int32_t kSize = 114 * kZoom / 100;
constexpr int32_t kX = 660 - kSize - 14, kY = 500;

bool offered(const GameLib& app) {
  if (app.gamPha != pha::kField || app.scr_flg[save_flag::kTravel] != 0 || app.mnuFlg != 0) return false;
  if (app.scr_flg[kSwitchLockFlag] != 0) return false;
  if ((app.scr_hensu[save_var::kFieldPlayerBits] & kNoSwitchBits) != 0) return false;
  for (int32_t slot = 0; slot < 2; ++slot) {
    const int32_t c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + slot)];
    if (c != 0 && c != 1) return false;
  }
  return partner_reachable(app);
}

}  // namespace

void field_member_btn_draw(gameSystem& gs, GameLib& app, int32_t alpha) {
  if (!offered(app)) return;
  const int32_t x = gs.disp_size_ofs + kX;
  const int32_t key = kMemberSwitchKeyNumber;
  const int32_t pic = (app.joy & (int64_t{1} << key)) != 0 ? sys_tex::kButtonPush : sys_tex::kButton;
  SprReqSub(gs, gs.shared_data->sys_tex_font[static_cast<size_t>(pic)], x, kY, -1, 0, 0, 0, 0, 0, kZoom,
            kZoom, 0, 0, 0, alpha, 100);
  const int32_t other = app.plyIdx == 1 ? 0 : 1;
  const int32_t c = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + other)];
  const int32_t face = kPtnPartyFace + c;
  const int32_t w = get_ptn_width(gs, app, face) * kFaceZoom / 100;
  const int32_t h = get_ptn_height(gs, app, face) * kFaceZoom / 100;
  draw_ptn_sub2(gs, app, face, x + (kSize - w) / 2, kY + (kSize - h) / 2, kFaceZoom, kFaceZoom, 0, alpha, 100,
                0, 0, 0, 0, 0, 0);
  sys_key_req(gs, key, x, kY, kSize, kSize, 1, 2);
  if (app.sys_save[sys_byte::kSeparateButtons] == 0) icase_joy_act_req(gs, kPadActionByte, kPadSwitchMask);
}

}  // namespace game
