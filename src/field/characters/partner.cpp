#include "field/characters/partner.h"

#include <cstddef>
#include <cstdint>

#include "base/codes/field_grid.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "state/save_map.h"

namespace game {

namespace {

// Save variable 1394, the field player's bits.
// The kept place of each field member (+ slot): place | map << 2.
constexpr int32_t kKeptPlace = 1424;
// The kept position of each field member (+ slot).
constexpr int32_t kKeptX = 1408, kKeptY = 1410;
constexpr int8_t kFacingDown = 3;

constexpr int32_t kKindMember = 0;
// The party sheet's images: 1 the leader's, 2-9 members 0-7.
constexpr int32_t kFirstMemberImage = 1, kLastMemberImage = 9;

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

int32_t controlled(const GameLib& app) {
  return app.plyIdx == 1 ? 1 : 0;
}

// A member left standing apart: at the place the separation or the switch
// kept for him (when it lies on this map), facing down.
void stand_at_kept_place(GameLib& app, int32_t q) {
  const auto s = static_cast<size_t>(q);
  const int32_t x = var(app, kKeptX + q), y = var(app, kKeptY + q);
  const bool on_map =
      x >= 0 && y >= 0 && x < app.map_size_x * grid::kCell && y < app.map_size_y * grid::kCell;
  if (on_map) {
    app.gchr_x[s] = app.gchr_object_x[s] = app.gchr_old_x[s] = static_cast<int16_t>(x);
    app.gchr_y[s] = app.gchr_object_y[s] = app.gchr_old_y[s] = static_cast<int16_t>(y);
    app.ply_fmov_x[s] = x * 65536;
    app.ply_fmov_y[s] = y * 65536;
  }
  app.gchr_muki[s] = app.gchr_move_muki[s] = app.ply_fmov_muki[s] = kFacingDown;
}

}  // namespace

bool member_figure(int32_t kind, int32_t image) {
  return kind == kKindMember && image >= kFirstMemberImage && image <= kLastMemberImage;
}

int32_t partner_on_field(const GameLib& app) {
  const int32_t q = 1 - controlled(app);
  const auto s = static_cast<size_t>(q);
  if (q >= app.eveChrCnt) return -1;
  const int32_t f = app.gchr_flg[s];
  if ((f & gchr::kInUse) == 0 || (f & gchr::kRemoved) != 0) return -1;
  return member_figure(app.gchr_char_type[s], app.gchr_image_num[s]) ? q : -1;
}

bool partner_reachable(const GameLib& app) {
  return partner_on_field(app) >= 0 || var(app, kKeptPlace) != var(app, kKeptPlace + 1);
}

void partner_walks_along(gameSystem&, GameLib& app) {
  const int32_t q = partner_on_field(app);
  if (q < 0) return;
  const auto s = static_cast<size_t>(q), p = static_cast<size_t>(controlled(app));
  const bool together =
      (var(app, save_var::kFieldPlayerBits) & (ply_state::kApart | ply_state::kHoldsPartner)) == 0;
  // A partner being thrown or put down flies on his own.
  const bool acted_on = app.ply_act_flg >= 1 && app.ply_act_num == q;
  if (!together || acted_on) {
    app.gchr_flg[s] &= ~gchr::kHidden;
    return;
  }
  app.gchr_x[s] = app.gchr_x[p];
  app.gchr_y[s] = app.gchr_y[p];
  app.gchr_object_x[s] = app.gchr_object_x[p];
  app.gchr_object_y[s] = app.gchr_object_y[p];
  app.gchr_old_x[s] = app.gchr_old_x[p];
  app.gchr_old_y[s] = app.gchr_old_y[p];
  app.ply_fmov_x[s] = app.ply_fmov_x[p];
  app.ply_fmov_y[s] = app.ply_fmov_y[p];
  app.gchr_muki[s] = app.gchr_muki[p];
  app.gchr_move_muki[s] = app.gchr_move_muki[p];
  app.ply_fmov_muki[s] = app.ply_fmov_muki[p];
  app.gchr_height[s] = app.gchr_height[p];
  app.gchr_flg[s] |= gchr::kHidden;
}

void partner_arrival_chk(gameSystem&, GameLib& app, bool figure1) {
  if (var(app, save_var::kFieldPlayerState) != 1 || figure1) return;
  var(app, save_var::kFieldPlayerState) = 0;
  app.plyIdx = 0;
  var(app, save_var::kFieldPlayerBits) =
      static_cast<int16_t>(var(app, save_var::kFieldPlayerBits) & ~(ply_state::kApart | ply_state::kLinked));
  // A switch that was to put him here arrives as member 0's walk-in.
  if (app.continue_flg == 2) app.continue_flg = 0;
}

void partner_made(gameSystem& gs, GameLib& app, bool fresh) {
  const int32_t q = partner_on_field(app);
  if (q < 0) return;
  const auto s = static_cast<size_t>(q);
  if (fresh && (var(app, save_var::kFieldPlayerBits) & ply_state::kApart) != 0) {
    // Split, the partner is where the party left him: on another map this
    // one does not show him; here he stands at his kept place.
    const int32_t here = var(app, save_var::kPlaceNumber) | (var(app, save_var::kMapNumber) & 63) << 2;
    if (var(app, kKeptPlace + q) != here) {
      app.gchr_flg[s] |= gchr::kRemoved;
      return;
    }
    stand_at_kept_place(app, q);
  }
  app.ply_sub_num = q;
  // Made by the map, he stands as the player would once the switch hands
  // him the keys: with field HP 1 and the player's flag bits.
  if (app.gchr_hp[s] < 1) app.gchr_hp[s] = 1;
  app.gchr_flg[s] |= gchr::kPlayerBits;
  partner_walks_along(gs, app);
}

}  // namespace game
