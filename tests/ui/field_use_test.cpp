// Using items and skills on the party from the camp menu: the effect of
// every kind of use item with its message, sound and consumption, Max use,
// the run-out wait, the items that close the menu, the gift's affection
// gauge, and the skill window's heals, cures and float.
#include "ui/menu/field_use.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "data/tables/escape_tables.h"
#include "data/tables/skill_data.h"
#include "input/vkeys.h"
#include "script/message_rig.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu.h"
#include "ui/menu/camp_menu.h"

namespace {

namespace sv = game::save_var;
using game::GameLib;

// The second soft key only switches between single and Max use; a separate select press then uses
// the item. The label in sftKeyChg2 names the mode the key would switch to, so it reads kSingleUse
// once Max use is on.
constexpr int64_t kMaxUse = game::_KEY_DIR_SOFT2;
using game::keys::button;
constexpr int kMaxHp = 5000, kMaxMp = 300;

// Use items by what they do.
constexpr int kJelly = 1, kMagicGummy = 5, kSkillJelly = 13, kReviveJelly = 16, kPoisonRemedy = 21,
              kParaRemedy = 24, kWingGoods = 27, kCureMatter = 28, kExitFeather = 45, kMightySalt = 70,
              kSearcher = 74, kStrSeed = 75, kHpSeed = 79, kSpice = 81;

// An open camp menu over the item screen with a party of five (characters
// 0-4) in good health; the item window is opened as the item screen opens
// it.  Sounds are counted.
struct FieldUse : test::MessageRig {
  // Clears all six party-order slots to -1 before filling five, so slot 5 stays empty. Character c
  // sits in slot c, which lets the tests use one number for both until a test rewrites the order.
  FieldUse() {
    game::menu_init(gs());
    auto& a = app();
    a.player_max = 5;
    for (int i = 0; i < 6; ++i) a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = -1;
    for (int c = 0; c < 5; ++c) {
      a.scr_hensu[static_cast<size_t>(sv::kPartyOrder + c)] = static_cast<int16_t>(c);
      // HP goes through the 32-bit accessors because its values can exceed one int16_t slot, as
      // the 99,999 in the seed test does. MP is written straight into a single slot.
      game::hensu32_set(a, sv::hp_max_base(c), kMaxHp);
      game::hensu32_set(a, sv::hp(c), kMaxHp);
      a.scr_hensu[static_cast<size_t>(sv::kMpMaxBase + c)] = kMaxMp;
      a.scr_hensu[static_cast<size_t>(sv::kMp + c)] = kMaxMp;
      a.scr_hensu[static_cast<size_t>(sv::kIntBase + c)] = 100;
      a.scr_hensu[static_cast<size_t>(sv::kStrBase + c)] = 50;
    }
    // 0x30 is the menu without a use window. open() adds 0x80 or 0x8000000 and open_skill() adds
    // 0x2000, and the tests read those bits back to see whether the window is still up.
    a.mnuFlg = 0x30;
    // The expected messages are the English ones; the wing test switches this flag to reach the
    // Japanese wording.
    gs().japan = false;
  }
  // Returns a reference, so tests both preset and read variables through it. The slot is signed: a
  // status with bit 0x8000 reads back negative.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  int hp(int c) { return game::hensu32_get(app(), sv::hp(c)); }
  int held(int item) { return game::get_have_item_num(app(), item, 1); }
  // The item screen hands `count` of `item` to the window, target slot
  // `target`.
  void open(int item, int count, int target = 1, int mode = 1) {
    // Mode 1 offers the five member panels with the cursor on `target`. Mode 2 has a single
    // choice, so selMax is 1 and selNum is 0 whatever the target is.
    auto& a = app();
    // The item is given before the list is built, so that the list is made from a bag that already
    // holds it.
    game::item_give(gs(), a, item, count);
    game::item_list_make(a, 0);
    a.use_item_num = static_cast<int16_t>(item);
    a.item_use_mode = static_cast<int8_t>(mode);
    a.max_use_mode = 0;
    a.use_item_wait_cnt = 0;
    a.selUse = target;
    a.selVec = 0, a.selXlen = 1, a.selLoopMode = 0, a.selMax = mode == 2 ? 1 : 5,
    a.selNum = mode == 2 ? 0 : target;
    a.sftKeyChg2 = game::soft::kMaxUse;
    // The gift item has its own window bit, so a check of 0x80 says nothing about the gift window.
    a.mnuFlg = 0x30 | (item == kSpice ? 0x8000000 : 0x80);
  }
  // One call is one menu step. Trigger and held keys are both set, so passing the same key twice
  // counts as two fresh presses, and the default 0 is a step with no key.
  void step(int64_t trg = 0) {
    app().joyTrg = app().joyCnt = trg;
    game::menu_ctrl(gs(), app());
  }
  // The message up, "" when none; dismissing it is the dialog's business.
  std::string said() { return app().dialogFlg != 0 ? app().diaStr : std::string(); }
  // Clears the flag but leaves the text in diaStr, which is why said() looks at the flag first.
  void dismiss() { app().dialogFlg = 0; }
};

TEST(FieldUse, HealsOfOneMemberWithAndWithoutMaxUse) {
  struct Case {
    const char* what;
    int item, count;
    bool max_use;
    int hp_before, hp_after, held_after;
    const char* message;
    int heal_sounds;
  };
  // A jelly heals 900 HP. From 3000, one gives 3900; Max use goes 3900, 4800, then 5000 at the
  // ceiling, and stops before a fourth, leaving 2 of 5. With just two held it ends at 4800. A
  // refusal uses up nothing, and a member at 0 HP gets the same message as a full one.
  const Case cases[] = {
      {"single use", kJelly, 5, false, kMaxHp - 2000, kMaxHp - 1100, 4, "", 1},
      {"max use stops at the first that heals nobody", kJelly, 5, true, kMaxHp - 2000, kMaxHp, 2, "", 1},
      {"max use with too few", kJelly, 2, true, kMaxHp - 2000, kMaxHp - 200, 0, "", 1},
      {"already full", kJelly, 5, true, kMaxHp, kMaxHp, 5, "Already at max!", 0},
      {"knocked out", kJelly, 5, false, 0, 0, 5, "Already at max!", 0},
  };
  for (const Case& c : cases) {
    FieldUse f;
    game::hensu32_set(f.app(), sv::hp(1), c.hp_before);
    f.open(c.item, c.count);
    if (c.max_use) {
      f.step(kMaxUse);
      EXPECT_EQ(f.app().sftKeyChg2, game::soft::kSingleUse) << c.what;
    }
    // Counted after the Max use press, so a sound made by that press is not taken for the
    // select's.
    const int decides = f.played(game::se::kDecide);
    f.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(f.hp(1), c.hp_after) << c.what;
    EXPECT_EQ(f.held(c.item), c.held_after) << c.what;
    EXPECT_EQ(f.said(), c.message) << c.what;
    EXPECT_EQ(f.played(game::se::kHeal), c.heal_sounds) << c.what;
    // The select makes one of the two sounds: heal when it worked, decide when it was refused.
    EXPECT_EQ(f.played(game::se::kDecide) - decides, 1 - c.heal_sounds) << c.what;
    EXPECT_EQ(f.hp(2), kMaxHp) << c.what << ": nobody else";
  }
}

TEST(FieldUse, MpHealsRefuseAKnockedOutMemberAndCountTheMpCeiling) {
  FieldUse f;
  f.var(sv::kMp + 1) = 0;
  // The bonus adds to the base of 300, making the ceiling 350. The fourth gummy restores only 50
  // but is still used up.
  f.var(sv::kMpItemBonus + 1) = 50;
  f.open(kMagicGummy, 5);
  f.step(kMaxUse);
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.var(sv::kMp + 1), kMaxMp + 50);
  EXPECT_EQ(f.held(kMagicGummy), 1) << "100 a gummy: four reach 350";

