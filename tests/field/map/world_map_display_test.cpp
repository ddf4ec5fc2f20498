// The world map display: the world and picture it opens on, which visited
// places it marks and names, the blinking destinations, the vehicle and
// player marks, the legend that closes up, a save left untouched, and game
// phases 40 and 41 from the map key's transition back to where it opened.
#include "field/map/world_map_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/world_map_tables.h"
#include "data/texts/option_texts.h"
#include "graphics/canvas.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "graphics/transitions.h"
#include "host/phase.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "state/save_map.h"

namespace {

using game::GameLib;
using game::gameSystem;
namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;

// Textures and image slots are numbered separately: a pattern names an image slot, and the slot
// names a texture.
constexpr int kMarkTex = 5, kMarkImg = 3, kPictureTex = 1;
constexpr int kWorld0 = 0, kWorld1 = 33;
// Each mark pattern has a width of its own (even, so that its centre is
// whole), so that a request tells which pattern it is.
constexpr int kMarkPtns[] = {65, 66, 121, 413, 415, 416, 418, 419};

// The width follows from the place in the list: pattern 65 is 8 wide, 121 is 12 and 419 is 22.
// Reordering the list changes the widths, and the habitat test counts on 12 for pattern 121. A
// pattern not in the list gives 0.
int width_of(int ptn) {
  for (int i = 0; i < static_cast<int>(std::size(kMarkPtns)); ++i)
    if (kMarkPtns[i] == ptn) return 2 * i + 8;
  return 0;
}

// A mark by its pattern and the point it is centred on.
struct Mark {
  int ptn, x, y;
  bool operator==(const Mark&) const = default;
};
// Turns marks into a readable line for failure messages, such as 413@(235,570).
std::string show(const std::vector<Mark>& v) {
  std::string s;
  for (const auto& m : v)
    s += std::to_string(m.ptn) + "@(" + std::to_string(m.x) + "," + std::to_string(m.y) + ") ";
  return s;
}

// A line of text by what it says and the point its white face is centred on
// (x) and its top (y).
struct Text {
  std::string str;
  float x, y;
};

// A 960 x 640 screen with the headless font, the mark patterns in image
// slot 3, a 640 x 640 picture in image slot 1 and a party on the first
// world map with nothing visited, no vehicle, no destination and no place
// left.
struct WorldMap : test::Screen {
  explicit WorldMap(bool japan = true) {
    gameSystem& g = gs();
    g.japan = japan;
    game::makeTexture(g, kMarkTex, test::png_header(256, 64), 1);
    game::makeTexture(g, kPictureTex, test::png_header(640, 640), 1);
    // Every image slot is emptied first, so only the marks and the picture can lead to a texture.
    g.shared_data->all_img.fill(-1);
    g.shared_data->all_img[kMarkImg] = kMarkTex;
    g.shared_data->all_img[game::kWorldMapImage] = kPictureTex;
    GameLib& a = app();
    a.img_type_tbl[kMarkImg] = 1;
    for (const int p : kMarkPtns) {
      a.all_idx[static_cast<size_t>(p)] = kMarkImg;
      // All patterns are cut from the same corner of the texture and are 10 high; the width alone
      // tells them apart.
      const int16_t r[4] = {0, 0, static_cast<int16_t>(width_of(p)), 10};
      std::copy(r, r + 4, a.all_ptn.begin() + 4 * p);
    }
    game::setFont(g, a, 26);
    on_map(kWorld0);
    // -1 in both coordinates means that no place was left, so no mark 416 appears on the picture
    // unless a test sets a position.
    a.scr_hensu[sv::kStepPosition] = -1;
    a.scr_hensu[sv::kStepPosition + 1] = -1;
    a.monster_dat_tbl[0][3] = -1;  // the bestiary's monster has no home
  }
  // Sets the world number and scale along with the map number, because draw() calls world_map_show
  // without world_map_show_init, which would otherwise derive them.
  void on_map(int map) {
    app().scr_hensu[sv::kMapNumber] = static_cast<int16_t>(map);
    app().selEqu = map == kWorld1 ? 1 : 0;
    app().map_scale = map == kWorld1 ? game::kWorldMapScale1 : game::kWorldMapScale0;
  }
  void visit(int point) { bit(sv::kWarpVisited, point); }
  // The destination bits lie in three words that are looked up one by one: point 21 is bit 5 of
  // the second word and point 33 is bit 1 of the third. Points from 48 on would run past the
  // array.
  void destination(int point) {
    const int vars[] = {sv::kNewGameZero, sv::kFieldNewGameZero, sv::kFieldNewGameZero + 1};
    bit(vars[point / 16], point % 16);
  }
  // Bits run on into the following variables, 16 to each: visited point 34 is bit 2 of the
  // variable two further on. The cast back to 16 bits lets bit 15 be set as well.
  void bit(int var, int b) {
    auto& v = app().scr_hensu[static_cast<size_t>(var + b / 16)];
    v = static_cast<int16_t>(v | (1 << (b % 16)));
  }
  void at(int var, int x, int y) {
    app().scr_hensu[static_cast<size_t>(var)] = static_cast<int16_t>(x);
    app().scr_hensu[static_cast<size_t>(var + 1)] = static_cast<int16_t>(y);
  }

