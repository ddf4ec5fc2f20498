/*
 * Decides what the combatant at the head of the action queue does, one step per call.
 * btl_decide_step waits out a countdown, then releases a skill already chosen, lets an enemy
 * think, or passes a party member to party_decide. That member either attacks alone or gets the
 * command menu. The menu may take many steps, and until it changes btl_pha the same path runs
 * again, so the setup before it has to bear repeating.
 */
#include "battle/flow/decision.h"

#include <cstddef>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/codes/soft_keys.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "base/shared_data.h"
#include "battle/flow/combatant_pass.h"
#include "battle/flow/command_menu.h"
#include "battle/rules/combatants.h"
#include "battle/rules/confusion.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/effect_choice.h"
#include "battle/rules/enemy_think.h"
#include "battle/rules/equip_effects.h"
#include "battle/rules/hit_rules.h"
#include "battle/rules/targets.h"
#include "battle/scene/attack_setup.h"
#include "battle/scene/motion_queues.h"
#include "state/equipment.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace game {

namespace {

constexpr int32_t kBerserkWeapon = 171;
constexpr int32_t kBerserkJewel = 338;
constexpr int32_t kLunaticJewel = 367;

// Unlike the command menu's lookup, this accepts combatants of both sides.
int32_t actor_idx(const GameLib& app) {
  const int32_t a = app.btl_act_que_tbl[0];
  return btl_chr_in_battle(app, a) ? a : -1;
}

// The member acts on its own: auto battle, a berserk state, weapon 171,
// jewel 338 or 367.
bool acts_alone(const GameLib& app, int32_t a) {
  return app.btl_auto_flg || (app.btl_chr_flg2[at(a)] & flg2_acts_alone) != 0 ||
         chr_wep_chk(app, a, kBerserkWeapon) || ace_soubi_chk(app, a, kBerserkJewel) != 0 ||
         ace_soubi_chk(app, a, kLunaticJewel) != 0;
}

void party_decide(gameSystem& gs, GameLib& app, int32_t a) {
  if (living_chr_get(app, 1) <= 0) {
    // No enemy stands (a group registered with no HP): nobody to strike,
    // and the aftermath finds the battle won.
    app.btl_pha = bpha::kAftermath;
    return;
  }
  const bool alone = acts_alone(app, a);
  // The Auto key is offered only to a member who is waiting for the player.
  if (!alone) app.sftKeyChg2 = soft::kAuto;
  app.btl_menu_flg = true;
  // Masked before the menu runs, because accepting a command can raise guard or chosen flags that
  // a later mask could drop.
  app.btl_chr_flg[at(a)] &= flg_kept_at_turn;
  if (alone) {
    btl_auto_attack_set(gs, app);
  } else {
    btl_command_ctrl(gs, app);
  }
}

}  // namespace

void btl_auto_attack_set(gameSystem& gs, GameLib& app) {
  const int32_t a = actor_idx(app);
  if (a < 0) return;
  btl_chr_icade_reset(gs, app);
  btl_attack_dat_set(gs, app);
  btl_target_reset(gs, app);
  fast_tag_set(gs, app, 1);
  // Enemies are numbered after the party slots: with btl_ply_max 5, selUse 1 means combatant 6.
  // nor_atk_tag_set then has the last word on the target.
  app.Attack_Target = target_reset(gs, app, app.selUse + app.btl_ply_max, 0);
  app.Attack_Target = nor_atk_tag_set(gs, app, a, app.Attack_Target);
}

void btl_decide_step(gameSystem& gs, GameLib& app) {
  app.btl_com_dat = btl_act::kDeciding;
  // A wait of 3 uses up three calls, and the fourth decides.
  if (app.command_ini_wait_time >= 1) {
    --app.command_ini_wait_time;
    return;
  }
  const int32_t a = actor_idx(app);
  if (a < 0) {
    // Nobody heads the queue: the turn is over before it began.
    app.btl_pha = bpha::kActEnd;
    return;
  }
  if (a >= app.btl_ply_max) app.btlemyTime = static_cast<int8_t>(app.btl_auto_flg ? 2 : 4);
  app.keep_Target = -1;
  if (gs.shared_data) gs.shared_data->back_shake = 0;
  // Tested before the side, so a member with a skill already chosen does not get the menu again.
  if ((app.btl_chr_flg[at(a)] & flg_chosen) != 0) {
    btl_skill_release(gs, app);
  } else if (a < app.btl_ply_max) {
    party_decide(gs, app, a);
  } else {
    btl_emy_think(gs, app);
  }
}

}  // namespace game
