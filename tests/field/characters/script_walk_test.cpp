// The scripted walk step and the character search on small drawn maps: a
// step goes through walls and stops only at the map's edge, the ship and
// the airship keep to their cells, turns and repeats; the search finds the
// box that holds the box asked for, from the top or the bottom slot, and
// never a character's own, removed or hidden slot.  Also the direction of
// held keys and the front members' effect timers.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/characters/key_lookups.h"
#include "field/characters/mover.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using game::GameLib;

// A 6 x 5 room: a wall down its middle, sea to the right for the ship.
const test::TextMap kRoom{{
                              "..#...",
                              "..#.~~",
                              "..#.~~",
                              "..#.~~",
                              "..#...",
                          },
                          {},
                          {}};

// Each case gets a fresh game with two characters in the left half of kRoom: slot 0, the
// controlled one, in cell (1, 2) and slot 3 in cell (1, 1). Column 2 is the wall, so one cell east
// already ends on it.
struct Walk : test::HeadlessGame {
  Walk() {
    test::build_text_map(*this, kRoom);
    app().plyIdx = 0;
    test::place_char(*this, 0, 1 * game::grid::kCell, 2 * game::grid::kCell);
    test::place_char(*this, 3, 1 * game::grid::kCell, 1 * game::grid::kCell);
  }
  void walk(int slot, int code, int dist, int speed) {
    game::gchr_move(gs(), app(), slot, code, dist, 2, speed, 1);
  }
  // Reads the target a step sets, not the position in gchr_x; a test that wants a second step
  // copies one to the other first.
  int tx(int slot) { return app().gchr_object_x[static_cast<size_t>(slot)]; }
  int ty(int slot) { return app().gchr_object_y[static_cast<size_t>(slot)]; }
};

TEST(ScriptWalk, AStepGoesThroughWallsButNeverOffTheMap) {
  struct Case {
    const char* what;
    int code, dist, speed;
    int want_x, want_y, want_facing;
  };
  // Steps start from cell (1, 1) of a map with columns 0-5 and rows 0-4. Two cells west gives
  // column -1, five east column 6 and four south row 5, all outside, so the target stays put while
  // the facing still turns. Code 7 ends in (2, 2), which is a wall cell.
  const Case cases[] = {
      {"east through the wall", 0, 2 * game::grid::kCell, 15, 3 * game::grid::kCell, 1 * game::grid::kCell,
       0},
      {"a diagonal moves both ways and faces left", 5, game::grid::kCell, 15, 0, 0, 2},
      {"down-right faces right", 7, game::grid::kCell, 15, 2 * game::grid::kCell, 2 * game::grid::kCell, 0},
      {"off the west edge: no step", 2, 2 * game::grid::kCell, 15, 1 * game::grid::kCell,
       1 * game::grid::kCell, 2},
      {"past the east edge: no step", 0, 5 * game::grid::kCell, 15, 1 * game::grid::kCell,
       1 * game::grid::kCell, 0},
      {"past the south edge: no step", 3, 4 * game::grid::kCell, 15, 1 * game::grid::kCell,
       1 * game::grid::kCell, 3},
      {"speed 0 only turns", 3, game::grid::kCell, 0, 1 * game::grid::kCell, 1 * game::grid::kCell, 3},
      {"a turn code turns without a step", 0x11, game::grid::kCell, 15, 1 * game::grid::kCell,
       1 * game::grid::kCell, 1},
      {"a byte that is no step or turn does nothing", 9, game::grid::kCell, 15, 1 * game::grid::kCell,
       1 * game::grid::kCell, 0},
  };
  for (const auto& c : cases) {
    Walk w;
    // Facing starts at 0, so the row for code 9, which wants 0, shows that such a code leaves the
    // facing alone.
    w.app().gchr_muki[3] = 0;
    w.walk(3, c.code, c.dist, c.speed);
    EXPECT_EQ(w.tx(3), c.want_x) << c.what;
    EXPECT_EQ(w.ty(3), c.want_y) << c.what;
    EXPECT_EQ(w.app().gchr_muki[3], c.want_facing) << c.what;
  }
}

TEST(ScriptWalk, ANegativeCodeRepeatsTheLastMove) {
  Walk w;
  w.walk(3, 3, game::grid::kCell, 60);
  ASSERT_EQ(w.ty(3), 2 * game::grid::kCell);
  // Puts the character on its target as if it had arrived, so that the repeat is expected one cell
  // further: row 1, row 2, then row 3.
  w.app().gchr_x[3] = static_cast<int16_t>(w.tx(3));
  w.app().gchr_y[3] = static_cast<int16_t>(w.ty(3));
  w.walk(3, -1, game::grid::kCell, 60);
  EXPECT_EQ(w.ty(3), 3 * game::grid::kCell) << "down again";
  w.app().gchr_y[3] = static_cast<int16_t>(w.ty(3));
  w.walk(3, -2, game::grid::kCell, 60);
  EXPECT_EQ(w.ty(3), 3 * game::grid::kCell) << "-2 turns only";
  EXPECT_EQ(w.app().gchr_spd[3], 0);
  EXPECT_EQ(w.app().gchr_muki[3], 3);
}

