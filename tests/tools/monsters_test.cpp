// The monster source and the monster file the builder writes from it: the
// refusals of values the game cannot use, the file's layout, and the sample
// monsters' thinking patterns fitting their skills.
#include "worldbuild/monsters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/enemy_think_tables.h"
#include "data/tables/monster_tables.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using worldbuild::MonsterError;
using worldbuild::MonsterSource;

// Every field is written out with a space in front, which is what lets with_fields find a field by
// name. Monster 0 gets no skills list, since the parser refuses that field for it, so its line
// ends in flags while the others end in skills.
std::string plain_line(int n) {
  std::string s =
      std::to_string(n) +
      " model=0 variant=0 size=0 scale=100 habitat=-1 jewel=-1 level=1 leader=0 hp=1 sp=0 str=0 def=0"
      " mnd=0 mdef=0 agl=0 element=0 exp=0 gold=0 item=-1 rare=-1 pattern=0 skill_row=-1 flags=0";
  if (n > 0) s += " skills=0,0,0,0,0";
  return s;
}

// A source of plain monsters with line `n` (0-317) replaced by `line`; a
// comment line first, so monster n stands on line n + 2.
std::string source_with(int n, const std::string& line) {
  std::string s = "# monsters\n";
  // An n outside the range, such as -1, matches no monster, so the result is the unchanged source.
  for (int i = 0; i < worldbuild::kMonsters; ++i) s += (i == n ? line : plain_line(i)) + "\n";
  return s;
}

// Monster n's plain line with fields set; an empty value drops the field.
std::string with_fields(int n, std::initializer_list<std::pair<std::string, std::string>> fields) {
  std::string line = plain_line(n);
  for (const auto& [field, value] : fields) {
    // The leading space and the equals sign keep one name from matching inside another: " def="
    // does not hit "mdef=". The field must be in the plain line, or replace throws
    // std::out_of_range; skills for monster 0 is such a case.
    const size_t at = line.find(" " + field + "=");
    // The search starts one past the field's own leading space, so it finds the space before the
    // next field. For the last field on the line there is none, and the replacement runs to the
    // end.
    const size_t end = line.find(' ', at + 1);
    line.replace(at, end == std::string::npos ? std::string::npos : end - at,
                 value.empty() ? "" : " " + field + "=" + value);
  }
  return line;
}
std::string replaced(int n, const std::string& field, const std::string& value) {
  return with_fields(n, {{field, value}});
}

// Each case spoils one line of an otherwise valid source, so the refusal can come from nothing
// else. The line number matters as much as the wording, because it is what an author of the source
// file goes by.
TEST(MonsterSource, RefusesValuesOutsideTheirBoundsWithTheLine) {
  struct Case {
    int monster;
    std::string line;
    std::string what;  // part of the refusal
  };
  const Case cases[] = {
      {5, replaced(5, "model", "38"), "model"},
      {5, replaced(5, "variant", "21"), "variant"},
      {5, replaced(5, "size", "3"), "size"},
      {5, replaced(5, "scale", "49"), "scale"},
      {5, replaced(5, "scale", "161"), "scale"},
      {5, replaced(5, "habitat", "60"), "habitat"},
      {5, replaced(5, "habitat", "-2"), "habitat"},
      {5, replaced(5, "jewel", "263"), "jewel"},
      {5, replaced(5, "jewel", "376"), "jewel"},
      {5, replaced(5, "level", "0"), "level"},
      {5, replaced(5, "level", "1000"), "level"},
      {5, replaced(5, "leader", "19"), "leader"},
      {5, replaced(5, "pattern", "96"), "pattern"},
      {5, replaced(5, "skill_row", "317"), "skill_row"},
      {5, replaced(5, "item", "435"), "item"},
      {5, replaced(5, "rare", "-2"), "rare"},
      {5, replaced(5, "element", "4"), "element"},
      {5, replaced(5, "flags", "0x2"), "flags"},
      {5, replaced(5, "flags", "0x10000"), "flags"},
      {5, replaced(5, "skills", "0,0,0,0,304"), "skill"},
      {5, replaced(5, "skills", "0,0,0,0"), "five"},
      {5, replaced(5, "skills", "0,0,0,0,0,0"), "five"},
      {5, replaced(5, "hp", "ten"), "hp"},
      {5, plain_line(5) + " hp=2", "twice"},
      {5, plain_line(5) + " colour=2", "unknown"},
      {5, replaced(5, "agl", ""), "no agl"},
      {5, plain_line(6), "expected monster 5"},
      {0, plain_line(0) + " skills=0,0,0,0,0", "unknown"},  // monster 0 holds no skill row
  };
  for (const Case& c : cases) {
    std::vector<MonsterSource> out;
    MonsterError err;
    EXPECT_FALSE(worldbuild::parse_monsters(source_with(c.monster, c.line), out, err)) << c.line;
    EXPECT_EQ(err.line, c.monster + 2) << c.line;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << c.line << ": " << err.what;
  }
  // Missing and extra monsters.
  std::vector<MonsterSource> out;
  MonsterError err;
  const std::string whole = source_with(-1, "");
  EXPECT_TRUE(worldbuild::parse_monsters(whole, out, err)) << err.line << ": " << err.what;
  // Cutting at the last "317 " drops the whole line of the final monster and leaves the newline of
  // monster 316, so the source is short by one monster and not broken in the middle of a line.
  EXPECT_FALSE(worldbuild::parse_monsters(whole.substr(0, whole.rfind("317 ")), out, err));
  EXPECT_NE(err.what.find("317"), std::string::npos) << err.what;
  EXPECT_FALSE(worldbuild::parse_monsters(whole + plain_line(318) + "\n", out, err));
  EXPECT_EQ(err.line, 320);
}

