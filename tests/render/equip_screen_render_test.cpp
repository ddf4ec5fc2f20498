// The equipment screen over the inn in the real window (here without a
// display), in each language: the leader's slots with a stronger sword
// under the candidate cursor and its comparison, then the strongest
// equipment question.  Set EQUIP_SHOTS to a folder to keep the frames
// (equip_slots, equip_compare, equip_strongest, with the language after
// the name).
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_tables.h"
#include "state/equipment.h"
#include "state/save_map.h"
#include "support/inn_scene.h"
#include "support/picture.h"
#include "support/real_game.h"

namespace {

namespace sv = game::save_var;
using test::Box;
using test::bright;
using test::look;
using test::Picture;
using test::press_key;
using test::share;

bool capture_as(test::RealGame& g, const std::string& name, Picture& pic) {
  return test::capture_as(g, "EQUIP_SHOTS", name, pic);
}

constexpr int kEquipIconX = 33 + 180 + 78, kEquipIconY = 260 + 66;

// The slot windows, the candidate cells, the parameter box with its rows,
// the comparison's arrows and new values, and the dialog band.
constexpr Box slot_box(int i) {
  return {8, 85 + 96 * i, 387, 85};
}
constexpr Box cell(int i) {
  return {430, 85 + 96 * i, 387, 85};
}
constexpr Box kAttackValue{120, 372, 70, 28};
constexpr Box kArrow{205, 370, 50, 30};
constexpr Box kNewAttack{236, 372, 70, 28};
constexpr Box kDialog{0, 267, 960, 108};
constexpr Box kQuestion{200, 276, 560, 34};
constexpr Box choice(int k) {
  return {258 + 261 * k, 320, 183, 51};
}

void tap_box(test::RealGame& g, Box b) {
  g.tap(b.x + b.w / 2, b.y + b.h / 2);
}

class EquipScreenRender : public ::testing::TestWithParam<const char*> {};

TEST_P(EquipScreenRender, TheComparisonOfAStrongerSwordAndTheStrongestQuestion) {
  const std::string lang = GetParam();
  test::RealGame g(lang.c_str());
  ASSERT_TRUE(g.ok()) << g.why();
  ASSERT_TRUE(test::party_in_the_inn(g)) << "the inn never came to rest with five members";
  auto& a = g.app();
  const int c = a.scr_hensu[sv::kPartyOrder];
  const int worn = a.scr_hensu[static_cast<size_t>(sv::kWeapon + c)];
  // The strongest weapon the leader may hold, and nothing else to choose.
  int best = -1;
  for (int n = 90; n <= 197; ++n) {
    a.scr_flg[static_cast<size_t>(game::save_flag::item_held(n))] = 0;
    const bool fits = (game::item_dat_tbl[static_cast<size_t>(n)][3] >> c & 1) != 0;
    if (fits && n != worn && (best < 0 || game::get_soubi_dat(n) > game::get_soubi_dat(best))) best = n;
  }
  ASSERT_GT(game::get_soubi_dat(best), game::get_soubi_dat(worn));
  a.scr_flg[static_cast<size_t>(game::save_flag::item_held(best))] = 1;

  press_key(g, SDLK_TAB);
  for (int i = 0; i < 20 && !(a.mnuFlg == game::mnu::kTopPage && a.menu_act_time == 0); ++i) g.frames(1);
  ASSERT_EQ(a.mnuFlg, game::mnu::kTopPage);
  g.tap(kEquipIconX, kEquipIconY);
  ASSERT_EQ(a.show_chr_sel, 1) << "the member pick";
  g.tap(1 + 95, 548);
  ASSERT_EQ(g.gs().delegate_idx, 1);
  g.frames(14);  // the bust comes
  Picture slots;
  ASSERT_TRUE(capture_as(g, "equip_slots_" + lang, slots));
  EXPECT_GT(bright(slots, kAttackValue), 0.02) << "the attack row";
  EXPECT_LT(bright(slots, kArrow), 0.005) << "no comparison on the slots";
  for (int i = 0; i < 3; ++i) EXPECT_GT(bright(slots, slot_box(i)), 0.01) << "slot " << i;
  EXPECT_GT(bright(slots, cell(0)), 0.01) << "take off";
  EXPECT_GT(bright(slots, cell(1)), 0.01) << "the sword";

  // The weapon slot tapped again takes the focus to the list; the sword's
  // cell takes the cursor.
  tap_box(g, slot_box(0));
  ASSERT_EQ(a.show_equ_sel, 1);
  g.frames(8);
  tap_box(g, cell(1));
  ASSERT_EQ(a.itemIdx, 1);
  ASSERT_EQ(a.have_item_list[1], best);
  g.frames(2);
  Picture compare;
  ASSERT_TRUE(capture_as(g, "equip_compare_" + lang, compare));
  EXPECT_LT(look(compare, slots, kArrow).alike, 0.9) << "the arrow";
  EXPECT_GT(share(compare, kNewAttack, [](int r, int g, int b) { return r + g + b > 300; }), 0.01)
      << "the new attack";
  EXPECT_EQ(a.scr_hensu[static_cast<size_t>(sv::kWeapon + c)], worn) << "only compared";

  g.tap(805, 30);  // soft key 2: Strongest
  ASSERT_EQ(a.selAsk, 1);
  g.frames(2);
  Picture ask;
  ASSERT_TRUE(capture_as(g, "equip_strongest_" + lang, ask));
  EXPECT_LT(look(ask, compare, kDialog).alike, 0.7) << "the dialog band";
  EXPECT_GT(bright(ask, kQuestion), 0.02) << "the question";
  for (int k = 0; k < 2; ++k) EXPECT_GT(bright(ask, choice(k)), 0.01) << "choice " << k;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EquipScreenRender, ::testing::Values("ja", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
