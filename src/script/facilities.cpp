/*
 * Turns the KEY=value list behind a message's facility code into a pending request. msg_game_set
 * reads one pair at a time through cmd_dat_get, and apply_pair offers it first to the battle
 * settings and then to the request's own keys. Results go straight into GameLib fields and save
 * variables, so pairs take effect in list order and the wait keys depend on the wait opened before
 * them. Script numbers for combatants are turned into indices by btl_chr_idx_get, which reads the
 * current party order.
 */
#include "script/facilities.h"

#include <span>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "battle/scene/action_queue.h"
#include "input/keymask.h"
#include "script/battle_events.h"
#include "script/busts.h"
#include "script/script_data.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int16_t kRequested = 2;
constexpr int16_t kKindArena = 5;
constexpr int8_t kNoSpeakerPlate = 99;
constexpr int32_t kEnemiesPerBattle = 10;

constexpr int32_t kCommandBits = 16;
constexpr int32_t kMenuCommands = btl_cmd::kEscape + 1;  // bits 0-6: the commands of the battle menu
constexpr int16_t kSelfUseBit = 0x400;

// Bit v of a 16-bit command set; none for a number outside 0-15.
int16_t command_bit(int32_t v) {
  // The range test comes before the shift because shifting by a negative or too large count is
  // undefined. A number outside the range yields 0, which changes nothing when it is OR-ed into a
  // set.
  return v >= 0 && v < kCommandBits ? static_cast<int16_t>(1 << v) : 0;
}

// The battle menu's cursor on the lowest command the script opened.
void menu_cursor_on_first(GameLib& app) {
  // With bits 3 and 5 set the cursor lands on command 3. If none of bits 0-6 is set, the loop runs
  // out and the cursor fields keep their old values.
  for (int32_t i = 0; i < kMenuCommands; ++i) {
    if ((app.btl_act_ring_ico & (1 << i)) == 0) continue;
    app.selBtl = app.selBtlBk = i;
    app.selVec = 1;
    app.selXlen = 1;
    app.selLoopMode = 0;
    app.selMax = 6;
    app.selNum = i == btl_cmd::kEscape ? 0 : i;
    return;
  }
}

// A queue place the script gives a party member or an enemy (210-223).
void queue_place(gameSystem& gs, GameLib& app, int32_t v, int32_t first) {
  if (v < 210 || v > 223) return;
  // In the aftermath phase the place moves back by one, so TOP (first = 0) fills place 1 and NXT
  // (first = 1) fills place 2.
  const int32_t s = first + (app.btl_pha == bpha::kAftermath ? 1 : 0);
  const int32_t idx = btl_chr_idx_get(app, v);
  app.btl_que_chr_pos_ini[static_cast<size_t>(s)] = idx;
  btl_que_chr_pos_set(gs, app, idx, s);
}

// The combat switches of the COM key.
void battle_command(GameLib& app, int32_t v) {
  // Command 3 lifts just the lock, while 9 undoes both settings made by 4. Commands 5 and 6 are
  // stored as they are, so btl_last_flg tells them apart.
  switch (v) {
    case 2:
      app.scr_btl_sakusen_lock = 1;
      break;
    case 3:
      app.scr_btl_sakusen_lock = 0;
      break;
    case 4:
      app.btl_tut_flg = 1;
      app.scr_btl_sakusen_lock = 1;
      break;
    case 5:
    case 6:
      app.btl_last_flg = static_cast<int16_t>(v);
      break;
    case 7:
      app.que_irekae_lock = 1;
      break;
    case 9:
      app.btl_tut_flg = 0;
      app.scr_btl_sakusen_lock = 0;
      break;
    default:
      break;
  }
}

// The settings of a scripted battle.  False for a key that is none of them.
bool apply_battle_pair(gameSystem& gs, GameLib& app, const std::string& key, int32_t v) {
  // Resolved on demand, because v is a combatant number for some keys and a plain value or bit
  // number for others.
  const auto idx = [&] { return btl_chr_idx_get(app, v); };
  if (key == "I") {
    // Repeated keys add up: I=0 followed by I=2 leaves bits 0 and 2 set. The cursor is placed anew
    // after each pair because a later one may open a lower command.
    app.btl_act_ring_ico = static_cast<int16_t>(app.btl_act_ring_ico | command_bit(v));
    menu_cursor_on_first(app);
  } else if (key == "K" || key == "TOP") {
    queue_place(gs, app, v, 0);
  } else if (key == "NXT") {
    queue_place(gs, app, v, 1);
  } else if (key == "COM") {
    battle_command(app, v);
  } else if (key == "US") {
    app.btl_skl_use_select = static_cast<int16_t>(v);
  } else if (key == "ND") {
    app.btl_chr_no_death |= 1 << idx();
  } else if (key == "OD") {
    app.btl_chr_one_death |= 1 << idx();
  } else if (key == "EC") {
    app.btl_end_chr = idx();
  } else if (key == "TGT") {
    app.btl_eve_target = static_cast<int16_t>(idx());
  } else if (key == "SC") {
    app.btl_menu_sel_chr |= 1 << idx();
  } else if (key == "EX") {
    app.btl_skl_exe_sel = static_cast<int16_t>(app.btl_skl_exe_sel | command_bit(v));
  } else if (key == "TK0I" || key == "TK1I") {
    int16_t& set = app.toki_btl_act_ring_ico[key == "TK0I" ? 0 : 1];
    // The self-use bit goes in with each pair, so TK0I=1 adds 0x002 and 0x400, giving 0x402 on an
    // empty set.
    set = static_cast<int16_t>(set | command_bit(v) | kSelfUseBit);
  } else if (key == "TK0US" || key == "TK1US") {
    app.toki_btl_skl_use_select[key == "TK0US" ? 0 : 1] = static_cast<int16_t>(v);
  } else {
    return false;  // KS and unknown keys
  }
  return true;
}

