/*
 * The three drawing passes return at once and request no sprites.
 */
#include "field/char_draw.h"

namespace game {

void char_disp(gameSystem&, GameLib&) {}
void char_disp_sub(gameSystem&, GameLib&) {}
void top_draw_chr_disp(gameSystem&, GameLib&) {}

}  // namespace game
