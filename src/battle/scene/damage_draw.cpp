/*
 * Shows the damage, healing and label requests of the battle and applies their values as they
 * appear. dam_draw walks the request slots each step and goes by the sign of the value: positive
 * heals, zero is a word, negative is damage. In a slot the time counts down to the end while the
 * state counts up from 0, and state 0, the first shown frame, is when HP or MP changes, so each
 * number lands once. Changes go to the btl_chr_hp_write and btl_chr_sp_write values, which
 * dam_draw bounds for HP after drawing.
 */
#include "battle/scene/damage_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/gauges.h"
#include "graphics/numbers.h"
#include "graphics/sprites.h"
#include "state/equipment.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

struct Offset {
  int32_t x, y;
};
// Where the numbers of one action stand apart, by damage-text position.
constexpr std::array<Offset, 7> kPosOffset{
    {{0, 0}, {-40, 18}, {48, -18}, {48, 24}, {32, -18}, {-18, -20}, {40, 8}}};
// The hop of a plain number, by 14 - time.
constexpr std::array<int32_t, 15> kBounce{0, 10, 21, 26, 30, 24, 18, 9, 0, 5, 9, 4, 0, 2, 0};
// The rise of the up words, by 10 - time.
constexpr std::array<int32_t, 11> kUpRise{-2, -4, 1, 6, 13, 20, 28, 36, 48, 55, 62};
// The jump of one animated digit, by its frame.
constexpr std::array<int32_t, 15> kDigitJump{12, 24, 27, 30, 23, 16, 8, 0, 3, 6, 2, 0, 1, 0, 0};
// First picture of each colour's digits, indexed by colour and 15 apart: digit 7 in colour 2 is
// 161 + 7 = 168.
constexpr std::array<int32_t, 5> kDigitFirst{131, 146, 161, 176, 191};

constexpr int32_t kBattle192 = 192;
constexpr int64_t kBattle192Mark = 100'000'000;
constexpr int32_t kComboMax = 999;

// Widened before the sign is turned, since the lowest int32_t has no positive counterpart.
int64_t magnitude(int32_t v) {
  return v < 0 ? -static_cast<int64_t>(v) : v;
}

// Gives 0 for a value of 0, which has no digits here; 1234 gives 4.
int32_t digit_count(int64_t v) {
  int32_t n = 0;
  for (; v != 0; v /= 10) ++n;
  return n;
}

void draw_number(gameSystem& gs, GameLib& app, int32_t v, int32_t x, int32_t y, int32_t colour) {
  draw_btl_kazu_img(gs, app, magnitude(v), 1, x, y, colour, 0, 0);
}

bool manual_battle(const GameLib& app) {
  return !app.btl_auto_flg && !app.btl_auto_flg_chg_chk_flg;
}

int32_t actor_of(const GameLib& app) {
  return app.btl_act_que_tbl[0];
}

// Checks against the party's current size and the fixed slot count, so a true result is fit to
// index party tables.
bool is_party(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < app.btl_ply_max && idx < kBtlPlySlots;
}

void mark_hp_bar(GameLib& app, int32_t c) {
  const int32_t e = btl_chr_emy_slot(app, c);
  if (e >= 0) app.dam_bar_write_flg[at(e)] = true;
}

// Clears what a finished number left behind, so the next one in this slot doesn't start in the
// middle of a jump.
void idle_digits(GameLib& app, int32_t slot) {
  for (auto& d : app.btl_dam_moji[at(slot)]) d = {-1, -1, 0};
}

