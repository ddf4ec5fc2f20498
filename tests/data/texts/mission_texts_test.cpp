// The guild missions' texts against the stated rows and the reward table.
#include "data/texts/mission_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "data/tables/mission_tables.h"

namespace {

// Builds the digits the Japanese texts use, three UTF-8 bytes for each. For 12 the result is EF BC
// 91 EF BC 92, six bytes that show as two characters.
std::string full_width(int n) {
  std::string s;
  for (const char c : std::to_string(n)) {
    // U+FF10 + digit: EF BC 90-99.
    s += "\xEF\xBC";
    // All ten digits share the first two bytes, and the last one runs from 0x90 to 0x99 without a
    // carry, so adding the digit's value is enough.
    s += static_cast<char>(0x90 + (c - '0'));
  }
  return s;
}

// Ties the written reward to the number in the reward table, so changing one without the other
// fails. The orb line promises twice the count: for a count of 6, the Japanese lines must say ６
// and １２ and the English ones 6 and 12.
TEST(MissionTexts, RewardLinesSayTheRewardTablesCount) {
  for (int m = 0; m < game::kMissionRows; ++m) {
    SCOPED_TRACE(m);
    const auto& reward = game::mission_housyuu_tbl[static_cast<size_t>(m)];
    // Fatal, because with another kind of reward the second cell would not be a number of coins
    // and the lines below would be compared with the wrong thing.
    ASSERT_EQ(reward[0], game::kMedalReward);
    const int n = reward[1];
    const auto& ja = game::mission_setumei_tbl[static_cast<size_t>(m)];
    const auto& en = game::e_mission_setumei_tbl[static_cast<size_t>(m)];
    EXPECT_EQ(ja[game::kMissionRewardLine], "ギルドコイン" + full_width(n) + "枚");
    EXPECT_EQ(ja[game::kMissionOrbRewardLine], "ギルドコイン" + full_width(2 * n) + "枚");
    EXPECT_EQ(en[game::kMissionRewardLine], "Guild Coin x" + std::to_string(n));
    EXPECT_EQ(en[game::kMissionOrbRewardLine], "Guild Coin x" + std::to_string(2 * n));
    // Every mission has a name, a place and a first description line.
    for (const auto* t : {&ja, &en}) {
      EXPECT_FALSE((*t)[0].empty());
      EXPECT_FALSE((*t)[1].empty());
    }
    EXPECT_FALSE(game::mission_name_tbl[static_cast<size_t>(m)].empty());
    EXPECT_FALSE(game::e_mission_name_tbl[static_cast<size_t>(m)].empty());
    EXPECT_FALSE(ja[2].empty());
    // The English second line is left empty only where the text fits on one.
    EXPECT_EQ(en[2].empty(), m == 8 || m == 9 || m == 15);
  }
}

TEST(MissionTexts, StatedNamesPlacesAndDescriptions) {
  // The mission's name comes from a table of its own, while the place is entry 0 of the
  // description table, ahead of the description lines in entries 1 and 2.
  struct Row {
    int m;
    std::string_view name, e_name, place, e_place;
  };
  const Row rows[] = {
      {0, "空を舞う狂気", "Flying Fury", "サンロ村の近辺", "Sanlo Village Vicinity"},
      {7, "漆黒のピュエラマギ", "Black Magic", "ケントルム近辺", "Eternia Vicinity"},
      {11, "ああ、蒼空の帝王", "Emperor of the Sky", "主にエリア・ガレーネ近辺",
       "Mainly Chronostasia Vicinity"},
      {17, "鉛色の鎮魂歌", "Sullen Requiem", "メタル地帯上級", "Metal Region - Expert"},
      {19, "パラダイス進化", "Evolved Paradise", "パラダイス", "Paradise"},
  };
  for (const Row& r : rows) {
    const auto m = static_cast<size_t>(r.m);
    EXPECT_EQ(game::mission_name_tbl[m], r.name);
    EXPECT_EQ(game::e_mission_name_tbl[m], r.e_name);
    EXPECT_EQ(game::mission_setumei_tbl[m][0], r.place);
    EXPECT_EQ(game::e_mission_setumei_tbl[m][0], r.e_place);
  }
  EXPECT_EQ(game::mission_setumei_tbl[0][1], "サンロ村の近辺に良く出没するアゲハは有毒なリンプンを辺りに");
  EXPECT_EQ(game::mission_setumei_tbl[0][2], "撒き散らしているようだ。迷惑千万なので退治しよう！");
  EXPECT_EQ(game::e_mission_setumei_tbl[0][1],
            "These butterflies that appear near Sanlo Village are scattering their poisonous");
  EXPECT_EQ(game::e_mission_setumei_tbl[0][2], "scales!");
  // Mission 8 needs two lines in Japanese and one in English, which is why no second English line
  // is compared here.
  EXPECT_EQ(game::mission_setumei_tbl[8][1], "滅多に人が立ち入らないこの領域の奥底で更なる狂気の凶獣が");
  EXPECT_EQ(game::mission_setumei_tbl[8][2], "徘徊しているらしい。危険なので退治しよう！");
  EXPECT_EQ(game::e_mission_setumei_tbl[8][1],
            "These bringers of death aimlessly wander about searching for their next victim!");
}

}  // namespace
