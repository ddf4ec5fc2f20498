// The end of an action: the queued numbers applied to real HP and SP, the
// knock-outs, what a blow breaks, the save write-back, the counterattack
// candidate, the per-action flags, and rows that name no combatant.
#include "battle/flow/action_end.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/battle_party.h"

namespace {

namespace sv = game::save_var;
namespace bpha = game::bpha;

// Neither character number equals its party slot: character 2 is combatant 0 and character 4 is
// combatant 1. Save cells go by character and battle arrays by combatant, so a mix-up of the two
// lands in the wrong cell and shows.
constexpr int kChrA = 2, kChrB = 4;  // the characters of party slots 0 and 1
// A combatant index, not a character number, although kChrA has the same value. Tables kept per
// enemy, such as btl_emy_no and monster_dat_tbl, go by enemy slot, which is this index less 2:
// combatant 2 is slot 0 and combatant 3 is slot 1.
constexpr int kEnemy = 2;            // first enemy combatant

using game::at;

// Characters 2 and 4 as combatants 0 and 1, three enemies (monster 100,
// nothing to drop) as 2-4; everyone at 100 of 100 HP and 50 of 100 SP as
// shown, queued in index order with combatant 0 acting; every row free.
struct Rig : test::BattleParty {
  Rig() {
    member(0, kChrA);
    member(1, kChrB);
    enemies(3);
    auto& a = app();
    a.btl_emy_max = a.btl_mst_max = 3;
    a.btl_chr_death = 0;
    // Positions past the last combatant stay at -1, so the queue holds only the entries the loop
    // below writes.
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl_back.fill(-1);
    for (int i = 0; i < a.btl_chr_max; ++i) {
      const auto c = at(i);
      a.btl_act_que_tbl[c] = static_cast<int16_t>(i);
      // Each combatant has a real HP value and a shown one (btl_chr_hp_write), and the same goes
      // for SP. Both start equal, so a change that reaches only one of them can be seen.
      a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 100;
      a.btl_chr_sp[c] = a.btl_chr_sp_write[c] = 50;
      a.btl_chr_sp_max[c] = 100;
      a.btl_chr_agl[c] = a.btl_chr_agl_keep[c] = 100;
      a.edri_efe_buf_keep[c] = -1;
    }
    for (int e = 0; e < 3; ++e) {
      a.btl_emy_no[at(e)] = 100;
      auto& row = a.monster_dat_tbl[at(e)];
      // The fill has to come first, since the -1 entries of the next line would otherwise be
      // zeroed again.
      row.fill(0);
      row[4] = row[17] = row[18] = -1;
    }
    a.tokkou_exec_idx.fill(-1);
    var(sv::kMission) = -1;
    // A free row has -1 as its combatant and 0 as its amount. all_rows_free tests for just this
    // state after the action end has run.
    for (auto& row : a.req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    a.req_dam_tbl_num.fill(0);
    a.dam_req_idx_max = 0;
    a.btl_com_dat = 1;
    a.btl_pha = bpha::kActEnd;
    game::srnd_seed(a);  // a blow's 2 % Rage roll stays away
  }
  // Queues `amount` of `kind` on combatant `t` in the next row.
  void req(int t, int32_t amount, int kind) {
    auto& a = app();
    const auto s = at(a.dam_req_idx_max);
    a.req_dam_tbl[s][game::dam_col::kChr] = static_cast<int16_t>(t);
    a.req_dam_tbl[s][game::dam_col::kAttacker] = a.btl_act_que_tbl[0];
    a.req_dam_tbl[s][game::dam_col::kKind] = static_cast<int16_t>(kind);
    a.req_dam_tbl_num[s] = amount;
    // The counter is the index of the next free row as well as the number of rows in use, so rows
    // are settled in the order they were queued.
    ++a.dam_req_idx_max;
  }
  // Mode 0 settles the rows and then clears the per-action flags. Mode 1 settles the rows but
  // leaves those flags, which lets a test look at what a blow itself did to them.
  void end(int mode = 0) { game::btl_act_end(gs(), app(), mode); }
  int32_t& hp(int i) { return app().btl_chr_hp[at(i)]; }
  int32_t& sp(int i) { return app().btl_chr_sp[at(i)]; }
  // Goes through the whole table and not just up to dam_req_idx_max, because that counter is back
  // at 0 once the rows are settled and would hide a row left behind.
  bool all_rows_free() {
    for (size_t s = 0; s < app().req_dam_tbl.size(); ++s)
      if (app().req_dam_tbl[s][game::dam_col::kChr] != -1 || app().req_dam_tbl_num[s] != 0) return false;
    return true;
  }
};
// The fixture is itself a Rig, so single-scene tests call req and end directly. Tests with a case
// table build a new Rig for each case instead, so that no HP, flag or row carries over.
struct ActionEnd : ::testing::Test, Rig {};

TEST_F(ActionEnd, EachKindChangesHpOrSpAsItMay) {
  struct Case {
    const char* what;
    int hp, kind;
    int32_t amount;
    int want_hp, want_hp_shown, want_sp, want_sp_shown;
  };
  // Everyone starts at 50 of 100 SP. A gain of 80 would make 130: kind 1 cuts it to 100 in both
  // values, while kind 18 keeps 130 and leaves the shown 50 alone. For kind 8, 3 HP less 10 would
  // be -7 and ends at 1.
  const Case cases[] = {
      {"a heal is clamped to the maximum", 50, 0, 80, 100, 100, 50, 50},
      {"a blow lowers HP", 100, 20, -30, 70, 70, 50, 50},
      {"a lethal blow knocks out", 100, 2, -150, 0, 0, 50, 50},
      {"a heal on the fallen changes nothing", 0, 0, 80, 0, 0, 50, 50},
      {"kind 8 leaves 1 HP", 3, 8, -10, 1, 1, 50, 50},
      {"an SP gain is clamped to the maximum", 100, 1, 80, 100, 100, 100, 100},
      {"an SP loss stops at 0", 100, 10, -80, 100, 100, 0, 0},
      {"kind 18 has no upper clamp and leaves the shown SP", 100, 18, 80, 100, 100, 130, 50},
      {"kind 18 stops at 0", 100, 18, -80, 100, 100, 0, 50},
      {"kind 18 lowers the SP of the fallen", 0, 18, -20, 0, 0, 30, 50},
      {"an SP gain on the fallen changes nothing", 0, 1, 20, 0, 0, 50, 50},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    f.hp(1) = a.btl_chr_hp_write[1] = k.hp;
    f.req(1, k.amount, k.kind);
    f.end();
    EXPECT_EQ(f.hp(1), k.want_hp);
    EXPECT_EQ(a.btl_chr_hp_write[1], k.want_hp_shown);
    EXPECT_EQ(f.sp(1), k.want_sp);
    EXPECT_EQ(a.btl_chr_sp_write[1], k.want_sp_shown);
    // A knock-out is counted only when the row brings a standing member down. The cases that start
    // at 0 HP also end at 0 but must add nothing to the count.
    EXPECT_EQ(a.btl_ply_death, k.hp > 0 && k.want_hp == 0 ? 1 : 0);
    EXPECT_TRUE(f.all_rows_free());
    EXPECT_EQ(a.dam_req_idx_max, 0);
    EXPECT_EQ(a.btl_pha, bpha::kAftermath);
    EXPECT_EQ(a.ply_stat_draw_flg, 1);
  }
}

// The rows are applied one by one: 100 - 60 leaves 40, the second 60 fells, and the heal of 90
// then meets a fallen member. Summing them first would give -30 and leave 70 HP. The count of 1
// also shows that the member is not knocked out twice.
TEST_F(ActionEnd, TheFirstRowThatFellsKnocksOutAndALaterHealFindsItFallen) {
  req(1, -60, 20);
  req(1, -60, 20);
  req(1, 90, 0);
  end();
  EXPECT_EQ(hp(1), 0);
  EXPECT_EQ(app().btl_ply_death, 1);
  EXPECT_TRUE(all_rows_free());
}

TEST_F(ActionEnd, EnemiesOfBattle192AndMonster314EndEveryChangeAtFullHp) {
  struct Case {
    const char* what;
    int battle, monster, want_hp;
  };
  const Case cases[] = {
      {"an ordinary enemy falls", 0, 100, 0},
      {"battle 192", 192, 100, 100},
      {"monster 314", 0, 314, 100},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    // The battle number is read from this save variable, so the case needs no other set-up to pass
    // for battle 192.
    f.var(sv::kFacilityParam) = static_cast<int16_t>(k.battle);
    a.btl_emy_no[0] = static_cast<int16_t>(k.monster);
    // Starting at 40 and not at full HP tells a refill from a blow that was merely ignored: the
    // first ends at 100, the second would stay at 40.
    f.hp(kEnemy) = a.btl_chr_hp_write[kEnemy] = 40;
    f.req(kEnemy, -500, 2);
    f.req(1, -500, 20);  // a party member still falls in battle 192
    f.end();
    EXPECT_EQ(f.hp(kEnemy), k.want_hp);
    EXPECT_EQ(a.btl_chr_hp_write[kEnemy], k.want_hp);
    EXPECT_EQ(f.hp(1), 0);
  }
}

TEST_F(ActionEnd, JewelOfLastStandOrFormation12KeepsAMemberAt1Hp) {
  struct Case {
    const char* what;
    bool jewel;
    int16_t formation;
    int want_member, want_enemy;
  };
  const Case cases[] = {
      {"nothing: both fall", false, 0, 0, 0},
      {"jewel 336", true, 0, 1, 0},
      {"formation 12 holds the party only", false, 12, 1, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    // The jewel is given to a character and the damage row names a combatant. Character 4 is
    // combatant 1, so both lines concern the same member.
    if (k.jewel) f.jewel(kChrB, 0, game::jwl_dead_end);
    a.btl_jinkei_type = k.formation;
    f.req(1, -500, 20);
    f.req(kEnemy, -500, 2);
    f.end();
    EXPECT_EQ(f.hp(1), k.want_member);
    EXPECT_EQ(a.btl_chr_hp_write[1], k.want_member);
    // The 1 HP has to reach the save as well as the two battle values, or the member would count
    // as fallen when the save is read.
    EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::hp(kChrB)), k.want_member);
    EXPECT_EQ(f.hp(kEnemy), k.want_enemy);
  }
}

TEST_F(ActionEnd, ABlowWakesUnlessItsOwnActionPutTheTargetToSleep) {
  struct Case {
    const char* what;
    int32_t flg, amount;
    bool awake;
  };
  const Case cases[] = {
      {"a later blow wakes", 0, -10, true},
      {"the blow that put it to sleep", game::flg_stat_new, -10, false},
      {"a heal does not wake", 0, 10, false},
  };
  // Waking takes confusion away together with sleep, so both are set. Poison is added below as a
  // state that must outlast the blow in every case.
  const int32_t dozing = game::stat_sleep | game::stat_confusion;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    a.btl_chr_stat[kEnemy] = dozing | game::stat_poison;
    // flg_stat_new marks a state given by the action that is just ending. With it set, the blow of
    // that same action does not wake the target; without it, the same -10 does.
    a.btl_chr_flg[kEnemy] = k.flg;
    f.req(kEnemy, k.amount, 2);
    f.end();
    EXPECT_EQ(a.btl_chr_stat[kEnemy], k.awake ? game::stat_poison : dozing | game::stat_poison);
  }
}

