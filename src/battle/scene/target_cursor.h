// The target marker: while a target is chosen (battle phases 6 and 7) and,
// when asked, while the action plays (phase 4), every combatant the action
// will reach carries a bobbing arrow and a pulsing model; the enemies the
// action cannot reach are dimmed; the target-name line is asked for.  Also
// the stagger of a multi-target action's damage texts and a combatant's
// effect position in world units.
//
// Combatant indices from the target list or the cursor that name no
// combatant are passed over.
#pragma once

#include <cstdint>

#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;
struct GameLib;
struct Vec3;

// The cursor step, once a battle step after the combatants are drawn:
// rebuilds the target list from the cursor (selUse, area_check) in phases 6
// and 7 and marks the targets; in phase 4 only marks them.  tag_set_flg is
// set in every phase.
void tag_sel_draw(gameSystem& gs, GameLib& app);
// Marks every combatant of the target list; with none marked while an area
// range points at empty cells (phases 6 and 7), asks for the name line.
void tag_area_draw_sub(gameSystem& gs, GameLib& app);
// The marker on combatant `idx`: the cursor follows it (selUse,
// Attack_Target), the arrow over its head and the pulse of its model.
void tag_area_draw(gameSystem& gs, GameLib& app, int32_t idx);

// In manual battle with the battle effects on: the targets on `tag`'s side
// get extra damage-text waits 0, 6, 12 ... in battle-area order, a big
// enemy once at its home area.  Otherwise nothing changes.
void tag_req_wait_set(gameSystem& gs, GameLib& app, int32_t tag);

}  // namespace game
