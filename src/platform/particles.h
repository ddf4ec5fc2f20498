// Particle effects: templates by resource name, running instances as object
// trees in the 3D scene, and the small behaviours that ride on effect
// objects (the battle's main effect behaviour star2, star, star3, the cell
// animations, moves, delayed sounds, spins, look-at and followers).
//
// Written once for both machines.  Every object of an instance is a scene
// object (transforms, layers and parenting are the scene's) and carries one
// emitter.  The window's renderer draws the live particles as camera-facing
// textured quads; the headless renderer records the same quads.
//
// Time: step() advances everything by one game step, 1/30 s, and the host
// calls it once per game step whether the step is presented or not.  Nothing
// here reads the wall clock.  Randomness: each start seeds the instance's own
// generator from the simulator's seed and the number of starts so far; the
// game's own random stream is never drawn from.
//
// The game's fields that the behaviours read and write (live-effect count,
// the actor-hiding count, camera shake and flashes, camera layers) travel in
// an EffectLink that the game hands to start() and step().
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene3d.h"

namespace game::platform {

struct Resources;
struct Renderer;

inline constexpr float kEffectStepSeconds = 1.0f / 30.0f;

// What a template may hold; a template beyond any of these is refused whole.
inline constexpr size_t kEffectMaxBytes = 256u << 10;
inline constexpr int kEffectMaxObjects = 64;
inline constexpr int kEffectMaxDepth = 8;
inline constexpr int kEmitterMaxParticles = 1000;
// Duration and lifetime; and how long the looping emitters of a held
// template emit when it is started unheld.
inline constexpr float kEmitterMaxSeconds = 60.0f;

// ------------------------------------------------------- behaviour fields

struct EfeMeshAnime {
  bool onceFlg = false;
  bool offsetAnimeYFlg = false;
  float offsetSpd = 1;
  float animeSpeed = 30;
  int32_t uvX = 0, uvY = 0;
  float delay = 0;
  float initOffset[2] = {0, 0};
  float delayBck = 0, timer = 0;  // kept by the behaviour
};

struct PataAni {
  int32_t all_koma = 1, yoko_koma = 1, tate_koma = 1;
  float change_koma = 0;
  int32_t loop_type = 0;
  float time2 = 0;
  std::vector<ObjectId> ren;  // objects whose materials are animated
  int32_t r_len = 0;
  int32_t fast_updat_flg = 0;
};

// Move and Move2 (second = true) share their fields.
struct MoveBehaviour {
  bool second = false;
  float wait = 0, moveTime = 2, time2 = 0, plyspd = 1;
  int32_t drainFlg = 0, worldFlg = 0, bothTagflg = 0;
  V3 trigger, target;
};

struct SeWait {
  std::vector<float> wait;
  float pro_wait = 99;  // 99: nothing armed
  float plyspd = 1;
};

struct EfeParticleAction {
  V3 setRot;
  bool randomFlg = false, rotOffFlg = false, moveRndFlg = false;
  V3 spdVec3;
  bool moveOnFlg = false;
  float speed = 5;
};

struct LookAt {
  V3 trigger;
  float fast_angle = 0;
};

struct ObjStalker {
  std::string tag_name;  // template: the object of the same effect to follow
  ObjectId tag_obj = 0;  // instance: resolved from tag_name, or set by the game
};

// The behaviours an object carries, at most one of each kind.
struct EffectBehaviours {
  bool star = false, star2 = false, star3 = false;
  std::optional<EfeMeshAnime> mesh_anime;
  std::optional<PataAni> pata_ani;
  std::optional<MoveBehaviour> move;
  std::optional<SeWait> se_wait;
  std::optional<EfeParticleAction> particle_action;
  std::optional<LookAt> look_at;
  std::optional<ObjStalker> stalker;
};

// ------------------------------------------------------------ templates

struct EmitterDef {
  float duration = 1;  // seconds of emission
  float rate = 0;      // particles per second while emitting
  int32_t burst = 0;   // particles at the start of emission
  float lifetime = 1;  // seconds a particle lives
  float speed = 0;     // start speed, units per second
  float spread = 0;    // half angle in degrees of the cone about the object's up (180: all round)
  float start_size = 1;
  float end_size = 1;  // factor on the start size at the end of a particle's life
  Rgba start_colour;
  bool fade = false;  // alpha falls to 0 over a particle's life
  float gravity = 0;  // units per second squared, downwards
  int32_t max_particles = 100;
  bool play_on_awake = true;
  bool loop = false;  // starts its emission again whenever its duration runs out (held templates only)
};

struct MaterialDef {
  std::string name;     // compared by the battle (actor-hiding names)
  std::string texture;  // image resource name, "" for none
  Rgba colour;
};

struct SoundCueDef {
  std::string name;  // sound resource name
  float volume = 1;
  float delay = 0;  // seconds after the effect's start-up (when no SeWait governs it)
};

struct EffectObjectDef {
  std::string name;
  int parent = -1;  // index in EffectTemplate::objects; the root (index 0) has none
  std::vector<int> children;
  V3 position;
  Rot rotation;
  V3 scale{1, 1, 1};
  bool has_emitter = false;
  EmitterDef emitter;
  bool has_material = false;
  MaterialDef material;
  std::optional<SoundCueDef> sound;
  EffectBehaviours behaviours;
};

// A tree of objects, the root first, every object after its parent, in the
// depth-first order of the text.
struct EffectTemplate {
  std::vector<EffectObjectDef> objects;
  // A mark that lasts as long as its owner: the game keeps the effect it
  // starts and ends it itself.  Only a held template may loop, and its
  // loops run on only when the game starts it held (EffectLink::held).
  bool held = false;
};

// Reads our effect template text (see particles_read.cpp for the format).
// False, with `out` empty and `error` saying why, for text that is not a
// template, that could run for ever (a looping emitter in a template that
// is not held, an object without an emitter) or that has a zero cell count.
bool read_effect_template(std::string_view text, EffectTemplate& out, std::string& error);
// The same checks on a template made in memory.
bool effect_template_ok(const EffectTemplate& t, std::string& why);

// -------------------------------------------------------- game's fields

// The game's fields that effects read and write.  The game copies its own
// values in before start() and step() and takes the written ones back.
struct EffectLink {
  // Read by start() for the effect being created.
  float req_efe_delay = 0;
  float req_efe_speed = 1;
  float req_efe_size = 1;
  ObjectId now_act_ply_obj = 0;
  // A main effect started with this clear never lowers req_efe_idx: the
  // count is the game's effect slots', and effects started without a slot
  // are not among them.
  bool counts_live = true;
  // The game keeps this effect's root and ends it (destroy() or finish()):
  // only so started do the looping emitters of a held template loop for as
  // long as it runs.  Started without it they stop after kEmitterMaxSeconds
  // of emission, and the effect ends by itself as any other.
  bool held = false;
  // Read by step().
  int32_t cam_layer = 1;
  int32_t end_cam_layer = 1;
  bool presented = true;  // this step's picture is shown
  // Read and written by step().
  int32_t g3d_req_cnt = 0;
  int32_t req_efe_idx = 0;  // lowered (not below 0) when a main effect removes itself
  int32_t chr_del_flg = 0;
  bool cam_shake_flg = false;
  int32_t cam_shake_set_id = -1;
  int32_t cam_shake_time = 0;
  std::array<bool, 3> cam_flush_flg{};
  std::array<uint8_t, 3> cam_flush_num{}, cam_flush_tim{};
  std::array<Rgba, 3> cam_flush_col{};
  bool res_unload_req_flg = false;
};

// A sound that an effect starts in this step.
struct EffectSound {
  std::string name;
  float volume = 1;
};

// One live particle as the renderers draw it: a square of side `size`
// facing the camera, centred on `position`.
struct ParticleQuad {
  V3 position;
  float size = 1;
  Rgba colour;
  TextureId texture = 0;
  float uv_offset[2] = {0, 0};
  float uv_scale[2] = {1, 1};
  int layer = 0;
  ObjectId object = 0;
};

// ------------------------------------------------------------ simulator

class Particles {
 public:
  Particles(Scene3D* scene = nullptr, Resources* resources = nullptr, Renderer* renderer = nullptr);
  ~Particles();
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;
  void bind(Scene3D* scene, Resources* resources, Renderer* renderer);

