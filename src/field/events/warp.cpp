#include "field/events/warp.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "field/characters/balloons.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/map/overlays.h"
#include "field/map/views.h"
#include "field/player/slide.h"
#include "field/player/touch_walk.h"
#include "graphics/transitions.h"
#include "state/kept_chars.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kTableUnits =
    static_cast<int32_t>(cap::kMapSide) * grid::kCell;  // the map tables hold 250 x 250 cells

// Save variables of the two field members' entry places.
constexpr int32_t kEntryMap = 1424;     // + member: place | map << 2
constexpr int32_t kEntryX = 1426;       // + member
constexpr int32_t kEntryY = 1428;       // + member
constexpr int32_t kEntryFacing = 1613;  // member 0 low byte, member 1 high byte
constexpr int32_t kFieldHpMax = 1414;   // + character 0 or 1
constexpr int32_t kHeldByScript = 1397;

// Save variable 1394.
constexpr int32_t kKeepsApart = 0x40, kHoldMark = 0x400, kMembersApart = 0x800;

constexpr int32_t kKindMonster = 1;
constexpr int32_t kWalkIn = 4;

bool slot_ok(int32_t n) {
  return in_range(n, cap::kFieldChars);
}
int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}
int32_t bits(GameLib& app) {
  return var(app, save_var::kFieldPlayerBits);
}
void set_bits(GameLib& app, int32_t b) {
  var(app, save_var::kFieldPlayerBits) = static_cast<int16_t>(bits(app) | b);
}
void clear_bits(GameLib& app, int32_t b) {
  var(app, save_var::kFieldPlayerBits) = static_cast<int16_t>(bits(app) & ~b);
}
// The controlled slot, held to the two party slots whatever the save says.
int32_t player_slot(const GameLib& app) {
  return app.plyIdx == 1 ? 1 : 0;
}

// The facing byte of member m's entry place; -1 when the save holds no
// direction code there.
int32_t entry_facing(GameLib& app, int32_t m) {
  const auto word = static_cast<uint16_t>(var(app, kEntryFacing));
  const int32_t d = m == 0 ? (word & 0xFF) : (word >> 8);
  return d <= 7 ? d : -1;
}
void set_entry_facing(GameLib& app, int32_t m, int32_t d) {
  auto word = static_cast<uint16_t>(var(app, kEntryFacing));
  const auto b = static_cast<uint16_t>(d & 0xFF);
  word =
      m == 0 ? static_cast<uint16_t>((word & 0xFF00) | b) : static_cast<uint16_t>((word & 0x00FF) | b << 8);
  var(app, kEntryFacing) = static_cast<int16_t>(word);
}
void set_entry_place(GameLib& app, int32_t m, int32_t x, int32_t y, int32_t d) {
  var(app, kEntryX + m) = static_cast<int16_t>(x);
  var(app, kEntryY + m) = static_cast<int16_t>(y);
  set_entry_facing(app, m, d);
}

// A position from the save lies on the current map.
bool on_map(const GameLib& app, int32_t x, int32_t y) {
  return x >= 0 && y >= 0 && x < app.map_size_x * grid::kCell && y < app.map_size_y * grid::kCell;
}

// The player's entry place, and the other member's from the separate
// destination when there is one, else from this place.
void record_entries(GameLib& app, int32_t num, int32_t x, int32_t y, int32_t d, bool other_too) {
  set_entry_place(app, num, x, y, d);
  if (!other_too) return;
  const int32_t o = 1 - num;
  int32_t ox = x, oy = y, od = d;
  if (app.worpPosXSub != -1) {
    ox = app.worpPosXSub;
    oy = app.worpPosYSub;
    app.worpPosXSub = app.worpPosYSub = -1;
  }
  if (app.worpMukiSub != -1) {
    od = app.worpMukiSub;
    app.worpMukiSub = -1;
  }
  set_entry_place(app, o, ox, oy, od);
  app.gchr_move_muki[at(o)] = app.gchr_muki[at(o)] = static_cast<int8_t>(od);
}

// Position, target and previous position: a placed character has not
// walked there.
void place_at(GameLib& app, int32_t num, int32_t x, int32_t y) {
  const auto s = at(num);
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(y);
}

