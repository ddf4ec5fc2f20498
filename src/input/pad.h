// Game pads: keyboard-style pads, held-key pads and the actions the player assigns.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void icade_btn_data_init(gameSystem& gs, GameLib& app);
int32_t xplay_chk(gameSystem& gs);
void xplay_ctrl(gameSystem& gs);

}  // namespace game
