// Virtual keys: registration and its size and clipping rules, the release
// marks, hit tests, presses, slides and lifts, the move pad's direction and
// the cursor's press.
#include "input/vkeys.h"

#include <gtest/gtest.h>

#include <climits>

#include "input/input_rig.h"
#include "input/keymask.h"

namespace {

using game::gameSystem;
using input_test::InputRig;

// Columns 0 to 3 of a slot are x, y, width and height as they stand after growing and clipping; a
// released slot reads -1 in all four.
std::array<int64_t, 4> rect(const gameSystem& gs, int slot) {
  const auto& r = gs.sys_button_key[static_cast<size_t>(slot)];
  return {r[0], r[1], r[2], r[3]};
}

// Width and height are judged separately, and a size of 0 or less is left alone. For -5 x 10 the
// width stays -5 and x stays 100, while the height grows to 64 and y moves up by (64 - 10) / 2 =
// 27, from 200 to 173.
TEST(VirtualKeyReq, SmallButtonsGrowTo64WhileTheSizeFlagIsSet) {
  const struct {
    int8_t flag;
    int32_t w, h;
    std::array<int64_t, 4> want;
  } cases[] = {
      {1, 30, 30, {83, 183, 64, 64}},  // 17 left and up
      {1, 63, 1, {100, 169, 64, 64}},  // (64 - 63) / 2 = 0, (64 - 1) / 2 = 31
      {1, 64, 100, {100, 200, 64, 100}}, {1, 0, 200, {100, 200, 0, 200}},
      {1, -5, 10, {100, 173, -5, 64}},   {0, 30, 30, {100, 200, 30, 30}},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    r.app().sys_key_req_hosei_flg = c.flag;
    game::sys_key_req(gs, 12, 100, 200, c.w, c.h, 0, 0);
    EXPECT_EQ(rect(gs, 12), c.want) << int{c.flag} << " " << c.w << "x" << c.h;
  }
}

// The cuts let the registered rectangle be recovered: x minus the left cut and width plus the left
// cut give back the input. For x = -200 and width 400 that is 0 - 200 and 200 + 200. The direction
// pad needs this to find its true centre.
TEST(VirtualKeyReq, ButtonsAreClippedAtTheLeftAndTopWithTheCutsKept) {
  const struct {
    int32_t x, y, w, h;
    std::array<int64_t, 6> want;  // x, y, w, h, left cut, top cut
  } cases[] = {
      {-200, 100, 400, 50, {0, 100, 200, 50, 200, 0}},
      {10, -30, 100, 100, {10, 0, 100, 70, 0, 30}},
      {-5, -5, 20, 20, {0, 0, 15, 15, 5, 5}},
      {0, 0, 20, 20, {0, 0, 20, 20, 0, 0}},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    game::sys_key_req(gs, 20, c.x, c.y, c.w, c.h, 0, 0);
    const auto& k = gs.sys_button_key[20];
    EXPECT_EQ((std::array<int64_t, 6>{k[0], k[1], k[2], k[3], k[8], k[9]}), c.want) << c.x << "," << c.y;
    // Columns 4 to 7 hold the base rectangle. Later growth changes columns 0 to 3 and starts from
    // this base, so the two must agree after a registration.
    EXPECT_EQ((std::array<int64_t, 4>{k[4], k[5], k[6], k[7]}), rect(gs, 20)) << "the base starts equal";
  }
}

TEST(VirtualKeyReq, ReleaseDropsAHeldKeyOnEveryScreenWidth) {
  for (int w : {960, 1000, 1280}) {
    InputRig r(w, 640);
    auto& gs = r.gs();
    game::sys_key_req(gs, 15, 100, 100, 100, 100, 0, 0);
    // Touches arrive in screen coordinates, while keys are registered without the screen's side
    // offset. Adding screen_ofx puts the finger at x = 150 of the key on each width.
    game::sys_key_button_on(gs, 150 + gs.screen_ofx, 150, 1);
    // Stops here if the press did not register, since the release checks below would then pass
    // without having released anything.
    ASSERT_NE(gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1], 0) << w;
    // A valid key number with -1 for the whole rectangle is a release, not a registration.
    game::sys_key_req(gs, 15, -1, -1, -1, -1, 0, 0);
    EXPECT_EQ(gs.sys_button_key[15][0], -1) << w;
    EXPECT_EQ((gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1]) & (int64_t{1} << 15), 0) << w;
    // The two buffers are combined with AND here and with OR above: the key's bit must be set in
    // both off buffers and be clear in both on buffers.
    EXPECT_NE(gs.sys_off_key_buff[0] & gs.sys_off_key_buff[1] & (int64_t{1} << 15), 0) << w;
  }
}

