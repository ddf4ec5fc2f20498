// The review link of the point menu and the title.
#pragma once

namespace game {

struct GameLib;
struct gameSystem;

// Follows the review link: opens the store page, marks the review done in the
// system record and the save flags, writes the system and point records and
// finishes a review facility request.
void review_jump_set(gameSystem& gs, GameLib& app);

}  // namespace game
