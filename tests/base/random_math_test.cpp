// The random generators and the integer geometry the game's movement and
// aiming are built on.
#include "base/random_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/globals.h"
#include "base/host.h"
#include "platform/headless/headless.h"

namespace {

using game::GameLib;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr double kCurveSlack = 1.001;

// A game system on the headless platform, for its sine table and pi.
struct MathTest : ::testing::Test {
  game::platform::HeadlessPlatform hp;
  game::Host h{hp.platform()};
  game::gameSystem gs{h};
  GameLib& app = gs.app();
};

// ---------------------------------------------------------------- random

TEST(RandomSrnd, FirstDrawsAfterSeeding) {
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  game::srnd_seed(app);
  for (int32_t want : {1721976298, 223760806, 2063981610, 479549682, 1877824159}) {
    EXPECT_EQ(game::srnd(app), want);
  }
}

TEST(RandomSrnd, LongRunKeepsTheSignedShifts) {
  // The shifted word turns negative within the first few dozen draws; an
  // unsigned shift there parts from the game's sequence at draw 15.
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  game::srnd_seed(app);
  int32_t v100 = 0, v1000 = 0;
  for (int i = 1; i <= 1000; ++i) {
    const int32_t v = game::srnd(app);
    ASSERT_GE(v, 0);
    if (i == 100) v100 = v;
    if (i == 1000) v1000 = v;
  }
  EXPECT_EQ(v100, 1225032025);
  EXPECT_EQ(v1000, 74242093);
}

TEST(RandomSrnd, SameSeedSameSequence) {
  auto a_owner = std::make_unique<GameLib>(), b_owner = std::make_unique<GameLib>();
  GameLib &a = *a_owner, &b = *b_owner;
  game::srnd_seed(a);
  game::srnd_seed(b);
  for (int i = 0; i < 50; ++i) game::srnd(a);
  game::srnd_seed(a);  // seeding again starts over
  for (int i = 0; i < 200; ++i) ASSERT_EQ(game::srnd(a), game::srnd(b)) << "draw " << i;
}

TEST(RandomFrameHost, FirstDrawsFromThirteen) {
  // rnd_num  r = (rnd_num / 3) % 100   next = rnd_num + (rnd_num + 9) / 2 + 5
  //    13        4                     13 + 11 + 5 =  29
  //    29        9                     29 + 19 + 5 =  53
  //    53       17                     53 + 31 + 5 =  89
  //    89       29                     89 + 49 + 5 = 143
  //   143       47                    143 + 76 + 5 = 224
  //   224       74
  game::Wk wk;
  for (int32_t want : {4, 9, 17, 29, 47, 74}) EXPECT_EQ(game::gsys_srnd(wk, 100), want);
  EXPECT_EQ(wk.rnd_num, 224 + 116 + 5);
}

TEST(RandomFrameHost, EmptyRangeAnswersZeroAndKeepsState) {
  game::Wk wk;
  for (int32_t num : {0, -1, kMin}) {
    EXPECT_EQ(game::gsys_srnd(wk, num), 0);
    EXPECT_EQ(wk.rnd_num, 13);
  }
}

TEST(RandomFrameHost, WrapsPastTwoToThe31AndKeepsTheSignedShift) {
  // The state grows by half a draw and first wraps negative on draw 46; from
  // then on the halving keeps the sign and the remainder can be negative.
  game::Wk wk;
  for (int i = 0; i < 45; ++i) game::gsys_srnd(wk, 100);
  EXPECT_EQ(wk.rnd_num, -1613200090);
  for (int32_t want : {-63, 23, -77, 2, -8}) EXPECT_EQ(game::gsys_srnd(wk, 100), want);
  for (int i = 0; i < 2000; ++i) {
    const int32_t r = game::gsys_srnd(wk, 100);
    ASSERT_GT(r, -100);
    ASSERT_LT(r, 100);
  }
}

// ------------------------------------------------------------------ sine

TEST_F(MathTest, SinTableRows) {
  const struct {
    int d;
    int32_t v;
  } rows[] = {{0, 0}, {1, 1143}, {30, 32767}, {45, 46340}, {89, 65526}, {90, 65536}};
  for (const auto& r : rows) EXPECT_EQ(gs.sin90_tbl[r.d], r.v) << "degree " << r.d;
}

TEST_F(MathTest, SinGetCases) {
  const struct {
    int32_t ang, v;
  } cases[] = {{0, 0},    {90, 65536},  {180, 0},    {270, -65536}, {-90, -65536},  {450, 65536},
               {-360, 0}, {719, -1143}, {30, 32767}, {210, -32767}, {1000, -64540}, {-1000, 64540}};
  for (const auto& c : cases) EXPECT_EQ(game::sin_get(gs, c.ang), c.v) << "angle " << c.ang;
}

TEST_F(MathTest, SinAndCosFollowTheCurveOverTheWholeRange) {
  // The table truncates, so every angle lands within one unit of the curve
  // (a hair over at the 30-degree family, whose entry is 32767).
  for (int32_t a = -360; a <= 719; ++a) {
    const double rad = a * std::numbers::pi / 180.0;
    EXPECT_NEAR(game::sin_get(gs, a), std::sin(rad) * 65536.0, kCurveSlack) << "sin " << a;
    EXPECT_NEAR(game::cos_get(gs, a), std::cos(rad) * 65536.0, kCurveSlack) << "cos " << a;
  }
}

TEST_F(MathTest, SinAndCosTakeAnyAngle) {
  for (int32_t a : {kMin, kMin + 1, -721, 720, kMax - 1, kMax}) {
    const double rad = std::fmod(static_cast<double>(a), 360.0) * std::numbers::pi / 180.0;
    EXPECT_NEAR(game::sin_get(gs, a), std::sin(rad) * 65536.0, kCurveSlack) << "sin " << a;
    EXPECT_NEAR(game::cos_get(gs, a), std::cos(rad) * 65536.0, kCurveSlack) << "cos " << a;
  }
}

// ----------------------------------------------------------- square root

TEST(MathSqrt, SmallValues) {
  const struct {
    int64_t r;
    int32_t v;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {15, 3}, {16, 4}};
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  for (const auto& c : cases) {
    EXPECT_EQ(game::get_sqrt(c.r), c.v) << c.r;
    EXPECT_EQ(game::get_sqrt(app, c.r), c.v) << c.r;
  }
}

TEST(MathSqrt, BelowTwoComesBackAsItsLow32Bits) {
  EXPECT_EQ(game::get_sqrt(-5), -5);
  EXPECT_EQ(game::get_sqrt(-(int64_t{1} << 32) + 7), 7);
}

TEST(MathSqrt, FloorOfTheRootAroundSquares) {
  // Either side of a square is where an off-by-one would show.
  for (int64_t n : {int64_t{2}, int64_t{3}, int64_t{1000}, int64_t{46341}, int64_t{1000000}, int64_t{3037000},
                    int64_t{1} << 30, (int64_t{1} << 31) - 1}) {
    const int64_t sq = n * n;
    EXPECT_EQ(game::get_sqrt(sq - 1), n - 1) << n;
    EXPECT_EQ(game::get_sqrt(sq), n) << n;
    EXPECT_EQ(game::get_sqrt(sq + 1), n) << n;
  }
  EXPECT_EQ(game::get_sqrt(int64_t{1000000000000}), 1000000);
  EXPECT_EQ(game::get_sqrt((int64_t{1} << 62) - 1), kMax);
}

// ------------------------------------------------------------ directions

TEST_F(MathTest, DegCasesFromTheOrigin) {
  const struct {
    int32_t x, y;
    int16_t deg;
  } cases[] = {{10, 0, 0},
               {0, -10, 90},
               {-10, 0, 180},
               {0, 10, 270},
               {100, -100, 45},
               {10, -10, 46},
               {-10, 10, 226},
               {1, -1, 90},
               {0, 0, 0},
               // s = 62500 sits halfway between the 72 and 73 entries: the lower wins.
               {33, -103, 72}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::sub_deg_get(gs, app, 0, 0, c.x, c.y), c.deg) << c.x << "," << c.y;
  }
}

