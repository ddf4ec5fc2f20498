// Warps: which warp a character takes and how far in it must stand, the
// warps that stop touch-to-walk, the older whole-box test, the file warps'
// landing cell, the move kept behind the closing transition, the return
// after a fall, and the refusal of a warp into a map the resources lack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/codes/opcodes.h"
#include "base/game_lib.h"
#include "data/tables/map_file_tables.h"
#include "field/characters/characters.h"
#include "field/collision/collision.h"
#include "field/events/warp.h"
#include "field/map/floors.h"
#include "field/map/map_files.h"
#include "graphics/transitions.h"
#include "platform/stores.h"
#include "script/char_make.h"
#include "script/script_rig.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/text_map.h"

namespace {

namespace scr_cmd = game::scr_cmd;

using game::GameLib;
using game::gameSystem;

// The slot of the one character that stands in for whichever warp was hit. The hit tests answer
// this slot for the player, and a warp's own number for a field monster.
constexpr int kWarpChar = 20;
// A map code holds the map number above its two low bits, as give_map splits it: 56 is map 14,
// part 0.
constexpr int kHere = 14 * 4;  // the text map's map code

// Twelve by eight cells of 60 units, so places run from 0 to 719 across and from 0 to 479 down.
// The entry places of -60, -600 and 9000 used further down are off this map.
const test::TextMap kOpen = test::TextMap{{
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
}};

// One playable field: slots 0 and 1 hold the two party members, slot 20 the warp character. It
// runs on its own game, or on one handed in, which must outlive it because just a reference is
// kept.
struct Field {
  explicit Field(const test::TextMap& m = kOpen, test::HeadlessGame* game = nullptr)
      : g(game ? *game : own), gs(g.gs()), app(g.app()) {
    test::build_text_map(g, m);
    game::gctrl_gchr_init(gs, app);
    game::gchr_init(gs, app);
    game::mov_yuka_chk_init(gs, app);
    test::open_field(app);
    test::place_char(g, 0, 60, 60);
    test::place_char(g, 1, 120, 60);
    // Party place 0 holds character 0 and place 1 holds character 1; a place set to -1 counts as
    // empty, which the last fall test relies on.
    app.scr_hensu[game::save_var::kPartyOrder] = 0;
    app.scr_hensu[game::save_var::kPartyOrder + 1] = 1;
    // The warp character exists but is not shown until a warp is hit.
    test::place_char(g, kWarpChar, 0, 0);
    // place_char leaves a live character behind, so the flag is cleared after it. A later flag of
    // 1 then proves that a hit has shown the character.
    app.gchr_flg[kWarpChar] = 0;
    app.worp_chr_idx = kWarpChar;
  }
  // Warp i: a script warp (flg 1) unless `flg` says otherwise.
  void warp(int i, int x, int y, int w, int h, std::vector<int> para, int muki = 0, int flg = 1) {
    // Neither i nor the length of para is checked against the arrays. Number the warps from 0
    // without gaps, since the count becomes the highest number used plus one.
    const auto s = static_cast<size_t>(i);
    app.worp_flg[s] = static_cast<int8_t>(flg);
    app.worp_x[s] = static_cast<int16_t>(x);
    app.worp_y[s] = static_cast<int16_t>(y);
    app.worp_atr_size_x[s] = w;
    app.worp_atr_size_y[s] = h;
    app.worp_muki[s] = static_cast<int8_t>(muki);
    // The number of parameters matters in itself: three (x, y, facing) make a warp within the map,
    // a fourth, the map code, makes it one that changes maps.
    app.worp_para_cnt[s] = static_cast<int8_t>(para.size());
    for (size_t k = 0; k < para.size(); ++k) app.worp_para[s][k] = para[k];
    app.worp_chr_cnt = std::max(app.worp_chr_cnt, i + 1);
  }
  // Gives a reference, so the same call sets a save variable and reads it back. The variables are
  // 16 bits wide, hence the casts where a case holds an int.
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }

  // The order of these four members matters: members are initialised as declared, g may bind to
  // own, and gs and app are taken from g.
  test::HeadlessGame own;
  test::HeadlessGame& g;
  gameSystem& gs;
  GameLib& app;
};

// The cell file of map code `code` into the game's resources.
void give_map(test::HeadlessGame& g, int code) {
  // The cast to a reference throws std::bad_cast if the game runs on another kind of resource
  // store, so a wrong setup fails at once.
  auto& res = dynamic_cast<game::platform::MemoryResources&>(g.hp->resources());
  // Code 21 is looked up as map 5, part 1. The row is used as an index unchecked, so pass a code
  // that the map table knows.
  const int row = game::gctrl_map_idx_get(g.gs(), g.app(), code >> 2, code & 3);
  res.put(game::platform::ResKind::Data,
          std::string(game::map_ptn_file_tbl[static_cast<size_t>(row)][game::kMapFileCells]),
          {1, 0, 1, 0, 0, 0});
}

// ------------------------------------------------------------- warp hit

TEST(WarpHit, WhoTakesWhichWarp) {
  struct Case {
    const char* what;
    int kind;
    int bits;     // save variable 1394
    int params;   // 3 same map, 4 another map
    // The number 0 is a hit here: it names warp 0, the answer a field monster gets. A miss is -1.
    int expect;   // the answer
    int dialog;   // not_worp_dialog_flg after
    bool set_up;  // the warp character stands on the warp
  };
  const Case cases[] = {
      {"the player takes a warp to another map", 0, 0, 4, kWarpChar, 0, true},
      {"carrying an object, not a map-changing warp", 0, 0x08, 4, -1, 1, false},
      {"carrying an object, a same-map warp all the same", 0, 0x08, 3, kWarpChar, 0, true},
      {"a field monster gets the warp's number", 1, 0, 4, 0, 0, false},
  };
  // Each case gets a fresh field, because a hit leaves its mark on the warp character, the
  // parameters and the message flag. The player's box at (60, 60) lies wholly in the warp, so the
  // depth rule tested further down does not interfere.
  for (const Case& c : cases) {
    Field f;
    f.app.gchr_char_type[0] = static_cast<int8_t>(c.kind);
    f.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    std::vector<int> para{300, 240, 1};
    // The code is that of the map already loaded, yet the warp counts as map-changing: what bars
    // the carrying player is the fourth parameter, not a comparison of maps.
    if (c.params == 4) para.push_back(kHere);
    f.warp(0, 60, 60, 120, 120, para);
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 90, 90, 0), c.expect) << c.what;
    EXPECT_EQ(f.app.not_worp_dialog_flg, c.dialog) << c.what;
    // Compared with exactly 1, since 0x11 also has the lowest bit set but means hidden.
    EXPECT_EQ(f.app.gchr_flg[kWarpChar] == 1, c.set_up) << c.what;
    if (c.set_up) {
      EXPECT_EQ(f.app.gchr_x[kWarpChar], 60) << c.what;
      EXPECT_EQ(f.app.gchr_atr_size_x[kWarpChar], 120) << c.what;
      EXPECT_EQ(f.app.makParCnt, c.params) << c.what;
      EXPECT_EQ(f.app.makParDat[0], 300) << c.what;
      EXPECT_EQ(f.app.worp_on_flg, 1) << c.what;
    }
  }

  {  // the message is asked for once: a flag already counting stays
    Field f;
    f.var(game::save_var::kFieldPlayerBits) = 0x08;
    f.warp(0, 60, 60, 120, 120, {300, 240, 1, kHere});
    // A first refusal turns 0 into 1, as the table above shows. Starting from 2 tells a flag left
    // alone from one set to 1 again.
    f.app.not_worp_dialog_flg = 2;
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 90, 90, 0), -1);
    EXPECT_EQ(f.app.not_worp_dialog_flg, 2);
    // With no active warp a finished message is forgotten.
    f.app.not_worp_dialog_flg = 4;
    // The warp is switched off while worp_chr_cnt stays 1, so the search has to pass over an entry
    // whose flag is 0.
    f.app.worp_flg[0] = 0;
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 90, 90, 0), -1);
    EXPECT_EQ(f.app.not_worp_dialog_flg, 0);
  }
  {  // anyone else hides the warp character
    Field f;
    test::place_char(f.g, 5, 60, 60, 60, 60, 2);
    f.warp(0, 60, 60, 120, 120, {300, 240, 1});
    // Starts as shown, so that hiding can be seen: 0x10 is added to the flag and 0x01 stays,
    // giving 0x11.
    f.app.gchr_flg[kWarpChar] = 1;
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 5, 90, 90, 0), -1);
    EXPECT_EQ(f.app.gchr_flg[kWarpChar], 0x11);
  }
  {  // overlapping warps: the highest-numbered wins; mode 4 only identifies
    Field f;
    f.warp(0, 60, 60, 120, 120, {300, 240, 1});
    // The point (90, 90) lies in both boxes, 60 to 180 and 60 to 120. Mode 4 records warp 1 in
    // worp_hit_idx but leaves the warp character's flag at 0, where mode 0 would set it to 1.
    f.warp(1, 60, 60, 60, 60, {420, 240, 2});
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 90, 90, 4), kWarpChar);
    EXPECT_EQ(f.app.worp_hit_idx, 1);
    EXPECT_EQ(f.app.gchr_flg[kWarpChar], 0);
  }
}

