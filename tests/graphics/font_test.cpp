// Text from the glyph atlas with the sample world's real font: glyph requests
// and their quads, sizes and the baseline, the string drawers and their
// decorations, string width, clipping, and the Shift-JIS table of the scripts.
#include "graphics/font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"
#include "script/text_codes.h"

namespace {

using game::Color4;
using game::FontStrReqPos;
using game::gameSystem;
using game::platform::GlyphInfo;

// Real installs the FreeType font in the platform options. Boxes leaves the font option unset, so
// the headless platform falls back on whatever font it has by default.
enum class Glyphs { Real, Boxes };

// A game object on a headless screen with the sample world's resources, its
// font loaded by g2d_init, layer 1 open and the colour white.
struct Text {
  // The order of the steps matters: gs() dereferences host.gs, so the game object has to exist
  // first, and set_screen_size has to run before its width and height are passed to g2d_init. The
  // request calls at the end leave the object ready to queue text on layer 1 without more set-up
  // in the tests.
  explicit Text(Glyphs glyphs = Glyphs::Real, bool japan = true) : hp(options(glyphs)), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    g.japan = japan;
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    game::req_init(g);
    game::g2d_req_init(g, 1);
    game::__setColor(g, g.app(), 0xffffff);
  }
  // Static because it runs inside the member initialiser list, before hp or host exists.
  static game::platform::HeadlessOptions options(Glyphs glyphs) {
    game::platform::HeadlessOptions o;
    o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
    if (glyphs == Glyphs::Real) o.font = std::make_unique<game::platform::FtFont>();
    return o;
  }
  gameSystem& gs() { return *host.gs; }
  game::platform::Font& font() { return hp.font(); }
  // Asks for the character before reading it, since a font that renders on demand has no data for
  // a glyph nobody requested. A missing glyph is reported as a non-fatal failure, and the caller
  // still gets a value-less GlyphInfo back.
  GlyphInfo info(char32_t ch) {
    font().request_characters({&ch, 1});
    GlyphInfo g;
    EXPECT_TRUE(font().character_info(ch, g)) << "U+" << std::hex << static_cast<uint32_t>(ch);
    return g;
  }
  // Returns a reference into the request dictionary. The flush empties that dictionary, so a
  // caller that needs the quad afterwards has to take a copy before calling req_flush.
  const FontStrReqPos& pending(int k) {
    EXPECT_TRUE(gs().font_str_req_dict.contains(k)) << "no glyph request at " << k;
    return gs().font_str_req_dict.pos[k];
  }
  // Pen point of the glyph request at k, from its quad and scale s.
  float pen_x(int k, char32_t ch, float s) { return pending(k).x - info(ch).gx * s; }
  // Finds the recorded mesh through the layer's object handle, so it shows what reached the
  // renderer rather than what is still in the request arrays.
  const game::platform::HeadlessRenderer::MeshRec& mesh(int layer) {
    return *hp.renderer.mesh(gs().gobj2d_tbl[layer]);
  }

  // Declared before host because host is built from hp.platform(). Members are destroyed in
  // reverse, so the host and the game object it owns go before the platform they refer to.
  game::platform::HeadlessPlatform hp;
  game::Host host;
};

// Tolerance in screen units for positions that come out of float scaling. The clipping tests use
// their own, looser for positions and tighter for texture coordinates.
constexpr float kEps = 1e-4f;

// -------------------------------------------------------------- set-up

TEST(FontInit, TheAtlasGoesToSlot199AndADynamicFontIsAskedFirst) {
  Text t;
  gameSystem& gs = t.gs();
  ASSERT_EQ(gs.tex_font_res[0], &t.font());
  EXPECT_NE(gs.tex_tbl[game::kFontTexSlot], 0);
  EXPECT_EQ(gs.tex_tbl[game::kFontTexSlot], t.font().texture());
  EXPECT_EQ(gs.font_render_flg, 0) << "FreeType renders on demand: 'A' is not there before it is asked for";
  EXPECT_EQ(game::tex_getWidth(gs, game::kFontTexSlot), 1024);

  // A world without the font: no text at all, and the flush still works.
  game::platform::HeadlessOptions o;
  // The FreeType object is supplied but the resources option is not, so there is a font
  // implementation with no font data to load.
  o.font = std::make_unique<game::platform::FtFont>();
  game::platform::HeadlessPlatform hp(std::move(o));
  game::Host host(hp.platform());
  host.gs = std::make_unique<gameSystem>(host);
  gameSystem& bare = *host.gs;
  game::set_screen_size(bare);
  game::g2d_init(bare, bare.screen_width, bare.screen_height);
  EXPECT_EQ(bare.tex_font_res[0], nullptr);
  EXPECT_EQ(bare.tex_tbl[game::kFontTexSlot], 0);
  game::req_init(bare);
  game::g2d_req_init(bare, 1);
  // Without a font the drawer must not even reserve an index, which is why the count below stays
  // at zero and the flush has nothing of this string to resolve.
  game::drawString(bare, "ABC", 10, 10);
  EXPECT_EQ(bare.req_cnt, 0);
  EXPECT_EQ(game::str_getWidth(bare, "ABC"), 0);
  game::req_flush(bare, 1);
}

