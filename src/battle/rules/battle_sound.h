// The battle's sound timing: an action's sounds start on the frame their
// picture lands, not when the rule decides them.  One delayed sound with
// its own wait, and 200 hit-sound timers that each play the hit sound when
// they run out; the battle frame counts both down after the picture.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kDamSoundTimers = 200;

// Sets the delayed sound to sound `no` after `wait` frames (a quarter of
// that, toward zero, in auto battle); a pending one is replaced.  The wait
// is a signed byte: a longer one is held at 127 frames.
void snd_req_set(gameSystem& gs, GameLib& app, int32_t no, int32_t wait);
// Once per battle frame: plays the delayed sound when its wait is over,
// else counts the wait down.
void snd_req_chk(gameSystem& gs, GameLib& app);
// Once per battle frame, after snd_req_chk: every running timer plays the
// hit sound at 0, then counts down (one that played goes idle at -1).
void dam_sound_set(gameSystem& gs, GameLib& app);
// Every timer idle.
void dam_sound_reset(gameSystem& gs, GameLib& app);
// Starts the first idle timer with `wait` frames; the timer's index, or -1
// when all 200 run and the sound is dropped.
int32_t dam_sound_req(gameSystem& gs, GameLib& app, int32_t wait);

}  // namespace game
