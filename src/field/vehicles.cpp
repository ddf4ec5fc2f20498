/*
 * Answers the field's questions about the ship and the airship with constants; no game state is
 * read or changed.
 */
#include "field/vehicles.h"

namespace game {

int32_t airship_typ_get(gameSystem&, GameLib&) { return 2; }

void ship_btn_ctrl(gameSystem&, GameLib&, int32_t) {}

int32_t ship_oriru_chk(gameSystem&, GameLib&) { return 0; }

int32_t airship_oriru_chk(gameSystem&, GameLib&, int32_t) { return 1; }

void airship_ori_pos_hosei(gameSystem&, GameLib&) {}

}  // namespace game
