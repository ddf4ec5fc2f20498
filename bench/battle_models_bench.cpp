// The battle's models in one step, headless: eleven combatants with the
// sample world's models and their shadows (five party figures, six
// monsters), all four motion queues kept full (thirty rows each, posted
// again as they end), then the queues' steps, the enemies' placement with
// their bob, the party's pose pictures, the models put on the battle layer,
// a clip step with the monsters cross-fading, and the frame presented, the
// headless machine recording what the battle camera shows.  Reports the
// heap allocations per step once warm as the counter "allocs" (expected 0).
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_count.h"
#include "base/game_lib.h"
#include "base/random_math.h"
#include "battle/rules/combatants.h"
#include "battle/scene/battle_models.h"
#include "battle/scene/motion_queues.h"
#include "bench_screen.h"
#include "data/tables/monster_tables.h"
#include "graphics/model3d.h"
#include "platform/stores.h"
#include "state/save_map.h"

namespace {

constexpr int kParty = 5, kEnemies = 6, kRows = 30;

game::platform::HeadlessOptions sample_world() {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  return o;
}

struct Battle {
  bench::Screen s{sample_world()};
  game::gameSystem& gs = s.gs();
  game::GameLib& app = gs.app();
  int32_t frame = 0;

  Battle() {
    game::srnd_seed(app);
    app.mst_img_tbl.fill(-1);
    for (int i = 0; i < 6; ++i)
      app.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + i)] =
          static_cast<int16_t>(i < kParty ? i : -1);
    for (int i = 0; i < kParty; ++i) {
      app.btl_chr_pos_dat[static_cast<size_t>(i)] = {
          -6.7f - 0.5f * static_cast<float>(i), 1.4f - 0.6f * i, 0.1f, 0, 0, 0};
      game::btl_chr_make(gs, app, 0, 500, 500, 50, 50, 30, 20, 20, 20, 20, 20, 30, -(i + 1), 665, 0, 1, i, 10,
                         0);
      game::btl_chr_fbx_road_idx(gs, app, 0, i);
    }
    const int monsters[kEnemies] = {30, 41, 52, 63, 74, 85};
    for (int n = 0; n < kEnemies; ++n) {
      const auto& row = game::monster_dat_tbl2[static_cast<size_t>(monsters[n])];
      app.btl_chr_scale[static_cast<size_t>(kParty + n)] = {1, 1, 1};
      game::btl_chr_make(gs, app, 1, 300, 300, 10, 10, 25, 25, 15, 1, 15, 15, 20, row[0], 0, 0, 1, 9 + n, 5,
                         0);
    }
    app.btl_gcam_type = -1;
    game::set_3d_camera(gs, app, 0, 0, 0, 0);
  }

  // Every queue row that has ended is asked again: a fade, a move, a turn
  // and a size change for each combatant in turn.
  void post() {
    for (int r = 0; r < kRows; ++r) {
      const int c = (frame + r) % (kParty + kEnemies);
      const auto home = app.btl_chr_def_trans[static_cast<size_t>(c)];
      if (app.btl_chr_alpha_req[static_cast<size_t>(r)][0] == -1)
        game::btl_chr_alpha_req_set(app, c, r % 2 == 0 ? 40 : 100, 8, r % 3);
      if (app.btl_chr_trans_req[static_cast<size_t>(r)][0] == -1)
        game::btl_chr_trans_req_set(app, c, {home.x + 0.01f, home.y, home.z}, 20, 6, r % 4);
      if (app.btl_chr_rotate_req[static_cast<size_t>(r)][0] == -1)
        game::btl_chr_rotate_req_set(app, c, {0, static_cast<float>(r % 2) * 10.0f, 0}, 5, r % 2);
      if (app.btl_chr_scale_req[static_cast<size_t>(r)][0] == -1)
        game::btl_chr_scale_req_set(app, c, r % 2 == 0 ? 105 : 100, 7, r % 5);
    }
  }

  void step() {
    post();
    game::g3d_req_init(gs, 0, 0, 960, 640, 0.1f, 1000);
    game::draw3d_camera2(gs, app._cam, app._rot, app._up, app.field_of_view);
    app.chr_move_flg = false;
    game::btl_chr_alpha_req_chk(gs, app);
    game::btl_chr_trans_req_chk(gs, app);
    game::btl_chr_rotate_req_chk(gs, app);
    game::btl_chr_scale_req_chk(gs, app);
    for (int i = 0; i < kParty; ++i) {
      game::chr_mat_tex_ofs_set(gs, app, i, (frame / 5 + i) % 16);
      game::g3d_req(gs, game::model_object(gs, i));
    }
    for (int n = 0; n < kEnemies; ++n) {
      if (frame % 45 == n) game::btl_obj_animation_req(gs, 8 + n, n % 2 == 0 ? "act00" : "wait", 0, 1);
      game::emy_draw_ptn_sub(gs, app, kParty + n, 0, 0, 0, 0, 0, 0);
    }
    gs.g3d_req_cnt = 0;
    gs.host.pf.scene.step(1.0f / 30);
    s.hp.renderer.present();
    benchmark::DoNotOptimize(s.hp.renderer.last_scene_views().data());
    ++app.sysTim;
    ++frame;
  }
};

void BM_BattleModelsStep(benchmark::State& state) {
  Battle b;
  if (b.app.btl_chr_max != kParty + kEnemies || game::model_object(b.gs, 8 + kEnemies - 1) == 0) {
    state.SkipWithError("the battle's models did not load");
    return;
  }
  for (int i = 0; i < 120; ++i) b.step();  // warm
  const int64_t before = bench::alloc_count();
  int64_t steps = 0;
  for (auto _ : state) {
    b.step();
    ++steps;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::alloc_count() - before) / static_cast<double>(steps));
}
BENCHMARK(BM_BattleModelsStep);

}  // namespace
