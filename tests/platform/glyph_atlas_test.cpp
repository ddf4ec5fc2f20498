// The glyph atlas: shelf packing, the metrics it reports, and the font on it
// that keeps the renderer's texture in step, grows and starts again when full.
#include "platform/glyph_atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/headless/headless.h"

namespace game::platform {
namespace {

// Glyphs whose size and coverage follow from the character: width 3 + ch % 29,
// height 5 + ch % 41, coverage a pattern of row, column and character; no
// glyph for characters above U+F000.
class PatternGlyphs final : public GlyphRasteriser {
 public:
  // Any non-empty bytes count as a font, so an empty span is the one way to make loading fail.
  bool load(std::span<const uint8_t> bytes) override { return !bytes.empty(); }
  void unload() override {}
  bool render(char32_t ch, GlyphBitmap& out) override {
    ++rendered;
    if (ch > 0xf000) return false;
    out = {};
    // 'A' is 65, so it comes out 3 + 7 = 10 wide and 5 + 24 = 29 high. Widths run from 3 to 31 and
    // heights from 5 to 45, so neighbouring characters differ in shape and exercise the packing.
    out.width = 3 + static_cast<int>(ch % 29);
    out.rows = 5 + static_cast<int>(ch % 41);
    out.left = static_cast<int>(ch % 5) - 2;
    out.top = static_cast<int>(ch % 7) + 30;
    out.advance = static_cast<float>(20 + ch % 13) + 0.25f;
    // The texels live in a member, so they still exist once this returns; the next successful
    // render overwrites them.
    cov_.resize(static_cast<size_t>(out.width * out.rows));
    for (int r = 0; r < out.rows; ++r) {
      for (int c = 0; c < out.width; ++c) cov_[static_cast<size_t>(r * out.width + c)] = coverage(ch, r, c);
    }
    out.coverage = cov_;
    return true;
  }
  static uint8_t coverage(char32_t ch, int r, int c) {
    // The result lies in 1 to 254, so no glyph texel can pass for the clear border, which is 0.
    // For 'A' the first texel is 1 + 65 = 66, its right neighbour 77 and the one below it 103.
    return static_cast<uint8_t>(1 + (r * 37 + c * 11 + ch) % 254);
  }
  int rendered = 0;

 private:
  std::vector<uint8_t> cov_;
};

GlyphBitmap render(PatternGlyphs& g, char32_t ch) {
  GlyphBitmap bm;
  EXPECT_TRUE(g.render(ch, bm));
  return bm;
}

// The texel rectangle that metrics in the GlyphInfo convention name: columns
// from u = tu, rows (in increasing v) from the top edge v = tv + th.
struct TexelRect {
  int x, y, w, h;
};
// Since th is negative, tv + th is the smaller v and gives the first row. A glyph 29 high from row
// 1 of a 128 high atlas has tv = 30/128 and th = -29/128, which gives y = 1 and h = 29. Rounding
// takes out the float error of the division.
TexelRect texels(const GlyphInfo& g, int W, int H) {
  return {static_cast<int>(std::lround(g.tu * W)), static_cast<int>(std::lround((g.tv + g.th) * H)),
          static_cast<int>(std::lround(g.tw * W)), static_cast<int>(std::lround(-g.th * H))};
}

// Every texel of the glyph's rectangle holds its coverage, top row first, on
// white; the border around it is clear.
void expect_glyph_in_picture(const std::vector<uint8_t>& rgba, int W, int H, char32_t ch,
                             const GlyphInfo& g) {
  const TexelRect t = texels(g, W, H);
  // The rectangle must leave one texel free on each side. The border checks below rely on this to
  // index inside the picture. A failed ASSERT returns from this helper only, and the calling test
  // goes on.
  ASSERT_GE(t.x, 1);
  ASSERT_GE(t.y, 1);
  ASSERT_LE(t.x + t.w + 1, W);
  ASSERT_LE(t.y + t.h + 1, H);
  auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * W + x) * 4 + 3]; };
  for (int r = 0; r < t.h; ++r) {
    for (int c = 0; c < t.w; ++c) {
      ASSERT_EQ(alpha(t.x + c, t.y + r), PatternGlyphs::coverage(ch, r, c))
          << "glyph " << static_cast<uint32_t>(ch) << " at " << c << "," << r;
      ASSERT_EQ(rgba[(static_cast<size_t>(t.y + r) * W + t.x + c) * 4], 255);
    }
  }
  // Columns run from -1 to t.w, so the four corners are covered here and the side loop needs only
  // the glyph's own rows.
  for (int c = -1; c <= t.w; ++c) {
    EXPECT_EQ(alpha(t.x + c, t.y - 1), 0);
    EXPECT_EQ(alpha(t.x + c, t.y + t.h), 0);
  }
  for (int r = 0; r < t.h; ++r) {
    EXPECT_EQ(alpha(t.x - 1, t.y + r), 0);
    EXPECT_EQ(alpha(t.x + t.w, t.y + r), 0);
  }
}

