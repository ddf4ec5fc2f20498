// What one battle switches on lasts that battle only, played through the
// game: a retried battle heals in full after the heal cancel of the lost
// attempt, and in battles one after the other the result bonus of an item
// pays once and every treasure foe opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/jewel_tables.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/dungeon_walk.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

namespace sv = game::save_var;
namespace pha = game::pha;
namespace bpha = game::bpha;

constexpr int kItemsKey = 17, kGuardKey = 16, kAttackKey = 13;
constexpr int kHealGummy = 0;      // restores 200 HP
constexpr int kHealCancel = 303;   // "Ultimate Diet": every later restoration of the battle gives 1
constexpr int kHeartyFruit = 88;   // the battle's experience + 50 %
constexpr int kBarrelJewel = 371;  // + 25 % a copy to find a treasure foe in a battle
constexpr int kFinalRubix = 262, kFinalBoard = 5;  // the 5 x 5 board
constexpr int kHpStat = 0, kVitality = 3, kMaxHp = 8;

int8_t& held(game::GameLib& a, int item) {
  return a.scr_flg[static_cast<size_t>(game::save_flag::kItemHeld + item)];
}

// Runs until a party member's turn waits on the command bar, a help chart
// shown on the way tapped away.
bool to_party_turn(test::Play& p, int limit = 3000) {
  auto& a = p.app();
  return p.run_until(
      [&] {
        if (a.gamPha == pha::kBattle && a.btl_pha == test::kHelpChart) p.run(2, "0 key a down\n1 key a up\n");
        return party_turn(a, 2) && key_up(p, kItemsKey);
      },
      p.host.gsys.steps_run + limit);
}

// On a party turn: Items, `item` picked from the list by taps and given to
// the leader by two taps on his cell.
void use_item(test::Play& p, int item) {
  auto& a = p.app();
  p.run(3, tap_on(p, kItemsKey));
  ASSERT_EQ(a.btl_pha, bpha::kItems) << "the item list is up";
  const nlohmann::json d = test::dump(p);
  int idx = -1;
  for (int i = 0; i < d["have_item_list_max"].get<int>(); ++i)
    if (d["have_item_list"][i] == item) idx = i;
  ASSERT_GE(idx, 0) << "item " << item << " is listed";
  p.run(8);  // the list's drag area takes taps once it has stood a few steps
  const int x = 95 + (idx % 2) * 393 + 377 / 2, y = 83 + (idx / 2) * 100 + 50;
  for (int tap = 0; tap < 2 && a.btl_pha == bpha::kItems; ++tap) p.run(3, tap_at(x, y));
  ASSERT_EQ(a.btl_pha, bpha::kChooseAlly) << "the party's target choice";
  // The leader's cell taken twice: the cursor goes there and confirms.
  const int key = 12 + a.btl_chr_area[0];
  for (int tap = 0; tap < 2 && a.btl_pha == bpha::kChooseAlly; ++tap) {
    ASSERT_TRUE(p.run_until([&] { return key_up(p, key); }, p.host.gsys.steps_run + 30));
    p.run(3, tap_on(p, key));
  }
  ASSERT_EQ(a.btl_com_dat, 3) << "the item's action";
}

// The leader hurt down to 10 HP takes a Heal Gummy; how much it restored.
int heal_gummy_restores(test::Play& p) {
  auto& a = p.app();
  held(a, kHealGummy) = 3;
  a.btl_chr_hp[0] = a.btl_chr_hp_write[0] = 10;
  use_item(p, kHealGummy);
  if (::testing::Test::HasFatalFailure()) return -1;
  // The real HP moves when the action ends.
  if (!p.run_until([&] { return a.btl_chr_hp[0] != 10; }, p.host.gsys.steps_run + 600)) return 0;
  return a.btl_chr_hp[0] - 10;
}

TEST(BattleAfterBattlePlay, ARetriedBattleHealsInFullAfterTheLostAttemptsHealCancel) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_FALSE(a.heal_chansel_flg);

  // The wood's monsters learn the boss's heal cancel and use it on their
  // turns while the leader guards.
  for (int e = 0; e < a.btl_emy_max; ++e) a.btl_emy_skill[static_cast<size_t>(e)].fill(kHealCancel);
  ASSERT_TRUE(p.run_until(
      [&] {
        if (party_turn(a, 2) && key_up(p, kGuardKey)) p.run(3, tap_on(p, kGuardKey));
        return a.heal_chansel_flg;
      },
      p.host.gsys.steps_run + 8000))
      << "the monsters' heal cancel came";
  EXPECT_NE(a.lboss_gokou_id, game::kNoSceneObject) << "its glow stands over the battle";
  ASSERT_TRUE(to_party_turn(p));
  EXPECT_EQ(heal_gummy_restores(p), 1) << "under the heal cancel";

  ASSERT_TRUE(test::lose_battle(p));
  p.run(3, tap_on(p, 12 + 1));  // Retry
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kBattle && a.btl_pha == bpha::kDecide; },
                          p.host.gsys.steps_run + 2000))
      << "the battle is built again";
  EXPECT_FALSE(a.heal_chansel_flg);
  EXPECT_EQ(a.lboss_gokou_id, game::kNoSceneObject) << "no glow of the lost attempt";
  ASSERT_TRUE(to_party_turn(p));
  EXPECT_GT(heal_gummy_restores(p), 1) << "the retried battle heals in full";
}

