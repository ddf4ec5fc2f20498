// The combatants' screen moves step by step, the attack motion tables with
// their poses and the moment the blow lands, and the models put out of
// sight when a battle is left and back when it is taken up again.
#include "battle/scene/attack_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/rules/enemy_grid.h"
#include "graphics/model3d.h"
#include "state/save_map.h"
#include "support/headless_game.h"
#include "support/model_rig.h"

namespace {

// Two party members (characters 0 and 1) and two enemies, everyone
// standing still with no move, motion or pose change.
struct MoveRig : test::HeadlessGame {
  // All 11 slots are filled, not just the four in use, so a request that names another combatant
  // still finds a known centre.
  MoveRig() {
    auto& a = app();
    for (int i = 0; i < 6; ++i) a.scr_hensu[game::save_var::kPartyOrder + i] = -1;
    party(0, 0);
    party(1, 1);
    a.btl_ply_max = 2;
    a.btl_chr_max = 4;
    // Nobody is at the head of the queue. A strike needs its combatant there, so tests that expect
    // a blow put it in themselves.
    a.btl_act_que_tbl.fill(-1);
    for (size_t i = 0; i < 11; ++i) {
      // The centres are 200 apart: 100, 300, 500, 700 and so on. Moving combatant 0 onto combatant
      // 2 therefore means an offset of 400.
      a.btl_chr_cen_x[i] = static_cast<int16_t>(100 + 200 * i);
      a.btl_chr_cen_y[i] = 300;
      // The first field is the move's mode, and -1 there means that no move is running; the loops
      // below end on it.
      a.btl_chr_move_req_mode[i] = {-1, 0, 0, 0};
      a.btl_chr_req_mov_dat[i] = {-1, 0, 0};
      a.btl_chr_ptn_chg[i] = -1;
      a.btl_chr_ptn_chg_req[i] = -1;
    }
  }
  void party(int slot, int chr) {
    app().scr_hensu[game::save_var::kPartyOrder + slot] = static_cast<int16_t>(chr);
  }
  void frame() {
    // chr_move_set() raises this flag while something moves. It is lowered before each frame so
    // that it speaks for that frame only.
    app().chr_move_flg = false;
    game::chr_move_set(gs(), app());
  }
  // Offsets (x) of `idx` shown frame by frame while its move runs.
  std::vector<int> run_x(int idx) {
    std::vector<int> xs;
    // Ends when the move clears its mode. The limit of 60 frames stops a move that never finishes.
    for (int f = 0; f < 60 && app().btl_chr_move_req_mode[static_cast<size_t>(idx)][0] != -1; ++f) {
      frame();
      EXPECT_TRUE(app().chr_move_flg);
      xs.push_back(app().btl_chr_move_x[static_cast<size_t>(idx)]);
    }
    return xs;
  }
};

TEST(ScreenMove, StepsEquallyAndLandsExactlyOnItsTarget) {
  // In mode 0, x is a point on the screen: 112 less the centre 100 is an offset of 12. A mode m
  // above 0 measures from the centre of combatant m - 1, so 3 means combatant 2 and 1 means
  // combatant 0 itself. 12 / 5 is cut to 2, giving 0, 2, 4, 6, 8, and the last frame sets 12
  // outright instead of adding 2. A move of n steps shows n + 1 frames.
  const struct {
    const char* what;
    int start, x, mode, time, now_time, wait;
    std::vector<int> shown;
  } cases[] = {
      {"12 to the right in 5 steps", 0, 112, 0, 5, 0, 0, {0, 2, 4, 6, 8, 12}},
      {"12 to the left: the steps truncate toward zero", 0, 88, 0, 5, 0, 0, {0, -2, -4, -6, -8, -12}},
      {"from an offset, the step counted from the start", 40, 112, 0, 4, 0, 0, {40, 33, 26, 19, 12}},
      {"a wait holds the first step", 0, 112, 0, 3, 0, 2, {0, 0, 0, 4, 8, 12}},
      {"started at a later step", 0, 112, 0, 4, 2, 0, {6, 9, 12}},
      {"onto combatant 2's centre", 0, 0, 3, 5, 0, 0, {0, 80, 160, 240, 320, 400}},
      {"back home relative to itself", -30, 0, 1, 3, 0, 0, {-30, -20, -10, 0}},
      {"target where it stands: no change, still held", 0, 100, 0, 3, 0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    MoveRig r;
    r.app().btl_chr_move_x[0] = static_cast<int16_t>(c.start);
    game::chr_move_req(r.gs(), r.app(), 0, c.x, 0, c.mode, c.time, c.now_time, c.wait);
    EXPECT_EQ(r.run_x(0), c.shown) << c.what;
    EXPECT_EQ(r.app().btl_chr_move_x[0], c.shown.back()) << c.what << ": the offset stays";
    r.frame();
    EXPECT_FALSE(r.app().chr_move_flg) << c.what;
  }
}

TEST(ScreenMove, ARelativeTargetFollowsTheOtherCentreAndANewRequestReplacesTheRunningOne) {
  MoveRig r;
  auto& a = r.app();
  game::chr_move_req(r.gs(), a, 0, 0, -10, 3, 2, 0, 0);  // 10 above combatant 2's centre
  r.frame();
  // The centre moves while the move is under way. The target is worked out anew in each frame: x
  // becomes 700 - 100 = 600, and y becomes 200 - 10 - 300 = -110.
  a.btl_chr_cen_x[2] = 700;
  a.btl_chr_cen_y[2] = 200;
  r.frame();
  EXPECT_EQ(a.btl_chr_move_x[0], 300);  // 1 × (600 / 2)
  EXPECT_EQ(a.btl_chr_move_y[0], -55);  // 1 × (-110 / 2)
  r.frame();
  EXPECT_EQ(a.btl_chr_move_x[0], 600);
  EXPECT_EQ(a.btl_chr_move_y[0], -110);

  game::chr_move_req(r.gs(), a, 1, 50, 0, 0, 9, 0, 0);
  r.frame();
  r.frame();
  // The target 50 lies 250 left of centre 300, and -250 / 9 is cut to -27. The first frame shows
  // the start, the second one step.
  ASSERT_EQ(a.btl_chr_move_x[1], -27);
  game::chr_move_req(r.gs(), a, 1, 300, 0, 0, 2, 0, 0);  // home again, from where it stood
  // The new move starts from -27, not from 0: 27 / 2 is cut to 13, so it goes to -14 and then
  // exactly home.
  EXPECT_EQ(r.run_x(1), (std::vector<int>{-27, -14, 0}));
}

TEST(ScreenMove, ABadRequestNeverReadsOutsideTheCombatants) {
  MoveRig r;
  auto& a = r.app();
  game::chr_move_req(r.gs(), a, 11, 5, 5, 0, 3, 0, 0);
  game::chr_move_req(r.gs(), a, -1, 5, 5, 0, 3, 0, 0);
  game::chr_move_req(r.gs(), a, 0, 5, 5, 40, 0, 0, 0);  // no combatant 39, no steps
  EXPECT_EQ(r.run_x(0), (std::vector<int>{0, 0})) << "stands still for its one step";
}

// Frame by frame: the pose override after each frame, the offset, and the
// frame (1 = the first) in which each hit flag rose.
struct MotionRun {
  std::vector<std::pair<int, int>> poses;  // (pose, frames) in runs
  int last_x = 0;
  // The frame in which the flag was first seen up; 0 means never, -1 that it was up before the
  // first frame.
  int hit = 0, hit2 = 0;
  int frames = 0;
};

MotionRun run_motion(MoveRig& r, int idx) {
  auto& a = r.app();
  MotionRun m;
  // -1 also keeps the loop from recording a later frame, since it only fills in a value that is
  // still 0.
  if (a.atk_hit_draw_flg) m.hit = -1;  // raised by the request itself
  if (a.atk_hit_draw_flg2) m.hit2 = -1;
  for (int f = 1; f <= 60 && a.btl_chr_move_req_mode[static_cast<size_t>(idx)][0] != -1; ++f) {
    r.frame();
    m.frames = f;
    const int p = a.btl_chr_ptn_chg[static_cast<size_t>(idx)];
    // Equal poses in a row are merged, so two table entries with the same pose show up as one
    // longer run.
    if (m.poses.empty() || m.poses.back().first != p) {
      m.poses.emplace_back(p, 1);
    } else {
      ++m.poses.back().second;
    }
    if (a.atk_hit_draw_flg && m.hit == 0) m.hit = f;
    if (a.atk_hit_draw_flg2 && m.hit2 == 0) m.hit2 = f;
  }
  m.last_x = a.btl_chr_move_x[static_cast<size_t>(idx)];
  return m;
}

using Runs = std::vector<std::pair<int, int>>;

TEST(AttackMotion, RunsOntoTheTargetPlaysThePosesAndBringsTheBlow) {
  const struct {
    const char* what;
    int chr, table;
    bool actor;
    Runs poses;  // after the request's own pose, which shows first
    // A move of n steps takes n + 1 frames. Table 0 has 5, 3, 3, 6 and 9 steps, so 6 + 4 + 4 + 7 +
    // 10 = 31 frames; table 1 has three times 3 steps, 12 frames. The next entry's pose is already
    // set in the last frame of the move before it, so the first pose runs 5 frames, not 6, and the
    // fourth pose and the blow come in frame 14.
    int first_pose, hit, hit2, frames;
  } cases[] = {
      // Table 0: 5 steps onto the target, then poses held 3, 3, 6 and 9 steps.
      {"character 0 acting", 0, 0, true, {{12, 5}, {13, 4}, {14, 11}, {3, 10}, {-1, 1}}, 12, 14, 0, 31},
      {"character 2: a first strike with pose 13",
       2,
       0,
       true,
       {{12, 5}, {13, 4}, {14, 4}, {15, 7}, {12, 10}, {-1, 1}},
       12,
       14,
       6,
       31},
      {"a member joining never strikes",
       2,
       0,
       false,
       {{12, 5}, {13, 4}, {14, 4}, {15, 7}, {12, 10}, {-1, 1}},
       12,
       0,
       0,
       31},
      {"character 4", 4, 0, true, {{3, 5}, {13, 4}, {14, 4}, {15, 7}, {3, 10}, {-1, 1}}, 3, 14, 0, 31},
      {"character 6 takes character 0's poses",
       6,
       0,
       true,
       {{12, 5}, {13, 4}, {14, 11}, {3, 10}, {-1, 1}},
       12,
       14,
       0,
       31},
      // Table 1: the last three poses, 3 steps each, the blow with its second.
      {"table 1", 0, 1, true, {{14, 7}, {3, 4}, {-1, 1}}, 14, 4, 0, 12},
      {"table 1, character 2", 2, 1, true, {{14, 3}, {15, 4}, {12, 4}, {-1, 1}}, 14, 4, 0, 12},
  };
  for (const auto& c : cases) {
    MoveRig r;
    auto& a = r.app();
    r.party(0, c.chr);
    // Being at the head of the queue is what makes combatant 0 the one acting. Without it the
    // poses play just the same but no hit flag rises.
    if (c.actor) a.btl_act_que_tbl[0] = 0;
    game::chr_mov_req_tbl_sub(r.gs(), a, 0, c.table, 3, 0);  // onto combatant 2
    EXPECT_EQ(a.btl_chr_ptn_chg[0], c.first_pose) << c.what;
    EXPECT_EQ(a.btl_chr_ptn_chg_req[0], 0) << c.what;
    const MotionRun m = run_motion(r, 0);
    EXPECT_EQ(m.poses, c.poses) << c.what;
    EXPECT_EQ(m.hit, c.hit) << c.what;
    EXPECT_EQ(m.hit2, c.hit2) << c.what;
    EXPECT_EQ(m.frames, c.frames) << c.what;
    EXPECT_EQ(m.last_x, 400) << c.what << ": it stays at the target";
    EXPECT_EQ(a.btl_chr_ptn_chg_req[0], -1) << c.what;
    EXPECT_EQ(a.btl_chr_req_mov_dat[0][0], -1) << c.what << ": the table ended with its last move";
  }
}

TEST(AttackMotion, OnlyTheFirstEntryWaitsAndABadTableStartsNothing) {
  MoveRig r;
  auto& a = r.app();
  game::chr_mov_req_tbl_sub(r.gs(), a, 1, 1, 3, 4);
  const MotionRun m = run_motion(r, 1);
  // If each of the three entries waited, it would be 24 frames instead of 16.
  EXPECT_EQ(m.frames, 16) << "4 waiting frames, then 12";

  // The numbers just outside tables 0 and 1. Neither a move nor a pose may be left behind, or the
  // combatant would start moving without a table to follow.
  for (int table : {2, -1}) {
    MoveRig b;
    game::chr_mov_req_tbl_sub(b.gs(), b.app(), 0, table, 3, 0);
    EXPECT_EQ(b.app().btl_chr_req_mov_dat[0][0], -1) << table;
    EXPECT_EQ(b.app().btl_chr_move_req_mode[0][0], -1) << table;
    EXPECT_EQ(b.app().btl_chr_ptn_chg[0], -1) << table;
  }
  // An enemy has no attack poses: it moves and keeps its own pose.
  MoveRig e;
  game::chr_mov_req_tbl_sub(e.gs(), e.app(), 3, 0, 1, 0);
  EXPECT_EQ(e.app().btl_chr_ptn_chg[3], -1);
  EXPECT_EQ(run_motion(e, 3).frames, 31);
  // Mode 1 leads onto combatant 0's centre: 100 - 700 = -600.
  EXPECT_EQ(e.app().btl_chr_move_x[3], -600);
}

// ------------------------------------------------------- leaving the battle

constexpr float kEps = 1e-4f;

// Characters 0 and 3 in party slots 0 and 1 with their models, two enemies
// in cells 0 and 4 with monster models.
struct EndRig : test::ModelRig {
  EndRig() {
    party_models();
    model("mon/mon05", test::models::monster());
    party({0, 3});
    auto& a = app();
    a.btl_ply_max = 2;
    a.btl_chr_max = 4;
    for (int c : {0, 3}) game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
    game::fbx_data_read(gs(), 8, "mon/mon05");
    game::fbx_data_read(gs(), 9, "mon/mon05");
    // A visible combatant. With 0 here a party member counts as faded and is left where it is.
    for (size_t i = 0; i < 4; ++i) a.btl_chr_alpha[i] = 100;
    a.btl_chr_pos_dat[0] = {1, 0.5f, 2, 0, 90, 0};
    a.btl_chr_pos_dat[1] = {3, 0.5f, 4, 0, 45, 0};
    // The area numbers of enemies start at 9, so 9 and 13 are cells 0 and 4.
    a.btl_chr_area[2] = 9;
    a.btl_chr_area[3] = 13;
    // Only one enemy gets a depth offset, so leaving it out or giving it to the wrong one would
    // show.
    a.btl_chr_pos_ofsz[3] = 0.25f;
    a.monster_dat_tbl[0][1] = 1;
    a.monster_dat_tbl[1][1] = 1;
  }
  // The place an enemy's model should stand, `drop` lower.
  game::Vec3 enemy_home(int e, int cell, float drop) {
    // Asks for one axis at a time, 0 to 2 for x, y and z. The depth offset is added on top, as it
    // is not part of the cell's place.
    auto& a = app();
    return {game::emy_pos_get(gs(), a, e, cell, 0), game::emy_pos_get(gs(), a, e, cell, 1) - drop,
            game::emy_pos_get(gs(), a, e, cell, 2) + a.btl_chr_pos_ofsz[static_cast<size_t>(e)]};
  }
  // `slot` is the model's place and `idx` the combatant's. They differ: members use their
  // character number, so combatant 1 is in slot 3, and the enemies' models begin at slot 8. The
  // model and the noted position must agree, or later moves would start from the wrong spot.
  void expect_at(int slot, int idx, game::Vec3 p, const char* what) {
    EXPECT_NEAR(pos(slot).x, p.x, kEps) << what << " slot " << slot;
    EXPECT_NEAR(pos(slot).y, p.y, kEps) << what << " slot " << slot;
    EXPECT_NEAR(pos(slot).z, p.z, kEps) << what << " slot " << slot;
    const auto& d = app().btl_chr_def_trans[static_cast<size_t>(idx)];
    EXPECT_NEAR(d.x, p.x, kEps) << what << " combatant " << idx;
    EXPECT_NEAR(d.y, p.y, kEps) << what << " combatant " << idx;
    EXPECT_NEAR(d.z, p.z, kEps) << what << " combatant " << idx;
  }
};

TEST(EndOfBattleMotion, ModelsSinkOutOfSightAndComeBackToTheirBattlePlaces) {
  EndRig r;
  auto& a = r.app();
  a.btl_chr_hp[3] = 0;  // a fallen enemy goes too
  game::btl_end_fbx_mov(r.gs(), a);
  // Only the height changes: 0.5 - 60 = -59.5, for members and enemies alike.
  r.expect_at(0, 0, {1, -59.5f, 2}, "left");
  r.expect_at(3, 1, {3, -59.5f, 4}, "left");
  r.expect_at(8, 2, r.enemy_home(2, 0, 60), "left");
  r.expect_at(9, 3, r.enemy_home(3, 4, 60), "left");

  game::btl_end_fbx_mov_reset(r.gs(), a);
  r.expect_at(0, 0, {1, 0.5f, 2}, "taken up again");
  r.expect_at(3, 1, {3, 0.5f, 4}, "taken up again");
  r.expect_at(8, 2, r.enemy_home(2, 0, 0), "taken up again");
  r.expect_at(9, 3, r.enemy_home(3, 4, 0), "taken up again");
}

TEST(EndOfBattleMotion, AFadedMemberAndModellessEnemiesStayWhereTheyAre) {
  for (const bool reset : {false, true}) {
    EndRig r;
    auto& a = r.app();
    a.btl_chr_alpha[1] = 0;  // knocked out and faded
    // With this value the enemies count as having no models, although the rig has loaded some, so
    // neither call may touch them.
    a.btl_short_cut_num = 16;
    game::M_postTranslate2(r.gs(), 3, 7, 7, 7);
    game::M_postTranslate2(r.gs(), 8, 5, 5, 5);
    // The noted position of combatant 2 is set to 7 while its model stands at 5, so copying one
    // over the other would be noticed.
    a.btl_chr_def_trans[1] = a.btl_chr_def_trans[2] = {7, 7, 7};
    reset ? game::btl_end_fbx_mov_reset(r.gs(), a) : game::btl_end_fbx_mov(r.gs(), a);
    EXPECT_NEAR(r.pos(3).y, 7, kEps) << reset;
    EXPECT_NEAR(a.btl_chr_def_trans[1].y, 7, kEps) << reset;
    EXPECT_NEAR(r.pos(8).y, 5, kEps) << reset;
    EXPECT_NEAR(a.btl_chr_def_trans[2].y, 7, kEps) << reset;
    // Member 0 proves that the call did run. In the reset pass nothing was lowered before, yet it
    // ends at 0.5: the reset puts models at their battle place and does not just add 60.
    EXPECT_NEAR(r.pos(0).y, reset ? 0.5f : -59.5f, kEps) << reset;
  }
}

}  // namespace
