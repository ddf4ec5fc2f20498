// The particle simulator and the behaviours of effect objects.
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/platform.h"

namespace game::platform {

namespace {

constexpr float kEps = 1e-4f;  // float steps of 1/30 s land a hair off the second
// A `pro_wait` of exactly this value means that the SeWait has nothing to arm. sound_step()
// compares it with ==, so it has to be stored and tested unrounded.
constexpr float kSeWaitIdle = 99;
constexpr int kActorHideQueue = 200;

// The materials that mark an effect as showing the acting character: while
// such an effect runs the battle hides the actor's own model.
constexpr std::string_view kActorMaterials[] = {"efe_28", "efe_29",   "efe_35",   "efe_36", "efe_37",
                                                "efe_38", "efe_38_2", "efe_38_3", "efe_39", "efe_40",
                                                "efe_50", "efe_51",   "efe_52",   "sol_1",  "cha03_a"};

// glm's constructor takes w first while Rot lists w last, so the order is turned round here and
// turned back in from_glm().
glm::quat to_glm(const Rot& r) {
  return glm::quat(r.w, r.x, r.y, r.z);
}
Rot from_glm(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}
V3 rotate(const Rot& r, V3 v) {
  const glm::vec3 o = to_glm(r) * glm::vec3(v.x, v.y, v.z);
  return {o.x, o.y, o.z};
}
V3 plus(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 scaled(V3 a, float k) {
  return {a.x * k, a.y * k, a.z * k};
}

// The instance's own generator (splitmix64): presentation only.
struct Rng {
  uint64_t s = 0;
  uint64_t next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 24 bits, which a float holds exactly: the largest value is 16777215 / 16777216,
  // so rounding can never give 1.
  float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1u << 24); }  // [0, 1)
  float signed_unit() { return unit() * 2.0f - 1.0f; }
};

struct Particle {
  // World space: emit() copies the emitter's position and turned direction once, so a particle
  // does not follow its emitter afterwards.
  V3 pos, vel;
  float age = 0, life = 1, size = 1;
};

// The most particles an emitter holds at once at playback speed `speed`:
// its burst (one for each round of a loop still alive), and what its rate
// emits within one lifetime (and a step or two of float slack); never more
// than its cap.  The particle store is made this big when the effect starts
// up, so that a running effect never grows it.
size_t peak_particles(const EmitterDef& em, float speed) {
  const double step = static_cast<double>(kEffectStepSeconds) * std::max(0.0f, speed);
  const double life = std::max(0.0f, em.lifetime);
  const double streamed = std::max(0.0f, em.rate) * (life + 2 * step) + 2;
  const double rounds = em.loop && em.duration > 0 ? std::floor(life / em.duration) + 2 : 1;
  const double peak = static_cast<double>(std::max(0, em.burst)) * rounds + streamed;
  // A negative `max_particles` becomes 0 here, so the cast to size_t below never sees a negative
  // number.
  const double cap = static_cast<double>(std::clamp(em.max_particles, 0, kEmitterMaxParticles));
  return static_cast<size_t>(std::min(peak, cap));
}

// One object of a running effect, with its own copies of the template's emitter, material and
// behaviours. Changing them touches this instance alone, and start() can copy them afresh next
// time.
struct Obj {
  ObjectId id = 0;
  ObjectId root = 0;
  std::string name;
  EmitterDef em;
  // `time` is the emission clock and stops at the emitter's duration. `emit_acc` carries the
  // fraction of a particle that the rate has earned but not yet emitted.
  float speed = 1, time = 0, emit_acc = 0;
  bool played = false, paused = false, burst_done = false;
  // A looping emitter: whether it still loops, and for how many seconds of
  // emission more when its effect was started unheld.
  bool looping = false, endless = false;
  float loop_left = 0;
  std::vector<Particle> parts;
  bool has_material = false;
  std::string mat_name;
  MaterialState mat;
  EffectBehaviours b;
  std::optional<SoundCueDef> sound;
  bool sound_governed = false;  // a SeWait above it (or on it) times its sound
  float volume = 1;
  bool volume_set = false;  // the placer (or the game) gave its sound source a volume
  bool dead = false;

  // Stays true after emission has ended for as long as particles live. A paused object counts as
  // not playing, so callers that must tell held back from finished test `paused` as well.
  bool playing() const { return played && !paused && (time < em.duration || !parts.empty()); }
};

// The main effect behaviour's own state.
struct Star2 {
  int32_t pr_id = 0;
  ObjectId ps = 0, ps2 = 0;
  std::array<ObjectId, 3> psf{};
  // Raised by startup() when an object named for the job is found, and lowered by after_frame()
  // once its data has gone to the link, so each is handed over once.
  bool shake_dat_set_flg = false;
  std::array<bool, 3> flush_dat_set_flg{};
  float now_time = 0, d_time = 0, e_delay = 0;
  // Steps in a row in which the root's emission clock stood still. It stops at 255, as a wrap to 0
  // would make a stalled effect look fresh.
  uint8_t non_mov_time_cnt = 0;
  // `chr_del_flg_chk` says that this effect has an actor material and still owes a release.
  // `chr_del_flg_set` says that it has added itself to the link's hide count.
  bool chr_del_flg_set = false, chr_del_flg_chk = false, stop_flg2 = false;
  ObjectId kp_act_obj = 0;
  float speed = 1, size = 1;
};

// A sound counting down its seconds. sound_step() sets `obj` to 0 to mark an entry as used up, and
// erases those after its loop.
struct PendingSound {
  ObjectId obj = 0;
  float left = 0;
};

struct Effect {
  ObjectId root = 0;
  // Each id here has its entry in `objs`, because sweep() takes an object out of both together.
  // Code that runs between sweeps may therefore look these ids up without a null test.
  std::vector<ObjectId> objs;  // the root first, then tree order
  Rng rng;
  bool started = false;
  bool dead = false;
  // False for an effect that must not lower the link's `req_efe_idx` when it ends.
  bool counts_live = true;
  std::optional<Star2> s2;
  std::vector<PendingSound> pending;
};

// An actor's model waiting to be shown again once a presented frame passed.
struct PendingShow {
  ObjectId obj = 0;
  bool presented = false;
};

}  // namespace

