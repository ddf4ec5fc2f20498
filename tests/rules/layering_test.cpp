// The folders of src/ are layers: a folder may include only the folders its
// row of the table names (src/field/collision/x.cpp counts as field).  A new
// edge is a decision about the shape of the game: it goes into the table with
// the change that needs it, or the change finds another way.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

// Which folders each folder may include, besides itself.  battle/ and data/
// count as their subfolders (battle/rules, battle/scene, battle/flow;
// data/tables, data/texts).  tools/include_graph.sh prints the folder edges as
// they are.
//
// Two nodes stand apart from their folders: "base/leaf" (base/codes/,
// base/globals.h and base/values.h, which include nothing of the game) and
// "records" (the parts of the work record, a subsystem folder's *_work.h,
// which base/game_lib.h composes).  A row that names base may include both.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"base/leaf", {}},
    {"records", {"base/leaf"}},
    {"base", {"base/leaf", "platform", "records"}},
    {"platform", {}},
    {"app", {"base", "host", "platform"}},
    {"data/tables", {"base", "data/texts", "platform"}},
    {"data/texts", {"base", "data/tables"}},
    {"graphics", {"base", "data/tables", "input", "platform", "script", "state"}},
    {"input", {"base", "data/tables", "data/texts", "field", "graphics", "state"}},
    {"state", {"base", "data/tables", "data/texts", "input", "script", "ui"}},
    {"script",
     {"base", "battle/rules", "battle/scene", "data/tables", "data/texts", "field", "graphics", "input",
      "state", "ui"}},
    {"field", {"base", "data/tables", "data/texts", "graphics", "input", "script", "state", "ui"}},
    // The rules ask the scene and the flow through battle/rules/scene_requests.h
    // alone; field: the encounter draw reads the field's zone of the player.
    {"battle/rules",
     {"base", "data/tables", "data/texts", "field", "graphics", "input", "platform", "state"}},
    {"battle/scene",
     {"base", "battle/flow", "battle/rules", "data/tables", "data/texts", "graphics", "input", "platform",
      "state", "ui"}},
    {"battle/flow",
     {"base", "battle/rules", "battle/scene", "data/tables", "data/texts", "graphics", "host", "input",
      "platform", "script", "state", "ui"}},
    {"ui",
     {"base", "battle/flow", "battle/rules", "battle/scene", "data/tables", "data/texts", "field", "graphics",
      "host", "input", "platform", "script", "state"}},
    {"host",
     {"base", "battle/flow", "battle/rules", "battle/scene", "data/tables", "data/texts", "field", "graphics",
      "input", "platform", "script", "state", "ui"}},
};

// The node of the graph a path under src/ belongs to: its top folder, or for
// battle/ and data/ the subfolder ("battle/rules/x.h" is battle/rules).
std::string node_of(const std::string& path) {
  static const std::regex record(R"re(^[a-z]+(/town)?/[a-z_]+_work\.h$)re");
  if (path.rfind("base/codes/", 0) == 0 || path == "base/globals.h" || path == "base/values.h")
    return "base/leaf";
  if (path.rfind("base/", 0) != 0 && std::regex_match(path, record)) return "records";
  const std::string top = path.substr(0, path.find('/'));
  if (top != "battle" && top != "data") return top;
  const size_t end = path.find('/', top.size() + 1);
  return end == std::string::npos ? top : path.substr(0, end);
}

// Whether a row lets its folder include `node`: by name, or as part of base.
bool row_allows(const std::set<std::string>& row, const std::string& node) {
  if (row.count(node) != 0) return true;
  return (node == "base/leaf" || node == "records") && row.count("base") != 0;
}

struct Include {
  int line;
  std::string folder;
};

// The game folders that a file's text includes with `#include "folder/..."`,
// one entry a line; comments and <system> includes do not count.
std::vector<Include> folder_includes(const std::string& text) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"/]+/[^"]*)")re");
  std::vector<Include> found;
  std::istringstream in(text);
  std::string line;
  bool block = false;
  for (int n = 1; std::getline(in, line); ++n) {
    std::string code;
    for (size_t i = 0; i < line.size(); ++i) {
      if (block) {
        if (line.compare(i, 2, "*/") == 0) {
          block = false;
          ++i;
        }
      } else if (line.compare(i, 2, "/*") == 0) {
        block = true;
        ++i;
      } else if (line.compare(i, 2, "//") == 0) {
        break;
      } else {
        code += line[i];
      }
    }
    std::smatch m;
    if (std::regex_search(code, m, include)) found.push_back({n, node_of(m[1].str())});
  }
  return found;
}

TEST(Layering, CheckerSeesFolderIncludes) {
  struct Case {
    const char* text;
    std::vector<std::string> folders;
  };
  const Case cases[] = {
      {"#include \"battle/rules/queue.h\"", {"battle/rules"}},
      {"#include \"data/texts/option_texts.h\"", {"data/texts"}},
      {"  #  include \"field/collision/map_collision.h\"", {"field"}},
      {"#include \"base/game_system.h\"  // the game object", {"base"}},
      {"#include \"base/codes/sound.h\"\n#include \"base/globals.h\"", {"base/leaf", "base/leaf"}},
      {"#include \"battle/battle_work.h\"\n#include \"ui/town/town_work.h\"", {"records", "records"}},
      {"#include \"base/draw_work.h\"", {"base"}},
      {"#include <vector>\n#include <gtest/gtest.h>", {}},
      {"#include \"local.h\"", {}},
      {"// #include \"battle/queue.h\"", {}},
      {"/* #include \"battle/queue.h\" */", {}},
      {"/*\n#include \"battle/queue.h\"\n*/\n#include \"base/game_lib.h\"", {"base"}},
      {"const char* s = \"#include \\\"battle/queue.h\\\"\";", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& inc : folder_includes(c.text)) got.push_back(inc.folder);
    EXPECT_EQ(got, c.folders) << c.text;
  }
  const auto lines = folder_includes("#include <map>\n\n#include \"ui/menu.h\"\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line, 3) << "the finding names the line";
}

TEST(Layering, EveryFolderIncludesOnlyTheFoldersItsRowAllows) {
  fs::path src = fs::path(GAME_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src));
  int edges = 0;
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string rel = fs::relative(e.path(), src).generic_string();
    const std::string from = node_of(rel);
    const auto row = kMayInclude.find(from);
    if (row == kMayInclude.end()) {
      ADD_FAILURE() << "src/" << rel << ": folder " << from << " has no row in the layering table";
      continue;
    }
    for (const auto& inc : folder_includes(test::read_file(e.path()))) {
      if (inc.folder == from) continue;
      ++edges;
      if (!row_allows(row->second, inc.folder))
        ADD_FAILURE() << "src/" << rel << ":" << inc.line << ": " << from << " may not include " << inc.folder
                      << "/";
    }
  }
  EXPECT_GT(edges, 0);
}

}  // namespace
