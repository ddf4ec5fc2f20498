#include "battle/rules/kill_count.h"

#include <cstddef>

#include "base/game_lib.h"
#include "data/tables/monster_mission_tables.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

inline constexpr int32_t kMissionDone = 99;

int32_t flag_get(const GameLib& app, int32_t n) {
  if (n < 0 || n >= save_flag::kCount) return 0;
  return app.scr_flg[static_cast<size_t>(n)];
}

void flag_set(GameLib& app, int32_t n, int32_t v) {
  if (n < 0 || n >= save_flag::kCount) return;
  app.scr_flg[static_cast<size_t>(n)] = static_cast<int8_t>(v);
}

}  // namespace

void btl_kill_count(gameSystem& /*gs*/, GameLib& app, int32_t monster) {
  for (const auto& q : sub_quest_mon_cnt) {
    if (flag_get(app, q[kSubQuestFlag]) != 1 || q[kSubQuestTarget] != monster) continue;
    const int32_t n = q[kSubQuestCounter];
    if (q[kSubQuestCountVar] != 0) {
      const int32_t now = hensu_get(app, n);
      if (now < q[kSubQuestKills]) hensu_set(app, n, now + 1);
    } else {
      const int32_t now = flag_get(app, n);
      if (now < q[kSubQuestKills]) flag_set(app, n, now + 1);
    }
    break;  // one quest counts a kill
  }

  // The accepted mission comes from the save file: only a real mission row
  // is read.
  const int32_t m = hensu_get(app, save_var::kMission);
  if (m < 0 || m >= kMissionRows) return;
  const auto& row = mission_mon_tbl[static_cast<size_t>(m)];
  if (row[kMissionMonTarget] < 0 || row[kMissionMonTarget] != monster) return;
  const int32_t now = hensu_get(app, save_var::kMissionDefeats);
  if (now == kMissionDone) return;
  // A damaged count already past the kills needed is taken as done.
  hensu_set(app, save_var::kMissionDefeats, now + 1 >= row[kMissionMonKills] ? kMissionDone : now + 1);
}

}  // namespace game
