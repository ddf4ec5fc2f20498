// The battle message log: two lines of text in the band at the foot of the
// battle screen, each with its own display time, and the message wait that
// holds the battle flow while a message is read.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Line 1 becomes `msg` followed by `msg2` in white; it shows for `time` + 5
// frames (a time of 0 or less is kept as it is: 0 hides the line, below 0 it
// stays until replaced) and the flow waits `time` + 5 frames.
void btl_msg_log_set(gameSystem& gs, GameLib& app, std::string_view msg, std::string_view msg2, int32_t time);
// Line 2 becomes `msg` with the same times; in auto battle only one line is
// shown, so the text goes to line 1 instead.
void btl_msg_log_set2(gameSystem& gs, GameLib& app, std::string_view msg, int32_t time);
// Event message `sp_idx` (0-5) of an enemy's battle-message rule on line 1;
// a number outside the table posts an empty line with the same wait.
void btl_msg_set(gameSystem& gs, GameLib& app, int32_t sp_idx, int32_t time);
// Announces that the effect of item `item_no` (an equipment effect number)
// has fired: "<name>の効果発動！" / "<name>'s effects unleashed!" for 28
// frames on line 1 (mode 0) or line 2 (any other mode).  An item number
// outside the item table announces nothing.
void item_kouka_msg_set(gameSystem& gs, GameLib& app, int32_t item_no, int32_t mode);
// Empties both lines and their times (the battle build, each action).
void btl_msg_log_clear(gameSystem& gs, GameLib& app);

}  // namespace game
