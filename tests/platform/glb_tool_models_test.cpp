// Models as modelling programs write them: JPEG pictures, and texture
// coordinates and corner colours stored as normalized bytes or shorts.  The
// files come from our own writers (the world builder's glb and JPEG
// writers); a damaged JPEG costs its materials their picture, not the model.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/model_fixtures.h"
#include "platform/scene3d.h"
#include "worldbuild/glb_write.h"
#include "worldbuild/jpeg_out.h"

namespace game::platform {
namespace {

using worldbuild::GlbNumbers;

// A 16 x 16 picture in four 8 x 8 quarters, rows from the top: red top
// left, green top right, blue bottom left, light grey bottom right.
constexpr std::array<std::array<int, 3>, 4> kQuarters{
    {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {230, 230, 230}}};
constexpr int kSide = 16;

worldbuild::Image quarters() {
  worldbuild::Image im;
  im.width = im.height = kSide;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const auto& c = kQuarters[static_cast<size_t>((y / 8) * 2 + x / 8)];
      im.rgba.insert(im.rgba.end(), {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]),
                                     static_cast<uint8_t>(c[2]), 255});
    }
  }
  return im;
}

std::vector<uint8_t> jpeg_of(const worldbuild::Image& im, const worldbuild::JpegLook& look = {}) {
  std::vector<uint8_t> jpeg;
  std::string why;
  EXPECT_TRUE(worldbuild::encode_jpeg(im, look, jpeg, why)) << why;
  return jpeg;
}

// The monster with `picture` for its skin, and a second, PNG picture on a
// second material "spots" of its body.
ModelData monster_with(std::vector<uint8_t> picture) {
  ModelData d = test_models::monster();
  d.textures[0] = std::move(picture);
  d.textures.push_back(png_header_bytes(8, 8));
  d.materials.push_back({"spots", 1, {}});
  test_models::add_quad(d, 0, 1);
  return d;
}

// The texture an instance's material shows, by the material's name.
TextureId texture_of(const Scene3D& scene, ObjectId o, std::string_view material) {
  for (int i = 0; i < scene.material_count(o); ++i) {
    if (material_name_is(scene.material(o, i).name, material)) return scene.material(o, i).texture;
  }
  ADD_FAILURE() << "no material " << material;
  return 0;
}

TEST(GlbToolModels, JpegPicturesDecodeToTheirColours) {
  const struct {
    const char* name;
    worldbuild::JpegLook look;
  } cases[] = {{"baseline", {}}, {"progressive", {90, true, false}}, {"grey", {90, false, true}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> jpeg = jpeg_of(quarters(), c.look);
    ModelData d;
    ASSERT_TRUE(read_glb(worldbuild::write_glb(monster_with(jpeg)), d));
    EXPECT_EQ(d.textures[0], jpeg);  // kept as it came, decoded for the texture

    HeadlessRenderer r;
    Scene3D scene(&r);
    const ObjectId o = scene.instantiate(scene.add_model(std::move(d)));
    const HeadlessRenderer::TextureRec* tex = r.texture(texture_of(scene, o, "mon00"));
    ASSERT_NE(tex, nullptr);
    ASSERT_TRUE(tex->rgba_texture);
    ASSERT_EQ(tex->w, kSide);
    ASSERT_EQ(tex->h, kSide);
    EXPECT_NE(texture_of(scene, o, "spots"), 0);
    for (size_t q = 0; q < kQuarters.size(); ++q) {
      SCOPED_TRACE("quarter " + std::to_string(q));
      // The middle of the quarter; a texture's rows run from the bottom.
      const int x = static_cast<int>(q % 2) * 8 + 4, top_y = static_cast<int>(q / 2) * 8 + 4;
      const uint8_t* t =
          &tex->rgba[(static_cast<size_t>(kSide - 1 - top_y) * kSide + static_cast<size_t>(x)) * 4];
      std::array<int, 3> want = kQuarters[q];
      if (c.look.grey) {
        const int luma = static_cast<int>(0.299 * want[0] + 0.587 * want[1] + 0.114 * want[2] + 0.5);
        want = {luma, luma, luma};
      }
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(t[k], want[static_cast<size_t>(k)], 10) << "channel " << k;
      EXPECT_EQ(t[3], 255);
    }
  }
}

// Where a JPEG's frame header (SOF0-SOF2) starts, walking its segments.
size_t frame_header_at(const std::vector<uint8_t>& jpeg) {
  size_t at = 2;
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    if (jpeg[at + 1] >= 0xC0 && jpeg[at + 1] <= 0xC2) return at;
    at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
  }
  ADD_FAILURE() << "no frame header";
  return 0;
}

