// The option rows and the system record bytes they own, the start and reset
// values, and the small layout and mask tables the menus share.
#include "data/tables/settings_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/game_lib.h"
#include "data/tables/input_tables.h"
#include "data/texts/option_texts.h"
#include "state/system_record.h"
#include "ui/layers/banner.h"

namespace {

using namespace game;

TEST(OptionTables, ActionsKeepNoByteAndEveryChoiceHasItsText) {
  for (int id : {2, 4, 11}) {
    const auto i = static_cast<size_t>(id);
    EXPECT_EQ(sys_sav_tbl[i], -1) << id;
    EXPECT_EQ(opt_idx_cnt[i], 1) << id;
    EXPECT_EQ(opt_dat_str[i].size(), 1u) << id;
  }
  // Every stepped option has one value text per value; the volumes a gauge.
  for (size_t i = 2; i < static_cast<size_t>(kOptionCount); ++i) {
    EXPECT_EQ(static_cast<size_t>(opt_idx_cnt[i]), opt_dat_str[i].size()) << i;
    EXPECT_EQ(static_cast<size_t>(opt_idx_cnt[i]), e_opt_dat_str[i].size()) << i;
  }
  EXPECT_EQ(opt_idx_cnt[0], 101);
  EXPECT_EQ(sys_sav_tbl[1], 26);

  EXPECT_EQ(opt_idx_str[3], "操作モード");
  EXPECT_EQ(e_opt_idx_str[3], "Control Mode");
  EXPECT_EQ(sys_sav_tbl[3], 28);
  EXPECT_EQ(opt_dat_text(true, 3, 2), "パッド操作(大)");

  EXPECT_EQ(opt_idx_str[13], "難易度");
  EXPECT_EQ(e_opt_idx_str[10], "Skill Order (during battle)");
  EXPECT_EQ(sys_sav_tbl[13], 25);
  EXPECT_EQ(opt_idx_cnt[13], 4);
  EXPECT_EQ(opt_dat_text(true, 13, 0), "EASY");
  EXPECT_EQ(opt_dat_text(false, 13, 3), "Expert");

  EXPECT_TRUE(std::all_of(opt_pos_x.begin(), opt_pos_x.end(), [](int16_t x) { return x == 117; }));
}

TEST(OptionTables, RowsSkipTheLanguageAndEndOnDifficulty) {
  for (size_t r = 0; r < 12; ++r) EXPECT_EQ(opt_dat_idx[r], static_cast<int8_t>(r)) << r;
  EXPECT_EQ(opt_dat_idx[12], 13);
  EXPECT_EQ(std::count(opt_dat_idx.begin(), opt_dat_idx.end(), 12), 0);
}

TEST(OptionTables, StartValuesAndResetAll) {
  auto app = std::make_unique<GameLib>();
  app->sys_save.fill(7);
  sys_save_defaults(*app);
  // By option id; -1 for the actions.
  const int start[kOptionCount] = {50, 50, -1, 0, -1, 0, 1, 0, 1, 1, 0, -1, 0, 1};
  for (size_t i = 0; i < static_cast<size_t>(kOptionCount); ++i) {
    if (sys_sav_tbl[i] < 0) continue;
    EXPECT_EQ(app->sys_save[static_cast<size_t>(sys_sav_tbl[i])], start[i]) << "option " << i;
  }
  EXPECT_EQ(app->sys_save[27], 75);
  EXPECT_EQ(app->sys_save[42], 100);

  // Reset all brings every row back to its start value but the language
  // and the difficulty, which it leaves as they are.
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(opt_reset_val[i], sys_sav_tbl[i] < 0 ? kOptionKeptOnReset : start[i]) << i;
  }
  EXPECT_EQ(opt_reset_val[12], kOptionKeptOnReset);
  EXPECT_EQ(opt_reset_val[13], kOptionKeptOnReset);
  const auto opacity = std::find_if(reset_all_sys_bytes.begin(), reset_all_sys_bytes.end(),
                                    [](const SysByteValue& b) { return b.byte == 42; });
  ASSERT_NE(opacity, reset_all_sys_bytes.end());
  EXPECT_EQ(opacity->value, 100);
}

TEST(MenuLayoutTables, PanelsMasksColoursAndPictures) {
  const std::array<int32_t, 3> rows[] = {{1, 192, 190}, {0, 214, 211}, {2, 227, 224}};
  for (size_t t = 0; t < 3; ++t) EXPECT_EQ(scr_size_win_ofs_tbl[t], rows[t]) << "screen type " << t;

  EXPECT_EQ(key_def_tbl[0], 4096);
  EXPECT_EQ(key_def_tbl[17], 536870912);
  for (size_t n = 0; n < key_def_tbl.size(); ++n) EXPECT_EQ(key_def_tbl[n], sc_key_tbl[n]) << "button " << n;

  EXPECT_EQ(top_msg_col_tbl[4], 0x00FFD2) << "aqua, not green";
  EXPECT_EQ(top_msg_col_tbl[3], 0xF886FF);

  EXPECT_EQ(image_file_size[0], 114);
  EXPECT_EQ(image_file_size[1], 114);
  EXPECT_EQ(image_file_size[4] * 120 / 100, 307) << "the large pad";
}

}  // namespace