  // MP is 0 here, so there is room to restore; the refusal can come only from the member's HP
  // being 0. Unlike the jelly, the gummy answers with "Cannot use!" in that case.
  FieldUse k;
  game::hensu32_set(k.app(), sv::hp(1), 0);
  k.var(sv::kMp + 1) = 0;
  k.open(kMagicGummy, 3);
  k.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(k.said(), "Cannot use!");
  EXPECT_EQ(k.held(kMagicGummy), 3);
  EXPECT_EQ(k.var(sv::kMp + 1), 0);
}

TEST(FieldUse, CuresActOnlyOnTheirAilment) {
  struct Case {
    int item, status_before, status_after, held_after;
    const char* message;
  };
  // Poison Remedy clears 0x200 and Para Remedy 0x400, each leaving the other's bit alone. Cure
  // Matter clears the whole status, float (0x4000) included, but float by itself is no reason to
  // use it: 0x4200 becomes 0, while 0x4000 is refused and the item kept.
  const Case cases[] = {
      {kCureMatter, 0x200 | 0x4000, 0, 0, "Abnormal status cured!"},
      {kCureMatter, 0x8000, 0, 0, "Abnormal status cured!"},
      {kCureMatter, 0x4000, 0x4000, 1, "Cannot use!"},
      {kCureMatter, 0, 0, 1, "Cannot use!"},
      {kPoisonRemedy, 0x200 | 0x400, 0x400, 0, ""},
      {kPoisonRemedy, 0x400, 0x400, 1, "Cannot use!"},
      {kParaRemedy, 0x400, 0, 0, ""},
      {kParaRemedy, 0x200, 0x200, 1, "Cannot use!"},
  };
  for (const Case& c : cases) {
    FieldUse f;
    f.var(sv::kKeptStatus + 1) = static_cast<int16_t>(c.status_before);
    f.open(c.item, 1);
    f.step(game::_KEY_DIR_SELECT);
    // The mask undoes sign extension: 0x8000 stored in an int16_t reads back as -32768, and only
    // the low 16 bits compare equal to the table's value.
    EXPECT_EQ(f.var(sv::kKeptStatus + 1) & 0xFFFF, c.status_after) << c.item << " on " << c.status_before;
    EXPECT_EQ(f.held(c.item), c.held_after) << c.item << " on " << c.status_before;
    EXPECT_EQ(f.said(), c.message) << c.item << " on " << c.status_before;
    // Cures play the decide sound whether they work or are refused, so the sound does not tell the
    // two apart.
    EXPECT_EQ(f.played(game::se::kDecide), 1);
    // A cure that used the last one and said so leaves the closing to the
    // message; a silent one waits for a key.
    const bool silent_last = c.held_after == 0 && std::string(c.message).empty();
    EXPECT_EQ(f.app().use_item_wait_cnt, silent_last ? 20 : 0) << c.item << " on " << c.status_before;
  }
}