TEST_F(ActionEnd, ABlowBreaksAPreparationOpensABoxAndDropsAReadyItemUnlessItIsKind8) {
  struct Case {
    const char* what;
    int kind;
    int32_t amount;
    bool broken, opened, dropped;
  };
  const Case cases[] = {
      {"a normal blow", 2, -10, true, true, true},
      {"kind 8 only drops the item", 8, -10, false, false, true},
      {"a heal", 0, 10, false, false, false},
  };
  // The box is enemy slot 0 and the item holder is slot 1, which is why the tables below use
  // indices 0 and 1 for combatants 2 and 3.
  constexpr int kBox = kEnemy, kHolder = kEnemy + 1;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    // The prepared member is combatant 1 while combatant 0 acts, so a cleared mark comes from the
    // blow and not from the reset of the actor.
    a.btl_chr_flg[1] = game::flg_chosen;
    a.btl_chr_flg2[1] = 0x200;
    a.btl_emy_no[0] = 156;
    a.monster_dat_tbl[0][21] = 0x100;
    // Agility 0 stands for a closed box. Opening it copies in the speed kept in takara_spd, so the
    // value goes from 0 to 40, and a box that stays shut is still at 0.
    a.btl_chr_agl[kBox] = 0;
    a.takara_spd[0] = 40;
    a.emy_req_use_item[1] = 7;
    f.req(1, k.amount, k.kind);
    f.req(kBox, k.amount, k.kind);
    f.req(kHolder, k.amount, k.kind);
    f.end(1);  // keep the actor's flags out of it
    EXPECT_EQ(a.btl_chr_flg[1] & game::flg_chosen, k.broken ? 0 : game::flg_chosen);
    EXPECT_EQ(a.btl_chr_flg2[1] & 0x200, k.broken ? 0 : 0x200);
    EXPECT_EQ(a.kibako_open_chr_flg[0], k.opened);
    EXPECT_EQ(a.btl_chr_agl[kBox], k.opened ? 40 : 0);
    // A dropped item leaves -1 in the request and not 0. The item 7 survives only the heal, since
    // kind 8 knocks it out of the enemy's hands like a normal blow.
    EXPECT_EQ(a.emy_req_use_item[1], k.dropped ? -1 : 7);
  }
}

