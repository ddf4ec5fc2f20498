// A battle for the damage texts: characters 0 and 1 as combatants 0 and 1,
// two enemies as 2 and 3, everyone at 1,000 of 1,000 HP and 50 of 100 MP,
// combatant 0 acting, every damage-text slot free, no equipment, manual
// battle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "base/codes/game_phase.h"
#include "base/game_lib.h"
#include "base/game_system.h"
#include "battle/rules/damage_text.h"
#include "data/tables/jewel_tables.h"
#include "state/save_map.h"
#include "support/headless_game.h"

namespace test {

struct DamageRig {
  DamageRig() {
    namespace sv = game::save_var;
    auto& a = app();
    // Empties the party order, the armour and all jewel entries with -1, because 0 is a valid
    // character. The two members are entered afterwards and would be lost in the other order.
    for (int i = 0; i < sv::kPartyOrderCount; ++i) var(sv::kPartyOrder + i) = -1;
    for (int c = 0; c < 8; ++c) var(sv::kArmour + c) = -1;
    for (int c = 0; c < game::kJewelBoards; ++c)
      for (int e = 0; e < 12; ++e) var(game::jewel_equ_idx_tbl[static_cast<size_t>(c)] + e) = -1;
    var(sv::kPartyOrder) = 0;
    var(sv::kPartyOrder + 1) = 1;
    a.gamPha = game::pha::kBattle;
    a.battle_flg = true;
    a.btl_ply_max = 2;
    a.btl_emy_max = 2;
    a.btl_chr_max = 4;
    for (int i = 0; i < 4; ++i) {
      const auto u = static_cast<size_t>(i);
      a.btl_chr_hp[u] = a.btl_chr_hp_write[u] = a.btl_chr_hp_max[u] = 1000;
      a.btl_chr_sp[u] = a.btl_chr_sp_write[u] = 50;
      a.btl_chr_sp_max[u] = 100;
      a.btl_chr_scale[u] = {1, 1, 1};
      a.btl_chr_height[u] = 100;
      a.btl_chr_down_y[u] = 400;
      // Centres at 200, 350, 500 and 650, so that each combatant's texts have a place of their
      // own.
      a.btl_chr_cen_x[u] = static_cast<int16_t>(200 + 150 * i);
    }
    a.btl_act_que_tbl.fill(-1);
    a.btl_act_que_tbl[0] = 0;
    for (auto& row : a.req_dam_tbl) {
      // A free slot needs -1 for both combatant and time; the 0 of the fill would name combatant
      // 0.
      row.fill(0);
      row[game::dam_col::kChr] = row[game::dam_col::kTime] = -1;
    }
    for (auto& slot : a.btl_dam_moji)
      for (auto& d : slot) d = {-1, -1, 0};
  }
  game::gameSystem& gs() { return g.gs(); }
  game::GameLib& app() { return g.app(); }
  // Returns a reference, so it both reads and sets. The index is not checked.
  int16_t& var(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void jewel(int chr, int entry, int32_t item) {
    // Packs the entry into the low six bits, the item less 264 from bit 6, and sets bit 13. Entry
    // 2 with item 266 gives 2 + 128 + 8192 = 8322. Items from 264 to 391 fit; a higher one would
    // run into bit 13.
    var(game::jewel_equ_idx_tbl[static_cast<size_t>(chr)] + entry) =
        static_cast<int16_t>(entry | (item - 264) << 6 | 1 << 13);
  }
  void armour(int chr, int32_t item) { var(game::save_var::kArmour + chr) = static_cast<int16_t>(item); }

  // Slot `s` as (combatant, value, kind, time, wait).
  struct Slot {
    int32_t chr, value, kind, time, wait;
    // With PrintTo below, lets a test compare whole slots in one EXPECT_EQ and read both in the
    // failure message.
    bool operator==(const Slot&) const = default;
    friend void PrintTo(const Slot& s, std::ostream* os) {
      *os << "{chr " << s.chr << ", value " << s.value << ", kind " << s.kind << ", time " << s.time
          << ", wait " << s.wait << "}";
    }
  };
  Slot slot(int s) {
    const auto& row = app().req_dam_tbl[static_cast<size_t>(s)];
    // The value comes from a table of its own with the same index; the other four are columns of
    // the row.
    return {row[game::dam_col::kChr], app().req_dam_tbl_num[static_cast<size_t>(s)],
            row[game::dam_col::kKind], row[game::dam_col::kTime], row[game::dam_col::kWait]};
  }
  // Goes through the host because app() is not const.
  int used() const { return g.host->gs->app().dam_req_idx_max; }

  HeadlessGame g;
};

}  // namespace test
