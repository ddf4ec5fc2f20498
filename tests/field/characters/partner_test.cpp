// The second field member on the map: which slot shows him, how he walks
// in the controlled member's place while the two are together, who leads
// onto a map that makes no figure for him, and where a split partner
// stands when a map is made.
#include "field/characters/partner.h"

#include <gtest/gtest.h>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "field/characters/characters.h"
#include "field/map/floors.h"
#include "state/save_map.h"
#include "support/text_map.h"

namespace {

using game::GameLib;
using game::gameSystem;

constexpr int kHere = 14 * 4;  // the text map's map code
// A map code is the map number times 4 plus the place number, so this is map 2, place 0 (code 8),
// against 56 for the map the fixture opens.
constexpr int kElsewhere = 2 * 4;
constexpr int kLeaderFigure = 1, kStellaFigure = 3, kShip = 93;

// Starts each case with both members standing on the open map under their own figures and with
// their kept map codes equal to it. The partner differs from the leader in x, y and facing, so a
// copied position or facing shows up in the checks.
struct Field {
  Field() : gs(g.gs()), app(g.app()) {
    test::open_map(g, test::TextMap{{"..........", "..........", "..........", ".........."}});
    test::place_char(g, 0, 120, 60);
    test::place_char(g, 1, 300, 120);
    app.gchr_image_num[0] = kLeaderFigure;
    app.gchr_image_num[1] = kStellaFigure;
    app.gchr_muki[0] = app.gchr_move_muki[0] = 2;
    var(game::save_var::kPartyOrder) = 0;
    var(game::save_var::kPartyOrder + 1) = 1;
    var(1424) = var(1425) = kHere;
  }
  int16_t& var(int n) { return app.scr_hensu[static_cast<size_t>(n)]; }

