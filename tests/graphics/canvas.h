// What the drawing tests share: a game object on a headless screen with its
// layers made, and the bounding box of a request read back from the list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/game_lib.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "host/game_system.h"
#include "host/host.h"
#include "platform/headless/headless.h"

namespace test {

inline game::platform::HeadlessOptions screen(int w, int h) {
  game::platform::HeadlessOptions o;
  o.width = w;
  o.height = h;
  return o;
}

inline std::vector<uint8_t> png_header(uint32_t w, uint32_t h) {
  return game::platform::png_header_bytes(w, h);
}

// A game object on a headless screen of w x h pixels with its layers made.
struct Screen {
  explicit Screen(int w = 960, int h = 640) : hp(screen(w, h)), host(hp.platform()) {
    host.gs = std::make_unique<game::gameSystem>(host);
    game::set_screen_size(gs());
    game::g2d_init(gs(), gs().screen_width, gs().screen_height);
  }
  game::gameSystem& gs() { return *host.gs; }
  game::GameLib& app() { return gs().app(); }
  // A new step with layer 1 open.
  void open_layer() {
    game::req_init(gs());
    game::g2d_req_init(gs(), gs().layer_zoom[gs().cam_layer]);
  }
  const game::platform::HeadlessRenderer::MeshRec& mesh(int layer = 1) {
    return *hp.renderer.mesh(gs().gobj2d_tbl[layer]);
  }
  std::string shader(game::platform::MaterialId m) {
    const auto* rec = hp.renderer.material(m);
    return rec ? rec->shader : "";
  }

  game::platform::HeadlessPlatform hp;
  game::Host host;
};

// The corners a request spans, in logical units.
struct Box {
  float l, t, r, b;
};

inline Box box(const game::gameSystem& gs, int i) {
  Box bx{1e9f, 1e9f, -1e9f, -1e9f};
  for (int k = 0; k < gs.req_vcnt[i]; ++k) {
    const auto& p = gs.req_vert[i][k];
    bx.l = std::min(bx.l, p.x);
    bx.t = std::min(bx.t, p.y);
    bx.r = std::max(bx.r, p.x);
    bx.b = std::max(bx.b, p.y);
  }
  return bx;
}

inline void expect_box(const game::gameSystem& gs, int i, const Box& want, const std::string& what) {
  const Box got = box(gs, i);
  EXPECT_NEAR(got.l, want.l, 1e-3) << what;
  EXPECT_NEAR(got.t, want.t, 1e-3) << what;
  EXPECT_NEAR(got.r, want.r, 1e-3) << what;
  EXPECT_NEAR(got.b, want.b, 1e-3) << what;
}

}  // namespace test
