// The 5 x 5 jewel boards of characters 0-4.
//
// A board cell holds -2 (blocked), -1 (open and free), a jewel index 0-114
// (covered) or, on the jewel's anchor cell, jewel index + 1024 x (turn + 1).
// A placed-jewel entry is an unsigned short: bits 0-5 the cell of the turned
// box's top-left corner, bits 6-12 the jewel index, bits 13-15 turn + 1;
// 0xFFFF is an empty entry.  Entries that decode to anything else outside
// those ranges are treated as empty everywhere.
#include "state/jewel_board.h"

#include <array>
#include <cstddef>

#include "base/game_lib.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "state/items.h"
#include "state/parameters.h"
#include "state/save_map.h"

namespace game {

namespace {

constexpr int kCells = kJewelBoardSide * kJewelBoardSide;
constexpr int kEntries = 12;
constexpr int kFirstJewelItem = 264;
constexpr int kFirstBoardItem = 257;
constexpr int kLastBoardItem = 263;
constexpr int16_t kCellFree = -1;
constexpr int16_t kEntryEmpty = -1;
// Jewel indexes stay below 1024, so adding multiples of this step keeps the index and the turn
// separable in an anchor cell.
constexpr int kAnchorStep = 1024;
constexpr int kPartySlots = 6;
constexpr int kPageRows = 4;

bool valid_chr(int32_t chr) {
  return chr >= 0 && chr < kJewelBoards;
}
bool valid_jewel(int32_t j) {
  return j >= 0 && j < kJewelCount;
}
bool valid_cell(int32_t pos) {
  return pos >= 0 && pos < kCells;
}

// The table gives where the character's 25 cells start in scr_hensu. Neither `chr` nor `pos` is
// checked here, so callers must have validated both.
int16_t& cell(GameLib& app, int32_t chr, int32_t pos) {
  return app.scr_hensu[static_cast<size_t>(tides_idx_tbl[static_cast<size_t>(chr)] + pos)];
}
int16_t cell(const GameLib& app, int32_t chr, int32_t pos) {
  return app.scr_hensu[static_cast<size_t>(tides_idx_tbl[static_cast<size_t>(chr)] + pos)];
}
int16_t& entry_ref(GameLib& app, int32_t chr, int32_t e) {
  return app.scr_hensu[static_cast<size_t>(jewel_equ_idx_tbl[static_cast<size_t>(chr)] + e)];
}
int16_t entry_at(const GameLib& app, int32_t chr, int32_t e) {
  return app.scr_hensu[static_cast<size_t>(jewel_equ_idx_tbl[static_cast<size_t>(chr)] + e)];
}

struct Entry {
  int32_t pos = 0;
  int32_t jewel = 0;
  int32_t turn = 0;
};

// A placed jewel read from its stored short; false for an empty or damaged
// entry.
bool entry_decode(int16_t raw, Entry& out) {
  if (raw == kEntryEmpty) return false;
  // Going through the unsigned type keeps the sign out of the shifts: turn 3 is stored as 4 x
  // 8192, which makes the short negative.
  const auto v = static_cast<uint16_t>(raw);
  out.pos = v & 0x3F;
  out.jewel = (v >> 6) & 0x7F;
  // A stored turn of 0 becomes -1 and is rejected, so an entry of plain zero is not mistaken for
  // jewel 0 on cell 0.
  out.turn = (v >> 13) - 1;
  return valid_cell(out.pos) && valid_jewel(out.jewel) && out.turn >= 0 && out.turn < 4;
}

// Cell 7, jewel 14, turn 1 gives 2 x 8192 + 14 x 64 + 7 = 17287, which entry_decode splits back
// into the same three numbers. The ranges are not checked, and a value too large would spill into
// the neighbouring bits.
int16_t entry_encode(int32_t pos, int32_t jewel, int32_t turn) {
  return static_cast<int16_t>(static_cast<uint16_t>((turn + 1) * 8192 + jewel * 64 + pos));
}

// Shape number 0-61 of jewel index `j`, or -1.
int32_t jewel_shape_no(int32_t j) {
  if (!valid_jewel(j)) return -1;
  const auto row = item_dat_tbl[static_cast<size_t>(kFirstJewelItem + j)];
  if (row.size() < 4) return -1;
  // The shape number is the high byte of the fourth value in the item row: 0x0503 would give shape
  // 5.
  const int32_t shape = (row[3] >> 8) & 0xFF;
  return shape < kJewelShapes ? shape : -1;
}

// The row of shape `shape`, or an empty span when it is out of place.
std::span<const int16_t> shape_row(int32_t shape) {
  // A row is width, height, anchor column, then width x height cells. Checking the sizes and the
  // row length here lets the callers index the cells without further tests.
  if (shape < 0 || shape >= kJewelShapes) return {};
  const auto s = jewel_type_tbl[static_cast<size_t>(shape)];
  if (s.size() < 3 || s[0] < 0 || s[1] < 0 || s[0] > kJewelBoardSide || s[1] > kJewelBoardSide) return {};
  if (s.size() < static_cast<size_t>(3 + s[0] * s[1])) return {};
  return s;
}

std::span<const int16_t> jewel_shape(int32_t j) {
  return shape_row(jewel_shape_no(j));
}

// The unturned size of jewel index `j`; 0 x 0 when it has no shape.
void jewel_wh(int32_t j, int32_t& w, int32_t& h) {
  const auto s = jewel_shape(j);
  w = s.empty() ? 0 : s[0];
  h = s.empty() ? 0 : s[1];
}

// Calls `fn(board cell)` for every filled cell of the shape work area with
// its box's top-left corner on `pos`; cells that would leave the board are
// passed as -1.
template <typename Fn>
void walk_shape(const GameLib& app, int32_t pos, Fn&& fn) {
  for (int i = 0; i < app.jewel_type_sizey; ++i) {
    for (int k = 0; k < app.jewel_type_sizex; ++k) {
      const int a = app.jewel_type_idx + 5 * i + k;
      if (a < 0 || a >= kCells || app.jewel_type_area[static_cast<size_t>(a)] == 0) continue;
      // Cells are numbered straight through, so a box that sticks out on the right runs on into
      // the next row: from cell 4, a width of 2 reaches cell 5. Only positions outside 0-24 are
      // passed as -1; jewel_place therefore tests the box against the board's columns beforehand.
      const int32_t p = pos + 5 * i + k;
      fn(valid_cell(p) ? p : -1);
    }
  }
}

// The anchor test shared by del_jewel and chk_del_jewel: the anchor cell holds
// this jewel's anchor value, or is blocked.
bool anchor_matches(const GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no) {
  // Reads the anchor column and turn from the shape work area, so jewel_type_area_set must have
  // run for this same jewel and turn.
  const int32_t a = pos + app.jewel_type_base_x;
  if (!valid_cell(a)) return false;
  const int16_t v = cell(app, chr, a);
  // A blocked anchor is accepted because tides_cells_set may have overwritten it when the board
  // changed; otherwise set_tides could not recognise such a jewel. An intact anchor of jewel 12 in
  // turn 1 holds 12 + 2 x 1024 = 2060.
  return v == kBoardCellBlocked || v == jewel_no + kAnchorStep * app.jewel_type_rotate;
}

}  // namespace

bool jewel_entry_readable(int16_t raw) {
  Entry en;
  return raw == kEntryEmpty || entry_decode(raw, en);
}

// On false the three outputs keep their former values.
bool jewel_entry_get(int16_t raw, int32_t& pos, int32_t& jewel_no, int32_t& rotate_no) {
  Entry en;
  if (!entry_decode(raw, en)) return false;
  pos = en.pos;
  jewel_no = en.jewel;
  rotate_no = en.turn;
  return true;
}

int16_t jewel_entry_make(int32_t pos, int32_t jewel_no, int32_t rotate_no) {
  return entry_encode(pos, jewel_no, rotate_no);
}

void tides_size_get(const GameLib& app, int32_t chr, int32_t& w, int32_t& h) {
  // Zeroed first, so that an early return, such as for a character without a board item, reports a
  // board of 0 x 0.
  w = 0;
  h = 0;
  if (chr < 0 || chr >= save_var::kCharacterCount) return;
  const int32_t item = app.scr_hensu[static_cast<size_t>(save_var::kBoard + chr)];
  if (item < kFirstBoardItem || item > kLastBoardItem) return;
  const auto row = item_dat_tbl[static_cast<size_t>(item)];
  if (row.size() < 2 || row[1] < 0 || row[1] >= kJewelBoardTypes) return;
  w = tides_type_size_tbl[static_cast<size_t>(row[1])][0];
  h = tides_type_size_tbl[static_cast<size_t>(row[1])][1];
}

// Entries past mnuMax are written as empty, so jewels removed from the working list do not survive
// in the saved entries.
void jewel_equ_list_save(GameLib& app, int32_t chr) {
  if (!valid_chr(chr)) return;
  const int n = app.mnuMax;
  for (int e = 0; e < kEntries; ++e) {
    entry_ref(app, chr, e) = e < n ? app.shop_item_list[static_cast<size_t>(e)] : kEntryEmpty;
  }
}

// The limit for the character's own board is counted in shop_item_list, so jewel_soubi_list_set
// must have loaded that list for `chr` first.
int32_t jewel_pick_chk(GameLib& app, int32_t chr, int32_t jewel_no) {
  if (!valid_chr(chr) || !valid_jewel(jewel_no)) return 2;
  const int32_t item = kFirstJewelItem + jewel_no;
  const auto row = item_dat_tbl[static_cast<size_t>(item)];
  const int32_t limit = row.size() > 2 ? row[2] : 0;
  // Limit 1 allows one copy on this board, limit 3 one copy across the party's saved boards; other
  // values set no limit.
  if (limit == 1 && chk_jewel_set(app, chr, item, 1) > 0) return 1;
  if (limit == 3 && chk_jewel_all(app, item) > 0) return 1;

  int32_t bw = 0;
  int32_t bh = 0;
  tides_size_get(app, chr, bw, bh);
  // Stored before the test below because jewel_set_chk compares with these two fields. A refusal
  // by limit returns earlier and leaves them as they were.
  app.tides_size_x = static_cast<int16_t>(bw);
  app.tides_size_y = static_cast<int16_t>(bh);
  if (jewel_size_chk(app, chr, item) == 1 || jewel_set_chk(app, jewel_no) == 0) return 2;
  return 0;
}

// A covered cell that falls outside the new board loses its jewel value to the blocked mark, and
// chk_del_jewel later recognises the jewel by that. Covered cells inside keep their value. A type
// beyond the table opens the whole board.
void tides_cells_set(GameLib& app, int32_t chr, int32_t type) {
  if (!valid_chr(chr)) return;
  for (int p = 0; p < kCells; ++p) {
    int16_t& c = cell(app, chr, p);
    if (type < 0) {
      c = kBoardCellBlocked;
    } else if (type < static_cast<int32_t>(tides_type_tbl.size())) {
      if (tides_type_tbl[static_cast<size_t>(type)][static_cast<size_t>(p)] == kBoardCellBlocked) {
        c = kBoardCellBlocked;
      } else if (c == kBoardCellBlocked) {
        c = kCellFree;
      }
    } else if (c == kBoardCellBlocked) {
      c = kCellFree;
    }
  }
}

void set_tides(gameSystem& gs, GameLib& app, int32_t chr, int32_t type) {
  if (!valid_chr(chr)) return;
  // The new cells come first, because the loop finds the jewels that no longer fit by the blocked
  // cells under them.
  tides_cells_set(app, chr, type);

  bool removed = false;
  for (int e = 0; e < kEntries; ++e) {
    Entry en;
    if (!entry_decode(entry_at(app, chr, e), en)) continue;
    app.jewel_sel_no = static_cast<int16_t>(en.jewel);
    app.jewel_sel_pos = static_cast<int16_t>(en.pos);
    jewel_type_area_set(app, en.jewel, en.turn);
    if (chk_del_jewel(app, chr, en.pos, en.jewel) != 1) continue;
    del_jewel(app, chr, en.pos, en.jewel);
    // Must be cleared before jewel_efe_set, which looks through the saved entries to see whether
    // another jewel still keeps the element open.
    entry_ref(app, chr, e) = kEntryEmpty;
    removed = true;
    jewel_efe_set(app, chr, en.jewel, 1);
    app.item_chk_cnt = 1;
    item_chk(gs, app, kFirstJewelItem + en.jewel, 1);
  }

  if (!removed) return;
  // Close the gaps, keeping the order in which the jewels were placed.
  int out = 0;
  for (int e = 0; e < kEntries; ++e) {
    const int16_t v = entry_at(app, chr, e);
    if (v == kEntryEmpty) continue;
    // `out` never runs ahead of `e`, so an entry is read before its place is written again.
    entry_ref(app, chr, out++) = v;
  }
  for (; out < kEntries; ++out) entry_ref(app, chr, out) = kEntryEmpty;
}

void jewel_type_area_set(GameLib& app, int32_t jewel_no, int32_t rotate_no) {
  jewel_shape_area_set(app, jewel_shape_no(jewel_no), rotate_no);
}

void jewel_shape_area_set(GameLib& app, int32_t shape, int32_t rotate_no) {
  // Everything is reset first, so a bad shape or turn leaves a box of 0 x 0, for which walk_shape
  // visits no cell.
  app.jewel_type_area.fill(0);
  app.jewel_type_sizex = 0;
  app.jewel_type_sizey = 0;
  app.jewel_type_idx = 0;
  app.jewel_type_base_x = 0;
  app.jewel_type_rotate = static_cast<uint8_t>(rotate_no + 1);
  const auto s = shape_row(shape);
  if (s.empty() || rotate_no < 0 || rotate_no > 3) return;

  const int w = s[0];
  const int h = s[1];
  // The shape is copied to the top-left of a 5 x 5 square and the whole square is turned. The
  // turned box thus ends up against another edge, and `box` tells where its top-left cell lies.
  std::array<std::array<uint8_t, 5>, 5> g{};
  for (int i = 0; i < h; ++i) {
    for (int k = 0; k < w; ++k)
      g[static_cast<size_t>(i)][static_cast<size_t>(k)] = s[static_cast<size_t>(3 + i * w + k)] != 0;
  }
  int box = 0;
  int tw = w;
  int th = h;
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 5; ++k) {
      uint8_t v = 0;
      switch (rotate_no) {
        case 0:
          v = g[static_cast<size_t>(r)][static_cast<size_t>(k)];
          break;
        case 1:
          // A quarter turn clockwise: the source's top row becomes the right-hand column.
          v = g[static_cast<size_t>(4 - k)][static_cast<size_t>(r)];
          break;
        case 2:
          v = g[static_cast<size_t>(4 - r)][static_cast<size_t>(4 - k)];
          break;
        default:
          v = g[static_cast<size_t>(k)][static_cast<size_t>(4 - r)];
          break;
      }
      app.jewel_type_area[static_cast<size_t>(5 * r + k)] = v;
    }
  }
  // Width and height swap for the odd turns. A shape 2 wide and 3 high starts at 0, 2, 13 and 15
  // for turns 0 to 3: in turn 1, for example, it fills columns 2-4 of rows 0-1.
  switch (rotate_no) {
    case 0:
      box = 0;
      break;
    case 1:
      box = 5 - h;
      tw = h;
      th = w;
      break;
    case 2:
      box = 5 * (5 - h) + (5 - w);
      break;
    default:
      box = 5 * (5 - w);
      tw = h;
      th = w;
      break;
  }
  app.jewel_type_sizex = static_cast<int16_t>(tw);
  app.jewel_type_sizey = static_cast<int16_t>(th);
  app.jewel_type_idx = static_cast<uint8_t>(box);
  // Unturned, the anchor column comes from the table; turned, it is the first filled cell in the
  // box's top row. Placing and removing both derive it here, so they agree on the anchor cell.
  if (rotate_no == 0) {
    app.jewel_type_base_x = s[2];
  } else {
    for (int k = 0; k < tw; ++k) {
      if (app.jewel_type_area[static_cast<size_t>(box + k)] != 0) {
        app.jewel_type_base_x = static_cast<int16_t>(k);
        break;
      }
    }
  }
}

