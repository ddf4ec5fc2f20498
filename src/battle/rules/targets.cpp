/*
 * Works out whom an action reaches and keeps the target list, the marked grid areas and the cursor
 * in step. A range code or a weapon becomes a Shape, skl_target_set turns the shape into
 * combatants and areas, and btl_target_set appends each combatant to btl_tag_set_tbl, redirecting
 * it to the actor on a reflection. Because targets are appended, btl_target_reset has to run
 * before a new selection, as the cursor functions do. Those functions find a start combatant,
 * store it in selUse and area_check, and then call the same selection code. The party occupies the
 * areas below kEmyAreaFirst and the lower combatant indices; enemies follow from btl_ply_max on.
 */
#include "battle/rules/targets.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/hit_rules.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/skill_data.h"

namespace game {

namespace {

constexpr int32_t kAreas = 18;
constexpr int32_t kLanes = 3;
constexpr int32_t kFree = -1;

// Skill row columns.
constexpr size_t kSklKind = 2;
constexpr size_t kSklRange = 3;
constexpr size_t kSklSpecial = 8;
constexpr size_t kSklMarkA = 11;
constexpr size_t kSklMarkB = 12;
// Skills numbered above this skip the last test of zen_tag_chk, the one that leaves the actor out
// of spread ranges.
constexpr int32_t kLastPartySkill = 148;

constexpr int32_t kSizeWhole = 2;
constexpr int32_t kReachCol = 1;        // item data column 1: 1 for a weapon that reaches the middle rank
constexpr size_t kItemEffectCol = 2;    // item data column 2 of a use item: its effect code
constexpr int32_t kItemRevive = 25;     // revives one member
constexpr int32_t kItemReviveAll = 26;  // also reaches the fallen
constexpr size_t kItemRangeCol = 1;     // item_effect_no_tbl column 1: the range code

constexpr int32_t kOutOfFightOrBox = flg_box_settled | flg_out_of_fight;
constexpr int8_t kReflectShownFrames = 3;
constexpr int8_t kReflectCount = 5;

// Shapes the range codes stand for.
enum class Shape { none, single, front, lane, rank, block, cross, side, both };

// Codes sharing a shape are not interchangeable: zen_tag_chk and get_fast_chr_idx test the code
// itself, for example 4 apart from 2, or 16 apart from 15.
Shape shape_of_code(int32_t code) {
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 4:
      return Shape::single;
    case 3:
    case 5:
      return Shape::front;
    case 6:
    case 7:
      return Shape::lane;
    case 9:
    case 10:
      return Shape::rank;
    case 11:
    case 12:
      return Shape::block;
    case 13:
    case 14:
      return Shape::cross;
    case 15:
    case 16:
      return Shape::side;
    case 17:
    case 18:
      return Shape::both;
    default:  // 8, negatives and codes past the table
      return Shape::none;
  }
}

// Any weapon not listed hits a single target, and so does -1, an actor without a weapon.
Shape shape_of_weapon(int32_t wep) {
  switch (wep) {
    case wep_dream_whip:
      return Shape::lane;
    case wep_call_me_queen:
      return Shape::side;
    case wep_spiral_tail:
    case wep_gaias_breath:
      return Shape::rank;
    default:
      return Shape::single;
  }
}

// The current skill's row; a skill number outside the table reads as zeros.
std::array<int16_t, 14> skill_row(const GameLib& app) {
  const int32_t s = app.skillIdxSta;
  if (s < 0 || at(s) >= skill_data_tbl.size()) return {};
  return skill_data_tbl[at(s)];
}

int32_t skill_range(const GameLib& app) {
  return skill_row(app)[kSklRange];
}

bool is_skill_command(const GameLib& app) {
  return app.btl_com_dat == btl_act::kMagic || app.btl_com_dat == btl_act::kBattleSkill;
}

// The item number of the chosen row of the item list, -1 when it is none.
int32_t chosen_item_no(const GameLib& app) {
  const int32_t row = app.itemIdx;
  if (row < 0 || at(row) >= app.have_item_list.size()) return -1;
  const int32_t item = app.have_item_list[at(row)];
  return item >= 0 && item < kItemCount ? item : -1;
}

// Column 2 of the chosen item's data row, -1 when there is none.
int32_t chosen_item_effect(const GameLib& app) {
  const int32_t item = chosen_item_no(app);
  if (item < 0) return -1;
  const auto row = item_dat_tbl[at(item)];
  return row.size() > kItemEffectCol ? row[kItemEffectCol] : -1;
}

bool item_command_with_effect(const GameLib& app, int32_t effect) {
  // The command is tested as well because itemIdx may still point at a row while another command
  // is running.
  return app.btl_com_dat == btl_act::kItem && chosen_item_effect(app) == effect;
}

// The chosen item's own range code, -1 (nobody) for an item without one.
int32_t chosen_item_range(const GameLib& app) {
  const int32_t item = chosen_item_no(app);
  if (item < 0 || at(item) >= item_effect_no_tbl.size()) return -1;
  const auto row = item_effect_no_tbl[at(item)];
  return row.size() > kItemRangeCol ? row[kItemRangeCol] : -1;
}

int32_t actor(const GameLib& app) {
  return app.btl_act_que_tbl[0];
}

bool is_party(const GameLib& app, int32_t idx) {
  return idx >= 0 && idx < app.btl_ply_max && btl_chr_idx_ok(idx);
}

// The actor's weapon, -1 when the actor is no party member or has none.
int32_t actor_weapon(const GameLib& app) {
  const int32_t a = actor(app);
  if (!is_party(app, a)) return -1;
  return chr_wep_no_get(app, btl_ply_chr_no(app, a));
}

bool actor_weapon_reaches(const GameLib& app) {
  const int32_t w = actor_weapon(app);
  if (w < 0) return false;
  const auto row = item_dat_tbl[at(w)];
  return row.size() > kReachCol && row[kReachCol] == 1;
}

// An index outside the combatants reads as 0 HP, which callers treat as fallen; flg_of and area_of
// answer 0 and -1 in the same way, so their callers need no range check.
int32_t hp_of(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) ? app.btl_chr_hp[at(idx)] : 0;
}

