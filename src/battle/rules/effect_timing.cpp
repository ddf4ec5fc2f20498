/*
 * Looks up a skill's hit rhythm and sends the effect that goes with a hit. The two wait lookups
 * only read their table, while skl_ran_efe_req is given the landing wait by its caller, takes the
 * skill from app.skillIdxSta and the user from the head of the action queue, and passes place and
 * size on to effect_request.
 */
#include "battle/rules/effect_timing.h"

#include <cstddef>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/effect_slots.h"
#include "battle/rules/scene_requests.h"
#include "data/tables/effect_timing_tables.h"
#include "state/system_record.h"

namespace game {

int32_t skill_draw_dam_wait_get(gameSystem& /*gs*/, GameLib& /*app*/, int32_t skl_idx, int32_t wait_idx,
                                int32_t /*max*/) {
  if (wait_idx < 0) return 0;
  for (const SklHitWait& row : skl_dam_wait_tbl) {
    if (row.skill != skl_idx) continue;
    // More hits than the rhythm has land with its last.
    const int32_t k = wait_idx < row.count ? wait_idx : row.count - 1;
    return row.wait[at(k)];
  }
  return 0;
}

int32_t skill_draw_dam_wait_end(int32_t skl_idx) {
  for (const SklHitWait& row : skl_dam_wait_tbl) {
    if (row.skill != skl_idx) continue;
    int32_t end = 0;
    // Waits need not rise along the row: 12, 30, 24 gives 30, not the last entry.
    for (int32_t k = 0; k < row.count; ++k) end = end > row.wait[at(k)] ? end : row.wait[at(k)];
    return end;
  }
  return 0;
}

void skl_ran_efe_req(gameSystem& gs, GameLib& app, int32_t wait, int32_t tag, int32_t /*atk_num*/) {
  if (app.btl_auto_flg || app.sys_save[sys_byte::kBattleEffects] != 1) return;
  if (!btl_chr_idx_ok(tag)) return;
  for (const auto& row : skl_ran_efe_tbl) {
    if (row[0] != app.skillIdxSta) continue;
    // Set as soon as the skill has a row, even when the request below gets no slot.
    app.ren_efe_req_flg = true;
    // The effect leads the hit: wait 40 with a lead of 10 starts at 30. Form 0 turns that into
    // -100, a particle delay of one second; other forms keep 30 as frames to count down in the
    // slot.
    int32_t start = wait - row[2];
    // Form 0 starts at once and holds the particles back instead.
    if (row[3] == 0) start = (start * 100) / -30;
    int32_t pos[3] = {0, 0, 0};
    efe_pos_set(gs, app, tag, 0, pos);
    const Vec3 from = tag_pos_vec_get(gs, app, app.btl_act_que_tbl[0]);
    const Vec3 to = tag_pos_vec_get(gs, app, tag);
    app.battle_efe_idx = static_cast<int16_t>(effect_request(gs, app, row[1], pos[0], pos[1], pos[2], tag + 1,
                                                             start, btl_efe_size_get(gs, app, tag), from.x,
                                                             from.y, from.z, to.x, to.y, to.z));
    return;
  }
}

}  // namespace game