TEST(GlyphAtlas, PacksGlyphsApartAndReportsThemInTheFontConvention) {
  PatternGlyphs glyphs;
  GlyphAtlas atlas(256, 128);
  std::vector<char32_t> added;
  for (char32_t ch = 0x41; ch < 0x41 + 40; ++ch) {
    // A refusal ends the filling early; the checks below go by the characters that went in.
    if (!atlas.add(ch, render(glyphs, ch))) break;
    added.push_back(ch);
  }
  // Without a minimum, an atlas that refused everything would pass the loops below unchecked.
  ASSERT_GT(added.size(), 10u);

  std::vector<TexelRect> rects;
  for (char32_t ch : added) {
    GlyphInfo g;
    ASSERT_TRUE(atlas.find(ch, g));
    const GlyphBitmap bm = render(glyphs, ch);
    EXPECT_EQ(g.index, ch);
    EXPECT_EQ(g.gx, bm.left);
    EXPECT_EQ(g.gy, bm.top);
    EXPECT_EQ(g.gw, bm.width);
    EXPECT_EQ(g.gh, -bm.rows);
    EXPECT_LT(g.th, 0);
    EXPECT_FLOAT_EQ(g.tw * 256, bm.width);
    EXPECT_FLOAT_EQ(g.th * 128, -bm.rows);
    EXPECT_FALSE(g.flipped);
    EXPECT_EQ(g.adv, bm.advance);
    expect_glyph_in_picture(atlas.rgba(), 256, 128, ch, g);
    rects.push_back(texels(g, 256, 128));
  }
  // No two glyphs share a texel or their borders.
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      const TexelRect &a = rects[i], &b = rects[j];
      // One clear texel on either axis is enough. A glyph at x = 1 that is 10 wide fills columns 1
      // to 10, so its right neighbour may start at 12.
      const bool apart =
          a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y || b.y + b.h + 1 <= a.y;
      EXPECT_TRUE(apart) << "glyphs " << static_cast<uint32_t>(added[i]) << " and "
                         << static_cast<uint32_t>(added[j]);
    }
  }
}

TEST(GlyphAtlas, BlankGlyphsTakeNoRoomAndCharactersAreKeptOnce) {
  PatternGlyphs glyphs;
  GlyphAtlas atlas(64, 64);
  GlyphBitmap space;
  space.advance = 24;
  space.top = 3;
  ASSERT_TRUE(atlas.add(0x20, space));
  int first = 0, end = 0;
  // Taking the dirty rows also clears them. This first call empties whatever is pending, and its
  // result does not matter.
  atlas.take_dirty(first, end);
  EXPECT_FALSE(atlas.take_dirty(first, end)) << "a blank glyph writes nothing";
  GlyphInfo g;
  ASSERT_TRUE(atlas.find(0x20, g));
  EXPECT_EQ(g.adv, 24);
  EXPECT_EQ(g.gw, 0);
  EXPECT_EQ(g.gh, 0);
  EXPECT_EQ(g.tw, 0);
  EXPECT_EQ(g.th, 0);

  ASSERT_TRUE(atlas.add(0x42, render(glyphs, 0x42)));
  GlyphInfo before, after;
  ASSERT_TRUE(atlas.find(0x42, before));
  ASSERT_TRUE(atlas.take_dirty(first, end));
  const TexelRect t = texels(before, 64, 64);
  EXPECT_LE(first, t.y);
  EXPECT_GE(end, t.y + t.h);
  // The same character with another's bitmap: add still reports success but keeps the first glyph.
  // 0x42 is 11 wide and 0x43 is 12, so a replacement would show in gw.
  ASSERT_TRUE(atlas.add(0x42, render(glyphs, 0x43)));
  ASSERT_TRUE(atlas.find(0x42, after));
  EXPECT_EQ(after.tu, before.tu);
  EXPECT_EQ(after.gw, before.gw);
  EXPECT_EQ(atlas.glyph_count(), 2u);
}

