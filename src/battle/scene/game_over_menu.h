// The game over menu after a wiped party: resume the lost battle where it
// stood for 100 points with everyone restored, retry it from its start, or
// go back to the title; and the retry itself, which puts the save arrays
// back as they were when the battle was built and builds it again.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// What a resume costs.
inline constexpr int32_t kResumePoints = 100;

// The points the player has now: the balance and what the battle has booked.
int32_t btl_point_available(GameLib& app);
// One step of the game over menu (cursor selAsk 0-2): choosing, while no
// transition runs; the rows, while the resume confirmation (q_active2) is
// not shown; the chosen way out once the closing transition has ended.
void q_select(gameSystem& gs, GameLib& app);
// Restores the snapshot btl_retry_data_init took and builds the battle again
// from phase 49, the snapshot kept for another retry.
void btl_retry(gameSystem& gs, GameLib& app);

}  // namespace game
