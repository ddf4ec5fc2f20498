// The shared record and the small records keep the widths and capacities the
// rest of the game indexes into, and a new one starts cleared.
#include "base/shared_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>

#include "base/records.h"

namespace {

using game::SHARED_DATA;

// Compares whole types, so a changed element width fails the build just as a changed length does.
// Tables of rows are spelled as an array of arrays, with the row length in the inner type.
template <typename T, typename Elem, size_t N>
constexpr bool is_array_of = std::is_same_v<T, std::array<Elem, N>>;

// A sample over the whole record, scalars and tables alike.
static_assert(std::is_same_v<decltype(SHARED_DATA::menuKeyChk), int64_t>);
static_assert(std::is_same_v<decltype(SHARED_DATA::sound_main_vol), float>);
static_assert(is_array_of<decltype(SHARED_DATA::all_img), int32_t, 256>);
static_assert(is_array_of<decltype(SHARED_DATA::analog_gage_x_w), int32_t, 4>);
static_assert(is_array_of<decltype(SHARED_DATA::sys_tex_font), int32_t, 12>);
static_assert(is_array_of<decltype(SHARED_DATA::efe_tex_center), int16_t, 436>);
static_assert(is_array_of<decltype(SHARED_DATA::efe_buff_data_efe_no), int16_t, 100>);
static_assert(is_array_of<decltype(SHARED_DATA::menu_spr_ptn), std::array<int16_t, 4>, 4>);
static_assert(is_array_of<decltype(SHARED_DATA::key_disp_ofs), game::KeyOfs, 11>);
static_assert(is_array_of<decltype(SHARED_DATA::one_draw_efe_idx), int16_t, 10>);
static_assert(std::is_same_v<decltype(SHARED_DATA::efe_req_idx_start), int16_t>);
static_assert(std::is_same_v<decltype(SHARED_DATA::alpha_mode), int8_t>);
// Five rows of two, the row index first; two rows of five would hold as many bytes but fail here.
static_assert(is_array_of<decltype(SHARED_DATA::non_draw_count), std::array<int8_t, 2>, 5>);
static_assert(is_array_of<decltype(SHARED_DATA::req_dam_sound), int16_t, 200>);
static_assert(is_array_of<decltype(SHARED_DATA::btl_skl_snd_req_end), std::array<int16_t, 2>, 50>);

// The same member name is a single number in GameWork and an array of four in SHARED_DATA, so the
// two are pinned separately.
static_assert(std::is_same_v<decltype(game::GameWork::analog_gage_x_w), int32_t>);
static_assert(std::is_same_v<decltype(game::GameWork::up_key), int64_t>);
static_assert(std::is_same_v<decltype(game::KATAMUKI_KEY::_katamuki_key), int64_t>);
// Only the length is pinned here; the int16_t elements are pinned by the comparison in the
// PTN_DRAW test below, which compiles only for equal array types.
static_assert(std::tuple_size_v<decltype(game::PTN_DRAW::ptn)> == 2);

TEST(SharedData, NewRecordIsCleared) {
  // A const object without an initialiser compiles only if its type supplies the start values
  // itself, through member initialisers or a constructor of its own. The same holds for the const
  // records in the next test.
  const SHARED_DATA sd;
  EXPECT_EQ(sd.menuKeyChk, 0);
  EXPECT_EQ(sd.sound_main_vol, 0.0f);
  EXPECT_EQ(sd.bgm_no, 0);
  EXPECT_EQ(sd.key_deg, 0);
  EXPECT_EQ(sd.sprite_hanten_flg, 0);
  for (int32_t v : sd.all_img) EXPECT_EQ(v, 0);
  for (int16_t v : sd.efe_buff_data_efe_no) EXPECT_EQ(v, 0);
  for (const auto& row : sd.menu_spr_ptn)
    for (int16_t v : row) EXPECT_EQ(v, 0);
  for (const auto& o : sd.key_disp_ofs) EXPECT_TRUE(o.ofsX == 0 && o.ofsY == 0);
  for (const auto& row : sd.btl_skl_snd_req_end) EXPECT_TRUE(row[0] == 0 && row[1] == 0);
}

TEST(NestedRecord, NewRecordsHoldTheirStartValues) {
  const game::GameWork gw;
  EXPECT_EQ(gw.analog_key_dir_flg, 0);
  EXPECT_EQ(gw.analog_key_dir_flg_old, 0);
  EXPECT_EQ(gw.analog_key_dir_idx, 0);
  EXPECT_EQ(gw.analog_key_dir_idx_old, 0);
  EXPECT_EQ(gw.analog_gage_x + gw.analog_gage_y + gw.analog_gage_x_w + gw.analog_gage_y_w, 0);
  EXPECT_EQ(gw.gameMode, 0);
  EXPECT_EQ(gw.msg, "");

  const game::KATAMUKI_KEY kk;
  // The braces build a temporary list of copies, which lives until the loop ends, so the
  // references stay valid.
  for (const game::KATAMUKI& k :
       {kk._katamuki_key_pos, kk._katamuki_key_pos_old, kk._katamuki_key_move_spd}) {
    EXPECT_EQ(k.x, 0.0f);
    EXPECT_EQ(k.z, 0.0f);
    EXPECT_EQ(k.init_wait, 0);
  }
  EXPECT_EQ(kk._katamuki_key, 0);
  EXPECT_EQ(kk._katamuki_power_up_down, 0);

  const game::FontStrReqPos f;
  EXPECT_EQ(f.x + f.b, 0.0f);
  EXPECT_EQ(f.col.r + f.col.a, 0.0f);
  EXPECT_EQ(f.str, "");
  EXPECT_EQ(f.font_idx, 0);

  const game::COBWEB_CTRL web;
  EXPECT_TRUE(web.tcb.empty());
  EXPECT_EQ(web.cntY, 0);
}

TEST(NestedRecord, PadLayoutKeepsItsValuesAndLinkedParts) {
  const int16_t right[] = {5, 6, 7, 8, 4, -1};
  // The sixteen numbers count up from 1, so a value shows its position in the argument list: posX
  // is the first, hitY the eighth and areaD the sixteenth. A constructor that shifted its
  // arguments would show up in these checks.
  const game::KeyPos p(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, right);
  EXPECT_EQ(p.posX, 1);
  EXPECT_EQ(p.hitY, 8);
  EXPECT_EQ(p.areaD, 16);
  EXPECT_EQ(p.rendou, (std::array<int16_t, 6>{5, 6, 7, 8, 4, -1}));

  struct Case {
    std::span<const int16_t> list;
    std::array<int16_t, 6> kept;
  };
  const int16_t left[] = {0, -1};
  const int16_t unended[] = {3, 2};
  const int16_t too_long[] = {1, 2, 3, 4, 5, 6, 7};
  // The linked parts end up in six slots with -1 as the end mark. Shorter lists are padded with
  // -1, whether or not they carry their own mark: {3, 2} becomes 3, 2 and four times -1. Of the
  // seven-entry list only the first five are kept, because the last slot must stay -1 for a walk
  // to end inside the array.
  const Case cases[] = {
      {{}, {-1, -1, -1, -1, -1, -1}},
      {left, {0, -1, -1, -1, -1, -1}},
      {unended, {3, 2, -1, -1, -1, -1}},
      {too_long, {1, 2, 3, 4, 5, -1}},
  };
  for (const auto& c : cases) {
    const game::KeyPos k(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.list);
    EXPECT_EQ(k.rendou, c.kept) << c.list.size();
  }
  // A layout made without arguments has to start with the end mark, because 0 is a valid entry, as
  // the list {0, -1} above shows.
  EXPECT_EQ(game::KeyPos().rendou[0], -1);
}

TEST(NestedRecord, TableEntriesKeepTheirConstructorValues) {
  const game::PTN_DRAW d(-1, 7, 9);
  EXPECT_EQ(d.cnt, -1);
  EXPECT_EQ(d.ptn, (std::array<int16_t, 2>{7, 9}));

  // Static storage keeps these rows alive for the whole program, so the test holds whether the
  // table copies them or merely refers to them.
  static constexpr game::COBWEB_DAT areas[] = {{2, 0, 1260, 1620, 360, 420, 12},
                                               {-1, -1, -1, -1, -1, -1, -1}};
  const game::COBWEB_TBL t(areas, 3);
  EXPECT_EQ(t.mapNum, 3);
  // The closing row of -1 values counts towards the size, so one area gives two entries. The
  // assertion also guards the indexing of both rows below.
  ASSERT_EQ(t.adr.size(), 2u);
  EXPECT_EQ(t.adr[0].ini, 0);
  EXPECT_EQ(t.adr[0].posY, 1620);
  EXPECT_EQ(t.adr[0].sizY, 420);
  EXPECT_EQ(t.adr[0].ptntyp, 12);
  EXPECT_EQ(t.adr[1].typ, -1);
}

}  // namespace
