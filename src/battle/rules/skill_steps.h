// The steps of a skill landing on one target.  The resolver of the skill's
// frame (battle/rules/skill_resolve.h) runs them in a fixed order; each step reads
// the skill's row and shares the waits of the numbers and words it shows
// through one SkillHit.
#pragma once

#include <cstdint>

#include "data/tables/skill_codes.h"

namespace game {

struct gameSystem;
struct GameLib;

// One target's resolution of the running skill.
struct SkillHit {
  int32_t idx = 0;                // the target
  int32_t user = 0;               // the acting combatant (head of the queue)
  int32_t skill = 0;              // the skill number
  const SkillRow* row = nullptr;  // its row; never null inside a step
  int32_t w0 = 0;                 // reflection wait of the target
  int32_t w1 = 0;                 // base wait: 7 for the damage kinds, 0 for kind 5
  int32_t v = 0;                  // running wait of the code step, passed on to the after-damage codes
  bool done = false;              // a code ended the target's resolution at once
};

// ----------------------------------------- damage and healing (skill_damage.cpp)
// The damage step of kinds 0-4 outside the random-hit group, with its
// number display and drains.
void skl_damage_step(gameSystem& gs, GameLib& app, SkillHit& h);
// The healing of kind 6 (neither cure nor Float).
void skl_heal_step(gameSystem& gs, GameLib& app, SkillHit& h);
// Codes that set HP or MP (93, 118, 195, 200, 229, 238, 240) at their place
// in the status-code loop.  False when `code` is none of them.
bool skl_hp_mp_code(gameSystem& gs, GameLib& app, SkillHit& h, int32_t code);
// Code 61 in a support skill: column 11 percent of max HP, after the extra
// wait `e`.
void skl_heal_percent(gameSystem& gs, GameLib& app, SkillHit& h, int32_t e);

// ----------------------------------------- ailments and downs (skill_ailments.cpp)
// The status-code loop over columns 8 and 9 (skills outside the random-hit
// group).
void skl_status_code_loop(gameSystem& gs, GameLib& app, SkillHit& h);
// The code step of the random-hit group.
void skl_random_group_codes(gameSystem& gs, GameLib& app, SkillHit& h);
// The codes that follow the damage (kinds 0-4): turning around, Idle, Rage,
// Float.
void skl_after_damage_codes(gameSystem& gs, GameLib& app, SkillHit& h);
// Kind 5's last code: Idle from column 9.
void skl_kind5_tail(gameSystem& gs, GameLib& app, SkillHit& h);
// Removes combatant `idx`'s parameter ups.
void skl_ups_remove(gameSystem& gs, GameLib& app, int32_t idx);
// Turns combatant `idx` around (model turned and mirrored in depth).
void btl_chr_turn_around(gameSystem& gs, GameLib& app, int32_t idx);

// ----------------------------------------- recovery and support (skill_support.cpp)
// Kind 6: cure, Float, or the healing step.
void skl_recovery_step(gameSystem& gs, GameLib& app, SkillHit& h);
// Kind 7: the support codes of columns 8 and 9.
void skl_support_loop(gameSystem& gs, GameLib& app, SkillHit& h);

}  // namespace game
