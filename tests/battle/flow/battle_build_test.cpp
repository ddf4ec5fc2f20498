// Building a battle: the phase chain up to the combatants, the party's
// places and whether the battle can be fled, the work reset between
// battles, the retry snapshot, and the entrance with its music.
#include "battle/flow/battle_build.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/host.h"
#include "battle/battle_work.h"
#include "battle/rules/message_log.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/battle_layout_tables.h"
#include "graphics/model3d.h"
#include "host/frame_host.h"
#include "state/save_map.h"
#include "support/dirty_record.h"
#include "support/model_rig.h"

namespace {

using test::ModelRig;
namespace sv = game::save_var;
namespace pha = game::pha;

// Positions and scales go through float arithmetic on their way, so they are compared within this
// absolute tolerance; table rows and marker values such as 9.0f are copied or left alone and are
// compared exactly.
constexpr float kEps = 1e-4f;

// The party is deliberately uneven: character 3 stands in slot 1, so code that takes a slot for a
// character number gives a different result for the second member.
struct BuildRig : ModelRig {
  BuildRig() {
    party_models();
    party({0, 3});
  }
  // Returns a reference, so a test can assign a script variable directly. The cast only changes
  // the index type: a negative n would become a huge index.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void step() { game::btl_build_step(gs(), app()); }
  // The move requests queued: (combatant, time), in row order.
  std::vector<std::pair<int, int>> moves() {
    // A row whose first entry is -1 is free. Free rows are skipped rather than ending the scan, so
    // a request that lies behind a gap is still reported.
    std::vector<std::pair<int, int>> v;
    for (const auto& row : app().btl_chr_trans_req) {
      if (row[0] != -1) v.emplace_back(row[0], row[1]);
    }
    return v;
  }
};

TEST(BattleBuild, ChainRunsFromTheFieldToTheCombatantsWithSixModelSteps) {
  BuildRig r;
  auto& a = r.app();
  a.gamPha = pha::kBattleBuild;
  // The zoom starts away from 1 so that both halves of the hand-over show: the old 1.5 must land
  // in bk_layer_zoom and the layer itself must go back to 1.0.
  r.gs().layer_zoom[1] = 1.5f;
  r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleImages);
  EXPECT_TRUE(r.gs().host.gsys.game_btl_flg);
  EXPECT_TRUE(a.map_op_del_flg);
  EXPECT_FLOAT_EQ(a.bk_layer_zoom, 1.5f);
  EXPECT_FLOAT_EQ(r.gs().layer_zoom[1], 1.0f);
  // One call of the build moves the chain on by one phase here; no phase may be skipped or need a
  // second step until the model loading is reached.
  for (int want : {33, 52, 75}) {
    r.step();
    EXPECT_EQ(a.gamPha, want);
  }
  // The model phase is the one that takes several steps. Five calls leave the phase as it is and
  // the sixth moves on to the combatants, by which time the load index reads 0 again.
  for (int s = 1; s <= 5; ++s) {
    r.step();
    EXPECT_EQ(a.gamPha, pha::kBattleCharSet) << "step " << s;
  }
  r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleCombatants);
  EXPECT_EQ(a.ply_fbx_load_idx, 0);
  EXPECT_NE(game::model_object(r.gs(), 3), 0u);  // party slot 1's model is loaded

  // Other phases are not the build's.
  for (int other : {76, 34, 13}) {
    a.gamPha = other;
    r.step();
    EXPECT_EQ(a.gamPha, other);
  }
}

TEST(BattleBuild, SnapshotCopiesTheSaveArraysAndClearsTheRetry) {
  BuildRig r;
  auto& a = r.app();
  // High indices are used on purpose: a copy that stopped short of entry 1999 of the flags or
  // entry 1500 of the variables would fail the comparison below.
  a.scr_flg[1999] = 7;
  a.scr_hensu[1500] = -1234;
  a.scr_btl_field = 6;
  a.btl_retry_flg = 1;
  a.gamPha = pha::kBattleBuild;
  r.step();
  // The whole-array comparisons alone would also pass if both sides had been wiped, so one
  // variable is then checked for its own value, -1234.
  EXPECT_EQ(a.mem_flg_btl, a.scr_flg);
  EXPECT_EQ(a.mem_hensu_btl, a.scr_hensu);
  EXPECT_EQ(a.mem_hensu_btl[1500], -1234);
  EXPECT_EQ(a.mem_scr_btl_field, 6);
  EXPECT_EQ(a.btl_retry_flg, 0);
}

