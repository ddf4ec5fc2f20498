// The help screen: the mark-up of a help line and the help sheets' strips,
// the topic list, the page's scrolling by keys, drag and scroll bar with
// its jumps at the ends, the way back on both paths, and the page as drawn
// (line placement and the layer's request count).
#include "ui/screens/help_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "data/tables/help_tables.h"
#include "data/texts/help_texts.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "support/text_rig.h"
#include "ui/menu.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;
using game::HelpLine;

// These are key masks for touches held on the page and on its scroll bar. The finger's height
// comes separately, from analog_gage_y_w: entry 1 for the drag and entry 2 for the bar, so a test
// has to set both the mask and the height.
constexpr int64_t kDrag = game::_KEY_DIR_ANA_ALL2, kBar = game::_KEY_DIR_ANA_ALL3;
using game::keys::button;
// The bottom position below is worked out from this topic's line count, so a change in the length
// of its text has to be carried into both constants.
constexpr int kLongest = 6;  // 191 lines
// Positions count 24 units to a line and the page shows 14 lines, 336 units. The last position is
// therefore 4584 - 336 = 4248.
constexpr int kLongestBottom = 24 * 191 - 336;

// ------------------------------------------------------------ the mark-up

TEST(HelpMarkup, PictureMarksShiftColourAndCentreReadInOrderAndBadMarksStayText) {
  // A colour of -1 means that the line set none, and 463 is the x of a line without a shift. The
  // number between the dollar signs is added to it: -270 gives 193 and 15 gives 478. Marks are
  // read in the order picture, shift, colour, centre, and what follows the last good mark is kept
  // as text, leading space included.
  struct Case {
    const char* line;
    std::vector<int> rows;
    int x, colour;
    bool centred;
    const char* text;
  } cases[] = {
      {"#012 text", {12}, 463, -1, false, " text"},
      {"#000 ", {0}, 463, -1, false, " "},
      {"#001#239 two", {1, 239}, 463, -1, false, " two"},
      {"$-270$@2＊note", {}, 193, 2, false, "＊note"},
      {"$15$plain", {}, 478, -1, false, "plain"},
      {"@0*∽ Tap ∽", {}, 463, 0, true, "∽ Tap ∽"},
      {"@3x", {}, 463, 3, false, "x"},
      {"*middle", {}, 463, -1, true, "middle"},
      {"#005$-10$@1*all", {5}, 453, 1, true, "all"},
      // Marks that do not read: the rest from them is plain text.
      {"#240 past the table", {}, 463, -1, false, "#240 past the table"},
      {"#012#999 x", {12}, 463, -1, false, "#999 x"},
      {"#12 short", {}, 463, -1, false, "#12 short"},
      {"$-270 no close", {}, 463, -1, false, "$-270 no close"},
      {"$ab$x", {}, 463, -1, false, "$ab$x"},
      {"$$x", {}, 463, -1, false, "$$x"},
      {"$99999$x", {}, 463, -1, false, "$99999$x"},
      {"@4bad colour", {}, 463, -1, false, "@4bad colour"},
      {"@9*x", {}, 463, -1, false, "@9*x"},
      {"$10$@7x", {}, 473, -1, false, "@7x"},
      {"@", {}, 463, -1, false, "@"},
      {"", {}, 463, -1, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const HelpLine l = game::help_line_read(c.line);
    // A picture mark is kept as its four characters, so two of them make a string of 8. The check
    // is an ASSERT because the loop below reads by mark number and must not run past the end.
    ASSERT_EQ(l.marks.size(), 4 * c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(game::help_mark_row(l.marks, static_cast<int>(i)), c.rows[i]);
    EXPECT_EQ(l.x, c.x);
    EXPECT_EQ(l.colour, c.colour);
    EXPECT_EQ(l.centred, c.centred);
    EXPECT_EQ(l.text, c.text);
  }
}

TEST(HelpMarkup, RowsOfEverySheetDrawTheirStripBesideTheText) {
  // These rows lie 60 apart and so name the same strip, number 12, in four successive sheets. All
  // of them must give the same pattern, 1177 + 12 = 1189.
  for (int row : {12, 72, 132, 192}) {
    SCOPED_TRACE(row);
    const auto& r = game::help_ptn_tbl[static_cast<size_t>(row)];
    EXPECT_EQ(r[0], 1189);
    EXPECT_EQ(r[1], 8);
    EXPECT_EQ(r[2], 0);
  }
  // A sheet has 60 strips, so the pattern number starts over at 1177 after row 59: row 59 gives
  // 1236 and row 60 gives 1177 again.
  for (int n = 0; n < game::kHelpPictureRows; ++n) {
    const auto& r = game::help_ptn_tbl[static_cast<size_t>(n)];
    ASSERT_EQ(r[0], 1177 + n % 60) << n;
  }
  // Colours are 0xRRGGBB. The drawing test further down finds its line by the value of colour 0,
  // so the two must agree.
  EXPECT_EQ(game::help_colour(0), 0xFFD800);
  EXPECT_EQ(game::help_colour(1), 0xFFC864);
  EXPECT_EQ(game::help_colour(2), 0x5DEAA9);
  EXPECT_EQ(game::help_colour(3), 0x4BECFF);
}

// A strip is 450 wide and 30 high, and thirty of them fill one half. Strip 45 is the 15th below
// the top of the right half, so it stands at x 450, y 15 * 30 = 450.
TEST(HelpSheets, StripsCoverTheLeftHalfThenTheRightHalfOfTheSheet) {
  struct Case {
    int strip, x, y;
  } cases[] = {{0, 0, 0},    {1, 0, 30},     {12, 0, 360},  {29, 0, 870},
               {30, 450, 0}, {45, 450, 450}, {59, 450, 870}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strip);
    // The table is flat, with four numbers to a strip: x, y, width and height.
    const auto i = static_cast<size_t>(c.strip) * 4;
    EXPECT_EQ(game::help03_ptn[i], c.x);
    EXPECT_EQ(game::help03_ptn[i + 1], c.y);
    EXPECT_EQ(game::help03_ptn[i + 2], 450);
    EXPECT_EQ(game::help03_ptn[i + 3], 30);
  }
}

// The bottom is 24 * lines - 336, held at 0 when that is negative. Fourteen lines fit exactly and
// give 0; a fifteenth makes the page scroll by one line, 24.
TEST(HelpPage, TheBottomIsFourteenLinesBeforeTheEndAndZeroForShortPages) {
  struct Case {
    int lines, bottom;
  } cases[] = {{0, 0}, {1, 0}, {14, 0}, {15, 24}, {59, 24 * 59 - 336}, {191, kLongestBottom}};
  for (const auto& c : cases) EXPECT_EQ(game::help_bottom(c.lines), c.bottom) << c.lines;
}

// ------------------------------------------------------------ the screen

// A headless game over the sample world with its real font and layer 1
// open, at the camp menu (menu path) or the title (title path).
struct Help {
  // The constructor only prepares the game; a test then calls open_menu or open_title to choose
  // its path. The cursor value 8 set here is what the camp menu must show again after the help
  // screen closes.
  explicit Help(bool japan = false) : hp(test::sample_world_with_font()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    g.japan = japan;
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.screen_ofx = 0;
    game::menu_init(g);
    app().selMnu = 8;
    app().gamPha = pha::kField;
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return host.gs->app(); }
  // One entry on the menu stack shows that the screen was opened through it. A failed ASSERT in a
  // helper like this returns from the helper alone, and the calling test goes on.
  void open_menu() {
    game::menu_help_init(gs(), app());
    ASSERT_EQ(gs().delegate_idx, 1);
  }
  // title_jump marks the title path, and step() chooses its calls by it. bk_gamPha holds the phase
  // that the last back key returns to, so both are set before the setup phase runs.
  void open_title() {
    app().title_jump = 1;
    app().bk_gamPha = pha::kTitleMenuSetup;
    app().gamPha = pha::kHelpSetup;
    game::title_help_phase(gs(), app());
    ASSERT_EQ(app().gamPha, pha::kHelp);
  }
  // One step: `trg` this step's new keys, `cnt` the repeating ones, `held`
  // what is down.
  void step(int64_t trg = 0, int64_t cnt = 0, int64_t held = 0) {
    auto& a = app();
    a.joyTrg = trg;
    // A new key also counts as repeating and as held, so a test names it once. Passing it as cnt
    // or held alone gives the later steps of a long press.
    a.joyCnt = cnt | trg;
    a.joy = held | trg;
    // On the title path nothing is on the menu stack, so the screen's step is called directly and
    // sees the back key itself. On the menu path the stack passes that key on as a return and any
    // other input as a control step.
    if (a.title_jump != 0) {
      game::menu_help_ctrl(gs(), a);
    } else if (trg & game::_KEY_DIR_SOFT1) {
      game::menu_exec(gs(), a, game::kMenuRet);
    } else {
      game::menu_exec(gs(), a, game::kMenuCtrl);
    }
  }
  // In the list a tap opens the topic at once, without select. Inside a page the same buttons have
  // other uses, so this is called with the list showing.
  void topic(int t) {
    step(button(t));
    ASSERT_EQ(app().sys_menu_pha, 1);
    ASSERT_EQ(app().help_sub_idx, t);
  }
  // The finger's height is set before the step because the step reads it. Consecutive calls make
  // one drag; a plain step() in between lets go.
  void drag(int y) {
    gs().shared_data->analog_gage_y_w[1] = y;
    step(0, 0, kDrag);
  }
  int pos() { return app().help_idx_sta; }
  // Draws the screen into a fresh request list.
  void draw() {
    // Requests from an earlier draw would otherwise stay in the counts and glyph positions read
    // afterwards.
    test::fresh_text_requests(gs());
    game::menu_help_draw(gs(), app());
  }

  // Members are built in the order they are declared. The host takes its platform from hp, so hp
  // must come first, and it is then destroyed last.
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

TEST(HelpScreen, ATopicOpensAtItsFirstLineWithItsSheetAndTitle) {
  Help h;
  h.open_menu();
  auto& a = h.app();
  EXPECT_EQ(a.sys_menu_pha, 0);
  EXPECT_EQ(a.menu_title, "Help");
  EXPECT_EQ(a.selMax, 9);
  EXPECT_EQ(a.selXlen, 2);
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 1);
  // The key is passed as a repeat only, which is enough to move the list's cursor. With two
  // columns, one row down is 0 + 2 = 2.
  h.step(0, game::_KEY_DIR_DOWN);
  EXPECT_EQ(a.help_sub_idx, 2) << "the cursor goes down a row of two";
  h.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.sys_menu_pha, 1);
  EXPECT_EQ(h.pos(), 0);
  EXPECT_EQ(a.menu_title, "Rubix & Jewels");
  EXPECT_EQ(a.img_type_tbl[40], 1) << "the sheet's slot is taken even without its picture";

  h.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.sys_menu_pha, 0);
  EXPECT_EQ(a.img_type_tbl[40], 0) << "the sheet goes with the page";
  EXPECT_EQ(a.menu_title, "Help");
  h.topic(kLongest);
  EXPECT_EQ(a.menu_title, "Battle 2");
  // The page is moved off its first line before it is closed; otherwise the 0 found after
  // reopening would prove nothing.
  h.step(0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  ASSERT_GT(h.pos(), 0);
  h.step(game::_KEY_DIR_SOFT1);
  h.topic(kLongest);
  EXPECT_EQ(h.pos(), 0) << "opened again, the page starts at its first line";
}

