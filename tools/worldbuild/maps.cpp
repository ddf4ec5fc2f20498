/*
 * Compiles line-based text sources into the binary map and tile attribute files. build_maps and
 * build_tilesets walk a folder, pass each .txt source to make_map or make_tile_attributes, and
 * write the byte buffers that come back. The parsers stop at the first fault by throwing a Refusal
 * through refuse; the make_ functions turn it into a MapError, so a refused source has no new
 * files written. MapReader collects a whole map in its members before it serialises anything,
 * because defaults and warp levels depend on statements that may come in different orders. The
 * size must come before the other statements, and a grid's letters must be declared above the
 * grid.
 */
#include "maps.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>

#include "source_text.h"

namespace worldbuild {

namespace {

using source::blank;
using source::Refusal;
using source::refuse;
using source::str;
using source::tokens;
using source::trim;

// The stems of the game's 34 maps, by map number.  Map 0 and 33 are the
// world maps (no warp file), 1-13 the towns (no encounter-zone file).
const std::string_view kMapStems[] = {
    "w_map",   "m_map00", "m_map01", "m_map02", "m_map03", "m_map04", "m_map05", "m_map06", "m_map07",
    "m_map08", "m_map09", "m_map10", "m_map11", "m_map12", "s_map00", "f_map00", "d_map00", "h_map00",
    "d_map01", "h_map01", "f_map01", "h_map02", "l_map00", "h_map03", "t_map00", "d_map02", "h_map04",
    "h_map05", "t_map01", "l_map01", "l_map02", "t_map02", "l_map03", "w_map01"};
// These are positions in kMapStems, so inserting or reordering a stem changes which maps count as
// world maps or towns.
constexpr int kWorldMap0 = 0, kWorldMap1 = 33, kFirstTown = 1, kLastTown = 13;

// The tile sets, by the first letter of their file names.
const std::string_view kTileSets[] = {"w", "m", "s", "d", "j", "l"};

// The endings of the six files of a map, after its stem.
constexpr std::string_view kCellSuffix = "_mp", kUpperSuffix = "_1_mp", kStopSuffix = "(HIGH)_st_mp",
                           kWarpSuffix = "(HIGH)_wp_mp", kZoneSuffix = "(MON)_ms_mp",
                           kHeightSuffix = "(HIGH)_1_mp";

// One above kMapMaxPart, so the mark for an empty upper cell cannot collide with a real part
// number.
constexpr uint8_t kNoPart = 255;
// The top height must stay at 15 or below: write() packs each height into four bits.
constexpr int32_t kMinHeight = 1, kMaxHeight = 15;
constexpr int32_t kFacings = 8;  // direction codes 0-7
constexpr size_t kWarpBytes = 11;

// The keys of a warp record, with the byte each fills; byte 8 is not read by
// the game and stays 0.
struct WarpKey {
  // The text before the '=' in a warp statement.
  std::string_view name;
  // Position in Warp::b, which is also the byte offset in the record and the case label in
  // MapReader::warp.
  size_t at;
  // When false, the key may be left out: w, h, to_w and to_h then become 1, and level is taken
  // from the height layer.
  bool needed;
};
const WarpKey kWarpKeys[] = {{"x", 0, true},     {"y", 1, true},      {"facing", 2, true}, {"w", 3, false},
                             {"h", 4, false},    {"level", 5, false}, {"to_x", 6, true},   {"to_y", 7, true},
                             {"to_w", 9, false}, {"to_h", 10, false}};

// ----------------------------------------------------------------- helpers

std::string_view uncomment(std::string_view line) {
  // Without a '#', find gives npos and substr keeps the whole line.
  return trim(line.substr(0, line.find('#')));
}

// The returned views point into `source`, so that text has to outlive them. A final newline adds
// no extra line: "a\nb\n" gives two lines, while an empty line in the middle is kept so that line
// numbers stay right.
std::vector<std::string_view> split_lines(std::string_view source) {
  // A UTF-8 byte order mark would otherwise become part of the first word and make that statement
  // unknown.
  if (source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!source.empty()) {
    const size_t nl = source.find('\n');
    lines.push_back(source.substr(0, nl));
    source = nl == std::string_view::npos ? std::string_view{} : source.substr(nl + 1);
  }
  return lines;
}

// A decimal number, optionally negative; nothing for other text.
std::optional<int64_t> parse_number(std::string_view s) {
  bool neg = false;
  if (!s.empty() && s[0] == '-') neg = true, s.remove_prefix(1);
  // Nine digits keep the value below 1,000,000,000, so neither the sum here nor the later cast to
  // int32_t can overflow. The count includes leading zeros, and a lone "-" is empty by now and is
  // refused too.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return neg ? -v : v;
}

// Both bounds are inclusive. Text that is not a number and a number out of range get separate
// messages; refuse throws, so the value is only read when there is one.
int32_t number(int line, std::string_view s, int64_t lo, int64_t hi, std::string_view what) {
  const std::optional<int64_t> v = parse_number(s);
  if (!v) refuse(line, "'" + str(s) + "' is not a number");
  if (*v < lo || *v > hi)
    refuse(line, str(what) + " " + str(s) + " is outside " + std::to_string(lo) + "-" + std::to_string(hi));
  return static_cast<int32_t>(*v);
}

// Low byte first: 600 is 0x0258 and is stored as 58 02. Bits above the sixteenth are dropped.
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x & 0xFF));
  v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
}

