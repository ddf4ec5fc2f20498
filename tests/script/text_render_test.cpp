// The text renderer: which characters each pass draws and in which colour and
// outline, how every control code's operands are taken out of the text, the
// row marks, centring, the once-a-page guards of the codes that change the
// game, the log capture, the split of menu texts, and texts that are broken.
#include "script/text_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "data/tables/host_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"
#include "script/text_commands.h"
#include "support/quads.h"
#include "support/text_rig.h"

namespace {

using test::rgb_of;

using game::GameLib;
using game::gameSystem;
using game::kPassFull;
using game::kPassMeasure;
using game::kPassNoEffects;

// Colours are plain 0xRRGGBB numbers, in the form that rgb_of yields, so a glyph's rgb can be
// compared with them directly. kBlack is also the outline that faces() filters out by default;
// kOrange is the outline of the selected choice row.
constexpr int kWhite = 0xFFFFFF, kRed = 0xFF0000, kGrey = 0x888888, kGreen = 0x44FF44, kBlack = 0x000000;
constexpr int kSelected = 0xFFF1A6, kOrange = 0xFF6704;

// One glyph request: the character, its colour and the left of its quad.
struct Glyph {
  std::string ch;
  int rgb;
  float x, y;
};

// A headless game with the real font, layer 1 open, Japanese unless told.
struct Page {
  // The order of these steps matters: gs must exist before anything reads it, and set_screen_size
  // fills the width and height that g2d_init is given.
  explicit Page(bool japan = true) : hp(options()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    g.japan = japan;
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    fresh();
    game::setFont(g, app(), 26);
    // fontHeight is the line step that the tests count on: a line begun at y 200 is followed by
    // one at 230. An index of 9999 in scr_keep_msg_idx2 keeps the log capture off, and
    // item_col_idx2 at -1 means no icon pattern is chosen until IconPage sets one.
    app().fontHeight = 30;
    app().scr_keep_msg_idx2 = 9999;
    app().msg_if_jyoken = -1;
    app().item_col_idx2 = -1;
    app().sel_idx = 99;  // no choice row selected
    // No top notice posted.
    for (auto& row : app().top_msg_tbl) row[0] = 9999;
  }
  static game::platform::HeadlessOptions options() { return test::sample_world_with_font(); }
  void fresh() { test::fresh_text_requests(gs()); }
  // Runs one pass from the first character. count is either one of the kPass constants or the
  // number of characters to draw. The result is -1 when the text was read to its end, 0 when the
  // pass stopped earlier, and 1 when the text holds a transition, notice or lock code.
  int32_t draw(std::string_view text, int32_t count, int32_t flags = 0, int32_t x = 100, int32_t y = 200,
               int32_t length = 0xFFFF) {
    return game::_code_drawString(gs(), app(), text, 0, length, x, y, flags, count);
  }
  // keys lists the glyph requests in the order they were made, and each key is the request index
  // under which pos holds the character. Tests that tell outline copies from the text by position
  // rely on this order.
  std::vector<Glyph> glyphs() {
    std::vector<Glyph> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      out.push_back({p.str, rgb_of(p.col), p.x, p.y});
    }
    return out;
  }
  // The text's own copies, outline copies (in `outline`) left out.
  std::vector<Glyph> faces(int outline = kBlack) {
    // Copies are told apart by colour alone, so a text drawn in the outline's own colour would
    // vanish from the result. A test whose outline is orange has to pass kOrange, or the outline
    // copies count as text.
    std::vector<Glyph> out;
    for (const Glyph& g : glyphs())
      if (g.rgb != outline) out.push_back(g);
    return out;
  }
  std::string shown(int outline = kBlack) {
    std::string s;
    for (const Glyph& g : faces(outline)) s += g.ch;
    return s;
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }

  // hp stands before host because members are built in the order of their declaration and host
  // takes hp's platform. On destruction host goes first, while the platform is still alive.
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

// "ch:rrggbb" for each face, to compare colours with one string.
std::string coloured(const std::vector<Glyph>& faces) {
  std::string s;
  char buf[16];
  for (const Glyph& g : faces) {
    // %X expects an unsigned int, hence the cast. Six digits and the closing zero fit easily in 16
    // bytes; white A followed by red C gives "A:FFFFFF C:FF0000".
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(g.rgb));
    s += (s.empty() ? "" : " ") + g.ch + ":" + buf;
  }
  return s;
}

// ------------------------------------------------------------------- passes