TEST(MonsterSource, TheFileHoldsFifteenValuesARecordLittleEndian) {
  // 70000 is 0x11170 and does not fit in 16 bits, so it shows that a value takes four bytes; -1
  // shows that the sign survives.
  const std::string src = source_with(
      2, with_fields(2, {{"hp", "70000"}, {"def", "-1"}, {"skill_row", "316"}, {"flags", "0x4801"}}));
  std::vector<MonsterSource> monsters;
  MonsterError err;
  ASSERT_TRUE(worldbuild::parse_monsters(src, monsters, err)) << err.line << ": " << err.what;
  const std::vector<uint8_t> b = worldbuild::monster_file_bytes(monsters);
  // Four bytes of header, then 318 records of 15 values at four bytes each: 19084 bytes.
  ASSERT_EQ(b.size(), 4u + 318u * 60u);
  EXPECT_EQ(b[2] | b[3] << 8, 15);
  auto value = [&](int n, int v) {
    const size_t at = 4 + 60 * static_cast<size_t>(n) + 4 * static_cast<size_t>(v);
    // The top byte is widened to unsigned before the shift, as shifting a set high bit into a
    // signed int would overflow. Four FF bytes then read back as -1.
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                static_cast<uint32_t>(b[at + 3]) << 24);
  };
  EXPECT_EQ(value(2, worldbuild::kMonHp), 70000);
  EXPECT_EQ(value(2, worldbuild::kMonDef), -1);
  // The file stores the row plus one, so 316 becomes 317 and the source's -1, no row, becomes 0,
  // as monster 3 shows below.
  EXPECT_EQ(value(2, worldbuild::kMonSkillRowPlus1), 317);
  EXPECT_EQ(value(2, worldbuild::kMonFlags), 0x4801);
  EXPECT_EQ(value(2, worldbuild::kMonItem), -1);
  EXPECT_EQ(value(3, worldbuild::kMonSkillRowPlus1), 0);
  EXPECT_EQ(value(317, worldbuild::kMonHp), 1);
}

// The most skill positions an action code uses (a random position past the
// list falls back to position 0).
int positions_of(int code) {
  switch (code) {
    case 2:
      return 1;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
      // Codes 3 to 7 stand for one to five positions.
      return code - 2;
    case 8:
    case 10:
      return 5;
    case 9:
      return 4;
    default:
      return 0;
  }
}

TEST(MonsterSource, SampleMonstersHaveTheSkillsTheirPatternsName) {
  std::vector<MonsterSource> monsters;
  MonsterError err;
  ASSERT_TRUE(worldbuild::parse_monsters(
      test::read_file(fs::path(GAME_SOURCE_DIR) / "content/sample/monsters.txt"), monsters, err))
      << err.line << ": " << err.what;
  for (size_t n = 0; n < monsters.size(); ++n) {
    const int pattern = monsters[n].file[worldbuild::kMonPattern];
    int needed = 0;
    for (int k = 0; k < game::btl_mon_thk_rule_cnt(pattern); ++k) {
      const game::MonThinkRule r = game::btl_mon_thk_rule(pattern, k);
      // Event rules are left out before their action is used as an index into the action table.
      if (game::btl_mon_thk_is_event(r)) continue;
      const auto list = game::btl_mon_act_tbl[static_cast<size_t>(r.action)];
      // The action codes sit at the odd indexes of the list. With codes 2 and 7 there, the need is
      // the larger of 1 and 5.
      for (size_t i = 1; i < list.size(); i += 2) needed = std::max(needed, positions_of(list[i]));
    }
    // Undoes the plus one of the file, so a stored 0 gives -1. Such a monster counts no skills and
    // passes only if its pattern needs none.
    const int row = monsters[n].file[worldbuild::kMonSkillRowPlus1] - 1;
    int skills = 0;
    if (row >= 0)
      for (const int16_t s : game::monster_skill_tbl[static_cast<size_t>(row)]) skills += s != 0;
    EXPECT_GE(skills, needed) << "monster " << n << " (line " << monsters[n].line << ") pattern " << pattern;
  }
}

}  // namespace
