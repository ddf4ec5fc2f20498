// Look-ups on the current map: world maps and worlds, the map's music, the
// field's character pictures, the packed next destination and the world-map
// spot of the place last left.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// 0 for the world maps 0 and 33, otherwise the map number itself (non-zero
// exactly for the maps that are not world maps).
int32_t world_map_chk(gameSystem& gs, GameLib& app, int32_t map);

// Which world the current map (save variable 299) lies in: 1 for the second
// world (its world map is map 33), that is maps 6-12, 23-28 and 31 on; 0 for
// the first.
int32_t now_world_chk(gameSystem& gs, GameLib& app);

// Starts or stops the map's music.  A one-shot request in save variable 88
// (99 stops the music, any other value of 0 or more is a music number) acts
// once and is cleared to -1; without one the map plays its own music (music
// 2 everywhere while save flag 100 is set).  A map number outside the maps
// asks for nothing.
void map_bgm_req_set(gameSystem& gs, GameLib& app);

// Loads the field's character pictures ("set" 2 into image slot 0, "set1"
// 21 into slot 12) and the blast sheet, then does what map_chr_img_set2
// does.
void map_chr_img_set(gameSystem& gs, GameLib& app, int32_t map);
// Empties the map's monster picture entries; no map has any.
void map_chr_img_set2(gameSystem& gs, GameLib& app, int32_t map);

// The next destination packed in 64 bits: save variable 258 in bits 0-15,
// 1083 in bits 16-31, 1084 in bits 32-47, each as its unsigned 16 bits.
int64_t get_map_next_dest(gameSystem& gs, GameLib& app);
// Sets next-destination bit `next` (0-47), or clears it when `clr` is
// non-zero; any other number changes nothing.
void set_map_next_dest(gameSystem& gs, GameLib& app, int32_t next, int32_t clr);

// Marks the world-map spot (save variables 251, 252, in units) of place-name
// index `n` as the place last left; nothing for 0, 33 or an index outside
// 1-37.
void set_map_pos(gameSystem& gs, GameLib& app, int32_t n);

}  // namespace game
