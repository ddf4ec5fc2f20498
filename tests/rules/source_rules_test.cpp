// The game reaches the machine only through the platform layer: nothing but
// the real backend and the desktop program may include the libraries or the
// operating system, or call the C library's file, clock and random functions.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/source_text.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// What a file of game code must not contain, one finding a line.
std::vector<std::string> violations(const std::string& text) {
  static const std::regex include(
      R"(^\s*#\s*include\s*[<"](SDL[^>"]*|GL/[^>"]*|GLES[^>"]*|EGL/[^>"]*|epoxy/[^>"]*|ft2build\.h|freetype[^>"]*|png\.h|pngconf\.h|AL/[^>"]*|unistd\.h|fcntl\.h|windows\.h|sys/[^>"]*|pthread\.h|dlfcn\.h|dirent\.h)[>"])");
  static const std::regex call(
      R"((^|[^A-Za-z0-9_.>:]|std::|[^A-Za-z0-9_]::)(fopen|fopen64|rand|srand|time|clock)\s*\()");
  std::vector<std::string> found;
  // Includes are looked for in the raw text, calls in the code alone.
  std::string raw = text, code = test::code_only(text);
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('\n', start);
    if (end == std::string::npos) end = raw.size();
    std::string line = raw.substr(start, end - start);
    std::string cline = code.substr(start, end - start);
    if (std::regex_search(line, include) || std::regex_search(cline, call)) found.push_back(line);
    start = end + 1;
  }
  return found;
}

TEST(SourceRules, CheckerSeesWhatItMust) {
  struct Case {
    const char* text;
    bool bad;
  };
  const Case cases[] = {
      {"#include <SDL.h>", true},
      {"#include \"SDL_mixer.h\"", true},
      {"#include <GLES3/gl3.h>", true},
      {"#include <epoxy/gl.h>", true},
      {"#include <ft2build.h>", true},
      {"#include <png.h>", true},
      {"#include <unistd.h>", true},
      {"FILE* f = fopen(name, \"rb\");", true},
      {"int r = std::rand() % 6;", true},
      {"auto t = time(nullptr);", true},
      {"auto c = ::clock();", true},
      {"  x = rand();", true},
      {"#include <vector>", false},
      {"#include \"platform/platform.h\"", false},
      {"int64_t t = h.pf.clock.now_ms();", false},
      {"Clock& clock;", false},
      {"play_time(app);", false},
      {"// fopen( is not used here", false},
      {"const char* s = \"time(\";", false},
      {"int v = gs.srnd(app);", false},
      {"v = srnd(app);", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!violations(c.text).empty(), c.bad) << c.text;
  }
}

TEST(SourceRules, GameCodeReachesTheMachineOnlyThroughThePlatformLayer) {
  fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src));
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), src).generic_string();
    if (rel.rfind("platform/sdl/", 0) == 0 || rel.rfind("app/", 0) == 0) continue;
    std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp" && ext != ".in") continue;
    ++files;
    for (const auto& line : violations(test::read_file(e.path()))) {
      ADD_FAILURE() << "src/" << rel << ": " << line;
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
