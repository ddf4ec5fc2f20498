// The sample world's picture sheets as the world builder reads them, for the
// tests that check which part stands at a pattern number.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/tables/host_tables.h"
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

// The part that pattern `ptn` of list `set` cuts from sheet `sheet`, checked
// to be the part named `part` with the very rectangle the game's list
// holds; none (with a failure) when it is not.
inline const worldbuild::Part* part_at(const worldbuild::Content& content, const char* sheet_name,
                                       const game::PtnSet& set, int ptn, const char* part) {
  SCOPED_TRACE(std::string(sheet_name) + " pattern " + std::to_string(ptn));
  const worldbuild::Sheet* sheet = sheet_of(content, sheet_name);
  EXPECT_NE(sheet, nullptr);
  const int slot = ptn - set.base;
  const bool inside =
      sheet && slot >= 0 && slot < static_cast<int>(sheet->parts.size()) && slot < set.count();
  EXPECT_TRUE(inside);
  if (!inside) return nullptr;
  const worldbuild::Part& p = sheet->parts[static_cast<size_t>(slot)];
  EXPECT_EQ(p.name, part);
  const auto at = static_cast<size_t>(slot) * 4;
  EXPECT_EQ(set.ptn[at], p.x);
  EXPECT_EQ(set.ptn[at + 1], p.y);
  EXPECT_EQ(set.ptn[at + 2], p.w);
  EXPECT_EQ(set.ptn[at + 3], p.h);
  return &p;
}

}  // namespace test
