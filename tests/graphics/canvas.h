// What the drawing tests share: a game object on a headless screen with its
// layers made, and the boxes of requests read back from the list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "graphics/textures.h"
#include "platform/headless/headless.h"
#include "support/quads.h"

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

// The sprite tests' screen with layer 1 open: texture slot 5 is 64 x 64,
// slot 9 64 x 32.  Image slot 3 (type 1) shows slot 5, image slot 4 (of
// type `slot4_type`) slot 9, image slot 6 (type 1) has no texture.  Pattern
// 10 is (8, 4, 20, 10) of image slot 3, pattern 12 (1, 2, 30, 40) of image
// slot 6; pattern() cuts more.
struct PatternCanvas : Screen {
  explicit PatternCanvas(int8_t slot4_type) {
    game::gameSystem& g = gs();
    game::makeTexture(g, 5, png_header(64, 64), 1);
    game::makeTexture(g, 9, png_header(64, 32), 1);
    open_layer();
    auto& app = g.app();
    auto& sd = *g.shared_data;
    sd.all_img.fill(-1);
    sd.all_img[3] = 5;
    sd.all_img[4] = 9;
    app.img_type_tbl[3] = 1;
    app.img_type_tbl[4] = slot4_type;
    app.img_type_tbl[6] = 1;
    pattern(10, 3, 8, 4, 20, 10);
    pattern(12, 6, 1, 2, 30, 40);
  }
  void pattern(int p, int img, int x, int y, int w, int h) {
    auto& app = gs().app();
    app.all_idx[static_cast<size_t>(p)] = static_cast<int16_t>(img);
    const int16_t r[4] = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                          static_cast<int16_t>(h)};
    std::copy(r, r + 4, app.all_ptn.begin() + 4 * p);
  }
};

// The texture coordinates shown at the screen's top-left corner of request i.
inline game::Vec2 uv_top_left(const game::gameSystem& gs, int i) {
  int best = 0;
  for (int k = 1; k < 4; ++k) {
    const auto& p = gs.req_vert[i][k];
    const auto& q = gs.req_vert[i][best];
    if (p.x + p.y < q.x + q.y) best = k;
  }
  return gs.req_uv[i][best];
}

inline void expect_box(const game::gameSystem& gs, int i, const Box& want, const std::string& what) {
  const Box got = request_box(gs, i);
  EXPECT_NEAR(got.l, want.l, 1e-3) << what;
  EXPECT_NEAR(got.t, want.t, 1e-3) << what;
  EXPECT_NEAR(got.r, want.r, 1e-3) << what;
  EXPECT_NEAR(got.b, want.b, 1e-3) << what;
}

}  // namespace test