TEST(VirtualKeyReq, ReleasedKeyTakesNoTouchUntilRegisteredAgain) {
  InputRig r(960, 640);
  auto& gs = r.gs();
  game::sys_key_req(gs, 15, 100, 100, 100, 100, 0, 0);
  game::sys_key_release(gs, 15);
  // Numbers outside the table must be ignored, not used as an index; the checks that follow also
  // show that slot 15 stays released.
  game::sys_key_release(gs, 99);  // no such key: nothing
  game::sys_key_release(gs, -1);
  EXPECT_EQ(rect(gs, 15), (std::array<int64_t, 4>{-1, -1, -1, -1}));
  game::sys_key_button_on(gs, 150 + gs.screen_ofx, 150, 1);
  EXPECT_EQ((gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1]) & (int64_t{1} << 15), 0);

  // The same rectangle and the same touch as before, so the registration is the one thing that
  // makes the press count now.
  game::sys_key_req(gs, 15, 100, 100, 100, 100, 0, 0);
  game::sys_key_button_on(gs, 150 + gs.screen_ofx, 150, 1);
  EXPECT_NE((gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1]) & (int64_t{1} << 15), 0);
}

TEST(VirtualKeyReq, MarksReleaseWhatTheStepDidNotRegisterAgain) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 12, 0, 0, 50, 50, 0, 0);
  game::sys_key_req(gs, 13, 100, 0, 50, 50, 0, 0);
  // Key number -2 sets the mark and -3 closes it: keys that existed at the mark and were not
  // registered in between are released. Key 12 is registered again and stays, key 13 is not and
  // goes.
  game::sys_key_req(gs, -2, -1, -1, -1, -1, 0, 0);
  game::sys_key_req(gs, 12, 0, 0, 50, 50, 0, 0);
  game::sys_key_req(gs, -3, -1, -1, -1, -1, 0, 0);
  EXPECT_EQ(gs.sys_button_key[12][0], 0);
  EXPECT_EQ(gs.sys_button_key[13][0], -1);
  // The list of keys waiting for release must be back to its zero state, or the next mark would
  // start with leftovers.
  EXPECT_EQ(gs.sys_req_release_req, decltype(gs.sys_req_release_req){});
}

// Both numbers empty the slots, but only -1 also drops the held bits. Code that passes -5
// therefore still sees a finger's key as held after its rectangle is gone.
TEST(VirtualKeyReq, OtherNegativeNumbersApplyToEveryKey) {
  for (int32_t all : {-1, -5}) {
    InputRig r;
    auto& gs = r.gs();
    game::sys_key_req(gs, 12, 0, 0, 50, 50, 0, 0);
    game::sys_key_req(gs, 55, 100, 0, 50, 50, 0, 0);
    game::sys_key_button_on(gs, 10, 10, 1);
    game::sys_key_req(gs, all, -1, -1, -1, -1, 0, 0);
    EXPECT_EQ(gs.sys_button_key[12][0], -1) << all;
    EXPECT_EQ(gs.sys_button_key[55][0], -1) << all;
    // _KEY_DIR_0 is the bit of slot 12, the key pressed at (10, 10). Key 55 is there to show that
    // high slots are emptied too.
    const bool still_held = (gs.sys_on_key_buff[0] | gs.sys_on_key_buff[1]) & game::_KEY_DIR_0;
    EXPECT_EQ(still_held, all == -5) << "-5 leaves the held keys alone";
  }
}

