// The ailment, debuff and disruption codes of the damage kinds and kind 5:
// the status-code loop over columns 8 and 9, the code step of the
// random-hit group, the codes that follow the damage, kind 5's last code,
// and the prayer with its twenty outcomes.
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/codes/battle_codes.h"
#include "base/codes/battle_phase.h"
#include "base/codes/combatant_flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/index.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/rules/damage_chain.h"
#include "battle/rules/damage_text.h"
#include "battle/rules/knock_out.h"
#include "battle/rules/message_log.h"
#include "battle/rules/param_changes.h"
#include "battle/rules/scene_requests.h"
#include "battle/rules/skill_steps.h"
#include "battle/rules/status_counters.h"
#include "battle/rules/status_rules.h"
#include "battle/rules/targets.h"
#include "state/equipment.h"

namespace game {

namespace {

constexpr int32_t kMarkTime = 14;
constexpr int32_t kMarkTimeShort = 10;
constexpr int32_t kMsgTime = 30;
constexpr int32_t kForced = 200;
constexpr int32_t kAfterMarkWait = 8;  // a mark moves the running wait to 8
constexpr int32_t kDownStep = 8;       // between two downs; 16 with a second effect
constexpr int32_t kSecondEffect = 6;   // the certain follow-up of codes 64 and 231
constexpr int32_t kGroupWait = 15;     // the group step's wait after a first effect (8 for kind 5)
constexpr int32_t kFloatMarkWait = 7;
constexpr int32_t kSlotShrunk = 28;

struct Text {
  std::string_view ja, en;
};

constexpr Text kSwoon{"気絶効果が発動した", "Swoon!"};
constexpr Text kShrunk{"体が小さくなってしまった･･･", "Shrunk down!"};
constexpr Text kDelayedUs{"行動順番が遅れてしまった･･･", "Battle order delayed･･･"};
constexpr Text kDelayedThem{"行動順番を遅らせた", "Delayed battle order!"};
constexpr Text kUpsOff{"ステータスアップ効果が解除された", "Status up effects nullified!"};
constexpr Text kCountdown{"戦闘不能カウントダウンが付与された･･", "Count down started..."};
constexpr Text kNothing{"なにもおこらなかった･･", "Nothing happened..."};
constexpr Text kExpUp{"獲得経験値が増加する！", "Experience up!"};
constexpr Text kGoldUp{"獲得GOLDが増加する！", "Gold up!"};
constexpr Text kHpHalved{"HPが半分になった･･", "HP halved..."};
constexpr Text kHpOne{"HPが1になった･･", "HP reduced to 1..."};
constexpr std::string_view kGlare1 = "圧倒的な殺意を込めた眼光に";
constexpr std::string_view kGlare2 = "敵は全力で逃げ出した";
constexpr std::string_view e_kGlare = "Fled after receiving a penetrating glare...";

int32_t col(const SkillHit& h, size_t c) {
  return (*h.row)[c];
}

bool is_party(const GameLib& app, int32_t idx) {
  return idx < app.btl_ply_max;
}

// The battle can be fled, or the target is one of the party.
bool allowed(const GameLib& app, int32_t idx) {
  // False just for an enemy in a battle that cannot be fled. Callers then show the no-effect mark,
  // give magic damage instead, or weaken the effect.
  return app.btl_esc_flg || is_party(app, idx);
}

void say(gameSystem& gs, GameLib& app, Text t, int32_t time = kMsgTime) {
  btl_msg_log_set(gs, app, gs.japan ? t.ja : t.en, "", time);
}

void say2(gameSystem& gs, GameLib& app, Text t) {
  btl_msg_log_set2(gs, app, gs.japan ? t.ja : t.en, kMsgTime);
}

// The mark is an ordinary plain number request with the value 0, so it queues through the same
// path as damage.
void mark(gameSystem& gs, GameLib& app, int32_t idx, int32_t wait) {
  dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, kMarkTime, wait);
}

// Status `n` with `chance`; whether it took.
bool inflict(gameSystem& gs, GameLib& app, int32_t idx, int32_t n, int32_t chance, int32_t wait,
             int32_t miss = 0) {
  // The outcome comes back through attack_hit_flg, which the status-code loop also reads
  // afterwards; that is why many callers drop the return value.
  kyoutuu_stat_set(gs, app, idx, n, 0, chance, wait, miss);
  return app.attack_hit_flg;
}

// A down of kind `n` (4-7) by `amount` percent, with its own mark.
void lower(gameSystem& gs, GameLib& app, int32_t idx, int32_t n, int32_t amount, int32_t wait) {
  // Takes `amount` as a positive percent and flips the sign here. The final 1 asks for the
  // no-effect mark on a miss, so codes that use this return Mark::no and the loop adds no second
  // one.
  kyoutuu_stat_set(gs, app, idx, n, -amount, 0, wait, 1);
}

// The magic damage that a boss takes in place of an instant knock-out or a
// countdown.
void magic_instead(gameSystem& gs, GameLib& app, const SkillHit& h) {
  // The last argument picks the magic formula, as skl_damage_step does for magic skills; 0 would
  // be the physical one.
  const int32_t d = btl_damage_get(gs, app, *h.row, h.user, h.idx, 1);
  const int32_t r = dam_draw_req_sub(gs, app, h.idx, d, h.w0, 0);
  if (r != 0) skl_combo_num_add(gs, app, h.user);
  app.btl_damage_point = 0;
}

// An HP loss of `d` shown as nothing but the HP bar moving.
void silent_loss(gameSystem& gs, GameLib& app, int32_t idx, int32_t d, int32_t wait) {
  // dam_draw_req_sub takes a loss as a positive number and answers it as zero or negative.
  // Subtracting the answer therefore adds to the queued damage: a loss of 300 answered as -300
  // raises dam_keep_tbl by 300.
  const int32_t r = dam_draw_req_sub(gs, app, idx, d, wait, dam_kind::kSilent);
  app.btl_damage_point = r;
  app.dam_keep_tbl[at(idx)] -= r;
}

// Prayer outcome 14: the glare that puts every enemy to flight.
void glare(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!app.btl_esc_flg) {
    say(gs, app, kNothing);
    return;
  }
  // Replaces the kActEnd that the loop set before calling this code. The caller's h.done then ends
  // the loop before column 9 could set kActEnd again.
  app.btl_pha = bpha::kAction;
  btl_msg_log_set(gs, app, gs.japan ? kGlare1 : e_kGlare, gs.japan ? kGlare2 : "", kMsgTime);
  if (app.btl_chr_vector[at(idx)] == 0) btl_chr_turn_away(gs, app, idx);
  // Read after the turn, so the flight starts from where the model stands now: 5 units further
  // along x, with the last 0 moving the model and not its shadow.
  const Vec3 p = btl_chr_model_pos(gs, app, idx);
  btl_chr_trans_req_set_sub(app, idx, Vec3{p.x + 5.0f, p.y, p.z}, 20, 10, 0, 0);
  app.btl_all_esc_flg = true;
  // Besides starting the flight, this value is what prayer() tests when the same outcome later
  // reaches a party member.
  app.btl_effect = btl_anim::kFlee;
}

