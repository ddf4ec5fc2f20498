// Condition lists: the three walks, every condition and action code, the
// special operands of the value look-up, and damaged lists.
#include "script/conditions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/game_lib.h"
#include "script/script_faults.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;
using Bytes = std::vector<int>;

// Kept off 0 because the creation walk records 0 for an entry that fails.
constexpr int32_t kAt = 100;  // where a test's list starts
// The values index tbl_make_base and tbl_make_makFlg, so they must stay in step with the order of
// those tables.
enum Use { kCreation = 0, kEventKind = 1, kMessage = 2 };

// A game without a loaded world, in which a test writes a list and the saved values it reads, then
// looks at the result of the walk and at what its actions changed.
struct Lists : test::HeadlessGame {
  Lists() {
    app().item_chk_cnt = 1;
    // -1 is an empty party slot. A 0 would put character 0 in the party.
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
  }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flg(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  int32_t& chr_flg(int slot) { return app().gchr_flg[static_cast<size_t>(slot)]; }

  // The list bytes at kAt; the loaded scripts end right behind them.
  void put(const Bytes& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) app().scr_data[kAt + i] = static_cast<int8_t>(bytes[i]);
    // Reads at or past this size are what the walk reports as running past the end, so it has to
    // follow the list's length exactly.
    app().scr_size = kAt + static_cast<int32_t>(bytes.size());
  }
  // A creation walk returns 0 and leaves its findings in the records. The other two return the
  // position of the entry that holds, or -1. A chk_mode of 1 only tests and runs no actions.
  int32_t run(Use use, int32_t chk_mode = 0) {
    return game::scr_action_chk_sub(gs(), app(), kAt, game::tbl_make_base[use], game::tbl_make_makFlg[use],
                                    chk_mode);
  }
  // The second argument matters to operands that look something up, such as '[', which asks
  // whether that character is in the party.
  int32_t hensu(int n, int num) { return game::hensu_chk_data_get(gs(), app(), n, num); }
};

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A creation-list header: kind byte, header byte 3, zeros to 16 bytes.
Bytes creation_head(int kind, int b3 = 0) {
  // Creation headers take 16 bytes, against 4 in a message list and 2 in an event-kind list.
  Bytes h(16, 0);
  h[0] = kind;
  h[3] = b3;
  return h;
}

// The state every code case starts from.
void baseline(Lists& g) {
  // Positions are in pixels, 60 to a cell: 120 / 60 = 2 and 180 / 60 = 3.
  g.var(sv::kPlayerX) = 120;  // cell (2, 3)
  g.var(sv::kPlayerY) = 180;
  g.var(10) = 7;
  g.var(11) = 5;
  g.var(30) = 5;
  // Flag 118 is worked out from this number and reads 1 here, whatever its own byte holds.
  g.var(sv::kMapNumber) = 7;  // second world
  g.flg(60) = 5;
  // Read without its sign this would be 255 and greater than 0, so it shows which reading the
  // comparison uses.
  g.flg(61) = -1;
  g.flg(62) = 0;
  g.flg(63) = 1;
  // Flags 6 to 8 hold one bit for each value of flag 10. With 3 here, codes 235 and 253 work on
  // the mask 1 << 3 = 0x08.
  g.flg(10) = 3;    // bit 3 of the bit flags
  g.flg(6) = 0x08;  // bit 3 set
  g.flg(7) = -9;    // 0xF7: every bit but bit 3
  g.flg(8) = 0;
  // Kind 1 starts at item 90, so its index 2 is item 92.
  g.flg(sf::item_held(92)) = 3;  // kind 1, index 2
  g.flg(sf::item_held(5)) = 0;
  // Chosen so that showing and hiding both change the value: 0x11 becomes 0x01 when shown and 0x11
  // | 0xC2 = 0xD3 when hidden.
  g.chr_flg(5) = 0x11;
  g.chr_flg(7) = 0xC3;
}