TEST(FieldUse, SeedsRaiseTheirStatAndSayBySumHowMuch) {
  FieldUse f;
  // Parameter 2 is the strength that the seed raises, and parameter 8, used below, is maximum HP.
  // The value is read before use because the gain is not fixed.
  const int before = game::chr_para_get(f.app(), 1, 2);
  f.open(kStrSeed, 3);
  f.step(kMaxUse);
  f.step(game::_KEY_DIR_SELECT);
  const int gain = game::chr_para_get(f.app(), 1, 2) - before;
  // Three seeds may add 3 to 9 together, that is 1 to 3 points each. The message must give the sum
  // over all three, not the last seed's share.
  EXPECT_GE(gain, 3);
  EXPECT_LE(gain, 9);
  EXPECT_EQ(f.said(), "STR increased by " + std::to_string(gain) + "!");
  EXPECT_EQ(f.held(kStrSeed), 0);
  EXPECT_EQ(f.app().use_item_wait_cnt, 0) << "the message closes the window";
  EXPECT_EQ(f.app().sftKeyChg2, game::soft::kNone);

  // Maximum HP already at its cap of 99,999: the seed is refused, both are kept and the value does
  // not move.
  FieldUse cap;
  game::hensu32_set(cap.app(), sv::hp_max_base(1), 99'999);
  cap.open(kHpSeed, 2);
  cap.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(cap.said(), "Already at max!");
  EXPECT_EQ(cap.held(kHpSeed), 2);
  EXPECT_EQ(game::chr_para_get(cap.app(), 1, 8), 99'999);
}

TEST(FieldUse, TheSkillGaugeFillsToItsCapAndTheWingTogglesFloat) {
  FieldUse f;
  // Starting at 800 puts the cap of 900 within reach of one jelly. The second finds the gauge
  // full, so it is refused and stays in the bag.
  f.var(sv::kSkillGauge + 1) = 800;
  f.open(kSkillJelly, 2);
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.var(sv::kSkillGauge + 1), 900);
  EXPECT_EQ(f.held(kSkillJelly), 1);
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.said(), "Already at max!");
  EXPECT_EQ(f.held(kSkillJelly), 1);

  FieldUse w;
  // A leftover count is planted so that the reset shows. The wing floats the member with the
  // counter at 0, whereas the levitate skill sets it to 150.
  w.var(sv::kFloatCounter + 1) = 40;
  w.open(kWingGoods, 3);
  w.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(w.var(sv::kKeptStatus + 1), 0x4000);
  EXPECT_EQ(w.var(sv::kFloatCounter + 1), 0);
  w.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(w.var(sv::kKeptStatus + 1), 0) << "lands";
  EXPECT_EQ(w.held(kWingGoods), 1);
  // The two uses so far took the wings from 3 to 1. With the member at 0 HP the third is refused
  // and the last wing kept.
  game::hensu32_set(w.app(), sv::hp(1), 0);
  w.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(w.said(), "Cannot use!");
  EXPECT_EQ(w.held(kWingGoods), 1);
  // Takes down the first refusal, so the text read next must come from a new message.
  w.dismiss();
  w.gs().japan = true;
  w.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(w.said(), "使用できません!") << "the wing's own wording";
}

