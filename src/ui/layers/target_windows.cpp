/*
 * Paints the windows shown while a field item or skill waits for its target and while its result
 * is up. The background windows go down first, then a row for each party member, then the texts,
 * and last a used-up, MP or gift window when one is due. What appears follows from item_use_mode,
 * selUse, use_item_wait_cnt and the gift fields genFlg, genCnt, selOpt and selEqu, which the
 * field-use step moves on; the code here reads them and assigns none. It also requests the touch
 * areas, so a row or window that is not drawn in a step asks for no button either.
 */
#include "ui/layers/target_windows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/codes/flags.h"
#include "base/codes/screen.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "data/tables/skill_data.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "script/message_window.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu/camp_menu.h"
#include "ui/widgets/menu_bust.h"
#include "ui/widgets/party_panel.h"
#include "ui/widgets/status_gauge.h"

namespace game {

namespace {

constexpr int32_t kRowX = 1, kRowTop = 88, kRowStep = 93, kRowW = 958, kRowH = 91;
constexpr int32_t kRowStyle = 0x20, kRowCursorStyle = 0x8020;
constexpr int32_t kBandStyle = 8, kResultStyle = 2048;
constexpr int32_t kMpLabel = 222, kArrow = 249, kLeftDeco = 382, kRightDeco = 383;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGiftSettled = 9999;
// The field-use step tests this same button as the bit _KEY_DIR_0 << 1, so the two have to change
// together.
constexpr int32_t kWholeScreenButton = KEY_DIR_0 + 1;
constexpr int8_t kItemOne = 1, kItemAll = 2, kSkillAll = 6;

template <size_t N>
std::string_view line(const std::array<std::string_view, N>& tbl, int32_t i) {
  // An index outside the table, negative ones included, gives an empty text instead of a read past
  // the end.
  return i >= 0 && at(i) < N ? tbl[at(i)] : std::string_view{};
}

void whole_screen_button(gameSystem& gs) {
  sys_key_req(gs, kWholeScreenButton, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC,
              KEY_ON_PROC);
}

void continue_arrow(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  // The arrow bobs by 0 to 4 pixels, one pixel every four ticks: sysTim 0-3 adds 0, 16-19 adds 4,
  // and 20 starts again at 0.
  draw_ptn_sub(gs, app, kArrow, x, y + (app.sysTim / 4) % 5, 100, 100, 0);
}

void member_rows(gameSystem& gs, GameLib& app, bool gift) {
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
  const bool whole = app.item_use_mode == kItemAll || app.item_use_mode == kSkillAll;
  // A message, a running gift or a run-out result makes the rows passive: no cursor frame and no
  // buttons.
  const bool busy = app.dialogFlg != 0 || (gift ? app.genFlg != 0 : app.use_item_wait_cnt != 0);
  // The clamp keeps the row number within the party order slots whatever player_max holds.
  const int32_t rows = std::clamp<int32_t>(app.player_max, 0, save_var::kPartyOrderCount);
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t y = kRowTop + kRowStep * i;
    const bool marked = i == app.selUse || whole;
    int32_t style = marked && pad ? kRowCursorStyle : kRowStyle;
    if (busy) style = kRowStyle;
    // The pad setting gates the highlight of a single row. A use on the whole party marks each
    // panel even without a pad cursor, except for gifts.
    int32_t flag = marked && pad ? 1 : 0;
    if (!gift && whole) flag = 1;
    window_draw(gs, app, kRowX, y, kRowW, kRowH, style);
    ply_stat_one_draw(gs, app, kRowX, y, i, gift ? kPanelGift : kPanelTarget, flag);
    // Row 1 and the whole-screen button share the number KEY_DIR_0 + 1, so the rows must give up
    // their buttons before a result window claims it.
    if (!busy) sys_key_req(gs, KEY_DIR_0 + i, kRowX, y, kRowW, kRowH, KEY_DRAW_PROC, KEY_ON_PROC);
  }
}

void skill_texts(gameSystem& gs, GameLib& app) {
  const int32_t idx = app.itemIdx;
  // itemIdx is a position in the list, not a skill number; the list entry is the skill. A position
  // outside the list becomes -1 and nothing is drawn.
  const int32_t s = idx >= 0 && at(idx) < app.have_item_list.size() ? app.have_item_list[at(idx)] : -1;
  if (s < 0 || s >= kSkillCount) return;
  // Each skill owns two consecutive description lines: skill 7 reads entries 14 and 15.
  drawString(gs, line(gs.japan ? skill_setumei_tbl : e_skill_setumei_tbl, 2 * s), 96, 572);
  drawString(gs, line(gs.japan ? skill_setumei_tbl : e_skill_setumei_tbl, 2 * s + 1), 96, 604);
  const int32_t cost = skill_data_tbl[at(s)][0];
  if (cost != 0) {
    draw_ptn_sub(gs, app, kMpLabel, 850, 572, 100, 100, 0);
    // The printed cost comes from ace_shouhi_sp_get, the function use_skill also takes its charge
    // from, so the number can differ from the table's.
    draw_kazu_img_sub(gs, app, ace_shouhi_sp_get(app, app.show_chr, cost, s), 1, 922, 573, 100, 100, 0, 0, 0);
  }
  drawString(gs, line(gs.japan ? skill_name_tbl : e_skill_name_tbl, s), 474, 12);
}

void item_texts(gameSystem& gs, GameLib& app) {
  const int32_t j = app.use_item_num;
  if (j < 0 || j >= kItemCount) return;
  draw_kazu_img_sub(gs, app, get_have_item_num(app, j, 1), 1, 712, 14, 100, 100, 0, 0, 0);
  drawString(gs, line(gs.japan ? item_setumei_tbl : e_item_setumei_tbl, 2 * j), 96, 572);
  drawString(gs, line(gs.japan ? item_setumei_tbl : e_item_setumei_tbl, 2 * j + 1), 96, 604);
  drawString(gs, line(gs.japan ? item_nam_tbl : e_item_nam_tbl, j), 474, 12);
}

// "{0} used up." or "MP insufficient.", then a tap anywhere goes on.
void result_window(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 282, gs.screen_width, 78, kResultStyle);
  const int32_t j = app.use_item_num;
  // The two item modes get the used-up text; any other mode is taken as a skill that ran short of
  // MP.
  if (app.item_use_mode == kItemOne || app.item_use_mode == kItemAll) {
    const std::string_view name =
        j >= 0 && j < kItemCount ? (gs.japan ? item_nam_tbl : e_item_nam_tbl)[at(j)] : "";
    std::array<char, 160> buf{};
    const int len = gs.japan ? std::snprintf(buf.data(), buf.size(), "%.*sを使い切りました｡",
                                             static_cast<int>(name.size()), name.data())
                             : std::snprintf(buf.data(), buf.size(), "%.*s used up.",
                                             static_cast<int>(name.size()), name.data());
    // snprintf returns the length it wanted, which can exceed the buffer. The clamp cuts a wanted
    // 200 to the 159 characters really written and turns an error's negative value into an empty
    // text.
    drawStringCenter(gs, std::string_view(buf.data(), static_cast<size_t>(std::clamp<int>(len, 0, 159))), 480,
                     308);
  } else {
    drawStringCenter(gs, pick(gs, "MPが足りなくなりました｡", "MP insufficient."), 480, 308);
  }
  continue_arrow(gs, app, 895, 307);
  whole_screen_button(gs);
}

