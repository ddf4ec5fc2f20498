/*
 * Tells how many treasure boxes a place has and how many lie before it, both from one table by map
 * and place.
 */
#include "field/map_items.h"

#include "data/event_map_tables.h"

namespace game {

namespace {
constexpr int32_t kMaps = 34;
constexpr int32_t kPlaces = 2;  // places with saved boxes
}  // namespace

int32_t get_map_item_num(gameSystem&, GameLib&, int32_t map, int32_t pla) {
  if (map < 0 || map >= kMaps) return 0;
  int32_t n = 0;
  // The sum stops after kPlaces, so pla 5 gives the same as pla 2.
  for (int32_t p = 0; p < pla && p < kPlaces; ++p) n += map_item_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(p)];
  return n;
}

int32_t get_map_item_cnt(gameSystem&, GameLib&, int32_t map, int32_t pla) {
  if (map < 0 || map >= kMaps || pla < 0 || pla >= kPlaces) return 0;
  return map_item_max_tbl[static_cast<size_t>(map)][static_cast<size_t>(pla)];
}

void tbx_open_set(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
