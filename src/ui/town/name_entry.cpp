#include "ui/town/name_entry.h"

namespace game {

void name_input_draw(gameSystem&, GameLib&) {}

}  // namespace game
