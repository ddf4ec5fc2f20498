// Models from binary glTF: what the world builder writes reads back the same,
// and damaged or outside-pointing files are refused without harm.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/model_fixtures.h"
#include "platform/scene3d.h"
#include "worldbuild/glb_write.h"

namespace game::platform {
namespace {

using nlohmann::json;

// ----------------------------------------------------------- comparing

void expect_same(const ModelData& a, const ModelData& b) {
  // The sizes are asserted before each loop because the loops index both models. A failed ASSERT
  // leaves only this helper, not the test that called it, so a caller goes on to its next model.
  ASSERT_EQ(a.nodes.size(), b.nodes.size());
  for (size_t i = 0; i < a.nodes.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i));
    const ModelNode &x = a.nodes[i], &y = b.nodes[i];
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.parent, y.parent);
    EXPECT_EQ(x.children, y.children);
    EXPECT_EQ(x.primitives, y.primitives);
    // Compared bit for bit, so rounding on the way through the file, or a 0 that turns into -0,
    // counts as a difference.
    EXPECT_EQ(std::memcmp(&x.translation, &y.translation, sizeof(V3)), 0);
    EXPECT_EQ(std::memcmp(&x.rotation, &y.rotation, sizeof(Rot)), 0);
    EXPECT_EQ(std::memcmp(&x.scale, &y.scale, sizeof(V3)), 0);
  }
  ASSERT_EQ(a.primitives.size(), b.primitives.size());
  for (size_t i = 0; i < a.primitives.size(); ++i) {
    const ModelPrimitive &x = a.primitives[i], &y = b.primitives[i];
    EXPECT_EQ(x.material, y.material);
    EXPECT_EQ(x.indices, y.indices);
    // Has to stop on a mismatch: the memcmp below takes its length from x and would read past the
    // end of a shorter y.
    ASSERT_EQ(x.vertices.size(), y.vertices.size());
    EXPECT_EQ(std::memcmp(x.vertices.data(), y.vertices.data(), x.vertices.size() * sizeof(ModelVertex)), 0);
    ASSERT_EQ(x.colours.size(), y.colours.size());
    if (!x.colours.empty()) {  // memcmp takes no null pointer, even for no bytes
      EXPECT_EQ(std::memcmp(x.colours.data(), y.colours.data(), x.colours.size() * sizeof(Rgba)), 0);
    }
  }
  ASSERT_EQ(a.materials.size(), b.materials.size());
  for (size_t i = 0; i < a.materials.size(); ++i) {
    EXPECT_EQ(a.materials[i].name, b.materials[i].name);
    EXPECT_EQ(a.materials[i].texture, b.materials[i].texture);
    EXPECT_EQ(std::memcmp(&a.materials[i].colour, &b.materials[i].colour, sizeof(Rgba)), 0);
  }
  EXPECT_EQ(a.textures, b.textures);
  ASSERT_EQ(a.clips.size(), b.clips.size());
  for (size_t i = 0; i < a.clips.size(); ++i) {
    const ModelClip &x = a.clips[i], &y = b.clips[i];
    SCOPED_TRACE(x.name);
    EXPECT_EQ(x.name, y.name);
    EXPECT_EQ(x.loop, y.loop);
    // The length may differ by a few units in the last place, unlike the key times and values
    // below, which must be equal.
    EXPECT_FLOAT_EQ(x.length, y.length);
    ASSERT_EQ(x.channels.size(), y.channels.size());
    for (size_t k = 0; k < x.channels.size(); ++k) {
      EXPECT_EQ(x.channels[k].node, y.channels[k].node);
      EXPECT_EQ(x.channels[k].path, y.channels[k].path);
      EXPECT_EQ(x.channels[k].step, y.channels[k].step);
      EXPECT_EQ(x.channels[k].times, y.channels[k].times);
      EXPECT_EQ(x.channels[k].values, y.channels[k].values);
    }
  }
}

