// A picture and a palette file through the image-set loader: the interface
// sheet "set_035" is replaced by the input's picture and palette 1 by its
// palette file, the sheet is loaded by both loaders (as it is, and through
// the palette swap) and a few of its patterns are drawn.  The bytes the
// renderer would get are then decoded as the real backend decodes them.
//
// Input: byte 0 bit 0 says a palette file comes first; then its length
// (two bytes, little endian, at most 1023) and its bytes; the rest is the
// picture.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/tables/host_tables.h"
#include "fuzz_support.h"
#include "graphics/draw.h"
#include "graphics/pictures.h"
#include "platform/sdl/png_read.h"

namespace {

constexpr int32_t kPalette = 1;
// The largest texture side of the software renderer the tests run on.
constexpr int kRendererMaxSide = 16384;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = fuzz::started_game();
  static std::vector<uint8_t> picture, decoded;
  if (size < 1) return 0;
  std::span<const uint8_t> in(data + 1, size - 1), pal;
  if (data[0] & 1) {
    if (in.size() < 2) return 0;
    const size_t n = std::min<size_t>((in[0] | in[1] << 8) & 0x3FF, in.size() - 2);
    pal = in.subspan(2, n);
    in = in.subspan(2 + n);
  }
  game::gameSystem& gs = g.gs();
  game::GameLib& app = g.app();
  const game::PtnSet& set = game::sys03_set;
  const std::string name = game::image_set_name(set.root, set.num);
  g.res->put(game::platform::ResKind::Image, name, in);
  g.res->put(game::platform::ResKind::Data, game::palette_file_name(kPalette), pal);

  game::req_init(gs);
  game::image_ptn_set_list(gs, app, set);
  for (int i = 0; i < set.count(); i += 3) game::_drawImage(gs, set.base + i, 10.0f * i, 20);
  game::image_ptn_set_name(gs, app, set.root, set.slot, set.ptn, set.base, set.num, kPalette);
  for (int i = 0; i < set.count(); i += 3) game::_drawImage(gs, set.base + i, 10.0f * i, 40);
  (void)game::get_image_size(gs, app, set.slot, 0);
  game::req_flush(gs, 1);
  game::req_end(gs);

  // What the real renderer decodes: the picture as it is, and with the
  // palette put over its own.
  int w = 0, h = 0;
  (void)game::platform::decode_png(in, kRendererMaxSide, decoded, w, h);
  if (!pal.empty()) {
    picture.assign(in.begin(), in.end());
    if (game::png_palette_swap(picture, pal))
      (void)game::platform::decode_png(picture, kRendererMaxSide, decoded, w, h);
  }
  return 0;
}
