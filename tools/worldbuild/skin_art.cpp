/*
 * Paints a monster texture as a grid of cells, one row for each zone and one column for each
 * shade, by queueing drawing steps in a Picture and rendering them at the end. skin_cell() gives
 * texture coordinates in the same grid, so the two must agree on cell size and on the row of each
 * zone. That row is the numeric value of SkinZone, which also matches the index into SkinColours.
 * Variants change only the colours passed in, never the layout.
 */
#include "skin_art.h"

#include <cmath>

#include "op_build.h"

namespace worldbuild {

namespace {

constexpr int kShadeCell = kSkinSize / kSkinShades;  // 32 pixels
// Column 1 shows the given colour unchanged, column 0 a brighter one, columns 2 and 3 darker ones.
constexpr float kShade[kSkinShades] = {1.18f, 1.0f, 0.8f, 0.62f};
// Each name needs a branch in pattern(), except "plain", which draws nothing. A name without a
// branch would pass the check and come out plain.
constexpr const char* kPatterns[] = {"plain", "stripes", "spots", "scales", "fur", "plates", "bands"};

// Hue turned by `deg` degrees, lightness kept roughly.
Rgba turn_hue(Rgba c, float deg) {
  // Rotation about the grey axis of the RGB cube.
  const float a = deg * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  // The three weights of each row add up to 1, so greys stay as they are. At 120 degrees they
  // become 0, 0 and 1, and pure red turns into pure green.
  const float k = (1 - cs) / 3, r3 = std::sqrt(1.0f / 3) * sn;
  const float m00 = cs + k, m01 = k - r3, m02 = k + r3;
  const float r = c.r * m00 + c.g * m01 + c.b * m02;
  const float g = c.r * m02 + c.g * m00 + c.b * m01;
  const float b = c.r * m01 + c.g * m02 + c.b * m00;
  return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f), c.a};
}

// The skin zone's pattern over one cell at (x, y), in `ink`.
void pattern(std::vector<Op>& out, const std::string& p, double x, double y, Rgba ink) {
  const double s = kShadeCell;
  if (p == "stripes") {
    for (int i = 0; i < 4; ++i) {
      const double x0 = x + i * 8 + 1;
      // A slanted stripe: its lower edge lies two pixels to the left of its upper one.
      out.push_back(ops::poly({x0, y, x0 + 4, y, x0 + 2, y + s, x0 - 2, y + s}, ink));
    }
  } else if (p == "spots") {
    const double pts[][3] = {{7, 7, 3.5}, {22, 10, 4.5}, {12, 21, 4}, {26, 25, 3}, {4, 28, 2.5}, {18, 3, 2}};
    for (const auto& d : pts) out.push_back(ops::disc(x + d[0], y + d[1], d[2], ink));
  } else if (p == "scales") {
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 5; ++i) {
        // Odd rows shift by half the step of 8, so the scales overlap like roof tiles.
        const double cx = x + i * 8 + (j % 2) * 4, cy = y + j * 7 + 3;
        out.push_back(ops::wedge(cx, cy, 2.5, 4, 270, 180, ink));
      }
  } else if (p == "fur") {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 5; ++i) {
        const double cx = x + i * 7 + (j % 2) * 3 + 2, cy = y + j * 8 + 2;
        out.push_back(ops::poly({cx, cy, cx + 2, cy, cx + 1.5, cy + 6, cx + 0.5, cy + 6}, ink));
      }
  } else if (p == "plates") {
    for (int i = 0; i < 3; ++i) {
      out.push_back(ops::rect(x, y + 10.5 * i + 9, s, 1.5, ink));
      // The middle upright is moved 4 pixels aside, giving uprights at 5, 19.5 and 26 instead of
      // an even grid.
      out.push_back(ops::rect(x + 10.5 * i + 5 + (i % 2) * 4, y, 1.5, s, ink));
    }
  } else if (p == "bands") {
    out.push_back(ops::rect(x, y + 6, s, 5, ink));
    out.push_back(ops::rect(x, y + 20, s, 5, ink));
  }
}

}  // namespace

