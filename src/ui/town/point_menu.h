// The point menu: where the points are spent.  It opens as the camp menu's
// entry 4, as a counter facility (kind 8) and from the title's review entry,
// and is the same screen each time: a first-visit notice, a top page with
// one entry, the point shop (save to keep the purchases, or undo them) and,
// from the title, the review question.  It draws on layer 0x4000000.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Pages of the point shop (selItm).
inline constexpr int32_t kPointIntro = 0, kPointShopMenu = 1, kPointShopping = 2, kPointSaveAsk = 5,
                         kPointCancelled = 6;
// Entries (selGrp): the point shop, and the review question of the title.
inline constexpr int32_t kPointShopEntry = 0, kPointReviewEntry = 4;

// The camp menu's entry 4: pushes the point menu onto the menu stack.
void menu_kakin_init(gameSystem& gs, GameLib& app);
void menu_kakin_ctrl(gameSystem& gs, GameLib& app);
void menu_kakin_draw(gameSystem& gs, GameLib& app);
// The back key on the camp menu's point menu; closes it from the top page.
void menu_kakin_ret(gameSystem& gs, GameLib& app);

// The set-up of a point-menu facility (kind 8) when its request starts.
void kakin_facility_init(gameSystem& gs, GameLib& app);
// One step of a point-menu facility (kind 8) or the review link (kind 9)
// while its request runs.
void kakin_facility_step(gameSystem& gs, GameLib& app);

// The control step, the same for all three ways in.
void kakin_chk_ctrl(gameSystem& gs, GameLib& app);
// Opens the save screen that keeps the point shop's purchases.
void kakin_menu_save_init(gameSystem& gs, GameLib& app, int32_t mode);
// The snapshot the point shop can go back to: the balance (never below 0)
// and every save flag.
void kakin_shop_keep(GameLib& app);
// Puts the snapshot back and rebuilds the owned-item list.
void kakin_shop_undo(GameLib& app);

// The point menu over the layers of `flg`, layer 0x4000000; nothing while
// the shop layer 0x1000 is up.
void kakin_menu_draw(gameSystem& gs, GameLib& app, int32_t flg);

}  // namespace game
