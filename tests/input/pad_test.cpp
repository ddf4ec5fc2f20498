// Game pads: the key event table, iCade letter pairs and held keys (arrow
// keys pressed together held together), lost releases, the action masks
// the player assigns, pad mode and the pad option screen's helpers.
#include "input/pad.h"

#include <gtest/gtest.h>

#include "data/tables/pad_tables.h"
#include "input/pad_rig.h"
#include "input/vkeys.h"

namespace {

using pad_test::button;
using pad_test::Key;
using pad_test::PadRig;

TEST(PadTables, KeyRowsAsTheProtocolHasThem) {
  struct Row {
    int row;
    Key key;
    int release, button, on_up, type;
  };
  // Letters have their press in rows 0 to 11 and the release of the same button 12 rows later: row
  // 0 presses button 0 and row 12 releases it. A button value of 0x1000 + n is no button number;
  // it points to save byte n, which holds the button the player assigned.
  const Row rows[] = {
      {0, Key::W, 0, 0, 0, 0},
      {11, Key::L, 0, 11, 0, 0},
      {12, Key::E, 1, 0, 0, 0},
      {23, Key::V, 1, 11, 0, 0},
      {24, Key::Up, 0, 0, 0, 1},
      {31, Key::Left, 1, 3, 1, 1},
      {32, Key::Joy0, 0, 0x1000 + 102, 0, 1},
      {33, Key::Joy0, 1, 0x1000 + 102, 1, 1},
      {38, Key::Joy3, 0, 0x1000 + 103, 0, 1},
      {41, Key::LeftShift, 1, 0x1000 + 108, 1, 1},
      {42, Key::RightShift, 0, 0x1000 + 107, 0, 1},
  };
  for (const Row& r : rows) {
    const auto& t = game::icade_key_code_tbl[static_cast<size_t>(r.row)];
    // The first column is an index into the key list, not a key, so reordering that list changes
    // what each row reacts to.
    EXPECT_EQ(game::pad_key_code_tbl[static_cast<size_t>(t[0])], r.key) << r.row;
    EXPECT_EQ(t[1], r.release) << r.row;
    EXPECT_EQ(t[2], r.button) << r.row;
    EXPECT_EQ(t[3], r.on_up) << r.row;
    EXPECT_EQ(t[4], r.type) << r.row;
  }
  EXPECT_EQ(game::icade_key_code_tbl[44][0], -1);
  // The lookup goes from an index in the key list to a row: entry 28 first appears in row 32. A
  // key without a row gives -1.
  EXPECT_EQ(game::icade_key_code_tbl_idx_get(28), 32) << "first row of joystick button 0";
  EXPECT_EQ(game::icade_key_code_tbl_idx_get(34), -1) << "Return is in the key list only";
}

TEST(PadKeys, IndexesOutsideTheKeyListMatchNothing) {
  PadRig r;
  r.key(Key::F6, true);
  // Only the host input is advanced, not a whole game step, so the checks see the key event before
  // the pad logic has run.
  r.hp.input.next_frame();
  EXPECT_TRUE(game::key_code_event_down_chk(r.gs(), 40));
  EXPECT_TRUE(game::key_code_event_now_chk(r.gs(), 40));
  // 40 is the last index in the list, so 41 is the first one outside it.
  for (int idx : {-1, 41, 1000}) {
    EXPECT_FALSE(game::key_code_event_down_chk(r.gs(), idx)) << idx;
    EXPECT_FALSE(game::key_code_event_up_chk(r.gs(), idx)) << idx;
    EXPECT_FALSE(game::key_code_event_now_chk(r.gs(), idx)) << idx;
  }
}

TEST(PadIcade, EveryLetterPairPressesAndReleasesItsButton) {
  const Key press[] = {Key::W, Key::D, Key::X, Key::A, Key::Y, Key::H,
                       Key::U, Key::J, Key::I, Key::K, Key::O, Key::L};
  const Key release[] = {Key::E, Key::C, Key::Z, Key::Q, Key::T, Key::R,
                         Key::F, Key::N, Key::M, Key::P, Key::G, Key::V};
  // Each pair gets a new game, so no button left held by one pair can hide a fault in the next.
  for (int b = 0; b < 12; ++b) {
    PadRig r;
    auto& gs = r.gs();
    r.step();
    r.key(press[b], true);
    r.step();
    EXPECT_TRUE(gs.icade_button_selected[static_cast<size_t>(b)]) << b;
    EXPECT_EQ(gs.icade_btn_num, b);
    // Letting go of the press letter must not release the button. An iCade sends a second letter
    // for that, so the state has to outlast the key itself.
    r.key(press[b], false);
    r.steps(3);
    EXPECT_TRUE(gs.icade_button_selected[static_cast<size_t>(b)]) << "letters are no held keys: " << b;
    // The release letter acts when it goes down, as the press letter does.
    r.key(release[b], true);
    r.step();
    EXPECT_FALSE(gs.icade_button_selected[static_cast<size_t>(b)]) << b;
  }
}

TEST(PadIcade, SecondPressWithoutReleaseChangesNothing) {
  PadRig r;
  auto& gs = r.gs();
  r.step();
  r.key(Key::W, true);
  r.step();
  ASSERT_TRUE(gs.icade_button_selected[0]);
  r.steps(2);
  // The flag is read after two quiet steps, so that the comparison is against a press already
  // being held and not against its first step.
  const int flg = gs.sys_key_flg;
  // The letter goes up without its release letter being sent, so button 0 is still held when W
  // arrives again.
  r.key(Key::W, false);
  r.step();
  r.key(Key::W, true);
  r.step();
  EXPECT_TRUE(gs.icade_button_selected[0]);
  EXPECT_EQ(gs.sys_key_flg, flg) << "no new press, no end of the old one";
  // A repeated trigger would show up here as a second move of the cursor from a single press.
  EXPECT_EQ(gs.app().joyTrg & game::_KEY_DIR_UP, 0);
}

TEST(PadIcade, TheVeryFirstEventOnlyWakesThePad) {
  PadRig r;
  auto& gs = r.gs();
  // The pad is put to sleep by hand. The first letter is used up by waking it, so button 0 stays
  // up although W went down.
  gs.icade_active = 0;
  r.key(Key::W, true);
  r.step();
  EXPECT_FALSE(gs.icade_button_selected[0]);
  EXPECT_EQ(gs.icade_active, 1);
}

TEST(PadIcade, OnlyOneEventAStep) {
  PadRig r;
  auto& gs = r.gs();
  r.step();
  r.key(Key::D, true);
  // D is sent before W, yet W is taken: the order of the table's rows decides, not the order in
  // which the keys arrived.
  r.key(Key::W, true);
  r.step();
  EXPECT_TRUE(gs.icade_button_selected[0]) << "the first row of the table wins";
  EXPECT_FALSE(gs.icade_button_selected[1]);
}

TEST(PadHeldKeys, JoystickButtonsPressTheButtonTheirByteNames) {
  struct Case {
    Key key;
    int byte;
  };
  const Case cases[] = {{Key::Joy0, 102}, {Key::Joy1, 105},      {Key::Joy2, 106},
                        {Key::Joy3, 103}, {Key::LeftShift, 108}, {Key::RightShift, 107}};
  for (const Case& c : cases) {
    // 4 and 11 are the two ends of the buttons a player can assign; 0 to 3 are the directions.
    for (int assigned : {4, 11}) {
      PadRig r;
      auto& gs = r.gs();
      // The byte is changed without a call to icade_joy_data_work_set, so the press has to follow
      // the save byte as it stands.
      gs.app().sys_save[static_cast<size_t>(c.byte)] = static_cast<int8_t>(assigned);
      r.step();
      r.key(c.key, true);
      r.step();
      EXPECT_TRUE(gs.icade_button_selected[static_cast<size_t>(assigned)]) << c.byte << " " << assigned;
      // These keys are held keys: going up releases the button directly, without the second key
      // that letters need.
      r.key(c.key, false);
      r.step();
      EXPECT_FALSE(gs.icade_button_selected[static_cast<size_t>(assigned)]) << c.byte << " " << assigned;
    }
  }
}

TEST(PadHeldKeys, ByteNamingNoButtonPressesNothing) {
  // 12 is one past the last button, and -1 and 99 lie well outside. All three fit the signed byte,
  // so they reach the pad logic unchanged.
  for (int v : {12, -1, 99}) {
    PadRig r;
    auto& gs = r.gs();
    gs.app().sys_save[102] = static_cast<int8_t>(v);
    r.step();
    r.key(Key::Joy0, true);
    r.step();
    for (int b = 0; b < 12; ++b) EXPECT_FALSE(gs.icade_button_selected[static_cast<size_t>(b)]) << v;
    EXPECT_EQ(gs.sys_key_flg, 0) << v;
  }
}

TEST(PadHeldKeys, LostReleaseIsRepairedInAStepWithoutOtherEvents) {
  PadRig r;
  auto& gs = r.gs();
  r.step();
  r.key(Key::Up, true);
  r.step();
  ASSERT_TRUE(gs.icade_button_selected[0]);
  // Up goes up in the same frame as Right goes down: the Right row comes
  // first, the Up release is lost.
  r.key(Key::Up, false);
  r.key(Key::Right, true);
  // Only the press of Right is handled here, so button 0 stays marked as held although nothing
  // holds Up any more.
  r.step();
  EXPECT_TRUE(gs.icade_button_selected[0]);
  EXPECT_TRUE(gs.icade_button_selected[1]);
  // This step has no key event, which is when held buttons are compared with the keys really down.
  // Up is released; Right is still down and must survive the same comparison.
  r.step();
  EXPECT_FALSE(gs.icade_button_selected[0]) << "repaired: the key is not held";
  EXPECT_TRUE(gs.icade_button_selected[1]) << "still held, kept";
}

TEST(PadHeldKeys, ArrowKeysPressedInOneFrameAreHeldTogether) {
  struct Case {
    const char* what;
    Key first, second;  // the second goes down in the same frame
    int first_button, second_button;
    bool second_held;
  };
  // The expected button 9 for Joy0 comes from the default of save byte 102. The second key counts
  // at once only if both keys are arrows; in the last two rows it must not be taken in this step.
  const Case cases[] = {
      {"up and right", Key::Up, Key::Right, 0, 1, true},
      {"down and left", Key::Down, Key::Left, 2, 3, true},
      {"an arrow and a joystick button: the joystick button waits for its own frame", Key::Up, Key::Joy0, 0,
       9, false},
      {"iCade letters keep to one event a frame", Key::W, Key::D, 0, 1, false},
  };
  for (const Case& c : cases) {
    PadRig r;
    auto& gs = r.gs();
    r.step();
    r.key(c.first, true);
    r.key(c.second, true);
    r.step();
    EXPECT_TRUE(gs.icade_button_selected[static_cast<size_t>(c.first_button)]) << c.what;
    EXPECT_EQ(gs.icade_button_selected[static_cast<size_t>(c.second_button)], c.second_held) << c.what;
    // Holding a second arrow adds a direction but does not start a new press. If the number moved
    // on to the second button, the first press would be cut short.
    EXPECT_EQ(gs.icade_btn_num, c.first_button) << c.what << ": the press going on is the first key's";
    EXPECT_EQ(gs.sys_key_flg, 2) << c.what << ": not ended by the second";
  }
  // Held together, both let go.
  PadRig r;
  auto& gs = r.gs();
  r.step();
  r.key(Key::Up, true);
  r.key(Key::Right, true);
  r.step();
  // The keys are let go one at a time, so each release has a step in which it is the only event.
  r.key(Key::Up, false);
  r.step();
  r.key(Key::Right, false);
  r.steps(2);
  EXPECT_FALSE(gs.icade_button_selected[0]);
  EXPECT_FALSE(gs.icade_button_selected[1]);
}

TEST(PadHeldKeys, RepairLeavesLetterButtonsAlone) {
  PadRig r;
  auto& gs = r.gs();
  r.step();
  r.key(Key::W, true);
  r.step();
  r.key(Key::W, false);
  // W is no longer down and these steps carry no events, the same condition that releases a lost
  // arrow key. Button 0 can be pressed by either kind of key, so the repair depends on which kind
  // pressed it, not on the button number.
  r.steps(3);
  EXPECT_TRUE(gs.icade_button_selected[0]) << "pressed by a letter: no held key to miss";
}

TEST(PadActions, MasksByActionAndChoice) {
  struct Case {
    int action;  // byte 102 + action holds the button
    int choice;  // -1 none
    int64_t mask;
    bool escape, menu;
  };
  // Actions 0 to 2 have fixed results. Actions 3 to 6 give nothing until a screen requests a
  // choice, and the choice picks the mask: action 3 gives 0x200 for choice 0 and bit 19 for choice
  // 1, but 0 for choice 2, which has no mask.
  const Case cases[] = {
      {0, -1, 0x400, false, false},
      {1, -1, 0, true, false},
      {2, -1, 0, false, true},
      {3, -1, 0, false, false},
      {3, 0, 0x200, false, false},
      {3, 1, int64_t{1} << 19, false, false},
      {4, 0, int64_t{1} << 14, false, false},
      {4, 1, 0x200, false, false},
      {5, 0, int64_t{1} << 12, false, false},
      {5, 1, int64_t{1} << 20, false, false},
      {5, 2, 0x4000000, false, false},  // the field's separate button
      {6, 0, int64_t{1} << 13, false, false},
      {6, 1, 0x1000000, false, false},         // the field's lift button
      {6, 2, 0x2000000, false, false},         // ... of the separate-button layout
      {5, 3, int64_t{1} << 27, false, false},  // the field's member switch
      {6, 5, 0, false, false},
      {3, 2, 0, false, false},      // an empty mask gives nothing
      {0, 1, 0x400, false, false},  // actions 0-2 take no choice
  };
  for (const Case& c : cases) {
    PadRig r;
    auto& gs = r.gs();
    // The button is looked up through the save byte, so the table above stays valid if the default
    // assignment changes.
    const int b = gs.app().sys_save[static_cast<size_t>(102 + c.action)];
    // The button is marked as held directly; no step runs, so the masks are tested apart from the
    // key events.
    gs.icade_button_selected[static_cast<size_t>(b)] = true;
    if (c.choice >= 0) game::icase_joy_act_req(gs, 102 + c.action, c.choice);
    EXPECT_EQ(game::icade_joy_data_get(gs, b), c.mask) << c.action << " " << c.choice;
    // The two flags must be read before the next call to icade_joy_data_get, because each call
    // resets them first.
    EXPECT_EQ(gs.code_escape_on, c.escape ? 1 : 0) << c.action;
    EXPECT_EQ(gs.code_menu_on, c.menu ? 1 : 0) << c.action;
    // Number 12 stands for all buttons together. Only one is held here, so the result equals that
    // button's own mask.
    EXPECT_EQ(game::icade_joy_data_get(gs, 12), c.mask) << "all held buttons";
    EXPECT_EQ(game::icade_joy_data_get(gs, -1), 0);
    // The call with -1 just above matched no button, so a back action reported earlier must be
    // gone.
    EXPECT_EQ(gs.code_escape_on, 0) << "cleared by every call";
    game::icase_joy_act_clr(gs);
    if (c.choice >= 0 && c.action >= 3) {
      // Without a new request the button gives nothing, so a screen has to ask for its choice
      // again in each step.
      EXPECT_EQ(game::icade_joy_data_get(gs, b), 0) << "choices last one step";
    }
  }
}

TEST(PadActions, AssignmentFollowsTheBytes) {
  PadRig r;
  auto& gs = r.gs();
  auto& save = gs.app().sys_save;
  // Defaults: 9, 11, 4, 8, 10, 7, 5.
  EXPECT_EQ(gs.icade_joy_data_idx[9], 4);
  // The row number is 4 plus the action. Button 5 is held by byte 108, which is action 6, so its
  // row is 10.
  EXPECT_EQ(gs.icade_joy_data_idx[5], 10);
  // The mark is set for an action that takes a choice. Button 5 has action 6 and is marked; button
  // 11 has action 1 and is not.
  EXPECT_EQ(gs.icade_joy_act_chk[5], 1);
  EXPECT_EQ(gs.icade_joy_act_chk[11], 0);
  // A direction button keeps its own number as its row.
  EXPECT_EQ(gs.icade_joy_data_idx[2], 2);

  // Decide moved to button 6; button 9 also named by action 4 later: the
  // lowest action wins, unassigned buttons keep their rows.
  save[102] = 6;
  // Byte 106 is action 4, which would give row 8 and a choice mark. Byte 102 names the same button
  // for action 0, so row 4 without a mark is expected.
  save[106] = 6;
  // The lookup arrays are built from the save bytes, so they must be rebuilt after a change before
  // they are read.
  game::icade_joy_data_work_set(gs);
  EXPECT_EQ(gs.icade_joy_data_idx[6], 4);
  EXPECT_EQ(gs.icade_joy_act_chk[6], 0);
  EXPECT_EQ(gs.icade_joy_data_idx[9], 4) << "no longer assigned, row kept";

  // Joystick button 0 now presses button 6, the decide key.
  r.step();
  r.key(Key::Joy0, true);
  // Joy0 is tied to byte 102, not to a button, so moving the decide action moves this key with it.
  r.step();
  EXPECT_TRUE(gs.icade_button_selected[6]);
  EXPECT_EQ(gs.sys_menu_csr_select, 2) << "the decide button's select was handled";
  EXPECT_EQ(gs.app().joy & 0x400, 0x400);
}

TEST(PadActions, BackAndMenuActionsReachTheDeviceKeys) {
  PadRig r;
  auto& gs = r.gs();
  gs.back_enable_flg = 1;  // as from the title on
  r.step();
  // The back action is on button 11 ('l'), the menu action on button 4 ('y').
  gs.back_key_on = false;
  r.key(Key::L, true);
  r.step();
  EXPECT_TRUE(gs.back_key_on);
  EXPECT_EQ(gs.app().game_end_flg, 0) << "a pad's back key never opens the end dialog";
  // Without this release button 11 would still be held while the menu button is tested below.
  r.key(Key::V, true);  // lets go of button 11
  r.step();

  // A value is put into the menu word first, so that finding 0 after the step proves the word was
  // taken.
  gs.shared_data->menuKeyChk = 0x800;
  r.key(Key::Y, true);
  r.step();
  EXPECT_EQ(gs.shared_data->menuKeyChk, 0);
  // The word is taken in one step and reaches the trigger mask in the following one, so a check
  // straight after the press would come too early.
  r.step();
  EXPECT_EQ(gs.app().joyTrg & game::_KEY_DIR_CANCEL, game::_KEY_DIR_CANCEL)
      << "the menu word triggers in the next step's masks";
}

TEST(PadActions, DataInitAndItsCheck) {
  PadRig r;
  auto& gs = r.gs();
  auto& save = gs.app().sys_save;
  EXPECT_EQ(game::icade_btn_data_init_chk(gs), 0);
  // One byte at a time is set to 0 and then restored, so each of the seven is shown to be enough
  // by itself to ask for new defaults.
  for (int byte = 102; byte <= 108; ++byte) {
    const int8_t keep = save[static_cast<size_t>(byte)];
    save[static_cast<size_t>(byte)] = 0;
    EXPECT_EQ(game::icade_btn_data_init_chk(gs), 1) << byte;
    save[static_cast<size_t>(byte)] = keep;
  }
  // The whole record is cleared, not just the seven bytes, so that a write past either end would
  // show in bytes 101 and 109 below.
  save.fill(0);
  game::icade_btn_data_init(gs, gs.app());
  const int8_t want[] = {9, 11, 4, 8, 10, 7, 5};
  for (int j = 0; j < 7; ++j) EXPECT_EQ(save[static_cast<size_t>(102 + j)], want[j]);
  EXPECT_EQ(save[101], 0);
  EXPECT_EQ(save[109], 0);
}

TEST(PadActions, ChoiceRequestsAreChecked) {
  PadRig r;
  auto& gs = r.gs();
  // 101 and 109 are the direct neighbours of the assignment bytes 102 to 108.
  for (int idx : {101, 109, -1}) game::icase_joy_act_req(gs, idx, 0);
  // 3 is the last direction button and 12 is one past the last button; neither can carry a choice.
  for (int b : {-1, 3, 12}) game::icase_joy_act_req_set(gs, b, 0);
  for (int b = 0; b < 12; ++b) EXPECT_EQ(gs.icade_joy_act[static_cast<size_t>(b)], 0) << b;
  game::icase_joy_act_req_set(gs, 9, 0);
  EXPECT_EQ(gs.icade_joy_act[9], 0) << "the decide button takes no choice";
  // The index 103 is valid this time but its content is not, so the content needs a check of its
  // own before it is used as an array index.
  gs.app().sys_save[103] = 99;
  game::icase_joy_act_req(gs, 103, 0);  // a byte naming no button
  for (int b = 0; b < 12; ++b) EXPECT_EQ(gs.icade_joy_act[static_cast<size_t>(b)], 0) << b;
}

TEST(PadMode, PhoneBridgeHasNoPadAndByte31MirrorsTheCounter) {
  PadRig r;
  auto& gs = r.gs();
  EXPECT_EQ(game::xplay_chk(gs), 0);
  EXPECT_EQ(game::xplay_key_chk(gs), 0);
  game::xplay_ctrl_init(gs);
  EXPECT_EQ(gs.xplay_flg, 0);
  struct Case {
    int cnt, byte31;
  };
  // A counter above 0 gives 1, and 0 or less gives 0. The byte records only whether a pad is in
  // use, not the count.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{99999, 1}, Case{-3, 0}}) {
    gs.icade_btn_on_cnt = c.cnt;
    game::xplay_ctrl(gs);
    EXPECT_EQ(gs.app().sys_save[31], c.byte31) << c.cnt;
  }
  // With the phone's pad, every 30th step asks it; it answers none.
  gs.xplay_flg = 1;
  gs.xplay_chk_cnt = 0;
  gs.icade_btn_on_cnt = 99999;
  gs.app().sys_save[31] = 1;
  // 29 calls leave the byte alone, because the counter is still high. The 30th call asks the
  // phone, and with no pad reported both the byte and the counter go back to 0.
  for (int i = 0; i < 29; ++i) game::xplay_ctrl(gs);
  EXPECT_EQ(gs.app().sys_save[31], 1);
  game::xplay_ctrl(gs);
  EXPECT_EQ(gs.app().sys_save[31], 0);
  EXPECT_EQ(gs.icade_btn_on_cnt, 0);
}