// The prayer (code 167): the outcome the battle flow drew for the action.
void prayer(gameSystem& gs, GameLib& app, SkillHit& h) {
  const int32_t idx = h.idx;
  const auto i = at(idx);
  // Drawn once for the action and not here, so each target of the prayer sees the same number and
  // the side test below decides whom it touches.
  const int32_t n = app.rand_inori_no;
  app.attack_hit_flg = true;
  const bool party = is_party(app, idx);
  // A flight begun on an enemy earlier in this frame keeps the phase for it.
  if (n == 14 && party && app.btl_effect == btl_anim::kFlee) {
    app.btl_pha = bpha::kAction;
    h.done = true;
    return;
  }
  // Outcomes 0-8 work on the party, 9-14 on enemies and 15-19 on both sides. Outcome 12 on a party
  // member stops here, while 17, the same countdown, goes on for either side.
  if ((n <= 8 && !party) || (n >= 9 && n <= 14 && party)) return;
  const int32_t w = h.w1 + h.w0;
  switch (n) {
    case 0:
    case 9:
    case 15:
      // A positive amount restores in dam_draw_req, while in dam_draw_req_sub (outcomes 6 and 13)
      // a positive amount is a loss. Mixing up the two calls turns a heal into damage.
      dam_draw_req(gs, app, idx, 9999, dam_kind::kPlain, kMarkTime, w);
      break;
    case 1:
      dam_draw_req(gs, app, idx, 999, dam_kind::kMp, kMarkTime, w);
      break;
    case 2:
    case 16:
      dam_draw_req(gs, app, idx, 9999, dam_kind::kPlain, kMarkTime, w);
      // Starts 14 after the HP number, the same length as kMarkTime, so the two words follow one
      // another.
      dam_draw_req(gs, app, idx, 999, dam_kind::kMp, kMarkTime, w + 14);
      break;
    case 3:
    case 10:
      para_all_up_set(gs, app, idx, 50, w);
      break;
    case 4:
    case 12:
    case 17:
      // Outcome 4 reaches party members alone, and allowed() holds for them, so the refusals below
      // belong to 12 (a message) and 17 (a mark).
      if (allowed(app, idx)) {
        // Gives a countdown of 3 to 5: a draw of 7 becomes 7 % 3 + 3 = 4.
        dcount_dat_set(app, idx, srnd(app) % 3 + 3);
        say(gs, app, kCountdown);
      } else if (n == 12) {
        say(gs, app, kNothing);
      } else {
        mark(gs, app, idx, w);
      }
      break;
    case 5:
    case 11:
      all_stat_set(app, idx, 2, 100);
      break;
    case 6:
    case 13: {
      const int32_t r = dam_draw_req_sub(gs, app, idx, 9000, w, 0);
      app.btl_damage_point = r;
      if (r != 0) skl_combo_num_add(gs, app, h.user);
      app.dam_keep_tbl[i] -= r;
      break;
    }
    case 7:
    case 8:
      say(gs, app, n == 7 ? kExpUp : kGoldUp);
      if (n == 7)
        app.get_exp_late = 4;
      else
        app.get_gold_late = 4;
      btl_target_reset(gs, app);  // the other targets of the action get nothing
      break;
    case 14:
      glare(gs, app, idx);
      h.done = true;
      break;
    case 18:
    case 19: {
      if (!allowed(app, idx)) {
        mark(gs, app, idx, w);
        break;
      }
      // Both outcomes work from the HP as shown. Halving rounds the loss down, so 7 loses 3 and
      // keeps 4. Outcome 19 takes all but 1, but nothing when queued damage already reaches that
      // far: with 500 HP and 499 queued the loss is 0. The message appears even for a loss of 0.
      const int32_t shown = app.btl_chr_hp_write[i];
      int32_t d = 0;
      if (n == 18)
        d = shown < 2 ? 0 : shown / 2;
      else
        d = shown < 2 || app.dam_keep_tbl[i] >= app.btl_chr_hp[i] - 1 ? 0 : shown - 1;
      silent_loss(gs, app, idx, d, n == 18 ? 1 : 0);
      say(gs, app, n == 18 ? kHpHalved : kHpOne);
      break;
    }
    default:  // a number the flow never draws
      break;
  }
}

