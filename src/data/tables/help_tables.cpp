/*
 * Two constexpr builders compute the strip rectangles and the picture rows, so the values follow
 * from the header's constants.
 */
#include "data/tables/help_tables.h"

#include <cstddef>

namespace game {

namespace {

constexpr std::array<int16_t, kHelpStrips * 4> make_strips() {
  std::array<int16_t, kHelpStrips * 4> t{};
  for (int s = 0; s < kHelpStrips; ++s) {
    const auto i = static_cast<size_t>(s) * 4;
    t[i] = static_cast<int16_t>(s < 30 ? 0 : 450);
    // Strip 31 gets x 450 and y 30 * (31 % 30) = 30.
    t[i + 1] = static_cast<int16_t>(30 * (s % 30));
    t[i + 2] = 450;
    t[i + 3] = 30;
  }
  return t;
}

// Row 75 gets pattern 1177 + 75 % 60 = 1192; row 15 gets the same, so the sheet must come from n /
// 60.
constexpr std::array<std::array<int32_t, 3>, kHelpPictureRows> make_rows() {
  std::array<std::array<int32_t, 3>, kHelpPictureRows> t{};
  for (int n = 0; n < kHelpPictureRows; ++n)
    t[static_cast<size_t>(n)] = {kHelpPtnBase + n % kHelpStrips, 8, 0};
  return t;
}

}  // namespace

const std::array<int16_t, kHelpStrips* 4> help03_ptn = make_strips();
const std::array<std::array<int32_t, 3>, kHelpPictureRows> help_ptn_tbl = make_rows();

}  // namespace game
