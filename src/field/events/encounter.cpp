#include "field/events/encounter.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/codes/field_grid.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "base/sound.h"
#include "data/tables/encounter_tables.h"
#include "field/collision/collision.h"
#include "field/map/map_items.h"
#include "field/player/touch_walk.h"
#include "graphics/transitions.h"
#include "state/jewel_board.h"
#include "state/new_game.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

namespace var = save_var;
namespace flag = save_flag;

constexpr int kStory = var::kArenaCupGate;  // save variable 23 also tells how far the story is
constexpr int kGroupDrawn = 1107;           // cleared whenever a group is drawn
constexpr int kStepsWalkedHigh = var::kStepsWalked + 1;

constexpr int kUnit = 15;  // one movement unit, four to a cell
// Map 14 has random battles only while the story stands at 135-154.
constexpr int kStoryMap = 14;
constexpr int kStoryMapFirst = 135, kStoryMapLast = 154;
constexpr int kShip = 1, kAirship = 2;

constexpr int kBattleWipe = 22;
constexpr int kBattleWipeLength = 12;
constexpr int kContinueSlot = 3;

constexpr int kDistanceJewel = 331;  // longer periods on the world maps
constexpr int kAttractJewel = 332;   // every counted step brings a battle
constexpr int kExperienceJewel = 324;
constexpr int kHpJewel = 320;
constexpr int kMpJewel = 321;
constexpr int kPeaceArmour = 256;  // no random battles while worn
constexpr int kRepellentItem = 70;
constexpr int kMaxHp = 8;  // chr_para_get mode
constexpr int kWalkingSlots = 5;
constexpr int64_t kTotalExpCap = 9'999'999'999;
constexpr int8_t kQuietUnitsMax = 127;  // save flag 28 is a byte

int16_t& hv(GameLib& app, int n) {
  return app.scr_hensu[static_cast<size_t>(n)];
}

bool player_ok(const GameLib& app) {
  return app.plyIdx >= 0 && app.plyIdx < static_cast<int32_t>(app.gchr_x.size());
}

int32_t rnd(GameLib& app, int32_t n) {
  return n > 0 ? srnd(app) % n : 0;
}

int32_t party_char(const GameLib& app, int slot) {
  const int32_t c = app.scr_hensu[static_cast<size_t>(var::kPartyOrder + slot)];
  return c >= 0 && c < var::kCharacterCount ? c : -1;
}

// How many members of the party wear armour `item`.
int32_t party_armour_count(const GameLib& app, int32_t item) {
  const int32_t n = std::clamp(player_num_get(app), 0, var::kPartyOrderCount);
  int32_t count = 0;
  for (int i = 0; i < n; ++i) {
    const int32_t c = party_char(app, i);
    if (c >= 0 && app.scr_hensu[static_cast<size_t>(var::kArmour + c)] == item) ++count;
  }
  return count;
}

struct Period {
  int32_t budget;  // B, in cells
  int32_t least;   // b, in cells
};

// The world maps: the vehicle, the party's level and the distance jewel.
Period world_period(GameLib& app, int32_t zone) {
  const bool far = chk_jewel_all(app, kDistanceJewel) > 0;
  switch (app.scr_flg[flag::kTravel]) {
    case kShip:
      return far ? Period{144 + rnd(app, 21), 84} : Period{60 + rnd(app, 21), 35};
    case kAirship:
      return far ? Period{384 + rnd(app, 41), 192} : Period{160 + rnd(app, 41), 80};
    default:
      break;
  }
  if (monster_lv_chk(app, zone) != 0)
    return far ? Period{84 + rnd(app, 25), 45} : Period{35 + rnd(app, 25), 19};
  return far ? Period{168 + rnd(app, 50), 91} : Period{70 + rnd(app, 50), 38};
}

// The other maps by their row of the step table; a weak zone doubles it.
Period map_period(GameLib& app, int32_t map, int32_t zone) {
  // A map number without a row walks by the most common row, the towns'.
  const auto& row = map >= 0 && map < kEncounterMapRows ? encount_hosuu_tbl[static_cast<size_t>(map)]
                                                        : encount_hosuu_tbl[1];
  if (monster_lv_chk(app, zone) != 0) return {row[0] + rnd(app, 19), row[1]};
  return {2 * row[0] + rnd(app, 38), 2 * row[1]};
}

// The values a battle start puts back for the continue slot.
struct Counters {
  int8_t quiet;
  std::array<int16_t, 7> v;
};
constexpr std::array<int, 7> kCounterVars{
    var::kEncounterSteps, var::kZoneEncounterCounter, var::kEncounterCounter, var::kFacilityParam,
    kGroupDrawn,          var::kStepsWalked,          kStepsWalkedHigh};

Counters counters_get(const GameLib& app) {
  Counters c{app.scr_flg[flag::kEncounterCheck], {}};
  for (size_t i = 0; i < kCounterVars.size(); ++i)
    c.v[i] = app.scr_hensu[static_cast<size_t>(kCounterVars[i])];
  return c;
}

