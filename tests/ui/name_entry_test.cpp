// Name entry: multi-tap on the keypad, the name's room, delete, the kanji
// lists, the keyboard cursor, the questions and loading a stored name.
#include "ui/town/name_entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/party_tables.h"
#include "input/vkeys.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

// Keyboard cells: the set columns, delete, and key k of the middle columns.
constexpr int kUpperCell = 0, kDigitCell = 10, kHiraganaCell = 4, kKatakanaCell = 9, kKanjiCell = 14,
              kDeleteCell = 15;
// The keyboard is five cells wide. Column 0 and column 4 hold other cells and the keys fill
// columns 1 to 3, three to a row. Key 7 is in row 2, column 2: 5 * 2 + 1 + 1 = 12.
constexpr int key_cell(int k) {
  return 5 * (k / 3) + k % 3 + 1;
}

// The party is members 0 and 2, with the remaining places at -1 for empty. The gap makes a mix-up
// of a place in the party with a member's number show: place 1 is member 2.
struct Entry : test::HeadlessGame {
  explicit Entry(bool japan = false) {
    gs().japan = japan;
    for (int s = 0; s < sv::kPartyOrderCount; ++s) var(sv::kPartyOrder + s) = -1;
    var(sv::kPartyOrder) = 0;
    var(sv::kPartyOrder + 1) = 2;
    game::name_data_set(app(), "Old", 0);
    game::name_data_set(app(), "Kai", 2);
    var(sv::kFacilityState) = 3;
    var(sv::kFacilityKind) = 4;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // -1 opens the choice of members first; 0 goes straight to the keyboard.
  void open(int slot) { game::name_input_init(gs(), app(), slot); }
  // The two key states are passed as given. Cursor moves are sent as held keys, select, soft keys
  // and taps as new presses.
  void step(int64_t trg, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::name_input_ctrl(gs(), app());
  }
  void tap(int cell) { step(game::_KEY_DIR_0 << cell); }
  void wait(int n) {
    for (int i = 0; i < n; ++i) step(0);
  }
  // A blank name on the keyboard, in the set of cell `set`.
  void blank(int set) {
    // The stored name has to be emptied before open(), which loads it into the working name.
    game::name_data_set(app(), "", 0);
    open(0);
    tap(set);
    wait(1);
  }
  // Taps follow one another without idle steps, so the same key twice falls within the multi-tap
  // window.
  void keys(std::initializer_list<int> ks) {
    for (int k : ks) tap(key_cell(k));
  }
  // The working name as text.
  std::string text() {
    std::string s;
    for (int i = 0; i < 10; ++i) {
      const int c = app().input_name[static_cast<size_t>(i)];
      // A negative code is a unit with nothing in it.
      if (c < 0) continue;
      s += game::name_str_tbl[static_cast<size_t>(c)];
      // Codes above 66 take two units, with the character in the first. A character read at unit 0
      // makes the loop go on at unit 2.
      if (c > 66) ++i;
    }
    return s;
  }
  // The state the facility ends in; the constructor starts from 3 and 4.
  bool finished() { return var(sv::kFacilityState) == 1 && var(sv::kFacilityKind) == 0; }
};

TEST(NameEntry, MultiTapWithinTheWindow) {
  struct Case {
    const char* what;
    int set;
    std::vector<int> keys;  // a key, or -20 / -19 to wait that many steps
    std::string text;
    int idx;
  } cases[] = {
      {"ABC three times", kUpperCell, {0, 0, 0}, "C", 0},
      {"ABC four times", kUpperCell, {0, 0, 0, 0}, "A", 0},
      {"the window commits", kUpperCell, {0, 0, 0, -20}, "C", 1},
      {"18 steps keep it open", kUpperCell, {0, -18, 0}, "B", 0},
      {"the 20th step commits and takes no key", kUpperCell, {0, -19, 0}, "A", 1},
      {"another key", kUpperCell, {0, 1}, "AD", 1},
      {"after the window", kUpperCell, {0, -20, 0}, "AA", 1},
      {"a digit twice", kDigitCell, {0, 0}, "11", 1},
      {"a Greek key", kUpperCell, {12, 12, 12}, "Ρ", 0},
      {"あ six times", kHiraganaCell, {0, 0, 0, 0, 0, 0}, "ぁ", 0},
      {"the long-vowel mark", kHiraganaCell, {9, 9, 9, 9}, "ー", 0},
      {"わ行 five times comes back to わ", kHiraganaCell, {9, 9, 9, 9, 9}, "わ", 0},
      {"ワ行 five times comes back to ワ", kKatakanaCell, {9, 9, 9, 9, 9}, "ワ", 0},
      {"ワ行 four times", kKatakanaCell, {9, 9, 9, 9}, "ー", 0},
      {"another key after the long-vowel mark", kHiraganaCell, {9, 9, 9, 9, 0}, "ーあ", 2},
      {"the long-vowel mark after the window", kKatakanaCell, {9, 9, 9, 9, -20, 9}, "ーワ", 2},
  };
  for (const Case& c : cases) {
    Entry e;
    e.blank(c.set);
    // Keys are 0 or more, so a negative number is free to mean a wait: -20 is twenty idle steps.
    // After -19 the next tap falls on the twentieth step, which commits the pending letter and
    // ignores the key.
    for (int k : c.keys) {
      if (k < 0) {
        e.wait(-k);
      } else {
        e.tap(key_cell(k));
      }
    }
    EXPECT_EQ(e.text(), c.text) << c.what;
    // The index counts committed units, while the text also shows the pending character. "C" after
    // three taps has index 0 and gets 1 when the window ends; a committed kana adds 2. A digit key
    // holds a single character, so its second tap commits the first.
    EXPECT_EQ(e.app().name_input_idx, c.idx) << c.what;
  }
}

TEST(NameEntry, RoomForTenUnits) {
  {
    Entry e;
    e.blank(kUpperCell);
    for (int i = 0; i < 10; ++i) {
      e.keys({i % 2});
      // Twenty steps end the window, so the letter is committed before the next one is typed.
      e.wait(20);
    }
    EXPECT_EQ(e.text(), "ADADADADAD");
    EXPECT_EQ(e.app().name_input_idx, 10);
    e.keys({0});
    EXPECT_EQ(e.app().selGrp, 4);  // "Cannot input anymore letters!"
    // Select closes the message and returns to the keyboard with the name as it was.
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.app().selGrp, 1);
    EXPECT_EQ(e.text(), "ADADADADAD");
  }
  {
    Entry e;
    e.blank(kHiraganaCell);
    // No waits are needed between different keys, because a new key commits the pending kana. The
    // last one has no key after it and needs the wait below. Five kana of two units fill all ten.
    for (int i = 0; i < 5; ++i) e.keys({i});
    e.wait(20);
    EXPECT_EQ(e.text(), "あかさたな");
    EXPECT_EQ(e.app().name_input_idx, 10);
    e.keys({0});
    EXPECT_EQ(e.app().selGrp, 4);
  }
  // Nine units used: a kana has no room, a letter still fits, a Greek letter
  // is ignored.
  for (int set : {kHiraganaCell, kUpperCell}) {
    Entry e;
    e.blank(kUpperCell);
    for (int i = 0; i < 9; ++i) {
      e.keys({i % 2});
      e.wait(20);
    }
    // The set is changed by a tap in the middle of the name; blank() would empty it.
    e.tap(set);
    e.wait(1);
    if (set == kHiraganaCell) {
      // A kana would need units 10 and 11, so the message for a full name comes up although one
      // unit is free.
      e.keys({0});
      EXPECT_EQ(e.app().selGrp, 4);
      continue;
    }
    // The Greek letter does not fit either, but no message appears and nothing is left pending:
    // the key after it goes into the last unit.
    e.keys({12});
    EXPECT_EQ(e.app().selGrp, 1);
    EXPECT_EQ(e.text(), "ADADADADA");
    e.keys({2});
    EXPECT_EQ(e.text(), "ADADADADAG");
  }
}