TEST(WarpHit, CornerToleranceOfModeOne) {
  struct Case {
    int dx, dy, mode, expect;
  };
  // The point lies above and left of the warp's top-left corner.
  const Case cases[] = {
      {-23, -23, 1, kWarpChar}, {-24, 0, 1, -1}, {0, -24, 1, -1}, {-23, -23, 0, -1}, {-1, -1, 0, -1}};
  for (const Case& c : cases) {
    Field f;
    // With the corner at (60, 60), mode 1 still takes the point (37, 37), 23 units out on both
    // axes, and misses (36, 60), 24 out on one. Mode 0 has no such margin: (59, 59) already
    // misses.
    f.warp(0, 60, 60, 120, 120, {300, 240, 1});
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 60 + c.dx, 60 + c.dy, c.mode), c.expect)
        << c.dx << "," << c.dy << " mode " << c.mode;
  }
}

// The depth from above is the box's lower edge less the warp's upper edge: at y = 90 the 60-high
// box ends at 150, 30 units past 120. More depth does not help: on a kind-9 cell 30 is enough, 40
// and 59 are not, and the whole box is accepted again.
TEST(WarpHit, HowFarInsideTheBoxMustStand) {
  // The warp covers cells (2..3, 2..3); the cell at (2, 2) is a lower hedge
  // band (kind 9) or plain floor.
  struct Case {
    const char* what;
    int x, y;
    bool kind9;
    int expect;
  };
  const Case cases[] = {
      {"wholly inside", 120, 120, false, 1},
      {"half a cell to the right, still inside", 150, 120, false, 1},
      {"reaching out on the left", 100, 120, false, 0},
      {"30 units in from above onto a kind-9 cell", 120, 90, true, 1},
      {"30 units in from above onto a floor cell", 120, 90, false, 0},
      {"40 units in from above, even on kind 9", 120, 100, true, 0},
      {"59 units in from above", 120, 119, true, 0},
  };
  for (const Case& c : cases) {
    // A copy, so that the hedge cell of one case does not reach the next.
    test::TextMap m = kOpen;
    if (c.kind9) m.cells[2][2] = 'V';
    Field f(m);
    f.warp(0, 120, 120, 120, 120, {300, 240, 1});
    f.app.gchr_x[0] = static_cast<int16_t>(c.x);
    f.app.gchr_y[0] = static_cast<int16_t>(c.y);
    EXPECT_EQ(game::worp_area_in_chk(f.gs, f.app, 0, 0), c.expect) << c.what;
    // The point (150, 150) is inside the warp in all cases, so a miss can come just from where the
    // box stands. Both functions must agree.
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 150, 150, 0), c.expect ? kWarpChar : -1) << c.what;
  }
}