// ---------------------------------------------------------------- the map

// A letter of a grid: any visible ASCII character but '#', which starts a comment.
bool letter(char c) {
  // Bytes from 0x80 up fail whether char is signed or not: they are either negative, so below the
  // space, or above 0x7F. The space is left out, so a legend can never declare it and a gap inside
  // a grid row is refused.
  return c > ' ' && c < 0x7F && c != '#';
}

constexpr char kHex[] = "0123456789ABCDEF";

// A grid character as a message shows it.
std::string shown(char c) {
  // Characters that cannot be letters are shown as a byte value, so a tab reads "the byte 0x09".
  // The cast to uint8_t keeps a negative char from indexing kHex below zero.
  if (letter(c)) return "'" + std::string(1, c) + "'";
  const auto b = static_cast<uint8_t>(c);
  return std::string("the byte 0x") + kHex[b >> 4] + kHex[b & 15];
}

// Reads one map and then writes its files: construct it with the stem, then call run once. The
// members keep what earlier statements gave, and nothing resets them between runs.
class MapReader {
 public:
  MapReader(std::string_view stem, std::vector<MapResource>& out) : stem_(stem), out_(out) {
    const auto* it = std::find(std::begin(kMapStems), std::end(kMapStems), stem);
    if (it == std::end(kMapStems)) refuse(0, "no map of the game is named " + str(stem));
    const auto map = static_cast<int>(it - std::begin(kMapStems));
    world_ = map == kWorldMap0 || map == kWorldMap1;
    town_ = map >= kFirstTown && map <= kLastTown;
    // 0 is a valid tile, part and zone value, so -1 marks a letter that has not been declared.
    tiles_.fill(-1);
    parts_.fill(-1);
    zones_.fill(-1);
  }

  void run(std::string_view source) {
    lines_ = split_lines(source);
    for (size_t i = 0; i < lines_.size(); ++i) {
      const std::vector<std::string_view> t = tokens(lines_[i]);
      if (t.empty()) continue;
      // A grid statement returns the index of its `end` line, so the loop's ++i continues after
      // the grid; a one-line statement returns its own index.
      i = statement(i, t);
    }
    // A width of 0 can only mean that no size was read, because size accepts 1 and up. These
    // checks wait until the whole source is read, as the missing statement could have stood on the
    // last line.
    if (width_ == 0) refuse(0, "no size W H");
    if (lower_.empty()) refuse(0, "no lower grid: every map has cells");
    if (stops_.empty()) refuse(0, "no stop: a map needs 1-" + std::to_string(kMapMaxStops) + " scroll stops");
    write();
  }

