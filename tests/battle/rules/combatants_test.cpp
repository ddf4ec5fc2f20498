// The combatant arrays: what a registration stores and caps, where it puts
// a combatant on the overlay, what a party member brings from the last
// battle, what the battle shortcut leaves out, what a clear keeps, and the
// slots that can never be written past.
#include "battle/rules/combatants.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/battle_layout_tables.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

// The values of one registration, in btl_chr_make's order.
struct Reg {
  // These defaults lie inside the caps, so a test sets only the fields it is about and reads the
  // others back as given. An emy of 0 registers a party member; img is replaced by party() before
  // the call.
  int32_t emy = 0, hp_max = 500, hp = 500, sp_max = 40, sp = 40, str = 30, str2 = 25, def = 20, vit = 15,
          mnd = 12, mdef = 11, agl = 10, img = -1, ptn = 665, stat = 0, size = 1, area = 0, lv = 3, flags = 0;
};

// The VIT of 0 is stored as 1, since registration raises parameters to at least 1. The ptn of 0 is
// replaced by a pattern number derived from the image slot, unless the battle shortcut skips that
// step.
Reg enemy(int32_t area, int32_t size = 1, int32_t img = 5) {
  Reg r;
  r.emy = 1;
  r.vit = 0;
  r.img = img;
  r.ptn = 0;
  r.size = size;
  r.area = area;
  r.lv = 0;
  return r;
}

// Every test starts from an empty field and registers combatants in sequence. The slot a combatant
// lands in follows from the counts btl_ply_max, btl_emy_max and btl_chr_max, so the order of
// party() and make() calls decides the indices that the checks use.
struct Combatants : ::testing::Test {
  Combatants() {
    // An entry of -1 means no character. Six entries are emptied although five members fit,
    // because party() also writes the sixth when a test tries to register one member too many.
    for (int i = 0; i < 6; ++i) app().scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = -1;
    // Registration multiplies the foot and head distances by this scale, so 1.0 gives the plain
    // half-box offsets. A test that wants another size must set it before calling make().
    for (auto& s : app().btl_chr_scale) s = {1.0f, 1.0f, 1.0f};
    for (auto& c : app().btl_chr_col) c = {1.0f, 1.0f, 1.0f};
  }
  game::GameLib& app() { return g.app(); }
  void make(const Reg& r) {
    // Nearly all of these arguments are plain 32-bit integers, so two swapped ones would still
    // compile. The order here must match btl_chr_make exactly.
    game::btl_chr_make(g.gs(), app(), r.emy, r.hp_max, r.hp, r.sp_max, r.sp, r.str, r.str2, r.def, r.vit,
                       r.mnd, r.mdef, r.agl, r.img, r.ptn, r.stat, r.size, r.area, r.lv, r.flags);
  }
  // A party member of character `ch` in the next party slot.
  void party(int32_t ch, Reg r = {}) {
    // The order entry is written at the current count before make() runs, because a successful
    // registration raises btl_ply_max. When registration is refused the entry stays written but
    // the count does not move. The image is coded as -(ch + 1), so character 0 becomes -1 and
    // character 2 becomes -3.
    app().scr_hensu[static_cast<size_t>(sv::kPartyOrder + app().btl_ply_max)] = static_cast<int16_t>(ch);
    r.img = -(ch + 1);
    make(r);
  }
  test::HeadlessGame g;
};

