// A battle on a headless game with its party set by hand: members in party
// slots with their weapon and armour, jewels on their boards, enemies behind
// them, everything else empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "data/game_lib.h"
#include "data/jewel_tables.h"
#include "host/game_system.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace test {

struct BattleParty {
  BattleParty() {
    namespace sv = game::save_var;
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
    for (int c = 0; c < sv::kCharacterCount; ++c) {
      var(sv::kWeapon + c) = -1;
      var(sv::kArmour + c) = -1;
    }
    for (int c = 0; c < game::kJewelBoards; ++c)
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
    app().battle_flg = true;
    app().leader_kouka = -1;
    app().btl_ply_max = 0;
    app().btl_chr_max = 0;
  }
  game::gameSystem& gs() { return hg.gs(); }
  game::GameLib& app() { return hg.app(); }
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }

  // Character `chr` in party slot `slot`, fighting as combatant `slot`;
  // combatants after it are enemies.
  void member(int slot, int chr, int16_t wep = -1, int16_t amr = -1) {
    var(game::save_var::kPartyOrder + slot) = static_cast<int16_t>(chr);
    var(game::save_var::kWeapon + chr) = wep;
    var(game::save_var::kArmour + chr) = amr;
    app().btl_ply_max = static_cast<int16_t>(std::max<int>(app().btl_ply_max, slot + 1));
    app().btl_chr_max = static_cast<int16_t>(std::max<int>(app().btl_chr_max, slot + 1));
  }
  // `n` enemies after the party.
  void enemies(int n) { app().btl_chr_max = static_cast<int16_t>(app().btl_ply_max + n); }
  // Jewel `item` in board entry `entry` of character `chr` (0-4).
  void jewel(int chr, int entry, int32_t item) {
    var(game::jewel_equ_idx_tbl[static_cast<size_t>(chr)] + entry) =
        static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }

  HeadlessGame hg;
};

}  // namespace test
