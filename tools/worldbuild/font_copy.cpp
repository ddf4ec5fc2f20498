/*
 * Checks that the chosen font exists and begins with a known font signature, then copies it to its
 * fixed place under the output folder. Each failure logs its reason and returns false, and the
 * checks come before anything is written.
 */
#include "font_copy.h"

#include <array>
#include <fstream>
#include <ostream>
#include <system_error>

namespace worldbuild {

namespace fs = std::filesystem;

namespace {

// The first four bytes of a TrueType, OpenType or collection file.
bool looks_like_font(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::array<char, 4> tag{};
  // A file shorter than four bytes fails the read and counts as no font.
  if (!in.read(tag.data(), tag.size())) return false;
  const std::string t(tag.data(), tag.size());
  // The explicit length is needed because this tag starts with a zero byte, where a plain C string
  // would end.
  return t == std::string("\0\1\0\0", 4) || t == "OTTO" || t == "true" || t == "ttcf";
}

}  // namespace

bool copy_font(const fs::path& font, const fs::path& out, std::ostream& log) {
  std::error_code ec;
  if (font.empty()) {
    log << "worldbuild: no font given; pass --font FILE (ume-tgc5.ttf of the package fonts-horai-umefont)\n";
    return false;
  }
  if (!fs::is_regular_file(font, ec)) {
    log << "worldbuild: font not found: " << font.string()
        << " (install fonts-horai-umefont or pass --font FILE)\n";
    return false;
  }
  if (!looks_like_font(font)) {
    log << "worldbuild: not a TrueType or OpenType font: " << font.string() << "\n";
    return false;
  }
  const fs::path dst = out / kFontResourceFile;
  // The error code is not looked at here: copy_file sets it anew, and a folder that could not be
  // made shows up as a failed copy.
  fs::create_directories(dst.parent_path(), ec);
  fs::copy_file(font, dst, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    log << "worldbuild: cannot copy the font to " << dst.string() << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

}  // namespace worldbuild
