// Drag areas, taps on their cells, and lists scrolled by whole cells that
// snap 10 units a step after a release; the scroll bar and the pointer test.
#include "input/drag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/draw.h"
#include "graphics/layers.h"
#include "input/pad_rig.h"
#include "support/quads.h"

namespace {

using pad_test::PadRig;

// The position sets a step of the touch reader leaves: a finger going down,
// held at a position, or released there.
struct Finger {
  enum Kind { Down, Hold, Up } kind;
  int x, y;
  // Index of the finger in the touch arrays. It stays 0 unless a test follows a second finger.
  int p = 0;
};

struct DragRig : PadRig {
  // Area 0 at (100, 100), 400 x 300, with six 100 x 80 tap cells three a row.
  void area() { game::drag_area_set(gs(), 0, 100, 100, 400, 300, 10, 10, 6, 3, 100, 80, 120, 90); }
  // Replaces the whole touch state: every slot goes to -1 first, so a finger left out of the list
  // is neither down nor released in this step. Down fills both the current and the first position,
  // Hold the current one alone, Up the last one alone. That difference is how the code under test
  // tells a new touch from one that is merely still there.
  void touches(const std::vector<Finger>& fs) {
    auto& g = gs();
    for (auto* a : {&g.touch_pos_x, &g.touch_pos_y, &g.first_touch_pos_x, &g.first_touch_pos_y,
                    &g.last_touch_pos_x, &g.last_touch_pos_y}) {
      a->fill(-1);
    }
    for (const Finger& f : fs) {
      const auto p = static_cast<size_t>(f.p);
      if (f.kind == Finger::Up) {
        g.last_touch_pos_x[p] = f.x;
        g.last_touch_pos_y[p] = f.y;
        continue;
      }
      g.touch_pos_x[p] = f.x;
      g.touch_pos_y[p] = f.y;
      if (f.kind == Finger::Down) {
        g.first_touch_pos_x[p] = f.x;
        g.first_touch_pos_y[p] = f.y;
      }
    }
  }
  // The area registered, past its start-up wait.
  DragRig() {
    area();
    // Registering an area arms a wait of five calls. Five calls without fingers use it up, so the
    // first touch of a test is already seen.
    for (int i = 0; i < 5; ++i) drag({});
  }
  struct Out {
    int result, mx, my, cell, ofx, ofy;
  };
  // One step of touches and one control call with flicks switched off. A test that wants flicks
  // has to call drag_ctrl itself.
  Out drag(const std::vector<Finger>& fs) {
    touches(fs);
    Out o{};
    o.result = game::drag_ctrl(gs(), 0, o.mx, o.my, o.cell, o.ofx, o.ofy, 0);
    return o;
  }
};

TEST(DragArea, FirstFiveCallsAfterSetUpOrClearAreIgnored) {
  PadRig r;
  auto& gs = r.gs();
  game::drag_area_set(gs, 0, 0, 0, 960, 640, 0, 0, 0, 1, 10, 10, 10, 10);
  int mx = 0, my = 0, cell = 0, ox = 0, oy = 0;
  std::vector<int> results;
  // A finger goes down at every call, moving 40 units a call; the sixth
  // call takes it up, the seventh drags.
  for (int i = 0; i < 7; ++i) {
    // Calls 0 to 4 fall into the wait. Call 5 sees a new finger at x = 300 and takes it as the
    // start; call 6 sees it held at 340, and the 40 units between make the drag. The first
    // position must go to -1 for call 6, or the finger would count as going down again.
    gs.last_touch_pos_x.fill(-1);
    gs.touch_pos_x[0] = gs.first_touch_pos_x[0] = 100 + 40 * i;
    gs.touch_pos_y[0] = gs.first_touch_pos_y[0] = 300;
    if (i == 6) gs.first_touch_pos_x[0] = -1;
    results.push_back(game::drag_ctrl(gs, 0, mx, my, cell, ox, oy, 0));
  }
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(gs.drag_wait[0], 0);

  // A step in which the screen does not register it clears it.
  game::drag_area_reset(gs);
  // Reset opens a step, and clr at its end drops the areas that were not set in between. Dropping
  // one also arms its wait of five again and lets go of its finger.
  game::drag_area_clr(gs);
  EXPECT_EQ(gs.drag_set_flg[0], 0);
  EXPECT_EQ(gs.drag_wait[0], 5);
  EXPECT_EQ(gs.drag_idx[0], -1);
  EXPECT_EQ(game::drag_ctrl(gs, 0, mx, my, cell, ox, oy, 0), 0);

  // Registered again within the step, it lives on.
  game::drag_area_set(gs, 0, 0, 0, 960, 640, 0, 0, 0, 1, 10, 10, 10, 10);
  game::drag_area_reset(gs);
  game::drag_area_set(gs, 0, 0, 0, 960, 640, 0, 0, 0, 1, 10, 10, 10, 10);
  game::drag_area_clr(gs);
  EXPECT_EQ(gs.drag_set_flg[0], 1);
  EXPECT_EQ(gs.drag_set_flg[1], 0) << "area 1 was never registered";
}

TEST(DragArea, ASetWaitIgnoresThatManyCalls) {
  for (const int wait : {0, 3, -2}) {
    DragRig r;
    game::drag_ctrl_wait_set(r.gs(), 0, wait);
    game::drag_ctrl_wait_set(r.gs(), -1, 9);  // no such area: nothing
    // A finger 20 units right of where it went down drags at the first
    // call the wait lets through.
    r.touches({});
    r.gs().touch_pos_x[0] = 270;
    r.gs().touch_pos_y[0] = 250;
    r.gs().first_touch_pos_x[0] = r.gs().first_touch_pos_y[0] = 250;
    // The start is written by hand so that no separate call has to pick the finger up first. The
    // number of calls returning 0 is then exactly the wait.
    r.gs().drag_start_x[0] = 250;
    r.gs().drag_start_y[0] = 250;
    int ignored = 0;
    int mx = 0, my = 0, cell = 0, ox = 0, oy = 0;
    while (ignored < 9 && game::drag_ctrl(r.gs(), 0, mx, my, cell, ox, oy, 0) == 0) ++ignored;
    // A negative wait counts as none: 3 ignores three calls, 0 and -2 ignore none. The limit of 9
    // in the loop keeps a drag that never starts from hanging the test.
    EXPECT_EQ(ignored, std::max(wait, 0)) << wait;
  }
}

TEST(DragArea, FifteenUnitsFromTheStartMakeADrag) {
  struct Case {
    int dx, dy;
    int result;
  };
  // The straight-line distance counts, with 15 itself included. (10, 11) gives 100 + 121 = 221,
  // short of 225; (9, 12) gives exactly 225 and drags; (-11, -11) gives 242.
  const Case cases[] = {
      {14, 0, 0}, {0, -14, 0}, {10, 11, 0}, {1, 0, 0}, {9, 12, 1}, {15, 0, 1}, {-11, -11, 1},
  };
  for (const Case& c : cases) {
    DragRig r;
    ASSERT_EQ(r.drag({{Finger::Down, 250, 250}}).result, 0);
    const auto o = r.drag({{Finger::Hold, 250 + c.dx, 250 + c.dy}});
    EXPECT_EQ(o.result, c.result) << c.dx << "," << c.dy;
    // Below the limit the move is reported as zero, while the offset in the area follows the
    // finger from the start: 250 - 100 + dx.
    EXPECT_EQ(o.mx, c.result ? c.dx : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(o.my, c.result ? c.dy : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(o.ofx, 150 + c.dx) << "offset in the area";
  }
}

TEST(DragArea, ATouchThatNeverDragsTapsTheCellItLastWasOn) {
  struct Case {
    int x, y;
    int cell;
  };
  // Cell c of row r spans x (110 + 120c, 210 + 120c) and y (110 + 90r,
  // 190 + 90r), edges outside.
  const Case cases[] = {
      {150, 150, 0},  {300, 150, 1},  {400, 150, 2},  {150, 240, 3},  {400, 260, 5},
      {110, 150, -1}, {220, 150, -1}, {300, 190, -1}, {480, 380, -1},
  };
  for (const Case& c : cases) {
    DragRig r;
    // The finger lands 5 units to the left, moves onto the tested point and is lifted 40 units to
    // the right. The 5 units are too few for a drag. The lift position must not count: 45 units
    // from the start would be one, and for x = 300 it would fall at 340, in the gap between two
    // cells.
    r.drag({{Finger::Down, c.x - 5, c.y}});
    r.drag({{Finger::Hold, c.x, c.y}});
    const auto o = r.drag({{Finger::Up, c.x + 40, c.y}});
    // Result 6 is a tap. A touch on an edge or in a gap gives cell -1 and result 0, for example y
    // = 190, the lower edge of row 0. Point (400, 260) is in column 2 of row 1, so cell 3 + 2 = 5.
    EXPECT_EQ(o.result, c.cell == -1 ? 0 : 6) << c.x << "," << c.y;
    EXPECT_EQ(o.cell, c.cell) << c.x << "," << c.y;
    EXPECT_EQ(o.ofx, c.x - 100) << "where the finger was last inside";
    EXPECT_EQ(r.drag({}).result, 0) << "reported once";
  }
}

TEST(DragArea, ReleaseOrLeavingEndsTheDragWithTheWholeMove) {
  for (bool leave : {false, true}) {
    DragRig r;
    r.drag({{Finger::Down, 300, 300}});
    EXPECT_EQ(r.drag({{Finger::Hold, 330, 290}}).result, 1);
    const auto o1 = r.drag({{Finger::Hold, 350, 280}});
    EXPECT_EQ(o1.result, 1);
    EXPECT_EQ(o1.mx, 50);
    EXPECT_EQ(o1.my, -20);
    // The area ends at x = 500, so 700 is outside. The move still reported is the one from the
    // last position inside, 350 - 300 = 50, and not 400.
    const auto o2 = leave ? r.drag({{Finger::Hold, 700, 280}}) : r.drag({{Finger::Up, 350, 280}});
    EXPECT_EQ(o2.result, 0);
    EXPECT_EQ(o2.mx, 50);
    EXPECT_EQ(o2.my, -20);
    const auto o3 = r.drag(leave ? std::vector<Finger>{{Finger::Hold, 350, 280}} : std::vector<Finger>{});
    EXPECT_EQ(o3.result, 0) << "a finger coming back does not take it up again";
    EXPECT_EQ(o3.mx, 0);
  }
}

TEST(DragArea, OtherFingersAndDirectionKeys) {
  DragRig r;
  // A finger that went down outside the area never drags it.
  r.drag({{Finger::Down, 50, 50}});
  EXPECT_EQ(r.drag({{Finger::Hold, 300, 300}}).result, 0);
  // Only a finger that goes down inside the area can start a drag, so sliding in from (50, 50)
  // leaves the start at -1.
  EXPECT_EQ(r.gs().drag_start_x[0], -1);
  // The second finger drives while the first is elsewhere; the first is ignored.
  r.drag({{Finger::Hold, 300, 300}, {Finger::Down, 200, 200, 1}});
  // drag_idx holds the index of the driving finger, and moves are measured from where that finger
  // went down: 260 - 200 = 60.
  EXPECT_EQ(r.gs().drag_idx[0], 1);
  EXPECT_EQ(r.drag({{Finger::Hold, 300, 300}, {Finger::Hold, 260, 200, 1}}).mx, 60);
  // A direction key cancels at once.
  r.app().joy = 0x8;
  // Result 7 is the cancel. It clears both finger and start, so after the key is let go the held
  // finger cannot resume; that would need a new touch going down.
  EXPECT_EQ(r.drag({{Finger::Hold, 300, 300}, {Finger::Hold, 280, 200, 1}}).result, 7);
  EXPECT_EQ(r.gs().drag_idx[0], -1);
  EXPECT_EQ(r.gs().drag_start_x[0], -1);
  r.app().joy = 0;
  EXPECT_EQ(r.drag({{Finger::Hold, 300, 300}, {Finger::Hold, 280, 200, 1}}).result, 0)
      << "the finger stays, but it went down long ago";
}

TEST(DragArea, FlicksOnlyWhenAsked) {
  struct Case {
    int dx, dy, held;
    int flick_on;
    int want;
  };
  // Results 2, 3, 4 and 5 are flicks right, up, left and down, with y growing downwards. The
  // longer axis decides: (30, -25) is a flick to the right. (15, 15) is about 21 units long,
  // enough for a drag but not for a flick, and its release gives 1.
  const Case cases[] = {
      {40, 0, 1, 1, 2}, {-40, 0, 1, 1, 4},  {0, -40, 1, 1, 3},
      {0, 40, 1, 1, 5}, {30, -25, 1, 1, 2}, {15, 15, 1, 1, 1},  // a drag too short for a flick
      {40, 0, 9, 1, 0},                                         // too slow: a plain release
      {40, 0, 1, 0, 0},                                         // screens ask for none
  };
  for (const Case& c : cases) {
    DragRig r;
    r.drag({{Finger::Down, 300, 250}});
    for (int i = 0; i < c.held; ++i) r.drag({{Finger::Hold, 300 + c.dx, 250 + c.dy}});
    r.touches({{Finger::Up, 300 + c.dx, 250 + c.dy}});
    int mx = 0, my = 0, cell = 0, ox = 0, oy = 0;
    EXPECT_EQ(game::drag_ctrl(r.gs(), 0, mx, my, cell, ox, oy, c.flick_on), c.want) << c.dx << "," << c.dy;
    // The whole move comes back with the release whatever the result is, flick or not.
    EXPECT_EQ(mx, c.dx);
    EXPECT_EQ(my, c.dy);
  }
}

TEST(DragArea, ReanchoringFollowsTheDrivingFinger) {
  DragRig r;
  game::drag_ctrl_start_pos_set(r.gs(), 0);
  EXPECT_EQ(r.gs().drag_start_x[0], -1) << "no drag under way";
  r.drag({{Finger::Down, 300, 300}});
  r.drag({{Finger::Hold, 340, 300}});
  game::drag_ctrl_start_pos_set(r.gs(), 0);
  EXPECT_EQ(r.gs().drag_start_x[0], 340);
  // The new start is the finger's position, 340, so the next move is 350 - 340. It is reported
  // although it is under 15 units, because that limit applies to starting a drag and not to one
  // under way.
  EXPECT_EQ(r.drag({{Finger::Hold, 350, 300}}).mx, 10);
}

// A list on area 0: registered every step, one scroll step, the snap
// offset after it.
struct ListRig : DragRig {
  int start = 0, sel = 0;
  // The order matters: the area has to be registered between reset and clr, or clr would drop it
  // and the list would sit through the five-call wait again. start and sel are written back by the
  // control call.
  int step(const std::vector<Finger>& fs) {
    game::drag_area_reset(gs());
    touches(fs);
    area();
    const int res = game::drag_button_ctrl(gs(), 0, start, sel, 0);
    game::drag_area_clr(gs());
    return res;
  }
  int hosei() const {
    const auto& g = *host.gs;
    return g.drag_btn_mode[0] == 1 ? g.drag_btn_hoseiy[0] : g.drag_btn_hoseix[0];
  }
  // Drags by (dx, dy) in one move, then releases; the snap offsets of the
  // release step and the steps after it until the list rests.
  std::vector<int> fling(int dx, int dy) {
    // The finger starts near the side it moves away from, so that even the longest move stays
    // inside the area. Leaving it would end the drag before the release. With dx = -270 it goes
    // from 480 to 210.
    const int x = dx > 0 ? 120 : dx < 0 ? 480 : 300, y = dy > 0 ? 120 : dy < 0 ? 380 : 250;
    step({{Finger::Down, x, y}});
    step({{Finger::Hold, x + dx, y + dy}});
    std::vector<int> snaps;
    step({{Finger::Up, x + dx, y + dy}});
    snaps.push_back(hosei());
    for (int i = 0; i < 20 && hosei() != 0; ++i) {
      step({});
      snaps.push_back(hosei());
    }
    return snaps;
  }
};

TEST(DragList, VerticalReleaseSnapsToWholeRows) {
  struct Case {
    int dy;
    int idx;
    std::vector<int> snaps;
  };
  // Rows are 60 high and the list starts at item 10. -100 is nearest to two rows, so item 12 with
  // 120 - 100 = 20 left to run; -80 is nearest to one row and 20 past it, hence -20. A remainder
  // below 10 is dropped with the step that reaches it, so -19 goes straight to 0.
  const Case cases[] = {
      {-100, 12, {20, 10, 0}}, {-80, 11, {-20, -10, 0}},
      {-60, 11, {0}},          {-29, 10, {-29, -19, 0}},
      {-31, 11, {29, 19, 0}},  {100, 8, {-20, -10, 0}},
      {80, 9, {20, 10, 0}},    {60, 9, {0}},  // lands on the row shown while dragging
  };
  for (const Case& c : cases) {
    ListRig r;
    game::drag_button_init(r.gs(), 0, 1, 200, 60, 50, 5, 1, 10);
    r.sel = 12;
    EXPECT_EQ(r.fling(0, c.dy), c.snaps) << c.dy;
    EXPECT_EQ(r.gs().drag_btn_idx[0], c.idx) << c.dy;
    EXPECT_EQ(r.start, c.idx) << c.dy;
  }
}

TEST(DragList, HorizontalReleaseSnapsToWholeColumns) {
  struct Case {
    int dx;
    int idx;
    std::vector<int> snaps;
  };
  // Columns are 100 wide. Exactly half a column does not round up: -250 moves two columns to item
  // 12 and runs back from -50, while -270 moves three and has 30 left.
  const Case cases[] = {
      {180, 8, {-20, -10, 0}},
      {120, 9, {20, 10, 0}},
      {100, 9, {0}},  // lands on the cell shown while dragging
      {200, 8, {0}},
      {-250, 12, {-50, -40, -30, -20, -10, 0}},
      {-270, 13, {30, 20, 10, 0}},
  };
  for (const Case& c : cases) {
    ListRig r;
    game::drag_button_init(r.gs(), 0, 0, 100, 80, 30, 4, 1, 10);
    EXPECT_EQ(r.fling(c.dx, 0), c.snaps) << c.dx;
    EXPECT_EQ(r.gs().drag_btn_idx[0], c.idx) << c.dx;
  }
}

TEST(DragList, WhileDraggingTheListShowsTheFingersCell) {
  ListRig r;
  game::drag_button_init(r.gs(), 0, 0, 100, 80, 30, 4, 1, 10);
  r.step({{Finger::Down, 300, 250}});
  struct Case {
    int dx;
    int first;  // first item drawn
    int ofs;    // its offset, -100 .. 0
  };
  // The list starts at 10 x 100 = 1000 units. Dragging by 30 puts the left edge at 970, which is
  // item 9 drawn at -70; by -130 it is at 1130, item 11 at -30. Each dx is the total from the
  // touch-down, not from the case before.
  for (const Case c : {Case{30, 9, -70}, Case{130, 8, -70}, Case{-30, 10, -30}, Case{-130, 11, -30}}) {
    EXPECT_EQ(r.step({{Finger::Hold, 300 + c.dx, 250}}), -1);
    int x = 0, y = 0, first = -1;
    EXPECT_EQ(game::drag_button_draw_ctrl(r.gs(), 0, x, y, first), 1) << c.dx;
    EXPECT_EQ(first, c.first) << c.dx;
    EXPECT_EQ(x, c.ofs) << c.dx;
    EXPECT_EQ(y, 0) << "a horizontal list moves along x only";
    EXPECT_EQ(r.gs().drag_btn_idx[0], 10) << "nothing committed while dragging";
  }
}

TEST(DragList, EndsStopTheListAndKeepTheSelectionInView) {
  ListRig r;
  // 23 items, 3 a row, 4 rows shown: the last full page starts at 12.
  game::drag_button_init(r.gs(), 0, 1, 100, 60, 23, 4, 3, 0);
  r.sel = 4;
  r.step({{Finger::Down, 300, 380}});
  // 250 units up are just over four rows of 60, so the list stops at row 4, item 12. Selection 4
  // is in column 1, which gives 12 + 1 = 13.
  r.step({{Finger::Hold, 300, 130}});
  EXPECT_EQ(r.gs().drag_btn_idx[0], 12);
  EXPECT_EQ(r.sel, 13) << "same column in the first visible row";
  r.step({{Finger::Hold, 300, 110}});
  EXPECT_EQ(r.gs().drag_btn_add_posy[0], 0) << "moving past the end is absorbed";
  EXPECT_EQ(r.gs().drag_btn_idx[0], 12);
  r.step({{Finger::Up, 300, 110}});
  r.step({});
  EXPECT_EQ(r.gs().drag_btn_idx[0], 12);
  EXPECT_EQ(r.start, 12);

  // Back to the top, a selection beyond the page moves up by whole rows.
  r.sel = 22;
  r.step({{Finger::Down, 300, 110}});
  // 280 units down are more than the four rows available, so the list stops at 0. Rows 0 to 3 are
  // then visible, and 22 - 4 x 3 = 10 keeps its column.
  r.step({{Finger::Hold, 300, 390}});
  EXPECT_EQ(r.gs().drag_btn_idx[0], 0);
  EXPECT_EQ(r.sel, 10) << "22 moved up four rows into the last visible row";
}

TEST(DragList, ShortListsIgnoreDragsButTakeTaps) {
  ListRig r;
  game::drag_button_init(r.gs(), 0, 1, 100, 60, 5, 6, 1, 0);
  r.step({{Finger::Down, 300, 300}});
  EXPECT_EQ(r.step({{Finger::Hold, 300, 200}}), -1);
  r.step({{Finger::Up, 300, 200}});
  EXPECT_EQ(r.gs().drag_btn_idx[0], 0);
  EXPECT_EQ(r.gs().drag_btn_add_posy[0], 0);
  // A tap on cell 1 is item 1; with four items, cell 4 is empty.
  r.step({{Finger::Down, 300, 150}});
  // The tapped cell is added to the first item shown, here 0. Cells come from the area's own grid
  // of three a row, so y = 240 below is cell 3 + 1 = 4, beyond the last of items 0 to 3.
  EXPECT_EQ(r.step({{Finger::Up, 300, 150}}), 1);
  game::drag_button_init(r.gs(), 0, 1, 100, 60, 4, 6, 1, 0);
  r.step({{Finger::Down, 300, 240}});
  EXPECT_EQ(r.step({{Finger::Up, 300, 240}}), -1);
}

TEST(DragList, DirectionKeysLeaveASnapRunningAndARestingListAlone) {
  ListRig r;
  game::drag_button_init(r.gs(), 0, 1, 200, 60, 50, 5, 1, 10);
  r.step({{Finger::Down, 300, 250}});
  r.step({{Finger::Hold, 300, 150}});
  r.step({{Finger::Up, 300, 150}});
  ASSERT_EQ(r.hosei(), 20);
  r.app().joy = 0x40;
  EXPECT_EQ(r.step({}), -1);
  EXPECT_EQ(r.hosei(), 10);
  r.step({});
  EXPECT_EQ(r.hosei(), 0);
  const int idx = r.gs().drag_btn_idx[0];
  r.sel = 40;
  // The list rests at item 12 with five rows shown, so 40 is far out of view. It is still not
  // pulled back as it would be during a drag.
  EXPECT_EQ(r.step({}), -1);
  EXPECT_EQ(r.gs().drag_btn_idx[0], idx);
  EXPECT_EQ(r.sel, 40) << "at rest under a direction key the selection is the screen's";
  int x = 0, y = 0, first = -1;
  EXPECT_EQ(game::drag_button_draw_ctrl(r.gs(), 0, x, y, first), 0);
  EXPECT_EQ(first, -1);
}

TEST(DragList, UnregisteredAreasAndBadIdsDoNothing) {
  PadRig r;
  auto& gs = r.gs();
  int a = 0, b = 0, c = 0, d = 0, e = 0, s = 3, i = 4;
  for (int id : {0, 1, -1, 2}) {
    EXPECT_EQ(game::drag_ctrl(gs, id, a, b, c, d, e, 0), 0) << id;
    // The cell output is set to -1 even when the call does nothing else, so a caller cannot
    // mistake an old value for a tap. The list outputs s and i must keep their 3 and 4.
    EXPECT_EQ(c, -1);
    EXPECT_EQ(game::drag_button_ctrl(gs, id, s, i, 0), -1) << id;
    EXPECT_EQ(game::drag_button_draw_ctrl(gs, id, a, b, s), 0) << id;
  }
  game::drag_area_set(gs, 5, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0);
  game::drag_button_init(gs, -1, 0, 1, 1, 1, 1, 1, 0);
  EXPECT_EQ(s, 3);
  EXPECT_EQ(i, 4);
}

TEST(DragBar, KnobAndRedPartFollowThePosition) {
  struct Case {
    int now_pos;
    int red_len;
  };
  // 300 tall bar over content 1000 tall, 400 shown: positions 0 .. 600.
  for (const Case c : {Case{0, 26}, Case{600, 266}, Case{300, 145}}) {
    PadRig r;
    auto& gs = r.gs();
    game::req_init(gs);
    game::g2d_req_init(gs, gs.layer_zoom[static_cast<size_t>(gs.cam_layer)]);
    const int before = gs.req_cnt;
    game::draw_item_bar_analog(gs, r.app(), 50, 100, 300, 1000, 400, c.now_pos);
    int red = -1;
    // Only requests added since before are searched, so red ones queued during the set-up cannot
    // be picked. If several match, the last one is used.
    for (int k = before; k < gs.req_cnt; ++k) {
      const auto& col = gs.req_col[static_cast<size_t>(k)][0];
      if (col.r == 1 && col.g == 0 && col.b == 0) red = k;
    }
    ASSERT_NE(red, -1) << c.now_pos;
    const test::Box bar = test::request_box(gs, red);
    EXPECT_FLOAT_EQ(bar.t, 104) << c.now_pos;
    // The top stays at 104 and only the length grows with the position. Halfway gives 145, one
    // less than the midpoint of 26 and 266.
    EXPECT_FLOAT_EQ(bar.h(), static_cast<float>(c.red_len)) << c.now_pos;
    const auto& key = gs.sys_button_key[game::KEY_DIR_ANA_ALL3];
    EXPECT_EQ(key[0], 33);
    EXPECT_EQ(key[1], 55);
    EXPECT_EQ(key[2], 60);
    EXPECT_EQ(key[3], 390);
  }
  // Content that fits: the whole bar red, no knob key.
  PadRig r;
  auto& gs = r.gs();
  // Content exactly as tall as the part shown already counts as fitting, since the range of
  // positions is then 0.
  game::draw_item_bar_analog(gs, r.app(), 50, 100, 300, 400, 400, 0);
  EXPECT_EQ(gs.sys_button_key[game::KEY_DIR_ANA_ALL3][0], -1);
}

TEST(DragPointer, LastMoveCheckIsHalfOpen) {
  PadRig r;
  auto& gs = r.gs();
  // A negative old_mv_x marks a pointer as up, even though its x2 and y2 still hold a position,
  // here (200, 50). The tested position is the x2, y2 pair.
  gs.old_mv_x = {100, -1, 300};
  gs.old_mv_x2 = {100, 200, 300};
  gs.old_mv_y2 = {50, 50, 80};
  struct Case {
    int sx, sy, ex, ey, want;
  };
  // The start edges belong to the box and the end edges do not: pointer 0 at x = 100 is inside 100
  // .. 101 but outside 90 .. 100.
  const Case cases[] = {
      {100, 50, 101, 51, 1}, {90, 40, 100, 60, 0},
      {101, 0, 300, 100, 0}, {150, 0, 250, 100, 0},  // pointer 1 is up
      {300, 80, 310, 90, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::last_move_chk(gs, c.sx, c.sy, c.ex, c.ey), c.want) << c.sx << "," << c.sy;
  }
}

TEST(DragFlick, OlderDetectorReportsQuickReleases) {
  struct Case {
    int dx, dy, steps;
    int want;
  };
  // The directions are numbered 0 right, 1 up, 2 left, 3 down, unlike the results of drag_ctrl. A
  // move of (15, 10) is too short, and 12 held steps are too slow.
  const Case cases[] = {
      {40, 0, 3, 0}, {-40, 0, 3, 2}, {0, -40, 3, 1}, {0, 40, 3, 3}, {15, 10, 3, -1}, {40, 0, 12, -1},
  };
  for (const Case& c : cases) {
    DragRig r;
    auto& gs = r.gs();
    gs.flick_start_x.fill(-1);
    gs.flick_end_flg = 0;
    r.touches({{Finger::Down, 300, 300}});
    EXPECT_EQ(game::flick_chk(gs, 51, 0, 0, 960, 640, 200, 200, 200, 200), -1);
    for (int s = 0; s < c.steps; ++s) {
      r.touches({{Finger::Hold, 300, 300}});
      game::flick_chk(gs, 51, 0, 0, 960, 640, 200, 200, 200, 200);
    }
    // The finger was held still until now, so the whole distance comes from the release position,
    // which this detector does count.
    r.touches({{Finger::Up, 300 + c.dx, 300 + c.dy}});
    EXPECT_EQ(game::flick_chk(gs, 51, 0, 0, 960, 640, 200, 200, 200, 200), c.want) << c.dx << "," << c.dy;
    EXPECT_EQ(gs.flick_end_flg, c.want == -1 ? 0 : 1);
  }
  PadRig r;
  EXPECT_EQ(game::flick_chk(r.gs(), 49, 0, 0, 960, 640, 0, 0, 960, 640), -1);
  EXPECT_EQ(game::flick_chk(r.gs(), 54, 0, 0, 960, 640, 0, 0, 960, 640), -1);
}

}  // namespace
