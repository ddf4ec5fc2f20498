/*
 * Turns text scripts into the byte images the game loads, one Japanese and one English.
 * build_scripts collects the NNN.txt files and assembles 000 first, because the map files use its
 * names and lie behind its bytes in the load buffer. For each file build_one reads the source,
 * calls assemble_script and writes the two resources. The Assembler makes two passes over the
 * lines: define_all records the names and where blocks end, then emit writes the bytes of each
 * statement to both images, or to one of them for text of one language. A last check looks for
 * label markers formed by accident. Errors are thrown with a line number and become a ScriptError
 * in assemble_script.
 */
#include "scripts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <span>

#include "base/codes/opcodes.h"
#include "sjis_table.h"
#include "source_text.h"

namespace worldbuild {

namespace {

using source::blank;
using source::Refusal;
using source::refuse;
using source::str;
using source::tokens;
using source::trim;
namespace scr_cmd = game::scr_cmd;

// ----------------------------------------------------------------- tables

enum class Opnd : uint8_t { Value, Ref, Cmp };

// An empty name marks an unused place. The name serves NAME=VALUE input and the error messages;
// the kind limits what may be written without an @, since `operand` accepts a reference for every
// kind.
struct OperandDef {
  std::string_view name;
  Opnd kind = Opnd::Value;
};

// The operands fill `ops` from the front and the first empty name ends them;
// operands_match_interpreter and emit_command both count them that way. `transition` uses all five
// places, so a longer command needs this array and the `given` and `words` arrays of emit_command
// widened together.
struct CommandDef {
  std::string_view name;
  uint8_t code = 0;
  std::array<OperandDef, 5> ops{};
};

constexpr Opnd V = Opnd::Value;
constexpr Opnd R = Opnd::Ref;

// The interpreter's commands and the operand words that follow each.
constexpr CommandDef kCommands[] = {
    {"yield", scr_cmd::kYield, {}},
    {"goto", scr_cmd::kGoto, {{{"to", R}}}},
    {"message", scr_cmd::kMessage, {{{"at", R}}}},
    {"init", scr_cmd::kInit, {{{"value", V}, {"slot", R}}}},
    {"jump_table", scr_cmd::kJumpTable, {{{"table", R}, {"index", R}}}},
    {"nop", scr_cmd::kNop, {}},
    {"make", scr_cmd::kMake, {{{"list", R}}}},
    {"event_kind", scr_cmd::kEventKind, {{{"list", R}}}},
    {"message_list", scr_cmd::kMessageList, {{{"list", R}}}},
    {"if_eq", scr_cmd::kIfEq, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"if_ne", scr_cmd::kIfNe, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"if_lt", scr_cmd::kIfLt, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"if_gt", scr_cmd::kIfGt, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"if_le", scr_cmd::kIfLe, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"if_ge", scr_cmd::kIfGe, {{{"a", V}, {"b", V}, {"to", R}}}},
    {"add", scr_cmd::kAdd, {{{"slot", R}, {"value", V}}}},
    {"sub", scr_cmd::kSub, {{{"slot", R}, {"value", V}}}},
    {"mul", scr_cmd::kMul, {{{"slot", R}, {"value", V}}}},
    {"div", scr_cmd::kDiv, {{{"slot", R}, {"value", V}}}},
    {"mod", scr_cmd::kMod, {{{"slot", R}, {"value", V}}}},
    {"set", scr_cmd::kSet, {{{"slot", R}, {"value", V}}}},
    {"find_message", scr_cmd::kFindMessage, {{{"from", R}, {"number", V}}}},
    {"flag", scr_cmd::kFlag, {{{"flag", V}, {"value", V}}}},
    {"var", scr_cmd::kVar, {{{"var", V}, {"value", V}}}},
    {"if_flag", scr_cmd::kIfFlag, {{{"flag", V}, {"value", V}, {"to", R}}}},
    {"if_var", scr_cmd::kIfVar, {{{"cmp", Opnd::Cmp}, {"var", V}, {"value", V}, {"to", R}}}},
    {"get_flag", scr_cmd::kGetFlag, {{{"slot", R}, {"flag", V}}}},
    {"get_var", scr_cmd::kGetVar, {{{"slot", R}, {"var", V}}}},
    {"call", scr_cmd::kCall, {{{"to", R}}}},
    {"call_at", scr_cmd::kCallAt, {{{"offset", V}}}},
    {"return", scr_cmd::kReturn, {}},
    {"address", scr_cmd::kAddress, {{{"slot", R}, {"of", R}}}},
    {"warp", scr_cmd::kWarp, {{{"mode", V}}}},
    {"walk", scr_cmd::kWalk, {{{"list", R}}}},
    {"call_table", scr_cmd::kCallTable, {{{"table", R}, {"index", R}}}},
    {"item", scr_cmd::kItem, {{{"item", V}, {"mode", V}, {"count", V}}}},
    {"find_message_at", scr_cmd::kFindMessageAt, {{{"offset", V}, {"number", V}}}},
    {"event_code", scr_cmd::kEventCode, {{{"slot", R}}}},
    {"open_box", scr_cmd::kOpenBox, {{{"slot", R}}}},
    {"table_address", scr_cmd::kTableAddress, {{{"slot", R}, {"table", R}, {"index", R}}}},
    {"param", scr_cmd::kParam, {{{"index", V}, {"slot", R}}}},
    {"transition",
     scr_cmd::kTransition,
     {{{"kind", V}, {"time", V}, {"speed", V}, {"bg", V}, {"key_wait", V}}}},
    {"music", scr_cmd::kMusic, {{{"number", V}}}},
    {"skip", scr_cmd::kSkip, {{{"value", V}}}},
    {"sound", scr_cmd::kSound, {{{"number", V}}}},
};

// Every command writes as many operand words as the interpreter steps over.
constexpr bool operands_match_interpreter() {
  for (const CommandDef& c : kCommands) {
    // Each named operand becomes one two-byte word: `if_eq` with a, b and to must therefore agree
    // with 6 operand bytes in the interpreter's table.
    size_t n = 0;
    while (n < c.ops.size() && !c.ops[n].name.empty()) ++n;
    // The range test stands first because the code is then used as an index into kOperandBytes.
    if (c.code >= scr_cmd::kCommands || scr_cmd::kOperandBytes[c.code] != 2 * n) return false;
  }
  return true;
}
// A row that disagrees with the interpreter stops the build here. With a wrong count the game
// would step to the wrong byte for its next command.
static_assert(operands_match_interpreter());

// The comparison words of `if_var`, 246-251, and the comparison signs of
// the list codes `flag` (240-245) and `var` (246-251), in the same order.
const std::string_view kCmpNames[] = {"ne", "eq", "lt", "gt", "le", "ge"};
// The position in these two arrays is added to the base code, so their order is part of the
// format: "==" is at index 1 and gives 241 for `flag` and 247 for `var`.
const std::string_view kCmpSigns[] = {"!=", "==", "<", ">", "<=", ">="};
constexpr int32_t kCmpFirst = 246;

// Condition-list codes other than the comparisons: a code byte, a fixed
// sub-code byte, then `fixed` bytes 0-255, then a run of bytes below 230
// whose end the game finds by the next byte of 230 or more.
struct ListCodeDef {
  std::string_view name;
  uint8_t code = 0;
  // Signed and wider than a byte, so that -1 stays apart from the sub-code 0, which `at` and
  // `show` really write.
  int16_t sub = -1;  // -1: none
  uint8_t fixed = 0;
  uint8_t run_min = 0, run_max = 0;  // run_max 0: no run
  bool signed_run = false;           // params: -128..-27 are written as byte + 256
};

// Still a bound: emit_code compares the count of operands with it, so such a run holds at most 255
// bytes.
constexpr uint8_t kLong = 255;  // a run without its own limit

// Examples: `at 3 4` gives 231 0 3 4, `set_flag 7 1` gives 235 7 1, and `has` takes three fixed
// bytes and then at most one more, which must be below 230 because it belongs to the run.
const ListCodeDef kListCodes[] = {
    {"at", 231, 0, 2},
    {"in", 231, 1, 4},
    {"show", 232, 0, 0, 1, kLong},
    {"lock", 232, 1, 0, 1, kLong},
    {"unlock", 232, 2, 0, 1, kLong},
    {"item_do", 233, -1, 2},
    {"set_var", 234, -1, 2},
    {"set_flag", 235, -1, 2},
    {"params", 236, -1, 0, 0, 64, true},
    {"ev10", 237, -1, 0, 0, kLong},
    {"ev11", 238, -1, 0, 0, kLong},
    {"has", 239, -1, 3, 0, 1},
    {"clear", 252, -1, 0, 1, kLong},
    {"set", 253, -1, 0, 1, kLong},
};

// Lies above the run limit, so it also closes a run left open by the last code of the last entry.
constexpr uint8_t kListEnd = 254;
// Kind bytes.  An entry's kind byte is also the code that ends the entry
// before it.  Event and message entries take 230 as well: after 255 a
// message entry's reference word 252 n would make the bytes of a label
// marker.
constexpr uint8_t kKindChar = 255;   // a character entry of a make list
constexpr uint8_t kKindOther = 230;  // a warp, an entry that creates nothing, event and message entries
constexpr int32_t kRunLimit = 230;   // bytes from here on end a run
// The refusals in emit_list spell out this limit and the next one as text; change them together.
constexpr int kMaxCharEntries = 115;
constexpr int kMaxWarpEntries = 100;
// Stored in the header as the byte 207, which is -49 + 256.
constexpr int32_t kHereMap = -49;  // a warp's arrival map: the current map

// Header bytes of the make list's entries, by key (byte offset from the kind byte).
struct HeaderKey {
  std::string_view name;
  // Runs from 1 to 15 within the 16-byte header; offset 0 is the kind byte, which comes from the
  // entry's first word and has no key.
  uint8_t at;
};
// `type` and `move` share byte 3: type is the high half, move the low half. emit_entry handles
// these two names itself instead of storing a whole byte at the offset.
const HeaderKey kCharKeys[] = {{"image", 1}, {"facing", 2}, {"type", 3}, {"move", 3},
                               {"x", 4},     {"y", 5},      {"hp", 6},   {"str", 7},
                               {"def1", 8},  {"def2", 9},   {"spd", 10}, {"think", 11},
                               {"dam", 12},  {"eve", 13},   {"alp", 14}, {"ang", 15}};
// No key has offset 3, because emit_entry gives that byte a fixed value in a warp.
const HeaderKey kWarpKeys[] = {{"image", 1}, {"facing", 2}, {"x", 4},     {"y", 5},          {"w", 6},
                               {"h", 7},     {"to_x", 8},   {"to_y", 9},  {"to_facing", 10}, {"map", 11},
                               {"wide", 12}, {"high", 13},  {"name", 14}, {"bit", 15}};

// ----------------------------------------------------------------- helpers

bool identifier(std::string_view s) {
  // The first character may not be a digit, so a name can't be mistaken for a number, which
  // `number` and `reference` try first. The casts are needed because the ctype functions are
  // undefined for negative char values.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A decimal (optionally negative) or 0x-hex number; nothing for other text.
std::optional<int64_t> parse_number(std::string_view s) {
  bool neg = false;
  if (!s.empty() && s[0] == '-') neg = true, s.remove_prefix(1);
  int base = 10;
  // With the length test a bare "0x" is not taken as hex with no digits; it stays decimal and
  // fails at the x. The sign is already gone here, so -0x10 gives -16.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) base = 16, s.remove_prefix(2);
  // Twelve digits bound the value well inside int64_t: in hex they are 48 bits. Longer text counts
  // as no number at all, and the callers refuse it.
  if (s.empty() || s.size() > 12) return std::nullopt;
  int64_t v = 0;
  for (const char c : s) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    v = v * base + d;
  }
  return neg ? -v : v;
}

bool is_lead(uint8_t b) {
  // In Shift-JIS the bytes 0xA0-0xDF between the two ranges are single-byte characters, mostly
  // half-width katakana, so they start no pair.
  return (b >= 0x80 && b <= 0x9f) || b >= 0xe0;
}

// A trail byte 0x5C followed only by digits up to the line's end: with the
// line end 0x00 the game's message search takes it for a message label.
// The two-byte code it ends, or -1.
int32_t false_message_label(const std::vector<uint8_t>& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone lead byte at the end has no trail byte to look at and is passed over.
    if (!is_lead(text[i]) || i + 1 >= text.size()) continue;
    // Stepping onto the trail byte keeps the walk aligned on characters; the loop then moves past
    // it. A 5C that stands alone is not reached by the test below, so a label written on purpose
    // with a backslash is let through.
    ++i;
    if (text[i] != 0x5c) continue;
    size_t k = i + 1;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    // No digits at all also match. The bytes 83 5C 31 32 return 0x835C, and so do 83 5C alone; 83
    // 5C 31 41 does not match, because 41 is no digit.
    if (k == text.size()) return text[i - 1] << 8 | text[i];
  }
  return -1;
}

std::string hex2(uint32_t v, int digits) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*X", digits, v);
  return b;
}

