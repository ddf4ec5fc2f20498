// The target marker: the arrows and the pulse over the targets of the
// cursor, the dimming of enemies out of reach, the name line of an empty
// area, the arrow's place and the stagger of the targets' damage texts.
#include "battle/scene/target_cursor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/shared_data.h"
#include "battle/rules/enemy_grid.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"
#include "graphics/pictures.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/model_rig.h"

namespace {

namespace bpha = game::bpha;

constexpr float kEps = 1e-4f;
constexpr int kSheetSlot = 20;
constexpr int kArrowPtn = 43;
constexpr int kArrowW = 40;      // 32 units at the arrow's 80 %
constexpr int kShadowWave = 27;  // range 9: the cursor's whole row
constexpr int kLightning = 1;    // range 0: the one under the cursor
constexpr int kFirstEnemy = 2;

struct Arrow {
  int x, y;
  bool operator==(const Arrow&) const = default;
};

// Party 0-1 in areas 0 and 1, enemies as placed by the test; every model
// loaded at its base colour white; the arrow's pattern on a sheet of its own.
struct CursorRig : test::ModelRig {
  // Both player and combatant counts are set to 2 here, so the first enemy() call hands out
  // combatant 2, the value of kFirstEnemy. The tables are emptied with -1 before any enemy
  // registers itself in them.
  CursorRig() {
    party_models();
    model("mon/mon05", test::models::monster());
    party({0, 1});
    auto& a = app();
    gs().shared_data->all_img.fill(-1);
    picture("sheet", 256, 64);
    game::image_set_png(gs(), a, "sheet", kSheetSlot);
    a.all_idx[kArrowPtn] = kSheetSlot;
    // A pattern takes four entries in all_ptn; entry 2 is the width and entry 3 the height.
    a.all_ptn[kArrowPtn * 4 + 2] = kArrowW;
    a.all_ptn[kArrowPtn * 4 + 3] = 20;
    a.btl_ply_max = 2;
    a.btl_chr_max = 2;
    a.area_emy_idx_tbl.fill(-1);
    a.btl_tag_set_tbl.fill(-1);
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    a.scr_hensu[game::save_var::kWeapon] = a.scr_hensu[game::save_var::kWeapon + 1] = -1;
    for (int c = 0; c < 2; ++c) {
      game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
      setup(c, c, 0);
    }
    a.btl_pha = bpha::kChooseEnemy;
    a.btl_com_dat = 2;
    a.skillIdxSta = kShadowWave;
    // The 0.5 that the tests expect as a marked target's red comes from this tick. A change here
    // shifts those expectations.
    a.sysTim = 4;  // the pulse at 50 %
    a.curTim2 = 0;
  }
  // Places a combatant so that the arrow can be worked out by hand. Area 9 gives x 100 + 50 * 9 =
  // 550, and a foot line at 300 with a height of 100 puts the top at 200.
  void setup(int idx, int area, int rank) {
    auto& a = app();
    const auto u = static_cast<size_t>(idx);
    a.btl_chr_area[u] = static_cast<int16_t>(area);
    a.btl_chr_pos[u] = static_cast<int16_t>(rank);
    a.btl_chr_hp[u] = a.btl_chr_hp_max[u] = 100;
    a.btl_chr_scale[u] = {1, 1, 1};
    a.btl_chr_col[u] = {1, 1, 1};
    a.btl_chr_alpha_now[u] = 1;
    a.btl_chr_size[u] = 1;
    a.btl_chr_width[u] = 80;
    a.btl_chr_height[u] = 100;
    a.btl_chr_down_x[u] = static_cast<int16_t>(100 + 50 * area);
    a.btl_chr_down_y[u] = 300;
  }
  // Enemy number n (combatant 2 + n) in enemy area `area`.
  int enemy(int area) {
    auto& a = app();
    // The index is taken before the count grows, so the first enemy is combatant 2, enemy number 0
    // and model slot 8.
    const int idx = a.btl_chr_max++;
    ++a.btl_emy_max;
    game::fbx_data_read(gs(), 8 + idx - kFirstEnemy, "mon/mon05");
    // Three areas make a row: 9 to 11 give rank 0, 12 to 14 rank 1, 15 to 17 rank 2.
    setup(idx, area, (area - 9) / 3);
    game::area_emy_idx_set(gs(), a, area, idx, 1);
    a.btl_emy_no[static_cast<size_t>(idx - kFirstEnemy)] = 5;
    return idx;
  }
  // The models start out white, so the red channel reads directly as the dimming factor. Party
  // models sit in the slot of their own index, enemies from slot 8 on, so combatant 3 is read from
  // slot 9.
  float red(int idx) {
    const int slot = idx < app().btl_ply_max ? idx : 8 + idx - app().btl_ply_max;
    return scene().material(obj(slot), 0).colour.r;
  }
  // The cursor step on a fresh request list; the arrows it drew.
  std::vector<Arrow> step() {
    // Without the reset, requests of an earlier step would be counted as arrows. Everything drawn
    // is collected, so an empty result means that the step queued nothing at all.
    game::req_init(gs());
    game::tag_sel_draw(gs(), app());
    std::vector<Arrow> got;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto& v = gs().req_vert[static_cast<size_t>(i)];
      got.push_back({static_cast<int>(v[0].x), static_cast<int>(v[0].y)});
    }
    return got;
  }
};

