// The field characters' slots: their creation from a map's creation list,
// the player's placement on arrival, and the per-map reset of the field work.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Creates the character of slot `num` (115 or more creates nothing) at cell
// (x, y).  The bytes come from a map's creation list: values the field
// cannot show are made safe (an image no character has draws nothing, a
// think preset above 7 adds nothing, a facing past 3 faces 0, a box or
// offset reaching past the map is pulled back onto it).
void gchr_Chara(gameSystem& gs, GameLib& app, int32_t num, int16_t x, int16_t y, int8_t image_num,
                int8_t muki, int8_t char_type, int8_t move_type, int16_t char_hp, int16_t char_str,
                int16_t char_def1, int16_t char_def2, int16_t char_spd, int8_t char_think, int8_t char_dam,
                int8_t char_alp, int16_t char_eve, int8_t char_ang);

// Puts player slot `num` (0 or 1) on the 15-unit grid, from the warp target
// when `chr_make_pos_typ` asks for it, and copies the position into the
// player's move state and the save.
void gctrl_play_make(gameSystem& gs, GameLib& app, int32_t num);

// Sets up slot `num` as a moving floor, or a fixed floor when the floor
// table has no path for it.
void mov_flor_init(gameSystem& gs, GameLib& app, int32_t num);

// The four corner heights of slot `num` from the height map at (x, y) in
// units; 0 off the map.
void gchr_hig_get(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y);

// Slot `num` is in use and not removed.
bool gchr_chk_life(gameSystem& gs, GameLib& app, int32_t num);

// Returns slot `num` to its creation position, facing and rotation; its
// height and flags stay as they are.
void gchr_Reset(gameSystem& gs, GameLib& app, int32_t num);

// Frees the 16 scripted-move slots.
void move_chr_init(gameSystem& gs, GameLib& app);
// Empties the fixed-floor table.
void kotei_flo_init(gameSystem& gs, GameLib& app);

// The moving floors of places 0 to `pla` - 1 of `map` when `mod` is 0,
// otherwise 0.
int32_t get_map_item_num2(gameSystem& gs, GameLib& app, int32_t map, int32_t pla, int32_t mod);

// The field character whose box, at its target, holds the box of character
// `num` placed at (x, y): its slot, 256 for a field monster standing in a
// warp, the warp character's slot for a warp the player walks into, -1 for
// none.  Mode 0 tests the warps first and scans the slots from the last
// down; any other mode scans from slot 0 up without the warp test.
int32_t chr_idx_search(gameSystem& gs, GameLib& app, int32_t num, int32_t x, int32_t y, int32_t mode);

// The reset of the field work at a map load: first the player's, the
// scroll's and the cells' marks, then the character slots and the per-map
// tables.  Afterwards every slot is free.
void gctrl_gchr_init(gameSystem& gs, GameLib& app);
void gchr_init(gameSystem& gs, GameLib& app);

}  // namespace game
