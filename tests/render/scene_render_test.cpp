// The battle's 3D scene in a real (off-screen) window: models drawn through
// a scene camera between two 2D layers, with their pose pictures, colours,
// depth, render queues, mirroring and layers, read back as pixels.
//
// Every case leaves its frame as a PNG in the folder SCENE_RENDER_SHOTS
// names, or in scene_shots/ under the working folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scene3d.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"
#include "worldbuild/glb_write.h"
#include "worldbuild/jpeg_out.h"

namespace game::platform {
namespace {

struct Px {
  int r, g, b;
  bool operator==(const Px&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Px& c) {
  return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Blending and filtering in 8 bits may round either way.
bool near(const Px& x, const Px& y) {
  return std::abs(x.r - y.r) <= 3 && std::abs(x.g - y.g) <= 3 && std::abs(x.b - y.b) <= 3;
}

// The lower 2D layer fills the screen with this.
constexpr Px kUnder{0, 0, 102};
// The upper 2D layer's patch.
constexpr Px kOver{0, 204, 0};

// The 4 x 4 pose sheet: 8 x 8 texels a cell, each cell its own colour; the
// bottom-left texel alone is transparent.
Px cell_colour(int cell) {
  return {40 + (cell % 4) * 60, 40 + (cell / 4) * 60, 240 - cell * 12};
}
constexpr int kCellTexels = 8, kSheet = 4 * kCellTexels;

// ------------------------------------------------------------ models

V3 add(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 sub(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// A rectangle round `centre` spanning `right` and `up` either way, wound
// anticlockwise seen from the side right x up points to, as a glTF model's
// outward faces are.  Texture coordinates span one sheet cell, glTF v from
// the top: the top-left cell when the material leaves them.
void quad(ModelPrimitive& p, V3 centre, V3 right, V3 up) {
  const auto base = static_cast<uint32_t>(p.vertices.size());
  constexpr float c = 0.25f;
  const V3 bl = sub(sub(centre, right), up), br = sub(add(centre, right), up);
  const V3 tr = add(add(centre, right), up), tl = add(sub(centre, right), up);
  p.vertices.push_back({bl.x, bl.y, bl.z, 0, c});
  p.vertices.push_back({br.x, br.y, br.z, c, c});
  p.vertices.push_back({tr.x, tr.y, tr.z, c, 0});
  p.vertices.push_back({tl.x, tl.y, tl.z, 0, 0});
  for (uint32_t k : {0u, 1u, 2u, 2u, 3u, 0u}) p.indices.push_back(base + k);
}

ModelMaterial material(const char* name, Rgba colour = {}) {
  ModelMaterial m;
  m.name = name;
  m.colour = colour;
  return m;
}

// A party figure: one unit wide and high, standing on its origin and facing
// +z, with the pose materials "cha00_a" (0.05 in front) and "cha00_b"; under
// it the node "shadow", a dark translucent patch behind the feet.
ModelData figure() {
  ModelData d;
  d.materials = {material("cha00_a"), material("cha00_b"), material("shadow", {0, 0, 0, 0.5f})};
  d.primitives.resize(3);
  quad(d.primitives[0], {0, 0.5f, 0.05f}, {0.5f, 0, 0}, {0, 0.5f, 0});
  quad(d.primitives[1], {0, 0.5f, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
  quad(d.primitives[2], {0, 0, -0.05f}, {0.8f, 0, 0}, {0, 0.2f, 0});
  for (int i = 0; i < 3; ++i) d.primitives[static_cast<size_t>(i)].material = i;
  ModelNode root, shadow;
  root.name = "figure";
  root.children = {1};
  root.primitives = {0, 1};
  shadow.name = "shadow";
  shadow.parent = 0;
  shadow.primitives = {2};
  d.nodes = {root, shadow};
  return d;
}

// A box of side 1 about its origin: its +z face in `front`, the other five
// in `sides`.
ModelData box(Rgba front, Rgba sides) {
  ModelData d;
  d.materials = {material("front", front), material("sides", sides)};
  d.primitives.resize(2);
  constexpr float h = 0.5f;
  quad(d.primitives[0], {0, 0, h}, {h, 0, 0}, {0, h, 0});
  ModelPrimitive& s = d.primitives[1];
  quad(s, {0, 0, -h}, {-h, 0, 0}, {0, h, 0});
  quad(s, {h, 0, 0}, {0, 0, -h}, {0, h, 0});
  quad(s, {-h, 0, 0}, {0, 0, h}, {0, h, 0});
  quad(s, {0, h, 0}, {h, 0, 0}, {0, 0, -h});
  quad(s, {0, -h, 0}, {h, 0, 0}, {0, 0, h});
  d.primitives[0].material = 0;
  d.primitives[1].material = 1;
  ModelNode n;
  n.name = "box";
  n.primitives = {0, 1};
  d.nodes = {n};
  return d;
}

// ------------------------------------------------------------ fixture

// 2D rectangles in display units, one material each.
struct Quads {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<SubMesh> runs;
  Quads& add(float x0, float y0, float x1, float y1, Rgba c, MaterialId m) {
    const auto base = static_cast<uint16_t>(vertices.size());
    vertices.push_back({x0, y0, 0, 0, 1, c.r, c.g, c.b, c.a});
    vertices.push_back({x1, y0, 0, 1, 1, c.r, c.g, c.b, c.a});
    vertices.push_back({x1, y1, 0, 1, 0, c.r, c.g, c.b, c.a});
    vertices.push_back({x0, y1, 0, 0, 0, c.r, c.g, c.b, c.a});
    runs.push_back({static_cast<uint32_t>(indices.size()), 6, m});
    for (uint16_t k : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<uint16_t>(base + k));
    return *this;
  }
  MeshData data() const { return {vertices, indices, runs}; }
};

struct Frame {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  Px at(int x, int y) const {  // row 0 is the top
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
};

// The camera layers of a battle picture: layer 1 in 2D under the scene, the
// scene camera on layer 2 placed as the battle's, layer 3 in 2D over it.
constexpr int kSceneLayer = 2;
constexpr V3 kEye{-5.2f, 0.4f, 12};
constexpr float kPixelsPerUnit = 640.0f / 6;  // half-height 3 on 640 rows

// Where a world point at depth 0 shows: the camera looks along world -z, so
// world -x lies to the screen's right.
constexpr int screen_x(float wx) {
  return static_cast<int>(480 - (wx - kEye.x) * kPixelsPerUnit);
}
constexpr int screen_y(float wy) {
  return static_cast<int>(320 - (wy - kEye.y) * kPixelsPerUnit);
}

class SceneRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::use_offscreen_machine();
    SdlOptions opt;
    opt.resource_dir = dir_.path();
    opt.save_dir = dir_.path();
    opt.keep_frames = true;
    std::string why;
    sdl_ = SdlPlatform::open(std::move(opt), why);
    ASSERT_NE(sdl_, nullptr) << why;
    ASSERT_EQ(r().width(), 960);
    ASSERT_EQ(r().height(), 640);
    scene().set_renderer(&r());
    r().set_scene(&scene());

    const MaterialId plain = r().create_material("db0bi0");
    ASSERT_NE(plain, 0);
    OrthoCamera flat;
    flat.half_height = 320;
    flat.pos_x = 480;
    flat.pos_y = 320;
    flat.depth = 1;
    flat.cull_mask = 1u << 1;
    layer_camera(flat);
    layer_mesh(Quads().add(-10, -10, 970, 650, {0, 0, 0.4f, 1}, plain), 1);
    scene_camera_ = r().create_camera();
    r().set_scene_camera(scene_camera_, battle_camera());
    r().set_camera_active(scene_camera_, true);
    flat.depth = 3;
    flat.cull_mask = 1u << 3;
    layer_camera(flat);
    // The patch over the scene covers a corner of a figure at x = -5.2.
    layer_mesh(Quads().add(400, 240, 450, 280, {0, 0.8f, 0, 1}, plain), 3);
  }

  static SceneCamera battle_camera() {
    SceneCamera c;
    c.half_height = 3;
    c.near_plane = 0.1f;
    c.far_plane = 1000;
    c.position = kEye;
    c.rotation = {0, 1, 0, 0};  // 180 degrees about y
    c.depth = 2;
    c.cull_mask = 1u << kSceneLayer;
    return c;
  }

  Renderer& r() { return sdl_->platform().renderer; }
  GlRenderer& gl() { return static_cast<GlRenderer&>(r()); }
  Scene3D& scene() { return sdl_->platform().scene; }

  void layer_camera(const OrthoCamera& c) {
    const CameraId id = r().create_camera();
    r().set_camera(id, c);
    r().set_camera_active(id, true);
  }
  MeshId layer_mesh(const Quads& q, int layer) {
    const MeshId id = r().create_mesh();
    r().set_mesh(id, q.data());
    r().set_mesh_layer(id, layer);
    r().set_mesh_active(id, true);
    return id;
  }

  // An instance of `data` standing at `at` on the scene camera's layer.
  ObjectId place(ModelData data, V3 at) {
    const ModelId m = scene().add_model(std::move(data));
    EXPECT_NE(m, 0);
    const ObjectId o = scene().instantiate(m);
    EXPECT_NE(o, 0);
    scene().set_position(o, at);
    scene().set_layer(o, kSceneLayer);
    return o;
  }
  // The material named `name` in the tree of `o`, -1 when there is none.
  int material_index(ObjectId o, std::string_view name) {
    for (int i = 0; i < scene().material_count(o); ++i) {
      if (material_name_is(scene().material(o, i).name, name)) return i;
    }
    ADD_FAILURE() << "no material " << name;
    return -1;
  }
  // A figure at `at` with the pose sheet on both pose materials, showing
  // cell 0 on "cha00_a" and "cha00_b" hidden.
  ObjectId place_figure(V3 at) {
    const ObjectId o = place(figure(), at);
    const TextureId sheet = pose_sheet();
    for (const char* name : {"cha00_a", "cha00_b"}) scene().set_texture(o, material_index(o, name), sheet);
    scene().set_uv(o, material_index(o, "cha00_b"), 0, 0, 0, 0);
    return o;
  }
  TextureId pose_sheet() {
    if (sheet_) return sheet_;
    std::vector<uint8_t> texels(static_cast<size_t>(kSheet * kSheet * 4));
    for (int y = 0; y < kSheet; ++y) {
      for (int x = 0; x < kSheet; ++x) {
        const Px c = cell_colour((y / kCellTexels) * 4 + x / kCellTexels);
        uint8_t* t = &texels[static_cast<size_t>((y * kSheet + x) * 4)];
        t[0] = static_cast<uint8_t>(c.r);
        t[1] = static_cast<uint8_t>(c.g);
        t[2] = static_cast<uint8_t>(c.b);
        t[3] = (x == 0 && y == kSheet - 1) ? 0 : 255;
      }
    }
    EXPECT_TRUE(write_png(dir_ / "sheet.png", texels, kSheet, kSheet));
    const std::string s = test::read_file(dir_ / "sheet.png");
    // Bilinear, so that a hidden material's single texel must be sampled
    // alone.
    sheet_ = r().create_texture(std::vector<uint8_t>(s.begin(), s.end()), true);
    EXPECT_NE(sheet_, 0);
    return sheet_;
  }

  Frame frame(const std::string& shot) {
    r().present();
    Frame f;
    EXPECT_TRUE(r().capture(f.rgba, f.w, f.h));
    namespace fs = std::filesystem;
    const char* folder = std::getenv("SCENE_RENDER_SHOTS");
    const fs::path dir = folder && *folder ? fs::path(folder) : fs::current_path() / "scene_shots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    write_png(dir / (std::string(info->name()) + "_" + shot + ".png"), f.rgba, f.w, f.h);
    return f;
  }

  test::TempDir dir_;
  std::unique_ptr<SdlPlatform> sdl_;
  CameraId scene_camera_ = 0;
  TextureId sheet_ = 0;
};

// The figure at the camera's x: its middle shows at (480, 309).
constexpr V3 kFigureAt{-5.2f, 0, 0};
constexpr int kFigureX = screen_x(kFigureAt.x), kFigureY = screen_y(0.5f);

TEST_F(SceneRenderTest, AFigureStandsBetweenTheLowerAndUpperLayers) {
  place_figure(kFigureAt);
  const Frame f = frame("figure");
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), cell_colour(0)) << f.at(kFigureX, kFigureY);
  // The upper layer's patch covers the figure's top-left corner.
  EXPECT_PRED2(near, f.at(440, 270), kOver) << f.at(440, 270);
  EXPECT_PRED2(near, f.at(kFigureX, 270), cell_colour(0));
  // Beside the figure the lower layer shows; under its feet the shadow
  // darkens it by half.
  EXPECT_PRED2(near, f.at(kFigureX, 150), kUnder) << f.at(kFigureX, 150);
  EXPECT_PRED2(near, f.at(screen_x(kFigureAt.x + 0.7f), screen_y(0)), (Px{0, 0, 51}))
      << f.at(screen_x(kFigureAt.x + 0.7f), screen_y(0));
  EXPECT_PRED2(near, f.at(screen_x(kFigureAt.x + 1.0f), screen_y(0)), kUnder);
}

TEST_F(SceneRenderTest, TextureOffsetsChooseTheSheetCell) {
  // Offsets act on v counted from the bottom; the sheet repeats past its
  // edges.
  const struct {
    float off_x, off_y;
    int cell;
  } cases[] = {
      {0, 0, 0},         {0.25f, -0.25f, 5}, {0.75f, 0, 3},  {0, -0.75f, 12},
      {0.5f, -0.5f, 10}, {1.25f, 0.75f, 5},  {-0.25f, 0, 3},
  };
  const ObjectId o = place_figure(kFigureAt);
  const int a = material_index(o, "cha00_a");
  int n = 0;
  for (const auto& c : cases) {
    scene().set_uv(o, a, c.off_x, c.off_y, 1, 1);
    const Frame f = frame(std::to_string(n++) + "_cell" + std::to_string(c.cell));
    EXPECT_PRED2(near, f.at(kFigureX, kFigureY), cell_colour(c.cell))
        << "offset (" << c.off_x << ", " << c.off_y << "): " << f.at(kFigureX, kFigureY);
  }
}

TEST_F(SceneRenderTest, ScaleZeroHidesAMaterialWithoutBlockingTheOneBehind) {
  // "cha00_a" stands in front of "cha00_b" and is drawn first: hidden, it
  // must leave the depth to the material behind.
  const ObjectId o = place_figure(kFigureAt);
  const int a = material_index(o, "cha00_a"), b = material_index(o, "cha00_b");
  scene().set_uv(o, a, 0, 0, 0, 0);
  scene().set_uv(o, b, 0.25f, 0, 1, 1);
  Frame f = frame("b_shown");
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), cell_colour(1)) << f.at(kFigureX, kFigureY);

  scene().set_uv(o, b, 0, 0, 0, 0);
  f = frame("both_hidden");
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), kUnder) << f.at(kFigureX, kFigureY);
  EXPECT_PRED2(near, f.at(screen_x(kFigureAt.x - 0.45f), screen_y(0.9f)), kUnder);
}

TEST_F(SceneRenderTest, TheMaterialColourMultipliesThePictureAndItsAlphaBlends) {
  const ObjectId o = place_figure(kFigureAt);
  const int a = material_index(o, "cha00_a");
  scene().set_uv(o, a, 0.25f, -0.25f, 1, 1);
  scene().set_colour(o, a, {1, 0.5f, 0, 0.5f});
  const Frame f = frame("tinted");
  const Px cell = cell_colour(5);
  const Px want{(cell.r + kUnder.r) / 2, (cell.g / 2 + kUnder.g) / 2, kUnder.b / 2};
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), want) << f.at(kFigureX, kFigureY) << " want " << want;

  // All but transparent draws nothing, not even into the depth.
  scene().set_colour(o, a, {1, 1, 1, 0.004f});
  const Frame g = frame("transparent");
  EXPECT_PRED2(near, g.at(kFigureX, kFigureY), kUnder) << g.at(kFigureX, kFigureY);
}

