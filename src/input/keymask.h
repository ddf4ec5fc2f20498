// Key masks with trigger and repeat, the back and menu keys and the soft keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void key_ctrl(gameSystem& gs);
void sys_key_ctrl_end(gameSystem& gs);
void key_buf_clear(gameSystem& gs);
void _setSoftLabel(gameSystem& gs, GameLib& app, int mode, std::string_view msg);

}  // namespace game
