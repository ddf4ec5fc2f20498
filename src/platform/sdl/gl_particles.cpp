// The live particles: squares facing the camera that glow over what is
// drawn.  They add their light (additive blend) and leave the depth alone,
// so what a pixel shows is the same sum in whatever order they come: they go
// in batches, one draw call for all the particles of one picture, their
// colour and picture with the corners.  Of each square only the part whose
// picture can show is drawn, and of a picture white all over only the
// alpha is read: on the software renderer the pixels covered are most of a
// heavy frame's cost.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_shared.h"

namespace game::platform {

namespace {

using Mat4 = std::array<float, 16>;
using gl::ShowingCells;
using ShowingCellsCache = std::vector<gl::KeptShowingCells>;

// The corners of a square from its top left, clockwise on the display.
constexpr float kCornerUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // glTF v: from the top

// A part of a square: the fractions of its width from the left and of its
// height from the bottom where it starts and ends.
enum Part { kLeft, kRight, kBottom, kTop };
using Fractions = std::array<float, 4>;
constexpr Fractions kWhole{0, 1, 0, 1};

// The cells of a picture's alpha cover, from (cx0, cy0) to (cx1, cy1), that
// a particle of alpha `a` can show: a fragment whose alpha (the picture's
// times the colour's) is under 0.01 is discarded, so a cell whose most
// alpha cannot reach that is left out.  Gives the rectangle round those
// that can, found from each side inwards; false when none can.
bool showing_cells(const std::vector<uint8_t>& cover, int cover_w, int cx0, int cx1, int cy0, int cy1,
                   float a, ShowingCells& out) {
  // A NaN alpha is never discarded; the margin under 2.55 takes up the
  // sampler's rounding.
  constexpr float kLeast = 2.5f;  // of 255, the picture's alpha times the colour's
  auto shows = [&](int cx, int cy) {
    return !(static_cast<float>(
                 cover[static_cast<size_t>(cy) * static_cast<size_t>(cover_w) + static_cast<size_t>(cx)]) *
                 a <
             kLeast);
  };
  auto column_shows = [&](int cx, int from, int to) {
    for (int cy = from; cy <= to; ++cy) {
      if (shows(cx, cy)) return true;
    }
    return false;
  };
  auto row_shows = [&](int cy, int from, int to) {
    for (int cx = from; cx <= to; ++cx) {
      if (shows(cx, cy)) return true;
    }
    return false;
  };
  int lx = cx0;
  while (lx <= cx1 && !column_shows(lx, cy0, cy1)) ++lx;
  if (lx > cx1) return false;
  int hx = cx1;
  while (hx > lx && !column_shows(hx, cy0, cy1)) --hx;
  int ly = cy0;
  while (!row_shows(ly, lx, hx)) ++ly;
  int hy = cy1;
  while (hy > ly && !row_shows(hy, lx, hx)) --hy;
  out = {lx, hx, ly, hy};
  return true;
}

// showing_cells() through the kept answers: most particles show one of a
// few windows of their picture.  The alpha is taken a step of 1/256 up, so
// that the answer holds for every alpha of its step: it may keep a cell
// more, never one less.
bool kept_showing_cells(ShowingCellsCache& kept, TextureId texture, const std::vector<uint8_t>& cover,
                        int cover_w, int cx0, int cx1, int cy0, int cy1, float a, ShowingCells& out) {
  constexpr float kSteps = 256;
  // Keys hold 20 bits of texture, 7 of each cell and 11 of the step.
  static_assert(gl::kCoverMaxSide / gl::kCoverCell <= 128, "a cell's place takes 7 bits");
  if (!(a >= 0 && a <= 4) || texture < 1 || texture >= (1 << 20)) {
    return showing_cells(cover, cover_w, cx0, cx1, cy0, cy1, a, out);
  }
  const auto step = static_cast<uint64_t>(std::ceil(a * kSteps));
  const uint64_t key = (static_cast<uint64_t>(texture) << 39) | (static_cast<uint64_t>(cx0) << 32) |
                       (static_cast<uint64_t>(cx1) << 25) | (static_cast<uint64_t>(cy0) << 18) |
                       (static_cast<uint64_t>(cy1) << 11) | step;
  if (kept.empty()) kept.resize(size_t{1} << gl::kShowingCellsBits);
  gl::KeptShowingCells& slot = kept[(key * 0x9E3779B97F4A7C15ull) >> (64 - gl::kShowingCellsBits)];
  if (slot.key != key) {
    slot.key = key;
    slot.shows =
        showing_cells(cover, cover_w, cx0, cx1, cy0, cy1, static_cast<float>(step) / kSteps, slot.cells);
  }
  out = slot.cells;
  return slot.shows;
}

// The part of a particle's square that can show, from its picture's alpha
// cover; false when no part can.  Only the rectangle round the cells that
// can show is drawn, with the same picture on it, and the frame is the same
// to within the rounding of the texture coordinates across the smaller
// square.  Past the picture's edges its edge texels repeat (the particles'
// pictures clamp); a picture shown mirrored is drawn whole.
bool showing_part(ShowingCellsCache& kept, TextureId texture, const std::vector<uint8_t>& cover, int cover_w,
                  int cover_h, int tex_w, int tex_h, const ParticleQuad& pq, Fractions& part) {
  part = kWhole;
  if (cover.empty()) return true;
  const float s0 = pq.uv_offset[0], s1 = pq.uv_offset[0] + pq.uv_scale[0];
  const float t0 = pq.uv_offset[1], t1 = pq.uv_offset[1] + pq.uv_scale[1];
  constexpr float kFar = 64;  // windows further out than this are drawn whole
  for (float v : {s0, s1, t0, t1}) {
    if (!std::isfinite(v) || v < -kFar || v > kFar) return true;
  }
  if (!(s0 < s1 && t0 < t1)) return true;
  // The window in texels, and the cells under it (those of the edges for
  // what lies past them).
  const float x0 = s0 * static_cast<float>(tex_w), x1 = s1 * static_cast<float>(tex_w);
  const float y0 = t0 * static_cast<float>(tex_h), y1 = t1 * static_cast<float>(tex_h);
  const auto cell = static_cast<float>(gl::kCoverCell);
  auto cell_of = [cell](float texels, int cells) {
    return std::clamp(static_cast<int>(std::floor(texels / cell)), 0, cells - 1);
  };
  ShowingCells c;
  if (!kept_showing_cells(kept, texture, cover, cover_w, cell_of(x0, cover_w), cell_of(x1, cover_w),
                          cell_of(y0, cover_h), cell_of(y1, cover_h), pq.colour.a, c)) {
    return false;
  }
  // The kept cells' rectangle within the window, as fractions of it; an
  // edge cell kept keeps all that lies past it.
  const float kx0 = c.lx == 0 ? x0 : std::max(x0, static_cast<float>(c.lx) * cell);
  const float kx1 = c.hx == cover_w - 1 ? x1 : std::min(x1, static_cast<float>(c.hx + 1) * cell);
  const float ky0 = c.ly == 0 ? y0 : std::max(y0, static_cast<float>(c.ly) * cell);
  const float ky1 = c.hy == cover_h - 1 ? y1 : std::min(y1, static_cast<float>(c.hy + 1) * cell);
  if (kx0 > x0) part[kLeft] = (kx0 - x0) / (x1 - x0);
  if (kx1 < x1) part[kRight] = (kx1 - x0) / (x1 - x0);
  if (ky0 > y0) part[kBottom] = (ky0 - y0) / (y1 - y0);
  if (ky1 < y1) part[kTop] = (ky1 - y0) / (y1 - y0);
  return part[kLeft] < part[kRight] && part[kBottom] < part[kTop];
}

// The corners of part `f` of a particle's square from its top left,
// clockwise on the display.
void part_corners(const ParticleQuad& pq, glm::vec3 right, glm::vec3 up, const Fractions& f,
                  glm::vec3 (&out)[4]) {
  const glm::vec3 c(pq.position.x, pq.position.y, pq.position.z);
  const float h = pq.size * 0.5f;
  const float l = h * (2 * f[kLeft] - 1), r = h * (2 * f[kRight] - 1);
  const float b = h * (2 * f[kBottom] - 1), t = h * (2 * f[kTop] - 1);
  out[0] = c + right * l + up * t;
  out[1] = c + right * r + up * t;
  out[2] = c + right * r + up * b;
  out[3] = c + right * l + up * b;
}

// Binds a set of per-frame particle buffers for an upload, making them and
// their vertex layout (`layout`) on first use.
template <class Buffers, class Layout>
void bind_particle_buffers(Buffers& b, Layout layout) {
  if (!b.vao) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    layout();
  }
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
}

// The index buffer holds two triangles a square for at least `quads`
// squares; it grows by doubling, so it goes up again only when the most
// squares of a frame are more than ever before.
void hold_quads(std::vector<uint32_t>& indices, size_t& held, size_t quads, int64_t& uploaded) {
  if (quads <= held) return;
  held = std::max(quads, held * 2);
  indices.clear();
  for (size_t q = 0; q < held; ++q) {
    const auto base = static_cast<uint32_t>(q * 4);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  uploaded += static_cast<int64_t>(indices.size() * sizeof(uint32_t));
}

// The state both ways of drawing particles draw in.
void particle_state() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);  // particles glow over each other in any order
  glDisable(GL_CULL_FACE);
  gl::set_blend(1);
}

