// The save and load screens' steps on both paths: the slot list, the
// question, the write and its failure, the title path's back keys and
// "Return to title?", and slots that are damaged or changed since they
// were shown.
#include "ui/screens/save_load.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/codes/key_masks.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "base/sound.h"
#include "input/vkeys.h"
#include "platform/headless/headless.h"
#include "platform/stores.h"
#include "state/new_game.h"
#include "state/record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"
#include "support/headless_game.h"
#include "ui/menu.h"

namespace {

namespace sv = game::save_var;
namespace pha = game::pha;
using game::platform::MemoryStorage;

using game::keys::button;

// Save files in memory; a write of the file named `refuse` fails.
struct Disk : game::platform::Storage {
  // Public, so a test can cut, overwrite or compare the stored bytes directly, going round read
  // and write.
  MemoryStorage files;
  std::string refuse;
  bool read(std::string_view n, std::vector<uint8_t>& out) override { return files.read(n, out); }
  bool write(std::string_view n, std::span<const uint8_t> d) override {
    // The name is compared first, so a refused write returns false before it reaches the memory
    // files, and the old bytes stay.
    return n != refuse && files.write(n, d);
  }
  bool exists(std::string_view n) override { return files.exists(n); }
  bool remove(std::string_view n) override { return files.remove(n); }
  std::string folder() const override { return ""; }
};

// Files are numbered two above the slots: slot 0 is savedata2, slot 1 is savedata3, and slot 3,
// which the saving test checks as the continue slot, is savedata5.
std::string slot_file(int slot) {
  return "savedata" + std::to_string(slot + 2);
}

// A new game with slot 0 and 1 saved (gold 300 and 500), slot 2 empty,
// on the field or at the title; sounds are counted.
struct Screens : test::HeadlessGame {
  // Borrowed, not owned: the storage was moved into the base, and this points at that same object
  // so that tests can reach its files and refuse.
  Disk* disk;
  // The pointer has to be read back through hp because d is already moved from by then. The cast
  // is to a reference, so a storage of another type throws instead of leaving a null pointer.
  explicit Screens(std::unique_ptr<Disk> d = std::make_unique<Disk>())
      : HeadlessGame(std::move(d)), disk(&dynamic_cast<Disk&>(hp->storage())) {
    sounds_ready();
    auto& a = app();
    game::game_data_init(gs(), a);
    // Slot 0 is written before the gold is raised to 500, so the two records differ and a test can
    // tell from the gold which one was loaded.
    EXPECT_GT(game::game_save(gs(), a, 1000, 0), 0);
    game::sint_set(a, a.scr_hensu, sv::kGold, 500);
    EXPECT_GT(game::game_save(gs(), a, 2000, 1), 0);
    game::menu_init(gs());
    a.gamPha = pha::kField;
  }
  // One step of the top screen (the menu path's controller runs the return
  // handler on the back key) or of the title path's screen.
  void step(int64_t trg = 0, int64_t cnt = 0) {
    auto& a = app();
    a.joyTrg = trg;
    a.joyCnt = cnt;
    // On the title path the control function gets the back key like any other key, and runs only
    // while its own phase is current, so a step taken after the screen was left does nothing.
    if (a.title_jump != 0) {
      if (a.gamPha == pha::kLoad) game::menu_load_ctrl(gs(), a);
      if (a.gamPha == pha::kSave) game::menu_save_ctrl(gs(), a);
    } else if (trg & game::_KEY_DIR_SOFT1) {
      game::menu_exec(gs(), a, game::kMenuRet);
    } else {
      game::menu_exec(gs(), a, game::kMenuCtrl);
    }
  }
  void draw() {
    // Phases 21 and 22 are the load screen's list and question. From 25 on it is the save screen:
    // list, question, then 27 for a good write and 28 for a failed one.
    if (app().sys_menu_pha >= 25)
      game::menu_save_draw(gs(), app());
    else
      game::menu_load_draw(gs(), app());
  }
  int pha() { return app().sys_menu_pha; }
};

TEST(SaveLoadScreens, ATapOnAnotherSlotOnlyMovesTheCursorAndAnEmptySlotCannotBeLoaded) {
  Screens s;
  auto& a = s.app();
  // The cursor starts on the last used slot. With 0 here, the first tap below, on slot 1, is a tap
  // on another slot.
  a.sys_save[game::sys_byte::kLastSlot] = 0;
  game::menu_load_init(s.gs(), a);
  ASSERT_EQ(s.gs().delegate_idx, 1);
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 1);
  EXPECT_EQ(s.pha(), 21);
  EXPECT_NE(a.sav_tmp_dat[0][0], 0);
  EXPECT_EQ(a.sav_tmp_dat[2][0], 0);

