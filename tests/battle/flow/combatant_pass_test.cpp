// The combatant pass: the drawing order, the party's poses and attack
// frames, the knocked-out pose, the dying enemies, the touch keys of
// combatants and areas, the queue tick and the action's timers, the command
// highlight and the screen flashes.
#include "battle/flow/combatant_pass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/keys_work.h"
#include "battle/rules/combatants.h"
#include "graphics/draw.h"
#include "graphics/model3d.h"
#include "support/model_rig.h"

namespace {

namespace bpha = game::bpha;

using test::ModelRig;

// Tolerance for positions, shifts and colours, which are computed in floating point.
constexpr float kEps = 1e-4f;

// A battle of `chars` in party slots 0.. and `emy` enemies (combatants
// after the party), every model loaded, everyone standing and well.
struct PassRig : ModelRig {
  // The models are registered before anything reads them, and the counts are set before the loop
  // that fills the combatants. Objects are numbered by kind: character c is object c, its shadow c
  // + 36, and enemy n is 8 + n, while combatant indices run through party and enemies without a
  // gap.
  explicit PassRig(std::vector<int> chars = {0, 1}, int emy = 2) {
    party_models();
    model("mon/mon05", test::models::monster());
    party(chars);
    auto& a = app();
    const int ply = static_cast<int>(chars.size());
    a.btl_ply_max = static_cast<int16_t>(ply);
    a.btl_chr_max = static_cast<int16_t>(ply + emy);
    a.btl_emy_max = static_cast<int16_t>(emy);
    for (int c : chars) {
      // Tests may pass character numbers that do not exist; these keep their party slot but get no
      // model.
      if (c < 0 || c > 7) continue;
      game::fbx_data_read(gs(), c, "cha/cha0" + std::to_string(c));
      game::fbx_data_read(gs(), c + 36, "cha/shadow");
      // The shadow becomes a child of the character, so it moves with the body and its own
      // position is relative to it.
      game::obj_parent_set(gs(), c, c + 36, "shadow");
    }
    for (int n = 0; n < emy; ++n) game::fbx_data_read(gs(), 8 + n, "mon/mon05");
    for (int i = 0; i < ply + emy; ++i) {
      const auto u = static_cast<size_t>(i);
      a.btl_chr_hp[u] = a.btl_chr_hp_max[u] = 100;
      a.btl_chr_scale[u] = {1, 1, 1};
      a.btl_chr_col[u] = {1, 1, 1};
      a.btl_chr_alpha_now[u] = 1;
      // -1 means no pose override; any pose number here would win over the normal choice.
      a.btl_chr_ptn_chg[u] = -1;
      a.btl_chr_width[u] = 80;
      a.btl_chr_height[u] = 120;
      // Members stand in areas 0, 3, 6 and so on, and enemies in 9, 12, 15, so with up to three on
      // a side nobody shares a cell.
      a.btl_chr_area[u] = static_cast<int16_t>(i < ply ? i * 3 : 9 + 3 * (i - ply));
    }
    // Starting at -1 lets a test tell a combatant that was given no pose from one in pose 0.
    a.now_ani_ptn_idx.fill(-1);
    a.btl_act_que_tbl.fill(-1);
    a.btl_pha = bpha::kTurnWait;
    a.act_chr_flg = true;  // holds the queue unless a test wants it to run
    a.btldeathTime = 0;
  }
  // One battle step's pass on fresh camera layers.
  void step() {
    game::req_init(gs());
    // Taken after the reset and before the pass, this is the layer on which drawn models are
    // expected; a model on another layer counts as not drawn.
    models_layer = gs().cam_layer;
    game::btl_char_disp(gs(), app());
  }
  int models_layer = -1;  // the camera layer the step's models went to
  std::vector<int> order() {
    std::array<int16_t, 11> list{};
    // The function fills a fixed list and returns how many entries are valid, so just those are
    // copied out.
    const int n = game::btl_char_draw_order(app(), list);
    return {list.begin(), list.begin() + n};
  }
  // The rectangle registered for key `k` this step (all 0 when none).
  std::array<int64_t, 4> key(int k) {
    // The row holds more than the rectangle; the four base columns are the ones compared. Area n
    // uses key 12 + n throughout these tests, so party areas have keys 12 to 20 and enemy areas 21
    // to 29.
    const auto& row = gs().sys_button_key[static_cast<size_t>(k)];
    return {row[game::key_col::kBaseX], row[game::key_col::kBaseY], row[game::key_col::kBaseW],
            row[game::key_col::kBaseH]};
  }
  bool has_key(int k) { return key(k)[2] > 0; }
};

// ------------------------------------------------------------ draw order

TEST(CombatantPass, DrawOrderWalksEnemyAreasThenTheFirstPartyMemberOfEachArea) {
  // The first case has enemy 3 in area 9 and enemy 2 in area 12, so 3 comes first. A lone enemy in
  // a battle that cannot be escaped is drawn even in area 14, and combatant 3 is then left out
  // although it stands in area 9. With the escape flag the normal walk returns: 14 is skipped and
  // combatant 3 is drawn.
  const struct {
    const char* what;
    int emy_max;
    bool esc;
    std::vector<int> areas;  // party 0, 1, then enemies 2, 3
    std::vector<int> want;
  } cases[] = {
      {"enemies by area order, party likewise", 2, false, {3, 0, 12, 9}, {3, 2, 1, 0}},
      {"same area: combatant order", 2, false, {0, 1, 10, 10}, {2, 3, 0, 1}},
      {"with two enemies one in area 11 is not drawn", 2, false, {0, 1, 11, 15}, {3, 0, 1}},
      {"nor in 14 or 17", 2, false, {0, 1, 14, 17}, {0, 1}},
      {"two party members in one area: the first", 2, false, {4, 4, 9, 10}, {2, 3, 0}},
      {"a single enemy stands anywhere", 1, false, {0, 1, 14, 9}, {2, 0, 1}},
      {"but not with the escape flag", 1, true, {0, 1, 14, 9}, {3, 0, 1}},
  };
  for (const auto& c : cases) {
    PassRig r;
    auto& a = r.app();
    // Just the enemy count changes; the rig still holds two enemies, which shows that the count
    // and not the filled slots selects the single-enemy rule.
    a.btl_emy_max = static_cast<int16_t>(c.emy_max);
    a.btl_esc_flg = c.esc;
    for (size_t i = 0; i < 4; ++i) a.btl_chr_area[i] = static_cast<int16_t>(c.areas[i]);
    EXPECT_EQ(r.order(), c.want) << c.what;
  }
}

TEST(CombatantPass, DrawOrderStaysWithinTheSlotsWhateverTheCounts) {
  PassRig r({0}, 0);
  EXPECT_EQ(r.order(), (std::vector<int>{0}));  // no enemy: no single enemy either
  // Counts far beyond the slots must not lead to reads past the arrays or to more entries than the
  // list can hold, and negative counts give an empty list.
  r.app().btl_chr_max = 40;
  r.app().btl_ply_max = 40;
  EXPECT_LE(r.order().size(), 9u);
  r.app().btl_chr_max = -1;
  r.app().btl_ply_max = -5;
  EXPECT_TRUE(r.order().empty());
}

// ------------------------------------------------------------------ poses

TEST(PartyPoses, FirstRuleThatHoldsDecides) {
  using game::PlyPose;
  // The defaults describe a healthy, idle member with nobody acting, so each case names just what
  // differs. The HP maximum is 100 from the rig, which makes 19 below a fifth and 20 exactly a
  // fifth.
  struct Case {
    const char* what;
    int flg = 0, stat = 0, hp = 100, ptn_chg = -1, actor = -1, actor_flg = 0, effect = 0, skill = 0;
    bool hit = false, act = false, chant = false, won = false;
    int sys_tim = 0;
    int want;
    float shift_x = 0;
  };
  // Where several conditions hold, the case shows which one wins: a hit gives 9 even while
  // guarding, which alone gives 3. The acting member is not held in the chosen pose 5, so with 19
  // HP it shows 11, unless it is chanting, which gives 4. After the battle is won, an actor that
  // fled keeps the others at 0 instead of the victory pose 8.
  const Case cases[] = {
      {.what = "override beats everything", .flg = game::flg_guard, .ptn_chg = 7, .hit = true, .want = 7},
      {.what = "casting a spell",
       .flg = game::flg_chosen,
       .actor = 0,
       .effect = 15,
       .skill = 10,
       .act = true,
       .sys_tim = 8,
       .want = 7},
      {.what = "readying a weapon skill",
       .flg = game::flg_chosen,
       .actor = 0,
       .effect = 15,
       .skill = 84,
       .act = true,
       .want = 3},
      {.what = "hit", .flg = game::flg_guard, .hit = true, .want = 9},
      {.what = "guarding", .flg = game::flg_guard, .want = 3},
      {.what = "countering every hit", .flg = game::flg_counter_every_hit2, .want = 3},
      {.what = "using an item", .flg = game::flg_item_used, .sys_tim = 3, .want = 6},
      {.what = "the fled actor", .actor = 1, .actor_flg = game::flg_fled, .won = true, .want = 0},
      {.what = "victory", .won = true, .want = 8},
      {.what = "evaded", .flg = 0x20000000, .want = 0, .shift_x = -0.05f},
      {.what = "action chosen", .flg = game::flg_chosen, .sys_tim = 9, .want = 5},
      {.what = "the performing actor falls through to weak",
       .flg = game::flg_chosen,
       .hp = 19,
       .actor = 0,
       .act = true,
       .want = 11},
      {.what = "the chanting actor stays ready",
       .flg = game::flg_chosen,
       .actor = 0,
       .act = true,
       .chant = true,
       .want = 4},
      {.what = "poisoned", .stat = game::stat_poison, .want = 11},
      {.what = "below a fifth of its HP", .hp = 19, .want = 11},
      {.what = "at a fifth: idle", .hp = 20, .sys_tim = 5, .want = 1},
  };
  for (const Case& c : cases) {
    // The second member is there so that someone other than member 0 can be the actor, as the fled
    // case needs.
    PassRig r({0, 4});
    auto& a = r.app();
    a.btl_chr_flg[0] = c.flg;
    a.btl_chr_stat[0] = c.stat;
    a.btl_chr_hp[0] = c.hp;
    a.btl_chr_ptn_chg[0] = static_cast<int16_t>(c.ptn_chg);
    a.btl_act_que_tbl[0] = static_cast<int16_t>(c.actor);
    // The flag is added and not assigned, because the actor may be member 0, whose own flags were
    // stored just above.
    if (c.actor >= 0) a.btl_chr_flg[static_cast<size_t>(c.actor)] |= c.actor_flg;
    a.btl_effect = c.effect;
    a.skillIdxSta = c.skill;
    a.act_chr_flg = c.act;
    a.skill_eisyou_flg = c.chant;
    a.btl_end_flg = c.won;
    a.sysTim = c.sys_tim;
    // Cleared so that the last check can tell which pose choice asks for the party's state to be
    // redrawn: the fled case does, the others do not.
    a.ply_stat_draw_flg = 0;
    const PlyPose p = game::btl_ply_pose_get(a, 0, 0, c.hit);
    EXPECT_EQ(p.ptn, c.want) << c.what;
    EXPECT_NEAR(p.shift_x, c.shift_x, kEps) << c.what;
    EXPECT_EQ(a.ply_stat_draw_flg, c.actor_flg == game::flg_fled ? 1 : 0) << c.what;
  }
}

TEST(PartyPoses, IdleCyclesZeroOneZeroTwoFiveStepsEach) {
  PassRig r;
  auto& a = r.app();
  std::vector<int> seen;
  // Steps 0, 5, 10 and so on are the first steps of each quarter, so two rounds of the 20-step
  // cycle are sampled.
  for (int t = 0; t < 40; t += 5) {
    a.sysTim = t;
    seen.push_back(game::btl_ply_pose_get(a, 0, 0, false).ptn);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0, 2, 0, 1, 0, 2}));
  a.sysTim = 24;  // the last step of a quarter
  EXPECT_EQ(game::btl_ply_pose_get(a, 0, 0, false).ptn, 0);
  // -1 has to land in the last quarter, which shows pose 2. Plain signed division would give -1 /
  // 5 = 0, the first quarter, and pose 0.
  a.sysTim = -1;  // a wrapped step counter still picks a quarter
  EXPECT_EQ(game::btl_ply_pose_get(a, 0, 0, false).ptn, 2);
}