// A cell counts down the ranks first and an area along the lanes first: cell = lane * 3 + rank,
// area = rank * 3 + lane. Cell 1 is lane 0, rank 1, so area 3; cell 8 is lane 2, rank 2, so area
// 8. The grid variables are indexed by character number, the places by party slot.
TEST(BattleBuild, PartyStandsAtTheAreaOfItsCellAndBadCellsOrMembersNeverCrash) {
  BuildRig r;
  r.party({0, 3, 12, 5});          // slot 2 holds no character
  r.var(sv::kGridPlace + 0) = 1;   // rank 1, lane 0: area 3
  r.var(sv::kGridPlace + 3) = 8;   // area 8
  r.var(sv::kGridPlace + 5) = 40;  // no cell
  auto& a = r.app();
  // The nines are a marker: slot 2 holds the number 12, which is no character, and its row must
  // come out of the reset untouched.
  a.btl_chr_pos_dat[2] = {9, 9, 9, 9, 9, 9};
  a.gamPha = pha::kBattleReset;
  // This one step does the placing. Areas 3 and 8 are taken by the members with real cells, so
  // character 5, whose cell 40 does not exist, falls back to area 0.
  r.step();
  EXPECT_EQ(a.gamPha, pha::kBattleCharSet);
  EXPECT_EQ(a.btl_chr_pos_dat[0], game::btl_chr_pos_dat_sub[3]);
  EXPECT_EQ(a.btl_chr_pos_dat[1], game::btl_chr_pos_dat_sub[8]);
  EXPECT_EQ(a.btl_chr_pos_dat[2][0], 9.0f);                       // nobody there: left alone
  EXPECT_EQ(a.btl_chr_pos_dat[3], game::btl_chr_pos_dat_sub[0]);  // the first area nobody takes
  // The order kept for the party marks the bad slot with -1 but does not close the gap: character
  // 5 stays at index 3.
  EXPECT_EQ(a.keep_chr_narabi[2], -1);
  EXPECT_EQ(a.keep_chr_narabi[3], 5);
}

// The sixth member follows a different rule from the first five when its cell is bad: it gets no
// place at all, where the test above gives slot 3 the first free area.
TEST(BattleBuild, TheSixthMemberTakesThePlaceOfItsOwnCellOrNone) {
  for (const int cell : {7, 40}) {
    BuildRig r;
    r.party({0, 1, 2, 3, 4, 6});
    // Characters 0 to 4 on cells 0 to 4 take areas 0, 3, 6, 1 and 4. Area 5 therefore stays free
    // for cell 7, which is lane 2, rank 1: 1 * 3 + 2 = 5.
    for (int c = 0; c < 5; ++c) r.var(sv::kGridPlace + c) = static_cast<int16_t>(c);
    // The sixth member is character 6 in slot 5, so its cell is read at offset 6 while its place
    // is written to row 5.
    r.var(sv::kGridPlace + 6) = static_cast<int16_t>(cell);
    auto& a = r.app();
    a.btl_chr_pos_dat[5] = {9, 9, 9, 9, 9, 9};
    a.gamPha = pha::kBattleReset;
    r.step();
    if (cell == 7) {
      EXPECT_EQ(a.btl_chr_pos_dat[5], game::btl_chr_pos_dat_sub[5]) << "rank 1, lane 2: area 5";
    } else {
      EXPECT_EQ(a.btl_chr_pos_dat[5][0], 9.0f) << "a cell that is none: no place";
    }
  }
}

