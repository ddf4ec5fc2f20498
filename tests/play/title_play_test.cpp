// The road from start-up through the logo to the title, the title menu, the
// difficulty choice of a new game and the end dialog, played through whole
// game steps on the headless machine.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "host/frame_host.h"
#include "platform/headless/headless.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/openings.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace pha = game::pha;

using test::Play;
using test::runs;
using test::StepState;

// The recorder keeps one state for each step, and runs() folds neighbouring steps of equal phase
// into pairs of phase and length. A phase passed through within a step therefore leaves no entry,
// which is why 7 follows 5 directly here with no 6 between them.
TEST(TitlePlay, StartUpWalksThePhasesToTheTitle) {
  Play p;
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  const auto phases = runs(p.seen, [](const StepState& s) { return s.pha; });
  ASSERT_GE(phases.size(), 4u);
  EXPECT_EQ(phases[0].first, 0);
  EXPECT_EQ(phases[1], (std::pair<int32_t, int>{2, 1 + 9})) << "the start-up list takes nine steps";
  EXPECT_EQ(phases[2], (std::pair<int32_t, int>{4, 1 + 60})) << "the logo is loaded, then stays sixty steps";
  EXPECT_EQ(phases[3].first, 5) << "the step the logo ends in enters the title";
  EXPECT_EQ(phases[4].first, 7) << "set-up and menu set-up fall into the menu in one step";

  std::vector<uint8_t> record;
  ASSERT_TRUE(p.hp.storage().read("savedata0", record)) << "no records yet: a fresh system record is written";
  // The size check comes before the indexed read below, so a short record stops the test instead
  // of being read past its end.
  ASSERT_EQ(record.size(), 256u);
  EXPECT_EQ(record[game::sys_byte::kFirstStartDone], 1) << "and the first start is marked in it";
  EXPECT_EQ(p.app().sys_save[game::sys_byte::kTitlePrompt], 99);

  // Gathers the fade level of each logo step. The 61 entries match the run of 1 + 60 above. The
  // level falls from 5 to 0 over the first six entries, holds at 0, and climbs from 1 to 5 over
  // the last five.
  std::vector<int32_t> fades;
  for (const auto& [step, s] : p.seen) {
    if (s.pha == 4) fades.push_back(s.fade);
  }
  ASSERT_EQ(fades.size(), 61u);
  EXPECT_EQ(std::vector<int32_t>(fades.begin(), fades.begin() + 7),
            (std::vector<int32_t>{5, 4, 3, 2, 1, 0, 0}));
  EXPECT_EQ(std::vector<int32_t>(fades.end() - 5, fades.end()), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST(TitlePlay, ATapCutsTheLogoShortOnlyOnceItHolds) {
  const struct {
    const char* name;
    int after;       // steps into the logo when the tap is lifted
    int logo_steps;  // steps the logo then stays
  } cases[] = {{"during the fade-in", 2, 1 + 60}, {"during the hold", 20, 1 + 19 + 5}};
  // With the finger lifted at step 2 the fade-in is still running, so the tap is ignored and the
  // full 61 steps pass. At step 20 the logo holds at level 0: 1 + 19 steps have gone by and the
  // five-step fade-out follows at once, 25 in all.
  for (const auto& c : cases) {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kLogo; }));
    // The tap's finger lifts `after` steps into the logo (the trigger shows
    // in that step).
    p.run(80, std::to_string(c.after - 2) + " tap 480 320\n");
    // The 80 steps run above outlast even an uncut logo of 61, so the count covers the whole phase
    // in both cases.
    int n = 0;
    for (const auto& [step, s] : p.seen) n += s.pha == 4;
    EXPECT_EQ(n, c.logo_steps) << c.name;
  }
}

// One tap on the title menu and the phase expected after it; 7 is the title menu itself, so that
// case expects the tap to change nothing.
struct Tapped {
  const char* name;
  int x, y;
  int32_t pha;
};

TEST(TitlePlay, TheMenuLeadsToItsScreens) {
  const Tapped cases[] = {
      {"new game asks for the difficulty", 313, 446, 57},
      {"load is greyed without a save", 645, 446, 7},
      {"help opens the help screen", 147, 550, 18},
  };
  for (const auto& c : cases) {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    EXPECT_EQ(p.app().selNum, 0) << "no save: the cursor starts on new game";
    p.run(4, "0 tap " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    EXPECT_EQ(p.app().gamPha, c.pha) << c.name;
  }
}

// The same tap on new game is sent twice, once while the wait is above zero and once after it has
// run out. Since the second one reaches the difficulty choice, the first can only have failed
// because of the wait.
TEST(TitlePlay, TheInquiryHidesItsButtonForEightSteps) {
  Play p;
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(3, "0 tap 866 34\n");
  EXPECT_EQ(p.app().gamPha, pha::kTitleMenu);
  EXPECT_EQ(p.hp.bridge.mails.size(), 1u);
  EXPECT_GT(p.host.gs->otoiawase_wait, 0);
  p.run(3, test::kTapNewGame);
  EXPECT_EQ(p.app().gamPha, pha::kTitleMenu) << "title input is ignored while the wait runs";
  p.run(10);
  EXPECT_EQ(p.host.gs->otoiawase_wait, 0);
  p.run(3, test::kTapNewGame);
  EXPECT_EQ(p.app().gamPha, pha::kDifficulty);
}

TEST(TitlePlay, ANewGameGoesThroughTheDifficultyToTheMapLoad) {
  Play p;
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(3, test::kTapNewGame);
  ASSERT_EQ(p.app().gamPha, pha::kDifficulty);
  EXPECT_EQ(p.app().selNum, 1) << "the difficulty cursor starts on NORMAL";
  // Cleared so that the count of phase 12 below holds this map load only.
  p.seen.clear();
  p.run(3, "0 tap 581 431\n");  // HARD
  EXPECT_EQ(p.app().scr_flg[game::save_flag::kDifficulty], 2);
  EXPECT_EQ(p.app().sys_save[game::sys_byte::kDifficulty], 2);
  EXPECT_EQ(p.app().scr_hensu[game::save_var::kGold], 300);
  EXPECT_EQ(p.app().scr_hensu[game::save_var::kPartyOrder], 0);
  // The limit is an absolute step number, so the steps already run are added to the 60 allowed.
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField; }, p.host.gsys.steps_run + 60));
  int loading = 0;
  for (const auto& [step, s] : p.seen) loading += s.pha == 12;
  EXPECT_EQ(loading, 1 + 14) << "a new map loads in fifteen frames, one step of the map-load task each";
}

