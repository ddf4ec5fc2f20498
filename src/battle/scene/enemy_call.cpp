#include "battle/scene/enemy_call.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/index.h"
#include "base/numbering.h"
#include "base/random_math.h"
#include "battle/flow/after_action.h"
#include "battle/flow/combatant_build.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/enemy_grid.h"
#include "battle/rules/enemy_name.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/message_log.h"
#include "battle/rules/monster_set.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "data/tables/battle_scene_tables.h"
#include "data/tables/enemy_call_tables.h"
#include "data/tables/enemy_think_tables.h"
#include "data/tables/monster_tables.h"
#include "data/tables/skill_codes.h"
#include "data/texts/text_tables.h"
#include "graphics/model3d.h"
#include "state/bestiary.h"
#include "state/save_map.h"
#include "state/save_values.h"

namespace game {

namespace {

constexpr int32_t kModeCopy = 0, kModeKin = 1, kModeRandom = 2;
constexpr int32_t kKnightBattle = 168;  // the knights' battle: only random calls come
constexpr int32_t kToppaArmour = 256;   // random calls grow ten times as fast
constexpr int32_t kTwoCellsTall = 4;    // size class of an enemy covering its cell and the one behind
constexpr int32_t kAreaFirst = 9, kAreaRandomFirst = 13, kAreaLast = 17;
constexpr int32_t kHpX100Last = 29;                     // monsters 0-29 keep their HP and SP in hundreds
constexpr int32_t kTurnedFirst = 20, kTurnedLast = 23;  // monsters that enter facing away
constexpr int32_t kEntranceTime = 8;
constexpr float kAtOnceOffset = 5.0f;    // code 49 copies and kin slide in from here
constexpr int32_t kDrawBound = 100'000;  // random draws; the pool always holds a monster

constexpr int32_t flg2_fresh_cleared = flg2_mon_trait | flg2_float;

// Monster row columns.
constexpr size_t kColImg = 0, kColSize = 1, kColScale = 2, kColHp = 7, kColSp = 8, kColStr = 9, kColDef = 10,
                 kColMnd = 11, kColMdef = 12, kColAgl = 13, kColZoku = 14, kColThink = 19, kColSkill = 20,
                 kColFlags = 21;

// A random call brings these only once the bestiary has them.
constexpr std::array<int16_t, 14> kBestiaryBound{10,  12,  13,  27,  25,  271, 252,
                                                 280, 244, 290, 307, 229, 236, 294};

using Row = std::array<int32_t, kMonsterRowCols>;

bool lives(const GameLib& app, int32_t idx) {
  return btl_chr_idx_ok(idx) && app.btl_chr_hp_write[at(idx)] > 0;
}

int32_t enemies_end(const GameLib& app) {
  return std::min<int32_t>(btl_chr_count(app), btl_ply_count(app) + kBtlEmySlots);
}

// An enemy grid cell that is free or holds a fallen combatant.
bool cell_free(const GameLib& app, int32_t area) {
  if (area < kAreaFirst || area > kAreaLast) return false;
  const int32_t c = app.area_emy_idx_tbl[at(area - kAreaFirst)];
  return c < 0 || !lives(app, c);
}

// The first area a newcomer of size class `size` can stand in, -1 for none.
int32_t free_area_get(const GameLib& app, int32_t from, int32_t size) {
  for (int32_t a = from; a <= kAreaLast; ++a) {
    if ((a - kAreaFirst) % 3 == 2) continue;  // the grid's third lane holds no enemy of its own
    bool taken = false;
    for (int32_t c = btl_ply_count(app); c < enemies_end(app) && !taken; ++c)
      taken = lives(app, c) && app.btl_chr_area[at(c)] == a;
    if (taken || !cell_free(app, a)) continue;
    if (size == kTwoCellsTall && (a > 14 || !cell_free(app, a + 3))) continue;
    return a;
  }
  return -1;
}

// The enemy slot the newcomer takes: the first that is down, else the next
// one unused; -1 when all six are standing.
int32_t free_slot_get(const GameLib& app) {
  const int32_t first = btl_ply_count(app);
  for (int32_t i = first; i < enemies_end(app); ++i)
    if (app.btl_chr_hp[at(i)] < 1) return i;
  const int32_t next = btl_chr_count(app);
  return next < first + kBtlEmySlots && btl_chr_idx_ok(next) ? next : -1;
}

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void call_failed(gameSystem& gs, GameLib& app, int32_t caller, int32_t code) {
  app.btl_moji_flg |= moji::kHeld;
  const std::string_view nobody = gs.japan ? "だが､来てくれなかった･･" : "But no one came...";
  // A code 47 call says more on the second line: both show.
  if (code == skl::kCallAlly)
    btl_msg_log_set(gs, app, nobody, "", 30);
  else
    btl_msg_log_set2(gs, app, nobody, 30);
  if (code == skl::kCallAlly) {
    app.attack_hit_flg = false;
    app.btl_moji_flg &= ~moji::kHeld;
    dam_draw_req(gs, app, caller, 0, dam_kind::kPlain, 10, 0);
    app.btl_pha = bpha::kActEnd;
    btl_msg_log_set2(gs, app, gs.japan ? "だがうまくいかなかった･･" : "But it didn't work...", 30);
  }
  app.moji_time = 30;
}

// Percentages of the newcomer's values.
struct Percents {
  int32_t hp = 100, str = 100, def = 100, mnd = 100, mdef = 100, sp = 100, agl = 100;
};

// What the newcomer is: its monster, the row its values come from, where
// that row lives, its size class.
struct Called {
  int32_t mon = -1;
  Row row{};
  int32_t uni_row = -1;  // its row of monster_dat_tbl_uni; -1 for a copy
  int32_t size = 0;
};

bool called_get(gameSystem& gs, GameLib& app, int32_t caller, int32_t mode, Called& out) {
  const int32_t cs = btl_chr_emy_slot(app, caller);
  if (cs < 0) return false;
  if (mode == kModeKin) {
    const int32_t pair = emy_nakama_yobu_pair(app.btl_emy_no[at(cs)]);
    // The last pair only keeps the summons' row: no monster calls through it.
    if (pair < 0 || pair >= kSummonCallRow) return false;
    out.mon = emy_nakama_yobu_called(pair);
    out.uni_row = pair;
  } else if (mode == kModeRandom) {
    const int32_t up = all_amr_soubi_chk(app, kToppaArmour) != 0 ? 10 : 1;
    app.btl_toppa_klv = static_cast<int16_t>(std::min<int32_t>(app.btl_toppa_klv + up, INT16_MAX));
    int32_t m = -1;
    for (int32_t d = 0; d < kDrawBound && m < 0; ++d) {
      const int32_t v = srnd(app) % kCallRandomPool;
      if (btl_call_pool_ok(app, v)) m = v;
    }
    if (m < 0) return false;
    shoukan_mon_set(gs, app, m);
    out.mon = m;
    out.uni_row = kSummonCallRow;
  } else if (mode == kModeCopy) {
    out.mon = app.btl_emy_no[at(cs)];
    out.row = app.monster_dat_tbl[at(cs)];
    out.size = app.btl_chr_size[at(caller)];
    return true;
  } else {
    return false;
  }
  out.row = app.monster_dat_tbl_uni[at(out.uni_row)];
  out.size = out.row[kColSize];
  return true;
}

}  // namespace

bool btl_call_pool_ok(GameLib& app, int32_t m) {
  if (m < 0 || m >= kMonsterCount || m == 11 || m == 314 || (m >= 150 && m <= 167)) return false;
  const int32_t size = monster_dat_tbl2[at(m)][kMonSizeClass];
  if (size == kEmySizeBlock || size == kEmySizeWhole) return false;
  if (std::find(kBestiaryBound.begin(), kBestiaryBound.end(), m) == kBestiaryBound.end()) return true;
  return byte_bit_get(app, app.scr_flg, save_flag::kBestiary, save_flag::kBestiaryBytes, 2 * m) != 0;
}

bool btl_emy_nakama_yobu(gameSystem& gs, GameLib& app, int32_t caller, const SkillRow& sr) {
  if (!btl_chr_is_emy(app, caller)) return false;
  const int32_t code = sr[skl::kCode1];
  const int32_t mode = sr[skl::kPower];
  const int32_t battle = app.scr_hensu[at(save_var::kFacilityParam)];

  // Room: six places, of which a two-cell-tall enemy takes two.
  int32_t tall = 0;
  for (int32_t c = btl_ply_count(app); c < enemies_end(app); ++c)
    tall += lives(app, c) && app.btl_chr_size[at(c)] == kTwoCellsTall ? 1 : 0;
  btl_msg_log_clear(gs, app);
  if (app.btl_mst_max >= kBtlEmySlots - tall || app.btl_emy_max < 2 ||
      (battle == kKnightBattle && mode != kModeRandom)) {
    call_failed(gs, app, caller, code);
    return false;
  }

  Called who;
  if (!called_get(gs, app, caller, mode, who)) {
    call_failed(gs, app, caller, code);
    return false;
  }
  const int32_t area = free_area_get(app, mode == kModeRandom ? kAreaRandomFirst : kAreaFirst, who.size);
  const int32_t slot = free_slot_get(app);
  const bool emy_counted = app.btl_chr_death > app.btl_ply_death;
  // The registration must find a place among the six enemies.
  if (area < 0 || slot < 0 || app.btl_emy_max - (emy_counted ? 1 : 0) >= kBtlEmySlots) {
    call_failed(gs, app, caller, code);
    return false;
  }
  const int32_t e = slot - app.btl_ply_max;
  const auto s = at(slot);
  const auto ce = at(caller - app.btl_ply_max);
  const Row& row = who.row;

  ++app.btl_mst_max;
  int32_t que_pos = app.btl_chr_max;
  if (emy_counted) {
    --app.btl_chr_death;
    --app.btl_emy_max;
    --app.btl_chr_max;
    que_pos = app.btl_chr_max;
  }

  // Base values and the multipliers of a variant (HP, STR, AGL, DEF).
  int64_t hp = row[kColHp];
  int64_t sp = row[kColSp];
  int32_t bp = 100, sm = 100, gm = 100, km = 100;
  auto& flg2 = app.btl_chr_flg2[s];
  if (mode == kModeCopy) {
    app.btl_chr_scale[s] = app.btl_chr_scale[at(caller)];
    app.btl_chr_scale_kp[s] = app.btl_chr_scale_kp[at(caller)];
    app.btl_chr_col[s] = app.btl_chr_col[at(caller)];
    const int32_t cflg2 = app.btl_chr_flg2[at(caller)];
    flg2 &= ~flg2_variant_marks;
    if ((cflg2 & flg2_big) != 0) {
      flg2 |= flg2_big;
      who.size = std::max(who.size, 1);
      bp = 300, sm = 200, gm = 75, km = 135;
    } else if ((cflg2 & flg2_small) != 0) {
      flg2 |= flg2_small;
      gm = 200, km = 75;
    }
  } else {
    if (who.mon <= kHpX100Last) hp *= 100, sp *= 100;
    const float base = static_cast<float>(row[kColScale]) * 1.5f / 100.0f - (area % 3 == 0 ? 0.15f : 0.0f);
    app.btl_chr_scale[s] = {base, base, 0.3f};
    app.btl_chr_scale_kp[s] = app.btl_chr_scale[s];
    app.btl_chr_col[s] = {1.0f, 1.0f, 1.0f};
    flg2 &= ~flg2_variant_marks;
  }
  if ((row[kColFlags] & mon_flg_hp_x10) != 0) hp *= 10, sp *= 10;
  flg2 &= ~flg2_leader;

  // Scaling by difficulty, and by the calls made so far for a random one.
  const auto d = at(btl_difficulty_get(app));
  Percents p;
  p.hp = bp * btl_diff_hp_per[d] / 100;
  p.str = sm * btl_diff_str_per[d] / 100;
  p.def = km * btl_diff_str_per[d] / 100;
  p.mnd = p.mdef = p.sp = sm * btl_diff_hp_per[d] / 100;
  p.agl = gm * btl_diff_agl_per[d] / 100;
  if (app.scr_flg[at(save_flag::kArenaRunning)] != 0 || battle == kKnightBattle) {
    p.hp = 200;
    p.def = p.mnd = p.mdef = p.sp = p.agl = 100;
  }
  if (mode == kModeRandom) {
    const int32_t up = 10 * app.btl_toppa_klv;
    for (int32_t* v : {&p.hp, &p.str, &p.def, &p.mnd, &p.mdef, &p.sp, &p.agl}) *v += up;
  }
  if (row[kColDef] == kBtlHardTargetDef) p.def = 100;

  // The model that stood in the slot's place goes.
  const int32_t model = btl_chr_model_slot(app, slot);
  const platform::ObjectId old = model_object(gs, model);
  if (old != 0) {
    gs.host.pf.scene.destroy(old);
    gs.cobj_data_obj[at(model)] = 0;
    gs.host.gsys.res_unload_req_flg = 1;
  }

  const auto val = [](int64_t base, int32_t per) { return clamp32(base * per / 100); };
  const int32_t hp_v = static_cast<int32_t>(std::min<int64_t>(hp * p.hp / 100, kBtlHpMax));
  const int32_t sp_v = val(sp, p.sp), str_v = val(row[kColStr], p.str);
  app.ncall_flg = true;
  app.btl_chr_max = static_cast<int16_t>(slot);
  btl_chr_make(gs, app, 1, hp_v, hp_v, sp_v, sp_v, str_v, str_v, val(row[kColDef], p.def), 0,
               val(row[kColMnd], p.mnd), val(row[kColMdef], p.mdef), val(row[kColAgl], p.agl), row[kColImg],
               0, 0, who.size, area, 0, row[kColFlags]);
  area_emy_idx_set(gs, app, area, slot, who.size);
  app.ncall_flg = false;

  // Who it is.
  app.btl_emy_no[at(e)] = static_cast<int16_t>(who.mon);
  if (mode == kModeCopy) {
    app.btl_mon_name[at(e)] = app.btl_mon_name[ce];
  } else {
    app.btl_mon_name[at(e)].clear();
    one_btl_mon_name_get(gs, app.btl_mon_name[at(e)], who.mon);
  }
  mon_zukan_set(app, who.mon, 1);

  // A fresh combatant: facing the party, no turns yet, a whole turn count
  // to wait.
  flg2 &= ~flg2_fresh_cleared;
  app.btl_chr_vector[s] = 0;
  app.btl_chr_turn[s] = 0;
  app.btl_chr_pos[s] = static_cast<int16_t>(area < 12 ? 0 : area < 15 ? 1 : 2);
  app.btl_mst_skl_tbl_no[at(e)] = 0;
  app.steal_end_chk[at(e)].fill(false);
  app.btl_act_que_time_cnt[s] = app.btl_act_stn_time * 20;
  ++app.back_cnt;
  const int32_t qi = que_pos - app.btl_chr_death;
  if (qi >= 0 && at(qi) < app.btl_act_que_tbl.size())
    app.btl_act_que_tbl[at(qi)] = static_cast<int16_t>(slot);

  // Its thinking and skills.
  const int32_t pattern = mode == kModeCopy ? app.btl_mst_thk[ce] : row[kColThink];
  app.btl_mst_thk[at(e)] = static_cast<int16_t>(pattern);
  app.btl_mst_tag_thk[at(e)] = static_cast<int8_t>(btl_mon_tag_thk_draw(app, srnd, pattern));
  app.btl_mon_ev_cnt[at(e)].fill(0);
  app.btl_mon_ev_chk[at(e)].fill(false);
  app.btl_mst_zoku[at(e)] = static_cast<int8_t>(row[kColZoku]);
  app.btl_emy_skill[at(e)].fill(kEnemySkillEmpty);
  monster_skill_tbl_set(app, e, row[kColSkill] - 1, kMonsterSkillSlots);
  if (mode == kModeCopy)
    monster_data_copy(app, e, static_cast<int32_t>(ce), 0);
  else
    monster_data_copy(app, e, who.uni_row, 1);
  jskill_chk(app, slot);

  app.btl_chr_max = static_cast<int16_t>(que_pos + 1);
  app.btlaniTime = 60;
  app.btl_moji_flg |= moji::kCallShown;
  std::string line = emy_name_get(gs, app, slot);
  line += gs.japan ? "が現れた" : " appeared!";
  btl_msg_log_set2(gs, app, line, 60);
  if (code == skl::kCallAlly || (code == skl::kCallAllyAtOnce && mode == kModeRandom)) {
    app.startbtlaniTime = app.btlaniTime = 60;
    app.btl_moji_flg &= ~moji::kCallShown;
    app.other_flg = static_cast<int16_t>(app.other_flg | other::kCallReady);
  }
  app.moji_time = 60;
  const auto& col = app.btl_chr_col[s];
  g3d_col_set_chr(gs, app, slot, col[0], col[1], col[2], 1.0f, 0);
  app.btl_chr_alpha[s] = 100;

  // The entrance: from the caller to its place, or sliding back in.
  const int32_t cell = area - kAreaFirst;
  const Vec3 home{emy_pos_get_sub(gs, app, slot, cell, 0, who.size),
                  emy_pos_get_sub(gs, app, slot, cell, 1, who.size),
                  emy_pos_get_sub(gs, app, slot, cell, 2, who.size)};
  app.btl_chr_def_trans[s] = home;
  M_postTranslate2(gs, model, home.x, home.y, home.z);
  const bool slides = code == skl::kCallAllyAtOnce && (mode == kModeCopy || mode == kModeKin);
  const Vec3 from =
      slides ? Vec3{home.x + kAtOnceOffset, home.y, home.z} : btl_chr_model_pos(gs, app, caller);
  if (!slides && who.mon >= kTurnedFirst && who.mon <= kTurnedLast) {
    M_postRotate2(gs, model, 0, 180, 0);
    app.btl_chr_scale[s][2] = -app.btl_chr_scale[s][2];
    const auto& sc = app.btl_chr_scale[s];
    M_postScale(gs, model, sc[0], sc[1], sc[2]);
  }
  M_postTranslate2(gs, model, from.x, from.y, from.z);
  btl_chr_trans_req_set(app, slot, home, 20.0f, kEntranceTime, 0);
  const int32_t flags = row[kColFlags];
  if ((flags & mon_flg_entrance) != 0 && (mode != kModeCopy || (flags & mon_flg_treasure) != 0)) {
    btl_obj_animation_req(gs, model, emy_anime_name_tbl[1], 0.0f, 0);
    btl_obj_animation_req(gs, model, emy_anime_name_tbl[0], 0.0f, 2);
  }
  return true;
}

}  // namespace game
