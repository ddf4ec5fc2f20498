// The extra attacks that grow out of a normal attack: friends wearing the
// follow jewel joining a member's blow (and their strikes when it lands),
// the counterattack of the one struck, the follow-up of a member wearing
// the pursuit jewel who felled its target, and the combo count that every
// damaging hit raises.
#pragma once

#include <cstdint>

#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;
struct GameLib;

// The joiners' strikes on enemy `tag` as `act_idx`'s blow lands: 60 % of
// each joiner's normal damage (character 2 in two halves), one after
// another, with their hit sounds and their hop back.  True when a
// joiner's own roll had hit.
bool renkei_dam_set(gameSystem& gs, GameLib& app, int32_t tag, int32_t act_idx);

// After an action is settled: combatant `idx` (the one the settlement
// chose) strikes back at the actor, or, when `idx` fell to an actor with
// jewel 335, the actor attacks again.  Either starts the new attack in
// battle phase 4; otherwise nothing changes.
void btl_tuigeki_chk(gameSystem& gs, GameLib& app, int32_t idx);

}  // namespace game
