/*
 * Shows the help topics and, for a chosen one, its text page, with sys_menu_pha telling which of
 * the two is up. The camp menu runs it through handlers on the menu stack, while the title path
 * calls the same control and draw functions from title_help_phase, with title_jump marking that
 * path. Opening a topic loads its picture sheet into one image slot, and closing the page frees
 * it. Control moves help_idx_sta, the scroll position in units of 24 to a line, and drawing turns
 * it into a first line and an offset. The mark-up at the start of each line is parsed anew
 * whenever the line is drawn.
 */
#include "ui/screens/help_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/help_tables.h"
#include "data/texts/help_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/onscreen_pad.h"
#include "input/vkeys.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"
#include "ui/screens/system_menu.h"
#include "ui/screens/title.h"
#include "ui/widgets/drag_list.h"

namespace game {

namespace {

// Values of sys_menu_pha.
constexpr int16_t kTopics = 0, kPage = 1;
// Soft-key labels.
// Keys.
constexpr int64_t kTopicButtons = ((int64_t{1} << kHelpTopicCount) - 1) << KEY_DIR_0;
// These bits also belong to topic buttons; only sys_menu_pha keeps the two uses apart.
constexpr int64_t kPageUpButton = _KEY_DIR_0 << 4, kPageDownButton = _KEY_DIR_0 << 5;
constexpr int64_t kUpKeys = _KEY_DIR_UP | _KEY_DIR_SC_UP, kDownKeys = _KEY_DIR_DOWN | _KEY_DIR_SC_DN;
// Places in the analog tables, counted from KEY_DIR_ANA_ALL.
constexpr int32_t kDragKey = KEY_DIR_ANA_ALL2 - KEY_DIR_ANA_ALL, kBarKey = KEY_DIR_ANA_ALL3 - KEY_DIR_ANA_ALL;
// The page: 14 lines of 24 scroll units show, drawn 30 apart.
constexpr int32_t kUnitsPerLine = 24, kLinesShown = 14, kLinePitch = 30;
constexpr int32_t kPageTop = 164, kTextX = 463, kCentreX = 450;
constexpr int32_t kPageStep = 168;  // seven lines
// Held up or down speeds up: genCnt grows by 2 a step, so the text moves 12 units, then 24, up to
// 28 * 6 = 168, the same as a page step.
constexpr int32_t kGenMax = 28, kGenStep = 2, kUnitsPerGen = 6;
constexpr int32_t kBarX = 914, kBarY = 184, kBarHeight = 382, kBarStart = 216, kBarLength = 317;
// Fixed-point one for turning the bar's thumb place into a share of the scroll range.
constexpr int32_t kBarScale = 65535;
constexpr int32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;
constexpr std::array<int32_t, 4> kColours{0xFFD800, 0xFFC864, 0x5DEAA9, 0x4BECFF};
// The sheet each topic's pictures are on: "set" file and whether the
// English build has its own.
struct Sheet {
  int32_t file;
  bool per_language;
};
// Indexed by topic, so the order must match help, help_head and their English twins.
constexpr std::array<Sheet, kHelpTopicCount> kTopicSheet{{{4, false},
                                                          {12, true},
                                                          {14, true},
                                                          {12, true},
                                                          {12, true},
                                                          {13, true},
                                                          {13, true},
                                                          {14, true},
                                                          {14, true}}};

bool digit(char c) {
  return c >= '0' && c <= '9';
}

// Clamped because the result indexes the topic tables directly.
int32_t topic_of(const GameLib& app) {
  return std::clamp<int32_t>(app.help_sub_idx, 0, kHelpTopicCount - 1);
}

HelpPage page_of(const gameSystem& gs, const GameLib& app) {
  const auto t = at(topic_of(app));
  return gs.japan ? help[t] : e_help[t];
}

std::string_view help_title(const gameSystem& gs) {
  return gs.japan ? "ヘルプ" : "Help";
}

// Input waits until the menu's movement is over and no title close is under way; off the title
// path a selection group must be active too.
bool input_live(const GameLib& app) {
  return app.menu_act_time == 0 && app.title_menu_end_flg == 0 && (app.selGrp != 0 || app.title_jump != 0);
}

// Sets the shared cursor fields that sel_ctrl works on, so they must be set again after another
// menu has used them.
void topic_cursor(GameLib& app, int32_t topic) {
  app.selVec = 2;
  app.selXlen = 2;
  app.selMax = kHelpTopicCount;
  app.selLoopMode = 1;
  app.selNum = topic;
}

// Opens the topic in help_sub_idx, which the caller must have set already. The page starts at the
// top with no drag in progress.
void open_topic(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, se::kDecide, 1);
  const int32_t t = topic_of(app);
  app.help_idx = 0;
  app.sys_menu_pha = kPage;
  app.help_idx_sta = 0;
  app.help_idx_ana_y = -1;
  const Sheet& s = kTopicSheet[at(t)];
  if (s.per_language) {
    image_ptn_set_name_pngE(gs, app, "set", kHelpImageSlot, help03_ptn, kHelpPtnBase, s.file, 120);
  } else {
    image_ptn_set_name_png(gs, app, "set", kHelpImageSlot, help03_ptn, kHelpPtnBase, s.file, 120);
  }
  app.menu_title = gs.japan ? help_head[at(t)] : e_help_head[at(t)];
}

// From the page back to the topics; the page's sheet goes.
void page_close(gameSystem& gs, GameLib& app) {
  // Pairs with the load in open_topic, which uses the same slot for whichever topic is opened
  // next.
  image_delete(gs, app, kHelpImageSlot);
  app.sys_menu_pha = kTopics;
  app.help_idx_ana_y = -1;
  app.menu_title = help_title(gs);
}

// The title path's way out from the topics: back to whatever opened the
// screen there, with its music and the title's system grid.
void title_close(gameSystem& gs, GameLib& app) {
  // Goes back to the saved phase only when it lies past kStartup; otherwise the title menu is set
  // up afresh.
  set_phase(app.gamPha, app.bk_gamPha > pha::kStartup ? app.bk_gamPha : pha::kTitleMenuSetup);
  bgm_req(gs, app, app.bk_bgm);
  app.sftKeyChg = soft::kReturn;
  app.sftKeyChg2 = soft::kMessage;
  app.not_flip_cnt = 1;
  menu_sys_sel_init(app);
  // Cleared only on leaving: the flag is what makes menu_help_ctrl read the back key itself.
  app.title_jump = 0;
  app.sys_menu_pha = 0;
  app.title_menu_end_flg = 0;
  gs.host.gsys.res_unload_req_flg = 1;
}

void topics_step(gameSystem& gs, GameLib& app) {
  // A tap opens its topic at once, without a first tap to select. The cursor is moved along so
  // that it stands on that topic when the page closes.
  if ((app.joy & keys::kHeld) == 0 && (app.joyTrg & kTopicButtons) != 0) {
    const int32_t t = get_sc_key_idx(app.joyTrg & kTopicButtons);
    app.help_sub_idx = static_cast<int8_t>(t);
    topic_cursor(app, t);
    open_topic(gs, app);
    return;
  }
  if ((app.joyTrg & _KEY_DIR_SELECT) != 0) {
    open_topic(gs, app);
    return;
  }
  app.help_sub_idx = static_cast<int8_t>(std::clamp(sel_ctrl(gs, app), 0, kHelpTopicCount - 1));
}

void set_pos(GameLib& app, int32_t pos) {
  app.help_idx_sta = static_cast<int16_t>(pos);
}

// Reads one source of movement per step, in this order: drag, scroll bar, up, down, page up, page
// down. The position stays within 0 and help_bottom.
void page_step(gameSystem& gs, GameLib& app) {
  const int32_t bottom = help_bottom(static_cast<int32_t>(page_of(gs, app).size()));
  const int32_t pos = app.help_idx_sta;
  const auto& sd = *gs.shared_data;
  const bool free_keys = (app.joy & keys::kHeld) == 0;
  if ((app.joy & _KEY_DIR_ANA_ALL2) != 0) {
    const int32_t y = sd.analog_gage_y_w[at(kDragKey)];
    // The first step of a drag only notes where the finger and the text are; movement is measured
    // from there.
    if (app.help_idx_ana_y < 0) {
      app.help_idx_ana_y = static_cast<int16_t>(y);
      app.help_idx_sta_bk = app.help_idx_sta;
    } else {
      // The text follows the finger: touched at y 300 with the position at 100, a finger now at
      // 280 gives 300 + 100 - 280 = 120.
      const int32_t p = app.help_idx_ana_y + app.help_idx_sta_bk - y;
      if (p < 0 || p > bottom) {
        // Held at the end: the drag goes on from here, so turning back
        // moves the text at once.
        set_pos(app, p < 0 ? 0 : bottom);
        app.help_idx_ana_y = static_cast<int16_t>(y);
        app.help_idx_sta_bk = app.help_idx_sta;
      } else {
        set_pos(app, p);
      }
    }
  } else {
    // -1 means no drag, so the next touch takes a new starting point instead of jumping from the
    // old one.
    app.help_idx_ana_y = -1;
    const bool up = (app.joyCnt & _KEY_DIR_UP) != 0 || (free_keys && (app.joyCnt & _KEY_DIR_SC_UP) != 0);
    const bool down = (app.joyCnt & _KEY_DIR_DOWN) != 0 || (free_keys && (app.joyCnt & _KEY_DIR_SC_DN) != 0);
    if ((app.joy & _KEY_DIR_ANA_ALL3) != 0) {
      const int64_t p = get_analog_item_bar_cur_pos(gs, app, kBarStart, kBarLength, 0, kBarKey);
      // With bottom 240 and the thumb at 158 of 317, the share is 32664 of 65535 and the position
      // 119. At 317 the share is exactly 65535, so the last view can be reached. The 64-bit
      // product keeps long pages from overflowing.
      set_pos(app, static_cast<int32_t>(int64_t{bottom} * (p * kBarScale / kBarLength) / kBarScale));
    } else if (up) {
      app.genCnt = std::min(app.genCnt + kGenStep, kGenMax);
      // A step that would pass the top stops at 0, and only the next one wraps to the bottom: from
      // 5 the text goes to 0 first. Down and the page keys work the same way.
      set_pos(app, pos <= 0 ? bottom : std::max(pos - kUnitsPerGen * app.genCnt, 0));
    } else if (down) {
      app.genCnt = std::min(app.genCnt + kGenStep, kGenMax);
      set_pos(app, pos >= bottom ? 0 : std::min(pos + kUnitsPerGen * app.genCnt, bottom));
    } else if ((free_keys && (app.joyTrg & kPageUpButton) != 0) || (app.joyCnt & _KEY_DIR_LEFT) != 0) {
      set_pos(app, pos <= 0 ? bottom : std::max(pos - kPageStep, 0));
    } else if ((free_keys && (app.joyTrg & kPageDownButton) != 0) || (app.joyCnt & _KEY_DIR_RIGHT) != 0) {
      set_pos(app, pos >= bottom ? 0 : std::min(pos + kPageStep, bottom));
    }
  }
  // Letting go of the vertical keys ends the speed-up, so the next press starts slowly again.
  if ((app.joy & (kUpKeys | kDownKeys)) == 0) app.genCnt = 0;
}

void draw_line(gameSystem& gs, GameLib& app, std::string_view line, int32_t y) {
  if (line.empty()) return;
  const HelpLine l = help_line_read(line);
  const auto marks = static_cast<int32_t>(l.marks.size() / 4);
  for (int32_t i = 0; i < marks; ++i) {
    const auto& row = help_ptn_tbl[at(help_mark_row(l.marks, i))];
    // A negative first column marks a row without a picture.
    if (row[0] >= 0) draw_ptn_sub(gs, app, row[0], row[1], y + row[2], 100, 100, 0);
  }
  // A line may hold pictures alone; its blank text needs no drawing.
  if (l.text.find_first_not_of(' ') == std::string_view::npos) return;
  __setColor(gs, app, l.colour < 0 ? kWhite : help_colour(l.colour));
  if (l.centred) {
    drawStringCenter(gs, l.text, kCentreX, y);
  } else {
    _drawString(gs, l.text, l.x, y);
  }
}

// Two columns, filled left to right: topic 8 stands alone on the left at y 88 + 110 * 4 = 528. The
// cursor is lit only when the pad cursor is switched on in the system record.
void draw_topics(gameSystem& gs, GameLib& app) {
  const bool pad = app.sys_save[sys_byte::kPadCursor] != 0;
  for (int32_t t = 0; t < kHelpTopicCount; ++t) {
    const bool left = t % 2 == 0;
    const int32_t x = left ? 9 : 505, y = 88 + 110 * (t / 2);
    const bool lit = pad && t == app.help_sub_idx;
    draw_win_cur_area(gs, app, x, y, 446, 88, lit ? 0x8004 : 4, KEY_DIR_0 + t);
    __setColor(gs, app, lit ? kYellow : kWhite);
    drawString_sub(gs, app, gs.japan ? help_head[at(t)] : e_help_head[at(t)], left ? 232 : 728, y + 31,
                   lit ? 5 : 1);
  }
  __setColor(gs, app, kWhite);
}

void draw_page(gameSystem& gs, GameLib& app) {
  const HelpPage page = page_of(gs, app);
  const auto lines = static_cast<int32_t>(page.size());
  // Asks for the touch area behind the drag key that page_step reads.
  sys_key_req(gs, KEY_DIR_ANA_ALL2, 4, 120, 863, 516, KEY_DRAW_PROC, KEY_ON_PROC);
  setClipPush(gs);
  // 14 lines of 30 make the 420 high clip, which cuts the partly scrolled lines at both ends.
  setClip(gs, 4, kPageTop, 952, 420);
  const int32_t pos = std::max<int32_t>(app.help_idx_sta, 0);
  const int32_t first = pos / kUnitsPerLine, off = pos % kUnitsPerLine;
  const int32_t shown = off != 0 ? kLinesShown + 1 : kLinesShown;
  for (int32_t i = 0; i < shown && first + i < lines; ++i)
    draw_line(gs, app, page[at(first + i)], kPageTop + kLinePitch * i - off);
  setClipPop(gs);
  __setColor(gs, app, kWhite);
  // The bar takes the whole length, the part shown and the position, all three in scroll units.
  draw_item_bar_analog(gs, app, kBarX, kBarY, kBarHeight, kUnitsPerLine * lines, kLinesShown * kUnitsPerLine,
                       app.help_idx_sta);
  __setColor(gs, app, kWhite);
}

}  // namespace

