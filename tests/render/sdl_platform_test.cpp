// The SDL backend on a real (off-screen) window and GL ES context.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/picture.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

namespace fs = std::filesystem;

// The defaulted comparison covers all four channels, so a pixel check demands the exact colour and
// the exact opacity, with no tolerance.
struct Rgba {
  uint8_t r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
constexpr Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255};

// Rows are tightly packed, four bytes to a pixel, with row 0 first. In a frame 960 wide, (19, 9)
// starts at byte (9 * 960 + 19) * 4 = 34636. Nothing here checks the range, so a test asserts the
// buffer's size before it asks for pixels.
Rgba pixel(const std::vector<uint8_t>& rgba, int w, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// On failure the three outputs keep what they held; on success the decoded bytes are moved out of
// the picture, not copied.
bool read_png(const fs::path& file, std::vector<uint8_t>& rgba, int& w, int& h) {
  test::Picture pic;
  if (!test::load_png(file, pic)) return false;
  rgba = std::move(pic.rgba);
  w = pic.w;
  h = pic.h;
  return true;
}

// Each set flag adds its word and a space, and the last space is cut off: paused with focus_lost
// gives "paused focus_lost". Comparing with a single word therefore also proves that the other
// flags are clear.
std::string describe(const HostEvents& e) {
  std::string s;
  if (e.quit) s += "quit ";
  if (e.paused) s += "paused ";
  if (e.resumed) s += "resumed ";
  if (e.focus_lost) s += "focus_lost ";
  if (e.focus_gained) s += "focus_gained ";
  if (e.resized) s += "resized ";
  return s.empty() ? "none" : s.substr(0, s.size() - 1);
}

// ------------------------------------------------------------ raw events

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}
SDL_Event plain_event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
// The key is named by its keycode alone; no scancode is filled in. `repeat` marks the auto-repeat
// SDL sends while a key stays down, as opposed to a fresh press.
SDL_Event key_event(SDL_Keycode k, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = k;
  return e;
}
// `which` tells the mouse that sent the event. SDL puts SDL_TOUCH_MOUSEID there for clicks it
// makes up from a touch, which lets a test send one of those too.
SDL_Event mouse_button(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouse_motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  // The left button is marked as held, so the motion is a drag rather than a hover.
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The touch device
// is the same for all of them, so `id` alone tells the fingers apart.
SDL_Event finger_event(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// The button, axis and unplug events must all carry this same id, or the unplug would not concern
// the pad that holds the button.
constexpr SDL_JoystickID kPad = 42;
SDL_Event pad_button(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = kPad;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}
SDL_Event pad_axis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = kPad;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

// ---------------------------------------------------------------- fixture

class SdlPlatformTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture. A failed assertion here makes gtest skip the test
  // body, so the tests can use sdl_ without checking it for null.
  void SetUp() override {
    test::use_offscreen_machine();
    SdlOptions opt;
    opt.resource_dir = dir_.path();
    opt.save_dir = dir_.path() / "saves";
    // Needed for capture(): without this option it returns false, as the language test below
    // checks.
    opt.keep_frames = true;
    opt.version_code = 123;
    std::string why;
    sdl_ = SdlPlatform::open(std::move(opt), why);
    ASSERT_NE(sdl_, nullptr) << why;
  }

  Platform& p() { return sdl_->platform(); }
  // SDL_PushEvent copies the event, so passing a local is fine. It returns 1 when the event was
  // queued, 0 when a filter dropped it and a negative number on error. The assertion leaves this
  // helper, not the calling test.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  HostEvents pump() {
    HostEvents ev;
    // Every flag starts out true, so pump() has to clear those that do not apply. A flag it left
    // alone would turn up in describe().
    ev.quit = ev.paused = ev.resumed = ev.focus_lost = ev.focus_gained = ev.resized = true;
    p().system.pump(ev);
    return ev;
  }
  // The touch of `finger` in this frame, or one with finger -1.
  Touch touch_of(int finger) {
    // Searches by finger number because a touch's index need not equal it: finger 2 may sit at
    // index 0.
    for (int i = 0; i < p().input.touch_count(); ++i) {
      if (p().input.touch(i).finger == finger) return p().input.touch(i);
    }
    // A missing touch is recognised by finger -1. Its Canceled phase matches none of the phases
    // the tests expect, so a check on a lost touch fails instead of passing by chance.
    return {-1, 0, 0, TouchPhase::Canceled};
  }

  // Members are destroyed in reverse order, so the platform closes before the folder it works in
  // goes. Keep dir_ declared first.
  test::TempDir dir_;
  std::unique_ptr<SdlPlatform> sdl_;
};

