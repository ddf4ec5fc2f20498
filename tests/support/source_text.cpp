/*
 * Blanks comments and literals out of source text with a small state machine that looks one
 * character ahead, and turns offsets into line numbers. The result is as long as the input, so an
 * offset found in one fits the other.
 */
#include "support/source_text.h"

#include <algorithm>

namespace test {

std::string code_only(const std::string& s) {
  std::string out = s;
  enum { Code, Line, Block, Str, Chr } st = Code;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i], n = i + 1 < s.size() ? s[i + 1] : '\0';
    switch (st) {
      case Code:
        if (c == '/' && n == '/')
          st = Line;
        else if (c == '/' && n == '*')
          st = Block;
        else if (c == '"')
          st = Str;
        else if (c == '\'')
          st = Chr;
        else
          continue;
        // Quotes are left standing: "ab" becomes two quotes with two spaces between.
        if (st == Line || st == Block) out[i] = ' ';
        continue;
      case Line:
        if (c == '\n')
          st = Code;
        else
          out[i] = ' ';
        continue;
      case Block:
        if (c == '*' && n == '/') {
          out[i] = out[i + 1] = ' ';
          ++i;
          st = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        continue;
      case Str:
      case Chr:
        // The escaped character goes with its backslash, so \" does not end a string.
        if (c == '\\') {
          out[i] = ' ';
          if (i + 1 < s.size()) out[++i] = ' ';
        } else if ((st == Str && c == '"') || (st == Chr && c == '\'')) {
          st = Code;
        } else if (c != '\n') {
          out[i] = ' ';
        }
        continue;
    }
  }
  return out;
}

int line_of(const std::string& text, std::size_t pos) {
  // npos is cut to the text's length and gives the last line's number.
  pos = std::min(pos, text.size());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

}  // namespace test
