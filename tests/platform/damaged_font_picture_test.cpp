// Pictures and fonts from outside: damaged or oversized ones are refused
// without the memory or the work their headers claim, and good ones still
// come through.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures.h"
#include "platform/glyph_atlas.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/sdl/png_read.h"

namespace game::platform {
namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(Bytes& png, const char* type, const Bytes& data) {
  put32(png, static_cast<uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  put32(png, png_crc32(typed));
}

// A zlib stream of stored blocks (no compression).
Bytes zlib_stored(const Bytes& raw) {
  Bytes z{0x78, 0x01};
  size_t at = 0;
  do {
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at), raw.begin() + static_cast<ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put32(z, b << 16 | a);
  return z;
}

// A PNG with the given header and the rows (filter bytes included) as its
// one data chunk.
Bytes png_of(uint32_t w, uint32_t h, uint8_t depth, uint8_t colour, const Bytes& rows) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  put32(ihdr, w);
  put32(ihdr, h);
  ihdr.insert(ihdr.end(), {depth, colour, 0, 0, 0});
  chunk(png, "IHDR", ihdr);
  chunk(png, "IDAT", zlib_stored(rows));
  chunk(png, "IEND", {});
  return png;
}

// 2 x 2 RGBA: a red row over a blue one.
Bytes red_over_blue() {
  return png_of(2, 2, 8, 6, {0, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255, 255});
}

TEST(DamagedPicture, AGoodPictureDecodesBottomRowFirst) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(decode_png(red_over_blue(), 16384, rgba, w, h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  ASSERT_EQ(rgba.size(), 16u);
  EXPECT_EQ((std::array{rgba[0], rgba[1], rgba[2], rgba[3]}), (std::array<uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_EQ((std::array{rgba[8], rgba[9], rgba[10], rgba[11]}), (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST(DamagedPicture, PicturesThatCannotBeWhatTheyClaimAreRefused) {
  const Bytes good = red_over_blue();
  Bytes cut(good.begin(), good.end() - 20);
  struct Case {
    const char* what;
    Bytes png;
    int max_side;
  } cases[] = {
      // A few dozen bytes whose header claims 16384 x 16384: refused before
      // a gigabyte of texels is allocated for it.
      {"a huge header over a few bytes", png_of(16384, 16384, 1, 0, Bytes(100, 0)), 16384},
      {"wider than any picture of the game", png_of(kMaxPictureSide + 1, 1, 1, 0, Bytes(600, 0)), 16384},
      {"wider than the renderer takes", good, 1},
      {"cut short", cut, 16384},
      {"no bytes", {}, 16384},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(decode_png(c.png, c.max_side, rgba, w, h)) << c.what;
    EXPECT_LT(rgba.size(), 1u << 20) << c.what;
  }
}

// The small font the font fuzzing starts from: a space, A, B (made of A),
// あ and 漢 in a 1000-unit em.
Bytes tiny_font() {
  std::ifstream in(GAME_SOURCE_DIR "/fuzz/corpus/font/tiny.ttf", std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The font with a 20-unit em: every glyph 50 times as large, 漢 (2160
// pixels) larger than the largest atlas and A (1680) not.
Bytes giant_font() {
  Bytes f = tiny_font();
  const uint32_t tables = uint32_t{f[4]} << 8 | f[5];
  for (uint32_t i = 0; i < tables; ++i) {
    const size_t rec = 12 + 16 * i;
    if (std::string(f.begin() + static_cast<ptrdiff_t>(rec), f.begin() + static_cast<ptrdiff_t>(rec + 4)) !=
        "head")
      continue;
    const size_t at =
        uint32_t{f[rec + 8]} << 24 | uint32_t{f[rec + 9]} << 16 | uint32_t{f[rec + 10]} << 8 | f[rec + 11];
    f[at + 18] = 0;
    f[at + 19] = 20;  // unitsPerEm
  }
  return f;
}

TEST(DamagedFont, TheSmallFontRendersItsLettersKanaAndKanji) {
  HeadlessRenderer renderer;
  FtFont font;
  const Bytes bytes = tiny_font();
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(font.load(bytes, renderer));
  const std::array<char32_t, 4> chars{U'A', U'B', U'あ', U'漢'};
  font.request_characters(chars);
  for (char32_t ch : chars) {
    GlyphInfo info;
    ASSERT_TRUE(font.character_info(ch, info)) << static_cast<uint32_t>(ch);
    EXPECT_GT(info.gw, 0) << static_cast<uint32_t>(ch);
  }
  EXPECT_FALSE(font.has_character(U'Z'));
}

TEST(DamagedFont, AGlyphLargerThanTheLargestAtlasCountsAsMissing) {
  HeadlessRenderer renderer;
  FtFont font;
  ASSERT_TRUE(font.load(giant_font(), renderer));
  const std::array<char32_t, 2> chars{U'漢', U'A'};
  font.request_characters(chars);
  EXPECT_FALSE(font.has_character(U'漢'));
  EXPECT_TRUE(font.has_character(U'A'));
  EXPECT_EQ(font.restarts(), 0);
}

// A rasteriser whose only glyph is wider than the largest atlas.
class WideGlyph final : public GlyphRasteriser {
 public:
  bool load(std::span<const uint8_t> bytes) override { return !bytes.empty(); }
  void unload() override {}
  bool render(char32_t, GlyphBitmap& out) override {
    ++rendered;
    out = {};
    out.width = AtlasFont::kMaxSide;
    out.rows = 4;
    cov.assign(static_cast<size_t>(out.width * out.rows), 255);
    out.coverage = cov;
    return true;
  }
  std::vector<uint8_t> cov;
  int rendered = 0;
};

TEST(DamagedFont, AGlyphThatNeverFitsIsRenderedOnceAndLeavesTheAtlasAlone) {
  HeadlessRenderer renderer;
  auto glyphs = std::make_unique<WideGlyph>();
  WideGlyph& wide = *glyphs;
  AtlasFont font(std::move(glyphs));
  const Bytes any{1};
  ASSERT_TRUE(font.load(any, renderer));
  const std::array<char32_t, 1> chars{U'W'};
  for (int step = 0; step < 3; ++step) font.request_characters(chars);
  EXPECT_EQ(wide.rendered, 1);
  EXPECT_FALSE(font.has_character(U'W'));
  EXPECT_EQ(font.restarts(), 0);
  EXPECT_EQ(font.texture_width(), AtlasFont::kStartSide);
  EXPECT_EQ(font.texture_height(), AtlasFont::kStartSide);
}

}  // namespace
}  // namespace game::platform
