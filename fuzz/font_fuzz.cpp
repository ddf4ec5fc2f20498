// The font bytes through the game's font set-up: the font resource is
// replaced by the input, read and loaded into the FreeType rasteriser as
// the window's game has it, and a line of letters, kana and kanji is
// measured and drawn, which renders their glyphs into the atlas.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "graphics/draw.h"
#include "graphics/font.h"
#include "platform/sdl/ft_font.h"

namespace {

constexpr std::string_view kLine = "Ag0 あアがー。漢字、　Ｗ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = *[] {
    auto* made = new fuzz::Game;
    made->opt.font = std::make_unique<game::platform::FtFont>();
    made->start();
    return made;
  }();
  game::gameSystem& gs = g.gs();
  g.res->put(game::platform::ResKind::Font, std::string(game::kFontResource) + "0", std::span(data, size));
  game::tex_font_init(gs);
  game::req_init(gs);
  (void)game::str_getWidth(gs, kLine);
  game::drawString(gs, kLine, 10, 10);
  game::req_flush(gs, 1);
  game::req_end(gs);
  return 0;
}