  // The base of every start's seed; starts are counted from 0 again.
  void seed(uint32_t s);

  // The template of resource `name` (ResKind::Effect), read once and kept.
  // nullptr, with last_error() saying why, when missing or refused.
  const EffectTemplate* load(std::string_view name);
  // A template made in memory under `name` (replacing one of that name);
  // false when it would be refused.
  bool add(std::string name, EffectTemplate tpl);

  // A new instance of template `name`: its root object (in the scene, at
  // the origin, on layer 0), or 0 when the template is missing or refused
  // (last_error() says so; nothing is started).  A main effect (star2 on the
  // root) takes its own identity and the start delay, speed, size and actor
  // from `link`.  Behaviours start up in the next step().
  ObjectId start(std::string_view name, const EffectLink& link);
  const std::string& last_error() const { return error_; }

  // Places a freshly started main effect: see the battle's effect placement.
  void make_particle2(ObjectId par, V3 pos, V3 scale, float rot_y, float z_vec, float wait, V3 tag, V3 tag2,
                      std::string_view par_name, float vol, bool ren_efe_flg, const EffectLink& link);
  // The tap particle `name` at world (x, y, 100) on layer `end_cam_layer`.
  ObjectId make_particle(std::string_view name, float x, float y, int end_cam_layer);

