// Field event triggers: a talk, check or touch aimed at a field character
// asks the map's talk-event list whether that character has an event now; a
// place event asks whether the scripts hold its event message.  Also the
// small helpers the message code shares: the facing from one point to
// another and the searches for a free top notice.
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

// The first top-notice entry marked free (its element 0 is 9999), -1 when
// all 30 are busy.
int32_t get_top_msg_idx(gameSystem& gs, GameLib& app);

// 1 when field character `ev` has an event now.  Nothing starts for a slot
// outside the field, a character marked 0x20000000 or of type 1, or while an
// event runs (flag 36 set or save variable 3 not 0).  Otherwise save
// variable 2 takes the talk-event list's offset from variable 15, variable 10
// the slot (low 8 bits) and 294/295 the player's position, and the list is
// walked; the kind byte of the entry that holds is the event kind (0 is
// none; 4 drops the make parameters the entry did not set; 22 needs the
// place event to start).  With `mode` 0 the event is started: eve_chr_num,
// movKey 0, variable 3 the kind, variable 0 = 2, flag 36 = 1.  With `mode` 1
// the entries are only tested and the event is not started.
int32_t Scr_event_go_chk_sub(gameSystem& gs, GameLib& app, int32_t ev, int32_t mode);

// The facing from (srcX, srcY) to (dstX, dstY), with the differences taken
// as signed 16-bit numbers: 0 right, 1 up, 2 left, 3 down.  A move as long
// across as up or down faces across.
int32_t move_muki_get(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY);

}  // namespace game
