// The message window: how much of each line the typewriter shows, where the
// choice rows and a counter's buttons go, the fixed prompts, the next-page
// cursor, the log countdown, the name plate and names with party codes; and
// the compositor's bust and band layers.
#include "script/message_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "graphics/windows.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "script/message_window_parts.h"
#include "script/text_render.h"
#include "state/system_record.h"
#include "support/quads.h"
#include "support/started_game.h"
#include "ui/layers/compositor.h"
#include "ui/layers/message_layers.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kTexSlot = 120;  // a 2048 x 16 sheet: pattern p cut from x = p
// The image number the patterns are cut from. The constructor points its all_img entry at
// kTexSlot, so whatever draws these patterns draws from the sheet.
constexpr int kImg = 3;
// The sheet's width: a texture coordinate times this gives the x on the sheet, which is the
// pattern number.
constexpr float kSheet = 2048;
constexpr int kBustTex = 121;  // the whole picture of a bust slot of kind 15

// Patterns the window draws, 10 x 10 unless listed.
std::pair<int, int> natural(int p) {
  // These widths overlap the neighbouring patterns on the sheet, which does no harm, since a drawn
  // quad is recognised by its left edge alone.
  if (p == 397) return {216, 4};
  if (p == 407 || p == 429) return {4, 20};
  if (p == 275 || p == 274 || p == 122) return {80, 80};
  if (p == 310 || p == 315 || p == 316 || p == 317) return {200, 100};
  return {10, 10};
}

// A started game whose window patterns lie on one sheet, pattern p at x = p, so a drawn quad tells
// by its texture coordinates which pattern it is. The helpers below read the draw list back; a
// test sets the message fields, draws once and compares.
struct Window : test::StartedGame {
  Window() {
    gameSystem& g = gs();
    game::makeTexture(g, kTexSlot, game::platform::png_header_bytes(2048, 16), 1);
    g.shared_data->all_img[kImg] = kTexSlot;
    app().img_type_tbl[kImg] = 1;
    std::vector<int> ptns = {122, 233, 234, 249, 267, 268, 269, 270, 274, 275, 310,
                             315, 316, 317, 362, 363, 368, 369, 370, 371, 372, 373,
                             397, 407, 427, 428, 429, 432, 433, 883, 884, 885, 886};
    // Digit d of a number plate is drawn with pattern 131 + d, as the gold and medal tests check.
    for (int d = 131; d < 131 + 15; ++d) ptns.push_back(d);
    for (int p : ptns) {
      const auto [w, h] = natural(p);
      cut(p, kImg, p, w, h);
    }
    game::makeTexture(g, kBustTex, game::platform::png_header_bytes(64, 32), 1);
    g.shared_data->all_img[4] = kBustTex;
    // With no widening, plates stand at their plain coordinates. Tests of a wide screen set the
    // offset themselves.
    g.screen_ofx = 0;
    app().sysTim = 0;
    app().sys_key_req_hosei_flg = 0;
    // No text is left to read, so the page before is not carried over, and a user x of -1 means
    // that the text set no place of its own.
    app().scr_msg_idx = -1;
    app().scr_msg_user_x = -1;
    app().name_win_cod = 0;
    // This comes last, so that nothing requested during the setup is counted as drawn by a test.
    fresh();
  }
  // An empty draw list, pending glyphs included.
  void fresh() {
    // The qualified name is needed: this method hides the base one, and a plain fresh() would call
    // itself without end.
    test::StartedGame::fresh();
    gs().font_str_req_dict.clear();
  }
  // A page of three six-character lines.
  void page(int put_cnt) {
    GameLib& a = app();
    a.scr_msg = {"abcdef", "ghijkl", "mnopqr"};
    a.a_msg = a.scr_msg;
    a.scr_msg_line = 2;
    a.scr_msg_cnt = {6, 6, 6};
    a.scr_msg_cnt_max = 180;
    a.scr_msg_put_cnt = put_cnt;
  }
};

using Box = test::Extent;

// One quad drawn from the sheet: its pattern and its rounded top left corner. The ordering exists
// for sorted(), which lets two drawings be compared without regard to drawing order.
struct Piece {
  int ptn;
  float x, y;
  bool operator<(const Piece& o) const { return std::tie(ptn, x, y) < std::tie(o.ptn, o.x, o.y); }
  bool operator==(const Piece& o) const { return ptn == o.ptn && x == o.x && y == o.y; }
};

// The sheet's quads drawn so far, in drawing order.
std::vector<Piece> drawn(const gameSystem& gs) {
  std::vector<Piece> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_tno[static_cast<size_t>(i)] != kTexSlot) continue;
    float u = 1e9f;
    // The smallest u of the corners is the left edge on the sheet, whichever corner comes first. A
    // u of 249 / 2048 gives pattern 249.
    for (const auto& q : gs.req_uv[static_cast<size_t>(i)]) u = std::min(u, q.x);
    const Box b = test::request_extent(gs, i);
    out.push_back({static_cast<int>(std::lround(u * kSheet)), std::round(b.l), std::round(b.t)});
  }
  return out;
}

// It takes a copy, so the caller's list stays in drawing order.
std::vector<Piece> sorted(std::vector<Piece> v) {
  std::sort(v.begin(), v.end());
  return v;
}

bool has(const std::vector<Piece>& v, int ptn, float x, float y) {
  // Exact comparison of the floats is fine here, because drawn() has rounded both coordinates to
  // whole numbers.
  return std::find(v.begin(), v.end(), Piece{ptn, x, y}) != v.end();
}

int count_ptn(const std::vector<Piece>& v, int ptn) {
  return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const Piece& p) { return p.ptn == ptn; }));
}

// Untextured quads: the shades and fills.
std::vector<Box> fills(const gameSystem& gs) {
  std::vector<Box> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_flg[static_cast<size_t>(i)] & game::kReqTextured) continue;
    out.push_back(test::request_extent(gs, i));
  }
  return out;
}

struct KeyRect {
  int64_t x, y, w, h;
};

KeyRect key(const gameSystem& gs, int k) {
  using namespace game::key_col;
  // The base columns hold the rectangle in the coordinates the window code uses, which the tests
  // compare with the row windows and icons.
  const auto& r = gs.sys_button_key[static_cast<size_t>(k)];
  return {r[kBaseX], r[kBaseY], r[kBaseW], r[kBaseH]};
}

bool key_set(const gameSystem& gs, int k) {
  // An x of -1 marks a key that has no area on the screen.
  return gs.sys_button_key[static_cast<size_t>(k)][game::key_col::kX] != -1;
}

