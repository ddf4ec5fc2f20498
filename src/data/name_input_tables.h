// The captions of the name-entry keyboard's keys, page by page.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

inline constexpr int kNameInputPages = 20;

// Page 0-19 to the caption of each key: the letters (0-1) and digits (2) a
// key types, the kana rows (3-4); the kanji pages 5-19 are still empty,
// their lists come with the name entry.
extern const std::array<std::span<const std::string_view>, kNameInputPages> name_input_btn_str_tbl;

}  // namespace game
