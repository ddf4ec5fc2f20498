// Field character drawing: which characters a view draws and in which
// order, the pattern each shows (facing, animation, resting set, mirror),
// shadow, fades, additive copies and objects, the vehicles on the world map
// and their requests over the upper layer, the player's front cell, the two
// on-screen tests and slot data that is out of range.
#include "field/characters/char_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "graphics/canvas.h"
#include "graphics/draw.h"
#include "graphics/textures.h"
#include "host/image_sets.h"
#include "state/save_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

// Texture slots of the sheets: the townspeople's (image slot 12), the
// objects' and vehicles' (11), the party's (0) and the shadow's.
constexpr int kPeopleTex = 5, kObjectTex = 6, kPartyTex = 7, kShadowTex = 8;
// Side of the three character sheets in pixels. quads() multiplies texture coordinates by it to
// get back whole pixel positions, so it has to match the size given to png_header.
constexpr int kSheet = 1024;
constexpr int kShadowImg = 3;  // image slot of general pattern 79

// Index into scr_flg. World writes the kind of travel there: 1 puts the player on the ship, 2 on
// the airship.
constexpr int kTravel = game::save_flag::kTravel;

// One request read back: its texture, where it lands, the top-left of the
// rectangle it cuts, whether it is mirrored, and its colour.
struct Quad {
  // Stays -1 for a request without the textured flag, so such a request matches none of the
  // sheets.
  int tex = -1;
  test::Box at{};
  int cut_x = 0, cut_y = 0;
  bool mirrored = false;
  // Both are read from the first vertex's colour, opacity from its alpha and brightness from its
  // red channel. A colour that varied over the corners would not show here.
  float alpha = 1, bright = 1;
  bool add = false;
};

// A 960 x 640 view at (0, 0) over a large map, the three character sheets
// and the shadow (general pattern 79, 40 x 20) loaded, the character images
// on their first pattern sets, and the player in slot 0.
struct Field : test::Screen {
  Field() {
    gameSystem& g = gs();
    for (int tex : {kPeopleTex, kObjectTex, kPartyTex})
      game::makeTexture(g, tex, test::png_header(kSheet, kSheet), 1);
    game::makeTexture(g, kShadowTex, test::png_header(64, 64), 1);
    auto& sd = *g.shared_data;
    // Every image slot starts as unloaded; the few the tests draw from are then set. Tests rely on
    // this: a character whose sheet has no texture must add no sprite.
    sd.all_img.fill(-1);
    sd.all_img[12] = kPeopleTex;
    sd.all_img[11] = kObjectTex;
    sd.all_img[0] = kPartyTex;
    sd.all_img[kShadowImg] = kShadowTex;
    GameLib& a = app();
    for (int img : {0, 11, 12, kShadowImg}) a.img_type_tbl[static_cast<size_t>(img)] = 1;
    a.all_idx[79] = kShadowImg;
    // A pattern takes four consecutive entries in all_ptn. Entries 2 and 3 hold width and height,
    // which gives the shadow its 40 x 20 size.
    a.all_ptn[79 * 4 + 2] = 40;
    a.all_ptn[79 * 4 + 3] = 20;
    game::char_font_set(g, a, 2);
    // The size of view 0 is held twice, in the v2 arrays and in the plain fields below. Both get
    // the same values so that either source leads to the same 960 x 640 screen.
    a.v2_scr_put_dot_size_x[0] = 960;
    a.v2_scr_put_dot_size_y[0] = 640;
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
    a.scr_max_x = 6000;
    a.scr_max_y = 6000;
    a.plyIdx = 0;
    // No slot is acting. An acting slot passes the thinking test wherever it stands, so leaving
    // one set here would spoil the off-screen cases.
    a.ply_act_num = -1;
    // An odd step, on which blinking characters are shown. Tests that need an even step set their
    // own value.
    a.sysTim = 1;
    fresh();
  }
  // A new step: an empty request list, unclipped.
  void fresh() {
    open_layer();
    gs().clip_enable_flg = false;
  }
  // A standing character of image `img` in slot `num` at (x, y).
  void put(int num, int img, int x, int y, int muki = 3) {
    GameLib& a = app();
    const auto s = static_cast<size_t>(num);
    // This assigns the flags instead of adding to them, so a test has to set its extra bits after
    // put(), as the tests below do with |=.
    a.gchr_flg[s] = game::gchr::kInUse;
    a.gchr_image_num[s] = static_cast<int8_t>(img);
    // Position and object position are equal, which makes the character a standing one. The
    // walking case in the resting test comes from moving gchr_object_x 60 units away afterwards.
    a.gchr_x[s] = a.gchr_object_x[s] = static_cast<int16_t>(x);
    a.gchr_y[s] = a.gchr_object_y[s] = static_cast<int16_t>(y);
    a.gchr_muki[s] = static_cast<int8_t>(muki);
    // With -1 there is no talk facing to take over, so the character shows gchr_muki.
    a.gchr_talk_flg[s] = -1;
    a.gchr_alpha[s] = 100;
    a.gchr_atr_size_x[s] = 60;
    a.gchr_atr_size_y[s] = 60;
    // The slot count only ever grows here, so slots can be filled in any order: slot 5 and then
    // slot 2 still leaves it at 6.
    a.eveChrCnt = static_cast<int16_t>(std::max<int>(a.eveChrCnt, num + 1));
  }
  // Reads the request list back in drawing order, so an index in the result is also a place in the
  // order. Edges and corners are found by comparing coordinates, which keeps the result
  // independent of the vertex order.
  std::vector<Quad> quads() {
    std::vector<Quad> out;
    const gameSystem& g = gs();
    for (int i = 0; i < g.req_cnt; ++i) {
      Quad q;
      q.tex = (g.req_flg[i] & game::kReqTextured) != 0 ? g.req_tno[i] : -1;
      q.at = test::request_box(g, i);
      // Texture coordinates are fractions of the sheet, and the shadow's sheet is 64 pixels wide
      // while the others are 1024. The wrong size would scale the cut.
      const float size = q.tex == kShadowTex ? 64.0f : static_cast<float>(kSheet);
      float umin = 1e9f, vmax = -1e9f;
      int tl = 0, tr = 0;
      for (int k = 0; k < 4; ++k) {
        umin = std::min(umin, g.req_uv[i][k].x);
        vmax = std::max(vmax, g.req_uv[i][k].y);
        const auto& p = g.req_vert[i][k];
        // Vertex y grows upwards, so the top-left corner has the smallest x - y and the top-right
        // corner the largest x + y.
        if (p.x - p.y < g.req_vert[i][tl].x - g.req_vert[i][tl].y) tl = k;
        if (p.x + p.y > g.req_vert[i][tr].x + g.req_vert[i][tr].y) tr = k;
      }
      q.cut_x = static_cast<int>(std::lround(umin * size));
      // v also grows upwards, so the top edge of the cut is the largest v and has to be turned
      // round. With v = 0.9190 on a 1024 sheet, (1 - 0.9190) * 1024 rounds to 83.
      q.cut_y = static_cast<int>(std::lround((1 - vmax) * size));
      // Mirroring swaps the u values and leaves the box where it was, so it shows as a left corner
      // with a larger u than the right one.
      q.mirrored = g.req_uv[i][tl].x > g.req_uv[i][tr].x;
      q.alpha = g.req_col[i][0].a;
      q.bright = g.req_col[i][0].r;
      q.add = (g.req_flg[i] & game::kReqBlendAdd) != 0;
      out.push_back(q);
    }
    return out;
  }
  // The requests of one texture.
  std::vector<Quad> quads_of(int tex) {
    std::vector<Quad> all = quads(), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [tex](const Quad& q) { return q.tex == tex; });
    return out;
  }
  // Leaves out the shadow, so tests can count characters without caring whether an image casts
  // one.
  std::vector<Quad> sprites() {
    std::vector<Quad> all = quads(), out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [](const Quad& q) { return q.tex != kShadowTex; });
    return out;
  }
  // Returns a reference, so the same call plants a value before a step and reads the result after
  // it.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
};