  // Must stay declared before the two references: members are initialised in declaration order,
  // and both references are taken from this object.
  test::HeadlessGame g;
  gameSystem& gs;
  GameLib& app;
};

TEST(Partner, TheOtherLeaderSlotShowsHimOnlyAsAMembersFigure) {
  struct Case {
    const char* what;
    int controlled, image, kind, flg;
    int want;
  };
  // The wanted value is the slot that shows the partner, or -1. The figure has to belong to the
  // member of that very slot, be of kind 0 and have flag bit 0x1 set.
  const Case cases[] = {
      {"member 1's figure beside member 0", 0, kStellaFigure, 0, 0x1, 1},
      {"member 0's figure beside member 1", 1, kLeaderFigure, 0, 0x1, 0},
      {"the world map's ship", 0, kShip, 0, 0x1, -1},
      {"a warp marker, removed at once", 0, 0, 2, 0x11, -1},
      {"a townsperson in that slot", 0, 12, 0, 0x1, -1},
      {"a member's figure of another kind", 0, kStellaFigure, 2, 0x1, -1},
      {"an empty slot", 0, kStellaFigure, 0, 0, -1},
  };
  for (const Case& c : cases) {
    Field f;
    f.app.plyIdx = c.controlled;
    // The slot that is not controlled: 0 gives 1, and 1 gives 0.
    const size_t q = static_cast<size_t>(1 - c.controlled);
    f.app.gchr_image_num[q] = static_cast<int8_t>(c.image);
    f.app.gchr_char_type[q] = static_cast<int8_t>(c.kind);
    f.app.gchr_flg[q] = c.flg;
    EXPECT_EQ(game::partner_on_field(f.app), c.want) << c.what;
    EXPECT_EQ(game::partner_reachable(f.app), c.want >= 0) << c.what << ": kept in one place";
    // With the kept map code still equal to the open map, he is reachable only through his figure.
    // Once the code names another map he is reachable whatever the slot shows, even in the -1
    // cases.
    f.var(1424 + static_cast<int>(q)) = kElsewhere;
    EXPECT_TRUE(game::partner_reachable(f.app)) << c.what << ": kept on another map";
  }
}

TEST(Partner, TogetherHeWalksInTheLeadersPlaceUnseenApartOrHeldHeStaysInSight) {
  struct Case {
    const char* what;
    int bits, act, act_num;
    bool carried;
  };
  // The thrown case has no status bit set, so only the action tells it from plain walking
  // together; the jump shows that an action in itself does not part the two.
  const Case cases[] = {
      {"together", 0, -1, -1, true},
      {"apart", game::ply_state::kApart, -1, -1, false},
      {"held on the leader's head", game::ply_state::kHoldsPartner, 2, 1, false},
      {"thrown: in flight on his own", 0, 7, 1, false},
      {"the leader jumps: he comes along", 0, 10, 0, true},
  };
  for (const Case& c : cases) {
    Field f;
    f.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    f.app.ply_act_flg = c.act;
    f.app.ply_act_num = c.act_num;
    f.app.gchr_height[0] = {2, 2, 3, 3};
    // 16.16 fixed point, so 120 is stored as 7864320. It has to be copied along with the
    // whole-number position.
    f.app.ply_fmov_x[0] = 120 * 65536;
    // Set beforehand so that the cases where he is not carried prove the call clears the flag,
    // rather than merely not setting it.
    f.app.gchr_flg[1] |= game::gchr::kHidden;  // as a frame of walking together left him
    game::partner_walks_along(f.gs, f.app);
    EXPECT_EQ(f.app.gchr_x[1], c.carried ? 120 : 300) << c.what;
    EXPECT_EQ(f.app.gchr_object_y[1], c.carried ? 60 : 120) << c.what;
    EXPECT_EQ(f.app.ply_fmov_x[1] == 120 * 65536, c.carried) << c.what;
    EXPECT_EQ(f.app.gchr_muki[1] == 2, c.carried) << c.what;
    EXPECT_EQ(f.app.gchr_height[1][2] == 3, c.carried) << c.what;
    EXPECT_EQ((f.app.gchr_flg[1] & game::gchr::kHidden) != 0, c.carried) << c.what;
  }
  Field f;  // the ship in the partner's slot is never carried
  f.app.gchr_image_num[1] = kShip;
  game::partner_walks_along(f.gs, f.app);
  EXPECT_EQ(f.app.gchr_x[1], 300);
  EXPECT_EQ(f.app.gchr_flg[1] & game::gchr::kHidden, 0);
}

TEST(Partner, MemberOneLeadsOnlyOntoAMapThatMakesHisFigure) {
  struct Case {
    const char* what;
    int controlled, bits, continue_flg;
    bool figure1;
    int want_controlled, want_bits, want_continue;
  };
  const Case cases[] = {
      {"member 1 onto a map with his figure", 1, game::ply_state::kApart, 2, true, 1, game::ply_state::kApart,
       2},
      {"member 1 onto a map without it: together under member 0", 1, game::ply_state::kApart | 0x80, 0, false,
       0, 0, 0},
      {"a switch to him there arrives as member 0's", 1, game::ply_state::kApart, 2, false, 0, 0, 0},
      {"member 0 anywhere", 0, game::ply_state::kApart, 0, false, 0, game::ply_state::kApart, 0},
  };
  for (const Case& c : cases) {
    Field f;
    // The saved controlled member and the live index start out equal and have to change together
    // when the lead falls back to member 0.
    f.var(game::save_var::kFieldPlayerState) = static_cast<int16_t>(c.controlled);
    f.app.plyIdx = c.controlled;
    f.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    // The value 2 marks a switch under way, which places the member where he was left. When member
    // 0 takes over it must drop to 0, while member 1 arriving with his figure keeps it.
    f.app.continue_flg = static_cast<int8_t>(c.continue_flg);
    game::partner_arrival_chk(f.gs, f.app, c.figure1);
    EXPECT_EQ(f.var(game::save_var::kFieldPlayerState), c.want_controlled) << c.what;
    EXPECT_EQ(f.app.plyIdx, c.want_controlled) << c.what;
    EXPECT_EQ(f.var(game::save_var::kFieldPlayerBits), c.want_bits) << c.what;
    EXPECT_EQ(f.app.continue_flg, c.want_continue) << c.what;
  }
}

TEST(Partner, AMapsFirstCreationPutsASplitPartnerAtHisKeptPlaceOrTakesHimOff) {
  struct Case {
    const char* what;
    int bits, kept_place;
    bool fresh;
    int want_x, want_facing;
    bool removed;
  };
  const Case cases[] = {
      {"split, kept here: at his kept place, facing down", game::ply_state::kApart, kHere, true, 240, 3,
       false},
      {"split, kept on another map: not on this one", game::ply_state::kApart, kElsewhere, true, 300, 0,
       true},
      {"a later creation leaves him where he stands", game::ply_state::kApart, kHere, false, 300, 0, false},
      {"together: in the leader's place", 0, kHere, true, 120, 2, false},
  };
  for (const Case& c : cases) {
    Field f;
    f.var(game::save_var::kFieldPlayerBits) = static_cast<int16_t>(c.bits);
    f.var(1425) = static_cast<int16_t>(c.kept_place);
    // Kept x lies at 1408 plus the slot and kept y at 1410 plus the slot, so slot 1 uses 1409 and
    // 1411.
    f.var(1409) = 240;
    f.var(1411) = 180;
    f.app.gchr_hp[1] = 0;  // a figure made by the map has none
    // Any value but 1 would do here, so that the later check proves the call wrote the partner's
    // slot.
    f.app.ply_sub_num = 114;
    game::partner_made(f.gs, f.app, c.fresh);
    EXPECT_EQ(f.app.gchr_x[1], c.want_x) << c.what;
    EXPECT_EQ(f.app.gchr_muki[1], c.want_facing) << c.what;
    EXPECT_EQ((f.app.gchr_flg[1] & game::gchr::kRemoved) != 0, c.removed) << c.what;
    // The checks below also hold for a later creation: it leaves his place and facing alone, yet
    // still sets the slot, the field HP and the flag bits.
    if (c.removed) continue;
    EXPECT_EQ(f.app.ply_sub_num, 1) << c.what << ": the partner's slot";
    EXPECT_EQ(f.app.gchr_hp[1], 1) << c.what << ": field HP 1, as the player has";
    EXPECT_EQ(f.app.gchr_flg[1] & 0x6000, 0x6000) << c.what << ": the player's flag bits";
  }
}

}  // namespace