// The state behind Particles. Effects hold object ids, not pointers, and Obj::root leads back to
// the effect. Ending is two-staged: code that walks the maps only sets `dead`, and sweep() later
// takes the nodes out, so no loop loses the element it stands on. Both maps are node based, so a
// reference to one entry survives adding or removing others.
struct Particles::Impl {
  Scene3D* scene = nullptr;
  Resources* resources = nullptr;
  Renderer* renderer = nullptr;
  uint32_t base_seed = 0x5EED1u;
  // Counts the instances made since the last seed(). The number is mixed into each one's random
  // state.
  uint64_t starts = 0;
  bool release_asked = false;  // a star3 ended its object this step
  int32_t next_effect_id = 1;  // every main effect its own identity, never reused
  // A template with what the scene and renderer made from it. `textures` runs parallel to the
  // template's objects, the root included, and `model` is 0 when it was added without a scene.
  struct Cached {
    EffectTemplate tpl;
    ModelId model = 0;
    std::vector<TextureId> textures;  // per object
  };
  std::map<std::string, Cached, std::less<>> templates;
  std::map<std::string, TextureId, std::less<>> textures;
  std::map<ObjectId, Obj> objs;
  std::map<ObjectId, Effect> effects;  // by root, in start order
  std::vector<PendingShow> shows;
  std::vector<EffectSound> sounds;
  std::vector<ParticleQuad> quads;
  // The storage of ended objects and effects, taken again by the next
  // start(): a sparkle under a held finger starts and ends one in every
  // step, and once warm that allocates nothing.
  std::vector<decltype(objs)::node_type> spare_objs;
  std::vector<decltype(effects)::node_type> spare_effects;
  // Scratch lists of start(), kept as members only so that their capacity lasts from one call to
  // the next.
  std::vector<ObjectId> start_ids;
  std::vector<uint8_t> start_governed;

  // A new object or effect under `id`, as fresh as a default-made one
  // except for the capacity of its lists and texts.
  decltype(objs)::node_type new_obj(ObjectId id) {
    if (spare_objs.empty()) {
      // A map node cannot be made on its own, so one is built in a throwaway map and extracted.
      decltype(objs) one;
      one.emplace(id, Obj{});
      return one.extract(one.begin());
    }
    auto nh = std::move(spare_objs.back());
    spare_objs.pop_back();
    nh.key() = id;
    Obj& o = nh.mapped();
    // The lists must be moved out before the reset below, which would otherwise replace them and
    // lose their storage.
    std::vector<Particle> parts = std::move(o.parts);
    std::string name = std::move(o.name), mat_name = std::move(o.mat_name);
    EffectBehaviours b = std::move(o.b);
    std::optional<SoundCueDef> sound = std::move(o.sound);
    o = Obj{};
    parts.clear();
    name.clear();
    mat_name.clear();
    o.parts = std::move(parts);
    o.name = std::move(name);
    o.mat_name = std::move(mat_name);
    // Copied over from the template by start(); kept engaged so that the
    // copy reuses what they hold.
    o.b = std::move(b);
    o.sound = std::move(sound);
    return nh;
  }
  // Works as new_obj() does. The caller has to insert the returned node into `effects`; a node
  // that is merely dropped frees its storage instead of giving it back to the spares.
  decltype(effects)::node_type new_effect(ObjectId root) {
    if (spare_effects.empty()) {
      decltype(effects) one;
      one.emplace(root, Effect{});
      return one.extract(one.begin());
    }
    auto nh = std::move(spare_effects.back());
    spare_effects.pop_back();
    nh.key() = root;
    Effect& e = nh.mapped();
    std::vector<ObjectId> ids = std::move(e.objs);
    std::vector<PendingSound> pending = std::move(e.pending);
    e = Effect{};
    ids.clear();
    pending.clear();
    e.objs = std::move(ids);
    e.pending = std::move(pending);
    return nh;
  }
  // Afterwards the id no longer resolves, but the node keeps its old contents until new_obj()
  // resets them. An unknown id is ignored.
  void drop_obj(ObjectId id) {
    auto it = objs.find(id);
    if (it != objs.end()) spare_objs.push_back(objs.extract(it));
  }

  Obj* obj(ObjectId o) {
    auto it = objs.find(o);
    return it == objs.end() ? nullptr : &it->second;
  }
  const Obj* obj(ObjectId o) const {
    auto it = objs.find(o);
    return it == objs.end() ? nullptr : &it->second;
  }
  // Accepts any object of the tree, not just the root. A caller that needs the root must compare
  // it with Effect::root itself.
  Effect* effect_of(ObjectId o) {
    const Obj* ob = obj(o);
    if (!ob) return nullptr;
    auto it = effects.find(ob->root);
    return it == effects.end() ? nullptr : &it->second;
  }

  // A failed read is cached as 0 too, so a missing picture is looked for once and not at every
  // use. With no resources or renderer bound nothing is cached, and a later call can still load
  // it.
  TextureId texture(const std::string& name) {
    if (name.empty() || !resources || !renderer) return 0;
    auto it = textures.find(name);
    if (it != textures.end()) return it->second;
    std::vector<uint8_t> png;
    TextureId t = 0;
    if (resources->read_all(ResKind::Image, name, png)) t = renderer->create_texture(png, true);
    textures.emplace(name, t);
    return t;
  }

  // Throws `n` particles into a cone around the object's own +Y axis, `spread` degrees to each
  // side, so 180 covers the whole sphere. Particles beyond `max_particles` are dropped, not owed:
  // advance() has already taken them off `emit_acc`.
  void emit(Obj& o, Rng& rng, int n) {
    if (!scene) return;
    const V3 at = scene->position(o.id);
    const Rot rot = scene->rotation(o.id);
    const float half = std::clamp(o.em.spread, 0.0f, 180.0f) * 0.017453292f;
    for (int i = 0; i < n && static_cast<int>(o.parts.size()) < o.em.max_particles; ++i) {
      // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
      // For a spread of 90 the cosine runs from 1 down to 0; a draw of 0.25 gives cos 0.75 and sin
      // 0.66.
      const float cos_t = 1.0f - rng.unit() * (1.0f - std::cos(half));
      const float sin_t = std::sqrt(std::max(0.0f, 1.0f - cos_t * cos_t));
      const float phi = rng.unit() * 6.2831853f;
      const V3 dir = rotate(rot, {sin_t * std::cos(phi), cos_t, sin_t * std::sin(phi)});
      Particle p;
      p.pos = at;
      p.vel = scaled(dir, o.em.speed);
      p.life = o.em.lifetime;
      p.size = o.em.start_size;
      o.parts.push_back(p);
    }
  }

  // Moves the living particles, removes the expired, then emits. New particles are thus seen at
  // age 0 at their birthplace, and the room of the expired ones counts for the new under the cap.
  void advance(Obj& o, Rng& rng, float dt) {
    if (!o.played || o.paused) return;
    const float d = dt * std::max(0.0f, o.speed);
    for (Particle& p : o.parts) {
      p.age += d;
      // The velocity changes before the position, so this step's gravity already shows in this
      // step's movement.
      p.vel.y -= o.em.gravity * d;
      p.pos = plus(p.pos, scaled(p.vel, d));
    }
    std::erase_if(o.parts, [](const Particle& p) { return p.age >= p.life; });
    if (o.time < o.em.duration) {
      if (!o.burst_done) {
        o.burst_done = true;
        emit(o, rng, o.em.burst);
      }
      // The last step of a round earns only for the time left in it. The fraction carries over:
      // rate 45 at 1/30 s earns 1.5, so 1 goes out and 0.5 stays, and the next step emits 2.
      o.emit_acc += o.em.rate * std::min(d, o.em.duration - o.time);
      // Limited while still a float, because converting one too large for an int is undefined.
      const int n = static_cast<int>(std::min(o.emit_acc, static_cast<float>(kEmitterMaxParticles)));
      o.emit_acc -= static_cast<float>(n);
      emit(o, rng, n);
      o.time = std::min(o.time + d, o.em.duration);
    }
    if (!o.looping) return;
    if (!o.endless) {
      // Counts in sped-up seconds. Particles already out live on after the cut-off, so the object
      // can still be playing for a while.
      o.loop_left -= d;
      if (o.loop_left <= 0) {
        // An unheld start of a held mark: cut off as any emitter's duration.
        o.looping = false;
        o.time = o.em.duration;
        return;
      }
    }
    // The next round begins at exactly 0; the part of the step that overshot the duration is not
    // carried into it. Clearing `burst_done` lets each round burst again.
    if (o.time >= o.em.duration) {
      o.time = 0;
      o.burst_done = false;
    }
  }

