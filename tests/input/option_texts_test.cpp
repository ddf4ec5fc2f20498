// The option, pad-option, soft-key, answer and place-name texts: counts,
// rows the game's logic leans on, and the checked accessors.
#include "data/texts/option_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::text_of;

TEST(OptionTexts, OptionValueListsHaveOneTextPerValue) {
  // Values per option id; the volumes show a gauge and hold one empty text.
  const size_t values[] = {1, 1, 1, 3, 1, 2, 2, 2, 2, 2, 2, 1, 2, 4};
  // The table must keep one entry per option id, because values[id] is read without a bounds
  // check; an option added to the game needs its count added here. The count has to match in both
  // languages.
  for (int id = 0; id < game::kOptionCount; ++id) {
    EXPECT_EQ(game::opt_dat_str[static_cast<size_t>(id)].size(), values[id]) << id;
    EXPECT_EQ(game::e_opt_dat_str[static_cast<size_t>(id)].size(), values[id]) << id;
  }
  struct Case {
    bool japan;
    int id, v;
    std::string_view text;
  };
  // The last four rows leave the lists on purpose. Option 13 has four values, 0 to 3, so value 4
  // is one past its end and must give an empty text. The row for option 0 is also empty, but it
  // lies inside the list.
  const Case cases[] = {
      {true, 3, 2, "パッド操作(大)"},
      {false, 3, 2, "Pad Controls (Large)"},
      {true, 13, 3, "HELL"},
      {false, 13, 3, "Expert"},
      {true, 12, 1, "ENGLISH"},
      {false, 5, 1, "On"},
      {true, 0, 0, ""},
      {true, 13, 4, ""},
      {true, 14, 0, ""},
      {false, -1, 0, ""},
      {true, 5, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::opt_dat_text(c.japan, c.id, c.v), c.text) << c.id << " " << c.v;
}

// The letter follows from the distance to button 4: button 4 is A, button 11 is H, and button 9 is
// 9 - 4 = 5 letters after A, hence F.
TEST(OptionTexts, PadButtonNamesOnlyForButtons4To11) {
  EXPECT_EQ(game::icade_opt_btn_name(true, 4), "ボタンＡ");
  EXPECT_EQ(game::icade_opt_btn_name(true, 11), "ボタンＨ");
  EXPECT_EQ(game::icade_opt_btn_name(false, 9), "F button");
  // 3 and 12 are the nearest numbers outside the two ends of the range.
  for (int v : {3, 12, 0, -1}) {
    EXPECT_EQ(game::icade_opt_btn_name(true, v), "") << v;
    EXPECT_EQ(game::icade_opt_btn_name(false, v), "") << v;
  }
  EXPECT_EQ(game::icade_opt_str[0], "iCade 使用");
  EXPECT_EQ(game::e_icade_opt_str[2], "Return/Menu");
}

TEST(OptionTexts, SoftKeyLabelsTheKeyLogicCompares) {
  struct Case {
    int n;
    std::string_view ja, en;
  };
  const Case cases[] = {
      {0, "", ""},
      {1, "終了", "End"},
      {2, "ﾒﾆｭｰ", "Menu"},
      {3, "戻る", "Return"},
      {4, "やめる", "Leave"},
      {9, "戻る", "Title"},
      {11, "1P飛", "Page down"},
      {33, "一覧", "List"},
      {40, "購入", "Buy"},
      {43, "対象選択へ", "Select target"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::sftKeyTbl[static_cast<size_t>(c.n)], c.ja) << c.n;
    EXPECT_EQ(game::e_sftKeyTbl[static_cast<size_t>(c.n)], c.en) << c.n;
  }
  // The labels that repeat an earlier one, found first under the earlier number.
  const auto first_of = [](const auto& tbl, std::string_view t) {
    // The search runs upward and stops at the first hit, so of two equal labels the lower number
    // is returned.
    for (size_t i = 0; i < tbl.size(); ++i) {
      if (tbl[i] == t) return static_cast<int>(i);
    }
    return -1;
  };
  // Label 9 has the same Japanese text as label 3, so a comparison by text cannot tell them apart;
  // in English "Title" stands alone and is found at 9.
  EXPECT_EQ(first_of(game::sftKeyTbl, game::sftKeyTbl[9]), 3);
  EXPECT_EQ(first_of(game::e_sftKeyTbl, game::e_sftKeyTbl[9]), 9);
  EXPECT_EQ(first_of(game::sftKeyTbl, game::sftKeyTbl[33]), 29);
  EXPECT_EQ(first_of(game::e_sftKeyTbl, game::e_sftKeyTbl[40]), 30);
  EXPECT_EQ(text_of(true, game::sftKeyTbl, game::e_sftKeyTbl, 44), "");
}

TEST(OptionTexts, AnswersAndPlaceNames) {
  EXPECT_EQ(game::ask_str[0], "は\u3000い");
  EXPECT_EQ(game::ask_str[1], "いいえ");
  // size() counts bytes. In UTF-8 each of these characters, the wide space included, takes three,
  // so both answers are 9 bytes long.
  EXPECT_EQ(game::ask_str[0].size(), game::ask_str[1].size()) << "three characters wide alike";
  EXPECT_EQ(game::e_ask_str[0], "Yes");
  EXPECT_EQ(game::e_ask_str[1], "No");

  EXPECT_EQ(text_of(true, game::map_str, game::e_map_str, game::kMapNameNoData), "NO DATA");
  EXPECT_EQ(text_of(false, game::map_str, game::e_map_str, game::kMapNameNoData), "No data");
  // These rows must stay in the table although they are empty, since removing them would shift the
  // place names that follow.
  for (int i : {34, 35, 36, 37, 39}) {
    EXPECT_EQ(game::map_str[static_cast<size_t>(i)], "") << i;
    EXPECT_EQ(game::e_map_str[static_cast<size_t>(i)], "") << i;
  }
  EXPECT_EQ(game::map_str[33], "フィールド（ロドゥジヴ）");
  EXPECT_EQ(game::e_map_str[3], "Capital, Gutenberg City");
  EXPECT_EQ(game::e_mini_map_str[2], "Gutenberg City");
  EXPECT_EQ(game::mini_map_str[15], "レーグルの森西");
  EXPECT_EQ(game::e_mini_map_str[37], "Maid Archipelago");
  // Every world point needs a short name in both languages, so a raised count without new names
  // fails here.
  for (int i = 0; i < game::kWorldPointCount; ++i) {
    EXPECT_FALSE(game::mini_map_str[static_cast<size_t>(i)].empty()) << i;
    EXPECT_FALSE(game::e_mini_map_str[static_cast<size_t>(i)].empty()) << i;
  }
}

}  // namespace
