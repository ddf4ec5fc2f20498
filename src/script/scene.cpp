#include "script/scene.h"

#include "script/interpreter.h"

namespace game {

void run_scr(gameSystem& gs, GameLib& app) { scr_go(gs, app, 0); }

int32_t scr_go(gameSystem& gs, GameLib& app, int32_t mode) { return scr_go_sub(gs, app, mode); }

}  // namespace game
