// The status screen: one member at a time, with a strip of busts to switch
// members and the read-only lists of the learned skills and magic.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// menu_stat_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.

// The page: taps on the list buttons and busts, left and right over the
// buttons or the members, select from the strip to the buttons and from
// the buttons into a list.  Nothing while save variable 305 holds 1.
void menu_stat_ctrl(gameSystem& gs, GameLib& app);
void menu_stat_draw(gameSystem& gs, GameLib& app);
// Soft key 1 closes the screen; the device back key first takes the focus
// from the buttons back to the strip.
void menu_stat_ret(gameSystem& gs, GameLib& app);

// The read-only list of the member's weapon skills (selSys 0) or magic by
// element (selSys 1).
void menu_stat_skill_init(gameSystem& gs, GameLib& app);
void menu_stat_skill_ctrl(gameSystem& gs, GameLib& app);
void menu_stat_skill_draw(gameSystem& gs, GameLib& app);
// Closes the list; the device back key in the magic list first takes the
// focus from the list back to the element tabs.
void menu_stat_skill_ret(gameSystem& gs, GameLib& app);

// What the page shows of character `chr`:
// parameter row 0-3 (strength, vitality, intelligence, speed), the sum of
// its three parts capped at 9,999;
int32_t stat_param_row(const GameLib& app, int32_t chr, int32_t row);
// the item in equipment slot 0-2, -1 when the slot holds nothing of its kind;
int32_t stat_equipped(const GameLib& app, int32_t chr, int32_t slot);
// the magic level of element 0-2, 98 for a value outside 0-98.
int32_t stat_magic_level(const GameLib& app, int32_t chr, int32_t element);

}  // namespace game
