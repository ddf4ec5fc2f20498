// The sample town's shops and counters: the grocer and the armourer greet
// the party and open their script shops with their goods and shop number,
// the guild clerk and the point counter's clerk hand over to their
// facilities from their messages, and every one of them lets the party go
// again with the event over, whether the shop screens stay open or close at
// once.
#include <gtest/gtest.h>

#include "base/game_lib.h"
#include "state/new_game.h"
#include "state/save_map.h"
#include "support/field_walk.h"
#include "support/play.h"

namespace {

namespace sv = game::save_var;
using test::face;
using test::settle;
using test::walk_to;

constexpr int kTown = 1;
constexpr int kShopGoods = 303;  // a buying shop's goods: 0 remedies and supplies, 1 equipment

// Talks to whoever stands in front, reads the pages through and leaves a
// shop screen that is still open; afterwards the event must be over.
void talk(test::Play& p) {
  test::decide(p);
  p.run(30);
  ASSERT_TRUE(p.app().scr_msg_idx != -1 || p.app().scr_msg_wait != 0) << "a message opens";
  test::tap_through(p);
  // A shop or a counter's screen that stays open is left by the back key;
  // a counter's message then goes on to its last page.
  const auto open = [&] {
    return p.app().scr_hensu[sv::kShopRequest] != 0 || p.app().scr_hensu[sv::kFacilityState] == 3;
  };
  for (int i = 0; i < 20 && open(); ++i) {
    p.run(10, "0 press back\n");
    if (!open()) test::tap_through(p);
  }
  ASSERT_TRUE(settle(p));
  const auto& a = p.app();
  EXPECT_EQ(a.scr_msg_idx, -1) << "no message is left open";
  EXPECT_EQ(a.scr_hensu[sv::kShopRequest], 0) << "no shop is left open";
  EXPECT_EQ(a.scr_hensu[sv::kFieldControl], 0) << "the event is over";
  EXPECT_EQ(a.scr_hensu[sv::kEventTrigger], 0);
  EXPECT_EQ(a.scr_flg[game::save_flag::kEventLock], 0) << "the player is free";
}

void enter_town(test::Play& p) {
  ASSERT_NO_FATAL_FAILURE(test::new_game_in_town(p));
  test::expect_at(p, kTown, 4, 9, "inside the gate");
}

TEST(TownCountersPlay, TheStoresOpenTheirShopsWithTheirGoods) {
  test::Play p(test::sample_world());
  enter_town(p);
  auto& a = p.app();
  // Round the square to the south street: the armourer stands left of (13, 9).
  ASSERT_TRUE(walk_to(p, "up", -1, 7));
  ASSERT_TRUE(walk_to(p, "right", 13, -1));
  ASSERT_TRUE(walk_to(p, "down", -1, 9));
  test::expect_at(p, kTown, 13, 9, "beside the armourer");
  face(p, "left");
  talk(p);
  EXPECT_EQ(a.scr_hensu[kShopGoods], 1) << "the armourer sells equipment";
  EXPECT_EQ(a.makParDat[0], 1) << "from shop 1";

  ASSERT_TRUE(walk_to(p, "right", 17, -1));
  test::expect_at(p, kTown, 17, 9, "beside the grocer");
  face(p, "right");
  talk(p);
  EXPECT_EQ(a.scr_hensu[kShopGoods], 0) << "the grocer sells remedies and supplies";
  EXPECT_EQ(a.makParDat[0], 0) << "from shop 0";
  // Free again: the party walks on.
  ASSERT_TRUE(walk_to(p, "left", 14, -1));
}

TEST(TownCountersPlay, TheCountersHandOverToTheirFacilitiesAndLetThePartyGo) {
  test::Play p(test::sample_world());
  enter_town(p);
  auto& a = p.app();
  ASSERT_TRUE(walk_to(p, "up", -1, 4));
  ASSERT_TRUE(walk_to(p, "right", 10, -1));
  test::expect_at(p, kTown, 10, 4, "below the guild clerk");
  face(p, "up");
  talk(p);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 7) << "the guild asked for the medal exchange";
  EXPECT_NE(a.scr_hensu[sv::kFacilityState], 2) << "and its request was served";

  ASSERT_TRUE(walk_to(p, "right", 11, -1));
  ASSERT_TRUE(walk_to(p, "up", -1, 3));
  ASSERT_TRUE(walk_to(p, "right", 20, -1));
  test::expect_at(p, kTown, 20, 3, "beside the point counter's clerk");
  face(p, "right");
  a.scr_hensu[sv::kFacilityParam] = -1;
  talk(p);
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 0) << "the point counter asked for its facility";
  EXPECT_NE(a.scr_hensu[sv::kFacilityState], 2);
  ASSERT_TRUE(walk_to(p, "left", 15, -1));
}

}  // namespace