TEST_F(ActionEnd, ThePartysHpAndSpGoBackIntoTheSaveOfEachCharacter) {
  auto& a = app();
  // 150,000 is more than a 16-bit save variable can hold, which is why the HP is read back with
  // sint_get while SP is read as a single variable. 150,000 - 20,000 leaves 130,000.
  hp(0) = a.btl_chr_hp_max[0] = 150'000;
  hp(1) = 0;
  req(0, -20'000, 2);
  req(0, -15, 1);
  req(1, -20, 18);  // fallen: only its SP
  end();
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::hp(kChrA)), 130'000);
  // 50 - 15 leaves 35 for character 2, and 50 - 20 leaves 30 for character 4. The second member is
  // at 0 HP, and its SP must still be written back.
  EXPECT_EQ(var(sv::kMp + kChrA), 35);
  EXPECT_EQ(var(sv::kMp + kChrB), 30);
  // The slots' own numbers are no characters of theirs.
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::hp(0)), 0);
  EXPECT_EQ(var(sv::kMp + 1), 0);
}

TEST_F(ActionEnd, ASweepingAttackPicksTheFirstRagingTargetOverAFallenOneAndKeepsTheFallen) {
  struct Case {
    const char* what;
    int32_t stat3, stat4;
    int16_t formation;
    int want_target;
  };
  // No combatant of this rig has index 9, so finding it unchanged means that nobody was picked.
  constexpr int kNoTarget = 9;
  constexpr int32_t rage = game::stat_rage;
  const Case cases[] = {
      {"the first raging one answers", rage, rage, 0, kEnemy + 1},
      {"nobody answers without rage", 0, 0, 0, kNoTarget},
      {"a paralysed raging one cannot", rage | game::stat_paralysis, rage, 0, kEnemy + 2},
      {"an asleep raging one cannot", rage | game::stat_sleep, 0, 0, kNoTarget},
      {"formation 8 is for the party", 0, 0, 8, kNoTarget},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    // The weapon belongs to the character, not to the slot, so it goes to character 2, who acts as
    // combatant 0.
    f.var(sv::kWeapon + kChrA) = static_cast<int16_t>(game::wep_call_me_queen);
    a.Attack_Target = kNoTarget;
    a.other_flg = 0x20;
    a.btl_chr_stat[kEnemy + 1] = k.stat3;
    a.btl_chr_stat[kEnemy + 2] = k.stat4;
    a.btl_chr_flg[kEnemy + 1] = game::flg_stat_new;  // the sleep stays through the blow
    a.btl_jinkei_type = k.formation;
    f.hp(kEnemy) = 10;
    f.req(kEnemy, -50, 2);  // falls first
    f.req(kEnemy + 1, -10, 6);
    f.req(kEnemy + 2, -10, 2);
    f.end();
    EXPECT_EQ(a.Attack_Target, k.want_target);
    // These hold in every case, also when nobody answers: the fallen enemy is remembered on its
    // own, apart from the choice of who strikes back.
    EXPECT_TRUE(a.atk_tuigeki_flg);
    EXPECT_EQ(a.keep_tuigeki_idx, kEnemy);
    EXPECT_EQ(a.other_flg & 0x20, 0);
  }
}

