// The world builder's pictures: the description is read strictly, shapes land
// where they are written, and the sample world gets every picture it needs.
#include "worldbuild/pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using worldbuild::Image;
using worldbuild::ParseError;
using worldbuild::Picture;

std::vector<Picture> parse_ok(const std::string& text) {
  std::vector<Picture> out;
  ParseError err;
  EXPECT_TRUE(worldbuild::parse_pictures(text, out, err)) << err.line << ": " << err.what;
  return out;
}

// Width and height from a PNG's header, or 0x0 when it is not one.
struct PngHead {
  int w = 0, h = 0, depth = 0, colour = 0;
};
PngHead png_head(const std::string& bytes) {
  PngHead head;
  if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return head;
  auto be32 = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
  };
  head.w = be32(16);
  head.h = be32(20);
  head.depth = static_cast<uint8_t>(bytes[24]);
  head.colour = static_cast<uint8_t>(bytes[25]);
  return head;
}

TEST(Pictures, ParseErrorsNameTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* what;
  };
  const Case cases[] = {
      {"disc 1 2 3 ffffff\n", 1, "outside a picture"},
      {"# note\n\npicture 8x8 a\n  disc 1 2 ffffff\nend\n", 4, "'disc' wants CX CY R COLOUR"},
      {"picture 8x8 a\n  blob 1\nend\n", 2, "unknown drawing step 'blob'"},
      {"picture 8x8 a\n  fill 12345g\nend\n", 2, "bad colour '12345g'"},
      {"picture 8x8 a\n  rect 0 0 wide 1 ffffff\nend\n", 2, "bad number 'wide'"},
      {"picture 8x8 a\n  vgradient 0 000000 5 ffffff 3 000000\nend\n", 2, "backwards"},
      {"picture 8x8 a\n  poly ffffff 0 0 4 4\nend\n", 2, "'poly' wants"},
      {"\npicture 8x0 a\nend\n", 2, "bad size '8x0'"},
      {"picture 8x8 a/../b\nend\n", 1, "bad resource name"},
      {"picture 8x8 a\nend\npicture 8x8 a\nend\n", 3, "'a' drawn twice"},
      {"picture 8x8 a\n  fill ffffff\n", 1, "'picture' without 'end'"},
      {"picture 8x8 a\npicture 8x8 b\nend\n", 2, "inside another block"},
      {"end\n", 1, "'end' without"},
      {"picture 8x8 a\n  use nothing\nend\n", 2, "unknown group 'nothing'"},
      {"picture 8x8 k_$d\n  variant d=1\n  disc $r 1 1 ffffff\nend\n", 3, "unknown variable '$r'"},
      {"picture 8x8 k\n  variant d=1\n  variant d=2\nend\n", 1, "'k' drawn twice"},
      {"variant d=1\n", 1, "'variant' outside a picture"},
      // A mistake inside a group is reported where the group says it.
      {"group g\n  disc 0 0 1 zz\nend\npicture 8x8 a\n  use g\nend\n", 2, "bad colour 'zz'"},
  };
  for (const auto& c : cases) {
    std::vector<Picture> out;
    ParseError err;
    EXPECT_FALSE(worldbuild::parse_pictures(c.text, out, err)) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << c.text << " -> " << err.what;
  }
}

TEST(Pictures, BuilderReportsTheFileAndLine) {
  test::TempDir dir;
  test::write_file(dir / "pictures.txt", "picture 4x4 a\n  fill ffffff\n  disc 1 1\nend\n");
  std::ostringstream log;
  EXPECT_FALSE(worldbuild::build_pictures(dir / "pictures.txt", dir / "out", log));
  EXPECT_EQ(log.str(), "worldbuild: pictures.txt:3: 'disc' wants CX CY R COLOUR\n");
  EXPECT_FALSE(fs::exists(dir / "out" / "a.png"));
}