TEST(PartyPoses, AttackFramesStepEveryThreeFramesAndMarkTheirHits) {
  // The step is startbtlaniTime - btlaniTime: 15 - 8 = 7 shows picture 13, and 15 - 5 = 10 shows
  // 14 and marks the hit. An automatic attack with 1 left is moved on to 0. Its picture still
  // comes from the old step, but the hit test takes the new one: with a start of 10 that is 10 - 0
  // = 10, so the hit is marked, while with a start of 15 it is 15 and is not.
  const struct {
    const char* what;
    int chr, start, ani;
    bool automatic;
    int want_ptn, start_after, ani_after;
    bool mark, mark2;
  } cases[] = {
      {"first frame", 0, 15, 15, false, 12, 15, 15, false, false},
      {"a longer attack is cut to 15", 0, 20, 20, false, 12, 15, 15, false, false},
      {"step 7", 0, 15, 8, false, 13, 15, 8, false, false},
      {"step 10 marks the hit", 0, 15, 5, false, 14, 15, 5, true, false},
      {"steps 9 and 11 do not", 0, 15, 6, false, 14, 15, 6, false, false},
      {"character 2 marks an early hit at step 7", 2, 15, 8, false, 13, 15, 8, false, true},
      {"and its plain hit at step 10", 2, 15, 5, false, 14, 15, 5, true, false},
      {"the last frame", 0, 15, 0, false, 3, 15, 0, false, false},
      {"an automatic attack skips its held frame", 0, 15, 1, true, 14, 15, 0, false, false},
      {"its hit test takes the new step", 0, 10, 1, true, 14, 10, 0, true, false},
      {"a held automatic frame before then", 0, 15, 2, true, 14, 15, 2, false, false},
  };
  for (const auto& c : cases) {
    // A new rig per case starts with both hit marks off, so a mark found afterwards was set by
    // this call.
    PassRig r;
    auto& a = r.app();
    a.startbtlaniTime = static_cast<int8_t>(c.start);
    a.btlaniTime = static_cast<int8_t>(c.ani);
    a.atk_auto_flg = c.automatic;
    EXPECT_EQ(game::btl_atk_frame_ptn(a, c.chr), c.want_ptn) << c.what;
    EXPECT_EQ(a.startbtlaniTime, c.start_after) << c.what;
    EXPECT_EQ(a.btlaniTime, c.ani_after) << c.what;
    EXPECT_EQ(a.atk_hit_draw_flg, c.mark) << c.what;
    EXPECT_EQ(a.atk_hit_draw_flg2, c.mark2) << c.what;
  }
}