// Directions 0 to 3 are right, up, left and down. Moving left (2) runs head-on into a guard who
// faces right, and 5 and 6 are barred with it; the other five pass.
TEST(WarpHit, OnAVehicleAGuardBarsThePlayerComingAtIt) {
  // A guard facing right holds the point; the player moves in direction d.
  for (int d = 0; d < 8; ++d) {
    Field f;
    f.app.scr_flg[game::save_flag::kTravel] = 1;
    f.var(game::save_var::kWarpKeyState) = 1;
    // The guard's box equals the warp's, so the tested point (90, 90) lies in both.
    test::place_char(f.g, 5, 60, 60, 120, 120, 3);
    f.app.gchr_spc[5] = 2;
    f.app.gchr_muki[5] = 0;
    f.app.gchr_move_muki[0] = static_cast<int8_t>(d);
    f.warp(0, 60, 60, 120, 120, {300, 240, 1});
    const bool barred = d == 2 || d == 5 || d == 6;
    EXPECT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 90, 90, 0), barred ? -1 : kWarpChar) << d;
  }
}

// ------------------------------------------------- warps in the way

TEST(WarpObstacle, ExtraWarpsStopTouchToWalk) {
  struct Case {
    const char* what;
    int muki;
    int64_t joy;
    // A touched warp is noted as 1000 plus its number, so 1001 is warp 1, the one in the way here.
    int talk_id;
    int now_hit;
    // 0 means that the walk is stopped, -1 that it goes on. It is not the warp's number, which is
    // 1 in this setup.
    int expect;
  };
  const Case cases[] = {
      {"a warp marked to stop touch-to-walk", 5, 0, -1, 0, 0},
      {"an ordinary warp", 1, 0, -1, 0, -1},
      {"a direction key held walks into it", 5, 0x08, -1, 0, -1},
      {"the warp the player touched", 5, 0, 1001, 0, -1},
      {"the player already stands on a warp", 5, 0, -1, 1, -1},
  };
  for (const Case& c : cases) {
    Field f;
    // Warp 0 is out of reach, which leaves warp 1 to decide. The box at x = 250 ends at 310 and so
    // reaches 10 units into warp 1.
    f.warp(0, 600, 0, 60, 60, {0, 0, 0});
    f.warp(1, 300, 120, 120, 60, {0, 0, 0}, c.muki);
    f.app.joy = c.joy;
    f.app.ply_next_talk_id = static_cast<int16_t>(c.talk_id);
    f.app.now_worp_hit = c.now_hit;
    EXPECT_EQ(game::gctrl_ex_worp_hit_chk(f.gs, f.app, 0, 250, 120), c.expect) << c.what;
  }
  // The search: the highest-numbered warp the box meets; touching from the
  // left or from above counts, from the right does not.
  Field f;
  f.warp(0, 300, 120, 120, 60, {0, 0, 0});
  f.warp(1, 300, 120, 60, 60, {0, 0, 0});
  EXPECT_EQ(game::gctrl_worp_idx_search(f.gs, f.app, 0, 300, 120), 1);
  // The box ends at (300, 120), exactly the corner of both warps, and that touch counts. At x =
  // 390 it is past warp 1, which ends at 360, and meets just warp 0; at x = 420 it touches the
  // right edge of warp 0, which does not count.
  EXPECT_EQ(game::gctrl_worp_idx_search(f.gs, f.app, 0, 240, 60), 1);
  EXPECT_EQ(game::gctrl_worp_idx_search(f.gs, f.app, 0, 390, 120), 0);
  EXPECT_EQ(game::gctrl_worp_idx_search(f.gs, f.app, 0, 420, 120), -1);
  // The step test sees a stopping warp as something in the way.
  f.app.worp_muki[1] = 4;
  // Facings 4 and 5 stop the walk where 0 and 1 do not. Both warps lie below the box, and the
  // higher-numbered one decides. The answer is masked because just this one bit of it is of
  // interest.
  EXPECT_NE(game::mov_hit_chk(f.gs, f.app, 0, 300, 60, 3, 1) & game::kHitMark, 0);
  f.app.worp_muki[1] = 0;
  EXPECT_EQ(game::mov_hit_chk(f.gs, f.app, 0, 300, 60, 3, 1) & game::kHitMark, 0);
}