 private:
  // Reads the statement at line index `i`; the index of its last line.
  size_t statement(size_t i, const std::vector<std::string_view>& t) {
    // Messages count lines from 1, which leaves 0 free to mean the whole file.
    const int line = static_cast<int>(i) + 1;
    const std::string_view w = t[0];
    if (w == "size") {
      if (width_ != 0) refuse(line, "size given twice");
      if (t.size() != 3) refuse(line, "size takes W H");
      width_ = number(line, t[1], 1, kMapMaxCells, "width");
      height_ = number(line, t[2], 1, kMapMaxCells, "height");
      return i;
    }
    // Grid lengths and the ranges of stops and warps are computed from the size, so nothing can be
    // checked before it is known.
    if (width_ == 0) refuse(line, "size W H must come first");
    const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (w == "tile" || w == "part" || w == "zone") {
      legend(line, t);
    } else if (w == "lower") {
      once(line, t, lower_line_, 1);
      // Sized up front because the callback writes by index; grid() either fills every cell or
      // refuses.
      lower_.resize(cells);
      return grid(i, [&](int l, char c, size_t k) {
        // The letter is looked up as the row is read, so a tile line further down comes too late.
        // The cast keeps the index within 0-255.
        if (tiles_[static_cast<uint8_t>(c)] < 0) refuse(l, shown(c) + " is no tile letter");
        lower_[k] = static_cast<uint16_t>(tiles_[static_cast<uint8_t>(c)]);
      });
    } else if (w == "upper") {
      once(line, t, upper_line_, 1);
      upper_.resize(cells);
      return grid(i, [&](int l, char c, size_t k) {
        if (parts_[static_cast<uint8_t>(c)] < 0) refuse(l, shown(c) + " is no part letter");
        upper_[k] = static_cast<uint8_t>(parts_[static_cast<uint8_t>(c)]);
      });
    } else if (w == "heights") {
      once(line, t, heights_line_, 2);
      // With a value there is no grid and no `end`: "heights 3" sets every cell to 3.
      if (t.size() == 2) {
        heights_.assign(cells, static_cast<uint8_t>(number(line, t[1], kMinHeight, kMaxHeight, "height")));
        return i;
      }
      heights_.resize(cells);
      return grid(i, [&](int l, char c, size_t k) {
        // Reads one hexadecimal digit in either case: 'c' gives 12. '0' falls through to -1 and is
        // refused with the rest, since heights start at 1.
        const int d = c >= '1' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < kMinHeight) refuse(l, shown(c) + " is no height (1-9, a-f)");
        heights_[k] = static_cast<uint8_t>(d);
      });
    } else if (w == "zones") {
      if (town_) refuse(line, "the towns have no encounter-zone file");
      once(line, t, zones_line_, 2);
      if (t.size() == 2) {
        // Signed and unsigned spellings of a byte are both accepted: -1 and 255 are stored as the
        // same 0xFF.
        zones_grid_.assign(cells, static_cast<uint8_t>(number(line, t[1], -128, 255, "zone") & 0xFF));
        return i;
      }
      zones_grid_.resize(cells);
      return grid(i, [&](int l, char c, size_t k) {
        if (zones_[static_cast<uint8_t>(c)] < 0) refuse(l, shown(c) + " is no zone letter");
        zones_grid_[k] = static_cast<uint8_t>(zones_[static_cast<uint8_t>(c)]);
      });
    } else if (w == "stop") {
      stop(line, t);
    } else if (w == "warp") {
      warp(line, t);
    } else if (w == "end") {
      // grid() consumes the `end` that closes a grid, so one arriving here has nothing to close,
      // for example after "heights 3".
      refuse(line, "end without a grid");
    } else {
      refuse(line, "unknown statement " + str(w));
    }
    return i;
  }

  // A statement that may stand once, with at most `max_words` words.
  void once(int line, const std::vector<std::string_view>& t, int& seen, size_t max_words) {
    // `seen` holds the line of the first use, with 0 for none, so it serves both as the flag and
    // as the line number in the message.
    if (seen != 0) refuse(line, str(t[0]) + " given twice (first on line " + std::to_string(seen) + ")");
    if (t.size() > max_words)
      refuse(line, max_words == 1 ? str(t[0]) + " takes nothing; its rows follow"
                                  : str(t[0]) + " takes one value for every cell, or nothing and a grid");
    seen = line;
  }

  // Handles tile, part and zone alike: the first word picks the table and the value range. The
  // tables are separate, so one letter may stand for a tile in the lower grid and a part in the
  // upper one.
  void legend(int line, const std::vector<std::string_view>& t) {
    if (t.size() != 3) refuse(line, str(t[0]) + " takes LETTER VALUE");
    if (t[1].size() != 1 || !letter(t[1][0]))
      refuse(line, "'" + str(t[1]) + "' is not one letter (a visible character but #)");
    const auto c = static_cast<uint8_t>(t[1][0]);
    int32_t value = 0;
    std::array<int32_t, 256>* table = nullptr;
    if (t[0] == "tile") {
      table = &tiles_;
      // The empty cell is held as 65535 in a 32-bit slot, so it stays distinct from the -1 of an
      // undeclared letter and still fits the 16-bit cell.
      value = t[2] == "empty" ? kMapEmptyCell : number(line, t[2], 0, kMapTiles - 1, "tile number");
    } else if (t[0] == "part") {
      table = &parts_;
      value = t[2] == "none" ? kNoPart : number(line, t[2], 0, kMapMaxPart, "upper part");
    } else {
      if (town_) refuse(line, "the towns have no encounter-zone file");
      table = &zones_;
      // Masking turns negative zones into 128-255, which keeps -1 free as the undeclared mark.
      value = number(line, t[2], -128, 255, "zone") & 0xFF;
    }
    // A letter has one meaning per table, though two letters may share a value.
    if ((*table)[c] >= 0) refuse(line, str(t[0]) + " letter " + str(t[1]) + " given twice");
    (*table)[c] = value;
  }

  // Reads the rows of the grid opened at line index `i` up to its `end`,
  // calling `put(line, letter, cell number)` for every cell.
  template <class Put>
  size_t grid(size_t i, Put put) {
    // Looks for the closing line first, so a missing `end` is reported at the statement that
    // opened the grid and not as a bad row further down.
    size_t end = i + 1;
    while (end < lines_.size() && uncomment(lines_[end]) != "end") ++end;
    if (end == lines_.size()) refuse(static_cast<int>(i) + 1, str(tokens(lines_[i])[0]) + " without end");
    int32_t rows = 0;
    for (size_t j = i + 1; j < end; ++j) {
      const int line = static_cast<int>(j) + 1;
      const std::string_view row = uncomment(lines_[j]);
      // Blank and comment-only lines between rows are skipped and do not count towards the height.
      if (row.empty()) continue;
      // Checked before the row is stored, which keeps the cell number within the vector the caller
      // sized.
      if (rows == height_) refuse(line, "more rows than the map is high (" + std::to_string(height_) + ")");
      if (row.size() != static_cast<size_t>(width_))
        refuse(line, "a row of " + std::to_string(row.size()) + " cells; the map is " +
                         std::to_string(width_) + " wide");
      // Cells are numbered row by row: on a map 20 wide, column 5 of row 2 (both from 0) is cell
      // 45.
      for (size_t x = 0; x < row.size(); ++x)
        put(line, row[x], static_cast<size_t>(rows) * static_cast<size_t>(width_) + x);
      ++rows;
    }
    // Too few rows can only be known at the end, so the message names the `end` line.
    if (rows != height_)
      refuse(static_cast<int>(end) + 1,
             std::to_string(rows) + " rows; the map is " + std::to_string(height_) + " high");
    return end;
  }

  void stop(int line, const std::vector<std::string_view>& t) {
    if (t.size() != 5) refuse(line, "stop takes LEFT TOP RIGHT BOTTOM");
    // The limit is checked before the push; it also keeps the count within the single byte that
    // write() gives it.
    if (stops_.size() == static_cast<size_t>(kMapMaxStops))
      refuse(line, "more than " + std::to_string(kMapMaxStops) + " scroll stops");
    const int32_t l = number(line, t[1], 0, width_ - 1, "left"),
                  top = number(line, t[2], 0, height_ - 1, "top");
    // Right and bottom start one past left and top and may equal the map's size, so a stop spans
    // at least one cell. On a map 40 wide, left 0 and right 40 cover the full width.
    const int32_t r = number(line, t[3], l + 1, width_, "right");
    const int32_t b = number(line, t[4], top + 1, height_, "bottom");
    // This order, left, top, right, bottom, is the order of the values in the stop file.
    stops_.push_back({static_cast<uint16_t>(l), static_cast<uint16_t>(top), static_cast<uint16_t>(r),
                      static_cast<uint16_t>(b)});
  }

  struct Warp {
    // Indexed by byte offset in the record. The values are kept wide so that the sums in warp()
    // cannot wrap, and are narrowed when written.
    std::array<int32_t, kWarpBytes> b{};
    // Tells write() whether to keep byte 5 or fill it from the height layer.
    bool level_given = false;
  };

  // Keys may come in any order. Each value is checked alone first, and the two areas are checked
  // against the map once all keys are in.
  void warp(int line, const std::vector<std::string_view>& t) {
    if (world_) refuse(line, "the world maps have no warp file");
    if (warps_.size() == static_cast<size_t>(kMapMaxWarps))
      refuse(line, "more than " + std::to_string(kMapMaxWarps) + " warps");
    Warp wp;
    // Trigger and destination areas are one cell by one cell unless their sizes are given.
    wp.b[3] = wp.b[4] = wp.b[9] = wp.b[10] = 1;
    std::array<bool, kWarpBytes> given{};
    for (size_t k = 1; k < t.size(); ++k) {
      const size_t eq = t[k].find('=');
      if (eq == std::string_view::npos) refuse(line, "'" + str(t[k]) + "' is not KEY=VALUE");
      const std::string_view key = t[k].substr(0, eq), value = t[k].substr(eq + 1);
      const WarpKey* def = std::find_if(std::begin(kWarpKeys), std::end(kWarpKeys),
                                        [&](const WarpKey& d) { return d.name == key; });
      if (def == std::end(kWarpKeys)) refuse(line, "unknown warp key " + str(key));
      if (given[def->at]) refuse(line, "warp key " + str(key) + " given twice");
      given[def->at] = true;
      int64_t lo = 0, hi = 0;
      // Grouped by what the byte measures: columns, rows, facing, widths, heights. Only level,
      // byte 5, reaches the default, so a new key needs its own case.
      switch (def->at) {
        case 0:
        case 6:
          lo = 0, hi = width_ - 1;
          break;
        case 1:
        case 7:
          lo = 0, hi = height_ - 1;
          break;
        case 2:
          lo = 0, hi = kFacings - 1;
          break;
        case 3:
        case 9:
          lo = 1, hi = width_;
          break;
        case 4:
        case 10:
          lo = 1, hi = height_;
          break;
        default:
          lo = kMinHeight, hi = kMaxHeight;
          break;
      }
      wp.b[def->at] = number(line, value, lo, hi, "warp " + str(key));
    }
    for (const WarpKey& d : kWarpKeys)
      if (d.needed && !given[d.at]) refuse(line, "warp needs " + str(d.name) + "=");
    // Start and size can each be in range and still reach too far together: on a map 20 wide, x=15
    // with w=5 fits, but w=6 gives 21 and is refused.
    if (wp.b[0] + wp.b[3] > width_ || wp.b[1] + wp.b[4] > height_)
      refuse(line, "the warp's trigger area runs off the map");
    // The destination is measured against this map's own size, as the record has no field for
    // another map.
    if (wp.b[6] + wp.b[9] > width_ || wp.b[7] + wp.b[10] > height_)
      refuse(line, "the warp's destination runs off the map");
    wp.level_given = given[5];
    warps_.push_back(wp);
  }

  // ----------------------------------------------------------- the files

  void write() {
    // An empty vector means the layer was never given, since a layer that was given holds at least
    // one cell. The defaults are no upper parts, height 1 and zone 0; the heights must be filled
    // before the warps below read them.
    const size_t cells = lower_.size();
    if (upper_.empty()) upper_.assign(cells, kNoPart);
    if (heights_.empty()) heights_.assign(cells, kMinHeight);
    if (zones_grid_.empty()) zones_grid_.assign(cells, 0);
    const auto w = static_cast<uint32_t>(width_), h = static_cast<uint32_t>(height_);

    // Width and height, then two bytes a cell: a map of 20 by 15 gives 4 + 600 = 604 bytes.
    std::vector<uint8_t> cell;
    put16(cell, w);
    put16(cell, h);
    for (const uint16_t c : lower_) put16(cell, c);
    add(kCellSuffix, std::move(cell));

    std::vector<uint8_t> upper;
    put16(upper, w);
    put16(upper, h);
    upper.insert(upper.end(), upper_.begin(), upper_.end());
    add(kUpperSuffix, std::move(upper));

    // The braces make a vector of one element, the count; parentheses would make a vector of that
    // many zeros. Eight bytes per stop follow.
    std::vector<uint8_t> stops{static_cast<uint8_t>(stops_.size())};
    for (const auto& s : stops_)
      for (const uint16_t v : s) put16(stops, v);
    add(kStopSuffix, std::move(stops));

    if (!world_) {
      // The file is written even without warps and is then the single count byte 0.
      std::vector<uint8_t> warps{static_cast<uint8_t>(warps_.size())};
      // Levels are settled here and not in warp(), because the heights statement may stand below
      // the warp that needs it.
      for (Warp& wp : warps_) {
        // The trigger's level is, unless given, the height of its top-left cell.
        if (!wp.level_given) wp.b[5] = heights_[static_cast<size_t>(wp.b[1] * width_ + wp.b[0])];
        for (const int32_t b : wp.b) warps.push_back(static_cast<uint8_t>(b));
      }
      add(kWarpSuffix, std::move(warps));
    }

    if (!town_) {
      std::vector<uint8_t> zones;
      put16(zones, w);
      put16(zones, h);
      zones.insert(zones.end(), zones_grid_.begin(), zones_grid_.end());
      add(kZoneSuffix, std::move(zones));
    }

    // Two heights a byte, the high nibble first, running on across rows.
    std::vector<uint8_t> heights{static_cast<uint8_t>(w), static_cast<uint8_t>(h)};
    // Rounds up for an odd number of cells: 15 cells take 8 bytes, and the last low nibble stays
    // 0. The new bytes are zero, which the |= below relies on.
    heights.resize(2 + (cells + 1) / 2);
    // Even cells take the high nibble and odd cells the low one: heights 3 and 10 become 0x3A.
    for (size_t k = 0; k < cells; ++k)
      heights[2 + k / 2] |= static_cast<uint8_t>(k % 2 == 0 ? heights_[k] << 4 : heights_[k]);
    add(kHeightSuffix, std::move(heights));
  }

  // The name is the stem, the suffix and ".bin"; build_maps builds the same names when it removes
  // the files of a refused map, so the two must change together.
  void add(std::string_view suffix, std::vector<uint8_t> bytes) {
    out_.push_back(MapResource{str(stem_) + str(suffix) + ".bin", std::move(bytes)});
  }

  std::string_view stem_;
  std::vector<MapResource>& out_;
  bool world_ = false, town_ = false;
  // Views into the text given to run, so they are valid only while that text is.
  std::vector<std::string_view> lines_;
  int32_t width_ = 0, height_ = 0;
  std::array<int32_t, 256> tiles_{}, parts_{}, zones_{};  // by letter; -1 not given
  // Line on which the statement was first given, 0 until then; once() reads and sets them.
  int lower_line_ = 0, upper_line_ = 0, heights_line_ = 0, zones_line_ = 0;
  std::vector<uint16_t> lower_;
  std::vector<uint8_t> upper_, heights_, zones_grid_;
  std::vector<std::array<uint16_t, 4>> stops_;
  std::vector<Warp> warps_;
};