TEST(PartyPoses, AttackPicturesStepForwardExceptForCharacterOne) {
  for (int chr : {0, 1, 4}) {
    // The character stands in party slot 0 whatever its number is, so combatant index and
    // character number differ and must not be mixed up.
    PassRig r({chr});
    auto& a = r.app();
    a.btl_chr_flg[0] = game::flg_stepped_forward;
    a.startbtlaniTime = 15;
    // The shift belongs to the picture: at step 7 it is 1.5 forward, and at step 1, 15 - 14, there
    // is none yet. Character 1 has none at either step.
    a.btlaniTime = 8;  // step 7: picture 13
    const auto p = game::btl_ply_pose_get(a, 0, chr, false);
    EXPECT_EQ(p.ptn, 13) << chr;
    EXPECT_NEAR(p.shift_z, chr == 1 ? 0.0f : 1.5f, kEps) << chr;
    a.btlaniTime = 14;  // step 1: picture 12 stays in place
    EXPECT_NEAR(game::btl_ply_pose_get(a, 0, chr, false).shift_z, 0, kEps) << chr;
  }
}

// ---------------------------------------------------------------- the pass

TEST(CombatantPass, AKnockedOutMemberAlwaysShowsPoseTen) {
  PassRig r;
  auto& a = r.app();
  a.btl_chr_hp[1] = 0;
  // The override and the guard flag would each give another pose to a living member; at 0 HP
  // neither counts.
  a.btl_chr_ptn_chg[1] = 7;
  a.btl_chr_flg[1] = game::flg_guard;
  a.btl_chr_def_trans[1] = {2, 0, 3};
  r.step();
  EXPECT_EQ(a.now_ani_ptn_idx[1], 10);
  EXPECT_EQ(a.now_ani_ptn_idx[0], 0);  // idle beside it
  // A member who is down is still placed at its own position and drawn on the models' layer.
  EXPECT_NEAR(r.pos(1).x, 2, kEps);
  EXPECT_EQ(r.scene().layer(r.obj(1)), r.models_layer);
}

