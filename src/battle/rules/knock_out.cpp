/*
 * Takes a combatant out of the fight and settles everything that hangs on it. btl_death_set first
 * copies the status flags, then handles a lost leader and a treasure enemy that opens, and only
 * after that zeroes the hit points, clears the combatant and shortens the queue. party_fall or
 * enemy_fall follows; the enemy side plays the burst, adds rewards and drops to the running totals
 * in GameLib and may call btl_death_set again for the rest of a group. Flags that outlive the fall
 * are written back at the end from the copies.
 */
#include "battle/rules/knock_out.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/codes/capacities.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "battle/rules/kill_count.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/scene_requests.h"
#include "battle/rules/treasure.h"
#include "data/tables/battle_scene_tables.h"
#include "platform/platform.h"
#include "state/equipment.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

// Columns of an enemy's monster row.
constexpr int kColJewel = 4;
constexpr int kColExp = 15;
constexpr int kColGold = 16;
constexpr int kColItem = 17;
constexpr int kColRare = 18;
constexpr int kColFlags = 21;

constexpr int8_t kLeaderMorale = 18;
constexpr int32_t kMoraleBoost = 50;
constexpr int32_t kMoraleTime = 40;

constexpr int32_t kEffDeath = 165;
constexpr int32_t kEffBossBurst = 168;
constexpr int32_t kBattleChained = 168;  // the battle in which a fall hands the next turn on
constexpr int32_t kArmourHaste = 250;    // a fallen wearer comes back faster
constexpr int32_t kRecordOverkill = 1010;
constexpr int32_t kRecordDefeated = 1099;
// Enemy slot s is animated as model 8 + s, so slot 2 is model 10.
constexpr int32_t kModelEnemyBase = 8;

