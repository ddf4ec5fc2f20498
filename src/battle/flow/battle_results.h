// The pay-out after a won battle: the set-up that turns what the battle
// gathered into the final experience, skill points and gold and pays what
// lasts at once (total experience, items, gold, the statuses the members
// keep), and the result screen that counts experience and skill points down
// while handing them to the members, lets the level-ups, learned skills and
// items follow one another and fades back to the field.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The result pages (result_phase).
inline constexpr int8_t kResultCountExp = 0;
inline constexpr int8_t kResultCountSkillPoints = 0x1;
inline constexpr int8_t kResultItems = 0x2;
inline constexpr int8_t kResultSkills = 0x4;
inline constexpr int8_t kResultClosing = 0x20;

// The result set-up (battle phase 18, once); runs the first result screen
// step in the same step and leaves battle phase 19.
void btl_pha_result_ini_set(gameSystem& gs, GameLib& app);
// One step of the result screen (battle phase 19).
void btl_result_step(gameSystem& gs, GameLib& app);

}  // namespace game
