// Reading models from binary glTF 2.0 in memory, through tinygltf.
//
// The bytes come from the resource folder and may be damaged: tinygltf gets
// no file system (no outside files, no outside images), the header and the
// nesting of the JSON are checked before it parses, the pictures are kept as
// the PNG or JPEG bytes they are (decoded where the textures are made), and
// every index, view, accessor and count is checked against its buffer and
// the scene's limits before a byte of it is read.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <sstream>
#include <string>

#include "platform/jpeg_read.h"
#include "platform/scene3d.h"
#include "platform/scene3d_impl.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

namespace game::platform {

namespace {

constexpr uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;
constexpr uint32_t kBinChunk = 0x004E4942;
// Sixty-four brackets may be open at once; the sixty-fifth makes json_depth_ok refuse the text.
constexpr int kMaxJsonDepth = 64;
constexpr size_t kMaxBuffers = 16;

// Puts the four bytes together lowest first, so neither the machine's byte order nor the alignment
// of `at` matters: 67 6C 54 46 gives 0x46546C67. Nothing is checked here, so the caller must know
// that at + 4 bytes exist. Each byte is widened before its shift, which keeps the top one out of
// the sign bit of an int.
uint32_t u32_at(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The file's own length when its header and chunks hold together, else 0.
size_t glb_length(std::span<const uint8_t> b) {
  // Twenty bytes are the 12-byte file header and the 8-byte header of the first chunk. The size
  // test stands first because the reads after it rely on it.
  if (b.size() < 20 || u32_at(b, 0) != kMagic || u32_at(b, 4) != 2) return 0;
  // Lengths are held in 64 bits so that sums such as json_end + 8 + bin_len cannot wrap round and
  // pass as small.
  const uint64_t length = u32_at(b, 8);
  const uint64_t json_len = u32_at(b, 12);
  // The stated length may be shorter than the span; what follows it is ignored, as read_glb hands
  // on only the returned length.
  if (length > b.size() || length < 20 || u32_at(b, 16) != kJsonChunk || json_len == 0) return 0;
  const uint64_t json_end = 20 + json_len;
  if (json_end > length) return 0;
  // A file may end with its JSON chunk. If anything follows, it must hold a full chunk header and
  // the bytes that header promises: with length 100 and json_len 60 the JSON ends at 80, the
  // second header takes 80 to 88, and bin_len may be 12 at most.
  if (json_end < length) {
    if (json_end + 8 > length) return 0;
    const uint64_t bin_len = u32_at(b, static_cast<size_t>(json_end));
    if (u32_at(b, static_cast<size_t>(json_end) + 4) != kBinChunk) return 0;
    if (json_end + 8 + bin_len > length) return 0;
  }
  return static_cast<size_t>(length);
}

// False when the JSON nests deeper than any model needs: the parsers of
// values recurse.
bool json_depth_ok(std::span<const uint8_t> text) {
  // Counts open brackets in one pass without recursion, so the check itself cannot run out of
  // stack. It doesn't validate the JSON, which is left to the parser. Going byte by byte is enough
  // for UTF-8, since the bytes of longer characters are never equal to a quote, a backslash or a
  // bracket.
  int depth = 0;
  bool in_string = false, escaped = false;
  for (uint8_t c : text) {
    if (in_string) {
      // The character after a backslash is skipped, so the quote in "a\"[" does not end the string
      // and its bracket is not counted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxJsonDepth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

// tinygltf's picture loader: keeps the bytes of a picture held in a buffer
// view, after checking the view against its buffer; refuses a picture given
// by address and anything that does not start as PNG or JPEG, whatever its
// mime type says.  Whether the rest decodes is found when its texture is
// made.
bool keep_picture(tinygltf::Image* image, const int, std::string*, std::string*, int, int,
                  const unsigned char*, int, void* user) {
  // The user pointer is the model that read_glb registered with the loader, the same one being
  // filled, which is how the view and the buffer can be looked up from here.
  const auto* model = static_cast<const tinygltf::Model*>(user);
  if (!model || image->bufferView < 0 || !image->uri.empty()) return false;
  const auto bv = static_cast<size_t>(image->bufferView);
  if (bv >= model->bufferViews.size()) return false;
  const tinygltf::BufferView& view = model->bufferViews[bv];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model->buffers.size()) return false;
  const tinygltf::Buffer& buf = model->buffers[static_cast<size_t>(view.buffer)];
  // Written as a subtraction because offset plus length could overflow. The first test keeps the
  // difference from going below zero: in a buffer of 100 bytes, offset 90 leaves 10, so a length
  // of 20 is refused.
  if (view.byteOffset > buf.data.size() || view.byteLength > buf.data.size() - view.byteOffset) return false;
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto* p = buf.data.data() + view.byteOffset;
  // The length is tested before memcmp, so a view shorter than the signature is not read past its
  // end.
  const bool png = view.byteLength >= 8 && std::memcmp(p, kPng, 8) == 0;
  if (!png && !is_jpeg({p, view.byteLength})) return false;
  // From here on image->image holds the compressed file, not pixels. convert copies it as it is
  // into the textures and takes an empty one as a failure.
  image->image.assign(p, p + view.byteLength);
  // Nothing was decoded, so size and channel count are marked as unknown.
  image->width = image->height = -1;
  image->component = -1;
  return true;
}

// Reads accessors after checking them against their views and buffers.
struct Accessors {
  // A reference, not a copy: the model must outlive this struct.
  const tinygltf::Model& m;

  // The accessor's elements as floats, `width` each, into out; false when it
  // is not a plain float accessor of that width inside its buffer.
  bool floats(int index, int type, size_t width, size_t max_count, std::vector<float>& out) const {
    return numbers(index, type, width, max_count, false, out);
  }

  // As floats(), and when `fractions` also normalized unsigned bytes or
  // shorts, read as x / 255 and x / 65535: glTF allows them for texture
  // coordinates and colours, and modelling programs write them there.  A
  // normalized float, or whole numbers not marked normalized, are refused.
  bool numbers(int index, int type, size_t width, size_t max_count, bool fractions,
               std::vector<float>& out) const {
    // The accessor is looked at before locate is called, so the index has to be checked here as
    // well as there.
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    const int ct = a.componentType;
    // The component size in bytes also picks the reading branch below: 4 is float, 2 is short, 1
    // is byte.
    size_t size = 4;
    float scale = 1;
    if (fractions && a.normalized && ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
      // A byte of 51 becomes 0.2 and 255 becomes 1.
      size = 1, scale = 1.0f / 255;
    } else if (fractions && a.normalized && ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
      size = 2, scale = 1.0f / 65535;
    } else if (ct != TINYGLTF_COMPONENT_TYPE_FLOAT || a.normalized) {
      return false;
    }
    const uint8_t* base = nullptr;
    size_t stride = 0, count = 0;
    // width * size is one element in bytes, for example 4 for a pair of shorts and 12 for three
    // floats. After this succeeds, count is at least 1 and every element lies inside the view.
    if (!locate(index, ct, a.normalized, type, width * size, max_count, base, stride, count)) return false;
    out.resize(count * width);
    for (size_t k = 0; k < count; ++k) {
      const uint8_t* p = base + k * stride;
      float* to = &out[k * width];
      if (size == 4) {
        // Copied with memcpy because offsets from the file need not be aligned for a float.
        std::memcpy(to, p, width * 4);
      } else if (size == 1) {
        for (size_t c = 0; c < width; ++c) to[c] = static_cast<float>(p[c]) * scale;
      } else {
        for (size_t c = 0; c < width; ++c) {
          uint16_t v;
          std::memcpy(&v, p + c * 2, 2);
          to[c] = static_cast<float>(v) * scale;
        }
      }
    }
    // One NaN or infinity refuses the whole accessor, so callers need not test the values again.
    for (float v : out) {
      if (!std::isfinite(v)) return false;
    }
    return true;
  }

  // Corner colours, RGB (alpha 1) or RGBA, each part held to 0-1.
  bool colours(int index, size_t max_count, std::vector<Rgba>& out) const {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const int type = m.accessors[static_cast<size_t>(index)].type;
    // The width follows from the accessor's own type; 0 marks a type that cannot be a colour and
    // is refused next.
    const size_t width = type == TINYGLTF_TYPE_VEC3 ? 3 : type == TINYGLTF_TYPE_VEC4 ? 4 : 0;
    std::vector<float> c;
    if (width == 0 || !numbers(index, type, width, max_count, true, c)) return false;
    // Only float colours can lie outside the range, since normalized ones are already within it.
    // clamp never sees a NaN, because numbers() has refused those.
    auto part = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    out.resize(c.size() / width);
    for (size_t k = 0; k < out.size(); ++k) {
      const float* v = &c[k * width];
      out[k] = {part(v[0]), part(v[1]), part(v[2]), width == 4 ? part(v[3]) : 1.0f};
    }
    return true;
  }

  // Widens indices of one, two or four bytes to 32 bits. They are not compared with any vertex
  // count here; convert does that, as it knows the vertices.
  bool indices(int index, size_t max_count, std::vector<uint32_t>& out) const {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const int ct = m.accessors[static_cast<size_t>(index)].componentType;
    const size_t size = ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                        : ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                        : ct == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                       : 0;
    // Signed and float components end here.
    if (size == 0) return false;
    const uint8_t* base = nullptr;
    size_t stride = 0, count = 0;
    // Indices are never normalized.
    if (!locate(index, ct, false, TINYGLTF_TYPE_SCALAR, size, max_count, base, stride, count)) return false;
    out.resize(count);
    for (size_t k = 0; k < count; ++k) {
      const uint8_t* p = base + k * stride;
      if (size == 1) {
        out[k] = p[0];
      } else if (size == 2) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        out[k] = v;
      } else {
        std::memcpy(&out[k], p, 4);
      }
    }
    return true;
  }

  // The gate that every read of buffer bytes by this struct goes through. On success the caller
  // may read `elem` bytes at base + k * stride for each k below count, and count is at least 1. On
  // failure the three outputs must not be used, as stride may already have been set.
  bool locate(int index, int component, bool normalized, int type, size_t elem, size_t max_count,
              const uint8_t*& base, size_t& stride, size_t& count) const {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    // The accessor must be exactly what the caller will decode. Sparse ones are refused because
    // their replacement values are not applied here.
    if (a.componentType != component || a.type != type || a.sparse.isSparse || a.normalized != normalized) {
      return false;
    }
    // Refusing 0 keeps a.count - 1 below from wrapping, and max_count bounds the memory that
    // callers reserve for the result.
    if (a.count == 0 || a.count > max_count) return false;
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) return false;
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (v.buffer < 0 || static_cast<size_t>(v.buffer) >= m.buffers.size()) return false;
    const tinygltf::Buffer& b = m.buffers[static_cast<size_t>(v.buffer)];
    if (v.byteOffset > b.data.size() || v.byteLength > b.data.size() - v.byteOffset) return false;
    // A stride of 0 means the elements are packed without gaps. A larger one steps over other data
    // interleaved in the same view.
    stride = v.byteStride == 0 ? elem : v.byteStride;
    if (stride < elem || stride > 252) return false;
    // The last element must end inside the view.
    const uint64_t need =
        static_cast<uint64_t>(a.byteOffset) + static_cast<uint64_t>(stride) * (a.count - 1) + elem;
    // The last element needs no padding after it: three positions of 12 bytes at stride 16 need 16
    // * 2 + 12 = 44 bytes, not 48. The offset is also tested alone, since a huge one could make
    // the sum wrap to a small number.
    if (a.byteOffset > v.byteLength || need > v.byteLength) return false;
    base = b.data.data() + v.byteOffset + a.byteOffset;
    count = a.count;
    return true;
  }
};

// Reduces either form of a node's transform to translation, rotation and scale. A matrix takes
// precedence over the separate parts; a part that is absent keeps the default of ModelNode, and
// one with the wrong number of values fails the file.
bool node_transform(const tinygltf::Node& n, ModelNode& out) {
  if (!n.matrix.empty()) {
    if (n.matrix.size() != 16) return false;
    glm::mat4 m;
    for (int c = 0; c < 4; ++c) {
      // The sixteen numbers run column by column, as glm stores them, so elements 12, 13 and 14
      // are the translation read from m[3] below.
      for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(n.matrix[static_cast<size_t>(c * 4 + r)]);
    }
    out.translation = {m[3].x, m[3].y, m[3].z};
    // The length of each of the first three columns is the scale along that axis. Lengths are
    // never negative, so a mirroring has to be found separately.
    glm::vec3 s(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2])));
    // A negative determinant means the matrix mirrors, which no rotation can express, so the sign
    // goes into x whichever axis was flipped. A matrix that only flips y comes out as scale (-1,
    // 1, 1) with a half turn about z, which is the same transform.
    if (glm::determinant(glm::mat3(m)) < 0) s.x = -s.x;
    // A column of length zero cannot be divided by, so the rotation is given up and the scale
    // kept. The tests are written as !(s > 0) so that NaN lands here too; it is then refused by
    // the check at the end.
    if (!(std::fabs(s.x) > 0) || !(s.y > 0) || !(s.z > 0)) {
      out.scale = {s.x, s.y, s.z};
      out.rotation = {};
    } else {
      // Dividing out the signed scale leaves a pure rotation, which quat_cast needs. Any shear in
      // the matrix has no place in the three parts and is lost.
      const glm::mat3 r(glm::vec3(m[0]) / s.x, glm::vec3(m[1]) / s.y, glm::vec3(m[2]) / s.z);
      const glm::quat q = glm::normalize(glm::quat_cast(r));
      out.rotation = {q.x, q.y, q.z, q.w};
      out.scale = {s.x, s.y, s.z};
    }
  } else {
    if (!n.translation.empty()) {
      if (n.translation.size() != 3) return false;
      out.translation = {static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                         static_cast<float>(n.translation[2])};
    }
    if (!n.rotation.empty()) {
      if (n.rotation.size() != 4) return false;
      out.rotation = {static_cast<float>(n.rotation[0]), static_cast<float>(n.rotation[1]),
                      static_cast<float>(n.rotation[2]), static_cast<float>(n.rotation[3])};
    }
    if (!n.scale.empty()) {
      if (n.scale.size() != 3) return false;
      out.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]),
                   static_cast<float>(n.scale[2])};
    }
  }
  const float all[] = {out.translation.x, out.translation.y, out.translation.z, out.rotation.x,
                       out.rotation.y,    out.rotation.z,    out.rotation.w,    out.scale.x,
                       out.scale.y,       out.scale.z};
  // Checked after the conversion because the file's numbers are doubles, and one too large for a
  // float may have become infinite.
  for (float v : all) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Fills `d` in the order textures, materials, primitives, nodes, clips, so that each index can be
