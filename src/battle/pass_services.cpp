#include "battle/pass_services.h"

#include <algorithm>

#include "battle/combatants.h"
#include "battle/enemy_grid.h"
#include "battle/equip_effects.h"
#include "data/game_lib.h"
#include "data/item_tables.h"

namespace game {

namespace {

constexpr int32_t kPhaActEnd = 32;
constexpr int32_t kSizeWhole = 2;
constexpr int32_t kReachCol = 1;  // item data column 1: 1 for a weapon that reaches the middle rank

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

bool actor_weapon_reaches(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  if (a < 0 || a >= app.btl_ply_max || !btl_chr_idx_ok(a)) return false;
  const int32_t w = chr_wep_no_get(app, btl_ply_chr_no(app, a));
  if (w < 0 || w >= kItemCount) return false;
  const auto row = item_dat_tbl[at(w)];
  return row.size() > kReachCol && row[kReachCol] == 1;
}

}  // namespace

void tag_sel_draw(gameSystem&, GameLib&) {}

void btl_stat_ptn_draw(gameSystem&, GameLib&, int32_t /*mode*/) {}

void emy_hp_bar_draw(gameSystem&, GameLib&, int32_t /*idx*/, int32_t /*x*/, int32_t /*y*/) {}

void btl_act_ani_ctrl(gameSystem&, GameLib& app) {
  app.btl_pha = kPhaActEnd;
}

void btl_efe_draw(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

void skill_effect_draw_end(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

void stat_chg_draw(gameSystem&, GameLib& app, int32_t /*idx*/) {
  app.btl_pha = kPhaActEnd;
}

int32_t target_set_chk(const GameLib& app, int32_t idx) {
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  for (int32_t k = 0; k < n; ++k) {
    if (app.btl_tag_set_tbl[at(k)] == idx) return 1;
  }
  return 0;
}

int32_t btl_atk_chk(gameSystem& gs, GameLib& app, int32_t tag, int32_t area) {
  if (!btl_chr_idx_ok(tag)) return 0;
  const auto t = at(tag);
  if (btl_chr_is_emy(app, tag)) {
    if (app.btl_chr_size[t] == kSizeWhole) return 1;
  } else if ((app.btl_chr_flg[t] & (flg_box_settled | flg_out_of_fight)) == 0) {
    return 1;
  }
  if (app.btl_chr_pos[t] == 0) return 1;
  if (app.btl_chr_pos[t] == 1 && actor_weapon_reaches(app)) return 1;
  if (area < 12) return 0;
  if (area_chr_chk(gs, app, area - 3, 2) != -1) return 0;
  if (area >= 15 && area_chr_chk(gs, app, area - 6, 2) != -1) return 0;
  return 1;
}

}  // namespace game
