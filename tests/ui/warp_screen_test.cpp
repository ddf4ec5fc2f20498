// The warp item's screen over the item screen: the destinations it lists
// from the visited places of each world, the fade-in, marker taps and the
// question, the back key at each stage, and the warp itself with the ship
// carried along or left behind.
#include "ui/screens/warp_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/world_map_tables.h"
#include "field/map/world_map_display.h"
#include "graphics/canvas.h"
#include "graphics/font.h"
#include "graphics/sprites.h"
#include "graphics/textures.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "state/items.h"
#include "state/save_map.h"
#include "ui/menu.h"

namespace {

using game::GameLib;
using game::gameSystem;
namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;

using game::keys::button;
// The number under which the constructor gives the item and marks it as the one in use, and under
// which held() counts it.
constexpr int kWarpItem = 46;
constexpr int kWorld0 = 0, kWorld1 = 33;
// Two lookups lead to the marker's texture: a pattern names image 3, and image 3 names texture 5.
constexpr int kMarkTex = 5, kMarkImg = 3;

// A global because the menu callbacks are plain functions with no state of their own; the Warp
// constructor sets it back to 0.
int item_screen_closed = 0;
void item_screen_ret(gameSystem& gs, GameLib&) {
  ++item_screen_closed;
  game::kill_menu(gs);
}
void nothing(gameSystem&, GameLib&) {}

// The party on a world map with three warp items, the item screen open
// beneath (a stand-in whose back key pops it) and the world pictures and
// marker patterns among the resources; `open` starts the warp screen.
struct Warp : test::Screen {
  explicit Warp(int map = kWorld0) {
    gameSystem& g = gs();
    g.japan = false;
    auto& res = dynamic_cast<game::platform::MemoryResources&>(hp.resources());
    res.put(game::platform::ResKind::Image, "set_011", test::png_header(640, 640));
    res.put(game::platform::ResKind::Image, "set_036", test::png_header(640, 640));
    game::makeTexture(g, kMarkTex, test::png_header(64, 64), 1);
    g.shared_data->all_img[kMarkImg] = kMarkTex;
    GameLib& a = app();
    a.img_type_tbl[kMarkImg] = 1;
    // The three patterns share one 20 by 16 rectangle. all_ptn is flat with four values to a
    // pattern, so pattern 413 starts at index 1652.
    for (const int p : {413, 415, 416}) {
      a.all_idx[static_cast<size_t>(p)] = kMarkImg;
      const int16_t r[4] = {0, 0, 20, 16};
      std::copy(r, r + 4, a.all_ptn.begin() + 4 * p);
    }
    game::setFont(g, a, 26);
    game::menu_init(g);
    a.gamPha = pha::kField;
    a.plyIdx = 0;
    a.scr_hensu[sv::kMapNumber] = static_cast<int16_t>(map);
    a.scr_hensu[sv::kStepPosition] = a.scr_hensu[sv::kStepPosition + 1] = -1;
    // Three items rather than one, so that using one leaves 2, which differs both from none used
    // and from all used.
    game::item_give(g, a, kWarpItem, 3);
    // 0x20 and 0x10 stand for the item screen beneath; closing the warp screen must clear its own
    // bit and leave these two.
    a.mnuFlg = 0x20 | 0x10 | game::mnu::kWarpItem;
    a.use_item_num = kWarpItem;
    a.menu_title = "Items";
    item_screen_closed = 0;
    game::add_menu(g, nothing, nothing, item_screen_ret);
  }
  void visit(int point) {
    // Visited places are packed sixteen to a variable: point 11 is bit 11 of the first one, point
    // 16 would be bit 0 of the next.
    auto& v = app().scr_hensu[static_cast<size_t>(sv::kWarpVisited + point / 16)];
    v = static_cast<int16_t>(v | (1 << (point % 16)));
  }
  void open() {
    game::menu_item_warp_init(gs(), app());
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_EQ(gs().delegate_idx, 2);
  }
  // Opened and past the fade-in.
  void open_shown() {
    open();
    // genCnt starts at 3, so three steps without a key use up the fade and the next key is obeyed.
    for (int i = 0; i < 3; ++i) step();
  }
  // One frame of input. Both key fields are overwritten, so nothing stays pressed from the step
  // before, and the back key is sent to the menu as kMenuRet where other input goes as kMenuCtrl.
  void step(int64_t trg = 0) {
    app().joyTrg = app().joyCnt = trg;
    game::menu_exec(gs(), app(), trg & game::_KEY_DIR_SOFT1 ? game::kMenuRet : game::kMenuCtrl);
  }
  void draw() {
    // alpha_of and veil tell texts from pictures by request index, so indices left from an earlier
    // drawing would hide requests of this one.
    gs().font_str_req_dict.clear();
    open_layer();
    game::sys_key_req(gs(), -1, 0, 0, 0, 0, 0, 0);
    game::menu_item_warp_draw(gs(), app());
  }
  std::vector<int> list() {
    // Only the first mnuMax entries of shop_item_list belong to the list.
    return {app().shop_item_list.begin(), app().shop_item_list.begin() + app().mnuMax};
  }
  int held() { return game::get_have_item_num(app(), kWarpItem, 1); }
  int picture() { return game::image_texture(gs(), game::kWorldMapImage); }
  // Opacity of the first request of texture `tex` outside the texts; -1
  // when there is none.
  float alpha_of(int tex) {
    for (int i = 0; i < gs().req_cnt; ++i)
      if (gs().req_tno[static_cast<size_t>(i)] == tex && !gs().font_str_req_dict.contains(i))
        return gs().req_col[static_cast<size_t>(i)][0].a;
    // -1 cannot be an opacity, so a texture that is not drawn differs from one drawn fully clear
    // at 0.
    return -1;
  }
  // Opacity of the full-screen veil; -1 when none is drawn.
  float veil() {
    for (int i = 0; i < gs().req_cnt; ++i) {
      // The map picture is passed over so that it cannot be taken for the veil, whatever its size.
      if (gs().font_str_req_dict.contains(i) || gs().req_tno[static_cast<size_t>(i)] == picture()) continue;
      const test::Box b = test::request_box(gs(), i);
      if (b.l == 0 && b.t == 0 && b.r == 960 && b.b == 640) return gs().req_col[static_cast<size_t>(i)][0].a;
    }
    return -1;
  }
};

TEST(WarpScreen, ListsTheVisitedDestinationsOfTheWorldThePartyIsIn) {
  // Places are visited out of order, yet the list is expected in rising order: of 1, 11, 8 and 6
  // in the second world, 1 belongs to the first world and 8 has no point, which leaves 6 and 11.
  const struct {
    const char* what;
    int map;
    std::vector<int> visited, list;
    float mark_scale;
  } cases[] = {
      {"first world: points of the second are not offered", kWorld0, {4, 0, 2, 6, 9}, {0, 2, 4}, 4.0f / 75},
      {"second world: rows without a point are never offered", kWorld1, {1, 11, 8, 6}, {6, 11}, 4.0f / 69},
      {"nothing visited", kWorld0, {}, {}, 4.0f / 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Warp w(c.map);
    for (const int p : c.visited) w.visit(p);
    w.open();
    auto& a = w.app();
    EXPECT_EQ(w.list(), c.list);
    EXPECT_EQ(a.selMax, static_cast<int>(c.list.size()));
    EXPECT_EQ(a.selNum, 0);
    EXPECT_EQ(a.genCnt, 3);
    EXPECT_FLOAT_EQ(a.map_scale_f2, c.mark_scale);
    EXPECT_NE(w.picture(), -1) << "the world's picture is loaded";
  }
}

TEST(WarpScreen, OpensWithOnlyTheTitleThenFadesTheMapInOverThreeSteps) {
  Warp w;
  w.visit(0);
  w.open();
  const int pic = w.picture();
  w.draw();
  EXPECT_EQ(w.alpha_of(pic), -1) << "no map in the first step";
  EXPECT_EQ(w.veil(), -1);
  EXPECT_EQ(w.gs().req_cnt, static_cast<int>(w.gs().font_str_req_dict.size())) << "the title alone";
  // Without this check the comparison above would also hold for a screen that drew nothing at all.
  EXPECT_GT(w.gs().req_cnt, 0);
  // Veil values are out of 255: 76 is about 0.3 and 178 about 0.7, so the veil stops there while
  // the map goes on to full opacity. The repeated last row checks that both hold once the fade is
  // over.
  const struct {
    int veil;
    float map;
  } fade[] = {{76, 0.3f}, {153, 0.6f}, {178, 1.0f}, {178, 1.0f}};
  for (const auto& f : fade) {
    w.step();
    w.draw();
    EXPECT_NEAR(w.veil() * 255, f.veil, 0.5) << "genCnt " << w.app().genCnt;
    EXPECT_NEAR(w.alpha_of(pic), f.map, 1e-3) << "genCnt " << w.app().genCnt;
  }
  // The opening ignores taps until it is over.
  Warp early;
  early.visit(0);
  early.open();
  // One step after opening the fade is still running, so this tap on a listed destination must not
  // bring up the question.
  early.step(button(0));
  EXPECT_EQ(early.app().genFlg, 0);
}

TEST(WarpScreen, ATappedMarkerAsksAtOnceAndKeysOnlyMoveTheChoice) {
  Warp w;
  for (const int p : {0, 2, 4}) w.visit(p);
  w.open_shown();
  auto& a = w.app();
  // The touch areas come from drawing, so the screen is drawn before a position is looked up, and
  // again below once the question has replaced the markers.
  w.draw();
  // The marker of point 2 (list entry 1) is the button that a tap on it hits.
  const auto& p2 = game::world_point_tbl[2];
  // The marker's table x is shifted by 160, the margin left on each side of a 640 dot picture on a
  // 960 dot screen.
  EXPECT_EQ(game::touch_posi_key_chk(w.gs(), 160 + p2[0], p2[1]), game::KEY_DIR_0 + 1);

  w.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.selOpt, 1);
  EXPECT_EQ(a.genFlg, 0) << "a key only moves the choice";
  // Buttons and selOpt count list entries, not points: entry 2 of the list 0, 2, 4 is point 4.
  w.step(button(2));
  EXPECT_EQ(a.selOpt, 2);
  EXPECT_EQ(a.genFlg, 1) << "a marker asks at once";
  EXPECT_EQ(a.selAsk, 0) << "on Yes";
  // selMax now counts the two answers; it must return to the three destinations when the question
  // closes.
  EXPECT_EQ(a.selMax, 2);
  w.draw();
  EXPECT_EQ(game::touch_posi_key_chk(w.gs(), 258 + 261 + 90, 345), game::KEY_DIR_0 + 1) << "No";

  w.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.selAsk, 1);
  EXPECT_EQ(a.genFlg, 1) << "the key moves to No without deciding";
  EXPECT_EQ(a.selOpt, 2);
  w.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.genFlg, 0) << "No returns to the destinations";
  EXPECT_EQ(a.selMax, 3);
  EXPECT_EQ(a.selNum, 2);
  EXPECT_EQ(a.efe_draw_flg, 0);

  // The same button means two things: with genFlg 0 it picks destination 1, with genFlg 1 it
  // answers No.
  w.step(button(1));
  EXPECT_EQ(a.genFlg, 1);
  w.step(button(1));
  EXPECT_EQ(a.genFlg, 0) << "a tap on No decides at once";
  EXPECT_EQ(a.selOpt, 1);
  EXPECT_EQ(w.gs().delegate_idx, 2);
}

