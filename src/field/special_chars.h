// The moving floors and special characters of a place, kept in the save
// variables so that they stand where the player left them.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Stores the moving floors of place `pla` of map `map` and every special
// character into the save variables.  A stand-in that stores nothing until
// the field characters exist.
void sp_chr_save(gameSystem& gs, GameLib& app, int32_t map, int32_t pla);

}  // namespace game
