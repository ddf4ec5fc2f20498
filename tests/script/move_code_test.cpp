// The scripted-move code %m of message text, fired through the message
// window's measuring pass: the waypoints it builds for field characters, the
// view and combatants, the values each item leaves in the scripted-move
// slot, numbers from the text that name nothing, and the once-a-page order.
#include "script/move_code.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/characters.h"
#include "script/message_end.h"
#include "script/message_window.h"
#include "script/walks.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;

constexpr int kPlayerX = 600, kPlayerY = 480;  // cell (10, 8)
constexpr int kMover = 5, kMoverX = 120, kMoverY = 180, kMoverBaseSpeed = 6, kMoverSpeed = 4;
constexpr int kStill = 6;   // a character whose base speed is 0
constexpr int kAbsent = 7;  // a slot not in use
constexpr int kViewX = 300, kViewY = 120;

// A field of 960 x 640 scrolled to (0, 0), the leader in slot 0, characters
// 5 and 6 on the field, every scripted-move slot free, a party of three
// (characters 0, 3, 1) and a one-line message page.
struct Moves : test::HeadlessGame {
  Moves() {
    GameLib& a = app();
    game::move_chr_init(gs(), a);
    a.move_aft_eve = a.move_lop_chr = -1;
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
    a.v2_scr_x[0] = kViewX;
    a.v2_scr_y[0] = kViewY;
    a.plyIdx = 0;
    put(0, kPlayerX, kPlayerY, 15);
    put(kMover, kMoverX, kMoverY, kMoverBaseSpeed);
    a.gchr_spd[kMover] = kMoverSpeed;
    put(kStill, 300, 300, 0);
    for (int s = 0; s < 6; ++s) a.scr_hensu[static_cast<size_t>(269 + s)] = -1;
    a.scr_hensu[269] = 0;
    a.scr_hensu[270] = 3;
    a.scr_hensu[271] = 1;
    for (int i = 0; i < 11; ++i) {
      a.btl_chr_cen_x[static_cast<size_t>(i)] = static_cast<int16_t>(100 + 10 * i);
      a.btl_chr_cen_y[static_cast<size_t>(i)] = static_cast<int16_t>(50 + i);
    }
    a.scr_msg_line = 0;
    a.scr_msg_wait = 1;
    a.scr_msg_idx = 0;
  }
  void put(int slot, int x, int y, int base_speed) {
    GameLib& a = app();
    const auto s = static_cast<size_t>(slot);
    a.gchr_flg[s] = 0x01;
    a.gchr_x[s] = static_cast<int16_t>(x);
    a.gchr_y[s] = static_cast<int16_t>(y);
    a.gchr_bas_spd[s] = static_cast<int16_t>(base_speed);
  }
  // The window's measuring pass over a page holding `text`.
  void measure(const std::string& text) {
    app().scr_msg[0] = text;
    game::scr_msg_code_set(gs(), app());
  }
  // The slot that mover `c` holds, -1 none.
  int slot(int c) { return game::move_chr_chk(gs(), app(), c); }
  int held() {
    int n = 0;
    for (const int c : app().MoveChr) n += c != -1 ? 1 : 0;
    return n;
  }
};

struct Point {
  int x, y, spd, muki, jmp;
};

