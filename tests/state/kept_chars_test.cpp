// The special-character list in the save: finding an entry, saving one
// character or all of them, and lists damaged in a save file.
#include "state/kept_chars.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

constexpr int16_t kUntouched = 777;

struct List : test::HeadlessGame {
  // Entries with these slots; every other variable of the list untouched.
  void entries(const std::vector<int>& slots) {
    for (int v = sv::kSpecialCharX; v < sv::kSpecialCharFacing + sv::kSpecialCharMax; ++v)
      var(v) = kUntouched;
    var(sv::kSpecialCharsKept) = static_cast<int16_t>(slots.size());
    for (size_t e = 0; e < slots.size(); ++e)
      var(sv::kSpecialCharCharacter + static_cast<int>(e)) = static_cast<int16_t>(slots[e]);
  }
  // Field character `s` standing at (x, y) with image `img` facing `muki`.
  void chr(int s, int x, int y, int img, int muki) {
    const auto i = static_cast<size_t>(s);
    app().gchr_x[i] = static_cast<int16_t>(x);
    app().gchr_y[i] = static_cast<int16_t>(y);
    app().gchr_image_num[i] = static_cast<int8_t>(img);
    app().gchr_muki[i] = static_cast<int8_t>(muki);
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  std::vector<int> entry(int e) {
    return {var(sv::kSpecialCharX + e), var(sv::kSpecialCharY + e), var(sv::kSpecialCharImage + e),
            var(sv::kSpecialCharFacing + e)};
  }
  int idx(int num) { return game::sp_chr_idx_get(gs(), app(), num); }
  const std::vector<int> untouched{kUntouched, kUntouched, kUntouched, kUntouched};
};

TEST(SpecialChars, IdxGetFindsTheFirstEntryOfASlotWithinTheCount) {
  struct Case {
    int num, e;
  };
  const Case cases[] = {{5, 1}, {9, 3}, {0, -1}, {6, -1}, {200, -1}, {-3, -1}, {114, -1}};
  List g;
  g.entries({0, 5, 5, 9, 200, -3});
  for (const Case& c : cases) EXPECT_EQ(g.idx(c.num), c.e) << c.num;

  g.var(sv::kSpecialCharsKept) = 1;  // only entry 0 counts now
  EXPECT_EQ(g.idx(5), -1);
  g.var(sv::kSpecialCharsKept) = -2;
  EXPECT_EQ(g.idx(5), -1);
}

TEST(SpecialChars, HensuSetWritesOnlyTheEntryOfThatCharacter) {
  List g;
  g.entries({4, 7});
  g.chr(7, 120, 240, -2, 3);  // image and facing are kept as unsigned bytes
  g.chr(4, 1, 2, 3, 0);
  game::sp_chr_hensu_set(g.gs(), g.app(), 7);
  EXPECT_EQ(g.entry(1), (std::vector<int>{120, 240, 254, 3}));
  EXPECT_EQ(g.entry(0), g.untouched);

  for (int num : {5, 0, -1, 115, 30000}) game::sp_chr_hensu_set(g.gs(), g.app(), num);
  EXPECT_EQ(g.entry(0), g.untouched);
}

TEST(SpecialChars, SaveWritesEveryEntryButThoseWithoutAFieldCharacter) {
  List g;
  g.entries({5, 0, 200, -3, 115, 114});
  g.chr(5, 60, 90, 12, 2);
  g.chr(114, 600, 900, 40, 1);
  g.chr(0, 9, 9, 9, 9);  // the leader is no special character
  game::sp_chr_save(g.gs(), g.app(), 3, 0);
  EXPECT_EQ(g.entry(0), (std::vector<int>{60, 90, 12, 2}));
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(g.entry(e), g.untouched) << "entry " << e;
  EXPECT_EQ(g.entry(5), (std::vector<int>{600, 900, 40, 1}));
}

TEST(SpecialChars, ACountAboveTwentyStopsAtTheEndOfTheList) {
  // Past entry 19 the slot variables would run into the images: entry 0's
  // image 9 would be read as the slot of an entry 20 and overwrite entry 0's y.
  List g;
  std::vector<int> slots(20, 0);
  slots[19] = 7;
  g.entries(slots);
  g.var(sv::kSpecialCharImage) = 9;
  g.chr(9, 1000, 1000, 1, 1);
  g.chr(7, 30, 45, 6, 3);
  for (int16_t count : {21, 25, 32767}) {
    g.var(sv::kSpecialCharsKept) = count;
    game::sp_chr_save(g.gs(), g.app(), 3, 0);
    EXPECT_EQ(g.var(sv::kSpecialCharY), kUntouched) << count;
    EXPECT_EQ(g.entry(19), (std::vector<int>{30, 45, 6, 3})) << count;
    EXPECT_EQ(g.var(sv::kSpecialCharFacing + 20), 0) << count;
    EXPECT_EQ(g.idx(9), -1) << count;
  }
}

TEST(SpecialChars, NoMapHasMovingFloorsToSave) {
  List g;
  g.entries({});
  g.app().eveChrCnt = 10;
  g.app().flo_idx_max = 5;
  g.app().flo_start_idx = 0;
  for (size_t s = 2; s < 10; ++s) {
    g.app().gchr_move_type[s] = 5;
    g.app().gchr_flg[s] = 0x1;
    g.app().gchr_think_val[s] = static_cast<int16_t>(s - 3);  // -1, 0, 1 ...
    g.app().gchr_x[s] = 321;
  }
  const auto before = g.app().scr_hensu;
  for (int map : {-1, 0, 7, 31, 33, 34, 9999})
    for (int pla : {-1, 0, 1, 2}) game::sp_chr_save(g.gs(), g.app(), map, pla);
  EXPECT_EQ(g.app().scr_hensu, before);
}

TEST(SpecialChars, InitEmptiesTheList) {
  List g;
  g.entries({3, 4, 5});
  g.chr(3, 1, 1, 1, 1);
  game::sp_chr_init(g.gs(), g.app());
  EXPECT_EQ(g.var(sv::kSpecialCharsKept), 0);
  for (int e = 0; e < sv::kSpecialCharMax; ++e) EXPECT_EQ(g.var(sv::kSpecialCharCharacter + e), 0) << e;
  EXPECT_EQ(g.idx(3), -1);
  game::sp_chr_save(g.gs(), g.app(), 3, 0);
  EXPECT_EQ(g.entry(0), g.untouched);
}

}  // namespace
