// The balloon icons over field characters.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Steps the balloon icons; 254 clears the balloons kept until a message page
// ends.  The field has no characters to carry balloons yet: nothing happens.
void fukidasi_ctrl(gameSystem& gs, GameLib& app, int32_t mode);

// Draws the balloons of the current view.  None yet: nothing is drawn.
void fukidasi_draw(gameSystem& gs, GameLib& app);

}  // namespace game