// ------------------------------------------------------------ the mark-up

HelpLine help_line_read(std::string_view line) {
  // Marks are read in a fixed order: pictures, shift, colour, centring. "#012$-20$@1*Text" gives
  // marks "#012", x 443, colour 1, centred, text "Text". The views in the result point into
  // `line`, so its characters must outlive them.
  HelpLine l;
  size_t p = 0;
  while (p + 4 <= line.size() && line[p] == '#' && digit(line[p + 1]) && digit(line[p + 2]) &&
         digit(line[p + 3])) {
    const int32_t row = (line[p + 1] - '0') * 100 + (line[p + 2] - '0') * 10 + (line[p + 3] - '0');
    // Stops before p moves on, so the mark that was refused stays in the text.
    if (row >= kHelpPictureRows) break;
    p += 4;
  }
  // Text is set again after each mark that reads well, so an early return leaves it starting at
  // the mark that failed.
  l.marks = line.substr(0, p);
  l.text = line.substr(p);
  if (p < line.size() && line[p] == '$') {
    const size_t close = line.find('$', p + 1);
    if (close == std::string_view::npos) return l;
    size_t q = p + 1;
    const bool minus = q < close && line[q] == '-';
    // The sign is skipped before the length is checked, so "-1234" still passes.
    if (q < close && (line[q] == '-' || line[q] == '+')) ++q;
    // A shift is a signed number of up to four digits; anything else is text.
    if (q == close || close - q > 4) return l;
    int32_t n = 0;
    for (; q < close; ++q) {
      // x has not been touched yet, so a bad shift leaves the default place.
      if (!digit(line[q])) return l;
      n = n * 10 + (line[q] - '0');
    }
    l.x = kTextX + (minus ? -n : n);
    p = close + 1;
    l.text = line.substr(p);
  }
  if (p < line.size() && line[p] == '@') {
    if (p + 1 >= line.size() || line[p + 1] < '0' || line[p + 1] > '3') return l;
    l.colour = line[p + 1] - '0';
    p += 2;
    l.text = line.substr(p);
  }
  if (p < line.size() && line[p] == '*') {
    l.centred = true;
    l.text = line.substr(p + 1);
  }
  return l;
}

