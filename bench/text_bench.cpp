// The cost of a full help page of text a step: about fourteen lines of thirty
// Japanese and English characters drawn as glyph requests and flushed into
// the layer's quads, headless with the real font.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "base/game_system.h"
#include "base/host.h"
#include "bench_screen.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "graphics/layers.h"
#include "platform/headless/headless.h"
#include "platform/sdl/ft_font.h"
#include "platform/stores.h"

namespace {

// Fourteen lines of a help page, mixing kana, kanji, Latin letters and digits.
constexpr std::array<const char*, 14> kPage{
    "冒険の始まり　はじめに町で仲間を探そう。",   "Talk to people in town to find allies.",
    "ＨＰが０になると戦闘不能になります。",       "When HP falls to 0 a member cannot fight.",
    "宿屋に泊まるとＨＰとＭＰが全回復する。",     "Rest at an inn to restore all HP and MP.",
    "装備は「メニュー」→「装備」で変更できる。",  "Change equipment from Menu > Equip, 3 slots.",
    "魔法は属性ごとに覚える順番が決まっている。", "Each element teaches its spells in order.",
    "宝箱の中身は一度しか手に入らないぞ！",       "A treasure chest can be opened only once!",
    "セーブは教会かセーブポイントで行おう。",     "Save at a church or a save point (x12).",
};

void BM_HelpPageOfText(benchmark::State& state) {
  game::platform::HeadlessOptions o;
  o.resources = std::make_unique<game::platform::FolderResources>(GAME_SAMPLE_WORLD);
  o.font = std::make_unique<game::platform::FtFont>();
  bench::Screen screen(std::move(o));
  game::gameSystem& gs = screen.gs();
  if (gs.tex_font_res[0] == nullptr) {
    state.SkipWithError("the sample world has no font");
    return;
  }
  gs.font_size = 20;
  int glyphs = 0;
  for (auto _ : state) {
    game::req_init(gs);
    game::g2d_req_init(gs, 1);
    game::_setColor(gs, 0xffffff);
    for (size_t i = 0; i < kPage.size(); ++i)
      game::drawString(gs, kPage[i], 40, 40 + static_cast<int>(i) * 40);
    glyphs = gs.req_cnt;
    game::req_flush(gs, 1);
    game::req_end(gs);
    benchmark::DoNotOptimize(gs.req_vert.data());
  }
  state.counters["glyphs"] = glyphs;
  state.SetItemsProcessed(state.iterations() * glyphs);
}
BENCHMARK(BM_HelpPageOfText);

}  // namespace