// Both ends count: 150 to 155 covers six numbers.
bool in_range(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

// The two bosses whose fall ends the battle, with a larger burst.
bool is_boss(int32_t e) {
  return e == 3 || e == 4;
}

// Chance in tenths of a percent that jewel `no` drops in an escapable battle.
int32_t jewel_drop_chance(int32_t no) {
  // The bounds rise, so each line needs only its upper end: jewel 320 passes the first two tests
  // and gets 66, a 6.6 percent chance.
  if (no < 312) return 266;
  if (no <= 315) return 200;
  if (no <= 325) return 66;
  if (no <= 372) return 33;
  return 3;
}

// Each call makes a new draw, so chances tested one after another multiply.
int32_t draw100(GameLib& app) {
  return srnd(app) % 100;
}

void drop_add(GameLib& app, int32_t item) {
  // The game:: prefix is needed: the three-argument in_range above hides the index check of that
  // name. A full list loses the item without a report, which is why callers compare get_item_cnt
  // or ask drop_room.
  if (!game::in_range(app.get_item_cnt, cap::kSpoils)) return;
  app.getItem[at(app.get_item_cnt)] = static_cast<int16_t>(item);
  ++app.get_item_cnt;
}

bool drop_room(const GameLib& app) {
  return app.get_item_cnt < static_cast<int32_t>(cap::kSpoils);
}

// Skill points by the enemy's speed, in the five bands from the fastest.
int32_t by_speed(int32_t agl, int32_t fast, int32_t step) {
  // Each band below the fastest costs one step: speed 150 is band 2, so by_speed(150, 70, 10)
  // gives 70 - 20 = 50, and the slowest band gives 30.
  int32_t band = 4;
  if (agl > 249)
    band = 0;
  else if (agl >= 190)
    band = 1;
  else if (agl >= 130)
    band = 2;
  else if (agl >= 70)
    band = 3;
  return fast - step * band;
}

// Works in three stages: the main draw, a second chance only if that added nothing, and the jewel
// on its own. One enemy therefore leaves two drops at the most.
void drops_set(GameLib& app, const std::array<int32_t, 22>& row, int32_t n) {
  const bool esc = app.btl_esc_flg;
  const int32_t item = row[kColItem];
  const int32_t rare = row[kColRare];
  const int16_t before = app.get_item_cnt;
  if (esc) {
    // Overkill widens the first draw: n of 0 or 1 gives 10 percent, 2 gives 11, 5 gives 14. At 10
    // percent the plain item comes out at 5 percent and the rare one at 0.5 percent, since the
    // rare one must also pass a draw of 10 in 100.
    const int32_t w = n >= 2 ? n + 9 : 10;
    if (draw100(app) < w) {
      if (draw100(app) >= 50) {
        if (item >= 0) drop_add(app, item);
      } else if (draw100(app) < 10 && rare >= 0) {
        drop_add(app, rare);
      }
    }
  } else if (rare >= 0) {
    // Without escape no draw is made: a rare item, where the row has one, shuts out the plain one.
    drop_add(app, rare);
  } else if (item >= 0) {
    drop_add(app, item);
  }

  // An unchanged count means nothing was added, but a full list looks the same, hence the second
  // test.
  if (app.get_item_cnt == before && drop_room(app)) {
    app.rare_percentage_up =
        static_cast<int16_t>(app.rare_percentage_up + all_ace_soubi_chk(app, jwl_drop, 1));
    // At a rare_percentage_up of 20 this gives the plain item in 15 cases of 100 and the rare one
    // in 5. With no plain item in the row the second draw is skipped and the rare one gets all 20.
    if (draw100(app) < app.rare_percentage_up) {
      if (item >= 0 && draw100(app) < 75)
        drop_add(app, item);
      else if (rare >= 0)
        drop_add(app, rare);
    }
  }

  // Room is asked for again because the item above may have taken the last place.
  const int32_t jewel = row[kColJewel];
  if (drop_room(app) && jewel >= 0 && (!esc || srnd(app) % 1000 < jewel_drop_chance(jewel)))
    drop_add(app, jewel);
}

// What enemy `idx` in slot `s` leaves the party.
void emy_reward_set(gameSystem& gs, GameLib& app, int32_t idx, size_t s) {
  // Two indexes run side by side: c reaches the combatant arrays, s the enemy's monster row and
  // number.
  const auto c = at(idx);
  const auto& row = app.monster_dat_tbl[s];
  const int32_t flags = row[kColFlags];
  const int32_t f2 = app.btl_chr_flg2[c];
  const bool esc = app.btl_esc_flg;
  const bool giant = (f2 & flg2_big) != 0;
  const bool leader = (f2 & flg2_leader) != 0;
  const int32_t diff = app.scr_flg[save_flag::kDifficulty];
  const int32_t n = app.over_kill_num[c];
  const int32_t e = app.btl_emy_no[s];

  // The multipliers stack in this order, and integer division drops fractions at each step: 101
  // experience with the tenfold flag is 1010, then 1515 at difficulty 2.
  int32_t x = row[kColExp];
  int32_t g = row[kColGold];
  if (flags & mon_flg_rewards_x10) x *= 10, g *= 10;
  if (esc && giant) x *= 2, g *= 2;
  if (esc && leader) x = x * 3 / 2, g = g * 3 / 2;
  if (diff == 2) x = x * 3 / 2, g = g * 3 / 2;
  if (diff == 3) x *= 2, g *= 2;
  if (n >= 2) {
    // Worked in 64 bits: a big reward times many overkill hits passes 32.
    const int64_t pct = 5 * n - 5;
    // The overkill share is kept apart from the base total and is at least 1. At n = 5 it is 20
    // percent, so 150 gives 30; at n = 2 it is 5 percent, so 10 would round to 0 and is booked as
    // 1.
    app.btl_get_exp_bonus += static_cast<int32_t>(std::max<int64_t>(1, int64_t{x} * pct / 100));
    app.btl_get_gold_bonus += static_cast<int32_t>(std::max<int64_t>(1, int64_t{g} * pct / 100));
  }
  app.btl_get_exp += x;
  app.btl_get_gold += g;

  const int32_t agl = app.btl_chr_agl[c];
  int32_t p = 0;
  // The order of the tests matters: this flag wins over the skill point flag, and enemies numbered
  // below 30 get the 70-point scale whether or not the battle can be escaped.
  if (flags & mon_flg_no_skill_time) {
    p = by_speed(agl, 50, 10);
  } else if ((flags & mon_flg_skill_points) || e < 30) {
    p = by_speed(agl, 70, 10);
  } else if (esc) {
    p = by_speed(agl, 5, 1);
    if (app.btl_chr_size[c] == 4) p *= 3;
    if (app.btl_chr_size[c] == 2) p *= 5;
  } else {
    // The award is flat here, whatever the speed, and the trust gauge call of 4 comes on top of
    // the call of 1 that each enemy gets below.
    p = 15;
    tr_gauge_add(gs, app, idx, 4);
  }
  if (esc && giant) {
    tr_gauge_add(gs, app, idx, 1);
    p *= 6;
  }
  if (esc && leader) {
    tr_gauge_add(gs, app, idx, 1);
    p *= 3;
  }
  if (diff == 2) p = p * 3 / 2;
  if (diff == 3) p *= 2;
  tr_gauge_add(gs, app, idx, 1);
  app.btl_get_skill_point =
      static_cast<int16_t>(app.btl_get_skill_point + p + ((f2 & flg2_mon_trait) ? 1 : 0));
  // The first hit counted earns no bonus: n = 1 adds 0, n = 4 adds 3.
  if (n >= 1) app.btl_get_skill_point_bonus = static_cast<int16_t>(app.btl_get_skill_point_bonus + n - 1);

  // With the list full neither drops nor the defeat record are booked.
  if (!drop_room(app)) return;
  drops_set(app, row, n);
  Update_Counter(app, kRecordDefeated, 1);
  // Reset after the drops are settled, so the raise made in drops_set serves this enemy alone.
  app.rare_percentage_up = 0;
}

// One effect of an enemy's burst: number, offset from its effect position,
// start wait.
struct Burst {
  int32_t no, dx, dy, wait;
};
constexpr Burst kBossBurst[] = {{kEffBossBurst, 0, 0, 0},   {kEffDeath, 0, 0, 10},
                                {kEffBossBurst, 20, 0, 10}, {kEffBossBurst, 10, -20, 20},
                                {kEffDeath, 0, 0, 20},      {kEffBossBurst, -10, 20, 30}};
constexpr Burst kPlainBurst[] = {{kEffDeath, 0, 0, 0}};

// The burst an enemy fades in.
void death_effect_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t e) {
  // These numbers fall without a burst; 156 to 161, between the two ranges, still get the plain
  // one.
  if (in_range(e, 150, 155) || in_range(e, 162, 167)) return;
  int32_t pos[3];
  efe_pos_set(gs, app, idx, 0, pos);
  const float size = btl_efe_size_get(gs, app, idx);
  const auto play = [&](const auto& list) {
    // Each request overwrites battle_efe_idx, so after a boss's list it holds the result of the
    // last of the six.
    for (const Burst& b : list)
      app.battle_efe_idx = static_cast<int16_t>(effect_request(
          gs, app, b.no, pos[0] + b.dx, pos[1] + b.dy, pos[2], idx + 1, b.wait, size, 0, 0, 0, 0, 0, 0));
  };
  if (is_boss(e))
    play(kBossBurst);
  else
    play(kPlainBurst);
}

