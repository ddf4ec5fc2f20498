// The ship and the airship.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The travel state of the airship the party boards: 2.
int32_t airship_typ_get(gameSystem& gs, GameLib& app);

// The ship's button for the character `tid` in front.  Stand-in: nothing.
void ship_btn_ctrl(gameSystem& gs, GameLib& app, int32_t tid);
// Non-zero when the party may leave the ship here.  Stand-in: 0.
int32_t ship_oriru_chk(gameSystem& gs, GameLib& app);
// Non-zero when the airship may land here.  Stand-in: 1.
int32_t airship_oriru_chk(gameSystem& gs, GameLib& app, int32_t mode);
// Sets the airship's landing glide.  Stand-in: no glide.
void airship_ori_pos_hosei(gameSystem& gs, GameLib& app);

}  // namespace game
