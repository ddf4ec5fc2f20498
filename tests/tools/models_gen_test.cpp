// The battle's models as the builder makes them: the description's refusals
// with their lines, the flat party figures (where their pictures sit, which
// way they face), the clips' keys taken from the resting pose, and the
// built sample world holding every model, node, material, clip and monster
// texture the battle asks for, each read back as the game reads it.
#include "worldbuild/models_gen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/monster_tables.h"
#include "platform/scene3d.h"
#include "support/picture.h"
#include "worldbuild/glb_write.h"

namespace {

namespace fs = std::filesystem;
namespace gp = game::platform;
using worldbuild::ModelError;
using worldbuild::ModelSet;

// A small model every refusal below breaks in one place.
const char* kHead =
    "figure f gear=sword\n"                 // 1
    "model cha/cha00\n"                     // 2
    "  picture sheet sheet figure=f\n"      // 3
    "  material cha00_a picture=sheet\n"    // 4
    "  node top\n"                          // 5
    "  node body parent=top at=0,0.5,0\n";  // 6

// One malformed description and the refusal it must give. The two tables read `body` differently:
// the first appends it to kHead, the second parses it as the whole text.
struct Refused {
  const char* body;  // lines from 7 on, then "end" unless it says otherwise
  int line;
  // A fragment looked for anywhere in the message, so the rest of the wording may change without
  // breaking the case.
  const char* what;
};

TEST(ModelDescription, RefusesMistakesWithTheirLine) {
  const Refused cases[] = {
      {"  mesh body quad material=cha00_a size=0.8\n", 7, "2 numbers"},
      {"  mesh body quad material=nothing\n", 7, "no material 'nothing'"},
      {"  mesh legs box material=cha00_a\n", 7, "no node 'legs'"},
      {"  mesh body blob material=cha00_a\n", 7, "unknown shape"},
      {"  mesh body box material=cha00_a size=1,0,1\n", 7, "above 0"},
      {"  mesh body box material=cha00_a at=1,x,2\n", 7, "wants a number"},
      {"  mesh body box material=cha00_a zone=skin\n", 7, "'skin' before"},
      {"  node body parent=top\n", 7, "given twice"},
      {"  node leg parent=foot\n", 7, "no node 'foot'"},
      {"  material m colour=ff00zz\n", 7, "colour"},
      {"  material m picture=strip\n", 7, "no picture 'strip'"},
      {"  picture strip strip figure=f cells=5\n", 7, "3-4"},
      {"  picture s2 sheet figure=nobody\n", 7, "no figure 'nobody'"},
      {"  picture s2 drawing\n", 7, "unknown picture kind"},
      {"  clip wait loop\n  key top move 0:0,0,0 1:0,1,0\n", 8, "never 'top'"},
      {"  clip wait loop\n  key body move 0:0,0,0 0:0,1,0\n", 8, "must grow"},
      {"  clip wait loop\n  key body spin 0:0,0,0\n", 8, "unknown key kind"},
      {"  clip wait loop\n  key body move 0:0,0,0 1:0,1\n", 8, "3 numbers"},
      {"  clip wait loop\n  clip act00\n  key body move 0:0,0,0 1:0,1,0\n", 7, "no keys"},
      {"  clip wait\n  key body move 1:0,0,0\n  clip wait\n", 9, "given twice"},
      {"  key body move 0:0,0,0\n", 7, "outside a clip"},
      {"  skin pattern=tartan colours=ffffff,ffffff,ffffff,ffffff\n", 7, "unknown pattern"},
      {"  skin colours=ffffff,ffffff,ffffff\n", 7, "four colours"},
      {"  variant 2 colours=ffffff,ffffff,ffffff,ffffff\n", 7, "'skin' before"},
      {"  use nothing\n", 7, "no 'define nothing'"},
      {"  wobble body\n", 7, "unknown statement"},
      {"  mesh body box material=cha00_a size=1,1,1 size=2,2,2\n", 7, "given twice"},
      {"  node arm parent=body colour=ff0000\n", 7, "unknown field"},
      {"model cha/cha01\n", 7, "inside a model"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Fresh for each case, so no model, node or error of an earlier case can leak into the next.
    ModelSet set;
    ModelError err;
    // The appended "end" closes the model kHead opened, which leaves the body's mistake as the
    // thing to refuse. A body that starts another model therefore meets one still open.
    const std::string text = std::string(kHead) + c.body + "end\n";
    // An ASSERT leaves the whole test, so the first description accepted by mistake stops the
    // cases after it; the EXPECTs below let the loop go on.
    ASSERT_FALSE(worldbuild::parse_models(text, set, err));
    EXPECT_EQ(err.line, c.line) << err.what;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << err.what;
  }
}

TEST(ModelDescription, RefusesWhatIsLeftOpenOrMisnamedAtTheTop) {
  const Refused cases[] = {
      {"model cha/cha00\nend\n", 2, "has no nodes"},
      {"model /cha\n", 1, "resource NAME"},
      {"model cha/x\n  node a\n", 1, "without 'end'"},
      {"define d\n  node a\n", 1, "without 'end'"},
      {"figure f hat=crown\n", 1, "unknown hat"},
      {"figure f gear=sword gear=axe\n", 1, "given twice"},
      {"node a\n", 1, "outside a model"},
      {"include other.txt\n", 1, "no files to read"},
      {"model a/b\n  node a\nend\nmodel a/b\n", 4, "described twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ModelSet set;
    ModelError err;
    ASSERT_FALSE(worldbuild::parse_models(c.body, set, err));
    EXPECT_EQ(err.line, c.line) << err.what;
    EXPECT_NE(err.what.find(c.what), std::string::npos) << err.what;
  }
}

// The text is under 150 lines long, so a limit on its length would not catch it. The refusal has
// to come from counting what the uses expand to, and before the expansion eats the time and
// memory.
TEST(ModelDescription, RefusesDefinesThatMultiplyWithoutEnd) {
  // Each define uses the one before twenty times: 20^6 statements.
  std::string text = "define d0\nend\n";
  // d1 uses d0 twenty times, d2 uses d1 twenty times, and so on, so one `use d6` reaches the empty
  // d0 64,000,000 times.
  for (int i = 1; i <= 6; ++i) {
    text += "define d" + std::to_string(i) + "\n";
    for (int k = 0; k < 20; ++k) text += "  use d" + std::to_string(i - 1) + "\n";
    text += "end\n";
  }
  text += "model a/b\n  node top\n  use d6\nend\n";
  ModelSet set;
  ModelError err;
  ASSERT_FALSE(worldbuild::parse_models(text, set, err));
  EXPECT_NE(err.what.find("too large"), std::string::npos) << err.what;
}

// The mistake sits in a define that lives in an included file and is reached through a `use` in
// the main text, so three places could be blamed. The one wanted is the line where the bad
// statement is written.
TEST(ModelDescription, AMistakeInsideADefineOrAnIncludedFileNamesItsOwnLine) {
  const std::string inc = "define parts\n  mesh $n box material=m\n  mesh $n cone material=none\nend\n";
  // Stands in for the disk: it fills `text` and returns true for the one known name, and otherwise
  // gives the reason in `why` and returns false.
  worldbuild::ModelLoader loader = [&](const std::string& name, std::string& text, std::string& why) {
    if (name != "parts.txt") {
      why = "no such file";
      return false;
    }
    text = inc;
    return true;
  };
  ModelSet set;
  ModelError err;
  ASSERT_FALSE(worldbuild::parse_models(
      "include parts.txt\nmodel a/b\n  material m\n  node top\n  use parts n=top\nend\n", set, err, loader));
  EXPECT_EQ(err.file, "parts.txt");
  EXPECT_EQ(err.line, 3);
  EXPECT_NE(err.what.find("no material 'none'"), std::string::npos) << err.what;
}

// The corner of `p` with the largest x.
const gp::ModelVertex& rightmost(const gp::ModelPrimitive& p) {
  // Needs at least one vertex, since the end iterator must not be dereferenced. Of several corners
  // with the same x it gives the first stored, and the reference stays valid only as long as `p`
  // and its vertices do.
  return *std::max_element(p.vertices.begin(), p.vertices.end(),
                           [](const auto& a, const auto& b) { return a.x < b.x; });
}

TEST(ModelDescription, AFlatPictureFacesTheCameraUnmirroredOverTheCellItNames) {
  ModelSet set;
  ModelError err;
  ASSERT_TRUE(worldbuild::parse_models(std::string(kHead) +
                                           "  mesh body quad material=cha00_a size=0.8,1 at=0,0.5,0 "
                                           "uv=0,0,0.25,0.25\nend\n",
                                       set, err))
      << err.line << ": " << err.what;
  // A reference into `set`, so `set` must outlive every use of it below.
  const gp::ModelData& d = set.models.at(0).data;
  ASSERT_EQ(d.primitives.size(), 1u);
  const gp::ModelPrimitive& q = d.primitives[0];
  // The picture's left edge stands at world +x, which the battle camera
  // (looking along -z) shows on the left.
  EXPECT_FLOAT_EQ(rightmost(q).u, 0.0f);
  // Starting from 0 is sound because the loop also demands that no u or v is below 0. Together the
  // checks pin the picture to the cell from 0 to 0.25 both ways, one cell of a 4 x 4 sheet.
  float umax = 0, vmax = 0;
  for (const auto& v : q.vertices) {
    umax = std::max(umax, v.u);
    vmax = std::max(vmax, v.v);
    EXPECT_GE(v.u, 0.0f);
    EXPECT_GE(v.v, 0.0f);
  }
  EXPECT_FLOAT_EQ(umax, 0.25f);
  EXPECT_FLOAT_EQ(vmax, 0.25f);
  // The top of the picture (glTF v 0) at the top of the quad.
  for (const auto& v : q.vertices) EXPECT_EQ(v.v == 0.0f, v.y > 0.5f);
  // Every triangle turns counter-clockwise toward +z.
  ASSERT_EQ(q.indices.size() % 3, 0u);
  for (size_t i = 0; i < q.indices.size(); i += 3) {
    const auto& a = q.vertices[q.indices[i]];
    const auto& b = q.vertices[q.indices[i + 1]];
    const auto& c = q.vertices[q.indices[i + 2]];
    // The z part of (b - a) x (c - a). For a = (0,0), b = (1,0), c = (0,1) it is 1 * 1 - 0 * 0 =
    // 1, counter-clockwise seen from +z; swapping b and c gives -1. A triangle without area gives
    // 0 and fails too.
    const float nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    EXPECT_GT(nz, 0.0f);
  }
}

// The check works because these solids are convex: from any point inside, every face lies outward.
// A shape with a hollow could not be tested this way.
TEST(ModelDescription, SolidsTurnEveryFaceOutward) {
  const char* shapes[] = {"box", "wedge", "ball", "cylinder", "cone"};
  for (const char* shape : shapes) {
    SCOPED_TRACE(shape);
    ModelSet set;
    ModelError err;
    ASSERT_TRUE(worldbuild::parse_models(std::string("model a/b\n  material m\n  node top\n  mesh top ") +
                                             shape + " material=m size=1,2,1 at=0,3,0\nend\n",
                                         set, err))
        << err.what;
    const gp::ModelPrimitive& p = set.models.at(0).data.primitives.at(0);
    // A point inside: the middle of the corners.
    float cx = 0, cy = 0, cz = 0;
    for (const auto& v : p.vertices) cx += v.x, cy += v.y, cz += v.z;
    // The plain average of the stored vertices. Corners stored several times pull it to one side,
    // but an average of a convex solid's corners stays inside it, which is all the test needs.
    const float nv = static_cast<float>(p.vertices.size());
    cx /= nv, cy /= nv, cz /= nv;
    for (size_t i = 0; i < p.indices.size(); i += 3) {
      const auto& a = p.vertices[p.indices[i]];
      const auto& b = p.vertices[p.indices[i + 1]];
      const auto& c = p.vertices[p.indices[i + 2]];
      const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
      const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
      // The face normal by the turning order of the indices, left at its raw length because only
      // the sign of the product below counts.
      const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
      // From the middle of the solid out to the face's middle.
      const float mx = (a.x + b.x + c.x) / 3 - cx, my = (a.y + b.y + c.y) / 3 - cy,
                  mz = (a.z + b.z + c.z) / 3 - cz;
      // Positive when the normal points away from the middle. A triangle with two equal corners
      // has a zero normal and fails, so tips and poles must not be built from collapsed triangles.
      EXPECT_GT(nx * mx + ny * my + nz * mz, 0.0f) << "triangle " << i / 3;
    }
  }
}

// Keys are written relative to the resting pose, while the clip stores absolute values: a move is
// added to the node's translation, a scale multiplies its scale, and a turn becomes a quaternion.
TEST(ModelDescription, ClipKeysStartFromTheNodesRestingPose) {
  ModelSet set;
  ModelError err;
  ASSERT_TRUE(
      worldbuild::parse_models("model a/b\n  node top\n  node body parent=top at=0,1,0 scale=2,2,2\n"
                               "  clip wait loop\n  key body move 0:0,0,0 1.5:0,0.5,0\n"
                               "  key body scale 0:1,1,1 1.5:1,0.5,1\n"
                               "  clip act00\n  key body turn 0:0,0,0 0.5:0,90,0\nend\n",
                               set, err))
      << err.what;
  const auto& clips = set.models.at(0).data.clips;
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].name, "wait");
  EXPECT_TRUE(clips[0].loop);
  EXPECT_FALSE(clips[1].loop);
  EXPECT_FLOAT_EQ(clips[0].length, 1.5f);
  const auto& move = clips[0].channels.at(0);
  // Nodes are numbered in the order they are described: top is 0, body is 1.
  EXPECT_EQ(move.node, 1);
  EXPECT_EQ(move.path, gp::ClipPath::Translation);
  // Three floats a key, one key after the other. The body rests at 0,1,0, so the offset 0,0.5,0 at
  // 1.5 seconds is stored as 0,1.5,0.
  EXPECT_EQ(move.values, (std::vector<float>{0, 1, 0, 0, 1.5f, 0}));
  // The resting scale 2,2,2 times 1,0.5,1 gives 2,1,2; storing the key as written would shrink the
  // body to half its size as soon as the clip plays.
  EXPECT_EQ(clips[0].channels.at(1).values, (std::vector<float>{2, 2, 2, 2, 1, 2}));
  const auto& turn = clips[1].channels.at(0).values;
  // Two keys of four floats each, in the order x, y, z, w, so the second key starts at index 4.
  ASSERT_EQ(turn.size(), 8u);
  // Index 5 is y and index 7 is w of the second key. A turn of 90 degrees has the sine and cosine
  // of half its angle there, both the square root of 0.5.
  EXPECT_NEAR(turn[5], std::sqrt(0.5f), 1e-5);  // a quarter turn about y
  EXPECT_NEAR(turn[7], std::sqrt(0.5f), 1e-5);
}

TEST(MonsterSkins, EveryVariantOfAFamilyIsColouredApart) {
  worldbuild::SkinColours base;
  base.c = {
      {{0.8f, 0.6f, 0.35f, 1}, {0.95f, 0.86f, 0.7f, 1}, {0.3f, 0.2f, 0.14f, 1}, {0.95f, 0.8f, 0.25f, 1}}};
  std::vector<worldbuild::Rgba> skins;
  // Variant 0 to variant 20, judged by the first of their four colours alone.
  for (int v = 0; v <= 20; ++v) skins.push_back(worldbuild::skin_variant_colours(base, v).c[0]);
  for (size_t a = 0; a < skins.size(); ++a)
    for (size_t b = a + 1; b < skins.size(); ++b) {
      // The differences of red, green and blue added up, with alpha left out. Each of the 210
      // pairs must differ by more than 0.03 in total.
      const float d = std::fabs(skins[a].r - skins[b].r) + std::fabs(skins[a].g - skins[b].g) +
                      std::fabs(skins[a].b - skins[b].b);
      EXPECT_GT(d, 0.03f) << "variants " << a << " and " << b;
    }
}

// ------------------------------------------------- the built sample world

std::vector<uint8_t> read_file(const fs::path& p) {
  // A file that can't be opened gives an empty vector and no error of its own; read_model relies
  // on that to report a missing model.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Unpacks an embedded PNG to RGBA, four bytes a pixel. Look at the result before using `pic`: a
// picture that breaks off midway may already have set its size and some pixels.
bool decode(const std::vector<uint8_t>& png, test::Picture& pic) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, png.data(), png.size())) return false;
  // Must be set before the buffer is sized, because PNG_IMAGE_SIZE works from the format as well
  // as from the width and height.
  img.format = PNG_FORMAT_RGBA;
  pic.rgba.assign(PNG_IMAGE_SIZE(img), 0);
  const bool ok = png_image_finish_read(&img, nullptr, pic.rgba.data(), 0, nullptr) != 0;
  pic.w = static_cast<int>(img.width);
  pic.h = static_cast<int>(img.height);
  png_image_free(&img);
  return ok;
}