// Relies on help_line_read having checked the digits: mark 1 of "#012#045" starts at character 4
// and gives 45. An index past the run gives row 0.
int32_t help_mark_row(std::string_view marks, int32_t i) {
  const size_t p = at(i) * 4;
  if (i < 0 || p + 4 > marks.size()) return 0;
  return (marks[p + 1] - '0') * 100 + (marks[p + 2] - '0') * 10 + (marks[p + 3] - '0');
}

// 20 lines give 480 - 336 = 144; a page that fits gives 0, never less.
int32_t help_bottom(int32_t lines) {
  return std::max(kUnitsPerLine * lines - kLinesShown * kUnitsPerLine, 0);
}

int32_t help_colour(int32_t d) {
  return d >= 0 && d < static_cast<int32_t>(kColours.size()) ? kColours[at(d)] : kWhite;
}

// ------------------------------------------------------------ the screen

void menu_help_init(gameSystem& gs, GameLib& app) {
  app.help_idx = 0;
  app.help_sub_idx = 0;
  app.help_idx_sta = 0;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kReturn;
  app.selGrp = 3;
  gs.host.gsys.res_unload_req_flg = 1;
  // On the title path the game phase drives the screen and nothing goes on the menu stack; from
  // the camp menu the three handlers do the work.
  if (app.title_jump != 0) {
    set_phase(app.gamPha, pha::kHelp);
    app.sftKeyChg = soft::kReturn;
    app.sftKeyChg2 = soft::kDown;
  } else {
    app.sub_cock_draw_cancel_flg = 1;
    add_menu(gs, menu_help_ctrl, menu_help_draw, menu_help_ret);
  }
  topic_cursor(app, app.help_sub_idx);
  app.help_idx_ana_y = -1;
  app.sys_menu_pha = kTopics;
  app.genCnt = 0;
  app.menu_title = help_title(gs);
}