// Codes 237 and 238 compare their value lists with variables 10 and 11, here 7 and 5. Codes 240 to
// 245 compare flags and 246 to 251 variables, both in the order not equal, equal, less, greater,
// less or equal, greater or equal.
TEST(ConditionLists, EachConditionCodeDecidesWhetherTheEntryHolds) {
  struct Case {
    const char* what;
    Bytes codes;
    bool holds;
  };
  // In the rectangle case the corner is cell 1, 2 and the size 1, 1, so it reaches to 1 + 1, 2 +
  // 1, the player's own cell 2, 3. For code 239 the operands are kind, index, whether the item
  // should be held, and an optional least number.
  const Case cases[] = {
      {"231 player on the cell", {231, 0, 2, 3}, true},
      {"231 player off the cell", {231, 0, 2, 4}, false},
      {"231 rectangle by the low bits of m, edge included", {231, 0x11, 1, 2, 1, 1}, true},
      {"231 player outside the rectangle", {231, 1, 3, 3, 2, 2}, false},
      {"237 event number listed", {237, 4, 7}, true},
      {"237 event number not listed", {237, 4, 5}, false},
      {"237 empty value list", {237}, false},
      {"238 requester listed", {238, 5}, true},
      {"238 requester not listed", {238, 6}, false},
      {"239 at least 3 held", {239, 1, 2, 1, 3}, true},
      {"239 4 are not held", {239, 1, 2, 1, 4}, false},
      {"239 short form: one held", {239, 1, 2, 1}, true},
      {"239 none held, asked for none", {239, 0, 5, 0}, true},
      {"239 held, asked for none", {239, 1, 2, 0}, false},
      {"239 kind past the item kinds", {239, 5, 0, 0}, false},
      {"239 item past the items", {239, 4, 100, 0}, false},
      {"240 flag not equal", {240, 60, 4}, true},
      {"240 flag equal", {240, 60, 5}, false},
      {"241 flag equal", {241, 60, 5}, true},
      {"241 flag not equal", {241, 60, 4}, false},
      {"242 flag less", {242, 60, 6}, true},
      {"242 flag not less", {242, 60, 5}, false},
      {"243 flag greater", {243, 60, 4}, true},
      {"243 flag not greater", {243, 60, 5}, false},
      {"243 flag read as a signed byte", {243, 61, 0}, false},
      {"244 flag less or equal", {244, 60, 5}, true},
      {"244 flag greater", {244, 60, 4}, false},
      {"245 flag greater or equal", {245, 60, 5}, true},
      {"245 flag less", {245, 60, 6}, false},
      {"241 flag 118 is the world of the map", {241, 118, 1}, true},
      {"241 flag 118 is not the byte", {241, 118, 0}, false},
      {"246 variable not equal", {246, 30, 4}, true},
      {"246 variable equal", {246, 30, 5}, false},
      {"247 variable equal", {247, 30, 5}, true},
      {"247 variable not equal", {247, 30, 4}, false},
      {"248 variable less", {248, 30, 6}, true},
      {"248 variable not less", {248, 30, 5}, false},
      {"249 variable greater", {249, 30, 4}, true},
      {"249 variable not greater", {249, 30, 5}, false},
      {"250 variable less or equal", {250, 30, 5}, true},
      {"250 variable greater", {250, 30, 4}, false},
      {"251 variable greater or equal", {251, 30, 5}, true},
      {"251 variable less", {251, 30, 6}, false},
      {"252 flag clear", {252, 62, 8}, true},
      {"252 one of the flags set", {252, 62, 63}, false},
      {"252 bit flag 6 with any bit set", {252, 6}, false},
      {"253 flag is 1", {253, 63}, true},
      {"253 one flag is not 1", {253, 63, 60}, false},
      {"253 bit flag 6 with the bit of flag 10", {253, 6}, true},
      {"253 bit flag 7 without that bit", {253, 7}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A new game for each case, so nothing one list changes can decide the next.
    Lists g;
    baseline(g);
    // A condition that holds behind the case shows that the walk kept step.
    g.put(cat({{255, 0, 0, 0}, k.codes, {247, 30, 5, 254}}));
    EXPECT_EQ(g.run(kMessage), k.holds ? kAt : -1);
    // A code that took too few or too many operands would leave the walk on a wrong byte, which is
    // reported as a fault.
    EXPECT_EQ(g.app().scr_fault_told, 0);
  }
}

TEST(ConditionLists, ActionCodesRunOnlyWhileTheEntryHolds) {
  struct Case {
    const char* what;
    Bytes codes;
    // Has to be false in the baseline state, since the second run expects the action to have left
    // no trace.
    bool (*done)(Lists&);
  };
  // Bit flag 8 goes from 0 to 0x08 and bit flag 6 from 0x08 to 0. The parameter 200 does not fit a
  // signed byte and comes back as 200 - 256 = -56.
  const Case cases[] = {
      {"232 0 shows the slot",
       {232, 0, 5},
       [](Lists& g) { return g.chr_flg(5) == 0x01 && g.app().map_rewrite_flg == 1; }},
      {"232 1 sets bits 0xC2",
       {232, 1, 5, 6},
       [](Lists& g) { return g.chr_flg(5) == 0xD3 && g.chr_flg(6) == 0xC2; }},
      {"232 2 clears them", {232, 2, 7}, [](Lists& g) { return g.chr_flg(7) == 0x01; }},
      {"233 gives the item", {233, 9, 1}, [](Lists& g) { return g.flg(sf::item_held(9)) == 1; }},
      {"234 sets the variable", {234, 40, 9}, [](Lists& g) { return g.var(40) == 9 && g.app().chrMakChk; }},
      {"235 sets the flag", {235, 60, 3}, [](Lists& g) { return g.flg(60) == 3 && g.app().chrMakChk; }},
      {"235 sets the bit of a bit flag", {235, 8, 1}, [](Lists& g) { return g.flg(8) == 0x08; }},
      {"235 clears the bit of a bit flag", {235, 6, 0}, [](Lists& g) { return g.flg(6) == 0; }},
      {"236 keeps the make parameters as signed bytes",
       {236, 1, 200},
       [](Lists& g) {
         const auto& a = g.app();
         return a.set_par_flg == 1 && a.makParCnt == 2 && a.makParDat[0] == 1 && a.makParDat[1] == -56;
       }},
  };
  for (const Case& k : cases) {
    for (bool before_holds : {true, false}) {
      SCOPED_TRACE(testing::Message() << k.what << (before_holds ? "" : " (after a failed condition)"));
      Lists g;
      baseline(g);
      // Variable 30 is 5, so comparing it with 6 fails the entry before the action is reached. The
      // order counts, as actions run while the list is being walked.
      g.put(cat({{255, 0, 0, 0, 247, 30, before_holds ? 5 : 6}, k.codes, {254}}));
      EXPECT_EQ(g.run(kMessage), before_holds ? kAt : -1);
      EXPECT_EQ(k.done(g), before_holds);
    }
  }
}

TEST(ConditionLists, CreationListRecordsEveryCharacterAndWarpEntry) {
  Lists g;
  g.var(30) = 5;
  g.flg(60) = 5;
  const Bytes list = cat({creation_head(0),
                          {247, 30, 5},  // character 0, holds
                          creation_head(255),
                          {247, 30, 6},              // character 1, fails
                          creation_head(230, 0xD2),  // warp 0, holds
                          creation_head(230, 0x20),
                          {234, 40, 1},  // neither: only acts
                          creation_head(230, 0xD0),
                          {241, 60, 0},  // warp 1, fails
                          {254}});
  g.put(list);
  EXPECT_EQ(g.run(kCreation), 0);
  EXPECT_EQ(g.app().makFlgCnt, 2);
  EXPECT_EQ(g.app().makFlgIdx[0], kAt);
  // A failing entry keeps its number and is recorded as 0, so the entries behind it do not move to
  // other slots.
  EXPECT_EQ(g.app().makFlgIdx[1], 0);
  EXPECT_EQ(g.app().makWorpCnt, 2);
  // Two characters come first, each with a 16-byte header and a 3-byte condition: 2 * 19 = 38.
  EXPECT_EQ(g.app().makWorpIdx[0], kAt + 38);
  EXPECT_EQ(g.app().makWorpIdx[1], 0);
  // The 230 entry with 0x20 in byte 3 is counted neither as a character nor as a warp, yet its
  // action has run.
  EXPECT_EQ(g.var(40), 1);
}

TEST(ConditionLists, CreationListRecordsAtMost115CharactersAnd100Warps) {
  Lists g;
  Bytes list;
  for (int i = 0; i < 120; ++i) list = cat({list, creation_head(255)});
  for (int i = 0; i < 105; ++i) list = cat({list, creation_head(230, 0xD0)});
  list.push_back(254);
  g.put(list);
  // A marker that a 101st warp record would overwrite.
  g.app().makMstIdx[0] = 777;  // lies behind the warp records
  EXPECT_EQ(g.run(kCreation), 0);
  EXPECT_EQ(g.app().makFlgCnt, 115);
  EXPECT_EQ(g.app().makFlgIdx[114], kAt + 16 * 114);
  EXPECT_EQ(g.app().makWorpCnt, 100);
  // The five characters past the limit are not recorded but are still walked over, so the first
  // warp is the entry at index 120.
  EXPECT_EQ(g.app().makWorpIdx[99], kAt + 16 * (120 + 99));
  EXPECT_EQ(g.app().makMstIdx[0], 777);
}

TEST(ConditionLists, EventKindListGoesOnWhereTheLastWalkStopped) {
  Lists g;
  // With requester 200 an entry holds on its conditions alone. Requester 5 would need more, as the
  // next test shows.
  g.var(11) = 200;
  g.var(30) = 5;
  g.put({255, 4, 247, 30, 6,   // fails
         255, 22, 247, 30, 5,  // holds, kAt + 5
         255, 9,               // holds, kAt + 10
         254});                // kAt + 12
  // Variable 2 holds the position where the next walk starts. Each walk moves it on to the entry
  // behind the one it returned.
  g.var(2) = kAt;
  // Any value but 0 will do: the walk is expected to clear it.
  g.var(3) = 7;
  EXPECT_EQ(g.run(kEventKind), kAt + 5);
  EXPECT_EQ(g.var(2), kAt + 10);
  EXPECT_EQ(g.var(3), 0);
  EXPECT_EQ(g.run(kEventKind), kAt + 10);
  EXPECT_EQ(g.var(2), kAt + 12);
  EXPECT_EQ(g.run(kEventKind), -1);
  // Meeting the end mark puts the position back to 0, which says that the list is finished.
  EXPECT_EQ(g.var(2), 0);
  EXPECT_EQ(g.app().scr_fault_told, 0);
}

// Requester 5 is neither the player's slot nor 200, so conditions that hold are not enough. The
// entry must also name the requester with code 238 or really show a character with 232 0.
TEST(ConditionLists, EventKindEntryForAnotherRequesterNeedsItsNameOrAShownCharacter) {
  struct Case {
    const char* what;
    int requester;
    Bytes codes;
    // With 1 the show action does not run, so it cannot make the entry hold either.
    int chk_mode;
    bool holds;
  };
  const Case cases[] = {
      {"conditions alone do not do", 5, {247, 30, 5}, 0, false},
      {"238 naming the requester does", 5, {238, 5}, 0, true},
      {"showing a character does", 5, {232, 0, 3}, 0, true},
      {"showing nothing while only testing does not", 5, {232, 0, 3}, 1, false},
      {"hiding a character does not", 5, {232, 1, 3}, 0, false},
      {"the controlled slot is the player", 0, {247, 30, 5}, 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Lists g;
    // Makes slot 0 the controlled one, so that requester 0 in the last case is the player.
    g.app().plyIdx = 0;
    g.var(11) = static_cast<int16_t>(k.requester);
    g.var(30) = 5;
    g.put(cat({{255, 4}, k.codes, {254}}));
    g.var(2) = kAt;
    EXPECT_EQ(g.run(kEventKind, k.chk_mode), k.holds ? kAt : -1);
  }
}

TEST(ConditionLists, MessageListGivesTheFirstEntryThatHolds) {
  Lists g;
  g.var(30) = 5;
  g.put({255, 0, 0, 0, 247, 30, 6,  // fails
         255, 0, 0, 0, 247, 30, 5,  // holds, kAt + 7
         255, 0, 0, 0,              // would hold too
         254});
  // The first entry is 4 header bytes and 3 condition bytes long, which puts the second at kAt +
  // 7.
  EXPECT_EQ(g.run(kMessage), kAt + 7);
  g.var(30) = 6;
  // Variable 30 is now 6: it is not equal to 5 and not less than 6, so neither entry holds.
  g.put({255, 0, 0, 0, 247, 30, 5, 230, 0, 0, 0, 248, 30, 6, 254});
  EXPECT_EQ(g.run(kMessage), -1);
}

TEST(ConditionLists, TestingRunsNoActionsAndKeepsNoMakeParameters) {
  Lists g;
  // Left over from an earlier list. A test walk resets the count to 0 but does not touch the
  // stored bytes.
  g.app().makParCnt = 3;
  g.app().makParDat[0] = 11;
  g.put({255, 0, 0, 0, 234, 40, 9, 235, 60, 1, 236, 1, 2, 254});
  EXPECT_EQ(g.run(kMessage, 1), kAt);
  EXPECT_EQ(g.var(40), 0);
  EXPECT_EQ(g.flg(60), 0);
  EXPECT_EQ(g.app().set_par_flg, 1);
  EXPECT_EQ(g.app().makParCnt, 0);
  EXPECT_EQ(g.app().makParDat[0], 11);
}

TEST(ConditionLists, HeaderThirteenRunsNoActionsAfterASuccessfulItemCheck) {
  // 0 is the only one of the three results that lets the actions run. The entry itself holds in
  // each case.
  for (int result : {0, 1, 2}) {
    SCOPED_TRACE(result);
    Lists g;
    g.var(30) = 5;
    g.flg(sf::kItemCheckResult) = static_cast<int8_t>(result);
    g.put({255, 13, 0, 0, 247, 30, 5, 234, 40, 9, 236, 4, 254});
    EXPECT_EQ(g.run(kMessage), kAt);
    EXPECT_EQ(g.var(40), result == 0 ? 9 : 0);
    // Make parameters are no action: they are kept all the same.
    EXPECT_EQ(g.app().makParCnt, 1);
    EXPECT_EQ(g.app().makParDat[0], 4);
  }
}

// The values are 3, 7, 3 at positions 0 to 2. A variable of 3 matches twice and the later
// position, 2, is kept. Without a match the position is -1 and the entry fails.
TEST(ConditionLists, Code237TellsThePositionOfTheLastMatch) {
  const std::array<int, 3> cases[] = {{3, kAt, 2}, {7, kAt, 1}, {9, -1, -1}};  // variable 10, result, hit
  for (const auto& [value, result, hit] : cases) {
    SCOPED_TRACE(value);
    Lists g;
    g.var(10) = static_cast<int16_t>(value);
    g.put({255, 0, 0, 0, 237, 3, 7, 3, 254});
    EXPECT_EQ(g.run(kMessage), result);
    EXPECT_EQ(g.app().chkChrHit, hit);
  }
}

TEST(ConditionLists, BestOfFourIsTheFirstHighestInTheOrder0213) {
  struct Case {
    std::array<int16_t, 4> values;  // save variables 39-42
    int flag187;
    int best;
  };
  // In the first row characters 1 and 2 tie at 95 and 2 wins, as it is looked at before 1. With
  // flag 187 set 95 is no longer enough, while 100 is. The result 99 stands for nobody.
  const Case cases[] = {
      {{90, 95, 95, 80}, 0, 2},  {{90, 95, 95, 80}, 1, 99}, {{100, 40, 40, 40}, 1, 0},
      {{84, 84, 84, 84}, 0, 99}, {{85, 70, 85, 90}, 0, 3},
  };
  for (const Case& k : cases) {
    Lists g;
    for (int c = 0; c < 4; ++c) g.var(sv::kConditionPerChar + c) = k.values[static_cast<size_t>(c)];
    g.flg(187) = static_cast<int8_t>(k.flag187);
    EXPECT_EQ(g.hensu('+', 0), k.best) << k.values[0] << " " << k.values[1] << " flag " << k.flag187;
  }
}

TEST(ConditionLists, PartyAndFacingOperands) {
  Lists g;
  g.var(sv::kPartyOrder) = 3;
  g.var(sv::kPartyOrder + 1) = 5;
  // The operand gives the character's number back when it is in the party and -1 when it is not.
  EXPECT_EQ(g.hensu('[', 5), 5);
  EXPECT_EQ(g.hensu('[', 4), -1);
  g.var(sv::kPartyOrder + 2) = -1;  // an empty slot is no character
  EXPECT_EQ(g.hensu('[', -1), -1);
  g.app().plyIdx = 1;
  g.app().gchr_muki[1] = 3;
  // The facing is that of the controlled slot, here 1. The operand is the character code 92, so
  // variable 92 itself cannot be reached by this number.
  EXPECT_EQ(g.hensu('\\', 0), 3);
  EXPECT_EQ(game::chk_hensu(g.gs(), g.app(), '\\', 3, 247), 1);
  g.var(50) = -2;
  EXPECT_EQ(g.hensu(50, 0), -2);
}

TEST(ConditionLists, NumbersOutsideTheSaveArraysCompareFalse) {
  Lists g;
  for (int n : {-1, 2000, 65535}) {
    SCOPED_TRACE(n);
    // The comparison is "not equal to 1". A number out of range that was simply read as 0 would
    // make it true, so the 0 shows that the range is checked first.
    EXPECT_EQ(game::chk_hensu(g.gs(), g.app(), n, 1, 246), 0);
    EXPECT_EQ(game::chk_flg(g.gs(), g.app(), n, 1, 240), 0);
    EXPECT_EQ(g.hensu(n, 0), 0);
  }
  // Flag codes end at 245 and variable codes start at 246. Each function answers 0 to a code of
  // the other range.
  EXPECT_EQ(game::chk_hensu(g.gs(), g.app(), 30, 1, 245), 0);  // not a variable comparison
  EXPECT_EQ(game::chk_flg(g.gs(), g.app(), 60, 1, 246), 0);    // not a flag comparison
}

TEST(ConditionLists, DamagedListsEndWhereTheWalkCannotGoOn) {
  struct Case {
    const char* what;
    Use use;
    Bytes list;
    int32_t result;
    int32_t fault;
  };
  // What was decided before the damage stands: an entry whose conditions held so far is returned,
  // one that had already failed gives -1. A byte that is no code and a list that runs out are told
  // apart by the fault number.
  const Case cases[] = {
      {"byte below 230 after a failed entry",
       kMessage,
       {255, 0, 0, 0, 247, 30, 6, 17, 255, 0, 0, 0, 254},
       -1,
       game::kScrFaultListCode},
      {"byte below 230 after conditions that hold",
       kMessage,
       {255, 0, 0, 0, 247, 30, 5, 17, 254},
       kAt,
       game::kScrFaultListCode},
      {"no end mark", kMessage, {255, 0, 0, 0, 247, 30, 6}, -1, game::kScrFaultListPastEnd},
      {"a code cut off", kMessage, {255, 0, 0, 0, 247, 30, 5, 247, 30}, kAt, game::kScrFaultListPastEnd},
      {"a value list cut off", kMessage, {255, 0, 0, 0, 252, 60}, kAt, game::kScrFaultListPastEnd},
      {"a header cut off", kMessage, {255, 0, 0, 0, 247, 30, 6, 255, 0}, -1, game::kScrFaultListPastEnd},
      {"creation list with a bad byte", kCreation, cat({creation_head(0), {17}}), 0, game::kScrFaultListCode},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Lists g;
    g.var(30) = 5;
    g.put(k.list);
    EXPECT_EQ(g.run(k.use), k.result);
    EXPECT_EQ(g.app().scr_fault_told, k.fault);
  }
  // The creation list keeps the entry the bad byte ended.
  Lists g;
  // The good header behind the bad byte is not reached, so one character is recorded and not two.
  g.put(cat({creation_head(0), {17}, creation_head(255), {254}}));
  EXPECT_EQ(g.run(kCreation), 0);
  EXPECT_EQ(g.app().makFlgCnt, 1);
  EXPECT_EQ(g.app().makFlgIdx[0], kAt);
}

TEST(ConditionLists, EventKindWalkPastTheScriptsIsOverAtTheNextWalk) {
  Lists g;
  g.var(11) = 200;
  // Two entries of 2 bytes and no end mark, so the scripts end at kAt + 4.
  g.put({255, 4, 255, 9});
  g.var(2) = kAt;
  EXPECT_EQ(g.run(kEventKind), kAt);
  EXPECT_EQ(g.var(2), kAt + 2);
  EXPECT_EQ(g.run(kEventKind), kAt + 2);  // the last entry holds at the end of the data
  EXPECT_EQ(g.var(2), kAt + 4);
  // The stored position now equals the size of the scripts. The walk finds nothing there, returns
  // -1 and clears the position, so a further walk does not start past the end.
  EXPECT_EQ(g.run(kEventKind), -1);
  EXPECT_EQ(g.var(2), 0);
  EXPECT_EQ(g.app().scr_fault_told, game::kScrFaultListPastEnd);
}

TEST(ConditionLists, OperandsPastTheirTablesAreDropped) {
  Lists g;
  Bytes pars;
  // Six more than the 64 parameters that are kept.
  for (int i = 1; i <= 70; ++i) pars.push_back(i);
  // Slot 115 lies past the field characters; 200 as well.
  g.put(cat({{255, 0, 0, 0, 232, 1, 115, 5, 232, 0, 200, 236}, pars, {234, 40, 9, 254}}));
  EXPECT_EQ(g.run(kMessage), kAt);
  // Slot 115 is dropped by itself, and slot 5 behind it in the same operand list is still changed.
  EXPECT_EQ(g.chr_flg(5), 0xC2);
  EXPECT_EQ(g.app().gchr_flg2[0], 0);  // the next table over
  // Showing a slot asks for a redraw of the map. Slot 200 does not exist, so no redraw is asked
  // for.
  EXPECT_EQ(g.app().map_rewrite_flg, 0);
  EXPECT_EQ(g.app().makParCnt, 64);
  EXPECT_EQ(g.app().makParDat[63], 64);
  EXPECT_EQ(g.app().hitX, 0);
  EXPECT_EQ(g.var(40), 9);  // the walk went on behind them
  EXPECT_EQ(g.app().scr_fault_told, 0);
}

}  // namespace
