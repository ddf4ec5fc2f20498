// Switching the controlled field member: the swap of places and facings
// while together, the turn while apart, the views, the refusals, the switch
// across maps, and the status-bit questions.
#include "field/characters/member_switch.h"

#include <gtest/gtest.h>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "host/phase.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

namespace pha = game::pha;

using game::GameLib;
using game::gameSystem;

constexpr int kHere = 14 * 4;  // the text map's map code

struct Party {
  Party() : gs(g.gs()), app(g.app()) {
    test::open_map(g, test::TextMap{{"..........", "..........", "..........", ".........."}});
    test::place_char(g, 0, 120, 60);
    test::place_char(g, 1, 180, 120);
    app.gchr_muki[0] = 0;
    app.gchr_muki[1] = 2;
    var(game::save_var::kPartyOrder) = 0;
    var(game::save_var::kPartyOrder + 1) = 1;
    var(1424) = var(1425) = kHere;
    app.scr_min_x = app.scr_min_y = 0;
    app.scr_max_x = 600;
    app.scr_max_y = 240;
  }
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }
  void chg() { game::ply_main_chg(gs, app); }

  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

TEST(MemberSwitch, TogetherTheTwoChangePlacesAndFacings) {
  Party p;
  p.app.gchr_hp[0] = 77;
  p.chg();
  EXPECT_EQ(p.app.plyIdx, 1);
  EXPECT_EQ(p.app.ply_sub_num, 0);
  EXPECT_EQ(p.var(game::save_var::kFieldPlayerState), 1);
  EXPECT_EQ(p.app.gchr_x[0], 180);
  EXPECT_EQ(p.app.gchr_y[0], 120);
  EXPECT_EQ(p.app.gchr_x[1], 120);
  EXPECT_EQ(p.app.gchr_old_y[1], 60);
  EXPECT_EQ(p.app.gchr_muki[0], 2);
  EXPECT_EQ(p.app.gchr_muki[1], 0);
  EXPECT_EQ(p.app.ply_fmov_x[0], 180 * 65536);
  EXPECT_EQ(p.var(game::save_var::kSplitViewCharacter), 1) << "the view follows the new member";
  EXPECT_EQ(p.var(1408), 120) << "the leaving member's place is kept";
  EXPECT_EQ(p.var(1410), 60);
  EXPECT_EQ(p.var(1412), 77) << "and its hit points";
  EXPECT_EQ(p.var(game::save_var::kSceneEnd), 0);
  // Twice: back to the first.
  p.chg();
  EXPECT_EQ(p.app.plyIdx, 0);
  EXPECT_EQ(p.app.gchr_x[0], 120);
  EXPECT_EQ(p.app.gchr_muki[0], 0);
}

TEST(MemberSwitch, ApartOrRefused) {
  {  // apart: both stay, the old one faces down
    Party p;
    p.var(game::save_var::kFieldPlayerBits) = 0x02;
    p.chg();
    EXPECT_EQ(p.app.plyIdx, 1);
    EXPECT_EQ(p.app.gchr_x[0], 120);
    EXPECT_EQ(p.app.gchr_x[1], 180);
    EXPECT_EQ(p.app.gchr_muki[0], 3);
  }
  {  // save variable 305 holds the switch
    Party p;
    p.var(305) = 1;
    p.chg();
    EXPECT_EQ(p.app.plyIdx, 0);
    EXPECT_EQ(p.app.gchr_x[0], 120);
  }
  {  // a controlled slot from a damaged save is one of the two
    Party p;
    p.app.plyIdx = 7;
    p.chg();
    EXPECT_EQ(p.app.plyIdx, 1);
    EXPECT_EQ(p.app.ply_sub_num, 0);
  }
}

TEST(MemberSwitch, ViewsAndCamera) {
  struct Case {
    const char* what;
    int views, v0, v1, want0, want1;
  };
  const Case cases[] = {
      {"one view follows the new member", 0, 0, 0, 1, 0},
      {"a view already on the new member: no change", 1, 0, 1, 0, 1},
      {"the view on the old member goes over", 1, 5, 0, 5, 1},
      {"no view on either: the first goes over", 1, 5, 6, 1, 6},
  };
  for (const Case& c : cases) {
    Party p;
    p.var(game::save_var::kSplitViews) = static_cast<int16_t>(c.views);
    p.var(game::save_var::kSplitViewCharacter) = static_cast<int16_t>(c.v0);
    p.var(game::save_var::kSplitViewCharacter + 1) = static_cast<int16_t>(c.v1);
    p.chg();
    EXPECT_EQ(p.var(game::save_var::kSplitViewCharacter), c.want0) << c.what;
    EXPECT_EQ(p.var(game::save_var::kSplitViewCharacter + 1), c.want1) << c.what;
  }
  // The camera starts over when a kept place lies outside the scroll area.
  Party p;
  p.var(1409) = 900;
  p.app.next_sroll_init = 0;
  p.chg();
  EXPECT_EQ(p.app.next_sroll_init, 3);
}