// The overkill marker's reward, on its last frame, for an acting member: a
// trust point, a twentieth of its MP and 25 battle-skill points.
void overkill_reward(gameSystem& gs, GameLib& app) {
  const int32_t actor = actor_of(app);
  if (!is_party(app, actor)) return;
  const size_t a = at(actor);
  tr_gauge_add(gs, app, actor, 1);
  // With a maximum of 200 the gain is 10, and a member at 195 stops at 200.
  app.btl_chr_sp_write[a] =
      std::min(app.btl_chr_sp_write[a] + app.btl_chr_sp_max[a] / 20, app.btl_chr_sp_max[a]);
  // The current MP and the saved MP follow at once instead of waiting for the written value to be
  // taken over.
  app.btl_chr_sp[a] = app.btl_chr_sp_write[a];
  const int32_t chr = btl_ply_chr_no(app, actor);
  if (chr < 0) return;
  app.scr_hensu[at(save_var::kMp + chr)] =
      static_cast<int16_t>(std::clamp<int32_t>(app.btl_chr_sp[a], 0, INT16_MAX));
  bskill_gauge_add(gs, app, chr, 25);
}

// A number, label or word of value 0.
void draw_label(gameSystem& gs, GameLib& app, int32_t kind, int32_t time, int32_t x, int32_t y, Offset o) {
  // Time falls as the label plays, so adding a multiple of it makes a word climb and subtracting
  // one makes it sink. A kind that matches none of the cases gets the no-effect word.
  if (kind == dam_kind::kCritical) {
    draw_ptn_sub(gs, app, kDamPtnCritical, x + o.x - 62, y + 4 * time + o.y - 32, 100, 100, 0);
  } else if (kind >= dam_kind::kUpFirst && kind < dam_kind::kUpFirst + 4) {
    // Time 10 or more uses the first entry and time 0 the last, leaving the word 62 pixels up.
    const int32_t wy = y - kUpRise[at(std::clamp(10 - time, 0, 10))];
    draw_ptn_sub(gs, app, kDamPtnUpArrow, x, wy, 100, 100, 0);
    draw_ptn_sub(gs, app, kDamPtnParamWord + kind - dam_kind::kUpFirst, x - 28, wy, 100, 100, 0);
  } else if (kind >= dam_kind::kDownFirst && kind < dam_kind::kDownFirst + 4) {
    const int32_t wy = y - 3 * time;
    draw_ptn_sub(gs, app, kDamPtnDownArrow, x, wy, 100, 100, 0);
    draw_ptn_sub(gs, app, kDamPtnParamWord + kind - dam_kind::kDownFirst, x - 28, wy, 100, 100, 0);
  } else if (kind == dam_kind::kOverkill) {
    // Keeps the marker on screen for a target near either edge.
    const int32_t ox = std::min(std::max(x + o.x - 65, 0), gs.screen_width - 132);
    draw_ptn_sub(gs, app, kDamPtnOverkill, ox, y + 3 * time - 22 + o.y, 100, 100, 0);
    // Time 0 is the last frame, because dam_draw frees the slot right after it, so the reward is
    // given once.
    if (time == 0) overkill_reward(gs, app);
  } else {
    draw_ptn_sub(gs, app, kDamPtnNoEffect, x + o.x - 35, y + 2 * time + o.y - 20, 100, 100, 0);
  }
}

// Battle 192 keeps the total dealt to its enemies and the best total.
void battle_192_total(GameLib& app, int32_t c, int32_t v) {
  app.btl_total_dam += magnitude(v);
  const int64_t best = slong_get(app, app.scr_hensu, save_var::kChallengeMaxDamage);
  if (best < app.btl_total_dam) {
    slong_set(app, app.scr_hensu, save_var::kChallengeMaxDamage, app.btl_total_dam);
    app.scr_flg[at(save_flag::kDamageNumberSwitch + 1)] = 1;
    if (app.btl_total_dam >= kBattle192Mark) app.scr_flg[at(save_flag::kDamageNumberSwitch)] = 1;
  }
  // Refilling the enemy's HP after every hit keeps it standing, so the total can go on growing.
  app.btl_chr_hp_write[at(c)] = app.btl_chr_hp_max[at(c)];
}