  // Starts a fresh or finished emitter from zero, while a paused one goes on where it stood.
  // Particles alive at the time are kept in both cases.
  void play(Obj& o) {
    const bool over = o.played && !o.paused && !o.playing();
    if (!o.played || over) {
      o.time = 0;
      o.emit_acc = 0;
      o.burst_done = false;
    }
    o.played = true;
    o.paused = false;
  }

  // Only marks. The effect stays in the maps until sweep(), so this can be called while they are
  // being walked.
  void kill(Effect& e) {
    e.dead = true;
    for (ObjectId id : e.objs)
      if (Obj* o = obj(id)) o->dead = true;
  }

  void set_material_uv(ObjectId id, float ox, float oy, float sx, float sy) {
    if (Obj* o = obj(id); o && o->has_material) {
      o->mat.uv_offset[0] = ox;
      o->mat.uv_offset[1] = oy;
      o->mat.uv_scale[0] = sx;
      o->mat.uv_scale[1] = sy;
    }
  }

  // The actor may have left the scene while its show was waiting, hence the test. Raising the
  // counter gives the next actor shown a queue one higher than this one's.
  void show_actor(ObjectId actor, EffectLink& link) {
    if (!scene || !scene->exists(actor)) return;
    scene->set_layer(actor, link.cam_layer);
    scene->set_queue(actor, -1, link.g3d_req_cnt);
    ++link.g3d_req_cnt;
  }

  void startup(Effect& e, EffectLink& link);
  void frame(Effect& e, float dt);
  void after_frame(Effect& e, EffectLink& link, float dt);
  void sound_step(Effect& e, float dt);
  void sweep();
};

// ------------------------------------------------------------ templates

Particles::Particles(Scene3D* scene, Resources* resources, Renderer* renderer)
    : impl_(std::make_unique<Impl>()) {
  bind(scene, resources, renderer);
}

Particles::~Particles() = default;

// Only replaces plain pointers, which are not owned here. Model and texture ids that are already
// cached stay as they were.
void Particles::bind(Scene3D* scene, Resources* resources, Renderer* renderer) {
  impl_->scene = scene;
  impl_->resources = resources;
  impl_->renderer = renderer;
}

// Resetting the start count as well makes runs repeat: the same seed and the same order of starts
// give each effect the same random numbers.
void Particles::seed(uint32_t s) {
  impl_->base_seed = s;
  impl_->starts = 0;
}

// Takes a template in, replacing one of the same name. Running effects keep their own copies,
// while a pointer got earlier from load() shows the new contents, because the map entry is
// assigned in place.
bool Particles::add(std::string name, EffectTemplate tpl) {
  if (!effect_template_ok(tpl, error_)) return false;
  Impl::Cached c;
  c.tpl = std::move(tpl);
  // The scene's model of the tree: the root is the instance's own root
  // object, the others its nodes.
  ModelData md;
  const auto& objs = c.tpl.objects;
  for (size_t i = 1; i < objs.size(); ++i) {
    ModelNode n;
    n.name = objs[i].name;
    // Node numbers are the template's less one, as the root is no node. Object 3 under object 2
    // becomes node 2 under node 1, and a child of the root gets -1.
    n.parent = objs[i].parent <= 0 ? -1 : objs[i].parent - 1;
    for (int ch : objs[i].children) n.children.push_back(ch - 1);
    n.translation = objs[i].position;
    n.rotation = objs[i].rotation;
    n.scale = objs[i].scale;
    md.nodes.push_back(std::move(n));
  }
  if (impl_->scene) c.model = impl_->scene->add_model(std::move(md));
  for (const EffectObjectDef& o : objs) c.textures.push_back(impl_->texture(o.material.texture));
  auto it = impl_->templates.find(name);
  if (it != impl_->templates.end()) {
    if (impl_->scene && it->second.model) impl_->scene->release_model(it->second.model);
    it->second = std::move(c);
  } else {
    impl_->templates.emplace(std::move(name), std::move(c));
  }
  return true;
}