TEST(WarpScreen, BackClosesTheQuestionThenTheScreenWithTheItemKept) {
  Warp w;
  w.visit(3);
  w.open_shown();
  auto& a = w.app();
  w.step(game::_KEY_DIR_SELECT);
  ASSERT_EQ(a.genFlg, 1);
  w.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.genFlg, 0);
  EXPECT_EQ(w.gs().delegate_idx, 2) << "the screen stays";
  EXPECT_EQ(a.selMax, 1);
  w.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(w.gs().delegate_idx, 1) << "back on the item screen";
  // Backing out pops the warp screen alone; the item screen's own return callback runs only when
  // the warp is carried out.
  EXPECT_EQ(item_screen_closed, 0);
  EXPECT_EQ(w.held(), 3);
  EXPECT_EQ(a.use_item_num, -1);
  EXPECT_EQ(a.mnuFlg & game::mnu::kWarpItem, 0);
  EXPECT_EQ(a.mnuFlg & 0x30, 0x30) << "the item screen's bits stay";
  EXPECT_EQ(w.picture(), -1) << "the picture is released";
  EXPECT_EQ(a.img_type_tbl[game::kWorldMapImage], 0);
}

TEST(WarpScreen, WithNothingVisitedDecideDoesNothingAndBackLeaves) {
  Warp w;
  w.open_shown();
  auto& a = w.app();
  w.step(game::_KEY_DIR_SELECT);
  // Button 0 would name the first entry, which an empty list does not have.
  w.step(button(0));
  EXPECT_EQ(a.genFlg, 0);
  EXPECT_EQ(a.efe_draw_flg, 0);
  EXPECT_EQ(a.gamPha, pha::kField);
  w.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(w.gs().delegate_idx, 1);
}