// Whether a code that did not take shows the loop's mark.
enum class Mark { yes, no };

// One code of the status-code loop in column `c`.
Mark loop_code(gameSystem& gs, GameLib& app, SkillHit& h, size_t c) {
  // Applies one column's code and leaves its result in attack_hit_flg. Mark::yes lets the loop
  // show the no-effect mark when that flag is still false; Mark::no is for codes that show their
  // own mark, report by message or have nothing to show. Setting h.done ends the loop at once,
  // with neither a mark nor the second column.
  const int32_t idx = h.idx;
  const auto i = at(idx);
  const int32_t code = col(h, c);
  const int32_t r11 = col(h, skl::kParam1), r12 = col(h, skl::kParam2), r13 = col(h, skl::kParam3);
  // A reference, so each shift of the wait carries over to column 9 and to the later steps that
  // read h.v.
  int32_t& v = h.v;
  switch (code) {
    case skl::kPoison:
    case skl::kParalysis:
    case skl::kFever:
      // The skill code itself is passed as the status number, so for these three codes the two
      // numberings must stay equal.
      inflict(gs, app, idx, code, r11, v);
      return Mark::yes;
    case skl::kSleep:
      inflict(gs, app, idx, kStatNoSleep, r11, v);
      // Tried this action: the end of the action does not wake it.
      app.btl_chr_flg[i] |= flg_stat_new;
      return Mark::yes;
    case skl::kConfusion:
      inflict(gs, app, idx, kStatNoConfusion, r13 == skl::kStrong ? r12 : r11, v);
      return Mark::yes;
    case skl::kFatigue:
      inflict(gs, app, idx, kStatNoFatigue, r11, v);
      if (r13 == skl::kStrong) inflict(gs, app, idx, kStatNoIdle, r11, v);
      return Mark::yes;
    case skl::kParalysisFever:
      // The second status is tried just when the first took, and its word comes 6 later so that
      // the two do not overlap.
      if (inflict(gs, app, idx, kStatNoParalysis, r11, v))
        inflict(gs, app, idx, kStatNoFever, kForced, v + kSecondEffect);
      return Mark::yes;
    case skl::kFatiguePoison:
      if (inflict(gs, app, idx, kStatNoFatigue, r11, v))
        inflict(gs, app, idx, kStatNoPoison, kForced, v + kSecondEffect);
      return Mark::yes;
    case skl::kRandomAilment: {
      const int32_t r = srnd(app);
      int32_t n = 0;
      // This draw picks the kind; r11 is still the chance that it takes. The strong form splits
      // 100 four ways, the other splits 90 three ways: a p of 55 means poison in the strong form
      // and sleep in the other.
      if (r13 == skl::kStrong) {
        const int32_t p = r % 100;
        n = p < 25 ? kStatNoParalysis : p < 50 ? kStatNoSleep : p < 75 ? kStatNoPoison : kStatNoConfusion;
      } else {
        const int32_t p = r % 90;
        n = p < 30 ? kStatNoParalysis : p < 60 ? kStatNoSleep : kStatNoPoison;
      }
      inflict(gs, app, idx, n, r11, v);
      return Mark::yes;
    }
    case skl::kManyAilments:
      if (r13 == skl::kStrong) {
        // Each result is gathered in `any`, so one success out of three counts as a hit. The |=
        // still makes every try; a short-circuiting || would skip those after the first success.
        bool any = inflict(gs, app, idx, kStatNoParalysis, r11, v);
        any |= inflict(gs, app, idx, kStatNoSleep, r11, v);
        any |= inflict(gs, app, idx, kStatNoConfusion, r11, v);
        app.attack_hit_flg = any;
      } else {
        // In this form the third parameter is the percent of the all-down, so that percent must
        // differ from kStrong. The closing 1 lets enemies of a battle that cannot be fled fall to
        // -50 as well.
        all_stat_set(app, idx, r11, r12);
        para_all_down_set(gs, app, idx, r13, 100, h.w0, 1);
      }
      return Mark::yes;
    case skl::kAglDown:
      // The down is queued at v and v then moves on for the next word. With v at 4, the strong
      // form lowers speed at 4, tries confusion at 12 and leaves v at 20; the plain form leaves
      // 12. The attack, defence and mind downs below step the same way.
      lower(gs, app, idx, para_agl_down, r11, v);
      if (r13 == skl::kStrong) {
        inflict(gs, app, idx, kStatNoConfusion, r12, v + kDownStep);
        v += 2 * kDownStep;
      } else {
        v += kDownStep;
      }
      app.attack_hit_flg = true;
      return Mark::no;
    case skl::kStrDown:
      lower(gs, app, idx, para_str_down, r11, v);
      if (r13 == skl::kOther) {
        lower(gs, app, idx, para_mnd_down, r11, v + kDownStep);
        v += 2 * kDownStep;
      } else {
        v += kDownStep;
      }
      app.attack_hit_flg = true;
      return Mark::no;
    case skl::kDefDown: {
      int32_t a = r11;
      // Draws 0 to 32 pass, so the strong form uses the second percent in 33 cases of 100.
      if (r13 == skl::kStrong && srnd(app) % 100 <= 32) a = r12;
      lower(gs, app, idx, para_def_down, a, v);
      if (r13 == skl::kOther) {
        inflict(gs, app, idx, kStatNoConfusion, r12, v + kDownStep);
        v += 2 * kDownStep;
      } else {
        v += kDownStep;
      }
      app.attack_hit_flg = true;
      return Mark::no;
    }
    case skl::kMndDown:
      lower(gs, app, idx, para_mnd_down, r13 == skl::kStrong ? r12 : r11, v);
      v += kDownStep;
      app.attack_hit_flg = true;
      return Mark::no;
    case skl::kSwoon:
      if (!allowed(app, idx)) {
        magic_instead(gs, app, h);
      } else if (srnd(app) % 100 < r11) {
        app.attack_hit_flg = true;
        app.btlaniTime = 0;
        // The phase is set after the knock-out, and the log is cleared before the new line goes
        // in; the other way round the message would be wiped.
        btl_death_set(gs, app, idx, 0);
        app.btl_pha = bpha::kActEnd;
        btl_msg_log_clear(gs, app);
        say(gs, app, kSwoon);
        h.done = true;
      }
      return Mark::yes;
    case skl::kCountdown:
      app.attack_hit_flg = true;
      if (!allowed(app, idx)) {
        magic_instead(gs, app, h);
        // Set once more because the damage calculation may clear the flag, a case skl_damage_step
        // tests for; without this the mark could appear beside the magic damage.
        app.attack_hit_flg = true;
      } else if (app.btl_chr_flg[i] & flg_death_count) {
        // The false flag also makes the loop show the no-effect mark.
        app.attack_hit_flg = false;  // the first countdown runs on
      } else {
        dcount_dat_set(app, idx, r11 + (r13 == skl::kStrong ? srnd(app) % 3 : 0));
      }
      return Mark::yes;
    case skl::kShrink:
      if (allowed(app, idx) && srnd(app) % 100 < r11) {
        // The size request works from the present scale, so a second one at 70 percent would leave
        // 49 percent. The test must therefore come before the flag is raised below.
        if ((app.btl_chr_flg2[i] & flg2_shrunk) == 0) {
          btl_chr_scale_req_set(app, idx, 70, 70, 0);
          say(gs, app, kShrunk);
          stat_counter_set_sub(app, idx, kSlotShrunk, 3, 8, 0);
        }
        btl_chr_flg_set2(app, idx, flg2_shrunk);
      }
      return Mark::yes;
    case skl::kDelay: {
      app.attack_hit_flg = true;
      // Counts in units of 5 standard times: 2 units are added, or 1 for an enemy of a battle that
      // cannot be fled, up to 4 units. With a standard time of 100, a count of 1700 becomes
      // min(2700, 2000) = 2000. A count already at or above the cap is left alone, yet the message
      // still appears.
      const int32_t u = 5 * app.btl_act_stn_time;
      int32_t& cnt = app.btl_act_que_time_cnt[i];
      if (cnt < 4 * u) cnt = std::min(cnt + (allowed(app, idx) ? 2 * u : u), 4 * u);
      say(gs, app, is_party(app, idx) ? kDelayedUs : kDelayedThem);
      return Mark::no;
    }
    case skl::kUpsOffAllDown:
      // Raises go first so that the downs start from zero: +30 followed by a down of 20 ends at
      // -20, not +10. The closing 0 keeps the -25 limit for enemies of a battle that cannot be
      // fled.
      skl_ups_remove(gs, app, idx);
      para_all_down_set(gs, app, idx, r12, 100, h.w0, 0);
      app.attack_hit_flg = true;
      return Mark::no;
    case skl::kUpsOff:
      // Applies to skills without power, and to targets that still have HP.
      if (col(h, skl::kPower) == 0 && app.btl_chr_hp[i] > 0) {
        skl_ups_remove(gs, app, idx);
        say2(gs, app, kUpsOff);
        app.attack_hit_flg = true;
      }
      return Mark::no;
    case skl::kKnockAway:
      if (app.jyogai_flg && allowed(app, idx)) {
        jyogai_set(gs, app, idx);
        h.done = true;
      }
      // When nobody is knocked away, the mark is for enemies, and then just if the first parameter
      // holds kNoCode.
      return !is_party(app, idx) && r11 == skl::kNoCode ? Mark::yes : Mark::no;
    case skl::kTurnAround:
      // In column 9 of a damage skill the turn is the after-damage code's,
      // with its own chance.
      if (c == skl::kCode2 && col(h, skl::kKind) <= 4) return Mark::no;
      if (allowed(app, idx)) {
        btl_chr_turn_around(gs, app, idx);
        app.attack_hit_flg = true;
      }
      return Mark::yes;
    case skl::kPrayer:
      prayer(gs, app, h);
      return Mark::no;
    case skl::kSwapHpMp:
    case skl::kHalveHpMp:
    case skl::kHpOrMpOne:
    case skl::kHpOneOrFull:
      // These four can be refused by allowed(); skl_hp_mp_code then leaves attack_hit_flg false
      // and the loop shows the mark. The three codes below have no such refusal and set the flag
      // themselves.
      skl_hp_mp_code(gs, app, h, code);
      return Mark::yes;
    case skl::kMpZero:
    case skl::kHpShare:
    case skl::kHealToOne:
      skl_hp_mp_code(gs, app, h, code);
      return Mark::no;
    default:  // none, or a code that other steps apply
      return Mark::no;
  }
}

