// The message step over small script texts: where a message starts, how its
// text breaks into pages of up to three lines, which waits a page ends in,
// the typewriter and the key that turns the page.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "base/codes/game_phase.h"
#include "base/codes/opcodes.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/random_math.h"
#include "data/texts/text_tables.h"
#include "graphics/transitions.h"
#include "input/vkeys.h"
#include "script/message_end.h"
#include "script/messages.h"
#include "script/script_rig.h"
#include "script/text_codes.h"
#include "state/save_map.h"

namespace {

namespace pha = game::pha;
namespace scr_cmd = game::scr_cmd;

using test::Bytes;
using test::ScriptRig;

// A game whose scripts hold one message behind label 1; ASCII and one kana
// are in the character table, and the field phase is running.
struct PageRig : ScriptRig {
  // Codes 0x20 to 0x7E map to themselves and the two-byte code 0x82A0 to one kana. 0x82A2 gets no
  // entry here, which the Shift-JIS case below depends on.
  PageRig() {
    for (char16_t c = 0x20; c < 0x7F; ++c) gs().uni[c] = c;
    gs().uni[0x82A0] = u'あ';
    app().gamPha = pha::kField;
    // One character costs 10 on the typewriter counter, so a step that adds 10 types one
    // character.
    app().scr_msg_cnt_add = 10;
    app().msgFlg = 0;
  }
  // Label 0 waits; the message text follows label 1 and starts at once.
  void start(const Bytes& text) {
    // The text is appended byte for byte after the marker of label 1. The script itself yields and
    // jumps back to label 0, so it idles while the message runs.
    Bytes b;
    b.label(0).cmd(scr_cmd::kYield).cmd(scr_cmd::kGoto).ref(0).label(1);
    b.b.insert(b.b.end(), text.b.begin(), text.b.end());
    load(b);
    // The start offset can be read only after load(), which fills the label table for this script.
    // scr_msg_clr then drops what an earlier message left, as the random-text test starts many
    // messages on one rig.
    app().scr_msg_idx = app().scr_label[1];
    game::scr_msg_clr(gs(), app());
  }
  // One message step with `keys` held.
  void step_with(int64_t keys) {
    // The key is held for this one step and released after it, so a later plain step() cannot turn
    // a page by accident.
    app().joyCnt = keys;
    step();
    app().joyCnt = 0;
  }
  const std::string& line(int n) { return app().scr_msg[static_cast<size_t>(n)]; }
  // Both conditions are needed: the index is already -1 while the last page still waits for its
  // key, as in the "\\E after text" case.
  bool ended() { return app().scr_msg_idx == -1 && app().scr_msg_wait == 0; }
};

TEST(MessageLabels, SearchFindsTheLabelOrTheWildcard) {
  struct Case {
    const char* name;
    Bytes text;
    int number;
    // The offset just past the label's closing zero. For the first case "\\7" takes 3 bytes, "x" 2
    // and "\\12" 4, each with its zero, which gives 9.
    int found_at;  // from the text's start; -1 none
    int label;
  };
  const Case cases[] = {
      {"the wanted label", Bytes().text("\\7").text("x").text("\\12").text("y"), 12, 9, 12},
      {"9999 answers any number", Bytes().text("\\9999").text("x"), 31, 6, 9999},
      {"digits without a line end are no label", Bytes().text("\\12x").text("y"), 12, -1, -1},
      // A Shift-JIS trail byte 0x5C before digits and a line end reads as a
      // label: the search looks at bytes, not at characters.
      {"a trail byte reads as a label", Bytes().raw({0x95, 0x5C, '4', '2', 0}).text("z"), 42, 5, 42},
      {"no label up to the next marker", Bytes().text("abc").label(9).text("\\12"), 12, -1, -1},
  };
  for (const auto& c : cases) {
    ScriptRig r;
    Bytes b;
    b.label(1);
    b.b.insert(b.b.end(), c.text.b.begin(), c.text.b.end());
    r.load(b);
    // The marker of label 1 takes the first 3 bytes, so the search starts at 3 and the expected
    // offsets are shifted by 3.
    const int at = game::chk_scr_msg(r.app(), 3, c.number);
    EXPECT_EQ(at, c.found_at < 0 ? -1 : 3 + c.found_at) << c.name;
    EXPECT_EQ(r.app().scr_now_chk_msg, c.label) << c.name;
  }
}

// What one step makes of a page: its lines, its typewriter total and the
// wait it ends in.
TEST(MessagePages, OneStepCompilesAPage) {
  struct Case {
    const char* name;
    Bytes text;
    std::array<const char*, 3> lines;
    // Ten for each character typed, so "one", "two" and "six" make 90. Dropped label digits still
    // count ("12yo" makes 40), and so does a character the table lacks: あ, the unknown one and A
    // make 30.
    int cnt_max;
    // The wait the page ends in: 1 for the key, 2 for the choice, 3 for the moves after a page
    // that holds nothing but codes.
    int wait;
    bool text_over;  // scr_msg_idx -1
  };
  const Case cases[] = {
      {"three lines and a page break",
       Bytes().text("one").text("two").text("six").text("\\K"),
       {"one", "two", "six"},
       90,
       1,
       false},
      {"a fourth line starts the next page",
       Bytes().text("a").text("b").text("c").text("d").text("\\K"),
       {"a", "b", "c"},
       30,
       1,
       false},
      {"a full page ends at an empty fourth line",
       Bytes().text("a").text("b").text("c").text("").text("d"),
       {"a", "b", "c"},
       30,
       1,
       false},
      {"a label line inside the text is dropped",
       Bytes().text("hi").text("\\12").text("yo").text("\\K"),
       {"hi", "yo", ""},
       60,
       1,
       false},
      {"a label line at the top is dropped",
       Bytes().text("\\12").text("yo").text("\\K"),
       {"yo", "", ""},
       40,
       1,
       false},
      {"Shift-JIS text through the table",
       Bytes().raw({0x82, 0xA0, 0x82, 0xA2}).text("A\\K"),
       {"あA", "", ""},
       30,
       1,
       false},
      {"\\W ends the page", Bytes().text("%C2%\\W"), {"%C2", "", ""}, 0, 1, false},
      {"codes alone end in the codes wait, then the moves wait",
       Bytes().text("%C2%\\K").text("x\\K"),
       {"", "", ""},
       0,
       3,
       false},
      {"\\E after text waits for the key", Bytes().text("bye\\E"), {"bye", "", ""}, 30, 1, true},
      {"the next label marker ends the text", Bytes().text("end").label(5), {"end", "", ""}, 30, 1, true},
      {"a choice page waits for the choice",
       Bytes().text("\\Pyes\\P").text("\\Pno\\P").text("\\U"),
       {"%@yes%@", "%@no%@", ""},
       50,
       2,
       false},
  };
  for (const auto& c : cases) {
    PageRig r;
    r.start(c.text);
    // A single step has to compile the whole page, however many lines it has; the typewriter then
    // shows it over later steps.
    r.step();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(r.line(i), c.lines[static_cast<size_t>(i)]) << c.name << " line " << i;
    EXPECT_EQ(r.app().scr_msg_cnt_max, c.cnt_max) << c.name;
    EXPECT_EQ(r.app().scr_msg_wait, c.wait) << c.name;
    EXPECT_EQ(r.app().scr_msg_idx == -1, c.text_over) << c.name;
  }
}

TEST(MessagePages, TheFourthLineOpensTheNextPage) {
  PageRig r;
  // At text speed 2 the first step completes the typewriter, so the next Select turns the page
  // instead of finishing it.
  r.app().sys_save[6] = 2;
  r.start(Bytes().text("a").text("b").text("c").text("d").text("\\K"));
  r.step();
  r.step_with(game::_KEY_DIR_SELECT);
  // Turning the page moves its lines to bk_scr_msg; the fourth line is not read until the step
  // after that.
  EXPECT_EQ(r.app().bk_scr_msg[2], "c");
  r.step();
  EXPECT_EQ(r.line(0), "d");
  EXPECT_EQ(r.line(1), "");
  EXPECT_EQ(r.app().scr_msg_wait, 1);
}

TEST(MessagePages, ALabelLineKeepsItsDigitsInTheTypewriterTotal) {
  PageRig r;
  r.start(Bytes().text("hi").text("\\12").text("yo").text("\\K"));
  r.step();
  // The two digits of the dropped label count along with "yo", although a_msg holds "yo" alone.
  EXPECT_EQ(r.app().scr_msg_cnt[1], 4);
  EXPECT_EQ(r.app().a_msg[1], "yo");
}

TEST(MessagePages, APageOfJumpCodesGoesOnAtOnce) {
  PageRig r;
  // A page with nothing but a jump code takes no wait at all: the same step goes on to compile
  // "next".
  r.start(Bytes().text("%j(x)%\\K").text("next").text("\\K"));
  r.step();
  EXPECT_EQ(r.line(0), "next");
  EXPECT_EQ(r.app().scr_msg_wait, 1);
}

TEST(MessagePages, APageOfOtherCodesWaitsOneStepForTheMoves) {
  PageRig r;
  r.start(Bytes().text("%C2%\\K").text("next").text("\\K"));
  r.step();
  EXPECT_EQ(r.app().scr_msg_wait, 3);
  EXPECT_EQ(r.app().old_scr_msg_wait, 1);
  r.app().move_chr_cnt = 2;  // a scripted walk still runs
  r.step();
  EXPECT_EQ(r.app().scr_msg_wait, 3);
  r.app().move_chr_cnt = 0;
  r.step();
  // The step that finds no walk running only clears the wait. The next page is compiled one step
  // later, which is why another step() follows.
  EXPECT_EQ(r.app().scr_msg_wait, 0);
  r.step();
  EXPECT_EQ(r.line(0), "next");
  EXPECT_EQ(r.app().scr_msg_wait, 1);
}

TEST(MessagePages, EndRightAfterAPageBreakNeedsNoKey) {
  struct Case {
    const char* name;
    Bytes text;
    // True when the message is over by the third step with no second key press. That holds only if
    // the last page has no text; "two" must still be read.
    bool ends_without_key;
  };
  const Case cases[] = {
      {"\\E alone on the next page", Bytes().text("one").text("\\K").text("\\E"), true},
      {"the label marker alone on the next page", Bytes().text("one").text("\\K").label(5), true},
      {"\\E after text", Bytes().text("one").text("\\K").text("two\\E"), false},
  };
  for (const auto& c : cases) {
    PageRig r;
    r.app().sys_save[6] = 2;
    r.start(c.text);
    r.step();
    r.step_with(game::_KEY_DIR_SELECT);
    r.step();
    EXPECT_EQ(r.ended(), c.ends_without_key) << c.name;
    if (!c.ends_without_key) {
      EXPECT_EQ(r.line(0), "two") << c.name;
      r.step_with(game::_KEY_DIR_SELECT);
      EXPECT_TRUE(r.ended()) << c.name;
    }
  }
}

TEST(MessagePages, MoveWaitCodeMarksTheNextPage) {
  PageRig r;
  // The code sets mov_next_chk on the page it closes, but that page still ends in the ordinary key
  // wait.
  r.start(Bytes().text("go\\N").text("on\\K"));
  r.step();
  EXPECT_TRUE(r.app().mov_next_chk);
  EXPECT_EQ(r.app().scr_msg_wait, 1);
}

TEST(MessagePages, AfterAMoveWaitThePageTurnsWhenTheMovesEnd) {
  PageRig r;
  r.app().sys_save[6] = 2;
  // Four pages: "go" turns by key, the move code's page shows no text, "walking" stays for as long
  // as characters move, and "after" must come up by itself.
  r.start(Bytes().text("go\\N").text("%m1(x)%\\K").text("walking\\K").text("after\\K"));
  r.step();
  r.step_with(game::_KEY_DIR_SELECT);
  r.step();
  EXPECT_EQ(r.app().scr_msg_wait, 3) << "the move code's page runs unseen";
  r.step();
  EXPECT_TRUE(r.app().mov_next_flg);
  r.step();
  EXPECT_EQ(r.line(0), "walking");
  r.app().move_chr_cnt = 2;
  r.steps(3);
  EXPECT_EQ(r.line(0), "walking") << "the page stays while the walk runs";
  r.app().move_chr_cnt = 0;
  // One step turns the page now that nothing moves, and the second compiles "after"; both run with
  // no key held.
  r.step();
  r.step();
  EXPECT_EQ(r.line(0), "after") << "no key was needed";
}

TEST(MessagePages, TypewriterFollowsTheTextSpeed) {
  struct Case {
    int speed;
    int add;
    int after_one, after_two;
  };
  // "abcd" costs 40. Speed 0 sets the step to 5 and speed 1 to 10. Speed 2 leaves scr_msg_cnt_add
  // at the 7 set below but fills the counter to 40 in the first step.
  const Case cases[] = {{0, 5, 5, 10}, {1, 10, 10, 20}, {2, 7, 40, 40}};
  for (const auto& c : cases) {
    PageRig r;
    r.app().scr_msg_cnt_add = 7;
    r.app().sys_save[6] = static_cast<int8_t>(c.speed);
    game::txt_spd_chg(r.gs(), r.app());
    EXPECT_EQ(r.app().scr_msg_cnt_add, c.add) << "speed " << c.speed;
    r.start(Bytes().text("abcd\\K"));
    r.step();
    EXPECT_EQ(r.app().scr_msg_put_cnt, c.after_one) << "speed " << c.speed;
    r.step();
    EXPECT_EQ(r.app().scr_msg_put_cnt, c.after_two) << "speed " << c.speed;
  }
}

TEST(MessagePages, SelectCompletesThePageThenTurnsIt) {
  PageRig r;
  // At 5 a step the page stands at 5 of 40 after the first step, so the first Select finds it
  // unfinished and only completes it.
  r.app().scr_msg_cnt_add = 5;
  r.start(Bytes().text("abcd\\K").text("next\\K"));
  r.step();
  EXPECT_EQ(r.app().scr_msg_put_cnt, 5);
  r.step_with(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.app().scr_msg_put_cnt, 40) << "the first press shows the page whole";
  EXPECT_EQ(r.line(0), "abcd");
  r.step_with(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.line(0), "");
  EXPECT_EQ(r.app().bk_scr_msg[0], "abcd");
  EXPECT_EQ(r.app().old_scr_msg_wait, 1);
  r.step();
  EXPECT_EQ(r.line(0), "next");
  EXPECT_EQ(r.app().scr_msg_put_cnt, 5);
}

TEST(MessagePages, AFinishedTextEndsAtTheLastPage) {
  PageRig r;
  r.app().sys_save[6] = 2;
  r.app().cptDrw = 0x8;
  r.start(Bytes().text("bye\\E"));
  r.step();
  EXPECT_FALSE(r.ended());
  r.step_with(game::_KEY_DIR_SELECT);
  EXPECT_TRUE(r.ended());
  EXPECT_EQ(r.app().cptDrw & 0x8, 0) << "the window closes";
  // 99 is the code that hides the name plate, so the speaker's name goes together with the window.
  EXPECT_EQ(r.app().name_win_cod, 99);
}

// A shake started on the field as the message opens (a bomb's blast) is
// moved on by the waiting page, which turns once it has ended; one that the
// page's own code started is left to the page's drawing.
TEST(MessagePages, AShakeFromTheFieldRunsOutUnderAWaitingPage) {
  struct Case {
    const char* text;
    int left_after_one_step;  // efe_draw_time
  };
  // efe_set leaves 20 steps to run. The waiting page counts the field's shake down to 19; when the
  // page holds an effect code of its own, the 20 is left untouched.
  const Case cases[] = {{"boom\\K", 19}, {"%E07100000000%boom\\K", 20}};
  for (const auto& c : cases) {
    PageRig r;
    r.app().sys_save[6] = 2;
    r.start(Bytes().text(c.text).text("next\\K"));
    r.step();
    ASSERT_EQ(r.app().scr_msg_wait, 1) << c.text;
    game::efe_set(r.gs(), r.app(), 7, 10, 0, 0, 0);
    r.step();
    EXPECT_EQ(r.app().efe_draw_time, c.left_after_one_step) << c.text;
  }
  PageRig r;
  r.app().sys_save[6] = 2;
  r.start(Bytes().text("boom\\K").text("next\\K"));
  r.step();
  game::efe_set(r.gs(), r.app(), 7, 10, 0, 0, 0);
  // Select is held throughout, but the page may turn only when the shake is over. The limit of 30
  // steps makes a page that is stuck fail the test instead of hanging it.
  for (int i = 0; i < 30 && r.line(0) != "next"; ++i) r.step_with(game::_KEY_DIR_SELECT);
  EXPECT_EQ(r.line(0), "next") << "the page turned after the shake";
}

TEST(MessagePages, NameCodeInsertsAPartyName) {
  struct Case {
    const char* code;
    const char* name;
    const char* shown;
  };
  // The first digit picks the entry of ply_name_tbl and the second is the length limit in
  // hexadecimal, so A allows ten. The limit counts characters, not bytes: ten kana survive as well
  // as ten letters.
  const Case cases[] = {{"%n3A%\\K", "ABCDEFGHIJKLMN", "ABCDEFGHIJ"},
                        {"%n3A%\\K", "あいうえおかきくけこさし", "あいうえおかきくけこ"},
                        {"%n32%\\K", "ABCDEFGHIJKLMN", "AB"},
                        {"%n3A%\\K", "Ann", "Ann"}};
  for (const auto& c : cases) {
    PageRig r;
    r.app().ply_name_tbl[3] = c.name;
    r.start(Bytes().text(c.code));
    r.step();
    EXPECT_EQ(r.line(0), c.shown) << c.code << " " << c.name;
    EXPECT_EQ(r.app().a_msg[0], c.shown) << c.code << " " << c.name;
    EXPECT_EQ(r.app().scr_msg_cnt[0], game::utf8_length(c.shown)) << c.code << " " << c.name;
    EXPECT_EQ(r.app().msg_null_flg, 1) << "a name is not text the page typed";
    EXPECT_EQ(r.app().scr_msg_wait, 1) << "a name is visible: no codes-only page";
  }
}

TEST(MessagePages, TheArenaTeamCodeNamesTheFightOfTheCourseOnly) {
  struct Case {
    int cup, level, fight;
    int team;  // -1: nothing shown
  };
  // The team index is cup * 12 + level * 4 + fight, so 1, 2, 3 gives 12 + 8 + 3 = 23. Each part is
  // checked by itself: level 3 of cup 0 would compute to 12, a team of the next cup, and must show
  // nothing.
  const Case cases[] = {{0, 0, 0, 0},  {1, 2, 3, 23},  {3, 2, 3, 47},  {0, 3, 0, -1},
                        {0, 0, 4, -1}, {99, 0, 0, -1}, {-1, 2, 0, -1}, {0, -1, 3, -1}};
  for (const Case& c : cases) {
    PageRig r;
    r.gs().japan = false;
    r.var(game::save_var::kArenaCup) = static_cast<int16_t>(c.cup);
    r.var(game::save_var::kArenaLevel) = static_cast<int16_t>(c.level);
    r.var(game::save_var::kArenaBattle) = static_cast<int16_t>(c.fight);
    // The brackets around the code show that an empty name leaves the rest of the line intact.
    r.start(Bytes().text("[%n8%]\\K"));
    r.step();
    const std::string team =
        c.team < 0 ? "" : std::string(game::e_tougijyou_emy_grp_name[static_cast<size_t>(c.team)]);
    EXPECT_EQ(r.line(0), "[" + team + "]") << c.cup << " " << c.level << " " << c.fight;
  }
}

TEST(MessagePages, TheMapNamePlateHoldsTheMessageBack) {
  PageRig r;
  r.start(Bytes().text("hi\\K"));
  r.app().map_name_pha = 1;
  r.step();
  EXPECT_EQ(r.line(0), "");
  // Script flag 74 lets the message start although map_name_pha is still 1.
  r.app().scr_flg[74] = 1;
  r.step();
  EXPECT_EQ(r.line(0), "hi");
}

TEST(MessagePages, SkipKeyEndsAConversation) {
  PageRig r;
  r.var(3) = 4;
  // A pending top notice in row 2, which the skip has to take away: its first cell becomes 9999
  // and its text is emptied.
  r.app().top_msg_tbl[2][5] = 1;
  r.app().top_msg[2] = "notice";
  r.start(Bytes().text("one\\K").text("two\\K"));
  r.step();
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kSkip) << "the skip label is offered";
  // The skip reads the key's trigger, not the held keys, so joyTrg is set directly and step_with()
  // would not do.
  r.app().joyTrg = game::_KEY_DIR_SOFT1;
  r.step();
  EXPECT_TRUE(r.ended());
  EXPECT_EQ(r.flag(84), 2);
  EXPECT_EQ(r.app().top_msg_tbl[2][0], 9999);
  EXPECT_EQ(r.app().top_msg[2], "");
}

