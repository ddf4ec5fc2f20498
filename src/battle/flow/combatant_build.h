// The battle's combatants, built in one step before the entrance: the
// party from its saved parameters and equipment, the enemy group placed
// on the grid with its variants and leader, the enemies' battle values by
// difficulty, the leader's effects, the opening queue and its roll
// (normal, pre-emptive strike or surprise attack) and the battle shortcut.
// A retry (btl_retry_flg) keeps the group, the places, the variants, the
// leader and the opening of the first attempt.
//
// Save values that index something (weapon, armour, cell, party order,
// difficulty, arena row) are checked where they are used; a bad one counts
// as none.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Enemy multipliers in percent by difficulty 0-3: HP (also SP, MND, MDEF),
// STR (also DEF), AGL, and the enemy level in the battle shortcut score.
inline constexpr std::array<int32_t, 4> btl_diff_hp_per{60, 100, 150, 200};
inline constexpr std::array<int32_t, 4> btl_diff_str_per{60, 100, 135, 150};
inline constexpr std::array<int32_t, 4> btl_diff_agl_per{70, 100, 120, 150};
inline constexpr std::array<int32_t, 4> btl_diff_lv_per{75, 100, 125, 150};

// The shortcut score at which a battle is won before it starts.
inline constexpr int32_t kBtlShortCutWin = 16;

// The difficulty 0-3 (save flag 140); any other value plays as normal (1).
int32_t btl_difficulty_get(const GameLib& app);
// The arena fight's rule row, 3 x cup + level, while an arena fight runs
// (save flag 137); -1 outside the arena and for a cup outside 0-3 or a
// level outside 0-2.
int32_t btl_arena_row_get(const GameLib& app);
// The battle area (0-8) of the member in battle slot `slot` (0-4): the
// area of its saved cell, or, when the cell is none, the first area that no
// member of slots 0-4 stands on (members with bad cells taking theirs in
// slot order).  -1 for a slot without a character.
int32_t btl_party_area_get(const GameLib& app, int32_t slot);

// The party: party slots 0 to player_max - 1 (at most 5), stopping at the
// first slot without a character 0-7, registered with their battle values,
// equipment effects, formation effects and the arena's rule.
void btl_party_make(gameSystem& gs, GameLib& app);
// The enemy group (kept in a retry), the monster records and names; the
// grid and the variant marks cleared.
void btl_enemy_group_set(gameSystem& gs, GameLib& app);
// Places the group's monsters on the grid (mon_set_area_tbl), makes the
// variants and the leader, and counts the shortcut score.  The records of
// placed monsters are moved up so that row e of monster_dat_tbl is enemy
// e's.  Returns the number placed.
int32_t btl_enemy_place(gameSystem& gs, GameLib& app);
// Registers the placed enemies with their battle values, skills, treasure
// and thinking.
void btl_enemy_make(gameSystem& gs, GameLib& app);
// The leader's effect on the other enemies, and the arena's rule 5.
void btl_leader_kouka_set(gameSystem& gs, GameLib& app);
// Rows, models at full opacity, the opening order and the action times.
void btl_opening_que_set(gameSystem& gs, GameLib& app);
// Rolls the opening and builds the opening queue.
void btl_opening_roll(gameSystem& gs, GameLib& app);
// Takes the queue as drawn; with a shortcut score of 16 or more every enemy
// falls at once and the battle goes to its aftermath (btl_pha 5).
void btl_short_cut_chk(gameSystem& gs, GameLib& app);
// The formation check: a formation stands while every member is up, in the
// fight, awake and not paralysed (or someone wields weapon 173).
void btl_jinkei_chk(gameSystem& gs, GameLib& app);

// Game phase 76: all of the above in order, a black screen with the
// spinner, then phase 77.
void btl_combatants_build(gameSystem& gs, GameLib& app);

}  // namespace game