// Float set by a damage skill, or taken away again.
void float_code(gameSystem& gs, GameLib& app, const SkillHit& h) {
  const int32_t idx = h.idx;
  const auto i = at(idx);
  const int32_t r13 = col(h, skl::kParam3);
  const bool floating = (app.btl_chr_flg2[i] & flg2_float) != 0;
  // Float is given to a target without it unless the form is strong, and in two cases whatever its
  // state: the kOther form, or float in column 9 with second parameter 1. The rest, such as a
  // plain form on a floating target, try to take it away if fly_down_chk agrees.
  if ((!floating && r13 != skl::kStrong) || r13 == skl::kOther ||
      (col(h, skl::kCode2) == skl::kFloat && col(h, skl::kParam2) == 1)) {
    app.btl_chr_flg2[i] |= flg2_float;
    // A last argument of 0 raises the status bit and 1 clears it; both branches keep it in step
    // with flg2_float.
    btl_stat_flg_set(app, idx, stat_float, 0);
    stat_counter_set_sub(app, idx, kStatSlotFloat, 5, 5, 0);
  } else if (fly_down_chk(app, idx)) {
    app.btl_chr_flg2[i] &= ~flg2_float;
    btl_stat_flg_set(app, idx, stat_float, 1);
  } else {
    mark(gs, app, idx, h.w0 + kFloatMarkWait);
  }
}

}  // namespace

