/*
 * Runs a battle's turn order as a clock: a combatant waits with a time that each tick lowers by
 * its speed, and one reaching 0 raises act_chr_flg, which stops the clock while it stays raised.
 * At the opening btl_que_tbl_set sorts the queue by agility, then act_time_ini spreads the times
 * along that order, so the sort must come first. After that que_tbl_move_chk ticks, and
 * que_tbl_reset rebuilds the order from the times. Times are indexed by combatant but the queue by
 * position, so the two must not be mixed. The bar is drawn from the same times and order.
 */
#include "battle/scene/action_queue.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/equip_effects.h"
#include "battle/scene/battle_models.h"
#include "data/tables/skill_data.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/sprites.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kSpeedJewel = 356;        // +/- 30 % speed, by formation
constexpr int32_t kQuickChargeJewel = 370;  // charges 15 tenths less
constexpr int32_t kNoChargeArmour = 221;    // skills charge no time at all
constexpr int32_t kLeaderSpeed = 8;         // leader effect: enemies 15 % faster
constexpr int32_t kNoTurnBattleA = 150;     // battles whose enemies never turn away
constexpr int32_t kNoTurnBattleB = 160;
constexpr int32_t kBoxFirst = 156;  // boxes whose face is one earlier while shut
constexpr int32_t kBoxLast = 161;
constexpr int32_t kChargeCol = 4;  // skill column: charge time in tenths

// The bar, in design units: its start at x 240 and length 539 (+ the
// screen's side offset), a party member's icon slot 37 units wide.
constexpr int32_t kBarLen = 539;
constexpr int32_t kIconStep = 37;
constexpr int32_t kLadderStep = kIconStep * kQueBarUnits;  // 740
constexpr uint32_t kBarColour = 0x7F284297u;
constexpr int32_t kPtnBarLeft = 343;
constexpr int32_t kPtnBarStart = 344;
constexpr int32_t kPtnBarMid = 345;  // 18 units wide, stretched
constexpr int32_t kPtnBarRight = 346;
constexpr int32_t kPtnPartyIcon = 347;  // + character
constexpr int32_t kPtnEnemyFace = 83;   // + monster image
constexpr int32_t kPtnChosenMark = 421;
constexpr int32_t kPtnTargetMark = 422;
constexpr int32_t kPtnChargePreview = 420;
constexpr std::array<int32_t, 4> kElementFrame{354, 352, 353, 354};

// Speeds and times are worked out in 64 bits and cut to 32 only here, so extreme values stick at
// the limit instead of wrapping round.
int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The counts as far as the 11 slots hold them.
int32_t chr_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_chr_max, 0, kQueSlots);
}
int32_t ply_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
}
// Limited to the slots the party leaves free, so party plus enemies never pass the queue's end.
int32_t emy_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_emy_max, 0, kQueSlots - ply_count(app));
}
// Positions 0 .. active - 1 are the queue; the rest is stale.
int32_t active_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_chr_max - app.btl_chr_death, 0, chr_count(app));
}

// A combatant of this battle.
bool in_battle(const GameLib& app, int32_t c) {
  return c >= 0 && c < chr_count(app);
}
bool alive(const GameLib& app, int32_t c) {
  return in_battle(app, c) && app.btl_chr_hp[at(c)] > 0;
}
bool party_member(const GameLib& app, int32_t c) {
  return c >= 0 && c < app.btl_ply_max && c < kBtlPlySlots;
}

bool speed_jewel(const GameLib& app, int32_t c) {
  return party_member(app, c) && ace_soubi_chk(app, c, kSpeedJewel) != 0;
}
// Works on the speed it is handed: 60 becomes 78 with the formation flag and 42 without it.
int64_t jewel_speed(const GameLib& app, int32_t c, int64_t v) {
  return (app.btl_chr_flg3[at(c)] & flg3_formation_speed) != 0 ? v + 3 * v / 10 : v - 3 * v / 10;
}

// A time to compare against; an entry that is no combatant sorts last.
int32_t entry_time(const GameLib& app, int32_t e) {
  return e >= 0 && e < kQueSlots ? app.btl_act_que_time_cnt[at(e)] : std::numeric_limits<int32_t>::max();
}

