// The target window over the party: which member rows are marked and can
// be tapped, the used-up result, the skill's MP cost and the gift
// reaction's gauge and continue arrow.
#include "ui/layers/target_windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "ui/panel_rig.h"

namespace {

using test::PatternRig;
using test::Sprite;

constexpr int kCursorTile = 275, kPlainInset = 274, kArrow = 249, kMpLabel = 222;
constexpr int kAffectionFrame = 385, kAffectionFill = 384;
constexpr int kRowTop = 88, kRowStep = 93;

// Three members and an item on its way to one of them.
struct Window : test::PanelRig {
  // mnuFlg says what the window is choosing for: bit 0x80 for an item here, while tests below
  // replace it with 0x2000 for a skill or 0x8000000 for the gift reaction. item_use_mode 1 aims at
  // one member, the one in party slot selUse.
  Window() : PanelRig({0, 1, 4}) {
    auto& a = app();
    a.player_max = 3;
    a.mnuFlg = 0x30 | 0x80;
    a.item_use_mode = 1;
    a.use_item_num = 1;
    a.selUse = 1;
    a.sys_key_req_hosei_flg = 0;
  }
  // The button table is set up anew before each draw, so that a button left from an earlier draw
  // of the same Window cannot pass for one of this draw.
  std::vector<Sprite> draw() {
    fresh();
    game::sys_key_work_init(gs());
    game::cock_target_window_draw(gs(), app());
    return sprites();
  }
  // Gives the registered rectangle as a Sprite, with -1 as its pattern since none applies. An
  // entry whose kX is -1 is not registered and gives nullopt.
  std::optional<Sprite> button(int n) {
    using namespace game::key_col;
    const auto& r = gs().sys_button_key[static_cast<size_t>(game::KEY_DIR_0 + n)];
    if (r[kX] == -1) return std::nullopt;
    return Sprite{-1, static_cast<int>(r[kBaseX]), static_cast<int>(r[kBaseY]), static_cast<int>(r[kBaseW]),
                  static_cast<int>(r[kBaseH])};
  }
  // The rows drawn in the cursor style, by party slot.
  static std::vector<int> cursor_rows(const std::vector<Sprite>& all) {
    std::vector<int> rows;
    for (int i = 0; i < 3; ++i) {
      const int y = kRowTop + kRowStep * i + 2;
      for (const Sprite& s : all)
        if (s.ptn == kCursorTile && s.x == 3 && s.y == y) rows.push_back(i);
    }
    return rows;
  }
  static int count_at(const std::vector<Sprite>& all, int ptn, int x, int y) {
    int n = 0;
    for (const Sprite& s : all) n += s.ptn == ptn && s.x == x && s.y == y;
    return n;
  }
};

TEST(TargetWindow, TheCursorRowOrTheWholePartyIsMarkedInPadCursorMode) {
  struct Case {
    const char* what;
    int mode, pad, dialog, wait;
    // Party slots, not character numbers: slot 2 is character 4 in this party.
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"one member, pad", 1, 1, 0, 0, {1}},        {"one member, touch", 1, 0, 0, 0, {}},
      {"whole party, pad", 2, 1, 0, 0, {0, 1, 2}}, {"whole party, touch", 2, 0, 0, 0, {}},
      {"a message is up", 2, 1, 2, 0, {}},         {"a result is up", 1, 1, 0, 20, {}},
  };
  for (const Case& c : cases) {
    Window w;
    auto& a = w.app();
    a.item_use_mode = static_cast<int8_t>(c.mode);
    a.sys_save[game::sys_byte::kPadCursor] = static_cast<int8_t>(c.pad);
    a.dialogFlg = c.dialog;
    a.use_item_wait_cnt = static_cast<int16_t>(c.wait);
    const auto all = w.draw();
    EXPECT_EQ(Window::cursor_rows(all), c.rows) << c.what;
    // A row is drawn in either the cursor style or the plain one. One marked row leaves two plain,
    // a whole marked party leaves none, and the sum stays 3.
    int plain = 0;
    for (int i = 0; i < 3; ++i) plain += Window::count_at(all, kPlainInset, 3, kRowTop + kRowStep * i + 2);
    EXPECT_EQ(plain + static_cast<int>(c.rows.size()), 3) << c.what;
  }
}

