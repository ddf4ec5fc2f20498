// Game pads, the pad cursor and drag-scrolled lists played through the whole
// game: headless machine, host key and finger events, the frame host's
// frames, and a test screen that registers its buttons while it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/host.h"
#include "host/frame_host.h"
#include "host/input_script.h"
#include "host/runner.h"
#include "input/input.h"
#include "platform/headless/headless.h"

namespace {

using game::GameLib;
using game::gameSystem;
using game::platform::Key;

struct Play {
  Play() {
    game::gsys_start(h);
    frames(40);  // the splash; the game step runs from the 35th frame on
    // The game-phase switch sets the pad tables up at the title; until it
    // is in, the test does.
    game::icade_joy_data_work_set(gs());
  }
  gameSystem& gs() { return *h.gs; }
  GameLib& app() { return h.gs->app(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game::platform::HostEvents ev;
      hp.system.pump(ev);
      game::engine_frame(h, ev);
    }
  }
  // One frame with a host key event.
  void key(Key k, bool down) {
    hp.input.key_event(k, down);
    frames(1);
  }
  void press(Key k) {
    key(k, true);
    key(k, false);
  }
  // Fingers in logical units; the display is 960 x 640 with y from the bottom.
  void finger(int ev, float x, float y) {
    const float py = 640 - y;
    if (ev == 0) hp.input.finger_down(0, x, py);
    if (ev == 1) hp.input.finger_move(0, x, py);
    if (ev == 2) hp.input.finger_up(0, x, py);
    frames(1);
  }

  game::platform::HeadlessPlatform hp;
  game::Host h{hp.platform()};
};

// What the screen saw in each step it drew.
struct Seen {
  int64_t joy, trg;
  int csr_x, csr_y, sel;
};

// Two rows of cursor buttons: 0, 1, 2 at y 200 and 10, 11 at y 400, with
// the page-over tag for right wraps.
void two_rows(gameSystem& gs, std::vector<Seen>& seen) {
  const GameLib& app = gs.app();
  seen.push_back({app.joy, app.joyTrg, gs.check_dim_key_csr_x, gs.check_dim_key_csr_y, app.selNum});
  for (int i = 0; i < 3; ++i) {
    game::sys_key_req_num_tag(gs, i, game::TAG_CSR);
    game::sys_key_req(gs, game::KEY_DIR_0 + i, 200 + 200 * i, 200, 120, 60, 0, 0);
  }
  for (int i = 0; i < 2; ++i) {
    game::sys_key_req_num_tag(gs, 10 + i, game::TAG_CSR);
    game::sys_key_req(gs, game::KEY_DIR_0 + 3 + i, 200 + 200 * i, 400, 120, 60, 0, 0);
  }
  game::sys_key_req_num_tag(gs, -1, game::TAG_PAGE_RIGHT);
  game::sys_key_req(gs, game::KEY_DIR_SC_UP, 900, 20, 40, 40, 0, 0);
}

TEST(PadPlay, CursorMovesByRowsAndColumnsWithWrapAndPageOver) {
  Play p;
  std::vector<Seen> seen;
  p.gs().test_screen = [&](gameSystem& gs, GameLib&) { two_rows(gs, seen); };
  p.frames(2);
  auto& gs = p.gs();
  struct Move {
    Key key;
    int x, y, sel;
    int64_t trg;  // keys the move triggered
  };
  const Move moves[] = {
      {Key::Right, 1, 0, 1, 0},                                 // right is blocked by the page-over tag
      {Key::Right, 2, 0, 2, 0},   {Key::Right, 0, 0, 0, 0x40},  // the wrap pages over
      {Key::Down, 0, 1, 10, 0x8}, {Key::Right, 1, 1, 11, 0},   {Key::Up, 1, 0, 1, 0x1},
      {Key::Right, 2, 0, 2, 0},   {Key::Down, 1, 1, 11, 0x8},  // down onto the shorter row
      {Key::Down, 1, 0, 1, 0x8},                               // down from the last row wraps to the first
      {Key::Left, 0, 0, 0, 0x80}, {Key::Left, 2, 0, 2, 0x80},  // a left wrap without its tag is no page-over
  };
  for (const Move& m : moves) {
    seen.clear();
    p.press(m.key);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(gs.check_dim_key_csr_x, m.x);
    EXPECT_EQ(gs.check_dim_key_csr_y, m.y);
    EXPECT_EQ(gs.app().selNum, m.sel);
    EXPECT_EQ(seen.front().trg & 0xC9, m.trg);
  }
  EXPECT_EQ(gs.app().sys_save[31], 1) << "the pad is in use";

  // The decide button (pad button 1) presses the button under the cursor.
  seen.clear();
  p.press(Key::Joy0);
  EXPECT_EQ(seen.front().trg & (int64_t{1} << (game::KEY_DIR_0 + 2)), int64_t{1} << (game::KEY_DIR_0 + 2));
  EXPECT_EQ(seen.front().sel, 2);
}

TEST(PadPlay, HeldDirectionRepeatsFromAScript) {
  Play p;
  std::vector<Seen> seen;
  p.gs().test_screen = [&](gameSystem& gs, GameLib&) { two_rows(gs, seen); };
  p.frames(2);
  const int64_t start = p.h.gsys.steps_run;
  game::InputScript script;
  std::string why;
  ASSERT_TRUE(script.parse(
      std::to_string(start) + " key right down\n" + std::to_string(start + 30) + " key right up\n", why))
      << why;
  seen.clear();
  std::vector<int> xs{p.gs().check_dim_key_csr_x};
  game::RunOptions ro;
  ro.steps = start + 40;
  ro.script = &script;
  ro.input = &p.hp.input;
  game::run_game(p.h, ro);
  for (const Seen& s : seen) xs.push_back(s.csr_x);
  // Moves at once, 12 steps later, then every 8 until the key goes up.
  std::vector<int> changes;
  for (size_t i = 1; i < xs.size(); ++i) {
    if (xs[i] != xs[i - 1]) changes.push_back(static_cast<int>(i));
  }
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[1] - changes[0], 12);
  EXPECT_EQ(changes[2] - changes[1], 8);
  EXPECT_EQ(changes.size(), 4u) << "moves at 0, 12, 20 and 28 of the 30 held steps";
}