// What the player carries comes along, on his head.
void carried_follow(GameLib& app, int32_t d) {
  const int32_t c = app.ply_act_num;
  if (!slot_ok(c)) return;
  const auto s = at(c);
  const int32_t x = app.gchr_x[0], y = app.gchr_y[0] - app.gchr_atr_size_y[s] + 9;
  place_at(app, c, x, y);
  const int32_t f = c == 1 ? d : 3;
  app.gchr_muki[s] = static_cast<int8_t>(f);
  if (c <= 1) {
    app.ply_fmov_x[s] = x * 65536;
    app.ply_fmov_y[s] = y * 65536;
    app.ply_fmov_muki[s] = static_cast<int8_t>(f);
  }
}

}  // namespace

void chara_worp(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki) {
  if (var(app, save_var::kMapState) == 0) app.q_save_flg = true;
  if (app.efe_wait_pha == 1) {
    app.efe_wait_worp_x = static_cast<int16_t>(chipx);
    app.efe_wait_worp_y = static_cast<int16_t>(chipy);
    app.efe_wait_worp_muki = static_cast<int8_t>(muki);
    return;
  }
  chara_worp_now(gs, app, chipx, chipy, muki);
}

void chara_worp_now(gameSystem& gs, GameLib& app, int32_t chipx, int32_t chipy, int32_t muki) {
  gctrl_chara_worp(gs, app, player_slot(app), chipx, chipy, muki);
  ply_next_pos_clr(app);
  app.scr_flg[28] = 16;
}

