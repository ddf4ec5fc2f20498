// Virtual keys: the touch buttons that screens register while they draw.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

void sys_key_init(gameSystem& gs, int sx, int sy);
void sys_key_req_init(gameSystem& gs);
void sys_key_req(gameSystem& gs, int key_dir, int x, int y, int szx, int szy, int draw_prog, int proc_prog);

}  // namespace game
