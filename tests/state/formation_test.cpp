// The party's grid cells: rank and lane, the battle area, the cells a
// formation gives, the formation in force, moving a member on the grid and
// keeping the arrangement.
#include "state/formation.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "base/game_lib.h"
#include "state/party.h"
#include "state/save_map.h"

namespace {

using game::save_var::kGridPlace;
using game::save_var::kPartyOrder;

struct Party {
  std::unique_ptr<game::GameLib> app = std::make_unique<game::GameLib>();
  // Characters 0.. in party slots 0.. standing on `cells`; the other slots empty.
  template <size_t N>
  void stand(const std::array<int16_t, N>& cells) {
    for (int i = 0; i < 6; ++i) var(kPartyOrder + i) = static_cast<int16_t>(i < static_cast<int>(N) ? i : -1);
    for (size_t c = 0; c < N; ++c) var(kGridPlace + static_cast<int>(c)) = cells[c];
  }
  int16_t& var(int n) { return app->scr_hensu[static_cast<size_t>(n)]; }
};

TEST(PartyCells, RankLaneAndBattleArea) {
  const struct {
    int32_t v, rank, lane, area;
  } cases[] = {
      {0, 0, 0, 0},
      {1, 1, 0, 3},
      {2, 2, 0, 6},
      {3, 0, 1, 1},
      {4, 1, 1, 4},
      {5, 2, 1, 7},
      {6, 0, 2, 2},
      {7, 1, 2, 5},
      {8, 2, 2, 8},
      // Whatever else a save file holds is no cell.
      {-1, -1, -1, -1},
      {9, -1, -1, -1},
      {100, -1, -1, -1},
      {-32768, -1, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::party_cell_rank(c.v), c.rank) << c.v;
    EXPECT_EQ(game::party_cell_lane(c.v), c.lane) << c.v;
    EXPECT_EQ(game::party_cell_area(c.v), c.area) << c.v;
    // The battle numbers the same square lane first: rank = area / 3.
    if (c.area >= 0) {
      EXPECT_EQ(c.area / 3, c.rank) << c.v;
      EXPECT_EQ(c.area % 3, c.lane) << c.v;
    }
  }
}

TEST(PartyCells, SavedCellOfACharacter) {
  Party p;
  for (const auto& [saved, cell] : {std::pair{4, 4}, {0, 0}, {8, 8}, {9, -1}, {-1, -1}, {555, -1}}) {
    p.var(kGridPlace + 3) = static_cast<int16_t>(saved);
    EXPECT_EQ(game::chr_party_cell(*p.app, 3), cell) << saved;
  }
  for (const int chr : {-1, 8, 200}) EXPECT_EQ(game::chr_party_cell(*p.app, chr), -1) << chr;
}

TEST(Formations, CellsGoToTheSlotsFrontRankFirst) {
  const struct {
    int32_t formation;
    std::array<int32_t, 5> cells;
  } cases[] = {
      {9, {0, 6, 4, 2, 8}},                                   // {0, 2, 4, 6, 8}
      {1, {3, 1, 4, 7, 5}},                                   // {1, 3, 4, 5, 7}
      {12, {3, 6, 4, 7, 5}},                                  // {3, 4, 5, 6, 7}
      {13, {3, 1, 4, 5, 8}},      {0, {-1, -1, -1, -1, -1}},  // the free arrangement has no cells
      {14, {-1, -1, -1, -1, -1}}, {-1, {-1, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(game::jinkei_slot_cell(c.formation, k), c.cells[static_cast<size_t>(k)])
          << c.formation << " " << k;
    EXPECT_EQ(game::jinkei_slot_cell(c.formation, 5), -1);
    EXPECT_EQ(game::jinkei_slot_cell(c.formation, -1), -1);
  }
}

TEST(Formations, AChosenFormationIsTheFormationInForce) {
  for (int f = 1; f <= 13; ++f) {
    Party p;
    p.stand(std::array<int16_t, 5>{8, 8, 8, 8, 8});
    game::now_jinkei_pos_chg(*p.app, f);
    EXPECT_EQ(game::now_pos_jinkei_chg(*p.app), f) << f;
  }
}

TEST(Formations, ChoosingMovesOnlyTheFilledBattleSlots) {
  Party p;
  // Slots 0-3 hold characters 5, 2, 7, 0; slot 4 is empty, character 1 is
  // not in the party.
  const std::array<int16_t, 6> order{5, 2, 7, 0, -1, -1};
  for (int i = 0; i < 6; ++i) p.var(kPartyOrder + i) = order[static_cast<size_t>(i)];
  for (int c = 0; c < 8; ++c) p.var(kGridPlace + c) = 8;
  game::now_jinkei_pos_chg(*p.app, 9);
  EXPECT_EQ(p.var(kGridPlace + 5), 0);
  EXPECT_EQ(p.var(kGridPlace + 2), 6);
  EXPECT_EQ(p.var(kGridPlace + 7), 4);
  EXPECT_EQ(p.var(kGridPlace + 0), 2);
  EXPECT_EQ(p.var(kGridPlace + 1), 8);
  for (const int f : {0, 14, -3, 30000}) {
    game::now_jinkei_pos_chg(*p.app, f);
    EXPECT_EQ(p.var(kGridPlace + 5), 0) << f;
  }
}

TEST(Formations, FormationInForce) {
  const struct {
    const char* what;
    std::array<int16_t, 5> cells;
    int32_t formation;
  } cases[] = {
      {"the corners and the middle", {0, 2, 4, 6, 8}, 9},
      {"in another order", {8, 6, 4, 2, 0}, 9},
      {"a cross", {1, 3, 4, 5, 7}, 1},
      {"no formation's cells", {0, 1, 2, 3, 4}, 0},
      {"a saved cell that is no cell", {0, 2, 4, 6, 99}, 0},
      {"a cell of -1", {-1, 2, 4, 6, 8}, 0},
  };
  for (const auto& c : cases) {
    Party p;
    p.stand(c.cells);
    EXPECT_EQ(game::now_pos_jinkei_chg(*p.app), c.formation) << c.what;
  }
}

TEST(PartyMoves, AMoveSwapsOrTakesAFreeCellAndTheOrderFollowsThePlaces) {
  // Characters 0-4 in slots 0-4 on `cells`; slot `slot` goes to `cell`.
  const struct {
    const char* what;
    std::array<int16_t, 5> cells;
    int32_t slot, cell, mode;
    std::array<int16_t, 5> after;  // cells of characters 0-4
    std::array<int16_t, 6> order;
  } cases[] = {
      // clang-format off
      {"the only vanguard to the rear: the next leads", {0, 4, 1, 5, 8}, 0, 2, 0, {2, 4, 1, 5, 8}, {2, 1, 0, 3, 4, -1}},
      {"a swap, mode 0",                 {0, 3, 4, 5, 8}, 0, 8, 0, {8, 3, 4, 5, 0}, {4, 1, 2, 3, 0, -1}},
      {"no swap in mode 1",              {0, 3, 4, 5, 8}, 0, 8, 1, {0, 3, 4, 5, 8}, {0, 1, 2, 3, 4, -1}},
      {"a free cell in mode 1",          {0, 3, 4, 5, 8}, 0, 7, 1, {7, 3, 4, 5, 8}, {1, 2, 0, 3, 4, -1}},
      {"slot -1 only orders",            {8, 7, 6, 5, 4}, -1, 0, 0, {8, 7, 6, 5, 4}, {2, 4, 1, 3, 0, -1}},
      {"an empty slot moves nobody",     {0, 3, 4, 5, 8}, 5, 1, 0, {0, 3, 4, 5, 8}, {0, 1, 2, 3, 4, -1}},
      {"a cell outside the grid",        {0, 3, 4, 5, 8}, 1, 9, 0, {0, 3, 4, 5, 8}, {0, 1, 2, 3, 4, -1}},
      // A saved place that is no cell: that member cannot give it away in a
      // swap, and keeps its turn in the party behind the placed ones.
      {"no cell to swap with",           {0, 3, 99, 5, 8}, 2, 0, 0, {0, 3, 99, 5, 8}, {0, 1, 3, 4, 2, -1}},
      {"no cell, onto a free one",       {0, 3, 99, 5, 8}, 2, 1, 0, {0, 3, 1, 5, 8}, {0, 1, 2, 3, 4, -1}},
      {"two on one cell: both stay",     {4, 4, 0, 5, 8}, -1, -1, 0, {4, 4, 0, 5, 8}, {2, 0, 3, 4, 1, -1}},
      // clang-format on
  };
  for (const auto& c : cases) {
    Party p;
    p.stand(c.cells);
    game::party_pos_chg(*p.app, c.slot, c.cell, c.mode);
    for (int ch = 0; ch < 5; ++ch)
      EXPECT_EQ(p.var(kGridPlace + ch), c.after[static_cast<size_t>(ch)]) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p.var(kPartyOrder + i), c.order[static_cast<size_t>(i)]) << c.what;
  }
}

TEST(PartyMoves, TheKeptArrangementComesBackWithItsOrder) {
  Party p;
  p.stand(std::array<int16_t, 5>{0, 3, 4, 5, 8});
  game::back_jinkei_pos(*p.app);
  game::now_jinkei_pos_chg(*p.app, 9);
  game::party_pos_chg(*p.app, 0, 8, 0);
  game::reset_back_jinkei_pos(*p.app);
  for (int ch = 0; ch < 5; ++ch) EXPECT_EQ(p.var(kPartyOrder + ch), ch);
  const std::array<int16_t, 5> cells{0, 3, 4, 5, 8};
  for (int ch = 0; ch < 5; ++ch) EXPECT_EQ(p.var(kGridPlace + ch), cells[static_cast<size_t>(ch)]);
  // A kept entry that is no character empties its slot; its cell is left.
  p.app->ply_pos_bk[4] = {30, 2};
  game::reset_back_jinkei_pos(*p.app);
  EXPECT_EQ(p.var(kPartyOrder + 4), -1);
  EXPECT_EQ(p.var(kGridPlace + 4), 8);
}

}  // namespace