  // One frame of the display, read back.
  void draw() {
    // Glyphs are looked up by request number, so entries left from an earlier frame would make
    // marks() skip requests of this one and texts() return old words.
    gs().font_str_req_dict.clear();
    open_layer();
    game::world_map_show(gs(), app());
  }
  // The marks drawn on the picture (x below 800) or in the legend (above).
  std::vector<Mark> marks(bool legend) {
    std::vector<Mark> out;
    for (int i = 0; i < gs().req_cnt; ++i) {
      // Requests that belong to text are passed over by their number, since a glyph could
      // otherwise be taken for a mark.
      if (gs().req_tno[static_cast<size_t>(i)] != kMarkTex || gs().font_str_req_dict.contains(i)) continue;
      const test::Box b = test::request_box(gs(), i);
      // Width identifies the pattern, so this works only for marks drawn at full size; the growing
      // home mark is measured by its own test instead. A width that matches no pattern is reported
      // as -1.
      const int w = static_cast<int>(std::lround(b.r - b.l));
      int ptn = -1;
      for (const int p : kMarkPtns)
        if (width_of(p) == w) ptn = p;
      const Mark m{ptn, static_cast<int>(std::lround((b.l + b.r) / 2)),
                   static_cast<int>(std::lround((b.t + b.b) / 2))};
      // The picture ends at x 800, so a centre from there on belongs to the legend. The marks keep
      // the order in which they were requested, and the expected lists rely on it.
      if ((m.x >= 800) == legend) out.push_back(m);
    }
    return out;
  }
  // The white faces of the texts drawn, one line a run of glyphs.
  std::vector<Text> texts() {
    std::vector<Text> out;
    const auto& d = gs().font_str_req_dict;
    float l = 0, r = 0, top = 0;
    std::string s;
    // Ends the current run: the centre lies halfway between the left of its first glyph and the
    // right of its last. An empty run is dropped, which covers the very first glyph and a frame
    // without text.
    auto close = [&] {
      if (!s.empty()) out.push_back({s, (l + r) / 2, top});
      s.clear();
    };
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (p.col.r < 0.99f || p.col.g < 0.99f || p.col.b < 0.99f) continue;  // the black outline
      // A new run starts when the height changes or a glyph begins left of where the last one
      // ended. A gap to the right does not split a run, so two texts side by side at one height
      // would be read as one.
      if (s.empty() || std::abs(p.y - top) > 0.5f || p.x < r - 0.5f) {
        close();
        l = p.x;
        top = p.y;
      }
      s += p.str;
      r = p.r;
    }
    // The loop closes a run only when the next one begins, so the last has to be closed here.
    close();
    return out;
  }
  // Where the face of `str` drawn at height y has its top.
  float top_of(const std::string& str, int y) {
    gs().font_str_req_dict.clear();
    open_layer();
    // texts() keeps only white glyphs, so any other colour would leave nothing for at(0) to
    // return.
    game::__setColor(gs(), app(), 0xFFFFFF);
    game::drawString_sub(gs(), app(), str, 100, y, 5);
    return texts().at(0).y;
  }
  // Legend words are recognised by their wording in either language, not by their position, so a
  // place name stays in the list wherever it is drawn.
  std::vector<Text> texts_on_picture() {
    std::vector<Text> out;
    for (const auto& t : texts()) {
      bool legend = false;
      for (const auto& e : game::world_map_legend_tbl) legend |= t.str == e.ja || t.str == e.en;
      if (!legend) out.push_back(t);
    }
    return out;
  }
};

