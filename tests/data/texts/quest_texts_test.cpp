// The quest log's names and descriptions: stated rows, the shapes of main
// quests and requests, and the name codes they may use.
#include "data/texts/quest_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using game::e_quest_name_tbl;
using game::e_quest_setumei_tbl;
using game::quest_name_tbl;
using game::quest_setumei_tbl;

// Half-open range: the index at kQuestFirstSub + kQuestSubCount already counts as a main quest
// again, so the checks below treat main quests standing after the requests like those before them.
bool is_sub(int n) {
  return n >= game::kQuestFirstSub && n < game::kQuestFirstSub + game::kQuestSubCount;
}

// Builds the UTF-8 form of full-width digits, which take three bytes: EF BC and then 90 to 9F. '0'
// gives 90 and '7' gives 97. Pass digits; lower-case letters would need another second byte.
std::string full_width(std::string_view ascii) {
  std::string s;
  for (const char c : ascii) {
    s += "\xEF\xBC";
    s += static_cast<char>(0x90 + (c - '0'));
  }
  return s;
}

TEST(QuestTexts, StatedNames) {
  struct Row {
    int n;
    std::string_view ja, en;
  };
  // The rows sit at the edges of the numbering runs: 99 is the last of the first run, 100 starts
  // again at 01, 119 ends that run at 20, and 122 shows 103.
  const Row rows[] = {
      {0, "０１．レーグルの森へ", "01．Laigle Woods"},
      {40, "４１．ロドゥジヴ", "41．Roduziv"},
      {41, "４２．%P2の話", "42．%P2's Story"},
      {58, "５９．消えた%P3", "59．Missing %P3"},
      {76, "７７．ヴェルタリアへ", "77．Back to Veltaria"},
      {99, "１００．ウケツケ列島", "100．A Mysterious Archipelago"},
      {100, "０１．紙風船の行方", "01．Lost Paper Glider"},
      {103, "０４．素敵なブサカワさん", "04．One ”Frugly” Cat"},
      {119, "２０．夢の欠片", "20．Dream Fragments"},
      {122, "１０３．決戦の地へ", "103．The Final Showdown"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(quest_name_tbl[static_cast<size_t>(r.n)], r.ja) << r.n;
    EXPECT_EQ(e_quest_name_tbl[static_cast<size_t>(r.n)], r.en) << r.n;
  }
}

TEST(QuestTexts, NamesCarryTheirListNumber) {
  for (int n = 0; n < 123; ++n) {
    // Three runs share one table. Index 99 shows 100, 100 to 119 show 1 to 20, and 120 to 122
    // carry on the first run with 101 to 103.
    const int shown = n < 100 ? n + 1 : n < 120 ? n - 99 : n - 19;
    std::string digits = std::to_string(shown);
    // Numbers are padded to two digits and no further: 1 becomes "01", while 100 keeps its three.
    if (digits.size() < 2) digits = "0" + digits;
    const std::string stop = "．";
    // Sizes are in bytes. A full-width digit takes three and so does the stop, so "01" compares 9
    // bytes and "100" compares 12. substr clamps at the end, so a name that is too short fails the
    // comparison instead of throwing.
    EXPECT_EQ(quest_name_tbl[static_cast<size_t>(n)].substr(0, 3 * digits.size() + stop.size()),
              full_width(digits) + stop)
        << n;
    // The English names use one-byte digits but the same three-byte full-width stop, so "01"
    // compares 5 bytes.
    EXPECT_EQ(e_quest_name_tbl[static_cast<size_t>(n)].substr(0, digits.size() + stop.size()), digits + stop)
        << n;
  }
}

TEST(QuestTexts, StatedDescriptions) {
  using Lines = std::array<std::string_view, game::kQuestLines>;
  struct Row {
    int n;
    Lines ja, en;
  };
  // Row 41 shows that the languages need not use the same codes: the Japanese text has %P2 where
  // the English spells the name out.
  const Row rows[] = {
      {0,
       {"凶獣の子供を森へ還しに行く事になった。", "カルディア孤児院の東にあるレーグルの森へ向かおう。", "",
        "", ""},
       {"The wildcat we've been raising is now old enough to be released back into",
        "its natural habitat, so we need to take it east of Kaldia Orphanage to", "Laigle Woods.", "", ""}},
      {41,
       {"仲間達は全員無事に見つかった。小屋の中へ入り、自分達の身に何が", "起こったのか%P2に説明して貰おう。",
        "", "", ""},
       {"After finding the others, we got together in a nearby lodge to learn what", "happened from Felix.",
        "", "", ""}},
      {100,
       {"アルカ", "カルディア孤児院",
        "紙風船が風で飛ばされちゃったの。お願いお兄ちゃん、紙風船を探して来て！", "",
        "レーグルの森で紙風船を探し、依頼人に渡す。"},
       {"Alice", "Kaldia Orphanage",
        "My Paper Glider was blown toward Laigle Woods by the wind! Please find it for", "me!", ""}},
      {103,
       {"マルル", "サンロ村", "ブサカワ猫さんが欲しいの。早くちょうだい！！", "",
        "城のセリアという侍女にぬいぐるみを作って貰い依頼人に渡す。"},
       {"Tabitha", "Sanlo Village", "I want that frugly cat now, now, NOW!", "",
        "(Lydia at Gutenberg Castle might be the best person to talk to about this.)"}},
  };
  for (const Row& r : rows) {
    // Whole arrays are compared, so the empty lines are checked as strictly as the filled ones.
    EXPECT_EQ(quest_setumei_tbl[static_cast<size_t>(r.n)], r.ja) << r.n;
    EXPECT_EQ(e_quest_setumei_tbl[static_cast<size_t>(r.n)], r.en) << r.n;
  }
  // The end of request 112 is the third line of the request, not a hint.
  EXPECT_EQ(e_quest_setumei_tbl[112][game::kQuestConditionLine], "west entrance.");
  // The stated hint is one request's last line.
  EXPECT_EQ(e_quest_setumei_tbl[107][game::kQuestConditionLine],
            "(It likely fell near the portal to Phantasma.)");
}

TEST(QuestTexts, MainQuestsAndRequestsKeepTheirShapes) {
  for (int n = 0; n < 123; ++n) {
    // The expectations below carry no index of their own, so the trace is what names the quest in
    // a failure.
    SCOPED_TRACE(n);
    // Iterating over pointers checks both languages with the same code and copies neither table.
    for (const auto* tbl : {&quest_setumei_tbl, &e_quest_setumei_tbl}) {
      const auto& l = (*tbl)[static_cast<size_t>(n)];
      if (is_sub(n)) {
        // Client, place and the request's first line are always there.
        EXPECT_FALSE(l[game::kQuestClientLine].empty());
        EXPECT_FALSE(l[game::kQuestPlaceLine].empty());
        EXPECT_FALSE(l[2].empty());
      } else {
        // Filled from the top without gaps, the last line never used.
        EXPECT_FALSE(l[0].empty());
        // Checking neighbours is enough to find a gap: with text, empty, text, the pair at k = 2
        // has an empty line before a filled one and fails.
        for (size_t k = 1; k < l.size(); ++k) {
          if (l[k - 1].empty()) {
            EXPECT_TRUE(l[k].empty()) << "line " << k;
          }
        }
        EXPECT_TRUE(l[4].empty());
      }
    }
    // The condition line is required in Japanese alone. English may leave it empty, as request 100
    // does.
    if (is_sub(n)) {
      EXPECT_FALSE(quest_setumei_tbl[static_cast<size_t>(n)][game::kQuestConditionLine].empty());
    }
  }
}

TEST(QuestTexts, UnusedQuestsAreEmpty) {
  // 123 is the first index after the numbered names, the same bound the loops above stop at. A
  // quest added there needs all of these bounds moved.
  for (int n = 123; n < game::kQuestCount; ++n) {
    const auto u = static_cast<size_t>(n);
    EXPECT_TRUE(quest_name_tbl[u].empty() && e_quest_name_tbl[u].empty()) << n;
    for (int k = 0; k < game::kQuestLines; ++k) {
      EXPECT_TRUE(quest_setumei_tbl[u][static_cast<size_t>(k)].empty()) << n << " line " << k;
      EXPECT_TRUE(e_quest_setumei_tbl[u][static_cast<size_t>(k)].empty()) << n << " line " << k;
    }
  }
}

// Only the name codes %P0-%P3 appear, and no romanised name stands where the
// Japanese text wants katakana.
TEST(QuestTexts, OnlyCharacterNameCodesAndNoRomanisedNames) {
  // Checks one string. An ASSERT inside the lambda returns from the lambda alone, so the strings
  // after a broken one are still examined.
  const auto check = [](std::string_view s, int n) {
    for (size_t i = s.find('%'); i != std::string_view::npos; i = s.find('%', i + 1)) {
      // Guards the two reads that follow: a string ending in "%P" has i + 2 equal to its size and
      // stops here. In "42．%P2's Story" the sign is at byte 5, so bytes 6 and 7 are read.
      ASSERT_LT(i + 2, s.size()) << n << ": " << s;
      EXPECT_EQ(s[i + 1], 'P') << n << ": " << s;
      EXPECT_TRUE(s[i + 2] >= '0' && s[i + 2] <= '3') << n << ": " << s;
    }
  };
  // Runs over the unused quests too; their empty strings hold no sign and pass.
  for (int n = 0; n < game::kQuestCount; ++n) {
    const auto u = static_cast<size_t>(n);
    check(quest_name_tbl[u], n);
    check(e_quest_name_tbl[u], n);
    EXPECT_EQ(quest_name_tbl[u].find("ziruziv"), std::string_view::npos) << n;
    for (int k = 0; k < game::kQuestLines; ++k) {
      check(quest_setumei_tbl[u][static_cast<size_t>(k)], n);
      check(e_quest_setumei_tbl[u][static_cast<size_t>(k)], n);
      EXPECT_EQ(quest_setumei_tbl[u][static_cast<size_t>(k)].find("ziruziv"), std::string_view::npos) << n;
    }
  }
}

}  // namespace