// A model with a bit of everything: two textures, a turned and mirrored
// node, an untextured primitive with corner colours, a stepped rotation
// channel.
ModelData rich() {
  // Built on the monster so that its own clips and nodes stay in the test; the additions cover
  // what it lacks. Many refusal cases edit this model by index, so changing the order of its parts
  // changes what those cases damage.
  ModelData d = test_models::monster();
  d.textures.push_back(png_header_bytes(8, 4));
  // Texture 1 is the picture pushed just above; the second material uses -1 for no texture.
  d.materials.push_back({"cha00_b (Instance)", 1, {0.25f, 0.5f, 0.75f, 1}});
  d.materials.push_back({"plain", -1, {}});
  d.nodes[1].translation = {0.1f, -2.5f, 3};
  d.nodes[1].rotation = euler_rotation(10, 20, 30);
  // A negative scale on one axis mirrors the node. A reader that derived scale from lengths would
  // lose the sign.
  d.nodes[1].scale = {1, 1, -1};
  const int tail = test_models::add_node(d, "tail", 1);
  test_models::add_quad(d, tail, 1);
  test_models::add_quad(d, tail, -1);
  // Goes to the quad added last, the one without a material, and so must follow both add_quad
  // calls. The four colours match its four corners, with alpha values of 1, 0.5 and 0 among them.
  d.primitives.back().colours = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0}, {0.25f, 0.5f, 0.75f, 1}};
  const Rot r = euler_rotation(0, 90, 0);
  // Three keys with four numbers each, so 12 values: no turn, a quarter turn about y, and no turn
  // again. The final true makes the channel stepped.
  d.clips[1].channels.push_back(test_models::channel(tail, ClipPath::Rotation, {0, 0.25f, 0.5f},
                                                     {0, 0, 0, 1, r.x, r.y, r.z, r.w, 0, 0, 0, 1}, true));
  return d;
}

TEST(GlbRead, WhatTheWorldBuilderWritesReadsBackTheSame) {
  for (const ModelData& d : {test_models::figure(), test_models::shadow(), test_models::monster(), rich()}) {
    ModelData back;
    ASSERT_TRUE(read_glb(worldbuild::write_glb(d), back));
    expect_same(d, back);
  }
  // A model of bare nodes has no BIN chunk at all.
  ModelData bare;
  // With no vertices, keys or pictures there is nothing to store in binary form, so the reader
  // must accept a file that ends after its JSON.
  test_models::add_node(bare, "only", -1);
  ModelData back;
  ASSERT_TRUE(read_glb(worldbuild::write_glb(bare), back));
  expect_same(bare, back);
}

TEST(GlbRead, AReadModelLoadsIntoTheScene) {
  Scene3D scene;
  const ModelId m = scene.load_model(worldbuild::write_glb(test_models::monster()));
  // An id of 0 means the model was not loaded, and the checks below need a real one.
  ASSERT_NE(m, 0);
  const ObjectId o = scene.instantiate(m);
  EXPECT_NE(scene.find(o, "shadow"), 0);
  EXPECT_TRUE(scene.has_clip(o, "act01"));
  // Bytes that are no model give 0 even in a scene that already holds one.
  EXPECT_EQ(scene.load_model(std::vector<uint8_t>{1, 2, 3}), 0);
}

// --------------------------------------------------- files made by hand

struct Glb {
  json doc;
  std::vector<uint8_t> bin;
};

