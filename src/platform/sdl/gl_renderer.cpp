#include "platform/sdl/gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>
#include <utility>

#include "platform/sdl/gl_shared.h"
#include "platform/sdl/png_read.h"

namespace game::platform {

static_assert(std::is_same_v<GLuint, unsigned> && std::is_same_v<GLint, int>);
static_assert(sizeof(MeshVertex) == 9 * sizeof(float));
static_assert(sizeof(ModelVertex) == 5 * sizeof(float));
static_assert(sizeof(Rgba) == 4 * sizeof(float));

using Mat4 = std::array<float, 16>;  // column-major: element (row r, column c) at c * 4 + r
using gl::find;
using gl::model_vertex_layout;
using gl::sees_layer;
using gl::set_blend;
using gl::white_corners;

namespace gl {

void set_blend(int blend) {
  // The colour blends as the shader says; the frame stays opaque.
  switch (blend) {
    case 1:  // additive: src * srcA + dst
      glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case 2:  // subtractive: src * srcA - dst
      glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    default:  // alpha: src * srcA + dst * (1 - srcA)
      glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
      break;
  }
}

void model_vertex_layout(size_t colours_at) {
  constexpr GLsizei stride = sizeof(ModelVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ModelVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ModelVertex, u)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  if (colours_at != 0) {
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Rgba), reinterpret_cast<const void*>(colours_at));
    glEnableVertexAttribArray(2);
  }
}

void mesh_vertex_layout() {
  constexpr GLsizei stride = sizeof(MeshVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, u)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
}

}  // namespace gl

namespace {

// The request programs take the camera's matrix from its units (display
// units, or world units under a scene camera) to clip space.  The texture
// coordinate and the colour pass through.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_matrix;
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_matrix * vec4(a_pos, 1.0);
}
)";

// The particles: as the requests', but a square has one colour, so it is
// taken as it is rather than blended across the square.
constexpr const char* kParticleVertexShader = R"(#version 300 es
uniform mat4 u_matrix;
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
flat out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_matrix * vec4(a_pos, 1.0);
}
)";

// A model's triangles: the matrix takes the primitive's own units to clip
// space; the material moves and scales the picture on texture coordinates
// whose v counts from the bottom (u_uv: scale, then offset).  The corners'
// own colours pass through (white for a primitive without them).
constexpr const char* kSceneVertexShader = R"(#version 300 es
uniform mat4 u_matrix;
uniform vec4 u_uv;
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = vec2(a_uv.x, 1.0 - a_uv.y) * u_uv.xy + u_uv.zw;
  v_colour = a_colour;
  gl_Position = u_matrix * vec4(a_pos, 1.0);
}
)";

// Plain colour, texture x colour, and colour with the texture's alpha; the
// scene's materials; the particles.
constexpr std::array<const char*, 8> kFragmentShaders{
    R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  o_colour = v_colour;
}
)",
    R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  o_colour = texture(u_tex, v_uv) * v_colour;
}
)",
    R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  o_colour = vec4(v_colour.rgb, texture(u_tex, v_uv).a * v_colour.a);
}
)",
    // The scene's materials: a fragment that is all but transparent leaves
    // the depth alone, so a hidden pose picture never covers what is behind.
    R"(#version 300 es
precision highp float;
uniform vec4 u_colour;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = u_colour * v_colour;
  if (c.a < 0.01) discard;
  o_colour = c;
}
)",
    R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
uniform vec4 u_colour;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = texture(u_tex, v_uv) * u_colour * v_colour;
  if (c.a < 0.01) discard;
  o_colour = c;
}
)",
    // The particles: their colour and picture come with the corners, so that
    // many squares go in one draw; the rest as the scene's materials.  A
    // picture white all over gives only its alpha: the colour is the rest.
    R"(#version 300 es
precision highp float;
flat in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = v_colour;
  if (c.a < 0.01) discard;
  o_colour = c;
}
)",
    R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
