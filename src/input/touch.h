// Touches read once a step into the touch event queue and replayed into the virtual keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void onTouchEvent(gameSystem& gs);
void sys_touch_ctrl(gameSystem& gs);
void key_old_posi_work_init(gameSystem& gs);

}  // namespace game
