// The sample world's font: a TrueType file of the build machine copied in as
// the font resource the game loads.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace worldbuild {

// Where the font goes below the resource folder.
inline constexpr const char* kFontResourceFile = "font/ume-tgc5_0.ttf";

// Copies `font` to OUT/font/ume-tgc5_0.ttf; false, with the reason on `log`,
// when the font is missing or is no TrueType or OpenType file.
bool copy_font(const std::filesystem::path& font, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
