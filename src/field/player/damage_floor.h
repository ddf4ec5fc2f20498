// The damage floors: the tiles that harm the party when the player stops on
// them or walks over them (once a cell), and the two helpers behind them, the party's loss of a share of its
// HP and the tile a point of the map shows now.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Every party member (idx -1) or only the member who is character `idx`
// loses `dmg` percent of his maximum HP, at least 1 and never down to below
// 1 HP; a member already down (HP 0 or below) and one spared by status bit
// 0x4000 are left as they are.  Sound `snd_no` plays when it is 0 or more
// and somebody was harmed.  The number of members harmed.
int32_t party_dmg(gameSystem& gs, GameLib& app, int32_t idx, int32_t dmg, int32_t snd_no);

// The tile the map shows now at the point (x, y) in units, its animation
// frame applied; 0 outside the current scroll-stop area.
int32_t map_ptn_no_get(gameSystem& gs, GameLib& app, int32_t x, int32_t y);

}  // namespace game
