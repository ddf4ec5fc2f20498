// The end of a script message and what it leaves behind.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The first enclosure character that holds character `num`'s position, -1
// when none.  There are no enclosure characters on the field yet: -1.
int32_t kakoi_hit_chk(gameSystem& gs, GameLib& app, int32_t num);

// Leaves the page on screen: clears it and its once-a-page marks and, when
// the message's text has ended (scr_msg_idx -1), ends the message.
void next_msg_set(gameSystem& gs, GameLib& app);

}  // namespace game
