// Drawn quads read back: the box a request of the draw list spans, and the
// boxes of the quads a flushed layer mesh holds, in logical units.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/game_system.h"
#include "platform/headless/headless.h"

namespace test {

// The corners a quad spans.
struct Box {
  float l, t, r, b;
  float w() const { return r - l; }
  float h() const { return b - t; }
};

// The box of request `i` of the draw list, over the corners it uses.
inline Box request_box(const game::gameSystem& gs, int i) {
  Box bx{1e9f, 1e9f, -1e9f, -1e9f};
  const auto u = static_cast<size_t>(i);
  for (int k = 0; k < gs.req_vcnt[u]; ++k) {
    const auto& p = gs.req_vert[u][static_cast<size_t>(k)];
    bx.l = std::min(bx.l, p.x);
    bx.t = std::min(bx.t, p.y);
    bx.r = std::max(bx.r, p.x);
    bx.b = std::max(bx.b, p.y);
  }
  return bx;
}

// The same box as its top-left corner and size.
struct Extent {
  float l, t, w, h;
};
inline Extent request_extent(const game::gameSystem& gs, int i) {
  const Box b = request_box(gs, i);
  return {b.l, b.t, b.w(), b.h()};
}

// The quads of a flushed mesh, four corners each, in drawing order: their
// boxes and the colour of their first corner.
struct MeshQuad {
  Box box;
  float r, g, b, a;
};
inline std::vector<MeshQuad> mesh_quads(const game::platform::HeadlessRenderer::MeshRec& m) {
  std::vector<MeshQuad> out;
  const auto& v = m.vertices;
  for (size_t q = 0; q + 4 <= v.size(); q += 4) {
    Box bx{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t k = q; k < q + 4; ++k) {
      bx.l = std::min(bx.l, v[k].x);
      bx.t = std::min(bx.t, v[k].y);
      bx.r = std::max(bx.r, v[k].x);
      bx.b = std::max(bx.b, v[k].y);
    }
    out.push_back({bx, v[q].r, v[q].g, v[q].b, v[q].a});
  }
  return out;
}

}  // namespace test
