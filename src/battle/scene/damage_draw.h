// The damage numbers on screen: once per battle frame the damage-text slots
// (battle/rules/damage_text.h) count down their waits and draw their numbers,
// labels and words over the combatants; on the frame a number first shows
// it moves the HP or MP shown on screen and feeds the play records, the
// gauges and the hit count.  draw_dam_num_chk tells the battle flow that
// texts are pending.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Patterns of the damage texts: the digits of colour c are
// kDamDigitPtn[c] + 0-9.
inline constexpr int32_t kDamPtnCritical = 61;
inline constexpr int32_t kDamPtnOverkill = 62;
inline constexpr int32_t kDamPtnNoEffect = 63;
inline constexpr int32_t kDamPtnParamWord = 239;  // + parameter: AGL, STR, DEF, MND
inline constexpr int32_t kDamPtnDownArrow = 247;
inline constexpr int32_t kDamPtnUpArrow = 248;

// Colours of the numbers.
inline constexpr int32_t kDamColMpLoss = 0;
inline constexpr int32_t kDamColDamage = 1;
inline constexpr int32_t kDamColHeal = 2;
inline constexpr int32_t kDamColMpHeal = 3;
inline constexpr int32_t kDamColCritical = 4;

// Once per battle frame: steps and draws every damage-text slot.
void dam_draw(gameSystem& gs, GameLib& app);
// The number of `slot` as jumping digits, its ones digit centred so that
// `n` digits fit the screen, in colour `colour`; steps its digit records.
void btl_kazu_ani_draw(gameSystem& gs, GameLib& app, int32_t slot, int32_t x, int32_t y, int32_t n,
                       int32_t colour);

}  // namespace game
