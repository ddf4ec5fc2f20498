// The party character tables: the check rows of the curves built by rule,
// the new-game rows against the weapon types and magic elements, the quest
// log order, and the character set of names against the code ranges of the
// name keyboard.
#include "data/tables/party_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using game::name_str_tbl;

// Length of the one UTF-8 character `s` holds, or 0 when it holds anything else.
std::size_t one_utf8_char(std::string_view s) {
  if (s.empty()) return 0;
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t len = lead < 0x80             ? 1
                          : (lead & 0xE0) == 0xC0 ? 2
                          : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4
                                                  : 0;
  if (len != s.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  }
  return len;
}

TEST(PartyTables, StatCurveCheckRows) {
  using Row = std::array<int16_t, 6>;
  EXPECT_EQ(game::stat_tbl[0], (Row{61, 40, 15, 10, 15, 10}));
  EXPECT_EQ(game::stat_tbl[1], (Row{83, 46, 19, 13, 19, 13}));
  EXPECT_EQ(game::stat_tbl[2], (Row{105, 52, 23, 16, 23, 16}));
  EXPECT_EQ(game::stat_tbl[92], (Row{10223, 963, 383, 286, 383, 286}));
  EXPECT_EQ(game::stat_tbl[98], (Row{10781, 999, 407, 304, 407, 304}));
  for (std::size_t lv = 1; lv < game::stat_tbl.size(); ++lv) {
    for (std::size_t k = 0; k < 6; ++k)
      EXPECT_GT(game::stat_tbl[lv][k], game::stat_tbl[lv - 1][k]) << lv << " " << k;
  }
}

TEST(PartyTables, GrowthRanksAndOffsets) {
  EXPECT_EQ(game::lvup_par_tbl[0], 100);
  EXPECT_TRUE(std::is_sorted(game::lvup_par_tbl.rbegin(), game::lvup_par_tbl.rend()));
  for (std::size_t c = 0; c < game::chr_up_rank.size(); ++c) {
    for (int32_t rank : game::chr_up_rank[c]) {
      EXPECT_GE(rank, 0);
      EXPECT_LT(rank, static_cast<int32_t>(game::lvup_par_tbl.size()));
      if (c >= 5) {
        EXPECT_EQ(rank, 0);
      }
    }
  }
  for (std::size_t c = 5; c < game::chr_stat_hosei.size(); ++c) {
    EXPECT_EQ(game::chr_stat_hosei[c], (std::array<int32_t, 6>{}));
  }
  // Level part of character 0 at level index 0: offset + curve x growth / 100.
  const std::array<int, 4> expected{56, 36, 17, 11};  // HP, MP, STR, VIT
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const int pct = game::lvup_par_tbl[static_cast<std::size_t>(game::chr_up_rank[0][k])];
    EXPECT_EQ(game::chr_stat_hosei[0][k] + game::stat_tbl[0][k] * pct / 100, expected[k]) << k;
  }
}

TEST(PartyTables, ExperienceCurves) {
  EXPECT_EQ(game::ply_next_lv.front(), 5);
  EXPECT_EQ(game::ply_next_lv[97], 1915642);
  EXPECT_TRUE(std::is_sorted(game::ply_next_lv.begin(), game::ply_next_lv.end()));
  EXPECT_EQ(game::ply_next_lv2.front(), 2000000);
  EXPECT_EQ(game::ply_next_lv2.back(), 5000000);
  EXPECT_TRUE(std::is_sorted(game::ply_next_lv2.begin(), game::ply_next_lv2.end()));

  struct Case {
    std::size_t m;
    int16_t need;
  };
  for (const Case& c : {Case{0, 6}, Case{7, 60}, Case{8, 66}, Case{9, 69}, Case{97, 333}, Case{98, 0}}) {
    EXPECT_EQ(game::ply_next_skill_lv[c.m], c.need) << c.m;
  }
}

TEST(PartyTables, CombinedMagicConditions) {
  EXPECT_EQ(game::special_skill_lv[0], (std::array<uint8_t, 3>{13, 13, 0}));
  EXPECT_EQ(game::special_skill_lv[23], (std::array<uint8_t, 3>{99, 99, 99}));
  int last = 0;
  for (const auto& row : game::special_skill_lv) {
    // At least two elements, all at one level, and later rows need more.
    const int level = *std::max_element(row.begin(), row.end());
    EXPECT_GE(std::count(row.begin(), row.end(), level), 2);
    EXPECT_EQ(std::count(row.begin(), row.end(), level) + std::count(row.begin(), row.end(), 0), 3);
    EXPECT_GT(level, last);
    EXPECT_LE(level, 99);
    last = level;
  }
}

