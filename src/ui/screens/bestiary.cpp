#include "ui/screens/bestiary.h"

#include "data/game_lib.h"
#include "host/sound.h"

namespace game {

void menu_zukan_init(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, 22, 1);
}
void zukan_mon_img_get(gameSystem&, GameLib&, int32_t, int32_t) {}
void zukan_mon_img_del(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
