// The play clock, the gold purse and the play-record counters, all kept in
// the save variables.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int64_t kPlayTimeMax = 3'599'999'000;  // 999:59:59

// The play time in milliseconds held by save variable array `hensu` (a
// slot record's copy as well as the game's own).
uint64_t game_time_in(std::span<const int16_t> hensu);
// The stored play time in milliseconds of the game's save variables.
uint64_t get_game_time(const GameLib& app);
void set_game_time(GameLib& app, uint64_t ms);
// The stored time plus the time since the clock was last taken, at most
// 999:59:59.
int64_t now_get_game_time(gameSystem& gs, const GameLib& app);
// Adds to the gold under its cap; a spending also counts into gold spent.
void hen_gold_add(GameLib& app, int32_t gold);
// Adds to or raises play-record counter `id` by its rule and cap.
void Update_Counter(GameLib& app, int32_t id, int32_t n);

}  // namespace game
