// The bestiary screen step by step: the list by language with and without
// the Trial Tower, the "new" marks and the looked-at bits, the numbers, the
// heading jump, the values by difficulty, the readings of bad monster data,
// the model that loads after five steps of rest, the trip to the world map
// and the camera layers of a drawn step.
#include "ui/screens/bestiary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/bestiary_tables.h"
#include "data/tables/world_map_tables.h"
#include "graphics/font.h"
#include "graphics/model3d.h"
#include "graphics/shapes.h"
#include "graphics/transitions.h"
#include "input/pad.h"
#include "input/vkeys.h"
#include "state/bestiary.h"
#include "state/items.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/layer_budget.h"
#include "support/text_rig.h"
#include "ui/menu.h"
#include "ui/result_rig.h"

namespace {

namespace sf = game::save_flag;
namespace pha = game::pha;

using game::keys::button;
// Drives the bestiary screen through its own entry points: menu_zukan_init opens it,
// menu_zukan_ctrl takes one step of keys, menu_zukan_draw draws it and menu_zukan_ret goes back.
// The rig writes keys, flags and monster data into the shared GameLib, and the tests read the
// results from there, from the scene or from the drawn text. Order matters: monsters are met and
// the Trial Tower's item is given before the opening, which builds the list, and on an open screen
// monster data is overwritten after the cursor has reached its row.
constexpr int kTowerItem = 433;

// The menu stack empty over the field; monster models 0-5 and their
// pictures among the resources; the English list unless told.
struct Rig : test::PatternRig {
  explicit Rig(bool japan = false) {
    game::menu_init(gs());
    gs().japan = japan;
    for (int m = 0; m < 6; ++m) model("mon/mon0" + std::to_string(m), test::models::monster());
    app().mnuFlg = 0x10;
    app().gamPha = pha::kField;
    game::setFont(gs(), app(), 26);
  }
  void meet(int m) { game::mon_zukan_set(app(), m, 0); }
  // The looked-at mark is the odd bit of a pair: monster 121 has bit 2 * 121 + 1 = 243.
  bool looked_at(int m) {
    return game::byte_bit_get(app(), app().scr_flg, sf::kBestiary, sf::kBestiaryBytes, 2 * m + 1) != 0;
  }
  void tower() { game::item_give(gs(), app(), kTowerItem, 1); }
  void open() { game::menu_zukan_init(gs(), app()); }
  void step(int64_t trg = 0, int64_t cnt = 0) {
    app().joyTrg = trg;
    app().joyCnt = cnt;
    game::menu_zukan_ctrl(gs(), app());
  }
  void back() { game::menu_zukan_ret(gs(), app()); }
  int count() { return app().have_item_list_max; }
  // The list holds monster numbers from 0 up, -1 for a monster not yet seen and lower values for
  // headings, so a heading's code can be looked up too. The answer -1 means there is no such row.
  int row_of(int m) {
    for (int r = 0; r < count(); ++r)
      if (app().have_item_list[static_cast<size_t>(r)] == m) return r;
    return -1;
  }
  void draw() {
    fresh();
    test::fresh_text_requests(gs());
    game::sys_key_req(gs(), -1, 0, 0, 0, 0, 0, 0);
    // The list's own layer would send the texts on their way: kept in one
    // layer here, they stay to be read.
    app().list_camera_cancel = 1;
    game::menu_zukan_draw(gs(), app());
  }
  std::string text_in(float x0, float x1, float y0, float y1) const {
    return test::drawn_text(*host->gs, x0, x1, y0, y1);
  }
  std::string all_text() const { return text_in(-1000, 2000, -1000, 2000); }
  // A reference into row 0 of the monster table, which holds the monster under the cursor.
  // Assigning to it replaces the loaded value for the steps and drawings that follow.
  int32_t& col(size_t c) { return app().monster_dat_tbl[0][c]; }
};

// Steps the list cursor down onto the row of seen monster `m` from the top.
void cursor_onto(Rig& r, int m) {
  const int target = r.row_of(m);
  ASSERT_GE(target, 0);
  // 400 is more than the longest list, 342 rows, so a cursor that stops moving ends in the ASSERT
  // below instead of an endless loop.
  for (int i = 0; i < 400 && r.app().itemIdx != target; ++i) r.step(game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  ASSERT_EQ(r.app().itemIdx, target);
}

// The Trial Tower adds 12 rows in both languages, its heading and 11 monsters: 313 + 12 = 325 and
// 330 + 12 = 342. Only the first monster of the list is met, so row 1 shows the seen case and row
// 2 the unseen one.
TEST(Bestiary, TheListByLanguageEndsBeforeTheTrialTowerWithoutItsItem) {
  const struct {
    bool japan, tower;
    int rows, first_head, first_monster;
  } cases[] = {
      {true, false, 313, -3, 171},
      {true, true, 325, -3, 171},
      {false, false, 330, -2, 121},
      {false, true, 342, -2, 121},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.japan ? "Japanese" : "English") + (c.tower ? " with" : " without"));
    Rig r(c.japan);
    if (c.tower) r.tower();
    r.meet(c.first_monster);
    r.open();
    ASSERT_EQ(r.count(), c.rows);
    EXPECT_EQ(r.app().have_item_list[0], c.first_head);
    EXPECT_EQ(r.app().have_item_list[1], c.first_monster) << "seen";
    EXPECT_EQ(r.app().have_item_list[2], -1) << "not seen";
    EXPECT_EQ(r.app().shop_price_list[1], 1) << "new";
    EXPECT_EQ(r.app().menu_one_page_data[1].empty(), false);
    const int16_t last = c.japan ? game::kZukanLastHead : game::kEZukanLastHead;
    EXPECT_EQ(r.row_of(last) >= 0, c.tower);
    EXPECT_EQ(r.app().sftKeyChg2, game::soft::kSearchCue);
    EXPECT_EQ(r.gs().delegate_idx, 1);
  }
}