TEST(NameEntry, Delete) {
  struct Case {
    const char* what;
    int set;
    std::vector<int> keys;
    std::string text;
    int idx;
  } cases[] = {
      {"the pending letter only", kUpperCell, {0, -20, 1}, "A", 1},
      {"a committed letter", kUpperCell, {0, -20, 1, -20}, "A", 1},
      {"a committed kana, both units", kHiraganaCell, {0, -20, 1, -20}, "あ", 2},
      {"the first pending letter", kUpperCell, {0}, "", 0},
      {"an empty name", kUpperCell, {}, "", 0},
  };
  for (const Case& c : cases) {
    Entry e;
    e.blank(c.set);
    for (int k : c.keys) {
      if (k < 0) {
        e.wait(-k);
      } else {
        e.tap(key_cell(k));
      }
    }
    // With a character pending, delete drops it and keeps the index. Otherwise the last committed
    // character goes with all its units: two kana at index 4 leave one at index 2.
    e.tap(kDeleteCell);
    EXPECT_EQ(e.text(), c.text) << c.what;
    EXPECT_EQ(e.app().name_input_idx, c.idx) << c.what;
  }
}

TEST(NameEntry, KanjiListOfARow) {
  // `first` is the code of the first kanji in the row's list. Rows follow one another in the
  // codes: row 0 has 191 from 277, and 277 + 191 = 468 is where row 1 starts.
  struct Case {
    int row, count, first;
  } cases[] = {{14, 5, 2082}, {1, 272, 468}, {0, 191, 277}};
  for (const Case& c : cases) {
    Entry e;
    e.blank(kKanjiCell);
    e.tap(key_cell(c.row));
    ASSERT_EQ(e.app().selOptSta, 1) << c.row;
    EXPECT_EQ(e.app().have_item_list_max, c.count);
    // Takes the entry under the cursor, the first in a list just opened. The list stays open until
    // the back key.
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.app().input_name[0], c.first);
    e.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(e.app().selOptSta, 0);
    EXPECT_EQ(e.app().itemIdx, key_cell(c.row));
    // A chosen kanji is pending like a tapped letter, so its two units are counted when the window
    // ends.
    e.wait(20);
    EXPECT_EQ(e.app().name_input_idx, 2);
  }
}