// A choice page of `rows` rows whose marks the renderer has placed.
void choice_page(Window& w, int rows, int sel) {
  GameLib& a = w.app();
  // 990 is far past the page's 180, so the rows are complete and the typewriter plays no part.
  w.page(990);
  a.scr_msg_wait = 2;
  a.scr_msg_line = rows - 1;
  // A row has an opening and a closing mark, so two rows make 4 marks.
  a.uin_cnt_copy = static_cast<int16_t>(2 * rows);
  a.sel_idx = static_cast<int16_t>(sel);
  // The rows get the same marks, yet their windows land 114 apart: the windows' places follow from
  // the row count. The third value belongs to the closing mark and must not be 0, or the row
  // counts as not yet placed.
  for (auto& r : a.uin_posi) r = {40, 100, 300, 100};
}

// ------------------------------------------------------------ typewriter

TEST(MessageTypewriter, PutCountSharesOutTheCharactersLineByLine) {
  const struct {
    int put_cnt, line;
    std::array<int32_t, 3> cnt;
    std::array<int32_t, 3> want;
    bool incomplete;
  } cases[] = {
      {95, 2, {6, 6, 6}, {6, 3, -1}, true},    // line 0 whole, line 1 three, line 2 skipped
      {0, 2, {6, 6, 6}, {0, -1, -1}, true},    // nothing typed: line 0 drawn empty
      {120, 2, {6, 6, 6}, {6, 6, -1}, false},  // line 2 waits for its first character
      {180, 2, {6, 6, 6}, {6, 6, 6}, false},
      {990, 1, {6, 6, 6}, {6, 6, -1}, false},  // past the end: capped lines are complete
      {65, 2, {6, 0, 4}, {6, -1, -1}, false},  // after an empty line the count is already used up
      {50, 9, {2, 2, 2}, {2, 2, 1}, true},     // a damaged last line stops at line 2
      {-40, 0, {6, 6, 6}, {0, -1, -1}, true},  // a negative counter shows nothing
  };
  Window w;
  for (const auto& c : cases) {
    w.app().scr_msg_put_cnt = c.put_cnt;
    w.app().scr_msg_line = c.line;
    w.app().scr_msg_cnt = c.cnt;
    const game::MsgPutLines got = game::scr_msg_put_lines(w.app());
    EXPECT_EQ(got.count, c.want) << c.put_cnt << " of line " << c.line;
    EXPECT_EQ(got.incomplete, c.incomplete) << c.put_cnt;
  }
}

TEST(MessageTypewriter, EachDrawnLineMovesTheCaptureOn) {
  Window w;
  w.page(95);
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_EQ(w.app().scr_keep_msg_idx2, 3) << "lines 0 and 1 drawn into capture lines 1 and 2, line 2 skipped";
  EXPECT_EQ(w.app().now_scr_msg, (std::array<std::string, 4>{"", "abcdef", "ghi", ""}));
  EXPECT_EQ(w.gs().font_size, 26) << "the window leaves the small text size behind";

  // The next step reveals more: each line grows by its new characters only.
  w.app().scr_msg_put_cnt = 135;
  // 135 covers two whole lines and 15 of the third, which is one character. The capture must gain
  // "jkl" and "m" and nothing that it already holds.
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_EQ(w.app().now_scr_msg, (std::array<std::string, 4>{"", "abcdef", "ghijkl", "m"}));
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_EQ(w.app().now_scr_msg, (std::array<std::string, 4>{"", "abcdef", "ghijkl", "m"})) << "no repeats";
}

TEST(MessageTypewriter, DrawsAreCountedForTheInterpreter) {
  Window w;
  w.page(95);
  // The count is cleared first, since it goes up by one with each draw call, whether or not new
  // text appears.
  w.gs().scr_msg_draw_cnt = 0;
  game::scr_msg_draw(w.gs(), w.app());
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_EQ(w.gs().scr_msg_draw_cnt, 2);
}

// Where each line's first glyph lands, in drawing order.
std::vector<std::pair<float, float>> glyph_origins(const gameSystem& gs) {
  std::vector<std::pair<float, float>> out;
  const auto& d = gs.font_str_req_dict;
  for (int32_t i = 0; i < d.count; ++i) {
    // The keys are walked from 0 to count, as they keep the order of the requests; the positions
    // are looked up through them.
    const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
    out.emplace_back(p.x, p.y);
  }
  return out;
}

TEST(MessageLayout, LinesStartWhereTheLayoutSays) {
  struct Origin {
    int x, y;
  };
  const struct {
    const char* what;
    // copy and uin_max count marks, two for one choice row, so 2 is one row and 4 is two.
    int up, uin_max, user_x, user_y, tbox, line, wait, copy, size;
    // Lines are 48 apart from y 485. Raising lifts them by 20, or by 10 over one choice row. A
    // place set by the text counts from the band's top: 465 + 12 = 477. Treasure box lines are 38
    // apart and start 22 higher for a third line. Unplaced choice rows stand 114 apart, 26 below
    // the top of their window.
    std::vector<Origin> want;
  } cases[] = {
      {"plain", 0, 0, -1, 0, 0, 2, 1, 0, 36, {{30, 485}, {30, 533}, {30, 581}}},
      {"raised", 1, 0, -1, 0, 0, 1, 1, 0, 36, {{30, 465}, {30, 513}}},
      {"raised over one choice row", 1, 2, -1, 0, 0, 1, 1, 0, 36, {{30, 475}, {30, 523}}},
      {"set by the text", 0, 0, 100, 12, 0, 1, 1, 0, 36, {{100, 477}, {100, 525}}},
      {"treasure box, two lines", 0, 0, -1, 0, 1, 1, 1, 0, 26, {{30, 248}, {30, 286}}},
      {"treasure box, three lines", 0, 0, -1, 0, 1, 2, 1, 0, 26, {{30, 226}, {30, 264}, {30, 302}}},
      {"two-row choice not yet placed", 0, 0, -1, 0, 0, 1, 2, 4, 36, {{30, 149}, {30, 263}}},
      {"three-row choice not yet placed", 0, 0, -1, 0, 0, 2, 2, 6, 36, {{30, 92}, {30, 206}, {30, 320}}},
  };
  // The layout has to be the same in both languages, so the same origins are checked twice.
  for (bool japan : {true, false}) {
    for (const auto& c : cases) {
      Window w;
      GameLib& a = w.app();
      w.gs().japan = japan;
      a.scr_msg = {"a", "a", "a"};
      a.a_msg = a.scr_msg;
      a.scr_msg_cnt = {1, 1, 1};
      a.scr_msg_cnt_max = a.scr_msg_put_cnt = 30;
      a.scr_msg_line = c.line;
      a.scr_msg_up_flg = static_cast<int8_t>(c.up);
      a.uin_cnt_max = static_cast<int16_t>(c.uin_max);
      a.scr_msg_user_x = c.user_x;
      a.scr_msg_user_y = c.user_y;
      a.scr_tbox_msg_flg = static_cast<int8_t>(c.tbox);
      a.scr_msg_wait = c.wait;
      a.uin_cnt_copy = static_cast<int16_t>(c.copy);
      game::scr_msg_draw(w.gs(), a);
      const auto got = glyph_origins(w.gs());

      w.fresh();
      game::setFont(w.gs(), a, c.size);
      // The wanted picture is drawn with the same glyph routine at the expected origins. Whatever
      // offset the font adds inside a character cell is then on both sides and cancels out.
      for (const Origin& o : c.want) game::_code_drawString(w.gs(), a, "a", 0, 0xFFFF, o.x, o.y, 0, 0xFFFD);
      EXPECT_EQ(got, glyph_origins(w.gs())) << c.what << (japan ? "" : " in English");
    }
  }
}

