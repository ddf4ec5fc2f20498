// The camp menu's controller, run each field step while a menu is open.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Bits of mnuFlg, the same as the layer bits that draw what they stand for.
inline constexpr int32_t kMnuScreen = 0x10;          // a menu-stack screen is open
inline constexpr int32_t kMnuTopPage = 0x20;         // the camp menu's top page
inline constexpr int32_t kMnuItemTarget = 0x80;      // the item target window
inline constexpr int32_t kMnuSkillTarget = 0x2000;   // the skill target window
inline constexpr int32_t kMnuEquipSub = 0x80000;     // the equipment screen's sub-mode
inline constexpr int32_t kMnuWarpItem = 0x100000;    // the warp item screen
inline constexpr int32_t kMnuGiftGauge = 0x8000000;  // the gift gauge

// Entries of the top page, two rows of five.
inline constexpr int32_t kMenuEntries = 10;
inline constexpr int32_t kMenuEntryColumns = 5;

// One step of the open camp menu: its slide, the open screen or the top
// page with its grid and member pick, then the layers of what is open.
void menu_ctrl(gameSystem& gs, GameLib& app);
// The top page's grid cursor on `entry` (entry 0 when it is not one of
// the ten); a screen's return handler restores it before it pops.
void menu_top_sel_init(gameSystem& gs, GameLib& app, int32_t entry);

}  // namespace game
