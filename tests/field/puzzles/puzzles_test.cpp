// Floor switches, bombs, timed boxes and projectiles: a switch is pressed
// within half the mean width and let go beyond 80 %, its event runs on
// each change; a bomb blows up into one blast projectile with sound 19 and
// the shake; a timed box blinks over its last frames and goes; and a
// projectile entry is handed out only while it is free and freed when its
// life is out.
#include "field/puzzles/puzzles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/codes/flags.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "field/characters/later_actions.h"
#include "field/puzzle_rig.h"
#include "state/save_map.h"

namespace {

namespace sv = game::save_var;
namespace sf = game::save_flag;

const test::TextMap kRoom = test::TextMap{{
                                              "..........",
                                              "..........",
                                              "..........",
                                              "..........",
                                              "..........",
                                              "..........",
                                              "..........",
                                          },
                                          {
                                              "1111111111",
                                              "1111111111",
                                              "11c1111111",
                                          }};

constexpr int kSwitch = 10, kBomb = 12, kBox = 13;

struct Room : test::PuzzleField {
  Room() : PuzzleField(kRoom) {
    test::place_char(g, kSwitch, 300, 300, 60, 60, 0, 17);
    put_leader(0, 0, 0);
    put_leader(1, 540, 0);
  }
  // One think of the switch with leader slot `s` moved to (x, y).
  void press(int s, int x, int y) {
    put_leader(s, x, y);
    var(sv::kFieldCheck) = 0;
    game::switch_on_chr_chk(gs, app, kSwitch);
  }
  int on() { return flag(sf::kFieldSwitch); }
  bool event_asked() { return var(sv::kFieldCheck) == 1; }
};

TEST(FloorSwitch, PressedWithinHalfTheWidthAndReleasedOnlyBeyondEightyPercent) {
  Room f;
  struct Step {
    int dx;
    int on;
    bool event;
  };
  const Step steps[] = {
      {31, 0, false},  // not yet within half of 60
      {30, 2, true},   // pressed: the event runs
      {0, 2, false},   // held: no second event
      {48, 2, false},  // 80 % of 60 still holds it
      {49, 0, true},   // let go: the event runs again
      {31, 0, false},  // coming back needs half the width again
      {-30, 2, true},
  };
  for (const Step& s : steps) {
    f.press(0, 300 + s.dx, 300);
    EXPECT_EQ(f.on(), s.on) << "dx " << s.dx;
    EXPECT_EQ(f.event_asked(), s.event) << "dx " << s.dx;
  }
}

TEST(FloorSwitch, JudgedOnlyWhereTheLeadersStepEnds) {
  Room f;
  f.put_leader(0, 300, 300);
  f.app.ply_fmov_x[0] += 1 << 15;  // half a unit on the way
  game::switch_on_chr_chk(f.gs, f.app, kSwitch);
  EXPECT_EQ(f.on(), 0);
  f.stand(0);
  game::switch_on_chr_chk(f.gs, f.app, kSwitch);
  EXPECT_EQ(f.on(), 2);
  // No leader in control: nobody is looked at and nothing changes.
  f.app.plyIdx = 5;
  f.press(0, 0, 0);
  EXPECT_EQ(f.on(), 2);
  EXPECT_FALSE(f.event_asked());
  for (int bad : {-1, 115}) game::switch_on_chr_chk(f.gs, f.app, bad);
}

// The switch's event is asked for by the member at the keys, whoever asked
// for the last one: member 1 letting go of it after member 0's talk.
TEST(FloorSwitch, ItsEventIsTheControlledMembersWhoeverTalkedLast) {
  Room f;
  f.var(sv::kFieldPlayerBits) = game::ply_state::kApart;
  f.put_leader(1, 300, 300);
  f.app.plyIdx = 1;
  f.press(1, 300, 300);
  f.var(sv::kConditionValue + 1) = 0;  // member 0 talked last
  f.press(1, 0, 0);
  ASSERT_TRUE(f.event_asked()) << "let go";
  EXPECT_EQ(f.var(sv::kConditionValue + 1), 1);
}

TEST(FloorSwitch, ThePartnerPressesOnlyWhileThePartyIsSplit) {
  struct Case {
    const char* what;
    bool apart;
    int partner;  // the partner's character
    int on;
  };
  const Case cases[] = {
      {"together", false, 1, 0},
      {"apart", true, 1, 4},
      {"apart, partner character 0", true, 0, 4},
      {"apart, partner no leader character", true, 5, 0},
  };
  for (const Case& c : cases) {
    Room f;
    f.party({0, c.partner});
    if (c.apart) f.var(sv::kFieldPlayerBits) = game::ply_state::kApart;
    f.press(1, 300, 300);
    EXPECT_EQ(f.on(), c.on) << c.what;
    EXPECT_EQ(f.event_asked(), c.on != 0) << c.what;
  }
  // Both apart on the switch, then the controlled one steps off: still
  // pressed, so no event.
  Room f;
  f.var(sv::kFieldPlayerBits) = game::ply_state::kApart;
  f.put_leader(1, 300, 300);
  f.press(0, 300, 300);
  EXPECT_EQ(f.on(), 6);
  f.press(0, 0, 0);
  EXPECT_EQ(f.on(), 4);
  EXPECT_FALSE(f.event_asked());
}

struct Blast : test::PuzzleField {
  Blast() : PuzzleField(kRoom) {
    test::place_char(g, kBomb, 120, 120, 60, 60, 0, 18);
    app.gchr_str[kBomb] = 7;
  }
  bool removed() { return (app.gchr_flg[kBomb] & 0x10) != 0; }
};

TEST(Bomb, BlowsUpIntoOneBlastProjectileWithSound19AndTransition7) {
  Blast f;
  game::bomb_chr_think(f.gs, f.app, kBomb);
  EXPECT_EQ(f.sounds(), std::vector<int>{game::se::kBlast});
  EXPECT_EQ(f.app.efe_draw_flg, 7);
  EXPECT_TRUE(f.removed());
  EXPECT_EQ(f.app.gchr_flg[kBomb] & 0x10000, 0);
  // The centre part of the blast took the only entry.
  EXPECT_EQ(f.app.tama_flg[0], 1 | 0x50648 | 0x32);
  EXPECT_EQ(f.app.tama_x[0], 150 * 32);
  EXPECT_EQ(f.app.tama_y[0], 150 * 32);
  EXPECT_EQ(f.app.tama_size_x[0], 120);
  EXPECT_EQ(f.app.tama_size_y[0], 120);
  EXPECT_EQ(f.app.tama_str[0], 7);
  EXPECT_EQ(f.app.tama_tim[0], 12);
  EXPECT_EQ(f.app.tama_height[0], 12) << "the height of cell (2, 2)";
  EXPECT_EQ(f.app.tama_efe[0], 11);
  EXPECT_EQ(f.app.tama_img[0], 33);
  EXPECT_EQ(f.app.tama_img_pat[0], 395);
  EXPECT_EQ(f.app.tama_ofs_chr[0], -1);
  EXPECT_EQ(f.app.tama_wait[0], 0);
  EXPECT_EQ(f.app.tama_deg[0], 270);
  EXPECT_EQ(f.app.tama_spd[0], 1) << "no speed becomes the least";
  EXPECT_EQ(f.app.tama_near_search_cnt[0], 1);
  EXPECT_EQ(f.app.tama_near_search_deg[0], -1);
  // Gone: a second think does nothing.
  game::bomb_chr_think(f.gs, f.app, kBomb);
  EXPECT_EQ(f.sounds().size(), 1u);
}

TEST(Bomb, WithTheProjectileInUseItIsRemovedWithoutBlastSoundOrShake) {
  Blast f;
  f.app.tama_flg[0] = 5;
  f.app.tama_x[0] = 77;
  game::bomb_chr_think(f.gs, f.app, kBomb);
  EXPECT_TRUE(f.removed());
  EXPECT_TRUE(f.sounds().empty());
  EXPECT_NE(f.app.efe_draw_flg, 7);
  EXPECT_EQ(f.app.tama_flg[0], 5);
  EXPECT_EQ(f.app.tama_x[0], 77);
}

// The blast lives out its 12 steps and frees the entry, so a second bomb
// on the same map blows up too; a projectile waiting its lag neither moves
// nor ages.
TEST(Projectiles, TheStepMovesThemAndFreesTheEntryWhenTheLifeIsOut) {
  Blast f;
  game::bomb_chr_think(f.gs, f.app, kBomb);
  for (int i = 0; i < 11; ++i) game::tama_ctrl(f.gs, f.app);
  EXPECT_NE(f.app.tama_flg[0], 0) << "one step of life left";
  // Its least speed is 1/32 unit a step down: it stays on the bomb's cell.
  EXPECT_EQ(f.app.tama_x[0], 150 * 32);
  EXPECT_EQ(f.app.tama_y[0], 150 * 32 + 11);
  game::tama_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.tama_flg[0], 0);

