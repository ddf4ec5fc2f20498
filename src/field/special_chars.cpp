#include "field/special_chars.h"

namespace game {

// Until field characters walk the maps, no floor or person has moved.
void sp_chr_save(gameSystem&, GameLib&, int32_t, int32_t) {}

}  // namespace game
