// The results screen: what each row shows of the play record, where, and
// the last row kept hidden until the game has been cleared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "state/save_map.h"
#include "support/text_rig.h"
#include "ui/result_rig.h"
#include "ui/screens/system_menu.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kClearMark = game::save_var::kClearMark;

// Every counter's words filled with their own numbers, so that a row that
// reads the wrong variable or the wrong number of words shows it.
void fill_counters(GameLib& a) {
  for (int v = 1000; v < 1110; ++v) a.scr_hensu[static_cast<size_t>(v)] = static_cast<int16_t>(v - 990);
}

TEST(ResultsScreen, EachRowShowsItsCounterWholeAsStored) {
  GameLib a;
  fill_counters(a);
  const auto two = [](int v) { return int64_t{v + 1 - 990} * 65536 + (v - 990); };
  const auto three = [](int v) {
    return (int64_t{v + 2 - 990} << 32) + (int64_t{v + 1 - 990} << 16) + (v - 990);
  };
  const int64_t want[] = {two(1097),  two(1099),  two(1085), two(1101), two(1103),  two(1011),
                          1013 - 990, 1010 - 990, two(1006), two(1008), 1105 - 990, three(1070)};
  for (int row = 0; row < 12; ++row) EXPECT_EQ(game::menu_rireki_value(a, row), want[row]) << row;
  EXPECT_EQ(game::menu_rireki_value(a, 12), 0);
  EXPECT_EQ(game::menu_rireki_value(a, -1), 0);
}

// The digits drawn on row `row`, read back left to right ("" none), and the
// x of the last one.
struct Number {
  std::string digits;
  int last_x = -1;
};
Number number_on_row(const std::vector<test::Sprite>& all, int row) {
  const int y = 130 + 36 * row + 3;
  std::vector<test::Sprite> d;
  for (const auto& s : all)
    if (s.ptn >= 131 && s.ptn <= 140 && s.y == y && s.x > 400) d.push_back(s);
  std::sort(d.begin(), d.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
  Number n;
  for (const auto& s : d) n.digits += static_cast<char>('0' + s.ptn - 131);
  if (!d.empty()) n.last_x = d.back().x;
  return n;
}

TEST(ResultsScreen, ValuesStandRightAlignedAtTheirRowsAndTheLastOnlyOnceCleared) {
  test::PatternRig r;
  auto& a = r.app();
  fill_counters(a);
  a.scr_hensu[1097] = 4321;
  a.scr_hensu[1098] = 0;
  a.scr_hensu[1013] = 0;  // at least one digit
  r.fresh();
  game::menu_rireki_draw(r.gs(), a);
  auto shown = r.sprites();
  EXPECT_EQ(number_on_row(shown, 0).digits, "4321");
  EXPECT_EQ(number_on_row(shown, 0).last_x, 714);
  EXPECT_EQ(number_on_row(shown, 6).digits, "0");
  EXPECT_EQ(number_on_row(shown, 8).digits, std::to_string(game::menu_rireki_value(a, 8))) << "no separators";
  EXPECT_EQ(number_on_row(shown, 11).digits, "") << "hidden before the clear";

  a.scr_hensu[kClearMark] = 1;
  r.fresh();
  game::menu_rireki_draw(r.gs(), a);
  shown = r.sprites();
  EXPECT_EQ(number_on_row(shown, 11).digits, std::to_string(game::menu_rireki_value(a, 11)));
  EXPECT_EQ(number_on_row(shown, 11).last_x, 714);
}

// The lines of text one draw shows: the title's glyphs, then each row's,
// by the line bottom their quads share (46 below the row's y; spaces left
// out).
struct Line {
  std::string text;
  float x;
  int row;
};

std::string without_spaces(std::string s) {
  std::erase(s, ' ');
  return s;
}

struct TextScreen {
  TextScreen() : hp(test::sample_world_with_font()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
    gs().screen_ofx = 0;
  }
  std::vector<Line> draw() {
    test::fresh_text_requests(gs());
    game::menu_rireki_draw(gs(), app());
    std::vector<Line> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (p.str == " ") continue;
      const int row = p.b < 100 ? -1 : static_cast<int>(std::lround((p.b - 176) / 36));
      if (out.empty() || out.back().row != row) out.push_back({"", p.x, row});
      out.back().text += p.str;
    }
    return out;
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

TEST(ResultsScreen, LabelsInTheirRowsAndTheLastHiddenUntilTheClearInBothLanguages) {
  struct Case {
    bool japan, cleared;
    const char* first;
    const char* last;
  } cases[] = {
      {false, false, "Total steps:", "???"},
      {false, true, "Total steps:", "Gazillion Challenge - Max damage:"},
      {true, false, "今までの歩数", "？？？？？？？？？"},
      {true, true, "今までの歩数", "億千万の胸ドキの記録"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    TextScreen t;
    t.gs().japan = c.japan;
    t.app().menu_title = c.japan ? "成　果" : "Result";
    t.app().scr_hensu[kClearMark] = c.cleared ? 1 : 0;
    const auto lines = t.draw();
    ASSERT_EQ(lines.size(), 13u) << "the title and twelve rows";
    EXPECT_EQ(lines[0].text, c.japan ? "成　果" : "Result");
    EXPECT_EQ(lines[1].text, without_spaces(c.first));
    EXPECT_EQ(lines[12].text, without_spaces(c.last));
    for (int row = 0; row < 12; ++row) {
      const Line& l = lines[static_cast<size_t>(row + 1)];
      EXPECT_NEAR(l.x, 232, 12) << row;  // a glyph's own left bearing
      EXPECT_EQ(l.row, row);
    }
  }
}

}  // namespace
