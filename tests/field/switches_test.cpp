// Floor switches: who stands on one, with the wider hold of a member already
// on it, and the off and on pictures of one switch.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/game_lib.h"
#include "field/collision/collision.h"
#include "support/headless_game.h"

namespace {

struct Switches : test::HeadlessGame {
  // A live character with a box at (x, y).
  void put(int slot, int x, int y, int w = 60, int h = 60, int kind = 0, int image = 1) {
    auto& a = app();
    const auto s = static_cast<size_t>(slot);
    a.gchr_flg[s] = 0x01;
    a.gchr_x[s] = static_cast<int16_t>(x);
    a.gchr_y[s] = static_cast<int16_t>(y);
    a.gchr_atr_size_x[s] = w;
    a.gchr_atr_size_y[s] = h;
    a.gchr_char_type[s] = static_cast<int8_t>(kind);
    a.gchr_image_num[s] = static_cast<int8_t>(image);
    if (a.eveChrCnt <= slot) a.eveChrCnt = static_cast<int16_t>(slot + 1);
  }
  int32_t on(int sw, int member, int par) {
    return game::chr_area_hit_chk(gs(), app(), sw, app().gchr_x[static_cast<size_t>(sw)],
                                  app().gchr_y[static_cast<size_t>(sw)], member, par);
  }
};

TEST(Switches, MemberArrivesWithinHalfAndStaysUntilBeyondEightyPercent) {
  struct Case {
    int dx, dy;         // the member's offset from the switch at (300, 300), both 60 wide
    int w;              // the member's box width
    bool arrive, stay;  // par 50 and par 80
  };
  const Case cases[] = {
      {0, 0, 60, true, true},
      {30, 0, 60, true, true},  // 50 % of 60
      {31, 0, 60, false, true},
      {0, -48, 60, false, true},  // 80 % of 60
      {0, 49, 60, false, false},
      {21, 21, 60, true, true},    // 29.7 rounds down to 29
      {18, 24, 60, true, true},    // exactly 30
      {22, 21, 60, true, true},    // 30.4 rounds down to 30
      {22, 22, 60, false, true},   // 31.1
      {34, 35, 60, false, true},   // 48.8 rounds down to 48
      {35, 35, 60, false, false},  // 49.5
      // A member 40 wide: the mean width is 50, half of it 25, 80 % of it 40;
      // its centre lies 20 into its box, 10 short of the switch's.
      {35, 10, 40, true, true},  // centres 25 apart
      {36, 10, 40, false, true},
      {50, 10, 40, false, true},  // 40 apart
      {51, 10, 40, false, false},
  };
  for (const Case& c : cases) {
    Switches f;
    f.put(10, 300, 300);
    f.put(0, 300 + c.dx, 300 + c.dy, c.w, c.w);
    EXPECT_EQ(f.on(10, 0, 50), c.arrive ? 0 : -1) << c.dx << "," << c.dy << " w " << c.w;
    EXPECT_EQ(f.on(10, 0, 80), c.stay ? 0 : -1) << c.dx << "," << c.dy << " w " << c.w;
  }
}

TEST(Switches, PersonsFrozenAndAbsentCharactersNeverPress) {
  struct Case {
    const char* what;
    int kind, flg, member;
    int expect;
  };
  const Case cases[] = {
      {"plain character", 0, 0x01, 0, 0}, {"field monster", 1, 0x01, 0, 0},
      {"person", 2, 0x01, 0, -1},         {"person 9", 9, 0x01, 0, -1},
      {"frozen", 0, 0x21, 0, -1},         {"removed", 0, 0x11, 0, -1},
      {"empty slot", 0, 0, 0, -1},        {"no such slot", 0, 0x01, 115, -1},
      {"negative slot", 0, 0x01, -1, -1},
  };
  for (const Case& c : cases) {
    Switches f;
    f.put(10, 300, 300);
    f.put(0, 300, 300, 60, 60, c.kind);
    f.app().gchr_flg[0] = c.flg;
    EXPECT_EQ(game::chr_area_hit_chk(f.gs(), f.app(), 10, 300, 300, c.member, 80), c.expect) << c.what;
  }
}

TEST(Switches, FarApartCentresNeverOverflow) {
  Switches f;
  f.put(10, 0, 0);
  f.put(0, -32768, -32768);
  constexpr int32_t kFar = 2147483647;
  f.app().gchr_atr_size_x[10] = kFar;
  f.app().gchr_atr_size_y[10] = kFar;
  // Centres some 4.5e9 apart against 80 % of a mean width of about 1.07e9.
  EXPECT_EQ(game::chr_area_hit_chk(f.gs(), f.app(), 10, kFar, kFar, 0, 80), -1);
  // A hold of 2e9 percent reaches that far.
  EXPECT_EQ(game::chr_area_hit_chk(f.gs(), f.app(), 10, kFar, kFar, 0, 2000000000), 0);
}

TEST(Switches, OffAndOnPicturesAtOnePlaceAreOneSwitch) {
  struct Case {
    const char* what;
    int image_a, image_b, bx, by;  // a at (300, 300)
    int ia, ib;                    // the two slots asked
    int expect;
  };
  const Case cases[] = {
      {"off then on", 60, 61, 300, 300, 3, 4, 1},        {"on then off", 61, 60, 300, 300, 3, 4, 1},
      {"two off pictures", 60, 60, 300, 300, 3, 4, 0},   {"another picture", 60, 12, 300, 300, 3, 4, 0},
      {"different x", 60, 61, 360, 300, 3, 4, 0},        {"different y", 60, 61, 300, 240, 3, 4, 0},
      {"no earlier target", 60, 61, 300, 300, 3, -1, 0}, {"no target", 60, 61, 300, 300, -1, 4, 0},
      {"no such slot", 60, 61, 300, 300, 3, 115, 0},
  };
  for (const Case& c : cases) {
    Switches f;
    f.put(3, 300, 300, 60, 60, 0, c.image_a);
    f.put(4, c.bx, c.by, 60, 60, 0, c.image_b);
    EXPECT_EQ(game::swt_on_off_chr_chk(f.gs(), f.app(), c.ia, c.ib), c.expect) << c.what;
  }
}

}  // namespace