bool read_model(const std::string& name, gp::ModelData& out) {
  // A resource name carries its folder but no ending: "cha/cha00" becomes cha/cha00.glb under the
  // sample world.
  const std::vector<uint8_t> bytes = read_file(fs::path(GAME_SAMPLE_WORLD) / (name + ".glb"));
  return !bytes.empty() && gp::read_glb(bytes, out);
}

bool has_node(const gp::ModelData& d, const std::string& name) {
  return std::any_of(d.nodes.begin(), d.nodes.end(), [&](const auto& n) { return n.name == name; });
}

const gp::ModelMaterial* material(const gp::ModelData& d, const std::string& name) {
  // The first match wins, and the pointer leads into `d`, so it must not outlive the model or a
  // change to its materials.
  for (const auto& m : d.materials)
    if (m.name == name) return &m;
  return nullptr;
}

const gp::ModelClip* clip(const gp::ModelData& d, const std::string& name) {
  for (const auto& c : d.clips)
    if (c.name == name) return &c;
  return nullptr;
}

// Which node a material's triangles hang on; -1 none.
int node_of_material(const gp::ModelData& d, int material) {
  // Goes through the nodes in order and stops at the first with a primitive of this material, so a
  // material used under several nodes reports the lowest index.
  for (size_t n = 0; n < d.nodes.size(); ++n)
    for (int p : d.nodes[n].primitives)
      if (d.primitives.at(static_cast<size_t>(p)).material == material) return static_cast<int>(n);
  return -1;
}

