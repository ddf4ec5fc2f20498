// The name, description and help tables: both languages laid out alike, the
// rows the game's other parts rely on, and help pages that keep their
// mark-up rules.
#include "data/texts/text_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "data/texts/help_texts.h"

namespace {

using namespace game;

// One expected entry. The table string must equal the name of a Pair in the test below, because
// that is how the row finds its two tables.
struct Row {
  std::string_view table;
  int index;
  std::string_view ja, en;
};

TEST(TextTables, RowsOtherPartsOfTheGameRelyOn) {
  // Plain pointers with a length let tables of different sizes sit in one list. n is taken from
  // one language, so the other must have at least as many entries, unless the reader checks for
  // itself.
  struct Pair {
    std::string_view name;
    const std::string_view* ja;
    const std::string_view* en;
    size_t n;
  };
  // The heading pair takes its length from the English table, the others from the Japanese one. An
  // index below n can therefore still be past the end of the Japanese headings.
  const Pair pairs[] = {
      {"skill", skill_name_tbl.data(), e_skill_name_tbl.data(), skill_name_tbl.size()},
      {"skill text", skill_setumei_tbl.data(), e_skill_setumei_tbl.data(), skill_setumei_tbl.size()},
      {"item", item_nam_tbl.data(), e_item_nam_tbl.data(), item_nam_tbl.size()},
      {"item text", item_setumei_tbl.data(), e_item_setumei_tbl.data(), item_setumei_tbl.size()},
      {"monster", monster_name_tbl.data(), e_monster_name_tbl.data(), monster_name_tbl.size()},
      {"speaker", chr_name_tbl.data(), e_chr_name_tbl.data(), chr_name_tbl.size()},
      {"formation", jinkei_name_tbl.data(), e_jinkei_name_tbl.data(), jinkei_name_tbl.size()},
      {"formation text", jinkei_setumei_tbl.data(), e_jinkei_setumei_tbl.data(), jinkei_setumei_tbl.size()},
      {"leader", emy_leader_setumei_tbl.data(), e_emy_leader_setumei_tbl.data(),
       emy_leader_setumei_tbl.size()},
      {"kind", mon_zoku_name_tbl.data(), e_mon_zoku_name_tbl.data(), mon_zoku_name_tbl.size()},
      {"heading", zukan_kasira_str.data(), e_zukan_kasira_str.data(), e_zukan_kasira_str.size()},
      {"clear", clear_msg_str.data(), e_clear_msg_str.data(), clear_msg_str.size()},
  };
  // Item texts take two entries an item, so 2 * 263 + 1 is the second line of item 263. Languages
  // may split a text differently: skill text 0 and 1 share the Japanese sentence, while the
  // English fits in entry 0 and leaves entry 1 empty.
  const Row rows[] = {
      {"skill", 0, "ヒール", "Heal"},
      {"skill", 20, "ダークファイア", "Shadow Fire"},
      {"skill", 40, "モレキュラーショット", "Molecular Shot"},
      {"skill", 83, "ワールドエンド", "World's End"},
      {"skill", 84, "トリプルスライス", "Triple Slice"},
      {"skill", 136, "一閃花", "Petal Flash"},
      {"skill", 149, "シャイニングドライブ", "Shining Drive"},
      {"skill", 154, "予備", "Unused"},
      {"skill", 155, "ネバネバ粘液", "Sticky Fluid"},
      {"skill", 300, "３", "3"},
      {"skill", 302, "１", "1"},
      {"skill", 303, "ダイエット大作戦", "Ultimate Diet"},
      {"skill text", 0, "単体に対して、ＨＰを少し回復させます。", "Single: Restores 100-450 HP."},
      {"skill text", 1, "（１００～最大４５０回復）", ""},
      {"item", 0, "ヒールグミ", "Heal Gummy"},
      {"item", 90, "ダガー", "Dagger"},
      {"item", 111, "予備", "Unused"},
      {"item", 197, "予備", "Unused"},
      {"item", 198, "ウォームハーネス", "Warm Vest"},
      {"item", 257, "スモールタイズ", "Small Rubix"},
      {"item", 263, "予備1", "Unused 1"},
      {"item", 264, "アタックポイズン", "Poison Striker"},
      {"item", 379, "粗悪な鍵", "Crudely-Made Key"},
      {"item", 434, "ＶＴＰ", "VTP"},
      {"item text", 0, "単体に対して、ＨＰを２００回復します。", "Single: Restores 200 HP."},
      {"item text", 1, "", ""},
      {"item text", 2 * 263 + 1, "予備", "Unused"},
      {"item text", 2 * 434, "ＶＴＰ", "VTP"},
      {"item text", 2 * 434 + 1, "", ""},
      {"monster", 0, "闇の精霊神", "Shadow Deity"},
      {"monster", 29, "", ""},
      {"monster", 36, "ぷるるんすらいも", "Jello Slime"},
      {"monster", 317, "いわもん", "I-C-U-"},
      {"speaker", 0, "ソル", "Zack"},
      {"speaker", 4, "セレーネ", "Celine"},
      {"speaker", 7, "ナジュム", "Vanessa"},
      {"speaker", 12, "おじいさん", "Old Man"},
      {"speaker", 62, "？？？", "???"},
      {"speaker", 69, "道具屋", "Item Shop"},
      {"speaker", 94, "観客", "Spectator"},
      {"formation", 0, "隊列なし", "Free Formation"},
      {"formation", 13, "メイドニック１３", "Maidenator 13"},
      {"formation text", 0, "", ""},
      {"formation text", 4, "◎全員のＳＰＤが１ランクアップ。", "◎ AA: ＳＰＤ up 1 rank."},
      {"formation text", 17, "×全員の被ダメージが２０％アップ。", "× AA: Damage received up 20％ ."},
      {"formation text", 27, "×戦闘終了時に獲得出来る、総ＧＯＬＤが１／２になる。",
       "× Gold x1/2 at the end of battle."},
      {"leader", 0, "物理攻撃ダメージアップ", "Physical attack damage up"},
      {"leader", 18, "隊長が倒れると全能力アップ", "All parameters up if leader is defeated"},
      {"kind", 5, "竜", "Dragon"},
      {"heading", 0, "英数", "A"},
      {"heading", 11, "試練の塔", "L"},
      {"clear", 0, "◆　クリアデータのセーブ　◆", "◆　Clear Data　◆"},
      {"clear", 10, "◆　お楽しみ追加要素が盛りだくさん！　◆", "◆　Extra Content　◆"},
      {"clear", 13, "①ある村での隠し闘技場の参加", "① A secret battle arena in a certain village"},
  };
  for (const Row& r : rows) {
    for (const Pair& p : pairs) {
      if (p.name != r.table) continue;
      // Stops before a read past the end. The cast turns a negative index into a huge one, so that
      // fails here as well.
      ASSERT_LT(static_cast<size_t>(r.index), p.n) << r.table;
      EXPECT_EQ(p.ja[r.index], r.ja) << r.table << " " << r.index;
      EXPECT_EQ(p.en[r.index], r.en) << r.table << " " << r.index;
    }
  }
  // With A at 0, an unbroken alphabet would put X at 23.
  EXPECT_EQ(e_zukan_kasira_str[23], "Y") << "the English headings have no X";
  EXPECT_EQ(e_zukan_kasira_str[24], "Trial Tower");
  // The player name tables repeat the start of the speaker tables, index for index, so a name
  // changed in one has to be changed in the other.
  for (size_t c = 0; c < ply_sei_tbl.size(); ++c) {
    EXPECT_EQ(ply_sei_tbl[c], chr_name_tbl[c]);
    EXPECT_EQ(e_ply_sei_tbl[c], e_chr_name_tbl[c]);
  }
  // No text carries a control code: Japanese signs are full-width.
  for (const Pair& p : pairs) {
    for (size_t i = 0; i < p.n; ++i) {
      // Needed because n counts the English headings; without it the loop would read past the
      // shorter Japanese table.
      if (p.name == "heading" && i >= zukan_kasira_str.size()) continue;
      // Searches the Japanese entries for the one-byte sign. The full-width ％ is made of three
      // other bytes, so formation text 17 with its ２０％ passes.
      EXPECT_EQ(p.ja[i].find('%'), std::string_view::npos) << p.name << " " << i;
    }
  }
}

TEST(TextTables, ItemPlaceholdersSayUnused) {
  // Indexes of items that are placeholders. An item that gets real texts has to leave this list.
  for (int i : {111, 133, 155, 176, 196, 197, 263}) {
    const auto s = static_cast<size_t>(i);
    // Both description lines of the item are filled: item 111 uses entries 222 and 223.
    EXPECT_EQ(item_setumei_tbl[2 * s], "予備") << i;
    EXPECT_EQ(item_setumei_tbl[2 * s + 1], "予備") << i;
    EXPECT_EQ(e_item_setumei_tbl[2 * s], "Unused") << i;
    EXPECT_EQ(e_item_setumei_tbl[2 * s + 1], "Unused") << i;
    // Item 263 is named "予備1" and "Unused 1", with a number, so its name is left out here while
    // its description lines are still compared.
    if (i != 263) {
      EXPECT_EQ(item_nam_tbl[s], "予備") << i;
      EXPECT_EQ(e_item_nam_tbl[s], "Unused") << i;
    }
  }
}

// The picture codes at the start of a help line, in order.
std::string picture_codes(std::string_view line) {
  std::string codes;
  size_t i = 0;
  // A code is '#' and three more characters, and the size test comes first so that line[i] is
  // never read past the end. "#060#061@1*" gives "#060#061"; the scan stops at the first character
  // that does not open a code.
  while (i + 4 <= line.size() && line[i] == '#') {
    codes += std::string(line.substr(i, 4));
    i += 4;
  }
  return codes;
}

TEST(HelpPages, BothLanguagesKeepTheMarkUpRules) {
  // The exact separator line: the three-character mark and 58 hyphens, 61 characters in all.
  const std::string separator = "@1*" + std::string(58, '-');
  // A range of picture rows with both ends included.
  struct Rows {
    int lo, hi;
  };
  // Indexed by topic, so it needs an entry for each of the kHelpTopicCount topics. Topics 2 and 7
  // draw from two ranges. No ranges overlap, so a row number belongs to one topic at most; 40 to
  // 59 belong to none.
  const std::vector<std::vector<Rows>> allowed = {
      {{0, 39}},    {{60, 69}},   {{190, 199}, {220, 229}}, {{70, 89}},   {{90, 119}},
      {{120, 149}}, {{150, 179}}, {{180, 189}, {210, 219}}, {{200, 209}},
  };
  EXPECT_EQ(help_head[0], "基本操作");
  EXPECT_EQ(e_help_head[8], "Other");
  for (int t = 0; t < kHelpTopicCount; ++t) {
    const HelpPage ja = help[static_cast<size_t>(t)], en = e_help[static_cast<size_t>(t)];
    ASSERT_EQ(ja.size(), static_cast<size_t>(kHelpPageLines[static_cast<size_t>(t)])) << t;
    // The line loop runs to the Japanese size and indexes both pages, so unequal pages have to end
    // the test here.
    ASSERT_EQ(en.size(), ja.size()) << t;
    for (size_t i = 0; i < ja.size(); ++i) {
      const std::string where = "topic " + std::to_string(t) + " line " + std::to_string(i);
      EXPECT_EQ(picture_codes(ja[i]), picture_codes(en[i])) << where << ": pictures stand on the same lines";
      for (std::string_view line : {ja[i], en[i]}) {
        const std::string codes = picture_codes(line);
        // picture_codes returns whole groups of four, so stepping by 4 always lands on a '#', and
        // the three characters after it are the row number.
        for (size_t c = 0; c < codes.size(); c += 4) {
          const std::string digits = codes.substr(c + 1, 3);
          // Must come before stoi, which throws on text without a leading number. "065" is then
          // read in base ten as 65, which topic 1 allows.
          ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << where << ": " << line;
          const int row = std::stoi(digits);
          bool ok = false;
          for (const Rows& r : allowed[static_cast<size_t>(t)]) ok = ok || (row >= r.lo && row <= r.hi);
          EXPECT_TRUE(ok) << where << ": row " << row << " is not on this topic's sheet";
        }
        // What follows the codes is read in a fixed order: first an optional shift between two
        // '$', then an optional '@' mark. Each step cuts off what it has read, so a shift written
        // after the mark is not looked at as one.
        std::string_view rest = line.substr(codes.size());
        if (!rest.empty() && rest[0] == '$') {
          // The search starts at 1 to skip the opening sign. For "$-12$@1*" it finds 4, the shift
          // is "-12", and "@1*" is left for the next check.
          const size_t close = rest.find('$', 1);
          ASSERT_NE(close, std::string_view::npos) << where << ": " << line;
          const std::string shift(rest.substr(1, close - 1));
          EXPECT_EQ(shift.find_first_not_of("-0123456789"), std::string::npos) << where << ": " << line;
          rest = rest.substr(close + 1);
        }
        if (!rest.empty() && rest[0] == '@') {
          // A lone '@' at the end of a line has no digit to read, so the size is asserted before
          // rest[1].
          ASSERT_GE(rest.size(), 2u) << where;
          EXPECT_TRUE(rest[1] >= '0' && rest[1] <= '3') << where << ": " << line;
        }
        // Looks at the whole line, not at rest. Text that begins with a hyphen right after "@1*"
        // counts as a separator and must match it to the last character.
        if (line.rfind("@1*-", 0) == 0) {
          EXPECT_EQ(line, separator) << where;
        }
      }
    }
  }
}

TEST(HelpPages, SectionHeadingsInPageOrder) {
  // Collects the lines that begin with "@0*", in page order. rfind with position 0 is a prefix
  // test, so a heading with a picture code or a shift in front would not be collected.
  const auto headings = [](HelpPage page) {
    std::vector<std::string> out;
    for (std::string_view line : page) {
      if (line.rfind("@0*", 0) == 0) out.emplace_back(line);
    }
    return out;
  };
  using V = std::vector<std::string>;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(headings(help[0]), (V{"@0*∽ 「タップ操作」での移動 ∽", "@0*∽ 「パッド操作」での移動 ∽",
                                  "@0*∽ その他の操作の説明 ∽"}));
  EXPECT_EQ(headings(e_help[0]),
            (V{"@0*∽ Tap Controls ∽", "@0*∽ Gamepad Controls ∽", "@0*∽ Other On-Screen Features ∽"}));
  EXPECT_TRUE(headings(help[1]).empty());
  EXPECT_EQ(headings(e_help[5]),
            (V{"@0*∽ Battle 1 ∽", "@0*∽ Action Icons ∽", "@0*∽ Battle Flow ∽", "@0*∽ Monster Elementals ∽"}));
  EXPECT_EQ(headings(help[6]).size(), 9u);
  // Index 4 is the fifth of the nine headings. The comparison is exact, including the missing
  // space after the first ∽, which the other headings listed here have.
  EXPECT_EQ(headings(help[6])[4], "@0*∽先制攻撃 ∽");
  EXPECT_EQ(headings(e_help[8]).back(), "@0*∽ Veltaria Tides Points (VTP) ∽");
  EXPECT_EQ(headings(help[8]).back(), "@0*∽ ヴェルタリアタイズポイント（ＶＴＰ） ∽");
}

}  // namespace
