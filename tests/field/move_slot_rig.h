// A small open field for the scripted-move tests: the map loaded and its
// characters reset as a map load leaves them, one view over the screen,
// and helpers to fill a scripted-move slot point by point.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "script/walks.h"
#include "support/text_map.h"

namespace test {

struct MovePoint {
  int x = 0, y = 0, spd = 0, wait = 0;
  int muki = 127, jmp = 0, hop = 0, rot = 0, pru = 0;
  int alpha = -1, alpha_time = 0;
};

struct MoveField {
  MoveField() : gs(g.gs()), app(g.app()) {
    build_text_map(g, TextMap{{"..........", "..........", "..........", "..........", "..........",
                               "..........", ".........."}});
    game::gctrl_gchr_init(gs, app);
    game::gchr_init(gs, app);
    game::mov_yuka_chk_init(gs, app);
    open_field(app);
  }
  // A standing character of speed 15 in slot n.
  void put(int n, int x, int y) {
    place_char(g, n, x, y);
    const auto s = static_cast<size_t>(n);
    app.gchr_spd[s] = app.gchr_bas_spd[s] = 15;
    app.gchr_image_num[s] = 1;
    app.gchr_talk_flg[s] = -1;
    app.gchr_alpha[s] = 100;
    if (n == 0 || n == 1) {
      app.ply_fmov_x[s] = x * 65536;
      app.ply_fmov_y[s] = y * 65536;
    }
  }
  // Claims a slot for mover c and fills it as the move code does; -1 when
  // refused.
  int order(int c, std::initializer_list<MovePoint> points, bool loop = false) {
    const int s = game::move_chr_make_idx_get(gs, app, c);
    if (s < 0) return s;
    const auto k = static_cast<size_t>(s);
    app.move_wait_time[k] = app.move_pos_idx[k] = 0;
    app.move_pos_cnt[k] = static_cast<int>(points.size());
    app.move_lop_flg[k] = loop ? 1 : 0;
    if (loop) app.move_lop_chr = c;
    if (c < 115) app.move_chr_spd_mem[k] = app.gchr_spd[static_cast<size_t>(c)];
    size_t i = 0;
    for (const MovePoint& p : points) {
      app.move_pos_x[k][i] = static_cast<int16_t>(p.x);
      app.move_pos_y[k][i] = static_cast<int16_t>(p.y);
      app.move_spd[k][i] = static_cast<int16_t>(p.spd);
      app.move_wait[k][i] = static_cast<int16_t>(p.wait);
      app.move_muki[k][i] = static_cast<int8_t>(p.muki);
      app.move_jmp[k][i] = static_cast<int8_t>(p.jmp);
      app.move_pyon_cnt[k][i] = static_cast<int8_t>(p.hop);
      app.move_pyon_rot[k][i] = static_cast<int8_t>(p.rot);
      app.move_pru_cnt[k][i] = static_cast<int8_t>(p.pru);
      app.move_alpha[k][i] = static_cast<int8_t>(p.alpha);
      app.move_alpha_time[k][i] = static_cast<int8_t>(p.alpha_time);
      app.move_blend_add[k][i] = -1;
      app.move_snd_para[k][i][0] = 99;
      app.move_fset_para[k][i][0][0] = app.move_hset_para[k][i][0][0] = -1;
      ++i;
    }
    return s;
  }
  int slot_of(int c) { return game::move_chr_chk(gs, app, c); }

  HeadlessGame g;
  game::gameSystem& gs;
  game::GameLib& app;
};

}  // namespace test
