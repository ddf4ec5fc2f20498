/*
 * Draws the on-screen controls and, in the same pass, registers their touch areas and pad actions.
 * cock_waku_draw is the entry for a step: where part_a_shown allows, it draws the select button,
 * the field buttons, the direction pad and a corner button, and then in any case the two soft
 * keys. The soft keys are chosen by the codes in c_menu_return and drawn through
 * menu_ckpt_item_draw. cock_draw_alpha is the fade shared by these controls, moved on by
 * cock_alpha_step. The remaining functions place and save the pad and turn ranges of tap keys into
 * masks.
 */
#include "input/onscreen_pad.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "data/tables/input_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "input/member_button.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kNoPattern = -1;

// A HUD button of the table: picture unselected / selected, soft-key label.
struct CkptItem {
  // The defaults leave an unlisted item without pictures, and label 0 gives no text.
  int32_t ptn = kNoPattern, ptn_sel = kNoPattern, label = 0;
};

// Indexed by the menu_item argument of menu_ckpt_item_draw. Slots not filled in, such as 8 and 37,
// have no picture of their own and show only the background of the button type they are drawn
// with.
constexpr std::array<CkptItem, 41> kCkptItems = [] {
  std::array<CkptItem, 41> t{};
  t[0] = {271, 271, 0};
  t[1] = {123, kNoPattern, 0};
  t[2] = {34, kNoPattern, 0};
  t[3] = {124, kNoPattern, 0};
  t[4] = {272, kNoPattern, 0};
  t[5] = {127, 127, 24};
  t[6] = {127, 127, 34};
  t[7] = {273, 273, 10};
  t[9] = {273, 273, 21};
  t[10] = {272, 272, 12};
  t[11] = {272, 272, 13};
  t[12] = {272, 272, 26};
  t[13] = {273, 273, 17};
  t[36] = {6, kNoPattern, 0};
  t[38] = {272, kNoPattern, 0};
  t[39] = {272, kNoPattern, 0};
  t[40] = {272, kNoPattern, 0};
  return t;
}();

// Background pattern of button types 0-6.
constexpr std::array<int32_t, 7> kTypeBg{kNoPattern, kNoPattern, kNoPattern, kNoPattern, 26, 32, 25};

struct Dir {
  int64_t mask;
  int32_t tex;
};
constexpr std::array<Dir, 8> kDirTex{{{_KEY_DIR_RIGHT, sys_tex::kRight},
                                      {_KEY_DIR_RIGHT | _KEY_DIR_UP, sys_tex::kRightUp},
                                      {_KEY_DIR_UP, sys_tex::kUp},
                                      {_KEY_DIR_LEFT | _KEY_DIR_UP, sys_tex::kLeftUp},
                                      {_KEY_DIR_LEFT, sys_tex::kLeft},
                                      {_KEY_DIR_LEFT | _KEY_DIR_DOWN, sys_tex::kLeftDown},
                                      {_KEY_DIR_DOWN, sys_tex::kDown},
                                      {_KEY_DIR_RIGHT | _KEY_DIR_DOWN, sys_tex::kRightDown}}};

void ptn_at(gameSystem& gs, GameLib& app, int32_t ptn, int32_t x, int32_t y, int32_t zoom, int32_t alpha) {
  draw_ptn_sub2(gs, app, ptn, x, y, zoom, zoom, 0, alpha, 100, 0, 0, 0, 0, 0, 0);
}

std::string_view soft_label(gameSystem& gs, int32_t code) {
  // Code 0 stands for no label; it and codes outside the table give an empty text, which label_at
  // skips.
  if (code <= 0 || code >= kSoftKeyCount) return {};
  return gs.japan ? sftKeyTbl[static_cast<size_t>(code)] : e_sftKeyTbl[static_cast<size_t>(code)];
}

// Button text: white with a black outline, centred.
void label_at(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y) {
  if (str.empty()) return;
  app.huti_col = 0;
  __setColor(gs, app, 0xFFFFFF);
  drawString_sub(gs, app, str, x, y, 5);
}