  s.step(button(5));
  EXPECT_EQ(a.menu_csr, 1);
  EXPECT_EQ(s.pha(), 21) << "the tap only moved the cursor";
  EXPECT_EQ(s.played(game::se::kMove), 1);

  // Buttons 5 and 6 stand for slots 1 and 2. The first tap moves the cursor to slot 2; the second
  // falls on the slot already under the cursor, which would open the question if the slot were
  // used.
  s.step(button(6));
  s.step(button(6));
  EXPECT_EQ(a.menu_csr, 2);
  EXPECT_EQ(s.pha(), 21) << "the empty slot is not taken";
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(s.pha(), 21);

  s.step(button(5));
  s.step(button(5));
  EXPECT_EQ(s.pha(), 22) << "a used slot opens the question";
  // The chosen slot is kept in menu_sel for as long as the question is open.
  EXPECT_EQ(a.menu_sel, 1);
  // Answer 0 is Yes: the next test confirms a load from here without moving the cursor.
  EXPECT_EQ(a.selAsk, 0);

  // Back in the question returns to the list and leaves the screen open.
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(s.pha(), 21);
  EXPECT_EQ(s.gs().delegate_idx, 1);
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(s.gs().delegate_idx, 0) << "back in the list closes the screen";
  EXPECT_EQ(a.sub_cock_draw_cancel_flg, 0);
  EXPECT_EQ(a.selMax, 6) << "the system menu's grid";
}

TEST(SaveLoadScreens, LoadingASlotStartsTheMapLoadAndEmptiesTheMenuStack) {
  Screens s;
  auto& a = s.app();
  // Any value other than the saved 500 will do; the check at the end can then pass only if the
  // record was really read.
  game::sint_set(a, a.scr_hensu, sv::kGold, 1);
  game::menu_load_init(s.gs(), a);
  // With a single level, closing one menu and emptying the stack would look the same. The second
  // level makes the test see the difference.
  game::add_menu(s.gs(), game::menu_load_ctrl, game::menu_load_draw, game::menu_load_ret);  // one more level
  a.menu_csr = 1;
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  ASSERT_EQ(s.pha(), 22);
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.gamPha, pha::kMapLoad);
  EXPECT_EQ(s.gs().delegate_idx, 0);
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), 500);
}

TEST(SaveLoadScreens, ASlotThatNoLongerLoadsLeavesTheGameAsItWasAndShowsEmpty) {
  Screens s;
  auto& a = s.app();
  // 77 is in neither record, so even a partly applied load would show in the gold.
  game::sint_set(a, a.scr_hensu, sv::kGold, 77);
  game::menu_load_init(s.gs(), a);
  a.menu_csr = 1;
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  ASSERT_EQ(s.pha(), 22);
  // Damaged behind the screen's back.
  s.disk->files.files[slot_file(1)].resize(100);
  // Counted only now, to leave out the sound of opening the question. The difference below is then
  // the sounds of one step.
  const int decides = s.played(game::se::kDecide);
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.gamPha, pha::kField);
  EXPECT_EQ(s.pha(), 21);
  EXPECT_EQ(s.played(game::se::kDecide) - decides, 2) << "decide, then the refusal";
  // The first entry of a slot's summary is 0 when the slot is empty. It was filled when the screen
  // opened, so the failed load must have refreshed it.
  EXPECT_EQ(a.sav_tmp_dat[1][0], 0) << "the slot shows empty";
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), 77);
  EXPECT_EQ(s.gs().delegate_idx, 1);
}