// Rotates `v` by `q`, which must have unit length or the result is wrong. A quarter turn about y,
// q = (0, 0.7071, 0, 0.7071), takes (1,0,0) to (0,0,-1): t is (0,0,-1.4142), x becomes 1 - 1 and z
// becomes 0.7071 * -1.4142.
gp::V3 turn(const gp::Rot& q, gp::V3 v) {
  // v + 2w (q x v) + 2 q x (q x v)
  const gp::V3 t{2 * (q.y * v.z - q.z * v.y), 2 * (q.z * v.x - q.x * v.z), 2 * (q.x * v.y - q.y * v.x)};
  return {v.x + q.w * t.x + (q.y * t.z - q.z * t.y), v.y + q.w * t.y + (q.z * t.x - q.x * t.z),
          v.z + q.w * t.z + (q.x * t.y - q.y * t.x)};
}

// The height in the model of a point of node `n` at rest.
float model_y(const gp::ModelData& d, int n, gp::V3 p) {
  // Climbs from the node to its root, whose parent is negative. After each round `p` is expressed
  // in the space of the next node up.
  for (int i = n; i >= 0; i = d.nodes.at(static_cast<size_t>(i)).parent) {
    const gp::ModelNode& node = d.nodes[static_cast<size_t>(i)];
    // Scale first, then rotation, then translation, as glTF composes a node. Another order would
    // turn or stretch the offset itself.
    p = turn(node.rotation, {p.x * node.scale.x, p.y * node.scale.y, p.z * node.scale.z});
    p = {p.x + node.translation.x, p.y + node.translation.y, p.z + node.translation.z};
  }
  return p.y;
}