TEST_F(SceneRenderTest, TheNearerModelCoversTheFartherWhateverTheOrder) {
  const Rgba red{1, 0, 0, 1}, green{0, 1, 0, 1};
  // Both boxes overlap on the screen; the green one stands 2 units nearer.
  const ObjectId far_box = place(box(red, red), {-5.2f, 0.4f, 0});
  const ObjectId near_box = place(box(green, green), {-5.6f, 0.4f, 2});
  const int mid = screen_x(-5.4f), y = screen_y(0.4f);
  for (int first : {0, 1}) {
    scene().set_queue(far_box, -1, first == 0 ? 0 : 1);
    scene().set_queue(near_box, -1, first == 0 ? 1 : 0);
    const Frame f = frame(first == 0 ? "far_first" : "near_first");
    EXPECT_PRED2(near, f.at(mid, y), (Px{0, 255, 0})) << "far box drawn " << (first == 0 ? "first" : "last");
    EXPECT_PRED2(near, f.at(screen_x(-4.9f), y), (Px{255, 0, 0}));
  }
}

TEST_F(SceneRenderTest, ALaterCameraStartsFromClearDepthWhateverTheOneBeforeDrew) {
  // A near green box on the battle camera's layer, and a farther red one on
  // layer 4 that a second scene camera shows from the same place, over all
  // the rest: the first camera's depth must not hide it.  Each frame the
  // cameras clear the depth only where models wrote it: the third frame
  // has no near box, the fourth has it again.
  const Rgba red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const ObjectId near_box = place(box(green, green), {-5.2f, 0.4f, 2});
  const ObjectId far_box = place(box(red, red), {-5.2f, 0.4f, -4});
  scene().set_layer(far_box, 4);
  SceneCamera second = battle_camera();
  second.depth = 4;
  second.cull_mask = 1u << 4;
  const CameraId c = r().create_camera();
  r().set_scene_camera(c, second);
  r().set_camera_active(c, true);
  const int x = screen_x(-5.2f), y = screen_y(0.4f);
  int n = 0;
  for (bool near_shown : {true, true, false, true}) {
    scene().set_layer(near_box, near_shown ? kSceneLayer : 5);
    const Frame f = frame("frame" + std::to_string(n++));
    EXPECT_PRED2(near, f.at(x, y), (Px{255, 0, 0})) << "frame " << n << ": " << f.at(x, y);
  }
  // Without the second camera the near box covers the far one's place.
  r().set_camera_active(c, false);
  const Frame f = frame("first_only");
  EXPECT_PRED2(near, f.at(x, y), (Px{0, 255, 0})) << f.at(x, y);
}

