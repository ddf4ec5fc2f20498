#include "ui/screens/option_screen.h"

#include "data/game_lib.h"
#include "host/game_system.h"
#include "host/sound.h"

namespace game {

// Not in yet: the entry refuses and the system menu stays.
void menu_option_init(gameSystem& gs, GameLib& app) {
  snd_req_sub(gs, app, 22, 1);
}

// Not in yet: straight back to the title.
void title_option_phase(gameSystem&, GameLib& app) {
  app.title_jump = 0;
  app.gamPha = app.bk_gamPha == 0 ? 6 : app.bk_gamPha;
}

}  // namespace game
