// Field event triggers: a talk aimed at a character and the event it starts,
// the refusals while another event runs, the place talk that needs its
// message, the facing between two points and the free top-notice searches.
#include "script/triggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/game_lib.h"
#include "field/events/field_events.h"
#include "support/headless_game.h"

namespace {

constexpr int32_t kList = 100;    // where a test's talk-event list starts
constexpr int32_t kLabels = 200;  // where its event messages start
constexpr int32_t kPerson = 7;    // the character talked to
constexpr int32_t kNobody = -77;  // eve_chr_num before the talk

// A field with one person in front of the player and the map's talk-event
// list at kList; the player's box stands at (300, 420).
struct Talk : test::HeadlessGame {
  Talk() {
    auto& a = app();
    a.plyIdx = 0;
    a.eveChrCnt = 10;
    a.gchr_flg[0] = 0x1;
    a.gchr_object_x[0] = 300;
    a.gchr_object_y[0] = 420;
    a.gchr_flg[kPerson] = 0x1;
    a.eve_chr_num = kNobody;
    a.movKey = 5;
    var(0) = 1;
    var(11) = 200;  // the player asks
    var(15) = kList;
    var(306) = kLabels;
    var(278) = 9999;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  void put(int32_t at, const std::vector<int>& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
      app().scr_data[static_cast<size_t>(at) + i] = static_cast<int8_t>(bytes[i]);
    app().scr_size = std::max(app().scr_size, at + static_cast<int32_t>(bytes.size()));
  }
  // A list whose only entry holds always and names event kind `kind`.
  void list_of(int kind) { put(kList, {255, kind, 254}); }
  // The event message every search finds.
  void any_message() { put(kLabels, {0x5C, '9', '9', '9', '9', 0, 'h', 'i', 0}); }
  int32_t talk(int32_t ev = kPerson, int32_t mode = 0) {
    return game::Scr_event_go_chk_sub(gs(), app(), ev, mode);
  }
  // Nothing of a started event is there.
  void expect_not_started() {
    EXPECT_EQ(var(0), 1);
    EXPECT_EQ(flag(36), 0);
    EXPECT_EQ(app().eve_chr_num, kNobody);
    EXPECT_EQ(app().movKey, 5);
  }
};

TEST(TalkTrigger, ATalkStartsTheEventOfItsKind) {
  struct Case {
    const char* what;
    int32_t ev;
    int kind;
    int slot_var;
  };
  const Case cases[] = {
      {"a conversation", kPerson, 4, kPerson},
      {"any other kind the scripts name", kPerson, 9, kPerson},
      {"the highest kind byte", kPerson, 253, kPerson},
      {"the last field slot", 114, 30, 114},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Talk g;
    g.app().gchr_flg[static_cast<size_t>(k.ev)] = 0x1;
    g.list_of(k.kind);
    EXPECT_EQ(g.talk(k.ev), 1);
    EXPECT_EQ(g.var(3), k.kind);
    EXPECT_EQ(g.var(0), 2);
    EXPECT_EQ(g.var(10), k.slot_var);
    EXPECT_EQ(g.var(294), 300);
    EXPECT_EQ(g.var(295), 420);
    EXPECT_EQ(g.flag(36), 1);
    EXPECT_EQ(g.app().eve_chr_num, k.ev);
    EXPECT_EQ(g.app().movKey, 0);
  }
}

TEST(TalkTrigger, TheWalkStartsAtTheMapsTalkListAndTakesTheKindOfTheEntryThatHolds) {
  Talk g;
  g.var(30) = 5;
  g.var(2) = 3;                       // left over from an earlier walk
  g.put(kList, {255, 4, 247, 30, 6,   // does not hold
                255, 23, 247, 30, 5,  // holds
                255, 9, 254});
  EXPECT_EQ(g.talk(), 1);
  EXPECT_EQ(g.var(3), 23);
}

TEST(TalkTrigger, NoTalkWhileAnEventRunsOrForACharacterThatTakesNone) {
  struct Case {
    const char* what;
    int flag36;
    int var3;
    int32_t chr_flag;
    int8_t type;
    std::vector<int> list;
  };
  const Case cases[] = {
      {"flag 36 set by the running event", 1, 0, 0x1, 0, {255, 4, 254}},
      {"an event kind still set", 0, 7, 0x1, 0, {255, 4, 254}},
      {"a character no trigger starts", 0, 0, 0x1 | 0x20000000, 0, {255, 4, 254}},
      {"a character of type 1", 0, 0, 0x1, 1, {255, 4, 254}},
      {"no entry holds", 0, 0, 0x1, 0, {255, 4, 247, 30, 6, 254}},
      {"the entry names kind 0", 0, 0, 0x1, 0, {255, 0, 254}},
      {"the list is empty", 0, 0, 0x1, 0, {254}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Talk g;
    g.flag(36) = static_cast<int8_t>(k.flag36);
    g.var(3) = static_cast<int16_t>(k.var3);
    g.app().gchr_flg[kPerson] = k.chr_flag;
    g.app().gchr_char_type[kPerson] = k.type;
    g.put(kList, k.list);
    EXPECT_EQ(g.talk(), 0);
    EXPECT_EQ(g.flag(36), k.flag36);
    EXPECT_EQ(g.var(0), 1);
    EXPECT_EQ(g.app().eve_chr_num, kNobody);
    EXPECT_EQ(g.app().movKey, 5);
    EXPECT_EQ(g.var(3), k.var3);  // a running event keeps its kind
  }
}

TEST(TalkTrigger, OnlyTestingAnswersWithoutStartingTheEvent) {
  Talk g;
  g.list_of(4);
  EXPECT_EQ(g.talk(kPerson, 1), 1);
  EXPECT_EQ(g.var(3), 0);
  g.expect_not_started();
  // The event can still be started afterwards.
  EXPECT_EQ(g.talk(kPerson, 0), 1);
  EXPECT_EQ(g.var(3), 4);
}

TEST(TalkTrigger, AConversationWithoutParametersOfItsOwnDropsTheOldOnes) {
  Talk g;
  g.list_of(4);
  g.app().makParCnt = 5;
  EXPECT_EQ(g.talk(), 1);
  EXPECT_EQ(g.app().makParCnt, 0);
}

// Kind 22 is a talk that plays the current place's event message: it starts
// only when that message starts.
TEST(TalkTrigger, APlaceTalkNeedsThePlaceEvent) {
  // A map whose first field event is due on a fresh game.
  int map = -1;
  {
    Talk probe;
    for (int m = 0; m < 34 && map < 0; ++m) {
      if (game::chk_event(probe.gs(), probe.app(), 0, m) != game::kNoFieldEvent) map = m;
    }
  }
  ASSERT_GE(map, 0) << "no map has a field event due on a fresh game";

  struct Case {
    const char* what;
    int map;
    bool message;
    bool starts;
  };
  const Case cases[] = {
      {"the place event and its message are there", map, true, true},
      {"the message of the place event is missing", map, false, false},
      {"no field event is due on the map", 99, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Talk g;
    g.var(299) = static_cast<int16_t>(k.map);
    g.list_of(22);
    if (k.message) g.any_message();
    EXPECT_EQ(g.talk(), k.starts ? 1 : 0);
    EXPECT_EQ(g.var(3), k.starts ? 22 : 0);
    EXPECT_EQ(g.flag(36), k.starts ? 1 : 0);
    if (k.starts) {
      EXPECT_NE(g.var(278), 9999);
    } else {
      EXPECT_EQ(g.var(278), 9999);
    }
  }
}

TEST(TalkTrigger, BadSlotsAndListOffsetsDoNothing) {
  struct Case {
    const char* what;
    int32_t ev;
    int32_t player;
    int list_at;
    bool starts;
  };
  const Case cases[] = {
      {"a negative character", -1, 0, kList, false},
      {"a character past the field", 115, 0, kList, false},
      {"a character far past the field", 100000, 0, kList, false},
      {"a list offset past the scripts", kPerson, 0, 30000, false},
      {"a list offset that reads negative", kPerson, 0, -1, false},
      {"a controlled slot past the field keeps the kept position", kPerson, 500, kList, true},
      {"a negative controlled slot keeps the kept position", kPerson, -3, kList, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Talk g;
    g.list_of(4);
    g.app().plyIdx = k.player;
    g.var(11) = static_cast<int16_t>(k.player);
    g.var(15) = static_cast<int16_t>(k.list_at);
    g.var(294) = 11;
    g.var(295) = 22;
    EXPECT_EQ(g.talk(k.ev), k.starts ? 1 : 0);
    if (!k.starts) g.expect_not_started();
    if (k.player != 0) {
      EXPECT_EQ(g.var(294), 11);
      EXPECT_EQ(g.var(295), 22);
    }
  }
}

TEST(Facing, FacesTheWayTheLongerDifferenceGoesAndTiesFaceAcross) {
  struct Case {
    const char* what;
    int32_t sx, sy, dx, dy;
    int32_t muki;
  };
  const Case cases[] = {
      {"a tie down and right faces right", 0, 0, 5, 5, 0},
      {"a tie down and left faces left", 0, 0, -5, 5, 2},
      {"a tie up and left faces left", 0, 0, -5, -5, 2},
      {"a tie up and right faces right", 10, 10, 15, 5, 0},
      {"straight down", 0, 0, 0, 6, 3},
      {"straight up", 0, 0, 0, -6, 1},
      {"mostly up", 100, 100, 98, 40, 1},
      {"mostly left", 100, 100, 40, 120, 2},
      {"the same point faces right", 30, 30, 30, 30, 0},
      {"differences wrap at 16 bits", 0, 0, 65536, 3, 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(game::move_muki_get(k.sx, k.sy, k.dx, k.dy), k.muki);
  }
}

TEST(Notices, TheFirstFreeNoticeEntryAndTextSlot) {
  struct Case {
    const char* what;
    int free_entry;  // -1: all busy
    int32_t want;
  };
  const Case cases[] = {
      {"the first is free", 0, 0},
      {"a later one is free", 17, 17},
      {"the last is free", 29, 29},
      {"all are busy", -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Talk g;
    auto& a = g.app();
    for (size_t i = 0; i < a.top_msg_tbl.size(); ++i) {
      const bool free = static_cast<int>(i) == k.free_entry;
      a.top_msg_tbl[i][0] = free ? 9999 : 3;
      a.top_msg[i] = free ? "" : "busy";
    }
    EXPECT_EQ(game::get_top_msg_idx(g.gs(), a), k.want);
    EXPECT_EQ(game::get_top_msg_idx2(g.gs(), a), k.want);
  }
}

}  // namespace