int32_t flg_of(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) ? app.btl_chr_flg[at(idx)] : 0;
}

int32_t area_of(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) ? app.btl_chr_area[at(idx)] : -1;
}

// The combatant index range [first, last) of a side.
struct Side {
  int32_t first, last;
};

// The two sides meet at btl_ply_max: with 4 members and btl_chr_max 7 the party is [0, 4) and the
// enemies [4, 7). Clamping keeps first <= last and both inside the combatant arrays.
Side party_side(const GameLib& app) {
  return {0, std::clamp<int32_t>(app.btl_ply_max, 0, kBtlChrSlots)};
}

Side enemy_side(const GameLib& app) {
  const int32_t first = std::clamp<int32_t>(app.btl_ply_max, 0, kBtlChrSlots);
  return {first, std::clamp<int32_t>(app.btl_chr_max, first, kBtlChrSlots)};
}

// Areas outside the grid are ignored, so the -1 that area_of gives for an invalid combatant can be
// passed in.
void mark(GameLib& app, int32_t area) {
  if (area >= 0 && area < kAreas) app.btl_chr_tag_area_flg[at(area)] = true;
}

// The areas of a shape drawn from `area`; the lane neighbours are clamped
// to the grid, so a cross in lane 0 holds its own cell twice and a block
// in lane 2 only its cell and the one behind.
struct Areas {
  std::array<int32_t, 9> a{};
  int32_t n = 0;
  void add(int32_t v) { a[at(n++)] = v; }
};

