// The world builder's sheets and the steps they brought: parts placed by
// hand or flowed in rows, the checks on them, block letters, outlines,
// offsets, ramps, includes, and the rectangle source written from sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"
#include "worldbuild/pictures.h"

namespace {

namespace fs = std::filesystem;
using worldbuild::Content;
using worldbuild::Image;
using worldbuild::ParseError;

// A failed parse is recorded with its line and message, but the test runs on and gets whatever the
// parser left in out. Callers index sheets[0] or pictures[0] with no check of their own, so the
// text given here has to be valid.
Content parse_ok(const std::string& text) {
  Content out;
  ParseError err;
  EXPECT_TRUE(worldbuild::parse_content(text, out, err)) << err.line << ": " << err.what;
  return out;
}

// Channel 3 of the four bytes at() points to; 0, 1 and 2 are red, green and blue, as the colour
// checks below read them.
int alpha(const Image& img, int x, int y) {
  return img.at(x, y)[3];
}

TEST(Sheets, MistakesNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* what;
  };
  // Lines count from 1, and what is a fragment to be found anywhere in the message. A sheet
  // without parts is blamed on its opening line, not its 'end'; a list cut in two ways is blamed
  // on the later sheet, with the earlier one's line in the message. The repeated cut 'a' only
  // touches the first at a corner, so the name alone is at fault there, and the two views overlap
  // yet are refused only for their name.
  const Case cases[] = {
      {"part a 0 0 1 1\n", 1, "'part' outside a sheet"},
      {"sheet 8x8 l s\n  part a 0 0 4 4\n  part b 2 2 4 4\n  end\nend\n", 3, "'part' inside a part"},
      {"sheet 8x8 l s\n  part a 0 0 4 4\n", 2, "'part' without 'end'"},
      {"sheet 8x8 l s\n  cut a 0 0 4 4\n  cut b 2 2 4 4\nend\n", 3, "part 'b' overlaps part 'a'"},
      {"sheet 8x8 l s\n  cut a 0 0 4 4\n  cut a 4 4 4 4\nend\n", 3, "part 'a' named twice"},
      {"sheet 8x8 l s\n  view a 0 0 4 4\n  view a 2 2 4 4\nend\n", 3, "part 'a' named twice"},
      {"sheet 8x8 l s\n  view a 6 0 4 4\nend\n", 2, "part 'a' runs off the sheet"},
      {"sheet 8x8 l s\n  view a 0 0 4\nend\n", 2, "'view' wants NAME X Y W H"},
      {"sheet 8x8 l s\n  cut a 6 0 4 4\nend\n", 2, "part 'a' runs off the sheet"},
      {"sheet 8x8 l s\n  part a 4 4\n  end\nend\n", 2, "no position and no flow"},
      {"sheet 8x8 l s\n  cut a 0 0 0 4\nend\n", 2, "bad size of part 'a'"},
      {"sheet 8x8 l s\n  part a auto 4\n    disc 1 1 1 ffffff\n  end\nend\n", 2, "needs a text step"},
      {"sheet 8x8 l s\nend\n", 1, "sheet without parts"},
      {"sheet 8x8 9l s\n  cut a 0 0 1 1\nend\n", 1, "bad list name '9l'"},
      {"sheet 8x8 l s\n  cut a 0 0 1 1\nend\nsheet 8x8 l t\n  cut a 0 0 2 1\nend\n", 4,
       "sheet cuts list 'l' unlike the sheet of line 1"},
      {"sheet 8x8 l s\n  part a 0 0 4 4\n    cut b 0 0 1 1\n  end\nend\n", 3, "'cut' inside a part"},
      {"picture 8x8 p\n  text 0 0 1 1 ffffff\nend\n", 2, "'text' wants"},
      {"picture 8x8 p\n  text 0 0 1 1 ffffff a~\nend\n", 2, "no letter for '~'"},
      {"picture 8x8 p\n  text 0 0 0 1 ffffff A\nend\n", 2, "cells must be above 0"},
      {"picture 8x8 p\n  outline 9 000000\nend\n", 2, "outline width"},
      {"picture 8x8 p\n  rect 0 0 1 1 ffffff/000000@5:5\nend\n", 2, "bad colour"},
      {"picture 8x8 p\n  glow 1 1 1 ffffff/000000\nend\n", 2, "bad colour"},
      {"picture 8x8 p\n  use g_$k\nend\n", 2, "unknown variable '$k'"},
      {"include other.txt\n", 1, "no files to read from"},
      {"picture 8x8 p\n  include other.txt\nend\n", 2, "'include' inside a block"},
  };
  // Each case gets a fresh Content and ParseError, so no line or message can carry over from the
  // case before. The checks are non-fatal, so one bad case does not hide the rest.
  for (const auto& c : cases) {
    Content out;
    ParseError err;
    EXPECT_FALSE(worldbuild::parse_content(c.text, out, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text << " -> " << err.what;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << c.text << " -> " << err.what;
  }
}

TEST(Sheets, PartsFlowInRowsAndTakeTheirVariantsInOrder) {
  // The flow starts at (1, 1), may reach x = 20 and leaves a gap of 2 between parts and between
  // rows. The sheet's own variants give two sheets, one for each value of l, while the part's
  // variants give four parts within each sheet.
  const Content c = parse_ok(
      "sheet 32x32 list_$l one_$l\n"
      "  variant l=a\n"
      "  variant l=b\n"
      "  cut fixed 20 20 5 5\n"
      "  flow 1 1 20 2\n"
      "  part p_$n 6 4\n"
      "    variant n=0\n"
      "    variant n=1\n"
      "    variant n=2\n"
      "    variant n=3\n"
      "  end\n"
      "  part tall 3 9\n"
      "  end\n"
      "end\n");
  ASSERT_EQ(c.sheets.size(), 2u);
  EXPECT_EQ(c.sheets[1].list, "list_b");
  EXPECT_EQ(c.sheets[1].names, std::vector<std::string>{"one_b"});
  // Parts stand in the order written, the fixed one first. p_1 starts at 1 + 6 + 2 = 9, and the
  // second row at 1 + 4 + 2 = 7. The part "tall" starts at 9 + 6 + 2 = 17 and ends at 17 + 3 = 20:
  // reaching the limit exactly still fits, so it stays in that row.
  const struct {
    const char* name;
    int x, y, w, h;
  } want[] = {{"fixed", 20, 20, 5, 5},
              {"p_0", 1, 1, 6, 4},
              {"p_1", 9, 1, 6, 4},
              // 17 + 6 passes 20: a new row under the tallest of the last.
              {"p_2", 1, 7, 6, 4},
              {"p_3", 9, 7, 6, 4},
              {"tall", 17, 7, 3, 9}};
  const auto& parts = c.sheets[0].parts;
  // Fatal, because the loop indexes want by the position in parts and a longer list would read
  // past its end.
  ASSERT_EQ(parts.size(), std::size(want));
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i].name, want[i].name);
    EXPECT_EQ((std::array<int, 4>{parts[i].x, parts[i].y, parts[i].w, parts[i].h}),
              (std::array<int, 4>{want[i].x, want[i].y, want[i].w, want[i].h}))
        << want[i].name;
  }
}

