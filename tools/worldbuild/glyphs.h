// The builder's own block letters: capitals, digits, signs, katakana and a
// few hiragana on a grid of cells seven rows high, for the labels and numbers
// of sheets.
#pragma once

#include <string>
#include <string_view>

namespace worldbuild {

inline constexpr int kGlyphRows = 7;

// One character as rows of '#' (a filled cell) and '.', all `width` wide.
struct Glyph {
  int width = 0;
  const char* rows[kGlyphRows] = {};
};

// A character of a text: its glyph, drawn smaller (a small kana) and with a
// voicing mark at its top right (1 two ticks, 2 a small ring).
struct GlyphUse {
  const Glyph* glyph = nullptr;
  bool small = false;
  int mark = 0;
};

// Reads the character of `text` at `at` and moves past it; '_' is a space.
// False, with the reason, for a character there is no glyph for.
bool next_glyph(std::string_view text, size_t& at, GlyphUse& out, std::string& why);
// The cells a character takes, its gap to the next one included.
double glyph_advance(const GlyphUse& g);

}  // namespace worldbuild
