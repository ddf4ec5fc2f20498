// Members joining the party in the tests the way the story adds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/game_lib.h"
#include "state/party.h"
#include "state/save_map.h"

namespace test {

// Character `chr` joins as party slot `slot`: the others move on in the
// formation grid and the newcomer takes its place 8.
inline void join_party(game::GameLib& a, int chr, int slot) {
  game::party_narabi_slide(a);
  a.scr_hensu[static_cast<size_t>(game::save_var::kGridPlace + chr)] = 8;
  a.scr_hensu[static_cast<size_t>(game::save_var::kPartyOrder + slot)] = static_cast<int16_t>(chr);
}

}  // namespace test
