// Small pieces the GL renderer's files share: finding a record by handle,
// layer masks, blend modes and the model vertex layout.  Used with the
// window's GL context current.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace game::platform::gl {

// The record of handle `id` (1 the first) in `list`, or nullptr.
template <class V>
auto* find(V& list, int32_t id) {
  return id >= 1 && static_cast<size_t>(id) <= list.size() ? &list[static_cast<size_t>(id) - 1] : nullptr;
}

inline bool sees_layer(uint32_t cull_mask, int layer) {
  return layer >= 0 && layer < 32 && ((cull_mask >> layer) & 1u) != 0;
}

// 0 alpha, 1 additive, 2 subtractive.
void set_blend(int blend);

// The bound vertex array reads model vertices: position, then texture
// coordinates.  Corner colours, when there are any, follow all the vertices
// in the same buffer from `colours_at`; without them the scene's programs
// read the constant white that white_corners() sets.
void model_vertex_layout(size_t colours_at = 0);

// The bound vertex array reads MeshVertex corners: position, texture
// coordinates and colour.
void mesh_vertex_layout();

// A picture's alpha cover: for cells of kCoverCell x kCoverCell texels (rows
// from v = 0), the most alpha (0-255) that a bilinear sample anywhere in the
// cell can take, so the texels round it are counted too.  Made for
// pictures no larger than kCoverMaxSide on a side.
inline constexpr int kCoverCell = 2;
inline constexpr int kCoverMaxSide = 256;
void alpha_cover(const uint8_t* rgba, int w, int h, std::vector<uint8_t>& cover, int& cover_w, int& cover_h);

// Whether every texel of a picture is white, its colour all in its alpha.
bool all_white(const uint8_t* rgba, int w, int h);

// The colour a model corner without its own has.  It is the context's
// value for an attribute no array feeds, so it is set before drawing.
inline void white_corners() {
  glVertexAttrib4f(2, 1, 1, 1, 1);
}

}  // namespace game::platform::gl
