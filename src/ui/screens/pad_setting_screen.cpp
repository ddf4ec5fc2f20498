/*
 * Lets the player drag a preview of the direction pad around a placement area, step the pad's
 * opacity, and confirm or reset the position. The preview offset lives in selEqu and genCnt and
 * the chosen box in selAsk: init loads the offset in use, ctrl changes it, draw shows it. The
 * offset becomes the pad's only through Decide, while an opacity step is saved at once. On the
 * camp path the screen is a menu level closed by menu_setting_ret; on the title path it lasts
 * while sub_menu_flg is set, and ctrl closes it itself.
 */
#include "ui/screens/pad_setting_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "data/tables/settings_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/onscreen_pad.h"
#include "input/vkeys.h"
#include "state/system_record.h"
#include "ui/menu.h"

namespace game {

namespace {

constexpr int32_t kDecide = 0, kRedo = 1, kOpacity = 2, kBoxes = 3;
constexpr int64_t kBoxButtons = _KEY_DIR_0 * 0x7;  // screen buttons 0-2
// The placement area, and how far the pad may go inside it.
constexpr int32_t kAreaY = 128, kAreaW = 470, kAreaH = 512;
// These are offsets, not screen coordinates: 470 - 14 = 456 and 128 + 512 - 370 = 270. They must
// change together with the area or with kPadX and kPadY.
constexpr int32_t kPadMaxRight = 456, kPadMaxBottom = 270;
// The pad's corner on screen is its offset plus this.
constexpr int32_t kPadX = 14, kPadY = 370;
constexpr int32_t kPlacementAnalog = 1;  // analog key index of KEY_DIR_ANA_ALL2
constexpr int32_t kOpacityMin = 10, kOpacityMax = 100, kOpacityStep = 10;
constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

std::string_view option_title(const gameSystem& gs) {
  return pick(gs, "オプション", "Option");
}

// The yellow highlight also needs the pad cursor byte; without it selAsk still moves but no box
// lights up.
bool lit(const GameLib& app, int32_t box) {
  return app.selAsk == box && app.sys_save[sys_byte::kPadCursor] != 0;
}

// The preview becomes the pad's offset and is saved.
void apply_preview(gameSystem& gs, GameLib& app) {
  key_pos_chg(gs, app.selEqu, app.genCnt);
  key_pos_save(gs, app, app.selEqu, app.genCnt);
}

void box_chosen(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  switch (app.selAsk) {
    case kRedo:
      app.selEqu = 0;
      // An enlarged pad at offset 0 could reach below the area, so its bottom edge is set on the
      // area's lower edge instead. A picture 250 high is shown 300 high and gets offset -30: top
      // at 340, bottom at 640.
      app.genCnt = pad_large(app) ? kPadMaxBottom - image_file_size[5] * 120 / 100 : 0;
      return;
    case kOpacity: {
      // Stepping starts from the shown value, so a byte outside 10-100 counts as 100. 90 goes to
      // 100, then 110 is over the maximum and wraps to 10; the result fits the signed byte.
      const int32_t v = pad_opacity(app) + kOpacityStep;
      app.sys_save[sys_byte::kPadOpacity] = static_cast<int8_t>(v > kOpacityMax ? kOpacityMin : v);
      sys_save_write(gs, app);
      return;
    }
    default:
      // Must be set before menu_setting_ret, which applies the preview only when it finds this
      // flag. The title path has no menu level to close, so it clears the flag again and does the
      // same work here.
      app.genFlg = 1;
      if (app.title_jump == 0) {
        menu_setting_ret(gs, app);
        return;
      }
      app.sub_menu_flg = 0;
      app.genFlg = 0;
      // Has to run before the next line clears the offsets, or the pad would be saved at 0, 0.
      apply_preview(gs, app);
      app.selEqu = app.genCnt = 0;
      app.menu_title = option_title(gs);
  }
}

// The touch key is KEY_DIR_0 plus the box number, and menu_setting_ctrl turns it back into selAsk.
// The box constants therefore have to stay 0-2, in step with kBoxButtons.
void draw_box(gameSystem& gs, GameLib& app, std::string_view text, int32_t y, int32_t box) {
  draw_win_cur_area(gs, app, 569, y, 292, 51, lit(app, box) ? 0x8004 : 4, KEY_DIR_0 + box);
  __setColor(gs, app, lit(app, box) ? kYellow : kWhite);
  drawString_sub(gs, app, text, 715, y + 14, lit(app, box) ? 5 : 1);
  __setColor(gs, app, kWhite);
}

}  // namespace

int32_t pad_opacity(const GameLib& app) {
  const int32_t v = app.sys_save[sys_byte::kPadOpacity];
  return v >= kOpacityMin && v <= kOpacityMax ? v : kOpacityMax;
}

bool pad_large(const GameLib& app) {
  return app.sys_save[sys_byte::kControlMode] == 2 || app.sys_save[sys_byte::kPadType] == 1;
}

// Whole-number arithmetic that rounds down: 201 becomes 241. The factor has to match the zoom in
// menu_setting_draw, or the limits in pad_preview_follow would not fit the picture drawn.
int32_t pad_width(const GameLib& app) {
  return pad_large(app) ? image_file_size[4] * 120 / 100 : image_file_size[4];
}

int32_t pad_height(const GameLib& app) {
  return pad_large(app) ? image_file_size[5] * 120 / 100 : image_file_size[5];
}

// Centres the pad on the touch, then replaces any offset that would leave the area. With no screen
// offsets and a 200 by 200 pad, a touch at (450, 600) puts the corner at (350, 500), too far right
// and down. The offsets become 456 - 200 = 256 and 270 - 200 = 70, so the pad ends exactly at 470
// and 640.
void pad_preview_follow(gameSystem& gs, GameLib& app, int32_t tx, int32_t ty) {
  const int32_t w = pad_width(app), h = pad_height(app);
  const int32_t a = tx + gs.disp_size_ofs - gs.screen_ofx - w / 2;
  const int32_t b = ty - h / 2;
  app.selEqu = a - kPadX;
  app.genCnt = b - kPadY;
  if (a < 0) {
    app.selEqu = -kPadX;
  } else if (a + w > kAreaW) {
    app.selEqu = kPadMaxRight - w;
  }
  if (b < kAreaY) {
    app.genCnt = kAreaY - kPadY;
  } else if (b + h > kAreaY + kAreaH) {
    app.genCnt = kPadMaxBottom - h;
  }
}

void menu_setting_init(gameSystem& gs, GameLib& app) {
  // Cleared so that leaving without Decide applies nothing.
  app.genFlg = 0;
  app.selAsk = 0;
  const KeyOfs& o = gs.shared_data->key_disp_ofs[0];
  app.selEqu = o.ofsX;
  app.genCnt = o.ofsY;
  app.menu_title = pick(gs, "パッドの位置設定", "Pad Settings");
  if (app.title_jump != 0) {
    app.sub_menu_flg = 1;
  } else {
    add_menu(gs, menu_setting_ctrl, menu_setting_draw, menu_setting_ret);
  }
}

void menu_setting_ctrl(gameSystem& gs, GameLib& app) {
  // On the camp path input also waits until selGrp is set; the title path does not look at it.
  if (app.menu_act_time != 0 || (app.selGrp == 0 && app.title_jump == 0)) return;
  bool decided = false;
  if ((app.joyCnt & keys::kHeld) == 0) {
    const int32_t k = get_sc_key_idx(app.joyTrg & kBoxButtons);
    if (k >= 0 && k < kBoxes) {
      app.selAsk = k;
      decided = true;
    }
  }
  // Dragging comes first in this chain: a box touched in the same call takes the cursor but is not
  // carried out.
  if ((app.joy & _KEY_DIR_ANA_ALL2) != 0) {
    const auto& sd = *gs.shared_data;
    pad_preview_follow(gs, app, sd.analog_gage_x_w[kPlacementAnalog], sd.analog_gage_y_w[kPlacementAnalog]);
  } else if (decided || (app.joyTrg & _KEY_DIR_SELECT) != 0) {
    box_chosen(gs, app);
  } else if ((app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN)) != 0) {
    snd_req_sub(gs, app, se::kMove, 1);
    if ((app.joyCnt & _KEY_DIR_DOWN) != 0) {
      app.selAsk = app.selAsk + 1 >= kBoxes ? 0 : app.selAsk + 1;
    } else {
      app.selAsk = app.selAsk - 1 < 0 ? kBoxes - 1 : app.selAsk - 1;
    }
  }
  // The title path's back key: nothing is applied.
  if (app.title_jump != 0 && app.sub_menu_flg != 0 && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    // Decide in the same call has already cleared sub_menu_flg, so the screen is not closed twice.
    // An opacity step made earlier stays, as it was saved when chosen.
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selEqu = app.genCnt = 0;
    app.genFlg = 0;
    app.sub_menu_flg = 0;
    app.menu_title = option_title(gs);
  }
}

