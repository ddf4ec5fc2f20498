// Builds the sample world: turns the text sources under content/sample into
// the resource folder the game reads.
//
//   worldbuild --content DIR --out DIR [--font FILE] [--rects FILE]
//              [--monster-tables FILE]
//
// --rects also writes the pattern rectangle lists of the sheets of
// DIR/sheets.txt and DIR/busts.txt as C++ (src/data/tables/pattern_rects.cpp), so
// that code and pictures come from one source; --monster-tables likewise
// writes the per-monster tables of DIR/monsters.txt as C++
// (src/data/tables/monster_dat_tables.cpp) beside the monster file.
//
// Files under DIR/res are copied as they are (their path is the resource
// name plus its ending); the generated resources are written beside them:
// the pictures described in DIR/pictures.txt, the sounds of DIR/sounds.txt,
// the font FILE (by default the one the build found), the character-code
// table "sjis", the event scripts of DIR/scripts (mstr_NNN, emstr_NNN), the
// tile attribute files of DIR/tilesets, the map files of DIR/maps and the
// charts of the two worlds (set_011, set_036) painted from the world maps
// and the monster file (set1_023) of DIR/monsters.txt, and the battle's 3D
// models of DIR/models (cha/..., mon/...) with the monster textures that
// the monsters of DIR/monsters.txt use, and the particle effect templates
// of DIR/effects.txt (efe/ef000-ef314, efe/eef186 and the tap sparkle
// efe/tap), each checked with the game's own reader and refused, with the
// effect named, when any is missing or would misbehave.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "effects.h"
#include "font_copy.h"
#include "maps.h"
#include "models_gen.h"
#include "monsters.h"
#include "pictures.h"
#include "scripts.h"
#include "sjis_table.h"
#include "sounds.h"
#include "world_picture.h"

#ifndef WORLDBUILD_DEFAULT_FONT
#define WORLDBUILD_DEFAULT_FONT ""  // the build names the font it found
#endif

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr
      << "usage: worldbuild --content DIR --out DIR [--font FILE] [--rects FILE] [--monster-tables FILE]\n";
  return 2;
}

bool copy_tree(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::exists(from, ec)) return true;
  for (const auto& e : fs::recursive_directory_iterator(from, ec)) {
    fs::path rel = fs::relative(e.path(), from, ec);
    fs::path dst = to / rel;
    if (e.is_directory()) {
      fs::create_directories(dst, ec);
    } else if (e.is_regular_file()) {
      fs::create_directories(dst.parent_path(), ec);
      fs::copy_file(e.path(), dst, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        std::cerr << "worldbuild: cannot copy " << e.path() << ": " << ec.message() << "\n";
        return false;
      }
    }
  }
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content, out, rects, monster_tables, font = WORLDBUILD_DEFAULT_FONT;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--font" && i + 1 < argc) {
      font = argv[++i];
    } else if (a == "--rects" && i + 1 < argc) {
      rects = argv[++i];
    } else if (a == "--monster-tables" && i + 1 < argc) {
      monster_tables = argv[++i];
    } else {
      return usage();
    }
  }
  if (content.empty() || out.empty()) return usage();
  std::error_code ec;
  if (!fs::is_directory(content, ec)) {
    std::cerr << "worldbuild: no content folder " << content << "\n";
    return 1;
  }
  fs::create_directories(out, ec);
  if (!fs::is_directory(out, ec)) {
    std::cerr << "worldbuild: cannot create " << out << "\n";
    return 1;
  }
  if (!copy_tree(content / "res", out)) return 1;
  const fs::path pictures = content / "pictures.txt";
  if (fs::exists(pictures, ec) && !worldbuild::build_pictures(pictures, out, std::cerr)) return 1;
  const fs::path sounds = content / "sounds.txt";
  if (fs::exists(sounds, ec) && !worldbuild::build_sounds(sounds, out, std::cerr)) return 1;
  // The effects name the pictures and sounds just made.
  const fs::path effects = content / "effects.txt";
  if (fs::exists(effects, ec) && !worldbuild::build_effects(effects, out, std::cerr)) return 1;
  if (!worldbuild::copy_font(font, out, std::cerr)) return 1;
  if (!worldbuild::write_sjis_table(out, std::cerr)) return 1;
  if (!worldbuild::build_scripts(content / "scripts", out, std::cerr)) return 1;
  if (!worldbuild::build_tilesets(content / "tilesets", out, std::cerr)) return 1;
  if (!worldbuild::build_maps(content / "maps", out, std::cerr)) return 1;
  // The world map display's charts, painted from the world maps just made.
  if (!worldbuild::build_world_pictures(content / "maps", out, std::cerr)) return 1;
  const fs::path monsters = content / "monsters.txt";
  if (fs::exists(monsters, ec) && !worldbuild::build_monsters(monsters, out, monster_tables, std::cerr))
    return 1;
  if (fs::is_directory(content / "models", ec)) {
    std::vector<worldbuild::MonsterSource> parsed;
    if (fs::exists(monsters, ec)) {
      std::ifstream in(monsters, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      worldbuild::MonsterError err;
      if (!worldbuild::parse_monsters(text.str(), parsed, err)) {
        std::cerr << monsters.string() << ":" << err.line << ": " << err.what << "\n";
        return 1;
      }
    }
    if (!worldbuild::build_models(content / "models", out, parsed, std::cerr)) return 1;
  }
  // The interface sheets, then the speakers' busts.
  const std::vector<fs::path> sheets{content / "sheets.txt", content / "busts.txt"};
  if (!rects.empty() && !worldbuild::build_pattern_rects(
                            sheets, "content/sample/sheets.txt, content/sample/busts.txt", rects, std::cerr))
    return 1;
  return 0;
}
