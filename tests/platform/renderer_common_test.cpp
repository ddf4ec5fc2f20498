// What both renderers read the same way: a picture's size from its header and
// the names of the game's shaders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

// The first bytes of a PNG: signature, header chunk length and type, size,
// and the rest of the header with a made-up check sum.
std::vector<uint8_t> png_header(uint32_t w, uint32_t h) {
  // These sixteen bytes put the width at bytes 16 to 19 and the height at 20 to 23. The cases
  // below count on these places: a cut at 24 keeps both sides, and byte 11 is the low byte of the
  // chunk length.
  std::vector<uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h}) {
    // Highest byte first, as PNG stores its numbers: 0x00012c03 goes in as 00 01 2c 03.
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  }
  // Five bytes fill the header chunk up to its 13, and four more take the check sum's place. Valid
  // cases carry this same sum, so they pass only while png_size does not verify it.
  b.insert(b.end(), {8, 6, 0, 0, 0, 0xde, 0xad, 0xbe, 0xef});
  return b;
}

// The vector comes in by value, so the caller's good header stays whole for the next case. The
// index is not checked and must lie inside the vector.
std::vector<uint8_t> with_byte(std::vector<uint8_t> b, size_t at, uint8_t value) {
  b[at] = value;
  return b;
}

TEST(PngSize, ReadsTheHeaderAndRefusesWhatIsNoPng) {
  const std::vector<uint8_t> ok = png_header(2, 3);
  const std::vector<uint8_t> jpeg{0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I',  'F',  0, 1,
                                  1,    0,    0,    1,    0, 1,  0,   0,   0xff, 0xdb, 0, 0x43};
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool valid;
    int w, h;
  } cases[] = {
      {"small picture", ok, true, 2, 3},
      {"big-endian sides", png_header(0x00012c03, 0x00000a07), true, 0x12c03, 0xa07},
      {"largest side", png_header(0x7fffffff, 1), true, 0x7fffffff, 1},
      {"header up to the height only", std::vector<uint8_t>(ok.begin(), ok.begin() + 24), true, 2, 3},
      {"height cut short", std::vector<uint8_t>(ok.begin(), ok.begin() + 23), false, 0, 0},
      {"signature only", std::vector<uint8_t>(ok.begin(), ok.begin() + 8), false, 0, 0},
      {"nothing", {}, false, 0, 0},
      {"first signature byte", with_byte(ok, 0, 0x88), false, 0, 0},
      {"last signature byte", with_byte(ok, 7, '\r'), false, 0, 0},
      {"header chunk length", with_byte(ok, 11, 12), false, 0, 0},
      {"first chunk is not the header", with_byte(ok, 15, 'X'), false, 0, 0},
      {"no width", png_header(0, 3), false, 0, 0},
      {"no height", png_header(2, 0), false, 0, 0},
      {"width beyond 2^31 - 1", png_header(0x80000000u, 3), false, 0, 0},
      {"a JPEG's start", jpeg, false, 0, 0},
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(png_size(c.bytes, w, h), c.valid) << c.what;
    // After a refusal the sides are not looked at, so the zeros in those rows promise nothing
    // about what png_size leaves in w and h.
    if (c.valid) {
      EXPECT_EQ(w, c.w) << c.what;
      EXPECT_EQ(h, c.h) << c.what;
    }
  }
}

TEST(PngSize, AgreesWithAWrittenPicture) {
  test::TempDir dir;
  // Four bytes for each pixel, 140 in all. The sides differ so that a swapped width and height
  // would show.
  const std::vector<uint8_t> pixels(5 * 7 * 4, 0x40);
  ASSERT_TRUE(write_png(dir / "p.png", pixels, 5, 7));
  const std::string file = test::read_file(dir / "p.png");
  const std::vector<uint8_t> bytes(file.begin(), file.end());
  int w = 0, h = 0;
  ASSERT_TRUE(png_size(bytes, w, h));
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 7);
}

// The digit after "db" is the blend, 0 to 2. "bi0" ends an untextured name, while "bi1co" and a
// digit 0 or 1 make a textured one: "db2bi1co1" reads as blend 2, textured, combine 1.
TEST(ShaderName, KnowsTheGamesNineShaders) {
  const struct {
    const char* name;
    int blend;
    bool textured;
    int combine;
  } valid[] = {
      {"db0bi0", 0, false, 0},   {"db1bi0", 1, false, 0},   {"db2bi0", 2, false, 0},
      {"db0bi1co0", 0, true, 0}, {"db1bi1co0", 1, true, 0}, {"db2bi1co0", 2, true, 0},
      {"db0bi1co1", 0, true, 1}, {"db1bi1co1", 1, true, 1}, {"db2bi1co1", 2, true, 1},
  };
  for (const auto& c : valid) {
    ShaderKind k;
    // No valid name yields 9, so a field the parser forgot to write shows up. Untextured names
    // must set combine to 0 too.
    k.blend = 9;
    k.combine = 9;
    ASSERT_TRUE(parse_shader_name(c.name, k)) << c.name;
    EXPECT_EQ(k.blend, c.blend) << c.name;
    EXPECT_EQ(k.textured, c.textured) << c.name;
    EXPECT_EQ(k.combine, c.combine) << c.name;
  }

  // Near misses: digits out of range, "co" after "bi0", parts missing or left over, other letters,
  // capitals and blanks.
  const char* invalid[] = {
      "",          "db",        "db3bi0",    "db0bi2",     "db0bi1",       "db0bi1co",
      "db0bi1co2", "db0bi0co0", "db0bi0co1", "zw0db0bi0",  "zw0db1bi1co0", "zw1db2bi1co1",
      "DB0BI0",    "db0bi0 ",   " db0bi0",   "db0bi1co0x", "dbxbi0",       "xb0bi0",
      "db0xi0",    "db0bi1xo0", "db-bi0",    "db0bi1c00",
  };
  for (const char* name : invalid) {
    ShaderKind k;
    EXPECT_FALSE(parse_shader_name(name, k)) << '"' << name << '"';
  }
  // A name is compared whole, not up to a terminator.
  ShaderKind k;
  // The given length 7 takes in the zero byte after the six letters. Without it the view would end
  // there and hold the valid name "db0bi0".
  EXPECT_FALSE(parse_shader_name(std::string_view("db0bi0\0", 7), k));
}

}  // namespace
}  // namespace game::platform