// The field's action buttons, left of and above the select button: screen
// button 12 (key 24, the lift key) in the one-button layout, screen buttons
// 13 and 14 (the layout's lift and separate keys) in the separate-button
// layout.
constexpr int32_t kLiftKeyNumber = 24, kLayoutLiftKeyNumber = 25, kLayoutSeparateKeyNumber = 26;
constexpr int32_t kActButtonZoom = 75;
// 114 at 75 percent is 85 in whole units; this one size serves both the centring of the word and
// the touch area.
constexpr int32_t kActButtonSize = 114 * kActButtonZoom / 100;
constexpr int32_t kActButtonX = 660, kActButtonY = 500;
constexpr int32_t kActButtonFont = 26;  // the step's own text size, which later drawers may count on
constexpr int32_t kSeparateButtonX = 790, kSeparateButtonY = 360;
// While they show, the pad's left shoulder (action 6) stands for the lift
// button and, with separate buttons, the right shoulder (action 5) for the
// separate button: the masks of their rows that carry these buttons' keys.
constexpr int32_t kLiftPadAction = 108, kSeparatePadAction = 107;
constexpr int32_t kPadLiftMask = 1, kPadLayoutMask = 2;

void reg(gameSystem& gs, int32_t key, int32_t x, int32_t y, int32_t w, int32_t h) {
  sys_key_req(gs, key, x, y, w, h, 1, 2);
}

bool field_hides_pad(gameSystem&, GameLib& app) {
  if (app.gamPha != pha::kField) return false;
  // In the field a running scr_msg_wait hides the pad, except when scr_hensu[3] is 14 or 15 or
  // efe_wait_pha is set.
  if (app.scr_msg_wait == 0) return false;
  const int16_t v3 = app.scr_hensu[3];
  return !(v3 == 14 || v3 == 15 || app.efe_wait_pha != 0);
}

// The order of the tests decides: the field's message wait and key_spr_not_draw hide the pad
// whatever else is set, then a running syswindow_key_on_wait shows it in spite of any window
// flags. Only after that do the window flags count, with a message or held window hiding it before
// a field window can show it.
bool part_a_shown(gameSystem& gs, GameLib& app) {
  const auto& sd = *gs.shared_data;
  if (field_hides_pad(gs, app)) return false;
  if (sd.key_spr_not_draw != 0) return false;
  if (sd.syswindow_key_on_wait > 0) return true;
  const int32_t f = sd.sys_window_flg;
  if (f & (win::kMessage | win::kHeld)) return false;
  if (!(f & win::kBusy) && (f & win::kField)) return true;
  // For the flags left over, the pad shows only when bits 0 to 3 and bit 5 are all clear.
  return (f & 0x02f) == 0;
}

// L and R are soft-key table indices as stored by _setSoftLabel. Code 0, or a code with no branch,
// draws nothing and registers no key; the left soft key is registered as key 8 and the right one
// as key 9.
void soft_keys_field(gameSystem& gs, GameLib& app) {
  const int32_t L = app.c_menu_return[0], R = app.c_menu_return[1];
  // Items on the left subtract one of these offsets and items on the right add D, so both move
  // outward as the offsets grow.
  const int32_t S = gs.screen_ofx, D = gs.disp_size_ofs;
  if (L != 0) {
    // In battle with no menu open, only codes 2, 3 and 4 show a left key.
    if (app.gamPha == pha::kBattle && app.mnuFlg == 0) {
      if (L == 3 || L == 4)
        menu_ckpt_item_draw(gs, app, 0, 14 - D, 6, 0, 0, 8);
      else if (L == 2)
        menu_ckpt_item_draw(gs, app, 1, 14 - D, 6, 0, 0, 8);
    } else if (L == 3 || L == 9) {
      menu_ckpt_item_draw(gs, app, 0, -S, 6, 2, 0, 8);
    } else if (L == 2) {
      menu_ckpt_item_draw(gs, app, 1, -S, 6, 2, 0, 8);
    } else if (L == 4) {
      menu_ckpt_item_draw(gs, app, 0, -S, 6, 0, 0, 8);
    } else if (L == 17) {
      menu_ckpt_item_draw(gs, app, 13, D + 783, 6, 3, 0, 8);
    }
  }
  if (R == 0) return;
  struct Row {
    int32_t code, item, x, y;
  };
  // The map, the empty button and the close button end the row by themselves.
  switch (R) {
    case 5:
      // Item 36 adds D - 40 to x by itself, so 900 is passed without D and ends at D + 860.
      menu_ckpt_item_draw(gs, app, 36, 900, 118, 3, 0, 9);
      icase_joy_act_req(gs, 105, 0);
      return;
    case 6:
      menu_ckpt_item_draw(gs, app, 8, 685, 18, 3, 0, 9);
      return;
    case 16:
      menu_ckpt_item_draw(gs, app, 0, 685, 18, 3, 0, 9);
      return;
    default:
      break;
  }
  // A code found here draws one item with key 9. Code 36 alone sits at the left, at -S; the others
  // move right with D.
  const std::array<Row, 9> rows{{{36, 3, -S, 6},
                                 {21, 9, D + 783, 6},
                                 {26, 12, D + 783, 6},
                                 {37, 4, D + 783, 6},
                                 {24, 5, D + 763, 6},
                                 {34, 6, D + 763, 6},
                                 {10, 7, D + 783, 6},
                                 {12, 10, D + 783, 6},
                                 {13, 11, D + 783, 6}}};
  for (const Row& r : rows) {
    if (r.code == R) {
      menu_ckpt_item_draw(gs, app, r.item, r.x, r.y, 3, 0, 9);
      return;
    }
  }
}