// Compares sizes only and ignores which cells are free. A jewel 3 wide and 1 high on a board 2
// wide and 5 high fits in turns 1 and 3, giving 2 + 8 = 10. A jewel without a shape gives 0.
int32_t jewel_set_chk(GameLib& app, int32_t jewel_no) {
  int32_t w = 0;
  int32_t h = 0;
  jewel_wh(jewel_no, w, h);
  if (w == 0 || h == 0) return 0;
  int32_t bits = 0;
  for (int r = 0; r < 4; ++r) {
    const int32_t tw = (r & 1) ? h : w;
    const int32_t th = (r & 1) ? w : h;
    if (tw <= app.tides_size_x && th <= app.tides_size_y) bits |= 1 << r;
  }
  return bits;
}

// Takes an item number, unlike jewel_set_chk, and looks up the character's board itself instead of
// using tides_size_x and tides_size_y. A jewel without a shape counts as not fitting.
int32_t jewel_size_chk(const GameLib& app, int32_t chr, int32_t jewel_sel_no) {
  int32_t bw = 0;
  int32_t bh = 0;
  tides_size_get(app, chr, bw, bh);
  int32_t w = 0;
  int32_t h = 0;
  jewel_wh(jewel_sel_no - kFirstJewelItem, w, h);
  if (w == 0 || h == 0) return 1;
  const bool flat = w <= bw && h <= bh;
  const bool turned = h <= bw && w <= bh;
  return flat || turned ? 0 : 1;
}