// Looks in the cache first, then reads and parses the resource. A failure is not remembered, so
// the next call tries again. No template is ever erased, which keeps the returned pointer good
// while this Particles lives.
const EffectTemplate* Particles::load(std::string_view name) {
  auto it = impl_->templates.find(name);
  if (it != impl_->templates.end()) return &it->second.tpl;
  std::vector<uint8_t> bytes;
  if (!impl_->resources || !impl_->resources->read_all(ResKind::Effect, name, bytes)) {
    error_ = "effect " + std::string(name) + ": no such template";
    return nullptr;
  }
  EffectTemplate t;
  std::string why;
  if (!read_effect_template({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, t, why)) {
    error_ = "effect " + std::string(name) + " refused: " + why;
    return nullptr;
  }
  if (!add(std::string(name), std::move(t))) return nullptr;
  return &impl_->templates.find(name)->second.tpl;
}

// ------------------------------------------------------------ instances

ObjectId Particles::start(std::string_view name, const EffectLink& link) {
  Impl& m = *impl_;
  if (!m.scene) {
    error_ = "effect " + std::string(name) + ": no scene";
    return 0;
  }
  if (!load(name)) return 0;
  const Impl::Cached& c = m.templates.find(name)->second;
  const ObjectId root = m.scene->instantiate(c.model);
  if (root == 0) {
    error_ = "effect " + std::string(name) + ": the scene made no instance";
    return 0;
  }
  const auto& defs = c.tpl.objects;
  // The scene made the nodes depth first in the tree's order, as the
  // template holds them; find them back by walking the scene's tree.
  std::vector<ObjectId>& ids = m.start_ids;
  ids.assign(defs.size(), 0);
  ids[0] = root;
  // The model holds only the nodes below the root, so the root's own placement has to be set by
  // hand.
  m.scene->set_local_position(root, defs[0].position);
  m.scene->set_local_rotation(root, defs[0].rotation);
  m.scene->set_local_scale(root, defs[0].scale);
  {
    // Node ids follow the template order: the scene numbers them as it
    // makes them, the root first.
    ObjectId next = root + 1;
    for (size_t i = 1; i < defs.size(); ++i) ids[i] = next++;
    for (size_t i = 1; i < defs.size(); ++i) {
      // Proves the guess that ids are consecutive. Without it, a scene that numbered its nodes
      // otherwise would have behaviours driving the wrong objects.
      if (m.scene->parent(ids[i]) != ids[static_cast<size_t>(defs[i].parent)]) {
        m.scene->destroy(root);
        error_ = "effect " + std::string(name) + ": the scene's tree differs from the template's";
        return 0;
      }
    }
  }
  auto enode = m.new_effect(root);
  Effect& e = enode.mapped();
  e.root = root;
  e.counts_live = link.counts_live;
  const uint64_t n = m.starts++;
  // The start number makes two instances of one template differ, while the base seed keeps the
  // whole series repeatable.
  e.rng.s = (static_cast<uint64_t>(m.base_seed) << 32) ^ (n * 0xD1B54A32D192ED03ull);
  std::vector<uint8_t>& governed = m.start_governed;
  governed.assign(defs.size(), 0);
  for (size_t i = 0; i < defs.size(); ++i) {
    const int p = defs[i].parent;
    // One forward pass is enough because it relies on each parent standing before its children in
    // the list. With a SeWait on object 1, object 2 below it and object 3 below that are governed
    // too.
    governed[i] = defs[i].behaviours.se_wait.has_value() || (p >= 0 && governed[static_cast<size_t>(p)]);
  }
  for (size_t i = 0; i < defs.size(); ++i) {
    const EffectObjectDef& d = defs[i];
    auto onode = m.new_obj(ids[i]);
    Obj& o = onode.mapped();
    o.id = ids[i];
    o.root = root;
    o.name = d.name;
    o.em = d.emitter;
    o.has_material = d.has_material;
    o.mat_name = d.material.name;
    o.mat.texture = c.textures[i];
    o.mat.colour = d.material.colour;
    o.b = d.behaviours;
    if (o.b.stalker) {
      // Turns the tag's name into this instance's own object. The first object of that name wins.
      for (size_t j = 0; j < defs.size(); ++j)
        if (defs[j].name == o.b.stalker->tag_name) {
          o.b.stalker->tag_obj = ids[j];
          break;
        }
    }
    o.sound = d.sound;
    o.sound_governed = governed[i] != 0;
    if (o.em.play_on_awake) o.played = true;
    o.looping = o.em.loop;
    o.endless = link.held;
    o.loop_left = kEmitterMaxSeconds;
    o.mat.name = o.mat_name;
    e.objs.push_back(o.id);
    m.objs.insert(std::move(onode));
  }
  // Only the root's behaviour is looked at. The request's values are copied now, so later changes
  // to the link do not reach this effect.
  if (defs[0].behaviours.star2) {
    Star2& s = e.s2.emplace();
    // The identity marks who owns the camera shake in the link. An object id would not do as
    // plainly, as this counter is never set back, even by seed().
    s.pr_id = m.next_effect_id++;
    s.e_delay = link.req_efe_delay;
    s.kp_act_obj = link.now_act_ply_obj;
    s.speed = link.req_efe_speed;
    s.size = link.req_efe_size;
  }
  m.effects.insert(std::move(enode));
  error_.clear();
  return root;
}

void Particles::make_particle2(ObjectId par, V3 pos, V3 scale, float rot_y, float z_vec, float /*wait*/,
                               V3 tag, V3 tag2, std::string_view par_name, float vol, bool ren_efe_flg,
                               const EffectLink& link) {
  Impl& m = *impl_;
  Effect* e = m.effect_of(par);
  // `par` must be the root that start() returned. Any other object of the effect is ignored.
  if (!e || !m.scene || e->root != par) return;
  Scene3D& sc = *m.scene;
  V3 p = sc.position(par);
  // The template's depth is multiplied before the offset is added: with z 2, `z_vec` -1 and an
  // offset of 1 the effect stands at -1, not at -3.
  sc.set_position(par, {p.x, p.y, p.z * z_vec});
  sc.set_rotation(par, rot_multiply(sc.rotation(par), euler_rotation(0, rot_y, 0)));
  p = plus(sc.position(par), pos);
  sc.set_position(par, p);
  const V3 s = sc.local_scale(par);
  sc.set_local_scale(par, {s.x * scale.x, s.y * scale.y, s.z * scale.z});
  sc.set_layer(par, link.cam_layer);
  p = sc.position(par);
  // Done after the offset, so it limits the final height: 1 in the template plus 3 asked for gives
  // 3.5, not 4.
  sc.set_position(par, {p.x, std::clamp(p.y, -2.5f, 3.5f), p.z});
  Obj& root = *m.obj(par);
  if (!par_name.empty()) root.name = std::string(par_name);
  for (ObjectId id : e->objs) {
    Obj& o = *m.obj(id);
    o.volume = vol;
    o.volume_set = true;
    // Moves with `second` set are left out: startup() adds the object's own local position to
    // their ends instead of a tag.
    if (o.b.move && !o.b.move->second) {
      MoveBehaviour& mv = *o.b.move;
      if (mv.worldFlg != 0) {
        mv.trigger = {-5.2f, 0.5f, 0};
        mv.target = {-5.2f, 0.5f, 0};
      } else if (mv.drainFlg != 0) {
        // The tags are crossed because startup() swaps the two ends of a draining move. With
        // `bothTagflg` 0 the move still starts at `tag` and finishes at `tag2`, but each end
        // carries the other's template offset.
        mv.trigger = plus(mv.trigger, mv.bothTagflg != 0 ? tag : tag2);
        mv.target = plus(mv.target, tag);
      } else {
        mv.trigger = plus(mv.trigger, mv.bothTagflg != 0 ? tag2 : tag);
        mv.target = plus(mv.target, tag2);
      }
      // Added before that swap, so for a draining move the extra depth lands on the start of the
      // path. In the world case the ends differ by just this: z runs from 0 to 2, or back when
      // draining.
      mv.target.z += 2;
    }
  }
  // Must happen before the first frame(), which fixes the number of entries used in `r_len`.
  if (root.b.pata_ani) root.b.pata_ani->ren = e->objs;
  // Storing anything but the idle value arms the tree's sounds in the next sound_step(). A
  // negative delay is taken as 0.
  if (root.b.se_wait) root.b.se_wait->pro_wait = ren_efe_flg ? std::max(0.0f, link.req_efe_delay) : 0.0f;
}

ObjectId Particles::make_particle(std::string_view name, float x, float y, int end_cam_layer) {
  EffectLink l;
  l.counts_live = false;  // no effect slot waits on the tap
  const ObjectId o = start(name, l);
  // A start that worked also proves that a scene is bound, which the lines below need.
  if (o == 0) return 0;
  impl_->scene->set_position(o, {x, y, 100});
  impl_->scene->set_rotation(o, Rot{});
  impl_->scene->set_layer(o, end_cam_layer);
  return o;
}

// ------------------------------------------------------------ the step

void Particles::Impl::startup(Effect& e, EffectLink& link) {
  e.started = true;
  if (e.s2) {
    Star2& s = *e.s2;
    Obj& root = *obj(e.root);
    s.ps = e.root;
    root.speed = s.speed;
    s.shake_dat_set_flg = false;
    s.stop_flg2 = false;
    s.flush_dat_set_flg = {};
    for (ObjectId id : e.objs) {
      const Obj& o = *obj(id);
      if (!o.has_material) continue;
      for (std::string_view n : kActorMaterials) s.chr_del_flg_chk = s.chr_del_flg_chk || o.mat_name == n;
    }
    for (ObjectId id : e.objs) {
      Obj& o = *obj(id);
      // The last object of this name is the one used, while the first three called "flush" fill
      // the slots in order and further ones are ignored.
      if (o.name == "shake") {
        s.ps2 = id;
        s.shake_dat_set_flg = true;
      } else if (o.name == "flush") {
        for (size_t i = 0; i < 3; ++i) {
          if (!s.flush_dat_set_flg[i]) {
            s.psf[i] = id;
            s.flush_dat_set_flg[i] = true;
            break;
          }
        }
      }
      o.speed = s.speed;
      o.em.start_size *= s.size;
      // A delayed effect is held by pausing every emitter. after_frame() plays them when the delay
      // is over.
      if (s.e_delay != 0) o.paused = true;
    }
    if (s.e_delay != 0) root.paused = true;
    s.non_mov_time_cnt = 0;
    s.now_time = 0;
    s.d_time = 0;
  }
  for (ObjectId id : e.objs) {
    Obj& o = *obj(id);
    if (o.b.mesh_anime) {
      EfeMeshAnime& a = *o.b.mesh_anime;
      set_material_uv(id, 0, 0, 0, 0);
      // frame() counts `delay` down to nothing, so the full value is kept for when the emitter
      // stops and the wait must begin anew.
      a.delayBck = a.delay;
    }
    if (o.b.pata_ani) o.b.pata_ani->fast_updat_flg = 0;
    if (o.b.move) {
      MoveBehaviour& mv = *o.b.move;
      if (mv.drainFlg != 0) std::swap(mv.trigger, mv.target);
      if (!mv.second) {
        if (scene) scene->set_position(id, mv.trigger);
      } else if (scene) {
        const V3 lp = scene->local_position(id);
        mv.trigger = plus(mv.trigger, lp);
        mv.target = plus(mv.target, lp);
      }
      // A negative wait would put the object part way along at once: -0.5 with a move time of 1
      // would start at the middle.
      if (mv.wait < 0) mv.wait = 0;
    }
    if (o.b.particle_action && o.b.particle_action->randomFlg) {
      // The template's angles act as limits: each axis is multiplied by its own draw from [-1, 1).
      // These draws come before any particle's, so adding one here changes the whole random
      // sequence of the effect.
      V3& r = o.b.particle_action->setRot;
      r.x *= e.rng.signed_unit();
      r.y *= e.rng.signed_unit();
      r.z *= e.rng.signed_unit();
    }
    if (o.sound && !o.sound_governed) e.pending.push_back({id, o.sound->delay});
    // Has to come after the speed was set above, since the peak depends on it.
    o.parts.reserve(peak_particles(o.em, o.speed));
  }
  (void)link;
}

// Runs the behaviours of each object in tree order. Within one object the order matters: turning
// comes before moving along the new direction, looking before following, and following overrides
// any position set earlier.
void Particles::Impl::frame(Effect& e, float dt) {
  for (ObjectId id : e.objs) {
    Obj* op = obj(id);
    if (!op || op->dead) continue;
    Obj& o = *op;
    // The light behaviours end their object once its particles are gone
    // and no more will come: a system held back (paused) is still to play.
    if ((o.b.star || o.b.star3) && o.parts.empty() && !o.paused && (!o.played || !o.playing())) {
      if (o.b.star3) release_asked = true;
      // Ending the root ends the whole effect; the rest of this loop then skips its objects as
      // dead. Another object ends alone.
      if (id == e.root)
        kill(e);
      else
        o.dead = true;
      continue;
    }
    if (o.b.mesh_anime) {
      EfeMeshAnime& a = *o.b.mesh_anime;
      if (a.delay <= 0)
        a.timer += dt;
      else
        a.delay -= dt;
      if (a.offsetAnimeYFlg) {
        if (o.has_material) {
          float y = o.mat.uv_offset[1] + dt * a.offsetSpd;
          // Falls back to 0 and not by 1, so the part above 1 is lost. This scrolling waits
          // neither for the delay nor for the emitter to play.
          if (y > 1) y = 0;
          o.mat.uv_offset[1] = y;
        }
      } else if (o.playing()) {
        const int64_t cells = static_cast<int64_t>(a.uvX) * a.uvY;
        if (cells <= 0) {
          set_material_uv(id, 0, 0, 0, 0);  // no grid, nothing to show
        } else {
          // The small addition catches times that fall just short of a cell: 0.499999 s at speed
          // 10 is 4.99999 and still counts as cell 5.
          double raw = std::trunc(static_cast<double>(a.timer) * a.animeSpeed + kEps);
          if (!std::isfinite(raw)) raw = 0;
          double md = std::fmod(raw, static_cast<double>(cells));
          // A negative speed runs the cells backwards: -1 in a grid of 8 becomes 7.
          if (md < 0) md += static_cast<double>(cells);
          const int64_t cell = static_cast<int64_t>(md);
          const int64_t row = cell / a.uvX;
          const int64_t col = cell - a.uvX * row;
          float u = static_cast<float>(col) / static_cast<float>(a.uvX);
          // Rows count from the top while v counts from the bottom. In a grid of 4 by 2, cell 0
          // has v 0.5; cell 5 is row 1, column 1, so u is 0.25 and v is 0.
          float v =
              1.0f - 1.0f / static_cast<float>(a.uvY) - static_cast<float>(row) / static_cast<float>(a.uvY);
          if (a.onceFlg) {
            const bool none = a.initOffset[0] == 0 && a.initOffset[1] == 0;
            // On reaching the last cell its offset is stored, and from then on the stored one is
            // shown, which stops the animation there. An offset of (0, 0) stands for nothing
            // stored yet.
            if (none && cell + 1 == cells) {
              a.initOffset[0] = u;
              a.initOffset[1] = v;
            } else if (!none) {
              u = a.initOffset[0];
              v = a.initOffset[1];
            }
          }
          set_material_uv(id, u, v, 1.0f / static_cast<float>(a.uvX), 1.0f / static_cast<float>(a.uvY));
        }
      } else {
        set_material_uv(id, 0, 0, 0, 0);
        a.timer = 0;
        a.initOffset[0] = a.initOffset[1] = 0;
        a.delay = a.delayBck;
      }
    }
    if (o.b.pata_ani) {
      PataAni& p = *o.b.pata_ani;
      if (p.fast_updat_flg == 0) {
        p.r_len = static_cast<int32_t>(p.ren.size());
        p.fast_updat_flg = 1;
      }
      // A negative `time2` acts as a delay: no cell is set until it has counted up to 0.
      if (p.time2 >= 0 && p.all_koma > 0 && p.yoko_koma > 0 && p.tate_koma > 0) {
        // A cell time of 0 or less has passed every cell at once.
        const double q =
            p.change_koma > 0 ? std::floor(static_cast<double>(p.time2) / p.change_koma + kEps) : 1e18;
        // Compared as a double before the cast, since a huge quotient would not fit the integer.
        // Past the last cell a looping animation restarts and any other holds its last one.
        int64_t cell = q >= static_cast<double>(p.all_koma) ? p.all_koma : static_cast<int64_t>(q);
        if (cell >= p.all_koma) {
          if (p.loop_type != 0) {
            p.time2 = 0;
            cell = 0;
          } else {
            cell = p.all_koma - 1;
          }
        }
        const float u = static_cast<float>(cell % p.yoko_koma) / static_cast<float>(p.yoko_koma);
        // Here v goes down from 0: in 4 columns and 2 rows, cell 5 gives u 0.25 and v -0.5. The
        // scale is not touched.
        const float v = -static_cast<float>(cell / p.yoko_koma) / static_cast<float>(p.tate_koma);
        // The game can change both values through behaviours(), so the smaller one bounds the
        // loop.
        const size_t n = std::min(p.ren.size(), static_cast<size_t>(std::max(0, p.r_len)));
        for (size_t i = 0; i < n; ++i) {
          if (Obj* r = obj(p.ren[i]); r && r->has_material) {
            r->mat.uv_offset[0] = u;
            r->mat.uv_offset[1] = v;
          }
        }
      }
      p.time2 += dt;
    }
    if (o.b.move && scene) {
      MoveBehaviour& mv = *o.b.move;
      // A move time of 0 means no move, and also keeps the division below from dividing by zero.
      if (mv.moveTime != 0) {
        mv.time2 += dt * mv.plyspd;
        if (mv.wait <= mv.time2 + kEps) {
          // With a wait of 0.5 and a move time of 2, a `time2` of 1.5 is half way. Clamping keeps
          // the object at its target afterwards, and the snap to 1 below makes it arrive exactly.
          const float t = std::clamp((mv.time2 - mv.wait) / mv.moveTime, 0.0f, 1.0f);
          const float tt = t > 1.0f - kEps ? 1.0f : t;
          scene->set_local_position(
              id, plus(mv.trigger, scaled({mv.target.x - mv.trigger.x, mv.target.y - mv.trigger.y,
                                           mv.target.z - mv.trigger.z},
                                          tt)));
        }
      }
    }
    if (o.b.particle_action && scene) {
      const EfeParticleAction& a = *o.b.particle_action;
      if (!a.rotOffFlg) {
        const V3 r = scaled(a.setRot, dt);
        scene->set_local_rotation(id, rot_multiply(euler_rotation(r.x, r.y, r.z), scene->local_rotation(id)));
      }
      const Rot wr = scene->rotation(id);
      if (a.moveRndFlg)
        scene->set_position(id, plus(scene->position(id), rotate(wr, scaled(a.spdVec3, dt))));
      else if (a.moveOnFlg)
        scene->set_position(id, plus(scene->position(id), rotate(wr, {0, 0, a.speed * dt})));
    }
    if (o.b.look_at && scene) {
      const LookAt& l = *o.b.look_at;
      const V3 at = scene->position(id);
      const glm::vec3 fwd(l.trigger.x - at.x, l.trigger.y - at.y, l.trigger.z - at.z);
      const glm::vec3 up(0, 1, 0);
      // With the target at the object itself, or straight above or below it, there is no sideways
      // axis to normalize and the result would be NaN. The object keeps its rotation then.
      if (glm::length(fwd) > 1e-6f && glm::length(glm::cross(up, fwd)) > 1e-6f) {
        const glm::vec3 f = glm::normalize(fwd);
        const glm::vec3 r = glm::normalize(glm::cross(up, f));
        const glm::vec3 u = glm::cross(f, r);
        // The columns are right, up and forward, so the object's +Z points at the target. A target
        // along world +Z gives right (1, 0, 0) and up (0, 1, 0), which is no turn.
        const glm::quat q = glm::quat_cast(glm::mat3(r, u, f));
        Rot rot = from_glm(q);
        if (l.fast_angle != 0) rot = rot_multiply(euler_rotation(0, l.fast_angle, 0), rot);
        scene->set_rotation(id, rot);
      }
    }
    // Copies the position the tag has now: this step's if it stands earlier in the list, else the
    // one from the step before.
    if (o.b.stalker && scene && scene->exists(o.b.stalker->tag_obj))
      scene->set_position(id, scene->position(o.b.stalker->tag_obj));
  }
}

void Particles::Impl::sound_step(Effect& e, float dt) {
  // SeWait arms its tree's sounds at start-up and in any frame after the
  // placer or the game set pro_wait.
  for (ObjectId id : e.objs) {
    Obj* op = obj(id);
    if (!op || op->dead || !op->b.se_wait) continue;
    SeWait& w = *op->b.se_wait;
    if (w.pro_wait == kSeWaitIdle) continue;
    // Shared by the whole recursion: the n-th object with a sound, in visiting order, takes the
    // n-th wait. An object uses up its place even when `plyspd` keeps it from being armed.
    size_t i = 0;
    // Its own object first, then its descendants in tree order.
    auto arm = [&](auto& self, ObjectId at) -> void {
      const Obj* a = obj(at);
      if (!a) return;
      if (a->sound && i < w.wait.size()) {
        // The speed shortens both waits: (0.4 + 0.2) / 2 plays after 0.3 s. A speed of 0 or less
        // arms nothing.
        if (w.plyspd > 0) e.pending.push_back({at, (w.wait[i] + w.pro_wait) / w.plyspd});
        ++i;
      } else if (a->sound) {
        ++i;
      }
      for (ObjectId c : e.objs)
        if (scene && scene->parent(c) == at) self(self, c);
    };
    arm(arm, id);
    w.pro_wait = kSeWaitIdle;
  }
  for (PendingSound& p : e.pending) {
    // Tested before counting down, so a sound without delay plays in the step that armed it. At
    // 1/30 s a delay of 0.1 plays in the fourth step.
    if (p.left <= kEps) {
      if (const Obj* o = obj(p.obj); o && o->sound)
        // The source's volume, once set, is what it plays at; else the cue's own.
        sounds.push_back({o->sound->name, o->volume_set ? o->volume : o->sound->volume});
      p.obj = 0;
    } else {
      p.left -= dt;
    }
  }
  std::erase_if(e.pending, [](const PendingSound& p) { return p.obj == 0; });
}

// Passes the state of a star2 effect to the camera and the actor, and decides when it ends. It
// needs this step's advance() done first, as a clock other than 0 is how it knows that a flush or
// shake emitter has begun.
void Particles::Impl::after_frame(Effect& e, EffectLink& link, float dt) {
  if (!e.s2 || e.dead) return;
  Star2& s = *e.s2;
  Obj* ps = obj(s.ps);
  for (size_t i = 0; i < 3; ++i) {
    const Obj* f = obj(s.psf[i]);
    if (s.flush_dat_set_flg[i] && f && f->time != 0) {
      link.cam_flush_col[i] = f->em.start_colour;
      // Clamped first because converting a float outside 0 to 255 to a byte is undefined. The size
      // already includes the request's scale from startup().
      const float sz = std::clamp(f->em.start_size, 0.0f, 255.0f);
      uint8_t num = static_cast<uint8_t>(sz);
      link.cam_flush_num[i] = num == 0 ? 1 : num;
      link.cam_flush_tim[i] = 0;
      link.cam_flush_flg[i] = true;
      s.flush_dat_set_flg[i] = false;
    }
  }
  const Obj* shake = obj(s.ps2);
  if (s.shake_dat_set_flg && shake && shake->time != 0) {
    // The newest shake takes the camera over from any earlier one by writing its own identity.
    link.cam_shake_set_id = s.pr_id;
    link.cam_shake_flg = true;
    link.cam_shake_time = 0;
    s.shake_dat_set_flg = false;
  }
  auto release_shake = [&] {
    // Only the present owner may stop the shake; an older effect that ends must not cut off a
    // newer one's.
    if (link.cam_shake_set_id == s.pr_id) {
      link.cam_shake_set_id = -1;
      link.cam_shake_flg = false;
      link.cam_shake_time = 0;
    }
  };
  if (shake && shake->parts.empty() && !s.shake_dat_set_flg) release_shake();
  // A delayed effect waits with hiding, unless another effect already hides the actor; then it
  // joins the count at once, so the actor does not reappear between the two.
  if ((s.e_delay == 0 || link.chr_del_flg > 0) && s.chr_del_flg_chk && !s.chr_del_flg_set) {
    // The first effect in the count hides the model and later ones only add to the count. A show
    // still waiting for this actor is cancelled, or it would bring the model back mid-effect.
    if (link.chr_del_flg == 0 && scene && scene->exists(s.kp_act_obj)) {
      std::erase_if(shows, [&](const PendingShow& p) { return p.obj == s.kp_act_obj; });
      scene->set_layer(s.kp_act_obj, kSceneHiddenLayer);
      scene->set_queue(s.kp_act_obj, -1, kActorHideQueue);
    }
    s.chr_del_flg_set = true;
    link.chr_del_flg += 1;
  }
  if (s.e_delay != 0) {
    if (s.e_delay <= s.d_time + kEps) {
      for (ObjectId id : e.objs)
        if (Obj* o = obj(id)) play(*o);
      s.d_time = 0;
      s.e_delay = 0;
    }
    s.d_time += dt;
    return;
  }
  if (!ps) return;
  if (ps->time != s.now_time) {
    s.now_time = ps->time;
    s.non_mov_time_cnt = 0;
  } else if (s.non_mov_time_cnt < 255) {
    ++s.non_mov_time_cnt;
  }
  // The first stage of ending: the hide count is given back and the function returns, so from here
  // the effect is killed in the next step at the earliest. A root whose clock stands still for 75
  // steps is treated as over even with particles left, 2.5 s at steps of 1/30 s.
  if (!s.stop_flg2 && (!ps->playing() || s.non_mov_time_cnt >= 75)) {
    if (s.chr_del_flg_chk && link.chr_del_flg > 0) {
      link.chr_del_flg -= 1;
      // Only the effect that brings the count to 0 queues the show, so overlapping effects keep
      // the actor hidden until the last one lets go.
      if (link.chr_del_flg == 0 && scene && scene->exists(s.kp_act_obj)) {
        // Shown again once one more presented frame has gone by with the
        // actor hidden, so that the effect's last picture never shows both.
        shows.push_back({s.kp_act_obj, false});
        s.kp_act_obj = 0;
      }
      s.chr_del_flg_chk = false;
    }
    s.stop_flg2 = true;
    return;
  }
  if (ps->parts.empty() || s.non_mov_time_cnt >= 75) {
    release_shake();
    // Guarded so that the count of requests cannot fall below 0.
    if (e.counts_live && link.req_efe_idx > 0) link.req_efe_idx -= 1;
    kill(e);
    link.res_unload_req_flg = true;
  }
}

// The one place where objects and effects leave the maps. References to them must not be used
// across a call.
void Particles::Impl::sweep() {
  for (auto it = effects.begin(); it != effects.end();) {
    Effect& e = it->second;
    // An effect whose root the game took out of the scene goes with it.
    if (e.dead || (scene && !scene->exists(e.root))) {
      // Backwards, so that the next start of the same template takes back
      // each object's own storage, already grown to its size.
      for (auto id = e.objs.rbegin(); id != e.objs.rend(); ++id) drop_obj(*id);
      if (scene && scene->exists(e.root)) scene->destroy(e.root);
      // Taken before the node is extracted, as the iterator cannot be advanced from its old place
      // afterwards.
      const auto next = std::next(it);
      spare_effects.push_back(effects.extract(it));
      it = next;
      continue;
    }
    // Objects ended on their own take their trees with them.
    for (ObjectId id : e.objs) {
      Obj* o = obj(id);
      if (!o || !o->dead) continue;
      if (scene) scene->destroy(id);
    }
    // A second pass, because destroying one object removes its descendants from the scene too, and
    // those may stand anywhere in the list without being marked dead.
    std::erase_if(e.objs, [&](ObjectId id) {
      const bool gone = !obj(id) || obj(id)->dead || (scene && !scene->exists(id));
      if (gone) drop_obj(id);
      return gone;
    });
    ++it;
  }
}

// One fixed step. All effects start up first; then behaviours and sounds run, then all emitters
// advance, so that particles are born at positions already moved in this step. The link is updated
// next and sweep() comes last, when nothing walks the maps any more.
void Particles::step(EffectLink& link) {
  Impl& m = *impl_;
  const float dt = kEffectStepSeconds;
  m.sounds.clear();
  for (auto it = m.shows.begin(); it != m.shows.end();) {
    if (!it->presented) {
      ++it;
      continue;
    }
    // If an effect hides an actor again by now, the request is dropped; whichever effect ends the
    // count later queues a show for its own actor.
    if (link.chr_del_flg == 0) m.show_actor(it->obj, link);
    it = m.shows.erase(it);
  }
  for (auto& [root, e] : m.effects)
    if (!e.started) m.startup(e, link);
  for (auto& [root, e] : m.effects) {
    if (e.dead) continue;
    for (ObjectId id : e.objs) {
      Obj* o = m.obj(id);
      // Checked in every step, so these objects follow when the link's layer changes.
      if (o && o->b.star && m.scene && m.scene->layer(id) != link.end_cam_layer)
        m.scene->set_layer(id, link.end_cam_layer);
    }
    m.frame(e, dt);
    m.sound_step(e, dt);
  }
  for (auto& [root, e] : m.effects) {
    if (e.dead) continue;
    for (ObjectId id : e.objs)
      if (Obj* o = m.obj(id); o && !o->dead) m.advance(*o, e.rng, dt);
  }
  for (auto& [root, e] : m.effects) m.after_frame(e, link, dt);
  if (m.release_asked) link.res_unload_req_flg = true;
  m.release_asked = false;
  m.sweep();
  if (link.presented)
    for (PendingShow& p : m.shows) p.presented = true;
}

// ------------------------------------------------------------ queries

uint64_t Particles::started() const {
  return impl_->starts;
}

size_t Particles::effect_count() const {
  return impl_->effects.size();
}

bool Particles::is_effect_object(ObjectId o) const {
  return impl_->obj(o) != nullptr;
}

// Searches the roots of all effects before any inner object, so an effect is preferred to a part
// of an earlier one with the same name. 0 when nothing matches.
ObjectId Particles::find(std::string_view name) const {
  for (const auto& [root, e] : impl_->effects)
    if (const Obj* o = impl_->obj(root); o && o->name == name) return root;
  for (const auto& [root, e] : impl_->effects)
    for (ObjectId id : e.objs)
      if (const Obj* o = impl_->obj(id); o && o->name == name) return id;
  return 0;
}

// A view of the stored text, not a copy: it must not be kept across a rename or the end of the
// object.
std::string_view Particles::name(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? std::string_view(ob->name) : std::string_view();
}

// Takes effect at once, unlike an effect that ends during a step: the ids no longer resolve on
// return. Destroying an inner object takes its descendants along and leaves the rest running.
void Particles::destroy(ObjectId o) {
  Effect* e = impl_->effect_of(o);
  if (!e) return;
  if (o == e->root)
    impl_->kill(*e);
  else
    impl_->obj(o)->dead = true;
  impl_->sweep();
}

// Puts every emitter in its finished state but removes nothing. The following steps then end the
// effect by their usual rules, so a hidden actor and a camera shake are given back on the way.
bool Particles::finish(ObjectId o) {
  Impl& m = *impl_;
  Effect* e = m.effect_of(o);
  if (!e || e->dead) return false;
  for (ObjectId id : e->objs) {
    Obj* ob = m.obj(id);
    if (!ob) continue;
    ob->parts.clear();
    // An emitter that never ran must count as having run, or a later play() would not see it as
    // over.
    ob->played = true;
    ob->paused = false;
    ob->burst_done = true;
    ob->looping = false;
    ob->time = std::max(ob->time, ob->em.duration);
    if (ob->b.se_wait) ob->b.se_wait->pro_wait = kSeWaitIdle;
  }
  e->pending.clear();
  if (e->s2) e->s2->e_delay = 0;  // a held-back effect is not started any more
  return true;
}

// Waiting shows are dropped too, so no actor is touched afterwards. Templates, textures and spare
// storage stay for the next start.
void Particles::clear() {
  for (auto& [root, e] : impl_->effects) impl_->kill(e);
  impl_->sweep();
  impl_->shows.clear();
}

void Particles::play(ObjectId o) {
  if (Obj* ob = impl_->obj(o)) impl_->play(*ob);
}
void Particles::pause(ObjectId o) {
  if (Obj* ob = impl_->obj(o)) ob->paused = true;
}
bool Particles::is_playing(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob && ob->playing();
}
float Particles::playback_time(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? ob->time : 0;
}
int Particles::live_count(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? static_cast<int>(ob->parts.size()) : 0;
}
void Particles::set_speed(ObjectId o, float s) {
  // A NaN or infinite speed would spoil the clock and every particle position for good, so it is
  // ignored. A negative one is stored, but advance() treats it as 0.
  if (Obj* ob = impl_->obj(o); ob && std::isfinite(s)) {
    ob->speed = s;
    ob->parts.reserve(peak_particles(ob->em, s));
  }
}
float Particles::speed(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? ob->speed : 0;
}
// Reaches only particles emitted from now on, as each keeps the size it was born with. A new start
// colour, by contrast, shows on living particles at the next quads().
void Particles::set_start_size(ObjectId o, float s) {
  if (Obj* ob = impl_->obj(o); ob && std::isfinite(s)) ob->em.start_size = s;
}
float Particles::start_size(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? ob->em.start_size : 0;
}
void Particles::set_start_colour(ObjectId o, Rgba c) {
  if (Obj* ob = impl_->obj(o)) ob->em.start_colour = c;
}
Rgba Particles::start_colour(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob ? ob->em.start_colour : Rgba{};
}
// Points at the live state, which later steps change and the object's end makes stale. Null also
// for an object without a material.
const MaterialState* Particles::material(ObjectId o) const {
  const Obj* ob = impl_->obj(o);
  return ob && ob->has_material ? &ob->mat : nullptr;
}
// Gives direct write access to the instance's own copy; setting a SeWait's `pro_wait` through it
// arms its sounds in the next step.
EffectBehaviours* Particles::behaviours(ObjectId o) {
  Obj* ob = impl_->obj(o);
  return ob ? &ob->b : nullptr;
}
void Particles::set_volume(ObjectId o, float v) {
  if (Obj* ob = impl_->obj(o)) {
    ob->volume = v;
    ob->volume_set = true;
  }
}
// Holds the sounds of the latest step only; the next step() clears the list under the span.
std::span<const EffectSound> Particles::sounds() const {
  return impl_->sounds;
}

// Rebuilds the list at every call, ordered by object id and then by age of emission. The span from
// an earlier call is no longer good after this.
std::span<const ParticleQuad> Particles::quads() {
  Impl& m = *impl_;
  m.quads.clear();
  for (const auto& [id, o] : m.objs) {
    if (o.parts.empty()) continue;
    const int layer = m.scene ? m.scene->layer(id) : 0;
    if (layer == kSceneHiddenLayer) continue;
    for (const Particle& p : o.parts) {
      const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
      ParticleQuad q;
      q.position = p.pos;
      // `end_size` is a factor on the birth size, not a size: a particle of 2 with a factor of 0.5
      // is 1.5 at half its life.
      q.size = p.size * (1.0f + (o.em.end_size - 1.0f) * t);
      const Rgba& a = o.em.start_colour;
      const Rgba& b = o.mat.colour;
      // Emitter and material colours multiply. With fading on, the alpha falls in a straight line,
      // to 0.75 of its value after a quarter of the life.
      q.colour = {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * (o.em.fade ? 1.0f - t : 1.0f)};
      q.texture = o.mat.texture;
      q.uv_offset[0] = o.mat.uv_offset[0];
      q.uv_offset[1] = o.mat.uv_offset[1];
      q.uv_scale[0] = o.mat.uv_scale[0];
      q.uv_scale[1] = o.mat.uv_scale[1];
      q.layer = layer;
      q.object = id;
      m.quads.push_back(q);
    }
  }
  return m.quads;
}

}  // namespace game::platform
