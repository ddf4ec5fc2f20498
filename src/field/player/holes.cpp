// Holes, spikes and boots under the player: whether a character drops
// through the floor, whether the spike effect keeps the player from
// sliding, and whether the speed boots let him run.
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "field/characters/key_lookups.h"
#include "field/collision/collision.h"
#include "field/player/player.h"
#include "script/scene.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kFallEvent = 46;        // the pending system event of a fall
constexpr int32_t kMessageWaitsMove = 3;  // scr_msg_wait while a message waits for a move or an effect
constexpr int32_t kSpikeEffect = 6, kBootsEffect = 8;
constexpr int kBootsCharge = 1416;  // + character: the boots work while it is 1 or more

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// The cell of a point, -1 for a point left of or above the map (a plain
// division would fold it onto the first column or row).
int32_t cell_of(int32_t v) {
  return v < 0 ? -1 : v / grid::kCell;
}

bool hole_at(gameSystem& gs, GameLib& app, int32_t num, int32_t mx, int32_t my) {
  if (mx < 0 || my < 0) return false;
  const int32_t h = map_hit_get(gs, app, num, mx, my);
  return app.atrWlk[21] <= h && h <= app.atrWlk[3];
}

// The character in the controlled party slot, -1 when the slot is not one
// of the party order's or holds nobody.
int32_t controlled_character(const GameLib& app) {
  if (app.plyIdx < 0 || app.plyIdx >= save_var::kPartyOrderCount) return -1;
  const int32_t c = var(app, save_var::kPartyOrder + app.plyIdx);
  return c >= 0 && c < static_cast<int32_t>(cap::kCharacters) ? c : -1;
}

}  // namespace

bool map_fal_chk(gameSystem& gs, GameLib& app, int32_t num) {
  // One fall at a time: the pending fall event, or the placement after a
  // map entry or a fall, keeps the next from being seen.
  if (var(app, save_var::kEventTrigger) == kFallEvent || app.ply_ent_flg != 0) return false;
  if (!in_range(num, cap::kFieldChars)) return false;
  const auto n = static_cast<size_t>(num);
  const int32_t x = app.gchr_x[n], y = app.gchr_y[n];
  const int32_t w = app.gchr_atr_size_x[n], h = app.gchr_atr_size_y[n];
  // Box sizes come from scripts: the sums are taken wide so that no size
  // wraps a point back onto the map.
  const int64_t cx = int64_t{x} + w / 2, cy = int64_t{y} + h / 2, low = int64_t{y} + int64_t{h} * 3 / 4;
  if (cx > INT32_MAX || cy > INT32_MAX || low > INT32_MAX || low < INT32_MIN) return false;
  const int32_t mx = cell_of(static_cast<int32_t>(cx)), my = cell_of(static_cast<int32_t>(cy));
  // The centre alone is not enough: the lower quarter of the box, where the
  // feet are, must be over the hole too.
  if (!hole_at(gs, app, num, mx, my)) return false;
  if (!hole_at(gs, app, num, mx, cell_of(static_cast<int32_t>(low)))) return false;
  // An intact cobweb spans the hole.
  return cobweb_pos_chk(gs, app, mx * grid::kCell, my * grid::kCell) == -1;
}

bool spike_chk(gameSystem&, GameLib& app) {
  return chk_ply_spc(app, app.plyIdx, kSpikeEffect) != 0;
}

void boots_ctrl(gameSystem&, GameLib& app) {
  const int32_t c = controlled_character(app);
  if (c >= 0 && var(app, kBootsCharge + c) >= 1) app.boots_time = 0;
}

int32_t boots_chk(gameSystem& gs, GameLib& app) {
  const int32_t c = controlled_character(app);
  if (c < 0 || var(app, kBootsCharge + c) <= 0) return 0;
  if (chk_ply_spc(app, app.plyIdx, kBootsEffect) == 0) return 0;
  if (app.scr_msg_wait == kMessageWaitsMove) return 0;
  return Scr_lock_chk(gs, app) == 0 ? 1 : 0;
}

}  // namespace game
