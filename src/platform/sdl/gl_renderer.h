// The screen on OpenGL ES 3.0: textures from PNG bytes, the game's shaders as
// three small programs, one vertex array a mesh and orthographic cameras each
// with its own viewport.  Cameras of the 3D scene draw the scene's models
// with a depth test, from buffers kept per model primitive; the particles go
// in batches, one a picture (gl_particles.cpp).  Made and used with the
// window's GL context current.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

struct SDL_Window;

namespace game::platform {

namespace gl {

// The rectangle of a picture's alpha-cover cells (gl_shared.h) that a
// particle can show, first and last column and row.
struct ShowingCells {
  int lx = 0, hx = -1, ly = 0, hy = -1;
};
// One kept answer of which cells show, for a picture, a window of its
// cells and a step of alpha packed in `key` (all ones for none).
struct KeptShowingCells {
  uint64_t key = ~uint64_t{0};
  ShowingCells cells;
  bool shows = false;
};
inline constexpr int kShowingCellsBits = 12;  // 4,096 answers kept

}  // namespace gl

class GlRenderer final : public Renderer {
 public:
  // When `keep_frames` is set every shown frame is read back for capture().
  GlRenderer(SDL_Window* window, bool keep_frames);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  int width() const override;
  int height() const override;

  TextureId create_texture(std::span<const uint8_t> png, bool bilinear) override;
  TextureId create_texture_rgba(int w, int h, bool bilinear) override;
  void update_texture(TextureId t, int x, int y, int w, int h, std::span<const uint8_t> rgba) override;
  void destroy_texture(TextureId t) override;
  bool texture_size(TextureId t, int& w, int& h) const override;

  MaterialId create_material(std::string_view shader) override;
  void set_material_texture(MaterialId m, TextureId t) override;

  CameraId create_camera() override;
  void set_camera(CameraId c, const OrthoCamera& cam) override;
  void set_scene_camera(CameraId c, const SceneCamera& cam) override;
  void set_scene(Scene3D* scene) override;
  void set_particles(Particles* particles) override { particles_ = particles; }
  void set_camera_enabled(CameraId c, bool on) override;
  void set_camera_active(CameraId c, bool on) override;

  MeshId create_mesh() override;
  void set_mesh(MeshId m, const MeshData& data) override;
  void set_mesh_layer(MeshId m, int layer) override;
  void set_mesh_active(MeshId m, bool on) override;

  void present() override;
  bool capture(std::vector<uint8_t>& rgba, int& w, int& h) override;
  FrameCounts frame_counts() const override { return shown_; }

  // Draws every particle on its own, its colour and picture from uniforms,
  // in the simulator's order: the plain way the batches are checked against.
  void set_particles_one_by_one(bool on) { particles_one_by_one_ = on; }

  // Model primitives whose vertex and index buffers are on the GPU now.
  size_t scene_buffer_count() const { return prim_buffers_.size(); }
  // Frames a primitive's buffers stay on the GPU after it was last drawn.
  static constexpr uint64_t kSceneBufferFrames = 300;

 private:
  // GL object names (GLuint) and locations (GLint) kept without the GL header.
  struct Texture {
    unsigned name = 0;
    int w = 0, h = 0;
    bool bilinear = false;
    // A small picture's alpha cover (gl_shared.h), for trimming the
    // particles that show it; empty once its texels change.
    std::vector<uint8_t> cover;
    int cover_w = 0, cover_h = 0;
    // A small picture white all over: the particles that show it take
    // only its alpha, their own colour being the rest.
    bool white = false;
  };
  struct Program {
    unsigned name = 0;
    int matrix = -1;           // where the camera's matrix goes
    int colour = -1, uv = -1;  // scene programs: the material's colour and uv transform
    bool matrix_stale = true;
  };
  struct Material {
    ShaderKind kind;
    int program = 0;  // index in programs_
    TextureId texture = 0;
  };
  struct Camera {
    OrthoCamera cam;
    SceneCamera scene_cam;
    bool scene = false;  // shows the 3D scene through scene_cam
    bool enabled = true, active = false;
  };
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    size_t vbo_bytes = 0, ibo_bytes = 0;  // what the buffers hold room for
    std::vector<SubMesh> runs;            // clipped to the index list
    int layer = 0;
    bool active = false;
  };
  // The buffers of one model primitive, uploaded once.
  struct PrimBuffers {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int32_t count = 0;  // indices drawn: 0 when the primitive cannot be drawn
    uint64_t last_frame = 0;
  };
  // The buffers the particles' corners go up in each frame.
  struct ParticleBuffers {
    unsigned vao = 0, vbo = 0, ibo = 0;
    size_t quads = 0;  // the squares the index buffer holds (batches)
  };
  // A batch of particles: those of one picture (0 none), drawn in one call.
  struct ParticleRun {
    TextureId texture = 0;
    unsigned name = 0;
    int program = 0;                // one of the particles' three
    uint32_t first = 0, count = 0;  // squares
  };
  // Plain, texture x colour, colour with texture alpha; then the scene's
  // plain and textured materials; then the particles' plain and textured,
  // and textured by a white picture.
  static constexpr int kPrograms = 8;
  static constexpr int kScenePlain = 3, kSceneTextured = 4;
  static constexpr int kParticlePlain = 5, kParticleTextured = 6, kParticleWhite = 7;