void soft_keys_battle(gameSystem& gs, GameLib& app) {
  const int32_t L = app.c_menu_return[0], R = app.c_menu_return[1];
  const int32_t S = gs.screen_ofx, D = gs.disp_size_ofs;
  if (L == 3) {
    // In the item and skill phases the left key is item 0 with its own picture. Elsewhere it is
    // item 37, which has none and shows the type 6 background, pattern 25.
    if (app.btl_pha != bpha::kItems && app.btl_pha != bpha::kSkills)
      menu_ckpt_item_draw(gs, app, 37, -S, 0, 6, 0, 8);
    else
      menu_ckpt_item_draw(gs, app, 0, 14 - D, 6, 2, 0, 8);
  } else if (L == 41) {
    menu_ckpt_item_draw(gs, app, 38, -S, 0, 2, 0, 8);
  }
  switch (R) {
    case 6:
      // Item 8 has no picture, so the type 4 background, pattern 26, gives both the look and the
      // touch size.
      menu_ckpt_item_draw(gs, app, 8, -S, 0, 4, 0, 9);
      break;
    case 16:
      // Item 0 is drawn by its own case, which ignores the button type, so no background of type 5
      // appears.
      menu_ckpt_item_draw(gs, app, 0, -S, 0, 5, 0, 9);
      break;
    case 43:
      menu_ckpt_item_draw(gs, app, 40, D + 783, 0, 3, 0, 9);
      break;
    case 42:
      menu_ckpt_item_draw(gs, app, 39, D + 783, 0, 3, 0, 9);
      break;
    default:
      break;
  }
}

}  // namespace

// While cock_half_wait is below 40 the alpha falls by 10 a step to 40, otherwise it climbs back to
// 100, six steps for the full way. It lands exactly on both ends as long as it stays a multiple of
// 10.
int32_t cock_alpha_step(gameSystem&, GameLib& app) {
  if (app.cock_half_wait < 40) {
    app.cock_draw_alpha = static_cast<int8_t>(app.cock_draw_alpha > 40 ? app.cock_draw_alpha - 10 : 40);
  } else if (app.cock_draw_alpha != 100) {
    app.cock_draw_alpha = static_cast<int8_t>(app.cock_draw_alpha < 100 ? app.cock_draw_alpha + 10 : 100);
  }
  return app.cock_draw_alpha;
}

int32_t pad_picture(gameSystem&, int32_t key_deg, int64_t dir_flg) {
  if (key_deg == -1) return sys_tex::kKey;
  // The whole mask must match, so diagonals need entries of their own and the table's order does
  // not matter. A combination not listed, such as left with right, shows the neutral picture.
  for (const Dir& d : kDirTex) {
    if (d.mask == dir_flg) return d.tex;
  }
  return sys_tex::kKey;
}

