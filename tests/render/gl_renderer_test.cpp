// The GL screen on a real (off-screen) window: what the game's cameras,
// meshes and materials put into the pixels of a shown frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

struct Rgba {
  int r, g, b, a = 255;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}
constexpr Rgba kBlack{0, 0, 0};

// Blending in 8 bits may round either way.
bool near(const Rgba& x, const Rgba& y) {
  return std::abs(x.r - y.r) <= 2 && std::abs(x.g - y.g) <= 2 && std::abs(x.b - y.b) <= 2 && x.a == y.a;
}

struct Colour {
  float r, g, b, a;
};

// Rectangles in display units, each its own run of one material, corners from
// the top left clockwise as the game makes them.
struct Quads {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<SubMesh> runs;

  Quads& add(float x0, float y0, float x1, float y1, Colour c, MaterialId m,
             std::vector<uint16_t> corners = {0, 1, 2, 2, 3, 0}) {
    const auto base = static_cast<uint16_t>(vertices.size());
    // v counts from the bottom of the picture.
    vertices.push_back({x0, y0, 0, 0, 1, c.r, c.g, c.b, c.a});
    vertices.push_back({x1, y0, 0, 1, 1, c.r, c.g, c.b, c.a});
    vertices.push_back({x1, y1, 0, 1, 0, c.r, c.g, c.b, c.a});
    vertices.push_back({x0, y1, 0, 0, 0, c.r, c.g, c.b, c.a});
    runs.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(corners.size()), m});
    for (uint16_t k : corners) indices.push_back(static_cast<uint16_t>(base + k));
    return *this;
  }
  MeshData data() const { return {vertices, indices, runs}; }
};

struct Frame {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // Row 0 is the top.
  Rgba at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  bool all_black() const {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (at(x, y) != kBlack) return false;
      }
    }
    return true;
  }
};

class GlRendererTest : public ::testing::Test {
 protected:
  void open(int w = 960, int h = 640) {
    test::use_offscreen_machine();
    sdl_.reset();
    SdlOptions opt;
    opt.resource_dir = dir_.path();
    opt.save_dir = dir_.path();
    opt.window_w = w;
    opt.window_h = h;
    opt.keep_frames = true;
    std::string why;
    sdl_ = SdlPlatform::open(std::move(opt), why);
    ASSERT_NE(sdl_, nullptr) << why;
  }
  void SetUp() override { open(); }

  Renderer& r() { return sdl_->platform().renderer; }

  // A camera that shows display units as pixels over the whole drawable:
  // display (0, 0) is the top-left pixel.
  OrthoCamera pixel_camera() {
    OrthoCamera c;
    c.half_height = static_cast<float>(r().height()) / 2;
    c.pos_x = static_cast<float>(r().width()) / 2;
    c.pos_y = c.half_height;
    c.cull_mask = ~0u;
    return c;
  }
  CameraId camera(const OrthoCamera& c) {
    const CameraId id = r().create_camera();
    r().set_camera(id, c);
    r().set_camera_active(id, true);
    return id;
  }
  MeshId mesh(const Quads& q, int layer = 0) {
    const MeshId id = r().create_mesh();
    r().set_mesh(id, q.data());
    r().set_mesh_layer(id, layer);
    r().set_mesh_active(id, true);
    return id;
  }
  Frame frame() {
    r().present();
    Frame f;
    EXPECT_TRUE(r().capture(f.rgba, f.w, f.h));
    return f;
  }
  // A 2x2 picture: red, green / blue, white at half alpha.
  std::vector<uint8_t> four_texels() {
    const std::vector<uint8_t> texels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    EXPECT_TRUE(write_png(dir_ / "four.png", texels, 2, 2));
    const std::string s = test::read_file(dir_ / "four.png");
    return {s.begin(), s.end()};
  }

  test::TempDir dir_;
  std::unique_ptr<SdlPlatform> sdl_;
};

