// Breaks: whether the skill now ending broke one of its targets, which
// starts a break combo in which the breaking side chains further skills.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// 1 when the skill now ending (skillIdxSta) breaks a target, or, inside a
// break combo, while combo skills remain; else 0.  Rolls each target of the
// action's damage numbers since the last call once, and none after a
// break.
int32_t skl_stan_chk_sub(gameSystem& gs, GameLib& app);

// Rolls the break of target `tag_idx` by damage `dam`: 1 on a break, else
// 0.  Whenever it rolls it also sets the combo length bcombo_num_max.  The
// skill is skillIdxSta; `skl` is not read.  A target without max HP is
// never broken.
int32_t skl_stan_chk(gameSystem& gs, GameLib& app, int32_t skl, int32_t tag_idx, int32_t dam);

}  // namespace game
