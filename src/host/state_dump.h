// The game's core state as one JSON object, for replays, tests and bug
// reports.
#pragma once

#include <string>

namespace game {

struct Host;

std::string state_dump_json(Host& h);

}  // namespace game
