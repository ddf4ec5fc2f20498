// The map-name banner and the notices at the top of the screen, run by the
// compositor after its layers.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Notice colours by colour index 0-5 (0xRRGGBB).
inline constexpr int kTopMsgColours = 6;
extern const std::array<int32_t, kTopMsgColours> top_msg_col_tbl;

// One step of the map-name banner started by map_name_chk: it opens over
// 15 steps (counter 48 to 33), holds for 20 and closes over 14, fading its
// bars in the last 11, then map_name_pha is 0 again.  Nothing while the
// banner is off or the map has no field characters; while save flag 74 is
// positive that flag is counted down instead.  A drawn step asks for the map
// redraw (map_rewrite_flg).
void map_name_ctrl(gameSystem& gs, GameLib& app);

// The top notices: each slot of top_msg_tbl in use waits out its delay, is
// drawn for its duration (dim for its first and last three steps, half
// bright for the three after and before those), and when its time is up goes
// into the conversation log as one line and frees its slot.  Holds the
// script's keys back while notices show.
void top_msg_draw(gameSystem& gs, GameLib& app);

}  // namespace game