// A jump needs the page to stand exactly at an end; from anywhere else the step is cut off there.
// Down from 4243 would reach 4255 and stops at 4248, while down from 4248 goes to 0. A page step
// is 7 * 24 = 168, so left from 100 stops at 0.
TEST(HelpScreen, KeysScrollAndJumpFromEitherEndToTheOther) {
  struct Case {
    const char* what;
    int start;
    int64_t key;
    int pos;
  } cases[] = {
      {"down at the bottom jumps to the top", kLongestBottom, game::_KEY_DIR_DOWN, 0},
      {"up at the top jumps to the bottom", 0, game::_KEY_DIR_UP, kLongestBottom},
      {"down near the bottom stops at it", kLongestBottom - 5, game::_KEY_DIR_DOWN, kLongestBottom},
      {"up near the top stops at it", 5, game::_KEY_DIR_UP, 0},
      {"right pages down seven lines", 0, game::_KEY_DIR_RIGHT, 168},
      {"right at the bottom jumps to the top", kLongestBottom, game::_KEY_DIR_RIGHT, 0},
      {"left at the top jumps to the bottom", 0, game::_KEY_DIR_LEFT, kLongestBottom},
      {"left near the top stops at it", 100, game::_KEY_DIR_LEFT, 0},
      {"the scroll-down key scrolls as down", 0, game::_KEY_DIR_SC_DN, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh game for each case starts the scrolling speed at its first step of 12; a
    // carried-over run would move further.
    Help h;
    h.open_menu();
    h.topic(kLongest);
    // The position is written after the topic is opened, because opening sets it to 0.
    h.app().help_idx_sta = static_cast<int16_t>(c.start);
    h.step(0, c.key, c.key);
    EXPECT_EQ(h.pos(), c.pos);
  }
  // The page buttons, taken only while no direction key is held.
  Help h;
  h.open_menu();
  h.topic(kLongest);
  // Button 5 pages down here, though in the list it would open topic 5. The three taps run on from
  // each other: 168, back to 0, then from the top to the bottom.
  h.step(button(5));
  EXPECT_EQ(h.pos(), 168);
  h.step(button(4));
  EXPECT_EQ(h.pos(), 0);
  h.step(button(4));
  EXPECT_EQ(h.pos(), kLongestBottom);
}

TEST(HelpScreen, HoldingDownSpeedsUpToOneHundredAndSixtyEightAndReleasingStartsOver) {
  Help h;
  h.open_menu();
  h.topic(kLongest);
  std::vector<int> moved;
  int last = h.pos();
  for (int repeat = 0; repeat < 16; ++repeat) {
    // A repeat moves the page by 12 times its number in the run, up to 14 * 12 = 168. The sixteen
    // repeats add up to 1260 + 336 = 1596, well short of the bottom at 4248, so no step is cut
    // off.
    h.step(0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
    moved.push_back(h.pos() - last);
    last = h.pos();
    // The key stays down here without a repeat. This must neither move the page nor end the run,
    // or the next repeat would be back at 12.
    h.step(0, 0, game::_KEY_DIR_DOWN);  // held between repeats
    ASSERT_EQ(h.pos(), last) << "only a repeat moves the page";
  }
  std::vector<int> want;
  for (int i = 1; i <= 16; ++i) want.push_back(12 * std::min(i, 14));
  EXPECT_EQ(moved, want);
  // With no key down the counter behind the speed returns to 0.
  h.step();
  EXPECT_EQ(h.app().genCnt, 0);
  last = h.pos();
  h.step(0, game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  EXPECT_EQ(h.pos() - last, 12) << "released, the speed starts over";
}

// A drag moves the page by the change in height since the last step, and the anchor follows the
// finger even where the page is stopped. From 100, moving 300 to 500 gives -100, held at 0; then
// 490 gives 10. If the overshoot were kept, the page would still be at 0.
TEST(HelpScreen, ADragPastAnEndStopsThereAndTurningBackMovesAtOnce) {
  Help h;
  h.open_menu();
  h.topic(kLongest);
  h.drag(400);
  EXPECT_EQ(h.pos(), 0) << "the first step only takes the anchor";
  h.drag(300);
  EXPECT_EQ(h.pos(), 100) << "the finger up scrolls down as far";
  h.drag(500);
  EXPECT_EQ(h.pos(), 0) << "past the top it stops at the top";
  h.drag(490);
  EXPECT_EQ(h.pos(), 10) << "turning back moves from the top, no jump";
  h.app().help_idx_sta = kLongestBottom - 20;
  // Letting go sets the anchor to -1. Without that, the next drag would count from 490 and its
  // first step at 300 would already move the page.
  h.step();  // let go
  EXPECT_EQ(h.app().help_idx_ana_y, -1);
  h.drag(300);
  h.drag(200);
  EXPECT_EQ(h.pos(), kLongestBottom);
  h.drag(150);
  EXPECT_EQ(h.pos(), kLongestBottom);
  h.drag(160);
  EXPECT_EQ(h.pos(), kLongestBottom - 10);
}

// The bar runs from y 216 for 317 units, and heights outside it count as its nearer end. The share
// is first taken in 65535ths and rounded down, then applied to the bottom: 158 gives 32664, and
// 4248 * 32664 / 65535 gives 2117. The expected value repeats both divisions, since one combined
// division could round differently.
TEST(HelpScreen, TheScrollBarSetsThePositionAlongItsLength) {
  struct Case {
    int y, pos;
  } cases[] = {{100, 0},
               {216, 0},
               {216 + 158, static_cast<int>(int64_t{kLongestBottom} * (158 * 65535 / 317) / 65535)},
               {216 + 317, kLongestBottom},
               {640, kLongestBottom}};
  for (const auto& c : cases) {
    Help h;
    h.open_menu();
    h.topic(kLongest);
    h.gs().shared_data->analog_gage_y_w[2] = c.y;
    h.step(0, 0, kBar);
    EXPECT_EQ(h.pos(), c.pos) << c.y;
  }
}

// Two presses are needed on either path, the first closing the page and the second the screen. The
// menu path then empties its stack, while the title path returns to the stored phase and clears
// title_jump.
TEST(HelpScreen, BackLeavesThePageThenTheScreenOnBothPaths) {
  {
    Help h;
    h.open_menu();
    h.topic(3);
    h.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(h.app().sys_menu_pha, 0);
    EXPECT_EQ(h.gs().delegate_idx, 1);
    h.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(h.gs().delegate_idx, 0);
    EXPECT_EQ(h.app().menu_title, "Menu");
    EXPECT_EQ(h.app().sub_cock_draw_cancel_flg, 0);
    EXPECT_EQ(h.app().selNum, 8) << "the camp menu's cursor comes back on Help";
    EXPECT_EQ(h.app().selMax, 10);
  }
  {
    Help h;
    h.open_title();
    auto& a = h.app();
    EXPECT_EQ(a.sftKeyChg2, game::soft::kDown);
    EXPECT_EQ(h.gs().delegate_idx, 0) << "the title path runs without the menu stack";
    h.topic(1);
    h.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(a.sys_menu_pha, 0);
    // The first press must leave the phase alone: the topic list belongs to the same phase as the
    // page.
    EXPECT_EQ(a.gamPha, pha::kHelp);
    EXPECT_EQ(a.img_type_tbl[40], 0);
    h.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(a.gamPha, pha::kTitleMenuSetup);
    EXPECT_EQ(a.title_jump, 0);
    EXPECT_EQ(a.sftKeyChg, game::soft::kReturn);
    EXPECT_EQ(a.sftKeyChg2, game::soft::kMessage);
    EXPECT_EQ(a.selMax, 6);
  }
}

// ------------------------------------------------------------ drawing

// The y of the glyphs drawn in colour `rgb`, lowest first.
std::vector<float> glyph_tops(const gameSystem& gs, int rgb) {
  std::vector<float> tops;
  const auto& d = gs.font_str_req_dict;
  for (int32_t i = 0; i < d.size(); ++i) {
    // The dictionary lists its keys in order, and a key is the index of the glyph's entry in pos;
    // the loop counter itself is no index into pos.
    const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
    if (test::rgb_of(p.col) == rgb) tops.push_back(p.y);
  }
  std::sort(tops.begin(), tops.end());
  return tops;
}

TEST(HelpScreen, TheTextMovesAUnitAStepAndByTheLineGapWhenALineLeavesTheTop) {
  // Topic 0's first text line is "@0*∽ Tap Controls ∽" (colour 0) at line 1.
  Help h;
  h.open_menu();
  h.topic(0);
  const auto top_at = [&](int pos) {
    h.app().help_idx_sta = static_cast<int16_t>(pos);
    h.draw();
    const auto tops = glyph_tops(h.gs(), 0xFFD800);
    // The large negative value stands for no glyph found, and the ASSERT below stops the test on
    // it before it can be compared.
    return tops.empty() ? -1e9f : tops.front();
  };
  const float y0 = top_at(0);
  ASSERT_GT(y0, -1e9f);
  EXPECT_FLOAT_EQ(top_at(1), y0 - 1);
  EXPECT_FLOAT_EQ(top_at(23), y0 - 23);
  EXPECT_FLOAT_EQ(top_at(24), y0 - 30) << "line 1 stands where line 0 stood";
}

TEST(HelpScreen, EveryViewOfTheLongestPageStaysWithinTheLayersRequests) {
  for (bool japan : {true, false}) {
    Help h(japan);
    h.open_menu();
    h.topic(kLongest);
    int most = 0;
    // Steps of 7 share no factor with the 24 units of a line, so the views pass through all 24
    // offsets of a half-scrolled line without drawing each position.
    for (int pos = 0; pos <= kLongestBottom; pos += 7) {
      h.app().help_idx_sta = static_cast<int16_t>(pos);
      h.draw();
      most = std::max(most, h.gs().req_cnt);
    }
    // A blank page would also stay below the limit, so this lower bound makes sure that the next
    // check means something.
    EXPECT_GT(most, 100) << "the text was drawn";
    EXPECT_LT(most, game::kReqMax) << (japan ? "Japanese" : "English");
  }
}

TEST(HelpScreen, TheTopicListRegistersNineButtonsAndThePageItsDragArea) {
  Help h;
  h.open_menu();
  // Touch areas are registered while drawing, so the screen is drawn before a point is asked for,
  // and again after the topic opens.
  h.draw();
  for (int t = 0; t < 9; ++t) {
    // The point lies inside button t: even topics are in the left column, odd ones in the right,
    // with rows 110 apart. Topic 8 gives x 209 and y 88 + 440 + 40 = 568.
    const int x = t % 2 == 0 ? 9 + 200 : 505 + 200, y = 88 + 110 * (t / 2) + 40;
    EXPECT_EQ(game::touch_posi_key_chk(h.gs(), x, y), game::KEY_DIR_0 + t) << t;
  }
  h.topic(kLongest);
  h.draw();
  EXPECT_EQ(game::touch_posi_key_chk(h.gs(), 400, 400), game::KEY_DIR_ANA_ALL2);
}

}  // namespace