void menu_help_ctrl(gameSystem& gs, GameLib& app) {
  // The title path has no menu stack to call menu_help_ret, so the back key is read here, ahead of
  // the input_live check.
  if (app.title_jump != 0 && app.menu_act_time == 0 && (app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    snd_req_sub(gs, app, se::kDecide, 1);
    if (app.sys_menu_pha == kPage) {
      page_close(gs, app);
    } else {
      title_close(gs, app);
    }
    return;
  }
  if (!input_live(app)) return;
  if (app.sys_menu_pha == kPage) {
    page_step(gs, app);
  } else {
    topics_step(gs, app);
  }
}

void menu_help_ret(gameSystem& gs, GameLib& app) {
  // Back from a page stays on the menu stack; only a second back, from the topics, leaves the
  // screen.
  if (app.sys_menu_pha == kPage) {
    page_close(gs, app);
    return;
  }
  menu_top_sel_init(gs, app, app.selMnu);
  app.genCnt = 0;
  app.sub_cock_draw_cancel_flg = 0;
  app.menu_title = gs.japan ? "メニュー" : "Menu";
  kill_menu(gs);
}

void menu_help_draw(gameSystem& gs, GameLib& app) {
  setFont(gs, app, 26);
  menu_line_draw(gs, app, -gs.screen_ofx, 70, gs.screen_width);
  if (app.title_jump == 0) {
    name_window_draw_sub(gs, app, 209, 0, 542, 51, 3);
    __setColor(gs, app, kWhite);
    _drawString(gs, app.menu_title, 243, 12);
  }
  if (app.sys_menu_pha == kPage) {
    draw_page(gs, app);
  } else {
    draw_topics(gs, app);
  }
}

// title_jump must be set before the setup phase comes here, since only then does menu_help_init
// move on to kHelp. The setup step goes straight on to control and drawing.
void title_help_phase(gameSystem& gs, GameLib& app) {
  if (app.gamPha == pha::kHelpSetup) menu_help_init(gs, app);
  draw_title(gs, app);
  menu_help_ctrl(gs, app);
  // Control may just have closed the screen and set another phase; nothing of help is drawn then.
  if (app.gamPha != pha::kHelp) return;
  title_menu_back(gs, app);
  // When the close has been flagged and the movement is over, the contents are left out.
  if (app.menu_act_time != 0 || app.title_menu_end_flg == 0) menu_help_draw(gs, app);
  title_menu_back_end(gs, app);
  if (app.title_jump != 0) cock_waku_draw(gs, app, 0);
}

}  // namespace game
