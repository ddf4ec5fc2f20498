// The monster file: read at every battle's build into the enemies' rows,
// the called-in monsters' rows and a summons' row, whose skill rows then
// fill the enemies' skill slots.
#include <cstdint>
#include <span>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/monster_set.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::Game& g = fuzz::started_game();
  auto& gs = g.gs();
  auto& app = g.app();
  g.res->put(game::platform::ResKind::Data, game::kMonsterFileName, std::span(data, size));

  // A group with a boss, barrels, a rock and a number past the table.
  app.now_monster_group_tbl = {30, 317, 150, -1, 167, 400};
  game::monster_set(gs, app);
  game::shoukan_mon_set(gs, app, 41);
  for (int k = 0; k < 6; ++k) {
    // The build takes an enemy's skills from its row's skill column, which
    // holds the skill row + 1 (0: none) and may hold anything in a damaged
    // file.
    const int32_t v = app.monster_dat_tbl[static_cast<size_t>(k)][20];
    game::monster_skill_tbl_set(app, k, v > 0 ? v - 1 : -1, 5);
  }
  return 0;
}
