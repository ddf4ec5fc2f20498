// What lies in front of or under a character: the person to talk to, the
// character the next step meets, the nearest of several, the reach rule of
// things that cannot be lifted, and the hole, slip and trigger floors under
// the box with the place a fall starts from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/cobweb_tables.h"
#include "field/player/player.h"
#include "support/text_map.h"

namespace {

using Rows = std::vector<std::string>;

const Rows kOpen(6, std::string(10, '.'));

// A field with one view over the screen, the player in slot 0 and the
// partner in slot 1, nobody carried and no warp.
struct Field : test::HeadlessGame {
  explicit Field(const Rows& cells = kOpen) {
    test::build_text_map(*this, {cells, {}, {}});
    auto& a = app();
    a.v2_scr_put_dot_size_x[0] = 960;
    a.v2_scr_put_dot_size_y[0] = 640;
    a.plyIdx = 0;
    a.ply_sub_num = 1;
    a.ply_act_num = -1;
    a.worp_chr_idx = -1;
    a.ply_efe_num = -1;
  }
  // A shown character facing `muki` with step length `spd`.
  void put(int slot, int x, int y, int kind = 0, int muki = 0, int spd = 15, int w = 60, int h = 60) {
    test::place_char(*this, slot, x, y, w, h, kind);
    const auto s = static_cast<size_t>(slot);
    app().gchr_image_num[s] = 1;
    app().gchr_muki[s] = static_cast<int8_t>(muki);
    app().gchr_spd[s] = static_cast<int16_t>(spd);
  }
  int32_t search(int num, int vec, int mode, int not_chk = -1, int dist = -1) {
    const auto s = static_cast<size_t>(num);
    return game::talk_chk_sub(gs(), app(), num, app().gchr_x[s], app().gchr_y[s], vec, mode, not_chk, dist);
  }
  int32_t search_at(int num, int x, int y, int vec, int mode, int dist = -1) {
    return game::talk_chk_sub(gs(), app(), num, x, y, vec, mode, -1, dist);
  }
  int16_t wlk(int k) { return app().atrWlk[static_cast<size_t>(k)]; }
  // The text maps' tile set has no kind-5 or kind-7 tiles: let its slip and
  // trigger runs end at the 's' and 't' tiles, as a full set's would.
  void full_floor_runs() {
    app().atrWlk[5] = app().atrWlk[4];
    app().atrWlk[7] = app().atrWlk[6];
  }
  // Moves view 0 to start at x.
  void view_from(int x) { app().v2_scr_x[0] = static_cast<int16_t>(x); }
};

// The map with `c` at each listed cell.
Rows cells_with(std::vector<std::pair<int, int>> at, char c, Rows r = kOpen) {
  for (auto [mx, my] : at) r[static_cast<size_t>(my)][static_cast<size_t>(mx)] = c;
  return r;
}

// ------------------------------------------------------------ talk mode

TEST(TalkSearch, TalkModeFindsOnlyPersonsInSight) {
  struct Case {
    const char* what;
    int kind, mode, view_x;
    int expect;
  };
  const Case cases[] = {
      {"person, kind 2", 2, 0, 0, 5},
      {"person, kind 9", 9, 0, 0, 5},
      {"without the warp test", 2, 0x100, 0, 5},
      {"plain character", 0, 0, 0, -1},
      {"field monster", 1, 0, 0, -1},
      {"pushable object", 4, 0, 0, -1},
      {"person off every view", 2, 0, 600, -1},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(0, 60, 60);
    // The members meet a person by their own centre: it stands over it.
    f.put(5, 75, 60, c.kind);
    f.view_from(c.view_x);
    EXPECT_EQ(f.search(0, 0, c.mode), c.expect) << c.what;
  }
}

TEST(TalkSearch, PersonOnAMovingFloorMarksThePlayerAsRiding) {
  for (int num : {0, 2}) {
    Field f;
    f.put(0, 60, 60);
    f.put(2, 60, 60);
    f.put(5, 60, 60, 2);
    f.app().gchr_move_type[5] = 5;
    EXPECT_EQ(f.search(num, 0, 0), 5) << num;
    EXPECT_EQ((f.app().gchr_flg[static_cast<size_t>(num)] & 0x8000) != 0, num == 0) << num;
  }
}

// ------------------------------------------------------- next-step mode

TEST(TalkSearch, NextStepFindsWhatTheMovedProbeMeets) {
  struct Case {
    const char* what;
    int vec, spd, tx, ty, not_chk;
    int expect;
  };
  const Case cases[] = {
      {"right", 0, 15, 120, 60, -1, 5},
      {"left", 2, 15, 0, 60, -1, 5},
      {"up", 1, 15, 60, 0, -1, 5},
      {"down", 3, 15, 60, 120, -1, 5},
      {"up-right, third corner", 4, 15, 120, 30, -1, 5},
      {"no step: the probe stays on the own box", 0, 0, 120, 60, -1, -1},
      {"ignored slot", 0, 15, 120, 60, 5, -1},
      {"a step too short to reach", 0, 15, 135, 60, -1, -1},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(0, 60, 60, 0, c.vec & 3, c.spd);
    f.put(5, c.tx, c.ty);
    EXPECT_EQ(f.search(0, c.vec, 1, c.not_chk), c.expect) << c.what;
  }
}

TEST(TalkSearch, NextStepNeverAnswersThePlayerSlot) {
  Field f;
  f.put(2, 60, 60);
  f.put(0, 120, 60);
  EXPECT_EQ(f.search(2, 0, 1), -1);
  // With the player at the top corner, the bottom corner's character answers.
  Field g;
  g.put(2, 60, 60);
  g.put(0, 120, 60, 0, 0, 15, 60, 30);
  g.put(3, 120, 90, 0, 0, 15, 60, 30);
  EXPECT_EQ(g.search(2, 0, 1), 3);
}

TEST(TalkSearch, OfTwoCandidatesTheNearerCentreWinsAndTiesKeepTheFirstProbe) {
  // Stepping right from (60, 60): the top corner meets A (slot 5), the
  // bottom corner meets B (slot 6).
  struct Case {
    const char* what;
    int ay, ah, by;
    int expect;
  };
  const Case cases[] = {
      {"B nearer", 0, 70, 100, 6},
      {"A nearer", 0, 70, 119, 5},
      {"equal: the first probe's", 20, 60, 100, 5},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(0, 60, 60);
    f.put(5, 120, c.ay, 1, 0, 15, 60, c.ah);  // field monsters answer at any reach
    f.put(6, 120, c.by, 1);
    EXPECT_EQ(f.search(0, 0, 1), c.expect) << c.what;
  }
}

TEST(TalkSearch, BeyondReachOnlyWhatCanBeLiftedAnswers) {
  // At (125, 20) the box is 76 units from the player's centre, more than its
  // size + 7; at (120, 60) it is 60 units away.
  struct Case {
    int x, y, kind, weight;
    int expect;
  };
  const Case cases[] = {
      {125, 20, 0, 0, -1}, {125, 20, 0, 1, 5},  {125, 20, 0, 10, -1}, {125, 20, 0, 11, 5},
      {125, 20, 4, 0, -1}, {125, 20, 0, -3, 5}, {125, 20, 1, 0, 5},   {120, 60, 0, 0, 5},
  };
  for (const Case& c : cases) {
    Field f;
    f.put(0, 60, 60);
    f.put(5, c.x, c.y, c.kind);
    f.app().gchr_weight[5] = static_cast<int8_t>(c.weight);
    EXPECT_EQ(f.search(0, 0, 1), c.expect)
        << c.x << "," << c.y << " kind " << c.kind << " weight " << c.weight;
  }
}

TEST(TalkSearch, ProbesOffTheMapAreSkipped) {
  // -59 to -1 still lie in cell 0; further left the probe is not taken.
  Field f;
  f.put(0, 0, 60, 0, 2, 15);
  f.put(5, -60, 60);
  EXPECT_EQ(f.search(0, 2, 1), 5);
  Field g;
  g.put(0, 0, 60, 0, 2, 60);
  g.put(5, -120, 60);
  EXPECT_EQ(g.search(0, 2, 1), -1);

  // An off-map corner does not stop the other corners from seeing the floor.
  Field s(cells_with({{9, 0}}, 's'));
  s.full_floor_runs();
  s.put(0, 570, 0, 0, 1);
  EXPECT_EQ(s.search(0, 1, 3), s.wlk(4));

  for (auto [x, y] : {std::pair{-1000, 0}, std::pair{0, -1000}, std::pair{30000, 0}, std::pair{0, 30000}}) {
    Field o(cells_with({{0, 0}}, 'o'));
    o.put(0, 0, 0);
    for (int mode : {0, 1, 3, 99})
      EXPECT_EQ(o.search_at(0, x, y, 0, mode), -1) << x << "," << y << " " << mode;
  }
}

TEST(TalkSearch, BadSlotsAndDirectionsFindNothing) {
  Field f(cells_with({{1, 1}}, 'o'));
  f.put(0, 60, 60);
  f.put(5, 120, 60);
  for (int num : {-1, 115, 1000})
    for (int mode : {0, 1, 3, 99}) EXPECT_EQ(f.search_at(num, 60, 60, 0, mode), -1) << num << " " << mode;
  for (int vec : {-1, 8, 100}) {
    EXPECT_EQ(f.search(0, vec, 1), -1) << vec;
    EXPECT_EQ(f.search(0, vec, 0), -1) << vec;
  }
  EXPECT_EQ(f.search(0, 0, 2), -1) << "no such mode";
  f.app().eveChrCnt = 30000;
  EXPECT_EQ(f.search(0, 0, 1), 5);
}

// ------------------------------------------------------------ floor modes

TEST(TalkSearch, HoleUnderTheCharacterGivesTheFallPosition) {
  const std::vector<std::pair<int, int>> kFour{{1, 1}, {2, 1}, {1, 2}, {2, 2}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> holes;
    int num, x, y, muki;
    int fall_x, fall_y;
  };
  const Case cases[] = {
      {"two corners on the right edge: its column", {{2, 1}}, 0, 90, 60, 0, 120, 60},
      {"two corners on the bottom edge: its row", {{1, 2}}, 0, 60, 75, 3, 60, 120},
      {"two corners on the left edge: its column", kFour, 0, 75, 75, 0, 60, 75},
      {"one corner: the hole cell", {{2, 2}}, 0, 90, 90, 0, 120, 120},
      {"all four corners: where it stands", kFour, 2, 75, 75, 1, 75, 75},
  };
  for (const Case& c : cases) {
    Field f(cells_with(c.holes, 'o'));
    f.put(c.num, c.x, c.y, 0, c.muki);
    EXPECT_EQ(f.search(c.num, c.muki, 3), f.wlk(21)) << c.what;
    EXPECT_EQ(f.app().chr_eve_pos_x, c.fall_x) << c.what;
    EXPECT_EQ(f.app().chr_eve_pos_y, c.fall_y) << c.what;
    EXPECT_EQ(f.app().worp_on_flg, 1) << c.what;
  }
}

TEST(TalkSearch, HoleFarFromTheCentreIsNotUnderTheCharacter) {
  // The hole under the leading corners lies 45 units from the box's centre.
  Field f(cells_with({{2, 1}}, 'o'));
  f.put(0, 75, 60);
  EXPECT_EQ(f.search(0, 0, 3), -1);
  EXPECT_EQ(f.app().worp_on_flg, 1) << "a probe still landed on it";
  // Right after boarding a moving floor the player must stand closer.
  Field g(cells_with({{2, 1}}, 'o'));
  g.put(0, 90, 60);
  g.app().now_mov_flg = 4;
  EXPECT_EQ(g.search(0, 0, 3), -1);
}

TEST(TalkSearch, HoleUnderAnIntactCobwebIsNoHole) {
  for (int mode : {3, 99}) {
    Field f(cells_with({{2, 2}}, 'o'));
    auto& web = f.gs().cobweb_ctrl_work[0];
    web.typ = 0;
    web.posX = web.posY = 120;
    web.sizX = web.sizY = 120;
    web.mapX = web.mapY = 2;
    web.cntX = web.cntY = 2;
    web.tcb.assign(4, game::COBWEB_TCB{1, 0, 0, 0, 0});
    f.gs().cobweb_ctrl_cnt = 1;
    f.put(0, 120, 120);
    EXPECT_EQ(f.search(0, 0, mode), -1) << mode;
  }
}

TEST(TalkSearch, SlipFloorNeedsEnoughCorners) {
  // The box at (90, 60) stands on cells (1, 1) and (2, 1).
  struct Case {
    std::vector<std::pair<int, int>> slips;
    int muki;
    bool found;
  };
  const Case cases[] = {
      {{{1, 1}, {2, 1}}, 0, true}, {{{2, 1}}, 0, false}, {{{1, 1}, {2, 1}}, 2, true}, {{{1, 1}}, 2, false},
      {{{1, 1}}, 1, true},         {{{2, 1}}, 1, false}, {{{2, 1}}, 3, true},
  };
  for (const Case& c : cases) {
    Field f(cells_with(c.slips, 's'));
    f.full_floor_runs();
    f.put(0, 90, 60, 0, c.muki);
    EXPECT_EQ(f.search(0, c.muki, 3), c.found ? f.wlk(4) : -1) << c.slips.size() << " muki " << c.muki;
  }
}

TEST(TalkSearch, TriggerFloorWithinSixteenOfItsCentre) {
  struct Case {
    int x, y;
    bool found;
  };
  const Case cases[] = {{76, 60, true},  {77, 60, false}, {44, 60, true},
                        {43, 60, false}, {60, 61, true},  {60, 62, false}};
  for (const Case& c : cases) {
    Field f(cells_with({{1, 1}}, 't'));
    f.full_floor_runs();
    f.put(0, c.x, c.y);
    EXPECT_EQ(f.search(0, 0, 3), c.found ? f.wlk(6) : -1) << c.x << "," << c.y;
    if (c.found) {
      EXPECT_EQ(f.app().chr_eve_pos_x, 60);
      EXPECT_EQ(f.app().chr_eve_pos_y, 60);
    }
  }
}

TEST(TalkSearch, FloorAheadIsMeasuredAtTheProbeAndKeepsNoPosition) {
  Field f(cells_with({{1, 0}, {2, 0}}, 'o'));
  f.put(0, 0, 0);
  f.app().chr_eve_pos_x = 7;
  f.app().chr_eve_pos_y = 8;
  EXPECT_EQ(f.search_at(0, 60, 0, 0, 99), f.wlk(21));
  EXPECT_EQ(f.app().chr_eve_pos_x, 7);
  EXPECT_EQ(f.app().chr_eve_pos_y, 8);
  // A radius of 0 is taken as the reach of the boxes, as -1 is.
  EXPECT_EQ(f.search_at(0, 60, 0, 0, 99, 0), f.wlk(21));
  // Two cells ahead is beyond the reach of the player's box.
  EXPECT_EQ(f.search_at(0, 120, 0, 0, 99), -1);
  EXPECT_EQ(f.search_at(0, 120, 0, 0, 99, 200), f.wlk(21));
}

}  // namespace