TEST(CombatantPass, AFloatingMemberBobsOverItsShadow) {
  PassRig r;
  auto& a = r.app();
  a.btl_chr_flg2[0] = game::flg2_float;
  a.sysTim = 10;  // the top of the bob
  a.btl_chr_def_trans[0] = {1, 0, 2};
  r.step();
  EXPECT_NEAR(r.pos(0).y, 0.1f, kEps);
  // The shadow is a child of the body, so it would rise with it; its local offset of -0.2 moves it
  // down against the body. Object 37 is the shadow of the member that does not float and stays at
  // 0.
  EXPECT_NEAR(r.scene().local_position(r.obj(36)).y, -0.2f, kEps);
  EXPECT_NEAR(r.scene().local_position(r.obj(37)).y, 0, kEps);
}

TEST(CombatantPass, BadPartySlotsAndQueueEntriesAreNeverUsed) {
  for (int bad_chr : {-1, 8, 300}) {
    PassRig r({0, bad_chr});
    auto& a = r.app();
    // Actor 1 is the member with the bad character number, 11 is one past the eleven combatant
    // slots, and the negative numbers are no combatant at all. Both phases run with each of them,
    // as action and decision look up the actor.
    for (int16_t actor : {int16_t{-1}, int16_t{1}, int16_t{11}, int16_t{-300}}) {
      a.btl_act_que_tbl[0] = actor;
      a.btl_pha = bpha::kAction;
      r.step();
      a.btl_pha = bpha::kDecide;
      r.step();
    }
    EXPECT_EQ(a.now_ani_ptn_idx[1], -1) << bad_chr;  // no model, no pose
  }
}