TEST(MessageLayout, ThePreviousPageStaysWhileTheScriptRunsOn) {
  const struct {
    const char* what;
    // The old page stays when the new one has no wait yet, the last wait was for the key (1), text
    // is left (idx not -1) and no icon buttons are up (yad not 3). Each hidden case breaks one of
    // these conditions.
    int wait, old_wait, idx, yad;
    bool shown;
  } cases[] = {
      {"between two pages", 0, 1, 12, 0, true},  {"at the inn's plain plate", 0, 1, 12, 2, true},
      {"message over", 0, 1, -1, 0, false},      {"after a choice", 0, 2, 12, 0, false},
      {"with icon buttons", 0, 1, 12, 3, false},
  };
  for (const auto& c : cases) {
    Window w;
    GameLib& a = w.app();
    w.page(0);  // nothing of the new page typed yet
    // The empty middle line shows that a gap keeps its height: the third line stands two lines
    // down, at 465 + 96 = 561.
    a.bk_scr_msg = {"b", "", "b"};
    a.bk_a_msg = a.bk_scr_msg;
    // The current page is not raised, so a y of 465 proves that the old page's own place was used.
    a.bk_scr_msg_up_flg = 1;  // the old page was raised
    a.bk_scr_msg_user_x = -1;
    a.scr_msg_wait = c.wait;
    a.old_scr_msg_wait = c.old_wait;
    a.scr_msg_idx = c.idx;
    a.yad_plate_flg = static_cast<int8_t>(c.yad);
    game::scr_msg_draw(w.gs(), a);
    const auto got = glyph_origins(w.gs());

    w.fresh();
    game::setFont(w.gs(), a, 36);
    if (c.shown) {
      game::_code_drawString(w.gs(), a, "b", 0, 0xFFFF, 30, 465, 0, 0xFFFD);
      game::_code_drawString(w.gs(), a, "b", 0, 0xFFFF, 30, 465 + 96, 0, 0xFFFD);
    }
    EXPECT_EQ(got, glyph_origins(w.gs())) << c.what;
  }
}

TEST(MessageLayout, AChoiceShowsTheQuestionOfThePageBefore) {
  Window w;
  GameLib& a = w.app();
  choice_page(w, 2, 0);
  // The rows' own text is blank, so the glyphs found can come only from the question, which stands
  // at the plain page's place, 485 and 533.
  a.scr_msg = {"", "", ""};
  a.bk_scr_msg = {"q", "q", ""};
  game::scr_msg_draw(w.gs(), a);
  const auto got = glyph_origins(w.gs());
  w.fresh();
  game::setFont(w.gs(), a, 36);
  game::_code_drawString(w.gs(), a, "q", 0, 0xFFFF, 30, 485, 0, 0xFFFD);
  game::_code_drawString(w.gs(), a, "q", 0, 0xFFFF, 30, 533, 0, 0xFFFD);
  EXPECT_EQ(got, glyph_origins(w.gs()));
}

TEST(MessageLayout, CounterPromptStandsAboveTheFirstLine) {
  Window w;
  GameLib& a = w.app();
  w.page(990);
  a.scr_msg_line = 0;
  a.scr_msg_shop_msg_flg = 1;
  // Mode 3 with the shop flag selects the prompt text that is drawn below for comparison.
  a.scr_hensu[303] = 3;
  game::scr_msg_draw(w.gs(), a);
  const auto got = glyph_origins(w.gs());
  EXPECT_EQ(a.now_scr_msg[1], "") << "a shop's pages are not logged";

  w.fresh();
  game::setFont(w.gs(), a, 36);
  // The prompt is requested before the page's line. The lists are compared in drawing order, so
  // swapping the two calls would fail the test.
  game::_code_drawString(w.gs(), a, "どうするのっ？", 0, 0xFFFF, 30, 485, 0, 0xFFFF);
  game::_code_drawString(w.gs(), a, "abcdef", 0, 0xFFFF, 30, 485, 0, 0xFFFD);
  EXPECT_EQ(got, glyph_origins(w.gs()));
}

// ------------------------------------------------------------ log countdown

