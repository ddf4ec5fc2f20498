// The damage floors: stopping on one harms the whole party once; standing on
// does not harm again, the next cell does.
//
// Walking over them harms too, once a cell: the test runs at the end of
// every frame the player stands still and also at the end of every step of
// his own walk (the step advance asks for it, step_advance.cpp), and the
// cell record keeps a cell from harming twice either way.  A floor that
// spared whoever never stopped on it would be no hazard: a party that keeps
// its key held, or runs diagonally, would cross any spike bed unharmed.
#include "field/player/damage_floor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/codes/capacities.h"
#include "base/codes/field_grid.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/sound.h"
#include "data/tables/field_tables.h"
#include "data/tables/map_display_tables.h"
#include "field/characters/later_actions.h"
#include "field/map/floors.h"
#include "field/map/map_draw.h"
#include "graphics/transitions.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kHpCap = 99999;
constexpr int32_t kSpared = 0x4000;  // kept status bit that spares a member
constexpr int32_t kMaxHpMode = 8;    // chr_para_get
constexpr int32_t kFloorShare = 15;

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// The tile set as the tables of this file know it, -1 for none.
int32_t tile_set(gameSystem& gs, GameLib& app) {
  const int32_t g = gctrl_map_png_idx_get(gs, app);
  return g >= 0 && g < static_cast<int32_t>(map_dmg_ptn_tbl.size()) ? g : -1;
}

void forget_floor(GameLib& app) {
  app.yuka_dam_posx = app.yuka_dam_posy = app.yuka_dam_ptn = -1;
}

}  // namespace

int32_t party_dmg(gameSystem& gs, GameLib& app, int32_t idx, int32_t dmg, int32_t snd_no) {
  int32_t n = 0;
  uint32_t harmed = 0;  // characters already harmed: a save may list one twice
  for (int i = 0; i < save_var::kPartyOrderCount; ++i) {
    const int32_t c = var(app, save_var::kPartyOrder + i);
    // A party entry from a save names a character 0-7 or nobody; anything
    // else is nobody.
    if (c < 0 || c >= static_cast<int32_t>(cap::kCharacters)) continue;
    if (idx >= 0 && c != idx) continue;
    if ((harmed & (1u << c)) != 0) continue;
    if ((var(app, save_var::kKeptStatus + c) & kSpared) != 0) continue;
    const int32_t hp = sint_get(app, app.scr_hensu, save_var::hp(c));
    // The floor wears a member down but never finishes him, and never
    // raises one who is already down.
    if (hp < 1) continue;
    const int64_t v = int64_t{dmg} * chr_para_get(app, c, kMaxHpMode);
    const int64_t loss = v >= -99 && v <= 99 ? 1 : v / 100;
    int64_t left = int64_t{hp} - loss;
    if (left < 1) left = 1;
    // A share below 0 heals, up to the cap (or what an odd save held above it).
    if (loss < 0 && left > kHpCap) left = std::max<int64_t>(hp, kHpCap);
    sint_set(app, app.scr_hensu, save_var::hp(c), static_cast<int32_t>(left));
    harmed |= 1u << c;
    ++n;
  }
  if (snd_no >= 0 && n >= 1) snd_req_sub(gs, app, snd_no, AudioTable::CH_SE);
  return n;
}

int32_t map_ptn_no_get(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  const int32_t g = gctrl_map_png_idx_get(gs, app);
  const bool animated = g >= 0 && g < kMapTileSets && !map_ani_ofs_tbl[static_cast<size_t>(g)][0].empty() &&
                        !map_ani_ofs_tbl[static_cast<size_t>(g)][0][0].empty() &&
                        map_ani_ofs_tbl[static_cast<size_t>(g)][0][0][0] != -1;
  int32_t t = 0;
  // A point left of or above the map is outside it, as is any cell past the
  // map arrays whatever the scroll stops say.
  if (x >= 0 && y >= 0) {
    const int32_t mx = x / grid::kCell, my = y / grid::kCell;
    if (mx >= app.scr_min_x / grid::kCell && mx < app.scr_max_x / grid::kCell &&
        mx < static_cast<int32_t>(cap::kMapSide) && my >= app.scr_min_y / grid::kCell &&
        my < app.scr_max_y / grid::kCell && my < static_cast<int32_t>(cap::kMapSide))
      t = app.map_data_put[static_cast<size_t>(mx)][static_cast<size_t>(my)] & 0xFFFF;
  }
  return animated ? map_ani_part(g, 0, t, app.sysTim) : t;
}

void yuka_dam_chk(gameSystem& gs, GameLib& app) {
  if (app.dmg_yuka_chk == 0) return;
  app.dmg_yuka_chk = 0;
  const int32_t p = app.plyIdx;
  if (!in_range(p, cap::kFieldChars)) return;
  const auto s = static_cast<size_t>(p);
  const int32_t t = map_ptn_no_get(gs, app, app.gchr_x[s] + grid::kCell / 2, app.gchr_y[s] + grid::kCell / 2);
  const int32_t g = tile_set(gs, app);
  const int32_t first = g >= 0 ? map_dmg_ptn_tbl[static_cast<size_t>(g)][0] : -1;
  const int32_t last = g >= 0 ? map_dmg_ptn_tbl[static_cast<size_t>(g)][1] : -1;
  if (first == -1 || t < first || t > last) {
    forget_floor(app);
    return;
  }
  const int32_t cx = (app.gchr_object_x[s] + grid::kCell / 2) / grid::kCell;
  const int32_t cy = (app.gchr_object_y[s] + grid::kCell / 2) / grid::kCell;
  if (app.yuka_dam_ptn != -1) {
    // Harmed here already; on another cell the record goes, and the next
    // standing frame there harms.
    if (cx != app.yuka_dam_posx || cy != app.yuka_dam_posy) forget_floor(app);
    return;
  }
  if (party_dmg(gs, app, -1, kFloorShare, se::kHit) == 0) return;
  efe_set(gs, app, 1, 1, 1, 2, 0);
  app.yuka_dam_ptn = static_cast<int16_t>(t);
  app.yuka_dam_posx = static_cast<int16_t>(cx);
  app.yuka_dam_posy = static_cast<int16_t>(cy);
}

}  // namespace game
