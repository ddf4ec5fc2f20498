// A game pad plugged in while the game runs: an SDL virtual controller goes
// through the real backend's hot-plug, its buttons reach the game as keys,
// and pulling it out lets go of everything it held.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "support/test_support.h"

namespace game::platform {
namespace {

class PadHotplugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::use_offscreen_machine();
    // The off-screen window never has the keyboard focus, and SDL drops the
    // pads of a program without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlOptions opt;
    opt.resource_dir = dir_.path();
    opt.save_dir = dir_.path() / "saves";
    std::string why;
    sdl_ = SdlPlatform::open(std::move(opt), why);
    ASSERT_NE(sdl_, nullptr) << why;
  }
  void TearDown() override {
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
  }

  Input& in() { return sdl_->platform().input; }
  void pump(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      HostEvents ev;
      sdl_->platform().system.pump(ev);
    }
  }
  bool held(Key k) { return in().key_held(k); }

  // Plugs in a pad SDL knows as a game controller, with every button and axis.
  void plug_in() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device_, 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(device_));
    id_ = SDL_JoystickGetDeviceInstanceID(device_);
    ASSERT_GE(id_, 0) << SDL_GetError();
  }
  void pull_out() {
    ASSERT_EQ(SDL_JoystickDetachVirtual(device_), 0) << SDL_GetError();
    device_ = -1;
  }

  // Sets a controller button through the joystick button it is mapped to.
  void set(SDL_GameControllerButton b, bool down) {
    SDL_GameController* gc = SDL_GameControllerFromInstanceID(id_);
    ASSERT_NE(gc, nullptr);
    const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(gc, b);
    ASSERT_EQ(bind.bindType, SDL_CONTROLLER_BINDTYPE_BUTTON) << SDL_GameControllerGetStringForButton(b);
    ASSERT_EQ(
        SDL_JoystickSetVirtualButton(SDL_GameControllerGetJoystick(gc), bind.value.button, down ? 1 : 0), 0)
        << SDL_GetError();
  }

  test::TempDir dir_;
  std::unique_ptr<SdlPlatform> sdl_;
  int device_ = -1;
  SDL_JoystickID id_ = -1;
};

TEST_F(PadHotplugTest, PadPluggedInLaterPlaysAndLetsGoWhenPulled) {
  pump(5);
  plug_in();

  // The backend opens it as a controller from the hot-plug event.
  for (int i = 0; i < 30 && !SDL_GameControllerFromInstanceID(id_); ++i) pump();
  ASSERT_NE(SDL_GameControllerFromInstanceID(id_), nullptr) << "the backend did not open the pad";
  pump();
  EXPECT_FALSE(held(Key::Joy0) || held(Key::Up));

  set(SDL_CONTROLLER_BUTTON_A, true);
  set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pump();
  EXPECT_TRUE(in().key_down(Key::Joy0));
  EXPECT_TRUE(in().key_down(Key::Up));
  pump();
  EXPECT_TRUE(held(Key::Joy0));
  EXPECT_TRUE(held(Key::Up));
  EXPECT_FALSE(held(Key::Down) || held(Key::Joy1));

  set(SDL_CONTROLLER_BUTTON_A, false);
  set(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
  pump();
  EXPECT_TRUE(in().key_up(Key::Joy0));
  EXPECT_TRUE(in().key_up(Key::Up));
  EXPECT_FALSE(held(Key::Joy0) || held(Key::Up));

  // Pulled out with the buttons down, nothing stays held.
  set(SDL_CONTROLLER_BUTTON_A, true);
  set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  pump(2);
  ASSERT_TRUE(held(Key::Joy0) && held(Key::Up));
  pull_out();
  pump(3);
  EXPECT_FALSE(held(Key::Joy0));
  EXPECT_FALSE(held(Key::Up));
  EXPECT_EQ(SDL_GameControllerFromInstanceID(id_), nullptr) << "the backend kept the pad open";
}

}  // namespace
}  // namespace game::platform