TEST(CombatantPass, EnemiesDyingInOneActionVanishTogetherWhenTheTimerRunsOut) {
  // With one party member the enemies are combatants 1 to 3 and their models objects 8 to 10,
  // which is why the object below is 8 + e - 1.
  PassRig r({0}, 3);
  auto& a = r.app();
  for (size_t e : {1u, 2u}) {
    a.btl_chr_hp[e] = 0;
    a.btl_chr_flg[e] = game::flg_dying;
  }
  // While the timer is above 0 both enemies keep the dying flag, so they remain in their death
  // display.
  a.btldeathTime = 5;
  r.step();
  EXPECT_EQ(a.btl_chr_flg[1] & game::flg_dying, game::flg_dying);
  EXPECT_EQ(a.btl_chr_flg[2] & game::flg_dying, game::flg_dying);
  // One pass at 0 has to finish both. If the first enemy's end changed the timer, the second would
  // be left over, and the last check makes sure it rests at 0.
  a.btldeathTime = 0;
  r.step();
  for (int e : {1, 2}) {
    EXPECT_EQ(a.btl_chr_flg[static_cast<size_t>(e)] & game::flg_dying, 0) << e;
    EXPECT_EQ(a.btl_chr_alpha_now[static_cast<size_t>(e)], 0) << e;
    EXPECT_EQ(r.scene().layer(r.obj(8 + e - 1)), game::platform::kSceneHiddenLayer) << e;
  }
  EXPECT_EQ(r.scene().layer(r.obj(10)), r.models_layer);  // the living one is drawn
  EXPECT_EQ(a.btldeathTime, 0);
}

TEST(CombatantPass, ShortcutModeDrawsNoEnemy) {
  PassRig r({0}, 1);
  auto& a = r.app();
  // A score of 16 is enough for the instant win. The phase and command below would otherwise
  // register keys for choosing an enemy, so their absence is due to the score.
  a.btl_short_cut_num = 16;
  a.btl_pha = bpha::kChooseEnemy;
  a.btl_com_dat = 2;
  r.step();
  EXPECT_NE(r.scene().layer(r.obj(8)), r.models_layer);
  EXPECT_FALSE(r.has_key(12 + 9));
}

// ------------------------------------------------------------------- keys