// Both variables have to agree before fleeing is barred: the state must be other than 0 and the
// kind 0 or 2. State 0 with kind 0 can be fled, which shows that the kind alone does not decide,
// and state 2 with kind 5 can be fled too.
TEST(BattleBuild, OnlyScriptBattlesOfKindZeroOrTwoCannotBeFled) {
  const struct {
    int state, kind;
    bool esc;
  } cases[] = {
      {0, 0, true},  // a random encounter
      {2, 0, false}, {3, 2, false}, {2, 5, true}, {2, 1, true},
  };
  for (const auto& c : cases) {
    // A new rig for each case keeps the flag of one case from being carried into the next.
    BuildRig r;
    r.var(sv::kFacilityState) = static_cast<int16_t>(c.state);
    r.var(sv::kFacilityKind) = static_cast<int16_t>(c.kind);
    r.app().gamPha = pha::kBattleReset;
    r.step();
    EXPECT_EQ(r.app().btl_esc_flg, c.esc) << c.state << "/" << c.kind;
  }
}

TEST(BattleBuild, WorkResetLeavesNothingOfTheLastBattle) {
  for (int retry : {0, 1}) {
    BuildRig r;
    auto& a = r.app();
    // The flag has to be in place before btl_init runs, because the reset reads it to choose
    // between keeping and dropping the opening flag and the boxes.
    a.btl_retry_flg = static_cast<int8_t>(retry);
    a.btl_chr_max = 4;
    a.btl_ply_max = 2;
    a.btl_chr_hp[3] = 500;
    a.btl_chr_flg[1] = 0x80000;
    a.btl_chr_flg2[4] = 0x400000;
    a.btl_chr_str_keep[2] = 300;
    a.btl_chr_col[5] = {1, 0.1f, 0.1f};
    a.area_emy_idx_tbl[4] = 3;
    // Row 7 is filled past its first entry so that a reset which merely marks the row as free is
    // not enough: entry 0 must become -1 and the amount behind it 0.
    a.req_dam_tbl[7] = {2, 1, 20, 5, 0, 0, 5, 1, 0};
    a.btl_chr_alpha_req[3] = {2, 50, 5, 0, 0};
    a.btl_chr_trans_req[0][0] = 1;
    a.btl_get_exp = 900;
    a.battle_end_flg = true;
    a.sensei_flg = true;
    // One value of each sort: on a retry 434 becomes 0 while 12 is kept, and in a new battle both
    // become -1 like the rest of the row.
    a.takara_item_idx_kp = {434, 12, -1, -1, -1, -1};
    game::btl_msg_log_set(r.gs(), a, "old", "", 20);
    // The reset is called directly instead of through the phase chain, since the chain's first
    // step clears btl_retry_flg and the retry half of this test would then never be seen.
    game::btl_init(r.gs(), a);
    EXPECT_EQ(a.btl_chr_max, 0);
    EXPECT_EQ(a.btl_chr_hp[3], 0);
    EXPECT_EQ(a.btl_chr_flg[1], 0);
    EXPECT_EQ(a.btl_chr_flg2[4], 0);
    EXPECT_EQ(a.btl_chr_str[2], 0);
    EXPECT_EQ(a.btl_chr_ptn[0], -1);
    EXPECT_FLOAT_EQ(a.btl_chr_col[5][1], 1.0f);
    EXPECT_EQ(a.area_emy_idx_tbl[4], -1);
    EXPECT_EQ(a.req_dam_tbl[7][0], -1);
    EXPECT_EQ(a.req_dam_tbl[7][2], 0);
    EXPECT_EQ(a.btl_chr_alpha_req[3][0], -1);
    EXPECT_EQ(a.btl_chr_trans_req[0][0], -1);
    EXPECT_EQ(a.btl_get_exp, 0);
    EXPECT_FALSE(a.battle_end_flg);
    EXPECT_TRUE(a.btl_msg_log_tbl.empty());
    EXPECT_EQ(a.btl_msg_log_time, 0);
    // This timer is one of the fields that do not start at 0, so clearing the whole record to zero
    // would not be a correct reset. The pattern number of -1 above is another.
    EXPECT_EQ(a.btl_act_stn_time, 1);
    EXPECT_TRUE(a.battle_flg);
    // The reset also rebuilds the party order from the save: slot 1 must name character 3 although
    // nothing here wrote that entry.
    EXPECT_EQ(a.keep_chr_narabi[1], 3);
    // A retry replays its opening and its boxes; a box of points is emptied.
    EXPECT_EQ(a.sensei_flg, retry != 0) << retry;
    EXPECT_EQ(a.takara_item_idx_kp[0], retry != 0 ? 0 : -1) << retry;
    EXPECT_EQ(a.takara_item_idx_kp[1], retry != 0 ? 12 : -1) << retry;
  }
}

