// A screen drawn over the field the way a game step draws it: the field's
// picture on camera layer 1 with layer 2 open, the screen, then the pad and
// the soft keys and the step's last flush. The camera layers must stay
// within the renderer's seven and nothing may be dropped.
#pragma once

#include <gtest/gtest.h>

#include "base/draw_work.h"
#include "base/game_system.h"
#include "graphics/draw.h"
#include "graphics/layers.h"

namespace test {

template <class Draw>
void expect_within_the_layers(game::gameSystem& g, Draw draw) {
  game::fillRect(g, 0, 0, 10, 10, 0);
  game::req_flush(g, 1);
  game::g2d_req_init(g, 1);
  game::fillRect(g, 0, 0, 10, 10, 0);
  draw();
  game::fillRect(g, 0, 0, 10, 10, 0);
  game::req_flush(g, 1);
  EXPECT_LE(g.cam_layer - 1, game::kLayerMax);
  EXPECT_EQ(g.limit_drops, 0);
}

}  // namespace test