TEST(PadMode, MoveKeyOnWhileADirectionIsHeld) {
  PadRig r;
  auto& gs = r.gs();
  EXPECT_EQ(game::icade_move_key_on(gs), 0);
  // Button 4 is the first button that is no direction, so holding it must not count as moving.
  gs.icade_button_selected[4] = true;
  EXPECT_EQ(game::icade_move_key_on(gs), 0);
  gs.icade_button_selected[3] = true;
  EXPECT_EQ(game::icade_move_key_on(gs), 1);
}

TEST(PadToggle, SwitchesTheOnScreenPadAtMostOnceIn5Steps) {
  PadRig r;
  auto& gs = r.gs();
  auto& app = gs.app();
  app.key_pad_chg_draw = 1;
  app.sys_save[28] = 0;
  app.sys_save[43] = 2;
  std::vector<int> modes;
  for (int s = 0; s < 12; ++s) {
    // The trigger is set again on each pass, so only the wait can hold back the next switch.
    app.joyTrg = int64_t{1} << 33;  // the toggle triggered every step
    game::pad_chg_chk(gs, app);
    modes.push_back(app.sys_save[28]);
    // pad_chg_chk sets the wait but does not count it down. A switch in step 0 leaves 5, the five
    // passes from 0 to 4 bring it to 0, and step 5 can switch again.
    if (app.pad_chg_wait > 0) --app.pad_chg_wait;  // as the phase switch counts it
  }
  EXPECT_EQ(modes, (std::vector<int>{3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 3, 3}));
  // The switches happen in steps 0, 5 and 10, with one sound each; held-back triggers are silent.
  EXPECT_EQ(gs.pad_snd_cnt, 3);

  // Not while a menu is open or the button is not shown.
  app.pad_chg_wait = 0;
  // The wait was cleared above, so the open menu alone has to stop the switch.
  app.mnuFlg = 1;
  app.joyTrg = int64_t{1} << 33;
  game::pad_chg_chk(gs, app);
  EXPECT_EQ(app.sys_save[28], 3);
  app.mnuFlg = 0;
  app.key_pad_chg_draw = 0;
  game::pad_chg_chk(gs, app);
  EXPECT_EQ(app.sys_save[28], 3);
}

