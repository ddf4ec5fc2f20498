// The marks a battle holds (the charge marks over party members and enemies,
// the boss glow) loop for as long as it keeps them, so every way out of a
// battle must end them: back to the field, the battle's images reset (a map
// load, the title), a new battle's set-up, and a retry or the title from the
// game over.  None may be left looping unseen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/flow/battle_build.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/effect_place.h"
#include "battle/scene/game_over_menu.h"
#include "data/tables/battle_scene_tables.h"
#include "graphics/transitions.h"
#include "host/battle_return.h"
#include "host/image_sets.h"
#include "support/model_rig.h"

namespace {

namespace pha = game::pha;

constexpr int kGameOverClosing = 14;  // the game over menu's closing transition
constexpr int kRetryRow = 1, kTitleRow = 2;

struct MarksRig : test::ModelRig {
  MarksRig() {
    party({0, 1});
    app().btl_ply_max = 2;
    app().btl_chr_max = 5;
    for (int32_t no : game::kHeldEffects)
      res->put_text(
          game::platform::ResKind::Effect, "efe/" + game::pefe_name_get(no, gs().japan),
          "particles 1\nobject fx\n  held\n  emitter duration 1 burst 1 rate 3 lifetime 0.9 loop 1\n"
          "  behaviour star2\nend\n");
  }
  game::platform::Particles& fx() { return gs().host.pf.particles; }
  // Marks over characters 0 and 1 (when `party`), over enemy slots 0 and 2,
  // and the boss glow, each running a while.
  void hold(bool party) {
    auto& a = app();
    if (party)
      for (size_t c : {0u, 1u})
        game::efe_particle_hold(gs(), a, a.btl_efe_obj_id[c], game::kChargeMarkEffect, 0, 0, 0, 1,
                                "efe_wait" + std::to_string(c));
    for (size_t s : {0u, 2u})
      game::efe_particle_hold(gs(), a, a.btl_efe_obj_id_emy[s], game::kChargeMarkEffect, 0, 0.4f, 0, 1,
                              "efe_wait" + std::to_string(s + 12));
    game::efe_particle_hold(gs(), a, a.lboss_gokou_id, game::kBossGlowEffect, -5.2f, 0.2f, -10, 1,
                            "efe_wait304");
    for (int i = 0; i < 30; ++i) game::effects_step(gs(), true);
  }
  bool holds_any() const {
    const auto& a = host->gs->app();
    bool any = a.lboss_gokou_id != game::kNoSceneObject;
    for (auto h : a.btl_efe_obj_id) any = any || h != game::kNoSceneObject;
    for (auto h : a.btl_efe_obj_id_emy) any = any || h != game::kNoSceneObject;
    return any;
  }
  // The game over menu carries out row `row` once its closing has ended.
  void game_over(int row) {
    auto& a = app();
    a.gamPha = pha::kGameOver;
    a.q_active = 1;
    a.selAsk = row;
    a.efe_draw_flg = kGameOverClosing | game::kEfeEnded;
    a.joyTrg = a.joyCnt = 0;
    game::q_select(gs(), a);
  }
};

TEST(HeldMarks, EveryWayOutOfABattleEndsTheMarksItHeld) {
  const struct {
    const char* what;
    bool party;  // the party's marks are there too (a lost battle has none: its fallen lost theirs)
    std::function<void(MarksRig&)> leave;
  } cases[] = {
      {"back to the field", true,
       [](MarksRig& r) {
         r.app().gamPha = pha::kBattleLeave;
         game::battle_return_step(r.gs(), r.app());
         game::battle_return_step(r.gs(), r.app());
       }},
      {"the battle's images reset", true, [](MarksRig& r) { game::btl_chr_img_init(r.gs(), r.app()); }},
      {"a new battle's set-up", true, [](MarksRig& r) { game::btl_init(r.gs(), r.app()); }},
      {"a retry from the game over", false, [](MarksRig& r) { r.game_over(kRetryRow); }},
      {"the title from the game over", false, [](MarksRig& r) { r.game_over(kTitleRow); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MarksRig r;
    r.hold(c.party);
    ASSERT_EQ(r.fx().effect_count(), c.party ? 5u : 3u);
    c.leave(r);
    game::effects_step(r.gs(), true);
    EXPECT_EQ(r.fx().effect_count(), 0u) << "a mark loops on";
    EXPECT_FALSE(r.holds_any()) << "a mark is still held";
  }
}

}  // namespace
