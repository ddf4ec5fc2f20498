// Constant tables of the party characters: the parameter curve by level,
// each character's growth ranks and fixed offsets, the experience and magic
// experience needed per level, the levels that teach combined magic, each
// character's state at a new game, the weapon type of each character, the
// order of the quest log, the character set of names, and the save variable
// and item kind of each equipment slot.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Standard parameter value by level index 0-98 (row) and parameter index
// 0 HP, 1 MP, 2 STR, 3 VIT, 4 INT, 5 SPD (column).
extern const std::array<std::array<int16_t, 6>, 99> stat_tbl;

// Growth percentage by growth rank 0-5.
extern const std::array<int32_t, 6> lvup_par_tbl;

// Growth rank by character (row, 0-8) and parameter index (column).
extern const std::array<std::array<int32_t, 6>, 9> chr_up_rank;

// Fixed offset added to the level value, by character and parameter index.
extern const std::array<std::array<int32_t, 6>, 8> chr_stat_hosei;

// Experience from level index L to L + 1, by L (0-97 are read).
extern const std::array<int32_t, 99> ply_next_lv;

// Experience per level from level index 98 on, by band
// min((L - 99) / 100, 7), the quotient truncated toward zero.
extern const std::array<int32_t, 8> ply_next_lv2;

// Magic experience from magic level index M to M + 1, by M (98 gives 0).
extern const std::array<int16_t, 99> ply_next_skill_lv;

// Combined magic: row i (skill 60 + i) holds the Light, Shadow and Void
// magic levels, as shown (1-99), that must all be reached; 0 no condition.
extern const std::array<std::array<uint8_t, 3>, 24> special_skill_lv;

// New-game state by character: 0 level index; 1 main magic element; 2-4 the
// sub-element slots; 5 weapon, 6 armour, 7 board (item numbers); 8-14 the
// skills learned from the start.  -1 marks an empty entry.
extern const std::array<std::array<int16_t, 15>, 8> ini_ply_data;

// Starting magic level index in Light, Shadow and Void, by character.
extern const std::array<std::array<int8_t, 3>, 8> ini_zoku_data;

// Weapon type by character, in column 0 (columns 1 and 2 repeat it).
extern const std::array<std::array<int8_t, 3>, 8> chr_soubi_wep_tbl;

// Quest number by position in the quest log: 0-57 main quests of the first
// world, 58-102 of the second, 103-114 subquests of the first world,
// 115-129 of the second.
extern const std::array<int16_t, 130> quest_narabi_tbl;

// The character set of names, by character code: entry k is the UTF-8 text
// of the character with code k.  0-25 capitals, 26-51 small letters, 52-66
// digits and marks, 67-147 hiragana (147 the long-vowel mark), 148-228
// katakana, 229-252 Greek capitals, 253-276 Greek small letters, 277-2086
// kanji and marks grouped by the kana row they are read with, 2087 the
// long-vowel mark of the kana keyboards.
extern const std::array<std::string_view, 2088> name_str_tbl;

// First save variable of equipment slot 0 weapon, 1 armour, 2 board, 3 jewel
// kind; the character number is added.
extern const std::array<int32_t, 4> soubi_idx_tbl;

// Item-kind row (index into item_type_tbl) by equipment slot.
extern const std::array<int32_t, 4> soubi_type_tbl;

// Slot number that the strongest-equipment command passes on, by slot.
extern const std::array<int32_t, 4> soubi_type_tbl2;

// The five places of the 3 x 3 battle grid (place v: depth v % 3, lane
// v / 3) that each formation 1-13 puts the party on; formation 0 has none.
inline constexpr int kFormationRows = 14;
extern const std::array<std::array<int16_t, 5>, kFormationRows> jinkei_pos_tbl;

// First pattern of each character's run of small portraits (0-7); the
// battle result shows the one 5 on.  -1: the character has none.
extern const std::array<int16_t, 8> menu_bup_start_tbl;

}  // namespace game
