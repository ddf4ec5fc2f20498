// The skill screen of the battle: a plain two-column list of the skills the
// battle's skill commands listed (have_item_list), with their names and
// costs, moved by the pad, taps and drags.  A chosen skill goes to the target
// choice, or during a stun chain joins the chain's picks.  The camp menu's
// own skill screen is still to come.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// One step of the list's control in battle phase 9.  Nothing outside a
// battle.
void menu_skill_ctrl(gameSystem& gs, GameLib& app);
// The skill list in mode `mode` (1 in battle), drawn under layer 0x4.
void chr_skill_draw(gameSystem& gs, GameLib& app, int32_t mode);

}  // namespace game
