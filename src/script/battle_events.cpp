#include "script/battle_events.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/game_lib.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/attack_moves.h"
#include "script/move_code.h"
#include "script/walks.h"

namespace game {

namespace {

// Condition kinds of a scripted battle's wait conditions.
constexpr int16_t kWaitStart = 1;      // trigger 0
constexpr int16_t kWaitTurn = 2;       // the combatant acts in its v-th turn
constexpr int16_t kWaitTurn2 = 3;      // the same at trigger 2
constexpr int16_t kWaitHp = 4;         // HP at most v
constexpr int16_t kWaitHpPercent = 5;  // HP at most v % of the maximum
constexpr int16_t kWaitDown = 6;       // the combatant is down (trigger 3)
constexpr int16_t kWaitFoesDown = 7;   // every enemy is down
constexpr int16_t kWaitFoesDown2 = 8;  // the same at trigger 3
constexpr int16_t kWaitPartyDown = 9;  // the whole party is down (trigger 3)
constexpr int16_t kWaitTrigger6 = 12;
constexpr int16_t kWaitTurnUnchosen = 13;  // as kWaitTurn2, its action not yet chosen
constexpr int16_t kWaitTrigger7 = 14;
constexpr int16_t kWaitTimeUp = 15;  // trigger 8, no command forced on anyone
constexpr int16_t kWaitTrigger9 = 16;

// A screen move counts its steps in a signed byte: a longer walk takes
// this many.
constexpr int32_t kMaxSteps = 127;

bool all_down(const GameLib& app, int32_t from, int32_t to) {
  for (int32_t i = from; i < to; ++i)
    if (app.btl_chr_hp[at(i)] > 0) return false;
  return true;
}

// Whether the kind reads its combatant.
bool reads_combatant(int32_t kind) {
  return kind == kWaitTurn || kind == kWaitTurn2 || kind == kWaitHp || kind == kWaitHpPercent ||
         kind == kWaitDown || kind == kWaitTurnUnchosen;
}

// One condition at trigger `t`: 1 holds, 0 fails, -1 says nothing (a kind
// outside 1-16 or a combatant outside the battle).
int32_t condition(const GameLib& app, size_t i, int32_t t) {
  const int32_t kind = app.scr_btl_wait[i];
  if (kind < kWaitStart || kind > kWaitTrigger9) return -1;
  const int32_t c = app.scr_btl_wait_chr[i];
  const int32_t chr = btl_chr_count(app);
  if (reads_combatant(kind) && (c < 0 || c >= chr)) return -1;
  const int64_t v = app.scr_btl_wait_dat[i];
  const int32_t ply = btl_ply_count(app);
  const auto acts_in_turn = [&] { return app.btl_act_que_tbl[0] == c && app.btl_chr_turn[at(c)] == v; };
  const auto hp = [&] { return static_cast<int64_t>(app.btl_chr_hp[at(c)]); };
  bool holds = true;
  switch (kind) {
    case kWaitStart:
      holds = t == 0;
      break;
    case kWaitTurn:
      holds = t == 1 && acts_in_turn();
      break;
    case kWaitTurn2:
      holds = t == 2 && acts_in_turn();
      break;
    case kWaitHp:
      holds = hp() <= v && (hp() > 0 || t != 3);
      break;
    case kWaitHpPercent:
      holds = hp() <= v * app.btl_chr_hp_max[at(c)] / 100 && (hp() > 0 || t != 3);
      break;
    case kWaitDown:
      holds = t == 3 && hp() < 1;
      break;
    case kWaitFoesDown:
      holds = t != 3 && all_down(app, ply, chr);
      break;
    case kWaitFoesDown2:
      holds = t == 3 && all_down(app, ply, chr);
      break;
    case kWaitPartyDown:
      holds = t == 3 && all_down(app, 0, ply);
      break;
    case kWaitTrigger6:
      holds = t == 6;
      break;
    case kWaitTurnUnchosen:
      holds = t == 2 && acts_in_turn() && (app.btl_chr_flg[at(c)] & flg_chosen) == 0;
      break;
    case kWaitTrigger7:
      holds = t == 7;
      break;
    case kWaitTimeUp:
      holds = t == 8 && std::all_of(app.toki_btl_act_ring_ico.begin(), app.toki_btl_act_ring_ico.end(),
                                    [](int16_t s) { return s == 0; });
      break;
    case kWaitTrigger9:
      holds = t == 9;
      break;
    default:  // 10, 11: always
      break;
  }
  return holds ? 1 : 0;
}

// The actor a condition keeps alive at 1 HP when its group fires: the
// combatant of an HP condition that is already down, or of an all-foes-down
// condition while its group holds, at trigger 2 and only when it acts.
bool keeps_alive(const GameLib& app, size_t i, int32_t t, int32_t result) {
  if (t != 2) return false;
  const int32_t kind = app.scr_btl_wait[i];
  const int32_t c = app.scr_btl_wait_chr[i];
  if (c < 0 || c >= btl_chr_count(app) || app.btl_act_que_tbl[0] != c) return false;
  if (kind == kWaitHp || kind == kWaitHpPercent) return app.btl_chr_hp[at(c)] <= 0;
  return kind == kWaitFoesDown && result == 1;
}

// A scripted-move slot held for a combatant number (210 and up) that none
// of this battle's combatants answers to.
bool stray_combatant_slot(const GameLib& app, int32_t num) {
  if (num < kMovePartyFirst || num > kMoveEnemyLast) return false;
  const int32_t ply = btl_ply_count(app);
  const int32_t chr = btl_chr_count(app);
  if (num >= kMoveEnemyFirst) return ply + (num - kMoveEnemyFirst) >= chr;
  for (int32_t i = 0; i < ply; ++i)
    if (kMovePartyFirst + btl_ply_chr_no(app, i) == num) return false;
  return true;
}

// The scripted-move number of combatant `i`: 210 + character for a party
// member (-1 for an empty slot), 220 + enemy slot for an enemy.
int32_t mover_number(const GameLib& app, int32_t i) {
  const int32_t ply = btl_ply_count(app);
  if (i >= ply) return kMoveEnemyFirst + (i - ply);
  const int32_t ch = btl_ply_chr_no(app, i);
  return ch < 0 ? -1 : kMovePartyFirst + ch;
}

// One step of combatant `i`'s scripted moves in slot `s`.
void eve_move_step(gameSystem& gs, GameLib& app, int32_t i, int32_t num, int32_t s) {
  const auto k = at(s);
  if (app.move_wait_time[k] >= 1) {
    --app.move_wait_time[k];
    return;
  }
  const int32_t end = move_pos_end(app, s);
  const int32_t p = app.move_pos_idx[k];
  if (p < 0 || p >= end) {
    // The points are used up: a looping slot starts again.
    if (app.move_lop_flg[k] != 0) {
      app.move_pos_idx[k] = 0;
    } else {
      move_chr_kill(gs, app, num);
    }
    return;
  }
  const auto q = at(p);
  const int32_t x = app.move_pos_x[k][q];
  const int32_t y = app.move_pos_y[k][q];
  const int32_t cx = app.btl_chr_cen_x[at(i)] + app.btl_chr_move_x[at(i)];
  const int32_t cy = app.btl_chr_cen_y[at(i)] + app.btl_chr_move_y[at(i)];
  const bool there = cx == x && cy == y;
  if (!there) {
    int32_t steps = 1;
    if (app.move_jmp[k][q] == 0) {
      const int32_t spd = std::max<int32_t>(1, app.move_spd[k][q]);
      steps = std::max(1, ((std::abs(x - cx) + std::abs(y - cy)) / 2) / spd);
    }
    chr_move_req(gs, app, i, x, y, 0, std::min(steps, kMaxSteps), 0, 0);
  }
  app.move_wait_time[k] = app.move_wait[k][q];
  const int16_t ptn = app.move_ptn_num[k][q];
  if (ptn == 0) {
    app.btl_chr_ptn_chg[at(i)] = -1;
  } else if (ptn != -1) {
    app.btl_chr_ptn_chg[at(i)] = ptn;
  }
  ++app.move_pos_idx[k];
  if (app.move_lop_flg[k] == 0 && app.move_wait_time[k] == 0 && there && app.move_pos_idx[k] >= end)
    move_chr_kill(gs, app, num);
}

}  // namespace

int32_t btl_wait_jyoken_chk(gameSystem& gs, GameLib& app, int32_t t) {
  if (app.scr_btl_wait_idx < 0) return 0;
  const int32_t last =
      std::min<int32_t>(app.scr_btl_wait_idx, static_cast<int32_t>(app.scr_btl_wait.size()) - 1);
  int32_t result = 1;
  int32_t keep = -1;
  bool fired = false;
  int32_t label = 0;
  for (int32_t n = 0; n <= last; ++n) {
    const size_t i = at(n);
    if (condition(app, i, t) == 0) result = 0;
    if (keeps_alive(app, i, t, result)) keep = app.scr_btl_wait_chr[i];
    if (app.scr_btl_wait_label[i] <= 0) continue;
    if (result == 1) {
      fired = true;
      label = app.scr_btl_wait_label[i];
      break;
    }
    // The group failed; the next one starts afresh.
    result = n == last ? 0 : 1;
    keep = -1;
  }
  if (!fired && result == 1) {
    fired = true;
    label = app.scr_btl_wait_label[at(last)];
  }
  if (!fired) return 0;
  app.btl_dth_chr = -1;
  app.btl_eve_jmp_label = label;
  if (keep >= 0) {
    app.btl_dth_chr = static_cast<int16_t>(keep);
    app.btl_chr_hp[at(keep)] = 1;
  }
  btl_wait_jyoken_reset(gs, app);
  return 1;
}

void btl_wait_jyoken_reset(gameSystem&, GameLib& app) {
  app.scr_btl_wait_idx = -1;
  app.scr_btl_wait.fill(0);
  app.scr_btl_wait_chr.fill(0);
  app.scr_btl_wait_dat.fill(0);
  app.scr_btl_wait_label.fill(0);
  app.btl_skl_use_select = -1;
  app.btl_act_ring_ico = 0;
  app.btl_end_chr = -1;
  app.btl_chr_no_death = 0;
  app.btl_chr_one_death = 0;
  app.btl_eve_target = -1;
  app.btl_menu_sel_chr = 0;
  app.btl_toki_end_ok = 0;
  app.btl_skl_exe_sel = 0;
  app.toki_btl_act_ring_ico.fill(0);
  app.toki_btl_skl_use_select.fill(-1);
}

void btl_eve_work_init(gameSystem&, GameLib& app) {
  app.scr_btl_sakusen_lock = 0;
  app.btl_tut_flg = 0;
  app.btl_last_flg = 0;
  app.gpst_disp_flg = 0;
  app.unipar_tenmetu_flg = 0;
  app.unipar_tenmetu_cnt = 0;
  app.que_irekae_lock = 0;
  app.efe_tame_lock = 0;
  btl_que_chr_pos_ini_init(app);
}

void btl_eve_ctrl(gameSystem& gs, GameLib& app) {
  chr_move_set(gs, app);
  const int32_t chr = btl_chr_count(app);
  for (int32_t i = 0; i < chr; ++i) {
    const int32_t num = mover_number(app, i);
    if (num < 0) continue;
    const int32_t s = move_chr_chk(gs, app, num);
    if (s < 0 || app.btl_chr_move_req_mode[at(i)][0] != -1) continue;
    eve_move_step(gs, app, i, num, s);
  }
  for (const int32_t num : app.MoveChr)
    if (stray_combatant_slot(app, num)) move_chr_kill(gs, app, num);
}

void btl_eve_reset(gameSystem&, GameLib& app) {
  app.btl_chr_move_x.fill(0);
  app.btl_chr_move_y.fill(0);
  app.btl_chr_ptn_chg.fill(-1);
}

}  // namespace game
