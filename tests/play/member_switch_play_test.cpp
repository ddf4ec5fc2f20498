// Switching the controlled member while the two are on different maps of
// the sample world, played through whole game steps: the switch shows the
// map-load phase, loads the partner's map with its opening transition and
// puts him where he was left; switching again goes back to the first
// member where he stood; a saved game taken up afterwards finds the player
// at his saved place.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/field_grid.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "field/characters/member_switch.h"
#include "state/new_game.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;

constexpr int kTown = 1, kGateHall = 24;  // the gate hall makes member 1's figure
constexpr int kGreeted = 161;             // flag: the gatekeeper has greeted the party already
constexpr int kStellaJoined = 168;        // flag: she no longer waits in the gate hall
constexpr int kKeptPlace = 1424, kKeptX = 1408, kKeptY = 1410, kKeptHp = 1412;
constexpr int kFacingDown = 3;

// Loads map `map` from the field, as far as the field with its characters.
void go_to(test::Play& p, int map) {
  p.app().scr_hensu[sv::kMapNumber] = static_cast<int16_t>(map);
  p.app().scr_flg[60] = 0;
  p.app().gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == pha::kField && p.app().eveChrCnt > 0; },
                          p.host.gsys.steps_run + 300));
}

// Puts field member `slot` at (x, y) as if he had walked there.
void stand(game::GameLib& a, size_t slot, int x, int y) {
  a.gchr_x[slot] = a.gchr_object_x[slot] = a.gchr_old_x[slot] = static_cast<int16_t>(x);
  a.gchr_y[slot] = a.gchr_object_y[slot] = a.gchr_old_y[slot] = static_cast<int16_t>(y);
  a.ply_fmov_x[slot] = x * 65536;
  a.ply_fmov_y[slot] = y * 65536;
}

// The switch key's work, then the game until the field is back after the
// map load with the new member made and the opening transition over.
void switch_across(test::Play& p) {
  game::GameLib& a = p.app();
  game::ply_main_chg(*p.host.gs, a);
  ASSERT_EQ(a.continue_flg, 2);
  ASSERT_EQ(a.gamPha, pha::kMapLoadWait) << "the map-load phase first";
  bool left = false, opened = false;
  const bool back = p.run_until(
      [&] {
        left = left || a.gamPha != pha::kField;
        opened = opened || a.efe_wait_pha == 3;
        return left && opened && a.gamPha == pha::kField && a.eveChrCnt > 0 && a.efe_wait_pha == 0;
      },
      p.host.gsys.steps_run + 300);
  ASSERT_TRUE(back) << "left the field " << left << ", opening transition " << opened << ", phase "
                    << a.gamPha;
}

