// The presentation reset: who gets an opacity fade and to what, party
// members going home with their mirrored size, enemies to their grid
// cells, the turn-backs of the actor, the battle shortcut and the end of a
// skill's dimming.
#include "battle/scene/presentation_reset.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/combatants.h"
#include "battle/rules/enemy_grid.h"
#include "graphics/model3d.h"
#include "support/model_rig.h"

namespace {

using test::ModelRig;

// Calls the presentation reset on a small battle and checks what it leaves behind. ResetRig builds
// two members and two enemies, and each test changes a few fields before the call. Positions,
// sizes and icon times change during the call itself, while fades and turns are only queued; no
// test steps the queues, so fades() and turns() read the waiting rows instead. Models are
// addressed by model slot but battle data by combatant index, so combatant 1 is slot 3 and
// combatant 3 is slot 9.
constexpr float kEps = 1e-4f;

// Two party members (characters 0 and 3, slots 0 and 1) with their models
// and two enemies (combatants 2 and 3) with monster models.
struct ResetRig : ModelRig {
  ResetRig() {
    party_models();
    model("mon/mon05", test::models::monster());
    party({0, 3});
    auto& a = app();
    a.btl_ply_max = 2;
    a.btl_chr_max = 4;
    a.btl_emy_max = 2;
    // A member's model slot is its character number, here 0 and 3, while the enemies take the
    // slots from 8 on. The model files are registered above, before they are read by name here.
    for (int c : {0, 3}) game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
    game::fbx_data_read(gs(), 8, "mon/mon05");
    game::fbx_data_read(gs(), 9, "mon/mon05");
    for (size_t i = 0; i < 4; ++i) {
      // Size 1.5 and opacity 60 differ from the plain 1 and 100, so a test can tell a restored
      // value from a default one.
      a.btl_chr_scale[i] = {1.5f, 1.5f, 1.5f};
      a.btl_chr_alpha[i] = 60;
      a.btl_chr_hp[i] = 100;
      a.btl_chr_hp_max[i] = 100;
      a.btl_chr_col[i] = {1, 1, 1};
    }
    // The first and third numbers are the home x and z the tests look for: (1, 2) for member 0 and
    // (3, 4) for member 1.
    a.btl_chr_pos_dat[0] = {1, 0, 2, 0, 90, 0};
    a.btl_chr_pos_dat[1] = {3, 0, 4, 0, 45, 0};
    // Enemy areas start at 9, so areas 9 and 13 are the grid cells 0 and 4.
    a.btl_chr_area[2] = 9;
    a.btl_chr_area[3] = 13;
    a.monster_dat_tbl[0][1] = 1;
    a.monster_dat_tbl[1][1] = 1;
    // Both tables must start out free, because fades() and turns() take any first cell other than
    // -1 as a request.
    for (auto& row : a.btl_chr_alpha_req) row.fill(-1);
    for (auto& row : a.btl_chr_rotate_req) row.fill(-1);
    // Without an actor at the head of the queue no turn-back is queued, unless a test puts one
    // there.
    a.btl_act_que_tbl.fill(-1);
  }
  // The fades queued: (combatant, target percent), in row order.
  std::vector<std::pair<int, int>> fades() {
    std::vector<std::pair<int, int>> v;
    for (const auto& row : app().btl_chr_alpha_req) {
      if (row[0] != -1) v.emplace_back(row[0], row[1]);
    }
    return v;
  }
  // The turns queued: (combatant, steps).
  std::vector<std::pair<int, int>> turns() {
    std::vector<std::pair<int, int>> v;
    for (const auto& row : app().btl_chr_rotate_req) {
      if (row[0] != -1) v.emplace_back(row[0], row[1]);
    }
    return v;
  }
};

using Fades = std::vector<std::pair<int, int>>;

TEST(PresentationReset, FadesEveryoneStillInTheFightToFullOrRestingOpacity) {
  const struct {
    const char* what;
    int mode;
    int flg_of_1, hp_of_0, hp_of_3, short_cut;
    Fades want;
  } cases[] = {
      {"mode 0: full", 0, 0, 100, 100, 0, {{0, 100}, {1, 100}, {2, 100}, {3, 100}}},
      {"mode 1: resting", 1, 0, 100, 100, 0, {{0, 60}, {1, 60}, {2, 60}, {3, 60}}},
      {"out of the fight", 0, game::flg_excluded, 100, 100, 0, {{0, 100}, {2, 100}, {3, 100}}},
      {"the other out-of-fight bit",
       0,
       game::flg_excluded_reserved,
       100,
       100,
       0,
       {{0, 100}, {2, 100}, {3, 100}}},
      {"a knocked-out member still fades, a fallen enemy not", 0, 0, 0, 0, 0, {{0, 100}, {1, 100}, {2, 100}}},
      {"shortcut 16 leaves the enemies", 0, 0, 100, 100, 16, {{0, 100}, {1, 100}}},
      {"shortcut 15 does not", 0, 0, 100, 100, 15, {{0, 100}, {1, 100}, {2, 100}, {3, 100}}},
  };
  for (const auto& c : cases) {
    // Every case needs a fresh rig, since the rows queued by the case before would still be in the
    // table.
    ResetRig r;
    auto& a = r.app();
    a.btl_chr_flg[1] = c.flg_of_1;
    // HP 0 is tried on a member and on an enemy together: combatant 0 keeps its fade and combatant
    // 3 loses it, so HP counts for enemies only.
    a.btl_chr_hp[0] = c.hp_of_0;
    a.btl_chr_hp[3] = c.hp_of_3;
    a.btl_short_cut_num = c.short_cut;
    game::btl_cam_alpha_tra_reset(r.gs(), a, c.mode);
    // The comparison includes the order, so the fades must be queued by rising combatant index.
    EXPECT_EQ(r.fades(), c.want) << c.what;
    for (const auto& row : a.btl_chr_alpha_req) {
      if (row[0] == -1) continue;
      EXPECT_EQ(row[2], 1) << c.what;  // one step
      EXPECT_EQ(row[3], 0) << c.what;  // no wait
    }
  }
}

TEST(PresentationReset, PartyGoesHomeKeepingItsFacingAndMirroredSize) {
  ResetRig r;
  auto& a = r.app();
  a.btl_chr_vector[1] = 1;  // turned round
  // The model is moved away from home first, so that reaching (1, 2) shows the reset did it.
  game::M_postTranslate2(r.gs(), 0, 9, 9, 9);
  const auto before = r.scene().rotation(r.obj(0));
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  EXPECT_NEAR(r.pos(0).x, 1, kEps);
  EXPECT_NEAR(r.pos(0).z, 2, kEps);
  // For member 1 the default position is checked as well, because the model and btl_chr_def_trans
  // have to agree after the reset.
  EXPECT_NEAR(a.btl_chr_def_trans[1].x, 3, kEps);
  EXPECT_NEAR(a.btl_chr_def_trans[1].z, 4, kEps);
  const auto rot = r.scene().rotation(r.obj(0));
  EXPECT_NEAR(rot.y, before.y, kEps);
  EXPECT_NEAR(rot.w, before.w, kEps);
  EXPECT_NEAR(r.scene().local_scale(r.obj(0)).z, 1.5f, kEps);
  EXPECT_NEAR(r.scene().local_scale(r.obj(3)).x, 1.5f, kEps);
  // btl_chr_vector 1 turns the sign of z only: a base of 1.5 gives x 1.5 and z -1.5.
  EXPECT_NEAR(r.scene().local_scale(r.obj(3)).z, -1.5f, kEps);
  // A second reset keeps the mirror: the size is set, not multiplied.
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  EXPECT_NEAR(r.scene().local_scale(r.obj(3)).z, -1.5f, kEps);
}

TEST(PresentationReset, AnInvisibleMemberStaysWhereItIsButFadesToZero) {
  ResetRig r;
  auto& a = r.app();
  a.btl_chr_alpha[1] = 0;
  // As the actor with the effect flag raised, a visible member would get a turn of 8 steps. The
  // empty turn list below shows that opacity 0 prevents this too.
  a.btl_act_que_tbl[0] = 1;
  a.btl_efe_cam_roll_flg = true;
  a.btl_chr_def_trans[1] = {7, 7, 7};
  game::M_postTranslate2(r.gs(), 3, 7, 7, 7);
  game::btl_cam_alpha_tra_reset(r.gs(), a, 1);
  EXPECT_NEAR(r.pos(3).x, 7, kEps);
  EXPECT_NEAR(a.btl_chr_def_trans[1].x, 7, kEps);
  EXPECT_TRUE(r.turns().empty());
  // Mode 1 fades to the resting opacity, which is 0 here, so the row is still queued but keeps the
  // member unseen. Row 1 belongs to combatant 1, as the rows follow the index.
  EXPECT_EQ(r.fades()[1], (std::pair<int, int>{1, 0}));
}

TEST(PresentationReset, EnemiesGoToTheirCellsRaisedByTheirOffsetAndLoseTheirIcons) {
  ResetRig r;
  auto& a = r.app();
  a.btl_chr_pos_ofsz[3] = 0.25f;
  a.stat_icon_draw_time = {5, 5, 5, 5, 5, 5};
  a.btl_chr_hp[2] = 0;  // placed too
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  for (int e : {2, 3}) {
    // Combatant 3 stands in area 13, which gives cell 4. The expected place comes from
    // emy_pos_get, so the test does not depend on the grid's own numbers.
    const int cell = a.btl_chr_area[static_cast<size_t>(e)] - 9;
    const float ofs = e == 3 ? 0.25f : 0;
    const float x = game::emy_pos_get(r.gs(), a, e, cell, 0);
    // The offset goes onto z alone; x is the plain cell position.
    const float z = game::emy_pos_get(r.gs(), a, e, cell, 2) + ofs;
    EXPECT_NEAR(r.pos(8 + e - 2).x, x, kEps) << e;
    EXPECT_NEAR(r.pos(8 + e - 2).z, z, kEps) << e;
    EXPECT_NEAR(a.btl_chr_def_trans[static_cast<size_t>(e)].z, z, kEps) << e;
  }
  // Icon times are counted by enemy number, so entry 0 is combatant 2 and entry 1 is combatant 3.
  EXPECT_EQ(a.stat_icon_draw_time[0], 0);
  EXPECT_EQ(a.stat_icon_draw_time[1], 0);
  EXPECT_EQ(a.stat_icon_draw_time[2], 5);  // no enemy there
}

TEST(PresentationReset, AnEnemyInNoEnemyAreaStaysWhereItStands) {
  // Areas 8 and 18 lie just outside the valid 9 to 17, the nine cells of the enemy grid. The
  // others are far off or negative, and would give a cell number outside the grid.
  for (int16_t area : {int16_t{0}, int16_t{8}, int16_t{18}, int16_t{-1}, int16_t{300}}) {
    ResetRig r;
    auto& a = r.app();
    a.btl_chr_area[3] = area;
    a.btl_chr_def_trans[3] = {9, 9, 9};
    game::M_postTranslate2(r.gs(), 9, 9, 9, 9);
    game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
    EXPECT_NEAR(r.pos(9).x, 9, kEps) << area;
    EXPECT_NEAR(a.btl_chr_def_trans[3].x, 9, kEps) << area;
    EXPECT_NE(r.pos(8).x, 0) << area;  // the other one went to its cell
  }
}

TEST(PresentationReset, ShortcutModeLeavesEveryEnemyUntouched) {
  ResetRig r;
  auto& a = r.app();
  a.btl_short_cut_num = 16;
  a.stat_icon_draw_time[0] = 5;
  a.btl_chr_def_trans[2] = {9, 9, 9};
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  EXPECT_EQ(a.stat_icon_draw_time[0], 5);
  EXPECT_NEAR(a.btl_chr_def_trans[2].x, 9, kEps);
}

TEST(PresentationReset, TheActorTurnsBackAfterAnEffectOrAnAttack) {
  const struct {
    const char* what;
    int actor;
    bool roll, atk_rot;
    int16_t other_flg;
    std::vector<std::pair<int, int>> want;
    bool atk_rot_after;
  } cases[] = {
      {"after an effect: 8 steps", 1, true, false, 0, {{1, 8}}, false},
      {"after an attack: 5 steps", 0, false, true, 0, {{0, 5}}, false},
      {"both", 0, true, true, 0, {{0, 8}, {0, 5}}, false},
      {"bit 0x10 holds the attack turn", 0, false, true, 0x10, {}, true},
      {"an enemy actor is not turned", 2, true, true, 0, {}, true},
      {"a queue entry of -1 is no actor", -1, true, true, 0, {}, true},
      {"nor one past the combatants", 40, true, true, 0, {}, true},
  };
  // The attack flag goes down only when its turn is really queued. With bit 0x10, an enemy as
  // actor or no valid actor it stays up. When both flags are set, the 8 steps of the effect are
  // queued before the 5 of the attack.
  for (const auto& c : cases) {
    ResetRig r;
    auto& a = r.app();
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.actor);
    a.btl_efe_cam_roll_flg = c.roll;
    a.atk_rot_req_flg = c.atk_rot;
    a.other_flg = c.other_flg;
    game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
    EXPECT_EQ(r.turns(), c.want) << c.what;
    EXPECT_EQ(a.atk_rot_req_flg, c.atk_rot_after) << c.what;
  }
}

