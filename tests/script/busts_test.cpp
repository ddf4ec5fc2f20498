// The bust portraits: their tables, setting a bust with the loads of its
// picture, the whole pictures, the face parts, the message codes and the
// positions and numbers that are refused.
#include "script/busts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "data/tables/bust_tables.h"
#include "data/tables/host_tables.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/pictures.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "support/quads.h"
#include "ui/layers/message_layers.h"

namespace {

using game::GameLib;
using game::gameSystem;
namespace pf = game::platform;

// ------------------------------------------------------------------ tables

TEST(BustTables, BustRowsGiveFirstPatternAndFaceRow) {
  // Busts 11, 12 and 13 repeat the rows of 2, 4 and 5: they share cutting and face offsets and
  // differ in the picture alone. Bust 15 has face row 12, which lies past the face tables, so no
  // parts are drawn for it.
  const struct {
    int bust, first, face_row;
  } cases[] = {
      {1, 785, 0},  {2, 818, 1},  {3, 851, 2},  {4, 885, 3},    {5, 918, 4},
      {6, 950, 5},  {7, 983, 6},  {8, 1016, 7}, {9, 1048, 8},   {10, 1080, 9},
      {11, 818, 1}, {12, 885, 3}, {13, 918, 4}, {14, 1113, 10}, {15, 1146, 12},
  };
  for (const auto& c : cases) {
    // Bust numbers start at 1 because 0 means nobody, while the table starts at 0.
    const auto& row = game::bup_num_tbl[static_cast<size_t>(c.bust - 1)];
    EXPECT_EQ(row,
              (std::array<int16_t, 3>{static_cast<int16_t>(c.first), 0, static_cast<int16_t>(c.face_row)}))
        << c.bust;
  }
}

// One table holds three runs: eyes 1-10 at indexes 0-9, blushing eyes 0-10 at 10-20 and mouths
// 1-10 at 21-30. The blushing run alone has an entry for type 0, since a blush is drawn even
// without an eye type. Eye type 5 gives offset 8, so for a bust starting at 818 it is pattern 826.
TEST(BustTables, FacePatternOffsetsByEyeBlushAndMouthType) {
  const int eyes[10] = {1, 2, 3, 4, 8, 5, 6, 7, 9, 10};
  const int blush[11] = {25, 21, 22, 23, 24, 29, 26, 27, 28, 30, 31};
  const int mouths[10] = {11, 12, 13, 14, 18, 15, 16, 17, 19, 20};
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(game::face_ptn_ofs_tbl[t - 1], eyes[t - 1]) << "eyes " << t;
  for (int t = 0; t <= 10; ++t) EXPECT_EQ(game::face_ptn_ofs_tbl[t + 10], blush[t]) << "blush " << t;
  for (int t = 1; t <= 10; ++t) EXPECT_EQ(game::face_ptn_ofs_tbl[t + 20], mouths[t - 1]) << "mouth " << t;
}

TEST(BustTables, SheetZeroIsCutAsDrawn) {
  // clang-format off
  const int16_t want[33][4] = {
      {1, 1, 510, 638},  // the body
      // eyes
      {2, 642, 120, 42}, {124, 642, 120, 42}, {246, 642, 120, 42}, {368, 642, 120, 42}, {254, 716, 20, 20},
      {2, 686, 120, 42}, {124, 686, 120, 42}, {276, 717, 20, 20}, {297, 717, 20, 20}, {305, 738, 20, 20},
      // mouths
      {246, 686, 37, 22}, {285, 686, 37, 22}, {324, 686, 37, 22}, {363, 686, 37, 22}, {329, 719, 20, 10},
      {402, 686, 37, 22}, {352, 718, 20, 10}, {441, 686, 37, 22}, {374, 718, 20, 10}, {398, 718, 20, 10},
      // blushing eyes
      {79, 767, 30, 20}, {113, 767, 30, 20}, {150, 766, 30, 20}, {184, 766, 30, 20}, {217, 766, 30, 20},
      {252, 766, 30, 20}, {286, 767, 30, 20}, {323, 767, 30, 20}, {358, 766, 30, 20}, {392, 765, 30, 20},
      {427, 764, 30, 20},
      {3, 731, 66, 164},  // the extra part
  };
  // clang-format on
  ASSERT_EQ(game::bup00_ptn.size(), sizeof want / sizeof want[0][0]);
  // The table is flat, four numbers a pattern: x, y, width and height. Pattern 32, the extra part,
  // therefore starts at index 128.
  for (size_t p = 0; p < 33; ++p) {
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(game::bup00_ptn[4 * p + k], want[p][k]) << "pattern " << p;
  }
  // Compares addresses: the set must refer to this very table and not to a copy.
  EXPECT_EQ(game::bup00_set.ptn.data(), game::bup00_ptn.data());
}

// ------------------------------------------------------------------ the rig

pf::HeadlessOptions with(std::unique_ptr<pf::Resources> res) {
  pf::HeadlessOptions o;
  // Ownership passes to the options; whoever needs the store later must have kept a plain pointer
  // to it beforehand.
  o.resources = std::move(res);
  return o;
}

// A game over pictures in memory, its image slots empty and layer 1 open.
struct Rig {
  // Delegates so that the one new store can be named twice in the private constructor, once for
  // the owner and once for the pointer the tests write through.
  Rig() : Rig(new pf::MemoryResources) {}
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }
  void picture(const std::string& name, uint32_t w, uint32_t h = 64) {
    // Only a PNG header with the size is stored, so pictures are told apart by width. Storing a
    // name again replaces the earlier picture, which the reload test relies on.
    store->put(pf::ResKind::Image, name, pf::png_header_bytes(w, h));
  }
  // Width of the picture in image slot 4, 0 when there is none.
  int bust_width() { return game::get_image_size(gs(), app(), game::kBupImage, 0); }
  // Empties the request list, so that a later drawn() reports only what was drawn after this call.
  void fresh() {
    game::req_init(gs());
    game::g2d_req_init(gs(), gs().layer_zoom[gs().cam_layer]);
  }