TEST(CombatantKeys, AreaKeysOnlyWithTwoEnemiesAndCombatantKeysReplaceThem) {
  // Touch keys are numbered 12 + area. The combatants stay the same in each case, and the enemy
  // count and the escape flag decide whether free enemy cells can be touched; free party cells can
  // be in all three.
  const struct {
    const char* what;
    int emy_max;
    bool esc;
    bool enemy_area_keys;
  } cases[] = {
      {"two enemies", 2, false, true},
      {"a single enemy", 1, false, false},
      {"a single enemy of an escapable battle", 1, true, true},
  };
  for (const auto& c : cases) {
    PassRig r({0, 1}, 2);
    auto& a = r.app();
    a.btl_emy_max = static_cast<int16_t>(c.emy_max);
    a.btl_esc_flg = c.esc;
    a.btl_pha = bpha::kChooseEnemy;
    a.btl_com_dat = 2;
    a.skillIdxSta = 0;
    a.bcombo_ply_flg = true;  // admits area keys whatever the skill's range
    // Areas 9 and 12 are taken, which leaves area 10 free for the area key checked below.
    a.btl_chr_area[2] = 9;
    a.btl_chr_area[3] = 12;
    r.step();
    // Free enemy area 10 (c 0, m 1): the 111 x 111 area key.
    EXPECT_EQ(r.has_key(12 + 10), c.enemy_area_keys) << c.what;
    if (c.enemy_area_keys) {
      // The values are x, y, width and height.
      EXPECT_EQ(r.key(12 + 10), (std::array<int64_t, 4>{404, 336, 111, 111})) << c.what;
    }
    // Free party area 8 (c 2, m 2): 74 x 74.
    EXPECT_EQ(r.key(12 + 8), (std::array<int64_t, 4>{615 + 224 + 20, 162 + 216, 74, 74})) << c.what;
    // Party areas 0 and 3 hold members: their own keys.
    EXPECT_EQ(r.key(12 + 0)[2], 80) << c.what;
  }
}

TEST(CombatantKeys, MemberKeysSitOverTheFeetWithTheCharactersOffsets) {
  // Character 3 has no offset and serves as the plain case; 0 and 4 are shifted sideways and 2
  // downwards.
  for (int chr : {0, 2, 3, 4}) {
    PassRig r({chr}, 1);
    auto& a = r.app();
    a.btl_pha = bpha::kChooseAlly;
    r.step();
    const auto k = r.key(12 + 0);
    const int dx = chr == 0 ? 15 : chr == 4 ? 10 : 0;
    const int dy = chr == 2 ? 15 : 0;
    // The key is 80 wide and 120 high: half the width is taken from the x of the feet and the full
    // height from their y, so it stands on the feet and is centred there before the offset.
    EXPECT_EQ(k[0], a.btl_chr_down_x[0] - 40 + dx) << chr;
    EXPECT_EQ(k[1], a.btl_chr_down_y[0] - 120 + dy) << chr;
    EXPECT_EQ(k[2], 80) << chr;
    EXPECT_EQ(k[3], 120) << chr;
  }
  // Out of the fight: no key; nor while the break skill list is open.
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 takes the member out of the fight and variant 1 opens the list, each in a new rig,
    // so either reason is shown to be enough by itself.
    PassRig r({0}, 1);
    auto& a = r.app();
    a.btl_pha = bpha::kChooseAlly;
    if (variant == 0) a.btl_chr_flg[0] = game::flg_excluded;
    if (variant == 1) a.stan_skill_list_draw_flg = true;
    r.step();
    EXPECT_FALSE(r.has_key(12 + 0)) << variant;
  }
}

TEST(CombatantKeys, ATwoCellEnemyAnswersForBothItsAreas) {
  PassRig r({0}, 1);
  auto& a = r.app();
  a.btl_pha = bpha::kChooseEnemy;
  a.btl_com_dat = 2;
  a.skillIdxSta = 0;
  // Size 4 covers two cells, here area 10 and the one a row behind it, 13. Their keys are 12 + 10
  // = 22 and 15 + 10 = 25.
  a.btl_chr_size[1] = 4;
  a.btl_chr_area[1] = 10;
  // At 1.5 times the width of 80 the enemy is drawn 120 wide, and each of the two keys gets half
  // of that. The key height remains 120, although the anchor is computed from the drawn height of
  // 180.
  a.btl_chr_scale[1] = {1.5f, 1, 1};
  a.btl_chr_pos_ofsz[1] = 0.5f;
  r.step();
  const auto front = r.key(12 + 10);
  const auto back = r.key(15 + 10);
  EXPECT_EQ(front[2], 60);  // 1.5 x 80 x 0.5
  EXPECT_EQ(back[2], 60);
  EXPECT_EQ(front[3], 120);
  // The anchor: the feet less its drawn half width and height (at 150 %).
  EXPECT_EQ(back[0], a.btl_chr_down_x[1] - 60);
  // The two keys lie side by side without a gap, the front one to the right, so together they
  // cover the drawn width.
  EXPECT_EQ(front[0], back[0] + 60);
  EXPECT_EQ(front[1], back[1]);
  EXPECT_EQ(front[1], a.btl_chr_down_y[1] - 180 - 45);  // lifted by its height offset x 90
}

