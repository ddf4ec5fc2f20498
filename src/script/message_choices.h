// Choices in messages: the rows of a page, the cursor and the decision.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The orders of a shuffled block of choice rows ("\R"): displayed line i
// shows written line rnd_sel_tbl[rnd_idx][i]; a fourth row line never moves.
extern const std::array<std::array<int8_t, 4>, 8> rnd_sel_tbl;

// Steps a confirmed row blinks before the choice branches.
inline constexpr int16_t kChoiceConfirmSteps = 15;
// kaiwa_time at which a timed choice ("\T") decides itself.
inline constexpr int32_t kChoiceTimeLimit = 270;

// One step of an open choice (wait state 2); returns 1.  The rows are the
// row marks the window drew since the last step (uin_cnt / 2).  The cancel
// soft key, a tap on screen buttons 0-2, the select key or a timed choice
// running out decide; the keys move the cursor (up and down, left and right
// at a counter or the arena) and wrap over the rows.  Except at a counter,
// with icon buttons and for the cancel key, a decision first blinks the row
// for kChoiceConfirmSteps steps.  A decided row is written to save variable
// 4 (mapped back to its written place on a shuffled page, unless the cancel
// key chose it) and the message goes on at choice label
// 4000 + 10 x depth + row; with no such label its text is over
// (scr_msg_idx -1).
//
// A timed choice advances kaiwa_time by kaiwa_time_add in every step in
// which the choice could be decided (no blink, no log countdown); when it
// reaches kChoiceTimeLimit the row under the cursor is decided as if the
// select key had been pressed.
int32_t scr_msg_choice_step(gameSystem& gs, GameLib& app);

}  // namespace game
