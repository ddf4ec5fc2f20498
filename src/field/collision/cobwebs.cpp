// The cobweb queries: the web area and cell at a point, whether an intact
// web spans a cell, and the player's touch of a web and walk through one.
#include <algorithm>
#include <cstddef>

#include "base/codes/field_grid.h"
#include "base/game_system.h"
#include "base/records.h"
#include "field/collision/collision.h"

namespace game {

namespace {

constexpr int32_t kTouchedArea = 2;  // area kind whose webs keep a touch mark
constexpr int32_t kSlowingWebs = 1;  // picture kind of the webs that slow the player

bool intact(const COBWEB_TCB* t) {
  return t != nullptr && t->act == 1 && t->ptn != -1;
}

}  // namespace

COBWEB_CTRL* pos_cobweb_ctrl_get(gameSystem& gs, GameLib&, int32_t x, int32_t y) {
  const int32_t cnt =
      std::clamp<int32_t>(gs.cobweb_ctrl_cnt, 0, static_cast<int32_t>(gs.cobweb_ctrl_work.size()));
  for (int32_t i = 0; i < cnt; ++i) {
    COBWEB_CTRL& c = gs.cobweb_ctrl_work[static_cast<size_t>(i)];
    if (c.posX <= x && x < c.posX + c.sizX && c.posY <= y && y < c.posY + c.sizY) return &c;
  }
  return nullptr;
}

COBWEB_TCB* cobweb_tcb_get(gameSystem&, GameLib&, COBWEB_CTRL* ctrl, int32_t mx, int32_t my) {
  if (ctrl == nullptr || ctrl->tcb.empty()) return nullptr;
  const int16_t dx = static_cast<int16_t>(mx - ctrl->mapX), dy = static_cast<int16_t>(my - ctrl->mapY);
  if (dx < 0 || dx >= ctrl->cntX || dy < 0 || dy >= ctrl->cntY) return nullptr;
  // The cell count and the records may disagree in a damaged area.
  const size_t i = static_cast<size_t>(dx + ctrl->cntX * dy);
  return i < ctrl->tcb.size() ? &ctrl->tcb[i] : nullptr;
}

COBWEB_TCB* pos_cobweb_tcb_get(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  return cobweb_tcb_get(gs, app, pos_cobweb_ctrl_get(gs, app, x, y), x / grid::kCell, y / grid::kCell);
}

int32_t cobweb_pos_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  return intact(pos_cobweb_tcb_get(gs, app, x + 30, y + 59)) ? 0 : -1;
}

int32_t cobweb_timer_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  COBWEB_CTRL* ctrl = pos_cobweb_ctrl_get(gs, app, x, y);
  if (ctrl == nullptr || ctrl->typ != kTouchedArea) return -1;
  COBWEB_TCB* t = cobweb_tcb_get(gs, app, ctrl, x / grid::kCell, y / grid::kCell);
  if (t == nullptr || t->ptn == -1) return -1;
  t->timer = 1;
  return 0;
}

int32_t cobweb_speed_down_chk(gameSystem& gs, GameLib& app, int32_t x, int32_t y) {
  gs.cobweb_mag_lock = nullptr;
  const int32_t px = x + 30, py = y + 59;
  COBWEB_CTRL* ctrl = pos_cobweb_ctrl_get(gs, app, px, py);
  if (ctrl == nullptr || ctrl->ptntyp != kSlowingWebs) return -1;
  COBWEB_TCB* t = cobweb_tcb_get(gs, app, ctrl, px / grid::kCell, py / grid::kCell);
  if (!intact(t)) return -1;
  gs.cobweb_mag_lock = t;
  return 0;
}

}  // namespace game
