// The deterministic backend: no window and no sound.  The caller moves the
// clock, feeds touches and keys before each frame and reads back what the
// game asked of the machine.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/glyph_atlas.h"
#include "platform/input_frames.h"
#include "platform/platform.h"
#include "platform/stores.h"

namespace game::platform {

// The start of a PNG file of w x h pixels: as much as the headless renderer
// reads to make a texture of that size.
std::vector<uint8_t> png_header_bytes(uint32_t w, uint32_t h);

// A clock that stands still until it is moved; a sleep moves it at once.
class ManualClock final : public Clock {
 public:
  int64_t now_ms() override { return now_; }
  void sleep_ms(int64_t ms) override {
    if (ms > 0) {
      now_ += ms + oversleep_ms;
      slept_ms += ms;
      last_sleep_ms = ms;
    }
  }
  void advance(int64_t ms) { now_ += ms; }
  int64_t slept_ms = 0;       // asked for, in all
  int64_t last_sleep_ms = 0;  // the last sleep asked for
  int64_t oversleep_ms = 0;   // each sleep lasts this much longer than asked

 private:
  int64_t now_ = 0;
};

// Keeps every request of the game so tests can look at them: objects are
// held by id (from 1) and each present() notes which camera drew which mesh.
class HeadlessRenderer final : public Renderer {
 public:
  struct TextureRec {
    int w = 0, h = 0;
    bool bilinear = false;
    bool alive = false;
    // Textures made from RGBA: their texels in rows of increasing v, and how
    // many updates reached them.
    bool rgba_texture = false;
    std::vector<uint8_t> rgba;
    int updates = 0;
  };
  struct MaterialRec {
    std::string shader;
    ShaderKind kind;
    TextureId texture = 0;
  };
  struct CameraRec {
    OrthoCamera cam;
    bool enabled = true, active = false;
    bool scene = false;  // a camera of the 3D scene (set_scene_camera), until set_camera
    SceneCamera scene_cam;
  };
  struct MeshRec {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<SubMesh> submeshes;
    int layer = 0;
    bool active = false;
  };
  // One primitive of the 3D scene as a scene camera showed it: the fields of
  // the scene's draw list that tests look at, and the world position of the
  // object drawn (its world matrix's translation).
  struct SceneObjectDraw {
    ObjectId object = 0;
    int layer = 0;
    int queue = 0;
    TextureId texture = 0;
    Rgba colour;
    float uv_offset[2] = {0, 0};
    float uv_scale[2] = {1, 1};
    bool mirrored = false;
    V3 position;
  };
  // What one enabled, active scene camera showed at present(): the camera
  // as it was set and the scene's objects on its layers, in drawing order.
  struct SceneView {
    CameraId camera = 0;
    SceneCamera cam;
    std::vector<SceneObjectDraw> draws;
    std::vector<ParticleQuad> particles;  // the live particles on its layers
  };
  // The live particles a display camera showed on its layers (the tap
  // particle), with the camera as it was set.
  struct DisplayParticles {
    CameraId camera = 0;
    OrthoCamera cam;
    std::vector<ParticleQuad> particles;
  };
  // One mesh drawn by one camera.
  struct Draw {
    CameraId camera = 0;
    MeshId mesh = 0;
    bool operator==(const Draw&) const = default;
  };

  int width() const override { return width_; }
  int height() const override { return height_; }

  TextureId create_texture(std::span<const uint8_t> png, bool bilinear) override;
  TextureId create_texture_rgba(int w, int h, bool bilinear) override;
  void update_texture(TextureId t, int x, int y, int w, int h, std::span<const uint8_t> rgba) override;
  void destroy_texture(TextureId t) override;
  bool texture_size(TextureId t, int& w, int& h) const override;

  MaterialId create_material(std::string_view shader) override;
  void set_material_texture(MaterialId m, TextureId t) override;

  CameraId create_camera() override;
  void set_camera(CameraId c, const OrthoCamera& cam) override;
  void set_scene_camera(CameraId c, const SceneCamera& cam) override;
  void set_scene(Scene3D* scene) override { scene_ = scene; }
  void set_particles(Particles* particles) override { particles_ = particles; }
  void set_camera_enabled(CameraId c, bool on) override;
  void set_camera_active(CameraId c, bool on) override;

  MeshId create_mesh() override;
  void set_mesh(MeshId m, const MeshData& data) override;
  void set_mesh_layer(MeshId m, int layer) override;
  void set_mesh_active(MeshId m, bool on) override;

  void present() override;
  bool capture(std::vector<uint8_t>&, int&, int&) override { return false; }

  void resize(int w, int h) {
    width_ = w;
    height_ = h;
  }

  // The records by id; nullptr for an id never handed out.
  const TextureRec* texture(TextureId t) const;
  const MaterialRec* material(MaterialId m) const;
  const CameraRec* camera(CameraId c) const;
  const MeshRec* mesh(MeshId m) const;
  int texture_count() const { return static_cast<int>(textures_.size()); }
  int material_count() const { return static_cast<int>(materials_.size()); }
  int camera_count() const { return static_cast<int>(cameras_.size()); }
  int mesh_count() const { return static_cast<int>(meshes_.size()); }

  // What the last present() drew, in drawing order: the meshes of every
  // camera (a scene camera's meshes too), and apart from them the scene's
  // objects, one view per scene camera in the cameras' depth order.
  const std::vector<Draw>& last_draw_list() const { return draws_; }
  std::span<const SceneView> last_scene_views() const { return {scene_views_.data(), scene_view_count_}; }
  // The display cameras of the last present() that showed particles.
  std::span<const DisplayParticles> last_display_particles() const {
    return {display_particles_.data(), display_particle_count_};
  }