TEST(FieldUse, AnItemForBattleOnlyIsRefusedAndKept) {
  FieldUse f;
  f.open(kReviveJelly, 1);
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.said(), "Cannot use!");
  EXPECT_EQ(f.held(kReviveJelly), 1);
  // A refusal leaves the window open.
  EXPECT_NE(f.app().mnuFlg & 0x80, 0);
}

TEST(FieldUse, TheLastOneUsedUpWaitsThenAKeyClosesTheWindowBackToTheCategories) {
  FieldUse f;
  // The member must be hurt, or the jelly would be refused and the last one never used up.
  game::hensu32_set(f.app(), sv::hp(1), 100);
  f.open(kJelly, 1);
  // selSys starts at 1 so that its return to 0 at the end is a visible change.
  f.app().selGrp = 0;
  f.app().selSys = 1;
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.app().use_item_wait_cnt, 20);
  // The wait drops by one a step: 20 to 16 over four presses, none of which closes the window. The
  // fifth press does, so the wait need not reach 0 first, and closing resets it.
  for (int i = 0; i < 4; ++i) f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.app().use_item_wait_cnt, 16);
  EXPECT_NE(f.app().mnuFlg & 0x80, 0) << "keys are dead while the wait runs";
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.app().mnuFlg & 0x80, 0);
  EXPECT_EQ(f.app().use_item_wait_cnt, 0);
  EXPECT_EQ(f.app().use_item_num, -1);
  EXPECT_EQ(f.app().item_use_mode, 0);
  EXPECT_EQ(f.app().selSys, 0) << "no use item left to list";
  EXPECT_EQ(f.app().selMax, 4);
}

