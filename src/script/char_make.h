// Bringing the field characters and the warp table in line with the map's
// character-creation list.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Creates the characters whose creation entries hold (makFlgIdx) and removes
// those whose entries no longer hold, then rebuilds the warp table.  The
// field has no characters yet, so nothing is created.
void char_make_ctrl(gameSystem& gs, GameLib& app);

}  // namespace game
