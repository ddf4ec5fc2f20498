// The cursor of scrolled lists and grids moved by the direction keys, and
// the three-slot chooser of the save and load screens.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Moves the pair {cursor, first visible entry} of a list of `max` entries
// shown `dsp_max` rows of `retu` cells at a time; sound 21 when the cursor
// moved.
void item_csr_move_sub(gameSystem& gs, GameLib& app, std::array<int32_t, 2>& csr, int32_t dsp_max,
                       int32_t max, int32_t retu);
// The same on the shared list cursor itemIdx / itemIdxSta.
void item_csr_ctrl(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max, int32_t retu);
// The slot chooser on menu_csr / menu_idx_start: the decided entry, or -1.
int32_t menu_proc(gameSystem& gs, GameLib& app, int32_t dsp_max, int32_t max, int32_t x, int32_t y,
                  int32_t sizex, int32_t sizey, int32_t bcol);

}  // namespace game