TEST(MessagePages, TopNoticeIsTakenOutOfThePage) {
  PageRig r;
  // "Hello" moves to the notice, which leaves the page with a code and no text, so it ends in the
  // moves wait like other codes-only pages.
  r.start(Bytes().text("%T(1,2,3,4,5,6,7)%Hello\\K").text("after\\K"));
  r.step();
  EXPECT_EQ(r.app().top_msg[0], "Hello");
  EXPECT_EQ(r.app().bk_scr_msg[0], "%T(1,2,3,4,5,6,7)") << "the notice's code stays for the codes pass";
  EXPECT_EQ(r.app().scr_msg_wait, 3);
}

TEST(MessagePages, ShuffledRowsKeepTheirPairing) {
  for (int seed = 0; seed < 8; ++seed) {
    PageRig r;
    // Drawing a different count of random numbers first gives the shuffle other starting points,
    // so that both orders can come up.
    for (int i = 0; i < seed; ++i) game::srnd(r.app());
    r.start(Bytes().text("\\Pa\\P").text("\\Pb\\P").text("\\R\\U"));
    r.step();
    ASSERT_TRUE(r.app().rnd_idx == 0 || r.app().rnd_idx == 1) << "two rows shuffle by the first two orders";
    // The order is read from rnd_idx and the rows are checked against it, so the test does not
    // depend on what the generator yields.
    const bool swapped = r.app().rnd_idx == 1;
    EXPECT_EQ(r.line(0), swapped ? "%@b%@" : "%@a%@");
    EXPECT_EQ(r.line(1), swapped ? "%@a%@" : "%@b%@");
    EXPECT_EQ(r.app().scr_msg_wait, 2);
  }
}

