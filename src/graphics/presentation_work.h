// The presentation's part of the work record: the screen effects and the
// drawing state the game keeps.  Written by graphics/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"

namespace game {

struct PresentationWork {
  int32_t shadow_col = 0;
  std::string diaStr{};
  int32_t diaTim = 0;
  std::array<int16_t, cap::kPatternIndex> all_idx{};
  std::array<int8_t, 60> img_type_tbl{};
  std::array<int16_t, cap::kEffectSlides> efe_draw_slide_x{};
  std::array<int16_t, cap::kEffectSlides> efe_draw_slide_spd{};
  int32_t efe_draw_time = 0;
  int32_t efe_draw_st_time = 0;
  int32_t efe_draw_spd = 0;
  int32_t efe_draw_next_bg = 0;
  std::array<int32_t, 4> efe_para_fix{};
  int8_t efe_wait_pha = 0;
};

}  // namespace game
