// The text band at the foot of the battle screen, drawn and counted once a
// frame: the two lines of the message log, the message wait that holds the
// battle flow, the name of what the player points at, the area prompt of a
// break combo and the break combo's skill list.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The band's frame: draws and ticks the log, counts the message wait down
// (cut to 10 frames in auto battle outside a conversation) and draws the
// target-name line while the cursor asks for it.  While a break combo waits
// for its area only the prompt shows and nothing counts.  Nothing of the log
// once the result screen has begun; the break skill list in every frame it
// is open.
void btl_moji_disp(gameSystem& gs, GameLib& app);
// Both log lines while their times are not 0; two lines make one band 72
// high with line 1 on top.
void btl_msg_log_draw(gameSystem& gs, GameLib& app);
// One frame off each line's time; a line whose time runs out is emptied (line
// 1 also loses its yellow).  A negative time stays.
void btl_msg_log_ctrl(gameSystem& gs, GameLib& app);
// The line naming what range code `target` of the chosen action reaches
// from the cursor: a combatant's name, a row, line, column, block, cross,
// side or both sides.
void skill_target_name_draw(gameSystem& gs, GameLib& app, int32_t target);

}  // namespace game
