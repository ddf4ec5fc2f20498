/*
 * Keeps the play clock, the gold and the record counters inside the save variables, so they travel
 * with a save. The clock is a stored millisecond count to which the time since startGameTime is
 * added on request, without storing the result. Gold and counters are capped as they are written.
 */
#include "state/play_record.h"

#include <algorithm>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int64_t kGoldMax = 99'999'999;
constexpr int64_t kSumCap = 999'999'999;
constexpr int64_t kDamageCap = 999'999;
constexpr int kSmallCap = 999;

}  // namespace

uint64_t game_time_in(std::span<const int16_t> hensu) {
  uint64_t t = 0;
  // The highest word comes first, since each shift makes room for the next lower one: low words 5
  // and 1 with the rest 0 give 65,541. The unsigned cast keeps a negative short from spilling into
  // the higher words.
  for (int w = save_var::kPlayTimeMsWords - 1; w >= 0; --w) {
    const auto i = static_cast<size_t>(save_var::kPlayTimeMs + w);
    t = (t << 16) | (i < hensu.size() ? static_cast<uint16_t>(hensu[i]) : uint16_t{0});
  }
  return t;
}

uint64_t get_game_time(const GameLib& app) {
  return game_time_in(app.scr_hensu);
}

void set_game_time(GameLib& app, uint64_t ms) {
  for (int w = 0; w < save_var::kPlayTimeMsWords; ++w)
    hensu_set(app, save_var::kPlayTimeMs + w, static_cast<int64_t>((ms >> (16 * w)) & 0xFFFF));
}

int64_t now_get_game_time(gameSystem& gs, const GameLib& app) {
  const int64_t t =
      static_cast<int64_t>(get_game_time(app)) + (currentTimeMillis(gs.host) - app.startGameTime);
  return t >= kPlayTimeMax ? kPlayTimeMax : t;
}

void hen_gold_add(GameLib& app, int32_t gold) {
  const int64_t held = hensu32_get(app, save_var::kGold);
  const int64_t a = held + gold;
  const int64_t now = std::clamp<int64_t>(a, 0, kGoldMax);
  if (gold < 0) {
    // A purse that runs out counts only what it held: with 300 held, -500 books 300 as spent and
    // leaves 0.
    const int64_t spent = a < 1 ? held : -int64_t{gold};
    hensu32_set(app, save_var::kGoldSpent,
                std::min<int64_t>(hensu32_get(app, save_var::kGoldSpent) + spent, kSumCap));
  }
  hensu32_set(app, save_var::kGold, now);
}

void Update_Counter(GameLib& app, int32_t id, int32_t n) {
  switch (id) {
    case 1097:
    case 1099:
    case 1085:
    case 1101:
    case 1006:
    case 1008:
      hensu32_set(app, id, std::min<int64_t>(int64_t{hensu32_get(app, id)} + n, kSumCap));
      return;
    case 1105: {
      const auto v = static_cast<int16_t>(hensu_get(app, id) + n);
      hensu_set(app, id, v >= kSmallCap ? kSmallCap : v);
      return;
    }
    case 1103:
    case 1011:
      // These ids keep a best value: a smaller or equal `n` changes nothing.
      if (hensu32_get(app, id) < n) hensu32_set(app, id, std::min<int64_t>(n, kDamageCap));
      return;
    case 1010:
    case 1013:
      // The cap is tested before narrowing, so a large `n` becomes 999 instead of wrapping.
      if (hensu_get(app, id) < n) hensu_set(app, id, n >= kSmallCap ? kSmallCap : static_cast<int16_t>(n));
      return;
    default:
      return;
  }
}

}  // namespace game