 private:
  explicit Rig(pf::MemoryResources* m)
      : hp(with(std::unique_ptr<pf::Resources>(m))), host(hp.platform()), store(m) {
    // The game system is built from the host and everything below works on it, so it comes first;
    // bup_init comes last, once the screen, the drawing and the image slots are set up.
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.shared_data->all_img.fill(-1);
    g.img_load_type.fill(0);
    fresh();
    game::bup_init(g, app());
  }

 public:
  // The order of these members matters: host is built from hp.platform(), so hp must be declared
  // before it, and it is then also destroyed after it.
  pf::HeadlessPlatform hp;
  game::Host host;
  pf::MemoryResources* store;
};

// A rig whose slot 4 holds a 2048 x 16 sheet with pattern p cut from x = p,
// one pixel wide, so that a drawn quad tells its pattern.
constexpr float kSheet = 2048;
struct SheetRig : Rig {
  SheetRig() {
    game::makeTexture(gs(), game::kBupImage, pf::png_header_bytes(2048, 16), 1);
    // The slot is entered under its own number as the texture number, which is what drawn()
    // filters the requests by.
    gs().shared_data->all_img[game::kBupImage] = game::kBupImage;
    app().img_type_tbl[game::kBupImage] = 1;
    cut();
  }
  // 1400 patterns reach past the highest bust pattern in use and still fit the sheet's 2048
  // columns. Setting a bust cuts its patterns anew from the real table, so a test that does so
  // must call this again before it reads pattern numbers.
  void cut() {
    for (int p = 0; p < 1400; ++p) {
      app().all_idx[static_cast<size_t>(p)] = game::kBupImage;
      const int16_t r[4] = {static_cast<int16_t>(p), 0, 1, 16};
      std::copy(r, r + 4, app().all_ptn.begin() + 4 * p);
    }
  }
};

