// The player step's small helpers: acting, turning to talk, touching, the
// end of a looping move, the special-state countdown and the floor under a
// box.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "field/collision/collision.h"
#include "script/scene.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using Rows = std::vector<std::string>;

// At 60 units a cell these 11 rows of 18 plain cells make a map 1080 wide and 660 high.
const Rows kOpen(11, std::string(18, '.'));

// A field with one view over the screen and no script holding it.
struct Step : test::HeadlessGame {
  explicit Step(const Rows& cells = kOpen) {
    test::build_text_map(*this, {cells, {}, {}});
    auto& a = app();
    test::open_field(a);
  }
  // Image 1 is one that talk_dir_chk accepts as a person. A test that wants another image must set
  // it after this call.
  void put(int slot, int x, int y, int w = 60, int h = 60) {
    test::place_char(*this, slot, x, y, w, h);
    app().gchr_image_num[static_cast<size_t>(slot)] = 1;
  }
  game::GameLib& a() { return app(); }
};

TEST(StepHelpers, ActCounterRunsDownBeforeTheCharacterActs) {
  struct Case {
    const char* what;
    int flg, hp, lock;
    std::vector<int> answers;  // of successive calls from a counter of 3
  };
  // The counter is lowered before it is tested: 3 becomes 2, 1, 0, so the third call is the first
  // to answer 1. Flag 0x2000 answers 1 from the first call, even under a lock, and 0x4000 answers
  // 0 at 0 HP even once the counter has run out. A row needs at least three answers, or the
  // counter would not reach the 0 checked at the end.
  const std::vector<Case> cases = {
      {"plain", 0, 1, 0, {0, 0, 1, 1}},
      {"always free to act", 0x2000, 1, 0, {1, 1, 1, 1}},
      {"held by a script", 0, 1, 1, {0, 0, 0, 0}},
      {"always free, even while a script holds", 0x2000, 1, 1, {1, 1, 1}},
      {"acts only with HP left", 0x4000, 0, 0, {0, 0, 0, 0}},
      {"acts only with HP left, has some", 0x4000, 1, 0, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    Step f;
    // Nothing else may hold the field, so that a row's lock value is the one cause of a hold.
    ASSERT_EQ(game::Scr_lock_chk(f.gs(), f.a()), 0);
    f.put(4, 120, 120);
    f.a().gchr_flg[4] |= c.flg;
    f.a().gchr_hp[4] = static_cast<int16_t>(c.hp);
    f.a().gchr_act_cnt[4] = 3;
    f.a().scr_flg[game::save_flag::kEventLock] = static_cast<int8_t>(c.lock);
    for (size_t i = 0; i < c.answers.size(); ++i)
      EXPECT_EQ(game::tnk_act_chk(f.gs(), f.a(), 4), c.answers[i]) << c.what << " call " << i;
    EXPECT_EQ(f.a().gchr_act_cnt[4], 0) << c.what;  // the counter runs down in every case
  }
}

TEST(StepHelpers, TalkedToPersonTurnsTowardThePlayer) {
  struct Case {
    const char* what;
    int px, py;  // the player; the person stands at (300, 300)
    int flg, image, w;
    int expect;
  };
  // Answers are facings, or -1 for no turn. The axis with the larger distance decides: at (200,
  // 310) it is 100 against 10, so left. A tie goes to the vertical, as 60 against 60 turns up. The
  // 90 wide box answers 3, the facing it was given, not -1.
  const Case cases[] = {
      {"player to the left", 200, 310, 0, 1, 60, 2},
      {"player to the right", 400, 290, 0, 1, 60, 0},
      {"player above", 310, 200, 0, 1, 60, 1},
      {"player below", 290, 400, 0, 1, 60, 3},
      {"diagonal above-left turns up", 240, 240, 0, 1, 60, 1},
      {"diagonal below-right turns down", 360, 360, 0, 1, 60, 3},
      {"same place", 300, 300, 0, 1, 60, -1},
      {"a box other than 60 keeps its facing", 200, 300, 0, 1, 90, 3},
      {"does not turn", 200, 300, 0x80, 1, 60, -1},
      {"image 35 is a person", 200, 300, 0, 35, 60, 2},
      {"image 36 is no person", 200, 300, 0, 36, 60, -1},
      {"negative image", 200, 300, 0, -1, 60, -1},
  };
  for (const Case& c : cases) {
    Step f;
    f.put(0, c.px, c.py);
    f.put(5, 300, 300, c.w, 60);
    f.a().gchr_muki[5] = 3;
    f.a().gchr_flg[5] |= c.flg;
    f.a().gchr_image_num[5] = static_cast<int8_t>(c.image);
    EXPECT_EQ(game::talk_dir_chk(f.gs(), f.a(), 5, 0), c.expect) << c.what;
  }
}

TEST(StepHelpers, TouchFindsTheHighestTouchableSlotInReach) {
  struct Case {
    const char* what;
    int x, y;  // where the player (60 wide) asks; 3 and 6 stand at (300, 300)
    int flg6;
    int expect;
  };
  // The distances on both axes are added and then halved with the fraction dropped; 43 is the last
  // value in reach. 87 / 2 gives 43 and 88 / 2 gives 44, and likewise 44 + 43 = 87 is in reach but
  // 44 + 44 = 88 is not.
  const Case cases[] = {
      {"both in reach: the higher slot", 300, 300, 0, 6},
      {"the higher one untouchable", 300, 300, 0x20, 3},
      {"the higher one not alive", 300, 300, -1, 3},
      {"half the distance 43", 387, 300, 0, 6},
      {"half the distance 44 is out of reach", 388, 300, 0, -1},
      {"both axes count", 344, 257, 0, 6},
      {"both axes count, out of reach", 344, 256, 0, -1},
  };
  for (const Case& c : cases) {
    Step f;
    f.put(0, 60, 60);
    f.put(3, 300, 300);
    f.put(6, 300, 300);
    // Here -1 stands for an emptied flag word. The other values are added by OR, since assigning
    // them would clear the flag that keeps the slot alive.
    if (c.flg6 < 0) {
      f.a().gchr_flg[6] = 0;
    } else {
      f.a().gchr_flg[6] |= c.flg6;
    }
    EXPECT_EQ(game::chr_touch_chk(f.gs(), f.a(), 0, c.x, c.y), c.expect) << c.what;
  }
  // The one asking is never its own touch; nor is anyone off the view.
  Step f;
  f.put(0, 300, 300);
  f.put(3, 2000, 300);
  EXPECT_EQ(game::chr_touch_chk(f.gs(), f.a(), 0, 300, 300), -1);
  // Slot 3 stands exactly at the place asked about, so distance cannot be why it is missed: it is
  // outside the view.
  EXPECT_EQ(game::chr_touch_chk(f.gs(), f.a(), 0, 2000, 300), -1);
}

TEST(StepHelpers, EndingALoopWithoutAMoveSlotChangesNothing) {
  Step f;
  f.put(0, 300, 300);
  f.a().gchr_object_x[0] = 360;
  f.a().gchr_object_y[0] = 420;
  f.a().move_lop_chr = 0;
  // Nonzero values in all slots make a reset visible, as does an object position apart from the
  // player's place.
  f.a().move_lop_flg.fill(1);
  f.a().move_pos_idx.fill(2);
  f.a().move_pos_cnt.fill(7);
  f.a().ply_fmov_x[0] = 5;
  game::move_lop_end_set(f.gs(), f.a(), 0);
  EXPECT_EQ(f.a().move_lop_chr, 0);
  EXPECT_EQ(f.a().gchr_object_x[0], 360);
  EXPECT_EQ(f.a().gchr_object_y[0], 420);
  EXPECT_EQ(f.a().move_lop_flg[0], 1);
  EXPECT_EQ(f.a().move_pos_idx[0], 2);
  EXPECT_EQ(f.a().ply_fmov_x[0], 5);
  game::move_lop_end_set(f.gs(), f.a(), 200);  // no such slot: nothing either
  EXPECT_EQ(f.a().move_lop_chr, 0);
}

TEST(StepHelpers, SpecialStatesCountDownAndClearAtZeroHp) {
  constexpr int kTimers = 1614, kFieldHp = 1412;
  struct Case {
    const char* what;
    int member0, member1;  // characters in party slots 0 and 1
    int hp0, hp1;          // stored field HP of characters 0 and 1
    int t0, t1;            // a state's timer for each slot
    int after0, after1;
  };
  // Timers go by party slot but HP by character. In the fourth row slot 0 holds character 1 with
  // 10 HP, so its timer goes from 5 to 4; slot 1 holds character 0 at 0 HP and drops to 0. Members
  // -1 and 2000 have no stored HP to look up, so their timers stay at 5.
  const Case cases[] = {
      {"both count down", 0, 1, 10, 10, 5, 1, 4, 0},
      {"an ended state stays 0", 0, 1, 10, 10, 0, 0, 0, 0},
      {"a member at 0 HP loses it at once", 0, 1, 0, 10, 5, 5, 0, 4},
      {"by the member's character, not the slot", 1, 0, 0, 10, 5, 5, 4, 0},
      {"an empty slot is left alone", -1, 1, 0, 10, 5, 5, 5, 4},
      {"a member number past the save is left alone", 2000, 1, 0, 10, 5, 5, 5, 4},
  };
  for (const Case& c : cases) {
    // The timers lie in pairs, one for each party slot: state 4 has 1614 + 8 = 1622 for slot 0 and
    // 1623 for slot 1. No character is placed on the field, so the stored HP decides.
    for (int z : {0, 4, 8}) {
      Step f;
      auto& v = f.a().scr_hensu;
      v[game::save_var::kPartyOrder] = static_cast<int16_t>(c.member0);
      v[game::save_var::kPartyOrder + 1] = static_cast<int16_t>(c.member1);
      v[kFieldHp] = static_cast<int16_t>(c.hp0);
      v[kFieldHp + 1] = static_cast<int16_t>(c.hp1);
      v[static_cast<size_t>(kTimers + 2 * z)] = static_cast<int16_t>(c.t0);
      v[static_cast<size_t>(kTimers + 2 * z + 1)] = static_cast<int16_t>(c.t1);
      game::chk_ply_spc_ctrl(f.gs(), f.a());
      EXPECT_EQ(v[static_cast<size_t>(kTimers + 2 * z)], c.after0) << c.what << " state " << z;
      EXPECT_EQ(v[static_cast<size_t>(kTimers + 2 * z + 1)], c.after1) << c.what << " state " << z;
    }
  }
}

// A member walking this map counts by his own field HP, not by the kept
// one (0 until the party first splits or switches).
TEST(StepHelpers, SpecialStatesOfAMemberOnTheFieldFollowHisOwnHp) {
  constexpr int kBootsSlot0 = 1614 + 2 * 8, kFieldHp = 1412;
  // The kept HP is 0 throughout, so 99 can come just from the HP of the character on the field. In
  // the last three rows that character does not count, and the kept 0 ends the state although the
  // slot's own HP is 1.
  const struct {
    const char* what;
    int flags, kind, hp;
    int after;
  } cases[] = {
      {"on the field with HP", 1, 0, 1, 99},
      {"on the field at 0 HP", 1, 0, 0, 0},
      {"slot removed: the kept HP", 1 | 0x10, 0, 1, 0},
      {"slot free: the kept HP", 0, 0, 1, 0},
      {"a townsperson in the slot: the kept HP", 1, 4, 1, 0},
  };
  for (const auto& c : cases) {
    Step f;
    auto& v = f.a().scr_hensu;
    v[game::save_var::kPartyOrder] = 0;
    v[game::save_var::kPartyOrder + 1] = -1;
    v[kFieldHp] = 0;
    v[kBootsSlot0] = 100;
    f.a().gchr_flg[0] = c.flags;
    f.a().gchr_char_type[0] = static_cast<int8_t>(c.kind);
    f.a().gchr_hp[0] = static_cast<int16_t>(c.hp);
    game::chk_ply_spc_ctrl(f.gs(), f.a());
    EXPECT_EQ(v[kBootsSlot0], c.after) << c.what;
  }
}

TEST(StepHelpers, FloorUnderTheBox) {
  struct Case {
    const char* what;
    Rows cells;
    int x, y, w, flg;
    int expect;
  };
  // Cells are indexed by row, then column. A box of 60 at (150, 150) covers 150 to 209 both ways,
  // so it has one corner in each of the four cells where rows and columns 2 and 3 meet.
  Rows slip4 = kOpen, slip3 = kOpen, trig1 = kOpen, water = kOpen;
  slip4[2][2] = slip4[2][3] = slip4[3][2] = slip4[3][3] = 's';
  slip3[2][2] = slip3[2][3] = slip3[3][2] = 's';
  trig1[3][3] = 't';
  trig1[2][2] = 's';
  water[2][2] = water[2][3] = water[3][2] = water[3][3] = '~';
  // Slippery (1) needs all four corners, trigger (2) just one. The box of 60 at 120 ends at 179,
  // inside cell [2][2]; with its end taken as 180 it would reach the plain cell [3][3] of slip3
  // and answer 0.
  const Case cases[] = {
      {"four slippery corners", slip4, 150, 150, 60, 1, 1},
      {"three slippery corners", slip3, 150, 150, 60, 1, 0},
      {"a box inside one slippery cell", slip4, 130, 130, 40, 1, 1},
      {"box ends are inside: last column is 179", slip3, 120, 120, 60, 1, 1},
      {"one trigger corner", trig1, 150, 150, 60, 2, 1},
      {"trigger asked as slippery", trig1, 150, 150, 60, 1, 0},
      {"slippery asked as trigger", slip4, 150, 150, 60, 2, 0},
      {"water is neither", water, 150, 150, 60, 1, 0},
      {"off the map is neither", slip4, 1070, 650, 60, 1, 0},
  };
  for (const Case& c : cases) {
    Step f(c.cells);
    // The test tile set has slippery tiles of kind 4 and trigger tiles of
    // kind 6 only, and the renumbering leaves the bounds of the empty kinds 5
    // and 7 at 0; end the two runs where a set with those kinds ends them.
    f.a().atrWlk[5] = f.a().atrWlk[4];
    f.a().atrWlk[7] = f.a().atrWlk[6];
    // The character supplies the box size; it stands on plain floor at (60, 60), while the place
    // to test is passed in.
    f.put(4, 60, 60, c.w, c.w);
    // The direction must make no difference to the answer.
    for (int vec : {0, 1, 2, 3, 7})
      EXPECT_EQ(game::map_floor_chk(f.gs(), f.a(), 4, c.x, c.y, vec, c.flg), c.expect)
          << c.what << " " << vec;
  }
}

}  // namespace
