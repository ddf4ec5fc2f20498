// The camp menu's controller, run each field step while a menu is open.
#pragma once

#include <cstdint>

#include "base/codes/flags.h"

namespace game {

struct gameSystem;
struct GameLib;

// Older spellings of the mnuFlg bits of base/codes/flags.h, kept while tests
// still use them; new code writes mnu::.
inline constexpr int32_t kMnuScreen = mnu::kScreen;
inline constexpr int32_t kMnuTopPage = mnu::kTopPage;
inline constexpr int32_t kMnuSkillTarget = mnu::kSkillTarget;
inline constexpr int32_t kMnuWarpItem = mnu::kWarpItem;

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
