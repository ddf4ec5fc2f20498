/*
 * Builds the table by asking the system's iconv about every candidate code in turn and keeping
 * those that give exactly one UTF-16 unit. One converter serves the whole run and is reset before
 * each code, so a refused code cannot affect the next. The finished text is either returned as a
 * string or written out as a file.
 */
#include "sjis_table.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>

namespace worldbuild {

namespace {

// The converter from code page 932 to UTF-16 little-endian, closed with it.
class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-16LE", "CP932")) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The one code unit that `bytes` convert to; false when they do not
  // convert, or not to exactly one unit.
  bool unit(const uint8_t* bytes, size_t n, uint16_t& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every code
    std::array<char, 2> in{};
    std::memcpy(in.data(), bytes, n);
    // Room for four units, so that a code converting to more than one shows up as a longer result
    // and can be refused below.
    std::array<char, 8> buf{};
    char* src = in.data();
    char* dst = buf.data();
    size_t src_left = n, dst_left = buf.size();
    // Input left over counts as a failure too: the bytes must be used up completely.
    if (iconv(cd_, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || src_left != 0)
      return false;
    if (buf.size() - dst_left != 2) return false;
    // The low byte comes first: 42 30 becomes 0x3042.
    out = static_cast<uint16_t>(static_cast<uint8_t>(buf[0]) | static_cast<uint8_t>(buf[1]) << 8);
    // Half of a surrogate pair is not a character by itself.
    return out < 0xd800 || out > 0xdfff;
  }

 private:
  iconv_t cd_;
};

// Code 0x82A0 with unit 0x3042 gives "82A0", a tab, "3042" and a newline, well within the 24
// bytes.
void line(std::string& out, unsigned code, unsigned unit) {
  std::array<char, 24> text{};
  const int n = std::snprintf(text.data(), text.size(), "%X\t%X\n", code, unit);
  out.append(text.data(), static_cast<size_t>(n));
}

}  // namespace

bool sjis_table_text(std::string& out, std::string& why) {
  out.clear();
  Converter conv;
  if (!conv.ok()) {
    why = std::string("the system's iconv has no code page 932 (CP932): ") + std::strerror(errno);
    return false;
  }
  uint16_t unit = 0;
  for (unsigned b = 0; b <= 0xdf; ++b) {
    // 0x81 to 0x9F are lead bytes, handled as pairs in the second loop; 0x80 and 0xA0 are left out
    // as well.
    if (b >= 0x80 && b < 0xa1) continue;
    const auto byte = static_cast<uint8_t>(b);
    if (conv.unit(&byte, 1, unit)) line(out, b, unit);
  }
  for (unsigned lead = 0x81; lead <= 0xfc; ++lead) {
    if (lead > 0x9f && lead < 0xe0) continue;
    for (unsigned trail = 0x40; trail <= 0xfc; ++trail) {
      if (trail == 0x7f) continue;
      const std::array<uint8_t, 2> bytes{static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)};
      if (conv.unit(bytes.data(), 2, unit)) line(out, lead << 8 | trail, unit);
    }
  }
  return true;
}

bool write_sjis_table(const std::filesystem::path& out, std::ostream& log) {
  std::string text, why;
  if (!sjis_table_text(text, why)) {
    log << "worldbuild: " << why << "\n";
    return false;
  }
  const std::filesystem::path file = out / "sjis.txt";
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text;
  // Closing flushes the buffer, so the one test after it catches a failed open, a failed write and
  // a full disk alike.
  f.close();
  if (!f) {
    log << "worldbuild: cannot write " << file.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace worldbuild
