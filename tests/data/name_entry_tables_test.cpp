// The name-entry keyboard: the page and key of a code, the keys of the
// letter and kana pages, and the kanji lists read by kana row.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/tables/name_input_tables.h"
#include "data/tables/party_tables.h"
#include "ui/town/name_entry.h"

namespace {

// Joins the text of each code on the key in table order, so the tests below compare what a key
// types and not the bare codes. Page and key must be in range, as nothing here checks them.
std::string key_text(int page, int key) {
  std::string s;
  for (int16_t code : game::name_input_btn_tbl[static_cast<size_t>(page)][static_cast<size_t>(key)])
    s += game::name_str_tbl[static_cast<size_t>(code)];
  return s;
}

TEST(NameEntryTables, PageAndKeyOfACode) {
  // A key of -1 means that the code has a page but no single key to show for it, as with the kanji
  // codes from 277 to 2086.
  struct Case {
    int code, page, key;
  } cases[] = {
      {0, 0, 0},
      {18, 0, 5},
      {25, 0, 7},
      {26, 1, 0},
      {51, 1, 7},
      {52, 2, -1},
      {66, 2, -1},
      {67, 3, 0},
      {138, 3, 0},
      {143, 3, 3},
      {147, 3, 9},
      {148, 4, 0},
      {228, 4, 0},
      {229, 0, 8},
      {241, 0, 12},
      {252, 0, 14},
      {253, 1, 8},
      {276, 1, 14},
      {277, 5, -1},
      {2086, 5, -1},
      // "ー" by either code is the わ-row key.
      {2087, 3, 9},
      // The Greek letters on no key.
      {242, 0, -1},
      {243, 0, -1},
      {247, 0, -1},
      {266, 1, -1},
      {267, 1, -1},
      {271, 1, -1},
  };
  for (const Case& c : cases) {
    // No case expects key 99, so a call that leaves the key unwritten fails instead of passing on
    // the value of the case before.
    int key = 99;
    EXPECT_EQ(game::get_input_info(c.code, key), c.page) << c.code;
    EXPECT_EQ(key, c.key) << c.code;
  }
}

TEST(NameEntryTables, KeysTypeTheirCaptions) {
  // On the first three pages a key's caption is exactly the text it types. The kana pages are
  // checked by the chosen keys below, whose text also holds small and voiced forms.
  for (int page = 0; page < 3; ++page) {
    for (int k = 0; k < game::kNameInputKeys; ++k)
      EXPECT_EQ(key_text(page, k),
                game::name_input_btn_str_tbl[static_cast<size_t>(page)][static_cast<size_t>(k)])
          << page << " " << k;
  }
  struct Case {
    int page, key;
    std::string_view chars;
  } cases[] = {
      {0, 12, "ΝΠΡ"},         {1, 13, "συφ"},        {3, 0, "あいうえおぁぃぅぇぉ"},   {3, 3, "たちつてとっ"},
      {3, 7, "やゆよゃゅょ"}, {3, 9, "わをんー"},    {4, 0, "アイウエオァィゥェォヴ"}, {4, 9, "ワヲンー"},
      {3, 14, "ぱぴぷぺぽ"},  {4, 14, "パピプペポ"},
  };
  for (const Case& c : cases) EXPECT_EQ(key_text(c.page, c.key), c.chars) << c.page << " " << c.key;
  // Both kana keyboards type the same long-vowel mark, not hiragana's own.
  EXPECT_EQ(game::name_input_btn_tbl[3][9].back(), 2087);
  EXPECT_EQ(game::name_input_btn_tbl[4][9].back(), 2087);
}

TEST(NameEntryTables, KanjiListsByKanaRow) {
  struct Case {
    int count;
    std::string_view first, last;
  } rows[] = {
      {191, "阿", "穏"}, {272, "歌", "魂"}, {269, "差", "尊"}, {175, "他", "豚"}, {84, "名", "糊"},
      {187, "葉", "叛"}, {137, "間", "悶"}, {99, "矢", "詠"},  {83, "薇", "論"},  {22, "輪", "腕"},
      {99, "画", "言"},  {73, "座", "存"},  {37, "打", "曇"},  {77, "薔", "煩"},  {5, "羽", "歩"},
  };
  // The kanji codes run on from list to list without a gap. The first list starts at 277 and has
  // 191 keys, so the second must start at 277 + 191 = 468.
  int code = 277;
  for (int r = 0; r < 15; ++r) {
    const auto keys = game::name_input_btn_tbl[static_cast<size_t>(game::kNameInputKanjiPage + r)];
    const auto captions = game::name_input_btn_str_tbl[static_cast<size_t>(game::kNameInputKanjiPage + r)];
    // Both sizes are settled before the first and last entries are read, since front and back need
    // a list that is not empty.
    ASSERT_EQ(static_cast<int>(keys.size()), rows[r].count) << r;
    ASSERT_EQ(captions.size(), keys.size()) << r;
    EXPECT_EQ(keys.front().front(), code) << r;
    EXPECT_EQ(captions.front(), rows[r].first) << r;
    EXPECT_EQ(captions.back(), rows[r].last) << r;
    EXPECT_EQ(key_text(game::kNameInputKanjiPage + r, 0), rows[r].first) << r;
    code += rows[r].count;
  }
  // The fifteen counts add up to 1810, which ends the run at 277 + 1810 = 2087, the code of the
  // long-vowel mark. A miscounted list would shift this end.
  EXPECT_EQ(code, 2087);
}

}  // namespace
