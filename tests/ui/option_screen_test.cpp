// The option screen's rules on the headless game: volumes by held keys with
// growing steps and by the sliders, the two resets and the bytes they
// touch, system bytes outside their option's values, the camp path's way
// out, and the pad settings' preview limits and transparency steps.
#include "ui/screens/option_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/texts/option_texts.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/system_record.h"
#include "ui/menu.h"
#include "ui/screens/pad_setting_screen.h"

namespace {

using game::sys_byte::kControlMode;
using game::sys_byte::kDifficulty;
using game::sys_byte::kEffectVolume;
using game::sys_byte::kMusicVolume;
using game::sys_byte::kPadOpacity;
using game::sys_byte::kPadType;

// The option screen opened from the camp menu's system menu (or, with
// `title`, in game phase 19 of the title).
struct Options : test::MessageRig {
  explicit Options(bool title = false) {
    gs().japan = false;
    game::menu_init(gs());
    app().title_jump = title ? 1 : 0;
    app().gamPha = title ? 17 : 13;
    game::menu_option_init(gs(), app());
  }
  // One control step with `cnt` repeating (and held) and `trg` triggered.
  void step(int64_t cnt, int64_t trg = 0, int64_t held = 0) {
    // joy is the union of all three arguments, so a repeating or triggered key also counts as
    // held. A key passed as `held` reaches joy alone, which is how the slider test presses its
    // keys.
    app().joyCnt = cnt;
    app().joyTrg = trg;
    app().joy = cnt | trg | held;
    game::menu_option_ctrl(gs(), app());
  }
  // The byte is signed: volumes from 0 to 100 fit, and tests below also store negative values
  // through this reference.
  int8_t& sys(int b) { return app().sys_save[static_cast<size_t>(b)]; }
  int writes() { return mem->writes_tried; }
};

TEST(OptionScreen, VolumeKeysStepByGrowingAmountsAndWrapOnlyFromTheEnds) {
  // A step that would pass an end stops at it, and only a volume already on the end wraps: 99 up
  // by 2 gives 100, then 100 up by 3 gives 0, not 3. Downwards, 5 by 20 gives 0, while 0 by 1
  // gives 100.
  struct Case {
    int v, step;
    bool right;
    int want;
  } cases[] = {
      {98, 1, true, 99}, {99, 2, true, 100}, {100, 3, true, 0}, {0, 1, false, 100},
      {5, 20, false, 0}, {50, 20, true, 70}, {1, 4, false, 0},  {100, 7, false, 93},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::opt_vol_key_step(c.v, c.step, c.right), c.want) << c.v << " by " << c.step;
  }

  // Held right: the step grows 1, 2, 3 ... to 20 and starts again once let go.
  Options o;
  o.sys(kMusicVolume) = 0;
  // Running sums of the growing step: 1, 1+2, 1+2+3 and so on, up to 21 after the sixth.
  const std::array<int, 6> seen{1, 3, 6, 10, 15, 21};
  for (int want : seen) {
    o.step(game::_KEY_DIR_RIGHT);
    EXPECT_EQ(o.sys(kMusicVolume), want);
  }
  // With the six above this makes 36 held steps without a release, well past the twentieth. The
  // volume reaches 100 and wraps on the way, so only the step is read here and the volume is set
  // afresh to 40.
  for (int i = 0; i < 30; ++i) o.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(o.app().genCnt, 20) << "never above 20";
  o.sys(kMusicVolume) = 40;
  // A step without the key has to come in between, or the next press would go on with the step of
  // 20 and not move 40 to 41.
  o.step(0);
  EXPECT_EQ(o.app().genCnt, 0) << "let go";
  o.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(o.sys(kMusicVolume), 41);
  EXPECT_FLOAT_EQ(o.host->snd.bgm_vol, 0.41f) << "applied at once";
  EXPECT_EQ(o.writes(), 0) << "a volume is written when the screen is left";
}

