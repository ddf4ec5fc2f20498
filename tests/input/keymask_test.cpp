// Key masks: press edges and release triggers, key repeat, suppression
// after unshown steps, the back and menu keys, the soft keys and the clears.
#include "input/keymask.h"

#include <gtest/gtest.h>

#include <string>

#include "data/texts/option_texts.h"
#include "input/input_rig.h"
#include "input/vkeys.h"

namespace {

using game::gameSystem;
using input_test::InputRig;

// The five key words compared as one value, so a test that names one bit also proves the other
// words empty. The fields are filled by position in masks() and in the expected values, so their
// order must match both.
struct Masks {
  int64_t joy, now, trg, off, cnt;
  bool operator==(const Masks&) const = default;
};
// Keys are bits, so the words are printed in hex when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Masks& m) {
  return o << std::hex << "{joy " << m.joy << " now " << m.now << " trg " << m.trg << " off " << m.off
           << " cnt " << m.cnt << "}";
}
// Returns a copy, so a value taken before a call can be compared with the state after it.
Masks masks(const game::GameLib& app) {
  return {app.joy, app.joyNowTrg, app.joyTrg, app.joyOffTrg, app.joyCnt};
}

// Puts key 12 on the square from 100 to 200 in both directions: the tests press it at (150, 150)
// and slide off it to (230, 150). It is handed to step(), which asks for the key again in each
// step.
void button_a(gameSystem& gs) {
  game::sys_key_req(gs, 12, 100, 100, 100, 100, 0, 0);
}

// With the lift in step 2 on the key, step 1 gives joy, now and cnt; step 2 gives joy, trg and
// off; step 3 gives nothing. A lift beside the key ends the hold without any trigger, which lets a
// player cancel a press by sliding away.
TEST(KeyMaskTouch, PressShowsAtOnceAndTheLiftOnTheKeyTriggers) {
  // Pressed in step 1; lifted in step `lift` on the key, or beside it after
  // sliding off in the step before.
  const struct {
    int lift;
    bool on_key;
  } cases[] = {{2, true}, {5, true}, {5, false}};
  for (const auto& c : cases) {
    InputRig r;
    // One step runs before the finger goes down, so the key's area is already registered when step
    // 1 reads the touch.
    r.step(button_a);
    std::vector<Masks> seen;
    // Runs one step past the lift to show that the trigger lasts a single step.
    for (int s = 1; s <= c.lift + 1; ++s) {
      if (s == 1) r.input.begin(0, 150, 150);
      // The finger leaves the key one step before the lift. That step still counts as held, since
      // the key is dropped only when the finger goes up.
      if (s == c.lift - 1 && !c.on_key) r.input.move(0, 230, 150);
      if (s == c.lift) r.input.lift(0);
      r.step(button_a);
      seen.push_back(masks(r.app()));
    }
    for (int s = 1; s <= c.lift + 1; ++s) {
      // The step of the lift itself still reports the key as held when the finger is on it, so joy
      // and trg are set together there.
      const bool held = s < c.lift || (s == c.lift && c.on_key);
      const bool trg = s == c.lift && c.on_key;
      // In the order joy, now, trg, off, cnt. The last is expected in step 1 only, because the
      // longest case ends at step 6, before the first repeat in step 13.
      const Masks want{held ? game::_KEY_DIR_0 : 0, s == 1 ? game::_KEY_DIR_0 : 0, trg ? game::_KEY_DIR_0 : 0,
                       trg ? game::_KEY_DIR_0 : 0, s == 1 ? game::_KEY_DIR_0 : 0};
      EXPECT_EQ(seen[static_cast<size_t>(s - 1)], want)
          << "lift " << c.lift << (c.on_key ? " on" : " beside") << ", step " << s;
    }
  }
}