TEST_F(GlRendererTest, NothingDrawnIsBlackAllOver) {
  ASSERT_EQ(r().width(), 960);
  ASSERT_EQ(r().height(), 640);
  Frame f = frame();
  ASSERT_EQ(f.w, 960);
  ASSERT_EQ(f.h, 640);
  EXPECT_TRUE(f.all_black());

  // A camera and mesh that cover the screen and then go away leave no trace.
  const MaterialId m = r().create_material("db0bi0");
  const CameraId c = camera(pixel_camera());
  const MeshId q = mesh(Quads().add(-10, -10, 2000, 2000, {1, 1, 1, 1}, m));
  EXPECT_EQ(frame().at(480, 320), (Rgba{255, 255, 255}));
  r().set_mesh_active(q, false);
  EXPECT_TRUE(frame().all_black());
  r().set_mesh_active(q, true);

  // New content replaces the old whole, smaller or larger.
  r().set_mesh(q, Quads().add(0, 0, 10, 10, {1, 0, 0, 1}, m).data());
  f = frame();
  EXPECT_EQ(f.at(5, 5), (Rgba{255, 0, 0}));
  EXPECT_EQ(f.at(480, 320), kBlack);
  r().set_mesh(q, Quads()
                      .add(0, 0, 10, 10, {0, 1, 0, 1}, m)
                      .add(20, 0, 30, 10, {0, 0, 1, 1}, m)
                      .add(40, 0, 50, 10, {1, 1, 0, 1}, m)
                      .data());
  f = frame();
  EXPECT_EQ(f.at(5, 5), (Rgba{0, 255, 0}));
  EXPECT_EQ(f.at(25, 5), (Rgba{0, 0, 255}));
  EXPECT_EQ(f.at(45, 5), (Rgba{255, 255, 0}));
  EXPECT_EQ(f.at(480, 320), kBlack);

  r().set_camera_active(c, false);
  EXPECT_TRUE(frame().all_black());
}

TEST_F(GlRendererTest, BlendModesMixOverWhatIsThere) {
  // Under each: (0.2, 0.4, 0.6) over the middle; on top half-alpha red.
  const struct {
    const char* shader;
    Rgba top;
  } cases[] = {
      {"db0bi0", {153, 51, 77}},    // red * 0.5 + under * 0.5
      {"db1bi0", {178, 102, 153}},  // red * 0.5 + under
      {"db2bi0", {76, 0, 0}},       // red * 0.5 - under, never below 0
  };
  const MaterialId under = r().create_material("db0bi0");
  ASSERT_NE(under, 0);
  camera(pixel_camera());
  const MeshId m = r().create_mesh();
  r().set_mesh_active(m, true);
  for (const auto& c : cases) {
    const MaterialId top = r().create_material(c.shader);
    ASSERT_NE(top, 0) << c.shader;
    Quads q;
    q.add(100, 100, 500, 400, {0.2f, 0.4f, 0.6f, 1}, under).add(200, 200, 300, 300, {1, 0, 0, 0.5f}, top);
    r().set_mesh(m, q.data());
    const Frame f = frame();
    EXPECT_PRED2(near, f.at(250, 250), c.top) << c.shader << ": " << f.at(250, 250);
    EXPECT_PRED2(near, f.at(150, 150), (Rgba{51, 102, 153})) << c.shader;
    EXPECT_EQ(f.at(50, 50), kBlack) << c.shader;
    EXPECT_EQ(f.at(600, 500), kBlack) << c.shader;
  }
}

TEST_F(GlRendererTest, OnlyClockwiseTrianglesFaceTheScreen) {
  // The game's quads wind 0 top left, 1 top right, 2 bottom right, 3 bottom
  // left; the same corners the other way round are back faces.  The quad
  // sits in the top-left corner, so the frame's rows run from the top too.
  const struct {
    const char* what;
    std::vector<uint16_t> corners;
    bool drawn;
  } cases[] = {
      {"clockwise (0,1,2),(2,3,0)", {0, 1, 2, 2, 3, 0}, true},
      {"clockwise from another corner (1,2,3),(3,0,1)", {1, 2, 3, 3, 0, 1}, true},
      {"anticlockwise (0,2,1),(2,0,3)", {0, 2, 1, 2, 0, 3}, false},
      {"anticlockwise (0,3,2),(2,1,0)", {0, 3, 2, 2, 1, 0}, false},
  };
  const MaterialId m = r().create_material("db0bi0");
  camera(pixel_camera());
  const MeshId id = r().create_mesh();
  r().set_mesh_active(id, true);
  for (const auto& c : cases) {
    r().set_mesh(id, Quads().add(0, 0, 40, 20, {0, 1, 0, 1}, m, c.corners).data());
    const Frame f = frame();
    const Rgba expected = c.drawn ? Rgba{0, 255, 0} : kBlack;
    EXPECT_EQ(f.at(0, 0), expected) << c.what;
    EXPECT_EQ(f.at(39, 19), expected) << c.what;
    EXPECT_EQ(f.at(40, 0), kBlack) << c.what;
    EXPECT_EQ(f.at(0, 20), kBlack) << c.what;
    EXPECT_EQ(f.at(0, 639), kBlack) << c.what;
  }
}

