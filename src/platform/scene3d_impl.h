// The inside of the 3D scene, shared by the scene graph (scene3d.cpp) and
// the clip player (scene3d_clips.cpp).  Nothing outside those two includes it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"
#include "platform/scene3d.h"

namespace game::platform::scene_detail {

// A template as the scene keeps it.  Instances hold it by shared pointer, so
// that a released template still draws its instances; its textures go when
// the last holder lets go and release_unreferenced() comes.
struct TemplateRec {
  ModelId id = 0;
  ModelData data;
  std::vector<TextureId> textures;  // one per picture, 0 when not made
  Renderer* renderer = nullptr;     // the one that made the textures
  bool loaded = true;               // false once released
};

// `r` made a unit quaternion; no turn for one of no length or no number.
Rot normalised(Rot r);

// One material of one primitive of one object.
struct MaterialInst {
  std::string name;  // the template's name with the instance suffix
  const ModelPrimitive* primitive = nullptr;
  uint64_t key = 0;
  TextureId texture = 0;
  Rgba colour;
  float uv_offset[2] = {0, 0};
  float uv_scale[2] = {1, 1};
  int queue = 0;
};

struct Node {
  std::string_view name;  // in the template's data (held by `tpl`)
  ObjectId parent = 0;
  std::vector<ObjectId> children;
  V3 t;
  Rot r;
  V3 s{1, 1, 1};
  int layer = 0;
  int32_t instance = 0;  // the instance the object was made for
  int model_node = -1;   // its node in the template, -1 for an instance's root
  std::shared_ptr<TemplateRec> tpl;
  std::vector<MaterialInst> materials;  // one per primitive, in the model's order
};

// The running state of one clip of one instance.
struct ClipState {
  const ModelClip* clip = nullptr;
  float time = 0;
  float weight = 0;
  float target = 0;     // where a fade takes the weight
  float fade_rate = 0;  // weight per second towards `target`, 0 when none
  bool playing = false;
  bool stop_at_zero = false;  // a cross-fade out: stops when the weight is gone
  bool ended = false;         // reached its end in this step (pose still applied)
  bool loop = false;
  int layer = 0;
  uint32_t queued = 0;  // 0 none, else the order in which it was queued
};

// Per node and path, the poses of one step before they are applied.
struct PoseAccum {
  float w[kClipLayers] = {0, 0};
  float v[kClipLayers][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
};

struct Instance {
  std::shared_ptr<TemplateRec> tpl;
  ObjectId root = 0;
  std::vector<ObjectId> nodes;  // by template node
  std::vector<ClipState> clips;
  std::vector<PoseAccum> accum;  // 3 per template node: translation, rotation, scale
  uint32_t queue_serial = 0;
};

}  // namespace game::platform::scene_detail

namespace game::platform {

struct Scene3D::Impl {
  Renderer* renderer = nullptr;
  ModelId next_model = 1;
  ObjectId next_object = 1;
  int32_t next_instance = 1;
  std::unordered_map<ModelId, std::shared_ptr<scene_detail::TemplateRec>> models;
  // Templates released while instances still held them, kept until those go.
  std::vector<std::shared_ptr<scene_detail::TemplateRec>> released;
  std::unordered_map<ObjectId, scene_detail::Node> objects;
  std::unordered_map<int32_t, scene_detail::Instance> instances;
  std::vector<ObjectId> roots;  // objects at the top, in the order they came there
  std::vector<SceneDraw> draws;
  // The storage of destroyed objects and instances, taken again by the next
  // instantiate, so that effects started and ended in every step allocate
  // nothing once warm.  Ids stay fresh: a stale id never names a new object.
  std::vector<decltype(objects)::node_type> spare_objects;
  std::vector<decltype(instances)::node_type> spare_instances;

  scene_detail::Node* node(ObjectId o) {
    auto it = objects.find(o);
    return it == objects.end() ? nullptr : &it->second;
  }
  const scene_detail::Node* node(ObjectId o) const {
    auto it = objects.find(o);
    return it == objects.end() ? nullptr : &it->second;
  }
  scene_detail::Instance* instance_of(ObjectId o) {
    const scene_detail::Node* n = node(o);
    if (!n) return nullptr;
    auto it = instances.find(n->instance);
    return it == instances.end() ? nullptr : &it->second;
  }
  const scene_detail::Instance* instance_of(ObjectId o) const {
    const scene_detail::Node* n = node(o);
    if (!n) return nullptr;
    auto it = instances.find(n->instance);
    return it == instances.end() ? nullptr : &it->second;
  }

  void destroy_textures(scene_detail::TemplateRec& t);
  // A new object or instance under `id`, as fresh as a default-made one
  // except for the capacity of its lists.
  scene_detail::Node& new_object(ObjectId id);
  scene_detail::Instance& new_instance(int32_t id);
  // Takes them out of the scene, keeping their storage for the next ones.
  void drop_object(decltype(objects)::iterator it);
  void drop_instance(decltype(instances)::iterator it);
  // The clip player's step over one instance.
  void step_instance(scene_detail::Instance& in, float seconds);
};

// Checks that data made in memory or read from a file holds together: every
// index in range, the node tree a tree, keys in order, sizes within the
// limits.  The scene takes no model that fails it.
bool model_data_ok(const ModelData& d);

}  // namespace game::platform
