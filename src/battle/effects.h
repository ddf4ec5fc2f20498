// The effect slots as the start-up chain and the map load reset them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Resets the effect animator and every effect slot.
void efe_all_reset(gameSystem& gs, int bmp_st, int cut_st);
// Resets effect slot `s` to empty.
void efe_slot_reset(gameSystem& gs, int s);

// The field's effect steps: the release of finished effects and the start of
// queued ones whose wait has run out (both arguments unused).  Effects are
// not launched on the field yet: nothing.
void efe_control(gameSystem& gs, GameLib& app);
void draw_req_effect(gameSystem& gs, GameLib& app, int32_t mode, int32_t z_mode);

}  // namespace game
