// A skill landing on one target, for the tests of the skill codes:
// characters 0 and 1 as combatants 0 and 1, two plain enemies as 2 and 3 in
// a battle that can be fled, combatant 0 acting, and one target's steps run
// straight on a skill row written out in the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/skill_steps.h"
#include "battle/scene/motion_queues.h"
#include "damage_rig.h"
#include "data/tables/skill_codes.h"

namespace test {

// A skill row from its kind, range, power, two codes and three parameters;
// the rest as the monster skills have it.
inline game::SkillRow skill_row(int16_t kind, int16_t range, int16_t power, int16_t code1, int16_t code2,
                                int16_t p1 = -1, int16_t p2 = -1, int16_t p3 = 0) {
  return {10, 0, kind, range, 10, 10, 0, power, code1, code2, 1, p1, p2, p3};
}

// The numbers srnd answers while this lives, from a table's column.
class Rolls {
 public:
  Rolls(game::GameLib& app, std::vector<int32_t> values) : app_(app), values_(std::move(values)) {
    script_.values = values_.data();
    script_.count = values_.size();
    app_.srnd_script = &script_;
  }
  ~Rolls() { app_.srnd_script = nullptr; }
  Rolls(const Rolls&) = delete;
  Rolls& operator=(const Rolls&) = delete;
  // Every number drawn and no more.
  bool all_drawn() const { return script_.overrun == 0 && script_.next == script_.count; }

 private:
  game::GameLib& app_;
  std::vector<int32_t> values_;
  game::SrndScript script_;
};

struct SkillCodeRig : DamageRig {
  static constexpr int kUser = 0, kMember = 1, kEnemy = 2, kEnemy2 = 3;

  SkillCodeRig() {
    auto& a = app();
    gs().japan = false;
    a.btl_esc_flg = true;
    a.leader_kouka = -1;
    a.btl_jinkei_type = 0;
    a.btl_emy_no.fill(40);
    a.btl_com_dat = 2;
    a.btl_act_stn_time = 30;
    a.emy_req_use_item.fill(-1);
    a.btl_pha = game::bpha::kAction;
    game::btl_chr_motion_req_reset(a);
  }

  // The steps' view of `row` landing on `idx`, the base wait by its kind.
  game::SkillHit hit(int idx, const game::SkillRow& row, int32_t w0 = 0) {
    game::SkillHit h;
    h.idx = idx;
    h.user = kUser;
    h.row = &row;
    h.w0 = w0;
    h.w1 = row[game::skl::kKind] == game::skl::kKindEffects ? 0 : 7;
    h.v = h.w1;
    return h;
  }

  // The damage texts queued over `idx`, "kind:value@wait" in slot order.
  std::string texts(int idx) {
    std::string s;
    for (size_t i = 0; i < app().req_dam_tbl.size(); ++i) {
      const auto& r = app().req_dam_tbl[i];
      if (r[game::dam_col::kChr] != idx) continue;
      if (!s.empty()) s += ' ';
      s += std::to_string(r[game::dam_col::kKind]) + ':' + std::to_string(app().req_dam_tbl_num[i]) + '@' +
           std::to_string(r[game::dam_col::kWait]);
    }
    return s;
  }
  void clear_texts() {
    for (auto& row : app().req_dam_tbl) {
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    app().dam_req_idx_max = 0;
  }
  std::string line1() const { return g.host->gs->app().btl_msg_log_tbl; }
  std::string line2() const { return g.host->gs->app().btl_msg_log_tbl2; }
  int32_t stat(int idx) { return app().btl_chr_stat[static_cast<size_t>(idx)]; }
  int32_t flg(int idx) { return app().btl_chr_flg[static_cast<size_t>(idx)]; }
  int32_t flg2(int idx) { return app().btl_chr_flg2[static_cast<size_t>(idx)]; }
};

}  // namespace test
