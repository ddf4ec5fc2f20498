// The battle's damage texts: the numbers, labels and words that rise over
// a combatant, queued by the battle rules with their kind, time and wait.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Queues one damage text for combatant `idx`: `damage` negative for
// damage, positive for healing, 0 for a label or word; `time` its frames on
// screen and `wait` the frames before it shows.  Returns the value stored
// (negative for damage, 0 when it was cancelled).
int32_t dam_draw_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t damage, int32_t kind, int32_t time,
                     int32_t wait);
// The damage rules' form: `dam` positive for damage, negative for healing,
// `dam_flg` the kind (0 means 20).  Returns what dam_draw_req stored.
int32_t dam_draw_req_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait, int32_t dam_flg);

}  // namespace game
