// Facility requests over small message texts: the request list after "\G",
// the code behind it, the start and step of each kind, the battle's wait
// conditions, and lists whose numbers lead nowhere.
#include "script/facilities.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/sound.h"
#include "graphics/transitions.h"
#include "host/phase.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "script/facility_step.h"
#include "script/message_rig.h"
#include "script/messages.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace {

using test::Bytes;
using test::ScriptRig;
namespace sv = game::save_var;
namespace pha = game::pha;

// The message rig with the facility screens' own step at hand.
struct FacilityRig : test::MessageRig {
  FacilityRig() { app().msgFlg = 0; }
  // One step of the requested facility. The state goes from 2, requested, to 3 while it runs and
  // to 1 when it is over, and the message's own step then clears it to 0. The result is 1 in these
  // tests, except for the return request, which gives 0.
  int ctrl() { return game::msg_game_ctrl(gs(), app()); }
};

TEST(FacilityRequests, TheListSetsKindParameterAndField) {
  struct Case {
    const char* name;
    const char* text;
    int kind, param, field;
  };
  // Several lists in brackets add up to one request, so the second can set the parameter and field
  // for the kind named in the first. A key whose number is cut off leaves its value at 0.
  const Case cases[] = {
      {"shop list 3", "\\G(G=1,P=3)\\K", 1, 3, 0},
      {"a battle on field 2", "\\G(G=0,P=12,F=2)\\E", 0, 12, 2},
      {"two lists", "\\G(G=2)(P=7,F=4)\\E", 2, 7, 4},
      {"unknown and lower-case keys change nothing", "\\G(g=5,Q=9,G=3)\\E", 3, 0, 0},
      {"a list cut by the end of the line", "\\G(G=4,P=", 4, 0, 0},
  };
  for (const auto& c : cases) {
    FacilityRig r;
    r.start(Bytes().text(c.text).text("\\E"));
    r.step();
    // The message waits on 5 until the facility is over.
    EXPECT_EQ(r.app().scr_msg_wait, 5) << c.name;
    EXPECT_EQ(r.var(sv::kFacilityState), 2) << c.name;
    EXPECT_EQ(r.var(sv::kFacilityKind), c.kind) << c.name;
    EXPECT_EQ(r.var(sv::kFacilityParam), c.param) << c.name;
    EXPECT_EQ(r.app().scr_btl_field, c.field) << c.name;
    EXPECT_EQ(r.app().name_win_cod, 99) << c.name;
  }
}

TEST(FacilityRequests, AShopRequestResumesTheMessageAfterThePageBreak) {
  FacilityRig r;
  r.start(Bytes().text("\\G(G=1,P=3)\\Kafter").text("\\E"));
  r.step();
  ASSERT_EQ(r.app().scr_msg_wait, 5);
  EXPECT_EQ(r.ctrl(), 1);
  // The shop screen is not there yet: it is over at once.
  EXPECT_EQ(r.var(sv::kFacilityState), 1);
  EXPECT_EQ(r.var(sv::kFacilityKind), 0);
  // This step only takes note that the facility is over. The text behind the page break is read
  // one step later.
  r.step();
  EXPECT_EQ(r.var(sv::kFacilityState), 0);
  r.step();
  EXPECT_EQ(r.line(0), "after");
}

TEST(FacilityRequests, ABattleRequestPlaysItsTransitionAndEntersTheSetUp) {
  FacilityRig r;
  r.start(Bytes().text("\\G(G=0,P=12,F=2)\\Eunread"));
  r.step();
  // The battle request is followed by an end code and not by a page break, so there is no place to
  // resume from.
  EXPECT_EQ(r.app().scr_msg_idx, -1) << "the message ends after the battle";
  EXPECT_EQ(r.ctrl(), 1);
  EXPECT_EQ(r.var(sv::kFacilityState), 3);
  // The low seven bits hold the transition's number, so the top bit is masked off.
  EXPECT_EQ(r.app().efe_draw_flg & 0x7F, 22);
  // The sound is only requested by the step before. The driver has to run once for it to count as
  // played.
  game::snd_drv_ctrl(*r.host);
  EXPECT_EQ(r.played(game::se::kEncounter), 1);
  int steps = 0;
  // The limit lets a transition that does not finish fail the test instead of hanging it.
  while (r.app().gamPha == pha::kField && steps < 200) {
    r.ctrl();
    ++steps;
  }
  EXPECT_EQ(r.app().gamPha, pha::kBattleBuild);
  EXPECT_GT(steps, 1) << "the phase waits for the transition";
  // The battle's kind is kept here, and a later request of kind 7 puts it back.
  EXPECT_EQ(r.app().bk_HenMsgGamNum, 0);
  EXPECT_EQ(r.played(game::se::kEncounter), 1) << "one sound for the battle";
}

