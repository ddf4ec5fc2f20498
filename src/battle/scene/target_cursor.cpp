/*
 * Marks the combatants an action will reach and staggers their damage texts. In the two choosing
 * phases tag_sel_draw rebuilds the target list from the cursor, dims the enemies out of reach,
 * then has tag_area_draw_sub call tag_area_draw for each entry; in the action phase the existing
 * list is drawn as it stands. Drawing a marker writes selUse back, so the next step's cursor
 * starts from the last combatant marked. While bcombo_ply_flg is set, targets are still followed
 * and named, but get no dimming, pulse or arrow here.
 */
#include "battle/scene/target_cursor.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "battle/flow/combatant_pass.h"
#include "battle/rules/combatants.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/targets.h"
#include "battle/scene/battle_models.h"
#include "data/tables/item_effect_tables.h"
#include "data/tables/skill_data.h"
#include "graphics/model3d.h"
#include "graphics/sprites.h"
#include "graphics/windows.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr size_t kSklRange = 3;
constexpr size_t kSklMark = 11;
constexpr int32_t kSelfOnlyMark = -2;  // skill column 11: the user alone
constexpr int32_t kSelfRange = 2;
constexpr size_t kItemRangeCol = 1;

constexpr int32_t kSizeWhole = 2;  // a giant spread over the whole grid
constexpr int32_t kBackRow = 2;
constexpr float kUnreachableShade = 0.2f;

constexpr int32_t kArrowPtn = 43;
constexpr int32_t kArrowZoom = 80;
constexpr int32_t kArrowTopY = 40;  // the arrow never climbs above this
constexpr int32_t kArrowClampFrom = 94;
constexpr int32_t kArrowLift = 55;
constexpr int32_t kArrowPartyDrop = 30;
// Monsters 3 and 4 stand off their figure's centre.
constexpr int32_t kShiftedMonsterA = 3;
constexpr int32_t kShiftedMonsterB = 4;
constexpr int32_t kShiftedMonsterDx = 80;

constexpr int32_t kEmyAreaFirst = 9;
constexpr int32_t kAreaCount = 18;
constexpr int8_t kStaggerStep = 6;

int32_t party_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_ply_max, 0, kBtlChrSlots);
}

int32_t chr_count(const GameLib& app) {
  return std::clamp<int32_t>(app.btl_chr_max, 0, kBtlChrSlots);
}

// The current skill's row; a skill number outside the table reads as zeros.
std::array<int16_t, 14> skill_row(const GameLib& app) {
  const int32_t s = app.skillIdxSta;
  // An all-zero row means range 0 and mark 0, so an unknown skill is not taken for a self-only
  // one.
  if (s < 0 || at(s) >= skill_data_tbl.size()) return {};
  return skill_data_tbl[at(s)];
}

// The chosen item's own range code; -1 (nobody) when there is none.
int32_t item_range(const GameLib& app) {
  const int32_t row = app.itemIdx;
  if (row < 0 || at(row) >= app.have_item_list.size()) return -1;
  const int32_t item = app.have_item_list[at(row)];
  if (item < 0 || at(item) >= item_effect_no_tbl.size()) return -1;
  const auto r = item_effect_no_tbl[at(item)];
  return r.size() > kItemRangeCol ? r[kItemRangeCol] : -1;
}

// The range the cursor spreads over: an item's own, else the skill's.
int32_t action_range(const GameLib& app) {
  return app.btl_com_dat == btl_act::kItem ? item_range(app) : skill_row(app)[kSklRange];
}

bool choosing(const GameLib& app) {
  return app.btl_pha == bpha::kChooseAlly || app.btl_pha == bpha::kChooseEnemy;
}

void ask_name_line(GameLib& app) {
  if ((app.btl_moji_flg & moji::kNoTargetName) != 0) return;
  app.moji_time = 1;
  app.btl_moji_flg |= moji::kTargetName;
}