// Runs column 8 and then column 9 on one target. Phase and hit flag are reset for each column, so
// a success in the first cannot hide a miss in the second, while the wait h.v runs on through
// both.
void skl_status_code_loop(gameSystem& gs, GameLib& app, SkillHit& h) {
  if (!btl_chr_idx_ok(h.idx)) return;
  h.v = h.w1;
  for (const size_t c : {skl::kCode1, skl::kCode2}) {
    app.btl_pha = bpha::kActEnd;
    app.attack_hit_flg = false;
    const int32_t code = col(h, c);
    const Mark m = loop_code(gs, app, h, c);
    if (h.done) return;
    if (code != skl::kNoCode && code != skl::kSteal && m == Mark::yes && !app.attack_hit_flg) {
      // With w1 4 and w0 10 the mark of column 8 is queued at 14, and column 9 then starts from a
      // wait of 8.
      mark(gs, app, h.idx, h.v + h.w0);
      h.v = kAfterMarkWait;
    }
    // Rage in column 8 is applied here and ends the loop, so column 9 is not read. Rage in column
    // 9 falls through loop_code without effect and is left to skl_after_damage_codes.
    if (c == skl::kCode1 && code == skl::kRage) {
      kyoutuu_stat_set(gs, app, h.idx, kStatNoRage, 0, col(h, skl::kParam1), h.v, 1);
      app.attack_hit_flg = true;
      return;
    }
  }
}

