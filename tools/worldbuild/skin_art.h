// The monsters' textures, drawn by the builder.  A texture is kSkinSize
// square, four zones in rows from the top (skin, belly, dark parts, eyes),
// each in four shades in columns from the brightest.  A model's meshes map
// each face into the shade its facing catches of the light, so the flat
// colours still read as a solid; the skin zone carries the model's pattern.
// A colour variant recolours the same drawing.
#pragma once

#include <array>
#include <string>

#include "pictures.h"

namespace worldbuild {

inline constexpr int kSkinSize = 128;
inline constexpr int kSkinZones = 4;
inline constexpr int kSkinShades = 4;

enum class SkinZone { Skin, Belly, Dark, Eye };

struct SkinColours {
  std::array<Rgba, 4> c;  // skin, belly, dark, eye
};

struct SkinLook {
  std::string pattern = "plain";  // plain stripes spots scales fur plates bands
  SkinColours colours;
  int line = 0;
};

bool skin_pattern_known(const std::string& s);
bool skin_zone_from_name(const std::string& s, SkinZone& z);

// The texture coordinates (glTF: v from the top) of a zone in a shade, with
// a margin inside so that filtering stays in the cell.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};
UvRect skin_cell(SkinZone zone, int shade);

// The colours of variant `variant`: the given ones, or for variants above 0
// the base colours turned round the colour wheel.
SkinColours skin_variant_colours(const SkinColours& base, int variant);

Image draw_skin(const SkinLook& look, const SkinColours& colours);

}  // namespace worldbuild
