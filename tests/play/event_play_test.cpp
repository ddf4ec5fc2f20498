// The woman at the fountain's gift, played through the whole game: a talk
// started by the trigger, the codes that give two Heal Gummies, 500 gold and
// her flag with the heal chime, her stall that the message waits for and
// then goes on from, and the monster whose battle takes the game through the
// battle transition and the battle set-up and back to the field with the
// message over.  A second talk finds the flag set and says something else.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/codes/flags.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "host/state_dump.h"
#include "script/triggers.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/battle_walk.h"
#include "support/play.h"
#include "support/play_watch.h"

namespace {

using test::played;

using test::dump;
using test::page_shown;

namespace sv = game::save_var;
namespace sf = game::save_flag;
namespace pha = game::pha;

constexpr int kWoman = 5;       // her slot in the town's creation list
constexpr int kGiftFlag = 162;  // she has given her gift
constexpr int kHealGummy = 0;
constexpr int kShop = 1;  // the kind of facility her stall asks for

TEST(EventPlay, TheFountainWomansGiftHerStallAndAMonster) {
  test::Play p(test::sample_world());
  test::new_game(p);
  game::GameLib& a = p.app();
  a.scr_hensu[sv::kMapNumber] = 1;
  a.scr_flg[60] = 0;
  a.scr_flg[161] = 1;  // the gatekeeper has greeted the party already
  a.gamPha = pha::kMapLoad;
  ASSERT_TRUE(p.run_until([&] { return a.gamPha == pha::kField; }, p.host.gsys.steps_run + 300));
  p.run(30);
  ASSERT_EQ(a.scr_msg_idx, -1);
  const int32_t gold = game::hensu32_get(a, sv::kGold);
  const int chimes = played(p, "vlt15");

  // Talking to her starts her event.
  ASSERT_EQ(game::Scr_event_go_chk_sub(*p.host.gs, a, kWoman, 0), 1);
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 300));
  nlohmann::json j = dump(p);
  EXPECT_EQ(j["msg_lines"][0], "「あら、旅の人。これを持っておいき。」");
  EXPECT_EQ(j["msg_lines"][1], "「ヒールグミを２つと、500ゴールドよ。」");
  EXPECT_EQ(j["scr_flg"][kGiftFlag], 1);
  EXPECT_EQ(j["scr_flg"][sf::item_held(kHealGummy)], 2);
  const auto& v = j["scr_hensu"];
  EXPECT_EQ(static_cast<uint16_t>(v[sv::kGold].get<int>()) | (v[sv::kGold + 1].get<int>() << 16), gold + 500);
  EXPECT_EQ(played(p, "vlt15"), chimes + 1) << "the heal chime, once however often the page is measured";

  // The next page hands over to her stall; left by the back key, the
  // message goes on past the page break to the monster, whose battle plays
  // its transition with the battle sound.
  const int battle_sounds = played(p, "vlt28");
  p.run(2, "0 tap 480 320\n");
  ASSERT_TRUE(
      p.run_until([&] { return a.scr_hensu[sv::kFacilityKind] == kShop; }, p.host.gsys.steps_run + 100));
  for (int i = 0; i < 20 && a.scr_hensu[sv::kFacilityKind] == kShop; ++i) p.run(10, "0 press back\n");
  ASSERT_TRUE(
      p.run_until([&] { return a.scr_hensu[sv::kFacilityState] == 3 && a.scr_hensu[sv::kFacilityKind] == 0; },
                  p.host.gsys.steps_run + 400));
  j = dump(p);
  EXPECT_EQ(j["msg_lines"][0], "「……あら、広場に魔物が！」");
  EXPECT_EQ(a.scr_hensu[sv::kFacilityParam], 1);
  EXPECT_EQ(a.scr_btl_field, 1);
  EXPECT_EQ(played(p, "vlt28"), battle_sounds + 1);
  ASSERT_TRUE(test::run_into_battle(p)) << "the battle never stood";
  ASSERT_TRUE(test::win_battle(p)) << "the battle is won";

  // Back on the field after the battle the message is over and the event
  // lets the player go.
  ASSERT_TRUE(
      p.run_until([&] { return a.gamPha == pha::kField && a.scr_msg_idx == -1 && a.scr_hensu[0] == 0; },
                  p.host.gsys.steps_run + 400));
  p.run(10);
  j = dump(p);
  EXPECT_EQ(j["scr_hensu"][sv::kFacilityState], 0);
  EXPECT_EQ(j["scr_hensu"][sv::kEventTrigger], 0);
  EXPECT_EQ(j["scr_flg"][sf::kEventLock], 0);
  EXPECT_EQ(a.gamPha, pha::kField);

  // She remembers: the gift is not given twice.
  ASSERT_EQ(game::Scr_event_go_chk_sub(*p.host.gs, a, kWoman, 0), 1);
  ASSERT_TRUE(p.run_until([&] { return page_shown(a); }, p.host.gsys.steps_run + 300));
  EXPECT_EQ(dump(p)["msg_lines"][0], "「泉の水はおいしいでしょう？」");
  EXPECT_EQ(a.scr_flg[sf::item_held(kHealGummy)], 2);
}

}  // namespace
