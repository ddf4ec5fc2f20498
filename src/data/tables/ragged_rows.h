// Constant tables whose rows differ in length: each row is one static array
// of its values and the table holds views of them, written in the table as
// `ragged_row<int16_t, 1, 2, 3>`.
#pragma once

#include <span>

namespace game {

template <class T, T... v>
inline constexpr T ragged_values[] = {v...};

template <class T, T... v>
inline constexpr std::span<const T> ragged_row{ragged_values<T, v...>};

}  // namespace game