in vec2 v_uv;
flat in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = texture(u_tex, v_uv) * v_colour;
  if (c.a < 0.01) discard;
  o_colour = c;
}
)",
    R"(#version 300 es
precision highp float;
uniform sampler2D u_tex;
in vec2 v_uv;
flat in vec4 v_colour;
out vec4 o_colour;
void main() {
  vec4 c = vec4(v_colour.rgb, texture(u_tex, v_uv).a * v_colour.a);
  if (c.a < 0.01) discard;
  o_colour = c;
}
)"};

int program_for(const ShaderKind& k) {
  return k.textured ? 1 + k.combine : 0;
}

GLuint compile(GLenum type, const char* source) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[512] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "shader does not compile: %s", log);
  glDeleteShader(s);
  return 0;
}

// A fraction of the drawable's side in whole pixels.
int to_pixels(float fraction, int side) {
  if (!std::isfinite(fraction)) return 0;
  return static_cast<int>(std::lround(std::clamp(fraction, -16.0f, 16.0f) * static_cast<float>(side)));
}

// A viewport in whole pixels of the drawable; false when it is empty.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};
bool to_viewport(float vx, float vy, float vw, float vh, int fb_w, int fb_h, PixelRect& out) {
  const int x0 = to_pixels(vx, fb_w), x1 = to_pixels(vx + vw, fb_w);
  const int y0 = to_pixels(vy, fb_h), y1 = to_pixels(vy + vh, fb_h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return out.w > 0 && out.h > 0;
}

Mat4 multiply(const Mat4& a, const Mat4& b) {
  Mat4 m{};
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k)
        sum += a[static_cast<size_t>(k * 4 + r)] * b[static_cast<size_t>(c * 4 + k)];
      m[static_cast<size_t>(c * 4 + r)] = sum;
    }
  }
  return m;
}

bool finite(float v) {
  return std::isfinite(v);
}