TEST(VirtualKeyReq, NumbersBeyondTheKeyTableChangeNothing) {
  // 120 is tried as the first number past the end. The values near INT_MAX would overflow if the
  // code added to the number before checking its range.
  for (int32_t k : {120, 121, 1000, INT_MAX - 1, INT_MAX}) {
    InputRig r;
    auto& gs = r.gs();
    game::sys_key_req(gs, 12, 0, 0, 50, 50, 0, 0);
    // Copies of the whole tables are compared afterwards, so a write to a wrong but existing slot
    // is noticed as well.
    const auto slots = gs.sys_button_key;
    const auto on = gs.sys_on_key_buff, off = gs.sys_off_key_buff;
    // Planted as pending values, because a refused call must still use them up; otherwise they
    // would attach to the next valid key.
    gs.sys_key_req_num = 7;
    gs.sys_key_req_tag = 3;
    game::sys_key_req(gs, k, 10, 10, 50, 50, 0, 3);
    game::sys_key_req(gs, k, -1, -1, -1, -1, 0, 0);
    game::sys_key_req_sub(gs, k, 10, 10, 50, 50, 1, 1, 0, 0);
    EXPECT_EQ(gs.sys_button_key, slots) << k;
    EXPECT_EQ(gs.sys_on_key_buff, on) << k;
    EXPECT_EQ(gs.sys_off_key_buff, off) << k;
    EXPECT_EQ(gs.sys_key_req_num, -1) << "a call still drops the pending number";
    EXPECT_EQ(gs.sys_key_req_tag, 0);
  }
}

TEST(VirtualKeyReq, NumberAndTagAttachToTheNextRegistrationOnly) {
  InputRig r;
  auto& gs = r.gs();
  gs.tag_typ_flg = 0;
  gs.dim_key_flg = 0;
  // The number and tag are held until the next sys_key_req call, so this call has to come directly
  // before the registration it is meant for.
  game::sys_key_req_num_tag(gs, 4, 1);
  game::sys_key_req(gs, 12, 0, 0, 50, 50, 0, 0);
  game::sys_key_req(gs, 13, 100, 0, 50, 50, 0, 0);
  // Column 12 holds the number, column 13 the tag and column 11 the slot itself. Key 13 shows the
  // values of a key without a number: -1 and tag 0.
  EXPECT_EQ(gs.sys_button_key[12][12], 4);
  EXPECT_EQ(gs.sys_button_key[12][13], 1);
  EXPECT_EQ(gs.sys_button_key[12][14], 2);
  EXPECT_EQ(gs.sys_button_key[12][11], 12);
  EXPECT_EQ(gs.sys_button_key[13][12], -1);
  EXPECT_EQ(gs.sys_button_key[13][13], 0);
  EXPECT_EQ(gs.tag_typ_flg, 1 << 1);
  EXPECT_EQ(gs.dim_key_flg, 1);
  // A mark call drops a pending number too.
  game::sys_key_req_num_tag(gs, 9, 7);
  game::sys_key_req(gs, -2, -1, -1, -1, -1, 0, 0);
  game::sys_key_req(gs, 14, 200, 0, 50, 50, 0, 0);
  EXPECT_EQ(gs.sys_button_key[14][12], -1);
  // Bit 7 is set although no key received tag 7. The flags therefore tell which tags were asked
  // for, not which ones are on a key.
  EXPECT_EQ(gs.tag_typ_flg, (1 << 1) | (1 << 7));
}

