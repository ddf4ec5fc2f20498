// Pictures drawn by the world builder from a small text description
// (content/sample/pictures.txt explains the format).
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace worldbuild {

// A colour with straight (not premultiplied) channels from 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

enum class OpKind {
  Fill,
  VGradient,
  HGradient,
  Rect,
  RoundRect,
  Disc,
  Ring,
  Glow,
  Poly,
  Hills,
  Wedge,
  Arrow,
  Stars,
  Noise,
};

// One drawing step: its numbers and colours in the order they were written.
struct Op {
  OpKind kind = OpKind::Fill;
  std::vector<double> n;
  std::vector<Rgba> c;
  int line = 0;
};

struct Picture {
  std::vector<std::string> names;  // every resource this drawing is saved as
  int width = 0, height = 0;
  std::vector<Op> ops;
  int line = 0;
};

struct ParseError {
  int line = 0;
  std::string what;
};

// Reads the whole description; false with the first mistake in `error`.
bool parse_pictures(std::string_view text, std::vector<Picture>& out, ParseError& error);

// 8-bit straight RGBA, rows from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Image draw_picture(const Picture& p);

// Parses `file` and writes every picture as OUT/<name>.png. Mistakes are
// reported on `log` as "worldbuild: pictures.txt:LINE: what".
bool build_pictures(const std::filesystem::path& file, const std::filesystem::path& out, std::ostream& log);

}  // namespace worldbuild