std::string name_of(bool japan, int point) {
  return std::string(japan ? game::mini_map_str[static_cast<size_t>(point)]
                           : game::e_mini_map_str[static_cast<size_t>(point)]);
}

// ------------------------------------------------------------ set-up

TEST(WorldMapShowInit, ThePictureAndScaleOfTheWorldAskedForOrThePartysOwn) {
  // A request of 0 takes the party's own world, 1 the first and 2 the second. The world does not
  // follow from the size of the map number: 0 and 29 are on the first, 6 and 33 on the second.
  const struct {
    int zukan, map;
    int sel, scale, picture_width;  // 0: nothing loaded
  } cases[] = {
      {0, 0, 0, game::kWorldMapScale0, 64},
      {0, 29, 0, game::kWorldMapScale0, 64},
      {0, 33, 1, game::kWorldMapScale1, 32},
      {0, 6, 1, game::kWorldMapScale1, 32},
      {1, 33, 0, game::kWorldMapScale0, 64},
      {2, 0, 1, game::kWorldMapScale1, 32},
      {3, 0, 0, 12345, 0},
  };
  for (const auto& c : cases) {
    WorldMap s;
    auto& res = dynamic_cast<game::platform::MemoryResources&>(s.hp.resources());
    // The two pictures differ in width, 64 and 32, so the width of the loaded texture tells which
    // one was chosen.
    res.put(game::platform::ResKind::Image, "set_011", test::png_header(64, 64));
    res.put(game::platform::ResKind::Image, "set_036", test::png_header(32, 32));
    auto& a = s.app();
    // The fixture has already put a picture in this slot; emptying it means that a texture found
    // later was loaded by the call.
    s.gs().shared_data->all_img[game::kWorldMapImage] = -1;
    a.scr_hensu[sv::kMapNumber] = static_cast<int16_t>(c.map);
    a.zukan_jump_flg = static_cast<uint8_t>(c.zukan);
    a.selEqu = 1;
    // Request 3 matches no world: the scale keeps this odd value and no picture is loaded, yet the
    // world number still goes from 1 to 0.
    a.map_scale = 12345;
    game::world_map_show_init(s.gs(), a);
    const std::string what = "request " + std::to_string(c.zukan) + " map " + std::to_string(c.map);
    EXPECT_EQ(a.selEqu, c.sel) << what;
    EXPECT_EQ(a.map_scale, c.scale) << what;
    const int tex = game::image_texture(s.gs(), game::kWorldMapImage);
    EXPECT_EQ(tex == -1 ? 0 : game::tex_getWidth(s.gs(), tex), c.picture_width) << what;
  }
}

// ------------------------------------------------------------ the frame

TEST(WorldMapShow, TheSkyFadesToBlackBehindThePictureAtItsLeftEdge) {
  WorldMap s;
  s.draw();
  const auto& g = s.gs();
  // Request 0 is the sky and request 1 the picture, so the picture is painted over the sky.
  ASSERT_GE(g.req_cnt, 2);
  test::expect_box(g, 0, {0, 0, 960, 640}, "the sky");
  const auto& top = g.req_col[0][0];
  EXPECT_NEAR(top.r * 255, 63, 0.5);
  EXPECT_NEAR(top.g * 255, 0, 0.5);
  EXPECT_NEAR(top.b * 255, 222, 0.5);
  EXPECT_NEAR(top.a, 1, 1e-3);
  // Corner 0 is at the top and corner 2 at the bottom. Both are opaque, so the fade is one of
  // colour and not of transparency.
  const auto& bottom = g.req_col[0][2];
  EXPECT_NEAR(bottom.r + bottom.g + bottom.b, 0, 1e-3);
  EXPECT_NEAR(bottom.a, 1, 1e-3);
  EXPECT_EQ(g.req_tno[1], kPictureTex);
  // The 640-wide picture is centred on the 960-wide screen: (960 - 640) / 2 = 160. Table positions
  // count from the picture, so this 160 is added to every x on the map.
  test::expect_box(g, 1, {160, 0, 800, 640}, "the picture");
}