// The scene camera's view and projection: c = inverse(rotation) (p - position)
// with c.x right, c.y up and c.z away, then orthographic with half-height
// `half_height`, `aspect` times as wide, and c.z from the near plane (depth
// -1) to the far plane (+1).  False for a camera that shows nothing.
bool scene_view_projection(const SceneCamera& cam, float aspect, Mat4& out) {
  const V3& p = cam.position;
  const Rot& q = cam.rotation;
  if (!finite(cam.half_height) || !(cam.half_height > 0) || !finite(cam.near_plane) ||
      !finite(cam.far_plane) || !(cam.far_plane > cam.near_plane) || !finite(p.x) || !finite(p.y) ||
      !finite(p.z) || !finite(q.x) || !finite(q.y) || !finite(q.z) || !finite(q.w) || !(aspect > 0)) {
    return false;
  }
  // A rotation that is no unit quaternion is made one; none at all is none.
  float x = q.x, y = q.y, z = q.z, w = q.w;
  const float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len > 1e-6f && std::isfinite(len)) {
    x /= len, y /= len, z /= len, w /= len;
  } else {
    x = y = z = 0, w = 1;
  }
  // The rotation's matrix R, row by row.
  const float R[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                         {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                         {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
  const float pos[3] = {p.x, p.y, p.z};
  const float depth = cam.far_plane - cam.near_plane;
  const float scale[3] = {1 / (cam.half_height * aspect), 1 / cam.half_height, 2 / depth};
  const float shift[3] = {0, 0, -(cam.far_plane + cam.near_plane) / depth};
  out = Mat4{};
  for (int i = 0; i < 3; ++i) {
    // Row i of the view is column i of R: the inverse of a rotation is its
    // transpose.
    float t = 0;
    for (int j = 0; j < 3; ++j) {
      out[static_cast<size_t>(j * 4 + i)] = scale[i] * R[j][i];
      t += R[j][i] * pos[j];
    }
    out[static_cast<size_t>(12 + i)] = -scale[i] * t + shift[i];
  }
  out[15] = 1;
  return true;
}

}  // namespace

GlRenderer::GlRenderer(SDL_Window* window, bool keep_frames) : window_(window), keep_(keep_frames) {}

GlRenderer::~GlRenderer() {
  drop_prim_buffers();
  for (ParticleBuffers* b : {&particle_buffers_, &reference_buffers_}) {
    if (!b->vao) continue;
    glDeleteVertexArrays(1, &b->vao);
    glDeleteBuffers(1, &b->vbo);
    glDeleteBuffers(1, &b->ibo);
  }
  if (samplers_[0]) glDeleteSamplers(2, samplers_);
  for (Mesh& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (Texture& t : textures_) {
    if (t.name) glDeleteTextures(1, &t.name);
  }
  for (Program& p : programs_) {
    if (p.name) glDeleteProgram(p.name);
  }
  for (unsigned vs : vertex_shaders_) {
    if (vs) glDeleteShader(vs);
  }
}

void GlRenderer::drawable(int& w, int& h) const {
  w = h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
}

int GlRenderer::width() const {
  int w, h;
  drawable(w, h);
  return w;
}

int GlRenderer::height() const {
  int w, h;
  drawable(w, h);
  return h;
}

// ------------------------------------------------------------ textures

TextureId GlRenderer::create_texture(std::span<const uint8_t> png, bool bilinear) {
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  int w = 0, h = 0;
  // The rows come bottom first, as GL wants them: v counts from the bottom of
  // the picture.
  if (!decode_png(png, max_side, decoded_, w, h)) return 0;
  return make_texture(w, h, bilinear, decoded_.data());
}

TextureId GlRenderer::create_texture_rgba(int w, int h, bool bilinear) {
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  if (w <= 0 || h <= 0 || w > max_side || h > max_side) return 0;
  // GL leaves a texture made without texels undefined: start from zeros.
  const std::vector<uint8_t> zeros(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return make_texture(w, h, bilinear, zeros.data());
}

void GlRenderer::update_texture(TextureId t, int x, int y, int w, int h, std::span<const uint8_t> rgba) {
  Texture* tex = find(textures_, t);
  if (!tex || !tex->name) return;
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > tex->w || y + h > tex->h) return;
  if (rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
  bind_texture(tex->name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL's rows run from v = 0 as ours do.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  counting_.bytes_uploaded += int64_t{w} * h * 4;
  tex->cover.clear();  // no longer known
  tex->white = false;
}

TextureId GlRenderer::make_texture(int w, int h, bool bilinear, const void* texels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  bind_texture(name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  counting_.bytes_uploaded += int64_t{w} * h * 4;
  const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  Texture tex{name, w, h, bilinear, {}, 0, 0, false};
  if (w <= gl::kCoverMaxSide && h <= gl::kCoverMaxSide) {
    gl::alpha_cover(static_cast<const uint8_t*>(texels), w, h, tex.cover, tex.cover_w, tex.cover_h);
    tex.white = texels && gl::all_white(static_cast<const uint8_t*>(texels), w, h);
  }
  textures_.push_back(std::move(tex));
  return static_cast<TextureId>(textures_.size());
}

void GlRenderer::destroy_texture(TextureId t) {
  Texture* tex = find(textures_, t);
  if (!tex || !tex->name) return;
  if (bound_texture_ == tex->name) bound_texture_ = 0;
  glDeleteTextures(1, &tex->name);
  tex->name = 0;
}

bool GlRenderer::texture_size(TextureId t, int& w, int& h) const {
  const Texture* tex = find(textures_, t);
  if (!tex || !tex->name) return false;
  w = tex->w;
  h = tex->h;
  return true;
}

// ----------------------------------------------------------- materials

bool GlRenderer::program(int index) {
  Program& p = programs_[static_cast<size_t>(index)];
  if (p.name) return true;
  // The particles read the requests' corners through a vertex shader of
  // their own.
  const bool scene = index == kScenePlain || index == kSceneTextured;
  const bool particle = index >= kParticlePlain;
  unsigned& vs = vertex_shaders_[scene ? 1 : particle ? 2 : 0];
  if (!vs) {
    vs = compile(GL_VERTEX_SHADER, scene      ? kSceneVertexShader
                                   : particle ? kParticleVertexShader
                                              : kVertexShader);
  }
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShaders[static_cast<size_t>(index)]);
  if (!fs) return false;
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  glDetachShader(prog, vs);
  glDetachShader(prog, fs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetProgramInfoLog(prog, sizeof log, nullptr, log);
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "shader program does not link: %s", log);
    glDeleteProgram(prog);
    return false;
  }
  p.name = prog;
  p.matrix = glGetUniformLocation(prog, "u_matrix");
  p.colour = glGetUniformLocation(prog, "u_colour");
  p.uv = glGetUniformLocation(prog, "u_uv");
  p.matrix_stale = true;
  glUseProgram(prog);
  bound_program_ = index;
  if (GLint tex = glGetUniformLocation(prog, "u_tex"); tex >= 0) glUniform1i(tex, 0);
  return true;
}

MaterialId GlRenderer::create_material(std::string_view shader) {
  ShaderKind kind;
  if (!parse_shader_name(shader, kind)) return 0;
  const int prog = program_for(kind);
  if (!program(prog)) return 0;
  materials_.push_back({kind, prog, 0});
  return static_cast<MaterialId>(materials_.size());
}

void GlRenderer::set_material_texture(MaterialId m, TextureId t) {
  if (Material* mat = find(materials_, m)) mat->texture = t;
}

// ------------------------------------------------------------- cameras

CameraId GlRenderer::create_camera() {
  cameras_.emplace_back();
  return static_cast<CameraId>(cameras_.size());
}

void GlRenderer::set_camera(CameraId c, const OrthoCamera& cam) {
  if (Camera* rec = find(cameras_, c)) {
    rec->cam = cam;
    rec->scene = false;
  }
}

void GlRenderer::set_scene_camera(CameraId c, const SceneCamera& cam) {
  if (Camera* rec = find(cameras_, c)) {
    rec->scene_cam = cam;
    rec->scene = true;
  }
}

void GlRenderer::set_scene(Scene3D* scene) {
  // Buffers are kept by keys that only mean something within one scene.
  if (scene != scene_) drop_prim_buffers();
  scene_ = scene;
  scene_draws_ = {};
  particle_quads_ = {};
}

void GlRenderer::set_camera_enabled(CameraId c, bool on) {
  if (Camera* rec = find(cameras_, c)) rec->enabled = on;
}

void GlRenderer::set_camera_active(CameraId c, bool on) {
  if (Camera* rec = find(cameras_, c)) rec->active = on;
}

// -------------------------------------------------------------- meshes

MeshId GlRenderer::create_mesh() {
  Mesh m;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  gl::mesh_vertex_layout();
  glBindVertexArray(0);
  meshes_.push_back(std::move(m));
  return static_cast<MeshId>(meshes_.size());
}

void GlRenderer::set_mesh(MeshId id, const MeshData& data) {
  Mesh* m = find(meshes_, id);
  if (!m) return;
  // The vertex array holds the index buffer binding: bind it first.
  glBindVertexArray(m->vao);
  auto upload = [this](GLenum target, GLuint buffer, size_t& room, const void* bytes, size_t size) {
    glBindBuffer(target, buffer);
    counting_.bytes_uploaded += static_cast<int64_t>(size);
    if (size > room) {
      glBufferData(target, static_cast<GLsizeiptr>(size), bytes, GL_DYNAMIC_DRAW);
      room = size;
    } else if (size > 0) {
      glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), bytes);
    }
  };
  upload(GL_ARRAY_BUFFER, m->vbo, m->vbo_bytes, data.vertices.data(), data.vertices.size_bytes());
  upload(GL_ELEMENT_ARRAY_BUFFER, m->ibo, m->ibo_bytes, data.indices.data(), data.indices.size_bytes());
  glBindVertexArray(0);

  // Runs keep to whole triangles of the index list; a run that names a corner
  // the mesh does not have is not drawn.
  const size_t n_indices = data.indices.size(), n_vertices = data.vertices.size();
  m->runs.assign(data.submeshes.begin(), data.submeshes.end());
  for (SubMesh& run : m->runs) {
    const size_t first = std::min<size_t>(run.first, n_indices);
    size_t count = std::min<size_t>(run.count, n_indices - first);
    count -= count % 3;
    for (size_t i = first; i < first + count; ++i) {
      if (data.indices[i] >= n_vertices) count = 0;
    }
    run.first = static_cast<uint32_t>(first);
    run.count = static_cast<uint32_t>(count);
  }
}

void GlRenderer::set_mesh_layer(MeshId m, int layer) {
  if (Mesh* rec = find(meshes_, m)) rec->layer = layer;
}

void GlRenderer::set_mesh_active(MeshId m, bool on) {
  if (Mesh* rec = find(meshes_, m)) rec->active = on;
}

// ------------------------------------------------------------- drawing

void GlRenderer::use_program(int index) {
  if (bound_program_ != index) {
    glUseProgram(programs_[static_cast<size_t>(index)].name);
    bound_program_ = index;
  }
}

void GlRenderer::use_material(const Material& m, unsigned texture) {
  Program& p = programs_[static_cast<size_t>(m.program)];
  use_program(m.program);
  if (p.matrix_stale) {
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, matrix_.data());
    p.matrix_stale = false;
  }
  if (bound_blend_ != m.kind.blend) {
    set_blend(m.kind.blend);
    bound_blend_ = m.kind.blend;
  }
  if (texture) bind_texture(texture);
}

