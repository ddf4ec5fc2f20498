// Input's part of the work record: the cursor, touch and the on-screen
// pad.  Written by input/.  Part of GameLib,
// which is the composition of such parts (base/game_lib.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"

namespace game {

struct CursorWork {
  std::array<std::string, cap::kSoftKeys> soft_label{};
  std::array<int8_t, 2> menu_return{};
  std::array<int8_t, 2> menu_end{};
  std::array<int8_t, 2> c_menu_return{};
  int32_t vib_cnt = 0;
  int8_t joyCnt_cnt = 0;
  int32_t key_stat = 0;
  int32_t selOptIdx = 0;
  int32_t selOptNum = 0;
  int8_t cock_draw_alpha = 0;
};

}  // namespace game
