// What stands over the enemies: the HP bar with the enemy's kind icon while
// an enemy is chosen, and the status block of raised or lowered parameter
// words over a row of ailment icons.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Enemy `idx`'s HP bar over its foot point (x, y) (y already lifted by its
// depth), then the status blocks of every living enemy while it lives.
// The bar follows the HP shown on screen.
void emy_hp_bar_draw(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y);
// One bar at (x, y): the kind icon of monster kind `kind`, the gauge of
// `value` of `max`, and the leader's blinking mark.
void stat_emy_hp_draw(gameSystem& gs, GameLib& app, int32_t value, int32_t max, int32_t kind, int32_t x,
                      int32_t y, int32_t idx);
// The enemies' status blocks: mode 0 every living enemy; mode 1 every enemy
// whose icon timer runs, counting the timers down.
void btl_stat_ptn_draw(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