// Answers kQueAbsent when idx is not listed. btl_que_chr_sort and btl_que_chr_pos_set only test
// the answer against the active count, so kQueAbsent must not be smaller than that count.
int32_t list_pos(const std::array<int16_t, 11>& list, int32_t idx) {
  if (idx < 0 || idx >= kQueSlots) return kQueAbsent;
  for (int32_t p = 0; p < kQueSlots; ++p)
    if (list[at(p)] == idx) return p;
  return kQueAbsent;
}

// Moves up the entries behind idx within the first n. Position n - 1 keeps a copy of the last one,
// which the caller overwrites or leaves outside the active part.
void list_remove(std::array<int16_t, 11>& list, int32_t idx, int32_t n) {
  const int32_t p = list_pos(list, idx);
  if (p == kQueAbsent) return;
  for (int32_t j = p + 1; j < n; ++j) list[at(j - 1)] = list[at(j)];
}

// A negative offset counts as 0, so the lengths built on it are at least 539 and act_time_ini can
// divide by its width.
int32_t bar_ofx(const gameSystem& gs) {
  return std::max(0, gs.screen_ofx);
}

// One pass of the clock: every living combatant's time down by its speed,
// twice at double speed, nothing below 0.
void tick_all(GameLib& app) {
  for (int32_t c = 0; c < chr_count(app); ++c) {
    if (app.btl_chr_hp[at(c)] <= 0) continue;
    const int64_t v = que_chr_spd_get(app, c, true);
    int64_t t = int64_t{app.btl_act_que_time_cnt[at(c)]} - v;
    if ((app.btl_chr_flg2[at(c)] & flg2_quick) != 0) t -= v;
    // Overshoot is dropped, not carried into the next turn: time 30 at speed 40 gives 0. A
    // negative speed pushes the time up instead, which is why clock_stands looks for a speed above
    // 0.
    app.btl_act_que_time_cnt[at(c)] = t < 1 ? 0 : clamp32(t);
  }
}

// Somebody lives, and nobody living moves the clock: it would stand still
// for ever (AGL2 and the percentages can bring a speed to 0 or below).
bool clock_stands(const GameLib& app) {
  bool anyone = false;
  for (int32_t c = 0; c < chr_count(app); ++c) {
    if (app.btl_chr_hp[at(c)] <= 0) continue;
    anyone = true;
    if (que_chr_spd_get(app, c, true) > 0) return false;
  }
  return anyone;
}

void draw_bar(gameSystem& gs, GameLib& app) {
  const QueBarPicture p = que_bar_picture(gs, app);
  fillRectRGB(gs, app, p.fill_x, p.fill_y, p.fill_w, p.fill_h, p.fill_col, 0, 0);
  for (int32_t i = 0; i < p.count; ++i) {
    const QueBarSprite& s = p.spr[at(i)];
    draw_ptn_sub(gs, app, s.ptn, s.x, s.y, s.scalex, 100, 0);
  }
}

}  // namespace

// ------------------------------------------------------------------ speeds

int32_t que_chr_spd_get(const GameLib& app, int32_t idx, bool with_leader) {
  if (!btl_chr_idx_ok(idx)) return 0;
  const size_t i = at(idx);
  const int64_t agl = app.btl_chr_agl[i];
  const int64_t pct = int64_t{app.btl_chr_add_agl[i]} + app.btl_chr_add_agl2[i] + app.btl_chr_add_agl3[i];
  int64_t v = agl + app.btl_chr_agl2[i] + agl * pct / 100;
  if (speed_jewel(app, idx))
    v = jewel_speed(app, idx, v);
  else if (with_leader && app.leader_kouka == kLeaderSpeed && !party_member(app, idx))
    v += 15 * v / 100;
  return clamp32(v);
}

// Agility for the opening sort: of all the modifiers in que_chr_spd_get only the jewel counts
// here.
int32_t que_chr_agl_get(const GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return 0;
  const int64_t a = app.btl_chr_agl[at(idx)];
  return clamp32(speed_jewel(app, idx) ? jewel_speed(app, idx, a) : a);
}

// ---------------------------------------------------------- opening order

