// The fixed controls of the battle screen: the party gauge along the
// bottom (the trust gauge, once it is in play), and while a party member
// chooses its command the six command buttons, the escape and special
// buttons at the right edge and the plates naming the party's formation and
// the enemies' leader effect; and the tutorial charts, full pictures shown
// once per save that wait for a tap.
//
// A button's touch key is registered whenever the button is drawn, dimmed
// or not: the command menu decides what a dimmed command does.
#pragma once

#include <cstdint>

namespace game {

struct gameSystem;
struct GameLib;

// Touch keys of the command buttons 0-5 (attack, skills, magic, guard,
// items, skill list), of the escape and of the special button.
inline constexpr int32_t kCmdKeyFirst = 13;
inline constexpr int32_t kEscapeKey = 19;
inline constexpr int32_t kSpecialKey = 20;
// The tap that closes a chart.
inline constexpr int32_t kChartKey = 12;
// The tutorial charts.
inline constexpr int32_t kChartBreak = 0, kChartVariant = 1, kChartTrust = 2, kChartTreasure = 3;
// Image slot of the chart on show.
inline constexpr int32_t kChartImage = 30;

// The party gauge, the command bar and the plates for this step, with their
// touch keys; nothing while the battle result is up.
void btl_cock_draw(gameSystem& gs, GameLib& app);
// The party gauge with its top-left corner at (x, y).
void tr_gauge_draw(gameSystem& gs, GameLib& app, int32_t x, int32_t y);
// Shows tutorial chart `chk_no` (0 break combo, 1 variant enemy, 2 full
// trust gauge, 3 treasure enemy) unless it was seen: 1 when it is shown (the
// battle then waits in phase 49), else 0; a number outside them shows none.
int32_t btl_chart_draw_chk(gameSystem& gs, GameLib& app, int32_t chk_no);
// One step of the chart on show: its zoom, then the wait for the tap or
// the select key that closes it.
void btl_chart_draw(gameSystem& gs, GameLib& app);

}  // namespace game