TEST(PresentationReset, AfterASkillTheBackgroundBrightensOverTenSteps) {
  ResetRig r;
  auto& a = r.app();
  a.skl_effect_on = true;
  a.ambient_light_chg_tim = 0;
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  EXPECT_FALSE(a.skl_effect_on);
  EXPECT_EQ(a.ambient_light_chg_tim, 10);
  // After an attack nothing changes.
  a.ambient_light_chg_tim = 3;
  // The first call lowered skl_effect_on, so this one takes the path without a skill and leaves
  // the counter at 3 where it would otherwise set 10.
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  EXPECT_EQ(a.ambient_light_chg_tim, 3);
}

TEST(PresentationReset, CountsOutsideTheSlotsAreCutToThem) {
  ResetRig r;
  auto& a = r.app();
  a.btl_chr_max = 40;
  a.btl_ply_max = 30;
  game::btl_cam_alpha_tra_reset(r.gs(), a, 0);
  // There are 11 combatant slots, so a count of 40 gives 11 fades. The party count is cut the same
  // way, which makes all of them members, and members fade whatever their HP.
  EXPECT_EQ(r.fades().size(), 11u);

  // Counts below 0 hold no combatant: nobody fades, goes home, turns back or
  // loses an icon, though an actor waits for its turn.
  ResetRig n;
  auto& b = n.app();
  b.btl_chr_max = -3;
  b.btl_ply_max = -3;
  b.btl_act_que_tbl[0] = 0;
  b.atk_rot_req_flg = b.btl_efe_cam_roll_flg = true;
  b.stat_icon_draw_time = {5, 5, 5, 5, 5, 5};
  // These are the model slots of the two members and the two enemies; all four must stay at 9.
  const int slots[] = {0, 3, 8, 9};
  for (int slot : slots) game::M_postTranslate2(n.gs(), slot, 9, 9, 9);
  game::btl_cam_alpha_tra_reset(n.gs(), b, 0);
  EXPECT_TRUE(n.fades().empty());
  EXPECT_TRUE(n.turns().empty());
  EXPECT_TRUE(b.atk_rot_req_flg);
  for (int slot : slots) EXPECT_NEAR(n.pos(slot).x, 9, kEps) << slot;
  EXPECT_EQ(b.stat_icon_draw_time[0], 5);
}

}  // namespace
