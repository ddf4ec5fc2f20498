// Battle effects in a played fight: the wood's battle fought by hand with
// effects on shows its blows' effects and every one of them ends, so the
// battle never waits for ever; with the templates of the blows' effects
// taken out of the resources the same fight goes on as if they had ended
// at once; and with effects switched off no blow shows one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/codes/capacities.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "platform/stores.h"
#include "state/system_record.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using game::platform::ResKind;

// The sample world with some effect templates missing.
struct WithoutTemplates : game::platform::Resources {
  WithoutTemplates(std::set<std::string> gone) : gone(std::move(gone)) {}
  bool hidden(ResKind kind, std::string_view name) const {
    return kind == ResKind::Effect && gone.count(std::string(name)) != 0;
  }
  int64_t size(ResKind kind, std::string_view name) override {
    return hidden(kind, name) ? -1 : folder.size(kind, name);
  }
  int64_t read(ResKind kind, std::string_view name, std::span<uint8_t> dest) override {
    return hidden(kind, name) ? -1 : folder.read(kind, name, dest);
  }
  game::platform::FolderResources folder{GAME_SAMPLE_WORLD};
  std::set<std::string> gone;
};

struct Watch {
  int64_t most_running = 0;  // effects running at once, at most
  int longest_wait = 0;      // steps in a row with an effect slot taken
  int knock_outs = 0;        // monsters felled, those called in among them
  std::array<int32_t, game::cap::kCombatants> hp{};
};

// Fights the wood's battle by hand to the field, watching the effects.
Watch fight(test::Play& p) {
  Watch w;
  int run = 0;
  p.host.gs->step_watch = [&](const game::GameLib& s) {
    for (int c = s.btl_ply_max; s.gamPha == game::pha::kBattle && c < s.btl_chr_max; ++c) {
      const auto k = static_cast<size_t>(c);
      w.knock_outs += w.hp[k] > 0 && s.btl_chr_hp_write[k] <= 0 ? 1 : 0;
      w.hp[k] = s.btl_chr_hp_write[k];
    }
    w.most_running =
        std::max<int64_t>(w.most_running, static_cast<int64_t>(p.host.pf.particles.effect_count()));
    run = p.host.gs->shared_data->effect_req_cnt > 0 ? run + 1 : 0;
    w.longest_wait = std::max(w.longest_wait, run);
  };
  EXPECT_TRUE(test::win_battle(p)) << "the party won and is back on the field";
  p.host.gs->step_watch = nullptr;
  return w;
}

test::Play english(game::platform::HeadlessOptions o) {
  o.language = "en";
  return test::Play(std::move(o));
}

TEST(EffectsPlay, TheWoodsBattleShowsItsBlowsEffectsAndEveryOneEnds) {
  test::Play p = english(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  ASSERT_EQ(p.app().sys_save[game::sys_byte::kBattleEffects], 1) << "effects are on in a new game";
  const Watch w = fight(p);
  const nlohmann::json j = test::dump(p);
  EXPECT_GT(j["efe_started"].get<int64_t>(), 0) << "blows showed their effects";
  EXPECT_GT(w.most_running, 0);
  EXPECT_LT(w.longest_wait, 200) << "no effect held its slot as long as the flow would wait";
  EXPECT_EQ(j["efe_live"], 0);
  EXPECT_EQ(j["efe_slots_taken"], 0);
}

TEST(EffectsPlay, WithTheBlowsTemplatesGoneTheFightGoesOnAsIfTheyHadEnded) {
  game::platform::HeadlessOptions o;
  // Every normal blow's effect: the party's by weapon type and the monsters'.
  o.resources = std::make_unique<WithoutTemplates>(
      std::set<std::string>{"efe/ef002", "efe/ef004", "efe/ef005", "efe/ef006", "efe/ef007", "efe/ef008"});
  test::Play p = english(std::move(o));
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  const Watch w = fight(p);
  EXPECT_LT(w.longest_wait, 200);
  const nlohmann::json j = test::dump(p);
  EXPECT_EQ(j["efe_live"], 0);
  EXPECT_EQ(j["efe_slots_taken"], 0);
}

TEST(EffectsPlay, WithEffectsSwitchedOffOnlyTheMonstersFallShowsAnEffect) {
  test::Play p = english(test::sample_world());
  test::into_wood_battle(p);
  if (HasFatalFailure()) return;
  p.app().sys_save[game::sys_byte::kBattleEffects] = 0;
  const int64_t before = test::dump(p)["efe_started"].get<int64_t>();
  const Watch w = fight(p);
  EXPECT_LE(test::dump(p)["efe_started"].get<int64_t>() - before, w.knock_outs)
      << "a knock-out burst each at most";
}

}  // namespace
