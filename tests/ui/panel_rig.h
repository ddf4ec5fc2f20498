// The pattern screen with a party and the battle arrays filled in, for the
// party panels and the busts: every member healthy, nobody acting.
#pragma once

#include <vector>

#include "ui/result_rig.h"

namespace test {

struct PanelRig : PatternRig {
  explicit PanelRig(std::vector<int> chars = {1}) {
    party(chars);
    auto& a = app();
    a.btl_act_que_tbl.fill(-1);
    for (size_t u = 0; u < 5; ++u) {
      a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = a.btl_chr_hp_max[u] = 100;
      a.btl_chr_sp_write[u] = a.btl_chr_sp_max[u] = 20;
    }
  }
  // Brightness (0-1) of the first quad drawn from pattern `ptn`; -1 when
  // none was.
  float brightness(int ptn) {
    for (int i = 0; i < gs().req_cnt; ++i) {
      const auto u = static_cast<size_t>(i);
      if ((gs().req_flg[u] & 15) != game::kReqTextured || gs().req_tno[u] == game::kFontTexSlot) continue;
      const auto& uv = gs().req_uv[u];
      const float u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
      if (std::lround(u0 * kSheetW) == ptn) return gs().req_col[u][0].r;
    }
    return -1;
  }
  // The number whose last digit is drawn at (right, y), `step` units a
  // digit, read back from the digit patterns, with its colour; value -1
  // when none.
  struct Number {
    long value = -1;
    int colour = -1;
  };
  static Number number_at(const std::vector<Sprite>& all, int right, int y, int step = 11) {
    auto digit_at = [&](int x) -> const Sprite* {
      for (const Sprite& s : all)
        if (s.x == x && s.y == y && s.ptn >= 131 && s.ptn < 131 + 90 && (s.ptn - 131) % 15 < 10) return &s;
      return nullptr;
    };
    Number n;
    long place = 1;
    for (int x = right; const Sprite* s = digit_at(x); x -= step, place *= 10) {
      if (n.value < 0) n.value = 0, n.colour = (s->ptn - 131) / 15;
      n.value += place * ((s->ptn - 131) % 15);
    }
    return n;
  }
};

}  // namespace test
