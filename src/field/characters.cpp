/*
 * Puts the shared work of the field characters back to empty, while the slot lookup answers -1 for
 * every query and the slot reset changes nothing.
 */
#include "field/characters.h"

#include "data/game_lib.h"

namespace game {

void gchr_Reset(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*num*/) {}

int32_t chr_idx_search(gameSystem& /*gs*/, GameLib& /*app*/, int32_t /*num*/, int32_t /*x*/, int32_t /*y*/,
                       int32_t /*mode*/) {
  return -1;
}

void gctrl_gchr_init(gameSystem&, GameLib& app) {
  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);
  app.pshChr = -1;
  app.eveChrCnt = 0;
  app.tboxIdx = -1;
  app.scr_x = app.scr_y = -9999;
  app.next_sroll_init = 2;
  app.add_scr_x = app.add_scr_y = 0;
  app.worp_chr_idx = -1;
  app.npc_eve_req = -1;
  app.ply_next_pos_key = 0;
  app.ply_next_pos_x = app.ply_next_pos_y = -1;
  app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
  app.ply_next_talk_id = -1;
}

// Repeats the slot part of gctrl_gchr_init but leaves the camera position, next_sroll_init and the
// ply_next values alone.
void gchr_init(gameSystem&, GameLib& app) {
  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);
  app.pshChr = -1;
  app.eveChrCnt = 0;
  app.tboxIdx = -1;
  app.worp_chr_idx = -1;
  app.npc_eve_req = -1;
}

}  // namespace game