// A battle-wide field as the last battle may have left it, and as the next
// battle must find it.
struct LeftOver {
  std::string name;
  // The two functions hide the type of the field and the part of the record that owns it, so that
  // flags, counters, handles and arrays fit into one table.
  std::function<void(game::GameLib&)> dirty;
  std::function<bool(const game::GameLib&)> clean;
};

// `field` may name a member of any part of the record.
template <class Part, class T, class V>
LeftOver scalar(const char* name, T Part::*field, V left, V fresh) {
  // The values are cast to the field's own type, which lets plain numbers in the table serve
  // narrow integers and floats. The capture is by value because the lambdas outlive this call.
  return {name, [=](game::GameLib& a) { a.*field = static_cast<T>(left); },
          [=](const game::GameLib& a) { return a.*field == static_cast<T>(fresh); }};
}

// Entry `i` of an array field (every entry of the array is checked clean).
template <class Part, class A, class V>
LeftOver entry(const char* name, A Part::*field, size_t i, V left, V fresh) {
  using T = typename A::value_type;
  // The prefix is made a std::string first, because two C strings cannot be joined with a plus
  // sign.
  return {name + std::string("[") + std::to_string(i) + "]",
          [=](game::GameLib& a) { (a.*field)[i] = static_cast<T>(left); },
          [=](const game::GameLib& a) {
            // One entry is dirtied but the whole array is examined, so this suits only arrays
            // whose entries share a single starting value. Entry 1 of tokkou_exec_idx is set to 4,
            // and afterwards each entry must be -1.
            for (const auto& v : a.*field)
              if (v != static_cast<T>(fresh)) return false;
            return true;
          }};
}

