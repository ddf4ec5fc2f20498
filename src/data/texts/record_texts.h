// The labels of the results screen's rows, top to bottom, in both
// languages.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr int kRirekiRows = 12;
extern const std::array<std::string_view, kRirekiRows> rireki_str_tbl;
extern const std::array<std::string_view, kRirekiRows> e_rireki_str_tbl;

}  // namespace game