TEST(WorldMapShow, MarksAndNamesOnlyVisitedPlacesOfTheWorldShown) {
  const struct {
    const char* what;
    bool japan;
    int map, point;
    bool visited;
    std::vector<Mark> marks;
    int name_dx, name_dy;  // 999: no name
  } cases[] = {
      {"a settlement", true, kWorld0, 0, true, {{413, 235, 570}}, -50, 8},
      {"a dungeon", true, kWorld0, 12, true, {{415, 679, 125}}, 0, 8},
      {"English offsets", false, kWorld0, 1, true, {{413, 330, 522}}, 50, -36},
      {"Japanese offsets", true, kWorld0, 1, true, {{413, 330, 522}}, 74, -16},
      {"the second world", true, kWorld1, 5, true, {{413, 685, 473}}, 20, 8},
      {"not visited", true, kWorld0, 0, false, {}, 999, 0},
      {"the other world", true, kWorld0, 5, true, {}, 999, 0},
      {"the other world, second", true, kWorld1, 0, true, {}, 999, 0},
      {"point 13", true, kWorld0, 13, true, {}, 999, 0},
      {"point 14", true, kWorld0, 14, true, {}, 999, 0},
      {"point 34", true, kWorld0, 34, true, {}, 999, 0},
      {"point 37", true, kWorld1, 37, true, {}, 999, 0},
  };
  // Pattern 413 marks settlements and 415 dungeons. Point 1 has the same mark in both languages
  // but different name offsets, (74, -16) in Japanese and (50, -36) in English. The last four
  // points show nothing even when their visited bit is set.
  for (const auto& c : cases) {
    WorldMap s(c.japan);
    s.on_map(c.map);
    if (c.visited) s.visit(c.point);
    s.draw();
    EXPECT_EQ(s.marks(false), c.marks) << c.what << ": " << show(s.marks(false));
    const auto names = s.texts_on_picture();
    if (c.name_dx == 999) {
      // The message calls front() on the names, which is fine because it is built only when the
      // expectation fails, and then there is at least one.
      EXPECT_TRUE(names.empty()) << c.what << ": " << names.front().str;
      continue;
    }
    ASSERT_EQ(names.size(), 1u) << c.what;
    const auto& p = game::world_point_tbl[static_cast<size_t>(c.point)];
    EXPECT_EQ(names[0].str, name_of(c.japan, c.point)) << c.what;
    // The offset is measured from the place's own point, and 160 moves it from the picture to the
    // screen. The tolerance allows for the rounding of the text's centring.
    EXPECT_NEAR(names[0].x, p[0] + 160 + c.name_dx, 1.5) << c.what;
    EXPECT_NEAR(names[0].y, p[1] + c.name_dy + s.top_of(names[0].str, 0), 0.5) << c.what;
  }
}

