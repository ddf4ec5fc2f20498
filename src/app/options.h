// The desktop program's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game::app {

struct Options {
  std::filesystem::path resources;  // empty: the sample world beside the program
  std::filesystem::path save_dir;   // empty: the user's data folder
  bool headless = false;
  int64_t steps = -1;
  std::filesystem::path input;
  std::filesystem::path screenshot;
  std::filesystem::path dump;
  std::string lang;  // "", "ja" or "en"
  int window_w = 960, window_h = 640;
  bool help = false;
};

// Parses the arguments after the program name; false with `why` on a bad one.
bool parse_options(const std::vector<std::string>& args, Options& opt, std::string& why);

extern const char* const kUsage;

}  // namespace game::app
