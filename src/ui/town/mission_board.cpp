/*
 * Shows a list of monster hunting missions with a preview of each target, and in guild mode lets
 * one be accepted. mission_init fills the list and the open marks, mission_ctrl then runs either
 * the list or the accept question according to app.genFlg, and mission_draw shows the result. The
 * target's model is loaded with a delay counted in app.genCnt, so quick scrolling does not load
 * every model passed. Row numbers and mission numbers are the same here, and several functions
 * depend on it.
 */
#include "ui/town/mission_board.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/key_masks.h"
#include "base/codes/screen.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/rules/monster_set.h"
#include "battle/rules/rule_services.h"
#include "data/tables/bestiary_tables.h"
#include "data/tables/monster_mission_tables.h"
#include "data/texts/mission_texts.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "platform/scene3d.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/screens/bestiary.h"
#include "ui/widgets/answer_buttons.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

// In this mode missions can be accepted and the back key ends the facility. In other modes the
// list is for reading, and a button jumps to the mission in progress.
constexpr int32_t kGuildMode = 1;

// 18 missions until the ending, all 20 after it; six to a rank.
constexpr int32_t kMissionsBefore = 18, kMissionsAfter = kMissionRows, kPerRank = 6;

// The list on drag list 0: four rows of one column.
constexpr int32_t kListX = 99, kListY = 85, kCellW = 540, kCellH = 88, kPitchY = 97, kRows = 4;
// The drag area begins kAreaCellY above the first row: 35 + 50 = kListY.
constexpr int32_t kAreaY = 35, kAreaH = 488, kAreaCellY = 50;
constexpr int32_t kDrawMissions = 9;
constexpr int32_t kBarX = 24, kBarY = 85, kBarLen = 400;
// The handle moves over the bar's length less 30 at each end: from 115 over 340.
constexpr int32_t kBarStart = kBarY + 30, kBarTravel = kBarLen - 60;
// A cursor that moved waits this many steps before its target's model loads.
constexpr int32_t kPreviewWait = 5;
constexpr int32_t kPreviewSlot = 0, kPreviewObject = 8;
constexpr int32_t kCoinOrb = 429;
constexpr int32_t kJumpKey = 29;

constexpr int32_t kWhite = 0xFFFFFF, kCyan = 0x00FFFF, kYellow = 0xFFFF00;
constexpr int32_t kTextSize = 26;
constexpr int32_t kLeft = 0, kCentred = 1, kCentredOutlined = 5;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

// Clamped to the number of mission rows, so a row below this count can index the mission tables.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, kMissionRows);
}

// The listed mission at row `i`, -1 when none.
int32_t entry(const GameLib& app, int32_t i) {
  if (i < 0 || i >= count(app)) return -1;
  const int32_t m = app.have_item_list[at(i)];
  return m >= 0 && m < kMissionRows ? m : -1;
}

// Reads the table without a check: m must be a real mission, so callers rule out the -1 of entry
// first.
int32_t target_of(int32_t m) {
  return mission_mon_tbl[at(m)][kMissionMonTarget];
}

// Row `i` can be read in full, previewed and accepted.
bool shown_in_full(GameLib& app, int32_t i) {
  const int32_t m = entry(app, i);
  // The mark in shop_item_list is the mission's own gate, set by mission_init. The rank below is a
  // second condition, and both must hold.
  if (m < 0 || app.shop_item_list[at(i)] == 0) return false;
  // Six missions share a rank: missions 0 to 5 need rank 0, mission 11 needs 11 / 6 = 1, and 18
  // and 19 need 3.
  return m / kPerRank <= var(app, save_var::kMissionRank);
}