TEST(FontSize, LanguageSetsTheSizes) {
  // Expected font_size after each setter, by language. A request for 26 stays 26 in Japanese and
  // becomes 24 otherwise. The setter with the eng suffix goes the other way: 30 is kept outside
  // Japanese, while Japanese ends at 14 whatever was asked here.
  const struct {
    bool japan;
    int set_font_26, type0, type1, eng_30;
  } cases[] = {{true, 26, 20, 14, 14}, {false, 24, 18, 13, 30}};
  for (const auto& c : cases) {
    Text t(Glyphs::Boxes, c.japan);
    gameSystem& gs = t.gs();
    game::setFont(gs, gs.app(), 26);
    EXPECT_EQ(gs.font_size, c.set_font_26);
    game::set_font_type(gs, gs.app(), 0);
    EXPECT_EQ(gs.font_size, c.type0);
    // Has to follow the type 0 call directly, because the check compares with the size that call
    // left behind.
    game::set_font_type(gs, gs.app(), 7);
    EXPECT_EQ(gs.font_size, c.type0) << "other types leave the size";
    game::set_font_type(gs, gs.app(), 1);
    EXPECT_EQ(gs.font_size, c.type1);
    game::set_font_type_eng(gs, 30);
    EXPECT_EQ(gs.font_size, c.eng_30);
    // This setter takes the size as given in both languages, and the string height is simply that
    // size.
    game::set_font_type2(gs, 33);
    EXPECT_EQ(game::str_getHeight(gs), 33);
  }
}

// ---------------------------------------------------------- glyph requests