void que_tbl_fset(GameLib& app, int32_t start, int32_t first, int32_t count) {
  if (start < 0 || first < 0 || start >= kQueSlots || first >= kQueSlots) return;
  // Cut by the positions left as well as by the combatants left, since start and first may differ.
  count = std::min({count, kQueSlots - start, kQueSlots - first});
  if (count <= 0) return;
  auto& q = app.btl_act_que_tbl;
  q[at(start)] = static_cast<int16_t>(first);
  for (int32_t i = 1; i < count; ++i) {
    const int32_t c = first + i;
    const int32_t a = que_chr_agl_get(app, c);
    int32_t k = i;
    // Strictly lower only: equal agility keeps the lower index ahead.
    while (k > 0 && que_chr_agl_get(app, q[at(start + k - 1)]) < a) {
      q[at(start + k)] = q[at(start + k - 1)];
      --k;
    }
    q[at(start + k)] = static_cast<int16_t>(c);
  }
}

void btl_que_tbl_set(gameSystem& gs, GameLib& app, int32_t mode) {
  app.moji_time = 6;
  const int32_t ply = ply_count(app), emy = emy_count(app);
  if (mode == kQueOpenPreemptive) {
    app.btl_moji_flg |= moji::kPreemptive;
    que_tbl_fset(app, 0, 0, ply);
    que_tbl_fset(app, ply, ply, emy);
    // Mode 2 puts the party at the start of the bar and the enemies towards its end; mode 3 below
    // does the reverse.
    act_time_ini(gs, app, 2);
    const int16_t battle = app.scr_hensu[at(save_var::kFacilityParam)];
    if (battle != kNoTurnBattleA && battle != kNoTurnBattleB)
      for (int32_t c = ply; c < ply + emy; ++c) btl_chr_turn_away(gs, app, c);
    return;
  }
  if (mode == kQueOpenSurprised) {
    app.btl_moji_flg |= moji::kSurprised;
    que_tbl_fset(app, 0, ply, emy);
    que_tbl_fset(app, emy, 0, ply);
    for (int32_t c = 0; c < ply; ++c) btl_chr_turn_away(gs, app, c);
    act_time_ini(gs, app, 3);
    return;
  }
  app.moji_time = 0;
  app.btlaniTime = 0;
  // In a normal opening both sides share one agility order. Modes 0 and 1 then each scale one
  // side, with the same k, so that neither starts ahead for being the larger.
  que_tbl_fset(app, 0, 0, chr_count(app));
  act_time_ini(gs, app, 0);
  act_time_ini(gs, app, 1);
}

// Rewrites the times in btl_act_que_time_cnt by the queue order. Modes 0 and 1, and one half of 2
// and 3, scale the times already there, so those must be filled beforehand and a second call would
// shrink them again.
void act_time_ini(gameSystem& gs, GameLib& app, int32_t mode) {
  if (mode < 0 || mode > 3) return;
  const int64_t w = kBarLen + 2 * int64_t{bar_ofx(gs)};
  const int32_t ply = ply_count(app), emy = emy_count(app);
  const int32_t k_both = std::max(ply, emy) - 1;
  const int64_t stn = app.btl_act_stn_time;
  // Walks one side's entries in queue order, each combatant once (a stale
  // entry may repeat one).
  const auto each = [&](bool enemies, auto&& fn) {
    // One bit per combatant; in_battle keeps c below the slot count, so the shift stays inside 32
    // bits.
    uint32_t seen = 0;
    for (int32_t pos = 0; pos < chr_count(app); ++pos) {
      const int32_t c = app.btl_act_que_tbl[at(pos)];
      if (!in_battle(app, c) || party_member(app, c) == enemies || (seen >> c & 1u) != 0) continue;
      seen |= 1u << c;
      fn(app.btl_act_que_time_cnt[at(c)]);
    }
  };
  // The fastest of a side 37 k0 units short of the bar's end, each next
  // one 37 units further on.
  const auto scale = [&](bool enemies, int64_t k) {
    each(enemies, [&](int32_t& t) {
      // With w 539 and k 5 this is 354 * 100 / 539 = 65 %, so a time of 2000 becomes 1300; the
      // next entry, k 4, gets 72 % and 1440. On a bar of 2000 that is 350 and 388 units along.
      const int64_t q = (w - kIconStep * k) * 100 / w;
      t = clamp32(int64_t{t} * q / 100);
      --k;
    });
  };
  // A side 37 units apart from the bar's start, the first able to act.
  const auto ladder = [&](bool enemies) {
    int64_t n = 0;
    each(enemies, [&](int32_t& t) {
      // With w 539 and a time unit of 100 the times are 0, 137, 274, which que_bar_pos_get places
      // at 0, 36 and 73.
      t = clamp32(stn * n * kLadderStep / w);
      ++n;
    });
  };
  switch (mode) {
    case 0:
      scale(false, k_both);
      break;
    case 1:
      scale(true, k_both);
      break;
    case 2:
      ladder(false);
      scale(true, emy - 1);
      break;
    default:
      ladder(true);
      scale(false, ply - 1);
      break;
  }
}

