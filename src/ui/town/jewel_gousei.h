// Jewel synthesis: which jewel two picked jewels make.
#pragma once

#include <cstdint>

namespace game {

// The jewel's place among the jewels of grades 2 and 3 (its row and column
// of the synthesis grid), -1 when it is none of them.
int32_t get_jewel_gousei_tbl_idx(int32_t item);
// The jewel that jewel `a` picked first and `b` picked second make, -1 for
// none: a grade-1 jewel with itself makes the next step of its chain (not
// past the chain's top); grades 2 and 3 take each other from the grid.
int32_t jewel_gousei_item(int32_t a, int32_t b);

}  // namespace game
