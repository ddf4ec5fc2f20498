// The camp menu's Quest hub and its quest log, driven through the camp
// menu's controller as the field drives it: the hub's icons, where the log
// puts its cursor, the search, the category and world switches, the world
// box the story opens, the kill counter as counted and as drawn, and the pad
// button that stands in for the search button.
#include "ui/screens/quest_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/rule_services.h"
#include "data/tables/party_tables.h"
#include "graphics/layers.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/save_map.h"
#include "support/text_rig.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;

using game::keys::button;
// Runs the camp menu without a screen, one controller frame at a time, and checks the quest hub
// and log by the state left in GameLib and by the text they draw. A QuestMenu starts on the top
// menu with its cursor on Quest; open_hub and open_log press keys until delegate_idx reads 1 or 2.
// Quest states are kept per quest number, while the tests speak in list positions, so reveal
// translates through quest_narabi_tbl. The tests set those states before they open the log,
// because opening it is what places the cursor. The last test leaves the menu out and calls the
// pad request function directly.
constexpr int kQuestEntry = 3;
// List positions of the categories in the quest order.
constexpr int kMainWorld0 = 0, kMainWorld1 = 58, kSubWorld0 = 103;

// The table turns a list position into a quest number; pos_of_quest goes the other way. Nothing
// checks the range, so pos must lie inside the table.
int quest_at_pos(int pos) {
  return game::quest_narabi_tbl[static_cast<size_t>(pos)];
}

// The camp menu on the field with its cursor on Quest.
struct QuestMenu : test::MessageRig {
  QuestMenu() {
    gs().japan = false;
    game::menu_init(gs());
    auto& a = app();
    a.gamPha = pha::kField;
    a.mnuFlg = 0x20;
    a.player_max = 4;
    a.selMnu = kQuestEntry;
    game::menu_top_sel_init(gs(), a, kQuestEntry);
  }
  // Any negative cnt means that the keys held are just the keys newly pressed. A caller passes
  // both to press something while another key is already down, and step() with no arguments is a
  // frame without keys.
  void step(int64_t trg = 0, int64_t cnt = -1) {
    app().joyTrg = trg;
    app().joyCnt = cnt < 0 ? trg : cnt;
    game::menu_ctrl(gs(), app());
  }
  // The state of the quest at list position `pos` of the quest order.
  void reveal(std::initializer_list<int> positions, int state) {
    // The states used below are 1 for in progress, 2 for resolved and 3 for taking again. A later
    // call overwrites an earlier one at the same position.
    for (int p : positions)
      app().scr_flg[static_cast<size_t>(game::save_flag::kQuestState + quest_at_pos(p))] =
          static_cast<int8_t>(state);
  }
  // Covers first up to first + n - 1, so (103, 3) sets positions 103, 104 and 105, and n = 0 sets
  // nothing.
  void reveal_range(int first, int n, int state) {
    for (int p = first; p < first + n; ++p) reveal({p}, state);
  }
  void open_hub() {
    step(game::_KEY_DIR_SELECT);
    // A failed ASSERT leaves only this helper, not the test that called it, so a test that fails
    // here runs on and may report further failures.
    ASSERT_EQ(gs().delegate_idx, 1);
  }
  // Hub, then the log of `category`.
  void open_log(int category = 0) {
    open_hub();
    // The hub opens with its cursor on icon 0, so the number of presses to the right equals the
    // category.
    for (int i = 0; i < category; ++i) step(game::_KEY_DIR_RIGHT);
    step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(gs().delegate_idx, 2);
  }
  // The count runs on over the whole test, so the tests take it before a step and compare the
  // difference.
  int sounds() { return played(game::se::kDecide); }
  // One drawing of the top screen on fresh request and touch-key lists; the
  // list kept in the one layer so that its texts stay to be read.
  void draw() {
    // The size must be set first, because g2d_init takes the width and height from it. The lists
    // are then emptied, so that texts and touch areas of an earlier drawing cannot be found in
    // this one.
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    test::fresh_text_requests(gs());
    game::sys_key_req(gs(), -1, 0, 0, 0, 0, 0, 0);
    app().list_camera_cancel = 1;
    game::menu_exec(gs(), app(), game::kMenuDraw);
  }
  std::string text_in(float x0, float x1, float y0, float y1, int rgb = -1) {
    return test::drawn_text(gs(), x0, x1, y0, y1, rgb);
  }
};