// Grid pattern i's cut on the sheet.
int grid_x(int i) {
  // Sixteen patterns to a row, 62 pixels apart, starting at pixel 1. Pattern 24 is in column 8 of
  // row 1, so its cut begins at (497, 83).
  return 1 + 62 * (i % 16);
}
int grid_y(int i) {
  return 1 + 82 * (i / 16);
}

// ------------------------------------------------------------ order

TEST(CharDisp, WideCharactersFirstThenByRowWithEqualRowsHighSlotFirst) {
  Field f;
  f.put(2, 12, 100, 300);
  f.put(3, 12, 200, 300);
  f.put(4, 12, 300, 200);
  f.put(5, 12, 400, 500);
  f.app().gchr_atr_size_x[5] = 120;  // wide: drawn before the sorted ones though lowest
  game::char_disp(f.gs(), f.app());
  const auto s = f.quads_of(kPeopleTex);
  ASSERT_EQ(s.size(), 4u);
  // Left edges in drawing order. Slot 5 is wide and comes first; slot 4 follows at y 200; slots 3
  // and 2 share y 300, so the higher slot, at x 200, goes before the one at x 100.
  const float want[] = {400, 300, 200, 100};
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s[i].at.l, want[i]) << i;
}

// The corner rule needs both coordinates to be zero: (0, 60) and (60, 0) are still drawn. Image 80
// is left to char_disp_sub, which the next test covers.
TEST(CharDisp, SkipsTheMapCornerBlinkingOnEvenStepsAndTheUpperPassCharacters) {
  const struct {
    int x, y, flg, tim, img;
    size_t want;
    const char* what;
  } cases[] = {
      {0, 0, 0, 1, 12, 0, "map corner"},
      {0, 60, 0, 1, 12, 1, "left edge"},
      {60, 0, 0, 1, 12, 1, "top edge"},
      {300, 300, 0x100, 3, 12, 1, "blinking, odd step"},
      {300, 300, 0x100, 4, 12, 0, "blinking, even step"},
      {300, 300, 0x100, 0, 12, 0, "blinking, step 0"},
      {300, 300, 0x20, 1, 12, 0, "hidden"},
      {300, 300, 0x10, 1, 12, 0, "removed"},
      {300, 300, 0, 1, 80, 0, "image 80"},
  };
  for (const auto& c : cases) {
    Field f;
    f.put(3, c.img, c.x, c.y);
    // Has to follow put(), which overwrites the flags.
    f.app().gchr_flg[3] |= c.flg;
    f.app().sysTim = c.tim;
    game::char_disp(f.gs(), f.app());
    EXPECT_EQ(f.sprites().size(), c.want) << c.what;
  }
}