void counters_put(GameLib& app, const Counters& c) {
  app.scr_flg[flag::kEncounterCheck] = c.quiet;
  for (size_t i = 0; i < kCounterVars.size(); ++i) hv(app, kCounterVars[i]) = c.v[i];
}

// units(d): a short move still counts one unit.
int32_t units(int32_t d) {
  const int32_t a = std::abs(d);
  return a < kUnit ? 1 : a / kUnit;
}

// The group of a due battle by the vehicle or the zone; -1 for none.
int32_t draw_battle(GameLib& app, int32_t zone) {
  const auto p = static_cast<size_t>(app.plyIdx);
  const int32_t row = travel_zone_row(app, app.gchr_x[p] / grid::kCell, app.gchr_y[p] / grid::kCell, zone);
  if (row < 0 || row >= kEncounterZones) return -1;
  hv(app, kGroupDrawn) = 0;
  return encounter_battle_draw(app, map_monster_group_tbl[static_cast<size_t>(row)]);
}

// The wipe into the battle; the scene runner enters the battle set-up once
// it has closed.  The continue slot keeps the counters from before this
// step, so that a continue walks the step again.
void battle_start(gameSystem& gs, GameLib& app, const Counters& before) {
  efe_set(gs, app, kBattleWipe, kBattleWipeLength, 0, 0, 0);
  app.map_effect_mode = 1;
  snd_req_sub(gs, app, se::kEncounter, AudioTable::CH_SE);
  ply_next_pos_clr(app);
  const Counters after = counters_get(app);
  counters_put(app, before);
  if (hv(app, var::kMapState) == 0)
    game_save(gs, app, static_cast<uint64_t>(now_get_game_time(gs, app)), kContinueSlot);
  counters_put(app, after);
}

// The jewels that act while walking, for the members of slots 0-4.
void walking_jewels(GameLib& app) {
  for (int i = 0; i < kWalkingSlots; ++i) {
    const int32_t c = party_char(app, i);
    if (c < 0) continue;
    if (chk_jewel_set(app, c, kExperienceJewel, 0) > 0 &&
        hensu_get(app, var::kLevel + c) <= kLevelIndexMax - 1) {
      // The jewel never levels a member up on the field: the last point
      // waits for a battle.
      const int32_t next = hensu32_get(app, var::kExpToNext + 2 * c) - 1;
      if (next <= 0) {
        hensu32_set(app, var::kExpToNext + 2 * c, 1);
      } else {
        hensu32_set(app, var::kExpToNext + 2 * c, next);
        const int64_t total = slong_get(app, app.scr_hensu, var::kTotalExp + 3 * c);
        slong_set(app, app.scr_hensu, var::kTotalExp + 3 * c, std::min(total + 1, kTotalExpCap));
      }
    }
    if (chk_jewel_set(app, c, kHpJewel, 0) > 0) {
      const int32_t hp = hensu32_get(app, var::kHp + 2 * c);
      if (hp < chr_para_get(app, c, kMaxHp)) hensu32_set(app, var::kHp + 2 * c, hp + 1);
    }
    if (chk_jewel_set(app, c, kMpJewel, 0) > 0) {
      const int32_t mp = hensu_get(app, var::kMp + c);
      const int32_t most = hensu_get(app, var::kMpMaxBase + c) + hensu_get(app, var::kMpItemBonus + c) +
                           hensu_get(app, var::kMpPercentBonus + c);
      if (mp < most) hensu_set(app, var::kMp + c, mp + 1);
    }
  }
}

}  // namespace

int32_t monster_lv_chk(const GameLib& app, int32_t area) {
  if (area < 0 || area >= kEncounterZones) return 1;
  int32_t sum = 0, members = 0;
  for (int i = 0; i < var::kPartyOrderCount; ++i) {
    const int32_t c = party_char(app, i);
    if (c < 0) continue;
    sum += hensu_get(app, var::kLevel + c) + 1;
    ++members;
  }
  const int32_t level = members > 0 ? sum / members : 0;
  return level < map_monster_lv_tbl[static_cast<size_t>(area)] ? 1 : 0;
}

int32_t encounter_zone_get(const GameLib& app) {
  if (!player_ok(app)) return -1;
  const auto p = static_cast<size_t>(app.plyIdx);
  const int32_t x = app.gchr_x[p], y = app.gchr_y[p];
  if (x < 0 || y < 0) return -1;
  const auto cx = static_cast<size_t>(x / grid::kCell), cy = static_cast<size_t>(y / grid::kCell);
  if (cx >= app.map_emy_data.size() || cy >= app.map_emy_data[cx].size()) return -1;
  const int32_t z = app.map_emy_data[cx][cy];
  return z >= 0 && z < kEncounterZones ? z : -1;
}

