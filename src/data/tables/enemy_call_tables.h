// The tables of two enemy skills: which monster a caller calls in, and the
// use items an enemy may wish for with the item it leaves when given one.
#pragma once

#include <array>
#include <cstdint>

namespace game {

struct GameLib;

inline constexpr int kCallInPairs = 7;    // pairs 0-6; pair i's monster is prepared in call-in row i
inline constexpr int kSummonCallRow = 6;  // the call-in row of a monster summoned at random
inline constexpr int kUseItemCount = 90;  // use items 0-89
inline constexpr int16_t kNoWish = -1;    // an item an enemy never asks for

// (caller monster, called monster) pairs; the last pair only reserves the
// summons' row.
extern const std::array<int16_t, 2 * kCallInPairs> emy_nakama_yobu_tbl;
// Per use item: the item a wishing enemy leaves when given it, kNoWish when
// no enemy asks for it.
extern const std::array<int16_t, kUseItemCount> choudai_get_item_tbl;

// The pair (and so the call-in row) of a caller's monster number: the first
// pair whose caller it is, -1 when it calls no one.
int32_t emy_nakama_yobu_pair(int32_t caller);
// The monster that pair `pair` calls in, -1 outside 0-6.
int32_t emy_nakama_yobu_called(int32_t pair);

// The item left for use item `item`, kNoWish outside 0-89.
int32_t choudai_get_item(int32_t item);
// A wish: use items drawn from `rnd`, the game's random stream (mod 90),
// until one an enemy may ask for.
int32_t choudai_item_draw(GameLib& app, int32_t (*rnd)(GameLib&));

}  // namespace game
