// The field's scene runner: the scene-end codes and the warps they make, the
// keys hidden from the scripts around a message window, and what a field
// step runs with and without characters.
#include "script/scene.h"

#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/codes/opcodes.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "input/vkeys.h"
#include "script/script_rig.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;
namespace var = game::save_var;
namespace flag = game::save_flag;
namespace pha = game::pha;
namespace scr_cmd = game::scr_cmd;

// A field step's scene end with the music playing.
struct SceneEnd : test::HeadlessGame {
  SceneEnd() {
    app().gamPha = pha::kField;
    gs().host.snd.play_snd_no[0] = 3;
  }
  bool music_on() { return gs().host.snd.play_snd_no[0] != -1; }
  void code(int v) { app().scr_hensu[var::kSceneEnd] = static_cast<int16_t>(v); }
  void end() { game::game_end_chk(gs(), app()); }
};

TEST(SceneEnd, CodesChooseThePhaseAndWhetherTheMusicGoesOn) {
  struct Case {
    int code;
    int phase;
    bool music;
    int code_after;
  };
  const Case cases[] = {
      {0, 13, true, 0},   {1, 5, false, 1}, {7, 5, false, 7},  {2, 11, false, 2},   {6, 11, true, 6},
      {10, 44, true, 10}, {8, 13, true, 3}, {3, 13, false, 3}, {42, 13, false, 42},
  };
  for (const Case& c : cases) {
    SceneEnd t;
    t.app().worpMap = 5 << 2;  // another map than the one loaded
    t.code(c.code);
    t.end();
    const std::string what = "code " + std::to_string(c.code);
    EXPECT_EQ(t.app().gamPha, c.phase) << what;
    EXPECT_EQ(t.music_on(), c.music) << what;
    EXPECT_EQ(t.app().scr_hensu[var::kSceneEnd], c.code_after) << what;
  }
}

TEST(SceneEnd, OutsideTheFieldEveryCodeStopsTheMusic) {
  for (int code : {6, 10}) {
    SceneEnd t;
    t.app().gamPha = pha::kBattle;
    t.code(code);
    t.end();
    EXPECT_FALSE(t.music_on()) << code;
  }
}

TEST(SceneEnd, CodeEightGivesOneStepWithoutCoverThenTheCoverOfThree) {
  SceneEnd t;
  t.code(8);
  t.end();
  EXPECT_EQ(t.gs().req_cnt, 0);
  EXPECT_TRUE(t.music_on());
  t.end();
  EXPECT_GT(t.gs().req_cnt, 0);  // the black cover
  EXPECT_EQ(t.app().scr_hensu[var::kSceneEnd], 3);
  EXPECT_EQ(t.app().gamPha, pha::kField);
}

TEST(SceneEnd, NothingWhileTheWarpTransitionStillCloses) {
  SceneEnd t;
  t.app().efe_wait_pha = 1;
  t.code(6);
  t.end();
  EXPECT_EQ(t.app().gamPha, pha::kField);
  EXPECT_TRUE(t.music_on());
  EXPECT_EQ(t.gs().req_cnt, 0);
}

TEST(SceneEnd, AWarpToTheSameMapAndPlaceOnlyReloads) {
  SceneEnd t;
  GameLib& a = t.app();
  a.scr_hensu[var::kMapNumber] = 5;
  a.scr_hensu[var::kPlaceNumber] = 2;
  a.scr_hensu[var::kMapNameIndex] = 9;
  a.worpMap = 5 << 2 | 2;
  a.worp_name_bk = 3;
  a.worp_bit_bk = 4;
  a.scr_flg[flag::kScreenFill] = 1;
  t.code(6);
  t.end();
  EXPECT_EQ(a.gamPha, pha::kMapLoadWait);
  EXPECT_EQ(t.gs().coroutine_make_flg, 2);
  EXPECT_EQ(a.niku_reset_cancel_flg, 1);
  EXPECT_EQ(a.scr_hensu[var::kMapNameIndex], 9);
  EXPECT_EQ(a.scr_hensu[var::kMapChangeValue], 0);
  for (int w = 0; w < 3; ++w) EXPECT_EQ(a.scr_hensu[static_cast<size_t>(var::kWarpVisited + w)], 0);
  EXPECT_EQ(a.worp_name_bk, -1);
  EXPECT_EQ(a.worp_bit_bk, -1);
  EXPECT_EQ(a.scr_flg[flag::kScreenFill], 0);
  EXPECT_EQ(a.worpWalk, 4);
}

