/*
 * Runs the arena counter as a small state machine: selGrp names the page, and each call of
 * tougijyou_ctrl() runs one step of it, so a page change takes effect on the next call. The choice
 * builds up in selEqu (cup), selMnu (difficulty) and selAsk (answer), while selNum and selMax hold
 * one list cursor that the choosing pages set up anew. tougijyou_draw() reads the same fields and
 * requests the touch areas whose key bits the steps test. Both ways out store their result in save
 * variables and close the facility. tougijyou_init() has to come first.
 */
#include "ui/town/arena.h"

#include <algorithm>
#include <cstdio>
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
#include "data/tables/arena_tables.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/numbers.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/items.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "ui/menu_icons.h"
#include "ui/widgets/answer_buttons.h"

namespace game {

namespace {

// Pages of selGrp.
constexpr int32_t kCups = 0, kLevels = 1, kQuestion = 2, kNoGold = 3;
// Cups 1-3 wait for the story: save variable 23 at least this.
constexpr int32_t kCupGateMin = 40;
constexpr int32_t kLastCup = kArenaCups - 1;

constexpr int64_t kNoGoldKeys = _KEY_DIR_SELECT | _KEY_DIR_0;

constexpr int32_t kPtnGold = 233, kPtnWait = 249, kPtnExit = 310, kPtnCup = 311, kPtnCleared = 64,
                  kPtnLine = 355;
constexpr int32_t kShutAlpha = 50;  // a cup not yet open
constexpr int32_t kWhite = 0xFFFFFF, kOrange = 0xFF8C00, kShut = 0x303030;
constexpr int32_t kLeft = 0, kCentred = 1, kCentredOutlined = 5;
constexpr int32_t kTextSize = 26, kHeadSize = 36;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

bool flag(const GameLib& app, int32_t n) {
  return app.scr_flg[at(n)] != 0;
}

// Cups listed: the fourth only once its own open flag is set.
int32_t cups_listed(const GameLib& app) {
  // The count is also the index of the exit entry behind the last cup.
  return flag(app, save_flag::arena_course_open(kLastCup, 0)) ? kArenaCups : kArenaCups - 1;
}

// The first cup needs nothing. A later one needs its own flag and the story gate at 40 or more, so
// the fourth cup can be listed and still be shut.
bool cup_open(const GameLib& app, int32_t cup) {
  if (cup == 0) return true;
  if (cup < 0 || cup >= cups_listed(app)) return false;
  return flag(app, save_flag::arena_course_open(cup, 0)) &&
         app.scr_hensu[at(save_var::kArenaCupGate)] >= kCupGateMin;
}

// Levels of the chosen cup that can be chosen: the easiest always, each
// harder one once the one before it has been won.
int32_t levels_open(const GameLib& app) {
  const int32_t cup = std::clamp(app.selEqu, 0, kLastCup);
  // Tested from easy to hard, so the third level's flag counts for nothing while the second one's
  // is unset.
  if (!flag(app, save_flag::arena_course_open(cup, 1))) return 1;
  if (!flag(app, save_flag::arena_course_open(cup, 2))) return 2;
  return kArenaLevels;
}

// The course of the cursors, -1 when they point at none.
int32_t course(const GameLib& app) {
  // Rows run cup by cup: cup 2, level 1 is 2 * 3 + 1 = 7. With three cups listed the exit is entry
  // 3 and would pass this test as a cup, so call this only on the pages behind the cup page, where
  // the exit has been ruled out.
  if (app.selEqu < 0 || app.selEqu >= kArenaCups || app.selMnu < 0 || app.selMnu >= kArenaLevels) return -1;
  return app.selEqu * kArenaLevels + app.selMnu;
}

int32_t gold(GameLib& app) {
  return sint_get(app, app.scr_hensu, save_var::kGold);
}

// sel_ctrl() works on these shared fields. Set them before calling it, or the cursor keeps the
// position and entry count of the page before.
void cursor(GameLib& app, int32_t on, int32_t max) {
  app.selNum = on;
  app.selMax = max;
  app.selVec = 1;
  app.selXlen = 1;
  app.selLoopMode = 0;
}

void cup_cursor(GameLib& app) {
  cursor(app, app.selEqu, cups_listed(app) + 1);
}

void level_cursor(GameLib& app) {
  app.selMnu = std::clamp(app.selMnu, 0, levels_open(app) - 1);
  cursor(app, app.selMnu, levels_open(app));
}

// The lowest screen button 0..n-1 tapped this step while no direction or
// select key is held; -1 when none.
int32_t tapped(const GameLib& app, int32_t n) {
  if ((app.joyCnt & keys::kHeld) != 0) return -1;
  for (int32_t i = 0; i < n; ++i)
    if ((app.joyTrg & (_KEY_DIR_0 << i)) != 0) return i;
  return -1;
}

void finish(GameLib& app) {
  var(app, save_var::kFacilityState) = 1;
  var(app, save_var::kFacilityKind) = 0;
  app.not_flip_cnt = 1;
}

// 99 is no cup index, so it cannot be mistaken for a course that enter() stores.
void leave(GameLib& app) {
  var(app, save_var::kArenaCup) = 99;
  finish(app);
}

// Checks nothing itself: question_step() has made sure that row is a real course and that the gold
// covers the fee. The fee is taken by adding it as a negative amount.
void enter(GameLib& app, int32_t row) {
  var(app, save_var::kArenaCup) = static_cast<int16_t>(app.selEqu);
  var(app, save_var::kArenaLevel) = static_cast<int16_t>(app.selMnu);
  var(app, save_var::kArenaBattle) = 0;
  app.scr_flg[at(save_flag::kArenaRunning)] = 1;
  hen_gold_add(app, -tougijyou_info_tbl[at(row)][kArenaInfoFee]);
  finish(app);
}

void cups_step(gameSystem& gs, GameLib& app) {
  const int32_t exit = cups_listed(app);
  int32_t tap = tapped(app, exit + 1);
  if (tap > 0 && tap < exit && !cup_open(app, tap)) tap = -1;  // a shut cup has no button
  if (tap >= 0) app.selEqu = tap;
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0 && tap < 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    leave(app);
    return;
  }
  // Here one tap both chooses and confirms, unlike on the level page.
  if (tap >= 0 || (app.joyTrg & _KEY_DIR_SELECT) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (app.selEqu >= exit || app.selEqu < 0) {
      leave(app);
      return;
    }
    app.selGrp = kLevels;
    app.selMnu = 0;
    level_cursor(app);
    return;
  }
  cup_cursor(app);
  const int32_t before = app.selEqu;
  int32_t to = sel_ctrl(gs, app);
  // The move may land on a shut cup, so it is carried on in the same direction until an open cup,
  // the first one or the exit. With cups 1 and 2 shut and the exit at 3, right from 0 passes 1 and
  // 2 to reach 3, and left from 3 goes back to 0.
  if (to != before && to != 0 && to != exit) {
    const int32_t dir = (app.joyCnt & _KEY_DIR_LEFT) != 0 ? -1 : 1;
    while (to > 0 && to < exit && !cup_open(app, to)) to += dir;
  }
  app.selEqu = std::clamp(to, 0, exit);
  app.selNum = app.selEqu;
}

void levels_step(gameSystem& gs, GameLib& app) {
  const int32_t open = levels_open(app);
  const int32_t tap = tapped(app, open);
  // Tapping another level only selects it; a second tap on the same level falls through to the
  // question.
  if (tap >= 0 && tap != app.selMnu) {
    app.selMnu = tap;
    app.selNum = tap;
    snd_req_sub(gs, app, se::kMove, 1);
    return;
  }
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0 && tap < 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    app.selGrp = kCups;
    cup_cursor(app);
    return;
  }
  if (tap >= 0 || (app.joyTrg & _KEY_DIR_SELECT) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    // Answer 0 is yes, so the question opens with yes under the cursor.
    app.selAsk = 0;
    cursor(app, 0, 2);
    app.selGrp = kQuestion;
    return;
  }
  level_cursor(app);
  // The cursor covers the open levels alone, so it never lands on a shut one.
  app.selMnu = std::clamp(sel_ctrl(gs, app), 0, open - 1);
  app.selNum = app.selMnu;
}

