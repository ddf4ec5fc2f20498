// The 3D scene: model templates read from binary glTF, instances with their
// own nodes, materials and clips, and what the renderers draw of them.
//
// Written once for both machines: the window's renderer draws the scene's
// draw list through the cameras whose layers it is on, the headless renderer
// records the same list.  Nothing here reads a file: a model comes as bytes,
// and a model that names an outside file or data address is refused.
//
// Conventions.  Positions are world units, y up.  Rotations are unit
// quaternions (x, y, z, w).  Euler angles, where the game gives them, turn z
// degrees about z, then x about x, then y about y (euler_rotation).  A node's
// world transform is its parent's world transform times its local
// translation, rotation and scale; a negative scale mirrors, and the drawing
// then flips the winding of the node's triangles so that they still face
// the camera.
//
// Clips run on game time only: step() advances every playing clip by the
// seconds given, which the game passes as 1/30 once per game step.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::platform {

struct Renderer;
using TextureId = int32_t;

// Handles; 0 is none.
using ModelId = int32_t;   // a loaded template
using ObjectId = int32_t;  // one node of an instance in the scene

struct V3 {
  float x = 0, y = 0, z = 0;
};
struct Rot {
  float x = 0, y = 0, z = 0, w = 1;
};
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// The rotation of Euler angles in degrees: z about z, then x about x, then y
// about y.
Rot euler_rotation(float x_deg, float y_deg, float z_deg);
Rot rot_multiply(const Rot& a, const Rot& b);  // a then b applied to a vector: b * a
Rot rot_nlerp(const Rot& a, const Rot& b, float t);

// What a model may hold; a model beyond any of these is refused whole.
inline constexpr size_t kModelMaxBytes = 16u << 20;
inline constexpr int kModelMaxNodes = 256;
inline constexpr int kModelMaxMaterials = 64;
inline constexpr int kModelMaxPrimitives = 256;
inline constexpr int kModelMaxVertices = 65536;  // per primitive
inline constexpr int kModelMaxTextures = 16;
inline constexpr int kModelMaxClips = 32;
inline constexpr int kModelMaxChannels = 512;  // per clip
inline constexpr int kModelMaxKeys = 4096;     // per channel

inline constexpr int kSceneLayers = 32;       // scene layers 0-31
inline constexpr int kSceneHiddenLayer = 20;  // no camera shows this layer
inline constexpr int kClipLayers = 2;         // clip layers 0 and 1

// ---------------------------------------------------------- templates

struct ModelVertex {
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;  // glTF texture coordinates: v counts from the top of the image
};

struct ModelPrimitive {
  std::vector<ModelVertex> vertices;
  std::vector<uint32_t> indices;  // triangle list
  int material = -1;              // index into ModelData::materials, -1 plain white
  // The corners' own colours, one a vertex, multiplying the material's
  // colour; empty when the corners are plain white.
  std::vector<Rgba> colours;
};

struct ModelMaterial {
  std::string name;
  int texture = -1;  // index into ModelData::textures, -1 none
  Rgba colour;       // base colour factor
};

struct ModelNode {
  std::string name;
  int parent = -1;              // index of the parent node, -1 at the top
  std::vector<int> children;    // in the model's order
  std::vector<int> primitives;  // indices into ModelData::primitives
  V3 translation;
  Rot rotation;
  V3 scale{1, 1, 1};
};

enum class ClipPath : uint8_t { Translation, Rotation, Scale };

struct ClipChannel {
  int node = 0;
  ClipPath path = ClipPath::Translation;
  bool step = false;          // hold each key until the next, else linear
  std::vector<float> times;   // seconds, increasing
  std::vector<float> values;  // 3 per key (translation, scale) or 4 (rotation x, y, z, w)
};

struct ModelClip {
  std::string name;
  float length = 0;   // seconds: the last key of any channel
  bool loop = false;  // the model marks the clip as looping
  std::vector<ClipChannel> channels;
};

// A template as read: the nodes (the roots are those without a parent; an
// instance puts them under one root object of its own), the triangle
// primitives with their materials, the pictures (PNG or JPEG bytes, decoded
// when the textures are made) and the clips.  The first clip is the default
// clip.
struct ModelData {
  std::vector<ModelNode> nodes;
  std::vector<ModelPrimitive> primitives;
  std::vector<ModelMaterial> materials;
  std::vector<std::vector<uint8_t>> textures;  // PNG or JPEG bytes
  std::vector<ModelClip> clips;
};

// Reads binary glTF 2.0 (.glb) from memory into `out`.  False, with `out`
// empty, for anything that is not such a file, that points outside its own
// buffers, names an outside file or data address, holds a picture that is
// neither PNG nor JPEG, or goes past the limits above.  Texture coordinates
// and corner colours may be floats or normalized unsigned bytes or shorts,
// as modelling programs write them; everything else is read as floats.
// Skins and morph targets are ignored.
bool read_glb(std::span<const uint8_t> bytes, ModelData& out);

// Material names of a model's instances may carry the suffix " (Instance)";
// both forms name the same material.  True when `name` is `base` with or
// without the suffix.
bool material_name_is(std::string_view name, std::string_view base);

// ----------------------------------------------------------- drawing

// One primitive to draw, as the renderers take it from the draw list.
struct SceneDraw {
  int layer = 0;                  // scene layer of the node
  int queue = 0;                  // render queue of the material: lower first
  uint32_t order = 0;             // position in the list, for a stable sort
  std::array<float, 16> world{};  // column-major world matrix
  bool mirrored = false;          // the world matrix turns the triangles over
  const ModelPrimitive* primitive = nullptr;
  // Unique to the primitive for the life of the scene: renderers keep its
  // buffers under it.
  uint64_t primitive_key = 0;
  TextureId texture = 0;  // 0: untextured
  Rgba colour;
  float uv_offset[2] = {0, 0};
  float uv_scale[2] = {1, 1};
  ObjectId object = 0;  // the node drawn
};

