// The random-encounter counter of the field.  Each period of walking has a
// budget (save variable 1092) and a threshold inside it (save variable
// 1106), both in movement units of 15 pixels; the battle comes when the
// walked distance reaches the threshold, and a new period is drawn when the
// budget runs out.  The same per-step call applies the jewels that act while
// walking and counts the repellent down.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct gameSystem;
struct GameLib;

// Draws a new period for the current map and the player's position, and
// clears the grace units (save variable 310).
void encounter_init(gameSystem& gs, GameLib& app);
// Counts one movement step of the player: the step counter of the play
// record, the period, the repellent and the walking jewels; may start a
// random battle (transition 22, sound 28, the battle number in save
// variable 317, the continue slot written).
void encounter_chk(gameSystem& gs, GameLib& app);

// The zone level check: 1 when the zone is still a threat to the party (its
// average level is below the zone's monster level, or the zone holds no
// encounters), 0 when the zone is weak for the party.
int32_t monster_lv_chk(const GameLib& app, int32_t area);
// The encounter zone of the player's cell: the zone row 0-77, or -1 where
// there are no encounters (also for a byte past the zone rows and a cell
// outside the zone table).
int32_t encounter_zone_get(const GameLib& app);
// The zone row that a party at cell (cx, cy) draws its battles and its
// barrels and rocks from: the ship's seas or the airship's skies while it
// travels in them, otherwise `on_foot`.
int32_t travel_zone_row(const GameLib& app, int32_t cx, int32_t cy, int32_t on_foot);
// A battle number drawn uniformly from the entries of a zone row; -1 for an
// empty row.
int32_t encounter_battle_draw(GameLib& app, std::span<const int16_t> row);

}  // namespace game