TEST(TextPasses, ACountedPassDrawsExactlyItsCountOfCharacters) {
  // %C2 takes no part in the count: at 3 the pass draws A, B and a red C. At 4 every character is
  // out, yet the result is still 0, because a counted pass stops on reaching its count; only the
  // uncounted passes report the end with -1.
  const struct {
    int32_t count;
    std::string want;
    int32_t result;
  } cases[] = {
      {0, "", 0},
      {1, "A:FFFFFF", 0},
      {3, "A:FFFFFF B:FFFFFF C:FF0000", 0},
      {4, "A:FFFFFF B:FFFFFF C:FF0000 D:FF0000", 0},
      {kPassFull, "A:FFFFFF B:FFFFFF C:FF0000 D:FF0000", -1},
      {kPassNoEffects, "A:FFFFFF B:FFFFFF C:FF0000 D:FF0000", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Page pg;
    EXPECT_EQ(pg.draw("AB%C2CD", c.count), c.result);
    EXPECT_EQ(coloured(pg.faces()), c.want);
  }
}

TEST(TextPasses, CountedCharactersFollowEachOtherAndLinesStartAtX) {
  Page pg;
  pg.draw("AB\nC", 3, 0, 100, 200);
  const auto f = pg.faces();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_LT(f[0].x, f[1].x);
  EXPECT_NEAR(f[2].y - f[0].y, 30, 0.01) << "the next line is one font height down";
  // C drawn alone at the line's start serves as the expected position, so the test needs no
  // knowledge of the glyph's own offset within its quad. The y of 230 is 200 plus the font height
  // of 30.
  Page ref;
  game::drawString_sub(ref.gs(), ref.app(), "C", 100, 230, 0);
  EXPECT_NEAR(f[2].x, ref.glyphs()[0].x, 0.01);
}

TEST(TextPasses, TheMeasuringPassDrawsNothingAndFiresTheCodesOnce) {
  Page pg;
  GameLib& app = pg.app();
  EXPECT_EQ(pg.draw("%F(10,1)AB%U(5)\nCD", kPassMeasure), -1);
  EXPECT_EQ(pg.gs().req_cnt, 0);
  EXPECT_TRUE(pg.glyphs().empty());
  // %F and %U share one counter and one guard word. The first code takes bit 0 and the second bit
  // 1, which leaves a count of 2 and the bits 0b11.
  EXPECT_EQ(app.mes_flg_cnt, 2);
  EXPECT_EQ(app.mes_flg_bit, 0b11);

  // The window measures again every step: the codes' bits are set, so
  // nothing fires and the counter stays where the window reset it.
  app.mes_flg_cnt = 0;
  pg.draw("%F(10,1)AB%U(5)\nCD", kPassMeasure);
  EXPECT_EQ(app.mes_flg_cnt, 0);
  EXPECT_EQ(app.mes_flg_bit, 0b11);
}

TEST(TextPasses, OnlyTheMeasuringAndFullPassesFireEffects) {
  const struct {
    int32_t count;
    bool fires;
  } cases[] = {{kPassMeasure, true}, {kPassFull, true}, {kPassNoEffects, false}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Page pg;
    pg.draw("%H(20,3)%i(1,2)%V10AB", c.count);
    EXPECT_EQ(pg.app().mes_hen_cnt, c.fires ? 1 : 0);
    // item_set_flg is a word of guard bits and not a count. It equals 1 here because the single %i
    // took bit 0; a second %i on the page would make it 3.
    EXPECT_EQ(pg.app().item_set_flg, c.fires ? 1 : 0);
    EXPECT_EQ(pg.app().mes_vib_flg, c.fires ? 1 : 0);
  }
}

TEST(TextPasses, TransitionsNoticesAndLocksMakeTheResultOneInEveryPass) {
  for (const char* text :
       {"%E011223344AB", "%E(1,2,3,4,5)AB", "%T(1,2,3,4,5,6,7)AB", "%TxAB", "%e(1,0,0,0,2)AB"}) {
    for (int32_t count : {kPassMeasure, kPassFull, kPassNoEffects, 1, 0}) {
      SCOPED_TRACE(std::string(text) + " " + std::to_string(count));
      Page pg;
      // The codes stand before the first counted character, so even a pass with a count of 0
      // reaches them and returns 1, where plain text would give 0.
      EXPECT_EQ(pg.draw(text, count), 1);
    }
  }
}

// --------------------------------------------------------- taking operands

TEST(TextCodes, EachCodeTakesExactlyItsOperands) {
  // The shown column is what remains once a code has taken its operands. An unknown letter also
  // takes the one character after it, a whole UTF-8 character if it is wide. "%%ab" shows "b" in
  // the same way: the second percent acts as the letter and "a" goes with it.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"%Q5x", "x"},
      {"%Q\xE6\x97\xA5x", "x"},  // an unknown letter followed by a wide character
      {"%~abcX", "X"},
      {"%@AB%@", "AB"},
      {"%B3ab", "ab"},
      {"%G0ab", "ab"},
      {"%O(20)ab", "ab"},
      {"%Oxab", "ab"},
      {"%p(10,20)ab", "ab"},
      {"%pxab", "ab"},
      {"%A(1,2)ab", "ab"},
      {"%H(1,2)ab", "ab"},
      {"%D(7)ab", "ab"},
      {"%U(7)ab", "ab"},
      {"%F(1,2)ab", "ab"},
      {"%f(1,-2)ab", "ab"},
      {"%Fxab", "ab"},
      {"%I05ab", "ab"},
      {"%I(1,2)ab", "ab"},
      {"%i(1,2,3)ab", "ab"},
      {"%E011223344ab", "ab"},
      {"%E(1,2,3,4,5)ab", "ab"},
      {"%J(100)ab", "ab"},
      {"%J(0,1,2,3,100)ab", "ab"},
      {"%R('1F4)ab", "ab"},
      {"%Jxab", "ab"},
      {"%K(10)ab", "ab"},
      {"%y(-50)ab", "ab"},
      {"%M007ab", "ab"},
      {"%N12ab", "ab"},
      {"%o(3)ab", "ab"},
      {"%T(1,2,3,4,5,6,7)ab", "ab"},
      {"%V10ab", "ab"},
      {"%X1ab", "ab"},
      {"%X1(3)ab", "ab"},
      {"%X0(1,2)ab", "ab"},
      {"%c(YAD=0,2)ab", "ab"},
      {"%cxab", "ab"},
      {"%dxab", "ab"},
      {"%e(9999,0,0,0,1)ab", "ab"},
      {"%h312ab", "ab"},
      {"%l3120102ab", "ab"},
      {"%j(FON=10:100#FOF=10:200)ab", "ab"},
      {"%m5(R2,D1)ab", "ab"},
      {"%m5(U)+(X3,Y4,S8)+E..ab", "ab"},
      {"%m5(*D(1,2),R1)+A..+L..ab", "ab"},
      {"%m200(X10,Y5,J)ab", "ab"},
      {"%t(0x1C,X5,Y7)ab", "ab"},
      {"%%ab", "b"},
      {"ab%", "ab"},
      {"ab%C", "ab"},
  };
  for (int32_t count : {kPassFull, kPassNoEffects, kPassMeasure}) {
    // All rows of a pass share one Page, so counters and guard bits pile up from row to row. Only
    // the draw requests are cleared between rows, which keeps shown() to the current text.
    Page pg;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " in pass " + std::to_string(count));
      pg.fresh();
      const int32_t r = pg.draw(c.text, count);
      // A result of 1 is allowed because rows such as the %E and %T ones hold transition or notice
      // codes. A 0 would mean that the loop gave up before the end of the text.
      EXPECT_TRUE(r == -1 || r == 1) << "the text is consumed to its end";
      if (count != kPassMeasure) {
        EXPECT_EQ(pg.shown(), c.shown);
      }
    }
  }
}