// The second argument becomes the held word and the third the release word, while the former held
// word moves to joyKeyOld. Three different values are used so that a mix-up would show.
TEST(KeyMaskSet, TheOlderSetterMovesTheHeldKeysToTheOldWord) {
  InputRig r;
  auto& a = r.app();
  a.joy = 0x40;
  game::_key_set(a, 0x401, 0x8);
  EXPECT_EQ(a.joyKeyOld, 0x40);
  EXPECT_EQ(a.joy, 0x401);
  EXPECT_EQ(a.joyOffTrg, 0x8);
  const Masks before = masks(a);
  game::key_make(a);
  EXPECT_EQ(masks(a), before) << "the older key step leaves the masks alone";
}

// The steps are counted from the press: 1 + 12 = 13, then 21, 29 and 37; for select 1 + 33 = 34,
// then 37 and 40. When select is held with another key, its timing applies to the whole set.
TEST(KeyMaskRepeat, HeldKeysRepeatAfter12ThenEvery8AndSelectAfter33ThenEvery3) {
  const struct {
    int64_t held;
    std::vector<int> steps;
  } cases[] = {
      {game::_KEY_DIR_0, {1, 13, 21, 29, 37}},
      {game::_KEY_DIR_SELECT, {1, 34, 37, 40}},
      {game::_KEY_DIR_SELECT | game::_KEY_DIR_0, {1, 34, 37, 40}},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& app = r.app();
    std::vector<int> got;
    for (int s = 1; s <= 40; ++s) {
      // The words are written by hand and key_proc is called alone, so only the repeat counter is
      // tested, without touches. The press edge is given in step 1 only, as a real press would.
      app.joy = c.held;
      app.joyNowTrg = s == 1 ? c.held : 0;
      game::key_proc(r.gs(), app);
      if (app.joyCnt == c.held) got.push_back(s);
    }
    EXPECT_EQ(got, c.steps) << std::hex << c.held;
  }
}

// The second key joins in step 6 and restarts the count, so the full set repeats at 6 + 12 = 18.
// The first key's own repeat at 13 is lost, and step 6 does not report the full set.
TEST(KeyMaskRepeat, ANewSetOfKeysStartsItsOwnCount) {
  InputRig r;
  auto& app = r.app();
  std::vector<int> got;
  for (int s = 1; s <= 20; ++s) {
    app.joy = s < 6 ? game::_KEY_DIR_0 : game::_KEY_DIR_0 | 0x40;
    app.joyNowTrg = s == 1 ? game::_KEY_DIR_0 : s == 6 ? 0x40 : 0;
    game::key_proc(r.gs(), app);
    if (app.joyCnt == app.joy) got.push_back(s);
  }
  EXPECT_EQ(got, (std::vector<int>{1, 18}));
}

TEST(KeyMaskSuppression, UnshownStepsAndTwoMoreHaveNoKeys) {
  InputRig r;
  auto& gs = r.gs();
  auto& app = r.app();
  // No step has run yet, so the key is registered by hand before the finger goes down.
  game::sys_key_req(gs, 12, 100, 100, 100, 100, 0, 0);
  r.input.begin(0, 150, 150);
  // Steps 0-2 are not shown; the finger stays on the key throughout.
  std::vector<int64_t> joy;
  for (int s = 0; s < 7; ++s) {
    // A nonzero count marks the step as not shown. Steps 0 to 2 are such steps, 3 and 4 are the
    // two further empty ones, and the held key appears from step 5.
    app.not_flip_cnt_w = s < 3 ? 1 : 0;
    r.step(button_a);
    // The words are joined with OR, so a stray bit in any of them would spoil the expected zero.
    joy.push_back(app.joy | app.joyNowTrg | app.joyTrg | app.joyAdd | app.joyAddTrg);
  }
  EXPECT_EQ(joy, (std::vector<int64_t>{0, 0, 0, 0, 0, game::_KEY_DIR_0, game::_KEY_DIR_0}));
  EXPECT_EQ(app.joy_wait, 0);
}