TEST(SampleBattleModels, EveryPartyFigureHasItsPoseMaterialsOverTransparentCorners) {
  for (int c = 0; c < 8; ++c) {
    const std::string n = "cha0" + std::to_string(c);
    SCOPED_TRACE(n);
    gp::ModelData d;
    ASSERT_TRUE(read_model("cha/" + n, d));
    EXPECT_TRUE(has_node(d, "shadow"));
    std::vector<std::string> mats;
    // Figure 4 has a single material without a suffix. Its name doesn't end in 'b', so the checks
    // below treat its picture as a sheet.
    if (c == 4) {
      mats = {"cha04"};
    } else {
      mats = {n + "_a", n + "_b"};
    }
    for (const auto& name : mats) {
      SCOPED_TRACE(name);
      const gp::ModelMaterial* m = material(d, name);
      ASSERT_NE(m, nullptr);
      ASSERT_GE(m->texture, 0);
      // A material the game hides shows its picture's bottom-left texel,
      // blended with the other corners: all must be clear.
      test::Picture pic;
      ASSERT_TRUE(decode(d.textures.at(static_cast<size_t>(m->texture)), pic));
      for (auto [x, y] : {std::pair{0, pic.h - 1}, {0, 0}, {pic.w - 1, 0}, {pic.w - 1, pic.h - 1}})
        EXPECT_EQ(pic.at(x, y)[3], 0) << x << "," << y;
      // The sheet is 4 x 4 cells, the strip its attack pictures side by side.
      const bool strip = name.back() == 'b';
      // Figure 2 has four attack pictures in its strip, the other figures three.
      const int cells = c == 2 ? 4 : 3;
      // Compares proportions rather than pixels, so the pictures may be drawn at any scale. A
      // strip of 3 cells must be 3 * kCellW / kCellH times as wide as high. The multiplications
      // come before the division to keep integer rounding out.
      EXPECT_EQ(pic.w * (strip ? 1 : 4),
                pic.h * (strip ? cells : 4) * worldbuild::kCellW / worldbuild::kCellH);
      // Something is drawn in every cell.
      const int across = strip ? cells : 4, down = strip ? 1 : 4;
      for (int cy = 0; cy < down; ++cy)
        for (int cx = 0; cx < across; ++cx) {
          // Counts nearly solid pixels, those with alpha above 200, so a faint haze or a few stray
          // dots don't pass for a drawn cell.
          int opaque = 0;
          for (int y = cy * pic.h / down; y < (cy + 1) * pic.h / down; ++y)
            for (int x = cx * pic.w / across; x < (cx + 1) * pic.w / across; ++x)
              opaque += pic.at(x, y)[3] > 200;
          EXPECT_GT(opaque, 300) << "cell " << cx << "," << cy;
        }
    }
    // The two quads of a figure stand in one place.
    if (c != 4) {
      // Takes materials 0 and 1 as the pair, which is why figure 4 with its single one is left
      // out.
      const int a = node_of_material(d, 0), b = node_of_material(d, 1);
      ASSERT_GE(a, 0);
      ASSERT_GE(b, 0);
      const auto& pa = d.primitives.at(static_cast<size_t>(d.nodes[static_cast<size_t>(a)].primitives.at(0)));
      const auto& pb = d.primitives.at(static_cast<size_t>(d.nodes[static_cast<size_t>(b)].primitives.at(0)));
      // Both right-hand corners share the largest x and `rightmost` gives the first stored, so
      // comparing y as well needs the two quads to list their corners in the same order.
      EXPECT_FLOAT_EQ(rightmost(pa).x, rightmost(pb).x);
      EXPECT_FLOAT_EQ(rightmost(pa).y, rightmost(pb).y);
    }
  }
}