// Takes a well-formed file from the writer and checks no bounds. The 12-byte header is followed by
// the JSON chunk: its length at 12, its type at 16 and its text from 20. A BIN chunk, if there is
// one, starts right after the text with its own 8 bytes of length and type.
Glb split(const std::vector<uint8_t>& file) {
  auto u32 = [&](size_t at) {
    uint32_t v;
    // Copied rather than read through a cast pointer, since the position in the byte vector need
    // not be aligned for a 32-bit number.
    std::memcpy(&v, &file[at], 4);
    return v;
  };
  Glb g;
  const uint32_t json_len = u32(12);
  g.doc = json::parse(file.begin() + 20, file.begin() + 20 + json_len);
  // A file of bare nodes ends with its JSON; bin then stays empty and join leaves the chunk out
  // again.
  if (file.size() > 20 + json_len) {
    const size_t at = 20 + json_len;
    g.bin.assign(file.begin() + static_cast<std::ptrdiff_t>(at + 8),
                 file.begin() + static_cast<std::ptrdiff_t>(at + 8 + u32(at)));
  }
  return g;
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  // Lowest byte first, the order glTF uses for its numbers, whatever the order of the machine.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Rebuilds the header and chunk lengths from the parts, so a file with edited JSON is still a
// sound container and can be refused only for what the JSON says.
std::vector<uint8_t> join(const std::string& text_in, const std::vector<uint8_t>& bin) {
  // Copied so that it can be padded with spaces to a multiple of four, which the format requires
  // of a chunk; spaces after the JSON do not change its meaning.
  std::string text = text_in;
  while (text.size() % 4) text.push_back(' ');
  std::vector<uint8_t> out;
  // Written lowest byte first, this number spells glTF in the file; the two chunk types further
  // down spell JSON and BIN in the same way.
  put_u32(out, 0x46546C67);
  put_u32(out, 2);
  // The total counts the header and each chunk with its 8 leading bytes. A text of 10 characters
  // is padded to 12, and without a BIN chunk the total is 12 + 8 + 12 = 32.
  put_u32(out, static_cast<uint32_t>(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size())));
  put_u32(out, static_cast<uint32_t>(text.size()));
  put_u32(out, 0x4E4F534A);
  out.insert(out.end(), text.begin(), text.end());
  if (!bin.empty()) {
    put_u32(out, static_cast<uint32_t>(bin.size()));
    put_u32(out, 0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
  }
  return out;
}

// The model as written, with its JSON changed by `change`.
std::vector<uint8_t> edited(const std::function<void(json&)>& change, ModelData d = rich(),
                            const worldbuild::GlbOptions& options = {}) {
  // Only the JSON is changed and the BIN bytes are kept, so an edit can make the description
  // disagree with the data it describes.
  Glb g = split(worldbuild::write_glb(d, options));
  change(g.doc);
  return join(g.doc.dump(), g.bin);
}

void set_u32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  std::memcpy(&f[at], &v, 4);
}
uint32_t get_u32(const std::vector<uint8_t>& f, size_t at) {
  uint32_t v;
  std::memcpy(&v, &f[at], 4);
  return v;
}

// Changes the finished file directly and repairs nothing afterwards, which is what the cases about
// wrong headers and chunk lengths need; edited would compute those lengths anew.
std::vector<uint8_t> with_bytes(const std::function<void(std::vector<uint8_t>&)>& change) {
  std::vector<uint8_t> f = worldbuild::write_glb(rich());
  change(f);
  return f;
}

// The accessor that the first primitive with the attribute `name` reads
// it from.
size_t accessor_of(const json& j, const char* name) {
  for (const auto& mesh : j["meshes"]) {
    for (const auto& p : mesh["primitives"]) {
      // Asked with contains first, because reading a missing key from a constant JSON object is
      // not allowed.
      if (p["attributes"].contains(name)) return p["attributes"][name].get<size_t>();
    }
  }
  // Marks the test as failed but still returns an index, so the case table can be built to its
  // end.
  ADD_FAILURE() << "no " << name;
  return 0;
}

// The model written with its texture coordinates and colours as `as`, with
// `change` made to the accessor of `attribute`.
std::vector<uint8_t> with_fractions(worldbuild::GlbNumbers as, const char* attribute,
                                    const std::function<void(json&, json& accessor)>& change) {
  // The accessor is looked up by attribute, as its index depends on what the writer stored before
  // it. The change also receives the whole document, since a case may need to alter the view
  // behind the accessor.
  return edited([&](json& j) { change(j, j["accessors"][accessor_of(j, attribute)]); }, rich(),
                {as, as, false});
}

ModelData many_nodes(int n) {
  // All nodes are roots without meshes, so the number of nodes is the only thing that can make the
  // file unacceptable.
  ModelData d;
  for (int i = 0; i < n; ++i) test_models::add_node(d, "n", -1);
  return d;
}

// Only the first clip gets the requested number of channels; the others keep those of the
// monster's first clip. The model accepted at the limits thus has more channels in total than the
// limit, which applies to a single clip.
ModelData many_clips(int clips, int channels) {
  ModelData d = test_models::monster();
  d.clips.assign(static_cast<size_t>(clips), d.clips[0]);
  d.clips[0].channels.assign(static_cast<size_t>(channels), d.clips[0].channels[0]);
  return d;
}

