// A game object on a headless machine whose touches and device keys the
// test sets frame by frame, and the input part of a game step.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "base/host.h"
#include "host/frame_host.h"
#include "input/input.h"
#include "platform/headless/headless.h"

namespace input_test {

using game::GameLib;
using game::gameSystem;
using game::platform::Key;
using game::platform::Touch;
using game::platform::TouchPhase;

// Touches as listed, with any phase and finger id; positions in logical
// units of a display as large as the logical screen (y from the top).
struct FakeInput final : game::platform::Input {
  int height = 640;
  std::vector<Touch> list;
  std::set<Key> keys_down;

  int touch_count() const override { return static_cast<int>(list.size()); }
  Touch touch(int i) const override { return list.at(static_cast<size_t>(i)); }
  bool key_down(Key k) const override { return keys_down.count(k) != 0; }
  bool key_up(Key) const override { return false; }
  bool key_held(Key k) const override { return keys_down.count(k) != 0; }
  void vibrate(int) override {}

  // The next frame: lifted touches are gone, the others stand still.
  void next() {
    std::erase_if(
        list, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : list) t.phase = TouchPhase::Stationary;
    keys_down.clear();
  }
  void add(int finger, float x, float y, TouchPhase ph) {
    list.push_back({finger, x, static_cast<float>(height) - y, ph});
  }
  void begin(int finger, float x, float y) { add(finger, x, y, TouchPhase::Began); }
  Touch& find(int finger) {
    return *std::find_if(list.begin(), list.end(), [&](const Touch& t) { return t.finger == finger; });
  }
  void move(int finger, float x, float y) {
    Touch& t = find(finger);
    t.x = x;
    t.y = static_cast<float>(height) - y;
    t.phase = TouchPhase::Moved;
  }
  void lift(int finger) { find(finger).phase = TouchPhase::Ended; }
};

inline game::platform::HeadlessOptions display(int w, int h) {
  game::platform::HeadlessOptions o;
  o.width = w;
  o.height = h;
  return o;
}

struct InputRig {
  explicit InputRig(int w = 960, int h = 640)
      : hp(display(w, h)),
        pf{hp.clock,
           hp.resources(),
           hp.renderer,
           hp.platform().font,
           hp.platform().scene,
           hp.platform().particles,
           hp.audio,
           input,
           hp.storage(),
           hp.bridge,
           hp.system},
        host(pf) {
    input.height = h;
    game::gsys_start(host);
  }
  gameSystem& gs() { return *host.gs; }
  GameLib& app() { return host.gs->app(); }

  // The events queued in the half being filled.
  std::vector<std::array<int32_t, 3>> queued() {
    const gameSystem& g = gs();
    const auto& half = g.sys_touch_on_buff[static_cast<size_t>(g.sys_touch_swap)];
    const int n = g.sys_touch_on_cnt[static_cast<size_t>(g.sys_touch_swap)];
    return {half.begin(), half.begin() + n};
  }

  // Reads this frame's touches and keys with a fresh queue half.
  void read() {
    game::sys_touch_ctrl(gs());
    game::onTouchEvent(gs());
  }

  // The input part of a game step, in the game's order, with `screen`
  // registering its buttons between the release marks; then the next frame.
  void step(const std::function<void(gameSystem&)>& screen = {}) {
    gameSystem& g = gs();
    game::onTouchEvent(g);
    game::sys_touch_ctrl(g);
    game::key_ctrl(g);
    game::key_proc(g, g.app());
    game::sys_key_req(g, -2, -1, -1, -1, -1, 0, 0);
    if (screen) screen(g);
    game::sys_key_req(g, -3, -1, -1, -1, -1, 0, 0);
    game::sys_key_ctrl_end(g);
    input.next();
  }

  game::platform::HeadlessPlatform hp;
  FakeInput input;
  game::platform::Platform pf;
  game::Host host;
};

}  // namespace input_test