// A fall's return (the entry marked 3) puts the party back on its entry
// place and walks it in a cell, as every warp does.
TEST(SceneEnd, AFallsReturnWalksInLikeEveryWarp) {
  SceneEnd t;
  GameLib& a = t.app();
  a.worpMap = 0;
  a.ply_ent_flg = 3;
  t.code(6);
  t.end();
  EXPECT_EQ(a.worpWalk, 4);
}

TEST(SceneEnd, AWarpToAnotherMapLoadsItAndMarksTheWarpVisited) {
  struct Case {
    const char* what;
    int name, bit;
    int name_after, kept_after, change_after;
    int word, mask;  // the visited bit in save variables 312-314
  };
  const Case cases[] = {
      {"a town's name is kept as the last town", 7, 20, 7, 0, 20, 1, 0x8},
      {"a field's name is not", 20, 1, 20, 0, 1, 0, 0x1},
      {"the world map's name is not", 0, 48, 0, 0, 48, 2, 0x8000},
      {"nothing to mark", -1, 0, 99, 0, 0, 0, 0},
      {"a bit past the set marks nothing", -1, 49, 99, 0, 49, 0, 0},
  };
  for (const Case& c : cases) {
    SceneEnd t;
    GameLib& a = t.app();
    a.scr_hensu[var::kMapNumber] = 5;
    a.scr_hensu[var::kMapNameIndex] = 99;
    a.worpMap = 9 << 2 | 3;
    a.worp_name_bk = static_cast<int8_t>(c.name);
    a.worp_bit_bk = static_cast<int8_t>(c.bit);
    a.map_reload_flg = 1;
    t.code(6);
    t.end();
    EXPECT_EQ(a.gamPha, pha::kMapLoad) << c.what;
    EXPECT_EQ(a.scr_hensu[var::kMapNumber], 9) << c.what;
    EXPECT_EQ(a.scr_hensu[var::kPlaceNumber], 3) << c.what;
    EXPECT_EQ(a.map_reload_flg, 0) << c.what;
    EXPECT_EQ(a.scr_hensu[var::kMapNameIndex], c.name_after) << c.what;
    const int kept = c.name >= 1 && c.name <= 13 ? c.name : c.kept_after;
    EXPECT_EQ(a.scr_hensu[var::kMapNameKept], kept) << c.what;
    EXPECT_EQ(a.scr_hensu[var::kMapChangeValue], c.change_after) << c.what;
    for (int w = 0; w < 3; ++w) {
      EXPECT_EQ(static_cast<uint16_t>(a.scr_hensu[static_cast<size_t>(var::kWarpVisited + w)]),
                w == c.word ? c.mask : 0)
          << c.what;
    }
    EXPECT_EQ(a.chr_make_pos_typ, 1) << c.what;
  }
}

// A script that counts its steps in slot 9, on a field whose only
// character is the player in slot 0.
struct Field : test::ScriptRig {
  Field() {
    test::Bytes b;
    b.label(0).cmd(scr_cmd::kAdd).ref(9).word(1).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(0).slot(9);
    load(b);
    GameLib& a = app();
    a.npc_eve_req = -1;
    a.scr_msg_idx = -1;
    a.eveChrCnt = 1;
    a.gchr_flg[0] = 1;
    a.gchr_object_x[0] = a.gchr_x[0] = 60;
    a.gchr_object_y[0] = a.gchr_y[0] = 120;
  }
  void run() { game::run_scr(gs(), app()); }
};

