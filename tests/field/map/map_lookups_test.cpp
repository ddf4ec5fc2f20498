// Map look-ups: world maps and worlds, the map's music and its one-shot
// request, the packed next destination and the spot of the place last left.
#include "field/map/map_lookups.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "base/game_lib.h"
#include "base/shared_data.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

struct Lookups : test::HeadlessGame {
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int32_t& bgm_no() { return gs().shared_data->bgm_no; }
};

TEST(MapLookups, WorldMapsAndWorlds) {
  Lookups g;
  for (int map = -1; map <= 40; ++map) {
    EXPECT_EQ(game::world_map_chk(g.gs(), g.app(), map), map == 0 || map == 33 ? 0 : map) << map;
    // now_world_chk takes no map argument and reads this variable, so it is set first. The second
    // world is 6 to 12, 23 to 28 and everything from 31 up, including world map 33.
    g.var(game::save_var::kMapNumber) = static_cast<int16_t>(map);
    const bool second = (map >= 6 && map <= 12) || (map >= 23 && map <= 28) || map >= 31;
    EXPECT_EQ(game::now_world_chk(g.gs(), g.app()), second ? 1 : 0) << map;
  }
}

TEST(MapLookups, MusicOfTheMapOrOfTheOneShotRequest) {
  struct Case {
    int request, flag100, map;
    int music;  // bgm_no afterwards: -1 stopped, -9 nothing asked
    int request_after;
  };
  // A request of 0 or more wins over the map and is then reset to -1; 99 stops the music instead
  // of choosing a piece. With a negative request the map decides, and the flag switches world maps
  // 0 and 33 to music 2.
  const Case cases[] = {
      {-1, 0, 0, 0, -1},   {-1, 0, 33, 1, -1},  {-1, 0, 1, 5, -1},  {-1, 0, 14, 5, -1},
      {-1, 0, 15, 6, -1},  {-1, 0, 22, 7, -1},  {-1, 0, 28, 6, -1}, {-1, 0, 31, 7, -1},
      {-1, 1, 0, 2, -1},   {-1, 1, 33, 2, -1},  {-7, 0, 22, 7, -7},  // no request keeps its value
      {99, 0, 1, -1, -1},  {3, 1, 1, 3, -1},    {0, 0, 5, 0, -1},    // a request acts once
      {-1, 0, 34, -9, -1}, {-1, 0, -1, -9, -1},                      // no such map
  };
  for (const auto& c : cases) {
    Lookups g;
    // Matches no music number or stop value in the table, so finding it afterwards shows that the
    // call asked for nothing, as for maps 34 and -1.
    g.bgm_no() = -9;
    g.var(game::save_var::kMusicOverride) = static_cast<int16_t>(c.request);
    g.app().scr_flg[game::save_flag::kMapMusicSwitch] = static_cast<int8_t>(c.flag100);
    g.var(game::save_var::kMapNumber) = static_cast<int16_t>(c.map);
    game::map_bgm_req_set(g.gs(), g.app());
    EXPECT_EQ(g.bgm_no(), c.music) << c.request << "/" << c.flag100 << "/" << c.map;
    EXPECT_EQ(g.var(game::save_var::kMusicOverride), c.request_after) << c.request << "/" << c.map;
  }
  Lookups g;  // after a stop the next call plays the map's music again
  g.var(game::save_var::kMusicOverride) = 99;
  g.var(game::save_var::kMapNumber) = 22;
  game::map_bgm_req_set(g.gs(), g.app());
  EXPECT_EQ(g.bgm_no(), -1);
  // The first call put the request back to -1, so this one falls through to map 22's own music.
  game::map_bgm_req_set(g.gs(), g.app());
  EXPECT_EQ(g.bgm_no(), 7);
}

TEST(MapLookups, NextDestinationPacksThreeUnsignedWords) {
  Lookups g;
  g.var(258) = -1;
  g.var(1083) = 1;
  g.var(1084) = 2;
  // Variable 258 fills bits 0 to 15, 1083 bits 16 to 31 and 1084 bits 32 to 47. Sign-extending the
  // -1 would set every higher bit and hide the 1 and the 2.
  EXPECT_EQ(game::get_map_next_dest(g.gs(), g.app()), 0x0002'0001'FFFFll);
  g.var(258) = 0;
  g.var(1083) = 0;
  g.var(1084) = -2;
  EXPECT_EQ(game::get_map_next_dest(g.gs(), g.app()), 0x0000'FFFE'0000'0000ll);
}

TEST(MapLookups, PlaceLastLeftIsMarkedInUnits) {
  struct Case {
    int n, x, y;  // 251 and 252 afterwards; they start at 7 and 8
  };
  // Positions are multiples of 60: place 1 gives 2040 and 11160, while 34 and 37 give -60, one
  // step below zero. The last four rows expect the starting values, so those numbers must write
  // nothing.
  const Case cases[] = {{1, 34 * 60, 186 * 60},
                        {32, 31 * 60, 166 * 60},
                        {34, -60, -60},
                        {37, -60, -60},
                        {33, 7, 8},
                        {0, 7, 8},
                        {38, 7, 8},
                        {-1, 7, 8}};
  for (const auto& c : cases) {
    Lookups g;
    g.var(251) = 7;
    g.var(252) = 8;
    game::set_map_pos(g.gs(), g.app(), c.n);
    EXPECT_EQ(g.var(251), c.x) << c.n;
    EXPECT_EQ(g.var(252), c.y) << c.n;
  }
}

TEST(MapLookups, MonsterPictureEntriesAreEmptiedOnEveryMap) {
  Lookups g;
  for (int map : {0, 14, 33}) {
    // Refilled on each pass because the three maps share one game; otherwise the 9999s left by the
    // first call would satisfy the later checks.
    g.app().map_mon_put_dat[5][1] = 3;
    g.app().map_mon_use_img[2] = 4;
    game::map_chr_img_set2(g.gs(), g.app(), map);
    for (const auto& e : g.app().map_mon_put_dat) EXPECT_EQ(e, (std::array<int16_t, 2>{9999, 9999})) << map;
    for (auto e : g.app().map_mon_use_img) EXPECT_EQ(e, 9999) << map;
  }
}

}  // namespace