void question_step(gameSystem& gs, GameLib& app) {
  const int32_t tap = tapped(app, 2);
  bool decide = false;
  if (tap >= 0) {
    if (tap != app.selAsk) {
      app.selAsk = tap;
      app.selNum = tap;
      // With the pad cursor on, the first tap on the other answer only moves the highlight and a
      // second one decides; with it off, one tap is enough.
      if (app.sys_save[sys_byte::kPadCursor] != 0) {
        snd_req_sub(gs, app, se::kMove, 1);
        return;
      }
    }
    decide = true;
  }
  const bool back = (app.joyTrg & _KEY_DIR_SOFT1) != 0 && !decide;
  if (!back && !decide && (app.joyTrg & _KEY_DIR_SELECT) == 0) {
    cursor(app, app.selAsk, 2);
    app.selAsk = sel_ctrl(gs, app);
    return;
  }
  snd_req_sub(gs, app, se::kDecide, 1);
  const int32_t row = course(app);
  // Return, the second answer and a cursor without a course all lead back to the levels, before
  // row is used as an index below.
  if (back || app.selAsk != 0 || row < 0) {
    app.selGrp = kLevels;
    level_cursor(app);
    return;
  }
  // Gold equal to the fee is enough: 500 for a fee of 500 goes through.
  if (gold(app) < tougijyou_info_tbl[at(row)][kArenaInfoFee]) {
    app.selGrp = kNoGold;
    // no_gold_step() sets the soft key back to return when the message is dismissed.
    app.sftKeyChg = soft::kNone;
    return;
  }
  enter(app, row);
}