// The fields are tried one at a time and not together, so a failure names the field that survived.
// To cover a new field, add a row with a left-over value that differs from its starting value.
TEST(BattleBuild, EveryBattleWideFieldTheLastBattleLeftIsResetForTheNext) {
  using G = game::GameLib;
  const std::vector<LeftOver> fields = {
      // What items, skills and weapons switch on for the rest of a battle.
      scalar("heal_chansel_flg", &G::heal_chansel_flg, true, false),
      scalar("death_dam_req_flg", &G::death_dam_req_flg, true, false),
      scalar("btl_exp_up_flg", &G::btl_exp_up_flg, true, false),
      scalar("btl_gold_up_flg", &G::btl_gold_up_flg, true, false),
      scalar("btl_sp_up_flg", &G::btl_sp_up_flg, true, false),
      scalar("emy_escape_off", &G::emy_escape_off, true, false),
      scalar("rare_percentage_up", &G::rare_percentage_up, 30, 0),
      scalar("btl_toppa_klv", &G::btl_toppa_klv, 2, 0),
      scalar("hoshoku_flg", &G::hoshoku_flg, true, false),
      // The enemies' marks.
      entry("kibako_open_chr_flg", &G::kibako_open_chr_flg, 2, true, false),
      entry("kibako_open_chr_flg", &G::kibako_open_chr_flg, 5, true, false),
      entry("tokkou_exec_idx", &G::tokkou_exec_idx, 1, 4, -1),
      // An action the last battle ended in.
      scalar("action_two_flg", &G::action_two_flg, true, false),
      scalar("attack_hit_flg", &G::attack_hit_flg, true, false),
      scalar("ev_atk_flg", &G::ev_atk_flg, true, false),
      scalar("Attack_Target", &G::Attack_Target, 7, 0),
      scalar("keep_Target", &G::keep_Target, 7, 0),
      scalar("renkei_chr_idx", &G::renkei_chr_idx, 3, 0),
      scalar("act_chr_idx", &G::act_chr_idx, 3, 0),
      scalar("area_check", &G::area_check, 2, 0),
      scalar("skl_fast_area", &G::skl_fast_area, 12, 0),
      scalar("tag_cur_pos_max", &G::tag_cur_pos_max, 5, 0),
      scalar("startbtlaniTime", &G::startbtlaniTime, 40, 0),
      scalar("atk_btl_wait", &G::atk_btl_wait, 9, 0),
      scalar("back_cnt", &G::back_cnt, 9, 0),
      scalar("dam_draw_position", &G::dam_draw_position, 5, 0),
      scalar("dam_req_idx_max_kp", &G::dam_req_idx_max_kp, 12, 0),
      scalar("snd_set_idx_max", &G::snd_set_idx_max, 12, 0),
      scalar("skl_combo_draw_num_max", &G::skl_combo_draw_num_max, 12, 0),
      scalar("keep_skl_no", &G::keep_skl_no, 121, 0),
      scalar("keep_tuigeki_idx", &G::keep_tuigeki_idx, 3, 0),
      scalar("stan_moji_draw_flg", &G::stan_moji_draw_flg, true, false),
      scalar("ncall_flg", &G::ncall_flg, true, false),
      scalar("skill_eisyou_flg", &G::skill_eisyou_flg, true, false),
      scalar("repeat_flg", &G::repeat_flg, true, false),
      scalar("repeat_end_flg", &G::repeat_end_flg, true, false),
      scalar("repeat_cancel_flg", &G::repeat_cancel_flg, true, false),
      scalar("auto_lock_flg", &G::auto_lock_flg, true, false),
      scalar("now_act_ply_obj", &G::now_act_ply_obj, game::SceneHandle{9}, game::kNoSceneObject),
      scalar("chr_del_flg", &G::chr_del_flg, 1, 0),
      scalar("turn_wait_mov_cnt", &G::turn_wait_mov_cnt, 4, 0),
      scalar("ren_efe_req_flg", &G::ren_efe_req_flg, true, false),
      // Battle events, the chart and the result screen.
      scalar("speak_tbl_idx", &G::speak_tbl_idx, 6, 0),
      scalar("keep_ev_no", &G::keep_ev_no, 6, 0),
      scalar("keep_ev_chr", &G::keep_ev_chr, 6, 0),
      scalar("kepp_btl_pha", &G::kepp_btl_pha, 4, 0),
      scalar("btl_chart_draw_cnt", &G::btl_chart_draw_cnt, 3, 0),
      scalar("win_ani_wait", &G::win_ani_wait, 1, 0),
      scalar("win_ret_ani_flg", &G::win_ret_ani_flg, true, false),
      scalar("keep_get_sp", &G::keep_get_sp, 40, 0),
      scalar("loop_exp_point", &G::loop_exp_point, 40, 0),
      scalar("get_item_wait", &G::get_item_wait, 40, 0),
      scalar("result_skill_get_time", &G::result_skill_get_time, 40, 0),
      scalar("takara_op_ani_wait", &G::takara_op_ani_wait, 30, 0),
      scalar("skl_combo_num", &G::skl_combo_num, 4, 0),
      scalar("bcombo_ply_flg", &G::bcombo_ply_flg, true, false),
      // The party's lists and the combatants' places and looks.
      entry("stan_skill_list", &G::stan_skill_list, 3, 120, 0),
      scalar("stan_skill_list_idx", &G::stan_skill_list_idx, 3, 0),
      entry("use_zoku_tbl", &G::use_zoku_tbl, 1, 2, 0),
      scalar("use_zoku_max", &G::use_zoku_max, 3, 0),
      entry("btl_chr_cen_x", &G::btl_chr_cen_x, 7, 300, 0),
      entry("btl_chr_cen_y", &G::btl_chr_cen_y, 7, 300, 0),
      entry("btl_chr_down_x", &G::btl_chr_down_x, 7, 300, 0),
      entry("btl_chr_down_y", &G::btl_chr_down_y, 7, 300, 0),
      entry("btl_chr_top_y", &G::btl_chr_top_y, 7, 300, 0),
      entry("btl_chr_width", &G::btl_chr_width, 7, 105, 0),
      entry("btl_chr_height", &G::btl_chr_height, 7, 105, 0),
      entry("btl_chr_pos_ofsz", &G::btl_chr_pos_ofsz, 7, 0.5f, 0.0f),
      entry("btl_chr_img_no", &G::btl_chr_img_no, 7, 21, 0),
      entry("btl_chr_col_no", &G::btl_chr_col_no, 7, 2, 0),
      entry("btl_chr_img_idx", &G::btl_chr_img_idx, 7, 23, 0),
      entry("btl_chr_add_agl3", &G::btl_chr_add_agl3, 7, 20, 0),
      entry("btl_act_que_tbl_back", &G::btl_act_que_tbl_back, 7, 5, 0),
      entry("btl_chr_tag_area_flg", &G::btl_chr_tag_area_flg, 12, true, false),
  };
  // A retry keeps some things of the battle before it, but none of the fields in this table; both
  // kinds of start must give the same clean values.
  for (int retry : {0, 1}) {
    for (const auto& f : fields) {
      SCOPED_TRACE(f.name + (retry != 0 ? " (a retry)" : ""));
      BuildRig r;
      auto& a = r.app();
      a.btl_retry_flg = static_cast<int8_t>(retry);
      f.dirty(a);
      // Guards against an empty check: if the left-over value equals the fresh one, perhaps
      // because the cast cut it down (256 in an eight-bit field is 0), the case would pass without
      // a reset. ASSERT ends the whole test here, so later rows are not tried.
      ASSERT_FALSE(f.clean(a)) << "the case leaves nothing to reset";
      game::btl_init(r.gs(), a);
      EXPECT_TRUE(f.clean(a));
    }
  }
}