TEST(CharDisp, UpperPassDrawsImage80AndTheAirshipPlayerOnly) {
  Field f;
  // Travel is not set, so the player belongs to the sorted pass. The upper pass must skip it and
  // char_disp must draw it, and the party sheet count at the end checks the second half.
  f.put(0, 1, 300, 300);  // the player, not on the airship
  f.put(2, 80, 120, 120);
  f.put(3, 12, 400, 400);
  game::char_disp_sub(f.gs(), f.app());
  const auto s = f.sprites();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].tex, kObjectTex);
  // char_disp leaves image 80 out.
  f.fresh();
  game::char_disp(f.gs(), f.app());
  EXPECT_EQ(f.quads_of(kObjectTex).size(), 0u);
  EXPECT_EQ(f.quads_of(kPeopleTex).size(), 1u);
  EXPECT_EQ(f.quads_of(kPartyTex).size(), 1u);
}

// ------------------------------------------------------------ patterns

TEST(GchrDisp, FacingRightMirrorsOnlyTheMirroredSheets) {
  // Facings are 0 right, 1 up, 2 left and 3 down. Image 20 uses pattern 74 for both left and
  // right, so the mirror alone tells them apart, while image 40 faces right unmirrored.
  const struct {
    int img, muki;
    int ptn;  // grid pattern shown
    bool mirrored;
  } cases[] = {
      {20, 0, 74, true}, {20, 2, 74, false}, {20, 3, 72, false}, {35, 0, 225, true}, {40, 0, 164, false},
  };
  for (const auto& c : cases) {
    Field f;
    f.put(3, c.img, 300, 300, c.muki);
    game::gchr_disp(f.gs(), f.app(), 3);
    const std::string what = "image " + std::to_string(c.img) + " facing " + std::to_string(c.muki);
    const auto s = f.sprites();
    ASSERT_EQ(s.size(), 1u) << what;
    EXPECT_EQ(s[0].mirrored, c.mirrored) << what;
    // The grid formula is used for patterns below 192. Pattern 225 is cut from elsewhere on the
    // sheet, so its left edge is given as a plain number.
    if (c.ptn < 192) {
      EXPECT_EQ(s[0].cut_x, grid_x(c.ptn)) << what;
      EXPECT_EQ(s[0].cut_y, grid_y(c.ptn)) << what;
    } else {
      EXPECT_EQ(s[0].cut_x, 386) << what;  // pattern 225
    }
    // Both mirror states have to be back at zero after the draw, or the mirroring would carry over
    // to whatever is drawn next.
    EXPECT_EQ(f.gs().shared_data->sprite_hanten_flg, 0) << what;
    EXPECT_EQ(f.app().trans_mode, 0) << what;
  }
}

TEST(GchrDisp, StandingTownspeopleShowTheirRestingSet) {
  // The same image gives different patterns by state: image 5 shows 42 at rest and 36 while
  // walking. For image 1 the mini-map wait or the fixed pose bit (0x40) brings back pattern 0 in
  // place of the resting 6.
  const struct {
    int img;
    bool walking;
    int mini_wait, flg;
    int ptn;
    const char* what;
  } cases[] = {
      {5, false, 0, 0, 42, "member 3 standing: resting row 63"},
      {5, true, 0, 0, 36, "member 3 walking: row 53"},
      {12, false, 0, 0, 24, "image 12 has no resting set"},
      {1, false, 0, 0, 6, "leader standing"},
      {1, false, 1, 0, 0, "leader during the mini-map wait"},
      {1, false, 0, 0x40, 0, "leader in a fixed pose"},
  };
  for (const auto& c : cases) {
    Field f;
    f.put(3, c.img, 300, 300);
    // The object position now differs from the position, and that difference is what makes the
    // character count as walking.
    if (c.walking) f.app().gchr_object_x[3] = 360;
    f.app().mini_map_wait = static_cast<int8_t>(c.mini_wait);
    f.app().gchr_flg[3] |= c.flg;
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto s = f.sprites();
    ASSERT_EQ(s.size(), 1u) << c.what;
    EXPECT_EQ(s[0].cut_x, grid_x(c.ptn)) << c.what;
    EXPECT_EQ(s[0].cut_y, grid_y(c.ptn)) << c.what;
  }
}

TEST(GchrDisp, ZoomFadeOpacityFollowsTheFieldZoom) {
  // Opacity does not rise evenly with zoom: 1.05 still gives 10 percent, 1.1 gives 30, and from
  // 1.5 on it holds at 100. The shadow takes 70 percent of the result, for example 60 * 0.7 = 42.
  const struct {
    float zoom;
    int want;
    int shadow;  // the shadow at 70 percent of the character, whole percents
  } cases[] = {{1.0f, 10, 7},   {1.05f, 10, 7},  {1.1f, 30, 21},
               {1.25f, 60, 42}, {1.5f, 100, 70}, {2.0f, 100, 70}};
  for (const auto& c : cases) {
    Field f;
    f.put(3, 12, 300, 300);
    f.app().gchr_flg[3] |= 0x400000;
    f.gs().layer_zoom[1] = c.zoom;
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto s = f.quads_of(kPeopleTex);
    ASSERT_EQ(s.size(), 1u) << c.zoom;
    EXPECT_NEAR(s[0].alpha, c.want / 100.0f, 1e-6) << c.zoom;
    const auto sh = f.quads_of(kShadowTex);
    ASSERT_EQ(sh.size(), 1u) << c.zoom;
    EXPECT_NEAR(sh[0].alpha, c.shadow / 100.0f, 1e-6) << c.zoom;
  }
  // Without the bit the character's own opacity holds at any zoom.
  Field f;
  f.put(3, 12, 300, 300);
  // At zoom 1.5 the fade would give full opacity, so reading 0.4 proves that the zoom was not
  // used.
  f.app().gchr_alpha[3] = 40;
  f.gs().layer_zoom[1] = 1.5f;
  game::gchr_disp(f.gs(), f.app(), 3);
  ASSERT_EQ(f.quads_of(kPeopleTex).size(), 1u);
  EXPECT_NEAR(f.quads_of(kPeopleTex)[0].alpha, 0.4f, 1e-6);
}

