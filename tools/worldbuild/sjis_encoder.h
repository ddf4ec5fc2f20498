// Text into the Shift-JIS of the event scripts, through the very code table
// the game decodes them with (the "sjis" table text of sjis_table.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace worldbuild {

class SjisEncoder {
 public:
  // Reads the table text (lines "CODE<TAB>UNIT", hex) and keeps, for every
  // UTF-16 unit, the lowest code the game reads back as that unit.  Codes
  // the game's decoder would split differently (a lone byte it takes for a
  // lead, a pair without a lead) and the code 0 (the line end) are left out.
  // False with the reason in `why` when a line is malformed.
  bool load(std::string_view table_text, std::string& why);

  // The code of `unit`, -1 when the table has none.
  int32_t code_of(char16_t unit) const;

  // Appends the Shift-JIS of the UTF-8 text `utf8` to `out` (a double-byte
  // code lead byte first); false with what is wrong in `why` when the text
  // is not UTF-8 or holds a character the table cannot write.
  bool encode(std::string_view utf8, std::vector<uint8_t>& out, std::string& why) const;

 private:
  std::unordered_map<char16_t, uint16_t> codes_;
};

}  // namespace worldbuild
