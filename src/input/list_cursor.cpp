/*
 * Moves the current list's cursor by at most one key action a step, taken from the repeating mask
 * joyCnt. sel_ctrl picks the grid or the list rule by selVec, stores the result in selNum and
 * plays the move sound only when it changed; an empty list is left as it is.
 */
#include "input/list_cursor.h"

#include "base/game_lib.h"
#include "base/sound.h"
#include "input/cursor.h"
#include "input/vkeys.h"

namespace game {

namespace {

int32_t wrap(int32_t n, int32_t max) {
  if (n < 0) return max - 1;
  if (n >= max) return 0;
  return n;
}

int32_t list_move(const GameLib& app, int32_t n, int32_t max) {
  const int64_t k = app.joyCnt;
  bool prev = false;
  bool next = false;
  if (app.selVec == 0) {
    prev = (k & _KEY_DIR_UP) != 0;
    next = (k & _KEY_DIR_DOWN) != 0;
  } else if (app.selVec == 3) {
    prev = (k & (_KEY_DIR_UP | _KEY_DIR_RIGHT)) != 0;
    next = (k & (_KEY_DIR_DOWN | _KEY_DIR_LEFT)) != 0;
  } else {
    prev = (k & _KEY_DIR_LEFT) != 0;
    next = (k & _KEY_DIR_RIGHT) != 0;
  }
  // The backward keys are tested first, so they win when both directions are held.
  if (prev) return wrap(n - 1, max);
  if (next) return wrap(n + 1, max);
  return n;
}

int32_t grid_move(const GameLib& app, int32_t n, int32_t max) {
  const int64_t k = app.joyCnt;
  const int32_t w = app.selXlen > 0 ? app.selXlen : 1;
  const int32_t row = n / w;
  if (app.selLoopMode == 0) {
    if (k & _KEY_DIR_LEFT) return wrap(n - 1, max);
    if (k & _KEY_DIR_RIGHT) return wrap(n + 1, max);
    // In this mode down past the end goes to entry 0 and up past the start to the last entry,
    // whatever the column.
    if (k & _KEY_DIR_DOWN) return n + w >= max ? 0 : n + w;
    if (k & _KEY_DIR_UP) return n - w < 0 ? max - 1 : n - w;
    return n;
  }
  if (k & _KEY_DIR_LEFT) {
    if (n - 1 >= 0 && (n - 1) / w == row) return n - 1;
    int32_t v = n - 1 + w;  // the last column of the row, or the row's last entry
    while (v >= max && v > 0) --v;
    return v;
  }
  if (k & _KEY_DIR_RIGHT) {
    // With 3 columns and 8 entries, right from 7 gives 8, still row 2 but past the end, so the
    // cursor returns to 6.
    if ((n + 1) / w == row) return n + 1 < max ? n + 1 : row * w;
    return n + 1 - w;
  }
  if (k & _KEY_DIR_DOWN) return n + w < max ? n + w : (n + w) % w;
  if (k & _KEY_DIR_UP) {
    if (n - w >= 0) return n - w;
    // With 3 columns and 8 entries there are 3 rows: up from 2 tries 2 + 6 = 8, which is past the
    // end, and so takes 2 + 3 = 5.
    const int32_t rows = (max + w - 1) / w;
    const int32_t v = n + (rows - 1) * w;
    return v < max ? v : n + (rows - 2) * w;
  }
  return n;
}

}  // namespace

int32_t sel_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t n = app.selNum;
  const int32_t max = app.selMax;
  if (max <= 0) return n;
  const int32_t v = app.selVec == 2 ? grid_move(app, n, max) : list_move(app, n, max);
  app.selNum = v;
  if (v != n) snd_req_sub(gs, app, se::kMove, 1);
  return v;
}

void kakin_sel_ctrl_init(gameSystem&, GameLib& app, int32_t /*sel*/) {
  // The page has one entry, so any kept entry falls back to it.
  app.selVec = 0;
  app.selXlen = 1;
  app.selLoopMode = 0;
  app.selMax = 1;
  app.selNum = 0;
}

}  // namespace game
