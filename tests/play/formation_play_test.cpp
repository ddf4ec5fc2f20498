// The formation screen from the camp menu over the sample world: a member
// moved to the vanguard leads the field, and moved back to the rearguard
// hands the lead to the next; later in the story the list of learned
// formations previews them, backing out undoes the previews, and a free
// arrangement on a learned formation's places selects it.  Taps and keys
// come through the game's input; no draw request is dropped on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/party_tables.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kFormation5 = 5;

// A new game whose party is character 0 and the `joining` ones, at rest
// on the field with the camp menu open on its top page.
struct Camp {
  test::Play p{test::sample_world("en")};
  void ready(const std::vector<int>& joining) {
    test::start_new_game(p);
    if (::testing::Test::HasFatalFailure()) return;
    auto& a = p.app();
    for (size_t i = 0; i < joining.size(); ++i) test::join_party(a, joining[i], static_cast<int>(i) + 1);
    ASSERT_EQ(game::player_num_get(a), static_cast<int>(joining.size()) + 1);
    p.run(3, "0 press menu\n");
    p.run(10);
    ASSERT_EQ(a.mnuFlg, 0x20);
  }
  game::GameLib& app() { return p.app(); }
  void tap(int x, int y) { p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n"); }
  void press(const char* k) { p.run(4, std::string("0 press ") + k + "\n"); }
  // The formation entry, second row, third column of the top page.
  void open() {
    tap(33 + 180 * 2 + 78, 300 + 66);
    ASSERT_EQ(app().mnuFlg & 0x10, 0x10) << "the formation screen is open";
  }
  // The middle of grid cell `cell`: the grid stands 15 left of centre
  // beside the list, 234 without it.
  void tap_cell(int cell) {
    const int a = app().selSys == 1 ? -15 : -234, r = cell % 3, l = cell / 3;
    tap(a + 531 + 126 * r + 9 * l + 10 + 45, 220 + (936 * l) / 10 + 45);
  }
  void move(int from, int to) {
    tap_cell(from);
    ASSERT_EQ(app().selCurPos, from);
    tap_cell(to);
    ASSERT_EQ(app().selCurPos, -1);
  }
  int cell_of(int c) { return app().scr_hensu[static_cast<size_t>(sv::kGridPlace + c)]; }
  int leader() { return app().scr_hensu[sv::kPartyOrder]; }
  std::vector<int> cells(const std::vector<int>& chars) {
    std::vector<int> out;
    for (int c : chars) out.push_back(cell_of(c));
    return out;
  }
  bool free_cell(int cell, const std::vector<int>& chars) {
    for (int c : chars)
      if (cell_of(c) == cell) return false;
    return true;
  }
};

TEST(FormationPlay, TheVanguardsOnlyMemberToTheRearHandsTheLeadOn) {
  Camp m;
  m.ready({4, 1, 2});
  if (::testing::Test::HasFatalFailure()) return;
  const std::vector<int> party{0, 4, 1, 2};
  m.open();
  EXPECT_EQ(test::menu(m.p).title, "Position");
  EXPECT_EQ(m.app().selSys, 0) << "four members: no formation list";
  // The leader stands alone in the vanguard; the member on place 2 steps
  // to the midguard, freeing a rearguard place.
  ASSERT_EQ(m.leader(), 0);
  const int vanguard = m.cell_of(0);
  ASSERT_EQ(vanguard % 3, 0);
  for (int c : {4, 1, 2}) ASSERT_NE(m.cell_of(c) % 3, 0) << c;
  int mid = -1;
  for (int cell : {7, 4, 1})
    if (m.free_cell(cell, party)) mid = cell;
  int rear = -1;
  for (int c : {4, 1, 2})
    if (m.cell_of(c) % 3 == 2) rear = m.cell_of(c);
  ASSERT_GE(mid, 0);
  ASSERT_GE(rear, 0);
  m.move(rear, mid);
  EXPECT_EQ(m.leader(), 0) << "still the vanguard's";
  m.move(vanguard, rear);
  // The first member rank by rank, line by line, now leads.
  int next = -1;
  for (int rank = 0; rank < 3 && next < 0; ++rank)
    for (int line = 0; line < 3 && next < 0; ++line)
      for (int c : party)
        if (m.cell_of(c) == line * 3 + rank) next = c;
  EXPECT_NE(next, 0);
  EXPECT_EQ(m.leader(), next);
  EXPECT_EQ(m.app().image_ptn[1], 50) << "the field player changes on the way out";
  m.press("back");
  EXPECT_EQ(m.app().mnuFlg & 0x10, 0) << "the screen closed";
  EXPECT_EQ(m.app().image_ptn[1], next + 50);
  EXPECT_EQ(m.p.host.gs->limit_drops, 0) << "no draw request was dropped";
}

TEST(FormationPlay, TheListPreviewsUndoesAndFindsALearnedFormation) {
  Camp m;
  m.ready({4, 1, 2, 3});
  if (::testing::Test::HasFatalFailure()) return;
  auto& a = m.app();
  a.scr_hensu[sv::kBattleDisplayMode] = 160;
  game::sint_bit_set(a, a.scr_hensu, sv::kFormationsOpen, 2, kFormation5 + 1, 1);
  const std::vector<int> party{0, 4, 1, 2, 3};
  const std::vector<int> before = m.cells(party);

  m.open();
  EXPECT_EQ(test::menu(m.p).title, "Formation/Position");
  nlohmann::json d = test::dump(m.p);
  EXPECT_EQ(d["have_item_list"], (nlohmann::json::array({0, kFormation5})));
  EXPECT_EQ(d["selGrp"], 0) << "the list has the focus";
  m.press("down");
  EXPECT_EQ(test::dump(m.p)["itemIdx"], 1);
  // Formation 5's places, front rank first, go to party slots 0-4.
  std::vector<int> slots;
  for (int k = 0; k < 5; ++k)
    slots.push_back(m.cell_of(a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + k)]));
  EXPECT_EQ(slots, (std::vector<int>{0, 3, 6, 1, 7})) << "formation 5 previewed";
  m.press("back");
  EXPECT_EQ(a.mnuFlg & 0x10, 0);
  EXPECT_EQ(m.cells(party), before) << "the preview undone";
  EXPECT_EQ(a.scr_hensu[sv::kFormation], 0);

  // The free arrangement, then each member onto a free place of formation
  // 5 by hand.
  m.open();
  m.p.run(8);                        // the list's drag area takes taps once it has stood a few steps
  m.tap(96 + 376 / 2, 82 + 86 / 2);  // the free arrangement, under the cursor
  ASSERT_EQ(test::dump(m.p)["selGrp"], 1) << "the grid has the focus";
  const auto& f5 = game::jinkei_pos_tbl[kFormation5];
  for (int c : party) {
    if (std::find(f5.begin(), f5.end(), m.cell_of(c)) != f5.end()) continue;
    int to = -1;
    for (int cell : f5)
      if (m.free_cell(cell, party)) to = cell;
    ASSERT_GE(to, 0);
    m.move(m.cell_of(c), to);
  }
  m.press("back");
  d = test::dump(m.p);
  EXPECT_EQ(d["selGrp"], 0);
  EXPECT_EQ(d["itemIdx"], 1);
  EXPECT_EQ(a.scr_hensu[sv::kFormation], kFormation5);
  m.press("back");
  EXPECT_EQ(a.mnuFlg & 0x10, 0);
  EXPECT_EQ(a.scr_hensu[sv::kFormation], kFormation5);
  for (int c : party) EXPECT_NE(std::find(f5.begin(), f5.end(), m.cell_of(c)), f5.end()) << c;
  EXPECT_EQ(m.p.host.gs->limit_drops, 0) << "no draw request was dropped";
}

}  // namespace