TEST_F(GlRendererTest, TexturesShowTheirTexels) {
  const std::vector<uint8_t> png = four_texels();
  const TextureId point = r().create_texture(png, false);
  const TextureId smooth = r().create_texture(png, true);
  ASSERT_NE(point, 0);
  ASSERT_NE(smooth, 0);
  int w = 0, h = 0;
  ASSERT_TRUE(r().texture_size(point, w, h));
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);

  // Each case draws a 200 x 200 quad at (100, 100) and looks near the
  // corners of its quadrants: top left, top right, bottom left, bottom right.
  const struct {
    const char* shader;
    TextureId texture;
    Colour vertex;
    Rgba tl, tr, bl, br;
  } cases[] = {
      {"db0bi1co0", point, {1, 1, 1, 1}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}},
      {"db0bi1co0", point, {0.5f, 1, 0, 1}, {128, 0, 0}, {0, 255, 0}, {0, 0, 0}, {64, 128, 0}},
      {"db0bi1co1", point, {1, 1, 0, 1}, {255, 255, 0}, {255, 255, 0}, {255, 255, 0}, {128, 128, 0}},
      {"db0bi1co1", point, {0, 1, 1, 0.5f}, {0, 128, 128}, {0, 128, 128}, {0, 128, 128}, {0, 64, 64}},
      // The edges do not wrap round to the other side.
      {"db0bi1co0", smooth, {1, 1, 1, 1}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}},
  };
  camera(pixel_camera());
  const MeshId id = r().create_mesh();
  r().set_mesh_active(id, true);
  for (const auto& c : cases) {
    const MaterialId m = r().create_material(c.shader);
    ASSERT_NE(m, 0) << c.shader;
    r().set_material_texture(m, c.texture);
    r().set_mesh(id, Quads().add(100, 100, 300, 300, c.vertex, m).data());
    const Frame f = frame();
    const std::string what = std::string(c.shader) + (c.texture == smooth ? " bilinear" : " point");
    EXPECT_PRED2(near, f.at(101, 101), c.tl) << what << ": " << f.at(101, 101);
    EXPECT_PRED2(near, f.at(298, 101), c.tr) << what << ": " << f.at(298, 101);
    EXPECT_PRED2(near, f.at(101, 298), c.bl) << what << ": " << f.at(101, 298);
    EXPECT_PRED2(near, f.at(298, 298), c.br) << what << ": " << f.at(298, 298);
    EXPECT_EQ(f.at(99, 99), kBlack) << what;
    EXPECT_EQ(f.at(300, 300), kBlack) << what;
    // Point filtering keeps each texel to its quadrant; bilinear mixes them
    // in the middle.
    const Rgba mid = f.at(199, 199);
    if (c.texture == point) {
      EXPECT_PRED2(near, mid, c.tl) << what << ": " << mid;
    } else {
      EXPECT_GT(mid.r, 60) << mid;
      EXPECT_LT(mid.r, 200) << mid;
      EXPECT_GT(mid.g, 20) << mid;
      EXPECT_GT(mid.b, 20) << mid;
    }
  }
}

TEST_F(GlRendererTest, TexturedRunsWithoutATextureAreNotDrawn) {
  const std::vector<uint8_t> png = four_texels();
  EXPECT_EQ(r().create_texture(std::span(png).first(30), false), 0);
  const std::vector<uint8_t> junk(64, 0x5a);
  EXPECT_EQ(r().create_texture(junk, false), 0);
  int w = 0, h = 0;
  EXPECT_FALSE(r().texture_size(0, w, h));

  const TextureId t = r().create_texture(png, false);
  const MaterialId plain = r().create_material("db0bi0");
  const MaterialId textured = r().create_material("db0bi1co0");
  const MaterialId untextured = r().create_material("db0bi1co0");
  EXPECT_EQ(r().create_material("zw0db0bi0"), 0);
  r().set_material_texture(textured, t);
  camera(pixel_camera());
  // Over grey: blue, the texture, a textured run with none, a run with no
  // material.  What is not drawn leaves the grey as it was.
  mesh(Quads()
           .add(0, 0, 400, 100, {0.5f, 0.5f, 0.5f, 1}, plain)
           .add(0, 0, 100, 100, {0, 0, 1, 1}, plain)
           .add(100, 0, 200, 100, {1, 1, 1, 1}, textured)
           .add(200, 0, 300, 100, {1, 1, 1, 1}, untextured)
           .add(300, 0, 400, 100, {1, 1, 1, 1}, 0));
  const Rgba grey{128, 128, 128};
  Frame f = frame();
  EXPECT_EQ(f.at(50, 50), (Rgba{0, 0, 255}));
  EXPECT_EQ(f.at(110, 10), (Rgba{255, 0, 0}));
  EXPECT_EQ(f.at(250, 50), grey);
  EXPECT_EQ(f.at(350, 50), grey);

  r().destroy_texture(t);
  EXPECT_FALSE(r().texture_size(t, w, h));
  f = frame();
  EXPECT_EQ(f.at(50, 50), (Rgba{0, 0, 255}));
  EXPECT_EQ(f.at(110, 10), grey);
}