TEST(MoveCode, WaypointsOfMoversAndSuffixes) {
  const struct {
    const char* text;
    int mover;
    std::vector<Point> points;
    int aft_eve, act, loop;
    int scr_x = 0, scr_y = 0;
  } cases[] = {
      // Two cells right and one down as one waypoint, at the base speed.
      {"%m5(R2,D1)", kMover, {{240, 240, kMoverBaseSpeed, 127, 0}}, -1, 0, 0},
      // A facing change where it stands, then a walk to cell (3, 4) at speed 8;
      // the message's after-move event waits for character 5.
      {"%m5(U)+(X3,Y4,S8)+E..", kMover, {{120, 180, 6, 1, 0}, {180, 240, 8, 127, 0}}, kMover, 1, 0},
      // To the player, then a jump to (0, 0).
      {"%m5(PC)", kMover, {{kPlayerX, kPlayerY, 6, 127, 0}, {0, 0, 6, 127, 1}}, -1, 0, 0},
      {"%m5(PO)", kMover, {{kPlayerX, kPlayerY, 6, 127, 1}}, -1, 0, 0},
      {"%m5(X255,Y2)", kMover, {{kPlayerX, 120, 6, 127, 0}}, -1, 0, 0},
      // Facing only keeps speed 0; a step with speed 0 walks at 15.
      {"%m6(L)+(R1)", kStill, {{300, 300, 0, 2, 0}, {360, 300, 15, 127, 0}}, -1, 0, 0},
      {"%m6(D,S0)+(X6)", kStill, {{300, 300, 0, 3, 0}, {360, 300, 15, 127, 0}}, -1, 0, 0},
      // Fractions of a cell; steps from beyond the view are first brought nearer.
      {"%m5(R1.5,U0.25)", kMover, {{210, 165, 6, 127, 0}}, -1, 0, 0},
      {"%m5(D1)", kMover, {{120, 180 + 200 + 60, 6, 127, 0}}, -1, 0, 0, 0, 600},
      {"%m5(L1)", kMover, {{120 - 360 - 60, 180, 6, 127, 0}}, -1, 0, 0, -900, 0},
      {"%m5(VR1,VU0)", kMover, {{960 + 60, -60, 6, 127, 0}}, -1, 0, 0},
      {"%m5(VL2,VD1)", kMover, {{-60 - 120, 640 + 60, 6, 127, 0}}, -1, 0, 0},
      // Suffixes: active, looping; both.
      {"%m5(R1)+A..", kMover, {{180, 180, 6, 127, 0}}, -1, 1, 0},
      {"%m5(R1)+L..+A..+(W2)", kMover, {{180, 180, 6, 127, 0}, {180, 180, 6, 127, 0}}, -1, 1, 1},
      // Combatants: a party member by character, an enemy behind the party.
      {"%m211(X255,Y255)+(X7,Y9)", 211, {{120, 52, 8, 127, 0}, {7, 9, 8, 127, 0}}, -1, 0, 0},
      {"%m221(R1)", 221, {{140 + 60, 54, 8, 127, 0}}, -1, 0, 0},
      // The view: from the screen's corner at 15, jumping to cell (10, 5).
      {"%m200(X10,Y5,J)", 200, {{600, 300, 15, 127, 1}}, -1, 0, 0},
      {"%m201(D2)", 201, {{kViewX, kViewY + 120, 15, 127, 0}}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Moves g;
    GameLib& a = g.app();
    a.scr_x = c.scr_x;
    a.scr_y = c.scr_y;
    g.measure(c.text);
    const int s = g.slot(c.mover);
    ASSERT_GE(s, 0);
    const auto u = static_cast<size_t>(s);
    ASSERT_EQ(a.move_pos_cnt[u], static_cast<int>(c.points.size()));
    EXPECT_EQ(a.move_pos_idx[u], 0);
    EXPECT_EQ(a.move_wait_time[u], 0);
    for (size_t i = 0; i < c.points.size(); ++i) {
      SCOPED_TRACE(i);
      const Point& p = c.points[i];
      EXPECT_EQ(a.move_pos_x[u][i], p.x);
      EXPECT_EQ(a.move_pos_y[u][i], p.y);
      EXPECT_EQ(a.move_spd[u][i], p.spd);
      EXPECT_EQ(a.move_muki[u][i], p.muki);
      EXPECT_EQ(a.move_jmp[u][i], p.jmp);
    }
    EXPECT_EQ(a.move_aft_eve, c.aft_eve);
    EXPECT_EQ(a.move_act_flg, c.act);
    EXPECT_EQ(a.move_lop_flg[u], c.loop);
    EXPECT_EQ(a.move_lop_chr, c.loop ? c.mover : -1);
    const bool view = c.mover == 200 || c.mover == 201;
    EXPECT_EQ(a.scr_flg[game::save_flag::kViewScroll], view ? 1 : 0);
    if (view) {
      EXPECT_EQ(a.view_x, kViewX);
      EXPECT_EQ(a.view_object_x, kViewX);
      EXPECT_EQ(a.view_y, kViewY);
      EXPECT_EQ(a.view_object_y, kViewY);
    }
    if (c.mover < 115) {
      EXPECT_EQ(a.move_chr_spd_mem[u], a.gchr_spd[static_cast<size_t>(c.mover)]);
    }
  }
}

TEST(MoveCode, JumpsMarkTheQuickSave) {
  for (const char* text : {"%m5(J)", "%m5(F)"}) {
    SCOPED_TRACE(text);
    Moves g;
    GameLib& a = g.app();
    a.scr_hensu[game::save_var::kFieldCharacterKept] = 420;
    a.scr_hensu[game::save_var::kFieldCharacterKept + 1] = 360;
    a.scr_hensu[game::save_var::kFieldCharacterValue] = 2;
    g.measure(text);
    const auto s = static_cast<size_t>(g.slot(kMover));
    EXPECT_EQ(a.quick_save_flg, 2);
    EXPECT_EQ(a.move_jmp[s][0], 1);
    if (text[4] == 'F') {
      EXPECT_EQ(a.move_pos_x[s][0], 420);
      EXPECT_EQ(a.move_pos_y[s][0], 360);
      EXPECT_EQ(a.move_muki[s][0], 2);
    }
  }
  Moves g;
  g.measure("%m5(PO)");
  EXPECT_EQ(g.app().quick_save_flg, 0);
}

TEST(MoveCode, ItemValuesReachTheSlot) {
  using Field = std::function<int(const GameLib&, size_t)>;
  const auto wait = [](const GameLib& a, size_t s) { return int{a.move_wait[s][0]}; };
  const auto spd = [](const GameLib& a, size_t s) { return int{a.move_spd[s][0]}; };
  const auto ang = [](const GameLib& a, size_t s) { return int{a.move_ang[s][0]}; };
  const auto ang_cnt = [](const GameLib& a, size_t s) { return int{a.move_ang_cnt[s][0]}; };
  const auto rot = [](const GameLib& a, size_t s) { return int{a.move_pyon_rot[s][0]}; };
  const auto rot_frame = [](const GameLib& a, size_t s) { return int{a.move_pyon_rot_frame[s][0]}; };
  const auto hops = [](const GameLib& a, size_t s) { return int{a.move_pyon_cnt[s][0]}; };
  const auto ofx = [](const GameLib& a, size_t s) { return int{a.move_draw_ofx[s][0]}; };
  const auto ofy = [](const GameLib& a, size_t s) { return int{a.move_draw_ofy[s][0]}; };
  const auto pru = [](const GameLib& a, size_t s) { return int{a.move_pru_cnt[s][0]}; };
  const auto ptn = [](const GameLib& a, size_t s) { return int{a.move_ptn_num[s][0]}; };
  const auto alpha = [](const GameLib& a, size_t s) { return int{a.move_alpha[s][0]}; };
  const auto alpha_time = [](const GameLib& a, size_t s) { return int{a.move_alpha_time[s][0]}; };
  const auto blend = [](const GameLib& a, size_t s) { return int{a.move_blend_add[s][0]}; };
  const auto blend_cnt = [](const GameLib& a, size_t s) { return int{a.move_blend_add_cnt[s][0]}; };
  const auto blend_time = [](const GameLib& a, size_t s) { return int{a.move_blend_add_time[s][0]}; };
  const auto flg_set = [](const GameLib& a, size_t s) { return a.move_flg_set[s][0]; };
  const auto flg_clr = [](const GameLib& a, size_t s) { return a.move_flg_clr[s][0]; };
  const auto x = [](const GameLib& a, size_t s) { return int{a.move_pos_x[s][0]}; };
  const auto snd = [](size_t e) {
    return Field([e](const GameLib& a, size_t s) { return int{a.move_snd_para[s][0][e]}; });
  };
  const auto cmd = [](size_t e) {
    return Field([e](const GameLib& a, size_t s) { return int{a.move_cmd_para[s][0][0][e]}; });
  };
  const auto fset = [](size_t e) {
    return Field([e](const GameLib& a, size_t s) { return int{a.move_fset_para[s][0][0][e]}; });
  };
  const auto hset = [](size_t e) {
    return Field([e](const GameLib& a, size_t s) { return int{a.move_hset_para[s][0][0][e]}; });
  };
  const auto efe = [](size_t e) {
    return Field([e](const GameLib& a, size_t s) { return int{a.move_efe_para[s][0][e]}; });
  };
  const struct {
    const char* text;
    Field field;
    int value;
  } cases[] = {
      {"%m5(W30)", wait, 30},
      {"%m5(S3)", spd, 3},
      {"%m5(GL2)", ang, 3},
      {"%m5(GL2)", ang_cnt, 2},
      {"%m5(GR)", ang, 1},
      {"%m5(GR)", ang_cnt, 0},
      {"%m5(GD,GU)", ang, 0},
      {"%m5(K1,k4,P13)", rot, 1},
      {"%m5(K1,k4,P13)", rot_frame, 4},
      {"%m5(K1,k4,P13)", hops, 13},
      {"%m5(O-3,o5)", ofx, -3},
      {"%m5(O-3,o5)", ofy, 5},
      {"%m5(PR6)", pru, 6},
      {"%m5(PT12)", ptn, 12},
      // Opacity and blend within 0-100, times and counts not below 0.
      {"%m5(AL150,AS-4)", alpha, 100},
      {"%m5(AL150,AS-4)", alpha_time, 0},
      {"%m5(AL-5,AS7)", alpha, 0},
      {"%m5(AL-5,AS7)", alpha_time, 7},
      {"%m5(AAN40,AAC-2,AAS9)", blend, 40},
      {"%m5(AAN40,AAC-2,AAS9)", blend_cnt, 0},
      {"%m5(AAN40,AAC-2,AAS9)", blend_time, 9},
      {"%m5(AAN140,AAC70)", blend, 100},
      {"%m5(AAN140,AAC70)", blend_cnt, 70},
      // 1 sets a bit, anything else clears it.
      {"%m5(C1,H1,Q0,T2)", flg_set, 0x20 | 0x40000000},
      {"%m5(C1,H1,Q0,T2)", flg_clr, 0x40 | 0x100},
      {"%m5(*M205)", snd(0), 2},
      {"%m5(*M205)", snd(1), 5},
      {"%m5(*V12)", cmd(0), 86},
      {"%m5(*V12)", cmd(1), 12},
      {"%m5(*V(7))", cmd(0), 86},
      {"%m5(*V(7))", cmd(1), 7},
      {"%m5(*U(60))", fset(0), 60},
      {"%m5(*U(60))", fset(1), 1},
      {"%m5(*D(61))", fset(0), 61},
      {"%m5(*D(61))", fset(1), 0},
      {"%m5(*F(62,7))", fset(0), 62},
      {"%m5(*F(62,7))", fset(1), 7},
      {"%m5(*U(60),*U(70))", fset(0), 60},  // one flag entry a waypoint
      {"%m5(*H(30,-2))", hset(0), 30},
      {"%m5(*H(30,-2))", hset(1), -2},
      // A transition; kind 17 carries a background of three bytes.
      {"%m5(*E(3,20,1,5,1),R1)", efe(0), 3},
      {"%m5(*E(3,20,1,5,1),R1)", efe(3), 5},
      {"%m5(*E(3,20,1,5,1),R1)", efe(4), 1},
      {"%m5(*E(3,20,1,5,1),R1)", x, 180},
      {"%m5(*E(17,10,2,0x123456,1))", efe(3), 0x56},
      {"%m5(*E(17,10,2,0x123456,1))", efe(5), 0x34},
      {"%m5(*E(17,10,2,0x123456,1))", efe(6), 0x12},
      // What a waypoint holds when its items say nothing.
      {"%m5(R1)", ptn, -1},
      {"%m5(R1)", alpha, -1},
      {"%m5(R1)", blend, -1},
      {"%m5(R1)", snd(0), 99},
      {"%m5(R1)", cmd(0), 0},
      {"%m5(R1)", fset(0), -1},
      {"%m5(R1)", hset(0), -1},
      {"%m5(R1)", efe(0), 0},
      // Letters the code does not know are passed over.
      {"%m5(Z9,R1)", x, 180},
      {"%m5(*Q(3),R1)", x, 180},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Moves g;
    g.measure(c.text);
    const int s = g.slot(kMover);
    ASSERT_GE(s, 0);
    EXPECT_EQ(c.field(g.app(), static_cast<size_t>(s)), c.value);
  }
}

TEST(MoveCode, NumbersThatNameNothingOrderNothing) {
  for (const char* text :
       {"%m115(R1)", "%m250(R1)", "%m202(R1)", "%m224(R1)", "%m(R1)", "%m99999999999999(R1)", "%m7(R1)",
        "%m5(R1", "%m5(R1)+(D1", "%m5(*D(5)", "%m5(*E(1,2", "%m5(R1)+A"}) {
    SCOPED_TRACE(text);
    Moves g;
    g.measure(text);
    const bool suffix_only = std::string(text) == "%m5(R1)+A";  // a short suffix still ends the code
    EXPECT_EQ(g.held(), suffix_only ? 1 : 0);
  }
  // Read directly, a list the text does not close names no mover.
  for (const char* text : {"%m5(R1", "%m5(R1)+(D1", "%m5(*D(5)", "%m5(GL"}) {
    SCOPED_TRACE(text);
    Moves g;
    EXPECT_EQ(game::move_code_compile(g.gs(), g.app(), text).chr, -1);
  }
  // A player slot out of range leaves the position where it is.
  {
    Moves g;
    g.app().plyIdx = 200;
    g.measure("%m5(X255,PC)");
    const auto s = static_cast<size_t>(g.slot(kMover));
    EXPECT_EQ(g.app().move_pos_x[s][0], kMoverX);
    EXPECT_EQ(g.app().move_pos_y[s][0], kMoverY);
  }
  // Waypoints past the twenty a slot holds are read and dropped.
  {
    Moves g;
    std::string text = "%m5(R1)";
    for (int i = 1; i < 25; ++i) text += "+(R1,*U(90),*E(4,1,1,1,1),*H(40,1),AAC5,AAS6)";
    text += "+E..";
    g.measure(text);
    const auto s = static_cast<size_t>(g.slot(kMover));
    GameLib& a = g.app();
    EXPECT_EQ(a.move_pos_cnt[s], 20);
    EXPECT_EQ(a.move_pos_x[s][19], kMoverX + 20 * game::grid::kCell);
    EXPECT_EQ(a.move_blend_add_cnt[s][19], 5);
    EXPECT_EQ(a.move_blend_add_time[s][19], 6);
    EXPECT_EQ(a.move_fset_para[s][19][0][0], 90);
    EXPECT_EQ(a.move_aft_eve, kMover);
  }
  // Every slot taken: the code waits for one.
  {
    Moves g;
    for (int c = 0; c < 16; ++c) ASSERT_GE(game::move_chr_make_idx_get(g.gs(), g.app(), 300 + c), 0);
    g.measure("%m5(R1)");
    EXPECT_LT(g.slot(kMover), 0);
  }
}

TEST(MoveCode, EachCodeOrdersItsMoveOncePerPage) {
  Moves g;
  GameLib& a = g.app();
  const std::string page = "%m5(R1)%m6(R1)";
  // Character 5 still runs an earlier move: only 6 is ordered.
  ASSERT_GE(game::move_chr_make_idx_get(g.gs(), a, kMover), 0);
  g.measure(page);
  ASSERT_GE(g.slot(kStill), 0);
  // Both moves end while the page is shown; 5's code now orders its move, and
  // 6's, already ordered on this page, is not ordered again.
  game::move_chr_kill(g.gs(), a, kMover);
  game::move_chr_kill(g.gs(), a, kStill);
  g.measure(page);
  EXPECT_GE(g.slot(kMover), 0);
  EXPECT_LT(g.slot(kStill), 0);
  game::move_chr_kill(g.gs(), a, kMover);
  for (int pass = 0; pass < 10; ++pass) g.measure(page);
  EXPECT_EQ(g.held(), 0);
  // The next page orders them again.
  game::next_msg_set(g.gs(), a);
  g.measure(page);
  EXPECT_GE(g.slot(kMover), 0);
  EXPECT_GE(g.slot(kStill), 0);
}

}  // namespace
