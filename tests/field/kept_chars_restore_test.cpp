// Special characters met on a map: registered at their creation, restored
// when created again, kept through a save and load of a slot, and kept
// values from a damaged save left aside.
#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "state/kept_chars.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

// Creates characters in a headless game and checks which of their values come from the kept list
// in scr_hensu instead of from the creation. created() fills a slot and registers it through
// sp_chr_req, and state() reads back the seven values that call may replace. Through var() a test
// reads the list, changes an entry or plants one, and the next created() shows the effect. The
// last test hands the list to a second game by way of a saved slot.
struct Field : test::HeadlessGame {
  Field() {
    // Cells are 60 pixels wide, so x 0 to 1199 lies on the map and 1200 is the first position off
    // it.
    app().map_size_x = 20;
    app().map_size_y = 20;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Slot `s` as just created at (x, y) with image `img` facing `muki`.
  void created(int s, int x, int y, int img, int muki) {
    const auto i = static_cast<size_t>(s);
    app().gchr_flg[i] = 0x1;
    app().gchr_x[i] = app().gchr_object_x[i] = static_cast<int16_t>(x);
    app().gchr_y[i] = app().gchr_object_y[i] = static_cast<int16_t>(y);
    app().gchr_image_num[i] = static_cast<int8_t>(img);
    app().gchr_muki[i] = app().gchr_move_muki[i] = static_cast<int8_t>(muki);
    // Comes after the slot is filled: a new character is registered with these values, and one
    // already in the list has them overwritten.
    game::sp_chr_req(gs(), app(), s);
  }
  std::vector<int> state(int s) {
    const auto i = static_cast<size_t>(s);
    return {app().gchr_x[i],         app().gchr_y[i],    app().gchr_object_x[i], app().gchr_object_y[i],
            app().gchr_image_num[i], app().gchr_muki[i], app().gchr_move_muki[i]};
  }
};

TEST(SpecialCharReq, ACharacterCreatedAgainTakesItsKeptState) {
  Field g;
  game::sp_chr_init(g.gs(), g.app());
  g.created(7, 120, 180, 30, 2);
  EXPECT_EQ(g.var(sv::kSpecialCharsKept), 1);
  EXPECT_EQ(g.var(sv::kSpecialCharCharacter), 7);
  // Pushed elsewhere and turned, then written back as the field does.
  g.var(sv::kSpecialCharX) = 300;
  g.var(sv::kSpecialCharY) = 60;
  g.var(sv::kSpecialCharFacing) = 1;
  g.created(7, 120, 180, 30, 2);
  EXPECT_EQ(g.state(7), (std::vector<int>{300, 60, 300, 60, 30, 1, 1}));
  EXPECT_EQ(g.var(sv::kSpecialCharsKept), 1) << "not added twice";
}

TEST(SpecialCharReq, TheTwentyFirstIsCreatedAtItsScriptPositionEveryTime) {
  Field g;
  game::sp_chr_init(g.gs(), g.app());
  // Characters 1 to 20 take all twenty places, so 21 finds the list full and its look-up gives -1.
  for (int s = 1; s <= 21; ++s) g.created(s, 60, 60, 30, 0);
  EXPECT_EQ(g.var(sv::kSpecialCharsKept), 20);
  EXPECT_EQ(game::sp_chr_idx_get(g.gs(), g.app(), 21), -1);
  g.created(21, 240, 240, 30, 3);
  EXPECT_EQ(g.state(21), (std::vector<int>{240, 240, 240, 240, 30, 3, 3}));
}

TEST(SpecialCharReq, KeptValuesFromADamagedSaveLeaveThatPartAsCreated) {
  struct Case {
    const char* what;
    int x, y, img, muki;
    std::vector<int> expect;
  };
  // The creation asks for (240, 240), image 30, facing 2, so those numbers in a result mark a
  // refused value. Position, image and facing are judged separately, but x and y fall together:
  // (1200, 120) gives (240, 240), not (240, 120).
  const Case cases[] = {
      {"all good", 60, 120, 40, 1, {60, 120, 60, 120, 40, 1, 1}},
      {"off the map", 1200, 120, 40, 1, {240, 240, 240, 240, 40, 1, 1}},
      {"negative position", -60, 120, 40, 1, {240, 240, 240, 240, 40, 1, 1}},
      {"no such image", 60, 120, 95, 1, {60, 120, 60, 120, 30, 1, 1}},
      {"undrawn facing", 60, 120, 40, 7, {60, 120, 60, 120, 40, 2, 2}},
  };
  for (const Case& c : cases) {
    Field g;
    g.var(sv::kSpecialCharsKept) = 1;
    g.var(sv::kSpecialCharCharacter) = 9;
    g.var(sv::kSpecialCharX) = static_cast<int16_t>(c.x);
    g.var(sv::kSpecialCharY) = static_cast<int16_t>(c.y);
    g.var(sv::kSpecialCharImage) = static_cast<int16_t>(c.img);
    g.var(sv::kSpecialCharFacing) = static_cast<int16_t>(c.muki);
    g.created(9, 240, 240, 30, 2);
    EXPECT_EQ(g.state(9), c.expect) << c.what;
  }
}

TEST(SpecialCharReq, TheListSurvivesASlotSaveAndLoad) {
  Field g;
  game::game_data_init(g.gs(), g.app());
  g.app().map_size_x = g.app().map_size_y = 20;
  game::sp_chr_init(g.gs(), g.app());
  g.created(4, 120, 120, 30, 0);
  g.created(5, 180, 120, 31, 0);
  g.app().eveChrCnt = 6;
  // Only the slot changes here, not its list entry, so the 360 restored below shows that saving
  // takes in the current position.
  g.app().gchr_x[4] = 360;  // pushed before the save
  g.app().gchr_muki[4] = 3;
  ASSERT_GT(game::game_save(g.gs(), g.app(), 1000, 1), 0);

  Field next;
  // The stored files are all the second game gets from the first.
  next.mem->files = g.mem->files;
  ASSERT_TRUE(game::game_load(next.gs(), next.app(), 1));
  next.app().map_size_x = next.app().map_size_y = 20;
  next.created(4, 120, 120, 30, 0);
  next.created(5, 180, 120, 31, 0);
  EXPECT_EQ(next.state(4), (std::vector<int>{360, 120, 360, 120, 30, 3, 3}));
  EXPECT_EQ(next.state(5), (std::vector<int>{180, 120, 180, 120, 31, 0, 0}));
  EXPECT_EQ(next.var(sv::kSpecialCharsKept), 2);
}

}  // namespace