void no_gold_step(gameSystem& gs, GameLib& app) {
  if ((app.joyTrg & kNoGoldKeys) == 0) return;
  snd_req_sub(gs, app, se::kDecide, 1);
  app.selGrp = kLevels;
  app.sftKeyChg = soft::kReturn;
  level_cursor(app);
}

// ------------------------------------------------------------------ drawing

void text(gameSystem& gs, GameLib& app, int32_t col, std::string_view s, int32_t x, int32_t y, int32_t type) {
  __setColor(gs, app, col);
  drawString_sub(gs, app, s, x, y, type);
}

bool pad_shown(const GameLib& app) {
  return app.sys_save[sys_byte::kPadCursor] != 0;
}

void header_draw(gameSystem& gs, GameLib& app) {
  name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
  draw_ptn_sub(gs, app, kPtnGold, 562, 14, 100, 100, 0);
  draw_kazu_img(gs, app, gold(app), 1, 710, 15, 0, 0);
  __setColor(gs, app, kWhite);
  _drawString(gs, pick(gs, "闘技場", "Battle Arena"), 243, 12);
  menu_line_draw(gs, app, -gs.screen_ofx, 72, gs.screen_width);
}

void cups_draw(gameSystem& gs, GameLib& app) {
  const int32_t n = cups_listed(app);
  // Both layouts share a centre: with the exit included, icons start at 10 to 794 with four cups
  // and at 108 to 696 with three, and either pair averages 402.
  const int32_t x0 = n == kArenaCups ? 10 : 108;
  const int32_t pulse = pad_shown(app) ? icade_col_par_get_sub(gs, app, 1) : 100;
  for (int32_t i = 0; i <= n; ++i) {
    const bool exit = i == n;
    const int32_t x = x0 + 196 * i;
    if (!exit && !cup_open(app, i)) {
      // A shut cup shows through, at full brightness, and takes no tap.
      draw_ptn_sub2(gs, app, kPtnCup + i, x, 176, 100, 100, 0, kShutAlpha, 100, 0, 0, 0, 0, 0, 0);
      continue;
    }
    // Key i belongs to entry i, the exit included, which is the number tapped() hands to
    // cups_step().
    draw_menu_icon_button(gs, app, exit ? kPtnExit : kPtnCup + i, x, 176, 100, KEY_DIR_0 + i,
                          i == app.selEqu ? pulse : 100, 0, 0, 0, 0);
  }
}