TEST(SaveLoadScreens, SavingAsksOverwriteOrSaveToAndReportsTheWriteResult) {
  Screens s;
  auto& a = s.app();
  // The running game's 900 differs from the 500 in slot 1, so the summary tells which of the two
  // it describes.
  game::sint_set(a, a.scr_hensu, sv::kGold, 900);
  game::menu_save_init(s.gs(), a);
  EXPECT_EQ(s.pha(), 25);

  s.disk->refuse = slot_file(1);
  // A copy, not a reference, since the check after the refused write compares the file byte for
  // byte with what it was.
  const auto before = s.disk->files.files.at(slot_file(1));
  a.menu_csr = 1;
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  ASSERT_EQ(s.pha(), 26);
  s.draw();  // "Overwrite File 2?"
  // The cursor is moved to No first, so that the tap on Yes must decide by the button touched and
  // not by where the cursor stands.
  s.step(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.selAsk, 1);
  s.step(button(4));  // a tap on Yes decides at once
  EXPECT_EQ(s.pha(), 28) << "the write was refused";
  EXPECT_EQ(s.disk->files.files.at(slot_file(1)), before) << "the old record stays";
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::kGold), 900);
  // Entry 6 of the summary is the gold. It must go on describing the record on disk, not the game
  // that failed to be saved.
  EXPECT_EQ(a.sav_tmp_dat[1][6], 500) << "and its summary";
  s.draw();
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(s.pha(), 28) << "the back key waits on the result";
  s.step(button(0));
  EXPECT_EQ(s.pha(), 25);

  s.disk->refuse.clear();
  // The cursor is still on slot 1, so the first tap moves it to slot 2 and the second takes it.
  // Unlike loading, saving accepts an empty slot.
  s.step(button(6));
  s.step(button(6));
  ASSERT_EQ(s.pha(), 26);
  EXPECT_EQ(a.menu_sel, 2);
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(s.pha(), 27);
  EXPECT_NE(a.sav_tmp_dat[2][0], 0) << "the panels show the new save at once";
  EXPECT_EQ(a.sav_tmp_dat[2][6], 900);
  EXPECT_TRUE(s.disk->files.exists(slot_file(3))) << "and the continue slot was written";
  EXPECT_EQ(a.sys_save[game::sys_byte::kLastSlot], 2);
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(s.pha(), 25);
  EXPECT_EQ(s.gs().delegate_idx, 1);
}

TEST(SaveLoadScreens, TheTitleLoadBackReturnsToTheTitleMenuWithItsMusic) {
  Screens s;
  auto& a = s.app();
  // The setup phase and title_jump must be in place before the init call, which then goes to kLoad
  // and leaves the menu stack alone. bk_gamPha and bk_bgm say where the back key returns and with
  // what music.
  a.gamPha = pha::kLoadSetup;
  a.title_jump = 1;
  a.bk_gamPha = pha::kTitleMenuSetup;
  a.bk_bgm = 0;
  // A number other than bk_bgm, so the last check fails if leaving does not ask for the music.
  s.gs().shared_data->bgm_no = 5;
  game::menu_load_init(s.gs(), a);
  EXPECT_EQ(a.gamPha, pha::kLoad);
  EXPECT_EQ(s.gs().delegate_idx, 0) << "the title path runs without the menu stack";
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  ASSERT_EQ(s.pha(), 22);
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(s.pha(), 21);
  EXPECT_EQ(a.gamPha, pha::kLoad) << "the back key in the question does not also leave";
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.gamPha, pha::kTitleMenuSetup);
  EXPECT_EQ(a.title_jump, 0);
  EXPECT_EQ(s.gs().shared_data->bgm_no, 0) << "the title's music is asked for";
}

TEST(SaveLoadScreens, TheClearDataBackAsksReturnToTitleOnNo) {
  Screens s;
  auto& a = s.app();
  a.gamPha = pha::kSaveSetup;
  a.title_jump = 1;
  // The ending sets this flag together with title_jump. With it set, the back key asks before it
  // leaves for the title.
  a.clr_save_flg = 1;
  game::menu_save_init(s.gs(), a);
  ASSERT_EQ(a.gamPha, pha::kSave);
  EXPECT_EQ(a.sftKeyChg, game::soft::kTitle);
  s.step(game::_KEY_DIR_SOFT1);
  // genCnt is 1 while the question is open, and genFlg is its answer: 1 for No, 0 for Yes.
  EXPECT_EQ(a.genCnt, 1);
  EXPECT_EQ(a.genFlg, 1) << "the cursor waits on No";
  EXPECT_EQ(a.gamPha, pha::kSave);
  s.draw();
  s.step(game::_KEY_DIR_DOWN, game::_KEY_DIR_DOWN);
  EXPECT_EQ(s.pha(), 25) << "the slot list takes no keys under the question";
  s.step(game::_KEY_DIR_SOFT1);
  EXPECT_EQ(a.genCnt, 0) << "back answers No";
  EXPECT_EQ(a.gamPha, pha::kSave);
  // The last back only closed the question, so another is needed to ask again before Yes can be
  // tried.
  s.step(game::_KEY_DIR_SOFT1);
  ASSERT_EQ(a.genCnt, 1);
  s.step(game::_KEY_DIR_RIGHT, game::_KEY_DIR_RIGHT);
  EXPECT_EQ(a.genFlg, 0);
  // The whole set of files is copied, so a write to any slot or to another file would show up
  // after Yes.
  const auto files = s.disk->files.files;
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.gamPha, pha::kTitleSetup) << "Yes goes to the title";
  EXPECT_EQ(s.disk->files.files, files) << "with nothing written";
}