TEST(GlyphRequest, ScaledFromTheFontsPixelsAndHungFromTheBaseline) {
  // The font's metrics are in pixels at size 48, so the scale is size / 48. The baseline lies 0.9
  // of the size below the line top: 0.9 * 24 = 21.6, 0.9 * 48 = 43.2 and 0.9 * 20 = 18.
  const struct {
    int size;
    float scale, baseline;  // below the line top, before fonty
  } cases[] = {{24, 0.5f, 21.6f}, {48, 1, 43.2f}, {20, 20.0f / 48, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    Text t;
    gameSystem& gs = t.gs();
    gs.font_size = c.size;
    game::drawString(gs, "A", 100, 50);
    ASSERT_EQ(gs.req_cnt, 1);
    const GlyphInfo g = t.info('A');
    const FontStrReqPos& p = t.pending(0);
    EXPECT_NEAR(p.x, 100 + g.gx * c.scale, kEps);
    // The string drawer adds 2 units of its own above the baseline distance. At size 24 and y 50
    // the baseline is at 50 + 2 + 21.6 = 73.6, and the quad's top lies gy * 0.5 above it.
    // tex_font_req, called directly in the clipping tests, does not add the 2.
    EXPECT_NEAR(p.y, 50 + 2 + c.baseline - g.gy * c.scale, kEps);
    EXPECT_NEAR(p.r - p.x, g.gw * c.scale, kEps);
    // gh is negative, because glyph metrics count upwards from the baseline while screen y grows
    // downwards. Negating it gives a positive quad height.
    EXPECT_NEAR(p.b - p.y, -g.gh * c.scale, kEps);
    EXPECT_EQ(p.str, "A");
    EXPECT_EQ(p.flg, 0);
  }
}

TEST(GlyphRequest, IdeographicSpaceAdvancesByTheSizeButMeasuresByTheFont) {
  for (Glyphs glyphs : {Glyphs::Real, Glyphs::Boxes}) {
    Text t(glyphs);
    gameSystem& gs = t.gs();
    gs.font_size = 20;
    const float s = 20.0f / 48;
    game::drawString(gs, "あ　い", 100, 50);
    ASSERT_EQ(gs.req_cnt, 3) << "the space reserves an index too";
    const float after_a = 100 + s * t.info(U'あ').adv;
    // The space also has a request with a pen point of its own, directly after the first
    // character's advance.
    EXPECT_NEAR(t.pen_x(1, 0x3000, s), after_a, kEps);
    EXPECT_NEAR(t.pen_x(2, U'い', s), after_a + 20, kEps) << "exactly the size";
    // Measuring uses the font's advance for the space, while drawing moved the pen by the font
    // size. The two agree only when that advance, scaled, equals the size.
    const float own = t.info(U'あ').adv + t.info(0x3000).adv + t.info(U'い').adv;
    EXPECT_EQ(game::str_getWidth(gs, "あ　い"), static_cast<int>(0.5f + s * own));
  }
  // The boxes' short space shows the two advances apart.
  Text boxes(Glyphs::Boxes);
  boxes.gs().font_size = 20;
  // The width is cut to an integer after adding 0.5, so 57 means a scaled sum from 56.5 up to just
  // under 57.5, or 135.6 to 138 font pixels at scale 20 / 48.
  EXPECT_EQ(game::str_getWidth(boxes.gs(), "あ　い"), 57);
}

TEST(GlyphRequest, ACharacterTheFontLacksIsSkippedAndAdvancesTheSize) {
  Text t;
  gameSystem& gs = t.gs();
  // Size 48 makes the scale 1, so the font's advances can be compared with screen units directly.
  gs.font_size = 48;
  // The literal is split because a hex escape takes every hex digit that follows: written in one
  // piece, \x01B would be a single escape and the B would be lost.
  game::drawString(gs,
                   "A\x01"
                   "B",
                   100, 50);
  // Two, not three: unlike the ideographic space, a character the font lacks reserves no request
  // index, so B directly follows A.
  ASSERT_EQ(gs.req_cnt, 2);
  EXPECT_EQ(t.pending(1).str, "B");
  EXPECT_NEAR(t.pen_x(1, 'B', 1), 100 + t.info('A').adv + 48, kEps);
  // The missing character counts for nothing here although drawing moved the pen 48 units for it,
  // so the measured width is shorter than the distance drawn.
  EXPECT_EQ(game::str_getWidth(gs,
                               "A\x01"
                               "B"),
            static_cast<int>(0.5f + t.info('A').adv + t.info('B').adv));
}

TEST(GlyphRequest, BecomesAQuadOnlyAtTheFlushWithTheClipOfItsOwnTime) {
  Text t;
  gameSystem& gs = t.gs();
  gs.font_size = 24;
  // A marker value no quad would have as its vertex count. An index still holding 99 was reserved
  // but not yet written, and the flush has to replace it with 4.
  gs.req_vcnt.fill(99);
  game::drawString(gs, "A", 100, 100);  // 0
  game::fillRect(gs, 10, 10, 5, 5, 0);  // 1
  game::setClip(gs, 0, 0, 4, 4);
  game::drawString(gs, "B", 200, 100);  // 2: clipped away at the flush
  game::setClip(gs, 0, 0, 960, 640);
  game::drawString(gs, "C", 300, 100);  // 3
  game::setClip(gs, 0, 0, 4, 4);        // later clips do not matter
  ASSERT_EQ(gs.req_cnt, 4);
  EXPECT_EQ(gs.font_str_req_dict.size(), 3);
  EXPECT_FALSE(gs.font_str_req_dict.contains(1));
  for (int k : {0, 2, 3}) EXPECT_EQ(gs.req_vcnt[k], 99) << "index " << k << " is only reserved";
  // Copies, not references, because the flush below clears the dictionary they come from.
  const FontStrReqPos a = t.pending(0), c = t.pending(3);

  game::req_flush(gs, 1);
  EXPECT_TRUE(gs.font_str_req_dict.empty());
  for (int k : {0, 2, 3}) {
    EXPECT_EQ(gs.req_vcnt[k], 4);
    EXPECT_EQ(gs.req_flg[k], 1);
    EXPECT_EQ(gs.req_tno[k], game::kFontTexSlot);
  }
  const auto& m = t.mesh(1);
  // Four indices with four vertices each. The quad of index k starts at vertex 4 * k, so C, at
  // index 3, starts at 12. A quad that is clipped away keeps its place.
  ASSERT_EQ(m.vertices.size(), 16u);
  // A and C whole, the bottom edge half a unit lower; B without area.
  auto expect_quad = [&](int base, const FontStrReqPos& p) {
    EXPECT_NEAR(m.vertices[base].x, p.x, kEps);
    EXPECT_NEAR(m.vertices[base].y, p.y, kEps);
    EXPECT_NEAR(m.vertices[base + 2].x, p.r, kEps);
    EXPECT_NEAR(m.vertices[base + 2].y, p.b + 0.5f, kEps);
    EXPECT_EQ(m.vertices[base].a, 1);
  };
  expect_quad(0, a);
  expect_quad(12, c);
  // B's vertices are 8 to 11. Being clipped away collapses them onto one point instead of removing
  // them, which keeps the vertex offsets of later requests valid.
  for (int i = 9; i < 12; ++i) {
    EXPECT_EQ(m.vertices[i].x, m.vertices[8].x);
    EXPECT_EQ(m.vertices[i].y, m.vertices[8].y);
  }
  // Glyph, rectangle, then B and C in one glyph run of the font material.
  ASSERT_EQ(m.submeshes.size(), 3u);
  // The count is in triangle indices, six for a quad, so 12 covers B and C together.
  EXPECT_EQ(m.submeshes[2].count, 12u);
  for (int run : {0, 2}) {
    const auto* mat = t.hp.renderer.material(m.submeshes[run].material);
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->shader, "db0bi1co1");
    EXPECT_EQ(mat->texture, t.font().texture());
  }
}

