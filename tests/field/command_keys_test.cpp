// The field's command keys on a small drawn map with the two members and a
// person in front of the player: the lift button's tap and hold, the
// separate-button layout, the select key while holding something, the
// refused save key, separating and rejoining, the member switch, the talk
// by key and by tap with both turning, the camp menu, the world map
// display, the action lock and the plain frame's quick save.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "field/player/player_step.h"
#include "input/vkeys.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;

// Comes to 56. The constructor writes it to variables 1424 and 1425, one for each member, so that
// both count as being on this map.
constexpr int kHere = 14 * 4;   // the text map's map code
constexpr int kPerson = 3;      // stands right of the player
constexpr int kList = 100;      // where the map's talk-event list lies
constexpr int kPersonKind = 2;  // a character one talks to
// Serves twice: it is the middle byte of the talk event in scr_data, and the value talked()
// expects in the event trigger once that event has been picked.
constexpr int kTalkKind = 4;
constexpr int kLeaderFigure = 1, kMember1Figure = 3;  // the party sheet's images

constexpr int64_t kCamp = 0x100, kMap = 0x200, kSave = 0x4000;
// The member, separate and switch keys are passed as the third argument of keys(), which fills
// joyAdd; the lift, layout, camp, map and save keys go through joy. A key sent through the other
// word would not test the same path.
constexpr int64_t kMember0 = 0x100000, kMember1 = 0x200000, kSeparate = 0x400000;
constexpr int64_t kLift = 0x1000000, kLayoutLift = 0x2000000, kLayoutSeparate = 0x4000000;
// The last two bits lie above bit 31, so key masks have to stay 64 bits wide all the way through.
constexpr int64_t kSwitch = 0x8000000, kCancelTarget = 0x200000000, kMagic = 0x400000000000;

// One field scene per case. The leader stands at (120, 60) facing right, the person touches its
// right side at (180, 60), and the partner waits at (180, 120). A test changes what it needs, sets
// the keys with keys(), runs one ply_key_ctrl call with frame() and then reads the game state.
struct Keys {
  Keys() : gs(g.gs()), app(g.app()) {
    test::open_map(g, test::TextMap{{"..........", "..........", "..........", ".........."}});
    test::place_char(g, 0, 120, 60);
    test::place_char(g, 1, 180, 120);
    app.gchr_image_num[0] = kLeaderFigure;  // both members stand on this map
    app.gchr_image_num[1] = kMember1Figure;
    test::place_char(g, kPerson, 180, 60, 60, 60, kPersonKind);
    app.gchr_muki[0] = app.gchr_move_muki[0] = 0;
    app.gchr_muki[1] = 2;
    var(game::save_var::kPartyOrder) = 0;
    var(game::save_var::kPartyOrder + 1) = 1;
    for (int i = 2; i < game::save_var::kPartyOrderCount; ++i) var(game::save_var::kPartyOrder + i) = -1;
    var(1424) = var(1425) = kHere;
    app.scr_min_x = app.scr_min_y = 0;
    app.scr_max_x = 600;
    app.scr_max_y = 240;
    // The person's talk event: a list whose one entry always holds.
    var(15) = kList;
    // Stored as signed bytes, so 255 and 254 lie in scr_data as -1 and -2. The list fills indexes
    // 100 to 102, and scr_size is set to 103 so that it ends right behind them.
    const int bytes[] = {255, kTalkKind, 254};
    for (size_t i = 0; i < 3; ++i) app.scr_data[kList + i] = static_cast<int8_t>(bytes[i]);
    app.scr_size = kList + 3;
    // With touch targets -1 means none; a 0 left here would read as a coordinate or as character
    // slot 0.
    app.ply_next_pos_x = app.ply_next_pos_y = app.ply_next_pos_disp_x = app.ply_next_pos_disp_y = -1;
    app.ply_next_talk_id = -1;
    app.gchr_talk_id = -1;
    // 1.0 is the field unzoomed. The zoom cases set 2.0, and there the camp and save keys do
    // nothing but end the zoom.
    gs.layer_zoom[1] = 1.0f;
  }
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app.scr_flg[static_cast<size_t>(n)]; }
  // This frame's keys: `trg` pressed now (and held), `held` held from before,
  // `add` the member buttons pressed now.
  void keys(int64_t trg, int64_t held = 0, int64_t add = 0) {
    // A newly pressed key is put into joy as well, because a key that goes down in this frame is
    // also held in it. Each call replaces the whole key state, so keys(0) means that all are let
    // go.
    app.joy = trg | held;
    app.joyTrg = app.joyNowTrg = trg;
    app.joyAdd = app.joyAddTrg = add;
  }
  // Here e is the slot of the character in front of the player, or -1 for nobody. The game would
  // find it from the map; the tests pass it in, so it can disagree with where the characters
  // stand.
  void frame(int32_t e = -1, int32_t can_turn = 1) { game::ply_key_ctrl(gs, app, e, can_turn); }
  // The three values belong together: slot 1 becomes the controlled one, slot 0 its partner, and
  // the saved player state follows.
  void control_member_1() {
    app.plyIdx = 1;
    app.ply_sub_num = 0;
    var(game::save_var::kFieldPlayerState) = 1;
  }
  // Aims at (180, 60), where the person stands. Key 0x40 is the right direction, matching a player
  // who comes from the left. A talk_id of -1 makes it a plain walking target with nobody to talk
  // to.
  void tap_target(int talk_id) {
    app.ply_next_talk_id = static_cast<int16_t>(talk_id);
    app.ply_next_pos_x = app.ply_next_pos_disp_x = 180;
    app.ply_next_pos_y = app.ply_next_pos_disp_y = 60;
    app.ply_next_pos_key = 0x40;
  }
  // Checks all six fields, so a target that is dropped only in part does not count as cleared.
  bool target_cleared() const {
    return app.ply_next_pos_key == 0 && app.ply_next_pos_x == -1 && app.ply_next_pos_y == -1 &&
           app.ply_next_pos_disp_x == -1 && app.ply_next_pos_disp_y == -1 && app.ply_next_talk_id == -1;
  }
  bool talked() { return var(game::save_var::kEventTrigger) == kTalkKind; }

  // Must stay declared before gs and app: members are initialised in declaration order, and both
  // references are bound from g.
  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

