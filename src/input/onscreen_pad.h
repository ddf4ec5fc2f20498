// The on-screen move pad and the field buttons.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

int32_t select_btn_typ_get(gameSystem& gs, GameLib& app);

}  // namespace game