TEST(SampleBattleModels, TheShadowIsADarkTranslucentPictureNamedShadow) {
  gp::ModelData d;
  ASSERT_TRUE(read_model("cha/shadow", d));
  const gp::ModelMaterial* m = material(d, "shadow");
  ASSERT_NE(m, nullptr);
  ASSERT_GE(m->texture, 0);
  test::Picture pic;
  ASSERT_TRUE(decode(d.textures.at(static_cast<size_t>(m->texture)), pic));
  const uint8_t* mid = pic.at(pic.w / 2, pic.h / 2);
  // The three channels together, out of a possible 765: close to black.
  EXPECT_LT(mid[0] + mid[1] + mid[2], 60);
  EXPECT_GT(mid[3], 60);
  // With the check above, alpha must lie between 61 and 229: visible, yet letting the ground show
  // through.
  EXPECT_LT(mid[3], 230);
  EXPECT_EQ(pic.at(0, 0)[3], 0);
  // Its triangles lie at the feet, under no node the game looks for.
  EXPECT_FALSE(has_node(d, "shadow"));
  for (const auto& p : d.primitives)
    for (const auto& v : p.vertices) EXPECT_LT(std::fabs(v.y), 0.3f);
}

TEST(SampleBattleModels, EveryMonsterModelHasItsShadowNodeAndClips) {
  // Numbers 0 to 22 are the "mon" models and 23 to 37 the "boss" ones.
  for (int m = 0; m < 38; ++m) {
    const std::string name = worldbuild::monster_model_name(m);
    SCOPED_TRACE(name);
    gp::ModelData d;
    ASSERT_TRUE(read_model(name, d));
    EXPECT_TRUE(has_node(d, "shadow"));
    ASSERT_FALSE(d.clips.empty());
    EXPECT_EQ(d.clips[0].name, "wait") << "the default clip idles";
    EXPECT_TRUE(d.clips[0].loop);
    EXPECT_GE(d.clips[0].length, 0.5f);
    EXPECT_LE(d.clips[0].length, 2.5f);
    for (const char* c : {"act00", "act01", "ptn00"}) {
      // The three action clips must end by themselves; only the idle one may loop.
      const gp::ModelClip* k = clip(d, c);
      ASSERT_NE(k, nullptr) << c;
      EXPECT_FALSE(k->loop) << c;
      EXPECT_LE(k->length, 1.5f) << c;
    }
    // Clips move what hangs under the top, never the top itself.
    for (const auto& c : d.clips)
      for (const auto& ch : c.channels)
        EXPECT_GE(d.nodes.at(static_cast<size_t>(ch.node)).parent, 0) << c.name;
    // Every material takes the monster texture over its embedded one.
    for (const auto& mat : d.materials) EXPECT_GE(mat.texture, 0) << mat.name;
    // On the ground (or hovering just over it, the flyers), about as tall as
    // a monster of its kind.
    float lo = 1e9f, hi = -1e9f;
    // Measured at rest and through the nodes, since vertices are stored in their node's space.
    // Should no node carry a vertex, `lo` stays at 1e9 and the bounds below fail.
    for (size_t n = 0; n < d.nodes.size(); ++n)
      for (int p : d.nodes[n].primitives)
        for (const auto& v : d.primitives.at(static_cast<size_t>(p)).vertices) {
          const float y = model_y(d, static_cast<int>(n), {v.x, v.y, v.z});
          lo = std::min(lo, y);
          hi = std::max(hi, y);
        }
    EXPECT_GT(lo, -0.35f);
    EXPECT_LT(lo, 0.6f);
    EXPECT_GT(hi, 0.55f);
    EXPECT_LT(hi, 3.5f);
  }
}