// Prepares the target's data and starts the wait, but loads no model. The wait is first set to 0,
// so a row that is not shown in full or has no target leaves nothing pending.
void preview_load(gameSystem& gs, GameLib& app) {
  app.now_monster_group_tbl.fill(-1);
  app.genCnt = 0;
  if (!shown_in_full(app, app.itemIdx)) return;
  const int32_t target = target_of(entry(app, app.itemIdx));
  if (target < 0) return;
  app.now_monster_group_tbl[0] = static_cast<int16_t>(target);
  // monster_set runs on a group holding just the target; preview_step takes the monster from
  // monster_dat_tbl afterwards.
  monster_set(gs, app);
  app.genCnt = kPreviewWait;
}

// Every step of the list: a new cursor drops the old model at once and
// starts the wait for the new one.
void preview_step(gameSystem& gs, GameLib& app, int32_t before) {
  // `before` is the cursor at the start of the step. Each move restarts the wait, so a model is
  // loaded only after the cursor has rested.
  if (app.itemIdx != before) {
    zukan_mon_img_del(gs, app, kPreviewSlot);
    preview_load(gs, app);
    return;
  }
  if (app.genCnt <= 0) return;
  // From 5 the count reaches 0 on the fifth step without a move, and the load happens on that step
  // alone. After that the test above ends the function early.
  if (--app.genCnt != 0) return;
  zukan_mon_img_get(gs, app, app.monster_dat_tbl[0][0], kPreviewSlot);
  const int32_t m = entry(app, app.itemIdx);
  if (m < 0) return;
  // Only x and y are set for each mission; z, the rotation and the field of view stay as
  // mission_init set them.
  app._cam.x = mission_cam_tbl[at(m)][0];
  app._cam.y = mission_cam_tbl[at(m)][1];
}

void facility_end(gameSystem& gs, GameLib& app) {
  var(app, save_var::kFacilityState) = 1;
  var(app, save_var::kFacilityKind) = 0;
  // The preview model is released on the way out, whether a mission was accepted or the list was
  // just left.
  zukan_mon_img_del(gs, app, kPreviewSlot);
  app.not_flip_cnt = 1;
}

// The mission in progress, -1 when there is none on this list.
int32_t in_progress(GameLib& app) {
  const int32_t m = var(app, save_var::kMission);
  // Comparing with the row count works because mission m sits in row m. A saved mission beyond the
  // listed ones counts as none.
  return m >= 0 && m < count(app) ? m : -1;
}