TEST(MessageLog, AFullyShownPageIsLoggedFourStepsLaterOnceWithItsSpeaker) {
  Window w;
  GameLib& a = w.app();
  a.ply_name_tbl[1] = "Rina";
  a.name_win_idx = 1;
  w.page(180);
  // At 999 a page is waiting to be logged. The first draw of the complete page sets the countdown
  // to 4 and takes one off at once, so the steps read 3, 2, 1, and the page is logged at 0.
  a.scr_msg_draw_chk = 999;  // the page has just been typed out
  std::vector<int> counts;
  for (int step = 1; step <= 6; ++step) {
    game::scr_msg_draw(w.gs(), a);
    // The name must be drawn in each step too: this call puts the speaker into element 0 of the
    // capture, from where it reaches the log.
    game::scr_name_draw(w.gs(), a);
    counts.push_back(a.scr_keep_msg_idx);
    if (step < 4) {
      EXPECT_EQ(a.scr_msg_draw_chk, 4 - step) << "step " << step;
    }
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 4, 4, 4})) << "one append, at the fourth step";
  const std::vector<std::string> logged(a.scr_keep_msg.begin(), a.scr_keep_msg.begin() + 4);
  EXPECT_EQ(logged, (std::vector<std::string>{"Rina", "abcdef", "ghijkl", "mnopqr"}));
  const std::vector<int16_t> marks(a.scr_keep_name_idx.begin(), a.scr_keep_name_idx.begin() + 4);
  EXPECT_EQ(marks, (std::vector<int16_t>{1, -1, -1, -1})) << "the speaker line is marked";
  EXPECT_EQ(a.keep_scr_name, "Rina");
  EXPECT_EQ(a.scr_msg_draw_chk, 0);

  // The same speaker on the next page is not named again.
  EXPECT_EQ(a.now_scr_msg[0], "") << "the plate still shows the name, the capture drops it";
  // keep_scr_name now holds the speaker, so the name draw leaves element 0 empty and the second
  // pass adds three lines: 4 + 3 = 7.
  a.scr_msg_draw_chk = 999;
  for (int step = 1; step <= 4; ++step) {
    game::scr_msg_draw(w.gs(), a);
    game::scr_name_draw(w.gs(), a);
  }
  EXPECT_EQ(a.scr_keep_msg_idx, 7) << "the lines again, without a speaker line";
  EXPECT_EQ(a.scr_keep_msg[4], "abcdef");
  EXPECT_EQ(a.scr_keep_name_idx[4], -1);
}

TEST(MessageLog, CountdownStartsOnlyOnceThePageIsComplete) {
  const struct {
    int put_cnt, chk_before, chk_after;
  } cases[] = {
      {180, 999, 3},                // typed out: 4, then the step's own count down
      {95, 999, 998},               // a line still short of its end
      {180, 5, 3},    {180, 4, 3},  // already counting
      {95, 50, 3},                  // below 900 the countdown starts even with the cap reached early
      {180, 0, 0},                  // nothing to log
  };
  for (const auto& c : cases) {
    Window w;
    w.page(c.put_cnt);
    if (c.put_cnt == 95) w.app().scr_msg_cnt_max = 95;  // typewriter target reached, line 1 short
    w.app().scr_msg_draw_chk = c.chk_before;
    game::scr_msg_draw(w.gs(), w.app());
    EXPECT_EQ(w.app().scr_msg_draw_chk, c.chk_after) << c.put_cnt << " from " << c.chk_before;
  }
}

TEST(MessageLog, ACountdownAtOneHundredOrMoreClearsTheCapture) {
  Window w;
  w.page(95);
  // Leftovers of an earlier page, which the first draw must clear before it captures its own text.
  w.app().now_scr_msg = {"x", "y", "z", "w"};
  w.app().save_now_scr_msg = {"x", "y", "z", "w"};
  w.app().scr_keep_msg_line = {7, 7, 7, 7};
  w.app().scr_msg_draw_chk = 999;
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_EQ(w.app().now_scr_msg, (std::array<std::string, 4>{"", "abcdef", "ghi", ""}))
      << "this step's text only";
  EXPECT_EQ(w.app().save_now_scr_msg, (std::array<std::string, 4>{}));
  EXPECT_EQ(w.app().scr_keep_msg_line, (std::array<int32_t, 4>{0, 6, 3, 0}));
}

// ------------------------------------------------------------ choices

TEST(MessageChoice, RowWindowsStandOneHundredFourteenApart) {
  const struct {
    int rows;
    // The group is centred on y 218 whatever the row count: (123 + 237 + 76) / 2 and (66 + 294 +
    // 76) / 2 both give it.
    std::vector<int> tops;
  } cases[] = {{2, {123, 237}}, {3, {66, 180, 294}}};
  for (const auto& c : cases) {
    Window w;
    choice_page(w, c.rows, 0);
    game::scr_msg_draw(w.gs(), w.app());
    const auto got = sorted(drawn(w.gs()));

    w.fresh();
    // The window is centred in a width of 962, which gives 287.
    const int x = (962 - 388) / 2;
    for (int r = 0; r < c.rows; ++r) {
      // Bit 0x8000 lights a window, so row 0 gets 0x8020 as the selected one and the others 0x20.
      game::window_draw(w.gs(), w.app(), x, c.tops[static_cast<size_t>(r)], 388, 76, r == 0 ? 0x8020 : 0x20);
    }
    EXPECT_EQ(got, sorted(drawn(w.gs()))) << c.rows << " rows: the selected row lit, the others plain";
    for (int r = 0; r < c.rows; ++r) {
      const KeyRect k = key(w.gs(), game::KEY_DIR_0 + r);
      // The touch area is 4 larger than the window on each side, which gives 388 + 8 = 396 by 76 +
      // 8 = 84.
      EXPECT_EQ(k.x, x - 4) << r;
      EXPECT_EQ(k.y, c.tops[static_cast<size_t>(r)] - 4) << r;
      EXPECT_EQ(k.w, 396) << r;
      EXPECT_EQ(k.h, 84) << r;
    }
    EXPECT_FALSE(key_set(w.gs(), game::KEY_DIR_0 + c.rows));
    // Bit 0x20 records that choice windows were drawn; a choice that falls back to plain lines
    // sets bit 0x1 instead.
    EXPECT_NE(w.gs().shared_data->sys_window_flg & 0x20, 0);
  }
}

TEST(MessageChoice, TheConfirmedRowBlinksEveryTwoSteps) {
  const struct {
    // A wait of 0 or less keeps the row steadily lit. A positive one adds 0x20000 and switches the
    // lit bit 0x8000: on at 1, off at 2 and 3, on again at 4.
    int sel_wait, style;
  } cases[] = {{0, 0x8020}, {-3, 0x8020}, {1, 0x28020}, {2, 0x20020}, {3, 0x20020}, {4, 0x28020}};
  for (const auto& c : cases) {
    Window w;
    choice_page(w, 2, 1);
    w.app().scr_msg_sel_wait = static_cast<int16_t>(c.sel_wait);
    game::scr_msg_draw(w.gs(), w.app());
    const auto got = sorted(drawn(w.gs()));
    w.fresh();
    // Row 0 is not selected and stays plain whatever the wait is.
    game::window_draw(w.gs(), w.app(), 287, 123, 388, 76, 0x20);
    game::window_draw(w.gs(), w.app(), 287, 237, 388, 76, c.style);
    EXPECT_EQ(got, sorted(drawn(w.gs()))) << "wait " << c.sel_wait;
  }
}