// ------------------------------------------------- the older warp test

TEST(WarpOlderTest, WholeBoxLowestWarpAndItsHandOver) {
  // The two warps share one box, 60 to 180, and the lowest number wins, the reverse of
  // gctrl_worp_hit_chk. The player's box at x = 150 ends at 210 and misses; at x = 90 it ends at
  // 150 and fits.
  Field f;
  f.warp(0, 60, 60, 120, 120, {300, 240, 5, kHere});
  f.warp(1, 60, 60, 120, 120, {420, 240, 2});
  f.app.worp_muki[0] = 6;
  f.app.worp_map_name[0] = 4;  // place name 3
  f.app.worp_bit_num[0] = 7;
  // A box reaching out of the warp misses; one inside takes warp 0.
  EXPECT_EQ(game::worp_hit_chk(f.gs, f.app, 0, 150, 60, 0), -1);
  EXPECT_EQ(game::worp_hit_chk(f.gs, f.app, 0, 90, 60, 0), kWarpChar);
  EXPECT_EQ(f.app.worp_hit_idx, 0);
  // Takes no warp number: it works from what the hit test just before it has left, so the two
  // calls must stay in this order.
  game::worp_hit_para_set(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_flg[kWarpChar], 1);
  EXPECT_EQ(f.app.gchr_muki[kWarpChar], 6) << "the facing is handed over as it is";
  EXPECT_EQ(f.app.makParCnt, 4);
  EXPECT_EQ(f.app.makParDat[2], 5);
  EXPECT_EQ(f.app.worp_snd_flg, 1);
  EXPECT_EQ(f.var(game::save_var::kMapNameIndex), 3);
  EXPECT_EQ(f.var(game::save_var::kMapNameKept), 3);
  // The warp's bit number serves twice: it is stored as a value, and the bit of that number is set
  // among the visited warps.
  EXPECT_EQ(f.var(game::save_var::kMapChangeValue), 7);
  EXPECT_EQ(game::sint_bit_get(f.app, f.app.scr_hensu, game::save_var::kWarpVisited,
                               game::save_var::kWarpVisitedWords, 7),
            1);
  // A field monster gets the number; the ship hides the warp character.
  f.app.gchr_char_type[0] = 1;
  EXPECT_EQ(game::worp_hit_chk(f.gs, f.app, 0, 90, 60, 0), 0);
  // Back to a plain character first, or the field monster's answer would hide the effect of the
  // travel flag.
  f.app.gchr_char_type[0] = 0;
  f.app.scr_flg[game::save_flag::kTravel] = 1;
  EXPECT_EQ(game::worp_hit_chk(f.gs, f.app, 0, 90, 60, 0), -1);
  EXPECT_EQ(f.app.gchr_flg[kWarpChar], 0x11);
}

// ------------------------------------------------ file warp destination

