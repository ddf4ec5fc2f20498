// The field's member button: offered while two members lead the party on
// foot with the partner in reach, registered as the switch key beside the
// lift button, and the pad's sixth action (right shoulder) turned into the
// same key while it is up, unless the separate-button layout has it.
#include "input/member_button.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "input/pad.h"
#include "input/pad_rig.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace {

namespace pha = game::pha;

using pad_test::PadRig;

constexpr int64_t kSwitchKey = 0x8000000;
constexpr int kSwitchAction = 5;  // system record byte 102 + 6 holds its pad button

struct Field : PadRig {
  Field() {
    auto& a = app();
    a.gamPha = pha::kField;
    a.plyIdx = 0;
    a.scr_hensu[game::save_var::kPartyOrder] = 0;
    a.scr_hensu[game::save_var::kPartyOrder + 1] = 1;
    a.scr_hensu[1424] = a.scr_hensu[1425] = 14 * 4;
    a.eveChrCnt = 2;
    for (size_t s : {size_t{0}, size_t{1}}) {
      a.gchr_flg[s] = 0x1;
      a.gchr_char_type[s] = 0;
    }
    a.gchr_image_num[0] = 1;
    a.gchr_image_num[1] = 3;
  }
  bool registered() const { return host.gs->sys_button_key[game::kMemberSwitchKeyNumber][0] != -1; }
  int64_t pad_mask() {
    const int b = app().sys_save[static_cast<size_t>(102 + kSwitchAction)];
    gs().icade_button_selected[static_cast<size_t>(b)] = true;
    return game::icade_joy_data_get(gs(), b);
  }
};

TEST(MemberButton, StandsBesideTheLiftButtonAsTheSwitchKeyAndTheRightShoulder) {
  Field f;
  game::field_member_btn_draw(f.gs(), f.app(), 100);
  ASSERT_TRUE(f.registered());
  const auto& r = f.gs().sys_button_key[game::kMemberSwitchKeyNumber];
  EXPECT_EQ(r[0], f.gs().disp_size_ofs + 561) << "left of the lift button at 660";
  EXPECT_EQ(r[1], 500);
  EXPECT_EQ(r[2], 85);
  EXPECT_EQ(r[3], 85);
  EXPECT_EQ(f.pad_mask(), kSwitchKey);

  // With separate buttons that shoulder is the separate button's.
  Field l;
  l.app().sys_save[game::sys_byte::kSeparateButtons] = 1;
  game::field_member_btn_draw(l.gs(), l.app(), 100);
  EXPECT_TRUE(l.registered());
  EXPECT_NE(l.pad_mask(), kSwitchKey);
}

TEST(MemberButton, NotOfferedWithoutTwoMembersOnFootAndAPartnerInReach) {
  const struct {
    const char* what;
    void (*set)(game::GameLib&);
  } cases[] = {
      {"the leader alone", [](game::GameLib& a) { a.scr_hensu[game::save_var::kPartyOrder + 1] = -1; }},
      {"party slot 1 holds another character", [](game::GameLib& a) { a.scr_hensu[270] = 2; }},
      {"aboard the ship", [](game::GameLib& a) { a.scr_flg[37] = 1; }},
      {"a menu is open", [](game::GameLib& a) { a.mnuFlg = 32; }},
      {"a script holds the members together", [](game::GameLib& a) { a.scr_flg[1402] = 1; }},
      {"no switching", [](game::GameLib& a) { a.scr_hensu[1394] = 0x40; }},
      {"a map that shows no partner", [](game::GameLib& a) { a.gchr_image_num[1] = 93; }},
      {"off the field", [](game::GameLib& a) { a.gamPha = pha::kBattle; }},
  };
  for (const auto& c : cases) {
    Field f;
    c.set(f.app());
    game::field_member_btn_draw(f.gs(), f.app(), 100);
    EXPECT_FALSE(f.registered()) << c.what;
    EXPECT_EQ(f.pad_mask(), 0) << c.what;
  }
  Field f;  // a partner left on another map is in reach
  f.app().gchr_image_num[1] = 93;
  f.app().scr_hensu[1425] = 24 * 4;
  game::field_member_btn_draw(f.gs(), f.app(), 100);
  EXPECT_TRUE(f.registered());
}

}  // namespace