TEST(VirtualKeyHit, TouchEdgesAreInsideCursorEdgesOutside) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 12, 100, 100, 50, 40, 0, 0);
  const struct {
    int32_t x, y, touch;
  } cases[] = {{100, 100, 12}, {150, 140, 12}, {151, 120, -1}, {120, 141, -1}, {99, 120, -1}};
  // The key spans x from 100 to 150 and y from 100 to 140 with both ends included, so it takes
  // touches on 51 x 41 whole positions.
  for (const auto& c : cases) EXPECT_EQ(game::touch_posi_key_chk(gs, c.x, c.y), c.touch) << c.x << "," << c.y;

  // Lifted on the right edge: still a lift on the key.
  game::sys_key_button_on(gs, 120, 120, 1);
  game::sys_key_button_off(gs, 150, 140, 1);
  EXPECT_EQ(gs.up_sys_key_buff[1], game::_KEY_DIR_0);

  // The cursor's press treats the same edge as outside.
  gs.icade_btn_on_cnt = 99999;
  // A pending number of 0 makes the next registration a numbered button, the kind that grows. The
  // grown right and bottom edges are then 150 + 15 = 165 and 140 + 15 = 155.
  gs.sys_key_req_num = 0;
  game::sys_key_req(gs, 12, 100, 100, 50, 40, 0, 0);
  r.app().joyTrg = 0;
  game::sys_key_chk(gs, 150 + 15, 140 + 15, 1);  // beyond the growth too
  EXPECT_EQ(r.app().joyTrg, 0);
  // One unit inside the ungrown right and bottom edges, to show that the cursor does press this
  // button and the 0 above came from the position.
  game::sys_key_chk(gs, 149, 139, 1);
  EXPECT_EQ(r.app().joyTrg, game::_KEY_DIR_0);
}

TEST(VirtualKeyHit, OverlappingButtonsGoToTheLowerKeyNumber) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 20, 0, 0, 100, 100, 0, 0);
  // The lower number is registered second on purpose, so the result at (75, 75) depends on the
  // slot order and not on the order of the calls. At (25, 25) only key 20 is hit, since key 14
  // starts at 50.
  game::sys_key_req(gs, 14, 50, 50, 100, 100, 0, 0);
  EXPECT_EQ(game::touch_posi_key_chk(gs, 75, 75), 14);
  EXPECT_EQ(game::touch_posi_key_chk(gs, 25, 25), 20);
  // The older probe answers 0 only where slot 49 is the first slot hit.
  game::sys_key_req(gs, 49, 300, 300, 50, 50, 0, 0);
  EXPECT_EQ(game::touch_posi_idx_chk(gs, 320, 320, 0), 0);
  EXPECT_EQ(game::touch_posi_idx_chk(gs, 75, 75, 0), 1);
  EXPECT_EQ(game::touch_posi_idx_chk(gs, 700, 500, 0), 1) << "no slot at all";
}

