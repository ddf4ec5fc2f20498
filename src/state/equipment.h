// Equipment of the party.
#pragma once

#include <array>
#include <cstdint>

#include "state/save_map.h"

namespace game {

struct gameSystem;
struct GameLib;

// The item numbers equipment slots 0-2 (weapon, armour, board) may hold, by
// the save variable of character 0's slot; the board slot lets any jewel
// number stand as well.
struct EquipRange {
  int first_var;
  int lo, hi;
};
inline constexpr std::array<EquipRange, 3> kEquipRanges{{
    {save_var::kWeapon, 90, 197},
    {save_var::kArmour, 198, 256},
    {save_var::kBoard, 257, 378},
}};

// Puts an item into slot `mode` (0 weapon, 1 armour, 2 board) of character
// `soubi_chr`: `ini_soubi` when it is 0 or more (a new game's equipment, not
// taken from the counts), else `item_no`; 9999 empties the slot. `hp_mode` 1
// is a preview: the board shape is not applied and HP and MP stay.
void item_soubi(gameSystem& gs, GameLib& app, int32_t mode, int32_t item_no, int32_t soubi_chr,
                int32_t ini_soubi, int32_t hp_mode);
// A weapon's power or an armour's defence; 0 for anything else.
int32_t get_soubi_dat(int32_t item_no);
int32_t get_wep_type(int32_t chr, int32_t mode);
// The attack and defence every screen shows for character `chr` (0-7): the
// strength (vitality) sum, the further term kept for the status screens and
// the worn weapon's power (armour's defence); 0 for another number.
int32_t chr_attack_get(const GameLib& app, int32_t chr);
int32_t chr_defence_get(const GameLib& app, int32_t chr);
// Equipment candidates of slot `mode` for the screen (9999 first when worn)
// and for the strongest-equipment command.
void soubi_list_set(GameLib& app, int32_t soubi_chr, int32_t mode);
void soubi_list_set_sub(GameLib& app, int32_t soubi_chr, int32_t mode);
// The strongest equipment: mode 0 weapon and armour, other the weapon.
void saikyou_soubi_set(gameSystem& gs, GameLib& app, int32_t chr, int32_t mode);
// How many jewels `item_no` the member in party slot `idx` has placed.
int32_t ace_soubi_chk(const GameLib& app, int32_t idx, int32_t item_no);
int32_t all_ace_soubi_chk(const GameLib& app, int32_t item_no, int32_t mode);
int32_t fly_down_chk(const GameLib& app, int32_t idx);
// The SP combatant `idx` pays for skill `skl_idx` listed at `sp2`.
int32_t ace_shouhi_sp_get(const GameLib& app, int32_t idx, int32_t sp2, int32_t skl_idx);

// The equipment guard around a game step: the weapon, armour and board
// slots of characters 0-5 are kept at the start, and a slot left holding a
// number outside its kind's range at the end is put back from the kept copy
// (or emptied when that is no better).
void chr_soubi_keep(GameLib& app);
void ijyou_soubi_chk(GameLib& app);

}  // namespace game