TEST(GchrDisp, ShadowStaysOnTheGroundWhileTheSpriteHops) {
  for (int lift : {0, 20}) {
    Field f;
    f.put(3, 12, 300, 300);
    // Height is fixed point with 4096 to the unit, so a lift of 20 is stored as 81920 and raises
    // the sprite box from 270..350 to 250..330.
    f.app().gchr_z[3] = lift * 4096;
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto q = f.quads();
    ASSERT_EQ(q.size(), 2u) << lift;
    // The shadow first, centred on the cell: 300 + (60 - 40) / 2, 300 + 20 / 2 + 32.
    EXPECT_EQ(q[0].tex, kShadowTex);
    test::expect_box(f.gs(), 0, {310, 342, 350, 362}, "shadow");
    // The character is fully opaque, so this is the plain 70 percent share the shadow gets.
    EXPECT_NEAR(q[0].alpha, 0.7f, 1e-6);
    // The sprite, anchored 30 above its position and lifted by its height.
    test::expect_box(f.gs(), 1, {300, 270.0f - lift, 360, 350.0f - lift}, "sprite");
  }
  // No shadow with bit 0x40000000, nor for images 40 and above.
  for (int img : {12, 45}) {
    Field f;
    f.put(3, img, 300, 300);
    // Image 12 normally casts a shadow and loses it through the bit. Image 45 keeps its flags as
    // they are, so its missing shadow comes from the image number.
    if (img == 12) f.app().gchr_flg[3] |= 0x40000000;
    game::gchr_disp(f.gs(), f.app(), 3);
    EXPECT_EQ(f.quads_of(kShadowTex).size(), 0u) << img;
  }
}

TEST(GchrDisp, ObjectsDimTileAndAddCopies) {
  // Image 62's set: pattern 200 in frame 0, then the 70 % and 40 % markers.
  const struct {
    int cnt;
    float bright;
  } dim[] = {{0, 1.0f}, {6, 0.7f}, {12, 0.4f}, {18, 0.7f}};
  for (const auto& c : dim) {
    Field f;
    f.put(3, 62, 300, 300);
    // A frame lasts six counts, so 0, 6, 12 and 18 are the first counts of frames 0 to 3.
    f.app().gchr_ptn_cnt[3] = static_cast<int8_t>(c.cnt);
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto q = f.quads();
    ASSERT_EQ(q.size(), 1u) << c.cnt;
    // The cut stays on pattern 200 in every frame: a marker changes the brightness and is not
    // drawn as a pattern itself.
    EXPECT_EQ(q[0].cut_x, 192) << c.cnt;
    EXPECT_NEAR(q[0].bright, c.bright, 1e-6) << c.cnt;
    // Pattern 200 is 120 x 60 with its anchor at (30, -10).
    test::expect_box(f.gs(), 0, {270, 310, 390, 370}, "pattern 200");
  }
  {
    // Image 70 covers its box with 60-unit tiles.
    Field f;
    f.put(3, 70, 300, 300);
    f.app().gchr_atr_size_x[3] = 120;
    // 90 units need two rows of 60, so the count rounds up and the lower row runs to 420, past the
    // box's end at 390. With two columns that makes four tiles.
    f.app().gchr_atr_size_y[3] = 90;
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto q = f.quads();
    ASSERT_EQ(q.size(), 4u);
    // Tiles go down a column before moving right to the next.
    const float at[4][2] = {{300, 300}, {300, 360}, {360, 300}, {360, 360}};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(q[i].at.l, at[i][0]) << i;
      EXPECT_FLOAT_EQ(q[i].at.t, at[i][1]) << i;
    }
  }
  {
    // Two additive copies at half strength over a townsperson.
    Field f;
    f.put(3, 12, 300, 300);
    f.app().gchr_blend_add_cnt[3] = 2;
    // The strength is a percentage: 50 gives the copies an alpha of 0.5 and leaves the normal
    // sprite below them at full opacity.
    f.app().gchr_blend_add_num[3] = 50;
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto s = f.quads_of(kPeopleTex);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_FALSE(s[0].add);
    EXPECT_NEAR(s[0].alpha, 1.0f, 1e-6);
    for (size_t i = 1; i < 3; ++i) {
      EXPECT_TRUE(s[i].add) << i;
      EXPECT_NEAR(s[i].alpha, 0.5f, 1e-6) << i;
    }
    // The copies cast no shadow of their own, and the blend mode is back at its normal value so
    // later sprites are not drawn additively.
    EXPECT_EQ(f.quads_of(kShadowTex).size(), 1u);
    EXPECT_EQ(f.gs().shared_data->alpha_mode, 0);
  }
}

