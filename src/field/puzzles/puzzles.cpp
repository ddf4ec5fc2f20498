// The floor switches, bombs, timed boxes and projectiles.  The think step
// runs one of the first three for a character of that move type once its
// act counter and turn wait have run out.
#include "field/puzzles/puzzles.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/sound.h"
#include "data/tables/field_tables.h"
#include "field/characters/later_actions.h"
#include "field/collision/collision.h"
#include "field/collision/slots.h"
#include "field/puzzles/tama_draw.h"
#include "graphics/transitions.h"
#include "script/triggers.h"
#include "state/save_map.h"

namespace game {

namespace {

using collision_slots::slot_ok;

// Who stands on the switch: bit 2 << leader slot in save flag 6.  A member
// must come within half the mean width to press it and go beyond 80 % to
// let it go.
constexpr int32_t kPressReach = 50, kHoldReach = 80;

// The bomb's blast.
constexpr int32_t kBlastSize = 120;
constexpr int32_t kBlastFlags = 0x50648;
constexpr int32_t kBlastEffect = 11, kBlastImage = kBlastSheetSlot, kBlastPattern = 395;
constexpr int32_t kBlastLag = 4;  // the parts around the centre follow a little later
constexpr int32_t kBlastShake = 7;
constexpr size_t kBlastParts = 8;  // the most parts of a blast pattern that are looked at for hits

// The timed box blinks over its last frames.
constexpr int32_t kBlinkFrom = 6;

// The party's kind, which a blast never hands an event to.
constexpr int32_t kKindParty = 0;

// Every projectile's creation flags.
constexpr int32_t kTamaInUse = 1, kTamaMade = 0x32;
constexpr int32_t kTamaImage = 60, kTamaNoEffect = 99;
// A projectile stands in 1/32 unit and moves in 16.16 units a step.
constexpr int32_t kVelocityPerPosition = 65536 / 32;

// The height of the map cell under a point, 0 off the map.
int32_t cell_height(const GameLib& app, int32_t x, int32_t y) {
  if (x < 0 || y < 0) return 0;
  const int32_t mx = x / grid::kCell, my = y / grid::kCell;
  if (mx >= static_cast<int32_t>(app.map_dat_height.size()) ||
      my >= static_cast<int32_t>(app.map_dat_height[0].size()))
    return 0;
  return app.map_dat_height[at(mx)][at(my)] & 15;
}

// Whether the box of slot `h` overlaps the blast square of `half` units
// about (cx, cy).
bool in_blast(const GameLib& app, size_t h, int32_t cx, int32_t cy, int32_t half) {
  const int32_t w = app.gchr_atr_size_x[h] > 0 ? app.gchr_atr_size_x[h] : grid::kCell;
  const int32_t ht = app.gchr_atr_size_y[h] > 0 ? app.gchr_atr_size_y[h] : grid::kCell;
  return app.gchr_x[h] < cx + half && cx - half < app.gchr_x[h] + w && app.gchr_y[h] < cy + half &&
         cy - half < app.gchr_y[h] + ht;
}

// The blast's hit: the first character in one of the blast squares that has
// an event for it runs it, with save variable 11 naming the bomb, as for a
// thrown object that lands on a character.  The party, the bomb itself,
// hidden and removed characters and the warp marker are passed over.
void blast_hits(gameSystem& gs, GameLib& app, int32_t num, const std::array<bool, kBlastParts>& made) {
  const auto& blast = mag_bom_tbl[0];
  const auto n = at(num);
  const int32_t cx = app.gchr_x[n] + app.gchr_atr_size_x[n] / 2;
  const int32_t cy = app.gchr_y[n] + app.gchr_atr_size_y[n] / 2;
  const int32_t last = std::min<int32_t>(app.eveChrCnt, cap::kFieldChars);
  for (int32_t h = 0; h < last; ++h) {
    const auto hs = at(h);
    if (h == num || h == app.worp_chr_idx || app.gchr_char_type[hs] == kKindParty) continue;
    if ((app.gchr_flg[hs] & 1) == 0 || (app.gchr_flg[hs] & (gchr::kRemoved | gchr::kHidden)) != 0) continue;
    bool hit = false;
    for (size_t r = 0; r < blast.size() && r < made.size() && blast[r].dx != -1 && !hit; ++r)
      hit = made[r] && in_blast(app, hs, cx + blast[r].dx, cy + blast[r].dy, kBlastSize / 2);
    if (!hit) continue;
    app.scr_hensu[at(save_var::kConditionValue + 1)] = static_cast<int16_t>(num);
    if (Scr_event_go_chk_sub(gs, app, h, 0) >= 1) return;
    app.scr_hensu[at(save_var::kConditionValue + 1)] = 0;
  }
}

}  // namespace

void switch_on_chr_chk(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  // Only while the controlled member stands on a whole unit: the presses of
  // a step are judged where it ends.
  const int32_t p = app.plyIdx;
  if (p < 0 || p > 1) return;
  const auto ps = at(p);
  if (app.ply_fmov_x[ps] != app.gchr_x[ps] * 65536 || app.ply_fmov_y[ps] != app.gchr_y[ps] * 65536) return;

  const bool apart = (app.scr_hensu[at(save_var::kFieldPlayerBits)] & ply_state::kApart) != 0;
  const int32_t was = app.scr_flg[at(save_flag::kFieldSwitch)];
  int32_t now = 0;
  bool looked = false;
  for (int32_t i = 0; i < 2; ++i) {
    // Walking together only the leader presses; apart, the partner counts
    // too while he is one of the two leaders.
    if (i != p) {
      const int32_t c = app.scr_hensu[at(save_var::kPartyOrder + i)];
      if (!apart || (c != 0 && c != 1)) continue;
    }
    looked = true;
    const int32_t bit = 2 << i;
    const int32_t reach = (was & bit) != 0 ? kHoldReach : kPressReach;
    if (chr_area_hit_chk(gs, app, num, app.gchr_x[at(num)], app.gchr_y[at(num)], i, reach) >= 0) now |= bit;
  }
  if (!looked) return;
  app.scr_flg[at(save_flag::kFieldSwitch)] = static_cast<int8_t>(now);
  // The switch's event runs on a press and on a release, not while held.
  if ((was == 0) != (now == 0)) {
    app.scr_hensu[at(save_var::kFieldCheck)] = 1;
    // The event is the controlled member's, as a step onto a trigger is:
    // the asker left from the last talk may be the other member.
    app.scr_hensu[at(save_var::kConditionValue + 1)] = static_cast<int16_t>(p);
    Scr_event_go_chk_sub(gs, app, num, 0);
  }
}

void bomb_chr_think(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto n = at(num);
  if ((app.gchr_flg[n] & (gchr::kRemoved | gchr::kLitBomb)) != 0) return;
  if (app.ply_act_num != -1 || !slot_ok(app.plyIdx)) return;

  const int32_t cx = app.gchr_x[n] + app.gchr_atr_size_x[n] / 2;
  const int32_t cy = app.gchr_y[n] + app.gchr_atr_size_y[n] / 2;
  bool heard = false;
  std::array<bool, kBlastParts> made{};
  const auto& blast = mag_bom_tbl[0];
  for (size_t r = 0; r < blast.size() && blast[r].dx != -1; ++r) {
    const BlastPart& b = blast[r];
    const int32_t e = time_tama_make(gs, app, cx + b.dx, cy + b.dy, kBlastSize, kBlastSize, app.gchr_str[n],
                                     b.life, kBlastFlags);
    if (e < 0) continue;
    if (r < made.size()) made[r] = true;
    const auto t = at(e);
    app.tama_efe[t] = kBlastEffect;
    app.tama_img[t] = kBlastImage;
    app.tama_img_pat[t] = kBlastPattern;
    app.tama_ofs_chr[t] = -1;
    if (r > 0) app.tama_wait[t] = kBlastLag;
    app.tama_deg[t] = b.angle;
    app.tama_spd[t] = b.speed != 0 ? b.speed * 32 : 1;
    tama_spd_set(gs, app, e, b.angle, app.tama_spd[t]);
    if (!heard) {
      snd_req_sub(gs, app, se::kBlast, AudioTable::CH_SE);
      efe_set(gs, app, kBlastShake, 10, 0, 0, 0);
      heard = true;
    }
  }
  // Gone whether or not the blast found a free projectile.
  app.gchr_flg[n] = (app.gchr_flg[n] & ~gchr::kLitBomb) | gchr::kRemoved;
  if (app.bomb_chr_idx == num) app.bomb_chr_idx = -1;
  if (heard) blast_hits(gs, app, num, made);
}

void tbox_tmp_think(gameSystem&, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto n = at(num);
  // The box waits until a script sets its count (the named command TBOX
  // of its message, say).
  if ((app.gchr_flg[n] & gchr::kRemoved) != 0 || app.gchr_think_cnt[n] <= 0) return;
  const int32_t left = --app.gchr_think_cnt[n];
  app.gchr_flg[n] &= ~gchr::kHidden;
  if (left < kBlinkFrom && left % 2 == 0) app.gchr_flg[n] |= gchr::kHidden;
  if (left == 0) app.gchr_flg[n] |= gchr::kRemoved;
}

int32_t tama_make(gameSystem&, GameLib& app) {
  if (app.tama_flg[0] != 0) return -1;
  constexpr size_t e = 0;
  app.tama_flg[e] = kTamaInUse;
  app.tama_sch[e] = -1;
  app.tama_ofs_chr[e] = -1;
  app.tama_x[e] = app.tama_y[e] = 0;
  app.tama_spd[e] = app.tama_spd_x[e] = app.tama_spd_y[e] = app.tama_spd_add[e] = 0;
  app.tama_han[e] = app.tama_han_add[e] = 0;
  app.tama_zan_x[e] = app.tama_zan_y[e] = app.tama_zan2_x[e] = app.tama_zan2_y[e] = 0;
  app.tama_bef_zan_x[e] = app.tama_bef_zan_y[e] = app.tama_bef_zan2_x[e] = app.tama_bef_zan2_y[e] = 0;
  app.tama_zof_x[e] = app.tama_zof_y[e] = 0;
  app.tama_size_x[e] = app.tama_size_y[e] = 0;
  app.tama_str[e] = app.tama_tim[e] = 0;
  app.tama_deg[e] = app.tama_deg_add[e] = 0;
  app.tama_near_search_deg[e] = -1;
  app.tama_img[e] = kTamaImage;
  app.tama_img_pat[e] = app.tama_img_pat_base[e] = 0;
  app.tama_zan_pat[e] = app.tama_zan_pat2[e] = -1;
  app.tama_next_spd[e] = app.tama_next_deg[e] = 0;
  app.tama_wait[e] = app.tama_life_cnt[e] = app.tama_make_chr[e] = 0;
  app.tama_alpha[e] = app.tama_zoom[e] = 100;
  app.tama_search_wait[e] = app.tama_search_dis[e] = app.tama_think_wait[e] = app.tama_data[e] = 0;
  app.tama_map_not_hit_cnt[e] = 1;
  app.tama_cnt[e] = app.tama_near_search_cnt[e] = app.tama_lv[e] = 0;
  app.tama_efe[e] = kTamaNoEffect;
  app.tama_blink[e] = app.tama_height[e] = app.tama_ani_cnt[e] = 0;
  app.tama_next[e] = app.tama_next_cnt[e] = app.tama_next_fre[e] = 0;
  return 0;
}

int32_t time_tama_make(gameSystem& gs, GameLib& app, int32_t posX, int32_t posY, int32_t sizX, int32_t sizY,
                       int32_t str, int32_t tim, int32_t flg) {
  const int32_t e = tama_make(gs, app);
  if (e < 0) return -1;
  const auto t = at(e);
  // Kept in 1/32 unit; a point that far out wraps rather than overflows.
  app.tama_x[t] = static_cast<int32_t>(int64_t{posX} * 32);
  app.tama_y[t] = static_cast<int32_t>(int64_t{posY} * 32);
  app.tama_size_x[t] = static_cast<int16_t>(sizX);
  app.tama_size_y[t] = static_cast<int16_t>(sizY);
  app.tama_str[t] = static_cast<int16_t>(str);
  app.tama_height[t] = static_cast<int8_t>(cell_height(app, posX, posY));
  app.tama_spd[t] = app.tama_spd_x[t] = app.tama_spd_y[t] = 0;
  app.tama_tim[t] = static_cast<int16_t>(tim);
  app.tama_flg[t] |= flg | kTamaMade;
  app.tama_near_search_cnt[t] = 1;
  app.tama_near_search_deg[t] = -1;
  return e;
}

void tama_ctrl(gameSystem&, GameLib& app) {
  for (size_t e = 0; e < app.tama_flg.size(); ++e) {
    if (app.tama_flg[e] == 0) continue;
    if (app.tama_wait[e] > 0) {
      --app.tama_wait[e];
      continue;
    }
    // The velocity is 16.16 units a step, the position 1/32 unit; far out
    // of the map a position wraps rather than overflows.
    app.tama_x[e] = static_cast<int32_t>(static_cast<uint32_t>(app.tama_x[e]) +
                                         static_cast<uint32_t>(app.tama_spd_x[e] / kVelocityPerPosition));
    app.tama_y[e] = static_cast<int32_t>(static_cast<uint32_t>(app.tama_y[e]) +
                                         static_cast<uint32_t>(app.tama_spd_y[e] / kVelocityPerPosition));
    if (app.tama_life_cnt[e] < INT16_MAX) ++app.tama_life_cnt[e];
    if (--app.tama_tim[e] <= 0) app.tama_flg[e] = 0;
  }
}

}  // namespace game
