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
// the message's text has ended (scr_msg_idx -1), ends the message: the
// window and busts close and the field takes the player back.
void next_msg_set(gameSystem& gs, GameLib& app);

// Takes a decided conditional jump of the text and performs the pending
// message jump.  Jumps are not in yet: the jump is dropped, so that the
// next message's jump codes can fire again.
void msg_jmp_chk(gameSystem& gs, GameLib& app);
// Performs the warp a message asked for.  Not in yet: the warp is dropped.
void mes_worp_chk(gameSystem& gs, GameLib& app);
// Runs the character-creation list again after the text changed flags.
// Not in yet: nothing, and the request stays set.
void mes_chr_make_chk(gameSystem& gs, GameLib& app);
// 1 when a moving floor or a special character has left its saved record.
// Not in yet: 0, so a message end never writes the continue slot.
int32_t sp_chr_save_chk(gameSystem& gs, GameLib& app);
// What stands in front of character `idx` at (x, y) facing `muki`.  The
// probe is not in yet: -1, nothing.
int32_t talk_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t x, int32_t y, int32_t muki, int32_t mode);

}  // namespace game