// Cells are counted within the side, so lane and rank come from the remainder and quotient by 3. A
// cross on the middle cell, 4, gives 4, 3, 5, 1 and 7. Lanes are clamped but ranks are not: a
// cross in the front rank or a block in the last one yields areas off the side, which the caller
// must filter. Shapes without cells of their own give an empty list.
Areas shape_areas(Shape shape, int32_t area, bool enemy) {
  const int32_t base = enemy ? kEmyAreaFirst : 0;
  const int32_t rel = area - base;
  const int32_t lane = rel % kLanes;
  const int32_t rank = rel / kLanes;
  const int32_t r = (lane == 0 || lane == 1) ? 1 : 0;
  const int32_t l = (lane == 1 || lane == 2) ? 1 : 0;
  Areas out;
  switch (shape) {
    case Shape::front:
      for (int32_t k = 0; k < kLanes; ++k) out.add(base + k);
      break;
    case Shape::lane:
      for (int32_t k = 0; k < kLanes; ++k) out.add(base + lane + k * kLanes);
      break;
    case Shape::rank:
      for (int32_t k = 0; k < kLanes; ++k) out.add(base + rank * kLanes + k);
      break;
    case Shape::block:
      out.add(area);
      out.add(area + r);
      out.add(area + kLanes);
      out.add(area + kLanes + r);
      break;
    case Shape::cross:
      out.add(area);
      out.add(area - l);
      out.add(area + r);
      out.add(area - kLanes);
      out.add(area + kLanes);
      break;
    case Shape::side:
      for (int32_t k = 0; k < 9; ++k) out.add(base + k);
      break;
    default:
      break;
  }
  return out;
}

bool on_side(int32_t area, bool enemy) {
  return enemy ? (area >= kEmyAreaFirst && area <= kEmyAreaLast) : (area >= 0 && area < kEmyAreaFirst);
}

}  // namespace

// The flag for the party attacking an enemy survives a reset during the aftermath phase; in other
// phases it is dropped with the targets.
void btl_target_reset(gameSystem& /*gs*/, GameLib& app) {
  app.reflect_cnt = 0;
  app.reflect_cnt_keep = 0;
  if (app.btl_pha != bpha::kAftermath) app.emy_attack_flg = false;
  app.btl_tag_set_tbl.fill(kFree);
  app.btl_chr_tag_area_flg.fill(false);
  app.tag_set_idx_max = 0;
  app.top_tag_idx = -1;
}

// Appends `idx` and answers the combatant really entered, which is the actor after a reflection.
// An invalid index or a full list enters nothing and answers `idx` unchanged. Duplicates are not
// filtered, so two reflecting targets put the actor in twice.
int16_t btl_target_set(gameSystem& /*gs*/, GameLib& app, int32_t idx) {
  const auto asked = static_cast<int16_t>(idx);
  if (!btl_chr_idx_ok(idx)) return asked;
  const int32_t a = actor(app);
  // Raised before the search for a free entry, so it holds even when the list is full.
  if (idx >= app.btl_ply_max && is_party(app, a)) app.emy_attack_flg = true;

  const auto free = std::find(app.btl_tag_set_tbl.begin(), app.btl_tag_set_tbl.end(), kFree);
  if (free == app.btl_tag_set_tbl.end()) return asked;

  int32_t who = idx;
  // In the choosing phases the list only follows the cursor, so reflection is left out; otherwise
  // pointing at a reflecting combatant would select the actor and add to the counters.
  const bool choosing = app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy ||
                        app.btl_pha == bpha::kStunChoice;
  if (!choosing && idx != a && btl_chr_idx_ok(a) && reflect_chk(app, idx, 1)) {
    app.btl_ref_draw_time[at(idx)] = kReflectShownFrames;
    // Adds up over the targets of one action: two reflections make 10. btl_target_reset sets it
    // back to 0.
    app.reflect_cnt = static_cast<int8_t>(app.reflect_cnt + kReflectCount);
    who = a;
  }

  *free = static_cast<int16_t>(who);
  const auto entry = static_cast<int16_t>(free - app.btl_tag_set_tbl.begin());
  // This is a count, one past the highest filled entry, so that target_set_chk can use it as its
  // loop bound.
  if (entry >= app.tag_set_idx_max) app.tag_set_idx_max = static_cast<int16_t>(entry + 1);

  // The top target is the one nearest the enemies' first lane.
  const int32_t top = app.top_tag_idx;
  if (!btl_chr_idx_ok(top)) {
    // The strict comparison keeps the earlier target on a tie. Among enemies, one at kEmyAreaFirst
    // + 4 (lane 1) replaces one at kEmyAreaFirst + 2 (lane 2), whatever their ranks.
    app.top_tag_idx = static_cast<int8_t>(who);
  } else if ((area_of(app, who) - kEmyAreaFirst) % kLanes < (area_of(app, top) - kEmyAreaFirst) % kLanes) {
    app.top_tag_idx = static_cast<int8_t>(who);
  }
  return static_cast<int16_t>(who);
}

