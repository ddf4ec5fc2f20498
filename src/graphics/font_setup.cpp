#include "graphics/font_setup.h"

#include "host/game_system.h"

namespace game {

// Text is not drawn yet.
void sjis_tbl_set(gameSystem&) {}
void setFont(gameSystem&, GameLib&, int) {}
void set_font_type(gameSystem&, GameLib&, int) {}

}  // namespace game
