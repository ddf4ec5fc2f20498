#include "field/characters/member_switch.h"

#include <cstddef>
#include <cstdint>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "field/collision/collision.h"
#include "field/map/views.h"
#include "state/save_map.h"

namespace game {

namespace {

// Save variables of the two field members' kept records.
constexpr int32_t kNoSwitch = 305;
constexpr int32_t kKeptPlace = 1424;  // + slot: place | map << 2
constexpr int32_t kKeptX = 1408;      // + slot
constexpr int32_t kKeptY = 1410;      // + slot
constexpr int32_t kKeptHp = 1412;     // + character 0 or 1

constexpr int32_t kPartnerSpeed = 15;
constexpr int32_t kFacingDown = 3;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

void set_pos(GameLib& app, int32_t n, int32_t x, int32_t y) {
  const auto s = at(n);
  app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(x);
  app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(y);
}

bool in_scroll_area(const GameLib& app, int32_t x, int32_t y) {
  return app.scr_min_x <= x && x < app.scr_max_x && app.scr_min_y <= y && y < app.scr_max_y;
}

}  // namespace

void ply_main_chg(gameSystem& gs, GameLib& app) {
  if (var(app, kNoSwitch) != 0) return;
  // The controlled slot is one of the two party slots whatever the save
  // holds.
  const int32_t ply = app.plyIdx == 1 ? 1 : 0;
  const int32_t sub = 1 - ply;
  const int32_t ps = ply, ss = sub;

  // A partner kept on a map the resources do not have cannot be reached:
  // the switch is refused rather than warping into nothing.
  const bool kept_apart = var(app, kKeptPlace) != var(app, kKeptPlace + 1);
  if (kept_apart && worp_map_chk(gs, app, var(app, kKeptPlace + sub)) == 0) return;
  // A partner on another map: the switch only enters the map-load phase
  // now, which comes back here to go on (`continue_flg` 2 skips this).
  if (app.continue_flg == 0 && kept_apart) {
    app.continue_flg = 2;
    set_phase(app.gamPha, pha::kMapLoadWait);
    return;
  }

  const int32_t here = var(app, save_var::kPlaceNumber) | (var(app, save_var::kMapNumber) & 63) << 2;
  var(app, kKeptPlace + ply) = static_cast<int16_t>(here);
  const int32_t c = var(app, save_var::kPartyOrder + ply);
  if (c == 0 || c == 1) var(app, kKeptHp + c) = app.gchr_hp[at(ps)];
  var(app, kKeptX + ply) = app.gchr_object_x[at(ps)];
  var(app, kKeptY + ply) = app.gchr_object_y[at(ps)];

  if (var(app, kKeptPlace) != var(app, kKeptPlace + 1)) {
    // The partner is on another map: the switch goes on through a warp there.
    // `continue_flg` 2 tells the map load that the arriving member is put
    // where he was left (his kept place, position and field HP).
    var(app, save_var::kSceneEnd) = 6;
    app.continue_flg = 2;
    app.ply_chg_flg = 1;
    app.ply_sub_mov_flg = 0;
    app.worpMap = var(app, kKeptPlace + sub);
  }

  if ((var(app, save_var::kFieldPlayerBits) & ply_state::kApart) == 0) {
    // Together: the two change places and facings.
    const int32_t px = app.gchr_object_x[at(ps)], py = app.gchr_object_y[at(ps)];
    const int32_t sx = app.gchr_object_x[at(ss)], sy = app.gchr_object_y[at(ss)];
    set_pos(app, ply, sx, sy);
    set_pos(app, sub, px, py);
    const int8_t pm = app.gchr_muki[at(ps)], pv = app.gchr_move_muki[at(ps)];
    app.gchr_muki[at(ps)] = app.gchr_muki[at(ss)];
    app.gchr_move_muki[at(ps)] = app.gchr_move_muki[at(ss)];
    app.gchr_muki[at(ss)] = pm;
    app.gchr_move_muki[at(ss)] = pv;
    chr_height_set(gs, app, sub);
    app.ply_fmov_x[0] = app.gchr_x[0] * 65536;
    app.ply_fmov_y[0] = app.gchr_y[0] * 65536;
    app.ply_fmov_muki[0] = app.gchr_muki[0];
  } else {
    app.gchr_muki[at(ps)] = kFacingDown;
  }

  app.gchr_spd[at(ss)] = kPartnerSpeed;
  app.ply_sub_num = ply;
  const int32_t now = sub;
  var(app, save_var::kFieldPlayerState) = static_cast<int16_t>(now);

  if (var(app, save_var::kSplitViews) == 0) {
    var(app, save_var::kSplitViewCharacter) = static_cast<int16_t>(now);
  } else if (var(app, save_var::kSplitViewCharacter) != now &&
             var(app, save_var::kSplitViewCharacter + 1) != now) {
    const int32_t v = var(app, save_var::kSplitViewCharacter + 1) == ply ? 1 : 0;
    var(app, save_var::kSplitViewCharacter + v) = static_cast<int16_t>(now);
  }

  gctrl_char_view_change(gs, app, now);
  app.cptDrw |= 2;
  app.mag_atk_cnt = 0;
  app.ply_jmp_cnt = 0;
  app.ply_hit_mst = 0;
  app.not_mag_cnt = 0;
  app.plyIdx = now;

  // The camera starts over unless both kept places lie in this scroll area.
  if (!in_scroll_area(app, var(app, kKeptX), var(app, kKeptY)) ||
      !in_scroll_area(app, var(app, kKeptX + 1), var(app, kKeptY + 1)))
    app.next_sroll_init = 3;
}

bool ply_status_chk(gameSystem&, GameLib& app, int32_t flg) {
  const int32_t b = app.scr_hensu[save_var::kFieldPlayerBits];
  switch (flg) {
    case 0:
      return (b & (0x4 | 0x8)) != 0;
    case 1:
      return (b & 0x4) != 0;
    case 2:
      return (b & 0x8) != 0;
    case 3:
      return (b & 0x2) != 0;
    case 4:
      return (b & 0x80) != 0;
    default:
      return false;
  }
}

}  // namespace game
