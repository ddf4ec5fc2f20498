// The host, drawing and input tables, and the pattern rectangle lists: the
// rows the game fixes, where each list is cut, and that the lists are the
// sheets' own and lie on them.
#include "data/tables/host_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/codes/capacities.h"
#include "graphics/pictures.h"
#include "support/test_support.h"
#include "worldbuild/pictures.h"

namespace {

namespace fs = std::filesystem;
using Rect = std::array<int16_t, 4>;

// A set keeps its rectangles flat in ptn, four numbers each in the order x, y, width, height, so
// rectangle 2 is read from elements 8 to 11. The index is not checked here; callers must keep it
// from 0 to count() - 1.
Rect rect(const game::PtnSet& set, int i) {
  return {set.ptn[4 * i], set.ptn[4 * i + 1], set.ptn[4 * i + 2], set.ptn[4 * i + 3]};
}

TEST(HostTable, LoadingStepsLogoAndTitle) {
  // The two lists differ in length, so each is copied into a vector; a lost or added step then
  // fails just as a changed one does.
  EXPECT_EQ(std::vector<int8_t>(game::get_res_mode_tbl[0].begin(), game::get_res_mode_tbl[0].end()),
            (std::vector<int8_t>{1, 2, 3, 7, 9, 4}));
  EXPECT_EQ(std::vector<int8_t>(game::get_res_mode_tbl[1].begin(), game::get_res_mode_tbl[1].end()),
            (std::vector<int8_t>{1, 8, 4}));
  // Both lists start the clock and end with the spinner.
  for (const auto& list : game::get_res_mode_tbl) {
    EXPECT_EQ(list.front(), 1);
    EXPECT_EQ(list.back(), 4);
  }
  EXPECT_EQ(game::logo_cnt_tim[0], 60);
  EXPECT_EQ(game::logo_pha_chg[0], 5);
  EXPECT_EQ(game::title_bg_y_tbl, (std::array<int16_t, 4>{0, 150, 300, 450}));
  EXPECT_EQ(game::title_bg_spd_tbl, (std::array<int32_t, 3>{32767, 16383, 49150}));
}

TEST(HostTable, Colours) {
  const struct {
    int32_t got, want;
    const char* what;
  } cases[] = {
      {game::str_col_tbl[0], 0x000000, "text black"}, {game::str_col_tbl[1], 0xFFFFFF, "text white"},
      {game::str_col_tbl[3], 0x38F22F, "text green"}, {game::str_col_tbl[4], 0xFF0000, "text red"},
      {game::col_tbl[0], 0xFFFFFF, "fill 0"},         {game::col_tbl[8], 0xA964FF, "fill 8"},
      {game::col_tbl[9], 0x0080FF, "fill 9"},         {game::col_tbl[14], 0x00FFFF, "fill 14"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  // Clearing the low 24 bits leaves just the top byte, so a fill colour passes when it is a plain
  // 0xRRGGBB number.
  for (int32_t c : game::col_tbl) EXPECT_EQ(c & ~0xFFFFFF, 0) << "no alpha in " << c;
}

TEST(HostTable, PadKeysAndLayout) {
  // The directions and select give one key; buttons 5 and 6 are the pad
  // logic's own codes; 7 and 8 give two keys; 9 and 10 add the field's
  // separate button (of the separate-button layout) and member switch, and
  // its lift buttons.
  const struct {
    // The button number is written out because the list skips button 2, so a row's place here
    // cannot serve as the table index. Positive keys are one bit each, and 0 fills the places a
    // button does not use. A bit may belong to two buttons: 0x200 is the first key of button 7 and
    // the second of button 8.
    int button;
    int64_t first, second, third, fourth;
  } keys[] = {{0, 0x1, 0, 0, 0},
              {1, 0x40, 0, 0, 0},
              {3, 0x80, 0, 0, 0},
              {4, 0x400, 0, 0, 0},
              {5, -2, 0, 0, 0},
              {6, -3, 0, 0, 0},
              {7, 0x200, 0x80000, 0, 0},
              {8, 0x4000, 0x200, 0, 0},
              {9, 0x1000, 0x100000, 0x4000000, 0x8000000},
              {10, 0x2000, 0x1000000, 0x2000000, 0}};
  for (const auto& k : keys) {
    EXPECT_EQ(game::icade_joy_tbl[k.button][0], k.first) << k.button;
    EXPECT_EQ(game::icade_joy_tbl[k.button][1], k.second) << k.button;
    EXPECT_EQ(game::icade_joy_tbl[k.button][2], k.third) << k.button;
    EXPECT_EQ(game::icade_joy_tbl[k.button][3], k.fourth) << k.button;
  }
  const auto& pad = game::key_pos_tbl;
  EXPECT_EQ(pad[7].posY, -485) << "part 7 starts above the screen";
  EXPECT_EQ(pad[0].ofsX, -110);
  EXPECT_EQ(pad[0].hitX, 520);
  EXPECT_EQ(pad[4].posX, 720);
  // Parts 9 and 10 move within a band and carry their linked parts.
  EXPECT_EQ(pad[9].minY, 190);
  EXPECT_EQ(pad[9].areaR, 300);
  EXPECT_EQ(pad[10].maxY, 700);
  EXPECT_EQ(pad[10].areaL, 660);
  // A link list holds part numbers and is filled up with -1: part 9 carries part 0, and part 10
  // carries 5, 6, 7, 8 and 4. Whole arrays are compared, so the order of the links counts too.
  EXPECT_EQ(pad[9].rendou, (std::array<int16_t, 6>{0, -1, -1, -1, -1, -1}));
  EXPECT_EQ(pad[10].rendou, (std::array<int16_t, 6>{5, 6, 7, 8, 4, -1}));
  // Parts 0 to 8 carry nothing, shown by -1 in the first link, and their upper limits are 960 by
  // 640 rather than a narrower band.
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(pad[i].rendou[0], -1) << i;
    EXPECT_EQ(pad[i].maxX, 960) << i;
    EXPECT_EQ(pad[i].maxY, 640) << i;
  }
  // Both link tables must close with -1. Dropping the last entry while editing either table fails
  // here.
  EXPECT_EQ(game::rendou_tbl_L.back(), -1);
  EXPECT_EQ(game::rendou_tbl_R.back(), -1);
}

// ------------------------------------------------------------- rectangles

TEST(PatternRect, TheGivenRowsAndCounts) {
  // The rectangles listed are the first ones of a set, in order. A set with an empty list has just
  // its count checked.
  const struct {
    const game::PtnSet* set;
    int count;
    std::vector<Rect> first;
  } cases[] = {
      {&game::sys00_set, 305, {{421, 1, 26, 40}, {1, 1, 26, 40}, {29, 1, 26, 40}}},
      {&game::sys01_set, 130, {}},
      {&game::e_sys01_set, 130, {}},
      {&game::sys03_set, 10, {{1, 1, 13, 51}, {16, 1, 11, 51}, {29, 1, 13, 51}}},
      {&game::title_new_set, 1, {{0, 0, 700, 290}}},
      {&game::kumo00_set, 3, {}},
      {&game::kumo01_set, 3, {{4, 63, 302, 225}, {9, 353, 163, 128}, {311, 69, 173, 185}}},
      {&game::kumo02_set, 1, {{0, 0, 512, 512}}},
      {&game::kumo03_set, 1, {{0, 0, 512, 512}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.set->count(), c.count) << c.set->root << c.set->num;
    for (size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(rect(*c.set, static_cast<int>(i)), c.first[i]) << i;
  }
}

TEST(PatternRect, WhereEachListIsCut) {
  // The base is where a set's rectangles begin in the shared pattern index. Sets that stand in for
  // one another repeat a base: sys01_set and e_sys01_set both start at 0, kumo00_set and
  // kumo01_set both at 446. The slot is stated separately and does not follow from the base, since
  // kumo01_set and kumo02_set share slot 49 with different bases.
  const struct {
    const game::PtnSet* set;
    const char* root;
    int num;
    bool english;
    int slot, base;
  } cases[] = {
      {&game::sys00_set, "set", 16, true, 59, 130},    {&game::sys01_set, "set", 17, false, 44, 0},
      {&game::e_sys01_set, "eset", 17, false, 44, 0},  {&game::sys03_set, "set", 35, false, 48, 435},
      {&game::title_new_set, "set", 0, true, 1, 445},  {&game::kumo00_set, "set1", 24, false, 49, 446},
      {&game::kumo01_set, "set1", 25, false, 49, 446}, {&game::kumo02_set, "set1", 28, false, 49, 449},
      {&game::kumo03_set, "set1", 29, false, 34, 450},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.set->root, c.root);
    EXPECT_EQ(c.set->num, c.num) << c.root;
    EXPECT_EQ(c.set->english, c.english) << c.root << c.num;
    EXPECT_EQ(c.set->slot, c.slot) << c.root << c.num;
    EXPECT_EQ(c.set->base, c.base) << c.root << c.num;
    // Base plus count is one past a set's last pattern, so it may equal the capacity but not pass
    // it.
    EXPECT_LE(c.set->base + c.set->count(), static_cast<int>(game::cap::kPatternIndex)) << c.root << c.num;
  }
  // The resident sets and the title follow one another without overlapping.
  const game::PtnSet* run[] = {&game::sys01_set, &game::sys00_set, &game::sys03_set, &game::title_new_set,
                               &game::kumo00_set};
  // Each base must equal the end of the set before: 0 + 130 = 130, 130 + 305 = 435, 435 + 10 =
  // 445, 445 + 1 = 446. Adding a rectangle to one set therefore means moving the base of every
  // later set in this run.
  for (size_t i = 1; i < std::size(run); ++i)
    EXPECT_EQ(run[i - 1]->base + run[i - 1]->count(), run[i]->base) << i;
  // kumo00_set and kumo01_set both hold three rectangles from 446, so kumo02_set starts clear of
  // either one at 449.
  EXPECT_EQ(game::kumo02_set.base, game::kumo00_set.base + game::kumo00_set.count());
}

// Width and height in a PNG's header; 0 when the file is not one.
std::array<int, 2> png_size(const fs::path& file) {
  const std::string b = test::read_file(file);
  // The size check comes first because the reads below reach byte 23. The compare starts at 1 to
  // step over the signature's first byte, which is not a letter.
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  // PNG numbers are big-endian, so each byte shifts the earlier ones up: 00 00 02 BC gives 700.
  // The cast to uint8_t matters where char is signed, since a byte of 0x80 or more would otherwise
  // extend its sign over the bytes already read.
  auto be32 = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
  };
  // The header chunk's data begins after 8 signature bytes, 4 length bytes and 4 type bytes, which
  // puts the width at 16 and the height at 20.
  return {be32(16), be32(20)};
}

TEST(PatternRect, EveryRectangleLiesOnItsSheet) {
  const game::PtnSet* sets[] = {
      &game::sys00_set,  &game::sys01_set,  &game::e_sys01_set, &game::sys03_set,  &game::title_new_set,
      &game::kumo00_set, &game::kumo01_set, &game::kumo02_set,  &game::kumo03_set, &game::bup00_set,
      &game::bup01_set,  &game::bup02_set,  &game::bup03_set,   &game::bup04_set,  &game::bup05_set,
      &game::bup06_set,  &game::bup07_set,  &game::bup08_set,   &game::bup09_set,  &game::bup10_set};
  for (const game::PtnSet* set : sets) {
    std::vector<std::string> names{game::image_set_name(set->root, set->num)};
    // One rectangle list serves both languages when the flag is set, so it must lie on the plain
    // sheet and on the one whose root has an e in front. e_sys01_set already has the root eset and
    // leaves the flag off, so it gets no second e.
    if (set->english) names.push_back(game::image_set_name("e" + std::string(set->root), set->num));
    for (const auto& name : names) {
      const auto [w, h] = png_size(fs::path(GAME_SAMPLE_WORLD) / (name + ".png"));
      // png_size gives a width of 0 for anything it cannot read as a PNG. Stopping here reports
      // the sheet once instead of failing every rectangle on it.
      ASSERT_GT(w, 0) << name << " is in the sample world";
      for (int i = 0; i < set->count(); ++i) {
        const Rect r = rect(*set, i);
        // The sums are made in int, so two int16_t values cannot overflow. A rectangle may touch
        // the right or bottom edge: {0, 0, 512, 512} needs a sheet of at least 512 each way.
        EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= w && r[1] + r[3] <= h)
            << name << " rectangle " << i;
      }
    }
  }
}

TEST(PatternRect, TheListsAreWrittenFromTheSheets) {
  const fs::path root = GAME_SOURCE_DIR;
  std::vector<worldbuild::Sheet> sheets;
  for (const char* file : {"content/sample/sheets.txt", "content/sample/busts.txt"}) {
    // Content and error are new for each file, and the parsed sheets are then moved into one list,
    // those of sheets.txt before those of busts.txt.
    worldbuild::Content content;
    worldbuild::ParseError err;
    ASSERT_TRUE(worldbuild::parse_content(test::read_file(root / file), content, err))
        << file << ":" << err.line << ": " << err.what;
    for (auto& s : content.sheets) sheets.push_back(std::move(s));
  }
  const std::string made =
      worldbuild::pattern_rects_source(sheets, "content/sample/sheets.txt, content/sample/busts.txt");
  // The whole text is compared, so editing the generated source by hand, or changing a sheet list
  // without writing the source again, fails here.
  EXPECT_EQ(made, test::read_file(root / "src/data/tables/pattern_rects.cpp"))
      << "src/data/tables/pattern_rects.cpp is not what the builder writes from content/sample/sheets.txt "
         "and "
         "busts.txt";
}

}  // namespace