// `area` alone decides the side. `idx` matters only for a single target outside the decide phase;
// the other shapes are drawn from `area`.
void skl_target_set(gameSystem& gs, GameLib& app, int32_t idx, int32_t tag, int32_t area) {
  const bool enemy = area >= kEmyAreaFirst;
  const Side side = enemy ? enemy_side(app) : party_side(app);
  // A party member's plain attack, or a choice made while bcombo_ply_flg is set, takes its shape
  // from the weapon and ignores `tag`.
  const bool by_weapon =
      (app.btl_com_dat == btl_act::kAttack && is_party(app, actor(app))) ||
      (app.bcombo_ply_flg && (app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy));
  const Shape shape = by_weapon ? shape_of_weapon(actor_weapon(app)) : shape_of_code(tag);

  switch (shape) {
    case Shape::none:
      return;
    case Shape::single: {
      // When the action is decided, the cell is looked up again, so whoever stands there now is
      // hit instead of the combatant remembered in `idx`; an empty cell gives no target.
      const int32_t t = app.btl_pha == bpha::kDecide ? area_chr_idx_get(app, area) : idx;
      if (t < 0) return;
      btl_target_set(gs, app, t);
      // Uses the intended target, not the answer of btl_target_set, so a reflection does not move
      // the mark to the actor's cell.
      mark(app, area_of(app, t));
      return;
    }
    case Shape::side:
    case Shape::both: {
      const Side all = shape == Shape::both ? Side{0, enemy_side(app).last} : side;
      for (int32_t c = all.first; c < all.last; ++c) {
        // Whole-side shapes leave the choice to zen_tag_chk, which lets the fallen through for
        // reviving actions; the cell shapes below skip the fallen outright.
        if (zen_tag_chk(app, c) == 1) btl_target_set(gs, app, c);
      }
      if (shape == Shape::both) {
        for (int32_t k = 0; k < kAreas; ++k) mark(app, k);
        return;
      }
      break;
    }
    default: {
      const Areas areas = shape_areas(shape, area, enemy);
      const int32_t rank = enemy ? (area - kEmyAreaFirst) / kLanes : area / kLanes;
      // A cross from the enemies' front rank also holds an area below the enemy grid. Mode 1 would
      // answer that area number itself, which could equal an enemy's combatant index and hit the
      // wrong one; mode 2 answers -1, which matches nobody.
      const int32_t cell_mode = shape == Shape::cross ? 2 : 1;
      // Each combatant is looked at once, so a big enemy covering several
      // cells of the shape is hit once.
      for (int32_t c = side.first; c < side.last; ++c) {
        if (hp_of(app, c) < 1 || (flg_of(app, c) & flg_out_of_fight) != 0) continue;
        bool take = false;
        if (!enemy) {
          // A party row goes by btl_chr_pos, the other party shapes by the member's own cell.
          take = shape == Shape::rank ? app.btl_chr_pos[at(c)] == rank
                                      : std::find(areas.a.begin(), areas.a.begin() + areas.n,
                                                  area_of(app, c)) != areas.a.begin() + areas.n;
        } else if (shape == Shape::front) {
          const int32_t own = area_of(app, c);
          // An enemy of size kSizeWhole counts as standing in front whatever its own area is.
          take =
              (own >= kEmyAreaFirst && own < kEmyAreaFirst + kLanes) || app.btl_chr_size[at(c)] == kSizeWhole;
        } else {
          for (int32_t k = 0; k < areas.n && !take; ++k) {
            take = area_emy_idx_get_sub(app, areas.a[at(k)], cell_mode) == c;
          }
          // The cell table is tried first; an enemy whose position is this rank is taken even if
          // none of the row's cells names it.
          if (shape == Shape::rank && app.btl_chr_pos[at(c)] == rank) take = true;
        }
        if (take) btl_target_set(gs, app, c);
      }
      break;
    }
  }

  // Cells are marked whether or not anybody stands in them. on_side drops those that fall off the
  // grid or into the other side's areas.
  const Areas marks = shape_areas(shape, area, enemy);
  for (int32_t k = 0; k < marks.n; ++k) {
    if (on_side(marks.a[at(k)], enemy)) mark(app, marks.a[at(k)]);
  }
}