void jump_to_mission(gameSystem& gs, GameLib& app) {
  const int32_t m = in_progress(app);
  if (m < 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.itemIdx = m;
  // With four rows or fewer everything is visible and the scroll stays put.
  if (count(app) >= kRows + 1) {
    if (app.itemIdxSta + kRows - 1 < m) {
      // Places the mission on the bottom row: from a start of 0, mission 7 gives 7 - 3 = 4, so
      // rows 4 to 7 show. A mission already visible leaves the scroll unchanged.
      app.itemIdxSta = m - (kRows - 1);
    } else if (m < app.itemIdxSta) {
      // Coming from below, the target also goes to the bottom row, except that missions 0 to 3
      // show the list from its top, where the subtraction could go below 0.
      app.itemIdxSta = m <= kRows - 1 ? 0 : m - (kRows - 1);
    }
  }
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

void accept(gameSystem& gs, GameLib& app) {
  const int32_t m = entry(app, app.itemIdx);
  // The question is closed before the row is checked, so it cannot stay open over a row without a
  // mission.
  app.genFlg = 0;
  if (m < 0) return;
  // This overwrites any mission already in progress, and the defeat count starts again from 0.
  var(app, save_var::kMission) = static_cast<int16_t>(m);
  var(app, save_var::kMissionDefeats) = 0;
  app.scr_flg[at(save_flag::kMissionState + m)] = 1;
  facility_end(gs, app);
}

void question_step(gameSystem& gs, GameLib& app) {
  // A fresh press of KEY_DIR_0 or button 1 outranks the back key in the same step: it goes on to
  // the answer buttons, and back does not cancel the question.
  const bool tapped = (app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & (_KEY_DIR_0 | keys::button(1))) != 0;
  if (!tapped && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.genFlg = 0;
    return;
  }
  const int32_t answer = answer_buttons_step(gs, app);
  if (answer < 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  if (answer == 0) {
    accept(gs, app);
  } else {
    app.genFlg = 0;
  }
}

void list_step(gameSystem& gs, GameLib& app, int32_t mode) {
  const int32_t n = count(app);
  const int32_t before = app.itemIdx;
  // The bar can move the cursor too, so the preview is stepped before the early return; otherwise
  // the old model would stay.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitchY, kRows, 1)) {
    preview_step(gs, app, before);
    return;
  }
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 1, kRows, 0);
  bool leave = false;
  if (mode == kGuildMode && (app.joyTrg & _KEY_DIR_SELECT) != 0) {
    // Select on a row that is not shown in full does nothing and makes no sound, so only a
    // readable mission can reach the question.
    if (shown_in_full(app, app.itemIdx)) {
      snd_req_sub(gs, app, se::kDecide, 1);
      app.genFlg = 1;
      app.selAsk = 0;
    }
  } else if (mode == kGuildMode && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    leave = true;
  } else if ((app.joyTrg & _KEY_DIR_0) != 0 || (mode != kGuildMode && (app.joyTrg & keys::button(7)) != 0)) {
    jump_to_mission(gs, app);
  } else {
    item_csr_ctrl(gs, app, kRows, n, 1);
    drag_button_idx_chk(gs, 0, app.itemIdxSta);
  }
  // Leaving waits until after this call: the preview may load its model in this very step, and
  // facility_end then releases it. The other order could leave a model loaded.
  preview_step(gs, app, before);
  if (leave) facility_end(gs, app);
}

// ------------------------------------------------------------------ drawing

void text(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y, int32_t type) {
  __setColor(gs, app, col);
  drawString_sub(gs, app, s, x, y, type);
}

// A line of the info band drawn from x in a size that keeps it on the
// screen: the long English lines step the font down.
void fitted_text(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y) {
  constexpr int32_t kMargin = 12, kSmallest = 18;
  // The room is what remains of 960 after x and the margin: a line at 492 gets 456, one at 36 gets
  // 912.
  font_shrink_to_fit(gs, s, 960 - kMargin - x, kSmallest);
  text(gs, app, col, s, x, y, kLeft);
  setFont(gs, app, kTextSize);
}

void preview_draw(gameSystem& gs, GameLib& app) {
  // While the wait runs, the text stands in for the model, which preview_step has already dropped.
  if (app.genCnt != 0) {
    text(gs, app, kWhite, "Now Loading...", 792, 239, kCentred);
    return;
  }
  // Queued drawing is flushed before the 3D pass begins, and draw3d_end closes that pass before
  // the 2D drawing goes on. The calls between depend on this order.
  req_flush(gs, 1);
  g3d_req_init(gs, 0, 0, screen::kWidth, screen::kHeight, 0.1f, 1000.0f);
  draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
  M_postScaleStep(gs, kPreviewObject);
  const platform::ObjectId o = model_object(gs, kPreviewObject);
  // Without a model object nothing is requested, but the pass is still closed properly below.
  if (o != 0) g3d_req(gs, o);
  draw3d_end(gs);
}

void info_draw(gameSystem& gs, GameLib& app, int32_t m) {
  const auto& lines = gs.japan ? mission_setumei_tbl[at(m)] : e_mission_setumei_tbl[at(m)];
  // The Japanese heading is the longer one: 47 bytes in UTF-8 with its two digits, which leaves
  // room for the end mark.
  char head[64];
  std::snprintf(head, sizeof head, gs.japan ? "■ＧＵＩＬＤ　ＭＩＳＳＩＯＮ　%02d" : "■Guild Mission %02d",
                m + 1);
  text(gs, app, kCyan, head, 36, 508, kLeft);
  std::string s{pick(gs, "■場所　：", "■Location: ")};
  s += lines[kMissionPlaceLine];
  fitted_text(gs, app, kCyan, s, 492, 508);
  fitted_text(gs, app, kWhite, lines[1], 60, 540);
  fitted_text(gs, app, kWhite, lines[2], 60, 572);
  s = pick(gs, "■報酬：", "■Reward: ");
  // The reward line depends on whether the flag for item kCoinOrb is set, so the text can change
  // for the same mission.
  const bool orb = app.scr_flg[at(save_flag::item_held(kCoinOrb))] != 0;
  s += lines[orb ? kMissionOrbRewardLine : kMissionRewardLine];
  fitted_text(gs, app, kYellow, s, 36, 604);
}

void target_draw(gameSystem& gs, GameLib& app, int32_t m) {
  window_draw(gs, app, 684, 326, 230, 82, 0x40);
  text(gs, app, kWhite, pick(gs, "TARGET", "Target"), 799, 336, kCentred);
  const int32_t t = target_of(m);
  const auto& names = gs.japan ? monster_name_tbl : e_monster_name_tbl;
  // A mission without a target, or with one that has no name, keeps its window but shows no name.
  if (t >= 0 && at(t) < names.size()) text(gs, app, kWhite, names[at(t)], 799, 366, kCentred);
}

void jump_button_draw(gameSystem& gs, GameLib& app) {
  constexpr int32_t kPtnJump = 272, kJumpX = 713, kJumpY = 424;
  draw_ptn_sub(gs, app, kPtnJump, kJumpX, kJumpY, 100, 100, 0);
  // The touch area takes the sprite's own size and sends KEY_DIR_0, which list_step answers with
  // the jump.
  sys_key_req(gs, KEY_DIR_0, kJumpX, kJumpY, get_ptn_width(gs, app, kPtnJump),
              get_ptn_height(gs, app, kPtnJump), KEY_DRAW_PROC, KEY_ON_PROC);
  app.huti_col = 0;
  text(gs, app, kWhite, pick(gs, "遂行中検索", "In progress"), 799, 444, kCentredOutlined);
  xplay_btn_act_req(gs, app, kJumpKey, 1);
}

void header_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  __setColor(gs, app, kWhite);
  _drawString(gs, pick(gs, "ミッション", "Mission: "), 243, 12);
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, std::max(0, n * kPitchY - (kRows - 1) * kPitchY),
                       kPitchY, app.itemIdxSta * kPitchY);
}

