// The marks of a wait: the loading spinner and the loading bar.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// The loading spinner: the words, and the wheel turned an eighth a step
// of `clock`.
void draw_spinner(gameSystem& gs, GameLib& app, int32_t clock);
// The loading bar, over a black screen with "Please wait..." unless a
// dialog shows.
void draw_gage(gameSystem& gs, GameLib& app, int len);

}  // namespace game
