// The save screen played from the camp menu's System entry down to the
// written slot and back out to the field, the title's LOAD left by its back
// key, and the clear data's save left for the title without writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace pha = game::pha;

namespace fs = std::filesystem;

constexpr int kTitleLoad = game::KEY_DIR_0 + 2;  // on the title menu

// One way of playing: the language and the key that goes back (the
// device's or the pad's).
struct Way {
  const char* lang;
  const char* back;
};

const Way kWays[] = {{"en", "back"}, {"ja", "y"}};

std::string way_name(const ::testing::TestParamInfo<Way>& i) {
  return std::string(i.param.lang) + (std::string(i.param.back) == "y" ? "_pad" : "_keys");
}

game::platform::HeadlessOptions world_in(const fs::path& saves, const char* lang) {
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(saves);
  o.language = lang;
  return o;
}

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

bool key_point(test::Play& p, int key, int& x, int& y) {
  for (y = 4; y < 640; y += 8) {
    for (x = 4; x < 960; x += 8) {
      if (game::touch_posi_key_chk(*p.host.gs, x, y) == key) return true;
    }
  }
  return false;
}

void press(test::Play& p, const char* key) {
  p.run(3, std::string("0 press ") + key + "\n");
}
void tap(test::Play& p, int x, int y) {
  p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}

class SaveMenuPlay : public ::testing::TestWithParam<Way> {};

TEST_P(SaveMenuPlay, SystemSaveFile2YesSavesAndBacksOutToTheFieldThenTheTitlesLoadBacksOutWithItsMusic) {
  const Way& w = GetParam();
  test::TempDir dir;
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  {
    test::Play p(world_in(saves, w.lang));
    test::start_new_game(p);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(test::settle(p));
    auto& a = p.app();
    press(p, "menu");
    p.run(7);
    ASSERT_EQ(a.mnuFlg, 0x20);
    tap(p, 753 + 78, 300 + 66);  // System
    ASSERT_EQ(p.host.gs->delegate_idx, 1);
    tap(p, 237 + 60, 120 + 56);  // Save
    ASSERT_EQ(p.host.gs->delegate_idx, 2);
    ASSERT_EQ(a.sys_menu_pha, 25);
    EXPECT_EQ(test::dump(p)["slot_summary"][1][0].get<int>(), 0) << "File 2 is empty";
    // The first pad press may only wake the pad cursor.
    for (int i = 0; i < 3 && a.menu_csr != 1; ++i) press(p, "down");
    ASSERT_EQ(a.menu_csr, 1);
    press(p, "a");
    ASSERT_EQ(a.sys_menu_pha, 26) << "Save to File 2?";
    EXPECT_EQ(a.menu_sel, 1);
    EXPECT_EQ(a.selAsk, 0) << "on Yes";
    press(p, "a");
    const nlohmann::json d = test::dump(p);
    EXPECT_EQ(d["sys_menu_pha"].get<int>(), 27) << "Saved to File 2.";
    EXPECT_NE(d["slot_summary"][1][0].get<int>(), 0) << "File 2 shows the save";
    EXPECT_EQ(d["slot_summary"][0][0].get<int>(), 0) << "File 1 stays empty";
    press(p, "a");
    EXPECT_EQ(a.sys_menu_pha, 25) << "back on the slot list";
    press(p, w.back);
    EXPECT_EQ(p.host.gs->delegate_idx, 1) << "back on the system grid";
    EXPECT_EQ(a.sub_cock_draw_cancel_flg, 0);
    press(p, w.back);
    EXPECT_EQ(p.host.gs->delegate_idx, 0) << "back on the camp menu's top page";
    press(p, w.back);
    p.run(8);
    EXPECT_EQ(a.mnuFlg, 0) << "back on the field";
    EXPECT_EQ(a.gamPha, pha::kField);
  }

  // The next start: the title's LOAD and straight back.
  test::Play p(world_in(saves, w.lang));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(2);
  auto& a = p.app();
  int x = 0, y = 0;
  ASSERT_TRUE(key_point(p, kTitleLoad, x, y));
  tap(p, x, y);
  ASSERT_EQ(a.gamPha, pha::kLoad) << "the title's LOAD";
  ASSERT_TRUE(p.run_until([&] { return a.menu_act_time == 0 && a.title_menu_end_flg == 0; },
                          p.host.gsys.steps_run + 30));
  EXPECT_NE(test::dump(p)["slot_summary"][1][0].get<int>(), 0) << "File 2 is offered";
  // Some other music, so that the way back must ask for the title's again.
  game::bgm_req(*p.host.gs, a, game::bgm::kBoss);
  ASSERT_EQ(p.host.gs->shared_data->bgm_no, 3);
  const int64_t back_at = p.host.gsys.steps_run;
  press(p, w.back);
  auto after = p.seen.upper_bound(back_at);
  while (after != p.seen.end() && after->second.pha == 21) ++after;
  ASSERT_NE(after, p.seen.end());
  EXPECT_EQ(after->second.pha, 6) << "back on the title menu's phase";
  EXPECT_EQ(p.host.gs->shared_data->bgm_no, 0) << "with the title's music";
  EXPECT_EQ(a.title_jump, 0);
  p.run(10);
  EXPECT_EQ(a.gamPha, pha::kTitleMenu);
}

// The clear data's save set up as the ending leaves it: back asks "Return
// to title?" on No, back again keeps the screen, Yes goes to the title and
// writes nothing.
TEST_P(SaveMenuPlay, TheClearDataSaveAsksBeforeTheTitleAndWritesNothing) {
  const Way& w = GetParam();
  test::TempDir dir;
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  test::Play p(world_in(saves, w.lang));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(test::settle(p));
  auto& a = p.app();
  game::clear_save_make(a);
  a.title_jump = 1;
  a.clr_save_flg = 1;
  a.sftKeyChg = game::soft::kTitle;
  a.gamPha = pha::kSaveSetup;
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == pha::kSave && a.menu_act_time == 0 && a.title_menu_end_flg == 0; },
                  p.host.gsys.steps_run + 30));
  p.run(3);
  const auto before = files_in(saves);
  EXPECT_EQ(p.host.gs->delegate_idx, 0) << "the title path runs without the menu stack";

  // Soft key 1 reads "Title" here, which the device's back key does not
  // stand for: the keys' way taps it.
  const auto back = [&] {
    if (std::string(w.back) == "y") {
      press(p, w.back);
    } else {
      tap(p, 20, 20);
    }
  };
  back();
  EXPECT_EQ(a.genCnt, 1) << "Return to title?";
  EXPECT_EQ(a.genFlg, 1) << "on No";
  EXPECT_EQ(a.gamPha, pha::kSave);
  back();
  EXPECT_EQ(a.genCnt, 0) << "back answers No";
  EXPECT_EQ(a.gamPha, pha::kSave);
  EXPECT_EQ(a.clr_save_flg, 1);
  back();
  ASSERT_EQ(a.genCnt, 1);
  press(p, "left");
  EXPECT_EQ(a.genFlg, 0) << "on Yes";
  press(p, "a");
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }, p.host.gsys.steps_run + 200));
  EXPECT_EQ(a.clr_save_flg, 0);
  EXPECT_EQ(a.title_jump, 0);
  EXPECT_EQ(files_in(saves), before) << "no save file changed";
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveMenuPlay, ::testing::ValuesIn(kWays), way_name);

}  // namespace
