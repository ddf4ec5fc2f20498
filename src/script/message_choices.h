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

// One step of an open choice (wait state 2); returns 1.  The choice step is
// not in yet: it only hands on the row marks the window counted.
int32_t scr_msg_choice_step(gameSystem& gs, GameLib& app);

}  // namespace game