TEST(WorldMapShow, DestinationsBlinkEveryThreeStepsOnTheirWorldOnly) {
  const struct {
    const char* what;
    int map;
    std::vector<int> points;
    int sys_tim;
    std::vector<Mark> marks;
  } cases[] = {
      {"none", kWorld0, {}, 0, {}},
      {"lit", kWorld0, {2}, 2, {{418, 639, 361}}},
      {"dark", kWorld0, {2}, 3, {{419, 639, 361}}},
      {"lit again", kWorld0, {2}, 6, {{418, 639, 361}}},
      {"a word further on", kWorld0, {21, 33}, 0, {{418, 733, 591}, {418, 243, 385}}},
      {"the other world", kWorld0, {5}, 0, {}},
      {"the second world", kWorld1, {5, 2}, 0, {{418, 685, 473}}},
      {"a point with no place", kWorld0, {13, 14, 34}, 0, {}},
      {"bits past the places", kWorld0, {38, 40, 47}, 0, {}},
  };
  // The step is the time divided by 3, even for lit and odd for dark: 2 / 3 = 0 gives pattern 418,
  // 3 / 3 = 1 gives 419 and 6 / 3 = 2 gives 418 again. Points of the other world and bits without
  // a place draw nothing.
  for (const auto& c : cases) {
    WorldMap s;
    s.on_map(c.map);
    for (const int p : c.points) s.destination(p);
    s.app().sysTim = c.sys_tim;
    s.draw();
    EXPECT_EQ(s.marks(false), c.marks) << c.what << ": " << show(s.marks(false));
  }
}

TEST(WorldMapShow, VehiclesAndThePlaceLeftWhereTheirPositionsLie) {
  // 2475 and 1350 map pixels are 100 and 40 units into the first picture;
  // 4050 and 2325 are 200 and 100 into the second.
  const struct {
    const char* what;
    int map, zukan;
    int ship_flag, airship_flag, travel;
    int left_x, left_y;  // -1: none
    std::vector<Mark> marks;
  } cases[] = {
      {"the airship", kWorld0, 0, 1, 1, 0, -1, -1, {{66, 260, 40}}},
      {"aboard the airship", kWorld0, 0, 1, 1, 2, -1, -1, {}},
      {"no airship yet", kWorld0, 0, 1, 0, 0, -1, -1, {}},
      {"the ship", kWorld1, 0, 1, 1, 0, -1, -1, {{65, 360, 100}}},
      {"aboard the ship", kWorld1, 0, 1, 1, 1, -1, -1, {}},
      {"the place left", kWorld0, 0, 0, 0, 0, 2475, 1350, {{416, 260, 40}}},
      {"the place left, second", kWorld1, 0, 0, 0, 0, 4050, 2325, {{416, 360, 100}}},
      {"no x left", kWorld0, 0, 0, 0, 0, -1, 1350, {}},
      {"no y left", kWorld0, 0, 0, 0, 0, 2475, -1, {}},
      {"habitat of this world", kWorld0, 1, 0, 1, 0, 2475, 1350, {{66, 260, 40}, {416, 260, 40}}},
      {"habitat of the other", kWorld1, 1, 1, 1, 0, 2475, 1350, {{66, 260, 40}}},
  };
  // The first world shows the airship and the second the ship, each only while its flag is set and
  // the party is not aboard: travel 2 hides the airship and travel 1 the ship. The expected x is
  // the distance into the picture plus 160, so 100 becomes 260.
  for (const auto& c : cases) {
    WorldMap s;
    auto& a = s.app();
    s.on_map(c.map);
    a.zukan_jump_flg = static_cast<uint8_t>(c.zukan);
    if (c.zukan != 0) {
      // Does what world_map_show_init would do for the request, since draw() does not run it:
      // request 1 gives world 0 and request 2 gives world 1.
      a.selEqu = c.zukan - 1;
      a.map_scale = c.zukan == 1 ? game::kWorldMapScale0 : game::kWorldMapScale1;
    }
    a.scr_flg[sf::kVehicleSwitch] = static_cast<int8_t>(c.ship_flag);
    a.scr_flg[sf::kVehicleSwitch2] = static_cast<int8_t>(c.airship_flag);
    a.scr_flg[sf::kTravel] = static_cast<int8_t>(c.travel);
    // This asks which world is shown, not where the party is, so that the position goes into the
    // variables of the vehicle belonging to that picture.
    const bool second = (c.zukan == 0 && c.map == kWorld1) || c.zukan == 2;
    s.at(second ? sv::kStepPosition + 2 : sv::kPlayerStepOut + 1, second ? 4050 : 2475, second ? 2325 : 1350);
    // The place left belongs to the party's own world: in the last case the party is on the second
    // world while the first is shown, so the airship is marked and the place left is not. One
    // coordinate at -1 is enough to drop the mark.
    s.at(sv::kStepPosition, c.left_x, c.left_y);
    s.draw();
    EXPECT_EQ(s.marks(false), c.marks) << c.what << ": " << show(s.marks(false));
  }
}