void GlRenderer::bind_texture(unsigned name) {
  if (bound_texture_ == name) return;
  glBindTexture(GL_TEXTURE_2D, name);
  bound_texture_ = name;
  ++counting_.texture_binds;
}

void GlRenderer::draw_triangles(int indices, unsigned index_type, size_t first_byte) {
  glDrawElements(GL_TRIANGLES, indices, index_type, reinterpret_cast<const void*>(first_byte));
  ++counting_.draw_calls;
}

void GlRenderer::clear_depth(int x, int y, int w, int h, int fb_w, int fb_h) {
  // Only the models write depth: a camera after none finds it clear still.
  if (depth_clear_) return;
  glClear(GL_DEPTH_BUFFER_BIT);
  depth_clear_ = x <= 0 && y <= 0 && x + w >= fb_w && y + h >= fb_h;
}

void GlRenderer::draw_camera(const Camera& c, int fb_w, int fb_h) {
  PixelRect vp;
  if (c.scene) {
    const SceneCamera& cam = c.scene_cam;
    if (!to_viewport(cam.view_x, cam.view_y, cam.view_w, cam.view_h, fb_w, fb_h, vp)) return;
    const float aspect = static_cast<float>(vp.w) / static_cast<float>(vp.h);
    Mat4 view_proj;
    if (!scene_view_projection(cam, aspect, view_proj)) return;
    glViewport(vp.x, vp.y, vp.w, vp.h);
    glScissor(vp.x, vp.y, vp.w, vp.h);
    clear_depth(vp.x, vp.y, vp.w, vp.h, fb_w, fb_h);
    matrix_ = view_proj;
    for (Program& p : programs_) p.matrix_stale = true;
    // Corners in world units may turn either way to this camera: both
    // faces show.
    glDisable(GL_CULL_FACE);
    draw_meshes(cam.cull_mask);
    glEnable(GL_CULL_FACE);
    draw_scene(cam, view_proj);
    const glm::quat q(cam.rotation.w, cam.rotation.x, cam.rotation.y, cam.rotation.z);
    draw_particles(cam.cull_mask, view_proj, q * glm::vec3(1, 0, 0), q * glm::vec3(0, 1, 0));
    return;
  }

  const OrthoCamera& cam = c.cam;
  if (!to_viewport(cam.view_x, cam.view_y, cam.view_w, cam.view_h, fb_w, fb_h, vp) ||
      !(cam.half_height > 0)) {
    return;
  }
  glViewport(vp.x, vp.y, vp.w, vp.h);
  glScissor(vp.x, vp.y, vp.w, vp.h);
  clear_depth(vp.x, vp.y, vp.w, vp.h, fb_w, fb_h);

  // Display y grows downwards, clip space y upwards.
  const float aspect = static_cast<float>(vp.w) / static_cast<float>(vp.h);
  const float sx = 1.0f / (cam.half_height * aspect), sy = -1.0f / cam.half_height;
  matrix_ = Mat4{};
  matrix_[0] = sx;
  matrix_[5] = sy;
  matrix_[12] = -cam.pos_x * sx;
  matrix_[13] = cam.pos_y / cam.half_height;
  matrix_[15] = 1;
  for (Program& p : programs_) p.matrix_stale = true;
  draw_meshes(cam.cull_mask);
  // Particles on a display layer stand at display points: up on the
  // display is towards smaller y.
  draw_particles(cam.cull_mask, matrix_, glm::vec3(1, 0, 0), glm::vec3(0, -1, 0));
  for (Program& p : programs_) p.matrix_stale = true;
}