TEST(WarpFile, LandsOneCellBeyondTheMiddleOfItsDestination) {
  struct Case {
    int facing, x, y;
  };
  // Destination cells (5, 2), an area 3 x 1 wide: its middle cell is (6, 2).
  const Case cases[] = {{0, 420, 120}, {1, 360, 60}, {2, 300, 120}, {3, 360, 180}, {7, 360, 180}};
  // The middle cell (6, 2) starts at (360, 120), and the landing place is 60 units on in the
  // facing: right gives x = 420, up y = 60, left x = 300, down y = 180. Facing 7 lands like 3, as
  // its two low bits are 3.
  for (const Case& c : cases) {
    Field f;
    f.app.map_worp[0] = {2, 2, static_cast<int8_t>(c.facing), 1, 1, 1, 5, 2, 0, 3, 1};
    f.app.map_worp_cnt = 1;
    f.app.map_worp_make_flg = 0;
    f.app.makWorpCnt = 0;
    game::worp_make_ctrl(f.gs, f.app);
    // A warp made from the map's file carries flag 8, a script warp 1. The test stops here if it
    // was not made, as the landing place would then mean nothing.
    ASSERT_EQ(f.app.worp_flg[0], 8);
    f.app.gchr_x[0] = f.app.gchr_y[0] = 120;
    ASSERT_EQ(game::gctrl_worp_hit_chk(f.gs, f.app, 0, 150, 150, 0), kWarpChar) << c.facing;
    EXPECT_EQ(f.app.makParCnt, 3);
    EXPECT_EQ(f.app.makParDat[0], c.x) << c.facing;
    EXPECT_EQ(f.app.makParDat[1], c.y) << c.facing;
    EXPECT_EQ(f.app.makParDat[2], c.facing & 3) << c.facing;
  }
}

// ------------------------------------------------ placing and the wait

TEST(WarpPlacing, AMoveDuringTheClosingTransitionWaitsForItsEnd) {
  Field f;
  f.app.ply_next_talk_id = 1003;
  game::efe_wait_set(f.gs, f.app, 1);
  ASSERT_EQ(f.app.efe_wait_pha, 1);
  // Called while the screen is closing, so the move is kept back, and the pending talk target
  // stays with it until the move is carried out.
  game::chara_worp(f.gs, f.app, 300, 240, 2);
  EXPECT_EQ(f.app.gchr_x[0], 60) << "not while the screen closes";
  EXPECT_EQ(f.app.ply_next_talk_id, 1003);
  // The limit of 20 keeps a transition that does not end from hanging the test; the position
  // checks after the loop would then fail.
  int steps = 0;
  while (game::disp_efe_ctrl(f.gs, f.app) == 0 && steps < 20) ++steps;
  EXPECT_EQ(f.app.gchr_x[0], 300);
  EXPECT_EQ(f.app.gchr_y[0], 240);
  EXPECT_EQ(f.app.gchr_muki[0], 2);
  // The fine position holds the whole units above 16 fraction bits, so it has to follow the move
  // or it would disagree with gchr_x.
  EXPECT_EQ(f.app.ply_fmov_x[0], 300 * 65536);
  EXPECT_EQ(f.app.ply_next_talk_id, -1);
  EXPECT_EQ(f.app.efe_wait_pha, 3) << "and the screen opens again";
}

TEST(WarpPlacing, EntryPlacesCarriedObjectsAndMonsters) {
  {  // entering: both members' entry places are recorded
    Field f;
    // With 2 the placing also records the entry place, and the flag is used up by it.
    f.app.ply_ent_flg = 2;
    game::gctrl_chara_worp(f.gs, f.app, 0, 240, 180, 1);
    EXPECT_EQ(f.var(1426), 240);
    EXPECT_EQ(f.var(1428), 180);
    EXPECT_EQ(f.var(1427), 240);
    // One byte for each member's facing, the low byte for member 0: 0x0101 has both facing up.
    EXPECT_EQ(f.var(1613), 0x0101);
    EXPECT_EQ(f.app.ply_ent_flg, 0);
    EXPECT_EQ(f.app.worpWalk, 4) << "the player walks in";
  }
  {  // members apart go to their own entry place; one off the map is none
    // Just 360 lies on the map, which is 720 wide. For -60 and 9000 the player gets the place and
    // facing of the call, 240 and 1, instead of the recorded ones.
    for (const int x : {360, -60, 9000}) {
      Field f;
      f.var(game::save_var::kFieldPlayerBits) = 0x800;
      f.var(1426) = static_cast<int16_t>(x);
      f.var(1428) = 120;
      f.var(1613) = 0x0002;
      game::gctrl_chara_worp(f.gs, f.app, 0, 240, 180, 1);
      const bool kept = x == 360;
      EXPECT_EQ(f.app.gchr_x[0], kept ? 360 : 240) << x;
      EXPECT_EQ(f.app.gchr_muki[0], kept ? 2 : 1) << x;
    }
  }
  {  // the carried object comes along; monsters start over
    Field f;
    test::place_char(f.g, 6, 300, 300, 60, 40, 3);
    test::place_char(f.g, 7, 420, 300, 60, 60, 1);
    f.app.gchr_make_x[7] = 480;
    f.app.gchr_make_y[7] = 60;
    // The carrying bit and ply_act_num belong together: the one says that something is carried,
    // the other that it is slot 6.
    f.var(game::save_var::kFieldPlayerBits) = 0x08;
    f.app.ply_act_num = 6;
    game::gctrl_chara_worp(f.gs, f.app, 0, 240, 180, 1);
    EXPECT_EQ(f.app.gchr_x[6], 240);
    // The object is 40 high and is put at y = 149, so its lower edge at 189 reaches 9 units into
    // the player's box, which starts at 180.
    EXPECT_EQ(f.app.gchr_y[6], 180 - 40 + 9);
    EXPECT_EQ(f.app.gchr_muki[6], 3);
    EXPECT_EQ(f.app.gchr_x[7], 480);
    EXPECT_EQ(f.app.gchr_y[7], 60);
  }
}