  // One game step: start-ups, every-frame behaviours, the emitters, then the
  // after-frame behaviours; removed effects are destroyed at its end.
  void step(EffectLink& link);

  // Effects running (roots), effects started since the last seed(),
  // objects of effects, and by name.
  size_t effect_count() const;
  uint64_t started() const;
  bool is_effect_object(ObjectId o) const;
  // The first effect object named `name` (roots first, then their trees).
  ObjectId find(std::string_view name) const;
  std::string_view name(ObjectId o) const;
  // Ends an effect at once (its root or any of its objects).
  void destroy(ObjectId o);
  // Makes the effect of `o` end as it would by itself: its particles go and
  // its emitters stop at once, so that the next step() or two report its
  // end (the actor shown again, its shake released, the live count
  // lowered) and remove it.  False when `o` is no running effect.
  bool finish(ObjectId o);
  void clear();

  // The emitter of an effect object.
  void play(ObjectId o);
  void pause(ObjectId o);
  bool is_playing(ObjectId o) const;
  float playback_time(ObjectId o) const;  // seconds
  int live_count(ObjectId o) const;
  void set_speed(ObjectId o, float s);
  float speed(ObjectId o) const;
  void set_start_size(ObjectId o, float s);
  float start_size(ObjectId o) const;
  void set_start_colour(ObjectId o, Rgba c);
  Rgba start_colour(ObjectId o) const;

  // The object's material: name, texture, colour, uv offset and scale.
  const MaterialState* material(ObjectId o) const;
  // Its behaviours, to read or to set before they start up; nullptr for
  // no effect object.
  EffectBehaviours* behaviours(ObjectId o);
  // Its sound source volume.
  void set_volume(ObjectId o, float v);

  // Sounds due in the last step(), for the game's sound driver.
  std::span<const EffectSound> sounds() const;
  // The live particles of every object not on the hidden layer, rebuilt by
  // each call; the storage is reused.
  std::span<const ParticleQuad> quads();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace game::platform
