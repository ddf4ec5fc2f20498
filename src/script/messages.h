// Script messages: the search for a message label, the reset of the page
// state, the typewriter speed and the message step that turns the text into
// pages of up to three lines and waits for the player between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// The offset of the text behind the first message label ("\" digits, line
// end) at or after `start` whose number is `number` or 9999; -1 when none
// comes before the next label marker.  Keeps the label's number in
// scr_now_chk_msg (-1 when none).
int32_t chk_scr_msg(GameLib& app, int32_t start, int32_t number);

// Resets the page and choice state for a new message, keeping a copy of the
// last page's lines; the window style (save variable 7) sets the text origin.
void scr_msg_clr(gameSystem& gs, GameLib& app);

// The typewriter step from the text speed of the system record.
void txt_spd_chg(gameSystem& gs, GameLib& app);

// One step of a running message: compiles the next page when the last one
// is done, types it out, and waits for the key, a choice, a facility, the
// scripted moves or a screen transition as the page asks.  Returns 1.
int32_t scr_msg_step(gameSystem& gs, GameLib& app);

// Takes the top notice out of a page line: the text after the ")" of its
// first "T(" code goes into a free top-notice slot (none when all are full).
void del_msg_com(gameSystem& gs, GameLib& app, std::string_view line);
// Appends to `out` the code spans of `line`: from each '%' to the next ')'
// inclusive, or to the end of the line.
void del_msg_str(std::string& out, std::string_view line);

}  // namespace game