TEST(FacilityRequests, RequestsWithNothingToShowAreDoneAtOnce) {
  for (int kind : {1, 9}) {
    FacilityRig r;
    // Set directly, as a message's request would leave it, so no text is needed.
    r.var(sv::kFacilityState) = 2;
    r.var(sv::kFacilityKind) = static_cast<int16_t>(kind);
    EXPECT_EQ(r.ctrl(), 1) << kind;
    EXPECT_EQ(r.var(sv::kFacilityState), 1) << kind;
    EXPECT_EQ(r.var(sv::kFacilityKind), 0) << kind;
    EXPECT_EQ(r.app().gamPha, pha::kField) << kind;
  }
}

TEST(FacilityRequests, TheMissionBoardRunsUntilItIsLeft) {
  FacilityRig r;
  r.var(sv::kFacilityState) = 2;
  r.var(sv::kFacilityKind) = 10;
  // The first step starts the board. The others show that it goes on running without a key.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ctrl(), 1);
  EXPECT_EQ(r.var(sv::kFacilityState), 3) << "running";
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kReturn) << "Return";
  EXPECT_EQ(r.app().menu_title, "ミッション");
  EXPECT_NE(r.app().cptDrw & 0x20000000, 0) << "the board's layer";
  // One press of the key labelled Return ends the board within a single step and clears the kind
  // as well.
  r.app().joyTrg = game::_KEY_DIR_SOFT1;
  r.ctrl();
  EXPECT_EQ(r.var(sv::kFacilityState), 1);
  EXPECT_EQ(r.var(sv::kFacilityKind), 0);
}

TEST(FacilityRequests, TheSynthesisCounterRunsUntilItIsLeft) {
  FacilityRig r;
  r.var(sv::kFacilityState) = 2;
  r.var(sv::kFacilityKind) = 3;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ctrl(), 1);
  EXPECT_EQ(r.var(sv::kFacilityState), 3) << "running";
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kReturn) << "Return";
  // The counter has a layer bit of its own, apart from the mission board's.
  EXPECT_NE(r.app().cptDrw & 0x20000, 0) << "the counter's layer";
  r.app().joyTrg = game::_KEY_DIR_SOFT1;
  r.ctrl();
  EXPECT_EQ(r.var(sv::kFacilityState), 1);
  EXPECT_EQ(r.var(sv::kFacilityKind), 0);
}

TEST(FacilityRequests, ThePointMenuRunsUntilItsTopPageIsLeft) {
  FacilityRig r;
  r.app().sys_save[game::sys_byte::kPointNoticeSeen] = 1;
  // A label left by the field, so that finding none afterwards shows the menu took it away.
  r.app().sftKeyChg2 = game::soft::kMap;
  r.var(sv::kFacilityState) = 2;
  r.var(sv::kFacilityKind) = 8;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ctrl(), 1);
  EXPECT_EQ(r.var(sv::kFacilityState), 3) << "running";
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kLeave) << "Leave";
  EXPECT_EQ(r.app().sftKeyChg2, game::soft::kNone);
  EXPECT_NE(r.app().cptDrw & 0x4000000, 0) << "the point menu's layer";
  r.app().joyTrg = game::_KEY_DIR_SOFT1;
  r.ctrl();
  EXPECT_EQ(r.var(sv::kFacilityState), 1);
  EXPECT_EQ(r.var(sv::kFacilityKind), 0);
}

TEST(FacilityRequests, KindsWithoutAFacilityStartNothing) {
  // Numbers between and past the known kinds, a negative one, and both ends of the 16-bit save
  // variable that holds the kind.
  for (int kind : {6, 11, 99, -1, 32767, -32768}) {
    FacilityRig r;
    r.start(Bytes().text(("\\G(G=" + std::to_string(kind) + ")\\E").c_str()));
    r.step();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(r.ctrl(), 1) << kind;
    // Such a request does not finish by itself, so the message behind it goes on waiting and the
    // battle, kind 0, is not started in its place.
    EXPECT_EQ(r.var(sv::kFacilityState), 3) << kind << ": running until a script ends it";
    EXPECT_EQ(r.app().gamPha, pha::kField) << kind;
    EXPECT_EQ(r.app().efe_draw_flg, 0) << kind;
    EXPECT_EQ(r.played(game::se::kEncounter), 0) << kind;
    r.step();
    EXPECT_EQ(r.app().scr_msg_wait, 5) << kind;
  }
}

TEST(FacilityRequests, TheReturnRequestRestoresTheBattleKind) {
  FacilityRig r;
  r.app().bk_HenMsgGamNum = 2;
  r.var(sv::kFacilityState) = 2;
  r.var(sv::kFacilityKind) = 7;
  // The one request here that answers 0. It swaps its own kind 7 for the kept battle kind 2, and
  // the next step answers 1 again.
  EXPECT_EQ(r.ctrl(), 0);
  EXPECT_EQ(r.var(sv::kFacilityKind), 2);
  EXPECT_EQ(r.ctrl(), 1);
}