TEST(TargetWindow, RowsCanBeTappedOnlyWhileNothingElseIsShown) {
  Window w;
  w.draw();
  for (int i = 0; i < 3; ++i) {
    const auto b = w.button(i);
    ASSERT_TRUE(b) << i;
    EXPECT_EQ(b->x, 1);
    EXPECT_EQ(b->y, kRowTop + kRowStep * i);
    EXPECT_EQ(b->w, 958);
    EXPECT_EQ(b->h, 91);
  }
  EXPECT_FALSE(w.button(3));

  // The full-screen button of a result takes number 1, the same as the second row, so its y of 0
  // and height of 640 are what tell the two apart.
  w.app().use_item_wait_cnt = 20;
  const auto all = w.draw();
  EXPECT_FALSE(w.button(0)) << "no member during a result";
  EXPECT_FALSE(w.button(2));
  const auto whole = w.button(1);
  ASSERT_TRUE(whole) << "the result goes on by a tap anywhere";
  EXPECT_EQ(whole->y, 0);
  EXPECT_EQ(whole->h, 640);
  EXPECT_EQ(PatternRig::of(all, kArrow).size(), 1u);

  w.app().use_item_wait_cnt = 0;
  w.app().dialogFlg = 2;
  w.draw();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.button(i)) << i;
}

TEST(TargetWindow, ASkillShowsItsMpCost) {
  Window w;
  auto& a = w.app();
  a.mnuFlg = 0x30 | 0x2000;
  a.item_use_mode = 5;
  a.show_chr = 1;
  a.have_item_list[0] = 0;  // Heal, 10 MP
  a.itemIdx = 0;
  const auto all = w.draw();
  EXPECT_EQ(Window::count_at(all, kMpLabel, 850, 572), 1);
  EXPECT_EQ(test::PanelRig::number_at(all, 922, 573).value, 10);
}

TEST(TargetWindow, TheGiftGaugeIsClampedAndTheArrowWaitsForTheGaugeToSettle) {
  struct Case {
    const char* what;
    int affection, gain, shown, settled_timer;
    int fill_width;  // 0: empty, -1: not looked at
    bool arrow;
  };
  const Case cases[] = {
      {"over the top", 98, 5, 5, 9999, 40, true},
      {"below nothing", 3, -5, -5, 9999, 0, true},
      {"still rising", 50, 20, 12, 0, -1, false},
      {"risen but not yet settled", 50, 20, 20, 3, -1, false},
  };
  for (const Case& c : cases) {
    Window w;
    auto& a = w.app();
    a.mnuFlg = 0x30 | 0x8000000;
    a.use_item_num = 81;
    a.genFlg = 4;
    a.scr_hensu[game::save_var::kConditionPerChar + 3] = static_cast<int16_t>(c.affection);
    // These general fields hold the gift's figures here: selOpt the whole gain, genCnt the part
    // shown so far, selEqu the settling timer. The arrow needs the gain fully shown and the timer
    // run up: 12 of 20 is too early, and so is 20 of 20 with the timer at 3.
    a.selOpt = c.gain;
    a.genCnt = c.shown;
    a.selEqu = c.settled_timer;
    const auto all = w.draw();
    EXPECT_EQ(Window::count_at(all, kAffectionFrame, 415, 340), 1) << c.what;
    // An empty gauge has no fill quad at all, not one of width 0: 3 less 5 falls below nothing, so
    // none is expected. 98 and 5 go over the top, and the fill stops at 40.
    if (c.fill_width >= 0) {
      EXPECT_EQ(Window::count_at(all, kAffectionFill, 417, 344), c.fill_width == 0 ? 0 : 1) << c.what;
      for (const Sprite& s : PatternRig::of(all, kAffectionFill)) {
        if (s.x == 417 && s.y == 344) {
          EXPECT_EQ(s.w, c.fill_width) << c.what;
        }
      }
    }
    EXPECT_EQ(PatternRig::of(all, kArrow).size(), c.arrow ? 1u : 0u) << c.what;
    EXPECT_EQ(w.button(1).has_value(), c.arrow) << c.what;
    EXPECT_FALSE(w.button(0)) << c.what << ": no member while the gift is answered";
  }
}

}  // namespace
