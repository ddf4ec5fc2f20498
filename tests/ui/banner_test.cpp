// The map-name banner and the top notices: when a banner starts, its
// opening, holding and closing step by step with the widths of its bars,
// the letters flying out from the centre, and the notices' placement,
// brightness, delay and expiry into the conversation log.
#include "ui/layers/banner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "field/map/map_name.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"
#include "script/message_log.h"
#include "state/save_map.h"
#include "support/quads.h"
#include "support/text_rig.h"
#include "ui/cockpit.h"

namespace {

using test::rgb_of;

using game::GameLib;
using game::gameSystem;

// One drawn letter with its colour packed as 0xRRGGBB; the alpha is dropped.
struct Glyph {
  std::string ch;
  int rgb;
  float x, y;
};

// Top left corner and size in screen units, with alpha from 0 to 255.
struct Rect {
  float x, y, w, h;
  int rgb, alpha;
};

// A headless game with the real font and layer 1 open, on a map with
// characters, every notice slot free and the log empty.
struct Banner {
  // The order matters: the screen size must be known before g2d_init takes it. A zero screen_ofx
  // lets the tests state plain screen positions. Three characters let the banner run, since with
  // none it stands still, and a last place of -1 makes the first check see a new place.
  explicit Banner(bool japan = true) : hp(options()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    g.japan = japan;
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.screen_ofx = 0;
    fresh();
    game::setFont(g, app(), 26);
    app().eveChrCnt = 3;
    app().map_name_idx = -1;
    // 9999 in a slot's first field marks it free.
    for (auto& s : app().top_msg_tbl) s[0] = 9999;
    app().top_msg_tbl_cnt = 0;
    game::msg_rireki_init(g, app());
  }
  static game::platform::HeadlessOptions options() { return test::sample_world_with_font(); }
  void fresh() { test::fresh_text_requests(gs()); }
  // The glyphs drawn since the last fresh(), black outline copies left out.
  std::vector<Glyph> faces() {
    std::vector<Glyph> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      // Colour 0 is what tells an outline copy from a face, so a face drawn in pure black would be
      // dropped as well. Tests that read the name therefore set map_disp_col to white first.
      if (rgb_of(p.col) != 0) out.push_back({p.str, rgb_of(p.col), p.x, p.y});
    }
    return out;
  }
  // The plain rectangles drawn since the last fresh() (glyphs left out).
  std::vector<Rect> rects() {
    std::vector<Rect> out;
    const gameSystem& g = gs();
    for (int i = 0; i < g.req_cnt; ++i) {
      // Glyphs are requests too, and the text dictionary is keyed by request number, which is how
      // they are told apart.
      if (g.font_str_req_dict.contains(i) || g.req_vcnt[i] < 4) continue;
      const test::Box b = test::request_box(g, i);
      const auto& c = g.req_col[static_cast<size_t>(i)][0];
      // The first corner's colour stands for the whole rectangle; its alpha is a fraction, so 1.0
      // becomes 255.
      out.push_back({b.l, b.t, b.w(), b.h(), rgb_of(c), static_cast<int>(std::lround(c.a * 255))});
    }
    return out;
  }
  // One step of the banner with a fresh list.
  void step() {
    fresh();
    // Cleared before each step, so a 1 afterwards was set by this very step.
    app().map_rewrite_flg = 0;
    game::map_name_ctrl(gs(), app());
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }

  // hp has to be declared before host: members are built in this order, and host takes its
  // platform from hp.
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

// ------------------------------------------------------------ start check

TEST(MapNameCheck, StartsOnlyForANewNamedPlace) {
  const struct {
    const char* what;
    int32_t last, idx;
    int8_t cancel;
    int8_t pha;
  } cases[] = {
      {"a first place", -1, 5, 0, 1},        {"another place", 4, 5, 0, 1},
      {"the same place again", 5, 5, 0, 0},  {"the first world map", 4, 0, 0, 0},
      {"the second world map", 4, 33, 0, 0}, {"a negative index", 4, -2, 0, 0},
      {"a cancelled check", 4, 5, 1, 0},
  };
  for (const auto& c : cases) {
    Banner t;
    GameLib& a = t.app();
    a.map_name_idx = c.last;
    a.map_name_cancel = c.cancel;
    a.map_name_pha = 3;  // a banner still running from before
    game::map_name_chk(t.gs(), a, c.idx);
    EXPECT_EQ(a.map_name_pha, c.pha) << c.what;
    EXPECT_EQ(a.map_name_idx, c.idx) << c.what;
    EXPECT_EQ(a.map_name_cancel, 0) << c.what;
  }
}

TEST(MapNameCheck, AStartedBannerBeginsNarrowDarkAndUnseen) {
  Banner t;
  GameLib& a = t.app();
  // Colour and opacity start bright here so that the zeros below prove a reset.
  a.map_disp_col = 0xFFFFFF;
  a.map_name_alpha = 100;
  game::map_name_chk(t.gs(), a, 7);
  EXPECT_EQ(a.map_name_cnt, 48);
  // The width starts at 79 and grows by 30 a step, so the first drawn step shows 109.
  EXPECT_EQ(a.map_name_x, 79);
  EXPECT_EQ(a.map_name_pos_x, 480);
  EXPECT_EQ(a.map_name_y, 226);
  EXPECT_EQ(a.map_disp_col_time, 0);
  EXPECT_EQ(a.map_disp_col, 0);
  EXPECT_EQ(a.map_name_alpha, 0);
}

// ------------------------------------------------------------ the banner

TEST(MapNameBanner, OpensHoldsAndClosesStepByStep) {
  struct Seen {
    int step;
    int pha, cnt, width, alpha, col;
  };
  // Step n is the n-th step after the start.
  const Seen want[] = {
      {1, 1, 47, 109, 10, 0x000000},  // opening: the bars widen, the name brightens
      {2, 1, 46, 139, 20, 0x121212},   {10, 1, 38, 379, 100, 0xA2A2A2},
      {14, 1, 34, 480, 100, 0xEAEAEA},                                   // full width reached
      {15, 1, 33, 480, 100, 0xFCFCFC}, {16, 2, 33, 480, 100, 0xFFFFFF},  // holding in white
      {36, 2, 13, 480, 100, 0xFFFFFF}, {37, 3, 13, 480, 100, 0xFFFFFF},  // closing
      {38, 3, 12, 450, 100, 0xFCFCFC}, {40, 3, 10, 390, 100, 0xD8D8D8},
      {41, 3, 9, 360, 90, 0xC6C6C6},                                  // the bars fade from counter 10 down
      {51, 3, -1, 60, 0, 0x121212},    {52, 0, -1, 60, 0, 0x000000},  // gone
  };
  Banner t;
  GameLib& a = t.app();
  game::map_name_chk(t.gs(), a, 7);
  // Index of the next row to compare. Steps between rows run unchecked, so the rows must stay in
  // rising order.
  size_t next = 0;
  for (int step = 1; step <= 60 && next < std::size(want); ++step) {
    t.step();
    const Seen& w = want[next];
    if (step != w.step) continue;
    ++next;
    EXPECT_EQ(a.map_name_pha, w.pha) << "step " << step;
    EXPECT_EQ(a.map_name_cnt, w.cnt) << "step " << step;
    EXPECT_EQ(a.map_name_x, w.width) << "step " << step;
    EXPECT_EQ(a.map_name_alpha, w.alpha) << "step " << step;
    EXPECT_EQ(a.map_disp_col, w.col) << "step " << step;
    EXPECT_EQ(a.map_rewrite_flg, w.pha == 0 ? 0 : 1) << "drawn steps ask for the map; step " << step;
  }
  // Without this, a row that the loop never reached would go unnoticed.
  EXPECT_EQ(next, std::size(want));
}

// Each bar is drawn as two halves that meet at x 480, so a width of 480 covers 240 to 720. The
// lower bar lies 36 below the upper one, and each shadow 2 below its bar. All white halves come
// before the black ones.
TEST(MapNameBanner, BarsAreCentredWithShadowsAtTheirOpacity) {
  Banner t;
  GameLib& a = t.app();
  game::map_name_chk(t.gs(), a, 7);
  for (int i = 0; i < 16; ++i) t.step();  // holding: full width, opaque
  std::vector<Rect> bars;
  for (const Rect& r : t.rects())
    if (r.h == 2) bars.push_back(r);
  // Columns are x, y, width, height and colour. A float holds whole numbers up to 2^24 exactly, so
  // 0xFFFFFF survives the cast back to int.
  const std::vector<std::vector<float>> want = {
      {240, 226, 240, 2, 0xFFFFFF}, {480, 226, 240, 2, 0xFFFFFF}, {240, 262, 240, 2, 0xFFFFFF},
      {480, 262, 240, 2, 0xFFFFFF}, {240, 228, 240, 2, 0x000000}, {480, 228, 240, 2, 0x000000},
      {240, 264, 240, 2, 0x000000}, {480, 264, 240, 2, 0x000000},
  };
  ASSERT_EQ(bars.size(), want.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(bars[i].x, want[i][0]) << i;
    EXPECT_EQ(bars[i].y, want[i][1]) << i;
    EXPECT_EQ(bars[i].w, want[i][2]) << i;
    EXPECT_EQ(bars[i].rgb, static_cast<int>(want[i][4])) << i;
    EXPECT_EQ(bars[i].alpha, 255) << i;
  }
}

// The flag works as a countdown, not as on or off. Each held step takes one from it and draws
// nothing, even the step that brings it to 0; with 5, the counter first moves on the sixth step.
TEST(MapNameBanner, HeldBackByFlag74ItStartsThatManyStepsLater) {
  Banner t;
  GameLib& a = t.app();
  game::map_name_chk(t.gs(), a, 7);
  a.scr_flg[game::save_flag::kMapNameBanner] = 5;
  for (int i = 0; i < 5; ++i) {
    t.step();
    EXPECT_EQ(a.map_name_cnt, 48) << i;
    EXPECT_EQ(a.map_rewrite_flg, 0) << "not drawn while held; " << i;
    EXPECT_TRUE(t.rects().empty()) << i;
  }
  EXPECT_EQ(a.scr_flg[game::save_flag::kMapNameBanner], 0);
  t.step();
  EXPECT_EQ(a.map_name_cnt, 47);
  EXPECT_EQ(a.map_rewrite_flg, 1);
}

// Without characters the step neither counts nor draws. An unknown phase such as 9 has no
// transition, so phase and counter stay put, but the bars are still drawn and the map is still
// asked for.
TEST(MapNameBanner, NothingWithoutFieldCharactersAndOddStatesDrawAsTheyAre) {
  {
    Banner t;
    game::map_name_chk(t.gs(), t.app(), 7);
    t.app().eveChrCnt = 0;
    t.step();
    EXPECT_EQ(t.app().map_name_cnt, 48);
    EXPECT_EQ(t.app().map_rewrite_flg, 0);
  }
  {
    Banner t;
    game::map_name_chk(t.gs(), t.app(), 7);
    t.app().map_name_pha = 9;
    t.step();
    EXPECT_EQ(t.app().map_name_pha, 9);
    EXPECT_EQ(t.app().map_name_cnt, 48);
    EXPECT_EQ(t.app().map_rewrite_flg, 1);
    EXPECT_FALSE(t.rects().empty());
  }
}

// ------------------------------------------------------------ the name

// The faces' centres less the screen centre, each letter measured by drawing
// it alone at x 480 with the same drawer.
std::vector<float> offsets_from_centre(Banner& t, const std::vector<Glyph>& faces) {
  // Both positions contain the letter's own placement, so subtracting them leaves just its
  // distance from the centre. The caller must have collected its faces beforehand, because fresh()
  // empties the list for every letter.
  std::vector<float> out;
  for (const Glyph& g : faces) {
    t.fresh();
    game::drawString_sub(t.gs(), t.app(), g.ch, 480, 230, 5);
    const std::vector<Glyph> ref = t.faces();
    // A letter that draws no face gives a huge offset, so the comparison fails instead of reading
    // an empty list.
    out.push_back(ref.empty() ? 1e9f : g.x - ref.back().x);
  }
  return out;
}

// The spread is the gap between neighbouring letters. Letter i of nine sits at (i - 4) * spread,
// so at spread 7 the "l" at index 1 is at -21. The space takes a place like any letter, and the
// middle one is drawn last, at 0.
TEST(MapName, EnglishLettersFlyOutFromTheCentreInPairsFromBothEnds) {
  // "Old Lodge": nine letters, 14 apart at full spread.
  const struct {
    int16_t spread;
    std::vector<float> want;  // in drawing order: O e l g d d (space) o L
  } cases[] = {
      {14, {-56, 56, -42, 42, -28, 28, -14, 14, 0}},
      {7, {-28, 28, -21, 21, -14, 14, -7, 7, 0}},
      {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Banner t(false);
    GameLib& a = t.app();
    // The name is drawn only while the counter is above 0. Calling the drawer directly lets the
    // test pick a spread without running the steps.
    a.map_name_cnt = 20;
    a.map_disp_col = 0xFFFFFF;
    a.map_disp_col_time = c.spread;
    t.fresh();
    game::map_name_draw(t.gs(), a, 6, 480, 0, 226);
    std::vector<Glyph> faces = t.faces();
    std::string order;
    for (const Glyph& g : faces) order += g.ch;
    EXPECT_EQ(order, "Oelgdd oL") << c.spread;
    std::vector<float> got = offsets_from_centre(t, faces);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.want[i], 0.01) << c.spread << " letter " << i;
  }
}

// The drawing order reveals which path was taken: reading order for the whole string, ends first
// for single letters.
TEST(MapName, JapaneseAtFullSpreadIsOneCentredString) {
  Banner t;
  GameLib& a = t.app();
  a.map_name_cnt = 20;
  a.map_disp_col = 0xFFFFFF;
  a.map_disp_col_time = 14;
  game::map_name_draw(t.gs(), a, 2, 480, 0, 226);  // "オルクス村"
  std::string shown;
  for (const Glyph& g : t.faces()) shown += g.ch;
  EXPECT_EQ(shown, "オルクス村");
  // Mid-spread the same name goes letter by letter, the middle one last.
  t.fresh();
  a.map_disp_col_time = 5;
  game::map_name_draw(t.gs(), a, 2, 480, 0, 226);
  const std::vector<Glyph> faces = t.faces();
  shown.clear();
  for (const Glyph& g : faces) shown += g.ch;
  EXPECT_EQ(shown, "オ村ルスク");
  EXPECT_NEAR(offsets_from_centre(t, faces).back(), 0, 0.01) << "the middle letter stays at the centre";
}

// White at full opacity rules out a name that is there but black. The 8 rectangles are two bars of
// two halves each, plus their shadows.
TEST(MapName, OnlyTheBarsOnceTheCounterRunsOutOrForAnUnknownName) {
  const struct {
    const char* what;
    int8_t cnt;
    int32_t idx;
  } cases[] = {{"counter 0", 0, 6},
               {"counter below 0", -1, 6},
               {"index past the table", 20, 400},
               {"negative index", 20, -5}};
  for (const auto& c : cases) {
    Banner t;
    t.app().map_name_cnt = c.cnt;
    t.app().map_disp_col = 0xFFFFFF;
    t.app().map_name_alpha = 100;
    game::map_name_draw(t.gs(), t.app(), c.idx, 480, 0, 226);
    EXPECT_TRUE(t.faces().empty()) << c.what;
    EXPECT_EQ(t.rects().size(), 8u) << c.what;
  }
}

// ------------------------------------------------------------ top notices

struct Notice : Banner {
  // A notice in slot `slot` at (x, y) in colour `col` for `steps` after
  // `delay`.
  void place(size_t slot, int16_t x, int16_t y, int16_t col, int16_t flags, int16_t delay, int16_t steps,
             const std::string& text) {
    // Field by field: position, text index, colour, flags, delay, and the duration twice. The text
    // index equals the slot, so each notice shows its own text unless a test overwrites field 2.
    app().top_msg_tbl[slot] = {x, y, static_cast<int16_t>(slot), col, flags, delay, steps, steps};
    app().top_msg[slot] = text;
    // Counts the slots in use; expiry takes it back down.
    ++app().top_msg_tbl_cnt;
  }
  void run() {
    fresh();
    game::top_msg_draw(gs(), app());
  }
};

// Brightness follows the distance to the nearer end, in groups of three steps: 33 percent, then
// 66, then full. With 8 steps, step 3 has three before it and gets 66, while step 5 has only two
// after it and gets 33.
TEST(TopNotice, BrightensAndDimsAtItsEnds) {
  // Percent of the colour by step for notices of 14 and of 6 steps.
  const struct {
    int16_t steps;
    std::vector<int> percent;
  } cases[] = {
      {14, {33, 33, 33, 66, 66, 66, 100, 100, 66, 66, 66, 33, 33, 33}},
      {6, {33, 33, 33, 33, 33, 33}},  // never full
      {8, {33, 33, 33, 66, 66, 33, 33, 33}},
  };
  for (const auto& c : cases) {
    Notice t;
    t.place(0, 100, 50, 1, 0, 0, c.steps, "Got it");
    for (size_t i = 0; i < c.percent.size(); ++i) {
      t.run();
      const std::vector<Glyph> faces = t.faces();
      ASSERT_FALSE(faces.empty()) << c.steps << " step " << i;
      // Whole-number division as in the drawn colour: 33 percent of 255 gives 84 and 66 percent
      // gives 168. Yellow has equal red and green and no blue.
      const int r = 255 * c.percent[i] / 100;
      EXPECT_EQ(faces[0].rgb, r << 16 | r << 8) << c.steps << " step " << i << ": yellow at " << c.percent[i];
    }
  }
}

// A notice of two steps is logged and freed on its second run. It is logged with name index -1,
// and the kept name and page buffers, filled here beforehand, are emptied. not_key_zero_cnt_time
// is 3 while the notice is up and 300 once it has gone.
TEST(TopNotice, ExpiresIntoTheLogAsOneLineAndFreesItsSlot) {
  Notice t;
  GameLib& a = t.app();
  t.place(3, 100, 50, 0, 0, 0, 2, "A door opened.");
  a.keep_scr_name = "Rina";
  a.now_scr_msg[1] = "shown";
  t.run();
  EXPECT_EQ(a.scr_keep_msg_idx, 0) << "still up";
  EXPECT_EQ(t.gs().not_key_zero_cnt_time, 3);
  t.run();
  EXPECT_EQ(a.scr_keep_msg_idx, 1);
  EXPECT_EQ(a.scr_keep_msg[0], "A door opened.");
  EXPECT_EQ(a.scr_keep_name_idx[0], -1);
  EXPECT_EQ(a.keep_scr_name, "");
  for (const std::string& line : a.save_now_scr_msg) EXPECT_EQ(line, "");
  EXPECT_EQ(a.now_scr_msg[1], "") << "the page buffers are emptied";
  EXPECT_EQ(a.top_msg_tbl[3][0], 9999);
  EXPECT_EQ(a.top_msg[3], "");
  EXPECT_EQ(a.top_msg_tbl_cnt, 0);
  EXPECT_EQ(t.gs().not_key_zero_cnt_time, 300);
  EXPECT_EQ(t.gs().key_zero_cnt_time, 0);
}

// Flag 1 centres the text on x and flag 2 drops the outline. With the outline, each of the two
// letters has four black copies, so 8 requests remain besides the faces.
TEST(TopNotice, PlacedWhereTheTextSaysAtSize36) {
  const struct {
    const char* what;
    int16_t flags;
    int outline_copies;  // black copies under the face, in Japanese
  } cases[] = {{"outlined", 0, 4}, {"centred", 1, 4}, {"no outline", 2, 0}};
  for (const auto& c : cases) {
    Notice t;
    t.place(0, 300, 80, 0, c.flags, 0, 10, "ab");
    t.run();
    const std::vector<Glyph> faces = t.faces();
    ASSERT_EQ(faces.size(), 2u) << c.what;
    const int all = t.gs().font_str_req_dict.size();
    EXPECT_EQ(all - 2, c.outline_copies * 2) << c.what;
    if (c.flags == 1) {
      EXPECT_LT(faces[0].x, 300) << c.what << ": centred on x";
      EXPECT_GT(faces[1].x, 290) << c.what;
    } else {
      EXPECT_NEAR(faces[0].x, 300, 4) << c.what << ": from x";
    }
    // 26 is the size the fixture set, so the notice's own size does not leak into later text.
    EXPECT_EQ(t.gs().font_size, 26) << "the size is put back";
  }
}

// The band spans the full 960 width, from 4 above the notice's y of 80 to 40 below it. Its opacity
// follows the notice's brightness: 0x60 is 96, 33 percent of that is 31 = 0x1F and 66 percent is
// 63 = 0x3F.
TEST(TopNotice, Flag179PutsADarkBandBehindIt) {
  for (const int8_t flag : {int8_t{0}, int8_t{1}}) {
    Notice t;
    t.app().scr_flg[game::save_flag::kTopNotice] = flag;
    t.place(0, 300, 80, 0, 0, 0, 14, "ab");
    std::vector<int> alphas;
    for (int i = 0; i < 7; ++i) {
      t.run();
      for (const Rect& r : t.rects()) {
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 76);
        EXPECT_EQ(r.w, 960);
        EXPECT_EQ(r.h, 44);
        EXPECT_EQ(r.rgb, 0);
        alphas.push_back(r.alpha);
      }
    }
    if (flag == 0) {
      EXPECT_TRUE(alphas.empty());
    } else {
      // Seven values for seven runs also show that a single band is drawn each time.
      EXPECT_EQ(alphas, (std::vector<int>{0x1F, 0x1F, 0x1F, 0x3F, 0x3F, 0x3F, 0x60}));
    }
  }
}

