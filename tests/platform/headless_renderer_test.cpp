// The headless screen keeps what the game asked of it and tells which camera
// would draw which mesh, so scenes can be checked without pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"

namespace game::platform {
namespace {

using Draw = HeadlessRenderer::Draw;

// A header alone is enough here, because the renderer takes a texture's width and height from it
// and these tests check no pixels.
std::vector<uint8_t> png_header(uint32_t w, uint32_t h) {
  return game::platform::png_header_bytes(w, h);
}

// The creates are interleaved, so a camera made between two meshes would shift a mesh id if the
// kinds shared one counter.
TEST(HeadlessRenderer, EachKindCountsItsIdsFromOne) {
  HeadlessRenderer r;
  EXPECT_EQ(r.texture(1), nullptr);
  EXPECT_EQ(r.create_camera(), 1);
  EXPECT_EQ(r.create_mesh(), 1);
  EXPECT_EQ(r.create_camera(), 2);
  EXPECT_EQ(r.create_material("db0bi0"), 1);
  EXPECT_EQ(r.create_texture(png_header(4, 2), false), 1);
  EXPECT_EQ(r.create_mesh(), 2);
  EXPECT_EQ(r.create_mesh(), 3);
  EXPECT_EQ(r.camera_count(), 2);
  EXPECT_EQ(r.mesh_count(), 3);
  EXPECT_EQ(r.material_count(), 1);
  EXPECT_EQ(r.texture_count(), 1);
  // Zero, a negative id and one past the third mesh: the lookup gives null, and the setters must
  // return without touching any record.
  for (int id : {0, -1, 4}) {
    EXPECT_EQ(r.mesh(id), nullptr) << id;
    // Requests on objects that are not there change nothing.
    r.set_mesh_active(id, true);
    r.set_camera_active(id, true);
    r.set_material_texture(id, 1);
  }
  EXPECT_EQ(r.camera(3), nullptr);
  EXPECT_NE(r.camera(2), nullptr);
  // Mesh 3 is the last record before the bad id 4, so it would show a write that went astray. New
  // objects start inactive, while a new camera starts enabled and needs only set_camera_active to
  // draw.
  EXPECT_FALSE(r.mesh(3)->active);
  EXPECT_FALSE(r.camera(2)->active);
  EXPECT_TRUE(r.camera(2)->enabled);
}

TEST(HeadlessRenderer, TexturesAreSizedFromTheirHeader) {
  HeadlessRenderer r;
  EXPECT_EQ(r.create_texture({}, false), 0);
  // Changing the second byte breaks the PNG signature, so the data is refused although its size
  // fields are intact. A refused texture uses up no id, which is why the next good one is 1.
  std::vector<uint8_t> bad = png_header(4, 2);
  bad[1] = 'Q';
  EXPECT_EQ(r.create_texture(bad, true), 0);
  EXPECT_EQ(r.texture_count(), 0);

  const TextureId a = r.create_texture(png_header(4, 2), false);
  const TextureId b = r.create_texture(png_header(300, 17), true);
  ASSERT_EQ(a, 1);
  ASSERT_EQ(b, 2);
  int w = 0, h = 0;
  ASSERT_TRUE(r.texture_size(b, w, h));
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 17);
  EXPECT_FALSE(r.texture(a)->bilinear);
  EXPECT_TRUE(r.texture(b)->bilinear);

  r.destroy_texture(a);
  EXPECT_FALSE(r.texture_size(a, w, h));
  // Destroying clears alive but leaves the record readable under its old id, so a stale id cannot
  // come to mean another texture.
  EXPECT_FALSE(r.texture(a)->alive);
  EXPECT_TRUE(r.texture(b)->alive);
  EXPECT_FALSE(r.texture_size(0, w, h));
  EXPECT_FALSE(r.texture_size(3, w, h));
  // Ids are not handed out again.
  EXPECT_EQ(r.create_texture(png_header(1, 1), false), 3);
}

TEST(HeadlessRenderer, MaterialsKeepTheirShaderAndTexture) {
  HeadlessRenderer r;
  // Both names are refused with 0 and leave no gap in the numbering, so the first accepted name
  // gets id 1.
  EXPECT_EQ(r.create_material("db3bi0"), 0);
  EXPECT_EQ(r.create_material("zw0db0bi0"), 0);
  const MaterialId m = r.create_material("db2bi1co1");
  ASSERT_EQ(m, 1);
  // No texture 7 exists in this renderer: the material stores the id as given, without looking it
  // up.
  r.set_material_texture(m, 7);
  const auto* rec = r.material(m);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->shader, "db2bi1co1");
  EXPECT_EQ(rec->kind.blend, 2);
  EXPECT_TRUE(rec->kind.textured);
  EXPECT_EQ(rec->kind.combine, 1);
  EXPECT_EQ(rec->texture, 7);
}