TEST(WorldMapShow, TheLegendClosesUpOverTheVehiclesNotYetKnown) {
  const struct {
    const char* what;
    bool japan;
    int map, memo, story, sys_tim;
    std::vector<int> ptns;
    std::vector<const char*> words;
  } cases[] = {
      {"on foot",
       true,
       kWorld0,
       179,
       999,
       0,
       {416, 413, 415, 418},
       {"現在地", "町・村・都", "ダンジョン", "次の目的地"}},
      {"the airship known",
       true,
       kWorld0,
       180,
       0,
       0,
       {416, 413, 415, 418, 66},
       {"現在地", "町・村・都", "ダンジョン", "次の目的地", "飛空艇"}},
      {"the ship known",
       false,
       kWorld1,
       999,
       240,
       3,
       {416, 413, 415, 419, 65},
       {"Location", "Settlement", "Dungeon", "Destination", "Ship"}},
      {"the ship not yet",
       false,
       kWorld1,
       999,
       239,
       0,
       {416, 413, 415, 418},
       {"Location", "Settlement", "Dungeon", "Destination"}},
  };
  // Each world asks for its own condition: the airship appears from memo page 180 on and the ship
  // from story progress 240 on. The other value is set so that reading the wrong one would give a
  // different legend. Time 3 shows that the legend's destination blinks too.
  for (const auto& c : cases) {
    WorldMap s(c.japan);
    auto& a = s.app();
    s.on_map(c.map);
    a.scr_hensu[sv::kMemoPage] = static_cast<int16_t>(c.memo);
    a.scr_hensu[sv::kStoryProgress] = static_cast<int16_t>(c.story);
    a.sysTim = c.sys_tim;
    s.draw();
    const auto marks = s.marks(true);
    // An assertion and not an expectation, because the loop below indexes marks, words and
    // patterns together.
    ASSERT_EQ(marks.size(), c.ptns.size()) << c.what << ": " << show(marks);
    std::vector<Text> words;
    for (const auto& t : s.texts())
      if (t.x > 800) words.push_back(t);
    ASSERT_EQ(words.size(), c.words.size()) << c.what;
    for (size_t k = 0; k < marks.size(); ++k) {
      // Entries stand 80 apart without gaps: the fourth is at 378, and the vehicle, when known,
      // takes the fifth place at 458.
      const int y = 138 + 80 * static_cast<int>(k);
      EXPECT_EQ(marks[k], (Mark{c.ptns[k], 858, y})) << c.what << " entry " << k;
      EXPECT_EQ(words[k].str, c.words[k]) << c.what << " entry " << k;
      EXPECT_NEAR(words[k].x, 858, 1.5) << c.what << " entry " << k;
      // The word starts 20 below the centre of its mark, plus the font's own distance to the top
      // of the face.
      EXPECT_NEAR(words[k].y, y + 20 + s.top_of(c.words[k], 0), 0.5) << c.what << " entry " << k;
    }
  }
}