TEST(TextCodes, NumbersAndStoredTextsJoinTheRunWithoutCounting) {
  Page pg;
  GameLib& app = pg.app();
  app.code_put_work[1] = 42;
  app.code_put_work[2] = -5;
  // The digit of %w is two ahead of its slot: %w2 reads slot 0 and %w5 reads slot 3. %w0 and %w1
  // are left for the centred forms. %W uses its digit as the index directly.
  app.code_put_work_str[0] = "Sword";
  app.code_put_work_str[3] = "Inn";
  pg.draw("%W1 %W2 %w2 %w5", kPassFull);
  EXPECT_EQ(pg.shown(), "42 -5 Sword Inn");
  pg.fresh();
  EXPECT_EQ(pg.draw("%W1x", 1), 0);
  EXPECT_EQ(pg.shown(), "42x") << "the number is drawn with the first counted character";
}

// ------------------------------------------------------- colours and styles

TEST(TextStyles, ColoursAndStylesChooseTheOutline) {
  // An outline of -1 leaves the colour of the extra copies unchecked, as for %B1, which draws two.
  // In "%B2%C2A" the later colour code replaces both the selected style's face and its orange
  // outline, giving red on black.
  const struct {
    const char* text;
    int face, outline;
    size_t copies;  // in Japanese: four outline copies, then the text
  } cases[] = {
      {"%C0A", kWhite, -1, 1},         {"%C2A", kRed, kBlack, 5},     {"%C3A", kGrey, kBlack, 5},
      {"%C4A", kGreen, -1, 1},         {"%B3A", kWhite, kBlack, 5},   {"%B4A", kWhite, kBlack, 5},
      {"%B2A", kSelected, kOrange, 5}, {"%B2%C2A", kRed, kBlack, 5},  {"%B1A", kWhite, -1, 2},
      {"%B7%C4A", kGreen, -1, 2},      {"%B0%C3A", kGrey, kBlack, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Page pg;
    pg.draw(c.text, kPassFull);
    const auto g = pg.glyphs();
    ASSERT_EQ(g.size(), c.copies);
    // The loop leaves out the last request, which is the text itself and is checked after it. With
    // a single copy the body does not run at all.
    for (size_t k = 0; k + 1 < g.size(); ++k) {
      if (c.outline >= 0) {
        EXPECT_EQ(g[k].rgb, c.outline) << "copy " << k;
      }
    }
    EXPECT_EQ(g.back().rgb, c.face);
  }
}

TEST(TextStyles, AStyleCodeDrawsWhatCameBeforeInTheOldStyle) {
  Page pg;
  pg.draw("ab%B3cd", kPassFull);
  const auto g = pg.glyphs();
  // The two plain glyphs of "ab" come first, then five requests for each of "c" and "d": four
  // outline copies and the text. A black g[2] shows that the outline begins right after the old
  // run and does not reach back to it.
  ASSERT_EQ(g.size(), 2u + 5u + 5u);
  EXPECT_EQ(g[0].ch + g[1].ch, "ab");
  EXPECT_EQ(g[6].ch, "c");
  EXPECT_EQ(g[2].rgb, kBlack);
}

TEST(TextStyles, TheSelectedChoiceRowIsHighlightedFromItsFirstMark) {
  Page pg;
  GameLib& app = pg.app();
  // Rows count from 0, so 1 selects the second row, "No". Marks are numbered on from uin_cnt,
  // which has to start at 0 for the first mark to open row 0.
  app.sel_idx = 1;
  app.uin_cnt = 0;
  pg.draw("Q.%@Yes%@\n%@No%@", kPassFull, 0, 100, 200);
  EXPECT_EQ(pg.shown(kOrange), "Q.YesNo");
  const auto f = pg.faces(kOrange);
  ASSERT_EQ(f.size(), 7u);
  // The first five faces are "Q.Yes": the question and the row that is not selected stay white and
  // have no outline.
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(f[k].rgb, kWhite) << f[k].ch;
  EXPECT_EQ(f[5].rgb, kSelected);
  EXPECT_EQ(f[6].rgb, kSelected);
  EXPECT_EQ(pg.glyphs().size(), 5u + 2u * 5u) << "the selected row has its orange outline";

  EXPECT_EQ(app.uin_cnt, 4);
  EXPECT_EQ(pg.gs().font_size, 28) << "row marks set the choice size";
  // These widths are taken after the draw, with the font still at the choice size of 28 that the
  // marks left behind, not at the 26 the page began with.
  const int q = game::str_getWidth(pg.gs(), "Q.");
  // Each row keeps the pen at its opening mark in entries 0 and 1, and the x of its closing mark
  // in entry 2. The second row follows a line break, so it starts at x 100 again and 30 lower.
  EXPECT_EQ(app.uin_posi[0][0], 100 + q);
  EXPECT_EQ(app.uin_posi[0][1], 200);
  EXPECT_EQ(app.uin_posi[0][2], 100 + game::str_getWidth(pg.gs(), "Q.Yes"));
  EXPECT_EQ(app.uin_posi[1][0], 100);
  EXPECT_EQ(app.uin_posi[1][1], 230);
}

TEST(TextStyles, ARowMarkCompletesTheTypewriter) {
  Page pg;
  GameLib& app = pg.app();
  app.scr_msg_cnt_max = 120;
  app.scr_msg_put_cnt = 10;
  // The count allows one character, yet all three appear: the mark lifts scr_msg_put_cnt from 10
  // to its maximum of 120 and the same draw already shows the full text.
  pg.draw("%@Yes%@", 1);
  EXPECT_EQ(pg.shown(), "Yes");
  EXPECT_EQ(app.scr_msg_put_cnt, 120);
}

TEST(TextStyles, RowMarksBeyondTheFourRowsAreCountedButNotKept) {
  Page pg;
  GameLib& app = pg.app();
  // 77 is a value to be overwritten. Two marks make a row, so the eighth of the twelve closes row
  // 3 and fills its last entry; the four marks after it only raise uin_cnt.
  app.uin_posi[3][3] = 77;
  std::string text;
  for (int i = 0; i < 12; ++i) text += "%@x";
  pg.draw(text, kPassFull);
  EXPECT_EQ(app.uin_cnt, 12);
  EXPECT_NE(app.uin_posi[3][3], 77);
  EXPECT_EQ(pg.shown(), "xxxxxxxxxxxx");
}

// An item icon: pattern 500, 40 x 40, cut from a texture in slot 120.
struct IconPage : Page {
  static constexpr int kSlot = 120, kImg = 3, kPtn = 500, kSide = 40;
  // The icon is found through a chain that must be complete: item_col_idx2 names pattern 500,
  // all_idx maps it to image 3, and the shared all_img maps that image to texture slot 120.
  // all_ptn holds four numbers per pattern, so this rectangle begins at entry 2000.
  IconPage() {
    game::makeTexture(gs(), kSlot, game::platform::png_header_bytes(256, 256), 1);
    gs().shared_data->all_img[kImg] = kSlot;
    app().img_type_tbl[kImg] = 1;
    app().all_idx[kPtn] = kImg;
    const int16_t r[4] = {0, 0, kSide, kSide};
    std::copy(r, r + 4, app().all_ptn.begin() + 4 * kPtn);
    app().item_col_idx2 = kPtn;
    app().item_col_idx = 12;  // armour
  }
  // The icon's request: its left edge and width.
  std::pair<float, float> icon() {
    for (int i = 0; i < gs().req_cnt; ++i) {
      // Glyph requests only reserve their index until the flush.
      if (gs().font_str_req_dict.contains(i) || gs().req_tno[static_cast<size_t>(i)] != kSlot) continue;
      const test::Box b = test::request_box(gs(), i);
      return {b.l, b.w()};
    }
    // No request used the icon's texture. Tests read a left edge of -1 as "no icon drawn".
    return {-1, -1};
  }
};

TEST(TextItems, TheItemColourCodeShowsTheIconAndTheKindsColour) {
  IconPage pg;
  pg.draw("%C7Mail", kPassFull, 0, 100, 200);
  const auto [left, width] = pg.icon();
  EXPECT_NEAR(left, 92, 0.01) << "8 to the left of the pen";
  EXPECT_NEAR(width, 30, 0.01) << "at 75 %";
  EXPECT_EQ(coloured(pg.faces()), "M:00CC00 a:00CC00 i:00CC00 l:00CC00");
  Page ref;
  // The text starts behind the icon: pen 100, plus the scaled width of 30 (75 % of 40), less 6,
  // gives x 124.
  game::drawString_sub(ref.gs(), ref.app(), "M", 100 + 30 - 6, 200, 0);
  EXPECT_NEAR(pg.faces()[0].x, ref.glyphs()[0].x, 0.01);

  // The icon request of the draw before has to be cleared first, since icon() searches all current
  // requests and would find the old one.
  pg.fresh();
  pg.draw("%C7Mail", kPassMeasure);
  EXPECT_FLOAT_EQ(pg.icon().first, -1) << "no icon while measuring";
  pg.fresh();
  pg.app().scr_hensu[318] = 1;
  pg.draw("%C7Mail", kPassFull);
  EXPECT_FLOAT_EQ(pg.icon().first, -1) << "variable 318 moves the icon to the stored text";
}

TEST(TextItems, TheStoredTextCodeShowsTheIconAtHalfSize) {
  IconPage pg;
  GameLib& app = pg.app();
  // The same variable that takes the icon away from %C7 makes %w2 draw it. Here the 40 wide
  // pattern comes out 20 wide, and the stored text still gets the colour of the item's kind.
  app.scr_hensu[318] = 1;
  app.code_put_work_str[0] = "Mail";
  pg.draw("%w2", kPassFull, 0, 100, 200);
  const auto [left, width] = pg.icon();
  EXPECT_NEAR(left, 92, 0.01);
  EXPECT_NEAR(width, 20, 0.01);
  EXPECT_EQ(coloured(pg.faces()), "M:00CC00 a:00CC00 i:00CC00 l:00CC00");

  // %w0 and %w1 centre the text on the pen.
  Page centred;
  centred.app().code_put_work_str[0] = "Mail";
  centred.draw("%w0", kPassFull, 0, 300, 200);
  Page ref;
  // The last argument of drawString_sub selects centring: with 1, x 300 is the middle of the text
  // and not its left edge.
  game::drawString_sub(ref.gs(), ref.app(), "Mail", 300, 200, 1);
  EXPECT_NEAR(centred.faces()[0].x, ref.glyphs()[0].x, 1.0);
}

// ------------------------------------------------------------------ centring

TEST(TextCentring, ACodelessLineIsDrawnOnceCentredAtTheEnd) {
  Page pg;
  pg.draw("Hello", kPassFull, 1, 480, 200);
  Page ref;
  game::drawString_sub(ref.gs(), ref.app(), "Hello", 480, 200, 1);
  const auto got = pg.glyphs(), want = ref.glyphs();
  // Five requests and not ten show that the line is drawn a single time, with no left-aligned copy
  // from before its width was known.
  ASSERT_EQ(got.size(), 5u);
  ASSERT_EQ(want.size(), 5u);
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(got[k].x, want[k].x, 0.01) << k;

  pg.fresh();
  pg.draw("Hello", kPassMeasure, 1, 480, 200);
  EXPECT_TRUE(pg.glyphs().empty());
}

TEST(TextCentring, ACentreCodeCentresTheRestOfTheLineOn480) {
  Page pg;
  GameLib& app = pg.app();
  app.scr_msg_line = 1;
  app.joyTrg = 5;
  app.scr_msg_cnt_max = 90;
  // The x of 100 has no effect on the result, as the centre code places the rest of the line
  // around 480. The code itself is not counted, so a count of 2 covers "Hi".
  pg.draw("%G0Hi", 2, 0, 100, 200);
  EXPECT_EQ(app.cur_center_flg, 1);
  EXPECT_EQ(app.scr_msg_draw_flg[1], 1);
  EXPECT_EQ(app.scr_msg_draw_flg_cnt, 1);
  EXPECT_EQ(app.scr_msg_draw_flg_cnt_max, 100);
  EXPECT_EQ(app.joyTrg, 0);
  EXPECT_EQ(app.scr_msg_put_cnt, 90);
  Page ref;
  game::drawString_sub(ref.gs(), ref.app(), "Hi", 480, 200, 1);
  ASSERT_EQ(pg.glyphs().size(), 2u);
  EXPECT_NEAR(pg.glyphs()[0].x, ref.glyphs()[0].x, 0.01);
}

TEST(TextCentring, AColourCodeInACentredTextStartsFromItsLeftEdge) {
  Page pg;
  // This is a menu text, where a second percent closes the code. The left edge must come from the
  // width of "Red" alone; if the code's characters were measured too, the text would start too far
  // left.
  EXPECT_EQ(game::_code_drawString2(pg.gs(), pg.app(), "%C2%Red", 480, 200, 0, 1), -1);
  EXPECT_EQ(coloured(pg.faces()), "R:FF0000 e:FF0000 d:FF0000");
  Page ref;
  game::drawString_sub(ref.gs(), ref.app(), "Red", 480, 200, 1);
  EXPECT_NEAR(pg.faces()[0].x, ref.glyphs()[0].x, 0.01);
}

// --------------------------------------------------------- once-a-page guards

TEST(TextGuards, ThePagesThirtyThirdFlagCodeFindsItsBitTaken) {
  Page pg;
  GameLib& app = pg.app();
  std::string text;
  // Each %F takes the next bit of a 32-bit guard word. After 32 codes all bits are set, which
  // reads as -1 in an int32_t, and the last code finds none free.
  for (int i = 0; i < 33; ++i) text += "%F(60,1)";
  pg.draw(text, kPassMeasure);
  EXPECT_EQ(app.mes_flg_bit, -1) << "all 32 bits";
  EXPECT_EQ(app.mes_flg_cnt, 32) << "the 33rd did not fire";
}

TEST(TextGuards, EachKindCountsOnItsOwnGuard) {
  const struct {
    const char* text;
    int32_t GameLib::*cnt;
    int32_t GameLib::*bits;
  } cases[] = {
      {"%A(20,1)%H(21,2)", &GameLib::mes_hen_cnt, &GameLib::mes_hen_bit},
      {"%D(60)%U(61)", &GameLib::mes_flg_cnt, &GameLib::mes_flg_bit},
      {"%i(0,1)%i05", &GameLib::item_set_cnt, &GameLib::item_set_flg},
      {"%I(0,1,2)%I05", &GameLib::item_clr_cnt, &GameLib::item_clr_flg},
      {"%T(1,2,3,4,5,6,7)%T(1,2,3,4,5,6,7)", &GameLib::top_msg_set_cnt, &GameLib::top_msg_set_flg},
      {"%e(1,0,0,0,1)%e(1,0,0,0,2)", &GameLib::tefe_set_cnt, &GameLib::tefe_set_flg},
      {"%c(FUKI=3,1,0)%c(FUKI=4,1,0)", &GameLib::mes_fuki_cnt, &GameLib::mes_fuki_bit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Page pg;
    pg.draw(c.text, kPassFull);
    EXPECT_EQ(pg.app().*c.cnt, 2);
    EXPECT_EQ(pg.app().*c.bits, 0b11);
  }
}

TEST(TextGuards, SingleFlagCodesFireOncePerPage) {
  Page pg;
  GameLib& app = pg.app();
  // The first digit of %M decides which request flag is raised, so %M105 and %M007 do not block
  // each other. Each code here has a flag of its own, and all six can fire on one page.
  pg.draw("%V10%M105%M007%o(3)%y(5)%K(1)", kPassMeasure);
  EXPECT_EQ(app.mes_vib_flg, 1);
  EXPECT_EQ(app.scr_snd_req_flg, 1);
  EXPECT_EQ(app.scr_bgm_req_flg, 1);
  EXPECT_EQ(app.scr_voice_req_flg, 1);
  EXPECT_EQ(app.mes_gold_flg, 1);
  EXPECT_EQ(app.mes_medal_flg, 1);
}

TEST(TextSpeaker, TheSpeakerCodeNamesThePlateAndItsBust) {
  // An unknown speaker such as 99 is stored as the code, but the plate index keeps its old value
  // and the bust becomes -1. The last row runs without effects and leaves all three fields alone.
  const struct {
    const char* text;
    int32_t count;
    int cod, idx, bup;
  } cases[] = {
      {"%N12x", kPassMeasure, 12, 12, 13},
      {"%N05x", kPassFull, 5, 5, 5},
      {"%N99x", kPassMeasure, 99, 3, -1},
      {"%N12x", kPassNoEffects, 3, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Page pg;
    GameLib& app = pg.app();
    // The fields start at 3, a value that none of the codes sets, so a 3 afterwards means the
    // field was not touched.
    app.name_win_cod = app.name_win_idx = 3;
    app.bup_active_num = 3;
    pg.draw(c.text, c.count);
    EXPECT_EQ(app.name_win_cod, c.cod);
    EXPECT_EQ(app.name_win_idx, c.idx);
    EXPECT_EQ(app.bup_active_num, c.bup);
  }
}

// ------------------------------------------------------------- layout codes

TEST(TextLayout, ATextOriginMovesThePenInEffectPassesOnly) {
  const struct {
    int32_t count;
    bool moved;
  } cases[] = {{kPassFull, true}, {kPassNoEffects, false}};
  for (const auto& c : cases) {
    Page pg;
    pg.app().scr_msg_user_x = -1;
    pg.draw("%p(300,20)A", c.count, 0, 100, 200);
    Page ref;
    // In a full pass %p replaces the pen: x is the first operand, and y is the second counted from
    // 465, so 20 gives 485 and the 200 passed in plays no part. Without effects the operands are
    // still consumed, but the pen stays at 100, 200.
    game::drawString_sub(ref.gs(), ref.app(), "A", c.moved ? 300 : 100, c.moved ? 485 : 200, 0);
    ASSERT_EQ(pg.glyphs().size(), 1u);
    EXPECT_NEAR(pg.glyphs()[0].x, ref.glyphs()[0].x, 0.01);
    EXPECT_NEAR(pg.glyphs()[0].y, ref.glyphs()[0].y, 0.01);
    EXPECT_EQ(pg.app().scr_msg_user_x, c.moved ? 300 : -1);
  }
}

TEST(TextLayout, AFontSizeCodeActsInDrawingPasses) {
  // The Japanese page takes the operand of 34 as it is, while the English one ends up at 32.
  // Measuring leaves the 26 set by Page.
  Page pg;
  pg.draw("%O(34)A", kPassFull);
  EXPECT_EQ(pg.gs().font_size, 34);
  Page en(false);
  en.draw("%O(34)A", kPassFull);
  EXPECT_EQ(en.gs().font_size, 32);
  Page measuring;
  measuring.draw("%O(34)A", kPassMeasure);
  EXPECT_EQ(measuring.gs().font_size, 26);
}

// ------------------------------------------------------------- the log

TEST(TextLog, ATypewriterLineIsCapturedOnceCharacterByCharacter) {
  Page pg;
  GameLib& app = pg.app();
  app.scr_keep_msg_idx2 = 1;
  // The counts imitate a typewriter that reveals one character per step and then keeps redrawing
  // the finished line. The line position restarts at 0 in each draw while the stored text stays,
  // so characters already held must not be appended again.
  for (int32_t count : {1, 2, 3, 3, 3}) {
    app.scr_keep_msg_line[1] = 0;  // the window's reset at the start of each draw
    pg.fresh();
    pg.draw("Hi!", count);
  }
  EXPECT_EQ(app.now_scr_msg[1], "Hi!");
  EXPECT_EQ(app.scr_keep_msg_line[1], 3);
}

TEST(TextLog, NothingIsCapturedOffTheLogOrWhileAChoiceOrShopPromptIsUp) {
  // The first two rows have an index that turns the log off. The other three use the valid index
  // 1, so that only the wait state or the shop flag can stop the capture. A wait of 4 goes further
  // and suppresses the drawing as well.
  const struct {
    int16_t idx2;
    int32_t wait;
    int8_t shop;
    bool drawn;
  } cases[] = {{9999, 0, 0, true}, {-1, 0, 0, true}, {1, 2, 0, true}, {1, 0, 1, true}, {1, 4, 0, false}};
  for (const auto& c : cases) {
    Page pg;
    GameLib& app = pg.app();
    app.scr_keep_msg_idx2 = c.idx2;
    app.scr_msg_wait = c.wait;
    app.scr_msg_shop_msg_flg = c.shop;
    pg.draw("Hi", kPassFull);
    for (const auto& line : app.now_scr_msg) EXPECT_EQ(line, "");
    EXPECT_EQ(!pg.glyphs().empty(), c.drawn);
  }
}

// --------------------------------------------------------- menu texts

TEST(MenuTexts, CodesClosedByASecondPercentAreSplitOff) {
  // The plain text loses the codes entirely; the coded text keeps them but drops the closing
  // percent. "%%" is an empty code, which leaves a lone percent in the coded text. After an
  // unclosed percent the rest goes to the coded text only.
  const struct {
    const char* text;
    const char* plain;
    const char* coded;
  } cases[] = {
      {"%C3%Red", "Red", "%C3Red"},
      {"a%C2%b%C0%c", "abc", "a%C2b%C0c"},
      {"%%", "", "%"},
      {"plain", "plain", "plain"},
      {"%C2 unclosed", "", "%C2 unclosed"},
      {"\xE6\x97\xA5%C1%\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5%C1\xE6\x9C\xAC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both outputs start with old contents to show that del_com_str replaces them and does not
    // append.
    std::string plain = "old", coded = "old";
    game::del_com_str(plain, coded, c.text);
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(coded, c.coded);
  }
}

TEST(MenuTexts, TheColourArgumentIsTheFirstColourUpToNine) {
  // Colours above 9 are held at 9, so 12 gives the same blue as 9, and a negative colour falls
  // back to white.
  const struct {
    int32_t colour;
    int rgb;
  } cases[] = {{4, kGreen}, {9, 0x0080FF}, {12, 0x0080FF}, {-3, kWhite}};
  for (const auto& c : cases) {
    Page pg;
    game::_code_drawString2(pg.gs(), pg.app(), "A", 100, 200, c.colour, 0);
    ASSERT_EQ(pg.faces().size(), 1u);
    EXPECT_EQ(pg.faces()[0].rgb, c.rgb) << c.colour;
  }
}

// --------------------------------------------------------- broken texts

TEST(BrokenTexts, BadColoursDrawInWhite) {
  // The requests are not cleared between the four draws, so the check at the end sees A to D
  // together. Each takes its bad colour by another way: the flags from bit 8 up, an item kind that
  // is too large, one that is negative, and a direct argument.
  Page pg;
  GameLib& app = pg.app();
  pg.draw("A", kPassFull, 15 << 8);
  app.item_col_idx = 99;
  pg.draw("%C7B", kPassFull);
  app.item_col_idx = -7;
  pg.draw("%C7C", kPassFull);
  game::code_string_draw(pg.gs(), app, "D", 0, 0, 100000, 0, 0);
  EXPECT_EQ(coloured(pg.faces()), "A:FFFFFF B:FFFFFF C:FFFFFF D:FFFFFF");
}

TEST(BrokenTexts, UnclosedOperandsFireNothingAndEndSafely) {
  // What is left over differs by code: an unclosed %F or %E lets its last digit through as text,
  // while %c, %j, %m and %t swallow everything up to the end.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"%F(1,2", "2"}, {"%F(", ""},         {"%c(YAD=0", ""}, {"%j(FON=1:5", ""},
      {"%m5(R2", ""},  {"%m5(R2)+(X1", ""}, {"%t(0x1C", ""},  {"%E(1,2", "2"},
      {"%O(", ""},     {"%m", ""},          {"%E01", ""},     {"%l3", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Page pg;
    GameLib& app = pg.app();
    const int32_t r = pg.draw(c.text, kPassFull);
    EXPECT_TRUE(r == -1 || r == 1);
    EXPECT_EQ(pg.shown(), c.shown);
    EXPECT_EQ(app.mes_flg_cnt, 0);
  }
}

TEST(BrokenTexts, TheLoopStopsAtItsLengthAndTheTextsEnd) {
  Page pg;
  // The text is longer than 512 and the count of 1000 exceeds both, so nothing but the step limit
  // can end the loop. Since text is left over, the result is 0.
  const std::string long_text(600, 'x');
  EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), long_text, 0, 0, 0, 0, 0, 1000), 0);
  EXPECT_EQ(pg.shown().size(), 512u) << "length 0 is 512 steps";
  pg.fresh();
  EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), "abc", 0, 0x7FFFFFFF, 0, 0, 0, kPassFull), -1);
  EXPECT_EQ(pg.shown(), "abc");
  pg.fresh();
  EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), "abc", 1, 0, 0, 0, 0, kPassFull), -1);
  EXPECT_EQ(pg.shown(), "bc");
  // 3 is just past the last character, and 99 and -1 lie outside the text. All of them count as
  // being at the end: nothing is drawn and the result is -1.
  for (int32_t start : {3, 99, -1}) {
    pg.fresh();
    EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), "abc", start, 0, 0, 0, 0, kPassFull), -1) << start;
    EXPECT_EQ(pg.shown(), "");
  }
  pg.fresh();
  // A negative length allows no step at all. The end of the text is not reached, so this gives 0,
  // unlike the bad start positions above.
  EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), "abc", 0, -1, 0, 0, 0, kPassFull), 0);
  EXPECT_EQ(pg.shown(), "");
  pg.fresh();
  EXPECT_EQ(game::_code_drawString(pg.gs(), pg.app(), "", 0, 0, 0, 0, 0, kPassFull), -1);
}

