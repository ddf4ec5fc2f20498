// The battle rules' services that the command bar calls until the rules
// that own them land: the pad's button mapping.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// ------------------------------------------- the command bar
// Marks pad button `key` as active (`type`) for the pad's key mapping.
void xplay_btn_act_req(gameSystem& gs, GameLib& app, int32_t key, int32_t type);

}  // namespace game