// ------------------------------------------------------------------- tick

void que_tbl_move_chk(gameSystem& gs, GameLib& app, int32_t mode) {
  if (mode == 1) {
    draw_bar(gs, app);
    return;
  }
  if (mode != 0 || app.act_chr_flg) return;
  for (int32_t r = 0;; ++r) {
    // Bounds the automatic battle's loop, which would otherwise never end when no time can reach
    // 0.
    if (r > kQuePassMax) {
      app.act_chr_flg = true;  // the head takes its turn with its time as it is
      return;
    }
    // Looked for before ticking: when several reach 0 in the same tick, the later ones get their
    // turns without the others' times moving on.
    int32_t found = act_que_time_cnt_zero_chk(app);
    if (found == 0) {
      tick_all(app);
      found = act_que_time_cnt_zero_chk(app);
    }
    que_tbl_reset(app);
    if (found != 0 || app.act_chr_flg) return;
    // Outside automatic battle one call is one tick, so the icons glide along the bar; automatic
    // battle loops on until somebody is ready.
    if (!app.btl_auto_flg) {
      if (clock_stands(app)) app.act_chr_flg = true;
      return;
    }
  }
}

// Takes the lowest index among those ready, matching que_tbl_reset, which also keeps the lower
// index ahead on equal times.
int32_t act_que_time_cnt_zero_chk(GameLib& app) {
  for (int32_t c = 0; c < chr_count(app); ++c) {
    if (app.btl_chr_hp[at(c)] <= 0 || app.btl_act_que_time_cnt[at(c)] >= 1) continue;
    app.btl_act_que_time_cnt[at(c)] = 0;
    que_tbl_reset(app);
    app.act_chr_flg = true;
    return 1;
  }
  return 0;
}

// Insertion sort of the living by time, shortest first: times 40, 10, 40 give 1, 0, 2. Positions
// behind the living are not cleared, so readers must stop at the active count or check the entry.
void que_tbl_reset(GameLib& app) {
  if (app.scr_btl_wait_idx != -1 && app.btl_tut_flg != 0) return;  // the script holds the order
  auto& q = app.btl_act_que_tbl;
  q[0] = -1;
  int32_t n = 0;
  for (int32_t c = 0; c < chr_count(app); ++c) {
    if (app.btl_chr_hp[at(c)] <= 0) continue;
    const int32_t t = app.btl_act_que_time_cnt[at(c)];
    int32_t j = n;
    while (j > 0 && entry_time(app, q[at(j - 1)]) > t) {
      q[at(j)] = q[at(j - 1)];
      --j;
    }
    q[at(j)] = static_cast<int16_t>(c);
    ++n;
  }
  // With both sides down the head becomes 0 instead of -1, leaving a valid index for whoever reads
  // q[0].
  if (living_chr_get(app, 0) + living_chr_get(app, 1) == 0) q[0] = 0;
}

// ------------------------------------------------------ changes and lookups

void btl_que_chr_del(GameLib& app, int32_t idx) {
  const int32_t n = active_count(app);
  list_remove(app.btl_act_que_tbl, idx, n);
  list_remove(app.btl_act_que_tbl_back, idx, n);
}

