/*
 * Packs a model into the bytes of one binary glTF file. Writer appends each block of raw data to a
 * single buffer and keeps the JSON entries that describe it, handing back their indices. write_glb
 * walks nodes, materials, textures and clips, putting those indices into the document as it goes.
 * The buffer's own tables join the document only after the last block is in, and the JSON is
 * turned to text after that, because the header needs the final lengths of both.
 */
#include "glb_write.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/jpeg_read.h"

namespace worldbuild {

namespace {

using game::platform::ClipPath;
using game::platform::ModelData;
using nlohmann::json;

// glTF stores these OpenGL codes as plain numbers: four component types, then two buffer view
// targets.
constexpr int kFloat = 5126;
constexpr int kUint8 = 5121;
constexpr int kUint16 = 5123;
constexpr int kUint32 = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

// The indices handed out are positions in views and accessors, so entries may only be appended,
// never removed or reordered.
struct Writer {
  std::vector<uint8_t> bin;
  json views = json::array();
  json accessors = json::array();

  // A buffer view over `bytes`, started on a four-byte boundary.
  int view(const void* bytes, size_t n, int target) {
    while (bin.size() % 4 != 0) bin.push_back(0);
    // The offset is read after the padding and before the bytes go in: with 10 bytes present, two
    // zeros are added and the view starts at 12. A target of 0 means none and is left out, as for
    // pictures and key frames.
    json v = {{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", n}};
    if (target != 0) v["target"] = target;
    const auto* p = static_cast<const uint8_t*>(bytes);
    bin.insert(bin.end(), p, p + n);
    views.push_back(std::move(v));
    return static_cast<int>(views.size()) - 1;
  }

  // An accessor of `count` floats of `width` each, with their bounds.
  int floats(const std::vector<float>& data, size_t width, const char* type, int target) {
    const size_t count = data.size() / width;
    json lo = json::array(), hi = json::array();
    for (size_t i = 0; i < width; ++i) {
      // Bounds are kept per component: (1, 2, 3) and (-1, 5, 0) give min [-1, 2, 0] and max [1, 5,
      // 3]. glTF requires them for positions and for key frame times.
      float a = std::numeric_limits<float>::max(), b = -a;
      for (size_t k = 0; k < count; ++k) {
        a = std::min(a, data[k * width + i]);
        b = std::max(b, data[k * width + i]);
      }
      lo.push_back(a);
      hi.push_back(b);
    }
    const int v = view(data.data(), data.size() * sizeof(float), target);
    accessors.push_back({{"bufferView", v},
                         {"componentType", kFloat},
                         {"count", count},
                         {"type", type},
                         {"min", lo},
                         {"max", hi}});
    return static_cast<int>(accessors.size()) - 1;
  }

  // An accessor of `count` elements of `width` parts from 0 to 1, as
  // normalized unsigned bytes or shorts, each element padded to four bytes
  // as glTF wants of a vertex attribute.
  int fractions(const std::vector<float>& data, size_t width, const char* type, bool shorts) {
    const size_t count = data.size() / width, part = shorts ? 2 : 1;
    // Three bytes are padded to a stride of 4 and three shorts, 6 bytes, to 8; two shorts already
    // fill 4.
    const size_t elem = width * part, stride = (elem + 3) / 4 * 4;
    const float top = shorts ? 65535.0f : 255.0f;
    std::vector<uint8_t> bytes(count * stride, 0);
    for (size_t k = 0; k < count; ++k) {
      for (size_t c = 0; c < width; ++c) {
        // Values are clamped before scaling, so 1.7 is stored as 1.0, and as a byte 0.5 becomes
        // 127.5 and rounds to 128. Texture coordinates that repeat beyond 0 to 1 therefore need
        // floats.
        const auto v = static_cast<uint16_t>(std::lround(std::clamp(data[k * width + c], 0.0f, 1.0f) * top));
        uint8_t* at = &bytes[k * stride + c * part];
        if (shorts) {
          // Low byte first, as glTF wants, whatever the byte order of the machine.
          at[0] = static_cast<uint8_t>(v);
          at[1] = static_cast<uint8_t>(v >> 8);
        } else {
          at[0] = static_cast<uint8_t>(v);
        }
      }
    }
    const int v = view(bytes.data(), bytes.size(), kArrayBuffer);
    // Without a stride a reader takes the elements as tightly packed, so padded ones must state
    // it.
    if (stride != elem) views[static_cast<size_t>(v)]["byteStride"] = stride;
    accessors.push_back({{"bufferView", v},
                         {"componentType", shorts ? kUint16 : kUint8},
                         {"normalized", true},
                         {"count", count},
                         {"type", type}});
    return static_cast<int>(accessors.size()) - 1;
  }

  int attribute(const std::vector<float>& data, size_t width, const char* type, GlbNumbers as) {
    if (as == GlbNumbers::Floats) return floats(data, width, type, kArrayBuffer);
    return fractions(data, width, type, as == GlbNumbers::Shorts);
  }

  int indices(const std::vector<uint32_t>& data) {
    const int v = view(data.data(), data.size() * sizeof(uint32_t), kElementArrayBuffer);
    accessors.push_back(
        {{"bufferView", v}, {"componentType", kUint32}, {"count", data.size()}, {"type", "SCALAR"}});
    return static_cast<int>(accessors.size()) - 1;
  }
};

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  // Low byte first, so 0x46546C67 comes out as 67 6C 54 46, the letters "glTF".
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> write_glb(const ModelData& model, const GlbOptions& options) {
  Writer w;
  json doc;
  doc["asset"] = {{"version", "2.0"}, {"generator", "worldbuild"}};

  json meshes = json::array();
  json nodes = json::array();
  json roots = json::array();
  for (size_t i = 0; i < model.nodes.size(); ++i) {
    const auto& n = model.nodes[i];
    json jn = json::object();
    jn["name"] = n.name;
    jn["translation"] = {n.translation.x, n.translation.y, n.translation.z};
    // glTF puts w last in a quaternion.
    jn["rotation"] = {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w};
    jn["scale"] = {n.scale.x, n.scale.y, n.scale.z};
    if (!n.children.empty()) jn["children"] = n.children;
    if (!n.primitives.empty()) {
      json prims = json::array();
      // Each use writes the data again, so a primitive listed by two nodes is stored twice. The
      // indices must be valid for model.primitives.
      for (int pi : n.primitives) {
        const auto& p = model.primitives[static_cast<size_t>(pi)];
        // Mode 4 is a list of triangles.
        json jp = {{"mode", 4}};
        json attrs = json::object();
        if (!p.vertices.empty()) {
          std::vector<float> pos, uv;
          for (const auto& v : p.vertices) {
            pos.insert(pos.end(), {v.x, v.y, v.z});
            uv.insert(uv.end(), {v.u, v.v});
          }
          // Positions stay floats whatever the options say, since fractions would clamp them to 0
          // to 1.
          attrs["POSITION"] = w.floats(pos, 3, "VEC3", kArrayBuffer);
          attrs["TEXCOORD_0"] = w.attribute(uv, 2, "VEC2", options.texcoords);
          if (!p.colours.empty()) {
            const size_t width = options.colours_rgb ? 3 : 4;
            std::vector<float> rgba;
            // glTF wants as many colours as vertices in a primitive, so the two lists must match
            // in length.
            for (const auto& c : p.colours) {
              rgba.insert(rgba.end(), {c.r, c.g, c.b});
              if (width == 4) rgba.push_back(c.a);
            }
            attrs["COLOR_0"] = w.attribute(rgba, width, width == 4 ? "VEC4" : "VEC3", options.colours);
          }
          if (!p.indices.empty()) jp["indices"] = w.indices(p.indices);
        }
        jp["attributes"] = attrs;
        if (p.material >= 0) jp["material"] = p.material;
        prims.push_back(std::move(jp));
      }
      meshes.push_back({{"name", n.name}, {"primitives", prims}});
      jn["mesh"] = meshes.size() - 1;
    }
    nodes.push_back(std::move(jn));
    if (n.parent < 0) roots.push_back(i);
  }
  doc["nodes"] = nodes;
  if (!meshes.empty()) doc["meshes"] = meshes;
  // The explicit array call keeps the single scene inside a list; the bare braces alone would make
  // an object.
  doc["scenes"] = json::array({{{"nodes", roots}}});
  doc["scene"] = 0;

  if (!model.materials.empty()) {
    json mats = json::array();
    for (const auto& m : model.materials) {
      json pbr = {{"baseColorFactor", {m.colour.r, m.colour.g, m.colour.b, m.colour.a}},
                  {"metallicFactor", 0.0},
                  {"roughnessFactor", 1.0}};
      if (m.texture >= 0) pbr["baseColorTexture"] = {{"index", m.texture}};
      mats.push_back({{"name", m.name}, {"pbrMetallicRoughness", pbr}});
    }
    doc["materials"] = mats;
  }
  if (!model.textures.empty()) {
    json images = json::array(), textures = json::array();
    for (size_t i = 0; i < model.textures.size(); ++i) {
      const auto& picture = model.textures[i];
      const char* mime = game::platform::is_jpeg(picture) ? "image/jpeg" : "image/png";
      images.push_back({{"bufferView", w.view(picture.data(), picture.size(), 0)}, {"mimeType", mime}});
      // Texture i uses image i, so a material's texture number carries over unchanged, and all of
      // them share sampler 0.
      textures.push_back({{"source", i}, {"sampler", 0}});
    }
    doc["images"] = images;
    doc["textures"] = textures;
    // Nearest, repeating: the pictures are cells of a sheet.
    doc["samplers"] =
        json::array({{{"magFilter", 9728}, {"minFilter", 9728}, {"wrapS", 10497}, {"wrapT", 10497}}});
  }

  if (!model.clips.empty()) {
    json anims = json::array();
    for (const auto& c : model.clips) {
      json channels = json::array(), samplers = json::array();
      for (const auto& ch : c.channels) {
        const bool rot = ch.path == ClipPath::Rotation;
        // Each channel gets its own sampler at the same position in the list. Rotations take four
        // values per key, the other paths three.
        const int in = w.floats(ch.times, 1, "SCALAR", 0);
        const int out = w.floats(ch.values, rot ? 4 : 3, rot ? "VEC4" : "VEC3", 0);
        samplers.push_back({{"input", in}, {"output", out}, {"interpolation", ch.step ? "STEP" : "LINEAR"}});
        const char* path = rot ? "rotation" : ch.path == ClipPath::Scale ? "scale" : "translation";
        channels.push_back(
            {{"sampler", samplers.size() - 1}, {"target", {{"node", ch.node}, {"path", path}}}});
      }
      json a = {{"name", c.name}, {"channels", channels}, {"samplers", samplers}};
      if (c.loop) a["extras"] = {{"loop", true}};
      anims.push_back(std::move(a));
    }
    doc["animations"] = anims;
  }

  while (w.bin.size() % 4 != 0) w.bin.push_back(0);
  // A model with no data gets neither buffer tables nor a BIN chunk, as glTF does not allow a
  // buffer of zero length.
  if (!w.bin.empty()) {
    doc["buffers"] = json::array({{{"byteLength", w.bin.size()}}});
    doc["bufferViews"] = w.views;
    doc["accessors"] = w.accessors;
  }

  // Names must be valid UTF-8, or dump() throws. Chunks must end on four bytes: the JSON is filled
  // with spaces, which parse as nothing, and the binary part with zeros.
  std::string text = doc.dump();
  while (text.size() % 4 != 0) text.push_back(' ');
  std::vector<uint8_t> out;
  // 12 bytes of file header and 8 before each chunk: 200 bytes of text and 64 of data make 12 + 8
  // + 200 + 8 + 64 = 292. Both parts must be padded by now, since the lengths count the padding.
  const size_t total = 12 + 8 + text.size() + (w.bin.empty() ? 0 : 8 + w.bin.size());
  out.reserve(total);
  put_u32(out, 0x46546C67);  // "glTF"
  put_u32(out, 2);
  put_u32(out, static_cast<uint32_t>(total));
  put_u32(out, static_cast<uint32_t>(text.size()));
  put_u32(out, 0x4E4F534A);  // "JSON"
  out.insert(out.end(), text.begin(), text.end());
  if (!w.bin.empty()) {
    put_u32(out, static_cast<uint32_t>(w.bin.size()));
    put_u32(out, 0x004E4942);  // "BIN\0"
    out.insert(out.end(), w.bin.begin(), w.bin.end());
  }
  return out;
}

}  // namespace worldbuild