void end_particle_state() {
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace

void gl::alpha_cover(const uint8_t* rgba, int w, int h, std::vector<uint8_t>& cover, int& cover_w,
                     int& cover_h) {
  cover_w = (w + kCoverCell - 1) / kCoverCell;
  cover_h = (h + kCoverCell - 1) / kCoverCell;
  cover.assign(static_cast<size_t>(cover_w) * static_cast<size_t>(cover_h), 0);
  if (!rgba) return;
  // A sample at a point of a cell blends texels at most one beyond it.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t a =
          rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3];
      if (a == 0) continue;
      const int cx0 = std::max(0, (x - 1) / kCoverCell), cx1 = std::min(cover_w - 1, (x + 1) / kCoverCell);
      const int cy0 = std::max(0, (y - 1) / kCoverCell), cy1 = std::min(cover_h - 1, (y + 1) / kCoverCell);
      for (int cy = cy0; cy <= cy1; ++cy) {
        for (int cx = cx0; cx <= cx1; ++cx) {
          uint8_t& m =
              cover[static_cast<size_t>(cy) * static_cast<size_t>(cover_w) + static_cast<size_t>(cx)];
          m = std::max(m, a);
        }
      }
    }
  }
}

bool gl::all_white(const uint8_t* rgba, int w, int h) {
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  for (size_t i = 0; i < n; ++i) {
    if (rgba[i * 4] != 255 || rgba[i * 4 + 1] != 255 || rgba[i * 4 + 2] != 255) return false;
  }
  return true;
}