// ------------------------------------------------------------ animation

TEST(CharPattern, PatternByImageFacingAndCounter) {
  Field f;
  gameSystem& g = f.gs();
  GameLib& a = f.app();
  // Counter 7 falls in frame 1 (7 / 6) and counter 13 in frame 2, which shows a different pattern
  // of the same facing.
  EXPECT_EQ(game::chr_pat_get(g, a, 12, 1, 7), 29);
  EXPECT_EQ(game::chr_pat_get(g, a, 12, 1, 13), 28);
  for (int muki = 0; muki < 4; ++muki)
    for (int cnt = 0; cnt < 24; cnt += 5)
      EXPECT_EQ(game::chr_pat_get(g, a, 43, muki, cnt), 173) << muki << cnt;
  // The high bit marks the value as a pattern number instead of a row of the table. The low part,
  // 5, comes back unchanged whatever the facing and counter.
  EXPECT_EQ(game::chr_pat_get_sub(g, a, 0x8000 | 5, 2, 20), 5);
  // Out-of-range values a save may hold.
  EXPECT_EQ(game::chr_pat_get(g, a, 12, 9, 0), game::chr_pat_get(g, a, 12, 0, 0));
  // A counter outside the 24-count cycle, below or above, reads as count 0. The result is still a
  // real pattern, while a bad image or row gives -1, meaning nothing to draw.
  EXPECT_EQ(game::chr_pat_get(g, a, 12, 3, -5), game::chr_pat_get(g, a, 12, 3, 0));
  EXPECT_EQ(game::chr_pat_get(g, a, 12, 3, 100), game::chr_pat_get(g, a, 12, 3, 0));
  EXPECT_EQ(game::chr_pat_get(g, a, 95, 0, 0), -1);
  EXPECT_EQ(game::chr_pat_get(g, a, -1, 0, 0), -1);
  EXPECT_EQ(game::chr_pat_get_sub(g, a, 70, 0, 0), -1);
}

// The counter wraps when the new value reaches a frame the set does not have. With two frames, 11
// + 1 = 12 would be frame 2, so it returns to 0; at double speed 8 + 2 = 10 is still frame 1 and
// stays.
TEST(CharAnimation, CounterAdvancesAndWrapsAtMissingFrames) {
  const struct {
    int img, muki, flg, cnt, want;
    const char* what;
  } cases[] = {
      {12, 3, 0, 0, 1, "one count"},
      {12, 3, 0x1000000, 0, 2, "double speed"},
      {12, 3, 0, 23, 0, "a four-frame set wraps at 24"},
      {35, 0, 0, 11, 0, "two frames: 12 wraps to 0"},
      {35, 0, 0x1000000, 10, 0, "two frames at double speed: 12 wraps to 0"},
      {35, 0, 0x1000000, 8, 10, "still in frame 1"},
      {36, 0, 0, 5, 0, "one frame: 6 wraps to 0"},
      {43, 3, 0, 5, 5, "a fixed pattern never animates"},
      {12, 3, 0x40, 5, 5, "a fixed pose never animates"},
  };
  for (const auto& c : cases) {
    Field f;
    f.put(3, c.img, 300, 300, c.muki);
    f.app().gchr_flg[3] |= c.flg;
    f.app().gchr_ptn_cnt[3] = static_cast<int8_t>(c.cnt);
    game::gchr_ptn_add(f.gs(), f.app(), 3, 1);
    EXPECT_EQ(f.app().gchr_ptn_cnt[3], c.want) << c.what;
  }
  // Each frame lasts three steps at double speed.
  Field f;
  f.put(3, 12, 300, 300);
  f.app().gchr_flg[3] |= 0x1000000;
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    // The counter runs 2, 4, 6, 8, 10, 12 at double speed, so dividing by 6 gives frames 0, 0, 1,
    // 1, 1, 2.
    game::gchr_cnt_ctrl(f.gs(), f.app(), 3);
    frames.push_back(f.app().gchr_ptn_cnt[3] / 6);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 1, 1, 2}));
  // A hidden character does not count.
  f.app().gchr_flg[3] |= 0x20;
  game::gchr_cnt_ctrl(f.gs(), f.app(), 3);
  // Still the value left by the sixth step above, so the hidden step added nothing.
  EXPECT_EQ(f.app().gchr_ptn_cnt[3], 12);
}

// ------------------------------------------------------------ vehicles

struct World : Field {
  // Puts the player in slot 0 at (300, 300) on map 0, the world map. `travel` picks the vehicle,
  // `ofy` is the airship's height above the ground, and the upper request list starts empty.
  explicit World(int travel, int ofy, int muki = 3) {
    put(0, 1, 300, 300, muki);
    app().scr_flg[kTravel] = static_cast<int8_t>(travel);
    var(game::save_var::kMapNumber) = 0;
    app().air_ship_ofy = static_cast<int16_t>(ofy);
    app().top_draw_cnt = 0;
  }
};