TEST(SceneRunner, WithoutCharactersOnlyTheInterpreterRuns) {
  Field f;
  GameLib& a = f.app();
  a.eveChrCnt = 0;
  a.npc_eve_req = 7;
  a.ply_next_pos_x = 100;
  f.run();
  EXPECT_EQ(f.slot(9), 1);
  EXPECT_EQ(a.npc_eve_req, 7);
  EXPECT_EQ(a.ply_next_pos_x, 100);
  EXPECT_EQ(a.gchr_old_x[0], 0);
  EXPECT_EQ(a.map_rewrite_flg, 0);
  game::paint_scr(f.gs(), a);
  EXPECT_EQ(f.gs().req_cnt, 0);
}

TEST(SceneRunner, ACharactersEventWaitsForThePlayerOnHisTargetAndNoPendingRun) {
  Field f;
  GameLib& a = f.app();
  a.npc_eve_req = 7;
  a.gchr_object_x[0] = 75;  // still walking
  a.ply_next_pos_x = 100;
  f.run();
  EXPECT_EQ(a.npc_eve_req, 7);
  EXPECT_EQ(a.ply_next_pos_x, -1);  // held meanwhile: the tap target goes
  a.gchr_x[0] = 75;
  a.scr_hensu[var::kFieldControl] = 3;  // a script run is still due
  f.run();
  EXPECT_EQ(a.npc_eve_req, 7);
  a.scr_hensu[var::kFieldControl] = 0;
  a.scr_hensu[var::kEventTrigger] = 5;
  f.run();
  EXPECT_EQ(a.npc_eve_req, -1);
  EXPECT_EQ(a.scr_hensu[var::kFieldControl], 4);
  EXPECT_EQ(a.scr_hensu[var::kEventTrigger], 0);
  EXPECT_EQ(a.scr_hensu[var::kConditionValue], 200);
  EXPECT_EQ(a.scr_hensu[var::kConditionValue + 1], 7);
  EXPECT_EQ(a.scr_flg[flag::kEventLock], 1);
}

TEST(SceneRunner, TheCharactersKeepTheirStepsWhileTheMenuIsShut) {
  Field f;
  GameLib& a = f.app();
  a.gchr_object_x[0] = 75;
  f.run();
  EXPECT_EQ(a.gchr_old_x[0], 75);
  EXPECT_EQ(a.map_rewrite_flg, 1);
  EXPECT_EQ(f.slot(9), 1);
}

// A half-typed page with select held: the first press shows the page
// whole, but not in the three interpreter steps after the window first
// drew, and the game step has its keys back after each of them.
TEST(SceneKeys, HiddenFromTheScriptsForThreeStepsAfterTheWindowFirstDraws) {
  Field f;
  game::gameSystem& gs = f.gs();
  GameLib& a = f.app();
  a.scr_msg_idx = 0;
  a.scr_msg_wait = 1;
  a.scr_msg_cnt_max = 20;
  a.scr_msg_put_cnt = 5;
  a.scr_msg_cnt_add = 0;  // the typewriter stands still
  a.msg_null_flg = 0;
  for (int step = 0; step < 4; ++step) {
    gs.scr_msg_draw_cnt = 1;  // the window drew in the step before
    a.joyTrg = a.joyCnt = game::_KEY_DIR_SELECT;
    game::scr_go(gs, a, 0);
    EXPECT_EQ(a.joyTrg, 0x400) << step;
    EXPECT_EQ(a.joyCnt, 0x400) << step;
    EXPECT_EQ(a.scr_msg_put_cnt, step < 3 ? 5 : 20) << step;
  }
}

// A page not yet typed while the window has not drawn: the scripts get no
// keys for two steps.
TEST(SceneKeys, AMissingWindowHidesTheKeysForTwoSteps) {
  Field f;
  game::gameSystem& gs = f.gs();
  GameLib& a = f.app();
  a.scr_msg_idx = 0;
  a.scr_msg_wait = 1;
  a.scr_msg_cnt_max = 20;
  a.scr_msg_cnt_add = 0;
  a.msg_null_flg = 0;
  for (int step = 0; step < 3; ++step) {
    a.joyTrg = a.joyCnt = game::_KEY_DIR_SELECT;
    game::scr_go(gs, a, 0);
    EXPECT_EQ(a.joyCnt, 0x400) << step;
    EXPECT_EQ(a.scr_msg_put_cnt, step < 2 ? 0 : 20) << step;
  }
}

}  // namespace