// A pick shows in the follow-up mark it clears (the examination is not
// built yet).
TEST_F(ActionEnd, ACandidateIsTheStruckFoeOrAMagicCounterOfAnEnemysSpell) {
  struct Case {
    const char* what;
    int actor, target, kind, com, skill;
    int32_t flg;
    bool picked;
  };
  constexpr int kLightning = 1, kHeal = 0, kAttackUp = 2, kNoSkill = 900;
  const int32_t cm = game::flg_counter_magic;
  const Case cases[] = {
      {"a member's blow on an enemy", 0, kEnemy, 2, 1, kLightning, 0, true},
      {"a blow on one's own side", 0, 1, 2, 1, kLightning, 0, false},
      {"a battle skill's blow", 0, kEnemy, 2, 9, kLightning, 0, false},
      {"an enemy's spell on a magic counterer", kEnemy, 1, 20, 2, kLightning, cm, true},
      {"a battle skill counts as a spell", kEnemy, 1, 20, 9, kLightning, cm, true},
      {"no counter-magic", kEnemy, 1, 20, 2, kLightning, 0, false},
      {"a member's spell", 0, kEnemy, 20, 2, kLightning, cm, false},
      {"a healing spell", kEnemy, 1, 20, 2, kHeal, cm, false},
      {"a support spell", kEnemy, 1, 20, 2, kAttackUp, cm, false},
      {"a skill number past the table", kEnemy, 1, 20, 2, kNoSkill, cm, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    a.btl_act_que_tbl[0] = static_cast<int16_t>(k.actor);
    // Swaps the actor with combatant 0, so that each index still stands in the queue once: for
    // actor 2 the order becomes 2, 1, 0, 3, 4. For actor 0 both writes put back what was there.
    a.btl_act_que_tbl[at(k.actor)] = 0;
    a.btl_com_dat = k.com;
    a.skillIdxSta = k.skill;
    a.btl_chr_flg[at(k.target)] = k.flg;
    a.other_flg = 0x20;
    f.req(k.target, -10, k.kind);
    // Mode 0 would clear the whole of other_flg, and each case would then look like a pick. With
    // mode 1 the 0x20 bit goes only if a candidate was found.
    f.end(1);
    EXPECT_EQ(a.other_flg & 0x20, k.picked ? 0 : 0x20);
  }
}

TEST_F(ActionEnd, ABlowTakesTheTintAwayAndTurnsATurnedAwayModelRound) {
  struct Case {
    const char* what;
    int32_t flg, amount;
    bool tint_gone, turned_round;
  };
  const Case cases[] = {
      {"a blow", 0, -10, true, true},
      {"a skill turned it: it stays", game::flg_turned_by_skill, -10, true, false},
      {"a heal", 0, 10, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Rig f;
    auto& a = f.app();
    a.btl_chr_flg[kEnemy] = k.flg;
    a.btl_chr_flg2[kEnemy] = game::flg2_quick;
    // The lowered third component is the tint that goes with flg2_quick. A blow has to undo both
    // the flag and the colour, or the model would stay tinted without its state.
    a.btl_chr_col[kEnemy] = {1.0f, 1.0f, 0.2f};
    // 1 is turned away and 0 is the normal facing. A blow turns the model back unless
    // flg_turned_by_skill is set, and the tint goes in either case.
    a.btl_chr_vector[kEnemy] = 1;
    f.req(kEnemy, k.amount, 2);
    f.end(1);
    EXPECT_EQ(a.btl_chr_flg2[kEnemy], k.tint_gone ? 0 : game::flg2_quick);
    EXPECT_EQ(a.btl_chr_col[kEnemy][2], k.tint_gone ? 1.0f : 0.2f);
    EXPECT_EQ(a.btl_chr_vector[kEnemy], k.turned_round ? 0 : 1);
  }
}

TEST_F(ActionEnd, TheEndOfAnActionClearsItsFlagsButTheTurnStartLeavesThem) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Rig f;
    auto& a = f.app();
    a.sys_save[game::sys_byte::kBattleEffects] = 0;
    a.btl_chr_flg[0] = game::flg_chosen | game::flg_stepped_forward | 0x10000000;
    a.btl_chr_flg2[0] = 0x200 | game::flg2_combo_joined;
    a.btl_chr_move_x[0] = 120;
    a.btl_chr_move_y[0] = -30;
    a.other_flg = 0x100;
    a.nor_atk_hit_flg[kEnemy] = a.nor_atk_cri_flg[kEnemy] = true;
    f.req(kEnemy, -10, 2);
    f.end(mode);
    EXPECT_EQ(f.hp(kEnemy), 90);  // settled either way
    EXPECT_TRUE(f.all_rows_free());
    if (mode == 0) {
      EXPECT_EQ(a.btl_chr_flg[0], 0);
      // The old bits are gone, and flg2_keep_offset, which was not set before, is the only one
      // left. The field must not be expected to be 0 here.
      EXPECT_EQ(a.btl_chr_flg2[0], game::flg2_keep_offset);
      EXPECT_EQ(a.btl_chr_move_x[0], 0);
      EXPECT_EQ(a.btl_chr_move_y[0], 0);
      EXPECT_EQ(a.other_flg, 0);
      EXPECT_FALSE(a.nor_atk_hit_flg[kEnemy] || a.nor_atk_cri_flg[kEnemy]);
    } else {
      EXPECT_EQ(a.btl_chr_flg[0], game::flg_chosen | game::flg_stepped_forward | 0x10000000);
      EXPECT_EQ(a.btl_chr_flg2[0], 0x200 | game::flg2_combo_joined);
      EXPECT_EQ(a.btl_chr_move_x[0], 120);
      EXPECT_EQ(a.other_flg, 0x100);
      EXPECT_TRUE(a.nor_atk_hit_flg[kEnemy] && a.nor_atk_cri_flg[kEnemy]);
    }
  }
}