void GlRenderer::draw_particles(uint32_t cull_mask, const Mat4& view_proj, glm::vec3 right, glm::vec3 up) {
  if (particle_quads_.empty()) return;
  if (particles_one_by_one_) {
    draw_particles_one_by_one(cull_mask, view_proj, right, up);
    return;
  }
  // The batches, in the order their pictures first show; a particle whose
  // picture has gone is not drawn.
  particle_runs_.clear();
  particle_run_of_quad_.assign(particle_quads_.size(), -1);
  particle_part_.resize(particle_quads_.size());
  particle_run_of_texture_.assign(textures_.size() + 1, -1);
  for (size_t i = 0; i < particle_quads_.size(); ++i) {
    const ParticleQuad& pq = particle_quads_[i];
    if (pq.layer == kSceneHiddenLayer || !gl::sees_layer(cull_mask, pq.layer)) continue;
    unsigned name = 0;
    int program = kParticlePlain;
    Fractions& part = particle_part_[i];
    part = kWhole;
    if (pq.texture != 0) {
      const Texture* tex = gl::find(textures_, pq.texture);
      if (!tex || !tex->name) continue;
      name = tex->name;
      program = tex->white ? kParticleWhite : kParticleTextured;
      if (!showing_part(showing_cells_, pq.texture, tex->cover, tex->cover_w, tex->cover_h, tex->w, tex->h,
                        pq, part)) {
        continue;
      }
    } else if (pq.colour.a * 255 < 2.5f) {
      continue;  // every fragment of it is discarded
    }
    int& run = particle_run_of_texture_[static_cast<size_t>(pq.texture)];
    if (run < 0) {
      run = static_cast<int>(particle_runs_.size());
      particle_runs_.push_back({pq.texture, name, program, 0, 0});
    }
    ++particle_runs_[static_cast<size_t>(run)].count;
    particle_run_of_quad_[i] = run;
  }
  if (particle_runs_.empty()) return;
  if (!program(kParticlePlain) || !program(kParticleTextured) || !program(kParticleWhite)) return;

  // Each batch's squares one after another; `first` counts up as they are
  // written and is set back after.
  uint32_t squares = 0;
  for (ParticleRun& r : particle_runs_) {
    r.first = squares;
    squares += r.count;
  }
  particle_vertices_.resize(size_t{squares} * 4);
  for (size_t i = 0; i < particle_quads_.size(); ++i) {
    if (particle_run_of_quad_[i] < 0) continue;
    const ParticleQuad& pq = particle_quads_[i];
    ParticleRun& r = particle_runs_[static_cast<size_t>(particle_run_of_quad_[i])];
    const Fractions& part = particle_part_[i];
    glm::vec3 corners[4];
    part_corners(pq, right, up, part, corners);
    MeshVertex* v = &particle_vertices_[size_t{r.first} * 4];
    for (int k = 0; k < 4; ++k) {
      // The picture's place as the model programs work it out: for the
      // whole square, with corner coordinates of 0 and 1, the products are
      // exact, so the corners land on the very texels they did.
      const float u = part[kCornerUv[k][0] == 0 ? kLeft : kRight];
      const float tv = part[kCornerUv[k][1] == 0 ? kTop : kBottom];
      v[k] = {corners[k].x,
              corners[k].y,
              corners[k].z,
              u * pq.uv_scale[0] + pq.uv_offset[0],
              tv * pq.uv_scale[1] + pq.uv_offset[1],
              pq.colour.r,
              pq.colour.g,
              pq.colour.b,
              pq.colour.a};
    }
    ++r.first;
  }
  for (ParticleRun& r : particle_runs_) r.first -= r.count;

  ParticleBuffers& b = particle_buffers_;
  bind_particle_buffers(b, [] { gl::mesh_vertex_layout(); });
  const size_t vertex_bytes = particle_vertices_.size() * sizeof(MeshVertex);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes), particle_vertices_.data(),
               GL_STREAM_DRAW);
  counting_.bytes_uploaded += static_cast<int64_t>(vertex_bytes);
  hold_quads(particle_indices_, b.quads, squares, counting_.bytes_uploaded);

  particle_state();
  bound_blend_ = 1;
  bool matrix_set[3] = {false, false, false};
  for (const ParticleRun& r : particle_runs_) {
    use_program(r.program);
    if (!matrix_set[r.program - kParticlePlain]) {
      glUniformMatrix4fv(programs_[static_cast<size_t>(r.program)].matrix, 1, GL_FALSE, view_proj.data());
      matrix_set[r.program - kParticlePlain] = true;
    }
    if (r.name) bind_texture(r.name);
    draw_triangles(static_cast<int>(r.count * 6), GL_UNSIGNED_INT, size_t{r.first} * 6 * sizeof(uint32_t));
    ++counting_.particle_draw_calls;
  }
  end_particle_state();
}