// A quest missing from the table gives the table's size, which is no valid argument for
// quest_at_pos.
int pos_of_quest(int q) {
  const auto& t = game::quest_narabi_tbl;
  return static_cast<int>(std::find(t.begin(), t.end(), q) - t.begin());
}

TEST(QuestHub, ShowsTwoIconsUntilTheGuildOpensThenThree) {
  struct Case {
    // 14 and 15 are the two sides of the limit: the third icon comes with memo page 15.
    int memo_page, entries;
  } cases[] = {{0, 2}, {14, 2}, {15, 3}, {40, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memo_page);
    QuestMenu m;
    auto& a = m.app();
    a.scr_hensu[game::save_var::kMemoPage] = static_cast<int16_t>(c.memo_page);
    m.open_hub();
    EXPECT_EQ(a.menu_title, "Quest");
    EXPECT_EQ(a.selMax, c.entries);
    EXPECT_EQ(a.selSys, 0);
    EXPECT_EQ(a.sftKeyChg, game::soft::kReturn);
    // Taps where the third icon would be. With two icons the hub must stay open, delegate_idx 1;
    // with three the tap opens the next screen and moves the cursor to 2.
    m.step(button(2));
    EXPECT_EQ(m.gs().delegate_idx, c.entries == 3 ? 2 : 1) << "the missions' icon only with three";
    if (c.entries == 3) {
      EXPECT_EQ(a.selSys, 2);
    }
  }
  // Icons stand 220 apart around the same middle, 402: two at 402 - 110 and 402 + 110, three at
  // 402 - 220, 402 and 402 + 220.
  EXPECT_EQ(game::menu_memo_icon_x(0, 2), 292);
  EXPECT_EQ(game::menu_memo_icon_x(1, 2), 512);
  EXPECT_EQ(game::menu_memo_icon_x(0, 3), 182);
  EXPECT_EQ(game::menu_memo_icon_x(1, 3), 402);
  EXPECT_EQ(game::menu_memo_icon_x(2, 3), 622);
}

TEST(QuestHub, IconsOpenTheLogOfTheirCategoryAndTheLogGivesTheHubTheCategoryShownLast) {
  QuestMenu m;
  auto& a = m.app();
  m.open_hub();
  const int before = m.sounds();
  m.step(button(1));
  ASSERT_EQ(m.gs().delegate_idx, 2);
  EXPECT_EQ(m.sounds(), before + 1);
  EXPECT_EQ(a.show_quest, 1);
  EXPECT_EQ(a.menu_title, "Subquest");
  EXPECT_EQ(a.sftKeyChg2, game::soft::kMainQuest) << "the second soft key names the main quests";
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 1);
  // The log was entered by the subquest icon and is switched to the main quests here, so that the
  // hub's cursor can show which of the two it takes on return: 0, not the 1 it was left on.
  m.step(game::_KEY_DIR_SOFT2);
  EXPECT_EQ(a.show_quest, 0);
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.gs().delegate_idx, 1);
  EXPECT_EQ(a.menu_title, "Quest");
  EXPECT_EQ(a.sftKeyChg2, game::soft::kNone);
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 0);
  EXPECT_EQ(a.selSys, 0) << "the category shown last";
  // A frame without keys, to see that the hub's own control does not put the cursor back on icon
  // 1.
  m.step();
  EXPECT_EQ(a.selSys, 0) << "and the hub's cursor agrees";
  m.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(m.gs().delegate_idx, 0);
  EXPECT_EQ(a.menu_title, "Menu");
  EXPECT_EQ(a.selNum, kQuestEntry);
  EXPECT_EQ(a.selMax, 10);
}

