/*
 * Fills now_monster_group_tbl with the monsters of a battle, either drawn from a row of weighted
 * candidates or copied from a fixed row, and then may append barrels and rocks to a drawn group.
 * now_monster_set runs the whole sequence: it works out the chances, clears the shared counts and
 * tables, draws the group and hands the resulting counts to kibako_iwa_add. The player's map
 * position chooses how many additions are tried and their highest tier. The random choices here
 * come from srnd, so adding, removing or reordering a draw changes the results that follow.
 */
#include "battle/rules/group_draw.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "base/codes/field_grid.h"
#include "base/game_lib.h"
#include "base/random_math.h"
#include "data/tables/monster_group_tables.h"
#include "field/events/encounter.h"
#include "state/equipment.h"
#include "state/save_map.h"

namespace game {

namespace {

namespace mg = monster_group;

constexpr int kMaxDraws = 201;
constexpr int16_t kStandIn = 30;  // the group of a row that cannot be filled
constexpr int kCertain = 100;
constexpr int kKeepTier = 75;      // percent to stay at a tier
constexpr int kEmptyKibako = 24;   // draws 0-24 of 100: a barrel without content
constexpr int kMostAdditions = 4;  // barrels and rocks of one group
constexpr int kKinds = 9;
constexpr int32_t kKibakoJewel = 371;  // more barrels
constexpr int32_t kIwaJewel = 372;     // more rocks
constexpr int32_t kKibakoChance = 10, kIwaChance = 12, kJewelChance = 25;
constexpr int32_t kKibakoBattles[] = {116, 117};
constexpr int32_t kIwaBattles[] = {118, 119};

// A range of zero or less gives 0 without spending a draw.
int32_t rnd(GameLib& app, int32_t n) {
  return n > 0 ? srnd(app) % n : 0;
}

// One draw of a candidate column: 40, 26, 24 and 10 %.
int draw_column(GameLib& app) {
  const int32_t w = rnd(app, 100);
  return w < 40 ? 0 : w < 66 ? 1 : w < 90 ? 2 : 3;
}

// Also writes the number of attempts into `attempts`, so callers must run it before they loop over
// that count.
int32_t haichi_idx(GameLib& app, const std::array<std::array<int8_t, 2>, kEncounterZones>& tbl,
                   int8_t& attempts) {
  const auto r = haichi_row_get(tbl, haichi_place_get(app));
  attempts = r[kAttemptsColumn];
  return r[kTierColumn];
}

int16_t addition(int32_t base, int32_t tier) {
  return static_cast<int16_t>(base + std::clamp(tier, 0, kTopTier));
}

}  // namespace

// Does not clear the table: monster_group_draw has filled it with -1 beforehand, and slots past
// `filled` keep what they held.
MonsterGroupDrawn random_group_draw(GameLib& app, std::span<const int16_t> row) {
  if (row.size() < static_cast<size_t>(mg::kLimit + 1)) return {0, 0};
  auto& group = app.now_monster_group_tbl;
  const int32_t fewest = row[mg::kFewest], most = row[mg::kMost];
  // Fewest 2 and most 4 give 2 + (0 to 2). Equal bounds spend no draw.
  int32_t n = fewest == most ? most : fewest + rnd(app, most - fewest + 1);
  n = std::clamp(n, 0, kGroupSlots);
  const int16_t limited = row[mg::kLimited], limit = row[mg::kLimit];
  std::array<int16_t, kKinds> kinds{};
  int32_t kind_count = 0, copies = 0, filled = 0;
  for (int draws = 0; filled < n && draws < kMaxDraws; ++draws) {
    const int16_t m = row[static_cast<size_t>(draw_column(app))];
    // An empty candidate uses up a draw but no slot; kMaxDraws ends the loop for a row with
    // nothing to offer.
    if (m < 0) continue;
    // The limit applies when neither column is -1. With a limit of 1, a second copy is refused and
    // the slot is drawn again.
    if (limited != -1 && limit != -1 && m == limited) {
      if (copies >= limit) continue;
      ++copies;
    }
    group[static_cast<size_t>(filled++)] = m;
    const auto seen = kinds.begin() + kind_count;
    // Searches just the part already written, since the zeros behind it could pass for monster 0.
    // Monsters 5, 5, 7 count as 2 kinds.
    if (std::find(kinds.begin(), seen, m) == seen && kind_count < kKinds)
      kinds[static_cast<size_t>(kind_count++)] = m;
  }
  if (filled < n) {
    group[0] = kStandIn;
    filled = std::max(filled, 1);
  }
  return {filled, kind_count};
}

MonsterGroupDrawn monster_group_draw(GameLib& app, int32_t battle) {
  app.now_monster_group_tbl.fill(-1);
  const auto row = monster_group_row(battle);
  if (row.empty()) return {0, 0};
  if (battle < kRandomGroups) return random_group_draw(app, row);
  MonsterGroupDrawn d{0, 0};
  const size_t n = std::min<size_t>(row.size(), kGroupSlots);
  // Keeps the row's positions, gaps included, so `filled` is a count here and not the next free
  // slot. Kinds are left at 0.
  for (size_t s = 0; s < n; ++s) {
    app.now_monster_group_tbl[s] = row[s];
    if (row[s] >= 0) ++d.filled;
  }
  return d;
}

int32_t haichi_place_get(const GameLib& app) {
  if (app.plyIdx < 0 || app.plyIdx >= static_cast<int32_t>(app.gchr_x.size())) return -1;
  const auto p = static_cast<size_t>(app.plyIdx);
  // The fallback also prevents a division by zero.
  const int32_t cel = app.map_cel_size > 0 ? app.map_cel_size : grid::kCell;
  const int32_t x = app.gchr_x[p], y = app.gchr_y[p];
  // Division truncates towards zero, so -5 / 16 would pass for cell 0 if negatives were let
  // through.
  if (x < 0 || y < 0) return -1;
  return travel_zone_row(app, x / cel, y / cel, encounter_zone_get(app));
}

int32_t haichi_kibako_idx(GameLib& app) {
  return haichi_idx(app, haichi_kibako_tbl, app.emy_takara_num);
}

int32_t haichi_iwa_idx(GameLib& app) {
  return haichi_idx(app, haichi_iwa_tbl, app.emy_iwa_num);
}

// Steps down one tier at a time with a 25 % chance and stops at the first draw that stays. A top
// of 1 ends at 1 in 75 % of cases and at 0 in 25 %; a top of 0 spends no draw.
int32_t haichi_tier_draw(GameLib& app, int32_t top) {
  int32_t tier = std::clamp(top, 0, kTopTier);
  for (int32_t i = tier; i > 0 && tier > 0; --i) {
    if (rnd(app, 100) < kKeepTier) break;
    --tier;
  }
  return tier;
}

// Appends at index `filled`, which needs a group packed from slot 0, as random_group_draw leaves
// it. Both counts are reset before the early return, so a full group reports no attempts.
void kibako_iwa_add(GameLib& app, const MonsterGroupDrawn& drawn, int32_t kibako_chance, int32_t iwa_chance) {
  auto& group = app.now_monster_group_tbl;
  app.emy_takara_num = 0;
  app.emy_iwa_num = 0;
  int32_t filled = std::clamp(drawn.filled, 0, kGroupSlots);
  int32_t added = 0;
  if (drawn.kinds >= kGroupSlots || filled >= kGroupSlots) return;
  if (filled >= 2 || kibako_chance == kCertain) {
    const int32_t top = haichi_kibako_idx(app);
    for (int32_t a = 0; a < app.emy_takara_num; ++a) {
      // Drawn before the tests, so an attempt that cannot succeed still spends its draw.
      const int32_t d = rnd(app, 100);
      if (filled >= kGroupSlots || top < 0 || d >= kibako_chance) continue;
      const int32_t tier = haichi_tier_draw(app, top);
      const int32_t base = rnd(app, 100) <= kEmptyKibako ? kKibakoEmptyMonster : kKibakoMonster;
      group[static_cast<size_t>(filled++)] = addition(base, tier);
      ++added;
    }
  }
  // `filled` now includes the barrels: a lone monster that gained one counts as 2 and may get
  // rocks too.
  if (filled >= kGroupSlots || (filled <= 1 && iwa_chance != kCertain)) return;
  const int32_t top = haichi_iwa_idx(app);
  for (int32_t a = 0; a < app.emy_iwa_num; ++a) {
    const int32_t d = rnd(app, 100);
    // `added` carries over from the barrels, so 3 of them leave room for one rock.
    if (filled >= kGroupSlots || top < 0 || added >= kMostAdditions || d >= iwa_chance) continue;
    group[static_cast<size_t>(filled++)] = addition(kIwaMonster, haichi_tier_draw(app, top));
    ++added;
  }
}

void now_monster_set(GameLib& app, int32_t battle) {
  // A jewel count of 1 gives 35 %, 2 gives 60 %. Steps of 25 from 10 or 12 never land on exactly
  // 100, so jewels alone cannot trigger the kCertain exception for a lone monster.
  int32_t kibako = kKibakoChance + kJewelChance * all_ace_soubi_chk(app, kKibakoJewel, 1);
  int32_t iwa = kIwaChance + kJewelChance * all_ace_soubi_chk(app, kIwaJewel, 1);
  if (std::ranges::find(kKibakoBattles, battle) != std::end(kKibakoBattles)) kibako = kCertain;
  if (std::ranges::find(kIwaBattles, battle) != std::end(kIwaBattles)) iwa = kCertain;
  // Needed here as well, because a fixed group skips kibako_iwa_add and would keep the counts of
  // the battle before.
  app.emy_takara_num = 0;
  app.emy_iwa_num = 0;
  app.mon_set_area_tbl.fill(-1);
  const MonsterGroupDrawn drawn = monster_group_draw(app, battle);
  if (battle >= 0 && battle < kRandomGroups) kibako_iwa_add(app, drawn, kibako, iwa);
}

}  // namespace game
