/*
 * Runs the game's platform on SDL: SdlPlatform::open() starts SDL, finds a window with an OpenGL
 * ES 3.0 context, tries for sound, and builds Impl, which owns every service and hands them out as
 * one Platform view. Each SdlSystem::pump() drains SDL's events into the shared InputFrames,
 * folding keyboard, pads, mouse and touches into game keys and finger slots. The pad list is
 * shared too: SdlSystem fills it and SdlInput rumbles through it. Only one platform is open at a
 * time, and teardown runs in reverse order of building, with the SDL handles last.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/ft_font.h"
#include "platform/sdl/gl_renderer.h"

namespace game::platform {

namespace fs = std::filesystem;

namespace {

// SDL is one per process, so is the platform on it.
bool g_open = false;

// ---------------------------------------------------------------- clock

class SdlClock final : public Clock {
 public:
  int64_t now_ms() override { return static_cast<int64_t>(SDL_GetTicks64()); }
  void sleep_ms(int64_t ms) override {
    // Zero and negative waits return at once. SDL_Delay takes 32 bits, so a longer wait is cut to
    // 0x7fffffff ms, about 24.8 days.
    if (ms > 0) SDL_Delay(static_cast<Uint32>(std::min<int64_t>(ms, 0x7fffffff)));
  }
};

// ---------------------------------------------------------------- audio

// SDL_mixer: the music stream is the music source, the mixing channels the
// effect source (more are added when every one is busy).
class SdlAudio final : public Audio {
 public:
  SdlAudio(bool open, Resources& resources) : open_(open), resources_(resources) {}
  ~SdlAudio() override {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [id, c] : clips_) free_clip(c);
  }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const override { return open_; }

  // Returns 0 on failure, which no clip has since ids start at 1. Without a sound device nothing
  // is ever stored, so play_music() and play_effect() need no check of `open_`: their lookup
  // simply finds nothing.
  ClipId load_clip(std::string_view name, bool music) override {
    if (!open_) return 0;
    Clip c;
    if (!resources_.read_all(ResKind::Sound, name, c.bytes) || !sound_bytes_ok(c.bytes)) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
    if (!rw) return 0;
    if (music) {
      c.music = Mix_LoadMUS_RW(rw, 1);  // streams from the bytes, which stay with the clip
      if (!c.music) return 0;
    } else {
      c.chunk = Mix_LoadWAV_RW(rw, 1);  // decoded at once
      // A chunk holds its own decoded samples, so the file's bytes are dropped here whether or not
      // the decoding worked.
      c.bytes = {};
      if (!c.chunk) return 0;
    }
    const ClipId id = next_id_++;
    // Moving the clip hands over the vector's heap block without copying it, so the address the
    // music stream reads from stays good. A copy of the bytes here would leave the stream on freed
    // memory.
    clips_.emplace(id, std::move(c));
    return id;
  }

  void unload_clip(ClipId id) override {
    auto it = clips_.find(id);
    if (it == clips_.end()) return;
    // Stopping first also clears `music_`, which would otherwise go on naming a clip that is gone.
    if (music_ == id) stop_music();
    free_clip(it->second);  // a chunk still sounding is halted first
    clips_.erase(it);
  }

  void play_music(ClipId id, bool loop) override {
    auto it = clips_.find(id);
    if (it == clips_.end() || !it->second.music) return;
    Mix_VolumeMusic(to_mix(music_vol_));
    if (Mix_PlayMusic(it->second.music, loop ? -1 : 1) == 0) music_ = id;
    Mix_VolumeMusic(to_mix(music_vol_));  // a new track may start from the mixer's own level
  }
  void stop_music() override {
    if (!open_) return;
    Mix_HaltMusic();
    music_ = 0;
  }
  // `music_` stays set after a track that does not loop has run out, so the mixer is asked as
  // well; music_clip() still names that track.
  bool music_playing() const override { return music_ != 0 && Mix_PlayingMusic() != 0; }
  ClipId music_clip() const override { return music_; }
  void set_music_volume(float v) override {
    music_vol_ = v;
    if (open_) Mix_VolumeMusic(to_mix(v));
  }

  void play_effect(ClipId id) override {
    auto it = clips_.find(id);
    if (it == clips_.end() || !it->second.chunk) return;
    int ch = Mix_PlayChannel(-1, it->second.chunk, 0);
    // Every channel is busy, so their number is doubled and the effect tried once more.
    // Mix_AllocateChannels(-1) only reports the count. From SDL_mixer's usual 8 it grows to 16, 32
    // and 64; with 64 busy the effect is dropped.
    if (ch < 0) {
      const int n = Mix_AllocateChannels(-1);
      if (n < 64) {
        Mix_AllocateChannels(n * 2);
        ch = Mix_PlayChannel(-1, it->second.chunk, 0);
      }
    }
    // The level belongs to the channel, and one just added has not had the effect volume that
    // set_effect_volume() gave to the channels of its time.
    if (ch >= 0) Mix_Volume(ch, to_mix(effect_vol_));
  }
  void stop_effects() override {
    if (open_) Mix_HaltChannel(-1);
  }
  void set_effect_volume(float v) override {
    effect_vol_ = v;
    if (open_) Mix_Volume(-1, to_mix(v));
  }

 private:
  struct Clip {
    std::vector<uint8_t> bytes;  // what a music stream reads from
    Mix_Music* music = nullptr;
    Mix_Chunk* chunk = nullptr;
  };
  // Clamps to 0-1 and rounds to the mixer's 0-128: 0.7 gives 89.6, plus 0.5 is 90.1, so 90.
  // Without the half it would be cut to 89.
  static int to_mix(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  static void free_clip(Clip& c) {
    if (c.music) Mix_FreeMusic(c.music);
    if (c.chunk) Mix_FreeChunk(c.chunk);
    c.music = nullptr;
    c.chunk = nullptr;
  }

  bool open_;
  Resources& resources_;
  std::map<ClipId, Clip> clips_;
  ClipId next_id_ = 1;
  ClipId music_ = 0;
  float music_vol_ = 1, effect_vol_ = 1;
};

// -------------------------------------------------------------- storage

// Saves on disk: the written file reaches the disk before it replaces the old one.
class SdlStorage final : public FolderStorage {
 public:
  using FolderStorage::FolderStorage;

 protected:
  bool sync_file(const fs::path& path) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int r;
    // A signal can interrupt fsync before it is done, which is no disk error, so it is called
    // again.
    do {
      r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    bool ok = r == 0;
    // Some file systems report a failed write only on close, so that fails the sync too.
    if (::close(fd) != 0) ok = false;
    return ok;
  }
  // After the rename the folder entry itself must reach the disk too.  A
  // folder that cannot be opened or whose file system does not sync folders
  // (EINVAL) leaves the rename as the only promise there is; a disk error
  // fails the write.
  bool sync_folder() override {
    int fd = ::open(dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    int r;
    do {
      r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    const bool ok = r == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
  }
};

// --------------------------------------------------------------- bridge

class SdlBridge final : public Bridge {
 public:
  SdlBridge(Storage& storage, int version) : storage_(storage), version_(version) {}
  std::string files_folder() override { return storage_.folder(); }
  int version_code() override { return version_; }
  bool open_url(std::string_view url) override {
    if (url.empty()) return false;
    // SDL wants a string ending in a zero, which a string_view does not promise, hence the copy.
    return SDL_OpenURL(std::string(url).c_str()) == 0;
  }
  // The desktop has no maker's services.
  void inquiry_mail(std::string_view) override {}
  void consent_screen() override {}

 private:
  Storage& storage_;
  int version_;
};

// ---------------------------------------------------------------- pads

struct Pad {
  // Null while a record was made only by a button or stick event; pad_added() fills it in when it
  // opens the device.
  SDL_GameController* gc = nullptr;
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
  bool up = false, down = false, left = false, right = false;  // the left stick
};

// The open pads by SDL's instance id. In Impl this comes after the handles and before input and
// system, so the pads are closed once nobody refers to them and before SDL quits.
struct Pads {
  std::map<SDL_JoystickID, Pad> list;

  ~Pads() {
    for (auto& [id, pad] : list) {
      if (pad.gc) SDL_GameControllerClose(pad.gc);
    }
  }
  void rumble(int ms) {
    if (ms <= 0) return;
    for (auto& [id, pad] : list) {
      if (pad.gc && SDL_GameControllerHasRumble(pad.gc)) {
        SDL_GameControllerRumble(pad.gc, 0xffff, 0xffff, static_cast<Uint32>(ms));
      }
    }
  }
};

// The game's input with a rumble added: a vibration goes both to InputFrames and to every
// connected pad that can rumble.
class SdlInput final : public InputFrames {
 public:
  explicit SdlInput(Pads& pads) : pads_(pads) {}
  void vibrate(int ms) override {
    InputFrames::vibrate(ms);
    pads_.rumble(ms);
  }

 private:
  Pads& pads_;
};

// ------------------------------------------------------------- system

Key key_for(SDL_Keycode k) {
  // Letters, digits and function keys are runs in both SDL's codes and Key, so the distance from
  // the first carries over: SDLK_d is SDLK_a + 3 and gives Key::A + 3. The static_asserts below
  // hold Key to this.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  // F11 is left out because key() takes it for full screen before asking here.
  if (k >= SDLK_F1 && k <= SDLK_F12 && k != SDLK_F11) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  }
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_TAB:
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return Key::Menu;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    default:
      return Key::None;
  }
}
// These check the runs that key_for() and SdlSystem::key() count along. A Key put in the middle of
// one would shift every key after it, and stops the build here instead.
static_assert(static_cast<int>(Key::Z) - static_cast<int>(Key::A) == 25);
static_assert(static_cast<int>(Key::Num9) - static_cast<int>(Key::Num0) == 9);
static_assert(static_cast<int>(Key::F12) - static_cast<int>(Key::F1) == 11 && SDLK_F12 - SDLK_F1 == 11);
static_assert(static_cast<int>(Key::Joy3) - static_cast<int>(Key::Joy0) == 3 && SDLK_4 - SDLK_1 == 3);

// Several buttons give keys that the keyboard or the stick can hold as well; SdlSystem::hold()
// counts the holders. Buttons not listed give Key::None, which hold() ignores.
Key pad_key(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Joy0;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Joy1;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::Joy2;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::Joy3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::LeftShift;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::RightShift;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Joy4;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Menu;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return Key::Joy5;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return Key::Joy6;
    default:
      return Key::None;
  }
}

// Only the user's first preferred language counts: "ja" gives Japanese, and anything else, or no
// answer, gives English, even when Japanese comes second. SDL returns the list as one block, freed
// once.
std::string locale_language() {
  std::string lang = "en";
  if (SDL_Locale* l = SDL_GetPreferredLocales()) {
    if (l[0].language && SDL_strcasecmp(l[0].language, "ja") == 0) lang = "ja";
    SDL_free(l);
  }
  return lang;
}

class SdlSystem final : public System {
 public:
  SdlSystem(SDL_Window* window, InputFrames& input, Pads& pads, std::string language)
      : window_(window), input_(input), pads_(pads), fixed_language_(std::move(language)) {
    // The starting size is noted so that the first pump() does not report a resize that never
    // happened.
    SDL_GL_GetDrawableSize(window_, &last_w_, &last_h_);
    language_ = fixed_language_.empty() ? locale_language() : fixed_language_;
  }

  void pump(HostEvents& ev) override {
    ev = {};
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, ev);
    // The drawable can change while the window's own units stay the same, as on a move to a
    // display of another scale, so its size is compared here besides the window event.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != last_w_ || h != last_h_) {
      ev.resized = true;
      last_w_ = w;
      last_h_ = h;
    }
    // Comes after the events, so that whatever arrived in this pump is already in when the input
    // moves to its next frame.
    input_.next_frame();
  }

  std::string language() override { return language_; }

 private:
  // Left stick: pressed beyond half way, let go a little nearer the middle so
  // a stick resting on the edge does not chatter.
  static constexpr int kStickPress = 16384, kStickRelease = 12288;

  void handle(const SDL_Event& e, HostEvents& ev) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        ev.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        ev.paused = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        ev.resumed = true;
        break;
      case SDL_LOCALECHANGED:
        // A language fixed by the options stays; only one taken from the system follows its
        // changes.
        if (fixed_language_.empty()) language_ = locale_language();
        break;
      case SDL_WINDOWEVENT:
        window_event(e.window, ev);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        key(e.key);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can also make mouse events out of touches, marked SDL_TOUCH_MOUSEID; taking them
        // would count one touch twice. `mouse_down_` pairs each press with one release, so a
        // button let go after release_all() sends nothing.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouse_down_) {
          mouse_down_ = true;
          auto [x, y] = from_window(e.button.x, e.button.y);
          input_.finger_down(0, x, y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouse_down_) {
          auto [x, y] = from_window(e.motion.x, e.motion.y);
          input_.finger_move(0, x, y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
          mouse_down_ = false;
          auto [x, y] = from_window(e.button.x, e.button.y);
          input_.finger_up(0, x, y);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        finger(e.tfinger);
        break;
      case SDL_CONTROLLERDEVICEADDED:
        pad_added(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        pad_removed(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        pad_button(e.cbutton);
        break;
      case SDL_CONTROLLERAXISMOTION:
        pad_axis(e.caxis);
        break;
      default:
        break;
    }
  }

  void window_event(const SDL_WindowEvent& w, HostEvents& ev) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        ev.resized = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        ev.focus_lost = true;
        // Once the focus is gone, the release of a held key may go to another window, and the key
        // would stay down here.
        release_all();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        ev.focus_gained = true;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        ev.paused = true;
        break;
      case SDL_WINDOWEVENT_RESTORED:
        ev.resumed = true;
        break;
      default:
        break;
    }
  }

  // Everything let go; a key or button still down counts again only once it is
  // pressed anew.
  void release_all() {
    input_.release_all();
    // The input has let go of everything already, so the holders are cleared directly and not
    // through hold(), which would send each key up again. When the real release comes later,
    // hold() finds the state already false and does nothing.
    held_by_.fill(0);
    keyboard_.clear();
    number_pad_.fill(false);
    for (auto& [id, pad] : pads_.list) {
      pad.buttons.fill(false);
      pad.up = pad.down = pad.left = pad.right = false;
    }
    mouse_down_ = false;
    // A finger still on the glass loses its slot, so its further motion is dropped until it
    // touches anew.
    touches_.fill(std::nullopt);
  }

  // Several sources can hold one key (a pad's D-pad and its stick, two pads,
  // Escape and the back key): it goes down with the first and up with the last.
  void hold(Key k, bool& state, bool down) {
    // `state` is the caller's own flag for one source, and a repeat of the same state changes
    // nothing, so each source counts once at most. Example for Key::Up: D-pad down takes the count
    // 0 to 1 and sends the press; stick up makes it 2; D-pad released makes it 1, both silent;
    // stick back makes it 0 and sends the release.
    if (k == Key::None || state == down) return;
    state = down;
    int& n = held_by_[static_cast<size_t>(k)];
    if (down) {
      if (n++ == 0) input_.key_event(k, true);
    } else if (n > 0 && --n == 0) {
      input_.key_event(k, false);
    }
  }

  void key(const SDL_KeyboardEvent& k) {
    // Without this, a key kept down through release_all() would count as pressed anew at its next
    // repeat, and holding F11 would keep flipping the screen.
    if (k.repeat) return;
    const bool down = k.type == SDL_KEYDOWN;
    if (k.keysym.sym == SDLK_F11) {
      if (down) toggle_full_screen();
      return;
    }
    Key game_key = key_for(k.keysym.sym);
    if (game_key == Key::None) return;
    // The flag is kept by SDL's key code and not by the game's key, so Escape and the back key are
    // two holders of Key::Back. A key seen for the first time starts as not held.
    hold(game_key, keyboard_[k.keysym.sym], down);
    // Keys 1-4 are also pad buttons 1-4, held like a pad's.
    if (k.keysym.sym >= SDLK_1 && k.keysym.sym <= SDLK_4) {
      const auto n = static_cast<size_t>(k.keysym.sym - SDLK_1);
      // The key 3 gives n = 2 and so holds Joy2, as a pad's X button does, besides its own Num3.
      hold(static_cast<Key>(static_cast<int>(Key::Joy0) + static_cast<int>(n)), number_pad_[n], down);
    }
  }

  void toggle_full_screen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test sees
    // both kinds.
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Window coordinates to drawable pixels from the bottom left.
  std::pair<float, float> from_window(int wx, int wy) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // The two sizes differ on high-density displays. With a window of 800 x 600 and a drawable of
    // 1600 x 1200 the scale is 2, and the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    // A window side of 0 takes the scale 1 instead of dividing by it.
    const float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    return {static_cast<float>(wx) * sx, static_cast<float>(dh) - static_cast<float>(wy) * sy};
  }

  void finger(const SDL_TouchFingerEvent& t) {
    if (t.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is finger 0 already
    // A finger is known by device and finger id together, as two touch devices may use the same
    // finger id.
    const std::pair<SDL_TouchID, SDL_FingerID> id{t.touchId, t.fingerId};
    int n = 0;
    // Slots start at 1 because 0 is the mouse, which lets n = 0 mean that the finger has no slot.
    for (int i = 1; i < InputFrames::kMaxFingers; ++i) {
      if (touches_[static_cast<size_t>(i)] == id) n = i;
    }
    // A new finger takes the lowest free slot. With 1 and 2 in use and 1 lifted, the next finger
    // becomes 1 while the other stays 2.
    if (t.type == SDL_FINGERDOWN && n == 0) {
      for (int i = 1; i < InputFrames::kMaxFingers && n == 0; ++i) {
        if (!touches_[static_cast<size_t>(i)]) n = i;
      }
      if (n == 0) return;  // more fingers than the game follows
      touches_[static_cast<size_t>(n)] = id;
    }
    // Motion or lifting of a finger without a slot ends here: one that came when all were taken,
    // or one that release_all() forgot.
    if (n == 0) return;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // SDL gives touches as 0-1 from the top left. In a drawable 1200 high, t.y = 0.25 is 300 from
    // the top and so 900 from the bottom.
    const float x = t.x * static_cast<float>(dw);
    const float y = static_cast<float>(dh) - t.y * static_cast<float>(dh);
    if (t.type == SDL_FINGERDOWN) {
      input_.finger_down(n, x, y);
    } else if (t.type == SDL_FINGERMOTION) {
      input_.finger_move(n, x, y);
    } else {
      input_.finger_up(n, x, y);
      touches_[static_cast<size_t>(n)].reset();
    }
  }

  void pad_added(int device_index) {
    // The event for an added pad carries a device index, while those for removal, buttons and axes
    // carry the instance id, so the list is keyed by the latter.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
    if (id < 0) return;
    auto it = pads_.list.find(id);
    // SDL counts the opens of a controller, so opening it again would need a second close, and
    // only one is made for each record.
    if (it != pads_.list.end() && it->second.gc) return;
    if (SDL_GameController* gc = SDL_GameControllerOpen(device_index)) pads_.list[id].gc = gc;
  }

  void pad_removed(SDL_JoystickID id) {
    auto it = pads_.list.find(id);
    if (it == pads_.list.end()) return;
    Pad& pad = it->second;
    // Everything the pad held is let go through hold(), so a key that another source still holds
    // stays down. This must come before the erase, since the flags live in the record.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
      hold(pad_key(b), pad.buttons[static_cast<size_t>(b)], false);
    hold(Key::Up, pad.up, false);
    hold(Key::Down, pad.down, false);
    hold(Key::Left, pad.left, false);
    hold(Key::Right, pad.right, false);
    if (pad.gc) SDL_GameControllerClose(pad.gc);
    pads_.list.erase(it);
  }

  void pad_button(const SDL_ControllerButtonEvent& b) {
    // Guards the index into `buttons`, whose size is fixed when this is built.
    if (b.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Pad& pad = pads_.list[b.which];
    hold(pad_key(b.button), pad.buttons[b.button], b.state == SDL_PRESSED);
  }

  void pad_axis(const SDL_ControllerAxisEvent& a) {
    Pad& pad = pads_.list[a.which];
    // Only the left stick steers; the right stick and the triggers fall through unused.
    if (a.axis == SDL_CONTROLLER_AXIS_LEFTX) {
      stick(a.value, Key::Left, pad.left, Key::Right, pad.right);
    } else if (a.axis == SDL_CONTROLLER_AXIS_LEFTY) {
      stick(a.value, Key::Up, pad.up, Key::Down, pad.down);  // SDL's y grows downwards
    }
  }

  void stick(int v, Key neg, bool& neg_held, Key pos, bool& pos_held) {
    // The threshold depends on whether the direction is held. Pushed right to 17000 it presses
    // (over 16384), back at 13000 it stays held (over 12288), and at 12000 it lets go. Both
    // directions are judged on every event, so a leap from full left to full right releases Left
    // as well as pressing Right.
    hold(neg, neg_held, neg_held ? v < -kStickRelease : v < -kStickPress);
    hold(pos, pos_held, pos_held ? v > kStickRelease : v > kStickPress);
  }

  SDL_Window* window_;
  InputFrames& input_;
  Pads& pads_;
  // `fixed_language_` is empty when the system's language is followed; `language_` is the one in
  // use.
  std::string fixed_language_, language_;
  int last_w_ = 0, last_h_ = 0;
  bool mouse_down_ = false;
  // The finger in each slot, or nothing when it is free; slot 0 stays empty.
  std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, InputFrames::kMaxFingers> touches_{};
  // How many sources hold each key now, indexed by Key; changed by hold() and zeroed by
  // release_all().
  std::array<int, kKeyCount> held_by_{};
  std::unordered_map<SDL_Keycode, bool> keyboard_;
  std::array<bool, 4> number_pad_{};  // Joy0-Joy3 held by keys 1-4
};

// The SDL handles, torn down in order when the platform goes.
struct Handles {
  bool live = false;  // SDL is started and this owns it
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool mix_started = false, audio_open = false;

  Handles() = default;
  // The source is left empty, so when open() hands its handles to Impl, the destructor of its own
  // local copy tears nothing down.
  Handles(Handles&& o) noexcept
      : live(std::exchange(o.live, false)),
        window(std::exchange(o.window, nullptr)),
        gl(std::exchange(o.gl, nullptr)),
        mix_started(std::exchange(o.mix_started, false)),
        audio_open(std::exchange(o.audio_open, false)) {}
  Handles& operator=(Handles&&) = delete;
  // The mixer closes before SDL's audio goes, and the context before its window. `g_open` is
  // cleared last, and only by the owner, so that a new platform can then be opened.
  ~Handles() {
    if (audio_open) Mix_CloseAudio();
    if (mix_started) Mix_Quit();
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    if (live) {
      SDL_Quit();
      g_open = false;
    }
  }
};

// Window and context together; the first set of attributes that this machine
// gives is used.
bool open_window(const SdlOptions& opt, Handles& h, std::string& why) {
  struct Attempt {
    int colour, depth, stencil;
  };
  // The second attempt asks for less: no particular colour size, a 16-bit depth buffer and no
  // stencil.
  static constexpr std::array<Attempt, 2> attempts{{{8, 24, 8}, {0, 16, 0}}};
  for (const Attempt& a : attempts) {
    // Puts SDL's defaults back, as the second attempt sets no colour sizes and would otherwise
    // inherit the 8 bits of the first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (a.colour > 0) {
      SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.colour);
      SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.colour);
      SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.colour);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);

    h.window =
        SDL_CreateWindow("Ardentide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.window_w,
                         opt.window_h, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!h.window) {
      why = std::string("cannot open the window: ") + SDL_GetError();
      continue;
    }
    h.gl = SDL_GL_CreateContext(h.window);
    if (h.gl) return true;
    why = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    // SDL reads these attributes when it makes the window, so the next attempt needs a new window
    // and not just a new context.
    SDL_DestroyWindow(h.window);
    h.window = nullptr;
  }
  return false;
}

}  // namespace

// ------------------------------------------------------------- platform

fs::path default_save_dir() {
  // SDL makes the folder if needed and hands over the string, to be freed with SDL_free. An empty
  // path means failure, which open() reports.
  char* p = SDL_GetPrefPath("ardentide", "ardentide");
  if (!p) return {};
  fs::path dir(p);
  SDL_free(p);
  return dir;
}

// Owns all the services. Members are built in the order declared below and destroyed in reverse,
// and many keep references to earlier ones, so moving one changes what is alive when.
struct SdlPlatform::Impl {
  // An empty language option lets SdlSystem follow the system's; "ja" fixes Japanese and any other
  // text fixes English.
  Impl(Handles handles, const SdlOptions& opt, const fs::path& save_dir)
      : h(std::move(handles)),
        resources(opt.resource_dir),
        renderer(h.window, opt.keep_frames),
        scene(&renderer),
        particles(&scene, &resources, &renderer),
        audio(h.audio_open, resources),
        input(pads),
        storage(save_dir),
        bridge(storage, opt.version_code),
        system(h.window, input, pads,
               opt.language.empty()   ? ""
               : opt.language == "ja" ? "ja"
                                      : "en"),
        view{clock, resources, renderer, font, scene, particles, audio, input, storage, bridge, system} {
    // The renderer is built first, because the scene and the particles take its address, so it
    // learns of them only here.
    renderer.set_scene(&scene);
    renderer.set_particles(&particles);
  }
  ~Impl() {
    // The scene and the particles are destroyed before the renderer, which must not be left
    // pointing at them.
    renderer.set_particles(nullptr);
    renderer.set_scene(nullptr);
  }

  Handles h;  // first in, last out
  Pads pads;
  SdlClock clock;
  FolderResources resources;
  GlRenderer renderer;
  FtFont font;
  Scene3D scene;
  Particles particles;
  SdlAudio audio;
  SdlInput input;
  SdlStorage storage;
  SdlBridge bridge;
  SdlSystem system;
  // Comes last because it is put together from all the services above.
  Platform view;
};

// Returns null with the reason in `why` when something needed is missing. Once `h` is live, each
// early return tears down through its destructor whatever has been started so far.
std::unique_ptr<SdlPlatform> SdlPlatform::open(SdlOptions opt, std::string& why) {
  if (g_open) {
    why = "the SDL platform is open already";
    return nullptr;
  }
  if (opt.window_w <= 0 || opt.window_h <= 0) {
    why = "the window size must be positive";
    return nullptr;
  }
  fs::path save_dir = opt.save_dir.empty() ? default_save_dir() : opt.save_dir;
  if (save_dir.empty()) {
    why = std::string("no folder for saves: ") + SDL_GetError();
    return nullptr;
  }

  // Touches come as touches only; the mouse is read on its own.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A phone's back key comes to the game instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

  Handles h;
  // Set together with `h.live`, so that the destructor of `h` clears it again even when SDL_Init
  // fails.
  g_open = true;
  h.live = true;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = std::string("SDL could not start: ") + SDL_GetError();
    return nullptr;
  }
  // Without pads or sound the game still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  if (!open_window(opt, h, why)) return nullptr;
  if (SDL_GL_MakeCurrent(h.window, h.gl) != 0) {
    why = std::string("cannot use the OpenGL ES context: ") + SDL_GetError();
    return nullptr;
  }
  // Asking for ES 3.0 does not settle what the driver gives, so the current context is checked.
  // epoxy counts ten for each major version: 30 is 3.0, and 20 would be reported as "2.0".
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    const int v = epoxy_gl_version();
    why = "the context is OpenGL " + std::string(epoxy_is_desktop_gl() ? "" : "ES ") +
          std::to_string(v / 10) + "." + std::to_string(v % 10) + ", OpenGL ES 3.0 is needed";
    return nullptr;
  }
  SDL_GL_SetSwapInterval(0);  // the frame host paces the frames

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    Mix_Init(MIX_INIT_OGG);
    h.mix_started = true;
    // On failure this stays false and SdlAudio runs silent, loading no clips. At 44100 Hz a buffer
    // of 1024 samples lasts about 23 ms.
    h.audio_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }

  auto impl = std::make_unique<Impl>(std::move(h), opt, save_dir);
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
SdlPlatform::~SdlPlatform() = default;

// The reference points into Impl, so it is good only as long as this SdlPlatform lives; the same
// goes for storage() and input().
Platform& SdlPlatform::platform() {
  return impl_->view;
}
FolderStorage& SdlPlatform::storage() {
  return impl_->storage;
}
InputFrames& SdlPlatform::input() {
  return impl_->input;
}

}  // namespace game::platform