// ------------------------------------------------------ tile attributes

// "K" or "K+" (the alternate variant, K + 34), K 0-23.
int32_t kind(int line, std::string_view s) {
  // "5+" becomes 5 + 34 = 39. A bare "+" leaves empty text, which number() refuses.
  const bool alternate = !s.empty() && s.back() == '+';
  if (alternate) s.remove_suffix(1);
  const int32_t k = number(line, s, 0, kTileKinds - 1, "kind");
  return alternate ? k + kTileKindAlternate : k;
}

void read_tile_attributes(std::string_view source, std::vector<uint8_t>& out) {
  const std::vector<std::string_view> lines = split_lines(source);
  int32_t tiles = 0;
  // Kind 0 is valid, so an optional tells a missing default from a default of 0.
  std::optional<int32_t> fallback;
  std::vector<int32_t> kinds;  // by tile; -1 not listed
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> t = tokens(lines[i]);
    if (t.empty()) continue;
    const int line = static_cast<int>(i) + 1;
    if (t[0] == "tiles") {
      if (tiles != 0) refuse(line, "tiles given twice");
      if (t.size() != 2) refuse(line, "tiles takes N");
      tiles = number(line, t[1], 1, kMapTiles, "tiles");
      kinds.assign(static_cast<size_t>(tiles), -1);
      continue;
    }
    // The count sizes `kinds` and bounds the tile numbers, so it has to be known before either is
    // used.
    if (tiles == 0) refuse(line, "tiles N must come first");
    if (t[0] == "default") {
      if (fallback) refuse(line, "default given twice");
      if (t.size() != 2) refuse(line, "default takes K");
      fallback = kind(line, t[1]);
    } else if (t[0] == "kind") {
      // The colon must be attached to the kind, as in "kind 5+: 0-9 12"; two characters is the
      // shortest form, one digit and the colon.
      if (t.size() < 3 || t[1].size() < 2 || t[1].back() != ':') refuse(line, "kind takes K: TILES...");
      const int32_t k = kind(line, t[1].substr(0, t[1].size() - 1));
      for (size_t j = 2; j < t.size(); ++j) {
        // The search starts at the second character, so a leading minus is not taken for a range:
        // "-3" goes to number() whole and is refused as out of range.
        const size_t dash = t[j].find('-', 1);
        const int32_t first = number(line, t[j].substr(0, dash), 0, tiles - 1, "tile");
        // The lower bound is `first`, so a reversed range such as 9-4 is refused; a single tile is
        // a range of one.
        const int32_t last = dash == std::string_view::npos
                                 ? first
                                 : number(line, t[j].substr(dash + 1), first, tiles - 1, "tile");
        for (int32_t n = first; n <= last; ++n) {
          auto& slot = kinds[static_cast<size_t>(n)];
          // Overlapping lists are refused even when both name the same kind.
          if (slot >= 0) refuse(line, "tile " + std::to_string(n) + " has a kind already");
          slot = k;
        }
      }
    } else {
      refuse(line, "unknown statement " + str(t[0]));
    }
  }
  if (tiles == 0) refuse(0, "no tiles N");
  if (!fallback) refuse(0, "no default K");
  // The header is left as zeros, then comes one byte per tile: 600 tiles make 123 + 600 = 723
  // bytes. The default is applied only here, so its line may stand above or below the kind lines.
  out.assign(kTileAttributeHeader, 0);
  for (const int32_t k : kinds) out.push_back(static_cast<uint8_t>(k >= 0 ? k : *fallback));
}

