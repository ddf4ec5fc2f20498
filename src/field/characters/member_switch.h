// The two field members: switching which one the player controls, and the
// tests of the player's status bits (save variable 1394).
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Switches the controlled slot between the two field members.
void ply_main_chg(gameSystem& gs, GameLib& app);
// flg 0 holding something (0x4 or 0x8), 1 holding the partner (0x4), 2
// holding an object (0x8), 3 the party split (0x2), 4 bit 0x80; any other
// flg false.
bool ply_status_chk(gameSystem& gs, GameLib& app, int32_t flg);

}  // namespace game
