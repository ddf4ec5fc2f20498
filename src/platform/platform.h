// The machine as the game sees it: one small interface per facility.
//
// The game reaches the clock, its packaged resources, the screen, sound, input,
// its private files and the phone's system only through these interfaces.
// Two backends implement them: headless/ (deterministic, for tests, tools and
// replays) and sdl/ (the real window, GPU, sound and game pads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/particles.h"
#include "platform/scene3d.h"

namespace game::platform {

// ---------------------------------------------------------------- clock

struct Clock {
  virtual ~Clock() = default;
  // Milliseconds of real time since start-up.
  virtual int64_t now_ms() = 0;
  // Sleeps the main thread (a manual clock simply moves on).
  virtual void sleep_ms(int64_t ms) = 0;
};

// ------------------------------------------------------------ resources

// What a packaged resource holds; each kind is looked up among its own files.
enum class ResKind : uint8_t { Data, Image, Sound, Font, Model, Effect };

// Read-only packaged resources by name.  A name is a relative path of
// '/'-separated parts; a name that could leave the resource store ("..",
// a leading '/', a backslash, an empty part) names nothing.
struct Resources {
  virtual ~Resources() = default;
  // Size in bytes of the resource, or -1 when there is none.
  virtual int64_t size(ResKind kind, std::string_view name) = 0;
  // Copies the whole resource into the front of `dest` when it fits and
  // returns its size; -1 when there is none, -2 when it is larger than
  // `dest` (then nothing of `dest` changes).
  virtual int64_t read(ResKind kind, std::string_view name, std::span<uint8_t> dest) = 0;

  // The whole resource into `out`; false (and `out` empty) when there is none.
  bool read_all(ResKind kind, std::string_view name, std::vector<uint8_t>& out);
};

// True when `name` stays inside the resource store (see Resources).
bool resource_name_ok(std::string_view name);

// ------------------------------------------------------------- renderer

// Handles of renderer objects; 0 is none.
using TextureId = int32_t;
using MaterialId = int32_t;
using CameraId = int32_t;
using MeshId = int32_t;

// One corner of a mesh: position (display units), texture coordinate
// (v counts from the bottom of the image) and colour (0 to 1).
struct MeshVertex {
  float x = 0, y = 0, z = 0;
  float u = 0, v = 0;
  float r = 0, g = 0, b = 0, a = 0;
};

// A run of a mesh's triangle list drawn with one material.
struct SubMesh {
  uint32_t first = 0;       // first entry in the mesh's index list
  uint32_t count = 0;       // number of indices (3 per triangle)
  MaterialId material = 0;  // 0: the run is not drawn
};

// A mesh as the renderer copies it in.
struct MeshData {
  std::span<const MeshVertex> vertices;
  std::span<const uint16_t> indices;
  std::span<const SubMesh> submeshes;
};

// An orthographic camera looking down the z axis onto the display, turned
// half a turn about x so that display y grows downwards.
struct OrthoCamera {
  // Viewport as fractions of the drawable area, from its bottom left.
  float view_x = 0, view_y = 0, view_w = 1, view_h = 1;
  float half_height = 320;     // half the visible height in display units
  float pos_x = 0, pos_y = 0;  // display point at the viewport's centre
  float pos_z = 2000;
  float near_plane = 0.3f, far_plane = 2001;
  int depth = 0;           // cameras draw in increasing depth
  uint32_t cull_mask = 0;  // bit n: meshes on layer n are seen
};

// A camera that shows the 3D scene on its layers, orthographic.  A world
// point p is seen at c = inverse(rotation) (p - position): c.x to the right
// and c.y up, in units of `half_height` (the height of the view is twice
// it, its width that times the viewport's aspect), c.z away from the
// camera, kept between the near and far planes.  So an unturned camera
// looks along +z with +x to the right: a left-handed view, in which the
// outward faces of a glTF model run clockwise on the screen.  The field of
// view is kept for the game to read; an orthographic view does not use it.
struct SceneCamera {
  float view_x = 0, view_y = 0, view_w = 1, view_h = 1;  // as OrthoCamera's
  float half_height = 3;
  float near_plane = 0.1f, far_plane = 1000;
  V3 position;
  Rot rotation;
  float field_of_view = 20;
  int depth = 0;
  uint32_t cull_mask = 0;  // bit n: layer n's meshes and scene objects are seen
};

// What the renderer asked of the GPU for one shown frame: draw calls (those
// of the particles also on their own), texture bindings, and the bytes sent
// up (vertices, indices, texels), counted from the end of the frame before
// to the end of this one, so that what the step set up is counted too.
struct FrameCounts {
  int64_t draw_calls = 0;
  int64_t particle_draw_calls = 0;
  int64_t texture_binds = 0;
  int64_t bytes_uploaded = 0;
};

// The screen: textures, materials made from the game's shaders, mesh
// objects on numbered layers and the cameras that show them.  Nothing is
// drawn until present(), which clears the whole drawable area to opaque
// black and then draws each enabled, active camera in depth order with the
// active meshes of its layers, each run in index order.
struct Renderer {
  virtual ~Renderer() = default;
  // Size of the drawable area in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // A texture from PNG bytes, point or bilinear filtered; 0 when the bytes
  // are no picture.
  virtual TextureId create_texture(std::span<const uint8_t> png, bool bilinear) = 0;
  // An RGBA texture of w x h texels, all transparent black, point or
  // bilinear filtered; 0 when it cannot be made (a renderer that only shows
  // pictures makes none).
  virtual TextureId create_texture_rgba(int /*w*/, int /*h*/, bool /*bilinear*/) { return 0; }
  // Replaces the texels of the rectangle (x, y, w, h) of an RGBA texture.
  // Coordinates are texels from the texture's origin (u = 0, v = 0) and the
  // rows of `rgba` (4 bytes a texel, w a row, h rows) run in increasing v, as
  // the texture coordinates do.  A rectangle outside the texture, or too few
  // bytes, changes nothing.
  virtual void update_texture(TextureId /*t*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                              std::span<const uint8_t> /*rgba*/) {}
  virtual void destroy_texture(TextureId t) = 0;
  // False for a texture that does not exist.
  virtual bool texture_size(TextureId t, int& w, int& h) const = 0;