TEST_F(SceneRenderTest, ALaterRenderQueueDrawsOverAnEarlierOneAtTheSameDepth) {
  const Rgba red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const ObjectId p = place(box(red, red), {-5.2f, 0.4f, 0});
  const ObjectId q = place(box(blue, blue), {-5.6f, 0.4f, 0});
  const struct {
    int queue_p, queue_q;
    Px overlap;
  } cases[] = {{0, 1, {0, 0, 255}}, {1, 0, {255, 0, 0}}, {5, 2, {255, 0, 0}}};
  for (const auto& c : cases) {
    scene().set_queue(p, -1, c.queue_p);
    scene().set_queue(q, -1, c.queue_q);
    const Frame f = frame("queues" + std::to_string(c.queue_p) + std::to_string(c.queue_q));
    EXPECT_PRED2(near, f.at(screen_x(-5.4f), screen_y(0.4f)), c.overlap)
        << "queues " << c.queue_p << " and " << c.queue_q;
  }
}

TEST_F(SceneRenderTest, OnlyTheOutwardFacesShowAndAMirroredModelStillShows) {
  // The box's front face is red and its other faces blue; the camera looks
  // at the front.  Mirrored along z the blue back face comes to the front.
  const ObjectId o = place(box({1, 0, 0, 1}, {0, 0, 1, 1}), {-5.2f, 0.4f, 0});
  const int x = screen_x(-5.2f), y = screen_y(0.4f);
  Frame f = frame("box");
  EXPECT_PRED2(near, f.at(x, y), (Px{255, 0, 0})) << f.at(x, y);

  scene().set_local_scale(o, {1, 1, -1});
  f = frame("box_mirrored");
  EXPECT_PRED2(near, f.at(x, y), (Px{0, 0, 255})) << f.at(x, y);
}

