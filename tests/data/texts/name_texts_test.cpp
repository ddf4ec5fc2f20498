// The box, element, habitat, profile, gift-answer and clear-notice tables:
// stated rows in both languages, and the look-ups the battle, bestiary and
// result screens go through.
#include <gtest/gtest.h>

#include <string_view>

#include "data/texts/text_tables.h"

namespace {

using namespace game;

// One row of a table in both languages, shared by the habitat, profile and clear notice tests. The
// views point to string literals, which live as long as the program, so nothing has to be copied.
struct Expected {
  int index;
  std::string_view ja, en;
};

// An empty result is the signal that no box name applies. Both conditions are tried apart: monster
// 158 has a name at agility 0 but none at 1, and 155 and 162 have none even at 0, so the boxes are
// 156 to 161.
TEST(NameTexts, ShutBoxNameOnlyForABoxAtAgilityZero) {
  struct Case {
    int32_t monster, agility;
    std::string_view ja, en;
  };
  const Case cases[] = {
      {158, 0, "これじゃないタル", "Wrong Barrel"},
      {156, 0, "動くタル", "Moving Barrel"},
      {161, 0, "希望の名の下に", "Hope Barrel"},
      {158, 1, "", ""},  // opened: the monster's own name is used
      {158, 45, "", ""},
      {155, 0, "", ""},  // just outside the boxes on either side
      {162, 0, "", ""},
      {0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "monster " << c.monster << " agility " << c.agility);
    // The first argument chooses the language, true for Japanese and false for English. The other
    // look-ups in this file take it the same way.
    EXPECT_EQ(hako_name_get(true, c.monster, c.agility), c.ja);
    EXPECT_EQ(hako_name_get(false, c.monster, c.agility), c.en);
  }
}

// Tests the first and last skill of every family. The first three have 20 skills each, like the
// element blocks of the skill table, and the last has 24, from 60 to 83. Numbers on either side,
// -1 and 84, give an empty text and not an error.
TEST(NameTexts, LearnedMagicFamilyFollowsTheSkillNumber) {
  const struct {
    int32_t skill;
    std::string_view ja, en;
  } cases[] = {
      {0, "光属性", "Light"},
      {19, "光属性", "Light"},
      {20, "闇属性", "Shadow"},
      {39, "闇属性", "Shadow"},
      {40, "無属性", "Void"},
      {59, "無属性", "Void"},
      {60, "特　殊", "Special"},
      {83, "特　殊", "Special"},
      {84, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill);
    EXPECT_EQ(skill_family_name(true, c.skill), c.ja);
    EXPECT_EQ(skill_family_name(false, c.skill), c.en);
  }
  // The bestiary numbers elements with "none" first, so the tables differ.
  EXPECT_EQ(zukan_zoku_name_tbl[0], "無属性");
  EXPECT_EQ(e_zukan_zoku_name_tbl[0], "Void");
  // An index meant for one table must not be used on the other, since entry 0 already names a
  // different element in each.
  EXPECT_NE(zukan_zoku_name_tbl[0], zoku_name_tbl[0]);
  EXPECT_NE(e_zukan_zoku_name_tbl[0], e_zoku_name_tbl[0]);
  EXPECT_EQ(zukan_zoku_name_tbl[3], "特　殊");
}

// Numbers below 0 or above 59 are answered with the text for an unknown habitat, so the caller
// needs no range check. Names are not unique: 21 and 25 share one, as do 35 and 59, so a name
// cannot be turned back into a habitat number.
TEST(NameTexts, HabitatNamesAndUnknownHabitats) {
  const Expected rows[] = {
      {0, "カルディア孤児院周辺", "Kaldia Orphanage Vicinity"},
      {21, "ホバ山脈", "Mt. Hoba"},
      {25, "ホバ山脈", "Mt. Hoba"},
      {35, "グーテンベルク城", "Gutenberg Castle"},
      {41, "ウケツケ列島", "Maid Archipelago"},
      {50, "メタル地帯中級", "Metal Region - Intermediate"},
      {59, "グーテンベルク城", "Gutenberg Castle"},
      {-1, "不明", "Unknown"},
      {60, "不明", "Unknown"},
      {-7, "不明", "Unknown"},
      {1000, "不明", "Unknown"},
  };
  for (const Expected& r : rows) {
    SCOPED_TRACE(testing::Message() << "habitat " << r.index);
    EXPECT_EQ(habitat_name(true, r.index), r.ja);
    EXPECT_EQ(habitat_name(false, r.index), r.en);
  }
}

// The gaps are U+3000, a wide space that is easily mistaken for ordinary blanks. The comparison is
// exact, so replacing one with blanks or changing how many there are makes it fail, in the English
// lines too.
TEST(NameTexts, ProfileLinesKeepTheirIdeographicGaps) {
  const Expected rows[] = {
      {0, "身長：175cm　体重：68kg　年齢：17歳　　趣味：実戦環境での自主鍛錬",
       "Height: 175cm　Weight: 68kg　Age: 17　　Hobby: Real battle training"},
      {4, "身長：129.3cm　体重：13kg　年齢：？歳　　趣味：自分の尾を目で追う事",
       "Height: 129.3cm　Weight: 13kg　Age: ???　　Hobby: Chasing one's tail"},
      {7, "好きなもの：世界地図を見る事　　　　苦手なもの：神を心酔する文化",
       "Likes: Looking at maps　　　　Dislikes: Cultures steeped in religion"},
      {9, "好きなもの：動物全般（作り物）　　　　苦手なもの：動物全般（実物）",
       "Likes: Animals (stuffed ones)　　　　Dislikes: Animals (real ones)"},
  };
  for (const Expected& r : rows) {
    SCOPED_TRACE(testing::Message() << "profile line " << r.index);
    EXPECT_EQ(chr_profile_tbl[static_cast<size_t>(r.index)], r.ja);
    EXPECT_EQ(e_chr_profile_tbl[static_cast<size_t>(r.index)], r.en);
  }
  // Extends the check to the lines not stated above: each must contain at least one wide space in
  // both languages. The size comes from the Japanese table, so the English one must have as many
  // lines.
  for (size_t i = 0; i < chr_profile_tbl.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "profile line " << i);
    EXPECT_NE(chr_profile_tbl[i].find("\u3000"), std::string_view::npos);
    EXPECT_NE(e_chr_profile_tbl[i].find("\u3000"), std::string_view::npos);
  }
}