bool skin_pattern_known(const std::string& s) {
  for (const char* p : kPatterns)
    if (s == p) return true;
  return false;
}

// `z` is left untouched when the name is unknown.
bool skin_zone_from_name(const std::string& s, SkinZone& z) {
  if (s == "skin")
    z = SkinZone::Skin;
  else if (s == "belly")
    z = SkinZone::Belly;
  else if (s == "dark")
    z = SkinZone::Dark;
  else if (s == "eye")
    z = SkinZone::Eye;
  else
    return false;
  return true;
}

UvRect skin_cell(SkinZone zone, int shade) {
  shade = std::clamp(shade, 0, kSkinShades - 1);
  // Three pixels are trimmed on every side. Belly in shade 1 covers pixels 32 to 64 both ways, so
  // the rectangle runs from 35 to 61, or about 0.273 to 0.477.
  const float cell = 1.0f / kSkinShades, margin = 3.0f / kSkinSize;
  const float u0 = shade * cell, v0 = static_cast<int>(zone) * cell;
  return {u0 + margin, v0 + margin, u0 + cell - margin, v0 + cell - margin};
}

SkinColours skin_variant_colours(const SkinColours& base, int variant) {
  if (variant <= 0) return base;
  // Round the wheel by the golden angle, a little lighter or darker in turn,
  // so that every variant of a family reads apart from its neighbours.
  const float deg = std::fmod(137.5f * variant, 360.0f);
  // Odd variants are darker, even ones lighter. Variant 3 turns by 412.5 - 360 = 52.5 degrees and
  // is darkened.
  const float light = variant % 2 ? 0.88f : 1.12f;
  SkinColours out = base;
  // Index 2, the dark parts, changes hue but keeps its lightness.
  for (int i = 0; i < 3; ++i) out.c[i] = ops::shade(turn_hue(base.c[i], deg), i == 2 ? 1.0f : light);
  // The eyes turn the opposite way, which sets them off from the body.
  out.c[3] = turn_hue(base.c[3], -deg);
  return out;
}

// Only the pattern is taken from `look`; the colours come from the second argument, so a variant
// can be drawn without altering the look.
Image draw_skin(const SkinLook& look, const SkinColours& colours) {
  Picture p;
  p.width = p.height = kSkinSize;
  for (int z = 0; z < kSkinZones; ++z)
    for (int s = 0; s < kSkinShades; ++s) {
      const double x = s * kShadeCell, y = z * kShadeCell;
      const Rgba base = ops::shade(colours.c[z], kShade[s]);
      // The ground of a cell is queued before its marks, and cells go left to right and top to
      // bottom. Shapes reaching over the right or lower edge are therefore followed by the ground
      // of the cell there.
      p.ops.push_back(ops::rect(x, y, kShadeCell, kShadeCell, base));
      if (z == static_cast<int>(SkinZone::Skin)) {
        // The ink is derived from the shaded ground, so the marks darken along with their column.
        pattern(p.ops, look.pattern, x, y, ops::shade(base, 0.72f));
      } else if (z == static_cast<int>(SkinZone::Belly)) {
        p.ops.push_back(ops::rect(x, y + kShadeCell - 6, kShadeCell, 6, ops::shade(base, 0.9f)));
      } else if (z == static_cast<int>(SkinZone::Eye)) {
        // The eye looks out of the middle of the face it is mapped on.
        p.ops.push_back(
            ops::disc(x + kShadeCell / 2.0, y + kShadeCell / 2.0, 7, ops::shade({0.08f, 0.06f, 0.1f, 1}, 1)));
        p.ops.push_back(
            ops::disc(x + kShadeCell / 2.0 - 2.5, y + kShadeCell / 2.0 - 2.5, 2.2, {1, 1, 1, 0.9f}));
      }
    }
  return draw_picture(p);
}

}  // namespace worldbuild
