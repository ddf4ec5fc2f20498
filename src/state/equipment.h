// Equipment of the party.
#pragma once

namespace game {

struct GameLib;

// The equipment guard around a game step: the weapon, armour and board
// slots of characters 0-5 are kept at the start, and a slot left holding a
// number outside its kind's range at the end is put back from the kept copy
// (or emptied when that is no better).
void chr_soubi_keep(GameLib& app);
void ijyou_soubi_chk(GameLib& app);

}  // namespace game