TEST_F(SceneRenderTest, AModelFromAToolShowsItsJpegPictureTimesItsCornerColours) {
  // The box's front shows a JPEG picture of one colour, its corners halving
  // the red (colours as normalized bytes, as modelling programs write them).
  worldbuild::Image picture;
  picture.width = picture.height = 8;
  for (int i = 0; i < 64; ++i) picture.rgba.insert(picture.rgba.end(), {200, 100, 40, 255});
  std::vector<uint8_t> jpeg;
  std::string why;
  ASSERT_TRUE(worldbuild::encode_jpeg(picture, {95}, jpeg, why)) << why;
  ModelData d = box({1, 1, 1, 1}, {0, 0, 1, 1});
  d.textures.push_back(jpeg);
  d.materials[0].texture = 0;
  d.primitives[0].colours.assign(d.primitives[0].vertices.size(), {0.5f, 1, 1, 1});
  using worldbuild::GlbNumbers;
  const ModelId m =
      scene().load_model(worldbuild::write_glb(d, {GlbNumbers::Floats, GlbNumbers::Bytes, true}));
  ASSERT_NE(m, 0);
  const ObjectId o = scene().instantiate(m);
  scene().set_position(o, {-5.2f, 0.4f, 0});
  scene().set_layer(o, kSceneLayer);
  const Frame f = frame("jpeg_box");
  const Px got = f.at(screen_x(-5.2f), screen_y(0.4f));
  // 200 x 128 / 255 is 100; the picture itself may be a step or two off.
  EXPECT_TRUE(std::abs(got.r - 100) <= 4 && std::abs(got.g - 100) <= 4 && std::abs(got.b - 40) <= 4) << got;
}

