// The town services' constant data: which shop sells which item, what every
// item costs, the guild exchange, the point shop and jewel synthesis.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Item number 0-434 to its shop bits: bit s set when shop s (0-19) sells it.
extern const std::array<int32_t, 435> item_shop_tbl;

// Item number 0-434 to its price in gold; -1 for an item that is never
// bought and cannot be sold.
extern const std::array<int32_t, 435> item_price_tbl;

// The guild exchange as 67 pairs {price in medals, item number}, in the
// order offered: entry 2k the price and 2k + 1 the item of pair k.
extern const std::array<int16_t, 134> item_guild_shop_tbl;

// Point shop row 0-40 to {price in points per step, icon pattern, item
// number, units per step, owned limit, -1}.
extern const std::array<std::array<int16_t, 6>, 41> kakin_item_para;

// Jewel rank - 1 (ranks 1-3) to the units that one synthesis pick uses up.
extern const std::array<int16_t, 3> gousei_kosuu;

// Synthesis grid position 0-13 to its jewel (312-325).
extern const std::array<int16_t, 14> jewel_gousei_idx_tbl;

// Grid positions of two jewels (row, column) to the jewel they make; -1 for
// none.
extern const std::array<std::array<int16_t, 14>, 14> jewel_gousei_tbl;

// Product rank - 1 (ranks 1-4) to the synthesis fee in gold; -1 for rank 2.
extern const std::array<int32_t, 4> gousei_fee_tbl;

}  // namespace game
