/*
 * Runs the byte-coded field script, one command after another, until a command yields, a message
 * opens, the program counter leaves the data or the step budget is spent. scr_go_sub fetches the
 * command byte and run_command decodes its operands, acts and sets the next program counter.
 * Commands that take several steps put the counter back on themselves and yield. Apart from the
 * operands, commands share state through the save flags and variables, the make parameters, the
 * return stack and scr_work32, which carries a message code too wide for a script slot.
 */
#include "script/interpreter.h"

#include <algorithm>
#include <climits>
#include <string>

#include "base/codes/capacities.h"
#include "base/codes/opcodes.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "data/tables/item_tables.h"
#include "data/texts/option_texts.h"
#include "data/texts/text_tables.h"
#include "field/collision/collision.h"
#include "field/events/field_events.h"
#include "field/events/warp.h"
#include "field/map/map_items.h"
#include "graphics/transitions.h"
#include "script/char_make.h"
#include "script/conditions.h"
#include "script/message_end.h"
#include "script/messages.h"
#include "script/script_data.h"
#include "script/script_faults.h"
#include "script/triggers.h"
#include "script/walks.h"
#include "state/items.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "ui/menu_icons.h"
#include "ui/shop.h"

namespace game {

// Events whose done flag must not be set by the scripts, closed by -1. Event 13 belongs to flag
// 230 + 13 = 243.
const std::array<int16_t, 2> flg_eve_sys_set_cancel_tbl{13, -1};

namespace {

constexpr int32_t kSaveCount = save_var::kCount;
constexpr int32_t kCreationList = 1;  // save variable: offset of the map's character-creation list
constexpr int32_t kCallDepth = 7;     // returns that may be pending at once

// One bound serves flags and variables alike. The accessors below do not check, so a number taken
// from script operands has to pass here first.
bool save_index(int32_t n) {
  return n >= 0 && n < kSaveCount;
}
bool chr_slot(int32_t n) {
  return in_range(n, cap::kFieldChars);
}

int16_t& var(GameLib& app, int32_t n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}
int8_t& flg(GameLib& app, int32_t n) {
  return app.scr_flg[static_cast<size_t>(n)];
}

// The operand words behind a command byte: W the value, A the address of a
// slot or label reference (-1 for a literal or a slot that cannot exist).
struct Operands {
  GameLib& app;
  int32_t at;  // offset behind the command byte
  // k counts bytes and an operand word takes two, so successive operands are read at 0, 2, 4 and
  // so on.
  int32_t W(int32_t k) const { return get_scr_code(app, at + k, 1); }
  int32_t A(int32_t k) const { return get_scr_code(app, at + k, 2); }
};

// The address of the label named by entry i of the label table at `table`,
// i being the operand word kept in the slot at `index`; -1 when either is
// no reference.
int32_t table_entry(GameLib& app, int32_t table, int32_t index) {
  if (table < 0 || index < 0) return -1;
  // Entries are two bytes wide: an index word of 3 reads the entry at table + 6.
  const int32_t i = get_scr_code(app, index, 1);
  return get_scr_code(app, table + 2 * i, 2);
}

// Callers must ask this before push_return, which writes without a check of its own.
bool call_room(const GameLib& app) {
  return app.ret_cnt < kCallDepth;
}

void push_return(GameLib& app, int32_t back) {
  app.ret_idx[static_cast<size_t>(app.ret_cnt++)] = back;
}

// A parameter outside the array reads as 0. The count is not consulted, so a caller that must tell
// a missing parameter from a real 0 has to compare with make_param_count.
int32_t make_param(const GameLib& app, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(app.makParDat.size()) ? app.makParDat[static_cast<size_t>(i)] : 0;
}

// The stored count is held to the array's size, so that it can be relied on as an index limit.
int32_t make_param_count(const GameLib& app) {
  return std::clamp(app.makParCnt, 0, static_cast<int32_t>(app.makParDat.size()));
}

void run_creation_list(gameSystem& gs, GameLib& app, int32_t list) {
  if (scr_action_chk_sub(gs, app, list, tbl_make_base[0], tbl_make_makFlg[0], 0) >= 0)
    char_make_ctrl(gs, app);
}

int32_t player_facing(const GameLib& app) {
  return chr_slot(app.plyIdx) ? app.gchr_muki[static_cast<size_t>(app.plyIdx)] : 0;
}

// Command 23: a flag and what its change sets off.
void flag_command(gameSystem& gs, GameLib& app, int32_t f, int32_t value) {
  if (!save_index(f)) return;
  // Flags are signed bytes: an operand of 255 is stored as -1.
  const auto v = static_cast<int8_t>(value & 0xFF);
  // Flags 230-399 are the done flags of events 0-169. Setting one needs the consent of
  // flg_eve_sys_set_chk, while clearing it does not: 243 can be set to 0 here but not to 1.
  const bool event_done = f >= 230 && f <= 399 && v != 0;
  if (!event_done || flg_eve_sys_set_chk(gs, app, f - 230) == 1) flg(app, f) = v;
  // Read after the store, so a change of the travel flag itself is already seen.
  const int8_t travel = flg(app, save_flag::kTravel);
  if (f == 1 && chr_slot(app.eve_chr_num)) {
    auto& muki = app.gchr_muki[static_cast<size_t>(app.eve_chr_num)];
    // Writing flag 1, whatever the value, turns the event's character one step down the facings
    // with a wrap: 2 becomes 1, and 0 becomes 3.
    muki = static_cast<int8_t>(muki <= 0 ? 3 : muki - 1);
  } else if (f == save_flag::kTravel && v == 2) {
    if (kakoi_hit_chk(gs, app, 2) >= 1) {
      app.air_ship_addy = 12;
      app.air_ship_ofy = 0;
      bgm_req(gs, app, bgm::kMain);
    }
  } else if (f == 54 && v == 1 && travel == 1) {
    flg(app, 39) = static_cast<int8_t>(player_facing(app));
  } else if (f == 58 && v == 1 && travel == 2) {
    flg(app, 40) = static_cast<int8_t>(player_facing(app));
  }
  // Asks for the creation list to be run again at the next yield command, as its conditions may
  // now come out differently.
  if (f != 36) app.chrMakChk = true;
}

// Command 24: a save variable, with the numbers that do more than hold a value.
void var_command(gameSystem& gs, GameLib& app, int32_t n, int32_t value) {
  if (!save_index(n)) return;
  int32_t v = value;
  if (n == save_var::kScriptRandom) {
    if (v == 14) {
      v = make_param(app, 0) + 30000;
    } else if (v == 3) {
      // Variable 298 holds the highest result wanted: 5 gives a remainder by 6. A value of -1
      // would make the range 0, and the division by it is avoided.
      const int32_t range = var(app, 298) + 1;
      v = range == 0 ? 0 : srnd(app) % range;
    } else if (v != 2) {
      v = 0;
    }
  }
  var(app, n) = static_cast<int16_t>(v);
  // The tests below use the value as stored in 16 bits, not the operand, so 65535 counts as -1
  // from here on.
  const int16_t stored = var(app, n);
  if (n == save_var::kScriptMessageJump && stored == 9998) {
    // 9998 is a request and not a target: it is replaced at once by what chk_event returns.
    var(app, n) = static_cast<int16_t>(chk_event(gs, app, 0, var(app, 1090)));
  } else if (n == 301) {
    shop_menu_make(gs, app, stored, make_param(app, 0));
  } else if (n == save_var::kEventMessage) {
    if (stored == 2) {
      eve_msg_go_chk_sub(gs, app, var(app, save_var::kScriptMessageJump));
    } else if (stored == 1) {
      eve_msg_go_chk(gs, app);
    } else if (stored == 0) {
      var(app, save_var::kScriptMessageJump) = 9999;
      eve_msg_go_chk_sub(gs, app, 9999);
      const int32_t e = app.map_msg_eve;
      // The upper bound is tested here. A negative event number is turned down by
      // flg_eve_sys_set_chk before the flag is written.
      if (230 + e < kSaveCount && flg_eve_sys_set_chk(gs, app, e) == 1) flg(app, 230 + e) = 1;
    }
  }
  app.chrMakChk = true;
}

// Command 33: a warp by the make parameters.
void warp_command(gameSystem& gs, GameLib& app, int32_t w) {
  // This happens even if the warp is then refused by one of the tests below.
  worp_chr_clr(gs, app);
  if (!chr_slot(app.plyIdx) || app.gchr_hp[static_cast<size_t>(app.plyIdx)] == 0) return;
  const int32_t k = make_param_count(app);
  // A warp to a map the resources do not hold would leave a black field:
  // the player stays where he stands.
  const int32_t away = k == 1 ? make_param(app, 0) : (k >= 4 ? make_param(app, 3) : -1);
  // Numbers 192-196 in the short form lead to scene end 3 instead of a map, so they must not be
  // held up by the map check.
  const bool ending = k == 1 && away >= 192 && away <= 196;
  if ((k == 1 || k >= 4) && !ending && worp_map_chk(gs, app, away) == 0) return;
  efe_wait_set(gs, app, 1);
  // Reset before the form is chosen, so a position left by an earlier warp cannot be taken for
  // this one's.
  app.worpPosX = -1;
  app.worpFlg = static_cast<int8_t>(w == 99 ? 1 : 2);
  auto& scene_end = var(app, save_var::kSceneEnd);
  if (k == 0) {
    // Four places to a map: map 5, place 2 gives 22. This form warps to the place the player is
    // already in.
    app.worpMap = var(app, save_var::kMapNumber) * 4 + var(app, save_var::kPlaceNumber);
    scene_end = 6;
  } else if (k == 1) {
    const int32_t m = make_param(app, 0);
    if (m >= 192 && m <= 196) {
      scene_end = 3;
    } else {
      app.worpMap = m;
      scene_end = 6;
    }
  } else if (k == 3) {
    chara_worp(gs, app, make_param(app, 0), make_param(app, 1), make_param(app, 2));
    if (app.scr_tobi_flg != 0) app.scr_tobi_flg = 2;
  } else if (k >= 4) {
    app.worpPosX = make_param(app, 0);
    app.worpPosY = make_param(app, 1);
    app.worpMuki = static_cast<int8_t>(make_param(app, 2) & 0xFF);
    app.worpMap = make_param(app, 3);
    scene_end = 6;
  }
}

// Command 38: the code of the event at hand, by which its message is found.
void event_code_command(gameSystem&, GameLib& app, int32_t slot, int32_t w) {
  if (w == 6666) {
    // The item last given or taken: kind x 1000 + index + 20,000.
    const auto last = static_cast<uint16_t>(var(app, 288));
    // The high byte is the kind and the low byte the index: 0x0203 gives 2 * 1000 + 3 + 20000 =
    // 22003.
    set_scr_work(app, slot, (last >> 8) * 1000 + (last & 0xFF) + 20000);
    return;
  }
  int32_t e = var(app, save_var::kConditionValue);
  if (e == 200) e = 0;
  const int32_t k = make_param_count(app);
  const auto p = [&](int32_t i) { return static_cast<int64_t>(make_param(app, i)); };
  bool flag_ok = true;
  if (k >= 4) {
    const int32_t f = make_param(app, 2);
    const int32_t fv = save_index(f) ? flg(app, f) : -1;
    // Parameter 3 names the wanted state: 0 asks for a cleared flag, anything else for 1, 2 or 4.
    // A flag number out of range gives -1, which meets neither, and the code becomes 8888.
    flag_ok = p(3) == 0 ? fv == 0 : (fv == 1 || fv == 2 || fv == 4);
  }
  // Parameters from map data may be any number: the code is worked out wide.
  int64_t code = 0;
  if (!flag_ok) {
    code = 8888;
  } else if (k >= 3) {
    // Parameters 2, 5 and 107 give 7 + 20000 + 500 + 30000 = 50507.
    code = p(2) % 100 + p(0) * 10000 + p(1) * 100 + 30000;
  } else if (k == 2) {
    code = p(0) * 1000 + p(1) % 1000;
  } else if (k == 1) {
    code = p(0) * 1000 + e % 1000;
  } else {
    code = e % 1000;
  }
  // Cleared first so that a wide code from an earlier event is not picked up by the next message
  // search.
  app.scr_work32 = 0;
  if (code >= 65536) {
    // A code that does not fit 16 bits goes here and leaves the slot as it was. The next
    // find-message command prefers it to its own operand.
    app.scr_work32 = static_cast<int32_t>(std::min<int64_t>(code, INT32_MAX));
  } else {
    set_scr_work(app, slot, static_cast<int32_t>(code));
  }
}

// Command 39: the treasure box the player examines tells what it holds and,
// when the find can be taken, is marked opened.
void open_box_command(gameSystem& gs, GameLib& app, int32_t slot) {
  const int32_t b = app.chkChrHit;
  // Each box takes three parameters: box 2 reads 6, 7 and 8. If the third would lie outside the
  // array, nothing happens and the slot keeps its value.
  if (b < 0 || 3 * b + 2 >= static_cast<int32_t>(app.makParDat.size())) return;
  const int32_t kind = make_param(app, 3 * b) & 0xFF;
  const int32_t number = make_param(app, 3 * b + 1) & 0xFF;
  const int32_t count = make_param(app, 3 * b + 2) & 0xFF;
  int8_t& result = flg(app, save_flag::kItemCheckResult);
  int32_t v = 0;
  if (kind == 5) {
    // Gold is the product of the two bytes, such as 20 * 50 = 1000, and at most 255 * 255 = 65025.
    const int32_t amount = count * number;
    const int64_t gold = sint_get(app, app.scr_hensu, save_var::kGold);
    // A find that would lift the purse above 99,999,999 is refused whole. Result 2 then keeps the
    // box closed below, while its message is still prepared.
    if (gold + amount <= 99999999) {
      sint_set(app, app.scr_hensu, save_var::kGold, static_cast<int32_t>(gold + amount));
      result = 1;
    } else {
      result = 2;
    }
    app.code_put_work_str[0] = std::to_string(amount) + " GOLD";
    app.code_put_work[0] = 1;
    // Gold has no item number, so the script's slot receives -1.
    v = -1;
  } else {
    // Only the four item kinds before the key items' end hold things.
    if (kind > 4) return;
    const int32_t item = item_base_tbl[static_cast<size_t>(kind)] + number;
    if (item >= kItemCount) return;
    app.item_col_idx2 = get_item_icon(gs, app, item);
    app.item_col_idx = kind + 10;
    item_chk(gs, app, item, 2);
    app.code_put_work_str[0] = std::string(text_of(gs.japan, item_nam_tbl, e_item_nam_tbl, item));
    app.code_put_work[0] = count;
    v = item;
  }
  var(app, save_var::kMessageRunnerCleared) = static_cast<int16_t>(app.code_put_work[0]);
  // For items this branch's code assigns no result itself, so the test reads what the flag holds
  // once item_chk has run.
  if (result != 2) {
    snd_req_sub(gs, app, se::kTreasure, 1);
    const int32_t map = var(app, save_var::kMapNumber), place = var(app, save_var::kPlaceNumber);
    // The box's ordinal in this place, counted from the first treasure box character.
    const int32_t s = app.eve_chr_num - app.tboxIdx;
    const int32_t base = get_map_item_num(gs, app, map, place);
    // These limits keep the bit number within 1-32 and the ordinal within the place's own boxes.
    // If one fails, the find stands but no box is marked or counted.
    if (map >= 0 && map < 34 && s >= 0 && base + s <= 31 && get_map_item_cnt(gs, app, map, place) >= 1 &&
        s < get_map_item_cnt(gs, app, map, place)) {
      // Bits are numbered from 1: base 4 and ordinal 2 mark bit 7.
      sint_bit_set(app, app.scr_hensu, save_var::treasure_boxes(map), save_var::kTreasureBoxWords,
                   base + s + 1, 1);
      Update_Counter(app, 1105, 1);
      tbx_open_set(gs, app, app.eve_chr_num);
    }
  }
  app.scr_tbox_msg_flg = 1;
  set_scr_work(app, slot, v);
}

// The outcome of one command for the loop.
enum class Next { Go, Yield };

// The operand bytes behind a command byte; 46-251 take the command byte
// alone, and a label marker met in straight-line code is stepped over.
int32_t operand_bytes(int32_t c) {
  // Tested first, as the marker has a length of its own apart from the operand table.
  if (c == scr_cmd::kLabelMarker) return scr_cmd::kLabelMarkerRest;
  return c >= 0 && c < scr_cmd::kCommands ? scr_cmd::kOperandBytes[static_cast<size_t>(c)] : 0;
}

// p is the offset of the command byte. The program counter is moved on before the command acts, so
// a branch that finds nothing to do can simply return Go.
Next run_command(gameSystem& gs, GameLib& app, int32_t c, int32_t p) {
  const int32_t o = p + 1;
  const Operands op{app, o};
  auto& pc = app.scr_idx;
  // Behind the operands unless the command jumps, calls or waits on itself.
  pc = o + operand_bytes(c);
  const auto jump = [&](int32_t to) {
    // A target of -1 means the operand was no reference, and the script runs on behind the
    // command.
    if (to >= 0) pc = to;
  };
  switch (c) {
    case scr_cmd::kYield:
      // The list is evaluated only if a flag or variable changed since the last time. An offset of
      // 0 stands for no list.
      if (app.chrMakChk && var(app, kCreationList) != 0) {
        run_creation_list(gs, app, var(app, kCreationList));
        app.chrMakChk = false;
      }
      return Next::Yield;
    case scr_cmd::kGoto:
      jump(op.A(0));
      return Next::Go;
    case scr_cmd::kMessage:
      if (op.A(0) >= 0) {
        app.joy_wait = 3;
        app.scr_msg_idx = op.A(0);
        scr_msg_clr(gs, app);
      }
      return Next::Go;
    case scr_cmd::kInit: {
      const int32_t v = op.W(0);
      // The slot never receives 0 from this command: a zero operand is turned into 1.
      set_scr_work(app, op.A(2), v == 0 ? 1 : v);
      return Next::Go;
    }
    case scr_cmd::kJumpTable:
      jump(table_entry(app, op.A(0), op.A(2)));
      return Next::Go;
    case scr_cmd::kMake:
      if (op.A(0) >= 0) run_creation_list(gs, app, op.A(0));
      return Next::Go;
    case scr_cmd::kEventKind: {
      const int32_t r = scr_action_chk_sub(gs, app, op.A(0), tbl_make_base[1], tbl_make_makFlg[1], 0);
      if (r < 0) return Next::Go;
      // The byte behind the place that scr_action_chk_sub found is the event's kind.
      var(app, save_var::kEventTrigger) = static_cast<int16_t>(get_byte_code(app, r + 1));
      const int16_t kind = var(app, save_var::kEventTrigger);
      if (chr_slot(app.plyIdx) && app.gchr_flg[static_cast<size_t>(app.plyIdx)] == 0 &&
          (kind == 4 || kind == 22)) {
        char_make_ctrl(gs, app);
        return Next::Yield;
      }
      return Next::Go;
    }
    case scr_cmd::kMessageList: {
      if (op.A(0) < 0) return Next::Go;
      const int32_t r = scr_action_chk_sub(gs, app, op.A(0), tbl_make_base[2], tbl_make_makFlg[2], 0);
      // The word behind the found entry refers to the message. Setting the index ends the script's
      // step in scr_go_sub, unless it is -1.
      if (r >= 0) app.scr_msg_idx = get_scr_code(app, r + 1, 2);
      return Next::Go;
    }
    case scr_cmd::kIfEq:
    case scr_cmd::kIfNe:
    case scr_cmd::kIfLt:
    case scr_cmd::kIfGt:
    case scr_cmd::kIfLe:
    case scr_cmd::kIfGe: {
      const int32_t a = op.W(0), b = op.W(2);
      const bool yes = c == scr_cmd::kIfEq   ? a == b
                       : c == scr_cmd::kIfNe ? a != b
                       : c == scr_cmd::kIfLt ? a < b
                       : c == scr_cmd::kIfGt ? a > b
                       : c == scr_cmd::kIfLe ? a <= b
                                             : a >= b;
      if (yes) jump(op.A(4));
      return Next::Go;
    }
    case scr_cmd::kAdd:
    case scr_cmd::kSub:
    case scr_cmd::kMul:
    case scr_cmd::kDiv:
    case scr_cmd::kMod: {
      // Unsigned arithmetic wraps without undefined behaviour. The result is cut to 16 bits, so 3
      // - 5 gives 65534, and a division or remainder by 0 gives 0.
      const auto a = static_cast<uint32_t>(op.W(0)), y = static_cast<uint32_t>(op.W(2));
      uint32_t r = 0;
      if (c == scr_cmd::kAdd) r = a + y;
      if (c == scr_cmd::kSub) r = a - y;
      if (c == scr_cmd::kMul) r = a * y;
      if (c == scr_cmd::kDiv) r = y == 0 ? 0 : a / y;
      if (c == scr_cmd::kMod) r = y == 0 ? 0 : a % y;
      set_scr_work(app, op.A(0), static_cast<int32_t>(r & 0xFFFF));
      return Next::Go;
    }
    case scr_cmd::kSet:
      set_scr_work(app, op.A(0), op.W(2));
      return Next::Go;
    case scr_cmd::kFindMessage:
    case scr_cmd::kFindMessageAt: {
      app.joy_wait = 3;
      int32_t n = op.W(2);
      if (app.scr_work32 != 0) {
        n = app.scr_work32;
        // Used once and then cleared, so that a later search goes by its operand again.
        app.scr_work32 = 0;
      }
      const int32_t from = c == scr_cmd::kFindMessage ? op.A(0) : op.W(0);
      app.scr_msg_idx = chk_scr_msg(app, from, n);
      // A failed search leaves the index at -1, and the script goes on in the same step.
      if (app.scr_msg_idx != -1) scr_msg_clr(gs, app);
      return Next::Go;
    }
    case scr_cmd::kFlag:
      flag_command(gs, app, op.W(0), op.W(2));
      return Next::Go;
    case scr_cmd::kVar:
      var_command(gs, app, op.W(0), op.W(2));
      return Next::Go;
    case scr_cmd::kIfFlag: {
      const int32_t f = op.W(0);
      if (save_index(f) && flg(app, f) == op.W(2)) jump(op.A(4));
      return Next::Go;
    }
    case scr_cmd::kIfVar:
      if (chk_hensu(gs, app, op.W(2), op.W(4), op.W(0)) != 0) jump(op.A(6));
      return Next::Go;
    case scr_cmd::kGetFlag:
    case scr_cmd::kGetVar: {
      const int32_t n = op.W(2);
      if (save_index(n)) set_scr_work(app, op.A(0), c == scr_cmd::kGetFlag ? flg(app, n) : var(app, n));
      return Next::Go;
    }
    case scr_cmd::kCall:
    case scr_cmd::kCallAt: {
      const int32_t to = c == scr_cmd::kCall ? op.A(0) : op.W(0);
      // A call by label needs a valid reference; a call by value needs an offset inside the script
      // data. With a bad target or a full return stack the call is passed over.
      if (call_room(app) && (c == scr_cmd::kCall ? to >= 0 : scr_in_data(app, to))) {
        push_return(app, pc);
        pc = to;
      }
      return Next::Go;
    }
    case scr_cmd::kReturn:
      // A return with nothing pending just steps on.
      if (app.ret_cnt > 0) pc = app.ret_idx[static_cast<size_t>(--app.ret_cnt)];
      return Next::Go;
    case scr_cmd::kAddress:
      // Stores the reference's address and not the value behind it, which is the form the CallAt
      // and FindMessageAt commands take.
      if (op.A(2) >= 0) set_scr_work(app, op.A(0), op.A(2));
      return Next::Go;
    case scr_cmd::kWarp:
      warp_command(gs, app, op.W(0));
      return Next::Go;
    case scr_cmd::kWalk:
      if (op.A(0) >= 0 && chr_mov_ctrl(gs, app, op.A(0)) == 0) {
        // While chr_mov_ctrl returns 0 the counter stays on this command, so the same walk is
        // continued at the next step.
        pc = p;
        return Next::Yield;
      }
      return Next::Go;
    case scr_cmd::kCallTable: {
      const int32_t to = table_entry(app, op.A(0), op.A(2));
      if (call_room(app) && to >= 0) {
        push_return(app, pc);
        pc = to;
      }
      return Next::Go;
    }
    case scr_cmd::kItem:
      // The count is set before item_chk is called. Item number 65535 sets the count and checks
      // nothing, leaving flag 1 alone.
      app.item_chk_cnt = op.W(4);
      if (op.W(0) != 65535) flg(app, 1) = static_cast<int8_t>(item_chk(gs, app, op.W(0), op.W(2)));
      return Next::Go;
    case scr_cmd::kEventCode:
      event_code_command(gs, app, op.A(0), op.W(0));
      return Next::Go;
    case scr_cmd::kOpenBox:
      open_box_command(gs, app, op.A(0));
      return Next::Go;
    case scr_cmd::kTableAddress: {
      const int32_t at = table_entry(app, op.A(2), op.A(4));
      if (at >= 0) set_scr_work(app, op.A(0), at);
      return Next::Go;
    }
    case scr_cmd::kParam: {
      const int32_t n = op.W(0);
      // A parameter that was not given leaves the slot unchanged, so the script can put a default
      // there beforehand.
      if (make_param_count(app) > n) set_scr_work(app, op.A(2), make_param(app, n));
      return Next::Go;
    }
    case scr_cmd::kTransition:
      // The command is met once per step until the transition is over. A draw flag of 0 means it
      // has yet to be started, so the first pass sets it up and waits.
      if (app.efe_draw_flg == 0) {
        // No kind starts nothing and leaves nothing to wait for; a length of
        // 0 would never count down to its end, so the shortest runs.
        if (op.W(0) == 0) return Next::Go;
        efe_set(gs, app, op.W(0), std::max(op.W(2), 1), op.W(4), op.W(6), op.W(8));
        pc = p;
        return Next::Yield;
      }
      if (disp_efe_ctrl(gs, app) == 0) {
        pc = p;
        return Next::Yield;
      }
      // Back to 0, or the next transition command would take itself for one already running.
      app.efe_draw_flg = 0;
      return Next::Go;
    case scr_cmd::kMusic: {
      const int32_t n = op.W(0);
      if (n == 9999) {
        snd_stop(gs, app, 0);
      } else {
        bgm_req(gs, app, n);
      }
      return Next::Go;
    }
    case scr_cmd::kSound: {
      int32_t n = op.W(0);
      // 5555 takes the sound number from the low byte of the first make parameter. Numbers above
      // 28 are ignored.
      if (n == 5555) n = make_param(app, 0) & 0xFF;
      if (n <= 28) snd_req_sub(gs, app, n, 1);
      return Next::Go;
    }
    default:
      return Next::Go;  // the no-operation commands, 46-251 and the label marker only step on
  }
}

}  // namespace

int32_t scr_go_sub(gameSystem& gs, GameLib& app, int32_t /*mode*/) {
  // An open message or a pending message wait has the step to itself, and the script stands still
  // until both are over.
  if (app.scr_msg_idx != -1 || app.scr_msg_wait != 0) return scr_msg_step(gs, app);
  app.uin_sindo = 0;
  for (int32_t n = 0;; ++n) {
    // Guards against a script that loops without yielding. The fault is noted and the counter is
    // kept, so the next step goes on from the same place.
    if (n == kScrStepBudget) {
      scr_fault(app, kScrFaultNoYield, app.scr_idx);
      break;
    }
    const int32_t p = app.scr_idx;
    // No script to run at the program counter: the step is over.
    if (!scr_in_data(app, p)) break;
    app.scr_idx = p + 1;
    const int32_t c = get_scr_code(app, p, 0);
    // A command that opened a message ends the step even without yielding, since the message has
    // to be shown before the script continues.
    if (run_command(gs, app, c, p) == Next::Yield || app.scr_msg_idx != -1) break;
  }
  flg(app, 35) = 0;
  return 0;
}

int32_t flg_eve_sys_set_chk(gameSystem&, GameLib&, int32_t eve) {
  // The cast turns a negative number into a very large one, so a single comparison rejects both
  // ends of the range.
  if (static_cast<uint32_t>(eve) > 169) return 0;
  for (int16_t e : flg_eve_sys_set_cancel_tbl) {
    if (e == -1) break;
    if (e == eve) return 0;
  }
  return 1;
}

void flg_eve_sys_set(gameSystem& gs, GameLib& app, int32_t eve) {
  // The check keeps the index within 230-399, so the write needs no bound of its own.
  if (flg_eve_sys_set_chk(gs, app, eve) == 1) flg(app, 230 + eve) = 1;
}

}  // namespace game