TEST(ScriptWalk, TheShipAndTheAirshipKeepToTheirCells) {
  // The ship sails on the cell bytes 47-50 only; the airship flies over
  // everything but 60.
  struct Case {
    const char* what;
    int8_t travel;
    int byte_ahead;
    bool moves;
  };
  const Case cases[] = {
      {"ship onto sea byte 48", 1, 48, true}, {"ship onto land", 1, 0, false},
      {"airship over land", 2, 0, true},      {"airship against byte 60", 2, 60, false},
      {"on foot anything", 0, 60, true},
  };
  for (const auto& c : cases) {
    Walk w;
    GameLib& a = w.app();
    a.scr_flg[game::save_flag::kTravel] = c.travel;
    // Slot 0 would step from (1, 2) into this cell. Just the low byte is replaced; the higher bits
    // keep what the map builder put there.
    a.map_data[2][2] = (a.map_data[2][2] & ~0xFF) | c.byte_ahead;
    w.walk(0, 0, game::grid::kCell, 15);
    EXPECT_EQ(w.tx(0) == 2 * game::grid::kCell, c.moves) << c.what;
    if (!c.moves) {
      // A refused step shows in this count as well as in the unchanged target.
      EXPECT_EQ(a.gchr_stp_cnt[0], 1) << c.what;
    }
  }
}

TEST(CharacterSearch, TheBoxMustLieInsideAndTheScanOrderPicksTheSlot) {
  Walk w;
  GameLib& a = w.app();
  // Two 120 x 120 boxes over the same place, and a small box asking.
  test::place_char(w, 5, 3 * game::grid::kCell, 0, 120, 120);
  test::place_char(w, 6, 3 * game::grid::kCell, 0, 120, 120);
  test::place_char(w, 7, 0, 4 * game::grid::kCell, 30, 30);
  // The asking box spans 30 to 60 inside boxes of 120 on both axes, so slots 5 and 6 both qualify
  // and the mode alone decides.
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 7, 3 * game::grid::kCell + 30, 30, 0), 6)
      << "mode 0: the highest slot";
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 7, 3 * game::grid::kCell + 30, 30, 1), 5)
      << "mode 1: the lowest slot";
  // Shifted to 100, the asking box reaches 130, ten units past the right side of both boxes.
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 7, 3 * game::grid::kCell + 100, 30, 1), -1)
      << "overlapping is not inside";
  // Bit 0x20 hides slot 5 and bit 0x10 removes slot 6, so the question that found slot 5 before
  // has no candidate left.
  a.gchr_flg[5] |= 0x20;
  a.gchr_flg[6] |= 0x10;
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 7, 3 * game::grid::kCell + 30, 30, 1), -1)
      << "hidden and removed";
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 3, 1 * game::grid::kCell, 1 * game::grid::kCell, 1), -1)
      << "never its own slot";
  EXPECT_EQ(game::chr_idx_search(w.gs(), a, 400, 0, 0, 1), -1) << "no such slot";
}

TEST(KeyLookups, HeldKeysGiveADirection) {
  GameLib a{};
  a.jidou_muki = -1;
  struct Case {
    int64_t keys;
    int dir;
  };
  // The bits are 0x1 up, 0x8 down, 0x40 right and 0x80 left. Of two opposite keys, left beats
  // right and up beats down, so all four together (0xC9) give 5, up-left, and 0xC0 gives 2.
  for (const auto& c :
       {Case{0x81, 5}, Case{0x88, 6}, Case{0x41, 4}, Case{0x48, 7}, Case{0x80, 2}, Case{0x40, 0},
        Case{0x1, 1}, Case{0x8, 3}, Case{0xC9, 5}, Case{0xC0, 2}, Case{0x9, 1}, Case{0x400, -1}})
    EXPECT_EQ(game::key_vect_get(a, c.keys), c.dir) << std::hex << c.keys;
}

TEST(KeyLookups, EffectTimersCountOnlyForTheFirstTwoCharacters) {
  GameLib a{};
  a.scr_hensu[269] = 1;
  a.scr_hensu[270] = 2;
  // A kind has two timers side by side from 1614 + 2 * kind, which for kind 6 means 1626 and 1627.
  // Both hold 40, so the 0 for slot 1 comes from who is in that slot and not from a timer that ran
  // out.
  a.scr_hensu[1614 + 0 + 2 * 6] = 40;
  a.scr_hensu[1614 + 1 + 2 * 6] = 40;
  a.scr_hensu[1614 + 0 + 2 * 3] = -5;
  EXPECT_EQ(game::chk_ply_spc(a, 0, 6), 40);
  EXPECT_EQ(game::chk_ply_spc(a, 1, 6), 0) << "slot 1 holds character 2";
  EXPECT_EQ(game::chk_ply_spc(a, 0, 3), 0) << "a negative timer";
  EXPECT_EQ(game::chk_ply_spc(a, 0, 9), 0) << "no such kind";
  a.scr_hensu[269] = -1;
  EXPECT_EQ(game::chk_ply_spc(a, 0, 6), 0) << "an empty slot";
  EXPECT_EQ(game::ply_npc_chk(a), 0);
  EXPECT_EQ(game::ply_npc_get(a), 0);
}

}  // namespace
