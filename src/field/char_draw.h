// Drawing the field characters of the current view.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// The field characters of the view, under the upper map parts.  Characters
// are not drawn yet: nothing.
void char_disp(gameSystem& gs, GameLib& app);

// The characters shown above the upper map parts (image 80, and the player
// on the airship).  Nothing yet.
void char_disp_sub(gameSystem& gs, GameLib& app);

// The character requests kept to be drawn over everything else of the view.
// None are kept yet: nothing.
void top_draw_chr_disp(gameSystem& gs, GameLib& app);

}  // namespace game
