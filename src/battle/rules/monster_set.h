// The battle records of the current battle's enemies: columns 0-6 from the
// constant monster table, 7-21 from the packaged monster file "set1_023";
// the records of the monsters enemies can call in; the enemies' skill slots.
//
// The monster file is taken only when it holds 15 values a record and a
// record for every monster.  Any other file (missing, cut short, another
// record size) is reported once per read on standard error and the file
// columns of the rows are 0: such enemies stand at 0 HP and fall at once,
// never with stats left over from earlier bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/numbering.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kMonsterRowCols = 22;     // columns of a battle enemy row
inline constexpr int kMonsterFileCol = 7;      // the first column read from the monster file
inline constexpr int kMonsterFileValues = 15;  // values of a record
inline constexpr int kMonsterFileHeader = 4;
inline constexpr int kMonsterFileSize = kMonsterFileHeader + kMonsterCount * 4 * kMonsterFileValues;
inline constexpr const char* kMonsterFileName = "set1_023";

// Reads the monster file into any_buff: true when it is whole and of the
// expected shape, else false after a report on standard error.
bool monster_file_read(gameSystem& gs, GameLib& app);

// Fills a battle enemy row from monster `n`: columns 0-6 from the table and,
// when `file_ok`, columns 7-21 from the record in any_buff; every other
// column, and the whole row for a monster outside 0-317, is 0.
void monster_row_fill(GameLib& app, std::array<int32_t, kMonsterRowCols>& row, int32_t n, bool file_ok);

// Reads the monster file and fills monster_dat_tbl (row k for the k-th
// filled entry of now_monster_group_tbl; the rows after them cleared),
// btl_emy_lv and the seven rows of monster_dat_tbl_uni.
void monster_set(gameSystem& gs, GameLib& app);
// Reads the monster file and fills the summons' row of monster_dat_tbl_uni
// with monster `n`.
void shoukan_mon_set(gameSystem& gs, GameLib& app, int32_t n);

// The names of the group's monsters in the language of the game,
// btl_mon_name[k] for the k-th filled entry of now_monster_group_tbl (the
// rows of monster_dat_tbl); the names after them are cleared.
void btl_mon_name_get(const gameSystem& gs, GameLib& app);
// Appends the name of monster `n` to `text`; nothing for a number outside
// the monster table.
void one_btl_mon_name_get(const gameSystem& gs, std::string& text, int32_t n);

// Skill slots 0 to max - 1 of enemy `chr_idx` (0-5) from row `tbl_idx` of
// monster_skill_tbl; an entry above 303 fills its slot with 0.  Slots from
// max on keep what they held; an enemy or a row out of range changes
// nothing.
void monster_skill_tbl_set(GameLib& app, int32_t chr_idx, int32_t tbl_idx, int32_t max);
// The same from a row of five entries.
void monster_skill_row_set(GameLib& app, int32_t chr_idx, std::span<const int16_t, 5> entries, int32_t max);

}  // namespace game