// A treasure foe of the push room: a barrel with something in it (monsters
// 150-155), which springs open when beaten, or an empty one (156-161),
// which wakes when struck.
bool treasure_foe(int monster) {
  return monster >= 150 && monster <= 161;
}
bool wakes(int monster) {
  return monster >= 156 && monster <= 161;
}

// The enemy slot of the battle's treasure foe, -1 none.
int foe_slot(const game::GameLib& a) {
  for (int e = 0; e < a.btl_emy_max; ++e)
    if (treasure_foe(a.btl_emy_no[static_cast<size_t>(e)]) &&
        a.btl_chr_hp[static_cast<size_t>(a.btl_ply_max + e)] > 0)
      return e;
  return -1;
}

// Two copies of the Barrel Jewel on character `chr`'s largest board, and
// bonus HP and vitality as stat-raising items give them.
void a_treasure_hunter(test::Play& p, int chr) {
  auto& gs = *p.host.gs;
  auto& a = p.app();
  const auto c = static_cast<size_t>(chr);
  for (int e = 0; e < 12; ++e) a.scr_hensu[static_cast<size_t>(game::jewel_equ_idx_tbl[c] + e)] = -1;
  for (int cell = 0; cell < 25; ++cell) a.scr_hensu[static_cast<size_t>(game::tides_idx_tbl[c] + cell)] = -2;
  a.scr_hensu[static_cast<size_t>(sv::kBoard + chr)] = kFinalRubix;
  game::set_tides(gs, a, chr, kFinalBoard);
  held(a, kBarrelJewel) = 2;
  int placed = 0;
  for (int turn = 0; turn < 4; ++turn)
    for (int pos = 0; pos < 25; ++pos)
      if (game::jewel_place(gs, a, chr, kBarrelJewel - 264, pos, turn) == 0) ++placed;
  ASSERT_EQ(placed, 2);
  for (const auto& [stat, bonus] : {std::pair{kHpStat, 3000}, {kVitality, 300}})
    game::stat_add_set(a, chr, stat, bonus, 1);
  game::hensu32_set(a, sv::hp(chr), game::chr_para_get(a, chr, kMaxHp));
}

// The leader and a second member, each with two Barrel Jewels, so that
// every battle of two or more monsters brings a treasure foe, and strong
// enough to win battle after battle by hand without healing.
void treasure_hunters(test::Play& p) {
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kPartyOrder], 0);
  test::join_party(a, 1, 1);
  for (int chr : {0, 1}) ASSERT_NO_FATAL_FAILURE(a_treasure_hunter(p, chr));
}

// Into the first gallery, its pot thrown back out of the gap, and on to the
// push room's south side, whose battles bring the treasure foes.
void to_the_push_rooms_south(test::Play& p) {
  test::load_map(p, test::kGallery, 30);
  test::decide(p);  // wakes the pad
  ASSERT_TRUE(test::walk_to(p, "right", 6, -1));
  test::lift_tap(p);
  ASSERT_TRUE(test::settle(p));
  ASSERT_TRUE(test::walk_to(p, "left", 5, -1));
  test::decide(p);  // throws the pot
  ASSERT_TRUE(test::settle(p));
  ASSERT_TRUE(test::walk_to(p, "right", 10, -1));
  ASSERT_TRUE(test::walk_to(p, "down", -1, 6));
}

// One battle of the push room fought to its end: what it paid and how its
// treasure foe fared.
struct Fought {
  int monster = -1;              // the treasure foe, -1 none
  bool marked_at_start = false;  // some box mark stood when the battle did
  bool opened = false;           // the foe sprang open or woke
  int64_t exp = -1, bonus = -1;  // the experience gathered and its bonus, at the result set-up
};