// The state of one material of an instance.
struct MaterialState {
  std::string_view name;
  TextureId texture = 0;
  Rgba colour;
  float uv_offset[2] = {0, 0};
  float uv_scale[2] = {1, 1};
  int queue = 0;
};

// ------------------------------------------------------------- scene

class Scene3D {
 public:
  // `renderer` makes the textures of the models' pictures; none without it.
  // A picture that does not decode (damaged, or too large) makes no texture,
  // and the materials that show it draw untextured.
  explicit Scene3D(Renderer* renderer = nullptr);
  ~Scene3D();
  Scene3D(const Scene3D&) = delete;
  Scene3D& operator=(const Scene3D&) = delete;
  void set_renderer(Renderer* renderer);

  // Templates.  load_model reads binary glTF (0 when read_glb refuses it);
  // add_model takes data made in memory.  Releasing a template keeps its
  // instances; its pictures go with release_unreferenced() once no instance
  // uses them.
  ModelId load_model(std::span<const uint8_t> glb);
  ModelId add_model(ModelData data);
  void release_model(ModelId m);
  bool model_loaded(ModelId m) const;
  void release_unreferenced();

  // Instances.  instantiate makes a root object at the origin on layer 0
  // with the template's nodes under it, its own copy of every material and
  // clip state.  destroy takes the object with everything under it.
  ObjectId instantiate(ModelId m);
  void destroy(ObjectId o);
  bool exists(ObjectId o) const;
  size_t object_count() const;  // objects in the scene

  // The first object named `name` in the tree of `root`, the root first,
  // then depth first in the model's order; 0 when none.
  ObjectId find(ObjectId root, std::string_view name) const;
  // Hangs `child` (with its tree) under `parent`, keeping its local
  // transform; parent 0 puts it at the top of the scene.  Nothing when
  // either is missing or `parent` lies in the tree of `child`.
  void attach(ObjectId child, ObjectId parent);
  ObjectId parent(ObjectId o) const;

  // Transforms.  World setters change the local transform so that the
  // object lands where asked, whatever its parents do.
  void set_position(ObjectId o, V3 p);
  V3 position(ObjectId o) const;
  void set_local_position(ObjectId o, V3 p);
  V3 local_position(ObjectId o) const;
  void set_rotation(ObjectId o, Rot r);
  Rot rotation(ObjectId o) const;
  void set_local_rotation(ObjectId o, Rot r);
  Rot local_rotation(ObjectId o) const;
  void set_local_scale(ObjectId o, V3 s);
  V3 local_scale(ObjectId o) const;

  // Materials of the tree of `o`, in the order find() visits the objects and
  // each object's primitives in the model's order.  `i` -1 means all of them.
  // A material's colour multiplies its picture.  Its uv offset and scale act
  // on texture coordinates whose v counts from the bottom of the picture: a
  // corner's (u, 1 - glTF v) is drawn from (u x scale + offset), the picture
  // repeating; scale (0, 0) shows the picture's bottom-left texel alone.
  int material_count(ObjectId o) const;
  MaterialState material(ObjectId o, int i) const;
  void set_texture(ObjectId o, int i, TextureId t);
  void set_colour(ObjectId o, int i, Rgba c);
  void set_uv(ObjectId o, int i, float off_x, float off_y, float scale_x, float scale_y);
  void set_queue(ObjectId o, int i, int queue);
  // The scene layer of every object of the tree.
  void set_layer(ObjectId o, int layer);
  int layer(ObjectId o) const;

  // Clips of the instance that `o` belongs to, by name, the empty name being
  // the default clip (the model's first); an unknown name does nothing.  play: the clip from its current time
  // at full weight, the others stopped.  queue: the clip starts when the clips playing now have ended (a
  // looping clip never ends).  blend: its weight goes to 1 over `seconds`, the others untouched.  cross_fade:
  // its weight goes to 1 and that of the other clips on its layer to 0 over `seconds`, and those stop.
  // rewind: back to time 0.  A clip on layer 1 overrides layer 0 on the
  // nodes it moves, by its weight.
  bool has_clip(ObjectId o, std::string_view clip) const;
  void play(ObjectId o, std::string_view clip);
  void queue(ObjectId o, std::string_view clip);
  void blend(ObjectId o, std::string_view clip, float seconds);
  void cross_fade(ObjectId o, std::string_view clip, float seconds);
  void rewind(ObjectId o, std::string_view clip);
  void stop(ObjectId o, std::string_view clip);
  void set_clip_layer(ObjectId o, std::string_view clip, int layer);
  void set_clip_loop(ObjectId o, std::string_view clip, bool loop);
  void set_clip_time(ObjectId o, std::string_view clip, float seconds);
  float clip_time(ObjectId o, std::string_view clip) const;
  float clip_length(ObjectId o, std::string_view clip) const;
  float clip_weight(ObjectId o, std::string_view clip) const;
  bool clip_playing(ObjectId o, std::string_view clip) const;

  // Advances every playing clip and applies the poses.
  void step(float seconds);

  // What is to be drawn, every object on a layer other than the hidden one,
  // sorted by layer, then render queue, then list order.  Rebuilt by each
  // call; the list's storage is reused.
  std::span<const SceneDraw> draw_list();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game::platform
