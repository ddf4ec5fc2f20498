// The conversation log: which lines of a page it keeps, the speaker mark,
// the 50-line limit and the page buffers it empties.
#include "script/message_log.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "graphics/layers.h"
#include "state/new_game.h"
#include "support/started_game.h"

namespace {

// A started game whose log is emptied on construction, so a test can count lines from index 0.
// append() runs one page through msg_rireki_set: element 0 is the speaker, elements 1 to 3 are the
// text lines, and an empty element is a line the page does not have.
struct Log : test::StartedGame {
  Log() { game::msg_rireki_init(gs(), app()); }
  void append(const std::array<std::string, 4>& page) {
    // Both page buffers get the page, because the call under test empties both and the tests check
    // each of them.
    app().save_now_scr_msg = page;
    app().now_scr_msg = page;
    game::msg_rireki_set(gs(), app());
  }
};

TEST(ConversationLog, APageAddsItsSpeakerAndLines) {
  Log t;
  t.gs().key_zero_cnt_time = 5;
  t.append({"Rina", "one", "two", "three"});
  game::GameLib& a = t.app();
  EXPECT_EQ(a.scr_keep_msg_idx, 4);
  EXPECT_EQ(a.scr_keep_msg[0], "Rina");
  EXPECT_EQ(a.scr_keep_msg[3], "three");
  EXPECT_EQ(a.scr_keep_name_idx[0], 1);
  EXPECT_EQ(a.scr_keep_name_idx[1], -1);
  EXPECT_EQ(a.keep_scr_name, "Rina");
  EXPECT_EQ(t.gs().key_zero_cnt_time, 0);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a.save_now_scr_msg[i], "") << i;
    EXPECT_EQ(a.now_scr_msg[i], "") << i;
  }
}

TEST(ConversationLog, EmptyLinesAndSingleSpacesAreNotKept) {
  Log t;
  // The page's third element lands at index 0: the empty speaker and the single space take no room
  // and leave no gap.
  t.append({"", " ", "kept", ""});
  EXPECT_EQ(t.app().scr_keep_msg_idx, 1);
  EXPECT_EQ(t.app().scr_keep_msg[0], "kept");
  EXPECT_EQ(t.app().scr_keep_name_idx[0], -1);
  EXPECT_EQ(t.app().keep_scr_name, "") << "no speaker line was logged";
  t.append({"", "", "", ""});
  EXPECT_EQ(t.app().scr_keep_msg_idx, 1);
}

TEST(ConversationLog, AFullLogDropsItsOldestLines) {
  Log t;
  // The log holds l0 to l47 when the four-line page comes. 48 + 4 = 52 is two over the limit, so
  // l0 and l1 go and S moves from index 48 to 46.
  for (int i = 0; i < 48; ++i) t.append({"", "l" + std::to_string(i), "", ""});
  t.append({"S", "a", "b", "c"});
  game::GameLib& a = t.app();
  EXPECT_EQ(a.scr_keep_msg_idx, 50);
  EXPECT_EQ(a.scr_keep_msg[0], "l2") << "the two oldest lines went";
  EXPECT_EQ(a.scr_keep_msg[46], "S");
  EXPECT_EQ(a.scr_keep_name_idx[46], 1);
  EXPECT_EQ(a.scr_keep_msg[49], "c");
  a.scr_keep_msg_idx = 900;  // a damaged count stays inside the log
  t.append({"", "d", "", ""});
  EXPECT_EQ(a.scr_keep_msg_idx, 50);
  EXPECT_EQ(a.scr_keep_msg[49], "d");
}

TEST(ConversationLog, AnAllEmptyPageAddsNothingButStillEmptiesBothBuffers) {
  Log t;
  t.append({"S", "a", "", ""});
  game::GameLib& a = t.app();
  // save_now_scr_msg decides what is logged: it is empty here, so the text in now_scr_msg adds
  // nothing and the count stays at the 2 of S and a.
  a.save_now_scr_msg = {"", "", "", ""};
  a.now_scr_msg = {"Rina", "still shown", "", "x"};
  t.gs().key_zero_cnt_time = 7;
  game::msg_rireki_set(t.gs(), a);
  EXPECT_EQ(a.scr_keep_msg_idx, 2);
  EXPECT_EQ(a.keep_scr_name, "S") << "the last logged speaker stays";
  EXPECT_EQ(t.gs().key_zero_cnt_time, 0);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a.now_scr_msg[i], "") << i;
    EXPECT_EQ(a.save_now_scr_msg[i], "") << i;
  }
}

TEST(ConversationLog, AFullLogKeepsFiftyLinesWithTheirMarks) {
  Log t;
  for (int i = 0; i < 13; ++i) t.append({"P" + std::to_string(i), "a", "b", "c"});
  game::GameLib& a = t.app();
  EXPECT_EQ(a.scr_keep_msg_idx, 50);
  // 52 lines were logged: the first page's speaker and first line went.
  EXPECT_EQ(a.scr_keep_msg[0], "b");
  EXPECT_EQ(a.scr_keep_name_idx[0], -1);
  // P1 was the fifth line logged, at index 4, and moved to 2 when two lines went; P12 went from 48
  // to 46 in the same way.
  EXPECT_EQ(a.scr_keep_msg[2], "P1");
  EXPECT_EQ(a.scr_keep_name_idx[2], 1) << "a speaker's mark moves with its line";
  EXPECT_EQ(a.scr_keep_msg[46], "P12");
  EXPECT_EQ(a.scr_keep_name_idx[46], 1);
  EXPECT_EQ(a.scr_keep_msg[49], "c");
  EXPECT_EQ(a.keep_scr_name, "P12");
}

TEST(ConversationLog, InitEmptiesIt) {
  Log t;
  t.append({"S", "a", "", ""});
  game::msg_rireki_init(t.gs(), t.app());
  EXPECT_EQ(t.app().scr_keep_msg_idx, 0);
  EXPECT_EQ(t.app().scr_keep_msg[0], "");
  EXPECT_EQ(t.app().scr_keep_name_idx[0], -1);
}

TEST(ConversationLog, LoadingAGameEmptiesIt) {
  // load_set must empty the log for either value of its last argument, or lines of the earlier
  // game would show in the loaded one.
  for (const bool quick : {false, true}) {
    Log t;
    t.append({"S", "a", "", ""});
    game::load_set(t.gs(), t.app(), quick);
    EXPECT_EQ(t.app().scr_keep_msg_idx, 0) << quick;
    EXPECT_EQ(t.app().scr_keep_msg[0], "") << quick;
  }
}

}  // namespace
