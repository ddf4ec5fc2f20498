/*
 * Turns the save variables of the weapon and armour slots into checked item numbers, answers who
 * has an item equipped, and applies what equipment or monster flags do as a fight begins. The
 * readers are layered: an index becomes a character through slot_chr, the character becomes an
 * item number or -1, and the tests and table reads build on that -1. jskill_chk sends an index
 * below btl_ply_max to party_jskill and other valid ones to enemy_jskill, so btl_ply_max must be
 * set before it runs. Those two add flag bits and start counters but clear no flag themselves.
 */
#include "battle/rules/equip_effects.h"

#include <algorithm>
#include <cstddef>

#include "base/codes/combatant_flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/status_counters.h"
#include "data/tables/equipment_tables.h"
#include "data/texts/text_tables.h"
#include "state/equipment.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int32_t kFloatSeen = 150;   // save variable 832 + c while the character floats
constexpr int32_t kFloatCheck = 5;    // a jewel's Float: (5, 5)
constexpr int32_t kReflectFirst = 4;  // Reflect at battle start: (4, 6)
constexpr int32_t kReflectLast = 6;
constexpr int32_t kCountdownMin = 2;  // jewels 345 and 346: 2-4 turns
constexpr int32_t kCountdownSpan = 3;
constexpr int32_t kArenaCountdown = 5;  // the one arena fight that starts a countdown
constexpr int32_t kArenaCountdownRow = 11;

int32_t var(const GameLib& app, int n) {
  return app.scr_hensu[at(n)];
}

bool valid_chr(int32_t chr) {
  return chr >= 0 && chr < save_var::kCharacterCount;
}

// The character in party slot `slot`, -1 for none.
int32_t slot_chr(const GameLib& app, int32_t slot) {
  return btl_ply_chr_no(app, slot);
}

// Follows player_num_get rather than btl_ply_max; the clamp keeps the counting loops below within
// the slots of the party order.
int32_t party_slots(const GameLib& app) {
  return std::clamp<int32_t>(player_num_get(app), 0, save_var::kPartyOrderCount);
}

void party_jskill(GameLib& app, int32_t idx) {
  const size_t c = at(idx);
  if (fly_down_chk(app, idx) == 0) {
    app.btl_chr_flg2[c] |= flg2_float;
    app.btl_chr_stat[c] |= stat_float;
    stat_counter_set_sub(app, idx, kStatSlotFloat, kFloatCheck, kFloatCheck, 0);
    const int32_t ch = slot_chr(app, idx);
    // Without this test a slot with no character (-1) would write to the variable just before the
    // float counters.
    if (ch >= 0) app.scr_hensu[at(save_var::kFloatCounter + ch)] = kFloatSeen;
  }
  // Both jewels together still start one countdown.
  if (ace_soubi_chk(app, idx, jwl_parameter1) != 0 || ace_soubi_chk(app, idx, jwl_parameter2) != 0)
    dcount_dat_set(app, idx, srnd(app) % kCountdownSpan + kCountdownMin);
  // Cup 3 at level 2 gives 3 * 3 + 2 = 11. The test does not exclude the jewels: a wearer in that
  // fight first gets the drawn 2-4 turns, then a second dcount_dat_set with 5, and the draw is
  // spent all the same.
  if (app.scr_flg[at(save_flag::kArenaRunning)] != 0 &&
      3 * var(app, save_var::kArenaCup) + var(app, save_var::kArenaLevel) == kArenaCountdownRow)
    dcount_dat_set(app, idx, kArenaCountdown);
  if (chr_amr_chk(app, idx, amr_aurora_shawl)) {
    app.btl_chr_flg[c] |= flg_reflect;
    stat_counter_set_sub(app, idx, kStatSlotReflect, kReflectFirst, kReflectLast, 0);
  }
}

// The bits are tested independently, so one monster may start with several effects. `e` picks the
// row of monster_dat_tbl and `idx` the combatant's flags; the two numberings must not be mixed.
// Float gets kStatCounterStill here, where a party member gets 5.
void enemy_jskill(GameLib& app, int32_t idx, int32_t e) {
  const size_t c = at(idx);
  const int32_t mon = app.monster_dat_tbl[at(e)][kMonFlagColumn];
  if ((mon & mon_flg_two_actions) != 0) app.btl_chr_flg2[c] |= flg2_two_actions;
  if ((mon & mon_flg_float) != 0) {
    app.btl_chr_flg2[c] |= flg2_float;
    app.btl_chr_stat[c] |= stat_float;
    stat_counter_set_sub(app, idx, kStatSlotFloat, kStatCounterStill, kStatCounterStill, 0);
  }
  if ((mon & mon_flg_reflect) != 0) {
    app.btl_chr_flg[c] |= flg_reflect;
    stat_counter_set_sub(app, idx, kStatSlotReflect, kReflectFirst, kReflectLast, 0);
  }
  if ((mon & mon_flg_hit_ailment) != 0) app.btl_chr_flg2[c] |= flg2_hit_ailment;
  if ((mon & mon_flg_phys_guard) != 0) app.btl_chr_flg2[c] |= flg2_mon_trait;
}

}  // namespace

