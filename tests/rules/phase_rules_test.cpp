// Phases are named: no game or battle phase is set or compared by a bare
// number, and the game phase changes only through set_phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs `scan` on each line of the code that names a phase word, with its
// 1-based number.
template <class Scan>
void phase_lines(const std::string& code, Scan scan) {
  // The bound is `<=` so that the text after the last newline, or an empty text, still counts as a
  // line; stepping past the final `end` then ends the loop. `n` also counts the lines that are
  // skipped, so it stays the line's place in the text.
  size_t start = 0;
  for (int n = 1; start <= code.size(); ++n) {
    size_t end = code.find('\n', start);
    if (end == std::string::npos) end = code.size();
    const std::string line = code.substr(start, end - start);
    // A cheap test that spares the regexes most lines. A phase variable added to the patterns
    // below must contain one of these words, or its lines never reach `scan`.
    if (line.find("Pha") != std::string::npos || line.find("_pha") != std::string::npos ||
        line.find("set_phase") != std::string::npos)
      scan(line, n);
    start = end + 1;
  }
}

// A phase word set or compared by a number, either way round; a declaration
// with its first value (`int32_t gamPha = 0;`) is not a setting.
std::vector<int> bare_phase_lines(const std::string& text) {
  // Group 1 catches a word standing before the variable, so the loop can tell `int32_t gamPha = 0`
  // from `return gamPha == 3`. The lookaheads keep `<<` and `>>` from reading as comparisons.
  static const std::regex word_then_number(
      R"((\b[A-Za-z_]\w*\s+)?\b(?:gamPha|bk_gamPha|efe_end_next_pha|gamPhaMem|btl_pha)\b\s*(?:==|!=|<=|>=|\+=|-=|<(?!<)|>(?!>)|=)\s*[-+]?\(?\s*\d)");
  // The number may not follow a word character or a dot, so the tail of a name like `x2` does not
  // count. The middle part steps over a member chain such as `gs.app->`.
  static const std::regex number_then_word(
      R"((?:^|[^\w.])\d+\s*(?:==|!=|<=|>=|<|>)\s*(?:[\w\[\]]+(?:\.|->))*(?:gamPha|bk_gamPha|efe_end_next_pha|gamPhaMem|btl_pha)\b)");
  // `[^;]*` runs to the last comma but stays within the statement, so `set_phase(app.gamPha, 13)`
  // is found by its last argument.
  static const std::regex door_by_number(R"(\bset_phase\s*\([^;]*,\s*[-+]?\d+\s*\))");
  static const std::regex type_word(R"(^(?:u?int\d+_t|int|short|long|auto|const|constexpr)\s+$)");
  std::vector<int> lines;
  phase_lines(test::code_only(text), [&](const std::string& line, int n) {
    bool found = false;
    // Every match is looked at, not just the first: in `int32_t gamPha = 0; app.gamPha = 13;` the
    // declaration passes and the setting is still found. The line is listed once, however many
    // hits it has.
    for (auto it = std::sregex_iterator(line.begin(), line.end(), word_then_number);
         it != std::sregex_iterator(); ++it)
      if (!(*it)[1].matched || !std::regex_match((*it)[1].str(), type_word)) found = true;
    found = found || std::regex_search(line, number_then_word) || std::regex_search(line, door_by_number);
    if (found) lines.push_back(n);
  });
  return lines;
}

// The game phase written other than through the door.
std::vector<int> phase_writes(const std::string& text) {
  // The `\b` leaves out `bk_gamPha`, since `_` is a word character, and `gamPhaMem` fails for want
  // of an operator after `gamPha`. `=(?!=)` lets `==` through as a read.
  static const std::regex write(R"((\b[A-Za-z_]\w*\s+)?\bgamPha\s*(?:=(?!=)|\+=|-=|\+\+|--))");
  // A prefix step has its operator before the member chain, as in `++app.gamPha`, so it needs its
  // own pattern.
  static const std::regex before(R"((?:\+\+|--)\s*(?:[\w\[\]]+(?:\.|->))*gamPha\b)");
  static const std::regex type_word(R"(^(?:u?int\d+_t|int|short|long|auto)\s+$)");
  std::vector<int> lines;
  phase_lines(test::code_only(text), [&](const std::string& line, int n) {
    bool found = std::regex_search(line, before);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), write); it != std::sregex_iterator(); ++it)
      if (!(*it)[1].matched || !std::regex_match((*it)[1].str(), type_word)) found = true;
    if (found) lines.push_back(n);
  });
  return lines;
}

TEST(PhaseRules, CheckerSeesWhatItMust) {
  struct Case {
    const char* text;
    bool bare;
    bool write;
  };
  const Case cases[] = {
      {"app.gamPha = 13;", true, true},
      {"if (app.gamPha == 34) return;", true, false},
      {"if (gs.app->gamPha != 7) return;", true, false},
      {"while (app.btl_pha <= 5) {}", true, false},
      {"app.btl_pha=16;", true, false},
      {"app.bk_gamPha = 0;", true, false},
      {"app.gamPhaMem = 41;", true, false},
      {"app.efe_end_next_pha = -1;", true, false},
      {"if (13 == app.gamPha) {}", true, false},
      {"set_phase(app.gamPha, 13);", true, false},
      {"app.gamPha = pha::kField;", false, true},
      {"++app.gamPha;", false, true},
      {"app.gamPha += 1;", true, true},  // a step by a number
      {"set_phase(app.gamPha, pha::kField);", false, false},
      {"if (app.gamPha == pha::kBattle) {}", false, false},
      {"app.btl_pha = bpha::kExit;", false, false},
      {"int32_t gamPha = 0;", false, false},
      {"int16_t efe_end_next_pha = 0;", false, false},
      {"app.kepp_btl_pha = app.btl_pha;", false, false},
      {"// app.gamPha = 13;", false, false},
      {"const char* s = \"gamPha == 13\";", false, false},
      {"if (app.gamPha == pha::kField && x == 13) {}", false, false},
      {"int v = a[app.btl_pha] << 2;", false, false},
  };
  for (const Case& c : cases) {
    // The two checkers are judged separately: `app.gamPha = 13` breaks both rules, `app.gamPha =
    // pha::kField` only the second.
    EXPECT_EQ(!bare_phase_lines(c.text).empty(), c.bare) << c.text;
    EXPECT_EQ(!phase_writes(c.text).empty(), c.write) << c.text;
  }
  // The empty second line must be counted for the answer to be 3.
  EXPECT_EQ(bare_phase_lines("int a;\n\nif (app.btl_pha == 2) {}").at(0), 3);
}

TEST(PhaseRules, GameCodeNamesEveryPhaseAndUsesTheDoor) {
  fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  // Stops here if the folder is missing, as the directory iterator below would throw.
  ASSERT_TRUE(fs::is_directory(src));
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::string rel = "src/" + fs::relative(e.path(), src).generic_string();
    ++files;
    // These are the words `phase_lines` looks for, tried on the raw text to skip whole files
    // early. The two lists must change together.
    std::string text = test::read_file(e.path());
    if (text.find("Pha") == std::string::npos && text.find("_pha") == std::string::npos &&
        text.find("set_phase") == std::string::npos)
      continue;
    // ADD_FAILURE does not end the test, so one run reports every finding in every file.
    for (int line : bare_phase_lines(text))
      ADD_FAILURE() << rel << ":" << line << ": a phase by a bare number";
    for (int line : phase_writes(text))
      ADD_FAILURE() << rel << ":" << line << ": gamPha written outside set_phase";
  }
  // Without this, a walk that matched no source file would pass.
  EXPECT_GT(files, 0);
}

}  // namespace