TEST(BrokenTexts, HugeOperandsAreKeptInRange) {
  Page pg;
  pg.draw("%O(99999999)A", kPassNoEffects);
  EXPECT_LE(pg.gs().font_size, 256);
  // The y operand is counted from 465, so the largest int32_t would overflow in that sum if it
  // were not limited first.
  pg.draw("%p(2147483647,2147483647)A", kPassFull);
  EXPECT_LE(pg.app().scr_msg_user_x, 32767);
  // No check follows, because returning at all is the point: the flag number does not fit in 32
  // bits, and 9 is the highest digit that %W and %w can be given.
  pg.draw("%F(99999999999,1)%W9%w9", kPassFull);
}

TEST(BrokenTexts, ScrambledCodesNeverReadPastTheText) {
  // Pieces that make codes, operands and their ends in every order.
  const char* pieces[] = {"%",
                          "(",
                          ")",
                          ",",
                          "+",
                          "'",
                          "0x",
                          "=",
                          "#",
                          ":",
                          "&",
                          "\n",
                          "9",
                          "12",
                          "-3",
                          "A",
                          "C",
                          "E",
                          "F",
                          "G",
                          "I",
                          "J",
                          "O",
                          "T",
                          "W",
                          "X",
                          "c",
                          "e",
                          "j",
                          "m",
                          "p",
                          "t",
                          "w",
                          "@",
                          "~",
                          "*D",
                          "\xE6\x97\xA5",
                          "\xE6"};
  // The fixed seed makes a failing text come up again on the next run. The sequence of mt19937 is
  // laid down by the standard, so the texts do not depend on the library either.
  std::mt19937 rnd(7);
  Page pg;
  GameLib& app = pg.app();
  for (int n = 0; n < 400; ++n) {
    std::string text;
    // A text has 0 to 23 pieces, so empty ones occur too. The lone byte E6 opens a three-byte
    // UTF-8 character that may be cut off by another piece or by the end of the text.
    const int len = static_cast<int>(rnd() % 24);
    for (int k = 0; k < len; ++k) text += pieces[rnd() % std::size(pieces)];
    // The same Page serves all texts and passes, so codes also meet whatever state earlier texts
    // left behind; only the requests and the mark count are reset. The random flags can carry
    // colours up to 15, beyond the valid ones, and a length of 0 stands for 512 steps.
    for (int32_t count : {kPassMeasure, kPassFull, kPassNoEffects, 3}) {
      pg.fresh();
      app.uin_cnt = 0;
      const int32_t r = pg.draw(text, count, static_cast<int32_t>(rnd() % 0x1000), 100, 200,
                                static_cast<int32_t>(rnd() % 600));
      ASSERT_TRUE(r == -1 || r == 0 || r == 1) << text;
    }
  }
}