TEST(NameEntry, KeyboardCursorStaysOnCells) {
  // These three cells hold no key, so the cursor must not come to rest on them.
  auto empty = [](int c) { return c == 19 || c == 20 || c == 24; };
  for (bool japan : {true, false}) {
    for (int c = 0; c < 25; ++c) {
      // In English the right column is no starting place, since left and right do not lead there.
      if (empty(c) || (!japan && c % 5 == 4)) continue;
      for (int64_t d : {game::_KEY_DIR_UP, game::_KEY_DIR_DOWN, game::_KEY_DIR_LEFT, game::_KEY_DIR_RIGHT}) {
        Entry e(japan);
        e.open(0);
        e.app().itemIdx = c;
        // One step with the direction held makes one move, from a new keyboard for every cell and
        // direction.
        e.step(0, d);
        const int n = e.app().itemIdx;
        EXPECT_FALSE(empty(n)) << japan << " " << c << " " << d;
        if (!japan && (d == game::_KEY_DIR_LEFT || d == game::_KEY_DIR_RIGHT)) {
          EXPECT_NE(n % 5, 4) << c << " " << d;
        }
      }
    }
  }
  // The right column is reached by touch in English.
  Entry e(false);
  e.open(0);
  EXPECT_EQ(e.app().name_input_mode, 0);
  e.tap(kHiraganaCell);
  EXPECT_EQ(e.app().name_input_mode, 3);
}

TEST(NameEntry, QuestionsAndTheStoredName) {
  {
    Entry e;
    e.open(0);
    EXPECT_EQ(e.text(), "Old");
    // The keyboard opens behind the stored name, so the letter is added to "Old".
    e.keys({0});
    e.wait(20);
    e.step(game::_KEY_DIR_SOFT2);
    EXPECT_EQ(e.app().selGrp, 2);
    e.step(game::_KEY_DIR_SELECT);  // Yes
    EXPECT_EQ(e.app().ply_name_tbl[0], "OldA");
    EXPECT_TRUE(e.finished());
  }
  {
    // Chosen from the members: Yes returns to the member choice, back there
    // ends the facility.
    Entry e;
    e.open(-1);
    EXPECT_EQ(e.app().selGrp, 0);
    // Moves from the first member of the party to the second, which is member 2.
    e.step(0, game::_KEY_DIR_RIGHT);
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.text(), "Kai");
    e.keys({1});
    // Confirmed with the D still pending; it is kept in the stored name all the same.
    e.step(game::_KEY_DIR_SOFT2);
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.app().ply_name_tbl[2], "KaiD");
    EXPECT_EQ(e.app().selGrp, 0);
    EXPECT_FALSE(e.finished());
    e.step(game::_KEY_DIR_SOFT1);
    EXPECT_TRUE(e.finished());
  }
  {
    // No returns to the keyboard; cancel keeps the stored name.
    Entry e;
    e.open(0);
    e.keys({0});
    e.step(game::_KEY_DIR_SOFT2);
    // Moves the answer from Yes to No.
    e.step(0, game::_KEY_DIR_RIGHT);
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.app().selGrp, 1);
    e.step(game::_KEY_DIR_SOFT1);
    EXPECT_EQ(e.app().selGrp, 3);
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_TRUE(e.finished());
    game::name_str_set(e.app(), 0);
    EXPECT_EQ(e.app().ply_name_tbl[0], "Old");
  }
  {
    // A change cancelled with a letter still pending: the next member's
    // keyboard starts with nothing pending, its name keeps all its room.
    Entry e;
    e.open(-1);
    e.step(game::_KEY_DIR_SELECT);
    e.keys({0});
    e.step(game::_KEY_DIR_SOFT1);
    e.step(game::_KEY_DIR_SELECT);  // Yes, cancel
    ASSERT_EQ(e.app().selGrp, 0);
    e.step(game::_KEY_DIR_SELECT);
    ASSERT_EQ(e.app().selGrp, 1);
    // Longer than the window of twenty steps, so a letter left over from the cancelled change
    // would be committed here and raise the index to 4.
    e.wait(25);
    EXPECT_EQ(e.text(), "Old");
    EXPECT_EQ(e.app().name_input_idx, 3);
    e.keys({1});
    e.wait(20);
    EXPECT_EQ(e.text(), "OldD");
    EXPECT_EQ(e.app().name_input_idx, 4);
  }
}

