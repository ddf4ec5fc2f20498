/*
 * Moves items between the bag counts and the characters' equipment slots, and answers what the
 * worn equipment gives. item_soubi is the writer for a change of equipment: it fills the slot,
 * reapplies the board shape, recomputes the stats and settles the counts. The strongest-equipment
 * command builds its candidates in the shared have_item_list and passes its choice to item_soubi,
 * so a list made earlier is lost. The jewel checks turn a party slot into a character before
 * looking at the board. chr_soubi_keep has to run before ijyou_soubi_chk, which repairs slots from
 * the kept copies.
 */
#include "state/equipment.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "data/tables/party_tables.h"
#include "data/tables/skill_data.h"
#include "state/items.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int kEquipSlots = 4;  // weapon, armour, board, jewel
// Stands in item lists and arguments for emptying a slot; the slot itself then holds -1, never
// 9999.
constexpr int32_t kTakeOff = 9999;
constexpr int32_t kFirstKeyItem = save_flag::kFirstKeyItem;  // equipment candidates lie below it
constexpr int32_t kLastMagic = 83;                           // skills 0-83 are magic
constexpr int32_t kThriftWeapon = 165;                       // a fifth off the cost of magic
constexpr int32_t kShadowThriftJewel = 378;                  // Shadow magic at a fifth of its cost
constexpr int32_t kShadowBit = 2;                            // element bit of Shadow
constexpr int32_t kFlyingJewel = 361;                        // keeps its wearer in the air

bool is_item(int32_t n) {
  return n >= 0 && n < kItemCount;
}