// ---------------------------------------------------------------- assembler

struct Word {
  // When set, put_word writes 252 and the label number instead of a literal.
  bool ref = false;
  int32_t value = 0;  // the label number, or the literal
};

// Serves one `run`: the lines, spans and marks it gathers are not cleared. It refers to the
// encoder, the common file and the output without owning them, and its lines are views into the
// source, so all of these must outlive it.
class Assembler {
 public:
  Assembler(const SjisEncoder& sjis, const ScriptFile* common, ScriptFile& out)
      : sjis_(sjis), common_(common), out_(out) {
    // A map file is loaded behind the common file, so its positions in the buffer start at the
    // common file's sizes. These differ by language. For the common file itself the pointer is
    // null and both bases stay 0.
    if (common_) {
      base_ja_ = common_->image.ja.size();
      base_en_ = common_->image.en.size();
    }
  }

  void run(std::string_view source) {
    if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    while (!source.empty()) {
      const size_t nl = source.find('\n');
      lines_.push_back(source.substr(0, nl));
      source = nl == std::string_view::npos ? std::string_view{} : source.substr(nl + 1);
    }
    // All names must be known before the first byte is written; this is what allows a reference to
    // a label defined further down.
    define_all();
    for (const Stmt& s : stmts_) emit(s);
    final_checks();
  }

