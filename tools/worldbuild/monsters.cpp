/*
 * Turns the monster description into the monster file's bytes and the C++ source of two constant
 * tables. build_monsters runs the steps in order: parse_monsters splits the text into lines,
 * parse_line turns each non-blank one into a MonsterSource, and the two writers format the
 * finished list. A monster's number is its position in that list, so the lines must come in order
 * from 0. The helpers report a mistake by calling refuse, and parse_monsters catches the Refusal
 * and turns it into a MonsterError, so the helpers return only good values.
 */
#include "monsters.h"

#include <charconv>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include "png_out.h"
#include "source_text.h"

namespace fs = std::filesystem;

namespace worldbuild {

namespace {

using source::quoted;
using source::refuse;
using source::str;

// The flag bits the battle rules read; any other bit is a mistake.
constexpr int32_t kKnownFlags = 0x1 | 0x8 | 0x10 | 0x20 | 0x100 | 0x400 | 0x800 | 0x1000 | 0x4000;

// Both ends belong to the range.
struct Range {
  int64_t lo, hi;
};

// How bounded tests a value: against its Range, or by a rule that replaces the range test.
enum class Check { Range, SizeClass, Flags };

// One name=value field of a line, saying where parse_line stores it and what bounded accepts.
// `index` counts within MonsterSource::file or MonsterSource::dat, depending on `file`.
struct Field {
  const char* name;
  bool file;  // a value of the monster file, else a table column
  int index;
  Range range;
  bool none_ok = false;  // -1 also allowed ("none")
  Check check = Check::Range;
};

// The fields of a line, each once; skill_row is stored + 1.
const Field kFields[] = {
    {"size", false, 1, {0, 7}, false, Check::SizeClass},
    {"scale", false, 2, {50, 160}},
    {"habitat", false, 3, {0, 59}, true},
    {"jewel", false, 4, {264, 375}, true},
    {"level", false, 5, {1, 999}},
    {"leader", false, 6, {0, 18}},
    {"hp", true, kMonHp, {0, 999999}},
    {"sp", true, kMonSp, {0, 999999}},
    {"str", true, kMonStr, {0, 9999}},
    {"def", true, kMonDef, {0, 9999}, true},  // -1: physical attacks hardly hit
    {"mnd", true, kMonMnd, {0, 9999}},
    {"mdef", true, kMonMdef, {0, 9999}},
    {"agl", true, kMonAgl, {0, 9999}},
    {"element", true, kMonElement, {0, 3}},
    {"exp", true, kMonExp, {0, 9999999}},
    {"gold", true, kMonGold, {0, 9999999}},
    {"item", true, kMonItem, {0, 434}, true},
    {"rare", true, kMonRareItem, {0, 434}, true},
    {"pattern", true, kMonPattern, {0, 95}},
    {"skill_row", true, kMonSkillRowPlus1, {0, 316}, true},
    {"flags", true, kMonFlags, {0, kKnownFlags}, false, Check::Flags},
};

// Reads a decimal or 0x number that must fill the whole of `s`; `field` serves only to name it in
// the refusal. "-0x10" gives -16, because the sign is taken off before the base is chosen.
int64_t number(std::string_view s, int line, std::string_view field) {
  bool neg = false;
  if (!s.empty() && s.front() == '-') {
    neg = true;
    s.remove_prefix(1);
  }
  int base = 10;
  // Needs a digit after the prefix: a bare "0x" stays decimal, stops at the 'x' and is refused.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  int64_t v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
  // The empty test comes after the prefixes are removed, so a lone "-" is caught here too.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || v > 99999999)
    refuse(line, quoted(field) + " is not a number");
  return neg ? -v : v;
}

// The -1 for "none" is let through before any other test, since it lies below the ranges of the
// fields that allow it.
int64_t bounded(std::string_view text, int line, const Field& f) {
  const int64_t v = number(text, line, f.name);
  if (f.none_ok && v == -1) return v;
  bool ok = v >= f.range.lo && v <= f.range.hi;
  // The range 0-7 alone would let 3, 5 and 6 through.
  if (f.check == Check::SizeClass) ok = v == 0 || v == 1 || v == 2 || v == 4 || v == 7;
  // Clears the known bits and wants nothing left: 0x9 passes, while 0x2 leaves 2 and is refused.
  if (f.check == Check::Flags) ok = v >= 0 && (v & ~int64_t{kKnownFlags}) == 0;
  if (!ok) refuse(line, str(f.name) + " " + str(text) + " is out of bounds");
  return v;
}

// Reads one monster from its words, the first being its number, which must equal `expect`. The
// fields may stand in any order, because they are gathered by name first and then taken out one by
// one.
MonsterSource parse_line(const std::vector<std::string_view>& words, int line, int expect) {
  MonsterSource m;
  m.line = line;
  if (number(words[0], line, "monster number") != expect)
    refuse(line, "expected monster " + std::to_string(expect));
  // The values are views into the text being parsed, so that text must outlive this call.
  std::map<std::string, std::string_view> seen;
  for (size_t i = 1; i < words.size(); ++i) {
    const auto eq = words[i].find('=');
    if (eq == std::string_view::npos) refuse(line, quoted(words[i]) + " is not name=value");
    if (!seen.emplace(str(words[i].substr(0, eq)), words[i].substr(eq + 1)).second)
      refuse(line, str(words[i].substr(0, eq)) + " twice");
  }
  // Removes the field it returns. What is still in `seen` at the end is therefore a name nobody
  // asked for.
  auto take = [&](const std::string& name) {
    const auto it = seen.find(name);
    if (it == seen.end()) refuse(line, "no " + name);
    const std::string_view v = it->second;
    seen.erase(it);
    return v;
  };
  const int64_t model = number(take("model"), line, "model");
  const int64_t variant = number(take("variant"), line, "variant");
  if (model < 0 || model > 37) refuse(line, "model " + std::to_string(model) + " is out of bounds");
  if (variant < 0 || variant > 20) refuse(line, "variant " + std::to_string(variant) + " is out of bounds");
  // Variant in the high byte, model in the low one: variant 3 of model 5 gives 3 * 256 + 5 = 773.
  // The largest, variant 20 of model 37, gives 5157 and fits int16_t.
  m.dat[0] = static_cast<int16_t>(variant << 8 | model);
  for (const Field& f : kFields) {
    const int64_t v = bounded(take(f.name), line, f);
    if (f.file)
      m.file[static_cast<size_t>(f.index)] = static_cast<int32_t>(f.index == kMonSkillRowPlus1 ? v + 1 : v);
    else
      m.dat[static_cast<size_t>(f.index)] = static_cast<int16_t>(v);
  }
  // Monster 0 has no skill row. A `skills` field on its line is not taken here and ends as an
  // unknown field below.
  if (expect > 0) {
    const std::string_view list = take("skills");
    size_t at = 0;
    for (size_t k = 0; k < m.skills.size(); ++k) {
      const size_t comma = list.find(',', at);
      // A comma must be missing at the fifth entry and nowhere before. Four entries fail at the
      // fourth, which has no comma; six fail at the fifth, which has one.
      if ((comma == std::string_view::npos) != (k + 1 == m.skills.size()))
        refuse(line, "skills take five entries");
      const std::string_view e = list.substr(at, comma == std::string_view::npos ? list.npos : comma - at);
      const int64_t s = number(e, line, "skills");
      if (s < 0 || s > 303) refuse(line, "skill " + str(e) + " is out of bounds");
      m.skills[k] = static_cast<int16_t>(s);
      // After the last entry `comma` is npos and this wraps to 0, which is harmless as the loop
      // ends there.
      at = comma + 1;
    }
  }
  // The map is sorted, so the name reported is the first by spelling, not by place in the line.
  if (!seen.empty()) refuse(line, "unknown field " + seen.begin()->first);
  return m;
}

// Low byte first: 0x01020304 is stored as 04 03 02 01. The four bytes must already exist in `b`.
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// On a mistake `out` keeps the monsters read before it, so callers must go by the result.
bool parse_monsters(std::string_view text, std::vector<MonsterSource>& out, MonsterError& err) {
  out.clear();
  int line = 0;
  try {
    size_t pos = 0;
    while (pos <= text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      ++line;
      const auto words = source::tokens(text.substr(pos, end - pos));
      pos = end + 1;
      if (words.empty()) continue;
      if (static_cast<int>(out.size()) == kMonsters) refuse(line, "more than 318 monsters");
      // The size before the push is the number this line must carry, which keeps list position and
      // monster number equal.
      out.push_back(parse_line(words, line, static_cast<int>(out.size())));
    }
    // The count read so far is also the first number lacking: after 300 monsters, 0 to 299,
    // monster 300 is missing.
    if (static_cast<int>(out.size()) != kMonsters)
      refuse(line, "monster " + std::to_string(out.size()) + " is missing");
  } catch (const source::Refusal& r) {
    err = {r.line, r.what};
    return false;
  }
  return true;
}

// 318 monsters give 4 + 318 * 60 = 19084 bytes. A stored -1 becomes four FF bytes through the
// unsigned cast.
std::vector<uint8_t> monster_file_bytes(const std::vector<MonsterSource>& monsters) {
  std::vector<uint8_t> b(4 + monsters.size() * kMonsterRecordBytes, 0);
  b[2] = kMonsterFileValues;
  for (size_t n = 0; n < monsters.size(); ++n)
    for (size_t v = 0; v < kMonsterFileValues; ++v)
      put32(b, 4 + n * kMonsterRecordBytes + 4 * v, static_cast<uint32_t>(monsters[n].file[v]));
  return b;
}

std::string monster_tables_source(const std::vector<MonsterSource>& monsters, std::string_view source) {
  std::ostringstream out;
  out << "// The per-monster tables: columns 0-6 of every monster's battle row (image\n"
         "// code, size class, scale, habitat, jewel, level, leader effect) and the\n"
         "// skill rows that fill the enemies' five skill slots.\n"
         "//\n"
         "// Written by the sample-world builder, together with the monster file, from\n"
         "//   "
      << source
      << "\n"
         "// Change that file and write this one again with the builder's\n"
         "// build_monsters; a test keeps the two alike.\n"
         "#include \"data/tables/monster_tables.h\"\n"
         "\n"
         "namespace game {\n"
         "\n"
         "// clang-format off\n"
         "const std::array<std::array<int16_t, kMonsterDatCols>, 318> monster_dat_tbl2{{\n";
  for (size_t n = 0; n < monsters.size(); ++n) {
    const auto& d = monsters[n].dat;
    out << "    {" << d[0] << ", " << d[1] << ", " << d[2] << ", " << d[3] << ", " << d[4] << ", " << d[5]
        << ", " << d[6] << "},  // " << n << "\n";
  }
  out << "}};\n"
         "\n"
         "const std::array<std::array<int16_t, kMonsterSkillSlots>, kMonsterSkillRows> monster_skill_tbl{{\n";
  // Starts at monster 1, so that row n - 1 of the table is monster n's; the trailing comment
  // prints the row, not the monster.
  for (size_t n = 1; n < monsters.size(); ++n) {
    const auto& s = monsters[n].skills;
    out << "    {" << s[0] << ", " << s[1] << ", " << s[2] << ", " << s[3] << ", " << s[4] << "},  // "
        << n - 1 << "\n";
  }
  out << "}};\n"
         "// clang-format on\n"
         "\n"
         "}  // namespace game\n";
  return out.str();
}

bool build_monsters(const fs::path& txt, const fs::path& out, const fs::path& cpp, std::ostream& log) {
  std::ifstream in(txt, std::ios::binary);
  if (!in) {
    log << "worldbuild: cannot read " << txt.string() << "\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<MonsterSource> monsters;
  MonsterError err;
  if (!parse_monsters(ss.str(), monsters, err)) {
    log << txt.string() << ":" << err.line << ": " << err.what << "\n";
    return false;
  }
  std::string why;
  // The monster file is written before the C++, so a failure further down leaves the new file in
  // place beside the old tables.
  if (!write_bytes(out / "set1_023.bin", monster_file_bytes(monsters), why)) {
    log << "worldbuild: " << why << "\n";
    return false;
  }
  if (cpp.empty()) return true;
  // The header names this fixed path whatever `txt` is, so the same monsters give the same text
  // from any folder.
  const std::string text = monster_tables_source(monsters, "content/sample/monsters.txt");
  std::ofstream o(cpp, std::ios::binary | std::ios::trunc);
  o << text;
  if (!o) {
    log << "worldbuild: cannot write " << cpp.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace worldbuild