// The pad option screen: row 0 "use iCade" OFF / ON (byte 101), rows 1
// and 2 one button cell each (bytes 102 and 103).
struct OptScreen {
  // The three arrays run in parallel, one entry per row: number of cells, save byte and kind. Kind
  // 0 is a row with one cell per value, kind 1 a row whose single cell takes a pad button.
  static constexpr int8_t cnt[] = {2, 1, 1};
  static constexpr int8_t bytes[] = {101, 102, 103, 0};
  static constexpr int8_t typ[] = {0, 1, 1};
  // Cell numbers count on through the rows: 0 and 1 are OFF and ON in row 0, 2 is row 1 and 3 is
  // row 2. The cursor logic relies on this order matching cnt.
  void operator()(game::gameSystem& gs) const {
    button(gs, 12, 0, game::TAG_DIR_TRG, 400, 100);
    button(gs, 13, 1, game::TAG_DIR_TRG, 500, 100);
    button(gs, 14, 2, game::TAG_OPT_CHG, 400, 200);
    button(gs, 15, 3, game::TAG_OPT_CHG, 400, 300);
  }
};

TEST(PadOptions, CellsStayInTheirRowAndValuesAreSwapped) {
  PadRig r;
  auto& gs = r.gs();
  auto& save = gs.app().sys_save;
  const OptScreen screen;
  // The rig calls this between its two release marks in each step. The buttons have to be
  // registered before icade_opt_chk runs, as in a real screen.
  r.screen = [&](game::gameSystem& g) {
    screen(g);
    game::icade_opt_chk(g, OptScreen::cnt, OptScreen::bytes, OptScreen::typ);
  };
  r.step();
  save[101] = 1;

  // Left at the row's first cell stays there; right at its end too.
  struct Move {
    Key key;
    int want_x, want_y;
  };
  // From row 0, Down reaches a row with one cell, so x drops to 0. Going back up, x is not
  // remembered but read from byte 101, which is 1, so the cursor lands on ON.
  const Move moves[] = {
      {Key::Left, 0, 0}, {Key::Right, 1, 0}, {Key::Right, 1, 0},
      {Key::Down, 0, 1}, {Key::Up, 1, 0},  // back on row 0: on the cell of its value (ON)
      {Key::Up, 0, 2},                     // wraps to the last row
  };
  for (const Move& m : moves) {
    r.key(m.key, true);
    r.step();
    // The key is let go in a step of its own, so the next entry is a new press even when it
    // repeats the same key.
    r.key(m.key, false);
    r.step();
    EXPECT_EQ(gs.check_dim_key_csr_x, m.want_x);
    EXPECT_EQ(gs.check_dim_key_csr_y, m.want_y);
    EXPECT_EQ(gs.icade_btn_num_trg, -1) << "taken";
  }
  // The cursor is on row 2, whose only cell comes after the 2 + 1 cells of the rows above, hence
  // number 3.
  EXPECT_EQ(gs.app().selNum, 3);

  // On row 2 (byte 103, the back action on button 11) press button 9, which
  // byte 102 holds: the two rows swap.
  ASSERT_EQ(save[102], 9);
  ASSERT_EQ(save[103], 11);
  const int sounds = gs.pad_snd_cnt;
  r.key(Key::K, true);  // presses button 9
  r.step();
  // Swapping keeps each button on one action. Writing 9 into byte 103 alone would leave button 9
  // doing both jobs and button 11 none.
  EXPECT_EQ(save[103], 9);
  EXPECT_EQ(save[102], 11);
  EXPECT_EQ(gs.pad_snd_cnt, sounds + 1);
  // The lookup arrays are already rebuilt here without a call from the test, so a changed
  // assignment works at once.
  EXPECT_EQ(gs.icade_joy_data_idx[11], 4) << "button 11 is the decide button now";
  EXPECT_EQ(gs.icade_joy_data_idx[9], 5);
  r.key(Key::K, false);
  r.key(Key::P, true);  // lets go of button 9
  r.step();

  // A button no other row has is not taken.
  r.key(Key::Y, true);  // button 4, held by byte 104
  // Byte 104 is not among this screen's rows, so there is nothing to swap with. Taking button 4
  // anyway would put it on two actions.
  r.step();
  EXPECT_EQ(save[103], 9);
  EXPECT_EQ(save[104], 4);
}

