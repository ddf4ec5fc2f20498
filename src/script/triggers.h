// Place events: whether the scripts hold the event message of a field event,
// and the request that starts it.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// 1 when the event label 10000 + `ev_num` is found from the map's event
// message base (save variable 306): the request goes into save variable 278
// and the message state is cleared for it.  0 for 9999 or a missing label,
// with save variable 278 = 9999.
int32_t eve_msg_go_chk_sub(gameSystem& gs, GameLib& app, int32_t ev_num);

// The due field event of the current map into save variable 275 and
// map_msg_eve, then eve_msg_go_chk_sub of it.
int32_t eve_msg_go_chk(gameSystem& gs, GameLib& app);

// The first top-notice slot whose text is empty, -1 when all 30 hold one.
int32_t get_top_msg_idx2(gameSystem& gs, GameLib& app);

}  // namespace game
