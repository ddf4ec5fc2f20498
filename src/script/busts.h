// The bust portraits beside the message window.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Sets bust `num` at position `pos` (0-2); 0 clears the position, and
// position 3 clears all three.  There are no busts yet: nothing.
void bup_set(gameSystem& gs, GameLib& app, int32_t num, int32_t pos);
// Clears every position and the expressions.  There are no busts yet: nothing.
void bup_init(gameSystem& gs, GameLib& app);
// One bust at (x, y): the body `base` with face row `chr`'s eyes, mouth,
// blush and extra parts.  There are no busts yet: nothing.
void msg_bup_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t chr, int32_t base, int32_t face,
                  int32_t mouth, int32_t tere);

}  // namespace game