TEST(FieldUse, ATapOnAPanelUsesTheItemOnThatMemberAndBackCancels) {
  FieldUse f;
  game::hensu32_set(f.app(), sv::hp(3), 100);
  f.open(kJelly, 2);
  // The cursor starts on slot 1. One tap on panel 3 both moves it there and uses the jelly, taking
  // HP from 100 to 1000, with no select press needed.
  f.step(button(3));
  EXPECT_EQ(f.hp(3), 1000);
  EXPECT_EQ(f.app().selUse, 3);
  EXPECT_EQ(f.app().selNum, 3);
  // The first soft key is back: it closes the window without using the jelly that is left.
  f.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(f.app().mnuFlg & 0x80, 0);
  EXPECT_EQ(f.app().item_use_mode, 0);
  EXPECT_EQ(f.app().sftKeyChg2, game::soft::kNone);
  EXPECT_EQ(f.held(kJelly), 1);
}

TEST(FieldUse, TheRepellentAndTheEscapeItemCloseTheMenuWithTheirScriptRequests) {
  FieldUse r;
  // This switch and key_spr_not_draw are set to 1 beforehand so that their clearing can be seen.
  r.var(sv::kPlayerStepSwitch) = 1;
  r.gs().shared_data->key_spr_not_draw = 1;
  r.open(kMightySalt, 2, 0, 2);
  r.step(game::_KEY_DIR_SELECT);
  // The whole flag word goes to 0, not just the window's bit: the menu is closed so the field
  // script can act on event 37.
  EXPECT_EQ(r.app().mnuFlg, 0);
  EXPECT_EQ(r.var(sv::kEventTrigger), 37);
  EXPECT_EQ(r.var(sv::kFieldControl), 1);
  EXPECT_EQ(r.var(sv::kRepellentSteps), 1200);
  EXPECT_EQ(r.var(sv::kPlayerStepSwitch), 0);
  EXPECT_EQ(r.var(sv::kMessageWindowState), 0);
  EXPECT_EQ(r.held(kMightySalt), 1);
  EXPECT_EQ(r.app().sftKeyChg, game::soft::kNone);
  EXPECT_EQ(r.app().sftKeyChg2, game::soft::kNone);
  EXPECT_EQ(r.gs().shared_data->key_spr_not_draw, 0);
  EXPECT_EQ(r.played(game::se::kDecide), 1);

  // Finds the first place with no way out (a negative first column) and the first with one, so the
  // test does not depend on fixed place numbers.
  int stuck = -1, open_place = -1;
  for (size_t p = 0; p < game::map_escape_tbl.size(); ++p) {
    if (game::map_escape_tbl[p][0] < 0 && stuck < 0) stuck = static_cast<int>(p);
    if (game::map_escape_tbl[p][0] >= 0 && open_place < 0) open_place = static_cast<int>(p);
  }
  // Stops the test here if the table lacks either kind, before a -1 could be used as a place.
  ASSERT_GE(stuck, 0);
  ASSERT_GE(open_place, 0);
  struct Case {
    int place, blocked_after, held_after;
  };
  // Both places close the menu and raise event 33. Where there is no way out, the draw switch is
  // 2, both feathers are kept and bk_talk_id stays 5; where there is one, the switch is 0, one
  // feather is spent and bk_talk_id becomes -1.
  for (const Case& c : {Case{stuck, 2, 2}, Case{open_place, 0, 1}}) {
    FieldUse e;
    e.var(sv::kMapNameIndex) = static_cast<int16_t>(c.place);
    e.app().bk_talk_id = 5;
    e.open(kExitFeather, 2, 0, 2);
    e.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(e.app().mnuFlg, 0) << c.place;
    EXPECT_EQ(e.var(sv::kEventTrigger), 33) << c.place;
    EXPECT_EQ(e.var(sv::kFieldControl), 1) << c.place;
    EXPECT_EQ(e.var(sv::kFieldDrawSwitch), c.blocked_after) << c.place;
    EXPECT_EQ(e.held(kExitFeather), c.held_after) << c.place;
    EXPECT_EQ(e.app().bk_talk_id, c.blocked_after == 0 ? -1 : 5) << c.place;
    EXPECT_EQ(e.app().item_use_mode, 0) << c.place;
  }
}

