// Where the moving floors and the special characters of a place (field
// characters of kind 4, such as the objects the party pushes) stand, kept in
// the save so that a saved game or a return to the place finds them where
// the player left them.  The list lives in save variables 1430-1533: the
// number of entries, then per entry e (0-19) its x, y, field character slot,
// image and facing.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Empties the special-character list.
void sp_chr_init(gameSystem& gs, GameLib& app);

// The entry 0-19 of the list that holds field character `num`, -1 when none
// does.  An entry holding 0, or anything that is not a field character slot
// 1-114, is never matched.
int32_t sp_chr_idx_get(gameSystem& gs, GameLib& app, int32_t num);

// At the creation of special character `num`: takes its kept target and
// current position, image and facing from its entry, or, when it has none
// and the list has room, adds it with its state as created.  Kept values
// that could not come from the field (a position off the map, an image no
// character has, a facing that is not drawn) leave that part as created.
void sp_chr_req(gameSystem& gs, GameLib& app, int32_t num);

// Writes the position, image and facing of field character `num` into its
// entry; nothing when it has none.
void sp_chr_hensu_set(gameSystem& gs, GameLib& app, int32_t num);

// Writes the moving floors of place `pla` of map `map` and every special
// character of the list into the save.  Entries whose slot is not a field
// character are left as they are.
void sp_chr_save(gameSystem& gs, GameLib& app, int32_t map, int32_t pla);

}  // namespace game