TEST_F(SceneRenderTest, AFigureTurnedRoundStillFacesTheCameraWithItsPictureMirrored) {
  // The battle turns a combatant round by half a turn about y and a mirror
  // along z.  The figure shows the right half of cell 0 and the left half of
  // cell 1; its left edge (u = 0) is at the screen's right until it turns.
  const ObjectId o = place_figure(kFigureAt);
  scene().set_uv(o, material_index(o, "cha00_a"), 0.125f, 0, 1, 1);
  const int right = screen_x(kFigureAt.x - 0.25f), left = screen_x(kFigureAt.x + 0.25f);
  Frame f = frame("facing");
  EXPECT_PRED2(near, f.at(right, kFigureY), cell_colour(0)) << f.at(right, kFigureY);
  EXPECT_PRED2(near, f.at(left, kFigureY), cell_colour(1)) << f.at(left, kFigureY);

  scene().set_rotation(o, {0, 1, 0, 0});
  scene().set_local_scale(o, {1, 1, -1});
  f = frame("turned_round");
  EXPECT_PRED2(near, f.at(right, kFigureY), cell_colour(1)) << f.at(right, kFigureY);
  EXPECT_PRED2(near, f.at(left, kFigureY), cell_colour(0)) << f.at(left, kFigureY);
}