TEST(FieldUse, TheTreasureSearcherCountsThePlacesUnopenedChests) {
  struct Case {
    int chests, opened_bits;
    int answer;
    const char* message;
  };
  // Bits are boxes of the map, and the place owns boxes 0, 1 and 3. 0b1011 opens all three; 0b0001
  // opens one, leaving 3 - 1 = 2. The answer code 10, 20 or 30 is also left in kCampMenuState.
  const Case cases[] = {
      {0, 0, 10, "There are no treasure chests in the area..."},
      {3, 0b1011, 20, "All treasure chests in the area have been opened!"},
      {3, 0b0001, 30, "There are 2 unopened treasure chests in the area!"},
  };
  for (const Case& c : cases) {
    FieldUse f;
    auto& a = f.app();
    constexpr int kPlace = 4, kMap = 6;
    f.var(sv::kMapNameIndex) = kPlace;
    f.var(sv::kMapNumber) = kMap;
    // The entry carries its own place number and sits at index 1 while the place is 4, so the
    // index is not the place.
    a.map_item_max_keep_tbl[1] = {kPlace, static_cast<int8_t>(c.chests)};
    // Boxes left at -1 belong to no place and must not be counted.
    a.tbox_map_idx_tbl.fill(-1);
    // Boxes 0, 1 and 3 of the map are the place's; box 2 is another's.
    a.tbox_map_idx_tbl[0] = a.tbox_map_idx_tbl[1] = a.tbox_map_idx_tbl[3] = kPlace;
    a.tbox_map_idx_tbl[2] = kPlace + 1;
    // Box 2 is marked opened in every case. Counted by mistake, it would turn the last case's
    // answer of 2 into 1.
    game::hensu32_set(a, sv::treasure_boxes(kMap), c.opened_bits | 0b0100);
    f.open(kSearcher, 1, 0, 2);
    f.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(f.said(), c.message) << c.chests;
    EXPECT_EQ(a.dialogFlg, 3);
    EXPECT_EQ(f.var(sv::kCampMenuState), c.answer);
    // The searcher is used up even when there are no chests to report.
    EXPECT_EQ(f.held(kSearcher), 0);
    EXPECT_EQ(a.use_item_wait_cnt, 0) << "the message closes the window";
  }
}

TEST(FieldUse, AGiftRunsTheAffectionGaugeAndAConfirmHandsItOverNotBelowZero) {
  FieldUse f;
  auto& a = f.app();
  // The affection values start at character 1, hence the offset of 3 for character 4. At 3, the
  // gift's change of -5 would give -2, so the result must stop at 0.
  f.var(sv::kConditionPerChar + 3) = 3;  // character 4
  f.open(kSpice, 2, 4);
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.genFlg, 4);
  EXPECT_EQ(a.selOpt, -5);
  EXPECT_EQ(f.held(kSpice), 1) << "one gift given at once";
  EXPECT_EQ(f.played(game::se::kDecide), 1);
  int steps = 0;
  // selEqu reaches 9999 when the gauge has finished. Select is pressed on each step to show that
  // it does not cut the run short; the limit of 40 keeps a gauge that never ends from hanging the
  // test.
  while (a.selEqu != 9999 && steps < 40) {
    f.step(game::_KEY_DIR_SELECT);
    ++steps;
  }
  EXPECT_EQ(steps, 15) << "ten steps of pause, then one unit a step";
  EXPECT_EQ(a.genCnt, -5);
  EXPECT_EQ(f.var(sv::kConditionPerChar + 3), 3) << "not yet handed over";
  // Only this press, after the gauge has stopped, writes the new value. The item itself was
  // already taken when the gauge started.
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.var(sv::kConditionPerChar + 3), 0);
  EXPECT_EQ(a.genFlg, 0);
  EXPECT_NE(a.mnuFlg & 0x8000000, 0) << "one more gift is held";
  EXPECT_EQ(a.use_item_num, kSpice);
}

