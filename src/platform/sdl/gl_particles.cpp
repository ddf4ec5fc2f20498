// The live particles: squares facing the camera that glow over what is
// drawn.  They add their light (additive blend) and leave the depth alone,
// so what a pixel shows is the same sum in whatever order they come: they go
// in batches, one draw call for all the particles of one picture, their
// colour and picture with the corners.
#include <epoxy/gl.h>

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_shared.h"

namespace game::platform {

namespace {

using Mat4 = std::array<float, 16>;

// The corners of a square from its top left, clockwise on the display.
constexpr float kCornerUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // glTF v: from the top

void square_corners(const ParticleQuad& pq, glm::vec3 right, glm::vec3 up, glm::vec3 (&out)[4]) {
  const glm::vec3 c(pq.position.x, pq.position.y, pq.position.z);
  const float h = pq.size * 0.5f;
  out[0] = c - right * h + up * h;
  out[1] = c + right * h + up * h;
  out[2] = c + right * h - up * h;
  out[3] = c - right * h - up * h;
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
  particle_run_of_texture_.assign(textures_.size() + 1, -1);
  for (size_t i = 0; i < particle_quads_.size(); ++i) {
    const ParticleQuad& pq = particle_quads_[i];
    if (pq.layer == kSceneHiddenLayer || !gl::sees_layer(cull_mask, pq.layer)) continue;
    unsigned name = 0;
    if (pq.texture != 0) {
      const Texture* tex = gl::find(textures_, pq.texture);
      if (!tex || !tex->name) continue;
      name = tex->name;
    }
    int& run = particle_run_of_texture_[static_cast<size_t>(pq.texture)];
    if (run < 0) {
      run = static_cast<int>(particle_runs_.size());
      particle_runs_.push_back({pq.texture, name, 0, 0});
    }
    ++particle_runs_[static_cast<size_t>(run)].count;
    particle_run_of_quad_[i] = run;
  }
  if (particle_runs_.empty()) return;
  if (!program(kParticlePlain) || !program(kParticleTextured)) return;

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
    glm::vec3 corners[4];
    square_corners(pq, right, up, corners);
    MeshVertex* v = &particle_vertices_[size_t{r.first} * 4];
    for (int k = 0; k < 4; ++k) {
      // The picture's place as the model programs work it out: with corner
      // coordinates of 0 and 1 the products are exact, so the corners land
      // on the very texels they did.
      const float u = kCornerUv[k][0], tv = 1.0f - kCornerUv[k][1];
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
  if (!b.vao) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    gl::mesh_vertex_layout();
  }
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  const size_t vertex_bytes = particle_vertices_.size() * sizeof(MeshVertex);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes), particle_vertices_.data(),
               GL_STREAM_DRAW);
  counting_.bytes_uploaded += static_cast<int64_t>(vertex_bytes);
  hold_quads(particle_indices_, b.quads, squares, counting_.bytes_uploaded);

  particle_state();
  bound_blend_ = 1;
  bool matrix_set[2] = {false, false};
  for (const ParticleRun& r : particle_runs_) {
    const bool textured = r.name != 0;
    const int index = textured ? kParticleTextured : kParticlePlain;
    use_program(index);
    if (!matrix_set[textured]) {
      glUniformMatrix4fv(programs_[static_cast<size_t>(index)].matrix, 1, GL_FALSE, view_proj.data());
      matrix_set[textured] = true;
    }
    if (textured && bound_texture_ != r.name) bind_texture(r.name);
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
    square_corners(pq, right, up, corners);
    const auto base = static_cast<uint32_t>(reference_vertices_.size());
    for (int i = 0; i < 4; ++i) {
      reference_vertices_.push_back(
          {corners[i].x, corners[i].y, corners[i].z, kCornerUv[i][0], kCornerUv[i][1]});
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) reference_indices_.push_back(base + i);
  }
  ParticleBuffers& b = reference_buffers_;
  if (!b.vao) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    gl::model_vertex_layout();
  }
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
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
      if (bound_texture_ != texture) bind_texture(texture);
    }
    draw_triangles(6, GL_UNSIGNED_INT, i * 6 * sizeof(uint32_t));
    ++counting_.particle_draw_calls;
  }
  end_particle_state();
}

}  // namespace game::platform
