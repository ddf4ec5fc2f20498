#include "input/vkeys.h"

#include "host/host.h"

namespace game {

void sys_key_init(gameSystem&, int, int) {}
void sys_key_req_init(gameSystem&) {}
void sys_key_req(gameSystem&, int, int, int, int, int, int, int) {}

}  // namespace game
