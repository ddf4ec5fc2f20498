/*
 * Turns the source text of each of two world maps into a square PNG chart. For each map the text
 * goes through the map maker, the resulting bytes are unpacked into cells, and each pixel takes
 * the colour of the cell under its centre, with land pixels darkened where they touch water. A map
 * without a source goes through the same drawing code as a grid of sea cells. The two maps share
 * no state, and a failure is logged and returned as false.
 */
#include "world_picture.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>

#include "base/codes/field_grid.h"
#include "png_out.h"

namespace worldbuild {

namespace {

constexpr uint8_t kNoPart = 255;
constexpr uint16_t kOpenSea = 63;
// At the larger scale the picture ends at unit 600 + 640 * 18.75 = 12600, which is 210 cells of 60
// units, so 250 leaves a margin.
constexpr int32_t kOpenSeaCells = 250;  // wide enough to cover the picture at either scale
constexpr std::string_view kWorld0Stem = "w_map", kWorld1Stem = "w_map01";
constexpr std::string_view kWorld0Picture = "set_011.png", kWorld1Picture = "set_036.png";

// The chart's inks, soft like a coloured old map.
constexpr ChartColour kGrass{138, 172, 96};
constexpr ChartColour kMeadow{164, 192, 110};
constexpr ChartColour kLanding{178, 204, 128};
constexpr ChartColour kRoad{196, 168, 118};
constexpr ChartColour kSand{228, 210, 156};
constexpr ChartColour kForest{70, 118, 66};
constexpr ChartColour kHills{150, 146, 90};
constexpr ChartColour kMountain{132, 106, 82};
constexpr ChartColour kSnow{236, 236, 240};
constexpr ChartColour kBridge{150, 108, 68};
constexpr ChartColour kSea{58, 108, 170};
constexpr ChartColour kShore{84, 136, 190};
constexpr ChartColour kDeepSea{30, 58, 116};
constexpr ChartColour kTown{172, 62, 48};
constexpr ChartColour kOutside{16, 30, 70};

// The land side of the coast is inked at this share of its colour.
constexpr int kCoastInk = 70;  // percent

// Whether `t` is one of the shore tiles or one of their animation frames
// (frames of 63-70 at 128-135, 147-154, 166-173; of 107-111 at 136-140,
// 155-159, 174-178).
bool shore_or_frame(uint16_t t, bool& open) {
  open = false;
  if (t == kOpenSea) return open = true;
  if ((t >= 64 && t <= 70) || (t >= 107 && t <= 111)) return true;
  // Each run of 13 holds one animation frame of both shore groups. Its first tile is the frame of
  // 63 and so open sea, the other twelve are shore: 147 is open, 148-159 are not, and 160 is no
  // shore tile at all.
  for (const uint16_t first : {uint16_t{128}, uint16_t{147}, uint16_t{166}}) {
    if (t == first) return open = true;
    if (t > first && t <= first + 12) return true;
  }
  return false;
}

// Little-endian, so the bytes C8 00 give 200. There is no bounds check here: the caller must know
// that `at + 1` lies inside `b`.
int32_t read16(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8;
}

// The channels are multiplied as int, so nothing wraps before the division, which rounds down:
// 138, 172, 96 becomes 96, 120, 67.
ChartColour inked(ChartColour c) {
  return {static_cast<uint8_t>(c.r * kCoastInk / 100), static_cast<uint8_t>(c.g * kCoastInk / 100),
          static_cast<uint8_t>(c.b * kCoastInk / 100)};
}

// The cell under map unit (ux, uy), or -1 off the map.
int64_t cell_at(const WorldCells& w, int64_t ux, int64_t uy) {
  // Tested before dividing, because integer division rounds towards zero: unit -30 would otherwise
  // land in cell 0 instead of off the map.
  if (ux < 0 || uy < 0) return -1;
  const int64_t cx = ux / game::grid::kCell, cy = uy / game::grid::kCell;
  if (cx >= w.width || cy >= w.height) return -1;
  return cy * w.width + cx;
}

bool read_text(const std::filesystem::path& file, std::string& text) {
  std::ifstream f(file, std::ios::binary);
  if (!f) return false;
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool save(const Image& image, const std::filesystem::path& file, std::ostream& log) {
  std::vector<uint8_t> png;
  std::string why;
  // The file is written only once encoding has succeeded, and whichever step fails leaves its
  // reason in `why`.
  if (!encode_png(image, png, why) || !write_bytes(file, png, why)) {
    log << "worldbuild: " << file.filename().string() << ": " << why << "\n";
    return false;
  }
  return true;
}

// The chart of the world map `stem` of DIR into OUT/`picture`.
bool build_one(const std::filesystem::path& dir, std::string_view stem, int32_t scale,
               std::string_view picture, const std::filesystem::path& out, std::ostream& log) {
  const std::filesystem::path file = dir / (std::string(stem) + ".txt");
  std::error_code ec;
  // The error code form does not throw. A path whose state cannot be determined also counts as
  // absent and gets the sea chart.
  if (!std::filesystem::exists(file, ec)) return save(draw_open_sea_picture(scale), out / picture, log);
  std::string text;
  if (!read_text(file, text)) {
    log << "worldbuild: cannot read maps/" << stem << ".txt\n";
    return false;
  }
  WorldCells cells;
  MapError err;
  if (!world_cells_from_source(stem, text, cells, err)) {
    log << "worldbuild: maps/" << stem << ".txt";
    // A line of 0 or below means the error belongs to no single line, so the number is left out.
    if (err.line > 0) log << ":" << err.line;
    log << ": " << err.what << "\n";
    // Removes a picture left by an earlier run, so that a refused map does not keep showing its
    // old chart. A failed removal is ignored, as the result is false anyway.
    std::filesystem::remove(out / picture, ec);
    return false;
  }
  return save(draw_world_picture(cells, scale), out / picture, log);
}

}  // namespace

ChartColour world_cell_colour(uint16_t tile, uint8_t part, bool& water) {
  water = false;
  // Decided before the tile is looked at, with `water` still false: a town standing on a sea tile
  // counts as land, and is inked as coast where it meets water.
  if (part == 0) return kTown;
  if (tile == kMapEmptyCell) tile = 0;
  bool open = false;
  if (shore_or_frame(tile, open)) {
    water = true;
    return open ? kSea : kShore;
  }
  switch (tile) {
    case 0:
      return kGrass;
    case 1:
      return kMeadow;
    case 2:
      return kRoad;
    case 3:
      return kSand;
    case 4:
      return kForest;
    case 5:
      return kHills;
    case 6:
      return kMountain;
    case 7:
      return kSnow;
    case 8:
    case 9:
      return kBridge;
    case 44:
      return kLanding;
    case 76:
      water = true;
      return kDeepSea;
    default:
      // A tile the chart has no ink for is drawn as plain land.
      return kGrass;
  }
}

ChartColour world_outside_colour() {
  return kOutside;
}

bool world_cells_from_source(std::string_view stem, std::string_view source, WorldCells& out, MapError& err) {
  // Cleared first, so a refused source leaves a map of 0 by 0 cells rather than the caller's old
  // contents.
  out = WorldCells{};
  std::vector<MapResource> files;
  if (!make_map(stem, source, files, err)) return false;
  // The first two files are the cells and the upper layer, each headed by
  // the map's width and height.
  const std::vector<uint8_t>& lower = files.at(0).bytes;
  const std::vector<uint8_t>& upper = files.at(1).bytes;
  out.width = read16(lower, 0);
  out.height = read16(lower, 2);
  const size_t cells = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
  out.lower.resize(cells);
  // The cells start after the 4-byte header, two bytes each: cell 3 is read at byte 10. The upper
  // layer below has the same header but one byte a cell.
  for (size_t k = 0; k < cells; ++k) out.lower[k] = static_cast<uint16_t>(read16(lower, 4 + 2 * k));
  out.upper.assign(upper.begin() + 4, upper.begin() + 4 + static_cast<std::ptrdiff_t>(cells));
  return true;
}

Image draw_world_picture(const WorldCells& cells, int32_t scale) {
  Image img;
  img.width = img.height = kWorldPictureSize;
  // Filling with 255 makes every pixel opaque; the loop below sets only red, green and blue.
  img.rgba.assign(static_cast<size_t>(kWorldPictureSize) * kWorldPictureSize * 4, 255);
  const size_t count =
      static_cast<size_t>(std::max(cells.width, 0)) * static_cast<size_t>(std::max(cells.height, 0));
  // The sizes must match the dimensions exactly, since `colour_of` indexes both layers without a
  // check of its own.
  const bool usable = scale > 0 && cells.lower.size() == count && cells.upper.size() == count;

  // The map unit under the centre of pixel p: 600 + (p + 0.5) * scale / 65536,
  // in whole units (the cells are 60 units, so nothing finer matters).
  auto unit = [&](int p) { return kWorldPictureOrigin + ((2 * int64_t{p} + 1) * scale) / (2 * 65536); };
  auto colour_of = [&](int64_t cell, bool& water) {
    if (cell < 0) {
      // Beyond the map counts as water, so land at the map's edge gets a coast line as well.
      water = true;
      return kOutside;
    }
    const auto k = static_cast<size_t>(cell);
    return world_cell_colour(cells.lower[k], cells.upper[k], water);
  };

  for (int py = 0; py < kWorldPictureSize; ++py) {
    for (int px = 0; px < kWorldPictureSize; ++px) {
      ChartColour c = kOutside;
      if (usable) {
        const int64_t ux = unit(px), uy = unit(py);
        bool water = false;
        c = colour_of(cell_at(cells, ux, uy), water);
        if (!water) {
          // Land whose neighbouring pixel shows sea is the coast: ink it.
          const int64_t around[4][2] = {
              {unit(px - 1), uy}, {unit(px + 1), uy}, {ux, unit(py - 1)}, {ux, unit(py + 1)}};
          // The test looks one pixel away, not one cell, so the line stays one pixel thick
          // although a cell spans about three. Diagonal neighbours do not count, and the break
          // keeps a pixel with several sea neighbours from being darkened twice.
          for (const auto& a : around) {
            bool sea = false;
            colour_of(cell_at(cells, a[0], a[1]), sea);
            if (sea) {
              c = inked(c);
              break;
            }
          }
        }
      }
      uint8_t* p = &img.rgba[(static_cast<size_t>(py) * kWorldPictureSize + static_cast<size_t>(px)) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  }
  return img;
}

Image draw_open_sea_picture(int32_t scale) {
  WorldCells sea;
  sea.width = sea.height = kOpenSeaCells;
  sea.lower.assign(static_cast<size_t>(kOpenSeaCells) * kOpenSeaCells, kOpenSea);
  sea.upper.assign(sea.lower.size(), kNoPart);
  return draw_world_picture(sea, scale);
}

bool build_world_pictures(const std::filesystem::path& dir, const std::filesystem::path& out,
                          std::ostream& log) {
  try {
    const bool first = build_one(dir, kWorld0Stem, kWorldPictureScale0, kWorld0Picture, out, log);
    const bool second = build_one(dir, kWorld1Stem, kWorldPictureScale1, kWorld1Picture, out, log);
    // Both results are taken before they are combined, so a refused first map does not stop the
    // second from being built. An exception from the first does skip it.
    return first && second;
  } catch (const std::exception& e) {
    log << "worldbuild: world pictures: " << e.what() << "\n";
    return false;
  }
}

}  // namespace worldbuild
