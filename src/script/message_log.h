// The conversation log.
#pragma once

namespace game {

struct gameSystem;
struct GameLib;

// Empties the conversation log.
void msg_rireki_init(gameSystem& gs, GameLib& app);

}  // namespace game