void shade(gameSystem& gs, GameLib& app, int32_t idx, float p) {
  // The factor scales the stored base colour, which is only read here, so shading at every step
  // does not compound: 0.2 stays a fifth of the base.
  const auto& col = app.btl_chr_col[at(idx)];
  g3d_col_set_chr_sub(gs, app, idx, col[0] * p, col[1] * p, col[2] * p, app.btl_chr_alpha_now[at(idx)], 0, 0);
}

// Whether the action being chosen cannot reach enemy `e`.
bool out_of_reach(gameSystem& gs, GameLib& app, int32_t e, int32_t range) {
  const auto u = at(e);
  const bool giant = app.btl_chr_size[u] == kSizeWhole;
  // Items and skills differ on position 1: with range 3, an enemy standing there that is not a
  // giant is within reach of an item, which refuses only position 2, but out of reach of a skill,
  // which wants position 0.
  if (app.btl_com_dat == btl_act::kItem)
    return !giant && app.btl_chr_pos[u] == kBackRow && (range == 3 || range == 4 || range == 5);
  // An ordinary attack, like a range 4 skill, is judged by btl_atk_chk on the enemy's area, where
  // 0 means no reach; giants get no exemption.
  if ((app.btl_com_dat == btl_act::kAttack || range == 4) &&
      btl_atk_chk(gs, app, e, app.btl_chr_area[u]) == 0)
    return true;
  return app.btl_com_dat != btl_act::kAttack && (range == 3 || range == 5) && !giant &&
         app.btl_chr_pos[u] != 0;
}

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
}

}  // namespace

void tag_sel_draw(gameSystem& gs, GameLib& app) {
  if (app.btl_pha == bpha::kAction) {
    tag_area_draw_sub(gs, app);
  } else if (choosing(app)) {
    btl_target_reset(gs, app);
    btl_chr_icade_reset(gs, app);
    const int32_t range = action_range(app);
    int32_t cursor = app.selUse;
    if (app.btl_pha == bpha::kChooseEnemy) {
      // Dimming goes before the markers, so an enemy that is also a target gets its pulse colour
      // last.
      if (!app.bcombo_ply_flg) {
        for (int32_t e = party_count(app); e < chr_count(app); ++e)
          if (out_of_reach(gs, app, e, range)) shade(gs, app, e, kUnreachableShade);
      }
      cursor = app.btl_ply_max + app.selUse;
    }
    skl_target_set(gs, app, cursor, range, app.area_check);
    tag_area_draw_sub(gs, app);
  }
  app.tag_set_flg = true;
}

void tag_area_draw_sub(gameSystem& gs, GameLib& app) {
  const int32_t n =
      std::clamp<int32_t>(app.tag_set_idx_max, 0, static_cast<int32_t>(app.btl_tag_set_tbl.size()));
  int32_t marked = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t t = app.btl_tag_set_tbl[at(i)];
    // A -1 is a gap, not the end of the list. Other entries count as marked even if tag_area_draw
    // then declines to draw them.
    if (t == -1) continue;
    tag_area_draw(gs, app, t);
    ++marked;
  }
  if (marked > 0 || !choosing(app)) return;
  // An area range pointed at empty cells: the name line tells the area.
  const int32_t range = action_range(app);
  if (range != 0 && range != 1 && range != 4) ask_name_line(app);
}