TEST(PadPlay, IcadeLetterPairsPressAndRelease) {
  Play p;
  std::vector<Seen> seen;
  p.gs().test_screen = [&](gameSystem& gs, GameLib&) { two_rows(gs, seen); };
  p.frames(2);
  struct Pair {
    Key press, release;
    int64_t dir;
  };
  for (const Pair& k : {Pair{Key::W, Key::E, 0x1}, Pair{Key::X, Key::Z, 0x8}, Pair{Key::A, Key::Q, 0x80}}) {
    seen.clear();
    p.press(k.press);  // the letter goes down and up again: only its down counts
    p.frames(3);
    ASSERT_GE(seen.size(), 4u);
    for (const Seen& s : seen) EXPECT_EQ(s.joy & 0xC9, k.dir) << "held until its release letter";
    seen.clear();
    p.press(k.release);
    p.frames(1);
    for (const Seen& s : seen) EXPECT_EQ(s.joy & 0xC9, 0);
  }
}

TEST(PadPlay, HeldPadButtonsGiveTheAssignedActionMasks) {
  struct Case {
    Key key;
    int byte;    // the action's system record byte
    int choice;  // the mask the screen asks for, -1 none
    int64_t mask;
  };
  const Case cases[] = {
      {Key::Joy0, 102, -1, 0x400},                  // decide
      {Key::Joy1, 105, 1, int64_t{1} << 19},        // action 3, its second mask
      {Key::Joy1, 105, 0, 0x200},                   // ... its first
      {Key::Joy1, 105, -1, 0},                      // no choice this step: nothing
      {Key::Joy2, 106, 0, int64_t{1} << 14},        // action 4
      {Key::RightShift, 107, 1, int64_t{1} << 20},  // action 5
      {Key::LeftShift, 108, 0, int64_t{1} << 13},   // action 6
  };
  for (const Case& c : cases) {
    Play p;
    std::vector<int64_t> joy;
    p.gs().test_screen = [&](gameSystem& gs, GameLib& app) {
      joy.push_back(app.joy);
      if (c.choice >= 0) game::icase_joy_act_req(gs, c.byte, c.choice);
    };
    p.frames(2);
    p.key(c.key, true);
    joy.clear();
    p.frames(5);
    for (int64_t j : joy) EXPECT_EQ(j & ~int64_t{0xC9}, c.mask) << c.byte << " " << c.choice;
    p.key(c.key, false);
    joy.clear();
    p.frames(2);
    for (int64_t j : joy) EXPECT_EQ(j, 0) << c.byte << " released";

    // The player gives the action to another button: the key follows it.
    if (c.byte != 105) continue;
    p.app().sys_save[105] = 4;
    p.app().sys_save[104] = 8;
    game::icade_joy_data_work_set(p.gs());
    p.key(Key::Y, true);  // the iCade letter of button 4
    joy.clear();
    p.frames(3);
    for (int64_t j : joy) EXPECT_EQ(j & ~int64_t{0xC9}, c.mask) << "button 4 now";
  }
}

