// The debug build's key log: a scripted press shows in the game's key masks
// on standard error.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "support/test_support.h"

namespace {

TEST(KeyLog, ScriptedPressShowsInTheMasks) {
#ifdef NDEBUG
  GTEST_SKIP() << "the key log is in debug builds only";
#endif
  test::TempDir dir;
  test::write_file(dir / "in.txt", "50 press up\n");
  auto run = [&](const std::string& env) {
    return test::run_command(env + " " + test::game_binary() + " --headless --steps 80 --resources '" +
                             GAME_SAMPLE_WORLD + "' --save-dir '" + (dir / "saves").string() + "' --input '" +
                             (dir / "in.txt").string() + "'");
  };
  auto r = run("GAME_KEY_LOG=1");
  ASSERT_EQ(r.exit_code, 0) << r.output;

  const std::regex line(R"(step (\d+) joy=0x([0-9a-f]+) trg=0x[0-9a-f]+ now=0x[0-9a-f]+)");
  bool up = false;
  for (std::sregex_iterator it(r.output.begin(), r.output.end(), line), end; it != end; ++it) {
    const int64_t step = std::stoll((*it)[1]);
    const uint64_t joy = std::stoull((*it)[2], nullptr, 16);
    if (joy & 0x1) {
      up = true;
      EXPECT_GE(step, 50) << it->str() << ": up before it was pressed";
    }
  }
  EXPECT_TRUE(up) << "no log line with up held:\n" << r.output;

  // Without the variable the program says nothing of its keys.
  r = run("env -u GAME_KEY_LOG");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(r.output.find("joy=0x"), std::string::npos) << r.output;
}

}  // namespace