TEST(Pictures, GradientAndDiscLandWhereTheyShould) {
  // A grey ramp down the picture, a red disc of radius 5 at (30, 10), and a
  // half-clear green disc on its own.
  const auto pics = parse_ok(
      "picture 40x20 ramp\n  vgradient 0 000000 20 ffffff\n  disc 30 10 5 ff0000\nend\n"
      "picture 10x10 clear\n  disc 5 5 3 00ff0080\nend\n");
  ASSERT_EQ(pics.size(), 2u);
  const Image ramp = worldbuild::draw_picture(pics[0]);
  const Image clear = worldbuild::draw_picture(pics[1]);
  struct Case {
    const Image* img;
    int x, y;
    int r, g, b, a;
  };
  const Case cases[] = {
      {&ramp, 5, 0, 6, 6, 6, 255},  // the ramp at each row's middle
      {&ramp, 5, 10, 134, 134, 134, 255},  {&ramp, 5, 19, 249, 249, 249, 255},
      {&ramp, 30, 10, 255, 0, 0, 255},                                           // inside the disc
      {&ramp, 27, 7, 255, 0, 0, 255},      {&ramp, 30, 16, 210, 210, 210, 255},  // just below it
      {&ramp, 34, 12, 193, 103, 103, 255},                                       // its edge, a third covered
      {&clear, 5, 5, 0, 255, 0, 128},      {&clear, 0, 0, 0, 0, 0, 0},
      {&clear, 9, 5, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const uint8_t* p = c.img->at(c.x, c.y);
    const int want[4] = {c.r, c.g, c.b, c.a};
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(p[k], want[k], 2) << "(" << c.x << ", " << c.y << ") channel " << k;
  }
}

TEST(Pictures, EllipseKeepsToItsTwoRadii) {
  // A red ellipse of radii 10 across and 3.5 down at (12, 6): it reaches far
  // along the row, little down the column, and is soft only at its rim.
  const auto pics = parse_ok("picture 24x12 oval\n  ellipse 12 6 10 3.5 ff0000\nend\n");
  ASSERT_EQ(pics.size(), 1u);
  const Image img = worldbuild::draw_picture(pics[0]);
  const struct {
    int x, y, a;
  } cases[] = {
      {12, 5, 255}, {3, 5, 255},  {20, 6, 255},  // the centre row, nearly to each end
      {12, 3, 255}, {12, 8, 255},                // the centre column, to its top and bottom
      {12, 1, 0},   {12, 10, 0},                 // past the short radius
      {0, 5, 0},    {23, 6, 0},                  // past the long one
      {3, 2, 0},    {21, 9, 0},                  // inside the box, outside the curve
  };
  for (const auto& c : cases) EXPECT_NEAR(img.at(c.x, c.y)[3], c.a, 40) << "(" << c.x << ", " << c.y << ")";
  // The rim is smoothed: the pixel the top edge halves is half covered.
  EXPECT_NEAR(img.at(12, 2)[3], 128, 30);
}

TEST(Pictures, VariantsFillInTheirValues) {
  const auto pics = parse_ok(
      "group dot\n  rect $x 0 1 1 ff0000\nend\n"
      "picture 4x1 v_$n\n  variant n=a x=0\n  variant n=b x=3\n  use dot\nend\n");
  ASSERT_EQ(pics.size(), 2u);
  const struct {
    const char* name;
    int lit;
  } cases[] = {{"v_a", 0}, {"v_b", 3}};
  for (size_t i = 0; i < 2; ++i) {
    ASSERT_EQ(pics[i].names, std::vector<std::string>{cases[i].name});
    const Image img = worldbuild::draw_picture(pics[i]);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(img.at(x, 0)[3], x == cases[i].lit ? 255 : 0) << cases[i].name << x;
  }
}

TEST(Pictures, AnEntryNamingSeveralResourcesWritesEach) {
  test::TempDir dir;
  test::write_file(dir / "pictures.txt",
                   "picture 6x4 one two sub/three\n  fill 336699\nend\n"
                   "picture 3x5 four\n  disc 1 1 1 ffffff\nend\n");
  std::ostringstream log;
  ASSERT_TRUE(worldbuild::build_pictures(dir / "pictures.txt", dir / "out", log)) << log.str();
  EXPECT_EQ(log.str(), "");
  const std::string first = test::read_file(dir / "out" / "one.png");
  const struct {
    const char* file;
    int w, h;
  } cases[] = {{"one.png", 6, 4}, {"two.png", 6, 4}, {"sub/three.png", 6, 4}, {"four.png", 3, 5}};
  for (const auto& c : cases) {
    const std::string bytes = test::read_file(dir / "out" / c.file);
    const PngHead head = png_head(bytes);
    EXPECT_EQ(head.w, c.w) << c.file;
    EXPECT_EQ(head.h, c.h) << c.file;
    if (c.w == 6) {
      EXPECT_EQ(bytes, first) << c.file;
    }
  }
}

TEST(Pictures, SampleWorldHoldsEveryPicture) {
  const fs::path res = GAME_SAMPLE_WORLD;
  const struct {
    const char* name;
    int w, h;
  } cases[] = {
      {"default_1", 568, 320},      {"default_2", 568, 320},
      {"default_3", 568, 320},      {"edefault_1", 568, 320},
      {"edefault_2", 568, 320},     {"edefault_3", 568, 320},
      {"sousa_button", 114, 114},   {"sousa_button_push", 114, 114},
      {"sousa_key", 256, 256},      {"key_right", 256, 256},
      {"key_up", 256, 256},         {"key_left", 256, 256},
      {"key_down", 256, 256},       {"key_right_up", 256, 256},
      {"key_right_down", 256, 256}, {"key_left_up", 256, 256},
      {"key_left_down", 256, 256},  {"set_002", 1024, 512},
      {"set1_021", 1024, 1024},     {"set1_020", 512, 512},
      {"set1_022", 1024, 512},
  };
  std::set<std::string> pads;
  for (const auto& c : cases) {
    const std::string bytes = test::read_file(res / (std::string(c.name) + ".png"));
    const PngHead head = png_head(bytes);
    EXPECT_EQ(head.w, c.w) << c.name;
    EXPECT_EQ(head.h, c.h) << c.name;
    EXPECT_EQ(head.depth, 8) << c.name;
    EXPECT_EQ(head.colour, 6) << c.name;  // RGBA
    if (c.w == 256) pads.insert(bytes);
  }
  // The pad and its eight pressed directions are all different pictures.
  EXPECT_EQ(pads.size(), 9u);
  // The English start images are the same scenes.
  for (const char* n : {"default_1", "default_2", "default_3"})
    EXPECT_EQ(test::read_file(res / (std::string("e") + n + ".png")),
              test::read_file(res / (std::string(n) + ".png")))
        << n;
}

}  // namespace