TEST_F(SdlPlatformTest, FramesAreKeptFromTheTopAndWrittenAsPng) {
  Renderer& r = p().renderer;
  ASSERT_EQ(r.width(), 960);
  ASSERT_EQ(r.height(), 640);

  // A red mark in the top-left corner, display units as pixels.
  const MaterialId plain = r.create_material("db0bi0");
  ASSERT_NE(plain, 0);
  OrthoCamera cam;
  // Half of 640, with the centre at (480, 320), makes the view span 0 to 960 across and 0 to 640
  // down. One unit is then exactly one pixel.
  cam.half_height = 320;
  cam.pos_x = 480;
  cam.pos_y = 320;
  cam.cull_mask = 1;
  const CameraId c = r.create_camera();
  r.set_camera(c, cam);
  r.set_camera_active(c, true);
  const MeshVertex corners[] = {{0, 0, 0, 0, 0, 1, 0, 0, 1},
                                {20, 0, 0, 0, 0, 1, 0, 0, 1},
                                {20, 10, 0, 0, 0, 1, 0, 0, 1},
                                {0, 10, 0, 0, 0, 1, 0, 0, 1}};
  // Two triangles that share the diagonal from corner 0 to corner 2 make up the rectangle.
  const uint16_t indices[] = {0, 1, 2, 2, 3, 0};
  const SubMesh run{0, 6, plain};
  const MeshId mark = r.create_mesh();
  r.set_mesh(mark, {corners, indices, std::span(&run, 1)});
  r.set_mesh_active(mark, true);
  r.present();

  std::vector<uint8_t> frame;
  int w = 0, h = 0;
  ASSERT_TRUE(r.capture(frame, w, h));
  ASSERT_EQ(w, 960);
  ASSERT_EQ(h, 640);
  // Comes before the pixel checks, which index the buffer without a range check.
  ASSERT_EQ(frame.size(), size_t{960} * 640 * 4);
  EXPECT_EQ(pixel(frame, w, 0, 0), kRed);  // the window shows it opaque
  // The mark is 20 by 10 units, so it covers columns 0 to 19 and rows 0 to 9. This is its last
  // pixel, and (20, 0) and (0, 10) are the first ones outside; a flipped image or a shift by one
  // pixel fails one of these checks.
  EXPECT_EQ(pixel(frame, w, 19, 9), kRed);
  EXPECT_EQ(pixel(frame, w, 20, 0), kBlack);
  EXPECT_EQ(pixel(frame, w, 0, 10), kBlack);
  EXPECT_EQ(pixel(frame, w, 959, 639), kBlack);

  const fs::path file = dir_.path() / "frame.png";
  ASSERT_TRUE(write_png(file, frame, w, h));
  std::vector<uint8_t> decoded;
  int dw = 0, dh = 0;
  ASSERT_TRUE(read_png(file, decoded, dw, dh));
  EXPECT_EQ(dw, 960);
  EXPECT_EQ(dh, 640);
  // PNG is lossless, so the bytes must come back identical, alpha and row order included.
  EXPECT_EQ(decoded, frame);

  // The next frame starts black all over, whatever the last one left set.
  r.set_mesh_active(mark, false);
  // glClear obeys the scissor box. If present() cleared with this state still in force, just one
  // pixel would be cleared and the rest could keep the old picture.
  glEnable(GL_SCISSOR_TEST);
  glScissor(100, 100, 1, 1);
  for (int i = 0; i < 2; ++i) r.present();
  ASSERT_TRUE(r.capture(frame, w, h));
  ASSERT_EQ(frame.size(), size_t{960} * 640 * 4);
  bool all_black = true;
  // i runs through the frame row by row: i = 961 is column 1, row 1. Gathering the result in one
  // flag gives a single failure instead of up to 614400.
  for (int i = 0; i < w * h; ++i) all_black = all_black && pixel(frame, w, i % w, i / w) == kBlack;
  EXPECT_TRUE(all_black);
}

