#include "ui/layers/log_window.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "data/tables/bust_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/shapes.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "ui/widgets/chr_names.h"

namespace game {

namespace {

constexpr int64_t kCloseKeys = _KEY_DIR_SOFT1 | _KEY_DIR_SOFT2 | _KEY_DIR_CANCEL;
constexpr int64_t kUpKeys = _KEY_DIR_UP | _KEY_DIR_UP_R | _KEY_DIR_UP_L;
constexpr int64_t kDownKeys = _KEY_DIR_DOWN | _KEY_DIR_DOWN_R | _KEY_DIR_DOWN_L;
constexpr int32_t kOpenSteps = 10;

// The panel and the lines inside it.
constexpr int32_t kWinX = 40, kWinY = 32, kWinW = 880, kPad = 16;
constexpr int32_t kTextTop = kWinY + kPad;
constexpr int32_t kTextH = kLogRows * kLogRowPitch;
constexpr int32_t kWinH = kTextH + 2 * kPad;
constexpr int32_t kTextX = kWinX + 24, kIndent = 28;
constexpr int32_t kTextSize = 24, kNormalSize = 26;
constexpr uint32_t kPanel = 0x080818u, kPanelAlpha = 0xE0u;
constexpr int32_t kFrame = 0x8088A8, kText = 0xFFFFFF;
constexpr int32_t kBarX = kWinX + kWinW - 14, kBarW = 6, kMinThumb = 24;
constexpr uint32_t kTrack = 0x40FFFFFFu, kThumb = 0xC0FFFFFFu;
// Speakers 0-9 have name colours of their own; the last entry is the rest's.
constexpr int32_t kColouredSpeakers = kNameColours - 1;

int32_t line_count(const GameLib& app) {
  constexpr auto cap = static_cast<int32_t>(std::tuple_size_v<decltype(app.scr_keep_msg)>);
  return std::clamp<int32_t>(app.scr_keep_msg_idx, 0, cap);
}

// The furthest the lines scroll: the last line at the bottom row.
int32_t max_scroll(const GameLib& app) {
  return std::max(line_count(app) - kLogRows, 0) * kLogRowPitch;
}

int32_t clamped_scroll(const GameLib& app, int32_t sta) {
  return std::clamp(sta, 0, max_scroll(app));
}

void close_log(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  app.rireki_disp_flg = 0;
  app.genCnt = 0;
  app.sftKeyChg = soft::kNone;
}

// The name colour of the speaker whose name the line is; the others' colour
// when it is nobody's (a speaker past the coloured ones, or a renamed one).
int32_t speaker_colour(gameSystem& gs, GameLib& app, const std::string& line) {
  for (int32_t k = 0; k < kColouredSpeakers; ++k) {
    get_chr_name_to(gs, app, k, app.str_buff);
    if (!app.str_buff.empty() && app.str_buff == line) return chr_name_col[static_cast<size_t>(k)];
  }
  return chr_name_col[kColouredSpeakers];
}

void scroll_bar(gameSystem& gs, GameLib& app, int32_t sta) {
  const int32_t lines = line_count(app);
  if (lines <= kLogRows) return;
  fillRectRGB(gs, app, kBarX, kTextTop, kBarW, kTextH, kTrack, 0, 0);
  const int32_t thumb = std::max(kTextH * kLogRows / lines, kMinThumb);
  const int32_t y = kTextTop + (kTextH - thumb) * sta / max_scroll(app);
  fillRectRGB(gs, app, kBarX, y, kBarW, thumb, kThumb, 0, 0);
}

}  // namespace

void log_window_ctrl(gameSystem& gs, GameLib& app) {
  if (app.rireki_disp_flg == 0) return;
  app.sftKeyChg = soft::kReturn;
  app.genCnt = std::clamp<int32_t>(app.genCnt - 1, 0, kOpenSteps);

  int32_t dx = 0, dy = 0, cell = -1, ox = 0, oy = 0;
  const int32_t drag = drag_ctrl(gs, 0, dx, dy, cell, ox, oy, 0);
  if ((app.joyTrg & kCloseKeys) != 0 || drag == DRAG_TAP) {
    close_log(gs, app);
    return;
  }

  const int32_t was = clamped_scroll(app, app.itemIdxSta);
  int32_t sta = was;
  if (drag == DRAG_MOVING) {
    // The lines follow the finger; the drag starts afresh from here.
    sta = clamped_scroll(app, sta - dy);
    drag_ctrl_start_pos_set(gs, 0);
  } else if ((app.joyCnt & kUpKeys) != 0) {
    sta = clamped_scroll(app, (sta + kLogRowPitch - 1) / kLogRowPitch * kLogRowPitch - kLogRowPitch);
    if (sta != was) snd_req_sub(gs, app, se::kMove, 1);
  } else if ((app.joyCnt & kDownKeys) != 0) {
    sta = clamped_scroll(app, sta / kLogRowPitch * kLogRowPitch + kLogRowPitch);
    if (sta != was) snd_req_sub(gs, app, se::kMove, 1);
  }
  app.itemIdxSta = sta;
}

void log_window_draw(gameSystem& gs, GameLib& app) {
  if (app.rireki_disp_flg == 0) return;
  // A tap anywhere closes the window and a drag anywhere scrolls it.
  drag_area_set(gs, 0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0, 0, 1, 1, gs.screen_width,
                screen::kHeight, 0, 0);

  // The panel darkens in over the first steps.
  const auto opening = static_cast<uint32_t>(std::clamp<int32_t>(app.genCnt, 0, kOpenSteps));
  const uint32_t alpha = kPanelAlpha * (2 * kOpenSteps - opening) / (2 * kOpenSteps);
  fillRectRGB(gs, app, kWinX, kWinY, kWinW, kWinH, alpha << 24 | kPanel, 0, 0);
  setColor(gs, kFrame);
  _drawRect(gs, app, kWinX, kWinY, kWinW, kWinH);

  const int32_t lines = line_count(app);
  const int32_t sta = clamped_scroll(app, app.itemIdxSta);
  const int32_t first = sta / kLogRowPitch;
  const int32_t off = sta % kLogRowPitch;
  setFont(gs, app, kTextSize);
  setClipPush(gs);
  setClip(gs, kWinX, kTextTop, kWinW, kTextH);
  // One row more than fits while a drag shows part of two.
  for (int32_t r = 0; r <= kLogRows && first + r < lines; ++r) {
    const auto i = static_cast<size_t>(first + r);
    const std::string& line = app.scr_keep_msg[i];
    if (line.empty()) continue;
    const bool speaker = app.scr_keep_name_idx[i] == 1;
    setColor(gs, speaker ? speaker_colour(gs, app, line) : kText);
    _drawString(gs, line, speaker ? kTextX : kTextX + kIndent, kTextTop + r * kLogRowPitch - off);
  }
  setClipPop(gs);
  setFont(gs, app, kNormalSize);
  scroll_bar(gs, app, sta);
}

}  // namespace game
