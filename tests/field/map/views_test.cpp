// The field views: their registers (set-up, push and pop, limits), the view
// change and the look-ups, and the field draw pass for one and two views.
#include "field/map/views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "base/game_lib.h"
#include "base/shared_data.h"
#include "graphics/canvas.h"
#include "graphics/textures.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using game::GameLib;

// At 60 units a cell, 100 cells make the 6000 units of the live limits, so the slots the tests
// place stay well inside the map.
struct Views : test::HeadlessGame {
  Views() {
    app().map_size_x = app().map_size_y = 100;
    app().scr_min_x = app().scr_min_y = 0;
    app().scr_max_x = app().scr_max_y = 6000;
  }
  // The index is cast without a check, so a negative number would become a huge one; callers pass
  // save_var constants or small literals.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // Positions are map units narrowed to 16 bits, which holds the 0 to 6000 of this map with room
  // to spare.
  void put(int slot, int x, int y) {
    app().gchr_x[static_cast<size_t>(slot)] = static_cast<int16_t>(x);
    app().gchr_y[static_cast<size_t>(slot)] = static_cast<int16_t>(y);
  }
  // View i's saved registers in the order of the push: position, limits,
  // cells, units, corner.
  std::vector<int> saved(int i) {
    const auto k = static_cast<size_t>(i);
    const GameLib& a = app();
    return {a.v2_scr_x[k],
            a.v2_scr_y[k],
            a.v2_scr_min_x[k],
            a.v2_scr_min_y[k],
            a.v2_scr_max_x[k],
            a.v2_scr_max_y[k],
            a.v2_scr_put_size_x[k],
            a.v2_scr_put_size_y[k],
            a.v2_scr_put_dot_size_x[k],
            a.v2_scr_put_dot_size_y[k],
            a.v2_scr_ofs_x[k],
            a.v2_scr_ofs_y[k]};
  }
  // The order is that of saved(), so a push or pop is tested by comparing two whole vectors. A
  // register added to one list has to go into the other, and into fill_saved, at the same place.
  std::vector<int> live() {
    const GameLib& a = app();
    return {a.scr_x,     a.scr_y,          a.scr_min_x,      a.scr_min_y,          a.scr_max_x,
            a.scr_max_y, a.scr_put_size_x, a.scr_put_size_y, a.scr_put_dot_size_x, a.scr_put_dot_size_y,
            a.scr_ofs_x, a.scr_ofs_y};
  }
  // Gives view i twelve consecutive values. With first = 200 the x position holds 200, the lower x
  // limit 202 and the corner's y 211. As no two registers share a value, a swapped pair shows up
  // in the comparison.
  void fill_saved(int i, int first) {
    const auto k = static_cast<size_t>(i);
    GameLib& a = app();
    int v = first;
    // The braces hold pointers to whole per-view arrays, which must all have one type for the loop
    // variable to be deduced; the index k then picks the view's entry.
    for (auto* f : {&a.v2_scr_x, &a.v2_scr_y, &a.v2_scr_min_x, &a.v2_scr_min_y, &a.v2_scr_max_x,
                    &a.v2_scr_max_y, &a.v2_scr_put_size_x, &a.v2_scr_put_size_y, &a.v2_scr_put_dot_size_x,
                    &a.v2_scr_put_dot_size_y, &a.v2_scr_ofs_x, &a.v2_scr_ofs_y})
      (*f)[k] = v++;
  }
};

// ------------------------------------------------------------ registers