 private:
  struct Stmt {
    size_t first = 0, last = 0;  // line indexes; blocks run to their `end`
  };
  // Holds the sizes of both images just before a source line wrote its first byte. line_at uses it
  // to turn an offset back into a line number.
  struct Span {
    size_t ja = 0, en = 0;
    int line = 0;
  };

  // ------------------------------------------------------ pass 1: the names

  void define_all() {
    for (size_t i = 0; i < lines_.size(); ++i) {
      const std::vector<std::string_view> t = tokens(lines_[i]);
      if (t.empty()) continue;
      const int line = static_cast<int>(i) + 1;
      Stmt s{i, i};
      if (t[0] == "const") {
        if (t.size() != 3) refuse(line, "const takes NAME VALUE");
        // The value is worked out during this pass, so it may use a const defined above it but not
        // one further down. The range lets a 16-bit word be written as signed or unsigned.
        define(t[1], ScriptName{false, ranged(line, number(line, t[2]), -32768, 65535, t[2]), line});
      } else if (t[0] == "label") {
        if (t.size() != 3) refuse(line, "label takes NAME NUMBER");
        define_label(line, t[1], t[2]);
      } else if (t[0] == "slot") {
        if (t.size() != 3 && t.size() != 4) refuse(line, "slot takes NAME NUMBER [VALUE]");
        define_label(line, t[1], t[2]);
      } else if (t[0] == "table") {
        if (t.size() < 4) refuse(line, "table takes NAME NUMBER and at least one reference");
        define_label(line, t[1], t[2]);
      } else if (t[0] == "list") {
        if (t.size() != 4) refuse(line, "list takes NAME NUMBER make|events|messages");
        define_label(line, t[1], t[2]);
        s.last = block_end(i, false);
      } else if (t[0] == "text") {
        if (t.size() != 1 && t.size() != 3) refuse(line, "text takes nothing or NAME NUMBER");
        if (t.size() == 3) define_label(line, t[1], t[2]);
        s.last = block_end(i, true);
      }
      stmts_.push_back(s);
      // Jumps over the inside of a block. Otherwise a line of message text starting with a word
      // such as "label" would define a name.
      i = s.last;
    }
  }

  // The line index of the `end` of the block opened at line index `i`: a
  // list's line whose first word is `end`, a text block's line that is `end`.
  size_t block_end(size_t i, bool text) const {
    for (size_t j = i + 1; j < lines_.size(); ++j) {
      const std::vector<std::string_view> t = tokens(lines_[j]);
      // In a text block the whole trimmed line must be "end", so a sentence that begins with that
      // word stays text. In a list the first word is enough, and emit_list refuses anything behind
      // it.
      if (text ? trim(lines_[j]) == "end" : !t.empty() && t[0] == "end") return j;
    }
    refuse(static_cast<int>(i) + 1, text ? "text without end" : "list without end");
  }

  // Looks in this file first and then in the common file. The order can't change the result, since
  // `define` refuses a name that the common file already has.
  const ScriptName* find(std::string_view name) const {
    if (auto it = out_.symbols.names.find(name); it != out_.symbols.names.end()) return &it->second;
    if (common_) {
      if (auto it = common_->symbols.names.find(name); it != common_->symbols.names.end()) return &it->second;
    }
    return nullptr;
  }

  // Consts and labels share one set of names, so a const and a label can't have the same name
  // either.
  void define(std::string_view name, ScriptName n) {
    if (!identifier(name)) refuse(n.line, "'" + str(name) + "' is not a name (letters, digits, _)");
    if (auto it = out_.symbols.names.find(name); it != out_.symbols.names.end())
      refuse(n.line, str(name) + " is already defined on line " + std::to_string(it->second.line));
    if (common_) {
      if (auto it = common_->symbols.names.find(name); it != common_->symbols.names.end())
        refuse(n.line, str(name) + " is already defined by the common file (scripts/000.txt:" +
                           std::to_string(it->second.line) + ")");
    }
    out_.symbols.names.emplace(str(name), n);
  }

