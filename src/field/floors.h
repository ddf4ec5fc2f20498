// The moving floors, conveyors and ice that carry the characters standing on them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Forgets the characters that conveyor and ice floors move.  No floor
// carries anyone yet: nothing to forget.
void mov_yuka_chk_init(gameSystem& gs, GameLib& app);

// The tile set of the current map (save variable 299): the sheet family
// that lists its lower sheet, 0 w, 1 m, 2 s, 3 d, 4 j, 5 l; -1 for a map
// number outside the maps.  It picks the map's conveyor and ice tiles and its
// tile animations.
int32_t gctrl_map_png_idx_get(gameSystem& gs, GameLib& app);

// The conveyor and the ice floors' step for the characters standing still
// on them.  No floor carries anyone yet: nothing moves.
void jidou_yuka_mov_chk(gameSystem& gs, GameLib& app);
void ice_yuka_mov_chk(gameSystem& gs, GameLib& app);

}  // namespace game