// Tests the shape now in the work area, so that must be filled first. A single covered, blocked or
// off-board cell makes the result 0.
int32_t chk_jewel_set_area(const GameLib& app, int32_t chr, int32_t pos) {
  if (!valid_chr(chr)) return 0;
  bool free = true;
  walk_shape(app, pos, [&](int32_t p) {
    if (p < 0 || cell(app, chr, p) != kCellFree) free = false;
  });
  return free ? 1 : 0;
}

// Overwrites the cells without testing them, so chk_jewel_set_area has to be asked beforehand,
// with the same work area.
void set_jewel(GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no) {
  if (!valid_chr(chr)) return;
  walk_shape(app, pos, [&](int32_t p) {
    if (p >= 0) cell(app, chr, p) = static_cast<int16_t>(jewel_no);
  });
  const int32_t a = pos + app.jewel_type_base_x;
  // Added after the walk, which has just written the plain index to the anchor cell too: jewel 12
  // unturned becomes 12 + 1024 = 1036.
  if (valid_cell(a))
    cell(app, chr, a) = static_cast<int16_t>(cell(app, chr, a) + kAnchorStep * app.jewel_type_rotate);
}

void del_jewel(GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no) {
  if (!valid_chr(chr) || !anchor_matches(app, chr, pos, jewel_no)) return;
  walk_shape(app, pos, [&](int32_t p) {
    // Blocked cells stay blocked, so removing a jewel after a board change does not open cells
    // outside the new board.
    if (p >= 0 && cell(app, chr, p) != kBoardCellBlocked) cell(app, chr, p) = kCellFree;
  });
}