TEST(QuestLog, OpensOnTheTopQuestWithItInView) {
  struct Case {
    const char* what;
    int revealed;                    // main quests of the first world resolved from position 0
    std::initializer_list<int> now;  // of them in progress
    std::initializer_list<int> again;
    // Four rows are in view. An index below 4 keeps the first page; a later one becomes the first
    // row, but no further than count - 4. Of 10 quests, index 5 gives 5, while 7 gives 10 - 4 = 6;
    // of 5 quests, index 4 gives 1.
    int idx, sta;
  } cases[] = {
      {"nothing revealed: the first row", 0, {}, {}, 0, 0},
      {"in progress near the top", 10, {2}, {}, 2, 0},
      {"in progress in the middle becomes the first row", 10, {5}, {}, 5, 5},
      {"in progress among the last four: the last page", 10, {7}, {}, 7, 6},
      {"the first in progress wins over a later one", 10, {8, 4}, {}, 4, 4},
      {"in progress wins over taking again", 10, {6}, {1}, 6, 6},
      {"taking again wins over resolved", 10, {}, {5}, 5, 5},
      {"only resolved: the first", 10, {}, {}, 0, 0},
      {"four quests never scroll", 4, {3}, {}, 3, 0},
      {"five quests: the last page", 5, {4}, {}, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuestMenu m;
    // All are resolved first and single ones then overwritten; in the other order the range would
    // wipe out the states in progress.
    m.reveal_range(kMainWorld0, c.revealed, 2);
    m.reveal(c.now, 1);
    m.reveal(c.again, 3);
    m.open_log();
    auto& a = m.app();
    // The main quests keep one row even with nothing revealed, so the count is 1 there. An empty
    // subquest list, in contrast, counts 0.
    EXPECT_EQ(a.have_item_list_max, c.revealed == 0 ? 1 : c.revealed);
    EXPECT_EQ(a.itemIdx, c.idx);
    EXPECT_EQ(a.itemIdxSta, c.sta);
    EXPECT_EQ(a.menu_title, "Main Quest");
    EXPECT_EQ(a.sftKeyChg2, game::soft::kSubquest);
  }
}

TEST(QuestLog, TheSearchGoesToTheNextQuestInProgressAndWraps) {
  struct Case {
    const char* what;
    std::initializer_list<int> now;
    int from_idx, from_sta;
    int64_t trg, cnt;
    // The search scrolls just far enough: going from 2 to 7 makes 7 the last of the four rows, 7 -
    // 3 = 4. Opening the log on the same quest would give 6.
    int idx, sta, sounds;
  } cases[] = {
      {"to the next one below, brought into view", {2, 7}, 2, 0, button(0), button(0), 7, 4, 1},
      {"from the last one round to the first", {2, 7}, 7, 4, button(0), button(0), 2, 0, 1},
      {"a visible one leaves the page alone", {2, 3}, 2, 0, button(0), button(0), 3, 0, 1},
      {"the only one finds itself", {8}, 8, 6, button(0), button(0), 8, 6, 1},
      {"none in progress: nothing, silently", {}, 1, 0, button(0), button(0), 1, 0, 0},
      {"the pad's button counts while a key is held",
       {2, 7},
       2,
       0,
       button(7),
       button(7) | game::_KEY_DIR_DOWN,
       7,
       4,
       1},
      {"a tap while a key is held does not: the key moves",
       {2, 7},
       2,
       0,
       button(0),
       button(0) | game::_KEY_DIR_DOWN,
       3,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QuestMenu m;
    m.reveal_range(kMainWorld0, 10, 2);
    m.reveal(c.now, 1);
    m.open_log();
    auto& a = m.app();
    // Opening has already put the cursor on the first quest in progress, so the starting point is
    // written over it afterwards. Otherwise the case that starts from 7 would begin at 2.
    a.itemIdx = c.from_idx;
    a.itemIdxSta = c.from_sta;
    const int before = m.sounds();
    m.step(c.trg, c.cnt);
    EXPECT_EQ(a.itemIdx, c.idx);
    EXPECT_EQ(a.itemIdxSta, c.sta);
    EXPECT_EQ(m.sounds() - before, c.sounds);
  }
}

TEST(QuestLog, TheSecondSoftKeySwitchesCategoryAndTheWorldSwitchWaitsForTheStory) {
  QuestMenu m;
  auto& a = m.app();
  // Three of the four lists get quests and of different lengths, 6, 2 and 3, so that the count
  // alone tells which list is shown. The subquests of the second world stay empty.
  m.reveal_range(kMainWorld0, 6, 2);
  m.reveal({kMainWorld1, kMainWorld1 + 1}, 1);
  m.reveal_range(kSubWorld0, 3, 2);
  m.reveal({kSubWorld0 + 1}, 1);
  a.scr_hensu[game::save_var::kStoryProgress] = 4;
  m.open_log();
  ASSERT_EQ(a.have_item_list_max, 6);

  int before = m.sounds();
  m.step(game::_KEY_DIR_SOFT2);
  EXPECT_EQ(m.sounds(), before + 1);
  EXPECT_EQ(a.show_quest, 1);
  EXPECT_EQ(a.have_item_list_max, 3);
  EXPECT_EQ(a.itemIdx, 1) << "placed again on the subquest in progress";
  EXPECT_EQ(a.menu_title, "Subquest");
  EXPECT_EQ(a.sftKeyChg2, game::soft::kMainQuest);

  // The select key and a tap on button 1 are two ways to switch the world. Both must be refused at
  // progress 4, and without the decide sound.
  before = m.sounds();
  m.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.selEqu, 0) << "before story progress 5 the world stays";
  m.step(button(1));
  EXPECT_EQ(a.selEqu, 0);
  EXPECT_EQ(m.sounds(), before);

  // The progress is raised while the log is open, so the limit has to be read at the key press and
  // not once on opening.
  a.scr_hensu[game::save_var::kStoryProgress] = 5;
  m.step(game::_KEY_DIR_SOFT2);
  m.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.selEqu, 1);
  EXPECT_EQ(a.show_quest, 0) << "the category stays";
  EXPECT_EQ(a.have_item_list_max, 2);
  EXPECT_EQ(a.itemIdx, 0);
  m.step(game::_KEY_DIR_SOFT2);
  EXPECT_EQ(a.selEqu, 1) << "the world stays";
  EXPECT_EQ(a.have_item_list_max, 0) << "no subquest of the second world";
  m.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.selEqu, 0) << "the world switches on an empty list too";
  m.step(button(1));
  EXPECT_EQ(a.selEqu, 1) << "a tap on the world box";

  // The log is left on the second world's subquests. Opening it again therefore shows both halves
  // of the rule: the category is kept, the world is not.
  m.step(game::_KEY_DIR_SOFT1);
  m.step(game::_KEY_DIR_SELECT);  // the hub's cursor is on the subquests now
  EXPECT_EQ(a.show_quest, 1);
  EXPECT_EQ(a.selEqu, 0) << "the log opens again in the player's world";
}