// Yes, then the departure's steps until the map load is asked for.
void warp_to(Warp& w, int entry) {
  // `entry` is a place in the list of visited destinations, not a point number. If an ASSERT here
  // fails only this helper ends, so the callers check the phase again themselves.
  w.open_shown();
  w.step(button(entry));
  ASSERT_EQ(w.app().genFlg, 1);
  w.step(button(0));
  EXPECT_EQ(w.app().efe_draw_flg & 0x7F, 14) << "the departure";
  EXPECT_EQ(w.app().genFlg, 0);
  EXPECT_EQ(w.held(), 3) << "nothing is used before the fade ends";
  // The limit of 100 turns a warp that does not finish into a failed check in the caller instead
  // of an endless loop.
  for (int i = 0; i < 100 && w.app().gamPha == pha::kField; ++i) {
    // If the back key were obeyed, the screen would close with the phase still kField, and the
    // caller's check for kMapLoad would fail.
    w.step(game::_KEY_DIR_SOFT1);  // the back key waits for the warp
    w.step();
  }
}

TEST(WarpScreen, YesFadesOutUsesOneWarpItemAndLoadsTheDestination) {
  Warp w;
  for (const int p : {1, 3}) w.visit(p);
  // With points 1 and 3 visited, entry 1 is point 3.
  warp_to(w, 1);
  auto& a = w.app();
  ASSERT_EQ(a.gamPha, pha::kMapLoad);
  EXPECT_EQ(w.held(), 2) << "exactly one of three";
  EXPECT_EQ(w.gs().delegate_idx, 0) << "the whole menu closed";
  EXPECT_EQ(item_screen_closed, 1);
  EXPECT_EQ(a.mnuFlg & game::mnu::kWarpItem, 0);
  // Destination row 3 lands the party on world-map cell (150, 178), 60 dots a cell.
  EXPECT_EQ(a.worpPosX, 9000);
  EXPECT_EQ(a.worpPosY, 10680);
  EXPECT_EQ(a.worpMuki, 3);
  EXPECT_EQ(a.worpMap, 0);
  EXPECT_EQ(a.worpFlg, 2);
  EXPECT_EQ(a.scr_hensu[sv::kSceneEnd], 6);
  EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], 0);
  EXPECT_EQ(a.efe_draw_flg, 13) << "the arrival";
  EXPECT_EQ(a.map_effect_mode, 2);
  EXPECT_EQ(w.gs().shared_data->key_spr_not_draw, 0);
}

