// The game's rectangle lists written out as C++ from the sheets that cut
// them, so that the pictures and the pattern tables come from one source.
#include <map>
#include <sstream>

#include "pictures.h"

namespace worldbuild {

std::string pattern_rects_source(const std::vector<Sheet>& sheets, std::string_view source) {
  // Each list once, from the first sheet that cuts it, with every sheet
  // that shares it named above it.
  std::vector<const Sheet*> lists;
  std::map<std::string, std::vector<const Sheet*>> users;
  for (const auto& s : sheets) {
    auto& u = users[s.list];
    if (u.empty()) lists.push_back(&s);
    u.push_back(&s);
  }
  std::ostringstream out;
  out << "// Pattern rectangle lists of the image sets: x, y, width and height of each\n"
         "// pattern in its sheet, four shorts a pattern in pattern order.\n"
         "//\n"
         "// Written by the sample-world builder, together with the sheets, from\n"
         "//   "
      << source
      << "\n"
         "// Change that file and write this one again with the builder's\n"
         "// build_pattern_rects; a test keeps the two alike.\n"
         "#include \"data/tables/host_tables.h\"\n"
         "\n"
         "namespace game {\n"
         "\n"
         "// clang-format off\n";
  for (const Sheet* s : lists) {
    out << "\n//";
    for (const Sheet* u : users[s->list]) out << " " << u->names.front();
    out << " (" << s->width << "x" << s->height << ")\n";
    out << "const std::array<int16_t, " << s->parts.size() * 4 << "> " << s->list << "{\n";
    for (size_t i = 0; i < s->parts.size(); ++i) {
      const Part& p = s->parts[i];
      std::ostringstream row;
      row << "    " << p.x << ", " << p.y << ", " << p.w << ", " << p.h << ",";
      std::string r = row.str();
      if (r.size() < 26) r.append(26 - r.size(), ' ');
      out << r << "  // " << i << " " << p.name << "\n";
    }
    out << "};\n";
  }
  out << "\n// clang-format on\n"
         "\n"
         "}  // namespace game\n";
  return out.str();
}

}  // namespace worldbuild