// One KEY=value pair of the list.
void apply_pair(gameSystem& gs, GameLib& app, const std::string& key, int32_t v) {
  if (apply_battle_pair(gs, app, key, v)) return;
  auto& wait_idx = app.scr_btl_wait_idx;
  // D, C and L fill the wait that the latest W opened. With the index at -1, W=3 then D=50 puts
  // both at index 0, whereas a D met while the index is still -1 is ignored.
  const bool has_wait = wait_idx >= 0 && wait_idx < static_cast<int16_t>(app.scr_btl_wait.size());
  const auto w = static_cast<size_t>(has_wait ? wait_idx : 0);
  if (key == "G") {
    app.scr_hensu[save_var::kFacilityKind] = static_cast<int16_t>(v);
  } else if (key == "P") {
    app.scr_hensu[save_var::kFacilityParam] = static_cast<int16_t>(v);
  } else if (key == "F") {
    app.scr_btl_field = static_cast<int16_t>(v);
  } else if (key == "W") {
    // A battle waits on four conditions at most; a fifth is dropped.
    if (wait_idx + 1 < static_cast<int16_t>(app.scr_btl_wait.size())) {
      ++wait_idx;
      app.scr_btl_wait[static_cast<size_t>(wait_idx)] = static_cast<int16_t>(v);
    }
  } else if (key == "D") {
    if (has_wait) app.scr_btl_wait_dat[w] = v;
  } else if (key == "C") {
    if (has_wait) app.scr_btl_wait_chr[w] = static_cast<int16_t>(btl_chr_idx_get(app, v));
  } else if (key == "L") {
    if (has_wait) app.scr_btl_wait_label[w] = v;
  }
}

}  // namespace

// Both lookups go through the party order, so the result holds only as long as that order stays
// the same.
int32_t btl_chr_idx_get(const GameLib& app, int32_t num) {
  if (num >= 210 && num < 220) {
    for (int32_t s = 0; s < save_var::kPartyOrderCount; ++s) {
      if (app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + s)] == num - 210) return s;
    }
    return 0;
  }
  if (num >= 220 && num < 220 + kEnemiesPerBattle) {
    int32_t party = 0;
    // The enemies' indices begin where the party ends, at the first negative slot or at
    // kPartyOrderCount - 1. With two members in front of a negative slot, 221 gives 2 + 221 - 220
    // = 3.
    while (party < save_var::kPartyOrderCount - 1 &&
           app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + party)] >= 0) {
      ++party;
    }
    return party + num - 220;
  }
  return 0;
}

// The old wait conditions are reset before the list is read, so that the new pairs are not wiped
// again. On return scr_msg_idx stands behind the list, or is -1 if the message ended there.
void msg_game_set(gameSystem& gs, GameLib& app) {
  btl_wait_jyoken_reset(gs, app);
  ++app.scr_msg_idx;
  app.scr_hensu[save_var::kFacilityState] = kRequested;
  const std::span<const int8_t> data(app.scr_data.data(), app.scr_data.size());
  const auto size = static_cast<int32_t>(data.size());
  for (;;) {
    const int32_t from = app.scr_msg_idx;
    // Command and value are emptied before each read, so an entry that yields no key cannot apply
    // the previous pair again.
    app.get_cmd.clear();
    app.get_dat = 0;
    const int32_t end = cmd_dat_get(gs, app, data, from);
    if (!app.get_cmd.empty()) apply_pair(gs, app, app.get_cmd, app.get_dat);
    app.scr_msg_idx = app.str_num_idx;
    // A read that does not move the index forward ends the loop too, otherwise a malformed list
    // would be read forever.
    if (end != 0 || app.scr_msg_idx <= from) break;
  }
  // The code behind the list: the message ends, steps over a page break, or
  // goes on with it once the facility is done.
  const int32_t at = app.scr_msg_idx;
  // 0x5C is the backslash. Both it and the letter behind it must lie inside the data before either
  // is looked at.
  if (at >= 0 && at + 1 < size && static_cast<uint8_t>(data[static_cast<size_t>(at)]) == 0x5C) {
    const auto letter = static_cast<uint8_t>(data[static_cast<size_t>(at + 1)]);
    if (letter == 'E') {
      // The place of the end code is kept before the index becomes -1, the value by which the
      // interpreter knows that no message is open.
      app.scr_msg_idx_mem = at;
      app.scr_msg_idx = -1;
    } else if (letter == 'K') {
      app.scr_msg_idx = at + 2;
    }
  }
  // Tested after the list has been read, since a G pair may just have changed the kind.
  if (app.scr_hensu[save_var::kFacilityKind] != kKindArena) app.name_win_cod = kNoSpeakerPlate;
  bup_set(gs, app, 0, 3);
  _setSoftLabel(gs, app, 0, "");
  _setSoftLabel(gs, app, 1, "");
}

}  // namespace game