// What a damage number does on its first shown frame.
void damage_lands(gameSystem& gs, GameLib& app, int32_t slot, int32_t c, int32_t v, int32_t kind) {
  // The order matters: records and the combo count come first because the MP and the
  // already-fallen cases return early. The value is negative throughout, so adding it takes away.
  const size_t i = at(c);
  const auto& row = app.req_dam_tbl[at(slot)];
  if (is_party(app, c)) {
    // Silent damage shows no number, so it lands nothing on the record or
    // the gauge.
    if (kind != dam_kind::kSilent) {
      Update_Counter(app, save_var::kMaxDamageTaken, static_cast<int32_t>(magnitude(v)));
      const int32_t chr = btl_ply_chr_no(app, c);
      // A member struck while guarding gains 50 battle-skill points, otherwise 15.
      if (chr >= 0) bskill_gauge_add(gs, app, chr, (app.btl_chr_flg[i] & flg_guard) != 0 ? 50 : 15);
    }
  }
  if (kind != dam_kind::kTurnedBack && kind != dam_kind::kNoFall && kind != dam_kind::kMndDown) {
    // An attacker with the hitman jewel counts three hits for one; the sum stops at 999, so 998 +
    // 3 gives 999.
    const int32_t add = ace_soubi_chk(app, row[dam_col::kAttacker], jwl_hitman) != 0 ? 3 : 1;
    app.skl_combo_draw_num_sub = static_cast<int16_t>(std::min(app.skl_combo_draw_num_sub + add, kComboMax));
    app.skl_combo_num_flg = true;
    app.dam_draw_num = static_cast<int8_t>(app.dam_draw_num + 1);
    // Hits by enemies raise the count too, but only a party member's action can set the record.
    if (is_party(app, actor_of(app)) && app.skl_combo_draw_num_sub > app.skl_combo_draw_num_max) {
      app.skl_combo_draw_num_max = app.skl_combo_draw_num_sub;
      Update_Counter(app, save_var::kMaxHits, app.skl_combo_draw_num_max);
    }
  }
  // These kinds drain MP, never below 0, and must return before the HP code.
  if (kind == dam_kind::kMp || kind == dam_kind::kMndDown) {
    app.btl_chr_sp_write[i] = std::max(app.btl_chr_sp_write[i] + v, 0);
    return;
  }
  // A target already written down to nothing takes no more; later hits have still counted for the
  // combo above.
  if (app.btl_chr_hp_write[i] < 1) return;
  app.btl_chr_hp_write[i] += v;
  if (app.btl_chr_hp_write[i] <= 0) {
    // With 30 HP a hit of 45 leaves -15, which becomes 1 for a target that can't fall; for others
    // it stays negative until dam_draw sets it to 0.
    if (kind == dam_kind::kNoFall || non_death_chk(app, c)) {
      app.btl_chr_hp_write[i] = 1;
    } else if (c == actor_of(app)) {
      app.bcombo_num_idx = app.bcombo_num_max;
    }
  }
  if (btl_chr_is_emy(app, c) && app.scr_hensu[at(save_var::kFacilityParam)] == kBattle192)
    battle_192_total(app, c, v);
}

void draw_damage(gameSystem& gs, GameLib& app, int32_t slot, int32_t c, int32_t v, int32_t kind, int32_t x,
                 int32_t y, Offset o) {
  auto& row = app.req_dam_tbl[at(slot)];
  if (btl_chr_is_emy(app, c) && kind != dam_kind::kSilent) {
    mark_hp_bar(app, c);
    Update_Counter(app, save_var::kMaxDamageDealt, static_cast<int32_t>(magnitude(v)));
  }
  if (kind != dam_kind::kSilent) {
    const int32_t n = digit_count(magnitude(v));
    // Longer numbers stand further apart. The division comes first and drops the remainder: an
    // offset of -18 gives -4, so five digits shift by -20.
    const int32_t shift = n * (o.x / 4);
    const int32_t colour = kind == dam_kind::kMp               ? kDamColMpLoss
                           : kind == dam_kind::kCriticalAttack ? kDamColCritical
                                                               : kDamColDamage;
    // Numbers of four digits or more get the digit-by-digit jump, but only in a battle fought by
    // hand.
    if (manual_battle(app) && n >= 4) {
      btl_kazu_ani_draw(gs, app, slot, x + shift, y + o.y + 5, n, colour);
    } else {
      // The hop has 15 entries, so a longer time is cut in the request itself, which also shortens
      // how long a plain number stays.
      if (row[dam_col::kTime] >= 15) row[dam_col::kTime] = 14;
      const int32_t t = std::clamp<int32_t>(row[dam_col::kTime], 0, 14);
      draw_number(gs, app, v, x + shift, y + o.y - kBounce[at(14 - t)] - 30, colour);
    }
  }
  // Auto battle's plain numbers end two frames early.
  if (app.btl_auto_flg && row[dam_col::kTime] == 2) row[dam_col::kTime] = 0;
  if (row[dam_col::kState] == 0) damage_lands(gs, app, slot, c, v, kind);
}

