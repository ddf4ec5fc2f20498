// The sample world's picture sheets as the world builder reads them, for the
// tests that check which part stands at a pattern number.
#pragma once

#include <string>

#include "support/test_support.h"
#include "worldbuild/pictures.h"

namespace test {

// Reads content/sample/sheets.txt; on a mistake `why` says where.
inline bool read_sample_sheets(worldbuild::Content& content, std::string& why) {
  worldbuild::ParseError err;
  const std::string text = read_file(std::string(GAME_SOURCE_DIR) + "/content/sample/sheets.txt");
  if (worldbuild::parse_content(text, content, err)) return true;
  why = std::to_string(err.line) + ": " + err.what;
  return false;
}

// The sheet saved under `name`, or none.
inline const worldbuild::Sheet* sheet_of(const worldbuild::Content& c, const std::string& name) {
  for (const auto& s : c.sheets)
    for (const auto& n : s.names)
      if (n == name) return &s;
  return nullptr;
}

}  // namespace test
