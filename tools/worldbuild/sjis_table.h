// The character-code table "sjis" of the sample world: every Shift-JIS code
// (Windows code page 932) with the UTF-16 code unit it stands for.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace worldbuild {

// The table text: one line "CODE<TAB>UNIT" a code, both upper-case hex
// without leading zeros, for the single-byte codes 0x00-0x7F and 0xA1-0xDF
// and the double-byte codes (lead 0x81-0x9F or 0xE0-0xFC, trail 0x40-0x7E or
// 0x80-0xFC, code = lead x 256 + trail) that convert to one code unit of the
// Basic Multilingual Plane.  False, with the reason in `why`, when the
// system's converter has no code page 932.
bool sjis_table_text(std::string& out, std::string& why);

// Writes the table as OUT/sjis.txt; false with the reason on `log`.
bool write_sjis_table(const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
