// Writing models as binary glTF 2.0, the form the game reads them in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene3d.h"

namespace worldbuild {

// How texture coordinates and corner colours are stored: as floats, or as
// normalized unsigned bytes or shorts (fractions of 255 or 65535), as
// modelling programs often write them.
enum class GlbNumbers : uint8_t { Floats, Bytes, Shorts };

struct GlbOptions {
  GlbNumbers texcoords = GlbNumbers::Floats;
  GlbNumbers colours = GlbNumbers::Floats;
  bool colours_rgb = false;  // corner colours without their alpha
};

// The model as one .glb: a single buffer in the BIN chunk holding the
// vertices, corner colours, indices, key frames and the pictures (PNG or
// JPEG, the mime type told by their first bytes); one mesh per node that has
// primitives; a clip that loops marked by the animation's extras
// {"loop": true}.  read_glb() gives the same data back when the primitives
// are listed node by node, in the order of the nodes that use them (and, for
// numbers stored as fractions, when they are whole fractions).
std::vector<uint8_t> write_glb(const game::platform::ModelData& model, const GlbOptions& options = {});

}  // namespace worldbuild
