// Script messages: the search for a message label, the reset of the page
// state and the typewriter speed.  The message step itself (pages, the
// window, choices, the codes in the text) is not in yet: a started message
// ends at once, so the scripts carry on behind the command that started it.
#pragma once

#include <cstdint>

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

// One step of a running message.  For now it ends the message at once;
// returns 1 as every message step does.
int32_t scr_msg_step(gameSystem& gs, GameLib& app);

}  // namespace game