TEST_F(MathTest, Deg4096CasesFromTheOrigin) {
  const struct {
    int32_t x, y, deg;
  } cases[] = {{1, 0, 0},       {0, 1, 1024}, {-1, 0, 2049}, {0, -1, 3073},
               {100, -1, 4091}, {1, 1, 511},  {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::search_deg4096(gs, 0, 0, c.x, c.y), c.deg) << c.x << "," << c.y;
  }
}

TEST_F(MathTest, DegDirectionsFollowTheGeometry) {
  // Far enough apart, the whole-degree direction is the true one rounded; the
  // 4096-step one also carries the short atan series and a step size a little
  // under a turn / 4096, a few steps at most.  Any range for the range check.
  std::mt19937 gen(20240611);
  std::uniform_int_distribution<int32_t> near(-100000, 100000);
  std::uniform_int_distribution<int32_t> any(kMin, kMax);
  for (int i = 0; i < 20000; ++i) {
    const bool wide = i % 4 == 0;
    const int32_t x1 = wide ? any(gen) : near(gen), y1 = wide ? any(gen) : near(gen);
    const int32_t x2 = wide ? any(gen) : near(gen), y2 = wide ? any(gen) : near(gen);
    const int16_t deg = game::sub_deg_get(gs, app, x1, y1, x2, y2);
    const int32_t d4096 = game::search_deg4096(gs, x1, y1, x2, y2);
    ASSERT_GE(deg, 0);
    ASSERT_LE(deg, 359);
    ASSERT_GE(d4096, 0);
    ASSERT_LE(d4096, 4095);
    if (wide) continue;

    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    if (std::hypot(dx, dy) < 10000) continue;
    const auto turn_gap = [](double a, double b, double full) {
      const double g = std::fmod(std::fabs(a - b), full);
      return std::min(g, full - g);
    };
    const double up = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;  // screen y grows downward
    EXPECT_LE(turn_gap(deg, up, 360.0), 1.0) << x1 << "," << y1 << " -> " << x2 << "," << y2;
    const double down = std::atan2(dy, dx) / (2 * std::numbers::pi) * 4096.0;
    EXPECT_LE(turn_gap(d4096, down, 4096.0), 4.0) << x1 << "," << y1 << " -> " << x2 << "," << y2;
  }
}