// 1 means the jewel is there but some of its cells are blocked or off the board, so it has to come
// off. 0 covers both a jewel that still fits and an anchor that does not match.
int32_t chk_del_jewel(const GameLib& app, int32_t chr, int32_t pos, int32_t jewel_no) {
  if (!valid_chr(chr) || !anchor_matches(app, chr, pos, jewel_no)) return 0;
  bool blocked = false;
  walk_shape(app, pos, [&](int32_t p) {
    if (p < 0 || cell(app, chr, p) == kBoardCellBlocked) blocked = true;
  });
  return blocked ? 1 : 0;
}

int32_t get_idx_equ_jewel(GameLib& app, int32_t chr, int32_t sel_pos) {
  // The cell check matters because walk_shape passes -1 for off-board cells, which a `sel_pos` of
  // -1 would match.
  if (!valid_chr(chr) || !valid_cell(sel_pos)) return -1;
  for (int e = 0; e < kEntries; ++e) {
    Entry en;
    if (!entry_decode(entry_at(app, chr, e), en)) continue;
    // Refills the shape work area for every entry tried; after a hit it holds the jewel that was
    // found.
    jewel_type_area_set(app, en.jewel, en.turn);
    bool hit = false;
    walk_shape(app, en.pos, [&](int32_t p) { hit = hit || p == sel_pos; });
    if (hit) return e;
  }
  return -1;
}