  void drawable(int& w, int& h) const;
  // A new texture of w x h texels from rows in increasing v (null: cleared).
  TextureId make_texture(int w, int h, bool bilinear, const void* texels);
  bool program(int index);
  // Clears the depth within a camera's viewport, unless it is clear already.
  void clear_depth(int x, int y, int w, int h, int fb_w, int fb_h);
  void draw_camera(const Camera& c, int fb_w, int fb_h);
  void draw_meshes(uint32_t cull_mask);
  void draw_scene(const SceneCamera& cam, const std::array<float, 16>& view_proj);
  // The live particles on the layers of `cull_mask`, as squares spanned by
  // `right` and `up` (world directions of the display's right and up).
  void draw_particles(uint32_t cull_mask, const std::array<float, 16>& view_proj, glm::vec3 right,
                      glm::vec3 up);
  void draw_particles_one_by_one(uint32_t cull_mask, const std::array<float, 16>& view_proj, glm::vec3 right,
                                 glm::vec3 up);
  // Binds texture `name` (counted) unless it is bound already.
  void bind_texture(unsigned name);
  void draw_triangles(int indices, unsigned index_type, size_t first_byte);
  const PrimBuffers* prim_buffers(const SceneDraw& d);
  void release_idle_buffers();
  void drop_prim_buffers();
  void use_program(int index);
  void use_material(const Material& m, unsigned texture);
  void read_back(int w, int h);

  SDL_Window* window_;
  bool keep_;
  unsigned vertex_shaders_[3] = {0, 0, 0};  // the 2D requests', the scene's models', the particles'
  std::array<Program, kPrograms> programs_{};
  std::vector<Texture> textures_;  // by id - 1; name 0 once destroyed
  std::vector<Material> materials_;
  std::vector<Camera> cameras_;
  std::vector<Mesh> meshes_;
  std::vector<int> camera_order_;  // reused by present()
  std::vector<uint8_t> decoded_;   // reused by create_texture()
  std::vector<uint8_t> kept_;
  std::array<float, 16> matrix_{};  // the camera being drawn: its units to clip space
  int kept_w_ = 0, kept_h_ = 0;
  // What the drawing has bound, so a run only changes what differs.
  int bound_program_ = -1, bound_blend_ = -1;
  unsigned bound_texture_ = 0;

  Scene3D* scene_ = nullptr;
  std::span<const SceneDraw> scene_draws_;  // this frame's draw list
  std::unordered_map<uint64_t, PrimBuffers> prim_buffers_;
  Particles* particles_ = nullptr;
  std::span<const ParticleQuad> particle_quads_;  // this frame's live particles
  // Reused by draw_particles(): the batches, each particle's batch (-1 not
  // drawn), the batch of each texture id (-1 none yet), the corners.
  std::vector<ParticleRun> particle_runs_;
  std::vector<int> particle_run_of_quad_;
  std::vector<std::array<float, 4>> particle_part_;  // each particle's part that shows
  std::vector<int> particle_run_of_texture_;
  std::vector<MeshVertex> particle_vertices_;
  std::vector<uint32_t> particle_indices_;
  std::vector<gl::KeptShowingCells> showing_cells_;  // made on first use
  ParticleBuffers particle_buffers_;
  bool particles_one_by_one_ = false;
  std::vector<ModelVertex> reference_vertices_;  // reused by draw_particles_one_by_one()
  std::vector<uint32_t> reference_indices_;
  ParticleBuffers reference_buffers_;
  unsigned samplers_[2] = {0, 0};  // repeating, point and bilinear: the models' pictures tile
  uint64_t frame_ = 0;             // frames presented
  bool depth_clear_ = false;       // nothing has written depth since it was last cleared all over
  FrameCounts counting_, shown_;   // the frame being made, the last shown
};

}  // namespace game::platform