TEST(Sheets, ViewsCropOneDrawingWhileDrawnPartsStayApart) {
  // Two views over the sheet's own disc and over a drawn part, in the list
  // in order; a drawn part over a view is still refused by the other parts.
  const Content c = parse_ok(
      "sheet 16x16 l s\n"
      "  disc 6 6 5 ff0000\n"
      "  view wide 0 0 12 8\n"
      "  view face 2 2 8 8\n"
      "  part mark 12 12 4 4\n"
      "    rect 0 0 4 4 00ff00\n"
      "  end\n"
      "  view corner 10 10 6 6\n"
      "end\n");
  // Views and drawn parts share one list, so index 1 is the second view and index 3 the view
  // written after the drawn part.
  const auto& parts = c.sheets[0].parts;
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[1].name, "face");
  EXPECT_EQ((std::array<int, 4>{parts[3].x, parts[3].y, parts[3].w, parts[3].h}),
            (std::array<int, 4>{10, 10, 6, 6}));
  const Image img = worldbuild::draw_sheet(c.sheets[0]);
  // (6, 6) is the disc's centre and lies in both of the first two views. (13, 13) is pixel (1, 1)
  // of the part at (12, 12), and the view over it leaves the drawing as it is.
  EXPECT_GT(alpha(img, 6, 6), 200);    // the disc under the views
  EXPECT_GT(alpha(img, 13, 13), 200);  // the drawn part
  Content out;
  ParseError err;
  // The view covers the whole sheet and comes first, yet the message must name part 'a': it shares
  // pixel (1, 1) with part 'b', and the view does not count as an overlap.
  EXPECT_FALSE(worldbuild::parse_content(
      "sheet 8x8 l s\n  view v 0 0 8 8\n  part a 0 0 2 2\n    rect 0 0 1 1 ffffff\n  end\n"
      "  part b 1 1 2 2\n    rect 0 0 1 1 ffffff\n  end\nend\n",
      out, err));
  EXPECT_NE(err.what.find("part 'b' overlaps part 'a'"), std::string::npos) << err.what;
}

