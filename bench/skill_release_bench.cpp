// A charged Tail Meteor (skill 121) going off on the six enemies of the
// battle of six against five, with its effects on, headless: every party
// turn the member at the head of the queue has the skill charged on the
// first enemy's area (its gauge full, the party kept well of the enemies'
// ailments between releases), and the steps from that turn's
// decision to the end of the action are timed: the release's countdown,
// the release itself (the hits worked out, the skill's effect list on
// every enemy), the action and the action end while the damage numbers
// and effects play.  The enemies' turns and the aftermath run untimed.
//
// Counters: "steps_per_s" the timed game steps a second; "allocs" the heap
// allocations per timed step once warm (two releases untimed first), the
// steps in which a skill went off left out; "allocs_release" those of the
// steps in which a skill went off, per release; "hits" the random hits a
// release worked out, on average; "releases" how many went off.  With
// effects (effects:1) every step in which particle effects start allocates
// their instances in the scene (the release's flash on the user, the
// skill's effect list on every enemy, each hit's effect as it lands);
// effects:0 is the same battle without them, where only the game's own
// steps remain.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "alloc_count.h"
#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/codes/sound.h"
#include "base/game_lib.h"
#include "battle/rules/combatants.h"
#include "battle_setup.h"
#include "state/save_map.h"
#include "state/system_record.h"

namespace {

constexpr int16_t kTailMeteor = 121;
constexpr int32_t kAilments = game::stat_idle | game::stat_poison | game::stat_paralysis | game::stat_sleep |
                              game::stat_fever | game::stat_confusion | game::stat_rage | game::stat_fatigue;
constexpr int32_t kActsAlone = 0x100900;  // the states in which a member acts on its own

// A party member heads the queue on its decision, nothing charged yet.
bool party_turn(const game::GameLib& a) {
  const int32_t u = a.btl_act_que_tbl[0];
  return a.btl_pha == game::bpha::kDecide && u >= 0 && u < a.btl_ply_max &&
         (a.btl_chr_flg[static_cast<size_t>(u)] & game::flg_chosen) == 0;
}

// The enemies' skills ail the party; an ailing member would lose its turns
// or act on its own, so the party is kept well between the releases.
void well(game::GameLib& a) {
  for (int32_t c = 0; c < a.btl_ply_max; ++c) {
    a.btl_chr_stat[static_cast<size_t>(c)] &= ~kAilments;
    a.btl_chr_flg2[static_cast<size_t>(c)] &= ~kActsAlone;
  }
}

// Charges the skill for the member at the head of the queue, on the area of
// the first enemy standing.
void charge(game::GameLib& a) {
  const int32_t u = a.btl_act_que_tbl[0];
  const auto i = static_cast<size_t>(u);
  int32_t area = 9;
  for (int32_t e = a.btl_ply_max; e < a.btl_chr_max; ++e) {
    if (a.btl_chr_hp[static_cast<size_t>(e)] > 0) {
      area = a.btl_chr_area[static_cast<size_t>(e)];
      break;
    }
  }
  const int32_t c = game::btl_ply_chr_no(a, u);
  if (c >= 0) a.scr_hensu[static_cast<size_t>(game::save_var::kSkillGauge + c)] = 900;
  a.btl_chr_flg[i] |= game::flg_chosen;
  a.btl_chr_skill[i] = kTailMeteor;
  a.btl_chr_skill_tag[i] = static_cast<int8_t>(area);
  a.btlaniTime = 30;
}

void BM_SkillReleaseSteps(benchmark::State& state) {
  bench::HeadlessGame g;
  const auto frame = [&] { g.frame(); };
  game::gameSystem& gs = *g.h.gs;
  game::GameLib& app = gs.app();
  if (!bench::to_battle(gs, app, frame)) {
    state.SkipWithError("the battle was never built");
    return;
  }
  bench::endless(app);
  app.btl_auto_flg = false;
  app.sys_save[game::sys_byte::kBattleEffects] = static_cast<int8_t>(state.range(0));
  // The tutorial charts seen already: none stops the battle for a tap.
  for (int f : {208, 209, 210, 215}) app.scr_flg[static_cast<size_t>(f)] = 1;

  // One release from the decision to the end of its action; `timed` runs
  // the steps of the release in the benchmark's timed region.
  int64_t steps = 0, releases = 0, hits = 0, allocs = 0, release_allocs = 0;
  bool failed = false;
  auto one_release = [&](bool timed) {
    for (int i = 0; i < 20000 && !party_turn(app); ++i) {
      well(app);
      frame();
    }
    if (!party_turn(app)) {
      failed = true;
      return;
    }
    // The long run wears anybody down: everyone is made whole again.
    for (int32_t c = 0; c < app.btl_chr_max; ++c) {
      const auto k = static_cast<size_t>(c);
      if (app.btl_chr_hp[k] > 0) app.btl_chr_hp[k] = app.btl_chr_hp_write[k] = app.btl_chr_hp_max[k];
    }
    charge(app);
    bool off = false;
    for (int i = 0; i < 600; ++i) {
      const int64_t a = bench::alloc_count();
      if (timed) state.ResumeTiming();
      frame();
      if (timed) state.PauseTiming();
      const int64_t made = bench::alloc_count() - a;
      // The step it goes off leaves the decision (the resolver may end the
      // action in that same step).
      const bool now_off = !off && app.btl_pha != game::bpha::kDecide;
      if (timed) {
        ++steps;
        (now_off ? release_allocs : allocs) += made;
      }
      if (now_off) {
        off = true;
        if (timed) hits += app.tag_set_idx_max;
      }
      if (off && app.btl_pha != game::bpha::kAction && app.btl_pha != game::bpha::kActEnd) break;
    }
    if (!off) failed = true;
    if (timed && off) ++releases;
  };

  for (int w = 0; w < 2 && !failed; ++w) one_release(false);
  for (auto _ : state) {
    state.PauseTiming();
    one_release(true);
    state.ResumeTiming();
    if (failed) break;
  }
  if (failed) {
    state.SkipWithError("no party turn came, or the skill never went off");
    return;
  }
  if (app.gamPha != game::pha::kBattle) state.SkipWithError("the battle ended");
  const double n = static_cast<double>(steps);
  const double r = static_cast<double>(releases);
  state.counters["steps_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
  state.counters["allocs"] = benchmark::Counter(n > r ? static_cast<double>(allocs) / (n - r) : 0.0);
  state.counters["allocs_release"] =
      benchmark::Counter(r > 0 ? static_cast<double>(release_allocs) / r : 0.0);
  state.counters["hits"] = benchmark::Counter(r > 0 ? static_cast<double>(hits) / r : 0.0);
  state.counters["releases"] = benchmark::Counter(r);
}
BENCHMARK(BM_SkillReleaseSteps)->ArgName("effects")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