void skl_random_group_codes(gameSystem& gs, GameLib& app, SkillHit& h) {
  const int32_t idx = h.idx;
  if (!btl_chr_idx_ok(idx)) return;
  app.btl_pha = bpha::kActEnd;
  const int32_t r12 = col(h, skl::kParam2);
  const int32_t after_first = col(h, skl::kKind) == skl::kKindEffects ? kAfterMarkWait : kGroupWait;
  int32_t& v = h.v;
  v = h.w1;
  switch (col(h, skl::kCode1)) {
    case skl::kParalysis:
    case skl::kFever:
      // The chance is the second parameter here, not the first as in the loop, and the closing 1
      // lets the status call show its own miss.
      inflict(gs, app, idx, col(h, skl::kCode1), r12, v, 1);
      app.attack_hit_flg = true;
      v = after_first;
      break;
    case skl::kSwoon:
      if (!allowed(app, idx)) {
        magic_instead(gs, app, h);
      } else if (srnd(app) % 100 < col(h, skl::kParam1)) {
        app.btlaniTime = 0;
        app.attack_hit_flg = true;
        btl_death_set(gs, app, idx, 0);
        // Goes to the aftermath phase, where the loop's swoon ends the action with kActEnd; no
        // message is logged here after the clearing.
        app.btl_pha = bpha::kAftermath;
        btl_msg_log_clear(gs, app);
      } else {
        mark(gs, app, idx, h.w0 + kFloatMarkWait);
      }
      break;
    case skl::kTurnAround:
      if (allowed(app, idx)) {
        btl_chr_turn_around(gs, app, idx);
        app.attack_hit_flg = true;
      } else {
        dam_draw_req(gs, app, idx, 0, dam_kind::kPlain, kMarkTimeShort, v + h.w0);
        v = after_first;
      }
      break;
    default:
      break;
  }
  // Fatigue and the defence down may stand in either column and can follow a first effect. For
  // kind 5 with paralysis in column 8 and the defence down in column 9, the down comes at 8 and v
  // ends at 16; for other kinds it is 15 and 23.
  const auto either = [&h](int32_t code) {
    return col(h, skl::kCode1) == code || col(h, skl::kCode2) == code;
  };
  if (either(skl::kFatigue)) {
    inflict(gs, app, idx, kStatNoFatigue, r12, v, 1);
    app.attack_hit_flg = true;
    v += kDownStep;
  }
  if (either(skl::kDefDown)) {
    lower(gs, app, idx, para_def_down, r12, v);
    app.attack_hit_flg = true;
    v += kDownStep;
  }
}

