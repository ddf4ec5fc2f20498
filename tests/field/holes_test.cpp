// Holes, spikes and boots: a character falls only when the centre of its
// box and the point three quarters down it are both over a hole and no web
// spans it, and never while a fall is pending; the spike effect and the
// boots belong to the two leaders, and the boots need their charge and a
// field no message or script holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/collision/collision.h"
#include "field/player/player.h"
#include "field/puzzle_rig.h"
#include "state/save_map.h"

namespace {

namespace sv = game::save_var;

// Holes at cells (2, 1)-(3, 2) and (0, 3).
const test::TextMap kHoles = test::TextMap{{
    "........",
    "..oo....",
    "..oo....",
    "o.......",
    "........",
}};

constexpr int kWalker = 5;
constexpr int kEffectTimers = 1614;  // + party slot + 2 x kind
constexpr int kBoots = 1416;         // + character

struct Holes : test::PuzzleField {
  Holes() : PuzzleField(kHoles) {}
  bool falls(int slot, int x, int y, int w = 60, int h = 60) {
    test::place_char(g, slot, x, y, w, h);
    return game::map_fal_chk(gs, app, slot);
  }
};

TEST(Holes, AFallNeedsTheBoxCentreAndTheThreeQuarterPointOverTheHole) {
  struct Case {
    const char* what;
    int x, y, w, h;
    bool falls;
  };
  const Case cases[] = {
      {"squarely in", 120, 60, 60, 60, true},
      {"lower row, feet still in", 150, 120, 60, 60, true},                  // centre row 2, 3/4 point y 165
      {"centre in, lower quarter on firm ground", 120, 140, 60, 60, false},  // 3/4 point y 185
      {"lower quarter in, centre on firm ground", 120, 20, 60, 60, false},   // centre y 50
      {"centre beside the hole", 210, 60, 60, 60, false},                    // centre x 240
      {"a tall box over it", 120, 0, 60, 120, true},                         // centre y 60, 3/4 point y 90
      {"a tall box with its feet past it", 120, 100, 60, 120, false},        // centre y 160, 3/4 point y 190
      {"the hole in the first column", 0, 180, 60, 60, true},
      {"left of the map beside it", -50, 180, 60, 60, false},  // centre x -20 is no cell of the map
      {"above the map", 120, -40, 60, 20, false},
  };
  for (const Case& c : cases) {
    Holes f;
    EXPECT_EQ(f.falls(kWalker, c.x, c.y, c.w, c.h), c.falls) << c.what;
  }
}

TEST(Holes, NoSecondFallWhileOneIsPendingOrThePlayerIsBeingPlaced) {
  Holes f;
  ASSERT_TRUE(f.falls(0, 120, 60));
  f.var(sv::kEventTrigger) = 46;
  EXPECT_FALSE(game::map_fal_chk(f.gs, f.app, 0)) << "the fall event waits";
  f.var(sv::kEventTrigger) = 0;
  f.app.ply_ent_flg = 3;
  EXPECT_FALSE(game::map_fal_chk(f.gs, f.app, 0)) << "placed after a fall or an entry";
  f.app.ply_ent_flg = 0;
  EXPECT_TRUE(game::map_fal_chk(f.gs, f.app, 0));
  EXPECT_FALSE(game::map_fal_chk(f.gs, f.app, -1));
  EXPECT_FALSE(game::map_fal_chk(f.gs, f.app, 115));
}

TEST(Holes, AnIntactWebSpansTheHoleAndACutOneDoesNot) {
  Holes f;
  auto& c = f.gs.cobweb_ctrl_work[0];
  c.typ = 2;
  c.posX = 120;
  c.posY = 60;
  c.sizX = c.sizY = 120;
  c.mapX = 2;
  c.mapY = 1;
  c.cntX = c.cntY = 2;
  c.tcb.assign(4, game::COBWEB_TCB{1, 0, 0, 0, 0});
  f.gs.cobweb_ctrl_cnt = 1;
  EXPECT_FALSE(f.falls(kWalker, 120, 60));
  c.tcb[0].ptn = -1;  // cut
  EXPECT_TRUE(game::map_fal_chk(f.gs, f.app, kWalker));
}

TEST(Holes, SpikesAndBootsBelongToTheTwoLeaders) {
  struct Case {
    const char* what;
    int slot, character;
    bool effect;
  };
  const Case cases[] = {
      {"leader 0 as character 0", 0, 0, true},
      {"leader 1 as character 1", 1, 1, true},
      {"leader 0 as character 3", 0, 3, false},
      {"slot 2 is no leader", 2, 0, false},
  };
  for (const Case& c : cases) {
    Holes f;
    std::vector<int> order{7, 6, 5};
    order[static_cast<size_t>(c.slot)] = c.character;
    f.party(order);
    f.app.plyIdx = c.slot;
    f.var(kEffectTimers + c.slot + 2 * 6) = 5;
    f.var(kEffectTimers + c.slot + 2 * 8) = 5;
    f.var(kBoots + c.character) = 1;
    EXPECT_EQ(game::spike_chk(f.gs, f.app), c.effect) << c.what;
    EXPECT_EQ(game::boots_chk(f.gs, f.app), c.effect ? 1 : 0) << c.what;
  }
}

TEST(Holes, TheBootsNeedTheirChargeAndAFreeField) {
  Holes f;
  f.var(kEffectTimers + 2 * 8) = 30;
  f.var(kBoots) = 1;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 1);
  EXPECT_FALSE(game::spike_chk(f.gs, f.app)) << "the boots are no spikes";
  f.var(kBoots) = 0;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << "no charge";
  f.var(kBoots) = -3;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << "a charge below 0 from a save";
  f.var(kBoots) = 1;
  f.app.scr_msg_wait = 3;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << "a message waits for a move";
  f.app.scr_msg_wait = 0;
  f.flag(game::save_flag::kEventLock) = 1;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << "a script holds the field";
  f.flag(game::save_flag::kEventLock) = 0;
  f.var(kEffectTimers + 2 * 8) = 0;
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << "the effect ran out";

  // The step's end forgets the boots' time while they are charged.
  f.app.boots_time = 12;
  f.var(kBoots) = 0;
  game::boots_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.boots_time, 12);
  f.var(kBoots) = 2;
  game::boots_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.boots_time, 0);

  // A controlled slot or party entry out of range wears no boots.
  for (int p : {-1, 6, 114}) {
    f.app.plyIdx = p;
    EXPECT_EQ(game::boots_chk(f.gs, f.app), 0) << p;
    EXPECT_FALSE(game::spike_chk(f.gs, f.app)) << p;
  }
  f.app.plyIdx = 0;
  f.party({12});
  EXPECT_EQ(game::boots_chk(f.gs, f.app), 0);
}

}  // namespace