TEST(MemberSwitchPlay, TheSwitchGoesToThePartnersMapAndBack) {
  test::Play p(test::sample_world());
  test::new_game(p);
  game::GameLib& a = p.app();
  a.scr_hensu[sv::kPartyOrder + 1] = 1;  // the second member has joined
  a.scr_flg[kGreeted] = 1;
  a.scr_flg[kStellaJoined] = 1;
  go_to(p, kTown);
  ASSERT_EQ(a.plyIdx, 0);
  const int town = kTown * 4, gate_hall = kGateHall * 4;
  EXPECT_EQ(a.scr_hensu[kKeptPlace], town);
  EXPECT_EQ(a.scr_hensu[kKeptPlace + 1], town) << "the party came in together";

  // Member 0 has walked into the square; member 1 was left in the cave's
  // gate hall, by the west wall, with 7 field HP.
  stand(a, 0, 8 * game::grid::kCell, 6 * game::grid::kCell);
  a.gchr_hp[0] = 3;
  a.scr_hensu[sv::kFieldPlayerBits] |= 0x2;
  a.scr_hensu[kKeptPlace + 1] = static_cast<int16_t>(gate_hall);
  a.scr_hensu[kKeptX + 1] = 2 * game::grid::kCell;
  a.scr_hensu[kKeptY + 1] = 4 * game::grid::kCell;
  a.scr_hensu[kKeptHp + 1] = 7;

  ASSERT_GE(a.scr_hensu[sv::kSpecialCharsKept], 1) << "the town's crate is in the kept list";

  switch_across(p);
  EXPECT_EQ(a.scr_hensu[sv::kMapNumber], kGateHall);
  EXPECT_EQ(a.scr_hensu[sv::kSpecialCharsKept], 0) << "the town's kept list is not the gate hall's";
  EXPECT_EQ(a.fldNum, kGateHall) << "the gate hall is loaded";
  EXPECT_EQ(a.plyIdx, 1);
  EXPECT_EQ(a.scr_hensu[sv::kFieldPlayerState], 1);
  EXPECT_EQ(a.gchr_x[1], 2 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[1], 4 * game::grid::kCell);
  EXPECT_EQ(a.gchr_muki[1], kFacingDown);
  EXPECT_EQ(a.gchr_hp[1], 7);
  EXPECT_EQ(a.continue_flg, 0);
  EXPECT_EQ(a.scr_hensu[sv::kPlayerX], 2 * game::grid::kCell) << "his place is the one a save keeps";
  // The member left in the town keeps his record.
  EXPECT_EQ(a.scr_hensu[kKeptPlace], town);
  EXPECT_EQ(a.scr_hensu[kKeptX], 8 * game::grid::kCell);
  EXPECT_EQ(a.scr_hensu[kKeptY], 6 * game::grid::kCell);
  EXPECT_EQ(a.scr_hensu[kKeptHp], 3);
  EXPECT_EQ(a.scr_hensu[kKeptPlace + 1], gate_hall);

  EXPECT_NE(a.gchr_flg[0] & 0x10, 0) << "member 0, kept in the town, is not in the gate hall";
  // He takes a step to the right; then the switch goes back to the town.
  stand(a, 1, 3 * game::grid::kCell, 4 * game::grid::kCell);
  switch_across(p);
  EXPECT_EQ(a.scr_hensu[sv::kMapNumber], kTown);
  EXPECT_EQ(a.plyIdx, 0);
  EXPECT_EQ(a.gchr_x[0], 8 * game::grid::kCell) << "member 0 where he stood";
  EXPECT_EQ(a.gchr_y[0], 6 * game::grid::kCell);
  EXPECT_EQ(a.gchr_hp[0], 3);
  EXPECT_EQ(a.continue_flg, 0);
  EXPECT_EQ(a.scr_hensu[kKeptPlace + 1], gate_hall);
  EXPECT_EQ(a.scr_hensu[kKeptX + 1], 3 * game::grid::kCell)
      << "member 1's place in the gate hall is kept for next time";
  EXPECT_EQ(a.scr_hensu[kKeptY + 1], 4 * game::grid::kCell);

  // Nothing holds the field afterwards.
  p.run(20);
  EXPECT_EQ(a.gamPha, pha::kField);
  EXPECT_EQ(a.scr_hensu[sv::kSceneEnd], 0);
  EXPECT_EQ(a.efe_wait_pha, 0);

  // A saved game taken up later puts the player at the place it saved, not
  // at a kept switch place.
  stand(a, 0, 9 * game::grid::kCell, 6 * game::grid::kCell);
  a.scr_hensu[sv::kPlayerX] = 9 * game::grid::kCell;
  a.scr_hensu[sv::kPlayerY] = 6 * game::grid::kCell;
  auto& gs = *p.host.gs;
  ASSERT_GT(game::game_save(gs, a, static_cast<uint64_t>(game::now_get_game_time(gs, a)), 3), 0);
  ASSERT_TRUE(game::game_load(gs, a, 3));
  ASSERT_EQ(a.continue_flg, 1);
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == pha::kField && a.eveChrCnt > 0; }, p.host.gsys.steps_run + 300));
  EXPECT_EQ(a.scr_hensu[sv::kMapNumber], kTown);
  EXPECT_EQ(a.plyIdx, 0);
  EXPECT_EQ(a.gchr_x[0], 9 * game::grid::kCell);
  EXPECT_EQ(a.gchr_y[0], 6 * game::grid::kCell);
  EXPECT_EQ(a.continue_flg, 0);
}

TEST(MemberSwitchPlay, APartnerOnAMapTheWorldLacksIsNotReached) {
  test::Play p(test::sample_world());
  test::new_game(p);
  game::GameLib& a = p.app();
  a.scr_hensu[sv::kPartyOrder + 1] = 1;
  a.scr_flg[kGreeted] = 1;
  go_to(p, kTown);
  a.scr_hensu[sv::kFieldPlayerBits] |= 0x2;
  a.scr_hensu[kKeptPlace + 1] = 20 * 4;
  game::ply_main_chg(*p.host.gs, a);
  EXPECT_EQ(a.continue_flg, 0);
  p.run(20);
  EXPECT_EQ(a.gamPha, pha::kField);
  EXPECT_EQ(a.scr_hensu[sv::kMapNumber], kTown);
  EXPECT_EQ(a.plyIdx, 0);
}

}  // namespace