// old_flg2 is handed in because btl_chr_clear has already run on the combatant by now.
void party_fall(gameSystem& gs, GameLib& app, int32_t idx, int32_t old_flg2) {
  const auto c = at(idx);
  ++app.btl_ply_death;
  // Gauges, Float counter and held effect go by character number, while the counters below go by
  // battle position; the two need not match, and a negative number means no character to reset.
  const int32_t ch = btl_ply_chr_no(app, idx);
  if (ch >= 0) {
    app.scr_hensu[at(save_var::kSkillGauge + ch)] = 0;
    app.scr_hensu[at(save_var::kFloatCounter + ch)] = 0;
    if (at(ch) < app.btl_efe_obj_id.size()) efe_held_end(gs, app.btl_efe_obj_id[at(ch)]);
  }
  if (c < app.guilty_amr_cnt.size()) app.guilty_amr_cnt[c] = 0;
  if (old_flg2 & flg2_shrunk)
    btl_chr_scale_req_set(app, idx, static_cast<int32_t>(app.btl_chr_scale_kp[c][0] * 100.0f), 30, 10);
  if (chr_amr_chk(app, idx, kArmourHaste))
    app.btl_chr_add_agl3[c] = static_cast<int16_t>(app.btl_chr_add_agl3[c] + app.btl_chr_agl_keep[c] / 5);
}