TEST(GlyphAtlas, AFullAtlasRefusesUntilItGrowsAndGrowingKeepsEveryGlyph) {
  PatternGlyphs glyphs;
  GlyphAtlas atlas(64, 64);
  // Characters go in consecutively, so when the loop stops those from 0x100 up to but not
  // including ch are exactly the ones held.
  char32_t ch = 0x100;
  while (atlas.add(ch, render(glyphs, ch))) ++ch;
  const char32_t refused = ch;
  EXPECT_FALSE(atlas.add(refused, render(glyphs, refused)));

  std::vector<GlyphInfo> old;
  for (char32_t c = 0x100; c < refused; ++c) {
    old.emplace_back();
    ASSERT_TRUE(atlas.find(c, old.back()));
  }
  int first = 0, end = 0;
  // Empties the rows left by the adds, so that the range read after the resize comes from the
  // resize alone.
  atlas.take_dirty(first, end);
  atlas.resize(64, 128);
  ASSERT_TRUE(atlas.take_dirty(first, end));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(end, 128) << "a new size is written whole";
  for (char32_t c = 0x100; c < refused; ++c) {
    GlyphInfo g;
    ASSERT_TRUE(atlas.find(c, g));
    const GlyphInfo& o = old[c - 0x100];
    // Same texels: the texture coordinates of v halve with the height.
    EXPECT_FLOAT_EQ(g.tu, o.tu);
    // A glyph whose bottom edge is at row 32 has tv = 32/64 = 0.5 before and 32/128 = 0.25 after.
    // The width stays 64, so tu does not change.
    EXPECT_FLOAT_EQ(g.tv * 2, o.tv);
    EXPECT_FLOAT_EQ(g.th * 2, o.th);
    expect_glyph_in_picture(atlas.rgba(), 64, 128, c, g);
  }
  EXPECT_TRUE(atlas.add(refused, render(glyphs, refused)));
}

// ---------------------------------------------------------------- the font

struct FontOnHeadless {
  // The renderer is declared before the font and so is destroyed after it; keep that order, as the
  // font is loaded onto this renderer.
  FontOnHeadless() : font(std::make_unique<PatternGlyphs>()) {}
  HeadlessRenderer renderer;
  AtlasFont font;
  const std::vector<uint8_t> bytes{1, 2, 3};
};

// The picture the renderer holds for the font's texture.
const HeadlessRenderer::TextureRec& atlas_texture(const FontOnHeadless& f) {
  const auto* rec = f.renderer.texture(f.font.texture());
  EXPECT_NE(rec, nullptr);
  return *rec;
}

