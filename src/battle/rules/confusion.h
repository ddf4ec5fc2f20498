// Confusion: a confused combatant's blow, item or skill may land on a
// random combatant of the other side.  Here is that rule, the test whether
// the current command may change sides at all (the target choice asks it
// too), and the skills that are never turned on enemies.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The target a confused actor `idx` really hits in place of `tag`:
// `skl_idx` is the skill of a skill command (0 for a normal attack or an
// item).  A self-only marked skill stays on the actor; otherwise one roll
// in five keeps the target, and of the rest half move a party target to a
// random enemy and half an enemy target to a random party member, unless
// the command may not change sides.  A moved target that has fallen gives
// way to a standing one of its side, and konran_tag_chg_flg is set.  `idx`
// -1 answers -1; a side with nobody in it takes no one.
int32_t konran_skl_tag_chk(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t skl_idx);

// 1 when the current command (selBtl) may move its target to the other
// side, 0 when it keeps to its side: a lone standing member's spreading
// battle skill, a skill never turned on enemies, a front-rank skill with
// nobody standing in the party's front rank, and items of the healing and
// support kinds.  Other commands always may.
int32_t tag_emy_chr_chg_chk(gameSystem& gs, GameLib& app);

// 1 when the current skill (skillIdxSta) is one that is never turned on
// enemies (by its special code, or a self-only range), else 0.  `skl` is
// not read.
int32_t non_emy_use_skl(gameSystem& gs, GameLib& app, int32_t skl);

}  // namespace game
