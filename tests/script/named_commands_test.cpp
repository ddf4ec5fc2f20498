// The named commands of message text, fired through the text renderer's
// measuring pass: the inn's rest once a page, members leaving and joining
// with the grid making room, levels, the clear-data copy, skills, formations
// and equipment, points written to their record, destination marks, the
// mission reward and its refusal, the kept party, the field-character
// switches, and numbers that name nothing.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "script/text_render.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/point_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/headless_game.h"

namespace {

using game::GameLib;
namespace save_flag = game::save_flag;
namespace save_var = game::save_var;

struct Commands : test::HeadlessGame {
  Commands() { party({0, 1, 2}); }
  // Party slots from 0 on; the rest empty.
  void party(std::initializer_list<int> members) {
    int s = 0;
    for (int c : members) var(save_var::kPartyOrder + s++) = static_cast<int16_t>(c);
    for (; s < save_var::kPartyOrderCount; ++s) var(save_var::kPartyOrder + s) = -1;
  }
  void fire(std::string_view text) {
    game::_code_drawString(gs(), app(), text, 0, 0, 0, 0, 0, game::kPassMeasure);
  }
  // What a new page clears of the commands' once-a-page marks.
  void new_page() { app().scr_yad_flg = app().mes_clear_save_flg = app().scr_tp_add_flg = 0; }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int8_t& flag(int n) { return app().scr_flg[static_cast<size_t>(n)]; }
  int32_t hp(int c) { return game::hensu32_get(app(), save_var::hp(c)); }
  void set_hp(int c, int32_t v) { game::hensu32_set(app(), save_var::hp(c), v); }
  int slot(int s) { return var(save_var::kPartyOrder + s); }
  int place(int c) { return var(save_var::kGridPlace + c); }
};

// ------------------------------------------------------------------ rest

TEST(NamedCommands, TheInnRestsThePartyOnceAPage) {
  Commands g;
  for (int c = 0; c < 8; ++c) {
    game::hensu32_set(g.app(), save_var::hp_max_base(c), 300);
    g.var(save_var::kMpMaxBase + c) = 40;
    g.var(save_var::kMpItemBonus + c) = 5;
    g.set_hp(c, 10);
    g.var(save_var::kKeptStatus + c) = 0x4000;
  }
  g.fire("%c(YAD=0)");
  for (int c : {0, 1, 2}) {
    EXPECT_EQ(g.hp(c), game::chr_para_get(g.app(), c, 8)) << c;
    EXPECT_GT(g.hp(c), 10) << c;
    EXPECT_EQ(g.var(save_var::kMp + c), 45) << c;
    EXPECT_EQ(g.var(save_var::kKeptStatus + c), 0) << c;
  }
  EXPECT_EQ(g.hp(5), 10) << "not in the party";

  // The window measures the page again: no second rest on the same page.
  g.set_hp(0, 10);
  g.fire("%c(YAD=0)");
  EXPECT_EQ(g.hp(0), 10);

  // A list rests only the named members that are in the party.
  g.new_page();
  g.fire("%c(YAD=0,2,5)");
  EXPECT_EQ(g.hp(0), 10);
  EXPECT_EQ(g.hp(2), game::chr_para_get(g.app(), 2, 8));
  EXPECT_EQ(g.hp(5), 10);
}

// ---------------------------------------------------------- party changes

TEST(NamedCommands, AMemberLeavingMovesTheOthersUp) {
  Commands g;
  g.party({0, 3, 1, 2, 4, 5});
  g.fire("%c(COF=3)");
  const std::array<int, 6> want{0, 1, 2, 4, 5, -1};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(g.slot(s), want[static_cast<size_t>(s)]) << s;

  // Nobody left standing: the first member gets up on 1 HP.
  Commands k;
  k.party({0, 1});
  k.set_hp(0, 0);
  k.set_hp(1, 50);
  k.fire("%c(COF=1)");
  EXPECT_EQ(k.slot(0), 0);
  EXPECT_EQ(k.slot(1), -1);
  EXPECT_EQ(k.hp(0), 1);

  // Someone not in the party, or no character at all: nothing changes.
  Commands n;
  n.fire("%c(COF=6)%c(COF=-1)%c(COF=40)");
  EXPECT_EQ(n.slot(0), 0);
  EXPECT_EQ(n.slot(2), 2);
}

TEST(NamedCommands, AJoiningMemberTakesTheRearPlaceAfterTheGridMakesRoom) {
  Commands g;
  g.party({0, 1, 2, 3});
  // 8 and 5 taken, 2 free: the occupant of 8 moves to 5 and that of 5 to 2.
  g.var(save_var::kGridPlace + 0) = 8;
  g.var(save_var::kGridPlace + 1) = 5;
  g.var(save_var::kGridPlace + 2) = 4;
  g.var(save_var::kGridPlace + 3) = 1;
  g.var(save_var::kFormation) = 99;
  g.fire("%c(CON=4)");
  EXPECT_EQ(g.slot(4), 4);
  EXPECT_EQ(g.place(0), 5);
  EXPECT_EQ(g.place(1), 2);
  EXPECT_EQ(g.place(2), 4);
  EXPECT_EQ(g.place(4), 8);
  // Five members on 5, 2, 4, 1, 8: formation 4 is {2, 3, 4, 5, 8}, 13 is
  // {1, 3, 4, 5, 8}; none holds all five, so the formation becomes 0.
  EXPECT_EQ(g.var(save_var::kFormation), 0);

  // A member already there, or a party of six, takes nobody.
  g.fire("%c(CON=4)");
  EXPECT_EQ(g.slot(5), -1);
  Commands full;
  full.party({0, 1, 2, 3, 4, 5});
  full.fire("%c(CON=6)");
  for (int s = 0; s < 6; ++s) EXPECT_NE(full.slot(s), 6);
}

TEST(NamedCommands, AJoiningMemberSettlesTheFormationHisPlacesMake) {
  Commands g;
  g.party({0, 1, 2, 3});
  // Four on 1, 3, 4 and 5 leave 8 free, so nobody slides; with the newcomer
  // on 8 they stand as formation 13, {1, 3, 4, 5, 8}.
  for (int c = 0; c < 4; ++c)
    g.var(save_var::kGridPlace + c) = static_cast<int16_t>(std::array{1, 3, 4, 5}[c]);
  g.fire("%c(CON=6)");
  EXPECT_EQ(g.place(6), 8);
  EXPECT_EQ(g.var(save_var::kFormation), 13);
}

TEST(NamedCommands, TheKeptPartyComesBackWithItsPlacesAndFormation) {
  Commands g;
  g.party({2, 0});
  g.var(save_var::kGridPlace + 2) = 7;
  g.var(save_var::kGridPlace + 0) = 3;
  g.var(save_var::kFormation) = 5;
  g.fire("%c(PSAV=0)");
  g.party({1});
  g.var(save_var::kGridPlace + 2) = 0;
  g.var(save_var::kFormation) = 0;
  g.fire("%c(PSAV=1)");
  EXPECT_EQ(g.slot(0), 2);
  EXPECT_EQ(g.slot(1), 0);
  EXPECT_EQ(g.slot(2), -1);
  EXPECT_EQ(g.place(2), 7);
  EXPECT_EQ(g.var(save_var::kFormation), 5);

  // A kept number naming no character leaves its slot empty.
  g.flag(save_flag::kStoredParty + 1) = 77;
  g.fire("%c(PSAV=1)");
  EXPECT_EQ(g.slot(1), -1);
}

// ----------------------------------------------------------------- levels

TEST(NamedCommands, LevelsFollowThePartyOrAnotherCharacterOrAGivenLevel) {
  struct Case {
    const char* name;
    const char* text;
    int before, want;
  };
  // Character 1 in the party with 0 (level 20) and 2 (level 3); character 5
  // out of it at level 40.
  const Case cases[] = {
      {"two above the party's best", "%c(LSET=1,0,2)", 15, 22},
      {"already above the best", "%c(LSET=1,0,2)", 21, 21},
      {"never past the highest level", "%c(LSET=1,0,990)", 15, 998},
      {"another character's level", "%c(LSET=1,1,5)", 15, 40},
      {"a lower character's level is not taken", "%c(LSET=1,1,2)", 15, 15},
      {"a given level", "%c(LSET=1,2,31)", 15, 30},
      {"a given level below the present one", "%c(LSET=1,2,10)", 15, 15},
      {"a character outside the eight", "%c(LSET=9,0,2)", 15, 15},
  };
  for (const auto& c : cases) {
    Commands g;
    g.var(save_var::kLevel + 0) = 20;
    g.var(save_var::kLevel + 2) = 3;
    g.var(save_var::kLevel + 5) = 40;
    g.var(save_var::kLevel + 1) = static_cast<int16_t>(c.before);
    g.fire(c.text);
    EXPECT_EQ(g.var(save_var::kLevel + 1), c.want) << c.name;
    g.fire(c.text);
    EXPECT_EQ(g.var(save_var::kLevel + 1), c.want) << c.name << ", a second pass";
  }
}

// ------------------------------------------------------- the clear data

TEST(NamedCommands, TheClearDataCopyIsRestedAndPutBackOnceAPage) {
  Commands g;
  for (int c = 0; c < 5; ++c) {
    game::hensu32_set(g.app(), save_var::hp_max_base(c), 200);
    game::hensu32_set(g.app(), save_var::hp_item_bonus(c), 30);
    game::hensu32_set(g.app(), save_var::hp_percent_bonus(c), 70000);
    g.set_hp(c, 1);
    g.var(save_var::kMpMaxBase + c) = 20;
  }
  g.var(3) = 12;
  g.flag(save_flag::kEventLock) = 1;
  g.var(500) = 1234;
  g.fire("%c(CLRSAV=0)");
  const GameLib& a = g.app();
  std::span<const int16_t> mem(a.mem_hensu.data(), a.mem_hensu.size());
  EXPECT_EQ(game::sint_get(g.app(), mem, save_var::hp(4)), 70230);
  EXPECT_EQ(mem[save_var::kMp + 4], 20);
  EXPECT_EQ(mem[3], 0);
  EXPECT_EQ(a.mem_flg[save_flag::kEventLock], 0);
  EXPECT_EQ(mem[10], 200);
  EXPECT_EQ(mem[save_var::kPlayerX], 10440);
  EXPECT_EQ(mem[save_var::kPlayerY], 6300);
  EXPECT_EQ(mem[save_var::kClearMark], 1);
  EXPECT_EQ(mem[500], 1234);
  // The game itself is untouched.
  EXPECT_EQ(g.hp(4), 1);
  EXPECT_EQ(g.var(3), 12);

  g.var(500) = 99;
  g.fire("%c(CLRSAV=0)");
  EXPECT_EQ(g.app().mem_hensu[500], 1234) << "copied once a page";
}

// ------------------------------------------- skills, formations, equipment

TEST(NamedCommands, SkillsFormationsAndWarpMarksAreLearnedBitByBit) {
  Commands g;
  std::span<const int16_t> v(g.app().scr_hensu.data(), g.app().scr_hensu.size());
  g.fire("%c(SKLSET=2,17)%c(JIN_GET=3)%c(MBIT=20)");
  EXPECT_EQ(game::sint_bit_get(g.app(), v, save_var::learned_skills(2), 15, 18), 1);
  EXPECT_EQ(game::sint_bit_get(g.app(), v, save_var::learned_skills(2), 15, 17), 0);
  EXPECT_EQ(game::sint_bit_get(g.app(), v, save_var::kFormationsOpen, 2, 4), 1);
  EXPECT_EQ(game::sint_bit_get(g.app(), v, save_var::kWarpVisited, 3, 20), 1);

  // Characters and skills outside the arrays write nothing anywhere.
  const auto before = g.app().scr_hensu;
  g.fire("%c(SKLSET=8,1)%c(SKLSET=-1,1)%c(SKLSET=0,240)%c(JIN_GET=-1)%c(MBIT=0)");
  EXPECT_EQ(g.app().scr_hensu, before);
}

TEST(NamedCommands, EquipmentIsPutOnAndTakenOffBySlotCode) {
  Commands g;
  g.var(save_var::kWeapon + 1) = -1;
  g.app().item_chk_cnt = 1;
  game::item_chk(g.gs(), g.app(), 93, 1);
  g.fire("%c(EQU_SET=1,1,3)");  // weapon 3: item 90 + 3
  EXPECT_EQ(g.var(save_var::kWeapon + 1), 93);
  g.fire("%c(EQU_SET=1,1,9999)");
  EXPECT_EQ(g.var(save_var::kWeapon + 1), -1);
  EXPECT_EQ(game::get_have_item_num(g.app(), 93, 1), 1) << "back in the bag";

  const auto before = g.app().scr_hensu;
  g.fire("%c(EQU_SET=1,4,3)%c(EQU_SET=8,1,3)%c(EQU_SET=1,1,500)%c(EQU_SET=1,1,-2)");
  EXPECT_EQ(g.app().scr_hensu, before);
}

// ------------------------------------------------- points and destinations

TEST(NamedCommands, PointsAreAddedOnceAPageWithinTheCapAndWrittenToTheirRecord) {
  Commands g;
  game::kakin_dat_set(g.gs(), g.app(), 99'000, false);
  g.fire("%c(KP_ADD=500)");
  g.fire("%c(KP_ADD=500)");
  EXPECT_EQ(game::kakin_dat_get(g.app()), 99'500);
  game::kakin_dat_init(g.app());
  game::kakin_dat_read(g.gs(), g.app());
  EXPECT_EQ(game::kakin_dat_get(g.app()), 99'500) << "read back from the point record";

  g.new_page();
  g.fire("%c(KP_ADD=5000)");
  EXPECT_EQ(game::kakin_dat_get(g.app()), 99'999);
  g.new_page();
  g.fire("%c(KP_ADD=-200000)");
  EXPECT_EQ(game::kakin_dat_get(g.app()), 0);
}

TEST(NamedCommands, DestinationMarksAreSetAndClearedAcrossTheirThreeWords) {
  Commands g;
  g.fire("%c(DEST_SET=3,20,47,48,-1)");
  EXPECT_EQ(static_cast<uint16_t>(g.var(258)), 0x0008);
  EXPECT_EQ(static_cast<uint16_t>(g.var(1083)), 0x0010);
  EXPECT_EQ(static_cast<uint16_t>(g.var(1084)), 0x8000);
  g.fire("%c(DEST_CLR=20,3)");
  EXPECT_EQ(g.var(258), 0);
  EXPECT_EQ(g.var(1083), 0);
  EXPECT_EQ(static_cast<uint16_t>(g.var(1084)), 0x8000);
}

// ------------------------------------------------------------- missions

TEST(NamedCommands, AMissionEndsWithItsMedalsOrIsRefusedPastTheCap) {
  struct Case {
    const char* name;
    int mission, medals;
    bool doubler;
    int want_medals, want_result, want_state, want_active;
  };
  const Case cases[] = {
      {"mission 0 pays 2", 0, 100, false, 102, 0, 3, -1},
      {"the medal item doubles it", 0, 100, true, 104, 0, 3, -1},
      {"10 more would pass 9999", 1, 9990, false, 9990, 99, 1, 1},
      {"exactly 9999 is paid", 1, 9989, false, 9999, 0, 3, -1},
  };
  for (const auto& c : cases) {
    Commands g;
    g.var(save_var::kMission) = static_cast<int16_t>(c.mission);
    g.var(save_var::kMissionDefeats) = 99;
    g.flag(save_flag::kMissionState + c.mission) = 1;
    g.var(save_var::kMedals) = static_cast<int16_t>(c.medals);
    if (c.doubler) {
      g.app().item_chk_cnt = 1;
      game::item_chk(g.gs(), g.app(), 429, 1);
    }
    g.fire("%c(M_END=0)");
    EXPECT_EQ(g.var(save_var::kMedals), c.want_medals) << c.name;
    EXPECT_EQ(g.var(save_var::kMissionRewardResult), c.want_result) << c.name;
    EXPECT_EQ(g.flag(save_flag::kMissionState + c.mission), c.want_state) << c.name;
    EXPECT_EQ(g.var(save_var::kMission), c.want_active == -1 ? -1 : c.mission) << c.name;
    EXPECT_EQ(g.var(save_var::kMissionClears + c.mission), c.want_state == 3 ? 1 : 0) << c.name;
  }
}

TEST(NamedCommands, GivingUpAndTheGuildRank) {
  // Given up: done before means it stays done, else it was never taken.
  for (int cleared : {0, 2}) {
    Commands g;
    g.var(save_var::kMission) = 4;
    g.var(save_var::kMissionClears + 4) = static_cast<int16_t>(cleared);
    g.flag(save_flag::kMissionState + 4) = 1;
    g.fire("%c(M_END=1)");
    EXPECT_EQ(g.flag(save_flag::kMissionState + 4), cleared ? 3 : 0);
    EXPECT_EQ(g.var(save_var::kMission), -1);
    EXPECT_EQ(g.var(save_var::kMedals), 0);
  }
  // The sixth mission done lifts rank C to B; with none active nothing moves.
  Commands g;
  for (int m = 0; m < 5; ++m) g.flag(save_flag::kMissionState + m) = 2;
  g.var(save_var::kMission) = 5;
  g.fire("%c(M_END=0)");
  EXPECT_EQ(g.var(save_var::kMissionRank), 1);
  g.var(save_var::kMedals) = 0;
  g.fire("%c(M_END=0)");
  EXPECT_EQ(g.var(save_var::kMedals), 0);
}

// ------------------------------------------------- field and window switches

TEST(NamedCommands, FieldCharacterAndWindowSwitches) {
  Commands g;
  GameLib& a = g.app();
  a.plyIdx = 0;
  a.gchr_ptn_cnt[4] = 3;
  a.mov_yuka_chk_chr.fill(200);
  g.fire("%c(FUKI=7,2,1)%c(PTRST=9,4)%c(ICH=9,21)%c(MYCS=9)%c(MSG_F_POS=120)%c(YDPLT=1)%c(WIN_PUT=1)");
  g.fire("%c(TBOX=7,120)%c(TBOX=8,300)%c(TBOX=6,-5)");
  EXPECT_EQ(a.gchr_think_cnt[7], 120) << "a timed box's count";
  EXPECT_EQ(a.gchr_think_cnt[8], 127) << "as much as the counter holds";
  EXPECT_EQ(a.gchr_think_cnt[6], 0);
  EXPECT_EQ(a.gchr_fuk[7], 2);
  EXPECT_EQ(a.gchr_fuk_mode[7], 1);
  EXPECT_EQ(a.gchr_fuk_move_cnt[7], 12);
  EXPECT_EQ(a.gchr_ptn_cnt[9], 3);
  EXPECT_EQ(a.gchr_image_num[9], 21);
  EXPECT_EQ(a.mov_yuka_chk_chr[0], 9);
  EXPECT_EQ(a.scr_msg_fuki_pos_x, 120);
  EXPECT_EQ(a.scr_msg_fuki_cancel_flg, 0);
  EXPECT_EQ(a.yad_plate_flg, 1);
  EXPECT_EQ(a.scr_msg_win_put_flg, 1);

  g.fire("%c(MYCC=9)%c(MSG_F_POS=241)%c(ESCNUM=6)%c(ENC_LOK=1)%c(TRE_LOK=1)");
  EXPECT_EQ(a.mov_yuka_chk_chr[0], 200);
  EXPECT_EQ(a.scr_msg_fuki_cancel_flg, 1);
  EXPECT_EQ(g.var(save_var::kMapChangeValue), 6);
  EXPECT_EQ(g.var(save_var::kMessageLock), 1);
  EXPECT_EQ(g.var(save_var::kMessageLock + 1), 1);

  // Slots outside the field characters and unknown names change nothing.
  const auto fuk = a.gchr_fuk;
  const auto img = a.gchr_image_num;
  const auto cnt = a.gchr_think_cnt;
  g.fire("%c(FUKI=115,2,1)%c(ICH=-1,3)%c(PTRST=0,400)%c(NOPE=1)%c(MYCS=500)%c(TBOX=115,9)");
  EXPECT_EQ(a.gchr_fuk, fuk);
  EXPECT_EQ(a.gchr_image_num, img);
  EXPECT_EQ(a.gchr_think_cnt, cnt);
  EXPECT_EQ(a.mov_yuka_chk_chr[0], 200);
}

TEST(NamedCommands, TheViewLockHoldsTheCameraWhereItIs) {
  Commands g;
  GameLib& a = g.app();
  a.scr_x = 600;
  a.scr_y = 240;
  g.fire("%c(VLOCK=1)");
  EXPECT_EQ(g.flag(save_flag::kViewScroll), 1);
  EXPECT_EQ(a.view_x, 600);
  EXPECT_EQ(a.view_object_y, 240);
  g.fire("%c(VLOCK=0)");
  EXPECT_EQ(g.flag(save_flag::kViewScroll), 0);
}

}  // namespace
