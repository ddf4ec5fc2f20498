// The ship and the airship: the landing tests of both vehicles on the world
// maps, the boarding and landing button the HUD offers, and the snap of the
// airship's landing spot to a cell.  Which cells each vehicle crosses is the
// cell test's (map_hit_get); the player step boards, lands, climbs and sinks
// with the answers given here.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// ship_btn_ctrl_typ: the select button the HUD offers on a world map.
inline constexpr int32_t kShipBtnNone = 0;
inline constexpr int32_t kShipBtnLand = 1;          // leave the ship or land the airship here
inline constexpr int32_t kShipBtnBoardAirship = 2;  // on foot, the airship in front
inline constexpr int32_t kShipBtnBoardShip = 3;     // on foot, the ship in front

// The travel state of the airship the party boards: 2.
int32_t airship_typ_get(gameSystem& gs, GameLib& app);

// Clears the boarding and landing button.
void ship_btn_ctrl_init(gameSystem& gs, GameLib& app);
// Rebuilds ship_btn_ctrl_typ for this step from the travel state and `tid`,
// what stands in front of the player (1 the ship, 2 the airship); off the
// world maps (maps 0 and 33) no button is offered.
void ship_btn_ctrl(gameSystem& gs, GameLib& app, int32_t tid);
// 1 when the party may leave the ship onto the cell ahead of the player: the
// whole box stands on open ground there, at the ship's level, and nobody but
// a character of kind 11 stands in the way; else 0.
int32_t ship_oriru_chk(gameSystem& gs, GameLib& app);
// 1 when the airship may land where the player is; else 0.  `mode` 2 is the
// button's test (from the cell under the box's centre, the player is not
// moved; none while move_btn_hide_cnt runs), 0 the test at the bottom of a
// descent.  Only land tiles 44-62 and 71-76 without an upper part take it.
int32_t airship_oriru_chk(gameSystem& gs, GameLib& app, int32_t mode);
// Sets the airship's landing glide (air_ship_obj_x, air_ship_obj_y) to the
// cell under the centre of the player's box.
void airship_ori_pos_hosei(gameSystem& gs, GameLib& app);

}  // namespace game