TEST(MemberSwitch, APartnerOnAnotherMapFirstEntersTheMapLoadPhaseThenGoesThroughAWarp) {
  constexpr int kThere = 5 * 4 + 1;
  {
    Party p;
    test::put_map_cells(p.g, kThere);
    p.var(game::save_var::kFieldPlayerBits) = 0x02;
    p.var(1425) = kThere;
    p.app.gchr_hp[0] = 9;
    p.app.gamPha = pha::kField;
    // The press: the map-load phase and nothing else.
    p.chg();
    EXPECT_EQ(p.app.gamPha, pha::kMapLoadWait);
    EXPECT_EQ(p.app.continue_flg, 2);
    EXPECT_EQ(p.var(game::save_var::kSceneEnd), 0) << "no warp yet";
    EXPECT_EQ(p.app.ply_chg_flg, 0);
    EXPECT_EQ(p.app.plyIdx, 0) << "nobody switched yet";
    EXPECT_EQ(p.var(game::save_var::kFieldPlayerState), 0);
    EXPECT_EQ(p.var(1412), 0) << "no record kept yet";
    // Called again from that phase: the leaving member's record is kept and
    // the warp to the partner's map is under way.
    p.chg();
    EXPECT_EQ(p.var(game::save_var::kSceneEnd), 6);
    EXPECT_EQ(p.app.worpMap, kThere);
    EXPECT_EQ(p.app.continue_flg, 2);
    EXPECT_EQ(p.app.ply_chg_flg, 1);
    EXPECT_EQ(p.app.plyIdx, 1);
    EXPECT_EQ(p.var(game::save_var::kFieldPlayerState), 1);
    EXPECT_EQ(p.var(1424), kHere);
    EXPECT_EQ(p.var(1408), 120);
    EXPECT_EQ(p.var(1410), 60);
    EXPECT_EQ(p.var(1412), 9);
  }
  {  // a partner kept on a map the resources lack: refused
    Party p;
    p.var(game::save_var::kFieldPlayerBits) = 0x02;
    p.var(1425) = 20 * 4;
    p.app.gamPha = pha::kField;
    p.chg();
    p.chg();
    EXPECT_EQ(p.app.continue_flg, 0);
    EXPECT_EQ(p.app.gamPha, pha::kField);
    EXPECT_EQ(p.app.plyIdx, 0);
    EXPECT_EQ(p.var(game::save_var::kSceneEnd), 0);
  }
}

// The map-load phase a switch across maps entered: with no load asked for
// it takes the switch on into the warp's map load; at the end of a load
// (the field's characters reset) it is only the way back to the field.
TEST(MemberSwitch, TheMapLoadPhaseTakesAWaitingSwitchOnToThePartnersMap) {
  constexpr int kThere = 5 * 4 + 1;
  for (const bool loaded : {false, true}) {
    Party p;
    test::put_map_cells(p.g, kThere);
    p.var(game::save_var::kFieldPlayerBits) = 0x02;
    p.var(1425) = kThere;
    p.app.gamPha = pha::kField;
    p.chg();
    ASSERT_EQ(p.app.gamPha, pha::kMapLoadWait);
    if (loaded) p.app.eveChrCnt = 0;
    p.app.init_flg = 1;  // past the first frame's set-up
    p.gs.back_draw_cnt = 0;
    game::paint_sub(p.gs, p.app);
    if (loaded) {
      EXPECT_EQ(p.app.gamPha, pha::kField) << "back to the field";
      EXPECT_EQ(p.app.plyIdx, 0);
      continue;
    }
    EXPECT_EQ(p.app.gamPha, pha::kMapLoad) << "the partner's map is being loaded";
    EXPECT_EQ(p.var(game::save_var::kMapNumber), 5);
    EXPECT_EQ(p.var(game::save_var::kPlaceNumber), 1);
    EXPECT_EQ(p.app.plyIdx, 1);
    EXPECT_EQ(p.app.continue_flg, 2) << "for the load to put him where he was left";
    EXPECT_EQ(p.var(1424), kHere) << "the member left is kept where he stood";
  }
}