// The battle's own work and the work of the action it may have ended in
// start whole at the next battle's set-up, first or retried, whatever a field
// added to them later holds.
TEST(BattleBuild, TheBattlesWorkAndTheActionsStartWholeAtTheSetUp) {
  for (int retry : {0, 1}) {
    SCOPED_TRACE(retry != 0 ? "a retry" : "a new battle");
    BuildRig r;
    auto& a = r.app();
    a.btl_retry_flg = static_cast<int8_t>(retry);
    // These references are the base parts of the same GameLib object, so assigning to them
    // overwrites just that part and leaves the party and the save as the rig made them.
    auto& run = static_cast<game::BattleRunWork&>(a);
    auto& action = static_cast<game::BattleActionWork&>(a);
    run = test::dirty_record<game::BattleRunWork>();
    action = test::dirty_record<game::BattleActionWork>();
    ASSERT_FALSE(run == game::BattleRunWork{});
    game::btl_init(r.gs(), a);
    EXPECT_TRUE(run == game::BattleRunWork{});
    game::BattleActionWork set_up{};
    set_up.btlaniTime2 = 0;  // the set-up's own start for it; an action makes it -1
    EXPECT_TRUE(action == set_up);
    // The comparison with a fresh record would still hold if a default in the record itself were
    // changed, so two defaults that are not 0 are pinned by value.
    EXPECT_EQ(run.btl_act_chr_idx, -1) << "nobody acts before the battle begins";
    EXPECT_EQ(run.atk_dam_late, 1);
  }
}

// Two party members (characters 0 and 3) and two enemies with models at
// their places, as the combatants stand when phase 77 begins.
struct EntranceRig : BuildRig {
  // Puts the state together by hand instead of running the earlier phases, so whatever those would
  // have prepared for the entrance has to be set here.
  EntranceRig() {
    model("mon/mon05", test::models::monster());
    auto& a = app();
    a.btl_ply_max = 2;
    a.btl_emy_max = 2;
    a.btl_chr_max = 4;
    for (int c : {0, 3}) game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
    for (int s : {8, 9}) game::fbx_data_read(gs(), s, "mon/mon05");
    const game::Vec3 homes[] = {{-2, 0, 1}, {-3, 0, 2}, {2, 0, 1}, {3, 0, 2}};
    const int slots[] = {0, 3, 8, 9};
    // Two numberings meet here: models are addressed by scene slot (0, 3, 8, 9), the battle's
    // arrays by combatant (0 to 3). Combatant 2 is therefore the model in slot 8.
    for (int i = 0; i < 4; ++i) {
      game::M_postTranslate2(gs(), slots[i], homes[i].x, homes[i].y, homes[i].z);
      a.btl_chr_scale[static_cast<size_t>(i)] = {1.5f, 1.5f, 1.5f};
    }
    a.btl_emy_no = {21, 5, 0, 0, 0, 0};
    // A free request is marked by -1. A row of zeros would be read by moves() as a request of
    // combatant 0.
    for (auto& row : a.btl_chr_trans_req) row.fill(-1);
    gs().shared_data->bgm_no = 7;  // the field's music
    a.gamPha = pha::kBattleCameras;
  }
};

