/*
 * Marks a monster as met by setting the first of its two save bits, so monster 5 sets bit 10.
 */
#include "state/bestiary.h"

#include "base/game_lib.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

void mon_zukan_set(GameLib& app, int32_t mon_num, int32_t /*flg*/) {
  if (mon_num < 0 || mon_num >= save_flag::kBestiaryBytes * 4) return;
  byte_bit_set(app, app.scr_flg, save_flag::kBestiary, save_flag::kBestiaryBytes, mon_num * 2, 1);
}

}  // namespace game