int16_t& var(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

int16_t var(const GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

// Column `col` of an item's data row; `none` when the row has no such column.
int32_t item_col(int32_t n, size_t col, int32_t none) {
  if (!is_item(n)) return none;
  const auto row = item_dat_tbl[static_cast<size_t>(n)];
  return col < row.size() ? row[col] : none;
}

// The result is a bit mask to test against an item's kind bits. A type outside item_type_tbl gives
// 0, which no item matches, so such a slot has no candidates.
int32_t slot_kind(int mode) {
  const int32_t t = soubi_type_tbl[static_cast<size_t>(mode)];
  return t >= 0 && t < static_cast<int32_t>(item_type_tbl.size()) ? item_type_tbl[static_cast<size_t>(t)] : 0;
}

// An item fits slot `mode` of character `chr` when it is of the slot's kind
// and its wearer mask lets the character have it.
bool fits(int32_t n, int mode, int32_t chr) {
  if ((item_col(n, 0, 0) & slot_kind(mode)) == 0) return false;
  // Bit `chr` of column 3 is the permission: character 2 needs the bit worth 4. A row without the
  // column reads as 0 and suits nobody.
  return (item_col(n, 3, 0) >> chr & 1) != 0;
}

int8_t* count_ptr(GameLib& app, int32_t n) {
  if (!is_item(n)) return nullptr;
  return &app.scr_flg[static_cast<size_t>(save_flag::item_held(n))];
}

int32_t held(const GameLib& app, int32_t n) {
  return get_have_item_num(app, n, 1);
}

void add_count(GameLib& app, int32_t n, int32_t d) {
  int8_t* p = count_ptr(app, n);
  // The count is a signed byte, so the sum is clamped rather than wrapped: one more on 127 stays
  // 127 instead of turning into -128.
  if (p) *p = static_cast<int8_t>(std::clamp<int32_t>(*p + d, INT8_MIN, INT8_MAX));
}

void list_push(GameLib& app, int32_t v) {
  if (app.have_item_list_max < 0) app.have_item_list_max = 0;
  // Once the list is full, further entries are dropped silently, so the items scanned last are the
  // ones lost.
  if (app.have_item_list_max >= static_cast<int>(app.have_item_list.size())) return;
  app.have_item_list[static_cast<size_t>(app.have_item_list_max)] = static_cast<int16_t>(v);
  ++app.have_item_list_max;
}

// Whether party combatant `idx` wears weapon `item` (its character's weapon
// slot); enemies and slots past the party combatants never do.
bool wears_weapon(const GameLib& app, int32_t idx, int32_t item) {
  if (idx < 0 || idx >= save_var::kPartyOrderCount || idx >= app.btl_ply_max) return false;
  const int c = var(app, save_var::kPartyOrder + idx);
  if (c < 0 || c >= save_var::kCharacterCount) return false;
  return var(app, save_var::kWeapon + c) == item;
}

constexpr int kGuarded = 6;  // characters 0-5

// Repairs one kind of slot for the guarded characters. A negative slot counts as empty and stands.
// With the weapon range 90-197, a slot holding 200 goes back to a kept 120, but becomes -1 when
// the kept value is itself out of range. Only the slot changes; bag counts and stats are not
// touched.
void guard(GameLib& app, const EquipRange& r, const std::array<int16_t, 6>& kept) {
  for (int c = 0; c < kGuarded; ++c) {
    int16_t& slot = app.scr_hensu[static_cast<size_t>(r.first_var + c)];
    if (slot < 0 || (slot >= r.lo && slot <= r.hi)) continue;
    const int16_t k = kept[static_cast<size_t>(c)];
    slot = (k >= r.lo && k <= r.hi) ? k : int16_t{-1};
  }
}

}  // namespace

void item_soubi(gameSystem& gs, GameLib& app, int32_t mode, int32_t item_no, int32_t soubi_chr,
                int32_t ini_soubi, int32_t hp_mode) {
  if (mode < 0 || mode >= kEquipSlots || soubi_chr < 0 || soubi_chr >= save_var::kCharacterCount) return;
  const int32_t item = ini_soubi >= 0 ? ini_soubi : item_no;
  if (item != kTakeOff && !is_item(item)) return;
  // `slot` is a reference into the save variables, so the old item must be copied out before the
  // new one is written over it.
  int16_t& slot = var(app, soubi_idx_tbl[static_cast<size_t>(mode)] + soubi_chr);
  const int32_t old = slot;
  slot = static_cast<int16_t>(item == kTakeOff ? -1 : item);

  // Only a change of the slot whose kind is the board reshapes a jewel board. Column 1 of the
  // item's row names the shape, and -1 is passed when the slot is emptied. Characters without a
  // board skip this.
  if (slot_kind(mode) == kItemKindRubix) {
    const int32_t type = item == kTakeOff ? -1 : item_col(item, 1, -1);
    if (soubi_chr < kJewelBoards && hp_mode == 0) set_tides(gs, app, soubi_chr, type);
  }
  // The stats are worked out from the slots, so this follows the write above. A preview reaches
  // this point with the slot already changed, and the counts below change as well.
  all_stat_add(app, soubi_chr, hp_mode);

  // What comes off goes back to the bag, past the usual cap if need be.
  if (is_item(old)) add_count(app, old, 1);
  // Starting equipment never came from the bag, so nothing is taken for it. Putting on the item
  // already worn adds one and takes one.
  if (ini_soubi < 0 && item != kTakeOff) add_count(app, item, -1);
}

// Each table begins at its own first item number, so the index is the distance from that number.
// Empty slots (-1) and 9999 fall outside both ranges and give 0.
int32_t get_soubi_dat(int32_t item_no) {
  if (item_no >= kWepStrFirst && item_no < kWepStrFirst + static_cast<int32_t>(wep_str_tbl.size()))
    return wep_str_tbl[static_cast<size_t>(item_no - kWepStrFirst)];
  if (item_no >= kAmrDefFirst && item_no < kAmrDefFirst + static_cast<int32_t>(amr_def_tbl.size()))
    return amr_def_tbl[static_cast<size_t>(item_no - kAmrDefFirst)];
  return 0;
}

namespace {

// The sum of save variables `vars` + chr with the power of what slot `slot`
// wears, when it holds an item of its kind.
int32_t shown_sum(const GameLib& app, int32_t chr, std::array<int, 4> vars, size_t slot) {
  if (chr < 0 || chr >= save_var::kCharacterCount) return 0;
  int32_t v = 0;
  // Each entry of `vars` is character 0's variable of a block, and adding `chr` reaches the same
  // value for another character.
  for (int n : vars) v += var(app, n + chr);
  const EquipRange& r = kEquipRanges[slot];
  const int32_t item = var(app, r.first_var + chr);
  return item >= r.lo && item <= r.hi ? v + get_soubi_dat(item) : v;
}

}  // namespace

int32_t chr_attack_get(const GameLib& app, int32_t chr) {
  return shown_sum(
      app, chr,
      {save_var::kStrBase, save_var::kStrItemBonus, save_var::kStrPercentBonus, save_var::kAttackExtra}, 0);
}

int32_t chr_defence_get(const GameLib& app, int32_t chr) {
  return shown_sum(
      app, chr,
      {save_var::kVitBase, save_var::kVitItemBonus, save_var::kVitPercentBonus, save_var::kDefenceExtra}, 1);
}

int32_t get_wep_type(int32_t chr, int32_t /*mode*/) {
  if (chr < 0 || chr >= static_cast<int32_t>(chr_soubi_wep_tbl.size())) return -1;
  // The answer comes from the character's fixed table row, not from the weapon now worn.
  return chr_soubi_wep_tbl[static_cast<size_t>(chr)][0];
}

void soubi_list_set(GameLib& app, int32_t soubi_chr, int32_t mode) {
  // Emptied before the arguments are checked, so a refused call leaves an empty list and not the
  // previous one.
  app.have_item_list_max = 0;
  if (mode < 0 || mode >= kEquipSlots || soubi_chr < 0 || soubi_chr >= save_var::kCharacterCount) return;
  if (var(app, soubi_idx_tbl[static_cast<size_t>(mode)] + soubi_chr) >= 0) list_push(app, kTakeOff);
  for (int32_t n = 0; n < kFirstKeyItem; ++n) {
    if (held(app, n) > 0 && fits(n, mode, soubi_chr)) list_push(app, n);
  }
}

void soubi_list_set_sub(GameLib& app, int32_t soubi_chr, int32_t mode) {
  app.have_item_list_max = 0;
  if (mode < 0 || mode >= kEquipSlots || soubi_chr < 0 || soubi_chr >= save_var::kCharacterCount) return;
  list_push(app, kTakeOff);
  const int32_t worn = var(app, soubi_idx_tbl[static_cast<size_t>(mode)] + soubi_chr);
  // The weapon or armour keeps to the sort now worn (a sword stays a sword).
  const bool same_sort = (mode == 0 || mode == 1) && is_item(worn);
  // With nothing worn there is no sort to keep, and every fitting item of the slot is listed.
  const int32_t sort = same_sort ? item_col(worn, 1, -1) : 0;
  for (int32_t n = 0; n < kFirstKeyItem; ++n) {
    if (held(app, n) <= 0 || !fits(n, mode, soubi_chr)) continue;
    if (same_sort && item_col(n, 1, -1) != sort) continue;
    list_push(app, n);
  }
}

// Works slot by slot, since the candidate list is rebuilt for each. Candidates share the sort of
// the worn item, so a stronger item of another sort is passed over.
void saikyou_soubi_set(gameSystem& gs, GameLib& app, int32_t chr, int32_t mode) {
  if (chr < 0 || chr >= save_var::kCharacterCount) return;
  const int last_slot = mode == 0 ? 1 : 0;
  for (int slot = 0; slot <= last_slot; ++slot) {
    soubi_list_set_sub(app, chr, slot);
    if (app.have_item_list_max <= 0) continue;
    const int32_t worn = var(app, soubi_idx_tbl[static_cast<size_t>(slot)] + chr);
    int32_t best = get_soubi_dat(worn);
    int32_t choice = -1;
    const int len = std::min<int>(app.have_item_list_max, static_cast<int>(app.have_item_list.size()));
    for (int i = 0; i < len; ++i) {
      const int32_t n = app.have_item_list[static_cast<size_t>(i)];
      if (n == kTakeOff) continue;
      const int32_t v = get_soubi_dat(n);
      // The comparison is strict and starts from the worn item: with 30 worn and 30, 42, 42
      // listed, the first 42 is chosen. When nothing beats the worn item, `choice` stays -1 and
      // the slot is left alone.
      if (v > best) {
        best = v;
        choice = n;
      }
    }
    if (choice >= 0) item_soubi(gs, app, soubi_type_tbl2[static_cast<size_t>(slot)], choice, chr, -1, 0);
  }
}

int32_t ace_soubi_chk(const GameLib& app, int32_t idx, int32_t item_no) {
  if (idx < 0 || idx >= save_var::kPartyOrderCount) return 0;
  // btl_ply_max limits the party only during battle; outside it, the slot number alone decides.
  if (app.battle_flg && idx >= app.btl_ply_max) return 0;
  const int c = var(app, save_var::kPartyOrder + idx);
  if (c < 0 || c >= kJewelBoards) return 0;  // characters 5-7 have no board
  return chk_jewel_set(app, c, item_no, 0);
}

int32_t all_ace_soubi_chk(const GameLib& app, int32_t item_no, int32_t mode) {
  // A nonzero mode counts the battle's party members, otherwise the current party; the clamp keeps
  // either number within the party order.
  const int n =
      std::clamp<int>(mode != 0 ? app.btl_ply_max : player_num_get(app), 0, save_var::kPartyOrderCount);
  int32_t sum = 0;
  for (int i = 0; i < n; ++i) sum += ace_soubi_chk(app, i, item_no);
  return sum;
}

// Gives 0 only for a member with the flying jewel placed; enemies in battle, empty slots and
// characters without a board all give 1.
int32_t fly_down_chk(const GameLib& app, int32_t idx) {
  if (app.battle_flg && idx >= app.btl_ply_max) return 1;
  return ace_soubi_chk(app, idx, kFlyingJewel) == 0 ? 1 : 0;
}

int32_t ace_shouhi_sp_get(const GameLib& app, int32_t idx, int32_t sp2, int32_t skl_idx) {
  // A listed cost of 0 stays free, and skills beyond the magic range or used outside battle keep
  // their listed cost.
  if (sp2 == 0 || skl_idx < 0 || skl_idx > kLastMagic || !app.battle_flg) return sp2;
  int32_t cost = sp2;
  if (idx >= 0 && idx < static_cast<int32_t>(app.btl_chr_flg2.size()) &&
      (app.btl_chr_flg2[static_cast<size_t>(idx)] & flg2_quick) != 0)  // quick: magic at half cost
    cost /= 2;
  // Reductions apply in turn with whole-number division, so their order matters. A Shadow spell
  // listed at 30 with all three goes 30 to 15, then 15 - 3 = 12, then 12 / 5 = 2. Below 5 this
  // weapon saves nothing.
  if (wears_weapon(app, idx, kThriftWeapon)) cost -= cost / 5;
  if (ace_soubi_chk(app, idx, kShadowThriftJewel) > 0 &&
      (skill_data_tbl[static_cast<size_t>(skl_idx)][1] & kShadowBit) != 0)
    cost /= 5;
  // Rounding can reach 0, but a reduced spell still costs at least 1.
  return cost < 2 ? 1 : cost;
}

// Copies raw slot values without checking them; guard checks a kept value's range before using it.
void chr_soubi_keep(GameLib& app) {
  for (int c = 0; c < kGuarded; ++c) {
    const auto i = static_cast<size_t>(c);
    app.keep_wep_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kWeapon + c)];
    app.keep_amr_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kArmour + c)];
    app.keep_ace_tbl[i] = app.scr_hensu[static_cast<size_t>(save_var::kBoard + c)];
  }
}

void ijyou_soubi_chk(GameLib& app) {
  guard(app, kEquipRanges[0], app.keep_wep_tbl);
  guard(app, kEquipRanges[1], app.keep_amr_tbl);
  guard(app, kEquipRanges[2], app.keep_ace_tbl);
}

}  // namespace game