// A field button's word across its middle, white with a black rim, faded
// with the button.
void act_btn_label(gameSystem& gs, GameLib& app, std::string_view str, int32_t x, int32_t y, int32_t alpha) {
  // The font is chosen before gs.font_size is read for the vertical centring; a size of 26 in a
  // button of 85 starts the word 29 below its top.
  setFont(gs, app, kActButtonFont);
  const int32_t cx = x + kActButtonSize / 2, cy = y + (kActButtonSize - gs.font_size) / 2;
  // Turns a percentage into the 0 to 255 range, 40 becoming 102; the clamp keeps a stray alpha
  // from leaving that range.
  const int32_t a = std::clamp(alpha, 0, 100) * 255 / 100;
  // The rim is four black copies 2 units off centre. They must come before the white one, or they
  // would cover it.
  setColor(gs, 0x000000, a);
  for (const auto& [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
    drawString_sub(gs, app, str, cx + dx, cy + dy, 1);
  setColor(gs, 0xFFFFFF, a);
  drawString_sub(gs, app, str, cx, cy, 1);
}

// Draws and registers the buttons only in the field, with no travel flag set and no menu open;
// otherwise neither keys nor pad actions are requested.
void field_act_btn_draw(gameSystem& gs, GameLib& app, int32_t alpha) {
  if (app.gamPha != pha::kField || app.scr_flg[save_flag::kTravel] != 0 || app.mnuFlg != 0) return;
  const auto button = [&](int32_t key, int32_t x, int32_t y, std::string_view word) {
    // The key number is also the key's bit in joy, so key 24 shows pressed while bit 24 is held.
    const int32_t pic = (app.joy & (int64_t{1} << key)) != 0 ? sys_tex::kButtonPush : sys_tex::kButton;
    SprReqSub(gs, gs.shared_data->sys_tex_font[static_cast<size_t>(pic)], x, y, -1, 0, 0, 0, 0, 0,
              kActButtonZoom, kActButtonZoom, 0, 0, 0, alpha, 100);
    act_btn_label(gs, app, word, x, y, alpha);
    reg(gs, key, x, y, kActButtonSize, kActButtonSize);
  };
  const int32_t D = gs.disp_size_ofs;
  const std::string_view lift = gs.japan ? "持つ" : "Lift";
  // The pad mask has to follow the layout: mask 1 goes with key 24, mask 2 with keys 25 and 26, so
  // that a shoulder button gives the same key as the button on screen.
  if (app.sys_save[sys_byte::kSeparateButtons] == 0) {
    button(kLiftKeyNumber, D + kActButtonX, kActButtonY, lift);
    icase_joy_act_req(gs, kLiftPadAction, kPadLiftMask);
  } else {
    button(kLayoutLiftKeyNumber, D + kActButtonX, kActButtonY, lift);
    button(kLayoutSeparateKeyNumber, D + kSeparateButtonX, kSeparateButtonY, gs.japan ? "別行動" : "Split");
    icase_joy_act_req(gs, kLiftPadAction, kPadLayoutMask);
    icase_joy_act_req(gs, kSeparatePadAction, kPadLayoutMask);
  }
}

// Tells whether the key found at a point belongs to one of the field's buttons, in either layout;
// the member button counts as one too.
bool field_act_btn_at(gameSystem& gs, int32_t x, int32_t y) {
  const int32_t k = touch_posi_key_chk(gs, x, y);
  return k == kLiftKeyNumber || k == kLayoutLiftKeyNumber || k == kLayoutSeparateKeyNumber ||
         k == kMemberSwitchKeyNumber;
}

void cock_waku_draw(gameSystem& gs, GameLib& app, int32_t mode) {
  auto& sd = *gs.shared_data;
  if (part_a_shown(gs, app)) {
    // The fade moves on only in steps that draw the pad, so it stands still while the pad is
    // hidden.
    const int32_t c = cock_alpha_step(gs, app);
    // The fade is scaled by the player's opacity setting: a fade of 40 at opacity 50 gives 20.
    const int32_t alpha = static_cast<int16_t>(c * app.sys_save[sys_byte::kPadOpacity] / 100);
    const int32_t t = select_btn_typ_get(gs, app);
    if (t != 0) select_btn_draw(gs, app, t, gs.disp_size_ofs + 776, 468, alpha);
    field_act_btn_draw(gs, app, alpha);
    field_member_btn_draw(gs, app, alpha);
    // The same condition makes select_btn_typ_get offer its plain select button, so the two appear
    // together; change both or neither.
    if (app.sys_save[sys_byte::kControlMode] != 0 && app.sys_save[sys_byte::kPadCursor] == 0) {
      const KeyOfs& o = sd.key_disp_ofs[0];
      const int32_t tex =
          sd.sys_tex_font[static_cast<size_t>(pad_picture(gs, sd.key_deg, sd.analog_key_dir_flg))];
      // Control mode 2 draws the pad a fifth larger.
      const int32_t zoom = app.sys_save[sys_byte::kControlMode] == 2 ? 120 : 100;
      SprReqSub(gs, tex, o.ofsX - gs.disp_size_ofs + 14, o.ofsY + 370, -1, 0, 0, 0, 0, 0, zoom, zoom, 0, 0, 0,
                alpha, 100);
    }
    if (app.scr_flg[15] == 0 && app.scr_hensu[261] == 0 && app.btl_jump == 0) {
      // Item 2 moves itself by D - 40 and -20 and draws at 75 percent, so it ends at D + 860, -2.
      // Its pad action is requested under the same condition, so the two come and go together.
      menu_ckpt_item_draw(gs, app, 2, 900, 18, 3, 0, 14);
      icase_joy_act_req(gs, 106, 0);
    }
    pad_chg_draw(gs, app, alpha);
  }
  // The soft keys are drawn even when the pad is hidden; mode 1 takes the battle set, any other
  // mode the field set.
  if (mode == 1)
    soft_keys_battle(gs, app);
  else
    soft_keys_field(gs, app);
}

// Items with their own zoom, fade or text are finished inside the switch and ignore the type and
// selection arguments. The rest draw the type's background, then the item's picture and label over
// it. An item number outside the table draws nothing.
void menu_ckpt_item_draw(gameSystem& gs, GameLib& app, int32_t menu_item, int32_t x, int32_t y,
                         int32_t menu_item_type, int32_t menu_item_sel, int32_t key_req) {
  if (menu_item < 0 || menu_item >= static_cast<int32_t>(kCkptItems.size())) return;
  const CkptItem& it = kCkptItems[static_cast<size_t>(menu_item)];
  // Taken without the player's opacity setting, unlike the alpha that cock_waku_draw passes to the
  // other controls.
  const int32_t fade = app.cock_draw_alpha;
  const int32_t D = gs.disp_size_ofs;
  const bool ja = gs.japan;
  auto w_of = [&](int32_t p) { return get_ptn_width(gs, app, p); };
  auto h_of = [&](int32_t p) { return get_ptn_height(gs, app, p); };
  auto special = [&](int32_t px, int32_t py, int32_t zoom, int32_t alpha, int32_t key) {
    ptn_at(gs, app, it.ptn, px, py, zoom, alpha);
    // The touch area shrinks with the picture: a pattern 100 wide at zoom 75 gets an area 75 wide.
    // Key 0 draws the item without an area.
    if (key != 0) reg(gs, key, px, py, w_of(it.ptn) * zoom / 100, h_of(it.ptn) * zoom / 100);
  };
  switch (menu_item) {
    case 0:
    case 3:
      special(x, y, 100, 100, key_req);
      return;
    case 1:
      // Item 1 is registered as key 8 whatever key_req says.
      special(x, y, 100, fade, 8);
      return;
    case 2:
      special(D + x - 40, y - 20, 75, fade, key_req);
      return;
    case 36:
      special(D + x - 40, y, 100, fade, key_req);
      return;
    case 4:
    case 38:
    case 39: {
      special(x, y, 100, 100, key_req);
      const std::string_view s = menu_item == 4    ? (ja ? "配置パート" : "Position")
                                 : menu_item == 38 ? (ja ? "自動選択" : "Auto-Select")
                                                   : (ja ? "技確認" : "Skill List");
      label_at(gs, app, s, x + 84, y + 20);
      return;
    }
    case 40: {
      const bool on = app.stan_skill_list_idx != 0;
      // With stan_skill_list_idx at 0 the button stays in view with a grey word, but key 0 keeps
      // it from being registered.
      special(x, y, 100, 100, on ? key_req : 0);
      const std::string_view s = ja ? "対象選択へ" : "Target";
      if (on) {
        label_at(gs, app, s, x + 84, y + 20);
      } else {
        __setColor(gs, app, 0x545454);
        drawString_sub(gs, app, s, x + 84, y + 20, 1);
      }
      return;
    }
    case 5:
    case 6:
      special(x, y, 100, 100, key_req);
      label_at(gs, app, soft_label(gs, it.label), x + w_of(it.ptn) / 2, y + 20);
      return;
    default:
      break;
  }
  int32_t bw = 0, bh = 0;
  // A type outside the table is treated as having no background.
  const int32_t bg = menu_item_type >= 0 && menu_item_type < static_cast<int32_t>(kTypeBg.size())
                         ? kTypeBg[static_cast<size_t>(menu_item_type)]
                         : kNoPattern;
  if (bg != kNoPattern) {
    ptn_at(gs, app, bg, x, y, 100, 100);
    bw = w_of(bg);
    bh = h_of(bg);
  }
  // Bit 0 of the selection picks the selected picture. An item without that picture keeps only its
  // background.
  const int32_t p = (menu_item_sel & 1) ? it.ptn_sel : it.ptn;
  if (p != kNoPattern) {
    ptn_at(gs, app, p, x, y, 100, 100);
    // The picture's size replaces the background's, so the touch area follows whichever was drawn
    // last.
    bw = w_of(p);
    bh = h_of(p);
    label_at(gs, app, soft_label(gs, it.label), x + 84, y + 20);
  }
  if (key_req != 0) reg(gs, key_req, x, y, bw, bh);
}

// Travel states 1 and 2 react only to a ship_btn_ctrl_typ of 1, and other states only to 2 and 3.
// Everything else falls back to base, which is 0, no button, unless the direction pad is in use.
int32_t select_btn_typ_get(gameSystem&, GameLib& app) {
  const int32_t base =
      app.sys_save[sys_byte::kControlMode] != 0 && app.sys_save[sys_byte::kPadCursor] == 0 ? 1 : 0;
  const int32_t v = app.scr_flg[save_flag::kTravel], k = app.ship_btn_ctrl_typ;
  if (v == 1) return k == 1 ? 7 : base;
  if (v == 2) return k == 1 ? 5 : base;
  if (k == 2) return 2;
  if (k == 3) return 6;
  return base;
}

void select_btn_draw(gameSystem& gs, GameLib& app, int32_t btnTyp, int32_t wx, int32_t wy, int32_t alpha) {
  if (btnTyp == 0) return;
  int32_t pic = sys_tex::kButton;
  // Only type 1 has a pressed look, and it is held back while not_flip_cnt is set, when _key_make
  // drops the keys as well.
  if (btnTyp == 1 && (app.joy & _KEY_DIR_SELECT) != 0 && app.not_flip_cnt == 0) pic = sys_tex::kButtonPush;
  SprReqSub(gs, gs.shared_data->sys_tex_font[static_cast<size_t>(pic)], wx, wy, -1, 0, 0, 0, 0, 0, 100, 100,
            0, 0, 0, alpha, 100);
}

// The value 9999 leaves an axis as it is, so one axis can be moved alone.
void key_pos_chg(gameSystem& gs, int32_t ofx, int32_t ofy) {
  KeyOfs& o = gs.shared_data->key_disp_ofs[0];
  if (ofx != 9999) o.ofsX = static_cast<int16_t>(ofx);
  if (ofy != 9999) o.ofsY = static_cast<int16_t>(ofy);
}

// Puts the offsets into the system record and writes it out at once. The pad on screen does not
// move by this, since it is drawn from key_disp_ofs, which key_pos_chg sets.
void key_pos_save(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  sys_save_short_set(app, sys_byte::kPadOffsetX, static_cast<int16_t>(x));
  sys_save_short_set(app, sys_byte::kPadOffsetY, static_cast<int16_t>(y));
  sys_save_write(gs, app);
}

int64_t tap_key_get(gameSystem&, int32_t keySta, int32_t keyCnt) {
  int64_t m = 0;
  for (int32_t i = keySta; i < keySta + keyCnt; ++i) {
    // Indices outside the table are skipped, so a range running past its end yields the masks that
    // exist, and an empty range yields 0.
    if (i >= 0 && i < static_cast<int32_t>(sc_key_tbl.size())) m |= sc_key_tbl[static_cast<size_t>(i)];
  }
  return m;
}

// The result counts from keySta and the lowest matching key wins: with keySta 10, a trigger on
// entry 12 alone gives 2. No match gives -1.
int32_t get_tap_key_idx(gameSystem&, int64_t trg, int32_t keySta, int32_t keyCnt) {
  for (int32_t i = keySta; i < keySta + keyCnt; ++i) {
    if (i >= 0 && i < static_cast<int32_t>(sc_key_tbl.size()) && (trg & sc_key_tbl[static_cast<size_t>(i)]))
      return i - keySta;
  }
  return -1;
}

}  // namespace game