void course_draw(gameSystem& gs, GameLib& app) {
  const int32_t cup = std::clamp(app.selEqu, 0, kLastCup);
  const int32_t row = course(app);
  window_draw(gs, app, 26, 85, 908, 372, 8);
  draw_ptn_sub(gs, app, kPtnCup + cup, 38, 97, 75, 75, 0);
  draw_ptn_sub(gs, app, kPtnCup + cup, 806, 97, 75, 75, 0);
  setFont(gs, app, kHeadSize);
  std::string s = "－ ";
  s += (gs.japan ? tougijyou_cup_tbl : e_tougijyou_cup_tbl)[at(cup)];
  s += pick(gs, " CUP －", " Cup －");
  text(gs, app, kWhite, s, 480, 128, kCentred);
  setFont(gs, app, kTextSize);
  // The mark for row r reads the flag r + 1 places after the first course's open flag: row 5 reads
  // place 6.
  if (row >= 0 && flag(app, save_flag::arena_course_open(0, 0) + row + 1))
    draw_ptn_sub(gs, app, kPtnCleared, 460, 170, 100, 100, 0);
  static constexpr std::string_view kRoundsJa[kArenaFights] = {"１回戦", "２回戦", "３回戦", "最終戦"};
  static constexpr std::string_view kRoundsEn[kArenaFights] = {"Round 1", "Round 2", "Round 3", "Round 4"};
  static constexpr int32_t kRoundCol[kArenaFights] = {0x94F4FF, 0x5AEEFF, 0x00E4FF, 0xFF0000};
  const auto& teams = gs.japan ? tougijyou_emy_grp_name : e_tougijyou_emy_grp_name;
  for (int32_t f = 0; f < kArenaFights; ++f) {
    const int32_t y = 214 + 32 * f;
    // The label keeps clear of the team's name 85 units on.
    const std::string_view label = gs.japan ? kRoundsJa[f] : kRoundsEn[f];
    font_shrink_to_fit(gs, label, 78, 18);
    text(gs, app, kRoundCol[f], label, 215, y, kLeft);
    setFont(gs, app, kTextSize);
    // Each cup owns 12 team names, 3 levels of 4 fights: cup 1, level 2, fight 3 gives 12 + 8 + 3
    // = 23.
    const int32_t team = cup * 12 + std::clamp(app.selMnu, 0, kArenaLevels - 1) * kArenaFights + f;
    text(gs, app, kWhite, teams[at(team)], 300, y, kLeft);
    text(gs, app, kWhite, pick(gs, "チーム戦", "Team Battle"), 708, y, kLeft);
  }
  text(gs, app, kOrange, pick(gs, "景　品", "Prize"), 249, 354, kCentred);
  const bool orb = get_have_item_num(app, kArenaCoinOrb, 1) > 0;
  text(gs, app, kWhite, arena_prize_text(row, orb, gs.japan), 330, 354, kLeft);
  const int32_t icon = row >= 0 ? tougijyou_syouhin_icon_tbl[at(row)] : -1;
  if (icon != -1) draw_ptn_sub(gs, app, icon, 299, 355, 50, 50, 0);
  text(gs, app, kWhite, pick(gs, "特殊ルール", "Rules: "), 112, 398, kLeft);
  if (row >= 0) {
    const std::string_view rule = (gs.japan ? tougijyou_jyouken_list : e_tougijyou_jyouken_list)[at(row)];
    // 934 is the right edge of the panel (26 + 908), so the rule may be 677 wide before it
    // shrinks.
    font_shrink_to_fit(gs, rule, 934 - 257, 18);
    text(gs, app, kWhite, rule, 257, 398, kLeft);
    setFont(gs, app, kTextSize);
  }
  draw_ptn_sub(gs, app, kPtnLine, 234, 456, 600, 100, 0);
  app.huti_col = 0;
  text(gs, app, kWhite, pick(gs, "チャレンジする難易度を選択してください", "Please select a difficulty."),
       480, 464, kCentredOutlined);
}