  void define_label(int line, std::string_view name, std::string_view number_tok) {
    const int32_t n = label_number(line, number(line, number_tok), number_tok);
    // 0 means that the number is free, which works because lines are counted from 1. The number is
    // an index here, so label_number has to check its range first.
    if (const int at = out_.symbols.label_line[static_cast<size_t>(n)])
      refuse(line, "label number " + std::to_string(n) + " is already used on line " + std::to_string(at));
    if (common_) {
      if (const int at = common_->symbols.label_line[static_cast<size_t>(n)])
        refuse(line, "label number " + std::to_string(n) +
                         " is already used by the common file (scripts/000.txt:" + std::to_string(at) + ")");
    }
    define(name, ScriptName{true, n, line});
    // Set only after `define` has accepted the name. The entries of the common file are read by
    // the map files, which may not use its numbers again.
    out_.symbols.label_line[static_cast<size_t>(n)] = line;
  }

  // ----------------------------------------------------------------- values

  int32_t label_number(int line, int64_t v, std::string_view tok) const {
    // Tested while the value is still 64 bits wide, so a huge number is refused and doesn't wrap
    // into the valid range.
    if (v > kScriptLabels - 1) refuse(line, "label number " + str(tok) + " is above 199");
    if (v < 0) refuse(line, "label number " + str(tok) + " is below 0");
    return static_cast<int32_t>(v);
  }

  // The token is passed along for the message alone, so that the user sees what was written and
  // not the value it stands for.
  static int32_t ranged(int line, int64_t v, int64_t lo, int64_t hi, std::string_view tok) {
    if (v < lo || v > hi)
      refuse(line,
             "'" + str(tok) + "' is out of range (" + std::to_string(lo) + ".." + std::to_string(hi) + ")");
    return static_cast<int32_t>(v);
  }

  // A number or a const's value.
  int64_t number(int line, std::string_view tok) const {
    if (const auto v = parse_number(tok)) return *v;
    if (!tok.empty() && tok[0] == '@') refuse(line, "a reference (" + str(tok) + ") is not allowed here");
    if (!identifier(tok)) refuse(line, "'" + str(tok) + "' is not a number or a name");
    const ScriptName* n = find(tok);
    if (!n) refuse(line, "unknown name " + str(tok));
    // A label's number is kept out of plain values, so a forgotten @ is reported instead of
    // writing the bare number as a literal.
    if (n->label) refuse(line, str(tok) + " is a label; a reference to it is written @" + str(tok));
    return n->value;
  }

  // The label number of a reference @NAME or @NUMBER.
  int32_t reference(int line, std::string_view tok) const {
    // Expects a token that starts with @, which `operand` has checked.
    const std::string_view name = tok.substr(1);
    if (name.empty()) refuse(line, "@ without a label name or number");
    // A number is checked for its range but not for whether a label has it: @150 is accepted even
    // if no label 150 is defined. A misspelt name, however, is refused.
    if (const auto v = parse_number(name)) return label_number(line, *v, name);
    const ScriptName* n = identifier(name) ? find(name) : nullptr;
    if (!n) refuse(line, "unknown label " + str(name));
    if (!n->label) refuse(line, str(name) + " is a const, not a label");
    return n->value;
  }

  Word operand(std::string_view tok, const OperandDef& op, std::string_view cmd) const {
    const bool ref = !tok.empty() && tok[0] == '@';
    // Comes before the tests of the kind, so a slot can stand in for a literal: `if_eq @count 3
    // @done` compares the value of a slot.
    if (ref) return Word{true, reference(line_, tok)};
    const std::string what = "operand " + str(op.name) + " of " + str(cmd);
    if (op.kind == Opnd::Ref) {
      // Both ways out of this branch refuse. The lookup just gives a clearer message when the name
      // is a label and merely lacks its @.
      const ScriptName* n = identifier(tok) ? find(tok) : nullptr;
      if (n && n->label)
        refuse(line_, what + ": " + str(tok) + " is a label; a reference is written @" + str(tok));
      refuse(line_, what + " must be a reference (@NAME or @NUMBER)");
    }
    if (op.kind == Opnd::Cmp) {
      // The index gives the code: `eq` is 246 + 1 = 247. The codes may also be written as numbers,
      // but not through a const, because parse_number is used here and not `number`.
      for (size_t i = 0; i < std::size(kCmpNames); ++i)
        if (tok == kCmpNames[i]) return Word{false, kCmpFirst + static_cast<int32_t>(i)};
      const auto v = parse_number(tok);
      if (!v || *v < kCmpFirst || *v > kCmpFirst + 5)
        refuse(line_, what + " must be ne, eq, lt, gt, le, ge or 246..251");
      return Word{false, static_cast<int32_t>(*v)};
    }
    return Word{false, ranged(line_, number(line_, tok), -32768, 65535, tok)};
  }

  // ----------------------------------------------------------------- output

  void put_to(std::vector<uint8_t>& v, size_t base, uint8_t b, const char* lang) {
    // Adds one span at the first byte of each line. `put` writes to the Japanese image first, so
    // both sizes are taken before either image has grown by that line.
    if (spans_.empty() || spans_.back().line != line_)
      spans_.push_back(Span{out_.image.ja.size(), out_.image.en.size(), line_});
    // Checked before the byte is stored and with the common file's size counted in; a buffer
    // filled exactly to its limit is still accepted.
    if (base + v.size() + 1 > kScriptBuffer)
      refuse(line_, std::string(common_ ? "the common file and this file pass" : "the file passes") +
                        " the 150,000 bytes the game loads scripts into (" + lang + ")");
    v.push_back(b);
  }
  void put_ja(uint8_t b) { put_to(out_.image.ja, base_ja_, b, "Japanese"); }
  void put_en(uint8_t b) { put_to(out_.image.en, base_en_, b, "English"); }
  void put(uint8_t b) {
    put_ja(b);
    put_en(b);
  }