TEST_F(SdlPlatformTest, SavesAndBridgeUseTheSaveFolder) {
  std::string why;
  ASSERT_TRUE(sdl_->storage().prepare(why)) << why;
  Storage& s = p().storage;
  // The game's storage and the backend's are one object, so the prepare() above also holds for the
  // reads and writes through `s`.
  EXPECT_EQ(&s, &sdl_->storage());

  const std::vector<uint8_t> first{1, 2, 3}, second{9};
  std::vector<uint8_t> back;
  ASSERT_TRUE(s.write("slot1", first));
  ASSERT_TRUE(s.read("slot1", back));
  EXPECT_EQ(back, first);
  // The second value is shorter on purpose: the file size of 1 below shows that no bytes of the
  // first one are left behind it.
  ASSERT_TRUE(s.write("slot1", second));
  ASSERT_TRUE(s.read("slot1", back));
  EXPECT_EQ(back, second);
  EXPECT_EQ(fs::file_size(dir_.path() / "saves" / "slot1"), 1u);
  EXPECT_FALSE(fs::exists(dir_.path() / "saves" / "slot1.tmp"));

  const std::string folder = p().bridge.files_folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Compares which folder the paths lead to, not how they are spelt, so the trailing slash does
  // not matter. Both must exist.
  EXPECT_TRUE(fs::equivalent(folder, dir_.path() / "saves"));
  EXPECT_EQ(p().bridge.version_code(), 123);

  // SDL returns null when no audio driver is running, and a std::string must not be built from
  // null. The audio check applies just to the dummy driver.
  if (std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "") == "dummy") {
    EXPECT_TRUE(p().audio.available());
  }

  std::string again;
  // The fixture still holds its platform, so a second open() has to fail and give a reason.
  EXPECT_EQ(SdlPlatform::open({}, again), nullptr);  // SDL is taken
  EXPECT_FALSE(again.empty());
}

TEST_F(SdlPlatformTest, PumpReportsHostEvents) {
  EXPECT_EQ(describe(pump()), "none");
  EXPECT_EQ(p().input.touch_count(), 0);

  const struct {
    SDL_Event event;
    const char* expected;
  } cases[] = {
      {plain_event(SDL_QUIT), "quit"},
      {plain_event(SDL_APP_WILLENTERBACKGROUND), "paused"},
      {plain_event(SDL_APP_DIDENTERFOREGROUND), "resumed"},
      {window_event(SDL_WINDOWEVENT_MINIMIZED), "paused"},
      {window_event(SDL_WINDOWEVENT_RESTORED), "resumed"},
      {window_event(SDL_WINDOWEVENT_FOCUS_LOST), "focus_lost"},
      {window_event(SDL_WINDOWEVENT_FOCUS_GAINED), "focus_gained"},
      {window_event(SDL_WINDOWEVENT_SIZE_CHANGED), "resized"},
      {window_event(SDL_WINDOWEVENT_EXPOSED), "none"},
  };
  for (const auto& c : cases) {
    push(c.event);
    // The second pump, with nothing pushed in between, shows that a flag lasts for one pump and is
    // not reported twice.
    EXPECT_EQ(describe(pump()), c.expected) << "event " << c.event.type << "/" << int(c.event.window.event);
    EXPECT_EQ(describe(pump()), "none");
  }
}