// The player's creation on the map a switch has loaded, against a continue
// and a damaged record.
TEST(MemberSwitch, TheSwitchedMemberArrivesWhereHeWasLeft) {
  struct Case {
    const char* what;
    int continue_flg, kept_x, kept_y, kept_hp;
    int want_x, want_y, want_hp, want_facing;
  };
  const Case cases[] = {
      {"the switch: his kept place, facing down, his field HP", 2, 240, 120, 5, 240, 120, 5, 3},
      {"a kept place off the map: the script's place", 2, 9000, -60, 5, 60, 60, 5, 3},
      {"a kept HP below 1: none", 2, 240, 120, 0, 240, 120, 1, 3},
      {"a continue still takes the saved place", 1, 240, 120, 5, 420, 180, 1, 2},
  };
  for (const Case& c : cases) {
    Party p;
    p.var(game::save_var::kFieldPlayerBits) = 0x02;
    p.var(game::save_var::kFieldPlayerState) = 1;
    p.var(1424) = 2 * 4;  // the member left behind, elsewhere
    game::gctrl_gchr_init(p.gs, p.app);
    game::gchr_init(p.gs, p.app);
    ASSERT_EQ(p.app.plyIdx, 1);
    p.app.continue_flg = static_cast<int8_t>(c.continue_flg);
    // The switch's warp asks for its target, which is stale here.
    p.app.chr_make_pos_typ = static_cast<int16_t>(c.continue_flg == 2 ? 1 : 0);
    p.app.worpPosX = 300;
    p.app.worpPosY = 180;
    p.var(1409) = static_cast<int16_t>(c.kept_x);
    p.var(1411) = static_cast<int16_t>(c.kept_y);
    p.var(1413) = static_cast<int16_t>(c.kept_hp);
    p.var(294) = 420;  // the saved game's place
    p.var(295) = 180;
    p.var(1110) = 2;
    game::gchr_Chara(p.gs, p.app, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.app.gchr_x[1], c.want_x) << c.what;
    EXPECT_EQ(p.app.gchr_y[1], c.want_y) << c.what;
    EXPECT_EQ(p.app.gchr_object_x[1], c.want_x) << c.what;
    EXPECT_EQ(p.app.ply_fmov_x[1], c.want_x * 65536) << c.what;
    EXPECT_EQ(p.app.gchr_muki[1], c.want_facing) << c.what;
    EXPECT_EQ(p.app.gchr_hp[1], c.want_hp) << c.what;
    EXPECT_EQ(p.app.continue_flg, 0) << c.what;
    EXPECT_EQ(p.var(294), c.want_x) << c.what << ": a later continue finds him there";
    EXPECT_EQ(p.var(295), c.want_y) << c.what;
    EXPECT_EQ(p.var(1425), kHere) << c.what;
    EXPECT_EQ(p.var(1424), 2 * 4) << c.what << ": the member left behind keeps his place";
  }
}

TEST(MemberSwitch, APartyThatArrivesTogetherKeepsOnePlace) {
  for (const bool apart : {false, true}) {
    Party p;
    p.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(apart ? 0x02 : 0);
    p.var(1425) = 2 * 4;  // where the partner was before this map
    game::gctrl_play_make(p.gs, p.app, 0);
    EXPECT_EQ(p.var(1424), kHere) << apart;
    EXPECT_EQ(p.var(1425), apart ? 2 * 4 : kHere) << apart;
  }
}

TEST(MemberSwitch, StatusBitQuestions) {
  struct Case {
    int bits, flg;
    bool want;
  };
  const Case cases[] = {{0x4, 0, true},   {0x8, 0, true},   {0x2, 0, false},  {0x4, 1, true},
                        {0x8, 1, false},  {0x8, 2, true},   {0x2, 3, true},   {0x80, 4, true},
                        {0x7F, 4, false}, {0xFF, 5, false}, {0xFF, -1, false}};
  for (const Case& c : cases) {
    Party p;
    p.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    EXPECT_EQ(game::ply_status_chk(p.gs, p.app, c.flg), c.want) << c.bits << " " << c.flg;
  }
}

}  // namespace
