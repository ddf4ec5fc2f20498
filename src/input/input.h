// The input layer as the game step and the start-up chain use it: touches,
// virtual keys and key masks, the pad cursor, drags and vibration.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// Start-up.
void key_old_posi_work_init(gameSystem& gs);
void sys_key_init(gameSystem& gs, int sx, int sy);
void sys_key_req_init(gameSystem& gs);
void icade_btn_data_init(gameSystem& gs, GameLib& app);
void key_buf_clear(gameSystem& gs);
void _setSoftLabel(gameSystem& gs, GameLib& app, int mode, std::string_view msg);

// Each game step, in this order.
void onTouchEvent(gameSystem& gs);
void sys_touch_ctrl(gameSystem& gs);
void key_ctrl(gameSystem& gs);
void check_dim_key_get(gameSystem& gs);
void dim_key_move_ctrl(gameSystem& gs);
void sys_key_req(gameSystem& gs, int key_dir, int x, int y, int szx, int szy, int draw_prog, int proc_prog);
void drag_area_reset(gameSystem& gs);
void vib_ctrl(gameSystem& gs);
void sys_key_ctrl_end(gameSystem& gs);
void drag_area_clr(gameSystem& gs);

// Pads.
int32_t xplay_chk(gameSystem& gs);
void xplay_ctrl(gameSystem& gs);
int32_t select_btn_typ_get(gameSystem& gs, GameLib& app);

}  // namespace game