TEST(OptionScreen, SliderTouchSetsTheVolumeInProportion) {
  // The inner cases are neighbours on both sides of a change: 475 and 476, 659 and 660, 845 and
  // 846. At 400 and 940 the touch is beyond the sliding range, and the volume stays at 0 or 100.
  struct Case {
    int x, want;
  } cases[] = {{400, 0}, {475, 0}, {476, 1}, {659, 49}, {660, 50}, {845, 99}, {846, 100}, {940, 100}};
  for (int slider = 0; slider < 2; ++slider) {
    Options o;
    const int byte = slider == 0 ? kMusicVolume : kEffectVolume;
    const int64_t key = slider == 0 ? game::_KEY_DIR_ANA_ALL2 : game::_KEY_DIR_ANA_ALL3;
    for (const Case& c : cases) {
      o.gs().shared_data->analog_gage_x_w[static_cast<size_t>(1 + slider)] = c.x;
      // The touch is neither triggered nor repeating, so the volume has to follow the x position
      // for as long as the key is held.
      o.step(0, 0, key);
      EXPECT_EQ(o.sys(byte), c.want) << "slider " << slider << " at x " << c.x;
      EXPECT_EQ(o.app().selOpt, slider);
    }
    // Counted before the release, so that sounds from the touches above do not matter. The second
    // empty step shows that the release is noticed once and not on each idle step.
    const int samples = o.played(game::se::kMove);
    o.step(0);
    EXPECT_EQ(o.played(game::se::kMove) - samples, slider == 1 ? 1 : 0)
        << "the effect slider plays a sample when let go";
    o.step(0);
    EXPECT_EQ(o.played(game::se::kMove) - samples, slider == 1 ? 1 : 0) << "once";
  }
}

TEST(OptionScreen, ResetsTouchTheListedBytesOnly) {
  for (const bool all : {false, true}) {
    Options o;
    // 77 is none of the values a reset writes, so a byte that still holds it was not touched.
    for (auto& b : o.app().sys_save) b = 77;
    o.gs().shared_data->key_disp_ofs[0] = {30, -40};
    game::opt_reset(o.gs(), o.app(), all);
    std::array<int, 256> want{};
    want.fill(77);
    // These two bytes go to 50 in both resets; the rest of the list belongs to the full one.
    want[2] = want[26] = 50;
    if (all) {
      for (auto [b, v] : {std::pair{3, 1},
                          {18, 0},
                          {28, 0},
                          {29, 0},
                          {30, 0},
                          {41, 0},
                          {22, 1},
                          {42, 100},
                          {44, 1},
                          {45, 0},
                          {43, 0}})
        want[static_cast<size_t>(b)] = v;
      // The stored pad offsets: the first pair sits here as shorts at 200 and 202, as the control
      // mode test below reads them. The live copy in shared_data has to be cleared together with
      // them.
      for (int b = 200; b <= 243; ++b) want[static_cast<size_t>(b)] = 0;
    }
    // The whole range is compared, so a write to a byte outside the list fails too.
    for (int b = 0; b < 256; ++b)
      EXPECT_EQ(o.sys(b), want[static_cast<size_t>(b)]) << "byte " << b << " all " << all;
    const auto& ofs = o.gs().shared_data->key_disp_ofs[0];
    EXPECT_EQ(ofs.ofsX, all ? 0 : 30);
    EXPECT_EQ(ofs.ofsY, all ? 0 : -40);
    EXPECT_EQ(o.writes(), 1);
  }
}

