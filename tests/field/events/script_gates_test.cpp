// The script gates: the write protection of the save arrays, the clamp of
// the per-character values, flag 65's side effect, and the sound requests.
#include "field/events/script_gates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/sound.h"
#include "platform/stores.h"
#include "state/save_map.h"
#include "state/system_record.h"
#include "support/headless_game.h"

namespace {

using game::platform::HeadlessAudio;
using Op = HeadlessAudio::Op;

// Writes go through the gate functions while reads look directly at the arrays, so a test sees
// what was really stored.
struct Gates : test::HeadlessGame {
  void flg(int idx, int data) { game::scr_flg_set(gs(), app(), idx, data); }
  void hensu(int idx, int data) { game::scr_hensu_set(gs(), app(), idx, data); }
  int8_t flag_at(int idx) { return app().scr_flg[static_cast<size_t>(idx)]; }
  int16_t var_at(int idx) { return app().scr_hensu[static_cast<size_t>(idx)]; }
};

TEST(ScriptGates, WritesOutsideTheFreeRangesNeedTheUnlock) {
  struct Case {
    int idx;
    bool free;
  };
  // The cases sit on both sides of each border: flags 53 to 529 and variables 18 to 268 are
  // writable without the unlock. A refused write shows as 0, the value the entry had before.
  const Case flags[] = {{0, false},  {52, false},  {53, true},   {300, true},
                        {529, true}, {530, false}, {1999, false}};
  const Case vars[] = {{0, false},  {17, false},  {18, true},   {100, true},
                       {268, true}, {269, false}, {1999, false}};
  // Only exactly 1 unlocks; 2 and -1 leave the protection on, so the check is not a plain non-zero
  // test.
  for (int unlock : {0, 1, 2, -1}) {
    Gates g;
    g.app().scr_unprotect_flg = static_cast<int8_t>(unlock);
    for (const Case& c : flags) {
      g.flg(c.idx, 7);
      EXPECT_EQ(g.flag_at(c.idx), (c.free || unlock == 1) ? 7 : 0)
          << "flag " << c.idx << " unlock " << unlock;
    }
    for (const Case& c : vars) {
      g.hensu(c.idx, 1234);
      EXPECT_EQ(g.var_at(c.idx), (c.free || unlock == 1) ? 1234 : 0)
          << "var " << c.idx << " unlock " << unlock;
    }
  }
}

TEST(ScriptGates, Variable9999UnlocksWithOneAndRelocksWithAnyOtherValue) {
  struct Step {
    int unlock_value;
    bool unlocked;
  };
  // The low 8 bits count: 257 unlocks, 256 locks.
  const Step steps[] = {{1, true}, {0, false}, {1, true}, {2, false}, {257, true}, {256, false}, {-1, false}};
  Gates g;
  // Both numbers lie just below the free ranges, and a new game starts protected, so these writes
  // are dropped.
  g.flg(52, 5);
  g.hensu(17, 5);
  EXPECT_EQ(g.flag_at(52), 0);
  EXPECT_EQ(g.var_at(17), 0);
  int n = 10;
  for (const Step& s : steps) {
    // Variable 9999 is a switch and not an array entry. It has to work while the protection is on,
    // or the first step could never unlock anything.
    g.hensu(9999, s.unlock_value);
    ++n;  // a new value for each step shows whether this write went through
    g.flg(52, n);
    g.hensu(17, n);
    // Entry 1500 lies above the free range, so the unlock is checked at both ends.
    g.hensu(1500, n);
    EXPECT_EQ(g.flag_at(52) == n, s.unlocked) << s.unlock_value;
    EXPECT_EQ(g.var_at(17) == n, s.unlocked) << s.unlock_value;
    EXPECT_EQ(g.var_at(1500) == n, s.unlocked) << s.unlock_value;
  }
}

TEST(ScriptGates, StoresTheLowBitsAndKeepsThePerCharacterValuesWithinAHundred) {
  struct Case {
    int idx, data, stored;
  };
  // The limit of 0 to 100 covers variables 39 to 42, and the neighbours 38 and 43 keep 250 and -5.
  // Order matters for 65536 + 50: cut to 16 bits it is 50, which is within the limit, while
  // limiting first would store 100. Variable 20 has no limit, so 40000 simply wraps to 40000 -
  // 65536 = -25536.
  const Case cases[] = {
      {40, 250, 100},     {39, -5, 0},         {41, 100, 100},       {42, 0, 0},
      {42, 101, 100},     {43, -5, -5},        {38, 250, 250},       {43, 250, 250},
      {20, 65536 + 7, 7}, {20, 40000, -25536}, {39, 65536 + 50, 50},  // the low 16 bits first, then the limit
  };
  for (const Case& c : cases) {
    Gates g;
    g.hensu(c.idx, c.data);
    EXPECT_EQ(g.var_at(c.idx), c.stored) << c.idx << " <- " << c.data;
  }
  Gates g;
  // Flags keep 8 bits: 300 - 256 = 44.
  g.flg(60, 300);
  EXPECT_EQ(g.flag_at(60), 44);
}

TEST(ScriptGates, Flag65BecomingOneSetsFlag31) {
  struct Case {
    int data;
    int flag31;
  };
  // 257 has 1 as its low byte and counts as one, so the test is made on the stored value. Flag 31
  // is below the free range, yet the side effect reaches it with the protection on.
  const Case cases[] = {{1, 2}, {257, 2}, {0, 0}, {2, 0}, {-1, 0}};
  for (const Case& c : cases) {
    Gates g;
    g.flg(65, c.data);
    EXPECT_EQ(g.flag_at(31), c.flag31) << c.data;
  }
}

TEST(ScriptGates, NumbersOutsideTheSaveArraysChangeNothing) {
  Gates g;
  // With the protection off, a dropped write can only be due to the number itself.
  g.app().scr_unprotect_flg = 1;
  const auto flags = g.app().scr_flg;
  const auto vars = g.app().scr_hensu;
  // The low 16 bits of -65536 are 0, so cutting the index down before the range check would hit
  // entry 0. Variable 9999 is left out because it is the unlock switch.
  for (int idx : {-1, -65536, 2000, 9998, 10000, 65535}) {
    g.flg(idx, 1);
    g.hensu(idx, 1);
  }
  g.flg(9999, 1);
  EXPECT_EQ(g.app().scr_flg, flags);
  EXPECT_EQ(g.app().scr_hensu, vars);
  EXPECT_EQ(g.app().scr_unprotect_flg, 1);
}

// A game whose sound driver has clips for every number and has run in.
struct Sounding : Gates {
  HeadlessAudio& audio = hp->audio;
  Sounding() {
    test::hear_sounds(*host, app(), 50);
    app().sys_save[game::sys_byte::kMusicVolume] = 50;
  }
  void req(int track, int num) { game::scr_snd_req(gs(), app(), track, num); }
  int effects() const { return test::effects_played(audio); }
  int bgm_no() { return gs().shared_data->bgm_no; }
};

TEST(ScriptSound, Music99PausesAnd98ResumesTheSameMusic) {
  Sounding g;
  g.req(0, 4);
  EXPECT_EQ(g.audio.music_name(), "vlt04");
  g.req(0, 99);
  EXPECT_FALSE(g.audio.music_playing());
  // The pause moves the number from bgm_no to bk_bgm and leaves -1 behind; 98 later reads it back
  // from there.
  EXPECT_EQ(g.app().bk_bgm, 4);
  EXPECT_EQ(g.bgm_no(), -1);
  g.req(0, 6);  // other music meanwhile does not touch the memory
  g.req(0, 98);
  EXPECT_EQ(g.audio.music_name(), "vlt04");
  EXPECT_EQ(g.bgm_no(), 4);
  EXPECT_EQ(g.effects(), 0);
}

TEST(ScriptSound, Music98BeforeAny99StartsTheMusicHeldThen) {
  Sounding g;
  // Set directly, without a 99 first, to show that the resume relies on bk_bgm alone.
  g.app().bk_bgm = 3;
  g.req(0, 98);
  EXPECT_EQ(g.audio.music_name(), "vlt03");
  EXPECT_EQ(g.bgm_no(), 3);

  Sounding quiet;  // nothing playing at the pause: the resume plays nothing
  // The pause remembers this -1 as well, so the 98 that follows has no music to start.
  quiet.gs().shared_data->bgm_no = -1;
  quiet.req(0, 99);
  quiet.req(0, 98);
  EXPECT_FALSE(quiet.audio.music_playing());
  EXPECT_EQ(quiet.bgm_no(), -1);
}

TEST(ScriptSound, TracksPickMusicOrEffects) {
  struct Case {
    int track, num;
    bool effect;
    int music;  // number asked for as music, -1 none
  };
  // Track 0 means music and the other tracks tried, -1 included, mean effects. Number 12 appears
  // on both sides, so the track decides and not the number.
  const Case cases[] = {{1, 12, true, -1},  {2, 12, true, -1},  {3, 15, true, -1},
                        {-1, 15, true, -1}, {0, 12, false, 12}, {0, 2, false, 2}};
  for (const Case& c : cases) {
    Sounding g;
    // Starting from -1 makes an effect that wrongly touched the music number visible.
    g.gs().shared_data->bgm_no = -1;
    g.req(c.track, c.num);
    EXPECT_EQ(g.effects(), c.effect ? 1 : 0) << c.track << "/" << c.num;
    EXPECT_EQ(g.bgm_no(), c.music) << c.track << "/" << c.num;
  }
}

TEST(ScriptSound, NewMusicInPhase10ClearsTheScriptSoundRequest) {
  struct Case {
    int phase, num;
    int16_t var259;
  };
  // Cleared means 99 here, not 0. The 7 is only a marker that survives when nothing is written: in
  // phase 13, and in phase 10 when the number is the pause or resume command instead of new music.
  const Case cases[] = {{10, 5, 99}, {13, 5, 7}, {10, 99, 7}, {10, 98, 7}};
  for (const Case& c : cases) {
    Sounding g;
    g.app().gamPha = c.phase;
    g.app().scr_hensu[game::save_var::kScriptSound] = 7;
    g.req(0, c.num);
    EXPECT_EQ(g.var_at(game::save_var::kScriptSound), c.var259) << c.phase << "/" << c.num;
  }
}

}  // namespace