TEST(NameTexts, GiftAnswersOfTheStatedCharacters) {
  // The character counts from 1 and the gift from 0. A second line may be empty, as in the
  // Japanese answer of character 3 to gift 3, while the English one uses both.
  struct Answer {
    int chr, gift;
    std::string_view ja1, ja2, en1, en2;
  };
  const Answer answers[] = {
      {1, 0, "あっ！　この調味料が前から欲しいと思ってたの。ありがとう！",
       "次はこれを使ってとっておきの料理を作るわね♪", "I had been wanting to try this spice for a while now!",
       "Thanks! I hope you're excited for what I make with it!"},
      {4, 0, "････？　これだけ渡されても困るな。贈り物をする事は良い事だが",
       "何でも贈れば良いという訳では無いぞ。", "What do you expect me to do with this gift? While I am",
       "grateful, you should have asked my preferences first."},
      {3, 3, "えっ･･あの、ごめんなさい。この本を読む事は出来そうにないです･･", "",
       "I'm sorry, but this particular book is beyond my level", "of understanding."},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(testing::Message() << "character " << a.chr << " gift " << a.gift);
    const auto& ja = pre_response_tbl[static_cast<size_t>(a.chr - 1)];
    const auto& en = e_pre_response_tbl[static_cast<size_t>(a.chr - 1)];
    const auto line = static_cast<size_t>(2 * a.gift);
    EXPECT_EQ(ja[line], a.ja1);
    EXPECT_EQ(ja[line + 1], a.ja2);
    EXPECT_EQ(en[line], a.en1);
    EXPECT_EQ(en[line + 1], a.en2);
  }
  // Every answer has at least its first line in both languages.
  for (size_t c = 0; c < pre_response_tbl.size(); ++c) {
    // Five gifts make ten lines, and 2 * g visits the first line of each pair: 0, 2, 4, 6 and 8.
    // The second is not checked because it may be empty.
    for (size_t g = 0; g < 5; ++g) {
      SCOPED_TRACE(testing::Message() << "row " << c << " gift " << g);
      EXPECT_FALSE(pre_response_tbl[c][2 * g].empty());
      EXPECT_FALSE(e_pre_response_tbl[c][2 * g].empty());
    }
  }
}

TEST(NameTexts, ClearNoticeHeadingsAndStatedLines) {
  const Expected rows[] = {
      {0, "◆　クリアデータのセーブ　◆", "◆　Clear Data　◆"},
      {1, "次の画面でクリアデータをセーブします。", "The Clear Data can be saved on the next screen and"},
      {8, "更なるヴェルタリアタイズの世界を是非お楽しみ下さい。",
       "Please get set to enjoy the world of Veltaria Tides"},
      {10, "◆　お楽しみ追加要素が盛りだくさん！　◆", "◆　Extra Content　◆"},
      {13, "①ある村での隠し闘技場の参加", "① A secret battle arena in a certain village"},
  };
  for (const Expected& r : rows) {
    SCOPED_TRACE(testing::Message() << "clear line " << r.index);
    EXPECT_EQ(clear_msg_str[static_cast<size_t>(r.index)], r.ja);
    EXPECT_EQ(e_clear_msg_str[static_cast<size_t>(r.index)], r.en);
  }
}

}  // namespace
