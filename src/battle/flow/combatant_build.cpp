/*
 * Builds both sides of a battle in a single phase step, decides how the fight opens and hands over
 * to the battle camera phase. Party members are registered first, because an enemy's combatant
 * index is the party count plus its enemy slot. Enemies take two passes: the first picks areas,
 * variants and a leader and closes gaps in the monster records, the second computes the final
 * values and registers the combatants. The passes share the group table, the area table and the
 * scales, colours and flags stored by combatant index, so both must skip the same monsters. The
 * opening roll then picks the queue, and a high enough shortcut score ends the battle before it
 * starts.
 */
#include "battle/flow/combatant_build.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/game_phase.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/flow/after_action.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/group_draw.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/monster_set.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/treasure_boxes.h"
#include "battle/scene/action_queue.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/presentation_reset.h"
#include "data/tables/battle_layout_tables.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/enemy_think_tables.h"
#include "data/tables/monster_tables.h"
#include "data/texts/text_tables.h"
#include "graphics/loading_marks.h"
#include "graphics/shapes.h"
#include "state/bestiary.h"
#include "state/equipment.h"
#include "state/formation.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/system_record.h"

namespace game {

namespace {

namespace sv = save_var;
namespace sf = save_flag;

int32_t sv_get(const GameLib& app, int32_t n) {
  return app.scr_hensu[at(n)];
}

constexpr int32_t kParamCap = 9999;
constexpr int32_t kFixedGroupBattle = 120;  // battles from here stand in fixed areas
// Cell offsets from kEmyAreaFirst, indexed by the monster's place in the group table and not by
// its enemy slot: the monster in entry 2 stands at offset 3. Entries left empty therefore keep
// their cell free.
constexpr std::array<int32_t, 6> kFixedCells{0, 1, 3, 4, 6, 7};
constexpr int32_t kLoneArea = 13;  // a lone monster stands in the middle
constexpr int32_t kArenaCups = 4;
constexpr int32_t kArenaLevels = 3;

// Jewels and weapons the build asks about.
constexpr int32_t kJwlGuardStrike = 374;   // STR + DEF / 2
constexpr int32_t kJwlMindStrike = 377;    // MND + STR / 2
constexpr int32_t kJwlSpPlus = 333;        // maximum SP + 1000
constexpr int32_t kJwlRage = 319;          // starts in Rage
constexpr int32_t kJwlBigVariant = 368;    // 20 % a copy: a big variant
constexpr int32_t kJwlSmallVariant = 369;  // 20 % a copy: a small variant
constexpr int32_t kJwlFirstStrike = 349;   // 10 % a copy: a pre-emptive strike
constexpr int32_t kJwlNoSurprise = 318;    // 10 % a copy: no surprise attack
constexpr int32_t kWepSpeedy = 186;        // agility and strength +25 %
constexpr int32_t kWepFirstStrike = 188;   // 20 % a wielder: a pre-emptive strike
constexpr int32_t kWepFormationKeep = 173;

// The buffs the build gives and the words that show them.
constexpr int32_t kBuffAgl = para_agl_up, kBuffStr = para_str_up, kBuffDef = para_def_up,
                  kBuffMnd = para_mnd_up;
// These follow the order agility, strength, defence, mind from kUpFirst on. A buff call passes
// parameter and word separately, so the two must be kept matching by hand.
constexpr int32_t kWordAgl = dam_kind::kUpFirst, kWordStr = kWordAgl + 1, kWordDef = kWordAgl + 2,
                  kWordMnd = kWordAgl + 3;

// Monster record columns.
constexpr size_t kColImg = 0, kColSize = 1, kColScale = 2, kColLeader = 6, kColHp = 7, kColSp = 8,
                 kColStr = 9, kColDef = 10, kColMnd = 11, kColMdef = 12, kColAgl = 13, kColZoku = 14,
                 kColThink = 19, kColSkill = 20, kColFlags = 21;
constexpr int32_t kMonHpX100Last = 29;  // monsters 0-29 have 100 times their HP and SP
constexpr int32_t kBoxNoContentFirst = 156, kBoxNoContentLast = 161;
constexpr int32_t kMonGoldBig = 166;  // its big variant shines gold, not red

void buff(gameSystem& gs, GameLib& app, int32_t idx, int32_t per, int32_t wait, int32_t mode, int32_t word) {
  para_chg_dat_set(gs, app, idx, per, wait, mode, 5, 8, word, kParaUpLimit, 1);
}

// flg_stat_new belongs to the combatant and not to one status, so clearing it here also drops the
// mark of a status set just before, such as the Rage a jewel gives in btl_party_make.
void put_to_sleep(gameSystem& gs, GameLib& app, int32_t idx, int32_t chance) {
  kyoutuu_stat_set(gs, app, idx, kStatNoSleep, 0, chance, 0, 0);
  app.btl_chr_flg[at(idx)] &= ~flg_stat_new;
}

// The statuses character `c` kept from the last battle: Poison, Paralysis
// and Float, anything else in the word makes it none.
int32_t kept_status(const GameLib& app, int32_t c) {
  const int32_t v = sv_get(app, sv::kKeptStatus + c);
  return (v & ~stat_persisting) == 0 ? v : 0;
}

// Reads btl_ply_max, so the answer only holds once btl_party_make has registered the members.
bool escapable_full_party(const GameLib& app) {
  return app.btl_esc_flg && app.btl_ply_max >= kBtlPlySlots;
}

// Counts the entries that hold a monster. Monster number 0 is valid and only negative entries are
// empty; monsters that found no area still count.
int32_t group_size(const GameLib& app) {
  int32_t n = 0;
  for (const int16_t m : app.now_monster_group_tbl) n += m >= 0 ? 1 : 0;
  return n;
}

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The result indexes the per-difficulty percentage tables, so a stored value outside 0 to 3 falls
// back to 1.
int32_t btl_difficulty_get(const GameLib& app) {
  const int32_t d = app.scr_flg[at(sf::kDifficulty)];
  return d >= 0 && d <= 3 ? d : 1;
}

// Folds cup and level into one row from 0 to 11, three levels a cup: cup 1, level 2 gives 1 * 3 +
// 2 = 5. Returns -1 when no arena battle runs or a stored value is out of range, so the
// comparisons with fixed rows elsewhere simply fail.
int32_t btl_arena_row_get(const GameLib& app) {
  if (app.scr_flg[at(sf::kArenaRunning)] == 0) return -1;
  const int32_t cup = sv_get(app, sv::kArenaCup);
  const int32_t lv = sv_get(app, sv::kArenaLevel);
  if (cup < 0 || cup >= kArenaCups || lv < 0 || lv >= kArenaLevels) return -1;
  return cup * kArenaLevels + lv;
}

// Finds where a member stands. Areas that come from the party cells are marked as taken first,
// then members without one get the lowest free area in slot order. With slot 0 in area 0, slot 2
// in area 4 and slot 1 in none, slot 1 gets area 1. An empty slot gives -1.
int32_t btl_party_area_get(const GameLib& app, int32_t slot) {
  if (btl_slot_chr(app, slot) < 0) return -1;
  std::array<int32_t, kBtlPlySlots> area{};
  std::array<bool, kPartyCells> taken{};
  for (int32_t i = 0; i < kBtlPlySlots; ++i) {
    area[at(i)] = party_cell_area(chr_party_cell(app, btl_slot_chr(app, i)));
    if (area[at(i)] >= 0) taken[at(area[at(i)])] = true;
  }
  // Starts at slot 0 even when a later slot is asked for, so that earlier members without an area
  // claim theirs first and separate calls for different slots agree with each other.
  for (int32_t i = 0; i <= slot; ++i) {
    if (area[at(i)] >= 0 || btl_slot_chr(app, i) < 0) continue;
    const auto free = std::find(taken.begin(), taken.end(), false);
    area[at(i)] = free == taken.end() ? 0 : static_cast<int32_t>(free - taken.begin());
    if (free != taken.end()) *free = true;
  }
  return area[at(slot)];
}

// ------------------------------------------------------------------ party

void btl_party_make(gameSystem& gs, GameLib& app) {
  const int32_t formation = app.btl_jinkei_type;
  const int32_t arena = btl_arena_row_get(app);
  const int32_t members = std::clamp<int32_t>(app.player_max, 0, kBtlPlySlots);
  for (int32_t i = 0; i < members; ++i) {
    const int32_t c = btl_slot_chr(app, i);
    if (c < 0) break;  // the combatant index is the party slot: nobody after a bad one
    const auto s = [&](int32_t n) { return sv_get(app, n + c); };
    int32_t str2 = s(sv::kStrBase) + s(sv::kStrItemBonus) + s(sv::kStrPercentBonus) + s(sv::kAttackExtra);
    const int32_t vit =
        s(sv::kVitBase) + s(sv::kVitItemBonus) + s(sv::kVitPercentBonus) + s(sv::kDefenceExtra);
    const int32_t intel = s(sv::kIntBase) + s(sv::kIntItemBonus) + s(sv::kIntPercentBonus);
    int32_t agl = s(sv::kSpdBase) + s(sv::kSpdItemBonus) + s(sv::kSpdPercentBonus);
    // The formation bonus is added before the weapon strength, so the weapon is not multiplied.
    // Division drops the fraction: an agility of 104 becomes 124 here and 114 with the fighter
    // boost.
    if (formation == jinkei_silencer) {
      str2 += str2 / 5;
      agl += agl / 5;
    } else if (formation == jinkei_fighter_boost) {
      agl += agl / 10;
    }
    // The order matters, as each value feeds the next one after its cap. With both jewels, STR
    // 9000 and DEF 4000 give 11000, capped to 9999, and MND 3000 then gains 4999 and becomes 7999.
    // The values without weapon and armour, str2 and vit, are passed on uncapped.
    int32_t str = str2 + chr_wep_str_get(app, c);
    const int32_t def = std::min(vit + chr_amr_def_get(app, c), kParamCap);
    if (ace_soubi_chk(app, i, kJwlGuardStrike) > 0) str += def / 2;
    str = std::min(str, kParamCap);
    int32_t mnd = intel;
    if (ace_soubi_chk(app, i, kJwlMindStrike) > 0) mnd += str / 2;
    mnd = std::min(mnd, kParamCap);
    int32_t sp_max = s(sv::kMpMaxBase) + s(sv::kMpItemBonus) + s(sv::kMpPercentBonus);
    if (ace_soubi_chk(app, i, kJwlSpPlus) > 0) sp_max += 1000;
    const int32_t hp_max = chr_para_get(app, c, 8);
    // HP is read through sint_get with a step of two entries a member, unlike the other values,
    // which take one entry each.
    const int32_t hp = sint_get(app, app.scr_hensu, sv::kHp + 2 * c);
    const int32_t area = btl_party_area_get(app, i);

    // The picture argument is -(c + 1), so it is negative even for member 0, while enemies pass
    // the image number from their record.
    btl_chr_make(gs, app, 0, hp_max, hp, sp_max, s(sv::kMp), str, str2, def, vit, mnd, intel, agl, -(c + 1),
                 btl_ptn_start[at(c)], kept_status(app, c), 1, area, s(sv::kLevel), 0);
    if (app.btl_ply_max != i + 1) break;  // refused: nothing more can be registered

    jskill_chk(app, i);
    if (ace_soubi_chk(app, i, kJwlRage) > 0) kyoutuu_stat_set(gs, app, i, kStatNoRage, 0, 100, 0, 0);

    const int32_t rank = area / 3;  // 0 front, 1 middle, 2 back
    switch (formation) {
      case jinkei_cross_boost:
        if (rank == 0) buff(gs, app, i, 50, 0, kBuffDef, kWordDef);
        if (rank == 1) buff(gs, app, i, 25, 0, kBuffStr, kWordStr);
        break;
      case jinkei_lets_do_this:
      case jinkei_assail:
        buff(gs, app, i, 25, 0, kBuffAgl, kWordAgl);
        break;
      case jinkei_pumped_up:
        buff(gs, app, i, 25, 0, kBuffMnd, kWordMnd);
        break;
      case jinkei_shadow_menace:
        if (rank == 2) buff(gs, app, i, 25, 0, kBuffDef, kWordDef);
        break;
      case jinkei_defense_force:
        buff(gs, app, i, 50, 0, kBuffDef, kWordDef);
        break;
      case jinkei_silencer:
        if (rank == 2) put_to_sleep(gs, app, i, 100);
        break;
      default:
        break;
    }
    if (chr_wep_chk(app, i, kWepSpeedy)) {
      buff(gs, app, i, 25, 0, kBuffAgl, kWordAgl);
      buff(gs, app, i, 25, 6, kBuffStr, kWordStr);
    }
    // The column within the rank sets the size: column 0 gives 1.3, column 1 gives 1.4 and column
    // 2 gives 1.5. The copy in btl_chr_scale_kp must follow any change to the scale.
    const float sc = 1.5f - 0.1f * static_cast<float>(2 - area % 3);
    app.btl_chr_scale[at(i)] = {sc, sc, sc};
    app.btl_chr_scale_kp[at(i)] = app.btl_chr_scale[at(i)];

    if (arena == 1) put_to_sleep(gs, app, i, 100);
    if (arena == 2) para_all_down_set(gs, app, i, 50, 100, 0, 0);
    if (arena == 4) kyoutuu_stat_set(gs, app, i, kStatNoIdle, 0, 100, 0, 0);
  }
}

// ---------------------------------------------------------------- enemies

void btl_enemy_group_set(gameSystem& gs, GameLib& app) {
  app.battle_flg = true;
  if (app.btl_retry_flg == 0) now_monster_set(app, sv_get(app, sv::kFacilityParam));
  monster_set(gs, app);
  btl_mon_name_get(gs, app);
  area_data_del(gs, app, -1);
  app.big_emy_flg = app.leader_emy_flg = app.emy_heni_flg = app.emy_taru_iwa_flg = false;
  app.leader_kouka = leader_none;
}

// First enemy pass: gives each monster of the group an area, rolls big, small and leader variants
// and works out the shortcut score. Returns how many were placed. It writes scale, colour and
// flags at btl_ply_max + e before those combatants are registered, and btl_enemy_make relies on
// finding them there.
int32_t btl_enemy_place(gameSystem& gs, GameLib& app) {
  const bool retry = app.btl_retry_flg != 0;
  const int32_t battle = sv_get(app, sv::kFacilityParam);
  const bool variants_allowed = escapable_full_party(app);
  const int32_t big_force = 20 * all_ace_soubi_chk(app, kJwlBigVariant, 1);
  const int32_t small_force = 20 * all_ace_soubi_chk(app, kJwlSmallVariant, 1);
  bool variant_made = false;
  int32_t placed = 0;
  int32_t filled = 0;
  int32_t top_lv = 0;
  for (int32_t j = 0; j < kBtlEmySlots; ++j) {
    const int32_t mon = app.now_monster_group_tbl[at(j)];
    if (mon < 0) continue;
    // Records are packed without the group's empty entries, so the row counts only filled entries.
    // It can run ahead of the enemy slot when a monster finds no area: if the second of three
    // fails, the third has row 2 but enemy slot 1. As the row is never behind the slot, moving
    // records down overwrites none that is still needed.
    const int32_t f = filled++;  // the monster's record row
    const int32_t size = app.monster_dat_tbl[at(f)][kColSize];
    int32_t area = -1;
    if (battle >= kFixedGroupBattle) {
      area = kEmyAreaFirst + kFixedCells[at(j)];
    } else if (retry) {
      // A retry reuses the area stored by the first attempt. One that is no enemy area, such as
      // the -1 of a monster that was not placed, leaves the monster out again.
      area = app.mon_set_area_tbl[at(j)];
      if (emy_area_rank(area) < 0) area = -1;
    } else {
      area = emy_area_rnd_get(gs, app, size, placed);
    }
    // Stored even when it is -1, because btl_enemy_make skips a monster by this entry.
    app.mon_set_area_tbl[at(j)] = static_cast<int16_t>(area);
    if (area < 0) continue;

    const int32_t e = placed++;
    const int32_t idx = app.btl_ply_max + e;
    if (idx >= kBtlChrSlots) break;
    if (f != e) {
      // A monster before it found no place: its record moves up to its
      // enemy slot, where every later part looks for it.
      app.monster_dat_tbl[at(e)] = app.monster_dat_tbl[at(f)];
      app.btl_emy_lv[at(e)] = app.btl_emy_lv[at(f)];
      app.btl_mon_name[at(e)] = app.btl_mon_name[at(f)];
    }
    const auto& row = app.monster_dat_tbl[at(e)];
    auto& scale = app.btl_chr_scale[at(idx)];
    auto& col = app.btl_chr_col[at(idx)];
    const float base = 1.5f * static_cast<float>(row[kColScale]) / 100.0f;
    scale = {base, base, 0.3f};
    area_emy_idx_set(gs, app, area, idx, size);
    if (!retry) {
      app.kp_big_emy_flg[at(e)] = app.kp_small_emy_flg[at(e)] = app.kp_leader_emy_flg[at(e)] = false;
    }

    if (variants_allowed && !variant_made) {
      bool big = false;
      bool small = false;
      if (!retry) {
        bool happens = true;
        bool forced = true;
        // The jewels are tried first, big before small, each with its own roll; two big jewels
        // give 40 %. If both fail, a variant still appears once in 40, and the next roll makes it
        // big in 70 % of those cases. After a jewel success that roll is drawn but its result is
        // ignored.
        if (srnd(app) % 100 < big_force) {
          big = true;
        } else if (srnd(app) % 100 < small_force) {
          small = true;
        } else {
          forced = false;
          happens = srnd(app) % 40 == 0;
        }
        if (happens) {
          const bool t_big = srnd(app) % 100 < 70;
          if (!forced) {
            big = t_big;
            small = !t_big;
          }
        }
      } else {
        // The values drawn on a retry are not used; the flags kept from the first attempt decide,
        // with big going before small.
        srnd(app);
        if (app.kp_big_emy_flg[at(e)] || app.kp_small_emy_flg[at(e)]) srnd(app);
        big = app.kp_big_emy_flg[at(e)];
        small = !big && app.kp_small_emy_flg[at(e)];
      }
      if (big) {
        app.btl_chr_flg2[at(idx)] |= flg2_big;
        app.btl_short_cut_num -= 5;
        col = mon == kMonGoldBig ? std::array<float, 3>{1.0f, 1.0f, 0.5f}
                                 : std::array<float, 3>{1.0f, 0.1f, 0.1f};
        const float k = size == kEmySizeBlock ? 1.2f : 1.1f;
        for (float& v : scale) v *= k;
        app.kp_big_emy_flg[at(e)] = true;
        app.big_emy_flg = app.emy_heni_flg = true;
        variant_made = true;
      } else if (small) {
        app.btl_chr_flg2[at(idx)] |= flg2_small;
        col = {0.4f, 0.4f, 1.0f};
        // Only width and height shrink, while the big variant and the leader scale all three axes.
        scale[0] *= 0.75f;
        scale[1] *= 0.75f;
        app.kp_small_emy_flg[at(e)] = true;
        app.emy_heni_flg = true;
        variant_made = true;
      }
    }
    // Separate from the variant roll, so a monster can be big and leader at once. The scale
    // factors then multiply, and the leader's yellow replaces the variant's colour.
    if (variants_allowed && !app.leader_emy_flg) {
      const bool leader = retry ? app.kp_leader_emy_flg[at(e)] : srnd(app) % 30 == 0;
      if (leader) {
        app.btl_chr_flg2[at(idx)] |= flg2_leader;
        app.btl_short_cut_num -= 3;
        col = {1.0f, 1.0f, 0.0f};
        for (float& v : scale) v *= 1.1f;
        app.kp_leader_emy_flg[at(e)] = true;
        app.leader_emy_flg = app.emy_heni_flg = true;
        // A leader effect the monster file holds outside 0-18 is none.
        const int32_t kouka = row[kColLeader];
        app.leader_kouka = static_cast<int8_t>(kouka >= 0 && kouka < kLeaderEffectCount ? kouka : -1);
      }
    }
    top_lv = std::max<int32_t>(top_lv, app.btl_emy_lv[at(e)]);
  }
  // Clears the rows left over after records moved up, so a monster that was not placed leaves no
  // stale copy behind the last enemy.
  for (int32_t e = placed; e < filled && e < kBtlEmySlots; ++e) app.monster_dat_tbl[at(e)].fill(0);

  // Frees the areas claimed during placement. btl_enemy_make claims them again for the enemies it
  // registers, with the area a lone monster is moved to.
  area_data_del(gs, app, -1);
  app.fast_emy_num = 0;
  app.takara_num = 0;
  app.btl_short_cut_num += app.btl_ply_max - placed;
  // The score grows with party members over placed enemies and with the average party level over
  // the strongest enemy's scaled level. Three members of level 40 against two enemies of at most
  // level 20, at a rate of 100 %, add 1 + 20 = 21; a big variant costs 5 and a leader 3. When
  // escape is not allowed or the option is off, the whole sum is dropped to 0.
  if (app.btl_esc_flg && (app.sys_save[sys_byte::kBattleShortcut] & 0x1) != 0) {
    int32_t lv_sum = 0;
    for (int32_t i = 0; i < app.btl_ply_max; ++i) lv_sum += sv_get(app, sv::kLevel + btl_slot_chr(app, i));
    const int32_t lv_avg = app.btl_ply_max > 0 ? lv_sum / app.btl_ply_max : 0;
    app.btl_short_cut_num += lv_avg - top_lv * btl_diff_lv_per[at(btl_difficulty_get(app))] / 100;
  } else {
    app.btl_short_cut_num = 0;
  }
  app.fast_make_emy_cnt = static_cast<int8_t>(group_size(app));
  return placed;
}

// Second enemy pass: turns each placed monster's record into final values and registers it. The
// enemy slot comes from the growing combatant count, which matches btl_enemy_place only because
// both passes go through the group in the same order and skip the same entries.
void btl_enemy_make(gameSystem& gs, GameLib& app) {
  const bool retry = app.btl_retry_flg != 0;
  const int32_t battle = sv_get(app, sv::kFacilityParam);
  const bool arena = app.scr_flg[at(sf::kArenaRunning)] != 0;
  const auto d = at(btl_difficulty_get(app));
  const bool lone = group_size(app) < 2;
  for (int32_t k = 0; k < kBtlEmySlots; ++k) {
    const int32_t mon = app.now_monster_group_tbl[at(k)];
    if (mon < 0 || app.mon_set_area_tbl[at(k)] < 0) continue;
    const int32_t e = app.btl_chr_max - app.btl_ply_max;
    const int32_t idx = app.btl_chr_max;
    if (e < 0 || e >= kBtlEmySlots || !btl_chr_idx_ok(idx)) break;
    const auto& row = app.monster_dat_tbl[at(e)];
    const int32_t area = k == 0 && lone ? kLoneArea : app.mon_set_area_tbl[at(k)];
    const int32_t flags = row[kColFlags];
    const int32_t flg2 = app.btl_chr_flg2[at(idx)];
    int32_t size = row[kColSize];

    int64_t hp = row[kColHp];
    int64_t sp = row[kColSp];
    // Both factors can apply: monster 12 with 500 HP in its record gets 50,000, and 500,000 with
    // the x10 flag. The values are 64 bits wide so the percentages below cannot overflow before
    // val clamps the result.
    if (mon <= kMonHpX100Last) hp *= 100, sp *= 100;
    if ((flags & mon_flg_hp_x10) != 0) hp *= 10, sp *= 10;

    int32_t hp_per = btl_diff_hp_per[d], sp_per = btl_diff_hp_per[d];
    int32_t str_per = btl_diff_str_per[d], def_per = btl_diff_str_per[d], agl_per = btl_diff_agl_per[d];
    // The variants replace the difficulty rates, while the leader multiplies whatever stands, so
    // this order must stay. A big leader has 300 * 150 / 100 = 450 % HP. The arena branch
    // afterwards replaces all rates but strength.
    if ((flg2 & flg2_small) != 0) def_per = 75, agl_per = 200;
    if ((flg2 & flg2_big) != 0) {
      hp_per = 300, sp_per = 200, str_per = 200, def_per = 135, agl_per = 75;
      // Changes only the size given to btl_chr_make; the area is still claimed with the size from
      // the record.
      if (size == 0) size = 1;
    }
    if ((flg2 & flg2_leader) != 0) {
      str_per = str_per * 125 / 100, def_per = def_per * 125 / 100, agl_per = agl_per * 125 / 100;
      sp_per = sp_per * 125 / 100, hp_per = hp_per * 150 / 100;
    }
    if (arena) {
      hp_per = 200, def_per = agl_per = sp_per = 100;
    } else {
      // A defence of -1 has to reach the combatant unchanged. At 200 % it would become -2, and at
      // 75 % integer division would turn it into 0.
      if (row[kColDef] == -1) def_per = 100;
      if (battle == 192 || battle == 168) {
        hp_per = def_per = agl_per = sp_per = 100;
        if (hp == 0) hp = 9'999'999;
      }
    }
    const auto val = [](int64_t base, int32_t per) { return clamp32(base * per / 100); };
    const int32_t hp_v = val(hp, hp_per), sp_v = val(sp, sp_per);
    const int32_t str_v = val(row[kColStr], str_per);

    mon_zukan_set(app, mon, 0);
    auto& scale = app.btl_chr_scale[at(idx)];
    // Column 0 loses 0.15 in width and height, column 1 keeps its size and column 2 gains 0.15. A
    // lone monster in area 13 is in column 1 and is not changed.
    const float shrink = 0.15f * static_cast<float>(1 - area % 3);
    scale[0] -= shrink;
    scale[1] -= shrink;
    app.btl_chr_scale_kp[at(idx)] = scale;

    // MND and MDEF are scaled with the SP rate, so a change to sp_per moves all three. Enemies
    // start with full HP and SP.
    btl_chr_make(gs, app, 1, hp_v, hp_v, sp_v, sp_v, str_v, str_v, val(row[kColDef], def_per), 0,
                 val(row[kColMnd], sp_per), val(row[kColMdef], sp_per), val(row[kColAgl], agl_per),
                 row[kColImg], 0, 0, size, area, 0, flags);
    if (app.btl_chr_max != idx + 1) break;  // refused
    area_emy_idx_set(gs, app, area, idx, row[kColSize]);
    app.btl_emy_no[at(e)] = static_cast<int16_t>(mon);

    const int32_t skill_row = row[kColSkill];
    // Skill rows count from 1 in the record and from 0 in the call: row 1 becomes 0. Anything out
    // of range sets no skills.
    if (skill_row >= 1 && skill_row <= kMonsterSkillRows) monster_skill_tbl_set(app, e, skill_row - 1, 5);

    const int32_t slot = btl_chr_model_slot(app, idx);
    if ((flags & mon_flg_treasure) != 0) {
      if (retry) {
        btl_obj_animation_req(gs, slot, emy_anime_name_tbl[0], 0.0f, 0);
        btl_obj_animation_req(gs, slot, emy_anime_name_tbl[1], 0.0f, 2);
      }
      if (mon < kBoxNoContentFirst || mon > kBoxNoContentLast) get_kibako_item_set(gs, app, e);
      // The agility is put aside in takara_spd before it is zeroed. This must come after
      // btl_chr_make, which is given the real value, and before btl_opening_que_set, which reads
      // the agilities.
      app.takara_spd[at(e)] = app.btl_chr_agl[at(idx)];
      app.btl_chr_agl[at(idx)] = 0;
      app.emy_taru_iwa_flg = true;
      ++app.takara_num;
    } else if ((flags & mon_flg_entrance) != 0 && app.btl_short_cut_num < kBtlShortCutWin) {
      btl_obj_animation_req(gs, slot, emy_anime_name_tbl[1], 0.0f, 0);
      btl_obj_animation_req(gs, slot, emy_anime_name_tbl[0], 0.0f, 2);
    }

    const int32_t think = row[kColThink];
    app.btl_mst_thk[at(e)] = static_cast<int16_t>(think);
    int8_t tag_type = 0;
    if (think >= 0 && think < kThinkPatterns && !btl_mon_thk_tbl[at(think)].empty()) {
      const int32_t list = btl_mon_thk_tbl[at(think)][0];
      if (list >= 0 && list < kTargetThinkLists) {
        const auto pairs = btl_mon_tag_thk_tbl[at(list)];
        // The list holds pairs of chance and type, with a new roll for each pair until one
        // succeeds. Later chances thus apply only to what is left: the pairs 30, 2 and 50, 4 give
        // type 2 in 30 %, type 4 in 35 % and type 0 in the remaining 35 %.
        for (size_t p = 0; p + 1 < pairs.size(); p += 2) {
          if (srnd(app) % 100 < pairs[p]) {
            tag_type = pairs[p + 1];
            break;
          }
        }
      }
    }
    app.btl_mst_tag_thk[at(e)] = tag_type;
    app.btl_mst_zoku[at(e)] = static_cast<int8_t>(row[kColZoku]);
    jskill_chk(app, idx);
    ++app.fast_emy_num;
  }
}

// Gives the leader's effect to the other enemies and spares the leader itself. One of the three
// effects handled here goes before the Rage of arena row 5. It needs the complete enemy list, so
// it runs after btl_enemy_make.
void btl_leader_kouka_set(gameSystem& gs, GameLib& app) {
  const int32_t kouka = app.leader_kouka;
  const bool arena_rage = btl_arena_row_get(app) == 5;
  for (int32_t idx = app.btl_ply_max; idx < app.btl_chr_max && btl_chr_idx_ok(idx); ++idx) {
    if ((app.btl_chr_flg2[at(idx)] & flg2_leader) != 0) continue;
    if (kouka == leader_enrages) {
      kyoutuu_stat_set(gs, app, idx, kStatNoRage, 0, 200, 0, 0);
    } else if (kouka == leader_weakens) {
      kyoutuu_stat_set(gs, app, idx, kStatNoIdle, 0, 200, 0, 0);
    } else if (kouka == leader_sleepy) {
      put_to_sleep(gs, app, idx, 200);
    } else if (arena_rage) {
      kyoutuu_stat_set(gs, app, idx, kStatNoRage, 0, 200, 0, 0);
    }
  }
}

// ---------------------------------------------------------------- opening

void btl_opening_que_set(gameSystem& gs, GameLib& app) {
  app.revival_cancel_flg = sv_get(app, sv::kFacilityParam) == 160;
  btl_chr_pos_set(gs, app);
  btl_cam_alpha_tra_reset(gs, app, 0);
  const int32_t n = std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
  que_tbl_fset(app, 0, 0, n);
  if (n > 0) {
    const int32_t first = app.btl_act_que_tbl[0];
    const int32_t last = app.btl_act_que_tbl[at(n - 1)];
    // The standard time is the mean agility of the first and last queue entries: 120 and 40 give
    // 80. All combatants start with the same count made from it, so none has a head start at this
    // point.
    if (btl_chr_idx_ok(first) && btl_chr_idx_ok(last))
      app.btl_act_stn_time =
          static_cast<int16_t>((app.btl_chr_agl[at(first)] + app.btl_chr_agl[at(last)]) / 2);
  }
  for (int32_t i = 0; i < n; ++i)
    app.btl_act_que_time_cnt[at(i)] = int32_t{app.btl_act_stn_time} * kQueBarUnits;
}

// Compares x, from 0 to 99, with the threshold w: below w the party strikes first, at w or w + 1
// it may be surprised. With the usual w of 10 that is 10 % and up to 2 %. The starting value of
// -200 makes both impossible, which gives the normal opening when escape is not allowed or the
// shortcut applies.
void btl_opening_roll(gameSystem& gs, GameLib& app) {
  const bool retry = app.btl_retry_flg != 0;
  srnd(app);
  srnd(app);
  int32_t x = srnd(app) % 100;
  int32_t w = -200;
  if (app.btl_esc_flg && !retry && app.btl_short_cut_num < kBtlShortCutWin) {
    // A jewel or weapon success sets w just above x, which forces the pre-emptive strike. The
    // weapon roll is only made when the jewel roll fails.
    if (srnd(app) % 100 < 10 * all_ace_soubi_chk(app, kJwlFirstStrike, 1)) {
      w = x + 1;
    } else {
      w = srnd(app) % 100 < 20 * all_chr_wep_chk(app, kWepFirstStrike) ? x + 1 : 10;
    }
  }
  // On a retry w is still -200, so x is moved around it to repeat the first result: -201 for a
  // pre-emptive strike, -199 for a surprise attack. The surprise still has to pass the big variant
  // and jewel checks below.
  if (retry) {
    if (app.sensei_flg) {
      x = w - 1;
    } else if (app.fuiuchi_flg) {
      x = w + 1;
    }
  }
  if (btl_arena_row_get(app) == 8) x = w + 1;
  btl_jinkei_chk(gs, app);

  if (x < w) {
    btl_que_tbl_set(gs, app, kQueOpenPreemptive);
    btl_msg_log_set(
        gs, app, gs.japan ? std::string_view{"先制攻撃！"} : std::string_view{"Preemptive strike!"}, "", 20);
    app.sensei_flg = true;
    return;
  }
  if (x < w + 2 && !app.big_emy_flg && srnd(app) % 100 >= 10 * all_ace_soubi_chk(app, kJwlNoSurprise, 1)) {
    btl_que_tbl_set(gs, app, kQueOpenSurprised);
    btl_msg_log_set(gs, app,
                    gs.japan ? std::string_view{"不意をつかれた！"} : std::string_view{"Caught off guard!"},
                    "", 20);
    app.fuiuchi_flg = true;
    return;
  }
  btl_que_tbl_set(gs, app, kQueOpenNormal);
}

// Sets the normal opening phase first and replaces it with the aftermath when the score reaches
// kBtlShortCutWin. It must run after the opening roll, since it also clears the message that roll
// may have logged.
void btl_short_cut_chk(gameSystem& gs, GameLib& app) {
  act_tbl_copy(app);
  app.btl_pha = bpha::kOpening;
  app.result_start_flg = false;
  if (app.btl_short_cut_num < kBtlShortCutWin) return;
  btl_data_ini(gs, app);
  for (int32_t idx = app.btl_ply_max; idx < app.btl_chr_max && btl_chr_idx_ok(idx); ++idx) {
    btl_death_set(gs, app, idx, 1);
    // Must follow btl_death_set, so that the enemies count as dead without being left in the dying
    // state.
    app.btl_chr_flg[at(idx)] &= ~flg_dying;
  }
  app.btldeathTime = 0;
  app.btl_pha = bpha::kAftermath;
  btl_msg_log_clear(gs, app);
  app.kibako_open_flg = app.kibako_set_flg = false;
  app.takara_num = 0;
  app.sftKeyChg2 = soft::kNone;
}

// Starts from the formation stored in the script variables on each call, so a broken formation
// comes back once no member is down or held by a breaking status. One wielder of kWepFormationKeep
// is enough to skip that check. With fewer than kBtlPlySlots members nothing changes, not even the
// current type.
void btl_jinkei_chk(gameSystem& /*gs*/, GameLib& app) {
  if (app.player_max < kBtlPlySlots) return;
  app.btl_jinkei_type = app.scr_hensu[at(sv::kFormation)];
  const int32_t members = std::clamp<int32_t>(app.btl_ply_max, 0, kBtlPlySlots);
  bool broken = false;
  if (all_chr_wep_chk(app, kWepFormationKeep) == 0) {
    for (int32_t i = 0; i < members && !broken; ++i) {
      broken = app.btl_chr_hp[at(i)] <= 0 || (app.btl_chr_flg[at(i)] & flg_out_of_fight) != 0 ||
               (app.btl_chr_stat[at(i)] & stat_breaks_formation) != 0;
    }
  }
  if (broken) {
    app.btl_jinkei_type = jinkei_free;
    for (int32_t i = 0; i < members; ++i) app.btl_chr_flg3[at(i)] &= ~flg3_formation_speed;
  } else if (app.btl_jinkei_type != jinkei_free) {
    for (int32_t i = 0; i < members; ++i) {
      if (ace_soubi_chk(app, i, jwl_formation) > 0) app.btl_chr_flg3[at(i)] |= flg3_formation_speed;
    }
  }
}

// ------------------------------------------------------------------ phase

void btl_combatants_build(gameSystem& gs, GameLib& app) {
  app.tex_draw_mode = 0;
  app.battle_flg = false;  // the equipment checks read the party while it is made
  btl_party_make(gs, app);
  btl_enemy_group_set(gs, app);
  btl_enemy_place(gs, app);
  btl_enemy_make(gs, app);
  btl_leader_kouka_set(gs, app);
  btl_opening_que_set(gs, app);
  btl_opening_roll(gs, app);
  btl_short_cut_chk(gs, app);
  app.command_ini_wait_time = 3;
  app.sync_time = 80;
  gs.host.gsys.res_unload_req_flg = 1;
  screen_fill(gs, app, 0);
  draw_spinner(gs, app, app.sysTim);
  set_phase(app.gamPha, pha::kBattleCameras);
}

}  // namespace game