TEST_F(Combatants, RegistrationCapsTheBattleValues) {
  struct Case {
    const char* what;
    Reg in;
    int32_t hp, hp_max, sp, sp_max;
    int16_t str, str2, def, vit, mnd, mdef, agl;
  };
  // HP 0 is a valid entry state for a member and must not be lifted to 1 like the parameters are.
  Reg knocked_out;
  knocked_out.hp = 0;
  Reg huge;
  huge.hp = huge.hp_max = 120'000'000;
  huge.sp = huge.sp_max = 40'000;
  // 50,000 does not fit in a signed 16-bit field and would wrap to a negative number, so the cap
  // of 32,000 has to be applied before the value is narrowed. STR2 gets 20,000, which fits and
  // comes back as given.
  huge.str = huge.def = huge.vit = huge.mnd = huge.mdef = huge.agl = 50'000;
  huge.str2 = 20'000;
  Reg low;
  low.hp = -30;
  low.sp = -4;
  low.str = low.vit = low.mnd = low.mdef = low.agl = 0;
  low.str2 = 0;
  low.def = 0;
  Reg hard = enemy(9);
  // The damage tests use a stored defence of -1 as the mark of a hard target. Raising it to 1 with
  // the other low values would turn such an enemy into an ordinary one with almost no defence.
  hard.def = -1;
  Reg hard_enemy_zero_def = enemy(9);
  hard_enemy_zero_def.def = 0;
  const Case cases[] = {
      {"HP 0 stays: a member entering knocked out", knocked_out, 0, 500, 40, 40, 30, 25, 20, 15, 12, 11, 10},
      {"upper caps", huge, 99'999'999, 99'999'999, 32'000, 32'000, 32'000, 20'000, 32'000, 32'000, 32'000,
       32'000, 32'000},
      {"no lower clamp on HP and SP; parameters at least 1; DEF 0 becomes 1; STR2 as given", low, -30, 500,
       -4, 40, 1, 0, 1, 1, 1, 1, 1},
      {"an enemy's DEF -1 stays; its VIT 0 becomes 1", hard, 500, 500, 40, 40, 30, 25, -1, 1, 12, 11, 10},
      {"an enemy's DEF 0 becomes 1", hard_enemy_zero_def, 500, 500, 40, 40, 30, 25, 1, 1, 12, 11, 10},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Zero counts send the next registration to slot 0 again. The arrays still hold the previous
    // case's values, so a field that registration forgot to write would show up as a stale number.
    app().btl_ply_max = app().btl_emy_max = app().btl_chr_max = 0;
    if (k.in.emy) {
      make(k.in);
    } else {
      party(0, k.in);
    }
    ASSERT_EQ(app().btl_chr_max, 1);
    EXPECT_EQ(app().btl_chr_hp[0], k.hp);
    // The shown HP and its write copy start equal, both holding the value after the cap.
    EXPECT_EQ(app().btl_chr_hp_write[0], k.hp);
    EXPECT_EQ(app().btl_chr_hp_max[0], k.hp_max);
    EXPECT_EQ(app().btl_chr_sp[0], k.sp);
    EXPECT_EQ(app().btl_chr_sp_write[0], k.sp);
    EXPECT_EQ(app().btl_chr_sp_max[0], k.sp_max);
    EXPECT_EQ(app().btl_chr_str[0], k.str);
    EXPECT_EQ(app().btl_chr_str2[0], k.str2);
    EXPECT_EQ(app().btl_chr_def[0], k.def);
    EXPECT_EQ(app().btl_chr_vit[0], k.vit);
    EXPECT_EQ(app().btl_chr_mnd[0], k.mnd);
    EXPECT_EQ(app().btl_chr_mdef[0], k.mdef);
    EXPECT_EQ(app().btl_chr_agl[0], k.agl);
    // The keep copies hold the capped parameters and not the raw arguments: a STR of 50,000 is
    // kept as 32,000.
    EXPECT_EQ(app().btl_chr_str_keep[0], k.str);
    EXPECT_EQ(app().btl_chr_def_keep[0], k.def);
    EXPECT_EQ(app().btl_chr_agl_keep[0], k.agl);
  }
}

TEST_F(Combatants, ScreenRowsFollowAreaAndSizeClass) {
  struct Case {
    const char* what;
    int32_t size, area, row;
  };
  // The size class adds an offset to the area to find the table row. Classes 1 and 2 use the area
  // itself, class 4 adds 9 (12 becomes 21) and class 7 adds 27 (9 becomes 36, 17 becomes 44).
  const Case cases[] = {
      {"one cell in area 13", 1, 13, 13},
      {"the whole grid in area 13", 2, 13, 13},
      {"two cells in area 12 take row 21", 4, 12, 21},
      {"2 x 2 in area 9 takes row 36", 7, 9, 36},
      {"2 x 2 in area 17 takes row 44", 7, 17, 44},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    app().btl_ply_max = app().btl_emy_max = app().btl_chr_max = 0;
    make(enemy(k.area, k.size, 5));  // model 5: box 105 x 80, 110 x 84 on screen
    // The expected position is read from the same table as the code uses, so the loop proves the
    // choice of row and not the coordinates in it.
    const auto& row = game::btl_chr_cen_pos_tbl[static_cast<size_t>(k.row)];
    EXPECT_EQ(app().btl_chr_cen_x[0], row[0]);
    EXPECT_EQ(app().btl_chr_down_x[0], row[0]);
    EXPECT_EQ(app().btl_chr_cen_y[0], row[1]);
    EXPECT_EQ(app().btl_chr_width[0], 110);
    EXPECT_EQ(app().btl_chr_height[0], 84);
    // At size 100 % the foot and head lie half the box below and above.
    EXPECT_EQ(app().btl_chr_down_y[0], row[1] + 42);
    EXPECT_EQ(app().btl_chr_top_y[0], row[1] - 42);
  }
  // A bigger model reaches further: foot and head by its size in percent.
  app().btl_ply_max = app().btl_emy_max = app().btl_chr_max = 0;
  // The scale has to be in place before make(), which computes foot and head from it once. The
  // half height of 42 grows to 63, giving 89 + 63 = 152 for the foot and 89 - 63 = 26 for the
  // head. The third component of 0.3 has no part in this.
  app().btl_chr_scale[0] = {1.5f, 1.5f, 0.3f};
  make(enemy(13, 1, 5));
  EXPECT_EQ(app().btl_chr_down_y[0], 89 + 150 * 42 / 100);
  EXPECT_EQ(app().btl_chr_top_y[0], 89 - 150 * 42 / 100);

  // Literal coordinates pin two rows that the loop above compares only with the table itself; a
  // changed table entry would pass there and fail here.
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[36][0], 35);
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[36][1], 61);
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[21][0], 29);
  EXPECT_EQ(game::btl_chr_cen_pos_tbl[21][1], 131);
}

