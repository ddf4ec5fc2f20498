#include "field/special_chars.h"

namespace game {

void sp_chr_save(gameSystem&, GameLib&, int32_t, int32_t) {}

}  // namespace game