TEST(OptionScreen, ResetQuestionYesResetsNoKeepsAndBackOnlyCloses) {
  Options o;
  o.sys(kMusicVolume) = 9;
  o.sys(kControlMode) = 1;
  o.sys(kDifficulty) = 3;
  o.app().selOpt = 11;  // "Default" on page 2
  // A page holds six rows, so the page with row 11 starts at row 6.
  o.app().selOptSta = 6;
  o.step(0, game::_KEY_DIR_SELECT);
  ASSERT_EQ(o.app().selSubMnu, 1);
  EXPECT_EQ(o.app().selAsk, 0) << "Yes first";
  game::menu_option_ret(o.gs(), o.app());
  EXPECT_EQ(o.app().selSubMnu, 0) << "back closes the question";
  EXPECT_EQ(o.gs().delegate_idx, 1) << "and only the question";
  o.step(0, game::_KEY_DIR_SELECT);
  o.step(game::_KEY_DIR_RIGHT);  // to No
  o.step(0, game::_KEY_DIR_SELECT);
  EXPECT_EQ(o.sys(kMusicVolume), 9) << "No changes nothing";
  // The question opens on Yes again although No was chosen last, so one tap on the first row is
  // enough to confirm.
  o.step(0, game::_KEY_DIR_SELECT);
  o.step(0, game::_KEY_DIR_0);  // a tap on Yes
  EXPECT_EQ(o.sys(kMusicVolume), 50);
  EXPECT_EQ(o.sys(kControlMode), 0);
  EXPECT_EQ(o.sys(kDifficulty), 3) << "the difficulty stays";
}

TEST(OptionScreen, BytesOutsideTheirValuesShowAndStepAsTheFirstValue) {
  struct Case {
    int row, byte, bad;
    const char* shown;
    int stepped;
  } cases[] = {
      {3, kControlMode, 7, "Tap Controls", 1}, {3, kControlMode, -1, "Tap Controls", 1}, {5, 29, 2, "Off", 1},
      {12, kDifficulty, 9, "Easy", 1},         {10, 45, 100, "Oldest skills first", 1},
  };
  for (const Case& c : cases) {
    Options o;
    o.sys(c.byte) = static_cast<int8_t>(c.bad);
    // Text ids equal the row numbers except for the difficulty, row 12, whose texts are under id
    // 13.
    const int id = c.row == 12 ? 13 : c.row;
    EXPECT_EQ(game::opt_row_value(o.app(), c.row), 0) << c.row;
    EXPECT_EQ(game::opt_dat_text(false, id, game::opt_row_value(o.app(), c.row)), c.shown);
    // Integer division finds the first row of the page: 10 / 6 * 6 is 6 and 12 / 6 * 6 is 12.
    o.app().selOptSta = c.row / 6 * 6;
    o.app().selOpt = c.row;
    // The step starts from the shown value 0, not from the stored one: a control mode of 7 becomes
    // 1, not 8.
    o.step(0, game::_KEY_DIR_SELECT);
    EXPECT_EQ(o.sys(c.byte), c.stepped) << c.row;
  }
  Options o;
  o.sys(kMusicVolume) = -3;
  EXPECT_EQ(game::opt_row_value(o.app(), 0), 0);
  o.step(game::_KEY_DIR_LEFT);
  EXPECT_EQ(o.sys(kMusicVolume), 100) << "left from the shown 0";
}

TEST(OptionScreen, ControlModeLargeMovesThePadInAndSetsThePadSize) {
  Options o;
  o.sys(kControlMode) = 1;
  o.sys(kPadType) = 0;
  o.gs().shared_data->key_disp_ofs[0] = {300, 100};
  o.app().selOpt = 3;
  o.step(0, game::_KEY_DIR_SELECT);
  EXPECT_EQ(o.sys(kControlMode), 2);
  EXPECT_EQ(o.sys(kPadType), 1);
  const auto& ofs = o.gs().shared_data->key_disp_ofs[0];
  // The large pad is 307 units wide and high, and its far edges may reach 456 and 270 at most. The
  // offset {300, 100} is therefore pulled in to {149, -37}.
  EXPECT_EQ(ofs.ofsX, 456 - 307);
  EXPECT_EQ(ofs.ofsY, 270 - 307);
  // The same offset must be in the system bytes; the negative y also shows that the sign survives
  // being split over two bytes.
  EXPECT_EQ(game::sys_save_short(o.app(), 200), 456 - 307);
  EXPECT_EQ(game::sys_save_short(o.app(), 202), 270 - 307);
  o.step(0, game::_KEY_DIR_SELECT);  // Tap: the size stays
  EXPECT_EQ(o.sys(kControlMode), 0);
  EXPECT_EQ(o.sys(kPadType), 1);
  o.step(0, game::_KEY_DIR_SELECT);  // Pad
  EXPECT_EQ(o.sys(kPadType), 0);
}

