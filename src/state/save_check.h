// Checks the save arrays after they were read from a record: a value that
// would index a table out of its range is repaired the way an empty entry
// is, and the game goes on.
#pragma once

namespace game {

struct GameLib;

// Repairs the save arrays in place; returns how many values were repaired.
int save_data_check(GameLib& app);

}  // namespace game