TEST(GlyphRequest, TheMaterialFollowsTheAtlasWhenItMovesToALargerTexture) {
  Text t(Glyphs::Boxes);
  gameSystem& gs = t.gs();
  game::drawString(gs, "A", 0, 0);
  game::req_flush(gs, 1);
  // Kept so that the later comparison proves the atlas really moved. If 600 characters still
  // fitted in the first texture, the checks after it would show nothing.
  const game::platform::TextureId first = t.font().texture();

  // A frame later, more characters than the first atlas holds.
  game::req_init(gs);
  game::g2d_req_init(gs, 1);
  std::string many;
  // 600 consecutive code points from U+4E00, all different, so that none can share an atlas cell
  // with another.
  for (char32_t ch = 0x4e00; ch < 0x4e00 + 600; ++ch) game::utf8_append(many, ch);
  game::tex_font_req(gs, many, 0, 0, {1, 1, 1, 1});
  game::req_flush(gs, 1);
  const game::platform::TextureId now = t.font().texture();
  ASSERT_NE(now, first);
  EXPECT_EQ(gs.tex_tbl[game::kFontTexSlot], now);
  const auto& m = t.mesh(1);
  // With a single run there is only one material to look at, and it must name the new texture
  // rather than the one bound in the first frame.
  ASSERT_EQ(m.submeshes.size(), 1u);
  EXPECT_EQ(t.hp.renderer.material(m.submeshes[0].material)->texture, now);
}

// ----------------------------------------------------------------- clipping