void draw_heal(gameSystem& gs, GameLib& app, int32_t slot, int32_t c, int32_t v, int32_t kind, int32_t x,
               int32_t y) {
  const auto& row = app.req_dam_tbl[at(slot)];
  const size_t i = at(c);
  const int32_t ny = y + 2 * row[dam_col::kTime] - 20;
  const bool first = row[dam_col::kState] == 0;
  if (kind == dam_kind::kMp) {
    draw_number(gs, app, v, x, ny, kDamColMpHeal);
    // MP is capped at its maximum here; HP healed below is capped by dam_draw after the draw.
    if (first) app.btl_chr_sp_write[i] = std::min(app.btl_chr_sp_write[i] + v, app.btl_chr_sp_max[i]);
    return;
  }
  if (kind != dam_kind::kSilent) draw_number(gs, app, v, x, ny, kDamColHeal);
  if (app.btl_chr_hp_write[i] >= 1) mark_hp_bar(app, c);
  // Healing doesn't raise the fallen: below 1 HP the number is still drawn but nothing is added.
  if (first && app.btl_chr_hp_write[i] >= 1) app.btl_chr_hp_write[i] += v;
}

}  // namespace

void btl_kazu_ani_draw(gameSystem& gs, GameLib& app, int32_t slot, int32_t x, int32_t y, int32_t n,
                       int32_t colour) {
  if (slot < 0 || slot >= kDamSlots || colour < 0 || colour >= static_cast<int32_t>(kDigitFirst.size()) ||
      n < 1)
    return;
  // Digits are laid from the right, 30 apart. Four digits at x = 400 give w = 90 and a right end
  // of 445, with digits at 430, 400, 370 and 340.
  const int32_t w = 30 * (n - 1);
  int32_t x0 = x + w / 2;
  // Held 10 pixels inside the right edge and at least w from the left, so that long numbers keep
  // their leading digits in view.
  x0 = x0 >= gs.screen_width - 10 ? gs.screen_width - 10 : std::max(x0, w);
  // Digits still at frame 0 are stepped downwards by 0, 1, 3, 7 and so on from the right.
  int32_t acc = 0, step = 1;
  // The count may exceed the digits a slot stores, and this keeps the loop inside them.
  const int32_t shown = std::min(n, kDamDigits);
  for (int32_t j = 0; j < shown; ++j) {
    auto& d = app.btl_dam_moji[at(slot)][at(j)];
    const int32_t frame = d[dam_digit::kFrame];
    const int32_t px = x0 - 15 - 30 * j;
    const int32_t ptn = kDigitFirst[at(colour)] + std::clamp<int32_t>(d[dam_digit::kDigit], 0, 9);
    if (frame == 0) {
      draw_ptn_sub(gs, app, ptn, px, y - kDigitJump[0] + acc, 100, 100, 0);
      acc += step;
      step *= 2;
    } else if (frame > 0 && frame < static_cast<int32_t>(kDigitJump.size())) {
      draw_ptn_sub(gs, app, ptn, px, y - kDigitJump[at(frame)], 100, 100, 0);
    }
    // The delay is tested before it is lowered, so a delay of 2 holds the digit for two calls and
    // the third moves it on. Frames stop at 14, and a negative one stays idle.
    if (frame >= 0 && frame <= 13 && d[dam_digit::kDelay] < 1)
      d[dam_digit::kFrame] = static_cast<int8_t>(frame + 1);
    if (d[dam_digit::kDelay] > 0) --d[dam_digit::kDelay];
  }
}