TEST_F(Combatants, APartyMemberStandsOnItsRowWithTheFixedBox) {
  Reg r;
  r.area = 4;
  party(2, r);
  EXPECT_EQ(app().btl_chr_width[0], 96);
  EXPECT_EQ(app().btl_chr_height[0], 135);
  EXPECT_EQ(app().btl_chr_cen_x[0], 79);
  EXPECT_EQ(app().btl_chr_cen_y[0], 47);
  // Half of the 135 box height is cut to 67 by integer division, so the foot lies at 114.
  EXPECT_EQ(app().btl_chr_down_y[0], 47 + 67);
  EXPECT_EQ(app().btl_chr_img_no[0], -1);
  EXPECT_EQ(app().btl_chr_col_no[0], 255);
  // The index keeps the coded character, -(2 + 1), while the image number above reads -1 and not
  // -3.
  EXPECT_EQ(app().btl_chr_img_idx[0], -3);
  EXPECT_EQ(app().btl_chr_ptn[0], 665);
}

TEST_F(Combatants, AnEnemyTakesItsImageSlotUnlessTheShortcutSkipsTheBattle) {
  party(0);
  // 15 is the value just below the one that skips the battle, so the image slot is still taken
  // here; 16 below is the first checked value that leaves it out.
  app().btl_short_cut_num = 15;
  // The image argument packs two bytes: 0x0305 splits into model 5 in the low byte and colour 3 in
  // the high byte.
  make(enemy(13, 1, 0x0305));
  EXPECT_EQ(app().btl_chr_img_no[1], 5);
  EXPECT_EQ(app().btl_chr_col_no[1], 3);
  EXPECT_EQ(app().btl_chr_ptn[1], game::kBtlEmyPtnBase + app().btl_chr_img_idx[1]);

  app().btl_short_cut_num = 16;
  // The table is held before the call so that the comparison can show that registration left it
  // unchanged.
  const auto images = app().mst_img_tbl;
  // 0x0106 is still split into model 6 and colour 1 even though no image slot is taken.
  make(enemy(10, 1, 0x0106));
  EXPECT_EQ(app().btl_chr_ptn[2], 0) << "the pattern stays as passed";
  EXPECT_EQ(app().mst_img_tbl, images) << "no image slot taken";
  EXPECT_EQ(app().btl_chr_img_no[2], 6);
  EXPECT_EQ(app().btl_chr_col_no[2], 1);
}