void GlRenderer::draw_meshes(uint32_t cull_mask) {
  for (const Mesh& mesh : meshes_) {
    if (!mesh.active || !sees_layer(cull_mask, mesh.layer) || mesh.runs.empty()) continue;
    bool bound = false;
    // Neighbouring runs that draw alike (program, blend and picture) and
    // follow each other in the index list go in one call.
    const Material* pending = nullptr;
    GLuint pending_texture = 0;
    uint32_t first = 0, count = 0;
    auto draw_pending = [&] {
      if (count == 0) return;
      if (!bound) {
        glBindVertexArray(mesh.vao);
        bound = true;
      }
      use_material(*pending, pending_texture);
      draw_triangles(static_cast<int>(count), GL_UNSIGNED_SHORT, size_t{first} * sizeof(uint16_t));
      count = 0;
    };
    for (const SubMesh& run : mesh.runs) {
      const Material* mat = find(materials_, run.material);
      if (!mat || run.count == 0) continue;
      GLuint texture = 0;
      if (mat->kind.textured) {
        const Texture* tex = find(textures_, mat->texture);
        if (!tex || !tex->name) continue;
        texture = tex->name;
      }
      if (count != 0 && mat->program == pending->program && mat->kind.blend == pending->kind.blend &&
          texture == pending_texture && first + count == run.first) {
        count += run.count;
        continue;
      }
      draw_pending();
      pending = mat;
      pending_texture = texture;
      first = run.first;
      count = run.count;
    }
    draw_pending();
  }
}

