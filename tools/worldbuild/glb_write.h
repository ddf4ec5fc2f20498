// Writing models as binary glTF 2.0, the form the game reads them in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene3d.h"

namespace worldbuild {

// The model as one .glb: a single buffer in the BIN chunk holding the
// vertices, indices, key frames and the PNG pictures; one mesh per node that
// has primitives; a clip that loops marked by the animation's extras
// {"loop": true}.  read_glb() gives the same data back when the primitives
// are listed node by node, in the order of the nodes that use them.
std::vector<uint8_t> write_glb(const game::platform::ModelData& model);

}  // namespace worldbuild