TEST(Sheets, AnAutoWidthHoldsItsTextWithEvenMargins) {
  // A letter's width is its cells times the cell width, with one empty cell between letters. "A_B"
  // is 5 + 1 + 3 + 1 + 5 = 15 cells, the underscore standing for a space; the last case is 11
  // cells of 1.5, so 16.5.
  const struct {
    const char* text;
    double cell;
    double width;  // of the letters alone
  } cases[] = {
      {"A", 2, 10},     // 5 cells
      {"AB", 2, 22},    // 5 + 1 + 5
      {"I", 1, 3},      // a narrow letter
      {"A_B", 1, 15},   // a space is 3 cells and its gap
      {"ガ", 1, 6.2},   // a voiced kana is wider by its mark
      {"ッ", 1, 3.75},  // a small one narrower
      {"アイ", 1.5, 16.5},
  };
  for (const auto& c : cases) {
    double w = 0;
    std::string why;
    ASSERT_TRUE(worldbuild::text_width(c.text, c.cell, w, why)) << c.text << ": " << why;
    EXPECT_DOUBLE_EQ(w, c.width) << c.text;
    const Content s = parse_ok("sheet 64x16 l s\n  flow 0 0 64 0\n  part a auto 16\n    text 3 2 " +
                               std::to_string(c.cell) + " 1 ffffff " + c.text + "\n  end\nend\n");
    // The text starts 3 pixels in, and the same margin is kept on the right, hence the 6. Part
    // widths are whole, so the sum is rounded up: 6 + 6.2 gives 13. The 1e-9 keeps a sum that
    // rounding error put just above a whole number from gaining a pixel.
    EXPECT_EQ(s.sheets[0].parts[0].w, static_cast<int>(std::ceil(6 + c.width - 1e-9))) << c.text;
  }
}

TEST(Sheets, LettersFillTheirCellsAndPartsKeepInsideTheirRectangles) {
  // "L" in 2x2 cells at (1, 1) of the part at (4, 0): its upright is column
  // 0 and its foot row 6.  The disc reaches far past the part and is cut.
  const Content c = parse_ok(
      "sheet 24x20 l s\n"
      "  part a 4 0 12 16\n"
      "    text 1 1 2 2 ff0000 L\n"
      "  end\n"
      "  part b 16 0 8 8\n"
      "    disc 4 4 30 00ff00\n"
      "  end\n"
      "end\n");
  const Image img = worldbuild::draw_sheet(c.sheets[0]);
  // The letter's corner is at (4 + 1, 0 + 1) = (5, 1). Its upright fills x 5 to 6, and its foot,
  // row 6, fills y 13 to 14 and x 5 to 14. So (7, 1) is just right of the upright and (14, 12)
  // just above the foot.
  const struct {
    int x, y, a;
  } cases[] = {
      {5, 1, 255},  {6, 12, 255}, {5, 14, 255}, {14, 14, 255},  // the letter
      {7, 1, 0},    {14, 12, 0},  {16, 14, 0},                  // beside it
      {20, 4, 255}, {23, 7, 255}, {20, 9, 0},   {3, 4, 0},      // the disc, cut to its part
  };
  for (const auto& k : cases) EXPECT_EQ(alpha(img, k.x, k.y), k.a) << k.x << ", " << k.y;
  // The disc is drawn after the letter and is wide enough to cover it. Red here shows that the cut
  // to part b kept the green off part a.
  EXPECT_EQ(img.at(5, 1)[0], 255);
}