TEST_F(SdlPlatformTest, KeysReachTheGame) {
  const struct {
    SDL_Keycode sdl;
    Key key;
  } cases[] = {
      {SDLK_ESCAPE, Key::Back},
      {SDLK_AC_BACK, Key::Back},
      {SDLK_TAB, Key::Menu},
      {SDLK_MENU, Key::Menu},
      {SDLK_APPLICATION, Key::Menu},
      {SDLK_a, Key::A},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},
      {SDLK_UP, Key::Up},
      {SDLK_RIGHT, Key::Right},
      {SDLK_RETURN, Key::Return},
      {SDLK_SPACE, Key::Space},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_LSHIFT, Key::LeftShift},
      {SDLK_RSHIFT, Key::RightShift},
      {SDLK_F1, Key::F1},
      {SDLK_F10, Key::F10},
      {SDLK_F12, Key::F12},
  };
  Input& in = p().input;
  // Down and up are states of a single frame, so each half of the keystroke gets its own pump
  // before it is checked.
  for (const auto& c : cases) {
    push(key_event(c.sdl, true));
    pump();
    EXPECT_TRUE(in.key_down(c.key)) << SDL_GetKeyName(c.sdl);
    push(key_event(c.sdl, false));
    pump();
    EXPECT_TRUE(in.key_up(c.key)) << SDL_GetKeyName(c.sdl);
  }

  // Two keys for one: it goes up with the last of them.
  push(key_event(SDLK_ESCAPE, true));
  push(key_event(SDLK_AC_BACK, true));
  pump();
  push(key_event(SDLK_ESCAPE, false));
  pump();
  EXPECT_TRUE(in.key_held(Key::Back));
  push(key_event(SDLK_AC_BACK, false));
  pump();
  EXPECT_TRUE(in.key_up(Key::Back));

  // Losing the focus lets go of everything; the key still down repeats, and
  // neither that nor its late key-up is a press.
  push(key_event(SDLK_x, true));
  pump();
  push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
  pump();
  EXPECT_TRUE(in.key_up(Key::X));
  push(key_event(SDLK_x, true, /*repeat=*/true));
  pump();
  EXPECT_FALSE(in.key_down(Key::X));
  push(key_event(SDLK_x, false));
  pump();
  EXPECT_FALSE(in.key_held(Key::X) || in.key_up(Key::X));

  // F11 is the window's own.
  push(key_event(SDLK_F11, true));
  push(key_event(SDLK_F11, false));
  pump();
  pump();
  EXPECT_FALSE(in.key_down(Key::F11) || in.key_held(Key::F11) || in.key_up(Key::F11));
}

