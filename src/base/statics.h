// The game object's class-wide values: digit tables, the tilt and key work
// records, the effect slots' companions and the older effect animator's
// working values.  Part of gameSystem.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/codes/capacities.h"
#include "base/records.h"

namespace game {

inline constexpr int kEffectSlots = static_cast<int>(cap::kEffectRequests);  // the efe_buff slots

struct GameStatics {
  static constexpr std::array<int32_t, 8> num_keta_tbl{0, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  static constexpr int32_t APL_SIZE_PAR = 1;
  int32_t first_exec_flg = 0;

  KATAMUKI_KEY _katamuki_key_work{};
  KATAMUKI _sys_katamuki{};
  KATAMUKI _sys_now_katamuki{};

  // Companions of the effect slots.
  std::array<int16_t, kEffectSlots> efe_buff_data_efe_file_no{};
  std::array<int16_t, kEffectSlots> efe_buff_data_mk_wait{};
  std::array<int8_t, kEffectSlots> efe_buff_data_mode{};
  std::array<float, kEffectSlots> efe_buff_data_size{};
  std::array<int8_t, kEffectSlots> efe_buff_data_wait_cnt{};
  std::array<int8_t, kEffectSlots> efe_buff_data_end_flg{};
  std::array<uint8_t, kEffectSlots> efe_buff_data_efe_ani_end_idx{};
  std::array<int16_t, kEffectSlots> all_efe_time{};
  std::array<int8_t, kEffectSlots> efe_ply_mode{};
  std::array<std::array<int8_t, 41>, kEffectSlots> efe_ani_cnt{};
  std::array<std::array<int8_t, 41>, kEffectSlots> efe_ani_idx{};

  // Request lists of the older effect animations.
  std::array<std::array<int16_t, 8>, 100> img_req_data{};
  std::array<std::array<int16_t, 12>, 64> si_req_data{};
  std::array<std::array<int16_t, 5>, 100> li_req_data{};
  std::array<std::array<int16_t, 11>, 90> en_req_data{};
  std::array<std::array<int16_t, 100>, 90> li_chk_buff{};
  std::array<std::array<int16_t, 6>, 90> li_other_data{};
  std::array<std::array<int16_t, 2>, 100> req_chk_buff{};

  // Working values of the older effect animator that the effect resets set.
  int8_t pmx = 0, pmy = 0, now_buff_no = 0, oku_flg = 0, tenmetu_draw_flg = 0, now_sstd = 0;
  int8_t img_alpha_level = 0, img_hanten_mode = 0, img_chg_flg = 0;
  int16_t img_kaiten_ang = 0, ply_rol_len = 0, ply_mov_len = 0, ply_rol_bun = 0, mov_samx = 0, mov_samy = 0;
  int16_t img_scale_level = 0, keep_efe_idx = 0, keep_img_no = 0;
  int16_t efe_rol_ani_scale = 0, efe_mov_ani_scale = 0;
  bool non_draw_flg = false, roll_bun_data_flg = false;
};

// `n` written in exactly `k` places with leading zeros (a minus sign takes
// one of them); k = 0 writes n as it is.  For |n| below 9 x 10^k and k below 10.
std::string NumKeta(int32_t n, int32_t k);

}  // namespace game
