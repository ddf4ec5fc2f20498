// The character table "sjis": read at start-up into the code map that every
// script text goes through on its way to the screen.  The same bytes are
// then read as script text through the map.
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "graphics/font.h"
#include "script/text_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = fuzz::started_game();
  g.res->put(game::platform::ResKind::Data, "sjis", std::span(data, size));
  game::sjis_tbl_set(g.gs());
  const std::span<const int8_t> text(reinterpret_cast<const int8_t*>(data), size);
  const std::string s = game::sjis_to_unicode(g.gs(), text, 0, static_cast<int32_t>(size));
  (void)game::utf8_length(s);
  return 0;
}