// checked against what it refers to. On false `d` may be half filled, and read_glb throws it away.
bool convert(const tinygltf::Model& m, ModelData& d) {
  if (m.buffers.size() > kMaxBuffers) return false;
  for (const auto& b : m.buffers) {
    if (!b.uri.empty()) return false;  // an outside file or a data address
  }
  // All counts are limited before anything is built from them, which also makes the later casts of
  // these sizes to int fit.
  if (m.nodes.size() > static_cast<size_t>(kModelMaxNodes) ||
      m.materials.size() > static_cast<size_t>(kModelMaxMaterials) ||
      m.images.size() > static_cast<size_t>(kModelMaxTextures) ||
      m.animations.size() > static_cast<size_t>(kModelMaxClips) ||
      m.meshes.size() > static_cast<size_t>(kModelMaxPrimitives) ||
      m.textures.size() > static_cast<size_t>(kModelMaxTextures) * 4) {
    return false;
  }
  const Accessors acc{m};

  // Every picture is added in file order or the load fails, so a picture's index in the file is
  // also its index in d.textures. The materials below depend on that.
  for (const auto& img : m.images) {
    if (!img.uri.empty() || img.bufferView < 0 || img.image.empty()) return false;
    d.textures.push_back(img.image);
  }

  for (const auto& mat : m.materials) {
    ModelMaterial out;
    out.name = mat.name;
    const auto& f = mat.pbrMetallicRoughness.baseColorFactor;
    // An empty factor keeps the default colour of ModelMaterial; any length other than 0 or 4 is
    // an error.
    if (f.size() == 4) {
      out.colour = {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                    static_cast<float>(f[3])};
      if (!std::isfinite(out.colour.r) || !std::isfinite(out.colour.g) || !std::isfinite(out.colour.b) ||
          !std::isfinite(out.colour.a)) {
        return false;
      }
    } else if (!f.empty()) {
      return false;
    }
    // A material names a texture and the texture names a picture: if the material points to
    // texture 2 and that has source 0, out.texture becomes 0. A texture without a source leaves
    // the material without a picture and is not an error.
    const int ti = mat.pbrMetallicRoughness.baseColorTexture.index;
    if (ti >= 0) {
      if (static_cast<size_t>(ti) >= m.textures.size()) return false;
      const int src = m.textures[static_cast<size_t>(ti)].source;
      if (src >= 0) {
        if (static_cast<size_t>(src) >= m.images.size()) return false;
        out.texture = src;
      }
    } else if (ti != -1) {
      return false;
    }
    d.materials.push_back(std::move(out));
  }

  // Meshes in their order; a node takes its mesh's run of primitives.
  std::vector<std::pair<int, int>> mesh_prims;  // first, count
  for (const auto& mesh : m.meshes) {
    const int first = static_cast<int>(d.primitives.size());
    // The primitives so far never exceed the limit, because this test runs before each mesh adds
    // its own, so the subtraction cannot wrap.
    if (mesh.primitives.size() > static_cast<size_t>(kModelMaxPrimitives) - d.primitives.size()) return false;
    for (const auto& p : mesh.primitives) {
      ModelPrimitive out;
      // The count is cast to int because -1, meaning no material, would turn into a huge number in
      // an unsigned comparison.
      if (p.material < -1 || p.material >= static_cast<int>(m.materials.size())) return false;
      out.material = p.material;
      // A mode of -1 means the file gave none, and triangles are then the default.
      const bool triangles = p.mode == -1 || p.mode == TINYGLTF_MODE_TRIANGLES;
      auto pos = p.attributes.find("POSITION");
      // Lines, points and primitives without positions are not read but are still added, empty,
      // below. Leaving them out would be harmless only if mesh_prims counted them out too.
      if (triangles && pos != p.attributes.end()) {
        std::vector<float> xyz, uv;
        if (!acc.floats(pos->second, TINYGLTF_TYPE_VEC3, 3, kModelMaxVertices, xyz)) return false;
        const size_t n = xyz.size() / 3;
        auto tc = p.attributes.find("TEXCOORD_0");
        if (tc != p.attributes.end()) {
          // Texture coordinates, like the colours after them, must match the positions one for
          // one, because the loop below indexes them all with the same k.
          if (!acc.numbers(tc->second, TINYGLTF_TYPE_VEC2, 2, kModelMaxVertices, true, uv) ||
              uv.size() != n * 2) {
            return false;
          }
        }
        auto col = p.attributes.find("COLOR_0");
        if (col != p.attributes.end()) {
          if (!acc.colours(col->second, kModelMaxVertices, out.colours) || out.colours.size() != n)
            return false;
        }
        out.vertices.resize(n);
        for (size_t k = 0; k < n; ++k) {
          ModelVertex& v = out.vertices[k];
          v.x = xyz[k * 3];
          v.y = xyz[k * 3 + 1];
          v.z = xyz[k * 3 + 2];
          if (!uv.empty()) {
            v.u = uv[k * 2];
            v.v = uv[k * 2 + 1];
          }
        }
        if (p.indices >= 0) {
          if (!acc.indices(p.indices, static_cast<size_t>(kModelMaxVertices) * 6, out.indices)) return false;
          if (out.indices.size() % 3 != 0) return false;
          // Each index is held below the vertex count, so later code can look corners up in this
          // primitive's vertices without leaving them.
          for (uint32_t i : out.indices) {
            if (i >= n) return false;
          }
        } else if (p.indices == -1) {
          // The corners in threes, in order; a corner left over makes nothing.
          out.indices.resize(n - n % 3);
          for (size_t k = 0; k < out.indices.size(); ++k) out.indices[k] = static_cast<uint32_t>(k);
        } else {
          return false;
        }
      }
      d.primitives.push_back(std::move(out));
    }
    // With two primitives in the first mesh and three in the second, the runs are (0, 2) and (2,
    // 3).
    mesh_prims.emplace_back(first, static_cast<int>(d.primitives.size()) - first);
  }

  // All nodes exist before any is filled, so the references into d.nodes stay valid and a child
  // may come before or after its parent.
  d.nodes.resize(m.nodes.size());
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    const auto& n = m.nodes[i];
    ModelNode& out = d.nodes[i];
    out.name = n.name;
    if (!node_transform(n, out)) return false;
    if (n.mesh >= 0) {
      if (static_cast<size_t>(n.mesh) >= mesh_prims.size()) return false;
      const auto [first, count] = mesh_prims[static_cast<size_t>(n.mesh)];
      // Nodes that use the same mesh get the same primitive numbers; the geometry itself is not
      // duplicated.
      for (int k = 0; k < count; ++k) out.primitives.push_back(first + k);
    } else if (n.mesh != -1) {
      return false;
    }
  }
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    for (int c : m.nodes[i].children) {
      if (c < 0 || static_cast<size_t>(c) >= d.nodes.size() || static_cast<size_t>(c) == i) return false;
      ModelNode& child = d.nodes[static_cast<size_t>(c)];
      // parent is still -1 until some node claims the child, so this also catches a child listed
      // twice by the same node.
      if (child.parent != -1) return false;  // a node has one parent
      child.parent = static_cast<int>(i);
      d.nodes[i].children.push_back(c);
    }
  }

  for (const auto& a : m.animations) {
    ModelClip clip;
    clip.name = a.name;
    if (a.extras.IsObject() && a.extras.Has("loop")) {
      const tinygltf::Value& loop = a.extras.Get("loop");
      // A "loop" that is not a boolean counts as false; without the entry the clip keeps its
      // default.
      clip.loop = loop.IsBool() && loop.Get<bool>();
    }
    if (a.channels.size() > static_cast<size_t>(kModelMaxChannels)) return false;
    for (const auto& ch : a.channels) {
      ClipChannel out;
      if (ch.target_path == "weights") continue;  // morph targets are not drawn
      if (ch.target_path == "translation") {
        out.path = ClipPath::Translation;
      } else if (ch.target_path == "rotation") {
        out.path = ClipPath::Rotation;
      } else if (ch.target_path == "scale") {
        out.path = ClipPath::Scale;
      } else {
        return false;
      }
      // Reached only for paths that are drawn, so a channel for weights is skipped without its
      // node or sampler being checked.
      if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= d.nodes.size()) return false;
      out.node = ch.target_node;
      if (ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= a.samplers.size()) return false;
      const auto& s = a.samplers[static_cast<size_t>(ch.sampler)];
      const bool cubic = s.interpolation == "CUBICSPLINE";
      if (s.interpolation == "STEP") {
        out.step = true;
      } else if (s.interpolation != "LINEAR" && !cubic) {
        return false;
      }
      // At least one key is certain after this, as locate refuses empty accessors; times.back()
      // below relies on it.
      if (!acc.floats(s.input, TINYGLTF_TYPE_SCALAR, 1, kModelMaxKeys, out.times)) return false;
      const bool rot = out.path == ClipPath::Rotation;
      const size_t width = rot ? 4 : 3;
      std::vector<float> values;
      // Three times the key limit leaves room for cubic samplers, which store three entries per
      // key. The exact count is compared once the kind is known.
      if (!acc.floats(s.output, rot ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, width, kModelMaxKeys * 3,
                      values)) {
        return false;
      }
      const size_t keys = out.times.size();
      if (cubic) {
        // In-tangent, value, out-tangent per key: the values alone, linearly.
        if (values.size() != keys * width * 3) return false;
        out.values.resize(keys * width);
        for (size_t k = 0; k < keys; ++k) {
          // The middle entry of each triple is taken: for key 1 of a translation, (1 * 3 + 1) * 3
          // = 12, so floats 12 to 14 go to 3 to 5.
          std::memcpy(&out.values[k * width], &values[(k * 3 + 1) * width], width * sizeof(float));
        }
      } else {
        if (values.size() != keys * width) return false;
        out.values = std::move(values);
      }
      for (size_t k = 0; k < keys; ++k) {
        // Times start at 0 or later and never go back, though two keys may share one. That makes
        // the last key the latest, which the clip length below uses.
        if (out.times[k] < 0 || (k > 0 && out.times[k] < out.times[k - 1])) return false;
      }
      // The clip lasts as long as its longest channel: channels ending at 1.0 and 2.5 give 2.5.
      clip.length = std::max(clip.length, out.times.back());
      clip.channels.push_back(std::move(out));
    }
    d.clips.push_back(std::move(clip));
  }
  return true;
}

}  // namespace

// `out` is emptied first and filled only after every step has passed, so on false the caller holds
// an empty model, never part of one.
bool read_glb(std::span<const uint8_t> bytes, ModelData& out) {
  out = {};
  if (bytes.size() > kModelMaxBytes) return false;
  const size_t length = glb_length(bytes);
  if (length == 0) return false;
  // Must come after glb_length, which has proved that the JSON chunk lies inside the bytes;
  // subspan does not check it.
  if (!json_depth_ok(bytes.subspan(20, u32_at(bytes, 12)))) return false;
  // Declared outside the loader's scope because keep_picture gets its address and convert reads it
  // after loading.
  tinygltf::Model model;
  ModelData d;
  try {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keep_picture, &model);
    std::string err, warn;
    if (!loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned int>(length), "",
                                     tinygltf::REQUIRE_VERSION)) {
      return false;
    }
    // Inside the try as well, so that a failed allocation while converting ends as false and not
    // as an exception.
    if (!convert(model, d)) return false;
  } catch (...) {
    return false;  // the library's own complaints about a damaged file
  }
  if (!model_data_ok(d)) return false;
  out = std::move(d);
  return true;
}

}  // namespace game::platform