  test::place_char(f.g, kBomb + 1, 300, 120, 60, 60, 0, 18);
  game::bomb_chr_think(f.gs, f.app, kBomb + 1);
  EXPECT_EQ(f.sounds(), (std::vector<int>{game::se::kBlast, game::se::kBlast})) << "the second bomb blows up";

  f.app.tama_wait[0] = 2;
  f.app.tama_spd_x[0] = 2 * 65536;  // 16.16 units a step
  f.app.tama_spd_y[0] = -65536;
  const int x = f.app.tama_x[0], y = f.app.tama_y[0], tim = f.app.tama_tim[0];
  game::tama_ctrl(f.gs, f.app);
  game::tama_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.tama_x[0], x);
  EXPECT_EQ(f.app.tama_tim[0], tim);
  game::tama_ctrl(f.gs, f.app);
  EXPECT_EQ(f.app.tama_x[0], x + 64) << "two units right";
  EXPECT_EQ(f.app.tama_y[0], y - 32);
  EXPECT_EQ(f.app.tama_tim[0], tim - 1);
}

TEST(Bomb, HeldBombsAndABusyPlayerKeepItFromGoingOff) {
  struct Case {
    const char* what;
    int flg, act_num, ply;
  };
  const Case cases[] = {
      {"held", 0x10001, -1, 0},
      {"already removed", 0x11, -1, 0},
      {"the player holds someone", 0x01, 3, 0},
      {"no controlled slot", 0x01, -1, -1},
  };
  for (const Case& c : cases) {
    Blast f;
    f.app.gchr_flg[kBomb] = c.flg;
    f.app.ply_act_num = c.act_num;
    f.app.plyIdx = c.ply;
    game::bomb_chr_think(f.gs, f.app, kBomb);
    EXPECT_EQ(f.app.gchr_flg[kBomb], c.flg) << c.what;
    EXPECT_EQ(f.app.tama_flg[0], 0) << c.what;
    EXPECT_TRUE(f.sounds().empty()) << c.what;
  }
}