TEST(SampleBattleModels, AMonsterBreathesInTheSceneAndTheShadowHangsAtItsFeet) {
  const std::vector<uint8_t> mon = read_file(fs::path(GAME_SAMPLE_WORLD) / "mon/mon05.glb");
  const std::vector<uint8_t> shadow = read_file(fs::path(GAME_SAMPLE_WORLD) / "cha/shadow.glb");
  gp::Scene3D scene;
  const gp::ModelId m = scene.load_model(mon), s = scene.load_model(shadow);
  ASSERT_NE(m, 0);
  ASSERT_NE(s, 0);
  const gp::ObjectId o = scene.instantiate(m), sh = scene.instantiate(s);
  const gp::ObjectId body = scene.find(o, "body"), feet = scene.find(o, "shadow");
  ASSERT_NE(body, 0);
  ASSERT_NE(feet, 0);
  scene.attach(sh, feet);
  for (const char* c : {"wait", "act00", "act01", "ptn00"}) EXPECT_TRUE(scene.has_clip(o, c)) << c;
  // Taken before the clip plays, as the height the breathing is measured against.
  const float rest = scene.position(body).y;
  scene.play(o, "wait");
  float highest = rest;
  // 45 steps of 1/30 second are 1.5 seconds. The highest point on the way is kept, because a
  // looping clip may be back at rest when the steps end.
  for (int step = 0; step < 45; ++step) {
    scene.step(1.0f / 30);
    highest = std::max(highest, scene.position(body).y);
  }
  EXPECT_GT(highest, rest + 0.02f);
  // The feet must stay on the ground while the body rises, or the attached shadow would bob along
  // with it.
  EXPECT_NEAR(scene.position(feet).y, 0.0f, 1e-4);
}