  int frames_shown = 0;

 private:
  int width_ = 960, height_ = 640;
  std::vector<TextureRec> textures_;
  std::vector<MaterialRec> materials_;
  std::vector<CameraRec> cameras_;
  std::vector<MeshRec> meshes_;
  std::vector<Draw> draws_;
  std::vector<int> camera_order_;  // reused by present()
  Scene3D* scene_ = nullptr;
  Particles* particles_ = nullptr;
  std::vector<SceneView> scene_views_;  // the first scene_view_count_ are the last present()'s
  size_t scene_view_count_ = 0;
  std::vector<DisplayParticles> display_particles_;  // the first display_particle_count_ are the last's
  size_t display_particle_count_ = 0;
};

// Plays nothing but keeps every request in `log`, and what the sources would
// hold now.  Clips load from the platform's resources: any bytes that start
// like a sound file make a clip.
class HeadlessAudio final : public Audio {
 public:
  enum class Op : uint8_t {
    Load,  // a clip was made (a failed load is not one)
    Unload,
    PlayMusic,
    StopMusic,
    MusicVolume,
    PlayEffect,
    StopEffects,
    EffectVolume
  };
  struct Request {
    Op op = Op::Load;
    ClipId clip = 0;
    std::string name;  // the clip's resource name
    float volume = 0;  // of the volume requests
    bool loop = false;
    bool operator==(const Request&) const = default;
  };
  struct ClipRec {
    std::string name;
    bool music = false;
    bool alive = false;
    size_t bytes = 0;
  };

  explicit HeadlessAudio(Resources& resources) : resources_(resources) {}

  bool available() const override { return false; }
  ClipId load_clip(std::string_view name, bool music) override;
  void unload_clip(ClipId c) override;
  void play_music(ClipId c, bool loop) override;
  void stop_music() override;
  bool music_playing() const override { return music_ != 0; }
  ClipId music_clip() const override { return music_; }
  void set_music_volume(float v) override;
  void play_effect(ClipId c) override;
  void stop_effects() override;
  void set_effect_volume(float v) override;

  // The record of a clip ever made, nullptr for an id never handed out.
  const ClipRec* clip(ClipId c) const;
  // Clips loaded now.
  int live_clips() const;
  // The resource name of the clip on the music source, "" none.
  std::string music_name() const;

  std::vector<Request> log;  // every request, oldest first
  float music_volume = 1, effect_volume = 1;
  int effects_sounding = 0;  // effects played since the last stop_effects()

 private:
  Resources& resources_;
  std::vector<ClipRec> clips_;
  ClipId music_ = 0;
  std::vector<uint8_t> buf_;
};

// Answers as a phone with no plug-ins would and remembers every request.
class HeadlessBridge final : public Bridge {
 public:
  std::string files_folder() override { return folder; }
  int version_code() override { return version; }
  bool open_url(std::string_view url) override {
    urls_opened.emplace_back(url);
    return true;
  }
  void inquiry_mail(std::string_view app_id) override { mails.emplace_back(app_id); }
  void consent_screen() override { ++consent_shown; }

  std::string folder;
  int version = 100;
  std::vector<std::string> urls_opened;
  std::vector<std::string> mails;
  int consent_shown = 0;
};

class HeadlessSystem final : public System {
 public:
  explicit HeadlessSystem(InputFrames& input) : input_(input) {}
  void pump(HostEvents& ev) override {
    ev = next;
    next = {};
    input_.next_frame();
  }
  std::string language() override { return lang; }

  HostEvents next;  // what the next pump reports
  std::string lang = "ja";

 private:
  InputFrames& input_;
};

// Glyphs as plain boxes, the same on every machine: narrow characters (below
// U+1100) a box of 20 x 36 pixels advancing 24, the others 44 x 44 advancing
// 48, the spaces U+0020 and U+3000 without ink, and no glyph for control
// characters.  The ideographic space advances only 40, so that a test sees
// which advance is used.  Any bytes load.
class BoxGlyphs final : public GlyphRasteriser {
 public:
  bool load(std::span<const uint8_t>) override { return true; }
  void unload() override {}
  bool render(char32_t ch, GlyphBitmap& out) override;

 private:
  std::vector<uint8_t> coverage_;
};

class BoxFont final : public AtlasFont {
 public:
  BoxFont() : AtlasFont(std::make_unique<BoxGlyphs>()) {}
};

struct HeadlessOptions {
  std::unique_ptr<Resources> resources;  // default: an empty memory store
  std::unique_ptr<Storage> storage;      // default: memory storage
  std::unique_ptr<Font> font;            // default: a BoxFont
  std::string language = "ja";
  int version_code = 100;
  int width = 960, height = 640;
};

// All headless facilities together.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(HeadlessOptions opt = {});
  ~HeadlessPlatform();
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
  Platform& platform() { return view_; }

  Resources& resources() { return *resources_; }
  Storage& storage() { return *storage_; }
  Font& font() { return *font_; }

 private:
  std::unique_ptr<Resources> resources_;  // first: the audio reads from it

 public:
  ManualClock clock;
  HeadlessRenderer renderer;
  InputFrames input;
  HeadlessAudio audio{*resources_};
  HeadlessBridge bridge;
  HeadlessSystem system{input};

 private:
  std::unique_ptr<Font> font_;
  Scene3D scene_;  // after the renderer, which makes its textures
  Particles particles_;
  std::unique_ptr<Storage> storage_;
  Platform view_;
};

}  // namespace game::platform