// Looks for who was entered, not who was aimed at: after a reflection the reflecting combatant
// answers 0 unless it was also entered itself.
int32_t target_set_chk(const GameLib& app, int32_t idx) {
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  for (int32_t k = 0; k < n; ++k) {
    if (app.btl_tag_set_tbl[at(k)] == idx) return 1;
  }
  return 0;
}

// Answers 1 when a whole-side action may include combatant `idx`. The tests run in order and each
// can only exclude, apart from the early 1 for higher skill numbers. The skill row is read from
// skillIdxSta whatever the command is.
int32_t zen_tag_chk(const GameLib& app, int32_t idx) {
  const auto s = skill_row(app);
  const bool is_actor = idx == actor(app);
  if (hp_of(app, idx) < 1) {
    // Passing here only lifts the HP test; a fallen combatant still has to get through the tests
    // below.
    const bool revives =
        s[kSklSpecial] == 22 || s[kSklSpecial] == 94 || item_command_with_effect(app, kItemReviveAll);
    if (!revives) return 0;
  }
  if ((s[kSklMarkA] == -6 || s[kSklMarkB] == -6) && is_actor) return 0;
  if ((flg_of(app, idx) & flg_out_of_fight) != 0 &&
      (s[kSklKind] == 6 || s[kSklKind] == 7 || s[kSklRange] == 17 || s[kSklRange] == 18)) {
    return 0;
  }
  if (app.skillIdxSta > kLastPartySkill) return 1;
  const int32_t range = s[kSklRange];
  // Code 15 spares the actor only for skills of kind 1, code 16 for all kinds but 7. A kind 0
  // skill up to number 148 with code 16 therefore reaches the side without its user, with code 15
  // including the user.
  const bool spread = range == 5 || range == 7 || range == 10 || range == 12 || range == 14 || range == 16 ||
                      (s[kSklKind] == 1 && range == 15);
  if (spread && is_actor && s[kSklKind] != 7) return 0;
  return 1;
}

// Enemy cells come from a table, since several cells can belong to one enemy; party cells are
// searched, the lowest index winning. HP is not looked at, so a fallen member is still found.
int32_t area_chr_idx_get(const GameLib& app, int32_t area) {
  if (area >= kEmyAreaFirst && area <= kEmyAreaLast) return app.area_emy_idx_tbl[at(area - kEmyAreaFirst)];
  if (area < 0 || area >= kEmyAreaFirst) return -1;
  const Side party = party_side(app);
  for (int32_t c = party.first; c < party.last; ++c) {
    if (app.btl_chr_area[at(c)] == area) return c;
  }
  return -1;
}

// The mode only matters outside the enemy grid. Below it, modes 0 and 1 answer the area number
// itself and mode 2 answers -1; past its end, mode 0 answers btl_ply_max, the first enemy index,
// and the others -1.
int32_t area_emy_idx_get_sub(const GameLib& app, int32_t area, int32_t mode) {
  if (area >= kEmyAreaFirst && area <= kEmyAreaLast) return app.area_emy_idx_tbl[at(area - kEmyAreaFirst)];
  if (area < kEmyAreaFirst && mode != 2) return area;
  return mode != 0 ? -1 : app.btl_ply_max;
}