TEST(ViewRegisters, PushLoadsAViewPopStoresItBackAndTheOtherViewStays) {
  Views g;
  GameLib& a = g.app();
  // The two views get 100 to 111 and 200 to 211, ranges that do not overlap, so a register taken
  // from the wrong view cannot match by chance.
  g.fill_saved(0, 100);
  g.fill_saved(1, 200);
  game::v2_scr_push(g.gs(), a, 1);
  EXPECT_EQ(g.live(), g.saved(1));

  // One register each of position, limits and corner changes, so the saved copy can match
  // afterwards only if the pop really wrote it.
  a.scr_x = 7;
  a.scr_max_y = 8;
  a.scr_ofs_x = 9;
  const std::vector<int> changed = g.live();
  game::v2_scr_pop(g.gs(), a, 1);
  EXPECT_EQ(g.saved(1), changed);
  EXPECT_EQ(g.saved(0)[0], 100);

  // No third view: nothing moves either way.
  for (int bad : {2, -1}) {
    // The live registers still equal the popped set here, so a push that read outside the two
    // views would show as a difference.
    game::v2_scr_push(g.gs(), a, bad);
    game::v2_scr_pop(g.gs(), a, bad);
    EXPECT_EQ(g.live(), changed) << bad;
  }
}

// This push splits the position: the saved 200 and 201 become the scr_now target, while the live
// scr_x and scr_y become 0. The other ten registers load as they do in v2_scr_push.
TEST(ViewRegisters, MapLoadPushAimsAtTheSavedPositionAndDrawsFromTheOrigin) {
  Views g;
  GameLib& a = g.app();
  g.fill_saved(1, 200);
  // A value that is neither 0 nor the saved position shows that the zeros expected below were
  // written by the call.
  a.scr_x = a.scr_y = 55;
  game::gctrl_v2_scr_push(g.gs(), a, 1);
  EXPECT_EQ(a.scr_now_x, 200);
  EXPECT_EQ(a.scr_now_y, 201);
  std::vector<int> want = g.saved(1);
  want[0] = want[1] = 0;
  EXPECT_EQ(g.live(), want);
}

// The variable holds 0 for one view and 1 for two. Only the lowest bit of the argument counts: 2
// gives 0, 3 gives 1, and -1, which has every bit set, gives 1.
TEST(ViewRegisters, CountIsKeptAsOneBit) {
  for (int cnt : {0, 1, 2, 3, -1}) {
    Views g;
    game::v2_scr_cnt_set(g.gs(), g.app(), cnt);
    EXPECT_EQ(g.var(sv::kSplitViews), cnt & 1) << cnt;
  }
}