// joyNowTrg reports the press when the finger goes down and joyTrg the completed press on the
// lift. Leaving the key cancels the trigger for good: in the fifth case x = 250 lies between the
// buttons, and coming back to 150 does not restore it.
TEST(VirtualKeyPress, OnlyALiftOnThePressedKeyTriggers) {
  // Button A at (100, 100, 100, 100), button B at (300, 100, 100, 100); the
  // finger goes down at (150, 150) in step 0.
  struct Move {
    int step;
    float x, y;
  };
  const struct {
    const char* name;
    std::vector<Move> moves;
    int lift_step;  // lifted where the finger is
    int64_t trigger;
  } cases[] = {
      {"lift on A", {}, 1, game::_KEY_DIR_0},
      {"slide along A, lift on A", {{1, 170, 160}, {2, 190, 190}}, 3, game::_KEY_DIR_0},
      {"slide onto B, lift on B", {{1, 250, 150}, {2, 350, 150}}, 3, 0},
      {"slide straight onto B", {{1, 350, 150}}, 2, 0},
      {"off A, back on A later", {{1, 250, 150}, {2, 150, 150}}, 3, 0},
      {"lift beside A", {{1, 250, 150}}, 2, 0},
  };
  for (const auto& c : cases) {
    InputRig r;
    // Run in each step, so the buttons are registered again every time, as a game screen would do.
    auto screen = [](gameSystem& g) {
      game::sys_key_req(g, 12, 100, 100, 100, 100, 0, 0);
      game::sys_key_req(g, 13, 300, 100, 100, 100, 0, 0);
    };
    // One step without a finger, so that the buttons are in the table before the touch at step 0
    // looks for them.
    r.step(screen);
    int64_t triggered = 0, pressed = 0;
    // Runs one step past the lift to catch a trigger that comes late or is repeated.
    for (int s = 0; s <= c.lift_step + 1; ++s) {
      if (s == 0) r.input.begin(0, 150, 150);
      for (const auto& m : c.moves) {
        if (m.step == s) r.input.move(0, m.x, m.y);
      }
      if (s == c.lift_step) r.input.lift(0);
      r.step(screen);
      // Gathered over all steps, so an unexpected key's bit remains visible in the final
      // comparison.
      triggered |= r.app().joyTrg;
      pressed |= r.app().joyNowTrg;
      if (s != c.lift_step) {
        EXPECT_EQ(r.app().joyTrg, 0) << c.name << " step " << s;
      }
    }
    EXPECT_EQ(triggered, c.trigger) << c.name;
    EXPECT_EQ(pressed, game::_KEY_DIR_0) << c.name << ": only A was ever pressed";
  }
}

// The pad differs from ordinary buttons: a finger that went down elsewhere may slide onto it and
// take hold, so a thumb need not land exactly on it. Its x range is 100 to 300, which leaves the
// first touch at 50 outside.
TEST(VirtualKeyPress, SlidingOntoTheMovePadPressesIt) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, game::KEY_DIR_MOVE, 100, 300, 200, 200, 1, game::KEY_ON_PROC_ANA);
  game::sys_key_req(gs, 12, 500, 300, 100, 100, 0, 0);
  game::sys_key_button_on(gs, 50, 400, 1);  // beside the pad
  EXPECT_EQ(gs.sys_button_set_idx[game::KEY_DIR_MOVE], game::SYS_KEY_BUTTON_RELEASE);
  game::sys_key_button_move(gs, 290, 400, 1);  // onto the pad's right part
  EXPECT_EQ(gs.sys_button_set_idx[game::KEY_DIR_MOVE], game::SYS_KEY_BUTTON_ON);
  EXPECT_EQ(gs.sys_buton_old_posi[0][2], game::KEY_DIR_MOVE) << "the pad's finger row";
  // The finger at 290 is 90 units right of the centre at 200, on the same height, which gives the
  // plain right direction.
  EXPECT_EQ(gs.shared_data->analog_key_dir_flg, 0x40);
  // An ordinary button is not pressed by sliding onto it.
  game::sys_key_button_move(gs, 550, 350, 1);
  EXPECT_EQ(gs.sys_button_set_idx[12], game::SYS_KEY_BUTTON_RELEASE);
}

