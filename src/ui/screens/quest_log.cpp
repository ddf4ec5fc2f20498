// The quest log: the quests of one category and world, the details of the
// quest under the cursor, the search for the next quest in progress and the
// world switch.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/rules/rule_services.h"
#include "data/tables/monster_mission_tables.h"
#include "data/texts/quest_texts.h"
#include "field/map/map_lookups.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/vkeys.h"
#include "script/message_window.h"
#include "state/quests.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/screens/quest_screen.h"
#include "ui/widgets/drag_list.h"
#include "ui/widgets/grid_cursor.h"
#include "ui/widgets/list_renderer.h"

namespace game {

namespace {

// These values are shared with the hub: selSys brings one in and menu_quest_ret hands it back in
// selSys and selNum, so they must match the order of the hub's icons.
constexpr int32_t kMain = 0, kSub = 1;

// The list on drag list 0: one column of four rows.
constexpr int32_t kRows = 4;
// The pitch is the row height plus a gap of 9, so the four rows start at y 85, 182, 279 and 376
// and the last one ends at 464.
constexpr int32_t kListX = 200, kListY = 85, kCellW = 560, kCellH = 88, kPitch = 97;
// kAreaY + kAreaCellY is 35 + 50 = 85, the same as kListY. Keep them equal, so that the drag
// area's cells lie on the drawn rows.
constexpr int32_t kAreaY = 35, kAreaH = 488, kAreaCellY = 50;
constexpr int32_t kDrawQuests = 8;
// Its scroll bar; the thumb's key runs from y 115 for 340 units.
constexpr int32_t kBarX = 80, kBarY = 85, kBarLen = 400, kBarStart = 115, kBarTravel = 340;

// The details window and texts.
constexpr int32_t kInfoY = 498, kInfoH = 142, kInfoMode = 8;
constexpr int32_t kMenuLineY = 70;
constexpr int32_t kTextSize = 26;
// The English descriptions run to some eighty letters a line: a size
// smaller they end inside the window's frame.
constexpr int32_t kDetailSizeEn = 24;
constexpr int32_t kWhite = 0xFFFFFF, kCyan = 0x00FFFF, kYellow = 0xFFFF00;
constexpr int32_t kEmptyX = 480, kEmptyY = 305;

// The world box, shown once the story reaches the second world.
constexpr int32_t kWorldsFromProgress = 5;
constexpr int32_t kWorldX = 770, kWorldY = 234, kWorldW = 190, kWorldH = 82, kWorldMode = 32;
constexpr int32_t kWorldNameX = 864, kWorldNameY0 = 246, kWorldNameY1 = 278;
constexpr std::array<std::array<std::string_view, 2>, 2> kWorldName{
    {{"中心世界", "ヴェルタリア"}, {"平行世界", "ロドゥジヴ"}}};
constexpr std::array<std::array<std::string_view, 2>, 2> kWorldNameEn{
    {{"Central World", "Veltaria"}, {"Parallel World", "Roduziv"}}};

// The search button; a pad button can stand for it.
constexpr int32_t kSearchPtn = 272, kSearchX = 770, kSearchY = 428, kSearchLabelY = 448;
constexpr int32_t kSearchLabelMainX = 856, kSearchLabelSubX = 854, kSearchLabelType = 5;
constexpr int32_t kPadSearchKey = 29, kPadActKind = 1;

constexpr int32_t kSearchButton = 0, kWorldButton = 1;
constexpr int64_t kPadButton = _KEY_DIR_0 << 7;  // what the pad's button gives

// The stored count is held to the size of the array, so loops, cursor checks and the span in
// menu_quest_draw stay inside it.
int32_t count(const GameLib& app) {
  return std::clamp<int32_t>(app.have_item_list_max, 0, static_cast<int32_t>(app.have_item_list.size()));
}

// A number outside the quest range reads as state 0, for which menu_quest_draw shows no details.
int32_t quest_state(const GameLib& app, int32_t q) {
  if (q < 0 || q >= kQuestCount) return 0;
  return app.scr_flg[at(save_flag::kQuestState + q)];
}

// The quest number under the cursor, -1 when none.
int32_t quest_at(const GameLib& app, int32_t i) {
  if (i < 0 || i >= count(app)) return -1;
  const int32_t q = app.have_item_list[at(i)];
  return q >= 0 && q < kQuestCount ? q : -1;
}

bool worlds_open(const GameLib& app) {
  return app.scr_hensu[save_var::kStoryProgress] >= kWorldsFromProgress;
}

// The second soft key names the category it switches to, not the one shown: with main quests on
// screen it reads soft::kSubquest.
void category_labels(gameSystem& gs, GameLib& app) {
  const bool main = app.show_quest == kMain;
  app.sftKeyChg2 = main ? soft::kSubquest : soft::kMainQuest;
  if (gs.japan) {
    app.menu_title = main ? "メインクエスト" : "サブクエスト";
  } else {
    app.menu_title = main ? "Main Quest" : "Subquest";
  }
}

// The order matters: the cursor is placed by the new list's count, and the drag list then starts
// from the first row that placement chose.
void rebuild(gameSystem& gs, GameLib& app) {
  set_quest_list(app, app.show_quest, app.selEqu);
  quest_cursor_place(app);
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, 1, app.itemIdxSta);
}

// True when the search button or the pad's button for it was pressed.
bool search_pressed(const GameLib& app) {
  // The pad's button skips the kHeld test that the on-screen button has to pass.
  if ((app.joyTrg & kPadButton) != 0) return true;
  return (app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & (_KEY_DIR_0 << kSearchButton)) != 0;
}

// Moves the cursor to the next quest the search finds; when it finds none, the cursor stays and no
// sound plays.
void search(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  // The result is a position in the list, not a quest number, and goes straight into itemIdx.
  const int32_t q = get_quest_no_end_num(app, app.show_quest, app.itemIdx, 1);
  if (q >= 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.itemIdx = q;
    // Scrolls only when the find lies outside the four visible rows, and then puts it on the last
    // row. With rows 0-3 shown, a find at 6 makes 3 the first row, so 3-6 are visible; a find at 2
    // or 3 goes back to 0.
    if (n > kRows && (q < app.itemIdxSta || q >= app.itemIdxSta + kRows)) app.itemIdxSta = q <= 3 ? 0 : q - 3;
  }
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

// Does no range check on q. The drawing code gets q from quest_at and skips -1, and any new caller
// must do the same.
std::string line_of(gameSystem& gs, GameLib& app, int32_t q, int32_t line) {
  const auto& text = gs.japan ? quest_setumei_tbl : e_quest_setumei_tbl;
  return get_pname_chg(gs, app, text[at(q)][at(line)]);
}

void text_at(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y) {
  __setColor(gs, app, col);
  _drawString(gs, s, x, y);
}

void details_draw(gameSystem& gs, GameLib& app, int32_t q) {
  setFont(gs, app, gs.japan ? kTextSize : kDetailSizeEn);
  if (app.show_quest == kSub) {
    const std::string client = line_of(gs, app, q, kQuestClientLine);
    const std::string place = line_of(gs, app, q, kQuestPlaceLine);
    text_at(gs, app, kCyan, (gs.japan ? "■依頼人：" : "■Client: ") + client, 36, 508);
    text_at(gs, app, kCyan, (gs.japan ? "■場　所：" : "■Location: ") + place, 492, 508);
    const std::string last = line_of(gs, app, q, kQuestConditionLine);
    // In Japanese the last line is always labelled as the clear condition. In English it counts as
    // one, in yellow, only if it opens with a bracket; otherwise it is drawn white like the
    // description. The empty test must come first, because front() is not allowed on an empty
    // string.
    if (gs.japan) {
      text_at(gs, app, kYellow, "■クリア条件：" + last, 36, 604);
    } else if (!last.empty() && last.front() == '(') {
      text_at(gs, app, kYellow, last, 60, 604);
    } else {
      text_at(gs, app, kWhite, last, 60, 604);
    }
    text_at(gs, app, kWhite, line_of(gs, app, q, 2), 60, 540);
    text_at(gs, app, kWhite, line_of(gs, app, q, 3), 60, 572);
  } else {
    for (int32_t i = 0; i < kQuestLines; ++i)
      text_at(gs, app, kWhite, line_of(gs, app, q, i), 96, 508 + 32 * i);
  }
  // A negative result means no kill count is running for this quest, while 0 is still shown as
  // nothing left to kill.
  const int32_t left = quest_kill_left(app, q);
  if (left < 0) return;
  const std::string n = std::to_string(left);
  text_at(gs, app, kYellow, gs.japan ? "討伐数：残り" + n + "体" : "Left to kill: " + n, 95, 577);
}

void world_box_draw(gameSystem& gs, GameLib& app) {
  draw_win_cur_area(gs, app, kWorldX, kWorldY, kWorldW, kWorldH, kWorldMode, KEY_DIR_0 + kWorldButton);
  const auto& names = gs.japan ? kWorldName : kWorldNameEn;
  // Any value of selEqu other than 1 shows the first world, so the index cannot leave the table.
  const auto& w = names[app.selEqu == 1 ? 1 : 0];
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kWhite);
  drawStringCenter(gs, w[0], kWorldNameX, kWorldNameY0);
  drawStringCenter(gs, w[1], kWorldNameX, kWorldNameY1);
}

void search_button_draw(gameSystem& gs, GameLib& app) {
  draw_ptn_sub2(gs, app, kSearchPtn, kSearchX, kSearchY, 100, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0);
  // The touch area takes its size from the picture. The key number has to agree with the bit
  // search_pressed tests, which is why both use kSearchButton.
  sys_key_req(gs, KEY_DIR_0 + kSearchButton, kSearchX, kSearchY, get_ptn_width(gs, app, kSearchPtn),
              get_ptn_height(gs, app, kSearchPtn), KEY_DRAW_PROC, KEY_ON_PROC);
  const bool main = app.show_quest == kMain;
  std::string_view label;
  if (gs.japan) {
    label = main ? "遂行中検索" : "未解決検索";
  } else {
    label = main ? "Current" : "Unresolved";
  }
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kWhite);
  drawString_sub(gs, app, label, main ? kSearchLabelMainX : kSearchLabelSubX, kSearchLabelY,
                 kSearchLabelType);
  xplay_btn_act_req(gs, app, kPadSearchKey, kPadActKind);
}

}  // namespace