// Each block starts its own game, because an answer leaves quit_req or the dialog's state changed.
// The flag game_end_flg is 3 while the question is open and 0 once it is declined; end_idx is 0 on
// Yes and 1 on No.
TEST(TitlePlay, TheBackKeyOnTheTitleAsksToEndTheGame) {
  {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    p.run(4, "0 press back\n");
    EXPECT_EQ(p.app().game_end_flg, 3);
    EXPECT_EQ(p.app().end_idx, 1) << "the cursor starts on No";
    p.run(4, "0 tap 349 324\n");  // Yes
    EXPECT_TRUE(p.host.quit_req) << "Yes on the title quits at once";
  }
  {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    const int32_t tim = p.app().sysTim;
    p.run(4, "0 press back\n");
    p.run(4, "0 tap 610 324\n");  // No
    EXPECT_FALSE(p.host.quit_req);
    EXPECT_EQ(p.app().game_end_flg, 0);
    EXPECT_EQ(p.app().gamPha, pha::kTitleMenu) << "the title carries on after No";
    // Eight steps have run since tim was read, four of them after the back key alone, so a gain
    // above 4 shows that the count went on while the question was open.
    EXPECT_GT(p.app().sysTim, tim + 4) << "the dialog keeps the step counter running";
  }
  {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    p.run(4, "0 press back\n");
    p.run(4, "0 press back\n");
    EXPECT_EQ(p.app().game_end_flg, 0) << "a second back key answers No";
    EXPECT_FALSE(p.host.quit_req);
  }
  {
    Play p;
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    p.host.gs->touch_mode = 0;  // played with a pad
    p.run(4, "0 press back\n");
    p.run(4, "0 tap 349 324\n");
    EXPECT_EQ(p.app().end_idx, 0) << "with a pad the first press on Yes only moves the cursor";
    EXPECT_FALSE(p.host.quit_req);
    p.run(4, "0 tap 349 324\n");
    EXPECT_TRUE(p.host.quit_req) << "and the second confirms";
  }
}

TEST(TitlePlay, TheBackKeyDuringStartUpDoesNothing) {
  Play p;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kLogo; }));
  p.run(4, "0 press back\n");
  EXPECT_EQ(p.app().game_end_flg, 0);
}

// Leaves the title first, since Yes there quits at once. Away from it, Yes runs the fade, seen as
// end state 5, and returns to the title menu. The 120 battle points are added to a balance of
// 99,950, and the sum of 100,070 is cut to 99,999.
TEST(TitlePlay, YesOutsideTheTitleFadesBackToIt) {
  Play p;
  test::choose_new_game(p);
  p.app().battle_flg = true;
  p.app().btl_shouhi_agp_num = 120;
  game::kakin_dat_set(*p.host.gs, p.app(), 99'950, true);
  p.run(4, "0 press back\n");
  ASSERT_EQ(p.app().game_end_flg, 3);
  p.seen.clear();
  p.run(30, "0 tap 349 324\n");
  int fading = 0;
  for (const auto& [step, s] : p.seen) fading += s.end == 5;
  EXPECT_EQ(fading, 10) << "a ten-step fade";
  EXPECT_EQ(p.app().gamPha, pha::kTitleMenu) << "then the title is set up again";
  EXPECT_FALSE(p.host.quit_req);
  EXPECT_EQ(game::kakin_dat_get(p.app()), 99'999) << "battle points credited under the balance's cap";
  // The pending points are zeroed along with the credit, so they can't be credited a second time.
  EXPECT_EQ(p.app().btl_shouhi_agp_num, 0);
}

// The pad cursor's moves sound as the player's effect volume allows.
TEST(TitlePlay, PadCursorMovesOnTheTitleSoundUnlessTheEffectsAreOff) {
  for (const int volume : {100, 0}) {
    Play p(test::sample_world());
    ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
    p.app().sys_save[game::sys_byte::kEffectVolume] = static_cast<int8_t>(volume);
    // The count is taken just before the key press, so the difference below leaves out sounds
    // played earlier.
    const int before = test::played(p, "vlt21");
    p.run(6, "0 press down\n");
    // Checked at both volumes, so that silence at volume 0 can't come from a cursor that never
    // moved.
    EXPECT_EQ(p.host.gs->check_dim_key_csr_y, 2) << "the pad cursor moved";
    EXPECT_EQ(test::played(p, "vlt21") - before, volume != 0 ? 1 : 0) << volume;
  }
}

}  // namespace
