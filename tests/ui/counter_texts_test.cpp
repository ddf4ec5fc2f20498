// The words the town's counters put on the screen: the synthesis counter's
// and the arena's refusals, the name's full notice, and the arena course's
// prize, which the guild coin orb doubles on the two coin courses only.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/arena_tables.h"
#include "state/items.h"
#include "state/save_map.h"
#include "support/text_rig.h"
#include "ui/result_rig.h"
#include "ui/town/arena.h"
#include "ui/town/jewel_synthesis.h"
#include "ui/town/name_entry.h"

namespace {

namespace sv = game::save_var;

// Removes the plain space character only; the bytes of Japanese letters pass through untouched.
// Text read back from a drawing comes without spaces, so an expected string has to go through here
// before the search: "Not enough money!" is looked for as "Notenoughmoney!".
std::string no_spaces(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

struct Counter : test::PatternRig {
  explicit Counter(bool japan) {
    gs().japan = japan;
    // Empties the whole party order first. The line after the loop then puts character 0 in front,
    // so the two must stay in this order.
    for (int i = 0; i < sv::kPartyOrderCount; ++i)
      app().scr_hensu[static_cast<size_t>(sv::kPartyOrder + i)] = -1;
    app().scr_hensu[sv::kPartyOrder] = 0;
  }
  // Everything one drawing of the screen writes, spaces left out.
  std::string drawn(const std::function<void()>& draw) {
    fresh();
    test::fresh_text_requests(gs());
    draw();
    return test::drawn_text(gs(), -1000, 2000, -1000, 2000);
  }
};

TEST(CounterTexts, NoticesInBothLanguages) {
  struct Case {
    const char* what;
    bool japan;
    const char* text;
  } cases[] = {
      {"cannot carry", false, "Cannot carry jewel to be synthesized!"},
      {"cannot carry", true, "合成後のジュエルが持ち切れません！"},
      {"insufficient gold", false, "Insufficient gold!"},
      {"insufficient gold", true, "所持GOLDが不足しています！"},
      {"not enough money", false, "Not enough money!"},
      {"not enough money", true, "GOLDが足りません！"},
      {"name full", false, "Cannot input anymore letters!"},
      {"name full", true, "これ以上入力できません！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.japan ? " ja" : " en"));
    Counter r(c.japan);
    auto& gs = r.gs();
    auto& a = r.app();
    std::function<void()> draw;
    // The label picks the setup by exact match. One that the first two branches do not know, a
    // misspelt one included, ends up in the name entry branch.
    const std::string what = c.what;
    if (what == "cannot carry" || what == "insufficient gold") {
      game::jewel_gousei_init(gs, a);
      // Set after the init call, so that nothing it writes can replace these values.
      a.jewel_gousei_sozai_no[0][0] = 282;
      a.jewel_gousei_sozai_no[0][1] = 5;
      a.jewel_gousei_sozai_no[1][0] = 282;
      a.jewel_gousei_sozai_no[1][1] = 5;
      a.jewel_gousei_no = 283;
      a.selSys = 2;
      // The two synthesis refusals differ in this choice alone; materials and result are the same
      // for both.
      a.selEqu = what == "cannot carry" ? 1 : 2;
      // Captures references to what r owns, so it may only run within this turn of the loop.
      draw = [&] { game::jewel_gousei_draw(gs, a); };
    } else if (what == "not enough money") {
      game::tougijyou_init(gs, a);
      a.selGrp = 3;
      draw = [&] { game::tougijyou_draw(gs, a); };
    } else {
      game::name_input_init(gs, a, 0);
      a.selGrp = 4;
      draw = [&] { game::name_input_draw(gs, a); };
    }
    EXPECT_NE(r.drawn(draw).find(no_spaces(c.text)), std::string::npos) << c.text;
  }
}

TEST(CounterTexts, TheCoinOrbDoublesOnlyTheCoinCoursesPrize) {
  for (bool japan : {false, true}) {
    for (int row = 0; row < game::kArenaCourses; ++row) {
      SCOPED_TRACE(row);
      for (bool orb : {false, true}) {
        Counter r(japan);
        auto& a = r.app();
        if (orb) game::item_give(r.gs(), a, game::kArenaCoinOrb, 1);
        game::tougijyou_init(r.gs(), a);
        a.selGrp = 1;
        // Courses are numbered straight through but chosen by two cursors, three to a step: row 5
        // becomes 1 and 2.
        a.selEqu = row / 3;
        a.selMnu = row % 3;
        const std::string prize = r.drawn([&] { game::tougijyou_draw(r.gs(), a); });
        const auto& list = japan ? game::tougijyou_syouhin_list : game::e_tougijyou_syouhin_list;
        // Column 1 of the prize list is the doubled prize, column 0 the usual one.
        const bool doubled = orb && (row == 2 || row == 5);
        const std::string want = no_spaces(std::string(list[static_cast<size_t>(row)][doubled ? 1 : 0]));
        EXPECT_NE(prize.find(want), std::string::npos) << want;
        // On a coin course the other column must also be absent: row 2 without the orb wants
        // column 0 and must not show column 1. This works as long as neither text contains the
        // other.
        if (row == 2 || row == 5) {
          const std::string other = no_spaces(std::string(list[static_cast<size_t>(row)][doubled ? 0 : 1]));
          EXPECT_EQ(prize.find(other), std::string::npos) << other;
        }
      }
    }
  }
}

}  // namespace
