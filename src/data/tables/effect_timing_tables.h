// Constant tables of the rhythm of skills that hit several times: when each
// hit lands, and which effect each hit shows on its target.
#pragma once

#include <array>
#include <cstdint>

namespace game {

inline constexpr int kSklHitWaitRows = 53;
inline constexpr int kSklHitWaitMax = 24;  // the most hits a row holds

// A skill's hit waits: frames after which hit 0, 1, 2 ... lands.
struct SklHitWait {
  int16_t skill;
  int16_t count;
  std::array<int16_t, kSklHitWaitMax> wait;
};
extern const std::array<SklHitWait, kSklHitWaitRows> skl_dam_wait_tbl;

inline constexpr int kSklRanEfeRows = 40;
// Per skill: {skill, effect number, lead in frames, form}; form 1 makes the
// lead a start wait, form 0 a particle start delay.
extern const std::array<std::array<int16_t, 4>, kSklRanEfeRows> skl_ran_efe_tbl;

}  // namespace game
