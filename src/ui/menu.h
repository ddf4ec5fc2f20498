// The menu stack: every open menu screen is one level of three handlers,
// control, draw and return; only the top level runs.
#pragma once

#include <cstdint>

#include "base/host_work.h"

namespace game {

struct gameSystem;
struct GameLib;

// Slots of a level.
inline constexpr int32_t kMenuCtrl = 0, kMenuDraw = 1, kMenuRet = 2;

// An empty menu stack; no return handler is called.
void menu_init(gameSystem& gs);
// Fills the request tables of the older effect animations with -1.
void request_data_reset(gameSystem& gs);

// Pushes a screen; dropped when the stack is full or the level's control
// slot is taken.
void add_menu(gameSystem& gs, MenuHandler ctrl, MenuHandler draw, MenuHandler ret);
// Pops the top screen without calling its return handler.
void kill_menu(gameSystem& gs);
// Calls the return handlers of the top screens until the stack is empty,
// then clears both soft keys and the menu-screen bit and asks for the map.
void kill_menu_ret_all(gameSystem& gs, GameLib& app);
// Whether the stack is whole: its depth within the levels, and every level
// up to the depth holding its three handlers.
bool menu_stack_sane(const gameSystem& gs);
// Runs slot `mode` (control, draw, return) of the top screen; nothing when
// the stack is empty.
void menu_exec(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