// Slot records of every kind of damage: nothing crashes, and each shows
// and loads as the checks say.
TEST(SaveLoadScreens, DamagedSlotsShowAsEmptyOrAsTheyAreAndNeverCrash) {
  Screens s;
  auto& a = s.app();
  auto& files = s.disk->files.files;
  // Slot 0 cut short; slot 1 all 0xFF; slot 2 all 0x7F.
  files[slot_file(0)].resize(1234);
  // These two have a slot's full length, so they can't be refused for their size as the cut one
  // can; it has to be their contents.
  files[slot_file(1)].assign(game::record::kSlotBytes, 0xFF);
  files[slot_file(2)].assign(game::record::kSlotBytes, 0x7F);
  // The second pass starts from what the first left behind, with slot 1 saved properly and then
  // spoiled again, so leftover state is tried as well.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Only 0 to 2 are slots in the list; with a last slot outside them the cursor must fall back
    // to 0.
    a.sys_save[game::sys_byte::kLastSlot] = 9;  // no slot
    game::menu_init(s.gs());
    a.title_jump = 0;
    game::menu_load_init(s.gs(), a);
    EXPECT_EQ(a.menu_csr, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.sav_tmp_dat[static_cast<size_t>(i)][0], 0) << i;
    for (int i = 0; i < 3; ++i) {
      a.menu_csr = i;
      s.draw();
      s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
      EXPECT_EQ(s.pha(), 21) << "an empty slot is not taken";
    }
    // Now a party of characters 6 and 7 in a place with no name, with a
    // difficulty out of range: used, drawn with empty panels.
    game::game_data_init(s.gs(), a);
    a.scr_hensu[sv::kPartyOrder] = 6;
    a.scr_hensu[sv::kPartyOrder + 1] = 7;
    a.scr_hensu[sv::kMapNameIndex] = 200;
    ASSERT_GT(game::game_save(s.gs(), a, 5000, 1), 0);
    files[slot_file(1)][game::save_flag::kDifficulty] = 9;  // refused by the load check
    // The file was changed after the save, so the summaries are made again before drawing.
    game::save_item_make(s.gs(), a);
    a.menu_csr = 1;
    s.draw();
    // The load screen is still open; the stack is reset so the save screen starts on an empty one.
    game::menu_init(s.gs());
    game::menu_save_init(s.gs(), a);
    for (int i = 0; i < 3; ++i) {
      a.menu_csr = i;
      s.draw();
    }
    files[slot_file(1)].assign(game::record::kSlotBytes, 0xFF);
  }
  game::game_data_init(s.gs(), a);
  a.scr_hensu[sv::kPartyOrder] = 7;
  a.scr_hensu[sv::kPartyOrder + 1] = 6;
  a.scr_hensu[sv::kMapNameIndex] = 200;
  ASSERT_GT(game::game_save(s.gs(), a, 5000, 2), 0);
  game::menu_init(s.gs());
  game::menu_load_init(s.gs(), a);
  ASSERT_NE(a.sav_tmp_dat[2][0], 0);
  // 200 does not fit in a signed byte and becomes -56. Casting both sides compares the byte alone,
  // whatever its sign.
  EXPECT_EQ(static_cast<int8_t>(a.sav_tmp_dat[2][1]), static_cast<int8_t>(200)) << "drawn as No data";
  // Changed in the summary only, not in the file, so it reaches the drawing below but not the
  // load.
  a.sav_tmp_dat[2][88] = 77;
  a.menu_csr = 2;
  s.draw();
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  ASSERT_EQ(s.pha(), 22);
  s.step(game::_KEY_DIR_SELECT, game::_KEY_DIR_SELECT);
  EXPECT_EQ(a.gamPha, pha::kMapLoad) << "the party of 7 and 6 loads, as the load check allows";
}

}  // namespace