// 0x100 stands for the first soft key and 0x200 for the second. A label for leaving counts on the
// first key only, one for going back counts on both, and the first key wins when both fit. Without
// a match the end dialog is asked for.
TEST(KeyMaskBack, TheBackKeyFollowsTheSoftKeys) {
  const struct {
    const char* soft1;
    const char* soft2;
    int64_t trigger;  // -1: the end dialog is asked for
  } cases[] = {
      {"やめる", "", 0x100}, {"Leave", "", 0x100},  {"戻る", "", 0x100}, {"Return", "戻る", 0x100},
      {"", "戻る", 0x200},   {"", "Return", 0x200}, {"", "やめる", -1},  {"", "Leave", -1},
      {"終了", "", -1},      {"ﾒﾆｭｰ", "", -1},      {"", "", -1},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    auto& app = r.app();
    gs.back_enable_flg = 1;  // as from the title on
    game::_setSoftLabel(gs, app, 0, c.soft1);
    game::_setSoftLabel(gs, app, 1, c.soft2);
    r.step();
    r.input.keys_down = {game::platform::Key::Back};
    r.step();
    const std::string name = std::string(c.soft1) + " / " + c.soft2;
    if (c.trigger == -1) {
      EXPECT_EQ(app.game_end_flg, 1) << name;
      EXPECT_EQ(app.joyTrg, 0) << name;
      EXPECT_EQ(app.joy_wait, 2) << name << ": set to 3 and counted once";
    } else {
      EXPECT_EQ(app.game_end_flg, 0) << name;
      EXPECT_EQ(app.joyTrg, c.trigger) << name;
      EXPECT_EQ(gs.backKeyOnFlg, 1) << name;
      EXPECT_EQ(app.joyNowTrg, 0) << name << ": the back key has no press edge";
    }
    EXPECT_TRUE(gs.back_key_on) << name;
    // A step without the key must drop the trigger, or one press would act twice.
    r.step();
    EXPECT_EQ(app.joyTrg, 0) << name << ": one step only";
    EXPECT_EQ(gs.backKeyOnFlg, 0) << name;
  }
}

// onKeyEventBack is called directly, so the chosen word is read from backKeyTrg before a step can
// pass it on. The near misses, phase 26 and the menu without genFlg, show that each condition is
// needed.
TEST(KeyMaskBack, SelectWhileADialogOrTheSystemMenuWantsIt) {
  using game::GameLib;
  const struct {
    const char* name;
    void (*set)(GameLib&);
    int64_t word;
  } cases[] = {
      {"dialog", [](GameLib& a) { a.dialogFlg = 1; }, 0x400},
      {"menu with both bits and genFlg",
       [](GameLib& a) {
         a.mnuFlg = 0x10 | 0x08000000;
         a.genFlg = 1;
       },
       0x400},
      {"menu without genFlg", [](GameLib& a) { a.mnuFlg = 0x10 | 0x08000000; }, 0},
      {"system menu 9/0 in phase 27",
       [](GameLib& a) {
         a.mnuFlg = 0x10;
         a.selMnu = 9;
         a.sys_menu_pha = 27;
       },
       0x400},
      {"system menu 9/0 in phase 26",
       [](GameLib& a) {
         a.mnuFlg = 0x10;
         a.selMnu = 9;
         a.sys_menu_pha = 26;
       },
       0},
      {"clear save in phase 28",
       [](GameLib& a) {
         a.clr_save_flg = 1;
         a.sys_menu_pha = 28;
       },
       0x400},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    gs.back_enable_flg = 1;  // as from the title on
    c.set(r.app());
    gs.backKeyTrg = 0;
    game::onKeyEventBack(gs, 0);
    EXPECT_EQ(gs.backKeyTrg, c.word) << c.name;
    // A press gives either the select word or the request to end, so exactly one of the two is
    // seen in each case.
    EXPECT_EQ(r.app().game_end_flg, c.word == 0 ? 1 : 0) << c.name;
    EXPECT_EQ(gs.backKeyPadFlg, 1) << c.name;
  }
}

