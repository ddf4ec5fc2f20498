// The system menu played on the field of a new game: the camp menu's
// System entry, the results screen and back, the menu opened where saving
// is barred, and the way back to the title that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Every file of the save folder with its bytes.
std::map<std::string, std::string> files_in(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream f(e.path(), std::ios::binary);
    out[e.path().lexically_relative(dir).string()] = {std::istreambuf_iterator<char>(f), {}};
  }
  return out;
}

using test::menu;

TEST(SystemMenuPlay, ResultsAndBackThenBarredSavingOpensOnLoadThenTheTitleWithNothingWritten) {
  test::TempDir dir;
  fs::create_directories(dir / "saves");
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(dir / "saves");
  o.language = "en";
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const auto tap = [&](int x, int y) {
    p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
  };
  const auto open_system = [&] {
    p.run(3, "0 press menu\n");
    p.run(7);
    ASSERT_EQ(a.mnuFlg, 0x20);
    tap(753 + 78, 300 + 66);  // System, the last icon of the camp menu
    ASSERT_EQ(menu(p).depth, 1);
    EXPECT_EQ(menu(p).title, "System");
  };

  open_system();
  if (HasFatalFailure()) return;
  EXPECT_EQ(a.selSys, 0);
  tap(237 + 60, 300 + 56);  // Results
  EXPECT_EQ(menu(p).depth, 2);
  EXPECT_EQ(menu(p).title, "Result");
  p.run(3);  // the step that opened it was not shown, and input rests a while after
  p.run(3, "0 press back\n");
  EXPECT_EQ(menu(p).depth, 1);
  EXPECT_EQ(menu(p).title, "System");
  EXPECT_EQ(a.selSys, 3);
  p.run(3, "0 press back\n");
  EXPECT_EQ(menu(p).depth, 0);
  EXPECT_EQ(menu(p).title, "Menu");
  p.run(3, "0 press back\n");
  p.run(8);
  ASSERT_EQ(a.mnuFlg, 0);

  // A place where saving is barred: the menu opens on Load and a tap on
  // Save does nothing.
  a.scr_flg[game::save_flag::kMapFloorDisplay] = 1;
  open_system();
  if (HasFatalFailure()) return;
  EXPECT_EQ(a.selSys, 1);
  tap(237 + 60, 120 + 56);  // Save
  EXPECT_EQ(menu(p).depth, 1);
  EXPECT_EQ(a.selSys, 1);
  a.scr_flg[game::save_flag::kMapFloorDisplay] = 0;

  const auto before = files_in(dir / "saves");
  tap(597 + 60, 120 + 56);  // Return to title
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(a.selAsk, 0);
  const int64_t asked = p.host.gsys.steps_run;
  tap(258 + 91, 260 + 25);  // Yes
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 200));
  // Phase 5 sets the title up afresh and runs on through 6 into the title
  // menu within its step: the first step off the field shows the title
  // fading in.
  auto off = p.seen.upper_bound(asked);
  while (off != p.seen.end() && off->second.pha == 13) ++off;
  ASSERT_NE(off, p.seen.end());
  EXPECT_EQ(off->second.pha, 7);
  EXPECT_GT(off->second.fade, 0);
  EXPECT_GE(off->first - asked, 20) << "after the fade of 20 steps";
  EXPECT_EQ(menu(p).depth, 0);
  EXPECT_EQ(files_in(dir / "saves"), before) << "no save file changed";
}

}  // namespace
