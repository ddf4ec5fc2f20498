// A party on the camp menu with plain parameters, bare slots and empty
// jewel boards, over the pattern screen; and the fixture items the
// equipment tests pick from the tables by what they do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/game_lib.h"
#include "base/game_system.h"
#include "data/tables/equipment_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/jewel_tables.h"
#include "state/equipment.h"
#include "state/jewel_board.h"
#include "state/parameters.h"
#include "state/save_map.h"
#include "ui/menu.h"
#include "ui/panel_rig.h"

namespace test {

struct EquipRig : PanelRig {
  explicit EquipRig(std::vector<int> chars = {0, 1}) : PanelRig(chars) {
    game::menu_init(gs());
    gs().japan = false;
    auto& a = app();
    a.mnuFlg = 0x10;
    a.player_max = static_cast<int8_t>(chars.size());
    a.show_chr_sel = 1;
    a.sysTim = 0;
    namespace sv = game::save_var;
    for (int c = 0; c < sv::kCharacterCount; ++c) {
      for (int base : {sv::kStrBase, sv::kVitBase, sv::kIntBase, sv::kSpdBase}) set(base + c, 1000);
      for (int s = 0; s < 4; ++s) set(sv::equipment(s, c), -1);
      if (c < game::kJewelBoards) {
        for (int e = 0; e < sv::kJewelPlacedSlots; ++e) set(sv::jewel_placed(c) + e, -1);
        game::set_tides(gs(), a, c, -1);
      }
      game::all_stat_add(a, c, 0);
    }
  }
  void set(int n, int v) { app().scr_hensu[static_cast<size_t>(n)] = static_cast<int16_t>(v); }
  int get(int n) { return app().scr_hensu[static_cast<size_t>(n)]; }
  void hold(int item, int n) {
    app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))] = static_cast<int8_t>(n);
  }
  int held(int item) { return app().scr_flg[static_cast<size_t>(game::save_flag::item_held(item))]; }
  // Character c puts on `item` from the bag as the game does.
  void wear(int c, int slot, int item) {
    hold(item, held(item) + 1);
    game::item_soubi(gs(), app(), slot, item, c, -1, 0);
  }
};

inline int item_col(int item, size_t col) {
  const auto row = game::item_dat_tbl[static_cast<size_t>(item)];
  return col < row.size() ? row[col] : 0;
}
inline bool fits(int item, int c) {
  return (item_col(item, 3) >> c & 1) != 0;
}
// Strength, vitality, intelligence and speed percentages of equipment.
inline std::array<int, 4> stat_pct(int item) {
  const auto& r = game::equ_up_stat_tbl[static_cast<size_t>(item - game::kEquUpStatFirst)];
  return {r[2], r[3], r[4], r[5]};
}
inline bool plain(int item) {
  return stat_pct(item) == std::array<int, 4>{};
}
// The first item in lo..hi for which `ok` holds; -1 when none.
inline int find_item(int lo, int hi, const std::function<bool(int)>& ok) {
  for (int n = lo; n <= hi; ++n)
    if (ok(n)) return n;
  return -1;
}
constexpr int kFirstWeapon = 90, kLastWeapon = 197, kFirstArmour = 198, kLastArmour = 256;
constexpr int kFirstRubix = 257, kLastRubix = 263, kFirstJewel = 264, kLastJewel = 378;

inline int attack_of(int w) {
  return game::wep_str_tbl[static_cast<size_t>(w - kFirstWeapon)];
}
inline int defence_of(int a) {
  return game::amr_def_tbl[static_cast<size_t>(a - kFirstArmour)];
}

// The whole save state and the screen's own fields, to compare.
struct Snapshot {
  std::array<int16_t, 2000> hensu;
  std::array<int8_t, 2000> flg;
  std::array<int16_t, 450> list;
  int list_max, idx, sta, equ, focus, ask, odr, dialog, mnu;
  static Snapshot of(const game::GameLib& a) {
    Snapshot s{};
    s.hensu = a.scr_hensu;
    s.flg = a.scr_flg;
    for (size_t i = 0; i < s.list.size() && i < a.have_item_list.size(); ++i) s.list[i] = a.have_item_list[i];
    s.list_max = a.have_item_list_max;
    s.idx = a.itemIdx;
    s.sta = a.itemIdxSta;
    s.equ = a.selEqu;
    s.focus = a.show_equ_sel;
    s.ask = a.selAsk;
    s.odr = a.selOdr;
    s.dialog = a.dialogFlg;
    s.mnu = a.mnuFlg;
    return s;
  }
  bool operator==(const Snapshot&) const = default;
};

}  // namespace test
