// The three gates through which scripted steps and message codes change the
// world: a sound request, a flag write and a variable write.  The two writes
// guard the save arrays: scripts may write only the free ranges (flags
// 53-529, variables 18-268) unless they have unlocked the rest.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Track 1: effect `num` on channel 1.  Track 0, music: 99 remembers the
// music playing (bk_bgm) and stops it, 98 resumes the remembered music, any
// other number starts that music (and in game phase 10 marks the script's
// sound request, variable 259, as none).  Any other track: effect `num` on
// channel 3.
void scr_snd_req(gameSystem& gs, GameLib& app, int32_t track, int32_t num);

// Save flag `idx` = the low 8 bits of `data` when the flag is free or the
// arrays are unlocked; flag 65 becoming 1 also sets flag 31 to 2.  A flag
// outside 0-1999 is ignored.
void scr_flg_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t data);

// Save variable `idx` = the low 16 bits of `data` under the same guard;
// variables 39-42 then stay within 0-100.  `idx` 9999 writes the unlock
// instead (scr_unprotect_flg = low 8 bits of `data`; only 1 unlocks).  Any
// other number outside 0-1999 is ignored.
void scr_hensu_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t data);

}  // namespace game
