// The battle records of a battle's enemies from the monster table and the
// monster file: the sample world's file read back, damaged files refused
// without leaving old bytes, every battle's group giving usable rows, and
// the enemies' skill slots.
#include "battle/rules/monster_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/host.h"
#include "base/random_math.h"
#include "battle/rules/group_draw.h"
#include "data/tables/monster_tables.h"
#include "data/texts/text_tables.h"
#include "platform/headless/headless.h"
#include "support/test_support.h"
#include "worldbuild/monsters.h"

namespace {

namespace fs = std::filesystem;
using game::platform::MemoryResources;
using game::platform::ResKind;
using Row = std::array<int32_t, game::kMonsterRowCols>;

// Reads the whole file in binary mode, so no byte is changed on the way. A file that cannot be
// opened gives an empty vector, which the size check in the damage test catches.
std::vector<uint8_t> sample_file() {
  std::ifstream in(fs::path(GAME_SAMPLE_WORLD) / "set1_023.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The platform takes ownership of the resources, and res stays as a plain pointer to the same
// object so that tests can swap files later. Members are destroyed from last to first: the game
// goes before its host, and the host before the platform it refers to.
struct MonsterSet : ::testing::Test {
  MonsterSet() {
    auto r = std::make_unique<MemoryResources>();
    res = r.get();
    game::platform::HeadlessOptions o;
    o.resources = std::move(r);
    hp = std::make_unique<game::platform::HeadlessPlatform>(std::move(o));
    host = std::make_unique<game::Host>(hp->platform());
    gs = std::make_unique<game::gameSystem>(*host);
    game::srnd_seed(app());
  }
  game::GameLib& app() { return gs->app(); }
  void put(std::vector<uint8_t> bytes) { res->put(ResKind::Data, "set1_023", std::move(bytes)); }
  // The six slots of a battle's group; -1 is an empty slot.
  void group(std::array<int16_t, 6> g) { app().now_monster_group_tbl = g; }

  MemoryResources* res = nullptr;
  std::unique_ptr<game::platform::HeadlessPlatform> hp;
  std::unique_ptr<game::Host> host;
  std::unique_ptr<game::gameSystem> gs;
};

// A row has two sources: columns 0 to 6 come from the built-in table, and 7 to 21 are the fifteen
// values of the monster file. Comparing both parts for numbers 0 to 317 shows a shift between
// them.
TEST_F(MonsterSet, TheSampleFileReadsBackAsTheSourceForEveryMonster) {
  std::vector<worldbuild::MonsterSource> monsters;
  worldbuild::MonsterError err;
  ASSERT_TRUE(worldbuild::parse_monsters(
      test::read_file(fs::path(GAME_SOURCE_DIR) / "content/sample/monsters.txt"), monsters, err));
  put(sample_file());
  ASSERT_TRUE(game::monster_file_read(*gs, app()));
  for (int n = 0; n < 318; ++n) {
    Row row;
    game::monster_row_fill(app(), row, n, true);
    const auto& m = monsters[static_cast<size_t>(n)];
    for (size_t c = 0; c < 7; ++c) EXPECT_EQ(row[c], m.dat[c]) << n << " column " << c;
    for (size_t v = 0; v < 15; ++v) EXPECT_EQ(row[7 + v], m.file[v]) << n << " column " << 7 + v;
  }
}

TEST_F(MonsterSet, DamagedFilesAreRefusedOnceAndLeaveNoEarlierBytes) {
  const std::vector<uint8_t> good = sample_file();
  ASSERT_EQ(good.size(), static_cast<size_t>(game::kMonsterFileSize));
  // Writes N over bytes 2 and 3, low byte first: 16 becomes 16, 0. The cases 14 and 16 lie on
  // either side of the fifteen columns the file supplies.
  auto with_n = [&](uint16_t n) {
    auto b = good;
    b[2] = static_cast<uint8_t>(n);
    b[3] = static_cast<uint8_t>(n >> 8);
    return b;
  };
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;  // none: no file
  };
  const Case cases[] = {
      {"N of 14", with_n(14)},
      {"N of 16", with_n(16)},
      {"N of 0xFFFF", with_n(0xFFFF)},
      {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
      {"two bytes", std::vector<uint8_t>{0, 0}},
      {"empty", std::vector<uint8_t>{}},
      {"missing", std::nullopt},
  };
  for (const Case& c : cases) {
    res->put(ResKind::Data, "set1_023", {});  // what a case leaves out is not there
    if (c.bytes) put(*c.bytes);
    // Neither 0x55 nor the 7 in the rows may survive. Without these fills, old contents that
    // happened to be 0 would look like a proper refusal.
    app().any_buff.fill(0x55);
    for (auto& r : app().monster_dat_tbl) r.fill(7);
    group({30, -1, 41, 138, -1, -1});
    testing::internal::CaptureStderr();
    game::monster_set(*gs, app());
    const std::string said = testing::internal::GetCapturedStderr();
    // The first and the last match are the same when the message appears once, but also when it is
    // missing, so the next check is needed too.
    EXPECT_EQ(said.find("monster file"), said.rfind("monster file")) << c.what << ": " << said;
    EXPECT_NE(said.find("monster file"), std::string::npos) << c.what;
    const int16_t drawn[] = {30, 41, 138};
    for (size_t k = 0; k < 6; ++k) {
      const Row& row = app().monster_dat_tbl[k];
      for (size_t col = 0; col < 22; ++col) {
        // A refused file costs the file columns alone. The drawn monsters keep their table
        // columns, and their rows close up: the group 30, -1, 41 puts monster 41 in row 1.
        const int32_t want =
            k < 3 && col < 7 ? game::monster_dat_tbl2[static_cast<size_t>(drawn[k])][col] : 0;
        EXPECT_EQ(row[col], want) << c.what << " row " << k << " column " << col;
      }
    }
    for (const Row& row : app().monster_dat_tbl_uni)
      for (size_t col = 7; col < 22; ++col) EXPECT_EQ(row[col], 0) << c.what;
  }
  // The whole file is taken, and read without a word.
  put(good);
  testing::internal::CaptureStderr();
  game::monster_set(*gs, app());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // A file column above zero proves that the good file was used after all the refusals.
  EXPECT_GT(app().monster_dat_tbl[1][7], 0);
}

// Order matters inside the loop: now_monster_set draws the group, and monster_set then builds the
// rows from it.
TEST_F(MonsterSet, EveryBattleGivesEnemiesWithUsableRows) {
  put(sample_file());
  app().plyIdx = 0;
  app().map_cel_size = 60;
  app().map_emy_data[0][0] = 76;  // barrels and rocks up to the top tier
  // Battles run from 0 to 192. The numbers -1 and 193 lie just outside and must give no enemies.
  for (int b = -1; b <= 193; ++b) {
    for (int draw = 0; draw < 3; ++draw) {  // a few draws of each battle
      game::now_monster_set(app(), b);
      game::monster_set(*gs, app());
      // Counts filled rows, which is not the slot number, because an empty slot takes no row.
      size_t k = 0;
      for (const int16_t n : app().now_monster_group_tbl) {
        if (n < 0) continue;
        ASSERT_LT(n, 318) << b;
        const Row& row = app().monster_dat_tbl[k];
        for (size_t c = 0; c < 7; ++c)
          EXPECT_EQ(row[c], game::monster_dat_tbl2[static_cast<size_t>(n)][c]) << b;
        EXPECT_EQ(app().btl_emy_lv[k], row[game::kMonLevel]) << b;
        EXPECT_GT(row[7], 0) << "battle " << b << " monster " << n << " HP";
        EXPECT_TRUE(row[19] >= 0 && row[19] <= 95) << b;
        EXPECT_TRUE(row[20] >= 0 && row[20] <= 317) << b;
        ++k;
      }
      if (b < 0 || b > 192) {
        EXPECT_EQ(k, 0u) << b;
      }
      // Rows behind the last enemy must be all zero, so nothing of the previous battle's larger
      // group is left in them.
      for (; k < 6; ++k) EXPECT_EQ(app().monster_dat_tbl[k], Row{}) << b;
    }
  }
}

// A number past the table still takes its row, left at zero, while -1 takes none. So 400 fills row
// 0, 30 lands in row 1 and 318 in row 2.
TEST_F(MonsterSet, MonsterNumbersOutsideTheTableReadNothing) {
  put(sample_file());
  group({400, 30, -1, 318, -1, -1});
  game::monster_set(*gs, app());
  EXPECT_EQ(app().monster_dat_tbl[0], Row{});
  EXPECT_EQ(app().monster_dat_tbl[1][0], 0);  // Cait Sith, model 0 variant 0
  EXPECT_EQ(app().monster_dat_tbl[1][5], 2);
  EXPECT_EQ(app().monster_dat_tbl[2], Row{});
  for (const int n : {-5, 318, 32767}) {
    // This call writes to row 6 of monster_dat_tbl_uni, behind the six rows of the group.
    game::shoukan_mon_set(*gs, app(), n);
    EXPECT_EQ(app().monster_dat_tbl_uni[6], Row{}) << n;
  }
  game::shoukan_mon_set(*gs, app(), 41);
  EXPECT_EQ(app().monster_dat_tbl_uni[6][0], 1281);
  EXPECT_GT(app().monster_dat_tbl_uni[6][7], 0);
}

// Row 157 has gaps in the middle, and its last skill stays in slot 4. A max of 2 leaves the other
// three slots as they were, and a max of 9 still stops at five. Rows -1 and 317 write nothing.
TEST_F(MonsterSet, SkillSlotsKeepTheirPositionsAndEmptySlotsStay) {
  using Slots = std::array<int16_t, 5>;
  constexpr int16_t E = game::kEnemySkillEmpty;
  struct Case {
    int32_t chr, row, max;
    Slots want;
  };
  const Case cases[] = {
      {0, 30, 5, {160, 0, 0, 0, 0}},        {5, 157, 5, {170, 159, 0, 0, 258}},
      {2, 0, 2, {185, 182, E, E, E}},       {1, 316, 0, {E, E, E, E, E}},
      {1, -1, 5, {E, E, E, E, E}},          {1, 317, 5, {E, E, E, E, E}},
      {1, 5, 9, {173, 175, 263, 264, 268}},
  };
  for (const Case& c : cases) {
    // Enemy 1 appears in several cases, so its slots are emptied again before each one.
    for (auto& s : app().btl_emy_skill) s.fill(E);
    game::monster_skill_tbl_set(app(), c.chr, c.row, c.max);
    EXPECT_EQ(app().btl_emy_skill[static_cast<size_t>(c.chr)], c.want) << c.row;
  }
  // Enemies outside 0-5 are not written.
  for (auto& s : app().btl_emy_skill) s.fill(E);
  for (const int chr : {-1, 6}) game::monster_skill_tbl_set(app(), chr, 0, 5);
  for (const auto& s : app().btl_emy_skill) EXPECT_EQ(s, (Slots{E, E, E, E, E}));
  // An entry past the skills fills its slot with 0.
  const Slots row{304, 303, 999, -5, 0};
  game::monster_skill_row_set(app(), 3, row, 5);
  EXPECT_EQ(app().btl_emy_skill[3], (Slots{0, 303, 0, -5, 0}));
}

// Names close up like the rows: -1 is skipped, while 400 keeps its place with an empty name, so
// 138 lands in slot 3.
TEST_F(MonsterSet, EnemyNamesFollowTheRowsInTheGameLanguage) {
  // Slots without an enemy must lose this text, or a name from the last battle would still be
  // shown.
  for (auto& name : app().btl_mon_name) name = "old";
  group({30, -1, 41, 400, 138, -1});
  gs->japan = false;
  game::btl_mon_name_get(*gs, app());
  const std::array<std::string, 6> en{std::string(game::e_monster_name_tbl[30]),
                                      std::string(game::e_monster_name_tbl[41]),
                                      "",
                                      std::string(game::e_monster_name_tbl[138]),
                                      "",
                                      ""};
  EXPECT_EQ(app().btl_mon_name, en);
  gs->japan = true;
  game::btl_mon_name_get(*gs, app());
  EXPECT_EQ(app().btl_mon_name[1], game::monster_name_tbl[41]);
  // A number on either side of the table must leave the caller's text as it is.
  std::string text = "A ";
  game::one_btl_mon_name_get(*gs, text, 318);
  game::one_btl_mon_name_get(*gs, text, -1);
  EXPECT_EQ(text, "A ");
}

}  // namespace