// `jewel_no` is an item number here, hence the offset in the comparison. Empty and damaged entries
// are not counted.
int32_t chk_jewel_set(const GameLib& app, int32_t chr, int32_t jewel_no, int32_t mode) {
  if (!valid_chr(chr)) return 0;
  int32_t n = 0;
  for (int e = 0; e < kEntries; ++e) {
    const int16_t raw = mode == 0 ? entry_at(app, chr, e) : app.shop_item_list[static_cast<size_t>(e)];
    Entry en;
    if (entry_decode(raw, en) && en.jewel + kFirstJewelItem == jewel_no) ++n;
  }
  return n;
}

int32_t chk_jewel_all(const GameLib& app, int32_t jewel_no) {
  int32_t n = 0;
  for (int i = 0; i < kPartySlots; ++i) {
    const int32_t chr = app.scr_hensu[static_cast<size_t>(save_var::kPartyOrder + i)];
    // An empty slot is skipped without ending the search, and characters without a board add 0
    // through the check in chk_jewel_set.
    if (chr >= 0) n += chk_jewel_set(app, chr, jewel_no, 0);
  }
  return n;
}

// Undoing an element effect reads the saved entries, so the jewel must already be gone from them
// when mode 1 is called.
void jewel_efe_set(GameLib& app, int32_t chr, int32_t j, int32_t mode) {
  if (!valid_chr(chr) || !valid_jewel(j)) return;
  const auto efe = jewel_efe_tbl[static_cast<size_t>(j)];
  if (efe.empty()) return;
  if (efe[0] == kJewelEfePercent) {
    all_stat_add(app, chr, 0);
    return;
  }
  if (efe[0] != kJewelEfeElement || efe.size() < 3) return;
  const int32_t e = efe[1];
  if (e < 0 || e > 2) return;
  int16_t& slot = app.scr_hensu[static_cast<size_t>(save_var::sub_element(chr, e))];
  int16_t& cap = app.scr_hensu[static_cast<size_t>(save_var::element_level_cap(e, chr))];
  if (mode == 0) {
    // -1 marks the element as closed: the first jewel opens it and sets the cap, and a further one
    // can only raise the cap.
    if (slot == -1) {
      slot = static_cast<int16_t>(e);
      cap = efe[2];
    } else if (efe[2] > cap) {
      cap = efe[2];
    }
    return;
  }
  // The element stays open as long as one of its two jewels remains; the
  // better of them sets the cap.
  const int32_t low = 12 + 2 * e;
  // Each element has a pair of neighbouring jewel indexes: element 1 has 14 and 15. The higher one
  // is looked for first, so its cap wins when both are placed.
  const int32_t high = low + 1;
  if (chk_jewel_set(app, chr, kFirstJewelItem + high, 0) > 0) {
    cap = jewel_efe_tbl[static_cast<size_t>(high)][2];
  } else if (chk_jewel_set(app, chr, kFirstJewelItem + low, 0) > 0) {
    cap = jewel_efe_tbl[static_cast<size_t>(low)][2];
  } else {
    slot = -1;
    cap = 0;
  }
}