  void put_word(const Word& w) {
    if (w.ref) {
      // A reference to label 5 becomes the bytes 252 5. The cast loses nothing, since label
      // numbers end at 199.
      put(252);
      put(static_cast<uint8_t>(w.value));
      return;
    }
    // Literals are written low byte first: 300 becomes 2C 01, and -1 becomes FF FF, the same as
    // 65535.
    const auto u = static_cast<uint16_t>(w.value);
    const uint8_t lo = u & 0xff;
    // The game tells a reference from a literal by the first byte of the word. 508 is 0x01FC, so
    // its low byte is 252 and it is refused, while 64512, 0xFC00, has the low byte 0 and passes.
    if (lo >= 252 && lo <= 254)
      refuse(line_, "the literal " + std::to_string(w.value) + " (low byte " + std::to_string(lo) +
                        ") would read as a slot reference; keep the value in a slot");
    put(lo);
    put(static_cast<uint8_t>(u >> 8));
  }

  void marker(std::string_view name) {
    // Needs no null test, since define_all has defined the name of every statement that leads
    // here.
    const int32_t n = find(name)->value;
    // The marker's own offset is noted before it is written, so that check_bytes can tell real
    // markers from accidental ones.
    marks_ja_.push_back(out_.image.ja.size());
    marks_en_.push_back(out_.image.en.size());
    put(scr_cmd::kLabelMarker);
    put(0xfc);
    put(static_cast<uint8_t>(n));
    // Taken after the three marker bytes: this is the address of the data behind the label. Texts
    // of different length move the two images apart, so the larger address counts.
    const size_t ja = base_ja_ + out_.image.ja.size(), en = base_en_ + out_.image.en.size();
    if (std::max(ja, en) >= kScriptAddressLimit)
      refuse(line_, "label " + str(name) + " lies at " + std::to_string(std::max(ja, en)) +
                        " in the loaded scripts, past the 65,535 that lists and slot addresses reach");
  }

  // -------------------------------------------------------------- statements