TEST_F(ActionEnd, AnActorThatFellDuringItsActionKeepsItsChosenMark) {
  // This bit marks that the actor fell while acting. Its HP is still 100 here, so it is the mark
  // and not the HP that spares flg_chosen from the clearing a mode 0 end does.
  app().other_flg = 0x10;
  app().btl_chr_flg[0] = game::flg_chosen;
  end();
  EXPECT_EQ(app().btl_chr_flg[0], game::flg_chosen);
}

TEST_F(ActionEnd, ARunningStunChainLeavesEveryRowForItsLastSkill) {
  auto& a = app();
  a.bcombo_ply_flg = true;
  // Index 1 of 3 is not the last skill of the chain, so the blow stays queued and HP stays at 100.
  // The phase still moves on.
  a.bcombo_num_idx = 1;
  a.bcombo_num_max = 3;
  req(kEnemy, -10, 2);
  end();
  EXPECT_EQ(hp(kEnemy), 100);
  EXPECT_EQ(a.req_dam_tbl[0][game::dam_col::kChr], kEnemy);
  EXPECT_EQ(a.dam_req_idx_max, 1);
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
}

TEST_F(ActionEnd, RowsNamingNoCombatantAreOnlyFreed) {
  auto& a = app();
  a.btl_act_que_tbl[0] = -1;  // no actor either
  // The unused slots get 50 of 100 HP so that a stray heal of 10 would show as 60. At 0 HP it
  // would be ignored as a heal on the fallen, and at full HP it would be clamped.
  for (int i = 5; i < game::kBtlChrSlots; ++i) {
    hp(i) = 50;
    a.btl_chr_hp_max[at(i)] = 100;
  }
  // 5 is the first index after the last combatant, 300 lies far beyond, and -2 is negative without
  // being the -1 of a free row.
  for (int t : {5, 10, 11, 300, -2}) req(t, 10, 0);
  // A valid row after the bad ones shows that they are passed over one at a time and do not stop
  // the settling: combatant 2 still goes from 100 to 90.
  req(kEnemy, -10, 2);
  end();
  EXPECT_TRUE(all_rows_free());
  for (int i = 0; i < game::kBtlChrSlots; ++i) EXPECT_EQ(hp(i), i == kEnemy ? 90 : i < 5 ? 100 : 50) << i;
  EXPECT_EQ(a.btl_pha, bpha::kAftermath);
}

}  // namespace