TEST(MessageChoice, UnplacedOrDamagedRowsShowThePageAsLines) {
  const struct {
    // copy is the mark count, twice the rows. A selection outside the rows, 7 or -1, gives no
    // windows at all, while too many rows are cut down to four.
    int sel, copy;
    bool windows;
  } cases[] = {
      {0, 4, true}, {7, 4, false}, {-1, 4, false}, {0, 40, true},  // 20 rows: only four windows
  };
  for (const auto& c : cases) {
    Window w;
    choice_page(w, 2, 0);
    w.app().sel_idx = static_cast<int16_t>(c.sel);
    w.app().uin_cnt_copy = static_cast<int16_t>(c.copy);
    game::scr_msg_draw(w.gs(), w.app());
    EXPECT_EQ(key_set(w.gs(), game::KEY_DIR_0), c.windows) << c.sel << "/" << c.copy;
    EXPECT_EQ(key_set(w.gs(), game::KEY_DIR_0 + 3), c.windows && c.copy == 40);
    // Four rows have keys, KEY_DIR_0 to KEY_DIR_0 + 3; a fifth must not be set even when 20 rows
    // are claimed.
    EXPECT_FALSE(key_set(w.gs(), game::KEY_DIR_0 + 4));
  }
  Window w;
  choice_page(w, 2, 0);
  w.app().uin_posi[0][2] = 0;  // the selected row's closing mark not yet met
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_FALSE(key_set(w.gs(), game::KEY_DIR_0));
  EXPECT_NE(w.gs().shared_data->sys_window_flg & 0x1, 0) << "drawn as a page";
}

TEST(MessageChoice, TheShadeDarkensOnlyAboveTheBand) {
  const struct {
    bool shop;
    // The shade's opacity in percent, darker at a shop counter.
    int alpha;
  } cases[] = {{false, 30}, {true, 75}};
  for (const auto& c : cases) {
    Window w;
    choice_page(w, 2, 0);
    w.app().scr_msg_shop_msg_flg = c.shop ? 1 : 0;
    w.app().scr_hensu[303] = 2;  // no money plate
    game::scr_msg_draw(w.gs(), w.app());
    bool found = false;
    for (int i = 0; i < w.gs().req_cnt; ++i) {
      if (w.gs().req_flg[static_cast<size_t>(i)] & game::kReqTextured) continue;
      const Box b = test::request_extent(w.gs(), i);
      if (b.t != 0 || b.h == 0) continue;  // not the shade, or a glyph not yet placed
      found = true;
      // The band starts at y 465, so the shade must end there and leave the window itself bright.
      EXPECT_FLOAT_EQ(b.h, 465);
      EXPECT_FLOAT_EQ(b.w, 960);
      for (const auto& col : w.gs().req_col[static_cast<size_t>(i)])
        EXPECT_NEAR(col.a, c.alpha / 100.0f, 0.01);
    }
    EXPECT_TRUE(found) << (c.shop ? "shop" : "plain");
  }
}

TEST(MessageChoice, MedalShopShowsItsPlateAndTwoButtons) {
  Window w;
  GameLib& a = w.app();
  choice_page(w, 2, 0);
  a.scr_msg_shop_msg_flg = 1;
  a.scr_hensu[303] = 3;
  // Script variable 255 holds the medal count; its single digit 7 is drawn with pattern 138.
  a.scr_hensu[255] = 7;
  game::scr_msg_draw(w.gs(), a);
  const auto got = drawn(w.gs());
  EXPECT_TRUE(has(got, 234, 870, 431)) << "the medal icon";
  EXPECT_EQ(count_ptn(got, 233), 0) << "no gold icon";
  EXPECT_TRUE(has(got, 131 + 7, 848, 430)) << "the medal count in digit patterns";
  EXPECT_TRUE(has(got, 317, 274, 180));
  EXPECT_TRUE(has(got, 310, 530, 180));
  // The touch areas of icon buttons match the icons exactly, without the margin of 4 that the row
  // windows get.
  const KeyRect k0 = key(w.gs(), game::KEY_DIR_0), k1 = key(w.gs(), game::KEY_DIR_0 + 1);
  EXPECT_EQ(std::make_tuple(k0.x, k0.y, k0.w, k0.h), std::make_tuple(274, 180, 200, 100));
  EXPECT_EQ(std::make_tuple(k1.x, k1.y, k1.w, k1.h), std::make_tuple(530, 180, 200, 100));
  EXPECT_EQ(game::scr_msg_fixed_prompt(w.gs(), a), "どうするのっ？");
  w.gs().japan = false;
  EXPECT_EQ(game::scr_msg_fixed_prompt(w.gs(), a), "So how can I help you today?");
}

TEST(MessageChoice, ButtonsFollowTheShopMode) {
  const struct {
    int mode;
    // Neighbouring buttons are 256 apart. Mode 2 leaves just 310, in the third place it has in
    // mode 0; mode 4 puts it at 530, its place in the medal shop.
    std::vector<std::pair<int, int>> buttons;  // pattern, x
  } cases[] = {
      {0, {{315, 146}, {316, 402}, {310, 658}}},
      {2, {{310, 658}}},
      {4, {{310, 530}}},
  };
  for (const auto& c : cases) {
    Window w;
    choice_page(w, 3, 0);
    w.app().yad_plate_flg = 3;  // icon buttons without a shop prompt
    w.app().scr_hensu[303] = static_cast<int16_t>(c.mode);
    game::scr_msg_draw(w.gs(), w.app());
    const auto got = drawn(w.gs());
    int icons = 0;
    // All four icon patterns are counted, so a button that should not be there fails the test as
    // well as a missing one.
    for (int p : {310, 315, 316, 317}) icons += count_ptn(got, p);
    EXPECT_EQ(icons, static_cast<int>(c.buttons.size())) << "mode " << c.mode;
    for (const auto& [p, x] : c.buttons)
      EXPECT_TRUE(has(got, p, static_cast<float>(x), 180)) << c.mode << ": " << p;
  }
}