TEST(ViewRegisters, MapLoadSetUpKeepsTheLayoutOnlyWhenTheViewsSurviveTheLoad) {
  struct Case {
    int continue_flg, bits;
    bool kept;
  };
  // The layout is kept in one case alone: no continued map and bit 0x800 set in the player bits.
  // The last row shows that a further bit does not bring it back once the continue flag is on.
  const Case cases[] = {{0, 0, false}, {0, 0x800, true}, {1, 0x800, false}, {1, 0x801, false}};
  for (const Case& c : cases) {
    Views g;
    GameLib& a = g.app();
    a.map_continue_flg = c.continue_flg;
    g.var(sv::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    g.var(sv::kSplitViewCharacter + 1) = 9;
    // Registers 6 to 11 of view 1 now hold 7 to 12, which is the shape expected when the layout is
    // kept.
    g.fill_saved(1, 1);
    g.fill_saved(0, 100);
    g.put(3, 1234, 567);
    // The arguments are view, slot, corner, cells, units. The registers are read back as cells,
    // units, corner, which is why 480 and 0 stand first here and last in the expected shape.
    game::gctrl_v2_scr_data_set(g.gs(), a, 1, 3, 480, 0, 8, 11, 480, 640);
    EXPECT_EQ(g.var(sv::kSplitViewCharacter + 1), c.kept ? 9 : 3) << c.continue_flg << " " << c.bits;
    const std::vector<int> want_shape =
        c.kept ? std::vector<int>{7, 8, 9, 10, 11, 12} : std::vector<int>{8, 11, 480, 640, 480, 0};
    const std::vector<int> s = g.saved(1);
    EXPECT_EQ(std::vector<int>(s.begin() + 6, s.end()), want_shape) << c.continue_flg << " " << c.bits;
    // The saved position always becomes the slot's; the limits are not set here.
    EXPECT_EQ(s[0], 1234);
    EXPECT_EQ(s[1], 567);
    // The lower x limit still holds the 3 that fill_saved put there; setting limits is the work of
    // the separate stop_set calls.
    EXPECT_EQ(s[2], 3);
    EXPECT_EQ(g.saved(0)[0], 100);
  }
}

// No size in units is passed here, so it comes from the cells at 60 each: 8 cells give 480 and 11
// give 660. The map load's variant takes the units as arguments and can store the screen's 640
// instead.
TEST(ViewRegisters, TextCodeSetUpMakesUnitsFromCells) {
  Views g;
  g.put(3, 1234, 567);
  game::v2_scr_data_set(g.gs(), g.app(), 1, 3, 480, 0, 8, 11);
  EXPECT_EQ(g.var(sv::kSplitViewCharacter + 1), 3);
  const std::vector<int> s = g.saved(1);
  EXPECT_EQ(s[0], 1234);
  EXPECT_EQ(s[1], 567);
  EXPECT_EQ(std::vector<int>(s.begin() + 6, s.end()), (std::vector<int>{8, 11, 480, 660, 480, 0}));
}

TEST(ViewRegisters, ANarrowViewCharacterAreaShiftsTheCharactersToItsMiddle) {
  struct Case {
    int min_x, max_x;
    int flg, ofx, sizex;
  };
  // The screen is 16 whole cells, 960 units.
  const Case cases[] = {
      {0, 480, 2, 240, 16}, {120, 600, 1, 240, 16}, {60, 960, 1, 30, 16}, {0, 960, 0, 0, 0}, {0, 0, 0, 0, 0},
  };
  // The shift is half of what the area lacks of 960 units: 480 wide gives (960 - 480) / 2 = 240,
  // and 60 to 960 gives (960 - 900) / 2 = 30. The flag is 2 for the area starting at 0 and 1 for
  // those starting further right. A full-width area and an all-zero one give no shift.
  for (const Case& c : cases) {
    Views g;
    GameLib& a = g.app();
    a.map_put_size_x = 16;
    // Stale values stand in both fields, so the cases that expect 0 show that the call clears them
    // and does not merely skip them.
    a.map_stop_err_ofx = 77;
    a.map_stop_err_flg = 5;
    const int max_y = c.max_x == 0 ? 0 : 640;
    game::v2_scr_stop_set(g.gs(), a, 1, c.min_x, 0, c.max_x, max_y);
    EXPECT_EQ(a.map_stop_err_flg, c.flg) << c.min_x << "-" << c.max_x;
    EXPECT_EQ(a.map_stop_err_ofx, c.ofx) << c.min_x << "-" << c.max_x;
    EXPECT_EQ(a.map_stop_err_sizex, c.sizex) << c.min_x << "-" << c.max_x;
    const std::vector<int> s = g.saved(1);
    // Elements 2 to 5 are the limits, in the order min x, min y, max x, max y; they are stored as
    // given, whether or not a shift was needed.
    EXPECT_EQ(std::vector<int>(s.begin() + 2, s.begin() + 6), (std::vector<int>{c.min_x, 0, c.max_x, max_y}));
  }
}

// ------------------------------------------------------------ view change

// The live registers of a 960 x 640 view aimed at (1000, 1000).
struct Change : Views {
  // The view's centre is (1480, 1320), and slot 4 stands far enough from it on both axes to make
  // the view move. The saved positions differ per view, so an untouched view can be told from a
  // moved one.
  Change() {
    GameLib& a = app();
    a.scr_put_dot_size_x = 960;
    a.scr_put_dot_size_y = 640;
    a.scr_now_x = a.scr_now_y = 1000;
    fill_saved(0, 100);
    fill_saved(1, 200);
    put(4, 2000, 1000);
  }
  void change(int num) { game::gctrl_char_view_change(gs(), app(), num); }
};

TEST(ViewChange, OneViewIsMovedOntoTheSlotWithTheDeadZone) {
  Change g;
  GameLib& a = g.app();
  g.var(sv::kSplitViewCharacter) = 2;
  // Starting from 1 shows that the change adds 5 to the value: 1 becomes 6 here, and 0 becomes 5
  // in the two-view test.
  a.next_sroll_init = 1;
  g.change(4);
  EXPECT_EQ(g.var(sv::kSplitViewCharacter), 4);
  // 520 right of the centre line and 320 above it, less the half cell.
  EXPECT_EQ(a.scr_now_x, 1490);
  // The half cell of 30 shortens the way in both directions: 1000 + (520 - 30) = 1490 and 1000 -
  // (320 - 30) = 710.
  EXPECT_EQ(a.scr_now_y, 710);
  const std::vector<int> s = g.saved(0);
  EXPECT_EQ(std::vector<int>(s.begin(), s.begin() + 6), (std::vector<int>{1490, 710, 0, 0, 6000, 6000}));
  EXPECT_EQ(a.next_sroll_init, 6);
}

TEST(ViewChange, WithTwoViewsOnlyTheViewFollowingTheSlotMoves) {
  struct Case {
    int num, moved;
  };
  // Slot 4 is followed by view 1 and slot 2 by view 0, while no view follows slot 7, so -1 matches
  // neither index in the loop.
  const Case cases[] = {{4, 1}, {2, 0}, {7, -1}};
  for (const Case& c : cases) {
    Change g;
    g.var(sv::kSplitViews) = 1;
    g.var(sv::kSplitViewCharacter) = 2;
    g.var(sv::kSplitViewCharacter + 1) = 4;
    // All three slots stand on the same point, so only the follower variables can decide which
    // view moves, and one expected position serves every case.
    g.put(2, 2000, 1000);
    g.put(7, 2000, 1000);
    g.change(c.num);
    for (int v = 0; v < 2; ++v) {
      const std::vector<int> s = g.saved(v);
      if (v == c.moved) {
        EXPECT_EQ(std::vector<int>(s.begin(), s.begin() + 6), (std::vector<int>{1490, 710, 0, 0, 6000, 6000}))
            << c.num;
      } else {
        // 100 for view 0 and 200 for view 1 are the first values of fill_saved, so this view's
        // position was not written.
        EXPECT_EQ(s[0], 100 * (v + 1)) << c.num << " view " << v;
      }
    }
    // Unlike the one-view case, the followers keep their slots; the scroll value still rises by 5,
    // even when no view moved.
    EXPECT_EQ(g.var(sv::kSplitViewCharacter), 2) << c.num;
    EXPECT_EQ(g.var(sv::kSplitViewCharacter + 1), 4) << c.num;
    EXPECT_EQ(g.app().next_sroll_init, 5) << c.num;
  }
}

// Both numbers are refused before anything is written: with one view, an accepted slot would be
// stored as the follower and the scroll value would rise.
TEST(ViewChange, ASlotThatIsNoFieldCharacterChangesNothing) {
  Change g;
  g.change(115);
  g.change(-1);
  EXPECT_EQ(g.app().next_sroll_init, 0);
  EXPECT_EQ(g.saved(0)[0], 100);
  EXPECT_EQ(g.var(sv::kSplitViewCharacter), 0);
}

// ------------------------------------------------------------ look-ups

TEST(ViewLookUps, ViewOfASlotCountsTheSecondViewOnlyWhenThereAreTwo) {
  struct Case {
    int views, v0, v1, chr, want;
  };
  // The second row has slot 4 in view 1's variable but only one view, so the answer is -1. In the
  // last row both views follow slot 4 and the lower index wins.
  const Case cases[] = {
      {0, 2, 4, 2, 0}, {0, 2, 4, 4, -1}, {1, 2, 4, 4, 1}, {1, 2, 4, 5, -1}, {1, 4, 4, 4, 0},
  };
  for (const Case& c : cases) {
    Views g;
    g.var(sv::kSplitViews) = static_cast<int16_t>(c.views);
    g.var(sv::kSplitViewCharacter) = static_cast<int16_t>(c.v0);
    g.var(sv::kSplitViewCharacter + 1) = static_cast<int16_t>(c.v1);
    EXPECT_EQ(game::v2_chr_view_chk(g.gs(), g.app(), c.chr), c.want) << c.views << " " << c.chr;
  }
}

TEST(ViewLookUps, AreaOfASlotIsTheFirstViewItsBoxTouches) {
  struct Case {
    int views, x, y, want;
  };
  // View 0 shows (1000, 1000) - (1480, 1640), view 1 (3000, 1000) - (3480,
  // 1640), each widened by a cell up and to the left; the box is 60 x 60.
  const Case cases[] = {
      {1, 1000, 1000, 0},  {1, 881, 1000, 0},  {1, 880, 1000, -1},  {1, 1479, 1000, 0},
      {1, 1480, 1000, -1}, {1, 1000, 881, 0},  {1, 1000, 880, -1},  {1, 1000, 1639, 0},
      {1, 1000, 1640, -1}, {1, 3000, 1000, 1}, {0, 3000, 1000, -1},
  };
  // An edge that only meets does not count. View 0 reaches left to 1000 - 60 = 940: a box at 881
  // ends at 941 and touches, one at 880 ends at 940 and does not. On the right 1479 is inside and
  // 1480 outside; the y cases work the same way.
  for (const Case& c : cases) {
    Views g;
    GameLib& a = g.app();
    g.var(sv::kSplitViews) = static_cast<int16_t>(c.views);
    for (size_t v = 0; v < 2; ++v) {
      a.v2_scr_x[v] = v == 0 ? 1000 : 3000;
      a.v2_scr_y[v] = 1000;
      a.v2_scr_put_dot_size_x[v] = 480;
      a.v2_scr_put_dot_size_y[v] = 640;
    }
    g.put(5, c.x, c.y);
    a.gchr_atr_size_x[5] = a.gchr_atr_size_y[5] = 60;
    EXPECT_EQ(game::gctrl_v2_chr_view_idx_area_get(g.gs(), a, 5), c.want)
        << c.views << " " << c.x << "," << c.y;
  }
  Views g;
  // A slot number out of range gives the same -1 as a slot that no view shows.
  EXPECT_EQ(game::gctrl_v2_chr_view_idx_area_get(g.gs(), g.app(), 115), -1);
}

// ------------------------------------------------------------ draw pass

// What one flushed quad of the field layer covers and its colour.
using Quad = test::MeshQuad;

// A headless screen with the field layer open and no map loaded, so the map
// layers draw nothing; slots stand at (0, 0) and every view's limits are
// exactly its size, so its camera stays at (0, 0).  Pattern 67, the
// destination mark, is a 40 x 20 picture.
struct Field : test::Screen {
  explicit Field(int w = 960) : Screen(w, 640) {
    game::makeTexture(gs(), 5, test::png_header(64, 64), 1);
    open_layer();
    GameLib& a = app();
    // With every image slot at -1 except slot 3, set next, only pattern 67 leads to a texture:
    // pattern 67, image slot 3, texture 5.
    gs().shared_data->all_img.fill(-1);
    gs().shared_data->all_img[3] = 5;
    a.img_type_tbl[3] = 1;
    a.all_idx[67] = 3;
    const std::array<int16_t, 4> r = {0, 0, 40, 20};
    // A pattern takes four values in the table, x, y, width and height, so pattern 67 starts at
    // index 268.
    std::copy(r.begin(), r.end(), a.all_ptn.begin() + 4 * 67);
    // These -1 values stand for nothing pending. A test that wants the destination mark has to set
    // both coordinates and the talk id itself.
    a.npc_eve_req = -1;
    a.scr_msg_idx = -1;
    a.pshChr = -1;
    a.ply_next_pos_disp_x = a.ply_next_pos_disp_y = a.ply_next_talk_id = -1;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  // The map load's layouts.
  void one_view() {
    const int w = gs().screen_width;
    // The width in cells is rounded up so that a part cell at the edge still counts: 960 gives 16
    // and 1136 gives 19.
    game::gctrl_v2_scr_data_set(gs(), app(), 0, 0, 0, 0, (w + 59) / 60, 11, w, 640);
    game::gctrl_v2_scr_stop_set(gs(), app(), 0, 0, 0, w, 640);
  }
  void two_views() {
    const int w = gs().screen_width;
    game::v2_scr_cnt_set(gs(), app(), 1);
    for (int i = 0; i < 2; ++i) {
      // Each view takes half the screen, and its cells round up again: 16 gives 8 and 19 gives 10.
      // View i follows slot i, and its corner lies at i times the half width.
      game::gctrl_v2_scr_data_set(gs(), app(), i, i, i * (w / 2), 0, ((w + 59) / 60 + 1) / 2, 11, w / 2, 640);
      game::gctrl_v2_scr_stop_set(gs(), app(), i, 0, 0, w / 2, 640);
    }
  }
  std::vector<Quad> draw() {
    game::gctrl_v2_ctrl_draw(gs(), app());
    // The pass closes the field's layer and opens layer 2, so the quads are read from layer 1.
    return test::mesh_quads(mesh(1));
  }
};

void expect_quad(const Quad& q, float l, float t, float r, float b, float grey, float alpha,
                 const char* what) {
  EXPECT_NEAR(q.box.l, l, 1e-3) << what;
  EXPECT_NEAR(q.box.t, t, 1e-3) << what;
  EXPECT_NEAR(q.box.r, r, 1e-3) << what;
  EXPECT_NEAR(q.box.b, b, 1e-3) << what;
  EXPECT_NEAR(q.r, grey, 1e-3) << what;
  EXPECT_NEAR(q.g, grey, 1e-3) << what;
  EXPECT_NEAR(q.b, grey, 1e-3) << what;
  EXPECT_NEAR(q.a, alpha, 1e-3) << what;
}

TEST(FieldDrawPass, OneViewHasNoDividerAndLeavesItsRegistersAsTheLastView) {
  Field f;
  f.one_view();
  f.var(sv::kSplitViewCharacter) = 0;
  // A count left over from before shows that the pass resets it to 0.
  f.app().top_draw_cnt = 2;
  EXPECT_TRUE(f.draw().empty());
  EXPECT_EQ(f.app().v2_scr_idx, 0);
  EXPECT_EQ(f.app().v2_scr_chr, 0);
  EXPECT_EQ(f.app().top_draw_cnt, 0);
}

TEST(FieldDrawPass, TwoViewsAreSplitByAWhiteLineStraddlingTheSecondViewsLeftEdge) {
  for (int w : {960, 1136}) {
    Field f(w);
    f.two_views();
    const std::vector<Quad> q = f.draw();
    // With no mark, veil or map the divider is the only quad. In the tests below it comes after
    // the quads of both views.
    ASSERT_EQ(q.size(), 1u) << w;
    // On the display the second view starts at 480 (568 on the wide one).
    const float edge = static_cast<float>(f.app().v2_scr_ofs_x[1]);
    expect_quad(q[0], edge - 1, 0, edge + 1, 640, 1, 1, "divider");
    EXPECT_EQ(f.app().v2_scr_idx, 1) << w;
    EXPECT_EQ(f.app().v2_scr_chr, 1) << w;
    // The field's requests are in their layer and the next one is open.
    EXPECT_EQ(f.gs().cam_layer, 2) << w;
  }
}

TEST(FieldDrawPass, EachViewAimsAtItsOwnSlotWithinItsOwnLimits) {
  Field f;
  f.two_views();
  GameLib& a = f.app();
  a.gchr_x[1] = 3000;
  a.gchr_y[1] = 1000;
  // Wide limits let view 1 reach its slot; view 0 keeps limits of its own size and has no room to
  // move.
  game::gctrl_v2_scr_stop_set(f.gs(), a, 1, 0, 0, 6000, 6000);
  f.draw();
  // The last view's target stays live: its slot in the middle of a
  // 480-unit view.
  EXPECT_EQ(a.scr_now_x, 3000 - 240 + 30);
  EXPECT_EQ(a.scr_now_y, 1000 - 320 + 30);
  // View 0 still has its own 480 after view 1 was drawn with 6000, so the limits do not leak from
  // one view into the other.
  EXPECT_EQ(a.v2_scr_max_x[0], 480);
  EXPECT_EQ(a.v2_scr_max_x[1], 6000);
}

TEST(FieldDrawPass, DestinationMarkPulsesInEveryViewAtItsCorner) {
  struct Case {
    int tim;
    float alpha;
  };
  // The expected values fit a step of 0.1 every four ticks: 12 / 4 = 3 gives 0.7, 20 / 4 = 5 gives
  // the lowest 0.5, 39 / 4 = 9 is back up at 0.9, and 40 starts over at 1.
  const Case cases[] = {{0, 1.0f}, {20, 0.5f}, {39, 0.9f}, {40, 1.0f}, {12, 0.7f}};
  for (const Case& c : cases) {
    Field f;
    f.two_views();
    GameLib& a = f.app();
    a.sysTim = c.tim;
    a.ply_next_pos_disp_x = 300;
    a.ply_next_pos_disp_y = 200;
    a.ply_next_talk_id = 0;
    a.map_stop_err_ofx = 30;
    const std::vector<Quad> q = f.draw();
    ASSERT_EQ(q.size(), 3u) << c.tim;
    // The left edge is 300 plus the character shift of 30, and the top lies 32 below the stored y.
    // View 1 adds its corner: 330 + 480 = 810.
    expect_quad(q[0], 330, 232, 370, 252, 1, c.alpha, "mark in view 0");
    expect_quad(q[1], 810, 232, 850, 252, 1, c.alpha, "mark in view 1");
  }
}

TEST(FieldDrawPass, NoMarkWithoutADestinationOrWhenItsTalkHidesIt) {
  struct Case {
    int x, y, talk;
  };
  // One missing coordinate is enough to drop the mark, and talk id 9999 drops it although the
  // position is valid. One view is used, so there is no divider and the layer must be empty.
  const Case cases[] = {{-1, 200, 0}, {300, -1, 0}, {300, 200, 9999}};
  for (const Case& c : cases) {
    Field f;
    f.one_view();
    f.app().ply_next_pos_disp_x = static_cast<int16_t>(c.x);
    f.app().ply_next_pos_disp_y = static_cast<int16_t>(c.y);
    f.app().ply_next_talk_id = static_cast<int16_t>(c.talk);
    EXPECT_TRUE(f.draw().empty()) << c.x << "," << c.y << " " << c.talk;
  }
}

TEST(FieldDrawPass, AreaVeilCoversTheWholeDisplayInEveryView) {
  Field f(1136);
  f.two_views();
  f.var(38) = 1;  // the veil of area 0, where the player stands
  const std::vector<Quad> q = f.draw();
  // Two veils and the divider. Each veil spans all 1136 units and not just its view's half, so the
  // two overlap.
  ASSERT_EQ(q.size(), 3u);
  for (int v = 0; v < 2; ++v) {
    const Quad& veil = q[static_cast<size_t>(v)];
    EXPECT_NEAR(veil.box.l, 0, 1e-3) << v;
    EXPECT_NEAR(veil.box.r, 1136, 1e-3) << v;
    EXPECT_NEAR(veil.box.b, 640, 1e-3) << v;
    EXPECT_NEAR(veil.r, 0x33 / 255.0f, 1e-3) << v;
    EXPECT_NEAR(veil.b, 0x77 / 255.0f, 1e-3) << v;
    EXPECT_NEAR(veil.a, 0x7F / 255.0f, 1e-3) << v;
  }
}

TEST(FieldDrawPass, FillModeDrawsOnlyABlackDotPerViewAndTheDivider) {
  Field f;
  f.two_views();
  f.app().scr_flg[sf::kScreenFill] = 1;
  // A destination and the veil are both requested, so their absence below is due to the fill flag.
  f.app().ply_next_pos_disp_x = f.app().ply_next_pos_disp_y = 300;
  f.app().ply_next_talk_id = 0;
  f.var(38) = 1;
  const std::vector<Quad> q = f.draw();
  ASSERT_EQ(q.size(), 3u);
  expect_quad(q[0], 0, 0, 1, 1, 0, 1, "view 0");
  // The dot of view 1 also sits at the display's origin, not at the view's corner at 480.
  expect_quad(q[1], 0, 0, 1, 1, 0, 1, "view 1");
  expect_quad(q[2], 479, 0, 481, 640, 1, 1, "divider");
}

}  // namespace