TEST(AtlasFont, LoadsIntoATextureAndRendersOnlyWhatIsAskedFor) {
  FontOnHeadless f;
  EXPECT_FALSE(f.font.load({}, f.renderer)) << "no bytes, no font";
  EXPECT_FALSE(f.font.loaded());
  EXPECT_EQ(f.font.texture(), 0);

  ASSERT_TRUE(f.font.load(f.bytes, f.renderer));
  const auto& tex = atlas_texture(f);
  EXPECT_TRUE(tex.alive);
  EXPECT_TRUE(tex.bilinear);
  EXPECT_EQ(tex.w, AtlasFont::kStartSide);
  EXPECT_EQ(f.font.texture_width(), AtlasFont::kStartSide);
  EXPECT_EQ(f.font.texture_height(), AtlasFont::kStartSide);
  EXPECT_FALSE(f.font.has_character(U'A'));

  // \U takes exactly eight hex digits, so the last A is a character of its own. The request is A,
  // B, U+F123, which PatternGlyphs refuses, and A a second time.
  const std::u32string ask = U"AB\U0000F123A";
  f.font.request_characters({ask.data(), ask.size()});
  EXPECT_TRUE(f.font.has_character(U'A'));
  EXPECT_TRUE(f.font.has_character(U'B'));
  GlyphInfo g;
  EXPECT_FALSE(f.font.character_info(0xf123, g)) << "a character the font lacks has no metrics";
  ASSERT_TRUE(f.font.character_info(U'B', g));
  expect_glyph_in_picture(atlas_texture(f).rgba, f.font.texture_width(), f.font.texture_height(), U'B', g);

  // Asked again, nothing is rendered or uploaded.
  auto& glyphs_seen = atlas_texture(f);
  // Copied as a number, because the reference would show the count after the second request too.
  // That request repeats the refused U+F123, which must not cause an upload either.
  const int updates = glyphs_seen.updates;
  f.font.request_characters({ask.data(), ask.size()});
  EXPECT_EQ(atlas_texture(f).updates, updates);

  // The id is kept from before the release, to look up the renderer's record afterwards.
  const TextureId t = f.font.texture();
  f.font.release();
  EXPECT_FALSE(f.font.loaded());
  EXPECT_FALSE(f.renderer.texture(t)->alive);
  EXPECT_FALSE(f.font.has_character(U'A'));
}

TEST(AtlasFont, FullAtlasGrowsIntoANewTextureThenStartsAgainWithTheRequestAlone) {
  HeadlessRenderer renderer;
  BoxFont font;  // wide boxes of 44 x 44
  ASSERT_TRUE(font.load({}, renderer));
  auto ask = [&](char32_t from, int n) {
    std::vector<char32_t> chars;
    for (int i = 0; i < n; ++i) chars.push_back(from + static_cast<char32_t>(i));
    font.request_characters(chars);
  };
  auto all_held = [&](char32_t from, int n) {
    for (int i = 0; i < n; ++i) {
      if (!font.has_character(from + static_cast<char32_t>(i))) return false;
    }
    return true;
  };

  const TextureId first = font.texture();
  // 600 boxes of 44 x 44 cover 1,161,600 texels, and 1024 x 1024 has 1,048,576.
  ask(0x4e00, 600);  // more than 1024 x 1024 holds
  EXPECT_TRUE(all_held(0x4e00, 600));
  EXPECT_EQ(font.texture_height(), 2048);
  EXPECT_NE(font.texture(), first);
  EXPECT_FALSE(renderer.texture(first)->alive) << "the outgrown texture is released";
  const auto* rec = renderer.texture(font.texture());
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->h, 2048);
  GlyphInfo g;
  ASSERT_TRUE(font.character_info(0x4e00, g));
  // Reads the alpha of the top left texel of the first character asked for, in the row found from
  // tv + th.
  EXPECT_NE(rec->rgba[(static_cast<size_t>(std::lround((g.tv + g.th) * 2048)) * rec->w +
                       static_cast<size_t>(std::lround(g.tu * rec->w))) *
                          4 +
                      3],
            0)
      << "the new texture has the old glyphs";

  // 1800 boxes now cover 3,484,800 of 4,194,304 texels, so they fit without a restart.
  ask(0x5000, 1200);  // fills 2048 x 2048
  EXPECT_EQ(font.texture_width(), 2048);
  EXPECT_EQ(font.restarts(), 0);
  // 400 more would need 4,259,200 texels, more than there are even with no borders.
  ask(0x6000, 400);  // no room left: only these are kept
  EXPECT_EQ(font.restarts(), 1);
  EXPECT_TRUE(all_held(0x6000, 400));
  EXPECT_FALSE(font.has_character(0x4e00));

  // More than the largest atlas holds at once: as many as fit, and no end.
  ask(0x7000, 2500);
  EXPECT_EQ(font.restarts(), 2);
  EXPECT_TRUE(font.has_character(0x7000));
  EXPECT_FALSE(font.has_character(0x7000 + 2499));
}

}  // namespace
}  // namespace game::platform