TEST(GlbRead, DamagedAndOutsidePointingModelsAreRefused) {
  const std::vector<uint8_t> good = worldbuild::write_glb(rich());
  // The brackets are balanced and the JSON is valid, so the depth of 200 arrays is what must stop
  // the reader, before a recursive parser uses up the stack.
  std::string deep = "{\"asset\":{\"version\":\"2.0\",\"extras\":";
  for (int i = 0; i < 200; ++i) deep += "[";
  for (int i = 0; i < 200; ++i) deep += "]";
  deep += "}}";
  ModelData bad_index = test_models::figure();
  // Valid indices for four corners are 0 to 3, so 4 is the smallest one that points outside.
  bad_index.primitives[0].indices[2] = 4;  // the quad has four corners
  ModelData bad_png = test_models::figure();
  // Changes the P in the PNG signature. The file around the picture stays intact, so the refusal
  // must come from looking at the picture's own bytes.
  bad_png.textures[0][1] = 'Q';
  ModelData unordered_keys = test_models::monster();
  // Both times are valid by themselves; only their order is wrong, and a search for the key at a
  // given time relies on rising times.
  unordered_keys.clips[0].channels[0].times = {0.5f, 0.25f};

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Each case damages one thing in an otherwise good model, so a refusal can be traced to the rule
  // in its name. Cases about the container work on raw bytes, those about the contents on the JSON
  // or on the model before it is written.
  const Case cases[] = {
      {"missing", {}},
      {"not glTF", std::vector<uint8_t>(good.size(), 'x')},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"cut in the header", {good.begin(), good.begin() + 12}},
      {"cut after the header", {good.begin(), good.begin() + 20}},
      {"cut in the JSON", {good.begin(), good.begin() + 100}},
      {"cut in the BIN chunk", {good.begin(), good.end() - 40}},
      {"cut by four", {good.begin(), good.end() - 4}},
      {"version 1", with_bytes([](auto& f) { f[4] = 1; })},
      {"total length past the end", with_bytes([](auto& f) { set_u32(f, 8, get_u32(f, 8) + 4); })},
      {"JSON longer than the file", with_bytes([](auto& f) { set_u32(f, 12, 0x7f000000); })},
      {"JSON shorter than it is", with_bytes([](auto& f) { set_u32(f, 12, get_u32(f, 12) - 8); })},
      {"BIN chunk longer than the file", with_bytes([](auto& f) {
         // The BIN chunk starts after the 20 leading bytes and the JSON text. Its length grows by
         // 4 while the file does not, so the data would end 4 bytes past the end.
         const size_t at = 20 + get_u32(f, 12);
         set_u32(f, at, get_u32(f, at) + 4);
       })},
      {"BIN chunk longer by its own header", with_bytes([](auto& f) {
         const size_t at = 20 + get_u32(f, 12);
         // The data begins 8 bytes after the chunk does. A check that forgot those 8 bytes would
         // see the chunk end exactly at the end of the file and accept it.
         set_u32(f, at, get_u32(f, at) + 8);  // reaching the end only with its header
       })},
      {"no JSON chunk type", with_bytes([](auto& f) { f[16] = 'X'; })},
      {"JSON nested beyond reason", join(deep, {})},
      {"accessor past its buffer", edited([](json& j) { j["accessors"][0]["count"] = 100000; })},
      {"accessor offset past its view", edited([](json& j) { j["accessors"][0]["byteOffset"] = 1u << 30; })},
      {"view past its buffer", edited([](json& j) { j["bufferViews"][0]["byteLength"] = 1u << 30; })},
      {"buffer longer than the BIN chunk", edited([](json& j) { j["buffers"][0]["byteLength"] = 1u << 30; })},
      {"image view past its buffer", edited([](json& j) {
         // The view is found through the image, so that the picture's view is damaged and not one
         // used by vertices.
         const int v = j["images"][0]["bufferView"];
         j["bufferViews"][static_cast<size_t>(v)]["byteOffset"] = 1u << 30;
       })},
      {"positions as shorts", edited([](json& j) { j["accessors"][0]["componentType"] = 5123; })},
      {"positions of two components", edited([](json& j) { j["accessors"][0]["type"] = "VEC2"; })},
      {"indices as floats", edited([](json& j) {
         // The index accessor is found through the primitive. The new type is float, which has the
         // same size as a 32-bit integer, so a check of sizes alone may not notice it.
         const int a = j["meshes"][0]["primitives"][0]["indices"];
         j["accessors"][static_cast<size_t>(a)]["componentType"] = 5126;
       })},
      {"an index past the vertices", worldbuild::write_glb(bad_index)},
      {"a picture that is neither PNG nor JPEG", worldbuild::write_glb(bad_png)},
      {"the same as JPEG", edited([](json& j) { j["images"][0]["mimeType"] = "image/jpeg"; }, bad_png)},
      // Only texture coordinates and colours may be fractions, and only of
      // unsigned bytes and shorts marked normalized.
      {"positions normalized",
       edited([](json& j) { j["accessors"][accessor_of(j, "POSITION")]["normalized"] = true; })},
      {"indices normalized", edited([](json& j) {
         const int a = j["meshes"][0]["primitives"][0]["indices"];
         j["accessors"][static_cast<size_t>(a)]["normalized"] = true;
       })},
      {"texture coordinates as normalized floats",
       edited([](json& j) { j["accessors"][accessor_of(j, "TEXCOORD_0")]["normalized"] = true; })},
      {"texture coordinates as bytes not marked normalized",
       with_fractions(worldbuild::GlbNumbers::Bytes, "TEXCOORD_0",
                      [](json&, json& a) { a.erase("normalized"); })},
      {"colours as normalized signed bytes",
       with_fractions(worldbuild::GlbNumbers::Bytes, "COLOR_0",
                      [](json&, json& a) { a["componentType"] = 5120; })},
      {"colours as normalized unsigned ints",
       with_fractions(worldbuild::GlbNumbers::Bytes, "COLOR_0",
                      [](json&, json& a) { a["componentType"] = 5125; })},
      {"colours of two parts",
       with_fractions(worldbuild::GlbNumbers::Bytes, "COLOR_0", [](json&, json& a) { a["type"] = "VEC2"; })},
      {"fewer colours than corners",
       with_fractions(worldbuild::GlbNumbers::Shorts, "COLOR_0", [](json&, json& a) { a["count"] = 3; })},
      {"normalized colours a byte past their view",
       with_fractions(worldbuild::GlbNumbers::Shorts, "COLOR_0",
                      [](json& j, json& a) {
                        json& view = j["bufferViews"][a["bufferView"].get<size_t>()];
                        // One byte is the smallest possible overrun; it catches a bounds check
                        // that rounds or that counts elements without their exact size.
                        view["byteLength"] = view["byteLength"].get<int>() - 1;
                      })},
      {"normalized texture coordinates past their buffer",
       with_fractions(worldbuild::GlbNumbers::Bytes, "TEXCOORD_0",
                      [](json&, json& a) { a["byteOffset"] = 1u << 30; })},
      {"sparse texture coordinates", edited([](json& j) {
         // The views named here exist, so the sparse entry itself is the reason to refuse. Reading
         // the accessor without its replacements would give wrong coordinates silently.
         j["accessors"][accessor_of(j, "TEXCOORD_0")]["sparse"] = {
             {"count", 1},
             {"indices", {{"bufferView", 0}, {"componentType", 5125}}},
             {"values", {{"bufferView", 0}}}};
       })},
      {"buffer in an outside file", edited([](json& j) { j["buffers"][0]["uri"] = "monster.bin"; })},
      {"buffer at a data address", edited([](json& j) {
         // Added as a further buffer, with the first left as it was. The model's own data is still
         // complete, and the refusal must come from the extra buffer's address.
         j["buffers"].push_back(
             {{"byteLength", 4}, {"uri", "data:application/octet-stream;base64,AAAAAA=="}});
       })},
      {"image in an outside file", edited([](json& j) {
         // Replaces the whole image entry, so no view remains from which the picture could be read
         // instead.
         j["images"][0] = {{"uri", "mon00.png"}};
       })},
      {"image at a data address", edited([](json& j) {
         // The picture is contained in the address and needs no outside file, yet it is refused:
         // pictures are taken from a buffer view only.
         j["images"][0] = {
             {"uri",
              "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
              "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="}};
       })},
      {"node its own child", edited([](json& j) { j["nodes"][1]["children"] = {1}; })},
      {"node with two parents", edited([](json& j) { j["nodes"][2]["children"] = {1}; })},
      {"child past the nodes", edited([](json& j) { j["nodes"][0]["children"].push_back(400); })},
      {"mesh past the meshes", edited([](json& j) { j["nodes"][0]["mesh"] = 40; })},
      {"material past the materials",
       edited([](json& j) { j["meshes"][0]["primitives"][0]["material"] = 9; })},
      {"texture past the textures",
       edited([](json& j) { j["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 7; })},
      {"channel past the nodes",
       edited([](json& j) { j["animations"][0]["channels"][0]["target"]["node"] = 99; })},
      {"channel sampler past the samplers",
       edited([](json& j) { j["animations"][0]["channels"][0]["sampler"] = 5; })},
      {"keys out of order", worldbuild::write_glb(unordered_keys)},
      {"too many nodes", worldbuild::write_glb(many_nodes(kModelMaxNodes + 1))},
      {"too many clips", worldbuild::write_glb(many_clips(kModelMaxClips + 1, 1))},
      {"too many channels", worldbuild::write_glb(many_clips(1, kModelMaxChannels + 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a filled model because a refused read must leave it empty; a caller that
    // overlooked the result would otherwise go on with old or half-read parts.
    ModelData out = test_models::figure();  // whatever was there goes
    EXPECT_FALSE(read_glb(c.bytes, out));
    EXPECT_TRUE(out.nodes.empty());
    EXPECT_TRUE(out.primitives.empty());
    EXPECT_TRUE(out.textures.empty());
    EXPECT_TRUE(out.clips.empty());
  }
  // At the limits they are still taken.
  ModelData out;
  // Together with the refused cases one above each limit, this fixes the limits exactly.
  EXPECT_TRUE(read_glb(worldbuild::write_glb(many_nodes(kModelMaxNodes)), out));
  EXPECT_TRUE(read_glb(worldbuild::write_glb(many_clips(kModelMaxClips, kModelMaxChannels)), out));
}

TEST(GlbRead, OtherWaysOfWritingAModelAreUnderstood) {
  // A node given by matrix, a cubic spline clip, a weights channel, a
  // primitive without indices, and clips marked looping in other ways.
  ModelData m = test_models::monster();
  // act01's scale as a cubic spline: in-tangent, value, out-tangent a key.
  m.clips[2].channels[0].values = {9, 9, 9, 1, 1, 1, 9, 9, 9, 8, 8, 8, 2, 2, 2, 8, 8, 8};
  const std::vector<uint8_t> f = edited(
      [](json& j) {
        // The writer stored the 18 values as they were; changing the interpolation name is what
        // makes them a spline.
        j["animations"][2]["samplers"][0]["interpolation"] = "CUBICSPLINE";
        // In glTF a node has either a matrix or separate translation, rotation and scale, so these
        // are removed before the matrix is set.
        j["nodes"][1].erase("translation");
        j["nodes"][1].erase("rotation");
        j["nodes"][1].erase("scale");
        // Turned a quarter about y, scaled 2, at (1, 2, 3).
        j["nodes"][1]["matrix"] = {0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 1, 2, 3, 1};
        // Text in place of a true value: the mark is present and not empty, but must not count as
        // looping.
        j["animations"][0]["extras"] = {{"loop", "yes"}};
        j["animations"][2]["extras"] = {{"loop", true}};
        // It reuses an existing sampler and node, so nothing about it is out of range. The reader
        // has to skip it and still accept the clip.
        j["animations"][0]["channels"].push_back(
            {{"sampler", 0}, {"target", {{"node", 0}, {"path", "weights"}}}});
        j["meshes"][0]["primitives"][0].erase("indices");
        j["meshes"][0]["primitives"][0]["attributes"].erase("TEXCOORD_0");
      },
      m);
  ModelData d;
  ASSERT_TRUE(read_glb(f, d));
  EXPECT_NEAR(d.nodes[1].translation.x, 1, 1e-6);
  EXPECT_NEAR(d.nodes[1].translation.z, 3, 1e-6);
  EXPECT_NEAR(d.nodes[1].scale.x, 2, 1e-6);
  EXPECT_NEAR(d.nodes[1].scale.y, 2, 1e-6);
  const Rot want = euler_rotation(0, 90, 0);
  // A rotation and its negative turn the same way, so the absolute dot product is compared with 1.
  // The x and z parts can be left out because they are 0 in a turn about y.
  EXPECT_NEAR(std::fabs(d.nodes[1].rotation.y * want.y + d.nodes[1].rotation.w * want.w), 1, 1e-5);
  EXPECT_FALSE(d.clips[0].loop);  // only a true mark loops
  EXPECT_TRUE(d.clips[2].loop);
  EXPECT_EQ(d.clips[0].channels.size(), 1u);  // the weights are not read
  // Only the middle triple of each key is kept, and the channel then counts as an ordinary one
  // that is not stepped.
  EXPECT_EQ(d.clips[2].channels[0].values, (std::vector<float>{1, 1, 1, 2, 2, 2}));
  EXPECT_FALSE(d.clips[2].channels[0].step);
  // Without indices the corners make triangles in order, the fourth none;
  // without texture coordinates they are 0.
  EXPECT_EQ(d.primitives[0].indices, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(d.primitives[0].vertices[1].u, 0);
}

}  // namespace
}  // namespace game::platform