// ------------------------------------------------------------ the folders

bool read_text(const std::filesystem::path& file, std::string& text) {
  std::ifstream f(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  // A file that could not be opened has failed without reaching its end, so both tests are false.
  // An empty file still counts as read, and the parser then refuses it.
  return f.good() || f.eof();
}

bool write_bytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes, std::ostream& log) {
  std::ofstream o(file, std::ios::binary | std::ios::trunc);
  o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // If opening failed, the write does nothing and the stream stays failed, so this one test covers
  // both steps.
  if (!o) log << "worldbuild: cannot write " << file << "\n";
  return static_cast<bool>(o);
}

// The names NAME of every DIR/NAME.txt, sorted.
std::vector<std::string> sources(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // Only files directly in the folder are taken. This iterator throws on error, and the callers
  // catch that as a std::exception.
  for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().extension() == ".txt") names.push_back(e.path().stem().string());
  }
  // Directory order is unspecified; sorting keeps the order of work and messages the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

void report(std::ostream& log, const std::string& label, const MapError& err) {
  log << "worldbuild: " << label << (err.line > 0 ? ":" + std::to_string(err.line) : std::string()) << ": "
      << err.what << "\n";
}

}  // namespace

bool make_map(std::string_view stem, std::string_view source, std::vector<MapResource>& out, MapError& err) {
  out.clear();
  try {
    // The constructor can refuse as well, so it has to stay inside the try.
    MapReader(stem, out).run(source);
    return true;
  } catch (const Refusal& r) {
    err = MapError{r.line, r.what};
    return false;
  }
}