TEST(WarpScreen, TheVehicleInUseComesAlongAndOnFootItStays) {
  // points[1] is the destination warped to, as entry 1 of the list. pos_var holds the vehicle's x
  // and the variable after it the y, while `vehicle` is its index in gchr_x.
  const struct {
    const char* what;
    int map, travel, points[2];
    int vehicle, pos_var, in_use_flag, state_flag;
    const std::array<std::array<int16_t, 2>, game::kWarpRows>* cells;
    bool carried;
    int worp_map, name_index;
  } cases[] = {
      {"on the ship",
       kWorld1,
       1,
       {6, 10},
       1,
       253,
       sf::kVehicleSwitch,
       39,
       &game::ship_jump_pos_tbl,
       true,
       132,
       33},
      {"on foot in the second world",
       kWorld1,
       0,
       {6, 10},
       1,
       253,
       sf::kVehicleSwitch,
       39,
       &game::ship_jump_pos_tbl,
       false,
       132,
       33},
      {"in the airship",
       kWorld0,
       3,
       {0, 1},
       2,
       93,
       sf::kVehicleSwitch2,
       40,
       &game::air_ship_jump_pos_tbl,
       true,
       0,
       0},
      {"the ship is not taken to the first world",
       kWorld0,
       1,
       {0, 1},
       1,
       253,
       sf::kVehicleSwitch,
       39,
       &game::ship_jump_pos_tbl,
       false,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Warp w(c.map);
    auto& a = w.app();
    // 7 is neither of the expected values 0 and 33, so the check below proves that the warp wrote
    // the name index.
    a.scr_hensu[sv::kMapNameIndex] = 7;
    a.scr_flg[sf::kTravel] = static_cast<int8_t>(c.travel);
    a.scr_flg[sf::kWarpMenu] = 1;
    // The vehicle waits at (600, 660), cell (10, 11) at 60 dots a cell; one that is left behind
    // must still be there afterwards.
    a.scr_hensu[static_cast<size_t>(c.pos_var)] = 600;
    a.scr_hensu[static_cast<size_t>(c.pos_var + 1)] = 660;
    a.gchr_x[static_cast<size_t>(c.vehicle)] = 600;
    for (const int p : c.points) w.visit(p);
    warp_to(w, 1);
    ASSERT_EQ(a.gamPha, pha::kMapLoad);
    const int d = c.points[1];
    EXPECT_EQ(a.worpMap, c.worp_map);
    EXPECT_EQ(a.scr_hensu[sv::kMapNameIndex], c.name_index);
    // The party's landing place comes from map_jump_pos_tbl whether or not a vehicle is carried;
    // the vehicle's cell comes from its own table, in the same row.
    EXPECT_EQ(a.worpPosX, game::map_jump_pos_tbl[static_cast<size_t>(d)][0] * 60);
    const auto& cell = (*c.cells)[static_cast<size_t>(d)];
    const int vx = cell[0] * 60, vy = cell[1] * 60;
    EXPECT_EQ(a.scr_hensu[static_cast<size_t>(c.pos_var)], c.carried ? vx : 600);
    EXPECT_EQ(a.scr_hensu[static_cast<size_t>(c.pos_var + 1)], c.carried ? vy : 660);
    EXPECT_EQ(a.gchr_x[static_cast<size_t>(c.vehicle)], c.carried ? vx : 600);
    EXPECT_EQ(a.gchr_x[0], c.carried ? vx : 0) << "the player with it";
    EXPECT_EQ(a.scr_flg[static_cast<size_t>(c.in_use_flag)], c.carried ? 1 : 0);
    EXPECT_EQ(a.scr_flg[static_cast<size_t>(c.state_flag)], c.carried ? 3 : 0);
    // The travel flag is cleared even when the vehicle came along; only the vehicle's own two
    // flags, 1 and 3, record that it did.
    EXPECT_EQ(a.scr_flg[sf::kTravel], 0);
    EXPECT_EQ(a.scr_flg[sf::kWarpMenu], 0);
    EXPECT_EQ(w.held(), 2);
  }
}

}  // namespace