// --------------------------------------------------------------- falls

TEST(WarpFall, BackToTheEntryPlaceForATwentiethOfTheFieldHp) {
  struct Case {
    const char* what;
    int hp, entry_map, entry_x, facing_word, bits;
    int hp_after, other_hp_after, map, x, muki;
  };
  const Case cases[] = {
      {"back to the entry place", 100, kHere, 300, 0x0302, 0, 80, 50, kHere, 300, 2},
      {"never below one point", 10, kHere, 300, 0x0302, 0, 1, 50, kHere, 300, 2},
      {"the partner copying moves is hurt too", 100, kHere, 300, 0x0302, 0x80, 80, 40, kHere, 300, 2},
      {"an entry map the resources lack: where it was made", 100, 30 * 4, 300, 0x0302, 0, 80, 50, kHere, 60,
       2},
      {"an entry place off the map: where it was made", 100, kHere, -600, 0x0302, 0, 80, 50, kHere, 60, 2},
      {"a facing that is no direction: its own", 100, kHere, 300, 0x0309, 0, 80, 50, kHere, 300, 1},
  };
  // The loss is a twentieth of the maximum: 400 / 20 = 20 takes 100 to 80 and would take 10 below
  // zero, so it stops at 1. With bit 0x80 the partner loses 200 / 20 = 10 as well, from 50 to 40.
  // A refused entry place still uses the recorded facing; just a facing of 9 falls back to the
  // character's own.
  for (const Case& c : cases) {
    Field f;
    f.app.gchr_hp[0] = static_cast<int16_t>(c.hp);
    f.app.gchr_hp[1] = 50;
    f.app.gchr_make_x[0] = 60;
    f.app.gchr_make_y[0] = 60;
    f.app.gchr_muki[0] = 1;
    f.var(1414) = 400;  // field HP maximum of character 0
    f.var(1415) = 200;
    f.var(1424) = static_cast<int16_t>(c.entry_map);
    f.var(1426) = static_cast<int16_t>(c.entry_x);
    f.var(1428) = 240;
    f.var(1427) = 420;
    f.var(1429) = 120;
    f.var(1613) = static_cast<int16_t>(c.facing_word);
    f.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    game::worp_pos_para_set(f.gs, f.app, 0);
    EXPECT_EQ(f.app.gchr_hp[0], c.hp_after) << c.what;
    EXPECT_EQ(f.app.gchr_hp[1], c.other_hp_after) << c.what;
    // The fallen member is sent back by asking for a warp, through the scene end and the worp
    // values. The partner is moved directly, as its position below shows.
    EXPECT_EQ(f.var(game::save_var::kSceneEnd), 6) << c.what;
    EXPECT_EQ(f.app.worpMap, c.map) << c.what;
    EXPECT_EQ(f.app.worpPosX, c.x) << c.what;
    EXPECT_EQ(f.app.worpMuki, c.muki) << c.what;
    EXPECT_EQ(f.app.ply_ent_flg, 3) << c.what;
    EXPECT_EQ(f.app.gchr_x[1], 420) << c.what << ": the partner at its entry place";
  }
  {  // a character that is no party member goes back where it was made
    Field f;
    test::place_char(f.g, 6, 300, 300, 60, 60, 3);
    f.app.gchr_make_x[6] = 180;
    f.app.gchr_make_y[6] = 120;
    game::worp_pos_para_set(f.gs, f.app, 6);
    // Moved on the spot without asking for a warp, so the scene end stays 0.
    EXPECT_EQ(f.app.gchr_x[6], 180);
    EXPECT_EQ(f.app.gchr_y[6], 120);
    EXPECT_EQ(f.var(game::save_var::kSceneEnd), 0);
  }
  {  // an empty party slot: nothing happens
    Field f;
    f.var(game::save_var::kPartyOrder + 1) = -1;
    f.app.gchr_hp[1] = 50;
    game::worp_pos_para_set(f.gs, f.app, 1);
    EXPECT_EQ(f.app.gchr_hp[1], 50);
    EXPECT_EQ(f.var(game::save_var::kSceneEnd), 0);
  }
}

