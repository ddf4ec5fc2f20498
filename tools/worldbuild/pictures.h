// Pictures and sheets drawn by the world builder from a small text
// description (content/sample/README.md explains the format).  A sheet is a
// picture cut into named rectangles, the patterns of an image set; the
// builder also writes the game's rectangle lists from the sheets.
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

// What a shape is filled with: one colour, or a ramp from `top` to
// `bottom` over the shape's own height or, when `fixed`, over rows y0-y1.
struct Paint {
  Rgba top, bottom;
  bool ramp = false;
  bool fixed = false;
  double y0 = 0, y1 = 0;
};

enum class OpKind {
  Fill,
  VGradient,
  HGradient,
  Rect,
  RoundRect,
  Disc,
  Ellipse,
  Ring,
  Glow,
  Poly,
  Hills,
  Wedge,
  Arrow,
  Stars,
  Noise,
  Offset,
  Mirror,
  Text,
  TextEdge,
  Outline,
};

// One drawing step: its numbers, colours and text in the order they were
// written.
struct Op {
  OpKind kind = OpKind::Fill;
  std::vector<double> n;
  std::vector<Paint> c;
  std::string s;
  int line = 0;
};

struct Picture {
  std::vector<std::string> names;  // every resource this drawing is saved as
  int width = 0, height = 0;
  std::vector<Op> ops;
  int line = 0;
};

// One named rectangle of a sheet, drawn in its own coordinates and kept
// inside its bounds.
struct Part {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<Op> ops;
  int line = 0;
  // A view: a rectangle over what the sheet draws there, which may lie over
  // other rectangles (several crops of one drawing).
  bool view = false;
};

// A picture whose parts, in order, are the rectangles of the list `list`.
struct Sheet {
  std::string list;
  std::vector<std::string> names;
  int width = 0, height = 0;
  std::vector<Op> ops;  // drawn first, under the parts
  std::vector<Part> parts;
  int line = 0;
};

struct Content {
  std::vector<Picture> pictures;
  std::vector<Sheet> sheets;
};

struct ParseError {
  int line = 0;
  std::string what;
  std::string file;  // the included file the mistake is in, "" for the text itself
};

// Reads a whole description; false with the first mistake in `error`.  It
// can include no other files (build_pictures reads those).
bool parse_content(std::string_view text, Content& out, ParseError& error);
// The same, keeping the pictures only.
bool parse_pictures(std::string_view text, std::vector<Picture>& out, ParseError& error);

// 8-bit straight RGBA, rows from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Image draw_picture(const Picture& p);
Image draw_sheet(const Sheet& s);

// Width in pixels of `text` written by a text step with cells `cell_w`
// wide; false when it holds a character the builder cannot draw.
bool text_width(std::string_view text, double cell_w, double& width, std::string& why);

// The C++ source of the rectangle lists of `sheets` (one list a list name,
// in order of first use), naming `source` as where it comes from.
std::string pattern_rects_source(const std::vector<Sheet>& sheets, std::string_view source);

// Parses `file`, with the files beside it that it includes, and writes
// every picture and sheet as OUT/<name>.png.  Mistakes are reported on `log`
// as "worldbuild: FILE:LINE: what".
bool build_pictures(const std::filesystem::path& file, const std::filesystem::path& out, std::ostream& log);
// Parses `files`, one after the other, and writes the rectangle lists of
// their sheets to `cpp`, naming them as `source`.
bool build_pattern_rects(const std::vector<std::filesystem::path>& files, std::string_view source,
                         const std::filesystem::path& cpp, std::ostream& log);

}  // namespace worldbuild