TEST(FacilityRequests, TheOtherStatesRunNothing) {
  for (int state : {0, 1, 4, -1}) {
    FacilityRig r;
    r.var(sv::kFacilityState) = static_cast<int16_t>(state);
    // Kind 0 would start a battle's transition in state 2, so an untouched effect flag shows that
    // the state alone holds it back.
    r.var(sv::kFacilityKind) = 0;
    EXPECT_EQ(r.ctrl(), 1);
    EXPECT_EQ(r.var(sv::kFacilityState), state);
    EXPECT_EQ(r.app().efe_draw_flg, 0);
  }
}

TEST(FacilityRequests, TheBattleWaitConditions) {
  struct Want {
    // The place of the condition, then what the keys W, D, C and L put there.
    int idx, wait, dat, chr, label;
  };
  struct Case {
    const char* name;
    const char* text;
    int last;
    std::vector<Want> want;
  };
  // Numbers from 210 name a character and those from 220 an enemy. With three in the party, enemy
  // 0 of 220 stands in slot 3, and 210, character 0, is in party slot 1. Character 7 of 217 is not
  // in the party and gives 0. W opens the next place: the fifth W opens none, so D=8 goes to the
  // last place, 3, which keeps wait 4.
  const Case cases[] = {
      {"two lists, enemy 0 and the member with character 0",
       "\\G(G=0,W=1,D=50,C=220,L=4100)(W=2,D=1,C=210,L=4200)\\E",
       1,
       {{0, 1, 50, 3, 4100}, {1, 2, 1, 1, 4200}}},
      {"a character not in the party and a number below 210 give 0",
       "\\G(W=3,C=217)(W=4,C=5)\\E",
       1,
       {{0, 3, 0, 0, 0}, {1, 4, 0, 0, 0}}},
      {"a fifth condition is dropped", "\\G(W=1)(W=2)(W=3)(W=4)(W=5,D=8)\\E", 3, {{3, 4, 8, 0, 0}}},
  };
  for (const auto& c : cases) {
    FacilityRig r;
    // Party: slot 0 character 2, slot 1 character 0, slot 2 character 5.
    r.var(sv::kPartyOrder) = 2;
    r.var(sv::kPartyOrder + 1) = 0;
    r.var(sv::kPartyOrder + 2) = 5;
    for (int s = 3; s < sv::kPartyOrderCount; ++s) r.var(sv::kPartyOrder + s) = -1;
    // An earlier list's conditions, which the new list replaces.
    auto& a = r.app();
    a.scr_btl_wait_idx = 3;
    // Values no case expects. A key a condition does not give must read 0 afterwards and not what
    // the earlier list left.
    a.scr_btl_wait.fill(9);
    a.scr_btl_wait_dat.fill(77);
    a.scr_btl_wait_chr.fill(4);
    a.scr_btl_wait_label.fill(4999);
    r.start(Bytes().text(c.text));
    r.step();
    EXPECT_EQ(r.app().scr_btl_wait_idx, c.last) << c.name;
    for (const auto& w : c.want) {
      const auto i = static_cast<size_t>(w.idx);
      EXPECT_EQ(r.app().scr_btl_wait[i], w.wait) << c.name << " " << w.idx;
      EXPECT_EQ(r.app().scr_btl_wait_dat[i], w.dat) << c.name << " " << w.idx;
      EXPECT_EQ(r.app().scr_btl_wait_chr[i], w.chr) << c.name << " " << w.idx;
      EXPECT_EQ(r.app().scr_btl_wait_label[i], w.label) << c.name << " " << w.idx;
    }
  }
}