TEST_F(Combatants, APartyMemberBringsItsPersistingStatusesWithTheirCounters) {
  // The saved counters are indexed by character number and not by battle slot: character 3 reads
  // entry 3 although it stands in slot 0.
  app().scr_hensu[sv::kStatusCounter1 + 3] = 4;
  app().scr_hensu[sv::kStatusCounter2 + 3] = 2;
  Reg r;
  r.stat = game::stat_persisting;
  party(3, r);
  EXPECT_EQ(app().btl_chr_stat[0], 0x4600);
  EXPECT_EQ(app().btl_chr_flg2[0] & game::flg2_float, game::flg2_float);
  struct Slot {
    int slot;
    int8_t counter, first, last;
  };
  // Slots 1 and 2 continue from the saved counters 4 and 2. Slot 21 starts at 0, with its first
  // and last check count both at 5.
  for (const Slot s : {Slot{1, 4, 3, 5}, Slot{2, 2, 3, 5}, Slot{21, 0, 5, 5}}) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(app().btl_chr_stat_counter[0][static_cast<size_t>(s.slot)], s.counter);
    EXPECT_EQ(app().btl_stat_chk_start_cnt[0][static_cast<size_t>(s.slot)], s.first);
    EXPECT_EQ(app().btl_stat_chk_max_cnt[0][static_cast<size_t>(s.slot)], s.last);
  }

  // A damaged save counter starts the slot at 0, and only Poison starts
  // what Poison alone asks for.
  app().scr_hensu[sv::kStatusCounter1 + 1] = 500;
  Reg p;
  p.stat = game::stat_poison;
  party(1, p);
  // Cut down to a signed byte, 500 would read as -12, so an out-of-range counter must be replaced
  // and not merely narrowed.
  EXPECT_EQ(app().btl_chr_stat_counter[1][1], 0);
  EXPECT_EQ(app().btl_stat_chk_max_cnt[1][1], 5);
  EXPECT_EQ(app().btl_stat_chk_max_cnt[1][2], 0);
  EXPECT_EQ(app().btl_chr_flg2[1] & game::flg2_float, 0);

  // An enemy registered with the same word gets the word alone.
  Reg e = enemy(13);
  e.stat = game::stat_persisting;
  make(e);
  EXPECT_EQ(app().btl_chr_stat[2], 0x4600);
  // A last check count of 0 shows that the slot was not started for the enemy, although the status
  // bit itself is set.
  EXPECT_EQ(app().btl_stat_chk_max_cnt[2][1], 0);
  EXPECT_EQ(app().btl_chr_flg2[2] & game::flg2_float, 0);
}

TEST_F(Combatants, TheStatusWordIsASigned16BitValue) {
  Reg r;
  r.stat = 0x18200;  // the bit above 16 is lost, Rage becomes the sign
  party(0, r);
  // 0x8200 read as a signed 16-bit number is -32,256. Widened to 32 bits the sign fills the upper
  // half, so a test for a bit above 15 would find it set.
  EXPECT_EQ(app().btl_chr_stat[0], static_cast<int32_t>(static_cast<int16_t>(0x8200)));
}

TEST_F(Combatants, ClearRestoresTheParametersAndKeepsTheEnemysBuildTraits) {
  party(0);
  // The marks go into slot 1 because the next registration lands there, after the one member. The
  // quick flag is added to show that registration drops what is not a build trait.
  app().btl_chr_flg2[1] = game::flg2_big | game::flg2_small | game::flg2_leader | game::flg2_quick;
  make(enemy(13));
  EXPECT_EQ(app().btl_chr_flg2[1], game::flg2_big | game::flg2_small | game::flg2_leader)
      << "the registration's own clear keeps the marks the build set before it";

  // 99 differs from the registered 30, 20 and 10, so the checks after the clear can tell a
  // restored value from an untouched one.
  app().btl_chr_str[1] = 99;
  app().btl_chr_def[1] = 99;
  app().btl_chr_agl[1] = 99;
  app().btl_chr_add_str[1] = 50;
  app().btl_chr_add_mdef2[1] = 20;
  app().btl_chr_atk2[1] = 7;
  app().btl_chr_def2[1] = 5;
  app().btl_chr_flg[1] = game::flg_guard | game::flg_reflect;
  // The flags are added with |= so that the three build marks stay set and the clear has to
  // separate them from the temporary ones.
  app().btl_chr_flg2[1] |= game::flg2_float | game::flg2_two_actions;
  app().btl_chr_flg3[1] = game::flg3_formation_speed;
  app().btl_chr_stat[1] = game::stat_sleep;
  app().btl_chr_stat_counter[1][4] = 2;
  app().btl_stat_chk_max_cnt[1][4] = 5;
  // The whole-number percentage and its float counterpart are both dirtied, since the clear has to
  // bring both back to full.
  app().btl_chr_alpha[1] = 30;
  app().btl_chr_alpha_now[1] = 0.3f;

  game::btl_chr_clear(app(), 1);
  // Strength, defence and agility return to what was registered and not to zero, while the
  // additions below do go to zero.
  EXPECT_EQ(app().btl_chr_str[1], 30);
  EXPECT_EQ(app().btl_chr_def[1], 20);
  EXPECT_EQ(app().btl_chr_agl[1], 10);
  EXPECT_EQ(app().btl_chr_add_str[1], 0);
  EXPECT_EQ(app().btl_chr_add_mdef2[1], 0);
  EXPECT_EQ(app().btl_chr_atk2[1], 0);
  EXPECT_EQ(app().btl_chr_def2[1], 5) << "the battle's added defence is not the clear's";
  EXPECT_EQ(app().btl_chr_flg[1], 0);
  EXPECT_EQ(app().btl_chr_flg2[1], game::flg2_big | game::flg2_small | game::flg2_leader);
  EXPECT_EQ(app().btl_chr_flg3[1], 0);
  EXPECT_EQ(app().btl_chr_stat[1], 0);
  EXPECT_EQ(app().btl_chr_stat_counter[1][4], 0);
  EXPECT_EQ(app().btl_stat_chk_max_cnt[1][4], 0);
  EXPECT_EQ(app().btl_chr_alpha[1], 100);
  EXPECT_FLOAT_EQ(app().btl_chr_alpha_now[1], 1.0f);

  game::btl_chr_clear(app(), 11);  // outside the slots: nothing, no crash
  game::btl_chr_clear(app(), -1);
}