struct Piece {
  int ptn, x, y;
  bool operator<(const Piece& o) const { return std::tie(ptn, x, y) < std::tie(o.ptn, o.x, o.y); }
  bool operator==(const Piece& o) const { return ptn == o.ptn && x == o.x && y == o.y; }
};

// The quads of slot 4's texture drawn so far, in drawing order.
std::vector<Piece> drawn(const gameSystem& gs) {
  std::vector<Piece> out;
  for (int i = 0; i < gs.req_cnt; ++i) {
    if (gs.req_tno[static_cast<size_t>(i)] != game::kBupImage) continue;
    float u = 1e9f;
    // The smallest u of the corners is the quad's left edge, whatever order the corners come in.
    // Times 2048 it gives back the pattern: 785 / 2048 becomes 785.
    for (const auto& q : gs.req_uv[static_cast<size_t>(i)]) u = std::min(u, q.x);
    const test::Box b = test::request_box(gs, i);
    out.push_back({static_cast<int>(std::lround(u * kSheet)), static_cast<int>(std::lround(b.l)),
                   static_cast<int>(std::lround(b.t))});
  }
  return out;
}

std::vector<Piece> sorted(std::vector<Piece> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// --------------------------------------------------------------- setting

TEST(BustSet, ASheetStandsBesideTheWindowWithItsRowAndLayer) {
  Rig r;
  // A sheet's file number is the bust number less one: bust 3 loads set1_002.
  r.picture("set1_002", 512, 1024);
  game::bup_set(r.gs(), r.app(), 3, 1);
  GameLib& a = r.app();
  EXPECT_EQ(a.bupNum[1], 851);
  EXPECT_EQ(a.bupChr[1], 2);
  EXPECT_EQ(a.bupImg[1], 3);
  EXPECT_EQ(a.bupOldNum[1], 3);
  EXPECT_EQ(a.bupPosX[1], 522);
  EXPECT_EQ(a.bupPosY[1], 11);
  EXPECT_EQ(a.cptDrw & game::layer::kBusts, game::layer::kBusts);
  EXPECT_EQ(a.map_rewrite_flg, 1);
  EXPECT_EQ(r.bust_width(), 512);
  EXPECT_EQ(a.img_type_tbl[game::kBupImage], 1);
  // The sheet is cut from the bust's first pattern on, into slot 4.
  for (int p = 851; p < 851 + 34; ++p) EXPECT_EQ(a.all_idx[static_cast<size_t>(p)], game::kBupImage) << p;
  // Entry 2 of a pattern is its width, so this shows that the body was cut by sheet 2's own table.
  EXPECT_EQ(a.all_ptn[4 * 851 + 2], game::bup02_ptn[2]);
}

TEST(BustSet, TheSameBustTwiceReloadsNothing) {
  Rig r;
  GameLib& a = r.app();
  r.picture("set1_001", 512, 1024);
  game::bup_set(r.gs(), a, 2, 0);
  ASSERT_EQ(r.bust_width(), 512);
  // A marker: setting a bust for real puts the counter back to 0, so 7 survives only if the second
  // call does nothing.
  a.bupCnt[0] = 7;
  // Were anything loaded again, slot 4 would take these narrower pictures.
  r.picture("set1_001", 100);
  r.picture("set1_010", 200);
  game::bup_set(r.gs(), a, 2, 0);
  EXPECT_EQ(r.bust_width(), 512);
  EXPECT_EQ(a.bupCnt[0], 7);
  // Bust 11 is cut like bust 2: at a position showing bust 2 it keeps the picture.
  game::bup_set(r.gs(), a, 11, 0);
  // Position 0 already shows first pattern 818, which bust 11 shares, so nothing is loaded; but
  // the bust number is new, so the position is set again and its counter restarts.
  EXPECT_EQ(r.bust_width(), 512);
  EXPECT_EQ(a.bupImg[0], 11);
  EXPECT_EQ(a.bupCnt[0], 0);
  // At an empty position it loads its own picture, which position 0 now shows too.
  game::bup_set(r.gs(), a, 11, 2);
  // All positions draw from the one image slot 4, so this load replaces the picture under position
  // 0 as well.
  EXPECT_EQ(r.bust_width(), 200);
  EXPECT_EQ(a.bupNum[2], 818);
}

TEST(BustSet, AWholePictureIsCentredAndEnglishOutsideJapanese) {
  // The file number of a whole picture is the bust number plus 15, so 20 is file 35. Bust 16 must
  // show the 80-pixel picture although eset1_031 is in the store: which files have an English
  // picture is not decided by looking whether one exists.
  const struct {
    int bust;
    bool japan;
    int width;  // of the picture shown
  } cases[] = {
      {20, false, 300},  // file 35 has an English picture
      {20, true, 100},
      {16, false, 80},   // file 31 has none
      {32, false, 360},  // file 47
  };
  for (const auto& c : cases) {
    Rig r;
    r.gs().japan = c.japan;
    r.picture("set1_035", 100);
    r.picture("eset1_035", 300);
    r.picture("set1_031", 80);
    r.picture("eset1_031", 500);
    r.picture("set1_047", 60);
    r.picture("eset1_047", 360);
    GameLib& a = r.app();
    game::bup_set(r.gs(), a, c.bust, 1);
    EXPECT_EQ(r.bust_width(), c.width) << c.bust << c.japan;
    // 480 is the centre line: a picture 300 wide starts at 330, one 80 wide at 440.
    EXPECT_EQ(a.bupPosX[1], 480 - c.width / 2) << c.bust << c.japan;
    EXPECT_EQ(a.bupPosY[1], 0);
    // Whole pictures share first pattern 1146, so only bupImg tells which one stands here.
    EXPECT_EQ(a.bupNum[1], 1146);
    EXPECT_EQ(a.bupImg[1], c.bust);
    EXPECT_EQ(a.cptDrw & game::layer::kBusts, game::layer::kBusts);
  }
}

TEST(BustSet, AWholePictureIsDrawnWholeWithoutFaceParts) {
  Rig r;
  r.gs().japan = false;
  r.picture("eset1_035", 300, 200);
  GameLib& a = r.app();
  game::bup_set(r.gs(), a, 20, 0);
  // Expressions are set after the bust on purpose: with any of them taken up, more than one quad
  // would be drawn.
  a.face_type = 3;
  a.mouth_type = 2;
  a.tere_type = 1;
  r.fresh();
  game::cock_bup_draw(r.gs(), a, 0);
  game::cock_bup_draw(r.gs(), a, 1);
  const auto d = drawn(r.gs());
  ASSERT_EQ(d.size(), 1u);
  // The pattern is not compared: the slot holds a 300-pixel picture, and drawn() can name patterns
  // only on the 2048-pixel sheet.
  EXPECT_EQ(d[0].x, 330);
  EXPECT_EQ(d[0].y, 0);
}

TEST(BustSet, ClearingOneThenAllTakesTheLayerAwayWithTheLast) {
  Rig r;
  r.picture("set1_000", 512, 1024);
  GameLib& a = r.app();
  game::bup_set(r.gs(), a, 1, 0);
  game::bup_set(r.gs(), a, 1, 2);
  // Cleared so that the flag seen below comes from the clearing call and not from the two
  // settings.
  a.map_rewrite_flg = 0;
  game::bup_set(r.gs(), a, 0, 0);
  EXPECT_EQ(a.bupNum[0], 0);
  EXPECT_EQ(a.bupChr[0], game::kBupNoSpeaker);
  EXPECT_EQ(a.bupOldNum[0], 0);
  EXPECT_EQ(a.bupImg[0], 1) << "the loaded picture is remembered";
  EXPECT_EQ(a.cptDrw & game::layer::kBusts, game::layer::kBusts) << "position 2 still stands";
  EXPECT_EQ(a.map_rewrite_flg, 1);
  // Position 3 is no place of its own: together with bust 0 it means all three.
  game::bup_set(r.gs(), a, 0, 3);
  for (size_t p = 0; p < 3; ++p) EXPECT_EQ(a.bupNum[p], 0) << p;
  EXPECT_EQ(a.cptDrw & game::layer::kBusts, 0);
}

TEST(BustSet, InitClearsPositionsAndExpressionsAndKeepsThePicture) {
  Rig r;
  r.picture("set1_000", 512, 1024);
  GameLib& a = r.app();
  game::bup_set(r.gs(), a, 1, 1);
  a.face_type = 4;
  a.mouth_type = 5;
  a.tere_type = 1;
  a.bup_active_num = 3;
  game::bup_init(r.gs(), a);
  for (size_t p = 0; p < 3; ++p) {
    EXPECT_EQ(a.bupNum[p], 0);
    EXPECT_EQ(a.bupImg[p], 0);
    EXPECT_EQ(a.bupOldNum[p], 0);
    EXPECT_EQ(a.bupChr[p], game::kBupNoSpeaker);
  }
  EXPECT_EQ(std::tie(a.face_type, a.mouth_type, a.tere_type),
            std::make_tuple(int8_t{0}, int8_t{0}, int8_t{0}));
  EXPECT_EQ(a.bup_active_num, 99);
  // The positions forget their bust, yet the picture stays loaded in slot 4.
  EXPECT_EQ(r.bust_width(), 512);
}

// A snapshot of everything a bust setting may change.
auto bust_state(const GameLib& a) {
  // make_tuple copies the values. With std::tie the snapshot would refer to the live fields, and
  // comparing it after a call would hold whatever had changed.
  return std::make_tuple(a.bupNum, a.bupPosX, a.bupPosY, a.bupOldNum, a.bupImg, a.bupCnt, a.bupChr, a.cptDrw,
                         a.map_rewrite_flg, a.face_type, a.mouth_type, a.tere_type);
}

TEST(BustSet, PositionsAndNumbersOutsideTheTablesAreRefused) {
  // Positions 0-2 take a bust and position 3 takes bust 0 alone, so {1, 3} is refused. 127 and
  // -128 are the ends of a signed byte.
  const struct {
    int num, pos;
  } cases[] = {
      {1, -1}, {1, 3}, {1, 4}, {2, 5}, {0, 4}, {0, -1}, {-1, 0}, {100, 0}, {127, 1}, {-128, 2},
  };
  for (const auto& c : cases) {
    Rig r;
    r.picture("set1_000", 512, 1024);
    game::bup_set(r.gs(), r.app(), 1, 0);
    r.app().map_rewrite_flg = 0;
    const auto before = bust_state(r.app());
    game::bup_set(r.gs(), r.app(), c.num, c.pos);
    EXPECT_EQ(bust_state(r.app()), before) << c.num << " at " << c.pos;
    // Positions 0-2 would really be cleared, so 9 stands in for them. Position 3 is refused too:
    // unlike bup_set with bust 0, bup_clr does not take it for all.
    game::bup_clr(r.gs(), r.app(), c.pos < 0 || c.pos > 2 ? c.pos : 9);
    EXPECT_EQ(bust_state(r.app()), before) << "clearing " << c.pos;
  }
}

// ------------------------------------------------------------- drawing

TEST(BustDraw, FacePartsStandAtTheirRowsOffsets) {
  constexpr int kX = 40, kY = 30;
  // Types count from 1, and 0 or anything outside 1-10 draws no such part. Blushing swaps the eyes
  // for the blushing run, where type 0 counts as well. Eyes 5 on base 818 are pattern 818 + 8 =
  // 826 at (40 + 181, 30 + 188) = (221, 218).
  const struct {
    const char* what;
    int chr, base, face, mouth, tere;
    std::vector<Piece> want;  // pattern offset from base, offset from (kX, kY)
  } cases[] = {
      {"neutral, with part A", 0, 785, 0, 0, 0, {{0, 0, 0}, {32, 509, 475}}},
      {"eyes 5 and mouth 5", 1, 818, 5, 5, 0, {{0, 0, 0}, {8, 181, 188}, {18, 229, 258}}},
      {"eyes 10, mouth 10", 5, 950, 10, 10, 0, {{0, 0, 0}, {10, 119, 122}, {20, 167, 196}, {32, 510, 377}}},
      {"blushing without an eye type", 3, 885, 0, 1, 1, {{0, 0, 0}, {25, 182, 206}, {11, 234, 275}}},
      {"blushing eyes 10", 9, 1080, 10, 0, 1, {{0, 0, 0}, {31, 186, 146}, {32, 509, 325}}},
      {"face row 2: eyes at its row", 2, 851, 1, 0, 0, {{0, 0, 0}, {1, 192, 248}}},
      {"face row 2: blushing eyes elsewhere, no parts",
       2,
       851,
       2,
       3,
       1,
       {{0, 0, 0}, {22, 196, 191}, {13, 236, 313}}},
      {"face row 10", 10, 1113, 4, 2, 0, {{0, 0, 0}, {4, 171, 162}, {12, 228, 241}}},
      {"eye and mouth types past the tables", 1, 818, 11, 11, 0, {{0, 0, 0}}},
      {"blushing eye type past the table", 1, 818, 11, 0, 1, {{0, 0, 0}}},
      {"negative types", 1, 818, -1, -3, 0, {{0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SheetRig r;
    game::msg_bup_draw(r.gs(), r.app(), kX, kY, c.chr, c.base, c.face, c.mouth, c.tere);
    std::vector<Piece> want;
    for (const Piece& p : c.want) want.push_back({c.base + p.ptn, kX + p.x, kY + p.y});
    EXPECT_EQ(sorted(drawn(r.gs())), sorted(want)) << c.what;
    // The order among the parts is free, but the body must come first, or it would cover the face.
    EXPECT_EQ(drawn(r.gs()).front(), want.front()) << c.what << ": the body first";
  }
}

TEST(BustDraw, FaceRowsPastTheTablesDrawNothing) {
  for (int chr : {-1, 11, 12, int{game::kBupNoSpeaker}, 32767}) {
    SheetRig r;
    game::msg_bup_draw(r.gs(), r.app(), 0, 0, chr, 785, 1, 1, 0);
    EXPECT_TRUE(drawn(r.gs()).empty()) << chr;
  }
  SheetRig r;
  // The body would be pattern -5 and is skipped, while eye type 5 lands on -5 + 8 = 3 and is
  // drawn: the check is made for each pattern, not for the base.
  game::msg_bup_draw(r.gs(), r.app(), 0, 0, 1, -5, 5, 0, 0);
  EXPECT_EQ(drawn(r.gs()), (std::vector<Piece>{{3, 181, 188}})) << "patterns below 0 are skipped";
}

TEST(BustDraw, ThreeBustsAreDrawnFromPositionTwoToZero) {
  SheetRig r;
  GameLib& a = r.app();
  r.picture("set1_000", 2048, 16);
  for (int p = 0; p < 3; ++p) game::bup_set(r.gs(), a, 1, p);
  r.cut();  // patterns that tell themselves apart again
  // The three busts are alike, so their places are spread to let the x of a body tell its
  // position.
  for (size_t p = 0; p < 3; ++p) a.bupPosX[p] = static_cast<int16_t>(100 * p);
  a.face_type = 2;
  r.fresh();
  game::cock_bup_draw(r.gs(), a, 0);
  std::vector<int> bodies;
  for (const Piece& p : drawn(r.gs()))
    if (p.ptn == 785) bodies.push_back(p.x);
  // Position 0 is drawn last and so lies on top where busts overlap.
  EXPECT_EQ(bodies, (std::vector<int>{200, 100, 0}));
  EXPECT_EQ(drawn(r.gs()).size(), 9u) << "each with its body, eyes and part A";
}

// ---------------------------------------------------------- message codes

TEST(BustCode, SetsExpressionsThenTheBust) {
  // Digits 4-7 are positions 0-3 with a blush: 5 is position 1 blushing. A face or mouth of -1
  // means none given and sets the type to 0 instead of keeping the old one.
  const struct {
    int pos, num, face, mouth;
    int at, tere, face_type, mouth_type;
  } cases[] = {
      {0, 1, -1, -1, 0, 0, 0, 0},  // %h0 01
      {2, 1, 3, 4, 2, 0, 3, 4},    // %l2 01 03 04
      {5, 1, -1, -1, 1, 1, 0, 0},  // %h5 01: position 1, blushing
      {7, 1, 10, 9, 3, 1, 10, 9},  // %l7 ...: position 3 takes nobody but bust 0
  };
  for (const auto& c : cases) {
    Rig r;
    r.picture("set1_000", 512, 1024);
    GameLib& a = r.app();
    // A value no case asks for: it has to be overwritten by every accepted code and to survive the
    // refused one.
    a.face_type = 7;
    game::bup_code_set(r.gs(), a, c.pos, c.num, c.face, c.mouth);
    if (c.at == 3) {
      EXPECT_EQ(a.face_type, 7) << "refused whole";
      continue;
    }
    EXPECT_EQ(a.bupNum[static_cast<size_t>(c.at)], 785) << c.pos;
    EXPECT_EQ(a.tere_type, c.tere) << c.pos;
    EXPECT_EQ(a.face_type, c.face_type) << c.pos;
    EXPECT_EQ(a.mouth_type, c.mouth_type) << c.pos;
  }
}

TEST(BustCode, TheSameBustAgainOnlyAsksForTheLayer) {
  Rig r;
  r.picture("set1_000", 512, 1024);
  GameLib& a = r.app();
  game::bup_code_set(r.gs(), a, 0, 1, 2, 3);
  a.cptDrw = 0;
  a.map_rewrite_flg = 0;
  // A place bup_set would never choose for a sheet, so it is lost if the bust is set again.
  a.bupPosX[0] = 5;
  // Digit 4 is position 0 with a blush. The bust is the one already there, so only the expression
  // changes: face and mouth fall from 2 and 3 to 0 and the blush comes on.
  game::bup_code_set(r.gs(), a, 4, 1, -1, -1);
  EXPECT_EQ(a.cptDrw, 0x201);
  EXPECT_EQ(a.bupPosX[0], 5) << "not set again";
  EXPECT_EQ(a.map_rewrite_flg, 0);
  EXPECT_EQ(std::tie(a.face_type, a.mouth_type, a.tere_type),
            std::make_tuple(int8_t{0}, int8_t{0}, int8_t{1}));
  // Nobody at position 3 clears them all.
  game::bup_code_set(r.gs(), a, 3, 0, -1, -1);
  EXPECT_EQ(a.bupNum[0], 0);
  EXPECT_EQ(a.cptDrw & game::layer::kBusts, 0);
}

TEST(BustCode, PositionDigitsEightAndNineAreRefused) {
  for (int pos : {8, 9, -1, 10}) {
    // Covers clearing, a sheet and a whole picture, as each could take a path of its own past the
    // check on the digit.
    for (int num : {0, 1, 20}) {
      Rig r;
      r.picture("set1_000", 512, 1024);
      game::bup_set(r.gs(), r.app(), 1, 0);
      r.app().face_type = 6;
      const auto before = bust_state(r.app());
      // Face and mouth 1 differ from the stored values, so the snapshot also shows that the digit
      // is refused before any expression is written.
      game::bup_code_set(r.gs(), r.app(), pos, num, 1, 1);
      EXPECT_EQ(bust_state(r.app()), before) << pos << " " << num;
    }
  }
}

}  // namespace