TEST(TargetCursor, ARowSkillMarksEveryEnemyOfTheCursorsRowAndNoOther) {
  CursorRig r;
  auto& a = r.app();
  const int e9 = r.enemy(9), e10 = r.enemy(10), e12 = r.enemy(12);
  // selUse counts enemies from 0, while Attack_Target below holds a combatant index. Marking e10
  // therefore leaves 1 in the first and 3 in the second.
  a.selUse = e9 - kFirstEnemy;
  a.area_check = 9;
  const auto arrows = r.step();
  // x: down_x - 40, + 40 - 10; y: the top 200 lifted by 55.
  EXPECT_EQ(arrows, (std::vector<Arrow>{{100 + 50 * 9 - 10, 145}, {100 + 50 * 10 - 10, 145}}));
  EXPECT_NEAR(r.red(e9), 0.5f, kEps);
  EXPECT_NEAR(r.red(e10), 0.5f, kEps);
  EXPECT_NEAR(r.red(e12), 1.0f, kEps);
  // The cursor follows the last one marked.
  EXPECT_EQ(a.selUse, e10 - kFirstEnemy);
  EXPECT_EQ(a.Attack_Target, e10);
  EXPECT_TRUE(a.tag_set_flg);
}

TEST(TargetCursor, ANormalAttackDimsTheEnemiesItCannotReach) {
  const struct {
    const char* what;
    bool combo;
    float hidden;  // the enemy behind the front one
  } cases[] = {
      {"out of reach at 20 %", false, 0.2f},
      {"not while a break combo is chosen", true, 1.0f},
  };
  for (const auto& c : cases) {
    CursorRig r;
    auto& a = r.app();
    // Area 12 lies in the column of area 9, behind the front enemy. Area 13 lies behind area 10,
    // which is empty, so that enemy stays in reach and keeps its full colour.
    const int front = r.enemy(9), hidden = r.enemy(12), open = r.enemy(13);
    a.btl_com_dat = 1;
    a.skillIdxSta = 0;
    a.bcombo_ply_flg = c.combo;
    a.selUse = front - kFirstEnemy;
    a.area_check = 9;
    r.step();
    EXPECT_NEAR(r.red(hidden), c.hidden, kEps) << c.what;
    EXPECT_NEAR(r.red(open), 1.0f, kEps) << c.what;
    // With a combo chosen even the enemy under the cursor stays at full colour, so the pulse is
    // off as well as the dimming.
    EXPECT_NEAR(r.red(front), c.combo ? 1.0f : 0.5f, kEps) << c.what;
  }
}

TEST(TargetCursor, AnAreaRangeOnEmptyCellsAsksForTheNameLine) {
  const struct {
    const char* what;
    int skill;
    int moji_flg;
    bool asked;
  } cases[] = {
      {"a row skill on an empty row", kShadowWave, 0, true},
      {"unless the name line is barred", kShadowWave, 0x2000, false},
  };
  for (const auto& c : cases) {
    CursorRig r;
    auto& a = r.app();
    r.enemy(9);
    a.skillIdxSta = c.skill;
    a.btl_moji_flg = c.moji_flg;
    a.moji_time = 0;
    a.selUse = 0;
    // Area 15 belongs to the row 15 to 17, which is empty; the only enemy stands in area 9.
    a.area_check = 15;
    EXPECT_TRUE(r.step().empty()) << c.what;
    // Bit 0x200 is the request for the name line and bit 0x2000 bars it. A granted request also
    // moves moji_time from 0 to 1.
    EXPECT_EQ((a.btl_moji_flg & 0x200) != 0, c.asked) << c.what;
    EXPECT_EQ(a.moji_time, c.asked ? 1 : 0) << c.what;
  }
}

