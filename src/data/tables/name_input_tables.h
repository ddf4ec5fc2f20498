// The name-entry keyboard: the character codes each key types and the
// captions of the keys and the side columns, page by page.  A code is an
// index into name_str_tbl.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

inline constexpr int kNameInputPages = 20;
inline constexpr int kNameInputKeys = 15;
// The first kanji page; page kNameInputKanjiPage + r lists the kanji read
// with kana row r.
inline constexpr int kNameInputKanjiPage = 5;
// The long-vowel mark that both kana keyboards type.
inline constexpr int16_t kNameLongVowel = 2087;

// Page 0-19 to its keys, each key the codes that repeated taps step through:
// capitals and Greek capitals (0), small letters (1), digits and marks (2),
// hiragana rows (3), katakana rows (4), then one kanji a key for the
// readings of the kana rows あ か さ た な は ま や ら わ が ざ だ ば ぱ (5-19).
extern const std::array<std::span<const std::span<const int16_t>>, kNameInputPages> name_input_btn_tbl;

// Page 0-19 to the caption of each key: the letters (0-1) and digits (2) a
// key types, the kana rows (3-4), the kanji (5-19).
extern const std::array<std::span<const std::string_view>, kNameInputPages> name_input_btn_str_tbl;

// The left column: upper-case, lower-case, digits, and "ret", the delete key
// (drawn as its picture).
extern const std::array<std::string_view, 4> name_input_str_tbl;
// The right column: hiragana, katakana, kanji.
extern const std::array<std::string_view, 3> name_input_str2_tbl;

// Upper bounds of the codes of pages 0-5 (Greek aside).
inline constexpr std::array<int32_t, 6> name_input_page_bound{26, 52, 67, 148, 277, 9999};

}  // namespace game