void btl_que_chr_sort(GameLib& app, int32_t idx) {
  if (!in_battle(app, idx) || app.btl_chr_hp[at(idx)] < 0) return;
  const int32_t n = active_count(app);
  const int32_t a = que_tbl_pos_get(app, idx);
  // Outside the active part there is no place to give up: putting it in
  // would push the last combatant out of line.
  if (a >= n) return;
  btl_que_chr_del(app, idx);
  auto& q = app.btl_act_que_tbl;
  const int32_t t = app.btl_act_que_time_cnt[at(idx)];
  // Works from the end because the removal has freed position n - 1; each step fills the free
  // place and opens the one before it. The walk stops at the old position a at the latest.
  for (int32_t i = n - 1; i >= 1; --i) {
    if (i == a || t <= entry_time(app, q[at(i - 1)])) {
      q[at(i)] = static_cast<int16_t>(idx);
      return;
    }
    q[at(i)] = q[at(i - 1)];
  }
  q[0] = static_cast<int16_t>(idx);  // it was the head: everyone moved back behind it
}

int32_t que_tbl_pos_get(const GameLib& app, int32_t idx) {
  return list_pos(app.btl_act_que_tbl, idx);
}

int32_t que_tbl_pos_get2(const GameLib& app, int32_t idx) {
  return list_pos(app.btl_act_que_tbl_back, idx);
}

void btl_que_chr_pos_set(gameSystem&, GameLib& app, int32_t idx, int32_t pos) {
  if (!in_battle(app, idx) || pos < 0 || app.btl_chr_hp[at(idx)] < 0) return;
  const int32_t n = active_count(app);
  if (que_tbl_pos_get(app, idx) >= n) return;
  btl_que_chr_del(app, idx);
  auto& q = app.btl_act_que_tbl;
  const int32_t last = n - 1;
  pos = std::min(pos, last);
  for (int32_t j = last; j > pos; --j) q[at(j)] = q[at(j - 1)];
  q[at(pos)] = static_cast<int16_t>(idx);
  // With every time at 0 the next clock check finds somebody ready without a tick. The order set
  // here outlasts que_tbl_reset only while the script wait is set too.
  if (app.btl_tut_flg != 0) app.btl_act_que_time_cnt.fill(0);
}

void btl_que_chr_pos_ini_init(GameLib& app) {
  app.btl_que_chr_pos_ini.fill(-1);
}

// ----------------------------------------------------------- settle check

bool keep_act_tbl_chk(GameLib& app, int32_t mode) {
  if (app.btl_auto_flg) {
    act_tbl_copy(app);
    return false;
  }
  bool differs = false;
  for (int32_t p = 0; p < kQueSlots; ++p) {
    auto& keep = app.keep_act_que_tbl[at(p)];
    const int16_t live = app.btl_act_que_tbl[at(p)];
    if (live == keep[0]) continue;
    differs = true;
    if (mode != 1) continue;
    if (++keep[1] > kQueSettleSteps) {
      keep[0] = live;
      keep[1] = 0;
    }
  }
  return differs;
}

void act_tbl_copy(GameLib& app) {
  for (int32_t p = 0; p < kQueSlots; ++p) app.keep_act_que_tbl[at(p)] = {app.btl_act_que_tbl[at(p)], 0};
}

// ------------------------------------------------------------------- bar

int32_t que_bar_pos_get(const gameSystem& gs, const GameLib& app, int32_t t) {
  const int64_t len = kBarLen + int64_t{bar_ofx(gs)};
  const int64_t full = int64_t{app.btl_act_stn_time} * kQueBarUnits;
  if (full <= 0) return t > 0 ? clamp32(len) : 0;  // no time unit: all or nothing
  // Times beyond the full span stop at the bar's end. With no side offset and a time unit of 100
  // the span is 2000, so time 500 lies at 500 * 539 / 2000 = 134.
  return clamp32(std::min(len, int64_t{t} * len / full));
}

