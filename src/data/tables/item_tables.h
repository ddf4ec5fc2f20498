// The item catalogue: item groups, the per-item data rows (kind bits,
// subtype, effect code or wearer mask, jewel rank, limit, shape and colour),
// the kind bit of each equipment slot type and the jewel rank icons.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/numbering.h"

namespace game {

inline constexpr int kItemGroups = 5;

// Item group g (0 use items, 1 weapons, 2 armour, 3 accessories, 4 key
// items) to its first item number; entry g + 1 closes the group.
extern const std::array<int16_t, kItemGroups + 1> item_base_tbl;

// Item n of group k as scripts name it; -1 when the group has no such item.
int32_t item_of_kind(int32_t k, int32_t n);

// Kind bits of column 0 of an item_dat_tbl row.
inline constexpr int32_t kItemKindWeapon = 0x1;
inline constexpr int32_t kItemKindArmour = 0x2;
inline constexpr int32_t kItemKindRubix = 0x4;
inline constexpr int32_t kItemKindCamp = 0x10;
inline constexpr int32_t kItemKindValuable = 0x20;
inline constexpr int32_t kItemKindBattle = 0x80;
inline constexpr int32_t kItemKindJewel = 0x100;
inline constexpr int32_t kItemMaskList = 0xb0;        // owned-item list and shop item page
inline constexpr int32_t kItemMaskEquipment = 0x107;  // shop equipment page

// Item number 0-434 to its data row: {kind bits, -1, effect code} for use
// items 0-89; {kind, weapon type, -1, equip mask} for weapons 90-197;
// {kind, -1, 0, equip mask} for armour 198-256; {kind, board type, 0, equip
// mask} for rubixes 257-263; {kind, rank, placement limit, shape * 256 +
// colour} for jewels 264-378; {kind, -1, 0} for key items 379-434.
extern const std::array<std::span<const int32_t>, kItemCount> item_dat_tbl;

// Equipment slot type 0-3 (weapon, armour, rubix, jewel) to the kind bit an
// item needs to go into it.
extern const std::array<int32_t, 4> item_type_tbl;

// Jewel rank 0-5 to the pattern number of its rank icon.
extern const std::array<int16_t, 6> jewel_rank_icon_tbl;

}  // namespace game