void question_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 266, gs.screen_width, 108, 0x10);
  text(gs, app, kWhite, pick(gs, "このミッションを受けますか？", "Accept this mission?"), 480, 280, kCentred);
  const bool pad = app.sys_save[at(sys_byte::kPadCursor)] != 0;
  draw_answer_buttons(gs, app, 319, 348, 13, app.selAsk, pad, KEY_DIR_0);
  __setColor(gs, app, kWhite);
}

}  // namespace

std::string mission_progress_text(int32_t defeats, int32_t needed) {
  char buf[16];
  // A count of 99 stands for a finished mission and shows as the full number: 99 of 5 prints " 5/
  // 5", while 3 of 10 prints " 3/10".
  const int32_t shown = defeats == 99 ? needed : defeats;
  // The clamp keeps each number to two characters, so the text has a fixed width of five and fits
  // the buffer.
  std::snprintf(buf, sizeof buf, "%2d/%2d", std::clamp(shown, -9, 99), std::clamp(needed, -9, 99));
  return buf;
}

void mission_init(gameSystem& gs, GameLib& app, int32_t mode) {
  if (mode == kGuildMode) app.sftKeyChg = soft::kReturn;
  app.itemIdx = app.itemIdxSta = app.genCnt = 0;
  app.genFlg = 0;
  app.menu_title = pick(gs, "ミッション", "Mission: ");
  app.sub_cock_draw_cancel_flg = 1;
  app.mnuMax = 0;
  app.now_monster_group_tbl.fill(-1);
  // The last missions are listed only once the clear mark is set; before that the list ends at
  // mission 17.
  const int32_t n = var(app, save_var::kClearMark) != 0 ? kMissionsAfter : kMissionsBefore;
  app.have_item_list.fill(-1);
  for (int32_t m = 0; m < n; ++m) {
    // Closed missions are listed as well, so the row stays equal to the mission number. Leaving
    // them out would break in_progress and jump_to_mission.
    app.have_item_list[at(m)] = static_cast<int16_t>(m);
    const auto& row = mission_mon_tbl[at(m)];
    const int32_t v = row[kMissionMonGateVar];
    // The mission is open when its gate variable has reached the minimum. A variable number
    // outside the array keeps it closed.
    const bool open =
        v >= 0 && at(v) < app.scr_hensu.size() && app.scr_hensu[at(v)] >= row[kMissionMonGateMin];
    app.shop_item_list[at(m)] = open ? 1 : 0;
  }
  app.have_item_list_max = static_cast<int16_t>(n);
  drag_button_init(gs, 0, 1, kCellW, kCellH, n, kRows, 1, 0);
  // The row holds the position in 0 to 2, the angles in 3 to 5 and the field of view in 6.
  const auto& cam = zukan_cam_tbl[1];
  app._cam = {cam[0], cam[1], cam[2]};
  const platform::Rot r = platform::euler_rotation(cam[3], cam[4], cam[5]);
  app._rot = {r.x, r.y, r.z, r.w};
  app.field_of_view = cam[6];
  // Comes last because it reads the list, its length and the open marks filled above.
  preview_load(gs, app);
}

