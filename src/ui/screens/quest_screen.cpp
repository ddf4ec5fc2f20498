/*
 * Shows the hub's icons for main quests, subquests and, later in the story, missions, and opens
 * the screen behind the chosen one. The selection is kept in selSys, which touch and keys both set
 * and which the quest log reads as its category. The number of entries is worked out again in each
 * control and draw call, so icons and accepted input agree. The mission functions at the end wrap
 * the shared mission board, passing kBoardViewing, and return to the hub's title.
 */
#include "ui/screens/quest_screen.h"

#include <array>
#include <cstddef>

#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/windows.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/menu_icons.h"
#include "ui/screens/bestiary.h"
#include "ui/town/mission_board.h"

namespace game {

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// Main quests, subquests, missions.
constexpr int32_t kHubEntries = 3, kHubMissions = 2;
constexpr std::array<int32_t, kHubEntries> kHubIcon{304, 309, 300};
constexpr int32_t kHubIconY = 178, kHubIconStep = 220, kHubX2 = 292, kHubX3 = 182;
// The guild's missions join the hub from this memo page on.
constexpr int32_t kMissionsFromPage = 15;

constexpr int64_t kHubButtons = _KEY_DIR_0 * 7;  // screen buttons 0-2

constexpr int32_t kBoardViewing = 0;

std::string_view hub_title(const gameSystem& gs) {
  return gs.japan ? "クエスト" : "Quest";
}

// Memo page 14 still gives two entries, page 15 gives three. Missions are last, so leaving them
// out does not renumber the others.
int32_t hub_entries(const GameLib& app) {
  return app.scr_hensu[save_var::kMemoPage] >= kMissionsFromPage ? kHubEntries : kHubEntries - 1;
}

// selSys must already hold the chosen entry: it picks the screen here, and menu_quest_init reads
// it again to choose the category.
void hub_open(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  if (app.selSys == kHubMissions) {
    menu_mission_init(gs, app);
  } else {
    menu_quest_init(gs, app);
  }
}

}  // namespace

// Both layouts share one centre: three icons start at 182, 402 and 622, two at 292 and 512, and
// the middle is 402 each time.
int32_t menu_memo_icon_x(int32_t entry, int32_t entries) {
  return (entries >= kHubEntries ? kHubX3 : kHubX2) + kHubIconStep * entry;
}

void menu_memo_init(gameSystem& gs, GameLib& app) {
  app.selSys = 0;
  app.sftKeyChg = soft::kReturn;
  app.selVec = 1;
  app.selXlen = 1;
  // Taken once on opening, while the control and draw functions ask hub_entries afresh.
  app.selMax = hub_entries(app);
  app.selLoopMode = 0;
  app.selNum = 0;
  app.menu_title = hub_title(gs);
  add_menu(gs, menu_memo_ctrl, menu_memo_draw, menu_memo_ret);
}

void menu_memo_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t entries = hub_entries(app);
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kHubButtons) != 0) {
    const int32_t n = get_sc_key_idx(app.joyTrg & kHubButtons);
    // kHubButtons always covers three buttons, so this test is what refuses the missions while
    // only two entries are offered.
    if (n >= 0 && n < entries) {
      app.selSys = n;
      // Keeps the key cursor on the touched entry, so that sel_ctrl goes on from there.
      app.selNum = n;
      hub_open(gs, app);
      return;
    }
  }
  // Returns even when selSys is out of range, so a select press never moves the cursor as well.
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    if (app.selSys >= 0 && app.selSys < entries) hub_open(gs, app);
    return;
  }
  app.selSys = sel_ctrl(gs, app);
}

void menu_memo_draw(gameSystem& gs, GameLib& app) {
  __setColor(gs, app, kWhite);
  _drawString(gs, app.menu_title, 243, 12);
  const int32_t entries = hub_entries(app);
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
  for (int32_t i = 0; i < entries; ++i) {
    // Only the entry under the cursor changes brightness, and only while the pad cursor is on; the
    // others stay at 100.
    const int32_t bright = pad && i == app.selSys ? icade_col_par_get_sub(gs, app, 1) : 100;
    draw_menu_icon_button(gs, app, kHubIcon[static_cast<size_t>(i)], menu_memo_icon_x(i, entries), kHubIconY,
                          100, KEY_DIR_0 + i, bright, 0, 0, 0, 0);
  }
}

void menu_memo_ret(gameSystem& gs, GameLib& app) {
  menu_top_sel_init(gs, app, app.selMnu);
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  kill_menu(gs);
}

// ------------------------------------------------------------ mission board

void menu_mission_init(gameSystem& gs, GameLib& app) {
  mission_init(gs, app, kBoardViewing);
  add_menu(gs, menu_mission_ctrl, menu_mission_draw, menu_mission_ret);
}

void menu_mission_ctrl(gameSystem& gs, GameLib& app) {
  mission_ctrl(gs, app, kBoardViewing);
}

void menu_mission_draw(gameSystem& gs, GameLib& app) {
  mission_draw(gs, app, kBoardViewing);
}

void menu_mission_ret(gameSystem& gs, GameLib& app) {
  // Clears the same flag as menu_quest_ret, so that it does not stay set once the hub is back.
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = hub_title(gs);
  zukan_mon_img_del(gs, app, 0);
  kill_menu(gs);
}

}  // namespace game
