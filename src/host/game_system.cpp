#include "host/game_system.h"

#include "host/host.h"
#include "host/random_math.h"

namespace game {

gameSystem::gameSystem(Host& h)
    : host(h), lib(std::make_unique<GameLib>()), shared_data(std::make_unique<SHARED_DATA>()) {
  // The language follows the device once, for the whole run.
  japan = host.pf.system.language() == "ja";
  sin90_tbl_build(*this);
  search_fixpi = 12867;
}

}  // namespace game