TEST(Sheets, OutlineOffsetAndRampDrawWhereTheyShould) {
  // An offset replaces the one before it instead of adding to it: after "offset 0 0" the ramp
  // starts at (0, 10), not (5, 15).
  const Content c = parse_ok(
      "picture 20x20 p\n"
      "  offset 5 5\n"
      "  rect 0 0 4 4 ffffff\n"
      "  offset 0 0\n"
      "  outline 2 000000\n"
      "  rect 0 10 20 10 ff0000/0000ff\n"
      "  rect 0 0 2 2 ffffff/000000@0:20\n"
      "end\n");
  const Image img = worldbuild::draw_picture(c.pictures[0]);
  // Ramps are taken at pixel centres. The top row of the 10-row ramp is 0.5 / 10 = 0.05 of the
  // way, so red is 255 * 0.95 = 242 and blue 13. The fixed ramp runs over 20 rows although its
  // rect has 2, so row 1 is at 1.5 / 20 = 0.075, which gives 236.
  const struct {
    int x, y, r, g, b, a;
  } cases[] = {
      {6, 6, 255, 255, 255, 255},  // the rect, moved
      {4, 6, 0, 0, 0, 255},        // its outline, under and around it
      {3, 6, 0, 0, 0, 128},        // half way out
      {1, 6, 0, 0, 0, 0},          // beyond the outline
      {14, 3, 0, 0, 0, 0},         // far from it
      {0, 10, 242, 0, 13, 255},    // the ramp's top row
      {0, 19, 13, 0, 242, 255},    // its bottom row
      {0, 0, 249, 249, 249, 255},  // a fixed ramp over rows 0-20: its first row
      {1, 1, 236, 236, 236, 255},
  };
  for (const auto& k : cases) {
    const uint8_t* p = img.at(k.x, k.y);
    const int want[4] = {k.r, k.g, k.b, k.a};
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(p[i], want[i], 2) << "(" << k.x << ", " << k.y << ") channel " << i;
  }
}

TEST(Sheets, UseFillsAGroupsVariablesAndMayNameTheGroupByOne) {
  // $at gets its value from the sheet's variant, though that line comes after the part that uses
  // it. With k=red the first use resolves to dot_red with x=1. Each use sets the group's $x for
  // itself, so the second draws at 3.
  const Content c = parse_ok(
      "group dot_red\n  rect $x 0 1 1 ff0000\nend\n"
      "group dot_blue\n  rect $x 0 1 1 0000ff\nend\n"
      "sheet 4x1 l s\n"
      "  part p_$k 0 0 4 1\n"
      "    variant k=red\n"
      "    use dot_${k} x=$at\n"
      "    use dot_blue x=3\n"
      "  end\n"
      "  variant at=1\n"
      "end\n");
  // Each group draws a single pixel at its x, so columns 0 and 2 have to stay clear.
  const Image img = worldbuild::draw_sheet(c.sheets[0]);
  EXPECT_EQ(img.at(1, 0)[0], 255);
  EXPECT_EQ(img.at(3, 0)[2], 255);
  EXPECT_EQ(alpha(img, 0, 0), 0);
  EXPECT_EQ(alpha(img, 2, 0), 0);
}

TEST(Sheets, TheBuilderIncludesFilesBesideAndNamesTheirLines) {
  test::TempDir dir;
  test::write_file(dir / "pictures.txt", "picture 4x4 a\n  fill ffffff\nend\ninclude more.txt\n");
  test::write_file(dir / "more.txt", "sheet 6x2 l b\n  cut x 0 0 3 2\n  cut y 3 0 3 2\nend\n");
  std::ostringstream log;
  // Nothing here makes the "out" folder, so the builder has to create it. Picture a comes from the
  // main file and sheet b from the included one.
  ASSERT_TRUE(worldbuild::build_pictures(dir / "pictures.txt", dir / "out", log)) << log.str();
  EXPECT_TRUE(fs::exists(dir / "out" / "a.png"));
  EXPECT_TRUE(fs::exists(dir / "out" / "b.png"));

  const struct {
    const char* more;
    const char* log;
  } cases[] = {
      {"\n\nsheet 6x2 l b\n  cut x 0 0 9 2\nend\n", "worldbuild: more.txt:4: part 'x' runs off the sheet\n"},
      {"include ../secret.txt\n",
       "worldbuild: more.txt:1: cannot include '../secret.txt': only a file beside"},
      {"include more.txt\n", "worldbuild: more.txt:1: includes nested too deep\n"},
  };
  for (const auto& c : cases) {
    test::write_file(dir / "more.txt", c.more);
    std::ostringstream bad;
    EXPECT_FALSE(worldbuild::build_pictures(dir / "pictures.txt", dir / "out2", bad)) << c.more;
    // rfind with position 0 can match only at the very start, so this asks whether the log begins
    // with the wanted text.
    EXPECT_EQ(bad.str().rfind(c.log, 0), 0u) << bad.str();
  }
}

