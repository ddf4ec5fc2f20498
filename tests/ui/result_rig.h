// A headless screen whose every pattern is cut from one sheet at x = its
// own number, 40 x 10, so that a drawn quad names its pattern by where its
// picture starts and its scale by its width.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/game_lib.h"
#include "base/shared_data.h"
#include "graphics/draw.h"
#include "graphics/pictures.h"
#include "graphics/sprites.h"
#include "support/model_rig.h"

namespace test {

struct Sprite {
  int ptn, x, y, w, h;
};

struct PatternRig : ModelRig {
  static constexpr int kSlot = 20, kSheetW = 2048, kCutW = 40, kCutH = 10;
  PatternRig() {
    auto& a = app();
    gs().shared_data->all_img.fill(-1);
    picture("sheet", kSheetW, 64);
    game::image_set_png(gs(), a, "sheet", kSlot);
    a.img_type_tbl[kSlot] = 1;
    for (int p = 0; p < game::kPtnCount; ++p) {
      a.all_idx[static_cast<size_t>(p)] = kSlot;
      const auto at = static_cast<size_t>(p) * 4;
      a.all_ptn[at] = static_cast<int16_t>(p);
      a.all_ptn[at + 1] = 0;
      a.all_ptn[at + 2] = kCutW;
      a.all_ptn[at + 3] = kCutH;
    }
  }
  // A fresh request list before drawing.
  void fresh() {
    game::req_init(gs());
    gs().draw_ofx = static_cast<float>(gs().screen_ofx);
  }
  // The textured quads drawn since fresh().
  std::vector<Sprite> sprites() {
    std::vector<Sprite> out;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) != game::kReqTextured || gs().req_tno[u] == game::kFontTexSlot) continue;
      const auto& v = gs().req_vert[u];
      float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
      for (const auto& p : v) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      const auto& uv = gs().req_uv[u];
      const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
      out.push_back({static_cast<int>(std::lround(u0 * kSheetW)), static_cast<int>(std::lround(x0)),
                     static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1 - x0)),
                     static_cast<int>(std::lround(y1 - y0))});
    }
    return out;
  }
  static std::vector<Sprite> of(const std::vector<Sprite>& all, int ptn) {
    std::vector<Sprite> out;
    for (const Sprite& s : all)
      if (s.ptn == ptn) out.push_back(s);
    return out;
  }
  // Plain (untextured) quads as (x, y, w, h).
  std::vector<Sprite> fills() {
    std::vector<Sprite> out;
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) == game::kReqTextured) continue;
      const auto& v = gs().req_vert[u];
      out.push_back({-1, static_cast<int>(v[0].x), static_cast<int>(v[0].y),
                     static_cast<int>(v[1].x - v[0].x), static_cast<int>(v[2].y - v[0].y)});
    }
    return out;
  }
};

}  // namespace test
