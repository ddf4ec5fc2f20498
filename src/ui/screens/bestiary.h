// The bestiary: every monster met, under the headings of its name, with
// its model, element, values, home and drops.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Builds the list and opens the screen (the system menu's entry).
void menu_zukan_init(gameSystem& gs, GameLib& app);
// Loads the model of monster model value `value` into model slot 8 + `slot`.
void zukan_mon_img_get(gameSystem& gs, GameLib& app, int32_t value, int32_t slot);
// Removes the model of model slot 8 + `slot` and its texture.
void zukan_mon_img_del(gameSystem& gs, GameLib& app, int32_t slot);

}  // namespace game