// An invalid character, -1 included, gives -1, so the result of slot_chr can be passed in
// unchecked.
int32_t chr_wep_no_get(const GameLib& app, int32_t chr) {
  if (!valid_chr(chr)) return -1;
  const int32_t w = var(app, save_var::kWeapon + chr);
  return w >= wep_first && w <= wep_last ? w : -1;
}

int32_t chr_amr_no_get(const GameLib& app, int32_t chr) {
  if (!valid_chr(chr)) return -1;
  const int32_t a = var(app, save_var::kArmour + chr);
  return a >= amr_first && a <= amr_last ? a : -1;
}

int32_t chr_wep_str_get(const GameLib& app, int32_t chr) {
  const int32_t w = chr_wep_no_get(app, chr);
  const int32_t i = w - kWepStrFirst;
  // The test on w comes first because -1 also goes through the subtraction above; the bounds test
  // covers weapon numbers the table does not reach.
  return w >= 0 && i >= 0 && i < static_cast<int32_t>(wep_str_tbl.size()) ? wep_str_tbl[at(i)] : 0;
}

int32_t chr_amr_def_get(const GameLib& app, int32_t chr) {
  const int32_t a = chr_amr_no_get(app, chr);
  const int32_t i = a - kAmrDefFirst;
  return a >= 0 && i >= 0 && i < static_cast<int32_t>(amr_def_tbl.size()) ? amr_def_tbl[at(i)] : 0;
}

bool chr_wep_chk(const GameLib& app, int32_t idx, int32_t wep_no) {
  if (idx < 0 || idx >= app.btl_ply_max) return false;
  // The w >= 0 below keeps a `wep_no` of -1 from matching an empty hand.
  const int32_t w = chr_wep_no_get(app, slot_chr(app, idx));
  return w >= 0 && w == wep_no;
}

bool chr_amr_chk(const GameLib& app, int32_t idx, int32_t amr_no) {
  // Outside the battle phase btl_ply_max is not consulted and `idx` is read purely as a party
  // slot.
  if (app.gamPha == pha::kBattle && idx >= app.btl_ply_max) return false;
  const int32_t a = chr_amr_no_get(app, slot_chr(app, idx));
  return a >= 0 && a == amr_no;
}

int32_t all_chr_wep_chk(const GameLib& app, int32_t item_no) {
  int32_t n = 0;
  for (int32_t i = 0; i < party_slots(app); ++i) {
    const int32_t w = chr_wep_no_get(app, slot_chr(app, i));
    if (w >= 0 && w == item_no) ++n;
  }
  return n;
}

int32_t all_amr_soubi_chk(const GameLib& app, int32_t item_no) {
  int32_t n = 0;
  for (int32_t i = 0; i < party_slots(app); ++i) {
    const int32_t a = chr_amr_no_get(app, slot_chr(app, i));
    if (a >= 0 && a == item_no) ++n;
  }
  return n;
}

void jskill_chk(GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  if (idx < app.btl_ply_max) {
    party_jskill(app, idx);
    return;
  }
  const int32_t e = btl_chr_emy_slot(app, idx);
  // A negative slot would index before the first row of monster_dat_tbl, so such a combatant gets
  // no effects.
  if (e >= 0) enemy_jskill(app, idx, e);
}

int32_t btl_jinkei_no_get(const GameLib& app) {
  const int32_t f = app.btl_jinkei_type;
  return f >= 1 && f <= jinkei_last ? f : jinkei_free;
}

// Zero is a real effect here, unlike among the formations, so none has to be -1; a stored 19 also
// becomes -1.
int32_t btl_leader_kouka_get(const GameLib& app) {
  const int32_t l = app.leader_kouka;
  return l >= 0 && l <= leader_last ? l : leader_none;
}

std::string_view jinkei_name_get(int32_t no, bool japan) {
  if (no < 0 || no >= kFormationCount) return {};
  return japan ? jinkei_name_tbl[at(no)] : e_jinkei_name_tbl[at(no)];
}

// The -1 of btl_leader_kouka_get can be passed straight in and gives an empty name.
std::string_view leader_kouka_name_get(int32_t no, bool japan) {
  if (no < 0 || no >= kLeaderEffectCount) return {};
  return japan ? emy_leader_setumei_tbl[at(no)] : e_emy_leader_setumei_tbl[at(no)];
}

}  // namespace game