TEST(FieldUse, GiftsToTheHeroAndToThoseWithoutAffectionAreRefused) {
  struct Case {
    int chr;
    const char* message;
  };
  for (const Case& c :
       {Case{0, "Cannot use on main character!"}, Case{5, "Cannot use!"}, Case{7, "Cannot use!"}}) {
    FieldUse f;
    // Puts the character under test in the last slot, which the gift is aimed at.
    f.var(sv::kPartyOrder + 4) = static_cast<int16_t>(c.chr);
    // The rig gives HP only to characters 0 to 4, so 5 and 7 need theirs here; otherwise the
    // refusal could be put down to 0 HP.
    game::hensu32_set(f.app(), sv::hp_max_base(c.chr), kMaxHp);
    game::hensu32_set(f.app(), sv::hp(c.chr), kMaxHp);
    // Kept for comparison afterwards: a refused gift must not write to any of these three
    // variables.
    const int16_t before[3] = {f.var(43), f.var(44), f.var(45)};
    f.open(kSpice, 1, 4);
    f.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(f.said(), c.message) << c.chr;
    EXPECT_EQ(f.held(kSpice), 1) << c.chr;
    EXPECT_EQ(f.app().genFlg, 0) << c.chr;
    EXPECT_EQ(f.var(43), before[0]);
    EXPECT_EQ(f.var(44), before[1]);
    EXPECT_EQ(f.var(45), before[2]);
  }
}

TEST(FieldUse, AnItemNumberOutsideTheItemsDoesNothing) {
  FieldUse f;
  f.open(kJelly, 1);
  // Replaced after open(), so the window is up and a jelly is in the bag. A number too high and
  // then a negative one must both leave that jelly alone.
  f.app().use_item_num = 435;
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.held(kJelly), 1);
  f.app().use_item_num = -7;
  f.step(game::_KEY_DIR_SELECT);
  EXPECT_EQ(f.held(kJelly), 1);
}

// ------------------------------------------------------------ skills

constexpr int kHeal = 0, kHealAll = 8, kCure = 9, kLevitate = 48;

// Character 2 in slot 2 casts `skill` from the skill screen.
void open_skill(FieldUse& f, int skill, int target, int mode) {
  // Mode 5 picks one member and mode 6 takes the whole party as a single choice. The caster,
  // character 2, pays the MP, while `target` is a slot and may be someone else. The skill is
  // placed as the list's entry 0 because itemIdx points there.
  auto& a = f.app();
  a.show_chr = 2;
  a.use_item_chr = 2;
  a.use_item_num = static_cast<int16_t>(skill);
  a.have_item_list[0] = static_cast<int16_t>(skill);
  a.itemIdx = 0;
  a.item_use_mode = static_cast<int8_t>(mode);
  a.use_item_wait_cnt = 0;
  a.selUse = target;
  a.selVec = 0, a.selXlen = 1, a.selLoopMode = 1, a.selMax = mode == 6 ? 1 : 5,
  a.selNum = mode == 6 ? 0 : target;
  a.mnuFlg = 0x30 | 0x2000;
}