// ---------------------------------------------- maps the resources lack

TEST(WarpRefused, AWarpIntoAMapTheResourcesLackLeavesThePlayerWhereHeIs) {
  struct Case {
    const char* what;
    // With four parameters the map code is the last one; a single parameter is itself the code.
    std::vector<int> params;
    int scene_end, efe_wait;
  };
  const Case cases[] = {
      {"to a map that is there", {300, 240, 1, kHere}, 6, 1},
      {"to a map without its cell file", {300, 240, 1, 20 * 4}, 0, 0},
      {"to a map code past the maps", {300, 240, 1, 34 * 4}, 0, 0},
      {"to a negative map code", {300, 240, 1, -8}, 0, 0},
      {"one parameter, a map without its cell file", {21 * 4}, 0, 0},
      {"one parameter, the ending codes are no map", {194}, 3, 1},
  };
  for (const Case& c : cases) {
    test::ScriptRig r;
    // The field is built over the rig's game, so the script and the field share one state. The rig
    // comes first because it must outlive the field.
    Field f(kOpen, &r);
    test::Bytes b;
    b.label(0).cmd(scr_cmd::kWarp).word(99).cmd(scr_cmd::kYield);
    r.load(b);
    // The parameters are put where a warp hit would leave them, and the script command picks them
    // up from there.
    r.app().makParCnt = static_cast<int32_t>(c.params.size());
    for (size_t i = 0; i < c.params.size(); ++i) r.app().makParDat[i] = c.params[i];
    r.step();
    EXPECT_EQ(r.var(game::save_var::kSceneEnd), c.scene_end) << c.what;
    EXPECT_EQ(r.app().efe_wait_pha, c.efe_wait) << c.what;
    // Holds for the accepted warp too: the step just asks for the warp and starts closing the
    // screen.
    EXPECT_EQ(r.app().gchr_x[0], 60) << c.what;
  }
  // The check itself, by map code.
  Field f;
  give_map(f.g, 5 * 4 + 1);
  EXPECT_EQ(game::worp_map_chk(f.gs, f.app, kHere), 1);
  EXPECT_EQ(game::worp_map_chk(f.gs, f.app, 5 * 4 + 1), 1);
  // Codes 20 and 21 are two parts of map 5, each with its own cell file, so providing part 1 does
  // not make part 0 available.
  EXPECT_EQ(game::worp_map_chk(f.gs, f.app, 5 * 4), 0);
  EXPECT_EQ(game::worp_map_chk(f.gs, f.app, -1), 0);
  EXPECT_EQ(game::worp_map_chk(f.gs, f.app, 34 * 4), 0);
}

}  // namespace