TEST_F(SdlPlatformTest, MouseAndFingersBecomeTouches) {
  // The mouse is finger 0; window y grows downwards, touch y upwards.
  push(mouse_button(true, 480, 160));
  push(mouse_button(true, 10, 10, SDL_TOUCH_MOUSEID));  // made up from a touch
  pump();
  // One touch from two presses: the one at (10, 10) was ignored.
  ASSERT_EQ(p().input.touch_count(), 1);
  Touch t = touch_of(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.x, 480);
  // Flipped in a window 640 high: 640 - 160 = 480. The motion to y 170 below likewise gives 470.
  EXPECT_FLOAT_EQ(t.y, 480);
  push(mouse_motion(490, 170));
  pump();
  t = touch_of(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(t.x, 490);
  EXPECT_FLOAT_EQ(t.y, 470);

  // Fingers take the lowest free number from 1.
  push(finger_event(SDL_FINGERDOWN, 100, 0.25f, 0.25f));
  push(finger_event(SDL_FINGERDOWN, 200, 0.5f, 1.0f));
  pump();
  t = touch_of(1);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.x, 240);
  EXPECT_FLOAT_EQ(t.y, 480);
  t = touch_of(2);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.x, 480);
  EXPECT_FLOAT_EQ(t.y, 0);

  push(finger_event(SDL_FINGERUP, 100, 0.25f, 0.25f));
  push(mouse_button(false, 490, 170));
  pump();
  // A lifted finger stays listed with phase Ended for the frame of its release, and is gone after
  // the next pump.
  EXPECT_EQ(touch_of(1).phase, TouchPhase::Ended);
  EXPECT_EQ(touch_of(0).phase, TouchPhase::Ended);
  // Id 300 takes number 1, which id 100 gave up, while id 200 keeps number 2. Numbers of fingers
  // still down do not shift when another one lifts.
  push(finger_event(SDL_FINGERDOWN, 300, 0.0f, 0.0f));
  pump();
  t = touch_of(1);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(t.y, 640);
  EXPECT_EQ(touch_of(2).phase, TouchPhase::Stationary);
  EXPECT_EQ(touch_of(0).finger, -1);
  EXPECT_EQ(p().input.touch_count(), 2);

  // After a focus loss the old finger numbers are free again.
  push(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
  pump();
  // Touches ended by the focus loss may still be listed in the frame of the first pump, so the
  // count is checked after a second one.
  pump();
  EXPECT_EQ(p().input.touch_count(), 0);
  push(finger_event(SDL_FINGERMOTION, 200, 0.1f, 0.1f));  // a finger from before counts no more
  push(finger_event(SDL_FINGERDOWN, 400, 0.1f, 0.1f));
  pump();
  // A count of 1 covers both events: the motion of the old id 200 brought no touch back, and id
  // 400 could start again at number 1.
  ASSERT_EQ(p().input.touch_count(), 1);
  EXPECT_EQ(touch_of(1).phase, TouchPhase::Began);
}

TEST_F(SdlPlatformTest, PadsArriveAsKeys) {
  const struct {
    Uint8 button;
    Key key;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
      {SDL_CONTROLLER_BUTTON_A, Key::Joy0},
      {SDL_CONTROLLER_BUTTON_B, Key::Joy1},
      {SDL_CONTROLLER_BUTTON_X, Key::Joy2},
      {SDL_CONTROLLER_BUTTON_Y, Key::Joy3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::LeftShift},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::RightShift},
      {SDL_CONTROLLER_BUTTON_BACK, Key::Joy4},
      {SDL_CONTROLLER_BUTTON_START, Key::Menu},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::Joy5},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::Joy6},
  };
  Input& in = p().input;
  for (const auto& c : cases) {
    push(pad_button(c.button, true));
    pump();
    EXPECT_TRUE(in.key_down(c.key)) << int(c.button);
    push(pad_button(c.button, false));
    pump();
    EXPECT_TRUE(in.key_up(c.key)) << int(c.button);
  }

  // The stick presses beyond half way and lets go nearer the middle.
  const struct {
    Sint16 x;
    bool left, right;
  } steps[] = {{16384, false, false},  {16385, false, true},  {14000, false, true},  {12000, false, false},
               {-16384, false, false}, {-16385, true, false}, {-14000, true, false}, {-12000, false, false}};
  // The steps build on each other, so their order matters. 16384 is not yet beyond half way and
  // 16385 presses; 14000 then still holds, though it would not press from rest, and 12000 lets go.
  // The gap between the two thresholds keeps a trembling stick from flickering. The second row
  // mirrors this to the left.
  for (const auto& s : steps) {
    push(pad_axis(SDL_CONTROLLER_AXIS_LEFTX, s.x));
    pump();
    EXPECT_EQ(in.key_held(Key::Left), s.left) << s.x;
    EXPECT_EQ(in.key_held(Key::Right), s.right) << s.x;
  }

  // Stick and D-pad both hold Up: it stays until both let go.
  push(pad_axis(SDL_CONTROLLER_AXIS_LEFTY, -30000));
  push(pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP, true));
  pump();
  EXPECT_TRUE(in.key_down(Key::Up));
  push(pad_axis(SDL_CONTROLLER_AXIS_LEFTY, 0));
  pump();
  EXPECT_TRUE(in.key_held(Key::Up));
  push(pad_button(SDL_CONTROLLER_BUTTON_DPAD_UP, false));
  pump();
  EXPECT_TRUE(in.key_up(Key::Up));

  // Unplugging a pad lets go of what it held.
  push(pad_button(SDL_CONTROLLER_BUTTON_A, true));
  pump();
  SDL_Event gone{};
  gone.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL passes the pad's instance id here, the same id the button events carry.
  gone.cdevice.which = kPad;
  push(gone);
  pump();
  EXPECT_TRUE(in.key_up(Key::Joy0));
}