TEST(NameEntry, LoadingAStoredName) {
  // Writes a name straight into the save flags, two bytes to a unit with the low byte first: 2087
  // is 0x0827, stored as 0x27 and 0x08. Units past the given ones become -1, so nothing of "Old"
  // remains behind a shorter name.
  auto store = [](Entry& e, std::vector<int> units) {
    for (int i = 0; i < 10; ++i) {
      const int code = i < static_cast<int>(units.size()) ? units[static_cast<size_t>(i)] : -1;
      e.app().scr_flg[static_cast<size_t>(sf::name(0) + 2 * i)] = static_cast<int8_t>(code & 0xFF);
      e.app().scr_flg[static_cast<size_t>(sf::name(0) + 2 * i + 1)] = static_cast<int8_t>((code >> 8) & 0xFF);
    }
  };
  // A two-unit code is followed by -1 for its second unit. In the second case 67 stands in the
  // tenth unit with no room for its second half, so it is dropped and the index is 9. Codes
  // outside the set are passed over and the rest closes up, which makes six units into "ABC".
  struct Case {
    const char* what;
    std::vector<int> units;
    std::string text;
    int idx;
  } cases[] = {
      {"five kana", {67, -1, 72, -1, 77, -1, 82, -1, 87, -1}, "あかさたな", 10},
      {"a wide last character", {0, 1, 2, 3, 4, 5, 6, 7, 8, 67}, "ABCDEFGHI", 9},
      {"codes outside the set", {0, 2088, 1, 30000, -7, 2}, "ABC", 3},
      {"the long-vowel mark", {2087, -1}, "ー", 2},
  };
  for (const Case& c : cases) {
    Entry e;
    store(e, c.units);
    e.open(0);
    EXPECT_EQ(e.text(), c.text) << c.what;
    EXPECT_EQ(e.app().name_input_idx, c.idx) << c.what;
  }
}

TEST(NameEntry, LongVowelMarkIsStoredAsHiraganas) {
  Entry e;
  game::name_data_set(e.app(), "ラー", 0);
  // Puts a stored unit together again. The flags are signed bytes, so they are made unsigned
  // first: 186 is stored as -70, and its sign would otherwise spread into the high byte.
  const auto unit = [&](int i) {
    const auto lo = static_cast<uint8_t>(e.app().scr_flg[static_cast<size_t>(sf::name(0) + 2 * i)]);
    const auto hi = static_cast<uint8_t>(e.app().scr_flg[static_cast<size_t>(sf::name(0) + 2 * i + 1)]);
    return static_cast<int16_t>(lo | (hi << 8));
  };
  EXPECT_EQ(unit(0), 186);
  // ラ takes units 0 and 1, so the mark begins at unit 2.
  EXPECT_EQ(unit(2), 147);
  // The mark typed from the keyboard is code 2087 and comes back as 147.
  e.blank(kHiraganaCell);
  // The fourth tap of key 9 reaches the mark, which is still pending when the name is confirmed.
  e.keys({9, 9, 9, 9});
  e.step(game::_KEY_DIR_SOFT2);
  e.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(unit(0), 147);
  EXPECT_EQ(e.app().ply_name_tbl[0], "ー");
}

}  // namespace