TEST(FacilityRequests, TheScriptedBattleSettings) {
  struct Case {
    const char* name;
    const char* text;
    // Put in btl_pha before the message is read, since the queue places depend on it.
    int battle_phase;
    void (*check)(const game::GameLib&);
  };
  using game::GameLib;
  // Party: slot 0 character 2, slot 1 character 0; the enemies follow from 2.
  const Case cases[] = {
      {"commands opened and the cursor on the lowest", "\\G(I=4,I=2,I=16)\\E", 0,
       [](const GameLib& a) {
         // Commands 2 and 4 set bits 2 and 4, which is 0x04 | 0x10 = 0x14. Command 16 is out of
         // range and sets none. The cursor goes to 2 although 4 was named first.
         EXPECT_EQ(a.btl_act_ring_ico, 0x14);
         EXPECT_EQ(a.selBtl, 2);
         EXPECT_EQ(a.selNum, 2);
         EXPECT_EQ(a.selMax, 6);
       }},
      {"command 6 alone puts the menu's number on 0", "\\G(I=6)\\E", 0,
       [](const GameLib& a) {
         EXPECT_EQ(a.selBtl, 6);
         EXPECT_EQ(a.selNum, 0);
       }},
      {"queue places outside and inside the menu phase", "\\G(K=210,NXT=221)\\E", 0,
       [](const GameLib& a) {
         // 210 is character 0 in party slot 1. 221 is enemy 1, which stands in slot 2 + 1 = 3
         // behind the party of two.
         EXPECT_EQ(a.btl_que_chr_pos_ini[0], 1);
         EXPECT_EQ(a.btl_que_chr_pos_ini[1], 3);
       }},
      {"in the menu phase the places move one on", "\\G(TOP=212,NXT=220)\\E", 5,
       [](const GameLib& a) {
         // In phase 5 the first place is 1 instead of 0. 212 is character 2 in slot 0, and 220 is
         // enemy 0 in slot 2.
         EXPECT_EQ(a.btl_que_chr_pos_ini[1], 0);
         EXPECT_EQ(a.btl_que_chr_pos_ini[2], 2);
       }},
      {"a queue number outside 210-223 places nobody", "\\G(K=5,NXT=224)\\E", 0,
       [](const GameLib& a) {
         // Still the filler, so neither place was written.
         EXPECT_EQ(a.btl_que_chr_pos_ini[0], -7);
         EXPECT_EQ(a.btl_que_chr_pos_ini[1], -7);
       }},
      {"the tutorial and the locks", "\\G(COM=4,COM=7,COM=6)\\E", 0,
       [](const GameLib& a) {
         EXPECT_EQ(a.btl_tut_flg, 1);
         EXPECT_EQ(a.scr_btl_sakusen_lock, 1);
         EXPECT_EQ(a.que_irekae_lock, 1);
         // Takes the number of the COM key itself, 6, while the tutorial flag and the locks are
         // plain 0 or 1.
         EXPECT_EQ(a.btl_last_flg, 6);
       }},
      {"the tutorial ends", "\\G(COM=4,COM=9,COM=8)\\E", 0,
       [](const GameLib& a) {
         // Starts the tutorial and ends it in the same list, so the keys must act in the order
         // they are written.
         EXPECT_EQ(a.btl_tut_flg, 0);
         EXPECT_EQ(a.scr_btl_sakusen_lock, 0);
         EXPECT_EQ(a.btl_last_flg, 0);
       }},
      {"combatant marks", "\\G(ND=210,ND=221,OD=220,EC=212,TGT=221,SC=210,KS=3)\\E", 0,
       [](const GameLib& a) {
         // Marks that can cover several combatants are bit masks by slot: 210 in slot 1 and 221 in
         // slot 3 give 2 | 8 = 10.
         EXPECT_EQ(a.btl_chr_no_death, (1 << 1) | (1 << 3));
         EXPECT_EQ(a.btl_chr_one_death, 1 << 2);
         // A slot number and not a mask: 212 is character 2, who stands in slot 0. The target
         // below is kept the same way, as 3.
         EXPECT_EQ(a.btl_end_chr, 0);
         EXPECT_EQ(a.btl_eve_target, 3);
         EXPECT_EQ(a.btl_menu_sel_chr, 1 << 1);
       }},
      {"skills and the two time-stop sets", "\\G(US=7,EX=3,EX=20,TK0I=1,TK1I=99,TK1US=4)\\E", 0,
       [](const GameLib& a) {
         EXPECT_EQ(a.btl_skl_use_select, 7);
         // EX=20 is out of range and adds no bit, so the mask is 8.
         EXPECT_EQ(a.btl_skl_exe_sel, 1 << 3);
         // Bit 10 is set besides the named command: 0x400 | 1 << 1 = 0x402. In the second set 99
         // is out of range and leaves bit 10 alone.
         EXPECT_EQ(a.toki_btl_act_ring_ico[0], 0x402);
         EXPECT_EQ(a.toki_btl_act_ring_ico[1], 0x400);
         EXPECT_EQ(a.toki_btl_skl_use_select[1], 4);
       }},
  };
  for (const auto& c : cases) {
    FacilityRig r;
    r.var(sv::kPartyOrder) = 2;
    r.var(sv::kPartyOrder + 1) = 0;
    // The party has to be exactly two long, because the enemies' slots are counted from its end.
    for (int s = 2; s < sv::kPartyOrderCount; ++s) r.var(sv::kPartyOrder + s) = -1;
    r.app().btl_pha = c.battle_phase;
    // -7 is no slot number, so a place that was not written can be told from one that holds slot
    // 0.
    r.app().btl_que_chr_pos_ini.fill(-7);
    r.start(Bytes().text(c.text));
    r.step();
    SCOPED_TRACE(c.name);
    c.check(r.app());
  }
}

}  // namespace
