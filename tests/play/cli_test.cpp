// The desktop program, run as a player or a tool would run it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/test_support.h"

namespace {

// The path comes back already in single quotes, so that the shell takes it as one argument even
// with spaces in it; callers add no quotes of their own.
std::string sample_world() {
  return std::string("'") + GAME_SAMPLE_WORLD + "'";
}

TEST(Program, HeadlessRunWritesTheStateDump) {
  test::TempDir dir;
  auto r = test::run_command(test::game_binary() + " --headless --steps 100 --resources " + sample_world() +
                             " --save-dir '" + (dir / "saves").string() + "' --dump '" +
                             (dir / "out.json").string() + "'");
  // Checked with ASSERT before the dump is read: after a failed run there may be no out.json to
  // parse, and the program's own output explains more.
  ASSERT_EQ(r.exit_code, 0) << r.output;
  auto j = nlohmann::json::parse(test::read_file(dir / "out.json"));
  EXPECT_EQ(j["GameMode"], 2);
  EXPECT_EQ(j["steps"], 100);
  EXPECT_EQ(j["sys_save"].size(), 256u);
  EXPECT_EQ(j["scr_hensu"].size(), 2000u);
  EXPECT_EQ(j["scr_flg"].size(), 2000u);
  EXPECT_EQ(j["kakin_hensu"].size(), 20u);
  // The save folder lies in a fresh temporary directory, so no earlier settings can stand in for
  // the default.
  EXPECT_EQ(j["sys_save"][2], 50) << "settings start from their defaults";
}

TEST(Program, ScriptedBackKeyQuits) {
  test::TempDir dir;
  test::write_file(dir / "in.txt", "# leave from the title\n200 press back\n210 tap 349 324\n");
  auto r = test::run_command(test::game_binary() + " --headless --steps 500 --resources " + sample_world() +
                             " --save-dir '" + (dir / "saves").string() + "' --input '" +
                             (dir / "in.txt").string() + "' --dump '" + (dir / "out.json").string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  auto j = nlohmann::json::parse(test::read_file(dir / "out.json"));
  EXPECT_EQ(j["gamPha"], 7);
  // 212 is well short of the 500 steps allowed, so the run ended by the quit and not by its step
  // limit.
  EXPECT_EQ(j["steps"], 212) << "Yes on the title quits in the step its tap is lifted";
}

TEST(Program, StopsAtStartWithOneClearLine) {
  test::TempDir dir;
  // A plain file, so that "file/saves" below can't be made as a folder.
  test::write_file(dir / "file", "x");
  test::write_file(dir / "bad.txt", "1 jump\n");
  struct Case {
    std::string args;
    const char* says;
    int code;
  };
  const std::string saves = " --save-dir '" + (dir / "saves").string() + "'";
  // Exit code 1 goes with a folder that can't be used, 2 with a bad option or input script.
  const Case cases[] = {
      {"--resources '" + (dir / "nowhere").string() + "'" + saves, "resource folder not found", 1},
      {"--resources " + sample_world() + " --save-dir '" + (dir / "file/saves").string() + "'", "save folder",
       1},
      {"--resources " + sample_world() + saves + " --input '" + (dir / "bad.txt").string() + "'", "line 1",
       2},
      {"--resources " + sample_world() + saves + " --steps -3", "--steps", 2},
      {"--resources " + sample_world() + saves + " --screenshot x.png", "--screenshot", 2},
      {"--bogus", "unknown option", 2},
  };
  for (const auto& c : cases) {
    auto r = test::run_command(test::game_binary() + " --headless " + c.args);
    EXPECT_EQ(r.exit_code, c.code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    // rfind from position 0 can match only at the very start, so 0 means that nothing was printed
    // before the prefix.
    EXPECT_EQ(r.output.rfind("game: ", 0), 0u) << r.output;
  }
}

TEST(Program, HelpNamesEveryOption) {
  auto r = test::run_command(test::game_binary() + " --help");
  ASSERT_EQ(r.exit_code, 0);
  // The list is kept by hand: an option missing from it isn't checked.
  for (const char* o : {"--resources", "--save-dir", "--headless", "--steps", "--input", "--screenshot",
                        "--dump", "--lang", "--window"}) {
    EXPECT_NE(r.output.find(o), std::string::npos) << o;
  }
}

}  // namespace