// A glyph of the real font at scale 0.5 pushed 4 units over one edge of the
// clip rectangle (200, 100, 300, 200).
TEST(GlyphClip, CutsAreInUnitsOnTheQuadAndOverTheAtlasSizeOnTheTexture) {
  // How far the glyph sticks out past each edge, in screen units. Only one value per case is not
  // zero, so a cut made on the wrong side shows up.
  const struct {
    const char* edge;
    float dl, dt, dr, db;
  } cases[] = {{"left", 4, 0, 0, 0}, {"top", 0, 4, 0, 0}, {"right", 0, 0, 4, 0}, {"bottom", 0, 0, 0, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    Text t;
    gameSystem& gs = t.gs();
    gs.font_size = 24;
    const GlyphInfo g = t.info('W');
    gs.clip_x = 200;
    gs.clip_y = 100;
    gs.clip_w = 300;
    gs.clip_h = 200;
    // The quad's edges from the pen: x + gx / 2 .. x + (gx + gw) / 2, and
    // from the line top y: y + 21.6 - gy / 2 .. y + 21.6 - (gy + gh) / 2.
    float x = 300, y = 150;
    // Solves the edge formula for the pen. For the left edge, x + gx / 2 has to be 200 - 4 = 196,
    // and for the right edge, x + (gx + gw) / 2 has to be 504. The axis that is not under test
    // keeps x = 300 or y = 150.
    if (c.dl > 0) x = 200 - c.dl - g.gx * 0.5f;
    if (c.dr > 0) x = 500 + c.dr - (g.gx + g.gw) * 0.5f;
    if (c.dt > 0) y = 100 - c.dt - 21.6f + g.gy * 0.5f;
    // gh is negative, so gy + gh is the glyph's lower edge. This places it at 304, four units
    // below the clip's bottom at 300.
    if (c.db > 0) y = 300 + c.db - 21.6f + (g.gy + g.gh) * 0.5f;
    game::tex_font_req(gs, "W", x, y, {1, 1, 1, 1});
    const FontStrReqPos p = t.pending(0);
    game::req_flush(gs, 1);

    // Corners run clockwise on the screen from the top left: 0 top left, 1 top right, 2 bottom
    // right, 3 bottom left. The texture coordinates use the same order.
    const auto& v = gs.req_vert[0];
    EXPECT_NEAR(v[1].x - v[0].x, g.gw * 0.5f - c.dl - c.dr, 1e-3f);
    EXPECT_NEAR(v[0].x, p.x + c.dl, 1e-3f);
    EXPECT_NEAR(v[0].y, p.y + c.dt, 1e-3f);
    // The extra half unit at the bottom is added after the cut, so a clipped quad ends at 300.5
    // and not at 300.
    EXPECT_NEAR(v[2].y, p.b - c.db + 0.5f, 1e-3f);
    const float W = static_cast<float>(t.font().texture_width()),
                H = static_cast<float>(t.font().texture_height());
    const auto& uv = gs.req_uv[0];
    // A cut of 4 units moves the coordinate by 4 / W.
    EXPECT_NEAR(uv[0].x, g.tu + c.dl / W, 1e-6f);
    EXPECT_NEAR(uv[1].x - uv[0].x, g.tw - (c.dl + c.dr) / W, 1e-6f);
    // th is negative, so tv + th is the glyph's top row and tv its bottom row. A cut at the top
    // raises the first and a cut at the bottom lowers the second.
    EXPECT_NEAR(uv[0].y, g.tv + g.th + c.dt / H, 1e-6f);
    EXPECT_NEAR(uv[3].y, g.tv + 0.5f / H - c.db / H, 1e-6f);
    EXPECT_EQ(uv[0].x, uv[3].x);
    EXPECT_EQ(uv[1].x, uv[2].x);
    EXPECT_EQ(uv[0].y, uv[1].y);
    EXPECT_EQ(uv[2].y, uv[3].y);
  }
}

// A font whose atlas is 512 x 256 and holds one glyph of 40 x 40 pixels at
// (128, 128)-(168, 88) in texture coordinates, upright or turned.
class OneGlyphFont final : public game::platform::Font {
 public:
  // The flag changes only what character_info reports as flipped. The atlas rectangle stays the
  // same for both orientations, so any difference in the result comes from the code that maps
  // corners to it.
  explicit OneGlyphFont(bool flipped) : flipped_(flipped) {}
  bool load(std::span<const uint8_t>, game::platform::Renderer&) override { return true; }
  void release() override {}
  bool loaded() const override { return true; }
  void request_characters(std::span<const char32_t>) override {}
  bool has_character(char32_t ch) const override { return ch == 'G'; }
  // The glyph stands on the baseline: its top is 40 above and, with gh = -40, its bottom is at 0.
  // In atlas pixels u runs from 128 to 168, and v from 128 down to 88 because th is negative.
  bool character_info(char32_t ch, GlyphInfo& g) const override {
    if (ch != 'G') return false;
    g = {};
    g.index = ch;
    g.gy = 40;
    g.gw = 40;
    g.gh = -40;
    g.tu = 0.25f;
    g.tv = 0.5f;
    g.tw = 40.0f / 512;
    g.th = -40.0f / 256;
    g.flipped = flipped_;
    g.adv = 44;
    return true;
  }
  game::platform::TextureId texture() const override { return 0; }
  int texture_width() const override { return 512; }
  int texture_height() const override { return 256; }

 private:
  bool flipped_;
};

TEST(GlyphClip, UprightAndTurnedGlyphsTakeTheirCutsAlongTheirOwnAxes) {
  struct Uv {
    float u, v;
  };
  // Upright, in atlas pixels: left 128 + 1 = 129, right 168 - 3 = 165, top 88 + 2 = 90, bottom 128
  // - 4 + 0.5 = 124.5. Turned, screen x runs along v and screen y along u: left v 128 - 1 = 127,
  // right v 88 + 3 = 91, top u 168 - 2 = 166, bottom u 128 + 4 - 0.5 = 131.5. Dividing u by 512
  // and v by 256 gives the table.
  const struct {
    bool flipped;
    Uv corners[4];
  } cases[] = {
      {false,
       {{0.251953125f, 0.3515625f},
        {0.322265625f, 0.3515625f},
        {0.322265625f, 0.486328125f},
        {0.251953125f, 0.486328125f}}},
      {true,
       {{0.32421875f, 0.49609375f},
        {0.32421875f, 0.35546875f},
        {0.2568359375f, 0.35546875f},
        {0.2568359375f, 0.49609375f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flipped ? "turned" : "upright");
    Text t(Glyphs::Boxes);
    gameSystem& gs = t.gs();
    OneGlyphFont font(c.flipped);
    gs.tex_font_res[0] = &font;
    gs.font_render_flg = 1;
    gs.font_size = 48;
    // The quad (100, 100)-(140, 140), cut 1 on the left, 2 at the top, 3 on
    // the right and 4 at the bottom.
    gs.clip_x = 101;
    gs.clip_y = 102;
    gs.clip_w = 36;
    gs.clip_h = 34;
    // tex_font_req takes the line top. 100 - 43.2 + 40 = 96.8 puts the baseline at 96.8 + 43.2 =
    // 140 and the glyph's top at 100.
    game::tex_font_req(gs, "G", 100, 100 - 43.2f + 40, {1, 1, 1, 1});
    // Resolves the pending glyph directly instead of through req_flush, so nothing is sent to the
    // renderer and the results are read from the request arrays.
    game::dynamic_font_pos_recalc(gs);
    const auto& v = gs.req_vert[0];
    EXPECT_NEAR(v[0].x, 101, 1e-3f);
    EXPECT_NEAR(v[0].y, 102, 1e-3f);
    EXPECT_NEAR(v[2].x, 137, 1e-3f);
    EXPECT_NEAR(v[2].y, 136.5f, 1e-3f);
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(gs.req_uv[0][k].x, c.corners[k].u, 2e-6f) << "corner " << k;
      EXPECT_NEAR(gs.req_uv[0][k].y, c.corners[k].v, 2e-6f) << "corner " << k;
    }
    // font is a local that dies at the end of this pass, before t does, so the game object must
    // not keep its address. The checks above are all non-fatal, so this line is reached even when
    // one fails.
    gs.tex_font_res[0] = nullptr;
  }
}

// ----------------------------------------------------------- string drawers

TEST(StringDrawers, TheCoreDrawerTakesTheFirstCharactersAndReturnsTheNewX) {
  // moji_max counts characters, not bytes: three of the Japanese string are nine bytes of UTF-8. A
  // limit beyond the end, such as 255, draws the whole string, and 0 draws nothing and returns the
  // start x.
  const struct {
    const char* text;
    int moji_max;
    std::vector<std::string> drawn;
  } cases[] = {
      {"ABCDE", 3, {"A", "B", "C"}},
      {"冒険の始まり", 3, {"冒", "険", "の"}},
      {"AB", 255, {"A", "B"}},
      {"ABC", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Text t;
    gameSystem& gs = t.gs();
    gs.font_size = 20;
    std::string part;
    for (const auto& s : c.drawn) part += s;
    const int width = game::str_getWidth(gs, part);
    EXPECT_EQ(game::drawString_sub(gs, c.text, 100, 50, 0, c.moji_max), 100 + width);
    // This must be checked between the two calls, since the second one does queue requests and the
    // count after it is taken as its own.
    EXPECT_EQ(gs.req_cnt, 0) << "write_flg 0 only measures";
    EXPECT_EQ(game::drawString_sub(gs, c.text, 100, 50, 1, c.moji_max), 100 + width);
    ASSERT_EQ(gs.req_cnt, static_cast<int>(c.drawn.size()));
    for (size_t k = 0; k < c.drawn.size(); ++k) EXPECT_EQ(t.pending(static_cast<int>(k)).str, c.drawn[k]);
  }
  Text t;
  // A default-constructed view has a null data pointer and gives 0. The empty literal on the next
  // line has a valid pointer and no characters, so it returns the start x, 100.
  EXPECT_EQ(game::drawString_sub(t.gs(), std::string_view(), 100, 50, 1, 3), 0) << "no string";
  EXPECT_EQ(game::drawString_sub(t.gs(), "", 100, 50, 1, 3), 100);
}

TEST(StringDrawers, OffsetsCentringAndRightAlignment) {
  // With the 2D offset (10, 5): where the first pen lands and what comes back.
  const int W = [] {
    // Measured on an object of its own, so the objects the cases draw with start fresh.
    Text t;
    t.gs().font_size = 20;
    return game::str_getWidth(t.gs(), "Abc");
  }();
  // Expected pen and return value for a call at (100, 50). The drawers that apply the 2D offset
  // start from (110, 55), the others from (100, 50). Doubling applies to the position and not to
  // the offset: 2 * 100 + 10 = 210 and 2 * 50 + 5 = 105. Centring subtracts W / 2 in whole
  // numbers.
  const struct {
    const char* name;
    int (*draw)(gameSystem&, std::string_view, int32_t, int32_t);
    bool doubled;
    int pen_x, pen_y, result;
  } cases[] = {
      {"_drawString",
       [](gameSystem& g, std::string_view s, int32_t x, int32_t y) {
         // This drawer returns nothing. The -1 lets it share one function pointer type with the
         // drawers that return an x.
         game::_drawString(g, s, x, y);
         return -1;
       },
       false, 110, 55, -1},
      {"_drawStringWidth", game::_drawStringWidth, false, 110, 55, 110 + W},
      {"_drawStringWidth doubled", game::_drawStringWidth, true, 210, 105, 210 + W},
      {"drawStringCenter",
       [](gameSystem& g, std::string_view s, int32_t x, int32_t y) {
         game::drawStringCenter(g, s, x, y);
         return -1;
       },
       false, 110 - W / 2, 55, -1},
      {"_drawStringWidthCenter", game::_drawStringWidthCenter, false, 110 - W / 2, 55, 0},
      {"drawStringRight",
       [](gameSystem& g, std::string_view s, int32_t x, int32_t y) {
         game::drawStringRight(g, s, x, y);
         return -1;
       },
       false, 100 - W, 50, -1},
      {"drawString",
       [](gameSystem& g, std::string_view s, int32_t x, int32_t y) {
         game::drawString(g, s, x, y);
         return -1;
       },
       false, 100, 50, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Text t;
    gameSystem& gs = t.gs();
    gs.font_size = 20;
    gs.shared_data->sys_2d_ofs_x = 10;
    gs.shared_data->sys_2d_ofs_y = 5;
    gs.draw_pos_bai_flg = c.doubled ? 1 : 0;
    EXPECT_EQ(c.draw(gs, "Abc", 100, 50), c.result);
    ASSERT_EQ(gs.req_cnt, 3);
    const float s = 20.0f / 48;
    EXPECT_NEAR(t.pen_x(0, 'A', s), static_cast<float>(c.pen_x), kEps);
    // Adding the glyph's rise back to the quad's top gives the baseline, which is the drawer's y
    // plus the fixed 2 plus 0.9 * 20 = 18.
    EXPECT_NEAR(t.pending(0).y + t.info('A').gy * s, static_cast<float>(c.pen_y) + 2 + 18, kEps);
  }
}

TEST(StringDrawers, DecorationsDrawTheirCopiesInOrder) {
  // The values index the colours array below, so both have to keep the same order.
  enum Col { Current, Outline, Shadow, Restored };
  struct Copy {
    int dx, dy;
    Col col;
  };
  // Offsets and colours of the copies, back to front. Type 4 queues two outline copies outside
  // Japanese and four in Japanese, with the text last so that it lies on top. Types 6 and 2 repeat
  // the text one unit to the right. Type 12 gives the same copies as 4, with no shadow. Type 5 is
  // 4 with the lowest bit set, which centres the text.
  const struct {
    int type;
    bool japan;
    std::vector<Copy> copies;
  } cases[] = {
      {0, true, {{0, 0, Current}}},
      {4, false, {{2, 0, Outline}, {0, 2, Outline}, {0, 0, Restored}}},
      {4, true, {{-2, 0, Outline}, {0, -2, Outline}, {2, 0, Outline}, {0, 2, Outline}, {0, 0, Restored}}},
      {6, true, {{0, 0, Current}, {1, 0, Current}}},
      {2, false, {{0, 0, Current}, {1, 0, Current}}},
      {8, true, {{1, 1, Shadow}, {0, 0, Restored}}},
      {12, false, {{2, 0, Outline}, {0, 2, Outline}, {0, 0, Restored}}},
      {5, false, {{2, 0, Outline}, {0, 2, Outline}, {0, 0, Restored}}},
  };
  const Color4 colours[] = {
      {1, 0, 0, 1}, {0, 0, 1, 1}, {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}, {0, 1, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.japan ? " ja" : " en"));
    Text t(Glyphs::Real, c.japan);
    gameSystem& gs = t.gs();
    game::GameLib& app = gs.app();
    gs.font_size = 20;
    app.fonty = 3;
    app.huti_col = 0x0000ff;
    app.shadow_col = 0x808080;
    gs.shared_data->sys_2d_ofs_x = 10;
    // The order matters. The remembered colour is set first, then only the current one is
    // replaced, so they differ: text without outline or shadow comes out red, while the final copy
    // after an outline or shadow returns to green.
    game::__setColor(gs, app, 0x00ff00);  // remembered
    game::_setColor(gs, 0xff0000);        // current
    game::drawString_sub(gs, app, "A", 100, 50, c.type);
    ASSERT_EQ(gs.req_cnt, static_cast<int>(c.copies.size()));
    const float s = 20.0f / 48;
    // The lowest bit of the type centres on the x with the offset already added, 100 + 10 = 110,
    // by half the measured width.
    const int left = 110 - ((c.type & 1) ? game::str_getWidth(gs, "A") / 2 : 0);
    for (size_t k = 0; k < c.copies.size(); ++k) {
      const Copy& e = c.copies[k];
      const FontStrReqPos& p = t.pending(static_cast<int>(k));
      EXPECT_NEAR(t.pen_x(static_cast<int>(k), 'A', s), static_cast<float>(left + e.dx), kEps)
          << "copy " << k;
      // Only the x offset was set, so the line top stays at 50. The baseline is then 50 + 3 for
      // fonty, + 2, + 18 = 73, moved by the copy's own dy.
      EXPECT_NEAR(p.y + t.info('A').gy * s, 50.0f + 3 + 2 + 18 + static_cast<float>(e.dy), kEps)
          << "copy " << k;
      const Color4& want = colours[e.col];
      EXPECT_EQ(p.col.r, want.r) << "copy " << k;
      EXPECT_EQ(p.col.g, want.g) << "copy " << k;
      EXPECT_EQ(p.col.b, want.b) << "copy " << k;
    }
  }
}

TEST(StringDrawers, BoldOutlineComesFirstInItsOwnColour) {
  Text t;
  gameSystem& gs = t.gs();
  gs.font_size = 48;
  gs.bold_flg = true;
  gs.bold_type = 1;
  gs.bold_col = 0x102030;
  game::drawString(gs, "A", 100, 50);
  ASSERT_EQ(gs.req_cnt, 5);
  // Request 4 is the text itself, queued last so that it covers the outline. The four copies are
  // measured against it, one unit to each side.
  const float x0 = t.pending(4).x, y0 = t.pending(4).y;
  const float offsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(t.pending(k).x - x0, offsets[k][0], kEps);
    EXPECT_NEAR(t.pending(k).y - y0, offsets[k][1], kEps);
    EXPECT_NEAR(t.pending(k).col.b, 0x30 / 255.0f, kEps);
  }
  // The text keeps the white set in Text. In the outline colour red would be 0x10 / 255.
  EXPECT_EQ(t.pending(4).col.r, 1);
}

// ------------------------------------------------------- character codes

TEST(SjisTable, PairsOfHexTokens) {
  using Map = std::vector<std::pair<int32_t, char16_t>>;
  // Each pair is a Shift-JIS code and its UTF-16 unit, both in hex. Tabs and line feeds separate
  // tokens alike, so pairs are formed from the token order and not from the lines. When a code is
  // repeated the first entry wins: 41 stays 'A' although 42 follows.
  const struct {
    const char* what;
    const char* text;  // nullptr: no file
    Map entries;
  } cases[] = {
      {"two lines", "8140\t3000\n41\t41\n", {{0x8140, 0x3000}, {0x41, 'A'}}},
      {"no final line feed", "8140\t3000\n41\t41", {{0x8140, 0x3000}, {0x41, 'A'}}},
      {"carriage returns", "8140\t3000\r\n41\t41\r\n", {{0x8140, 0x3000}, {0x41, 'A'}}},
      {"empty tokens are skipped", "\n\n8140\t\t3000\n\n", {{0x8140, 0x3000}}},
      {"a code only once", "41\t41\n41\t42\n", {{0x41, 'A'}}},
      {"no file", nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto res = std::make_unique<game::platform::MemoryResources>();
    // With a null text nothing is stored, so the lookup of the table finds no file and the map has
    // to stay empty.
    if (c.text) res->put_text(game::platform::ResKind::Data, "sjis", c.text);
    game::platform::HeadlessOptions o;
    o.resources = std::move(res);
    game::platform::HeadlessPlatform hp(std::move(o));
    game::Host host(hp.platform());
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& gs = *host.gs;
    game::sjis_tbl_set(gs);
    // Equal size together with every expected pair being present shows that there are no extra
    // entries.
    EXPECT_EQ(gs.uni.size(), c.entries.size());
    for (const auto& [code, unit] : c.entries) {
      // Fatal on purpose: at() would throw for a code that is not in the map.
      ASSERT_EQ(gs.uni.count(code), 1u) << std::hex << code;
      EXPECT_EQ(gs.uni.at(code), unit) << std::hex << code;
    }
  }
}

TEST(SjisTable, TheSampleWorldsTableConvertsScriptText) {
  Text t(Glyphs::Boxes);
  gameSystem& gs = t.gs();
  game::sjis_tbl_set(gs);
  for (int b = 0; b <= 0xdf; ++b) {
    // Codes 0x80 to 0xa0 are left out, as they are not single-byte characters here. 0x00 to 0x7f
    // and the half-width katakana from 0xa1 to 0xdf must each have an entry.
    if (b < 0x80 || b >= 0xa1) {
      EXPECT_EQ(gs.uni.count(b), 1u) << "single byte " << std::hex << b;
    }
  }
  EXPECT_EQ(gs.uni.at(0x8140), 0x3000);
  EXPECT_EQ(gs.uni.at(0x41), 'A');
  EXPECT_GT(gs.uni.size(), 7000u);

  // "A冒険ｱ" in Shift-JIS, then odd endings.
  const struct {
    std::vector<uint8_t> bytes;
    int start, length;
    const char* text;
  } cases[] = {
      {{0x41, 0x96, 0x60, 0x8c, 0xaf, 0xb1}, 0, 6, "A冒険ｱ"},
      {{0x41, 0x96, 0x60, 0x8c, 0xaf, 0xb1}, 1, 2, "冒"},
      {{0x41, 0x96, 0x60, 0x8c, 0xaf, 0xb1}, 1, 3, "冒険"},
      {{0x41, 0x96, 0x60, 0x8c, 0xaf, 0xb1}, 3, 99, "険ｱ"},
      {{0x41, 0x96}, 0, 2, "A"},
      {{0x80, 0x41, 0x42}, 0, 3, "B"},
      {{0x85, 0x40, 0x43}, 0, 3, "C"},
  };
  for (const auto& c : cases) {
    // Script bytes are signed, so 0x96 is stored as -106. The conversion has to read it back as
    // unsigned to form codes such as 0x9660.
    std::vector<int8_t> data(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(game::sjis_to_unicode(gs, data, c.start, c.length), c.text)
        << c.text << " from " << c.start << " for " << c.length;
  }

  // With the table emptied even plain letters find no entry, so sjis_tbl_set has to run before any
  // script text is converted.
  gs.uni.clear();
  const std::vector<int8_t> ascii{'A', 'B'};
  EXPECT_EQ(game::sjis_to_unicode(gs, ascii, 0, 2), "") << "ASCII goes through the table too";
}

}  // namespace