void gctrl_chara_worp(gameSystem& gs, GameLib& app, int32_t num, int32_t chipx, int32_t chipy, int32_t muki) {
  if (!slot_ok(num)) return;
  const auto s = at(num);
  const bool is_player = num == player_slot(app);
  const bool member = num <= 1;
  const int32_t d = muki;

  if (is_player) {
    app.ms_lock_cnt = 0;
    fukidasi_ctrl(gs, app, -1);
  }
  if (member) {
    app.old_speed = -1;
    app.ply_dam[s] = 0;
    app.chr_ptn_lock_wait[s] = 0;
    if (is_player) app.first_suberi_flg = 0;
  }

  app.next_sroll_init = 2;
  app.add_scr_x = app.add_scr_y = 0;
  app.scr_x = app.scr_y = -9999;
  clear_bits(app, ply_state::kFalling);
  if (is_player) spc_key_init(gs, app);

  int32_t x = chipx, y = chipy, f = d;
  if (member) {
    const bool apart = (bits(app) & kMembersApart) != 0;
    if (apart) {
      // Apart, each member keeps to its own entry place (unless it is the
      // partner left behind by a throw); a place the save holds off the map
      // counts as none.
      if (!(num == app.ply_sub_num && (bits(app) & ply_state::kApart) != 0)) {
        const int32_t ex = var(app, kEntryX + num), ey = var(app, kEntryY + num);
        if (on_map(app, ex, ey)) {
          x = ex;
          y = ey;
          const int32_t ef = entry_facing(app, num);
          if (ef >= 0) f = ef;
        }
      }
    } else if (app.ply_ent_flg >= 2) {
      record_entries(app, num, chipx, chipy, d, is_player && (bits(app) & ply_state::kApart) == 0);
    }
  }
  place_at(app, num, x, y);
  if (member) {
    app.ply_fmov_x[s] = x * 65536;
    app.ply_fmov_y[s] = y * 65536;
  }

  if (app.ply_ent_flg >= 1) {
    if (is_player && app.ply_ent_flg <= 2 && (bits(app) & (kMembersApart | ply_state::kLinked)) == 0)
      app.worpWalk = app.worpWalkOld = kWalkIn;
    if (app.ply_ent_flg == 1 && is_player && (bits(app) & kMembersApart) == 0)
      record_entries(app, num, chipx, chipy, d, (bits(app) & ply_state::kApart) == 0);
    app.ply_ent_flg = 0;
  }

  app.gchr_move_muki[s] = app.gchr_muki[s] = static_cast<int8_t>(f);
  chr_height_set(gs, app, num);

  if (num == var(app, save_var::kFieldPlayerState)) {
    if (var(app, save_var::kSplitViews) != 0) {
      const int32_t o = app.ply_sub_num == 1 ? 1 : 0;
      app.scr_now_x = app.gchr_x[at(o)];
      app.scr_now_y = app.gchr_y[at(o)];
      gctrl_char_view_change(gs, app, o);
    }
    app.scr_now_x = app.gchr_x[s];
    app.scr_now_y = app.gchr_y[s];
    gctrl_char_view_change(gs, app, num);
    app.map_rewrite_flg = 1;
    app.view_char = -1;
    app.player_walk_end_flg = app.player_walk_end_flg_bk;
    app.player_walk_end_flg_bk = 0;
    app.scr_flg[13] = 0;
    app.flo_ply_sub_flg = 0;
    app.ply_slw_cnt.fill(0);
    if (app.mag_atk_cnt >= 1) app.mag_atk_cnt = 0;
    app.cptDrw |= 2;
    if (app.ply_efe_num == 5) app.worpWalk = app.worpWalkOld = 0;
    app.scr_flg[17] = 0;
    if (app.scr_flg[15] == 0) {
      // The monsters of the field start over where they were made.
      const int32_t count = std::min<int32_t>(app.eveChrCnt, cap::kFieldChars);
      for (int32_t k = 0; k < count; ++k) {
        const auto m = at(k);
        if ((app.gchr_flg[m] & gchr::kInUse) == 0 || app.gchr_char_type[m] != kKindMonster) continue;
        place_at(app, k, app.gchr_make_x[m], app.gchr_make_y[m]);
        chr_height_set(gs, app, k);
      }
    }
    app.tama_flg[0] = 0;
  }

  if (num == 0) {
    if (var(app, save_var::kFieldPlayerState) == 0) {
      app.ply_efe_num = app.ply_efe_cnt = -1;
      app.gchr_flg[0] &= ~gchr::kPlayerEffect;
    }
    if (app.old_ply_act_num != -1) {
      app.ply_act_num = app.old_ply_act_num;
      app.old_ply_act_num = -1;
      set_bits(app, ply_state::kHoldsObject);
    }
    if ((bits(app) & (ply_state::kHoldsPartner | ply_state::kHoldsObject)) != 0) {
      if (app.ply_act_num >= 1)
        carried_follow(app, f);
      else
        clear_bits(app, ply_state::kHoldsPartner | ply_state::kHoldsObject | kHoldMark);
    }
  }

  if (app.draw_fall_line != 0) {
    app.draw_chr_zoom = 100;
    app.draw_fall_line = 0;
    app.chr_eve_fal_siz = -1;
    app.chr_eve_num = app.chr_eve_num_sub = -1;
    if (member) {
      app.draw_fall_line_fall[s] = 0;
      app.draw_chr_zoom_fall[s] = 100;
    }
  }

  app.now_chr_worp_flg = 1;
  if (is_player) map_top_obj_chk(gs, app);
}

void efe_wait_closed(gameSystem& gs, GameLib& app) {
  if (app.efe_wait_worp_x != -1) {
    chara_worp(gs, app, app.efe_wait_worp_x, app.efe_wait_worp_y, app.efe_wait_worp_muki);
    app.efe_wait_worp_x = -1;
  }
  if (app.scr_hensu[save_var::kSceneEnd] == 0) efe_wait_set(gs, app, 3);
}

void efe_wait_set(gameSystem& gs, GameLib& app, int32_t pha) {
  if (pha != 1 && pha != 3) return;
  // The centre of the player's first cell on the screen, in the view that
  // shows him.
  int32_t px = 0, py = 0;
  const int32_t views = var(app, save_var::kSplitViews);
  if (views < 1) {
    const int32_t v = slot_ok(app.v2_scr_chr) ? app.v2_scr_chr : player_slot(app);
    px = app.gchr_x[at(v)] - app.scr_now_x + 30;
    py = app.gchr_y[at(v)] - app.scr_now_y + 30;
  } else {
    const int32_t p = player_slot(app);
    int32_t v = 0;  // a save that binds neither view to him: the first view
    for (int32_t k = views > 1 ? 1 : views; k >= 0; --k) {
      if (var(app, save_var::kSplitViewCharacter + k) == p) {
        v = k;
        break;
      }
    }
    px = app.gchr_x[at(p)] - app.v2_scr_x[at(v)] + app.v2_scr_ofs_x[at(v)] + 30;
    py = app.gchr_y[at(p)] - app.v2_scr_y[at(v)] + app.v2_scr_ofs_y[at(v)] + 30;
  }
  efe_set(gs, app, pha == 1 ? 12 : 11, 4, px, py, 0);
  app.efe_wait_pha = static_cast<int8_t>(pha);
}