void dam_draw(gameSystem& gs, GameLib& app) {
  // Cleared first and set again by any slot in use, even one still waiting, so false afterwards
  // means that no request was found.
  app.draw_dam_num_chk = false;
  const int32_t n = std::clamp<int32_t>(app.dam_req_idx_max, 0, kDamSlots);
  for (int32_t s = 0; s < n; ++s) {
    auto& row = app.req_dam_tbl[at(s)];
    const int32_t c = row[dam_col::kChr];
    if (c == -1 || row[dam_col::kTime] == -1) continue;
    if (!btl_chr_idx_ok(c)) continue;
    const size_t i = at(c);
    app.draw_dam_num_chk = true;
    // Tests the current HP, not the written one: a target just brought to 0 by a number keeps
    // showing its numbers until the current value follows.
    if (app.btl_chr_hp[i] < 1) {
      row[dam_col::kTime] = -1;
      row[dam_col::kWait] = 0;
      continue;
    }
    if (row[dam_col::kWait] != 0) {
      --row[dam_col::kWait];
      continue;
    }
    const int32_t x = app.btl_chr_cen_x[i] - gs.screen_ofx;
    int32_t y = 0;
    // A shrunk combatant's height is used unscaled along with its movement offset; others take the
    // scaled height, so 200 at scale 1.5 puts the number 150 above the base.
    if ((app.btl_chr_flg2[i] & flg2_shrunk) != 0) {
      y = app.btl_chr_move_y[i] + app.btl_chr_down_y[i] - app.btl_chr_height[i] / 2;
    } else {
      const auto h = static_cast<int32_t>(std::floor(app.btl_chr_height[i] * app.btl_chr_scale[i][0]));
      y = app.btl_chr_down_y[i] - h / 2;
    }
    const Offset o = kPosOffset[at(std::clamp<int32_t>(row[dam_col::kPos], 0, 6))];
    const int32_t v = app.req_dam_tbl_num[at(s)];
    const int32_t kind = row[dam_col::kKind];
    if (v > 0) {
      draw_heal(gs, app, s, c, v, kind, x, y);
    } else if (v == 0) {
      draw_label(gs, app, kind, row[dam_col::kTime], x, y, o);
    } else {
      draw_damage(gs, app, s, c, v, kind, x, y, o);
    }
    auto& hp = app.btl_chr_hp_write[i];
    // Bounds the written HP after each draw, covering both the negative rest of a fatal hit and a
    // heal beyond the maximum.
    if (hp < 1) hp = non_death_chk(app, c) ? 1 : 0;
    if (hp > app.btl_chr_hp_max[i]) hp = app.btl_chr_hp_max[i];
    // Counted only after drawing, so the first frame sees state 0, and a request with time 3 shows
    // for four frames: 3, 2, 1 and 0.
    --row[dam_col::kTime];
    ++row[dam_col::kState];
    if (row[dam_col::kTime] < 0) {
      // A time of -1 marks the slot as free for the skip at the top of the loop.
      row[dam_col::kTime] = -1;
      row[dam_col::kState] = 0;
      row[dam_col::kWait] = 0;
      idle_digits(app, s);
    }
  }
  if (app.draw_dam_num_chk) return;
  const int32_t total = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  for (int32_t c = 0; c < total; ++c) {
    // Reached only when no number is left; the fallen keep their flag.
    if (app.btl_chr_hp_write[at(c)] >= 1) app.btl_chr_stat_chg_flg[at(c)] = 0;
  }
}

}  // namespace game
