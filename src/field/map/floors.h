// The moving floors, conveyors and ice that carry the characters standing on them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The two characters conveyor and ice floors watch (mov_yuka_chk_chr,
// 200 for a free entry) and the moves the floors gave them.  At every map
// load both entries are freed and the player is watched in entry 0.
void mov_yuka_chk_init(gameSystem& gs, GameLib& app);
// The entry that watches character `cidx`, or -1.
int32_t mov_yuka_ctrl_idx_get(gameSystem& gs, GameLib& app, int32_t cidx);
// Watches `cidx`: the entry that already holds it, else the first free one;
// -1 when both are taken by others.
int32_t mov_yuka_ctrl_chr_set(gameSystem& gs, GameLib& app, int32_t cidx);
// Stops watching `cidx`: its entry is freed with its move cleared; the entry,
// or -1 when it was not watched.
int32_t mov_yuka_ctrl_chr_clr(gameSystem& gs, GameLib& app, int32_t cidx);

// The tile set of the current map (save variable 299): the sheet family
// that lists its lower sheet, 0 w, 1 m, 2 s, 3 d, 4 j, 5 l; -1 for a map
// number outside the maps.  It picks the map's conveyor and ice tiles and its
// tile animations.
int32_t gctrl_map_png_idx_get(gameSystem& gs, GameLib& app);

// One frame of the conveyor and of the ice floors for every watched rider
// standing still on a cell (none on the world maps).  The controlled
// character is spared by conveyors while the party wears the Heavy Jewel
// (329), by ice while it wears the Studless Jewel (330).
void jidou_yuka_mov_chk(gameSystem& gs, GameLib& app);
void ice_yuka_mov_chk(gameSystem& gs, GameLib& app);

// The conveyor's step for rider `cidx` watched in entry `midx`: on a belt
// tile the rider is pulled onto the belt's line and then sent one cell the
// belt's way at speed 30 (the move in mov_yuka_x/y, flags 0x400 and 0x40);
// off the belts the ride ends.
void jidou_yuka_mov_chk_sub(gameSystem& gs, GameLib& app, int32_t cidx, int32_t midx);
// The ice's step: on an ice tile the rider slides on one cell its way of
// travel, or as far as 45, 30 or 15 units still go; a diagonal against a
// wall turns to the free axis; off the ice or stopped, the slide ends
// (flags 0x800 and 0x40).
void ice_yuka_mov_chk_sub(gameSystem& gs, GameLib& app, int32_t cidx, int32_t midx);

}  // namespace game