// ------------------------------------------------------- tick and timers

TEST(CombatantPass, TheQueueTicksUnlessACommandIsBeingChosen) {
  // Command choice stops the queue, except when the party's state is to be redrawn. The result
  // screen stops it even if a redraw is wanted, so it is the stronger condition.
  const struct {
    const char* what;
    int pha;
    int8_t redraw;
    bool result;
    bool ticks;
  } cases[] = {
      {"waiting for a turn", 1, 0, false, true},
      {"choosing a command", 2, 0, false, false},
      {"choosing, the party's state to redraw", 2, 1, false, true},
      {"the result screen has started", 1, 1, true, false},
  };
  for (const auto& c : cases) {
    PassRig r({0}, 1);
    auto& a = r.app();
    // The rig sets this flag to hold the queue; it must be cleared here or no case would tick.
    a.act_chr_flg = false;
    a.btl_pha = c.pha;
    a.ply_stat_draw_flg = c.redraw;
    a.result_start_flg = c.result;
    a.btl_act_que_tbl = {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    for (size_t i = 0; i < 2; ++i) {
      // Equal agility and a large waiting time make one tick visible as any value below 1000
      // without depending on the exact amount.
      a.btl_chr_agl[i] = 10;
      a.btl_act_que_time_cnt[i] = 1000;
    }
    game::btl_char_que_tick(r.gs(), a);
    EXPECT_EQ(a.btl_act_que_time_cnt[0] < 1000, c.ticks) << c.what;
  }
}

// A running wait uses up the step: it drops from 3 to 2 and both counters stand still. In auto
// battle a message takes 2 from the first counter but still 1 from the second. Select is judged
// after the step's own countdown: 6 becomes 5, and 15 - 5 = 10 steps end the message, while 8
// becomes 7, which is just 8 steps.
TEST(CombatantPass, AnimationCountersRunInActionAndEventWaitOnly) {
  const struct {
    const char* what;
    int pha, wait, ani, ani2;
    bool kaiwa, automatic, select;
    int start;
    int want_wait, want_ani, want_ani2;
  } cases[] = {
      {"a wait holds the counters", 4, 3, 10, 5, false, false, false, 15, 2, 10, 5},
      {"then both count", 4, 0, 10, 5, false, false, false, 15, 0, 9, 4},
      {"in event wait too", 30, 0, 10, 5, false, false, false, 15, 0, 9, 4},
      {"not in command choice", 2, 3, 10, 5, false, false, false, 15, 3, 10, 5},
      {"the counter stops at 0, the second at -1", 4, 0, 0, -1, false, false, false, 15, 0, 0, -1},
      {"a message in auto battle runs at double speed", 4, 0, 10, 5, true, true, false, 15, 0, 8, 4},
      {"not below 0", 4, 0, 1, 5, true, true, false, 15, 0, 0, 4},
      {"select skips the message after 10 steps", 4, 0, 6, 5, true, false, true, 15, 0, 0, 4},
      {"but not before", 4, 0, 8, 5, true, false, true, 15, 0, 7, 4},
      {"a wait below 0 is none", 4, -3, 10, 5, false, false, false, 15, 0, 9, 4},
  };
  for (const auto& c : cases) {
    PassRig r;
    auto& a = r.app();
    a.btl_pha = c.pha;
    a.atk_btl_wait = static_cast<int8_t>(c.wait);
    a.btlaniTime = static_cast<int8_t>(c.ani);
    a.btlaniTime2 = static_cast<int8_t>(c.ani2);
    a.startbtlaniTime = static_cast<int8_t>(c.start);
    a.kaiwa_flg = c.kaiwa;
    a.btl_auto_flg = c.automatic;
    // 0x400 is the bit of the select button among the keys pressed in this step.
    a.joyTrg = c.select ? 0x400 : 0;
    game::btl_ani_time_step(a);
    EXPECT_EQ(a.atk_btl_wait, c.want_wait) << c.what;
    EXPECT_EQ(a.btlaniTime, c.want_ani) << c.what;
    EXPECT_EQ(a.btlaniTime2, c.want_ani2) << c.what;
  }
}

TEST(CombatantPass, AnEnemyWaitActionHoldsTheCountersWhileItsWaitRuns) {
  PassRig r({0}, 1);
  auto& a = r.app();
  a.btl_pha = bpha::kAction;
  // Effect 24 with an enemy at the head of the queue makes the action wait on btlemyTime.
  a.btl_effect = 24;
  a.btl_act_que_tbl[0] = 1;  // the enemy acts
  a.btlemyTime = 2;
  a.btlaniTime = 10;
  // This call looks at the wait but does not lower it; btl_emy_wait_step does that. Two of those
  // calls bring 2 to 0, and after that the animation counter goes from 10 to 9.
  game::btl_ani_time_step(a);
  EXPECT_EQ(a.btlaniTime, 10);
  game::btl_emy_wait_step(a);
  game::btl_emy_wait_step(a);
  EXPECT_EQ(a.btlemyTime, 0);
  game::btl_ani_time_step(a);
  EXPECT_EQ(a.btlaniTime, 9);
  // A party actor's wait counts down only for a counter.
  a.btl_act_que_tbl[0] = 0;
  a.btlemyTime = 2;
  game::btl_emy_wait_step(a);
  EXPECT_EQ(a.btlemyTime, 2);
  // Bit 0x8 marks the action as a counter, which lets the wait run although a party member heads
  // the queue.
  a.other_flg = 0x8;
  game::btl_emy_wait_step(a);
  EXPECT_EQ(a.btlemyTime, 1);
}

// -------------------------------------------------------- highlight, flash

TEST(CombatantPass, TheCommandingMemberPulsesOnlyWhileItsCommandIsOpen) {
  // The head of the queue must be choosing a command, by hand and without having chosen yet. Each
  // of the last three cases breaks one of these conditions and must show full brightness.
  const struct {
    const char* what;
    int pha;
    bool automatic;
    int flg;
    float want;
  } cases[] = {
      {"choosing its command", 2, false, 0, 0.5f},
      {"in auto battle", 2, true, 0, 1},
      {"after choosing", 2, false, game::flg_chosen, 1},
      {"outside command choice", 1, false, 0, 1},
  };
  for (const auto& c : cases) {
    PassRig r({0}, 1);
    auto& a = r.app();
    a.btl_act_que_tbl[0] = 0;
    a.btl_pha = c.pha;
    a.btl_auto_flg = c.automatic;
    a.btl_chr_flg[0] = c.flg;
    a.sysTim = 4;  // brightness 50 %
    // The reset restores the material's colour before the step and again after it. Without the
    // second reset the darkened colour of the first case would remain on the model.
    game::btl_chr_icade_reset(r.gs(), a);
    r.step();
    EXPECT_NEAR(r.scene().material(r.obj(0), 0).colour.r, c.want, kEps) << c.what;
    game::btl_chr_icade_reset(r.gs(), a);
    EXPECT_NEAR(r.scene().material(r.obj(0), 0).colour.r, 1, kEps) << c.what;
  }
}

TEST(CombatantPass, AFlashFillsTheScreenEveryFourthStepUntilItsCountRunsOut) {
  PassRig r;
  auto& gs = r.gs();
  gs.cam_flush_flg[1] = true;
  gs.cam_flush_num[1] = 2;
  // With the step counter at 0 the first call flashes at once and takes the count from 2 to 1.
  // Three calls pass without a flash, and the fifth takes it to 0 and clears the request, which
  // gives 1, 1, 1, 1, 0.
  gs.cam_flush_tim[1] = 0;
  std::vector<int> left;
  // The limit of six steps keeps the loop finite if the request did not end by itself.
  for (int step = 0; step < 6 && gs.cam_flush_flg[1]; ++step) {
    game::btl_cam_flush_draw(gs, r.app());
    left.push_back(gs.cam_flush_num[1]);
  }
  EXPECT_EQ(left, (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_FALSE(gs.cam_flush_flg[1]);
  // A request without flashes left ends without wrapping its count.
  gs.cam_flush_flg[0] = true;
  // Lowering a count that is already 0 would wrap or go negative and keep the flash running, so
  // the request has to be dropped before the count is touched.
  gs.cam_flush_num[0] = 0;
  game::btl_cam_flush_draw(gs, r.app());
  EXPECT_FALSE(gs.cam_flush_flg[0]);
  EXPECT_EQ(gs.cam_flush_num[0], 0);
}

}  // namespace
