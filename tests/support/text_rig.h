// What the tests of the text drawers share: the sample world with its real
// font, so that the glyphs a drawer asks for can be read back, and a fresh
// draw list between draws.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "base/game_system.h"
#include "graphics/draw.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"

namespace test {

inline game::platform::HeadlessOptions sample_world_with_font() {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  o.font = std::make_unique<game::platform::FtFont>();
  return o;
}

// An empty draw list and no pending glyphs, the 2D layer open again.
inline void fresh_text_requests(game::gameSystem& gs) {
  gs.font_str_req_dict.clear();
  game::req_init(gs);
  game::g2d_req_init(gs, 1);
}

// A drawn colour as 0xRRGGBB.
inline int rgb_of(const game::Color4& c) {
  const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The glyphs drawn since the last fresh list in the band x0 <= x < x1,
// y0 <= y < y1 (in colour `rgb` unless -1), in order, spaces left out.
inline std::string drawn_text(const game::gameSystem& gs, float x0, float x1, float y0, float y1,
                              int rgb = -1) {
  std::string s;
  const auto& d = gs.font_str_req_dict;
  for (int32_t i = 0; i < d.size(); ++i) {
    const auto& p = d.pos[static_cast<size_t>(d.keys[static_cast<size_t>(i)])];
    if (p.str == " " || p.x < x0 || p.x >= x1 || p.y < y0 || p.y >= y1) continue;
    if (rgb < 0 || rgb_of(p.col) == rgb) s += p.str;
  }
  return s;
}

}  // namespace test