// The member's answer to a gift, with the affection gauge filling or
// draining towards its new value.
void gift_reaction(gameSystem& gs, GameLib& app) {
  const int32_t g = app.genFlg;
  // genFlg is the receiving character's number, 0 meaning no gift; the response table starts at
  // character 1, hence the g - 1 below.
  if (g < 1 || g > kPreResponseChars) return;
  window_draw(gs, app, -gs.screen_ofx, 262, gs.screen_width, 115, kBandStyle);
  // The sign of the gift's total gain picks the face: 3 for a rise, 0 for no change, 1 for a fall.
  const int32_t face = app.selOpt > 0 ? 3 : app.selOpt == 0 ? 0 : 1;
  menu_bup_draw_sub(gs, app, 4, 266, g, 6, face, 0);
  const auto& lines = (gs.japan ? pre_response_tbl : e_pre_response_tbl)[at(g - 1)];
  const int32_t pair = app.selOptSta;
  if (pair >= 0 && 2 * pair + 1 < kPreResponseLines) {
    drawString(gs, get_pname_chg(gs, app, lines[at(2 * pair)]), 171, 275);
    drawString(gs, get_pname_chg(gs, app, lines[at(2 * pair + 1)]), 171, 305);
  }
  draw_ptn_sub(gs, app, kLeftDeco, 363, 330, 100, 100, 0);
  draw_ptn_sub(gs, app, kRightDeco, 556, 330, 100, 100, 0);
  const int32_t now = app.scr_hensu[at(save_var::kConditionPerChar + g - 1)];
  // The stored affection changes only on the confirm, so the gauge previews it as stored value
  // plus genCnt. A stored 95 with a count of 10 shows as 100.
  stat_gage_draw(gs, app, std::clamp(app.genCnt + now, 0, 100), 100, 3, 415, 340);
  // The arrow and its button wait until the count has reached its goal, which is also when the
  // gift step starts to accept a confirm.
  if (app.selEqu == kGiftSettled && app.genCnt == app.selOpt) {
    continue_arrow(gs, app, 918, 299);
    whole_screen_button(gs);
  }
}

}  // namespace

void cock_target_window_draw(gameSystem& gs, GameLib& app) {
  const bool skill = (app.mnuFlg & mnu::kSkillTarget) != 0;
  // The skill bit wins when both bits are set, so one kind of window is drawn, not a mix.
  const bool gift = !skill && (app.mnuFlg & mnu::kGiftGauge) != 0;
  window_draw(gs, app, -gs.screen_ofx, 562, gs.screen_width, 78, kBandStyle);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  member_rows(gs, app, gift);
  __setColor(gs, app, kWhite);
  if (skill) {
    skill_texts(gs, app);
  } else {
    item_texts(gs, app);
  }
  drawString(gs, pick(gs, "誰に使用しますか？", "Use on who?"), 243, 12);
  if (!gift && app.use_item_wait_cnt != 0) result_window(gs, app);
  if (gift && app.genFlg != 0) gift_reaction(gs, app);
}

}  // namespace game
