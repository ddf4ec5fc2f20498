// The stack of menu screens: pushes and pops at its limits, which level
// runs, and closing every screen through its return handler, also when a
// screen will not close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "support/headless_game.h"
#include "ui/menu.h"

namespace {

using game::GameLib;
using game::gameSystem;

// What the fake screens were asked to do, in order.
std::vector<std::string> g_calls;

// The fake handlers are free functions with no state of their own, so the order of their calls is
// kept in the shared g_calls.
void log(GameLib&, const char* what) {
  g_calls.emplace_back(what);
}

void a_ctrl(gameSystem&, GameLib& app) {
  log(app, "a ctrl");
}
void a_draw(gameSystem&, GameLib& app) {
  log(app, "a draw");
}
// A return handler takes its own screen off. The control and draw handlers leave the stack as it
// is.
void a_ret(gameSystem& gs, GameLib& app) {
  log(app, "a ret");
  game::kill_menu(gs);
}
void b_ctrl(gameSystem&, GameLib& app) {
  log(app, "b ctrl");
}
void b_draw(gameSystem&, GameLib& app) {
  log(app, "b draw");
}
void b_ret(gameSystem& gs, GameLib& app) {
  log(app, "b ret");
  game::kill_menu(gs);
}
// Steps back inside itself on the first call, closes on the second.
void two_step_ret(gameSystem& gs, GameLib& app) {
  log(app, "two-step ret");
  // selSys counts the calls and has to start at 0: the first call makes it 1, the second makes it
  // 2 and pops. Started at 2 or more it would go past the test for equality.
  if (++app.selSys == 2) game::kill_menu(gs);
}
// Never closes.
void stuck_ret(gameSystem&, GameLib& app) {
  log(app, "stuck ret");
}

// g_calls outlives a test, so the fixture clears it along with the stack.
struct Stack : ::testing::Test {
  Stack() {
    g_calls.clear();
    game::menu_init(gs());
  }
  gameSystem& gs() { return g.gs(); }
  GameLib& app() { return g.app(); }
  void push_a() { game::add_menu(gs(), a_ctrl, a_draw, a_ret); }
  void push_b() { game::add_menu(gs(), b_ctrl, b_draw, b_ret); }
  test::HeadlessGame g;
};

TEST_F(Stack, PushesStopAtTenLevelsAndAtATakenLevelAndPopsStopAtEmpty) {
  for (int i = 0; i < 10; ++i) push_a();
  ASSERT_EQ(gs().delegate_idx, 10);
  // A copy, taken before the eleventh push, so that a partly written level would show as a
  // difference.
  const auto levels = gs().menu_func_tbl;
  push_b();
  EXPECT_EQ(gs().delegate_idx, 10);
  EXPECT_EQ(gs().menu_func_tbl, levels) << "a full stack is left as it was";
  game::menu_exec(gs(), app(), game::kMenuCtrl);
  EXPECT_EQ(g_calls, std::vector<std::string>{"a ctrl"});

  // A level whose control slot is still set takes no other screen.
  game::menu_init(gs());
  // delegate_idx stays 0 here, so the push is refused because of the slot alone. The return slot
  // is still null afterwards, which shows that the level was not partly filled.
  gs().menu_func_tbl[0][game::kMenuCtrl] = b_ctrl;
  push_a();
  EXPECT_EQ(gs().delegate_idx, 0);
  EXPECT_EQ(gs().menu_func_tbl[0][game::kMenuRet], nullptr);

  game::menu_init(gs());
  game::kill_menu(gs());
  EXPECT_EQ(gs().delegate_idx, 0);
  // Drops the "a ctrl" logged by the full stack above.
  g_calls.clear();
  for (int slot = 0; slot < 3; ++slot) game::menu_exec(gs(), app(), slot);
  EXPECT_TRUE(g_calls.empty()) << "an empty stack runs nothing";
}

TEST_F(Stack, OnlyTheTopScreenRunsAndAPopLeavesItsReturnHandlerUncalled) {
  push_a();
  push_b();
  // Slots 0, 1 and 2 are control, draw and return. Return has to come last: b_ret pops b, and a
  // later slot would then run a's handler.
  for (int slot = 0; slot < 3; ++slot) game::menu_exec(gs(), app(), slot);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b ctrl", "b draw", "b ret"}));
  EXPECT_EQ(gs().delegate_idx, 1) << "b's return handler popped it";
  g_calls.clear();
  game::kill_menu(gs());
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(gs().delegate_idx, 0);
  // The slots have to be emptied as well as the index lowered, since a level with its control slot
  // set refuses the next push.
  EXPECT_EQ(gs().menu_func_tbl[0], game::MenuLevel{});
  push_b();
  EXPECT_EQ(gs().delegate_idx, 1) << "the popped level takes a screen again";
}

TEST_F(Stack, ClosingEveryScreenCallsTheReturnHandlersFromTheTopDown) {
  struct Case {
    const char* what;
    int screens;  // 0, b on a, or a two-step screen on a
    bool two_step;
    std::vector<std::string> calls;
  } cases[] = {
      {"no screen open", 0, false, {}},
      {"two screens", 2, false, {"b ret", "a ret"}},
      {"a screen that steps back once first", 2, true, {"two-step ret", "two-step ret", "a ret"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    g_calls.clear();
    game::menu_init(gs());
    // two_step_ret counts its calls in selSys, so the count has to start over for every case.
    app().selSys = 0;
    if (c.screens > 0) push_a();
    if (c.screens > 1) {
      if (c.two_step) {
        game::add_menu(gs(), b_ctrl, b_draw, two_step_ret);
      } else {
        push_b();
      }
    }
    // Two bits are set and one is expected to go: 0x30 without 0x10 leaves 0x20. The soft keys and
    // the map flag also start away from their expected values, so the case with no screen open
    // proves that they are set there too.
    app().mnuFlg = 0x30;
    app().sftKeyChg = game::soft::kReturn;
    app().sftKeyChg2 = game::soft::kMaxUse;
    app().map_rewrite_flg = 0;
    game::kill_menu_ret_all(gs(), app());
    EXPECT_EQ(g_calls, c.calls);
    EXPECT_EQ(gs().delegate_idx, 0);
    EXPECT_EQ(app().mnuFlg, 0x20);
    EXPECT_EQ(app().sftKeyChg, game::soft::kNone);
    EXPECT_EQ(app().sftKeyChg2, game::soft::kNone);
    EXPECT_EQ(app().map_rewrite_flg, 1);
  }
}

TEST_F(Stack, AScreenThatNeverClosesIsTakenOffAndTheOnesBelowStillClose) {
  push_a();
  game::add_menu(gs(), b_ctrl, b_draw, stuck_ret);
  game::kill_menu_ret_all(gs(), app());
  // back() on an empty vector is undefined, so the test stops here if nothing was logged.
  ASSERT_GE(g_calls.size(), 2u);
  EXPECT_EQ(g_calls.back(), "a ret") << "the screen below closed through its own handler";
  // The last entry is "a ret"; the rest came from the stuck screen. 17 entries make 16 calls.
  const auto stuck = static_cast<int>(g_calls.size()) - 1;
  EXPECT_EQ(stuck, 16) << "the stuck screen had a bounded number of calls";
  EXPECT_EQ(gs().delegate_idx, 0);
  // stuck_ret did not pop its level, so the closing loop has to empty it itself.
  EXPECT_EQ(gs().menu_func_tbl[1], game::MenuLevel{});
}

TEST_F(Stack, TheResetEmptiesTheStackWithoutCallingAnyScreen) {
  push_a();
  push_b();
  // Set to a value other than the expected 0, so that the reset is seen to clear it.
  gs().menu_ret_snd_cancel_flg = 1;
  game::menu_init(gs());
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(gs().delegate_idx, 0);
  EXPECT_EQ(gs().menu_ret_snd_cancel_flg, 0);
  for (const auto& l : gs().menu_func_tbl) EXPECT_EQ(l, game::MenuLevel{});
}

}  // namespace