TEST_F(SceneRenderTest, ModelsOffTheCameraLayersAreNotDrawn) {
  const ObjectId o = place_figure(kFigureAt);
  const struct {
    int layer;
    bool drawn;
  } cases[] = {{kSceneLayer, true}, {kSceneHiddenLayer, false}, {5, false}, {0, false}, {31, false}};
  for (const auto& c : cases) {
    scene().set_layer(o, c.layer);
    const Frame f = frame("layer" + std::to_string(c.layer));
    EXPECT_PRED2(near, f.at(kFigureX, kFigureY), c.drawn ? cell_colour(0) : kUnder) << "layer " << c.layer;
  }
  // A camera that asks for layer 20 too still never shows it.
  SceneCamera all = battle_camera();
  all.cull_mask = ~0u;
  r().set_scene_camera(scene_camera_, all);
  scene().set_layer(o, kSceneHiddenLayer);
  const Frame f = frame("hidden_layer_all_mask");
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), kUnder) << f.at(kFigureX, kFigureY);
}

TEST_F(SceneRenderTest, ASceneCameraWithoutAViewShowsNothingAndTheLayersGoOn) {
  place_figure(kFigureAt);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    void (*change)(SceneCamera&, float nan);
    bool drawn;
  } cases[] = {
      {"half-height 0", [](SceneCamera& c, float) { c.half_height = 0; }, false},
      {"far plane before the near one", [](SceneCamera& c, float) { c.far_plane = 0.05f; }, false},
      {"position not a number", [](SceneCamera& c, float n) { c.position.x = n; }, false},
      {"rotation not a number", [](SceneCamera& c, float n) { c.rotation.w = n; }, false},
      {"empty viewport", [](SceneCamera& c, float) { c.view_w = 0; }, false},
      {"model behind the near plane", [](SceneCamera& c, float) { c.position.z = -1; }, false},
      {"rotation of length 2, made a unit one",
       [](SceneCamera& c, float) {
         c.rotation = {0, 2, 0, 0};
       },
       true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SceneCamera cam = battle_camera();
    c.change(cam, nan);
    r().set_scene_camera(scene_camera_, cam);
    const Frame f = frame("case" + std::to_string(n++));
    EXPECT_PRED2(near, f.at(kFigureX, kFigureY), c.drawn ? cell_colour(0) : kUnder) << c.what;
    EXPECT_PRED2(near, f.at(440, 250), kOver) << c.what;
    EXPECT_PRED2(near, f.at(100, 100), kUnder) << c.what;
  }
}

