// The index helpers: a negative index stops a debug build, and the checked
// forms hold to the array's bounds at both ends.
#include "base/index.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(Index, NegativeIndexStopsADebugBuild) {
  EXPECT_DEBUG_DEATH((void)game::at(-1), "below zero");
}

TEST(Index, CursorBelowZeroReadsTheFirstEntry) {
  EXPECT_EQ(game::at_or_first(-1), 0u);
  EXPECT_EQ(game::at_or_first(INT32_MIN), 0u);
  EXPECT_EQ(game::at_or_first(7), 7u);
}

TEST(Index, CheckedFormsHoldToBothEnds) {
  std::array<int16_t, 4> a{10, 11, 12, 13};
  const auto& c = a;
  struct Case {
    int64_t i;
    bool inside;
  };
  for (const Case k : {Case{-1, false}, Case{0, true}, Case{3, true}, Case{4, false}, Case{INT64_MIN, false},
                       Case{int64_t{1} << 32, false}}) {
    SCOPED_TRACE(k.i);
    EXPECT_EQ(game::in_range(k.i, a), k.inside);
    EXPECT_EQ(game::slot(a, k.i) != nullptr, k.inside);
    EXPECT_EQ(game::slot(c, k.i) != nullptr, k.inside);
    if (k.inside) {
      EXPECT_EQ(*game::slot(c, k.i), 10 + k.i);
    }
  }
  *game::slot(a, 2) = 5;
  EXPECT_EQ(a[2], 5);
}

}  // namespace
