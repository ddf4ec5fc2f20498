// The end of a message: the window, busts and partner, the continue slot
// written when the kept field objects moved, and the jumps and warps the
// text leaves behind, on this map and to another.
#include "script/message_end.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "script/scene.h"
#include "script/script_rig.h"
#include "state/new_game.h"
#include "support/text_map.h"

namespace {

namespace pha = game::pha;

using test::Bytes;
using test::ScriptRig;

// The place code made of these two is 3 x 4 + 1 = 13. Codes 12 and 14 are thus other places of the
// same map, while the bare map number 3 reads as map 0, place 3. The field phase is also numbered
// 13, so an expected 13 can mean either.
constexpr int kMap = 3, kPlace = 1;
constexpr int kHere = kMap * 4 + kPlace;  // jump and warp targets are map x 4 + place
constexpr int kPartner = 5;
constexpr int kKept = 7;  // the special character of the place

// A field in phase 13 on map 3, place 1, with a message whose text has just
// ended and one person the player spoke to.
struct EndRig : ScriptRig {
  // A text offset of -1 with the wait at 1 is the state of a message that has run out. The partner
  // faces 0 but was made facing 2, so a turn back shows as a change of gchr_muki. Tests overwrite
  // single fields after this.
  EndRig() {
    auto& a = app();
    a.gamPha = pha::kField;
    var(299) = kMap;
    var(300) = kPlace;
    a.eveChrCnt = 10;
    a.scr_msg_wait = 1;
    a.scr_msg_idx = -1;
    a.cptDrw = 0x8 | 0x200;
    a.msgFlg = 0;
    a.eve_chr_num = kPartner;
    a.gchr_flg[kPartner] = 0x1;
    a.gchr_image_num[kPartner] = 3;
    a.gchr_make_muki[kPartner] = 2;
    a.gchr_muki[kPartner] = 0;
  }
  // One special character, standing where its record says.
  void keep_special() {
    // The field object and its record in the variables agree in every part, so sp_chr_save_chk
    // returns 0 until a test changes one side. The record is entry 0 of five blocks that start 20
    // variables apart: x at 1434, y at 1454, slot at 1474, image at 1494, facing at 1514. Variable
    // 1430 is the number of entries.
    auto& a = app();
    a.gchr_flg[kKept] = 0x1;
    a.gchr_x[kKept] = 120;
    a.gchr_y[kKept] = 240;
    a.gchr_image_num[kKept] = 40;
    a.gchr_muki[kKept] = 1;
    var(1430) = 1;
    var(1474) = kKept;
    var(1434) = 120;
    var(1454) = 240;
    var(1494) = 40;
    var(1514) = 1;
  }
  // Each case builds its own rig, so a file found here was written during that case.
  bool continue_written() { return mem->files.count("savedata5") != 0; }
};

TEST(MessageEnd, TheEndClosesTheWindowAndTurnsThePartnerBack) {
  struct Case {
    const char* name;
    bool text_ended;
    int partner;
    int partner_flag;
    int partner_image;
    bool turns_back;
  };
  // Images up to 35 turn and 36 does not, which pins the border between persons and objects. The
  // flag cases add 0x40 or 0x80 to the 0x1 of a present character, so one extra bit alone decides.
  const Case cases[] = {
      {"a person turns back to the way it was made", true, kPartner, 0x1, 3, true},
      {"the last person image still turns", true, kPartner, 0x1, 35, true},
      {"an object keeps its facing", true, kPartner, 0x1, 36, false},
      {"flag 0x40 keeps the facing", true, kPartner, 0x41, 3, false},
      {"flag 0x80 keeps the facing", true, kPartner, 0x81, 3, false},
      {"the player himself is no partner", true, 0, 0x1, 3, false},
      {"a partner slot past the field is ignored", true, 400, 0x1, 3, false},
      {"no partner", true, -1, 0x1, 3, false},
      {"a page turn keeps the window open", false, kPartner, 0x1, 3, false},
  };
  for (const auto& c : cases) {
    EndRig r;
    auto& a = r.app();
    a.eve_chr_num = c.partner;
    // Slots 400 and -1 must not index the arrays here, so those cases set up and watch slot 5
    // instead, which has to keep its facing. Partner 0 watches slot 0, the player himself.
    const auto p = static_cast<size_t>(c.partner == 0 ? 0 : kPartner);
    a.gchr_flg[p] = c.partner_flag;
    a.gchr_image_num[p] = static_cast<int8_t>(c.partner_image);
    a.gchr_make_muki[p] = 2;
    a.gchr_muki[p] = 0;
    // The busts, the name window, variable 84 and flag 13 all start away from their cleared values
    // of 0, 99, -1 and 0, so each check sees a real change at the end of the text and none on a
    // page turn.
    a.bupNum = {4, 5, 6};
    a.name_win_cod = 3;
    r.var(84) = 9;
    r.flag(13) = 1;
    // An offset of 0 or more means there is text left, so the call is a page turn and not the end.
    if (!c.text_ended) a.scr_msg_idx = 0;
    game::next_msg_set(r.gs(), a);
    EXPECT_EQ(a.gchr_muki[p], c.turns_back ? 2 : 0) << c.name;
    EXPECT_EQ((a.cptDrw & 0x8) == 0, c.text_ended) << c.name;
    EXPECT_EQ(a.name_win_cod == 99, c.text_ended) << c.name;
    EXPECT_EQ(r.var(84) == -1, c.text_ended) << c.name;
    EXPECT_EQ(r.flag(13) == 0, c.text_ended) << c.name;
    if (c.text_ended) {
      EXPECT_EQ(a.bupNum[0] | a.bupNum[1] | a.bupNum[2], 0) << c.name << ": the busts go with the window";
      EXPECT_EQ(a.cptDrw & 0x200, 0) << c.name << ": nor is the bust layer asked for";
    }
    // The wait is released in both situations, at the end of the text and on a page turn.
    EXPECT_EQ(a.scr_msg_wait, 0) << c.name;
  }
}

TEST(MessageEnd, AWalkStillRunningKeepsTheEndWaiting) {
  EndRig r;
  auto& a = r.app();
  // A count above 0 means characters are still walking. The first call closes the window but parks
  // the message at wait 3 and leaves flag 13 alone; the same call has to be made again once the
  // count is 0 to finish.
  a.move_chr_cnt = 2;
  r.flag(13) = 1;
  game::next_msg_set(r.gs(), a);
  EXPECT_EQ(a.scr_msg_wait, 3) << "the message step waits for the walk";
  EXPECT_EQ(r.flag(13), 1);
  EXPECT_EQ(a.cptDrw & 0x8, 0) << "the window is closed meanwhile";
  a.move_chr_cnt = 0;
  game::next_msg_set(r.gs(), a);
  EXPECT_EQ(a.scr_msg_wait, 0);
  EXPECT_EQ(r.flag(13), 0) << "the clean-up ran again once the walk ended";
}

TEST(MessageEndAutosave, TheContinueSlotFollowsMovedObjectsOnly) {
  struct Case {
    const char* name;
    bool moved;
    int var261;
    bool write_fails;
    bool written;
  };
  const Case cases[] = {
      {"nothing moved: no save", false, 0, false, false},
      {"a special character moved: the continue slot is written", true, 0, false, true},
      {"variable 261 set: no save although it moved", true, 2, false, false},
      {"a failed write leaves the first-move save pending", true, 0, true, false},
  };
  for (const auto& c : cases) {
    EndRig r;
    auto& a = r.app();
    // The initialisation comes before the settings below, so the place, the character count and
    // the ended message hold whatever it wrote. The special character's record also goes in after
    // it.
    game::game_data_init(r.gs(), a);
    r.var(299) = kMap;
    r.var(300) = kPlace;
    a.plyIdx = 0;
    a.eveChrCnt = 10;
    a.scr_msg_wait = 1;
    a.scr_msg_idx = -1;
    r.keep_special();
    r.var(261) = static_cast<int16_t>(c.var261);
    // The pending first-move save is raised in every case. It may drop to 0 only when the file was
    // really written, so after a failed write a later message can try again.
    r.gs().game_q_save_flg = 1;
    // The record still says 120, so this one coordinate is the whole difference that asks for a
    // save.
    if (c.moved) a.gchr_x[kKept] = 180;
    r.mem->fail_writes = c.write_fails;
    game::next_msg_set(r.gs(), a);
    EXPECT_EQ(r.continue_written(), c.written) << c.name;
    EXPECT_EQ(game::quick_save_chk(a), c.written ? 1 : 0) << c.name;
    EXPECT_EQ(r.gs().game_q_save_flg, c.written ? 0 : 1) << c.name;
    if (c.written) {
      EXPECT_EQ(r.var(1434), 180) << c.name << ": the record follows the character";
      EXPECT_EQ(game::sp_chr_save_chk(r.gs(), a), 0) << c.name << ": and is current again";
    }
  }
}

TEST(SpecialCharacterRecords, AnyPartThatLeftItsRecordCounts) {
  struct Case {
    const char* name;
    int var;  // the record variable changed, 0 none
    int value;
    int expect;
  };
  const Case cases[] = {
      {"all as recorded", 0, 0, 0},
      {"x", 1434, 60, 1},
      {"y", 1454, 60, 1},
      {"image", 1494, 41, 1},
      {"facing", 1514, 3, 1},
      {"an entry past the count is not looked at", 1430, 0, 0},
      {"a count past the list reads as the whole list", 1430, 3000, 0},
      {"a negative count reads as none", 1430, -4, 0},
      {"a slot 0 entry is no special character", 1474, 0, 0},
      {"a slot past the field is no special character", 1474, 900, 0},
  };
  for (const auto& c : cases) {
    EndRig r;
    r.keep_special();
    // Variable 0 stands for no change; the other cases alter one variable of the record and leave
    // the field object as it is.
    if (c.var != 0) r.var(c.var) = static_cast<int16_t>(c.value);
    EXPECT_EQ(game::sp_chr_save_chk(r.gs(), r.app()), c.expect) << c.name;
  }
}

TEST(SpecialCharacterRecords, OddValuesMatchTheRecordTheSaveWrites) {
  EndRig r;
  auto& a = r.app();
  r.keep_special();
  // The image is stored as 255 for -1, so the check has to compare in the stored form. Comparing
  // the raw -1 with 255 would report a difference after every save.
  a.gchr_image_num[kKept] = -1;  // saved as 255
  a.gchr_muki[kKept] = -1;
  a.gchr_x[kKept] = -60;
  EXPECT_EQ(game::sp_chr_save_chk(r.gs(), a), 1);
  // Saving rewrites the record from the field objects, which is why the same check turns from 1 to
  // 0 with no object moved in between.
  game::game_save(r.gs(), a, 1000, 0);
  EXPECT_EQ(game::sp_chr_save_chk(r.gs(), a), 0) << "a saved state never asks for another save";
}

// Scripts with two message labels, and the message that just ended having
// started at the first.
struct JumpRig : EndRig {
  // Offsets into the script just behind the markers \5, \6 and \10010, taken while the text is
  // built. A jump to label 6 must therefore land on second, and one to 10010 on event.
  int first = 0, second = 0, event = 0;
  JumpRig() {
    Bytes b;
    b.label(0).text("\\5");
    first = b.size();
    b.text("first").text("\\6");
    second = b.size();
    b.text("second").text("\\10010");
    event = b.size();
    b.text("event");
    load(b);
    // The field state of the base rig is set once more after the scripts are loaded, so it holds
    // whatever loading does to it.
    app().gamPha = pha::kField;
    var(299) = kMap;
    var(300) = kPlace;
    app().scr_msg_wait = 1;
    app().scr_msg_idx = -1;
    // The message that ended began at first, so label 6 lies ahead of that point.
    app().scr_msg_idx_mem = first;
    app().efe_wait_pha = 1;  // a closing transition keeps the warp target to read
    app().efe_wait_worp_x = -1;
    // The places the jumps warp to are in the resources.
    for (const int code : {kMap * 4, kMap * 4 + 2, 20 * 4, 40}) test::put_map_cells(*this, code);
  }
};

TEST(MessageJumps, SameMapGoesOnCrossMapWarps) {
  // kSecond and kEvent go on with text on this map, kEnded leaves no text, and kWarp leaves no
  // text but asks for a scene end.
  enum class Where { kSecond, kEvent, kEnded, kWarp };
  struct Case {
    const char* name;
    int kind;
    int label;
    int map;
    int x, y;
    Where where;
    int var293;
    int kept_x;  // the player's warp target on this map, -1 none
  };
  // Cells are 60 units wide, so cell 4 becomes position 240. Cell 40000 would be 2,400,000, far
  // past a 16-bit position, and is dropped while the text still goes on. For a warp the label is
  // not looked up here but kept in variable 293 for the arrival; 9999 there means none.
  const Case cases[] = {
      {"this map and place: the message goes on at the label", 1, 6, kHere, -1, 0, Where::kSecond, 9999, -1},
      {"this map with a cell: the player is moved there", 1, 6, kHere, 4, 7, Where::kSecond, 9999, 240},
      {"a cell no position can hold moves nobody", 1, 6, kHere, 40000, 7, Where::kSecond, 9999, -1},
      {"the event label of this map", 1, 10010, kHere, -1, 0, Where::kEvent, 9999, -1},
      {"a missing label ends the message", 1, 77, kHere, -1, 0, Where::kEnded, 9999, -1},
      {"the search from variable 306", 2, 6, kHere, -1, 0, Where::kSecond, 9999, -1},
      {"a direct offset", 3, 0, kHere, -1, 0, Where::kSecond, 9999, -1},
      {"an offset past the scripts ends the message", 3, 200000, kHere, -1, 0, Where::kEnded, 9999, -1},
      {"the map number alone is another place's code", 1, 6, kMap, -1, 0, Where::kWarp, 6, -1},
      {"another place of this map is a warp", 1, 6, kMap * 4, 2, 3, Where::kWarp, 6, -1},
      {"another map: no label is searched", 1, 10010, 20 * 4, 4, 7, Where::kWarp, 10010, -1},
  };
  for (const auto& c : cases) {
    JumpRig r;
    auto& a = r.app();
    a.msg_jmp_flg = static_cast<int8_t>(c.kind);
    // For kind 3 the label field is an offset. The offset of the second text is known only once
    // the rig is built, so 0 in the table stands for it.
    a.msg_jmp_lavel = c.kind == 3 ? (c.label == 0 ? r.second : c.label) : c.label;
    a.msg_jmp_map = c.map;
    a.msg_jmp_x = c.x;
    a.msg_jmp_y = c.y;
    a.msg_jmp_muki = 2;
    // Kind 2 starts its label search at this offset.
    r.var(306) = static_cast<int16_t>(r.first);
    r.var(275) = 4;
    game::next_msg_set(r.gs(), a);
    const int at = a.scr_msg_idx;
    switch (c.where) {
      case Where::kSecond:
        EXPECT_EQ(at, r.second) << c.name;
        break;
      case Where::kEvent:
        EXPECT_EQ(at, r.event) << c.name;
        break;
      case Where::kEnded:
      case Where::kWarp:
        EXPECT_EQ(at, -1) << c.name;
        break;
    }
    EXPECT_EQ(r.var(293), c.var293) << c.name;
    EXPECT_EQ(a.efe_wait_worp_x, c.kept_x) << c.name;
    // The request is used up whatever came of it, also when the label was missing, so the next
    // call does not jump again.
    EXPECT_EQ(a.msg_jmp_flg, 0) << c.name;
    const bool warp = c.where == Where::kWarp;
    // Variable 6 set to 6 asks for the scene end. A jump leaves mes_worp_flg raised beside it,
    // whereas mes_worp_chk lowers that flag when it handles a warp.
    EXPECT_EQ(r.var(6), warp ? 6 : 0) << c.name;
    EXPECT_EQ(a.mes_worp_flg, warp ? 1 : 0) << c.name;
    if (warp) {
      EXPECT_EQ(a.worpMap, c.map) << c.name;
      EXPECT_EQ(a.worpFlg, 2) << c.name;
      EXPECT_EQ(a.worpPosX, c.x < 0 ? -1 : c.x * 60)
          << c.name << ": x < 0 leaves the arrival as the map has it";
      if (c.x >= 0) {
        EXPECT_EQ(a.worpPosY, c.y * 60) << c.name;
      }
      EXPECT_EQ(a.worpMuki, 2) << c.name;
    }
    // The scene end then loads a map only for a warp.
    a.efe_wait_pha = 0;
    game::game_end_chk(r.gs(), a);
    EXPECT_EQ(a.gamPha, warp ? 11 : 13) << c.name;
    if (warp) {
      // Code 80 has to come out as map 20, place 0, since 20 x 4 + 0 = 80.
      EXPECT_EQ(r.var(299) * 4 + r.var(300), c.map) << c.name << ": the map and place of the code";
    }
  }
}

TEST(MessageJumps, Label10010MarksThePreviousEventDone) {
  JumpRig r;
  auto& a = r.app();
  r.var(275) = 4;
  a.msg_jmp_flg = 1;
  a.msg_jmp_lavel = 10010;
  a.msg_jmp_map = kHere;
  a.msg_jmp_x = -1;
  game::next_msg_set(r.gs(), a);
  // Done flags start at 230, so the event that was running, number 4, has flag 234. It must be
  // marked from the old value of variable 275 before that variable takes the new event, 10.
  EXPECT_EQ(r.flag(230 + 4), 1) << "event 4 is done";
  EXPECT_EQ(r.var(275), 10);
  EXPECT_EQ(a.map_msg_eve, 10);
  EXPECT_EQ(a.scr_msg_idx, r.event);
  EXPECT_EQ(r.var(293), 9999);
}

TEST(MessageJumps, ARefusedOrUnknownEventIsNotMarked) {
  struct Case {
    const char* name;
    int running;
    int flag;
  };
  // Added to 230 without a check, 9999 would give flag 10229 and -3 would give flag 227, which
  // belongs to no event of this range. A flag of -1 in the table means there is none to look at.
  const Case cases[] = {
      {"event 13 is never marked by a jump", 13, 230 + 13},
      {"no event running", 9999, -1},
      {"a negative event number", -3, -1},
  };
  for (const auto& c : cases) {
    JumpRig r;
    auto& a = r.app();
    r.var(275) = static_cast<int16_t>(c.running);
    a.msg_jmp_flg = 1;
    a.msg_jmp_lavel = 10010;
    a.msg_jmp_map = kHere;
    a.msg_jmp_x = -1;
    game::msg_jmp_chk(r.gs(), a);
    if (c.flag >= 0) {
      EXPECT_EQ(r.flag(c.flag), 0) << c.name;
    }
    EXPECT_EQ(r.var(275), 10) << c.name << ": the new event runs all the same";
  }
}

TEST(MessageJumps, TheDecidedConditionalJumpIsTaken) {
  struct Case {
    const char* name;
    int decided;
    int count;
    int label;
    int16_t offset_kind;
    bool taken;
  };
  const Case cases[] = {
      {"the second of two", 1, 2, 6, 0, true},
      {"the first of one", 0, 1, 6, 0, true},
      {"a label given as an offset", 1, 2, -2, 1, true},
      {"beyond the jumps defined", 1, 1, 6, 0, false},
      {"no label", 0, 2, 0, 0, false},
      {"a choice that is no jump", 5, 2, 6, 0, false},
  };
  for (const auto& c : cases) {
    JumpRig r;
    auto& a = r.app();
    // A decided value outside the two slots still fills slot 0 with a valid jump, so the case with
    // 5 shows that such a choice does not fall back to it.
    const auto j = static_cast<size_t>(c.decided >= 0 && c.decided < 2 ? c.decided : 0);
    a.msg_if_jyoken = c.decided;
    a.msg_if_jmp_cnt = c.count;
    // The value -2 stands for the run-time offset of the second text, and the offset kind of 1
    // tells the jump to use it directly instead of searching for a label.
    a.msg_if_jmp_lavel[j] = c.label == -2 ? r.second : c.label;
    a.msg_if_jmp_lavel_adr[j] = c.offset_kind;
    // With one jump defined and slot 1 decided, slot 1 is filled here all the same; the count
    // alone has to refuse it.
    a.msg_if_jmp_map[j] = kHere;
    a.msg_if_jmp_x[j] = -1;
    a.sel_idx = 2;
    game::msg_jmp_chk(r.gs(), a);
    EXPECT_EQ(a.scr_msg_idx, c.taken ? r.second : -1) << c.name;
    // The decision and the selection are reset whether or not the jump was taken, so an old choice
    // cannot act on the next message.
    EXPECT_EQ(a.msg_if_jyoken, -1) << c.name;
    EXPECT_EQ(a.sel_idx, 0) << c.name;
  }
}

TEST(MessageWarps, OnTheSpotOrByTheSceneEnd) {
  struct Case {
    const char* name;
    int map;
    int reload_flag;  // flag 63
    int plate_flag;   // flag 74
    bool on_the_spot;
    int scene_map;  // the code the scene end reads
    bool plate_cancelled;
  };
  // Flag 63 forces the scene end even for this map. The code 207 must then be replaced by 13,
  // because the scene end splits the code into map and place. Flag 74 keeps the name plate from
  // being cancelled.
  const Case cases[] = {
      {"207 is this map", 207, 0, 0, true, 0, false},
      {"this map's code", kHere, 0, 0, true, 0, false},
      {"another map", 40, 0, 0, false, 40, true},
      {"another map keeping its name plate", 40, 0, 1, false, 40, false},
      {"this map, reloaded", kHere, 1, 0, false, kHere, true},
      {"207 reloaded is spelled out for the scene end", 207, 1, 0, false, kHere, true},
  };
  for (const auto& c : cases) {
    JumpRig r;
    auto& a = r.app();
    a.mes_worp_flg = 1;
    a.worpMap = c.map;
    // Here the target is already a position, not a cell: 300 and 360 are cells 5 and 6 times 60.
    a.worpPosX = 300;
    a.worpPosY = 360;
    a.worpMuki = 1;
    r.flag(63) = static_cast<int8_t>(c.reload_flag);
    r.flag(74) = static_cast<int8_t>(c.plate_flag);
    game::mes_worp_chk(r.gs(), a);
    EXPECT_EQ(a.mes_worp_flg, 0) << c.name;
    EXPECT_EQ(a.efe_wait_worp_x, c.on_the_spot ? 300 : -1) << c.name;
    EXPECT_EQ(r.var(6), c.on_the_spot ? 0 : 6) << c.name;
    if (!c.on_the_spot) {
      EXPECT_EQ(a.worpMap, c.scene_map) << c.name;
    }
    EXPECT_EQ(a.map_name_cancel, c.plate_cancelled ? 1 : 0) << c.name;
  }
}

TEST(MessageWarps, AMapTheResourcesLackIsNoWayOut) {
  // The warp code and the jump to another map both leave the party where it
  // stands: no scene end, so the field is never covered for a map that
  // cannot load.
  JumpRig w;
  w.app().mes_worp_flg = 1;
  w.app().worpMap = 44;
  game::mes_worp_chk(w.gs(), w.app());
  // The refused request is still cleared, so it does not come back on each call.
  EXPECT_EQ(w.app().mes_worp_flg, 0);
  EXPECT_EQ(w.var(6), 0);

  JumpRig j;
  j.app().msg_jmp_flg = 1;
  j.app().msg_jmp_lavel = 6;
  j.app().msg_jmp_map = 44;
  game::next_msg_set(j.gs(), j.app());
  EXPECT_EQ(j.var(6), 0);
  EXPECT_EQ(j.app().mes_worp_flg, 0);
  EXPECT_EQ(j.app().msg_jmp_flg, 0);
}

TEST(MessageWarps, AWarpOnTheSpotOpensTheClosedScreen) {
  JumpRig r;
  auto& a = r.app();
  a.efe_wait_pha = 0;
  a.mes_worp_flg = 1;
  a.worpMap = 207;
  // A warp on the spot asks for no scene end, so this call itself has to clear the closed state
  // and start the opening.
  r.flag(53) = 2;
  game::mes_worp_chk(r.gs(), a);
  EXPECT_EQ(r.flag(53), 0);
  EXPECT_NE(a.efe_draw_flg, 0) << "the opening transition runs";
}

TEST(Enclosures, TheFirstEnclosureHoldingTheCharacter) {
  struct Case {
    const char* name;
    int count;
    int x, y;
    int expect;
  };
  // Enclosure 3 covers x 100-199, y 100-149; enclosure 4 x 150-249, y 100-199.
  const Case cases[] = {
      {"inside the first", 2, 120, 120, 3},
      {"inside both: the first in the list", 2, 160, 120, 3},
      {"inside the second only", 2, 220, 180, 4},
      {"the right edge is outside", 1, 200, 120, -1},
      {"the top-left corner is inside", 1, 100, 100, 3},
      {"outside both", 2, 50, 50, -1},
      {"an empty list", 0, 120, 120, -1},
      {"a count past the list reads as the whole list", 99, 220, 180, 4},
  };
  for (const auto& c : cases) {
    EndRig r;
    auto& a = r.app();
    a.kakoi_num = {3, 4, -1, 500, 0};
    a.kakoi_cnt = c.count;
    a.gchr_x[3] = 100, a.gchr_y[3] = 100, a.gchr_atr_size_x[3] = 100, a.gchr_atr_size_y[3] = 50;
    a.gchr_x[4] = 150, a.gchr_y[4] = 100, a.gchr_atr_size_x[4] = 100, a.gchr_atr_size_y[4] = 100;
    // Slot 2 is the character being tested; 3 and 4 are field characters too, whose position and
    // size form the enclosures.
    a.gchr_x[2] = static_cast<int16_t>(c.x);
    a.gchr_y[2] = static_cast<int16_t>(c.y);
    EXPECT_EQ(game::kakoi_hit_chk(r.gs(), a, 2), c.expect) << c.name;
  }
  EndRig r;
  // The list is not empty here, so the -1 comes from the character slot.
  r.app().kakoi_cnt = 1;
  EXPECT_EQ(game::kakoi_hit_chk(r.gs(), r.app(), 115), -1) << "no field character";
  EXPECT_EQ(game::kakoi_hit_chk(r.gs(), r.app(), -1), -1);
}

TEST(CharacterCreationAgain, WaitsForAListAndThenRuns) {
  EndRig r;
  Bytes b;
  b.label(0);
  // The label in front keeps the list away from offset 0, since 0 in variable 1 reads as no list.
  const int list = b.size();
  b.raw({254});  // an empty creation list
  r.load(b);
  auto& a = r.app();
  a.chrMakChk = true;
  r.var(1) = 0;
  game::mes_chr_make_chk(r.gs(), a);
  // The request survives the call without a list, so the same check can be repeated until one is
  // set.
  EXPECT_TRUE(a.chrMakChk) << "with no list the request stays";
  r.var(1) = static_cast<int16_t>(list);
  game::mes_chr_make_chk(r.gs(), a);
  EXPECT_FALSE(a.chrMakChk);
}

TEST(TalkProbe, NothingFoundKeepsNoPosition) {
  EndRig r;
  auto& a = r.app();
  a.chr_eve_pos_x = 77;
  // Recognisable values, so that any write by a probe that finds nobody would show. The slots
  // probed include -1 and 300, which must return -1 like the rest.
  a.chr_eve_pos_fall_x = {5, 6};
  for (int idx : {0, 1, 2, -1, 300}) {
    EXPECT_EQ(game::talk_chk(r.gs(), a, idx, 60, 60, 1, 0), -1) << idx;
  }
  EXPECT_EQ(a.chr_eve_pos_fall_x[0], 5);
  EXPECT_EQ(a.chr_eve_pos_fall_x[1], 6);
}

}  // namespace