// The bits are 0x40 right, 0x8 down, 0x80 left and 0x1 up, and a diagonal joins two of them: (270,
// 470) is 70 right and 70 down, giving 0x48. The dead zone ends at 20 units when japan is set and
// at 22 otherwise, so 219 and 221 are still inside.
TEST(VirtualKeyAnalog, DirectionBySectorWithADeadZone) {
  // Move pad at (100, 300, 200, 200): centre (200, 400).
  const struct {
    bool japan;
    int32_t x, y;
    int64_t dir;
  } cases[] = {
      {true, 290, 400, 0x40}, {true, 270, 470, 0x48}, {true, 200, 490, 0x8}, {true, 130, 470, 0x88},
      {true, 110, 400, 0x80}, {true, 130, 330, 0x81}, {true, 200, 310, 0x1}, {true, 270, 330, 0x41},
      {true, 219, 400, -1},   {true, 220, 400, 0x40}, {false, 221, 400, -1}, {false, 222, 400, 0x40},
  };
  for (const auto& c : cases) {
    InputRig r;
    auto& gs = r.gs();
    gs.japan = c.japan;
    // A pending direction of down, which none of the dead zone cases could yield by position,
    // since they all lie to the right.
    gs.old_key = 0x8;
    game::sys_key_req(gs, game::KEY_DIR_MOVE, 100, 300, 200, 200, 1, game::KEY_ON_PROC_ANA);
    game::sys_key_button_on(gs, c.x, c.y, 1);
    // -1: inside the dead zone, where the pending direction is taken.
    const int64_t want = c.dir == -1 ? 0x8 : c.dir;
    EXPECT_EQ(gs.shared_data->analog_key_dir_flg, want) << c.x << "," << c.y;
    EXPECT_EQ(gs.shared_data->analog_key_dir_flg_old, want) << c.x << "," << c.y;
  }
}

TEST(VirtualKeyAnalog, CentreOfAClippedPadIsTheUncutOne) {
  InputRig r;
  auto& gs = r.gs();
  // Registered at x = -200, width 400: centre x 0 although clipped to [0, 200].
  game::sys_key_req(gs, game::KEY_DIR_MOVE, -200, 100, 400, 200, 1, game::KEY_ON_PROC_ANA);
  game::sys_key_button_on(gs, 5, 200, 1);
  EXPECT_EQ(gs.shared_data->analog_key_dir_flg, 0) << "5 units right of the centre: the dead zone";
  // This point is 80 up and 5 right of (0, 200), so plain up. Measured from the clipped centre it
  // would be 95 to the left and read as up-left.
  game::sys_key_button_move(gs, 5, 120, 1);
  EXPECT_EQ(gs.shared_data->analog_key_dir_flg, 0x1) << "up from (0, 200)";
  // Far beyond the base width: the direction is dropped.
  gs.sys_button_key[game::KEY_DIR_MOVE][2] = 1000;
  gs.sys_button_key[game::KEY_DIR_MOVE][3] = 1000;
  game::sys_key_button_move(gs, 600, 200, 1);
  EXPECT_EQ(gs.shared_data->analog_key_dir_flg, 0);
  EXPECT_EQ(gs.shared_data->analog_key_dir_idx_old, -1);
}

// The result is the bit number minus 12, for bits 12 to 43: bit 15 gives 3 and bit 43 gives 31.
// Bits outside that range are ignored, and a mask with none inside it gives -1. The mask -1 has
// every bit set, so its lowest button is 0.
TEST(VirtualKeyMask, LowestScreenButtonOfAMask) {
  const struct {
    int64_t mask;
    int32_t want;
  } cases[] = {{0x3000, 0},
               {(int64_t{1} << 15) | (int64_t{1} << 17), 3},
               {0x800, -1},
               {0, -1},
               {int64_t{1} << 43, 31},
               {int64_t{1} << 44, -1},
               {-1, 0},
               {game::_KEY_DIR_NUM, 0}};
  for (const auto& c : cases) EXPECT_EQ(game::get_sc_key_idx(c.mask), c.want) << std::hex << c.mask;
}