  void emit(const Stmt& s) {
    // Set before anything can be refused, since the messages and the spans take their line from
    // here.
    line_ = static_cast<int>(s.first) + 1;
    const std::vector<std::string_view> t = tokens(lines_[s.first]);
    const std::string_view kw = t[0];
    if (kw == "const") return;
    if (kw == "label") return marker(t[1]);
    if (kw == "slot") {
      marker(t[1]);
      // Worked out in the second pass, so unlike a label number it may use a const defined further
      // down. A slot without a value starts at 0.
      const int32_t v = t.size() == 4 ? ranged(line_, number(line_, t[3]), -32768, 65535, t[3]) : 0;
      // Written without put_word, because a slot holds plain data: 252, which put_word refuses, is
      // stored as FC 00. check_bytes still refuses 64767, whose bytes are FF FC.
      put(static_cast<uint8_t>(v));
      put(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
      return;
    }
    if (kw == "table") {
      marker(t[1]);
      // Entries begin at the fourth word, behind the name and the number, and each must be a
      // reference.
      for (size_t i = 3; i < t.size(); ++i) put_word(operand(t[i], OperandDef{"entry", Opnd::Ref}, "table"));
      return;
    }
    if (kw == "bytes" || kw == "words") {
      if (t.size() < 2) refuse(line_, str(kw) + " takes at least one value");
      for (size_t i = 1; i < t.size(); ++i) {
        if (kw == "words")
          put_word(operand(t[i], OperandDef{"word", Opnd::Value}, "words"));
        else
          put(static_cast<uint8_t>(ranged(line_, number(line_, t[i]), 0, 255, t[i])));
      }
      return;
    }
    if (kw == "list") return emit_list(s, t);
    if (kw == "text") return emit_text(s, t);
    // Commands are looked up after the statement words, so a new command named like one of those
    // would not be reached.
    for (const CommandDef& c : kCommands)
      if (kw == c.name) return emit_command(c, t);
    if (kw == "end" || kw == "ja:" || kw == "en:") refuse(line_, str(kw) + " outside a list or text block");
    refuse(line_, "unknown statement or command '" + str(kw) + "'");
  }

  void emit_command(const CommandDef& c, const std::vector<std::string_view>& t) {
    size_t n = 0;
    while (n < c.ops.size() && !c.ops[n].name.empty()) ++n;
    std::string takes;
    for (size_t i = 0; i < n; ++i) takes += (i ? " " : "") + str(c.ops[i].name);
    takes = " (" + str(c.name) + (n ? " takes: " + takes : " takes no operands") + ")";
    std::array<std::string_view, 5> given{};
    const auto named = [](std::string_view a) { return a.find('=') != std::string_view::npos; };
    // A single "=" in the line switches to the named form, and then every operand has to be named.
    // The order is free: `if_eq to=@x a=1 b=2` writes the same bytes as `if_eq 1 2 @x`.
    if (std::any_of(t.begin() + 1, t.end(), named)) {
      for (size_t a = 1; a < t.size(); ++a) {
        const size_t eq = t[a].find('=');
        if (eq == std::string_view::npos || eq == 0)
          refuse(line_, "give the operands all by position or all as NAME=VALUE" + takes);
        const std::string_view key = t[a].substr(0, eq);
        size_t i = 0;
        while (i < n && c.ops[i].name != key) ++i;
        if (i == n) refuse(line_, "no operand " + str(key) + takes);
        if (!given[i].empty()) refuse(line_, "operand " + str(key) + " given twice");
        given[i] = t[a].substr(eq + 1);
        // An empty entry in `given` means "not given yet", so an empty value can't be let through
        // here.
        if (given[i].empty()) refuse(line_, "operand " + str(key) + " has no value");
      }
      for (size_t i = 0; i < n; ++i)
        if (given[i].empty()) refuse(line_, "missing operand " + str(c.ops[i].name) + takes);
    } else {
      // The number of words given is the index of the first missing one: `if_eq 1 2` has two, and
      // ops[2] is "to".
      if (t.size() - 1 < n) refuse(line_, "missing operand " + str(c.ops[t.size() - 1].name) + takes);
      if (t.size() - 1 > n) refuse(line_, "extra operand '" + str(t[n + 1]) + "'" + takes);
      for (size_t i = 0; i < n; ++i) given[i] = t[i + 1];
    }
    std::array<Word, 5> words{};
    // The operands are converted in table order, whichever way they were given, and before the
    // command's code is written.
    for (size_t i = 0; i < n; ++i) words[i] = operand(given[i], c.ops[i], c.name);
    put(c.code);
    for (size_t i = 0; i < n; ++i) put_word(words[i]);
  }

  // ------------------------------------------------------- condition lists

  enum class ListKind { Make, Events, Messages };

  void emit_list(const Stmt& s, const std::vector<std::string_view>& t) {
    ListKind kind = ListKind::Make;
    if (t[3] == "events")
      kind = ListKind::Events;
    else if (t[3] == "messages")
      kind = ListKind::Messages;
    else if (t[3] != "make")
      refuse(line_, "a list is make, events or messages, not '" + str(t[3]) + "'");
    marker(t[1]);
    // Kept for the refusal of an empty list, which should name the line that opens it; by then
    // line_ has moved to the `end`.
    const int list_line = line_;
    int entries = 0, chars = 0, warps = 0;
    for (size_t j = s.first + 1; j < s.last; ++j) {
      line_ = static_cast<int>(j) + 1;
      const std::vector<std::string_view> c = tokens(lines_[j]);
      if (c.empty()) continue;
      // What opens an entry depends on the kind of list. `char` in an events list is therefore no
      // header, and emit_code refuses it as unknown.
      const bool header =
          kind == ListKind::Make ? (c[0] == "char" || c[0] == "warp" || c[0] == "other") : c[0] == "entry";
      if (header) {
        ++entries;
        if (c[0] == "char" && ++chars > kMaxCharEntries)
          refuse(line_, "a make list holds at most 115 char entries");
        if (c[0] == "warp" && ++warps > kMaxWarpEntries)
          refuse(line_, "a make list holds at most 100 warp entries");
        emit_entry(kind, c);
      } else {
        // A condition belongs to the entry above it, so there is nothing it could apply to here.
        if (entries == 0) refuse(line_, "'" + str(c[0]) + "' before the list's first entry");
        emit_code(c);
      }
    }
    // The end byte is counted to the line of `end`, and so is a refusal of extra words there.
    line_ = static_cast<int>(s.last) + 1;
    if (tokens(lines_[s.last]).size() != 1) refuse(line_, "end takes nothing");
    // The game reads the first entry of a make or message list before it
    // looks for the list's end: such a list cannot be empty.
    if (entries == 0 && kind != ListKind::Events) {
      line_ = list_line;
      refuse(line_, "a " + str(t[3]) + " list needs at least one entry");
    }
    put(kListEnd);
  }

  void emit_entry(ListKind kind, const std::vector<std::string_view>& c) {
    if (kind == ListKind::Events) {
      if (c.size() != 2) refuse(line_, "an events entry is: entry KIND");
      put(kKindOther);
      put(static_cast<uint8_t>(ranged(line_, number(line_, c[1]), 0, 255, c[1])));
      return;
    }
    if (kind == ListKind::Messages) {
      if (c.size() != 2) refuse(line_, "a messages entry is: entry @LABEL");
      const Word w = operand(c[1], OperandDef{"label", Opnd::Ref}, "entry");
      // An entry for label 7 becomes 230 252 7 0.
      put(kKindOther);
      put_word(w);
      put(0);
      return;
    }
    // Keys that are not given stay 0. `other` writes the kind byte and fifteen zeros.
    std::array<uint8_t, 16> h{};
    if (c[0] == "other") {
      if (c.size() != 1) refuse(line_, "other takes nothing");
      h[0] = kKindOther;
    } else {
      const bool warp = c[0] == "warp";
      h[0] = warp ? kKindOther : kKindChar;
      // Warps and `other` entries have the same kind byte; this byte is what sets even a warp
      // without any keys apart.
      if (warp) h[3] = 0xd0;
      // Sized for the 16 char keys and also used for the 14 warp keys. If the warp table becomes
      // the longer one, this must follow its size.
      std::array<bool, std::size(kCharKeys)> seen{};
      for (size_t a = 1; a < c.size(); ++a) {
        const size_t eq = c[a].find('=');
        const std::string_view key = c[a].substr(0, eq);
        if (eq == std::string_view::npos || eq + 1 == c[a].size())
          refuse(line_, "'" + str(c[a]) + "': the header is written as KEY=VALUE");
        const std::string_view val = c[a].substr(eq + 1);
        const std::span<const HeaderKey> keys =
            warp ? std::span<const HeaderKey>(kWarpKeys) : std::span<const HeaderKey>(kCharKeys);
        size_t k = 0;
        while (k < keys.size() && keys[k].name != key) ++k;
        if (k == keys.size()) refuse(line_, str(c[0]) + " has no key " + str(key));
        if (seen[k]) refuse(line_, "key " + str(key) + " given twice");
        seen[k] = true;
        if (key == "type" || key == "move") {
          const int32_t v = ranged(line_, number(line_, val), 0, 15, val);
          // Replaces one half of the byte and keeps the other, so the order of the two keys
          // doesn't matter: type=2 and move=5 give 0x25.
          h[3] = static_cast<uint8_t>(key == "type" ? (h[3] & 0x0f) | v << 4 : (h[3] & 0xf0) | v);
        } else if (key == "map" && val == "here") {
          // Only a warp gets here, because `map` is not among the char keys and was refused above.
          h[keys[k].at] = static_cast<uint8_t>(kHereMap);
        } else {
          // Negative values are stored as value + 256, so -1 and 255 give the same byte.
          h[keys[k].at] = static_cast<uint8_t>(ranged(line_, number(line_, val), -128, 255, val));
        }
      }
    }
    for (const uint8_t b : h) put(b);
  }

  void emit_code(const std::vector<std::string_view>& c) {
    const auto byte = [&](std::string_view tok) {
      return static_cast<uint8_t>(ranged(line_, number(line_, tok), 0, 255, tok));
    };
    // Inside a list these words are conditions; outside one they are commands of the same name,
    // which emit_command writes.
    if (c[0] == "flag" || c[0] == "var") {
      if (c.size() != 4) refuse(line_, str(c[0]) + " is written: " + str(c[0]) + " NUMBER OP VALUE");
      size_t op = 0;
      while (op < std::size(kCmpSigns) && c[2] != kCmpSigns[op]) ++op;
      if (op == std::size(kCmpSigns)) refuse(line_, "'" + str(c[2]) + "' is not one of == != < > <= >=");
      const uint8_t a = byte(c[1]), v = byte(c[3]);
      // `flag 5 == 1` gives 241 5 1 and `var 5 == 1` gives 247 5 1.
      put(static_cast<uint8_t>((c[0] == "flag" ? kCmpFirst - 6 : kCmpFirst) + static_cast<int32_t>(op)));
      put(a);
      put(v);
      return;
    }
    const ListCodeDef* d = nullptr;
    for (const ListCodeDef& l : kListCodes)
      if (c[0] == l.name) d = &l;
    if (!d) refuse(line_, "unknown list code '" + str(c[0]) + "'");
    const size_t given = c.size() - 1;
    if (given < d->fixed + d->run_min) refuse(line_, "missing operands of " + str(d->name));
    if (given > static_cast<size_t>(d->fixed) + d->run_max) {
      if (d->run_max == 64) refuse(line_, "at most 64 bytes after params");
      // c[0] is the code's name, so this index is the first word too many: in `set_flag 1 2 3` it
      // is c[3].
      refuse(line_, "extra operand '" + str(c[d->fixed + d->run_max + 1]) + "' of " + str(d->name));
    }
    std::vector<uint8_t> bytes;
    // The game reads these by count, so they may use the whole range up to 255; the limit of 230
    // starts with the run.
    for (size_t i = 1; i <= d->fixed; ++i) bytes.push_back(byte(c[i]));
    for (size_t i = 1 + d->fixed; i < c.size(); ++i) {
      int64_t v = number(line_, c[i]);
      // -128 becomes 128 and -27 becomes 229, the highest byte a run can hold. -26 becomes 230 and
      // is refused by the next test.
      if (d->signed_run && v >= -128 && v < 0) v += 256;
      // Has its own message, since such a value fits a byte and the reason is not obvious. Values
      // above 255 or still negative fall to `ranged` below.
      if (v >= kRunLimit && v <= 255)
        refuse(line_, "'" + str(c[i]) + "' in a run of " + str(d->name) +
                          ": bytes of 230 or more end the run (" +
                          (d->signed_run ? "-128..-27 or 0..229" : "0..229") + ")");
      bytes.push_back(static_cast<uint8_t>(ranged(line_, v, 0, kRunLimit - 1, c[i])));
    }
    put(d->code);
    if (d->sub >= 0) put(static_cast<uint8_t>(d->sub));
    for (const uint8_t b : bytes) put(b);
  }

  // ---------------------------------------------------------- message text

  void emit_text(const Stmt& s, const std::vector<std::string_view>& t) {
    // A text without a name gets no marker and simply continues the bytes before it.
    if (t.size() == 3) marker(t[1]);
    // The lines are collected by index first, because how they are written depends on whether the
    // other section exists.
    std::vector<size_t> ja, en, *section = nullptr;
    bool seen_ja = false, seen_en = false;
    for (size_t j = s.first + 1; j < s.last; ++j) {
      line_ = static_cast<int>(j) + 1;
      const std::string_view l = trim(lines_[j]);
      if (l == "ja:" || l == "en:") {
        bool& seen = l == "ja:" ? seen_ja : seen_en;
        if (seen) refuse(line_, "a second " + str(l) + " section");
        seen = true;
        section = l == "ja:" ? &ja : &en;
      } else if (!l.empty()) {
        if (!section) refuse(line_, "text outside a ja: or en: section");
        section->push_back(j);
      }
    }
    if (!seen_ja && !seen_en) {
      line_ = static_cast<int>(s.first) + 1;
      refuse(line_, "a text block needs a ja: or an en: section");
    }
    // With one section given, its lines go to both images, so text that is the same in both
    // languages is written once.
    if (seen_ja != seen_en) {
      for (const size_t j : seen_ja ? ja : en) text_line(j, true, true);
      return;
    }
    // A section that is present but empty counts as given: its image gets no bytes and does not
    // borrow the other language's lines.
    for (const size_t j : ja) text_line(j, true, false);
    for (const size_t j : en) text_line(j, false, true);
  }

  void text_line(size_t j, bool to_ja, bool to_en) {
    line_ = static_cast<int>(j) + 1;
    const std::string_view l = trim(lines_[j]);
    // The cast keeps bytes from 0x80 up, which a signed char holds as negative numbers, from
    // counting as control characters.
    if (std::any_of(l.begin(), l.end(),
                    [](char ch) { return static_cast<uint8_t>(ch) < 0x20 && ch != '\t'; }))
      refuse(line_, "a control character in the text");
    std::vector<uint8_t> bytes;
    std::string why;
    if (!sjis_.encode(l, bytes, why)) refuse(line_, why);
    // Must look at the bytes before the 0 is added, since it takes the end of the vector for the
    // end of the line.
    if (const int32_t code = false_message_label(bytes); code >= 0)
      refuse(line_, "the character " + hex2(static_cast<uint32_t>(code), 4) +
                        " ends in the byte 5C, which with the digits and the line end after it reads as a "
                        "message label; put another character behind it");
    bytes.push_back(0);
    for (const uint8_t b : bytes) {
      if (to_ja) put_ja(b);
      if (to_en) put_en(b);
    }
  }

  // ----------------------------------------------------------- whole file

  int line_at(bool ja, size_t off) const {
    int line = 0;
    // Spans are in the order of writing, with rising offsets. A line that wrote nothing to this
    // image shares its offset with the line after it; going on while the offset is not passed
    // picks the later one, which wrote the byte.
    for (const Span& s : spans_) {
      if ((ja ? s.ja : s.en) > off) break;
      line = s.line;
    }
    return line;
  }

  void final_checks() {
    // Needs the finished images: an accidental marker can span two statements, and whether a label
    // comes last is known only now.
    check_bytes(true, out_.image.ja, marks_ja_, "Japanese");
    check_bytes(false, out_.image.en, marks_en_, "English");
  }

  void check_bytes(bool ja, const std::vector<uint8_t>& v, const std::vector<size_t>& marks,
                   const char* lang) {
    // The game's label scan does not see a marker with nothing behind it.
    if (!marks.empty() && marks.back() + 3 == v.size())
      refuse(line_at(ja, marks.back()),
             "a label at the very end of the file is not found by the game; "
             "put something behind it");
    size_t next_mark = 0;
    for (size_t j = 0; j + 1 < v.size(); ++j) {
      if (next_mark < marks.size() && marks[next_mark] == j) {
        ++next_mark;
        // With the loop's own step this passes the three marker bytes. The label number need not
        // be paired with the byte behind it: it is at most 199 and can't be the FF of another
        // marker.
        j += 2;
        continue;
      }
      // The bytes can come from different statements, such as `bytes 255` followed by a table,
      // whose marker would not match but whose neighbours might. The line reported is that of the
      // FC byte.
      if (v[j] == 0xff && v[j + 1] == 0xfc)
        refuse(line_at(ja, j + 1), std::string("the bytes FF FC at offset ") + std::to_string(j) + " (" +
                                       lang + ") would read as a label marker");
    }
    // The two files lie next to each other in the buffer, so the pair can also form across their
    // border, which neither file's own scan covers.
    if (common_ && !v.empty() && v[0] == 0xfc) {
      const std::vector<uint8_t>& c = ja ? common_->image.ja : common_->image.en;
      if (!c.empty() && c.back() == 0xff)
        refuse(line_at(ja, 0), std::string("the common file's last byte FF and this file's first byte FC (") +
                                   lang + ") would read as a label marker");
    }
  }

  const SjisEncoder& sjis_;
  const ScriptFile* common_;
  ScriptFile& out_;
  size_t base_ja_ = 0, base_en_ = 0;  // where the file lies in the loaded buffer
  std::vector<std::string_view> lines_;
  std::vector<Stmt> stmts_;
  std::vector<Span> spans_;  // where each line's bytes begin
  // Offsets within each image, rising and at least three apart, which lets check_bytes follow them
  // with a single index.
  std::vector<size_t> marks_ja_, marks_en_;
  int line_ = 0;
};

// ------------------------------------------------------------ the folder

bool write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::ostream& log) {
  std::ofstream o(file, std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open needs no test of its own: the stream stays failed, the write does nothing, and
  // this test reports it.
  if (!o) log << "worldbuild: cannot write " << file << "\n";
  return static_cast<bool>(o);
}

// Assembles DIR/NNN.txt and writes its two resources; on a refusal the
// resources of an earlier build are removed, so that nothing stale is left.
bool build_one(const SjisEncoder& sjis, const std::filesystem::path& dir, const std::string& num,
               const ScriptFile* common, ScriptFile& file, const std::filesystem::path& out,
               std::ostream& log) {
  const std::filesystem::path ja = out / ("mstr_" + num + ".bin"), en = out / ("emstr_" + num + ".bin");
  const std::string label = "scripts/" + num + ".txt";
  std::ifstream f(dir / (num + ".txt"), std::ios::binary);
  std::string source{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  ScriptError err;
  bool ok = true;
  // Reading through the buffer iterators leaves the stream's state alone, so this catches a file
  // that could not be opened: its fail bit is set without the end-of-file bit.
  if (!f.good() && !f.eof()) {
    log << "worldbuild: cannot read " << label << "\n";
    ok = false;
  } else if (!assemble_script(sjis, source, common, file, err)) {
    log << "worldbuild: " << label << (err.line > 0 ? ":" + std::to_string(err.line) : std::string()) << ": "
        << err.what << "\n";
    ok = false;
  }
  if (!ok) {
    std::error_code ec;
    // The error code form is used so that a failed removal doesn't throw; the build has already
    // been reported as failed.
    std::filesystem::remove(ja, ec);
    std::filesystem::remove(en, ec);
    return false;
  }
  return write_bytes(ja, file.image.ja, log) && write_bytes(en, file.image.en, log);
}

}  // namespace

// `common` is null for the common file itself and must not be the same object as `out`, which is
// emptied first. After false, `out` may hold part of the output and only `err` is of use.
bool assemble_script(const SjisEncoder& sjis, std::string_view source, const ScriptFile* common,
                     ScriptFile& out, ScriptError& err) {
  out = ScriptFile{};
  try {
    Assembler(sjis, common, out).run(source);
    return true;
  } catch (const Refusal& r) {
    err = ScriptError{r.line, r.what};
    return false;
  }
}

bool build_scripts(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log) {
  namespace fs = std::filesystem;
  try {
    std::error_code ec;
    // A missing folder counts as success, as does one without any NNN.txt: there are simply no
    // scripts to build.
    if (!fs::is_directory(dir, ec)) return true;
    std::vector<std::string> nums;  // the three digits of every NNN.txt
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      // The length is tested before substr, which throws if its start lies past the end of the
      // name.
      if (e.is_regular_file() && name.size() == 7 && name.substr(3) == ".txt" &&
          std::all_of(name.begin(), name.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }))
        nums.push_back(name.substr(0, 3));
    }
    // All names have three digits, so sorting them as text is sorting by number, and 000 comes
    // first if it exists.
    std::sort(nums.begin(), nums.end());
    if (nums.empty()) return true;
    if (nums.front() != "000") {
      log << "worldbuild: scripts/000.txt: missing; the map files are assembled against the common file\n";
      return false;
    }
    std::string table, why;
    SjisEncoder sjis;
    if (!sjis_table_text(table, why) || !sjis.load(table, why)) {
      log << "worldbuild: scripts: " << why << "\n";
      return false;
    }
    ScriptFile common;
    // Stops at once on failure, since the map files need the symbols and sizes of a complete
    // common file.
    if (!build_one(sjis, dir, "000", nullptr, common, out, log)) return false;
    bool ok = true;
    for (size_t i = 1; i < nums.size(); ++i) {
      ScriptFile map;
      // The call stands before `&& ok`, so the remaining files are still built after a failure and
      // one run reports the errors of all of them.
      ok = build_one(sjis, dir, nums[i], &common, map, out, log) && ok;
    }
    return ok;
  } catch (const std::exception& e) {
    log << "worldbuild: scripts: " << e.what() << "\n";
    return false;
  }
}

}  // namespace worldbuild