// The last step both draws the notice and frees its slot, so a delay of 2 and 3 steps take 5 runs,
// 3 of them drawn. A bad text index still runs its full duration, which keeps the slot from
// staying taken.
TEST(TopNotice, DelayDurationAndDamagedSlots) {
  const struct {
    const char* what;
    int16_t text, delay, steps;
    int runs_drawn;      // runs in which the notice is drawn
    int runs_to_expire;  // runs until its slot is free
    int logged;          // lines it leaves in the log
  } cases[] = {
      {"a delay of two", 5, 2, 3, 3, 5, 1},
      {"duration 0: logged at once, never drawn", 5, 0, 0, 0, 1, 1},
      {"a negative duration ends as 0 does", 5, 0, -4, 0, 1, 1},
      {"a text index past the texts: nothing to show or log", 40, 0, 2, 0, 2, 0},
      {"a negative text index", -1, 0, 2, 0, 2, 0},
  };
  for (const auto& c : cases) {
    Notice t;
    GameLib& a = t.app();
    t.place(5, 300, 80, 0, 0, c.delay, c.steps, "ab");
    a.top_msg_tbl[5][2] = c.text;  // the slot's own text is 5
    int drawn = 0, runs = 0;
    // The limit of 20 ends the loop if a slot is never freed; the count then fails the check
    // below.
    while (a.top_msg_tbl[5][0] != 9999 && runs < 20) {
      t.run();
      ++runs;
      if (!t.faces().empty()) ++drawn;
    }
    EXPECT_EQ(drawn, c.runs_drawn) << c.what;
    EXPECT_EQ(runs, c.runs_to_expire) << c.what;
    EXPECT_EQ(a.scr_keep_msg_idx, c.logged) << c.what;
    EXPECT_EQ(a.top_msg_tbl_cnt, 0) << c.what;
  }
}