TEST(MessageChoice, ThePadCursorsButtonPulses) {
  for (int pad : {0, 1}) {
    Window w;
    choice_page(w, 2, 1);
    w.app().scr_msg_shop_msg_flg = 1;
    w.app().scr_hensu[303] = 3;
    w.app().sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(pad);
    w.app().sysTim = 4;  // the pulse is at 50 %
    game::scr_msg_draw(w.gs(), w.app());
    // The requests are walked by hand, because Piece keeps no colour, and the pulse shows only in
    // the colour.
    for (int i = 0; i < w.gs().req_cnt; ++i) {
      if (w.gs().req_tno[static_cast<size_t>(i)] != kTexSlot) continue;
      float u = 1e9f;
      for (const auto& q : w.gs().req_uv[static_cast<size_t>(i)]) u = std::min(u, q.x);
      const int ptn = static_cast<int>(std::lround(u * kSheet));
      if (ptn != 317 && ptn != 310) continue;
      // The pulse needs both the pad cursor switched on and the selected icon; in the other three
      // combinations the colour stays full.
      const float want = pad != 0 && ptn == 310 ? 0.5f : 1.0f;  // row 1 is selected
      EXPECT_NEAR(w.gs().req_col[static_cast<size_t>(i)][0].r, want, 0.01)
          << "pad " << pad << " icon " << ptn;
    }
  }
}

TEST(MessageChoice, GoldPlateAtAnItemShop) {
  Window w;
  choice_page(w, 2, 0);
  w.app().scr_msg_shop_msg_flg = 1;
  w.app().scr_hensu[303] = 0;
  // Script variable 308 holds the gold, drawn at the same place as the medals are in mode 3 but
  // with icon 233.
  w.app().scr_hensu[308] = 5;
  game::scr_msg_draw(w.gs(), w.app());
  const auto got = drawn(w.gs());
  EXPECT_TRUE(has(got, 233, 870, 431));
  EXPECT_TRUE(has(got, 131 + 5, 848, 430));
}

TEST(MessageChoice, EnglishRowWindowsWidenForLongAnswers) {
  const std::string long_row = "A very long answer that does not fit into the narrow window at all";
  for (bool japan : {true, false}) {
    Window w;
    w.gs().japan = japan;
    choice_page(w, 2, 0);
    // The windows are sized by a_msg, the text without its codes, so the long answer goes there.
    w.app().a_msg = {"Yes", long_row, ""};
    game::scr_msg_draw(w.gs(), w.app());
    // The width depends on the font set at the moment, and drawing a window can leave the small
    // size behind, so 36 is set again before measuring.
    game::setFont(w.gs(), w.app(), 36);
    // English windows take 82 percent of the measured width in whole numbers, and no less than
    // 388; Japanese ones stay at 388.
    const int want = japan ? 388 : std::max(388, game::str_getWidth(w.gs(), long_row) * 82 / 100);
    const KeyRect k = key(w.gs(), game::KEY_DIR_0 + 1);
    EXPECT_EQ(k.w, want + 8) << (japan ? "Japanese" : "English");
    EXPECT_EQ(k.x, (962 - want) / 2 - 4);
    if (!japan) {
      EXPECT_GT(want, 388) << "the long answer widens the windows";
    }
  }
}

// ------------------------------------------------------------ prompts

TEST(MessagePrompt, CounterKindAndShopModeChooseTheGreeting) {
  const struct {
    // facility is script variable 277, mode 303 and row 250. Facility 5 is looked at first and
    // needs no counter flag. Then mode 3, the inn plate and the shop modes follow, and with
    // neither the shop flag nor plate 1 the text is empty. row picks the town's greeting, and one
    // outside the list gives empty text.
    int shop, yad, facility, mode, row;
    bool japan;
    std::string_view want;
  } cases[] = {
      {1, 0, 5, 3, 0, true, "さあ、どのランクに挑戦するのっ？"},  // the arena wins over mode 3
      {0, 0, 5, 0, 0, false, "Which course will you challenge?"},
      {1, 0, 0, 3, 4, true, "どうするのっ？"},
      {0, 1, 0, 1, 5, true, "ご宿泊されますか？"},  // the inn plate wins over the shop filter
      {1, 0, 0, 0, 2, true, "さぁ、見ていってくれ！"},
      {1, 0, 0, 1, 3, false, "Weapons, armor, you name itーI carry it!"},
      {1, 0, 0, 7, 8, true, "以下が致しますか"},
      {1, 0, 0, 0, 13, true, ""},  // a greeting the town does not have
      {1, 0, 0, 0, -1, true, ""},
      {0, 2, 0, 0, 0, true, ""},  // no prompt outside counters
      {0, 0, 0, 3, 0, true, ""},
  };
  for (const auto& c : cases) {
    Window w;
    w.gs().japan = c.japan;
    w.app().scr_msg_shop_msg_flg = static_cast<int8_t>(c.shop);
    w.app().yad_plate_flg = static_cast<int8_t>(c.yad);
    w.app().scr_hensu[277] = static_cast<int16_t>(c.facility);
    w.app().scr_hensu[303] = static_cast<int16_t>(c.mode);
    w.app().scr_hensu[250] = static_cast<int16_t>(c.row);
    EXPECT_EQ(game::scr_msg_fixed_prompt(w.gs(), w.app()), c.want) << c.shop << c.yad << c.facility << c.mode;
  }
}

// ------------------------------------------------------------ next-page cursor

TEST(MessageCursor, BobsUnderTheTypedOutPage) {
  // The cursor moves down one pixel every four steps and starts again after twenty: 573 + (19 %
  // 20) / 4 = 577, and step 20 is back at 573.
  const struct { int tim, y; } cases[] = {{0, 573}, {3, 573}, {4, 574}, {19, 577}, {20, 573}};
  for (const auto& c : cases) {
    Window w;
    w.page(180);
    w.app().scr_msg_wait = 1;
    w.app().sysTim = c.tim;
    game::scr_msg_draw(w.gs(), w.app());
    EXPECT_TRUE(has(drawn(w.gs()), 249, 935, static_cast<float>(c.y))) << "step " << c.tim;
  }
}

TEST(MessageCursor, HiddenWhileThePageIsNotReady) {
  const struct {
    const char* why;
    // Bit 0x80 in efe marks a transition as ended, so 0x05 still runs and 0x85 is over. null_flg
    // marks a page without typed text, which after a transition shows the cursor only once
    // key_wait has been set.
    int wait, put, var7, efe, null_flg, key_wait;
    bool mov_next, shown;
  } cases[] = {
      {"shown", 1, 180, 0, 0, 0, 0, false, true},
      {"still typing", 1, 95, 0, 0, 0, 0, false, false},
      {"not a key wait", 2, 180, 0, 0, 0, 0, false, false},
      {"scripts hide it", 1, 180, 1, 0, 0, 0, false, false},
      {"moves pending", 1, 180, 0, 0, 0, 0, true, false},
      {"transition running", 1, 180, 0, 0x05, 0, 0, false, false},
      {"transition ended", 1, 180, 0, 0x85, 0, 0, false, true},
      {"ended, page without text waits for the key", 1, 180, 0, 0x85, 1, 0, false, false},
      {"ended, key waited", 1, 180, 0, 0x85, 1, 2, false, true},
  };
  for (const auto& c : cases) {
    Window w;
    w.page(c.put);
    GameLib& a = w.app();
    a.scr_msg_wait = c.wait;
    a.scr_hensu[7] = static_cast<int16_t>(c.var7);
    a.efe_draw_flg = c.efe;
    a.msg_null_flg = c.null_flg;
    a.efe_draw_key_wait = c.key_wait;
    a.mov_next_flg = c.mov_next;
    game::scr_msg_draw(w.gs(), a);
    EXPECT_EQ(count_ptn(drawn(w.gs()), 249), c.shown ? 1 : 0) << c.why;
  }
}

