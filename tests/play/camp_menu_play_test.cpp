// The camp menu opened on the field from a continued game with a party of
// five (one knocked out, one poisoned and floating), in each language: it
// slides in, moves to the skills entry and asks for a member, the back key
// leaves the pick and then slides the menu out; Items opens its screen and
// back closes it, an entry whose screen is not in yet refuses; the same by
// the keyboard and by the game pad.  The same
// input then plays through the program to the same end.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/codes/flags.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "platform/stores.h"
#include "state/parameters.h"
#include "state/party.h"
#include "state/play_record.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "support/field_walk.h"
#include "support/party_join.h"
#include "support/play.h"
#include "support/play_watch.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
namespace sv = game::save_var;

constexpr int kContinueSlot = 3;
constexpr int kKnockedOut = 3, kPoisoned = 2;  // characters
constexpr int kPoison = 0x200, kFloat = 0x4000;

struct Lang {
  const char* lang;
  const char* menu;  // soft key 1 on the field
  const char* back;  // soft key 1 in the menu
};

void PrintTo(const Lang& l, std::ostream* os) {
  *os << l.lang;
}

const Lang kLangs[] = {{"ja", "ﾒﾆｭｰ", "戻る"}, {"en", "Menu", "Return"}};

game::platform::HeadlessOptions world_in(const fs::path& saves, const char* lang) {
  game::platform::HeadlessOptions o = test::sample_world();
  o.storage = std::make_unique<game::platform::FolderStorage>(saves);
  o.language = lang;
  return o;
}

// A new game whose party has grown to five, the way members join: each
// newcomer takes the grid's place 8 after the others moved on.  Character 3
// is knocked out, character 2 poisoned and floating.  Saved in the continue
// slot of `saves`.
void save_party_of_five(const fs::path& saves, const char* lang) {
  test::Play p(world_in(saves, lang));
  test::start_new_game(p);
  if (::testing::Test::HasFatalFailure()) return;
  auto& a = p.app();
  for (int c = 1; c < 5; ++c) test::join_party(a, c, c);
  for (int c = 0; c < 5; ++c) game::sint_set(a, a.scr_hensu, sv::hp(c), game::chr_para_get(a, c, 8));
  game::sint_set(a, a.scr_hensu, sv::hp(kKnockedOut), 0);
  a.scr_hensu[static_cast<size_t>(sv::kKeptStatus + kPoisoned)] |= kPoison | kFloat;
  ASSERT_EQ(game::player_num_get(a), 5);
  auto& gs = *p.host.gs;
  ASSERT_GT(game::game_save(gs, a, static_cast<uint64_t>(game::now_get_game_time(gs, a)), kContinueSlot), 0);
}

// The camp menu as the dump shows it.
struct Seen {
  int mnu, act, sel, chr_sel, depth, window;
  std::string soft1;
};

Seen seen(test::Play& p) {
  const nlohmann::json d = test::dump(p);
  return {d["mnuFlg"].get<int>(),
          d["menu_act_time"].get<int>(),
          d["selMnu"].get<int>(),
          d["show_chr_sel"].get<int>(),
          d["delegate_idx"].get<int>(),
          d["scr_hensu"][sv::kMessageWindowState].get<int>(),
          d["soft_keys"][0].get<std::string>()};
}

// One way of playing the menu: the key that opens it on the field and the
// one that goes back in it; the arrows (the pad's directions) move and the
// pad's decide button selects.
struct Way {
  const char* what;
  const char* open;
  const char* back;
};

// The camp menu's state at the end of a run, as the program's dump must
// show it too.
nlohmann::json menu_state(const nlohmann::json& d) {
  nlohmann::json w;
  for (const char* k : {"mnuFlg", "menu_act_time", "selMnu", "show_chr_sel", "show_chr", "delegate_idx",
                        "soft_keys", "menu_title", "gamPha", "map", "player_x", "player_y"})
    w[k] = d[k];
  w["window_state"] = d["scr_hensu"][sv::kMessageWindowState];
  return w;
}

class CampMenuPlay : public ::testing::TestWithParam<Lang> {};

