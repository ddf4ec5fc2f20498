// Vibration requests and the tilt reader.  A request is honoured only while
// vibration is switched on in the system record and is carried out once by
// the game step.  The tilt reader would turn tilting the device into
// direction keys; no tilt readings reach it, so it never produces a key.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// How long one vibration lasts on a machine that can rumble.
inline constexpr int kVibrationMs = 100;
// The time value that asks for nothing.
inline constexpr int32_t kVibNone = 99;
// Rounds the start-up waits for a first tilt reading.
inline constexpr int32_t kTiltWaitRounds = 5000;
// A reading's x before the first reading arrived.
inline constexpr float kNoTilt = 9999.0f;

// One vibration for the next step, when switched on; 99 asks for nothing.
void vib_time_set(gameSystem& gs, GameLib& app, int32_t time);
// Once a game step: the pending vibration, if any.
void vib_ctrl(gameSystem& gs);
// One vibration regardless of the setting.
void vib_set(gameSystem& gs);

// Start-up of the tilt reader with dead zones in degrees; returns the rounds
// spent waiting for a first reading.
int32_t sys_katamuki_init(gameSystem& gs, int32_t asobix, int32_t asobiy);
// One tilt step: the tilt key mask of this step (always 0 here).
void sys_katamui_sensor_ctrl(gameSystem& gs);

}  // namespace game
