// The ending takes input, and shows its marker, only three seconds after it
// began by the game's clock, whatever number of steps ran; then it makes the
// clear data and goes on to the save screen.
#include "ui/screens/ending.h"

#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "input/vkeys.h"
#include "state/system_record.h"
#include "support/model_rig.h"

namespace {

namespace pha = game::pha;

struct EndingRig : test::ModelRig {
  EndingRig() {
    app().gamPha = pha::kEnding;
    app().time_f = -1.0f;
    hp->clock.advance(5000);  // the game has run a while
  }
  void step(int64_t trg) {
    app().joyTrg = trg;
    game::ending_step(gs(), app());
  }
  // The whole screen is the button that goes on.
  int button_width() { return gs().sys_button_key[12][game::key_col::kBaseW]; }
};

TEST(Ending, InputOnlyThreeSecondsAfterTheStartByTheClockNotTheSteps) {
  EndingRig r;
  r.step(0);
  EXPECT_FLOAT_EQ(r.app().time_f, 5.0f) << "the start is taken on the first step";
  for (int i = 0; i < 3; ++i) r.step(game::_KEY_DIR_SELECT);  // steps without time going by
  r.hp->clock.advance(2990);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().gamPha, pha::kEnding);
  EXPECT_EQ(r.button_width(), 0) << "no button yet";
  r.hp->clock.advance(10);
  r.step(0);
  EXPECT_EQ(r.app().gamPha, pha::kEnding);
  EXPECT_GT(r.button_width(), 0);
  r.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().gamPha, pha::kSaveSetup);
  EXPECT_EQ(r.app().clr_save_flg, 1);
  EXPECT_EQ(r.app().title_jump, 1);
  EXPECT_EQ(r.app().sys_save[game::sys_byte::kCleared], 1);
}

}  // namespace