// ----------------------------------------------------------- the scene

const GlRenderer::PrimBuffers* GlRenderer::prim_buffers(const SceneDraw& d) {
  auto it = prim_buffers_.find(d.primitive_key);
  if (it == prim_buffers_.end()) {
    // First sight of the primitive: its triangles go up once.  A primitive
    // that names a corner it does not have is never drawn.
    const ModelPrimitive& prim = *d.primitive;
    PrimBuffers b;
    const size_t n_vertices = prim.vertices.size();
    size_t count = prim.indices.size();
    count -= count % 3;
    bool ok = n_vertices > 0 && count > 0 && count <= static_cast<size_t>(INT32_MAX / 4);
    for (size_t i = 0; ok && i < count; ++i) ok = prim.indices[i] < n_vertices;
    if (ok) {
      glGenVertexArrays(1, &b.vao);
      glGenBuffers(1, &b.vbo);
      glGenBuffers(1, &b.ibo);
      glBindVertexArray(b.vao);
      glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
      const size_t vertex_bytes = n_vertices * sizeof(ModelVertex);
      const bool coloured = prim.colours.size() == n_vertices;
      const size_t colour_bytes = coloured ? n_vertices * sizeof(Rgba) : 0;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes + colour_bytes), nullptr,
                   GL_STATIC_DRAW);
      counting_.bytes_uploaded +=
          static_cast<int64_t>(vertex_bytes + colour_bytes + count * sizeof(uint32_t));
      glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertex_bytes), prim.vertices.data());
      if (coloured) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertex_bytes),
                        static_cast<GLsizeiptr>(colour_bytes), prim.colours.data());
      }
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(uint32_t)),
                   prim.indices.data(), GL_STATIC_DRAW);
      model_vertex_layout(coloured ? vertex_bytes : 0);
      glBindVertexArray(0);
      b.count = static_cast<int32_t>(count);
    }
    it = prim_buffers_.emplace(d.primitive_key, b).first;
  }
  it->second.last_frame = frame_;
  return &it->second;
}