// ------------------------------------------------------ the named-item reader

TEST(NamedItems, TheReaderTakesANameAndItsValues) {
  // next is the index just behind the character that ended the item: "FON=10:" is seven long, so
  // 7. A comma separates values without ending the item. Only 16 values are kept, but the 17th is
  // still read, which puts next at 44. A second "=" or the end of the text drops the value being
  // read, and at the text's end the end character is 0.
  const struct {
    const char* text;
    const char* end;
    const char* name;
    std::vector<int32_t> values;
    char ended;
    int32_t next;
  } cases[] = {
      {"YAD=0,2)", ",)", "YAD", {0, 2}, ')', 8},
      {"FON=10:100", "&:,)", "FON", {10}, ':', 7},
      {"DEST_SET=0x1F,0xZ1,-4)", ",)", "DEST_SET", {31, 1, -4}, ')', 22},
      {"A=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)",
       ",)",
       "A",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
       ')',
       44},
      {"X=abc)", ",)", "X", {0}, ')', 6},
      {"X=)", ",)", "X", {}, ')', 3},
      {"X=1=2)", ",)", "X", {}, '=', 4},
      {"X=1,2", ",)", "X", {1}, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Page pg;
    GameLib& app = pg.app();
    game::msg_cmd_get(app, c.text, 0, c.end);
    EXPECT_EQ(app.msg_cmd_str, c.name);
    // This has to be an ASSERT, as the loop below uses the expected size to index msg_num and
    // would compare stale entries if fewer values had been stored.
    ASSERT_EQ(app.msg_num_cnt, static_cast<int32_t>(c.values.size()));
    for (size_t k = 0; k < c.values.size(); ++k) EXPECT_EQ(app.msg_num[k], c.values[k]) << k;
    EXPECT_EQ(app.str_end_cod, c.ended);
    EXPECT_EQ(app.str_num_idx, c.next);
  }
}

TEST(NamedItems, AnItemWithoutANameKeepsTheLastOne) {
  Page pg;
  GameLib& app = pg.app();
  game::msg_cmd_get(app, "FEQ=3,1:", 0, "&:,)");
  // This text has no "=", so FEQ stays as the name, while the values start afresh: 200 replaces
  // the 3 in the first entry and the count is 1 again.
  game::msg_cmd_get(app, "200#", 0, "#:,)");
  EXPECT_EQ(app.msg_cmd_str, "FEQ");
  EXPECT_EQ(app.msg_num_cnt, 1);
  EXPECT_EQ(app.msg_num[0], 200);
  EXPECT_EQ(app.str_end_cod, '#');
}

}  // namespace
