// The battle's damage texts: the numbers, labels and words that rise over
// a combatant, queued by the battle rules with their kind, time and wait.
// Every HP and MP change of an action goes through one of the 200 slots:
// the request applies the target's reactions (immunities, damage turned
// back, equipment) and stores the final value; the display moves the shown
// HP when the number first shows (battle/scene/damage_draw.h); the action end
// applies the same values to the real HP and frees every slot at once.
#pragma once

#include <cstdint>

#include "base/codes/capacities.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int32_t kDamSlots = static_cast<int32_t>(cap::kDamageTexts);  // slots of req_dam_tbl, signed
inline constexpr int32_t kDamDigits = 6;                                       // digit records of a slot
inline constexpr int32_t kDamValueMax = 999'999;

// The fields of a req_dam_tbl row.
namespace dam_col {
inline constexpr int kChr = 0;       // target combatant; -1 = slot free
inline constexpr int kAttacker = 1;  // combatant credited with the number
inline constexpr int kKind = 2;      // damage-text kind
inline constexpr int kTime = 3;      // display frames left; -1 = finished
inline constexpr int kWait = 4;      // frames before it shows
inline constexpr int kPos = 5;       // position 0-6 of the offset table
inline constexpr int kState = 6;     // frames shown; 0 on the first shown frame
}  // namespace dam_col

// The fields of a digit record (btl_dam_moji).
namespace dam_digit {
inline constexpr int kDigit = 0;
inline constexpr int kFrame = 1;  // animation frame, -1 idle, 0 not started
inline constexpr int kDelay = 2;  // frames before it starts
}  // namespace dam_digit

// Damage-text kinds.
namespace dam_kind {
inline constexpr int32_t kPlain = 0;     // plain HP change, or the no-effect mark
inline constexpr int32_t kMp = 1;        // MP change
inline constexpr int32_t kAttack = 2;    // normal-attack and combo damage
inline constexpr int32_t kCritical = 3;  // the critical label
inline constexpr int32_t kCriticalAttack = 6;
inline constexpr int32_t kNoFall = 8;      // cannot knock out; no cap, no reactions
inline constexpr int32_t kUpFirst = 11;    // AGL, STR, DEF, MND up words 11-14
inline constexpr int32_t kDownFirst = 15;  // down words 15-18
inline constexpr int32_t kMndDown = 18;    // with a negative value: an MP loss that is no hit
inline constexpr int32_t kOverkill = 19;
inline constexpr int32_t kDamage = 20;      // dam_draw_req_sub's default
inline constexpr int32_t kTurnedBack = 21;  // made by the request itself; never turned back again
inline constexpr int32_t kSilent = 22;      // applied, no number drawn
inline constexpr int32_t kItemHit = 23;     // the 1-point hit of an item use
}  // namespace dam_kind

// Queues one damage text for combatant `idx`: `damage` negative for
// damage, positive for healing, 0 for a label or word; `time` its frames on
// screen and `wait` the frames before it shows (a negative wait also holds
// in auto battle, at half length).  Returns the value stored (negative for
// damage, 0 when it was cancelled or turned back); with every slot taken
// the value is worked out and returned but nothing is queued.  A target
// outside the 11 combatants queues nothing and answers 0.
int32_t dam_draw_req(gameSystem& gs, GameLib& app, int32_t idx, int32_t damage, int32_t kind, int32_t time,
                     int32_t wait);
// The damage rules' form: `dam` positive for damage, negative for healing,
// `dam_flg` the kind (0 means 20).  An overkilled target gets the overkill
// marker in front of the number.  Returns what dam_draw_req stored.
int32_t dam_draw_req_sub(gameSystem& gs, GameLib& app, int32_t idx, int32_t dam, int32_t wait,
                         int32_t dam_flg);
// 1 while combatant `idx` has HP left and a damage number of it is on
// screen (shown, not finished); the picture shakes it then.
int32_t dam_draw_now_chk(gameSystem& gs, GameLib& app, int32_t idx);
// Splits |value| into the digit records of `slot`, ones first, each digit
// starting a frame after the one to its right; returns the digit count (0
// for 0).  Only six records exist: a longer number keeps its six lowest
// digits and still answers its full count.
int32_t damage_bunkai_set(GameLib& app, int32_t slot, int32_t value);

}  // namespace game