// Three things follow from the battle: who slides in, for how long, and which music starts.
// Ordinary and boss battles move all four combatants in 8 steps; battles 150 and 160 move just the
// two enemies, in 100; a shortcut win moves nobody.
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
    // The battle's number reaches the entrance through this script variable, so it must be set
    // before the step.
    r.var(sv::kFacilityParam) = static_cast<int16_t>(c.battle);
    a.btl_short_cut_num = c.short_cut;
    r.step();
    EXPECT_EQ(a.gamPha, pha::kBattle) << c.what;
    EXPECT_EQ(r.moves(), c.want) << c.what;
    // The wait before the first turn equals the time of the slides, 8 or 100, and is 0 when nobody
    // moves.
    EXPECT_EQ(a.btl_start_mov_wait, c.want.empty() ? 0 : c.want[0].second) << c.what;
    EXPECT_EQ(a.keep_bgm_no, c.bgm) << c.what;
    // The field's track is put aside before the battle's replaces it; without that its number
    // would be lost to the way back.
    EXPECT_EQ(a.bk_bgm2, 7) << c.what;
    // The entrance counts as running even for the shortcut, which has no moves and no wait; it is
    // the battle's turn wait that ends it.
    EXPECT_TRUE(a.btl_start_mov) << c.what;
    EXPECT_EQ(r.gs().cam_shake_flg, c.battle == 150 || c.battle == 160) << c.what;
  }
}

// Each side starts 5 units further out than its home: the party member at -2 begins at -7, the
// enemies at 2 and 3 begin at 7 and 8. The homes are kept as the targets of the moves.
TEST(BattleBuild, EntranceStartsOffsideAndMovesBackHome) {
  EntranceRig r;
  auto& a = r.app();
  r.var(sv::kFacilityParam) = 5;
  r.step();
  EXPECT_NEAR(r.pos(0).x, -7, kEps);  // party from the left
  EXPECT_NEAR(r.pos(8).x, 7, kEps);   // enemies from the right
  EXPECT_NEAR(r.pos(9).x, 8, kEps);
  EXPECT_NEAR(a.btl_chr_def_trans[2].x, 2, kEps);
  EXPECT_NEAR(a.btl_chr_trans_reqf[0][0].x, -2, kEps);  // rows in combatant order
  EXPECT_NEAR(a.btl_chr_trans_reqf[3][0].x, 3, kEps);
  // Monster 21 faces away in its model: turned and mirrored.
  EXPECT_NEAR(a.btl_chr_scale[2][2], -1.5f, kEps);
  // The turned depth must reach the model in the scene as well as the battle's own table, or the
  // two would disagree. The other enemy, number 5, keeps 1.5.
  EXPECT_NEAR(r.scene().local_scale(r.obj(8)).z, -1.5f, kEps);
  EXPECT_NEAR(a.btl_chr_scale[3][2], 1.5f, kEps);
  // The motions run from here.
  for (int s = 0; s < 10; ++s) game::btl_chr_trans_req_chk(r.gs(), a);
  // The slide takes 8 steps and ten were run, so the two spare ones show that a finished move
  // stays at home and does not overshoot.
  EXPECT_NEAR(r.pos(8).x, 2, kEps);
  EXPECT_NEAR(r.pos(0).x, -2, kEps);
}

}  // namespace