bool make_tile_attributes(std::string_view set, std::string_view source, MapResource& out, MapError& err) {
  out = MapResource{};
  try {
    if (std::find(std::begin(kTileSets), std::end(kTileSets), set) == std::end(kTileSets))
      refuse(0, "no tile set of the game is named " + str(set) + " (w, m, s, d, j, l)");
    // Must match the name that build_tilesets removes when the source is refused.
    out.name = str(set) + "_map_cel_mp.bin";
    read_tile_attributes(source, out.bytes);
    return true;
  } catch (const Refusal& r) {
    err = MapError{r.line, r.what};
    return false;
  }
}

bool build_maps(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log) {
  namespace fs = std::filesystem;
  try {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return true;
    // A failed map clears this flag and the loop goes on, so one run reports the first fault of
    // every bad source.
    bool ok = true;
    for (const std::string& stem : sources(dir)) {
      const std::string label = "maps/" + stem + ".txt";
      std::string text;
      if (!read_text(dir / (stem + ".txt"), text)) {
        log << "worldbuild: cannot read " << label << "\n";
        ok = false;
        continue;
      }
      std::vector<MapResource> files;
      MapError err;
      if (!make_map(stem, text, files, err)) {
        report(log, label, err);
        // Tries all six endings, including one this map may never have; removing a file that does
        // not exist is not an error. Without this, a refused map would leave its older files in
        // place as if they were current.
        for (const std::string_view suffix :
             {kCellSuffix, kUpperSuffix, kStopSuffix, kWarpSuffix, kZoneSuffix, kHeightSuffix})
          fs::remove(out / (stem + str(suffix) + ".bin"), ec);
        ok = false;
        continue;
      }
      // write_bytes stands left of the && so that the remaining files are still written after an
      // earlier failure.
      for (const MapResource& f : files) ok = write_bytes(out / f.name, f.bytes, log) && ok;
    }
    return ok;
  } catch (const std::exception& e) {
    // Catches what is not a Refusal, such as an error while listing the folder; this ends the
    // whole pass, not just one map.
    log << "worldbuild: maps: " << e.what() << "\n";
    return false;
  }
}

// Works as build_maps does, with one output file per source: a bad set is reported, its old file
// removed, and the next set tried.
bool build_tilesets(const std::filesystem::path& dir, const std::filesystem::path& out, std::ostream& log) {
  namespace fs = std::filesystem;
  try {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return true;
    bool ok = true;
    for (const std::string& set : sources(dir)) {
      const std::string label = "tilesets/" + set + ".txt";
      std::string text;
      if (!read_text(dir / (set + ".txt"), text)) {
        log << "worldbuild: cannot read " << label << "\n";
        ok = false;
        continue;
      }
      MapResource file;
      MapError err;
      if (!make_tile_attributes(set, text, file, err)) {
        report(log, label, err);
        fs::remove(out / (set + "_map_cel_mp.bin"), ec);
        ok = false;
        continue;
      }
      ok = write_bytes(out / file.name, file.bytes, log) && ok;
    }
    return ok;
  } catch (const std::exception& e) {
    log << "worldbuild: tilesets: " << e.what() << "\n";
    return false;
  }
}

}  // namespace worldbuild
