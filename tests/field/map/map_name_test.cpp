// The map-name plate: which arrivals start it over a journey of map loads,
// and where each letter of a Japanese name stands while the letters fly out
// from the centre.
#include "field/map/map_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "support/text_rig.h"

namespace {

using test::rgb_of;

using game::GameLib;
using game::gameSystem;

// A headless game with the real font, in Japanese.
struct Plate {
  Plate() : hp(test::sample_world_with_font()), host(hp.platform()) {
    host.gs = std::make_unique<gameSystem>(host);
    gameSystem& g = gs();
    g.japan = true;
    game::set_screen_size(g);
    game::g2d_init(g, g.screen_width, g.screen_height);
    g.screen_ofx = 0;
    test::fresh_text_requests(g);
    game::setFont(g, app(), 26);
    app().map_name_idx = -1;
  }
  // The x of each white face drawn since the last fresh list, in order.
  std::vector<float> faces() {
    std::vector<float> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (rgb_of(p.col) != 0) out.push_back(p.x);
    }
    return out;
  }
  std::vector<std::string> letters() {
    std::vector<std::string> out;
    const auto& d = gs().font_str_req_dict;
    for (int32_t i = 0; i < d.size(); ++i) {
      const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
      if (rgb_of(p.col) != 0) out.push_back(p.str);
    }
    return out;
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return gs().app(); }

  game::platform::HeadlessPlatform hp;
  game::Host host;
};

TEST(MapNamePlate, AJourneyShowsThePlateOnlyOnArrivingSomewhereNew) {
  // Place-name indexes of successive map loads; cancel marks a load whose
  // plate a warp cancelled.
  const struct {
    int32_t idx;
    bool cancel;
    bool shown;
  } journey[] = {
      {2, false, true},                        // into the village
      {2, false, false},                       // a warp within it
      {6, false, true},                        // into a hut
      {2, false, true},                        // back out to the village
      {0, false, false},                       // the world map
      {2, false, true},                        // the village again, coming from the world map
      {33, false, false},                      // the second world map
      {5, true, false},                        // a town reached by a cancelled warp ...
      {5, false, false},                       // ... is already known there
      {7, false, true},   {-1, false, false},  // a damaged index
      {7, false, true},
  };
  Plate p;
  GameLib& a = p.app();
  int n = 0;
  for (const auto& j : journey) {
    a.map_name_cancel = j.cancel ? 1 : 0;
    game::map_name_chk(p.gs(), a, j.idx);
    EXPECT_EQ(a.map_name_pha, j.shown ? 1 : 0) << "arrival " << n << " at " << j.idx;
    ++n;
  }
}

TEST(MapNamePlate, JapaneseLettersStandAtTheirShareOfTheFullSpacing) {
  // Offsets from the centre in drawing order (both ends inward, an odd
  // name's middle letter last), 24 apart at full spread and scaled by
  // spread / 14 with the fraction dropped toward the centre.
  const struct {
    int32_t idx;
    int16_t spread;
    std::vector<float> want;
  } cases[] = {
      {2, 13, {-44, 44, -22, 22, 0}},  // "オルクス村"
      {2, 3, {-10, 10, -5, 5, 0}},
      {2, 0, {0, 0, 0, 0, 0}},
      {1, 5, {-30, 30, -21, 21, -12, 12, -4, 4}},  // "カルディア孤児院": no letter at the centre
      {1, 13, {-78, 78, -55, 55, -33, 33, -11, 11}},
  };
  for (const auto& c : cases) {
    Plate p;
    GameLib& a = p.app();
    a.map_name_cnt = 20;
    a.map_disp_col = 0xFFFFFF;
    a.map_disp_col_time = c.spread;
    game::map_name_draw(p.gs(), a, c.idx, 480, 0, 226);
    const std::vector<float> xs = p.faces();
    const std::vector<std::string> chars = p.letters();
    ASSERT_EQ(xs.size(), c.want.size()) << c.idx << " spread " << c.spread;
    for (size_t k = 0; k < xs.size(); ++k) {
      // The same letter alone at the centre shows where offset 0 lies.
      test::fresh_text_requests(p.gs());
      game::__setColor(p.gs(), a, 0xFFFFFF);
      game::drawString_sub(p.gs(), a, chars[k], 480, 230, 5);
      const std::vector<float> ref = p.faces();
      ASSERT_FALSE(ref.empty());
      EXPECT_NEAR(xs[k] - ref.back(), c.want[k], 0.01) << c.idx << " spread " << c.spread << " letter " << k;
    }
  }
}

}  // namespace