TEST(Vehicles, HighAirshipWaitsForTheTopPassLowOneDrawsInTheUpperPass) {
  {
    World w(2, 48);
    game::char_disp(w.gs(), w.app());
    EXPECT_EQ(w.quads().size(), 0u) << "the airship player is not in the sorted pass";
    game::char_disp_sub(w.gs(), w.app());
    EXPECT_EQ(w.quads().size(), 0u);
    // At height 48 the upper pass draws nothing itself. It queues two requests, shadow and then
    // airship, and top_draw_chr_disp turns them into sprites in that order.
    ASSERT_EQ(w.app().top_draw_cnt, 2);
    game::top_draw_chr_disp(w.gs(), w.app());
    const auto q = w.quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].cut_x, 427) << "shadow pattern 256";
    EXPECT_FLOAT_EQ(q[0].at.t, 300);
    EXPECT_EQ(q[1].cut_x, 1) << "airship pattern 249";
    EXPECT_EQ(q[1].cut_y, 184);
    EXPECT_FLOAT_EQ(q[1].at.t, 300 - 48);
  }
  // 47 is the greatest height still drawn straight away. The shadow pattern changes lower down,
  // between 37 and 36, so both sides of that step are tried.
  for (int ofy : {47, 37, 36}) {
    World w(2, ofy);
    game::char_disp_sub(w.gs(), w.app());
    EXPECT_EQ(w.app().top_draw_cnt, 0) << ofy;
    const auto q = w.quads();
    ASSERT_EQ(q.size(), 2u) << ofy;
    EXPECT_EQ(q[0].cut_x, ofy >= 37 ? 427 : 366) << "shadow at " << ofy;
    EXPECT_FLOAT_EQ(q[1].at.t, static_cast<float>(300 - ofy)) << ofy;
  }
}

// The queued requests are drawn after trans_mode has returned to 0, so the mirror (mode 4) has to
// be stored with each request. Without that the high airship would always face left.
TEST(Vehicles, FacingRightMirrorsTheVehicleAndItsRequests) {
  World w(2, 48, 0);
  game::char_disp_sub(w.gs(), w.app());
  EXPECT_EQ(w.app().top_draw_mode[0], 4);
  EXPECT_EQ(w.app().top_draw_mode[1], 4);
  EXPECT_EQ(w.app().trans_mode, 0);
  game::top_draw_chr_disp(w.gs(), w.app());
  for (const Quad& q : w.quads()) EXPECT_TRUE(q.mirrored);
  // The ship: one sprite, pattern 243 from the vehicle sheet, no shadow.
  World s(1, 0);
  // Unlike the airship, the ship belongs to the sorted pass, so char_disp alone is enough to draw
  // it.
  game::char_disp(s.gs(), s.app());
  const auto q = s.quads();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].tex, kObjectTex);
  EXPECT_EQ(q[0].cut_x, 1);
  EXPECT_EQ(q[0].cut_y, 123);
}

TEST(TopDraw, ThirdRequestDroppedEachKeepsItsTransform) {
  Field f;
  gameSystem& g = f.gs();
  GameLib& a = f.app();
  // trans_mode is read when the request is made. It is cleared before the second request, so the
  // first must come out mirrored and the second must not.
  a.trans_mode = 4;
  game::top_draw_chr_req(g, a, 11, 100, 100, 196, 100, 100, 0);
  a.trans_mode = 0;
  game::top_draw_chr_req(g, a, 11, 200, 100, 197, 50, 100, 0);
  game::top_draw_chr_req(g, a, 11, 300, 100, 198, 100, 100, 0);
  // The list holds two requests. The third leaves the count alone and does not replace an earlier
  // one, as the patterns 196 and 197 checked below show.
  EXPECT_EQ(a.top_draw_cnt, 2);
  game::top_draw_chr_disp(g, a);
  const auto q = f.quads();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_TRUE(q[0].mirrored);
  EXPECT_EQ(q[0].cut_x, 250);
  EXPECT_FALSE(q[1].mirrored);
  EXPECT_EQ(q[1].cut_x, 312);
  EXPECT_NEAR(q[1].alpha, 0.5f, 1e-6);
  EXPECT_EQ(a.trans_mode, 0);
}

// ------------------------------------------------------------ front cell

TEST(GchrDisp, PlayerFrontCellIsTheCellItFaces) {
  // Targets are cell centres. The player at (300, 240) has its own centre at (330, 270), and a
  // facing moves that by one cell of 60: right gives 390, up gives 210. An unknown facing such as
  // 5 keeps the player's own centre.
  const struct {
    int muki, x, y;
  } cases[] = {{0, 390, 270}, {1, 330, 210}, {2, 270, 270}, {3, 330, 330}, {5, 330, 270}};
  for (const auto& c : cases) {
    Field f;
    f.put(0, 12, 300, 240, c.muki);
    game::gchr_disp(f.gs(), f.app(), 0);
    EXPECT_EQ(f.var(265), c.x) << c.muki;
    EXPECT_EQ(f.var(266), c.y) << c.muki;
  }
  // Not drawn, not moved; nor for anyone else.
  Field f;
  f.put(0, 12, 300, 240);
  f.put(3, 12, 600, 240);
  // Values no drawing here would produce, so a write by the hidden player or by slot 3, which is
  // drawn, would show.
  f.var(265) = 11;
  f.var(266) = 22;
  f.app().gchr_flg[0] |= 0x20;
  game::char_disp(f.gs(), f.app());
  EXPECT_EQ(f.var(265), 11);
  EXPECT_EQ(f.var(266), 22);
}

// ------------------------------------------------------------ screen tests