std::vector<uint8_t> with_size(std::vector<uint8_t> jpeg, int w, int h) {
  const size_t at = frame_header_at(jpeg);
  jpeg[at + 5] = static_cast<uint8_t>(h >> 8);
  jpeg[at + 6] = static_cast<uint8_t>(h);
  jpeg[at + 7] = static_cast<uint8_t>(w >> 8);
  jpeg[at + 8] = static_cast<uint8_t>(w);
  return jpeg;
}

TEST(GlbToolModels, ADamagedJpegLeavesItsMaterialsUntexturedAndTheModelWhole) {
  const std::vector<uint8_t> good = jpeg_of(quarters());
  const auto cut = [&](size_t n) {
    return std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
  };
  const struct {
    const char* name;
    std::vector<uint8_t> jpeg;
  } cases[] = {
      {"only its start", cut(3)},
      {"cut after its frame header", cut(frame_header_at(good) + 19)},  // three components: 19 bytes
      {"cut in half", cut(good.size() / 2)},
      {"cut before its end marker", cut(good.size() - 40)},
      {"wider than any picture", with_size(good, kMaxPictureSide + 1, kSide)},
      // A few bytes must not cost gigabytes of texels.
      {"claiming 60000 x 60000", with_size(good, 60000, 60000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelData d;
    ASSERT_TRUE(read_glb(worldbuild::write_glb(monster_with(c.jpeg)), d));
    HeadlessRenderer r;
    Scene3D scene(&r);
    const ModelId m = scene.add_model(std::move(d));
    ASSERT_NE(m, 0);
    const ObjectId o = scene.instantiate(m);
    EXPECT_EQ(texture_of(scene, o, "mon00"), 0);
    EXPECT_NE(texture_of(scene, o, "spots"), 0);
    EXPECT_NE(scene.find(o, "arm"), 0);
    EXPECT_TRUE(scene.has_clip(o, "wait"));
  }
}

// The written file's accessor for the first primitive's `attribute`.
nlohmann::json accessor_of(const std::vector<uint8_t>& glb, const char* attribute) {
  uint32_t json_len;
  std::memcpy(&json_len, &glb[12], 4);
  const nlohmann::json doc = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + json_len);
  return doc["accessors"][doc["meshes"][0]["primitives"][0]["attributes"][attribute].get<size_t>()];
}

TEST(GlbToolModels, NormalizedTextureCoordinatesAndColoursReadAsFractions) {
  const struct {
    const char* name;
    GlbNumbers as;
    int component;
    float top;
    bool rgb;
  } cases[] = {
      {"bytes, RGBA", GlbNumbers::Bytes, 5121, 255, false},
      {"bytes, RGB", GlbNumbers::Bytes, 5121, 255, true},
      {"shorts, RGBA", GlbNumbers::Shorts, 5123, 65535, false},
      {"shorts, RGB", GlbNumbers::Shorts, 5123, 65535, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole fractions of the largest value, both ends among them.
    const int t = static_cast<int>(c.top);
    const std::array<int, 4> steps{0, t, t / 2, 7};
    ModelData model = test_models::shadow();
    ModelPrimitive& p = model.primitives[0];
    for (size_t k = 0; k < 4; ++k) {
      p.vertices[k].u = static_cast<float>(steps[k]) / c.top;
      p.vertices[k].v = static_cast<float>(steps[3 - k]) / c.top;
      const auto f = [&](size_t i) { return static_cast<float>(steps[(k + i) % 4]) / c.top; };
      p.colours.push_back({f(0), f(1), f(2), f(3)});
    }
    const std::vector<uint8_t> glb = worldbuild::write_glb(model, {c.as, c.as, c.rgb});
    for (const char* a : {"TEXCOORD_0", "COLOR_0"}) {
      const nlohmann::json acc = accessor_of(glb, a);
      EXPECT_EQ(acc["componentType"], c.component) << a;
      EXPECT_EQ(acc["normalized"], true) << a;
    }

    ModelData d;
    ASSERT_TRUE(read_glb(glb, d));
    const ModelPrimitive& back = d.primitives[0];
    ASSERT_EQ(back.colours.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
      SCOPED_TRACE("corner " + std::to_string(k));
      EXPECT_FLOAT_EQ(back.vertices[k].x, p.vertices[k].x);
      EXPECT_FLOAT_EQ(back.vertices[k].u, p.vertices[k].u);
      EXPECT_FLOAT_EQ(back.vertices[k].v, p.vertices[k].v);
      EXPECT_FLOAT_EQ(back.colours[k].r, p.colours[k].r);
      EXPECT_FLOAT_EQ(back.colours[k].g, p.colours[k].g);
      EXPECT_FLOAT_EQ(back.colours[k].b, p.colours[k].b);
      EXPECT_FLOAT_EQ(back.colours[k].a, c.rgb ? 1.0f : p.colours[k].a);
    }
  }
}

}  // namespace
}  // namespace game::platform