// Called after the hit points are 0 and the queue is settled, which the group fall below depends
// on.
void enemy_fall(gameSystem& gs, GameLib& app, int32_t idx, size_t s) {
  const auto c = at(idx);
  const int32_t e = app.btl_emy_no[s];
  death_effect_set(gs, app, idx, e);
  --app.btl_mst_max;
  area_data_del(gs, app, idx);
  // With hoshoku_flg set nothing is booked, yet the kill still counts for quests and missions
  // further down.
  if (!app.hoshoku_flg) emy_reward_set(gs, app, idx, s);
  app.btl_chr_flg[c] |= flg_dying;
  app.btldeathTime = is_boss(e) ? 42 : 21;
  // A one-time request: it is used up here, so the next enemy fades at normal length again.
  if (app.death_fast_flg) {
    app.death_fast_flg = false;
    app.btldeathTime = 0;
  }
  // The entry is blanked with -1, not erased, so the other entries keep their places.
  const auto t = std::find(app.tokkou_exec_idx.begin(), app.tokkou_exec_idx.end(), idx);
  if (t != app.tokkou_exec_idx.end()) *t = -1;

  // This test comes first, so in that battle a master's fall does not bring down its group.
  // Enemies start at btl_ply_max; with a party of 3, next is combatant 4, the second enemy.
  if (app.scr_hensu[save_var::kFacilityParam] == kBattleChained) {
    const int32_t next = app.btl_ply_max + 1;
    if (btl_chr_idx_ok(next)) app.btl_act_que_time_cnt[at(next)] = 0;
  } else if (e == 189 || e == 190 || is_boss(e)) {
    // The rest of the group falls with its master.
    for (int32_t i = app.btl_ply_max; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i)
      if (i != idx && app.btl_chr_hp[at(i)] > 0) btl_death_set(gs, app, i, 0);
  }

  btl_kill_count(gs, app, e);
  efe_held_end(gs, app.btl_efe_obj_id_emy[s]);
  if (e == 4) efe_held_end(gs, app.lboss_gokou_id);
}

// A closed treasure enemy springs open instead of falling; true when it did.
bool treasure_open(gameSystem& gs, GameLib& app, int32_t idx, size_t s) {
  const int32_t e = app.btl_emy_no[s];
  // These enemies are passed to hako_break_chk and then fall like any other, since false lets
  // btl_death_set go on.
  if (in_range(e, 156, 161)) {
    hako_break_chk(gs, app, idx);
    return false;
  }
  // An enemy that has already sprung open falls normally the next time.
  if (app.kibako_open_chr_flg[s]) return false;
  get_takara_set(gs, app, idx, 0);
  // Left at 1 hit point in both copies, the enemy stays in the fight; the caller returns at once,
  // before the queue and the death count are touched.
  app.btl_chr_hp[at(idx)] = 1;
  app.btl_chr_hp_write[at(idx)] = 1;
  app.kibako_open_flg = true;
  app.kibako_open_chr_flg[s] = true;
  app.takara_num = static_cast<int8_t>(app.takara_num - 1);
  app.kibako_idx = static_cast<int8_t>(idx);
  app.kibako_set_flg = false;
  const int32_t model = kModelEnemyBase + static_cast<int32_t>(s);
  btl_obj_animation_req(gs, model, emy_anime_name_tbl[1], 0, 0);
  obj_ani_end_set(gs, model, emy_anime_name_tbl[0]);
  return true;
}

}  // namespace