int32_t area_emy_idx_get(const GameLib& app, int32_t area) {
  return area_emy_idx_get_sub(app, area, 0);
}

// Answers 1 when a close attack can reach `tag` at `area`. A tag of -1 skips the combatant's own
// tests and judges by the cells in front alone.
int32_t btl_atk_chk(gameSystem& gs, GameLib& app, int32_t tag, int32_t area) {
  int32_t result = 1;
  if (tag != -1) {
    if (!btl_chr_idx_ok(tag)) return 0;
    const auto t = at(tag);
    // An enemy of size kSizeWhole is reachable from anywhere, as is a party member neither settled
    // in a box nor out of the fight. The rest are reached directly in position 0, or in position 1
    // with a reaching weapon.
    if (btl_chr_is_emy(app, tag)) {
      if (app.btl_chr_size[t] == kSizeWhole) return 1;
    } else if ((app.btl_chr_flg[t] & kOutOfFightOrBox) == 0) {
      return 1;
    }
    if (app.btl_chr_pos[t] == 0) return 1;
    if (app.btl_chr_pos[t] == 1 && actor_weapon_reaches(app)) return 1;
    result = 0;
  }
  // Nobody in front of it: the cell before it, and from the back rank both.
  if (area < 12) return result;
  // From the second rank on only the cells in front count, not `result`. A target in area 16 is
  // open when 13 and then 10 are both empty; one in area 13 needs only 10 empty.
  if (area_chr_chk(gs, app, area - 3, 2) != -1) return 0;
  if (area < 15) return 1;
  return area_chr_chk(gs, app, area - 6, 2) == -1 ? 1 : 0;
}

// With chk_mode 0 it walks forward and answers the first occupied cell's combatant. With any other
// mode it walks backward from the last cell and applies the current command's reach, so it answers
// the last one that can be chosen. -1 means nobody on that side.
int32_t get_fast_chr_idx(gameSystem& gs, GameLib& app, int32_t idx_mode, int32_t chk_mode) {
  const int32_t first = idx_mode == 0 ? 0 : kEmyAreaFirst;
  const int32_t last = first + 8;
  if (chk_mode == 0) {
    for (int32_t area = first; area <= last; ++area) {
      const int32_t c = area_chr_idx_get(app, area);
      if (c != -1) return c;
    }
    return -1;
  }
  const int32_t range = skill_range(app);
  for (int32_t area = last; area >= first; --area) {
    const int32_t c = area_chr_idx_get(app, area);
    if (!btl_chr_idx_ok(c)) continue;
    if (app.btl_com_dat == btl_act::kAttack) {
      if (btl_atk_chk(gs, app, c, area) != 0) return c;
      continue;
    }
    if (app.btl_com_dat == btl_act::kItem) return c;
    if (range == 4 && btl_atk_chk(gs, app, c, area) == 0) continue;
    // Has to come before the front-rank test below, or a front-row skill would pass over a
    // kSizeWhole enemy whose position is not 0.
    if (app.btl_chr_size[at(c)] == kSizeWhole) return c;
    if ((range == 3 || range == 5) && app.btl_chr_pos[at(c)] != 0) continue;
    return c;
  }
  return -1;
}

