/*
 * Decides the turn of the enemy at the head of the action queue, always as a normal attack. It
 * picks a target, requests the enemy's movement, fills the target list and rolls the hit, leaving
 * the results in GameLib for the action phase. Without a valid actor or a party it goes straight
 * to the action end.
 */
#include "battle/decision.h"

#include <cstddef>

#include "battle/attack_setup.h"
#include "battle/combatants.h"
#include "battle/confusion.h"
#include "battle/damage_chain.h"
#include "battle/effect_choice.h"
#include "battle/hit_rules.h"
#include "battle/motion_queues.h"
#include "battle/targets.h"
#include "data/game_lib.h"
#include "host/random_math.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kComAttack = 1;
constexpr int32_t kPhaAction = 4;
constexpr int32_t kPhaActEnd = 32;
constexpr int32_t kEffectEmyAttack = 20;
constexpr int32_t flg_kept_at_turn = 0x7BA6000;
constexpr int32_t kFirstSpinImage = 23;  // enemies that spin in place instead of lunging
constexpr int32_t kLastSpinImage = 35;
constexpr int32_t kSpinEffect = 309;

size_t at(int32_t i) {
  return static_cast<size_t>(i);
}

int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

}  // namespace

// Stands in until the enemies think: a normal attack on a party member
// drawn at random among those standing.
void btl_emy_think(gameSystem& gs, GameLib& app) {
  const int32_t e = actor_idx(app);
  if (e < 0 || app.btl_ply_max <= 0) {
    app.btl_pha = kPhaActEnd;
    return;
  }
  app.btl_pha = kPhaAction;
  app.btlaniTime = 0;
  // Guard and the counterattack flags end here, while reflection, the magic shield, self-revival
  // and the death countdown survive the mask.
  app.btl_chr_flg[at(e)] &= flg_kept_at_turn;
  app.sftKeyChg = 0;
  if (app.c_menu_return[1] == 6) app.sftKeyChg2 = 0;
  // The check on btl_ply_max above keeps this modulo from dividing by zero; with 3 members the
  // draw is 0 to 2.
  int32_t target = target_reset(gs, app, static_cast<int32_t>(srnd(app) % static_cast<uint32_t>(app.btl_ply_max)), 1);
  app.btl_effect = kEffectEmyAttack;
  app.skillIdxSta = 0;
  app.btl_chr_flg[at(e)] &= ~flg_chosen;
  // Confusion may replace the target, so this must come before the target list is filled.
  if ((app.btl_chr_stat[at(e)] & stat_confusion) != 0) target = konran_skl_tag_chk(gs, app, e, target, 0);
  app.btl_com_dat = kComAttack;
  const int32_t img = app.btl_chr_img_no[at(e)];
  // Combatant 5 behind a party of 4 is enemy slot 1; a slot out of range gives monster -1.
  const int32_t slot = e - app.btl_ply_max;
  const int32_t mon = slot >= 0 && slot < kBtlEmySlots ? app.btl_emy_no[at(slot)] : -1;
  if (img >= kFirstSpinImage && img <= kLastSpinImage && mon != 3 && mon != 4) {
    btl_effect_set(gs, app, e, e, kSpinEffect, 5, 0);
  } else {
    // The lunge: a step forward, held, and back home.
    Vec3 home = app.btl_chr_def_trans[at(e)];
    Vec3 lunge = home;
    lunge.x -= 0.3f;
    btl_chr_trans_req_set(app, e, lunge, 0.0f, 2, 0);
    btl_chr_trans_req_set(app, e, lunge, 0.0f, 3, 2);
    btl_chr_trans_req_set(app, e, home, 0.0f, 5, 3);
  }
  btl_target_reset(gs, app);
  target = btl_target_set(gs, app, target);
  app.Attack_Target = static_cast<int16_t>(target);
  // The phase is already set, so leaving here only skips the hit roll.
  if (!btl_chr_idx_ok(target)) return;
  atk_hit_chk(gs, app, e, target, 0);
  // attack_hit_flg is one shared flag, so its result is kept per target.
  app.nor_atk_hit_flg[at(target)] = app.attack_hit_flg;
  if (app.attack_hit_flg && !app.btl_auto_flg && app.sys_save[sys_byte::kBattleEffects] == 1)
    app.battle_efe_idx = static_cast<int16_t>(btl_nor_atk_efe_set(gs, app, e, target + 1));
}

}  // namespace game
