// The shops that scripts ask for: buying and selling for gold, the guild's
// medal exchange and the point shop, one flow over the shop's list.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// shop_mode: what the list is for.
inline constexpr int8_t kShopBuy = 0, kShopSell = 1, kShopMedals = 4, kShopPoints = 8;
// shop_sel_flg: 0 the list; 1, 2, 4, 8 the quantity panel of buying,
// selling, the exchange and the point shop; then the messages after a
// purchase and a sale.
inline constexpr int8_t kShopBought = 11, kShopSold = 12;
// selMnu in the quantity panel.
inline constexpr int32_t kShopMinus10 = 0, kShopMinus1 = 1, kShopPlus1 = 2, kShopPlus10 = 3, kShopCancel = 4,
                         kShopConfirm = 5;

// Builds list kind `num` (save variable 301): 1 the goods of shop `shop_no`
// under the goods filter (save variable 303), 2 what the party can sell,
// 7 the medal exchange, 9 the point shop.  Another kind closes the shop.
void shop_menu_make(gameSystem& gs, GameLib& app, int32_t num, int32_t shop_no);

// One step of the open shop; a shop facility steps at most once a game
// step whoever calls it.
void select_shop_item(gameSystem& gs, GameLib& app);
// The start of a shop facility (kind 1): builds the list of the
// facility's parameter.
void shop_facility_init(gameSystem& gs, GameLib& app);
// One step of a shop facility, run until the player leaves its list.
void shop_facility_step(gameSystem& gs, GameLib& app);
// The shop screen, under layer 0x1000.
void cock_shop_draw(gameSystem& gs, GameLib& app);

// The units one press of the point shop's buttons moves (its row's units
// per purchase); 1 in the other shops.
int32_t shop_units(const GameLib& app);
// True when `steps` more units of the cursor row fit the purse, the
// party's hands and (selling) the gold cap.
bool shop_can_add(GameLib& app, int32_t steps);
// The confirm button: the chosen units and their price change hands.
void shop_commit(gameSystem& gs, GameLib& app);

}  // namespace game
