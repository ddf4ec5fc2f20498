// The battle's action-time queue: who acts next.
//
// Every combatant has a remaining action time (btl_act_que_time_cnt) that
// counts down by its speed on every step of the battle picture; the first
// living combatant whose time reaches 0 acts, and the action end charges it
// new time.  btl_act_que_tbl lists the living combatants by remaining time:
// positions 0 to btl_chr_max - btl_chr_death - 1 are the active part, entry
// 0 the combatant acting now; what stands behind the active part is stale.
//
// Indices here are combatant indices.  One outside 0-10, past btl_chr_max,
// or a queue entry of -1 is never used as an index: such an entry is
// skipped, such an argument changes nothing.
#pragma once

#include <array>
#include <cstdint>

#include "base/codes/capacities.h"
#include "battle/rules/scene_requests.h"

namespace game {

struct gameSystem;
struct GameLib;

inline constexpr int kQueSlots = static_cast<int>(cap::kCombatants);  // queue positions and kept copies
// Automatic battle fast-forwards up to this many passes in one step, then
// gives the head of the queue its turn.
inline constexpr int32_t kQuePassMax = 200;
// keep_act_tbl_chk takes a differing position over at its 6th step.
inline constexpr int16_t kQueSettleSteps = 5;
// The full queue bar is 20 standard time units.
inline constexpr int32_t kQueBarUnits = 20;

// Openings of btl_que_tbl_set.
inline constexpr int32_t kQueOpenNormal = 0;
inline constexpr int32_t kQueOpenPreemptive = 1;  // the party strikes first
inline constexpr int32_t kQueOpenSurprised = 2;   // the enemies strike first

// ------------------------------------------------------------------ speeds

// Speed of combatant `idx` for one tick: AGL + AGL2 + AGL x (the three AGL
// percentages) / 100; a party member with jewel 356 placed gains 30 % under
// a formation (flg3_formation_speed) and loses 30 % without one; an enemy
// gains 15 % while leader effect 8 holds, when `with_leader`.  Double speed
// (flg2_quick) is the tick's, not counted here.  0 for an index outside the
// combatants.  May be 0 or negative.
int32_t que_chr_spd_get(const GameLib& app, int32_t idx, bool with_leader);
// Agility for the opening order: AGL, with jewel 356 +/- 30 % as above.
int32_t que_chr_agl_get(const GameLib& app, int32_t idx);

// ---------------------------------------------------------- opening order

// Sorts the `count` combatants first .. first + count - 1 into queue
// positions start .. start + count - 1 by ordering agility, highest first,
// equal agility in index order.  Combatant `first` is written at `start`
// here too.  A range reaching past the 11 positions or combatants is cut.
void que_tbl_fset(GameLib& app, int32_t start, int32_t first, int32_t count);
// Builds the opening queue and times: kQueOpenNormal all by agility,
// kQueOpenPreemptive the party first with the enemies turned away (not in
// battles 150 and 160), kQueOpenSurprised the enemies first with the party
// turned away.  Any other mode opens as a normal battle.  Every time must
// be stn x 20 beforehand.
void btl_que_tbl_set(gameSystem& gs, GameLib& app, int32_t mode);
// Spreads the opening times over the bar (modes 0-3: party scaled, enemies
// scaled, party laddered then enemies scaled, enemies laddered then party
// scaled).  Nothing for any other mode.
void act_time_ini(gameSystem& gs, GameLib& app, int32_t mode);

// ------------------------------------------------------------------- tick

// One step of the queue: mode 0 ticks (only while act_chr_flg is clear),
// mode 1 draws the bar.  A tick that finds every living combatant without
// a positive speed gives the head of the queue its turn at once, as the
// automatic battle does after its 201 passes: time would never move.
void que_tbl_move_chk(gameSystem& gs, GameLib& app, int32_t mode);
// The first living combatant (index order) whose time is below 1 gets time
// 0, the order is rebuilt and act_chr_flg set: 1.  0 when there is none.
int32_t act_que_time_cnt_zero_chk(GameLib& app);
// Rebuilds the order from the times: living combatants ascending by time,
// equal times in index order.  Nothing while a tutorial battle's script
// wait holds the order.  Position 0 becomes 0 when nobody lives.
void que_tbl_reset(GameLib& app);

// ------------------------------------------------------ changes and lookups

// Puts combatant `idx` back in line after a skill changed its time.
// Nothing for HP below 0 or a combatant outside the active part.
void btl_que_chr_sort(GameLib& app, int32_t idx);
// A battle script puts combatant `idx` at queue position `pos` (the last
// active position when `pos` is beyond it).  Nothing for HP below 0, a
// combatant outside the active part or a negative position.  In a tutorial
// battle every time becomes 0.
void btl_que_chr_pos_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t pos);
// No scripted queue positions: all 11 -1.
void btl_que_chr_pos_ini_init(GameLib& app);

// ----------------------------------------------------------- settle check

// Whether the drawn queue (keep_act_que_tbl) still differs from the live
// one.  Mode 1 (once a battle step) counts the steps a position differs
// and takes the live entry over at the 6th; mode 0 only asks.  In
// automatic battle the queue is copied and the answer is false.
bool keep_act_tbl_chk(GameLib& app, int32_t mode);
// Takes the live queue as the drawn one.
void act_tbl_copy(GameLib& app);

// ------------------------------------------------------------------- bar

// The queue bar as drawn this step: the backing rectangle and the patterns
// in drawing order, at 100 % unless scalex says otherwise.
struct QueBarSprite {
  int32_t ptn = 0, x = 0, y = 0, scalex = 100;
};
struct QueBarPicture {
  int32_t fill_x = 0, fill_y = 0, fill_w = 0, fill_h = 0;
  uint32_t fill_col = 0;
  // 4 bar pieces, per position a face, a frame and two marks, the preview.
  std::array<QueBarSprite, 4 + 4 * kQueSlots + 1> spr{};
  int32_t count = 0;
};
QueBarPicture que_bar_picture(const gameSystem& gs, const GameLib& app);
// Where time `t` stands on the bar, 0 at its start, at most 539 + screen_ofx.
int32_t que_bar_pos_get(const gameSystem& gs, const GameLib& app, int32_t t);

}  // namespace game
