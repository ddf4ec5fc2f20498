// A battle on a headless game with its party set by hand: members in party
// slots with their weapon and armour, jewels on their boards, enemies behind
// them, everything else empty.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "base/shared_data.h"
#include "battle/rules/effect_slots.h"
#include "data/tables/jewel_tables.h"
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
  // The effect tests' line-up: characters 0 and 1 as combatants 0 and 1,
  // three enemies as 2-4, nobody acting yet, every effect slot free and no
  // effect alive.
  void effect_lineup() {
    member(0, 0);
    member(1, 1);
    enemies(3);
    app().btl_act_que_tbl.fill(-1);
    game::efe_all_reset(gs(), 0, 0);
    gs().req_efe_idx = 0;
  }
  // (effect, start wait) of every taken effect slot in slot order.
  std::vector<std::array<int32_t, 2>> slots() {
    std::vector<std::array<int32_t, 2>> v;
    const auto& sd = *gs().shared_data;
    for (size_t s = 0; s < sd.efe_buff_data_efe_no.size(); ++s)
      if (sd.efe_buff_data_efe_no[s] != -1)
        v.push_back({sd.efe_buff_data_efe_no[s], gs().efe_buff_data_mk_wait[s]});
    return v;
  }
  // Jewel `item` in board entry `entry` of character `chr` (0-4).
  void jewel(int chr, int entry, int32_t item) {
    var(game::jewel_equ_idx_tbl[static_cast<size_t>(chr)] + entry) =
        static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }

  HeadlessGame hg;
};

// The plain line-up of the damage rules' tests: characters 0 and 1 as
// combatants 0 and 1 in areas 0 and 1, three enemies as combatants 2-4 in
// areas 9-11 on the grid, everyone STR, MND and DEF 100, VIT and MDEF 50,
// 1,000 of 1,000 HP and 100 MP as shown, in the front row, wearing
// nothing; the action first aimed at area 9, in a battle that can be fled.
inline void two_against_three(game::GameLib& a) {
  namespace sv = game::save_var;
  auto var = [&a](int n) -> int16_t& { return a.scr_hensu[static_cast<size_t>(n)]; };
  a.battle_flg = true;
  a.gamPha = game::pha::kBattle;
  for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
  for (int c = 0; c < sv::kCharacterCount; ++c) var(sv::kWeapon + c) = var(sv::kArmour + c) = -1;
  for (int c = 0; c < game::kJewelBoards; ++c)
    for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
  var(sv::kPartyOrder) = 0;
  var(sv::kPartyOrder + 1) = 1;
  a.btl_ply_max = 2;
  a.btl_chr_max = 5;
  for (size_t c = 0; c < 5; ++c) {
    a.btl_chr_str[c] = a.btl_chr_mnd[c] = a.btl_chr_def[c] = 100;
    a.btl_chr_vit[c] = a.btl_chr_mdef[c] = 50;
    a.btl_chr_hp_write[c] = a.btl_chr_hp_max[c] = 1000;
    a.btl_chr_sp_write[c] = 100;
    a.btl_chr_area[c] = static_cast<int16_t>(c < 2 ? c : 7 + c);
  }
  a.area_emy_idx_tbl.fill(-1);
  for (int8_t e = 0; e < 3; ++e) a.area_emy_idx_tbl[static_cast<size_t>(e)] = static_cast<int8_t>(2 + e);
  a.skl_fast_area = 9;
  a.btl_esc_flg = true;
  a.leader_kouka = -1;
  a.dam_req_idx = -1;
}

}  // namespace test