// Earlier runs are dimmed, so white would show as grey; the seventh of 14 is the first at full
// colour.
TEST(TopNotice, AColourIndexOutsideTheTableIsWhite) {
  for (const int16_t col : {int16_t{6}, int16_t{-1}, int16_t{999}}) {
    Notice t;
    t.place(0, 300, 80, col, 0, 0, 14, "ab");
    for (int i = 0; i < 7; ++i) t.run();  // the first full-bright step
    ASSERT_FALSE(t.faces().empty());
    EXPECT_EQ(t.faces()[0].rgb, 0xFFFFFF) << col;
  }
}

// The first field alone decides: the delay of a free slot is not counted down, and a count that
// disagrees with the slots is left as it stands.
TEST(TopNotice, FreeSlotsAreLeftAlone) {
  Notice t;
  t.app().top_msg_tbl_cnt = 1;  // counted, but every slot is free
  t.app().top_msg_tbl[2][5] = 4;
  t.run();
  EXPECT_TRUE(t.faces().empty());
  EXPECT_EQ(t.app().top_msg_tbl[2][5], 4);
  EXPECT_EQ(t.app().top_msg_tbl_cnt, 1);
}

// ------------------------------------------------------------ pad fading

TEST(PadFading, AHeldDirectionLetsThePadFadeAndNoneMakesItOpaqueAtOnce) {
  const struct {
    int32_t key_deg;
    int8_t wait, alpha;
  } cases[] = {{-1, 40, 100}, {90, 0, 55}, {0, 0, 55}};
  for (const auto& c : cases) {
    Banner t;
    t.gs().shared_data->key_deg = c.key_deg;
    t.app().cock_half_wait = 17;
    t.app().cock_draw_alpha = 55;
    game::cock_half_wait_init(t.gs(), t.app());
    EXPECT_EQ(t.app().cock_half_wait, c.wait) << c.key_deg;
    EXPECT_EQ(t.app().cock_draw_alpha, c.alpha) << c.key_deg;
  }
}

}  // namespace
