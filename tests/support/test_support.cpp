/*
 * Gives tests scratch folders, shell commands with their output, whole-file reads and writes, and
 * SDL driver settings. A command that cannot be started reports exit code -1, and a file that
 * cannot be opened reads as empty text.
 */
#include "support/test_support.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  for (int tries = 0; tries < 100; ++tries) {
    fs::path p = fs::temp_directory_path() / ("gametest-" + std::to_string(rd()));
    std::error_code ec;
    // False for a folder that already exists, so a name clash just draws another number; after 100
    // failures path_ stays empty.
    if (fs::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
}

TempDir::~TempDir() {
  // Taking an error code keeps remove_all from throwing out of the destructor.
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

CommandResult run_command(const std::string& command) {
  CommandResult r;
  std::string full = command + " 2>&1";
  FILE* p = popen(full.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int status = pclose(p);
  // A shell ended by a signal has no exit status and gives -1.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string game_binary() {
  return std::string("'") + GAME_BINARY + "'";
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

void use_offscreen_machine() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

}  // namespace test
