// How enemies think: the thinking patterns (rule lists), the action chance
// lists a rule draws its action from, and the lists an enemy draws its
// target thinking type from.  The battle flow reads the rules; the draws
// over the chance lists live here because every list is drawn the same way.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

struct GameLib;

inline constexpr int kThinkPatterns = 96;    // patterns 0-95
inline constexpr int kActionLists = 46;      // action chance lists 0-45
inline constexpr int kTargetThinkLists = 4;  // target thinking lists 0-3
inline constexpr int kThinkRuleMax = 20;     // rule counters and done marks per enemy
inline constexpr int kThinkRuleSize = 6;     // values of one rule
inline constexpr int16_t kThinkEnd = -1;     // the value after a pattern's last rule

// An action above this is a battle event code, not an action chance list.
inline constexpr int16_t kThinkActionLast = 100;
// Battle event codes.
inline constexpr int16_t kThinkEvMessage = 102;   // show battle message (event parameter)
inline constexpr int16_t kThinkEvFlee = 103;      // the next enemy to decide flees
inline constexpr int16_t kThinkEvSkill = 107;     // the starting combatant uses skill (event parameter)
inline constexpr int16_t kThinkEvMessage2 = 109;  // as kThinkEvMessage
inline constexpr int16_t kThinkEvSilent = 110;    // marked done like a message, nothing shown
inline constexpr int16_t kThinkEvMessage3 = 111;  // as kThinkEvMessage
// The use limit at which an event fires again and again.
inline constexpr int16_t kThinkLimitAlways = 100;

// Pattern: value 0 the target thinking list, then rules of kThinkRuleSize
// values {condition, parameter, action, ailing-only flag, event parameter,
// use limit} from value 1, then kThinkEnd.  Every pattern ends with an
// unconditional rule on an action chance list, so a decision always finds one.
extern const std::array<std::span<const int16_t>, kThinkPatterns> btl_mon_thk_tbl;
// (chance %, enemy action code) pairs; the last pair's chance is 100.
extern const std::array<std::span<const int8_t>, kActionLists> btl_mon_act_tbl;
// (chance %, target thinking type) pairs, drawn like the action lists.
extern const std::array<std::span<const int8_t>, kTargetThinkLists> btl_mon_tag_thk_tbl;

// One rule of a pattern, by field.
struct MonThinkRule {
  int16_t cond = kThinkEnd;  // condition code 0-16; kThinkEnd (never holds) past the last rule
  int16_t param = 0;         // what the condition tests against
  int16_t action = 0;        // action chance list, or an event code above kThinkActionLast
  int16_t ailing_only = 0;   // 1: counts only while the enemy is weakened or ailing
  int16_t ev_param = 0;      // skill of event 107, message of the message events
  int16_t limit = 0;         // 0 none; n: chosen at most n times; events see kThinkLimitAlways
};

// Rule k of a pattern.  Past the last rule, for k below 0 and for a pattern
// outside 0-95 (a damaged monster file), the end mark: a rule that never
// holds and whose action is list 0, so a decision that falls back to it
// makes a normal attack.
MonThinkRule btl_mon_thk_rule(int32_t pattern, int32_t k);
// Number of rules of a pattern (0 outside 0-95).
int32_t btl_mon_thk_rule_cnt(int32_t pattern);
// The target thinking list a pattern names (0 outside 0-95).
int32_t btl_mon_thk_tag_row(int32_t pattern);
// True when a rule's action is a battle event rather than an action list.
inline bool btl_mon_thk_is_event(const MonThinkRule& r) {
  return r.action > kThinkActionLast;
}

// The use limit means one thing to an action rule and another to an event
// rule, over the same counter of the rule's uses.
// An action rule may be chosen: limit 0 none, n at most n times.
inline bool btl_mon_rule_usable(int32_t limit, int32_t uses) {
  return limit == 0 || uses < limit;
}
// A fired event rule is armed again: limit 0 and 1 once a battle, n (2-99)
// at most n times, kThinkLimitAlways whenever its condition holds.
inline bool btl_mon_event_rearmed(int32_t limit, int32_t fired) {
  return limit == kThinkLimitAlways || fired < limit;
}

// The draws below take their numbers from `rnd`, the game's random stream,
// so that the tables stay below the frame host.
//
// Draws from (chance, value) pairs: each pair in order takes a new random
// number mod 100 and is taken when that is below its chance; when none is,
// the first pair's value.  0 for an empty list.
int32_t btl_chance_pair_draw(GameLib& app, int32_t (*rnd)(GameLib&), std::span<const int8_t> pairs);
// The enemy action code drawn from action chance list `list`; a list outside
// 0-45 gives a normal attack (0) without drawing.
int32_t btl_mon_act_draw(GameLib& app, int32_t (*rnd)(GameLib&), int32_t list);
// The target thinking type of an enemy with `pattern`, drawn from the list
// the pattern names; type 0 (a party member at random) for a pattern outside
// 0-95, without drawing.
int32_t btl_mon_tag_thk_draw(GameLib& app, int32_t (*rnd)(GameLib&), int32_t pattern);

}  // namespace game
