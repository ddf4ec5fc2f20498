// The monsters of the sample world from content/sample/monsters.txt (its top
// explains the format): one line per monster 0-317 with what shows and
// places it, its battle record and its skill-table row.  The builder writes
// the battle records as the monster file "set1_023" and the two constant
// per-monster tables as C++ (src/data/tables/monster_dat_tables.cpp), so that the
// game's tables and its file come from one source.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace worldbuild {

inline constexpr int kMonsters = 318;
inline constexpr int kMonsterFileValues = 15;
inline constexpr int kMonsterRecordBytes = 4 * kMonsterFileValues;

// The values of one record of the monster file, in file order.
enum MonsterFileValue : int {
  kMonHp,
  kMonSp,
  kMonStr,
  kMonDef,
  kMonMnd,
  kMonMdef,
  kMonAgl,
  kMonElement,
  kMonExp,
  kMonGold,
  kMonItem,
  kMonRareItem,
  kMonPattern,
  kMonSkillRowPlus1,  // the skill row + 1, 0 none
  kMonFlags,
};

struct MonsterSource {
  int line = 0;
  std::array<int16_t, 7> dat{};  // image code, size class, scale, habitat, jewel, level, leader
  std::array<int32_t, kMonsterFileValues> file{};
  // The skill-table row that monster n's line holds is row n - 1 (monster 0
  // holds none).
  std::array<int16_t, 5> skills{};
};

struct MonsterError {
  int line = 0;
  std::string what;
};

// Reads the source: every monster 0-317 once, in order, every field named
// and within its bounds.  False with the line of the first mistake.
bool parse_monsters(std::string_view text, std::vector<MonsterSource>& out, MonsterError& err);

// The monster file: bytes 2-3 the number of values of a record (15), then
// record n at 4 + 60 n, little-endian.
std::vector<uint8_t> monster_file_bytes(const std::vector<MonsterSource>& monsters);

// monster_dat_tbl2 and monster_skill_tbl as C++, naming `source` as theirs.
std::string monster_tables_source(const std::vector<MonsterSource>& monsters, std::string_view source);

// Reads `txt`, writes out/set1_023.bin and, when `cpp` is not empty, the
// tables' C++ there.
bool build_monsters(const std::filesystem::path& txt, const std::filesystem::path& out,
                    const std::filesystem::path& cpp, std::ostream& log);

}  // namespace worldbuild