TEST(MessageCursor, TreasureBoxLayoutPutsItBesideTheBox) {
  Window w;
  w.page(180);
  w.app().scr_msg_wait = 1;
  w.app().scr_tbox_msg_flg = 1;
  // Step 8 has moved the cursor down by 8 / 4 = 2, so a y of 330 means that it rests at 328 in
  // this layout.
  w.app().sysTim = 8;
  game::scr_msg_draw(w.gs(), w.app());
  EXPECT_TRUE(has(drawn(w.gs()), 249, 790, 330));
}

// ------------------------------------------------------------ carry-over

TEST(MessageCarryOver, ThePreviousPagesPlaceLastsOneStep) {
  Window w;
  GameLib& a = w.app();
  w.page(0);
  a.scr_msg_wait = 0;
  // No wait now, a key wait before and text still to come: in this state the window is drawn at
  // the previous page's place.
  a.old_scr_msg_wait = 1;
  a.scr_msg_idx = 12;
  a.scr_msg_up_flg = 0;
  // The old page's place differs from the current one in each field, so a value that was borrowed
  // and not put back shows up in the checks.
  a.bk_scr_msg_up_flg = 1;
  a.scr_msg_user_x = -1;
  a.bk_scr_msg_user_x = 100;
  a.bk_scr_msg_user_y = 20;
  game::scr_msg_draw(w.gs(), a);
  EXPECT_EQ(a.scr_msg_up_flg, 0) << "put back";
  EXPECT_EQ(a.scr_msg_user_x, -1) << "put back";
  EXPECT_EQ(a.scr_msg_user_y, 20) << "keeps the carried value";
  EXPECT_NE(w.gs().shared_data->sys_window_flg & 0x1, 0);
}

// ------------------------------------------------------------ name plate

TEST(MessageNamePlate, SpeakerColourAndHiding) {
  const struct {
    // cod is the window code, effects and lock describe pending effects, and pha is the game
    // phase. Three effects with a lock of 2 hide the plate in phase 13 but not in phase 56.
    int idx, cod, efe, effects, lock, pha;
    bool plate;
    int colour;
  } cases[] = {
      {3, 0, 0, 0, 0, 13, true, 0x8D84FF},
      {0, 0, 0, 0, 0, 13, true, 0xFF4444},
      {9, 0, 0, 0, 0, 13, true, 0xFF6FA5},
      {10, 0, 0, 0, 0, 13, true, 0xFFFFFF},   // speakers above 9 in white
      {120, 0, 0, 0, 0, 13, true, 0xFFFFFF},  // a damaged speaker too
      {-4, 0, 0, 0, 0, 13, true, 0xFFFFFF},
      {3, 99, 0, 0, 0, 13, false, 0},          // code 99 hides the plate
      {3, 0, 2, 0, 0, 13, false, 0},           // a transition of kind 2
      {3, 0, 0x84, 0, 0, 13, true, 0x8D84FF},  // kind 4 leaves it
      {3, 0, 0, 3, 2, 13, false, 0},           // effects pending
      {3, 0, 0, 3, 2, 56, true, 0x8D84FF},     // in the battle event the plate stays
  };
  for (const auto& c : cases) {
    Window w;
    GameLib& a = w.app();
    a.name_win_idx = static_cast<int8_t>(c.idx);
    a.name_win_cod = static_cast<int8_t>(c.cod);
    a.efe_draw_flg = c.efe;
    w.gs().shared_data->effect_req_cnt = static_cast<int8_t>(c.effects);
    a.tefe_lock_cnt = static_cast<int8_t>(c.lock);
    a.gamPha = c.pha;
    // The colour is cleared first, so that the value read afterwards must come from this draw.
    w.gs().shared_data->now_col = 0;
    game::scr_name_draw(w.gs(), a);
    EXPECT_EQ(count_ptn(drawn(w.gs()), 267), c.plate ? 1 : 0) << c.idx << "/" << c.cod << "/" << c.efe;
    if (c.plate) {
      EXPECT_EQ(w.gs().shared_data->now_col, c.colour) << c.idx;
    }
  }
}

TEST(MessageNamePlate, FrameSitsAtTheLeftOfTheBand) {
  for (int ofx : {0, 53}) {  // a widened screen moves it to the left edge
    Window w;
    w.gs().screen_ofx = ofx;
    w.app().name_win_idx = 1;
    game::scr_name_draw(w.gs(), w.app());
    const auto got = sorted(drawn(w.gs()));
    w.fresh();
    // x 0 is the left edge of the plain screen, so the edge of a screen widened by 53 lies at -53.
    game::name_window_draw_sub(w.gs(), w.app(), -ofx, 417, 398, 51, 3);
    EXPECT_EQ(got, sorted(drawn(w.gs()))) << ofx;
  }
}

TEST(MessageNamePlate, SpeakerNamesComeFromThePartyAndTheSpeakerTable) {
  Window w;
  GameLib& a = w.app();
  a.ply_name_tbl[2] = "Mio";
  a.name_win_idx = 2;
  game::scr_name_draw(w.gs(), a);
  EXPECT_EQ(a.now_scr_msg[0], "Mio");
  // With the name already logged, the plate is still drawn but the capture gets no name, so the
  // log does not repeat the speaker.
  a.keep_scr_name = "Mio";
  game::scr_name_draw(w.gs(), a);
  EXPECT_EQ(a.now_scr_msg[0], "") << "the speaker last logged";
  // An index outside the names must give an empty capture, not an entry beyond the table.
  a.name_win_idx = 120;
  game::scr_name_draw(w.gs(), a);
  EXPECT_EQ(a.now_scr_msg[0], "") << "no such speaker";
}

// ------------------------------------------------------------ party codes

