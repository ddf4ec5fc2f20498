#include "base/game_system.h"

#include "base/host.h"
#include "base/random_math.h"

namespace game {

// The work arrays and records are members, made zeroed with the object; the
// constant tables of each subsystem are built here in turn.
gameSystem::gameSystem(Host& h)
    : host(h), lib(std::make_unique<GameLib>()), shared_data(std::make_unique<SHARED_DATA>()) {
  search_fixpi = 12867;
  sin90_tbl_build(*this);
  // Last: the language follows the device once, for the whole run, and the
  // logical screen follows the display's shape.
  japan = host.pf.system.language() == "ja";
  game_object_setup(*this);
}

}  // namespace game
