// Every shared code has one home: the headers in base/codes/ and base/index.h.
// A constant of the same name and value defined anywhere else is a copy that
// can drift from it, and so is another index helper or map cell size.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct SharedName {
  std::string qualified;  // "se::kDecide", without the game:: every header is in
  std::string value;      // the value text, spaces removed
};

// The shared names by their last part; a last part may have several homes
// (se::kDecide and bpha::kDecide).
struct SharedCodes {
  std::multimap<std::string, SharedName> constants;
  std::map<std::string, std::string> functions;  // last part, qualified name
};

std::string squeeze(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\n' && c != '\t' && c != '\r') out += c;
  return out;
}

// The integer a value text stands for, when it is made of literals, shared
// names, parentheses and the operators the headers use.
class Evaluator {
 public:
  Evaluator(const std::string& text, const SharedCodes& codes) : s_(squeeze(text)), codes_(codes) {}

  std::optional<int64_t> value() {
    std::optional<int64_t> v = bit_or();
    if (pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  std::optional<int64_t> bit_or() {
    std::optional<int64_t> v = shift();
    while (v && peek('|')) {
      ++pos_;
      std::optional<int64_t> r = shift();
      v = r ? std::optional<int64_t>(*v | *r) : std::nullopt;
    }
    return v;
  }
  std::optional<int64_t> shift() {
    std::optional<int64_t> v = sum();
    while (v && s_.compare(pos_, 2, "<<") == 0) {
      pos_ += 2;
      std::optional<int64_t> r = sum();
      if (!r || *r < 0 || *r > 62) return std::nullopt;
      v = *v << *r;
    }
    return v;
  }
  std::optional<int64_t> sum() {
    std::optional<int64_t> v = product();
    while (v && (peek('+') || peek('-'))) {
      char op = s_[pos_++];
      std::optional<int64_t> r = product();
      if (!r) return std::nullopt;
      v = op == '+' ? *v + *r : *v - *r;
    }
    return v;
  }
  std::optional<int64_t> product() {
    std::optional<int64_t> v = unary();
    while (v && (peek('*') || peek('/'))) {
      char op = s_[pos_++];
      std::optional<int64_t> r = unary();
      if (!r || (op == '/' && *r == 0)) return std::nullopt;
      v = op == '*' ? *v * *r : *v / *r;
    }
    return v;
  }
  std::optional<int64_t> unary() {
    if (peek('-')) {
      ++pos_;
      std::optional<int64_t> v = unary();
      return v ? std::optional<int64_t>(-*v) : std::nullopt;
    }
    if (peek('(')) {
      ++pos_;
      std::optional<int64_t> v = bit_or();
      if (!peek(')')) return std::nullopt;
      ++pos_;
      return v;
    }
    size_t start = pos_;
    while (pos_ < s_.size() &&
           (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' || s_[pos_] == ':'))
      ++pos_;
    std::string tok = s_.substr(start, pos_ - start);
    if (tok.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(tok[0]))) {
      size_t used = 0;
      int64_t v = std::stoll(tok, &used, 0);
      std::string suffix = tok.substr(used);
      for (char c : suffix)
        if (c != 'u' && c != 'U' && c != 'l' && c != 'L') return std::nullopt;
      return v;
    }
    // A shared name, by its last part; a name with several homes and values
    // is not resolved.
    std::string last = tok.substr(tok.rfind(':') == std::string::npos ? 0 : tok.rfind(':') + 1);
    auto [lo, hi] = codes_.constants.equal_range(last);
    std::optional<int64_t> found;
    for (auto it = lo; it != hi; ++it) {
      std::optional<int64_t> v = Evaluator(it->second.value, codes_).value();
      if (!v || (found && *found != *v)) return std::nullopt;
      found = v;
    }
    return found;
  }
  bool peek(char c) const { return pos_ < s_.size() && s_[pos_] == c; }

  std::string s_;
  const SharedCodes& codes_;
  size_t pos_ = 0;
};

// Whether two value texts are the same value.
bool same_value(const std::string& a, const std::string& b, const SharedCodes& codes) {
  if (squeeze(a) == squeeze(b)) return true;
  std::optional<int64_t> x = Evaluator(a, codes).value(), y = Evaluator(b, codes).value();
  return x && y && *x == *y;
}

struct Definition {
  std::string name;
  std::string value;
  size_t pos;  // offset of the definition in the text
};

bool word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The constants a text defines: `const` or `constexpr`, a type, a name and a
// value after `=` or in braces, to the end of the statement.  With `wanted`,
// only definitions of those names are parsed.
std::vector<Definition> constants_defined(const std::string& code, const SharedCodes* wanted = nullptr) {
  static const std::regex statement(
      R"(^(?:(?:constexpr|const|static|inline)\s+)*[A-Za-z_][\w:<>,\s\*&]*?\b([A-Za-z_]\w*)\s*(?:=(?!=)([\s\S]*)|\{([\s\S]*)\})\s*$)");
  std::vector<Definition> found;
  for (size_t start = code.find("const"); start != std::string::npos; start = code.find("const", start + 5)) {
    if (start > 0 && word_char(code[start - 1])) continue;
    size_t after = start + 5;
    if (code.compare(after, 4, "expr") == 0) after += 4;
    if (after < code.size() && word_char(code[after])) continue;
    size_t end = code.find(';', start);
    if (end == std::string::npos) break;
    std::string stmt = code.substr(start, end - start);
    if (stmt.find('(') != std::string::npos && stmt.find('=') == std::string::npos) continue;  // a function
    if (wanted) {
      // The last word before the first `=` or `{` is the name.
      size_t cut = stmt.find_first_of("={");
      if (cut == std::string::npos) continue;
      size_t e = cut;
      while (e > 0 && !word_char(stmt[e - 1])) --e;
      size_t b = e;
      while (b > 0 && word_char(stmt[b - 1])) --b;
      if (!wanted->constants.count(stmt.substr(b, e - b))) continue;
    }
    std::smatch m;
    if (!std::regex_match(stmt, m, statement)) continue;
    found.push_back({m[1].str(), m[2].matched ? m[2].str() : m[3].str(), start});
  }
  return found;
}

// The names of the constexpr functions a text defines.
std::vector<Definition> functions_defined(const std::string& code) {
  static const std::regex head(R"(^constexpr\s+[\w:<>,\s\*&]*?\b([A-Za-z_]\w*)\s*$)");
  std::vector<Definition> found;
  for (size_t start = code.find("constexpr"); start != std::string::npos;
       start = code.find("constexpr", start + 9)) {
    if ((start > 0 && word_char(code[start - 1])) || word_char(code[start + 9])) continue;
    size_t cut = code.find_first_of("(;={", start);
    if (cut == std::string::npos || code[cut] != '(') continue;
    std::smatch m;
    std::string h = code.substr(start, cut - start);
    if (std::regex_match(h, m, head)) found.push_back({m[1].str(), "", start});
  }
  return found;
}

// The namespace path at each offset of a header's code, without `game`.
std::string namespace_at(const std::string& code, size_t pos) {
  static const std::regex open(R"(\bnamespace\s+([\w:]+)\s*\{)");
  std::vector<std::pair<std::string, int>> stack;  // name, brace depth inside it
  int depth = 0;
  size_t i = 0;
  auto next = std::sregex_iterator(code.begin(), code.end(), open);
  for (; i < pos; ++i) {
    if (next != std::sregex_iterator() && static_cast<size_t>(next->position()) == i) {
      stack.push_back({(*next)[1].str(), depth + 1});
      i = static_cast<size_t>(next->position() + next->length()) - 1;
      ++depth;
      ++next;
      continue;
    }
    if (code[i] == '{') ++depth;
    if (code[i] == '}') {
      if (!stack.empty() && stack.back().second == depth) stack.pop_back();
      --depth;
    }
  }
  std::string ns;
  for (const auto& [name, d] : stack) ns += name + "::";
  if (ns.rfind("game::", 0) == 0) ns = ns.substr(6);
  return ns;
}

void read_header(const std::string& text, SharedCodes& codes) {
  std::string code = test::code_only(text);
  for (const Definition& d : constants_defined(code))
    codes.constants.insert({d.name, {namespace_at(code, d.pos) + d.name, d.value}});
  for (const Definition& d : functions_defined(code))
    codes.functions[d.name] = namespace_at(code, d.pos) + d.name;
}

// One line a copy: the line number, the name found and the shared name.
struct Copy {
  int line;
  std::string what;
};

std::vector<Copy> copies_in(const std::string& text, const SharedCodes& codes) {
  static const std::regex index_helper(
      R"(\b(?:std::)?size_t\s+at\s*\(\s*(?:const\s+)?(?:std::)?(?:u?int(?:8|16|32|64)_t|int|long|short|unsigned)\b)");
  static const std::regex grid_copy(R"(\b(?:constexpr|const)\b[^;=(){}]*\b(kCell|kSlots)\s*(?:=(?!=)|\{))");
  std::string code = test::code_only(text);
  std::vector<Copy> found;
  for (const Definition& d : constants_defined(code, &codes)) {
    auto [lo, hi] = codes.constants.equal_range(d.name);
    for (auto it = lo; it != hi; ++it)
      if (same_value(d.value, it->second.value, codes))
        found.push_back({test::line_of(code, d.pos), d.name + " copies " + it->second.qualified});
  }
  for (const Definition& d : functions_defined(code))
    if (auto f = codes.functions.find(d.name); f != codes.functions.end())
      found.push_back({test::line_of(code, d.pos), d.name + "() copies " + f->second});
  // Another index helper, and a map cell or field slot count under its old
  // name; a line already reported above is not reported twice.
  const auto add = [&](size_t pos, const std::string& what) {
    const int line = test::line_of(code, pos);
    for (const Copy& c : found)
      if (c.line == line) return;
    found.push_back({line, what});
  };
  if (code.find("at") != std::string::npos)
    for (auto it = std::sregex_iterator(code.begin(), code.end(), index_helper); it != std::sregex_iterator();
         ++it)
      add(static_cast<size_t>(it->position()), "at() copies at");
  if (code.find("kCell") != std::string::npos || code.find("kSlots") != std::string::npos)
    for (auto it = std::sregex_iterator(code.begin(), code.end(), grid_copy); it != std::sregex_iterator();
         ++it)
      add(static_cast<size_t>(it->position()),
          (*it)[1].str() + ((*it)[1] == "kCell" ? " copies grid::kCell" : " copies cap::kFieldChars"));
  return found;
}

SharedCodes shared_codes() {
  fs::path base = fs::path(GAME_SOURCE_DIR) / "src" / "base";
  SharedCodes codes;
  for (const auto& e : fs::directory_iterator(base / "codes"))
    if (e.path().extension() == ".h") read_header(test::read_file(e.path()), codes);
  read_header(test::read_file(base / "index.h"), codes);
  return codes;
}

TEST(SharedCodes, CheckerFindsACopyAndIgnoresAUse) {
  SharedCodes codes;
  read_header(
      "namespace game::se {\ninline constexpr int32_t kDecide = 22;\n}\n"
      "namespace game {\nnamespace keys {\ninline constexpr int64_t kDirs = 0x1 | 0x8 | 0x40 | 0x80;\n}\n"
      "constexpr std::size_t at(std::int32_t i) { return i; }\n}\n",
      codes);
  ASSERT_EQ(codes.constants.count("kDecide"), 1u);
  EXPECT_EQ(codes.constants.find("kDecide")->second.qualified, "se::kDecide");
  EXPECT_EQ(codes.constants.find("kDirs")->second.qualified, "keys::kDirs");
  EXPECT_EQ(codes.functions.count("at"), 1u);
  struct Case {
    const char* text;
    bool copy;
  };
  const Case cases[] = {
      {"constexpr int32_t kDecide = 22;", true},
      {"static constexpr int kDecide{22};", true},
      {"namespace {\nconst int16_t kDecide = 0x16;\n}", true},
      {"constexpr int64_t kDirs = 0xC9;", true},
      {"constexpr int64_t kDirs = 1 | 8 | 64 | 128;", true},
      {"size_t at(int32_t i) { return static_cast<size_t>(i); }", true},
      {"static std::size_t at(std::int16_t i) { return i; }", true},
      {"constexpr std::size_t at(int32_t i) { return i < 0 ? 0 : i; }", true},
      {"constexpr int32_t kCell = 64;", true},
      {"constexpr size_t kSlots = 115;", true},
      {"constexpr int32_t kDecide = 2;", false},  // another code that is 2
      {"snd_req_sub(gs, app, se::kDecide, 1);", false},
      {"int32_t s = se::kDecide;", false},
      {"if (x == kDecide) return;", false},
      {"// constexpr int32_t kDecide = 22;", false},
      {"const char* t = \"constexpr int32_t kDecide = 22;\";", false},
      {"const auto& row = tbl[at(i)];", false},
      {"int32_t x = grid::kCell * 2;", false},
      {"EXPECT_EQ(kCell == 60, true);", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!copies_in(c.text, codes).empty(), c.copy) << c.text;
  EXPECT_EQ(copies_in("int a;\nconstexpr int32_t kDecide = 22;", codes).at(0).line, 2);
}

TEST(SharedCodes, EverySharedCodeIsDefinedOnce) {
  SharedCodes codes = shared_codes();
  ASSERT_GT(codes.constants.size(), 100u);
  fs::path root = fs::path(GAME_SOURCE_DIR);
  const std::set<std::string> homes = {"src/base/index.h"};
  int files = 0;
  for (const char* top : {"src", "tests", "bench", "fuzz", "tools"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
      if (!e.is_regular_file()) continue;
      std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
      std::string rel = fs::relative(e.path(), root).generic_string();
      if (homes.count(rel) || rel.rfind("src/base/codes/", 0) == 0) continue;
      ++files;
      for (const Copy& c : copies_in(test::read_file(e.path()), codes))
        ADD_FAILURE() << rel << ":" << c.line << ": " << c.what;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