TEST(OptionScreen, PagesWrapOverThreePagesFromTheCampMenuAndTwoFromTheTitle) {
  for (const bool title : {false, true}) {
    Options o(title);
    o.step(0, game::_KEY_DIR_SC_UP);
    EXPECT_EQ(o.app().selOptSta, title ? 6 : 12);
    EXPECT_EQ(o.app().selOpt, o.app().selOptSta);
    o.step(0, game::_KEY_DIR_SC_DN);
    EXPECT_EQ(o.app().selOptSta, 0) << "forward from the last page is the first";
  }
}

TEST(OptionScreen, LeavingTheCampMenuWritesOnceAndHandsTheDifficultyToTheGame) {
  Options o;
  ASSERT_EQ(o.gs().delegate_idx, 1);
  o.sys(kDifficulty) = 2;
  o.app().scr_flg[140] = 0;
  o.step(game::_KEY_DIR_RIGHT);
  o.step(game::_KEY_DIR_RIGHT);
  EXPECT_EQ(o.writes(), 0);
  game::menu_option_ret(o.gs(), o.app());
  EXPECT_EQ(o.writes(), 1);
  EXPECT_EQ(o.app().scr_flg[140], 2);
  EXPECT_EQ(o.gs().delegate_idx, 0);
  EXPECT_EQ(o.app().menu_title, "System");
}

TEST(PadSettings, PreviewStaysInsideThePlacementArea) {
  // tx and ty are the touch, and the pad is centred on it before it is limited. The small pad is
  // 256 wide, so a touch at x 200 puts its left edge at 72, while x 0 would give -128 and is held
  // at 0.
  struct Case {
    const char* what;
    bool large;
    int tx, ty, x, y;  // the pad's top left on screen
  } cases[] = {
      {"far left", false, 0, 400, 0, 400 - 128},      {"far right", false, 960, 400, 470 - 256, 400 - 128},
      {"top", false, 200, 0, 200 - 128, 128},         {"bottom", false, 200, 640, 200 - 128, 640 - 256},
      {"large far left", true, 0, 400, 0, 400 - 153}, {"large bottom", true, 200, 640, 200 - 153, 640 - 307},
  };
  for (const Case& c : cases) {
    Options o;
    o.sys(kControlMode) = c.large ? 2 : 1;
    game::pad_preview_follow(o.gs(), o.app(), c.tx, c.ty);
    // The preview keeps its place as a distance from (14, 370) in selEqu and genCnt, so the far
    // left case leaves -14 in selEqu. genCnt is the same field that counts the volume step on the
    // option screen.
    EXPECT_EQ(o.app().selEqu + 14, c.x) << c.what;
    EXPECT_EQ(o.app().genCnt + 370, c.y) << c.what;
  }
}

TEST(PadSettings, TransparencyStepsByTenAndTakesABadByteAsFull) {
  // Values run from 10 to 100 in tens and wrap from 100 to 10. A byte outside that range counts as
  // 100, so its next step is 10 as well.
  struct Case {
    int byte, shown, next;
  } cases[] = {{100, 100, 10}, {10, 10, 20}, {90, 90, 100}, {0, 100, 10}, {-5, 100, 10}, {120, 100, 10}};
  for (const Case& c : cases) {
    Options o;
    o.sys(kPadOpacity) = static_cast<int8_t>(c.byte);
    EXPECT_EQ(game::pad_opacity(o.app()), c.shown);
    game::menu_setting_init(o.gs(), o.app());
    o.app().joyCnt = o.app().joy = 0;
    o.app().joyTrg = game::_KEY_DIR_0 << 2;
    game::menu_setting_ctrl(o.gs(), o.app());
    EXPECT_EQ(o.sys(kPadOpacity), c.next) << c.byte;
    // Each transparency step is written at once, unlike a volume, which waits until the option
    // screen is left.
    EXPECT_EQ(o.writes(), 1);
  }
}

}  // namespace
