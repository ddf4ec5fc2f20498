// The Yes / No buttons of the menus' questions.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Yes and No side by side from (258, y), 183 x 51 each and 261 apart, as the
// touch keys first_key and first_key + 1, their words at (text_x + 261 i,
// y + text_dy); with `lit` the answer `sel` is drawn as the pad cursor's
// (yellow, outlined).  Leaves the last colour set.
void draw_answer_buttons(gameSystem& gs, GameLib& app, int32_t y, int32_t text_x, int32_t text_dy,
                         int32_t sel, bool lit, int32_t first_key);

// One step of a question whose answer taps decide at once (screen buttons 0
// and 1, while no direction or select is held) and whose left and right
// keys swap the answer (selAsk) with the cursor sound: the answer decided
// this step (0 Yes, 1 No, by tap or the select key), else -1.
int32_t answer_buttons_step(gameSystem& gs, GameLib& app);

}  // namespace game
