// What a battle did, watched step by step: the turns each side took and
// every fall of a combatant's HP, one action's damage to it, as a blow,
// up to the step the battle is decided.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/codes/battle_phase.h"
#include "base/codes/game_phase.h"
#include "base/game_lib.h"

namespace test {

struct BattleTally {
  int party_turns = 0, enemy_turns = 0;
  std::vector<int32_t> party_blows, enemy_blows;  // dealt by the party, by the enemies
  std::vector<int32_t> first_hp, hp;              // each combatant's HP as first and as last seen
  int32_t last_pha = -1;
  bool over = false;  // the battle was decided: the results' level-ups are not blows

  // One battle step seen (for the game's step watch).
  void watch(const game::GameLib& a) {
    if (a.gamPha != game::pha::kBattle || over) return;
    namespace bpha = game::bpha;
    over = a.btl_pha == bpha::kVictory || a.btl_pha == bpha::kDefeat || a.btl_pha == bpha::kResultSetup ||
           a.btl_pha == bpha::kResult;
    if (over) return;
    const auto n = static_cast<size_t>(a.btl_chr_max);
    if (hp.size() != n)
      first_hp = hp = {a.btl_chr_hp_write.begin(), a.btl_chr_hp_write.begin() + a.btl_chr_max};
    for (size_t c = 0; c < n; ++c) {
      const int32_t now = a.btl_chr_hp_write[c];
      if (now < hp[c])
        (static_cast<int>(c) < a.btl_ply_max ? enemy_blows : party_blows).push_back(hp[c] - now);
      hp[c] = now;
    }
    if (a.btl_pha == game::bpha::kTurnStart && last_pha != game::bpha::kTurnStart)
      ++(a.btl_act_que_tbl[0] < a.btl_ply_max ? party_turns : enemy_turns);
    last_pha = a.btl_pha;
  }
};

}  // namespace test
