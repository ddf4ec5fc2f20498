/*
 * Returns the effect animator to its neutral state. efe_all_reset sets the animator's shared
 * values, then runs efe_slot_reset over each slot; an index outside the slots is ignored.
 */
#include "battle/effects.h"

#include "host/game_system.h"

namespace game {

void efe_slot_reset(gameSystem& gs, int s) {
  if (s < 0 || s >= kEffectSlots) return;
  gs.efe_buff_data_efe_file_no[s] = -1;
  gs.efe_buff_data_efe_ani_end_idx[s] = 255;
  gs.efe_buff_data_wait_cnt[s] = 0;
  gs.efe_buff_data_end_flg[s] = 0;
  gs.efe_buff_data_mode[s] = 0;
  gs.all_efe_time[s] = 0;
  gs.efe_buff_data_size[s] = 1.0f;
  gs.efe_ani_cnt[s].fill(0);
  gs.efe_ani_idx[s].fill(0);
  // From here on the values belong to no single slot, so resetting one slot also returns these
  // shared drawing values to neutral.
  gs.img_scale_level = 100;
  gs.oku_flg = 0;
  gs.tenmetu_draw_flg = 0;
  gs.img_kaiten_ang = 0;
  gs.img_alpha_level = 0;
  gs.img_hanten_mode = 0;
  gs.efe_rol_ani_scale = 4096;
  gs.efe_mov_ani_scale = 4096;
}

void efe_all_reset(gameSystem& gs, int, int) {
  gs.pmx = 1;
  gs.pmy = 1;
  gs.now_buff_no = -1;
  gs.img_scale_level = 100;
  gs.keep_img_no = -1;
  gs.ply_rol_len = gs.ply_mov_len = gs.ply_rol_bun = 0;
  gs.mov_samx = gs.mov_samy = 0;
  gs.img_kaiten_ang = 0;
  gs.oku_flg = gs.tenmetu_draw_flg = gs.now_sstd = 0;
  gs.img_alpha_level = gs.img_hanten_mode = 0;
  gs.keep_efe_idx = 0;
  gs.non_draw_flg = false;
  gs.roll_bun_data_flg = false;
  // This loop also gives both animation scales their start value, which nothing above sets.
  for (int s = 0; s < kEffectSlots; ++s) efe_slot_reset(gs, s);
}

void efe_control(gameSystem&, GameLib&) {}

void draw_req_effect(gameSystem&, GameLib&, int32_t, int32_t) {}

}  // namespace game
