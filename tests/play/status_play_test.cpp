// Statuses running their course in the wood's battle, watched at every game
// step: a monster poisoned by a Poison Needle (Items, the needle, the
// monster, by taps) loses HP at each of its turn starts until the poison
// wears off, and the back row put to sleep by formation 10 loses its turns
// until it wakes and gets its command bar.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/keys_work.h"
#include "battle/rules/combatants.h"
#include "state/formation.h"
#include "state/save_map.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace bpha = game::bpha;

using test::key_up;
using test::party_turn;
using test::tap_at;
using test::tap_on;

constexpr int kItemsKey = 17;
constexpr int kPoisonNeedle = 29;
constexpr int kSilencer = 10;  // the formation that puts the back row to sleep
constexpr int kSlotPoison = 1, kSlotSleep = 4;

// One combatant as every game step left it.
struct Seen {
  int actor, pha;
  int64_t hp;
  int32_t stat, flg;
};

// The steps of combatant `who`: watched from now until the watch is taken
// away.
void watch(test::Play& p, int who, std::vector<Seen>& seen) {
  const auto w = static_cast<size_t>(who);
  p.host.gs->step_watch = [&seen, w](const game::GameLib& s) {
    seen.push_back({s.btl_act_que_tbl[0], s.btl_pha, s.btl_chr_hp[w], s.btl_chr_stat[w],
                    static_cast<int32_t>(s.btl_chr_flg[w])});
  };
}

// One turn of the watched combatant: from the step its turn start began to
// the last step it was the actor; `before` is the step before the start.
struct Turn {
  size_t first, last;
  Seen before;
};

std::vector<Turn> turns_of(const std::vector<Seen>& seen, int who) {
  std::vector<Turn> out;
  for (size_t i = 1; i < seen.size(); ++i) {
    const bool starts = seen[i].actor == who && seen[i].pha == bpha::kTurnStart;
    const bool started = seen[i - 1].actor == who && seen[i - 1].pha == bpha::kTurnStart;
    if (starts && !started) {
      out.push_back({i, i, seen[i - 1]});
    } else if (!out.empty() && out.back().last == i - 1 && seen[i].actor == who) {
      out.back().last = i;
    }
  }
  return out;
}

