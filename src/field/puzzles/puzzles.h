// The projectiles that the field's puzzle pieces make: a bomb's blast is
// made of them.  The blast's hit is judged when it is made; the projectile
// step moves each projectile and frees its entry when its life is out.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// A fresh projectile entry: 0 when entry 0 (the only one) was free, reset
// to its creation state (in use, image set 60, effect 99, no speed); -1
// while it is in use.
int32_t tama_make(gameSystem& gs, GameLib& app);

// A projectile at (posX, posY) units with a sizX x sizY box, strength
// `str` and lifetime `tim`, standing at the height of the map cell under
// the point; `flg` is added to its flags.  The entry, or -1 when none is
// free.
int32_t time_tama_make(gameSystem& gs, GameLib& app, int32_t posX, int32_t posY, int32_t sizX, int32_t sizY,
                       int32_t str, int32_t tim, int32_t flg);

// One field step of the projectiles in use: one still waiting its lag
// counts it down; any other moves by its velocity (16.16 units a step, cut
// to 1/32 unit toward zero) and loses a step of life, and the entry is free
// again once the life is out.
void tama_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