TEST(WorldMapShow, TheHabitatViewShowsItsWorldsNameAndThePulsingHomeOnly) {
  // -1 means no home, whereas 0 is a valid home and must be drawn like any other.
  for (const int home : {-1, 0, 7}) {
    SCOPED_TRACE(home);
    WorldMap s;
    auto& a = s.app();
    a.zukan_jump_flg = 1;
    a.monster_dat_tbl[0][3] = home;
    // The destination and the high memo page would add a mark and a legend entry in the normal
    // view; neither may appear here.
    s.destination(2);
    a.scr_hensu[sv::kMemoPage] = 999;
    s.draw();
    const auto words = s.texts();
    ASSERT_EQ(words.size(), 1u) << "the title bar's name alone";
    EXPECT_EQ(words[0].str, game::world_name_str[0]);
    EXPECT_NEAR(words[0].x, 480, 1.5);
    EXPECT_TRUE(s.marks(true).empty()) << "no legend";
    // The home: pattern 121 (12 wide here) at 40 % and growing 4 a frame,
    // centred on its point; opaque until 31, then fading; back to 40 % after
    // the frame at 100 %.
    std::vector<std::pair<float, float>> pulse;  // {width, alpha}
    for (int f = 0; f < 18; ++f) {
      // The frame drawn above counts as frame 0. Drawing again first would move the pulse on by
      // one step.
      if (f > 0) s.draw();
      std::vector<test::Box> homes;
      std::vector<float> alphas;
      for (int i = 0; i < s.gs().req_cnt; ++i) {
        if (s.gs().req_tno[static_cast<size_t>(i)] != kMarkTex) continue;
        homes.push_back(test::request_box(s.gs(), i));
        alphas.push_back(s.gs().req_col[static_cast<size_t>(i)][0].a);
      }
      if (home < 0) {
        EXPECT_TRUE(homes.empty()) << "a monster without a home shows none";
        // This leaves only the frame loop; the check after it goes on to the next home.
        break;
      }
      ASSERT_EQ(homes.size(), 1u) << "the home mark alone: no destination";
      const auto& pt = game::seisoku_point_tbl[static_cast<size_t>(home)];
      EXPECT_NEAR((homes[0].l + homes[0].r) / 2, pt[0] + 160, 1.0) << f;
      EXPECT_NEAR((homes[0].t + homes[0].b) / 2, pt[1], 1.0) << f;
      pulse.emplace_back(homes[0].r - homes[0].l, alphas[0]);
    }
    if (home < 0) continue;
    for (size_t f = 0; f < pulse.size(); ++f) {
      // Sixteen frames make one round, from g = 0 to 60. Frame 7 has g = 28, a width of 8.16 and
      // full alpha; frame 8 has g = 32 and alpha (220 - 128) / 100 = 0.92; frame 15 is full width
      // and invisible. Frames 16 and 17 show the round starting again.
      const int g = static_cast<int>(f % 16) * 4;
      EXPECT_NEAR(pulse[f].first, 12.0 * (g + 40) / 100, 0.6) << f;
      EXPECT_NEAR(pulse[f].second, (g < 31 ? 100 : std::max(0, 220 - 4 * g)) / 100.0, 0.01) << f;
    }
  }
}

TEST(WorldMapShow, LeavesTheSaveAloneWhateverItHolds) {
  const struct {
    const char* what;
    int16_t fill;
    int scale;
  } cases[] = {{"every bit set", -1, game::kWorldMapScale0},
               {"far positions", 0x7FFF, game::kWorldMapScale1},
               {"no scale yet", -1, 0},
               {"a negative scale", 0x7FFF, -5}};
  for (const auto& c : cases) {
    WorldMap s;
    auto& a = s.app();
    // One fill sets every visited and destination bit, the other puts every position at 32767, far
    // off the picture.
    a.scr_hensu.fill(c.fill);
    a.scr_flg.fill(1);
    // The map number has to be a real one again after the fill, since the display uses it to find
    // the party's world.
    a.scr_hensu[sv::kMapNumber] = kWorld0;
    a.map_scale = c.scale;
    // Both arrays are copied before the frame is drawn, so any write the display makes to the save
    // shows as a difference.
    const auto vars = a.scr_hensu;
    const auto flags = a.scr_flg;
    s.draw();
    EXPECT_EQ(a.scr_hensu, vars) << c.what;
    EXPECT_EQ(a.scr_flg, flags) << c.what;
    // Positions in map pixels cannot be placed without a positive scale, so vehicles and the place
    // left, patterns 65, 66 and 416, must be absent. Places and destinations have fixed points on
    // the picture and may still be drawn.
    if (c.scale <= 0) {
      for (const auto& m : s.marks(false))
        EXPECT_TRUE(m.ptn == 413 || m.ptn == 415 || m.ptn == 418 || m.ptn == 419)
            << c.what << ": " << show({m});
    }
  }
}

// ------------------------------------------------------------ phases 40 and 41

