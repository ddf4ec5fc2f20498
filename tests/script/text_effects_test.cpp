// What the control codes of a message do to the game, fired through the
// text renderer's measuring pass so that the once-a-page guards take part:
// flags and variables behind the script gates, items long and short, gold
// and medals within their caps, sound and the music memory, transitions,
// effect locks, top notices, the jump and the warp left for the message end,
// the field views and the return to the title; and numbers from the text
// that name nothing, which change nothing.
#include "script/text_effects.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/texts/text_tables.h"
#include "graphics/transitions.h"
#include "script/message_end.h"
#include "script/text_render.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::kPassMeasure;
namespace save_flag = game::save_flag;
namespace save_var = game::save_var;
namespace pha = game::pha;

constexpr int kMap = 3, kPlace = 1;
// Map and place pack into one number, map times four plus place, so this is 3 * 4 + 1 = 13. The
// jump rows write it out as %J(13,...), and the way-out rows use the same form with area * 4.
constexpr int kHere = kMap * 4 + kPlace;
// Positions run 60 to a cell: 120 / 60 is column 2 and 300 / 60 is row 5. A warp that names no X
// or Y must give exactly these numbers back.
constexpr int kPlayerX = 120, kPlayerY = 300, kPlayerFacing = 2;  // cell (2, 5)

// A field on map 3, place 1, the leader in slot 0, no notice posted, no lock
// taken and no event running.
struct Codes : test::HeadlessGame {
  // Free is not zero in either table: a notice row is free when its first short is 9999, and a
  // lock when it holds -1. Leaving zeros in them would make the rows look taken.
  Codes() {
    GameLib& a = app();
    a.msg_if_jyoken = -1;
    a.item_col_idx2 = -1;
    a.item_chk_cnt = 1;  // as every item check leaves it
    for (auto& row : a.top_msg_tbl) row[0] = 9999;
    a.tefe_lock_tbl.fill(-1);
    var(save_var::kMapNumber) = kMap;
    var(save_var::kPlaceNumber) = kPlace;
    // 9999 stands for no running event. With a real number here, a warp also marks that event as
    // done, which would blur the tests that look at the warp alone.
    var(save_var::kScriptMessageJump) = 9999;
    a.plyIdx = 0;
    a.gchr_x[0] = kPlayerX;
    a.gchr_y[0] = kPlayerY;
    a.gchr_muki[0] = kPlayerFacing;
  }
  // One measuring pass; like the message window, each pass counts the
  // page's codes from the start again.
  int32_t fire(std::string_view text) {
    GameLib& a = app();
    // Only the running counts go back to zero. The matching _bit and _flg marks stay, so the n-th
    // code of a repeated page is known as one that has already fired. Clearing the marks here too
    // would make every pass fire again.
    a.mes_flg_cnt = a.mes_hen_cnt = a.mes_fuki_cnt = 0;
    a.item_set_cnt = a.item_clr_cnt = a.top_msg_set_cnt = a.tefe_set_cnt = 0;
    return game::_code_drawString(gs(), app(), text, 0, 0, 0, 0, 0, kPassMeasure);
  }
  // The page's once-only marks cleared, as a new page has them.
  void new_page() {
    // Clears the counts together with the marks, since a mark belongs to the code at that count.
    // The jump and warp orders are left out on purpose of scope: they last for the whole message,
    // and the tests for one jump and one warp a message call this in between.
    GameLib& a = app();
    a.mes_flg_cnt = a.mes_flg_bit = a.mes_hen_cnt = a.mes_hen_bit = 0;
    a.item_set_cnt = a.item_set_flg = a.item_clr_cnt = a.item_clr_flg = 0;
    a.top_msg_set_cnt = a.top_msg_set_flg = a.tefe_set_cnt = a.tefe_set_flg = 0;
    a.mes_gold_flg = a.mes_medal_flg = a.mes_vib_flg = 0;
    a.scr_snd_req_flg = a.scr_bgm_req_flg = 0;
  }
  // Hands out a reference, so tests set up and check through the same call. The index is not
  // checked; a negative number would turn into a huge one in the cast.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  // Held counts live in the flag array as signed bytes. A test that compares a copy of scr_flg
  // therefore covers every item count as well.
  int8_t& held(int item) { return flag(save_flag::item_held(item)); }
};

// ------------------------------------------------------- flags and variables

