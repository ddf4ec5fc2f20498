// Damaged record files that once reached the game: each is read the way the
// game reads it, and must count as missing rather than be applied.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/game_lib.h"
#include "battle/rules/treasure.h"
#include "state/point_record.h"
#include "state/record.h"
#include "state/save_values.h"
#include "support/headless_game.h"

namespace {

// A point record of 40 bytes whose balance (the first two shorts, low half
// first) is `balance`, with the key-item mark set.
std::vector<uint8_t> point_record(uint32_t balance) {
  std::vector<uint8_t> r(game::record::kPointBytes, 0);
  for (int i = 0; i < 4; ++i) r[static_cast<size_t>(i)] = static_cast<uint8_t>(balance >> (8 * i));
  r[4] = 1;
  return r;
}

TEST(RecordFuzzFixtures, APointRecordWithABalanceOutOfRangeLeavesTheBalanceAsItWas) {
  const struct {
    const char* name;
    uint32_t balance;
    int32_t kept;  // the balance after the read, from 40 before it
  } cases[] = {
      {"the cap itself is read", 99'999, 99'999}, {"zero is read", 0, 0},
      {"one past the cap", 100'000, 40},          {"the largest 32-bit value", 0x7FFF'FFFF, 40},
      {"a negative balance", 0xFFFF'FFFF, 40},    {"the smallest 32-bit value", 0x8000'0000, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::HeadlessGame g;
    auto& app = g.app();
    game::sint_set(app, app.kakin_hensu, 0, 40);
    g.mem->files[game::record_file_name(game::record::kPoint)] = point_record(c.balance);
    game::kakin_dat_read(g.gs(), app);
    EXPECT_EQ(game::kakin_dat_get(app), c.kept);
    EXPECT_EQ(app.kakin_hensu[2], c.kept == 40 ? 0 : 1) << "nothing else of a damaged record is taken";
  }
}

TEST(RecordFuzzFixtures, PointsDugUpAfterADamagedPointRecordStayUnderTheCap) {
  // A balance of 2^31 - 1 in the record used to overflow the cap check of
  // the dig spot's points.
  test::HeadlessGame g;
  auto& gs = g.gs();
  auto& app = g.app();
  g.mem->files[game::record_file_name(game::record::kPoint)] = point_record(0x7FFF'FFFF);
  game::kakin_dat_init(app);
  game::kakin_dat_read(gs, app);
  app.btl_emy_no[0] = 167;  // the largest dig spot, holding points
  app.takara_item_idx[0] = 434;
  app.takara_kara_flg[0] = true;
  game::get_takara_set(gs, app, app.btl_ply_max, 1);
  game::btl_point_flush(gs, app);
  EXPECT_GE(game::kakin_dat_get(app), 1);
  EXPECT_LE(game::kakin_dat_get(app), 2);
}

}  // namespace