QueBarPicture que_bar_picture(const gameSystem& gs, const GameLib& app) {
  QueBarPicture p;
  const auto add = [&p](int32_t ptn, int32_t x, int32_t y, int32_t scalex = 100) {
    // Sprites beyond the array's size are dropped silently, so adding a kind of sprite means
    // checking that capacity.
    if (p.count < static_cast<int32_t>(p.spr.size())) p.spr[at(p.count++)] = {ptn, x, y, scalex};
  };
  const int32_t ofx = bar_ofx(gs);
  const int32_t s = app.btl_start_mov_wait * 7;  // slides in from above while the entrance runs
  p.fill_x = 238 - ofx;
  p.fill_y = 4 - s;
  p.fill_w = 576 + 2 * ofx;
  p.fill_h = 60;
  p.fill_col = kBarColour;
  add(kPtnBarLeft, 142 - ofx, -s);
  add(kPtnBarStart, 238 - ofx, -s);
  // The scale is in percent: without side offset 53300 / 18 = 2961, which stretches 18 units to
  // about 533.
  add(kPtnBarMid, 267 - ofx, -s, (533 + 2 * ofx) * 100 / 18);
  add(kPtnBarRight, 787 + ofx, -s);

  const int32_t n = active_count(app);
  const bool blink = app.sysTim % 12 <= 5;
  const bool targets = (app.btl_pha == bpha::kAction || app.btl_pha == bpha::kChooseAlly ||
                        app.btl_pha == bpha::kChooseEnemy) &&
                       blink && app.Attack_Target != -1;
  const auto& q = app.btl_act_que_tbl;
  // From the back of the queue to the front, so the head's icon is drawn after those behind it.
  for (int32_t pos = chr_count(app) - 1; pos >= 0; --pos) {
    const int32_t c = q[at(pos)];
    if (!alive(app, c)) continue;
    const int32_t x = que_bar_pos_get(gs, app, app.btl_act_que_time_cnt[at(c)]) - ofx + 240;
    const bool party = party_member(app, c);
    if (party) {
      const int32_t ch = btl_ply_chr_no(app, c);
      if (ch >= 0) add(kPtnPartyIcon + ch, x, 2 - s);
    } else {
      const int32_t e = btl_chr_emy_slot(app, c);
      if (e >= 0) {
        const int32_t zoku = app.btl_mst_zoku[at(e)];
        if (zoku >= 0 && zoku < static_cast<int32_t>(kElementFrame.size()))
          add(kElementFrame[at(zoku)], x, 34 - s);
        const int32_t img = app.btl_chr_img_no[at(c)];
        const int32_t mon = app.btl_emy_no[at(e)];
        // hako_break_chk gives a box its speed when it springs open, so agility 0 means still
        // shut.
        const bool shut_box = mon >= kBoxFirst && mon <= kBoxLast && app.btl_chr_agl[at(c)] == 0;
        if (img >= 0) add(kPtnEnemyFace + img - (shut_box ? 1 : 0), x, 34 - s);
      }
    }
    const int32_t mark_y = party ? 1 - s : 33 - s;
    // The head gets no such mark; for a party member the charge preview below shows its choice.
    if (pos != 0 && (app.btl_chr_flg[at(c)] & flg_chosen) != 0) add(kPtnChosenMark, x - 1, mark_y);
    if (targets && pos < n &&
        std::find(app.btl_tag_set_tbl.begin(), app.btl_tag_set_tbl.end(), c) != app.btl_tag_set_tbl.end())
      add(kPtnTargetMark, x - 1, mark_y);
  }

  // Where a party member with a chosen skill will stand once it is charged,
  // one tick later.
  const int32_t head = q[0];
  if (party_member(app, head) && in_battle(app, head) && (app.btl_chr_flg[at(head)] & flg_chosen) != 0 &&
      app.btl_pha != bpha::kAction && blink) {
    const int64_t len = kBarLen + int64_t{ofx};
    const int64_t full = int64_t{app.btl_act_stn_time} * kQueBarUnits;
    const int32_t skill = app.skillIdxSta;
    int64_t u = 0;
    const bool no_charge = chr_amr_chk(app, head, kNoChargeArmour);
    if (skill >= 0 && skill < static_cast<int32_t>(skill_data_tbl.size()) && !no_charge) {
      const int64_t t = skill_data_tbl[at(skill)][kChargeCol];
      u = ace_soubi_chk(app, head, kQuickChargeJewel) != 0 ? std::max<int64_t>(0, t - 15) : t - 10;
    }
    // Ten tenths fill the whole bar. A charge of 15 without the jewel gives u 5; with a span of
    // 2000, o is 1000, speed 100 leaves 900, and x is 242.
    const int64_t o = u * full / 10;
    // The leader effect only touches enemies, so leaving it out changes nothing for this party
    // member.
    const int64_t left = std::max<int64_t>(0, o - que_chr_spd_get(app, head, false));
    const int64_t x = full > 0 ? left * len / full : (left > 0 ? len : 0);
    add(kPtnChargePreview, clamp32(std::min(len - 10, x) - ofx + 272), -s);
  }
  return p;
}

}  // namespace game