// The request goes through only with mode 0, the back key enabled and no earlier value in
// game_end_flg; a 3 already there is kept.
TEST(KeyMaskBack, TheEndDialogIsAskedForOnlyOnce) {
  const struct {
    int32_t mode;
    uint8_t end_flg;
    uint8_t enabled;
    uint8_t want;
  } cases[] = {{0, 0, 1, 1}, {1, 0, 1, 0}, {0, 3, 1, 3}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    r.app().game_end_flg = c.end_flg;
    gs.back_enable_flg = c.enabled;
    game::onKeyEventBack(gs, c.mode);
    EXPECT_EQ(r.app().game_end_flg, c.want) << c.mode << " " << int{c.end_flg} << " " << int{c.enabled};
    // The wait of 3 is set only by the call that raises the flag. No step runs here, so it has not
    // been counted down.
    EXPECT_EQ(r.app().joy_wait, c.want == 1 && c.end_flg == 0 ? 3 : 0);
  }
}

TEST(KeyMaskMenu, TheMenuKeyTriggersTheWordTheStepLeft) {
  InputRig r;
  auto& gs = r.gs();
  auto& app = r.app();
  r.step();
  r.input.keys_down = {game::platform::Key::Menu};
  r.step();
  EXPECT_EQ(app.joyTrg, 0) << "no word: nothing";
  // The word left in the shared data decides what the menu key triggers. It is used up by the
  // press, so a second press needs a new word.
  gs.shared_data->menuKeyChk = 256;
  r.input.keys_down = {game::platform::Key::Menu};
  r.step();
  EXPECT_EQ(app.joyTrg, 256);
  EXPECT_EQ(gs.shared_data->menuKeyChk, 0);
  EXPECT_EQ(gs.backKeyOnFlg, 0);
}

// Text known in the current language sets its number, an empty label sets 0, and text of the other
// language leaves the number as it was. The label itself is stored in all cases.
TEST(KeyMaskSoft, LabelsRememberTheirSoftKeyNumberInTheCurrentLanguage) {
  const struct {
    bool japan;
    const char* text;
    int8_t want;  // -9: unchanged
  } cases[] = {{true, "戻る", 3},   {true, "ﾒﾆｭｰ", 2},    {true, "一覧", 29}, {false, "Title", 9},
               {false, "戻る", -9}, {true, "Return", -9}, {true, "", 0}};
  for (const auto& c : cases) {
    // Mode 0 writes the first soft key and mode 5 the second.
    for (int mode : {0, 5}) {
      InputRig r;
      auto& app = r.app();
      r.gs().japan = c.japan;
      const int k = mode == 0 ? 0 : 1;
      // A value that no label gives, so an untouched number can be told from one set to 0.
      app.c_menu_return[static_cast<size_t>(k)] = -9;
      game::_setSoftLabel(r.gs(), app, mode, c.text);
      EXPECT_EQ(app.soft_label[static_cast<size_t>(k)], c.text);
      EXPECT_EQ(app.c_menu_return[static_cast<size_t>(k)], c.want) << c.text << " mode " << mode;
    }
  }
}

// The answer is 1 when both keys have a change waiting. A change of -1 means none, and a change
// equal to the present number, as 1 and 1 in the second case, does not count.
TEST(KeyMaskSoft, BothSoftKeysChangingAtOnce) {
  const struct {
    int32_t chg, num, chg2, num2, want;
  } cases[] = {{1, 0, 2, 0, 1}, {1, 1, 2, 0, 0}, {-1, 0, 2, 0, 0}, {1, 0, -1, 0, 0}, {3, 4, 5, 6, 1}};
  for (const auto& c : cases) {
    InputRig r;
    auto& app = r.app();
    app.sftKeyChg = c.chg;
    app.sftKeyNum = c.num;
    app.sftKeyChg2 = c.chg2;
    app.sftKeyNum2 = c.num2;
    EXPECT_EQ(game::soft_all_chg_chk(r.gs(), app), c.want) << c.chg << c.num << c.chg2 << c.num2;
  }
}

