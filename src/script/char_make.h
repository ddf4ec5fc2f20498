// Bringing the field characters and the warp table in line with the map's
// character-creation list.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Applies the last walk of the creation list: the character entry k that
// holds creates slot k when it is empty, an entry that no longer holds frees
// its slot, and a slot whose entry still holds is left where it stands.
// Then rebuilds the warp table.  A list without character entries changes
// nothing.  Entries whose bytes run past the loaded scripts are skipped.
void char_make_ctrl(gameSystem& gs, GameLib& app);

// Rebuilds the warp table: first the list's warp entries (entry i of the
// list is warp i), then, once a map load, the records of the map's warp
// file.  Warps past the table's 100 entries are dropped.
void worp_make_ctrl(gameSystem& gs, GameLib& app);

// Removes field character `num` from the fixed-floor table; when the count
// falls below 0 the whole table is emptied.
void kotei_flo_free(gameSystem& gs, GameLib& app, int32_t num);

}  // namespace game