TEST(WorldMapPhase, OpensFromTheMapKeysTransitionAndClosesBackWhereItOpened) {
  const struct {
    const char* what;
    int opened_from, zukan, back_to;
    int soft1, soft2, key_spr;  // after the way back
  } cases[] = {
      {"from the field", 13, 0, 13, 2, 5, 0},
      {"from the bestiary", 13, 2, 13, 3, 26, 1},
      {"no phase to go back to", 0, 0, 13, 2, 5, 0},
      {"the display itself", 41, 0, 13, 2, 5, 0},
  };
  // The way back leads to phase 13 also when the stored phase is 0 or the display's own 41, which
  // would otherwise lead nowhere or straight back into the map.
  for (const auto& c : cases) {
    WorldMap s;
    auto& g = s.gs();
    auto& a = s.app();
    a.init_flg = 1;
    a.zukan_jump_flg = static_cast<uint8_t>(c.zukan);
    a.gamPha = pha::kField;
    // As the map key leaves it, and the field steps its transition to the end.
    game::efe_set(g, a, 14, 5, 0, 0, 0);
    // The transition moves the game to this phase when it ends, so the display is entered by way
    // of its set-up phase.
    a.efe_end_next_pha = pha::kWorldMapSetup;
    a.bk_gamPha = c.opened_from;
    // The limit of 30 steps makes a transition that never ends fail at the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 30 && a.gamPha == pha::kField; ++i) game::disp_efe_ctrl(g, a);
    ASSERT_EQ(a.gamPha, pha::kWorldMapSetup) << c.what;
    // The next phase is cleared once it has been reached, so that the opening transition does not
    // send the game on again when it ends.
    a.efe_end_next_pha = pha::kNoNextPhase;
    // One frame of the game: a new layer, then the paint routine, which runs whatever the current
    // phase calls for.
    auto step = [&] {
      s.open_layer();
      game::paint_sub(g, a);
    };

    // A single frame is enough for the set-up phase to choose the world, set the soft key and pass
    // on to the display.
    step();
    EXPECT_EQ(a.gamPha, pha::kWorldMap) << c.what;
    EXPECT_EQ(a.sftKeyNum, game::soft::kReturn) << c.what;
    EXPECT_EQ(g.shared_data->key_spr_not_draw, 1) << c.what;
    EXPECT_EQ(a.selEqu, c.zukan == 2 ? 1 : 0) << c.what;

    // The opening runs out and is cleared; the display stays up.
    for (int i = 0; i < 30 && a.efe_draw_flg != 0; ++i) step();
    EXPECT_EQ(a.efe_draw_flg, 0) << c.what;
    // A few more frames without a key show that nothing but the key press below closes the
    // display.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(a.gamPha, pha::kWorldMap) << c.what;

    a.joyTrg = game::_KEY_DIR_SOFT1;
    step();
    // The trigger lasts one frame, as a real key press would; left set, it would count as a new
    // press in every following step.
    a.joyTrg = 0;
    EXPECT_EQ(a.efe_draw_flg, 14) << c.what;
    EXPECT_EQ(a.efe_end_next_pha, c.back_to) << c.what;
    for (int i = 0; i < 30 && a.gamPha == pha::kWorldMap; ++i) step();
    EXPECT_EQ(a.gamPha, c.back_to) << c.what;
    EXPECT_EQ(a.efe_draw_flg, 13) << c.what << ": the way back opens on the phase it returns to";
    // The picture is released on the way out, so its image slot has no texture again.
    EXPECT_EQ(game::image_texture(g, game::kWorldMapImage), -1) << c.what;
    EXPECT_EQ(a.sftKeyNum, c.soft1) << c.what;
    EXPECT_EQ(a.sftKeyNum2, c.soft2) << c.what;
    // The key sprites stay hidden on the way back to the bestiary and are shown again on the way
    // back to the field.
    EXPECT_EQ(g.shared_data->key_spr_not_draw, c.key_spr) << c.what;
    EXPECT_EQ(a.selEqu, 0) << c.what;
    // The request is cleared along with the world number, so that the next opening from the field
    // shows the party's own world.
    EXPECT_EQ(a.zukan_jump_flg, 0) << c.what;
  }
}

}  // namespace