TEST_P(CampMenuPlay, TheMenuOpensAsksForAMemberForSkillsAndClosesByKeysAndByThePad) {
  const Lang& l = GetParam();
  test::TempDir dir;
  const fs::path fixture = dir / "fixture";
  fs::create_directories(fixture);
  save_party_of_five(fixture, l.lang);
  if (HasFatalFailure()) return;
  const fs::path saves = dir / "play";
  fs::copy(fixture, saves, fs::copy_options::recursive);

  test::Play p(world_in(saves, l.lang));
  ASSERT_TRUE(p.run_until([&] { return p.at_title(); }));
  p.run(4, "0 tap 147 446\n");  // CONTINUE
  ASSERT_TRUE(p.run_until([&] { return p.app().gamPha == game::pha::kField; }, p.host.gsys.steps_run + 120));
  ASSERT_TRUE(test::settle(p));
  auto& a = p.app();
  ASSERT_EQ(a.scr_hensu[sv::kPartyOrder + 4], 4) << "the party of five came back";
  EXPECT_EQ(game::sint_get(a, a.scr_hensu, sv::hp(kKnockedOut)), 0);
  EXPECT_EQ(a.scr_hensu[sv::kKeptStatus + kPoisoned] & (kPoison | kFloat), kPoison | kFloat);
  ASSERT_TRUE(p.run_until([&] { return seen(p).soft1 == l.menu; }, p.host.gsys.steps_run + 60));

  // The menu's mode and slide at each step they changed.
  using Slide = std::vector<std::pair<int, int>>;
  Slide slide;
  p.host.gs->step_watch = [&slide](const game::GameLib& s) {
    const std::pair<int, int> now{s.mnuFlg, s.menu_act_time};
    if (now != std::pair<int, int>{0, 0} && (slide.empty() || slide.back() != now)) slide.push_back(now);
    if (now == std::pair<int, int>{0, 0} && !slide.empty() && slide.back() != now) slide.push_back(now);
  };
  const auto press = [&](const char* key) { p.run(3, std::string("0 press ") + key + "\n"); };
  const auto decides = [&] { return test::played(p, "vlt22"); };
  // The pad has no button of its own for the field's menu: the device's
  // menu key opens it there too.
  const Way ways[] = {{"keys", "menu", "back"}, {"game pad", "menu", "y"}};
  bool pad_awake = false;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    ASSERT_TRUE(test::settle(p));
    slide.clear();
    press(w.open);
    p.run(5);
    EXPECT_EQ(slide, (Slide{{0x20, -5}, {0x20, -4}, {0x20, -3}, {0x20, -2}, {0x20, -1}, {0x20, 0}}))
        << "soft key 1 opens the menu, which slides in over five steps";
    Seen s = seen(p);
    EXPECT_EQ(s.mnu, 0x20);
    EXPECT_EQ(s.act, 0);
    EXPECT_EQ(s.window, 1);
    EXPECT_EQ(s.sel, 0);
    p.run(2);
    EXPECT_EQ(seen(p).soft1, l.back);
    if (!pad_awake) press("a");  // the game's first pad press only wakes the pad cursor
    pad_awake = true;

    // Items opens its screen over the page; back closes it onto the page.
    int before = decides();
    press("a");
    s = seen(p);
    EXPECT_EQ(decides() - before, 1) << "decide";
    EXPECT_EQ(s.mnu, 0x30);
    EXPECT_EQ(s.depth, 1);
    EXPECT_EQ(s.chr_sel, 0);
    press(w.back);
    s = seen(p);
    EXPECT_EQ(s.mnu, 0x20);
    EXPECT_EQ(s.depth, 0);
    EXPECT_EQ(s.sel, 0);

    // Skills asks for a member first; the member's skill screen opens over
    // the page, and back closes it onto the pick.
    press("right");
    EXPECT_EQ(seen(p).sel, 1);
    press("a");
    s = seen(p);
    EXPECT_EQ(s.chr_sel, 1) << "the member pick";
    EXPECT_EQ(s.mnu, 0x20);
    before = decides();
    press("a");
    s = seen(p);
    EXPECT_EQ(decides() - before, 1);
    EXPECT_EQ(s.mnu, 0x30);
    EXPECT_EQ(s.depth, 1) << "the skill screen";
    press(w.back);
    s = seen(p);
    EXPECT_EQ(s.chr_sel, 1) << "back on the pick";
    EXPECT_EQ(s.depth, 0);

    // Back leaves the pick, back again slides the menu out.
    press(w.back);
    s = seen(p);
    EXPECT_EQ(s.chr_sel, 0);
    EXPECT_EQ(s.mnu, 0x20);
    EXPECT_EQ(s.act, 0);
    EXPECT_EQ(s.sel, 1);
    slide.clear();
    press(w.back);
    p.run(5);
    // The pad's soft key answers on its release, a step after the key's.
    if (!slide.empty() && slide.front() == std::pair<int, int>{0x20, 0}) slide.erase(slide.begin());
    EXPECT_EQ(slide, (Slide{{0x20, 5}, {0x20, 4}, {0x20, 3}, {0x20, 2}, {0x20, 1}, {0, 0}}))
        << "back on the top page slides the menu out over five steps";
    s = seen(p);
    EXPECT_EQ(s.mnu, 0);
    EXPECT_EQ(s.window, 0);
    EXPECT_EQ(s.depth, 0);
    p.run(2);
    EXPECT_EQ(seen(p).soft1, l.menu);
    EXPECT_EQ(a.gamPha, game::pha::kField);
  }
  p.host.gs->step_watch = nullptr;

  // By taps: an entry's icon opens it at once; in the member pick the
  // panels are the members and another icon leaves the pick for its own.
  {
    SCOPED_TRACE("taps");
    ASSERT_TRUE(test::settle(p));
    press("menu");
    p.run(7);
    ASSERT_EQ(seen(p).mnu, 0x20);
    const auto tap = [&](int x, int y) {
      p.run(4, "0 tap " + std::to_string(x) + " " + std::to_string(y) + "\n");
    };
    const auto chr = [&] { return test::dump(p)["show_chr"].get<int>(); };
    tap(291, 146);  // skills
    Seen s = seen(p);
    EXPECT_EQ(s.sel, 1);
    EXPECT_EQ(s.chr_sel, 1) << "the skills icon asks for a member at once";
    int before = decides();
    tap(1 + 192 * 2 + 95, 548);  // the third member's panel
    EXPECT_EQ(chr(), 2);
    EXPECT_EQ(decides() - before, 1) << "the member is chosen: its skill screen opens";
    EXPECT_EQ(seen(p).depth, 1);
    tap(20, 20);  // soft key 1 closes it onto the pick
    EXPECT_EQ(seen(p).depth, 0);
    EXPECT_EQ(seen(p).chr_sel, 1);
    before = decides();
    tap(291, 146);  // skills again, the entry already chosen
    EXPECT_EQ(decides(), before) << "tapping the chosen entry in the pick does nothing";
    EXPECT_EQ(seen(p).chr_sel, 1);
    tap(464, 182);  // the jewel board
    s = seen(p);
    EXPECT_EQ(s.sel, 2);
    EXPECT_EQ(s.chr_sel, 1) << "the jewel board leaves the skills pick for its own";
    EXPECT_EQ(chr(), 0);
    tap(111, 186);  // items: leaves the pick and opens its screen
    s = seen(p);
    EXPECT_EQ(s.sel, 0);
    EXPECT_EQ(s.chr_sel, 0);
    EXPECT_EQ(s.mnu, 0x30);
    EXPECT_EQ(s.depth, 1);
    press("back");
    EXPECT_EQ(seen(p).mnu, 0x20);
    press("back");
    p.run(5);
    EXPECT_EQ(seen(p).mnu, 0);
  }
  p.run(5);
  const nlohmann::json here = menu_state(test::dump(p));

  // The same input through the program from the same save.
  test::write_file(dir / "in.txt", p.input_log);
  const fs::path own = dir / "program_saves";
  fs::copy(fixture, own, fs::copy_options::recursive);
  const std::string cmd = test::game_binary() + " --headless --steps " +
                          std::to_string(p.host.gsys.steps_run) + " --lang " + l.lang + " --resources '" +
                          GAME_SAMPLE_WORLD + "' --save-dir '" + own.string() + "' --input '" +
                          (dir / "in.txt").string() + "' --dump '" + (dir / "out.json").string() + "'";
  const auto r = test::run_command(cmd);
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_EQ(menu_state(nlohmann::json::parse(test::read_file(dir / "out.json"))), here)
      << "the program plays the menu as the test did";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CampMenuPlay, ::testing::ValuesIn(kLangs),
                         [](const ::testing::TestParamInfo<Lang>& i) { return std::string(i.param.lang); });

}  // namespace