TEST_F(Combatants, RegistrationsPastTheSlotsAreRefused) {
  // Members go first because they fill the low slots. Five members and six enemies then use up
  // slots 0 to 10.
  for (int ch = 0; ch < 5; ++ch) party(ch);
  party(5);
  EXPECT_EQ(app().btl_ply_max, 5) << "a sixth party member";
  for (int e = 0; e < 6; ++e) make(enemy(9 + e));
  EXPECT_EQ(app().btl_emy_max, 6);
  EXPECT_EQ(app().btl_chr_max, 11);
  make(enemy(15));
  EXPECT_EQ(app().btl_emy_max, 6) << "a seventh enemy";
  EXPECT_EQ(app().btl_chr_max, 11);

  // With the counts damaged, the slot index still keeps to 0-10.
  app().btl_chr_max = 11;
  // With the enemy count back at 0 the limit of six enemies cannot refuse the call, so the refusal
  // must come from the check on the total count.
  app().btl_emy_max = 0;
  make(enemy(9));
  EXPECT_EQ(app().btl_chr_max, 11);
  // A total of -1 would address the entry before the arrays. The count is left as it was and not
  // repaired.
  app().btl_chr_max = -1;
  make(enemy(9));
  EXPECT_EQ(app().btl_chr_max, -1);
}

TEST_F(Combatants, APartyMemberAfterTheFirstEnemyIsRefused) {
  party(0);
  make(enemy(13));
  // Enemies directly follow the members, and an enemy's slot is its index less btl_ply_max.
  // Raising the member count now would make the enemy at index 1 count as a member, so the call is
  // refused.
  party(1);
  EXPECT_EQ(app().btl_ply_max, 1);
  EXPECT_EQ(app().btl_chr_max, 2);
}

TEST_F(Combatants, ModelSlotsOfPartyAndEnemies) {
  app().scr_hensu[sv::kPartyOrder + 0] = 4;
  app().scr_hensu[sv::kPartyOrder + 1] = 9;  // no character
  app().scr_hensu[sv::kPartyOrder + 2] = 0;
  // Nothing is registered here; the slot functions need no more than the party order and the
  // member count.
  app().btl_ply_max = 3;
  struct Case {
    int32_t idx, model, shadow, emy_slot;
    bool enemy;
  };
  // With three members, index 3 is enemy slot 0, so its model is 8 + 0 and its shadow 44 + 0;
  // index 8 is slot 5, giving 13 and 49. A member's model is its character number and its shadow
  // is 36 plus that. Index 9 would be a seventh enemy: it still counts as the enemy side but has
  // no slot.
  const Case cases[] = {
      {0, 4, 40, -1, false}, {1, -1, -1, -1, false}, {2, 0, 36, -1, false},   {3, 8, 44, 0, true},
      {8, 13, 49, 5, true},  {9, -1, -1, -1, true},  {11, -1, -1, -1, false}, {-1, -1, -1, -1, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.idx);
    EXPECT_EQ(game::btl_chr_model_slot(app(), k.idx), k.model);
    EXPECT_EQ(game::btl_chr_shadow_slot(app(), k.idx), k.shadow);
    EXPECT_EQ(game::btl_chr_emy_slot(app(), k.idx), k.emy_slot);
    EXPECT_EQ(game::btl_chr_is_emy(app(), k.idx), k.enemy);
  }
  // The party order has six entries, so 6 and -1 are the nearest indices outside it and both give
  // no character.
  EXPECT_EQ(game::btl_ply_chr_no(app(), 6), -1);
  EXPECT_EQ(game::btl_ply_chr_no(app(), -1), -1);
}

}  // namespace