// No fixture here: each case needs its own options, and a platform already held by SetUp would
// make open() fail.
TEST(SdlPlatformLanguage, FollowsTheOptionOrTheUsersFirstLanguage) {
  test::use_offscreen_machine();
  test::TempDir dir;
  const struct {
    const char* option;
    const char* locales;
    const char* expected;
  } cases[] = {
      {"", "ja_JP,en_US", "ja"}, {"", "en_GB,ja_JP", "en"}, {"", "fr", "en"},
      {"ja", "en_US", "ja"},     {"en", "ja_JP", "en"},
  };
  for (const auto& c : cases) {
    // Set before open(), so that the platform finds these locales when it picks its language. The
    // cases show that an explicit option wins over them, and that French, which is neither ja nor
    // en, falls back to "en".
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.locales);  // until SDL_Quit
    SdlOptions opt;
    opt.resource_dir = dir.path();
    opt.save_dir = dir.path();
    opt.language = c.option;
    std::string why;
    // Destroyed at the end of each round, which frees SDL for the next case's open().
    auto sdl = SdlPlatform::open(std::move(opt), why);
    ASSERT_NE(sdl, nullptr) << why;
    EXPECT_EQ(sdl->platform().system.language(), c.expected) << c.option << " / " << c.locales;

    std::vector<uint8_t> frame;
    int w = 0, h = 0;
    sdl->platform().renderer.present();
    EXPECT_FALSE(sdl->platform().renderer.capture(frame, w, h));  // frames are not kept unless asked
  }
}

TEST(WritePng, RefusesWhatIsNoImage) {
  test::TempDir dir;
  // The 64 bytes of a 4 by 4 RGBA image. Each case passes a leading part of them, so its `bytes`
  // must not exceed 64.
  const std::vector<uint8_t> four(4 * 4 * 4, 0x80);
  // The first two cases miss by size: 63 bytes where 64 are needed, and 64 where 4 * 3 * 4 = 48
  // are. The negative one is subtler: -4 * -4 * 4 is 64 again, so a comparison of sizes alone
  // would accept it. The last has a valid image but no folder to put it in.
  const struct {
    fs::path file;
    size_t bytes;
    int w, h;
  } cases[] = {
      {dir.path() / "short.png", 4 * 4 * 4 - 1, 4, 4},
      {dir.path() / "long.png", 4 * 4 * 4, 4, 3},
      {dir.path() / "empty.png", 0, 0, 0},
      {dir.path() / "negative.png", 4 * 4 * 4, -4, -4},
      {dir.path() / "no-such-folder" / "a.png", 4 * 4 * 4, 4, 4},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(write_png(c.file, std::span(four).first(c.bytes), c.w, c.h)) << c.file;
    // A refusal must not leave an empty or partial file behind.
    EXPECT_FALSE(fs::exists(c.file)) << c.file;
  }
}

}  // namespace
}  // namespace game::platform
