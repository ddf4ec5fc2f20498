// The party members' status panels of the camp menu, the target rows, the
// save slots, the shops and the battle strip.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Panel modes.
inline constexpr int32_t kPanelBattle = 1, kPanelTarget = 6, kPanelShop = 7, kPanelSlot = 10, kPanelTall = 5,
                         kPanelShort = 13, kPanelGift = 14;

// One member's panel with its top-left at (x, y): party slot `party_idx`
// (the character number in the save-slot mode), name in yellow when
// `act_flg` is 1.
void ply_stat_one_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y, int32_t party_idx, int32_t mode,
                       int32_t act_flg);
// The whole party strip of the battle (mode 1) or the shop (mode 7).
void ply_stat_one_draw_sub(gameSystem& gs, GameLib& app, int32_t xx, int32_t yy, int32_t mode);
// The camp menu's five panels with their windows: `cur` the cursor member
// (99 all, -1 none), `lock` the member kept highlighted, `mode` 0 tall
// panels, 1 short ones, lowered by `ofs_y`.
void party_stat_draw(gameSystem& gs, GameLib& app, int32_t cur, int32_t lock, int32_t mode, int32_t ofs_y);

}  // namespace game
