// The battle rules' services that the command bar calls until the rules
// that own them land: the pad's button mapping.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// ------------------------------------------- the command bar
// Asks that the pad button bound to pad key code `key` acts as kind `type`
// of its screen-dependent action in this step; nothing when no row of the
// key table has that code or its button has no screen-dependent action.
void xplay_btn_act_req(gameSystem& gs, GameLib& app, int32_t key, int32_t type);

}  // namespace game