void GlRenderer::draw_particles_one_by_one(uint32_t cull_mask, const Mat4& view_proj, glm::vec3 right,
                                           glm::vec3 up) {
  bool seen = false;
  for (const ParticleQuad& pq : particle_quads_) seen = seen || gl::sees_layer(cull_mask, pq.layer);
  if (!seen) return;
  if (!program(kScenePlain) || !program(kSceneTextured)) return;
  gl::white_corners();
  reference_vertices_.clear();
  reference_indices_.clear();
  for (const ParticleQuad& pq : particle_quads_) {
    glm::vec3 corners[4];
    part_corners(pq, right, up, kWhole, corners);
    const auto base = static_cast<uint32_t>(reference_vertices_.size());
    for (int i = 0; i < 4; ++i) {
      reference_vertices_.push_back(
          {corners[i].x, corners[i].y, corners[i].z, kCornerUv[i][0], kCornerUv[i][1]});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) reference_indices_.push_back(base + i);
  }
  ParticleBuffers& b = reference_buffers_;
  bind_particle_buffers(b, [] { gl::model_vertex_layout(); });
  const size_t vertex_bytes = reference_vertices_.size() * sizeof(ModelVertex);
  const size_t index_bytes = reference_indices_.size() * sizeof(uint32_t);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes), reference_vertices_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index_bytes), reference_indices_.data(),
               GL_STREAM_DRAW);
  counting_.bytes_uploaded += static_cast<int64_t>(vertex_bytes + index_bytes);
  particle_state();
  bound_blend_ = 1;
  for (size_t i = 0; i < particle_quads_.size(); ++i) {
    const ParticleQuad& pq = particle_quads_[i];
    if (pq.layer == kSceneHiddenLayer || !gl::sees_layer(cull_mask, pq.layer)) continue;
    GLuint texture = 0;
    if (pq.texture != 0) {
      const Texture* tex = gl::find(textures_, pq.texture);
      if (!tex || !tex->name) continue;
      texture = tex->name;
    }
    const int index = texture ? kSceneTextured : kScenePlain;
    const Program& p = programs_[static_cast<size_t>(index)];
    use_program(index);
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, view_proj.data());
    glUniform4f(p.colour, pq.colour.r, pq.colour.g, pq.colour.b, pq.colour.a);
    if (texture) {
      glUniform4f(p.uv, pq.uv_scale[0], pq.uv_scale[1], pq.uv_offset[0], pq.uv_offset[1]);
      bind_texture(texture);
    }
    draw_triangles(6, GL_UNSIGNED_INT, i * 6 * sizeof(uint32_t));
    ++counting_.particle_draw_calls;
  }
  end_particle_state();
}

}  // namespace game::platform