TEST_F(GlRendererTest, FramesCountTheirDrawsBindsAndUploadsAndNeighbouringRunsThatDrawAlikeGoInOneCall) {
  const std::vector<uint8_t> png = four_texels();
  const TextureId a = r().create_texture(png, false), b = r().create_texture(png, false);
  const MaterialId plain = r().create_material("db0bi0"), plain_too = r().create_material("db0bi0");
  const MaterialId on_a = r().create_material("db0bi1co0"), on_b = r().create_material("db0bi1co0");
  const MaterialId on_a_added = r().create_material("db1bi1co0");
  r().set_material_texture(on_a, a);
  r().set_material_texture(on_b, b);
  r().set_material_texture(on_a_added, a);
  camera(pixel_camera());
  // Seven runs in five calls: the two plain ones, the two on a, then b, a,
  // and a added.
  const Colour white{1, 1, 1, 1};
  const Quads q = Quads()
                      .add(0, 0, 50, 50, white, plain)
                      .add(50, 0, 100, 50, white, plain_too)
                      .add(100, 0, 150, 50, white, on_a)
                      .add(150, 0, 200, 50, white, on_a)
                      .add(200, 0, 250, 50, white, on_b)
                      .add(250, 0, 300, 50, white, on_a)
                      .add(300, 0, 350, 50, white, on_a_added);
  mesh(q);
  const Frame f = frame();
  FrameCounts c = r().frame_counts();
  EXPECT_EQ(c.draw_calls, 5);
  EXPECT_EQ(c.particle_draw_calls, 0);
  EXPECT_EQ(c.texture_binds, 5);  // a and b as they were made; a, b, a
  // The two pictures and the mesh went up before this frame.
  const auto mesh_bytes = static_cast<int64_t>(q.vertices.size() * sizeof(MeshVertex) + q.indices.size() * 2);
  EXPECT_EQ(c.bytes_uploaded, 2 * 2 * 2 * 4 + mesh_bytes);
  for (int x = 25; x < 350; x += 50) EXPECT_NE(f.at(x, 25), kBlack) << x;

  // Nothing new: the same calls, nothing sent up.
  frame();
  c = r().frame_counts();
  EXPECT_EQ(c.draw_calls, 5);
  EXPECT_EQ(c.texture_binds, 3);
  EXPECT_EQ(c.bytes_uploaded, 0);
}

TEST_F(GlRendererTest, CamerasShowOnlyTheirViewportAndLayers) {
  const MaterialId m = r().create_material("db0bi0");
  OrthoCamera cam = pixel_camera();
  // The bottom-left quarter of the width and quarter of the height.
  cam.view_w = 0.5f;
  cam.view_h = 0.25f;
  cam.cull_mask = 1u << 3;
  const CameraId id = camera(cam);
  const MeshId q = mesh(Quads().add(-5000, -5000, 5000, 5000, {1, 0, 1, 1}, m), 3);

  struct Switches {
    bool enabled = true, camera_active = true, mesh_active = true;
    int layer = 3;
  };
  const struct {
    const char* what;
    Switches s;
    bool drawn;
  } cases[] = {
      {"seen", {}, true},
      {"layer not in the mask", {.layer = 2}, false},
      {"layer beyond the mask's bits", {.layer = 35}, false},
      {"camera paused", {.enabled = false}, false},
      {"camera inactive", {.camera_active = false}, false},
      {"mesh inactive", {.mesh_active = false}, false},
  };
  for (const auto& c : cases) {
    r().set_camera_enabled(id, c.s.enabled);
    r().set_camera_active(id, c.s.camera_active);
    r().set_mesh_active(q, c.s.mesh_active);
    r().set_mesh_layer(q, c.s.layer);
    const Frame f = frame();
    if (!c.drawn) {
      EXPECT_TRUE(f.all_black()) << c.what;
      continue;
    }
    // Viewport pixels 0-479 across and the bottom 160 rows.
    const Rgba magenta{255, 0, 255};
    EXPECT_EQ(f.at(0, 639), magenta) << c.what;
    EXPECT_EQ(f.at(479, 480), magenta) << c.what;
    EXPECT_EQ(f.at(480, 639), kBlack) << c.what;
    EXPECT_EQ(f.at(0, 479), kBlack) << c.what;
    EXPECT_EQ(f.at(959, 0), kBlack) << c.what;
  }
}

