// Faults of a script that the game survives: a command loop that never
// yields, a condition list that cannot be walked.  A debug build tells each
// kind once per loaded script on standard error, with the offset.
#pragma once

#include <cstdint>

namespace game {

struct GameLib;

enum ScrFault : int32_t {
  kScrFaultNoYield = 1,      // the command loop used up its budget without yielding
  kScrFaultListCode = 2,     // a condition list holds a byte below 230 where a code belongs
  kScrFaultListPastEnd = 4,  // a condition list runs past the loaded scripts
};

void scr_fault(GameLib& app, ScrFault kind, int32_t offset);

}  // namespace game
