// A new game enters the first map, whose event scripts from the sample world
// run the map's arrival and its opening event (two pages, each turned by a
// tap), played through the program with a scripted input file and read back
// from its state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/test_support.h"

namespace {

nlohmann::json new_game_state(const test::TempDir& dir, const std::string& lang, int steps) {
  // NEW GAME on the title, then NORMAL; then the opening's pages are turned.
  test::write_file(dir / "in.txt",
                   "200 tap 313 446\n220 tap 356 431\n400 tap 480 320\n480 tap 480 320\n560 tap 480 320\n");
  auto r = test::run_command(test::game_binary() + " --headless --lang " + lang + " --steps " +
                             std::to_string(steps) + " --resources '" + GAME_SAMPLE_WORLD + "' --save-dir '" +
                             (dir / "saves").string() + "' --input '" + (dir / "in.txt").string() +
                             "' --dump '" + (dir / "out.json").string() + "'");
  EXPECT_EQ(r.exit_code, 0) << r.output;
  return nlohmann::json::parse(test::read_file(dir / "out.json"));
}

TEST(ScriptPlay, ANewGameRunsTheFirstMapsArrivalAndOpening) {
  for (const std::string lang : {"ja", "en"}) {
    test::TempDir dir;
    const auto j = new_game_state(dir, lang, 640);
    ASSERT_EQ(j["gamPha"], 13) << lang;
    const auto& var = j["scr_hensu"];
    const auto& flag = j["scr_flg"];
    const auto& label = j["scr_label"];
    // The common file and map 0's file are loaded side by side.
    EXPECT_GT(j["scr_size"].get<int>(), label[108].get<int>()) << lang;
    EXPECT_EQ(label[0], 3);
    for (int n : {100, 101, 102, 103, 104}) EXPECT_GT(label[n].get<int>(), label[6].get<int>()) << n;
    // The common file pointed the game at the map's lists.
    EXPECT_EQ(var[1], label[101]);
    EXPECT_EQ(var[15], label[102]);
    EXPECT_EQ(var[306], label[103]);
    // The map's arrival: the party has been here, and the map is no longer covered.
    EXPECT_EQ(flag[160], 1);
    EXPECT_EQ(flag[59], 0);
    EXPECT_EQ(var[101], 1);
    // The opening (field event 0 of map 0) ran and is done; nothing holds the player.
    EXPECT_EQ(flag[230], 1);
    EXPECT_EQ(var[278], 9999);
    EXPECT_EQ(var[0], 0);
    EXPECT_EQ(var[3], 0);
    EXPECT_EQ(flag[36], 0);
    EXPECT_EQ(j["scr_msg_idx"], -1);
    // The creation list was read: the leader, the ship, the airship, the
    // guide, the warp marker and the hermit, and two warp points (the town,
    // the cave).
    EXPECT_EQ(j["makFlgCnt"], 6);
    EXPECT_EQ(j["makWorpCnt"], 2);
  }
}

}  // namespace