// Two stores are compared: shop_price_list, the marks as filled in at the opening, and the bits in
// scr_flg, written when the cursor comes onto a row. Monster 92 is met but left alone, so its mark
// must outlast the reopening.
TEST(Bestiary, ACursorRestingOnAMonsterTakesItsNewMarkAtTheNextOpening) {
  Rig r;
  r.meet(121);
  r.meet(92);
  r.open();
  ASSERT_EQ(r.app().shop_price_list[1], 1);
  cursor_onto(r, 121);
  EXPECT_TRUE(r.looked_at(121));
  EXPECT_FALSE(r.looked_at(92));
  EXPECT_EQ(r.app().shop_price_list[1], 1) << "the list keeps its marks while open";
  r.back();
  r.open();
  EXPECT_EQ(r.app().shop_price_list[1], 0);
  EXPECT_EQ(r.app().shop_price_list[static_cast<size_t>(r.row_of(92))], 1);
}

// A row's number is the count of rows up to and including it, less the headings among them.
// Japanese row 47 closes 48 rows with headings at 0 and 46, so 48 - 2 = 46; English row 341 closes
// 342 rows with 25 headings, which gives 317.
TEST(Bestiary, NumbersSkipTheHeadings) {
  const struct {
    bool japan;
    int row, no;
  } cases[] = {{true, 1, 1},  {true, 45, 45},  {true, 47, 46},   {true, 97, 95},
               {false, 1, 1}, {false, 14, 13}, {false, 341, 317}};
  for (const auto& c : cases) {
    Rig r(c.japan);
    EXPECT_EQ(game::zukan_no_get(r.gs(), c.row), c.no) << c.row;
  }
}

// The page holds five rows, so first_shown is the smaller of the target and count - 5. English
// without the tower has 330 rows, so a jump to 327 shows from 325; with the tower 342 - 5 = 337,
// and the target 330 can stand first.
TEST(Bestiary, TheHeadingJumpGoesToTheNextHeadingAndFromTheLastToTheFirst) {
  const struct {
    bool japan, tower;
    int from, to, first_shown;
  } cases[] = {
      {true, false, 0, 46, 46},
      {true, false, 45, 46, 46},
      {true, false, 300, 308, 308},  // 308 + 5 rows end the list exactly
      {true, false, 312, 0, 0},      // the last row: back to the top
      {true, true, 312, 313, 313},   // the Trial Tower with its item
      {true, true, 324, 0, 0},
      {false, false, 320, 327, 325},  // near the end the page stops at count - 5
      {false, false, 329, 0, 0},
      {false, true, 329, 330, 330},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.japan ? " ja" : " en") + (c.tower ? " tower" : ""));
    Rig r(c.japan);
    if (c.tower) r.tower();
    r.open();
    r.app().itemIdx = c.from;
    r.step(game::_KEY_DIR_SOFT2);
    EXPECT_EQ(r.app().itemIdx, c.to);
    EXPECT_EQ(r.app().itemIdxSta, c.first_shown);
    EXPECT_EQ(r.app().not_flip_cnt, 1);
  }
}