// Damaged text: codes cut short by the end of the scripts, operands out of
// range, a lead byte with no trail, and random bytes.  The page never holds
// more than three lines and the message always comes to an end or a wait.
TEST(MessagePages, DamagedTextNeverBreaksThePage) {
  const Bytes hostile[] = {
      Bytes().raw({'a', 0x5C}),
      Bytes().raw({'%', 'n', '9'}),
      Bytes().raw({0x82}),
      Bytes().text("\\S9\\C\\M\\T9\\R\\U9"),
      Bytes().text("a").text("b").text("c").text("%j(x)%d%n3Ae"),
      Bytes().text("a").text("b").text("c").text("\\Pz\\P\\R\\K"),
      Bytes().text("%T(1)%x").text("%T(2)%y").text("%T(3)%z").text("w\\K"),
  };
  // Steps with and without Select alternate, so key waits get turned and pages also get time to
  // run. A failed ASSERT leaves just this lambda, and the caller goes on with its next text.
  const auto run = [](PageRig& r) {
    for (int i = 0; i < 40; ++i) {
      r.step_with(i % 2 ? game::_KEY_DIR_SELECT : 0);
      ASSERT_LE(r.app().scr_msg_line, 3);
      ASSERT_GE(r.app().scr_msg_line, 0);
    }
  };
  for (const auto& text : hostile) {
    PageRig r;
    r.app().sys_save[6] = 2;
    r.var(18) = 30000;  // no arena team there
    r.start(text);
    run(r);
  }
  // The fixed seed yields the same 200 texts on each run, so a failure can be repeated.
  std::mt19937 gen(7);
  // One rig serves all the random texts, so whatever state one damaged message leaves behind is
  // carried into the next start().
  PageRig r;
  r.app().sys_save[6] = 2;
  for (int n = 0; n < 200; ++n) {
    Bytes text;
    for (int i = 0; i < 64; ++i) text.raw({static_cast<uint8_t>(gen())});
    r.start(text);
    run(r);
  }
}

TEST(MessageCodes, CodeSpansOfALine) {
  struct Case {
    const char* line;
    const char* spans;
  };
  // A span runs from the percent sign through the closing parenthesis, and text outside spans is
  // dropped. A code with no parenthesis to close it runs to the end of the line.
  const Case cases[] = {{"ab%T(1,2)cd%C2(x)ef", "%T(1,2)%C2(x)"}, {"plain", ""}, {"x%C2", "%C2"}};
  for (const auto& c : cases) {
    // The leading "<" shows that the spans are appended to the string and do not replace it.
    std::string out = "<";
    game::del_msg_str(out, c.line);
    EXPECT_EQ(out, std::string("<") + c.spans) << c.line;
  }
}

}  // namespace