TEST_F(GlRendererTest, DeeperCamerasDrawLater) {
  const MaterialId m = r().create_material("db0bi0");
  OrthoCamera cam = pixel_camera();
  cam.cull_mask = 1u << 1;
  const CameraId red_cam = camera(cam);
  cam.cull_mask = 1u << 2;
  const CameraId green_cam = camera(cam);
  // Red all over, green in the middle: the later camera draws over what the
  // earlier one left, without clearing it.
  mesh(Quads().add(0, 0, 960, 640, {1, 0, 0, 1}, m), 1);
  mesh(Quads().add(400, 280, 560, 360, {0, 1, 0, 1}, m), 2);

  const struct {
    int red_depth, green_depth;
    Rgba seen;
  } cases[] = {
      {1, 0, {255, 0, 0}},
      {0, 1, {0, 255, 0}},
      {-3, -3, {0, 255, 0}},  // equal: the camera made later is on top
      {7, 7, {0, 255, 0}},
  };
  for (const auto& c : cases) {
    cam.cull_mask = 1u << 1;
    cam.depth = c.red_depth;
    r().set_camera(red_cam, cam);
    cam.cull_mask = 1u << 2;
    cam.depth = c.green_depth;
    r().set_camera(green_cam, cam);
    const Frame f = frame();
    EXPECT_EQ(f.at(480, 320), c.seen) << c.red_depth << " / " << c.green_depth;
    EXPECT_EQ(f.at(10, 10), (Rgba{255, 0, 0})) << c.red_depth << " / " << c.green_depth;
  }
}

TEST_F(GlRendererTest, CameraPutsDisplayPointsWhereItSays) {
  // A 960 x 640 display letterboxed into a wider window, then the camera
  // moved and zoomed.
  open(1136, 640);
  ASSERT_EQ(r().width(), 1136);
  ASSERT_EQ(r().height(), 640);
  const MaterialId m = r().create_material("db0bi0");
  OrthoCamera cam;
  cam.view_x = 88.0f / 1136;
  cam.view_w = 960.0f / 1136;
  cam.half_height = 320;
  cam.pos_x = 480;
  cam.pos_y = 320;
  cam.cull_mask = 1;
  const CameraId c = camera(cam);
  mesh(Quads()
           .add(-100, 300, 1100, 340, {0, 0, 1, 1}, m)  // cut at the viewport's sides
           .add(0, 0, 10, 10, {1, 0, 0, 1}, m)
           .add(950, 630, 960, 640, {0, 1, 0, 1}, m));
  Frame f = frame();
  EXPECT_EQ(f.at(88, 0), (Rgba{255, 0, 0}));
  EXPECT_EQ(f.at(97, 9), (Rgba{255, 0, 0}));
  EXPECT_EQ(f.at(98, 10), kBlack);
  EXPECT_EQ(f.at(1038, 630), (Rgba{0, 255, 0}));
  EXPECT_EQ(f.at(1047, 639), (Rgba{0, 255, 0}));
  EXPECT_EQ(f.at(87, 320), kBlack);
  EXPECT_EQ(f.at(88, 320), (Rgba{0, 0, 255}));
  EXPECT_EQ(f.at(1047, 320), (Rgba{0, 0, 255}));
  EXPECT_EQ(f.at(1048, 320), kBlack);

  // Twice the zoom, centred on display (100, 50): that point is the
  // viewport's middle and a 10-unit square is 20 pixels wide.
  cam.half_height = 160;
  cam.pos_x = 100;
  cam.pos_y = 50;
  r().set_camera(c, cam);
  f = frame();
  EXPECT_EQ(f.at(88 + 480 - 200 + 0, 320 - 100 + 0), (Rgba{255, 0, 0}));    // display (0, 0)
  EXPECT_EQ(f.at(88 + 480 - 200 + 19, 320 - 100 + 19), (Rgba{255, 0, 0}));  // display (9.5, 9.5)
  EXPECT_EQ(f.at(88 + 480 - 200 + 20, 320 - 100 + 20), kBlack);
  EXPECT_EQ(f.at(88 + 480 - 200 - 1, 320 - 100 - 1), kBlack);
}

}  // namespace
}  // namespace game::platform
