// The pad cursor that moves between the registered buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void check_dim_key_get(gameSystem& gs);
void dim_key_move_ctrl(gameSystem& gs);

}  // namespace game