// Fights the push room's next battle: on the first party turn `item`
// (unless -1), then by hand to the end.
void fight(test::Play& p, int item, Fought& f) {
  auto& a = p.app();
  const int battle = test::pace_until_battle(p, 6);
  ASSERT_TRUE(battle == 11 || battle == 12) << "a battle of the room's south side: " << battle;
  ASSERT_TRUE(test::run_into_battle(p)) << "the battle never stood";
  for (bool m : a.kibako_open_chr_flg) f.marked_at_start = f.marked_at_start || m;
  const int s = foe_slot(a);
  if (s >= 0) f.monster = a.btl_emy_no[static_cast<size_t>(s)];
  const auto idx = static_cast<size_t>(a.btl_ply_max + s);
  p.host.gs->step_watch = [&f, s, idx](const game::GameLib& g) {
    if (s >= 0 && g.gamPha == pha::kBattle) {
      f.opened = f.opened || g.kibako_open_chr_flg[static_cast<size_t>(s)];
    }
    if (g.gamPha == pha::kBattle && g.btl_pha == test::kResultScreen && f.exp < 0) {
      f.exp = g.btl_get_exp;
      f.bonus = g.btl_get_exp_bonus;
    }
  };
  if (item >= 0) {
    ASSERT_TRUE(to_party_turn(p));
    use_item(p, item);
  }
  // By hand: every blow at the treasure foe while it stands within reach
  // (beaten last it would be left behind), else at the monster the cursor
  // offers.
  const int64_t limit = p.host.gsys.steps_run + 40000;
  while (a.gamPha != pha::kField && a.gamPha != test::kGameOverScreen && p.host.gsys.steps_run < limit &&
         !p.host.quit_req) {
    const int foe_key = s >= 0 && a.btl_chr_hp[idx] > 0 ? 12 + a.btl_chr_area[idx] : -1;
    if (party_turn(a, 2) && key_up(p, kAttackKey)) {
      p.run(3, tap_on(p, kAttackKey));
    } else if (party_turn(a, 7) && foe_key >= 0 && key_up(p, foe_key)) {
      p.run(3, tap_on(p, foe_key));                                       // the cursor goes to it
      if (a.btl_pha == bpha::kChooseEnemy) p.run(3, tap_on(p, foe_key));  // and the second tap strikes
    } else if (party_turn(a, 7) ||
               (a.gamPha == pha::kBattle &&
                (a.btl_pha == test::kResultScreen || a.btl_pha == test::kHelpChart)) ||
               (a.gamPha == pha::kBattleEvent && test::page_shown(a))) {
      p.run(2, "0 key a down\n1 key a up\n");
    } else {
      p.run(1);
    }
  }
  p.host.gs->step_watch = nullptr;
  const bool back = a.gamPha == pha::kField;
  ASSERT_TRUE(back && a.gamPha == pha::kField) << "the battle was won";
  ASSERT_TRUE(test::settle(p));
}

TEST(BattleAfterBattlePlay, TheItemsBonusPaysOnceAndTheNextBattlesTreasureFoeOpens) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  ASSERT_NO_FATAL_FAILURE(to_the_push_rooms_south(p));
  ASSERT_NO_FATAL_FAILURE(treasure_hunters(p));
  auto& a = p.app();

  // Battles until one whose empty barrel was struck open, which leaves its
  // mark standing to the end; the Hearty Fruit is taken in each.
  Fought first;
  for (int n = 0; n < 16 && !(wakes(first.monster) && first.opened); ++n) {
    SCOPED_TRACE("battle " + std::to_string(n));
    first = {};
    held(a, kHeartyFruit) = 1;
    ASSERT_NO_FATAL_FAILURE(fight(p, kHeartyFruit, first));
    ASSERT_NE(first.monster, -1) << "every battle brings a treasure foe";
    EXPECT_FALSE(first.marked_at_start);
    EXPECT_EQ(first.bonus, first.exp / 2) << "the fruit's bonus";
  }
  ASSERT_TRUE(wakes(first.monster) && first.opened) << "no empty barrel struck open in sixteen battles";

  // The battles after it start with no box marked, pay plainly, and the
  // first whose treasure foe is reached sees it open.
  Fought next;
  for (int n = 0; n < 8 && !next.opened; ++n) {
    SCOPED_TRACE("battle " + std::to_string(n) + " after");
    next = {};
    ASSERT_NO_FATAL_FAILURE(fight(p, -1, next));
    ASSERT_NE(next.monster, -1);
    EXPECT_FALSE(next.marked_at_start) << "nothing of the last battle's barrel";
    EXPECT_GT(next.exp, 0);
    EXPECT_EQ(next.bonus, 0) << "no bonus without the fruit";
  }
  EXPECT_TRUE(next.opened) << "monster " << next.monster;
}

}  // namespace
