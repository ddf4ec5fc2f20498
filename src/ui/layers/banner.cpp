/*
 * Animates two overlays, one step per call: the map name banner and the notices at the top. The
 * banner is a small state machine driven by a single falling counter, map_name_cnt, whose
 * thresholds end the opening, holding and closing states. Notices live in independent slots that
 * wait out a delay, are drawn while their remaining count lasts, then pass their text to the
 * message history and become free again.
 */
#include "ui/layers/banner.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/map/map_name.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/shapes.h"
#include "script/message_log.h"
#include "script/message_window_parts.h"
#include "state/save_map.h"

namespace game {

const std::array<int32_t, kTopMsgColours> top_msg_col_tbl{
    0xFFFFFF, 0xFFFF00, 0xFF7000, 0xF886FF, 0x00FFD2, 0xFF0000,
};

namespace {

// Banner states.
constexpr int8_t kOff = 0, kOpening = 1, kHolding = 2, kClosing = 3;
constexpr int32_t kGreyStep = 18;  // grey level per step of the spread
constexpr int32_t kWidthStep = 30;

// Notice slot elements.
constexpr size_t kX = 0, kY = 1, kText = 2, kColour = 3, kFlags = 4, kDelay = 5, kLeft = 6, kTotal = 7;
constexpr int16_t kFreeSlot = 9999;
constexpr int32_t kCentred = 1, kNoOutline = 2;
constexpr int32_t kNoticeSize = 36, kNormalSize = 26;
constexpr int32_t kBandAbove = 4, kBandHeight = 44;
// By brightness level: dim, half bright, full.
constexpr int32_t kPercent[] = {33, 66, 100};
constexpr uint32_t kBand[] = {0x1F, 0x3F, 0x60};

int32_t grey(int32_t level) {
  const int32_t g = std::clamp<int32_t>(level, 0, 255);
  return g << 16 | g << 8 | g;
}

// Each channel of 0xRRGGBB at `percent` %.
int32_t dimmed(int32_t rgb, int32_t percent) {
  // Divides last, rounding down: 0xFF7000 at 66 % becomes 168, 73, 0.
  const int32_t r = (rgb >> 16 & 0xFF) * percent / 100;
  const int32_t g = (rgb >> 8 & 0xFF) * percent / 100;
  const int32_t b = (rgb & 0xFF) * percent / 100;
  return r << 16 | g << 8 | b;
}

void open_step(GameLib& app) {
  // The counter falls to 33 here, to 13 while holding and to -1 while closing. Setting the colour
  // time to 14 prepares the closing, whose first grey is 18 * 14 = 252, close to the white set
  // here.
  if (app.map_name_cnt <= 33) {
    app.map_name_pha = kHolding;
    app.map_disp_col = 0xFFFFFF;
    app.map_disp_col_time = 14;
    app.map_name_alpha = 100;
    app.map_name_x = app.map_name_pos_x;
    return;
  }
  --app.map_name_cnt;
  app.map_name_x = static_cast<int16_t>(std::min<int32_t>(app.map_name_x + kWidthStep, app.map_name_pos_x));
  app.map_disp_col = grey(kGreyStep * app.map_disp_col_time);
  ++app.map_disp_col_time;
  app.map_name_alpha = static_cast<int8_t>(std::min(app.map_name_alpha + 10, 100));
}

// false when the banner has gone.
bool close_step(GameLib& app) {
  if (app.map_name_cnt <= -1) {
    app.map_disp_col = 0;
    app.map_name_pha = kOff;
    return false;
  }
  // The bars never turn inside out.
  app.map_name_x = static_cast<int16_t>(std::max(app.map_name_x - kWidthStep, 0));
  app.map_disp_col = grey(kGreyStep * app.map_disp_col_time);
  --app.map_disp_col_time;
  // Taken before the decrement, so the fade starts with the step at count 10; from alpha 100 it
  // reaches 0 ten steps later, before the banner is switched off.
  const bool fading = app.map_name_cnt <= 10;
  --app.map_name_cnt;
  if (fading) app.map_name_alpha = static_cast<int8_t>(std::max(app.map_name_alpha - 10, 0));
  return true;
}

// The brightness of a notice `t` steps before its end out of `total`: dim at
// both ends, half bright next to them.
int32_t notice_level(int32_t t, int32_t total) {
  // With a total of 60, t from 60 to 58 is dim, 57 to 55 half bright, 54 to 7 full, 6 to 4 half
  // bright and 3 to 1 dim.
  const int32_t shown = total - t;
  if (shown <= 2 || t <= 3) return 0;
  if (shown <= 5 || t <= 6) return 1;
  return 2;
}

void draw_notice(gameSystem& gs, GameLib& app, const std::array<int16_t, 8>& s) {
  const int32_t level = notice_level(s[kLeft], s[kTotal]);
  const int32_t type = ((s[kFlags] & kNoOutline) != 0 ? 0 : 4) | ((s[kFlags] & kCentred) != 0 ? 1 : 0);
  // A colour number outside the table falls back to entry 0, white.
  const bool known = s[kColour] >= 0 && s[kColour] < kTopMsgColours;
  const int32_t rgb = top_msg_col_tbl[known ? static_cast<size_t>(s[kColour]) : 0];
  if (app.scr_flg[save_flag::kTopNotice] == 1) {
    // With a screen offset the band starts left of the drawing origin and spans the whole screen
    // width; otherwise it covers 0 to 960.
    const bool wide = gs.screen_ofx != 0;
    fillRectRGB(gs, app, wide ? -gs.screen_ofx : 0, s[kY] - kBandAbove, wide ? gs.screen_width : 960,
                kBandHeight, kBand[level] << 24, 0, 0);
  }
  setHutiColor(gs, app, 0x000000);
  __setColor(gs, app, dimmed(rgb, kPercent[level]));
  setFont(gs, app, kNoticeSize);
  drawString_sub(gs, app, app.str_buff, s[kX], s[kY], type);
  setFont(gs, app, kNormalSize);
}

}  // namespace

void map_name_ctrl(gameSystem& gs, GameLib& app) {
  if (app.map_name_pha == kOff || app.eveChrCnt < 1) return;
  int8_t& hold = app.scr_flg[save_flag::kMapNameBanner];
  // While this save flag is above 0 it counts down and the banner is neither advanced nor drawn,
  // so its animation resumes where it stopped.
  if (hold >= 1) {
    --hold;
    return;
  }
  switch (app.map_name_pha) {
    case kOpening:
      open_step(app);
      break;
    case kHolding:
      if (app.map_name_cnt <= 13) {
        app.map_name_pha = kClosing;
      } else {
        --app.map_name_cnt;
      }
      break;
    case kClosing:
      // Returns without drawing, as the banner has just been switched off.
      if (!close_step(app)) return;
      break;
    default:
      break;
  }
  map_name_draw(gs, app, app.map_name_idx, app.map_name_x, 0, app.map_name_y);
  app.map_rewrite_flg = 1;
}

void top_msg_draw(gameSystem& gs, GameLib& app) {
  gs.not_key_zero_cnt_time = 3;
  gs.key_zero_cnt_time = 0;
  gs.scr_msg_draw_cnt = 0;
  gs.scr_msg_draw_cnt_old = 0;
  for (auto& s : app.top_msg_tbl) {
    if (s[kX] == kFreeSlot) continue;
    // The delay runs out before the remaining count starts to fall, so a delayed notice keeps its
    // full display time.
    if (s[kDelay] >= 1) {
      --s[kDelay];
      continue;
    }
    // The text index comes from the script: one outside the texts is no text.
    const bool has_text = s[kText] >= 0 && static_cast<size_t>(s[kText]) < app.top_msg.size();
    std::string* text = has_text ? &app.top_msg[static_cast<size_t>(s[kText])] : nullptr;
    if (text) {
      get_pname_chg_to(gs, app, *text, app.str_buff);
    } else {
      // The buffer is shared by all slots; without clearing it, this notice would show the text of
      // an earlier one.
      app.str_buff.clear();
    }
    if (s[kLeft] >= 1) {
      draw_notice(gs, app, s);
      --s[kLeft];
    }
    // A damaged count below 0 ends the notice as 0 does.
    if (s[kLeft] > 0) continue;
    app.keep_scr_name.clear();
    app.save_now_scr_msg[0].clear();
    app.save_now_scr_msg[1].assign(app.str_buff);
    app.save_now_scr_msg[2].clear();
    app.save_now_scr_msg[3].clear();
    msg_rireki_set(gs, app);
    gs.key_zero_cnt_time = 0;
    gs.not_key_zero_cnt_time = 300;
    // Frees the slot; the text is emptied too, and the counter is kept from falling below 0.
    s[kX] = kFreeSlot;
    if (text) text->clear();
    if (app.top_msg_tbl_cnt >= 1) --app.top_msg_tbl_cnt;
  }
}

}  // namespace game