TEST(Sheets, TheRectangleSourceWritesEachListOnce) {
  const Content c = parse_ok(
      "sheet 8x4 two_ptn s_a\n  cut left 0 0 4 4\n  cut right 4 0 4 4\nend\n"
      "sheet 8x4 two_ptn s_b\n  cut left 0 0 4 4\n  cut right 4 0 4 4\nend\n"
      "sheet 2x2 one_ptn s_c\n  cut all 0 0 2 2\nend\n");
  const std::string src = worldbuild::pattern_rects_source(c.sheets, "content/x.txt");
  EXPECT_NE(src.find("//   content/x.txt\n"), std::string::npos);
  // The list, named after both its sheets, then a row a rectangle.
  std::vector<std::string> lines;
  std::istringstream in(src);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  const auto at = std::find(lines.begin(), lines.end(), "// s_a s_b (8x4)");
  ASSERT_NE(at, lines.end()) << src;
  // at[0] to at[4] are read below: the comment, the array's head, two rows and the closing brace.
  ASSERT_GE(std::distance(at, lines.end()), 5);
  // Four numbers a rectangle, so two rectangles make 8.
  EXPECT_EQ(at[1], "const std::array<int16_t, 8> two_ptn{");
  const struct {
    const char* values;
    const char* name;
  } rows[] = {{"    0, 0, 4, 4,", "// 0 left"}, {"    4, 0, 4, 4,", "// 1 right"}};
  for (int i = 0; i < 2; ++i) {
    const std::string& row = at[2 + i];
    // Only the start and the end of a row are checked, which leaves the spacing between the
    // numbers and the name free.
    EXPECT_EQ(row.rfind(rows[i].values, 0), 0u) << row;
    EXPECT_EQ(row.substr(row.size() - std::string(rows[i].name).size()), rows[i].name) << row;
  }
  EXPECT_EQ(at[4], "};");
  EXPECT_NE(src.find("const std::array<int16_t, 4> one_ptn{"), std::string::npos);
  // The first and last places found are the same, so the name occurs once although two sheets use
  // the list.
  EXPECT_EQ(src.find("two_ptn"), src.rfind("two_ptn"));
}

TEST(Sheets, TheRectangleSourceTakesTheListsOfSeveralFilesInOrder) {
  test::TempDir dir;
  test::write_file(dir / "a.txt", "sheet 4x2 a_ptn s_a\n  cut x 0 0 4 2\nend\n");
  test::write_file(dir / "b.txt", "sheet 2x2 b_ptn s_b\n  cut y 0 0 2 2\nend\n");
  std::ostringstream log;
  ASSERT_TRUE(
      worldbuild::build_pattern_rects({dir / "a.txt", dir / "b.txt"}, "a.txt, b.txt", dir / "rects.cpp", log))
      << log.str();
  const std::string src = test::read_file(dir / "rects.cpp");
  const size_t a = src.find("a_ptn{"), b = src.find("b_ptn{");
  // Both must be found before they are compared: npos is the largest size_t, so a missing b_ptn
  // would pass the order check.
  ASSERT_NE(a, std::string::npos) << src;
  ASSERT_NE(b, std::string::npos) << src;
  EXPECT_LT(a, b);
  // A mistake in the second file is named with its line.
  test::write_file(dir / "b.txt", "sheet 2x2 b_ptn s_b\n  cut y 0 0 3 2\nend\n");
  std::ostringstream bad;
  // a.txt is still valid, so the build gets as far as b.txt, whose lines are counted from 1 again.
  EXPECT_FALSE(worldbuild::build_pattern_rects({dir / "a.txt", dir / "b.txt"}, "x", dir / "r2.cpp", bad));
  EXPECT_EQ(bad.str().rfind("worldbuild: b.txt:2:", 0), 0u) << bad.str();
}

}  // namespace