TEST(PartyTables, NewGameRows) {
  for (std::size_t c = 0; c < 8; ++c) {
    const auto& row = game::ini_ply_data[c];
    const int main = row[1];
    const int wep_type = game::chr_soubi_wep_tbl[c][0];
    EXPECT_EQ(game::chr_soubi_wep_tbl[c][1], wep_type);
    EXPECT_EQ(game::chr_soubi_wep_tbl[c][2], wep_type);
    ASSERT_GE(main, 0);
    ASSERT_LE(main, 2);
    for (std::size_t k = 2; k <= 4; ++k) EXPECT_EQ(row[k], -1) << c;
    // Only the main element starts above magic level index 0.
    for (std::size_t z = 0; z < 3; ++z) {
      if (static_cast<int>(z) != main) {
        EXPECT_EQ(game::ini_zoku_data[c][z], 0) << c;
      }
    }
    if (c >= 5) {
      for (std::size_t k = 5; k < 15; ++k) EXPECT_EQ(row[k], -1) << c;
      continue;
    }
    EXPECT_GT(game::ini_zoku_data[c][static_cast<std::size_t>(main)], 0) << c;
    EXPECT_EQ(wep_type, static_cast<int>(c));
    EXPECT_TRUE(row[5] >= 90 && row[5] <= 197) << c;   // a weapon
    EXPECT_TRUE(row[6] >= 198 && row[6] <= 256) << c;  // an armour
    EXPECT_EQ(row[7], 257);                            // the first rubix
    // The starting skills: battle skills of the own weapon type, then magic
    // of the main element; the list ends with -1 padding.
    bool in_magic = false;
    bool ended = false;
    for (std::size_t k = 8; k < 15; ++k) {
      const int s = row[k];
      if (s == -1) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << c;
      if (s < 84) {
        in_magic = true;
        EXPECT_EQ(s / 20, main) << c << " skill " << s;
      } else {
        EXPECT_FALSE(in_magic) << c;
        EXPECT_EQ((s - 84) / 13, wep_type) << c << " skill " << s;
      }
    }
    EXPECT_TRUE(in_magic) << c;
  }
}

TEST(PartyTables, QuestLogOrder) {
  std::vector<int16_t> sorted(game::quest_narabi_tbl.begin(), game::quest_narabi_tbl.end());
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], static_cast<int16_t>(i));

  struct Case {
    std::size_t pos;
    int16_t quest;
  };
  for (const Case& c : {Case{0, 0},     Case{39, 39},   Case{40, 77},   Case{57, 94},   Case{58, 40},
                        Case{94, 76},   Case{95, 95},   Case{99, 99},   Case{100, 120}, Case{102, 122},
                        Case{103, 100}, Case{110, 107}, Case{111, 112}, Case{114, 115}, Case{115, 108},
                        Case{118, 111}, Case{119, 116}, Case{122, 119}, Case{123, 123}, Case{129, 129}}) {
    EXPECT_EQ(game::quest_narabi_tbl[c.pos], c.quest) << c.pos;
  }
}

TEST(PartyTables, NameCharacterSet) {
  for (std::size_t k = 0; k < name_str_tbl.size(); ++k) {
    EXPECT_NE(one_utf8_char(name_str_tbl[k]), 0u) << "code " << k;
    // Codes 0-66 are the narrow ones: ASCII exactly there.
    EXPECT_EQ(one_utf8_char(name_str_tbl[k]) == 1, k < 67) << "code " << k;
  }

  struct Case {
    std::size_t code;
    std::string_view ch;
  };
  // The first code of each range and of each key list that starts a block.
  for (const Case& c :
       {Case{0, "A"},    Case{25, "Z"},   Case{26, "a"},   Case{51, "z"},   Case{52, "1"},   Case{61, "0"},
        Case{62, "*"},   Case{66, "="},   Case{67, "あ"},  Case{110, "わ"}, Case{112, "ん"}, Case{113, "が"},
        Case{133, "ぱ"}, Case{138, "ぁ"}, Case{143, "っ"}, Case{144, "ゃ"}, Case{147, "ー"}, Case{148, "ア"},
        Case{191, "ワ"}, Case{219, "ァ"}, Case{224, "ッ"}, Case{227, "ョ"}, Case{228, "ヴ"}, Case{229, "Α"},
        Case{242, "Ξ"},  Case{243, "Ο"},  Case{247, "Τ"},  Case{252, "Ω"},  Case{253, "α"},  Case{266, "ξ"},
        Case{271, "τ"},  Case{276, "ω"},  Case{2087, "ー"}}) {
    EXPECT_EQ(name_str_tbl[c.code], c.ch) << "code " << c.code;
  }
  // The first kanji of each kana row of the kanji keyboard, and its last.
  for (const Case& c : {Case{277, "阿"}, Case{468, "歌"}, Case{740, "差"}, Case{1009, "他"}, Case{1184, "名"},
                        Case{1268, "葉"}, Case{1455, "間"}, Case{1592, "矢"}, Case{1691, "薇"},
                        Case{1774, "輪"}, Case{1796, "画"}, Case{1895, "座"}, Case{1968, "打"},
                        Case{2005, "薔"}, Case{2082, "羽"}, Case{2086, "歩"}}) {
    EXPECT_EQ(name_str_tbl[c.code], c.ch) << "code " << c.code;
  }

  // Codes 0-276 are all different; the long-vowel mark is at 147 and 2087
  // only; the kanji range repeats nothing of 0-276 and holds the marks.
  const std::set<std::string_view> first(name_str_tbl.begin(), name_str_tbl.begin() + 277);
  EXPECT_EQ(first.size(), 277u);
  std::set<std::string_view> kanji;
  for (std::size_t k = 277; k < 2087; ++k) {
    EXPECT_EQ(first.count(name_str_tbl[k]), 0u) << "code " << k;
    kanji.insert(name_str_tbl[k]);
  }
  for (std::string_view mark : {"々", "ゐ", "ヰ", "ゑ", "ヱ", "ヶ"}) EXPECT_EQ(kanji.count(mark), 1u) << mark;
  EXPECT_EQ(std::count(name_str_tbl.begin(), name_str_tbl.end(), std::string_view("ー")), 2);
}

TEST(PartyTables, EquipmentSlots) {
  EXPECT_EQ(game::soubi_idx_tbl, (std::array<int32_t, 4>{530, 538, 546, 848}));
  for (int32_t slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(game::soubi_type_tbl[static_cast<std::size_t>(slot)], slot);
    EXPECT_EQ(game::soubi_type_tbl2[static_cast<std::size_t>(slot)], slot);
  }
}

}  // namespace