void menu_setting_ret(gameSystem& gs, GameLib& app) {
  if (app.genFlg != 0) apply_preview(gs, app);
  app.selEqu = app.genCnt = 0;
  app.genFlg = 0;
  app.menu_title = option_title(gs);
  kill_menu(gs);
}

void menu_setting_draw(gameSystem& gs, GameLib& app) {
  const int32_t D = gs.disp_size_ofs;
  setFont(gs, app, 26);
  fillRectRGB(gs, app, -D, kAreaY, kAreaW, kAreaH, 0xCCFF22FFu, 0, 0);
  __setColor(gs, app, kWhite);
  if (app.title_jump == 0) {
    name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
    __setColor(gs, app, kWhite);
    _drawString(gs, app.menu_title, 243, 12);
  }
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  const int32_t zoom = pad_large(app) ? 120 : 100;
  const int32_t tex = gs.shared_data->sys_tex_font[static_cast<size_t>(sys_tex::kKey)];
  // Drawn with the stored opacity and the enlarged zoom, so the preview shows both settings as
  // they change. The corner is the offset plus kPadX and kPadY, the reverse of pad_preview_follow.
  SprReqSub(gs, tex, app.selEqu - D + kPadX, app.genCnt + kPadY, -1, 0, 0, 0, 0, 0, zoom, zoom, 0, 0, 0,
            pad_opacity(app), 100);
  // Makes the whole area the analog key whose position menu_setting_ctrl reads at index
  // kPlacementAnalog.
  sys_key_req(gs, KEY_DIR_ANA_ALL2, -D, kAreaY, kAreaW, kAreaH, KEY_DRAW_PROC, KEY_ON_PROC);

  draw_win_cur_area(gs, app, 639, 221, 154, 51, lit(app, kOpacity) ? 0x8004 : 4, KEY_DIR_0 + kOpacity);
  std::array<char, 16> buf{};
  const int len = std::snprintf(buf.data(), buf.size(), "%d%%", pad_opacity(app));
  __setColor(gs, app, lit(app, kOpacity) ? kYellow : kWhite);
  // snprintf returns the length it wanted, or a negative value on failure; the clamp keeps the
  // view inside the 16-byte buffer.
  drawString_sub(gs, app, {buf.data(), static_cast<size_t>(std::clamp(len, 0, 15))}, 715, 235,
                 lit(app, kOpacity) ? 5 : 1);
  __setColor(gs, app, kWhite);
  drawStringCenter(gs, pick(gs, "操作パッド、決定ボタンの透明度設定", "D-Pad & Confirm Button Transparency"),
                   715, 183);
  static constexpr std::array<std::string_view, 4> kLinesJa{
      "画面左下のパッドをお好みの位置へ", "タップ、もしくはドラッグしてください。",
      "左のエリア内であればどこでも", "パッドを自由に配置できます。"};
  static constexpr std::array<std::string_view, 4> kLinesEn{
      "D-Pad Placement", "This can be adjusted as needed by simply ",
      "tapping or dragging anywhere in the specified", "area on the left."};
  // The English lines are longer: a smaller size keeps them on the screen.
  if (!gs.japan) setFont(gs, app, 22);
  for (size_t i = 0; i < kLinesJa.size(); ++i) {
    drawStringCenter(gs, gs.japan ? kLinesJa[i] : kLinesEn[i], 715, 317 + 26 * static_cast<int32_t>(i));
  }
  setFont(gs, app, 26);
  draw_box(gs, app, pick(gs, "決　定", "Decide"), 439, kDecide);
  draw_box(gs, app, pick(gs, "やりなおし", "Redo"), 519, kRedo);
}

}  // namespace game
