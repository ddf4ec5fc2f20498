/*
 * Keeps the open menu screens as a fixed stack of handler triples inside gameSystem. delegate_idx
 * is both the depth and the index of the next free level, so the running screen sits one below it.
 * menu_exec calls into the top level, and the handlers themselves may push or pop levels while
 * they run. Closing everything therefore has to watch the depth after each call.
 */
#include "ui/menu.h"

#include <cstdio>

#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_system.h"

namespace game {

namespace {

// Closing the whole menu gives each screen's return handler this many calls
// at one depth to step back out; a screen that still stands is popped.
constexpr int32_t kRetCallsPerLevel = 16;

// Also the bounds check for top(), which indexes without one.
bool in_use(const gameSystem& gs) {
  return gs.delegate_idx >= 1 && gs.delegate_idx <= kMenuLevels;
}

MenuLevel& top(gameSystem& gs) {
  return gs.menu_func_tbl[static_cast<size_t>(gs.delegate_idx - 1)];
}

}  // namespace

void menu_init(gameSystem& gs) {
  // Clearing the depth alone would not do: add_menu refuses a level whose control slot is still
  // filled.
  for (MenuLevel& l : gs.menu_func_tbl) l = MenuLevel{};
  gs.delegate_idx = 0;
  gs.menu_ret_snd_cancel_flg = 0;
}

void request_data_reset(gameSystem& gs) {
  for (auto& row : gs.img_req_data) row.fill(-1);
  for (auto& row : gs.si_req_data) row.fill(-1);
  for (auto& row : gs.req_chk_buff) row.fill(-1);
  for (auto& row : gs.li_req_data) row.fill(-1);
  for (auto& row : gs.li_chk_buff) row.fill(-1);
  for (auto& row : gs.li_other_data) row.fill(-1);
  for (auto& row : gs.en_req_data) row.fill(-1);
}

void add_menu(gameSystem& gs, MenuHandler ctrl, MenuHandler draw, MenuHandler ret) {
  if (gs.delegate_idx < 0 || gs.delegate_idx >= kMenuLevels) return;
  MenuLevel& l = gs.menu_func_tbl[static_cast<size_t>(gs.delegate_idx)];
  if (l[kMenuCtrl] != nullptr) return;
  l = MenuLevel{ctrl, draw, ret};
  ++gs.delegate_idx;
}

void kill_menu(gameSystem& gs) {
  if (!in_use(gs)) return;
  // The level is emptied before the depth drops, since top() finds it through the depth.
  top(gs) = MenuLevel{};
  --gs.delegate_idx;
}

void kill_menu_ret_all(gameSystem& gs, GameLib& app) {
  // Every screen steps back through its return handler; one that keeps
  // standing is taken off after its calls, so that closing never hangs.
  int32_t depth = -1, calls = 0;
  // The count per depth restarts whenever the depth changes, so handlers that push and pop in turn
  // could go on for ever. This total bounds them; once it is spent, each pass pops a level.
  int32_t budget = kMenuLevels * kRetCallsPerLevel;
  while (in_use(gs)) {
    if (gs.delegate_idx != depth) {
      depth = gs.delegate_idx;
      calls = 0;
    }
    if (calls == kRetCallsPerLevel || budget == 0) {
#ifndef NDEBUG
      std::fprintf(stderr, "menu: the screen at depth %d did not close through its return handler; popped\n",
                   static_cast<int>(depth));
#endif
      kill_menu(gs);
      continue;
    }
    ++calls;
    --budget;
    menu_exec(gs, app, kMenuRet);
  }
  // These values are set after the loop so that they override what the return handlers left.
  gs.delegate_idx = 0;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kNone;
  app.map_rewrite_flg = 1;
  app.mnuFlg &= ~mnu::kScreen;
}

bool menu_stack_sane(const gameSystem& gs) {
  if (gs.delegate_idx < 0 || gs.delegate_idx > kMenuLevels) return false;
  for (int32_t i = 0; i < gs.delegate_idx; ++i)
    for (const MenuHandler h : gs.menu_func_tbl[static_cast<size_t>(i)])
      if (h == nullptr) return false;
  return true;
}

void menu_exec(gameSystem& gs, GameLib& app, int32_t mode) {
  if (!in_use(gs) || mode < kMenuCtrl || mode > kMenuRet) return;
  // The handler is copied out first because it may pop or replace its own level while it runs.
  const MenuHandler h = top(gs)[static_cast<size_t>(mode)];
  if (h != nullptr) h(gs, app);
}

}  // namespace game