TEST(CommandKeys, TheLiftButtonTapsBeforeTwentyFramesAndSeparatesOnceAtTwenty) {
  struct Case {
    const char* what;
    int hold;
    int member;
    int taps, separations;
  };
  const Case cases[] = {
      {"19 frames then let go: one tap", 19, 0, 1, 0},
      {"20 frames: one separation, letting go does nothing more", 20, 0, 0, 1},
      {"held on past 20: still one separation", 35, 0, 0, 1},
      {"member 1 letting go early: no tap", 19, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    if (c.member == 1) k.control_member_1();
    int taps = 0, separations = 0;
    // The key is held for the frames 0 to hold - 1, and three frames without it follow, so that
    // the release and anything it sets off fall inside the loop. With hold 19 the release comes in
    // the twentieth frame, before the count gets there.
    for (int f = 0; f < c.hold + 3; ++f) {
      if (f < c.hold) {
        k.keys(f == 0 ? kLift : 0, kLift);
      } else {
        k.keys(0);
      }
      k.app.last_sepa_cnt = 0;  // the player step's countdown, so that a second separation would show
      k.frame(kPerson);
      // Counted after the frame, so this is the lift bit ply_key_ctrl leaves behind. The press
      // itself sets the bit at f == 0, yet the 20-frame case wants 0 taps: the bit is taken out on
      // the press and given back on an early release.
      if ((k.app.joyTrg & kLift) != 0) ++taps;
      if (k.app.last_sepa_cnt == 7) ++separations;
    }
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(separations, c.separations);
    EXPECT_EQ(k.app.ply_up_cnt, 0);
  }
}

TEST(CommandKeys, TheSeparateButtonLayoutActsAtOnce) {
  struct Case {
    const char* what;
    int64_t key;
    bool tap, separation;
  };
  const Case cases[] = {
      {"its lift button lifts", kLayoutLift, true, false},
      {"its separate button separates", kLayoutSeparate, false, true},
      {"the one-button lift key means nothing there", kLift, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    // Selects the layout with two separate buttons. Its lift button has another bit, 0x2000000,
    // and comes out of the frame as the common kLift bit, while kLift pressed directly is removed.
    k.app.sys_save[13] = 1;
    k.keys(c.key);
    k.frame(kPerson);
    EXPECT_EQ((k.app.joyTrg & kLift) != 0, c.tap);
    EXPECT_EQ(k.app.last_sepa_cnt == 7, c.separation);
    EXPECT_EQ(k.app.ply_up_cnt, 0) << "no hold is counted";
  }
}

TEST(CommandKeys, SelectWhileHoldingSomethingIsTheLiftKey) {
  struct Case {
    const char* what;
    int bits;
    int member;
    bool lift;
  };
  const Case cases[] = {
      {"holding the partner", 0x4, 0, true},
      {"holding an object", 0x8, 0, true},
      {"holding nothing: select talks", 0, 0, false},
      {"member 1 holding an object keeps select", 0x8, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    if (c.member == 1) k.control_member_1();
    k.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    k.keys(game::_KEY_DIR_SELECT);
    // Member 1 gets nobody in front, since its row is about the key bits and not about the talk.
    k.frame(c.member == 0 ? kPerson : -1);
    // The two checks together show a swap: either the lift bit replaces select in joyTrg or select
    // stays, never both.
    EXPECT_EQ((k.app.joyTrg & kLift) != 0, c.lift);
    EXPECT_EQ((k.app.joyTrg & game::_KEY_DIR_SELECT) != 0, !c.lift);
    if (c.member == 0) {
      EXPECT_EQ(k.talked(), !c.lift) << "the person is talked to only by select";
    }
  }
}

TEST(CommandKeys, TheSaveKeyIsRefusedWhileTheGameForbidsItAndOnlyEndsAZoom) {
  struct Case {
    const char* what;
    int var261, flag15, btl_jump;
    bool zoomed, opens;
  };
  const Case cases[] = {
      {"free to save", 0, 0, 0, false, true},     {"variable 261 set", 2, 0, 0, false, false},
      {"flag 15 set", 0, 1, 0, false, false},     {"a battle jump pending", 0, 0, 1, false, false},
      {"the field zoomed", 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    k.var(game::save_var::kMapState) = static_cast<int16_t>(c.var261);
    k.flag(game::save_flag::kMapFloorDisplay) = static_cast<int8_t>(c.flag15);
    k.app.btl_jump = static_cast<int8_t>(c.btl_jump);
    if (c.zoomed) k.gs.layer_zoom[1] = 2.0f;
    // Set beforehand so that the zoomed row can show it going to 0, while in the other rows it has
    // to stay 1.
    k.gs.pinch_flg = 1;
    k.app.gchr_muki[0] = 3;
    k.tap_target(-1);
    k.keys(kSave);
    k.frame(kPerson);
    // 48 is the menu state for saving; the camp key gives 32 instead.
    EXPECT_EQ(k.app.mnuFlg, c.opens ? 48 : 0);
    EXPECT_EQ(k.app.genFlg, 0) << "the save key never lets the player move";
    EXPECT_EQ(k.gs.pinch_flg, c.zoomed ? 0 : 1);
    // The touch target is dropped only when the save opens. A refused press, including the one
    // that ends a zoom, leaves the player walking to the same place.
    EXPECT_EQ(k.target_cleared(), c.opens);
    if (c.opens) {
      EXPECT_EQ(k.var(game::save_var::kPlayerX), 120);
      EXPECT_EQ(k.var(game::save_var::kPlayerY), 60);
      EXPECT_EQ(k.var(game::save_var::kPlayerFacing), 3);
      EXPECT_EQ(k.app.scut_save_flg, 1);
    }
  }
}

TEST(CommandKeys, SeparatingRejoiningWithinSixtyUnitsAndASpentPress) {
  struct Case {
    const char* what;
    int bits, partner_x, party1, last_sepa;
    int want_bits, want_last_sepa;
    bool taken;
  };
  // Bit 0x2 means apart and bit 0x1 forbids separating. The player is at x 120, so a partner at
  // 179 is 59 units away and rejoins, while at 180 the distance is 60 and fails the test. Such a
  // press still counts as taken; the last three rows are not taken at all, and the player may
  // move.
  const Case cases[] = {
      {"together: they separate", 0, 180, 1, 0, 0x2, 7, true},
      {"apart, the partner 59 units away: they rejoin", 0x2, 179, 1, 0, 0, 7, true},
      {"apart, the partner 60 units away: the press is spent", 0x2, 180, 1, 0, 0x2, 0, true},
      {"apart, the partner far: the press is spent", 0x2, 480, 1, 0, 0x2, 0, true},
      {"no separating allowed", 0x1, 180, 1, 0, 0x1, 0, false},
      {"party slot 1 holds another character", 0, 180, 2, 0, 0, 0, false},
      {"a separation just happened", 0, 180, 1, 3, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    k.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    k.var(game::save_var::kPartyOrder + 1) = static_cast<int16_t>(c.party1);
    k.app.gchr_object_x[1] = k.app.gchr_x[1] = static_cast<int16_t>(c.partner_x);
    // The same y as the player, so that the distance is the difference in x alone.
    k.app.gchr_object_y[1] = k.app.gchr_y[1] = 60;
    k.app.last_sepa_cnt = static_cast<int16_t>(c.last_sepa);
    k.app.ply_sub_mov_flg = 1;
    // A value the code would not set by itself: 99 afterwards proves that the key lock was not
    // touched, where 0 could also mean a lock that was cleared.
    k.app.chg_key_flgw = 99;
    k.keys(0, 0, kSeparate);
    k.frame();
    EXPECT_EQ(k.var(game::save_var::kFieldPlayerBits), c.want_bits);
    EXPECT_EQ(k.app.last_sepa_cnt, c.want_last_sepa);
    EXPECT_EQ(k.app.chg_key_flgw, c.taken ? 7 : 99) << "a taken press starts the key lock";
    EXPECT_EQ(k.app.genFlg, c.taken ? 0 : 1);
  }
  // The partner starts with facing 2, so the 3 below can only come from the separation.
  Keys k;  // a separation turns the partner to face down
  k.keys(0, 0, kSeparate);
  k.frame();
  EXPECT_EQ(k.app.gchr_muki[1], 3);
}

TEST(CommandKeys, AMemberKeyCallsTheOtherMemberAndTheSwitchKeyEither) {
  struct Case {
    const char* what;
    int member;
    int64_t key;
    bool switches, taken;
  };
  const Case cases[] = {
      {"member 0 presses its own key", 0, kMember0, false, true},
      {"member 0 calls member 1", 0, kMember1, true, true},
      {"member 0 presses switch", 0, kSwitch, true, true},
      {"member 1 presses its own key", 1, kMember1, false, true},
      {"member 1 calls member 0", 1, kMember0, true, true},
      {"member 1 presses switch", 1, kSwitch, true, true},
      {"two keys at once are no switch", 0, kMember1 | kSwitch, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    if (c.member == 1) k.control_member_1();
    k.keys(0, 0, c.key);
    k.frame();
    EXPECT_EQ(k.app.plyIdx, c.switches ? 1 - c.member : c.member);
    // A switch starts this countdown at 6, a separation or rejoining at 7, so the tests can tell
    // which of them happened.
    EXPECT_EQ(k.app.last_sepa_cnt, c.switches ? 6 : 0);
    // Pressing one's own member key changes nobody but still starts the lock of 5 and costs the
    // move, just as a real switch does.
    EXPECT_EQ(k.app.chg_key_flgw, c.taken ? 5 : 0);
    EXPECT_EQ(k.app.genFlg, c.taken ? 0 : 1) << "no move in a frame that takes a member key";
    if (c.switches) {
      // A switch empties all four key words, so that code running later in the frame cannot take
      // the same press for the new member.
      EXPECT_EQ(k.app.joyAddTrg | k.app.joyAdd | k.app.joy | k.app.joyTrg, 0);
    }
  }
}

TEST(CommandKeys, ATappedPersonIsTalkedToOnceThePlayerStandsNextToItOnTheGrid) {
  struct Case {
    const char* what;
    int talk_id, e, player_x;
    bool talks;
  };
  const Case cases[] = {
      {"next to the tapped person on the grid", kPerson, kPerson, 120, true},
      {"still between two cells", kPerson, kPerson, 125, false},
      {"somebody else was tapped", 5, kPerson, 120, false},
      {"the tapped person is not in front yet", kPerson, -1, 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    // Position and target are set alike, so at 125 the player is not in the middle of a step but
    // simply off the grid.
    k.app.gchr_x[0] = k.app.gchr_object_x[0] = static_cast<int16_t>(c.player_x);
    k.tap_target(c.talk_id);
    // No key is down: any talk comes from the touch target alone.
    k.keys(0);
    k.frame(c.e);
    EXPECT_EQ(k.talked(), c.talks);
    EXPECT_EQ(k.app.gchr_talk_id, c.talks ? kPerson : -1);
    EXPECT_EQ(k.app.genFlg, c.talks ? 0 : 1);
  }
}

TEST(CommandKeys, TalkingTurnsThePersonAndThePlayerToEachOther) {
  struct Case {
    const char* what;
    int x, y;
    bool cannot_turn;
    int muki, move_muki;
    int want_turn, want_muki, want_move_muki;
  };
  // Facings are 0 right, 1 up, 2 left, 3 down. A person who cannot turn gets -1. At (170, 0) the
  // distances from the player are 50 across and 60 up, so the player faces up; at (180, 20) they
  // are 60 and 40, so it faces right. Both rows start from the diagonal 4; the last starts with 1
  // in both fields and keeps it.
  const Case cases[] = {
      {"a person on the right turns left", 180, 60, false, 0, 0, 2, 0, 0},
      {"a person below turns up", 120, 120, false, 3, 3, 1, 3, 3},
      {"a person on the left turns right", 60, 60, false, 2, 2, 0, 2, 2},
      {"a person above turns down, the player up", 120, 0, false, 0, 0, 3, 1, 0},
      {"a person who cannot turn: the player faces it by the longer axis", 170, 0, true, 0, 4, -1, 1, 1},
      {"by the longer axis, sideways", 180, 20, true, 0, 4, -1, 0, 0},
      {"a person who cannot turn, the player already facing his way", 180, 60, true, 1, 1, -1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    test::place_char(k.g, kPerson, c.x, c.y, 60, 60, kPersonKind);
    // Bit 0x80 marks a character who does not turn. It is added with |= because place_char has
    // already set flags the talk search needs to see.
    if (c.cannot_turn) k.app.gchr_flg[kPerson] |= 0x80;
    k.app.gchr_muki[0] = static_cast<int8_t>(c.muki);
    k.app.gchr_move_muki[0] = static_cast<int8_t>(c.move_muki);
    k.keys(game::_KEY_DIR_SELECT);
    k.frame(kPerson);
    // Stops the case here, since the facings below mean nothing if no talk began.
    ASSERT_TRUE(k.talked());
    EXPECT_EQ(k.app.gchr_talk_id, kPerson);
    EXPECT_EQ(k.app.gchr_talk_flg[kPerson], c.want_turn);
    EXPECT_EQ(k.app.gchr_muki[0], c.want_muki);
    EXPECT_EQ(k.app.gchr_move_muki[0], c.want_move_muki);
    EXPECT_EQ(k.var(11), 0) << "the talker is the controlled member";
    EXPECT_EQ(k.app.genFlg, 0);
  }
}

TEST(CommandKeys, TheCampKeyOpensTheMenuWhereThePlayerStands) {
  for (const bool japan : {true, false}) {
    SCOPED_TRACE(japan);
    Keys k;
    k.gs.japan = japan;
    // Just the step target moves to 135 while gchr_x stays 120. The saved 135 therefore shows that
    // the menu stores where the step ends, not where the player is at the moment.
    k.app.gchr_object_x[0] = 135;
    k.app.gchr_muki[0] = 2;
    k.app.jidou_muki = 1;
    // Left over from a menu closed while it asked for a member.
    k.app.show_chr_sel = 1;
    k.app.show_chr = 3;
    k.app.show_skill_flg = 1;
    k.tap_target(kPerson);
    k.keys(kCamp);
    k.frame(kPerson);
    EXPECT_EQ(k.app.mnuFlg, 32);
    EXPECT_EQ(k.app.show_chr_sel, 0) << "the menu opens on its top page";
    EXPECT_EQ(k.app.show_chr, 0);
    EXPECT_EQ(k.app.show_skill_flg, 0);
    EXPECT_EQ(k.var(game::save_var::kPlayerX), 135);
    EXPECT_EQ(k.var(game::save_var::kPlayerY), 60);
    EXPECT_EQ(k.var(game::save_var::kPlayerFacing), 2);
    EXPECT_EQ(k.app.menu_title, japan ? std::string("メニュー") : std::string("Menu"));
    EXPECT_EQ(k.app.player_max, 2);
    EXPECT_EQ(k.app.jidou_muki, -1);
    EXPECT_TRUE(k.target_cleared());
    EXPECT_EQ(k.app.genFlg, 0);
    EXPECT_FALSE(k.talked());
  }
  struct Case {
    const char* what;
    int64_t trg, held;
    bool zoomed;
  };
  // Opening takes a fresh press in an unzoomed field. In both rows the player still does not move,
  // so the key costs the frame even when no menu comes.
  const Case no_menu[] = {
      {"the camp key still held from before", 0, kCamp, false},
      {"the field zoomed: the press ends the zoom", kCamp, 0, true},
  };
  for (const Case& c : no_menu) {
    SCOPED_TRACE(c.what);
    Keys k;
    if (c.zoomed) k.gs.layer_zoom[1] = 2.0f;
    k.gs.pinch_flg = 1;
    k.keys(c.trg, c.held);
    k.frame();
    EXPECT_EQ(k.app.mnuFlg, 0);
    EXPECT_EQ(k.app.genFlg, 0);
    EXPECT_EQ(k.gs.pinch_flg, c.zoomed ? 0 : 1);
  }
}

TEST(CommandKeys, TheMapKeyRequestsTheWorldMapDisplayAndTheMagicKeyTheSelection) {
  {
    Keys k;
    k.app.gamPha = pha::kField;
    k.keys(kMap);
    k.frame();
    // The display is only requested here: the phase to return to is kept in bk_gamPha and the new
    // one waits in efe_end_next_pha.
    EXPECT_EQ(k.app.efe_end_next_pha, pha::kWorldMapSetup);
    EXPECT_EQ(k.app.bk_gamPha, pha::kField);
    EXPECT_EQ(k.app.jidou_muki, -1);
    EXPECT_EQ(k.app.genFlg, 0);
  }
  {
    Keys k;
    k.keys(0, kMap);
    k.frame();
    EXPECT_EQ(k.app.efe_end_next_pha, pha::kNoNextPhase) << "a held map key asks nothing";
    EXPECT_EQ(k.app.genFlg, 0);
  }
  {
    Keys k;
    k.keys(kMagic);
    k.frame();
    EXPECT_EQ(k.app.magSelFlg, 1);
    EXPECT_EQ(k.app.sftKeyChg, game::soft::kReturn);
    EXPECT_EQ(k.gs.shared_data->_selNum, -1);
    EXPECT_EQ(k.gs.shared_data->sys_window_flg & 0x10, 0);
    EXPECT_EQ(k.app.genFlg, 0);
  }
}

TEST(CommandKeys, TheCancelTargetKeyDropsTheTouchTarget) {
  Keys k;
  // The same scene in which a tapped person is talked to, with the person in front and the player
  // on the grid; the cancel key has to win over that talk.
  k.tap_target(kPerson);
  k.keys(kCancelTarget);
  k.frame(kPerson);
  EXPECT_TRUE(k.target_cleared());
  EXPECT_FALSE(k.talked());
  EXPECT_EQ(k.app.genFlg, 0);
}

TEST(CommandKeys, TheActionLockKeepsTheMemberKeysDeadFourMoreFrames) {
  struct Case {
    const char* what;
    int bits, act_flg, flag1402;
  };
  const Case cases[] = {
      {"holding the partner", 0x4, 0, 0},  {"holding an object", 0x8, 0, 0},
      {"switching forbidden", 0x40, 0, 0}, {"action 2 running", 0, 2, 0},
      {"action 3 running", 0, 3, 0},       {"flag 1402 set", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    k.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    k.app.ply_act_flg = c.act_flg;
    k.flag(1402) = static_cast<int8_t>(c.flag1402);
    k.keys(0, 0, kSwitch);
    // This frame runs with the lock condition on and sets the wait going. The conditions are
    // removed right after it, so what the loop counts is the wait that remains.
    k.frame();
    EXPECT_EQ(k.app.plyIdx, 0) << "locked";
    k.var(game::save_var::kFieldPlayerBits) = 0;
    k.app.ply_act_flg = 0;
    k.flag(1402) = 0;
    int dead = 0;
    // Switch is pressed anew in each frame, and dead counts the presses that did nothing. The
    // fifth one works, so the loop breaks with 4; if none worked, it would end at 10 and fail the
    // check instead of running on.
    for (; dead < 10; ++dead) {
      k.keys(0, 0, kSwitch);
      k.frame();
      if (k.app.plyIdx == 1) break;
    }
    EXPECT_EQ(dead, 4);
  }
}

TEST(CommandKeys, OnAWorldMapSelectLandsTheAirshipOrBoardsIt) {
  struct Case {
    const char* what;
    int map, travel, flag58;
    bool airship_in_front;
    int want_event, want_addy;
  };
  const Case cases[] = {
      {"by airship: the descent starts", 0, 2, 0, false, 0, -12},
      {"on foot, the airship in front: boarding", 0, 0, 1, true, 28, 12},
      {"boarding not yet allowed", 0, 0, 0, true, 0, 0},
      {"nothing in front on foot", 33, 0, 1, false, 0, 0},
      {"by airship in a town: nothing", 14, 2, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    k.var(game::save_var::kMapNumber) = static_cast<int16_t>(c.map);
    k.flag(game::save_flag::kTravel) = static_cast<int8_t>(c.travel);
    k.flag(game::save_flag::kVehicleSwitch2) = static_cast<int8_t>(c.flag58);
    k.app.gchr_flg[kPerson] = 0;  // the person is gone
    // The talk search meets a character by the player's centre: the airship
    // stands close enough that its box holds it.
    if (c.airship_in_front) test::place_char(k.g, 2, 140, 60, 60, 60, kPersonKind);
    // Starts away from 0 so that boarding, which has to reset the height offset, can be seen doing
    // it.
    k.app.air_ship_ofy = 50;
    k.keys(game::_KEY_DIR_SELECT);
    // Nobody is handed in as the character in front, so the boarding row passes only if the key
    // code finds the airship by its own search.
    k.frame(-1);
    EXPECT_EQ(k.var(game::save_var::kEventTrigger), c.want_event);
    EXPECT_EQ(k.app.air_ship_addy, c.want_addy);
    if (c.want_event == 28) {
      EXPECT_EQ(k.app.air_ship_ofy, 0);
    }
    EXPECT_EQ(k.app.genFlg, 1);
  }
}

TEST(CommandKeys, ThePlainFrameMovesAndTakesThePendingQuickSave) {
  struct Case {
    const char* what;
    int32_t flg;
    int8_t mov_key;
    int64_t trg;
    bool moves, saves;
  };
  // Bit 0x400 is the conveyor. The last row presses the camp key as well, and mnuFlg staying 0
  // shows that a forced slide leaves command keys unread.
  const Case cases[] = {
      {"nothing pressed", 0x1, 0, 0, true, true},
      {"on a conveyor: no move, no copy", 0x1 | 0x400, 0, 0, false, false},
      {"a forced slide skips the commands but copies", 0x1, 1, kCamp, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Keys k;
    k.app.gchr_flg[0] = c.flg;
    k.app.movKey = c.mov_key;
    k.app.gchr_muki[0] = 3;
    k.app.q_save_flg = true;
    k.keys(c.trg);
    k.frame();
    EXPECT_EQ(k.app.genFlg, c.moves ? 1 : 0);
    // The request is cleared by taking the copy. On the conveyor it stays true, so it is still
    // pending for a later frame.
    EXPECT_EQ(k.app.q_save_flg, !c.saves);
    EXPECT_EQ(k.app.mnuFlg, 0);
    if (c.saves) {
      EXPECT_EQ(k.app.mem_hensu[game::save_var::kPlayerX], 120);
      EXPECT_EQ(k.app.mem_hensu[game::save_var::kPlayerY], 60);
      EXPECT_EQ(k.app.mem_hensu[game::save_var::kPlayerFacing], 3);
    }
  }
}

}  // namespace