TEST(KeyMaskSoft, BackAndEndLabelsInEitherLanguage) {
  const struct {
    const char* soft1;
    const char* soft2;
    std::array<int8_t, 2> ret, end;
  } cases[] = {
      {"戻る", "戻る", {1, 1}, {0, 0}},   {"やめる", "やめる", {1, 0}, {0, 0}},
      {"Leave", "Leave", {1, 0}, {0, 0}}, {"終了", "End", {0, 0}, {1, 1}},
      {"Title", "戻る", {0, 1}, {0, 0}},  {"", "", {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& app = r.app();
    // Sets the texts without _setSoftLabel, so key_ctrl has only the words to go by. The language
    // is left alone, and words of both languages are recognised.
    app.soft_label = {c.soft1, c.soft2};
    game::key_ctrl(r.gs());
    EXPECT_EQ(app.menu_return, c.ret) << c.soft1 << " / " << c.soft2;
    EXPECT_EQ(app.menu_end, c.end) << c.soft1 << " / " << c.soft2;
  }
}

// The key outlives the finger by one step and then goes without a trigger, so a lost release does
// not act as a tap.
TEST(KeyMaskTouch, AKeyWhoseReleaseWasLostGoesAfterTwoEmptySteps) {
  InputRig r;
  auto& gs = r.gs();
  auto& app = r.app();
  r.step(button_a);
  r.input.begin(0, 150, 150);
  r.step(button_a);
  ASSERT_EQ(app.joy, game::_KEY_DIR_0);
  // The finger vanishes without an up event.
  r.input.list.clear();
  gs.sys_key_old_cnt = 0;
  r.step(button_a);
  EXPECT_EQ(app.joy, game::_KEY_DIR_0) << "the previous step still had a finger";
  r.step(button_a);
  EXPECT_EQ(app.joy, 0);
  EXPECT_EQ(app.joyTrg, 0);
}

// A wait of 2 is counted down once per step and empties the keys meanwhile. The finger is still
// down when it reaches 0, yet the key stays off, unlike after unshown steps, where a held key
// comes back.
TEST(KeyMaskWait, TheKeyWaitGivesNoKeysAndCountsDown) {
  InputRig r;
  auto& gs = r.gs();
  auto& app = r.app();
  r.step(button_a);
  r.input.begin(0, 150, 150);
  gs.shared_data->sys_key_req_wait = 2;
  r.step(button_a);
  EXPECT_EQ(app.joy, 0);
  EXPECT_EQ(gs.shared_data->sys_key_req_wait, 1);
  EXPECT_EQ(gs.gameWork.key, 0);
  r.step(button_a);
  EXPECT_EQ(gs.shared_data->sys_key_req_wait, 0);
  r.step(button_a);
  EXPECT_EQ(app.joy, 0) << "the press came while keys were ignored";
}

TEST(KeyMaskClear, KeyBufClearForgetsKeysPointersAndSlots) {
  InputRig r;
  auto& gs = r.gs();
  r.step(button_a);
  r.input.begin(0, 150, 150);
  r.step(button_a);
  // Given a value first, so that the zero after the clear proves something.
  gs.shared_data->analog_key_dir_flg = 0x40;
  game::key_buf_clear(gs);
  EXPECT_EQ(gs.sys_on_key_buff, (std::array<int64_t, 2>{0, 0}));
  // The release words are emptied to -1, not 0 as the press words are.
  EXPECT_EQ(gs.sys_off_key_buff, (std::array<int64_t, 2>{-1, -1}));
  EXPECT_EQ(gs.sys_key_buff_idx, 0);
  // A first element of -1 marks a key number with no area registered.
  EXPECT_EQ(gs.sys_button_key[12][0], -1);
  EXPECT_EQ(gs.sys_button_key[12][12], -1);
  EXPECT_EQ(gs.old_mv_x[0], -1);
  EXPECT_EQ(gs.old_mv_y2[0], -1);
  EXPECT_EQ(gs.sys_key_old_cnt, 0);
  EXPECT_EQ(gs.shared_data->analog_key_dir_flg, 0);
  // The finger still on the glass goes down afresh.
  r.step(button_a);
  EXPECT_EQ(gs.old_mv_x[0], 150);
  EXPECT_EQ(gs.sys_key_old_cnt, 1);
}

}  // namespace
