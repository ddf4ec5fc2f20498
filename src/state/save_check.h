// Checks the save arrays after they were read from a record: a value that
// would index a table out of its range is repaired the way an empty entry
// is, and the game goes on.  A save the game itself wrote is left as it is.
#pragma once

#include <cstdint>
#include <span>

namespace game {

struct GameLib;

// Whether a slot record's save arrays describe a game that can be entered:
// a known map and place, a leader in party slot 0, every level index and the
// difficulty in range, and a play time within its cap.  A slot that fails is
// shown and treated as an empty slot; what the load check can repair does
// not count against it.
bool slot_record_playable(std::span<const int8_t> flg, std::span<const int16_t> hensu);

// Repairs the save arrays in place; returns how many values were repaired.
// Checked: the party order; the four equipment slots of characters 0-7 (a
// number outside the slot's kind becomes -1); the owned-item list (its
// length kept to 0-276, entries that are not use or key items and repeated
// entries dropped, order kept); the jewel boards of characters 0-4 (a board
// with any bad cell or placed-jewel entry is cleared and re-shaped from its
// worn board item, the jewels on it lost); item counts below 0 become 0.
int save_data_check(GameLib& app);

}  // namespace game
