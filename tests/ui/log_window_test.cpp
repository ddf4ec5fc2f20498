// The conversation log window: what it shows of the log when the History
// key opens it, the speakers' colours, scrolling by keys within the log's
// length, and the keys that close it.
#include "ui/layers/log_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "data/tables/bust_tables.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "input/drag.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"
#include "script/message_log.h"
#include "support/text_rig.h"

namespace {

using test::rgb_of;

using game::GameLib;
using game::gameSystem;

// A line as drawn: its text, colour and where its first glyph is.
struct Shown {
  std::string text;
  int rgb;
  float x, y;
};

// A headless game with the real font, a log of `pages` pages (speaker "Rina"
// every other page), opened as the History key opens it.
struct LogWindow {
  explicit LogWindow(int pages = 0) : hp(options()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.screen_ofx = 0;
    app().ply_name_tbl[0] = "Rina";
    game::msg_rireki_init(g, app());
    for (int p = 0; p < pages; ++p) {
      app().save_now_scr_msg = {p % 2 == 0 ? "Rina" : "", "line" + std::to_string(p), "", ""};
      game::msg_rireki_set(g, app());
    }
    open();
  }
  static game::platform::HeadlessOptions options() { return test::sample_world_with_font(); }
  // What the History key does.
  void open() {
    GameLib& a = app();
    a.genCnt = 10;
    a.rireki_disp_flg = 1;
    a.itemIdx = 0;
    a.itemIdxSta = a.scr_keep_msg_idx > 16 ? (a.scr_keep_msg_idx - 17) * 32 : 0;
  }
  void fresh() { test::fresh_text_requests(gs()); }
  // The lines drawn by one draw, glyphs joined by their y.
  std::vector<Shown> draw() {
    fresh();
    game::log_window_draw(gs(), app());
    std::vector<Shown> out;
    const auto& d = gs().font_str_req_dict;
    float line_y = -1e9f;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (out.empty() || std::abs(p.y - line_y) > 8) {
        out.push_back({"", rgb_of(p.col), p.x, p.y});
        line_y = p.y;
      }
      out.back().text += p.str;
    }
    return out;
  }
  void step(int64_t trg, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::log_window_ctrl(gs(), app());
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }

  game::platform::HeadlessPlatform hp;
  game::Host host;
};

TEST(LogWindow, OpensOnTheLastLines) {
  // 30 pages: 15 with a speaker, 45 lines.
  LogWindow t(30);
  ASSERT_EQ(t.app().scr_keep_msg_idx, 45);
  const std::vector<Shown> lines = t.draw();
  ASSERT_EQ(lines.size(), 17u) << "a window of 17 lines";
  EXPECT_EQ(lines.back().text, "line29") << "the last line at the bottom";
  EXPECT_EQ(lines.front().text, t.app().scr_keep_msg[28]);
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_NEAR(lines[i].y - lines[i - 1].y, 32, 3) << i;  // glyph tops differ a little
}

TEST(LogWindow, SpeakersInTheirNameColourAndTextIndentedInWhite) {
  LogWindow t(2);  // Rina, line 0, line 1
  const std::vector<Shown> lines = t.draw();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "Rina");
  EXPECT_EQ(lines[0].rgb, game::chr_name_col[0]);
  EXPECT_EQ(lines[1].rgb, 0xFFFFFF);
  EXPECT_GT(lines[1].x, lines[0].x + 10) << "text lines stand in from the speaker";
  // A speaker who is not one of the coloured ones takes the others' colour.
  t.app().scr_keep_msg[0] = "Stranger";
  EXPECT_EQ(t.draw()[0].rgb, game::chr_name_col[game::kNameColours - 1]);
}

TEST(LogWindow, KeysScrollALineWithinTheLog) {
  const struct {
    const char* what;
    int32_t from;
    int64_t keys;
    int32_t to;
  } cases[] = {
      {"down at the end stays", 28 * 32, 0x8, 28 * 32},
      {"up a line", 28 * 32, 0x1, 27 * 32},
      {"up to the start", 32, 0x1, 0},
      {"up at the start stays", 0, 0x1, 0},
      {"down a line", 0, 0x8, 32},
      {"up from between lines goes to the line above", 40, 0x1, 32},
      {"a damaged position past the end", 99999, 0, 28 * 32},
      {"a damaged negative position", -70, 0, 0},
  };
  for (const auto& c : cases) {
    LogWindow t(30);  // 45 lines: at most 28 lines up
    t.app().itemIdxSta = c.from;
    t.step(0, c.keys);
    EXPECT_EQ(t.app().itemIdxSta, c.to) << c.what;
    EXPECT_EQ(t.app().rireki_disp_flg, 1) << c.what;
  }
}

TEST(LogWindow, ShortLogsDoNotScroll) {
  LogWindow t(4);  // 6 lines
  EXPECT_EQ(t.app().itemIdxSta, 0);
  t.step(0, 0x8);
  EXPECT_EQ(t.app().itemIdxSta, 0);
  EXPECT_EQ(t.draw().size(), 6u);
}

TEST(LogWindow, BackHistoryAndCancelCloseItSelectDoesNot) {
  const struct {
    const char* what;
    int64_t key;
    bool closes;
  } cases[] = {
      {"the back key", 0x100, true}, {"the History key again", 0x200, true},
      {"cancel", 0x800, true},       {"select", 0x400, false},
      {"nothing", 0, false},
  };
  for (const auto& c : cases) {
    LogWindow t(5);
    t.step(c.key);
    EXPECT_EQ(t.app().rireki_disp_flg, c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(t.app().sftKeyChg, c.closes ? 0 : 3) << c.what << ": soft key 1 reads Return while open";
  }
}

TEST(LogWindow, ClosedItNeitherDrawsNorActs) {
  LogWindow t(5);
  t.app().rireki_disp_flg = 0;
  t.app().itemIdxSta = 12345;
  t.step(0, 0x8);
  EXPECT_EQ(t.app().itemIdxSta, 12345);
  EXPECT_TRUE(t.draw().empty());
  EXPECT_EQ(t.gs().req_cnt, 0);
}

TEST(LogWindow, ItsDrawOffersTheWholeScreenToDragAndTap) {
  LogWindow t(5);
  t.draw();
  EXPECT_EQ(t.gs().drag_set_flg[0], 1);
  EXPECT_EQ(t.gs().drag_key_area_max[0], 1);
  EXPECT_EQ(t.gs().drag_area_wh[0], t.gs().screen_width);
  EXPECT_EQ(t.gs().drag_area_ht[0], 640);
}

}  // namespace
