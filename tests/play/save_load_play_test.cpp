// Saving File 2 on the field through the save shortcut, by taps, by keys and
// by the game pad, and taking it up again on the next start through the
// title's LOAD: the field comes back with the save arrays as they were
// saved.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace pha = game::pha;

namespace fs = std::filesystem;

game::platform::HeadlessOptions world_in(const fs::path& saves) {
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(saves);
  return o;
}

// A point inside the touch key `key` as the last step registered it.
bool key_point(test::Play& p, int key, int& x, int& y) {
  for (y = 4; y < 640; y += 8) {
    for (x = 4; x < 960; x += 8) {
      if (game::touch_posi_key_chk(*p.host.gs, x, y) == key) return true;
    }
  }
  return false;
}

std::string tap_key(test::Play& p, int key) {
  int x = 0, y = 0;
  EXPECT_TRUE(key_point(p, key, x, y)) << "key " << key << " is on the screen";
  return "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// One way of playing the screens: the arrows move, the pad's decide button
// chooses, and the way back is the device's back key or the pad's.
struct Way {
  const char* what;
  const char* back;
};

constexpr int kSaveShortcut = game::KEY_DIR_0 + 2;  // on the field
constexpr int kTitleLoad = game::KEY_DIR_0 + 2;     // on the title menu

class SaveLoadPlay : public ::testing::TestWithParam<Way> {};

TEST_P(SaveLoadPlay, File2SavedOnTheFieldComesBackFromTheTitlesLoad) {
  const Way& w = GetParam();
  test::TempDir dir;
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  std::array<int8_t, 2000> flg{};
  std::array<int16_t, 2000> hensu{};
  const auto press = [](test::Play& p, const char* key) { p.run(3, std::string("0 press ") + key + "\n"); };
  {
    test::Play p(world_in(saves));
    test::start_new_game(p);
    ASSERT_TRUE(test::settle(p));
    auto& a = p.app();
    p.run(3, tap_key(p, kSaveShortcut));
    ASSERT_EQ(a.sys_menu_pha, 25) << "the save shortcut opens the save screen";
    ASSERT_EQ(a.menu_csr, 0);
    // The first pad press may only wake the pad cursor.
    for (int i = 0; i < 2 && a.menu_csr != 1; ++i) press(p, "down");
    ASSERT_EQ(a.menu_csr, 1);
    press(p, "a");
    ASSERT_EQ(a.sys_menu_pha, 26);
    EXPECT_EQ(a.menu_sel, 1);
    press(p, "a");  // Yes
    const nlohmann::json d = test::dump(p);
    EXPECT_EQ(d["sys_menu_pha"].get<int>(), 27) << "Saved to File 2.";
    EXPECT_NE(d["slot_summary"][1][0].get<int>(), 0) << "File 2 shows the save";
    flg = a.scr_flg;
    hensu = a.scr_hensu;
    press(p, "a");
    EXPECT_EQ(a.sys_menu_pha, 25);
    press(p, w.back);
    EXPECT_EQ(p.host.gs->delegate_idx, 0);
    EXPECT_EQ(a.mnuFlg, 0) << "back on the field";
    EXPECT_EQ(a.gamPha, pha::kField);
  }
  test::Play p(world_in(saves));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(2);
  auto& a = p.app();
  p.run(3, tap_key(p, kTitleLoad));
  ASSERT_EQ(a.gamPha, pha::kLoad) << "the title's LOAD";
  ASSERT_TRUE(p.run_until([&] { return a.menu_act_time == 0 && a.title_menu_end_flg == 0; },
                          p.host.gsys.steps_run + 30));
  EXPECT_EQ(a.menu_csr, 1) << "on the slot saved last";
  bool seen = false;
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    if (s.gamPha != pha::kMapLoad || seen) return;
    seen = true;
    EXPECT_EQ(s.scr_flg, flg) << "the flags as they were saved";
    EXPECT_EQ(s.scr_hensu, hensu) << "the variables as they were saved";
  };
  for (int i = 0; i < 2 && a.sys_menu_pha != 22; ++i) press(p, "a");
  ASSERT_EQ(a.sys_menu_pha, 22);
  press(p, "a");
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField; }, p.host.gsys.steps_run + 200));
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Ways, SaveLoadPlay, ::testing::Values(Way{"keys", "back"}, Way{"pad", "y"}),
                         [](const ::testing::TestParamInfo<Way>& i) { return std::string(i.param.what); });

}  // namespace