TEST(ChkScrArea, DrawingTestHasMarginSixtyAllRound) {
  // The 60-wide box must reach past -60 on the left: -119 + 60 = -59 passes, -120 + 60 = -60 does
  // not. On the right x must be below 960 + 60 = 1020, and zoom moves that limit to 1980.
  const struct {
    int x, y, w;
    float zoom;
    int min_x, split, scroll_flag;
    bool want;
    const char* what;
  } cases[] = {
      {-119, 300, 60, 1, 0, 0, 0, true, "left margin"},
      {-120, 300, 60, 1, 0, 0, 0, false, "past the left margin"},
      {1019, 300, 60, 1, 0, 0, 0, true, "right margin"},
      {1020, 300, 60, 1, 0, 0, 0, false, "past the right margin"},
      {300, 699, 60, 1, 0, 0, 0, true, "bottom margin"},
      {300, 700, 60, 1, 0, 0, 0, false, "past the bottom"},
      {300, -119, 0, 1, 0, 0, 0, true, "width 0 is a 60 box"},
      {-500, 300, 60, 1.25f, -1000, 0, 0, true, "zoom widens by half a screen"},
      {-500, 300, 60, 1.25f, 0, 0, 0, false, "but not past the scroll limit"},
      {1979, 300, 60, 1.25f, 0, 0, 0, true, "zoom widens by a screen"},
      {1980, 300, 60, 1.25f, 0, 0, 0, false, "past the widened view"},
      {2000, 300, 60, 1, 0, 1, 0, true, "inside the second view"},
      {2000, 300, 60, 1, 0, 0, 0, false, "second view not shown"},
      {2000, 300, 60, 1, 0, 0, 1, true, "scroll fallback"},
  };
  for (const auto& c : cases) {
    Field f;
    GameLib& a = f.app();
    // The slot's own position plays no part. The place to test is passed in, and the slot supplies
    // the box size.
    f.put(3, 12, 0, 0);
    a.gchr_atr_size_x[3] = c.w;
    a.scr_min_x = c.min_x;
    f.gs().layer_zoom[1] = c.zoom;
    f.var(game::save_var::kSplitViews) = static_cast<int16_t>(c.split);
    // The second view and the scroll position are set up in every case, so the two flags alone
    // decide whether x 2000 counts as visible.
    a.v2_scr_x[1] = 1800;
    a.v2_scr_put_dot_size_x[1] = 480;
    a.v2_scr_put_dot_size_y[1] = 640;
    a.scr_flg[game::save_flag::kViewScroll] = static_cast<int8_t>(c.scroll_flag);
    a.scr_x = 1800;
    a.view_x = 1800;
    EXPECT_EQ(game::chk_scr_area(f.gs(), a, 3, c.x, c.y, 0), c.want) << c.what;
  }
}

TEST(ChkScrArea, ThinkingTestWidensLeftAndTopOnly) {
  // The right and bottom edges are exclusive and get no margin, so 959 passes and 960 fails. An
  // ofs of 50 moves the right limit to 1010, which lets 1000 in.
  const struct {
    int num, x, y, ofs, flg, mod;
    bool want;
    const char* what;
  } cases[] = {
      {3, -119, 300, 0, 0, 0, true, "left margin 60"},
      {3, -120, 300, 0, 0, 0, false, "past the left"},
      {3, 959, 300, 0, 0, 0, true, "right edge"},
      {3, 960, 300, 0, 0, 0, false, "no right margin"},
      {3, 300, 640, 0, 0, 0, false, "no bottom margin"},
      {3, 1000, 300, 50, 0, 0, true, "ofs widens the right"},
      {3, 5000, 300, 0, 0x2000, 0, true, "always active"},
      {0, 5000, 300, 0, 0, 1, false, "projectile off screen"},
      {0, 950, 300, 0, 0, 1, true, "projectile on screen"},
      {3, 5000, 300, 0, 0, 1, false, "no projectile for this slot"},
  };
  for (const auto& c : cases) {
    Field f;
    f.put(c.num, 12, 0, 0);
    f.app().gchr_flg[static_cast<size_t>(c.num)] |= c.flg;
    // With mod 1 the test is about the projectile in slot 0, so that one needs a size. Slot 3 has
    // none and fails.
    f.app().tama_size_x[0] = 20;
    f.app().tama_size_y[0] = 20;
    EXPECT_EQ(game::chk_scr_area(f.gs(), f.app(), c.num, c.x, c.y, c.ofs, c.mod), c.want) << c.what;
  }
  Field f;
  f.put(3, 12, 0, 0);
  // At x 5000 nothing is on screen, so the two checks below can pass only through their
  // exceptions: being the acting slot, or being a leader while the flag is set.
  f.app().ply_act_num = 3;
  EXPECT_TRUE(game::chk_scr_area(f.gs(), f.app(), 3, 5000, 300, 0, 0)) << "the acting slot";
  f.put(1, 12, 0, 0);
  f.app().scr_flg[game::save_flag::kMapFloorDisplay] = 1;
  EXPECT_TRUE(game::chk_scr_area(f.gs(), f.app(), 1, 5000, 300, 0, 0)) << "the leaders while flag 15";
}

