// The quest hub of the camp menu, its quest log and its page of the
// mission board.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// ------------------------------------------------------------------ the hub
// The camp menu's Quest entry: main quests, subquests and, once the guild
// is open, the missions.
void menu_memo_init(gameSystem& gs, GameLib& app);
void menu_memo_ctrl(gameSystem& gs, GameLib& app);
void menu_memo_draw(gameSystem& gs, GameLib& app);
void menu_memo_ret(gameSystem& gs, GameLib& app);
// The x of hub icon `entry` when the hub shows `entries` icons.
int32_t menu_memo_icon_x(int32_t entry, int32_t entries);

// ------------------------------------------------------------ the quest log
// The quests of the category in selSys, in the world the player is in.
void menu_quest_init(gameSystem& gs, GameLib& app);
void menu_quest_ctrl(gameSystem& gs, GameLib& app);
void menu_quest_draw(gameSystem& gs, GameLib& app);
void menu_quest_ret(gameSystem& gs, GameLib& app);
// The cursor and first row after a (re)build of the list: on the first
// quest in progress, else one to take again, else a resolved one.
void quest_cursor_place(GameLib& app);
// How many monsters quest q still asks for while its count runs, else -1.
int32_t quest_kill_left(const GameLib& app, int32_t q);

// ------------------------------------------------- the hub's mission board
// The board for reading only; its return removes the preview monster.
void menu_mission_init(gameSystem& gs, GameLib& app);
void menu_mission_ctrl(gameSystem& gs, GameLib& app);
void menu_mission_draw(gameSystem& gs, GameLib& app);
void menu_mission_ret(gameSystem& gs, GameLib& app);

}  // namespace game
