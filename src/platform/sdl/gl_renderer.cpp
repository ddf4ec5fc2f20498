#include "platform/sdl/gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/sdl/png_read.h"

namespace game::platform {

static_assert(std::is_same_v<GLuint, unsigned> && std::is_same_v<GLint, int>);
static_assert(sizeof(MeshVertex) == 9 * sizeof(float));

namespace {

// Every program takes the camera's mapping from display units to clip space:
// x * map.x + map.z, y * map.y + map.w.  The texture coordinate and the colour
// pass through.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 u_map;
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = vec4(a_pos * u_map.xy + u_map.zw, 0.0, 1.0);
}
)";

// Plain colour, texture x colour, and colour with the texture's alpha.
constexpr std::array<const char*, 3> kFragmentShaders{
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

bool sees_layer(uint32_t cull_mask, int layer) {
  return layer >= 0 && layer < 32 && ((cull_mask >> layer) & 1u) != 0;
}

// A fraction of the drawable's side in whole pixels.
int to_pixels(float fraction, int side) {
  if (!std::isfinite(fraction)) return 0;
  return static_cast<int>(std::lround(std::clamp(fraction, -16.0f, 16.0f) * static_cast<float>(side)));
}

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

template <class V>
auto* find(V& list, int32_t id) {
  return id >= 1 && static_cast<size_t>(id) <= list.size() ? &list[static_cast<size_t>(id) - 1] : nullptr;
}

}  // namespace

GlRenderer::GlRenderer(SDL_Window* window, bool keep_frames) : window_(window), keep_(keep_frames) {}

GlRenderer::~GlRenderer() {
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
  if (vertex_shader_) glDeleteShader(vertex_shader_);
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
  const Texture* tex = find(textures_, t);
  if (!tex || !tex->name) return;
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > tex->w || y + h > tex->h) return;
  if (rgba.size() < static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
  glBindTexture(GL_TEXTURE_2D, tex->name);
  bound_texture_ = tex->name;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL's rows run from v = 0 as ours do.
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

TextureId GlRenderer::make_texture(int w, int h, bool bilinear, const void* texels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  bound_texture_ = name;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  textures_.push_back({name, w, h});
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
  if (!vertex_shader_) vertex_shader_ = compile(GL_VERTEX_SHADER, kVertexShader);
  if (!vertex_shader_) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShaders[static_cast<size_t>(index)]);
  if (!fs) return false;
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vertex_shader_);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  glDetachShader(prog, vertex_shader_);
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
  p.map = glGetUniformLocation(prog, "u_map");
  p.map_stale = true;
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
  if (Camera* rec = find(cameras_, c)) rec->cam = cam;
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
  constexpr GLsizei stride = sizeof(MeshVertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, u)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, r)));
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glBindVertexArray(0);
  meshes_.push_back(std::move(m));
  return static_cast<MeshId>(meshes_.size());
}

void GlRenderer::set_mesh(MeshId id, const MeshData& data) {
  Mesh* m = find(meshes_, id);
  if (!m) return;
  // The vertex array holds the index buffer binding: bind it first.
  glBindVertexArray(m->vao);
  auto upload = [](GLenum target, GLuint buffer, size_t& room, const void* bytes, size_t size) {
    glBindBuffer(target, buffer);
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

void GlRenderer::use_material(const Material& m, unsigned texture) {
  Program& p = programs_[static_cast<size_t>(m.program)];
  if (bound_program_ != m.program) {
    glUseProgram(p.name);
    bound_program_ = m.program;
  }
  if (p.map_stale) {
    glUniform4fv(p.map, 1, map_.data());
    p.map_stale = false;
  }
  if (bound_blend_ != m.kind.blend) {
    set_blend(m.kind.blend);
    bound_blend_ = m.kind.blend;
  }
  if (texture && bound_texture_ != texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_texture_ = texture;
  }
}

void GlRenderer::draw_camera(const Camera& c, int fb_w, int fb_h) {
  const OrthoCamera& cam = c.cam;
  const int x0 = to_pixels(cam.view_x, fb_w), x1 = to_pixels(cam.view_x + cam.view_w, fb_w);
  const int y0 = to_pixels(cam.view_y, fb_h), y1 = to_pixels(cam.view_y + cam.view_h, fb_h);
  const int vw = x1 - x0, vh = y1 - y0;
  if (vw <= 0 || vh <= 0 || !(cam.half_height > 0)) return;
  glViewport(x0, y0, vw, vh);
  glScissor(x0, y0, vw, vh);
  glClear(GL_DEPTH_BUFFER_BIT);

  // Display y grows downwards, clip space y upwards.
  const float aspect = static_cast<float>(vw) / static_cast<float>(vh);
  const float sx = 1.0f / (cam.half_height * aspect), sy = -1.0f / cam.half_height;
  map_ = {sx, sy, -cam.pos_x * sx, cam.pos_y / cam.half_height};
  for (Program& p : programs_) p.map_stale = true;

  for (const Mesh& mesh : meshes_) {
    if (!mesh.active || !sees_layer(cam.cull_mask, mesh.layer) || mesh.runs.empty()) continue;
    bool bound = false;
    for (const SubMesh& run : mesh.runs) {
      const Material* mat = find(materials_, run.material);
      if (!mat || run.count == 0) continue;
      GLuint texture = 0;
      if (mat->kind.textured) {
        const Texture* tex = find(textures_, mat->texture);
        if (!tex || !tex->name) continue;
        texture = tex->name;
      }
      if (!bound) {
        glBindVertexArray(mesh.vao);
        bound = true;
      }
      use_material(*mat, texture);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(size_t{run.first} * sizeof(uint16_t)));
    }
  }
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
  glBindTexture(GL_TEXTURE_2D, 0);

  // Cameras by depth, the earlier made first among equals (a stable
  // insertion sort; there are few cameras).
  camera_order_.clear();
  for (size_t i = 0; i < cameras_.size(); ++i) {
    const Camera& c = cameras_[i];
    if (!c.enabled || !c.active) continue;
    camera_order_.push_back(static_cast<int>(i));
    for (size_t j = camera_order_.size() - 1;
         j > 0 && cameras_[static_cast<size_t>(camera_order_[j - 1])].cam.depth > c.cam.depth; --j) {
      std::swap(camera_order_[j - 1], camera_order_[j]);
    }
  }
  for (int ci : camera_order_) draw_camera(cameras_[static_cast<size_t>(ci)], w, h);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);

  if (keep_) read_back(w, h);
  SDL_GL_SwapWindow(window_);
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