// ------------------------------------------------------------ 20.12 atan

TEST(MathAtan, Cases) {
  const struct {
    int32_t x, v;
  } cases[] = {{0, 0},         {4096, 3212},   {2048, 1899}, {8192, 4534}, {-4096, -3212},
               {-2048, -1899}, {-8192, -4534}, {kMax, 6433}, {kMin, -6433}};
  for (const auto& c : cases) EXPECT_EQ(game::_atan(c.x), c.v) << c.x;
}

TEST(MathAtan, Atan2Quadrants) {
  const struct {
    int32_t y, x, v;
  } cases[] = {
      {0, 0, 0},
      {1, 0, 6433},
      {-1, 0, -6433},
      {0, -1, 12867},
      {0, 1, 0},
      {1, 1, 3212},
      {1, -1, 9655},
      {-1, -1, -9655},
      {-1, 1, -3212},
      // y x 4096 / x is exactly INT_MIN: its negation wraps to itself, as in the game.
      {-524288, 1, 6433},
  };
  for (const auto& c : cases) EXPECT_EQ(game::_atan2(c.y, c.x), c.v) << c.y << "," << c.x;
}

// ------------------------------------------------------ fixed point, misc

TEST(MathFixed, ProductsAndQuotients) {
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  // 20.12 truncates toward zero; the 16.16 product shifts, rounding down.
  EXPECT_EQ(game::fix_mul(-1, 1), 0);
  EXPECT_EQ(game::fixmul(app, -1, 1), -1);
  EXPECT_EQ(game::fix_mul(3 * 4096, -4096 / 2), -6144);
  EXPECT_EQ(game::fixmul(app, 3 << 16, 1 << 15), 98304);
  EXPECT_EQ(game::fix_div(3 * 4096, 2 * 4096), 6144);
  EXPECT_EQ(game::fix_div(-1, 8192), 0);
  EXPECT_EQ(game::fixdiv(app, 1 << 16, 2 << 16), 32768);
  EXPECT_EQ(game::fixdiv(app, -1, 1 << 17), 0);
  EXPECT_EQ(game::fix_div(kMin, -1), 0);  // 2^43 keeps only its low 32 bits
  EXPECT_EQ(game::fix_div(5, 0), 0);
  EXPECT_EQ(game::fixdiv(app, 5, 0), 0);
}

TEST(MathFixed, Distances) {
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  EXPECT_EQ(game::get_distance(1, 2, 4, 6), 5);
  EXPECT_EQ(game::sub_dis_get(app, 1, 2, 4, 6), 5);
  EXPECT_EQ(game::sub_dis_get_light(app, 1, 2, 4, -6), 5);
  // 50000^2 passes 2^31: the 32-bit sum wraps negative and comes back as is,
  // the 64-bit one does not.
  EXPECT_EQ(game::get_distance(0, 0, 50000, 0), static_cast<int32_t>(2500000000u));
  EXPECT_EQ(game::sub_dis_get(app, 0, 0, 50000, 0), 50000);
  EXPECT_EQ(game::sub_dis_get(app, 0, 0, 1000000, 1000000), 1414213);
}

TEST(MathFixed, AbsoluteValues) {
  auto app_owner = std::make_unique<GameLib>();
  GameLib& app = *app_owner;
  const struct {
    int32_t in, out;
  } cases[] = {{5, 5}, {-5, 5}, {0, 0}, {kMax, kMax}, {kMin + 1, kMax}, {kMin, kMin}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::abs(app, c.in), c.out) << c.in;
    EXPECT_EQ(game::j_abs(c.in), c.out) << c.in;
  }
}

TEST(MathFixed, ToRadians) {
  EXPECT_FLOAT_EQ(game::toRadians(180.0f), std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(game::toRadians(-90.0f), -std::numbers::pi_v<float> / 2);
  EXPECT_EQ(game::toRadians(0.0f), 0.0f);
}

}  // namespace