void levels_draw(gameSystem& gs, GameLib& app) {
  static constexpr int32_t kStyle[kArenaLevels] = {0x40, 0x80000, 0x80};
  const int32_t cup = std::clamp(app.selEqu, 0, kLastCup);
  const int32_t open = levels_open(app);
  const auto& names = gs.japan ? tougijyou_level_tbl : e_tougijyou_level_tbl;
  char buf[64];
  for (int32_t i = 0; i < kArenaLevels; ++i) {
    // Centres stand at 157, 475 and 793; each box is 316 wide, which leaves a gap of 2 between
    // them.
    const int32_t c = 157 + 318 * i;
    const auto& info = tougijyou_info_tbl[at(cup * kArenaLevels + i)];
    window_draw(gs, app, c - 153, 495, 316, 140, 8);
    // Bits are added to the level's base style: 0x8000 for the chosen one, only while the level
    // page has control, and 0x10000 for a shut one. A shut level also requests no touch area.
    int32_t style = kStyle[i];
    if (app.selGrp == kLevels && i == app.selMnu) style += 0x8000;
    const bool is_open = i < open;
    if (!is_open) style += 0x10000;
    window_draw(gs, app, c - 91, 499, 180, 51, style);
    if (is_open) sys_key_req(gs, KEY_DIR_0 + i, c - 91, 499, 180, 51, KEY_DRAW_PROC, KEY_ON_PROC);
    const int32_t col = is_open ? kWhite : kShut;
    app.huti_col = 0;
    text(gs, app, col, names[at(i)], c - 1, 512, kCentredOutlined);
    std::snprintf(buf, sizeof buf, gs.japan ? "LV%d～相当" : "Level %d+", info[kArenaInfoLevel]);
    text(gs, app, col, buf, c, 556, kCentred);
    std::snprintf(buf, sizeof buf, gs.japan ? "参加費 %5d GOLD" : "Fee: %5d gold", info[kArenaInfoFee]);
    text(gs, app, col, buf, c, 588, kCentred);
  }
}

void question_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 266, gs.screen_width, 108, 0x10);
  text(gs, app, kWhite, pick(gs, "挑戦しますか？", "Challenge this difficulty?"), 480, 280, kCentred);
  draw_answer_buttons(gs, app, 319, 348, 13, app.selAsk, pad_shown(app), KEY_DIR_0);
  __setColor(gs, app, kWhite);
}

void no_gold_draw(gameSystem& gs, GameLib& app) {
  window_draw(gs, app, -gs.screen_ofx, 266, gs.screen_width, 108, 0x800);
  text(gs, app, kWhite, pick(gs, "GOLDが足りません！", "Not enough money!"), 480, 308, kCentred);
  draw_ptn_sub(gs, app, kPtnWait, 890, 300 + (app.sysTim / 4) % 5, 100, 100, 0);
  // A tap anywhere arrives as key 0, which kNoGoldKeys accepts beside select.
  sys_key_req(gs, KEY_DIR_0, -gs.screen_ofx, 0, gs.screen_width, screen::kHeight, KEY_DRAW_PROC, KEY_ON_PROC);
}

}  // namespace

void tougijyou_init(gameSystem&, GameLib& app) {
  app.selEqu = 0;
  app.selMnu = 0;
  app.selGrp = kCups;
  app.sftKeyChg = soft::kReturn;
  cursor(app, 0, cups_listed(app) + 1);
}

void tougijyou_ctrl(gameSystem& gs, GameLib& app) {
  app.cptDrw |= layer::kArena;
  switch (app.selGrp) {
    case kCups:
      cups_step(gs, app);
      break;
    case kLevels:
      levels_step(gs, app);
      break;
    case kQuestion:
      question_step(gs, app);
      break;
    case kNoGold:
      no_gold_step(gs, app);
      break;
    // An unknown page falls back to the cup page with its cursor rebuilt.
    default:
      app.selGrp = kCups;
      cup_cursor(app);
      break;
  }
}

// The helpers count on the font size set here; course_draw() changes it and restores it before
// levels_draw() follows. The question and the message come last because they lie over the course
// panel.
void tougijyou_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, kTextSize);
  const int32_t h = app.selGrp == kCups ? 465 : 640;
  fillRectGradationRGB(gs, app, -gs.screen_ofx, 0, gs.screen_width, h, 0x00007F, 0x000000, 75, 75, 0);
  header_draw(gs, app);
  if (app.selGrp == kCups) {
    cups_draw(gs, app);
    return;
  }
  course_draw(gs, app);
  levels_draw(gs, app);
  if (app.selGrp == kQuestion) question_draw(gs, app);
  if (app.selGrp == kNoGold) no_gold_draw(gs, app);
}

}  // namespace game
