/*
 * Wires the host's modules to one platform and reads its clock.
 */
#include "base/host.h"

namespace game {

// Host must declare gsys before sys_file, whose constructor takes a gsys flag.
Host::Host(platform::Platform& platform, BindingSettings settings)
    : pf(platform),
      sys_file(platform.resources, gsys.res_unload_req_flg),
      binding(platform.bridge, std::move(settings)) {}

int64_t currentTimeMillis(Host& h) {
  return h.pf.clock.now_ms();
}

}  // namespace game