TEST(VirtualKeyCursor, PressOfNumberedButtonsInPadMode) {
  InputRig r;
  auto& gs = r.gs();
  auto& app = r.app();
  // Keeps the number and the registration together, as the pending number would otherwise go to
  // another key.
  auto numbered = [&](int key, int num, int tag, int x) {
    game::sys_key_req_num_tag(gs, num, tag);
    game::sys_key_req(gs, key, x, 100, 100, 100, 0, 0);
  };
  // Two stacked buttons at the same place: the second one stops the press.
  numbered(12, 3, 1, 100);
  numbered(13, 4, 5, 100);
  numbered(14, 5, 0, 400);

  gs.icade_btn_on_cnt = 0;
  gs.icade_joy_mem = 0;
  game::sys_key_chk(gs, 150, 150, 1);
  EXPECT_EQ(app.joyTrg, 0) << "out of pad mode nothing is pressed";
  // Both stacked buttons are remembered out of pad mode, whereas the selected number is that of
  // the first, 3.
  EXPECT_EQ(gs.icade_joy_mem, game::_KEY_DIR_0 | (game::_KEY_DIR_0 << 1));
  EXPECT_EQ(app.selNum, 3);
  EXPECT_EQ(gs.shared_data->_selNum, 3);

  gs.icade_btn_on_cnt = 99999;
  // Cleared so that the remembered bits of the first call cannot influence the second.
  gs.icade_joy_mem = 0;
  game::sys_key_chk(gs, 150, 150, 1);
  EXPECT_EQ(app.joyTrg, game::_KEY_DIR_0) << "the tag-5 button stops the press";
  EXPECT_EQ(app.joy, game::_KEY_DIR_0);
  EXPECT_EQ(gs.shared_data->menu_select_flg, 1);

  // Both fields are reset because the next checks tell a hold from a trigger by which of them is
  // set.
  app.joyTrg = app.joy = 0;
  game::sys_key_chk(gs, 450, 150, 3);
  EXPECT_EQ(app.joy, int64_t{1} << 14);
  EXPECT_EQ(app.joyTrg, 0) << "action 3 holds without a trigger";
  app.joy = 0;
  // Action 2 on the same spot sets no hold, so the action alone makes the difference.
  game::sys_key_chk(gs, 450, 150, 2);
  EXPECT_EQ(app.joy, 0);
}

TEST(VirtualKeyCursor, NumberedButtonsGrowIntoFreeSpace) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req_num_tag(gs, 0, 1);
  game::sys_key_req(gs, 12, 100, 100, 50, 50, 0, 0);
  game::sys_key_req_num_tag(gs, 1, 1);
  game::sys_key_req(gs, 13, 160, 100, 50, 50, 0, 0);
  // Its top edge touches the bottom of key 12 at y = 150. If unnumbered keys blocked growth, key
  // 12 could not reach a height of 15 + 50 + 15 = 80.
  game::sys_key_req(gs, 14, 100, 150, 50, 50, 0, 0);  // no number: neither grows nor blocks
  game::sys_key_resize(gs);
  // 10 units apart: they meet halfway; every other side grows by 15.
  EXPECT_EQ(rect(gs, 12), (std::array<int64_t, 4>{85, 85, 70, 80}));
  EXPECT_EQ(rect(gs, 13), (std::array<int64_t, 4>{155, 85, 70, 80}));
  EXPECT_EQ(rect(gs, 14), (std::array<int64_t, 4>{100, 150, 50, 50}));
  // The base is kept: growing again starts over.
  game::sys_key_resize(gs);
  EXPECT_EQ(rect(gs, 12), (std::array<int64_t, 4>{85, 85, 70, 80}));
}

TEST(VirtualKeyWait, TheKeyWaitIgnoresTouches) {
  InputRig r;
  auto& gs = r.gs();
  game::sys_key_req(gs, 12, 100, 100, 100, 100, 0, 0);
  // Set after the registration and before the touch: the key exists and is hit, so only the wait
  // can keep it from being pressed.
  gs.shared_data->sys_key_req_wait = 2;
  game::sys_key_button_on(gs, 150, 150, 1);
  EXPECT_EQ(gs.sys_button_set_idx[12], game::SYS_KEY_BUTTON_RELEASE);
  EXPECT_EQ(gs.sys_on_key_buff, (std::array<int64_t, 2>{0, 0}));
}

}  // namespace