TEST_F(SceneRenderTest, WorldMinusXIsToTheScreensRight) {
  // One unit of world -x from the camera is 107 pixels right of the middle.
  place(box({1, 1, 0, 1}, {1, 1, 0, 1}), {-6.2f, 0.4f, 0});
  const Frame f = frame("minus_x");
  EXPECT_PRED2(near, f.at(587, 320), (Px{255, 255, 0})) << f.at(587, 320);
  EXPECT_PRED2(near, f.at(373, 320), kUnder) << f.at(373, 320);
  EXPECT_PRED2(near, f.at(480, 320), kUnder) << f.at(480, 320);
}

TEST_F(SceneRenderTest, ASceneCameraShowsItsLayersMeshesInWorldUnits) {
  // A mesh on the scene camera's layer, in world units: the square from
  // x -6.2 to -5.7 and y 0.4 to 0.9, right of and above the middle.
  const MaterialId plain = r().create_material("db0bi0");
  Quads q;
  q.add(-6.2f, 0.4f, -5.7f, 0.9f, {1, 0.5f, 0, 1}, plain);
  layer_mesh(q, kSceneLayer);
  Frame f = frame("world_mesh");
  const int x = screen_x(-5.95f), y = screen_y(0.65f);
  EXPECT_PRED2(near, f.at(x, y), (Px{255, 128, 0})) << f.at(x, y);
  EXPECT_PRED2(near, f.at(screen_x(-5.45f), y), kUnder);

  // The scene's models draw over it.
  place(box({0, 1, 1, 1}, {0, 1, 1, 1}), {-5.95f, 0.65f, 0});
  f = frame("world_mesh_and_box");
  EXPECT_PRED2(near, f.at(x, y), (Px{0, 255, 255})) << f.at(x, y);

  // Made a 2D camera again, it draws nothing of the scene.
  OrthoCamera flat;
  flat.half_height = 320;
  flat.pos_x = 480;
  flat.pos_y = 320;
  flat.depth = 2;
  flat.cull_mask = 1u << kSceneLayer;
  r().set_camera(scene_camera_, flat);
  f = frame("scene_camera_made_2d");
  EXPECT_PRED2(near, f.at(x, y), kUnder) << f.at(x, y);
}

TEST_F(SceneRenderTest, APrimitivesBuffersGoAfterItIsNotDrawnForAWhile) {
  const ObjectId o = place_figure(kFigureAt);
  frame("kept");
  EXPECT_EQ(gl().scene_buffer_count(), 3u);  // two pose quads and the shadow
  for (int i = 0; i < 10; ++i) r().present();
  EXPECT_EQ(gl().scene_buffer_count(), 3u);

  scene().set_layer(o, kSceneHiddenLayer);
  for (uint64_t i = 0; i < GlRenderer::kSceneBufferFrames; ++i) r().present();
  EXPECT_EQ(gl().scene_buffer_count(), 3u);
  r().present();
  EXPECT_EQ(gl().scene_buffer_count(), 0u);

  // Shown again, it is uploaded again and looks the same.
  scene().set_layer(o, kSceneLayer);
  const Frame f = frame("uploaded_again");
  EXPECT_EQ(gl().scene_buffer_count(), 3u);
  EXPECT_PRED2(near, f.at(kFigureX, kFigureY), cell_colour(0)) << f.at(kFigureX, kFigureY);
}

}  // namespace
}  // namespace game::platform