// Chooses the first visible row so that the cursor is on screen and a long list never ends in
// blank rows. With 10 quests, cursor 7 is among the last four, so the first row is 6; cursor 5
// becomes the first row itself; cursor 2 leaves it at 0.
void quest_cursor_place(GameLib& app) {
  const int32_t n = count(app);
  app.itemIdxSta = 0;
  // A negative result, when no quest qualifies, becomes row 0, so an empty list also ends with
  // cursor 0.
  app.itemIdx = std::max<int32_t>(get_top_quest_no(app), 0);
  if (n > kRows && app.itemIdx >= n - kRows) {
    app.itemIdxSta = n - kRows;
  } else if (app.itemIdx >= kRows) {
    app.itemIdxSta = app.itemIdx;
  }
}

// Takes the first table row for this quest whose flag is above 0, so rows whose flag is not set
// are passed over. With 10 kills asked and 3 counted it returns 7.
int32_t quest_kill_left(const GameLib& app, int32_t q) {
  for (const auto& row : sub_quest_mon_cnt) {
    const int32_t flag = row[kSubQuestFlag];
    if (row[kSubQuestNo] != q || flag < 0 || at(flag) >= app.scr_flg.size() || app.scr_flg[at(flag)] <= 0)
      continue;
    const int32_t c = row[kSubQuestCounter];
    int32_t now = 0;
    // The row says where its counter is kept: in scr_hensu for 1, otherwise in scr_flg. A counter
    // index outside the array counts as 0 kills, leaving the full number.
    if (row[kSubQuestCountVar] == 1) {
      if (c >= 0 && at(c) < app.scr_hensu.size()) now = app.scr_hensu[at(c)];
    } else if (c >= 0 && at(c) < app.scr_flg.size()) {
      now = app.scr_flg[at(c)];
    }
    // Kills beyond the target give 0, so they cannot be mistaken for the -1 that means no count.
    return std::max(row[kSubQuestKills] - now, 0);
  }
  return -1;
}