void mission_ctrl(gameSystem& gs, GameLib& app, int32_t mode) {
  // The layer is requested only in guild mode, and on every step.
  if (mode == kGuildMode) app.cptDrw |= layer::kMissionBoard;
  // While the question is open the list gets no input, so the cursor still names the mission being
  // asked about when accept reads it.
  if (app.genFlg == 1) {
    question_step(gs, app);
  } else {
    list_step(gs, app, mode);
  }
}

void mission_draw(gameSystem& gs, GameLib& app, int32_t mode) {
  const int32_t n = count(app);
  setFont(gs, app, kTextSize);
  // The full background is painted in guild mode only; in other modes the list is drawn over what
  // is already there.
  if (mode == kGuildMode)
    fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, 0x00007F, 0x000000, 75,
                         75, 0);
  // True only for a row with a real mission, so info_draw and target_draw can use m without
  // checking it.
  const bool full = shown_in_full(app, app.itemIdx);
  if (full) preview_draw(gs, app);
  drag_area_set(gs, 0, kListX, kAreaY, kCellW, kAreaH, 0, kAreaCellY, kRows, 1, kCellW, kCellH, 0, kPitchY);
  const auto& names = gs.japan ? mission_name_tbl : e_mission_name_tbl;
  item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, 0, kPitchY,
                 std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta, kRows, n,
                 1, app.itemIdx, -1, kDrawMissions, -1);
  window_draw(gs, app, -gs.screen_ofx, 498, gs.screen_width, 142, 8);
  const int32_t m = entry(app, app.itemIdx);
  if (full) {
    info_draw(gs, app, m);
    target_draw(gs, app, m);
  }
  // The defeat count shows for the mission in progress even when its row is not shown in full.
  if (m >= 0 && m == var(app, save_var::kMission) && target_of(m) >= 0) {
    std::string s{pick(gs, "討伐数: ", "Enemies defeated: ")};
    s += mission_progress_text(var(app, save_var::kMissionDefeats), mission_mon_tbl[at(m)][kMissionMonKills]);
    // Shares its line with the reward, which starts at 36. The English label is longer and so
    // begins further left.
    fitted_text(gs, app, kWhite, s, gs.japan ? 750 : 670, 604);
  }
  if (mode != kGuildMode && n >= 2) jump_button_draw(gs, app);
  header_draw(gs, app);
  if (app.genFlg == 1) question_draw(gs, app);
}

}  // namespace game
