// The field of the sample world played headless: a new game loads the first
// map through the map-load task and draws it; the town fits its camera
// layers in two views.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/codes/game_phase.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "support/play.h"
#include "support/test_support.h"

namespace {

namespace pha = game::pha;

game::platform::HeadlessOptions sample_world() {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  return o;
}

TEST(FieldPlay, ANewGameLoadsAndDrawsTheFirstMap) {
  test::TempDir dir;
  test::write_file(dir / "in.txt", "200 tap 313 446\n220 tap 356 431\n");  // NEW GAME, NORMAL
  auto r = test::run_command(test::game_binary() + " --headless --steps 400 --resources '" +
                             GAME_SAMPLE_WORLD + "' --save-dir '" + (dir / "saves").string() + "' --input '" +
                             (dir / "in.txt").string() + "' --dump '" + (dir / "out.json").string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  const auto j = nlohmann::json::parse(test::read_file(dir / "out.json"));
  EXPECT_EQ(j["gamPha"], 13);
  EXPECT_EQ(j["map"], 0);
  EXPECT_EQ(j["place"], 0);
  EXPECT_EQ(j["fldNum"], 0) << "the loaded tables are the first map's";
  EXPECT_EQ(j["map_size_x"], 220);
  EXPECT_EQ(j["map_size_y"], 223);
  EXPECT_EQ(j["views"], 1);
  // The camera has left its reset position and stands on the map's grid.
  EXPECT_NE(j["scr_x"], -9999);
  EXPECT_EQ(j["v2_scr_x"][0], j["scr_x"]);
  EXPECT_EQ(j["v2_scr_y"][0], j["scr_y"]);
}

TEST(FieldPlay, TheTownFitsItsCameraLayersInTwoViews) {
  test::Play p(sample_world());
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  game::game_data_init(*p.host.gs, p.app());
  p.app().scr_hensu[299] = 1;
  p.app().scr_hensu[290] = 1;
  p.app().scr_flg[60] = 0;  // not covered black after the load, as a new game's first map is
  p.app().gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 100));
  p.run(40);
  EXPECT_EQ(p.app().map_size_x, 24);
  EXPECT_EQ(p.app().scr_flg[59], 0) << "the town is shown";
  EXPECT_EQ(p.host.gs->limit_drops, 0) << "no draw request was dropped";
}

}  // namespace