void menu_quest_init(gameSystem& gs, GameLib& app) {
  // From here on selEqu is the world being shown. The player can switch it in the log without
  // changing the world they are in.
  app.selEqu = now_world_chk(gs, app) == 1 ? 1 : 0;
  app.sftKeyChg = soft::kReturn;
  // The hub leaves its choice in selSys; anything other than kSub opens the main quests.
  app.show_quest = static_cast<int8_t>(app.selSys == kSub ? kSub : kMain);
  set_quest_list(app, app.show_quest, app.selEqu);
  quest_cursor_place(app);
  category_labels(gs, app);
  // Stays set while the log is open; menu_quest_ret has to clear it.
  app.sub_cock_draw_cancel_flg = 1;
  drag_button_init(gs, 0, 1, kCellW, kCellH, app.have_item_list_max, kRows, 1, app.itemIdxSta);
  add_menu(gs, menu_quest_ctrl, menu_quest_draw, menu_quest_ret);
}

void menu_quest_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  // While the scroll bar takes the input, the rest of the call is skipped, so one touch cannot
  // also move the cursor or press a button.
  if (list_bar_step(gs, app, n, kBarStart, kBarTravel, kPitch, kRows, 1)) return;
  if ((app.joyTrg & _KEY_DIR_SOFT2) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.show_quest = static_cast<int8_t>(app.show_quest == kMain ? kSub : kMain);
    // The list is replaced here while n still holds the old count, so the function must return
    // before item_csr_ctrl uses n. The world switch below returns for the same reason.
    rebuild(gs, app);
    category_labels(gs, app);
    return;
  }
  // Row touches are handled before the buttons, so a search in the same call starts from the row
  // just touched.
  app.itemIdx = item_list_ctrl(gs, app, app.itemIdx, app.itemIdxSta, 2, 4, 0);
  if (search_pressed(app)) {
    search(gs, app);
    return;
  }
  const bool world_key =
      (app.joyTrg & _KEY_DIR_SELECT) != 0 || (app.joyTrg & (_KEY_DIR_0 << kWorldButton)) != 0;
  // Until the second world is open, the select key does nothing here and the call goes on to the
  // cursor keys.
  if (worlds_open(app) && world_key) {
    snd_req_sub(gs, app, se::kDecide, 1);
    // Only the world changes, so unlike the category switch this leaves the title and soft key
    // labels alone.
    app.selEqu = app.selEqu == 1 ? 0 : 1;
    rebuild(gs, app);
    return;
  }
  item_csr_ctrl(gs, app, kRows, n, 1);
  // Passes on the first row, which the cursor keys may have moved, so that the drag list does not
  // fall behind.
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
}

