#include "battle/flow/target_choice.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/codes/soft_keys.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/sound.h"
#include "battle/flow/combatant_pass.h"
#include "battle/flow/command_menu.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/message_log.h"
#include "battle/rules/targets.h"
#include "battle/scene/attack_setup.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"
#include "input/cursor.h"
#include "input/vkeys.h"

namespace game {

namespace {

// Skill row columns.
constexpr size_t kSklKind = 2;
constexpr size_t kSklRange = 3;
constexpr size_t kSklTime = 4;
constexpr size_t kSklSpecial = 8;
constexpr size_t kSklMarkA = 11;
constexpr size_t kSklMarkB = 12;
constexpr int32_t kLastPartySkill = 148;
constexpr int32_t kChargeFree = 10;  // an action-time value that charges at once: no charge mark

// Special codes.
constexpr int32_t kSpecialRevive = 22;
constexpr int32_t kSpecialReviveAll = 94;
constexpr int32_t kSpecialFly = 39;
constexpr int32_t kSpecialTurnMark = 146;

// Item data column 2 and the item effect row.
constexpr size_t kItemEffectCol = 2;
constexpr int32_t kItemRevive = 25;
constexpr int32_t kItemReachesFallen = 26;
constexpr int32_t kItemCastsSkill = 27;
constexpr size_t kItemRangeCol = 1;

// Keys of the choice.
constexpr int64_t kKeyRepeat = 1LL << 18;       // the command bar's repeat key, also party area 6's
constexpr int64_t kKeyWholeScreen = 1LL << 30;  // over the whole chosen-skill list
// keys::kHeld once input/vkeys.h takes its masks from base/codes/key_masks.h.
constexpr int64_t kKeysHeld = _KEY_DIR_UP | _KEY_DIR_DOWN | _KEY_DIR_RIGHT | _KEY_DIR_LEFT | _KEY_DIR_SELECT;
constexpr int32_t kAreas = 18;
constexpr int32_t kEmyFirstArea = 9;
constexpr int64_t kAreaKeys = 0x3FFFF000;  // key 12 + n of battle area n: screen button n

constexpr int32_t kRefusalTime = 25;

// The cursor searches of the enemy grid give up after these many tries.
constexpr int32_t kMaxRefused = 101;
constexpr int32_t kMaxEmptyLooks = 100;

constexpr int32_t kTurnMarkEffect = 170;

// What the step needs to know about the choice running.
struct Choice {
  int32_t actor = -1;
  std::array<int16_t, 14> skill{};  // row of skillIdxSta; zeros outside the table
  bool stun = false;
};

Choice choice_of(const GameLib& app) {
  Choice c;
  const int32_t a = app.btl_act_que_tbl[0];
  c.actor = a >= 0 && a < app.btl_ply_max && btl_chr_idx_ok(a) ? a : -1;
  if (app.skillIdxSta >= 0 && at(app.skillIdxSta) < skill_data_tbl.size())
    c.skill = skill_data_tbl[at(app.skillIdxSta)];
  c.stun = app.bcombo_ply_flg;
  return c;
}

int32_t skill_range(const Choice& c) {
  return c.skill[kSklRange];
}

bool self_only(const Choice& c) {
  return skill_range(c) == 2 || c.skill[kSklMarkA] == -2;
}

// One combatant under a single cursor, or an area shape under an area cursor.
bool area_cursor(const Choice& c) {
  const int32_t r = skill_range(c);
  return c.stun || !(r == 0 || r == 1 || r == 4);
}

bool skill_command(const GameLib& app) {
  return app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill;
}

bool item_command(const GameLib& app) {
  return app.btl_com_dat == btl_act::kItem;
}

// The chosen item's number, -1 when the list row names none.
int32_t chosen_item(const GameLib& app) {
  if (app.itemIdx < 0 || at(app.itemIdx) >= app.have_item_list.size()) return -1;
  const int32_t item = app.have_item_list[at(app.itemIdx)];
  return item >= 0 && item < kItemCount ? item : -1;
}

int32_t item_effect_code(const GameLib& app) {
  const int32_t item = chosen_item(app);
  if (item < 0) return -1;
  const auto row = item_dat_tbl[at(item)];
  return row.size() > kItemEffectCol ? row[kItemEffectCol] : -1;
}

// The item's own range code; -1 (nobody) for an item without one.
int32_t item_range(const GameLib& app) {
  const int32_t item = chosen_item(app);
  if (item < 0 || at(item) >= item_effect_no_tbl.size()) return -1;
  const auto row = item_effect_no_tbl[at(item)];
  return row.size() > kItemRangeCol ? row[kItemRangeCol] : -1;
}

// The shape of the target list: the item's own range for an item.
int32_t choice_range(const GameLib& app, const Choice& c) {
  return item_command(app) ? item_range(app) : skill_range(c);
}

bool revival_command(const GameLib& app, const Choice& c) {
  if (item_command(app)) return item_effect_code(app) == kItemRevive;
  return skill_command(app) &&
         (c.skill[kSklSpecial] == kSpecialRevive || c.skill[kSklSpecial] == kSpecialReviveAll);
}

bool out_of_fight(const GameLib& app, int32_t idx) {
  return (app.btl_chr_flg[at(idx)] & flg_out_of_fight) != 0;
}

bool stands(const GameLib& app, int32_t idx) {
  return app.btl_chr_hp[at(idx)] > 0;
}

int32_t party_count(const GameLib& app) {
  return app.btl_ply_max < 0 ? 0 : (app.btl_ply_max > kBtlPlySlots ? kBtlPlySlots : app.btl_ply_max);
}

int32_t enemy_count(const GameLib& app) {
  const int32_t n = app.btl_chr_max - party_count(app);
  const int32_t room = kBtlChrSlots - party_count(app);
  return n < 0 ? 0 : (n > room ? room : n);
}

// The party index under the cursor names a member.
bool party_idx_ok(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < party_count(app);
}

// The enemy slot under the cursor names an enemy.
bool enemy_slot_ok(const GameLib& app, int32_t slot) {
  return slot >= 0 && slot < enemy_count(app);
}

// A party member the cursor may rest on (a tap's test).
bool member_choosable(const GameLib& app, const Choice& c, int32_t idx) {
  if (!party_idx_ok(app, idx)) return false;
  if (c.stun) return true;
  if (revival_command(app, c)) return !stands(app, idx) && !out_of_fight(app, idx);
  if (out_of_fight(app, idx)) return false;
  if (!stands(app, idx) && !(item_command(app) && item_effect_code(app) == kItemReachesFallen)) return false;
  if (skill_command(app) || item_command(app)) {
    const int32_t r = skill_range(c);
    if ((r == 3 || r == 5) && app.btl_chr_pos[at(idx)] != 0) return false;
  }
  return true;
}

// Row 0 of the enemy under the cursor; an area with no enemy answers by
// its own row.
bool enemy_in_front(const GameLib& app, int32_t slot, int32_t area) {
  if (enemy_slot_ok(app, slot)) return app.btl_chr_pos[at(slot + party_count(app))] == 0;
  return area >= kEmyFirstArea && area < kEmyFirstArea + 3;
}

// Reach of the actor's blow; an area with no enemy is asked as an area.
bool enemy_reached(gameSystem& gs, GameLib& app, int32_t slot, int32_t area) {
  const int32_t who = enemy_slot_ok(app, slot) ? slot + party_count(app) : -1;
  return btl_atk_chk(gs, app, who, area) != 0;
}

void sound(gameSystem& gs, GameLib& app, int32_t no) {
  snd_req_sub(gs, app, no, AudioTable::CH_SE);
}

// ------------------------------------------------------------- refusals

struct Refusal {
  std::string_view ja, en;
  int32_t time;
};

constexpr Refusal kNotNow{"今は選択出来ません", "Cannot select now!", 20};
constexpr Refusal kNotOnSelf{"自分に使用することは出来ない", "Cannot use only on self!", 20};
constexpr Refusal kNotSelfOnly{"自分のみを対象に出来ません", "Cannot target only self!", 25};
constexpr Refusal kTooSmall{"体が小さくて上手く飛べない･･･", "Too small to fly...", 20};

void refuse(gameSystem& gs, GameLib& app, const Refusal& r) {
  app.moji_time = kRefusalTime;
  app.btlaniTime = static_cast<int8_t>(kRefusalTime);
  app.btl_moji_flg |= moji::kNoTargetName;
  btl_msg_log_clear(gs, app);
  app.joyTrg = 0;
  btl_msg_log_set(gs, app, gs.japan ? r.ja : r.en, "", r.time);
}

// Combatant `idx` is barred by the battle event's choice mask.
bool barred(const GameLib& app, int32_t idx) {
  if (app.btl_menu_sel_chr == 0) return false;
  return idx < 0 || idx >= 31 || (app.btl_menu_sel_chr & (1 << idx)) == 0;
}

const Refusal* ally_refusal(const GameLib& app, const Choice& c) {
  if (barred(app, app.selUse)) return &kNotNow;
  const int32_t sp = c.skill[kSklSpecial];
  if (app.selUse == c.actor &&
      (sp == 86 || sp == 41 || sp == 38 || sp == 166 || (sp == 44 && c.skill[kSklMarkB] == -1)))
    return &kNotOnSelf;
  const int32_t r = skill_range(c);
  const bool spread =
      r == 5 || r == 7 || r == 10 || r == 12 || r == 14 || r == 16 || (c.skill[kSklKind] == 1 && r == 15);
  if (app.selBtl != btl_cmd::kAttack && app.skillIdxSta <= kLastPartySkill && spread &&
      c.skill[kSklKind] != 7 && living_chr_get(app, 0) < 2)
    return &kNotSelfOnly;
  return nullptr;
}

const Refusal* enemy_refusal(const GameLib& app, const Choice& c) {
  if (c.stun) return nullptr;
  if (barred(app, app.selUse + party_count(app))) return &kNotNow;
  if (c.skill[kSklSpecial] == kSpecialFly && c.actor >= 0 &&
      (app.btl_chr_flg2[at(c.actor)] & flg2_shrunk) != 0)
    return &kTooSmall;
  return nullptr;
}

// ---------------------------------------------------------- confirmation

// The skill's mark over its waiting user.
void charge_mark_set(gameSystem& gs, GameLib& app, int32_t a) {
  int32_t pos[3] = {0, 0, 0};
  efe_pos_set(gs, app, a, 1, pos);
  const int32_t chr = btl_ply_chr_no(app, a);
  if (chr < 0 || at(chr) >= app.btl_efe_obj_id.size()) return;
  const std::string name = "efe_wait" + std::to_string(chr);
  // Held until the skill goes off or is lost (or its owner falls, or the
  // battle ends).
  efe_particle_hold(gs, app, app.btl_efe_obj_id[at(chr)], kChargeMarkEffect, static_cast<float>(pos[0]) / 100,
                    0.0f, static_cast<float>(pos[2]) / 100, 1.0f, name);
}

// An item's target; a confused user aims anew and hits that one alone.
void item_target_set(gameSystem& gs, GameLib& app, int32_t a) {
  if ((app.btl_chr_stat[at(a)] & stat_confusion) != 0) {
    app.Attack_Target = konran_skl_tag_chk(gs, app, a, app.Attack_Target, 0);
    btl_target_reset(gs, app);
    btl_target_set(gs, app, app.Attack_Target);
  }
  btl_item_use_dat_set(gs, app, app.itemIdx, item_effect_code(app) != kItemCastsSkill ? 1 : 0,
                       app.Attack_Target);
  semi_auto_dat_set(gs, app, a, btl_cmd::kItems, chosen_item(app));
  sound(gs, app, se::kDecide);
  btl_chr_icade_reset(gs, app);
}

bool skill_selected(const GameLib& app) {
  return app.selBtl == btl_cmd::kSkills || app.selBtl == btl_cmd::kMagic || app.selBtl == btl_cmd::kTrust;
}

void confirm_ally(gameSystem& gs, GameLib& app, const Choice& c) {
  const int32_t a = c.actor;
  app.joy_wait = 3;
  app.semi_auto_flg = false;
  app.btl_auto_chg_flg = false;
  if (!(self_only(c) && !c.stun)) sound(gs, app, se::kDecide);
  if (const Refusal* r = ally_refusal(app, c)) {
    refuse(gs, app, *r);
    return;
  }
  if (app.selBtl == btl_cmd::kAttack) {
    semi_auto_dat_set(gs, app, a, 0, 0);
    btl_attack_dat_set(gs, app);
    app.Attack_Target = static_cast<int16_t>(app.selUse);
    app.skl_fast_area = app.area_check;
    app.Attack_Target = nor_atk_tag_set(gs, app, a, app.Attack_Target);
    app.nakama_kougeki_flg = true;
    btl_chr_icade_reset(gs, app);
  } else if (skill_selected(app)) {
    app.sftKeyChg = soft::kNone;
    app.btl_damage_point = 0;
    app.btl_chr_skill_tag[at(a)] = app.area_check;
    app.sftKeyChg2 = soft::kNone;
    app.btl_pha = bpha::kAftermath;
    semi_auto_dat_set(gs, app, a, app.selBtl, app.skillIdxSta);
    if (c.skill[kSklSpecial] == kSpecialTurnMark) app.btl_chr_flg2[at(a)] |= flg2_turn_mark;
    if (c.skill[kSklTime] == kChargeFree || c.stun) {
      app.non_pos_reset_flg = true;
    } else {
      charge_mark_set(gs, app, a);
    }
    if (c.stun) app.bcombo_num_max = app.stan_skill_list_idx;
    app.nakama_kougeki_flg = true;
    btl_chr_icade_reset(gs, app);
    if (app.non_pos_reset_flg) app.not_flip_cnt = 4;
  } else if (app.selBtl == btl_cmd::kItems) {
    app.sftKeyChg = soft::kNone;
    app.btl_damage_point = 0;
    app.Attack_Target = static_cast<int16_t>(app.selUse);
    app.skl_fast_area = app.area_check;
    item_target_set(gs, app, a);
    app.nakama_kougeki_flg = true;
    btl_chr_icade_reset(gs, app);
    app.not_flip_cnt = 3;
  }
  app.btl_keep_sp = app.btl_chr_sp_write[at(a)];
}

void confirm_enemy(gameSystem& gs, GameLib& app, const Choice& c) {
  const int32_t a = c.actor;
  app.joy_wait = 3;
  if (const Refusal* r = enemy_refusal(app, c)) {
    refuse(gs, app, *r);
    return;
  }
  app.semi_auto_flg = false;
  app.btl_auto_chg_flg = false;
  sound(gs, app, se::kDecide);
  app.btl_pha = bpha::kAftermath;
  app.sftKeyChg2 = soft::kNone;
  app.sftKeyChg = soft::kNone;
  if (app.selBtl == btl_cmd::kAttack) {
    semi_auto_dat_set(gs, app, a, 0, 0);
    btl_attack_dat_set(gs, app);
    app.skl_fast_area = app.area_check;
    app.Attack_Target = nor_atk_tag_set(gs, app, a, app.selUse + party_count(app));
    btl_chr_icade_reset(gs, app);
  } else if (skill_selected(app)) {
    app.btl_chr_skill_tag[at(a)] = app.area_check;
    semi_auto_dat_set(gs, app, a, app.selBtl, app.skillIdxSta);
    if (c.skill[kSklSpecial] == kSpecialTurnMark) {
      app.btl_chr_flg2[at(a)] |= flg2_turn_mark;
      int32_t pos[3] = {0, 0, 0};
      efe_pos_set(gs, app, a, 0, pos);
      app.battle_efe_idx = static_cast<int16_t>(effect_request(gs, app, kTurnMarkEffect, pos[0], pos[1],
                                                               pos[2], a + 1, 10, 1.0f, 0, 0, 0, 0, 0, 0));
    }
    if (!out_of_fight(app, a)) {
      if (c.skill[kSklTime] == kChargeFree || c.stun) {
        app.not_flip_cnt = 4;
        app.non_pos_reset_flg = true;
      } else {
        charge_mark_set(gs, app, a);
      }
    }
    if (c.stun) app.bcombo_num_max = app.stan_skill_list_idx;
    btl_chr_icade_reset(gs, app);
    if (app.non_pos_reset_flg) {
      const auto& col = app.btl_chr_col[at(a)];
      g3d_col_set_chr(gs, app, a, col[0], col[1], col[2], 1.0f, 0);
      app.btl_chr_alpha[at(a)] = 100;
    }
  } else if (app.selBtl == btl_cmd::kItems) {
    app.skl_fast_area = app.area_check;
    app.Attack_Target = static_cast<int16_t>(app.selUse + party_count(app));
    item_target_set(gs, app, a);
  }
  app.btl_keep_sp = app.btl_chr_sp_write[at(a)];
}

// The cursor names a combatant and the picture has built its list; a stun
// chain goes ahead on the area alone.  A cursor number that names nobody
// (an empty enemy area just tapped) waits for the picture to put it on the
// shape's last combatant.
bool confirmable(const GameLib& app, const Choice& c, int32_t pha) {
  const bool named =
      pha == bpha::kChooseAlly ? party_idx_ok(app, app.selUse) : enemy_slot_ok(app, app.selUse);
  if (c.stun) return named || skill_selected(app);
  return app.tag_set_flg && named && app.top_tag_idx != -1;
}

bool confirm_asked(const GameLib& app) {
  return (app.joyTrg & _KEY_DIR_SELECT) != 0 || (app.semi_auto_flg && (app.joyTrg & kKeyRepeat) != 0);
}

// ----------------------------------------------------------------- back

void back(gameSystem& gs, GameLib& app, const Choice& c, int32_t pha) {
  sound(gs, app, se::kDecide);
  if (app.stan_skill_list_draw_flg) {
    app.stan_skill_list_draw_flg = false;
    app.sftKeyChg2 = soft::kSkillList;
    return;
  }
  // A stack emptied already (or never filled) returns to the command bar.
  int32_t idx = app.ret_btl_pha_idx;
  if (idx > static_cast<int32_t>(app.ret_btl_pha.size())) idx = static_cast<int32_t>(app.ret_btl_pha.size());
  int32_t popped = bpha::kDecide;
  if (idx > 0) {
    --idx;
    popped = app.ret_btl_pha[at(idx)];
  } else {
    idx = 0;
  }
  app.ret_btl_pha_idx = idx;
  app.btl_pha = popped;
  app.sftKeyChg2 = soft::kAuto;
  if (idx == 0) {
    app.sftKeyChg = soft::kNone;
    if (pha == bpha::kChooseAlly || popped == bpha::kDecide) sel_ctrl_init(gs, app, 1, app.selBtl, 6);
  }
  app.skillIdxSta = 0;
  if (pha == bpha::kChooseAlly) app.moji_time = 0;
  if (c.actor >= 0) {
    const int32_t drop =
        pha == bpha::kChooseAlly ? (flg_chosen | flg_item_used) : (flg_chosen | flg_stepped_forward);
    app.btl_chr_flg[at(c.actor)] &= ~drop;
  }
  app.semi_auto_flg = false;
  app.btl_tag_set_tbl[0] = -1;
  btl_chr_icade_reset(gs, app);
  if (c.stun) {
    app.sftKeyChg2 = soft::kSelectTarget;
    app.sftKeyChg = soft::kReturn;
    if (app.stan_skill_list_idx > 0) --app.stan_skill_list_idx;
  }
  app.not_flip_cnt = 2;
}

// ----------------------------------------------------------------- taps

enum class Tap { none, moved, confirm, side_changed };

// The battle area of the tapped touch key, -1 for none.  The repeat key
// confirms a repeated command and is no tap on party area 6 then.
int32_t tapped_area(const GameLib& app) {
  if ((app.joyCnt & kKeysHeld) != 0) return -1;
  int64_t keys = app.joyTrg & kAreaKeys;
  if (app.semi_auto_flg) keys &= ~kKeyRepeat;
  const int32_t k = get_sc_key_idx(keys);
  return k >= 0 && k < kAreas ? k : -1;
}

Tap ally_tap_party(gameSystem& gs, GameLib& app, const Choice& c, int32_t area) {
  if (self_only(c) && !c.stun) {
    app.selUse = c.actor;
    app.area_check = static_cast<int8_t>(app.btl_chr_area[at(c.actor)]);
    return Tap::moved;
  }
  if (area == app.area_check) return Tap::confirm;
  const int32_t who = area_chr_idx_get(app, area);
  if (!party_idx_ok(app, who)) {
    if (!area_cursor(c)) return Tap::moved;
    app.area_check = static_cast<int8_t>(area);
    app.selUse = -1;
    return Tap::moved;
  }
  if (!member_choosable(app, c, who)) return Tap::moved;
  if (who != app.selUse) sound(gs, app, se::kMove);
  app.area_check = static_cast<int8_t>(area);
  app.selUse = who;
  return Tap::moved;
}

// The enemy under an area passes the tests of a tap on it; an empty area
// is tested by its own row and reach.
bool enemy_tap_fits(gameSystem& gs, GameLib& app, const Choice& c, int32_t area, bool own_range) {
  const int32_t slot = app.selUse;
  if (own_range && item_command(app)) {
    const int32_t r = item_range(app);
    return !(r == 3 || r == 5) || enemy_in_front(app, slot, area);
  }
  const int32_t r = skill_range(c);
  if ((skill_command(app) && r != 1) || item_command(app)) {
    return !(r == 3 || r == 5) || enemy_in_front(app, slot, area);
  }
  return enemy_reached(gs, app, slot, area) || (!own_range && app.selBtl == btl_cmd::kTrust);
}

Tap ally_tap_enemy(gameSystem& gs, GameLib& app, const Choice& c, int32_t area) {
  if (tag_emy_chr_chg_chk(gs, app) == 0 && !c.stun) return Tap::none;
  app.btl_pha = bpha::kChooseEnemy;
  app.selUse = 0;
  app.tag_set_flg = false;
  fast_tag_set(gs, app, 1);
  if (area != app.area_check) {
    app.selUse = area_emy_idx_get(app, area) - party_count(app);
    app.area_check = static_cast<int8_t>(area);
  }
  if (!c.stun && !enemy_tap_fits(gs, app, c, area, true)) {
    app.area_check = 0;
    app.selUse = 0;
    fast_tag_set(gs, app, 1);
  } else {
    // An empty area leaves a negative number, which the start cursor
    // takes as the grid's first cell.
    fast_tag_set_sub(gs, app, 1, 1, choice_range(app, c));
  }
  app.joy_wait = 3;
  sound(gs, app, se::kMove);
  return Tap::side_changed;
}

Tap enemy_tap_party(gameSystem& gs, GameLib& app, const Choice& c, int32_t area) {
  if (tag_emy_chr_chg_chk(gs, app) == 0 && !c.stun) return Tap::none;
  app.tag_set_flg = false;
  app.btl_pha = bpha::kChooseAlly;
  app.area_check = static_cast<int8_t>(area);
  app.selUse = area_chr_idx_get(app, area);
  sound(gs, app, se::kMove);
  const int32_t who = app.selUse;
  bool keep = false;
  if (party_idx_ok(app, who)) {
    const bool revives = (item_command(app) && item_effect_code(app) == kItemRevive) ||
                         (skill_command(app) && c.skill[kSklSpecial] == kSpecialRevive);
    if (revives) {
      keep = !stands(app, who) && !out_of_fight(app, who);
    } else {
      keep = !out_of_fight(app, who) &&
             (stands(app, who) || (item_command(app) && item_effect_code(app) == kItemReachesFallen));
      const int32_t r = skill_range(c);
      if (keep && (skill_command(app) || item_command(app)) && (r == 3 || r == 5))
        keep = app.btl_chr_pos[at(who)] == 0;
    }
  }
  if (keep) {
    fast_tag_set_sub(gs, app, 0, 1, choice_range(app, c));
  } else {
    app.area_check = 0;
    app.selUse = 0;
    fast_tag_set(gs, app, 0);
  }
  app.joy_wait = 3;
  return Tap::side_changed;
}

Tap enemy_tap_enemy(gameSystem& gs, GameLib& app, const Choice& c, int32_t area) {
  const int32_t prev_sel = app.selUse;
  const int8_t prev_area = app.area_check;
  app.joy_wait = 3;
  if (area == prev_area) return Tap::confirm;
  app.selUse = area_emy_idx_get(app, area) - party_count(app);
  app.area_check = static_cast<int8_t>(area);
  if (!c.stun && !enemy_tap_fits(gs, app, c, area, false)) {
    app.selUse = prev_sel;
    app.area_check = prev_area;
    return Tap::moved;
  }
  const bool quiet = skill_command(app) && skill_range(c) > 14 && !c.stun;
  if (app.selUse != prev_sel && !quiet) sound(gs, app, se::kMove);
  return Tap::moved;
}

// ---------------------------------------------------------- cursor keys

struct Dir {
  bool up, down, left, right;
  bool any() const { return up || down || left || right; }
};

Dir dir_of(const GameLib& app) {
  return {(app.joyCnt & _KEY_DIR_UP) != 0, (app.joyCnt & _KEY_DIR_DOWN) != 0,
          (app.joyCnt & _KEY_DIR_LEFT) != 0, (app.joyCnt & _KEY_DIR_RIGHT) != 0};
}

int32_t wrap(int32_t v, int32_t n) {
  return ((v % n) + n) % n;
}

// A cursor area on a side as 0-8; anything else is the side's first cell.
int32_t rel_area(int32_t area, int32_t base) {
  const int32_t r = area - base;
  return r >= 0 && r < 9 ? r : 0;
}

void ally_keys(gameSystem& gs, GameLib& app, const Choice& c) {
  const Dir d = dir_of(app);
  if (!d.any()) return;
  if (area_cursor(c)) {
    const int32_t a = rel_area(app.area_check, 0);
    const int32_t lane = a % 3, rank = a / 3;
    int32_t next = a;
    if (d.up || d.down) {
      next = rank * 3 + wrap(lane + (d.up ? -1 : 1), 3);
    } else if ((d.left && rank == 0) || (d.right && rank == 2)) {
      // Off either end of the party grid onto the enemies' own row, beside
      // column 2, which has no enemy of its own.
      next = a + kEmyFirstArea;
      if ((next - kEmyFirstArea) % 3 == 2) --next;
      app.btl_pha = bpha::kChooseEnemy;
    } else {
      next = a + (d.left ? -3 : 3);
    }
    if (next != app.area_check) sound(gs, app, se::kMove);
    app.area_check = static_cast<int8_t>(next);
    return;
  }
  if (app.selUse < 0) app.selUse = 0;
  if (d.left && app.selUse == get_fast_chr_idx(gs, app, 0, 0)) {
    btl_tag_area_change(gs, app, 2);
    sound(gs, app, se::kMove);
    return;
  }
  if (d.right && app.selUse == get_fast_chr_idx(gs, app, 0, 1)) {
    btl_tag_area_change(gs, app, 3);
    sound(gs, app, se::kMove);
    return;
  }
  const int32_t n = party_count(app);
  if (n <= 0) return;
  const int32_t s = (d.up || d.left) ? -1 : 1;
  const int32_t from = wrap(app.selUse, n);
  int32_t to = from;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t cand = wrap(from + s * k, n);
    if (cand == from) {
      // Back where it began: a revival passes on to the next member still
      // in the fight.
      const int32_t after = wrap(from + s, n);
      if (revival_command(app, c) && !out_of_fight(app, after)) to = after;
      break;
    }
    if (member_choosable(app, c, cand)) {
      to = cand;
      break;
    }
  }
  app.selUse = to;
  const int32_t area = app.btl_chr_area[at(to)];
  if (area != app.area_check) sound(gs, app, se::kMove);
  app.area_check = static_cast<int8_t>(area);
}

// An enemy a key may move the single cursor to.
bool enemy_key_fits(gameSystem& gs, GameLib& app, const Choice& c, int32_t slot) {
  const int32_t e = slot + party_count(app);
  if (!stands(app, e)) return false;
  const int32_t area = app.btl_chr_area[at(e)];
  const int32_t r = skill_range(c);
  if ((skill_command(app) && r != 1) || item_command(app)) {
    if (r == 4) return btl_atk_chk(gs, app, e, area) != 0;
    if (r == 3 || r == 5) return app.btl_chr_pos[at(e)] == 0;
    return true;
  }
  return btl_atk_chk(gs, app, e, area) != 0;
}

// Steps the single cursor cell by cell over the enemy grid (s = +1 toward
// the back row) to the next enemy anchored in a cell that stands and fits.
// After kMaxRefused refusals the next anchored enemy is taken as it is;
// after kMaxEmptyLooks looks into cells with no anchor the cursor stays
// where it was.
void enemy_single_search(gameSystem& gs, GameLib& app, const Choice& c, int32_t s) {
  const int32_t n = enemy_count(app);
  const int32_t base = party_count(app);
  int32_t cell = rel_area(app.area_check, kEmyFirstArea);
  int32_t refused = 0;
  int32_t empty_looks = 0;
  while (true) {
    cell = wrap(cell + s, 9);
    int32_t found = -1;
    for (int32_t slot = 0; slot < n; ++slot) {
      if (app.btl_chr_area[at(base + slot)] == kEmyFirstArea + cell) {
        found = slot;
        break;
      }
    }
    if (found < 0) {
      empty_looks += n > 0 ? n : 1;
      if (empty_looks >= kMaxEmptyLooks) return;
      continue;
    }
    if (refused >= kMaxRefused || enemy_key_fits(gs, app, c, found)) {
      app.selUse = found;
      const int32_t area = kEmyFirstArea + cell;
      if (area != app.area_check) sound(gs, app, se::kMove);
      app.area_check = static_cast<int8_t>(area);
      return;
    }
    ++refused;
  }
}

void enemy_keys(gameSystem& gs, GameLib& app, const Choice& c) {
  const Dir d = dir_of(app);
  if (!d.any()) return;
  if (area_cursor(c)) {
    const int32_t r = rel_area(app.area_check, kEmyFirstArea);
    const int32_t lane = r % 3, rank = r / 3;
    int32_t next = app.area_check;
    bool side = false;
    if (d.up || d.down) {
      int32_t l = wrap(lane + (d.up ? -1 : 1), 3);
      if (l == 2) l = d.down ? 0 : 1;
      next = kEmyFirstArea + rank * 3 + l;
    } else if ((d.right && rank == 0) || (d.left && rank == 2)) {
      next = r;  // the same cell of the party grid
      app.btl_pha = bpha::kChooseAlly;
      side = true;
    } else {
      next = kEmyFirstArea + r + (d.left ? 3 : -3);
    }
    const bool quiet = skill_command(app) && skill_range(c) > 14 && !side;
    if (next != app.area_check && !quiet) sound(gs, app, se::kMove);
    app.area_check = static_cast<int8_t>(next);
    return;
  }
  const int32_t base = party_count(app);
  const int8_t before = app.area_check;
  if (!enemy_slot_ok(app, app.selUse)) app.selUse = 0;
  if (d.right && app.selUse + base == get_fast_chr_idx(gs, app, 1, 0)) {
    btl_tag_area_change(gs, app, 0);
    if (app.area_check != before) sound(gs, app, se::kMove);
    return;
  }
  if (d.left && app.selUse + base == get_fast_chr_idx(gs, app, 1, 1)) {
    btl_tag_area_change(gs, app, 1);
    if (app.area_check != before) sound(gs, app, se::kMove);
    return;
  }
  enemy_single_search(gs, app, c, (d.up || d.right) ? -1 : 1);
}

// --------------------------------------------------------------- phases

// The chosen-skill list of a stun chain: shown by the second soft key,
// hidden by select or a tap anywhere.  True when the list took the step.
bool skill_list_step(gameSystem& gs, GameLib& app, const Choice& c, bool& shown_now) {
  shown_now = false;
  if (c.stun && (app.joyTrg & _KEY_DIR_SOFT2) != 0 && !app.stan_skill_list_draw_flg) {
    app.stan_skill_list_draw_flg = true;
    app.sftKeyChg2 = soft::kNone;
    sound(gs, app, se::kDecide);
    shown_now = true;
  }
  if (!app.stan_skill_list_draw_flg) return false;
  if ((app.joyTrg & (_KEY_DIR_SELECT | kKeyWholeScreen)) != 0 && !shown_now) {
    sound(gs, app, se::kDecide);
    app.stan_skill_list_draw_flg = false;
    app.sftKeyChg2 = soft::kSkillList;
  }
  return true;
}

void ally_step(gameSystem& gs, GameLib& app, const Choice& c) {
  if (!c.stun) app.sftKeyChg2 = soft::kNone;
  if ((app.btl_moji_flg & moji::kNoTargetName) != 0) {
    if (app.joyTrg != 0) {
      app.btlaniTime = 0;
      app.moji_time = 1;
      app.joyTrg = 0;
      btl_msg_log_clear(gs, app);
      app.not_flip_cnt = 1;
    }
    return;
  }
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    back(gs, app, c, bpha::kChooseAlly);
    return;
  }
  bool shown_now = false;
  if (skill_list_step(gs, app, c, shown_now)) return;

