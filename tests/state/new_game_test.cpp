// A new game's starting state, and names in the save arrays' name slots.
#include "state/new_game.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/items.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "state/save_values.h"
#include "state/skills.h"
#include "support/headless_game.h"

namespace {

namespace sv = game::save_var;

// Starts a headless game, fills the save arrays through the game's own initialiser or name
// setters, then compares raw variables and accessor results with fixed expectations. Names take
// two calls in order: one stores the text in a slot, the next rebuilds the displayed name that is
// checked.
struct Game : test::HeadlessGame {
  int16_t var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
};

TEST(NewGame, StartsFromTheCharactersStartRows) {
  Game g;
  auto& app = g.app();
  game::game_data_init(g.gs(), app);
  EXPECT_EQ(game::sint_get(app, app.scr_hensu, sv::kGold), 300);
  EXPECT_EQ(g.var(sv::kPartyOrder), 0);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(g.var(sv::kPartyOrder + i), -1) << i;
  EXPECT_EQ(g.var(sv::kMapNumber), 0);
  EXPECT_EQ(app.scr_flg[game::save_flag::kDifficulty], 1);
  // A -1 in weapon, armour or board means nothing is worn. In the skill lists 0 is a real skill
  // number and not padding, so {84, 0} makes two checks, while the empty list of character 5 makes
  // none.
  const struct {
    int chr, level, weapon, armour, board;
    std::vector<int> skills;
  } rows[] = {
      {0, 0, 90, 198, 257, {84, 0}},
      {3, 3, 156, 203, 257, {123, 124, 20, 21, 22}},
      {5, 10, -1, -1, -1, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.chr);
    EXPECT_EQ(g.var(sv::kLevel + r.chr), r.level);
    EXPECT_EQ(g.var(sv::kWeapon + r.chr), r.weapon);
    EXPECT_EQ(g.var(sv::kArmour + r.chr), r.armour);
    EXPECT_EQ(g.var(sv::kBoard + r.chr), r.board);
    EXPECT_EQ(g.var(800 + r.chr), 400) << "battle-skill gauge";
    for (int s : r.skills) EXPECT_TRUE(game::skill_learned(app, r.chr, s)) << s;
    EXPECT_EQ(game::chr_para_get(app, r.chr, 6), game::chr_para_get(app, r.chr, 8)) << "full HP";
    EXPECT_EQ(game::chr_para_get(app, r.chr, 7), game::chr_para_get(app, r.chr, 9)) << "full MP";
  }
  EXPECT_EQ(game::get_have_item_num(app, 90, 1), 0) << "starting equipment is not taken from the bag";
  EXPECT_EQ(game::sint_bit_get(app, app.scr_hensu, sv::kWarpVisited, sv::kWarpVisitedWords, 1), 1)
      << "the first world point is known";
  EXPECT_EQ(app.ply_name_tbl[1], "ステラ");
}

TEST(NewGame, NamesFillTheirTenPositions) {
  const struct {
    const char* name;
    const char* kept;
  } cases[] = {
      {"ABCDEFGHIJKL", "ABCDEFGHIJ"},    // one position a letter: the first ten
      {"アイウエオカキ", "アイウエオ"},  // two positions a kana: five
      {"Zaかb", "Zaかb"},
      {"ソル", "ソル"},
      {"A!B", "AB"},  // a sign names cannot hold is left out
  };
  Game g;
  // The cases share one game and slot 2, so a short name must also clear what a longer one left.
  // "ソル" fills four positions after "Zaかb" has filled five, and a leftover position would show up
  // at its end.
  for (const auto& c : cases) {
    game::name_data_set(g.app(), c.name, 2);
    game::name_str_set(g.app(), 2);
    EXPECT_EQ(g.app().ply_name_tbl[2], c.kept) << c.name;
  }
}

}  // namespace