TEST(DrawChr, ColumnsOutsideTheViewAreSkipped) {
  // A column is 60 wide and needs at least one unit inside the view, so -59 is drawn and -60 is
  // not. The zoom flag adds half a screen, 480, on both sides: -60 - 480 = -540 and 960 + 480 =
  // 1440.
  const struct {
    int x, zoom_flag;
    bool drawn;
  } cases[] = {{-60, 0, false}, {-59, 0, true},   {959, 0, true},  {960, 0, false},
               {-539, 1, true}, {-540, 1, false}, {1439, 1, true}, {1440, 1, false}};
  for (const auto& c : cases) {
    Field f;
    f.gs().zoom_normal_flg = static_cast<uint8_t>(c.zoom_flag);
    game::draw_chr(f.gs(), f.app(), 12, c.x, 300, 24, 1, 0);
    EXPECT_EQ(f.quads().size(), c.drawn ? 2u : 0u) << c.x << " zoom " << c.zoom_flag;
  }
}

// ------------------------------------------------------------ bad slot data

TEST(GchrDisp, SlotDataOutOfRangeDrawsNothingOrTheFirstFacing) {
  {
    Field f;
    // These are values a signed byte can hold that name no image; the images end at 94.
    for (int img : {-56, 95, 127}) {
      f.put(3, img, 300, 300);
      game::gchr_disp(f.gs(), f.app(), 3);
      game::gchr_ptn_add(f.gs(), f.app(), 3, 1);
    }
    // Slots run from 0 to 114, so these are the nearest numbers outside on either side. The
    // request count is checked once at the end, since nothing clears the list in between.
    game::gchr_disp(f.gs(), f.app(), -1);
    game::gchr_disp(f.gs(), f.app(), 115);
    game::gchr_ptn_add(f.gs(), f.app(), 500, 1);
    EXPECT_EQ(f.quads().size(), 0u);
  }
  {
    // Facing 9 and talk facing 7 draw as facing right.
    Field want;
    // A plain character facing right serves as the reference, so the check holds whatever pattern
    // that facing uses.
    want.put(3, 12, 300, 300, 0);
    game::gchr_disp(want.gs(), want.app(), 3);
    for (int talk : {-1, 7}) {
      Field f;
      f.put(3, 12, 300, 300, 9);
      f.app().gchr_talk_flg[3] = static_cast<int8_t>(talk);
      // Also beyond the 24-count cycle, so it must show the same frame as the reference's
      // untouched counter.
      f.app().gchr_ptn_cnt[3] = 100;
      game::gchr_disp(f.gs(), f.app(), 3);
      const auto s = f.sprites();
      ASSERT_EQ(s.size(), 1u) << talk;
      EXPECT_EQ(s[0].cut_x, want.sprites()[0].cut_x) << talk;
      EXPECT_EQ(s[0].mirrored, want.sprites()[0].mirrored) << talk;
    }
  }
  {
    // A pattern set that is no row, more slots than there are, an
    // unloaded sheet (only the shadow shows) and a bad upper-request count.
    Field f;
    f.put(3, 12, 300, 300);
    f.put(4, 13, 400, 300);
    // Slot 4 has no usable pattern row and adds nothing at all, not even a shadow. Slot 3 has a
    // good pattern but no sheet, so its shadow is the one request left.
    f.app().image_ptn[13] = 500;
    f.app().eveChrCnt = 300;
    f.gs().shared_data->all_img[12] = -1;
    game::char_disp(f.gs(), f.app());
    const auto q = f.quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].tex, kShadowTex);
    // Neither call may change a count outside the list's range, whether too large or negative.
    for (int16_t cnt : {9, -3}) {
      f.app().top_draw_cnt = cnt;
      game::top_draw_chr_req(f.gs(), f.app(), 11, 0, 0, 196, 100, 100, 0);
      game::top_draw_chr_disp(f.gs(), f.app());
      EXPECT_EQ(f.app().top_draw_cnt, cnt);
    }
  }
}

TEST(GchrDisp, MapMonstersDrawFromTheMapsRowsWhenPresent) {
  const struct {
    int slot, mirror;
    size_t want;
  } cases[] = {{9999, 0, 0}, {20, 0, 0}, {13, 0, 0}, {15, 0, 1}, {15, 1, 1}};
  for (const auto& c : cases) {
    Field f;
    f.gs().shared_data->all_img[15] = kPeopleTex;
    f.app().img_type_tbl[15] = 1;
    f.app().map_mon_put_dat[1] = {static_cast<int16_t>(c.slot), static_cast<int16_t>(c.mirror)};
    // Cut x and y, width, height, then the anchor. With the character at (300, 300) and anchor (0,
    // 10), a 60 x 70 pattern lands at 300..360 by 290..360.
    f.app().map_mon_pat_tbl[1] = {10, 20, 60, 70, 0, 10};
    // Image 55 takes its look from entry 1 of the two map tables filled above, not from the fixed
    // pattern sets. Slots 13 and 20 have no sheet loaded, so they draw nothing.
    f.put(3, 55, 300, 300);
    game::gchr_disp(f.gs(), f.app(), 3);
    const auto q = f.quads();
    ASSERT_EQ(q.size(), c.want) << c.slot;
    if (c.want == 0) continue;
    EXPECT_EQ(q[0].cut_x, 10);
    EXPECT_EQ(q[0].mirrored, c.mirror != 0);
    test::expect_box(f.gs(), 0, {300, 290, 360, 360}, "monster");
    EXPECT_EQ(f.gs().shared_data->sprite_hanten_flg, 0);
  }
}

}  // namespace