void tag_area_draw(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx) || idx >= chr_count(app)) return;
  const auto s = skill_row(app);
  const bool shown =
      app.btl_pha == bpha::kChooseEnemy ||
      (app.btl_pha == bpha::kChooseAlly && s[kSklMark] != kSelfOnlyMark && s[kSklRange] != kSelfRange) ||
      (app.btl_pha == bpha::kAction && (app.btl_moji_flg & moji::kMarkInAction) != 0);
  // Returning here also leaves selUse and Attack_Target untouched, so choosing a self-only skill
  // does not move the cursor.
  if (!shown) return;

  gs.draw_ofx = 0;
  gs.draw_ofy = 0;
  const auto u = at(idx);
  const bool party = idx < app.btl_ply_max;
  // The products are worked in 64 bits and narrowed by clamp32 at the draw call, so extreme sizes
  // do not wrap.
  const int64_t rate = chr_draw_rate_get(app, idx);
  const int64_t w = app.btl_chr_width[u];
  const int64_t h = app.btl_chr_height[u];
  int64_t x = app.btl_chr_down_x[u] - (w / 2 * rate) / 100;
  const int32_t e = btl_chr_emy_slot(app, idx);
  if (e >= 0 && (app.btl_emy_no[at(e)] == kShiftedMonsterA || app.btl_emy_no[at(e)] == kShiftedMonsterB))
    x += kShiftedMonsterDx;
  const int64_t y = party ? app.btl_chr_down_y[u] - h : app.btl_chr_down_y[u] - (h * rate) / 100;

  app.selUse = party ? idx : idx - app.btl_ply_max;
  app.Attack_Target = static_cast<int16_t>(idx);

  if (choosing(app)) {
    ask_name_line(app);
    if (!app.bcombo_ply_flg) {
      // The two cases meet without a jump: y 94 gives 40, y 95 gives 95 - 55 = 40, and y 200 gives
      // 145.
      const int64_t t = y <= kArrowClampFrom ? kArrowTopY : y - kArrowLift;
      // x is the scaled left edge, so half the scaled width leads back to the foot point, less 10:
      // foot 400, width 120 and rate 50 give x 370, then 390.
      const int64_t ax = x + (w * rate / 100) / 2 - 10;
      const int64_t ay = t + 2 * app.curTim2 + (party ? kArrowPartyDrop : 0);
      draw_ptn_sub2(gs, app, kArrowPtn, clamp32(ax), clamp32(ay), kArrowZoom, kArrowZoom, 0, 100, 100, 0, 0,
                    0, 0, 0, 0);
    }
  }
  if (!app.bcombo_ply_flg)
    shade(gs, app, idx, static_cast<float>(icade_col_par_get_sub(gs, app, 1)) / 100.0f);

  gs.draw_ofx = static_cast<float>(gs.screen_ofx);
  gs.draw_ofy = 0;
}

void tag_req_wait_set(gameSystem& /*gs*/, GameLib& app, int32_t tag) {
  if (app.sys_save[sys_byte::kBattleEffects] != 1 || app.btl_auto_flg || app.btl_auto_flg_chg_chk_flg) return;
  const bool party = tag < app.btl_ply_max;
  const int32_t first = party ? 0 : kEmyAreaFirst;
  const int32_t last = party ? std::min<int32_t>(app.btl_ply_max, kEmyAreaFirst) : kAreaCount;
  int8_t w = 0;
  for (int32_t a = first; a < last; ++a) {
    const int32_t c = area_emy_idx_get_sub(app, a, 0);
    if (!btl_chr_idx_ok(c) || c >= chr_count(app)) continue;
    // An enemy that turns up under several areas is counted only at its own, so it takes a single
    // wait and leaves no hole in the sequence.
    if (app.btl_chr_area[at(c)] != a || target_set_chk(app, c) == 0) continue;
    app.btl_req_wait_time[at(c)] = w;
    // A side has at most nine areas, so w ends at 54 at most and fits int8_t.
    w = static_cast<int8_t>(w + kStaggerStep);
  }
}

Vec3 tag_pos_vec_get(gameSystem& gs, GameLib& app, int32_t idx) {
  int32_t p[3] = {0, 0, 0};
  // The position comes in hundredths, so 250 becomes 2.5; an index that names no combatant keeps
  // the zero vector.
  if (btl_chr_idx_ok(idx)) efe_pos_set(gs, app, idx, 0, p);
  return {static_cast<float>(p[0]) / 100, static_cast<float>(p[1]) / 100, static_cast<float>(p[2]) / 100};
}

}  // namespace game