TEST(PadPlay, DragListSnapsByWholeCells) {
  struct Case {
    int dy;  // finger move up (negative) or down
    int idx;
    std::vector<int> offsets;  // snap offsets from the release on
  };
  const Case cases[] = {
      {-100, 12, {20, 10, 0}},
      {-80, 11, {-20, -10, 0}},
      {100, 8, {-20, -10, 0}},
  };
  for (const Case& c : cases) {
    Play p;
    std::vector<int> hosei;
    bool init = false;
    p.gs().test_screen = [&](gameSystem& gs, GameLib& app) {
      if (!init) {
        game::drag_button_init(gs, 0, 1, 400, 60, 50, 5, 1, 10);
        app.itemIdxSta = 10;
        app.itemIdx = 12;
        init = true;
      }
      game::drag_area_set(gs, 0, 200, 100, 400, 300, 0, 0, 5, 1, 400, 60, 0, 60);
      game::drag_button_ctrl(gs, 0, app.itemIdxSta, app.itemIdx, 0);
      hosei.push_back(gs.drag_btn_hoseiy[0]);
    };
    p.frames(8);  // past the area's start-up wait
    const float y0 = c.dy < 0 ? 350.0f : 150.0f;
    p.finger(0, 400, y0);
    p.finger(1, 400, y0 + static_cast<float>(c.dy) / 2);
    p.finger(1, 400, y0 + static_cast<float>(c.dy));
    p.frames(1);
    hosei.clear();
    p.finger(2, 400, y0 + static_cast<float>(c.dy));
    p.frames(4);
    ASSERT_GE(hosei.size(), c.offsets.size());
    EXPECT_EQ(std::vector<int>(hosei.begin(), hosei.begin() + static_cast<long>(c.offsets.size())), c.offsets)
        << c.dy;
    EXPECT_EQ(p.gs().drag_btn_idx[0], c.idx) << c.dy;
    EXPECT_EQ(p.app().itemIdxSta, c.idx) << c.dy;
  }
}

TEST(PadPlay, ATapOnAListCellReturnsIt) {
  Play p;
  std::vector<int> taps;
  bool init = false;
  p.gs().test_screen = [&](gameSystem& gs, GameLib& app) {
    if (!init) game::drag_button_init(gs, 0, 1, 400, 60, 50, 5, 1, 0);
    init = true;
    game::drag_area_set(gs, 0, 200, 100, 400, 300, 0, 0, 5, 1, 400, 60, 0, 60);
    taps.push_back(game::drag_button_ctrl(gs, 0, app.itemIdxSta, app.itemIdx, 0));
  };
  p.frames(8);
  p.finger(0, 400, 230);  // cell 2: y 220 .. 280
  p.frames(1);
  taps.clear();
  p.finger(2, 400, 230);
  p.frames(1);
  EXPECT_EQ(std::count(taps.begin(), taps.end(), 2), 1);
}

}  // namespace
