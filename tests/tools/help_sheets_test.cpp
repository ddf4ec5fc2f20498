// The help sheets of the sample world: every picture row a help line names
// must show something in the strip it cuts from its topic's sheet, in both
// languages.  A picture laid one strip off, or one that goes on past strip 29
// at the bottom of the left half in place of the top of the right half,
// leaves a named strip empty.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/texts/help_texts.h"
#include "support/test_support.h"
#include "worldbuild/pictures.h"

namespace {

// pictures.txt without its included files: the help sheets use none of
// their groups.
std::vector<worldbuild::Picture> sample_pictures(std::string& why) {
  std::string text = test::read_file(std::string(GAME_SOURCE_DIR) + "/content/sample/pictures.txt");
  std::string own;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + at, end - at);
    if (line.substr(0, 8) != "include ") own.append(line);
    own += '\n';
    at = end + 1;
  }
  std::vector<worldbuild::Picture> out;
  worldbuild::ParseError err;
  if (!worldbuild::parse_pictures(own, out, err)) why = std::to_string(err.line) + ": " + err.what;
  return out;
}

const worldbuild::Picture* picture_of(const std::vector<worldbuild::Picture>& pics, const std::string& name) {
  for (const auto& p : pics)
    for (const auto& n : p.names)
      if (n == name) return &p;
  return nullptr;
}

// The picture rows a page's lines name ("#NNN" at the start, repeatable).
std::vector<int> named_rows(game::HelpPage page) {
  std::vector<int> rows;
  for (std::string_view line : page)
    for (size_t i = 0; i + 4 <= line.size() && line[i] == '#'; i += 4) {
      int n = 0;
      for (size_t d = 1; d < 4; ++d) n = n * 10 + (line[i + d] - '0');
      rows.push_back(n);
    }
  return rows;
}

// Strip s: x 0 or 450, y 30 x (s mod 30), 450 x 30.  True when some pixel
// of it differs from the sheet's empty ground (its bottom-right corner).
bool strip_drawn(const worldbuild::Image& img, int s) {
  const uint8_t* ground = img.at(img.width - 1, img.height - 1);
  const int x0 = s < 30 ? 0 : 450, y0 = 30 * (s % 30);
  for (int y = y0; y < y0 + 30; ++y)
    for (int x = x0; x < x0 + 450; ++x) {
      const uint8_t* p = img.at(x, y);
      for (int c = 0; c < 4; ++c)
        if (p[c] != ground[c]) return true;
    }
  return false;
}

TEST(HelpSheets, EveryNamedRowShowsAPictureOnItsTopicsSheetInBothLanguages) {
  std::string why;
  const auto pics = sample_pictures(why);
  ASSERT_TRUE(why.empty()) << why;
  // Sheet 0 is one picture for both languages; sheets 1-3 have an English twin.
  const struct {
    int topic, sheet;
  } topics[] = {{0, 0}, {1, 1}, {2, 3}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}, {8, 3}};
  const char* names[2][4] = {{"set_004", "set_012", "set_013", "set_014"},
                             {"set_004", "eset_012", "eset_013", "eset_014"}};
  std::map<std::string, worldbuild::Image> drawn;
  for (int lang = 0; lang < 2; ++lang)
    for (const auto& t : topics) {
      const std::string name = names[lang][t.sheet];
      SCOPED_TRACE("topic " + std::to_string(t.topic) + " on " + name);
      const worldbuild::Picture* pic = picture_of(pics, name);
      ASSERT_NE(pic, nullptr);
      ASSERT_GE(pic->width, 900);
      ASSERT_GE(pic->height, 900);
      if (!drawn.count(name)) drawn[name] = worldbuild::draw_picture(*pic);
      const worldbuild::Image& img = drawn[name];
      const auto rows = named_rows((lang == 0 ? game::help : game::e_help)[static_cast<size_t>(t.topic)]);
      EXPECT_FALSE(rows.empty());
      for (int row : rows) {
        EXPECT_EQ(row / 60, t.sheet) << "row " << row;
        EXPECT_TRUE(strip_drawn(img, row % 60)) << "row " << row << " shows nothing";
      }
    }
}

}  // namespace
