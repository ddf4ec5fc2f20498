/*
 * Remembers the kinds already met as bits of scr_fault_told, so a fault that recurs every step is
 * told once until scr_init clears them.
 */
#include "script/script_faults.h"

#include <cstdio>

#include "base/game_lib.h"

namespace game {

void scr_fault(GameLib& app, ScrFault kind, int32_t offset) {
  if (app.scr_fault_told & kind) return;
  app.scr_fault_told |= kind;
#ifndef NDEBUG
  // Indexed by the bit value 1, 2 or 4, hence the empty texts at 0 and 3.
  static constexpr const char* kWhat[] = {"", "the command loop never yields",
                                          "a condition list has a bad code", "",
                                          "a condition list runs past the scripts"};
  std::fprintf(stderr, "event script: %s (offset %d)\n", kWhat[kind], static_cast<int>(offset));
#else
  (void)offset;
#endif
}

}  // namespace game
