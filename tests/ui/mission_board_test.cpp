// The guild's mission board: which missions are offered and shown in full,
// the accept question, leaving the guild counter, the jump to the mission in
// progress, the preview's countdown and camera, and the progress text.
#include "ui/town/mission_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/bestiary_tables.h"
#include "data/tables/monster_mission_tables.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/headless_game.h"
#include "support/layer_budget.h"
#include "support/model_rig.h"
#include "ui/result_rig.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Buttons are single bits, _KEY_DIR_0 shifted left by the button's number. In the question button
// 0 is Yes and button 1 is No; button 7 is a second way to jump in the hub.
constexpr int64_t kButton1 = game::_KEY_DIR_0 << 1, kButton7 = game::_KEY_DIR_0 << 7;
constexpr int kGuild = 1, kHub = 0;

struct Board : test::HeadlessGame {
  Board() {
    sounds_ready();
    // At the guild counter, the facility running.
    var(sv::kFacilityState) = 3;
    var(sv::kFacilityKind) = 10;
    // -1 stands for no mission in progress. 0 would not do, because missions are numbered from 0.
    var(sv::kMission) = -1;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& state(int m) { return app().scr_flg[static_cast<size_t>(sf::kMissionState + m)]; }
  // Keeps the mode, so that step() runs the control under the mode the board was opened with.
  void open(int mode = kGuild) {
    mode_ = mode;
    game::mission_init(gs(), app(), mode);
  }
  // A newly pressed select, down or right is also passed as held, as it would be from a real key.
  // Soft keys and button taps are passed as new presses alone. A caller can give a held key
  // without a new press through `cnt`.
  void step(int64_t trg, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt | (trg & (game::_KEY_DIR_SELECT | game::_KEY_DIR_DOWN | game::_KEY_DIR_RIGHT));
    game::mission_ctrl(gs(), app(), mode_);
  }
  // The cursor on row `m` as the down key takes it there.
  void cursor_to(int m) {
    // The cursor starts one row above and a real step moves it, so the board's own code resets the
    // preview. For m = 6 the cursor starts on 5 with row 2 at the top, the last of the four rows
    // shown, and the step has to scroll. m must be at least 1.
    app().itemIdx = m - 1;
    app().itemIdxSta = std::max(0, m - 4);
    step(0, game::_KEY_DIR_DOWN);
  }
  // The state that both accepting and leaving end in; the constructor starts from 3 and 10.
  bool facility_over() { return var(sv::kFacilityState) == 1 && var(sv::kFacilityKind) == 0; }
  int mode_ = kGuild;
};

TEST(MissionBoard, TheClearMarkAddsTheLastTwoMissions) {
  for (const auto& [mark, rows] : {std::pair{0, 18}, std::pair{1, 20}}) {
    Board b;
    b.var(sv::kClearMark) = static_cast<int16_t>(mark);
    b.open();
    EXPECT_EQ(b.app().have_item_list_max, rows) << "clear mark " << mark;
    // Row i holds mission i, which is why the other tests use a mission's number as its row.
    for (int i = 0; i < rows; ++i) EXPECT_EQ(b.app().have_item_list[static_cast<size_t>(i)], i);
  }
}

// `available` depends on the gate variable alone, `full` on the guild rank as well. Mission 6 at
// rank 0 with variable 23 at 80 is available but not full.
struct OfferCase {
  const char* what;
  int mission, gate_var, gate_value, rank;
  bool available, full;
};

// Only a mission that is available and within the guild rank is previewed
// and can be taken.
TEST(MissionBoard, AvailabilityAndRankDecideWhatIsShownAndTaken) {
  const OfferCase cases[] = {
      {"mission 1 once variable 21 reaches 95", 1, 21, 95, 0, true, true},
      {"mission 1 one short of its threshold", 1, 21, 94, 0, false, false},
      {"mission 6 offered but above rank 0", 6, 23, 80, 0, true, false},
      {"mission 6 at rank 1", 6, 23, 80, 1, true, true},
      {"mission 6 at rank 1 but not offered yet", 6, 23, 79, 1, false, false},
      {"mission 12 needs rank 2", 12, 24, 5, 1, true, false},
      {"mission 12 at rank 2", 12, 24, 5, 2, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    // Set before open(), because availability is worked out when the board is opened; the list is
    // checked below before any step.
    b.var(c.gate_var) = static_cast<int16_t>(c.gate_value);
    b.var(sv::kMissionRank) = static_cast<int16_t>(c.rank);
    b.open();
    EXPECT_EQ(b.app().shop_item_list[static_cast<size_t>(c.mission)], c.available ? 1 : 0);
    b.cursor_to(c.mission);
    ASSERT_EQ(b.app().itemIdx, c.mission);
    // 5 is a preview countdown just started. 0 here means that none was started, and the monster
    // group is then -1.
    EXPECT_EQ(b.app().genCnt, c.full ? 5 : 0);
    EXPECT_EQ(b.app().now_monster_group_tbl[0], c.full ? game::mission_mon_tbl[c.mission][0] : -1);
    // played() is a running count, so the sounds of one press are the difference around it.
    const int decided = b.played(game::se::kDecide);
    b.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(b.app().genFlg, c.full ? 1 : 0);
    EXPECT_EQ(b.played(game::se::kDecide) - decided, c.full ? 1 : 0);
    // The question opens with Yes lit.
    EXPECT_EQ(b.app().selAsk, 0);
  }
}

TEST(MissionBoard, TheFirstMissionIsPreviewedFromTheStart) {
  Board b;
  b.var(21) = 15;
  b.open();
  EXPECT_EQ(b.app().now_monster_group_tbl[0], 120);
  // One monster is in the group; -1 marks the five places left over.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(b.app().now_monster_group_tbl[static_cast<size_t>(i)], -1);
  EXPECT_EQ(b.app().genCnt, 5);
  EXPECT_EQ(b.app().sftKeyChg, game::soft::kReturn);
  EXPECT_EQ(b.app().sub_cock_draw_cancel_flg, 1);
  EXPECT_FLOAT_EQ(b.app().field_of_view, game::zukan_cam_tbl[1][6]);
}

// Moving the cursor drops the preview at once; five steps later the model
// loads and the camera turns to the mission's place.
TEST(MissionBoard, ThePreviewWaitsFiveStepsThenSetsTheCamera) {
  Board b;
  b.var(21) = 200;
  b.open();
  b.cursor_to(3);
  // The step inside cursor_to() set the countdown to 5, so these five idle steps read 4, 3, 2, 1
  // and 0.
  for (int left = 4; left >= 0; --left) {
    b.step(0);
    EXPECT_EQ(b.app().genCnt, left);
  }
  EXPECT_FLOAT_EQ(b.app()._cam.x, game::mission_cam_tbl[3][0]);
  EXPECT_FLOAT_EQ(b.app()._cam.y, game::mission_cam_tbl[3][1]);
  // The distance comes from the shared row 1 of zukan_cam_tbl, while x and y come from the
  // mission's own row.
  EXPECT_FLOAT_EQ(b.app()._cam.z, game::zukan_cam_tbl[1][2]);
  // Onto a mission that is not offered: nothing is left counting down.
  b.cursor_to(4);
  EXPECT_EQ(b.app().genCnt, 5);
  // Taken off the offer after the board was opened, so this also shows that the control looks at
  // the list when the cursor moves.
  b.app().shop_item_list[5] = 0;
  b.step(0, game::_KEY_DIR_DOWN);
  // The countdown stood at 5 before this step. Merely running on it would read 4, so 0 means that
  // it was stopped.
  EXPECT_EQ(b.app().genCnt, 0);
  EXPECT_EQ(b.app().now_monster_group_tbl[0], -1);
}

// Every monster model among the resources: what is previewed is up to the
// board alone.
TEST(MissionBoard, AMissionAboveTheRankLoadsNoPreviewModel) {
  constexpr int kPreviewObject = 8;
  const struct {
    int mission, rank;
    bool previewed;
  } cases[] = {{6, 0, false}, {6, 1, true}, {5, 0, true}, {12, 1, false}, {12, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mission " << c.mission << " rank " << c.rank);
    test::PatternRig r;
    // Built once and put under all hundred names, since the test asks whether a model is loaded
    // and not which one.
    static const auto glb = worldbuild::write_glb(test::models::monster());
    // Numbers below 10 get a leading zero, so 7 becomes mon/mon07 and 42 becomes mon/mon42.
    for (int m = 0; m < 100; ++m)
      r.res->put(game::platform::ResKind::Model,
                 "mon/mon" + std::string(m < 10 ? "0" : "") + std::to_string(m), glb);
    auto& a = r.app();
    // The three gate variables are set well past their thresholds, which leaves the rank as the
    // one thing that decides.
    for (const int v : {21, 23, 24}) a.scr_hensu[static_cast<size_t>(v)] = 200;
    a.scr_hensu[sv::kMissionRank] = static_cast<int16_t>(c.rank);
    a.scr_hensu[sv::kMission] = -1;
    game::mission_init(r.gs(), a, kGuild);
    // The same starting place as in Board::cursor_to(), set by hand because this rig is not a
    // Board.
    a.itemIdx = c.mission - 1;
    a.itemIdxSta = std::max(0, c.mission - 4);
    // The first step moves the cursor and the seven idle ones outlast the countdown of five, so a
    // model that is going to load has been loaded by the end.
    for (int i = 0; i < 8; ++i) {
      a.joyTrg = a.joyCnt = i == 0 ? game::_KEY_DIR_DOWN : 0;
      game::mission_ctrl(r.gs(), a, kGuild);
    }
    ASSERT_EQ(a.itemIdx, c.mission);
    EXPECT_EQ(r.obj(kPreviewObject) != 0, c.previewed);
  }
}

// In `ask` and `want_ask` 0 is Yes and 1 is No. `question_open` tells a refusal, which closes the
// question, from a key that leaves it standing.
struct AnswerCase {
  const char* what;
  int ask;  // cursor of the question
  int64_t key;
  bool accepted, question_open;
  int want_ask;
};

TEST(MissionBoard, TheQuestionAcceptsOnlyOnYes) {
  const AnswerCase cases[] = {
      {"select on Yes", 0, game::_KEY_DIR_SELECT, true, false, 0},
      {"select on No", 1, game::_KEY_DIR_SELECT, false, false, 1},
      {"a tap on Yes while No is lit decides at once", 1, game::_KEY_DIR_0, true, false, 0},
      {"a tap on No while Yes is lit decides at once", 0, kButton1, false, false, 1},
      {"the back key closes the question", 0, game::_KEY_DIR_SOFT1, false, false, 0},
      {"right toggles the answer", 0, game::_KEY_DIR_RIGHT, false, true, 1},
      {"nothing pressed", 0, 0, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    b.var(21) = 200;
    b.open();
    // Mission 5 can be taken at rank 0, so no rank has to be set.
    b.cursor_to(5);
    b.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(b.app().genFlg, 1);
    // Placed after the question has opened, since opening it lights Yes.
    b.app().selAsk = c.ask;
    // One step is enough for every case: a tap moves the cursor to the answer and decides in the
    // same step, so a tap on No from Yes ends with selAsk at 1 and the question closed.
    b.step(c.key);
    EXPECT_EQ(b.app().genFlg, c.question_open ? 1 : 0);
    EXPECT_EQ(b.app().selAsk, c.want_ask);
    EXPECT_EQ(b.facility_over(), c.accepted);
    // Refusing leaves -1, the value the constructor set.
    EXPECT_EQ(b.var(sv::kMission), c.accepted ? 5 : -1);
    EXPECT_EQ(b.state(5), c.accepted ? 1 : 0);
  }
}

TEST(MissionBoard, AcceptingReplacesTheMissionInProgressAndEndsTheFacility) {
  Board b;
  b.var(21) = 200;
  // Mission 2 is under way with seven defeats, so a count carried over to the new mission would
  // show.
  b.var(sv::kMission) = 2;
  b.var(sv::kMissionDefeats) = 7;
  b.state(2) = 1;
  b.open();
  b.cursor_to(5);
  b.step(game::_KEY_DIR_SELECT);
  // The first select opened the question with Yes lit; this one accepts.
  b.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(b.var(sv::kMission), 5);
  EXPECT_EQ(b.var(sv::kMissionDefeats), 0);
  EXPECT_EQ(b.state(5), 1);
  EXPECT_EQ(b.state(2), 1) << "the earlier mission's state is the scripts' business";
  EXPECT_TRUE(b.facility_over());
  EXPECT_EQ(b.app().not_flip_cnt, 1);
}

TEST(MissionBoard, BackLeavesTheCounterWithoutTakingAMission) {
  Board b;
  b.var(21) = 200;
  b.open();
  const int decided = b.played(game::se::kDecide);
  b.step(game::_KEY_DIR_SOFT1);
  EXPECT_TRUE(b.facility_over());
  EXPECT_EQ(b.var(sv::kMission), -1);
  EXPECT_EQ(b.played(game::se::kDecide) - decided, 1);
  // In the hub the back key belongs to the hub.
  Board hub;
  // The constructor puts the game at the counter, so the hub case first clears both variables. Had
  // the board taken the back key, the state would read 1 as it does above.
  hub.var(sv::kFacilityState) = 0;
  hub.var(sv::kFacilityKind) = 0;
  hub.open(kHub);
  hub.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(hub.var(sv::kFacilityState), 0);
}

// Four rows are shown, `sta` to `sta` + 3. A mission outside them is brought in with its first row
// at max(0, mission - 3): 10 gives 7, 5 gives 2 and 2 gives 0. With `sta` 3 mission 5 is already
// among rows 3 to 6, so `sta` stays.
struct JumpCase {
  const char* what;
  int mark;  // clear mark
  int in_progress, idx, sta;
  int mode;
  int64_t key;
  int want_idx, want_sta;
  bool sound;
};

TEST(MissionBoard, TheJumpShowsTheMissionInProgress) {
  const JumpCase cases[] = {
      {"no mission in progress", 0, -1, 6, 3, kHub, game::_KEY_DIR_0, 6, 3, false},
      {"a value past the missions counts as none", 0, 25, 6, 3, kHub, game::_KEY_DIR_0, 6, 3, false},
      {"a mission past the list counts as none", 0, 19, 6, 3, kHub, game::_KEY_DIR_0, 6, 3, false},
      {"below the rows shown: it becomes the last row", 0, 10, 0, 0, kHub, game::_KEY_DIR_0, 10, 7, true},
      {"above the rows shown", 0, 5, 14, 12, kHub, game::_KEY_DIR_0, 5, 2, true},
      {"above, near the top: the list goes to the top", 0, 2, 14, 12, kHub, game::_KEY_DIR_0, 2, 0, true},
      {"already shown: the rows stay", 0, 5, 3, 3, kHub, game::_KEY_DIR_0, 5, 3, true},
      {"the hub's second button", 1, 19, 0, 0, kHub, kButton7, 19, 16, true},
      {"at the guild the first button jumps too", 0, 10, 0, 0, kGuild, game::_KEY_DIR_0, 10, 7, true},
      {"at the guild the hub's button is nothing", 0, 10, 0, 0, kGuild, kButton7, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b;
    // The mark has to be set before open(), which fixes the length of the list. Mission 19 lies
    // past the 18 rows without the mark and is the last row of 20 with it.
    b.var(sv::kClearMark) = static_cast<int16_t>(c.mark);
    b.var(sv::kMission) = static_cast<int16_t>(c.in_progress);
    b.open(c.mode);
    // Set after open(), so that the case decides where the cursor and the list stand when the key
    // arrives.
    b.app().itemIdx = c.idx;
    b.app().itemIdxSta = c.sta;
    const int decided = b.played(game::se::kDecide);
    b.step(c.key);
    EXPECT_EQ(b.app().itemIdx, c.want_idx);
    EXPECT_EQ(b.app().itemIdxSta, c.want_sta);
    // The sound goes with the jump, even when the rows do not move. A press that finds no mission
    // to jump to is silent.
    EXPECT_EQ(b.played(game::se::kDecide) - decided, c.sound ? 1 : 0);
  }
}

// The count is held at the target, so 99 defeats of 2 read " 2/ 2". Both numbers are padded to two
// places, which keeps the text at five characters for these values.
TEST(MissionBoard, ProgressReadsTwoPlacesEachAndDoneAsTheTarget) {
  const struct {
    int defeats, needed;
    const char* want;
  } cases[] = {{0, 10, " 0/10"}, {1, 10, " 1/10"}, {9, 10, " 9/10"}, {99, 2, " 2/ 2"}, {99, 10, "10/10"}};
  for (const auto& c : cases) EXPECT_EQ(game::mission_progress_text(c.defeats, c.needed), c.want);
}

// The jump button is the hub's, and only with something to jump between.
TEST(MissionBoard, TheJumpButtonIsDrawnInTheHubOnly) {
  for (const int mode : {kGuild, kHub}) {
    SCOPED_TRACE(mode);
    test::PatternRig r;
    game::mission_init(r.gs(), r.app(), mode);
    r.fresh();
    game::mission_draw(r.gs(), r.app(), mode);
    // The touch areas come from the drawing, so the point is looked up after it. What counts is
    // whether the jump button's slot answers there.
    const int slot = game::touch_posi_key_chk(r.gs(), 713 + 5, 424 + 5);
    EXPECT_EQ(slot == game::KEY_DIR_0, mode == kHub);
  }
}

// The pad button of key code 29 (the player's default assignment) gives
// what a tap on the jump button gives, in the step after a drawing that
// showed the button; at the guild counter it gives nothing.
TEST(MissionBoard, ThePadButtonStandsForTheJumpButtonOnlyWhileItIsDrawn) {
  // `drawn` and `want_idx` are separate because the button can answer without a jump: with no
  // mission in progress the pad still gives its bit, but the cursor stays on 0.
  const struct {
    const char* what;
    int mode, in_progress;
    bool drawn;
    int want_idx;
  } cases[] = {
      {"in the hub", kHub, 10, true, 10},
      {"in the hub with no mission in progress", kHub, -1, true, 0},
      {"at the guild counter", kGuild, 10, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::PatternRig r;
    auto& g = r.gs();
    auto& a = r.app();
    game::icade_btn_data_init(g, a);
    game::icade_joy_data_work_set(g);
    // Goes from the key code to the button it is assigned to, so the default assignment has to be
    // loaded by the two calls above.
    const int b = game::icade_key_code_idx_get(g, game::icade_key_code_tbl_idx_get(29));
    a.scr_hensu[sv::kMission] = static_cast<int16_t>(c.in_progress);
    game::mission_init(g, a, c.mode);
    // Clears the pad's actions before the drawing, so that what is read afterwards was put there
    // by this drawing.
    game::icase_joy_act_clr(g);
    r.fresh();
    game::mission_draw(g, a, c.mode);
    const int64_t pad = game::icase_joy_act_chk(g, b);
    EXPECT_EQ(pad, c.drawn ? kButton7 : 0);
    // The pad's bit is passed on as a key both pressed and held. It is 0 at the guild, where the
    // control then sees no key.
    a.joyTrg = a.joyCnt = pad;
    game::mission_ctrl(g, a, c.mode);
    EXPECT_EQ(a.itemIdx, c.want_idx);
    // The jump to mission 10 makes it the last of the four rows: 10 - 3 = 7.
    EXPECT_EQ(a.itemIdxSta, c.want_idx == 10 ? 7 : 0);
  }
}

// Over a field of two views, the board with its preview in 3D and the
// question stays within the seven camera layers.
TEST(MissionBoard, ADrawnStepStaysWithinTheSevenLayers) {
  for (const int mode : {kGuild, kHub}) {
    for (const bool asking : {false, true}) {
      SCOPED_TRACE(std::to_string(mode) + (asking ? " asking" : ""));
      test::PatternRig r;
      auto& a = r.app();
      a.scr_hensu[21] = 200;
      a.scr_hensu[sv::kMission] = 0;
      game::mission_init(r.gs(), a, mode);
      a.genCnt = 0;  // the model loaded
      // Opens the question directly, without a select step that would also run the control.
      a.genFlg = asking ? 1 : 0;
      r.fresh();
      auto& g = r.gs();
      test::expect_within_the_layers(g, [&] { game::mission_draw(g, a, mode); });
    }
  }
}

}  // namespace
