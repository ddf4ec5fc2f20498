// The ship and the airship on small drawn world maps: leaving the ship onto
// the cell ahead, the airship's landing test with its landing tiles, the
// boarding and landing button and the select button it picks, the select
// key that steps off the ship, sailing only on water, and the airship's
// glide onto the cell under its centre with the landing at the bottom.
#include "field/map/vehicles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/collision/collision.h"
#include "field/player/player.h"
#include "field/player/player_step.h"
#include "input/onscreen_pad.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

// The values of the travel flag in scr_flg. The tests also use 1 and 2 as the character slots of
// the ship and the airship, next to the player in slot 0, which is why kSomeone lies outside that
// range.
constexpr int kOnFoot = 0, kShip = 1, kAirship = 2;
constexpr int kWorld = 0, kSecondWorld = 33, kTown = 14;
constexpr int kSomeone = 5;  // a character that is neither player nor vehicle
// A character's kind decides whether it blocks the ship's exit: kind 0 on the cell ahead does,
// while kind 11 can be stepped onto.
constexpr int kPersonKind = 2, kStepOffKind = 11;
constexpr int kFloorTile = 400;  // the text maps' floor; no landing tile

struct World : test::HeadlessGame {
  // The player at (x, y) with a 60-unit box, facing `muki`, travelling by `travel`.
  World(std::vector<std::string> cells, int x, int y, int muki, int travel,
        std::vector<std::string> heights = {}, std::vector<std::string> upper = {}, int map = kWorld) {
    // The map is opened before the player is placed and the travel state set, so what follows is
    // laid over a fresh map. Heights and upper parts may be left empty; a test gives them only
    // when its case depends on them.
    test::open_map(*this, test::TextMap{std::move(cells), std::move(heights), std::move(upper), map});
    auto& a = app();
    test::place_char(*this, 0, x, y);
    a.gchr_image_num[0] = 1;
    a.gchr_spd[0] = 15;
    a.gchr_muki[0] = a.gchr_move_muki[0] = static_cast<int8_t>(muki);
    a.scr_flg[game::save_flag::kTravel] = static_cast<int8_t>(travel);
    // The airship's height above the ground: 96 is its cruising height and 0 means it has come
    // down. Tests of the descent set it to 0 themselves.
    a.air_ship_ofy = travel == kAirship ? 96 : 0;
  }
  // Cell (mx, my) shows tile `t`, a floor of the drawn maps' tile set.
  void tile(int mx, int my, int t) {
    auto& a = app();
    a.map_data_put[static_cast<size_t>(mx)][static_cast<size_t>(my)] = t;
    // The map keeps the tile number and its walking attribute in separate tables. Both are
    // written, the second looked up through chgWlk, so that the landing test, which goes by tile,
    // and the collision tests see the same ground.
    a.map_data[static_cast<size_t>(mx)][static_cast<size_t>(my)] = a.chgWlk[static_cast<size_t>(t)];
  }
  int leave() { return game::ship_oriru_chk(gs(), app()); }
  // Mode 0 asks for the descent, whether the airship may settle where its box now is. Mode 2 asks
  // for the button, whether a landing may be started over the cell under the centre.
  int land(int mode) { return game::airship_oriru_chk(gs(), app(), mode); }
  int travel() { return app().scr_flg[game::save_flag::kTravel]; }
};