  // A material from one of the game's shaders, by name: "db{b}bi0" (plain
  // colour) and "db{b}bi1co{c}" (textured), with blend b 0 alpha, 1 additive,
  // 2 subtractive and combine c 0 texture x vertex colour, 1 vertex colour
  // with the texture's alpha.  0 for any other name.
  virtual MaterialId create_material(std::string_view shader) = 0;
  virtual void set_material_texture(MaterialId m, TextureId t) = 0;

  virtual CameraId create_camera() = 0;
  virtual void set_camera(CameraId c, const OrthoCamera& cam) = 0;
  // Makes `c` a camera of the 3D scene until set_camera makes it a 2D one
  // again: it draws its layers' meshes in world units through the scene
  // view, then the scene's objects on its layers, by render queue, with a
  // depth test.
  virtual void set_scene_camera(CameraId /*c*/, const SceneCamera& /*cam*/) {}
  // The scene whose objects the scene cameras draw (none at first).
  virtual void set_scene(Scene3D* /*scene*/) {}
  // The particles that scene cameras show with the scene's objects, drawn
  // after them as camera-facing quads; nullptr none.
  virtual void set_particles(Particles* /*particles*/) {}
  // The pause switch of a camera.
  virtual void set_camera_enabled(CameraId c, bool on) = 0;
  virtual void set_camera_active(CameraId c, bool on) = 0;

  virtual MeshId create_mesh() = 0;
  // Replaces the mesh's content (copied).
  virtual void set_mesh(MeshId m, const MeshData& data) = 0;
  virtual void set_mesh_layer(MeshId m, int layer) = 0;
  virtual void set_mesh_active(MeshId m, bool on) = 0;

