/*
 * Registers a character as a fixed floor by storing its position and size, converted from units to
 * 60-unit cells, in the first free table entry.
 */
#include "field/map/fixed_floors.h"

#include <cstddef>

#include "base/game_lib.h"

namespace game {

void kotei_flo_req(gameSystem&, GameLib& app, int32_t num) {
  if (num < 0 || num >= static_cast<int32_t>(app.gchr_flg.size())) return;
  int32_t free_entry = -1;
  for (size_t i = 0; i < app.kotei_flo_num.size(); ++i) {
    // The scan runs on past a free entry because the same character may be listed further along; a
    // repeat request leaves the table and count unchanged.
    if (app.kotei_flo_num[i] == num) return;
    if (app.kotei_flo_num[i] == -1 && free_entry < 0) free_entry = static_cast<int32_t>(i);
  }
  if (free_entry < 0) return;
  const auto e = static_cast<size_t>(free_entry);
  const auto s = static_cast<size_t>(num);
  app.kotei_flo_num[e] = static_cast<int16_t>(num);
  // Division drops the remainder: x 130 is stored as cell 2.
  app.kotei_flo_x[e] = static_cast<int16_t>(app.gchr_x[s] / 60);
  app.kotei_flo_y[e] = static_cast<int16_t>(app.gchr_y[s] / 60);
  app.kotei_flo_sx[e] = static_cast<int16_t>(app.gchr_atr_size_x[s] / 60);
  app.kotei_flo_sy[e] = static_cast<int16_t>(app.gchr_atr_size_y[s] / 60);
  ++app.kotei_flo_cnt;
}

}  // namespace game