TEST(QuestLog, TheKillCounterTellsWhatIsLeftWhileTheCountRuns) {
  // The one counted quest: 8 of monster 115, counted in save variable 33
  // while flag 462 is up.
  struct Case {
    // What is left is 8 less the count, held at 0: 3 gives 5, and 11 gives 0, not -3. The value -1
    // means no counter, either because the flag is down or because the quest is not a counted one.
    int quest, flag, count, left;
  } cases[] = {
      {62, 0, 3, -1}, {62, 1, 0, 8}, {62, 1, 3, 5}, {62, 1, 8, 0}, {62, 1, 11, 0}, {61, 1, 3, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.quest << " flag " << c.flag << " count " << c.count);
    GameLib a{};
    a.scr_flg[462] = static_cast<int8_t>(c.flag);
    a.scr_hensu[33] = static_cast<int16_t>(c.count);
    EXPECT_EQ(game::quest_kill_left(a, c.quest), c.left);
  }
}

// The counter's flag is the quest's own state: it runs while the quest is
// revealed.
TEST(QuestLog, TheKillCounterIsDrawnWhileTheCountRuns) {
  constexpr int kYellow = 0xFFFF00;
  // States 1, 2 and 3 all keep the counter on screen, as each leaves the flag nonzero. A count of
  // 9 draws 0 left, and quest 61 draws no counter in either language.
  struct Case {
    bool japan;
    int quest, state, count;
    const char* want;
  } cases[] = {
      {false, 62, 1, 3, "Lefttokill:5"},
      {true, 62, 1, 3, "討伐数：残り5体"},
      {false, 62, 2, 9, "Lefttokill:0"},
      {true, 62, 3, 0, "討伐数：残り8体"},
      {false, 61, 1, 3, ""},
      {true, 61, 1, 3, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.japan ? "ja " : "en ") << c.quest << " state " << c.state << " count " << c.count);
    QuestMenu m;
    m.gs().japan = c.japan;
    // For quest 62 this writes the very flag 462 that the counter looks at, so no separate flag is
    // set.
    m.reveal({pos_of_quest(c.quest)}, c.state);
    m.var(33) = static_cast<int16_t>(c.count);
    // Without progress 5 the select key below would not switch to the second world, where these
    // quests are listed.
    m.var(game::save_var::kStoryProgress) = 5;
    m.open_log();
    m.step(game::_KEY_DIR_SELECT);  // the main quests of the second world
    // Makes sure that the cursor is on the wanted quest; otherwise the cases that expect no text
    // could pass on a wrong one.
    ASSERT_EQ(m.app().have_item_list[static_cast<size_t>(m.app().itemIdx)], c.quest);
    m.draw();
    EXPECT_EQ(m.text_in(95, 960, 577, 600, kYellow), c.want);
  }
}

