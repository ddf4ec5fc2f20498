// Building a battle: the phase chain up to the combatants, the party's
// places and whether the battle can be fled, the work reset between
// battles, the retry snapshot, and the entrance with its music.
#include "battle/battle_build.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/message_log.h"
#include "battle/motion_queues.h"
#include "data/battle_layout_tables.h"
#include "graphics/model3d.h"
#include "host/frame_host.h"
#include "host/host.h"
#include "state/save_map.h"
#include "support/model_rig.h"

namespace {

using test::ModelRig;
namespace sv = game::save_var;

constexpr float kEps = 1e-4f;

struct BuildRig : ModelRig {
  // Characters 0 and 3 fill party slots 0 and 1. Slot and character number differ for the second,
  // so code that mixes them up shows.
  BuildRig() {
    party_models();
    party({0, 3});
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void step() { game::btl_build_step(gs(), app()); }
  // The move requests queued: (combatant, time), in row order.
  std::vector<std::pair<int, int>> moves() {
    // A row whose first field is -1 is free, so only rows in use are returned, in the order they
    // stand in the queue.
    std::vector<std::pair<int, int>> v;
    for (const auto& row : app().btl_chr_trans_req) {
      if (row[0] != -1) v.emplace_back(row[0], row[1]);
    }
    return v;
  }
};

// The phases do not run in numeric order: 32, 49, 33, 52, 75, then 76. Each call to step() makes
// at most one move, and 75 holds for five calls before the sixth leaves it.
TEST(BattleBuild, ChainRunsFromTheFieldToTheCombatantsWithSixModelSteps) {
  BuildRig r;
  auto& a = r.app();
  a.gamPha = 32;
  r.gs().layer_zoom[1] = 1.5f;
  r.step();
  EXPECT_EQ(a.gamPha, 49);
  EXPECT_TRUE(r.gs().host.gsys.game_btl_flg);
  EXPECT_TRUE(a.map_op_del_flg);
  // The zoom of 1.5 is put aside before the layer is set to 1, so the old value is not lost.
  EXPECT_FLOAT_EQ(a.bk_layer_zoom, 1.5f);
  EXPECT_FLOAT_EQ(r.gs().layer_zoom[1], 1.0f);
  for (int want : {33, 52, 75}) {
    r.step();
    EXPECT_EQ(a.gamPha, want);
  }
  for (int s = 1; s <= 5; ++s) {
    r.step();
    EXPECT_EQ(a.gamPha, 75) << "step " << s;
  }
  r.step();
  EXPECT_EQ(a.gamPha, 76);
  EXPECT_EQ(a.ply_fbx_load_idx, 0);
  EXPECT_NE(game::model_object(r.gs(), 3), 0u);  // party slot 1's model is loaded

  // Other phases are not the build's.
  for (int other : {76, 34, 13}) {
    // The step must leave a phase it does not own untouched, including 76, the one it hands over
    // to.
    a.gamPha = other;
    r.step();
    EXPECT_EQ(a.gamPha, other);
  }
}

TEST(BattleBuild, SnapshotCopiesTheSaveArraysAndClearsTheRetry) {
  BuildRig r;
  auto& a = r.app();
  // Values near the ends of the arrays and away from their defaults, so a copy that stops short or
  // does not happen is noticed.
  a.scr_flg[1999] = 7;
  a.scr_hensu[1500] = -1234;
  a.scr_btl_field = 6;
  a.btl_retry_flg = 1;
  a.gamPha = 32;
  r.step();
  EXPECT_EQ(a.mem_flg_btl, a.scr_flg);
  EXPECT_EQ(a.mem_hensu_btl, a.scr_hensu);
  EXPECT_EQ(a.mem_hensu_btl[1500], -1234);
  EXPECT_EQ(a.mem_scr_btl_field, 6);
  EXPECT_EQ(a.btl_retry_flg, 0);
}

TEST(BattleBuild, PartyStandsAtTheAreaOfItsCellAndBadCellsOrMembersNeverCrash) {
  BuildRig r;
  r.party({0, 3, 12, 5});  // slot 2 holds no character
  // The place is looked up by character number, not by party slot. The cases here and in the next
  // test fit lane = cell / 3, rank = cell % 3 and area = rank * 3 + lane: cell 1 gives 1 * 3 + 0 =
  // 3, cell 8 gives 2 * 3 + 2 = 8.
  r.var(sv::kGridPlace + 0) = 1;   // rank 1, lane 0: area 3
  r.var(sv::kGridPlace + 3) = 8;   // area 8
  r.var(sv::kGridPlace + 5) = 40;  // no cell
  auto& a = r.app();
  // The nines are a marker: they survive only if the build skips a slot that holds no valid
  // character.
  a.btl_chr_pos_dat[2] = {9, 9, 9, 9, 9, 9};
  a.gamPha = 52;
  r.step();
  EXPECT_EQ(a.gamPha, 75);
  EXPECT_EQ(a.btl_chr_pos_dat[0], game::btl_chr_pos_dat_sub[3]);
  EXPECT_EQ(a.btl_chr_pos_dat[1], game::btl_chr_pos_dat_sub[8]);
  EXPECT_EQ(a.btl_chr_pos_dat[2][0], 9.0f);  // nobody there: left alone
  EXPECT_EQ(a.btl_chr_pos_dat[3], game::btl_chr_pos_dat_sub[0]);  // the first area nobody takes
  EXPECT_EQ(a.keep_chr_narabi[2], -1);
  EXPECT_EQ(a.keep_chr_narabi[3], 5);
}

// Unlike the member with a bad cell in the test above, the sixth gets no free area as a fallback:
// with cell 40 its entry stays as it was.
TEST(BattleBuild, TheSixthMemberTakesThePlaceOfItsOwnCellOrNone) {
  for (const int cell : {7, 40}) {
    BuildRig r;
    r.party({0, 1, 2, 3, 4, 6});
    // Cells 0-4 take areas 0, 3, 6, 1 and 4, so area 5 is free for cell 7 and no member competes
    // for it.
    for (int c = 0; c < 5; ++c) r.var(sv::kGridPlace + c) = static_cast<int16_t>(c);
    r.var(sv::kGridPlace + 6) = static_cast<int16_t>(cell);
    auto& a = r.app();
    a.btl_chr_pos_dat[5] = {9, 9, 9, 9, 9, 9};
    a.gamPha = 52;
    r.step();
    if (cell == 7) {
      EXPECT_EQ(a.btl_chr_pos_dat[5], game::btl_chr_pos_dat_sub[5]) << "rank 1, lane 2: area 5";
    } else {
      EXPECT_EQ(a.btl_chr_pos_dat[5][0], 9.0f) << "a cell that is none: no place";
    }
  }
}

// Both values must match: state 2 or 3 together with kind 0 or 2 bars fleeing. State 0 with kind 0
// can be fled, so the kind alone decides nothing.
TEST(BattleBuild, OnlyScriptBattlesOfKindZeroOrTwoCannotBeFled) {
  const struct {
    int state, kind;
    bool esc;
  } cases[] = {
      {0, 0, true},   // a random encounter
      {2, 0, false}, {3, 2, false}, {2, 5, true}, {2, 1, true},
  };
  for (const auto& c : cases) {
    BuildRig r;
    r.var(sv::kFacilityState) = static_cast<int16_t>(c.state);
    r.var(sv::kFacilityKind) = static_cast<int16_t>(c.kind);
    r.app().gamPha = 52;
    r.step();
    EXPECT_EQ(r.app().btl_esc_flg, c.esc) << c.state << "/" << c.kind;
  }
}

TEST(BattleBuild, WorkResetLeavesNothingOfTheLastBattle) {
  for (int retry : {0, 1}) {
    BuildRig r;
    auto& a = r.app();
    // btl_init is called directly below with this flag set by hand, because the step from phase 32
    // clears it.
    a.btl_retry_flg = static_cast<int8_t>(retry);
    a.btl_chr_max = 4;
    a.btl_ply_max = 2;
    a.btl_chr_hp[3] = 500;
    a.btl_chr_flg[1] = 0x80000;
    a.btl_chr_flg2[4] = 0x400000;
    a.btl_chr_str_keep[2] = 300;
    a.btl_chr_col[5] = {1, 0.1f, 0.1f};
    a.area_emy_idx_tbl[4] = 3;
    a.req_dam_tbl[7] = {2, 1, 20, 5, 0, 0, 5, 1, 0};
    a.btl_chr_alpha_req[3] = {2, 50, 5, 0, 0};
    a.btl_chr_trans_req[0][0] = 1;
    a.btl_get_exp = 900;
    a.battle_end_flg = true;
    a.sensei_flg = true;
    a.takara_item_idx_kp = {434, 12, -1, -1, -1, -1};
    game::btl_msg_log_set(r.gs(), a, "old", "", 20);
    game::btl_init(r.gs(), a);
    EXPECT_EQ(a.btl_chr_max, 0);
    EXPECT_EQ(a.btl_chr_hp[3], 0);
    EXPECT_EQ(a.btl_chr_flg[1], 0);
    EXPECT_EQ(a.btl_chr_flg2[4], 0);
    EXPECT_EQ(a.btl_chr_str[2], 0);
    EXPECT_EQ(a.btl_chr_ptn[0], -1);
    EXPECT_FLOAT_EQ(a.btl_chr_col[5][1], 1.0f);
    // Not all work goes back to 0. Numbers and request rows use -1 for none, since 0 is a valid
    // combatant or index, and colours go back to 1.
    EXPECT_EQ(a.area_emy_idx_tbl[4], -1);
    EXPECT_EQ(a.req_dam_tbl[7][0], -1);
    EXPECT_EQ(a.req_dam_tbl[7][2], 0);
    EXPECT_EQ(a.btl_chr_alpha_req[3][0], -1);
    EXPECT_EQ(a.btl_chr_trans_req[0][0], -1);
    EXPECT_EQ(a.btl_get_exp, 0);
    EXPECT_FALSE(a.battle_end_flg);
    EXPECT_TRUE(a.btl_msg_log_tbl.empty());
    EXPECT_EQ(a.btl_msg_log_time, 0);
    EXPECT_EQ(a.btl_act_stn_time, 1);
    EXPECT_TRUE(a.battle_flg);
    // The party order is rebuilt by the reset, not just cleared: slot 1 holds character 3 again.
    EXPECT_EQ(a.keep_chr_narabi[1], 3);
    // A retry replays its opening and its boxes; a box of points is emptied.
    EXPECT_EQ(a.sensei_flg, retry != 0) << retry;
    // On a retry the entry 434 becomes 0 while 12 is kept; without one both become -1.
    EXPECT_EQ(a.takara_item_idx_kp[0], retry != 0 ? 0 : -1) << retry;
    EXPECT_EQ(a.takara_item_idx_kp[1], retry != 0 ? 12 : -1) << retry;
  }
}

// Two party members (characters 0 and 3) and two enemies with models at
// their places, as the combatants stand when phase 77 begins.
struct EntranceRig : BuildRig {
  EntranceRig() {
    model("mon/mon05", test::models::monster());
    auto& a = app();
    a.btl_ply_max = 2;
    a.btl_emy_max = 2;
    a.btl_chr_max = 4;
    // A party member's model slot is its character number, and the enemies' slots start at 8.
    // Combatants 0-3 therefore use model slots 0, 3, 8 and 9, and the two numberings must not be
    // mixed.
    for (int c : {0, 3}) game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
    for (int s : {8, 9}) game::fbx_data_read(gs(), s, "mon/mon05");
    const game::Vec3 homes[] = {{-2, 0, 1}, {-3, 0, 2}, {2, 0, 1}, {3, 0, 2}};
    const int slots[] = {0, 3, 8, 9};
    for (int i = 0; i < 4; ++i) {
      game::M_postTranslate2(gs(), slots[i], homes[i].x, homes[i].y, homes[i].z);
      a.btl_chr_scale[static_cast<size_t>(i)] = {1.5f, 1.5f, 1.5f};
    }
    a.btl_emy_no = {21, 5, 0, 0, 0, 0};
    // Frees every row, so that moves() returns only what the entrance queues.
    for (auto& row : a.btl_chr_trans_req) row.fill(-1);
    gs().shared_data->bgm_no = 7;  // the field's music
    a.gamPha = 77;
  }
};

TEST(BattleBuild, EntranceSlidesEveryoneInAndPlaysTheBattlesMusic) {
  using Moves = std::vector<std::pair<int, int>>;
  const struct {
    const char* what;
    int battle, short_cut;
    Moves want;
    int bgm;
  } cases[] = {
      {"an encounter", 5, 0, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}, 2},
      {"a boss", 120, 0, {{0, 8}, {1, 8}, {2, 8}, {3, 8}}, 3},
      {"battle 150: the party stands", 150, 0, {{2, 100}, {3, 100}}, 4},
      {"battle 160", 160, 0, {{2, 100}, {3, 100}}, 4},
      {"a shortcut win", 5, 16, {}, 2},
  };
  for (const auto& c : cases) {
    EntranceRig r;
    auto& a = r.app();
    r.var(sv::kFacilityParam) = static_cast<int16_t>(c.battle);
    a.btl_short_cut_num = c.short_cut;
    r.step();
    EXPECT_EQ(a.gamPha, 34) << c.what;
    EXPECT_EQ(r.moves(), c.want) << c.what;
    // The wait equals the time of the queued moves, 8 or 100, and is 0 when a shortcut win queues
    // none, so nothing is waited for.
    EXPECT_EQ(a.btl_start_mov_wait, c.want.empty() ? 0 : c.want[0].second) << c.what;
    EXPECT_EQ(a.keep_bgm_no, c.bgm) << c.what;
    // The field's music number is saved apart from the battle's own, in keep_bgm_no, so both are
    // known afterwards.
    EXPECT_EQ(a.bk_bgm2, 7) << c.what;
    EXPECT_TRUE(a.btl_start_mov) << c.what;
    EXPECT_EQ(r.gs().cam_shake_flg, c.battle == 150 || c.battle == 160) << c.what;
  }
}

TEST(BattleBuild, EntranceStartsOffsideAndMovesBackHome) {
  EntranceRig r;
  auto& a = r.app();
  r.var(sv::kFacilityParam) = 5;
  r.step();
  // Everyone starts 5 units outside their place: the party at -2 - 5 = -7, the enemies at 2 + 5 =
  // 7 and 3 + 5 = 8.
  EXPECT_NEAR(r.pos(0).x, -7, kEps);  // party from the left
  EXPECT_NEAR(r.pos(8).x, 7, kEps);   // enemies from the right
  EXPECT_NEAR(r.pos(9).x, 8, kEps);
  EXPECT_NEAR(a.btl_chr_def_trans[2].x, 2, kEps);
  EXPECT_NEAR(a.btl_chr_trans_reqf[0][0].x, -2, kEps);  // rows in combatant order
  // The target is the home position, and the row is the combatant's number: row 3 belongs to the
  // enemy in model slot 9.
  EXPECT_NEAR(a.btl_chr_trans_reqf[3][0].x, 3, kEps);
  // Monster 21 faces away in its model: turned and mirrored.
  EXPECT_NEAR(a.btl_chr_scale[2][2], -1.5f, kEps);
  // The stored scale and the model's must change together. The second enemy, monster 5, keeps 1.5.
  EXPECT_NEAR(r.scene().local_scale(r.obj(8)).z, -1.5f, kEps);
  EXPECT_NEAR(a.btl_chr_scale[3][2], 1.5f, kEps);
  // The motions run from here.
  for (int s = 0; s < 10; ++s) game::btl_chr_trans_req_chk(r.gs(), a);
  // Ten steps for a move of 8: everyone must be exactly at home and not have moved past it.
  EXPECT_NEAR(r.pos(8).x, 2, kEps);
  EXPECT_NEAR(r.pos(0).x, -2, kEps);
}

}  // namespace