TEST(PartyNameCodes, WrittenOutOrLeftAsALonePercent) {
  Window w;
  GameLib& a = w.app();
  // Eight names are set, so the lone percent for %P5 comes from the code's own range and not from
  // an empty name.
  for (int i = 0; i < 8; ++i) a.ply_name_tbl[static_cast<size_t>(i)] = "N" + std::to_string(i);
  a.player_max = 2;
  // Variables 269 and 270 hold the characters in party slots 0 and 1. %I1 therefore goes to slot
  // 1, character 3 and "N3", while %P4 names character 4 directly.
  a.scr_hensu[269] = 0;
  a.scr_hensu[270] = 3;
  const struct {
    std::string_view in, want;
  } cases[] = {
      {"", ""},         {"%I2", "%"},  // two members: slot 2 is empty
      {"%I1", "N3"},    {"%I0's dog", "N0's dog"},
      {"%P4", "N4"},    {"%P5", "%"},
      {"100%", "100%"}, {"%Ix", "%Ix"},
      {"a%P", "a%P"},   {"%P1と%I1", "N1とN3"},
  };
  // A code that has no digit after its letter, such as %Ix, is left as it stands; one with a digit
  // but no name shrinks to the percent sign.
  for (const auto& c : cases) EXPECT_EQ(game::get_pname_chg(w.gs(), a, c.in), c.want) << c.in;
  a.scr_hensu[270] = 42;  // a slot holding no character
  EXPECT_EQ(game::get_pname_chg(w.gs(), a, "%I1"), "%");
}

// ------------------------------------------------------------ compositor layers

TEST(MessageLayers, BustsAreDrawnFromTheLastSlot) {
  Window w;
  GameLib& a = w.app();
  for (size_t s = 0; s < 3; ++s) {
    a.bupNum[s] = 1146;
    a.bupImg[s] = 15;  // whole pictures: drawn by the layer itself
    // The slots stand at x 100, 200 and 300, so the left edges found below tell which slot was
    // drawn when. What is drawn later lies in front.
    a.bupPosX[s] = static_cast<int16_t>(100 * (s + 1));
    a.bupPosY[s] = 0;
  }
  game::cock_bup_draw(w.gs(), a, 0);
  std::vector<float> xs;
  for (int i = 0; i < w.gs().req_cnt; ++i) {
    if (w.gs().req_tno[static_cast<size_t>(i)] == kBustTex) xs.push_back(test::request_extent(w.gs(), i).l);
  }
  EXPECT_EQ(xs, (std::vector<float>{300, 200, 100})) << "slot 2 first, slot 0 in front";

  w.fresh();
  a.bupNum[1] = 0;
  game::cock_bup_draw(w.gs(), a, 0);
  int n = 0;
  for (int i = 0; i < w.gs().req_cnt; ++i) n += w.gs().req_tno[static_cast<size_t>(i)] == kBustTex;
  EXPECT_EQ(n, 2) << "an empty slot draws nothing";
}

TEST(MessageLayers, OnlyFaceRowTwoHasPartsOverTheWindow) {
  Window w;
  GameLib& a = w.app();
  // Slot 0 alone qualifies: slot 1 is a whole picture and slot 2 has number 0, which is an empty
  // slot.
  a.bupNum = {851, 851, 0};
  a.bupChr = {2, 2, 2};
  a.bupImg = {3, 15, 3};  // slot 1 is a whole picture
  a.bupPosX = {10, 500, 0};
  a.bupPosY = {20, 0, 0};
  game::cock_bup_draw(w.gs(), a, 1);
  // Two parts are placed relative to the bust at 10, 20, which puts them at 184, 474 and 404, 474.
  // The last argument 1 selects this pass over the window; 0 draws the busts themselves.
  EXPECT_EQ(sorted(drawn(w.gs())), sorted({{883, 10 + 174, 20 + 454}, {884, 10 + 394, 20 + 454}}));

  w.fresh();
  a.bupChr = {1, 1, 1};
  game::cock_bup_draw(w.gs(), a, 1);
  EXPECT_TRUE(drawn(w.gs()).empty());
}

TEST(MessageLayers, GoldPlateSitsAtTheRightEdgeOfAWideScreen) {
  Window w;
  // The plate follows the right edge outwards, so 53 is added to x, where the name plate subtracts
  // it.
  w.gs().screen_ofx = 53;
  w.app().yad_plate_flg = 1;
  w.app().scr_hensu[308] = 4;
  game::cock_msg_window_draw(w.gs(), w.app());
  const auto got = drawn(w.gs());
  EXPECT_TRUE(has(got, 233, 53 + 870, 431));
  EXPECT_TRUE(has(got, 131 + 4, 53 + 848, 430));
}

TEST(MessageLayers, GoldPlateDarkensOnlyAboveTheBandAtTheInn) {
  const struct {
    int yad;
    bool plate, shade;
  } cases[] = {{0, false, false}, {1, true, true}, {3, true, false}};
  // Plate 1 brings the gold and the shade, plate 3 the gold alone, and with 0 neither is drawn.
  for (const auto& c : cases) {
    Window w;
    w.app().yad_plate_flg = static_cast<int8_t>(c.yad);
    w.app().scr_hensu[308] = 4;
    game::cock_msg_window_draw(w.gs(), w.app());
    const auto got = drawn(w.gs());
    EXPECT_EQ(has(got, 233, 870, 431), c.plate) << c.yad;
    EXPECT_EQ(has(got, 131 + 4, 848, 430), c.plate) << c.yad;
    int shades = 0;
    for (const Box& b : fills(w.gs())) {
      // Other untextured quads do not count: the shade starts at y 0 and has a height.
      if (b.t != 0 || b.h == 0) continue;
      ++shades;
      EXPECT_FLOAT_EQ(b.h, 465) << "the shade ends at the band";
    }
    EXPECT_EQ(shades, c.shade ? 1 : 0) << c.yad;
  }
}

TEST(MessageLayers, ATextCodeKeepsTheBandWithoutItsLayerBit) {
  Window w;
  // The test sets this flag and no layer bit, so the band's two lines found below are drawn on
  // account of the flag.
  w.app().scr_msg_win_put_flg = 1;
  game::cock_wrt(w.gs(), w.app(), 0);
  const auto got = drawn(w.gs());
  EXPECT_TRUE(has(got, 397, 0, 465)) << "the band's top line";
  EXPECT_TRUE(has(got, 397, 0, 636)) << "the band's bottom line";
}

}  // namespace