TEST(QuestLog, TheWorldBoxIsDrawnAndTouchedFromStoryProgressFive) {
  struct Case {
    bool japan;
    int progress, category;
    bool second_world;
    const char* want;  // the box's two lines, "" for no box
  } cases[] = {
      {false, 0, 0, false, ""},
      {true, 4, 0, false, ""},
      {false, 5, 0, false, "CentralWorldVeltaria"},
      {true, 5, 0, false, "中心世界ヴェルタリア"},
      {false, 9, 0, true, "ParallelWorldRoduziv"},
      {true, 9, 0, true, "平行世界ロドゥジヴ"},
      {false, 9, 1, false, ""},  // no subquest revealed: an empty list has no box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.japan ? "ja" : "en") << " progress " << c.progress << " category " << c.category);
    QuestMenu m;
    m.gs().japan = c.japan;
    m.var(game::save_var::kStoryProgress) = static_cast<int16_t>(c.progress);
    // This one quest fills the second world's main list and leaves the subquests empty, which the
    // category 1 case needs.
    m.reveal({kMainWorld1}, 1);
    m.open_log(c.category);
    if (c.second_world) m.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(m.app().have_item_list_max == 0, c.category == 1);
    m.draw();
    const bool box = *c.want != 0;
    EXPECT_EQ(m.text_in(770, 960, 234, 316), c.want);
    // The point lies in the middle of the box's text area. It answers as button 1 only if the
    // drawing just made has put a touch area there, so draw() has to come first.
    EXPECT_EQ(game::touch_posi_key_chk(m.gs(), 864, 275) == game::KEY_DIR_0 + 1, box);
  }
}

TEST(QuestLog, ThePadButtonStandsForTheSearchOnlyWhileItIsDrawn) {
  // The player's default assignment; the button of key code 29 gives
  // screen button 7 while asked to, else nothing.
  struct Case {
    int revealed;
    bool asked;
  } cases[] = {{1, false}, {2, true}, {0, false}};
  // The quests revealed here are all in progress. With two of them the pad button is asked for;
  // with one or none it is not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.revealed);
    QuestMenu m;
    auto& a = m.app();
    auto& gs = m.gs();
    game::icade_btn_data_init(gs, a);
    game::icade_joy_data_work_set(gs);
    const int b = game::icade_key_code_idx_get(gs, game::icade_key_code_tbl_idx_get(29));
    // Checked before b is used as an index below, since a failed lookup must not reach the array.
    ASSERT_GE(b, 4);
    ASSERT_NE(gs.icade_joy_act_chk[static_cast<size_t>(b)], 0) << "a screen-dependent button";
    m.reveal_range(kMainWorld0, c.revealed, 1);
    m.open_log();
    // Clears what opening the log may have requested, so that the value checked comes from this
    // one drawing.
    game::icase_joy_act_clr(gs);
    game::menu_exec(gs, a, game::kMenuDraw);
    EXPECT_EQ(game::icase_joy_act_chk(gs, b), c.asked ? button(7) : 0);
  }
}

TEST(PadButtonRequest, OnlyAScreenDependentActionButtonTakesTheRequest) {
  struct Case {
    const char* what;
    int key_code, kind;
    int button;  // the button expected to take it, -1 none
  } cases[] = {
      {"a key code in no row", 200, 1, -1},
      {"a direction button", 24, 1, -1},
      {"an action button without the mark", 7, 1, -1},
      {"a marked button by the player's assignment", 29, 1, 6},
      {"a marked button named by its row, kind 0", 5, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::MessageRig r;
    r.app().sys_save[105] = 6;
    // Each button gets the mark except 7, so key code 7 is refused for want of it, while the
    // direction button is refused in spite of having it.
    r.gs().icade_joy_act_chk.fill(1);
    r.gs().icade_joy_act_chk[7] = 0;
    game::xplay_btn_act_req(r.gs(), r.app(), c.key_code, c.kind);
    for (int b = 0; b < 12; ++b) {
      SCOPED_TRACE(b);
      // The request is stored as kind + 1, which keeps 0 free for no request: kind 0 leaves 1 and
      // kind 1 leaves 2. All twelve buttons are looked at, so a request on a wrong one fails too.
      EXPECT_EQ(r.gs().icade_joy_act[static_cast<size_t>(b)], b == c.button ? c.kind + 1 : 0);
    }
  }
}

}  // namespace
