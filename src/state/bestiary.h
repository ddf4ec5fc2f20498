// The bestiary's record of the monsters met: two bits a monster in the 100
// bytes of save flags from 1202, the met bit first.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

// Marks monster `mon_num` as met (bit 2 x mon_num).  A number whose bit
// lies outside the 100 bytes is ignored; `flg` is not used.
void mon_zukan_set(GameLib& app, int32_t mon_num, int32_t flg);

}  // namespace game