TEST(PadOptions, SelOptFindsTheRowOfACell) {
  PadRig r;
  auto& app = r.app();
  constexpr int8_t cnt[] = {2, 1, 1};
  constexpr int8_t bytes[] = {101, 102, 103, 0};
  struct Case {
    int cell, idx, opt, num;
  };
  // The cells of earlier rows are subtracted until the rest fits: cell 3 less 2 and less 1 leaves
  // 0, the first cell of row 2.
  for (const Case c : {Case{0, 0, 1, 0}, Case{1, 0, 1, 1}, Case{2, 1, 2, 0}, Case{3, 2, 3, 0}}) {
    game::selOpt_selOptNum_set(r.gs(), app, c.cell, 100, cnt, bytes);
    EXPECT_EQ(app.selOptIdx, c.idx) << c.cell;
    EXPECT_EQ(app.selOpt, c.opt) << c.cell;
    EXPECT_EQ(app.selOptNum, c.num) << c.cell;
  }
  // 7 is a marker no row could produce. The rows hold 2 + 1 + 1 = 4 cells, so cell 4 is the first
  // one past them.
  app.selOptIdx = 7;
  game::selOpt_selOptNum_set(r.gs(), app, 4, 100, cnt, bytes);
  EXPECT_EQ(app.selOptIdx, 7) << "a cell past the rows changes nothing";
}

}  // namespace
