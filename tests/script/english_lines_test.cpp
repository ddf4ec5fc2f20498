// The sample world's English messages against the message window: every line
// a page shows, measured in the real font at the window's English size, ends
// before the window's right margin.  Lines in curly quotes grow by the two
// full-width marks, so a long line must be broken where a player would read
// it whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "support/text_rig.h"

namespace {

namespace fs = std::filesystem;

// The window's lines start at x 30 and must end before its margin at 934.
constexpr int kTextX = 30, kMargin = 934;
constexpr int kWindowTextSize = 36;  // the English size is two less

struct Line {
  std::string where, text;
};

// The lines of every English text block of the scripts, as the page shows
// them: the codes between % marks taken out, the page commands and the
// choices (drawn in windows of their own) left out.
std::vector<Line> english_page_lines() {
  std::vector<Line> out;
  const std::regex codes("%[^%]*%");
  const fs::path dir = fs::path(GAME_SOURCE_DIR) / "content/sample/scripts";
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream in(e.path());
    std::string raw;
    bool text = false, en = false;
    for (int n = 1; std::getline(in, raw); ++n) {
      const size_t a = raw.find_first_not_of(' ');
      const std::string s = a == std::string::npos ? "" : raw.substr(a);
      if (s.rfind("text ", 0) == 0) {
        text = true, en = false;
      } else if (s == "end") {
        text = en = false;
      } else if (text && (s == "en:" || s == "ja:")) {
        en = s == "en:";
      } else if (en && !s.empty() && s[0] != '\\' && s[0] != '#') {
        out.push_back(
            {e.path().filename().string() + ":" + std::to_string(n), std::regex_replace(s, codes, "")});
      }
    }
  }
  return out;
}

TEST(EnglishMessages, EveryLineEndsInsideTheMessageWindow) {
  game::platform::HeadlessPlatform hp(test::sample_world_with_font());
  game::Host host(hp.platform());
  host.gs = std::make_unique<game::gameSystem>(host);
  game::gameSystem& g = *host.gs;
  g.japan = false;
  game::set_screen_size(g);
  game::g2d_init(g, g.screen_width, g.screen_height);
  g.screen_ofx = 0;
  game::setFont(g, g.app(), kWindowTextSize);

  const std::vector<Line> lines = english_page_lines();
  ASSERT_GT(lines.size(), 100u) << "the scripts' English lines";
  ASSERT_GT(game::str_getWidth(g, "“Welcome, traveller.”"), game::str_getWidth(g, "Welcome, traveller.") + 40)
      << "the font measures the curly marks";
  for (const Line& l : lines)
    EXPECT_LE(kTextX + game::str_getWidth(g, l.text), kMargin) << l.where << ": " << l.text;
}

}  // namespace