// Mode 0 loads the readable saved entries without gaps and resets the cursor. Any other mode keeps
// the working list, closes its gaps and corrects the cursor, leaving the saved entries untouched
// until jewel_equ_list_save.
void jewel_soubi_list_set(GameLib& app, int32_t chr, int32_t mode) {
  if (mode == 0) {
    int n = 0;
    for (int e = 0; e < kEntries; ++e) app.shop_item_list[static_cast<size_t>(e)] = kEntryEmpty;
    if (valid_chr(chr)) {
      for (int e = 0; e < kEntries; ++e) {
        Entry en;
        const int16_t raw = entry_at(app, chr, e);
        if (entry_decode(raw, en)) app.shop_item_list[static_cast<size_t>(n++)] = raw;
      }
    }
    app.mnuMax = static_cast<int16_t>(n);
    app.menu_csr = 0;
    app.menu_idx_start = 0;
    return;
  }

  int n = 0;
  for (int e = 0; e < kEntries; ++e) {
    const int16_t v = app.shop_item_list[static_cast<size_t>(e)];
    if (v != kEntryEmpty) app.shop_item_list[static_cast<size_t>(n++)] = v;
  }
  for (int e = n; e < kEntries; ++e) app.shop_item_list[static_cast<size_t>(e)] = kEntryEmpty;
  app.mnuMax = static_cast<int16_t>(n);

  // Keep the cursor on a used row of the four-row page.
  if (n < kPageRows) {
    if (app.menu_csr >= 1 && app.menu_csr == n) --app.menu_csr;
  } else if (app.menu_idx_start + kPageRows >= n) {
    // The page would show a row past the end, so page and cursor go back together: with n = 5, a
    // start of 2 and the cursor on 5, they become 1 and 4.
    if (app.menu_idx_start + kPageRows != n) {
      --app.menu_idx_start;
      --app.menu_csr;
    }
    if (app.menu_csr >= 1 && app.menu_csr >= n) --app.menu_csr;
  }
}