// Finds the first fitting combatant in area order. hp_chk_mode 0 wants a standing one, 1 a fallen
// one, and a non-zero forward_chk_flg only position 0. Without a match the party side answers -1
// but the enemy side btl_ply_max, which fast_tag_set_sub turns into cursor 0.
int32_t fast_area_tag_get(gameSystem& /*gs*/, GameLib& app, int32_t mode, int32_t hp_chk_mode,
                          int32_t forward_chk_flg) {
  const auto hp_ok = [&](int32_t c) {
    if (hp_chk_mode == 1) return hp_of(app, c) < 1;
    if (hp_chk_mode == 0) return hp_of(app, c) > 0;
    return false;
  };
  const auto front_ok = [&](int32_t c) { return forward_chk_flg == 0 || app.btl_chr_pos[at(c)] == 0; };
  if (mode == 0) {
    // An item that also reaches the fallen bypasses the HP test entirely, so standing and fallen
    // members both qualify.
    const bool reaches_fallen = item_command_with_effect(app, kItemReviveAll);
    for (int32_t area = 0; area < kEmyAreaFirst; ++area) {
      const int32_t c = area_chr_idx_get(app, area);
      if (!btl_chr_idx_ok(c) || (flg_of(app, c) & kOutOfFightOrBox) != 0) continue;
      if ((reaches_fallen || hp_ok(c)) && front_ok(c)) return c;
    }
    return -1;
  }
  for (int32_t area = kEmyAreaFirst; area <= kEmyAreaLast; ++area) {
    const int32_t c = area_chr_idx_get(app, area);
    if (!btl_chr_idx_ok(c) || (flg_of(app, c) & flg_box_settled) != 0) continue;
    if (hp_ok(c) && front_ok(c)) return c;
  }
  return app.btl_ply_max;
}

void fast_tag_set(gameSystem& gs, GameLib& app, int32_t mode) {
  fast_tag_set_sub(gs, app, mode, 0, skill_range(app));
}

// sel_mode 0 looks for a start position; any other value keeps selUse and only rebuilds the
// targets and marks around it, as when the cursor has moved.
void fast_tag_set_sub(gameSystem& gs, GameLib& app, int32_t mode, int32_t sel_mode, int32_t target) {
  btl_target_reset(gs, app);
  const bool front = target == 3 || target == 5;
  const bool revive_one = item_command_with_effect(app, kItemRevive) ||
                          (is_skill_command(app) && skill_row(app)[kSklSpecial] == 22);
  if (mode != 0) {
    // On the enemy side selUse counts from the first enemy: with 4 party members, combatant 6 is
    // stored as 2. btl_ply_max has to be added back before it is used as a combatant index.
    if (sel_mode == 0) app.selUse = fast_area_tag_get(gs, app, 1, 0, front ? 1 : 0) - app.btl_ply_max;
    // No enemy under the cursor (or none that could be): the grid's first cell.
    const int32_t c = app.selUse + app.btl_ply_max;
    if (app.selUse < 0 || !btl_chr_idx_ok(c)) {
      app.area_check = static_cast<int8_t>(kEmyAreaFirst);
      app.selUse = 0;
    } else {
      app.area_check = static_cast<int8_t>(area_of(app, c));
    }
    skl_target_set(gs, app, app.selUse + app.btl_ply_max, target, app.area_check);
    return;
  }
  if (sel_mode == 0) {
    app.area_check = 0;
    int32_t cand = 0;
    // Range code 2 and mark -2 put the cursor on the actor. A single revive looks for a fallen
    // member instead, and the remaining cases for a standing one.
    if (target == 2 || skill_row(app)[kSklMarkA] == -2) {
      cand = actor(app);
    } else if (revive_one) {
      cand = fast_area_tag_get(gs, app, 0, 1, 0);
    } else {
      cand = fast_area_tag_get(gs, app, 0, 0, front ? 1 : 0);
    }
    if (cand < 0 || !btl_chr_idx_ok(cand)) {
      app.selUse = 0;
      app.area_check = 0;
    } else {
      app.selUse = cand;
      app.area_check = static_cast<int8_t>(area_of(app, cand));
    }
  }
  if (revive_one) {
    // The revive target is entered directly, because the shapes drawn over cells would skip a
    // fallen member; no area is marked for it.
    btl_target_set(gs, app, app.selUse);
  } else {
    skl_target_set(gs, app, app.selUse, target, app.area_check);
  }
}

