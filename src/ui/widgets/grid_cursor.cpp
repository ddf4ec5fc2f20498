#include "ui/widgets/grid_cursor.h"

#include "base/codes/key_masks.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "graphics/draw.h"
#include "graphics/shapes.h"
#include "input/vkeys.h"

namespace game {

namespace {

// Keys that, held, keep a tap on a slot from counting.
// Screen buttons 4-6: the three slot rows.
constexpr int64_t kRowButtons = 0x70000;
constexpr int32_t kFirstRowButton = 4;

// The moves of one step, on cursor c and first visible entry s.
struct Move {
  int32_t& c;
  int32_t& s;
  int32_t dsp_max, max, retu;
  int32_t visible() const { return dsp_max * retu; }
  int32_t rounded() const { return retu == 1 ? max : retu * ((max + retu - 1) / retu); }
  int32_t last_start() const { return rounded() - visible(); }
  bool fits() const { return visible() >= max; }

  void up() {
    const int32_t n = c - retu;
    if (n >= s) {
      c = n;
      return;
    }
    s -= retu;
    if (s >= 0) {
      c = n;
      return;
    }
    s = fits() ? 0 : last_start();
    if (retu == 1) {
      c = max - 1;
      return;
    }
    // The same column of the last row; a short last row sends it one higher.
    int32_t to = rounded() - retu + c % retu;
    if (to >= max) to -= retu;
    c = to;
  }

  void down() {
    const int32_t d = c + retu;
    if (d < s + visible()) {
      if (d < max) {
        c = d;
      } else {
        c = d % retu;
        s = 0;
      }
      return;
    }
    if (fits()) {
      c = d % retu;
      return;
    }
    s += retu;
    if (s > last_start() || d >= max) {
      s = 0;
      c = d % retu;
    } else {
      c = d;
    }
  }

  void page_up() {
    if (dsp_max >= max) return;
    int32_t n = s - dsp_max;
    if (n < 0) n = 0;
    if (n != s) c = s = n;
  }

  void page_down() {
    if (dsp_max >= max) return;
    int32_t n = s + dsp_max;
    if (max - n < dsp_max) n = max - dsp_max;
    if (n != s) c = s = n;
  }

  // Inside the row, wrapping to its other end; a short last row has no
  // cells beyond the list.
  void left() {
    const int32_t row = c / retu;
    int32_t n = c - 1;
    if (n < 0 || n / retu != row) {
      n += retu;
      while (n > c && n >= max) --n;
    }
    c = n;
  }

  void right() {
    const int32_t row = c / retu;
    int32_t n = c + 1;
    if (n / retu != row) {
      n -= retu;
    } else if (n >= max) {
      n = retu * row;
    }
    c = n;
  }
};

}  // namespace

void item_csr_move_sub(gameSystem& gs, GameLib& app, std::array<int32_t, 2>& csr, int32_t dsp_max,
                       int32_t max, int32_t retu) {
  if (max < 1) return;
  if (retu < 1) retu = 1;
  const int32_t before = csr[0];
  Move m{csr[0], csr[1], dsp_max, max, retu};
  // A single column pages on fresh presses only; a grid steps along its
  // rows while the key is held.
  const int64_t side = retu == 1 ? app.joyTrg : app.joyCnt;
  if (app.joyCnt & _KEY_DIR_UP) {
    m.up();
  } else if (app.joyCnt & _KEY_DIR_DOWN) {
    m.down();
  } else if (side & _KEY_DIR_LEFT) {
    if (retu == 1) {
      m.page_up();
    } else {
      m.left();
    }
  } else if (side & _KEY_DIR_RIGHT) {
    if (retu == 1) {
      m.page_down();
    } else {
      m.right();
    }
  }
  if (csr[0] != before) snd_req_sub(gs, app, se::kMove, 1);
}

void item_csr_ctrl(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max, int32_t retu) {
  app.item_csr_mode = retu != 1 ? 1 : 0;
  std::array<int32_t, 2> csr{app.itemIdx, app.itemIdxSta};
  item_csr_move_sub(gs, app, csr, dsp_max, max, retu);
  app.itemIdx = csr[0];
  app.itemIdxSta = csr[1];
}

int32_t menu_proc(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max, int32_t x, int32_t y,
                  int32_t sizex, int32_t sizey, int32_t bcol) {
  if (bcol != -1) {
    __setColor(gs, app, bcol);
    _fillRect(gs, app, x, y, sizex, sizey);
  }
  if (max <= 0 || app.dialogFlg != 0) return -1;
  if ((app.joyCnt & keys::kHeld) == 0 && (app.joyTrg & kRowButtons) != 0) {
    const int32_t row = app.menu_idx_start + get_sc_key_idx(app.joyTrg & kRowButtons) - kFirstRowButton;
    if (row == app.menu_csr) {
      snd_req_sub(gs, app, se::kDecide, 1);
      return app.menu_csr;
    }
    app.menu_csr = row;
    snd_req_sub(gs, app, se::kMove, 1);
  }
  if (app.joyTrg & _KEY_DIR_SELECT) {
    snd_req_sub(gs, app, se::kDecide, 1);
    return app.menu_csr;
  }
  std::array<int32_t, 2> csr{app.menu_csr, app.menu_idx_start};
  item_csr_move_sub(gs, app, csr, dsp_max, max, 1);
  app.menu_csr = csr[0];
  app.menu_idx_start = csr[1];
  return -1;
}

}  // namespace game
