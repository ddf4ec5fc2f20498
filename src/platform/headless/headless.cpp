/*
 * Keeps what a game asks for in graphics, glyphs and sound as plain records instead of drawing or
 * playing it. Textures, materials, cameras, meshes and clips sit in vectors that only grow, and an
 * id is the position plus one, so an id once given keeps naming the same record. Setters only
 * change stored state. present() then reads that state, with the attached scene's draw list and
 * particle quads, and rebuilds the lists of what was shown. Audio calls append to a log in call
 * order. The platform constructor attaches scene and particles to the renderer, and the destructor
 * detaches them.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <utility>

namespace game::platform {

// Signature, then the length and type of the IHDR chunk, then both sizes with the highest byte
// first, 24 bytes in all. A width of 960 becomes 00 00 03 C0.
std::vector<uint8_t> png_header_bytes(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  }
  return b;
}

namespace {
// Keeps the caller's object if there is one and makes a D only for a null pointer. D must convert
// to T.
template <class T, class D>
std::unique_ptr<T> or_default(std::unique_ptr<T> p) {
  if (!p) return std::make_unique<D>();
  return p;
}

// The record of id `id` in `list`, nullptr when there is none.
template <class V>
auto* find(V& list, int32_t id) {
  // The test for id >= 1 comes before the cast, since a negative id would turn into a huge size_t.
  // With three records, id 3 gives index 2, while 0 and 4 give nullptr. The pointer goes stale
  // once the list grows.
  return id >= 1 && static_cast<size_t>(id) <= list.size() ? &list[static_cast<size_t>(id) - 1] : nullptr;
}

template <class T>
void assign(std::vector<T>& to, std::span<const T> from) {
  to.assign(from.begin(), from.end());  // keeps the capacity it has
}

// The range is tested first because shifting a 32-bit mask by a negative count or by 32 is
// undefined. A mask of 5 shows layers 0 and 2.
bool sees_layer(uint32_t cull_mask, int layer) {
  return layer >= 0 && layer < 32 && ((cull_mask >> layer) & 1u) != 0;
}
}  // namespace

// -------------------------------------------------------------- renderer

TextureId HeadlessRenderer::create_texture(std::span<const uint8_t> png, bool bilinear) {
  int w = 0, h = 0;
  // Only the size is taken from the PNG, so these textures hold no texels. A failure returns 0 and
  // uses up no id.
  if (!png_size(png, w, h)) return 0;
  TextureRec rec;
  rec.w = w;
  rec.h = h;
  rec.bilinear = bilinear;
  rec.alive = true;
  textures_.push_back(std::move(rec));
  return static_cast<TextureId>(textures_.size());
}

TextureId HeadlessRenderer::create_texture_rgba(int w, int h, bool bilinear) {
  if (w <= 0 || h <= 0) return 0;
  TextureRec rec;
  rec.w = w;
  rec.h = h;
  rec.bilinear = bilinear;
  rec.alive = true;
  rec.rgba_texture = true;
  // The texels start as zeros. Each factor is widened before multiplying, so a large size does not
  // overflow int.
  rec.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  textures_.push_back(std::move(rec));
  return static_cast<TextureId>(textures_.size());
}

// Copies a tightly packed block row by row into the texture. A bad rectangle or too little data
// rejects the whole update, leaving both texels and the update count as they were.
void HeadlessRenderer::update_texture(TextureId t, int x, int y, int w, int h,
                                      std::span<const uint8_t> rgba) {
  TextureRec* rec = find(textures_, t);
  if (!rec || !rec->alive || !rec->rgba_texture) return;
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > rec->w || y + h > rec->h) return;
  const size_t row = static_cast<size_t>(w) * 4;
  if (rgba.size() < row * static_cast<size_t>(h)) return;
  for (int r = 0; r < h; ++r) {
    // In a texture 4 wide, the first row of a block at x 1, y 2 lands at byte (2 * 4 + 1) * 4 =
    // 36.
    std::copy_n(
        rgba.begin() + static_cast<ptrdiff_t>(row * static_cast<size_t>(r)), row,
        rec->rgba.begin() +
            static_cast<ptrdiff_t>(
                (static_cast<size_t>(y + r) * static_cast<size_t>(rec->w) + static_cast<size_t>(x)) * 4));
  }
  ++rec->updates;
}

// The record stays in the list, marked dead, because erasing it would shift the ids of all later
// textures. Destroying it twice does no harm.
void HeadlessRenderer::destroy_texture(TextureId t) {
  if (auto* rec = find(textures_, t)) {
    rec->alive = false;
    // Gives the texels back (assigning {} would keep their capacity).
    std::vector<uint8_t>().swap(rec->rgba);
  }
}

bool HeadlessRenderer::texture_size(TextureId t, int& w, int& h) const {
  const TextureRec* rec = texture(t);
  if (!rec || !rec->alive) return false;
  w = rec->w;
  h = rec->h;
  return true;
}

// Each success adds a new material, even for a shader name used before. An unknown name returns 0
// and adds nothing.
MaterialId HeadlessRenderer::create_material(std::string_view shader) {
  ShaderKind kind;
  if (!parse_shader_name(shader, kind)) return 0;
  materials_.push_back({std::string(shader), kind, 0});
  return static_cast<MaterialId>(materials_.size());
}

// The texture id is stored unchecked, so it may name a destroyed texture or none.
void HeadlessRenderer::set_material_texture(MaterialId m, TextureId t) {
  if (auto* rec = find(materials_, m)) rec->texture = t;
}

// A new camera is enabled but not active, so present() skips it until set_camera_active turns it
// on.
CameraId HeadlessRenderer::create_camera() {
  cameras_.emplace_back();
  return static_cast<CameraId>(cameras_.size());
}

// Only the flag decides which of the two stored cameras counts; the scene camera set earlier stays
// in the record but is ignored.
void HeadlessRenderer::set_camera(CameraId c, const OrthoCamera& cam) {
  if (auto* rec = find(cameras_, c)) {
    rec->cam = cam;
    rec->scene = false;
  }
}

void HeadlessRenderer::set_scene_camera(CameraId c, const SceneCamera& cam) {
  if (auto* rec = find(cameras_, c)) {
    rec->scene_cam = cam;
    rec->scene = true;
  }
}

void HeadlessRenderer::set_camera_enabled(CameraId c, bool on) {
  if (auto* rec = find(cameras_, c)) rec->enabled = on;
}

void HeadlessRenderer::set_camera_active(CameraId c, bool on) {
  if (auto* rec = find(cameras_, c)) rec->active = on;
}

MeshId HeadlessRenderer::create_mesh() {
  meshes_.emplace_back();
  return static_cast<MeshId>(meshes_.size());
}

// Replaces all three lists with copies, so the caller's arrays need not outlive the call.
void HeadlessRenderer::set_mesh(MeshId m, const MeshData& data) {
  MeshRec* rec = find(meshes_, m);
  if (!rec) return;
  assign(rec->vertices, data.vertices);
  assign(rec->indices, data.indices);
  assign(rec->submeshes, data.submeshes);
}

void HeadlessRenderer::set_mesh_layer(MeshId m, int layer) {
  if (auto* rec = find(meshes_, m)) rec->layer = layer;
}

void HeadlessRenderer::set_mesh_active(MeshId m, bool on) {
  if (auto* rec = find(meshes_, m)) rec->active = on;
}

// Sorts the cameras that are enabled and active, then lets each one pick meshes, scene objects and
// particles by its layer mask.
void HeadlessRenderer::present() {
  // Cameras by depth, the earlier made first among equals; an insertion sort
  // is stable and needs no memory of its own.
  auto depth = [](const CameraRec& c) { return c.scene ? c.scene_cam.depth : c.cam.depth; };
  bool scene_shown = false;
  camera_order_.clear();
  for (size_t i = 0; i < cameras_.size(); ++i) {
    const CameraRec& c = cameras_[i];
    if (!c.enabled || !c.active) continue;
    scene_shown = scene_shown || c.scene;
    camera_order_.push_back(static_cast<int>(i));
    // The strict comparison leaves equal depths in creation order: depths 2, 1, 2 give the camera
    // indices 1, 0, 2.
    for (size_t j = camera_order_.size() - 1;
         j > 0 && depth(cameras_[static_cast<size_t>(camera_order_[j - 1])]) > depth(c); --j) {
      std::swap(camera_order_[j - 1], camera_order_[j]);
    }
  }
  draws_.clear();
  // The views keep their lists from frame to frame, so that recording a
  // battle allocates nothing once warm; the scene's list is made only when
  // a camera shows it.
  scene_view_count_ = 0;
  display_particle_count_ = 0;
  std::span<const SceneDraw> scene_list;
  if (scene_ && scene_shown) scene_list = scene_->draw_list();
  std::span<const ParticleQuad> quads;
  if (particles_) quads = particles_->quads();
  for (int ci : camera_order_) {
    const CameraRec& rec = cameras_[static_cast<size_t>(ci)];
    const uint32_t mask = rec.scene ? rec.scene_cam.cull_mask : rec.cam.cull_mask;
    for (size_t mi = 0; mi < meshes_.size(); ++mi) {
      const MeshRec& m = meshes_[mi];
      if (m.active && sees_layer(mask, m.layer)) {
        // Indices become ids again by adding one.
        draws_.push_back({static_cast<CameraId>(ci + 1), static_cast<MeshId>(mi + 1)});
      }
    }
    if (!rec.scene) {
      // Looks for a visible particle before taking a slot, so a display camera without any leaves
      // no empty entry.
      bool seen = false;
      for (const ParticleQuad& q : quads) seen = seen || sees_layer(mask, q.layer);
      if (!seen) continue;
      // Adds a slot only when this frame needs more than any before it. Slots past the count still
      // hold old data, which the accessors leave out.
      if (display_particle_count_ == display_particles_.size()) display_particles_.emplace_back();
      DisplayParticles& dp = display_particles_[display_particle_count_++];
      dp.camera = static_cast<CameraId>(ci + 1);
      dp.cam = rec.cam;
      dp.particles.clear();
      for (const ParticleQuad& q : quads)
        if (sees_layer(mask, q.layer)) dp.particles.push_back(q);
      continue;
    }
    if (scene_view_count_ == scene_views_.size()) scene_views_.emplace_back();
    SceneView& view = scene_views_[scene_view_count_++];
    view.camera = static_cast<CameraId>(ci + 1);
    view.cam = rec.scene_cam;
    // The slot may hold an earlier frame's draws; clear() drops them but keeps the memory.
    view.draws.clear();
    for (const SceneDraw& d : scene_list) {
      if (!sees_layer(mask, d.layer)) continue;
      SceneObjectDraw& o = view.draws.emplace_back();
      o.object = d.object;
      o.layer = d.layer;
      o.queue = d.queue;
      o.texture = d.texture;
      o.colour = d.colour;
      o.uv_offset[0] = d.uv_offset[0];
      o.uv_offset[1] = d.uv_offset[1];
      o.uv_scale[0] = d.uv_scale[0];
      o.uv_scale[1] = d.uv_scale[1];
      o.mirrored = d.mirrored;
      o.position = {d.world[12], d.world[13], d.world[14]};
    }
    view.particles.clear();
    for (const ParticleQuad& q : quads)
      if (sees_layer(mask, q.layer)) view.particles.push_back(q);
  }
  ++frames_shown;
}

const HeadlessRenderer::TextureRec* HeadlessRenderer::texture(TextureId t) const {
  return find(textures_, t);
}
const HeadlessRenderer::MaterialRec* HeadlessRenderer::material(MaterialId m) const {
  return find(materials_, m);
}
const HeadlessRenderer::CameraRec* HeadlessRenderer::camera(CameraId c) const {
  return find(cameras_, c);
}
const HeadlessRenderer::MeshRec* HeadlessRenderer::mesh(MeshId m) const {
  return find(meshes_, m);
}

// ------------------------------------------------------------------ font

bool BoxGlyphs::render(char32_t ch, GlyphBitmap& out) {
  // Refuses the control ranges below U+0020 and from U+007F to U+009F, leaving out untouched.
  if (ch < 0x20 || (ch >= 0x7f && ch < 0xa0)) return false;
  const bool narrow = ch < 0x1100;
  out = {};
  out.left = 2;
  out.top = narrow ? 36 : 40;
  out.advance = narrow ? 24.0f : ch == 0x3000 ? 40.0f : 48.0f;
  // Both spaces keep the width and rows of the reset bitmap and differ from other glyphs only here
  // and in the advance.
  if (ch != 0x20 && ch != 0x3000) {
    out.width = narrow ? 20 : 44;
    out.rows = narrow ? 36 : 44;
  }
  // Full coverage in every pixel: 20 * 36 = 720 bytes for a narrow box, 44 * 44 = 1936 for a wide
  // one.
  coverage_.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows), 255);
  out.coverage = coverage_;
  return true;
}

// ----------------------------------------------------------------- audio

ClipId HeadlessAudio::load_clip(std::string_view name, bool music) {
  // The read fills buf_ before the check looks at it. If either fails, no id is used and nothing
  // is logged.
  if (!resources_.read_all(ResKind::Sound, name, buf_) || !sound_bytes_ok(buf_)) return 0;
  clips_.push_back({std::string(name), music, true, buf_.size()});
  const auto id = static_cast<ClipId>(clips_.size());
  log.push_back({Op::Load, id, std::string(name), 0, false});
  return id;
}

// Unloading the current music empties the music source without logging a StopMusic. The record
// keeps its name for later lookups.
void HeadlessAudio::unload_clip(ClipId c) {
  ClipRec* r = find(clips_, c);
  if (!r || !r->alive) return;
  if (music_ == c) music_ = 0;
  r->alive = false;
  log.push_back({Op::Unload, c, r->name, 0, false});
}

// A dead or unknown clip leaves the current music playing and the log unchanged. A valid one
// replaces the current music with no StopMusic entry.
void HeadlessAudio::play_music(ClipId c, bool loop) {
  const ClipRec* r = find(clips_, c);
  if (!r || !r->alive) return;
  music_ = c;
  log.push_back({Op::PlayMusic, c, r->name, 0, loop});
}

void HeadlessAudio::stop_music() {
  // Logged before music_ is cleared, so that the entry can name the clip. With no music it still
  // logs, with clip 0 and an empty name.
  log.push_back({Op::StopMusic, music_, music_name(), 0, false});
  music_ = 0;
}

void HeadlessAudio::set_music_volume(float v) {
  music_volume = v;
  log.push_back({Op::MusicVolume, 0, {}, v, false});
}

void HeadlessAudio::play_effect(ClipId c) {
  const ClipRec* r = find(clips_, c);
  if (!r || !r->alive) return;
  // Counts plays, not clips: the same clip played twice adds two, and only stop_effects() brings
  // the number down.
  ++effects_sounding;
  log.push_back({Op::PlayEffect, c, r->name, 0, false});
}

void HeadlessAudio::stop_effects() {
  effects_sounding = 0;
  log.push_back({Op::StopEffects, 0, {}, 0, false});
}

void HeadlessAudio::set_effect_volume(float v) {
  effect_volume = v;
  log.push_back({Op::EffectVolume, 0, {}, v, false});
}

const HeadlessAudio::ClipRec* HeadlessAudio::clip(ClipId c) const {
  return find(clips_, c);
}

int HeadlessAudio::live_clips() const {
  return static_cast<int>(
      std::count_if(clips_.begin(), clips_.end(), [](const ClipRec& r) { return r.alive; }));
}

std::string HeadlessAudio::music_name() const {
  const ClipRec* r = find(clips_, music_);
  return r ? r->name : std::string();
}

// -------------------------------------------------------------- platform

HeadlessPlatform::HeadlessPlatform(HeadlessOptions opt)
    : resources_(or_default<Resources, MemoryResources>(std::move(opt.resources))),
      font_(or_default<Font, BoxFont>(std::move(opt.font))),
      scene_(&renderer),
      particles_(&scene_, resources_.get(), &renderer),
      storage_(or_default<Storage, MemoryStorage>(std::move(opt.storage))),
      view_{clock, *resources_, renderer,  *font_, scene_, particles_,
            audio, input,       *storage_, bridge, system} {
  renderer.resize(opt.width, opt.height);
  system.lang = opt.language;
  bridge.version = opt.version_code;
  bridge.folder = storage_->folder();
  // The renderer keeps bare pointers to these two members, which is why the destructor has to take
  // them back.
  renderer.set_scene(&scene_);
  renderer.set_particles(&particles_);
}

// Members die in reverse order of declaration, so the scene and particles go before the renderer.
// Detaching first keeps it from holding pointers to dead objects.
HeadlessPlatform::~HeadlessPlatform() {
  renderer.set_particles(nullptr);
  renderer.set_scene(nullptr);
}

}  // namespace game::platform