  // Draws and shows the frame.
  virtual void present() = 0;
  // The last frame shown, as rows of RGBA bytes from the top; false when this
  // renderer has no pixels.
  virtual bool capture(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
  // What the last frame shown cost the GPU; all zero from a renderer
  // without one.
  virtual FrameCounts frame_counts() const { return {}; }
};

// No picture of the game is near this wide or tall; a larger one is taken
// for damaged rather than given gigabytes of texels.
inline constexpr int kMaxPictureSide = 4096;

// Width and height from the header of PNG bytes; false when they are no PNG.
bool png_size(std::span<const uint8_t> png, int& w, int& h);

// Parses a shader name of the game; false for any other name.
struct ShaderKind {
  int blend = 0;  // 0 alpha, 1 additive, 2 subtractive
  bool textured = false;
  int combine = 0;  // 0 texture x colour, 1 colour with the texture's alpha
};
bool parse_shader_name(std::string_view name, ShaderKind& kind);

// ------------------------------------------------------------------ font

// The pixel size at which a font renders its glyphs; all metrics are in
// pixels of this size.
inline constexpr int kFontPixels = 48;

// One character as the font's atlas holds it.
//
// The quad, relative to the pen point on the baseline: left offset gx, top
// offset gy (positive upwards), width gw and height gh (negative,
// downwards).  The atlas rectangle in texture coordinates: origin (tu, tv)
// and extents tw and th, th negative.  An upright glyph has its top edge at
// v = tv + th, its bottom edge at v = tv, its left edge at u = tu and its
// right edge at u = tu + tw.  A `flipped` glyph, stored turned a quarter
// turn, has its top edge at u = tu + tw, its bottom edge at u = tu, its left
// edge at v = tv and its right edge at v = tv + th.  `adv` moves the pen.
struct GlyphInfo {
  char32_t index = 0;  // the character
  float gx = 0, gy = 0, gw = 0, gh = 0;
  float tu = 0, tv = 0, tw = 0, th = 0;
  bool flipped = false;
  float adv = 0;
};

// A font whose glyphs are rendered into one atlas texture on demand.  The
// atlas may be rearranged, or replaced by a larger texture, whenever
// characters are asked for: metrics and the texture are good until the next
// request_characters().  This base is a machine without fonts: nothing loads.
struct Font {
  virtual ~Font() = default;
  // Loads the font from the bytes of a font resource; its atlas textures are
  // made on `renderer`.  Whatever was loaded before is released first.
  // False when the bytes are no font.
  virtual bool load(std::span<const uint8_t> /*bytes*/, Renderer& /*renderer*/) { return false; }
  // Forgets the font and destroys its atlas texture.
  virtual void release() {}
  virtual bool loaded() const { return false; }
  // Renders the characters (code points) into the atlas; afterwards every one
  // of them that the font supplies is present at the same time, as long as
  // they fit into the largest atlas together.
  virtual void request_characters(std::span<const char32_t> /*chars*/) {}
  // True when the atlas holds `ch` now, without asking for it.
  virtual bool has_character(char32_t /*ch*/) const { return false; }
  // The metrics of `ch` in the atlas; false when it is not there.
  virtual bool character_info(char32_t /*ch*/, GlyphInfo& /*out*/) const { return false; }
  // The atlas texture (0 when no font is loaded) and its size in texels.
  virtual TextureId texture() const { return 0; }
  virtual int texture_width() const { return 0; }
  virtual int texture_height() const { return 0; }
};

// -------------------------------------------- extension points to come

// The 3D scene (model templates, instances, named nodes, materials and
// clips) is one class for both machines: scene3d.h.
// Particle effect templates and their running objects are one simulator
// for both machines: particles.h.

// ---------------------------------------------------------------- audio

// A loaded sound clip; 0 is none.
using ClipId = int32_t;

// Clips loaded by resource name (ResKind::Sound), one looping music source
// and one source of overlapping effect one-shots, each with its own volume.
// Volumes run from 0 (silent) to 1 (full).
struct Audio {
  virtual ~Audio() = default;
  // True when sound can be heard on this machine.
  virtual bool available() const = 0;

  // Loads the sound resource `name`; `music` when it is meant for the music
  // source.  0 when there is no such resource or it holds no sound.
  virtual ClipId load_clip(std::string_view name, bool music) = 0;
  // Forgets a clip; a clip on the music source is taken off it first.
  virtual void unload_clip(ClipId c) = 0;

  // Puts `c` on the music source and plays it, looping or once.
  virtual void play_music(ClipId c, bool loop) = 0;
  // Stops the music source and takes its clip off.
  virtual void stop_music() = 0;
  virtual bool music_playing() const = 0;
  // The clip on the music source, 0 none.
  virtual ClipId music_clip() const = 0;
  virtual void set_music_volume(float v) = 0;

