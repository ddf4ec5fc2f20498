// The message window's tables: counter greetings, name-plate colours and the
// bust face rows whose parts the window layers draw.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "data/tables/bust_tables.h"
#include "data/texts/shop_texts.h"

namespace {

using namespace game;

TEST(ShopGreetings, RowsTheCountersRelyOn) {
  const struct {
    int row, col;
    std::string_view ja, en;
  } cases[] = {
      {0, 0, "どうされますか？", "How can I help you?"},
      {0, 2, "どうするんだい？", "What are you here to do?"},
      {3, 2, "さぁ、見ていっておくれよ！", "Weapons, armor, you name itーI carry it!"},
      {4, 0, "････どうするの････？", "Um..."},
      {8, 3, "以下が致しますか", "How may I serve you today?"},
      {11, 1, "どうなさいますか?", "Would you like some help with the process?"},
      {12, 0, "ヘイ、どうするネ！？", "Hey! What can I do you for?"},
      {12, 3, "如何致しますか？", "Would you like some help today?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shop_sel_msg_tbl[c.row][c.col], c.ja) << c.row << "," << c.col;
    EXPECT_EQ(e_shop_sel_msg_tbl[c.row][c.col], c.en) << c.row << "," << c.col;
  }
  // The cases above pin chosen cells; this sweep asks that each cell has some text in both
  // languages, whatever it says.
  for (int r = 0; r < kShopMsgRows; ++r) {
    for (int c = 0; c < kShopMsgColumns; ++c) {
      EXPECT_FALSE(shop_sel_msg_tbl[r][c].empty()) << r << "," << c;
      EXPECT_FALSE(e_shop_sel_msg_tbl[r][c].empty()) << r << "," << c;
    }
  }
}

TEST(NamePlateColours, BySpeakerWithWhiteForTheRest) {
  // The array takes its size from the table's own count, so when that count grows without a new
  // value here, the added colour is compared with 0.
  const int32_t want[kNameColours] = {0xFF4444, 0xFFB400, 0xDD8888, 0x8D84FF, 0x1099FF, 0x2BB586,
                                      0xFFCC00, 0xD9B4FF, 0xFFB5D1, 0xFF6FA5, 0xFFFFFF};
  for (int i = 0; i < kNameColours; ++i) EXPECT_EQ(chr_name_col[i], want[i]) << i;
}

TEST(BustFaceRows, ExtraPartsAndWhereTheyGo) {
  for (int r = 0; r < kFaceRows; ++r) {
    // Five rows have the extra part 32, and row 2 alone has a second one, 33; -1 stands for no
    // part.
    const bool a = r == 0 || r == 2 || r == 5 || r == 6 || r == 9;
    EXPECT_EQ(bup_add_parts_ofs_tbl[r][0], a ? 32 : -1) << r;
    EXPECT_EQ(bup_add_parts_ofs_tbl[r][1], r == 2 ? 33 : -1) << r;
    // A row without a part has no place for it.
    if (!a) {
      // The OR of the four values is 0 only when each of them is 0, so one check covers them all.
      EXPECT_EQ(face_pos_tbl[r][4] | face_pos_tbl[r][5] | face_pos_tbl[r][6] | face_pos_tbl[r][7], 0) << r;
    }
  }
  // The three rows show each shape: row 2 has two parts and fills all eight values, row 5 has one
  // and leaves the last pair 0, row 10 has none and leaves the last four 0.
  EXPECT_EQ(face_pos_tbl[2], (std::array<int16_t, 8>{192, 248, 236, 313, 174, 454, 394, 454}));
  EXPECT_EQ(face_pos_tbl[5], (std::array<int16_t, 8>{119, 122, 167, 196, 510, 377, 0, 0}));
  EXPECT_EQ(face_pos_tbl[10], (std::array<int16_t, 8>{171, 162, 228, 241, 0, 0, 0, 0}));
}

}  // namespace