void worp_chr_clr(gameSystem&, GameLib& app) {
  const int32_t n = app.worp_chr_idx;
  if (n >= 1 && n <= 114) app.gchr_flg[static_cast<size_t>(n)] |= 0x10;
}

void worp_pos_para_set(gameSystem& gs, GameLib& app, int32_t num) {
  if (!slot_ok(num)) return;
  const auto s = at(num);
  const bool member = num <= 1;
  if (member && var(app, save_var::kPartyOrder + num) < 0) return;
  if (app.old_ply_act_num == num) app.old_ply_act_num = -1;
  if (var(app, kHeldByScript) != 0) {
    var(app, kHeldByScript) = 0;
    if ((bits(app) & kKeepsApart) == 0) clear_bits(app, ply_state::kApart);
  }
  // No hole leads anywhere: the character goes back.
  app.makParCnt = 0;
  app.ply_ent_flg = 0;
  if (!member || app.gchr_char_type[s] != 0) {
    gctrl_chara_worp(gs, app, num, app.gchr_make_x[s], app.gchr_make_y[s], app.gchr_muki[s]);
    sp_chr_hensu_set(gs, app, num);
    return;
  }

  // A twentieth of the field hit points, never the last one.
  auto hurt = [&app](int32_t slot, int32_t chr) {
    if (chr != 0 && chr != 1) return;
    const int32_t loss = var(app, kFieldHpMax + chr) / 20;
    const int32_t hp = app.gchr_hp[at(slot)] - (loss > 0 ? loss : 0);
    app.gchr_hp[at(slot)] = static_cast<int16_t>(hp < 1 ? 1 : hp);
  };
  hurt(num, var(app, save_var::kPartyOrder + num));
  const int32_t other = 1 - (num & 1);
  if ((bits(app) & ply_state::kLinked) != 0) hurt(other, var(app, save_var::kPartyOrder + other));

  // Back through a warp to where the member came in.  An entry place the
  // save holds on no map the resources have, or off the tables, is none:
  // the member starts over where it was made on this map.
  const int32_t here = var(app, save_var::kMapNumber) * 4 + var(app, save_var::kPlaceNumber);
  int32_t map = var(app, kEntryMap + num);
  int32_t x = var(app, kEntryX + num), y = var(app, kEntryY + num);
  int32_t d = entry_facing(app, num);
  const bool place_ok =
      map == here ? on_map(app, x, y) : x >= 0 && y >= 0 && x < kTableUnits && y < kTableUnits;
  if (map < 0 || !place_ok || worp_map_chk(gs, app, map) == 0) {
    map = here;
    x = app.gchr_make_x[s];
    y = app.gchr_make_y[s];
  }
  if (d < 0) d = app.gchr_muki[s] & 7;
  app.worpPosX = x;
  app.worpPosY = y;
  app.worpMuki = static_cast<int8_t>(d);
  app.worpMap = map;
  app.local_map_jmp = -1;
  var(app, save_var::kSceneEnd) = 6;

  if (var(app, save_var::kPartyOrder + other) >= 0) {
    const int32_t ox = var(app, kEntryX + other), oy = var(app, kEntryY + other);
    const int32_t of = entry_facing(app, other);
    if (on_map(app, ox, oy))
      gctrl_chara_worp(gs, app, other, ox, oy, of >= 0 ? of : app.gchr_muki[at(other)]);
  }
  // Marked after placing the partner, whose placing would end the mark.
  app.ply_ent_flg = 3;
  app.cptDrw |= 2;
  sp_chr_hensu_set(gs, app, num);
}

}  // namespace game