// Moves the cursor to the start (modes 0 and 2) or the last choosable combatant (1 and 3) of the
// party or the enemies. It does nothing when tag_emy_chr_chg_chk answers 0 and bcombo_ply_flg is
// not set.
void btl_tag_area_change(gameSystem& gs, GameLib& app, int32_t mode) {
  if (tag_emy_chr_chg_chk(gs, app) == 0 && !app.bcombo_ply_flg) return;
  app.tag_set_flg = false;
  app.area_check = 0;
  const bool items = app.selBtl == btl_cmd::kItems;
  // Items bring their own range code, since skillIdxSta does not describe them; -1 stands for no
  // shape.
  const int32_t range = items ? chosen_item_range(app) : skill_range(app);
  const auto start = [&](int32_t side) {
    if (items) {
      fast_tag_set_sub(gs, app, side, 0, range);
    } else {
      fast_tag_set(gs, app, side);
    }
  };
  // The last choosable combatant of a side; with none the side's first
  // cell, as a start cursor finding nobody.
  const auto last = [&](int32_t side) {
    btl_target_reset(gs, app);
    const int32_t c = get_fast_chr_idx(gs, app, side, 1);
    const int32_t base = side == 0 ? 0 : app.btl_ply_max;
    const int32_t who = btl_chr_idx_ok(c) ? c : base;
    app.selUse = who - base;
    app.area_check =
        static_cast<int8_t>(btl_chr_idx_ok(c) ? area_of(app, c) : (side == 0 ? 0 : kEmyAreaFirst));
    skl_target_set(gs, app, who, range, app.area_check);
  };
  switch (mode) {
    case 0:
      start(0);
      // The phase changes only after the targets are set, so the selection above still runs under
      // the phase the cursor came from, which skl_target_set and btl_target_set both read.
      app.btl_pha = bpha::kChooseAlly;
      break;
    case 1:
      last(0);
      app.btl_pha = bpha::kChooseAlly;
      break;
    case 2:
      start(1);
      app.btl_pha = bpha::kChooseEnemy;
      break;
    case 3:
      last(1);
      app.btl_pha = bpha::kChooseEnemy;
      break;
    default:
      break;
  }
}

// Replaces a fallen target by a standing one of the same side; a target that still stands is kept.
// Mode 0 picks the first by index in the party and the first by area among enemies, other modes
// pick at random.
int16_t target_reset(gameSystem& /*gs*/, GameLib& app, int32_t idx, int32_t mode) {
  if (hp_of(app, idx) > 0) return static_cast<int16_t>(idx);
  const bool enemy = idx >= app.btl_ply_max;
  const Side side = enemy ? enemy_side(app) : party_side(app);
  if (mode == 0) {
    if (!enemy) {
      for (int32_t c = side.first; c < side.last; ++c) {
        if (hp_of(app, c) > 0) return static_cast<int16_t>(c);
      }
      return 0;
    }
    for (int32_t area = kEmyAreaFirst; area <= kEmyAreaLast; ++area) {
      for (int32_t c = side.first; c < side.last; ++c) {
        if (area_of(app, c) == area && hp_of(app, c) > 0) return static_cast<int16_t>(c);
      }
    }
    // Callers ask for an enemy only while one stands; 0 is a party index.
    assert(std::any_of(app.btl_chr_hp.begin() + side.first, app.btl_chr_hp.begin() + side.last,
                       [](int32_t hp) { return hp > 0; }));
    return 0;
  }
  // Sweep the side, each standing combatant taken at even odds, until one is.
  bool met = true;
  // Sweeps repeat while somebody stands, so the loop ends with side.first when all have fallen.
  // Earlier indices are favoured: with two standing and even draws, the first is picked 2 times in
  // 3 (1/2 + 1/8 + 1/32 and so on).
  while (met) {
    met = false;
    for (int32_t c = side.first; c < side.last; ++c) {
      if (hp_of(app, c) <= 0) continue;
      met = true;
      if (srnd(app) % 100 < 50) return static_cast<int16_t>(c);
    }
  }
  return static_cast<int16_t>(side.first);
}

void btl_emy_pos_chg_chk(gameSystem& /*gs*/, GameLib& /*app*/) {}

}  // namespace game