TEST(StatusPlay, APoisonedMonsterLosesHpAtEachOfItsTurnStartsUntilThePoisonEnds) {
  test::Play p(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  ASSERT_TRUE(p.run_until([&] { return party_turn(a, bpha::kDecide) && key_up(p, kItemsKey); },
                          p.host.gsys.steps_run + 2000));
  const int member = a.btl_act_que_tbl[0];
  const int mon = a.btl_ply_max;
  ASSERT_LT(mon, a.btl_chr_max) << "a monster to poison";
  const auto m = static_cast<size_t>(member), e = static_cast<size_t>(mon);
  // Both last out a long poison: the member the monsters' blows, the
  // monster the member's attacks.
  a.btl_chr_hp[m] = a.btl_chr_hp_write[m] = a.btl_chr_hp_max[m] = 9999;
  a.btl_chr_hp[e] = a.btl_chr_hp_write[e] = a.btl_chr_hp_max[e] = 5000;
  a.scr_flg[game::save_flag::kItemHeld + kPoisonNeedle] = 9;
  const auto poisoned = [&] { return (a.btl_chr_stat[e] & game::stat_poison) != 0; };

  std::vector<Seen> seen;
  watch(p, mon, seen);
  // The needle takes one time in two: the member tries on its turns.
  for (int tries = 0; tries < 8 && !poisoned(); ++tries) {
    ASSERT_TRUE(p.run_until([&] { return party_turn(a, bpha::kDecide) && key_up(p, kItemsKey); },
                            p.host.gsys.steps_run + 2000));
    p.run(3, tap_on(p, kItemsKey));
    ASSERT_EQ(a.btl_pha, bpha::kItems) << "the item list is up";
    p.run(8);
    p.run(3, tap_at(95 + 377 / 2, 83 + 100 / 2));  // the needle, the only item
    ASSERT_EQ(a.btl_pha, bpha::kChooseEnemy) << "on to the enemy target choice";
    const int key = 12 + a.btl_chr_area[e];
    ASSERT_TRUE(p.run_until([&] { return key_up(p, key); }, p.host.gsys.steps_run + 30));
    p.run(3, tap_on(p, key));
    if (a.btl_pha == bpha::kChooseEnemy)
      p.run(3, tap_on(p, key));  // the first tap only moved the cursor there
    ASSERT_NE(a.btl_pha, bpha::kChooseEnemy) << "the monster was confirmed";
    ASSERT_TRUE(p.run_until([&] { return a.btl_act_que_tbl[0] != member; }, p.host.gsys.steps_run + 400));
  }
  ASSERT_TRUE(poisoned()) << "no needle took in eight tries";
  const nlohmann::json d = test::dump(p);
  EXPECT_NE(d["btl_stat"][e].get<int32_t>() & game::stat_poison, 0) << "the dump shows the poison bit";
  const int first = a.btl_stat_chk_start_cnt[e][kSlotPoison], last = a.btl_stat_chk_max_cnt[e][kSlotPoison];
  ASSERT_GT(first, 0);
  const size_t from = seen.size();

  ASSERT_TRUE(test::fight_by_hand(
      p, [&] { return !poisoned(); }, p.host.gsys.steps_run + 20000))
      << "the poison never ended";
  p.host.gs->step_watch = nullptr;

  // Every HP the monster lost on its own turns went at a turn start while
  // it was poisoned, 3-5 % of its maximum each time.
  const int64_t hp_max = a.btl_chr_hp_max[e];
  for (size_t i = from + 1; i < seen.size(); ++i) {
    if (seen[i].actor != mon || seen[i].hp >= seen[i - 1].hp) continue;
    EXPECT_EQ(seen[i - 1].pha, bpha::kTurnStart) << "a loss at step " << i << " outside the turn start";
    EXPECT_NE(seen[i - 1].stat & game::stat_poison, 0) << "a loss at step " << i << " without poison";
    const int64_t loss = seen[i - 1].hp - seen[i].hp;
    EXPECT_GE(loss, hp_max * 3 / 100);
    EXPECT_LE(loss, hp_max * 5 / 100);
  }
  // One loss at each turn start until the one that ended the poison; the
  // turn that lets go of a charged skill begins with its action chosen and
  // neither hurts nor counts the poison down.
  std::vector<Turn> turns;
  for (const Turn& t : turns_of(seen, mon))
    if (t.first > from) turns.push_back(t);
  ASSERT_FALSE(turns.empty());
  int losses = 0, checked = 0;
  for (size_t k = 0; k < turns.size(); ++k) {
    const Turn& t = turns[k];
    int here = 0;
    for (size_t i = t.first; i <= t.last; ++i) here += seen[i].hp < seen[i - 1].hp ? 1 : 0;
    const bool ends = (seen[t.last].stat & game::stat_poison) == 0;
    EXPECT_EQ(ends, k + 1 == turns.size()) << "the poison ends on the last watched turn, " << k;
    const bool chosen = (seen[t.first].flg & game::flg_chosen) != 0;
    EXPECT_EQ(here, ends || chosen ? 0 : 1) << "turn " << k;
    losses += here;
    checked += chosen ? 0 : 1;
  }
  EXPECT_GE(losses, 1);
  const int ended_on = checked;  // the check of this turn start ended it
  EXPECT_GE(ended_on, first);
  EXPECT_LE(ended_on, last + 1) << "a sure end after the last uncertain check";

  a.btl_chr_hp[e] = a.btl_chr_hp_write[e] = 1;
  EXPECT_TRUE(test::win_battle(p));
}

TEST(StatusPlay, TheBackRowAsleepFromFormation10LosesItsTurnsUntilItWakes) {
  test::Play p(test::sample_world());
  test::start_new_game(p);
  if (HasFatalFailure()) return;
  auto& a = p.app();
  // Five in the party, formation 10 chosen and its cells taken.
  for (int i = 0; i < 5; ++i)
    a.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] = static_cast<int16_t>(i);
  a.scr_hensu[game::save_var::kFormation] = kSilencer;
  game::now_jinkei_pos_chg(a, kSilencer);
  ASSERT_TRUE(test::walk_to(p, "up", -1, 188));
  ASSERT_TRUE(test::walk_wood_until_battle(p));
  ASSERT_TRUE(test::run_into_battle(p));
  ASSERT_EQ(a.btl_ply_max, 5);

  std::vector<int> sleepers;
  for (int i = 0; i < a.btl_ply_max; ++i) {
    const bool back = a.btl_chr_area[static_cast<size_t>(i)] / 3 == 2;
    EXPECT_EQ((a.btl_chr_stat[static_cast<size_t>(i)] & game::stat_sleep) != 0, back) << "member " << i;
    if (back) sleepers.push_back(i);
  }
  ASSERT_FALSE(sleepers.empty()) << "formation 10 has a back row";
  // The monsters last until the sleepers have woken.
  for (int i = a.btl_ply_max; i < a.btl_chr_max; ++i) {
    const auto c = static_cast<size_t>(i);
    a.btl_chr_hp[c] = a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 30000;
  }
  struct Sleeper {
    int who, first, last;
    std::vector<Seen> seen;
    bool commanded = false;
  };
  std::vector<Sleeper> watched;
  for (const int s : sleepers) {
    const auto c = static_cast<size_t>(s);
    watched.push_back({s,
                       a.btl_stat_chk_start_cnt[c][kSlotSleep],
                       a.btl_stat_chk_max_cnt[c][kSlotSleep],
                       {{a.btl_act_que_tbl[0], a.btl_pha, a.btl_chr_hp[c], a.btl_chr_stat[c],
                         static_cast<int32_t>(a.btl_chr_flg[c])}}});
  }
  p.host.gs->step_watch = [&watched](const game::GameLib& st) {
    for (Sleeper& w : watched) {
      const auto c = static_cast<size_t>(w.who);
      w.seen.push_back({st.btl_act_que_tbl[0], st.btl_pha, st.btl_chr_hp[c], st.btl_chr_stat[c],
                        static_cast<int32_t>(st.btl_chr_flg[c])});
      w.commanded = w.commanded || (st.btl_act_que_tbl[0] == w.who && st.btl_pha == bpha::kDecide);
    }
  };
  const auto all_commanded = [&] {
    for (const Sleeper& w : watched)
      if (!w.commanded) return false;
    return true;
  };
  ASSERT_TRUE(test::fight_by_hand(p, all_commanded, p.host.gsys.steps_run + 20000))
      << "a sleeper never got its command bar";
  p.host.gs->step_watch = nullptr;

  for (const Sleeper& w : watched) {
    SCOPED_TRACE("member " + std::to_string(w.who));
    ASSERT_GT(w.first, 0);
    const std::vector<Turn> all = turns_of(w.seen, w.who);
    // Its turns up to the one that brought the command bar.
    std::vector<Turn> turns;
    for (const Turn& t : all) {
      turns.push_back(t);
      bool bar = false;
      for (size_t i = t.first; i <= t.last; ++i) bar = bar || w.seen[i].pha == bpha::kDecide;
      if (bar) break;
    }
    ASSERT_FALSE(turns.empty());
    const size_t lost = turns.size() - 1;
    EXPECT_GE(lost, 1u) << "it lost turns";
    for (size_t k = 0; k < lost; ++k) {
      EXPECT_NE(turns[k].before.stat & game::stat_sleep, 0) << "asleep at turn " << k;
      for (size_t i = turns[k].first; i <= turns[k].last; ++i)
        EXPECT_NE(w.seen[i].pha, bpha::kDecide) << "no command bar on turn " << k;
    }
    EXPECT_EQ(w.seen[turns.back().last].stat & game::stat_sleep, 0) << "awake with its bar";
    // Woken by the turn start's check (a blow wakes sooner): never before
    // the first check that can end it nor after the sure one.
    if ((turns.back().before.stat & game::stat_sleep) != 0) {
      EXPECT_GE(static_cast<int>(turns.size()), w.first);
      EXPECT_LE(static_cast<int>(turns.size()), w.last + 1);
    }
  }
}

}  // namespace
