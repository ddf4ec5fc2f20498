// The map-load task: which steps a new map, the map already loaded and the
// reload of a same-map warp run, one step a frame.
#include "host/map_load.h"

#include <gtest/gtest.h>

#include "base/game_system.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

struct Loader : test::HeadlessGame {
  // Runs the task as the frame host does: started with `request`, then
  // stepped once a frame until it ends; the frames it took.
  int run(int request, int map, int place) {
    app().scr_hensu[game::save_var::kMapNumber] = static_cast<int16_t>(map);
    app().scr_hensu[game::save_var::kPlaceNumber] = static_cast<int16_t>(place);
    gs().coroutine_pha = static_cast<int8_t>(request == 2 ? 2 : 1);
    game::map_load_start(gs());
    game::map_load_step(gs());  // the starting frame runs nothing more
    int frames = 1;
    while (gs().coroutine_pha != 0 && frames < 100) {
      game::map_load_step(gs());
      ++frames;
    }
    return frames;
  }
};

TEST(MapLoad, ANewMapRunsEveryStepInFifteenFrames) {
  Loader l;
  l.app().fldNum = l.app().plaNum = -1;
  EXPECT_EQ(l.run(1, 33, 0), 15);
  EXPECT_EQ(l.app().fldNum, 33);
  EXPECT_EQ(l.app().plaNum, 0);
  EXPECT_EQ(l.gs().game_q_save_wait, 3) << "the tile set was read";
  EXPECT_EQ(l.app().mini_map_put_size_x, 24) << "a world map";
  EXPECT_EQ(l.app().map_cel_size, 60);
  EXPECT_EQ(l.app().map_put_size_x, 16);
  EXPECT_EQ(l.app().scr_hensu[0], 3) << "the scripts start on the map entry";
  EXPECT_EQ(l.app().scr_btl_field, -1);
}

TEST(MapLoad, TheLoadedMapKeepsItsTileSetAndAReloadItsTables) {
  struct Case {
    int request, map, place;
    bool same;
    int frames;
  };
  const Case cases[] = {{1, 5, 2, true, 13}, {2, 5, 2, false, 9}};
  for (const auto& c : cases) {
    Loader l;
    l.app().fldNum = c.same ? c.map : 7;
    l.app().plaNum = c.same ? c.place : 1;
    l.app().map_op_del_flg = false;
    l.gs().game_q_save_wait = 0;
    EXPECT_EQ(l.run(c.request, c.map, c.place), c.frames) << c.request;
    EXPECT_EQ(l.gs().game_q_save_wait, 0) << "no tile set read";
    EXPECT_EQ(l.app().fldNum, c.same ? c.map : 7) << "the loaded map stays as it was";
    EXPECT_EQ(l.app().mapNum, c.map * 4 + c.place);
    EXPECT_EQ(l.app().scr_hensu[0], 3) << "the scripts are read again";
  }
}

TEST(MapLoad, TheTableReadersTakeThePlaceModuloSixteen) {
  Loader l;
  l.app().fldNum = -1;
  l.run(1, 1, 18);
  EXPECT_EQ(l.app().mapNum, 1 * 4 + 18);
  EXPECT_EQ(l.gs().map_load_task.place_idx, 2);
  EXPECT_EQ(l.app().mini_map_put_size_x, 48) << "not a world map";
}

}  // namespace

namespace {

// The last entrance is kept only in the areas whose escape leads out by it.
TEST(MapLoad, TheLastEntranceIsKeptWhereTheEscapeNeedsIt) {
  struct Case {
    int area;
    bool kept;
  };
  const Case cases[] = {{15, true}, {18, true},  {25, true}, {16, false},
                        {0, false}, {33, false}, {99, false}};
  for (const auto& c : cases) {
    Loader l;
    l.app().fldNum = -1;
    l.app().scr_hensu[game::save_var::kMapNameIndex] = static_cast<int16_t>(c.area);
    l.app().scr_hensu[game::save_var::kMapChangeValue] = 2;
    l.run(1, 15, 0);
    EXPECT_EQ(l.app().scr_hensu[game::save_var::kMapChangeValue], c.kept ? 2 : 0) << "area " << c.area;
  }
}

}  // namespace

namespace {

// What the load keeps by the reason it was asked for: a saved game taken up
// (continue_flg 1) keeps the map's own work and kept pieces from the save;
// a member switch arriving on his map (2) comes to it like a warp (0), since
// those belonged to the map he left.  The party's own record, who is where
// and who has the keys, passes every load untouched, for the placing of the
// characters to read.
TEST(MapLoad, AMemberSwitchArrivesLikeAWarpAndThePartysRecordPassesUntouched) {
  constexpr int kWork = 100, kKeptPieces = 1430, kRandomRoom = 310;
  const struct {
    int continue_flg;
    bool keeps_map_state;
  } cases[] = {{0, false}, {1, true}, {2, false}};
  for (const auto& c : cases) {
    Loader l;
    auto& v = l.app().scr_hensu;
    l.app().fldNum = -1;
    l.app().continue_flg = static_cast<int8_t>(c.continue_flg);
    v[kWork] = v[kWork + 19] = 7;
    v[kKeptPieces] = 3;
    v[kRandomRoom] = v[1094] = v[1106] = 0;
    // The party's record: apart, member 1 at the keys, both kept places and
    // positions, his field HP.
    v[1394] = 0x2;
    v[1395] = 1;
    for (int k = 1408; k <= 1429; ++k) v[static_cast<size_t>(k)] = static_cast<int16_t>(k - 1000);
    l.app().encounter_init_flg = 0;
    l.run(1, 15, 0);
    SCOPED_TRACE(c.continue_flg);
    EXPECT_EQ(v[kWork], c.keeps_map_state ? 7 : 0) << "the map's work variables";
    EXPECT_EQ(v[kWork + 19], c.keeps_map_state ? 7 : 0);
    EXPECT_EQ(v[kKeptPieces], c.keeps_map_state ? 3 : 0) << "the kept pieces of a map";
    EXPECT_EQ(l.app().encounter_init_flg, c.keeps_map_state ? 0 : 1) << "a new encounter count";
    EXPECT_EQ(v[kRandomRoom] != 0, c.keeps_map_state) << "only a saved game draws its room";
    EXPECT_EQ(v[1394], 0x2);
    EXPECT_EQ(v[1395], 1);
    for (int k = 1408; k <= 1429; ++k) EXPECT_EQ(v[static_cast<size_t>(k)], k - 1000) << k;
    EXPECT_EQ(v[game::save_var::kSplitViewCharacter], 1) << "the view follows the member at the keys";
    EXPECT_EQ(l.app().continue_flg, c.continue_flg) << "left for the placing of the characters";
  }
}

}  // namespace
