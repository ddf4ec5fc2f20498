// The registrar in the sample town: she renames the leader on the keypad,
// then offers the member choice; the new name is what the party's records
// and the messages' name codes then show.
#include <gtest/gtest.h>

#include <string>

#include "base/game_lib.h"
#include "data/tables/name_input_tables.h"
#include "data/tables/party_tables.h"
#include "script/message_window.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

namespace sv = game::save_var;

constexpr int kTown = 1;
constexpr int kNameEntry = 4;

// The centre of keyboard cell `c`.
int cell_x(int c) {
  const int col = c % 5;
  return col == 0 ? 107 : col == 4 ? 849 : 155 + 162 * col;
}
int cell_y(int c) {
  return 94 + 110 * (c / 5) + 43;
}

struct Registrar {
  test::Play p;
  explicit Registrar(const char* lang) : p(test::sample_world(lang)) {}
  game::GameLib& app() { return p.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  bool entry_up() { return var(sv::kFacilityState) == 3 && var(sv::kFacilityKind) == kNameEntry; }
  void tap(int x, int y, int after = 4) {
    p.run(after, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
  }
  void tap_cell(int c, int after = 4) { tap(cell_x(c), cell_y(c), after); }
  // Taps the registrar's pages until a name entry is up.
  void read_to_entry() {
    for (int i = 0; i < 12 && !entry_up(); ++i) p.run(40, "0 tap 480 320\n");
    ASSERT_TRUE(entry_up());
    p.run(8);
  }
};

class NameEntryPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(NameEntryPlay, TheRegistrarRenamesTheLeader) {
  Registrar g(GetParam());
  auto& a = g.app();
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(g.p));
  // Past the fountain on the north side, south of the stall, then down
  // the east wall (a barrel stands at (21, 5)).
  ASSERT_TRUE(test::walk_to(g.p, "up", -1, 4));
  ASSERT_TRUE(test::walk_to(g.p, "right", 16, -1));
  ASSERT_TRUE(test::walk_to(g.p, "down", -1, 6));
  ASSERT_TRUE(test::walk_to(g.p, "right", 21, -1));
  ASSERT_TRUE(test::walk_to(g.p, "down", -1, 9));
  test::expect_at(g.p, kTown, 21, 9, "beside the registrar");
  ASSERT_NO_FATAL_FAILURE(test::face(g.p, "right"));
  test::decide(g.p);
  g.p.run(30);
  ASSERT_NO_FATAL_FAILURE(g.read_to_entry());
  EXPECT_EQ(a.selGrp, 1) << "the leader's keyboard at once";
  const int leader = a.scr_hensu[sv::kPartyOrder];

  // The old name out, "AD" and a kanji in: capitals, "ABC" once, "DEF" once.
  for (int i = 0; i < 10 && a.name_input_idx > 0; ++i) g.tap_cell(15);
  EXPECT_EQ(a.name_input_idx, 0);
  g.tap_cell(0);
  g.tap_cell(1, 25);
  g.tap_cell(2, 25);
  EXPECT_EQ(a.name_input_idx, 2);
  // A kanji from the か row's list, tapped while the pad cursor rests on
  // the list's Close button: the tapped kanji goes in, the list stays.
  g.tap_cell(14);
  g.tap_cell(2);
  ASSERT_EQ(a.selOptSta, 1) << "the か row's kanji";
  g.p.run(4, "0 press left\n");
  ASSERT_EQ(a.genFlg, 1) << "the cursor on Close";
  g.tap(240 + 162 + 77, 94 + 43);
  EXPECT_EQ(a.selOptSta, 1);
  const int16_t kanji = game::name_input_btn_tbl[game::kNameInputKanjiPage + 1][1][0];
  EXPECT_EQ(a.input_name[2], kanji) << "the second kanji of the list";
  g.p.run(4, "0 press back\n");
  EXPECT_EQ(a.selOptSta, 0);
  g.p.run(25);
  EXPECT_EQ(a.name_input_idx, 4);
  const std::string name = "AD" + std::string(game::name_str_tbl[static_cast<size_t>(kanji)]);
  // The confirm soft key, then Yes.
  g.tap(805, 28);
  ASSERT_EQ(a.selGrp, 2) << "the question whether to keep the name";
  g.tap(258 + 91, 319 + 25);
  EXPECT_EQ(a.ply_name_tbl[static_cast<size_t>(leader)], name);
  EXPECT_FALSE(g.entry_up());

  // The member choice comes next; back leaves it.
  ASSERT_NO_FATAL_FAILURE(g.read_to_entry());
  EXPECT_EQ(a.selGrp, 0);
  g.p.run(4, "0 press back\n");
  EXPECT_FALSE(g.entry_up());
  test::tap_through(g.p);
  ASSERT_TRUE(test::settle(g.p));
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0) << "the player is free";

  // Whoever shows a member's name shows the new one.
  EXPECT_EQ(game::get_pname_chg(*g.p.host.gs, a, "%I0"), name);
  EXPECT_EQ(game::get_pname_chg(*g.p.host.gs, a, "%P" + std::to_string(leader)), name);
  g.p.run(3, "0 press menu\n");
  g.p.run(10);
  ASSERT_EQ(a.mnuFlg, 0x20) << "the camp menu";
  EXPECT_EQ(test::dump(g.p)["ply_name_tbl"][leader], name);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NameEntryPlay, ::testing::Values("en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