TEST(SaveWriteCodes, WriteThroughTheGates) {
  // Each row gives the value before and after one pass. %A adds to a variable and %H sets it; %D
  // clears a flag, %U sets it to 1, %F stores a number and %f adds one, so %f(63,2) turns 3 into
  // 5. Variable 300 and flag 10 appear both locked and unlocked to show the gate on its own.
  const struct {
    const char* text;
    bool unlocked;
    bool is_var;
    int idx;
    int before, after;
  } cases[] = {
      {"%A(20,5)", false, true, 20, 2, 7},
      {"%A(20,-3)", false, true, 20, 2, -1},
      {"%H(21,9)", false, true, 21, 0, 9},
      {"%D(60)", false, false, 60, 1, 0},
      {"%U(61)", false, false, 61, 0, 1},
      {"%F(62,7)", false, false, 62, 0, 7},
      {"%f(63,2)", false, false, 63, 3, 5},
      // Outside the free ranges only while unlocked.
      {"%H(300,4)", false, true, 300, 1, 1},
      {"%H(300,4)", true, true, 300, 1, 4},
      {"%A(1000,4)", true, true, 1000, 1, 5},
      {"%F(10,1)", false, false, 10, 0, 0},
      {"%U(10)", true, false, 10, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    // The gate is set by hand here, and the starting value goes straight into the array, so
    // neither depends on a code working. Opening the gate from the text has its own test.
    g.app().scr_unprotect_flg = c.unlocked ? 1 : 0;
    if (c.is_var)
      g.var(c.idx) = static_cast<int16_t>(c.before);
    else
      g.flag(c.idx) = static_cast<int8_t>(c.before);
    g.fire(c.text);
    EXPECT_EQ(c.is_var ? int{g.var(c.idx)} : int{g.flag(c.idx)}, c.after);
    // Holds for the locked rows too: a write the gate turns down still asks for the character
    // check. Only a number outside the arrays leaves chrMakChk alone, as a later test shows.
    EXPECT_TRUE(g.app().chrMakChk) << "the characters are checked again";
  }
}

TEST(SaveWriteCodes, TheUnlockNumberReachesTheGate) {
  Codes g;
  // Variable 9999 does not exist in the array; setting it to 1 is the order to unlock. Codes run
  // from left to right, so the gate is already open when the second one asks for variable 300.
  g.fire("%H(9999,1)%H(300,4)");
  EXPECT_EQ(g.app().scr_unprotect_flg, 1);
  EXPECT_EQ(g.var(300), 4);
}

TEST(SaveWriteCodes, TwoFlagCodesOfAPageFireOnceEach) {
  Codes g;
  g.flag(70) = 0;
  g.flag(71) = 10;
  // An adding code is used because a repeat would show: four passes without the marks would leave
  // 4 and 18 instead of 1 and 12. Two codes are needed to see that each has its own mark.
  for (int pass = 0; pass < 4; ++pass) g.fire("%f(70,1)%f(71,2)");
  EXPECT_EQ(g.flag(70), 1);
  EXPECT_EQ(g.flag(71), 12);
  g.new_page();
  g.fire("%f(70,1)%f(71,2)");
  EXPECT_EQ(g.flag(70), 2) << "a new page fires them again";
}

TEST(SaveWriteCodes, NumbersOutsideTheArraysWriteNothing) {
  for (const char* text : {"%H(2000,1)", "%A(5000,1)", "%A(9999,1)", "%H(-1,1)", "%F(2000,1)", "%f(-5,1)",
                           "%D(65535)", "%U(-1)"}) {
    SCOPED_TRACE(text);
    Codes g;
    // With the gate open, only the range check is left to turn these numbers down. 65535 is in the
    // list because it becomes -1 when cut to a signed short.
    g.app().scr_unprotect_flg = 1;
    // Copies of the whole arrays, so a stray write to any element shows up, not just one near the
    // number in the text.
    const auto vars = g.app().scr_hensu;
    const auto flags = g.app().scr_flg;
    g.fire(text);
    EXPECT_EQ(g.app().scr_hensu, vars);
    EXPECT_EQ(g.app().scr_flg, flags);
    // %A(9999,1) names the unlock number but adds instead of setting, and must not turn the 1 into
    // a 2.
    EXPECT_EQ(g.app().scr_unprotect_flg, 1);
    EXPECT_FALSE(g.app().chrMakChk);
  }
}

// ------------------------------------------------------------------ items

TEST(ItemCodes, LongAndShortForms) {
  // The long form takes kind, number within the kind and count. Kind 1 starts at item 90, so (1,5)
  // is 95; kind 2 starts at 198 and kind 4 at 379, so (4,3) is 382. The colour index is 10 plus
  // the kind. The result flag is 0 only in the row that takes 5 while 3 are held.
  const struct {
    const char* text;
    int item;
    int before, after;
    int colour;  // item_col_idx afterwards; 77 left alone
    int result;  // flag 1
  } cases[] = {
      {"%i(1,5,3)", 95, 0, 3, 11, 1},     // weapon 5, three of them
      {"%i(1,5)", 95, 2, 3, 11, 1},       // one when no count is given
      {"%I(1,5,2)", 95, 3, 1, 11, 1},     // taken
      {"%I(2,0,5)", 198, 3, 0, 12, 0},    // taking more than held leaves none
      {"%i(0,7,200)", 7, 10, 99, 10, 1},  // the count stops at 99
      {"%i(4,3)", 382, 0, 1, 14, 1},      // key item 3
      {"%i07", 7, 4, 5, 77, 1},           // the short form names the item itself
      {"%I07", 7, 4, 3, 77, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    // No kind gives 77, so finding it afterwards proves that the short form did not touch the
    // colour index.
    g.app().item_col_idx = 77;
    g.held(c.item) = static_cast<int8_t>(c.before);
    g.fire(c.text);
    EXPECT_EQ(g.held(c.item), c.after);
    EXPECT_EQ(g.app().item_col_idx, c.colour);
    EXPECT_EQ(g.flag(save_flag::kItemCommandResult), c.result);
    // The name is expected for taking as well as giving, from the table of the language the game
    // runs in.
    const auto& names = g.gs().japan ? game::item_nam_tbl : game::e_item_nam_tbl;
    EXPECT_EQ(g.app().code_put_work_str[0], std::string(names[static_cast<size_t>(c.item)]));
  }
}

TEST(ItemCodes, TheLongFormSetsIconAndCountForTheColourCodes) {
  Codes g;
  g.app().item_col_idx2 = 123;
  // Kind 3 starts at item 257, so number 2 is item 259, and its colour index is 10 + 3. The 123
  // put in beforehand must be replaced by the icon of the kind.
  g.fire("%i(3,2,4)");
  EXPECT_EQ(g.app().item_col_idx2, 329) << "the boards' and jewels' icon";
  EXPECT_EQ(g.app().item_col_idx, 13);
  EXPECT_EQ(g.held(259), 4);
  EXPECT_EQ(g.app().item_chk_cnt, 1) << "the item check used the count up";
}

TEST(ItemCodes, ItemsTheKindsDoNotHaveChangeNothing) {
  // Each kind has its own end: 0 to 89 for kind 0, 0 to 121 for kind 3 and 0 to 55 for kind 4;
  // there is no kind 5. Without that check %i(0,90) would give item 90, the first of kind 1, and
  // %I(3,122) would take key item 0. A negative count is turned down as well.
  for (const char* text : {"%i(4,2000)", "%I(4,2000)", "%i(4,56)", "%i(0,90)", "%i(5,0)", "%i(0,-1)",
                           "%i(0,1,-2)", "%I(3,122)"}) {
    SCOPED_TRACE(text);
    Codes g;
    g.app().item_col_idx = 77;
    const auto vars = g.app().scr_hensu;
    const auto flags = g.app().scr_flg;
    g.fire(text);
    EXPECT_EQ(g.app().scr_flg, flags);
    EXPECT_EQ(g.app().scr_hensu, vars);
    EXPECT_EQ(g.app().item_col_idx, 77);
    EXPECT_FALSE(g.app().chrMakChk);
  }
}

// --------------------------------------------------------- gold and medals

TEST(GoldCode, KeepsItsCapAndCountsSpending) {
  // The sum has to be wider than 32 bits: 5 + 2147483647 no longer fits a signed int, yet must end
  // at the cap of 99,999,999. Spending counts only the gold that was there, so %y(-50) with 30
  // held adds 30, not 50.
  const struct {
    const char* text;
    int64_t before, after, spent;
  } cases[] = {
      {"%y(100)", 50, 150, 0},
      {"%y(100)", 99'999'990, 99'999'999, 0},
      {"%y(2147483647)", 5, 99'999'999, 0},
      {"%y(-20)", 50, 30, 20},
      {"%y(-50)", 30, 0, 30},
      {"%y(5)%y(5)", 0, 5, 0},  // one a page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    game::hensu32_set(g.app(), save_var::kGold, c.before);
    // Fired twice to include the once-a-page mark in every row: %y(100) on 50 must stay at 150 and
    // not reach 250.
    g.fire(c.text);
    g.fire(c.text);
    EXPECT_EQ(game::hensu32_get(g.app(), save_var::kGold), c.after);
    EXPECT_EQ(game::hensu32_get(g.app(), save_var::kGoldSpent), c.spent);
  }
}

TEST(MedalCode, DoublingItemSpentCounterAndRange) {
  // An item number in the key item range, 379 to 434. Holding it doubles the medals gained.
  constexpr int kDoubler = 429;
  // The gain is doubled before the cap: 9990 + 20 is 10010 and is held at 9999. Unlike gold, the
  // spent counter takes the full number asked for, so %K(-5) with 3 held adds 5. It stops at
  // 999,999,999, which 999,999,990 + 20 would pass. In the last row -40 + 1 is still negative and
  // becomes 0.
  const struct {
    const char* text;
    bool doubler;
    int before;
    int64_t spent_before;
    int after;
    int64_t spent;
  } cases[] = {
      {"%K(10)", false, 0, 0, 10, 0},
      {"%K(10)", true, 0, 0, 20, 0},
      {"%K(-5)", false, 100, 0, 95, 5},
      {"%K(-5)", true, 100, 0, 95, 5},  // losses are not doubled
      {"%K(10)", true, 9990, 0, 9999, 0},
      {"%K(2147483647)", true, 0, 0, 9999, 0},
      {"%K(-5)", false, 3, 0, 0, 5},
      {"%K(-999999)", false, 5000, 0, 0, 999'999},
      {"%K(-20)", false, 100, 999'999'990, 80, 999'999'999},
      {"%K(-2147483647)", false, 1, 0, 0, 999'999'999},
      {"%K(1)", false, -40, 0, 0, 0},  // a damaged count comes back into range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    g.held(kDoubler) = c.doubler ? 1 : 0;
    g.var(save_var::kMedals) = static_cast<int16_t>(c.before);
    game::hensu32_set(g.app(), save_var::kMedalsSpent, c.spent_before);
    g.fire(c.text);
    g.fire(c.text);
    EXPECT_EQ(g.var(save_var::kMedals), c.after);
    EXPECT_EQ(game::hensu32_get(g.app(), save_var::kMedalsSpent), c.spent);
  }
}

// ------------------------------------------------------ sound and vibration

TEST(SoundCode, MusicStartsOncePerPageAndIsRemembered) {
  Codes g;
  auto& bgm = g.gs().shared_data->bgm_no;
  g.fire("%M007");
  EXPECT_EQ(bgm, 7);
  // A number put in by hand as a marker. If any of the next five passes started the music again,
  // it would turn back into 7.
  bgm = 3;
  for (int pass = 0; pass < 5; ++pass) g.fire("%M007");
  EXPECT_EQ(bgm, 3) << "not started again while the page stays";

  g.new_page();
  g.fire("%M007%M012");
  EXPECT_EQ(bgm, 7) << "the second music code of a page does nothing";

  g.new_page();
  // 99 stops the music and keeps its number in bk_bgm; 98 takes it from there. Each needs a new
  // page first, because the music mark of the page before would swallow the code.
  g.fire("%M099");
  EXPECT_EQ(g.app().bk_bgm, 7);
  EXPECT_EQ(bgm, -1) << "stopped";
  g.new_page();
  g.fire("%M098");
  EXPECT_EQ(bgm, 7) << "resumed";
}

TEST(SoundCode, ASoundDoesNotTakeTheMusicsTurn) {
  Codes g;
  // Number 105 asks for a sound and sets scr_snd_req_flg, while music has a mark of its own. With
  // one shared mark the music behind the sound would never start.
  g.fire("%M105%M007");
  EXPECT_EQ(g.app().scr_snd_req_flg, 1);
  EXPECT_EQ(g.gs().shared_data->bgm_no, 7);
}

TEST(VibrationCode, AsksForOneVibrationWhenSwitchedOn) {
  // %V99 asks for no vibration even when the setting is on, so the count depends on the number as
  // well as on the setting.
  const struct {
    const char* text;
    int on;
    int cnt;
  } cases[] = {{"%V10", 1, 1}, {"%V10", 0, 0}, {"%V99", 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    g.app().sys_save[game::sys_byte::kVibration] = static_cast<int8_t>(c.on);
    g.fire(c.text);
    EXPECT_EQ(g.app().vib_cnt, c.cnt);
  }
}

// ------------------------------------------------------------ transitions

TEST(TransitionCode, ShortAndLongFormsStartOne) {
  // The short form is one digit for the kind and then four pairs: 305010900 reads as 3, 05, 01,
  // 09, 00. The fourth value is the next background, the fifth the key wait. A background of 9 is
  // looked up in variable 1090, and 99 from either source comes out as 0.
  const struct {
    const char* text;
    int16_t bg_var;
    int kind, next_bg, key_wait;
  } cases[] = {
      {"%E105029901", 0, 1, 0, 1},  // next background 99 is none
      {"%E(3,4,1,9,0)", 5, 3, 5, 0},
      {"%E305010900", 99, 3, 0, 0},  // 9 takes variable 1090, whose 99 is none again
      {"%E(2,4,1,6,1)", 0, 2, 6, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    g.var(1090) = c.bg_var;
    EXPECT_EQ(g.fire(c.text), 1);
    EXPECT_EQ(g.app().efe_draw_flg, c.kind);
    EXPECT_EQ(g.app().efe_draw_next_bg, c.next_bg);
    EXPECT_EQ(g.app().efe_draw_key_wait, c.key_wait);
  }
}

TEST(TransitionCode, ARunningTransitionIsSteppedNotReplaced) {
  Codes g;
  // Twenty steps keep the transition running over the next pass. The second code asks for kind 3,
  // so a kind still at 1 shows that the request was not taken up.
  g.fire("%E(1,20,1,0,1)");
  const int32_t left = g.app().efe_draw_time;
  g.fire("%E(3,4,1,0,0)");
  EXPECT_EQ(g.app().efe_draw_flg, 1);
  EXPECT_LT(g.app().efe_draw_time, left) << "one step of the running one";

  // The ended mark is a bit set beside the kind, so both stay readable. The code must neither
  // clear it nor start kind 3 in its place.
  g.app().efe_draw_flg = 1 | game::kEfeEnded;
  g.fire("%E(3,4,1,0,0)");
  EXPECT_EQ(g.app().efe_draw_key_wait, 2) << "an ended transition waits for the key";
  EXPECT_EQ(g.app().efe_draw_flg, 1 | game::kEfeEnded);
}

TEST(TransitionCode, KindsAndLengthsThereAreNoneOfStartNothing) {
  // The rows break one value at a time: the kind, the length, then the key wait. The last does it
  // in the short form, whose first digit is kind 0. The code still returns 1 although nothing
  // starts.
  for (const char* text : {"%E(23,4,1,0,0)", "%E(0,4,1,0,0)", "%E(1,-1,1,0,0)", "%E(1,2147483647,1,0,0)",
                           "%E(1,4,1,0,-3)", "%E004010000"}) {
    SCOPED_TRACE(text);
    Codes g;
    EXPECT_EQ(g.fire(text), 1);
    EXPECT_EQ(g.app().efe_draw_flg, 0);
  }
}

// ------------------------------------------------------------ effect locks

TEST(EffectLockCode, TakesAndReleasesALock) {
  Codes g;
  g.app().battle_efe_idx = 7;
  // The last value is the lock number, counted from 1, so lock 2 is index 1 of the table. The
  // entry takes the effect number from battle_efe_idx.
  EXPECT_EQ(g.fire("%e(1,0,0,0,2)"), 1);
  EXPECT_EQ(g.app().tefe_lock_tbl[1], 7);
  EXPECT_EQ(g.app().tefe_lock_cnt, 1);

  g.new_page();
  g.gs().shared_data->back_shake = 1;
  // 9999 as the first value releases the lock instead of taking it, and also ends the background
  // shake. The new page before it is needed, since the once-only mark would otherwise skip the
  // code.
  g.fire("%e(9999,0,0,0,2)");
  EXPECT_EQ(g.app().tefe_lock_tbl[1], -1);
  EXPECT_EQ(g.app().tefe_lock_cnt, 0);
  EXPECT_EQ(g.gs().shared_data->back_shake, 0);

  g.new_page();
  g.fire("%e(9999,0,0,0,2)");
  EXPECT_EQ(g.app().tefe_lock_cnt, 0) << "a free lock is not released twice";
}

TEST(EffectLockCode, LockNumbersOutsideTheTableDoNothing) {
  // Lock number 0 would become index -1 after the step down by one. The last text has only four
  // values and so names no lock at all.
  for (const char* text : {"%e(1,0,0,0,0)", "%e(1,0,0,0,101)", "%e(9999,0,0,0,-1)", "%e(1,0,0,0)"}) {
    SCOPED_TRACE(text);
    Codes g;
    g.app().battle_efe_idx = 7;
    const auto locks = g.app().tefe_lock_tbl;
    g.fire(text);
    EXPECT_EQ(g.app().tefe_lock_tbl, locks);
    EXPECT_EQ(g.app().tefe_lock_cnt, 0);
  }
}

// ------------------------------------------------------------- top notices

TEST(TopNoticeCode, FillsTheFirstFreeSlot) {
  Codes g;
  g.app().top_msg_tbl[0][0] = 100;  // taken
  g.gs().not_key_zero_cnt_time = 3;
  g.gs().key_zero_cnt_time = 50;
  EXPECT_EQ(g.fire("%T(10,20,30,4,5,6,70)"), 1);
  // The third short is the row's own index, 1, and not the 30 from the text. The seventh value is
  // stored twice, in the last two shorts.
  const std::array<int16_t, 8> want{10, 20, 1, 4, 5, 6, 70, 70};
  EXPECT_EQ(g.app().top_msg_tbl[1], want);
  EXPECT_EQ(g.app().top_msg_tbl_cnt, 1);
  // Posting a notice resets both key timers. They were set to 3 and 50 above so that the change
  // can be seen.
  EXPECT_EQ(g.gs().not_key_zero_cnt_time, 200);
  EXPECT_EQ(g.gs().key_zero_cnt_time, 0);
  g.fire("%T(10,20,30,4,5,6,70)");
  EXPECT_EQ(g.app().top_msg_tbl_cnt, 1) << "once a page";
}

TEST(TopNoticeCode, AFullTableLeavesTheCodeUndoneUntilASlotFrees) {
  Codes g;
  // With no free row the mark must stay clear too. If the failed try counted as done, the same
  // page could not post its notice once row 29 is free.
  for (auto& row : g.app().top_msg_tbl) row[0] = 100;
  g.fire("%T(10,20,30,4,5,6,70)");
  EXPECT_EQ(g.app().top_msg_tbl_cnt, 0);
  EXPECT_EQ(g.app().top_msg_set_flg, 0);
  EXPECT_EQ(g.app().top_msg_set_cnt, 0);
  g.app().top_msg_tbl[29][0] = 9999;
  g.fire("%T(10,20,30,4,5,6,70)");
  EXPECT_EQ(g.app().top_msg_tbl[29][0], 10);
  EXPECT_EQ(g.app().top_msg_tbl[29][2], 29);
  EXPECT_EQ(g.app().top_msg_tbl_cnt, 1);
}

TEST(TopNoticeCode, NumbersBeyondAShortAreHeldAtItsEnds) {
  Codes g;
  // Cutting these to 16 bits would give believable wrong numbers: 75535 would become 9999, the
  // mark of a free row, and -40000 would become 25536.
  g.fire("%T(75535,-40000,0,1,0,0,90000)");
  EXPECT_EQ(g.app().top_msg_tbl[0][0], 32767);
  EXPECT_EQ(g.app().top_msg_tbl[0][1], -32768);
  EXPECT_EQ(g.app().top_msg_tbl[0][6], 32767);
}

// --------------------------------------------------------------- the jump

TEST(MessageJumpCode, OrdersOneJumpForTheMessageEnd) {
  // The kind of order is 1 for %J, 2 for %R and 3 for a hex number behind a quote. The long form
  // is map, x, y, facing, label; the short form fills in this map and -1 for the rest.
  const struct {
    const char* text;
    int flg, label, map, x, y, facing;
  } cases[] = {
      {"%J(25)", 1, 25, kHere, -1, -1, -1},          {"%R(25)", 2, 25, kHere, -1, -1, -1},
      {"%J('1F4)", 3, 0x1F4, kHere, -1, -1, -1},     {"%J(20,5,7,2,30)", 1, 30, 20, 5, 7, 2},
      {"%R(13,-1,-1,-1,31)", 2, 31, 13, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    g.fire(c.text);
    const GameLib& a = g.app();
    EXPECT_EQ(a.msg_jmp_flg, c.flg);
    EXPECT_EQ(a.msg_jmp_lavel, c.label);
    EXPECT_EQ(a.msg_jmp_map, c.map);
    EXPECT_EQ(a.msg_jmp_x, c.x);
    EXPECT_EQ(a.msg_jmp_y, c.y);
    EXPECT_EQ(a.msg_jmp_muki, c.facing);
  }
}

TEST(MessageJumpCode, TheFirstJumpOfTheMessageStands) {
  Codes g;
  g.fire("%J(25)%J(20,5,7,2,30)");
  // A new page clears the page marks but not the jump order, so %R(40) still finds label 25 in
  // place.
  g.new_page();
  g.fire("%R(40)");
  EXPECT_EQ(g.app().msg_jmp_lavel, 25);
  EXPECT_EQ(g.app().msg_jmp_flg, 1);
}

TEST(MessageJumpCode, AOneNumberJumpStaysOnThisMapAndPlace) {
  // Only another map number leads to scene end 6. %J(13,...) spells out the current map and place,
  // so it counts as staying, just like the short form.
  const struct {
    const char* text;
    bool away;
  } cases[] = {{"%J(25)", false}, {"%J(13,-1,-1,-1,25)", false}, {"%J(20,5,7,2,30)", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    test::put_map_cells(g, 20);
    g.fire(c.text);
    game::msg_jmp_chk(g.gs(), g.app());
    EXPECT_EQ(g.var(save_var::kSceneEnd) == 6, c.away);
    EXPECT_EQ(g.app().msg_jmp_flg, 0);
  }
}

TEST(MessageJumpCode, TargetsNoMapHoldsOrderNoJump) {
  // -1 means unchanged for x, y and facing only: as a map or a label it is refused, and so is -2
  // as a position. A single bad value drops the whole order.
  for (const char* text : {"%J(136,5,7,2,30)", "%J(-1,5,7,2,30)", "%J(20,547,7,2,30)", "%J(20,5,-2,2,30)",
                           "%J(20,5,7,8,30)", "%J(-3)", "%R(20,5,7,2,-1)"}) {
    SCOPED_TRACE(text);
    Codes g;
    g.fire(text);
    EXPECT_EQ(g.app().msg_jmp_flg, 0);
  }
}

// --------------------------------------------------------------- the warp

struct WarpWant {
  // Positions are in the same units as the leader's, 60 to a cell, while the text names cells.
  int map, x, y, facing;
  int load_state;  // flag 53 afterwards
};

void expect_warp(Codes& g, const WarpWant& w) {
  const GameLib& a = g.app();
  EXPECT_EQ(a.mes_worp_flg, 1);
  EXPECT_EQ(a.worpFlg, 2);
  EXPECT_EQ(a.worpMap, w.map);
  EXPECT_EQ(a.worpPosX, w.x);
  EXPECT_EQ(a.worpPosY, w.y);
  EXPECT_EQ(a.worpMuki, w.facing);
  EXPECT_EQ(g.flag(save_flag::kMapLoadState), w.load_state);
}

TEST(WarpCode, TheListOverTheLeadersCellAndFacing) {
  // Items may come in any order and each may be missing. X5 becomes 5 * 60 = 300, and the letters
  // R, U, L and D give facings 0 to 3. Without a map the warp goes to 207; missing positions and
  // facing come from the leader.
  const struct {
    const char* text;
    WarpWant want;
  } cases[] = {
      {"%t(0x1C,X5,Y7)", {0x1C, 300, 420, kPlayerFacing, 0}},
      {"%t(0x1c,U,X5)", {0x1C, 300, 300, 1, 0}},
      {"%t(D,)", {207, 120, 300, 3, 0}},
      {"%t(L,0x08)", {8, 120, 300, 2, 0}},
      {"%t(R,Y0)", {207, 120, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    g.fire(c.text);
    expect_warp(g, c.want);
  }
}

TEST(WarpCode, OneWarpAMessage) {
  Codes g;
  g.fire("%t(0x1C,X5,Y7)%t(0x20,X1,Y1)");
  EXPECT_EQ(g.app().worpMap, 0x1C);
  g.new_page();
  g.fire("%t(0x20,X1,Y1)");
  EXPECT_EQ(g.app().worpMap, 0x1C);
}

TEST(WarpCode, EscapeModeTakesTheAreasWayOut) {
  // Load state 1 is escape mode: the map and cell in the text are ignored, and the area, with the
  // entrance for some areas, picks the target. Only the U survives as facing 1. When no entrance
  // matches, even the facing is the leader's.
  const struct {
    const char* what;
    int area, entrance;
    WarpWant want;
  } cases[] = {
      {"fixed way out", 16, 0, {16 * 4, 19 * 60, 65 * 60, 1, 2}},
      {"by the entrance", 15, 17, {15 * 4, 95 * 60, 21 * 60, 1, 2}},
      {"by the other entrance", 25, 30, {25 * 4, 7 * 60, 16 * 60, 1, 2}},
      {"no entrance matches: where the leader stands", 15, 0, {kHere, kPlayerX, kPlayerY, kPlayerFacing, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Codes g;
    g.flag(save_flag::kMapLoadState) = 1;
    g.var(save_var::kMapNameIndex) = static_cast<int16_t>(c.area);
    g.var(save_var::kMapChangeValue) = static_cast<int16_t>(c.entrance);
    g.fire("%t(0x1C,X5,Y7,U,)");
    expect_warp(g, c.want);  // a way out keeps the text's facing
    EXPECT_EQ(g.var(save_var::kMapNameIndex), c.area) << "no next area in these rows";
  }
}

TEST(WarpCode, EscapeFromAnAreaWithoutWayOutOrdersNothing) {
  // The first three areas have no way out, and -1 and 500 are no areas. The load state stays 1, so
  // a refused escape leaves the mode as it was.
  for (int area : {3, 33, 34, -1, 500}) {
    SCOPED_TRACE(area);
    Codes g;
    g.flag(save_flag::kMapLoadState) = 1;
    g.var(save_var::kMapNameIndex) = static_cast<int16_t>(area);
    g.fire("%t(0x1C,X5,Y7)");
    EXPECT_EQ(g.app().mes_worp_flg, 0);
    EXPECT_EQ(g.flag(save_flag::kMapLoadState), 1);
  }
}

TEST(WarpCode, TheKeptPositionAndTheRunningEvent) {
  Codes g;
  // Flag 62 makes the warp use the position kept in variables 265 to 267 as x, y and facing. The
  // map still comes from the text, and the load state ends as 3.
  g.flag(62) = 1;
  g.var(265) = 600;
  g.var(266) = 660;
  g.var(267) = 3;
  g.var(save_var::kScriptMessageJump) = 5;
  g.fire("%t(0x1C,X5,Y7)");
  expect_warp(g, {0x1C, 600, 660, 3, 3});
  EXPECT_EQ(g.flag(save_flag::kEventDone + 5), 1) << "the event is done";
}

TEST(WarpCode, ListsNamingNoMapOrCellOrderNothing) {
  // Two of the numbers do not fit 32 bits. Cut short, 0xFFFFFFFFFF would read as -1 and no longer
  // as a number that is too large.
  for (const char* text :
       {"%t(0x99,X5,Y7)", "%t(0x1C,X9999)", "%t(0x1C,Y547)", "%t(0xFFFFFFFFFF,X1)", "%t(X99999999999)"}) {
    SCOPED_TRACE(text);
    Codes g;
    g.fire(text);
    EXPECT_EQ(g.app().mes_worp_flg, 0);
  }
  Codes g;
  g.app().plyIdx = 115;
  g.fire("%t(0x1C,X5,Y7)");
  EXPECT_EQ(g.app().mes_worp_flg, 0) << "no leader to take the defaults from";
}

// ------------------------------------------------------------ field views

TEST(FieldViewCode, TwiceChangesOnce) {
  const struct {
    const char* text;
    int views, first, second;
  } cases[] = {
      {"%X0", 1, 0, 1},   {"%X0(3,4)", 1, 3, 4}, {"%X1(3)", 0, 3, -99},
      {"%X1", 0, 0, -99}, {"%X5(2)", 0, 2, -99},  // any digit but 0 is one view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Codes g;
    // Starts in the opposite view state, so the first pass is a real change in every row.
    g.var(save_var::kSplitViews) = c.views == 0 ? 1 : 0;
    g.var(save_var::kSplitViewCharacter) = 9;
    g.var(save_var::kSplitViewCharacter + 1) = -99;
    g.flag(save_flag::kViewScroll) = 1;
    g.fire(c.text);
    EXPECT_EQ(g.var(save_var::kSplitViews), c.views);
    EXPECT_EQ(g.var(save_var::kSplitViewCharacter), c.first);
    EXPECT_EQ(g.var(save_var::kSplitViewCharacter + 1), c.second);
    EXPECT_EQ(g.app().map_rewrite_flg, 1);
    EXPECT_EQ(g.flag(save_flag::kViewScroll), c.views == 1 ? 0 : 1);
    g.app().map_rewrite_flg = 0;
    g.fire(c.text);
    EXPECT_EQ(g.app().map_rewrite_flg, 0) << "the second changes nothing";
  }
}

TEST(FieldViewCode, TwoViewsSplitTheScreen) {
  Codes g;
  g.fire("%X0(0,1)");
  const GameLib& a = g.app();
  // Cells are rounded up so that a partly visible one is still drawn, then halved upwards: a width
  // of 1280 gives 22 cells and 11 a view, and 21 cells would also give 11. The height is not
  // divided, as the views lie side by side.
  const int w = (g.gs().screen_width + 59) / 60;
  EXPECT_EQ(a.v2_scr_ofs_x[0], 0);
  EXPECT_EQ(a.v2_scr_ofs_x[1], g.gs().screen_width / 2);
  EXPECT_EQ(a.v2_scr_put_size_x[0], (w + 1) / 2);
  EXPECT_EQ(a.v2_scr_put_size_x[1], (w + 1) / 2);
  EXPECT_EQ(a.v2_scr_put_size_y[0], (g.gs().screen_height + 59) / 60);
}

TEST(FieldViewCode, CharactersThatAreNoFieldCharacterChangeNothing) {
  // In %X0(0,115) the first character is valid, yet nothing may be written: both are checked
  // before either is stored.
  for (const char* text : {"%X1(115)", "%X1(-1)", "%X0(0,115)", "%X0(200)"}) {
    SCOPED_TRACE(text);
    Codes g;
    const auto vars = g.app().scr_hensu;
    g.fire(text);
    EXPECT_EQ(g.app().scr_hensu, vars);
    EXPECT_EQ(g.app().map_rewrite_flg, 0);
  }
}

// ------------------------------------------------------------------ title

TEST(TitleCode, BackToTheTitleInEveryPass) {
  // Calls the renderer directly because fire() is fixed to the measuring pass. The code must work
  // even in the pass without effects.
  for (int32_t pass : {game::kPassMeasure, game::kPassFull, game::kPassNoEffects, 3}) {
    SCOPED_TRACE(pass);
    Codes g;
    g.app().gamPha = pha::kField;
    game::_code_drawString(g.gs(), g.app(), "%d", 0, 0, 0, 0, 0, pass);
    EXPECT_EQ(g.app().gamPha, pha::kTitleSetup);
  }
}

}  // namespace
