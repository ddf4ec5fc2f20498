// The desktop program: options, platform, resource and save folders, the run.
#pragma once

#include <string>
#include <vector>

namespace game::app {

// Runs the program; returns its exit code.  Problems are reported as one
// line on standard error.
int run_program(const std::vector<std::string>& args);

}  // namespace game::app