TEST(FieldUse, SkillsHealCureAndFloatPaidFromTheCastersMp) {
  struct Case {
    const char* what;
    int skill, mode;
    int hp1_before, status1_before;
    bool success;
    int status1_after;
    const char* message;
  };
  // The target is character 1. The cure skill takes 0x200 out of 0x4200 and leaves float, unlike
  // Cure Matter, which clears both. Levitate works as a toggle on 0x4000, and landing costs MP
  // just as rising does.
  const Case cases[] = {
      {"heal", kHeal, 5, 100, 0, true, 0, ""},
      {"heal on a full member", kHeal, 5, kMaxHp, 0, false, 0, "Already at max!"},
      {"heal on a knocked-out member", kHeal, 5, 0, 0, false, 0, "Already at max!"},
      {"cure keeps float", kCure, 5, kMaxHp, 0x4200, true, 0x4000, ""},
      {"cure on the healthy", kCure, 5, kMaxHp, 0, false, 0, "Cannot use!"},
      {"levitate", kLevitate, 5, kMaxHp, 0, true, 0x4000, ""},
      {"levitate lands", kLevitate, 5, kMaxHp, 0x4000, true, 0, ""},
  };
  for (const Case& c : cases) {
    FieldUse f;
    game::hensu32_set(f.app(), sv::hp(1), c.hp1_before);
    f.var(sv::kKeptStatus + 1) = static_cast<int16_t>(c.status1_before);
    open_skill(f, c.skill, 1, c.mode);
    const int mp_before = f.var(sv::kMp + 2);
    f.step(game::_KEY_DIR_SELECT);
    EXPECT_EQ(f.said(), c.message) << c.what;
    EXPECT_EQ(f.var(sv::kKeptStatus + 1) & 0xFFFF, c.status1_after) << c.what;
    EXPECT_EQ(f.played(game::se::kHeal), c.success ? 1 : 0) << c.what;
    // Here a cure that works plays the heal sound, unlike the cure items; decide is heard only on
    // a refusal.
    EXPECT_EQ(f.played(game::se::kDecide), c.success ? 0 : 1) << c.what;
    // The cost is column 0 of the skill's table row. A refused cast must cost nothing, nor raise
    // the count in kMagicUsed.
    EXPECT_EQ(mp_before - f.var(sv::kMp + 2),
              c.success ? game::skill_data_tbl[static_cast<size_t>(c.skill)][0] : 0)
        << c.what;
    EXPECT_EQ(game::hensu32_get(f.app(), sv::kMagicUsed), c.success ? 1 : 0) << c.what;
    if (c.skill == kHeal && c.success) {
      // Checks only that HP rose, without tying the test to a healing amount.
      EXPECT_GT(f.hp(1), 100) << c.what;
    }
    if (c.skill == kLevitate && c.success) {
      // Rising starts the float counter at 150 and landing puts it back to 0.
      EXPECT_EQ(f.var(sv::kFloatCounter + 1), c.status1_after != 0 ? 150 : 0) << c.what;
    }
  }
}

TEST(FieldUse, AHealForThePartyHealsEveryoneStandingAndTheRunOutWaitEndsTheWindow) {
  FieldUse f;
  for (int c = 0; c < 5; ++c) game::hensu32_set(f.app(), sv::hp(c), 100);
  game::hensu32_set(f.app(), sv::hp(3), 0);
  const int cost = game::skill_data_tbl[kHealAll][0];
  // Enough MP for one cast but not two: with a cost of 20, for example, the caster has 30 and is
  // left with 10.
  f.var(sv::kMp + 2) = static_cast<int16_t>(cost + cost / 2);
  open_skill(f, kHealAll, 0, 6);
  f.step(game::_KEY_DIR_SELECT);
  for (int c : {0, 1, 2, 4}) EXPECT_GT(f.hp(c), 100) << c;
  // The party heal passes over the member at 0 HP and does not revive.
  EXPECT_EQ(f.hp(3), 0);
  EXPECT_EQ(f.var(sv::kMp + 2), cost / 2);
  EXPECT_EQ(f.app().use_item_wait_cnt, 20) << "too little MP for another";
  // As with items, keys do nothing for the first four steps of the wait. Then any of them can end
  // it: back does here, select does in the item test.
  for (int i = 0; i < 4; ++i) f.step(game::_KEY_DIR_SELECT);
  EXPECT_NE(f.app().mnuFlg & 0x2000, 0);
  f.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(f.app().mnuFlg & 0x2000, 0);
  EXPECT_EQ(f.app().show_chr_sel, 1);
  EXPECT_EQ(f.app().item_use_mode, 0);
  EXPECT_EQ(f.app().use_item_num, -1);
}

TEST(FieldUse, BackInTheSkillWindowReturnsToTheMemberPick) {
  FieldUse f;
  open_skill(f, kHeal, 1, 5);
  f.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(f.app().mnuFlg & 0x2000, 0);
  EXPECT_EQ(f.app().show_chr_sel, 1);
  // Backing out before a cast costs no MP.
  EXPECT_EQ(f.var(sv::kMp + 2), kMaxMp);
  EXPECT_EQ(f.played(game::se::kDecide), 1);
}

}  // namespace