void skl_after_damage_codes(gameSystem& gs, GameLib& app, SkillHit& h) {
  const int32_t idx = h.idx;
  // A hard target gets none of these codes, not even a mark.
  if (!btl_chr_idx_ok(idx) || app.btl_chr_def[at(idx)] == kBtlHardTargetDef) return;
  const int32_t c1 = col(h, skl::kCode1), c2 = col(h, skl::kCode2);
  if (c2 == skl::kTurnAround) {
    // A refused target gets a chance of 0, which no draw from 0 to 99 can pass, so it ends at the
    // mark like an ordinary miss.
    const int32_t p = allowed(app, idx) ? col(h, skl::kParam1) : 0;
    if (srnd(app) % 100 < p) {
      btl_chr_turn_around(gs, app, idx);
      app.attack_hit_flg = true;
    } else {
      mark(gs, app, idx, h.w0 + kFloatMarkWait);
    }
  } else if (c2 == skl::kIdle) {
    inflict(gs, app, idx, kStatNoIdle, col(h, skl::kParam2), h.v, 1);
  } else if (c2 == skl::kRage) {
    inflict(gs, app, idx, kStatNoRage, col(h, skl::kParam2), h.v, 1);
  } else if (c1 == skl::kFloat || c2 == skl::kFloat) {
    // Reached when column 9 holds none of the three codes above; float in column 8 gives way to
    // them.
    float_code(gs, app, h);
  }
}

void skl_kind5_tail(gameSystem& gs, GameLib& app, SkillHit& h) {
  if (!btl_chr_idx_ok(h.idx)) return;
  if (col(h, skl::kCode2) == skl::kIdle) inflict(gs, app, h.idx, kStatNoIdle, col(h, skl::kParam2), h.v, 1);
}

void skl_ups_remove(gameSystem&, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  const auto i = at(idx);
  struct Up {
    int32_t bit;
    int16_t* value;
    int32_t slot;
  };
  // Each row ties a raised bit to its value and its duration slot. The three must match, or ending
  // one raise would clear the duration of another.
  const Up ups[] = {{0x2, &app.btl_chr_add_str[i], 9},
                    {0x1, &app.btl_chr_add_agl[i], 11},
                    {0x4, &app.btl_chr_add_def[i], 10},
                    {0x8, &app.btl_chr_add_mnd[i], 12}};
  for (const Up& u : ups) {
    // A value that is merely lowered has no raised bit, so downs survive this.
    if ((app.btl_chr_stat[i] & u.bit) == 0) continue;
    *u.value = 0;
    btl_stat_flg_set(app, idx, u.bit, 1);
    stat_counter_set_sub(app, idx, u.slot, 0, 0, 0);
  }
  // Magic defence has no row above, so its sign decides: +20 is cleared, -20 stays.
  if (app.btl_chr_add_mdef[i] > 0) app.btl_chr_add_mdef[i] = 0;
}

void btl_chr_turn_around(gameSystem& gs, GameLib& app, int32_t idx) {
  if (!btl_chr_idx_ok(idx)) return;
  // Flips the facing, so a second turn brings the target back to face the other side; the flag
  // below is raised for either direction.
  if (app.btl_chr_vector[at(idx)] == 0)
    btl_chr_turn_away(gs, app, idx);
  else
    btl_chr_turn_back(gs, app, idx);
  app.btl_chr_flg[at(idx)] |= flg_turned_by_skill;
}

}  // namespace game
