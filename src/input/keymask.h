// Key masks with trigger and repeat, the back and menu keys and the soft keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct gameSystem;
struct GameLib;

// This step's key masks from the touch keys, the move pad and the device keys.
void key_ctrl(gameSystem& gs);
void _key_make(gameSystem& gs, GameLib& app);
// Sets this step's held keys and released keys directly (the previous held
// keys move to joyKeyOld).
void _key_set(GameLib& app, int64_t now_key, int64_t up_key);
// The older key step: nothing is left for it to do.
inline void key_make(GameLib& /*app*/) {}
// The held touch keys, or -1 while the key wait runs; the keys released on
// the key go to up_key.
int64_t sys_key_ctrl(gameSystem& gs, int32_t idx, int64_t& up_key);
// Keys released this step leave the held set.
void sys_key_ctrl_end(gameSystem& gs);
int32_t sys_key_buff_idx_chg(gameSystem& gs);
// 1 when the move pad is registered.
int32_t chk_key_req_ana(gameSystem& gs);
// Key repeat into joyCnt.
void key_proc(gameSystem& gs, GameLib& app);

// The device back key (mode 0) or a pad button mapped to it (mode 1).
void onKeyEventBack(gameSystem& gs, int32_t mode);
void onKeyEventMenu(gameSystem& gs);

// Soft key 1 (mode 0) or 2 shows msg.
void _setSoftLabel(gameSystem& gs, GameLib& app, int32_t mode, std::string_view msg);
// 1 when both soft keys are asked to change this step.
int32_t soft_all_chg_chk(gameSystem& gs, GameLib& app);
// Clears every key, touch and analog state.
void key_buf_clear(gameSystem& gs);

}  // namespace game
