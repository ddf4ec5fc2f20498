// The game work record keeps the element widths and capacities the game
// indexes into, its parallel slot tables agree in length, and a new record
// starts cleared even on memory that held something else.
#include "base/game_lib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>

#include "base/codes/game_phase.h"
#include "base/globals.h"

namespace {

namespace pha = game::pha;

using game::GameLib;

template <typename T, typename Elem, size_t N>
constexpr bool is_array_of = std::is_same_v<T, std::array<Elem, N>>;

template <typename T, typename Elem, size_t Rows, size_t Cols>
constexpr bool is_table_of = is_array_of<T, std::array<Elem, Cols>, Rows>;

template <typename... T>
constexpr bool all_hold(size_t n) {
  return ((std::tuple_size_v<T> == n) && ...);
}

// Host, buffers and the save arrays, which the record files copy byte for byte.
static_assert(is_array_of<decltype(GameLib::sys_save), int8_t, 256>);
static_assert(is_array_of<decltype(GameLib::any_buff), int8_t, 524288>);
static_assert(is_array_of<decltype(GameLib::scr_data), int8_t, 150000>);
static_assert(is_array_of<decltype(GameLib::scr_hensu), int16_t, 2000>);
static_assert(is_array_of<decltype(GameLib::scr_flg), int8_t, 2000>);
static_assert(is_array_of<decltype(GameLib::kakin_hensu), int16_t, 20>);
static_assert(std::is_same_v<decltype(GameLib::srnd_x), int64_t>);
static_assert(std::is_same_v<decltype(GameLib::game_end_flg), uint8_t>);
static_assert(is_array_of<decltype(GameLib::a_msg), std::string, 3>);

// The last-saved and retry copies are restored over the save arrays wholesale.
static_assert(std::is_same_v<decltype(GameLib::mem_hensu), decltype(GameLib::scr_hensu)>);
static_assert(std::is_same_v<decltype(GameLib::mem_hensu_btl), decltype(GameLib::scr_hensu)>);
static_assert(std::is_same_v<decltype(GameLib::mem_flg), decltype(GameLib::scr_flg)>);
static_assert(std::is_same_v<decltype(GameLib::mem_flg_btl), decltype(GameLib::scr_flg)>);

// Four shorts of rectangle for every pattern of the index.
static_assert(is_array_of<decltype(GameLib::all_idx), int16_t, 1482>);
static_assert(is_array_of<decltype(GameLib::all_ptn), int16_t, 4 * 1482>);

// Map layers of 250 x 250 cells.
static_assert(is_table_of<decltype(GameLib::map_emy_data), int8_t, 250, 250>);
static_assert(is_table_of<decltype(GameLib::map_ex_data_hit), int16_t, 250, 250>);
static_assert(is_table_of<decltype(GameLib::map_data), int32_t, 250, 250>);

// Battle: the 11 combatant slots, damage texts and requests, motion queues.
static_assert(all_hold<decltype(GameLib::btl_act_que_tbl), decltype(GameLib::btl_chr_pos),
                       decltype(GameLib::btl_chr_hp), decltype(GameLib::btl_chr_agl2),
                       decltype(GameLib::btl_chr_alpha_now), decltype(GameLib::btl_chr_def_trans),
                       decltype(GameLib::btl_chr_col), decltype(GameLib::btl_chr_stat_counter),
                       decltype(GameLib::btl_act_que_time_cnt), decltype(GameLib::keep_act_que_tbl),
                       decltype(GameLib::toki_btl_act_ring_ico), decltype(GameLib::btl_req_wait_time)>(11));
static_assert(is_array_of<decltype(GameLib::btl_act_que_tbl), int16_t, 11>);
static_assert(is_table_of<decltype(GameLib::btl_chr_col), float, 11, 3>);
static_assert(is_table_of<decltype(GameLib::btl_chr_stat_counter), int8_t, 11, 31>);
static_assert(is_array_of<decltype(GameLib::btl_dam_moji), std::array<std::array<int8_t, 3>, 6>, 200>);
static_assert(is_table_of<decltype(GameLib::req_dam_tbl), int16_t, 200, 9>);
static_assert(is_table_of<decltype(GameLib::btl_chr_rotate_reqf), game::Quat, 30, 2>);
static_assert(is_array_of<decltype(GameLib::btl_efe_obj_id), game::SceneHandle, 8>);
static_assert(std::is_same_v<decltype(GameLib::_rot), game::Quat>);

// Scripted moves: 16 movers of 20 steps, one pair of values a step.
static_assert(is_array_of<decltype(GameLib::move_fset_para),
                          std::array<std::array<std::array<int16_t, 2>, 1>, 20>, 16>);

// The field: 115 characters, 100 warps, 400 overlay objects, 600-entry walk tables.
static_assert(all_hold<decltype(GameLib::gchr_x), decltype(GameLib::gchr_flg), decltype(GameLib::gchr_z),
                       decltype(GameLib::gchr_blend_add_num), decltype(GameLib::gchr_spd_x),
                       decltype(GameLib::gchr_rot_cnt), decltype(GameLib::gchr_height),
                       decltype(GameLib::makFlgIdx)>(115));
static_assert(is_array_of<decltype(GameLib::gchr_x), int16_t, 115>);
static_assert(is_table_of<decltype(GameLib::gchr_height), int8_t, 115, 4>);
static_assert(all_hold<decltype(GameLib::worp_flg), decltype(GameLib::worp_x), decltype(GameLib::worp_para),
                       decltype(GameLib::worp_bit_num), decltype(GameLib::worp_x_ofs),
                       decltype(GameLib::makWorpIdx), decltype(GameLib::map_worp)>(100));
static_assert(is_table_of<decltype(GameLib::map_worp), int8_t, 100, 11>);
static_assert(all_hold<decltype(GameLib::map_top_obj_use), decltype(GameLib::map_top_obj_x),
                       decltype(GameLib::map_top_obj_time)>(400));
static_assert(is_array_of<decltype(GameLib::map_top_obj_use), int8_t, 400>);
static_assert(
    all_hold<decltype(GameLib::atrWlk), decltype(GameLib::atrWlkCnt), decltype(GameLib::chgWlk)>(600));

// Every element of a (nested) array of numbers or flags, tested against zero.
template <typename T>
bool all_zero(const T& v) {
  if constexpr (std::is_arithmetic_v<T>) {
    return v == T{};
  } else {
    return std::all_of(v.begin(), v.end(), [](const auto& e) { return all_zero(e); });
  }
}

// A record default-made over memory that held other bytes: only the record's
// own start values can clear it.
struct DirtyHeapRecord {
  void* mem = ::operator new(sizeof(GameLib));
  GameLib* app = nullptr;
  DirtyHeapRecord() {
    std::memset(mem, 0xA5, sizeof(GameLib));
    app = new (mem) GameLib;
  }
  ~DirtyHeapRecord() {
    app->~GameLib();
    ::operator delete(mem);
  }
  DirtyHeapRecord(const DirtyHeapRecord&) = delete;
  DirtyHeapRecord& operator=(const DirtyHeapRecord&) = delete;
};

TEST(GameLib, NewRecordStartsClearedWithItsStartValues) {
  const DirtyHeapRecord rec;
  const GameLib& app = *rec.app;

  EXPECT_TRUE(all_zero(app.any_buff));
  EXPECT_TRUE(all_zero(app.scr_data));
  EXPECT_TRUE(all_zero(app.sys_save));
  EXPECT_TRUE(all_zero(app.scr_hensu));
  EXPECT_TRUE(all_zero(app.mem_flg_btl));
  EXPECT_TRUE(all_zero(app.map_data));
  EXPECT_TRUE(all_zero(app.map_emy_data));
  EXPECT_TRUE(all_zero(app.btl_dam_moji));
  EXPECT_TRUE(all_zero(app.move_fset_para));
  EXPECT_TRUE(all_zero(app.gchr_flg));
  EXPECT_TRUE(all_zero(app.texture_load_flg));
  EXPECT_TRUE(all_zero(app.btl_chr_col));
  EXPECT_EQ(app.srnd_x | app.srnd_y | app.srnd_z | app.srnd_w, 0);
  EXPECT_EQ(app.gamPha, pha::kStartup);
  EXPECT_EQ(app.reset_cnt, 0);
  EXPECT_FALSE(app.battle_flg);
  EXPECT_EQ(app.time_f, 0.0f);

  const game::Quat& r = app._rot;
  EXPECT_TRUE(r.x == 0 && r.y == 0 && r.z == 0 && r.w == 0);
  EXPECT_TRUE(app._cam.x == 0 && app._cam.y == 0 && app._cam.z == 0);
  for (const auto& row : app.btl_chr_trans_reqf)
    for (const game::Vec3& v : row) EXPECT_TRUE(v.x == 0 && v.y == 0 && v.z == 0);

  // Texts and text builders start empty.
  for (const std::string& s : app.dia_sub_str) EXPECT_EQ(s, "");
  for (const std::string& s : app.a_msg) EXPECT_EQ(s, "");
  EXPECT_EQ(app.diaStr, "");
  EXPECT_EQ(app.diaSubStr, "");
  EXPECT_EQ(app.menu_title, "");
  for (const auto& row : app.sav_tmp_dat_name)
    for (const std::string& s : row) EXPECT_EQ(s, "");

  // Scene objects start as none, not as object 0.
  EXPECT_EQ(app.lboss_gokou_id, game::kNoSceneObject);
  for (game::SceneHandle h : app.btl_efe_obj_id) EXPECT_EQ(h, game::kNoSceneObject);
  for (game::SceneHandle h : app.btl_efe_obj_id_emy) EXPECT_EQ(h, game::kNoSceneObject);
}

}  // namespace