// The arrow sits 55 above the figure's top, but its y is held at 40 or more before the bob adds 2
// per count of curTim2. A top at 94 gives 39, raised to 40; a top at 80 with a bob of 2 gives 40 +
// 4 = 44. A party member gets 200 - 55 + 30 = 175.
TEST(TargetCursor, TheArrowStaysBelowY40AndDropsOverAPartyMember) {
  const struct {
    const char* what;
    bool party;
    int top;  // the figure's top
    int bob;  // curTim2
    int want_y;
  } cases[] = {
      {"an enemy whose top is at 80", false, 80, 0, 40}, {"... bobbing", false, 80, 2, 44},
      {"an enemy whose top is at 94", false, 94, 0, 40}, {"an enemy whose top is at 95", false, 95, 1, 42},
      {"an enemy lower down", false, 200, 0, 145},       {"a party member: 30 lower", true, 200, 0, 175},
  };
  for (const auto& c : cases) {
    CursorRig r;
    auto& a = r.app();
    const int e = r.enemy(9);
    const int who = c.party ? 1 : e;
    // The height is 100 for everyone, so the foot line is the wanted top plus 100.
    a.btl_chr_down_y[static_cast<size_t>(who)] = static_cast<int16_t>(c.top + 100);
    a.curTim2 = c.bob;
    if (c.party) {
      a.btl_pha = bpha::kChooseAlly;
      a.skillIdxSta = 0;  // Heal: one member
      a.selUse = 1;
      a.area_check = 1;
    } else {
      a.skillIdxSta = kLightning;
      a.selUse = e - kFirstEnemy;
      a.area_check = 9;
    }
    const auto arrows = r.step();
    // This has to stop the test on failure, since the next line reads the first arrow.
    ASSERT_EQ(arrows.size(), 1u) << c.what;
    EXPECT_EQ(arrows[0].y, c.want_y) << c.what;
  }
}

TEST(TargetCursor, PhaseFourMarksOnlyWhenAskedAndDrawsNoArrow) {
  for (const bool asked : {false, true}) {
    CursorRig r;
    auto& a = r.app();
    const int e = r.enemy(9);
    a.btl_pha = bpha::kAction;
    a.btl_moji_flg = asked ? 0x800 : 0;
    // The target comes from the list filled in here, not from the cursor, and bit 0x800 decides
    // whether it is marked.
    a.btl_tag_set_tbl[0] = static_cast<int16_t>(e);
    a.tag_set_idx_max = 1;
    EXPECT_TRUE(r.step().empty()) << asked;
    EXPECT_NEAR(r.red(e), asked ? 0.5f : 1.0f, kEps) << asked;
    EXPECT_EQ(a.btl_tag_set_tbl[0], e) << "the list stays while the action plays";
  }
}

TEST(TargetCursor, TargetsDamageTextsFollowOneAnotherInAreaOrder) {
  const struct {
    const char* what;
    int effects;
    bool automatic, auto_switch;
    std::vector<int> want;  // the enemies in areas 15, 9, 13
  } cases[] = {
      {"manual battle with effects", 1, false, false, {12, 0, 6}},
      {"auto battle", 1, true, false, {0, 0, 0}},
      {"auto battle being switched", 1, false, true, {0, 0, 0}},
      {"effects off", 0, false, false, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    CursorRig r;
    auto& a = r.app();
    // The list order 15, 9, 13 differs from the area order on purpose of the check: waits by list
    // position would be 0, 6, 12, while waits by area are 12, 0, 6.
    const std::vector<int> e{r.enemy(15), r.enemy(9), r.enemy(13)};
    // Area 10 lies between the targets in 9 and 13. Were this enemy counted, the one in area 13
    // would wait 12 instead of 6.
    const int untouched = r.enemy(10);  // stands there but is no target
    for (size_t k = 0; k < e.size(); ++k) a.btl_tag_set_tbl[k] = static_cast<int16_t>(e[k]);
    a.tag_set_idx_max = 3;
    a.btl_req_wait_time.fill(0);
    a.sys_save[game::sys_byte::kBattleEffects] = static_cast<int8_t>(c.effects);
    a.btl_auto_flg = c.automatic;
    a.btl_auto_flg_chg_chk_flg = c.auto_switch;
    // One call, given the first target, sets the waits of the whole list.
    game::tag_req_wait_set(r.gs(), a, e[0]);
    std::vector<int> got;
    for (int i : e) got.push_back(a.btl_req_wait_time[static_cast<size_t>(i)]);
    EXPECT_EQ(got, c.want) << c.what;
    EXPECT_EQ(a.btl_req_wait_time[static_cast<size_t>(untouched)], 0) << c.what;
  }
}

}  // namespace
