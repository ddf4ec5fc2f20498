// The battle rules' services that the battle build, the flow and the hit
// rules call until the rules that own them land: confusion and the pad's
// button mapping.  Each does the least the battle needs; they
// never index past the 11 combatants or 6 enemies.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/globals.h"

namespace game {

struct gameSystem;
struct GameLib;

// Whether the current command may move its target to the other side; 1
// until the confusion rules land.
int32_t tag_emy_chr_chg_chk(gameSystem& gs, GameLib& app);

// A confused actor's target in place of `tag` (`mode` 0 a normal attack).
int16_t konran_skl_tag_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t mode);

// ------------------------------------------- the command bar
// Marks pad button `key` as active (`type`) for the pad's key mapping.
void xplay_btn_act_req(gameSystem& gs, GameLib& app, int32_t key, int32_t type);

}  // namespace game