// The computed HP is in hundredths, hence the division by 100. The table value is multiplied by
// 100 for monsters below 30, by 10 with flag bit 0, and by 0.6, 1, 1.5 or 2 for difficulty 0 to 3.
// The last case gives 2000000000 * 100 * 10 * 2 = 4000000000000, far past 32 bits.
TEST(Bestiary, ValuesByDifficultyAreComputedWithoutOverflow) {
  constexpr int kHp = 7, kExp = 15, kGold = 16, kFlags = 21;
  // Rewards stay as they are on difficulty 0 and 1, grow by half on 2 and double on 3, with
  // fractions cut off: 33 * 1.5 = 49.5 gives 49 and 21 * 1.5 = 31.5 gives 31.
  const struct {
    const char* what;
    int mon, hp, flags, exp, gold, difficulty;
    int64_t shown_hp, shown_exp, shown_gold;  // shown_hp -1: "∞"
  } cases[] = {
      {"1000 HP on easy", 30, 1000, 0, 40, 30, 0, 600, 40, 30},
      {"1000 HP on hell, rewards doubled", 30, 1000, 0, 40, 30, 3, 2000, 80, 60},
      {"hard: rewards times 1.5", 30, 1000, 0, 33, 21, 2, 1500, 49, 31},
      {"the early monsters count in hundreds", 29, 12, 0, 1, 1, 1, 1200, 1, 1},
      {"flag bit 0 ten times the HP", 40, 500, 1, 1, 1, 1, 5000, 1, 1},
      {"flag 0x800 ten times the rewards", 40, 500, 0x800, 7, 9, 1, 500, 70, 90},
      {"no HP is endless", 40, 0, 0, 0, 0, 1, -1, 0, 0},
      {"past 32 bits", 0, 2000000000, 1, 2000000000, 2000000000, 3, 4000000000000LL, 4000000000LL,
       4000000000LL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.app().scr_flg[sf::kDifficulty] = static_cast<int8_t>(c.difficulty);
    r.col(kHp) = c.hp;
    r.col(kFlags) = c.flags;
    r.col(kExp) = c.exp;
    r.col(kGold) = c.gold;
    const int64_t hp = game::zukan_mon_hp(r.app(), c.mon);
    // Endless HP comes back as less than one whole point, between -99 and 99 hundredths; dividing
    // it by 100 would give a plain 0.
    if (c.shown_hp < 0) {
      EXPECT_TRUE(hp >= -99 && hp <= 99);
    } else {
      EXPECT_EQ(hp / 100, c.shown_hp);
    }
    EXPECT_EQ(game::zukan_mon_exp(r.app()), c.shown_exp);
    EXPECT_EQ(game::zukan_mon_gold(r.app()), c.shown_gold);
  }
}

// A bad row spoils one reading and keeps the others good, so a failure points to its column. A
// null name means the usual reading: the place is then compared with habitat 5's name, while
// element and drop are left unchecked.
TEST(Bestiary, BadMonsterDataReadsAsUnknownNoneAndTheFirstCamera) {
  constexpr size_t kModel = 0, kHome = 3, kJewel = 4, kHp = 7, kElement = 14, kDrop = 17, kRare = 18;
  const struct {
    const char* what;
    int home, element, drop, model;
    const char *place, *element_name, *drop_name;
    bool button;
    int cam_row;
  } cases[] = {
      {"a good row", 5, 1, 0, 3, nullptr, nullptr, nullptr, true, 3},
      {"no home", -1, 1, 0, 3, "Unknown", nullptr, nullptr, false, 3},
      {"a home past the table", 60, 1, 0, 3, "Unknown", nullptr, nullptr, false, 3},
      {"an element past the table", 5, 4, 0, 3, nullptr, "--", nullptr, true, 3},
      {"a drop past the items", 5, 1, 435, 3, nullptr, nullptr, "None", true, 3},
      {"no drop", 5, 1, -1, 3, nullptr, nullptr, "None", true, 3},
      {"a model past the cameras", 5, 1, 0, 40, nullptr, nullptr, nullptr, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    r.meet(121);
    r.open();
    cursor_onto(r, 121);
    // Set after the cursor is in place and before the five steps, because the model and its camera
    // are taken up when genCnt reaches 0.
    r.col(kModel) = c.model;
    r.col(kHome) = c.home;
    r.col(kElement) = c.element;
    r.col(kDrop) = c.drop;
    r.col(kRare) = c.drop;
    r.col(kJewel) = c.drop;
    r.col(kHp) = 100;
    for (int i = 0; i < 5; ++i) r.step();
    ASSERT_EQ(r.app().genCnt, 0);
    const auto& cam = game::zukan_mon_cam_tbl[static_cast<size_t>(c.cam_row)];
    EXPECT_FLOAT_EQ(r.app()._cam.x, cam[0]);
    EXPECT_FLOAT_EQ(r.app()._cam.y, cam[1]);
    r.draw();
    const std::string place = r.text_in(652, 960, 520, 550);
    if (c.place) {
      EXPECT_EQ(place, c.place);
    } else {
      std::string name(game::e_seisoku_point_name[5]);
      std::erase(name, ' ');
      EXPECT_EQ(place, name);
    }
    const std::string element = r.text_in(132, 300, 486, 520);
    if (c.element_name) {
      EXPECT_EQ(element, std::string("Elemental:") + c.element_name);
    }
    const std::string drop = r.text_in(300, 538, 520, 550);
    if (c.drop_name) {
      EXPECT_EQ(drop, c.drop_name);
      EXPECT_EQ(r.text_in(300, 960, 554, 584).find("None"), 0u) << "rare";
      EXPECT_EQ(r.text_in(300, 960, 588, 620), "None") << "jewel";
    }
    // The touch area comes from the drawing, so this check follows draw(). The step below then
    // sends the button's key in every case, and the controller itself has to refuse it for an
    // unknown home.
    EXPECT_EQ(game::touch_posi_key_chk(r.gs(), 622, 562) == game::KEY_DIR_0 + 7, c.button);
    r.step(button(7));
    EXPECT_EQ(r.app().efe_draw_flg != 0, c.button) << "the home button leaves only for a known home";
  }
}

// genCnt counts the steps of rest down: 4 after the move, then 3, 2 and 1 in the loop, and 0 at
// the fifth step, where the model is loaded. Another move sets it back to 4.
TEST(Bestiary, TheModelLoadsAfterFiveStepsOfRestAndGoesWhenTheCursorMoves) {
  Rig r;
  r.meet(121);
  r.meet(92);
  r.open();
  cursor_onto(r, 121);
  const int s = game::kEnemySlotBase;
  // The step that moved the cursor is the first of the five.
  ASSERT_EQ(r.app().genCnt, 4);
  EXPECT_EQ(r.app().now_monster_group_tbl[0], 121);
  for (int i = 0; i < 3; ++i) {
    r.draw();
    EXPECT_NE(r.all_text().find("Nowloading..."), std::string::npos) << i;
    r.step();
    EXPECT_EQ(r.obj(s), 0u) << i;
  }
  // The low byte of column 0 is the model number, written with at least two digits in the resource
  // name: 7 gives mon/mon07. The resource is added just before the fifth step, the one that loads
  // it.
  const int model = r.app().monster_dat_tbl[0][0] & 0xFF;
  r.model("mon/mon" + std::string(model < 10 ? "0" : "") + std::to_string(model), test::models::monster());
  r.step();
  ASSERT_EQ(r.app().genCnt, 0);
  ASSERT_NE(r.obj(s), 0u) << "model " << model;
  EXPECT_FLOAT_EQ(r.scene().local_scale(r.obj(s)).x, 1.0f) << "it grows from its own size";
  // Each drawn step takes it a ninth of the way: 1.5 in 0.3 s.
  for (int i = 1; i <= 9; ++i) {
    r.draw();
    EXPECT_FLOAT_EQ(r.scene().local_scale(r.obj(s)).z, 1.0f + 0.5f * static_cast<float>(i) / 9) << i;
  }
  r.draw();
  EXPECT_FLOAT_EQ(r.scene().local_scale(r.obj(s)).y, 1.5f) << "and stays there";
  EXPECT_EQ(r.all_text().find("Nowloading..."), std::string::npos);
  // Down onto the next row: the model goes at once.
  r.step(game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  EXPECT_EQ(r.obj(s), 0u);
  EXPECT_EQ(r.app().now_monster_group_tbl[0], 92) << "the next in the English list, also met";
  EXPECT_EQ(r.app().genCnt, 4);
}

// A load that finds nothing leaves the object slot at 0. Drawing and going back must cope with
// that, and going back still closes the screen and clears its soft key.
TEST(Bestiary, AMonsterWhoseModelIsMissingShowsNoneWithoutFailing) {
  Rig r;
  r.meet(121);
  r.open();
  cursor_onto(r, 121);
  r.col(0) = 0x0213;  // model 19, variant 2: not among the resources
  for (int i = 0; i < 5; ++i) r.step();
  EXPECT_EQ(r.obj(game::kEnemySlotBase), 0u);
  r.draw();
  r.back();
  EXPECT_EQ(r.gs().delegate_idx, 0);
  EXPECT_EQ(r.app().sub_cock_draw_cancel_flg, 0);
  EXPECT_EQ(r.app().sftKeyChg2, game::soft::kNone);
}

// The world is worked out from the habitat when the button is pressed and kept in zukan_jump_flg;
// 15 and 16 are the two sides of the border.
TEST(Bestiary, TheHomeButtonFadesToTheWorldMapAndBackIsIgnoredMeanwhile) {
  // Habitats 5 and 15 lie in the first world, 16 in the second: the world
  // map opens on that world (1 the first, 2 the second).
  const struct { int habitat, world; } cases[] = {{5, 1}, {15, 1}, {16, 2}};
  for (const auto& c : cases) {
    const int h = c.habitat;
    SCOPED_TRACE(h);
    Rig r;
    r.meet(121);
    r.open();
    cursor_onto(r, 121);
    r.col(3) = h;
    r.step(button(7));
    EXPECT_EQ(r.app().efe_draw_flg, 14);
    EXPECT_EQ(r.app().efe_end_next_pha, pha::kWorldMapSetup);
    EXPECT_EQ(r.app().bk_gamPha, pha::kField);
    EXPECT_EQ(r.app().zukan_jump_flg, c.world);
    // During the fade the return handler leaves the menu open and sets menu_ret_snd_cancel_flg,
    // which asks for no return sound.
    r.back();
    EXPECT_EQ(r.gs().delegate_idx, 1);
    EXPECT_EQ(r.gs().menu_ret_snd_cancel_flg, 1);
    for (int i = 0; i < 40 && r.app().gamPha == pha::kField; ++i) r.step();
    EXPECT_EQ(r.app().gamPha, pha::kWorldMapSetup);
    EXPECT_EQ(r.app().efe_draw_flg, 13) << "the world map fades in";
  }
}

// The pad button of key code 29 (the player's default assignment) gives
// what a tap on the home button gives, in the step after a drawing that
// showed the button; else nothing.
TEST(Bestiary, ThePadButtonStandsForTheHomeButtonOnlyWhileItIsDrawn) {
  const struct {
    const char* what;
    bool seen;
    int home;
    bool drawn;
  } cases[] = {
      {"a met monster with a home", true, 5, true},
      {"a met monster without a home", true, -1, false},
      {"a home past the table", true, 60, false},
      {"a row not yet seen", false, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& g = r.gs();
    game::icade_btn_data_init(g, r.app());
    game::icade_joy_data_work_set(g);
    const int b = game::icade_key_code_idx_get(g, game::icade_key_code_tbl_idx_get(29));
    r.meet(121);
    r.open();
    cursor_onto(r, 121);
    // One row down lies a monster that was not met. Its home is still set to a valid 5 below, so
    // only its being unseen can keep the button away.
    if (!c.seen) r.step(game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
    ASSERT_EQ(r.app().have_item_list[static_cast<size_t>(r.app().itemIdx)] >= 0, c.seen);
    r.col(3) = c.home;
    game::icase_joy_act_clr(g);
    r.draw();
    const int64_t pad = game::icase_joy_act_chk(g, b);
    EXPECT_EQ(pad, c.drawn ? button(7) : 0);
    r.step(pad);
    EXPECT_EQ(r.app().efe_draw_flg, c.drawn ? 14 : 0);
    EXPECT_EQ(r.app().efe_end_next_pha, c.drawn ? 40 : 0);
  }
}

TEST(Bestiary, ADrawnStepWithAModelStaysWithinTheSevenLayers) {
  Rig r;
  r.meet(121);
  r.open();
  cursor_onto(r, 121);
  r.col(0) = 1;
  for (int i = 0; i < 5; ++i) r.step();
  ASSERT_NE(r.obj(game::kEnemySlotBase), 0u);
  // A field of two views: its picture on layer 1, layer 2 open.
  r.fresh();
  auto& g = r.gs();
  // menu_zukan_draw is called directly because the rig's draw() sets list_camera_cancel, which
  // keeps the list in one layer; here the list's own layer has to count.
  test::expect_within_the_layers(g, [&] { game::menu_zukan_draw(g, r.app()); });
}

}  // namespace