int32_t travel_zone_row(const GameLib& app, int32_t cx, int32_t cy, int32_t on_foot) {
  switch (app.scr_flg[flag::kTravel]) {
    case kShip:
      if (cx >= 142 && cx <= 158 && cy >= 29 && cy <= 43) return kShipStraitRow;
      return cy >= 79 && cy <= 151 ? kShipSouthRow : kShipNorthRow;
    case kAirship:
      // Save variable 90 turns the airship to the skies' second row.
      return app.scr_hensu[var::kClearMark] != 0 ? kAirshipLaterRow : kAirshipRow;
    default:
      return on_foot;
  }
}

int32_t encounter_battle_draw(GameLib& app, std::span<const int16_t> row) {
  if (row.empty()) return -1;
  return row[static_cast<size_t>(rnd(app, static_cast<int32_t>(row.size())))];
}

void encounter_init(gameSystem&, GameLib& app) {
  app.encounter_init_flg = 0;
  const int32_t map = app.scr_hensu[var::kMapNumber];
  const int32_t zone = encounter_zone_get(app);
  const Period p = map == 0 || map == 33 ? world_period(app, zone) : map_period(app, map, zone);
  hv(app, var::kZoneEncounterCounter) = static_cast<int16_t>((rnd(app, p.budget - p.least) + p.least) * 4);
  hv(app, var::kEncounterCounter) = static_cast<int16_t>(p.budget * 4);
  hv(app, var::kEncounterSteps) = 0;
}

void encounter_chk(gameSystem& gs, GameLib& app) {
  const Counters before = counters_get(app);
  if (app.scr_msg_wait != 0 || app.chr_mov_flg != 0) return;
  Update_Counter(app, var::kStepsWalked, 1);
  if (!player_ok(app)) return;

  int32_t t = 1;  // what the step is worth to the repellent
  bool started = false;
  const int32_t map = app.scr_hensu[var::kMapNumber];
  const int32_t story = app.scr_hensu[kStory];
  const bool closed = map == kStoryMap && (story < kStoryMapFirst || story > kStoryMapLast);
  if (!closed && app.map_emy_flg != 0) {
    const auto p = static_cast<size_t>(app.plyIdx);
    const int32_t dx = app.gchr_x[p] - app.ply_old_x, dy = app.gchr_y[p] - app.ply_old_y;
    const bool straight = dx == 0 || dy == 0;
    const int32_t n = straight ? 1 : units(dx) + units(dy);
    const bool occupied =
        gctrl_chr_idx_search_sub(gs, app, app.plyIdx, app.gchr_x[p], app.gchr_y[p], 4, 0) >= 0;
    const int32_t z = encounter_zone_get(app);
    const int8_t travel = app.scr_flg[flag::kTravel];
    const bool on_foot = travel != kShip && travel != kAirship;
    if (occupied) {
      // A warp or a character under the player: the step is not counted.
    } else if (z < 0 && on_foot) {
      int8_t& quiet = app.scr_flg[flag::kEncounterCheck];
      if (quiet <= 15) quiet = static_cast<int8_t>(std::min<int32_t>(quiet + n, kQuietUnitsMax));
      t = n;
    } else {
      app.scr_flg[flag::kEncounterCheck] = 0;
      if (chk_jewel_all(app, kAttractJewel) > 0) {
        hv(app, var::kEncounterSteps) = 0;
        hv(app, var::kZoneEncounterCounter) = 0;
        hv(app, var::kEncounterCounter) = 0;
      }
      int16_t& grace = hv(app, var::kEncounterSteps);
      if (grace >= 1) {
        --grace;
        if (!straight && grace >= 1) --grace;
        t = 1;
      } else {
        bool met = false;
        t = n;
        for (int32_t u = 0; u < n; ++u) {
          int16_t& left = hv(app, var::kZoneEncounterCounter);
          if (left == 0) met = true;
          if (left >= 0) --left;
          int16_t& budget = hv(app, var::kEncounterCounter);
          --budget;
          if (budget <= 0) {
            encounter_init(gs, app);
            t = u + 1;
            break;
          }
        }
        if (met) {
          hv(app, var::kFacilityParam) = -1;
          hv(app, var::kFacilityParam) = static_cast<int16_t>(draw_battle(app, z));
          if (hv(app, var::kRepellentSteps) != 0 && monster_lv_chk(app, z) == 0)
            hv(app, var::kFacilityParam) = -1;
          if (party_armour_count(app, kPeaceArmour) > 0) hv(app, var::kFacilityParam) = -1;
          if (hv(app, var::kFacilityParam) >= 0) {
            battle_start(gs, app, before);
            started = true;
          }
        }
      }
    }
  }

  int16_t& repellent = hv(app, var::kRepellentSteps);
  if (!started && repellent >= 1) {
    const int32_t left = repellent - t;
    repellent = static_cast<int16_t>(std::max(left, 0));
    if (left <= 0) {
      encounter_init(gs, app);
      set_eat_data(gs, app, 0, kRepellentItem);
    }
  }
  walking_jewels(app);
}

}  // namespace game
