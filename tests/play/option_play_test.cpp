// The option screen and the pad settings played through the whole game:
// from the title's OPTION (two pages, the pad placed and made large, the
// music volume by a held key and by the slider, back to the title menu)
// and from the camp menu's system menu (the difficulty page, the way out
// and its one record write, "Default").
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "input/vkeys.h"
#include "platform/stores.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"
#include "ui/screens/option_screen.h"

namespace {

namespace pha = game::pha;

namespace fs = std::filesystem;

constexpr int kTitleOption = game::KEY_DIR_0 + 3;  // OPTION on the title menu
constexpr int kRowKey = game::KEY_DIR_0;           // + position on the page
constexpr int kMusic = 2, kDifficulty = 25, kControlMode = 28, kPadSize = 43, kOpacity = 42;

// A point inside the touch key `key` as the last step registered it.
bool key_point(test::Play& p, int key, int& x, int& y) {
  for (y = 4; y < 640; y += 4) {
    for (x = 4; x < 960; x += 4) {
      if (game::touch_posi_key_chk(*p.host.gs, x, y) == key) return true;
    }
  }
  return false;
}

bool on_screen(test::Play& p, int key) {
  int x = 0, y = 0;
  return key_point(p, key, x, y);
}

void tap_key(test::Play& p, int key) {
  int x = 0, y = 0;
  ASSERT_TRUE(key_point(p, key, x, y)) << "key " << key << " is on the screen";
  p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
}

// A finger put down at (x0, y), slid to (x1, y) and lifted.
void drag(test::Play& p, int x0, int x1, int y) {
  const std::string ys = " " + std::to_string(y) + "\n";
  p.run(6, "0 down 0 " + std::to_string(x0) + ys + "1 move 0 " + std::to_string((x0 + x1) / 2) + ys +
               "2 move 0 " + std::to_string(x1) + ys + "3 up 0 " + std::to_string(x1) + ys);
}

int sys(test::Play& p, int b) {
  return p.app().sys_save[static_cast<size_t>(b)];
}

int pad_x(test::Play& p) {
  return p.host.gs->shared_data->key_disp_ofs[0].ofsX;
}

std::vector<uint8_t> read_file(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(OptionPlay, FromTheTitleTwoPagesThePadPlacedAndLargeTheMusicByKeyAndSliderAndBack) {
  test::TempDir dir;
  const fs::path saves = dir / "saves";
  fs::create_directories(saves);
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(saves);
  o.language = "en";
  test::Play p(std::move(o));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(2);
  auto& a = p.app();
  tap_key(p, kTitleOption);
  ASSERT_EQ(a.gamPha, pha::kOption) << "the title's OPTION";
  ASSERT_TRUE(p.run_until([&] { return a.menu_act_time == 0 && a.title_menu_end_flg == 0; },
                          p.host.gsys.steps_run + 30));
  p.run(2);
  EXPECT_EQ(test::dump(p)["menu_title"], "Option");

  // Twelve rows on two pages: forward twice is the first page again.
  tap_key(p, game::KEY_DIR_SC_DN);
  EXPECT_EQ(test::dump(p)["selOptSta"], 6);
  EXPECT_TRUE(on_screen(p, kRowKey + 5)) << "page 2 is full";
  tap_key(p, game::KEY_DIR_SC_DN);
  EXPECT_EQ(test::dump(p)["selOptSta"], 0);
  tap_key(p, game::KEY_DIR_SC_UP);
  EXPECT_EQ(test::dump(p)["selOptSta"], 6) << "back from page 1 is page 2, not a third";
  tap_key(p, game::KEY_DIR_SC_UP);

  // The pad settings: a drag to the far left, then "Decide".
  tap_key(p, kRowKey + 4);
  ASSERT_EQ(test::dump(p)["sub_menu_flg"], 1);
  EXPECT_EQ(test::dump(p)["menu_title"], "Pad Settings");
  drag(p, 200, 1, 400);
  EXPECT_EQ(a.selEqu + 14 - p.host.gs->disp_size_ofs, 0) << "the preview's left edge at x 0";
  tap_key(p, kRowKey + 0);  // Decide
  EXPECT_EQ(a.sub_menu_flg, 0);
  EXPECT_EQ(test::dump(p)["menu_title"], "Option");
  EXPECT_EQ(pad_x(p) + 14 - p.host.gs->disp_size_ofs, 0) << "the pad's left edge at x 0";
  // "Redo" puts the preview home; the back key leaves the pad where it was.
  tap_key(p, kRowKey + 4);
  tap_key(p, kRowKey + 1);
  EXPECT_EQ(a.selEqu, 0);
  EXPECT_EQ(a.genCnt, 0);
  p.run(4, "0 press back\n");
  EXPECT_EQ(a.sub_menu_flg, 0);
  EXPECT_EQ(a.gamPha, pha::kOption);
  EXPECT_EQ(pad_x(p), -14) << "nothing applied";
  // Transparency 100 -> 10 -> 20.
  tap_key(p, kRowKey + 4);
  EXPECT_EQ(sys(p, kOpacity), 100);
  tap_key(p, kRowKey + 2);
  EXPECT_EQ(sys(p, kOpacity), 10);
  tap_key(p, kRowKey + 2);
  EXPECT_EQ(sys(p, kOpacity), 20);
  // The pad near the right edge, then Pad (Large).
  drag(p, 200, 469, 400);
  tap_key(p, kRowKey + 0);
  ASSERT_EQ(pad_x(p), 456 - 256);
  EXPECT_EQ(sys(p, kControlMode), 0);
  tap_key(p, kRowKey + 3);
  EXPECT_EQ(sys(p, kControlMode), 1);
  tap_key(p, kRowKey + 3);
  EXPECT_EQ(sys(p, kControlMode), 2) << "Pad Controls (Large)";
  EXPECT_EQ(pad_x(p), 456 - 307) << "the enlarged pad fits";
  EXPECT_EQ(sys(p, kPadSize), 1);
  const std::vector<uint8_t> rec = read_file(saves / "savedata0");
  ASSERT_EQ(rec.size(), 256u);
  EXPECT_EQ(rec[kPadSize], 1);
  EXPECT_EQ(rec[kControlMode], 2);
  EXPECT_EQ(static_cast<int16_t>(rec[200] | rec[201] << 8), 456 - 307) << "record 0 holds both";

  // The music slider at 98, then right held: 99, 100; one more press: 0.
  p.run(4, "0 tap 839 129\n");
  ASSERT_EQ(sys(p, kMusic), 98);
  EXPECT_EQ(a.selOpt, 0);
  std::vector<int> seen{98};
  p.run(1, "0 key right down\n");
  for (int i = 0; i < 40 && seen.back() != 100; ++i) {
    if (sys(p, kMusic) != seen.back()) seen.push_back(sys(p, kMusic));
    if (seen.back() != 100) p.run(1);
  }
  p.run(1, "0 key right up\n");
  EXPECT_EQ(seen, (std::vector<int>{98, 99, 100}));
  p.run(4, "0 press right\n");
  EXPECT_EQ(sys(p, kMusic), 0);
  // The slider's ends and its middle.
  struct Cut {
    int x, v;
  } cuts[] = {{475, 0}, {476, 1}, {659, 49}, {660, 50}, {845, 99}, {846, 100}, {475, 0}};
  for (const Cut& c : cuts) {
    p.run(4, "0 tap " + std::to_string(c.x) + " 129\n");
    EXPECT_EQ(sys(p, kMusic), c.v) << "x " << c.x;
  }

  // Back to the title menu with its music.
  p.run(4, "0 press back\n");
  bool six = false;
  for (const auto& [step, s] : p.seen) six = six || (step > p.host.gsys.steps_run - 4 && s.pha == 6);
  EXPECT_TRUE(six) << "back to phase 6";
  EXPECT_EQ(a.title_jump, 0);
  EXPECT_EQ(p.host.gs->shared_data->bgm_no, 0) << "the title's music";
}

using test::menu;

TEST(OptionPlay, FromTheCampMenuTheDifficultyPageOneWriteOnLeavingAndDefault) {
  game::platform::HeadlessOptions o = test::sample_world();
  auto storage = std::make_unique<game::platform::MemoryStorage>();
  game::platform::MemoryStorage* mem = storage.get();
  o.storage = std::move(storage);
  o.language = "en";
  test::Play p(std::move(o));
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  const auto tap = [&](int x, int y) {
    p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
  };
  const auto open_options = [&] {
    tap(417 + 60, 300 + 56);  // Options
    ASSERT_EQ(menu(p).depth, 2);
    EXPECT_EQ(menu(p).title, "Option");
    p.run(3);
  };
  p.run(3, "0 press menu\n");
  p.run(7);
  ASSERT_EQ(a.mnuFlg, 0x20);
  tap(753 + 78, 300 + 66);  // System
  ASSERT_EQ(menu(p).depth, 1);
  open_options();
  if (HasFatalFailure()) return;

  // Page 3 holds only the difficulty.
  tap_key(p, game::KEY_DIR_SC_UP);
  EXPECT_EQ(test::dump(p)["selOptSta"], 12);
  EXPECT_TRUE(on_screen(p, kRowKey));
  EXPECT_FALSE(on_screen(p, kRowKey + 1));
  const int level = sys(p, kDifficulty);
  tap_key(p, kRowKey);
  EXPECT_EQ(sys(p, kDifficulty), (level + 1) % 4);
  EXPECT_NE(a.scr_flg[140], sys(p, kDifficulty)) << "the game's difficulty changes when the screen is left";
  tap_key(p, game::KEY_DIR_SC_DN);
  EXPECT_EQ(test::dump(p)["selOptSta"], 0) << "forward from page 3 is page 1";

  // Volumes changed and left: record 0 written once, on leaving.
  const int before = mem->writes_tried;
  tap(700, 129);
  tap(520, 213);
  EXPECT_EQ(sys(p, kMusic), game::opt_vol_slider(700 - 472));
  EXPECT_EQ(sys(p, 26), game::opt_vol_slider(520 - 472));
  EXPECT_EQ(mem->writes_tried, before);
  p.run(4, "0 press back\n");
  EXPECT_EQ(menu(p).depth, 1);
  EXPECT_EQ(menu(p).title, "System");
  EXPECT_EQ(mem->writes_tried, before + 1);
  EXPECT_EQ(mem->files.at("savedata0")[kMusic], sys(p, kMusic));
  EXPECT_EQ(a.scr_flg[140], sys(p, kDifficulty)) << "the difficulty follows the setting";

  // "Default" with Yes.
  open_options();
  if (HasFatalFailure()) return;
  tap_key(p, game::KEY_DIR_SC_DN);
  const int kept = sys(p, kDifficulty);
  tap_key(p, kRowKey + 5);  // "Default"
  ASSERT_EQ(test::dump(p)["selSubMnu"], 1);
  tap_key(p, kRowKey);  // Yes
  EXPECT_EQ(test::dump(p)["selSubMnu"], 0);
  EXPECT_EQ(sys(p, kMusic), 50);
  EXPECT_EQ(sys(p, 26), 50);
  EXPECT_EQ(sys(p, kOpacity), 100);
  EXPECT_EQ(sys(p, kControlMode), 0);
  EXPECT_EQ(sys(p, kDifficulty), kept);
  EXPECT_EQ(pad_x(p), 0);
}

}  // namespace
