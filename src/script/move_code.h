// The scripted-move code of message text, "%m" mover "(" items ")"
// ["+(" items ")"]... ["+A.." "+E.." "+L.."]: a field character, the view
// or a battle combatant walks, jumps, turns, fades or hops along a list of
// waypoints while the message is shown.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// What a %m code orders besides its waypoints, which it leaves in the
// wk_move_ work list of GameLib.
struct MoveCodeOrder {
  int32_t chr = -1;                // the mover; -1 when the code names none or is not closed
  int32_t pos_cnt = 0;             // waypoints in the work list, at most its 20
  bool act = false;                // "+A" or "+E": the scripts wait for the moves
  bool aft_eve = false;            // "+E": the mover's own event follows its move
  bool loop = false;               // "+L": the list starts again after its last waypoint
  bool quick_save = false;         // a waypoint jumps with J or F
  int32_t view_x = 0, view_y = 0;  // where a view move starts
};

// Mover numbers: field characters, the view (corner, centred), party
// combatants by character, enemy combatants.
inline constexpr int32_t kMoveViewCorner = 200;
inline constexpr int32_t kMoveViewCentre = 201;
inline constexpr int32_t kMovePartyFirst = 210;
inline constexpr int32_t kMoveEnemyFirst = 220;
inline constexpr int32_t kMoveEnemyLast = 223;

// Reads `code` (from its '%' to its last list or suffix) into the work
// list.  A mover outside the numbers above, or a list that the text does not
// close, orders nothing (chr -1).
MoveCodeOrder move_code_compile(gameSystem& gs, GameLib& app, std::string_view code);

// Claims a scripted-move slot for the order's mover and copies the work list
// into it; false when the claim is refused (the mover already moves, is not
// on the field, or every slot is taken), and then nothing changes.
bool move_code_store(gameSystem& gs, GameLib& app, const MoveCodeOrder& order);

}  // namespace game
