// The event-script assembler: turns the readable script sources of
// content/sample/scripts (the syntax is described in content/sample/README.md)
// into the byte code the game loads, one file in two languages.
//
// File 000 is the common file; every other file NNN belongs to map NNN - 1
// and is loaded right behind the common file into one buffer, so it is
// assembled against it: it sees the common file's names, may not reuse its
// label numbers, and is checked as the game loads the two together.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/codes/capacities.h"
#include "sjis_encoder.h"

namespace worldbuild {

inline constexpr int32_t kScriptLabels =
    static_cast<int32_t>(game::cap::kScriptLabels);   // label numbers 0-199
inline constexpr size_t kScriptBuffer = 150000;       // common file + map file, per language
inline constexpr size_t kScriptAddressLimit = 65536;  // every label lies below it

// The bytes of one script file: "mstr_NNN" (Japanese texts) and "emstr_NNN"
// (English texts); they differ only in the message texts.
struct ScriptImage {
  std::vector<uint8_t> ja;
  std::vector<uint8_t> en;
};

// A name a file defines: a number (`const`) or a label number.
struct ScriptName {
  bool label = false;
  int32_t value = 0;
  int line = 0;
};

// What one file defines, for the files assembled against it.
struct ScriptSymbols {
  std::map<std::string, ScriptName, std::less<>> names;
  std::array<int, kScriptLabels> label_line{};  // source line of label n's marker; 0 = not in this file
};

struct ScriptFile {
  ScriptImage image;
  ScriptSymbols symbols;
};

struct ScriptError {
  int line = 0;  // 0: the file as a whole
  std::string what;
};

// Assembles one source.  `common` is null for the common file and the
// assembled common file for a map file.  False with the first refusal in
// `err` (its line in `source`); `out` is then unspecified.
bool assemble_script(const SjisEncoder& sjis, std::string_view source, const ScriptFile* common,
                     ScriptFile& out, ScriptError& err);

// Assembles DIR/000.txt, then every other DIR/NNN.txt against it, and writes
// OUT/mstr_NNN.bin and OUT/emstr_NNN.bin for each file that assembled.
// Refusals go to `log` as "worldbuild: scripts/NNN.txt:LINE: what"; false
// when any file failed.  No folder at all is nothing to do.
bool build_scripts(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
