// The short texts of the user interface: option labels and values, the
// game-pad option screen, the soft-key labels, the Yes / No answers and the
// place names of the map banner, the save slots and the world map.  Every table has its
// English twin under the prefix e_; the language flag picks one at each use.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/codes/soft_keys.h"

namespace game {

using TextList = std::span<const std::string_view>;

// Option labels by option id 0-13.
inline constexpr int kOptionCount = 14;
extern const std::array<std::string_view, kOptionCount> opt_idx_str;
extern const std::array<std::string_view, kOptionCount> e_opt_idx_str;

// Option value texts by option id 0-13, indexed by the option's value byte.
extern const std::array<TextList, kOptionCount> opt_dat_str;
extern const std::array<TextList, kOptionCount> e_opt_dat_str;

// Rows of the game-pad option screen.
extern const std::array<std::string_view, 3> icade_opt_str;
extern const std::array<std::string_view, 3> e_icade_opt_str;

// Names of pad buttons 4-11 (entry = button - 4).
extern const std::array<std::string_view, 8> icade_opt_btn_str;
extern const std::array<std::string_view, 8> e_icade_opt_btn_str;

// Soft-key labels by soft-key number; 0 is no soft key.
inline constexpr int kSoftKeyCount = soft::kCount;
extern const std::array<std::string_view, kSoftKeyCount> sftKeyTbl;
extern const std::array<std::string_view, kSoftKeyCount> e_sftKeyTbl;

// Answers of the confirmation dialogs: 0 yes, 1 no.
extern const std::array<std::string_view, 2> ask_str;
extern const std::array<std::string_view, 2> e_ask_str;

// Map names by map-name index; 38 is an empty save slot.
inline constexpr int kMapNameCount = 40;
inline constexpr int kMapNameNoData = 38;
extern const std::array<std::string_view, kMapNameCount> map_str;
extern const std::array<std::string_view, kMapNameCount> e_map_str;

// Place names of the world map by point 0-37.
inline constexpr int kWorldPointCount = 38;
extern const std::array<std::string_view, kWorldPointCount> mini_map_str;
extern const std::array<std::string_view, kWorldPointCount> e_mini_map_str;

// Entry i of a table pair in the chosen language; "" for an index outside it.
template <std::size_t N>
std::string_view text_of(bool japan, const std::array<std::string_view, N>& ja,
                         const std::array<std::string_view, N>& en, int i) {
  if (i < 0 || i >= static_cast<int>(N)) return {};
  return japan ? ja[static_cast<std::size_t>(i)] : en[static_cast<std::size_t>(i)];
}

// The value text of option `id` for value `v`; "" when either is out of range.
std::string_view opt_dat_text(bool japan, int id, int v);

// The name of pad button `button` (4-11) for the pad option screen; any
// other value has no name.
std::string_view icade_opt_btn_name(bool japan, int button);

}  // namespace game
