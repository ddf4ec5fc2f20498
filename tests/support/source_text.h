// Reading the game's own source text in the rules tests.
#pragma once

#include <cstddef>
#include <string>

namespace test {

// The text with comments, string and character literals blanked out to
// spaces; line breaks are kept, so offsets and line numbers stay true.
std::string code_only(const std::string& s);

// The 1-based line number of offset `pos` in `text`.
int line_of(const std::string& text, std::size_t pos);

}  // namespace test
