// Where the pushable floors and the special people of a place stand, kept in
// the save so that a return finds them where the player left them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Writes the current spots of the pushable floors of map `map`, place `pla`,
// and of every special person into the save.  The field has no such
// characters yet, so for now there is nothing to write.
void sp_chr_save(gameSystem& gs, GameLib& app, int32_t map, int32_t pla);

}  // namespace game
