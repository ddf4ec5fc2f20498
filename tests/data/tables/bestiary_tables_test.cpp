// The bestiary order, its headings and the model-view cameras against the
// stated rows.
#include "data/tables/bestiary_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "base/numbering.h"
#include "data/texts/text_tables.h"

namespace {

// One language's bestiary as the tests see it. In the list a negative value is a heading and any
// other value a monster number, while heads holds the list position of each heading. The spans
// only view the tables; the last fields are the expected results.
struct Order {
  const char* lang;
  std::span<const int16_t> list;
  std::span<const int16_t> heads;
  std::span<const std::string_view> names;
  int16_t first_head, last_head;
  std::string_view first_name;
  size_t monsters;
};

std::vector<Order> orders() {
  return {
      {"ja", game::mon_zukan_narabi_tbl, game::mon_zukan_atama_tbl, game::zukan_kasira_str, -3,
       game::kZukanLastHead, "あ", 314},
      {"en", game::e_mon_zukan_narabi_tbl, game::e_mon_zukan_atama_tbl, game::e_zukan_kasira_str, -2,
       game::kEZukanLastHead, "A", 317},
  };
}

// The places of the negative entries are collected from the list itself and then compared with the
// separate table of heading places. Inserting or removing a monster shifts the later headings, so
// both tables have to change together.
TEST(BestiaryOrder, HeadingsStandAtTheGroupPlacesInOrder) {
  for (const Order& o : orders()) {
    SCOPED_TRACE(o.lang);
    std::vector<int> head_places;
    for (size_t p = 0; p < o.list.size(); ++p)
      if (o.list[p] < 0) head_places.push_back(static_cast<int>(p));
    // The loop below indexes both lists with the same group number, so their sizes must agree
    // before it starts.
    ASSERT_EQ(head_places.size(), o.heads.size());
    for (size_t g = 0; g < o.heads.size(); ++g) {
      EXPECT_EQ(head_places[g], o.heads[g]) << "group " << g;
      // Heading values fall by one from group to group. In English the first is -2, so group 3
      // must hold -5.
      EXPECT_EQ(o.list[static_cast<size_t>(o.heads[g])], o.first_head - static_cast<int>(g)) << "group " << g;
    }
    EXPECT_EQ(o.list[static_cast<size_t>(o.heads.back())], o.last_head);
    // Each heading names an entry of the heading texts.
    EXPECT_EQ(o.names[static_cast<size_t>(-2 - o.first_head)], o.first_name);
    // A heading value v names text -2 - v: -2 gives text 0 and -3 gives text 1. The Japanese list
    // starts at -3 and so uses its texts from entry 1 on, and the last heading must reach the last
    // text.
    EXPECT_EQ(o.names[static_cast<size_t>(-2 - o.last_head)], o.names.back());
    // A group is never empty: no heading follows a heading or ends the list.
    for (size_t g = 0; g + 1 < o.heads.size(); ++g)
      EXPECT_GT(o.heads[g + 1] - o.heads[g], 1) << "group " << g;
    EXPECT_LT(o.heads.back() + 1, static_cast<int>(o.list.size()));
  }
  // Without item 433 the Japanese list ends before the Trial Tower's heading.
  EXPECT_EQ(game::mon_zukan_atama_tbl.back(), 313);
  EXPECT_EQ(game::mon_zukan_narabi_tbl[47], 166);  // the first monster under か
}

// The lists are checked one by one for range, repeats and count, and then against each other
// through the two sets.
TEST(BestiaryOrder, EveryMonsterOnceAndTheStatedOnesLeftOut) {
  std::set<int> in[2];
  const auto all = orders();
  for (size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(all[k].lang);
    size_t count = 0;
    for (const int16_t m : all[k].list) {
      // Headings are skipped by their sign, which leaves 0 counted as a monster number.
      if (m < 0) continue;
      ++count;
      EXPECT_LT(m, game::kMonsterCount);
      // The second member of insert's result is false when the number was already in the set,
      // which is how a repeat shows up.
      EXPECT_TRUE(in[k].insert(m).second) << "monster " << m << " twice";
    }
    EXPECT_EQ(count, all[k].monsters);
  }
  for (const int m : {4, 22, 23}) {
    EXPECT_FALSE(in[0].count(m)) << m;
    EXPECT_TRUE(in[1].count(m)) << m;
  }
  // Monster 29 is left out of both lists, so the comparison of the two sets further down could not
  // notice it.
  EXPECT_FALSE(in[0].count(29));
  EXPECT_FALSE(in[1].count(29));
  // Apart from those, both languages list the same monsters.
  std::set<int> en_only;
  // The difference is taken one way only, English without Japanese. The counts settle the other
  // direction: 317 - 314 = 3, so if exactly three monsters are English only, no monster can be
  // Japanese only. The std::set order supplies the sorted ranges the algorithm needs.
  std::set_difference(in[1].begin(), in[1].end(), in[0].begin(), in[0].end(),
                      std::inserter(en_only, en_only.end()));
  EXPECT_EQ(en_only, (std::set<int>{4, 22, 23}));
}

TEST(BestiaryCameras, StatedCells) {
  const std::array<float, 7> bestiary{-2.8f, -0.028f, 12, 0, 180, 0, 20};
  const std::array<float, 7> board{2.95f, -0.028f, 12, 0, 180, 0, 20};
  EXPECT_EQ(game::zukan_cam_tbl[0], bestiary);
  EXPECT_EQ(game::zukan_cam_tbl[1], board);
  // The span lets rows of two different tables stand in one list of cases, as long as their rows
  // are pairs of floats.
  struct Cell {
    std::span<const std::array<float, 2>> tbl;
    int row;
    float x, y;
  };
  const Cell cells[] = {
      {game::zukan_mon_cam_tbl, 0, -2.34f, 0.01f},  {game::zukan_mon_cam_tbl, 19, -2.34f, 1.21f},
      {game::zukan_mon_cam_tbl, 23, -1.73f, 1.41f}, {game::zukan_mon_cam_tbl, 26, -3.41f, 3.61f},
      {game::zukan_mon_cam_tbl, 37, -2.44f, 0.41f}, {game::mission_cam_tbl, 0, 2.95f, -0.09f},
      {game::mission_cam_tbl, 11, 2.95f, -0.028f},  {game::mission_cam_tbl, 12, 3.1f, 0.6f},
      {game::mission_cam_tbl, 17, 2.86f, -0.028f},  {game::mission_cam_tbl, 19, 2.95f, -0.39f},
  };
  for (const Cell& c : cells) {
    EXPECT_FLOAT_EQ(c.tbl[static_cast<size_t>(c.row)][0], c.x) << "row " << c.row;
    EXPECT_FLOAT_EQ(c.tbl[static_cast<size_t>(c.row)][1], c.y) << "row " << c.row;
  }
}

}  // namespace