TEST(HeadlessRenderer, MeshesAreCopiedIn) {
  HeadlessRenderer r;
  const MeshId m = r.create_mesh();
  std::vector<MeshVertex> v(4);
  v[2].x = 12;
  std::vector<uint16_t> idx{0, 1, 2, 2, 3, 0};
  std::vector<SubMesh> runs{{0, 6, 5}};
  r.set_mesh(m, {v, idx, runs});
  v[2].x = 99;  // the caller's buffers are its own again
  idx.clear();
  const auto* rec = r.mesh(m);
  ASSERT_EQ(rec->vertices.size(), 4u);
  EXPECT_EQ(rec->vertices[2].x, 12);
  EXPECT_EQ(rec->indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
  ASSERT_EQ(rec->submeshes.size(), 1u);
  EXPECT_EQ(rec->submeshes[0].material, 5);

  // New content replaces the old whole.
  const std::vector<MeshVertex> three(3);
  const std::vector<uint16_t> tri{0, 1, 2};
  // The record pointer was fetched before this call and is read after it, so set_mesh has to
  // refill the same record. The empty run list must also clear the run left from before.
  r.set_mesh(m, {three, tri, {}});
  EXPECT_EQ(rec->vertices.size(), 3u);
  EXPECT_EQ(rec->indices.size(), 3u);
  EXPECT_TRUE(rec->submeshes.empty());

  r.set_mesh_layer(m, 6);
  r.set_mesh_active(m, true);
  EXPECT_EQ(rec->layer, 6);
  EXPECT_TRUE(rec->active);
}

// Three cameras and four meshes; each case switches some of them and names
// the (camera, mesh) pairs present() draws, in order.
TEST(HeadlessRenderer, DrawListFollowsDepthLayersAndSwitches) {
  // A camera draws only when it is both enabled and active; the switched off case turns off one of
  // the two on each of its first two cameras.
  struct Cam {
    int depth;
    uint32_t mask;
    bool enabled = true, active = true;
  };
  struct Mesh {
    // The layer is a bit number in the camera's mask, so 0 to 31 can match. With every bit set,
    // layer 31 is seen while -1, 32 and 40 are not.
    int layer;
    bool active = true;
  };
  const struct {
    const char* what;
    std::vector<Cam> cams;
    std::vector<Mesh> meshes;
    std::vector<Draw> drawn;
  } cases[] = {
      {"by depth, then meshes in the order made",
       {{2, 0b10}, {0, 0b11}, {1, 0b100}},
       {{1}, {0}, {2}, {1}},
       {{2, 1}, {2, 2}, {2, 4}, {3, 3}, {1, 1}, {1, 4}}},
      {"equal depths keep the order made", {{5, 0b1}, {5, 0b1}, {-1, 0b1}}, {{0}}, {{3, 1}, {1, 1}, {2, 1}}},
      {"switched off cameras and meshes are left out",
       {{0, ~0u, false, true}, {1, ~0u, true, false}, {2, ~0u}},
       {{0, false}, {3}},
       {{3, 2}}},
      {"a layer outside the mask's bits is never seen", {{0, ~0u}}, {{-1}, {32}, {31}, {40}}, {{1, 3}}},
      {"no camera, nothing", {}, {{0}}, {}},
  };
  // In the first case the depths 2, 0, 1 give the camera order 2, 3, 1. Camera 2 sees layers 0 and
  // 1, so meshes 1, 2 and 4; camera 3 sees layer 2, so mesh 3; camera 1 sees layer 1, so meshes 1
  // and 4.
  for (const auto& c : cases) {
    HeadlessRenderer r;
    for (const Cam& cam : c.cams) {
      const CameraId id = r.create_camera();
      OrthoCamera oc;
      oc.depth = cam.depth;
      oc.cull_mask = cam.mask;
      r.set_camera(id, oc);
      r.set_camera_enabled(id, cam.enabled);
      r.set_camera_active(id, cam.active);
    }
    for (const Mesh& mesh : c.meshes) {
      const MeshId id = r.create_mesh();
      r.set_mesh_layer(id, mesh.layer);
      r.set_mesh_active(id, mesh.active);
    }
    r.present();
    EXPECT_EQ(r.frames_shown, 1) << c.what;
    // The sizes must match before the loop, which indexes the renderer's list by the expected
    // length.
    ASSERT_EQ(r.last_draw_list().size(), c.drawn.size()) << c.what;
    for (size_t i = 0; i < c.drawn.size(); ++i) {
      EXPECT_EQ(r.last_draw_list()[i], c.drawn[i])
          << c.what << ", draw " << i << ": camera " << r.last_draw_list()[i].camera << " mesh "
          << r.last_draw_list()[i].mesh;
    }
  }
}

TEST(HeadlessRenderer, EachPresentListsItsOwnFrame) {
  HeadlessRenderer r;
  const CameraId c = r.create_camera();
  OrthoCamera oc;
  oc.cull_mask = 1;
  r.set_camera(c, oc);
  r.set_camera_active(c, true);
  const MeshId m = r.create_mesh();
  r.set_mesh_active(m, true);
  r.present();
  EXPECT_EQ(r.last_draw_list(), (std::vector<Draw>{{c, m}}));
  r.set_camera_enabled(c, false);  // paused
  r.present();
  EXPECT_TRUE(r.last_draw_list().empty());
  r.set_camera_enabled(c, true);
  // The camera's mask is 1, which covers layer 0 alone, so moving the mesh to layer 1 hides it
  // although both are switched on.
  r.set_mesh_layer(m, 1);
  r.present();
  EXPECT_TRUE(r.last_draw_list().empty());
  // Frames that drew nothing count as shown too.
  EXPECT_EQ(r.frames_shown, 3);
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // There are no pixels to read back, so a capture reports failure.
  EXPECT_FALSE(r.capture(rgba, w, h));
}

}  // namespace
}  // namespace game::platform
