// The cobweb queries: with no web areas (the game's state) every query
// answers none; over a hand-made area they find its cells, treat its right
// and bottom edges as outside and a torn web as no web.  A field monster
// walks over a hole only where a web spans it.
#include <gtest/gtest.h>

#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/cobweb_tables.h"
#include "field/collision/collision.h"
#include "support/text_map.h"

namespace {

constexpr int kMonster = 5;

// A 2 x 2 cell area at cells (2, 2)-(3, 3) of intact webs.
void make_area(game::gameSystem& gs, int typ, int ptntyp) {
  auto& c = gs.cobweb_ctrl_work[0];
  c.typ = static_cast<int8_t>(typ);
  c.ptntyp = static_cast<int16_t>(ptntyp);
  c.posX = c.posY = 120;
  c.sizX = c.sizY = 120;
  c.mapX = c.mapY = 2;
  c.cntX = c.cntY = 2;
  c.tcb.assign(4, game::COBWEB_TCB{1, 0, 0, 0, 0});
  gs.cobweb_ctrl_cnt = 1;
}

TEST(Cobwebs, WithoutAreasEveryQueryAnswersNone) {
  test::HeadlessGame g;
  auto& gs = g.gs();
  auto& app = g.app();
  EXPECT_EQ(gs.cobweb_ctrl_cnt, 0);
  for (int p : {0, 150, 1300, -60}) {
    EXPECT_EQ(game::pos_cobweb_ctrl_get(gs, app, p, p), nullptr);
    EXPECT_EQ(game::pos_cobweb_tcb_get(gs, app, p, p), nullptr);
    EXPECT_EQ(game::cobweb_pos_chk(gs, app, p, p), -1);
    EXPECT_EQ(game::cobweb_timer_chk(gs, app, p, p), -1);
    EXPECT_EQ(game::cobweb_speed_down_chk(gs, app, p, p), -1);
  }
  EXPECT_EQ(gs.cobweb_mag_lock, nullptr);
  // The constant lists: four areas and the end entry, no map with webs.
  ASSERT_EQ(game::cobweb_tbl_m02fb_01.size(), 5u);
  EXPECT_EQ(game::cobweb_tbl_m02fb_01[3].posX, 1800);
  EXPECT_EQ(game::cobweb_tbl_m02fb_01[3].posY, 2220);
  EXPECT_EQ(game::cobweb_tbl_m02fb_01[4].typ, -1);
  EXPECT_TRUE(game::cobweb_data_tbl.empty());
}

TEST(Cobwebs, AnAreaFindsItsCellsAndTornWebsAreNone) {
  test::HeadlessGame g;
  auto& gs = g.gs();
  auto& app = g.app();
  make_area(gs, 2, 1);
  auto& c = gs.cobweb_ctrl_work[0];
  EXPECT_EQ(game::pos_cobweb_ctrl_get(gs, app, 239, 120), &c);
  EXPECT_EQ(game::pos_cobweb_ctrl_get(gs, app, 240, 120), nullptr) << "the right edge is outside";
  EXPECT_EQ(game::pos_cobweb_ctrl_get(gs, app, 120, 240), nullptr) << "the bottom edge is outside";
  EXPECT_EQ(game::pos_cobweb_tcb_get(gs, app, 190, 130), &c.tcb[1]);
  EXPECT_EQ(game::cobweb_tcb_get(gs, app, &c, 4, 2), nullptr);
  EXPECT_EQ(game::cobweb_tcb_get(gs, app, &c, 1, 2), nullptr);
  EXPECT_EQ(game::cobweb_tcb_get(gs, app, nullptr, 2, 2), nullptr);

  // The box at (120, 120) is tested at (150, 179): cell (2, 2).
  EXPECT_EQ(game::cobweb_pos_chk(gs, app, 120, 120), 0);
  EXPECT_EQ(game::cobweb_timer_chk(gs, app, 150, 150), 0);
  EXPECT_EQ(c.tcb[0].timer, 1);
  EXPECT_EQ(game::cobweb_speed_down_chk(gs, app, 120, 120), 0);
  EXPECT_EQ(gs.cobweb_mag_lock, &c.tcb[0]);

  c.tcb[0].ptn = -1;  // torn
  EXPECT_EQ(game::cobweb_pos_chk(gs, app, 120, 120), -1);
  EXPECT_EQ(game::cobweb_timer_chk(gs, app, 150, 150), -1);
  EXPECT_EQ(game::cobweb_speed_down_chk(gs, app, 120, 120), -1);
  EXPECT_EQ(gs.cobweb_mag_lock, nullptr);

  // Area kinds other than the touched and slowing ones.
  c.tcb[0].ptn = 0;
  c.typ = 1;
  c.ptntyp = 12;
  EXPECT_EQ(game::cobweb_timer_chk(gs, app, 150, 150), -1);
  EXPECT_EQ(game::cobweb_speed_down_chk(gs, app, 120, 120), -1);
  EXPECT_EQ(game::cobweb_pos_chk(gs, app, 120, 120), 0);

  // More cells counted than records made: none past the records.
  c.tcb.resize(2);
  EXPECT_EQ(game::cobweb_tcb_get(gs, app, &c, 2, 3), nullptr);
}

TEST(Cobwebs, AFieldMonsterCrossesAHoleOnlyOnAnIntactWeb) {
  // Holes at cells (2, 2) and (3, 2); the monster walks right from (1, 2).
  test::HeadlessGame g;
  test::build_text_map(g, {{"....", "....", "..oo", "...."}});
  auto& gs = g.gs();
  auto& app = g.app();
  test::place_char(g, kMonster, 60, 120, 60, 60, 1);
  auto step = [&] { return game::mov_hit_chk(gs, app, kMonster, 75, 120, 0, 0); };
  EXPECT_EQ(step(), app.atrWlk[1]) << "no web";

  make_area(gs, 2, 12);
  auto& web = gs.cobweb_ctrl_work[0].tcb[0];
  EXPECT_EQ(step(), app.atrWlk[23]) << "the web carries it";

  web.ptn = -1;
  web.ptn_mem = 3;
  EXPECT_EQ(step(), app.atrWlk[1]) << "a torn web stops it";
  EXPECT_EQ(web.ptn, 3) << "and it spins the web again";

  web.ptn = -1;
  app.gchr_spc[kMonster] = 1;
  EXPECT_EQ(step(), app.atrWlk[1]);
  EXPECT_EQ(web.ptn, -1) << "not while in a special state";

  web.ptn_mem = -1;
  app.gchr_spc[kMonster] = 0;
  EXPECT_EQ(step(), app.atrWlk[1]) << "nothing to spin";
  EXPECT_EQ(web.ptn, -1);
}

}  // namespace