void btl_death_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode) {
  if (!btl_chr_in_battle(app, idx)) return;
  const auto c = at(idx);
  const int32_t slot = btl_chr_emy_slot(app, idx);
  const bool enemy = slot >= 0;
  const bool party = !btl_chr_is_emy(app, idx);
  // A party member has slot -1; the clamp only keeps s a valid index, and s is used only where
  // enemy is true.
  const auto s = at(std::max(slot, 0));
  const bool floated = enemy && (app.btl_chr_flg2[c] & flg2_float) != 0;
  // Copied before btl_chr_clear, because party_fall and the write-back at the end need the state
  // from before the fall.
  const int32_t old_flg = app.btl_chr_flg[c];
  const int32_t old_flg2 = app.btl_chr_flg2[c];
  const int32_t old_flg3 = app.btl_chr_flg3[c];

  // Has to be asked before btl_que_chr_del takes the combatant out of the queue.
  if (app.btl_act_que_tbl[0] == idx) {
    app.bcombo_ply_flg = false;
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kActorFell);
  }

  if (old_flg2 & flg2_leader) {
    if (app.leader_kouka == kLeaderMorale) {
      // Enemies still standing get 50 on each of the four parameters, held to 50: a buff of 30
      // gains 20, one at -20 rises to 30. The words start at waits 10, 16, 22 and 28.
      for (int32_t i = app.btl_ply_max; i < app.btl_chr_max && btl_chr_idx_ok(i); ++i) {
        if (app.btl_chr_hp_write[at(i)] <= 0) continue;
        for (int32_t k = 0; k < 4; ++k)
          para_chg_dat_set(gs, app, i, kMoraleBoost, 10 + 6 * k, k, 5, 8, 11 + k, kMoraleBoost, 1);
      }
      // One line for the whole group, however many it spurs on.
      btl_msg_log_set(gs, app,
                      gs.japan ? std::string_view{"ダメな隊長が倒れたことで敵はやる気が出た！"}
                               : std::string_view{"With the leader gone, enemy morale has increased!"},
                      "", kMoraleTime);
    }
    app.leader_kouka = -1;
  }

  if (mode == 0 && enemy && (app.monster_dat_tbl[s][kColFlags] & mon_flg_treasure) != 0 &&
      treasure_open(gs, app, idx, s))
    return;

  efe_kill(gs, app, app.edri_efe_buf_keep[c]);
  app.edri_efe_buf_keep[c] = -1;
  // Must be 0 before enemy_fall runs: its group loop fells only enemies above 0, which stops two
  // masters, say 189 and 190, from felling each other without end.
  app.btl_chr_hp[c] = 0;
  app.btl_chr_hp_write[c] = 0;
  btl_chr_clear(app, idx);
  // Counted once: a combatant already out of the active part of the queue
  // would otherwise take a living one's place.
  if (que_tbl_pos_get(app, idx) < app.btl_chr_max - app.btl_chr_death) {
    // With btl_chr_max 6 and one already dead, the active part is positions 0 to 4. A fall at
    // position 3 is deleted and raises the count to 2, leaving 0 to 3.
    btl_que_chr_del(app, idx);
    ++app.btl_chr_death;
  }

  if (party) party_fall(gs, app, idx, old_flg2);
  if (enemy) enemy_fall(gs, app, idx, s);

  app.btl_chr_move_x[c] = 0;
  app.btl_chr_move_y[c] = 0;
  if (party) {
    const int32_t ch = btl_ply_chr_no(app, idx);
    // Saved hit points take two entries a character, so character 3 is at kHp + 6.
    if (ch >= 0) sint_set(app, app.scr_hensu, save_var::kHp + 2 * ch, 0);
  }

  // Assigned, not or-ed: the revival flag replaces the whole word.
  if (old_flg & flg_self_revive) app.btl_chr_flg[c] = flg_self_revive;
  if (old_flg3 & flg3_revive_full) app.btl_chr_flg3[c] = flg3_revive_full;
  if (floated) {
    app.btl_chr_flg2[c] |= flg2_float;
    app.btl_chr_stat[c] |= stat_float;
  }

  // over_kill_num is read here and earlier by the rewards, so it may be zeroed only after both.
  // Four hits record 3.
  if (enemy && app.over_kill_num[c] >= 2) Update_Counter(app, kRecordOverkill, app.over_kill_num[c] - 1);
  app.over_kill_num[c] = 0;
}

}  // namespace game