TEST(TimedBox, CountsDownFromEightBlinkingAtFourAndTwoAndGoesAtZero) {
  Room f;
  test::place_char(f.g, kBox, 240, 240, 60, 60, 0, 19);
  f.app.gchr_think_cnt[kBox] = 8;
  f.app.gchr_flg[kBox] |= 0x20;  // a frame hidden before is drawn again
  struct Frame {
    int left;
    bool hidden, removed;
  };
  const Frame frames[] = {{7, false, false}, {6, false, false}, {5, false, false},
                          {4, true, false},  {3, false, false}, {2, true, false},
                          {1, false, false}, {0, true, true},   {0, true, true}};
  for (const Frame& fr : frames) {
    game::tbox_tmp_think(f.gs, f.app, kBox);
    const int flg = f.app.gchr_flg[kBox];
    EXPECT_EQ(f.app.gchr_think_cnt[kBox], fr.left);
    EXPECT_EQ((flg & 0x20) != 0, fr.hidden) << "at " << fr.left;
    EXPECT_EQ((flg & 0x10) != 0, fr.removed) << "at " << fr.left;
  }
  // A box whose counter has not been set never goes.
  test::place_char(f.g, kBox + 1, 300, 240, 60, 60, 0, 19);
  for (int i = 0; i < 3; ++i) game::tbox_tmp_think(f.gs, f.app, kBox + 1);
  EXPECT_EQ(f.app.gchr_flg[kBox + 1] & 0x30, 0);
}

TEST(Projectiles, TheOnlyEntryIsHandedOutFreshOnlyWhileFree) {
  Room f;
  f.app.tama_x[0] = f.app.tama_wait[0] = f.app.tama_blink[0] = 9;
  f.app.tama_efe[0] = 3;
  f.app.tama_zan_pat[0] = 4;
  ASSERT_EQ(game::tama_make(f.gs, f.app), 0);
  EXPECT_EQ(f.app.tama_flg[0], 1);
  EXPECT_EQ(f.app.tama_x[0], 0);
  EXPECT_EQ(f.app.tama_wait[0], 0);
  EXPECT_EQ(f.app.tama_blink[0], 0);
  EXPECT_EQ(f.app.tama_img[0], 60);
  EXPECT_EQ(f.app.tama_efe[0], 99);
  EXPECT_EQ(f.app.tama_alpha[0], 100);
  EXPECT_EQ(f.app.tama_zoom[0], 100);
  EXPECT_EQ(f.app.tama_map_not_hit_cnt[0], 1);
  EXPECT_EQ(f.app.tama_near_search_cnt[0], 0);
  EXPECT_EQ(f.app.tama_near_search_deg[0], -1);
  EXPECT_EQ(f.app.tama_sch[0], -1);
  EXPECT_EQ(f.app.tama_zan_pat[0], -1);
  EXPECT_EQ(f.app.tama_zan_pat2[0], -1);
  EXPECT_EQ(game::tama_make(f.gs, f.app), -1) << "in use";
  EXPECT_EQ(game::time_tama_make(f.gs, f.app, 10, 10, 1, 1, 1, 1, 0), -1);

  // A projectile made off the map stands at height 0.
  for (int x : {-10, 250 * 60, 40000}) {
    f.app.tama_flg[0] = 0;
    ASSERT_EQ(game::time_tama_make(f.gs, f.app, x, 150, 30, 40, 5, 6, 0x100), 0);
    EXPECT_EQ(f.app.tama_height[0], 0) << x;
    EXPECT_EQ(f.app.tama_x[0], x * 32);
    EXPECT_EQ(f.app.tama_flg[0], 1 | 0x100 | 0x32);
  }
}

}  // namespace