  // Plays `c` once on the effect source, over whatever sounds there.
  virtual void play_effect(ClipId c) = 0;
  // Every effect that is sounding stops.
  virtual void stop_effects() = 0;
  virtual void set_effect_volume(float v) = 0;
};

// True when `bytes` start like a sound file the machines play (RIFF WAVE or
// Ogg).
inline bool sound_bytes_ok(std::span<const uint8_t> bytes) {
  auto at = [&](size_t off, std::string_view tag) {
    if (bytes.size() < off + tag.size()) return false;
    for (size_t i = 0; i < tag.size(); ++i)
      if (bytes[off + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
  };
  return (at(0, "RIFF") && at(8, "WAVE")) || at(0, "OggS");
}

// ---------------------------------------------------------------- input

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One touch of the current frame, in pixels with the origin at the bottom left
// of the drawable area.
struct Touch {
  int finger = 0;
  float x = 0, y = 0;
  TouchPhase phase = TouchPhase::Began;
};

// Host keys.  Game pads arrive as keys too: directions as the arrow keys,
// their buttons as the joystick buttons and the shift keys.
enum class Key : uint16_t {
  None = 0,
  Back,  // Escape on the desktop, the device back key on a phone
  Menu,  // the device menu key
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Up,
  Down,
  Left,
  Right,
  Return,
  Space,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Joy0,
  Joy1,
  Joy2,
  Joy3,
  Joy4,
  Joy5,
  Joy6,
  Joy7,
  Joy8,
  Joy9,
  Joy10,
  Joy11,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Input as one engine frame sees it: the touches with their phases and,
// per key, whether it went down, went up or is held in this frame.
struct Input {
  virtual ~Input() = default;
  virtual int touch_count() const = 0;
  virtual Touch touch(int i) const = 0;
  virtual bool key_down(Key k) const = 0;
  virtual bool key_up(Key k) const = 0;
  virtual bool key_held(Key k) const = 0;
  // Rumble for `ms` milliseconds where the machine can; nothing elsewhere.
  virtual void vibrate(int ms) = 0;
};

// -------------------------------------------------------------- storage

// Whole files in the game's private files folder.  A name is one plain file
// name; anything with a path separator or ".." names nothing.
struct Storage {
  virtual ~Storage() = default;
  // False when the file is missing or cannot be read.
  virtual bool read(std::string_view name, std::vector<uint8_t>& out) = 0;
  // Writes the whole file or nothing: the old file stays until the new one is
  // complete.  False when the write failed.
  virtual bool write(std::string_view name, std::span<const uint8_t> data) = 0;
  virtual bool exists(std::string_view name) = 0;
  virtual bool remove(std::string_view name) = 0;
  // The folder's path with a trailing '/', or "" for storage held in memory.
  virtual std::string folder() const = 0;
};

// True when `name` is a plain file name (see Storage).
bool storage_name_ok(std::string_view name);

// --------------------------------------------------------------- bridge

// The phone's system and the maker's services.
struct Bridge {
  virtual ~Bridge() = default;
  // The private files folder with a trailing '/', "" when it cannot be told.
  virtual std::string files_folder() = 0;
  // The application's version code.
  virtual int version_code() = 0;
  // Opens an address with the system's browser; false when it could not.
  virtual bool open_url(std::string_view url) = 0;
  // The maker's inquiry mail form for the product with catalogue code `app_id`.
  virtual void inquiry_mail(std::string_view app_id) = 0;
  // The maker's consent screen.
  virtual void consent_screen() = 0;
};

// --------------------------------------------------------------- system

// What the frame host hears from the machine between frames.
struct HostEvents {
  bool quit = false;     // the window was closed
  bool paused = false;   // the application went to the background
  bool resumed = false;  // and came back
  bool focus_lost = false;
  bool focus_gained = false;
  bool resized = false;  // the drawable area changed size
};

struct System {
  virtual ~System() = default;
  // Reads what happened since the last call: host events, touches, keys and
  // pads.  The input of the new frame is then what Input reports.
  virtual void pump(HostEvents& ev) = 0;
  // The device's system language: "ja" or "en".
  virtual std::string language() = 0;
};

// ------------------------------------------------------------- platform

struct Platform {
  Clock& clock;
  Resources& resources;
  Renderer& renderer;
  Font& font;
  Scene3D& scene;
  Particles& particles;
  Audio& audio;
  Input& input;
  Storage& storage;
  Bridge& bridge;
  System& system;
};

}  // namespace game::platform
