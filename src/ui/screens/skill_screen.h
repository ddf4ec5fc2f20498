// The skill screen: a member's skills and magic by element tabs in a
// two-column list with costs and descriptions.  In the camp menu it lists
// the member's field magic and hands a chosen spell to the skill target
// window; in battle (phase 9) it lists the weapon skills, the magic of one
// element or the Trust Charge, records the choice and moves the battle to
// its target choice, or during a limit break adds the pick to the chain.
// menu_skill_init (camp menu entry) is declared with the other entries in
// ui/menu/menu_entries.h.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One control step, on the field (the menu stack's handler) and in battle
// phase 9 (called by the battle flow after its own back key).
void menu_skill_ctrl(gameSystem& gs, GameLib& app);
// The menu stack's draw handler: nothing while the target window or the
// warp screen is up.
void menu_skill_draw(gameSystem& gs, GameLib& app);
// The menu stack's return handler: the back key on the list goes back to
// the tabs, anything else closes to the member pick.
void menu_skill_ret(gameSystem& gs, GameLib& app);
// The screen in mode 0 (field), 1 (battle, under layer 0x4) or 4 (the
// status screen's read-only lists of skills and magic, by show_skill_flg).
void chr_skill_draw(gameSystem& gs, GameLib& app, int32_t mode);
// The element tabs of use_zoku_tbl centred in a row from (x, y), tab `sel`
// pulsing; each tab is screen button i.
void use_zoku_icon_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t sel);
// The x of tab `i` in a row of `count` tabs from x.
int32_t use_zoku_icon_x(int32_t x, int32_t count, int32_t i);

}  // namespace game