void GlRenderer::release_idle_buffers() {
  for (auto it = prim_buffers_.begin(); it != prim_buffers_.end();) {
    PrimBuffers& b = it->second;
    if (frame_ - b.last_frame <= kSceneBufferFrames) {
      ++it;
      continue;
    }
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.ibo) glDeleteBuffers(1, &b.ibo);
    it = prim_buffers_.erase(it);
  }
}

void GlRenderer::drop_prim_buffers() {
  for (auto& [key, b] : prim_buffers_) {
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.ibo) glDeleteBuffers(1, &b.ibo);
  }
  prim_buffers_.clear();
}

void GlRenderer::draw_scene(const SceneCamera& cam, const Mat4& view_proj) {
  if (scene_draws_.empty()) return;
  if (!program(kScenePlain) || !program(kSceneTextured)) return;
  if (!samplers_[0]) {
    // The models' pictures repeat, so a pose offset past an edge wraps; the
    // 2D requests keep their textures' own clamping.
    glGenSamplers(2, samplers_);
    for (int i = 0; i < 2; ++i) {
      const GLint filter = i ? GL_LINEAR : GL_NEAREST;
      glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
      glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
      glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_REPEAT);
      glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
  }
  white_corners();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  if (bound_blend_ != 0) {
    set_blend(0);
    bound_blend_ = 0;
  }
  bool turned = false;  // front faces counter-clockwise for a mirrored model
  GLuint bound_sampler = 0;
  for (const SceneDraw& d : scene_draws_) {
    if (d.layer == kSceneHiddenLayer || !sees_layer(cam.cull_mask, d.layer) || !d.primitive) continue;
    GLuint texture = 0;
    GLuint sampler = 0;
    if (d.texture != 0) {
      // A material whose picture has gone (released for a pause) is not drawn.
      const Texture* tex = find(textures_, d.texture);
      if (!tex || !tex->name) continue;
      texture = tex->name;
      // Scale (0, 0) shows the picture's bottom-left texel alone, unblended
      // with the texels the repeat puts around it.
      const bool one_texel = d.uv_scale[0] == 0 && d.uv_scale[1] == 0;
      sampler = samplers_[tex->bilinear && !one_texel ? 1 : 0];
    }
    const PrimBuffers* b = prim_buffers(d);
    if (b->count == 0) continue;

    const int index = texture ? kSceneTextured : kScenePlain;
    const Program& p = programs_[static_cast<size_t>(index)];
    use_program(index);
    const Mat4 mvp = multiply(view_proj, d.world);
    glUniformMatrix4fv(p.matrix, 1, GL_FALSE, mvp.data());
    glUniform4f(p.colour, d.colour.r, d.colour.g, d.colour.b, d.colour.a);
    if (texture) {
      glUniform4f(p.uv, d.uv_scale[0], d.uv_scale[1], d.uv_offset[0], d.uv_offset[1]);
      bind_texture(texture);
      if (bound_sampler != sampler) {
        glBindSampler(0, sampler);
        bound_sampler = sampler;
      }
    }
    // The view is left-handed: a model's outward faces run clockwise on the
    // screen, and a mirroring world matrix turns them the other way.
    if (d.mirrored != turned) {
      glFrontFace(d.mirrored ? GL_CCW : GL_CW);
      turned = d.mirrored;
    }
    glBindVertexArray(b->vao);
    draw_triangles(b->count, GL_UNSIGNED_INT, 0);
    depth_clear_ = false;
  }
  if (turned) glFrontFace(GL_CW);
  if (bound_sampler) glBindSampler(0, 0);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::present() {
  int w = 0, h = 0;
  drawable(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Whatever was left switched on, the whole drawable is cleared.
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  depth_clear_ = true;

  // Requests draw in index order: no depth test, no stencil.  The game's
  // triangles run clockwise on the screen, and the camera's y flip keeps them
  // clockwise in window space.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DITHER);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  bound_program_ = bound_blend_ = -1;
  bound_texture_ = 0;
  glBindTexture(GL_TEXTURE_2D, 0);  // a clean start, not counted: no texture is bound

  // Cameras by depth, the earlier made first among equals (a stable
  // insertion sort; there are few cameras).
  ++frame_;
  auto depth = [](const Camera& c) { return c.scene ? c.scene_cam.depth : c.cam.depth; };
  bool scene_shown = false;
  camera_order_.clear();
  for (size_t i = 0; i < cameras_.size(); ++i) {
    const Camera& c = cameras_[i];
    if (!c.enabled || !c.active) continue;
    scene_shown = scene_shown || c.scene;
    camera_order_.push_back(static_cast<int>(i));
    for (size_t j = camera_order_.size() - 1;
         j > 0 && depth(cameras_[static_cast<size_t>(camera_order_[j - 1])]) > depth(c); --j) {
      std::swap(camera_order_[j - 1], camera_order_[j]);
    }
  }
  // The scene's list is made once a frame, for every camera that shows it.
  scene_draws_ = scene_ && scene_shown ? scene_->draw_list() : std::span<const SceneDraw>{};
  particle_quads_ = particles_ ? particles_->quads() : std::span<const ParticleQuad>{};
  for (int ci : camera_order_) draw_camera(cameras_[static_cast<size_t>(ci)], w, h);
  scene_draws_ = {};
  particle_quads_ = {};
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  release_idle_buffers();

  if (keep_) read_back(w, h);
  SDL_GL_SwapWindow(window_);
  shown_ = counting_;
  counting_ = {};
}

bool GlRenderer::capture(std::vector<uint8_t>& rgba, int& w, int& h) {
  if (kept_.empty()) return false;
  rgba = kept_;
  w = kept_w_;
  h = kept_h_;
  return true;
}

void GlRenderer::read_back(int w, int h) {
  if (w <= 0 || h <= 0) {
    kept_.clear();
    return;
  }
  GLint read_fb = 0, align = 4;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fb);
  glGetIntegerv(GL_PACK_ALIGNMENT, &align);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  const size_t row = static_cast<size_t>(w) * 4;
  kept_.resize(row * static_cast<size_t>(h));
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, kept_.data());
  glPixelStorei(GL_PACK_ALIGNMENT, align);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read_fb));
  // GL reads from the bottom; the frame is kept from the top.
  for (int r = 0; r < h / 2; ++r) {
    auto top = kept_.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(r));
    auto bottom = kept_.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(h - 1 - r));
    std::swap_ranges(top, top + static_cast<ptrdiff_t>(row), bottom);
  }
  // The window is opaque whatever alpha the drawing left behind.
  for (size_t i = 3; i < kept_.size(); i += 4) kept_[i] = 0xff;
  kept_w_ = w;
  kept_h_ = h;
}

}  // namespace game::platform