int32_t jewel_place(gameSystem& gs, GameLib& app, int32_t chr, int32_t jewel_no, int32_t pos,
                    int32_t rotate) {
  if (!valid_chr(chr) || !valid_jewel(jewel_no)) return 2;
  const int32_t item = kFirstJewelItem + jewel_no;
  // Loaded before the checks because jewel_pick_chk counts copies in this list and the new entry
  // is appended to it. No saved entry, board cell or count changes until the checks have passed.
  // The caller must pass a jewel that is held, as the count is not tested here.
  jewel_soubi_list_set(app, chr, 0);

  const int32_t refused = jewel_pick_chk(app, chr, jewel_no);
  if (refused != 0) return refused;
  const int32_t bw = app.tides_size_x;
  const int32_t bh = app.tides_size_y;
  const int32_t turns = jewel_set_chk(app, jewel_no);
  // A turn outside 0-3 asks for the lowest one that fits; turn bits of 10 give turn 1. The search
  // ends because jewel_pick_chk has already refused jewels with no fitting turn.
  if (rotate < 0 || rotate > 3) {
    rotate = 0;
    while ((turns & (1 << rotate)) == 0) ++rotate;
  } else if ((turns & (1 << rotate)) == 0) {
    return 2;
  }
  jewel_type_area_set(app, jewel_no, rotate);
  app.jewel_sel_no = static_cast<int16_t>(jewel_no);
  app.jewel_sel_pos = static_cast<int16_t>(pos);

  // The turned box must lie inside the board's rectangle.
  if (!valid_cell(pos) || pos % 5 + app.jewel_type_sizex > bw || pos / 5 + app.jewel_type_sizey > bh)
    return 3;
  // Twelve entries already in use give the same result as covered cells.
  if (app.mnuMax >= kEntries || chk_jewel_set_area(app, chr, pos) != 1) return 3;

  set_jewel(app, chr, pos, jewel_no);
  app.shop_item_list[static_cast<size_t>(app.mnuMax)] = entry_encode(pos, jewel_no, rotate);
  ++app.mnuMax;
  app.item_chk_cnt = 1;
  // Takes the jewel out of the held count before jewel_list_reset rebuilds the browsing list from
  // the counts.
  item_chk(gs, app, item, 0);
  jewel_list_reset(app);
  jewel_equ_list_save(app, chr);
  jewel_efe_set(app, chr, jewel_no, 0);
  return 0;
}

void jewel_remove(gameSystem& gs, GameLib& app, int32_t chr, int32_t entry) {
  if (!valid_chr(chr) || entry < 0 || entry >= kEntries) return;
  Entry en;
  if (!entry_decode(entry_at(app, chr, entry), en)) return;
  jewel_soubi_list_set(app, chr, 0);
  // The working copy holds the used entries only: find this one's row.
  int row = 0;
  // With entries 0 and 2 used and 1 empty, entry 2 is row 1 of the working copy.
  for (int e = 0; e < entry; ++e) {
    Entry other;
    if (entry_decode(entry_at(app, chr, e), other)) ++row;
  }
  jewel_type_area_set(app, en.jewel, en.turn);
  app.jewel_sel_no = static_cast<int16_t>(en.jewel);
  app.jewel_sel_pos = static_cast<int16_t>(en.pos);
  del_jewel(app, chr, en.pos, en.jewel);
  // Emptying the row, closing the gap and saving must come before jewel_efe_set, which checks what
  // is left in the saved entries.
  app.shop_item_list[static_cast<size_t>(row)] = kEntryEmpty;
  jewel_soubi_list_set(app, chr, 1);
  jewel_equ_list_save(app, chr);
  jewel_efe_set(app, chr, en.jewel, 1);
  app.item_chk_cnt = 1;
  // The count goes up before the browsing list is rebuilt, so the returned jewel appears in it.
  item_chk(gs, app, kFirstJewelItem + en.jewel, 1);
  jewel_list_reset(app);
}

}  // namespace game
