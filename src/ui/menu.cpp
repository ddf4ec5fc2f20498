#include "ui/menu.h"

#include "host/game_system.h"

namespace game {

void menu_init(gameSystem&) {}

void request_data_reset(gameSystem& gs) {
  for (auto& row : gs.img_req_data) row.fill(-1);
  for (auto& row : gs.si_req_data) row.fill(-1);
  for (auto& row : gs.req_chk_buff) row.fill(-1);
  for (auto& row : gs.li_req_data) row.fill(-1);
  for (auto& row : gs.li_chk_buff) row.fill(-1);
  for (auto& row : gs.li_other_data) row.fill(-1);
  for (auto& row : gs.en_req_data) row.fill(-1);
}

void add_menu(gameSystem&, MenuHandler, MenuHandler, MenuHandler) {}
void kill_menu(gameSystem&) {}
void kill_menu_ret_all(gameSystem&, GameLib&) {}
void menu_exec(gameSystem&, GameLib&, int32_t) {}

}  // namespace game
