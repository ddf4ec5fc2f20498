// Who an action hits: the target list btl_tag_set_tbl (200 combatant
// indices, -1 free), filled from a combatant, a battle area and a range
// code (one combatant, a rank, a lane, a 2 x 2 block, a cross, a side or
// everybody), the area marks the picture highlights, where a target cursor
// starts on each side, the reach of physical attacks, and the stand-in for
// a target that has fallen.
//
// Battle areas 0-8 are the party's grid, 9-17 the enemies'; rank = area / 3
// of the side (0 front), lane = area % 3.  Range codes 0-18 come in pairs,
// the second of each (5, 7, 10, 12, 14, 16, 18) spreading its hits at
// random over the same shape.  Any other code, negative or above 18, hits
// nobody: a damaged skill row never hits a whole side by accident.
//
// Combatant indices and areas outside their ranges never index a table.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Empties the target list and the area marks; the reflection counts to 0;
// the party-hits-an-enemy mark too, except in battle phase 5.
void btl_target_reset(gameSystem& gs, GameLib& app);
// Adds combatant `idx` to the list and answers the one actually stored: the
// actor itself when the target reflects the action (outside the target
// choice phases 6, 7 and 22).  A full list, or an index outside the
// combatants, stores nothing and answers `idx`.
int16_t btl_target_set(gameSystem& gs, GameLib& app, int32_t idx);
// Adds the combatants that range `tag` covers from cursor combatant `idx`
// in `area`, and marks the shape's areas.  A party member's normal attack
// (and the choice during a stun chain) takes the shape of the actor's
// weapon instead: 130 a lane, 131 the whole side, 152 and 190 a rank, any
// other a single target.
void skl_target_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t area);
// 1 when combatant `idx` is among the first tag_set_idx_max entries of the
// list, else 0 (a length outside the list is cut to it).
int32_t target_set_chk(const GameLib& app, int32_t idx);
// 1 when combatant `idx` joins a whole-side or both-sides selection of the
// current skill (skillIdxSta) or item: the fallen only for revivals, not
// the actor for self-excluding and random-spread skills, not those out of
// the fight for support and both-sides skills.
int32_t zen_tag_chk(const GameLib& app, int32_t idx);

// Who stands in `area`: an enemy cell's combatant (-1 free); on the party
// side the first party member standing there, else -1; -1 past the grid.
int32_t area_chr_idx_get(const GameLib& app, int32_t area);
// An enemy cell's combatant (-1 free); an area below 9 answers itself
// unless `mode` is 2; anything else -1 for a non-zero mode, btl_ply_max
// for mode 0.
int32_t area_emy_idx_get_sub(const GameLib& app, int32_t area, int32_t mode);
int32_t area_emy_idx_get(const GameLib& app, int32_t area);

// 1 when the actor's physical attack reaches combatant `tag` (-1: nobody in
// particular) standing in `area`: an enemy spread over the whole grid, a
// party member still in the fight, anyone in the front rank, the middle
// rank with a long weapon, and otherwise an enemy with nobody in front of
// it (area - 3 and, from the back rank, area - 6).  0 for an index outside
// the combatants.
int32_t btl_atk_chk(gameSystem& gs, GameLib& app, int32_t tag, int32_t area);

// The first combatant of a side by area (`idx_mode` 0 the party, else the
// enemies) with `chk_mode` 0; otherwise the last one the current command
// can choose.  -1 when none.
int32_t get_fast_chr_idx(gameSystem& gs, GameLib& app, int32_t idx_mode, int32_t chk_mode);
// The default first target of a side (`mode` 0 the party, else the
// enemies): the first by area still in the fight that is down
// (`hp_chk_mode` 1) or standing (0), in the front rank when
// `forward_chk_flg`; none answers -1 on the party side, btl_ply_max on the
// enemies'.
int32_t fast_area_tag_get(gameSystem& gs, GameLib& app, int32_t mode, int32_t hp_chk_mode,
                          int32_t forward_chk_flg);
// Places the target cursor (selUse, area_check) on the side `mode` (0 the
// party, 1 the enemies) and fills the list for range `target`; `sel_mode` 1
// keeps the cursor where it is.  fast_tag_set uses the current skill's
// range.
void fast_tag_set(gameSystem& gs, GameLib& app, int32_t mode);
void fast_tag_set_sub(gameSystem& gs, GameLib& app, int32_t mode, int32_t sel_mode, int32_t target);
// Moves the target choice to the party side (`mode` 0 its start, 1 its last
// choosable member; battle phase 6) or to the enemies (2 the start, 3 the
// last; phase 7) when the command may change sides or a stun chain runs.
void btl_tag_area_change(gameSystem& gs, GameLib& app, int32_t mode);

// The target to use for `idx`: itself while it stands, else one of its side
// that stands, the first in order (`mode` 0) or drawn at random (1).  With
// nobody standing: mode 0 answers 0, mode 1 the side's first index.  The
// battle asks mode 0 for an enemy only while one stands.
int16_t target_reset(gameSystem& gs, GameLib& app, int32_t idx, int32_t mode);
// The battle step asks whether enemies change places: they never do.
void btl_emy_pos_chg_chk(gameSystem& gs, GameLib& app);

}  // namespace game
