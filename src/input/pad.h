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
// Applies at most one pad key event of this frame (the touch reader calls it
// when neither the back nor the menu key went down).
void icade_key_event_chk(gameSystem& gs);

}  // namespace game