void menu_quest_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = count(app);
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  setFont(gs, app, kTextSize);
  __setColor(gs, app, kWhite);
  _drawString(gs, app.menu_title, 243, 12);
  window_draw(gs, app, -gs.screen_ofx, kInfoY, gs.screen_width, kInfoH, kInfoMode);
  menu_line_draw(gs, app, -gs.screen_ofx, kMenuLineY, gs.screen_width);
  if (n == 0) {
    setFont(gs, app, kTextSize);
    __setColor(gs, app, kWhite);
    drawStringCenter(gs, gs.japan ? "受注しているクエストがありません" : "No quests accepted!", kEmptyX,
                     kEmptyY);
  } else {
    drag_area_set(gs, 0, kListX, kAreaY, kCellW, kAreaH, 0, kAreaCellY, kRows, 1, kCellW, kCellH, 0, kPitch);
    const auto& names = gs.japan ? quest_name_tbl : e_quest_name_tbl;
    // The span covers exactly n entries, which count keeps within the array.
    item_list_draw(gs, app, kListX, kListY, kCellW, kCellH, 0, kPitch,
                   std::span<const int16_t>(app.have_item_list.data(), at(n)), names, app.itemIdxSta, kRows,
                   n, 1, app.itemIdx, -1, kDrawQuests, -1);
    const int32_t q = quest_at(app, app.itemIdx);
    if (q >= 0 && quest_state(app, q) != 0) details_draw(gs, app, q);
    if (worlds_open(app)) world_box_draw(gs, app);
    // With a single quest there is nowhere for a search to go.
    if (n > 1) search_button_draw(gs, app);
  }
  // The position is measured in the same units as the rows: first row 2 gives 2 * 97 = 194. Short
  // lists get a range of 0 instead of a negative one.
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarLen, std::max(0, n - 3) * kPitch, kPitch,
                       kPitch * app.itemIdxSta);
}

void menu_quest_ret(gameSystem& gs, GameLib& app) {
  app.sub_cock_draw_cancel_flg = 0;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kReturn;
  app.menu_title = gs.japan ? "クエスト" : "Quest";
  // The category may have been switched inside the log, so selSys is updated too; otherwise the
  // hub would still have the entry that opened it.
  app.selSys = app.show_quest;
  // The hub's cursor follows the category shown last.
  app.selNum = app.show_quest;
  kill_menu(gs);
}

}  // namespace game