TEST(Vehicles, TheShipIsLeftOnlyOntoOpenGroundAheadAtItsLevel) {
  struct Case {
    const char* what;
    std::vector<std::string> cells, heights, upper;
    // Facing runs 0 right, 1 up, 2 left, 3 down, and the diagonals 4 to 7 count as the same
    // direction less 4. So up-left, 5, looks at the cell above, and down-right, 7, at the cell
    // below.
    int muki;
    int someone_kind;  // -1: nobody on the cell ahead
    int want;
  };
  // The player stands on the middle cell of a 3 x 3 map, so for facing 0 the cell ahead is the
  // last one of the middle row. In the drawings ~ is sea, # a wall, o a hole and S a stair;
  // heights are hexadecimal digits, e for 14 and f for 15.
  const std::vector<std::string> floor_right{"~~~", "~~.", "~~~"};
  const Case cases[] = {
      {"floor ahead", floor_right, {}, {}, 0, -1, 1},
      {"up-right faces the same way", floor_right, {}, {}, 4, -1, 1},
      {"floor behind", {"~~~", ".~~", "~~~"}, {}, {}, 0, -1, 0},
      {"floor above, facing up", {"~.~", "~~~", "~~~"}, {}, {}, 1, -1, 1},
      {"floor above, facing up-left", {"~.~", "~~~", "~~~"}, {}, {}, 5, -1, 1},
      {"floor left, facing down-left", {"~~~", ".~~", "~~~"}, {}, {}, 6, -1, 1},
      {"floor below, facing down-right", {"~~~", "~~~", "~.~"}, {}, {}, 7, -1, 1},
      {"the sea ahead", {"~~~", "~~~", "~~~"}, {}, {}, 0, -1, 0},
      {"a wall ahead", {"~~~", "~~#", "~~~"}, {}, {}, 0, -1, 0},
      {"a hole ahead", {"~~~", "~~o", "~~~"}, {}, {}, 0, -1, 0},
      {"an upper wall over the floor", floor_right, {}, {"...", "..#", "..."}, 0, -1, 0},
      {"the floor a level higher", floor_right, {"111", "112", "111"}, {}, 0, -1, 0},
      {"a stair at level 14", {"~~~", "~~S", "~~~"}, {"eee", "eee", "eee"}, {}, 0, -1, 1},
      {"a stair at level 15", {"~~~", "~~S", "~~~"}, {"fff", "fff", "fff"}, {}, 0, -1, 0},
      {"someone on the cell", floor_right, {}, {}, 0, 0, 0},
      {"a kind-11 character on the cell", floor_right, {}, {}, 0, kStepOffKind, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w(c.cells, game::grid::kCell, game::grid::kCell, c.muki, kShip, c.heights, c.upper);
    if (c.someone_kind >= 0) {
      test::place_char(w, kSomeone, 2 * game::grid::kCell, game::grid::kCell, 60, 60, c.someone_kind);
    }
    EXPECT_EQ(w.leave(), c.want);
    // The check only answers the question. Whatever it decides, the cancel flag must read 0 and
    // the party must still be aboard afterwards, since the code that acts on the answer changes
    // the travel state.
    EXPECT_EQ(w.app().ship_chk_cancel, 0);
    EXPECT_EQ(w.travel(), kShip);
  }
  // Past the map's edge there is nothing to step onto.
  World edge({"~~~", "~~.", "~~~"}, 2 * game::grid::kCell, game::grid::kCell, 0, kShip);
  // The player is in the last of three columns and faces right, so the cell ahead would be column
  // 3, outside the drawn map.
  EXPECT_EQ(edge.leave(), 0);
  // A controlled slot from a damaged save answers no.
  World bad({"~~~", "~~.", "~~~"}, game::grid::kCell, game::grid::kCell, 0, kShip);
  bad.app().plyIdx = 200;
  EXPECT_EQ(bad.leave(), 0);
  EXPECT_EQ(bad.app().ship_chk_cancel, 0);
}

TEST(Vehicles, TheAirshipLandsOnlyOnLandingTilesWithoutAnUpperPart) {
  struct Case {
    const char* what;
    // The cases sit on both sides of each limit of the two landing ranges, 44 to 62 and 71 to 76.
    // If a limit in the code moves by one tile, one of these cases fails.
    int tile;
    bool upper_part;
    int want;
  };
  const Case cases[] = {
      {"tile 43", 43, false, 0},
      {"tile 44", 44, false, 1},
      {"tile 62", 62, false, 1},
      {"tile 63", 63, false, 0},
      {"tile 70", 70, false, 0},
      {"tile 71", 71, false, 1},
      {"tile 76", 76, false, 1},
      {"tile 77", 77, false, 0},
      {"the drawn floor", kFloorTile, false, 0},
      {"tile 44 under a part", 44, true, 0},
  };
  for (const Case& c : cases) {
    for (const int mode : {0, 2}) {
      SCOPED_TRACE(std::string(c.what) + (mode == 2 ? ", button" : ", descent"));
      World w({"...", "...", "..."}, game::grid::kCell, game::grid::kCell, 3, kAirship, {},
              c.upper_part ? std::vector<std::string>{"...", ".z.", "..."} : std::vector<std::string>{});
      w.tile(1, 1, c.tile);
      // The descent is asked about at the bottom, height 0, while the button is asked about in
      // flight, at the 96 that World set.
      if (mode == 0) w.app().air_ship_ofy = 0;
      EXPECT_EQ(w.land(mode), c.want);
      EXPECT_EQ(w.travel(), kAirship) << "the travel state is put back";
    }
  }
}

TEST(Vehicles, TheAirshipNeedsTheWholeBoxOnGroundAndNobodyThere) {
  struct Case {
    const char* what;
    std::vector<std::string> cells, heights;
    // The box is 60 wide, so x decides which cells it touches. At 90 it covers 90 to 149 and
    // reaches into cell 2, which is enough to refuse the descent. The button looks at the centre
    // alone: 80 + 30 = 110 is still cell 1, 100 + 30 = 130 is cell 2.
    int x, mode;
    int someone_kind, someone_x;  // -1: nobody
    int8_t hide;
    int want;
  };
  const std::vector<std::string> plain{"....", "....", "...."};
  const Case cases[] = {
      {"on the cell", plain, {}, game::grid::kCell, 0, -1, 0, 0, 1},
      {"a corner over a wall", {"....", "..#.", "...."}, {}, 90, 0, -1, 0, 0, 0},
      {"a corner over the sea", {"....", "..~.", "...."}, {}, 90, 0, -1, 0, 0, 0},
      {"a corner over a stair at level 15",
       {"....", "..S.", "...."},
       {"ffff", "ffff", "ffff"},
       90,
       0,
       -1,
       0,
       0,
       0},
      {"the button asks about the cell under the centre", {"....", "..#.", "...."}, {}, 80, 2, -1, 0, 0, 1},
      {"the button with the centre over the wall", {"....", "..#.", "...."}, {}, 100, 2, -1, 0, 0, 0},
      {"someone standing there", plain, {}, game::grid::kCell, 0, 0, 90, 0, 0},
      {"a person where he would land",
       plain,
       {},
       game::grid::kCell,
       0,
       kPersonKind,
       game::grid::kCell + 20,
       0,
       0},
      {"the button hidden after a move", plain, {}, game::grid::kCell, 2, -1, 0, 3, 0},
      {"the descent is not held by the hidden button", plain, {}, game::grid::kCell, 0, -1, 0, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w(c.cells, c.x, game::grid::kCell, 0, kAirship, c.heights);
    // Makes only cell (1, 1) a landing tile. The cases that expect a landing have the box on it,
    // or at least the centre over it, so the tile itself is not what refuses the others placed
    // there.
    w.tile(1, 1, 44);
    if (c.mode == 0) w.app().air_ship_ofy = 0;
    if (c.someone_kind >= 0)
      test::place_char(w, kSomeone, c.someone_x, game::grid::kCell, 60, 60, c.someone_kind);
    // The count that hides the button for a while after a move. A value of 3 refuses mode 2 on
    // ground that is otherwise fine and has no effect on mode 0, so a descent already under way
    // still ends.
    w.app().move_btn_hide_cnt = c.hide;
    EXPECT_EQ(w.land(c.mode), c.want);
    EXPECT_EQ(w.app().gchr_x[0], c.x) << "the test never moves the player";
    EXPECT_EQ(w.app().gchr_y[0], game::grid::kCell);
    EXPECT_EQ(w.travel(), kAirship);
  }
}

TEST(Vehicles, TheButtonKindFollowsTheTravelStateAndPicksTheSelectButton) {
  struct Case {
    const char* what;
    // tid is the slot of the character in front of the player: 1 the ship, 2 the airship, -1
    // nobody. Boarding depends on it, while landing depends on the travel state and the ground.
    int map, travel, tid;
    int8_t hide;
    int want_typ, want_button;
  };
  // The player stands on cell (1, 1), the floor lies right of him, cell
  // (1, 1) is a landing tile.
  const Case cases[] = {
      {"on foot, the ship in front", kWorld, kOnFoot, 1, 0, game::kShipBtnBoardShip, 6},
      {"on foot, the airship in front", kSecondWorld, kOnFoot, 2, 0, game::kShipBtnBoardAirship, 2},
      {"on foot, a person in front", kWorld, kOnFoot, kSomeone, 0, game::kShipBtnNone, 0},
      {"on foot, nothing in front", kWorld, kOnFoot, -1, 0, game::kShipBtnNone, 0},
      {"by ship, floor ahead", kWorld, kShip, -1, 0, game::kShipBtnLand, 7},
      {"by airship over a landing tile", kWorld, kAirship, -1, 0, game::kShipBtnLand, 5},
      {"by airship just after a move", kWorld, kAirship, -1, 3, game::kShipBtnNone, 0},
      {"in a town, the ship in front", kTown, kOnFoot, 1, 0, game::kShipBtnNone, 0},
      {"in a town by ship", kTown, kShip, -1, 0, game::kShipBtnNone, 0},
      {"in a town by airship", kTown, kAirship, -1, 0, game::kShipBtnNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w({"~~~", "~~.", "~~~"}, game::grid::kCell, game::grid::kCell, 0, c.travel, {}, {}, c.map);
    w.tile(1, 1, 44);
    auto& a = w.app();
    a.move_btn_hide_cnt = c.hide;
    // Starts from a stale kind, so a case that expects kShipBtnNone shows that the control clears
    // the old button when nothing applies.
    a.ship_btn_ctrl_typ = 2;  // last step's button
    game::ship_btn_ctrl(w.gs(), a, c.tid);
    EXPECT_EQ(a.ship_btn_ctrl_typ, c.want_typ);
    // The select button depends on the travel state as well as on the kind: kShipBtnLand gives
    // button 7 aboard the ship and 5 aboard the airship.
    EXPECT_EQ(game::select_btn_typ_get(w.gs(), a), c.want_button);
  }
  World w({"~~~", "~~.", "~~~"}, game::grid::kCell, game::grid::kCell, 0, kOnFoot);
  w.app().ship_btn_ctrl_typ = 3;
  game::ship_btn_ctrl_init(w.gs(), w.app());
  EXPECT_EQ(w.app().ship_btn_ctrl_typ, game::kShipBtnNone);
}

TEST(Vehicles, SelectByShipStepsOffOntoTheFloorAheadAndLeavesTheShipThere) {
  struct Case {
    const char* what;
    std::vector<std::string> cells;
    bool leaves;
  };
  const Case cases[] = {
      {"floor ahead", {"~~~", "~~.", "~~~"}, true},
      {"the sea ahead", {"~~~", "~~~", "~~~"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w(c.cells, game::grid::kCell, game::grid::kCell, 0, kShip);
    auto& a = w.app();
    test::open_field(a);
    // The ship's character starts at (0, 0), away from the player at (60, 60). Its position
    // afterwards therefore tells whether the key brought it to the place where the party left it.
    test::place_char(w, 1, 0, 0);  // the ship, left behind
    w.gs().layer_zoom[1] = 1.0f;
    a.ply_next_talk_id = -1;
    // Select is set in all three key words, as held and as newly pressed, so the step sees a fresh
    // press.
    a.joy = a.joyTrg = a.joyNowTrg = game::_KEY_DIR_SELECT;
    game::ply_key_ctrl(w.gs(), a, -1, 1);
    const auto var = [&a](int n) { return a.scr_hensu[static_cast<size_t>(n)]; };
    EXPECT_EQ(var(game::save_var::kEventTrigger), c.leaves ? 27 : 0);
    EXPECT_EQ(a.gchr_x[1], c.leaves ? game::grid::kCell : 0) << "the ship stays where the party stepped off";
    // Variables 253 and 254 receive the ship's x and y along with its character, so the place is
    // kept in the saved variables too. When the sea is ahead they stay 0 and no event is started.
    EXPECT_EQ(var(253), c.leaves ? game::grid::kCell : 0);
    EXPECT_EQ(var(254), c.leaves ? game::grid::kCell : 0);
  }
}

TEST(Vehicles, TheShipSailsOnlyOnWater) {
  struct Case {
    const char* what;
    char ahead;
    int travel;
    bool passes;
  };
  const Case cases[] = {
      {"by ship onto the sea", '~', kShip, true}, {"by ship onto floor", '.', kShip, false},
      {"by ship onto a wall", '#', kShip, false}, {"by ship onto a stair", 'S', kShip, false},
      {"on foot onto floor", '.', kOnFoot, true}, {"by airship onto a wall", '#', kAirship, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w({"~~~", std::string("~~") + c.ahead, "~~~"}, game::grid::kCell, game::grid::kCell, 0, c.travel);
    // The drawn row starts with sea, so without this the walker would begin on water and the case
    // would not be about a step from land onto land.
    if (c.travel == kOnFoot) w.tile(1, 1, kFloorTile);  // he stands on land
    // Tries a position one 15-pixel step to the right. The box then covers x 75 to 134 and so
    // reaches into cell 2, which starts at 120, while it still stands partly on cell 1.
    const int r = game::mov_hit_chk(w.gs(), w.app(), 0, game::grid::kCell + 15, game::grid::kCell, 0, 1);
    // A step passes when the result has no hit mark and its attribute lies below atrWlk[1]. Both
    // halves are needed, because a barred cell can show up either as a mark or as a high
    // attribute.
    EXPECT_EQ((r & game::kHitMark) == 0 && r < w.app().atrWlk[1], c.passes) << r;
  }
}

// The player step over a drawn world map, for the airship's glide.
struct Flight : World {
  Flight(int tile, int x, int y) : World({".....", ".....", "....."}, x, y, 0, kAirship) {
    auto& a = app();
    // The constructor's parameter hides the member function of the same name, so the call must be
    // qualified. Cell (2, 1) alone gets the given tile; the rest of the map stays plain floor,
    // which is no landing ground.
    World::tile(2, 1, tile);
    test::place_char(*this, 2, 0, 0);  // the airship's own character
    // The player step keeps a finer position, in 1/65536 pixel, beside the whole-pixel one. The
    // two must agree at the start, or the first frame would work from a place other than (x, y).
    a.ply_fmov_x[0] = x * 65536;
    a.ply_fmov_y[0] = y * 65536;
    a.ply_next_pos_x = a.ply_next_pos_y = -1;
    a.ply_next_talk_id = -1;
    a.pshChr = -1;
    a.ply_act_flg = -1;
    a.mov_vec = -1;
    a.sys_save[28] = 1;
    // -1 marks a finger that is not on the screen. With that and the keys cleared in frame(), no
    // input steers the player, so movement in these tests comes from the glide.
    gs().touch_pos_x.fill(-1);
    gs().last_touch_pos_x.fill(-1);
    gs().flick_start_x.fill(-1);
    gs().layer_zoom[1] = 1.0f;
  }
  void frame() {
    auto& a = app();
    a.joy = a.joyTrg = a.joyNowTrg = 0;
    game::run_scr_work_clr(gs(), a);
    game::gctrl_player_main(gs(), a);
  }
};

TEST(Vehicles, TheAirshipGlidesOntoTheCellUnderItsCentreAndLandsThere) {
  // The box's centre (130, 100) lies in cell (2, 1).
  Flight f(44, 100, 70);
  auto& a = f.app();
  // Picks the target cell from the centre of the box: 100 + 30 = 130 and 70 + 30 = 100 fall in
  // cell (2, 1), whose corner is (120, 60). The glide therefore goes 20 right and 10 up. It must
  // be called before the descent starts.
  game::airship_ori_pos_hosei(f.gs(), a);
  EXPECT_EQ(a.air_ship_obj_x, 2 * game::grid::kCell);
  EXPECT_EQ(a.air_ship_obj_y, game::grid::kCell);
  a.air_ship_addy = -12;
  // At 12 a frame the 96 units of height take 8 frames. The limit of 20 leaves some to spare and
  // keeps the loop from running forever if the landing event never comes.
  for (int i = 0; i < 20 && a.scr_hensu[3] == 0; ++i) f.frame();
  EXPECT_EQ(a.scr_hensu[3], 29) << "the landing event";
  EXPECT_EQ(a.gchr_x[0], 2 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[0], game::grid::kCell);
  EXPECT_EQ(a.air_ship_ofy, 0);
  EXPECT_EQ(a.gchr_x[2], 2 * game::grid::kCell) << "the airship stays on its landing cell";
  // Variables 93 and 94 hold the airship's landing place, x and y, in the same way as 253 and 254
  // hold the ship's.
  EXPECT_EQ(a.scr_hensu[93], 2 * game::grid::kCell);
  EXPECT_EQ(a.scr_hensu[94], game::grid::kCell);
}

TEST(Vehicles, AnAirshipRefusedAtTheBottomClimbsBackToItsHeight) {
  Flight f(kFloorTile, 2 * game::grid::kCell, game::grid::kCell);
  auto& a = f.app();
  game::airship_ori_pos_hosei(f.gs(), a);
  a.air_ship_addy = -12;
  int lowest = a.air_ship_ofy;
  for (int i = 0; i < 30; ++i) {
    f.frame();
    // The height at the end equals the height at the start, so the lowest value is what proves
    // that the airship really went down to the ground and was turned back there.
    lowest = std::min<int>(lowest, a.air_ship_ofy);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(a.air_ship_ofy, 96);
  EXPECT_EQ(a.air_ship_addy, 0);
  EXPECT_EQ(a.scr_hensu[3], 0) << "no landing";
  EXPECT_EQ(f.travel(), kAirship);
}

}  // namespace
