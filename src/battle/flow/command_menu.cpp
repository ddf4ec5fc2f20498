/*
 * Carries one input step of a party member's turn from key press to next battle phase.
 * btl_command_ctrl settles on one command in selBtl, refuses it or prepares its state, and then
 * writes btl_pha; the item and skill lists it opens are filled here and left in have_item_list for
 * the list screens. A repeat follows the same path with the command and number that
 * semi_auto_dat_set keeps in the saved variables. It then goes on to the target choice and pushes
 * the list's own phase too, as if the list had been used by hand.
 */
#include "battle/flow/command_menu.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/flow/combatant_pass.h"
#include "battle/flow/item_screens.h"
#include "battle/rules/combatants.h"
#include "battle/rules/gauges.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/targets.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_codes.h"
#include "data/tables/skill_data.h"
#include "input/cursor.h"
#include "input/drag.h"
#include "input/list_cursor.h"
#include "input/vkeys.h"
#include "state/equipment.h"
#include "state/items.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/skills.h"

namespace game {

namespace {

constexpr int64_t kBarKeys = _KEY_DIR_SELECT | 0x1FE000;  // select and keys 13-20
// 0x1FE000 less kComKeyRepeat (0x40000) gives 0x1BE000. The repeat bit is kept out because it
// stands for a remembered command and must not reach tapped_command.
constexpr int64_t kTapKeys = 0x1BE000;                    // keys 13-20 but the repeat key

constexpr int32_t kBarEntries = 6;  // Attack .. the repeat key; Escape and Trust Charge are taps only

// The skill lists: btl_item_show_flg and item_show_mode of the skill
// screen, the magic list's mode, and use_skill_list_set's modes.
constexpr int16_t kSkillListShow = 99;
constexpr int8_t kSkillListMode = 3;
constexpr int8_t kMagicListMode = 2;
constexpr int32_t kSkillListBattleMagic = 1;
constexpr int32_t kSkillListBattleSkills = 3;
constexpr int32_t kItemCastsSkill = 27;  // item data column 2: aimed at the enemies with a skill
constexpr int32_t kItemListMode = 1;     // item_show_mode of the item list
// The lists: drag list 0, cells 377 x 100, three rows of two.
constexpr int32_t kListCellW = 377, kListCellH = 100, kListRows = 3, kListColumns = 2;

constexpr int32_t kGuardGauge = 100;
constexpr int32_t kGuardJewel = 347;  // guarding also raises the four battle parameters
constexpr int32_t kGuardJewelUp = 25;

constexpr int32_t kTrustDisplayMode = 160;  // the party gauge is shown from here on
constexpr int32_t kTrustMembers = 4;        // Trust Charge wants more members than this
constexpr int32_t kLockSkillsFight = 10;    // arena fights that teach one command
constexpr int32_t kLockMagicFight = 7;

constexpr int32_t kLastMagic = 83;
constexpr int32_t kFirstTrust = 149;
constexpr int32_t kLastTrust = 153;
constexpr int32_t kSkillCostCol = 0;
constexpr int32_t kSkillKindCol = 2;
constexpr int32_t kKindRecovery = 6;
constexpr int32_t kKindFieldUse = 8;

int32_t var(const GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

// Holds until bcombo_num_idx reaches bcombo_num_max. While it does, the menu waits for no key,
// battle skills cost nothing in skill_use_chk, and the semi-auto memory is not written.
bool stun_chain(const GameLib& app) {
  return app.bcombo_ply_flg && app.bcombo_num_idx < app.bcombo_num_max;
}

// Gives -1 when an enemy or an invalid slot heads the queue; btl_command_ctrl then leaves all
// state alone.
int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return a >= 0 && a < app.btl_ply_max && btl_chr_idx_ok(a) ? a : -1;
}

// Cup and level fold into one number: cup 3 with level 1 gives 10, the fight that locks skills.
// Outside the arena the result is -1, which equals neither lock number.
int32_t arena_fight(const GameLib& app) {
  if (app.scr_flg[at(save_flag::kArenaRunning)] == 0) return -1;
  return 3 * var(app, save_var::kArenaCup) + var(app, save_var::kArenaLevel);
}

bool shrunk(const GameLib& app, int32_t a) {
  return (app.btl_chr_flg2[at(a)] & flg2_shrunk) != 0;
}

// Either cause blocks Trust Charge together with Skills; both callers test the two commands as a
// pair.
bool skills_locked(const GameLib& app, int32_t a) {
  return arena_fight(app) == kLockSkillsFight || shrunk(app, a);
}

bool magic_locked(const GameLib& app) {
  return arena_fight(app) == kLockMagicFight;
}

// The gauge must equal kTrustFull, and more than four members means at least five. wait_step
// repeats the last two conditions but not the gauge.
bool trust_ok(const GameLib& app) {
  return var(app, save_var::kTrustGauge) == kTrustFull &&
         var(app, save_var::kBattleDisplayMode) >= kTrustDisplayMode && player_num_get(app) > kTrustMembers;
}

// The last word on a command, however it was reached. The range test comes first because an
// accepted command later indexes btl_pha_tbl.
bool refused(const GameLib& app, int32_t a, int32_t cmd) {
  if (cmd < btl_cmd::kAttack || cmd > btl_cmd::kTrust)
    return true;  // a remembered command from a damaged save
  if ((cmd == btl_cmd::kSkills || cmd == btl_cmd::kTrust) && skills_locked(app, a)) return true;
  if (cmd == btl_cmd::kMagic && magic_locked(app)) return true;
  if (cmd == btl_cmd::kTrust && !trust_ok(app)) return true;
  if (cmd == btl_cmd::kEscape && !app.btl_esc_flg) return true;
  // The repeat key names no command of its own; taken as one (a damaged
  // memory) it would open a list nothing prepared.
  if (cmd == btl_cmd::kRepeat) return true;
  // The list commands read saved variables at an offset of the character number, so a slot without
  // a character cannot take them.
  return (cmd == btl_cmd::kSkills || cmd == btl_cmd::kMagic || cmd == btl_cmd::kTrust) &&
         btl_ply_chr_no(app, a) < 0;
}

void bar_cursor_set(gameSystem& gs, GameLib& app, int32_t sel) {
  sel_ctrl_init(gs, app, 1, sel, kBarEntries);
}

// With the stack full or its index out of range the push is dropped and nothing else changes.
void ret_pha_push(GameLib& app, int32_t pha) {
  if (app.ret_btl_pha_idx < 0 || app.ret_btl_pha_idx >= static_cast<int32_t>(app.ret_btl_pha.size())) return;
  app.ret_btl_pha[at(app.ret_btl_pha_idx)] = pha;
  ++app.ret_btl_pha_idx;
}

// No command key this step: the cursor follows left and right.
void wait_step(gameSystem& gs, GameLib& app, int32_t a) {
  // A member limited to a single command cannot move the cursor.
  if ((app.btl_chr_flg2[at(a)] & flg2_single_command) != 0) return;
  if ((app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) == 0) return;
  app.selBtlBk = sel_ctrl(gs, app);
  // Trust Charge is stepped over while the party gauge is not shown or the party is too small:
  // right goes on to Skills, left to Items, and right wins if both are held.
  if (app.selBtlBk == btl_cmd::kTrust &&
      (var(app, save_var::kBattleDisplayMode) < kTrustDisplayMode || player_num_get(app) <= kTrustMembers)) {
    app.selBtlBk = (app.joyCnt & _KEY_DIR_RIGHT) != 0  ? btl_cmd::kSkills
                   : (app.joyCnt & _KEY_DIR_LEFT) != 0 ? btl_cmd::kItems
                                                       : btl_cmd::kGuard;
    // The list cursor is seated again so that it agrees with the corrected selBtlBk.
    bar_cursor_set(gs, app, app.selBtlBk);
  }
  app.selBtl = app.selBtlBk;
}

// With several keys down the table order decides: 0x18000 (Magic and Guard) gives Magic. Attack
// has no row; as the caller passes only input with a tap key in it, falling through means the
// Attack key.
int32_t tapped_command(int64_t keys) {
  constexpr struct {
    int64_t key;
    int32_t cmd;
  } kTaps[] = {{kComKeySkills, btl_cmd::kSkills}, {kComKeyMagic, btl_cmd::kMagic},
               {kComKeyGuard, btl_cmd::kGuard},   {kComKeyItems, btl_cmd::kItems},
               {kComKeyEscape, btl_cmd::kEscape}, {kComKeyTrust, btl_cmd::kTrust}};
  for (const auto& t : kTaps)
    if ((keys & t.key) != 0) return t.cmd;
  return btl_cmd::kAttack;
}

// Guard takes effect at once, with no target or later phase needed to set it up. A slot without a
// character still guards but fills no gauge.
void guard_set(gameSystem& gs, GameLib& app, int32_t a) {
  app.btl_chr_flg[at(a)] |= flg_guard;
  semi_auto_dat_set(gs, app, a, btl_cmd::kGuard, 0);
  const int32_t c = btl_ply_chr_no(app, a);
  if (c >= 0) bskill_gauge_add(gs, app, c, kGuardGauge);
  if (ace_soubi_chk(app, a, kGuardJewel) != 0) {
    para_all_up_set(gs, app, a, kGuardJewelUp, 0);
    item_kouka_msg_set(gs, app, kGuardJewel, 1);
  }
}

// The list the item and skill screens show, as every list command starts it.
void list_common_set(GameLib& app, int32_t a) {
  // Runs before a list is filled: item_list_set appends at have_item_list_max, so the count has to
  // start from zero. selSys is also zeroed here, and callers set it to 1 afterwards where there is
  // no element to choose.
  app.win_ani_wait = 1;
  app.itemIdx = app.itemIdxSta = 0;
  app.have_item_list_max = 0;
  app.show_item_sel = 0;
  app.selSubMnu = app.selGrp = app.selSys = 0;
  app.selPos = 0;
  app.win_ret_ani_flg = false;
  app.player_max = static_cast<int8_t>(player_num_get(app));
  app.use_item_num = -1;
  app.show_chr = static_cast<int8_t>(a);
}

// The battle's item list: every use item held that works in battle, in
// item-number order.
void item_list_set(gameSystem& gs, GameLib& app, int32_t a) {
  list_common_set(app, a);
  app.selSys = 1;
  btl_msg_log_clear(gs, app);
  app.item_show_mode = kItemListMode;
  app.btl_item_show_flg = 0;
  for (int32_t n = 0; n < static_cast<int32_t>(item_effect_no_tbl.size()); ++n) {
    const auto dat = item_dat_tbl[at(n)];
    const auto row = item_effect_no_tbl[at(n)];
    if (app.scr_flg[at(save_flag::kItemHeld + n)] < 1 || dat.empty() || (dat[0] & kItemKindBattle) == 0 ||
        row.empty() || row[0] == -1)
      continue;
    // A full list ends the scan, so items with higher numbers are left out.
    if (app.have_item_list_max >= static_cast<int32_t>(app.have_item_list.size())) break;
    app.have_item_list[at(app.have_item_list_max)] = static_cast<int16_t>(n);
    ++app.have_item_list_max;
  }
  // Comes after the loop because the drag list is sized by the final entry count.
  drag_button_init(gs, 0, 1, kListCellW, kListCellH, app.have_item_list_max, kListRows, kListColumns,
                   app.itemIdxSta);
}

// The repeat of the member's last item: straight to its target when the
// item is still listed and may be used now; true when it went there.
bool item_repeat(gameSystem& gs, GameLib& app, int32_t a) {
  // Needs item_list_set to have run, since the remembered item is looked up in the list it built.
  const int32_t c = btl_ply_chr_no(app, a);
  const int32_t item = c >= 0 ? var(app, save_var::kSemiAutoParam + c) : -1;
  const int32_t i = have_item_list_idx_get(app, item, app.selBtl);
  if (i < 0 || !btl_item_choosable(app, item)) {
    // Clearing the flag turns the repeat into an ordinary opening of the list, which item_list_set
    // has already prepared.
    app.semi_auto_flg = false;
    return false;
  }
  app.itemIdx = i;
  app.itemIdxSta = item_idx_start_get(app);
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
  app.selUse = 0;
  app.tag_set_flg = false;
  app.btl_com_dat = btl_act::kItem;
  const auto dat = item_dat_tbl[at(item)];
  const auto row = item_effect_no_tbl[at(item)];
  // Such an item takes its skill from column 4 of its effect row and is aimed at the enemies (side
  // 1). Rows differ in length, so each column is tested before it is read.
  const bool casts = dat.size() > 2 && dat[2] == kItemCastsSkill;
  if (casts) {
    app.area_check = 0;
    app.skillIdxSta = static_cast<int16_t>(row.size() > 4 ? row[4] : 0);
  }
  fast_tag_set_sub(gs, app, casts ? 1 : 0, 0, row.size() > 1 ? row[1] : -1);
  app.sftKeyChg2 = soft::kNone;
  return true;
}

// The skill list of Skills, Magic or Trust Charge for member `a`
// (character `c`).  For Magic the spells of the element under the element
// cursor are listed (the first element, or for a repeat the first whose
// list holds the remembered spell).
void skill_list_set(gameSystem& gs, GameLib& app, int32_t a, int32_t c, int32_t cmd, bool repeat) {
  // The reset comes first: the Magic branch reads selGrp as the starting element and the code
  // below may raise selSys.
  list_common_set(app, a);
  use_zoku_set(app, c, 0);
  btl_msg_log_clear(gs, app);
  app.btl_item_show_flg = kSkillListShow;
  app.item_show_mode = kSkillListMode;
  int32_t rows = kListRows, columns = kListColumns;
  if (cmd == btl_cmd::kSkills) {
    use_skill_list_set(app, -1, c, kSkillListBattleSkills);
    app.selSys = 1;
  } else if (cmd == btl_cmd::kMagic) {
    // The element count is bounded by the table because the search below indexes use_zoku_tbl with
    // it.
    const int32_t zmax =
        std::clamp<int32_t>(app.use_zoku_max, 0, static_cast<int32_t>(app.use_zoku_tbl.size()));
    sel_ctrl_init(gs, app, 1, app.selGrp, app.use_zoku_max);
    auto element_list = [&](int32_t z) {
      // The element number becomes a one-bit mask: element 3 gives 8. The & 31 keeps the shift
      // within 32 bits.
      use_skill_list_set(app, 1 << (app.use_zoku_tbl[at(z)] & 31), c, kSkillListBattleMagic);
    };
    bool found = false;
    // Each try rebuilds the list for one element, and the loop stops at the first that holds the
    // spell, so that list is the one left in place and selGrp points to it.
    if (repeat) {
      const int32_t spell = var(app, save_var::kSemiAutoParam + c);
      for (int32_t z = 0; z < zmax && !found; ++z) {
        element_list(z);
        if (have_item_list_idx_get(app, spell, btl_cmd::kMagic) < 0) continue;
        found = true;
        app.selGrp = z;
        sel_ctrl_init(gs, app, 1, z, app.use_zoku_max);
      }
    }
    // After a failed search the list belongs to the last element tried. It is built again for the
    // first one, to match selGrp, which is still 0.
    if (!found && zmax > 0) element_list(0);
    // With one element or none there is nothing to choose, so the screen starts in the list
    // itself.
    if (zmax < 2) app.selSys = 1;
    app.item_show_mode = kMagicListMode;
  } else {
    app.have_item_list.fill(-1);
    // Trust Charge has one skill per character, numbered from 149: character 2 gets 151. The rest
    // of the list is filled with -1, and the grid shrinks to a single cell.
    app.have_item_list[0] = static_cast<int16_t>(kFirstTrust + c);
    app.have_item_list_max = 1;
    app.selSys = 1;
    rows = columns = 1;
  }
  drag_button_init(gs, 0, 1, kListCellW, kListCellH, app.have_item_list_max, rows, columns, app.itemIdxSta);
}

// The repeat of the member's last skill: straight to its target when it is
// still listed, may be used now and, for a revival, someone is down; true
// when it went there.
bool skill_repeat(gameSystem& gs, GameLib& app, int32_t a, int32_t c) {
  // Needs skill_list_set to have run, since the remembered skill is looked up in the list it
  // built.
  const int32_t skill = var(app, save_var::kSemiAutoParam + c);
  const int32_t i = have_item_list_idx_get(app, skill, app.selBtl);
  const SkillRow* row = skill_row_at(skill);
  if (i < 0 || row == nullptr ||
      (((*row)[skl::kCode1] == skl::kRevive || (*row)[skl::kCode1] == skl::kRevive2) &&
       btl_revival_refused(app))) {
    app.semi_auto_flg = false;
    return false;
  }
  // The cursor is placed before the cost is tested, so a skill that can't be paid for now still
  // leaves its list open with that entry selected.
  app.selSys = 1;
  app.itemIdx = i;
  app.itemIdxSta = item_idx_start_get(app);
  app.skillIdxSta = skill;
  drag_button_idx_chk(gs, 0, app.itemIdxSta);
  app.btl_com_dat = btl_act::kMagic;
  // Trust Charge skips the cost test because refused has already required a full gauge. Other
  // skills are checked in battle mode against the actor's btl_chr_sp_write.
  const bool usable =
      app.selBtl == btl_cmd::kTrust || skill_use_chk(gs, app, c, skill, app.btl_chr_sp_write[at(a)], 1) == 0;
  if (!usable) {
    app.semi_auto_flg = false;
    return false;
  }
  app.sftKeyChg = soft::kReturn;
  app.selUse = 0;
  app.sftKeyChg2 = soft::kNone;
  // This flag makes btl_decide_step release the skill instead of opening the menu; closing the
  // list screen clears it again.
  app.btl_chr_flg[at(a)] |= flg_chosen;
  app.not_flip_cnt = 1;
  app.area_check = 0;
  app.btl_chr_skill[at(a)] = static_cast<int16_t>(skill);
  app.tag_set_flg = false;
  return true;
}

// The party slot fighting as character `chr`, -1 when none.
int32_t chr_slot(const GameLib& app, int32_t chr) {
  for (int32_t i = 0; i < app.btl_ply_max && i < save_var::kPartyOrderCount; ++i)
    if (btl_ply_chr_no(app, i) == chr) return i;
  return -1;
}

}  // namespace

// Works in a fixed order: idle cursor movement, locked keys, the command from key or cursor, the
// repeat's replacement of it, the final refusal, and only then state setup and the phase change.
// Nothing before the refusal may start the command, since a refusal only restores the cursor and
// the repeat flag.
void btl_command_ctrl(gameSystem& gs, GameLib& app) {
  const int32_t a = actor_idx(app);
  if (a < 0) return;
  const bool chain = stun_chain(app);
  const bool single = (app.btl_chr_flg2[at(a)] & flg2_single_command) != 0;
  int64_t keys = app.joyTrg;
  // A running chain goes on without a key, because its command is already known.
  if (!chain && (keys & kBarKeys) == 0) {
    wait_step(gs, app, a);
    return;
  }

  btl_chr_icade_reset(gs, app);
  // These tests see only direct key presses. The same commands can also come from the cursor or
  // the repeat memory, which is why refused tests them again below.
  if (skills_locked(app, a) && (keys & (kComKeySkills | kComKeyTrust)) != 0) return;
  if (magic_locked(app) && (keys & kComKeyMagic) != 0) return;
  if (!trust_ok(app) && (keys & kComKeyTrust) != 0) return;

  // A refusal puts the cursor back where this step found it.
  const int32_t before = app.selBtlBk;
  int32_t cmd = app.selBtlBk;
  if (chain) {
    // The chain stays with the kind of skill that began it: keep_skl_no 83 or below reopens Magic,
    // 84 or above opens Skills.
    cmd = app.keep_skl_no > kLastMagic ? btl_cmd::kSkills : btl_cmd::kMagic;
  } else if ((keys & kTapKeys) != 0) {
    app.sp_win_flg = 0;
    // A tap moves the cursor back to Attack whatever was tapped. A single-command member gets only
    // this effect and the tap is otherwise ignored.
    app.selBtlBk = btl_cmd::kAttack;
    if (single) return;
    cmd = tapped_command(keys);
    app.selNum = cmd;
  }
  app.selBtl = cmd;

  // Selecting the bar's repeat entry sets the key bit in the local copy, so the code below has
  // only that bit to test.
  if ((keys & _KEY_DIR_SELECT) != 0 && cmd == btl_cmd::kRepeat) keys |= kComKeyRepeat;
  if ((keys & kComKeyRepeat) != 0) {
    app.sp_win_flg = 0;
    const int32_t c = btl_ply_chr_no(app, a);
    const int32_t mem = c >= 0 ? var(app, save_var::kSemiAutoCommand + c) : -1;
    if (mem >= btl_cmd::kAttack && mem <= btl_cmd::kTrust) {
      app.selBtl = mem;
      // The cursor follows a repeated command except for Guard and Escape, which leave it where it
      // was.
      if (mem == btl_cmd::kAttack || mem == btl_cmd::kSkills || mem == btl_cmd::kMagic ||
          mem == btl_cmd::kItems || mem == btl_cmd::kTrust)
        app.selBtlBk = mem;
    } else {
      app.selBtl = -1;  // nothing remembered that the bar could repeat
    }
    app.semi_auto_flg = true;
  }

  // Also catches the -1 set above when no command is remembered. The cursor returns to its place
  // from before any tap or repeat moved it.
  if (refused(app, a, app.selBtl)) {
    app.semi_auto_flg = false;
    app.selBtlBk = before;
    bar_cursor_set(gs, app, before);
    return;
  }

  cmd = app.selBtl;
  // A chain enters here without a key press, so it makes no sound.
  if (!chain) snd_req_sub(gs, app, se::kDecide, 1);
  app.btlaniTime = 0;
  if (cmd == btl_cmd::kAttack) {
    app.area_check = 0;
    app.btl_com_dat = btl_act::kAttack;
    if (!app.btl_auto_flg) {
      btl_msg_log_clear(gs, app);
      fast_tag_set(gs, app, 1);
    }
  } else if (cmd == btl_cmd::kGuard) {
    guard_set(gs, app, a);
  } else if (cmd == btl_cmd::kEscape) {
    app.btl_com_dat = btl_act::kEscape;
    // Guard and Escape are remembered as soon as they are accepted, with 0 as their number since
    // they have no item or skill.
    semi_auto_dat_set(gs, app, a, btl_cmd::kEscape, 0);
  }
  const bool repeat = (keys & kComKeyRepeat) != 0;
  bool repeated = false;
  if (cmd == btl_cmd::kItems) {
    item_list_set(gs, app, a);
    // The list is built even for a repeat, because item_repeat searches it and a failed repeat
    // falls back to it.
    repeated = repeat && item_repeat(gs, app, a);
    if (!repeated) app.not_flip_cnt = 1;
  }
  const bool skills = cmd == btl_cmd::kSkills || cmd == btl_cmd::kMagic || cmd == btl_cmd::kTrust;
  if (skills) {
    const int32_t c = btl_ply_chr_no(app, a);
    // c cannot be negative here: refused has turned away list commands for a slot without a
    // character.
    skill_list_set(gs, app, a, c, cmd, repeat);
    repeated = repeat && skill_repeat(gs, app, a, c);
    if (!repeated) app.not_flip_cnt = 1;
  }
  // Guard has already taken effect, so it gets no phase to return to.
  if (cmd != btl_cmd::kGuard) ret_pha_push(app, bpha::kDecide);
  // The command's usual phase; a successful repeat replaces it below with the target choice.
  app.btl_pha = btl_pha_tbl[at(cmd)];
  if (repeated && cmd == btl_cmd::kItems) {
    // The return stack now holds kDecide and then kItems, the same order as when the list is
    // opened first and an item picked from it.
    ret_pha_push(app, bpha::kItems);
    const auto dat = item_dat_tbl[at(app.have_item_list[at(app.itemIdx)])];
    app.btl_pha = dat.size() > 2 && dat[2] == kItemCastsSkill ? bpha::kChooseEnemy : bpha::kChooseAlly;
  } else if (repeated) {
    ret_pha_push(app, bpha::kSkills);
    // The row exists, as skill_repeat returns true only after finding it and storing its number in
    // skillIdxSta.
    const int32_t k = (*skill_row_at(app.skillIdxSta))[skl::kKind];
    const bool ally = k == skl::kKindRecovery || k == skl::kKindSupport;
    app.btl_pha = ally ? bpha::kChooseAlly : bpha::kChooseEnemy;
    fast_tag_set(gs, app, ally ? 0 : 1);
  }
  // Settled last, overriding the value skill_repeat may have set. sftKeyChg2 keeps what the repeat
  // left there unless a chain is running.
  app.sftKeyChg = soft::kNone;
  if (cmd == btl_cmd::kAttack || cmd == btl_cmd::kSkills || cmd == btl_cmd::kMagic ||
      cmd == btl_cmd::kItems || cmd == btl_cmd::kTrust) {
    if (chain) {
      app.sftKeyChg = soft::kAutoSelect;
      app.sftKeyChg2 = soft::kSelectTarget;
    } else {
      app.sftKeyChg = soft::kReturn;
    }
  }
}

// In battle, magic (up to 83) is paid from sp, Trust Charge (149 to 153) passes untested, and
// other skills are paid from the character's saved gauge. Outside battle only magic can pass, at
// its plain table cost.
int32_t skill_use_chk(gameSystem&, GameLib& app, int32_t chr, int32_t skill, int32_t sp, int32_t mode) {
  if (skill < 0 || skill >= static_cast<int32_t>(skill_data_tbl.size())) return 1;
  // A value other than -1 restricts use to that one skill, in each mode and even during a chain.
  if (app.btl_skl_use_select != -1 && app.btl_skl_use_select != skill) return 1;
  const auto& row = skill_data_tbl[at(skill)];
  const int32_t cost = row[kSkillCostCol];
  if (mode == 1) {
    if (stun_chain(app)) return 0;
    const int32_t who = chr_slot(app, chr);
    if (skill <= kLastMagic) return sp < ace_shouhi_sp_get(app, who, cost, skill) ? 1 : 0;
    if (skill >= kFirstTrust && skill <= kLastTrust) return 0;
    if (chr < 0 || chr >= save_var::kCharacterCount) return 1;
    // The gauge counts in hundredths of a cost point: a skill of cost 3 is looked up as 300.
    return var(app, save_var::kSkillGauge + chr) < ace_shouhi_sp_get(app, who, cost * 100, skill) ? 1 : 0;
  }
  if (skill > kLastMagic) return 1;
  if (sp < cost) return 1;
  if (mode == 0 && row[kSkillKindCol] != kKindRecovery && row[kSkillKindCol] != kKindFieldUse) return 1;
  return 0;
}

void semi_auto_dat_set(gameSystem&, GameLib& app, int32_t idx, int32_t command, int32_t dat) {
  // Picks made in a chain or a time stop would otherwise replace the command of the member's
  // normal turn.
  if (stun_chain(app) || app.time_stop_flg != 0) return;
  if (idx < 0 || idx >= app.btl_ply_max) return;
  const int32_t c = btl_ply_chr_no(app, idx);
  if (c < 0) return;
  // Stored by character and not by party slot, so the memory follows a member who changes places.
  app.scr_hensu[at(save_var::kSemiAutoCommand + c)] = static_cast<int16_t>(command);
  app.scr_hensu[at(save_var::kSemiAutoParam + c)] = static_cast<int16_t>(dat);
}

// Returns an entry index at the start of a row, chosen so that itemIdx falls in the last of three
// visible rows. Entries 0 to 5 give 0; entry 6 gives 1, rounded up to 2, and entry 7 gives 2, so
// both show entries 2 to 7.
int32_t item_idx_start_get(const GameLib& app) {
  if (app.itemIdx < 6) return 0;
  const int32_t d = app.itemIdx - 5;
  return d % 2 != 0 ? d + 1 : d;
}

}  // namespace game