  Tap tap = Tap::none;
  const int32_t area = tapped_area(app);
  if (area >= 0 && area < kEmyFirstArea) {
    tap = ally_tap_party(gs, app, c, area);
  } else if (area >= kEmyFirstArea) {
    tap = ally_tap_enemy(gs, app, c, area);
  }
  if (tap == Tap::side_changed) return;

  const bool self = self_only(c) && !c.stun;
  if (self) {
    app.selUse = c.actor;
    app.area_check = static_cast<int8_t>(app.btl_chr_area[at(c.actor)]);
  }
  if (self || ((confirm_asked(app) || tap == Tap::confirm) && confirmable(app, c, bpha::kChooseAlly))) {
    confirm_ally(gs, app, c);
    return;
  }
  if (tap == Tap::none) ally_keys(gs, app, c);
}

void enemy_step(gameSystem& gs, GameLib& app, const Choice& c) {
  if (!c.stun) app.sftKeyChg2 = soft::kNone;
  if ((app.joyTrg & _KEY_DIR_SOFT1) != 0) {
    back(gs, app, c, bpha::kChooseEnemy);
    return;
  }
  bool shown_now = false;
  if (skill_list_step(gs, app, c, shown_now)) return;

  Tap tap = Tap::none;
  const int32_t area = tapped_area(app);
  if (area >= 0 && area < kEmyFirstArea) {
    tap = enemy_tap_party(gs, app, c, area);
  } else if (area >= kEmyFirstArea) {
    tap = enemy_tap_enemy(gs, app, c, area);
  }
  if (tap == Tap::side_changed) return;

  if ((confirm_asked(app) || tap == Tap::confirm) && confirmable(app, c, bpha::kChooseEnemy)) {
    confirm_enemy(gs, app, c);
    return;
  }
  if (tap == Tap::none) enemy_keys(gs, app, c);
}

}  // namespace

void btl_target_choice_step(gameSystem& gs, GameLib& app) {
  const Choice c = choice_of(app);
  // Only a party member's turn chooses a target.
  if (c.actor < 0) return;
  if (app.btl_pha == bpha::kChooseAlly) {
    ally_step(gs, app, c);
  } else if (app.btl_pha == bpha::kChooseEnemy) {
    enemy_step(gs, app, c);
  }
}

}  // namespace game
