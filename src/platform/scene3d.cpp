// The scene graph: templates, instances, parenting, transforms, materials,
// layers and the draw list.  The clip player is in scene3d_clips.cpp.
#include "platform/scene3d.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "platform/jpeg_read.h"
#include "platform/scene3d_impl.h"

namespace game::platform {

using scene_detail::Instance;
using scene_detail::MaterialInst;
using scene_detail::Node;
using scene_detail::normalised;
using scene_detail::TemplateRec;

namespace {

// instantiate() puts this after each material name it copies; without_suffix() takes it off again
// for comparing.
constexpr std::string_view kInstanceSuffix = " (Instance)";

// glm's constructor takes w first while Rot lists x, y, z, w, so the order changes here and
// changes back in from_glm().
glm::quat to_glm(const Rot& r) {
  return glm::quat(r.w, r.x, r.y, r.z);
}
Rot from_glm(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

// The transform setters refuse values that fail this: one NaN in a node would spread to the world
// matrix of everything below it.
bool finite(V3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const Rot& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.z) && std::isfinite(r.w);
}

// Translation times rotation times scale, so a point is scaled first, then turned, then moved.
// With scale x 2, a quarter turn about z and translation (5, 0, 0), the point (1, 0, 0) becomes
// (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
glm::mat4 local_matrix(const Node& n) {
  glm::mat4 m = glm::mat4_cast(to_glm(n.r));
  m[0] *= n.s.x;
  m[1] *= n.s.y;
  m[2] *= n.s.z;
  m[3] = glm::vec4(n.t.x, n.t.y, n.t.z, 1.0f);
  return m;
}

// The texture of a model's picture, point filtered: the party figures'
// picture sheets are cut into cells that must not bleed into each other.
// A JPEG picture is decoded here, so that every renderer is given the same
// texels; PNG bytes go to the renderer as they are.
TextureId picture_texture(Renderer& r, std::span<const uint8_t> picture, std::vector<uint8_t>& texels) {
  if (!is_jpeg(picture)) return r.create_texture(picture, false);
  int w = 0, h = 0;
  // `texels` is the caller's scratch buffer, shared by all pictures of a model. A picture that
  // fails to decode gives texture 0 and does not stop the model from loading.
  if (!decode_jpeg(picture, kMaxPictureSide, texels, w, h)) return 0;
  const TextureId t = r.create_texture_rgba(w, h, false);
  if (t != 0) r.update_texture(t, 0, 0, w, h, texels);
  return t;
}

// Removes one suffix at most. The result is a view into the characters of `s` and lives no longer
// than they do.
std::string_view without_suffix(std::string_view s) {
  if (s.size() >= kInstanceSuffix.size() && s.substr(s.size() - kInstanceSuffix.size()) == kInstanceSuffix) {
    s.remove_suffix(kInstanceSuffix.size());
  }
  return s;
}

}  // namespace

// ------------------------------------------------------------ rotations

Rot scene_detail::normalised(Rot r) {
  const float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  // Written as a negated comparison so that a NaN length is caught too. A zero, vanishing or
  // overflowing length gives the default Rot instead of a division that would fill the node with
  // NaN.
  if (!(len > 1e-12f) || !std::isfinite(len)) return {};
  return {r.x / len, r.y / len, r.z / len, r.w / len};
}

// Turns about z first, then x, then y, since the rightmost factor acts first. A quaternion holds
// half the angle, hence the 0.5 in `k`: y_deg = 90 gives a half angle of 45 degrees, so w and y
// are both about 0.7071.
Rot euler_rotation(float x_deg, float y_deg, float z_deg) {
  const float k = 0.017453292f * 0.5f;
  const glm::quat qx(std::cos(x_deg * k), std::sin(x_deg * k), 0, 0);
  const glm::quat qy(std::cos(y_deg * k), 0, std::sin(y_deg * k), 0);
  const glm::quat qz(std::cos(z_deg * k), 0, 0, std::sin(z_deg * k));
  return from_glm(qy * qx * qz);
}

// The factors are swapped on purpose: the result turns by `a` first and by `b` after it.
// Exchanging the arguments gives another rotation in general.
Rot rot_multiply(const Rot& a, const Rot& b) {
  return from_glm(to_glm(b) * to_glm(a));
}

Rot rot_nlerp(const Rot& a, const Rot& b, float t) {
  // The short way round: b and -b are the same rotation.
  const float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // With the sign flipped where needed, two unit rotations are never more than a right angle apart
  // as 4D vectors, so for t from 0 to 1 the mix cannot shrink to zero before it is normalised. `t`
  // is not clamped; t = 1 gives `b` or its equal -b.
  const float s = d < 0 ? -1.0f : 1.0f;
  const float u = 1.0f - t;
  return normalised(
      {a.x * u + b.x * s * t, a.y * u + b.y * s * t, a.z * u + b.z * s * t, a.w * u + b.w * s * t});
}

// Either side may carry the suffix, so the name of an instance's material matches the plain name
// in the model.
bool material_name_is(std::string_view name, std::string_view base) {
  return without_suffix(name) == without_suffix(base);
}

// ------------------------------------------------------------- checking

bool model_data_ok(const ModelData& d) {
  // add_model() refuses data that fails here, because instantiate() then uses the node, primitive,
  // material and texture indices without checking them again.
  const size_t nn = d.nodes.size(), np = d.primitives.size(), nm = d.materials.size(), nt = d.textures.size();
  if (nn > static_cast<size_t>(kModelMaxNodes) || np > static_cast<size_t>(kModelMaxPrimitives) ||
      nm > static_cast<size_t>(kModelMaxMaterials) || nt > static_cast<size_t>(kModelMaxTextures) ||
      d.clips.size() > static_cast<size_t>(kModelMaxClips)) {
    return false;
  }
  // The sign is tested before the cast, as a negative index would turn into a huge size_t. The
  // value -1 fails here too, so the places where it means none test for it first.
  auto in = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
  size_t total = 0;
  for (const auto& t : d.textures) total += t.size();
  // This limits the sum of the packed picture bytes, not of the texels they unpack to.
  if (total > kModelMaxBytes) return false;
  for (const ModelMaterial& m : d.materials) {
    if (m.texture != -1 && !in(m.texture, nt)) return false;
  }
  for (const ModelPrimitive& p : d.primitives) {
    if (p.material != -1 && !in(p.material, nm)) return false;
    if (p.vertices.size() > static_cast<size_t>(kModelMaxVertices)) return false;
    // Colours are either absent or given for each vertex.
    if (!p.colours.empty() && p.colours.size() != p.vertices.size()) return false;
    if (p.indices.size() % 3 != 0) return false;
    for (uint32_t i : p.indices) {
      if (i >= p.vertices.size()) return false;
    }
  }
  // The tree: parents and children agree, and every chain of parents ends.
  for (size_t i = 0; i < nn; ++i) {
    const ModelNode& n = d.nodes[i];
    if (n.parent != -1) {
      if (!in(n.parent, nn)) return false;
      const auto& sib = d.nodes[static_cast<size_t>(n.parent)].children;
      // Exactly one entry: a node listed twice by its parent would be made twice by instantiate(),
      // and one not listed would never be reached.
      if (std::count(sib.begin(), sib.end(), static_cast<int>(i)) != 1) return false;
    }
    for (int c : n.children) {
      if (!in(c, nn) || d.nodes[static_cast<size_t>(c)].parent != static_cast<int>(i)) return false;
    }
    for (int p : n.primitives) {
      if (!in(p, np)) return false;
    }
    size_t depth = 0;
    for (int p = n.parent; p != -1; p = d.nodes[static_cast<size_t>(p)].parent) {
      if (++depth > nn) return false;
    }
  }
  for (const ModelClip& c : d.clips) {
    if (c.channels.size() > static_cast<size_t>(kModelMaxChannels)) return false;
    if (!std::isfinite(c.length) || c.length < 0) return false;
    for (const auto& ch : c.channels) {
      if (!in(ch.node, nn)) return false;
      if (ch.times.empty() || ch.times.size() > static_cast<size_t>(kModelMaxKeys)) return false;
      // Rotation keys hold four floats, the other paths three, so 5 rotation keys need 20 values
      // and 5 keys of another path 15.
      const size_t width = ch.path == ClipPath::Rotation ? 4 : 3;
      if (ch.values.size() != ch.times.size() * width) return false;
      for (size_t k = 0; k < ch.times.size(); ++k) {
        if (!std::isfinite(ch.times[k]) || ch.times[k] < 0) return false;
        // Times may repeat but not run backwards.
        if (k > 0 && ch.times[k] < ch.times[k - 1]) return false;
      }
      for (float v : ch.values) {
        if (!std::isfinite(v)) return false;
      }
    }
  }
  return true;
}

// ----------------------------------------------------------------- scene

Scene3D::Scene3D(Renderer* renderer) : impl_(std::make_unique<Impl>()) {
  // The scene does not own the renderer. It may be null: models then load with all their textures
  // 0.
  impl_->renderer = renderer;
  impl_->draws.reserve(64);
}

Scene3D::~Scene3D() {
  // Objects first: they hold the templates.
  impl_->objects.clear();
  impl_->instances.clear();
  // Each template destroys its textures through the renderer that made them, so that renderer must
  // still exist when the scene goes.
  for (auto& [id, t] : impl_->models) impl_->destroy_textures(*t);
  for (auto& t : impl_->released) impl_->destroy_textures(*t);
}

// Affects only models added from now on; those already loaded keep their textures and the renderer
// they came from.
void Scene3D::set_renderer(Renderer* renderer) {
  impl_->renderer = renderer;
}

void Scene3D::Impl::destroy_textures(TemplateRec& t) {
  if (t.renderer) {
    for (TextureId tex : t.textures) {
      if (tex != 0) t.renderer->destroy_texture(tex);
    }
  }
  // The slots stay but hold 0, so a second call destroys nothing twice.
  t.textures.assign(t.textures.size(), 0);
}

ModelId Scene3D::load_model(std::span<const uint8_t> glb) {
  ModelData data;
  if (!read_glb(glb, data)) return 0;
  return add_model(std::move(data));
}

ModelId Scene3D::add_model(ModelData data) {
  if (!model_data_ok(data)) return 0;
  auto t = std::make_shared<TemplateRec>();
  t->id = impl_->next_model++;
  t->data = std::move(data);
  t->renderer = impl_->renderer;
  // One slot per picture even without a renderer, so that a material's texture index stays valid
  // and simply finds 0.
  t->textures.assign(t->data.textures.size(), 0);
  if (t->renderer) {
    std::vector<uint8_t> texels;
    for (size_t i = 0; i < t->data.textures.size(); ++i) {
      t->textures[i] = picture_texture(*t->renderer, t->data.textures[i], texels);
    }
  }
  // Read before the move below, which leaves `t` empty.
  const ModelId id = t->id;
  impl_->models.emplace(id, std::move(t));
  return id;
}

// The model can no longer be instantiated, but objects made from it go on working: the template
// waits in `released` with its textures until release_unreferenced() finds it unused.
void Scene3D::release_model(ModelId m) {
  auto it = impl_->models.find(m);
  if (it == impl_->models.end()) return;
  it->second->loaded = false;
  impl_->released.push_back(std::move(it->second));
  impl_->models.erase(it);
}

bool Scene3D::model_loaded(ModelId m) const {
  return impl_->models.count(m) != 0;
}

void Scene3D::release_unreferenced() {
  auto& rel = impl_->released;
  for (size_t i = 0; i < rel.size();) {
    // A count of one means that only this list still holds the template, as each instance and each
    // object holds a share of its own. Materials and draw list entries point into the template
    // without a share, so a draw list taken earlier must not be used after this.
    if (rel[i].use_count() == 1) {
      impl_->destroy_textures(*rel[i]);
      // The next entry moves into place i, so i stays as it is.
      rel.erase(rel.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Reuses the map entry of a destroyed object, with the storage of its lists, to spare allocations.
// The key can be changed only while the entry is outside the map. A field added to Node must also
// be reset here, or an object starts with what the last one left. `id` must not be in use.
Node& Scene3D::Impl::new_object(ObjectId id) {
  if (spare_objects.empty()) return objects[id];
  auto nh = std::move(spare_objects.back());
  spare_objects.pop_back();
  nh.key() = id;
  Node& n = nh.mapped();
  n.name = {};
  n.parent = 0;
  n.children.clear();
  n.t = {};
  n.r = {};
  n.s = {1, 1, 1};
  n.layer = 0;
  n.instance = 0;
  n.model_node = -1;
  n.tpl.reset();
  n.materials.clear();
  return objects.insert(std::move(nh)).position->second;
}

// Works as new_object() does, with the same duty to reset each field.
Instance& Scene3D::Impl::new_instance(int32_t id) {
  if (spare_instances.empty()) return instances[id];
  auto nh = std::move(spare_instances.back());
  spare_instances.pop_back();
  nh.key() = id;
  Instance& in = nh.mapped();
  in.tpl.reset();
  in.root = 0;
  in.nodes.clear();
  in.clips.clear();
  in.accum.clear();
  in.queue_serial = 0;
  return instances.insert(std::move(nh)).position->second;
}

void Scene3D::Impl::drop_object(decltype(objects)::iterator it) {
  auto nh = objects.extract(it);
  // A kept object must not keep its template alive.
  nh.mapped().tpl.reset();
  // The materials keep their pointers into the template until new_object() clears them, so nothing
  // may read a spare object before that.
  spare_objects.push_back(std::move(nh));
}

void Scene3D::Impl::drop_instance(decltype(instances)::iterator it) {
  auto nh = instances.extract(it);
  nh.mapped().tpl.reset();
  spare_instances.push_back(std::move(nh));
}

ObjectId Scene3D::instantiate(ModelId m) {
  auto it = impl_->models.find(m);
  if (it == impl_->models.end()) return 0;
  const std::shared_ptr<TemplateRec>& tpl = it->second;
  const ModelData& d = tpl->data;
  const int32_t inst_id = impl_->next_instance++;
  Instance& in = impl_->new_instance(inst_id);
  in.tpl = tpl;
  in.nodes.assign(d.nodes.size(), 0);
  in.accum.assign(d.nodes.size() * 3, {});
  in.clips.assign(d.clips.size(), {});
  for (size_t c = 0; c < d.clips.size(); ++c) {
    // The pointer stays good because in.tpl keeps the template alive for as long as the instance
    // holds it.
    in.clips[c].clip = &d.clips[c];
    in.clips[c].loop = d.clips[c].loop;
  }

  // Makes one object and links it under `parent`, which must exist already. A model_node of -1
  // makes the instance's own root, without name, materials or model node.
  auto make = [&](int model_node, ObjectId parent) {
    const ObjectId id = impl_->next_object++;
    Node& n = impl_->new_object(id);
    n.parent = parent;
    n.instance = inst_id;
    n.model_node = model_node;
    n.tpl = tpl;
    if (model_node >= 0) {
      const ModelNode& mn = d.nodes[static_cast<size_t>(model_node)];
      n.name = mn.name;
      n.t = mn.translation;
      n.r = normalised(mn.rotation);
      n.s = mn.scale;
      n.materials.reserve(mn.primitives.size());
      for (int p : mn.primitives) {
        const ModelPrimitive& prim = d.primitives[static_cast<size_t>(p)];
        MaterialInst mi;
        mi.primitive = &prim;
        // Template id in the upper half, primitive index in the lower: template 3 and primitive 5
        // give 0x0000000300000005. All instances of a model share the key, since they share the
        // primitive.
        mi.key = (static_cast<uint64_t>(tpl->id) << 32) | static_cast<uint64_t>(p);
        if (prim.material >= 0) {
          const ModelMaterial& mat = d.materials[static_cast<size_t>(prim.material)];
          // The suffix is taken off before it is added, so "body" and "body (Instance)" both
          // become "body (Instance)".
          mi.name = std::string(without_suffix(mat.name)) + std::string(kInstanceSuffix);
          mi.colour = mat.colour;
          // The id is copied into this object's material, so set_texture() changes this instance
          // and leaves the template and the other instances alone.
          if (mat.texture >= 0) mi.texture = tpl->textures[static_cast<size_t>(mat.texture)];
        }
        n.materials.push_back(std::move(mi));
      }
      // Lets the instance get from a model node's index to its object.
      in.nodes[static_cast<size_t>(model_node)] = id;
    }
    if (parent != 0) impl_->objects.find(parent)->second.children.push_back(id);
    return id;
  };
  // One root above all top nodes of the model, so that the caller has a single object to move or
  // destroy even when the model has several. A model without nodes yields just this root.
  in.root = make(-1, 0);
  impl_->roots.push_back(in.root);
  // Depth first in the model's order, so that ids follow find()'s order.
  auto walk = [&](auto& self, int model_node, ObjectId parent) -> void {
    const ObjectId id = make(model_node, parent);
    for (int c : d.nodes[static_cast<size_t>(model_node)].children) self(self, c, id);
  };
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    // Only top nodes start a walk; the others are reached through their parents' lists of
    // children.
    if (d.nodes[i].parent == -1) walk(walk, static_cast<int>(i), in.root);
  }
  return in.root;
}

void Scene3D::destroy(ObjectId o) {
  Node* n = impl_->node(o);
  if (!n) return;
  // Unlinked from above first, so that no list names an object that is gone.
  if (n->parent != 0) {
    if (Node* p = impl_->node(n->parent)) std::erase(p->children, o);
  } else {
    std::erase(impl_->roots, o);
  }
  // Children first, so that each object's list of them stays whole (and
  // its storage kept) while they go.
  auto drop = [&](auto& self, ObjectId id) -> void {
    auto it = impl_->objects.find(id);
    if (it == impl_->objects.end()) return;
    for (ObjectId c : it->second.children) self(self, c);
    auto inst = impl_->instances.find(it->second.instance);
    // The instance goes only with its root. Destroying a part of a model leaves the instance in
    // place, its `nodes` still holding the old id, which then finds no object. Objects attached
    // from other instances go along as children.
    if (inst != impl_->instances.end() && inst->second.root == id) impl_->drop_instance(inst);
    impl_->drop_object(it);
  };
  drop(drop, o);
}

bool Scene3D::exists(ObjectId o) const {
  return impl_->node(o) != nullptr;
}

size_t Scene3D::object_count() const {
  return impl_->objects.size();
}

// Looks at `root` itself, then depth first through the children in order; of several objects with
// the same name the first one met is returned.
ObjectId Scene3D::find(ObjectId root, std::string_view name) const {
  auto search = [&](auto& self, ObjectId id) -> ObjectId {
    const Node* n = impl_->node(id);
    if (!n) return 0;
    if (n->name == name) return id;
    for (ObjectId c : n->children) {
      if (ObjectId f = self(self, c)) return f;
    }
    return 0;
  };
  return search(search, root);
}

void Scene3D::attach(ObjectId child, ObjectId parent) {
  Node* c = impl_->node(child);
  if (!c) return;
  if (parent != 0) {
    if (!impl_->node(parent)) return;
    // Refuses to hang an object below itself or one of its own descendants, which would make a
    // ring that the walks up and down the tree never leave.
    for (ObjectId p = parent; p != 0; p = impl_->node(p)->parent) {
      if (p == child) return;
    }
  }
  // Nothing moves within the list, so the place among the siblings, and with it the order of
  // finding and drawing, is kept.
  if (c->parent == parent) return;
  if (c->parent != 0) {
    if (Node* old = impl_->node(c->parent)) std::erase(old->children, child);
  } else {
    std::erase(impl_->roots, child);
  }
  // The local transform is kept, not the place in the world: a root at (1, 0, 0) attached to a
  // parent at (5, 0, 0), unturned and unscaled, then stands at (6, 0, 0).
  c->parent = parent;
  if (parent != 0) {
    impl_->node(parent)->children.push_back(child);
  } else {
    impl_->roots.push_back(child);
  }
}

ObjectId Scene3D::parent(ObjectId o) const {
  const Node* n = impl_->node(o);
  return n ? n->parent : 0;
}

// ------------------------------------------------------------ transforms

namespace {
template <class S>
glm::mat4 world_matrix(const S& s, ObjectId o) {
  // Stays the identity when there is no such object, which is how the setters treat the missing
  // parent of a root.
  glm::mat4 m(1.0f);
  // Up the chain of parents, multiplying from the left.
  for (const Node* n = s.node(o); n; n = s.node(n->parent)) m = local_matrix(*n) * m;
  return m;
}
template <class S>
glm::quat world_rotation(const S& s, ObjectId o) {
  // Multiplies the rotations alone. Taking them from the world matrix would mix in the scales of
  // the parents.
  glm::quat q(1, 0, 0, 0);
  for (const Node* n = s.node(o); n; n = s.node(n->parent)) q = to_glm(n->r) * q;
  return q;
}
}  // namespace

void Scene3D::set_position(ObjectId o, V3 p) {
  Node* n = impl_->node(o);
  if (!n || !finite(p)) return;
  // The local position is the inverse of the parent's world matrix applied to `p`: with a parent
  // at (10, 0, 0) scaled by 2, asking for x = 14 stores 2. The determinant tested next goes with
  // the cube of the scale, so a uniform scale under about 0.0001 already leaves the object where
  // it was.
  const glm::mat4 pw = world_matrix(*impl_, n->parent);
  // A parent scaled to nothing has no point that lands where asked.
  if (!(std::fabs(glm::determinant(glm::mat3(pw))) > 1e-12f)) return;
  const glm::vec4 l = glm::inverse(pw) * glm::vec4(p.x, p.y, p.z, 1.0f);
  n->t = {l.x, l.y, l.z};
}

V3 Scene3D::position(ObjectId o) const {
  if (!impl_->node(o)) return {};
  const glm::mat4 m = world_matrix(*impl_, o);
  // The last column of the matrix is where the object's origin lands.
  return {m[3].x, m[3].y, m[3].z};
}

void Scene3D::set_local_position(ObjectId o, V3 p) {
  Node* n = impl_->node(o);
  if (n && finite(p)) n->t = p;
}

V3 Scene3D::local_position(ObjectId o) const {
  const Node* n = impl_->node(o);
  return n ? n->t : V3{};
}

void Scene3D::set_rotation(ObjectId o, Rot r) {
  Node* n = impl_->node(o);
  if (!n || !finite(r)) return;
  const glm::quat pw = world_rotation(*impl_, n->parent);
  // World is parent times local, so the parent's inverse must stand on the left.
  n->r = normalised(from_glm(glm::inverse(pw) * to_glm(normalised(r))));
}

Rot Scene3D::rotation(ObjectId o) const {
  if (!impl_->node(o)) return {};
  return normalised(from_glm(world_rotation(*impl_, o)));
}

void Scene3D::set_local_rotation(ObjectId o, Rot r) {
  Node* n = impl_->node(o);
  if (n && finite(r)) n->r = normalised(r);
}

Rot Scene3D::local_rotation(ObjectId o) const {
  const Node* n = impl_->node(o);
  return n ? n->r : Rot{};
}

void Scene3D::set_local_scale(ObjectId o, V3 s) {
  Node* n = impl_->node(o);
  // Zero and negative scales are accepted; draw_list() marks what a negative one mirrors.
  if (n && finite(s)) n->s = s;
}

V3 Scene3D::local_scale(ObjectId o) const {
  const Node* n = impl_->node(o);
  return n ? n->s : V3{1, 1, 1};
}

// ------------------------------------------------------------- materials

namespace {
// Calls f(material) for the materials of the tree of `o` in find()'s order;
// f returns false to stop.
template <class N, class F>
bool each_material(N& s, ObjectId o, F&& f) {
  // An object that does not exist counts as having no materials. A false from `f` is handed up
  // through every level, so it ends the whole walk and not just one branch.
  auto* n = s.node(o);
  if (!n) return true;
  for (auto& m : n->materials) {
    if (!f(m)) return false;
  }
  for (ObjectId c : n->children) {
    if (!each_material(s, c, f)) return false;
  }
  return true;
}

// Index i counts through the whole tree under `o`, not just its own materials, so attaching or
// destroying objects there can shift it. -1 means all materials; anything lower does nothing.
template <class S, class F>
void with_material(S& s, ObjectId o, int i, F&& f) {
  if (i < -1) return;
  int k = 0;
  each_material(s, o, [&](MaterialInst& m) {
    if (i == -1 || k == i) f(m);
    // Stops right after the match. For i = 1 the first material is passed over (0 < 1, k becomes
    // 1), the second gets `f`, and 1 < 1 ends the walk.
    return i == -1 || k++ < i;
  });
}
}  // namespace

int Scene3D::material_count(ObjectId o) const {
  int k = 0;
  each_material(*impl_, o, [&](const MaterialInst&) {
    ++k;
    return true;
  });
  return k;
}

MaterialState Scene3D::material(ObjectId o, int i) const {
  MaterialState out;
  // Unlike for the setters, -1 does not stand for all here: any index without a material gives the
  // default state.
  if (i < 0) return out;
  int k = 0;
  each_material(*impl_, o, [&](const MaterialInst& m) {
    if (k++ != i) return true;
    out.name = m.name;
    out.texture = m.texture;
    out.colour = m.colour;
    out.uv_offset[0] = m.uv_offset[0];
    out.uv_offset[1] = m.uv_offset[1];
    out.uv_scale[0] = m.uv_scale[0];
    out.uv_scale[1] = m.uv_scale[1];
    out.queue = m.queue;
    return false;
  });
  return out;
}

void Scene3D::set_texture(ObjectId o, int i, TextureId t) {
  // The scene only notes the id. Destroying the model's textures covers those it made itself, not
  // one set here, which stays the caller's to destroy.
  with_material(*impl_, o, i, [&](MaterialInst& m) { m.texture = t; });
}

void Scene3D::set_colour(ObjectId o, int i, Rgba c) {
  with_material(*impl_, o, i, [&](MaterialInst& m) { m.colour = c; });
}

void Scene3D::set_uv(ObjectId o, int i, float off_x, float off_y, float scale_x, float scale_y) {
  with_material(*impl_, o, i, [&](MaterialInst& m) {
    m.uv_offset[0] = off_x;
    m.uv_offset[1] = off_y;
    m.uv_scale[0] = scale_x;
    m.uv_scale[1] = scale_y;
  });
}

void Scene3D::set_queue(ObjectId o, int i, int queue) {
  with_material(*impl_, o, i, [&](MaterialInst& m) { m.queue = queue; });
}

void Scene3D::set_layer(ObjectId o, int layer) {
  // A layer out of range changes nothing. Otherwise the whole tree as it is now takes the layer;
  // objects attached later keep their own.
  if (layer < 0 || layer >= kSceneLayers) return;
  auto walk = [&](auto& self, ObjectId id) -> void {
    Node* n = impl_->node(id);
    if (!n) return;
    n->layer = layer;
    for (ObjectId c : n->children) self(self, c);
  };
  walk(walk, o);
}

int Scene3D::layer(ObjectId o) const {
  const Node* n = impl_->node(o);
  return n ? n->layer : 0;
}

// --------------------------------------------------------------- drawing

std::span<const SceneDraw> Scene3D::draw_list() {
  // The same buffer is filled again on each call, so the returned span is good only until the next
  // one.
  auto& draws = impl_->draws;
  draws.clear();
  auto walk = [&](auto& self, ObjectId id, const glm::mat4& parent_world) -> void {
    const Node* n = impl_->node(id);
    if (!n) return;
    // Passing the parent's matrix down computes each object's matrix once, where world_matrix()
    // would climb to the root for each.
    const glm::mat4 w = parent_world * local_matrix(*n);
    // A hidden object is left out, but its children are still visited and drawn if their own layer
    // is not the hidden one.
    if (n->layer != kSceneHiddenLayer && !n->materials.empty()) {
      // A negative determinant means that the triangles' winding is reversed on the way to the
      // world. Scale (-1, 1, 1) gives -1 and counts as mirrored; (-1, -1, 1) gives 1 and is just a
      // half turn.
      const bool mirrored = glm::determinant(glm::mat3(w)) < 0;
      for (const MaterialInst& m : n->materials) {
        SceneDraw d;
        d.layer = n->layer;
        d.queue = m.queue;
        d.order = static_cast<uint32_t>(draws.size());
        for (int c = 0; c < 4; ++c) {
          // Column by column, so the translation is in entries 12 to 14.
          for (int r = 0; r < 4; ++r) d.world[static_cast<size_t>(c * 4 + r)] = w[c][r];
        }
        d.mirrored = mirrored;
        d.primitive = m.primitive;
        d.primitive_key = m.key;
        d.texture = m.texture;
        d.colour = m.colour;
        d.uv_offset[0] = m.uv_offset[0];
        d.uv_offset[1] = m.uv_offset[1];
        d.uv_scale[0] = m.uv_scale[0];
        d.uv_scale[1] = m.uv_scale[1];
        d.object = id;
        draws.push_back(d);
      }
    }
    for (ObjectId c : n->children) self(self, c, w);
  };
  for (ObjectId r : impl_->roots) walk(walk, r, glm::mat4(1.0f));
  // std::sort may reorder equal elements, so the place in the tree walk settles ties between draws
  // of the same layer and queue and keeps the order the same from frame to frame.
  std::sort(draws.begin(), draws.end(), [](const SceneDraw& a, const SceneDraw& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.order < b.order;
  });
  return draws;
}

}  // namespace game::platform