TEST(SampleBattleModels, EveryMonsterTextureTheMonsterTableUsesExists) {
  int checked = 0;
  for (const auto& row : game::monster_dat_tbl2) {
    // A negative entry names no model, so it has no texture to look for.
    if (row[0] < 0) continue;
    // The low byte is the model and the next byte the variant: 0x0205 gives model 5, variant 2,
    // and so the picture mon/mon05p2.png.
    const int model = row[0] & 255, variant = (row[0] >> 8) & 255;
    const std::string name = worldbuild::monster_model_name(model) + "p" + std::to_string(variant);
    test::Picture pic;
    ASSERT_TRUE(test::load_png(fs::path(GAME_SAMPLE_WORLD) / (name + ".png"), pic)) << name;
    EXPECT_EQ(pic.w, worldbuild::kSkinSize) << name;
    ++checked;
  }
  // Keeps the test from passing on a table whose rows were all skipped.
  EXPECT_GT(checked, 0);
}

// Checks both sides of the switch from 22 to 23, where the numbering starts again at boss00, so
// boss14 is 23 + 14 = 37. A name that is no monster model gives -1.
TEST(SampleBattleModels, MonsterModelNamesFollowTheBattlesNumbering) {
  EXPECT_EQ(worldbuild::monster_model_name(5), "mon/mon05");
  EXPECT_EQ(worldbuild::monster_model_name(22), "mon/mon22");
  EXPECT_EQ(worldbuild::monster_model_name(23), "mon/boss00");
  EXPECT_EQ(worldbuild::monster_model_name(30), "mon/boss07");
  EXPECT_EQ(worldbuild::monster_model_number("mon/boss14"), 37);
  EXPECT_EQ(worldbuild::monster_model_number("cha/cha00"), -1);
}

}  // namespace
